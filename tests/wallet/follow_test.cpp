#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <map>
#include <string>
#include <thread>
#include <vector>

#include "chain/blockindex.h"
#include "chain/chainstate.h"
#include "chain/mempool.h"
#include "common/log_capture.h"
#include "support/options.h"
#include "support/ui_interface.h"
#include "wallet/wallet.h"
#include "wallet_fixture.h"

namespace {

std::vector<std::string> ReadLines(const boost::filesystem::path& path) {
    std::vector<std::string> v;
    std::ifstream in(path.string());
    std::string line;
    while (std::getline(in, line)) v.push_back(line);
    return v;
}

// Waits until the file holds nLines lines (or ten seconds pass), then a little longer so
// that a surplus command would show.
std::vector<std::string> WaitForLines(const boost::filesystem::path& path, size_t nLines) {
    for (int i = 0; i < 200 && ReadLines(path).size() < nLines; i++)
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    return ReadLines(path);
}

}  // namespace

TEST_F(WalletChainTest, WalletNotifyRunsOncePerChangedTransaction) {
    const boost::filesystem::path pathOut = DataPath("notified.txt");
    mapArgs["-walletnotify"] = "echo %s >> " + pathOut.string();
    LOCK2(cs_main, wallet->cs_wallet);
    const CTransaction& coinbase = chain->Mined().Coinbase(1);
    CWalletTx wtx(wallet.get(), coinbase);
    ASSERT_TRUE(wallet->AddToWallet(wtx));
    ASSERT_TRUE(wallet->AddToWallet(wtx)) << "nothing new to merge";
    ASSERT_TRUE(wallet->AddToWalletIfInvolvingMe(coinbase, nullptr, true));
    std::vector<std::string> vLines = WaitForLines(pathOut, 1);
    ASSERT_EQ(vLines.size(), 1u);
    EXPECT_EQ(vLines[0], coinbase.GetHash().GetHex());

    // Learning its block is a change.
    ASSERT_TRUE(wallet->AddToWalletIfInvolvingMe(coinbase, &chain->Mined().Block(1), true));
    vLines = WaitForLines(pathOut, 2);
    ASSERT_EQ(vLines.size(), 2u);
    EXPECT_EQ(vLines[1], coinbase.GetHash().GetHex());
}

TEST_F(WalletChainTest, RescanFindsPaymentsReportsProgressAndSkipsBlocksBeforeTheKeys) {
    LOCK2(cs_main, wallet->cs_wallet);
    ASSERT_TRUE(wallet->AddKey(chain->Mined().Key(5)));
    wallet->nEarliestKeyTime = 0;
    EXPECT_EQ(wallet->ScanForWalletTransactions(nullptr), 0);

    std::vector<std::string> vMessages;
    boost::signals2::scoped_connection conn =
        uiInterface.InitMessage.connect([&](const std::string& str) { vMessages.push_back(str); });
    const int64_t nSavedInterval = nRescanProgressMillis;
    nRescanProgressMillis = 0;
    std::string strLog;
    {
        LogCapture capture;
        EXPECT_EQ(wallet->ScanForWalletTransactions(pindexGenesisBlock, true), 2);
        strLog = capture.Text();
    }
    nRescanProgressMillis = nSavedInterval;
    EXPECT_EQ(wallet->mapWallet.size(), 2u);
    EXPECT_NE(strLog.find("Rescanning: block 6 of 12 (50%), 2 transactions found\n"), std::string::npos) << strLog;
    ASSERT_EQ(vMessages.size(), 13u) << "one report per block at this interval";
    EXPECT_EQ(vMessages.back(), "Rescanning... 100%");

    // Again, without updates: nothing new. With the oldest key far past block 5, only
    // blocks from two hours before it are read.
    EXPECT_EQ(wallet->ScanForWalletTransactions(pindexGenesisBlock, false), 0);
    wallet->nEarliestKeyTime = chain->Index(8)->nTime + 7200;
    EXPECT_EQ(wallet->ScanForWalletTransactions(pindexGenesisBlock, true), 0);
    wallet->nEarliestKeyTime = chain->Index(5)->nTime + 7200;
    EXPECT_EQ(wallet->ScanForWalletTransactions(pindexGenesisBlock, true), 1) << "block 5 itself, merged";
    EXPECT_EQ(wallet->ScanForWalletTransaction(chain->Mined().Coinbase(1).GetHash()), 1);
}

