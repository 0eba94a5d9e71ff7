// Hex text, byte order, ordering and wrapping arithmetic of the fixed-width integers.
#include <map>
#include <string>

#include <gtest/gtest.h>

#include "support/streams.h"
#include "support/uint256.h"

namespace {
// Builds a number from bytes at given memory positions, the others staying zero. Index 0 is the
// least significant byte, so {4, 0x01} is 2^32. The index is not checked and must lie in 0 to 31.
uint256 FromBytes(std::initializer_list<std::pair<int, unsigned char>> bytes) {
    uint256 n;
    for (const auto& [index, value] : bytes) n.begin()[index] = value;
    return n;
}
}  // namespace

struct SetHexCase {
    std::string text;
    std::string hex;  // GetHex of the result, without leading zeros
};

TEST(Uint256, SetHexSkipsSpaceAndPrefixAndStopsAtTheFirstNonDigit) {
    // The prefix is taken once: in "0x0x5" the second 0 is a digit and the x after it ends the
    // number. Space is skipped only in front, so "0x1 23" stops at 1.
    const SetHexCase cases[] = {
        {"  0XfF", "ff"},
        {"12zz", "12"},
        {"x12", "0"},
        {"", "0"},
        {"0x", "0"},
        {"\t\n0x1 23", "1"},
        {"-5", "0"},
        {"abc", "abc"},  // odd length: the top nibble of the top byte stays zero
        {"0x0x5", "0"},
        {std::string("7") + std::string(64, 'f'), std::string(64, 'f')},  // only the last 64 digits count
        {std::string("12") + std::string(64, '0'), "0"},
    };
    for (const auto& c : cases) {
        uint256 n;
        n.SetHex(c.text);
        std::string hex = n.GetHex();
        ASSERT_EQ(hex.size(), 64u);
        // Cutting at most 63 characters leaves one "0" for a zero value, where find_first_not_of
        // finds nothing and returns npos.
        hex.erase(0, std::min(hex.find_first_not_of('0'), (size_t)63));
        EXPECT_EQ(hex, c.hex) << '"' << c.text << '"';
    }
    uint160 k;
    k.SetHex("0x1234");
    EXPECT_EQ(k.GetHex(), std::string(36, '0') + "1234");
}

TEST(Uint256, GetHexRoundTripsAndPrintsMostSignificantByteFirst) {
    const std::string hash = "00000084b5a26d2f949390d892e6b45a7c4ae4d94b4fd17da9cad3801bcec9de";
    uint256 n;
    n.SetHex("0x" + hash);
    EXPECT_EQ(n.GetHex(), hash);
    EXPECT_EQ(uint256(hash), n);
    EXPECT_EQ(n.begin()[0], 0xde);
    EXPECT_EQ(n.begin()[31], 0x00);
    // The fourth printed pair, 84, is the fourth byte from the top: 31 - 3 = 28.
    EXPECT_EQ(n.begin()[28], 0x84);
    EXPECT_EQ(uint256().GetHex(), std::string(64, '0'));
    EXPECT_EQ(uint160(1).GetHex(), std::string(39, '0') + "1");
}

TEST(Uint256, ComparesByValueFromTheTopWord) {
    const uint256 one = FromBytes({{0, 0x01}});
    const uint256 big = FromBytes({{31, 0x01}});  // 2^248
    EXPECT_TRUE(one < big);
    EXPECT_TRUE(big > one);
    EXPECT_EQ(one, uint256(1));
    EXPECT_EQ(big, uint256(1) << 248);
    // Words compare unsigned: a set top bit is large, not negative.
    const uint256 top = FromBytes({{31, 0x80}});
    EXPECT_GT(top, big);
    // This is 0xff000000 against 2^32. Comparing the bytes in memory order would meet the 0xff
    // first and get it backwards.
    EXPECT_LT(FromBytes({{3, 0xff}}), FromBytes({{4, 0x01}}));
    EXPECT_LE(one, one);
    EXPECT_GE(one, one);
    EXPECT_NE(one, big);
    EXPECT_TRUE(uint256(5) == 5);

    // Inserted out of order; the map sorts by operator<, so the walk must give 0, 1, 2.
    std::map<uint256, int> m{{big, 2}, {one, 1}, {uint256(), 0}};
    int expected = 0;
    for (const auto& item : m) EXPECT_EQ(item.second, expected++);
}

