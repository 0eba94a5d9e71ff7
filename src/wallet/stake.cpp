// Stake weight and the coinstake: which of the wallet's deep coins can stake, how much
// coin-age they carry, and the search for a kernel with the building and signing of the
// coinstake transaction.
#include "wallet/stake.h"

#include <algorithm>
#include <iterator>
#include <vector>

#include "chain/blockfile.h"
#include "chain/chainstate.h"
#include "chain/kernel.h"
#include "chain/reward.h"
#include "chain/txcheck.h"
#include "chain/txdb.h"
#include "crypto/sign.h"
#include "crypto/standard.h"
#include "support/bignum.h"
#include "support/hash.h"
#include "support/globals.h"
#include "support/logging.h"
#include "support/options.h"
#include "support/timedata.h"
#include "support/version.h"
#include "wallet/wallet.h"

namespace {

const int64_t kCoin = 100000000;
const int64_t kStakeSplitAge = 24 * 60 * 60;
const int64_t kStakeCombineThreshold = 1000 * kCoin;
const int64_t kMaxStakeSearchInterval = 60;
const unsigned int kMaxCoinstakeInputs = 100;
const unsigned int kMaxCoinstakeSize = 400000;

// value x weight seconds in coin-days, truncated after each step. The stake weight sums this
// over every deep coin, so the common case (neither factor negative, which the money range
// and a positive weight give) is worked in 128-bit integers: the product of two 64-bit
// numbers fits, and truncating division of non-negative numbers is the big numbers' own.
uint64_t CoinDayWeight(int64_t nValue, int64_t nWeight) {
    if (nValue >= 0 && nWeight >= 0) {
        const unsigned __int128 nProduct = (unsigned __int128)(uint64_t)nValue * (uint64_t)nWeight;
        return (uint64_t)(nProduct / (uint64_t)kCoin / (uint64_t)(24 * 60 * 60));
    }
    return (CBigNum(nValue) * CBigNum(nWeight) / CBigNum(kCoin) / CBigNum((int64_t)(24 * 60 * 60))).getuint64();
}

bool PrintCoinStake() { return fDebug && GetBoolArg("-printcoinstake"); }

}  // namespace

// ---- StakeInputCache ----

bool StakeInputCache::Lookup(CTxDB& txdb, const uint256& hashTx, StakeInputLocation& locationRet) {
    LOCK(cs_main);
    {
        std::lock_guard<std::mutex> lock(mutex);
        const auto it = mapLocations.find(hashTx);
        if (it != mapLocations.end()) {
            const auto mi = mapBlockIndex.find(it->second.hashBlock);
            if (mi != mapBlockIndex.end() && mi->second->IsOnMainChain()) {
                locationRet = it->second;
                return true;
            }
            mapLocations.erase(it);
        }
        nReads++;
    }
    CTxIndex txindex;
    if (!txdb.ReadTxIndex(hashTx, txindex)) return false;
    StakeInputLocation location;
    if (!location.header.ReadFromDisk(txindex.pos.nFile, txindex.pos.nBlockPos, false)) return false;
    location.hashBlock = location.header.GetHash();
    location.nTxOffset = txindex.pos.nTxPos - txindex.pos.nBlockPos;

    // Only a block of the best chain vouches for the position later on.
    const auto mi = mapBlockIndex.find(location.hashBlock);
    if (mi != mapBlockIndex.end() && mi->second->IsOnMainChain()) {
        std::lock_guard<std::mutex> lock(mutex);
        mapLocations[hashTx] = location;
    }
    locationRet = location;
    return true;
}

void StakeInputCache::Retain(const std::set<uint256>& setKeep) {
    std::lock_guard<std::mutex> lock(mutex);
    for (auto it = mapLocations.begin(); it != mapLocations.end();) {
        if (setKeep.count(it->first))
            ++it;
        else
            it = mapLocations.erase(it);
    }
}

size_t StakeInputCache::size() const {
    std::lock_guard<std::mutex> lock(mutex);
    return mapLocations.size();
}

uint64_t StakeInputCache::Reads() const {
    std::lock_guard<std::mutex> lock(mutex);
    return nReads;
}

