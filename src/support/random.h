// Random numbers for the whole node: nonces, key material, choices of peers and coins.
// Everything is drawn from the cryptographic generator, which is stirred with the clock.
// Safe to call from any thread. A generator failure throws std::runtime_error rather
// than hand out predictable bytes.
#pragma once

#include "support/uint256.h"

#include <cstdint>

// Mixes the current time into the generator.
void RandAddSeed();
// The periodic seeding call. Platforms with system data to gather would add a slower
// pass here (at most every 10 minutes); this one has none, so it is RandAddSeed.
void RandAddSeedPerfmon();

// Uniform in 0 .. nMax-1; 0 when nMax is 0.
uint64_t GetRand(uint64_t nMax);
int GetRandInt(int nMax);
// 256 random bits.
uint256 GetRandHash();
// Fills the buffer from the generator.
void GetRandBytes(unsigned char* buf, int num);
