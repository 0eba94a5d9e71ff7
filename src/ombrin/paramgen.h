// Deterministic derivation of a parameter set from an RSA modulus, an auxiliary text and a
// security level. Every number follows from those inputs through double SHA-256 seeds and
// the provable-prime constructions of FIPS 186-3 (Shawe-Taylor primes, moduli
// p = 2*t*q*p0 + 1, canonical generators under the label "ggen"), so equal inputs always
// give bit-identical parameters. Free functions without state; each failure throws
// OmbrinException with a fixed text (bignum_error passes through); no partial result leaves.
#pragma once

#include <cstdint>
#include <string>

#include "ombrin/params.h"
#include "support/bignum.h"
#include "support/uint256.h"

namespace libombrin {

// Fills every number of params from N, clearing both initialized flags first and setting
// them once the set is complete.
void CalculateParams(Params& params, const CBigNum& N, const std::string& aux, uint32_t securityLevel);

// The modulus length pLen and the order length qLen of the coin group for a level, refused
// when above maxPLen. Both outputs are 0 when it throws.
void calculateGroupParamLengths(uint32_t maxPLen, uint32_t securityLevel, uint32_t& pLen, uint32_t& qLen);

// Hash of N || level || aux || label.
uint256 calculateSeed(const CBigNum& N, const std::string& aux, uint32_t securityLevel, const std::string& label);

// Double SHA-256 of the seed's 32 bytes.
uint256 calculateHash(const uint256& input);

// A number of exactly numBits bits (top bit set) from the hashes of seed, seed + 1, ...;
// numIterations gets the count of hashes used. Zero bits give 0 and no hash.
CBigNum generateIntegerFromSeed(uint32_t numBits, const uint256& seed, uint32_t& numIterations);

// A provable prime of primeBitLen bits (at least 2) from inSeed; outSeed and the prime
// generation counter report where the search ended.
CBigNum generateRandomPrime(uint32_t primeBitLen, const uint256& inSeed, uint256& outSeed,
                            uint32_t& primeGenCounter);

// A prime modulus of pLen bits whose group has a prime order of qLen bits, with the seeds
// that the generator derivation hashes.
void calculateGroupModulusAndOrder(const uint256& seed, uint32_t pLen, uint32_t qLen, CBigNum& resultModulus,
                                   CBigNum& resultGroupOrder, uint256& resultPseed, uint256& resultQseed);

// Hash of seed || pSeed || qSeed || label || index || count.
uint256 calculateGeneratorSeed(const uint256& seed, const uint256& pSeed, const uint256& qSeed,
                               const std::string& label, uint32_t index, uint32_t count);

// The canonical generator number index (at most 255) of the order-groupOrder subgroup.
CBigNum calculateGroupGenerator(const uint256& seed, const uint256& pSeed, const uint256& qSeed,
                                const CBigNum& modulus, const CBigNum& groupOrder, uint32_t index);

// A group with a pLen-bit modulus and a qLen-bit order, checked before it is returned.
IntegerGroupParams deriveIntegerGroupParams(const uint256& seed, uint32_t pLen, uint32_t qLen);

// A Schnorr group of the given prime order: modulus = 2 * k * order + 1 for the first k
// that gives a prime.
IntegerGroupParams deriveIntegerGroupFromOrder(const CBigNum& groupOrder);

// The candidate's primality by the Miller-Rabin test of the big-number layer.
bool primalityTestByTrialDivision(uint32_t candidate);

}  // namespace libombrin
