/*
 * Drives the payment page through its own child widgets and checks the message boxes it shows, the
 * rows it leaves and what reaches the wallet. A typical page test fills rows, presses send while
 * an answerer clicks the modal boxes from a timer, and then compares the recorded titles and
 * texts. Where nothing may be sent, the size of the wallet's transaction map is taken beforehand
 * and compared afterwards. The coin-control choice is static state shared by the page and the
 * tests, so the fixture resets it around every test. Two tests at the top check the split-count
 * arithmetic alone and need no page.
 */
#include <QAction>
#include <QCheckBox>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QStyle>
#include <QStyleOptionButton>
#include <QToolButton>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>

#include "gui/models/addresstablemodel.h"
#include "gui/pages/sendcoinsdialog.h"
#include "gui/widgets/amountfield.h"
#include "gui/widgets/inputwidgets.h"
#include "gui/widgets/sendcoinsentry.h"
#include "gui_test_util.h"
#include "send_fixture.h"

namespace {

TEST(SplitCount, ReadsTheTypedNumberOfBlocks)
{
    // Counts beyond the range of qint64 stop at its largest value instead of wrapping, so a later
    // check against a limit still sees them as too large.
    const qint64 kSaturated = std::numeric_limits<qint64>::max();
    struct Case {
        const char* text;
        qint64 count;
    };
    // Fractions are cut, not rounded: "2.9" gives 2. "0.9" would give 0 and is raised to 1, as are
    // negative numbers, "nan" and text that is no number, so a result below 1 never comes back.
    const Case cases[] = {
        {"0", 1},           {"-3", 1},          {"abc", 1},      {"", 1},         {"nan", 1},
        {"0.9", 1},         {"1", 1},           {"2.9", 2},      {"3", 3},        {"1000", 1000},
        {"99999999999", 99999999999LL},         {"1e30", kSaturated},             {"inf", kSaturated},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SendCoinsDialog::splitCountFromText(QString::fromLatin1(c.text)), c.count) << c.text;
}

TEST(SplitCount, LimitIsTheAmountAndTheWalletsOutputLimit)
{
    // Ten coins are 1,000,000,000 units and could make as many one-unit blocks, so here the
    // wallet's output limit decides. Five units can make at most five blocks, and an amount of
    // zero still allows one.
    EXPECT_EQ(SendCoinsDialog::maxSplitCount(10 * 100000000LL), (qint64)WalletModel::kMaxSplitOutputs);
    EXPECT_EQ(SendCoinsDialog::maxSplitCount(5), 5);
    EXPECT_EQ(SendCoinsDialog::maxSplitCount(0), 1);
}

// Puts a page on top of the base fixture's wallet, options and model. The helpers reach widgets by
// object name, so renaming a widget of the page breaks the tests that look for it.
class SendPageTest : public SendWidgetTest {
protected:
    void SetUp() override
    {
        SendWidgetTest::SetUp();
        // The base has to run first: it creates the options with coin control switched on and the
        // model. The page receives the model as a plain pointer, so the model must outlive it.
        page.reset(new SendCoinsDialog());
        page->setModel(model.get());
    }
    void TearDown() override
    {
        // The page goes before the base tear-down destroys the model and the options it was
        // working with.
        page.reset();
        SendWidgetTest::TearDown();
    }

    QList<SendCoinsEntry*> Rows()
    {
        // Searched afresh on each call, so the list follows rows that were added, cleared or
        // deleted in between.
        QList<SendCoinsEntry*> rows;
        for (SendCoinsEntry* row : page->findChildren<SendCoinsEntry*>())
            if (!row->isHidden()) rows.append(row);  // removed rows are hidden until deleted
        return rows;
    }
    template <typename T>
    T* Child(QObject* parent, const char* name)
    {
        // A wrong name and a wrong widget type both give null. The failure then records the name,
        // but the test goes on, and callers use the result without a check of their own.
        T* child = parent->findChild<T*>(QString::fromLatin1(name));
        EXPECT_NE(child, nullptr) << name;
        return child;
    }
    void Fill(SendCoinsEntry* row, const QString& address, qint64 amount, const QString& label = QString())
    {
        SendCoinsRecipient r = To(address, amount, label);
        row->setValue(r);
    }
    // Presses send with the message boxes answered in order; returns what they showed.
    std::vector<MessageBoxAnswerer::Box> Send(std::vector<QMessageBox::StandardButton> answers,
                                              std::function<void()> onBox = nullptr)
    {
        // The answerer must exist before the click, because click() does not return while a modal
        // box is open; the answerer's timer keeps firing inside the box's event loop. Surplus
        // answers are simply not used: with Yes and Ok given and a single question shown, only Yes
        // is pressed. This lets callers tell by the number of boxes whether a warning followed the
        // question.
        MessageBoxAnswerer answerer(std::move(answers), std::move(onBox));
        Child<QPushButton>(page.get(), "sendButton")->click();
        return answerer.boxes;
    }
    void SetSplit(bool checked, const QString& count)
    {
        // Ticking the box also raises the model's split flag. setChecked signals only a real
        // change, so for a box that is still ticked from an earlier pass of a loop only the count
        // changes here.
        Child<QCheckBox>(page.get(), "splitBlockCheckBox")->setChecked(checked);
        Child<QLineEdit>(page.get(), "splitBlockLineEdit")->setText(count);
    }

