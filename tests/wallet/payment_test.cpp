#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "chain/blockindex.h"
#include "chain/chainstate.h"
#include "chain/mempool.h"
#include "chain/txcheck.h"
#include "chain/txdb.h"
#include "chain/walletregistry.h"
#include "common/log_capture.h"
#include "crypto/sign.h"
#include "mining/blocktemplate.h"
#include "mining/getwork.h"
#include "net/protocol.h"
#include "net/relay.h"
#include "support/strencodings.h"
#include "support/timedata.h"
#include "support/ui_interface.h"
#include "support/version.h"
#include "wallet/wallet.h"
#include "wallet_fixture.h"

namespace {

// Payments stamped just after the tip, so that blocks mined on it may carry them.
class PaymentTest : public SpendableWalletTest {
protected:
    void SetUp() override {
        SpendableWalletTest::SetUp();
        SetMockTime(chain->Tip()->nTime + 100);
        foreign.MakeNewKey(true);
        scriptForeign = PayToKeyHash(foreign);
        mapArgs["-keypool"] = "5";
        LOCK(wallet->cs_wallet);
        ASSERT_TRUE(wallet->TopUpKeyPool());
        nTransactionFeeSaved = nTransactionFee;
    }
    void TearDown() override {
        nTransactionFee = nTransactionFeeSaved;
        if (fResendStateChanged) {
            nTimeBestReceived = nTimeBestReceivedSaved;
            nNextWalletResendTime = nLastWalletResendTime = 0;
        }
        wallet->fSplitBlockMode = false;
        SpendableWalletTest::TearDown();
    }

    static int64_t ValueIn(CWallet& w, const CTransaction& tx) {
        int64_t n = 0;
        for (const CTxIn& txin : tx.vin) n += w.mapWallet.at(txin.prevout.hash).vout[txin.prevout.n].nValue;
        return n;
    }
    static void ClearRelay() {
        LOCK(cs_mapRelay);
        mapRelay.clear();
    }
    // A payment of the wallet's (hashRet), received 1,000 s and the best block 500 s before
    // now, no resend scheduled and nothing relayed: the next resend call schedules one. Under
    // cs_main and the wallet's lock; TearDown puts the resend state back.
    void PaymentForResend(uint256& hashRet) {
        nTimeBestReceivedSaved = nTimeBestReceived;
        fResendStateChanged = true;
        nNextWalletResendTime = nLastWalletResendTime = 0;
        CWalletTx wtx;
        ASSERT_EQ(wallet->SendMoney(scriptForeign, COIN, wtx), "");
        hashRet = wtx.GetHash();
        ClearRelay();
        const int64_t T = GetTime();
        wallet->mapWallet.at(hashRet).nReceivedTime = (unsigned int)(T - 1000);
        nTimeBestReceived = T - 500;
    }
    // At the next resend time with no block since the last resend the payment stays; once a
    // block came it goes (the relay cleared after). Under cs_main and the wallet's lock.
    void ExpectNextResendWaitsForANewBlock(const uint256& hash) {
        SetMockTime(nNextWalletResendTime);
        wallet->ResendWalletTransactions();
        EXPECT_FALSE(Relayed(hash)) << "no block since the last resend";
        nTimeBestReceived = GetTime();
        SetMockTime(nNextWalletResendTime);
        wallet->ResendWalletTransactions();
        EXPECT_TRUE(Relayed(hash)) << "a block since the last resend";
        ClearRelay();
    }
    static bool Relayed(const uint256& hash) {
        LOCK(cs_mapRelay);
        return mapRelay.count(CInv(MSG_TX, hash)) != 0;
    }

    CKey foreign;
    CScript scriptForeign;
    int64_t nTransactionFeeSaved;
    int64_t nTimeBestReceivedSaved = 0;
    bool fResendStateChanged = false;
};

}  // namespace

TEST_F(PaymentTest, CreateAndCommitPayWithChangeAndTheFeeTheSizeRequires) {
    LOCK2(cs_main, wallet->cs_wallet);
    const int64_t nBalance = wallet->GetBalance();
    const size_t nPool = wallet->setKeyPool.size();
    CWalletTx wtx;
    CReserveKey reservekey(wallet.get());
    int64_t nFee = -1;
    ASSERT_TRUE(wallet->CreateTransaction(scriptForeign, 5 * COIN, wtx, reservekey, nFee));

    const unsigned int nBytes = ::GetSerializeSize(*(CTransaction*)&wtx, SERIAL_NETWORK, PROTOCOL_VERSION);
    EXPECT_EQ(nFee, std::max(nTransactionFee * (1 + nBytes / 1000), wtx.GetMinFee(1, GMF_SEND, nBytes)));
    EXPECT_EQ(ValueIn(*wallet, wtx) - wtx.GetValueOut(), nFee);
    ASSERT_EQ(wtx.vout.size(), 2u);
    EXPECT_TRUE(wallet->IsChange(wtx.vout[0])) << "one payment output: the change goes first";
    EXPECT_EQ(wtx.vout[1].scriptPubKey, scriptForeign);
    EXPECT_EQ(wtx.vout[1].nValue, 5 * COIN);
    EXPECT_TRUE(wtx.fTimeIsTxTime);
    EXPECT_TRUE(wtx.fSentByMe);
    ASSERT_EQ(wtx.vtxSupporting.size(), wtx.vin.size()) << "confirmed parents travel along, not deeper";
    EXPECT_EQ(wallet->mapWallet.count(wtx.GetHash()), 0u) << "nothing stored before the commit";

    ASSERT_TRUE(wallet->CommitTransaction(wtx, reservekey));
    EXPECT_TRUE(mempool.exists(wtx.GetHash()));
    EXPECT_TRUE(Relayed(wtx.GetHash()));
    EXPECT_EQ(wallet->setKeyPool.size(), nPool - 1) << "the change key left the pool";
    EXPECT_EQ(wallet->mapRequests.at(wtx.GetHash()), 0);
    for (const CTxIn& txin : wtx.vin) EXPECT_TRUE(Stored(txin.prevout.hash).IsSpent(txin.prevout.n));
    EXPECT_EQ(wallet->GetBalance(), nBalance - 5 * COIN - nFee) << "own change counts at once";

    // Confirmed: the same balance, plus the coinbase that matured with the new block.
    CBlockIndex* pindex = chain->AppendBlock(MinedChain::MineBlock(chain->Tip(), foreign, {wtx}, 0));
    CBlock block;
    ASSERT_TRUE(block.ReadFromDisk(pindex));
    for (const CTransaction& tx : block.vtx) wallet->AddToWalletIfInvolvingMe(tx, &block, true);
    EXPECT_EQ(Stored(wtx.GetHash()).GetDepthInMainChain(), 1);
    EXPECT_EQ(wallet->GetBalance(), nBalance - 5 * COIN - nFee + Reward(4));
}

