// The modular operations, random numbers and primes of the big-number layer, with the sign
// rules and failure texts the library relies on.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "support/bignum.h"
#include "support/hash.h"
#include "repeatable_draws.h"

namespace {

// Checks CBigNum against fixed numbers worked out by hand, against properties that hold for any
// draw, and against exact exception texts. Two helpers carry the checks: one runs a captureless
// lambda and turns a thrown bignum_error into its text, so that a call that does not throw shows
// up as a mismatch, and the other collects the bytes a number serialises to. The random tests use
// the generator as it stands first, and later draws repeated from a seed. The texts are compared
// whole, so a changed message in the library fails here.
std::string BignumErrorOf(void (*f)()) {
    try {
        f();
    } catch (const bignum_error& e) {
        return e.what();
    }
    return "(no error)";
}

std::vector<unsigned char> HashBytesOf(const CBigNum& n) {
    // Captures what a hashing stream receives by writing the same object to a byte vector.
    std::vector<unsigned char> out;
    // Serialize needs nothing from its stream here but write(), so this small type is enough. It
    // holds a reference to out, which therefore fills while the number is written.
    struct VectorWriter {
        std::vector<unsigned char>& v;
        void write(const char* p, int n) { v.insert(v.end(), p, p + n); }
    } w{out};
    ::Serialize(w, n, SERIAL_HASH, SERIAL_DEFAULT_VERSION);
    return out;
}

TEST(BigNumOps, ModularResultsAndSigns) {
    struct Case { long long base, exponent, modulus, expected; };
    // Worked through: 3 * 5 = 15 = 2 * 7 + 1, so 5 is the inverse of 3; a negative exponent raises
    // that inverse, 5 * 5 = 25 = 3 * 7 + 4. 2^10 = 1024 leaves 24, and (-2)^3 = -8 becomes -8 + 14
    // = 6.
    const Case kPowMod[] = {
        {3, -1, 7, 5},   // the inverse of 3 modulo 7
        {3, -2, 7, 4},   // 5 * 5 mod 7
        {2, 10, 1000, 24},
        {-2, 3, 7, 6},   // a negative base reduces into [0, m)
        {5, 0, 7, 1},
    };
    for (const Case& c : kPowMod)
        EXPECT_EQ(CBigNum(c.base).pow_mod(CBigNum(c.exponent), CBigNum(c.modulus)), CBigNum(c.expected))
            << c.base << "^" << c.exponent << " mod " << c.modulus;

    EXPECT_EQ(CBigNum(3).inverse(CBigNum(7)), CBigNum(5));
    // -3 is 4 modulo 7, and 4 * 2 = 8 leaves 1.
    EXPECT_EQ(CBigNum(-3).inverse(CBigNum(7)), CBigNum(2));
    EXPECT_EQ(CBigNum(6).mul_mod(CBigNum(5), CBigNum(7)), CBigNum(2));
    // The product is -30, and -30 + 35 = 5: the result is never negative.
    EXPECT_EQ(CBigNum(-6).mul_mod(CBigNum(5), CBigNum(7)), CBigNum(5));
    EXPECT_EQ(CBigNum(-7) % CBigNum(3), CBigNum(2));  // not -1
    // The sign of the divisor has no effect on the remainder: 7 = (-2) * (-3) + 1.
    EXPECT_EQ(CBigNum(7) % CBigNum(-3), CBigNum(1));
    EXPECT_EQ(CBigNum(2).pow(CBigNum(100)), CBigNum(1) << 100);
    EXPECT_EQ(CBigNum(-3).pow(3), CBigNum(-27));
    EXPECT_EQ(CBigNum(12).gcd(CBigNum(18)), CBigNum(6));
    EXPECT_EQ(CBigNum(17).gcd(CBigNum(5)), CBigNum(1));

    // Operands stay as they were.
    const CBigNum base = 3, exponent = -1, modulus = 7;
    (void)base.pow_mod(exponent, modulus);
    EXPECT_EQ(base, CBigNum(3));
    EXPECT_EQ(exponent, CBigNum(-1));
}

TEST(BigNumOps, FailuresThrowTheirOwnTexts) {
    // 2 and 4 share the factor 2, so no inverse exists. With a negative exponent the inverse is
    // what fails, so pow_mod reports the text of inverse and not its own.
    EXPECT_EQ(BignumErrorOf([] { CBigNum(2).pow_mod(CBigNum(-1), CBigNum(4)); }),
              "CBigNum::inverse*= :BN_mod_inverse");
    EXPECT_EQ(BignumErrorOf([] { CBigNum(2).inverse(CBigNum(4)); }), "CBigNum::inverse*= :BN_mod_inverse");
    EXPECT_EQ(BignumErrorOf([] { CBigNum(2).pow_mod(CBigNum(3), CBigNum(0)); }),
              "CBigNum::pow_mod : BN_mod_exp failed");
    EXPECT_EQ(BignumErrorOf([] { CBigNum(2).mul_mod(CBigNum(3), CBigNum(0)); }),
              "CBigNum::mul_mod : BN_mod_mul failed");
    EXPECT_EQ(BignumErrorOf([] { (void)(CBigNum(2) % CBigNum(0)); }), "CBigNum::operator% : BN_div failed");
    // A range must be positive, since no number is both at least 0 and below 0 or -5.
    EXPECT_EQ(BignumErrorOf([] { CBigNum::randBignum(CBigNum(0)); }), "CBigNum:rand element : BN_rand_range failed");
    EXPECT_EQ(BignumErrorOf([] { CBigNum::randBignum(CBigNum(-5)); }), "CBigNum:rand element : BN_rand_range failed");
    // One bit can hold only 0 and 1, and neither is prime.
    EXPECT_EQ(BignumErrorOf([] { CBigNum::generatePrime(1, false); }), "CBigNum::generatePrime*= :BN_generate_prime_ex");
}

TEST(BigNumOps, RandomNumbersStayBelowTheRange) {
    // Zero is the only number below 1, so the result is certain despite the randomness.
    for (int i = 0; i < 20; i++) EXPECT_EQ(CBigNum::randBignum(CBigNum(1)), CBigNum(0));
    const CBigNum range = (CBigNum(1) << 300) + CBigNum(12345);
    bool fSawHighHalf = false;
    for (int i = 0; i < 50; i++) {
        const CBigNum r = CBigNum::randBignum(range);
        EXPECT_FALSE(r.IsNegative());
        EXPECT_LT(r, range);
        // The range has 301 bits. A draw of at least 299 bits is 2^298 or more, which about three
        // in four uniform draws are, so 50 misses in a row do not happen in practice.
        fSawHighHalf |= r.bitSize() >= 299;
    }
    EXPECT_TRUE(fSawHighHalf);  // uniform, not clipped to a few bits
}

TEST(BigNumOps, PrimalityAndPrimeGeneration) {
    struct Case { long long n; bool fPrime; };
    // The edges are 0, 1, the even prime 2 and a negative number whose magnitude is prime. 561 is
    // 3 * 11 * 17, 2147483647 is 2^31 - 1, and 4294967297 is 641 * 6700417, just beyond 32 bits.
    const Case kCases[] = {{0, false}, {1, false}, {2, true}, {3, true}, {4, false}, {-7, false},
                           {561, false},  // a Carmichael number
                           {2147483647, true}, {4294967297LL, false}};
    for (const Case& c : kCases) {
        // The answer must be the same for both arguments, 0 and 256.
        EXPECT_EQ(CBigNum(c.n).isPrime(0), c.fPrime) << c.n;
        EXPECT_EQ(CBigNum(c.n).isPrime(256), c.fPrime) << c.n;
    }
    // 2^127 - 1 is a known prime, and 2^128 + 1 is a known composite without small factors.
    EXPECT_TRUE(((CBigNum(1) << 127) - CBigNum(1)).isPrime(80));
    EXPECT_FALSE(((CBigNum(1) << 128) + CBigNum(1)).isPrime(80));

    // Of the two-bit numbers 2 and 3, both prime, only 3 has both bits set.
    EXPECT_EQ(CBigNum::generatePrime(2, false), CBigNum(3));
    const CBigNum p = CBigNum::generatePrime(128, false);
    EXPECT_EQ(p.bitSize(), 128);
    EXPECT_TRUE(p.isPrime(0));
    const CBigNum safe = CBigNum::generatePrime(64, true);
    EXPECT_EQ(safe.bitSize(), 64);
    // The flag true asks for a safe prime p, one where (p - 1) / 2 is prime as well.
    EXPECT_TRUE(((safe - CBigNum(1)) / CBigNum(2)).isPrime(0));
}

TEST(BigNumOps, HashFormIsTheStreamForm) {
    // Zero is a length of 0 with no bytes after it.
    EXPECT_EQ(HashBytesOf(CBigNum(0)), (std::vector<unsigned char>{0x00}));
    // 961 is 0x03C1: a length of 2, then the bytes with the lowest first.
    EXPECT_EQ(HashBytesOf(CBigNum(961)), (std::vector<unsigned char>{0x02, 0xC1, 0x03}));
    // The sign is the top bit of the last byte: 0x01 with 0x80 set gives 0x81.
    EXPECT_EQ(HashBytesOf(CBigNum(-1)), (std::vector<unsigned char>{0x01, 0x81}));
    CHashWriter hasher(SERIAL_HASH, SERIAL_DEFAULT_VERSION);
    hasher << CBigNum(961);
    const unsigned char bytes[] = {0x02, 0xC1, 0x03};
    EXPECT_EQ(hasher.GetHash(), Hash256(bytes, bytes + 3));
}

}  // namespace

