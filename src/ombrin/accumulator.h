// The RSA accumulator over the parameters' modulus N and the witness that proves one coin is
// in it. An accumulator starts at the base and absorbs public coins (primes) by
// exponentiation, so its value depends only on the set of coins absorbed, never their order.
// A witness is an accumulator of every coin but its own.
// Both point at parameters they do not own. Refused parameters throw OmbrinException; a coin
// of another denomination or an invalid coin throws std::invalid_argument, and a failed
// absorption leaves the value unchanged. Values are copied freely; nothing here locks.
#pragma once

#include "ombrin/coin.h"
#include "ombrin/params.h"
#include "support/bignum.h"
#include "support/streams.h"

namespace libombrin {

class Accumulator {
public:
    // An empty accumulator at the base; throws "Invalid parameters for accumulator" for
    // missing or uninitialised accumulator parameters.
    Accumulator(const AccumulatorAndProofParams* p, CoinDenomination d);
    Accumulator(const Params* p, CoinDenomination d);
    // Reads the value and denomination and takes p's accumulator parameters.
    Accumulator(const Params* p, CDataStream& strm);

    // value := value^coin mod N, after checking the accumulator, the denomination and the coin.
    void accumulate(const PublicCoin& coin);
    Accumulator& operator+=(const PublicCoin& c);

    const CBigNum& getValue() const { return value; }
    CoinDenomination getDenomination() const { return denomination; }

    // Values only; the denominations are not compared.
    bool operator==(const Accumulator rhs) const { return value == rhs.value; }

    IMPLEMENT_SERIALIZE(
        READWRITE(value);
        READWRITE(denomination);
    )

private:
    const AccumulatorAndProofParams* params;
    CBigNum value;
    CoinDenomination denomination;
};

class AccumulatorWitness {
public:
    // checkpoint must not yet contain coin: the witness then follows every later coin.
    AccumulatorWitness(const Params* p, const Accumulator& checkpoint, const PublicCoin& coin);

    // Absorbs the coin unless it is the witness's own (equal by value).
    void AddElement(const PublicCoin& c);
    AccumulatorWitness& operator+=(const PublicCoin& rhs);

    const CBigNum& getValue() const { return witness.getValue(); }

    // True when the witness raised to its coin gives a's value and coin is its coin.
    bool VerifyWitness(const Accumulator& a, const PublicCoin& coin) const;

private:
    const Params* params;
    Accumulator witness;
    PublicCoin element;
};

}  // namespace libombrin
