// The proof that the number hidden in a commitment (a coin value, committed in the
// accumulator's internal commitment group) has been absorbed into a given accumulator,
// without revealing which coin it is: commitments in the quadratic-residue group modulo N,
// ephemeral values in both groups, one hashed challenge and eleven responses. It also shows
// that the value lies in the admissible range and that value - 1 and value + 1 are
// invertible modulo the internal group's order.
// The proof points at accumulator parameters it does not own and wipes its 21 numbers when
// released. A wrong proof verifies false; bignum_error leaves the prover when an inverse
// does not exist, and either side for parameters that were never derived.
#pragma once

#include "ombrin/accumulator.h"
#include "ombrin/commitment.h"
#include "ombrin/params.h"
#include "support/bignum.h"
#include "support/serialize.h"
#include "support/streams.h"

namespace libombrin {

class AccumulatorProofOfKnowledge {
public:
    // An empty proof, every number zero, to be read or assigned.
    explicit AccumulatorProofOfKnowledge(const AccumulatorAndProofParams* p);
    // Proves that commitmentToCoin hides the coin of witness, which is in a. Nothing is changed.
    AccumulatorProofOfKnowledge(const AccumulatorAndProofParams* p, const Commitment& commitmentToCoin,
                                const AccumulatorWitness& witness, const Accumulator& a);

    // True when the proof holds for the accumulator a and the commitment value.
    bool Verify(const Accumulator& a, const CBigNum& valueOfCommitmentToCoin) const;

    // The 21 numbers in this order, for the stream and for the spend's signature hash.
    IMPLEMENT_SERIALIZE(
        READWRITE(commitToValue);
        READWRITE(commitToWitness);
        READWRITE(commitToR2);
        READWRITE(internalT1);
        READWRITE(internalT2);
        READWRITE(internalT3);
        READWRITE(qrnT1);
        READWRITE(qrnT2);
        READWRITE(qrnT3);
        READWRITE(qrnT4);
        READWRITE(respValue);
        READWRITE(respValueTimesR2);
        READWRITE(respR3);
        READWRITE(respInversePlus);
        READWRITE(respR1);
        READWRITE(respR2);
        READWRITE(respValueTimesR3);
        READWRITE(respRandInversePlus);
        READWRITE(respRandomness);
        READWRITE(respInverseMinus);
        READWRITE(respRandInverseMinus);
    )

private:
    // The challenge: the parameters, both groups' generators, the commitment value and the
    // first ten numbers of the proof.
    CBigNum calculateChallenge(const CBigNum& valueOfCommitmentToCoin) const;

    const AccumulatorAndProofParams* params;

    // Commitments in the quadratic-residue group, kept unreduced (up to twice N's length).
    CBigNum commitToValue;
    CBigNum commitToWitness;
    CBigNum commitToR2;
    // Ephemeral values.
    CBigNum internalT1;
    CBigNum internalT2;
    CBigNum internalT3;
    CBigNum qrnT1;
    CBigNum qrnT2;
    CBigNum qrnT3;
    CBigNum qrnT4;
    // Responses; all but respRandomness are plain integers and may be negative.
    CBigNum respValue;
    CBigNum respValueTimesR2;
    CBigNum respR3;
    CBigNum respInversePlus;
    CBigNum respR1;
    CBigNum respR2;
    CBigNum respValueTimesR3;
    CBigNum respRandInversePlus;
    CBigNum respRandomness;
    CBigNum respInverseMinus;
    CBigNum respRandInverseMinus;
};

}  // namespace libombrin
