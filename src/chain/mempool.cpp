#include "chain/mempool.h"
#include "primitives/loghash.h"

#include <limits>
#include <string>
#include <utility>

#include "chain/chainstate.h"
#include "chain/txcheck.h"
#include "chain/txdb.h"
#include "chain/txinputs.h"
#include "primitives/block.h"
#include "support/globals.h"
#include "support/logging.h"
#include "support/serialize.h"
#include "support/version.h"

CTxMemPool mempool;

namespace {


bool LookupPooledTx(const uint256& hash, CTransaction& txRet) { return mempool.lookup(hash, txRet); }

// Input fetching reaches the pool through this hook; set during static initialisation, so
// it is in place before any thread can fetch inputs.
struct PoolLookupRegistration {
    PoolLookupRegistration() { SetPoolTxLookup(&LookupPooledTx); }
} poolLookupRegistration;

}  // namespace

bool CTxMemPool::AllParentsKnown(CTxDB& txdb, const CTransaction& tx) const {
    for (const CTxIn& txin : tx.vin) {
        const uint256& hashPrev = txin.prevout.hash;
        if (exists(hashPrev)) continue;
        if (!txdb.ContainsTx(hashPrev)) return false;
    }
    return true;
}

bool CTxMemPool::accept(CTxDB& txdb, CTransaction& tx, bool fCheckInputs,
                        bool* pfMissingInputs) {
    if (pfMissingInputs) *pfMissingInputs = false;

    if (!tx.CheckTransaction()) return error("CTxMemPool::accept() : CheckTransaction failed");

    // Minted coins enter the chain only inside their block.
    if (tx.IsCoinbaseTx())
        return tx.AddMisbehaviour(100, error("CTxMemPool::accept() : coinbase as individual tx"));
    if (tx.IsCoinstakeTx())
        return tx.AddMisbehaviour(100, error("CTxMemPool::accept() : coinstake as individual tx"));

    // The lock time is compared as a signed 32-bit value in places; refuse what would wrap.
    if ((int64_t)tx.nLockTime > std::numeric_limits<int>::max())
        return error("CTxMemPool::accept() : not accepting nLockTime beyond 2038 yet");

    if (!fTestNet && !tx.IsStandard())
        return error("CTxMemPool::accept() : nonstandard transaction type");

    uint256 hash = tx.GetHash();
    {
        LOCK(cs);
        if (mapTx.count(hash)) return false;
        // Conflicting spends are refused, never replaced.
        for (const CTxIn& txin : tx.vin)
            if (mapNextTx.count(txin.prevout)) return false;
    }
    if (fCheckInputs && txdb.ContainsTx(hash)) return false;

    if (fCheckInputs) {
        // An input whose parent is neither pooled nor indexed ends the fetch with missing
        // inputs; find that out before any parent is fetched. The fetch copies every pooled
        // parent and reads every confirmed one whole, and an orphan is offered again each
        // time one of its parents arrives: orphans spending a large parent and one nobody
        // has made each arrival of the large one cost a copy of it per orphan (40,000
        // orphans and a 30 KB parent held cs_main for 6 s).
        if (!AllParentsKnown(txdb, tx)) {
            if (pfMissingInputs) *pfMissingInputs = true;
            return false;
        }

        FetchedInputs mapInputs;
        PendingIndexMap mapUnused;
        bool fInvalid = false;
        if (!tx.FetchInputs(txdb, mapUnused, false, false, mapInputs, fInvalid)) {
            if (fInvalid)
                return error("CTxMemPool::accept() : FetchInputs found invalid tx %s", ShortTxHash(hash).c_str());
            if (pfMissingInputs) *pfMissingInputs = true;
            return false;
        }

        if (!fTestNet && !tx.AreInputsStandard(mapInputs))
            return error("CTxMemPool::accept() : nonstandard transaction input");

        int64_t nFees = tx.GetValueIn(mapInputs) - tx.GetValueOut();
        unsigned int nSize = ::GetSerializeSize(tx, SERIAL_NETWORK, PROTOCOL_VERSION);

        int64_t nBurned = tx.GetBurnedValue();
        if (nBurned != 0) {
            OutputDebugStringF("CTxMemPool::accept() : Detected burned coins : %lld\n", (long long)nBurned);
            nFees -= nBurned;
        }

        int64_t txMinFee = tx.GetMinFee(1000, GMF_RELAY, nSize);
        if (nFees < txMinFee)
            return error("CTxMemPool::accept() : not enough fees %s, %lld < %lld", hash.ToString().c_str(),
                         (long long)nFees, (long long)txMinFee);

        // Without the block or template flag the spent markers stay in ConnectInputs' own
        // copies of the records: nothing is written here.
        PendingIndexMap mapPending;
        if (!tx.ConnectInputs(txdb, mapInputs, mapPending, PoolTxPos(), pindexBest, false, false))
            return error("CTxMemPool::accept() : ConnectInputs failed %s", ShortTxHash(hash).c_str());
    }

    // The checks above ran without the lock; another admission may have taken one of the
    // outpoints since, so the insertion tests again.
    if (!addIfNoConflict(hash, tx)) return false;

    OutputDebugStringF("CTxMemPool::accept() : accepted %s (poolsz %zu)\n", ShortTxHash(hash).c_str(),
                       (size_t)size());
    return true;
}

