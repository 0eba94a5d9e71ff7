#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <string>
#include <vector>

#include "chain/chainstate.h"
#include "chain/targets.h"
#include "common/log_capture.h"
#include "primitives/block.h"
#include "support/bignum.h"
#include "support/logging.h"
#include "support/timedata.h"

namespace {

const unsigned int kWorkLimitBits = 0x1e00ffff;   // 2^232 - 1 in compact form
const unsigned int kStakeLimitBits = 0x1e0fffff;  // 2^236 - 1
// A target well inside both limits, so that retargeting is not capped.
const unsigned int kBaseBits = 0x1c0fffff;

CBigNum Target(unsigned int nBits) {
    CBigNum bn;
    bn.SetCompact(nBits);
    return bn;
}

// nBits scaled by num / den, rounded through the compact form like the rules' results.
unsigned int Scaled(unsigned int nBits, int num, int den) {
    return (Target(nBits) * CBigNum(num) / CBigNum(den)).GetCompact();
}

// A linked list of block index entries with chosen kinds, heights, times and bits.
class IndexChain {
public:
    CBlockIndex* Genesis(uint32_t nTime = 1000000) {
        entries_.clear();
        return Append(false, 0, nTime, kWorkLimitBits);
    }
    CBlockIndex* Add(bool fStake, uint32_t nTime, unsigned int nBits = kBaseBits) {
        return Append(fStake, entries_.back().nHeight + 1, nTime, nBits);
    }
    // Jumps the heights, for the rule switch far up the chain.
    CBlockIndex* AddAtHeight(bool fStake, int nHeight, uint32_t nTime,
                             unsigned int nBits = kBaseBits) {
        return Append(fStake, nHeight, nTime, nBits);
    }
    CBlockIndex* Tip() { return &entries_.back(); }

private:
    CBlockIndex* Append(bool fStake, int nHeight, uint32_t nTime, unsigned int nBits) {
        CBlockIndex* pprev = entries_.empty() ? nullptr : &entries_.back();
        entries_.emplace_back();
        CBlockIndex& entry = entries_.back();
        entry.pprev = pprev;
        if (pprev) pprev->pnext = &entry;
        entry.nHeight = nHeight;
        entry.nTime = nTime;
        entry.nBits = nBits;
        if (fStake) entry.SetStakeBlock();
        return &entry;
    }
    std::deque<CBlockIndex> entries_;  // stable addresses
};

// Compact forms for every size byte up to nMaxSize: each of the given mantissas, then
// nRandomPerSize drawn from a fixed-seed generator.
std::vector<unsigned int> CompactForms(unsigned int nMaxSize, const std::vector<unsigned int>& vMantissas,
                                       int nRandomPerSize, uint32_t nSeed) {
    uint32_t nState = nSeed;
    std::vector<unsigned int> vBits;
    for (unsigned int nSize = 0; nSize <= nMaxSize; nSize++) {
        for (unsigned int nMantissa : vMantissas) vBits.push_back((nSize << 24) | nMantissa);
        for (int i = 0; i < nRandomPerSize; i++) {
            nState = nState * 1103515245 + 12345;
            vBits.push_back((nSize << 24) | (nState >> 8));
        }
    }
    return vBits;
}

}  // namespace

TEST(Targets, LimitsMatchTheirCompactForms) {
    EXPECT_EQ(bnProofOfWorkLimit.GetCompact(), kWorkLimitBits);
    EXPECT_EQ(bnProofOfStakeLimit.GetCompact(), kStakeLimitBits);
}

TEST(Targets, LastBlockIndexFindsTheKindAndStopsAtGenesis) {
    EXPECT_EQ(GetLastBlockIndex(nullptr, false), nullptr);
    IndexChain chain;
    CBlockIndex* genesis = chain.Genesis();
    CBlockIndex* work = chain.Add(false, 1000100);
    CBlockIndex* stake = chain.Add(true, 1000200);
    chain.Add(true, 1000300);
    EXPECT_EQ(GetLastBlockIndex(chain.Tip(), true), chain.Tip());
    EXPECT_EQ(GetLastBlockIndex(chain.Tip(), false), work);
    EXPECT_EQ(GetLastBlockIndex(stake, false), work);
    // No stake block at or before `work`: the walk ends on the genesis entry.
    EXPECT_EQ(GetLastBlockIndex(work, true), genesis);
}

