#include <gtest/gtest.h>

#include <deque>
#include <map>
#include <string>

#include "chain/blockfile.h"
#include "chain/chainstate.h"
#include "chain/kernel.h"
#include "chain/stakemodifier.h"
#include "chain/txdb.h"
#include "common/chain_fixture.h"
#include "common/log_capture.h"
#include "primitives/block.h"
#include "primitives/transaction.h"
#include "support/bignum.h"
#include "support/hash.h"
#include "support/logging.h"
#include "support/strencodings.h"
#include "support/timedata.h"
#include "support/ui_interface.h"
#include "support/version.h"

namespace {

const int64_t kCoin = 100000000;
const int64_t kDay = 24 * 60 * 60;
const int64_t kSelectionInterval = 21135;
const uint32_t kBlockTime = 1400000000;
// 0xffff * 2^232, about 2^248: weighted by kBigStake it lies above every hash.
const unsigned int kHugeBits = 0x2000ffff;
const int64_t kBigStake = 1000 * kCoin;
const uint64_t kModifier = 0x0123456789abcdefULL;

CBigNum Target(unsigned int nBits) {
    CBigNum bn;
    bn.SetCompact(nBits);
    return bn;
}

// The kernel record laid out by hand, so that the field order is checked independently.
uint256 KernelHash(uint64_t nModifier, uint32_t nTimeBlockFrom, uint32_t nTxPrevOffset,
                   uint32_t nTimeTxPrev, uint32_t nPrevout, uint32_t nTimeTx) {
    unsigned char buf[28];
    for (int i = 0; i < 8; i++) buf[i] = (unsigned char)(nModifier >> (8 * i));
    const uint32_t fields[5] = {nTimeBlockFrom, nTxPrevOffset, nTimeTxPrev, nPrevout, nTimeTx};
    for (int f = 0; f < 5; f++)
        for (int i = 0; i < 4; i++) buf[8 + 4 * f + i] = (unsigned char)(fields[f] >> (8 * i));
    return Hash256Bytes(buf, sizeof(buf));
}

// A stretch of the best chain in mapBlockIndex: the block that holds a spent output and the
// entries after it, each with a chosen time and, where it generated one, a modifier. The
// chain globals it touches are restored on destruction.
class KernelChain {
public:
    KernelChain() : savedIndex_(mapBlockIndex), fSavedDebug_(fDebug), nSavedMinAge_(nStakeMinAge) {
        mapBlockIndex.clear();
        fDebug = false;
        nStakeMinAge = 24 * 60 * 60;
        SetMockTime(kBlockTime + 100 * kDay);  // the chain below is long settled
    }
    ~KernelChain() {
        mapBlockIndex = savedIndex_;
        fDebug = fSavedDebug_;
        nStakeMinAge = nSavedMinAge_;
        SetMockTime(0);
    }

    // Indexes blockFrom at nHeight; it becomes the tip.
    CBlockIndex* AddFrom(const CBlock& block, int nHeight) {
        return Link(block.GetHash(), nHeight, block.nTime, false, 0);
    }
    // Appends an entry nOffset seconds after the from block's time.
    CBlockIndex* Add(int64_t nOffset, bool fGenerated, uint64_t nModifier = 0) {
        const CBlockIndex* pprev = entries_.back();
        return Link(uint256((uint64_t)(1000 + entries_.size())), pprev->nHeight + 1,
                    (uint32_t)(entries_.front()->nTime + nOffset), fGenerated, nModifier);
    }

private:
    CBlockIndex* Link(const uint256& hash, int nHeight, uint32_t nTime, bool fGenerated,
                      uint64_t nModifier) {
        storage_.emplace_back();
        CBlockIndex* pindex = &storage_.back();
        pindex->phashBlock = &mapBlockIndex.emplace(hash, pindex).first->first;
        pindex->nHeight = nHeight;
        pindex->nTime = nTime;
        pindex->StoreStakeModifier(nModifier, fGenerated);
        if (!entries_.empty()) {
            pindex->pprev = entries_.back();
            entries_.back()->pnext = pindex;
        }
        entries_.push_back(pindex);
        return pindex;
    }

