// Coin selection: which spendable outputs pay for a transaction. Payments try three
// confirmation tiers of a value-based search (exact match, all small coins, or the better of
// the smallest larger coin and a randomised subset sum); staking takes deep coins in order.
// Neither takes a coin held for a signed payment that waits for its user's answer.
#include <algorithm>
#include <cstdint>
#include <limits>

#include "chain/chainstate.h"
#include "chain/txcheck.h"
#include "support/logging.h"
#include "support/options.h"
#include "support/random.h"
#include "support/strencodings.h"
#include "wallet/subsetsearch.h"
#include "wallet/wallet.h"

namespace {

// The subset search only needs fast, fair, independent bits (up to two million of them for
// a payment from 10,000 coins); the shuffle before it is what must be unpredictable. Each
// selection seeds a generator of its own from the system's randomness.
FastCoinFlips SeededCoinFlips() {
    uint64_t seed[4];
    GetRandBytes(reinterpret_cast<unsigned char*>(seed), sizeof(seed));
    return FastCoinFlips(seed);
}

// The hook's default, for callers outside the search: one generator per thread.
bool DefaultCoinFlip() {
    thread_local FastCoinFlips flips = SeededCoinFlips();
    return flips();
}

// GetRandInt's draws, uniform below n from the system's cryptographic generator, fetched a
// few kilobytes at a time: a shuffle of 10,000 coins would otherwise make 10,000 calls
// into the generator, each with its locks and checks.
class BufferedRandInt {
public:
    int operator()(int nMax) {
        if (nMax <= 0) return 0;
        const uint64_t n = (uint64_t)nMax;
        // The largest multiple of n that fits; draws at or above it would favour low results.
        const uint64_t nRange = std::numeric_limits<uint64_t>::max() - std::numeric_limits<uint64_t>::max() % n;
        uint64_t nRand;
        do {
            if (nNext == kWords) {
                GetRandBytes(reinterpret_cast<unsigned char*>(words), sizeof(words));
                nNext = 0;
            }
            nRand = words[nNext++];
        } while (nRand >= nRange);
        return (int)(nRand % n);
    }

private:
    static const size_t kWords = 512;
    uint64_t words[kWords];
    size_t nNext = kWords;
};

typedef std::pair<int64_t, std::pair<const CWalletTx*, unsigned int>> ValuedCoin;

struct LargerValueFirst {
    bool operator()(const ValuedCoin& a, const ValuedCoin& b) const { return a.first > b.first; }
};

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

