// Loading the block index at start-up: the test-network switches, the walk over the stored
// "blockindex" records into mapBlockIndex, chain trust and stake-modifier checksums, the best
// chain and sync checkpoint, a verification of the newest blocks against the block files,
// the genesis block of an empty node and the checkpoint master key record. Runs once on the
// start-up thread before other threads use the chain; takes cs_main itself. Failures log
// through error() and return false; a database that cannot be opened throws
// std::runtime_error, an undecodable record the stream's failure. A store that no longer
// holds what was written throws BlockStoreDamaged (chain/txdb.h) before anything is written:
// an index that cannot be read, a best chain whose entries do not fit together, a block file
// cut short below the best block, or a best-chain block the verification finds bad.
#pragma once

#include <cstddef>

#include "support/uint256.h"

class CBlockIndex;

// Loads the index; on an empty index with fAllowNew, creates and stores the genesis block.
// A shutdown requested while the records were read leaves a partial index: then nothing is
// created or written and the result is true, so start-up can stop on the request itself.
bool LoadBlockIndex(bool fAllowNew = true);

// The entry for hash in mapBlockIndex, created empty when missing; null for the zero hash.
CBlockIndex* InsertBlockIndex(const uint256& hash);

// Called after each record of the walk with the number read so far; tests use it to raise
// a shutdown request in mid-walk. Null (the default) calls nothing.
typedef void (*BlockIndexWalkObserver)(size_t nRecordsRead);
void SetBlockIndexWalkObserver(BlockIndexWalkObserver observer);