    std::unique_ptr<SendCoinsDialog> page;
};

TEST_F(SendPageTest, EmptyRowIsMarkedAndNothingIsAsked)
{
    const size_t nTx = wallet->mapWallet.size();
    // Yes is on offer on purpose: if a question did open, it would be confirmed, and both this
    // check and the transaction count below would show it.
    EXPECT_TRUE(Send({QMessageBox::Yes}).empty());
    ASSERT_EQ(Rows().size(), 1);
    EXPECT_EQ(Child<QValidatedLineEdit>(Rows()[0], "payTo")->styleSheet(), QString::fromLatin1(STYLE_INVALID));
    EXPECT_EQ(wallet->mapWallet.size(), nTx);
}

TEST_F(SendPageTest, SplitBlockRefusesSeveralRows)
{
    SetSplit(true, QStringLiteral("3"));
    EXPECT_TRUE(model->getSplitBlock());
    Fill(Rows()[0], Addr(foreign), COIN);
    Fill(page->addEntry(), Addr(foreign2), COIN);
    const auto boxes = Send({QMessageBox::Ok});
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].title, QStringLiteral("Send Coins"));
    EXPECT_EQ(boxes[0].text, QStringLiteral("The split block tool does not work with multiple addresses. Try again."));
    // The refusal leaves split mode as a whole: the tick, the model's flag, the three labels and
    // the count field go together, so that page and model do not disagree on the next send.
    EXPECT_FALSE(Child<QCheckBox>(page.get(), "splitBlockCheckBox")->isChecked());
    EXPECT_FALSE(model->getSplitBlock());
    for (const char* name : {"labelBlocksToMakeText", "labelBlockSizeText", "labelBlockSize"})
        EXPECT_FALSE(Child<QLabel>(page.get(), name)->isEnabled()) << name;
    EXPECT_FALSE(Child<QLineEdit>(page.get(), "splitBlockLineEdit")->isEnabled());
}

// The count a split payment is confirmed with; the question is declined, so nothing is sent.
TEST_F(SendPageTest, SplitCountInTheQuestion)
{
    struct Case {
        const char* count;
        const char* expected;
    };
    // The first four texts all fall back to one block of the full amount. For "3", 1,000,000,000
    // units divided by 3 give 333,333,333, shown as 3.33333333; the one unit left over does not
    // appear in the question.
    const Case cases[] = {
        {"0", "<b>10.00 KUVAR</b> in 1 blocks of 10.00 KUVAR each to "},
        {"-3", "<b>10.00 KUVAR</b> in 1 blocks of 10.00 KUVAR each to "},
        {"abc", "<b>10.00 KUVAR</b> in 1 blocks of 10.00 KUVAR each to "},
        {"", "<b>10.00 KUVAR</b> in 1 blocks of 10.00 KUVAR each to "},
        {"2.9", "<b>10.00 KUVAR</b> in 2 blocks of 5.00 KUVAR each to "},
        {"3", "<b>10.00 KUVAR</b> in 3 blocks of 3.33333333 KUVAR each to "},
    };
    const size_t nTx = wallet->mapWallet.size();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.count);
        Fill(Rows()[0], Addr(foreign), 10 * COIN);
        SetSplit(true, QString::fromLatin1(c.count));
        // Cancel keeps the row and the wallet as they are, so the same row can be filled again for
        // the next count.
        const auto boxes = Send({QMessageBox::Cancel});
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_EQ(boxes[0].title, QStringLiteral("Confirm send coins"));
        EXPECT_TRUE(boxes[0].text.startsWith(QStringLiteral("Are you sure you want to send ") +
                                             QString::fromLatin1(c.expected)))
            << boxes[0].text.toStdString();
        EXPECT_TRUE(boxes[0].text.endsWith(QStringLiteral("??")));
    }
    EXPECT_EQ(wallet->mapWallet.size(), nTx);
    // The fee stays at -1 because a declined question ends the send before the fee callback is
    // reached.
    EXPECT_EQ(askedFee, -1);
}

TEST_F(SendPageTest, SplitPaymentPaysEqualBlocks)
{
    Fill(Rows()[0], Addr(foreign), 10 * COIN);
    SetSplit(true, QStringLiteral("3"));
    // One box means that the question was confirmed and no warning came after it; the Ok is there
    // only to close such a warning if it appears.
    ASSERT_EQ(Send({QMessageBox::Yes, QMessageBox::Ok}).size(), 1u);
    EXPECT_EQ(askedFee, COIN) << "a split payment's fee starts at 1 KUVAR";
    // Selecting outputs by the recipient's script leaves out the change, which would otherwise mix
    // with the parts.
    const CScript script = GetScriptForDestination(foreign.GetPubKey().GetID());
    std::vector<int64_t> parts;
    for (const auto& item : wallet->mapWallet)
        for (const CTxOut& out : item.second.vout)
            if (out.scriptPubKey == script) parts.push_back(out.nValue);
    // The parts must add up to exactly 1,000,000,000 units: two of 333,333,333 and a last one that
    // takes the remaining unit, 333,333,334. The order is checked too, since the outputs are
    // collected as they stand in the transaction.
    EXPECT_EQ(parts, (std::vector<int64_t>{333333333, 333333333, 333333334}));
    // A split is for one payment: the box, the count and the model's flag are cleared, and
    // the next payment is one output at the usual fee.
    EXPECT_FALSE(Child<QCheckBox>(page.get(), "splitBlockCheckBox")->isChecked());
    EXPECT_TRUE(Child<QLineEdit>(page.get(), "splitBlockLineEdit")->text().isEmpty());
    EXPECT_FALSE(Child<QLineEdit>(page.get(), "splitBlockLineEdit")->isEnabled());
    EXPECT_FALSE(model->getSplitBlock());
    Fill(Rows()[0], Addr(foreign), 2 * COIN);
    ASSERT_EQ(Send({QMessageBox::Yes, QMessageBox::Ok}).size(), 1u);
    // askedFee holds the fee of the latest payment. If it still read 1 KUVAR here, either the
    // split flag had leaked into this payment or no fee had been asked for it.
    EXPECT_LT(askedFee, COIN) << "the next payment is not split";
}

