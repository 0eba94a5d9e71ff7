#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "chain/blockfile.h"
#include "chain/chainstate.h"
#include "chain/reward.h"
#include "chain/txdb.h"
#include "common/chain_fixture.h"
#include "common/log_capture.h"
#include "primitives/block.h"
#include "primitives/transaction.h"
#include "support/logging.h"
#include "support/options.h"
#include "support/strencodings.h"

namespace {

const int64_t COIN = 100000000;

// Saves the best-chain globals the reward rules read and puts them back afterwards.
class BestChainGuard {
public:
    BestChainGuard() : pindexSaved(pindexBest), nHeightSaved(nBestHeight) {}
    ~BestChainGuard() {
        pindexBest = pindexSaved;
        nBestHeight = nHeightSaved;
    }
    void SetTip(int nHeight) {
        tip.nHeight = nHeight;
        pindexBest = &tip;
        nBestHeight = nHeight;
    }

private:
    CBlockIndex* pindexSaved;
    int nHeightSaved;
    CBlockIndex tip;
};

}  // namespace

struct MultiplierCase {
    int nHeight;
    int64_t nMultiplier;
};
const MultiplierCase kMultiplierCases[] = {
    {INT_MIN, 80},   {-1, 80},        {0, 80},         {87600, 80},     {87601, 40},
    {175200, 40},    {175201, 2},     {350400, 2},     {350401, 1},     {403800, 1},
    {403801, 48},    {614040, 48},    {614041, 24},    {824280, 24},    {824281, 12},
    {1034520, 12},   {1034521, 6},    {1244760, 6},    {1244761, 3},    {1455000, 3},
    {1455001, 2},    {1665240, 2},    {1665241, 1},    {INT_MAX, 1},
};

TEST(StakeMultiplier, ChangesExactlyAtTheBandBounds) {
    for (const auto& c : kMultiplierCases)
        EXPECT_EQ(GetProofOfStakeMultiplier(c.nHeight), c.nMultiplier) << c.nHeight;
}

TEST(ProofOfWorkReward, FirstFourBlocksAfterGenesisCarryTheLaunchSubsidy) {
    BestChainGuard guard;
    guard.SetTip(0);
    EXPECT_EQ(GetProofOfWorkReward(0), 25000000 * COIN);
    guard.SetTip(3);
    EXPECT_EQ(GetProofOfWorkReward(12345), 25000000 * COIN + 12345);
    guard.SetTip(4);
    EXPECT_EQ(GetProofOfWorkReward(0), 1 * COIN);
    EXPECT_EQ(GetProofOfWorkReward(12345), 1 * COIN + 12345);
    guard.SetTip(500000);
    EXPECT_EQ(GetProofOfWorkReward(7), 1 * COIN + 7);
}

struct StakeRewardCase {
    int nBestHeight;
    int64_t nCoinAge;
    int64_t nReward;
};
const StakeRewardCase kStakeRewardCases[] = {
    {500000, 365, 119920320},  // 2,498,340 x 48
    {380000, 365, 2498340},
    {50000, 365, 199867200},   // 2,498,340 x 80
    {380000, 1, 6844},
    {50000, 1, 6844 * 80},     // truncated before scaling: not 82,500,000 x 80 / 12,053
    {500000, 0, 0},
    // The largest coin age whose product still fits, and the first that wraps: the
    // result is the two's-complement value of the 64-bit product, divided and scaled.
    {380000, 111798448931LL, 765234550469385LL},
    {380000, 111798448932LL, -765234550470385LL},
    {500000, 111798448932LL, -36731258422578480LL},
    {380000, 1LL << 40, -126442468848233LL},
    {380000, INT64_MAX, -6844},
    {380000, -1, -6844},  // a coin age of 2^64 - 1 passed through the signed argument
};

TEST(ProofOfStakeReward, FollowsTheBestHeightAndWrapsHugeCoinAges) {
    BestChainGuard guard;
    for (const auto& c : kStakeRewardCases) {
        guard.SetTip(c.nBestHeight);
        EXPECT_EQ(GetProofOfStakeReward(c.nBestHeight + 1, c.nCoinAge, 0), c.nReward)
            << "best height " << c.nBestHeight << " coin age " << c.nCoinAge;
    }
}

