// Coin selection: which spendable outputs pay for a transaction. Payments try three
// confirmation tiers of a value-based search (exact match, all small coins, or the better of
// the smallest larger coin and a randomised subset sum); staking takes deep coins in order.
#include <algorithm>
#include <cstdint>
#include <limits>

#include "chain/txcheck.h"
#include "support/logging.h"
#include "support/options.h"
#include "support/random.h"
#include "support/strencodings.h"
#include "wallet/wallet.h"

namespace {

// The subset search only needs fast, fair, independent bits (up to two million of them for
// a payment from 10,000 coins); the shuffle before it is what must be unpredictable. One
// xoshiro256** generator per selection, seeded from the system's randomness, hands them out
// 64 at a time without the lock every rand() call takes.
class FastCoinFlips {
public:
    FastCoinFlips() {
        GetRandBytes(reinterpret_cast<unsigned char*>(state), sizeof(state));
        // The all-zero state is the generator's one fixed point.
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

private:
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
    uint64_t bits = 0;
    int nBitsLeft = 0;
};

// The hook's default, for callers outside the search: one generator per thread.
bool DefaultCoinFlip() {
    thread_local FastCoinFlips flips;
    return flips();
}

typedef std::pair<int64_t, std::pair<const CWalletTx*, unsigned int>> ValuedCoin;

struct LargerValueFirst {
    bool operator()(const ValuedCoin& a, const ValuedCoin& b) const { return a.first > b.first; }
};

template <typename CoinFlip>
void ApproximateBestSubset(const std::vector<ValuedCoin>& vValue, int64_t nTotalLower, int64_t nTargetValue,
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
                nTotal += vValue[i].first;
                vfIncluded[i] = true;
                if (nTotal >= nTargetValue) {
                    fReachedTarget = true;
                    if (nTotal < nBest) {
                        nBest = nTotal;
                        vfBest = vfIncluded;
                    }
                    nTotal -= vValue[i].first;
                    vfIncluded[i] = false;
                }
            }
        }
    }
}

}  // namespace

int (*pfnSelectionRandInt)(int nMax) = GetRandInt;
bool (*pfnSelectionCoinFlip)() = DefaultCoinFlip;

bool CWallet::SelectCoinsMinConf(int64_t nTargetValue, unsigned int nSpendTime, int nConfMine, int nConfTheirs,
                                 std::vector<COutput> vCoins, CoinSet& setCoinsRet, int64_t& nValueRet) const {
    setCoinsRet.clear();
    nValueRet = 0;

    // The smallest coin of at least target + one cent, if any.
    ValuedCoin coinLowestLarger;
    coinLowestLarger.first = std::numeric_limits<int64_t>::max();
    coinLowestLarger.second.first = nullptr;
    std::vector<ValuedCoin> vValue;
    int64_t nTotalLower = 0;

    for (size_t p = 0; p + 1 < vCoins.size(); p++)
        std::swap(vCoins[p], vCoins[p + pfnSelectionRandInt((int)(vCoins.size() - p))]);

    for (const COutput& output : vCoins) {
        const CWalletTx* pcoin = output.pwtx;
        if (output.nDepth < (pcoin->IsFromMe() ? nConfMine : nConfTheirs)) continue;
        // A coin stamped after the spending transaction would make that transaction invalid.
        if (pcoin->nTime > nSpendTime) continue;

        const int64_t n = pcoin->vout[output.nOut].nValue;
        ValuedCoin coin(n, std::make_pair(pcoin, (unsigned int)output.nOut));
        if (n == nTargetValue) {
            setCoinsRet.insert(coin.second);
            nValueRet = n;
            return true;
        } else if (n < nTargetValue + CENT) {
            vValue.push_back(coin);
            nTotalLower += n;
        } else if (n < coinLowestLarger.first) {
            coinLowestLarger = coin;
        }
    }

    if (nTotalLower == nTargetValue) {
        for (const ValuedCoin& coin : vValue) setCoinsRet.insert(coin.second);
        nValueRet = nTotalLower;
        return true;
    }
    if (nTotalLower < nTargetValue) {
        if (coinLowestLarger.second.first == nullptr) return false;
        setCoinsRet.insert(coinLowestLarger.second);
        nValueRet = coinLowestLarger.first;
        return true;
    }

    // The small coins together exceed the target: look for a subset close to it.
    std::stable_sort(vValue.begin(), vValue.end(), LargerValueFirst());
    std::vector<char> vfBest;
    int64_t nBest;
    auto search = [&](auto& coinFlip) {
        ApproximateBestSubset(vValue, nTotalLower, nTargetValue, vfBest, nBest, coinFlip);
        if (nBest != nTargetValue && nTotalLower >= nTargetValue + CENT)
            ApproximateBestSubset(vValue, nTotalLower, nTargetValue + CENT, vfBest, nBest, coinFlip);
    };
    if (pfnSelectionCoinFlip == DefaultCoinFlip) {
        FastCoinFlips flips;
        search(flips);
    } else {
        search(pfnSelectionCoinFlip);  // a test's replacement
    }

    if (coinLowestLarger.second.first &&
        ((nBest != nTargetValue && nBest < nTargetValue + CENT) || coinLowestLarger.first <= nBest)) {
        setCoinsRet.insert(coinLowestLarger.second);
        nValueRet = coinLowestLarger.first;
    } else {
        for (unsigned int i = 0; i < vValue.size(); i++)
            if (vfBest[i]) setCoinsRet.insert(vValue[i].second);
        nValueRet = nBest;
        if (fDebug && GetBoolArg("-printpriority")) {
            OutputDebugStringF("SelectCoins() best subset: ");
            for (unsigned int i = 0; i < vValue.size(); i++)
                if (vfBest[i]) OutputDebugStringF("%s ", FormatMoney(vValue[i].first).c_str());
            OutputDebugStringF("total %s\n", FormatMoney(nBest).c_str());
        }
    }
    return true;
}