TEST_F(PaymentTest, SplitBlockModeSpreadsEachAmountOverEqualOutputs) {
    LOCK2(cs_main, wallet->cs_wallet);
    wallet->fSplitBlockMode = true;
    CWalletTx wtx;
    CReserveKey reservekey(wallet.get());
    int64_t nFee;
    std::vector<std::pair<CScript, int64_t>> vecSend{{scriptForeign, 10 * COIN}};
    ASSERT_TRUE(wallet->CreateTransaction(vecSend, wtx, reservekey, nFee, 3));
    EXPECT_GE(nFee, COIN);
    std::vector<int64_t> vPaid;
    for (const CTxOut& txout : wtx.vout)
        if (txout.scriptPubKey == scriptForeign) vPaid.push_back(txout.nValue);
    EXPECT_EQ(vPaid, (std::vector<int64_t>{333333333, 333333333, 333333334}));
    EXPECT_EQ(wtx.vout.size(), 4u) << "and the change";
}

TEST_F(PaymentTest, CoinControlPicksTheCoinsAndWhereTheChangeGoes) {
    LOCK2(cs_main, wallet->cs_wallet);
    const size_t nPool = wallet->setKeyPool.size();
    const uint256 hashCoin = chain->Mined().Coinbase(2).GetHash();
    CCoinControl control;
    control.Choose(COutPoint(hashCoin, 0));
    control.fReturnChange = true;
    CWalletTx wtx;
    CReserveKey reservekey(wallet.get());
    int64_t nFee;
    ASSERT_TRUE(wallet->CreateTransaction(scriptForeign, COIN, wtx, reservekey, nFee, &control));
    ASSERT_EQ(wtx.vin.size(), 1u);
    EXPECT_EQ(wtx.vin[0].prevout, COutPoint(hashCoin, 0));
    EXPECT_EQ(wtx.vout[0].scriptPubKey, GetScriptForDestination(chain->Mined().Key(2).GetPubKey().GetID()))
        << "change back to the spent coin's key";
    ASSERT_TRUE(wallet->CommitTransaction(wtx, reservekey));
    EXPECT_EQ(wallet->setKeyPool.size(), nPool) << "no key reserved for the change";

    CKey custom;
    custom.MakeNewKey(true);
    CCoinControl control2;
    control2.Choose(COutPoint(chain->Mined().Coinbase(3).GetHash(), 0));
    control2.destCustomChange = custom.GetPubKey().GetID();
    CWalletTx wtx2;
    CReserveKey reservekey2(wallet.get());
    ASSERT_TRUE(wallet->CreateTransaction(scriptForeign, COIN, wtx2, reservekey2, nFee, &control2));
    EXPECT_EQ(wtx2.vout[0].scriptPubKey, PayToKeyHash(custom));

    // A chosen coin that does not cover the payment fails it.
    CWalletTx wtx3;
    CReserveKey reservekey3(wallet.get());
    EXPECT_FALSE(wallet->CreateTransaction(scriptForeign, Reward(3), wtx3, reservekey3, nFee, &control2));
}

TEST_F(PaymentTest, ARefusedPaymentLeavesTheWalletAsItWas) {
    LOCK2(cs_main, wallet->cs_wallet);
    // Two payments built from overlapping coins: only the first can enter the pool.
    CCoinControl controlA, controlB;
    controlA.Choose(COutPoint(chain->Mined().Coinbase(1).GetHash(), 0));
    controlB.Choose(COutPoint(chain->Mined().Coinbase(1).GetHash(), 0));
    controlB.Choose(COutPoint(chain->Mined().Coinbase(2).GetHash(), 0));
    CWalletTx wtxA, wtxB;
    CReserveKey reserveA(wallet.get()), reserveB(wallet.get());
    int64_t nFee;
    ASSERT_TRUE(wallet->CreateTransaction(scriptForeign, COIN, wtxA, reserveA, nFee, &controlA));
    ASSERT_TRUE(wallet->CreateTransaction(scriptForeign, COIN, wtxB, reserveB, nFee, &controlB));
    ASSERT_TRUE(wallet->CommitTransaction(wtxA, reserveA));
    const int64_t nBalance = wallet->GetBalance();
    const size_t nPool = wallet->setKeyPool.size();

    LogCapture capture;
    EXPECT_FALSE(wallet->CommitTransaction(wtxB, reserveB));
    EXPECT_NE(capture.Text().find("CommitTransaction() : Error: Transaction not valid\n"), std::string::npos);
    EXPECT_EQ(wallet->mapWallet.count(wtxB.GetHash()), 0u);
    EXPECT_FALSE(Stored(chain->Mined().Coinbase(2).GetHash()).IsSpent(0));
    EXPECT_EQ(wallet->GetBalance(), nBalance);
    reserveB.ReturnKey();
    EXPECT_EQ(wallet->setKeyPool.size(), nPool + 1) << "B's change key goes back";
}

TEST_F(PaymentTest, APaymentTheWalletFileWillNotTakeGoesNowhere) {
    // A full disk: the wallet file takes no transaction record.
    auto IsTransactionRecord = [](const CDataStream& ssKey) {
        return ssKey.size() > 3 && std::string(ssKey.begin(), ssKey.begin() + 3) == "\x02tx";
    };
    LOCK2(cs_main, wallet->cs_wallet);
    const int64_t nBalance = wallet->GetBalance();
    const size_t nPool = wallet->setKeyPool.size();
    const size_t nTransactions = wallet->mapWallet.size();
    const size_t nTxRecords = CountKind(RecordKinds("wallet.dat"), "tx");
    {
        CWalletTx wtx;
        CReserveKey reservekey(wallet.get());
        int64_t nFee;
        ASSERT_TRUE(wallet->CreateTransaction(scriptForeign, 5 * COIN, wtx, reservekey, nFee));
        LogCapture capture;
        dbTestHooks.failWrite = IsTransactionRecord;
        const bool fCommitted = wallet->CommitTransaction(wtx, reservekey);
        dbTestHooks.failWrite = nullptr;
        EXPECT_FALSE(fCommitted) << "a payment the next start would not know of is no success";
        EXPECT_NE(capture.Text().find("CommitTransaction() : Error: the wallet could not store the transaction\n"),
                  std::string::npos);
        EXPECT_FALSE(mempool.exists(wtx.GetHash())) << "it left the memory pool again";
        EXPECT_FALSE(Relayed(wtx.GetHash()));
        EXPECT_EQ(wallet->mapWallet.count(wtx.GetHash()), 0u);
        EXPECT_EQ(wallet->mapWallet.size(), nTransactions);
        for (const CTxIn& txin : wtx.vin) EXPECT_FALSE(Stored(txin.prevout.hash).IsSpent(txin.prevout.n));
        EXPECT_EQ(wallet->GetBalance(), nBalance);
        EXPECT_EQ(CountKind(RecordKinds("wallet.dat"), "tx"), nTxRecords);
    }
    EXPECT_EQ(wallet->setKeyPool.size(), nPool) << "the change key went back to the pool";

    // With room again the same coins pay, and the payment is on file.
    CWalletTx wtx;
    CReserveKey reservekey(wallet.get());
    int64_t nFee;
    ASSERT_TRUE(wallet->CreateTransaction(scriptForeign, 5 * COIN, wtx, reservekey, nFee));
    ASSERT_TRUE(wallet->CommitTransaction(wtx, reservekey));
    EXPECT_TRUE(mempool.exists(wtx.GetHash()));
    EXPECT_EQ(wallet->GetBalance(), nBalance - 5 * COIN - nFee);
    EXPECT_EQ(CountKind(RecordKinds("wallet.dat"), "tx"), nTxRecords + 1);
}