TEST(Targets, FirstBlockOfAKindGetsTheLimit) {
    EXPECT_EQ(GetNextTargetRequired(nullptr, false), kWorkLimitBits);
    EXPECT_EQ(GetNextTargetRequired(nullptr, true), kStakeLimitBits);

    IndexChain chain;
    chain.Genesis();
    EXPECT_EQ(GetNextTargetRequired(chain.Tip(), false), kWorkLimitBits);
    EXPECT_EQ(GetNextTargetRequired(chain.Tip(), true), kStakeLimitBits);

    // Proof-of-work blocks only: the first stake block still gets the stake limit.
    chain.Add(false, 1000090);
    chain.Add(false, 1000180);
    EXPECT_EQ(GetNextTargetRequired(chain.Tip(), true), kStakeLimitBits);
    // One stake block: V1 finds no earlier one besides genesis and gives the limit.
    chain.Add(true, 1000270);
    EXPECT_EQ(GetNextTargetRequired(chain.Tip(), true), kStakeLimitBits);
}

struct RetargetCase {
    int64_t nSpacing;  // time between the last two blocks of the kind
    int num, den;      // expected scaling of the target
};

TEST(Targets, RuleV1MovesTowardTheSpacing) {
    // × (180 + 2 × spacing) / 360; a negative spacing counts as 90 s.
    const RetargetCase kCases[] = {
        {90, 1, 1}, {0, 1, 2}, {-50, 1, 1}, {180, 3, 2}, {45, 3, 4}, {900, 11, 2},
    };
    for (bool fStake : {false, true}) {
        for (const auto& c : kCases) {
            IndexChain chain;
            chain.Genesis();
            chain.Add(fStake, 2000000);
            // A block of the other kind between them must not count.
            chain.Add(!fStake, 2000010);
            chain.Add(fStake, (uint32_t)(2000000 + c.nSpacing));
            EXPECT_EQ(GetNextTargetRequired(chain.Tip(), fStake), Scaled(kBaseBits, c.num, c.den))
                << "spacing " << c.nSpacing << " stake " << fStake;
        }
    }
}

TEST(Targets, RuleV2IsDampedAndClamped) {
    // spacing = 180 + (actual - 180) / 4, clamped to [135, 270]; × spacing / 180.
    const RetargetCase kCases[] = {
        {180, 1, 1},     {0, 3, 4},       {1000, 3, 2},   {-100, 3, 4},
        {177, 1, 1},     {200, 185, 180}, {540, 270, 180}, {539, 269, 180},
        {-4000, 3, 4},   {4000000, 3, 2},
    };
    for (bool fStake : {false, true}) {
        for (const auto& c : kCases) {
            IndexChain chain;
            chain.Genesis();
            chain.AddAtHeight(fStake, 5000, 3000000);
            chain.Add(!fStake, 3000010);
            chain.Add(fStake, (uint32_t)(3000000 + c.nSpacing));
            EXPECT_EQ(GetNextTargetRequired(chain.Tip(), fStake), Scaled(kBaseBits, c.num, c.den))
                << "spacing " << c.nSpacing << " stake " << fStake;
        }
    }
}

TEST(Targets, RuleSwitchFollowsTheHeightOfTheLastBlockOfTheKind) {
    // Spacing 0: V1 halves the target, V2 takes three quarters of it.
    struct Case { int nHeight; int num, den; };
    const Case kCases[] = {{3969, 1, 2}, {3970, 3, 4}};
    for (const auto& c : kCases) {
        IndexChain chain;
        chain.Genesis();
        chain.AddAtHeight(false, c.nHeight - 1, 4000000);
        chain.Add(false, 4000000);
        EXPECT_EQ(GetNextTargetRequired(chain.Tip(), false), Scaled(kBaseBits, c.num, c.den))
            << c.nHeight;
        // A later block of the other kind above the switch height does not change the rule.
        chain.AddAtHeight(true, 9000, 4000050);
        EXPECT_EQ(GetNextTargetRequired(chain.Tip(), false), Scaled(kBaseBits, c.num, c.den))
            << c.nHeight;
    }
}

