#include "ombrin/accumulator.h"

#include <stdexcept>
#include <string>

namespace libombrin {

namespace {

const AccumulatorAndProofParams* CheckedAccumulatorParams(const AccumulatorAndProofParams* p) {
    if (p == nullptr || !p->initialized) throw OmbrinException("Invalid parameters for accumulator");
    return p;
}

}  // namespace

Accumulator::Accumulator(const AccumulatorAndProofParams* p, CoinDenomination d)
    : params(CheckedAccumulatorParams(p)), value(p->accumulatorBase), denomination(d) {}

Accumulator::Accumulator(const Params* p, CoinDenomination d)
    : Accumulator(p == nullptr ? nullptr : &p->accumulatorParams, d) {}

Accumulator::Accumulator(const Params* p, CDataStream& strm) : params(nullptr), denomination(DENOMINATION_50) {
    if (p == nullptr) throw OmbrinException("Invalid parameters for accumulator");
    strm >> *this;
    params = &p->accumulatorParams;
}

void Accumulator::accumulate(const PublicCoin& coin) {
    if (value.isZero()) throw OmbrinException("Accumulator is not initialized");
    if (coin.getDenomination() != denomination)
        throw std::invalid_argument("Wrong denomination for coin. Expected coins of denomination: " +
                                    std::to_string((int32_t)denomination) +
                                    ". Instead, got a coin of denomination: " +
                                    std::to_string((int32_t)coin.getDenomination()));
    if (!coin.validate()) throw std::invalid_argument("Coin is not valid");
    value = value.pow_mod(coin.getValue(), params->accumulatorModulus);
}

Accumulator& Accumulator::operator+=(const PublicCoin& c) {
    accumulate(c);
    return *this;
}

AccumulatorWitness::AccumulatorWitness(const Params* p, const Accumulator& checkpoint, const PublicCoin& coin)
    : params(p), witness(checkpoint), element(coin) {}

void AccumulatorWitness::AddElement(const PublicCoin& c) {
    if (element != c) witness.accumulate(c);
}

AccumulatorWitness& AccumulatorWitness::operator+=(const PublicCoin& rhs) {
    AddElement(rhs);
    return *this;
}

bool AccumulatorWitness::VerifyWitness(const Accumulator& a, const PublicCoin& coin) const {
    Accumulator temp(witness);
    temp.accumulate(element);
    return temp.getValue() == a.getValue() && element == coin;
}

}  // namespace libombrin
