#include "chain/checkpoints.h"

#include "support/globals.h"

namespace Checkpoints {

const uint256 hashUnmatchableCheckpoint = ~uint256(0);

// The genesis hashes are written out here rather than copied from hashGenesisBlock and
// hashGenesisBlockTestNet: those are initialised in another unit, and the order of
// static initialisation between units is unspecified. A test keeps the copies equal.
const MapCheckpoints mapCheckpoints = {
    {0, uint256("0x00000084b5a26d2f949390d892e6b45a7c4ae4d94b4fd17da9cad3801bcec9de")},
    {10, hashUnmatchableCheckpoint},
    {100000, hashUnmatchableCheckpoint},
    {200000, hashUnmatchableCheckpoint},
    {300000, hashUnmatchableCheckpoint},
    {320000, hashUnmatchableCheckpoint},
    {350000, hashUnmatchableCheckpoint},
    {390000, hashUnmatchableCheckpoint},
    {410000, hashUnmatchableCheckpoint},
    {415000, hashUnmatchableCheckpoint},
};

const MapCheckpoints mapCheckpointsTestnet = {
    {0, uint256("0x0000d12fa33323d6c90cb6f9979bf089a5f2e647807f1e7d74038deaea310f30")},
};

const MapCheckpoints& ActiveCheckpoints() { return fTestNet ? mapCheckpointsTestnet : mapCheckpoints; }

bool CheckHardened(int nHeight, const uint256& hash) {
    const MapCheckpoints& checkpoints = ActiveCheckpoints();
    MapCheckpoints::const_iterator it = checkpoints.find(nHeight);
    if (it == checkpoints.end()) return true;
    return hash == it->second;
}

int GetTotalBlocksEstimate() { return ActiveCheckpoints().rbegin()->first; }

CBlockIndex* GetLastCheckpoint(const BlockMap& mapBlockIndexIn) {
    const MapCheckpoints& checkpoints = ActiveCheckpoints();
    for (MapCheckpoints::const_reverse_iterator it = checkpoints.rbegin(); it != checkpoints.rend();
         ++it) {
        BlockMap::const_iterator found = mapBlockIndexIn.find(it->second);
        if (found != mapBlockIndexIn.end()) return found->second;
    }
    return nullptr;
}

CCriticalSection cs_hashSyncCheckpoint;
uint256 hashInvalidCheckpoint = 0;

}  // namespace Checkpoints
