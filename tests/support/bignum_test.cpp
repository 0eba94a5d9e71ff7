// Byte forms, compact targets, text and arithmetic of CBigNum.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "support/bignum.h"
#include "support/streams.h"
#include "support/strencodings.h"

namespace {
// Catches bignum_error alone; another exception type escapes and fails the calling test. The
// closing text differs from the expected messages, so a call that does not throw fails the
// comparison.
template <typename F>
std::string BignumErrorText(F f) {
    try {
        f();
    } catch (const bignum_error& e) {
        return e.what();
    }
    return "<no exception>";
}
}  // namespace

struct VchCase {
    int64_t value;
    const char* hex;
};
// The top bit of the last byte is the sign, so a magnitude that already uses that bit gets one
// more byte: 128 is 80 00 and -128 is 80 80. INT64_MIN has magnitude 2^63 and needs nine bytes for
// the same reason.
const VchCase kVchCases[] = {
    {0, ""},         {1, "01"},       {-1, "81"},     {127, "7f"},       {128, "8000"},
    {-128, "8080"},  {255, "ff00"},   {256, "0001"},  {32768, "008000"}, {-32768, "008080"},
    {0x7fffffff, "ffffff7f"},         {-0x7fffffffLL, "ffffffff"},
    {INT64_MAX, "ffffffffffffff7f"},  {INT64_MIN, "000000000000008080"},
};

TEST(BigNum, ByteVectorFormIsLittleEndianSignMagnitude) {
    for (const auto& c : kVchCases) {
        const CBigNum bn(c.value);
        EXPECT_EQ(HexStr(bn.getvch()), c.hex) << c.value;
        CBigNum back;
        back.setvch(ParseHex(c.hex));
        EXPECT_EQ(back, bn) << c.value;
    }
    // Non-minimal and negative-zero forms read as their value.
    const std::pair<const char*, int64_t> reads[] = {{"80", 0}, {"8000", 128}, {"0100", 1}, {"0180", -1}, {"00", 0}};
    // Reading accepts more forms than writing produces: 01 80 is magnitude 1 with the sign in a
    // padding byte, hence -1, and a lone 80 is a sign on zero.
    for (const auto& [hex, value] : reads) {
        CBigNum bn(ParseHex(hex));
        EXPECT_EQ(bn, CBigNum(value)) << hex;
    }
}

struct SetCompactCase {
    // The top byte is a length in bytes and the low 23 bits are the mantissa, scaled by
    // 256^(length - 3). 0x04123456 gives 0x123456 * 256 = 0x12345600, while 0x02123456 shifts
    // right and drops 56, so it is written back as 0x02123400.
    uint32_t compact;
    const char* hex;  // ToString(16) of the value
    uint32_t recompact;
};
const SetCompactCase kSetCompactCases[] = {
    {0x00000000, "0", 0x00000000},
    {0x00123456, "0", 0x00000000},
    {0x01123456, "12", 0x01120000},
    {0x02123456, "1234", 0x02123400},
    {0x03123456, "123456", 0x03123456},
    {0x04123456, "12345600", 0x04123456},
    {0x04923456, "-12345600", 0x04923456},  // bit 23 is the sign
    {0x01803456, "0", 0x00000000},           // negative zero
    {0x05009234, "92340000", 0x05009234},
    {0x20123456, "1234560000000000000000000000000000000000000000000000000000000000", 0x20123456},
};

TEST(BigNum, SetCompactReadsSizeAndSignedMantissa) {
    for (const auto& c : kSetCompactCases) {
        CBigNum bn;
        bn.SetCompact(c.compact);
        EXPECT_EQ(bn.ToString(16), c.hex) << std::hex << c.compact;
        EXPECT_EQ(bn.GetCompact(), c.recompact) << std::hex << c.compact;
    }
    // No overflow check: a large size is just a long number.
    CBigNum huge;
    huge.SetCompact(0xff123456);
    // The length byte 0xff is 255, three bytes of which are the mantissa, leaving 252 zero bytes.
    // The leading 0x12 has 5 significant bits, and the two bytes after it add 16, making 21.
    EXPECT_EQ(huge.bitSize(), 8 * 252 + 21);
    EXPECT_EQ(huge.ToString(16), "123456" + std::string(2 * 252, '0'));
}

struct GetCompactCase {
    int64_t value;
    uint32_t compact;
};
// A mantissa that would set bit 23 moves down one byte and the length grows by one, because that
// bit is the sign. So 0x80 becomes length 2 with mantissa 0x008000, not length 1 with 0x800000.
const GetCompactCase kGetCompactCases[] = {
    {0, 0x00000000},        {0x80, 0x02008000},  {0x7f, 0x017f0000},  {-1, 0x01810000},
    {0x1234, 0x02123400},   {0x123456, 0x03123456}, {0x12345678, 0x04123456},  // truncated, not rounded
    {-0x123456, 0x03923456}, {0x800000, 0x04008000},
};