TEST(ProofOfStakeReward, IgnoresTheHeightAndFeeArguments) {
    BestChainGuard guard;
    guard.SetTip(380000);
    EXPECT_EQ(GetProofOfStakeReward(50000, 365, 5 * COIN), 2498340);
    EXPECT_EQ(GetProofOfStakeReward(1700000, 365, -COIN), 2498340);
}

namespace {

// Turns on -debug with one of the consensus print switches and captures the log of f.
template <typename F>
std::string CaptureDebugLog(const char* pszSwitch, F f) {
    const bool fSavedDebug = fDebug;
    const std::map<std::string, std::string> savedArgs = mapArgs;
    fDebug = true;
    mapArgs[pszSwitch] = "1";
    std::string strLog = CaptureLog(f);
    mapArgs = savedArgs;
    fDebug = fSavedDebug;
    return strLog;
}

}  // namespace

TEST(RewardDebugLines, PrintCreationNamesTheAmounts) {
    BestChainGuard guard;
    guard.SetTip(4);
    EXPECT_EQ(CaptureDebugLog("-printcreation", [] { GetProofOfWorkReward(7); }),
              "GetProofOfWorkReward() : create=" + FormatMoney(COIN) + " nSubsidy=100000000\n");
    guard.SetTip(500000);
    EXPECT_EQ(CaptureDebugLog("-printcreation", [] { GetProofOfStakeReward(500001, 365, 0); }),
              "GetProofOfStakeReward(): create=" + FormatMoney(119920320) + " nCoinAge=365\n");
    // Without the switch, -debug alone says nothing.
    EXPECT_EQ(CaptureDebugLog("-printcoinage", [] { GetProofOfStakeReward(500001, 365, 0); }), "");
}

// ---- Coin age over real block files and index records ----

namespace {

// A data directory of its own, so that the block files and the index database start
// empty; the process-wide handle, the data directory and the block-file counter are put
// back afterwards.
class CoinAgeTest : public ::testing::Test {
protected:
    void SetUp() override {
        nStakeMinAgeSaved = nStakeMinAge;
        dataDir.reset(new PrivateDataDir("coinage"));
        txdb = new CTxDB("cr+");
    }

    void TearDown() override {
        delete txdb;
        dataDir.reset();
        nStakeMinAge = nStakeMinAgeSaved;
    }

    static CTransaction MakeTx(uint32_t nTime, const std::vector<COutPoint>& inputs,
                               const std::vector<int64_t>& values) {
        CTransaction tx;
        tx.nTime = nTime;
        for (const COutPoint& prevout : inputs) tx.vin.push_back(CTxIn(prevout));
        for (int64_t nValue : values) tx.vout.push_back(CTxOut(nValue, CScript() << OP_TRUE));
        return tx;
    }

    // Stores a block of time nBlockTime holding txPrev behind a coinbase, and its index
    // record, as block connection would; returns txPrev's record.
    CTxIndex StoreInBlock(const CTransaction& txPrev, uint32_t nBlockTime) {
        CBlock block;
        block.nTime = nBlockTime;
        block.vtx.push_back(MakeTx(nBlockTime, {COutPoint()}, {0}));
        block.vtx.push_back(txPrev);
        block.hashMerkleRoot = block.BuildMerkleTree();
        unsigned int nFile = 0, nBlockPos = 0;
        EXPECT_TRUE(block.WriteToDisk(nFile, nBlockPos));
        const unsigned int nTxPos = nBlockPos + 80 + 1 +
                                    ::GetSerializeSize(block.vtx[0], SERIAL_DISK, SERIAL_DEFAULT_VERSION);
        CTxIndex txindex(CDiskTxPos(nFile, nBlockPos, nTxPos), txPrev.vout.size());
        EXPECT_TRUE(txdb->UpdateTxIndex(txPrev.GetHash(), txindex));
        return txindex;
    }

    std::unique_ptr<PrivateDataDir> dataDir;
    unsigned int nStakeMinAgeSaved = 0;
    CTxDB* txdb = nullptr;
};

const uint32_t T0 = 1600000000;
const uint32_t DAY = 86400;

}  // namespace

