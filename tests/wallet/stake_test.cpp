#include "wallet/stake.h"

#include <gtest/gtest.h>
#include <sys/resource.h>

#include <atomic>
#include <memory>
#include <set>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "chain/accept.h"
#include "chain/blockcheck.h"
#include "chain/chainstate.h"
#include "chain/kernel.h"
#include "chain/mempool.h"
#include "chain/targets.h"
#include "chain/txdb.h"
#include "common/chain_fixture.h"
#include "common/lock_held_elsewhere.h"
#include "common/log_capture.h"
#include "crypto/interpreter.h"
#include "crypto/standard.h"
#include "mining/blocktemplate.h"
#include "mining/stakeminer.h"
#include "primitives/block.h"
#include "support/globals.h"
#include "support/timedata.h"
#include "wallet/wallet.h"

namespace {

const int64_t kCoin = 100000000;

// A test-network chain of 30 blocks 3,000 s apart, installed with its stake modifiers, and
// a wallet (without a file) holding every coinbase and its key. Coinbases 1 to 4 carry
// 25,000,000 coins, the rest one coin; blocks 1 to 11 are deep enough to stake. The clock
// stands at least 600 s after the tip.
class StakeTest : public ::testing::Test {
protected:
    static const int kBlocks = 30;
    static const unsigned int kSpacing = 3000;

    static void SetUpTestSuite() { MinedChain::Get(kBlocks, kSpacing); }
    void SetUp() override {
        testnet.reset(new TestNetScope());
        chain.reset(new InstalledChain(MinedChain::Get(kBlocks, kSpacing)));
        mempool.clear();
        nReserveBalanceSaved = nReserveBalance;
        nReserveBalance = 0;
        // Block signing remembers the end of its last search window for the process, so
        // every test starts later than the one before.
        static int nTestsRun = 0;
        SetMockTime(chain->Tip()->BlockTime() + 600 + 100 * nTestsRun++);
        wallet.reset(new CWallet());
        for (int h = 1; h <= kBlocks; h++) {
            ASSERT_TRUE(wallet->AddKey(chain->Mined().Key(h)));
            wallet->AddToWalletIfInvolvingMe(chain->Mined().Coinbase(h), &chain->Mined().Block(h), true);
        }
    }
    void TearDown() override {
        wallet.reset();
        SetMockTime(0);
        nReserveBalance = nReserveBalanceSaved;
        mempool.clear();
        chain.reset();
        testnet.reset();
    }

    unsigned int StakeBits() const { return GetNextTargetRequired(chain->Tip(), true); }

    // Block signing starts its first search window at its first call; a call now makes
    // the next second the first one searched.
    void OpenSearchWindow() {
        std::unique_ptr<CBlock> pblock = CreateNewBlock(wallet.get(), true);
        ASSERT_TRUE(pblock);
        const int64_t nReserveSaved = nReserveBalance;
        nReserveBalance = kCoin * 100 * 25000000;
        pblock->SignBlock(*wallet, 0);
        nReserveBalance = nReserveSaved;
        SetMockTime(GetTime() + 1);
    }
    // A stake block signed by a fresh minter pass, its search window open.
    void SignStake(std::unique_ptr<CBlock>& pblock) {
        OpenSearchWindow();
        StakeMinterPass pass;
        ASSERT_TRUE(pass.Run(*wallet, pblock));
        ASSERT_TRUE(pblock);
    }