namespace {

TEST(RandBignum, RepeatableDrawsStayBelowTheRangeAndRepeatPerSeed) {
    // 256 and 257 lie on either side of a byte boundary: the largest draw is 255, which fits one
    // byte, or 256, which needs two.
    const CBigNum ranges[] = {CBigNum(1), CBigNum(3), CBigNum(256), CBigNum(257), (CBigNum(1) << 300) - CBigNum(5)};
    auto drawAll = [&](const std::string& seed) {
        // The object lives until the lambda returns, so each call starts again from its seed and
        // the real generator is back afterwards.
        ombrin_test::RepeatableDraws draws(seed);
        std::vector<CBigNum> v;
        for (int round = 0; round < 20; round++)
            for (const CBigNum& range : ranges) {
                v.push_back(CBigNum::randBignum(range));
                EXPECT_TRUE(v.back() >= CBigNum(0) && v.back() < range);
            }
        // A refused range must give the same text while repeatable draws are in force.
        EXPECT_EQ(BignumErrorOf([] { CBigNum::randBignum(CBigNum(0)); }), "CBigNum:rand element : BN_rand_range failed");
        return v;
    };
    EXPECT_EQ(drawAll("one"), drawAll("one"));
    EXPECT_NE(drawAll("one"), drawAll("two"));
    // Once the draws end, OpenSSL's generator is back: two 256-bit draws do not repeat.
    const CBigNum range = CBigNum(1) << 256;
    EXPECT_NE(CBigNum::randBignum(range), CBigNum::randBignum(range));
}

}  // namespace