TEST_F(CoinAgeTest, OneCoinRestingOneDayIsOneCoinDay) {
    const CTransaction txPrev = MakeTx(T0, {}, {1 * COIN, 10 * COIN});
    StoreInBlock(txPrev, T0);
    const uint256 h = txPrev.GetHash();

    struct Case { const char* name; uint32_t nTime; std::vector<COutPoint> inputs; uint64_t nCoinAge; };
    const Case cases[] = {
        {"one coin, one day", T0 + DAY, {COutPoint(h, 0)}, 1},
        {"one coin, a second short of two days", T0 + 2 * DAY - 1, {COutPoint(h, 0)}, 1},
        {"ten coins, three days", T0 + 3 * DAY, {COutPoint(h, 1)}, 30},
        {"both outputs, two days", T0 + 2 * DAY, {COutPoint(h, 0), COutPoint(h, 1)}, 22},
        {"unknown transaction adds nothing", T0 + DAY, {COutPoint(uint256(12345), 0)}, 0},
        {"output index past the end adds nothing", T0 + DAY, {COutPoint(h, 2), COutPoint(h, 0)}, 1},
        {"below the minimum age adds nothing", T0 + DAY - 1, {COutPoint(h, 1)}, 0},
    };
    for (const auto& c : cases) {
        uint64_t nCoinAge = 99;
        EXPECT_TRUE(MakeTx(c.nTime, c.inputs, {1}).GetCoinAge(*txdb, nCoinAge)) << c.name;
        EXPECT_EQ(nCoinAge, c.nCoinAge) << c.name;
    }
}

TEST_F(CoinAgeTest, MinimumAgeCountsFromTheBlockButAgeFromTheTransaction) {
    // The spent transaction is stamped ten days before its block; the spend comes one
    // second before the block is a day old, so the input is still too young.
    const uint32_t nBlockTime = T0 + 10 * DAY;
    const CTransaction txPrev = MakeTx(T0, {}, {1 * COIN});
    StoreInBlock(txPrev, nBlockTime);
    uint64_t nCoinAge = 99;
    ASSERT_TRUE(MakeTx(nBlockTime + DAY - 1, {COutPoint(txPrev.GetHash(), 0)}, {1})
                    .GetCoinAge(*txdb, nCoinAge));
    EXPECT_EQ(nCoinAge, 0u);
    // One second later the whole eleven days since the transaction's own time count.
    ASSERT_TRUE(MakeTx(nBlockTime + DAY, {COutPoint(txPrev.GetHash(), 0)}, {1})
                    .GetCoinAge(*txdb, nCoinAge));
    EXPECT_EQ(nCoinAge, 11u);
}

TEST_F(CoinAgeTest, CentSecondsTruncatePerInput) {
    // One unit and 99,999,999 units resting a day make exactly one coin-day together, but
    // each input's cent-seconds are truncated on their own (0 and 8,639,999), so the
    // transaction falls just short of it.
    const CTransaction txPrev = MakeTx(T0, {}, {1, 1 * COIN - 1});
    StoreInBlock(txPrev, T0);
    const uint256 h = txPrev.GetHash();
    uint64_t nCoinAge = 99;
    ASSERT_TRUE(MakeTx(T0 + DAY, {COutPoint(h, 0), COutPoint(h, 1)}, {1}).GetCoinAge(*txdb, nCoinAge));
    EXPECT_EQ(nCoinAge, 0u);
}

TEST_F(CoinAgeTest, FailsOnTimestampViolationAndUnreadableHeader) {
    const CTransaction txPrev = MakeTx(T0 + 5, {}, {1 * COIN});
    const CTxIndex txindex = StoreInBlock(txPrev, T0);
    uint64_t nCoinAge = 99;
    EXPECT_FALSE(MakeTx(T0 + 4, {COutPoint(txPrev.GetHash(), 0)}, {1}).GetCoinAge(*txdb, nCoinAge));
    EXPECT_EQ(nCoinAge, 0u);

    // The transaction reads, but its record names a block position past the file's end.
    CTxIndex broken = txindex;
    broken.pos.nBlockPos = 0x7fffff00;
    ASSERT_TRUE(txdb->UpdateTxIndex(txPrev.GetHash(), broken));
    EXPECT_FALSE(MakeTx(T0 + 2 * DAY, {COutPoint(txPrev.GetHash(), 0)}, {1}).GetCoinAge(*txdb, nCoinAge));

    // A record in a block file that does not exist is merely skipped.
    broken.pos.nFile = 999;
    ASSERT_TRUE(txdb->UpdateTxIndex(txPrev.GetHash(), broken));
    nCoinAge = 99;
    EXPECT_TRUE(MakeTx(T0 + 2 * DAY, {COutPoint(txPrev.GetHash(), 0)}, {1}).GetCoinAge(*txdb, nCoinAge));
    EXPECT_EQ(nCoinAge, 0u);
}