    std::unique_ptr<TestNetScope> testnet;
    std::unique_ptr<InstalledChain> chain;
    std::unique_ptr<CWallet> wallet;
    int64_t nReserveBalanceSaved = 0;
};

TEST_F(StakeTest, CoinstakeSpendsASignedKernelAndPaysTheStakeBackToItsKey) {
    CTransaction txNew;
    const uint32_t nTimeStart = txNew.nTime;
    CKey key;
    ASSERT_TRUE(wallet->CreateCoinStake(*wallet, StakeBits(), 60, 0, txNew, key));

    EXPECT_TRUE(txNew.IsCoinstakeTx());
    EXPECT_TRUE(txNew.vout[0].IsEmptyOutput());
    EXPECT_LE(txNew.nTime, nTimeStart);
    EXPECT_GT(txNew.nTime, nTimeStart - 60);

    // The kernel is the first deep coin (the search goes in wallet order); its script is
    // a bare public key, which the stake output keeps.
    const uint256 hashKernel = txNew.vin[0].prevout.hash;
    int hKernel = 0;
    for (int h = 1; h <= kBlocks; h++)
        if (chain->Mined().Coinbase(h).GetHash() == hashKernel) hKernel = h;
    ASSERT_GT(hKernel, 0);
    const CTransaction& txKernel = chain->Mined().Coinbase(hKernel);
    EXPECT_EQ(txNew.vout[1].scriptPubKey, txKernel.vout[0].scriptPubKey);
    EXPECT_EQ(key.GetPubKey(), chain->Mined().Key(hKernel).GetPubKey());

    for (unsigned int i = 0; i < txNew.vin.size(); i++) {
        CTransaction txPrev;
        for (int h = 1; h <= kBlocks; h++)
            if (chain->Mined().Coinbase(h).GetHash() == txNew.vin[i].prevout.hash) txPrev = chain->Mined().Coinbase(h);
        EXPECT_TRUE(VerifySignature(txPrev, txNew, i, 0)) << i;
    }

    // A kernel held for less than the minimum age plus a day is split in two outputs of
    // the same script, the first a whole number of cents.
    // Every deep coin of this chain is younger than that (block 1 is 87,000 s behind the
    // tip), so the kernel is always split.
    const int64_t nHeld = GetWeight(chain->Mined().Block(hKernel).BlockTime(), txNew.nTime);
    ASSERT_LT(nHeld, 24 * 60 * 60);
    ASSERT_EQ(txNew.vout.size(), 3u);
    EXPECT_EQ(txNew.vout[2].scriptPubKey, txNew.vout[1].scriptPubKey);
    EXPECT_EQ(txNew.vout[1].nValue % 1000000, 0);
    EXPECT_GE(txNew.vout[2].nValue, txNew.vout[1].nValue);
    EXPECT_LT(txNew.vout[2].nValue - txNew.vout[1].nValue, 2000000);
    // The stake returns the kernel's value (and any combined coins) plus the reward.
    EXPECT_GT(txNew.GetValueOut(), txKernel.vout[0].nValue);
}

TEST_F(StakeTest, NothingStakesWithoutAWindowOrAboveTheReserve) {
    CTransaction txNew;
    CKey key;
    EXPECT_FALSE(wallet->CreateCoinStake(*wallet, StakeBits(), 0, 0, txNew, key));

    uint64_t nMin = 7, nMax = 7, nTotal = 7;
    ASSERT_TRUE(wallet->GetStakeWeight(*wallet, nMin, nMax, nTotal));
    EXPECT_GT(nTotal, 0u);
    EXPECT_EQ(nMin, nTotal);  // no coin reaches the (unbounded) maximum age
    EXPECT_EQ(nMax, 0u);

    // The whole balance reserved: nothing stakes and the weights stay as they were.
    nReserveBalance = kCoin * 100 * 25000000;
    nMin = nMax = nTotal = 7;
    EXPECT_FALSE(wallet->GetStakeWeight(*wallet, nMin, nMax, nTotal));
    EXPECT_EQ(nTotal, 7u);
    EXPECT_FALSE(wallet->CreateCoinStake(*wallet, StakeBits(), 60, 0, txNew, key));
}

TEST_F(StakeTest, TheBalanceAndTheCoinsAreTakenUnderTheChainLock) {
    // The minter's thread asks for a stake while the chain is held elsewhere (a block being
    // connected): it must wait for the chain before it reads the balance, the reserve and
    // the coins' depths. Raising the reserve over the whole balance while it waits then
    // stakes nothing; figures read before the wait would stake with the old reserve.
    std::atomic<bool> fDone{false};
    bool fCreated = true;
    std::thread minter;
    {
        LockHeldElsewhere chainBusy(cs_main);
        minter = std::thread([&] {
            CTransaction txNew;
            CKey key;
            fCreated = wallet->CreateCoinStake(*wallet, StakeBits(), 60, 0, txNew, key);
            fDone = true;
        });
        while (!cs_main.HasSleepingWaiters() && !fDone) std::this_thread::yield();
        nReserveBalance = kCoin * 100 * 25000000;
        EXPECT_TRUE(chainBusy.Release()) << "the chain was held until the reserve was raised";
    }
    minter.join();
    EXPECT_FALSE(fCreated) << "a stake from figures read before the chain was free";

    // Once the reserve is gone again the same wallet stakes.
    nReserveBalance = 0;
    CTransaction txNew;
    CKey key;
    EXPECT_TRUE(wallet->CreateCoinStake(*wallet, StakeBits(), 60, 0, txNew, key));
}

TEST_F(StakeTest, AStakeWhoseRewardLeavesTheMoneyRangeIsRefused) {
    // One of the chain's first coins, held for years: its coin age makes a reward no block
    // could carry, and the minter must be told no rather than end on it.
    wallet.reset(new CWallet());
    ASSERT_TRUE(wallet->AddKey(chain->Mined().Key(1)));
    wallet->AddToWalletIfInvolvingMe(chain->Mined().Coinbase(1), &chain->Mined().Block(1), true);
    SetMockTime(chain->Tip()->BlockTime() + 8 * 365 * 24 * 60 * 60);
    CTransaction txNew;
    CKey key;
    LogCapture capture;
    bool fCreated = true;
    EXPECT_NO_THROW(fCreated = wallet->CreateCoinStake(*wallet, StakeBits(), 60, 0, txNew, key));
    EXPECT_FALSE(fCreated);
    const COutPoint coin(chain->Mined().Coinbase(1).GetHash(), 0);
    EXPECT_EQ(capture.Text(), "ERROR: CreateCoinStake : reward out of range (coin " + coin.hash.ToString() +
                                  ":0 is not staked again)\n");
    EXPECT_TRUE(wallet->refusedStakes.IsRefused(coin));
    EXPECT_EQ(wallet->refusedStakes.Describe(), "1 coin is not staked: the stake reward would leave the money range");

    // Every later pass passes the coin over without a word: the log does not fill.
    LogCapture later;
    for (int i = 0; i < 3; i++) {
        SetMockTime(GetTime() + 60);
        txNew = CTransaction();
        EXPECT_FALSE(wallet->CreateCoinStake(*wallet, StakeBits(), 60, 0, txNew, key));
    }
    EXPECT_EQ(later.Text(), "");
    EXPECT_EQ(wallet->refusedStakes.size(), 1u);
}

TEST_F(StakeTest, ARefusedCoinLeavesTheOtherCoinsTheirTurn) {
    // Coins 1 to 4 earn a reward beyond the money range: a wallet of only those refuses
    // each of them, one per pass that finds it as a kernel.
    wallet.reset(new CWallet());
    auto addCoins = [&](int hFrom, int hTo) {
        for (int h = hFrom; h <= hTo; h++) {
            ASSERT_TRUE(wallet->AddKey(chain->Mined().Key(h)));
            wallet->AddToWalletIfInvolvingMe(chain->Mined().Coinbase(h), &chain->Mined().Block(h), true);
        }
    };
    addCoins(1, 4);
    SetMockTime(chain->Tip()->BlockTime() + 8 * 365 * 24 * 60 * 60);
    CTransaction txNew;
    CKey key;
    // Each pass searches the minute before its own coinstake's time stamp.
    for (int nPass = 0; nPass < 100 && wallet->refusedStakes.size() < 4; nPass++) {
        SetMockTime(GetTime() + 60);
        txNew = CTransaction();
        EXPECT_FALSE(wallet->CreateCoinStake(*wallet, StakeBits(), 60, 0, txNew, key));
    }
    ASSERT_EQ(wallet->refusedStakes.size(), 4u);

    // With the ordinary coins beside them, those stake: the refused coins, whose weight
    // would win nearly every search, no longer stand in their way.
    addCoins(5, kBlocks);
    bool fCreated = false;
    for (int nPass = 0; nPass < 500 && !fCreated; nPass++) {
        SetMockTime(GetTime() + 60);
        txNew = CTransaction();
        fCreated = wallet->CreateCoinStake(*wallet, StakeBits(), 60, 0, txNew, key);
    }
    ASSERT_TRUE(fCreated);
    for (int h = 1; h <= 4; h++)
        EXPECT_NE(txNew.vin[0].prevout.hash, chain->Mined().Coinbase(h).GetHash()) << "refused coin " << h;
    EXPECT_EQ(wallet->refusedStakes.size(), 4u);

    // A refused coin that leaves the candidates (spent, say) is forgotten.
    wallet->refusedStakes.Retain({});
    EXPECT_EQ(wallet->refusedStakes.size(), 0u);
    EXPECT_EQ(wallet->refusedStakes.Describe(), "");
}

TEST_F(StakeTest, WeightFromValueCountsCoinDaysPastTheMinimumAge) {
    struct Case {
        int64_t nAge;
        int64_t nValue;
        uint64_t nWeight;
    };
    const Case kCases[] = {
        {-100, 100 * kCoin, 0},                   // received in the future
        {3600, 100 * kCoin, 0},                   // just the minimum age
        {3600 + 86400, 100 * kCoin, 100},         // one day past it
        {3600 + 43200, 3 * kCoin, 1},             // half a day, truncated
    };
    for (const Case& c : kCases) {
        uint64_t nWeight = 99;
        EXPECT_TRUE(wallet->GetStakeWeightFromValue(GetTime() - c.nAge, c.nValue, nWeight));
        EXPECT_EQ(nWeight, c.nWeight) << c.nAge;
    }
}

TEST_F(StakeTest, SignedBlockIsAcceptedAsTheNewTip) {
    std::unique_ptr<CBlock> pblock;
    ASSERT_NO_FATAL_FAILURE(SignStake(pblock));
    EXPECT_TRUE(pblock->IsStakeBlock());
    EXPECT_EQ(pblock->nTime, pblock->vtx[1].nTime);
    EXPECT_TRUE(pblock->CheckBlockSignature());

    bool fOk = false;
    const std::string strLog = CaptureLog([&] { fOk = CheckStake(pblock.get(), *wallet); });
    EXPECT_TRUE(fOk) << strLog;
    EXPECT_EQ(hashBestChain, pblock->GetHash());
    EXPECT_TRUE(pindexBest->IsStakeBlock());
    EXPECT_EQ(wallet->mapRequests.count(pblock->GetHash()), 1u);

    // Handing it in again: its parent is no longer the tip.
    const std::string strStale = CaptureLog([&] { fOk = CheckStake(pblock.get(), *wallet); });
    EXPECT_FALSE(fOk);
    EXPECT_NE(strStale.find("ERROR: CheckStake() : generated block is stale\n"), std::string::npos) << strStale;
}

// The search and the signing run without the wallet's lock: a payment made meanwhile may
// spend the stake's coin. Such a block is dropped, whether the wallet or the pool holds the
// spend, and the chain stays where it was.
TEST_F(StakeTest, AStakeWhoseCoinWasSpentMeanwhileIsDropped) {
    std::unique_ptr<CBlock> pblock;
    ASSERT_NO_FATAL_FAILURE(SignStake(pblock));
    const COutPoint kernel = pblock->vtx[1].vin[0].prevout;
    const uint256 hashTip = hashBestChain;
    CTransaction payment;
    payment.vin.push_back(CTxIn(kernel));
    payment.vout.push_back(CTxOut(kCoin, CScript() << OP_TRUE));
    const std::string strRefused = "ERROR: CheckStake() : " + kernel.ToString() + " was spent while the stake was made\n";

    for (const bool fInWallet : {true, false}) {
        if (fInWallet) {
            LOCK(wallet->cs_wallet);
            wallet->mapWallet[kernel.hash].MarkSpent(kernel.n);
        } else {
            mempool.addUnchecked(payment.GetHash(), payment);
        }
        bool fOk = true;
        const std::string strLog = CaptureLog([&] { fOk = CheckStake(pblock.get(), *wallet); });
        EXPECT_FALSE(fOk) << (fInWallet ? "spent in the wallet" : "spent in the pool");
        EXPECT_NE(strLog.find(strRefused), std::string::npos) << strLog;
        EXPECT_EQ(hashBestChain, hashTip);
        if (fInWallet) {
            LOCK(wallet->cs_wallet);
            wallet->mapWallet[kernel.hash].MarkUnspent(kernel.n);
        } else {
            mempool.remove(payment);
        }
    }
    bool fOk = false;
    const std::string strLog = CaptureLog([&] { fOk = CheckStake(pblock.get(), *wallet); });
    EXPECT_TRUE(fOk) << "with the coin unspent again: " << strLog;
}

TEST_F(StakeTest, SignBlockRefusesWorkTemplatesAndSearchesEachSecondOnce) {
    CBlock work;
    work.vtx.resize(1);
    work.vtx[0].vin.resize(1);
    work.vtx[0].vout.push_back(CTxOut(kCoin, CScript() << OP_TRUE));
    EXPECT_FALSE(work.SignBlock(*wallet, 0));

    // Everything reserved: each new second is searched (and fails), the same second is not.
    OpenSearchWindow();
    nReserveBalance = kCoin * 100 * 25000000;
    std::unique_ptr<CBlock> pblock = CreateNewBlock(wallet.get(), true);
    ASSERT_TRUE(pblock);
    SetMockTime(GetTime() + 5);
    EXPECT_FALSE(pblock->SignBlock(*wallet, 0));
    EXPECT_EQ(nLastCoinStakeSearchInterval.load(), 6);
    nLastCoinStakeSearchInterval = -1;
    EXPECT_FALSE(pblock->SignBlock(*wallet, 0));
    EXPECT_EQ(nLastCoinStakeSearchInterval.load(), -1);
    SetMockTime(GetTime() + 3);
    EXPECT_FALSE(pblock->SignBlock(*wallet, 0));
    EXPECT_EQ(nLastCoinStakeSearchInterval.load(), 3);

    // A clock set back by up to a minute waits for the seconds it searched already; set
    // back further (a correction after running ahead) the search goes on from now.
    const int64_t nSearched = GetTime();
    for (const int64_t nBack : {30, 61, 3 * 86400}) {
        SCOPED_TRACE(nBack);
        SetMockTime(nSearched - nBack);
        nLastCoinStakeSearchInterval = -1;
        EXPECT_FALSE(pblock->SignBlock(*wallet, 0));
        EXPECT_EQ(nLastCoinStakeSearchInterval.load(), nBack > 60 ? 1 : -1);
        SetMockTime(nSearched - nBack + 4);
        EXPECT_FALSE(pblock->SignBlock(*wallet, 0));
        EXPECT_EQ(nLastCoinStakeSearchInterval.load(), nBack > 60 ? 4 : -1);
        SetMockTime(nSearched + 1);
        EXPECT_FALSE(pblock->SignBlock(*wallet, 0));
    }
}

TEST_F(StakeTest, UnchangedPassReusesTheTemplateAndTheStakeInputs) {
    OpenSearchWindow();
    StakeMinterPass pass;
    std::unique_ptr<CBlock> pblockFirst, pblock;
    ASSERT_TRUE(pass.Run(*wallet, pblockFirst));
    ASSERT_TRUE(pblockFirst);
    EXPECT_EQ(pass.TemplatesBuilt(), 1u);

    // Nothing submitted: the tip and the pool are as they were. The next second's pass
    // builds no template and reads no stake input from disk again, and gives the block a
    // fresh template would.
    SetMockTime(GetTime() + 1);
    const uint64_t nReadsBefore = wallet->stakeInputCache.Reads();
    ASSERT_TRUE(pass.Run(*wallet, pblock));
    ASSERT_TRUE(pblock);
    EXPECT_EQ(pass.TemplatesBuilt(), 1u);
    EXPECT_EQ(wallet->stakeInputCache.Reads(), nReadsBefore);
    std::unique_ptr<CBlock> pfresh = CreateNewBlock(wallet.get(), true);
    ASSERT_TRUE(pfresh);
    EXPECT_EQ(pblock->hashPrevBlock, pfresh->hashPrevBlock);
    EXPECT_EQ(pblock->nBits, pfresh->nBits);
    EXPECT_EQ(pblock->vtx.size(), pfresh->vtx.size() + 1);
    EXPECT_EQ(pblock->vtx[0].vin[0].scriptSig, pfresh->vtx[0].vin[0].scriptSig);
    EXPECT_EQ(pblock->vtx[1].vin[0].prevout, pblockFirst->vtx[1].vin[0].prevout);

    // A pool change makes the next pass build again.
    {
        LOCK(cs_main);
        nTransactionsUpdated++;
    }
    SetMockTime(GetTime() + 1);
    ASSERT_TRUE(pass.Run(*wallet, pblock));
    EXPECT_EQ(pass.TemplatesBuilt(), 2u);
    // So does a new tip.
    ASSERT_TRUE(pblock);
    ASSERT_TRUE(CheckStake(pblock.get(), *wallet));
    SetMockTime(GetTime() + 1);
    ASSERT_TRUE(pass.Run(*wallet, pblock));
    EXPECT_EQ(pass.TemplatesBuilt(), 3u);
    if (pblock) {
        EXPECT_EQ(pblock->hashPrevBlock, hashBestChain);
    }
}

// The minter builds no template for a wallet whose coins cannot stake: such a wallet
// holds no coin CreateCoinStake would choose that is old enough for a kernel. Coin 2
// (25,000,000 coins) is one from the second its transaction is nStakeMinAge old; before
// that no search finds it, and a day later one finds it within a minute.
TEST_F(StakeTest, AStakeCandidateIsAChosenCoinOldEnoughForAKernel) {
    wallet.reset(new CWallet());
    ASSERT_TRUE(wallet->AddKey(chain->Mined().Key(2)));
    wallet->AddToWalletIfInvolvingMe(chain->Mined().Coinbase(2), &chain->Mined().Block(2), true);
    const int64_t nOldEnough = (int64_t)chain->Mined().Coinbase(2).nTime + nStakeMinAge;
    auto search = [&](int64_t nSearch) {
        CTransaction txNew;
        txNew.nTime = (uint32_t)nSearch;
        CKey key;
        return wallet->CreateCoinStake(*wallet, StakeBits(), 60, 0, txNew, key);
    };
    for (int64_t nSearch = nOldEnough - 3; nSearch <= nOldEnough + 3; nSearch++) {
        SCOPED_TRACE(nSearch - nOldEnough);
        EXPECT_EQ(WalletHasStakeCandidate(*wallet, nSearch), nSearch >= nOldEnough);
        if (nSearch < nOldEnough) {
            EXPECT_FALSE(search(nSearch));
        }
    }
    bool fFound = false;
    for (int64_t nSearch = nOldEnough + 86400; nSearch < nOldEnough + 86400 + 60 && !fFound; nSearch++) {
        EXPECT_TRUE(WalletHasStakeCandidate(*wallet, nSearch));
        fFound = search(nSearch);
    }
    EXPECT_TRUE(fFound) << "a day old, the coin stakes";

    // Nothing chosen: a balance all reserved, or coins not deep enough (coin 12 lies 19
    // blocks deep). And a wallet without coins.
    nReserveBalance = kCoin * 100 * 25000000;
    EXPECT_FALSE(WalletHasStakeCandidate(*wallet, GetAdjustedTime()));
    nReserveBalance = 0;
    EXPECT_TRUE(WalletHasStakeCandidate(*wallet, GetAdjustedTime()));
    wallet.reset(new CWallet());
    EXPECT_FALSE(WalletHasStakeCandidate(*wallet, GetAdjustedTime()));
    ASSERT_TRUE(wallet->AddKey(chain->Mined().Key(12)));
    wallet->AddToWalletIfInvolvingMe(chain->Mined().Coinbase(12), &chain->Mined().Block(12), true);
    EXPECT_FALSE(WalletHasStakeCandidate(*wallet, GetAdjustedTime()));
}

// A pass for a wallet that cannot stake builds no template, however the pool changes, and
// moves the search window on exactly as a search that found nothing would; the staking
// status reads the same. Once the wallet can stake, the next pass builds and searches the
// seconds after the last one passed.
TEST_F(StakeTest, APassWithoutAStakeCandidateBuildsNoTemplate) {
    CWallet* pfunded = wallet.release();
    std::unique_ptr<CWallet> funded(pfunded);
    wallet.reset(new CWallet());
    OpenSearchWindow();  // through the empty wallet: nothing stakes
    // A refusal of a coin that has left the wallet is forgotten, as a search forgets it.
    wallet->refusedStakes.Refuse(COutPoint(chain->Mined().Coinbase(1).GetHash(), 0));

    StakeMinterPass pass;
    std::unique_ptr<CBlock> pblock;
    SetMockTime(GetTime() + 4);
    for (int i = 0; i < 3; i++) {
        {
            LOCK(cs_main);
            nTransactionsUpdated++;
        }
        nLastCoinStakeSearchInterval = -1;
        ASSERT_TRUE(pass.Run(*wallet, pblock));
        EXPECT_FALSE(pblock);
        // The first pass closes the five seconds since the window opened; the same
        // second again searches nothing and leaves the status as it was.
        EXPECT_EQ(nLastCoinStakeSearchInterval.load(), i == 0 ? 5 : -1) << i;
    }
    EXPECT_EQ(pass.TemplatesBuilt(), 0u);
    EXPECT_EQ(wallet->refusedStakes.size(), 0u);
    EXPECT_EQ(wallet->refusedStakes.Describe(), "");

    // The funded wallet: the next pass builds a template, searches from the second after
    // the one passed and finds the stake a fresh search of those seconds finds.
    SetMockTime(GetTime() + 1);
    ASSERT_TRUE(pass.Run(*funded, pblock));
    EXPECT_EQ(pass.TemplatesBuilt(), 1u);
    ASSERT_TRUE(pblock) << "the funded wallet stakes in its first second";
    EXPECT_EQ(pblock->vtx[1].nTime, (uint32_t)GetAdjustedTime());

    // The candidate seen is taken for granted for a minute; then the empty wallet builds
    // nothing again.
    SetMockTime(GetTime() + 61);
    {
        LOCK(cs_main);
        nTransactionsUpdated++;
    }
    ASSERT_TRUE(pass.Run(*wallet, pblock));
    EXPECT_FALSE(pblock);
    EXPECT_EQ(pass.TemplatesBuilt(), 1u);
    wallet = std::move(funded);
}

TEST_F(StakeTest, TheSearchRunsAtTheLowestPriorityAndThePassAtTheCallers) {
    StakeMinterPass pass;
    const int nCallerPriority = getpriority(PRIO_PROCESS, 0);
    EXPECT_EQ(pass.SearchThread().Priority(), 19) << "20 is taken as the lowest, 19";
    EXPECT_EQ(getpriority(PRIO_PROCESS, 0), nCallerPriority);

    // The job runs elsewhere, and what it throws reaches the caller.
    std::thread::id idJob;
    pass.SearchThread().Run([&] { idJob = std::this_thread::get_id(); });
    EXPECT_NE(idJob, std::this_thread::get_id());
    EXPECT_THROW(pass.SearchThread().Run([] { throw std::runtime_error("index unreadable"); }), std::runtime_error);
    int nRuns = 0;
    pass.SearchThread().Run([&] { nRuns++; });
    EXPECT_EQ(nRuns, 1) << "the thread goes on after a job that threw";
}

// The staking status reads the last search window; once the minter thread has ended,
// whatever ended it, no search runs and the status must not say that one does.
TEST_F(StakeTest, AMinterThatEndedLeavesNoSearchInterval) {
    nLastCoinStakeSearchInterval = 16;
    fShutdown = true;  // the quickest way out of the minter's loop
    StartStakeMiner(wallet.get());
    StopStakeMiner();
    fShutdown = false;
    EXPECT_EQ(nLastCoinStakeSearchInterval.load(), 0);
}

TEST_F(StakeTest, StakeInputCacheRereadsWhenTheBlockLeavesTheBestChain) {
    StakeInputCache cache;
    CTxDB txdb("r");
    const uint256 hashTx = chain->Mined().Coinbase(2).GetHash();
    StakeInputLocation loc1, loc2;
    ASSERT_TRUE(cache.Lookup(txdb, hashTx, loc1));
    ASSERT_TRUE(cache.Lookup(txdb, hashTx, loc2));
    EXPECT_EQ(cache.Reads(), 1u);
    EXPECT_EQ(loc1.hashBlock, chain->Index(2)->GetBlockHash());
    const CDiskTxPos pos = chain->TxPos(2, 0);
    EXPECT_EQ(loc2.nTxOffset, pos.nTxPos - pos.nBlockPos);
    EXPECT_EQ(loc2.header.GetHash(), loc1.hashBlock);

    // Off the best chain (as after a reorganisation) the entry is not trusted again.
    CBlockIndex* pindex = chain->Index(2);
    CBlockIndex* pnextSaved = pindex->pnext;
    pindex->pnext = nullptr;
    ASSERT_TRUE(cache.Lookup(txdb, hashTx, loc2));
    pindex->pnext = pnextSaved;
    EXPECT_EQ(cache.Reads(), 2u);
    EXPECT_EQ(cache.size(), 0u);  // not kept: the block it was read from is off the chain

    EXPECT_FALSE(cache.Lookup(txdb, uint256(42), loc2));
    cache.Retain({});
    EXPECT_EQ(cache.size(), 0u);
}

// Coins of one script in several transactions, for combining. On the 30-block chain:
//   block 31 (tip + 3,000 s): the kernel transaction, 100 coins and a sibling of half a
//     coin, stamped with the block's time;
//   block 32, about 3,000 days later: nothing (the kernel's age makes its hash meet the
//     target almost every second, although 100 coins stay below the combining threshold);
//   block 33, 5,000 s after that: three transactions stamped 8,100 s before the clock
//     (old enough to be combined): a coin of exactly 1,000 coins and five of half a coin;
//     120 coins of half a coin; and one of half a coin stamped 5,000 s before the clock,
//     too young to be combined;
//   blocks 34 to 53, 150 s apart, so that block 33 has 21 confirmations but is too recent
//     for any of its coins to be a kernel;
// the clock 100 s after the tip. Each test lets the wallet see the transactions it names.
class CombineStakeTest : public StakeTest {
protected:
    void SetUp() override {
        StakeTest::SetUp();
        key.MakeNewKey(true);
        script = CScript() << key.GetPubKey() << OP_CHECKSIG;
        const MinedChain& mined = chain->Mined();
        const uint32_t nTime31 = (uint32_t)chain->Tip()->BlockTime() + 3000;
        auto spendCoinbase = [&](int h, const std::vector<int64_t>& vValues, uint32_t nTime) {
            return SpendCoinbaseInto(mined, h, vValues, script, kCoin, nTime);
        };
        txKernel = spendCoinbase(1, {100 * kCoin, kCoin / 2}, nTime31);
        ASSERT_TRUE(chain->MineAndAppend({txKernel}, nTime31));
        const uint32_t nTime32 = nTime31 + 3000u * 24 * 60 * 60;
        ASSERT_TRUE(chain->MineAndAppend({}, nTime32));
        const uint32_t nTime33 = nTime32 + 5000;
        const int64_t nClock = (int64_t)nTime33 + 20 * 150 + 100;
        std::vector<int64_t> vFew{1000 * kCoin};
        for (int i = 0; i < 5; i++) vFew.push_back(kCoin / 2);
        txFew = spendCoinbase(2, vFew, (uint32_t)(nClock - 8100));
        txMany = spendCoinbase(3, std::vector<int64_t>(120, kCoin / 2), (uint32_t)(nClock - 8100));
        txYoung = spendCoinbase(4, {kCoin / 2}, (uint32_t)(nClock - 5000));
        ASSERT_TRUE(chain->MineAndAppend({txFew, txMany, txYoung}, nTime33));
        for (int i = 1; i <= 20; i++) ASSERT_TRUE(chain->MineAndAppend({}, nTime33 + 150 * i));
        SetMockTime(nClock);

        wallet.reset(new CWallet());
        ASSERT_TRUE(wallet->AddKey(key));
    }
    void See(const CTransaction& tx, int nHeight) {
        CBlock block;
        ASSERT_TRUE(block.ReadFromDisk(chain->Index(nHeight)));
        ASSERT_TRUE(wallet->AddToWalletIfInvolvingMe(tx, &block, true));
    }
    std::set<COutPoint> Inputs(const CTransaction& tx) {
        std::set<COutPoint> set;
        for (const CTxIn& txin : tx.vin) set.insert(txin.prevout);
        return set;
    }

