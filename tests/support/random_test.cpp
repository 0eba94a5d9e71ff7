/*
 * Checks the random number helpers by their ranges, spread and distinctness, and the timing of the
 * slow seeding pass. Draws cannot be predicted, so the tests use bounds that hold for every draw
 * or tolerances that chance practically never exceeds. The timing test drives a mock clock and the
 * shared nLastPerfmon, and resets both at the end.
 */
#include "support/random.h"

#include "support/timedata.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <set>

namespace {

TEST(Random, ZeroAndOneBoundsAreFixed) {
    EXPECT_EQ(GetRand(0), 0u);
    EXPECT_EQ(GetRandInt(0), 0);
    for (int i = 0; i < 1000; ++i) {
        ASSERT_EQ(GetRand(1), 0u);
        ASSERT_EQ(GetRandInt(1), 0);
    }
}

TEST(Random, SmallRangeIsUniform) {
    // 30,000 draws: each count has a standard deviation of about 82, so a band of
    // 600 fails only for a broken generator or a biased reduction.
    const int kDraws = 30000;
    int counts[3] = {0, 0, 0};
    for (int i = 0; i < kDraws; ++i) {
        const uint64_t r = GetRand(3);
        // Has to stop the test on failure, because r is the index into counts on the next line.
        ASSERT_LT(r, 3u);
        ++counts[r];
    }
    for (int c : counts) EXPECT_NEAR(c, kDraws / 3, 600);
}

TEST(Random, StaysBelowBoundsNearTheTopOfTheRange) {
    // Bounds whose rejected top block is large, small or absent.
    const uint64_t kTop = UINT64_MAX;
    // What matters is the remainder of 2^64 divided by n. For 2^63 and 2^32 it is 0, for 7 it is
    // 2, and for kTop / 2 + 2, which is 2^63 + 1, nearly half of all 64-bit values are left over.
    for (uint64_t n : {kTop, kTop - 1, (kTop / 2) + 2, uint64_t(1) << 63, uint64_t(1) << 32, uint64_t(7)}) {
        for (int i = 0; i < 200; ++i) ASSERT_LT(GetRand(n), n) << n;
    }
    for (int n : {2, 1000, 2147483647}) {
        for (int i = 0; i < 200; ++i) {
            const int r = GetRandInt(n);
            ASSERT_GE(r, 0) << n;
            ASSERT_LT(r, n) << n;
        }
    }
}

TEST(Random, HashesAreFullAndDistinct) {
    std::set<uint256> seen;
    for (int i = 0; i < 100; ++i) {
        const uint256 hash = GetRandHash();
        EXPECT_NE(hash, uint256());
        seen.insert(hash);
    }
    EXPECT_EQ(seen.size(), 100u);

    // Every byte position is written: across the draws, no byte stays zero throughout.
    unsigned char orBytes[32] = {};
    for (int i = 0; i < 64; ++i) {
        const uint256 hash = GetRandHash();
        for (int b = 0; b < 32; ++b) orBytes[b] |= hash.begin()[b];
    }
    // By chance a given byte would stay zero through 64 draws with a probability of 256^-64.
    for (int b = 0; b < 32; ++b) EXPECT_NE(orBytes[b], 0) << b;
}

TEST(Random, SeedingCanBeCalledAnyTime) {
    RandAddSeed();
    RandAddSeedPerfmon();
    RandAddSeedPerfmon();
    EXPECT_LT(GetRand(10), 10u);
}

TEST(Random, SlowSeedingPassRunsAtMostEveryTenMinutes) {
    const int64_t nSaved = nLastPerfmon;
    const int64_t kStart = 1700000000;
    // Zero makes a pass long overdue at kStart, whatever earlier tests did.
    nLastPerfmon = 0;
    SetMockTime(kStart);
    RandAddSeedPerfmon();
    EXPECT_EQ(nLastPerfmon.load(), kStart) << "the first call makes the pass";

    // One second short of the interval, and the stored time must not move; the next step lands
    // exactly on the limit.
    SetMockTime(kStart + 599);
    RandAddSeedPerfmon();
    EXPECT_EQ(nLastPerfmon.load(), kStart) << "599 s later is too soon";

    SetMockTime(kStart + 600);
    RandAddSeedPerfmon();
    EXPECT_EQ(nLastPerfmon.load(), kStart + 600) << "600 s later the pass runs again";

    SetMockTime(0);
    nLastPerfmon = nSaved;
}

}  // namespace
