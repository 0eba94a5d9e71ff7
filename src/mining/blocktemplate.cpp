#include "mining/blocktemplate.h"

#include <algorithm>
#include <list>
#include <map>
#include <set>
#include <utility>
#include <vector>

#include "chain/blockfile.h"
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

// The templates' share of the log. Every template judges the pooled transactions again,
// and the scripts of one relayed transaction can log a line for each of thousands of
// signature checks: unbounded, each template would write them all again, and the stake
// minter makes one template after another. Guarded by cs_main, held while they are judged.
class TemplateLogBudget final : public LogBudget {
public:
    bool AdmitLine() override {
        unsigned int nLeftOutBefore = 0;
        bool fFirstLeftOut = false;
        const bool fAdmitted = quota.Admit(GetTime(), nLeftOutBefore, fFirstLeftOut);
        if (nLeftOutBefore > 0)
            OutputDebugStringF("CreateNewBlock() : %u more lines on pooled transactions in the minute before not "
                               "logged\n",
                               nLeftOutBefore);
        if (fFirstLeftOut)
            OutputDebugStringF("CreateNewBlock() : %u lines on pooled transactions within a minute; the next ones "
                               "this minute are counted, not logged\n",
                               quota.PerMinute());
        return fAdmitted;
    }
    bool HasRoom() const override { return quota.HasRoom(GetTime()); }

private:
    MinuteQuota quota{20};
};
TemplateLogBudget templateLogBudget;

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

// A confirmed transaction that pooled transactions spend, read from disk once per build:
// rating all of them and fetching the inputs of each chosen one would otherwise read and
// decode the same parent once for every input that spends it.
struct DiskParent {
    bool fRead = false;  // its index record was found and the transaction at its position read
    CTxIndex txindex;    // the record as the index database holds it
    CTransaction tx;     // lent to one candidate's fetched inputs at a time (LentParents)
    int nDepth = -1;     // depth in the best chain; -1 until asked for
    int nHashIsKey = -1;  // whether tx hashes to the key it was read under; -1 until asked for
    bool fHashKnownRead = false;
    uint256 hashRead;

    int Depth() {
        if (nDepth < 0) nDepth = txindex.GetDepthInMainChain();
        return nDepth;
    }
    bool HashIsKey(const uint256& hash) {
        if (nHashIsKey < 0) nHashIsKey = (fHashKnownRead ? hashRead : tx.GetHash()) == hash ? 1 : 0;
        return nHashIsKey == 1;
    }
};

class DiskParents {
public:
    explicit DiskParents(CTxDB& txdbIn) : txdb(txdbIn) {}

    // The parent read under hash, reading it the first time. What it holds is what
    // CTransaction::ReadFromDisk(txdb, prevout, txindex) gives for any of its outputs.
    DiskParent& Get(const uint256& hash) {
        auto it = mapParents.find(hash);
        if (it != mapParents.end()) return it->second;
        DiskParent& parent = mapParents[hash];
        if (txdb.ReadTxIndex(hash, parent.txindex))
            parent.fRead = ReadTransactionKnowingHash(parent.txindex.pos, parent.tx, parent.hashRead,
                                                      parent.fHashKnownRead);
        if (!parent.fRead) parent.tx.SetNull();
        return parent;
    }
    // The parent read under hash before, or null.
    DiskParent* Find(const uint256& hash) {
        auto it = mapParents.find(hash);
        return it == mapParents.end() ? nullptr : &it->second;
    }

private:
    CTxDB& txdb;
    std::map<uint256, DiskParent> mapParents;
};