    CKey key;
    CScript script;
    CTransaction txKernel, txFew, txMany, txYoung;
};

TEST_F(CombineStakeTest, CombinesOldSmallCoinsOfTheKernelsScriptFromOtherTransactions) {
    See(txKernel, 31);
    See(txFew, 33);
    See(txYoung, 33);
    CTransaction txNew;
    CKey keyStake;
    ASSERT_TRUE(wallet->CreateCoinStake(*wallet, StakeBits(), 60, 0, txNew, keyStake));
    ASSERT_EQ(txNew.vin[0].prevout, COutPoint(txKernel.GetHash(), 0));
    ASSERT_EQ(txNew.vout.size(), 2u) << "a kernel thousands of days old is not split";
    EXPECT_EQ(txNew.vout[1].scriptPubKey, script);
    // The five old half coins join; the kernel's sibling, the 1,000-coin coin and the
    // young coin do not.
    std::set<COutPoint> expected{COutPoint(txKernel.GetHash(), 0)};
    for (unsigned int n = 1; n <= 5; n++) expected.insert(COutPoint(txFew.GetHash(), n));
    EXPECT_EQ(Inputs(txNew), expected);
    EXPECT_EQ(txNew.vin.size(), 6u);
}

TEST_F(CombineStakeTest, CombiningStopsAtOneHundredInputs) {
    See(txKernel, 31);
    See(txMany, 33);
    CTransaction txNew;
    CKey keyStake;
    ASSERT_TRUE(wallet->CreateCoinStake(*wallet, StakeBits(), 60, 0, txNew, keyStake));
    ASSERT_EQ(txNew.vin[0].prevout, COutPoint(txKernel.GetHash(), 0));
    EXPECT_EQ(txNew.vin.size(), 100u);
    for (unsigned int i = 1; i < txNew.vin.size(); i++) EXPECT_EQ(txNew.vin[i].prevout.hash, txMany.GetHash());
    // Every input is signed.
    for (unsigned int i = 0; i < txNew.vin.size(); i++)
        EXPECT_TRUE(VerifySignature(i == 0 ? txKernel : txMany, txNew, i, 0)) << i;
}

}  // namespace

