/*
 * Checks a block explorer page and the free lookup functions behind it against a small chain whose
 * tip is at height 12. The chain tests change an index entry or put hand-made transactions in the
 * global mempool, then compare what the functions return or what the page's labels show after a
 * click. The link tests at the end build their own pages without the chain. They alter
 * application-wide state, such as the translator, layout direction, style sheet and https handler,
 * and put it back, since later tests share the same application object.
 */
#include <QApplication>
#include <QDesktopServices>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QRegularExpression>
#include <QSpinBox>
#include <QTest>
#include <QTranslator>
#include <QUrl>

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "chain/chainstate.h"
#include "chain/mempool.h"
#include "common/chain_fixture.h"
#include "crypto/base58.h"
#include "crypto/standard.h"
#include "gui/pages/blockbrowser.h"

namespace {

// The text getBlockHash gives for a height outside the chain, compared whole, 0x prefix included.
// A height in the chain gives 64 characters instead.
const char* const kOutOfChain = "0x0000004df023b83548fa01d36399b81d534373dec06d4e18c04b6d2ff5f6a5e0";

// Adds the page under test and pool cleanup to the chain fixture. As a member, page is constructed
// before SetUp runs and destroyed after TearDown, so it is still alive while
// ChainFixture::TearDown does its work.
class BlockBrowserTest : public ChainFixture {
protected:
    void TearDown() override
    {
        {
            // The pool is a global, so entries left here would be found by later tests. The inner
            // block releases both locks before the base class tears down.
            LOCK2(cs_main, mempool.cs);
            mempool.clear();
        }
        ChainFixture::TearDown();
    }
    // Enters tx under its hash without validating it, which lets the tests use unsigned spends and
    // inputs that name missing outputs. Finish tx before the call: a later change gives it another
    // hash, and lookups by that hash would miss.
    static void Pool(const CTransaction& tx)
    {
        LOCK(mempool.cs);
        mempool.addUnchecked(tx.GetHash(), tx);
    }
    // The name must be the object name of a QLabel in the page, as findChild returns null for any
    // other and the result is dereferenced at once.
    QString Text(const char* name) { return page.findChild<QLabel*>(name)->text(); }