// Parents moved into one candidate's fetched inputs, moved back when it has been judged
// (declared after the inputs, so that it goes first).
class LentParents {
public:
    ~LentParents() {
        for (auto& [pparent, ptx] : vLent) pparent->tx = std::move(*ptx);
    }
    // Puts the parent read under hash into inputs before FetchInputs runs, with the index
    // record FetchInputs would take (the pending one when there is one, left where it is
    // when the inputs ask for that, else the one the index holds), where FetchInputs would
    // read the same transaction from disk. Parents in the memory pool, and records
    // FetchInputs would find elsewhere, are left to it.
    void Lend(DiskParents& parents, const uint256& hash, const PendingIndexMap& mapTestPool,
              FetchedInputs& inputs) {
        if (inputs.count(hash)) return;
        DiskParent* pparent = parents.Find(hash);
        if (pparent == nullptr || !pparent->fRead) return;
        const auto pending = mapTestPool.find(hash);
        const CTxIndex& txindex = pending != mapTestPool.end() ? pending->second : pparent->txindex;
        if (IsPoolTxPos(txindex.pos) || !(txindex.pos == pparent->txindex.pos)) return;
        const bool fHashIsKey = pparent->HashIsKey(hash);
        std::pair<CTxIndex, CTransaction>& entry = inputs[hash];
        if (pending != mapTestPool.end() && inputs.fRecordsStayPending)
            inputs.setRecordPending.insert(hash);
        else
            entry.first = txindex;
        entry.second = std::move(pparent->tx);
        vLent.emplace_back(pparent, &entry.second);
        if (fHashIsKey) inputs.vHashKnown.push_back(hash);
    }

private:
    std::vector<std::pair<DiskParent*, CTransaction*>> vLent;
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
    // Without cs_main, which the selection below takes: the coinbase and the target need only
    // the tip's entry and its ancestors, which never change.
    CBlockIndex* pindexPrev = BestIndexWithoutLock();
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
        ScopedLogBudget logBudget(&templateLogBudget);
        CTxDB txdb("r");
        DiskParents parents(txdb);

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
                DiskParent& parent = parents.Get(txin.prevout.hash);
                if (!parent.fRead || txin.prevout.n >= parent.tx.vout.size()) {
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
                const int64_t nValueIn = parent.tx.vout[txin.prevout.n].nValue;
                nTotalIn += nValueIn;
                dPriority += (double)nValueIn * parent.Depth();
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
        std::vector<BlockTemplateTx> vTemplateTx(1);
        vTemplateTx[0].nSigOps = pblock->vtx[0].GetLegacySigOpCount();
        std::map<uint256, int64_t> mapPosition;  // chosen transactions (and the coinbase) by hash
        mapPosition[pblock->vtx[0].GetHash()] = 0;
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

            FetchedInputs mapInputs;
            // The pending records stay where they are: a parent of thousands of outputs spent
            // by thousands of candidates would otherwise have its record copied for each.
            mapInputs.fRecordsStayPending = true;
            LentParents lent;
            for (const CTxIn& txin : tx.vin) lent.Lend(parents, txin.prevout.hash, mapTestPool, mapInputs);
            bool fInvalid;
            if (!tx.FetchInputs(txdb, mapTestPool, false, true, mapInputs, fInvalid)) continue;

            const int64_t nTxFees = tx.GetValueIn(mapInputs) - tx.GetValueOut() - tx.GetBurnedValue();
            if (nTxFees < nMinFee) continue;

            nTxSigOps += tx.GetP2SHSigOpCount(mapInputs);
            if (nBlockSigOps + nTxSigOps >= kMaxBlockSigOps) continue;

            // ConnectInputs marks the pending records of the transactions this one spends
            // (and only those, only markers of its own inputs that were null) and may stop
            // after some of them. A refused transaction puts them back as they were: the
            // markers of its inputs that were null before are null again, and records that
            // were not pending go again. Copying all pending changes for every candidate
            // instead cost time in the square of the chosen transactions.
            std::vector<std::pair<uint256, bool>> vWasPending;
            for (const auto& input : mapInputs)
                vWasPending.emplace_back(input.first, mapTestPool.count(input.first) != 0);
            std::vector<bool> vWasNull;
            vWasNull.reserve(tx.vin.size());
            for (const CTxIn& txin : tx.vin) {
                const auto pending = mapTestPool.find(txin.prevout.hash);
                vWasNull.push_back(pending != mapTestPool.end() && txin.prevout.n < pending->second.vSpent.size() &&
                                   pending->second.vSpent[txin.prevout.n].IsNull());
            }
            if (!tx.ConnectInputs(txdb, mapInputs, mapTestPool, PoolTxPos(), pindexPrev, false, true)) {
                for (size_t i = 0; i < tx.vin.size(); i++)
                    if (vWasNull[i]) mapTestPool[tx.vin[i].prevout.hash].vSpent[tx.vin[i].prevout.n].SetNull();
                for (const auto& [hashPrev, fWasPending] : vWasPending)
                    if (!fWasPending) mapTestPool.erase(hashPrev);
                continue;
            }
            const uint256 hash = tx.GetHash();
            mapTestPool[hash] = CTxIndex(PoolTxPos(), tx.vout.size());

            BlockTemplateTx chosen;
            chosen.nFee = nTxFees;
            chosen.nSigOps = nTxSigOps;
            for (const auto& input : mapInputs) {
                const auto itPosition = mapPosition.find(input.first);
                if (itPosition != mapPosition.end()) chosen.vDepends.push_back(itPosition->second);
            }
            mapPosition[hash] = (int64_t)pblock->vtx.size();
            vTemplateTx.push_back(std::move(chosen));

            pblock->vtx.push_back(tx);
            nBlockSize += nTxSize;
            ++nBlockTx;
            nBlockSigOps += nTxSigOps;
            nFees += nTxFees;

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
        if (pInfo) pInfo->vTx = std::move(vTemplateTx);
    }
    if (pInfo) {
        pInfo->nFees = nFees;
        pInfo->nEarliestFutureTxTime = nEarliestFutureTxTime;
    }
    return pblock;
}