    BlockMap savedIndex_;
    bool fSavedDebug_;
    unsigned int nSavedMinAge_;
    std::deque<CBlockIndex> storage_;  // stable addresses
    std::deque<CBlockIndex*> entries_;
};

// A spent transaction stamped at its block's time, its block and the usual chain after it:
// a modifier generated exactly one selection interval after the block.
struct KernelSetup {
    KernelChain chain;
    CBlock blockFrom;
    CTransaction txPrev;
    COutPoint prevout;
    static const unsigned int nOffset = 81;

    explicit KernelSetup(int64_t nValue = kCoin, bool fChainAfter = true) {
        blockFrom.nTime = kBlockTime;
        blockFrom.nBits = 0x1d00ffff;
        blockFrom.nNonce = 7;
        txPrev.nTime = kBlockTime;
        txPrev.vin.resize(1);
        txPrev.vout.push_back(CTxOut(0, CScript()));
        txPrev.vout.push_back(CTxOut(nValue, CScript() << OP_1));
        prevout = COutPoint(txPrev.GetHash(), 1);
        chain.AddFrom(blockFrom, 10);
        if (!fChainAfter) return;
        chain.Add(600, true, 0x1111);
        chain.Add(kSelectionInterval, true, kModifier);
        chain.Add(kSelectionInterval + 90, false, kModifier);
    }

    bool Check(unsigned int nBits, uint32_t nTimeTx, uint256* pTarget = nullptr,
               uint256* pHash = nullptr, bool fPrint = false) {
        uint256 hash, target;
        const bool fOk = CheckStakeKernelHash(nBits, blockFrom, nOffset, txPrev, prevout, nTimeTx,
                                              hash, target, fPrint);
        if (pTarget) *pTarget = target;
        if (pHash) *pHash = hash;
        return fOk;
    }
};

}  // namespace

TEST(Kernel, WeightIsAgePastTheMinimumCappedAtTheMaximum) {
    const unsigned int nSavedMinAge = nStakeMinAge;
    nStakeMinAge = 24 * 60 * 60;
    struct Case { int64_t nBegin, nEnd, nWeight; };
    const Case cases[] = {
        {1000, 1000 + kDay, 0},
        {1000, 1000 + kDay - 1, -1},
        {1000, 1000, -kDay},
        {1000, 1000 + kDay + 12345, 12345},
        {0, (int64_t)1 << 40, 4294967295LL},  // nStakeMaxAge
        {0, kDay + 4294967295LL, 4294967295LL},
        {0, kDay + 4294967294LL, 4294967294LL},
    };
    for (const Case& c : cases)
        EXPECT_EQ(GetWeight(c.nBegin, c.nEnd), c.nWeight) << c.nBegin << " " << c.nEnd;
    nStakeMinAge = nSavedMinAge;
}

TEST(Kernel, ProofHashIsDoubleShaOfTheTwentyEightByteRecord) {
    KernelSetup s(kBigStake);
    const uint32_t nTimeTx = kBlockTime + 2 * kDay;
    uint256 hash, target;
    ASSERT_TRUE(s.Check(kHugeBits, nTimeTx, &target, &hash));
    EXPECT_EQ(hash, KernelHash(kModifier, kBlockTime, KernelSetup::nOffset, kBlockTime, 1, nTimeTx));
}