TEST_F(PaymentTest, SendMoneyTellsWhyItCannotPay) {
    CWalletTx wtx;
    EXPECT_EQ(wallet->SendMoneyToDestination(foreign.GetPubKey().GetID(), 0, wtx), "Invalid amount");
    const int64_t nBalance = wallet->GetBalance();
    EXPECT_EQ(wallet->SendMoneyToDestination(foreign.GetPubKey().GetID(), nBalance, wtx), "Insufficient funds");

    fWalletUnlockStakingOnly = true;
    {
        LogCapture capture;
        EXPECT_EQ(wallet->SendMoney(scriptForeign, COIN, wtx),
                  "Error: Wallet unlocked for staking only, unable to create transaction.");
        // Its own line: the next log line must not run into it.
        EXPECT_NE(capture.Text().find("SendMoney() : Error: Wallet unlocked for staking only, unable to create "
                                      "transaction.\n"),
                  std::string::npos)
            << capture.Text();
    }
    fWalletUnlockStakingOnly = false;

    // Only the fee pushes it over the balance.
    EXPECT_EQ(wallet->SendMoney(scriptForeign, nBalance, wtx),
              "Error: This transaction requires a transaction fee of at least 0.0001 because of its amount, "
              "complexity, or use of recently received funds  ");

    {
        boost::signals2::scoped_connection conn =
            uiInterface.ThreadSafeAskFee.connect([](int64_t, const std::string&) { return false; });
        const size_t nPool = wallet->setKeyPool.size();
        EXPECT_EQ(wallet->SendMoney(scriptForeign, COIN, wtx, true), "ABORTED");
        EXPECT_EQ(wallet->setKeyPool.size(), nPool);
        EXPECT_EQ(wallet->GetBalance(), nBalance);
    }
    CWalletTx wtxSent;
    EXPECT_EQ(wallet->SendMoneyToDestination(foreign.GetPubKey().GetID(), COIN, wtxSent), "");
    EXPECT_TRUE(mempool.exists(wtxSent.GetHash()));

    {
        LOCK(wallet->cs_wallet);
        ASSERT_TRUE(wallet->EncryptWallet(CSecureText("a passphrase")));
    }
    ASSERT_TRUE(wallet->IsLocked());
    LogCapture capture;
    EXPECT_EQ(wallet->SendMoney(scriptForeign, COIN, wtx), "Error: Wallet locked, unable to create transaction  ");
    EXPECT_NE(capture.Text().find("SendMoney() : Error: Wallet locked, unable to create transaction  \n"),
              std::string::npos)
        << capture.Text();
}

namespace {

// Entries that the test's blocks add to mapBlockIndex are freed again when it ends; the
// installed chain frees only its own.
class AddedBlocksGuard {
public:
    AddedBlocksGuard() {
        for (const auto& item : mapBlockIndex) setBefore.insert(item.first);
    }
    ~AddedBlocksGuard() {
        LOCK(cs_main);
        for (auto it = mapBlockIndex.begin(); it != mapBlockIndex.end();) {
            if (setBefore.count(it->first)) {
                ++it;
                continue;
            }
            delete it->second;
            it = mapBlockIndex.erase(it);
        }
    }

private:
    std::set<uint256> setBefore;
};

// Writes a block and offers it to the chain as a peer's block would be, a minute after its
// time (the clock is mocked: a block from the future is refused).
CBlockIndex* AddBlock(const CBlock& blockIn) {
    SetMockTime(blockIn.nTime + 60);
    CBlock block = blockIn;
    unsigned int nFile = 0, nBlockPos = 0;
    EXPECT_TRUE(block.WriteToDisk(nFile, nBlockPos));
    EXPECT_TRUE(block.AddToBlockIndex(nFile, nBlockPos, block.GetHash()));
    return mapBlockIndex.at(block.GetHash());
}

// The wallet follows the chain (connected and disconnected blocks) while the object lives.
struct RegisteredWallet {
    explicit RegisteredWallet(CWallet* pwalletIn) : pwallet(pwalletIn) { RegisterWallet(pwallet); }
    ~RegisteredWallet() { UnregisterWallet(pwallet); }
    CWallet* pwallet;
};

}  // namespace

