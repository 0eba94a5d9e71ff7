// Pedersen commitments in one of the library's groups, and the proof that two commitments in
// two different groups hide the same number (Fiat-Shamir; the challenge hashes the
// commitments, the proof's ephemeral values and both groups).
// Commitments and proofs point at groups they do not own; the groups must outlive them.
// Releasing either wipes its numbers. Building a proof over commitments with different
// contents throws std::invalid_argument; a group that was never derived makes randBignum
// throw bignum_error. Verify never throws for out-of-range responses (it reports false), but
// a commitment value without an inverse modulo its group's prime throws bignum_error.
#pragma once

#include "ombrin/params.h"
#include "support/bignum.h"
#include "support/serialize.h"
#include "support/streams.h"

namespace libombrin {

// (g^contents mod p) * (h^randomness mod p) mod p, with fresh randomness below the order.
class Commitment {
public:
    Commitment(const IntegerGroupParams* p, const CBigNum& value);

    const CBigNum& getCommitmentValue() const { return commitmentValue; }
    const CBigNum& getRandomness() const { return randomness; }
    const CBigNum& getContents() const { return contents; }

private:
    const IntegerGroupParams* params;
    CBigNum commitmentValue;
    CBigNum randomness;
    CBigNum contents;
};

// Proves that a commitment in groupA and one in groupB hide the same number. The responses
// are plain integers, never reduced.
class CommitmentProofOfKnowledge {
public:
    // An empty proof (all numbers zero), to be read or assigned.
    CommitmentProofOfKnowledge(const IntegerGroupParams* ap, const IntegerGroupParams* bp);
    CommitmentProofOfKnowledge(const IntegerGroupParams* aParams, const IntegerGroupParams* bParams,
                               const Commitment& a, const Commitment& b);
    // Reads the four numbers; the stream's end-of-data failure passes through.
    CommitmentProofOfKnowledge(const IntegerGroupParams* aParams, const IntegerGroupParams* bParams,
                               CDataStream& strm);

    // The challenge over the two commitment values a and b and the proof's values.
    CBigNum calculateChallenge(const CBigNum& a, const CBigNum& b, const CBigNum& commitOne,
                               const CBigNum& commitTwo) const;

    // True when the proof holds for the commitment values A (groupA) and B (groupB).
    bool Verify(const CBigNum& A, const CBigNum& B) const;

    IMPLEMENT_SERIALIZE(
        READWRITE(responseValue);
        READWRITE(responseRandomnessA);
        READWRITE(responseRandomnessB);
        READWRITE(challenge);
    )

private:
    const IntegerGroupParams* groupA;
    const IntegerGroupParams* groupB;
    CBigNum responseValue;
    CBigNum responseRandomnessA;
    CBigNum responseRandomnessB;
    CBigNum challenge;
};

}  // namespace libombrin