    BlockBrowser page;
};

TEST_F(BlockBrowserTest, BlockFunctionsReadTheMainChainOnly)
{
    EXPECT_EQ(getBlockHash(0), chain->Index(0)->GetBlockHash().GetHex());
    EXPECT_EQ(getBlockHash(12), chain->Tip()->GetBlockHash().GetHex());
    EXPECT_EQ(getBlockHash(7).size(), 64u);
    EXPECT_EQ(getBlockIndex(7), chain->Index(7));
    // Taken before the failing lookups, because reading a map with operator[] inserts an entry for
    // a missing key.
    const size_t nEntries = mapBlockIndex.size();
    // Just below the chain, just past the tip at 12, and far past it.
    for (int h : {-1, 13, 1000000}) {
        EXPECT_EQ(getBlockHash(h), kOutOfChain) << h;
        EXPECT_EQ(getBlockIndex(h), nullptr) << h;
        EXPECT_EQ(getBlockMerkle(h), "") << h;
        EXPECT_EQ(getBlocknBits(h), 0) << h;
        EXPECT_EQ(getBlockNonce(h), 0) << h;
        EXPECT_EQ(getBlockTime(h), 0) << h;
        EXPECT_EQ(getBlockHardness(h), 0.0) << h;
        EXPECT_EQ(getBlockDebug(h), "") << h;
    }
    EXPECT_EQ(mapBlockIndex.size(), nEntries) << "a lookup added index entries";
    // The merkle root is cut to its first ten hex digits, unlike the block hash, which comes in
    // full.
    EXPECT_EQ(getBlockMerkle(5), chain->Index(5)->hashMerkleRoot.GetHex().substr(0, 10));
    EXPECT_EQ(getBlockDebug(5), chain->Index(5)->ToString());
    // Twelve blocks 600 s apart: the rate is the difficulty's hashes per 600 s.
    EXPECT_EQ(getBlockHashrate(12), (int64_t)(getBlockHardness(12) * 4294967296.0 / (600.0 * 11 / 12)));
    // The genesis block has no earlier block to measure time against, and the rate comes out as 0.
    EXPECT_EQ(getBlockHashrate(0), 0);
    EXPECT_EQ(convertCoins(150000000), 1.5);
}

TEST_F(BlockBrowserTest, DifficultyFollowsTheCompactTarget)
{
    // The top byte of nBits is an exponent in bytes and the low three are the mantissa. Difficulty
    // is 0xffff / mantissa * 256^(0x1d - exponent): 0x1c00ffff gives 256, and 0x1b0404cb gives
    // 65535 / 263371 * 65536, about 16307.42.
    const struct {
        uint32_t nBits;
        double difficulty;
    } cases[] = {
        {0x1d00ffff, 1.0},
        {0x1c00ffff, 256.0},
        {0x1e00ffff, 1.0 / 256.0},
        {0x1b0404cb, 16307.420938523983},
        {0x1e0fffff, 65535.0 / 1048575.0 / 256.0},
    };
    // The target is written straight into the live index entry, so no block has to be mined at
    // these difficulties. The checks below are EXPECT, which carry on after a failure, so the
    // saved value is put back at the end either way.
    CBlockIndex* pindex = chain->Index(3);
    const uint32_t nBitsSaved = pindex->nBits;
    for (const auto& c : cases) {
        pindex->nBits = c.nBits;
        // The tolerance scales with the expected value, because the cases run from about 0.00024
        // to 16307.
        EXPECT_NEAR(getBlockHardness(3), c.difficulty, c.difficulty * 1e-12) << std::hex << c.nBits;
        page.findChild<QSpinBox*>("heightBox")->setValue(3);
        page.blockClicked();
        // The label rounds to six decimals, so 1/256 = 0.00390625 is shown as 0.003906.
        EXPECT_EQ(Text("hardBox"), QString::number(c.difficulty, 'f', 6)) << std::hex << c.nBits;
    }
    pindex->nBits = nBitsSaved;
}

TEST_F(BlockBrowserTest, JumpClampsTheHeightAndShowsTheFieldsInDecimal)
{
    QSpinBox* heightBox = page.findChild<QSpinBox*>("heightBox");
    QPushButton* button = page.findChild<QPushButton*>("blockButton");
    // 99 lies past the tip. After the click the spin box itself must read 12, and the labels must
    // describe that block rather than the out-of-chain fallbacks.
    heightBox->setValue(99);
    QTest::mousePress(button, Qt::LeftButton);
    QTest::mouseRelease(button, Qt::LeftButton);
    EXPECT_EQ(heightBox->value(), 12);
    EXPECT_EQ(Text("heightLabel"), "12");
    EXPECT_EQ(Text("hashBox").toStdString(), chain->Tip()->GetBlockHash().GetHex());
    EXPECT_EQ(Text("merkleBox").size(), 10);
    EXPECT_EQ(Text("bitsBox"), QString::number(chain->Tip()->nBits)) << "nBits in decimal, not hex";
    EXPECT_EQ(Text("timeBox"), QString::number(chain->Tip()->nTime));
    EXPECT_EQ(Text("hardBox"), QString::number(getBlockHardness(12), 'f', 6));
    // Exactly six decimals and no exponent, whatever the size of the difficulty.
    EXPECT_TRUE(Text("hardBox").contains(QRegularExpression("^\\d+\\.\\d{6}$")));

    // Height 0 is the genesis block; a nonce of 2^31 or more shows as a negative number.
    CBlockIndex* genesis = chain->Index(0);
    const uint32_t nNonceSaved = genesis->nNonce;
    // 0x80000001 is 2147483649; read as a signed 32-bit number it is 2147483649 - 4294967296 =
    // -2147483647.
    genesis->nNonce = 0x80000001u;
    heightBox->setValue(0);
    page.blockClicked();
    // The labels keep the text blockClicked wrote, so the nonce can be restored before they are
    // read. The hash compared below is then taken from the unaltered entry.
    genesis->nNonce = nNonceSaved;
    EXPECT_EQ(Text("heightLabel"), "0");
    EXPECT_EQ(Text("hashBox").toStdString(), genesis->GetBlockHash().GetHex());
    EXPECT_EQ(Text("nonceBox"), "-2147483647");
}

TEST_F(BlockBrowserTest, UnknownTransactionsShowTheFallbacks)
{
    QLineEdit* txBox = page.findChild<QLineEdit*>("txBox");
    // Hex that is far too short for a hash, text that is not hex, and markup. The typed text must
    // come back unchanged as the ID in each case.
    const struct {
        QString typed;
    } cases[] = {{"00ff"}, {"not hex at all"}, {"<b>markup</b>"}};
    for (const auto& c : cases) {
        txBox->setText(c.typed);
        page.txClicked();
        EXPECT_EQ(Text("txID"), c.typed);
        EXPECT_EQ(Text("valueBox"), "0.000000 KUVAR");
        // An unknown transaction shows a tiny fee rather than zero, which sets it apart from a
        // coinbase with its 0.000000.
        EXPECT_EQ(Text("feesBox"), "0.000001 KUVAR");
        EXPECT_EQ(Text("outputBox"), "N/A");
        EXPECT_EQ(Text("inputBox"), "N/A");
    }
    // text() returns the raw string whatever the format, so the loop above can't tell whether
    // markup would be rendered. Under QLabel's default, AutoText, the typed <b> could take effect.
    EXPECT_EQ(page.findChild<QLabel*>("txID")->textFormat(), Qt::PlainText);
}

// A coinbase is found, yet its input names no earlier output. The inputs therefore read N/A and
// the fee is zero, not minus the newly created coins.
TEST_F(BlockBrowserTest, CoinbaseHasNoKnownInputsAndNoFee)
{
    const CTransaction& coinbase = chain->Mined().Coinbase(4);
    page.findChild<QLineEdit*>("txBox")->setText(QString::fromStdString(coinbase.GetHash().GetHex()));
    QPushButton* button = page.findChild<QPushButton*>("txButton");
    // A press without a release: the labels must already be filled when the button goes down.
    QTest::mousePress(button, Qt::LeftButton);
    EXPECT_EQ(Text("inputBox"), "N/A");
    EXPECT_EQ(Text("feesBox"), "0.000000 KUVAR");
    const double dValue = coinbase.vout[0].nValue / 100000000.0;
    EXPECT_EQ(Text("valueBox"), QString::number(dValue, 'f', 6) + " KUVAR");
    // The outputs text uses default stream formatting, with up to six significant digits and no
    // trailing zeros, while valueBox has six fixed decimals. The same amount can thus look
    // different in the two labels.
    std::ostringstream amount;
    amount << dValue;
    EXPECT_EQ(Text("outputBox").toStdString(), KeyAddress(chain->Mined().Key(4)) + ": " + amount.str() + " KUVAR\n");
}

TEST_F(BlockBrowserTest, InputsTakeTheOutputTheirIndexNames)
{
    const CKey& key = chain->Mined().Key(2);
    const CScript script = PayToKeyHash(key);
    // Two outputs to one script with different amounts, as a split stake has, and an
    // empty zero output, as a coinstake starts with.
    CTransaction funding;
    // Gives the funding transaction an input of its own; the amounts below need not match what
    // that coinbase paid.
    funding.vin.push_back(CTxIn(COutPoint(chain->Mined().Coinbase(1).GetHash(), 0)));
    funding.vout.push_back(CTxOut(1250000000, script));         // 12.5
    funding.vout.push_back(CTxOut(123456725000000LL, script));  // 1234567.25
    funding.vout.push_back(CTxOut(0, CScript()));
    funding.vout.push_back(CTxOut(1000, script));  // 0.00001
    Pool(funding);

    CTransaction spend;
    // Indexes 1 and 3 pay the same script as index 0. A lookup by script would report 12.5 for
    // both inputs, so the amounts show whether the index was followed.
    spend.vin.push_back(CTxIn(COutPoint(funding.GetHash(), 1)));
    spend.vin.push_back(CTxIn(COutPoint(funding.GetHash(), 3)));
    spend.vout.push_back(CTxOut(123456700000000LL, PayToKeyHash(chain->Mined().Key(3))));
    Pool(spend);

    const std::string address = KeyAddress(key);
    // Six significant digits turn 1234567.25 into 1.23457e+06 and 0.00001 into 1e-05. The output
    // with the empty script still gets a line, with a fixed text in place of an address. Here a
    // space precedes the unit; the inputs text has none.
    EXPECT_EQ(getOutputs(funding.GetHash().GetHex()),
              address + ": 12.5 KUVAR\n" + address + ": 1.23457e+06 KUVAR\n1Wh4bh: 0 KUVAR\n" + address +
                  ": 1e-05 KUVAR\n");
    // The spent outputs by their index, not the first output paying the same script.
    EXPECT_EQ(getInputs(spend.GetHash().GetHex()), address + ": 1.23457e+06KUVAR\n" + address + ": 1e-05KUVAR\n");
    // 1234567.25 + 0.00001 - 1234567 = 0.25001, compared with a tolerance because the amounts are
    // summed as doubles.
    EXPECT_NEAR(getTxFees(spend.GetHash().GetHex()), 0.25001, 1e-6);
    // With a script alone, outputs 0, 1 and 3 can't be told apart, so this function can't supply
    // the amounts checked above. A script that no output pays gives 0.
    EXPECT_EQ(getInputValue(funding, script), 1250000000) << "the first output to the script";
    EXPECT_EQ(getInputValue(funding, CScript() << OP_TRUE), 0);
    EXPECT_NEAR(getTxTotalValue(funding.GetHash().GetHex()), 1234579.75001, 1e-6);

    // An index past the funding transaction's outputs names nothing.
    CTransaction beyond;
    // The outputs are numbered 0 to 3, so 4 is the first index that names nothing.
    beyond.vin.push_back(CTxIn(COutPoint(funding.GetHash(), 4)));
    beyond.vout.push_back(CTxOut(1, script));
    Pool(beyond);
    EXPECT_EQ(getInputs(beyond.GetHash().GetHex()), "N/A");
    // The fee falls back to 0 instead of counting the unresolved input as nothing, which would
    // give a negative fee.
    EXPECT_EQ(getTxFees(beyond.GetHash().GetHex()), 0.0);

    // Without inputs the fee is minus the outputs; the inputs text is empty.
    CTransaction noInputs;
    noInputs.vout.push_back(CTxOut(200000000, script));
    Pool(noInputs);
    // 0 - 200000000 / 100000000 = -2. Having no inputs differs from having unresolved ones, which
    // give 0 and N/A.
    EXPECT_EQ(getTxFees(noInputs.GetHash().GetHex()), -2.0);
    EXPECT_EQ(getInputs(noInputs.GetHash().GetHex()), "");
}

TEST_F(BlockBrowserTest, InputsFromSeveralFundingTransactionsKeepTheirOrder)
{
    const CKey& keyA = chain->Mined().Key(2);
    const CKey& keyB = chain->Mined().Key(3);
    CTransaction fundingA, fundingB;
    fundingA.vin.push_back(CTxIn(COutPoint(chain->Mined().Coinbase(1).GetHash(), 0)));
    fundingB.vin.push_back(CTxIn(COutPoint(chain->Mined().Coinbase(2).GetHash(), 0)));
    // The four amounts, 1 and 2 coins from A and 3 and 4 from B, all differ, so a swapped order or
    // a wrong index shows up in the text.
    for (int64_t nValue : {100000000LL, 200000000LL}) fundingA.vout.push_back(CTxOut(nValue, PayToKeyHash(keyA)));
    for (int64_t nValue : {300000000LL, 400000000LL}) fundingB.vout.push_back(CTxOut(nValue, PayToKeyHash(keyB)));
    Pool(fundingA);
    Pool(fundingB);
    const std::string a = KeyAddress(keyA), b = KeyAddress(keyB);

    // Inputs alternating between the two, each funding transaction spent more than once.
    CTransaction spend;
    // The last input repeats the first, so an output named twice must be listed and counted twice.
    // The inputs come to 2 + 3 + 1 + 4 + 2 = 12 coins; less the 10 paid out, the fee is 2.
    for (const auto& [pfunding, n] : std::vector<std::pair<const CTransaction*, unsigned int>>{
             {&fundingA, 1}, {&fundingB, 0}, {&fundingA, 0}, {&fundingB, 1}, {&fundingA, 1}})
        spend.vin.push_back(CTxIn(COutPoint(pfunding->GetHash(), n)));
    spend.vout.push_back(CTxOut(1000000000, PayToKeyHash(keyA)));
    Pool(spend);
    EXPECT_EQ(getInputs(spend.GetHash().GetHex()),
              a + ": 2KUVAR\n" + b + ": 3KUVAR\n" + a + ": 1KUVAR\n" + b + ": 4KUVAR\n" + a + ": 2KUVAR\n");
    EXPECT_NEAR(getTxFees(spend.GetHash().GetHex()), 2.0, 1e-9);

    // One unknown funding transaction among known ones, or an index past one of them,
    // names nothing for the whole transaction.
    CTransaction unknownFunding = spend;
    // Placed third, between inputs that resolve, so known entries come both before and after the
    // failing one. The changed inputs also give the copy its own hash in the pool.
    unknownFunding.vin.insert(unknownFunding.vin.begin() + 2, CTxIn(COutPoint(uint256(7), 0)));
    CTransaction indexPast = spend;
    // Each funding transaction has outputs 0 and 1, so 2 is just past the end. It sits in the last
    // input, after four that resolve.
    indexPast.vin.back().prevout.n = 2;
    for (const CTransaction* ptx : {&unknownFunding, &indexPast}) {
        Pool(*ptx);
        EXPECT_EQ(getInputs(ptx->GetHash().GetHex()), "N/A");
        EXPECT_EQ(getTxFees(ptx->GetHash().GetHex()), 0.0);
    }
}

TEST_F(BlockBrowserTest, EveryLinkPictureOpensItsCaptionsTarget)
{
    // Each pair holds the object names of a caption and of its picture, two separate labels that
    // must carry the same link.
    const char* const rows[][2] = {
        {"label_22", "label10_48"}, {"label_18", "label10_43"}, {"label_8", "label10_31"},
        {"label_13", "label10_39"}, {"label_14", "label10_44"}, {"label_19", "label10_45"},
        {"label_7", "label10_30"},  {"label_10", "label10_37"}, {"label_12", "label10_38"},
        {"label_16", "label10_41"}, {"label_20", "label10_46"}, {"label_21", "label10_47"},
    };
    const QRegularExpression href("href=\"([^\"]+)\"");
    const QRegularExpression img("src=\"([^\"]+)\"");
    QSet<QString> targets;
    for (const auto& row : rows) {
        QLabel* caption = page.findChild<QLabel*>(row[0]);
        QLabel* picture = page.findChild<QLabel*>(row[1]);
        // ASSERT, since both pointers are dereferenced right below.
        ASSERT_TRUE(caption && picture) << row[0];
        EXPECT_TRUE(caption->openExternalLinks() && picture->openExternalLinks()) << row[0];
        const QString target = href.match(caption->text()).captured(1);
        EXPECT_FALSE(target.isEmpty()) << row[0];
        EXPECT_EQ(href.match(picture->text()).captured(1), target) << row[1];
        const QString source = img.match(picture->text()).captured(1);
        EXPECT_TRUE(source.startsWith(":/images/res/images/links/")) << source.toStdString();
        // A path missing from the resources, or an image that can't be decoded, gives a null
        // pixmap, which the label's text alone wouldn't reveal.
        EXPECT_FALSE(QPixmap(source).isNull()) << source.toStdString();
        targets.insert(target);
    }
    // The set drops duplicates, so twelve entries for twelve rows means no two captions share a
    // target.
    EXPECT_EQ(targets.size(), 12);
    EXPECT_EQ(page.size(), QSize(400, 420));
}

}  // namespace

