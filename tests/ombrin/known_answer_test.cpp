// Known answers: at repeatable draws, the stream forms of an accumulator proof, a serial-number
// signature and a coin spend must equal bytes stored with the tests. A change of byte or bit
// order made on the writing and the reading side at once still verifies, so only stored bytes
// catch it. The stored files were written once from this code (OMBRIN_KNOWN_ANSWER_OUT=<dir>
// writes them again, for a deliberate change of the format) and checked by a separate
// computation, check_known_answers.py (run by CTest as KnownAnswer.SeparateCheck): the 21
// numbers of the proof parsed from the bytes satisfy its seven equations, and the
// signatures' hashes recompute from their parsed numbers.
//
// Also here: a proof whose value response lies outside the range, with every equation
// holding, is refused; the proof is made by the test with an oversized value mask.
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ombrin/accumulator.h"
#include "ombrin/accumulatorproof.h"
#include "ombrin/coinspend.h"
#include "ombrin/commitment.h"
#include "ombrin/serialsignature.h"
#include "repeatable_draws.h"
#include "shared_params.h"
#include "support/hash.h"
#include "support/strencodings.h"

using namespace libombrin;
using ombrin_test::RepeatableDraws;
using ombrin_test::SharedParams;

namespace {

std::vector<unsigned char> StoredBytes(const std::string& strName) {
    std::ifstream file(std::string(OMBRIN_TEST_DATA_DIR) + "/" + strName);
    std::string hex((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    while (!hex.empty() && (hex.back() == '\n' || hex.back() == '\r')) hex.pop_back();
    return ParseHex(hex);
}

// Compares with the stored file and names the first byte that differs.
void ExpectStoredBytes(const std::string& strName, const std::vector<unsigned char>& bytes) {
    if (const char* pszOut = std::getenv("OMBRIN_KNOWN_ANSWER_OUT")) {
        std::ofstream(std::string(pszOut) + "/" + strName) << HexStr(bytes.begin(), bytes.end()) << "\n";
    }
    const std::vector<unsigned char> stored = StoredBytes(strName);
    ASSERT_FALSE(stored.empty()) << strName << " is missing";
    size_t nFirstDifference = 0;
    while (nFirstDifference < bytes.size() && nFirstDifference < stored.size() &&
           bytes[nFirstDifference] == stored[nFirstDifference])
        nFirstDifference++;
    EXPECT_EQ(bytes.size(), stored.size()) << strName;
    EXPECT_EQ(nFirstDifference, std::max(bytes.size(), stored.size())) << strName << ": first difference at this offset";
}

// Two coins minted at the draws in force, their accumulator and the first coin's witness.
struct TwoCoins {
    TwoCoins()
        : first(&SharedParams(), DENOMINATION_50),
          second(&SharedParams(), DENOMINATION_50),
          acc(&SharedParams(), DENOMINATION_50),
          witness(&SharedParams(), acc, first.getPublicCoin()) {
        for (const PrivateCoin* coin : {&first, &second}) {
            acc += coin->getPublicCoin();
            witness += coin->getPublicCoin();
        }
    }
    PrivateCoin first, second;
    Accumulator acc;
    AccumulatorWitness witness;
};

const AccumulatorAndProofParams* AccParams() { return &SharedParams().accumulatorParams; }

// The parameter set in its hash form: what the separate check computes with.
TEST(KnownAnswer, ParametersOfTheTestNetwork) {
    ExpectStoredBytes("params.hex", ombrin_test::SerializedBytes(SharedParams()));
}

TEST(KnownAnswer, AccumulatorProofAtFixedDraws) {
    SharedParams();  // derived without the fixed draws, as everywhere else
    RepeatableDraws draws("mosVantrel ombrin known answer: accumulator proof");
    TwoCoins coins;
    const Commitment commitment(&AccParams()->internalCommitmentGroup, coins.first.getPublicCoin().getValue());
    const AccumulatorProofOfKnowledge proof(AccParams(), commitment, coins.witness, coins.acc);
    EXPECT_TRUE(proof.Verify(coins.acc, commitment.getCommitmentValue()));
    // What the separate check needs besides the proof: the accumulator and the commitment.
    ExpectStoredBytes("accumulator_proof.hex", ombrin_test::SerializedBytes(proof));
    ExpectStoredBytes("accumulator_proof_inputs.hex",
                      ombrin_test::SerializedBytes(std::make_pair(coins.acc.getValue(), commitment.getCommitmentValue())));
}

TEST(KnownAnswer, SerialNumberSignatureAtFixedDraws) {
    SharedParams();
    RepeatableDraws draws("mosVantrel ombrin known answer: serial-number signature");
    const PrivateCoin coin(&SharedParams(), DENOMINATION_50);
    const Commitment commitment(&SharedParams().serialNumberGroup, coin.getPublicCoin().getValue());
    const std::string strMessage = "message";
    const uint256 message = Hash256(strMessage.begin(), strMessage.end());
    const SerialNumberSignatureOfKnowledge signature(&SharedParams(), coin, commitment, message);
    EXPECT_TRUE(signature.Verify(coin.getSerialNumber(), commitment.getCommitmentValue(), message));
    ExpectStoredBytes("serial_signature.hex", ombrin_test::SerializedBytes(signature));
    ExpectStoredBytes("serial_signature_inputs.hex",
                      ombrin_test::SerializedBytes(std::make_pair(coin.getSerialNumber(), commitment.getCommitmentValue())));
}

TEST(KnownAnswer, CoinSpendAtFixedDraws) {
    SharedParams();
    RepeatableDraws draws("mosVantrel ombrin known answer: coin spend");
    TwoCoins coins;
    const SpendMetaData metadata(uint256(1), uint256(1));
    const CoinSpend spend(&SharedParams(), coins.first, coins.acc, coins.witness, metadata);
    EXPECT_TRUE(spend.Verify(coins.acc, metadata));
    const std::vector<unsigned char> bytes = ombrin_test::SerializedBytes(spend);
    ExpectStoredBytes("coin_spend.hex", bytes);
    // Read back from the stored bytes it verifies.
    CDataStream ss = ombrin_test::StreamOf(StoredBytes("coin_spend.hex"));
    const CoinSpend read(&SharedParams(), ss);
    EXPECT_TRUE(read.Verify(coins.acc, metadata));
    EXPECT_EQ(read.getCoinSerialNumber(), coins.first.getSerialNumber());
}

// The proof of the prover's formulas, with the value mask chosen by the test instead of drawn
// below maxCoinValue * 2^K: every equation holds whatever the mask, so only the range check
// can refuse a response that the mask pushes out of range.
std::vector<CBigNum> ProofWithValueMask(const Commitment& commitment, const AccumulatorWitness& witness,
                                        const CBigNum& mValue) {
    const AccumulatorAndProofParams& p = *AccParams();
    const CBigNum& N = p.accumulatorModulus;
    const CBigNum &gN = p.qrnCommitmentGroup.g, &hN = p.qrnCommitmentGroup.h;
    const CBigNum &G = p.internalCommitmentGroup.g, &H = p.internalCommitmentGroup.h;
    const CBigNum &P = p.internalCommitmentGroup.modulus, &Q = p.internalCommitmentGroup.groupOrder;
    const unsigned int K = p.kPrime + p.kDoublePrime;
    const CBigNum &e = commitment.getContents(), &r = commitment.getRandomness(), &C = commitment.getCommitmentValue();
    const CBigNum& u = witness.getValue();
    const CBigNum quarterN = N / CBigNum(4);

    const CBigNum r1 = CBigNum::randBignum(quarterN), r2 = CBigNum::randBignum(quarterN), r3 = CBigNum::randBignum(quarterN);
    const CBigNum commitToValue = gN.pow_mod(e, N) * hN.pow_mod(r1, N);
    const CBigNum commitToWitness = u * hN.pow_mod(r2, N);
    const CBigNum commitToR2 = gN.pow_mod(r2, N) * hN.pow_mod(r3, N);
    const CBigNum mInverseMinus = CBigNum::randBignum(P), mRandomness = CBigNum::randBignum(P),
                  mRandInverseMinus = CBigNum::randBignum(P), mInversePlus = CBigNum::randBignum(P),
                  mRandInversePlus = CBigNum::randBignum(P);
    const CBigNum mR2 = CBigNum::randBignum(quarterN << K), mR1 = CBigNum::randBignum(quarterN << K),
                  mR3 = CBigNum::randBignum(quarterN << K);
    const CBigNum mValueTimesR2 = CBigNum::randBignum((quarterN * P) << K),
                  mValueTimesR3 = CBigNum::randBignum((quarterN * P) << K);

    std::vector<CBigNum> n(21);
    n[0] = commitToValue;
    n[1] = commitToWitness;
    n[2] = commitToR2;
    n[3] = G.pow_mod(mValue, P).mul_mod(H.pow_mod(mRandomness, P), P);
    n[4] = (C * G.inverse(P)).pow_mod(mInverseMinus, P).mul_mod(H.pow_mod(mRandInverseMinus, P), P);
    n[5] = (G * C).pow_mod(mInversePlus, P).mul_mod(H.pow_mod(mRandInversePlus, P), P);
    n[6] = hN.pow_mod(mR3, N).mul_mod(gN.pow_mod(mR2, N), N);
    n[7] = hN.pow_mod(mR1, N).mul_mod(gN.pow_mod(mValue, N), N);
    n[8] = commitToWitness.pow_mod(mValue, N).mul_mod(hN.inverse(N).pow_mod(mValueTimesR2, N), N);
    n[9] = commitToR2.pow_mod(mValue, N)
               .mul_mod(hN.inverse(N).pow_mod(mValueTimesR3, N), N)
               .mul_mod(gN.inverse(N).pow_mod(mValueTimesR2, N), N);

    CHashWriter hasher(SERIAL_HASH, SERIAL_DEFAULT_VERSION);
    hasher << p << G << H << gN << hN << C;
    for (int i = 0; i < 10; i++) hasher << n[i];
    const CBigNum c(hasher.GetHash());

    const CBigNum inversePlus = (e + CBigNum(1)).inverse(Q), inverseMinus = (e - CBigNum(1)).inverse(Q);
    n[10] = mValue - c * e;
    n[11] = mValueTimesR2 - (c * r2) * e;
    n[12] = mR3 - c * r3;
    n[13] = mInversePlus - c * inversePlus;
    n[14] = mR1 - c * r1;
    n[15] = mR2 - c * r2;
    n[16] = mValueTimesR3 - (c * r3) * e;
    n[17] = mRandInversePlus + (c * r) * inversePlus;
    n[18] = (mRandomness - c * r) % Q;
    n[19] = mInverseMinus - c * inverseMinus;
    n[20] = mRandInverseMinus + (c * r) * inverseMinus;
    return n;
}

TEST(AccumulatorProof, ValueResponseOutsideTheRangeIsRefusedWhileEveryEquationHolds) {
    TwoCoins coins;
    const Commitment commitment(&AccParams()->internalCommitmentGroup, coins.first.getPublicCoin().getValue());
    const unsigned int K = AccParams()->kPrime + AccParams()->kDoublePrime;
    const CBigNum bound = AccParams()->maxCoinValue << (K + 1);
    auto verifies = [&](const std::vector<CBigNum>& numbers) {
        CDataStream ss = ombrin_test::NewStream();
        ombrin_test::WriteNumbers(ss, numbers);
        AccumulatorProofOfKnowledge proof(AccParams());
        ss >> proof;
        return proof.Verify(coins.acc, commitment.getCommitmentValue());
    };

    // The same construction with a mask inside the range verifies: the equations hold.
    const std::vector<CBigNum> inside = ProofWithValueMask(commitment, coins.witness, bound / CBigNum(2));
    ASSERT_LT(inside[10], bound);
    EXPECT_TRUE(verifies(inside));
    // Masks of twice the bound, of either sign, push the response out (c * e is far smaller).
    for (const CBigNum& mask : {bound * CBigNum(2), -(bound * CBigNum(2))}) {
        const std::vector<CBigNum> outside = ProofWithValueMask(commitment, coins.witness, mask);
        ASSERT_TRUE(outside[10] > bound || outside[10] < -bound);
        EXPECT_FALSE(verifies(outside)) << "mask " << mask.ToString(10).substr(0, 20);
    }
}

}  // namespace