TEST_F(PaymentTest, AReorganisationTakesAPaymentOutAndPutsItBackAndTheFlagsAreRepaired) {
    AddedBlocksGuard guard;
    const RegisteredWallet registered(wallet.get());
    LOCK2(cs_main, wallet->cs_wallet);

    CCoinControl control;
    const uint256 hashCoin1 = chain->Mined().Coinbase(1).GetHash();
    control.Choose(COutPoint(hashCoin1, 0));
    CWalletTx wtx;
    CReserveKey reservekey(wallet.get());
    int64_t nFee;
    ASSERT_TRUE(wallet->CreateTransaction(scriptForeign, COIN, wtx, reservekey, nFee, &control));
    ASSERT_TRUE(wallet->CommitTransaction(wtx, reservekey));
    const uint256 hashPayment = wtx.GetHash();

    CBlockIndex* pindex12 = chain->Tip();
    CBlockIndex* pindexA = AddBlock(MinedChain::MineBlock(pindex12, foreign, {wtx}, 0));
    ASSERT_EQ(pindexBest, pindexA);
    EXPECT_EQ(Stored(hashPayment).hashBlock, pindexA->GetBlockHash()) << "the chain told the wallet";
    EXPECT_EQ(Stored(hashPayment).GetDepthInMainChain(), 1);
    int nMismatch = -1;
    int64_t nInQuestion = -1;
    wallet->FixSpentCoins(nMismatch, nInQuestion, true);
    EXPECT_EQ(nMismatch, 0);
    EXPECT_EQ(nInQuestion, 0);

    // A longer branch without the payment: out of the chain, back in the memory pool.
    CBlockIndex* pindexB13 = AddBlock(MinedChain::MineBlock(pindex12, foreign, {}, 0));
    CBlockIndex* pindexB14 = AddBlock(MinedChain::MineBlock(pindexB13, foreign, {}, 0));
    ASSERT_EQ(pindexBest, pindexB14);
    EXPECT_EQ(Stored(hashPayment).GetDepthInMainChain(), 0);
    EXPECT_TRUE(mempool.exists(hashPayment));
    EXPECT_TRUE(Stored(hashCoin1).IsSpent(0)) << "still spent by the pooled payment";

    // And into the branch that won.
    CBlockIndex* pindexB15 = AddBlock(MinedChain::MineBlock(pindexB14, foreign, {wtx}, 0));
    ASSERT_EQ(pindexBest, pindexB15);
    EXPECT_EQ(Stored(hashPayment).hashBlock, pindexB15->GetBlockHash());
    EXPECT_EQ(Stored(hashPayment).GetDepthInMainChain(), 1);
    wallet->FixSpentCoins(nMismatch, nInQuestion, true);
    EXPECT_EQ(nMismatch, 0);

    // Flags gone wrong both ways: the spent coin looks unspent, an unspent one spent.
    const uint256 hashCoin3 = chain->Mined().Coinbase(3).GetHash();
    wallet->mapWallet.at(hashCoin1).MarkUnspent(0);
    wallet->mapWallet.at(hashCoin3).MarkSpent(0);
    {
        LogCapture capture;
        wallet->FixSpentCoins(nMismatch, nInQuestion, true);
        const std::string strLog = capture.Text();
        EXPECT_NE(strLog.find("FixSpentCoins found spent coin " + FormatMoney(Reward(1)) + " TC " +
                              hashCoin1.ToString() + "[0], repair not attempted\n"),
                  std::string::npos)
            << strLog;
        EXPECT_NE(strLog.find("FixSpentCoins found lost coin " + FormatMoney(Reward(3)) + " TC " +
                              hashCoin3.ToString() + "[0], repair not attempted\n"),
                  std::string::npos)
            << strLog;
    }
    EXPECT_EQ(nMismatch, 2);
    EXPECT_EQ(nInQuestion, Reward(1) + Reward(3));
    EXPECT_FALSE(Stored(hashCoin1).IsSpent(0)) << "checking changes nothing";
    wallet->FixSpentCoins(nMismatch, nInQuestion, false);
    EXPECT_EQ(nMismatch, 2);
    EXPECT_TRUE(Stored(hashCoin1).IsSpent(0));
    EXPECT_FALSE(Stored(hashCoin3).IsSpent(0));
    wallet->FixSpentCoins(nMismatch, nInQuestion, false);
    EXPECT_EQ(nMismatch, 0);

    // Start-up's re-acceptance marks what the index shows spent, and never unmarks.
    wallet->mapWallet.at(hashCoin1).MarkUnspent(0);
    wallet->mapWallet.at(hashCoin3).MarkSpent(0);
    {
        LogCapture capture;
        wallet->ReacceptWalletTransactions();
        EXPECT_NE(capture.Text().find("ReacceptWalletTransactions found spent coin "), std::string::npos);
    }
    EXPECT_TRUE(Stored(hashCoin1).IsSpent(0));
    EXPECT_TRUE(Stored(hashCoin3).IsSpent(0));
}

// A split of 40 coins of one key's, committed; its outputs of nEach, the change left out.
CWalletTx CommitSplit(CWallet& wallet, const CScript& scriptTo, int64_t nEach, std::vector<COutPoint>& vCoins) {
    std::vector<std::pair<CScript, int64_t>> vecSend(40, std::make_pair(scriptTo, nEach));
    CWalletTx wtxSplit;
    CReserveKey reservekey(&wallet);
    int64_t nFee;
    EXPECT_TRUE(wallet.CreateTransaction(vecSend, wtxSplit, reservekey, nFee));
    EXPECT_TRUE(wallet.CommitTransaction(wtxSplit, reservekey));
    for (unsigned int n = 0; n < wtxSplit.vout.size(); n++)
        if (wtxSplit.vout[n].scriptPubKey == scriptTo && wtxSplit.vout[n].nValue == nEach)
            vCoins.push_back(COutPoint(wtxSplit.GetHash(), n));
    EXPECT_EQ(vCoins.size(), 40u);
    return wtxSplit;
}

// A payment of 25 coins to scriptTo from the first 30 coins of a split, chosen by hand.
bool GatherFirstCoins(CWallet& wallet, const CScript& scriptTo, const std::vector<COutPoint>& vCoins, CWalletTx& wtx,
                      CReserveKey& reservekey, int64_t& nFee) {
    CCoinControl control;
    for (size_t i = 0; i < 30; i++) control.Choose(vCoins[i]);
    return wallet.CreateTransaction(scriptTo, 25 * COIN, wtx, reservekey, nFee, &control);
}

std::vector<char> SpentFlagsOnFile(const uint256& hash) {
    CWalletTx wtxRead;
    EXPECT_TRUE(TestDB("wallet.dat", "r").Read(std::make_pair(std::string("tx"), hash), wtxRead));
    return wtxRead.vfOutputSpent;
}

