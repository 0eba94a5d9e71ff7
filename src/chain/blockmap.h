// The type of the block index map (mapBlockIndex, and copies tests make of it): block
// hash to entry. Hashed rather than ordered: the chain looks entries up many times per
// block (the stake modifier alone looks up each of its hundred-odd candidates), and
// nothing needs the entries in key order. Entries never move once inserted, so an
// entry's phashBlock may point at its key for as long as the entry is in the map.
// The hasher is keyed by a secret drawn on first use; safe to call from any thread.
#pragma once

#include <cstddef>
#include <unordered_map>

#include "support/uint256.h"

class CBlockIndex;

// Block hashes are mostly uniform, but a peer can grind the low bits of the ones it
// relays, so the bucket comes from a keyed mix of two words, not from the hash itself.
struct BlockHashHasher {
    size_t operator()(const uint256& hash) const;
};

using BlockMap = std::unordered_map<uint256, CBlockIndex*, BlockHashHasher>;
