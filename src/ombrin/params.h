// The anonymous-coin library's public parameters: four two-generator groups, the RSA
// accumulator's modulus and base, the coin-value bounds and the proof constants, all derived
// deterministically from one RSA modulus and a security level (see paramgen.h).
// A Params is built once and then only read; every coin, accumulator, commitment, proof and
// spend keeps a non-owning pointer to it (or to one of its members), so it must outlive them.
// Construction throws OmbrinException for a refused modulus or level (no partial set leaves
// the constructor); releasing it wipes every number. Nothing here locks: a set is shared
// read-only, and building one happens on a single thread.
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>

#include "support/bignum.h"
#include "support/serialize.h"

namespace libombrin {

// Written between the fields of the library's hashes, as a text (the bytes 02 7C 7C).
inline const std::string HASH_SEPARATOR = "||";

// Bad parameters and exhausted searches. Refused inputs use std::invalid_argument and big-
// number failures bignum_error.
class OmbrinException : public std::runtime_error {
public:
    explicit OmbrinException(const std::string& str) : std::runtime_error(str) {}
};

// A group of prime order groupOrder inside the integers modulo the prime modulus, with two
// generators. The derivations never set initialized; it only enters hashes (as a 0 byte).
class IntegerGroupParams {
public:
    IntegerGroupParams();

    // g raised to a uniformly random exponent below groupOrder, modulo modulus.
    CBigNum randomElement() const;

    bool initialized;
    CBigNum g;
    CBigNum h;
    CBigNum modulus;
    CBigNum groupOrder;

    // Parameters are only ever hashed, never stored or sent: there is no reading form.
    template <typename Stream>
    void Serialize(Stream& s, int nType, int nVersion) const {
        ::Serialize(s, initialized, nType, nVersion);
        ::Serialize(s, g, nType, nVersion);
        ::Serialize(s, h, nType, nVersion);
        ::Serialize(s, modulus, nType, nVersion);
        ::Serialize(s, groupOrder, nType, nVersion);
    }
};

// The accumulator's parameters and those of its proof of knowledge. Accumulators refuse a
// set whose initialized flag is false.
class AccumulatorAndProofParams {
public:
    AccumulatorAndProofParams();

    bool initialized;
    CBigNum accumulatorModulus;
    // The value of an empty accumulator, 31^2 mod N (961 for every admissible N).
    CBigNum accumulatorBase;
    CBigNum minCoinValue;
    CBigNum maxCoinValue;
    // Where the accumulator proof commits to the coin value and a spend commits to its coin.
    IntegerGroupParams internalCommitmentGroup;
    // Only g and h are set: two quadratic residues modulo accumulatorModulus.
    IntegerGroupParams qrnCommitmentGroup;
    uint32_t kPrime;
    uint32_t kDoublePrime;

    // The two groups come before the coin bounds here, unlike the order of the fields.
    template <typename Stream>
    void Serialize(Stream& s, int nType, int nVersion) const {
        ::Serialize(s, initialized, nType, nVersion);
        ::Serialize(s, accumulatorModulus, nType, nVersion);
        ::Serialize(s, accumulatorBase, nType, nVersion);
        ::Serialize(s, internalCommitmentGroup, nType, nVersion);
        ::Serialize(s, qrnCommitmentGroup, nType, nVersion);
        ::Serialize(s, minCoinValue, nType, nVersion);
        ::Serialize(s, maxCoinValue, nType, nVersion);
        ::Serialize(s, kPrime, nType, nVersion);
        ::Serialize(s, kDoublePrime, nType, nVersion);
    }
};

// The complete set. Coins refuse a set whose initialized flag is false.
class Params {
public:
    // Derives the whole set from the RSA modulus N at the given security level (the number
    // of signature iterations and primality rounds). Expensive: seconds of prime searches.
    Params(const CBigNum& N, uint32_t securityLevel);
    // An empty, uninitialised set that every coin and accumulator refuses.
    Params();

    bool initialized;
    AccumulatorAndProofParams accumulatorParams;
    // A coin is a commitment to its serial number in this group.
    IntegerGroupParams coinCommitmentGroup;
    // Its order equals the modulus of coinCommitmentGroup.
    IntegerGroupParams serialNumberGroup;
    uint32_t zkpIterations;
    uint32_t zkpHashLength;

    template <typename Stream>
    void Serialize(Stream& s, int nType, int nVersion) const {
        ::Serialize(s, initialized, nType, nVersion);
        ::Serialize(s, accumulatorParams, nType, nVersion);
        ::Serialize(s, coinCommitmentGroup, nType, nVersion);
        ::Serialize(s, serialNumberGroup, nType, nVersion);
        ::Serialize(s, zkpIterations, nType, nVersion);
        ::Serialize(s, zkpHashLength, nType, nVersion);
    }
};

}  // namespace libombrin

// The parameter set the self-test mints, accumulates and spends with; null until start-up
// builds one for -zerotest (selftest.h). Not owned through this pointer: the code that sets
// it owns the object and clears the pointer before releasing it. Start-up thread only.
extern libombrin::Params* OmbrinParams;