bool CWallet::SelectCoins(int64_t nTargetValue, unsigned int nSpendTime, CoinSet& setCoinsRet, int64_t& nValueRet,
                          const CCoinControl* coinControl) const {
    std::vector<COutput> vCoins;
    AvailableCoins(vCoins, true, coinControl);

    if (coinControl && coinControl->HasChosen()) {
        // The user's coins obey the rules the automatic choice obeys: a coin stamped after
        // the spending transaction would make it invalid, so it is left out and the payment
        // fails here rather than being refused by every peer; values stay in the money range.
        for (const COutput& out : vCoins) {
            if (out.pwtx->nTime > nSpendTime) continue;
            const int64_t n = out.pwtx->vout[out.nOut].nValue;
            if (!MoneyRange(n) || !MoneyRange(nValueRet + n)) return false;
            nValueRet += n;
            setCoinsRet.insert(std::make_pair(out.pwtx, (unsigned int)out.nOut));
        }
        return nValueRet >= nTargetValue;
    }

    return SelectCoinsMinConf(nTargetValue, nSpendTime, 1, 10, vCoins, setCoinsRet, nValueRet) ||
           SelectCoinsMinConf(nTargetValue, nSpendTime, 1, 1, vCoins, setCoinsRet, nValueRet) ||
           SelectCoinsMinConf(nTargetValue, nSpendTime, 0, 1, vCoins, setCoinsRet, nValueRet);
}

bool CWallet::SelectCoinsSimple(int64_t nTargetValue, unsigned int nSpendTime, int nMinConf, CoinSet& setCoinsRet,
                                int64_t& nValueRet) const {
    std::vector<COutput> vCoins;
    AvailableCoinsMinConf(vCoins, nMinConf);
    setCoinsRet.clear();
    nValueRet = 0;
    for (const COutput& output : vCoins) {
        if (nValueRet >= nTargetValue) break;
        const CWalletTx* pcoin = output.pwtx;
        if (pcoin->nTime > nSpendTime) continue;
        const int64_t n = pcoin->vout[output.nOut].nValue;
        setCoinsRet.insert(std::make_pair(pcoin, (unsigned int)output.nOut));
        nValueRet += n;
        if (n >= nTargetValue) break;
    }
    return true;
}
