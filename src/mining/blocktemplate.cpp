#include "mining/blocktemplate.h"

#include <algorithm>
#include <list>
#include <map>
#include <set>
#include <vector>

#include "chain/chainstate.h"
#include "chain/mempool.h"
#include "chain/reward.h"
#include "chain/targets.h"
#include "chain/txcheck.h"
#include "chain/txdb.h"
#include "chain/txinputs.h"
#include "crypto/standard.h"
#include "primitives/block.h"
#include "support/logging.h"
#include "support/options.h"
#include "support/strencodings.h"
#include "support/timedata.h"
#include "support/version.h"
#include "wallet/wallet.h"

uint64_t nLastBlockTx = 0;
uint64_t nLastBlockSize = 0;

namespace {

// Limits of one template.
const unsigned int kMinBlockMaxSize = 1000;
const unsigned int kMaxBlockMaxSize = MAX_BLOCK_SIZE - 1000;
const unsigned int kTemplateStartSize = 1000;      // room for the header and the coinbase
const unsigned int kTemplateStartSigOps = 100;
const unsigned int kMaxBlockSigOps = MAX_BLOCK_SIZE / 50;
// One coin one day old per 250 bytes: below this a transaction only gets in by its fee.
const double kFreePriorityThreshold = 100000000.0 * 144 / 250;

// A pooled transaction that spends outputs of other pooled transactions. It is rated like
// any other but enters the heap only once every parent it waits for has been chosen.
struct COrphan {
    const CTransaction* ptx;
    std::set<uint256> setDependsOn;
    double dPriority = 0;
    double dFeePerKb = 0;

    explicit COrphan(const CTransaction* ptxIn) : ptx(ptxIn) {}
};

struct TemplateOptions {
    unsigned int nBlockMaxSize;
    unsigned int nBlockPrioritySize;
    unsigned int nBlockMinSize;
    int64_t nMinTxFee;
};

TemplateOptions ReadTemplateOptions() {
    TemplateOptions opts;
    opts.nBlockMaxSize = (unsigned int)GetArg("-blockmaxsize", (int64_t)kDefaultBlockMaxSize);
    opts.nBlockMaxSize = std::max(kMinBlockMaxSize, std::min(kMaxBlockMaxSize, opts.nBlockMaxSize));
    opts.nBlockPrioritySize = (unsigned int)GetArg("-blockprioritysize", (int64_t)kDefaultBlockPrioritySize);
    opts.nBlockPrioritySize = std::min(opts.nBlockMaxSize, opts.nBlockPrioritySize);
    opts.nBlockMinSize = (unsigned int)GetArg("-blockminsize", (int64_t)kDefaultBlockMinSize);
    opts.nBlockMinSize = std::min(opts.nBlockMaxSize, opts.nBlockMinSize);
    // An unreadable -mintxfee keeps the default, as at start-up.
    opts.nMinTxFee = MIN_TX_FEE;
    if (mapArgs.count("-mintxfee")) ParseMoney(mapArgs["-mintxfee"], opts.nMinTxFee);
    return opts;
}

bool PrintPriority() { return fDebug && GetBoolArg("-printpriority"); }

// The coinbase without its value: a proof-of-stake coinbase carries the height push and
// an empty output, a proof-of-work one pays a key of the wallet. False without a key.
bool MakeCoinbase(CWallet* pwallet, bool fProofOfStake, const CBlockIndex* pindexPrev,
                  CTransaction& txNew) {
    txNew.vin.resize(1);
    txNew.vin[0].prevout.SetNull();
    txNew.vout.resize(1);
    if (fProofOfStake) {
        txNew.vin[0].scriptSig = (CScript() << (int64_t)(pindexPrev->nHeight + 1)) + COINBASE_FLAGS;
        if (txNew.vin[0].scriptSig.size() > 100) return error("CreateNewBlock() : coinbase script too large");
        txNew.vout[0] = CTxOut(0, CScript());
        return true;
    }
    if (pwallet == nullptr) return false;
    // The key goes back to the pool when the reservation ends here: the coinbase only
    // names it, and whoever keeps the block keeps the key (CheckWork).
    CReserveKey reservekey(pwallet);
    CPubKey pubkey;
    if (!reservekey.GetReservedKey(pubkey)) return false;
    txNew.vout[0].scriptPubKey.SetDestination(pubkey.GetID());
    return true;
}

}  // namespace

