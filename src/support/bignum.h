// CBigNum: signed arbitrary-precision integer over an owned OpenSSL BIGNUM, with the byte
// forms the chain depends on: the 32-bit compact target, the little-endian sign-magnitude
// vector of scripts and stored trust, and the MPI form both are built on.
// Every failure of the library throws bignum_error; odd input never does (a short MPI or a
// text without digits gives zero). The modular operations (pow_mod, inverse, mul_mod, the
// non-negative operator%, gcd, randBignum, isPrime, generatePrime) serve the anonymous-coin
// library; their failure texts are fixed because its callers and logs rely on them. Values are not shared between threads; each operation
// that needs scratch space makes its own CAutoBN_CTX. The digits are wiped on destruction.
#pragma once

#include <cstdint>
#include <functional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include <openssl/bn.h>

#include "support/serialize.h"
#include "support/uint256.h"

class bignum_error : public std::runtime_error {
public:
    explicit bignum_error(const std::string& str) : std::runtime_error(str) {}
};

// One BN_CTX scratch context for the duration of one operation.
class CAutoBN_CTX {
protected:
    BN_CTX* pctx;

public:
    CAutoBN_CTX();
    ~CAutoBN_CTX();
    CAutoBN_CTX(const CAutoBN_CTX&) = delete;
    CAutoBN_CTX& operator=(const CAutoBN_CTX&) = delete;

    operator BN_CTX*() { return pctx; }
    BN_CTX* get() { return pctx; }
    bool operator!() const { return pctx == nullptr; }
};

class CBigNum {
private:
    // Never null, except in a moved-from object, which may only be assigned or destroyed.
    BIGNUM* bn;

public:
    CBigNum();
    CBigNum(const CBigNum& b);
    CBigNum(CBigNum&& b) noexcept : bn(b.bn) { b.bn = nullptr; }
    CBigNum& operator=(const CBigNum& b);
    CBigNum& operator=(CBigNum&& b) noexcept {
        std::swap(bn, b.bn);
        return *this;
    }
    ~CBigNum();

    CBigNum(signed char n) : CBigNum() { SetSigned(n); }
    CBigNum(short n) : CBigNum() { SetSigned(n); }
    CBigNum(int n) : CBigNum() { SetSigned(n); }
    CBigNum(long n) : CBigNum() { SetSigned(n); }
    CBigNum(long long n) : CBigNum() { SetSigned(n); }
    CBigNum(unsigned char n) : CBigNum() { setulong(n); }
    CBigNum(unsigned short n) : CBigNum() { setulong(n); }
    CBigNum(unsigned int n) : CBigNum() { setulong(n); }
    CBigNum(unsigned long n) : CBigNum() { setuint64(n); }
    CBigNum(unsigned long long n) : CBigNum() { setuint64(n); }
    explicit CBigNum(const uint256& n) : CBigNum() { setuint256(n); }
    explicit CBigNum(const std::vector<unsigned char>& vch) : CBigNum() { setvch(vch); }

    // The underlying number, for the library's own functions (keys, script arithmetic).
    BIGNUM* get() { return bn; }
    const BIGNUM* get() const { return bn; }

    void setulong(unsigned long n);
    unsigned long getulong() const;
    unsigned int getuint() const;
    // Saturates at the int range; script numbers are small by rule.
    int getint() const;

    void setint64(int64_t n);
    void setuint64(uint64_t n);
    // Low 64 bits of the magnitude; the sign is ignored.
    uint64_t getuint64() const;

    void setuint256(const uint256& n);
    // Low 256 bits of the magnitude; the sign is ignored.
    uint256 getuint256() const;

    // Little-endian magnitude, sign in the top bit of the last byte; zero is empty.
    void setvch(const std::vector<unsigned char>& vch);
    std::vector<unsigned char> getvch() const;

    // The 32-bit compact form of targets: size byte, then a 3-byte signed mantissa.
    CBigNum& SetCompact(unsigned int nCompact);
    unsigned int GetCompact() const;

    // Lenient: white space, an optional "-", an optional "0x"; stops at the first non-digit.
    void SetHex(const std::string& str);
    std::string ToString(int nBase = 10) const;
    std::string GetHex() const { return ToString(16); }

    int bitSize() const { return BN_num_bits(bn); }
    bool IsNegative() const { return BN_is_negative(bn); }