TEST(BigNum, GetCompactTruncatesToThreeMantissaBytes) {
    for (const auto& c : kGetCompactCases) {
        EXPECT_EQ(CBigNum(c.value).GetCompact(), c.compact) << c.value;
    }
}

TEST(BigNum, CompactRoundTripKeepsTargetsThatFitTheMantissa) {
    // Each of these has nothing but zeros below the bytes the mantissa keeps, even after the extra
    // shift for the sign bit: 0xffff << 208 is 28 bytes long and encodes as 0x1d00ffff.
    const CBigNum exact[] = {CBigNum(0xffff) << 208, CBigNum(1) << 200, CBigNum(0x7fffff) << 8, CBigNum(0x800000) << 16};
    for (const CBigNum& target : exact) {
        CBigNum back;
        back.SetCompact(target.GetCompact());
        EXPECT_EQ(back, target) << target.ToString(16);
    }
    // Wider targets lose their low bytes once, then stay put.
    const CBigNum limit(~uint256(0) >> 20);
    CBigNum once;
    once.SetCompact(limit.GetCompact());
    // The limit is 2^236 - 1, which takes 30 bytes (0x1e) with 0x0fffff on top. Decoding yields
    // 0x0fffff << 216, which is smaller but encodes to the same compact value.
    EXPECT_EQ(limit.GetCompact(), 0x1e0fffffu);
    EXPECT_LT(once, limit);
    CBigNum twice;
    twice.SetCompact(once.GetCompact());
    EXPECT_EQ(twice, once);
}

TEST(BigNum, Uint64AndUint256ConversionsIgnoreTheSign) {
    EXPECT_EQ(CBigNum(-5).getuint64(), 5u);
    EXPECT_EQ(CBigNum(0).getuint64(), 0u);
    EXPECT_EQ(CBigNum((uint64_t)0xFFFFFFFFFFFFFFFFULL).getuint64(), 0xFFFFFFFFFFFFFFFFULL);
    EXPECT_EQ((CBigNum(1) << 64).getuint64(), 0u);  // higher bytes are dropped
    EXPECT_EQ(((CBigNum(1) << 64) + 7).getuint64(), 7u);

    uint256 n;
    // The top bit is set on purpose: uint256 is unsigned, so the conversion must not take that bit
    // for a sign. The leading digit is also non-zero, so the two hex texts can match digit for
    // digit.
    n.SetHex("8000000000000000000000000000000000000000000000000000000000000001");
    const CBigNum bn(n);
    EXPECT_FALSE(bn.IsNegative());
    EXPECT_EQ(bn.ToString(16), n.GetHex());
    EXPECT_EQ(bn.getuint256(), n);
    EXPECT_EQ((-bn).getuint256(), n);
    EXPECT_EQ(((CBigNum(1) << 256) + 3).getuint256(), uint256(3));
    EXPECT_EQ(CBigNum(uint256(0)), CBigNum(0));
    // The magnitude 2^63 does not fit a positive int64_t, so the number cannot be built by
    // negating the argument in that type.
    EXPECT_EQ(CBigNum(INT64_MIN).ToString(), "-9223372036854775808");
}

TEST(BigNum, TextInBasesUpToSixteen) {
    EXPECT_EQ(CBigNum(-255).ToString(10), "-255");
    EXPECT_EQ(CBigNum(255).ToString(16), "ff");
    EXPECT_EQ(CBigNum(255).GetHex(), "ff");
    EXPECT_EQ(CBigNum(0).ToString(), "0");
    EXPECT_EQ(CBigNum(5).ToString(2), "101");
    EXPECT_EQ(CBigNum(-1).ToString(16), "-1");
    // An unsupported base is reported with the same text as a failed division.
    EXPECT_EQ(BignumErrorText([] { CBigNum(5).ToString(1); }), "CBigNum::ToString() : BN_div failed");
    EXPECT_EQ(BignumErrorText([] { CBigNum(5).ToString(17); }), "CBigNum::ToString() : BN_div failed");

    // Spaces are accepted before the sign, after it and after the 0x prefix, and reading ends at
    // the first character that is not a hex digit; without digits the value is 0. The bytes of the
    // last entry are negative where plain char is signed.
    const std::pair<const char*, const char*> hexes[] = {
        {"-0x1f", "-31"}, {" - 1f", "-31"}, {"0X1F", "31"}, {"  ff zz", "255"},
        {"xyz", "0"},     {"", "0"},        {"-", "0"},     {"0x 10", "16"},
        {"\xc3\xa9", "0"},
    };
    for (const auto& [text, decimal] : hexes) {
        CBigNum bn;
        bn.SetHex(text);
        EXPECT_EQ(bn.ToString(), decimal) << '"' << text << '"';
    }
}

