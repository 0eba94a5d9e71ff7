// Coin spends: built, written, read back and verified; refused against anything they were
// not made for; every serialised number matters; damaged streams fail cleanly.
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ombrin/accumulator.h"
#include "ombrin/coinspend.h"
#include "shared_params.h"

using namespace libombrin;
using ombrin_test::SharedCoins;
using ombrin_test::SharedParams;

namespace {

// The serialised layout of a spend, field by field, so that one number can be changed.
struct SpendFields {
    // Held as a plain 32-bit number, so that a test can write a denomination such as 51.
    int32_t denomination = 0;
    std::vector<CBigNum> values;           // the two commitment values and the serial number
    std::vector<CBigNum> accumulatorProof;  // 21 numbers
    // These two lists carry their own count in the stream, unlike the groups of 3, 21 and 4
    // numbers, whose sizes are fixed by the layout.
    std::vector<CBigNum> exponentResponses;
    std::vector<CBigNum> blindingResponses;
    uint256 challengeHash;
    std::vector<CBigNum> commitmentProof;  // 4 numbers

    // The stream is taken by value, so reading it here leaves the caller's copy untouched. The
    // order of the reads is the layout itself and must match Stream(). The check for an empty
    // stream at the end shows that no field was left out.
    explicit SpendFields(CDataStream ss) {
        ss >> denomination;
        values = ombrin_test::ReadNumbers(ss, 3);
        accumulatorProof = ombrin_test::ReadNumbers(ss, 21);
        ss >> exponentResponses >> blindingResponses >> challengeHash;
        commitmentProof = ombrin_test::ReadNumbers(ss, 4);
        EXPECT_TRUE(ss.empty());
    }
    // Writes the fields in the order the constructor reads them, so an unchanged object gives back
    // the original bytes.
    CDataStream Stream() const {
        CDataStream ss = ombrin_test::NewStream();
        ss << denomination;
        ombrin_test::WriteNumbers(ss, values);
        ombrin_test::WriteNumbers(ss, accumulatorProof);
        ss << exponentResponses << blindingResponses << challengeHash;
        ombrin_test::WriteNumbers(ss, commitmentProof);
        return ss;
    }
};

class CoinSpendTest : public testing::Test {
protected:
    // The witness starts from acc while that is still empty, then both absorb the same three
    // coins. The witness leaves out its own coin 0, so it stays valid for the finished
    // accumulator.
    CoinSpendTest() : acc(&SharedParams(), DENOMINATION_50), witness(&SharedParams(), acc, Coin().getPublicCoin()) {
        for (size_t i = 0; i < 3; i++) {
            acc += SharedCoins(3)[i]->getPublicCoin();
            witness += SharedCoins(3)[i]->getPublicCoin();
        }
    }
    static const PrivateCoin& Coin() { return *SharedCoins(3)[0]; }
    // Both numbers are 1, so a test can alter either one alone to get metadata that differs in a
    // single place.
    static SpendMetaData Meta() { return SpendMetaData(uint256(1), uint256(1)); }

    CDataStream Written(const CoinSpend& spend) const {
        CDataStream ss = ombrin_test::NewStream();
        ss << spend;
        return ss;
    }