TEST(Kernel, TimeOrderAndMinimumAgeAreChecked) {
    struct Case {
        int64_t nTxPrevOffset;  // spent transaction's time after its block's
        int64_t nStakeOffset;   // coinstake time after the block's
        const char* pszLog;     // error line, or "" for a silent refusal
        bool fTargetZero;
    };
    const Case cases[] = {
        // Spent transaction newer than the coinstake.
        {kDay + 10, kDay + 9, "ERROR: CheckStakeKernelHash() : nTime violation\n", false},
        // One second short of the minimum age.
        {0, kDay - 1, "ERROR: CheckStakeKernelHash() : min age violation\n", false},
        // Exactly the minimum age: allowed, but weight 0 gives target 0.
        {0, kDay, "", true},
        // Stamped after its block: the age window still opens at the block's time, and the
        // negative weight fails every hash.
        {100, kDay, "", false},
    };
    for (const Case& c : cases) {
        KernelSetup s;
        s.txPrev.nTime = (uint32_t)(kBlockTime + c.nTxPrevOffset);
        s.prevout.hash = s.txPrev.GetHash();
        uint256 target;
        bool fOk = true;
        const std::string strLog = CaptureLog([&] {
            fOk = s.Check(kHugeBits, (uint32_t)(kBlockTime + c.nStakeOffset), &target);
        });
        EXPECT_FALSE(fOk) << c.nStakeOffset;
        EXPECT_EQ(strLog, c.pszLog) << c.nStakeOffset;
        if (c.fTargetZero) {
            EXPECT_EQ(target, uint256()) << c.nStakeOffset;
        }
    }
}

TEST(Kernel, CoinDayWeightTruncatesInBigNumArithmetic) {
    struct Case { int64_t nValue; int64_t nWeight; };
    const Case cases[] = {
        {kCoin, kDay},          // one coin-day: the block target itself
        {kCoin / 2, kDay},      // half a coin-day truncates to nothing
        {kCoin, kDay - 1},      // one second short of a coin-day
        {3 * kCoin - 1, 2 * kDay},
        // 2e15 units for 3e8 seconds: the product passes 64 bits.
        {2000000000000000LL, 300000000},
    };
    for (const Case& c : cases) {
        KernelSetup s(c.nValue);
        uint256 target;
        s.Check(0x1d00ffff, (uint32_t)(kBlockTime + kDay + c.nWeight), &target);
        const __int128 nCoinDays = (__int128)c.nValue * c.nWeight / kCoin / kDay;
        const CBigNum bnExpected =
            CBigNum((unsigned long long)(uint64_t)nCoinDays) * Target(0x1d00ffff);
        ASSERT_LT(nCoinDays, (__int128)1 << 63);
        EXPECT_EQ(target, bnExpected.getuint256()) << c.nValue << " " << c.nWeight;
    }
}

TEST(Kernel, OneCoinDayWeighsTheBlockTargetAndHalfACoinNothing) {
    KernelSetup whole(kCoin), half(kCoin / 2);
    uint256 targetWhole, targetHalf;
    whole.Check(kHugeBits, kBlockTime + 2 * kDay, &targetWhole);
    EXPECT_EQ(targetWhole, Target(kHugeBits).getuint256());
    EXPECT_FALSE(half.Check(kHugeBits, kBlockTime + 2 * kDay, &targetHalf));
    EXPECT_EQ(targetHalf, uint256());
}

TEST(Kernel, MeetsTargetAndMissesByOneUnitOfValue) {
    // The value is not hashed, so the proof hash is fixed by the times; find the fewest
    // coin-days whose weighted target reaches it.
    const uint32_t nTimeTx = kBlockTime + 2 * kDay;  // weight: exactly one day
    uint256 hash;
    {
        KernelSetup probe(kBigStake);
        ASSERT_TRUE(probe.Check(kHugeBits, nTimeTx, nullptr, &hash));
    }
    const CBigNum bnTarget = Target(kHugeBits);
    const CBigNum bnHash(hash);
    const CBigNum bnCoinDays = bnHash / bnTarget + CBigNum(1);
    ASSERT_TRUE(bnCoinDays * bnTarget >= bnHash && (bnCoinDays - CBigNum(1)) * bnTarget < bnHash);
    const int64_t nCoinDays = (int64_t)bnCoinDays.getuint64();

    KernelSetup enough(nCoinDays * kCoin);
    uint256 hashEnough;
    EXPECT_TRUE(enough.Check(kHugeBits, nTimeTx, nullptr, &hashEnough));
    EXPECT_EQ(hashEnough, hash);

    KernelSetup short_by_one(nCoinDays * kCoin - 1);
    bool fOk = true;
    EXPECT_EQ(CaptureLog([&] { fOk = short_by_one.Check(kHugeBits, nTimeTx); }), "")
        << "a hash above the target is refused without a message";
    EXPECT_FALSE(fOk);
}

