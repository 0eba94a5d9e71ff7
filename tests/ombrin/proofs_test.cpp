// The accumulator proof of knowledge and the serial-number signature of knowledge: each
// verifies for what it was made for, survives its stream form, and fails once any number or
// input changes.
#include <vector>

#include <gtest/gtest.h>

#include "ombrin/accumulator.h"
#include "ombrin/accumulatorproof.h"
#include "ombrin/commitment.h"
#include "ombrin/serialsignature.h"
#include "shared_params.h"

using namespace libombrin;
using ombrin_test::SharedCoins;
using ombrin_test::SharedParams;

namespace {

// An accumulator of the first three shared coins and the witness of the first.
struct ThreeCoins {
    // The witness is built from the accumulator while that is still empty, and both then take in
    // the same three coins. Adding a coin to only one of them would leave the witness out of step
    // with the accumulator.
    ThreeCoins() : acc(&SharedParams(), DENOMINATION_50), witness(&SharedParams(), acc, Coin().getPublicCoin()) {
        for (size_t i = 0; i < 3; i++) {
            acc += SharedCoins(3)[i]->getPublicCoin();
            witness += SharedCoins(3)[i]->getPublicCoin();
        }
    }
    static const PrivateCoin& Coin() { return *SharedCoins(3)[0]; }

    // Must stay declared before the witness: members are initialised in declaration order, and the
    // witness is constructed from this accumulator.
    Accumulator acc;
    AccumulatorWitness witness;
};

const AccumulatorAndProofParams* AccParams() { return &SharedParams().accumulatorParams; }

TEST(AccumulatorProof, ProvesMembershipOfTheCommittedCoin) {
    ThreeCoins fixture;
    const Commitment commitment(&AccParams()->internalCommitmentGroup, ThreeCoins::Coin().getPublicCoin().getValue());
    const AccumulatorProofOfKnowledge proof(AccParams(), commitment, fixture.witness, fixture.acc);
    EXPECT_TRUE(proof.Verify(fixture.acc, commitment.getCommitmentValue()));

    // Another commitment value, or an accumulator with one more coin, and it fails.
    const Commitment other(&AccParams()->internalCommitmentGroup, ThreeCoins::Coin().getPublicCoin().getValue());
    // The other commitment hides the same coin value under new randomness, so the proof must be
    // bound to the commitment value itself.
    EXPECT_FALSE(proof.Verify(fixture.acc, other.getCommitmentValue()));
    // A copy, because the checks below still need the accumulator of three coins.
    Accumulator more = fixture.acc;
    more += SharedCoins(4)[3]->getPublicCoin();
    EXPECT_FALSE(proof.Verify(more, commitment.getCommitmentValue()));

    // Read back it verifies; with any one of its 21 numbers changed it does not.
    CDataStream ss = ombrin_test::NewStream();
    ss << proof;
    // Copied before the read below empties ss; the copy is later split into the single numbers.
    CDataStream numbersStream = ss;
    AccumulatorProofOfKnowledge read(AccParams());
    ss >> read;
    EXPECT_TRUE(ss.empty());
    EXPECT_TRUE(read.Verify(fixture.acc, commitment.getCommitmentValue()));

    const std::vector<CBigNum> numbers = ombrin_test::ReadNumbers(numbersStream, 21);
    for (size_t i = 0; i < numbers.size(); i++) {
        std::vector<CBigNum> changed = numbers;
        // Adding 1 to one number at a time leaves the other 20 as they were, so a failure of this
        // check names by its index a number that Verify does not bind.
        changed[i] += CBigNum(1);
        CDataStream changedStream = ombrin_test::NewStream();
        ombrin_test::WriteNumbers(changedStream, changed);
        AccumulatorProofOfKnowledge tampered(AccParams());
        changedStream >> tampered;
        EXPECT_FALSE(tampered.Verify(fixture.acc, commitment.getCommitmentValue())) << "number " << i;
    }

    // A value response beyond the range fails before anything is computed.
    std::vector<CBigNum> outOfRange = numbers;
    // Number 10 is the value response. The shift is kPrime + kDoublePrime + 1 = 160 + 128 + 1 =
    // 289, and adding 1 gives the first value above the bound. The equations no longer hold for it
    // either; the known-answer tests cover a response where the range alone decides.
    outOfRange[10] = (AccParams()->maxCoinValue << 289) + CBigNum(1);
    CDataStream outOfRangeStream = ombrin_test::NewStream();
    ombrin_test::WriteNumbers(outOfRangeStream, outOfRange);
    AccumulatorProofOfKnowledge wide(AccParams());
    outOfRangeStream >> wide;
    EXPECT_FALSE(wide.Verify(fixture.acc, commitment.getCommitmentValue()));
}

// GoogleTest constructs the fixture anew for each test, so each one works on its own commitment
// and signature.
class SerialSignature : public testing::Test {
protected:
    // The signature is made from the commitment, so the commitment has to be declared first. Coin
    // and Message are static and can be called here before any member exists.
    SerialSignature()
        : commitment(&SharedParams().serialNumberGroup, Coin().getPublicCoin().getValue()),
          signature(&SharedParams(), Coin(), commitment, Message()) {}

    static const PrivateCoin& Coin() { return *SharedCoins(1)[0]; }
    static uint256 Message() { return uint256(1234); }

    bool VerifiesAsMade(const SerialNumberSignatureOfKnowledge& s) const {
        return s.Verify(Coin().getSerialNumber(), commitment.getCommitmentValue(), Message());
    }

