// The type of the block index map (mapBlockIndex, and copies tests make of it): block
// hash to entry. Hashed rather than ordered: the chain looks entries up many times per
// block (the stake modifier alone looks up each of its hundred-odd candidates), and
// nothing needs the entries in key order. Entries never move once inserted, so an
// entry's phashBlock may point at its key for as long as the entry is in the map.
#pragma once

#include <unordered_map>

#include "support/keyedhash.h"
#include "support/uint256.h"

class CBlockIndex;

using BlockMap = std::unordered_map<uint256, CBlockIndex*, KeyedUint256Hasher>;
