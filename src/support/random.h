// Random numbers for the whole node: nonces, key material, choices of peers and coins.
// Everything is drawn from the cryptographic generator, which is stirred with the clock.
// Safe to call from any thread. A generator failure throws std::runtime_error rather
// than hand out predictable bytes.
#pragma once

#include "support/uint256.h"

#include <atomic>
#include <cstdint>

// Mixes the current time into the generator.
void RandAddSeed();
// RandAddSeed, plus a slower seeding pass at most every 10 minutes. This platform has no
// system data to gather in that pass, so the pass only moves nLastPerfmon on.
void RandAddSeedPerfmon();
// GetTime() of the last slow seeding pass; 0 before the first. Read and written without
// a lock: a lost update only moves the next pass.
extern std::atomic<int64_t> nLastPerfmon;

// Uniform in 0 .. nMax-1; 0 when nMax is 0.
uint64_t GetRand(uint64_t nMax);
int GetRandInt(int nMax);
// 256 random bits.
uint256 GetRandHash();
// Fills the buffer from the generator.
void GetRandBytes(unsigned char* buf, int num);
