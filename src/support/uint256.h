// Fixed-width unsigned integers: uint160 (key and script identifiers) and uint256 (hashes).
// A value is plain data: B/32 little-endian 32-bit words, least significant word first,
// so its bytes in memory are the number's bytes from least to most significant, which is
// also its serialised form (raw bytes, no length). Arithmetic wraps modulo 2^B.
// Nothing here allocates or throws.
#pragma once

#include <bit>
#include <cctype>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

static_assert(std::endian::native == std::endian::little,
              "the raw byte form of base_uint assumes a little-endian host");

template <unsigned int BITS>
class base_uint {
protected:
    static constexpr int WIDTH = BITS / 32;
    static_assert(BITS % 32 == 0 && BITS > 0, "base_uint width must be a multiple of 32 bits");
    uint32_t pn[WIDTH];

public:
    base_uint() { std::memset(pn, 0, sizeof(pn)); }
    base_uint(uint64_t b) {
        pn[0] = (uint32_t)b;
        pn[1] = (uint32_t)(b >> 32);
        for (int i = 2; i < WIDTH; i++) pn[i] = 0;
    }
    explicit base_uint(const std::string& str) { SetHex(str); }

    bool operator!() const {
        for (int i = 0; i < WIDTH; i++)
            if (pn[i] != 0) return false;
        return true;
    }

    base_uint operator~() const {
        base_uint ret;
        for (int i = 0; i < WIDTH; i++) ret.pn[i] = ~pn[i];
        return ret;
    }

    base_uint operator-() const {
        base_uint ret = ~*this;
        ++ret;
        return ret;
    }

    base_uint& operator=(uint64_t b) {
        pn[0] = (uint32_t)b;
        pn[1] = (uint32_t)(b >> 32);
        for (int i = 2; i < WIDTH; i++) pn[i] = 0;
        return *this;
    }

    base_uint& operator^=(const base_uint& b) {
        for (int i = 0; i < WIDTH; i++) pn[i] ^= b.pn[i];
        return *this;
    }
    base_uint& operator&=(const base_uint& b) {
        for (int i = 0; i < WIDTH; i++) pn[i] &= b.pn[i];
        return *this;
    }
    base_uint& operator|=(const base_uint& b) {
        for (int i = 0; i < WIDTH; i++) pn[i] |= b.pn[i];
        return *this;
    }

    base_uint& operator<<=(unsigned int shift) {
        base_uint a(*this);
        for (int i = 0; i < WIDTH; i++) pn[i] = 0;
        const int k = shift / 32;
        const int s = shift % 32;
        for (int i = 0; i < WIDTH; i++) {
            if (i + k + 1 < WIDTH && s != 0) pn[i + k + 1] |= (a.pn[i] >> (32 - s));
            if (i + k < WIDTH) pn[i + k] |= (a.pn[i] << s);
        }
        return *this;
    }

    base_uint& operator>>=(unsigned int shift) {
        base_uint a(*this);
        for (int i = 0; i < WIDTH; i++) pn[i] = 0;
        const int k = shift / 32;
        const int s = shift % 32;
        for (int i = 0; i < WIDTH; i++) {
            if (i - k - 1 >= 0 && s != 0) pn[i - k - 1] |= (a.pn[i] << (32 - s));
            if (i - k >= 0) pn[i - k] |= (a.pn[i] >> s);
        }
        return *this;
    }

    base_uint& operator+=(const base_uint& b) {
        uint64_t carry = 0;
        for (int i = 0; i < WIDTH; i++) {
            uint64_t n = carry + pn[i] + b.pn[i];
            pn[i] = (uint32_t)n;
            carry = n >> 32;
        }
        return *this;
    }

    // Subtraction adds the two's complement, so it wraps exactly like addition.
    base_uint& operator-=(const base_uint& b) {
        *this += -b;
        return *this;
    }

    base_uint& operator+=(uint64_t b64) { return *this += base_uint(b64); }
    base_uint& operator-=(uint64_t b64) { return *this -= base_uint(b64); }

    base_uint& operator++() {
        int i = 0;
        while (i < WIDTH && ++pn[i] == 0) i++;
        return *this;
    }
    base_uint operator++(int) {
        base_uint ret = *this;
        ++(*this);
        return ret;
    }
    base_uint& operator--() {
        int i = 0;
        while (i < WIDTH && --pn[i] == (uint32_t)-1) i++;
        return *this;
    }
    base_uint operator--(int) {
        base_uint ret = *this;
        --(*this);
        return ret;
    }

    // Order by value, most significant word first; maps keyed by hash iterate in number order.
    int CompareTo(const base_uint& b) const {
        for (int i = WIDTH - 1; i >= 0; i--) {
            if (pn[i] < b.pn[i]) return -1;
            if (pn[i] > b.pn[i]) return 1;
        }
        return 0;
    }
    bool EqualTo(uint64_t b) const {
        for (int i = WIDTH - 1; i >= 2; i--)
            if (pn[i]) return false;
        return pn[1] == (uint32_t)(b >> 32) && pn[0] == (uint32_t)b;
    }

