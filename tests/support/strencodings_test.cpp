/*
 * Checks the conversions between values and text, covering money amounts, hex, base64 and base32,
 * small string helpers, dates and version texts, by comparing each result with a fixed expected
 * one. Much of it is table driven: a loop feeds rows to the function and streams the input into
 * the failure message, so a broken row can be told from its neighbours. Two tables serve two tests
 * each, the amount rows for formatting and for reading back, the codec rows for base64 and base32.
 * The tests share only constants, so they can run in any order.
 */
#include "support/strencodings.h"
#include "support/version.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <string>
#include <vector>

namespace {

// One coin is 100000000 units, hence the eight decimals: 150000000 prints as "1.50". The 64-bit
// type also keeps products such as 2000000000 * COIN_UNITS from overflowing an int.
const int64_t COIN_UNITS = 100000000;

// Copies by range, not up to a terminator, so zero bytes and the true length are kept.
std::string AsText(const std::vector<unsigned char>& v) { return std::string(v.begin(), v.end()); }

// ---- Amounts ----

struct FormatCase {
    int64_t value;
    // Asks for a "+" before amounts above zero; zero stays bare and a negative amount keeps its
    // "-".
    bool fPlus;
    const char* text;
};
// Trailing zeros are cut, but two decimals stay: 10 units are 0.00000010 and print as "0.0000001",
// while a whole coin prints as "1.00". INT64_MIN is a case of its own because its magnitude does
// not fit in int64_t, so a plain negation would overflow.
const FormatCase kFormatCases[] = {
    {0, false, "0.00"},
    {0, true, "0.00"},
    {1, false, "0.00000001"},
    {10, false, "0.0000001"},
    {12345678, false, "0.12345678"},
    {COIN_UNITS, false, "1.00"},
    {COIN_UNITS + COIN_UNITS / 2, false, "1.50"},
    {COIN_UNITS + COIN_UNITS / 2, true, "+1.50"},
    {-(COIN_UNITS + COIN_UNITS / 2), false, "-1.50"},
    {-(COIN_UNITS + COIN_UNITS / 2), true, "-1.50"},
    {-1, true, "-0.00000001"},
    {10 * COIN_UNITS, false, "10.00"},
    {1000 * COIN_UNITS + 1000, false, "1000.00001"},
    {2000000000 * COIN_UNITS, false, "2000000000.00"},
    {INT64_MAX, false, "92233720368.54775807"},
    {INT64_MIN, false, "-92233720368.54775808"},
};

TEST(Money, FormatsWithTwoToEightDecimalsAndSign)
{
    for (const auto& c : kFormatCases) EXPECT_EQ(FormatMoney(c.value, c.fPlus), c.text) << c.value;
}

struct ParseCase {
    const char* text;
    bool ok;
    // Compared only when ok is true; the 0 in refused rows is a filler.
    int64_t value;
};
// Blanks may surround the number but not split it, and no sign is taken. The limits count digits,
// not size: "0000000001" has ten whole digits and passes, "00000000001" has eleven and is refused
// although its value is the same. A ninth decimal is refused, not rounded.
const ParseCase kParseCases[] = {
    {"0", true, 0},
    {"", true, 0},
    {"   ", true, 0},
    {".", true, 0},
    {"1", true, COIN_UNITS},
    {"1.", true, COIN_UNITS},
    {".5", true, COIN_UNITS / 2},
    {" 12.5 ", true, 1250000000},
    {"\t7\n", true, 7 * COIN_UNITS},
    {"0.00000001", true, 1},
    {"1.12345678", true, 112345678},
    {"1.00000000", true, COIN_UNITS},
    {"0000000001", true, COIN_UNITS},
    {"9999999999.99999999", true, 999999999999999999},
    {"1.123456789", false, 0},
    {"0.000000001", false, 0},
    {"12345678901", false, 0},
    {"00000000001", false, 0},
    {"-1", false, 0},
    {"+1", false, 0},
    {"1 2", false, 0},
    {"1. 5", false, 0},
    {"1..5", false, 0},
    {"1,5", false, 0},
    {"1.5x", false, 0},
    {"1e3", false, 0},
    {"abc", false, 0},
    {"\xff", false, 0},
};

TEST(Money, ParsesOnlyWhatTheFormatAllows)
{
    for (const auto& c : kParseCases) {
        // No accepted row yields 4242, so an untouched output can be told from a written one.
        int64_t v = 4242;
        EXPECT_EQ(ParseMoney(c.text, v), c.ok) << c.text;
        EXPECT_EQ(v, c.ok ? c.value : 4242) << c.text;  // a refused text leaves the output alone
        // Repeats the row through std::string; comparing w with v makes both ways of calling agree
        // on refused texts too.
        int64_t w = 4242;
        EXPECT_EQ(ParseMoney(std::string(c.text), w), c.ok) << c.text;
        EXPECT_EQ(w, v) << c.text;
    }
}

TEST(Money, FormattedAmountsParseBack)
{
    for (const auto& c : kFormatCases) {
        // ParseMoney takes no sign, so negative amounts cannot come back. The remaining fPlus rows
        // only repeat values already listed.
        if (c.value < 0 || c.fPlus) continue;
        const std::string text = FormatMoney(c.value);
        int64_t v = -1;
        // Amounts beyond ten whole digits cannot be entered.
        const bool fFits = text.find('.') <= 10;
        // The position of the point equals the number of whole digits. "2000000000.00" has it at
        // 10 and must parse; INT64_MAX gives "92233720368.54775807", with the point at 11, and
        // must be refused.
        EXPECT_EQ(ParseMoney(text, v), fFits) << text;
        if (fFits) {
            EXPECT_EQ(v, c.value) << text;
        }
    }
}

// ---- Hexadecimal ----

TEST(Hex, IsHexNeedsEvenNonEmptyDigits)
{
    // Stricter than ParseHex: one blank anywhere or an odd digit makes the whole text fail.
    const std::pair<const char*, bool> cases[] = {
        {"", false}, {"abc", false}, {"0A1b", true}, {"00", true}, {"0g", false},
        {" 00", false}, {"00 ", false}, {"0123456789abcdefABCDEF", true},
    };
    for (const auto& [text, expected] : cases) EXPECT_EQ(IsHex(text), expected) << text;
}

TEST(Hex, ParseHexStopsAtFirstNonDigit)
{
    // ParseHex reports no error, it just returns the bytes gathered so far: in "12 34zz56" the 56
    // is never reached.
    const std::pair<const char*, std::vector<unsigned char>> cases[] = {
        {"12 34zz56", {0x12, 0x34}},
        {"", {}},
        {"  0a\tFF ", {0x0a, 0xff}},
        {"abc", {0xab}},           // a final lone digit is dropped
        {"1 2", {}},               // no blank inside a byte
        {"0x12", {}},              // no prefix
        {"deadBEEF", {0xde, 0xad, 0xbe, 0xef}},
    };
    for (const auto& [text, bytes] : cases) {
        EXPECT_EQ(ParseHex(text), bytes) << text;
        EXPECT_EQ(ParseHex(std::string(text)), bytes) << text;
    }
}

TEST(Hex, HexStrWritesLowerCaseWithOptionalBlanks)
{
    const std::vector<unsigned char> vch = {0x00, 0x7f, 0x80, 0xff};
    EXPECT_EQ(HexStr(vch), "007f80ff");
    EXPECT_EQ(HexStr(vch, true), "00 7f 80 ff");
    EXPECT_EQ(HexStr(vch.begin() + 1, vch.begin() + 3), "7f80");
    EXPECT_EQ(HexStr(std::vector<unsigned char>()), "");
    EXPECT_EQ(HexStr(std::vector<unsigned char>(), true), "");
    // Where char is signed, '\x80' is negative, so it must be taken as an unsigned byte before it
    // is split into digits.
    const char signedBytes[] = {'\x80', '\x01'};
    EXPECT_EQ(HexStr(signedBytes, signedBytes + 2), "8001");
    // The blanks written between bytes are skipped on reading, so the spaced form survives the
    // round trip.
    EXPECT_EQ(ParseHex(HexStr(vch, true)), vch);
}

// ---- Base64 and base32 ----

struct CodecVector {
    const char* plain;
    const char* base64;
    const char* base32;
};
// RFC 4648, section 10; base32 written in lower case.
const CodecVector kRfc4648[] = {
    {"", "", ""},
    {"f", "Zg==", "my======"},
    {"fo", "Zm8=", "mzxq===="},
    {"foo", "Zm9v", "mzxw6==="},
    {"foob", "Zm9vYg==", "mzxw6yq="},
    {"fooba", "Zm9vYmE=", "mzxw6ytb"},
    {"foobar", "Zm9vYmFy", "mzxw6ytboi======"},
    {"abc", "YWJj", "mfrgg==="},
    {"ab", "YWI=", "mfra===="},
    {"a", "YQ==", "me======"},
};

TEST(Base64, MatchesRfc4648Vectors)
{
    for (const auto& v : kRfc4648) {
        EXPECT_EQ(EncodeBase64(v.plain), v.base64) << v.plain;
        // Starts as true so that the decoder has to clear it.
        bool fInvalid = true;
        EXPECT_EQ(AsText(DecodeBase64(v.base64, &fInvalid)), v.plain) << v.base64;
        EXPECT_FALSE(fInvalid) << v.base64;
        EXPECT_EQ(DecodeBase64(std::string(v.base64)), v.plain) << v.base64;
    }
}

TEST(Base32, MatchesRfc4648Vectors)
{
    for (const auto& v : kRfc4648) {
        EXPECT_EQ(EncodeBase32(v.plain), v.base32) << v.plain;
        std::string upper(v.base32);
        // The cast matters because toupper is undefined for negative values other than EOF.
        // Padding and digits pass unchanged.
        for (char& c : upper) c = static_cast<char>(toupper(static_cast<unsigned char>(c)));
        for (const std::string& text : {std::string(v.base32), upper}) {
            bool fInvalid = true;
            EXPECT_EQ(AsText(DecodeBase32(text.c_str(), &fInvalid)), v.plain) << text;
            EXPECT_FALSE(fInvalid) << text;
            EXPECT_EQ(DecodeBase32(text), v.plain) << text;
        }
    }
}

TEST(Base64, EncodesBinaryBytes)
{
    const unsigned char bytes[] = {0x00, 0xff, 0xfe, 0x80};
    // The length is passed because the first byte is zero and would end a C string. The first
    // three bytes split into the six-bit values 0, 15, 63 and 62, giving "AP/+", which covers both
    // non-alphanumeric digits.
    EXPECT_EQ(EncodeBase64(bytes, sizeof(bytes)), "AP/+gA==");
    EXPECT_EQ(DecodeBase64("AP/+gA=="), std::vector<unsigned char>(bytes, bytes + 4));
    EXPECT_EQ(EncodeBase32(bytes, sizeof(bytes)), "ad775aa=");
}

struct DecodeCase {
    const char* text;
    bool invalid;
    const char* bytes;  // what was decoded before the reader stopped
};

// The flag starts opposite to the expected verdict, so a decoder that never sets it fails.
template <size_t N>
void ExpectDecodes(std::vector<unsigned char> (*decode)(const char*, bool*), const DecodeCase (&cases)[N])
{
    for (const auto& c : cases) {
        bool fInvalid = !c.invalid;
        EXPECT_EQ(AsText(decode(c.text, &fInvalid)), c.bytes) << c.text;
        EXPECT_EQ(fInvalid, c.invalid) << c.text;
    }
}

TEST(Base64, FlagsMalformedEndings)
{
    // The flag tells whether the text was complete where decoding stopped, not whether all of it
    // was read: "YWJj!!" stops after a full group and passes. In "YR==" the R is 010001; its first
    // two bits finish the "a" and the other four, 0001, should be zero.
    const DecodeCase cases[] = {
        {"YWI=", false, "ab"},
        {"YWI", true, "ab"},      // missing padding
        {"YWI=A", true, "ab"},    // more text after the padding
        {"YWI==", false, "ab"},   // a second "=" is outside the alphabet and ends the text
        {"YQ==", false, "a"},
        {"YQ=", true, "a"},
        {"YQ", true, "a"},
        {"YR==", true, "a"},      // spare bits not zero
        {"YWJj=", false, "abc"},
        {"YWJj!!", false, "abc"},
        {"YQ== ", false, "a"},
        {"YQ==YQ==", true, "a"},
        {"Y", true, ""},
        {"YWJjZ", true, "abc"},
        {"YW I=", true, "a"},     // a blank ends decoding after two characters
        {"-_8=", false, ""},      // the URL-safe alphabet is not this one
    };
    // The parameter type of ExpectDecodes picks the overload that takes a C string and a flag.
    ExpectDecodes(DecodeBase64, cases);
}

TEST(Base32, FlagsMalformedEndings)
{
    // Eight digits make a full group of 40 bits, so whatever follows "mzxw6ytb" may end the text
    // without padding. "mfr" holds 15 bits: one byte and seven left over, hence "a" and the flag.
    const DecodeCase cases[] = {
        {"MFRGG===", false, "abc"},
        {"mfrgg==", true, "abc"},
        {"mfrgg===a", true, "abc"},
        {"mfrgg", true, "abc"},
        {"me======", false, "a"},
        {"mf======", true, "a"},     // spare bits not zero
        {"m", true, ""},
        {"mfr", true, "a"},
        {"mzxw6y", true, "foo"},
        {"mzxw6ytb=", false, "fooba"},
        {"mzxw6ytb1", false, "fooba"},  // 1 and 8 are not base32 digits
        {"mzxq====\n", false, "fo"},
    };
    ExpectDecodes(DecodeBase32, cases);
}

TEST(Base64, RoundTripsEveryLength)
{
    std::string plain;
    // Lengths 0 to 39 reach every remainder of the three-byte base64 group and the five-byte
    // base32 group.
    for (int i = 0; i < 40; ++i) {
        bool fInvalid = true;
        EXPECT_EQ(AsText(DecodeBase64(EncodeBase64(plain).c_str(), &fInvalid)), plain);
        EXPECT_FALSE(fInvalid) << i;
        fInvalid = true;
        EXPECT_EQ(AsText(DecodeBase32(EncodeBase32(plain).c_str(), &fInvalid)), plain);
        EXPECT_FALSE(fInvalid) << i;
        // The step of 37 wraps around the byte range, so the text mixes low bytes with bytes above
        // 127.
        plain.push_back(static_cast<char>(i * 37 + 200));
    }
}

// ---- Strings ----

TEST(Strings, ParseStringKeepsEmptyPiecesAndAppends)
{
    std::vector<std::string> v;
    ParseString("", ',', v);
    EXPECT_TRUE(v.empty());
    ParseString("a,,b,", ',', v);
    EXPECT_EQ(v, (std::vector<std::string>{"a", "", "b", ""}));
    // The vector is deliberately not cleared first, to show that earlier pieces stay.
    ParseString("xyz", ',', v);
    EXPECT_EQ(v, (std::vector<std::string>{"a", "", "b", "", "xyz"}));
    v.clear();
    ParseString(",", ',', v);
    EXPECT_EQ(v, (std::vector<std::string>{"", ""}));
}

TEST(Strings, WildcardMatchesStarsAndQuestionMarks)
{
    struct Case {
        const char* text;
        const char* mask;
        bool match;
    };
    // "*" covers any run, even an empty one, "?" exactly one character, and the mask must cover
    // the whole text. The last row finishes quickly only if the matcher does not try every way of
    // sharing the letters among the stars.
    const Case cases[] = {
        {"192.168.1.7", "192.168.1.*", true},
        {"192.168.1.7", "192.168.?.7", true},
        {"192.168.1.17", "192.168.1.?", false},
        {"192.168.1.17", "192.168.1.*", true},
        {"10.0.0.1", "192.168.1.*", false},
        {"127.0.0.1", "127.0.0.1", true},
        {"127.0.0.1", "127.0.0.12", false},
        {"127.0.0.12", "127.0.0.1", false},
        {"", "", true},
        {"", "*", true},
        {"", "?", false},
        {"a", "", false},
        {"abc", "a*c", true},
        {"ac", "a*c", true},
        {"ab", "a*c", false},
        {"abcbc", "*bc", true},
        {"abcbd", "*bc", false},
        {"abc", "**?**", true},
        {"aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaab", "*a*a*a*a*a*a*a*a*a*a*a*a*c", false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(WildcardMatch(c.text, c.mask), c.match) << c.text << " ~ " << c.mask;
        EXPECT_EQ(WildcardMatch(std::string(c.text), std::string(c.mask)), c.match) << c.text;
    }
}

TEST(Strings, NumberConversions)
{
    EXPECT_EQ(i64tostr(INT64_MIN), "-9223372036854775808");
    EXPECT_EQ(itostr(-42), "-42");
    EXPECT_EQ(atoi64("9223372036854775807"), INT64_MAX);
    EXPECT_EQ(atoi64(std::string(" -17x")), -17);
    EXPECT_EQ(atoi64(""), 0);
    EXPECT_EQ(atoi(std::string("123abc")), 123);
    EXPECT_EQ(roundint(2.5), 3);
    // Halves go away from zero, so -2.5 becomes -3 and not -2.
    EXPECT_EQ(roundint(-2.5), -3);
    EXPECT_EQ(roundint64(1e12 + 0.4), 1000000000000);
    EXPECT_EQ(abs64(-5), 5);
}

// ---- Dates ----

TEST(Dates, FormatsUtcTimestamps)
{
    EXPECT_EQ(strTimestampFormat, "%Y-%m-%d %H:%M:%S UTC");
    // The same instant as CLIENT_DATE below, 09:55:13 at four hours behind UTC; the result must
    // not follow the local time zone.
    EXPECT_EQ(FormatUtcDateTime(strTimestampFormat, 1571061313), "2019-10-14 13:55:13 UTC");
    EXPECT_EQ(FormatUtcDateTime(strTimestampFormat, 0), "1970-01-01 00:00:00 UTC");
    // Lies past 2147483647, so a 32-bit time would not hold it.
    EXPECT_EQ(DateTimeStrFormat("%Y-%m-%dT%H:%M:%S", 4102444800LL), "2100-01-01T00:00:00");
    EXPECT_EQ(FormatUtcDateTime("", 1571061313), "");
}

TEST(Dates, TooLongResultGivesEmptyText)
{
    // 40 four-digit years are 160 characters and fit; 50 would need 200.
    std::string fits, tooLong;
    for (int i = 0; i < 40; ++i) fits += "%Y";
    for (int i = 0; i < 50; ++i) tooLong += "%Y";
    EXPECT_EQ(FormatUtcDateTime(fits, 0).size(), 160u);
    // A result that does not fit comes back empty, not cut short.
    EXPECT_EQ(FormatUtcDateTime(tooLong, 0), "");
}

// ---- Version texts ----

TEST(Version, NumbersAndTexts)
{
    EXPECT_EQ(CLIENT_VERSION, 3000000);
    EXPECT_EQ(PROTOCOL_VERSION, 3000000);
    // The leading blank belongs to the name and shows up again in the user agent text.
    EXPECT_EQ(CLIENT_NAME, " mosVantrel");
    EXPECT_EQ(CLIENT_BUILD, "v3.0.0.0 mosVantrel");
    EXPECT_EQ(CLIENT_DATE, "2019-10-14 09:55:13 -0400");
    EXPECT_EQ(FormatFullVersion(), "v3.0.0.0 mosVantrel");
}

TEST(Version, FormatVersionAddsBuildOnlyWhenNonZero)
{
    EXPECT_EQ(FormatVersion(3000000), "3.0.0");
    // Each part after the first takes two decimal digits: 3010203 reads as 3, 01, 02, 03. With 00
    // at the end, as in 3010200, the fourth part is left out.
    EXPECT_EQ(FormatVersion(3010203), "3.1.2.3");
    EXPECT_EQ(FormatVersion(3010200), "3.1.2");
    EXPECT_EQ(FormatVersion(70509), "0.7.5.9");
    EXPECT_EQ(FormatVersion(0), "0.0.0");
}

TEST(Version, UserAgentText)
{
    // An empty comment list leaves out the parentheses too; several comments are joined with "; ".
    const std::string agent = FormatSubVersion(CLIENT_NAME, CLIENT_VERSION, {});
    EXPECT_EQ(agent, "/ mosVantrel:3.0.0/");
    EXPECT_EQ(agent.size(), 19u);
    EXPECT_EQ(FormatSubVersion(CLIENT_NAME, 3010203, {"a"}), "/ mosVantrel:3.1.2.3(a)/");
    EXPECT_EQ(FormatSubVersion("x", 3000000, {"a", "b c"}), "/x:3.0.0(a; b c)/");
}

}  // namespace