namespace {

// In the languages with the longest captions each picture keeps its room: the caption
// starts right of it (left of it in Arabic), and the page grows instead.
TEST(LinksPanel, LongCaptionsKeepClearOfTheirPictures)
{
    for (const char* lang : {"it", "de", "ru", "fr", "ar"}) {
        SCOPED_TRACE(lang);
        QTranslator translator;
        // Stops before anything application-wide has changed, so a missing catalogue leaves
        // nothing to undo.
        ASSERT_TRUE(translator.load(QString::fromLatin1(lang), QStringLiteral(":/translations/")));
        QCoreApplication::installTranslator(&translator);
        const bool rightToLeft = std::string(lang) == "ar";
        QApplication::setLayoutDirection(rightToLeft ? Qt::RightToLeft : Qt::LeftToRight);
        {
            // Built after the translator and direction are in place, and gone at the end of this
            // block, before the translator is removed; a removal sends language-change events to
            // the widgets that still exist.
            BlockBrowser page;
            page.show();
            // Lets the layout settle, as the positions measured below come from it.
            QApplication::processEvents();
            EXPECT_GE(page.width(), 400);
            int pictures = 0;
            for (QLabel* picture : page.findChildren<QLabel*>()) {
                if (!picture->text().contains(QStringLiteral("<img"))) continue;
                pictures++;
                const QWidget* row = picture->parentWidget();
                for (QLabel* caption : row->findChildren<QLabel*>()) {
                    if (caption == picture || caption->text().isEmpty()) continue;
                    // Both labels are mapped to page coordinates, because a caption may sit in a
                    // nested widget with an origin of its own.
                    const QRect p(picture->mapTo(&page, QPoint(0, 0)), picture->size());
                    const QRect c(caption->mapTo(&page, QPoint(0, 0)), caption->size());
                    if (rightToLeft)
                        EXPECT_LE(c.right(), p.left()) << caption->objectName().toStdString();
                    else
                        EXPECT_GE(c.left(), p.right()) << caption->objectName().toStdString();
                    // A caption narrower than its size hint would clear the picture but have its
                    // text cut off.
                    EXPECT_GE(c.width(), caption->sizeHint().width()) << caption->objectName().toStdString();
                }
            }
            // Without this count, a page where no picture was found would pass with no comparison
            // made.
            EXPECT_EQ(pictures, 12);
        }
        // Back to the direction the catalogues choose, as the other tests expect.
        QApplication::setLayoutDirection(Qt::LayoutDirectionAuto);
        QCoreApplication::removeTranslator(&translator);
    }
}

}  // namespace

