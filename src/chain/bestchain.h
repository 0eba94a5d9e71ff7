// Making a block index entry the tip of the best chain: CBlock::SetBestChain (genesis,
// extension of the tip, or a reorganisation inside one index transaction up to the first
// block that outweighs the old tip, then one transaction per further block) and
// CBlock::SetBestChainInner, both declared on CBlock. Callers hold cs_main and pass a CTxDB
// without an open transaction. Memory (pnext links, the chain-state globals) and the wallets
// follow the database only after a commit: a failed switch leaves all three on the old chain.
// After a reorganisation the pool keeps no spend of a coinbase or coinstake that left the
// chain with its block.
// Failures are logged through error() and reported as false. Only std::bad_alloc is
// thrown, and it is no verdict on the block: the switch is discarded (and the transaction
// the caller's CTxDB held with it); one that was already written moves the tip in memory
// to where the database has it before the exception leaves.
#pragma once

#include <string>

#include "primitives/block.h"

// The version watch: among this many of the newest best-chain blocks, more than
// nObsoleteVersionThreshold above nWatchedBlockVersion means the network has moved on.
static const int nVersionWatchWindow = 100;
static const int nObsoleteVersionThreshold = 50;
static const int nWatchedBlockVersion = 1;

// The command line -blocknotify runs for a new tip: every "%s" replaced by the tip's hash.
std::string BlockNotifyCommand(const std::string& strTemplate, const uint256& hashTip);
