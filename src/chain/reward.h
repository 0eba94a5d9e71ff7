// How many coins a block may create: a proof-of-work block a fixed subsidy plus its fees,
// a proof-of-stake block interest on the coin age its coinstake consumes, scaled by a
// multiplier that follows the best height. Coin age itself (value x rest time in coin-days,
// counted only for outputs past nStakeMinAge) is CTransaction::GetCoinAge and
// CBlock::GetCoinAge, defined in reward.cpp. Nothing here locks: callers that connect
// blocks or build templates hold cs_main; the reward functions cannot fail.
#pragma once

#include <cstdint>

// Interest factor of the proof-of-stake reward at best height nHeight (bounds inclusive;
// -1, the empty chain, counts as the first band).
int64_t GetProofOfStakeMultiplier(int nHeight);

// Subsidy of the next proof-of-work block on top of pindexBest, plus nFees.
int64_t GetProofOfWorkReward(int64_t nFees);

// Reward for nCoinAge coin-days at the multiplier of the global nBestHeight. nHeight and
// nFees are accepted for the callers' sake but take no part: fees of a proof-of-stake
// block are not part of this amount.
int64_t GetProofOfStakeReward(int nHeight, int64_t nCoinAge, int64_t nFees);