// A count beyond the amount or the wallet's output limit is refused before the question,
// before the unlock and before the wallet builds anything.
TEST_F(SendPageTest, HugeSplitCountIsRefusedBeforeAnyWork)
{
    const size_t nTx = wallet->mapWallet.size();
    struct Case {
        qint64 amount;
        const char* count;
        const char* limit;
    };
    // For 10 KUVAR the wallet's limit of 1000 applies, and 1001 is the first count over it; "1e30"
    // arrives already capped by the parser. For 500 units the amount is the tighter limit, since a
    // block needs at least one unit, so 501 is refused.
    const Case cases[] = {
        {10 * COIN, "1001", "1000"},
        {10 * COIN, "99999999999", "1000"},
        {10 * COIN, "1e30", "1000"},
        {500, "501", "500"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.count);
        Fill(Rows()[0], Addr(foreign), c.amount);
        SetSplit(true, QString::fromLatin1(c.count));
        const auto boxes = Send({QMessageBox::Ok});
        ASSERT_EQ(boxes.size(), 1u);
        // The title tells the two kinds of box apart: this one belongs to the warning, while the
        // question is titled "Confirm send coins". A single box with this title shows that the
        // question was never put.
        EXPECT_EQ(boxes[0].title, QStringLiteral("Send Coins"));
        EXPECT_EQ(boxes[0].text, QStringLiteral("The split block tool can make at most %1 blocks of this amount. "
                                                "Try again.")
                                     .arg(QString::fromLatin1(c.limit)));
        // The row stays for the user to correct the count.
        EXPECT_EQ(Rows()[0]->getValue().address, Addr(foreign));
    }
    EXPECT_EQ(wallet->mapWallet.size(), nTx);
    EXPECT_EQ(askedFee, -1);
}

TEST_F(SendPageTest, QuestionJoinsRecipientsAndEscapesLabels)
{
    // The question is rich text with bold amounts, so a label with an ampersand and angle brackets
    // has to be escaped, or it would be read as markup and change what the user sees.
    Fill(Rows()[0], Addr(foreign), COIN, QStringLiteral("Tom & <Jerry>"));
    Fill(page->addEntry(), Addr(foreign2), 2 * COIN, QStringLiteral("b"));
    const auto boxes = Send({QMessageBox::Cancel});
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, QStringLiteral("Are you sure you want to send <b>1.00 KUVAR</b> to Tom &amp; "
                                            "&lt;Jerry&gt; (%1) and <b>2.00 KUVAR</b> to b (%2)?")
                                 .arg(Addr(foreign), Addr(foreign2)));
    // Declined: the rows stay as they were.
    EXPECT_EQ(Rows().size(), 2);
}

// An override left open in a label would reverse what follows it on the line: the address,
// the " and " and the next row's amount. The question shows the label without it, so the
// figures read in the order they are sent.
TEST_F(SendPageTest, QuestionShowsLabelsWithoutDirectionControls)
{
    // U+202E is the right-to-left override. The second row adds U+2067, an isolate, in front of
    // its label and U+200F, a right-to-left mark, behind it, so removal is tested at both ends and
    // for more than one kind of control.
    const QString rlo = QString(QChar(0x202E));
    Fill(Rows()[0], Addr(foreign), 150000000, QStringLiteral("pay") + rlo);
    Fill(page->addEntry(), Addr(foreign2), 1234000000, QString(QChar(0x2067)) + QStringLiteral("rent") + QChar(0x200F));
    const auto boxes = Send({QMessageBox::Cancel});
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, QStringLiteral("Are you sure you want to send <b>1.50 KUVAR</b> to pay (%1) and "
                                            "<b>12.34 KUVAR</b> to rent (%2)?")
                                 .arg(Addr(foreign), Addr(foreign2)));
    // The book keeps the labels as they were given; only the question leaves the controls out.
    EXPECT_EQ(Rows()[0]->getValue().label, QStringLiteral("pay") + rlo);
}

// A label of any length is cut to 64 units and an ellipsis, before escaping (no entity is
// cut) and between whole characters; the address is always whole.
TEST_F(SendPageTest, QuestionShortensLongLabelsButNeverTheAddress)
{
    const QString ellipsis = QString(QChar(0x2026));
    const QString smiley = QString::fromUtf8("\xF0\x9F\x98\x80");  // two UTF-16 units
    struct Case {
        const char* name;
        QString label;
        QString shown;  // escaped
    };
    // The cut falls at 64 UTF-16 units. With 63 letters before an ampersand, the ampersand is unit
    // 64 and stays; it is escaped only afterwards, so its entity is complete. With 63 letters
    // before the smiley, unit 64 would be half of a pair, so the cut moves back to 63. The hundred
    // controls are removed before counting, which leaves exactly 64 units and therefore no
    // ellipsis.
    const Case cases[] = {
        {"words", QStringLiteral("longword ").repeated(1112).left(10000),
         QStringLiteral("longword ").repeated(8).left(64) + ellipsis},
        {"one token", QStringLiteral("X").repeated(10000), QStringLiteral("X").repeated(64) + ellipsis},
        {"exactly 64", QStringLiteral("y").repeated(64), QStringLiteral("y").repeated(64)},
        {"an entity at the cut", QStringLiteral("a").repeated(63) + QStringLiteral("&<b>"),
         QStringLiteral("a").repeated(63) + QStringLiteral("&amp;") + ellipsis},
        {"a pair of units at the cut", QStringLiteral("a").repeated(63) + smiley + QStringLiteral("bc"),
         QStringLiteral("a").repeated(63) + ellipsis},
        {"controls do not count", QString(QChar(0x202E)).repeated(100) + QStringLiteral("z").repeated(64),
         QStringLiteral("z").repeated(64)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A declined question leaves its rows in place, so the page is cleared to start each case
        // with one empty row.
        page->clear();
        Fill(Rows()[0], Addr(foreign), COIN, c.label);
        const auto boxes = Send({QMessageBox::Cancel});
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_EQ(boxes[0].text, QStringLiteral("Are you sure you want to send <b>1.00 KUVAR</b> to %1 (%2)?")
                                     .arg(c.shown, Addr(foreign)));
    }

    // The split form shows the same label.
    page->clear();
    // Four KUVAR in two blocks come out even, so the expected text depends only on how the label
    // is shortened.
    Fill(Rows()[0], Addr(foreign), 4 * COIN, QStringLiteral("X").repeated(10000));
    SetSplit(true, QStringLiteral("2"));
    const auto boxes = Send({QMessageBox::Cancel});
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, QStringLiteral("Are you sure you want to send <b>4.00 KUVAR</b> in 2 blocks of 2.00 KUVAR "
                                            "each to %1 (%2)??")
                                 .arg(QStringLiteral("X").repeated(64) + ellipsis, Addr(foreign)));
}