TEST_F(WalletChainTest, ARescanLeavesOutABlockWhoseTransactionsAreNotTheChainsAndCountsIt) {
    LOCK2(cs_main, wallet->cs_wallet);
    ASSERT_TRUE(wallet->AddKey(chain->Mined().Key(5)));
    ASSERT_TRUE(wallet->AddKey(chain->Mined().Key(6)));
    wallet->nEarliestKeyTime = 0;
    // One bit of block 5's coinbase flipped in the block file (its prevout, past the
    // header and the transaction count): the header still matches the index.
    const CBlockIndex* pindex5 = chain->Index(5);
    const unsigned int nOffset = pindex5->nBlockPos + 80 + 1 + 4 + 4 + 1 + 3;
    {
        std::fstream file(strprintf("%s/blk%04u.dat", GetDataDir().string().c_str(), pindex5->nFile),
                          std::ios::in | std::ios::out | std::ios::binary);
        ASSERT_TRUE(file.good());
        file.seekg(nOffset);
        const char c = (char)file.get();
        file.seekp(nOffset);
        file.put((char)(c ^ 0x10));
    }
    CWallet::UnreadBlocks unread;
    std::string strLog;
    {
        LogCapture capture;
        EXPECT_EQ(wallet->ScanForWalletTransactions(pindexGenesisBlock, true, &unread), 2) << "coinbases 1 and 6";
        strLog = capture.Text();
    }
    EXPECT_EQ(unread.nCount, 1);
    EXPECT_EQ(unread.nFirstHeight, 5);
    EXPECT_EQ(wallet->mapWallet.size(), 2u) << "nothing of the damaged block";
    EXPECT_EQ(wallet->mapWallet.count(chain->Mined().Coinbase(6).GetHash()), 1u);
    EXPECT_NE(strLog.find(strprintf("ERROR: ScanForWalletTransactions() : block 5 (%s) cannot be read",
                                    pindex5->GetBlockHash().ToString().c_str())),
              std::string::npos)
        << strLog;
    // Without a place to count them the scan is the same.
    EXPECT_EQ(wallet->ScanForWalletTransactions(pindexGenesisBlock, true), 2);
}

TEST_F(WalletChainTest, PaymentsBelowTheMinimumInputAreNotKeptButStillSpend) {
    LOCK2(cs_main, wallet->cs_wallet);
    const CTransaction& coinbase = chain->Mined().Coinbase(1);
    ASSERT_TRUE(wallet->AddToWalletIfInvolvingMe(coinbase, &chain->Mined().Block(1), true));
    const int64_t nSavedMinimum = nMinimumInputValue;
    nMinimumInputValue = 1000;
    CTransaction dust;
    dust.vin.push_back(CTxIn(COutPoint(uint256(uint64_t(5)), 0)));
    dust.vout.push_back(CTxOut(999, scriptMine));
    EXPECT_FALSE(wallet->AddToWalletIfInvolvingMe(dust, nullptr, true));
    EXPECT_EQ(wallet->mapWallet.count(dust.GetHash()), 0u);

    // Someone else's transaction spending our coin (as a copy of the wallet elsewhere might).
    CTransaction elsewhere = Spend({COutPoint(coinbase.GetHash(), 0)}, 1, 999);
    elsewhere.vout[0].scriptPubKey = CScript() << OP_TRUE;
    EXPECT_TRUE(wallet->AddToWalletIfInvolvingMe(elsewhere, nullptr, true)) << "it spends our coin";
    EXPECT_TRUE(wallet->mapWallet.at(coinbase.GetHash()).IsSpent(0));
    nMinimumInputValue = nSavedMinimum;
}