TEST(Kernel, FullProductDecidesWhenTheTargetPassesTwoHundredFiftySixBits) {
    // 256 coin-days against 2^248: the product is exactly 2^256, whose low 256 bits are 0.
    KernelSetup s(256 * kCoin);
    uint256 target;
    EXPECT_TRUE(s.Check(0x20010000, kBlockTime + 2 * kDay, &target));
    EXPECT_EQ(target, uint256());
}

TEST(Kernel, ModifierComesFromTheFirstGenerationOneSelectionIntervalLater) {
    struct Case {
        std::vector<std::pair<int64_t, bool>> vEntries;  // offset after the block, generated
        size_t nExpected;                                  // entry that supplies the modifier
    };
    const Case cases[] = {
        {{{600, true}, {kSelectionInterval - 1, true}, {kSelectionInterval, true}}, 2},
        // A modifier made 21,134 s later is passed over even when later blocks inherit it
        // and lie past the interval themselves.
        {{{kSelectionInterval - 1, true}, {kSelectionInterval + 60, false}, {kSelectionInterval + 600, true}}, 2},
        {{{kSelectionInterval + 5000, true}, {kSelectionInterval + 5600, true}}, 0},
    };
    for (const Case& c : cases) {
        KernelChain chain;
        CBlock block;
        block.nTime = kBlockTime;
        block.nBits = 0x1d00ffff;
        chain.AddFrom(block, 10);
        // Entries get heights 11, 12, ... and modifiers that name their height.
        for (size_t i = 0; i < c.vEntries.size(); i++)
            chain.Add(c.vEntries[i].first, c.vEntries[i].second, 0x100 + 11 + i);

        uint64_t nModifier = 0;
        int nHeight = -1;
        int64_t nTime = 0;
        ASSERT_TRUE(GetKernelStakeModifier(block.GetHash(), nModifier, nHeight, nTime, false)) << c.nExpected;
        EXPECT_EQ(nHeight, (int)(11 + c.nExpected));
        EXPECT_EQ(nModifier, 0x100u + 11 + c.nExpected);
        EXPECT_EQ(nTime, kBlockTime + c.vEntries[c.nExpected].first);
    }
}

TEST(Kernel, ModifierSearchFailsAtTheTipAndOnUnknownBlocks) {
    CBlock block;
    block.nTime = kBlockTime;
    block.nBits = 0x1d00ffff;
    const std::string strShort = block.GetHash().ToString().substr(0, 20);
    uint64_t nModifier;
    int nHeight;
    int64_t nTime;

    {
        KernelChain chain;
        EXPECT_EQ(CaptureLog([&] {
                      EXPECT_FALSE(GetKernelStakeModifier(block.GetHash(), nModifier, nHeight, nTime, true));
                  }),
                  "ERROR: GetKernelStakeModifier() : block not indexed\n");
    }
    {
        // The chain ends short of the interval. A long-settled tip means the node is
        // catching up: quiet unless printing is asked for.
        KernelChain chain;
        chain.AddFrom(block, 10);
        CBlockIndex* pTip = chain.Add(kSelectionInterval - 1, true, 5);
        const std::string strTip = pTip->GetBlockHash().ToString().substr(0, 20);
        const std::string strReached = "ERROR: GetKernelStakeModifier() : reached best block " + strTip +
                                       " at height 11 from block " + strShort + "\n";
        EXPECT_EQ(CaptureLog([&] {
                      EXPECT_FALSE(GetKernelStakeModifier(block.GetHash(), nModifier, nHeight, nTime, false));
                  }),
                  "");
        EXPECT_EQ(CaptureLog([&] {
                      EXPECT_FALSE(GetKernelStakeModifier(block.GetHash(), nModifier, nHeight, nTime, true));
                  }),
                  strReached);
        // A tip younger than the minimum age less the interval is worth a line.
        SetMockTime(pTip->BlockTime() + kDay - kSelectionInterval - 1);
        EXPECT_EQ(CaptureLog([&] {
                      EXPECT_FALSE(GetKernelStakeModifier(block.GetHash(), nModifier, nHeight, nTime, false));
                  }),
                  strReached);
        SetMockTime(pTip->BlockTime() + kDay - kSelectionInterval);
        EXPECT_EQ(CaptureLog([&] {
                      EXPECT_FALSE(GetKernelStakeModifier(block.GetHash(), nModifier, nHeight, nTime, false));
                  }),
                  "");
    }
}

