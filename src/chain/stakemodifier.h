// The stake modifier: the 64-bit value every block index entry carries and the kernel
// hashes in. A new one is generated at most once per nModifierInterval from the entropy
// bits of 64 blocks picked out of the preceding selection interval; between generations
// a block inherits the last one. The checksum chains the modifiers of the whole index.
// Nothing here locks: callers hold cs_main while the pprev chain and mapBlockIndex are
// read. The computation changes no shared state; failures are logged through error().
#pragma once

#include <cstdint>
#include <map>

class CBlockIndex;

// Length in seconds of selection round nSection (0..63): 200 s for round 0 rising to
// nModifierInterval for round 63, so that later rounds, which pick among fewer blocks
// not yet chosen, look further.
int64_t GetStakeModifierSelectionIntervalSection(int nSection);

// Sum of the 64 round lengths: 21,135 s with the 600 s modifier interval.
int64_t GetStakeModifierSelectionInterval();

// The modifier of the block whose parent is pindexPrev (null for the genesis block) and
// whether it generates a new one. The out-parameters are reset on entry and hold the
// result when true is returned. False when the chain below has no generation at all, a
// candidate block is missing from mapBlockIndex, or a round finds nothing to select.
bool ComputeNextStakeModifier(const CBlockIndex* pindexPrev, uint64_t& nStakeModifier,
                              bool& fGeneratedStakeModifier);

// Top 32 bits of Hash256 over the parent's checksum (when there is a parent), nFlags,
// the proof hash (zero for a proof-of-work entry) and the modifier. pindex->pprev must
// already carry its own checksum.
unsigned int GetStakeModifierChecksum(const CBlockIndex* pindex);

// False only when the active network's table lists nHeight with another checksum.
bool CheckStakeModifierCheckpoints(int nHeight, unsigned int nStakeModifierChecksum);

// Expected checksums by height, one table per network (fTestNet selects).
typedef std::map<int, unsigned int> MapModifierCheckpoints;
extern const MapModifierCheckpoints mapStakeModifierCheckpoints;
extern const MapModifierCheckpoints mapStakeModifierCheckpointsTestNet;
