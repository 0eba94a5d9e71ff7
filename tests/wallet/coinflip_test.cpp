// The coin flips of the subset search: fair and independent, and not one fixed sequence.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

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

}  // namespace