TEST(Targets, RetargetAboveTheLimitFallsBackToIt) {
    IndexChain chain;
    chain.Genesis();
    chain.AddAtHeight(false, 5000, 3000000, kWorkLimitBits);
    chain.Add(false, 3001000, kWorkLimitBits);
    std::string strLog;
    unsigned int nBits = 0;
    strLog = CaptureLog([&] { nBits = GetNextTargetRequired(chain.Tip(), false); });
    EXPECT_EQ(nBits, kWorkLimitBits);
    EXPECT_EQ(strLog, "bnNew: " + strprintf("%08X", Scaled(kWorkLimitBits, 3, 2)) +
                          " > bnTargetLimit: 1E00FFFF, resetting\n");

    // V1 replaces the same way, silently.
    IndexChain early;
    early.Genesis();
    early.Add(false, 3000000, kWorkLimitBits);
    early.Add(false, 3001000, kWorkLimitBits);
    strLog = CaptureLog([&] { nBits = GetNextTargetRequired(early.Tip(), false); });
    EXPECT_EQ(nBits, kWorkLimitBits);
    EXPECT_EQ(strLog, "");
}

TEST(Targets, RuleV2WithoutAnEarlierBlockComparesTheBlockWithItself) {
    // Called directly (not through GetNextTargetRequired) on a lone genesis entry:
    // spacing (0 - 180) / 4 + 180 = 135.
    IndexChain chain;
    chain.Genesis();
    chain.Tip()->nBits = kBaseBits;
    EXPECT_EQ(GetNextTargetRequiredV2(chain.Tip(), false), Scaled(kBaseBits, 3, 4));
    EXPECT_EQ(GetNextTargetRequiredV1(chain.Tip(), false), kWorkLimitBits);
}

TEST(Targets, MaxBitsDoublesPerStartedHour) {
    struct Case { int64_t nSpan; int nFactor; };
    const Case kCases[] = {{-5, 2}, {0, 2}, {1, 4}, {3600, 4}, {3601, 8}, {7200, 8}, {7201, 16}};
    for (const auto& c : kCases) {
        EXPECT_EQ(ComputeMaxBits(bnProofOfWorkLimit, kBaseBits, c.nSpan),
                  Scaled(kBaseBits, c.nFactor, 1))
            << c.nSpan;
        EXPECT_EQ(ComputeMinWork(kBaseBits, c.nSpan), Scaled(kBaseBits, c.nFactor, 1));
        EXPECT_EQ(ComputeMinStake(kBaseBits, c.nSpan, 12345), Scaled(kBaseBits, c.nFactor, 1));
    }
}

TEST(Targets, MaxBitsNeverPassesTheLimit) {
    EXPECT_EQ(ComputeMinWork(kWorkLimitBits, 0), kWorkLimitBits);
    EXPECT_EQ(ComputeMinWork(kWorkLimitBits, 100000), kWorkLimitBits);
    EXPECT_EQ(ComputeMinStake(kStakeLimitBits, 0, 0), kStakeLimitBits);
    // Long spans stop doubling at the limit of the kind.
    EXPECT_EQ(ComputeMinWork(kBaseBits, 365LL * 24 * 3600), kWorkLimitBits);
    EXPECT_EQ(ComputeMinStake(kBaseBits, 365LL * 24 * 3600, 0), kStakeLimitBits);
    // The work limit lies below the stake limit, so the same base and span differ.
    EXPECT_EQ(ComputeMinStake(kWorkLimitBits, 3600, 0), Scaled(kWorkLimitBits, 4, 1));
}

