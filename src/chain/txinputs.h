// The outputs a transaction spends: fetching them with their index records (from the
// pending changes of a block or template, the index database with the block files, or the
// memory pool), judging the spend in context (maturity, time, values, double spends,
// signatures, fee) and undoing the spent marks. ConnectInputs leaves the caller's
// FetchedInputs as they were fetched; with the block or template flag it sets its spent
// marks in the pending map's records (copying a fetched record there the first time), and
// without either it sets none. The operations are CTransaction members declared in
// primitives/transaction.h and defined in txinputs.cpp. Block connection and the template
// hold cs_main around fetch and connect; the pool lookup takes the pool's own lock.
// Failures log through error() and return false; GetOutputFor and the value sums throw
// std::runtime_error on a missing entry or an amount outside the money range.
#pragma once

#include <cstdint>
#include <map>
#include <set>
#include <utility>
#include <vector>

#include "chain/checkpoints.h"
#include "primitives/block.h"
#include "primitives/transaction.h"
#include "support/uint256.h"

class ParentTxCache;
class PendingIndexMap;

// For each distinct previous transaction of a transaction's inputs: its index record
// (position and one spent marker per output) and the transaction itself.
class FetchedInputs : public std::map<uint256, std::pair<CTxIndex, CTransaction>> {
public:
    typedef std::map<uint256, std::pair<CTxIndex, CTransaction>> base_type;
    using base_type::base_type;

    // Keys whose transaction FetchInputs read from bytes known to hash to the key (a block
    // written within the thread's scope of shared handles), so that ConnectInputs need not
    // hash it again. A caller that changes a fetched transaction must clear this. A caller
    // that puts an entry in itself (FetchInputs keeps entries already present) may add its
    // key only when it knows the transaction it put there hashes to the key, having
    // compared GetHash with it, say.
    std::vector<uint256> vHashKnown;
    bool HashKnown(const uint256& hash) const {
        for (const uint256& known : vHashKnown)
            if (known == hash) return true;
        return false;
    }

    // Set before FetchInputs by a caller that leaves its pending map alone until ConnectInputs
    // has run (block connection, the template): a record FetchInputs finds there stays there
    // instead of being copied into the entry, whose CTxIndex is then left empty, and
    // ConnectInputs marks that record where it lies. A record of a transaction with thousands of outputs would
    // otherwise be copied for every spend of it. RecordFor gives an entry's record wherever
    // it lies; setRecordPending holds the keys whose record stayed in the pending map.
    bool fRecordsStayPending = false;
    std::set<uint256> setRecordPending;
    const CTxIndex& RecordFor(const_iterator it, const PendingIndexMap& pending) const;

    // Given, FetchInputs takes previous transactions from this cache instead of reading the
    // same block-file position again (see ParentTxCache).
    ParentTxCache* pParentCache = nullptr;
};

// Index records changed by transactions connected earlier in the same block or template
// and not yet written to the index database.
class PendingIndexMap : public std::map<uint256, CTxIndex> {
public:
    typedef std::map<uint256, CTxIndex> base_type;
    using base_type::base_type;
};

// Previous transactions read from the block files while one block is connected, by id with
// the position they were read at: a transaction whose outputs many transactions of the block
// spend is read, decoded and hashed once for all of them instead of once for each. FetchInputs
// lends a kept transaction to the fetched inputs whose record has the same position (the
// block files only grow, so those bytes are what a read would give again); Keep takes the
// transactions fetched from block files back (or in, the first time) once the spending
// transaction has been judged. One cache serves one connection under cs_main; a transaction
// lent and not kept back (its spender was refused) is simply read again. What it keeps is
// bounded (nMaxCost, in serialised bytes plus kCostPerScript for every input and output, about
// what the decoded transaction holds): a block whose inputs each spend another large
// transaction would otherwise hold all of them at once, where reading them held one. A
// transaction past the bound is not kept and is read again if spent again.
class ParentTxCache {
public:
    static const uint64_t kDefaultMaxCost = 64 << 20;
    static const uint64_t kCostPerScript = 64;
    explicit ParentTxCache(uint64_t nMaxCostIn = kDefaultMaxCost) : nMaxCost(nMaxCostIn) {}

    // Moves the transaction kept under hash into txRet when it was read at pos; fHashIsKey
    // then tells whether it hashes to hash (worked out on its first lending). False otherwise.
    bool Lend(const uint256& hash, const CDiskTxPos& pos, CTransaction& txRet, bool& fHashIsKey);
    // Keeps the transactions of inputs that came from block files (their records' positions
    // are no pool position), moving them out of inputs.
    void Keep(FetchedInputs& inputs, const PendingIndexMap& pending);
    size_t size() const { return mapParents.size(); }
    uint64_t Cost() const { return nCost; }

private:
    struct Parent {
        CDiskTxPos pos;
        CTransaction tx;
        bool fLent = false;
        int nHashIsKey = -1;  // -1 until worked out
    };
    std::map<uint256, Parent> mapParents;
    uint64_t nMaxCost;
    uint64_t nCost = 0;
};

// How many previous transactions FetchInputs has read from block files (not taken from the
// pool or a ParentTxCache) in this process: for tests and benchmarks.
uint64_t FetchInputsBlockFileReads();

// The position (1, 1, 1) marks a transaction that lives in the memory pool or in a block
// template rather than in a block file.
inline CDiskTxPos PoolTxPos() { return CDiskTxPos(1, 1, 1); }
inline bool IsPoolTxPos(const CDiskTxPos& pos) { return pos == PoolTxPos(); }

// How FetchInputs reaches the memory pool without this unit depending on it: the pool
// registers a function that copies a pooled transaction into txRet under the pool's own
// lock and tells whether it was there. Without a registered function nothing is found.
// Register at start-up, before other threads fetch inputs.
typedef bool (*PoolTxLookup)(const uint256& hash, CTransaction& txRet);
void SetPoolTxLookup(PoolTxLookup lookup);
PoolTxLookup GetPoolTxLookup();

// ---- Signature checks below the hardened checkpoints ----
//
// A block whose content is fixed by a hardened checkpoint (it is a predecessor of a
// checkpoint block that is already in the block index) cannot carry a forged spend, so
// while the chain is still below the last checkpoint its input signatures need not be
// verified. Any other block, a side branch between checkpoints included, is verified.

// True when pindex lies strictly below the nearest checkpoint of `checkpoints` above its
// height, that checkpoint's block is in mapIndex, and pindex is among its predecessors.
// Caller holds cs_main. Walks are cached per checkpoint, so a run of blocks costs one walk.
bool IsOnHardenedPath(const CBlockIndex* pindex, const Checkpoints::MapCheckpoints& checkpoints,
                      const BlockMap& mapIndex);
// ConnectInputs with the block flag may skip signatures for pindexBlock: nBestHeight is
// below the checkpoint estimate and pindexBlock is on the hardened path of the active
// table in mapBlockIndex. Never true on the test network, whose only checkpoint is genesis.
bool CanSkipInputSignatures(const CBlockIndex* pindexBlock);
// Forgets the cached walks; for code that frees block index entries (tests only do).
void ResetHardenedPathCache();
