// Deriving parameter sets: the seed and integer derivations byte for byte, the provable-prime
// searches, the refusals of CalculateParams, and the structure and determinism of a complete
// set (shared by the whole test process).
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ombrin/paramgen.h"
#include "ombrin/params.h"
#include "shared_params.h"
#include "support/hash.h"

using namespace libombrin;
using ombrin_test::SharedParams;

namespace {

// Rebuilds by hand the bytes that the seed derivations hash, then checks the integers, primes and
// groups grown from such seeds, and finally the complete parameter set. Small fixed seeds keep
// each derivation repeatable, so a second call must give the same result and a changed input a
// different one. Refusals are compared by their exact message, which this helper returns for a
// call that throws. The complete set comes from SharedParams and is only read; the one test that
// alters it works on a copy.
std::string OmbrinErrorOf(void (*f)()) {
    try {
        f();
    } catch (const OmbrinException& e) {
        return e.what();
    }
    return "(no error)";
}

// Hashes the stream form of an object, so two parameter sets can be compared field by field
// through one value.
template <typename T>
uint256 HashOf(const T& obj) {
    CHashWriter hasher(SERIAL_HASH, SERIAL_DEFAULT_VERSION);
    hasher << obj;
    return hasher.GetHash();
}

void Append(std::vector<unsigned char>& v, std::initializer_list<unsigned char> bytes) {
    v.insert(v.end(), bytes.begin(), bytes.end());
}

// One length byte goes before the text, as in the stream form of a short string. The cast would
// cut a length above 255; the longest text passed here has 5 characters.
void AppendText(std::vector<unsigned char>& v, const std::string& text) {
    v.push_back((unsigned char)text.size());
    v.insert(v.end(), text.begin(), text.end());
}

// Consecutive n give consecutive seeds. The 512-bit case below relies on this: SeedOf(43) is
// SeedOf(42) plus one.
uint256 SeedOf(unsigned int n) {
    uint256 seed;
    seed += n;
    return seed;
}

TEST(ParamGen, SeedsHashTheirFieldsBetweenSeparators) {
    // N = 961: its stream form 02 C1 03; level 80 as four little-endian bytes.
    std::vector<unsigned char> expected;
    // The bytes 02 7C 7C are the separator, a two-character string behind its length byte. It
    // stands between fields, with none after the last one.
    Append(expected, {0x02, 0xC1, 0x03, 0x02, 0x7C, 0x7C, 0x50, 0x00, 0x00, 0x00, 0x02, 0x7C, 0x7C});
    AppendText(expected, "aux");
    Append(expected, {0x02, 0x7C, 0x7C});
    AppendText(expected, "LABEL");
    EXPECT_EQ(calculateSeed(CBigNum(961), "aux", 80, "LABEL"), Hash256(expected.begin(), expected.end()));

    // Each of these pairs differs in a single field, first the level and then the auxiliary
    // string, so each field must reach the hash on its own.
    EXPECT_NE(calculateSeed(CBigNum(961), "aux", 80, "LABEL"), calculateSeed(CBigNum(961), "aux", 81, "LABEL"));
    EXPECT_NE(calculateSeed(CBigNum(961), "aux", 80, "LABEL"), calculateSeed(CBigNum(961), "aux2", 80, "LABEL"));

    const uint256 seed = SeedOf(7);
    EXPECT_EQ(calculateHash(seed), Hash256(seed.begin(), seed.end()));

    // index and count follow the label as four-byte integers, each after a separator.
    std::vector<unsigned char> generatorSeed;
    for (int i = 0; i < 3; i++) {
        // The three seeds are 1, 2 and 3, as in the call below. A seed enters as its raw bytes
        // with no length in front, unlike numbers and texts.
        const uint256 s = SeedOf(i + 1);
        generatorSeed.insert(generatorSeed.end(), s.begin(), s.end());
        Append(generatorSeed, {0x02, 0x7C, 0x7C});
    }
    AppendText(generatorSeed, "ggen");
    Append(generatorSeed, {0x02, 0x7C, 0x7C, 0x02, 0x00, 0x00, 0x00, 0x02, 0x7C, 0x7C, 0x09, 0x00, 0x00, 0x00});
    EXPECT_EQ(calculateGeneratorSeed(SeedOf(1), SeedOf(2), SeedOf(3), "ggen", 2, 9),
              Hash256(generatorSeed.begin(), generatorSeed.end()));
}

TEST(ParamGen, IntegersFromSeedHaveExactlyTheirBitLength) {
    struct Case { uint32_t numBits; uint32_t iterations; };
    // The expected iterations are the bit length divided by 256 and rounded up: 256 needs one
    // hash, 257 needs two, and 2047 needs eight, as 7 * 256 is only 1792.
    const Case kCases[] = {{1, 1}, {2, 1}, {255, 1}, {256, 1}, {257, 2}, {512, 2}, {1023, 4}, {2047, 8}};
    for (const Case& c : kCases) {
        uint32_t iterations = 0;
        const CBigNum n = generateIntegerFromSeed(c.numBits, SeedOf(c.numBits), iterations);
        EXPECT_EQ(iterations, c.iterations) << c.numBits;
        EXPECT_EQ((uint32_t)n.bitSize(), c.numBits) << c.numBits;
    }

    // 256 bits: one hash, its low 255 bits under a set top bit.
    const uint256 seed = SeedOf(42);
    uint32_t iterations = 0;
    const CBigNum top = CBigNum(1) << 255;
    EXPECT_EQ(generateIntegerFromSeed(256, seed, iterations), top + CBigNum(calculateHash(seed)) % top);
    // 512 bits: the second hash, of seed + 1, fills the upper half.
    const CBigNum wide = CBigNum(calculateHash(seed)) + (CBigNum(calculateHash(SeedOf(43))) << 256);
    // The remainder modulo 2^511 drops the top bit that the hashes gave, and adding 2^511 sets it.
    // The result therefore has exactly 512 bits whatever the hashes are.
    EXPECT_EQ(generateIntegerFromSeed(512, seed, iterations), (CBigNum(1) << 511) + wide % (CBigNum(1) << 511));
}

TEST(ParamGen, ProvablePrimesAreDeterministic) {
    // The only primes of two bits are 2 and 3, and the search returns the odd one, so the result
    // is the same for each of these seeds.
    for (unsigned int s = 0; s < 5; s++) {
        uint256 outSeed;
        uint32_t counter = 0;
        EXPECT_EQ(generateRandomPrime(2, SeedOf(s), outSeed, counter), CBigNum(3));
        EXPECT_EQ(counter, 1u);  // at the first candidate
    }
    // 32 and 33 lie on either side of what a uint32_t can hold.
    for (uint32_t nBits : {17u, 32u, 33u, 64u, 200u}) {
        uint256 outSeed1, outSeed2;
        uint32_t counter1 = 0, counter2 = 0;
        const CBigNum p = generateRandomPrime(nBits, SeedOf(nBits), outSeed1, counter1);
        EXPECT_TRUE(p.isPrime(0)) << nBits;
        EXPECT_LE((uint32_t)p.bitSize(), nBits);
        // The prime may come out one bit shorter than asked: for 64 bits, a prime of 63 or 64 bits
        // is accepted.
        EXPECT_GE((uint32_t)p.bitSize(), nBits - 1);
        EXPECT_EQ(generateRandomPrime(nBits, SeedOf(nBits), outSeed2, counter2), p);
        EXPECT_EQ(outSeed1, outSeed2);
        EXPECT_EQ(counter1, counter2);
        // The seed handed back has moved on from the one given, so a caller that continues with it
        // does not start from the same seed again.
        EXPECT_NE(outSeed1, SeedOf(nBits));
    }
    // OmbrinErrorOf takes a plain function pointer, and only a lambda without captures converts to
    // one. That is why the output variables are declared inside it.
    EXPECT_EQ(OmbrinErrorOf([] {
                  uint256 out;
                  uint32_t counter = 0;
                  generateRandomPrime(1, uint256(), out, counter);
              }),
              "Prime length is too short");
    EXPECT_TRUE(primalityTestByTrialDivision(65521));
    // 65523 is 3 * 21841, an odd composite right after the prime 65521, so a test for evenness
    // alone would not tell them apart.
    EXPECT_FALSE(primalityTestByTrialDivision(65523));
}

TEST(ParamGen, GroupsHaveTheAskedStructure) {
    const IntegerGroupParams group = deriveIntegerGroupParams(SeedOf(1), 256, 64);
    EXPECT_GE(group.modulus.bitSize(), 256);
    EXPECT_GE(group.groupOrder.bitSize(), 64);
    EXPECT_TRUE(group.modulus.isPrime(0));
    EXPECT_TRUE(group.groupOrder.isPrime(0));
    // A subgroup of prime order q exists modulo p only if q divides p - 1. The two checks below
    // then show that both generators lie in that subgroup.
    EXPECT_TRUE(((group.modulus - CBigNum(1)) % group.groupOrder).isZero());
    EXPECT_TRUE(group.g.pow_mod(group.groupOrder, group.modulus).isOne());
    EXPECT_TRUE(group.h.pow_mod(group.groupOrder, group.modulus).isOne());
    EXPECT_NE(group.g, group.h);
    // Deriving a group leaves its flag false, and the flag is part of the hashed form. Setting it
    // would change the hash of the group and of any set that contains it.
    EXPECT_FALSE(group.initialized);

    const IntegerGroupParams again = deriveIntegerGroupParams(SeedOf(1), 256, 64);
    EXPECT_EQ(HashOf(again), HashOf(group));
    EXPECT_NE(HashOf(deriveIntegerGroupParams(SeedOf(2), 256, 64)), HashOf(group));

    // Here the order is given and the modulus is searched for. Using one group's modulus as the
    // next group's order is also how the serial number group is tied to the coin commitment group
    // in a complete set.
    const IntegerGroupParams schnorr = deriveIntegerGroupFromOrder(group.modulus);
    EXPECT_EQ(schnorr.groupOrder, group.modulus);
    EXPECT_TRUE(schnorr.modulus.isPrime(0));
    // The modulus has the form 2 * k * order + 1. The factor 2 keeps it odd, because the order
    // itself is an odd prime.
    EXPECT_TRUE(((schnorr.modulus - CBigNum(1)) % (CBigNum(2) * group.modulus)).isZero());
    EXPECT_TRUE(schnorr.g.pow_mod(schnorr.groupOrder, schnorr.modulus).isOne());

    // 11 divides 22, so 23 and 11 form a tiny valid group and the index alone decides the outcome:
    // 256 is refused, while 255 is still accepted.
    EXPECT_EQ(OmbrinErrorOf([] { calculateGroupGenerator(uint256(), uint256(), uint256(), CBigNum(23), CBigNum(11), 256); }),
              "Invalid index for group generation");
    EXPECT_GT(calculateGroupGenerator(uint256(), uint256(), uint256(), CBigNum(23), CBigNum(11), 255), CBigNum(1));
}

TEST(ParamGen, LengthsAndRefusals) {
    struct LengthCase { uint32_t level; uint32_t pLen; uint32_t qLen; };
    // The levels sit on both sides of each step: 80 is the last with 1024 bits, 112 the last with
    // 2048, and 128 the last level supported. The limit of 4000 is above all these lengths and so
    // never interferes.
    const LengthCase kLengths[] = {{80, 1024, 256}, {81, 2048, 256}, {112, 2048, 256}, {113, 3072, 320}, {128, 3072, 320}};
    for (const LengthCase& c : kLengths) {
        uint32_t pLen = 1, qLen = 1;
        calculateGroupParamLengths(4000, c.level, pLen, qLen);
        EXPECT_EQ(pLen, c.pLen) << c.level;
        EXPECT_EQ(qLen, c.qLen) << c.level;
    }

    struct RefusalCase { uint32_t maxPLen; uint32_t level; const char* text; };
    const RefusalCase kRefusals[] = {
        {4000, 79, "Security level must be at least 80 bits."},
        {4000, 129, "Security level not supported."},
        {1023, 80, "Modulus size is too small for this security level."},
        {2047, 112, "Modulus size is too small for this security level."},
    };
    for (const RefusalCase& c : kRefusals) {
        // Both lengths start at 1, so the zeros expected after a refusal must have been written by
        // the call.
        uint32_t pLen = 1, qLen = 1;
        try {
            calculateGroupParamLengths(c.maxPLen, c.level, pLen, qLen);
            ADD_FAILURE() << c.level << " accepted";
        } catch (const OmbrinException& e) {
            EXPECT_STREQ(e.what(), c.text);
        }
        EXPECT_EQ(pLen, 0u);
        EXPECT_EQ(qLen, 0u);
    }

    // CalculateParams looks at the modulus before the level. Every case fails before any
    // group is derived.
    struct ParamsCase { unsigned int nBits; uint32_t level; const char* text; };
    // In the first case both inputs are bad and the modulus message must win. In the 1025-bit case
    // N is longer than the 1024-bit group of level 80 and is still refused, so one bit of extra
    // room is not enough.
    const ParamsCase kParams[] = {
        {1022, 129, "Modulus must be at least 1023 bits"},
        {1022, 80, "Modulus must be at least 1023 bits"},
        {2048, 79, "Security level must be at least 80 bits."},
        {2048, 129, "Security level not supported."},
        {1023, 80, "Modulus size is too small for this security level."},
        {1025, 80, "Modulus size is too small for this security level."},
        {2048, 113, "Modulus size is too small for this security level."},
    };
    for (const ParamsCase& c : kParams) {
        // 2^(nBits - 1) + 1 is odd and has exactly nBits bits. It need not be a product of two
        // primes, because only its size is looked at before the refusal.
        const CBigNum N = (CBigNum(1) << (c.nBits - 1)) + CBigNum(1);
        try {
            Params params(N, c.level);
            ADD_FAILURE() << c.nBits << " bits at level " << c.level << " accepted";
        } catch (const OmbrinException& e) {
            EXPECT_STREQ(e.what(), c.text) << c.nBits << " bits at level " << c.level;
        }
    }
}

TEST(ParamGen, ACompleteSetHasItsStructure) {
    const Params& p = SharedParams();
    const AccumulatorAndProofParams& acc = p.accumulatorParams;
    EXPECT_TRUE(p.initialized);
    EXPECT_TRUE(acc.initialized);
    EXPECT_FALSE(p.coinCommitmentGroup.initialized);
    EXPECT_FALSE(p.serialNumberGroup.initialized);
    EXPECT_FALSE(acc.internalCommitmentGroup.initialized);
    EXPECT_FALSE(acc.qrnCommitmentGroup.initialized);
    EXPECT_EQ(p.zkpIterations, 80u);
    EXPECT_EQ(p.zkpHashLength, 80u);
    EXPECT_EQ(acc.kPrime, 160u);
    EXPECT_EQ(acc.kDoublePrime, 128u);

    EXPECT_EQ(acc.accumulatorModulus, GetOmbrinNetworkModulus(true));
    EXPECT_EQ(acc.accumulatorBase, CBigNum(961));
    EXPECT_EQ(acc.maxCoinValue, p.coinCommitmentGroup.modulus);
    // A coin's value is a number below the coin group's modulus. With that modulus as the order of
    // the serial number group, the value can serve there as an exponent without being reduced.
    EXPECT_EQ(p.serialNumberGroup.groupOrder, p.coinCommitmentGroup.modulus);
    // For a coin modulus of 1024 bits the lower limit is 2^(512 + 3) = 2^515.
    EXPECT_EQ(acc.minCoinValue, CBigNum(1) << (p.coinCommitmentGroup.modulus.bitSize() / 2 + 3));

    EXPECT_GE(p.coinCommitmentGroup.modulus.bitSize(), 1024);
    EXPECT_GE(p.coinCommitmentGroup.groupOrder.bitSize(), 256);
    EXPECT_GE(acc.internalCommitmentGroup.modulus.bitSize(), 556);
    EXPECT_GE(acc.internalCommitmentGroup.groupOrder.bitSize(), 257);
    // The quadratic residue group is left out because it carries no order or modulus to check
    // against.
    for (const IntegerGroupParams* group : {&p.coinCommitmentGroup, &p.serialNumberGroup, &acc.internalCommitmentGroup}) {
        EXPECT_TRUE(group->g.pow_mod(group->groupOrder, group->modulus).isOne());
        EXPECT_TRUE(group->h.pow_mod(group->groupOrder, group->modulus).isOne());
    }

    // Two quadratic residues modulo N; the group's modulus and order stay empty and hash as
    // single zero-length bytes after the 0 flag byte.
    const IntegerGroupParams& qrn = acc.qrnCommitmentGroup;
    EXPECT_NE(qrn.g, qrn.h);
    EXPECT_TRUE(qrn.modulus.isZero());
    EXPECT_TRUE(qrn.groupOrder.isZero());
    // The fields follow in the order flag, g, h, modulus, group order, which the hash depends on.
    std::vector<unsigned char> expected{0x00};
    const std::vector<unsigned char> g = ombrin_test::SerializedBytes(qrn.g);
    const std::vector<unsigned char> h = ombrin_test::SerializedBytes(qrn.h);
    expected.insert(expected.end(), g.begin(), g.end());
    expected.insert(expected.end(), h.begin(), h.end());
    Append(expected, {0x00, 0x00});
    EXPECT_EQ(HashOf(qrn), Hash256(expected.begin(), expected.end()));
}

TEST(ParamGen, TheSameInputsGiveTheSameSet) {
    // The set of the test network's modulus at level 80, pinned: every process, build and
    // machine derives exactly these parameters.
    const Params& p = SharedParams();
    EXPECT_EQ(HashOf(p), HashOf(p));
    // A different value here means that a derivation, the order of the fields or their stream form
    // has changed.
    EXPECT_EQ(HashOf(p).GetHex(), "cdbccd5ce80e8d11775eaac88d4dc4c2b0b59cadca75b1616f918581bc7030da");

    // The shared set serves the whole process, so the change is made on a copy.
    Params changed = p;
    changed.zkpHashLength++;
    EXPECT_NE(HashOf(changed), HashOf(p));
}

}  // namespace