TEST_F(PaymentTest, APaymentGatheringManyCoinsOfOneSplitWritesAndAnnouncesTheSplitOnce) {
    LOCK2(cs_main, wallet->cs_wallet);
    std::vector<COutPoint> vCoins;
    const CWalletTx wtxSplit = CommitSplit(*wallet, scriptMine, COIN, vCoins);
    const uint256 hashSplit = wtxSplit.GetHash();

    CWalletTx wtx;
    CReserveKey reservekey(wallet.get());
    int64_t nFee;
    ASSERT_TRUE(GatherFirstCoins(*wallet, scriptForeign, vCoins, wtx, reservekey, nFee));
    std::set<COutPoint> setSpent;
    for (const CTxIn& txin : wtx.vin) setSpent.insert(txin.prevout);
    EXPECT_EQ(setSpent, std::set<COutPoint>(vCoins.begin(), vCoins.begin() + 30)) << "the chosen coins, named right";
    EXPECT_EQ(ValueIn(*wallet, wtx) - wtx.GetValueOut(), nFee);

    std::map<uint256, int> signals;
    boost::signals2::scoped_connection conn = wallet->NotifyTransactionChanged.connect(
        [&](CWallet*, const uint256& hash, ChangeType) { signals[hash]++; });
    ASSERT_TRUE(wallet->CommitTransaction(wtx, reservekey));
    // Once as the payment's entry marks the coins, once more as the commit marks them: not
    // again for each of the 30.
    EXPECT_EQ(signals[hashSplit], 2);
    EXPECT_EQ(signals[wtx.GetHash()], 1);
    std::vector<char> vExpected(wtxSplit.vout.size(), 0);
    for (size_t i = 0; i < 30; i++) vExpected[vCoins[i].n] = 1;
    EXPECT_EQ(Stored(hashSplit).vfOutputSpent, vExpected);
    EXPECT_EQ(SpentFlagsOnFile(hashSplit), vExpected) << "the record holds every mark";
}

TEST_F(PaymentTest, HeldCoinsOfOneSplitAreLeftOutAndItsOtherCoinsKept) {
    LOCK2(cs_main, wallet->cs_wallet);
    std::vector<COutPoint> vCoins;
    CommitSplit(*wallet, scriptMine, COIN, vCoins);
    // A payment of the split's second and fifth coins waits for its user's answer.
    CTransaction pending;
    pending.vin = {CTxIn(vCoins[1]), CTxIn(vCoins[4])};
    pending.vout.push_back(CTxOut(COIN, scriptForeign));
    CHeldCoins held(*wallet, pending);

    CCoinControl control;
    for (size_t i = 0; i < 6; i++) control.Choose(vCoins[i]);
    CoinSet setCoins;
    int64_t nValue = 0;
    ASSERT_TRUE(wallet->SelectCoins(COIN, (unsigned int)GetAdjustedTime(), setCoins, nValue, &control));
    std::set<COutPoint> setChosen;
    for (const auto& coin : setCoins) setChosen.insert(COutPoint(coin.first->GetHash(), coin.second));
    EXPECT_EQ(setChosen, (std::set<COutPoint>{vCoins[0], vCoins[2], vCoins[3], vCoins[5]}));
    EXPECT_EQ(nValue, 4 * COIN);
}

TEST_F(PaymentTest, AReorganisationDroppingAGatheringPaymentFreesTheCoinsNothingElseSpends) {
    AddedBlocksGuard guard;
    const RegisteredWallet registered(wallet.get());
    LOCK2(cs_main, wallet->cs_wallet);

    // A split confirmed at 13, a payment gathering 30 of its coins at 14.
    std::vector<COutPoint> vCoins;
    const CWalletTx wtxSplit = CommitSplit(*wallet, scriptMine, COIN, vCoins);
    const uint256 hashSplit = wtxSplit.GetHash();
    CBlockIndex* pindex13 = AddBlock(MinedChain::MineBlock(chain->Tip(), foreign, {wtxSplit}, 0));
    ASSERT_EQ(pindexBest, pindex13);
    CWalletTx wtxGather;
    CReserveKey reservekey(wallet.get());
    int64_t nFee;
    ASSERT_TRUE(GatherFirstCoins(*wallet, scriptForeign, vCoins, wtxGather, reservekey, nFee));
    ASSERT_TRUE(wallet->CommitTransaction(wtxGather, reservekey));
    ASSERT_EQ(AddBlock(MinedChain::MineBlock(pindex13, foreign, {wtxGather}, 0)), pindexBest);

    // A longer branch from 13 whose payment spends the first gathered coin: the gathering
    // payment cannot go back to the pool, and the other 29 coins are the wallet's again.
    CTransaction txConflict;
    txConflict.nTime = wtxGather.nTime;
    txConflict.vin.push_back(CTxIn(vCoins[0]));
    txConflict.vout.push_back(CTxOut(COIN / 2, scriptForeign));
    ASSERT_TRUE(SignSignature(*wallet, wtxSplit, txConflict, 0));
    LogCapture capture;
    CBlockIndex* pindexB14 = AddBlock(MinedChain::MineBlock(pindex13, foreign, {txConflict}, 0));
    CBlockIndex* pindexB15 = AddBlock(MinedChain::MineBlock(pindexB14, foreign, {}, 0));
    ASSERT_EQ(pindexBest, pindexB15);
    EXPECT_FALSE(mempool.exists(wtxGather.GetHash()));

    std::vector<char> vExpected(wtxSplit.vout.size(), 0);
    vExpected[vCoins[0].n] = 1;
    EXPECT_EQ(Stored(hashSplit).vfOutputSpent, vExpected);
    EXPECT_EQ(SpentFlagsOnFile(hashSplit), vExpected) << "the record holds every release";
    const std::string strLog = capture.Text();
    for (size_t i = 0; i < 30; i++) {
        const std::string strLine = "DisableTransaction: " + hashSplit.ToString() + "[" +
                                    std::to_string(vCoins[i].n) + "] is unspent again: " +
                                    wtxGather.GetHash().ToString() + ", which spent it";
        EXPECT_EQ(strLog.find(strLine) != std::string::npos, i != 0) << strLine;
    }
    int nMismatch = -1;
    int64_t nInQuestion = -1;
    wallet->FixSpentCoins(nMismatch, nInQuestion, true);
    EXPECT_EQ(nMismatch, 0) << "the flags agree with the index";

    // Every flag of the split turned over: the repair puts back all of them, in the record too.
    CWalletTx& stored = wallet->mapWallet.at(hashSplit);
    for (unsigned int n = 0; n < stored.vout.size(); n++)
        if (stored.IsSpent(n))
            stored.MarkUnspent(n);
        else
            stored.MarkSpent(n);
    wallet->FixSpentCoins(nMismatch, nInQuestion, false);
    EXPECT_EQ(nMismatch, (int)stored.vout.size());
    EXPECT_EQ(Stored(hashSplit).vfOutputSpent, vExpected);
    EXPECT_EQ(SpentFlagsOnFile(hashSplit), vExpected);
}