TEST_F(CoinAgeTest, PrintCoinAgeLogsEachInputAndTheTotals) {
    const CTransaction txPrev = MakeTx(T0, {}, {1 * COIN});
    StoreInBlock(txPrev, T0);
    const CTransaction spend = MakeTx(T0 + DAY, {COutPoint(txPrev.GetHash(), 0)}, {1});
    uint64_t nCoinAge = 0;
    EXPECT_EQ(CaptureDebugLog("-printcoinage", [&] { EXPECT_TRUE(spend.GetCoinAge(*txdb, nCoinAge)); }),
              "coin age nValueIn=100000000 nTimeDiff=86400 bnCentSecond=8640000\n"
              "coin age bnCoinDay=1\n");
    delete txdb;  // the block opens its own read-only handle on the shared database
    txdb = nullptr;
    CBlock block;
    block.vtx.push_back(spend);
    EXPECT_EQ(CaptureDebugLog("-printcoinage", [&] { EXPECT_TRUE(block.GetCoinAge(nCoinAge)); }),
              "coin age nValueIn=100000000 nTimeDiff=86400 bnCentSecond=8640000\n"
              "coin age bnCoinDay=1\n"
              "block coin age total nCoinDays=1\n");
}

TEST_F(CoinAgeTest, CoinbaseHasNoAge) {
    uint64_t nCoinAge = 99;
    EXPECT_TRUE(MakeTx(T0, {COutPoint()}, {50 * COIN}).GetCoinAge(*txdb, nCoinAge));
    EXPECT_EQ(nCoinAge, 0u);
}

TEST_F(CoinAgeTest, TestNetworkMinimumAgeIsOneHour) {
    nStakeMinAge = 3600;  // as the test-network parameters set it; restored by TearDown
    const CTransaction txPrev = MakeTx(T0, {}, {240 * COIN});
    StoreInBlock(txPrev, T0);
    uint64_t nCoinAge = 99;
    ASSERT_TRUE(MakeTx(T0 + 3600, {COutPoint(txPrev.GetHash(), 0)}, {1}).GetCoinAge(*txdb, nCoinAge));
    EXPECT_EQ(nCoinAge, 10u);  // 240 coins x 1/24 day
}

TEST_F(CoinAgeTest, BlockCoinAgeSumsItsTransactionsWithAFloorOfOne) {
    const CTransaction txPrev = MakeTx(T0, {}, {1 * COIN, 2 * COIN});
    StoreInBlock(txPrev, T0);
    const uint256 h = txPrev.GetHash();
    delete txdb;  // the block opens its own read-only handle on the shared database
    txdb = nullptr;

    CBlock young;
    young.vtx.push_back(MakeTx(T0 + 10, {COutPoint()}, {1 * COIN}));
    young.vtx.push_back(MakeTx(T0 + 10, {COutPoint(h, 0)}, {1}));
    uint64_t nCoinAge = 0;
    ASSERT_TRUE(young.GetCoinAge(nCoinAge));
    EXPECT_EQ(nCoinAge, 1u);

    CBlock aged;
    aged.vtx.push_back(MakeTx(T0 + 2 * DAY, {COutPoint()}, {1 * COIN}));
    aged.vtx.push_back(MakeTx(T0 + 2 * DAY, {COutPoint(h, 0)}, {1}));
    aged.vtx.push_back(MakeTx(T0 + 3 * DAY, {COutPoint(h, 1)}, {1}));
    ASSERT_TRUE(aged.GetCoinAge(nCoinAge));
    EXPECT_EQ(nCoinAge, 2u + 6u);

    CBlock violating;
    violating.vtx.push_back(MakeTx(T0 + 2 * DAY, {COutPoint(h, 0)}, {1}));
    violating.vtx.push_back(MakeTx(T0 - 1, {COutPoint(h, 1)}, {1}));
    EXPECT_FALSE(violating.GetCoinAge(nCoinAge));
}
