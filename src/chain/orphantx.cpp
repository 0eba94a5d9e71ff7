#include "chain/orphantx.h"
#include "primitives/loghash.h"

#include "chain/chainstate.h"
#include "support/logging.h"
#include "support/random.h"
#include "support/serialize.h"
#include "support/version.h"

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

    mapOrphanTransactions[hash] = tx;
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
    mapOrphanTransactions.erase(it);
}

unsigned int LimitOrphanTxSize(unsigned int nMaxOrphans) {
    unsigned int nEvicted = 0;
    while (mapOrphanTransactions.size() > nMaxOrphans) {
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