    unsigned int GetSerializeSize(int nType, int nVersion) const {
        return ::GetSerializeSize(getvch(), nType, nVersion);
    }
    template <typename Stream>
    void Serialize(Stream& s, int nType, int nVersion) const {
        ::Serialize(s, getvch(), nType, nVersion);
    }
    template <typename Stream>
    void Unserialize(Stream& s, int nType, int nVersion) {
        std::vector<unsigned char> vch;
        ::Unserialize(s, vch, nType, nVersion);
        setvch(vch);
    }

    bool operator!() const { return BN_is_zero(bn); }
    bool isZero() const { return BN_is_zero(bn); }
    // Only +1 is one; -1 is not.
    bool isOne() const { return BN_is_one(bn); }

    // this^e mod m, in [0, m). A negative e raises the inverse of this modulo m to -e, so
    // it throws the inverse's error when there is none.
    CBigNum pow_mod(const CBigNum& e, const CBigNum& m) const;
    // The inverse of this modulo m; throws when it does not exist.
    CBigNum inverse(const CBigNum& m) const;
    // this * b mod m, in [0, m).
    CBigNum mul_mod(const CBigNum& b, const CBigNum& m) const;
    // this^e without reduction.
    CBigNum pow(const CBigNum& e) const;
    CBigNum pow(int e) const;
    CBigNum gcd(const CBigNum& b) const;
    // Uniform in [0, range); a range of zero or below throws. The draw comes from OpenSSL's
    // generator, or from the byte source a test installed (SetRandBignumByteSource).
    static CBigNum randBignum(const CBigNum& range);
    // At least nChecks Miller-Rabin rounds (0: the library's own count for the size) after
    // trial division; false for composites and for numbers below 2. Throws only when the
    // library reports an error.
    bool isPrime(int nChecks = 0) const;
    // A random prime of numBits bits; with fSafe, (p - 1) / 2 is prime as well.
    static CBigNum generatePrime(unsigned int numBits, bool fSafe = false);

    CBigNum& operator+=(const CBigNum& b);
    CBigNum& operator-=(const CBigNum& b);
    CBigNum& operator*=(const CBigNum& b);
    CBigNum& operator/=(const CBigNum& b);
    CBigNum& operator%=(const CBigNum& b);
    CBigNum& operator<<=(unsigned int shift);
    // A number below 2^shift (every negative one included) becomes zero.
    CBigNum& operator>>=(unsigned int shift);
    CBigNum& operator++();
    const CBigNum operator++(int);
    CBigNum& operator--();
    const CBigNum operator--(int);

    friend const CBigNum operator+(const CBigNum& a, const CBigNum& b);
    friend const CBigNum operator-(const CBigNum& a, const CBigNum& b);
    friend const CBigNum operator-(const CBigNum& a);
    friend const CBigNum operator*(const CBigNum& a, const CBigNum& b);
    // Truncates toward zero; division by zero throws.
    friend const CBigNum operator/(const CBigNum& a, const CBigNum& b);
    // The non-negative remainder, in [0, |b|), also for a negative a.
    friend const CBigNum operator%(const CBigNum& a, const CBigNum& b);
    friend const CBigNum operator<<(const CBigNum& a, unsigned int shift);
    friend const CBigNum operator>>(const CBigNum& a, unsigned int shift);

    friend bool operator==(const CBigNum& a, const CBigNum& b) { return BN_cmp(a.bn, b.bn) == 0; }
    friend bool operator!=(const CBigNum& a, const CBigNum& b) { return BN_cmp(a.bn, b.bn) != 0; }
    friend bool operator<=(const CBigNum& a, const CBigNum& b) { return BN_cmp(a.bn, b.bn) <= 0; }
    friend bool operator>=(const CBigNum& a, const CBigNum& b) { return BN_cmp(a.bn, b.bn) >= 0; }
    friend bool operator<(const CBigNum& a, const CBigNum& b) { return BN_cmp(a.bn, b.bn) < 0; }
    friend bool operator>(const CBigNum& a, const CBigNum& b) { return BN_cmp(a.bn, b.bn) > 0; }

private:
    template <typename T>
    void SetSigned(T n) {
        if (n >= 0)
            setulong((unsigned long)n);
        else
            setint64((int64_t)n);
    }
    // Reads an MPI buffer; a malformed buffer leaves zero.
    void SetMPI(const unsigned char* p, size_t n);
    std::vector<unsigned char> GetMPI() const;
};

// Known-answer tests need repeatable draws: with a source installed, randBignum fills
// ceil(bits of range / 8) bytes from it, reads them big-endian, clears the bits above the
// range's length and draws again until the number lies below the range. An empty function
// restores OpenSSL's generator. Not guarded: install it only while no other thread draws.
void SetRandBignumByteSource(std::function<void(unsigned char* pch, size_t nBytes)> source);