TEST(Targets, ProofOfWorkCheck) {
    const uint256 target = Target(kBaseBits).getuint256();
    struct Case { uint256 hash; unsigned int nBits; bool ok; const char* log; };
    const Case kCases[] = {
        {target, kBaseBits, true, ""},
        {target - 1, kBaseBits, true, ""},
        {0, kBaseBits, true, ""},
        {target + 1, kBaseBits, false, "ERROR: CheckProofOfWork() : hash doesn't match nBits\n"},
        {0, 0, false, "ERROR: CheckProofOfWork() : nBits below minimum work\n"},
        {0, 0x1c800001, false, "ERROR: CheckProofOfWork() : nBits below minimum work\n"},  // negative
        {0, 0x1f00ffff, false, "ERROR: CheckProofOfWork() : nBits below minimum work\n"},  // too easy
        {0, kStakeLimitBits, false, "ERROR: CheckProofOfWork() : nBits below minimum work\n"},
        // Compact forms whose value is zero, negative zero, or 2^256 and more fail as too easy.
        {0, 0x01003456, false, "ERROR: CheckProofOfWork() : nBits below minimum work\n"},
        {0, 0x04800000, false, "ERROR: CheckProofOfWork() : nBits below minimum work\n"},
        {0, 0x22000001, false, "ERROR: CheckProofOfWork() : nBits below minimum work\n"},
        {0, 0x23000001, false, "ERROR: CheckProofOfWork() : nBits below minimum work\n"},
        {Target(kWorkLimitBits).getuint256(), kWorkLimitBits, true, ""},
    };
    for (const auto& c : kCases) {
        bool fResult = false;
        const std::string strLog = CaptureLog([&] { fResult = CheckProofOfWork(c.hash, c.nBits); });
        EXPECT_EQ(fResult, c.ok) << c.hash.GetHex() << " " << c.nBits;
        EXPECT_EQ(strLog, c.log) << c.hash.GetHex() << " " << c.nBits;
    }
}

TEST(Targets, ProofOfWorkCheckFollowsTheSelectedNetworkLimit) {
    const CBigNum bnSaved = bnProofOfWorkLimit;
    bnProofOfWorkLimit = bnProofOfWorkLimitTestNet;
    bool fTestNetBits = false;
    CaptureLog([&] { fTestNetBits = CheckProofOfWork(0, 0x1f00ffff); });
    bnProofOfWorkLimit = bnSaved;
    EXPECT_TRUE(fTestNetBits);
}

TEST(Targets, BlockTrustIsTwoTo256OverTargetPlusOne) {
    struct Case { unsigned int nBits; uint256 trust; };
    const Case kCases[] = {
        // The main genesis bits: the compact form of the limit is 0xffff * 2^216, a little
        // below 2^232, so the trust lies a little above 2^24 (16,777,216).
        {kWorkLimitBits, uint256(16777472)},
        {0x1f00ffff, uint256(65537)},  // the test network's genesis bits
        {0x01010000, uint256(1) << 255},      // target 1
        {0x1d00ffff, uint256("0x100010001")},
        {0, 0},
        {0x01003456, 0},     // decodes to 0
        {0x04923456, 0},     // negative
    };
    for (const auto& c : kCases) {
        CBlockIndex entry;
        entry.nBits = c.nBits;
        EXPECT_EQ(entry.GetBlockTrust(), c.trust) << std::hex << c.nBits;
    }
    // Both block kinds count alike.
    CBlockIndex stake;
    stake.nBits = kWorkLimitBits;
    stake.SetStakeBlock();
    EXPECT_EQ(stake.GetBlockTrust(), uint256(16777472));
}

// The fixed-width trust against the big-number formula it replaced, over every size byte
// with mantissas at the edges (zero, one, the sign bit, all ones) and a spread of others.
TEST(Targets, BlockTrustMatchesTheBigNumberFormula) {
    std::vector<unsigned int> vBits = CompactForms(40,
                                                   {0x000000, 0x000001, 0x0000ff, 0x000100, 0x00ffff, 0x010000,
                                                    0x012345, 0x7fffff, 0x7fff00, 0x800000, 0x800001, 0xffffff,
                                                    0x00abcd, 0x400000, 0x3fffff, 0x0f0f0f},
                                                   40, 12345);
    vBits.push_back(0xff7fffff);
    vBits.push_back(0xffffffff);
    for (unsigned int nBits : vBits) {
        CBigNum bnTarget;
        bnTarget.SetCompact(nBits);
        const uint256 expected =
            bnTarget <= CBigNum(0) ? uint256(0) : ((CBigNum(1) << 256) / (bnTarget + CBigNum(1))).getuint256();
        CBlockIndex entry;
        entry.nBits = nBits;
        ASSERT_EQ(entry.GetBlockTrust(), expected) << std::hex << nBits;
    }
}