TEST(BigNum, ArithmeticAndShifts) {
    EXPECT_EQ(CBigNum(7) + CBigNum(-10), CBigNum(-3));
    EXPECT_EQ(CBigNum(7) - CBigNum(10), CBigNum(-3));
    EXPECT_EQ(CBigNum(-7) * CBigNum(6), CBigNum(-42));
    EXPECT_EQ(CBigNum(-7) / CBigNum(2), CBigNum(-3));  // toward zero
    // Quotient and remainder do not recombine for negative numbers: -3 * 2 + 1 is -5, not -7. Code
    // that needs that identity cannot use the two operators together here.
    EXPECT_EQ(CBigNum(-7) % CBigNum(2), CBigNum(1));  // never negative
    EXPECT_EQ(-CBigNum(5), CBigNum(-5));
    EXPECT_EQ(-CBigNum(0), CBigNum(0));
    EXPECT_EQ(BignumErrorText([] { CBigNum(1) / CBigNum(0); }), "CBigNum::operator/ : BN_div failed");

    CBigNum n = 5;
    n >>= 1;
    EXPECT_EQ(n, CBigNum(2));
    CBigNum neg = -4;
    neg >>= 1;
    EXPECT_EQ(neg, CBigNum(0));  // every negative number shifts to zero
    EXPECT_EQ(CBigNum(4) >> 3, CBigNum(0));
    EXPECT_EQ(CBigNum(8) >> 3, CBigNum(1));
    EXPECT_EQ(CBigNum(3) << 100 >> 99, CBigNum(6));

    CBigNum k = 9;
    EXPECT_EQ(k++, CBigNum(9));
    EXPECT_EQ(++k, CBigNum(11));
    EXPECT_EQ(--k, CBigNum(10));
    // From 10 the value goes through 15, 14 and 28 to 4.
    k += 5;
    k -= 1;
    k *= 2;
    k /= 7;
    EXPECT_EQ(k, CBigNum(4));
    EXPECT_TRUE(!CBigNum(0));
    EXPECT_FALSE(!CBigNum(-1));
    EXPECT_LT(CBigNum(-2), CBigNum(1));
    EXPECT_GT(CBigNum(1) << 64, CBigNum((uint64_t)0xFFFFFFFFFFFFFFFFULL));
    EXPECT_EQ(CBigNum(-70000).getint(), -70000);
    // Values outside the int range are clamped to the nearest limit instead of losing their high
    // bits.
    EXPECT_EQ((CBigNum(1) << 40).getint(), INT32_MAX);
    EXPECT_EQ((-(CBigNum(1) << 40)).getint(), INT32_MIN);

    // Chain trust: 2^256 / (target + 1).
    const CBigNum target(~uint256(0) >> 20);
    // The target is 2^236 - 1, so the quotient is 2^256 / 2^236 = 2^20. The numerator needs 257
    // bits, one more than uint256 holds, which is why this is done in CBigNum.
    EXPECT_EQ((CBigNum(1) << 256) / (target + 1), CBigNum(1) << 20);
}

TEST(BigNum, CopiesAndMovesAreIndependent) {
    CBigNum a = 12345;
    CBigNum b = a;
    // Changing the copy must leave the source alone; a copy that shared its digits would alter a
    // as well.
    b += 1;
    EXPECT_EQ(a, CBigNum(12345));
    CBigNum c = std::move(b);
    EXPECT_EQ(c, CBigNum(12346));
    b = a;  // a moved-from number may be assigned again
    EXPECT_EQ(b, a);
    std::vector<CBigNum> v(3, CBigNum(7));
    v.push_back(CBigNum(8));
    EXPECT_EQ(v[0], CBigNum(7));
    EXPECT_EQ(BN_get_word(v[3].get()), 8u);
}

TEST(BigNum, SerialisesAsLengthAndByteVector) {
    CDataStream ss(SERIAL_DISK, SERIAL_DEFAULT_VERSION);
    ss << CBigNum(-128) << CBigNum(0);
    // Three bytes for -128 (length 2, then 80 80) and one for zero, whose byte vector is empty and
    // leaves only the length.
    EXPECT_EQ(ss.size(), 4u);
    EXPECT_EQ(GetSerializeSize(CBigNum(-128), SERIAL_DISK, 0), 3u);
    // b starts non-zero so that reading the empty vector has to overwrite it; a read that left it
    // untouched would show as 5.
    CBigNum a, b = 5;
    ss >> a >> b;
    EXPECT_EQ(a, CBigNum(-128));
    EXPECT_EQ(b, CBigNum(0));
}