    friend base_uint operator+(const base_uint& a, const base_uint& b) { return base_uint(a) += b; }
    friend base_uint operator-(const base_uint& a, const base_uint& b) { return base_uint(a) -= b; }
    friend base_uint operator^(const base_uint& a, const base_uint& b) { return base_uint(a) ^= b; }
    friend base_uint operator&(const base_uint& a, const base_uint& b) { return base_uint(a) &= b; }
    friend base_uint operator|(const base_uint& a, const base_uint& b) { return base_uint(a) |= b; }
    friend base_uint operator<<(const base_uint& a, unsigned int shift) { return base_uint(a) <<= shift; }
    friend base_uint operator>>(const base_uint& a, unsigned int shift) { return base_uint(a) >>= shift; }

    friend bool operator==(const base_uint& a, const base_uint& b) { return a.CompareTo(b) == 0; }
    friend bool operator!=(const base_uint& a, const base_uint& b) { return a.CompareTo(b) != 0; }
    friend bool operator<(const base_uint& a, const base_uint& b) { return a.CompareTo(b) < 0; }
    friend bool operator<=(const base_uint& a, const base_uint& b) { return a.CompareTo(b) <= 0; }
    friend bool operator>(const base_uint& a, const base_uint& b) { return a.CompareTo(b) > 0; }
    friend bool operator>=(const base_uint& a, const base_uint& b) { return a.CompareTo(b) >= 0; }
    friend bool operator==(const base_uint& a, uint64_t b) { return a.EqualTo(b); }
    friend bool operator!=(const base_uint& a, uint64_t b) { return !a.EqualTo(b); }

    // Most significant byte first, two lower-case digits per byte, no "0x".
    std::string GetHex() const {
        static const char digits[] = "0123456789abcdef";
        const unsigned char* p = begin();
        std::string s(sizeof(pn) * 2, '0');
        for (unsigned int i = 0; i < sizeof(pn); i++) {
            unsigned char c = p[sizeof(pn) - 1 - i];
            s[2 * i] = digits[c >> 4];
            s[2 * i + 1] = digits[c & 15];
        }
        return s;
    }

    // Lenient on purpose: leading white space and "0x" are skipped, the digit run ends at
    // the first other character, and only the last 2*size() digits count. Never fails.
    void SetHex(const char* psz) {
        std::memset(pn, 0, sizeof(pn));
        if (psz == nullptr) return;
        while (std::isspace((unsigned char)*psz)) psz++;
        if (psz[0] == '0' && (psz[1] == 'x' || psz[1] == 'X')) psz += 2;
        const char* pbegin = psz;
        while (HexDigitValue(*psz) >= 0) psz++;
        unsigned char* p1 = (unsigned char*)pn;
        unsigned char* pend = p1 + sizeof(pn);
        while (psz > pbegin && p1 < pend) {
            psz--;
            *p1 = (unsigned char)HexDigitValue(*psz);
            if (psz > pbegin) {
                psz--;
                *p1 |= (unsigned char)(HexDigitValue(*psz) << 4);
            }
            p1++;
        }
    }
    void SetHex(const std::string& str) { SetHex(str.c_str()); }

    std::string ToString() const { return GetHex(); }

    unsigned char* begin() { return (unsigned char*)&pn[0]; }
    unsigned char* end() { return (unsigned char*)&pn[WIDTH]; }
    const unsigned char* begin() const { return (const unsigned char*)&pn[0]; }
    const unsigned char* end() const { return (const unsigned char*)&pn[WIDTH]; }
    static constexpr unsigned int size() { return sizeof(uint32_t) * WIDTH; }

    uint64_t Get64(int n = 0) const { return pn[2 * n] | (uint64_t)pn[2 * n + 1] << 32; }
    uint32_t Get32(int n = 0) const { return pn[n]; }

    // Raw bytes, no length; the serialisation context does not change the form.
    unsigned int GetSerializeSize(int /*nType*/, int /*nVersion*/) const { return sizeof(pn); }
    template <typename Stream>
    void Serialize(Stream& s, int /*nType*/, int /*nVersion*/) const {
        s.write((const char*)pn, sizeof(pn));
    }
    template <typename Stream>
    void Unserialize(Stream& s, int /*nType*/, int /*nVersion*/) {
        s.read((char*)pn, sizeof(pn));
    }

private:
    static int HexDigitValue(char c) {
        if (c >= '0' && c <= '9') return c - '0';
        if (c >= 'a' && c <= 'f') return c - 'a' + 10;
        if (c >= 'A' && c <= 'F') return c - 'A' + 10;
        return -1;
    }
};

class uint160 : public base_uint<160> {
public:
    typedef base_uint<160> basetype;
    uint160() {}
    uint160(const basetype& b) : basetype(b) {}
    uint160(uint64_t b) : basetype(b) {}
    explicit uint160(const std::string& str) : basetype(str) {}
    // A vector of the wrong length gives zero rather than a partial value.
    explicit uint160(const std::vector<unsigned char>& vch) {
        if (vch.size() == sizeof(pn)) std::memcpy(pn, vch.data(), sizeof(pn));
    }
};

class uint256 : public base_uint<256> {
public:
    typedef base_uint<256> basetype;
    uint256() {}
    uint256(const basetype& b) : basetype(b) {}
    uint256(uint64_t b) : basetype(b) {}
    explicit uint256(const std::string& str) : basetype(str) {}
    // A vector of the wrong length gives zero rather than a partial value.
    explicit uint256(const std::vector<unsigned char>& vch) {
        if (vch.size() == sizeof(pn)) std::memcpy(pn, vch.data(), sizeof(pn));
    }
};