// A question of many rows is taller than the screen: it shows whole, its lines in a part
// that scrolls, so that Yes and Cancel can be pressed; a question of few rows is not
// changed. The text is the same either way. "Many" is more rows than the screen has room
// for at a few pixels a line, whatever screen the test runs on.
TEST_F(SendPageTest, QuestionOfManyRowsKeepsItsButtonsOnTheScreen)
{
    // On a screen 1080 pixels high this gives 135 rows, which overflow it as soon as a line is
    // taller than 8 pixels. On a very low screen the minimum of 40 rows applies.
    const int nManyRows = std::max(40, QApplication::primaryScreen()->availableGeometry().height() / 8);
    for (const int nRows : {2, nManyRows}) {
        SCOPED_TRACE(nRows);
        page->clear();
        Fill(Rows()[0], Addr(foreign), COIN, QStringLiteral("row 0"));
        for (int i = 1; i < nRows; i++) Fill(page->addEntry(), Addr(foreign2), COIN, QStringLiteral("row %1").arg(i));
        QRect screen, box, yes, cancel;
        bool fScrolls = false;
        // The geometry can be read only while the box is open. The answerer runs this callback
        // after recording the box and before clicking its button, so the values are stored in the
        // outer variables and checked once Send has returned.
        const auto boxes = Send({QMessageBox::Cancel}, [&] {
            QMessageBox* question = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            ASSERT_NE(question, nullptr);
            screen = question->screen()->availableGeometry();
            box = question->frameGeometry();
            // Button positions are relative to their parent; mapping the button's own origin gives
            // global coordinates, the system that the screen's available geometry uses.
            const auto onScreen = [](QAbstractButton* b) { return QRect(b->mapToGlobal(QPoint(0, 0)), b->size()); };
            yes = onScreen(question->button(QMessageBox::Yes));
            cancel = onScreen(question->button(QMessageBox::Cancel));
            fScrolls = question->findChild<QScrollArea*>() != nullptr;
        });
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_TRUE(boxes[0].text.startsWith(QStringLiteral("Are you sure you want to send <b>1.00 KUVAR</b> to row 0")));
        // Rows are joined by one " and " between neighbours, so the count proves that no row was
        // dropped from the long question. The labels must not contain that text themselves.
        EXPECT_EQ(boxes[0].text.count(QStringLiteral(" and ")), nRows - 1);
        EXPECT_LE(box.height(), screen.height()) << "box " << box.height() << " px high";
        EXPECT_TRUE(screen.contains(yes)) << "Yes at y=" << yes.y() << " on a screen " << screen.height() << " px high";
        EXPECT_TRUE(screen.contains(cancel));
        // The scrolling part belongs to the long question only; with two rows the box must stay a
        // plain one.
        EXPECT_EQ(fScrolls, nRows > 2);
    }
}

TEST_F(SendPageTest, RefusalsLeaveThePageAndTheWalletAsTheyWere)
{
    struct Case {
        const char* name;
        QList<SendCoinsRecipient> rows;
        const char* warning;  // nullptr: no warning (the fee question was declined)
        bool declineFee;
    };
    // The second amount is taken from the current balance, one KUVAR above it. It remains right
    // for the whole loop because none of the cases may change the balance.
    const Case cases[] = {
        {"duplicate address",
         {To(Addr(foreign), COIN), To(Addr(foreign), 2 * COIN)},
         "Duplicate address found, can only send to each address once per send operation.",
         false},
        {"over the balance", {To(Addr(foreign), model->getBalance() + COIN)}, "The amount exceeds your balance.", false},
        {"fee question declined", {To(Addr(foreign), COIN, QStringLiteral("never written"))}, nullptr, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        page->clear();
        Fill(Rows()[0], c.rows[0].address, c.rows[0].amount, c.rows[0].label);
        for (int i = 1; i < c.rows.size(); i++) Fill(page->addEntry(), c.rows[i].address, c.rows[i].amount);
        // payFee is the answer that the fixture gives to the fee question, so it has to be set for
        // each case before the send.
        payFee = !c.declineFee;
        const size_t nTx = wallet->mapWallet.size();
        const size_t nBook = wallet->mapAddressBook.size();
        const int64_t nBalance = model->getBalance();

        const auto boxes = Send({QMessageBox::Yes, QMessageBox::Ok});
        // The question is always the first box. A refusal by the wallet adds a warning, whereas
        // declining the fee is the user's own decision and is followed by nothing.
        ASSERT_EQ(boxes.size(), c.warning ? 2u : 1u);
        if (c.warning) {
            EXPECT_EQ(boxes[1].title, QStringLiteral("Send Coins"));
            EXPECT_EQ(boxes[1].text, QString::fromLatin1(c.warning));
        }
        EXPECT_EQ(Rows().size(), c.rows.size());
        EXPECT_EQ(Rows()[0]->getValue().address, c.rows[0].address);
        EXPECT_EQ(wallet->mapWallet.size(), nTx);
        // A label goes into the address book only when the payment goes through, so "never
        // written" must not turn up after the declined fee.
        EXPECT_EQ(wallet->mapAddressBook.size(), nBook);
        EXPECT_EQ(model->getBalance(), nBalance);
    }
}

TEST_F(SendPageTest, PaymentClearsThePageAndKeepsTheChangeChoice)
{
    // This is a real payment made through the model, so the wallet already holds its transaction
    // before the page sends anything.
    const COutPoint ten = OwnTenCoinOutput();
    CoinControlDialog::coinControl->Choose(ten);
    Child<QCheckBox>(page.get(), "returnChangeCheckBox")->setChecked(true);
    Fill(Rows()[0], Addr(foreign), 3 * COIN, QStringLiteral("rent"));
    const auto boxes = Send({QMessageBox::Yes});
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].title, QStringLiteral("Confirm send coins"));
    ASSERT_EQ(Rows().size(), 1);
    EXPECT_TRUE(Rows()[0]->isClear());
    EXPECT_EQ(Label(foreign), "rent");
    // The chosen output is spent now and a choice that still named it would be stale, so it is
    // dropped. Returning the change is a setting behind a check box, not tied to that output, and
    // stays on.
    EXPECT_FALSE(CoinControlDialog::coinControl->HasChosen());
    EXPECT_TRUE(CoinControlDialog::coinControl->fReturnChange);

    // The chosen output alone was spent, and its change went back to its own address.
    const CScript tenScript = wallet->mapWallet.at(ten.hash).vout[ten.n].scriptPubKey;
    const CWalletTx* spending = nullptr;
    for (const auto& item : wallet->mapWallet)
        for (const CTxIn& txin : item.second.vin)
            if (txin.prevout == ten) spending = &item.second;
    // The spender is found by its input rather than by the newest entry. If the payment had
    // ignored the choice, the pointer would still be null, and the test has to stop before using
    // it.
    ASSERT_NE(spending, nullptr);
    EXPECT_EQ(spending->vin.size(), 1u);
    bool changeBack = false;
    // Of the 10 KUVAR, 3 are paid, so almost 7 come back. The bound of 6 leaves room for the fee
    // and still rules out an unrelated small output to the same script.
    for (const CTxOut& out : spending->vout)
        if (out.scriptPubKey == tenScript && out.nValue > 6 * COIN) changeBack = true;
    EXPECT_TRUE(changeBack);
}