    if (pfnSelectionRandInt == GetRandInt) {
        BufferedRandInt randInt;
        for (size_t p = 0; p + 1 < vCoins.size(); p++)
            std::swap(vCoins[p], vCoins[p + randInt((int)(vCoins.size() - p))]);
    } else {
        for (size_t p = 0; p + 1 < vCoins.size(); p++)  // a test's replacement
            std::swap(vCoins[p], vCoins[p + pfnSelectionRandInt((int)(vCoins.size() - p))]);
    }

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
    std::vector<int64_t> vSortedValues;
    vSortedValues.reserve(vValue.size());
    for (const ValuedCoin& coin : vValue) vSortedValues.push_back(coin.first);
    std::vector<char> vfBest;
    int64_t nBest;
    if (pfnSelectionCoinFlip == DefaultCoinFlip) {
        FastCoinFlips flips = SeededCoinFlips();
        SubsetSearchByBlock(vSortedValues, nTotalLower, nTargetValue, vfBest, nBest, flips);
        if (nBest != nTargetValue && nTotalLower >= nTargetValue + CENT)
            SubsetSearchByBlock(vSortedValues, nTotalLower, nTargetValue + CENT, vfBest, nBest, flips);
    } else {
        // A test's replacement, asked once per coin in the order of the plain search.
        SubsetSearchByCoin(vSortedValues, nTotalLower, nTargetValue, vfBest, nBest, pfnSelectionCoinFlip);
        if (nBest != nTargetValue && nTotalLower >= nTargetValue + CENT)
            SubsetSearchByCoin(vSortedValues, nTotalLower, nTargetValue + CENT, vfBest, nBest, pfnSelectionCoinFlip);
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
    LOCK(cs_wallet);
    std::vector<COutput> vCoins;
    AvailableCoins(vCoins, true, coinControl);
    // What a payment waiting for its user's answer spends is spent as far as any other
    // payment is concerned: chosen again, one of the two would be refused at its commit.
    if (!setHeldCoins.empty()) {
        TxHashMemo txHashes;
        vCoins.erase(std::remove_if(vCoins.begin(), vCoins.end(),
                                    [&](const COutput& out) {
                                        return setHeldCoins.count(COutPoint(txHashes.Of(*out.pwtx), (uint32_t)out.nOut)) > 0;
                                    }),
                     vCoins.end());
    }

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

void CWallet::ChooseStakeCoins(int64_t nTargetValue, unsigned int nSpendTime, int nMinConf,
                               std::vector<StakeCandidate>& vChosen, int64_t& nValueRet) const {
    vChosen.clear();
    nValueRet = 0;
    // AvailableCoinsMinConf's list, walked in its order straight from the coin view, so
    // that the staking indicator's weight of a large wallet visits no transaction object.
    LOCK(cs_wallet);
    coinView.Refresh(*this);
    coinView.ForEachAvailable(nMinConf, nMinimumInputValue, [&](const CoinView::Tx& tx, uint32_t i, int nDepth) {
        if (nValueRet >= nTargetValue) return false;
        if (tx.nTime > nSpendTime) return true;
        if (!setHeldCoins.empty() && setHeldCoins.count(COutPoint(tx.hash, i))) return true;  // as SelectCoins
        const int64_t nValue = coinView.Output(tx, i).nValue;
        vChosen.push_back(StakeCandidate{COutput(tx.pwtx, (int)i, nDepth), tx.nTime, nValue});
        nValueRet += nValue;
        return nValue < nTargetValue;
    });
}

bool CWallet::SelectCoinsSimple(int64_t nTargetValue, unsigned int nSpendTime, int nMinConf, CoinSet& setCoinsRet,
                                int64_t& nValueRet) const {
    std::vector<StakeCandidate> vChosen;
    ChooseStakeCoins(nTargetValue, nSpendTime, nMinConf, vChosen, nValueRet);
    setCoinsRet.clear();
    for (const StakeCandidate& coin : vChosen)
        setCoinsRet.insert(std::make_pair(coin.output.pwtx, (unsigned int)coin.output.nOut));
    return true;
}

void CWallet::HoldCoins(const std::vector<COutPoint>& vCoins) {
    LOCK(cs_wallet);
    setHeldCoins.insert(vCoins.begin(), vCoins.end());
}

void CWallet::ReleaseCoins(const std::vector<COutPoint>& vCoins) {
    LOCK(cs_wallet);
    for (const COutPoint& outpoint : vCoins) setHeldCoins.erase(outpoint);
}

bool CWallet::IsHeldCoin(const COutPoint& outpoint) const {
    LOCK(cs_wallet);
    return setHeldCoins.count(outpoint) > 0;
}

int64_t CWallet::GetHeldValue() const {
    LOCK(cs_wallet);
    int64_t nValue = 0;
    for (const COutPoint& outpoint : setHeldCoins) {
        const auto mi = mapWallet.find(outpoint.hash);
        if (mi != mapWallet.end() && outpoint.n < mi->second.vout.size()) nValue += mi->second.vout[outpoint.n].nValue;
    }
    return nValue;
}

namespace {
std::vector<COutPoint> SpentOutpoints(const CTransaction& tx) {
    std::vector<COutPoint> vSpent;
    vSpent.reserve(tx.vin.size());
    for (const CTxIn& txin : tx.vin) vSpent.push_back(txin.prevout);
    return vSpent;
}
}  // namespace

CHeldCoins::CHeldCoins(CWallet& walletIn, const CTransaction& tx) : wallet(walletIn), vHeld(SpentOutpoints(tx)) {
    wallet.HoldCoins(vHeld);
}

CHeldCoins::~CHeldCoins() { wallet.ReleaseCoins(vHeld); }