namespace {

// Eleven blocks 60 s apart on the tip, the middle one at nMedian: the median of the last
// eleven is nMedian and the tip is nMedian + 300, so the tip's time less 300 is nMedian too.
void AppendBlocksWithMedian(InstalledChain& chain, int64_t nMedian) {
    for (int k = 0; k <= 10; k++) ASSERT_TRUE(chain.MineAndAppend({}, (uint32_t)(nMedian - 300 + 60 * k)));
    ASSERT_EQ(chain.Tip()->MedianTimePast(), nMedian);
}

}  // namespace

// The search window is one second, so the coinstake is stamped with the search time itself.
TEST_F(StakeTest, SignBlockRefusesACoinstakeStampedAtTheMedianTimePast) {
    const int64_t nSearch = GetTime() + 1;  // the second OpenSearchWindow opens
    AppendBlocksWithMedian(*chain, nSearch);
    OpenSearchWindow();
    ASSERT_EQ(GetTime(), nSearch);
    std::unique_ptr<CBlock> pblock = CreateNewBlock(wallet.get(), true);
    ASSERT_TRUE(pblock);
    EXPECT_FALSE(pblock->SignBlock(*wallet, 0));
    EXPECT_EQ(pblock->vtx.size(), 1u);
}

TEST_F(StakeTest, SignBlockTakesACoinstakeStampedJustAfterTheMedianTimePast) {
    const int64_t nSearch = GetTime() + 1;
    AppendBlocksWithMedian(*chain, nSearch - 1);
    OpenSearchWindow();
    ASSERT_EQ(GetTime(), nSearch);
    std::unique_ptr<CBlock> pblock = CreateNewBlock(wallet.get(), true);
    ASSERT_TRUE(pblock);
    ASSERT_TRUE(pblock->SignBlock(*wallet, 0));
    EXPECT_EQ(pblock->vtx[1].nTime, (uint32_t)nSearch);
}