// ---- Stake weight ----

bool CWallet::GetStakeWeight(const CKeyStore& /*keystore*/, uint64_t& nMinWeight, uint64_t& nMaxWeight,
                             uint64_t& nWeight) {
    const int64_t nBalance = GetBalance();
    const int64_t nReserve = nReserveBalance.load();  // one figure for the whole pass
    if (nBalance <= nReserve) return false;

    // SelectCoinsSimple's coins, as a list: the weights only add up, in any order.
    std::vector<StakeCandidate> vChosen;
    int64_t nValueIn = 0;
    const int64_t nNow = GetTime();
    ChooseStakeCoins(nBalance - nReserve, (unsigned int)nNow, nCoinbaseMaturity + 10, vChosen, nValueIn);
    if (vChosen.empty()) return false;

    // Every chosen coin lies at least nCoinbaseMaturity + 10 blocks deep in the best chain,
    // proven by its merkle branch against a block of that chain, so the transaction index
    // holds it: the weight reads neither the index nor the block files. (The main window
    // asks for the weight of every coin at start and then every few seconds; a wallet of
    // 100,000 coins would read as many index records and block headers each time the stake
    // cache is cold.) Creating a coinstake still reads them, through stakeInputCache.
    nMinWeight = nMaxWeight = nWeight = 0;
    for (const StakeCandidate& coin : vChosen) {
        const int64_t nTimeWeight = GetWeight((int64_t)coin.nTime, nNow);
        if (nTimeWeight <= 0) continue;  // counts nowhere
        const uint64_t nCoinWeight = CoinDayWeight(coin.nValue, nTimeWeight);
        nWeight += nCoinWeight;
        if (nTimeWeight < (int64_t)nStakeMaxAge) nMinWeight += nCoinWeight;
        if (nTimeWeight == (int64_t)nStakeMaxAge) nMaxWeight += nCoinWeight;
    }
    return true;
}

bool CWallet::GetStakeWeightFromValue(const int64_t& nTime, const int64_t& nValue, uint64_t& nWeight) {
    const int64_t nTimeWeight = std::max<int64_t>(GetWeight(nTime, GetTime()), 0);
    nWeight = CoinDayWeight(nValue, nTimeWeight);
    return true;
}

// ---- Coins refused as stakes ----

bool RefusedStakeCoins::Refuse(const COutPoint& outpoint) {
    std::lock_guard<std::mutex> lock(mutex);
    return setRefused.insert(outpoint).second;
}

bool RefusedStakeCoins::IsRefused(const COutPoint& outpoint) const {
    std::lock_guard<std::mutex> lock(mutex);
    return setRefused.count(outpoint) > 0;
}

void RefusedStakeCoins::Retain(const std::set<COutPoint>& setCandidates) {
    std::lock_guard<std::mutex> lock(mutex);
    for (auto it = setRefused.begin(); it != setRefused.end();)
        it = setCandidates.count(*it) ? std::next(it) : setRefused.erase(it);
}

size_t RefusedStakeCoins::size() const {
    std::lock_guard<std::mutex> lock(mutex);
    return setRefused.size();
}

std::string RefusedStakeCoins::Describe() const {
    const size_t nRefused = size();
    if (nRefused == 0) return std::string();
    return strprintf("%u %s not staked: the stake reward would leave the money range", (unsigned)nRefused,
                     nRefused == 1 ? "coin is" : "coins are");
}

// ---- Coinstake ----