TEST_F(WalletChainTest, MergesOnlyAddAndSignalEveryOffer) {
    LOCK2(cs_main, wallet->cs_wallet);
    const CTransaction& coinbase = chain->Mined().Coinbase(1);
    std::vector<ChangeType> vChanges;
    boost::signals2::scoped_connection conn = wallet->NotifyTransactionChanged.connect(
        [&](CWallet*, const uint256& hash, ChangeType status) {
            if (hash == coinbase.GetHash()) vChanges.push_back(status);
        });
    ASSERT_TRUE(wallet->AddToWalletIfInvolvingMe(coinbase, nullptr, false));
    EXPECT_FALSE(wallet->AddToWalletIfInvolvingMe(coinbase, nullptr, false)) << "held already, no update asked";
    EXPECT_TRUE(wallet->AddToWalletIfInvolvingMe(coinbase, nullptr, true));
    EXPECT_EQ(vChanges, (std::vector<ChangeType>{CT_NEW, CT_UPDATED})) << "a merge that changed nothing still tells";

    // Spent flags only ever arrive by a merge, up to the end of the stored flags (seen in
    // a block, the stored copy has one per output); extra ones are ignored.
    CWalletTx merge(wallet.get(), coinbase);
    merge.vfOutputSpent = {1};
    ASSERT_TRUE(wallet->AddToWallet(merge));
    EXPECT_TRUE(wallet->mapWallet.at(coinbase.GetHash()).vfOutputSpent.empty()) << "nothing to merge into yet";
    ASSERT_TRUE(wallet->AddToWalletIfInvolvingMe(coinbase, &chain->Mined().Block(1), true));
    merge.vfOutputSpent = {1, 1, 1};
    ASSERT_TRUE(wallet->AddToWallet(merge));
    const CWalletTx& stored = wallet->mapWallet.at(coinbase.GetHash());
    EXPECT_TRUE(stored.IsSpent(0));
    EXPECT_EQ(stored.vfOutputSpent.size(), coinbase.vout.size());
    merge.vfOutputSpent = {0};
    ASSERT_TRUE(wallet->AddToWallet(merge));
    EXPECT_TRUE(stored.IsSpent(0)) << "a clear flag never clears";
}

TEST_F(WalletChainTest, DisconnectingOurCoinstakeGivesTheStakedCoinBackSilently) {
    LOCK2(cs_main, wallet->cs_wallet);
    const CTransaction& coinbase = chain->Mined().Coinbase(1);
    ASSERT_TRUE(wallet->AddToWalletIfInvolvingMe(coinbase, &chain->Mined().Block(1), true));
    CTransaction coinstake;
    coinstake.vin.push_back(CTxIn(COutPoint(coinbase.GetHash(), 0)));
    coinstake.vout.push_back(CTxOut(0, CScript()));
    coinstake.vout.push_back(CTxOut(coinbase.vout[0].nValue + 1000, scriptMine));
    ASSERT_TRUE(coinstake.IsCoinstakeTx());
    ASSERT_TRUE(wallet->AddToWalletIfInvolvingMe(coinstake, nullptr, true));
    ASSERT_TRUE(wallet->mapWallet.at(coinbase.GetHash()).IsSpent(0));

    int nSignals = 0;
    boost::signals2::scoped_connection conn =
        wallet->NotifyTransactionChanged.connect([&](CWallet*, const uint256&, ChangeType) { nSignals++; });
    // A payment of the same coin that the pool took back after the switch keeps it spent.
    CTransaction payment = Spend({COutPoint(coinbase.GetHash(), 0)}, 1, 5);
    {
        LOCK(mempool.cs);
        mempool.addUnchecked(payment.GetHash(), payment);
    }
    wallet->DisableTransaction(payment);
    mempool.remove(payment);
    EXPECT_TRUE(wallet->mapWallet.at(coinbase.GetHash()).IsSpent(0)) << "back in the pool, the payment spends it";
    wallet->DisableTransaction(coinstake);
    EXPECT_FALSE(wallet->mapWallet.at(coinbase.GetHash()).IsSpent(0));
    EXPECT_EQ(nSignals, 0);
}