TEST_F(PaymentTest, ResendWaitsForItsRandomDelayAndANewBlock) {
    LOCK2(cs_main, wallet->cs_wallet);
    // Received well before the current best block, which arrived before any resend.
    uint256 hash;
    ASSERT_NO_FATAL_FAILURE(PaymentForResend(hash));
    const int64_t T = GetTime();
    wallet->ResendWalletTransactions();
    EXPECT_FALSE(Relayed(hash)) << "the first call only schedules";
    ASSERT_GE(nNextWalletResendTime, T);
    ASSERT_LT(nNextWalletResendTime, T + 1800);

    const int64_t nNext = nNextWalletResendTime;
    SetMockTime(nNext - 1);
    wallet->ResendWalletTransactions();
    EXPECT_FALSE(Relayed(hash));
    EXPECT_EQ(nNextWalletResendTime, nNext);

    SetMockTime(nNext);
    wallet->ResendWalletTransactions();
    EXPECT_TRUE(Relayed(hash));
    ClearRelay();

    // No block since that resend: the next due call sends nothing.
    ExpectNextResendWaitsForANewBlock(hash);

    // A payment received seconds before the block waits; a forced resend sends it anyway,
    // but never a coinbase.
    CWalletTx wtxRecent;
    ASSERT_EQ(wallet->SendMoney(scriptForeign, COIN, wtxRecent), "");
    ClearRelay();
    nTimeBestReceived = Stored(wtxRecent.GetHash()).nReceivedTime + 10;
    SetMockTime(nNextWalletResendTime);
    wallet->ResendWalletTransactions();
    EXPECT_TRUE(Relayed(hash));
    EXPECT_FALSE(Relayed(wtxRecent.GetHash()));
    wallet->ResendWalletTransactions(true);
    EXPECT_TRUE(Relayed(wtxRecent.GetHash()));
    EXPECT_FALSE(Relayed(chain->Mined().Coinbase(1).GetHash()));
}

// The clock set back a day after a resend: the next one comes after a new block as it would
// have, not a day later, and is drawn within 30 minutes of the new time.
TEST_F(PaymentTest, ResendGoesOnAfterTheClockIsSetBack) {
    LOCK2(cs_main, wallet->cs_wallet);
    uint256 hash;
    ASSERT_NO_FATAL_FAILURE(PaymentForResend(hash));
    wallet->ResendWalletTransactions();
    SetMockTime(nNextWalletResendTime);
    wallet->ResendWalletTransactions();
    ASSERT_TRUE(Relayed(hash));
    ClearRelay();

    for (const int64_t nStepBack : {int64_t(3600), int64_t(86400), int64_t(365) * 86400}) {
        SCOPED_TRACE(nStepBack);
        const int64_t nBack = GetTime() - nStepBack;
        wallet->mapWallet.at(hash).nReceivedTime = (unsigned int)(nBack - 1000);
        nTimeBestReceived = nBack - 10;  // a block just after the step
        SetMockTime(nBack);
        wallet->ResendWalletTransactions();
        EXPECT_TRUE(Relayed(hash)) << "no resend for the length of the step";
        EXPECT_GE(nNextWalletResendTime, nBack);
        EXPECT_LT(nNextWalletResendTime, nBack + 1800);
        ClearRelay();
        // Then as ever: nothing before the delay drawn, nor without another block.
        ExpectNextResendWaitsForANewBlock(hash);
    }
}

TEST_F(PaymentTest, SpendingUnconfirmedChangeCarriesItsAncestorsOldestFirst) {
    LOCK2(cs_main, wallet->cs_wallet);
    // Everything into one unconfirmed output of our own, then a payment from it.
    CWalletTx wtxFirst;
    std::vector<std::pair<CScript, int64_t>> vecSend{{scriptMine, Reward(1) + Reward(2) + Reward(3) - COIN}};
    CReserveKey reservekey(wallet.get());
    int64_t nFee;
    ASSERT_TRUE(wallet->CreateTransaction(vecSend, wtxFirst, reservekey, nFee));
    ASSERT_TRUE(wallet->CommitTransaction(wtxFirst, reservekey));
    {
        LOCK(cs_mapRelay);
        mapRelay.clear();
    }

    CWalletTx wtxSecond;
    CReserveKey reservekey2(wallet.get());
    ASSERT_TRUE(wallet->CreateTransaction(scriptForeign, 2 * COIN, wtxSecond, reservekey2, nFee));
    bool fSpendsFirst = false;
    for (const CTxIn& txin : wtxSecond.vin) fSpendsFirst |= txin.prevout.hash == wtxFirst.GetHash();
    ASSERT_TRUE(fSpendsFirst);
    ASSERT_FALSE(wtxSecond.vtxSupporting.empty());
    EXPECT_EQ(wtxSecond.vtxSupporting.back().GetHash(), wtxFirst.GetHash()) << "found first, so sent last";
    EXPECT_EQ(wtxSecond.vtxSupporting.size(), 1u + wtxFirst.vin.size()) << "and its confirmed parents";
    wtxSecond.RelayWalletTransaction();
    EXPECT_TRUE(Relayed(wtxFirst.GetHash()));
    EXPECT_TRUE(Relayed(wtxSecond.GetHash()));
    for (const CTxIn& txin : wtxFirst.vin) EXPECT_FALSE(Relayed(txin.prevout.hash)) << "coinbases stay";
}

TEST_F(PaymentTest, CommitKeepsTheChangeKeyAndAnAttemptWithoutChangeReturnsIt) {
    LOCK2(cs_main, wallet->cs_wallet);
    CKeyID idChange;
    {
        CWalletTx wtx;
        CReserveKey reservekey(wallet.get());
        int64_t nFee;
        ASSERT_TRUE(wallet->CreateTransaction(scriptForeign, 5 * COIN, wtx, reservekey, nFee));
        ASSERT_TRUE(wallet->IsChange(wtx.vout[0]));
        CDestination dest;
        ASSERT_TRUE(ExtractDestination(wtx.vout[0].scriptPubKey, dest));
        idChange = std::get<CKeyID>(dest);
        ASSERT_TRUE(wallet->CommitTransaction(wtx, reservekey));
    }
    // The reservation has ended: a returned key would be in the pool again, to be handed
    // out as a fresh address.
    std::set<CKeyID> setPool;
    wallet->GetAllReserveKeys(setPool);
    EXPECT_EQ(setPool.count(idChange), 0u);

    // Thirty-five payment outputs take the signed payment past 1,000 bytes, so the first
    // attempt (fee 10,000, change 10,000 to a reserved key) is followed by one at 20,000
    // whose change is 0: that attempt gives the key back, and the commit keeps none.
    std::set<CKeyID> setPoolBefore;
    wallet->GetAllReserveKeys(setPoolBefore);
    int hUnspent = 1;
    while (Stored(chain->Mined().Coinbase(hUnspent).GetHash()).IsSpent(0)) hUnspent++;
    CCoinControl control;
    control.Choose(COutPoint(chain->Mined().Coinbase(hUnspent).GetHash(), 0));
    std::vector<std::pair<CScript, int64_t>> vecSend;
    const int64_t nEach = (Reward(hUnspent) - 20000) / 35;
    for (int i = 0; i < 35; i++) vecSend.push_back(std::make_pair(scriptForeign, nEach));
    vecSend.back().second += (Reward(hUnspent) - 20000) - 35 * nEach;
    CWalletTx wtx;
    CReserveKey reservekey(wallet.get());
    int64_t nFee;
    ASSERT_TRUE(wallet->CreateTransaction(vecSend, wtx, reservekey, nFee, 1, &control));
    ASSERT_EQ(nFee, 20000);
    EXPECT_EQ(wtx.vout.size(), 35u) << "no change output";
    ASSERT_TRUE(wallet->CommitTransaction(wtx, reservekey));
    std::set<CKeyID> setPoolAfter;
    wallet->GetAllReserveKeys(setPoolAfter);
    for (const CKeyID& id : setPoolBefore) EXPECT_EQ(setPoolAfter.count(id), 1u) << "a pool key was kept";
}

