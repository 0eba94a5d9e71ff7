// The memory pool: valid transactions that no block of the best chain holds yet, and for
// every input of them the pooled transaction that spends it. One process-wide instance,
// `mempool`. cs guards both maps; it is taken after cs_main, never before. Admission
// (accept) runs its expensive checks without cs and re-tests duplicates and conflicts in
// the same lock section as the insertion, so two spends of one outpoint never both enter.
// Refusals are false results logged through error(). Only opening the index database
// (GetTransaction) can throw, with CTxDB's std::runtime_error.
#pragma once

#include <map>
#include <vector>

#include "primitives/transaction.h"
#include "support/sync.h"
#include "support/uint256.h"

class CTxDB;

class CTxMemPool {
public:
    // Guards mapTx and mapNextTx.
    mutable CCriticalSection cs;
    // The pool's own copy of each transaction, by id. Map nodes never move, so the
    // pointers of mapNextTx stay valid until their transaction is removed.
    std::map<uint256, CTransaction> mapTx;
    // Outpoint spent by a pooled transaction -> that transaction (in mapTx) and the input.
    std::map<COutPoint, CInPoint> mapNextTx;

    // Admission with the relay policy. The transaction's misbehaviour score carries the
    // checks' increments to the caller; *pfMissingInputs, when given, tells that an input's
    // previous transaction is unknown (the caller may keep it as an orphan). Without
    // fCheckInputs (transactions of a disconnected block) the index and input checks are
    // skipped. Callers hold cs_main.
    bool accept(CTxDB& txdb, CTransaction& tx, bool fCheckInputs, bool* pfMissingInputs);

    // Inserts without any check. The caller holds cs. Always true.
    bool addUnchecked(const uint256& hash, const CTransaction& tx);
    // Inserts unless the id is already pooled or an input's outpoint is already spent by
    // a pooled transaction; takes cs itself. The last step of accept.
    bool addIfNoConflict(const uint256& hash, const CTransaction& tx);

    // Removes a pooled transaction; with fRecursive first its pooled descendants. An id
    // that is not pooled changes nothing. Always true.
    // pvRemoved, when given, receives a copy of every transaction removed.
    bool remove(const CTransaction& tx, bool fRecursive = false, std::vector<CTransaction>* pvRemoved = nullptr);
    // Removes, with their descendants, the pooled transactions other than tx that spend
    // one of tx's outpoints. Always true.
    bool removeConflicts(const CTransaction& tx, std::vector<CTransaction>* pvRemoved = nullptr);
    // Empties the pool (tests and teardown).
    void clear();

    // Every pooled id, ascending.
    void queryHashes(std::vector<uint256>& vtxid) const;
    unsigned long size() const;
    bool exists(const uint256& hash) const;
    // A pooled transaction spends the outpoint. Takes cs itself.
    bool isSpent(const COutPoint& outpoint) const;
    // Copies the pooled transaction out; false when it is not pooled.
    bool lookup(const uint256& hash, CTransaction& result) const;

private:
    // Every input's previous transaction is pooled or has an index record: the test the
    // input fetch would fail with missing inputs, without fetching anything.
    bool AllParentsKnown(CTxDB& txdb, const CTransaction& tx) const;
    // Erases one pooled transaction (which must be pooled) and its spent outpoints. The
    // caller holds cs.
    void eraseOne(const uint256& hash, std::vector<CTransaction>* pvRemoved);
};

// The process's pool; created empty at start-up, never persisted.
extern CTxMemPool mempool;

// Finds a transaction by id in the pool (hashBlock left unchanged) or, through a read-only
// index object, in the chain (hashBlock set to its block's hash when the header reads).
// Takes cs_main, then the pool's lock. False, with tx reset, when it is known nowhere.
bool GetTransaction(const uint256& hash, CTransaction& tx, uint256& hashBlock);