bool TxPriorityCompare::operator()(const TxPriority& a, const TxPriority& b) const {
    if (fByFee) {
        if (std::get<1>(a) == std::get<1>(b)) return std::get<0>(a) < std::get<0>(b);
        return std::get<1>(a) < std::get<1>(b);
    }
    if (std::get<0>(a) == std::get<0>(b)) return std::get<1>(a) < std::get<1>(b);
    return std::get<0>(a) < std::get<0>(b);
}

std::unique_ptr<CBlock> CreateNewBlock(CWallet* pwallet, bool fProofOfStake, int64_t* pFees,
                                       BlockTemplateInfo* pInfo) {
    std::unique_ptr<CBlock> pblock(new CBlock());
    CBlockIndex* pindexPrev = pindexBest;
    if (pindexPrev == nullptr) return nullptr;

    CTransaction txNew;
    if (!MakeCoinbase(pwallet, fProofOfStake, pindexPrev, txNew)) return nullptr;
    pblock->vtx.push_back(txNew);

    const TemplateOptions opts = ReadTemplateOptions();
    pblock->nBits = GetNextTargetRequired(pindexPrev, fProofOfStake);

    int64_t nFees = 0;
    int64_t nEarliestFutureTxTime = 0;
    {
        LOCK2(cs_main, mempool.cs);
        CTxDB txdb("r");

        // Rate every pooled transaction once.
        std::list<COrphan> vOrphan;  // list: the records must keep their addresses
        std::map<uint256, std::vector<COrphan*>> mapDependers;
        std::vector<TxPriority> vecPriority;
        vecPriority.reserve(mempool.mapTx.size());
        const int64_t nAdjustedTime = GetAdjustedTime();
        for (const auto& item : mempool.mapTx) {
            const CTransaction& tx = item.second;
            // Finality at the current height: a lock time equal to the tip's height waits.
            if (tx.IsCoinbaseTx() || tx.IsCoinstakeTx() || !tx.IsFinal(nBestHeight, nAdjustedTime)) continue;

            COrphan* porphan = nullptr;
            double dPriority = 0;
            int64_t nTotalIn = 0;
            bool fMissingInputs = false;
            for (const CTxIn& txin : tx.vin) {
                CTransaction txPrev;
                CTxIndex txindex;
                if (!txPrev.ReadFromDisk(txdb, txin.prevout, txindex)) {
                    const auto mi = mempool.mapTx.find(txin.prevout.hash);
                    if (mi == mempool.mapTx.end()) {
                        OutputDebugStringF("ERROR: mempool transaction missing input\n");
                        fMissingInputs = true;
                        break;
                    }
                    if (porphan == nullptr) {
                        vOrphan.push_back(COrphan(&tx));
                        porphan = &vOrphan.back();
                    }
                    mapDependers[txin.prevout.hash].push_back(porphan);
                    porphan->setDependsOn.insert(txin.prevout.hash);
                    nTotalIn += mi->second.vout.at(txin.prevout.n).nValue;
                    continue;
                }
                const int64_t nValueIn = txPrev.vout.at(txin.prevout.n).nValue;
                nTotalIn += nValueIn;
                dPriority += (double)nValueIn * txindex.GetDepthInMainChain();
            }
            if (fMissingInputs) {
                if (porphan != nullptr) {
                    for (const uint256& hashParent : porphan->setDependsOn) {
                        std::vector<COrphan*>& v = mapDependers[hashParent];
                        v.erase(std::remove(v.begin(), v.end(), porphan), v.end());
                    }
                    vOrphan.pop_back();
                }
                continue;
            }

            const unsigned int nTxSize = ::GetSerializeSize(tx, SERIAL_NETWORK, PROTOCOL_VERSION);
            dPriority /= nTxSize;
            const double dFeePerKb =
                double(nTotalIn - tx.GetValueOut() - tx.GetBurnedValue()) / (double(nTxSize) / 1000.0);
            if (porphan != nullptr) {
                porphan->dPriority = dPriority;
                porphan->dFeePerKb = dFeePerKb;
            } else {
                vecPriority.push_back(TxPriority(dPriority, dFeePerKb, &tx));
            }
        }

        // Choose.
        PendingIndexMap mapTestPool;
        uint64_t nBlockSize = kTemplateStartSize;
        uint64_t nBlockTx = 0;
        int nBlockSigOps = kTemplateStartSigOps;
        bool fSortedByFee = (opts.nBlockPrioritySize <= 0);

        TxPriorityCompare comparer(fSortedByFee);
        std::make_heap(vecPriority.begin(), vecPriority.end(), comparer);

        while (!vecPriority.empty()) {
            const double dPriority = std::get<0>(vecPriority.front());
            const double dFeePerKb = std::get<1>(vecPriority.front());
            const CTransaction& tx = *std::get<2>(vecPriority.front());
            std::pop_heap(vecPriority.begin(), vecPriority.end(), comparer);
            vecPriority.pop_back();

            const unsigned int nTxSize = ::GetSerializeSize(tx, SERIAL_NETWORK, PROTOCOL_VERSION);
            if (nBlockSize + nTxSize >= opts.nBlockMaxSize) continue;

            unsigned int nTxSigOps = tx.GetLegacySigOpCount();
            if (nBlockSigOps + nTxSigOps >= kMaxBlockSigOps) continue;

            if (tx.nTime > nAdjustedTime || (fProofOfStake && tx.nTime > pblock->vtx[0].nTime)) {
                if (nEarliestFutureTxTime == 0 || tx.nTime < nEarliestFutureTxTime)
                    nEarliestFutureTxTime = tx.nTime;
                continue;
            }

            const int64_t nMinFee = tx.GetMinFee(nBlockSize, GMF_BLOCK, 0);

            if (fSortedByFee && nBlockSize + nTxSize >= opts.nBlockMinSize && dFeePerKb < opts.nMinTxFee)
                continue;
            if (!fSortedByFee &&
                (dPriority < kFreePriorityThreshold || nBlockSize + nTxSize >= opts.nBlockPrioritySize)) {
                fSortedByFee = true;
                comparer = TxPriorityCompare(fSortedByFee);
                std::make_heap(vecPriority.begin(), vecPriority.end(), comparer);
            }

            PendingIndexMap mapTestPoolTmp(mapTestPool);
            FetchedInputs mapInputs;
            bool fInvalid;
            if (!tx.FetchInputs(txdb, mapTestPoolTmp, false, true, mapInputs, fInvalid)) continue;

            const int64_t nTxFees = tx.GetValueIn(mapInputs) - tx.GetValueOut() - tx.GetBurnedValue();
            if (nTxFees < nMinFee) continue;

            nTxSigOps += tx.GetP2SHSigOpCount(mapInputs);
            if (nBlockSigOps + nTxSigOps >= kMaxBlockSigOps) continue;

            if (!tx.ConnectInputs(txdb, mapInputs, mapTestPoolTmp, PoolTxPos(), pindexPrev, false, true))
                continue;
            mapTestPoolTmp[tx.GetHash()] = CTxIndex(PoolTxPos(), tx.vout.size());
            std::swap(mapTestPool, mapTestPoolTmp);

            pblock->vtx.push_back(tx);
            nBlockSize += nTxSize;
            ++nBlockTx;
            nBlockSigOps += nTxSigOps;
            nFees += nTxFees;

            const uint256 hash = tx.GetHash();
            if (PrintPriority())
                OutputDebugStringF("priority %.1f feeperkb %.1f txid %s\n", dPriority, dFeePerKb,
                                   hash.ToString().c_str());

            const auto itDependers = mapDependers.find(hash);
            if (itDependers == mapDependers.end()) continue;
            for (COrphan* porphan : itDependers->second) {
                if (porphan->setDependsOn.empty()) continue;
                porphan->setDependsOn.erase(hash);
                if (porphan->setDependsOn.empty()) {
                    vecPriority.push_back(TxPriority(porphan->dPriority, porphan->dFeePerKb, porphan->ptx));
                    std::push_heap(vecPriority.begin(), vecPriority.end(), comparer);
                }
            }
        }

        nLastBlockTx = nBlockTx;
        nLastBlockSize = nBlockSize;
        if (PrintPriority()) OutputDebugStringF("CreateNewBlock(): total size %llu\n", (unsigned long long)nBlockSize);

        if (!fProofOfStake) pblock->vtx[0].vout[0].nValue = GetProofOfWorkReward(nFees);
        if (pFees) *pFees = nFees;

        pblock->hashPrevBlock = pindexPrev->GetBlockHash();
        int64_t nLatestTxTime = 0;
        for (const CTransaction& tx : pblock->vtx) nLatestTxTime = std::max(nLatestTxTime, (int64_t)tx.nTime);
        const uint32_t nEarliest = (uint32_t)std::max(pindexPrev->MedianTimePast() + 1, nLatestTxTime);
        pblock->nTime = (uint32_t)std::max((int64_t)nEarliest, pindexPrev->BlockTime() - 300);
        if (!fProofOfStake) pblock->UpdateTime(pindexPrev);
        pblock->nNonce = 0;
    }
    if (pInfo) {
        pInfo->nFees = nFees;
        pInfo->nEarliestFutureTxTime = nEarliestFutureTxTime;
    }
    return pblock;
}
