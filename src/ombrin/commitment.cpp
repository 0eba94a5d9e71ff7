/*
 * Commits to numbers as g^value * h^randomness and proves that commitments in two groups hide the
 * same value. The proving constructor masks that value with one random number used in both groups,
 * hashes the masked commitments into a challenge and answers with plain integers. Verify works
 * back from the answers to the masked commitments and accepts if they hash to the same challenge,
 * so both sides depend on calculateChallenge and on equal group parameters.
 */
#include "ombrin/commitment.h"

#include <algorithm>
#include <stdexcept>

#include "support/hash.h"

namespace libombrin {

namespace {

// Bits of statistical margin on top of the largest group number: the masks must hide the
// product of the committed number and the 256-bit challenge.
const unsigned int kMaskMarginBits = 768;

unsigned int LargestGroupBits(const IntegerGroupParams& a, const IntegerGroupParams& b) {
    return (unsigned int)std::max({a.modulus.bitSize(), b.modulus.bitSize(), a.groupOrder.bitSize(),
                                   b.groupOrder.bitSize()});
}

// The prover's ephemeral value g^r1 * h^r2 from a commitment value V and the responses:
// (V^c)^-1 * g^responseValue * h^responseRandomness modulo the group's prime.
CBigNum RecoverEphemeral(const IntegerGroupParams& group, const CBigNum& V, const CBigNum& c,
                         const CBigNum& responseValue, const CBigNum& responseRandomness) {
    // The committed value and its randomness cancel out. With p = 23, g = 2, h = 3, value 3 and
    // randomness 2, V is 3; masks 4 and 1 with c = 2 give responses 10 and 5, and 18 * 12 * 13 mod
    // 23 is 2, the same as 2^4 * 3^1 mod 23.
    const CBigNum& p = group.modulus;
    return V.pow_mod(c, p).inverse(p).mul_mod(
        group.g.pow_mod(responseValue, p).mul_mod(group.h.pow_mod(responseRandomness, p), p), p);
}

}  // namespace

Commitment::Commitment(const IntegerGroupParams* p, const CBigNum& value) : params(p), contents(value) {
    randomness = CBigNum::randBignum(params->groupOrder);
    commitmentValue = params->g.pow_mod(contents, params->modulus)
                          .mul_mod(params->h.pow_mod(randomness, params->modulus), params->modulus);
}

CommitmentProofOfKnowledge::CommitmentProofOfKnowledge(const IntegerGroupParams* ap, const IntegerGroupParams* bp)
    : groupA(ap), groupB(bp) {}

CommitmentProofOfKnowledge::CommitmentProofOfKnowledge(const IntegerGroupParams* aParams,
                                                       const IntegerGroupParams* bParams, CDataStream& strm)
    : groupA(aParams), groupB(bParams) {
    strm >> *this;
}

CommitmentProofOfKnowledge::CommitmentProofOfKnowledge(const IntegerGroupParams* aParams,
                                                       const IntegerGroupParams* bParams, const Commitment& a,
                                                       const Commitment& b)
    : groupA(aParams), groupB(bParams) {
    if (a.getContents() != b.getContents())
        throw std::invalid_argument("Both commitments must contain the same value");

    const unsigned int nMaskBits = LargestGroupBits(*groupA, *groupB) + kMaskMarginBits;
    // With a largest group number of 1024 bits, nMaskBits is 1792 and this bound is 2^1792 - 1.
    const CBigNum maxRange = (CBigNum(1) << nMaskBits) - CBigNum(1);

    // r1 masks the value in both groups, which ties the two commitments together; r2 and r3 mask
    // each commitment's own randomness.
    const CBigNum r1 = CBigNum::randBignum(maxRange);
    const CBigNum r2 = CBigNum::randBignum(maxRange);
    const CBigNum r3 = CBigNum::randBignum(maxRange);

    const CBigNum T1 = groupA->g.pow_mod(r1, groupA->modulus)
                           .mul_mod(groupA->h.pow_mod(r2, groupA->modulus), groupA->modulus);
    const CBigNum T2 = groupB->g.pow_mod(r1, groupB->modulus)
                           .mul_mod(groupB->h.pow_mod(r3, groupB->modulus), groupB->modulus);

    challenge = calculateChallenge(a.getCommitmentValue(), b.getCommitmentValue(), T1, T2);

    // Nothing is reduced here: the groups may have different orders, and one responseValue has to
    // work as the exponent in both.
    responseValue = r1 + a.getContents() * challenge;
    responseRandomnessA = r2 + a.getRandomness() * challenge;
    responseRandomnessB = r3 + b.getRandomness() * challenge;
}

bool CommitmentProofOfKnowledge::Verify(const CBigNum& A, const CBigNum& B) const {
    // Out-of-range numbers are refused before any exponentiation, so a forged proof with
    // huge responses costs the verifier nothing.
    const unsigned int nMaxBits = 64 * (LargestGroupBits(*groupA, *groupB) + kMaskMarginBits);
    // For 1792 mask bits the limit is 64 * 1792 = 114688 bits.
    if ((unsigned int)responseValue.bitSize() > nMaxBits || (unsigned int)responseRandomnessA.bitSize() > nMaxBits ||
        (unsigned int)responseRandomnessB.bitSize() > nMaxBits)
        return false;
    if (responseValue.IsNegative() || responseRandomnessA.IsNegative() || responseRandomnessB.IsNegative() ||
        challenge.IsNegative())
        return false;
    // The challenge is a 256-bit hash, so a larger number could not equal the one recomputed
    // below.
    if (challenge > (CBigNum(1) << 256) - CBigNum(1)) return false;

    const CBigNum T1 = RecoverEphemeral(*groupA, A, challenge, responseValue, responseRandomnessA);
    const CBigNum T2 = RecoverEphemeral(*groupB, B, challenge, responseValue, responseRandomnessB);
    return calculateChallenge(A, B, T1, T2) == challenge;
}

CBigNum CommitmentProofOfKnowledge::calculateChallenge(const CBigNum& a, const CBigNum& b, const CBigNum& commitOne,
                                                       const CBigNum& commitTwo) const {
    // Field order is part of the proof: the constructor and Verify must hash the same bytes,
    // ephemeral values first, then commitments, then groups.
    CHashWriter hasher(SERIAL_HASH, SERIAL_DEFAULT_VERSION);
    hasher << std::string("COMMITMENT_EQUALITY_PROOF") << commitOne << HASH_SEPARATOR << commitTwo << HASH_SEPARATOR << a
           << HASH_SEPARATOR << b << HASH_SEPARATOR << *groupA << HASH_SEPARATOR << *groupB;
    return CBigNum(hasher.GetHash());
}

}  // namespace libombrin
