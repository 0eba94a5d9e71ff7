// The coin flips of the subset search: fair and independent, and not one fixed sequence.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

#include "wallet/subsetsearch.h"
#include "wallet/wallet.h"

namespace {

std::vector<bool> Flips(size_t n) {
    std::vector<bool> v;
    v.reserve(n);
    for (size_t i = 0; i < n; i++) v.push_back(pfnSelectionCoinFlip());
    return v;
}

TEST(CoinFlip, DefaultFlipsAreFairAndIndependent) {
    const size_t n = 200000;
    const std::vector<bool> v = Flips(n);
    size_t nOnes = 0;
    size_t nSameAsPrevious = 0;
    size_t nSameAs64Back = 0;
    for (size_t i = 0; i < n; i++) {
        nOnes += v[i];
        if (i >= 1 && v[i] == v[i - 1]) nSameAsPrevious++;
        if (i >= 64 && v[i] == v[i - 64]) nSameAs64Back++;
    }
    // Six standard deviations of a fair coin: a sound generator fails this about once in
    // a billion runs; a stuck bit, a lost shift or a repeated word fails it every time.
    const double nSigma = 6 * std::sqrt(n * 0.25);
    EXPECT_NEAR((double)nOnes, n / 2.0, nSigma);
    EXPECT_NEAR((double)nSameAsPrevious, (n - 1) / 2.0, nSigma);
    EXPECT_NEAR((double)nSameAs64Back, (n - 64) / 2.0, nSigma);
}

TEST(CoinFlip, TwoRunsDoNotRepeatEachOther) {
    const std::vector<bool> a = Flips(256);
    const std::vector<bool> b = Flips(256);
    EXPECT_NE(a, b);
}

TEST(CoinFlip, TakingManyBitsAtOnceFollowsTheSameStream) {
    const uint64_t seed[4] = {1, 2, 3, 4};
    FastCoinFlips one(seed), many(seed);
    // Widths that cross word ends at every offset.
    for (int n : {1, 63, 64, 5, 64, 17, 47, 64, 1, 2, 61, 64, 64, 33}) {
        const uint64_t word = many.Take(n);
        for (int b = 0; b < n; b++) {
            ASSERT_EQ(one(), ((word >> b) & 1) != 0) << "width " << n << " bit " << b;
        }
        if (n < 64) {
            EXPECT_EQ(word >> n, 0u);
        }
    }
}

// The search that skips coins must choose exactly what the coin-by-coin search chooses
// from the same flips: on values with many equal coins, zero coins, targets every subset
// overshoots or that half the coins cannot reach (pass 2), and one with more than a word.
TEST(CoinFlip, SearchByBlockChoosesWhatTheSearchByCoinChooses) {
    uint64_t nCase = 0;
    const uint64_t shapeSeed[4] = {42, 7, 9, 11};
    FastCoinFlips shape(shapeSeed);
    auto below = [&](uint64_t n) { return shape.Take(32) % n; };
    for (size_t nCoins : {1, 2, 3, 7, 63, 64, 65, 130, 700}) {
        for (int nShape = 0; nShape < 12; nShape++) {
            std::vector<int64_t> vValue;
            const uint64_t nDistinct = 1 + below(nShape % 3 == 0 ? 4 : 60);
            for (size_t i = 0; i < nCoins; i++) vValue.push_back((int64_t)(below(nDistinct) * (1 + below(3))));
            std::sort(vValue.begin(), vValue.end(), std::greater<int64_t>());
            int64_t nTotal = 0;
            for (int64_t v : vValue) nTotal += v;
            // From nothing to all of it (when only all coins reach it, only pass 2 gets there).
            const int64_t nTarget = nShape == 11 ? nTotal : (int64_t)(nTotal * (nShape % 6) / 7) + (int64_t)below(3);
            const uint64_t seed[4] = {++nCase, 99, nCoins, (uint64_t)nShape};
            FastCoinFlips byCoin(seed), byBlock(seed);
            for (int nIterations : {1, 5, 1000}) {
                std::vector<char> vfCoin, vfBlock;
                int64_t nBestCoin = -1, nBestBlock = -2;
                SubsetSearchByCoin(vValue, nTotal, nTarget, vfCoin, nBestCoin, byCoin, nIterations);
                SubsetSearchByBlock(vValue, nTotal, nTarget, vfBlock, nBestBlock, byBlock, nIterations);
                ASSERT_EQ(nBestBlock, nBestCoin) << nCoins << " coins, shape " << nShape << ", target " << nTarget;
                ASSERT_EQ(vfBlock, vfCoin) << nCoins << " coins, shape " << nShape << ", target " << nTarget;
                // Both took the same number of flips: the streams still agree.
                ASSERT_EQ(byBlock.Take(64), byCoin.Take(64));
            }
        }
    }
}

}  // namespace
