// Coins: a public coin is a prime commitment value in the coin commitment group with its
// denomination; a private coin adds the serial number and randomness that open it.
// Coins point at a Params they do not own. Building a coin over a missing or uninitialised
// Params throws std::invalid_argument "Params are not initialized"; minting throws
// OmbrinException when no prime commitment turns up in its attempts. Releasing a private
// coin wipes its serial number and randomness.
#pragma once

#include <cstdint>

#include "ombrin/params.h"
#include "support/bignum.h"
#include "support/serialize.h"

namespace libombrin {

// Stored as a 32-bit little-endian integer; 50 is the only denomination in use.
enum CoinDenomination : int32_t {
    DENOMINATION_50 = 50,
};

// A denomination is stored as its 32-bit little-endian integer. Found by argument-dependent
// lookup, so READWRITE takes denominations like any other field.
inline unsigned int GetSerializeSize(CoinDenomination, int, int = 0) { return sizeof(int32_t); }
template <typename Stream>
void Serialize(Stream& s, CoinDenomination denomination, int nType, int nVersion = 0) {
    ::Serialize(s, (int32_t)denomination, nType, nVersion);
}
template <typename Stream>
void Unserialize(Stream& s, CoinDenomination& denomination, int nType, int nVersion = 0) {
    int32_t n = 0;
    ::Unserialize(s, n, nType, nVersion);
    denomination = (CoinDenomination)n;
}

class PublicCoin {
public:
    // A coin without a value (0) of denomination 50.
    explicit PublicCoin(const Params* p);
    PublicCoin(const Params* p, const CBigNum& coin, CoinDenomination d);

    const CBigNum& getValue() const { return value; }
    CoinDenomination getDenomination() const { return denomination; }

    // Coins are equal when their values are; the denomination is not compared.
    bool operator==(const PublicCoin& rhs) const { return value == rhs.value; }
    bool operator!=(const PublicCoin& rhs) const { return !(*this == rhs); }

    // Strictly between the coin bounds, then prime by zkpIterations Miller-Rabin rounds.
    bool validate() const;

    IMPLEMENT_SERIALIZE(
        READWRITE(value);
        READWRITE(denomination);
    )

private:
    const Params* params;
    CBigNum value;
    CoinDenomination denomination;
};

class PrivateCoin {
public:
    // Mints a fresh coin of the denomination with mintCoinFast.
    PrivateCoin(const Params* p, CoinDenomination denomination);

    const PublicCoin& getPublicCoin() const { return publicCoin; }
    const CBigNum& getSerialNumber() const { return serialNumber; }
    const CBigNum& getRandomness() const { return randomness; }

    // Keeps one serial number and walks the randomness until the commitment is a prime
    // within the bounds: one exponentiation per attempt.
    void mintCoinFast(CoinDenomination denomination);
    // Draws a new serial number and commitment for every attempt: two exponentiations.
    void mintCoin(CoinDenomination denomination);

private:
    // A candidate commitment value that may become a coin.
    bool IsAcceptableCoinValue(const CBigNum& value) const;

    const Params* params;
    PublicCoin publicCoin;
    CBigNum randomness;
    CBigNum serialNumber;
};

}  // namespace libombrin
