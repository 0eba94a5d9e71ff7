// Difficulty rules: every block kind (proof of work, proof of stake) has a compact target
// of its own, retargeted at each block of that kind from the spacing of the last two; the
// easiest target reachable after a span of time; the proof-of-work check of a header hash.
// Results are compact forms, so they round as the compact form rounds. Nothing here locks;
// callers that walk live block index entries hold cs_main. Only bignum_error can escape.
#pragma once

#include <cstdint>

#include "support/bignum.h"
#include "support/uint256.h"

class CBlockIndex;

// The retarget rule changes once the last block of the kind reached this height.
static const int nTargetRuleV2Height = 3970;

// pindex itself or its nearest predecessor of the kind; the genesis entry (no pprev) is
// returned whatever its kind. Null in, null out.
const CBlockIndex* GetLastBlockIndex(const CBlockIndex* pindex, bool fProofOfStake);

// The compact target the next block of the kind must carry on top of pindexLast (which
// may be null): the kind's limit for its first block, else rule V1 or V2.
unsigned int GetNextTargetRequired(const CBlockIndex* pindexLast, bool fProofOfStake);
unsigned int GetNextTargetRequiredV1(const CBlockIndex* pindexLast, bool fProofOfStake);
unsigned int GetNextTargetRequiredV2(const CBlockIndex* pindexLast, bool fProofOfStake);

// The easiest target after nTime seconds from a block with target nBase: doubled once, and
// once more per started hour, never past bnTargetLimit.
unsigned int ComputeMaxBits(CBigNum bnTargetLimit, unsigned int nBase, int64_t nTime);
unsigned int ComputeMinWork(unsigned int nBase, int64_t nTime);
// nBlockTime plays no part; kept for callers that pass the block's time.
unsigned int ComputeMinStake(unsigned int nBase, int64_t nTime, unsigned int nBlockTime);

// True when hash, as a number, does not exceed the target of nBits; a target outside
// (0, bnProofOfWorkLimit] fails whatever the hash. Failures are logged through error().
bool CheckProofOfWork(uint256 hash, unsigned int nBits);