    Accumulator acc;
    // Has to stay declared after acc: members are initialised in the order of declaration, and the
    // witness is built from acc.
    AccumulatorWitness witness;
};

TEST_F(CoinSpendTest, VerifiesForItsAccumulatorAndMetadataOnly) {
    const CoinSpend spend(&SharedParams(), Coin(), acc, witness, Meta());
    EXPECT_TRUE(spend.Verify(acc, Meta()));
    EXPECT_EQ(spend.getCoinSerialNumber(), Coin().getSerialNumber());
    EXPECT_EQ(spend.getDenomination(), DENOMINATION_50);

    CDataStream ss = Written(spend);
    EXPECT_EQ(ss.size(), ::GetSerializeSize(spend, SERIAL_NETWORK, PROTOCOL_VERSION));
    // Reading back consumes the stream, so its size had to be compared before this.
    const CoinSpend read(&SharedParams(), ss);
    EXPECT_TRUE(ss.empty());
    EXPECT_TRUE(read.Verify(acc, Meta()));
    EXPECT_EQ(read.getCoinSerialNumber(), Coin().getSerialNumber());

    // Each half of the metadata is changed alone, which shows that the spend is bound to both.
    EXPECT_FALSE(read.Verify(acc, SpendMetaData(uint256(2), uint256(1))));
    EXPECT_FALSE(read.Verify(acc, SpendMetaData(uint256(1), uint256(2))));
    Accumulator more = acc;
    // A fourth coin changes the accumulator's value, so a spend made for three coins no longer
    // fits.
    more += SharedCoins(4)[3]->getPublicCoin();
    EXPECT_FALSE(read.Verify(more, Meta()));
    // Builds an accumulator with the same value but denomination 10, so that only the denomination
    // can cause the refusal.
    CDataStream otherDenomination = ombrin_test::NewStream();
    otherDenomination << acc.getValue() << int32_t(10);
    EXPECT_FALSE(read.Verify(Accumulator(&SharedParams(), otherDenomination), Meta()));
}

TEST_F(CoinSpendTest, EverySerialisedNumberMatters) {
    const CoinSpend spend(&SharedParams(), Coin(), acc, witness, Meta());
    const SpendFields fields(Written(spend));
    ASSERT_EQ(fields.denomination, 50);
    // The untouched copy must verify first. Otherwise every change below could be refused because
    // of a mistake in the layout rather than because of the change.
    CDataStream unchanged = fields.Stream();
    ASSERT_TRUE(CoinSpend(&SharedParams(), unchanged).Verify(acc, Meta()));

    // One change in each part: a commitment value, the serial number, numbers of each proof.
    std::vector<std::pair<std::string, SpendFields>> changes;
    for (size_t i = 0; i < 3; i++) {
        SpendFields f = fields;
        f.values[i] += CBigNum(1);
        changes.emplace_back("value " + std::to_string(i), f);
    }
    // A sample of the 21 numbers that includes the first and the last.
    for (size_t i : {size_t(0), size_t(4), size_t(10), size_t(18), size_t(20)}) {
        SpendFields f = fields;
        f.accumulatorProof[i] += CBigNum(1);
        changes.emplace_back("accumulator proof " + std::to_string(i), f);
    }
    // The first and the last of the four numbers.
    for (size_t i : {size_t(0), size_t(3)}) {
        SpendFields f = fields;
        f.commitmentProof[i] += CBigNum(1);
        changes.emplace_back("commitment proof " + std::to_string(i), f);
    }
    {
        SpendFields f = fields;
        // Indexes 5 here and 70 below need lists longer than that; a change that shortens the
        // responses must lower them.
        f.exponentResponses[5] += CBigNum(1);
        changes.emplace_back("exponent response", f);
        SpendFields g = fields;
        g.blindingResponses[70] += CBigNum(1);
        changes.emplace_back("blinding response", g);
        SpendFields h = fields;
        // Flips the top bit of the last of the 32 bytes, a change of one bit in the hash.
        h.challengeHash.begin()[31] ^= 0x80;
        changes.emplace_back("challenge hash", h);
        SpendFields d = fields;
        d.denomination = 51;
        changes.emplace_back("denomination", d);
    }
    for (const auto& [name, f] : changes) {
        CDataStream ss = f.Stream();
        // Reading must succeed, because an altered number is still well formed. The refusal has to
        // come from Verify, and an exception here would fail the test.
        const CoinSpend tampered(&SharedParams(), ss);
        EXPECT_FALSE(tampered.Verify(acc, Meta())) << name;
    }
}

TEST_F(CoinSpendTest, RefusesAWitnessOfAnotherCoin) {
    // This witness is sound for coin 1: it starts from an empty accumulator and is offered the
    // same three coins as acc. Only the pairing with coin 0 is wrong.
    AccumulatorWitness otherWitness(&SharedParams(), Accumulator(&SharedParams(), DENOMINATION_50),
                                    SharedCoins(3)[1]->getPublicCoin());
    for (size_t i = 0; i < 3; i++) otherWitness += SharedCoins(3)[i]->getPublicCoin();
    try {
        // The mismatch is caught while the spend is being built, so no spend object comes into
        // being.
        CoinSpend spend(&SharedParams(), Coin(), acc, otherWitness, Meta());
        ADD_FAILURE() << "spent with the witness of another coin";
    } catch (const std::invalid_argument& e) {
        EXPECT_STREQ(e.what(), "Accumulator witness does not verify");
    }
}

TEST_F(CoinSpendTest, DamagedStreamsFailAtTheEndOfTheData) {
    const CoinSpend spend(&SharedParams(), Coin(), acc, witness, Meta());
    CDataStream ss = Written(spend);
    const std::vector<unsigned char> bytes(ss.begin(), ss.end());

    // Cut anywhere, and reading fails as the stream does.
    for (size_t nKeep : {size_t(0), size_t(3), size_t(200), bytes.size() / 2, bytes.size() - 1}) {
        // Each length gets a fresh stream. Keeping 3 bytes cuts inside the four-byte denomination,
        // and keeping all but one loses only the very last byte.
        CDataStream cut = ombrin_test::StreamOf(std::vector<unsigned char>(bytes.begin(), bytes.begin() + nKeep));
        EXPECT_THROW(CoinSpend(&SharedParams(), cut), std::ios_base::failure) << nKeep;
    }

    // A forged count of responses in a short stream fails at the end of the data instead of
    // reserving room for that many numbers first.
    SpendFields fields(ombrin_test::StreamOf(bytes));
    // The leading parts are copied from a real spend, so that reading gets as far as the count of
    // the first response list.
    CDataStream forged = ombrin_test::NewStream();
    forged << fields.denomination;
    ombrin_test::WriteNumbers(forged, fields.values);
    ombrin_test::WriteNumbers(forged, fields.accumulatorProof);
    // The count claims MAX_SIZE numbers while a single one follows, so the read of the second
    // number meets the end of the data.
    WriteCompactSize(forged, (uint64_t)MAX_SIZE);
    forged << CBigNum(1);
    EXPECT_THROW(CoinSpend(&SharedParams(), forged), std::ios_base::failure);
}

}  // namespace