TEST_F(WalletChainTest, DisconnectingACoinstakeOfSeveralCoinsOfOneSplitGivesThemAllBackInTheRecord) {
    LOCK2(cs_main, wallet->cs_wallet);
    const CTransaction& coinbase = chain->Mined().Coinbase(1);
    ASSERT_TRUE(wallet->AddToWalletIfInvolvingMe(coinbase, &chain->Mined().Block(1), true));
    const CTransaction split = Spend({COutPoint(coinbase.GetHash(), 0)}, 4, COIN);
    ASSERT_TRUE(wallet->AddToWalletIfInvolvingMe(split, nullptr, true));
    CTransaction coinstake;
    for (unsigned int n : {0u, 1u, 3u}) coinstake.vin.push_back(CTxIn(COutPoint(split.GetHash(), n)));
    coinstake.vout.push_back(CTxOut(0, CScript()));
    coinstake.vout.push_back(CTxOut(3 * COIN + 1000, scriptMine));
    ASSERT_TRUE(coinstake.IsCoinstakeTx());
    ASSERT_TRUE(wallet->AddToWalletIfInvolvingMe(coinstake, nullptr, true));
    EXPECT_EQ(wallet->mapWallet.at(split.GetHash()).vfOutputSpent, (std::vector<char>{1, 1, 0, 1}));

    wallet->DisableTransaction(coinstake);
    EXPECT_EQ(wallet->mapWallet.at(split.GetHash()).vfOutputSpent, std::vector<char>(4, 0));
    CWalletTx wtxRead;
    ASSERT_TRUE(TestDB("wallet.dat", "r").Read(std::make_pair(std::string("tx"), split.GetHash()), wtxRead));
    EXPECT_EQ(wtxRead.vfOutputSpent, std::vector<char>(4, 0)) << "the record holds every release";
}

// A payment of a disconnected block that the pool did not take back, because the new chain
// spent one of its coins otherwise: the coins nothing spends now are the wallet's again (they
// stayed marked spent, left out of the balance and the coin list until a repair); a coin a
// pooled transaction spends, and one that is on no chain, stay as they are.
TEST_F(WalletChainTest, APaymentLeftOutOfChainAndPoolGivesBackTheCoinsNothingSpends) {
    LOCK2(cs_main, wallet->cs_wallet);
    const CTransaction& coinbase1 = chain->Mined().Coinbase(1);
    const CTransaction& coinbase2 = chain->Mined().Coinbase(2);
    ASSERT_TRUE(wallet->AddKey(chain->Mined().Key(2)));
    ASSERT_TRUE(wallet->AddToWalletIfInvolvingMe(coinbase1, &chain->Mined().Block(1), true));
    ASSERT_TRUE(wallet->AddToWalletIfInvolvingMe(coinbase2, &chain->Mined().Block(2), true));
    CTransaction offChain;  // a coin of the old branch, which left with it
    offChain.vin.push_back(CTxIn(uint256(991), 0));
    offChain.vout.push_back(CTxOut(COIN, scriptMine));
    ASSERT_TRUE(wallet->AddToWalletIfInvolvingMe(offChain, nullptr, true));

    const CTransaction payment = Spend({COutPoint(coinbase1.GetHash(), 0), COutPoint(coinbase2.GetHash(), 0),
                                        COutPoint(offChain.GetHash(), 0)}, 1, 5);
    ASSERT_TRUE(wallet->AddToWalletIfInvolvingMe(payment, nullptr, true));
    for (const CTransaction* ptx : std::vector<const CTransaction*>{&coinbase1, &coinbase2, &offChain})
        ASSERT_TRUE(wallet->mapWallet.at(ptx->GetHash()).IsSpent(0));
    const CTransaction other = Spend({COutPoint(coinbase2.GetHash(), 0)}, 1, 7);
    {
        LOCK(mempool.cs);
        mempool.addUnchecked(other.GetHash(), other);
    }
    const std::string strLog = CaptureLog([&] { wallet->DisableTransaction(payment); });
    mempool.remove(other);
    EXPECT_FALSE(wallet->mapWallet.at(coinbase1.GetHash()).IsSpent(0)) << "nothing spends it now";
    EXPECT_TRUE(wallet->mapWallet.at(coinbase2.GetHash()).IsSpent(0)) << "a pooled payment spends it";
    EXPECT_TRUE(wallet->mapWallet.at(offChain.GetHash()).IsSpent(0)) << "on no chain";
    EXPECT_NE(strLog.find("DisableTransaction: " + coinbase1.GetHash().ToString() + "[0] is unspent again: " +
                          payment.GetHash().ToString() + ", which spent it, is in neither the chain nor the memory pool\n"),
              std::string::npos) << strLog;
}

