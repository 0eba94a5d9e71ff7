// Coins and the accumulator: minting and validation bounds, the accumulator's value and
// commutativity, witnesses, refusals, and the stream forms of coins and accumulators.
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ombrin/accumulator.h"
#include "ombrin/coin.h"
#include "ombrin/commitment.h"
#include "shared_params.h"

using namespace libombrin;
using ombrin_test::SharedCoins;
using ombrin_test::SharedParams;

namespace {

// Tests single coins first and then the accumulators and witnesses that absorb them. Coins come
// from a shared set, asked for one more than the index so that the wanted coin exists, and tests
// pick them by position. Expected values are recomputed from the group parameters or as powers of
// the starting value 961 instead of being stored. Refusals are checked by exception type and,
// mostly, by exact text, and a refused coin must leave the accumulator's value as it was.
const PublicCoin& CoinAt(size_t i) { return SharedCoins(i + 1)[i]->getPublicCoin(); }

TEST(Coin, AMintedCoinOpensToItsValue) {
    const Params& p = SharedParams();
    const IntegerGroupParams& group = p.coinCommitmentGroup;
    const auto& coins = SharedCoins(2);
    for (const auto& coin : coins) {
        // The public value is g^serial * h^randomness modulo the group's modulus, so a coin opens
        // with these two secret numbers.
        const CBigNum expected = group.g.pow_mod(coin->getSerialNumber(), group.modulus)
                                     .mul_mod(group.h.pow_mod(coin->getRandomness(), group.modulus), group.modulus);
        EXPECT_EQ(coin->getPublicCoin().getValue(), expected);
        EXPECT_TRUE(coin->getPublicCoin().validate());
        // Both exponents stay below the group order, so neither is a larger number standing for
        // the same power.
        EXPECT_LT(coin->getSerialNumber(), group.groupOrder);
        EXPECT_LT(coin->getRandomness(), group.groupOrder);
        EXPECT_EQ(coin->getPublicCoin().getDenomination(), DENOMINATION_50);
    }
    EXPECT_NE(coins[0]->getSerialNumber(), coins[1]->getSerialNumber());
    EXPECT_NE(coins[0]->getPublicCoin(), coins[1]->getPublicCoin());
}

TEST(Coin, TheSlowMintAlsoGivesAValidCoin) {
    PrivateCoin coin(&SharedParams(), DENOMINATION_50);
    coin.mintCoin(DENOMINATION_50);
    const IntegerGroupParams& group = SharedParams().coinCommitmentGroup;
    // The serial number and the randomness are read after mintCoin, so this holds only if the
    // coin's value was set together with them.
    EXPECT_EQ(coin.getPublicCoin().getValue(),
              group.g.pow_mod(coin.getSerialNumber(), group.modulus)
                  .mul_mod(group.h.pow_mod(coin.getRandomness(), group.modulus), group.modulus));
    EXPECT_TRUE(coin.getPublicCoin().validate());
}

TEST(Coin, ValidationBounds) {
    const Params& p = SharedParams();
    const CBigNum& minValue = p.accumulatorParams.minCoinValue;
    const CBigNum& maxValue = p.accumulatorParams.maxCoinValue;
    // The row that uses this prime tests the lower bound only while minCoinValue lies above
    // 256-bit numbers.
    CBigNum primeBelowMin = CBigNum::generatePrime(256, false);
    // The maximum is an odd prime, so steps of 2 visit only odd candidates until the next prime.
    CBigNum primeAboveMax = maxValue + CBigNum(2);
    while (!primeAboveMax.isPrime(0)) primeAboveMax += CBigNum(2);

    struct Case { const char* name; CBigNum value; bool fValid; };
    // Both bounds are exclusive: the maximum itself is refused although it is prime. One less than
    // it is even, hence composite. Taking off the remainder by 3 gives a multiple of three at most
    // 2 below the coin, as 100 - 1 = 99 would.
    const Case kCases[] = {
        {"a minted coin", CoinAt(0).getValue(), true},
        {"no value", CBigNum(0), false},
        {"the maximum, which is prime", maxValue, false},
        {"a prime above the maximum", primeAboveMax, false},
        {"the minimum", minValue, false},
        {"a prime below the minimum", primeBelowMin, false},
        {"a composite inside the bounds", maxValue - CBigNum(1), false},
        // A multiple of three inside the bounds, next to a minted coin: composite whatever the
        // draw (a coin times three reduced by the maximum is prime about once in 350 draws).
        {"a multiple of three beside a coin", CoinAt(0).getValue() - CoinAt(0).getValue() % CBigNum(3), false},
        {"a negative coin", -CoinAt(0).getValue(), false},
    };
    for (const Case& c : kCases)
        EXPECT_EQ(PublicCoin(&p, c.value, DENOMINATION_50).validate(), c.fValid) << c.name;

    // Built from parameters alone, a coin has value zero and denomination 50, and does not
    // validate until it gets a real value.
    const PublicCoin empty(&p);
    EXPECT_TRUE(empty.getValue().isZero());
    EXPECT_EQ(empty.getDenomination(), DENOMINATION_50);
    EXPECT_FALSE(empty.validate());
}

TEST(Coin, EqualityIgnoresTheDenominationAndTheStreamFormEndsWithIt) {
    const Params& p = SharedParams();
    const PublicCoin a(&p, CBigNum(12345), DENOMINATION_50);
    const PublicCoin b(&p, CBigNum(12345), (CoinDenomination)7);
    EXPECT_TRUE(a == b);
    EXPECT_FALSE(a != b);
    // 12345 is 0x3039, written as the length 2 and the bytes 0x39 0x30. The denomination 50
    // follows as 0x32 in four bytes, lowest first.
    EXPECT_EQ(ombrin_test::SerializedBytes(a), (std::vector<unsigned char>{0x02, 0x39, 0x30, 0x32, 0x00, 0x00, 0x00}));

    const PublicCoin& coin = CoinAt(0);
    CDataStream ss = ombrin_test::StreamOf(ombrin_test::SerializedBytes(coin));
    // The size has to be compared before the read, which consumes the stream.
    EXPECT_EQ(ss.size(), ::GetSerializeSize(coin, SERIAL_NETWORK, PROTOCOL_VERSION));
    PublicCoin read(&p);
    ss >> read;
    EXPECT_EQ(read.getValue(), coin.getValue());
    EXPECT_EQ(read.getDenomination(), DENOMINATION_50);
    EXPECT_TRUE(ss.empty());
}

TEST(Coin, MissingOrUninitialisedParametersAreRefused) {
    const Params empty;
    // A null pointer and a default-constructed Params must be refused alike.
    for (const Params* p : {(const Params*)nullptr, &empty}) {
        // The braces matter: as a statement, PublicCoin(p) would declare a new variable named p
        // instead of building a coin from the pointer.
        EXPECT_THROW(PublicCoin{p}, std::invalid_argument);
        EXPECT_THROW(PublicCoin(p, CBigNum(5), DENOMINATION_50), std::invalid_argument);
        try {
            PrivateCoin coin(p, DENOMINATION_50);
            ADD_FAILURE() << "minted without parameters";
        } catch (const std::invalid_argument& e) {
            EXPECT_STREQ(e.what(), "Params are not initialized");
        }
        try {
            // The accumulator refuses with its own exception type, where the coins throw
            // std::invalid_argument.
            Accumulator acc(p, DENOMINATION_50);
            ADD_FAILURE() << "accumulator without parameters";
        } catch (const OmbrinException& e) {
            EXPECT_STREQ(e.what(), "Invalid parameters for accumulator");
        }
    }
}

TEST(Accumulator, AbsorbsCoinsInAnyOrder) {
    const Params& p = SharedParams();
    const CBigNum& N = p.accumulatorParams.accumulatorModulus;
    Accumulator empty(&p, DENOMINATION_50);
    EXPECT_EQ(empty.getValue(), CBigNum(961));

    Accumulator one(&p, DENOMINATION_50);
    one += CoinAt(0);
    // Absorbing a coin raises the current value to the coin's value modulo N, so one coin gives
    // 961^c0 mod N.
    EXPECT_EQ(one.getValue(), CBigNum(961).pow_mod(CoinAt(0).getValue(), N));
    one += CoinAt(1);
    one += CoinAt(2);

    // This one is built from the accumulator's parameters alone and takes the coins in the order
    // 2, 0, 1. Powers commute, (u^a)^b = (u^b)^a, so the value must equal that of the order 0, 1,
    // 2.
    Accumulator other(&p.accumulatorParams, DENOMINATION_50);
    other.accumulate(CoinAt(2));
    other.accumulate(CoinAt(0));
    other.accumulate(CoinAt(1));
    EXPECT_EQ(one.getValue(), other.getValue());
    EXPECT_TRUE(one == other);

    // The stream form: the value, then the denomination; read back with the same parameters.
    CDataStream ss = ombrin_test::NewStream();
    ss << one;
    const Accumulator read(&p, ss);
    EXPECT_EQ(read.getValue(), one.getValue());
    EXPECT_EQ(read.getDenomination(), DENOMINATION_50);
    EXPECT_TRUE(ss.empty());
}

TEST(Accumulator, RefusesWhatItCannotAbsorbAndKeepsItsValue) {
    const Params& p = SharedParams();
    // The shared coins have denomination 50, so an accumulator of 10 must refuse them however
    // valid they are.
    Accumulator acc(&p, (CoinDenomination)10);
    const CBigNum before = acc.getValue();
    try {
        acc += CoinAt(0);
        ADD_FAILURE() << "a coin of another denomination was absorbed";
    } catch (const std::invalid_argument& e) {
        EXPECT_STREQ(e.what(), "Wrong denomination for coin. Expected coins of denomination: 10. Instead, got a "
                               "coin of denomination: 50");
    }
    EXPECT_EQ(acc.getValue(), before);

    Accumulator fifty(&p, DENOMINATION_50);
    const CBigNum base = fifty.getValue();
    try {
        // The denomination matches here, so the refusal comes from the value: the maximum minus
        // one is even and fails validate().
        fifty += PublicCoin(&p, p.accumulatorParams.maxCoinValue - CBigNum(1), DENOMINATION_50);
        ADD_FAILURE() << "an invalid coin was absorbed";
    } catch (const std::invalid_argument& e) {
        EXPECT_STREQ(e.what(), "Coin is not valid");
    }
    EXPECT_EQ(fifty.getValue(), base);

    // A stored accumulator of value zero was never started.
    CDataStream ss = ombrin_test::StreamOf({0x00, 0x32, 0x00, 0x00, 0x00});
    // The bytes read as value 0 and denomination 50. Reading them succeeds, and since the
    // denomination fits the coin, it is the zero value that makes the later addition fail.
    Accumulator zero(&p, ss);
    try {
        zero += CoinAt(0);
        ADD_FAILURE() << "an accumulator of value zero absorbed a coin";
    } catch (const OmbrinException& e) {
        EXPECT_STREQ(e.what(), "Accumulator is not initialized");
    }
}

TEST(Accumulator, WitnessesProveTheirOwnCoinOnly) {
    const Params& p = SharedParams();
    Accumulator acc(&p, DENOMINATION_50);
    // The witness must start from the accumulator before its own coin goes in; here that is the
    // empty one.
    AccumulatorWitness witness(&p, acc, CoinAt(1));
    Accumulator allButOne(&p, DENOMINATION_50);
    for (size_t i = 0; i < 3; i++) {
        acc += CoinAt(i);
        // The witness is offered all three coins, coin 1 among them, and skips its own. It ends at
        // 961^(c0 * c2) while the accumulator holds 961^(c0 * c1 * c2).
        witness += CoinAt(i);
        if (i != 1) allButOne += CoinAt(i);
    }
    EXPECT_EQ(witness.getValue(), allButOne.getValue());
    // Verification raises the witness to its coin's value and expects the accumulator: (961^(c0 *
    // c2))^c1 fits, while raising it to c0 does not.
    EXPECT_TRUE(witness.VerifyWitness(acc, CoinAt(1)));
    EXPECT_FALSE(witness.VerifyWitness(acc, CoinAt(0)));
    // This accumulator equals the witness itself, so one more power of c1 overshoots it.
    EXPECT_FALSE(witness.VerifyWitness(allButOne, CoinAt(1)));

    // Its own coin changes nothing.
    const CBigNum value = witness.getValue();
    witness.AddElement(CoinAt(1));
    EXPECT_EQ(witness.getValue(), value);

    // One more coin in the accumulator that the witness has not seen breaks it.
    Accumulator more = acc;
    more += CoinAt(3);
    EXPECT_FALSE(witness.VerifyWitness(more, CoinAt(1)));
    // Absorbing the same coin brings the witness level with the accumulator again, so a witness
    // has to follow every later addition.
    witness += CoinAt(3);
    EXPECT_TRUE(witness.VerifyWitness(more, CoinAt(1)));

    // A witness started from a state that already holds its coin never verifies.
    AccumulatorWitness late(&p, acc, CoinAt(1));
    // The starting state already contains c1, so raising it to c1 once more gives 961^(c0 * c1 *
    // c1 * c2), which is not the accumulator's value.
    EXPECT_FALSE(late.VerifyWitness(acc, CoinAt(1)));
}

}  // namespace
