// The randomised subset-sum search of coin selection, and the fast bit source it draws its
// coin flips from. Header-only so that the tests can run the two forms of the search side
// by side on one bit stream. No locks, no ownership, nothing throws beyond std::bad_alloc.
//
// The search walks the small coins, largest first, 1000 times at most; each walk includes
// every coin with probability one half (pass 1) and, when that never reached the target,
// every coin left out (pass 2); whenever the running total reaches the target it is a
// candidate for the best total and the coin is taken out again. SubsetSearchByCoin does
// exactly that, one flip per coin. SubsetSearchByBlock gives the same result for the same
// bits without visiting every coin: between two coins that stay in, the running total
// does not move, so the coins that would reach the target form a run of the sorted list
// in which only the last included coin (the smallest) can give a better total, and the
// coins that would not reach it matter only where a flip includes one. It takes the bits
// 64 at a time, in the order SubsetSearchByCoin takes them one by one.
#pragma once

#include <algorithm>
#include <bit>
#include <cstdint>
#include <vector>

// xoshiro256** over a caller-given seed: fast, fair, independent bits, handed out one at a
// time or many at once, in one stream either way (lowest bit of each word first). Not for
// secrets: the shuffle before the search is what must be unpredictable.
class FastCoinFlips {
public:
    // The all-zero state is the generator's one fixed point; it is moved off it.
    explicit FastCoinFlips(const uint64_t seed[4]) {
        for (int i = 0; i < 4; i++) state[i] = seed[i];
        if ((state[0] | state[1] | state[2] | state[3]) == 0) state[0] = 1;
    }

    bool operator()() {
        if (nBitsLeft == 0) {
            bits = Next();
            nBitsLeft = 64;
        }
        const bool fBit = (bits & 1) != 0;
        bits >>= 1;
        --nBitsLeft;
        return fBit;
    }

    // The next n bits of the stream (1 <= n <= 64), the first in the lowest position.
    uint64_t Take(int n) {
        if (nBitsLeft >= n) {
            const uint64_t r = bits & LowMask(n);
            bits = n == 64 ? 0 : bits >> n;
            nBitsLeft -= n;
            return r;
        }
        const int nHave = nBitsLeft;
        const int nNeed = n - nHave;
        const uint64_t word = Next();
        const uint64_t r = bits | ((word & LowMask(nNeed)) << nHave);
        bits = nNeed == 64 ? 0 : word >> nNeed;
        nBitsLeft = 64 - nNeed;
        return r;
    }

private:
    static uint64_t LowMask(int n) { return n == 64 ? ~uint64_t(0) : (uint64_t(1) << n) - 1; }
    static uint64_t RotateLeft(uint64_t x, int k) { return (x << k) | (x >> (64 - k)); }
    uint64_t Next() {
        const uint64_t result = RotateLeft(state[1] * 5, 7) * 9;
        const uint64_t t = state[1] << 17;
        state[2] ^= state[0];
        state[3] ^= state[1];
        state[1] ^= state[2];
        state[0] ^= state[3];
        state[2] ^= t;
        state[3] = RotateLeft(state[3], 45);
        return result;
    }

    uint64_t state[4];
    // The unused bits of the current word, in the low nBitsLeft positions (the rest zero).
    uint64_t bits = 0;
    int nBitsLeft = 0;
};

// The plain search: values sorted largest first, one coinFlip() per coin of pass 1.
template <typename CoinFlip>
void SubsetSearchByCoin(const std::vector<int64_t>& vValue, int64_t nTotalLower, int64_t nTargetValue,
                        std::vector<char>& vfBest, int64_t& nBest, CoinFlip& coinFlip, int iterations = 1000) {
    std::vector<char> vfIncluded;
    vfBest.assign(vValue.size(), true);
    nBest = nTotalLower;

    for (int nRep = 0; nRep < iterations && nBest != nTargetValue; nRep++) {
        vfIncluded.assign(vValue.size(), false);
        int64_t nTotal = 0;
        bool fReachedTarget = false;
        for (int nPass = 0; nPass < 2 && !fReachedTarget; nPass++) {
            for (unsigned int i = 0; i < vValue.size(); i++) {
                if (nPass == 0 ? !coinFlip() : vfIncluded[i]) continue;
                nTotal += vValue[i];
                vfIncluded[i] = true;
                if (nTotal >= nTargetValue) {
                    fReachedTarget = true;
                    if (nTotal < nBest) {
                        nBest = nTotal;
                        vfBest = vfIncluded;
                    }
                    nTotal -= vValue[i];
                    vfIncluded[i] = false;
                }
            }
        }
    }
}