// A locked wallet is unlocked for the send only: a cancelled unlock sends nothing and says
// nothing; an unlock lets the payment through and the wallet is locked again afterwards.
TEST_F(SendPageTest, LockedWalletIsUnlockedForTheSendOnly)
{
    CSecureText pass;
    pass = "correct horse";
    ASSERT_TRUE(model->setWalletEncrypted(true, pass));
    ASSERT_EQ(model->getEncryptionStatus(), WalletModel::WalletLocked);
    bool unlock = false;
    int asked = 0;
    // This handler stands in for the unlock dialog. It runs directly inside the emission of the
    // signal, so whether the wallet was unlocked is settled by the time the sender of the signal
    // goes on.
    QObject::connect(model.get(), &WalletModel::requireUnlock, [&]() {
        asked++;
        if (unlock) model->setWalletLocked(false, pass);
    });

    const size_t nTx = wallet->mapWallet.size();
    Fill(Rows()[0], Addr(foreign), COIN, QStringLiteral("after unlock"));
    // The first try runs with unlock still false. An Ok for a warning is on offer, but only the
    // question may appear, since the user already knows that the unlock was cancelled.
    EXPECT_EQ(Send({QMessageBox::Yes, QMessageBox::Ok}).size(), 1u) << "only the question";
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(wallet->mapWallet.size(), nTx);
    EXPECT_EQ(Rows()[0]->getValue().address, Addr(foreign)) << "the row stays for another try";

    unlock = true;
    EXPECT_EQ(Send({QMessageBox::Yes, QMessageBox::Ok}).size(), 1u);
    // Two in total, so each send asked exactly once, and the second could not rely on an unlock
    // left over from the first.
    EXPECT_EQ(asked, 2);
    EXPECT_GT(wallet->mapWallet.size(), nTx);
    EXPECT_EQ(Label(foreign), "after unlock");
    EXPECT_EQ(model->getEncryptionStatus(), WalletModel::WalletLocked);
}

// The warning that follows a refused payment waits for the user with the wallet locked
// again, as the user left it, not with the keys the payment asked for.
TEST_F(SendPageTest, AWarningAfterTheUnlockFindsTheWalletLocked)
{
    CSecureText pass;
    pass = "correct horse";
    ASSERT_TRUE(model->setWalletEncrypted(true, pass));
    QObject::connect(model.get(), &WalletModel::requireUnlock, [&]() { model->setWalletLocked(false, pass); });
    std::vector<bool> lockedAtBox;
    Fill(Rows()[0], Addr(foreign), model->getBalance() + COIN);
    // The callback notes the lock state as each box opens, before it is answered. The first true
    // shows that the question comes before the unlock; the second shows that the lock is back in
    // place before the warning appears.
    const auto boxes = Send({QMessageBox::Yes, QMessageBox::Ok}, [&]() { lockedAtBox.push_back(wallet->IsLocked()); });
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_EQ(boxes[1].text, QStringLiteral("The amount exceeds your balance."));
    EXPECT_EQ(lockedAtBox, (std::vector<bool>{true, true})) << "the question, then the warning";
    EXPECT_EQ(model->getEncryptionStatus(), WalletModel::WalletLocked);
}

TEST_F(SendPageTest, CoinControlOffPassesNoChoice)
{
    const COutPoint ten = OwnTenCoinOutput();
    // The option is switched while the page is in use, so the page has to follow the options
    // model's change and hide the panel itself.
    options->setData(options->index(OptionsModel::RowCoinControlFeatures), false);
    EXPECT_TRUE(Child<QFrame>(page.get(), "frameCoinControl")->isHidden());
    // A choice made behind the page's back is not used: 20 KUVAR do not fit the 10 chosen.
    CoinControlDialog::coinControl->Choose(ten);
    // Had the choice been passed on, the 10 KUVAR would not have covered 20, and a warning would
    // have made a second box. One box and a cleared row prove that the wallet picked its own
    // coins.
    Fill(Rows()[0], Addr(foreign), 20 * COIN);
    const auto boxes = Send({QMessageBox::Yes, QMessageBox::Ok});
    ASSERT_EQ(boxes.size(), 1u) << boxes.back().text.toStdString();
    EXPECT_TRUE(Rows()[0]->isClear());
}

