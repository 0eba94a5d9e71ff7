#include "ombrin/coin.h"

#include <stdexcept>

#include "ombrin/commitment.h"

namespace libombrin {

namespace {

const uint32_t kMaxMintAttempts = 10000;
// Rounds for a minting candidate; validation runs zkpIterations rounds again.
const int kMintPrimalityChecks = 20;

void RequireInitialized(const Params* p) {
    if (p == nullptr || !p->initialized) throw std::invalid_argument("Params are not initialized");
}

}  // namespace

PublicCoin::PublicCoin(const Params* p) : params(p), denomination(DENOMINATION_50) { RequireInitialized(p); }

PublicCoin::PublicCoin(const Params* p, const CBigNum& coin, CoinDenomination d)
    : params(p), value(coin), denomination(d) {
    RequireInitialized(p);
}

bool PublicCoin::validate() const {
    const AccumulatorAndProofParams& acc = params->accumulatorParams;
    return acc.minCoinValue < value && value < acc.maxCoinValue && value.isPrime((int)params->zkpIterations);
}

PrivateCoin::PrivateCoin(const Params* p, CoinDenomination denomination) : params(p), publicCoin(p) {
    RequireInitialized(p);
    mintCoinFast(denomination);
}

bool PrivateCoin::IsAcceptableCoinValue(const CBigNum& value) const {
    return value.isPrime(kMintPrimalityChecks) && params->accumulatorParams.minCoinValue <= value &&
           value <= params->accumulatorParams.maxCoinValue;
}

void PrivateCoin::mintCoinFast(CoinDenomination denomination) {
    const IntegerGroupParams& group = params->coinCommitmentGroup;
    const CBigNum s = CBigNum::randBignum(group.groupOrder);
    CBigNum r = CBigNum::randBignum(group.groupOrder);
    CBigNum commitmentValue =
        group.g.pow_mod(s, group.modulus).mul_mod(group.h.pow_mod(r, group.modulus), group.modulus);

    for (uint32_t attempt = 0; attempt < kMaxMintAttempts; attempt++) {
        if (IsAcceptableCoinValue(commitmentValue)) {
            serialNumber = s;
            randomness = r;
            publicCoin = PublicCoin(params, commitmentValue, denomination);
            return;
        }
        // Moving the randomness by r' multiplies the commitment by h^r', so it stays a
        // commitment to s with randomness r + r'.
        const CBigNum rPrime = CBigNum::randBignum(group.groupOrder);
        r = (r + rPrime) % group.groupOrder;
        commitmentValue = commitmentValue.mul_mod(group.h.pow_mod(rPrime, group.modulus), group.modulus);
    }
    throw OmbrinException("Unable to mint a new Ombrin (too many attempts)");
}

void PrivateCoin::mintCoin(CoinDenomination denomination) {
    for (uint32_t attempt = 0; attempt < kMaxMintAttempts; attempt++) {
        const CBigNum s = CBigNum::randBignum(params->coinCommitmentGroup.groupOrder);
        const Commitment coin(&params->coinCommitmentGroup, s);
        if (IsAcceptableCoinValue(coin.getCommitmentValue())) {
            serialNumber = s;
            randomness = coin.getRandomness();
            publicCoin = PublicCoin(params, coin.getCommitmentValue(), denomination);
            return;
        }
    }
    throw OmbrinException("Unable to mint a new Ombrin (too many attempts)");
}

}  // namespace libombrin
