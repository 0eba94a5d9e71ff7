// Text forms of binary data, amounts, dates and small string helpers.
// Hexadecimal, base64 and base32 readers never throw: they stop at the first character
// they cannot use and report validity only through the optional invalid flag.
// ParseMoney returns false and leaves its output unchanged for text it refuses.
// Everything here is stateless and safe to call from any thread.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// The date-time form for people: RPC results, the GUI and log lines.
const std::string strTimestampFormat = "%Y-%m-%d %H:%M:%S UTC";

// ---- Hexadecimal ----

// Value of one hexadecimal digit (0-9, a-f, A-F), or -1 for any other byte.
signed char HexDigit(char c);

// True when the text is non-empty, of even length and all hexadecimal digits.
bool IsHex(const std::string& str);

// Reads byte after byte, white space allowed between bytes but not inside one; stops
// silently at the first non-digit, and a final lone digit is dropped.
std::vector<unsigned char> ParseHex(const char* psz);
std::vector<unsigned char> ParseHex(const std::string& str);

// Two lower-case digits per byte, high nibble first; with fSpaces one blank before
// every byte but the first.
template <typename Iter>
std::string HexStr(const Iter itbegin, const Iter itend, bool fSpaces = false)
{
    static const char digits[] = "0123456789abcdef";
    std::string rv;
    rv.reserve(static_cast<size_t>(itend - itbegin) * (fSpaces ? 3 : 2));
    for (Iter it = itbegin; it < itend; ++it) {
        const unsigned char val = static_cast<unsigned char>(*it);
        if (fSpaces && it != itbegin) rv.push_back(' ');
        rv.push_back(digits[val >> 4]);
        rv.push_back(digits[val & 15]);
    }
    return rv;
}

template <typename Container>
    requires requires(const Container& c) { c.begin(); c.end(); }
std::string HexStr(const Container& vch, bool fSpaces = false)
{
    return HexStr(vch.begin(), vch.end(), fSpaces);
}

// ---- Base64 and base32 (RFC 4648 alphabets; base32 written in lower case) ----

std::string EncodeBase64(const unsigned char* pch, size_t len);
std::string EncodeBase64(const std::string& str);
// The bytes decoded up to the first character outside the alphabet are returned in
// every case; *pfInvalid tells whether the text ended as a well-formed encoding.
std::vector<unsigned char> DecodeBase64(const char* p, bool* pfInvalid = nullptr);
std::string DecodeBase64(const std::string& str);

std::string EncodeBase32(const unsigned char* pch, size_t len);
std::string EncodeBase32(const std::string& str);
// Accepts letters in either case.
std::vector<unsigned char> DecodeBase32(const char* p, bool* pfInvalid = nullptr);
std::string DecodeBase32(const std::string& str);

// ---- Amounts (signed 64-bit base units, 100,000,000 to the coin) ----

// Coins with at least two and at most eight decimals: 1.00, 1.50, 0.00000001.
// A negative amount gets "-"; with fPlus a positive one gets "+" (zero never does).
std::string FormatMoney(int64_t n, bool fPlus = false);

// Accepts digits with an optional "." and up to eight decimals, surrounded by white
// space; no sign, at most ten whole digits. Empty text is 0.
bool ParseMoney(const std::string& str, int64_t& nRet);
bool ParseMoney(const char* pszIn, int64_t& nRet);

// ---- Strings ----

// Appends the pieces between separators, empty pieces included, to v (not cleared).
void ParseString(const std::string& str, char c, std::vector<std::string>& v);

// "*" matches any run of characters, "?" any one character.
bool WildcardMatch(const char* psz, const char* mask);
bool WildcardMatch(const std::string& str, const std::string& mask);

std::string i64tostr(int64_t n);
std::string itostr(int n);
// Decimal text to number as the C library reads it: leading blanks, an optional sign,
// digits up to the first other character; 0 when there are none.
int64_t atoi64(const char* psz);
int64_t atoi64(const std::string& str);
int atoi(const std::string& str);

inline int roundint(double d) { return static_cast<int>(d > 0 ? d + 0.5 : d - 0.5); }
inline int64_t roundint64(double d) { return static_cast<int64_t>(d > 0 ? d + 0.5 : d - 0.5); }
inline int64_t abs64(int64_t n) { return n >= 0 ? n : -n; }

// ---- Dates ----

// Unix time formatted in UTC with strftime; at most 199 characters.
std::string FormatUtcDateTime(const std::string& format, int64_t nTime);
inline std::string DateTimeStrFormat(const std::string& format, int64_t nTime)
{
    return FormatUtcDateTime(format, nTime);
}