    // The signature's stream form with its parts replaced.
    SerialNumberSignatureOfKnowledge Rebuilt(const std::vector<CBigNum>& exponents, const std::vector<CBigNum>& blinding,
                                             const uint256& hash) const {
        CDataStream ss = ombrin_test::NewStream();
        // This is the order in which the signature is streamed. Each vector writes its own length
        // first, so the tests can also pass too many or too few numbers.
        ss << exponents << blinding << hash;
        SerialNumberSignatureOfKnowledge s(&SharedParams());
        ss >> s;
        return s;
    }

    Commitment commitment;
    SerialNumberSignatureOfKnowledge signature;
};

TEST_F(SerialSignature, VerifiesForItsSerialCommitmentAndMessageOnly) {
    EXPECT_TRUE(VerifiesAsMade(signature));
    // Each of the three refusals changes a single input: the serial number, the commitment value
    // or the message.
    EXPECT_FALSE(signature.Verify(Coin().getSerialNumber() + CBigNum(1), commitment.getCommitmentValue(), Message()));
    EXPECT_FALSE(signature.Verify(Coin().getSerialNumber(), commitment.getCommitmentValue() + CBigNum(1), Message()));
    EXPECT_FALSE(signature.Verify(Coin().getSerialNumber(), commitment.getCommitmentValue(), uint256(1235)));

    CDataStream ss = ombrin_test::NewStream();
    ss << signature;
    SerialNumberSignatureOfKnowledge read(&SharedParams());
    ss >> read;
    EXPECT_TRUE(ss.empty());
    EXPECT_TRUE(VerifiesAsMade(read));
}

TEST_F(SerialSignature, EveryResponseAndEveryHashByteCounts) {
    CDataStream ss = ombrin_test::NewStream();
    ss << signature;
    std::vector<CBigNum> exponents, blinding;
    uint256 hash;
    ss >> exponents >> blinding >> hash;
    // The count is zkpIterations of the shared set: one exponent and one blinding number for each
    // of the 80 rounds.
    ASSERT_EQ(exponents.size(), 80u);
    ASSERT_EQ(blinding.size(), 80u);
    EXPECT_TRUE(VerifiesAsMade(Rebuilt(exponents, blinding, hash)));

    // The first round, one in the middle and the last.
    for (size_t i : {size_t(0), size_t(41), size_t(79)}) {
        std::vector<CBigNum> flipped = exponents;
        flipped[i] = -flipped[i];
        // Zero is its own negative, so negating it changes nothing; adding 1 makes sure that the
        // number really differs.
        if (flipped[i] == exponents[i]) flipped[i] += CBigNum(1);
        EXPECT_FALSE(VerifiesAsMade(Rebuilt(flipped, blinding, hash))) << "exponent " << i;
        std::vector<CBigNum> negated = blinding;
        negated[i] = -negated[i];
        EXPECT_FALSE(VerifiesAsMade(Rebuilt(exponents, negated, hash))) << "blinding " << i;
    }

    // With 80 rounds only the first 10 bytes pick answers, but all 32 must match.
    for (size_t nByte : {size_t(0), size_t(9), size_t(10), size_t(31)}) {
        uint256 changed = hash;
        changed.begin()[nByte] ^= 0x01;
        EXPECT_FALSE(VerifiesAsMade(Rebuilt(exponents, blinding, changed))) << "byte " << nByte;
    }

    // Numbers after the first 80 are not used; fewer than 80 never verify.
    std::vector<CBigNum> longer = exponents, longerBlinding = blinding;
    longer.push_back(CBigNum(7));
    longerBlinding.push_back(CBigNum(7));
    EXPECT_TRUE(VerifiesAsMade(Rebuilt(longer, longerBlinding, hash)));
    // 79 exponents, one short of the rounds, while the blinding numbers stay complete. The check
    // after it does the reverse, with all the exponents and no blinding numbers.
    std::vector<CBigNum> shorter(exponents.begin(), exponents.end() - 1);
    EXPECT_FALSE(VerifiesAsMade(Rebuilt(shorter, blinding, hash)));
    EXPECT_FALSE(VerifiesAsMade(Rebuilt(exponents, std::vector<CBigNum>(), hash)));
}

TEST_F(SerialSignature, RefusesGroupsThatDoNotFitAndTruncatedStreams) {
    Params misfit = SharedParams();
    // The order of this group must equal the modulus of the coin commitment group. Adding 2 breaks
    // that equality and keeps the number odd, and the constructor has to throw instead of signing.
    misfit.serialNumberGroup.groupOrder += CBigNum(2);
    try {
        SerialNumberSignatureOfKnowledge s(&misfit, Coin(), commitment, Message());
        ADD_FAILURE() << "signed over groups that do not fit";
    } catch (const OmbrinException& e) {
        EXPECT_STREQ(e.what(), "Groups are not structured correctly.");
    }

    CDataStream ss = ombrin_test::NewStream();
    ss << signature;
    std::vector<unsigned char> bytes(ss.begin(), ss.end());
    // The hash is written last, so the missing byte belongs to it. Both vectors can still be read
    // in full, and the stream runs out only at the hash.
    bytes.resize(bytes.size() - 1);
    CDataStream truncated = ombrin_test::StreamOf(bytes);
    SerialNumberSignatureOfKnowledge read(&SharedParams());
    try {
        truncated >> read;
        ADD_FAILURE() << "read a truncated signature";
    } catch (const std::ios_base::failure& e) {
        // The standard library may add its own text to the message of an ios_base::failure, so the
        // check looks for the wording inside it instead of comparing the whole.
        EXPECT_NE(std::string(e.what()).find("CDataStream::read() : end of data"), std::string::npos) << e.what();
    }
}

}  // namespace