TEST_F(SendPageTest, ChosenOutputsBelowThePaymentShowInsufficientFunds)
{
    CoinControlDialog::coinControl->Choose(OwnTenCoinOutput());
    Fill(Rows()[0], Addr(foreign), 20 * COIN);
    EXPECT_FALSE(Child<QLabel>(page.get(), "labelCoinControlInsuffFunds")->isHidden());
    EXPECT_TRUE(Child<QLabel>(page.get(), "labelCoinControlAutomaticallySelected")->isHidden());
    // The figure is 10 chosen, minus 20 to pay, minus the fee of 10,000 units, which is 0.0001
    // KUVAR: -10.0001.
    EXPECT_EQ(Child<QLabel>(page.get(), "labelCoinControlChange")->text(), QStringLiteral("-10.0001 KUVAR"));
    const auto boxes = Send({QMessageBox::Yes, QMessageBox::Ok});
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_EQ(boxes[1].text, QStringLiteral("The amount exceeds your balance."));

    // Five KUVAR fit the chosen ten, and editing the row alone must take the message away, without
    // another send.
    Fill(Rows()[0], Addr(foreign), 5 * COIN);
    EXPECT_TRUE(Child<QLabel>(page.get(), "labelCoinControlInsuffFunds")->isHidden());
}

// Every caption and figure the coin-control panel shows, and the texts of its check boxes,
// read on the panel's ground: at least 3:1, the least for text a user can read.
void ExpectPanelReadable(QWidget* page, const std::string& state)
{
    // The whole page is captured once and the text areas are cut out of that picture, so each text
    // is measured on the background that really lies behind it.
    const QImage shot = page->grab().toImage();
    QWidget* frame = page->findChild<QWidget*>(QStringLiteral("frameCoinControl"));
    ASSERT_TRUE(frame && frame->isVisibleTo(page)) << state;
    int checked = 0;
    for (QWidget* w : frame->findChildren<QWidget*>()) {
        if (!w->isVisibleTo(page)) continue;
        QRect area;
        if (QLabel* label = qobject_cast<QLabel*>(w)) {
            if (label->text().isEmpty()) continue;
            area = label->contentsRect();
        } else if (QCheckBox* box = qobject_cast<QCheckBox*>(w)) {
            QStyleOptionButton option;
            option.initFrom(box);
            option.text = box->text();
            // Only the text beside the indicator is measured; the indicator's own lines and fill
            // would otherwise count towards the contrast.
            area = box->style()->subElementRect(QStyle::SE_CheckBoxContents, &option, box);
        } else {
            continue;
        }
        // The area is in the widget's own coordinates and has to be moved to those of the page,
        // which the picture uses.
        const QImage part = shot.copy(QRect(w->mapTo(page, area.topLeft()), area.size()));
        EXPECT_GE(InkContrast(part), 3.0) << state << ": " << w->objectName().toStdString() << " \""
                                          << w->property("text").toString().toStdString() << "\"";
        ++checked;
    }
    // Guards against an empty pass: if the lookup found few or no visible texts, the loop above
    // would have nothing to fail on.
    EXPECT_GT(checked, 5) << state;
}

TEST_F(SendPageTest, CoinControlPanelReadsWithAndWithoutChosenCoins)
{
    page->resize(850, 500);
    page->show();
    ExpectPanelReadable(page.get(), "nothing chosen");

    CoinControlDialog::coinControl->Choose(OwnTenCoinOutput());
    Fill(Rows()[0], Addr(foreign), 5 * COIN);
    // Makes sure the panel has switched to its figures; otherwise the next check would measure the
    // same texts as the one before the choice.
    ASSERT_FALSE(Child<QWidget>(page.get(), "widgetCoinControl")->isHidden());
    ExpectPanelReadable(page.get(), "a coin chosen");

    // A payment under a cent turns the low-output figure red; paying all but a sliver of
    // the coin the change figure. Both turn back afterwards, to the panel's colour.
    Fill(Rows()[0], Addr(foreign), CENT / 2);
    // Half a cent is below the one-cent bound for a low output, and five KUVAR below are well
    // above it, so the warning colour has to come and go with the row.
    EXPECT_EQ(Child<QLabel>(page.get(), "labelCoinControlLowOutput")->styleSheet(), QStringLiteral("color:red;"));
    ExpectPanelReadable(page.get(), "low output");
    Fill(Rows()[0], Addr(foreign), 5 * COIN);
    EXPECT_EQ(Child<QLabel>(page.get(), "labelCoinControlLowOutput")->styleSheet(),
              QStringLiteral("color: rgb(255, 255, 255);"));
    ExpectPanelReadable(page.get(), "back to normal");

    SetSplit(true, QStringLiteral("4"));
    ExpectPanelReadable(page.get(), "split block");
    page->hide();
}