TEST_F(PaymentTest, SubCentChangeTopsUpALowFeeOnlyToTheMinimum) {
    LOCK2(cs_main, wallet->cs_wallet);
    // A fee of 2,000 per kilobyte, and a payment script so long that the first attempt is
    // refused for its size: what it reports is the fee of that one attempt.
    nTransactionFee = 2000;
    CScript scriptHuge;
    scriptHuge.insert(scriptHuge.end(), 400100, (unsigned char)0x61);
    struct Case {
        int64_t nChange;  // before the rule
        int64_t nFee;     // of the attempt
        size_t nOutputs;
    };
    const Case kCases[] = {
        {500000, 10000, 2},  // only what lifts the fee to 10,000 moves
        {5000, 7000, 1},     // all of a change smaller than that, and no change output
        {CENT, 2000, 2},     // a whole cent is change, not fee
        {CENT - 1, 10000, 2},
    };
    CCoinControl control;
    control.Choose(COutPoint(chain->Mined().Coinbase(1).GetHash(), 0));
    for (const Case& c : kCases) {
        CWalletTx wtx;
        CReserveKey reservekey(wallet.get());
        int64_t nFee = -1;
        EXPECT_FALSE(wallet->CreateTransaction(scriptHuge, Reward(1) - 2000 - c.nChange, wtx, reservekey, nFee,
                                               &control));
        EXPECT_EQ(nFee, c.nFee) << c.nChange;
        EXPECT_EQ(wtx.vout.size(), c.nOutputs) << c.nChange;
    }
}

TEST_F(PaymentTest, AFeeAboveTheMinimumIsPaidPerStartedKilobyte) {
    LOCK2(cs_main, wallet->cs_wallet);
    nTransactionFee = 50000;
    CScript scriptLong;
    scriptLong.insert(scriptLong.end(), 1500, (unsigned char)0x61);
    CWalletTx wtx;
    CReserveKey reservekey(wallet.get());
    int64_t nFee;
    ASSERT_TRUE(wallet->CreateTransaction(scriptLong, COIN, wtx, reservekey, nFee));
    const unsigned int nBytes = ::GetSerializeSize(*(CTransaction*)&wtx, SERIAL_NETWORK, PROTOCOL_VERSION);
    ASSERT_GT(nBytes, 1000u);
    ASSERT_LT(nBytes, 2000u);
    EXPECT_EQ(nFee, 100000);
    EXPECT_EQ(ValueIn(*wallet, wtx) - wtx.GetValueOut(), 100000);
}

// -paytxfee takes ten whole digits, far past the money range. A split payment starts its
// fee at one coin, so its first attempt finds the coins and the fee per started kilobyte
// is reckoned on a signed payment: eleven kilobytes of such a fee pass what 64 bits hold.
TEST_F(PaymentTest, AFeePerKilobyteBeyondAllMoneyIsNeverPaid) {
    LOCK2(cs_main, wallet->cs_wallet);
    wallet->fSplitBlockMode = true;
    nTransactionFee = 9999999999 * COIN;
    CScript scriptLong;
    scriptLong.insert(scriptLong.end(), 10500, (unsigned char)0x61);
    const int64_t nBalance = wallet->GetBalance();
    CWalletTx wtx;
    CReserveKey reservekey(wallet.get());
    int64_t nFee = 0;
    EXPECT_FALSE(wallet->CreateTransaction({{scriptLong, COIN}}, wtx, reservekey, nFee, 1))
        << "created with a fee of " << nFee;
    EXPECT_GT(nFee, nBalance) << "the fee it failed for is more than the wallet holds";
}

TEST_F(PaymentTest, ACreatedPaymentStaysBelowFourHundredThousandBytes) {
    LOCK2(cs_main, wallet->cs_wallet);
    // Payment scripts of lengths around the limit, each with amounts (which change the
    // signatures and so their lengths by a byte or two, as the keys of the run fall): a
    // payment of 400,000 bytes or more is refused and every shorter one is made. Amounts
    // are tried until both sides of the limit were met exactly, 399,999 and 400,000 bytes:
    // three fixed amounts once met 399,994 to 400,007 bytes without 400,000 itself.
    CCoinControl control;
    control.Choose(COutPoint(chain->Mined().Coinbase(1).GetHash(), 0));
    std::set<unsigned int> setSizes;
    for (int64_t nAmount = COIN; nAmount < COIN + 64; nAmount++) {
        for (size_t nScript = 399820; nScript <= 399832; nScript++) {
            CScript script;
            script.insert(script.end(), nScript, (unsigned char)0x61);
            CWalletTx wtx;
            CReserveKey reservekey(wallet.get());
            int64_t nFee;
            const bool fCreated = wallet->CreateTransaction(script, nAmount, wtx, reservekey, nFee, &control);
            const unsigned int nBytes = ::GetSerializeSize(*(CTransaction*)&wtx, SERIAL_NETWORK, PROTOCOL_VERSION);
            setSizes.insert(nBytes);
            EXPECT_EQ(fCreated, nBytes < 400000u) << nBytes;
        }
        if (setSizes.count(399999u) && setSizes.count(400000u) && nAmount >= COIN + 2) break;
    }
    EXPECT_EQ(setSizes.count(399999u), 1u) << *setSizes.begin() << " .. " << *setSizes.rbegin();
    EXPECT_EQ(setSizes.count(400000u), 1u) << *setSizes.begin() << " .. " << *setSizes.rbegin();
}

