#include "chain/orphantx.h"
#include "primitives/loghash.h"

#include <algorithm>
#include <set>
#include <vector>

#include "chain/chainstate.h"
#include "support/heapsize.h"
#include "support/logging.h"
#include "support/random.h"
#include "support/serialize.h"
#include "support/version.h"

namespace {

// OrphanTxMemory of every stored orphan, added up. Guarded by cs_main like the maps.
size_t nOrphanTxBytes = 0;

// One entry of a node-based map or set: the tree node's colour and three links, then the value.
template <typename Container>
size_t TreeNodeBytes() {
    return HeapBytes(4 * sizeof(void*) + sizeof(typename Container::value_type));
}

template <typename T>
size_t VectorHeapBytes(const std::vector<T>& v) {
    return HeapBytes(v.size() * sizeof(T));
}

}  // namespace

size_t OrphanTxMemory(const CTransaction& tx) {
    // The stored copy's buffers are allocated to their size.
    size_t nBytes = TreeNodeBytes<decltype(mapOrphanTransactions)>() + VectorHeapBytes(tx.vin) + VectorHeapBytes(tx.vout);
    for (const CTxIn& txin : tx.vin) nBytes += VectorHeapBytes(txin.scriptSig);
    for (const CTxOut& txout : tx.vout) nBytes += VectorHeapBytes(txout.scriptPubKey);
    // Each parent links the orphan once, in a set that may be the parent's own: charged as if
    // it were, so the charge does not depend on the orphans stored beside it.
    std::set<uint256> setParents;
    for (const CTxIn& txin : tx.vin) setParents.insert(txin.prevout.hash);
    nBytes += setParents.size() * (TreeNodeBytes<decltype(mapOrphanTransactionsByPrev)>() +
                                   TreeNodeBytes<std::set<uint256>>());
    return nBytes;
}

size_t OrphanTxPoolBytes() { return nOrphanTxBytes; }

bool AddOrphanTx(const CTransaction& tx) {
    uint256 hash = tx.GetHash();
    if (mapOrphanTransactions.count(hash)) return false;

    // A transaction of up to 100 inputs of about 50 bytes fits under the limit; larger
    // ones are refused so that orphans from one peer cannot fill memory.
    size_t nSize = ::GetSerializeSize(tx, SERIAL_NETWORK, PROTOCOL_VERSION);
    if (nSize > MAX_ORPHAN_TX_SIZE) {
        if (LogBudgetAdmits())
            OutputDebugStringF("ignoring large orphan tx (size: %zu, hash: %s)\n", nSize, ShortTxHash(hash).c_str());
        return false;
    }

    // Whoever emptied the maps without EraseOrphanTx (tests) left nothing to charge.
    if (mapOrphanTransactions.empty()) nOrphanTxBytes = 0;
    mapOrphanTransactions[hash] = tx;
    nOrphanTxBytes += OrphanTxMemory(tx);
    for (const CTxIn& txin : tx.vin) mapOrphanTransactionsByPrev[txin.prevout.hash].insert(hash);

    // Anyone can send orphans at will: their lines are within the sender's share of the log.
    if (LogBudgetAdmits())
        OutputDebugStringF("stored orphan tx %s (mapsz %zu)\n", ShortTxHash(hash).c_str(), mapOrphanTransactions.size());
    return true;
}

void EraseOrphanTx(const uint256& hash) {
    auto it = mapOrphanTransactions.find(hash);
    if (it == mapOrphanTransactions.end()) return;
    for (const CTxIn& txin : it->second.vin) {
        auto itPrev = mapOrphanTransactionsByPrev.find(txin.prevout.hash);
        if (itPrev == mapOrphanTransactionsByPrev.end()) continue;
        itPrev->second.erase(hash);
        if (itPrev->second.empty()) mapOrphanTransactionsByPrev.erase(itPrev);
    }
    nOrphanTxBytes -= std::min(nOrphanTxBytes, OrphanTxMemory(it->second));
    mapOrphanTransactions.erase(it);
}

unsigned int LimitOrphanTxSize(unsigned int nMaxOrphans) {
    unsigned int nEvicted = 0;
    if (mapOrphanTransactions.empty()) nOrphanTxBytes = 0;
    while (mapOrphanTransactions.size() > nMaxOrphans ||
           (nOrphanTxBytes > MAX_ORPHAN_TX_MEMORY && !mapOrphanTransactions.empty())) {
        // A random point in id order rather than the oldest: a peer cannot predict which
        // orphan goes, so it cannot flush out the orphans of others on purpose.
        uint256 randomhash = GetRandHash();
        auto it = mapOrphanTransactions.lower_bound(randomhash);
        if (it == mapOrphanTransactions.end()) it = mapOrphanTransactions.begin();
        EraseOrphanTx(it->first);
        ++nEvicted;
    }
    return nEvicted;
}