namespace {

// Takes the links the page opens instead of the desktop's browser.
class UrlCatcher : public QObject {
    Q_OBJECT

public:
    QList<QUrl> opened;

public Q_SLOTS:
    // QDesktopServices calls this by the name passed to setUrlHandler, so it must stay a slot
    // called open that takes a QUrl. The .moc included at the end of the file provides the
    // meta-object for that lookup.
    void open(const QUrl& url) { opened.append(url); }
};

// Tab reaches each link once, row by row as they are read (the explorer's controls, too
// small to be seen, take no stop), the chosen link is framed, and Enter opens it.
TEST(LinksPanel, TabReachesEachLinkOnceAndEnterOpensIt)
{
    UrlCatcher catcher;
    QDesktopServices::setUrlHandler(QStringLiteral("https"), &catcher, "open");
    // The window's style sheet is on, and set again once the page is polished, which puts
    // back each widget's palette from its first polish.
    qApp->setStyleSheet(QStringLiteral("QMainWindow { border:none; }"));
    BlockBrowser page;
    page.show();
    QApplication::processEvents();
    qApp->setStyleSheet(QStringLiteral("QMainWindow { border:none; } QMenu { color: black; }"));
    QApplication::setActiveWindow(&page);
    // Keyboard focus needs an active window; without one focusWidget() could be null and the key
    // clicks below would have no target.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&page));
    // These are the captions. The pictures hold the same links but must take no tab stop, or the
    // walk would contain other names.
    const QStringList rows = {"label_22", "label_7",  "label_18", "label_10", "label_8",  "label_12",
                              "label_13", "label_16", "label_14", "label_20", "label_19", "label_21"};
    // From the last link on, so that the walk begins with the first.
    page.findChild<QLabel*>(rows.last())->setFocus(Qt::BacktabFocusReason);
    QApplication::processEvents();
    QStringList walked, chosen;
    for (int i = 0; i < rows.size(); ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QApplication::processEvents();
        // The cast gives null when focus lands on something other than a label; a placeholder is
        // recorded so that the comparison prints the whole walk.
        QLabel* focused = qobject_cast<QLabel*>(QApplication::focusWidget());
        walked << (focused ? focused->objectName() : QStringLiteral("(no label)"));
        chosen << (focused ? focused->selectedText() : QString());
    }
    EXPECT_EQ(walked.join(' ').toStdString(), rows.join(' ').toStdString());
    for (int i = 0; i < rows.size(); ++i) {
        // QLabel marks the link reached by keyboard as its selected text, so an empty selection
        // means focus came without a link.
        EXPECT_FALSE(chosen[i].isEmpty()) << "no link chosen in " << rows[i].toStdString();
        // The frame around the chosen link is drawn in the text colour, on the dark ground.
        EXPECT_GE(page.findChild<QLabel*>(rows[i])->palette().color(QPalette::Text).lightness(), 200)
            << rows[i].toStdString();
    }

    QLabel* last = page.findChild<QLabel*>(rows.last());
    // The twelfth Tab ended on this label with its link chosen, which is what Return acts on.
    QTest::keyClick(last, Qt::Key_Return);
    QApplication::processEvents();
    const QRegularExpression href("href=\"([^\"]+)\"");
    EXPECT_EQ(catcher.opened, QList<QUrl>{QUrl(href.match(last->text()).captured(1))});
    // The handler points at a local object and has to be unregistered before that object is
    // destroyed.
    QDesktopServices::unsetUrlHandler(QStringLiteral("https"));
    qApp->setStyleSheet(QString());
}

}  // namespace

#include "blockbrowser_test.moc"
