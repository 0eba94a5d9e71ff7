// The signature of knowledge that ties a revealed serial number to the coin hidden in a
// commitment in the serial-number group, and signs a message hash: zkpIterations rounds of
// cut and choose, made non-interactive by one hash whose bits pick each round's answer.
// It points at a Params it does not own and wipes its responses when released. Signing over
// groups that do not fit throws OmbrinException; a short or forged signature verifies false;
// reading a truncated one fails as the stream does.
#pragma once

#include <vector>

#include "ombrin/coin.h"
#include "ombrin/commitment.h"
#include "ombrin/params.h"
#include "support/bignum.h"
#include "support/serialize.h"
#include "support/streams.h"
#include "support/uint256.h"

namespace libombrin {

class SerialNumberSignatureOfKnowledge {
public:
    // An empty signature (zero hash, no responses), to be read.
    explicit SerialNumberSignatureOfKnowledge(const Params* p);
    // Signs msghash with the coin, whose value commitmentToCoin hides in serialNumberGroup.
    SerialNumberSignatureOfKnowledge(const Params* p, const PrivateCoin& coin, const Commitment& commitmentToCoin,
                                     const uint256& msghash);

    // g^((a^x mod q2) * (b^y mod q2) mod q2) * h^z mod p2, with a, b the coin group's
    // generators and g, h, p2, q2 those of the serial-number group.
    CBigNum challengeCalculation(const CBigNum& x, const CBigNum& y, const CBigNum& z) const;

    bool Verify(const CBigNum& coinSerialNumber, const CBigNum& valueOfCommitmentToCoin, const uint256& msghash) const;

    IMPLEMENT_SERIALIZE(
        READWRITE(exponentResponses);
        READWRITE(blindingResponses);
        READWRITE(challengeHash);
    )

private:
    const Params* params;
    uint256 challengeHash;
    std::vector<CBigNum> exponentResponses;
    std::vector<CBigNum> blindingResponses;
};

}  // namespace libombrin
