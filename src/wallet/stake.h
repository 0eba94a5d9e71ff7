// Where the wallet's stake candidates sit on the chain. The kernel search needs, for every
// deep coin, the header of the block holding the coin's transaction and the transaction's
// offset in that block's record; reading both from the index and the block files for every
// coin on every minter pass is most of a pass's cost. StakeInputCache keeps them: an entry
// stays valid exactly as long as its block is on the best chain, since a transaction of a
// best-chain block is indexed at that block and nowhere else. Lookups take cs_main (for the
// index and block files) and then the cache's own leaf mutex; nothing here throws except
// opening the index database.
#pragma once

#include <cstdint>
#include <map>
#include <mutex>
#include <set>
#include <string>

#include "primitives/block.h"
#include "primitives/transaction.h"
#include "support/uint256.h"

class CTxDB;

// A confirmed transaction's block header and its offset within the block's record.
struct StakeInputLocation {
    uint256 hashBlock;
    CBlock header;               // header only, no transactions
    unsigned int nTxOffset = 0;  // transaction position minus block position
};

class StakeInputCache {
public:
    // The location of the transaction hashTx: from the cache while its block is on the
    // best chain, else read from the index and the block file (and kept). False when the
    // transaction is not indexed or its block header cannot be read.
    bool Lookup(CTxDB& txdb, const uint256& hashTx, StakeInputLocation& locationRet);
    // Drops the entries of transactions not in setKeep, so the cache stays as large as the
    // wallet's candidate set.
    void Retain(const std::set<uint256>& setKeep);
    size_t size() const;
    // Disk reads done so far; for tests and benchmarks.
    uint64_t Reads() const;

private:
    mutable std::mutex mutex;  // leaf: guards the members below
    std::map<uint256, StakeInputLocation> mapLocations;
    uint64_t nReads = 0;
};

// The wallet's coins the coinstake refused as a stake kernel for good: the reward they
// would earn lies outside the money range, and coin age only grows. Such a coin is not
// searched again, so that the wallet's other coins get their turn and the refusal is
// logged once, not on every minter pass; getstakinginfo reports the refusals. Guarded by
// its own leaf mutex; nothing here throws but allocation.
class RefusedStakeCoins {
public:
    // Records the refusal of outpoint; true the first time, when the caller logs it.
    bool Refuse(const COutPoint& outpoint);
    bool IsRefused(const COutPoint& outpoint) const;
    // Forgets refused coins that are no longer stake candidates (spent, or gone).
    void Retain(const std::set<COutPoint>& setCandidates);
    size_t size() const;
    // Why these coins do not stake, for the "Errors" of getstakinginfo; empty when none.
    std::string Describe() const;

private:
    mutable std::mutex mutex;  // leaf: guards the member below
    std::set<COutPoint> setRefused;
};
