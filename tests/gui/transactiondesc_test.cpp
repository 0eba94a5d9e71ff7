#include <QCoreApplication>
#include <QString>
#include <QTranslator>

#include <gtest/gtest.h>

#include "chain/chainstate.h"
#include "crypto/base58.h"
#include "gui/dialogs/transactiondesc.h"
#include "gui/util/guiutil.h"
#include "gui/util/units.h"
#include "support/logging.h"
#include "support/timedata.h"
#include "wallet/wallet.h"
#include "wallet/wallet_fixture.h"

namespace {

// Details pages of hand-made transactions over the spendable test wallet (blocks 1 to 3
// mature, 4 to 12 immature; the fixture's consensus maturity is 0, so the wallet spends
// minted coins from ten confirmations on).
class TransactionDescTest : public SpendableWalletTest {
protected:
    void SetUp() override
    {
        SpendableWalletTest::SetUp();
        // The plural forms come from the program's catalogue.
        ASSERT_TRUE(plurals.load(QStringLiteral("en"), QStringLiteral(":/translations/")));
        QCoreApplication::installTranslator(&plurals);
        foreign.MakeNewKey(true);
        LOCK(wallet->cs_wallet);
        ownChange.MakeNewKey(true);
        ASSERT_TRUE(wallet->AddKey(ownChange));
        ownLabelled.MakeNewKey(true);
        ASSERT_TRUE(wallet->AddKey(ownLabelled));
        ASSERT_TRUE(wallet->SetAddressBookName(ownLabelled.GetPubKey().GetID(), "savings <main>"));
        ASSERT_TRUE(wallet->SetAddressBookName(foreign.GetPubKey().GetID(), "Shop"));
    }
    void TearDown() override
    {
        QCoreApplication::removeTranslator(&plurals);
        fDebug = false;
        SetMockTime(0);
        SpendableWalletTest::TearDown();
    }

    static CScript To(const CKey& key) { return GetScriptForDestination(key.GetPubKey().GetID()); }
    static std::string Addr(const CKey& key) { return CCaldrixAddress(CDestination(key.GetPubKey().GetID())).ToString(); }
    CTxIn FromBlock(int h) const { return CTxIn(COutPoint(chain->Mined().Coinbase(h).GetHash(), 0)); }

    // Adds a transaction of these inputs and outputs (and annotations) and returns its page.
    std::string Page(const std::vector<CTxIn>& vin, const std::vector<CTxOut>& vout, const mapValue_t& info = {})
    {
        CTransaction tx;
        tx.nTime = chain->Tip()->nTime;
        tx.vin = vin;
        tx.vout = vout;
        LOCK2(cs_main, wallet->cs_wallet);
        CWalletTx wtx(wallet.get(), tx);
        wtx.nReceivedTime = (unsigned int)GetAdjustedTime();
        wtx.mapTxInfo = info;
        EXPECT_TRUE(wallet->AddToWallet(wtx));
        hash = tx.GetHash();
        return PageOf(hash);
    }
    std::string PageOf(const uint256& txid)
    {
        LOCK2(cs_main, wallet->cs_wallet);
        return TransactionDesc::toHTML(wallet.get(), wallet->mapWallet.at(txid)).toStdString();
    }
    static std::string Kuvar(int64_t amount, bool plus = false)
    {
        return CaldrixUnits::formatWithUnit(CaldrixUnits::KUVAR, amount, plus).toStdString();
    }