namespace subsetsearch_detail {

// Sets of coin positions as bit words, position p in bit p % 64 of word p / 64.
inline bool Test(const std::vector<uint64_t>& set, size_t p) { return (set[p / 64] >> (p % 64)) & 1; }
inline void Set(std::vector<uint64_t>& set, size_t p) { set[p / 64] |= uint64_t(1) << (p % 64); }

// The lowest position in [from, to) that is in the set, or to.
inline size_t FirstIn(const std::vector<uint64_t>& set, size_t from, size_t to) {
    if (from >= to) return to;
    size_t w = from / 64;
    uint64_t word = set[w] & (~uint64_t(0) << (from % 64));
    while (true) {
        if (word != 0) {
            const size_t p = w * 64 + (size_t)std::countr_zero(word);
            return p < to ? p : to;
        }
        if (++w * 64 >= to) return to;
        word = set[w];
    }
}

// The highest position in [from, to) that is in the set, or to when there is none.
inline size_t LastIn(const std::vector<uint64_t>& set, size_t from, size_t to) {
    if (from >= to) return to;
    size_t w = (to - 1) / 64;
    const int nTop = (int)((to - 1) % 64);
    uint64_t word = set[w] & (nTop == 63 ? ~uint64_t(0) : (uint64_t(1) << (nTop + 1)) - 1);
    while (true) {
        if (word != 0) {
            const size_t p = w * 64 + 63 - (size_t)std::countl_zero(word);
            return p >= from ? p : to;
        }
        if (w == 0 || (w - 1) * 64 + 63 < from) return to;
        word = set[--w];
    }
}

}  // namespace subsetsearch_detail

// The same search, the same result for the same bit stream, in time that follows the coins
// that stay in rather than all coins. bits.Take(n) gives the next n flips.
template <typename BitSource>
void SubsetSearchByBlock(const std::vector<int64_t>& vValue, int64_t nTotalLower, int64_t nTargetValue,
                         std::vector<char>& vfBest, int64_t& nBest, BitSource& bits, int iterations = 1000) {
    using namespace subsetsearch_detail;
    const size_t n = vValue.size();
    const size_t nWords = (n + 63) / 64;
    std::vector<uint64_t> flips(nWords), included(nWords), best(nWords, ~uint64_t(0));
    nBest = nTotalLower;

    // One pass over the coins of `candidates` (the flipped ones, or those left out).
    auto walk = [&](const std::vector<uint64_t>& candidates, int64_t& nTotal, bool& fReached) {
        size_t i = 0;
        while (i < n) {
            const int64_t nGap = nTargetValue - nTotal;
            if (vValue[i] >= nGap) {
                // Coins [i, end) each reach the target and are taken out again: of those
                // included, the last is the smallest and gives the lowest total; the first
                // included coin of its value is where that total was first met.
                const size_t end = (size_t)(std::partition_point(vValue.begin() + i, vValue.end(),
                                                                 [nGap](int64_t v) { return v >= nGap; }) -
                                            vValue.begin());
                const size_t last = LastIn(candidates, i, end);
                if (last != end) {
                    fReached = true;
                    const int64_t nCandidate = nTotal + vValue[last];
                    if (nCandidate < nBest) {
                        const int64_t nValue = vValue[last];
                        const size_t runStart = (size_t)(std::partition_point(vValue.begin() + i, vValue.begin() + last,
                                                                              [nValue](int64_t v) { return v > nValue; }) -
                                                         vValue.begin());
                        nBest = nCandidate;
                        best = included;
                        Set(best, FirstIn(candidates, runStart, last + 1));
                    }
                }
                i = end;
            } else {
                // No coin from here on reaches the target before one more stays in.
                const size_t next = FirstIn(candidates, i, n);
                if (next == n) break;
                nTotal += vValue[next];
                Set(included, next);
                i = next + 1;
            }
        }
    };

    for (int nRep = 0; nRep < iterations && nBest != nTargetValue; nRep++) {
        for (size_t w = 0; w < nWords; w++) flips[w] = bits.Take((int)std::min<size_t>(64, n - w * 64));
        std::fill(included.begin(), included.end(), 0);
        int64_t nTotal = 0;
        bool fReached = false;
        walk(flips, nTotal, fReached);
        if (!fReached) {
            std::vector<uint64_t> leftOut(nWords);
            for (size_t w = 0; w < nWords; w++) leftOut[w] = ~included[w];
            walk(leftOut, nTotal, fReached);
        }
    }

    vfBest.assign(n, false);
    for (size_t p = 0; p < n; p++) vfBest[p] = Test(best, p);
}