TEST_F(PaymentTest, APaymentIsRefusedAsSoonAsItsSignaturesTakeItPastTheLimit) {
    LOCK2(cs_main, wallet->cs_wallet);
    CCoinControl control;
    control.Choose(COutPoint(chain->Mined().Coinbase(1).GetHash(), 0));
    control.Choose(COutPoint(chain->Mined().Coinbase(2).GetHash(), 0));
    // The output's script alone takes the payment past the limit before any signature, or
    // it is some fifty bytes below it until the first signature (about a hundred bytes)
    // takes it past: the inputs after that are not signed.
    const struct {
        size_t nScript;
        size_t nSigned;
    } cases[] = {{400000, 0}, {399800, 1}};
    for (const auto& c : cases) {
        CScript script;
        script.insert(script.end(), c.nScript, (unsigned char)0x61);
        CWalletTx wtx;
        CReserveKey reservekey(wallet.get());
        int64_t nFee;
        EXPECT_FALSE(wallet->CreateTransaction(script, Reward(1) + COIN, wtx, reservekey, nFee, &control)) << c.nScript;
        ASSERT_EQ(wtx.vin.size(), 2u) << c.nScript;
        const size_t nSigned =
            std::count_if(wtx.vin.begin(), wtx.vin.end(), [](const CTxIn& txin) { return !txin.scriptSig.empty(); });
        EXPECT_EQ(nSigned, c.nSigned) << c.nScript;
    }
}

TEST_F(PaymentTest, SupportingTransactionsReachDepthThreeAndOnlyUnindexedOnesAreRelayed) {
    LOCK2(cs_main, wallet->cs_wallet);
    // C (block 13) spends coinbase 2; B (block 14) spends C; with block 15 on top C has
    // three confirmations and B two. A, unconfirmed, spends B; the payment spends A.
    const CTransaction& cb2 = chain->Mined().Coinbase(2);
    const CKey& key = chain->Mined().Key(1);
    const uint32_t nTime = chain->Tip()->nTime;
    const CTransaction txC = MakeSignedSpend(cb2, 0, chain->Mined().Key(2),
                                             {CTxOut(cb2.vout[0].nValue - CENT, PayToKeyHash(key))}, nTime);
    const CTransaction txB = MakeSignedSpend(txC, 0, key, {CTxOut(txC.vout[0].nValue - CENT, PayToKeyHash(key))}, nTime);
    const CTransaction txA = MakeSignedSpend(txB, 0, key, {CTxOut(txB.vout[0].nValue - CENT, PayToKeyHash(key))}, nTime);
    const CTransaction txPay = MakeSignedSpend(txA, 0, key, {CTxOut(txA.vout[0].nValue - CENT, scriptForeign)}, nTime);
    ASSERT_TRUE(chain->MineAndAppend({txC}, nTime + 1));
    ASSERT_TRUE(chain->MineAndAppend({txB}, nTime + 2));
    ASSERT_TRUE(chain->MineAndAppend({}, nTime + 3));
    ASSERT_TRUE(wallet->AddToWallet(CWalletTx(wallet.get(), txA)));

    CWalletTx wtx(wallet.get(), txPay);
    CTxDB txdb("r");
    wtx.AddSupportingTransactions(txdb);
    std::vector<uint256> vHashes;
    for (const CMerkleTx& tx : wtx.vtxSupporting) vHashes.push_back(tx.GetHash());
    EXPECT_EQ(vHashes, (std::vector<uint256>{txC.GetHash(), txB.GetHash(), txA.GetHash()}))
        << "ancestors up to the first with three confirmations, oldest first";

    wtx.RelayWalletTransaction(txdb);
    EXPECT_TRUE(Relayed(txPay.GetHash()));
    EXPECT_TRUE(Relayed(txA.GetHash()));
    EXPECT_FALSE(Relayed(txB.GetHash())) << "the index holds it: every peer can have it";
    EXPECT_FALSE(Relayed(txC.GetHash()));
}

TEST_F(PaymentTest, AMintedWalletTransactionIsNeverRelayed) {
    LOCK2(cs_main, wallet->cs_wallet);
    CTransaction stake;
    stake.nTime = chain->Tip()->nTime;
    stake.vin.push_back(CTxIn(COutPoint(chain->Mined().Coinbase(1).GetHash(), 0)));
    stake.vout.push_back(CTxOut(0, CScript()));
    stake.vout.push_back(CTxOut(Reward(1), scriptForeign));
    ASSERT_TRUE(stake.IsCoinstakeTx());
    CWalletTx wtx(wallet.get(), stake);
    wtx.RelayWalletTransaction();
    EXPECT_FALSE(Relayed(stake.GetHash()));
}

TEST_F(PaymentTest, TheResendDelayIsDrawnFromZeroToBelowHalfAnHour) {
    LOCK2(cs_main, wallet->cs_wallet);
    // Each first call of a process schedules the next resend and returns.
    const int64_t T = GetTime();
    int64_t nMin = 1 << 30, nMax = -1;
    for (int i = 0; i < 40000; i++) {
        nNextWalletResendTime = nLastWalletResendTime = 0;
        wallet->ResendWalletTransactions();
        nMin = std::min(nMin, nNextWalletResendTime - T);
        nMax = std::max(nMax, nNextWalletResendTime - T);
    }
    nNextWalletResendTime = nLastWalletResendTime = 0;
    EXPECT_GE(nMin, 0);
    EXPECT_LE(nMax, 1799);
    // Spread over the whole range (a narrower one would show here with certainty).
    EXPECT_LT(nMin, 100);
    EXPECT_GT(nMax, 1700);
}

TEST_F(PaymentTest, CheckWorkKeepsTheKeyOfAnAcceptedBlock) {
    // A work template names the first pool key and gives it back; the miner's reservation
    // gets the same key, and an accepted block keeps it for good.
    std::unique_ptr<CBlock> pblock = CreateNewBlock(wallet.get(), false);
    ASSERT_TRUE(pblock);
    CDestination dest;
    ASSERT_TRUE(ExtractDestination(pblock->vtx[0].vout[0].scriptPubKey, dest));
    const CKeyID idCoinbase = std::get<CKeyID>(dest);
    {
        CReserveKey reservekey(wallet.get());
        CPubKey pubkey;
        ASSERT_TRUE(reservekey.GetReservedKey(pubkey));
        ASSERT_EQ(pubkey.GetID(), idCoinbase);
        unsigned int nExtraNonce = 0;
        IncrementExtraNonce(pblock.get(), chain->Tip(), nExtraNonce);
        SolveProofOfWork(*pblock);
        ASSERT_TRUE(CheckWork(pblock.get(), *wallet, reservekey));
    }
    std::set<CKeyID> setPool;
    wallet->GetAllReserveKeys(setPool);
    EXPECT_EQ(setPool.count(idCoinbase), 0u) << "the block's key would be handed out again";
}