TEST(Kernel, KernelOfABlockAtTheTipFails) {
    KernelSetup s(kCoin, false);
    uint256 target;
    EXPECT_FALSE(s.Check(kHugeBits, kBlockTime + 2 * kDay, &target));
    EXPECT_EQ(target, Target(kHugeBits).getuint256()) << "the target is set before the modifier search";
}

TEST(Kernel, PrintAndDebugLinesNameTheKernelFields) {
    const uint32_t nTimeTx = kBlockTime + 2 * kDay;
    KernelSetup s(kBigStake);
    uint256 hash;
    const std::string strUsing = "CheckStakeKernelHash() : using modifier 0x0123456789abcdef at height=12 "
                                 "timestamp=" + FormatUtcDateTime(strTimestampFormat, kBlockTime + kSelectionInterval) +
                                 " for block from height=10 timestamp=" +
                                 FormatUtcDateTime(strTimestampFormat, kBlockTime) + "\n";
    const std::string strFields = " modifier=0x0123456789abcdef nTimeBlockFrom=1400000000 nTxPrevOffset=81 "
                                  "nTimeTxPrev=1400000000 nPrevout=1 nTimeTx=" + std::to_string(nTimeTx) +
                                  " hashProof=";

    std::string strLog = CaptureLog([&] { EXPECT_TRUE(s.Check(kHugeBits, nTimeTx, nullptr, &hash, true)); });
    EXPECT_EQ(strLog, strUsing + "CheckStakeKernelHash() : check" + strFields + hash.ToString() + "\n");

    fDebug = true;
    strLog = CaptureLog([&] { EXPECT_TRUE(s.Check(kHugeBits, nTimeTx)); });
    EXPECT_EQ(strLog, strUsing + "CheckStakeKernelHash() : pass" + strFields + hash.ToString() + "\n");

    // A miss under -debug alone says nothing.
    strLog = CaptureLog([&] { EXPECT_FALSE(s.Check(0x1d00ffff, nTimeTx)); });
    EXPECT_EQ(strLog, "");
}

TEST(Kernel, CoinStakeTimestampMustEqualTheBlockTime) {
    struct Case { int64_t nBlock, nTx; bool fOk; };
    const Case cases[] = {{kBlockTime, kBlockTime, true}, {kBlockTime, kBlockTime + 1, false},
                          {kBlockTime + 1, kBlockTime, false}, {0, 0, true}};
    for (const Case& c : cases) EXPECT_EQ(CheckCoinStakeTimestamp(c.nBlock, c.nTx), c.fOk) << c.nBlock << " " << c.nTx;
}

TEST(Kernel, StakeIdentityOfABlock) {
    CTransaction coinbase;
    coinbase.vin.resize(1);
    coinbase.vout.push_back(CTxOut(0, CScript()));
    CTransaction coinstake;
    coinstake.nTime = kBlockTime;
    coinstake.vin.push_back(CTxIn(COutPoint(uint256((uint64_t)77), 3)));
    coinstake.vout.push_back(CTxOut(0, CScript()));
    coinstake.vout.push_back(CTxOut(kCoin, CScript() << OP_1));
    CTransaction payment = coinstake;
    payment.vout[0] = CTxOut(5, CScript() << OP_1);  // not an empty first output

    CBlock work, stake, other;
    work.vtx = {coinbase};
    stake.vtx = {coinbase, coinstake};
    other.vtx = {coinbase, payment};

    const std::pair<COutPoint, unsigned int> none(COutPoint(), 0u);
    EXPECT_EQ(work.GetProofOfStake(), none);
    EXPECT_EQ(other.GetProofOfStake(), none);
    EXPECT_TRUE(none.first.IsNull());
    EXPECT_EQ(stake.GetProofOfStake(), std::make_pair(COutPoint(uint256((uint64_t)77), 3), kBlockTime));
}

