// Hardened checkpoints: block hashes built into the program for fixed heights. A block at
// a listed height is accepted only with the listed hash, and the highest listed height is
// the node's estimate of how far the chain reaches at least. The tables are constants of
// the process; fTestNet (set before the chain loads) picks the active one. No locks here,
// except that GetLastCheckpoint reads the caller's block index map under cs_main.
#pragma once

#include <map>

#include "chain/blockmap.h"
#include "support/sync.h"
#include "support/uint256.h"

class CBlockIndex;

namespace Checkpoints {

typedef std::map<int, uint256> MapCheckpoints;

// Stands for the main-chain hashes this program does not know. It is all ones: above
// every proof-of-work limit, so no proof-of-work block carries it, and a header hashing
// to it would need a preimage of SHA-256d. A chain can therefore never pass these heights
// with a forged block; it stops there until the real hashes are filled in.
extern const uint256 hashUnmatchableCheckpoint;

extern const MapCheckpoints mapCheckpoints;         // main network
extern const MapCheckpoints mapCheckpointsTestnet;  // test network: its genesis only

// The table of the network fTestNet selects.
const MapCheckpoints& ActiveCheckpoints();

// False only when the active table lists nHeight with another hash.
bool CheckHardened(int nHeight, const uint256& hash);

// The highest height in the active table.
int GetTotalBlocksEstimate();

// The entry of the highest checkpoint whose block is in mapBlockIndexIn, or null.
CBlockIndex* GetLastCheckpoint(const BlockMap& mapBlockIndexIn);

// ---- Sync-checkpoint state read by the chain's warnings ----

// Guards the sync-checkpoint state; taken after cs_main, before cs_vNodes.
extern CCriticalSection cs_hashSyncCheckpoint;
// 0, or the hash of a sync checkpoint found conflicting or unusable; never cleared
// during a run. Guarded by cs_hashSyncCheckpoint.
extern uint256 hashInvalidCheckpoint;

}  // namespace Checkpoints