TEST_F(SendPageTest, ReturnChangeAndCustomChangeExcludeEachOther)
{
    QCheckBox* returnChange = Child<QCheckBox>(page.get(), "returnChangeCheckBox");
    QCheckBox* customChange = Child<QCheckBox>(page.get(), "checkBoxCoinControlChange");
    const QString warning = QStringLiteral("Cannot use custom change address and return change at the same time. "
                                           "Try again.");
    {
        // The box opens inside the setChecked call that causes the conflict, so the answerer has
        // to be in place before it. Its own block keeps the count of boxes to this one conflict.
        MessageBoxAnswerer answerer;
        returnChange->setChecked(true);
        customChange->setChecked(true);
        ASSERT_EQ(answerer.boxes.size(), 1u);
        EXPECT_EQ(answerer.boxes[0].text, warning);
    }
    // The choice made first wins: the box ticked last is unticked again, and coin control stays as
    // the first one set it.
    EXPECT_TRUE(returnChange->isChecked());
    EXPECT_FALSE(customChange->isChecked());
    EXPECT_TRUE(CoinControlDialog::coinControl->fReturnChange);
    EXPECT_FALSE(Child<QLineEdit>(page.get(), "lineEditCoinControlChange")->isEnabled());

    // Both boxes are unticked from here, so that the second half can try the opposite order. No
    // answerer is alive at this point, so unticking must not open a box.
    returnChange->setChecked(false);
    EXPECT_FALSE(CoinControlDialog::coinControl->fReturnChange);
    {
        MessageBoxAnswerer answerer;
        customChange->setChecked(true);
        returnChange->setChecked(true);
        ASSERT_EQ(answerer.boxes.size(), 1u);
        EXPECT_EQ(answerer.boxes[0].text, warning);
    }
    EXPECT_TRUE(customChange->isChecked());
    EXPECT_FALSE(returnChange->isChecked());
    EXPECT_FALSE(CoinControlDialog::coinControl->fReturnChange);
    EXPECT_TRUE(Child<QLineEdit>(page.get(), "lineEditCoinControlChange")->isEnabled());
}

TEST_F(SendPageTest, CustomChangeAddressIsDescribed)
{
    Child<QCheckBox>(page.get(), "checkBoxCoinControlChange")->setChecked(true);
    QLineEdit* edit = Child<QLineEdit>(page.get(), "lineEditCoinControlChange");
    QLabel* label = Child<QLabel>(page.get(), "labelCoinControlChangeLabel");
    const QString own = OwnAddress();
    {
        // The address book belongs to the wallet and is changed under its lock. The name contains
        // markup on purpose, for the plain-text check after the loop.
        LOCK(wallet->cs_wallet);
        wallet->SetAddressBookName(foreign2.GetPubKey().GetID(), "<b>savings</b>");
    }
    // A script address made from an arbitrary hash: it is well formed but unknown to the wallet,
    // which separates an unknown address from an invalid one.
    const QString script =
        QString::fromStdString(CCaldrixAddress(CDestination(CScriptID(uint160(7)))).ToString());
    struct Case {
        QString text;
        QString shown;
        bool red;
        bool destination;
    };
    // An unknown address is only warned about and still becomes the change destination. Text that
    // is no address, and empty text, leave the destination unset; empty text does so without a
    // warning.
    const Case cases[] = {
        {own, QStringLiteral("(no label)"), false, true},
        {Addr(foreign2), QStringLiteral("<b>savings</b>"), false, true},
        {Addr(foreign), QStringLiteral("WARNING: unknown change address"), true, true},
        {script, QStringLiteral("WARNING: unknown change address"), true, true},
        {QStringLiteral("notanaddress"), QStringLiteral("WARNING: Invalid mosVantrel address"), true, false},
        {QString(), QString(), false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        edit->setText(c.text);
        // setText does not emit textEdited, the signal for typing by the user, so the slot is
        // called by name with the same text.
        QMetaObject::invokeMethod(page.get(), "coinControlChangeEdited", Q_ARG(QString, c.text));
        EXPECT_EQ(label->text(), c.shown);
        EXPECT_EQ(label->styleSheet(),
                  c.red ? QStringLiteral("QLabel{color:red;}") : QStringLiteral("QLabel{color:Test;}"));
        const CDestination& dest = CoinControlDialog::coinControl->destCustomChange;
        EXPECT_EQ(!std::holds_alternative<CNoDestination>(dest.AsVariant()), c.destination);
    }
    // A label from the book is shown as it is, never read as markup.
    EXPECT_EQ(label->textFormat(), Qt::PlainText);
    // Unticking drops the destination and keeps the text.
    edit->setText(own);
    QMetaObject::invokeMethod(page.get(), "coinControlChangeEdited", Q_ARG(QString, own));
    Child<QCheckBox>(page.get(), "checkBoxCoinControlChange")->setChecked(false);
    EXPECT_TRUE(std::holds_alternative<CNoDestination>(CoinControlDialog::coinControl->destCustomChange.AsVariant()));
    EXPECT_EQ(edit->text(), own);
}

TEST_F(SendPageTest, FiguresCopyWithoutTheirUnit)
{
    QLabel* amount = Child<QLabel>(page.get(), "labelCoinControlAmount");
    QLabel* bytes = Child<QLabel>(page.get(), "labelCoinControlBytes");
    // The texts are written straight into the labels, so the copy actions are tested apart from
    // any calculation. "12.5 KUVAR" loses its unit, while "~226" has none and is copied whole,
    // with its tilde.
    amount->setText(QStringLiteral("12.5 KUVAR"));
    bytes->setText(QStringLiteral("~226"));
    ASSERT_EQ(amount->actions().size(), 1);
    amount->actions()[0]->trigger();
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("12.5"));
    bytes->actions()[0]->trigger();
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("~226"));
}

TEST_F(SendPageTest, BlockSizeFollowsTheAfterFeeFigure)
{
    QLabel* blockSize = Child<QLabel>(page.get(), "labelBlockSize");
    QLabel* afterFee = Child<QLabel>(page.get(), "labelCoinControlAfterFee");
    SetSplit(true, QString());
    // With no payment or coins on the page the size stays at 0 for every count. The counts "0" and
    // "abc" make sure that neither a zero nor an unreadable count disturbs the division.
    for (const char* count : {"3", "0", "abc"}) {
        Child<QLineEdit>(page.get(), "splitBlockLineEdit")->setText(QString::fromLatin1(count));
        EXPECT_EQ(blockSize->text(), QStringLiteral("0")) << count;
    }
    afterFee->setText(QStringLiteral("9.9999 KUVAR"));
    Child<QLineEdit>(page.get(), "splitBlockLineEdit")->setText(QStringLiteral("4"));
    // 9.9999 divided by 4 is 2.499975, which the label shows with six significant digits as
    // 2.49998.
    EXPECT_EQ(blockSize->text(), QStringLiteral("2.49998"));
}

