/*
 * Proves knowledge of the secret randomness behind a committed coin with a public serial number,
 * and binds the proof to a message hash. The signing constructor draws random values per round,
 * hashes the round values into challengeHash, then answers each round by its hash bit. Verify
 * rebuilds the round values from the answers and accepts when the same hash results, so both sides
 * must hash identical data in identical order.
 */
#include "ombrin/serialsignature.h"

#include "support/hash.h"

namespace libombrin {

namespace {

// The challenge hash has 256 bits, one per round. The security level caps the rounds far
// below that, but a hand-made parameter set could ask for more.
const uint32_t kMaxRounds = 256;

// Round i's challenge: bit i % 8 of byte i / 8 of the hash, in digest byte order.
bool ChallengeBit(const uint256& hash, uint32_t i) { return (hash.begin()[i / 8] >> (i % 8)) & 1; }

// Signer and verifier both start from this prefix, so a different parameter set, commitment,
// serial number or message gives a different hash and Verify fails.
void StartHash(CHashWriter& hasher, const Params& params, const CBigNum& commitmentValue,
               const CBigNum& serialNumber, const uint256& msghash) {
    hasher << params << commitmentValue << serialNumber << msghash;
}

}  // namespace

SerialNumberSignatureOfKnowledge::SerialNumberSignatureOfKnowledge(const Params* p) : params(p) {}

SerialNumberSignatureOfKnowledge::SerialNumberSignatureOfKnowledge(const Params* p, const PrivateCoin& coin,
                                                                   const Commitment& commitmentToCoin,
                                                                   const uint256& msghash)
    : params(p) {
    const uint32_t n = params->zkpIterations;
    const CBigNum& q2 = params->serialNumberGroup.groupOrder;
    const CBigNum& b = params->coinCommitmentGroup.h;
    // The coin is computed modulo the coin group's modulus and then used as an exponent of g,
    // where exponents count modulo q2; Verify's identity needs the two to be equal.
    if (params->coinCommitmentGroup.modulus != q2) throw OmbrinException("Groups are not structured correctly.");
    if (n > kMaxRounds) throw OmbrinException("Too many iterations for the serial-number signature");
    exponentResponses.assign(n, CBigNum());
    blindingResponses.assign(n, CBigNum());

    CHashWriter hasher(SERIAL_HASH, SERIAL_DEFAULT_VERSION);
    StartHash(hasher, *params, commitmentToCoin.getCommitmentValue(), coin.getSerialNumber(), msghash);

    // All random numbers first, then every round's value, then the hash over them.
    std::vector<CBigNum> r(n), v(n), c(n);
    for (uint32_t i = 0; i < n; i++) {
        r[i] = CBigNum::randBignum(params->coinCommitmentGroup.groupOrder);
        v[i] = CBigNum::randBignum(q2);
    }
    for (uint32_t i = 0; i < n; i++) c[i] = challengeCalculation(coin.getSerialNumber(), r[i], v[i]);
    for (uint32_t i = 0; i < n; i++) hasher << c[i];
    challengeHash = hasher.GetHash();

    for (uint32_t i = 0; i < n; i++) {
        // A set bit opens the round's random pair; a clear bit gives values shifted by the
        // secrets. Releasing both answers for one round would reveal the coin's randomness by
        // subtraction.
        if (ChallengeBit(challengeHash, i)) {
            exponentResponses[i] = r[i];
            blindingResponses[i] = v[i];
        } else {
            const CBigNum exponent = r[i] - coin.getRandomness();
            exponentResponses[i] = exponent;
            // Cancels the commitment's own blinding once Verify raises it to b^exponent, leaving
            // h^v[i].
            blindingResponses[i] = v[i] - commitmentToCoin.getRandomness() * b.pow_mod(exponent, q2);
        }
    }
}

CBigNum SerialNumberSignatureOfKnowledge::challengeCalculation(const CBigNum& x, const CBigNum& y,
                                                               const CBigNum& z) const {
    const CBigNum& a = params->coinCommitmentGroup.g;
    const CBigNum& b = params->coinCommitmentGroup.h;
    const CBigNum& g = params->serialNumberGroup.g;
    const CBigNum& h = params->serialNumberGroup.h;
    const CBigNum& p2 = params->serialNumberGroup.modulus;
    const CBigNum& q2 = params->serialNumberGroup.groupOrder;
    const CBigNum exponent = a.pow_mod(x, q2).mul_mod(b.pow_mod(y, q2), q2);
    return g.pow_mod(exponent, p2).mul_mod(h.pow_mod(z, p2), p2);
}

bool SerialNumberSignatureOfKnowledge::Verify(const CBigNum& coinSerialNumber, const CBigNum& valueOfCommitmentToCoin,
                                              const uint256& msghash) const {
    const uint32_t n = params->zkpIterations;
    // The responses may come from a stream, so their counts are checked before indexing; a round
    // past 256 would make ChallengeBit read beyond the hash.
    if (exponentResponses.size() < n || blindingResponses.size() < n || n > kMaxRounds) return false;
    const CBigNum& b = params->coinCommitmentGroup.h;
    const CBigNum& h = params->serialNumberGroup.h;
    const CBigNum& p2 = params->serialNumberGroup.modulus;
    const CBigNum& q2 = params->serialNumberGroup.groupOrder;

    CHashWriter hasher(SERIAL_HASH, SERIAL_DEFAULT_VERSION);
    StartHash(hasher, *params, valueOfCommitmentToCoin, coinSerialNumber, msghash);
    for (uint32_t i = 0; i < n; i++) {
        if (ChallengeBit(challengeHash, i)) {
            hasher << challengeCalculation(coinSerialNumber, exponentResponses[i], blindingResponses[i]);
        } else {
            // For a commitment g^coin * h^s with coin = a^x * b^t, raising it to b^(r-t) gives
            // g^(a^x * b^r) * h^(s * b^(r-t)). The blinding response removes the s term and adds
            // v, which yields the signer's c[i] without r, t, s or v being known.
            const CBigNum e = b.pow_mod(exponentResponses[i], q2);
            hasher << valueOfCommitmentToCoin.pow_mod(e, p2).mul_mod(h.pow_mod(blindingResponses[i], p2), p2);
        }
    }
    return hasher.GetHash() == challengeHash;
}

}  // namespace libombrin
