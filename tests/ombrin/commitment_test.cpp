// Commitments and the proof that two commitments in two groups hide the same number.
#include <algorithm>
#include <stdexcept>
#include <vector>

#include <gtest/gtest.h>

#include "ombrin/commitment.h"
#include "shared_params.h"

using namespace libombrin;
using ombrin_test::SharedParams;

namespace {

// Checks that a commitment hides its number, and that a proof over two commitments holds just for
// the pair it was made from. The tests commit to one number in the serial number group and the
// internal commitment group, prove equality, then verify with the right values and with altered
// ones. To alter a proof they write it to a stream, split that into its four numbers, change one
// and rebuild the proof through its stream constructor.
const IntegerGroupParams* SerialGroup() { return &SharedParams().serialNumberGroup; }
const IntegerGroupParams* InternalGroup() { return &SharedParams().accumulatorParams.internalCommitmentGroup; }

// The proof with its four numbers replaced.
CommitmentProofOfKnowledge ProofFromNumbers(const std::vector<CBigNum>& numbers) {
    CDataStream ss = ombrin_test::NewStream();
    // The numbers must go in the order of the proof's own stream form, since the constructor reads
    // them back by position.
    ombrin_test::WriteNumbers(ss, numbers);
    return CommitmentProofOfKnowledge(SerialGroup(), InternalGroup(), ss);
}

TEST(Commitment, HidesItsNumberWithFreshRandomness) {
    const IntegerGroupParams* group = SerialGroup();
    const CBigNum x = CBigNum::randBignum(group->groupOrder);
    const Commitment a(group, x), b(group, x);
    EXPECT_EQ(a.getContents(), x);
    EXPECT_LT(a.getRandomness(), group->groupOrder);
    EXPECT_EQ(a.getCommitmentValue(), group->g.pow_mod(x, group->modulus)
                                          .mul_mod(group->h.pow_mod(a.getRandomness(), group->modulus), group->modulus));
    // Both hide the same x, so only the freshly drawn randomness can make the two values differ.
    EXPECT_NE(a.getCommitmentValue(), b.getCommitmentValue());

    IntegerGroupParams underived;
    EXPECT_THROW(Commitment(&underived, x), bignum_error);
}

TEST(CommitmentProof, VerifiesForItsPairOnly) {
    const CBigNum x = CBigNum::randBignum(SharedParams().coinCommitmentGroup.modulus);
    const Commitment a(SerialGroup(), x), b(InternalGroup(), x);
    // otherA hides the same x under new randomness, so its refusal shows that the proof is tied to
    // the commitment value and not just to the hidden number.
    const Commitment otherA(SerialGroup(), x), otherB(InternalGroup(), x + CBigNum(1));
    const CommitmentProofOfKnowledge proof(SerialGroup(), InternalGroup(), a, b);

    EXPECT_TRUE(proof.Verify(a.getCommitmentValue(), b.getCommitmentValue()));
    EXPECT_FALSE(proof.Verify(otherA.getCommitmentValue(), b.getCommitmentValue()));
    EXPECT_FALSE(proof.Verify(a.getCommitmentValue(), otherB.getCommitmentValue()));
    EXPECT_FALSE(proof.Verify(b.getCommitmentValue(), a.getCommitmentValue()));

    // Read back from its stream form it verifies like the proof written.
    CDataStream ss = ombrin_test::NewStream();
    ss << proof;
    // Reading the proof empties ss, so the copy for splitting it into numbers has to be taken
    // first.
    CDataStream copy = ss;
    const CommitmentProofOfKnowledge read(SerialGroup(), InternalGroup(), ss);
    EXPECT_TRUE(read.Verify(a.getCommitmentValue(), b.getCommitmentValue()));
    EXPECT_TRUE(ss.empty());

    // Any one number changed, and the proof fails.
    const std::vector<CBigNum> numbers = ombrin_test::ReadNumbers(copy, 4);
    for (size_t i = 0; i < numbers.size(); i++) {
        std::vector<CBigNum> changed = numbers;
        changed[i] += CBigNum(1);
        EXPECT_FALSE(ProofFromNumbers(changed).Verify(a.getCommitmentValue(), b.getCommitmentValue())) << i;
    }

    // Out-of-range numbers are refused without computing.
    std::vector<CBigNum> negative = numbers;
    negative[0] = -negative[0];
    EXPECT_FALSE(ProofFromNumbers(negative).Verify(a.getCommitmentValue(), b.getCommitmentValue()));
    std::vector<CBigNum> wideChallenge = numbers;
    // 2^256 has 257 bits and is the smallest number that no 256-bit hash can equal.
    wideChallenge[3] = CBigNum(1) << 256;
    EXPECT_FALSE(ProofFromNumbers(wideChallenge).Verify(a.getCommitmentValue(), b.getCommitmentValue()));
    std::vector<CBigNum> huge = numbers;
    const int nLargestBits = std::max(SerialGroup()->modulus.bitSize(), InternalGroup()->modulus.bitSize());
    // For a largest modulus of 1024 bits the shift would be 64 * (1024 + 768) = 114688 bits. Zero
    // has no inverse, so with zero as both commitment values the refusal has to come before any
    // inversion.
    huge[1] = CBigNum(1) << (64 * (nLargestBits + 768));
    EXPECT_FALSE(ProofFromNumbers(huge).Verify(CBigNum(0), CBigNum(0)));  // no inverse is taken
}

TEST(CommitmentProof, RefusesCommitmentsToDifferentNumbers) {
    const Commitment a(SerialGroup(), CBigNum(5)), b(InternalGroup(), CBigNum(6));
    try {
        CommitmentProofOfKnowledge proof(SerialGroup(), InternalGroup(), a, b);
        ADD_FAILURE() << "proved a false equality";
    } catch (const std::invalid_argument& e) {
        EXPECT_STREQ(e.what(), "Both commitments must contain the same value");
    }
}

}  // namespace