    QTranslator plurals;
    CKey foreign, ownChange, ownLabelled;
    uint256 hash;
};

#define EXPECT_HAS(page, fragment) EXPECT_NE((page).find(fragment), std::string::npos) << (page)
#define EXPECT_LACKS(page, fragment) EXPECT_EQ((page).find(fragment), std::string::npos) << (page)

TEST_F(TransactionDescTest, StatusTexts)
{
    LOCK2(cs_main, wallet->cs_wallet);
    const int64_t now = chain->Tip()->nTime + 1000;
    SetMockTime(now);
    struct Case {
        const char* name;
        int coinbaseHeight;  // 0: a new transaction that is in no block and not pooled
        unsigned int lockTime;
        int requests;  // -1: not tracked
        int64_t receivedAgo;
        const char* status;
    };
    const int tip = chain->TipHeight();
    const std::string lockDate = GUIUtil::dateTimeStr((qint64)(now + 3600)).toStdString();
    const Case cases[] = {
        {"depth 10", 3, 0, 1, 600, "10 confirmations"},
        {"depth 9", 4, 0, 1, 600, "9/unconfirmed"},
        {"depth 9, old and never asked for", 4, 0, 0, 600, "9/offline"},
        {"depth 9, never asked for but only two minutes old", 4, 0, 0, 120, "9/unconfirmed"},
        {"depth 9, not tracked", 4, 0, -1, 600, "9/unconfirmed"},
        {"conflicted", 0, 0, -1, 600, "conflicted"},
        {"height lock at the best height", 0, (unsigned int)tip, -1, 0, "Open for 1 block"},
        {"height lock two above", 0, (unsigned int)tip + 2, -1, 0, "Open for 3 blocks"},
        {"date lock", 0, (unsigned int)(now + 3600), -1, 0, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CWalletTx wtx(wallet.get());
        uint256 tracked;
        if (c.coinbaseHeight) {
            wtx = Stored(chain->Mined().Coinbase(c.coinbaseHeight).GetHash());
            tracked = wtx.hashBlock;
        } else {
            CTransaction tx;
            tx.nTime = chain->Tip()->nTime;
            tx.nLockTime = c.lockTime;
            tx.vin.push_back(CTxIn(COutPoint(uint256(4242), 0)));
            tx.vin[0].nSequence = 0;
            tx.vout.push_back(CTxOut(COIN, scriptMine));
            wtx = CWalletTx(wallet.get(), tx);
            tracked = tx.GetHash();
        }
        wallet->mapRequests.erase(tracked);
        if (c.requests >= 0) wallet->mapRequests[tracked] = c.requests;
        wtx.nReceivedTime = (unsigned int)(now - c.receivedAgo);
        const std::string status = TransactionDesc::FormatTxStatus(wtx).toStdString();
        EXPECT_EQ(status, c.status ? std::string(c.status) : "Open until " + lockDate);
    }
}

TEST_F(TransactionDescTest, BroadcastRemarkFollowsTheRequestCount)
{
    const uint256 block = Stored(chain->Mined().Coinbase(1).GetHash()).hashBlock;
    const uint256 txid = chain->Mined().Coinbase(1).GetHash();
    wallet->mapRequests[block] = 0;
    EXPECT_HAS(PageOf(txid), ", has not been successfully broadcast yet<br>");
    wallet->mapRequests[block] = 2;
    EXPECT_HAS(PageOf(txid), ", broadcast through 2 nodes<br>");
    wallet->mapRequests[block] = 1;
    EXPECT_HAS(PageOf(txid), ", broadcast through 1 node<br>");
    wallet->mapRequests.erase(block);
    EXPECT_HAS(PageOf(txid),
               "<html><font face='verdana, arial, helvetica, sans-serif'><b>Status:</b> 12 confirmations<br>");
}

TEST_F(TransactionDescTest, ReceivedPaymentNamesTheOwnAddressOnlyWhenInTheBook)
{
    const std::string labelled = Page({CTxIn(COutPoint(uint256(777), 1))},
                                      {CTxOut(4 * COIN, To(foreign)), CTxOut(3 * COIN, To(ownLabelled))});
    EXPECT_HAS(labelled, "<b>From:</b> unknown<br><b>To:</b> " + Addr(ownLabelled) +
                             " (own address, label: savings &lt;main&gt;)<br>");
    EXPECT_HAS(labelled, "<b>Credit:</b> " + Kuvar(3 * COIN) + "<br><b>Net amount:</b> " + Kuvar(3 * COIN, true) + "<br>");

    // The first own output decides: an address outside the book gives neither item.
    const std::string bare = Page({CTxIn(COutPoint(uint256(778), 1))},
                                  {CTxOut(3 * COIN, To(ownChange)), CTxOut(COIN, To(ownLabelled))});
    EXPECT_LACKS(bare, "<b>From:</b>");
    EXPECT_LACKS(bare, "<b>To:</b>");
    EXPECT_HAS(bare, "<b>Credit:</b> " + Kuvar(4 * COIN) + "<br>");

    const std::string from = Page({CTxIn(COutPoint(uint256(779), 1))}, {CTxOut(COIN, To(ownLabelled))},
                                  {{"from", "Alice & <Bob>"}});
    EXPECT_HAS(from, "<b>From:</b> Alice &amp; &lt;Bob&gt;<br>");
    EXPECT_LACKS(from, "unknown");
}

TEST_F(TransactionDescTest, PaymentToYourselfShowsEqualDebitAndCreditAndTheFee)
{
    const int64_t V = Reward(1), fee = 10000;
    const std::string page = Page({FromBlock(1)}, {CTxOut(COIN, To(ownChange)), CTxOut(V - COIN - fee, To(ownLabelled))});
    const int64_t value = V - fee - COIN;  // credit minus the change
    EXPECT_HAS(page, "<b>Debit:</b> " + Kuvar(-value) + "<br><b>Credit:</b> " + Kuvar(value) +
                         "<br><b>Transaction fee:</b> " + Kuvar(-fee) + "<br><b>Net amount:</b> " + Kuvar(-fee, true) +
                         "<br>");
    EXPECT_LACKS(page, "<b>To:</b>");
}

TEST_F(TransactionDescTest, SendNamesRecipientsAndDebitsEachForeignOutput)
{
    const int64_t V = Reward(2), fee = 10000;
    CScript burn;
    burn << OP_RETURN;
    const std::string page =
        Page({FromBlock(2)}, {CTxOut(V - 3 * COIN - fee, To(ownChange)), CTxOut(2 * COIN, To(foreign)), CTxOut(COIN, burn)});
    // The labelled recipient, then its debit; the burned output has no address but a debit;
    // burned value is no fee.
    EXPECT_HAS(page, "<b>To:</b> Shop " + Addr(foreign) + "<br><b>Debit:</b> " + Kuvar(-2 * COIN) +
                         "<br><b>Debit:</b> " + Kuvar(-COIN) + "<br><b>Transaction fee:</b> " + Kuvar(-fee) +
                         "<br><b>Net amount:</b> " + Kuvar(-(3 * COIN + fee), true) + "<br>");

    // With the recipient written down at send time, that text is the To item.
    const std::string noted = Page({FromBlock(3)}, {CTxOut(Reward(3) - COIN - fee, To(ownChange)), CTxOut(COIN, To(foreign))},
                                   {{"to", Addr(foreign)}});
    EXPECT_HAS(noted, "<b>To:</b> Shop " + Addr(foreign) + "<br><b>Debit:</b> " + Kuvar(-COIN) + "<br>");
    EXPECT_EQ(noted.find("<b>To:</b>"), noted.rfind("<b>To:</b>"));
}

TEST_F(TransactionDescTest, MixedTransactionListsOnlyOwnInputsAndOutputs)
{
    const std::string page = Page({FromBlock(1), CTxIn(COutPoint(uint256(12345), 0))},
                                  {CTxOut(COIN, To(foreign)), CTxOut(2 * COIN, To(ownChange))});
    EXPECT_HAS(page, "<b>Debit:</b> " + Kuvar(-Reward(1)) + "<br><b>Credit:</b> " + Kuvar(2 * COIN) +
                         "<br><b>Net amount:</b> " + Kuvar(2 * COIN - Reward(1), true));
    EXPECT_LACKS(page, "Transaction fee");
}

TEST_F(TransactionDescTest, MintedCoinsWhileImmature)
{
    // Block 8's reward: five confirmations of the ten the wallet waits for.
    const uint256 txid = chain->Mined().Coinbase(8).GetHash();
    std::string page = PageOf(txid);
    EXPECT_HAS(page, "<b>Source:</b> Generated<br>");
    EXPECT_HAS(page, "<b>Credit:</b> " + Kuvar(Reward(8)) + " (matures in 5 more blocks)<br>");
    EXPECT_HAS(page, "<b>Net amount:</b> " + Kuvar(0, true) + "<br>");
    // The note names the wallet's own maturity, not a fixed count.
    EXPECT_EQ(TransactionDesc::MaturityConfirmations(), 10);
    EXPECT_HAS(page, "<br>Generated coins must mature 10 blocks before they can be spent.");
    nCoinbaseMaturity = 10;
    EXPECT_HAS(PageOf(txid), "Generated coins must mature 20 blocks before");
    nCoinbaseMaturity = 0;

    {
        LOCK(wallet->cs_wallet);
        wallet->mapWallet.at(txid).hashBlock = uint256(1234);
    }
    EXPECT_HAS(PageOf(txid), "<b>Credit:</b> (not accepted)<br>");

    // A coinstake not yet mature takes the debit branch: its empty first output is a debit
    // of nothing, the outputs exceed the debit so there is no fee, the stake is the net.
    const int64_t R = Reward(2), half = R / 2;
    page = Page({FromBlock(2)},
                {CTxOut(0, CScript()), CTxOut(half + 3 * COIN, To(ownChange)), CTxOut(R - half + 2 * COIN, To(ownChange))});
    EXPECT_HAS(page, "<b>Source:</b> Generated<br>");
    EXPECT_HAS(page, "<b>Debit:</b> " + Kuvar(0) + "<br><b>Net amount:</b> " + Kuvar(-R, true) + "<br>");
    EXPECT_LACKS(page, "<b>Credit:</b>");
    EXPECT_LACKS(page, "Transaction fee");
}

TEST_F(TransactionDescTest, MessageCommentAndTheEndOfThePage)
{
    const std::string page = Page({CTxIn(COutPoint(uint256(780), 0))}, {CTxOut(COIN, To(ownLabelled))},
                                  {{"message", "first line\n<second>"}, {"comment", "paid"}});
    const std::string id = hash.GetHex();
    EXPECT_HAS(page, "<br><b>Message:</b><br>first line<br>\n&lt;second&gt;<br><br><b>Comment:</b><br>paid<br>"
                     "<b>Transaction ID:</b> " + id + "<br></font></html>");
    EXPECT_LACKS(page, "Generated coins");

    fDebug = true;
    const std::string debug = PageOf(hash);
    EXPECT_HAS(debug, "<b>Transaction ID:</b> " + id + "<br><hr><br>Debug information<br><br><b>Credit:</b> " +
                          Kuvar(COIN) + "<br><br><b>Transaction:</b><br>CTransaction(");
    // An input the index does not know is left out of the list.
    EXPECT_HAS(debug, "<br><b>Inputs:</b><ul></ul></font></html>");

    const std::string spend = Page({FromBlock(1)}, {CTxOut(Reward(1) - 10000, To(foreign))});
    EXPECT_HAS(spend, "<ul><li>" + CCaldrixAddress(CDestination(chain->Mined().Key(1).GetPubKey().GetID())).ToString() +
                          " Amount=" + Kuvar(Reward(1)) + " IsMine=true</li></ul>");
}

// With -debug the page lists the output each input spends. A payment of a thousand coins
// from one large payment of twenty thousand outputs (read once for them all) lists each of
// them in input order, the same output twice where two inputs name it.
TEST_F(TransactionDescTest, DebugInputListOfManyCoinsFromOneLargePayment)
{
    const int outputs = 20000, inputs = 1000;
    CTransaction large;
    large.nTime = chain->Tip()->nTime;
    large.vin.push_back(FromBlock(1));
    for (int n = 0; n < outputs; n++) large.vout.push_back(CTxOut(COIN + n, To(n % 2 ? ownLabelled : ownChange)));
    chain->MineAndAppend({large});

    std::vector<CTxIn> vin;
    for (int i = 0; i < inputs; i++) vin.push_back(CTxIn(COutPoint(large.GetHash(), (i * 7) % outputs)));
    vin.push_back(vin[3]);
    // An input that spends past the end of its transaction and one the index does not know
    // are left out, as before.
    vin.push_back(CTxIn(COutPoint(large.GetHash(), outputs)));
    vin.push_back(CTxIn(COutPoint(uint256(783), 0)));
    fDebug = true;
    const std::string page = Page(vin, {CTxOut(COIN, To(foreign))});

    const auto item = [&](int n) {
        return "<li>" + (n % 2 ? "savings &lt;main&gt; " + Addr(ownLabelled) : Addr(ownChange)) +
               " Amount=" + Kuvar(COIN + n) + " IsMine=true</li>";
    };
    std::string expected = "<br><b>Inputs:</b><ul>";
    for (int i = 0; i < inputs; i++) expected += item((i * 7) % outputs);
    expected += item((3 * 7) % outputs) + "</ul></font></html>";
    EXPECT_NE(page.find(expected), std::string::npos) << "the input list of " << inputs << " coins";
}

// A text from outside with a direction control (an override left open, an isolate, a mark)
// would reorder the amounts and ids after it on the page: each is shown without them.
TEST_F(TransactionDescTest, OutsideTextsLoseTheirDirectionControls)
{
    const std::string rlo = "\xE2\x80\xAE", rli = "\xE2\x81\xA7", rlm = "\xE2\x80\x8F";
    const CKey& minter = chain->Mined().Key(2);
    {
        LOCK(wallet->cs_wallet);
        ASSERT_TRUE(wallet->SetAddressBookName(foreign.GetPubKey().GetID(), "Shop" + rlo));
        ASSERT_TRUE(wallet->SetAddressBookName(ownLabelled.GetPubKey().GetID(), rli + "savings" + rlm));
        ASSERT_TRUE(wallet->SetAddressBookName(minter.GetPubKey().GetID(), "mint" + rlo));
    }
    const int64_t fee = 10000;
    fDebug = true;
    const std::string sent =
        Page({FromBlock(2)}, {CTxOut(Reward(2) - COIN - fee, To(ownChange)), CTxOut(COIN, To(foreign))},
             {{"comment", "rent" + rlo + "\nMarch"}, {"message", rlo + "note"}});
    EXPECT_HAS(sent, "<b>To:</b> Shop " + Addr(foreign) + "<br><b>Debit:</b> " + Kuvar(-COIN) + "<br>");
    EXPECT_HAS(sent, "<br><b>Message:</b><br>note<br><br><b>Comment:</b><br>rent<br>\nMarch<br>");
    EXPECT_HAS(sent, "<ul><li>mint " + Addr(minter) + " Amount=" + Kuvar(Reward(2)) + " IsMine=true</li></ul>");
    EXPECT_LACKS(sent, rlo);
    fDebug = false;

    // The recipient written down at send time: the label of its address, then the text.
    const std::string noted = Page({FromBlock(3)}, {CTxOut(Reward(3) - COIN - fee, To(ownChange)), CTxOut(COIN, To(foreign))},
                                   {{"to", rlo + Addr(foreign)}});
    EXPECT_HAS(noted, "<b>To:</b> " + Addr(foreign) + "<br><b>Debit:</b> " + Kuvar(-COIN) + "<br>");
    const std::string decoded = Page({FromBlock(1)}, {CTxOut(Reward(1) - COIN - fee, To(ownChange)), CTxOut(COIN, To(foreign))},
                                     {{"to", Addr(foreign)}});
    EXPECT_HAS(decoded, "<b>To:</b> Shop " + Addr(foreign) + "<br>");

    const std::string received = Page({CTxIn(COutPoint(uint256(781), 1))}, {CTxOut(3 * COIN, To(ownLabelled))});
    EXPECT_HAS(received, "<b>To:</b> " + Addr(ownLabelled) + " (own address, label: savings)<br><b>Credit:</b> " +
                             Kuvar(3 * COIN) + "<br>");
    const std::string from = Page({CTxIn(COutPoint(uint256(782), 1))}, {CTxOut(COIN, To(ownLabelled))},
                                  {{"from", "Alice" + rlo + " & Bob"}});
    EXPECT_HAS(from, "<b>From:</b> Alice &amp; Bob<br>");
    for (const std::string* page : {&sent, &noted, &decoded, &received, &from})
        for (const std::string& control : {rlo, rli, rlm}) EXPECT_LACKS(*page, control);
}

}  // namespace