bool CTransaction::AcceptToMemoryPool(CTxDB& txdb, bool fCheckInputs, bool* pfMissingInputs) {
    return mempool.accept(txdb, *this, fCheckInputs, pfMissingInputs);
}

bool CTxMemPool::addUnchecked(const uint256& hash, const CTransaction& tx) {
    auto it = mapTx.insert_or_assign(hash, tx).first;
    CTransaction* ptxPooled = &it->second;
    for (unsigned int i = 0; i < ptxPooled->vin.size(); i++)
        mapNextTx[ptxPooled->vin[i].prevout] = CInPoint(ptxPooled, i);
    nTransactionsUpdated++;
    return true;
}

bool CTxMemPool::addIfNoConflict(const uint256& hash, const CTransaction& tx) {
    LOCK(cs);
    if (mapTx.count(hash)) return false;
    for (const CTxIn& txin : tx.vin)
        if (mapNextTx.count(txin.prevout)) return false;
    return addUnchecked(hash, tx);
}

bool CTxMemPool::remove(const CTransaction& tx, bool fRecursive, std::vector<CTransaction>* pvRemoved) {
    LOCK(cs);
    // Every connected block removes its transactions; with nothing pooled, spare the hashing.
    if (mapTx.empty()) return true;
    const uint256 hash = tx.GetHash();
    if (!mapTx.count(hash)) return true;
    if (!fRecursive) {
        eraseOne(hash, pvRemoved);
        return true;
    }
    // Descendants go before their ancestors, those of each output in output order. Peers
    // can make a chain of unconfirmed payments as long as they like, so the walk keeps its
    // own stack rather than descending the thread's: tens of thousands of frames overflow it.
    struct Visit {
        uint256 hash;
        unsigned int nNextOutput;
    };
    std::vector<Visit> vPath{{hash, 0}};
    while (!vPath.empty()) {
        const uint256 hashVisited = vPath.back().hash;
        const unsigned int nOutputs = mapTx.find(hashVisited)->second.vout.size();
        bool fDescended = false;
        while (vPath.back().nNextOutput < nOutputs && !fDescended) {
            auto itNext = mapNextTx.find(COutPoint(hashVisited, vPath.back().nNextOutput++));
            if (itNext == mapNextTx.end()) continue;
            vPath.push_back({itNext->second.ptx->GetHash(), 0});
            fDescended = true;
        }
        if (fDescended) continue;
        eraseOne(hashVisited, pvRemoved);
        vPath.pop_back();
    }
    return true;
}

void CTxMemPool::eraseOne(const uint256& hash, std::vector<CTransaction>* pvRemoved) {
    auto it = mapTx.find(hash);
    // The caller may have passed the pool's own copy: read its inputs through the entry
    // before erasing it.
    for (const CTxIn& txin : it->second.vin) mapNextTx.erase(txin.prevout);
    if (pvRemoved) pvRemoved->push_back(it->second);
    mapTx.erase(it);
    nTransactionsUpdated++;
}

bool CTxMemPool::removeConflicts(const CTransaction& tx, std::vector<CTransaction>* pvRemoved) {
    LOCK(cs);
    // Every connected block asks for each of its transactions; an empty pool has nothing to drop.
    if (mapNextTx.empty()) return true;
    for (const CTxIn& txin : tx.vin) {
        auto it = mapNextTx.find(txin.prevout);
        if (it == mapNextTx.end()) continue;
        const CTransaction& txConflict = *it->second.ptx;
        if (txConflict != tx) {
            CTransaction txCopy = txConflict;
            remove(txCopy, true, pvRemoved);
        }
    }
    return true;
}

void CTxMemPool::clear() {
    LOCK(cs);
    mapNextTx.clear();
    mapTx.clear();
    nTransactionsUpdated++;
}

void CTxMemPool::queryHashes(std::vector<uint256>& vtxid) const {
    vtxid.clear();
    LOCK(cs);
    vtxid.reserve(mapTx.size());
    for (const auto& item : mapTx) vtxid.push_back(item.first);
}

unsigned long CTxMemPool::size() const {
    LOCK(cs);
    return mapTx.size();
}

bool CTxMemPool::exists(const uint256& hash) const {
    LOCK(cs);
    return mapTx.count(hash) != 0;
}

bool CTxMemPool::isSpent(const COutPoint& outpoint) const {
    LOCK(cs);
    return mapNextTx.count(outpoint) != 0;
}

bool CTxMemPool::lookup(const uint256& hash, CTransaction& result) const {
    LOCK(cs);
    auto it = mapTx.find(hash);
    if (it == mapTx.end()) return false;
    result = it->second;
    return true;
}

bool GetTransaction(const uint256& hash, CTransaction& tx, uint256& hashBlock) {
    LOCK(cs_main);
    if (mempool.lookup(hash, tx)) return true;

    CTxDB txdb("r");
    CTxIndex txindex;
    if (tx.ReadFromDisk(txdb, COutPoint(hash, 0), txindex)) {
        CBlock block;
        if (block.ReadFromDisk(txindex.pos.nFile, txindex.pos.nBlockPos, false))
            hashBlock = block.GetHash();
        return true;
    }
    tx.SetNull();
    return false;
}