TEST_F(WalletChainTest, AMergeBringsTheSentFlagAndSpentFlagsAndDropsTheCachedCredit) {
    LOCK2(cs_main, wallet->cs_wallet);
    CTransaction tx;
    tx.vin.push_back(CTxIn(uint256(77), 0));
    tx.vout.push_back(CTxOut(COIN, scriptMine));
    tx.vout.push_back(CTxOut(2 * COIN, scriptMine));
    // Stored with a flag per output (a merge never lengthens the stored flags).
    CWalletTx wtxFirst(wallet.get(), tx);
    wtxFirst.vfOutputSpent.assign(2, 0);
    ASSERT_TRUE(wallet->AddToWallet(wtxFirst));
    const CWalletTx& stored = wallet->mapWallet.at(tx.GetHash());
    ASSERT_FALSE(stored.fSentByMe);
    ASSERT_EQ(stored.GetAvailableCredit(), 3 * COIN);  // now cached

    CWalletTx wtxIn(wallet.get(), tx);
    wtxIn.fSentByMe = true;
    wtxIn.vfOutputSpent.assign(2, 0);
    wtxIn.vfOutputSpent[1] = 1;
    ASSERT_TRUE(wallet->AddToWallet(wtxIn));
    EXPECT_TRUE(stored.fSentByMe);
    EXPECT_TRUE(stored.IsSpent(1));
    EXPECT_FALSE(stored.IsSpent(0));
    EXPECT_EQ(stored.GetAvailableCredit(), COIN);
    // What was merged is on disk as well.
    CWalletTx wtxRead;
    ASSERT_TRUE(TestDB("wallet.dat", "r").Read(std::make_pair(std::string("tx"), tx.GetHash()), wtxRead));
    EXPECT_TRUE(wtxRead.fSentByMe);
    EXPECT_TRUE(wtxRead.vfOutputSpent.size() == 2 && wtxRead.vfOutputSpent[1]);
}

// A transaction seen in a block starts with its own outputs unspent, except those a payment
// in the memory pool spends: the wallet's next payment made from its change, still waiting
// for a block when the first one gets in.
TEST_F(WalletChainTest, SeenInABlockItsOutputsStartUnspentSaveThoseAPooledPaymentSpends) {
    LOCK2(cs_main, wallet->cs_wallet);
    const CTransaction& coinbase = chain->Mined().Coinbase(1);
    ASSERT_TRUE(wallet->AddToWalletIfInvolvingMe(coinbase, &chain->Mined().Block(1), true));
    const CTransaction first = Spend({COutPoint(coinbase.GetHash(), 0)}, 3, COIN);
    ASSERT_TRUE(wallet->AddToWalletIfInvolvingMe(first, nullptr, true));
    // Its first output goes into a payment in the pool; its second into one the pool has
    // not (dropped, or never relayed).
    const CTransaction pooled = Spend({COutPoint(first.GetHash(), 0)}, 1, COIN / 2);
    const CTransaction unpooled = Spend({COutPoint(first.GetHash(), 1)}, 1, COIN / 2);
    ASSERT_TRUE(wallet->AddToWalletIfInvolvingMe(pooled, nullptr, true));
    ASSERT_TRUE(wallet->AddToWalletIfInvolvingMe(unpooled, nullptr, true));
    {
        LOCK(mempool.cs);
        mempool.addUnchecked(pooled.GetHash(), pooled);
    }
    const CWalletTx& stored = wallet->mapWallet.at(first.GetHash());
    ASSERT_TRUE(stored.IsSpent(0) && stored.IsSpent(1) && !stored.IsSpent(2));

    CBlock block;
    block.vtx = {coinbase, first};
    ASSERT_TRUE(wallet->AddToWalletIfInvolvingMe(first, &block, true));
    EXPECT_TRUE(stored.IsSpent(0)) << "spent by the pooled payment";
    EXPECT_FALSE(stored.IsSpent(1)) << "no pooled payment spends it";
    EXPECT_FALSE(stored.IsSpent(2));
    EXPECT_EQ(stored.GetAvailableCredit(), 2 * COIN);
    CWalletTx wtxRead;
    ASSERT_TRUE(TestDB("wallet.dat", "r").Read(std::make_pair(std::string("tx"), first.GetHash()), wtxRead));
    EXPECT_EQ(wtxRead.vfOutputSpent, (std::vector<char>{1, 0, 0}));

    // Once the pool drops the payment, the next sight of the block clears that one too.
    mempool.remove(pooled);
    ASSERT_TRUE(wallet->AddToWalletIfInvolvingMe(first, &block, true));
    EXPECT_FALSE(stored.IsSpent(0));
}

