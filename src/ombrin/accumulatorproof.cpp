#include "ombrin/accumulatorproof.h"

#include "support/hash.h"

namespace libombrin {

namespace {

// A mask drawn below range, then negated when an extra draw below 3 is even, so that masks
// of both signs hide responses of both signs.
CBigNum RandomSignedMask(const CBigNum& range) {
    CBigNum mask = CBigNum::randBignum(range);
    const CBigNum signDraw = CBigNum::randBignum(CBigNum(3));
    if ((signDraw % CBigNum(2)).isZero()) mask = -mask;
    return mask;
}

// The numbers both sides compute with, named as in the proof's equations.
struct ProofGroups {
    explicit ProofGroups(const AccumulatorAndProofParams& params)
        : N(params.accumulatorModulus),
          gN(params.qrnCommitmentGroup.g),
          hN(params.qrnCommitmentGroup.h),
          G(params.internalCommitmentGroup.g),
          H(params.internalCommitmentGroup.h),
          P(params.internalCommitmentGroup.modulus),
          Q(params.internalCommitmentGroup.groupOrder),
          M(params.maxCoinValue),
          K(params.kPrime + params.kDoublePrime) {}
    const CBigNum& N;
    const CBigNum& gN;
    const CBigNum& hN;
    const CBigNum& G;
    const CBigNum& H;
    const CBigNum& P;
    const CBigNum& Q;
    const CBigNum& M;
    const unsigned int K;
};

}  // namespace

AccumulatorProofOfKnowledge::AccumulatorProofOfKnowledge(const AccumulatorAndProofParams* p) : params(p) {}

AccumulatorProofOfKnowledge::AccumulatorProofOfKnowledge(const AccumulatorAndProofParams* p,
                                                         const Commitment& commitmentToCoin,
                                                         const AccumulatorWitness& witness, const Accumulator& a)
    : params(p) {
    (void)a;  // the accumulator's value enters only through the witness, which opens it
    const ProofGroups groups(*params);
    const CBigNum &N = groups.N, &gN = groups.gN, &hN = groups.hN, &G = groups.G, &H = groups.H, &P = groups.P,
                  &Q = groups.Q, &M = groups.M;
    const unsigned int K = groups.K;

    const CBigNum& e = commitmentToCoin.getContents();
    const CBigNum& r = commitmentToCoin.getRandomness();
    const CBigNum& C = commitmentToCoin.getCommitmentValue();
    const CBigNum& u = witness.getValue();

    // The random draws happen in this order.
    const CBigNum quarterN = N / CBigNum(4);
    const CBigNum r1 = CBigNum::randBignum(quarterN);
    const CBigNum r2 = CBigNum::randBignum(quarterN);
    const CBigNum r3 = CBigNum::randBignum(quarterN);

    commitToValue = gN.pow_mod(e, N) * hN.pow_mod(r1, N);
    commitToWitness = u * hN.pow_mod(r2, N);
    commitToR2 = gN.pow_mod(r2, N) * hN.pow_mod(r3, N);

    const CBigNum mValue = RandomSignedMask(M << K);
    const CBigNum mInverseMinus = CBigNum::randBignum(P);
    const CBigNum mRandomness = CBigNum::randBignum(P);
    const CBigNum mRandInverseMinus = CBigNum::randBignum(P);
    const CBigNum mInversePlus = CBigNum::randBignum(P);
    const CBigNum mRandInversePlus = CBigNum::randBignum(P);
    const CBigNum quarterNWide = quarterN << K;
    const CBigNum mR2 = RandomSignedMask(quarterNWide);
    const CBigNum mR1 = RandomSignedMask(quarterNWide);
    const CBigNum mR3 = RandomSignedMask(quarterNWide);
    const CBigNum quarterNPWide = (quarterN * P) << K;
    const CBigNum mValueTimesR2 = RandomSignedMask(quarterNPWide);
    const CBigNum mValueTimesR3 = RandomSignedMask(quarterNPWide);

    const CBigNum hNInverse = hN.inverse(N);
    const CBigNum gNInverse = gN.inverse(N);
    internalT1 = G.pow_mod(mValue, P).mul_mod(H.pow_mod(mRandomness, P), P);
    internalT2 = (C * G.inverse(P)).pow_mod(mInverseMinus, P).mul_mod(H.pow_mod(mRandInverseMinus, P), P);
    internalT3 = (G * C).pow_mod(mInversePlus, P).mul_mod(H.pow_mod(mRandInversePlus, P), P);
    qrnT1 = hN.pow_mod(mR3, N).mul_mod(gN.pow_mod(mR2, N), N);
    qrnT2 = hN.pow_mod(mR1, N).mul_mod(gN.pow_mod(mValue, N), N);
    qrnT3 = commitToWitness.pow_mod(mValue, N).mul_mod(hNInverse.pow_mod(mValueTimesR2, N), N);
    qrnT4 = commitToR2.pow_mod(mValue, N)
                .mul_mod(hNInverse.pow_mod(mValueTimesR3, N), N)
                .mul_mod(gNInverse.pow_mod(mValueTimesR2, N), N);

    const CBigNum c = calculateChallenge(C);

    const CBigNum inversePlus = (e + CBigNum(1)).inverse(Q);
    const CBigNum inverseMinus = (e - CBigNum(1)).inverse(Q);
    respValue = mValue - c * e;
    respValueTimesR2 = mValueTimesR2 - (c * r2) * e;
    respR3 = mR3 - c * r3;
    respInversePlus = mInversePlus - c * inversePlus;
    respR1 = mR1 - c * r1;
    respR2 = mR2 - c * r2;
    respValueTimesR3 = mValueTimesR3 - (c * r3) * e;
    respRandInversePlus = mRandInversePlus + (c * r) * inversePlus;
    respRandomness = (mRandomness - c * r) % Q;
    respInverseMinus = mInverseMinus - c * inverseMinus;
    respRandInverseMinus = mRandInverseMinus + (c * r) * inverseMinus;
}

CBigNum AccumulatorProofOfKnowledge::calculateChallenge(const CBigNum& valueOfCommitmentToCoin) const {
    CHashWriter hasher(SERIAL_HASH, SERIAL_DEFAULT_VERSION);
    hasher << *params << params->internalCommitmentGroup.g << params->internalCommitmentGroup.h
           << params->qrnCommitmentGroup.g << params->qrnCommitmentGroup.h << valueOfCommitmentToCoin
           << commitToValue << commitToWitness << commitToR2 << internalT1 << internalT2 << internalT3 << qrnT1
           << qrnT2 << qrnT3 << qrnT4;
    return CBigNum(hasher.GetHash());
}

bool AccumulatorProofOfKnowledge::Verify(const Accumulator& a, const CBigNum& valueOfCommitmentToCoin) const {
    const ProofGroups groups(*params);
    const CBigNum &N = groups.N, &gN = groups.gN, &hN = groups.hN, &G = groups.G, &H = groups.H, &P = groups.P;
    const CBigNum& C = valueOfCommitmentToCoin;

    // The range check is the cheapest and comes first; it does not depend on the challenge.
    const CBigNum valueBound = groups.M << (groups.K + 1);
    if (respValue < -valueBound || respValue > valueBound) return false;

    const CBigNum c = calculateChallenge(C);
    const CBigNum hNInverse = hN.inverse(N);
    const CBigNum gNInverse = gN.inverse(N);

    const CBigNum T1 = C.pow_mod(c, P).mul_mod(G.pow_mod(respValue, P), P).mul_mod(H.pow_mod(respRandomness, P), P);
    if (T1 != internalT1) return false;
    const CBigNum T2 = G.pow_mod(c, P)
                           .mul_mod((C * G.inverse(P)).pow_mod(respInverseMinus, P), P)
                           .mul_mod(H.pow_mod(respRandInverseMinus, P), P);
    if (T2 != internalT2) return false;
    const CBigNum T3 = G.pow_mod(c, P)
                           .mul_mod((G * C).pow_mod(respInversePlus, P), P)
                           .mul_mod(H.pow_mod(respRandInversePlus, P), P);
    if (T3 != internalT3) return false;
    const CBigNum Q1 =
        commitToR2.pow_mod(c, N).mul_mod(hN.pow_mod(respR3, N), N).mul_mod(gN.pow_mod(respR2, N), N);
    if (Q1 != qrnT1) return false;
    const CBigNum Q2 =
        commitToValue.pow_mod(c, N).mul_mod(hN.pow_mod(respR1, N), N).mul_mod(gN.pow_mod(respValue, N), N);
    if (Q2 != qrnT2) return false;
    const CBigNum Q3 = a.getValue()
                           .pow_mod(c, N)
                           .mul_mod(commitToWitness.pow_mod(respValue, N), N)
                           .mul_mod(hNInverse.pow_mod(respValueTimesR2, N), N);
    if (Q3 != qrnT3) return false;
    const CBigNum Q4 = commitToR2.pow_mod(respValue, N)
                           .mul_mod(hNInverse.pow_mod(respValueTimesR3, N), N)
                           .mul_mod(gNInverse.pow_mod(respValueTimesR2, N), N);
    return Q4 == qrnT4;
}

}  // namespace libombrin
