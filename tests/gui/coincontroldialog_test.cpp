/*
 * Tests the coin control dialog on two levels. The dialog's static members coinControl and
 * payAmounts hold the ticked outputs and the amounts to pay, and updateLabels turns them into
 * figures on a given dialog's labels, which the tests read back by object name. The view tests
 * fill the tree from the fixture's wallet with setModel, then click, tick or press keys and
 * compare the tree, the labels and the shared choice. Since that choice is static, it outlives a
 * dialog.
 */
#include <QApplication>
#include <QHeaderView>
#include <QImage>
#include <QClipboard>
#include <QKeyEvent>
#include <QMenu>
#include <QTimer>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QStyle>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include "gui/dialogs/coincontroldialog.h"
#include "gui/dialogs/coincontroltreewidget.h"
#include "gui_test_util.h"
#include "send_fixture.h"

namespace {

TEST(CoinControlPriority, WordsChangeJustAboveEachBoundary)
{
    struct Case {
        double priority;
        const char* words;
    };
    // Each limit belongs to the lower word: 5760.0 is still "low" and 5761.0 is "low-medium". The
    // lowest limit lies between 58.0 and 58.5, so 57.6, a hundredth of 5760, is not where the word
    // turns.
    const Case cases[] = {
        {5760000000.5, "highest"}, {5760000000.0, "high"},      {576000001.0, "high"},
        {576000000.0, "medium-high"}, {57600001.0, "medium-high"}, {57600000.0, "medium"},
        {576001.0, "medium"},      {576000.0, "low-medium"},  {5761.0, "low-medium"},
        {5760.0, "low"},           {58.5, "low"},             {58.0, "lowest"},
        {57.6, "lowest"},          {0.0, "lowest"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CoinControlDialog::getPriorityLabel(c.priority), QString::fromLatin1(c.words)) << c.priority;
}

// The form is 960 pixels wide; on a smaller screen the dialog starts no larger than the
// screen, so that its OK button can be reached.
TEST(CoinControlWindow, StartsNoLargerThanTheScreen)
{
    CoinControlDialog dialog;
    const QSize screen = dialog.screen()->availableGeometry().size();
    // On a screen of 960 pixels or more the form would fit anyway, and the two checks below would
    // prove nothing.
    ASSERT_LT(screen.width(), 960) << "the test platform's screen is wide enough for the form";
    EXPECT_LE(dialog.width(), screen.width());
    EXPECT_LE(dialog.height(), screen.height());
}

TEST(CoinControlPad, PadsInFrontUntilLongEnough)
{
    // Two characters get six spaces to make eight, while nine characters come back uncut. Numbers
    // padded to one width sort as text in the order of their values.
    EXPECT_EQ(CoinControlDialog::strPad(QStringLiteral("42"), 8, QStringLiteral(" ")), QStringLiteral("      42"));
    EXPECT_EQ(CoinControlDialog::strPad(QStringLiteral("123456789"), 8, QStringLiteral(" ")),
              QStringLiteral("123456789"));
}

class CoinControlTest : public SendWidgetTest {
protected:
    // The name must be the object name of a QLabel inside the dialog, because the result of the
    // lookup is used directly.
    QString Text(QDialog& dlg, const char* name) { return dlg.findChild<QLabel*>(QString::fromLatin1(name))->text(); }
    QString Style(QDialog& dlg, const char* name)
    {
        return dlg.findChild<QLabel*>(QString::fromLatin1(name))->styleSheet();
    }
};

// The figures of one 10-KUVAR output from a compressed key, at a fee of 10000 per kB.
TEST_F(CoinControlTest, FiguresOfTheWorkedExamples)
{
    const COutPoint ten = OwnTenCoinOutput();
    // The expected sizes fit 34 bytes per output on top of 158 for the rest. One recipient and
    // change make 158 + 2 x 34 = 226, three recipients and change make 158 + 4 x 34 = 294, and a
    // dropped change output leaves 192. Change is the 10 KUVAR less fee and payments, so 10 -
    // 0.0001 - 5 = 4.9999. With no recipient the size still counts two outputs, but the change
    // shows 0.00.
    struct Case {
        const char* name;
        QList<qint64> pay;
        bool split;
        const char *bytes, *fee, *afterFee, *change, *lowOutput;
        // Whether the change label carries a style sheet. The rows expect none, even where the
        // change is -10.0001.
        bool changeRed;
    };
    const Case cases[] = {
        {"one recipient of 5", {5 * COIN}, false, "~226", "0.0001 KUVAR", "9.9999 KUVAR", "4.9999 KUVAR", "no", false},
        // Change and fee both below a cent: the change goes to the fee and its output away.
        {"change below a cent", {999490000}, false, "~192", "0.0051 KUVAR", "9.9949 KUVAR", "0.00 KUVAR", "no", false},
        {"split block", {5 * COIN}, true, "~226", "1.00 KUVAR", "9.00 KUVAR", "4.00 KUVAR", "no", false},
        {"three recipients", {COIN, COIN, COIN}, false, "~294", "0.0001 KUVAR", "9.9999 KUVAR", "6.9999 KUVAR", "no",
         false},
        {"low output", {500000}, false, "~226", "0.0001 KUVAR", "9.9999 KUVAR", "9.9949 KUVAR", "yes", false},
        {"more than selected", {20 * COIN}, false, "~226", "0.0001 KUVAR", "9.9999 KUVAR", "-10.0001 KUVAR", "no",
         false},
        {"no recipient amount", {}, false, "~226", "0.0001 KUVAR", "9.9999 KUVAR", "0.00 KUVAR", "no", false},
    };
    CoinControlDialog::coinControl->Choose(ten);
    // One dialog serves all the rows, so each update must also undo the last one. The "low output"
    // row styles its label, and the row after it expects that style gone.
    CoinControlDialog dlg;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CoinControlDialog::payAmounts = c.pay;
        model->setSplitBlock(c.split);
        CoinControlDialog::updateLabels(model.get(), &dlg);
        EXPECT_EQ(Text(dlg, "labelCoinControlQuantity"), QStringLiteral("1"));
        EXPECT_EQ(Text(dlg, "labelCoinControlAmount"), QStringLiteral("10.00 KUVAR"));
        EXPECT_EQ(Text(dlg, "labelCoinControlBytes"), QString::fromLatin1(c.bytes));
        EXPECT_EQ(Text(dlg, "labelCoinControlFee"), QString::fromLatin1(c.fee));
        EXPECT_EQ(Text(dlg, "labelCoinControlAfterFee"), QString::fromLatin1(c.afterFee));
        EXPECT_EQ(Text(dlg, "labelCoinControlChange"), QString::fromLatin1(c.change));
        EXPECT_EQ(Text(dlg, "labelCoinControlLowOutput"), QString::fromLatin1(c.lowOutput));
        // The low-output label has a style exactly when it says "yes", as for the payment of
        // 500000 base units, half a cent.
        EXPECT_EQ(Style(dlg, "labelCoinControlLowOutput").isEmpty(), QString::fromLatin1(c.lowOutput) == "no");
        EXPECT_EQ(Style(dlg, "labelCoinControlChange").isEmpty(), !c.changeRed);
        // With no amount to pay there is no change to speak of, so its label is disabled rather
        // than left showing a live zero.
        EXPECT_EQ(dlg.findChild<QLabel*>(QStringLiteral("labelCoinControlChange"))->isEnabled(), !c.pay.isEmpty());
    }
    model->setSplitBlock(false);
}

// An input from an uncompressed key carries 32 more bytes of public key.
TEST_F(CoinControlTest, UncompressedKeyInputsCountMoreBytes)
{
    CoinControlDialog::coinControl->Choose(OwnTenCoinOutput(false));
    CoinControlDialog::payAmounts = {5 * COIN};
    CoinControlDialog dlg;
    CoinControlDialog::updateLabels(model.get(), &dlg);
    // One recipient and change take 226 bytes with a compressed key, and 226 + 32 = 258.
    EXPECT_EQ(Text(dlg, "labelCoinControlBytes"), QStringLiteral("~258"));
}

TEST_F(CoinControlTest, NothingTickedShowsZerosAndNoFunds)
{
    // A payment is set on purpose: with no input ticked the change must stay 0.00 and not fall to
    // -5. The test ticks nothing itself, so it relies on starting with an empty shared choice.
    CoinControlDialog::payAmounts = {5 * COIN};
    CoinControlDialog dlg;
    CoinControlDialog::updateLabels(model.get(), &dlg);
    EXPECT_EQ(Text(dlg, "labelCoinControlQuantity"), QStringLiteral("0"));
    EXPECT_EQ(Text(dlg, "labelCoinControlBytes"), QStringLiteral("0"));
    EXPECT_EQ(Text(dlg, "labelCoinControlAmount"), QStringLiteral("0.00 KUVAR"));
    EXPECT_EQ(Text(dlg, "labelCoinControlFee"), QStringLiteral("0.00 KUVAR"));
    EXPECT_EQ(Text(dlg, "labelCoinControlChange"), QStringLiteral("0.00 KUVAR"));
    EXPECT_EQ(Text(dlg, "labelCoinControlPriority"), QString());
    // The priority is red although its text is empty, which sets this state apart from a good
    // priority with no style.
    EXPECT_EQ(Style(dlg, "labelCoinControlPriority"), QStringLiteral("color:red;"));
}

// The 10-KUVAR output is unconfirmed: its priority is 10 COIN x (0 + 1) / 226 bytes.
TEST_F(CoinControlTest, PriorityOfTheTickedInput)
{
    CoinControlDialog::coinControl->Choose(OwnTenCoinOutput());
    CoinControlDialog::payAmounts = {5 * COIN};
    CoinControlDialog dlg;
    CoinControlDialog::updateLabels(model.get(), &dlg);
    // 1000000000 / 226 is about 4424779, above 576000 and below 57600000, hence "medium". From
    // "medium" up the label has no style.
    EXPECT_EQ(Text(dlg, "labelCoinControlPriority"), QStringLiteral("medium"));
    EXPECT_EQ(Style(dlg, "labelCoinControlPriority"), QString());
}

// An unconfirmed input of v base units with one recipient has the priority v / 226: the
// figure turns red from "medium" down, exactly at 576000.
TEST_F(CoinControlTest, PriorityTurnsRedAtTheMediumBoundary)
{
    struct Case {
        qint64 value;
        const char* words;
        bool red;
    };
    // Multiplying by the 226 bytes makes the division come out even, so the two priorities are
    // exactly 576000 and 576001, one on each side of the limit.
    const Case cases[] = {{576000LL * 226, "low-medium", true}, {576001LL * 226, "medium", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        // Paying the wallet's own address creates an output of exactly the wanted value that the
        // wallet can then tick.
        const SendCoinsResult r = model->sendCoins({To(OwnAddress(), c.value)}, 1, nullptr);
        ASSERT_EQ(r.status, WalletModel::SendOk);
        uint256 hash;
        hash.SetHex(r.txHash.toStdString());
        const CWalletTx& wtx = wallet->mapWallet.at(hash);
        // Drops the output ticked for the row before, which would otherwise add to the priority.
        CoinControlDialog::coinControl->SetNull();
        // The output is found by its value, because its place beside the change output is not
        // assumed.
        for (unsigned int i = 0; i < wtx.vout.size(); i++)
            if (wtx.vout[i].nValue == c.value) CoinControlDialog::coinControl->Choose(COutPoint(hash, i));
        // Exactly one match is needed: a change output of the same value would be ticked as well
        // and alter the priority.
        ASSERT_EQ(CoinControlDialog::coinControl->setChosen.size(), 1u);
        // A payment of one cent leaves well over a cent of change, so the change output stays and
        // the size is that of two outputs.
        CoinControlDialog::payAmounts = {CENT};
        CoinControlDialog dlg;
        CoinControlDialog::updateLabels(model.get(), &dlg);
        // The values were built for a divisor of 226. With another size the words below would test
        // some other priority.
        ASSERT_EQ(Text(dlg, "labelCoinControlBytes"), QStringLiteral("~226"));
        EXPECT_EQ(Text(dlg, "labelCoinControlPriority"), QString::fromLatin1(c.words));
        EXPECT_EQ(Style(dlg, "labelCoinControlPriority").isEmpty(), !c.red);
    }
}

class CoinControlViewTest : public CoinControlTest {
protected:
    QTreeWidget* Tree(CoinControlDialog& dlg) { return dlg.findChild<QTreeWidget*>(QStringLiteral("treeWidget")); }
    void ClickHeader(CoinControlDialog& dlg, int column)
    {
        // Calls the slot by name, with no mouse position to work out. Dialog and test share a
        // thread, so the slot has finished when this returns.
        QMetaObject::invokeMethod(&dlg, "headerSectionClicked", Q_ARG(int, column));
    }
    // Column and direction as the header shows them. For the priority column this is the visible
    // column, although the rows are sorted by a separate key.
    std::pair<int, Qt::SortOrder> Indicator(CoinControlDialog& dlg)
    {
        QHeaderView* header = Tree(dlg)->header();
        return {header->sortIndicatorSection(), header->sortIndicatorOrder()};
    }
};

TEST_F(CoinControlViewTest, HeaderClicksFollowTheSortRules)
{
    using C = CoinControlDialog;
    const Qt::SortOrder asc = Qt::AscendingOrder, desc = Qt::DescendingOrder;
    struct Step {
        int click;
        int indicator;
        Qt::SortOrder order;
    };
    struct Case {
        const char* name;
        std::vector<Step> steps;
    };
    // The steps of a case run in order on one dialog, since the effect of a click depends on the
    // sort before it. A column newly clicked takes its own starting order, and a second click on
    // it flips that. Weight is already sorted descending when the dialog opens, so its first click
    // is a flip.
    const Case cases[] = {
        {"weight flips from the initial descending", {{C::COLUMN_WEIGHT, C::COLUMN_WEIGHT, asc}}},
        {"priority sorts by its key, descending first, then ascending",
         {{C::COLUMN_PRIORITY, C::COLUMN_PRIORITY, desc}, {C::COLUMN_PRIORITY, C::COLUMN_PRIORITY, asc}}},
        {"label and address start ascending",
         {{C::COLUMN_LABEL, C::COLUMN_LABEL, asc}, {C::COLUMN_ADDRESS, C::COLUMN_ADDRESS, asc}}},
        {"confirmations, date and amount start descending",
         {{C::COLUMN_CONFIRMATIONS, C::COLUMN_CONFIRMATIONS, desc},
          {C::COLUMN_DATE, C::COLUMN_DATE, desc},
          {C::COLUMN_AMOUNT, C::COLUMN_AMOUNT, desc},
          {C::COLUMN_AMOUNT, C::COLUMN_AMOUNT, asc}}},
        {"the check-box column sorts nothing", {{C::COLUMN_CHECKBOX, C::COLUMN_WEIGHT, desc}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CoinControlDialog dlg;
        dlg.setModel(model.get());
        // Each case starts from a new dialog, so the order left by the case before must not carry
        // over.
        EXPECT_EQ(Indicator(dlg), std::make_pair((int)C::COLUMN_WEIGHT, desc));
        for (const Step& s : c.steps) {
            ClickHeader(dlg, s.click);
            EXPECT_EQ(Indicator(dlg), std::make_pair(s.indicator, s.order)) << "after a click on " << s.click;
        }
    }
}

TEST_F(CoinControlViewTest, AmountSortIsNumericNotTextual)
{
    CoinControlDialog dlg;
    // Chosen before setModel so that the tree fills as a flat list, where the top-level rows are
    // the outputs themselves.
    dlg.findChild<QRadioButton*>(QStringLiteral("radioListMode"))->setChecked(true);
    dlg.setModel(model.get());
    QTreeWidget* tree = Tree(dlg);
    // With fewer than two rows the loop below would compare nothing and pass.
    ASSERT_GE(tree->topLevelItemCount(), 2);
    ClickHeader(dlg, CoinControlDialog::COLUMN_AMOUNT);
    // The first click sorts amounts descending, and equal neighbours are allowed. The hidden
    // column holds the amount as padded text, so it is trimmed and compared as a number. Compared
    // as plain text, "9" would come before "10" in descending order.
    for (int i = 1; i < tree->topLevelItemCount(); ++i)
        EXPECT_GE(tree->topLevelItem(i - 1)->text(CoinControlDialog::COLUMN_AMOUNT_INT64).trimmed().toLongLong(),
                  tree->topLevelItem(i)->text(CoinControlDialog::COLUMN_AMOUNT_INT64).trimmed().toLongLong());
}

TEST_F(CoinControlViewTest, TicksGoIntoTheSharedChoiceAndComeBackOnReopen)
{
    std::vector<COutPoint> chosen;
    {
        // The inner scope destroys this dialog before the second one opens, so the tick can only
        // come back through the shared choice.
        CoinControlDialog dlg;
        dlg.setModel(model.get());
        QTreeWidget* tree = Tree(dlg);
        ASSERT_GE(tree->topLevelItemCount(), 1);
        QTreeWidgetItem* group = tree->topLevelItem(0);
        ASSERT_GE(group->childCount(), 1);
        // A group row shows its number of outputs in the check-box column, for example "(2)".
        EXPECT_EQ(group->text(CoinControlDialog::COLUMN_CHECKBOX),
                  QStringLiteral("(%1)").arg(group->childCount()));
        group->child(0)->setCheckState(0, Qt::Checked);
        EXPECT_EQ(Text(dlg, "labelCoinControlQuantity"), QStringLiteral("1"));
        CoinControlDialog::coinControl->ListChosen(chosen);
        ASSERT_EQ(chosen.size(), 1u);
        // Compares the transaction of the stored outpoint with that of the ticked row, since a
        // count of 1 alone would also fit a wrong output.
        EXPECT_EQ(chosen[0].hash.GetHex(), group->child(0)->text(CoinControlDialog::COLUMN_TXHASH).toStdString());
    }
    CoinControlDialog dlg;
    dlg.setModel(model.get());
    int ticked = 0;
    QTreeWidget* tree = Tree(dlg);
    for (int i = 0; i < tree->topLevelItemCount(); ++i) {
        QTreeWidgetItem* group = tree->topLevelItem(i);
        for (int j = 0; j < group->childCount(); ++j)
            if (group->child(j)->checkState(0) == Qt::Checked) ticked++;
        // A group with only some outputs ticked opens by itself.
        if (group->checkState(0) == Qt::PartiallyChecked) {
            EXPECT_TRUE(group->isExpanded());
        }
    }
    // Counted over the whole tree: the tick must return, and on no other output.
    EXPECT_EQ(ticked, 1);
    EXPECT_EQ(Text(dlg, "labelCoinControlQuantity"), QStringLiteral("1"));
}

TEST_F(CoinControlViewTest, SelectAllTicksEverythingThenNothing)
{
    CoinControlDialog dlg;
    dlg.setModel(model.get());
    // The number of outputs comes from the model and not from the tree, so a row missing from the
    // tree would show up as a difference.
    std::map<QString, std::vector<COutput>> coins;
    model->listCoins(coins);
    size_t nOutputs = 0;
    for (const auto& group : coins) nOutputs += group.second.size();
    // After one output is unticked below, at least one must still be ticked, or the second press
    // would have nothing to clear.
    ASSERT_GT(nOutputs, 1u);

    QPushButton* selectAll = dlg.findChild<QPushButton*>(QStringLiteral("pushButtonSelectAll"));
    selectAll->click();
    EXPECT_EQ(CoinControlDialog::coinControl->setChosen.size(), nOutputs);
    EXPECT_EQ(Text(dlg, "labelCoinControlQuantity"), QString::number(nOutputs));

    // One output unticked leaves its group partly ticked: the next press unticks all.
    Tree(dlg)->topLevelItem(0)->child(0)->setCheckState(0, Qt::Unchecked);
    selectAll->click();
    EXPECT_TRUE(CoinControlDialog::coinControl->setChosen.empty());
}

TEST_F(CoinControlViewTest, SpaceTicksAPartlyTickedGroupWhole)
{
    const QString twice = OwnAddress();
    // Two payments to one address land in one group. A group needs two outputs before it can be
    // partly ticked.
    for (int i = 0; i < 2; i++) ASSERT_EQ(model->sendCoins({To(twice, 10 * COIN)}, 1).status, WalletModel::SendOk);
    CoinControlDialog dlg;
    dlg.setModel(model.get());
    QTreeWidget* tree = Tree(dlg);
    QTreeWidgetItem* group = nullptr;
    // Any group with two or more outputs will do, so the search goes by size and not by address.
    for (int i = 0; i < tree->topLevelItemCount() && !group; ++i)
        if (tree->topLevelItem(i)->childCount() >= 2) group = tree->topLevelItem(i);
    ASSERT_NE(group, nullptr);
    group->child(0)->setCheckState(0, Qt::Checked);
    ASSERT_EQ(group->checkState(0), Qt::PartiallyChecked);
    tree->setCurrentItem(group);
    // sendEvent delivers the key press before it returns, so the result can be read on the next
    // line.
    QKeyEvent space(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "));
    QApplication::sendEvent(tree, &space);
    // From partly ticked, the key goes to fully ticked and not to unticked, and each output of the
    // group enters the shared choice.
    EXPECT_EQ(group->checkState(0), Qt::Checked);
    EXPECT_EQ(CoinControlDialog::coinControl->setChosen.size(), (size_t)group->childCount());
}

// A tick on a group is passed on to each of its outputs: the figures are summed once for
// the group, not once per output (a sum of the whole selection per output froze the window
// on big wallets), and they end right however the group was ticked.
TEST_F(CoinControlViewTest, TickingAGroupSumsTheFiguresOnceForAllItsOutputs)
{
    const QString thrice = OwnAddress();
    for (int i = 0; i < 3; i++) ASSERT_EQ(model->sendCoins({To(thrice, 10 * COIN)}, 1).status, WalletModel::SendOk);
    CoinControlDialog dlg;
    dlg.setModel(model.get());
    QTreeWidget* tree = Tree(dlg);
    QTreeWidgetItem* group = nullptr;
    // Found by address, because the counts and the sum of 30.00 below hold only for this group of
    // three.
    for (int i = 0; i < tree->topLevelItemCount() && !group; ++i)
        if (tree->topLevelItem(i)->text(CoinControlDialog::COLUMN_ADDRESS) == thrice) group = tree->topLevelItem(i);
    ASSERT_NE(group, nullptr);
    ASSERT_EQ(group->childCount(), 3);

    // What the quantity shows each time an output of the group reports its tick.
    QStringList seenByOutputs;
    // Qt calls slots in the order they were connected. This one is added once the dialog is set
    // up, so it reads the label as the dialog's own handling of that change has left it.
    QObject::connect(tree, &QTreeWidget::itemChanged, &dlg, [&](QTreeWidgetItem* item, int) {
        if (item->parent() == group) seenByOutputs << Text(dlg, "labelCoinControlQuantity");
    });
    group->setCheckState(0, Qt::Checked);
    // Three reports, each still showing the old "0": the sum is made after the last output and not
    // along the way. A sum per output would have shown the count climbing.
    EXPECT_EQ(seenByOutputs, QStringList({QStringLiteral("0"), QStringLiteral("0"), QStringLiteral("0")}));
    EXPECT_EQ(Text(dlg, "labelCoinControlQuantity"), QStringLiteral("3"));
    EXPECT_EQ(Text(dlg, "labelCoinControlAmount"), QStringLiteral("30.00 KUVAR"));

    // One output ticked on its own is summed at once.
    seenByOutputs.clear();
    group->child(1)->setCheckState(0, Qt::Unchecked);
    // One report, already showing the new figure, because a tick on a single output is not held
    // back for its group.
    EXPECT_EQ(seenByOutputs, QStringList({QStringLiteral("2")}));
    EXPECT_EQ(Text(dlg, "labelCoinControlQuantity"), QStringLiteral("2"));

    // Ticked whole again, the group's own state was already ticked: the figures follow at the
    // next turn of the event loop.
    group->setCheckState(0, Qt::Checked);
    // Without this turn of the event loop the label could still show the "2" from before.
    QCoreApplication::processEvents();
    EXPECT_EQ(Text(dlg, "labelCoinControlQuantity"), QStringLiteral("3"));
    group->setCheckState(0, Qt::Unchecked);
    QCoreApplication::processEvents();
    EXPECT_EQ(Text(dlg, "labelCoinControlQuantity"), QStringLiteral("0"));
    EXPECT_TRUE(CoinControlDialog::coinControl->setChosen.empty());
}

// The list's context menu on an output of the group's own address: that output shows no
// address of its own in tree mode, so the copy takes the group's.
TEST_F(CoinControlViewTest, CopyAddressOfAnOutputFallsBackToItsGroup)
{
    CoinControlDialog dlg;
    dlg.setModel(model.get());
    // The row's rectangle and the menu both need a dialog that is shown and laid out.
    dlg.show();
    QTreeWidget* tree = Tree(dlg);
    QTreeWidgetItem* output = nullptr;
    for (int i = 0; i < tree->topLevelItemCount() && !output; ++i)
        for (int j = 0; j < tree->topLevelItem(i)->childCount() && !output; ++j)
            if (tree->topLevelItem(i)->child(j)->text(CoinControlDialog::COLUMN_ADDRESS).isEmpty())
                output = tree->topLevelItem(i)->child(j);
    ASSERT_NE(output, nullptr);
    // An output inside a collapsed group has no rectangle in the view, and the menu is opened at
    // the centre of that rectangle.
    output->parent()->setExpanded(true);
    tree->scrollToItem(output);
    QCoreApplication::processEvents();

    struct Case {
        const char* action;
        QString expected;
    };
    const Case cases[] = {
        {"Copy address", output->parent()->text(CoinControlDialog::COLUMN_ADDRESS)},
        {"Copy amount", output->text(CoinControlDialog::COLUMN_AMOUNT)},
        {"Copy transaction ID", output->text(CoinControlDialog::COLUMN_TXHASH)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.action);
        // Emptied for each row, so text copied by the row before cannot pass for this one's.
        QApplication::clipboard()->clear();
        // The menu holds up the call to showMenu until it closes, so the choice must come from a
        // timer that runs meanwhile. It is started before the call for that reason.
        QTimer chooser;
        QObject::connect(&chooser, &QTimer::timeout, [&] {
            QMenu* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            // The timer may fire before the menu is up. It then does nothing and tries again 5 ms
            // later.
            if (!menu) return;
            for (QAction* action : menu->actions())
                if (action->text() == QString::fromLatin1(c.action)) {
                    // Hiding the menu lets showMenu return, and the action is then triggered
                    // directly, with no need for a click at a position.
                    menu->hide();
                    action->trigger();
                }
        });
        chooser.start(5);
        QMetaObject::invokeMethod(&dlg, "showMenu",
                                  Q_ARG(QPoint, tree->visualItemRect(output).center()));
        EXPECT_EQ(QApplication::clipboard()->text(), c.expected);
    }
    // Makes sure the group's text was a real address. An empty one would match the cleared
    // clipboard and prove nothing.
    EXPECT_EQ(cases[0].expected.size(), 34);
}

// A group row of the tree keeps its fixed near-white ground under a dark palette, and its
// label, address and sums must read on it: they once came out in the palette's light text.
TEST_F(CoinControlViewTest, GroupRowsReadOnTheirLightGroundUnderADarkPalette)
{
    const QPalette saved = QApplication::palette();
    // The palette belongs to the whole application and is set before the dialog is built, so the
    // dialog is dark from the start.
    QApplication::setPalette(DarkPalette());
    CoinControlDialog dlg;
    dlg.setModel(model.get());
    dlg.resize(960, 500);
    dlg.show();
    QTreeWidget* tree = Tree(dlg);
    ASSERT_GE(tree->topLevelItemCount(), 1);
    QTreeWidgetItem* group = tree->topLevelItem(0);
    ASSERT_GT(group->childCount(), 0) << "tree mode: the first row is a group";
    // The picture is taken while the dark palette is in force; everything below measures this
    // copy.
    const QImage shot = tree->viewport()->grab().toImage();
    // Restored before the next assertion, because a failed ASSERT leaves the test at once and
    // would leave later tests with the dark palette.
    QApplication::setPalette(saved);
    for (int column : {(int)CoinControlDialog::COLUMN_AMOUNT, (int)CoinControlDialog::COLUMN_LABEL,
                       (int)CoinControlDialog::COLUMN_ADDRESS}) {
        SCOPED_TRACE(column);
        // An empty cell has no ink to measure.
        ASSERT_FALSE(group->text(column).isEmpty());
        // The overlap of the group's row with the column's span gives a single cell, so the
        // contrast is judged for each text on its own.
        const QRect cell = tree->visualItemRect(group) & QRect(tree->header()->sectionViewportPosition(column), 0,
                                                               tree->header()->sectionSize(column), shot.height());
        EXPECT_GE(InkContrast(shot.copy(cell)), 4.5);
    }
}

// Every address, amount and figure the dialog lists is shown whole, in either mode, whatever
// the columns' first widths (250 pixels for the address) would cut; labels may be cut.
TEST_F(CoinControlViewTest, AddressesAndFiguresAreShownWhole)
{
    using C = CoinControlDialog;
    for (const char* mode : {"radioTreeMode", "radioListMode"}) {
        SCOPED_TRACE(mode);
        C dlg;
        // The mode is set before setModel, so the column widths are those of the first filling in
        // that mode.
        dlg.findChild<QRadioButton*>(QString::fromLatin1(mode))->setChecked(true);
        dlg.setModel(model.get());
        QTreeWidget* tree = Tree(dlg);
        ASSERT_GE(tree->topLevelItemCount(), 1);
        // The first width is a lower bound: the column may grow to fit an address but not shrink
        // below it.
        EXPECT_GE(tree->columnWidth(C::COLUMN_ADDRESS), 250);
        // An item's text is drawn inside its cell with this margin on both sides. With a style
        // metric of 2 that is 2 x (2 + 1) = 6 pixels, and a column only as wide as the text would
        // cut it.
        const int margins = 2 * (tree->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, tree) + 1);
        for (int column : {(int)C::COLUMN_AMOUNT, (int)C::COLUMN_CONFIRMATIONS, (int)C::COLUMN_WEIGHT,
                           (int)C::COLUMN_ADDRESS, (int)C::COLUMN_PRIORITY}) {
            // Covers the top-level rows: the groups with their sums in tree mode, and the outputs
            // in list mode.
            for (int i = 0; i < tree->topLevelItemCount(); ++i) {
                const QString text = tree->topLevelItem(i)->text(column);
                EXPECT_LE(tree->fontMetrics().horizontalAdvance(text) + margins, tree->columnWidth(column))
                    << "column " << column << ": " << text.toStdString();
            }
        }
    }
}

}  // namespace