TEST(Uint256, ArithmeticWrapsModuloTheWidth) {
    const uint256 allOnes = uint256(0) - uint256(1);
    EXPECT_EQ(allOnes.GetHex(), std::string(64, 'f'));
    EXPECT_EQ(allOnes + 1, uint256(0));
    EXPECT_EQ(~allOnes, uint256(0));
    EXPECT_EQ(uint160(0) - uint160(1), ~uint160(0));

    // Carries cross word boundaries.
    EXPECT_EQ(uint256(0xFFFFFFFFu) + 1, uint256(0x100000000ULL));
    EXPECT_EQ(uint256(0x100000000ULL) - 1, uint256(0xFFFFFFFFu));
    uint256 n(0xFFFFFFFFFFFFFFFFULL);
    n += 1;
    EXPECT_EQ(n, uint256(1) << 64);
    uint256 m(10);
    m -= 3;
    EXPECT_EQ(m, 7);
    // The increment works on a temporary copy, leaving allOnes intact for the next line.
    EXPECT_EQ(++uint256(allOnes), uint256(0));
    EXPECT_EQ(--uint256(0), allOnes);
}

TEST(Uint256, ShiftsDropBitsAndFillWithZeros) {
    const uint256 one(1);
    EXPECT_EQ(one << 255, FromBytes({{31, 0x80}}));
    // Shifting a built-in integer by its full width is undefined; here it must give zero.
    EXPECT_EQ(one << 256, uint256(0));
    EXPECT_EQ((one << 255) >> 255, one);
    EXPECT_EQ((one << 255) << 1, uint256(0));
    EXPECT_EQ(uint256(0x123456789ULL) >> 32, uint256(1));
    EXPECT_EQ(uint256(0x123456789ULL) << 4, uint256(0x1234567890ULL));
    // The moved bit crosses from bit 31 to bit 32, and back in the next line.
    EXPECT_EQ(uint256(0x80000000u) << 1, uint256(0x100000000ULL));
    EXPECT_EQ(uint256(0x100000000ULL) >> 1, uint256(0x80000000u));
    uint256 n = ~uint256(0);
    n >>= 32;
    EXPECT_EQ(n.GetHex(), std::string(8, '0') + std::string(56, 'f'));
    // Get64(3) reads bits 192 to 255, whose upper half the shift has just filled with zeros.
    EXPECT_EQ(n.Get64(3), 0x00000000FFFFFFFFULL);
}

TEST(Uint256, SerialisesAsItsRawBytes) {
    uint256 n;
    n.SetHex("0102");
    uint160 k(7);
    CDataStream ss(SERIAL_NETWORK, SERIAL_DEFAULT_VERSION);
    ss << n << k;
    // 32 + 20 bytes with no length in front, so k starts at offset 32. The lowest byte goes first:
    // 0x0102 is written as 02 01.
    ASSERT_EQ(ss.size(), 52u);
    EXPECT_EQ((unsigned char)ss[0], 0x02);
    EXPECT_EQ((unsigned char)ss[1], 0x01);
    EXPECT_EQ((unsigned char)ss[32], 0x07);
    uint256 n2;
    uint160 k2;
    ss >> n2 >> k2;
    EXPECT_EQ(n2, n);
    EXPECT_EQ(k2, k);
    // A vector of the wrong length gives zero rather than a partly filled number.
    EXPECT_EQ(uint256(std::vector<unsigned char>(31, 1)), uint256(0));
}
