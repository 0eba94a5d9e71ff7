// A coin spend: the revealed serial number of a coin and the evidence, without revealing the
// coin, that a coin with that serial number is in an accumulator. Two fresh commitments to
// the coin value carry three proofs: their equality across the serial-number and internal
// groups, the internal one's membership in the accumulator, and the serial-number signature,
// which also signs the metadata and the other two proofs.
// A spend points at a Params it does not own and wipes every number when released. Building
// throws std::invalid_argument for a witness that does not fit the accumulator, and passes
// the proofs' exceptions on; reading a truncated spend fails as the stream does; Verify
// reports every mismatch as false.
#pragma once

#include "ombrin/accumulator.h"
#include "ombrin/accumulatorproof.h"
#include "ombrin/coin.h"
#include "ombrin/commitment.h"
#include "ombrin/params.h"
#include "ombrin/serialsignature.h"
#include "support/bignum.h"
#include "support/serialize.h"
#include "support/streams.h"
#include "support/uint256.h"

namespace libombrin {

// What the spend signs besides its proofs; its meaning belongs to the caller.
class SpendMetaData {
public:
    SpendMetaData(const uint256& value1, const uint256& value2) : metaValue1(value1), metaValue2(value2) {}

    uint256 metaValue1;
    uint256 metaValue2;
};

class CoinSpend {
public:
    // Spends coin, whose witness must prove it in a; a is not changed.
    CoinSpend(const Params* p, const PrivateCoin& coin, const Accumulator& a, const AccumulatorWitness& witness,
              const SpendMetaData& m);
    // Reads a spend written with the same parameters.
    CoinSpend(const Params* p, CDataStream& strm);

    // The hash the serial-number signature signs: the metadata, both commitment values and
    // the numbers of the equality and accumulator proofs.
    uint256 signatureHash(const SpendMetaData& m) const;

    bool Verify(const Accumulator& a, const SpendMetaData& m) const;

    const CBigNum& getCoinSerialNumber() const { return coinSerialNumber; }
    CoinDenomination getDenomination() const { return denomination; }

    IMPLEMENT_SERIALIZE(
        READWRITE(denomination);
        READWRITE(accCommitmentValue);
        READWRITE(serialCommitmentValue);
        READWRITE(coinSerialNumber);
        READWRITE(accumulatorProof);
        READWRITE(serialNumberSignature);
        READWRITE(commitmentProof);
    )

private:
    const Params* params;
    CoinDenomination denomination;
    CBigNum accCommitmentValue;
    CBigNum serialCommitmentValue;
    CBigNum coinSerialNumber;
    AccumulatorProofOfKnowledge accumulatorProof;
    SerialNumberSignatureOfKnowledge serialNumberSignature;
    CommitmentProofOfKnowledge commitmentProof;
};

}  // namespace libombrin
