#include "ombrin/coinspend.h"

#include <stdexcept>

#include "support/hash.h"

namespace libombrin {

CoinSpend::CoinSpend(const Params* p, const PrivateCoin& coin, const Accumulator& a,
                     const AccumulatorWitness& witness, const SpendMetaData& m)
    : params(p),
      denomination(coin.getPublicCoin().getDenomination()),
      coinSerialNumber(coin.getSerialNumber()),
      accumulatorProof(&p->accumulatorParams),
      serialNumberSignature(p),
      commitmentProof(&p->serialNumberGroup, &p->accumulatorParams.internalCommitmentGroup) {
    if (!witness.VerifyWitness(a, coin.getPublicCoin()))
        throw std::invalid_argument("Accumulator witness does not verify");

    const Commitment serialCommitment(&params->serialNumberGroup, coin.getPublicCoin().getValue());
    serialCommitmentValue = serialCommitment.getCommitmentValue();

    const Commitment accCommitment(&params->accumulatorParams.internalCommitmentGroup,
                                                        coin.getPublicCoin().getValue());
    accCommitmentValue = accCommitment.getCommitmentValue();

    commitmentProof = CommitmentProofOfKnowledge(&params->serialNumberGroup,
                                                 &params->accumulatorParams.internalCommitmentGroup,
                                                 serialCommitment, accCommitment);
    accumulatorProof = AccumulatorProofOfKnowledge(&params->accumulatorParams, accCommitment,
                                                   witness, a);
    // Signed last: the hash covers both proofs just made.
    serialNumberSignature = SerialNumberSignatureOfKnowledge(params, coin, serialCommitment,
                                                             signatureHash(m));
}

CoinSpend::CoinSpend(const Params* p, CDataStream& strm)
    : params(p),
      denomination(DENOMINATION_50),
      accumulatorProof(&p->accumulatorParams),
      serialNumberSignature(p),
      commitmentProof(&p->serialNumberGroup, &p->accumulatorParams.internalCommitmentGroup) {
    strm >> *this;
}

uint256 CoinSpend::signatureHash(const SpendMetaData& m) const {
    CHashWriter hasher(SERIAL_HASH, SERIAL_DEFAULT_VERSION);
    hasher << m.metaValue1 << m.metaValue2 << serialCommitmentValue << accCommitmentValue << commitmentProof
           << accumulatorProof;
    return hasher.GetHash();
}

bool CoinSpend::Verify(const Accumulator& a, const SpendMetaData& m) const {
    if (a.getDenomination() != denomination) return false;
    if (!commitmentProof.Verify(serialCommitmentValue, accCommitmentValue)) return false;
    if (!accumulatorProof.Verify(a, accCommitmentValue)) return false;
    return serialNumberSignature.Verify(coinSerialNumber, serialCommitmentValue, signatureHash(m));
}

}  // namespace libombrin