// Every compact form, including negative ones and ones beyond 256 bits, retargets to what the
// big-number formula gives, with the same reset line.
TEST(Targets, RetargetMatchesTheBigNumberFormula) {
    std::vector<unsigned int> vBits = CompactForms(
        36, {0x000000, 0x000001, 0x0000ff, 0x00ffff, 0x012345, 0x7fffff, 0x800000, 0x800001, 0xffffff, 0x400000},
        6, 777);
    vBits.push_back(kWorkLimitBits);
    vBits.push_back(kStakeLimitBits);
    vBits.push_back(0xffffffff);
    // The last spacing makes the first rule's multiplier wider than 32 bits.
    const int64_t kSpacings[] = {-7, 0, 1, 90, 137, 180, 1000, 4000000, 4000000000};
    for (bool fStake : {false, true}) {
        const CBigNum& bnLimit = fStake ? bnProofOfStakeLimit : bnProofOfWorkLimit;
        for (bool fV2 : {false, true}) {
            for (unsigned int nBits : vBits) {
                for (int64_t nActual : kSpacings) {
                    IndexChain chain;
                    chain.Genesis();
                    chain.AddAtHeight(fStake, fV2 ? nTargetRuleV2Height : 100, 3000000, nBits);
                    chain.Add(fStake, (uint32_t)(3000000 + nActual), nBits);

                    int64_t nMul = 0, nDiv = 0;
                    if (fV2) {
                        const int64_t nTarget = 2 * (int64_t)nTargetSpacing;
                        nMul = std::clamp(nTarget + (nActual - nTarget) / 4, nTarget * 75 / 100, nTarget * 150 / 100);
                        nDiv = nTarget;
                    } else {
                        nMul = (nInterval - 1) * nTargetSpacing + 2 * (nActual < 0 ? nTargetSpacing : nActual);
                        nDiv = (nInterval + 1) * nTargetSpacing;
                    }
                    CBigNum bnNew = Target(nBits) * CBigNum((long long)nMul) / CBigNum((long long)nDiv);
                    unsigned int nExpected = bnNew.GetCompact();
                    std::string strExpectedLog;
                    if (bnNew <= CBigNum(0) || bnNew > bnLimit) {
                        if (fV2)
                            strExpectedLog = strprintf("bnNew: %08X > bnTargetLimit: %08X, resetting\n", nExpected,
                                                       bnLimit.GetCompact());
                        nExpected = bnLimit.GetCompact();
                    }
                    unsigned int nResult = 0;
                    const std::string strLog =
                        CaptureLog([&] { nResult = GetNextTargetRequired(chain.Tip(), fStake); });
                    ASSERT_EQ(nResult, nExpected) << std::hex << nBits << std::dec << " spacing " << nActual
                                                  << " v2 " << fV2 << " stake " << fStake;
                    ASSERT_EQ(strLog, strExpectedLog) << std::hex << nBits;
                }
            }
        }
    }
}

TEST(Targets, UpdateTimeOnlyMovesForward) {
    SetMockTime(1600000000);
    CBlock block;
    block.nTime = 1500000000;
    block.UpdateTime(nullptr);
    EXPECT_EQ(block.nTime, (uint32_t)GetAdjustedTime());

    const uint32_t nFuture = (uint32_t)(GetAdjustedTime() + 500);
    block.nTime = nFuture;
    block.UpdateTime(nullptr);
    EXPECT_EQ(block.nTime, nFuture);
    SetMockTime(0);
}
