#include "support/strencodings.h"

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <ctime>

namespace {

const int64_t kCoin = 100000000;

// The C library's classification is undefined for negative char values.
bool IsSpace(char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; }
bool IsDigit(char c) { return c >= '0' && c <= '9'; }

const char kBase64Alphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
const char kBase32Alphabet[] = "abcdefghijklmnopqrstuvwxyz234567";

int Base64Value(char c)
{
    if (c >= 'A' && c <= 'Z') return c - 'A';
    if (c >= 'a' && c <= 'z') return c - 'a' + 26;
    if (c >= '0' && c <= '9') return c - '0' + 52;
    if (c == '+') return 62;
    if (c == '/') return 63;
    return -1;
}

int Base32Value(char c)
{
    if (c >= 'a' && c <= 'z') return c - 'a';
    if (c >= 'A' && c <= 'Z') return c - 'A';
    if (c >= '2' && c <= '7') return c - '2' + 26;
    return -1;
}

// Packs groups of `bits`-bit symbols into bytes, most significant bits first.
// Leaves the unused low bits of the last symbol in `leftover`.
struct BitReader {
    uint32_t acc = 0;
    int nBits = 0;
    void Push(int value, int bits, std::vector<unsigned char>& out)
    {
        acc = (acc << bits) | static_cast<uint32_t>(value);
        nBits += bits;
        if (nBits >= 8) {
            nBits -= 8;
            out.push_back(static_cast<unsigned char>(acc >> nBits));
            acc &= (1u << nBits) - 1;
        }
    }
    bool LeftoverIsZero() const { return acc == 0; }
};

// Encodes with `bits` bits per symbol; `group` symbols per full block, padded with "=".
std::string EncodeBits(const unsigned char* pch, size_t len, const char* alphabet, int bits, size_t group)
{
    std::string out;
    out.reserve((len * 8 + bits - 1) / bits + group);
    uint32_t acc = 0;
    int nBits = 0;
    for (size_t i = 0; i < len; ++i) {
        acc = (acc << 8) | pch[i];
        nBits += 8;
        while (nBits >= bits) {
            nBits -= bits;
            out.push_back(alphabet[(acc >> nBits) & ((1u << bits) - 1)]);
        }
        acc &= (1u << nBits) - 1;
    }
    if (nBits > 0) out.push_back(alphabet[(acc << (bits - nBits)) & ((1u << bits) - 1)]);
    while (out.size() % group != 0) out.push_back('=');
    return out;
}

// Decodes `bits`-bit symbols up to the first character outside the alphabet. With
// pfInvalid, also judges the ending: a short last group is well formed only when its
// symbols leave fewer than `bits` spare bits, all zero, followed by exactly the padding
// that completes the group of `group` symbols and by no further encoded text.
std::vector<unsigned char> DecodeBits(const char* p, bool* pfInvalid, int (*value)(char), int bits, size_t group)
{
    std::vector<unsigned char> vch;
    BitReader reader;
    size_t nChars = 0;
    for (int v; (v = value(*p)) >= 0; ++p, ++nChars) reader.Push(v, bits, vch);

    if (pfInvalid) {
        const size_t nRemainder = nChars % group;
        if (nRemainder * bits % 8 >= static_cast<size_t>(bits)) {
            *pfInvalid = true;
            return vch;
        }
        bool fInvalid = false;
        if (nRemainder > 0) {
            fInvalid = !reader.LeftoverIsZero();
            for (size_t i = nRemainder; i < group && !fInvalid; ++i, ++p)
                if (*p != '=') fInvalid = true;
            if (!fInvalid && value(*p) >= 0) fInvalid = true;
        }
        *pfInvalid = fInvalid;
    }
    return vch;
}

}  // namespace

// ---- Hexadecimal ----

signed char HexDigit(char c)
{
    if (c >= '0' && c <= '9') return static_cast<signed char>(c - '0');
    if (c >= 'a' && c <= 'f') return static_cast<signed char>(c - 'a' + 10);
    if (c >= 'A' && c <= 'F') return static_cast<signed char>(c - 'A' + 10);
    return -1;
}

bool IsHex(const std::string& str)
{
    if (str.empty() || str.size() % 2 != 0) return false;
    for (char c : str)
        if (HexDigit(c) < 0) return false;
    return true;
}

std::vector<unsigned char> ParseHex(const char* psz)
{
    std::vector<unsigned char> vch;
    while (true) {
        while (IsSpace(*psz)) psz++;
        const signed char hi = HexDigit(*psz);
        if (hi < 0) break;
        psz++;
        const signed char lo = HexDigit(*psz);
        if (lo < 0) break;
        psz++;
        vch.push_back(static_cast<unsigned char>((hi << 4) | lo));
    }
    return vch;
}

std::vector<unsigned char> ParseHex(const std::string& str) { return ParseHex(str.c_str()); }

// ---- Base64 ----

std::string EncodeBase64(const unsigned char* pch, size_t len) { return EncodeBits(pch, len, kBase64Alphabet, 6, 4); }

std::string EncodeBase64(const std::string& str)
{
    return EncodeBase64(reinterpret_cast<const unsigned char*>(str.data()), str.size());
}