TEST(Kernel, ProofOfStakeRefusesANonCoinstakeWithoutScore) {
    CTransaction tx;
    tx.vin.resize(1);
    tx.vout.push_back(CTxOut(kCoin, CScript() << OP_1));
    uint256 hash, target;
    bool fOk = true;
    const std::string strLog = CaptureLog([&] { fOk = CheckProofOfStake(tx, 0x1d00ffff, hash, target); });
    EXPECT_FALSE(fOk);
    EXPECT_EQ(strLog, "ERROR: CheckProofOfStake() : called on non-coinstake " +
                          tx.GetHash().ToString().substr(0, 10) + "\n");
    EXPECT_EQ(tx.nMisbehaviour, 0);
}


namespace {

// The test-network chain with blocks 3,000 s apart, so that a modifier generated a whole
// selection interval after block 1 exists well below the tip. Block 1's coinbase, paying
// 25,000,000 coins to Key(1), is the staked output.
class KernelOnChain : public ::testing::Test {
protected:
    static const int kBlocks = 12;
    static const unsigned int kSpacing = 3000;

    static void SetUpTestSuite() { MinedChain::Get(kBlocks, kSpacing); }
    void SetUp() override {
        fSavedDebug = fDebug;
        fDebug = false;
        testnet.reset(new TestNetScope());
        chain.reset(new InstalledChain(MinedChain::Get(kBlocks, kSpacing)));
    }
    void TearDown() override {
        chain.reset();
        testnet.reset();
        fDebug = fSavedDebug;
    }

    const CBlock& BlockFrom() const { return chain->Mined().Block(1); }
    const CTransaction& TxPrev() const { return chain->Mined().Coinbase(1); }
    COutPoint Kernel() const { return COutPoint(TxPrev().GetHash(), 0); }
    // Old enough by one day past the minimum age.
    uint32_t StakeTime() const { return BlockFrom().nTime + nStakeMinAge + kDay; }

    CTransaction Coinstake(const COutPoint& prevout, uint32_t nTime) const {
        CTransaction tx = MakeSignedSpend(TxPrev(), 0, chain->Mined().Key(1),
                                          {CTxOut(0, CScript()), CTxOut(TxPrev().vout[0].nValue, PayToKeyHash(chain->Mined().Key(1)))},
                                          nTime);
        tx.vin[0].prevout = prevout;  // signature stays that of the kernel outpoint
        return tx;
    }

    // The entry whose modifier applies to block 1: the first generation one selection
    // interval or more after it.
    const CBlockIndex* ModifierSource() const {
        for (int h = 2; h <= chain->TipHeight(); h++) {
            const CBlockIndex* pindex = chain->Index(h);
            if (pindex->HasGeneratedModifier() &&
                pindex->BlockTime() >= BlockFrom().BlockTime() + GetStakeModifierSelectionInterval())
                return pindex;
        }
        return nullptr;
    }

    uint256 ExpectedHash(uint32_t nTimeTx) const {
        const CDiskTxPos pos = chain->TxPos(1, 0);
        return KernelHash(ModifierSource()->nStakeModifier, BlockFrom().nTime, pos.nTxPos - pos.nBlockPos,
                          TxPrev().nTime, 0, nTimeTx);
    }

    std::unique_ptr<TestNetScope> testnet;
    std::unique_ptr<InstalledChain> chain;
    bool fSavedDebug = false;
};

struct StakeOutcome {
    bool fOk;
    int nScore;
    std::string strLog;
    uint256 hashProof;
};

StakeOutcome RunCheckProofOfStake(const CTransaction& tx, unsigned int nBits) {
    StakeOutcome out{false, 0, "", uint256()};
    uint256 target;
    out.strLog = CaptureLog([&] { out.fOk = CheckProofOfStake(tx, nBits, out.hashProof, target); });
    out.nScore = tx.nMisbehaviour;
    return out;
}

std::string Short(const CTransaction& tx) { return tx.GetHash().ToString().substr(0, 10); }

}  // namespace

