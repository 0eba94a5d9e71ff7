// The network estimates of the mining status commands, on index entries made here.
#include <gtest/gtest.h>

#include <cmath>
#include <deque>
#include <utility>
#include <vector>

#include "chain/chainstate.h"
#include "primitives/block.h"
#include "rpc/mining.h"

namespace {

const unsigned int kDifficultyOneBits = 0x1d00ffff;

// A chain of index entries, oldest first, that stands in for the best chain while it lives.
class IndexChainScope {
public:
    // (time, proof of stake) per entry.
    explicit IndexChainScope(const std::vector<std::pair<uint32_t, bool>>& vBlocks)
        : pindexBestSaved(pindexBest), pindexGenesisSaved(pindexGenesisBlock) {
        for (const auto& [nTime, fStake] : vBlocks) {
            entries.emplace_back();
            CBlockIndex& index = entries.back();
            index.nTime = nTime;
            index.nBits = kDifficultyOneBits;
            index.nHeight = (int)entries.size() - 1;
            if (fStake) index.SetStakeBlock();
            if (entries.size() > 1) {
                index.pprev = &entries[entries.size() - 2];
                index.pprev->pnext = &index;
            }
        }
        pindexGenesisBlock = &entries.front();
        pindexBest = &entries.back();
    }
    ~IndexChainScope() {
        pindexBest = pindexBestSaved;
        pindexGenesisBlock = pindexGenesisSaved;
    }

private:
    std::deque<CBlockIndex> entries;  // a deque: entries point at their neighbours
    CBlockIndex* pindexBestSaved;
    CBlockIndex* pindexGenesisSaved;
};

const double kTwoTo32 = 4294967296.0;

}  // namespace

TEST(KernelRate, DifficultyOfTheStakesOverTheTimeBetweenThem) {
    // Three stakes of difficulty 1, 100 s and then 200 s apart, with work blocks between
    // them that do not count.
    IndexChainScope chain({{1000, false}, {2000, true}, {2050, false}, {2100, true}, {2200, false}, {2300, true}});
    EXPECT_DOUBLE_EQ(GetPoSKernelPS(), 3 * kTwoTo32 / 300);
}

TEST(KernelRate, OnlyTheNewest72StakesCount) {
    // 80 stakes 10 s apart, the older ones 1,000 s apart: 72 terms over 71 gaps of 10 s.
    std::vector<std::pair<uint32_t, bool>> vBlocks;
    uint32_t nTime = 100000;
    for (int i = 0; i < 8; i++) vBlocks.push_back({nTime += 1000, true});
    for (int i = 0; i < 72; i++) vBlocks.push_back({nTime += 10, true});
    IndexChainScope chain(vBlocks);
    EXPECT_DOUBLE_EQ(GetPoSKernelPS(), 72 * kTwoTo32 / 710);
}

TEST(KernelRate, NoTimeBetweenStakesGivesZero) {
    IndexChainScope chain({{1000, false}, {2000, true}});
    EXPECT_EQ(GetPoSKernelPS(), 0.0);
}

TEST(WorkHashRate, SmoothedWorkSpacingWeighsTheOldValue71AndTheNewInterval2) {
    // Genesis, then work blocks 120 s apart with a stake between: the smoothed spacing,
    // by hand, is 30 (genesis: 2,130 / 73 is 29, raised to 30), 32 (2,370 / 73), 34
    // (2,512 / 73), 36 (2,654 / 73).
    IndexChainScope chain({{1000, false}, {1120, false}, {1180, true}, {1240, false}, {1360, false}});
    EXPECT_DOUBLE_EQ(GetPoWMHashPS(), 4294.967296 / 36);
}

TEST(WorkHashRate, SpacingNeverFallsBelowThirtySeconds) {
    IndexChainScope chain({{1000, false}, {1001, false}, {1002, false}});
    EXPECT_DOUBLE_EQ(GetPoWMHashPS(), 4294.967296 / 30);
}