TEST_F(WalletChainTest, ASplitIsWrittenAndAnnouncedOnceHoweverManyOfItsCoinsChange) {
    LOCK2(cs_main, wallet->cs_wallet);
    const CTransaction& coinbase = chain->Mined().Coinbase(1);
    ASSERT_TRUE(wallet->AddToWalletIfInvolvingMe(coinbase, &chain->Mined().Block(1), true));
    const CTransaction split = Spend({COutPoint(coinbase.GetHash(), 0)}, 50, COIN / 100);
    ASSERT_TRUE(wallet->AddToWalletIfInvolvingMe(split, nullptr, true));
    std::map<uint256, int> signals;
    boost::signals2::scoped_connection conn = wallet->NotifyTransactionChanged.connect(
        [&](CWallet*, const uint256& hash, ChangeType) { signals[hash]++; });
    auto storedFlags = [&] {
        CWalletTx wtxRead;
        EXPECT_TRUE(TestDB("wallet.dat", "r").Read(std::make_pair(std::string("tx"), split.GetHash()), wtxRead));
        return wtxRead.vfOutputSpent;
    };

    // A payment gathering 30 of the split's coins, the even ones, then the odd ones.
    std::vector<COutPoint> vGathered;
    for (unsigned int n = 0; n < 30; n += 2) vGathered.push_back(COutPoint(split.GetHash(), n));
    for (unsigned int n = 1; n < 30; n += 2) vGathered.push_back(COutPoint(split.GetHash(), n));
    const CTransaction gather = Spend(vGathered, 1, COIN / 4);
    ASSERT_TRUE(wallet->AddToWalletIfInvolvingMe(gather, nullptr, true));
    EXPECT_EQ(signals[split.GetHash()], 1) << "one announcement of the split for all its spent coins";
    std::vector<char> vExpected(50, 0);
    std::fill(vExpected.begin(), vExpected.begin() + 30, 1);
    EXPECT_EQ(wallet->mapWallet.at(split.GetHash()).vfOutputSpent, vExpected);
    EXPECT_EQ(storedFlags(), vExpected) << "the record holds every mark";

    // Seen in a block, the split's coins all start unspent (the gathering payment is in no
    // pool), in one more announcement besides the offer's own, and in the record.
    signals.clear();
    CBlock block;
    block.vtx = {coinbase, split};
    ASSERT_TRUE(wallet->AddToWalletIfInvolvingMe(split, &block, true));
    EXPECT_EQ(signals[split.GetHash()], 2);
    EXPECT_EQ(wallet->mapWallet.at(split.GetHash()).vfOutputSpent, std::vector<char>(50, 0));
    EXPECT_EQ(storedFlags(), std::vector<char>(50, 0));
}
