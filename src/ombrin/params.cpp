/*
 * Gives parameter objects their starting state and builds a full set: the constructor taking N
 * records the level and proof constants, then lets CalculateParams derive the groups, bases and
 * coin bounds.
 */
#include "ombrin/params.h"

#include "ombrin/paramgen.h"

namespace libombrin {

IntegerGroupParams::IntegerGroupParams() : initialized(false) {}

CBigNum IntegerGroupParams::randomElement() const {
    return g.pow_mod(CBigNum::randBignum(groupOrder), modulus);
}

AccumulatorAndProofParams::AccumulatorAndProofParams() : initialized(false), kPrime(0), kDoublePrime(0) {}

Params::Params() : initialized(false), zkpIterations(0), zkpHashLength(0) {}

Params::Params(const CBigNum& N, uint32_t securityLevel) : Params() {
    // CalculateParams does not touch these four fields, so they are filled in here.
    zkpHashLength = securityLevel;
    zkpIterations = securityLevel;
    accumulatorParams.kPrime = 160;
    accumulatorParams.kDoublePrime = 128;
    // The auxiliary text "1" is part of every seed, so sets built here are reproducible.
    CalculateParams(*this, N, "1", securityLevel);
    accumulatorParams.initialized = true;
    initialized = true;
}

}  // namespace libombrin

libombrin::Params* OmbrinParams = nullptr;