bool CWallet::CreateCoinStake(const CKeyStore& keystore, unsigned int nBits, int64_t nSearchInterval,
                              int64_t nFees, CTransaction& txNew, CKey& key) {
    txNew.vin.clear();
    txNew.vout.clear();
    txNew.vout.push_back(CTxOut(0, CScript()));  // marks the coinstake

    const CBlockIndex* pindexPrev;
    int64_t nBalance, nReserve;
    CoinSet setCoins;
    int64_t nValueIn = 0;
    {
        // The balance and the choice of coins read each coin's depth from the block index,
        // which the message handler extends under cs_main while the minter runs.
        LOCK2(cs_main, cs_wallet);
        pindexPrev = pindexBest;
        nBalance = GetBalance();
        nReserve = nReserveBalance.load();  // one figure for the whole pass
        if (nBalance <= nReserve) return false;
        SelectCoinsSimple(nBalance - nReserve, txNew.nTime, nCoinbaseMaturity + 10, setCoins, nValueIn);
    }
    if (setCoins.empty()) return false;

    std::vector<const CWalletTx*> vwtxPrev;
    int64_t nCredit = 0;
    CScript scriptPubKeyKernel;
    bool fKernelFound = false;
    const bool fPrint = PrintCoinStake();
    std::set<uint256> setSeen;
    std::set<COutPoint> setCandidates;
    TxHashMemo txHashes;
    CTxDB txdb("r");
    // A first pass after a start reads a block header for every coin: one open handle per
    // block file for the whole pass, instead of an open, a seek and a close for each.
    ScopedBlockFileReads sharedReads;
    for (const auto& coin : setCoins) {
        const CWalletTx& wtxCoin = *coin.first;
        const uint256 hashCoinTx = txHashes.Of(wtxCoin);
        setSeen.insert(hashCoinTx);
        setCandidates.insert(COutPoint(hashCoinTx, coin.second));
        if (refusedStakes.IsRefused(COutPoint(hashCoinTx, coin.second))) continue;
        StakeInputLocation location;
        {
            LOCK2(cs_main, cs_wallet);
            if (!stakeInputCache.Lookup(txdb, hashCoinTx, location)) continue;
        }
        const CBlock& blockFrom = location.header;
        if (blockFrom.nTime + nStakeMinAge > (uint32_t)(txNew.nTime - kMaxStakeSearchInterval)) continue;

        const int64_t nSearchDepth = std::min(nSearchInterval, kMaxStakeSearchInterval);
        for (int64_t n = 0; n < nSearchDepth && !fKernelFound && !fShutdown && pindexPrev == pindexBest; ++n) {
            uint256 hashProofOfStake = 0, targetProofOfStake = 0;
            const COutPoint prevoutStake(hashCoinTx, coin.second);
            if (!CheckStakeKernelHash(nBits, blockFrom, location.nTxOffset, wtxCoin, prevoutStake,
                                      txNew.nTime - (unsigned int)n, hashProofOfStake, targetProofOfStake))
                continue;

            if (fPrint) OutputDebugStringF("CreateCoinStake : kernel found\n");
            std::vector<std::vector<unsigned char>> vSolutions;
            txnouttype whichType;
            CScript scriptPubKeyOut;
            scriptPubKeyKernel = wtxCoin.vout[coin.second].scriptPubKey;
            if (!Solver(scriptPubKeyKernel, whichType, vSolutions)) {
                if (fPrint) OutputDebugStringF("CreateCoinStake : failed to parse kernel\n");
                break;
            }
            if (fPrint) OutputDebugStringF("CreateCoinStake : parsed kernel type=%d\n", whichType);
            if (whichType != TXOUT_PUBKEY && whichType != TXOUT_PUBKEYHASH) {
                if (fPrint) OutputDebugStringF("CreateCoinStake : no support for kernel type=%d\n", whichType);
                break;
            }
            if (whichType == TXOUT_PUBKEYHASH) {
                if (!keystore.GetKey(CKeyID(uint160(vSolutions[0])), key)) {
                    if (fPrint) OutputDebugStringF("CreateCoinStake : failed to get key for kernel type=%d\n", whichType);
                    break;
                }
                scriptPubKeyOut << key.GetPubKey() << OP_CHECKSIG;
            } else {
                const uint160 hashPubKey = Hash160(vSolutions[0]);
                if (!keystore.GetKey(CKeyID(hashPubKey), key)) {
                    if (fPrint) OutputDebugStringF("CreateCoinStake : failed to get key for kernel type=%d\n", whichType);
                    break;
                }
                if (key.GetPubKey().Raw() != vSolutions[0]) {
                    if (fPrint) OutputDebugStringF("CreateCoinStake : invalid key for kernel type=%d\n", whichType);
                    break;
                }
                scriptPubKeyOut = scriptPubKeyKernel;
            }

            txNew.nTime -= (unsigned int)n;
            txNew.vin.push_back(CTxIn(hashCoinTx, coin.second));
            nCredit += wtxCoin.vout[coin.second].nValue;
            vwtxPrev.push_back(&wtxCoin);
            txNew.vout.push_back(CTxOut(0, scriptPubKeyOut));
            if (GetWeight((int64_t)blockFrom.nTime, (int64_t)txNew.nTime) < kStakeSplitAge)
                txNew.vout.push_back(CTxOut(0, scriptPubKeyOut));
            if (fPrint) OutputDebugStringF("CreateCoinStake : added kernel type=%d\n", whichType);
            fKernelFound = true;
        }
        if (fKernelFound || fShutdown) break;
    }
    // Coins not looked at this time keep their entries; coins that left the wallet go.
    if (!fKernelFound && !fShutdown) {
        stakeInputCache.Retain(setSeen);
        refusedStakes.Retain(setCandidates);
    }

    if (nCredit == 0 || nCredit > nBalance - nReserve) return false;

    // Fold small coins of the same key into the stake, so that they age together.
    for (const auto& coin : setCoins) {
        const CWalletTx& wtxCoin = *coin.first;
        if (txNew.vout.size() == 2 &&
            (wtxCoin.vout[coin.second].scriptPubKey == scriptPubKeyKernel ||
             wtxCoin.vout[coin.second].scriptPubKey == txNew.vout[1].scriptPubKey) &&
            txHashes.Of(wtxCoin) != txNew.vin[0].prevout.hash) {
            const int64_t nTimeWeight = GetWeight((int64_t)wtxCoin.nTime, (int64_t)txNew.nTime);
            if (nCredit >= kStakeCombineThreshold) break;
            if (txNew.vin.size() >= kMaxCoinstakeInputs) break;
            if (nCredit + wtxCoin.vout[coin.second].nValue > nBalance - nReserve) break;
            if (wtxCoin.vout[coin.second].nValue >= kStakeCombineThreshold) continue;
            if (nTimeWeight < (int64_t)nStakeMinAge) continue;

            txNew.vin.push_back(CTxIn(txHashes.Of(wtxCoin), coin.second));
            nCredit += wtxCoin.vout[coin.second].nValue;
            vwtxPrev.push_back(&wtxCoin);
        }
    }

    {
        uint64_t nCoinAge;
        CTxDB txdbAge("r");
        if (!txNew.GetCoinAge(txdbAge, nCoinAge)) return error("CreateCoinStake : failed to calculate coin age");
        const int64_t nReward = GetProofOfStakeReward(pindexPrev->nHeight + 1, nCoinAge, nFees);
        if (nReward <= 0) return false;
        // A reward beyond the money range (the reward formula wraps for enormous coin ages)
        // would make a coinstake no block can carry.
        // The kernel coin is refused for good (its age only grows): once in the log, and not
        // searched again, so that it no longer stands in the way of the wallet's other coins.
        if (!MoneyRange(nReward) || !MoneyRange(nCredit + nReward)) {
            const COutPoint& kernel = txNew.vin[0].prevout;
            if (refusedStakes.Refuse(kernel))
                error("CreateCoinStake : reward out of range (coin %s:%u is not staked again)",
                      kernel.hash.ToString().c_str(), kernel.n);
            return false;
        }
        nCredit += nReward;
    }

    if (txNew.vout.size() == 3) {
        txNew.vout[1].nValue = (nCredit / 2 / 1000000) * 1000000;
        txNew.vout[2].nValue = nCredit - txNew.vout[1].nValue;
    } else {
        txNew.vout[1].nValue = nCredit;
    }

    for (unsigned int nIn = 0; nIn < vwtxPrev.size(); nIn++) {
        if (!SignSignature(*this, *vwtxPrev[nIn], txNew, nIn, SIGHASH_ALL))
            return error("CreateCoinStake : failed to sign coinstake");
    }

    if (::GetSerializeSize(txNew, SERIAL_NETWORK, PROTOCOL_VERSION) >= kMaxCoinstakeSize)
        return error("CreateCoinStake : exceeded coinstake size limit");
    return true;
}