std::vector<unsigned char> DecodeBase64(const char* p, bool* pfInvalid)
{
    return DecodeBits(p, pfInvalid, Base64Value, 6, 4);
}

std::string DecodeBase64(const std::string& str)
{
    std::vector<unsigned char> vch = DecodeBase64(str.c_str());
    return std::string(vch.begin(), vch.end());
}

// ---- Base32 ----

std::string EncodeBase32(const unsigned char* pch, size_t len) { return EncodeBits(pch, len, kBase32Alphabet, 5, 8); }

std::string EncodeBase32(const std::string& str)
{
    return EncodeBase32(reinterpret_cast<const unsigned char*>(str.data()), str.size());
}

std::vector<unsigned char> DecodeBase32(const char* p, bool* pfInvalid)
{
    return DecodeBits(p, pfInvalid, Base32Value, 5, 8);
}

std::string DecodeBase32(const std::string& str)
{
    std::vector<unsigned char> vch = DecodeBase32(str.c_str());
    return std::string(vch.begin(), vch.end());
}

// ---- Amounts ----

std::string FormatMoney(int64_t n, bool fPlus)
{
    // Work on the unsigned magnitude so that the most negative amount has one too.
    const uint64_t nAbs = n < 0 ? 0 - static_cast<uint64_t>(n) : static_cast<uint64_t>(n);
    char buf[48];
    snprintf(buf, sizeof(buf), "%llu.%08llu", static_cast<unsigned long long>(nAbs / kCoin),
             static_cast<unsigned long long>(nAbs % kCoin));
    std::string str(buf);

    // Keep at least two decimals.
    size_t nKeep = str.size();
    while (str[nKeep - 1] == '0' && IsDigit(str[nKeep - 3])) --nKeep;
    str.resize(nKeep);

    if (n < 0)
        str.insert(0, 1, '-');
    else if (fPlus && n > 0)
        str.insert(0, 1, '+');
    return str;
}

bool ParseMoney(const std::string& str, int64_t& nRet) { return ParseMoney(str.c_str(), nRet); }

bool ParseMoney(const char* pszIn, int64_t& nRet)
{
    std::string strWhole;
    int64_t nUnits = 0;
    const char* p = pszIn;
    while (IsSpace(*p)) p++;
    for (; *p; p++) {
        if (*p == '.') {
            p++;
            int64_t nMult = kCoin / 10;
            while (IsDigit(*p) && nMult > 0) {
                nUnits += nMult * (*p++ - '0');
                nMult /= 10;
            }
            break;
        }
        if (IsSpace(*p)) break;
        if (!IsDigit(*p)) return false;
        strWhole.push_back(*p);
    }
    for (; *p; p++)
        if (!IsSpace(*p)) return false;
    // Ten digits keep the product below the 64-bit limit.
    if (strWhole.size() > 10) return false;

    const int64_t nWhole = strWhole.empty() ? 0 : atoi64(strWhole);
    nRet = nWhole * kCoin + nUnits;
    return true;
}

// ---- Strings ----

void ParseString(const std::string& str, char c, std::vector<std::string>& v)
{
    if (str.empty()) return;
    std::string::size_type i1 = 0;
    while (true) {
        const std::string::size_type i2 = str.find(c, i1);
        if (i2 == std::string::npos) {
            v.push_back(str.substr(i1));
            return;
        }
        v.push_back(str.substr(i1, i2 - i1));
        i1 = i2 + 1;
    }
}

bool WildcardMatch(const char* psz, const char* mask)
{
    // Backtracks only to the latest "*", so a mask full of stars (from the
    // configuration) cannot make a match take exponential time.
    const char* pStar = nullptr;
    const char* pszAfterStar = nullptr;
    while (*psz) {
        if (*mask == '*') {
            pStar = mask++;
            pszAfterStar = psz;
        } else if (*mask && (*mask == '?' || *mask == *psz)) {
            ++mask;
            ++psz;
        } else if (pStar) {
            mask = pStar + 1;
            psz = ++pszAfterStar;
        } else {
            return false;
        }
    }
    while (*mask == '*') ++mask;
    return *mask == '\0';
}

bool WildcardMatch(const std::string& str, const std::string& mask)
{
    return WildcardMatch(str.c_str(), mask.c_str());
}

std::string i64tostr(int64_t n) { return std::to_string(n); }
std::string itostr(int n) { return std::to_string(n); }

int64_t atoi64(const char* psz) { return strtoll(psz, nullptr, 10); }
int64_t atoi64(const std::string& str) { return atoi64(str.c_str()); }
int atoi(const std::string& str) { return ::atoi(str.c_str()); }

// ---- Dates ----

std::string FormatUtcDateTime(const std::string& format, int64_t nTime)
{
    const time_t t = static_cast<time_t>(nTime);
    struct tm tmUtc;
    if (gmtime_r(&t, &tmUtc) == nullptr) return std::string();
    char buf[200];
    const size_t n = strftime(buf, sizeof(buf), format.c_str(), &tmUtc);
    return std::string(buf, n);
}