TEST_F(KernelOnChain, ValidCoinstakePassesWithTheStoredOffsetAndModifier) {
    ASSERT_NE(ModifierSource(), nullptr);
    const StakeOutcome out = RunCheckProofOfStake(Coinstake(Kernel(), StakeTime()), kHugeBits);
    EXPECT_TRUE(out.fOk) << out.strLog;
    EXPECT_EQ(out.nScore, 0);
    EXPECT_EQ(out.strLog, "");
    EXPECT_EQ(out.hashProof, ExpectedHash(StakeTime()));

    // Under -debug the check prints the kernel it used.
    fDebug = true;
    const StakeOutcome debug = RunCheckProofOfStake(Coinstake(Kernel(), StakeTime()), kHugeBits);
    EXPECT_TRUE(debug.fOk);
    EXPECT_EQ(debug.strLog.rfind(strprintf("CheckStakeKernelHash() : using modifier 0x%016llx at height=%d ",
                                           (unsigned long long)ModifierSource()->nStakeModifier,
                                           ModifierSource()->nHeight),
                                 0),
              0u)
        << debug.strLog;
    EXPECT_NE(debug.strLog.find("CheckStakeKernelHash() : check modifier="), std::string::npos);
}

TEST_F(KernelOnChain, RefusalsScoreAndLogAsDocumented) {
    // Spent transaction unknown, or the outpoint names no output of it.
    for (const COutPoint& prevout : {COutPoint(uint256((uint64_t)99), 0), COutPoint(TxPrev().GetHash(), 1)}) {
        const StakeOutcome out = RunCheckProofOfStake(Coinstake(prevout, StakeTime()), kHugeBits);
        EXPECT_FALSE(out.fOk);
        EXPECT_EQ(out.nScore, 1);
        EXPECT_EQ(out.strLog, "ERROR: CheckProofOfStake() : INFO: read txPrev failed\n");
    }
    {
        // Changed after signing.
        CTransaction tx = Coinstake(Kernel(), StakeTime());
        tx.vout[1].nValue += 1;
        const StakeOutcome out = RunCheckProofOfStake(tx, kHugeBits);
        EXPECT_FALSE(out.fOk);
        EXPECT_EQ(out.nScore, 100);
        EXPECT_EQ(out.strLog, "ERROR: CheckProofOfStake() : VerifySignature failed on coinstake " + Short(tx) + "\n");
    }
    {
        // Kernel above its target: a target of 1 per coin-day.
        const CTransaction tx = Coinstake(Kernel(), StakeTime());
        const StakeOutcome out = RunCheckProofOfStake(tx, 0x03000001);
        EXPECT_FALSE(out.fOk);
        EXPECT_EQ(out.nScore, 1);
        EXPECT_EQ(out.strLog, "ERROR: CheckProofOfStake() : INFO: check kernel failed on coinstake " + Short(tx) +
                                  ", hashProof=" + ExpectedHash(StakeTime()).ToString() + "\n");
    }
    {
        // One second short of the minimum age: the kernel's own line comes first.
        const CTransaction tx = Coinstake(Kernel(), BlockFrom().nTime + nStakeMinAge - 1);
        const StakeOutcome out = RunCheckProofOfStake(tx, kHugeBits);
        EXPECT_FALSE(out.fOk);
        EXPECT_EQ(out.nScore, 1);
        EXPECT_EQ(out.strLog, "ERROR: CheckStakeKernelHash() : min age violation\n"
                              "ERROR: CheckProofOfStake() : INFO: check kernel failed on coinstake " + Short(tx) +
                                  ", hashProof=" + uint256().ToString() + "\n");
    }
}