TEST_F(SendPageTest, PaymentUrisFillTheEmptyRowOrANewOne)
{
    const QString uri = QStringLiteral("mosVantrel:%1?label=Shop&amount=1.5").arg(Addr(foreign));
    // A row with a label and an amount but no address still counts as empty.
    Rows()[0]->setValue(To(QString(), 7 * COIN, QStringLiteral("typed")));
    // The URI replaces the typed label and amount in the same row; 1.5 KUVAR become 150,000,000
    // units.
    EXPECT_TRUE(page->handleURI(uri));
    ASSERT_EQ(Rows().size(), 1);
    EXPECT_EQ(Rows()[0]->getValue().address, Addr(foreign));
    EXPECT_EQ(Rows()[0]->getValue().label, QStringLiteral("Shop"));
    EXPECT_EQ(Rows()[0]->getValue().amount, 150000000);

    // The form with two slashes is accepted as well. The first row now has an address and no
    // longer counts as empty, so this payment gets a new row.
    EXPECT_TRUE(page->handleURI(QStringLiteral("mosVantrel://%1").arg(Addr(foreign2))));
    ASSERT_EQ(Rows().size(), 2);
    EXPECT_EQ(Rows()[1]->getValue().address, Addr(foreign2));

    // An address of the main network, and a URI that does not parse.
    fTestNet = false;
    // The address is built while the global network switch is off, which gives it the main
    // network's prefix. The switch is set back before the page reads the URI, because the page has
    // to judge it as a test-network wallet.
    const CCaldrixAddress mainNet(CDestination(foreign.GetPubKey().GetID()));
    fTestNet = true;
    EXPECT_FALSE(page->handleURI(QStringLiteral("mosVantrel:") + QString::fromStdString(mainNet.ToString())));
    // Nine decimals are one more than a unit can express, so the amount does not parse and the
    // whole URI is refused.
    EXPECT_FALSE(page->handleURI(QStringLiteral("mosVantrel:%1?amount=1.123456789").arg(Addr(foreign))));
    EXPECT_EQ(Rows().size(), 2);
}

// The page shows the amount a URI names or refuses the URI: an amount the field cannot hold
// exactly was clamped or rounded by the spin box and then offered for payment as it stood
// (200,000,000 became 99999999.99999999; 67108864.00000005 lost its last unit).
TEST_F(SendPageTest, AUriAmountTheFieldCannotHoldExactlyIsRefused)
{
    struct Case {
        const char* amount;
        bool accepted;
        qint64 value;
    };
    // 67108864 is 2 to the 26th, and from there on neighbouring doubles lie about 0.0000000149
    // apart, more than one unit. The nearest values to 67108864.00000005 therefore read as ...04
    // or ...06, while 99999999.99999999 happens to survive the round trip. "-0.5" is listed beside
    // "-1" because its whole part is zero and cannot carry the sign.
    const Case cases[] = {
        {"0.00000001", true, 1},
        {"20000000.12345678", true, 2000000012345678},
        {"99999999", true, 9999999900000000},
        {"67108864.00000005", false, 0},
        {"99999999.99999999", true, 9999999999999999},
        {"200000000", false, 0},
        {"-1", false, 0},
        {"-0.5", false, 0},
    };
    for (const Case& c : cases) {
        while (Rows().size() > 1) delete Rows().back();
        // An empty row is what a URI fills, so the result is found at index 0, and a refused URI
        // must leave this row just as empty.
        Rows()[0]->clear();
        const QString uri = QStringLiteral("mosVantrel:%1?amount=%2").arg(Addr(foreign), QString::fromLatin1(c.amount));
        EXPECT_EQ(page->handleURI(uri), c.accepted) << c.amount;
        if (c.accepted)
            EXPECT_EQ(Rows()[0]->getValue().amount, c.value) << c.amount;
        else
            EXPECT_TRUE(Rows()[0]->isClear()) << c.amount << ": nothing pasted";
    }
}

TEST_F(SendPageTest, UriDuringTheQuestionIsTakenButNotPasted)
{
    Fill(Rows()[0], Addr(foreign), COIN);
    bool accepted = false;
    // The URI arrives while the question is open. Pasting it then would change the rows the user
    // is being asked about, so the page reports it as handled and leaves the rows alone.
    Send({QMessageBox::Cancel}, [&] {
        accepted = page->handleURI(QStringLiteral("mosVantrel:%1").arg(Addr(foreign2)));
    });
    EXPECT_TRUE(accepted);
    ASSERT_EQ(Rows().size(), 1);
    EXPECT_EQ(Rows()[0]->getValue().address, Addr(foreign));
    // After the question, pasting works again.
    EXPECT_TRUE(page->handleURI(QStringLiteral("mosVantrel:%1").arg(Addr(foreign2))));
    EXPECT_EQ(Rows().size(), 2);
}

TEST_F(SendPageTest, DeleteButtonOnlyWithSeveralRows)
{
    QToolButton* firstDelete = Child<QToolButton>(Rows()[0], "deleteButton");
    EXPECT_FALSE(firstDelete->isEnabled());
    SendCoinsEntry* second = page->addEntry();
    EXPECT_TRUE(firstDelete->isEnabled());
    // The row goes from inside its own button's click.
    Child<QToolButton>(second, "deleteButton")->click();
    // A row removed during its own button's click cannot be destroyed on the spot and is deleted
    // later. No event loop runs here to do that, so the pending deletions are carried out
    // explicitly.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    // Counts all row widgets instead of using Rows(), which skips hidden ones, so this proves that
    // the row is really gone.
    EXPECT_EQ(page->findChildren<SendCoinsEntry*>().size(), 1);
    EXPECT_FALSE(firstDelete->isEnabled());
}

}  // namespace