TEST_F(KernelOnChain, UnreadableBlockFailsWithoutScoreAndLogsOnlyUnderDebug) {
    // The transaction stays readable; its block position lies far past the end of the file.
    // The store is damaged there: the node stops over it, once.
    const std::string strSavedWarning = GetMiscWarning();
    int nShutdownRequests = 0;
    boost::signals2::scoped_connection shutdown = uiInterface.QueueShutdown.connect([&]() { nShutdownRequests++; });
    const CDiskTxPos pos = chain->TxPos(1, 0);
    {
        CTxDB txdb("r+");
        ASSERT_TRUE(txdb.UpdateTxIndex(TxPrev().GetHash(),
                                       CTxIndex(CDiskTxPos(pos.nFile, 0x7F000000, pos.nTxPos), 1)));
    }
    const CTransaction tx = Coinstake(Kernel(), StakeTime());

    StakeOutcome out = RunCheckProofOfStake(tx, kHugeBits);
    EXPECT_FALSE(out.fOk);
    EXPECT_EQ(out.nScore, 0);
    EXPECT_EQ(out.strLog.find("CheckProofOfStake() : read block failed"), std::string::npos) << out.strLog;

    fDebug = true;
    out = RunCheckProofOfStake(tx, kHugeBits);
    EXPECT_FALSE(out.fOk);
    EXPECT_EQ(out.nScore, 0);
    EXPECT_NE(out.strLog.find("ERROR: CheckProofOfStake() : read block failed\n"), std::string::npos) << out.strLog;
    EXPECT_EQ(nShutdownRequests, 1);
    EXPECT_EQ(GetMiscWarning().rfind("The block file " + BlockFilePath(pos.nFile).string() +
                                         " is damaged: the block of a transaction that a block stakes cannot be read.",
                                     0),
              0u)
        << GetMiscWarning();
    SetMiscWarning(strSavedWarning);
}

TEST_F(KernelOnChain, AKernelDamagedInTheBlockFileStopsTheNodeWithoutScoringTheStake) {
    // One bit of the stored kernel's output script, where the index has it: the block file
    // now holds a transaction with another id there. The coinstake is sound, so its sender
    // is not scored; the node cannot check it, and stops naming the block file.
    const CDiskTxPos pos = chain->TxPos(1, 0);
    const unsigned int nSize = ::GetSerializeSize(TxPrev(), SERIAL_DISK, CLIENT_VERSION);
    {
        FILE* file = fopen(BlockFilePath(pos.nFile).string().c_str(), "r+b");
        ASSERT_NE(file, nullptr);
        const long nAt = (long)pos.nTxPos + nSize - 5;  // the script's last byte, before the lock time
        ASSERT_EQ(fseek(file, nAt, SEEK_SET), 0);
        const int nByte = fgetc(file);
        ASSERT_EQ(fseek(file, nAt, SEEK_SET), 0);
        fputc(nByte ^ 0x01, file);
        fclose(file);
    }
    const std::string strSavedWarning = GetMiscWarning();
    std::vector<std::string> vBoxes;
    int nShutdownRequests = 0;
    boost::signals2::scoped_connection box = uiInterface.ThreadSafeMessageBox.connect(
        [&](const std::string& message, const std::string&, int) { vBoxes.push_back(message); });
    boost::signals2::scoped_connection shutdown = uiInterface.QueueShutdown.connect([&]() { nShutdownRequests++; });

    const CTransaction tx = Coinstake(Kernel(), StakeTime());
    const StakeOutcome out = RunCheckProofOfStake(tx, kHugeBits);
    EXPECT_FALSE(out.fOk);
    EXPECT_EQ(out.nScore, 0);
    EXPECT_EQ(out.strLog.find("VerifySignature failed"), std::string::npos) << out.strLog;
    EXPECT_NE(out.strLog.find("CheckProofOfStake() : the kernel " + TxPrev().GetHash().ToString().substr(0, 10) +
                              " cannot be read as it was written"),
              std::string::npos)
        << out.strLog;
    EXPECT_EQ(nShutdownRequests, 1);
    ASSERT_EQ(vBoxes.size(), 1u);
    EXPECT_EQ(vBoxes[0].rfind("The block file " + BlockFilePath(pos.nFile).string() +
                                  " is damaged: a transaction that a block stakes cannot be read as it was written.",
                              0),
              0u)
        << vBoxes[0];
    EXPECT_EQ(GetMiscWarning(), vBoxes[0]);
    SetMiscWarning(strSavedWarning);
}
