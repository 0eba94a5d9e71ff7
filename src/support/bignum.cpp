/*
 * Implements arbitrary-precision signed integers on top of OpenSSL's BIGNUM, with each object
 * owning one number that is wiped when freed. Fixed-width integers, byte vectors and compact
 * values are converted by way of an MPI buffer: the setters build one and hand it to SetMPI, and
 * the matching getters, apart from the word-sized ones, take theirs from GetMPI. Arithmetic that
 * the library refuses throws bignum_error, while a malformed MPI simply reads as zero. The one
 * piece of state shared between objects is the replaceable byte source that randBignum draws from.
 */
#include "support/bignum.h"

#include <algorithm>
#include <cctype>
#include <climits>

#include <openssl/err.h>

CAutoBN_CTX::CAutoBN_CTX() {
    pctx = BN_CTX_new();
    if (pctx == nullptr) throw bignum_error("CAutoBN_CTX : BN_CTX_new() returned NULL");
}

CAutoBN_CTX::~CAutoBN_CTX() {
    if (pctx != nullptr) BN_CTX_free(pctx);
}

CBigNum::CBigNum() {
    bn = BN_new();
    if (bn == nullptr) throw bignum_error("CBigNum::CBigNum() : BN_new failed");
}

CBigNum::CBigNum(const CBigNum& b) : CBigNum() {
    // The delegated constructor has already completed the object, so a throw from this body still
    // runs the destructor. Clearing bn after freeing it keeps the destructor from freeing the
    // number twice.
    if (!BN_copy(bn, b.bn)) {
        BN_clear_free(bn);
        bn = nullptr;
        throw bignum_error("CBigNum::CBigNum(const CBigNum&) : BN_copy failed");
    }
}

CBigNum& CBigNum::operator=(const CBigNum& b) {
    // BN_copy needs an existing destination, so an object without a number gets one first.
    if (bn == nullptr) {
        bn = BN_new();
        if (bn == nullptr) throw bignum_error("CBigNum::operator= : BN_copy failed");
    }
    if (!BN_copy(bn, b.bn)) throw bignum_error("CBigNum::operator= : BN_copy failed");
    return *this;
}

CBigNum::~CBigNum() {
    if (bn != nullptr) BN_clear_free(bn);
}

void CBigNum::SetMPI(const unsigned char* p, size_t n) {
    // The size is tested before the cast because BN_mpi2bn takes an int. The library also rejects
    // a buffer whose 4-byte length field differs from n - 4.
    if (n > (size_t)INT_MAX || BN_mpi2bn(p, (int)n, bn) == nullptr) {
        // A malformed buffer is odd input, not a failure: it reads as zero.
        ERR_clear_error();
        BN_zero(bn);
    }
}

std::vector<unsigned char> CBigNum::GetMPI() const {
    // With a null buffer BN_bn2mpi only reports the size needed. Zero takes 4 bytes, a length
    // field of 0 and no payload.
    const int nSize = BN_bn2mpi(bn, nullptr);
    std::vector<unsigned char> vch(nSize > 0 ? nSize : 0);
    if (nSize > 0) BN_bn2mpi(bn, vch.data());
    return vch;
}

void CBigNum::setulong(unsigned long n) {
    if (!BN_set_word(bn, n)) throw bignum_error("CBigNum conversion from unsigned long : BN_set_word failed");
}

// The sign is ignored, and a magnitude too large for one word comes back as all ones.
unsigned long CBigNum::getulong() const { return BN_get_word(bn); }

// Keeps the low bits of the word: where unsigned long has 64 bits, 2^32 + 5 gives 5.
unsigned int CBigNum::getuint() const { return (unsigned int)BN_get_word(bn); }

// Saturates instead of wrapping. BN_get_word returns all ones for an oversized magnitude, which
// also exceeds INT_MAX and so lands on the same limit. A magnitude of exactly 2^31 with a minus
// sign gives INT_MIN, which is its true value.
int CBigNum::getint() const {
    const unsigned long n = BN_get_word(bn);
    if (!BN_is_negative(bn)) return n > (unsigned long)INT_MAX ? INT_MAX : (int)n;
    return n > (unsigned long)INT_MAX ? INT_MIN : -(int)n;
}

namespace {
// The 4-byte big-endian length that opens an MPI buffer.
void PutMPILength(unsigned char* pch, size_t nSize) {
    pch[0] = (nSize >> 24) & 0xff;
    pch[1] = (nSize >> 16) & 0xff;
    pch[2] = (nSize >> 8) & 0xff;
    pch[3] = nSize & 0xff;
}

// Writes the magnitude pLE[0..len) (little-endian, as integers sit in memory) into pch as
// an MPI: a 4-byte length, then the bytes big-endian without leading zeros, the sign in
// the top bit (a zero or 0x80 byte is prepended when that bit is taken). Returns the
// buffer's length; pch holds at least len + 5 bytes.
size_t BuildMPI(unsigned char* pch, const unsigned char* pLE, size_t len, bool fNegative) {
    // Payload bytes start after the length field, which can only be filled in at the end, once
    // leading zeros have been dropped. For example, -5 becomes 00 00 00 01 85, and -255 becomes 00
    // 00 00 02 80 ff because the top bit of ff is taken. Zero writes no payload and returns 4.
    unsigned char* p = pch + 4;
    bool fLeadingZeroes = true;
    for (size_t i = len; i-- > 0;) {
        unsigned char c = pLE[i];
        // Only the first non-zero byte carries the sign; later zero bytes are significant and must
        // be kept.
        if (fLeadingZeroes) {
            if (c == 0) continue;
            if (c & 0x80)
                *p++ = fNegative ? 0x80 : 0;
            else if (fNegative)
                c |= 0x80;
            fLeadingZeroes = false;
        }
        *p++ = c;
    }
    PutMPILength(pch, (size_t)(p - (pch + 4)));
    return p - pch;
}

size_t BuildMPI(unsigned char* pch, uint64_t nMagnitude, bool fNegative) {
    unsigned char le[sizeof(nMagnitude)];
    // Shifting rather than copying memory yields little-endian bytes whatever the host's byte
    // order.
    for (size_t i = 0; i < sizeof(le); i++) le[i] = (unsigned char)(nMagnitude >> (8 * i));
    return BuildMPI(pch, le, sizeof(le), fNegative);
}

// The low len bytes of an MPI's magnitude, little-endian into out (zero-filled by the
// caller); the sign is dropped.
void ReadMPIMagnitude(std::vector<unsigned char> vch, unsigned char* out, size_t len) {
    // vch is a by-value copy, so masking the sign bit leaves the caller's data alone. The payload
    // is read from its last, least significant byte: 00 00 00 02 80 ff gives out[0] = ff and
    // out[1] = 00. Bytes beyond len are dropped, and a bare length field writes nothing.
    if (vch.size() < 4) return;
    if (vch.size() > 4) vch[4] &= 0x7f;
    for (size_t i = 0, j = vch.size() - 1; i < len && j >= 4; i++, j--) out[i] = vch[j];
}
}  // namespace

void CBigNum::setint64(int64_t n) {
    unsigned char pch[sizeof(n) + 6];
    const bool fNegative = n < 0;
    // Negating through unsigned arithmetic keeps INT64_MIN well defined.
    const uint64_t nMagnitude = fNegative ? (uint64_t)0 - (uint64_t)n : (uint64_t)n;
    // BuildMPI runs while the arguments are evaluated, so the buffer is complete before SetMPI
    // reads it. The longest case, INT64_MIN, needs 4 length bytes, a sign byte and 8 magnitude
    // bytes, 13 of the 14 available.
    SetMPI(pch, BuildMPI(pch, nMagnitude, fNegative));
}

void CBigNum::setuint64(uint64_t n) {
    unsigned char pch[sizeof(n) + 6];
    SetMPI(pch, BuildMPI(pch, n, false));
}

// Returns the magnitude modulo 2^64, so -5 reads as 5 and 2^64 + 1 reads as 1.
uint64_t CBigNum::getuint64() const {
    unsigned char le[sizeof(uint64_t)] = {};
    ReadMPIMagnitude(GetMPI(), le, sizeof(le));
    uint64_t n = 0;
    for (size_t i = 0; i < sizeof(le); i++) n |= (uint64_t)le[i] << (8 * i);
    return n;
}

// The bytes from n.begin() are taken as least significant first, the same order getuint256 writes
// them in.
void CBigNum::setuint256(const uint256& n) {
    unsigned char pch[sizeof(n) + 6];
    SetMPI(pch, BuildMPI(pch, n.begin(), sizeof(n), false));
}

// Values of 2^256 or more lose their high bytes, and the sign is lost too.
uint256 CBigNum::getuint256() const {
    uint256 n;
    ReadMPIMagnitude(GetMPI(), n.begin(), sizeof(n));
    return n;
}

// The top bit of the last byte is the sign, not part of the magnitude: {ff} reads as -127, while
// {ff, 00} reads as 255. An empty vector gives zero.
void CBigNum::setvch(const std::vector<unsigned char>& vch) {
    std::vector<unsigned char> vch2(vch.size() + 4);
    // The vector's little-endian bytes go in reversed after the big-endian length.
    PutMPILength(vch2.data(), vch.size());
    std::reverse_copy(vch.begin(), vch.end(), vch2.begin() + 4);
    SetMPI(vch2.data(), vch2.size());
}

// The inverse of setvch, in shortest form: 255 gives {ff, 00}, -255 gives {ff, 80}, and zero gives
// an empty vector.
std::vector<unsigned char> CBigNum::getvch() const {
    std::vector<unsigned char> vch = GetMPI();
    if (vch.size() <= 4) return std::vector<unsigned char>();
    vch.erase(vch.begin(), vch.begin() + 4);
    std::reverse(vch.begin(), vch.end());
    return vch;
}

// The top byte of nCompact is the payload length and the other three bytes are its leading bytes;
// the rest stays zero. 0x1d00ffff means 29 bytes starting 00 ff ff, which is 0xffff * 2^208. Bit
// 0x00800000 lands on the MPI sign bit and makes the value negative.
CBigNum& CBigNum::SetCompact(unsigned int nCompact) {
    const unsigned int nSize = nCompact >> 24;
    std::vector<unsigned char> vch(4 + nSize);
    vch[3] = (unsigned char)nSize;
    // With a length below 3 the unused low bytes are ignored, so 0x01003456 has the single payload
    // byte 00 and reads as zero.
    if (nSize >= 1) vch[4] = (nCompact >> 16) & 0xff;
    if (nSize >= 2) vch[5] = (nCompact >> 8) & 0xff;
    if (nSize >= 3) vch[6] = (nCompact >> 0) & 0xff;
    SetMPI(vch.data(), vch.size());
    return *this;
}

// Keeps only the three leading payload bytes, so lower digits are cut off, not rounded. The MPI
// sign byte counts towards the size: 0xffff * 2^208 has 28 magnitude bytes plus a leading 00,
// which gives back 0x1d00ffff.
unsigned int CBigNum::GetCompact() const {
    const std::vector<unsigned char> vch = GetMPI();
    const unsigned int nSize = (unsigned int)vch.size() - 4;
    unsigned int nCompact = nSize << 24;
    if (nSize >= 1) nCompact |= ((unsigned int)vch[4] << 16);
    if (nSize >= 2) nCompact |= ((unsigned int)vch[5] << 8);
    if (nSize >= 3) nCompact |= ((unsigned int)vch[6] << 0);
    return nCompact;
}

// Accepts leading space, a minus sign, then an optional 0x, and stops at the first character that
// is not a hex digit. "-0x1f" gives -31; text without digits gives zero.
void CBigNum::SetHex(const std::string& str) {
    const unsigned char* psz = (const unsigned char*)str.c_str();
    while (std::isspace(*psz)) psz++;
    bool fNegative = false;
    if (*psz == '-') {
        fNegative = true;
        psz++;
    }
    if (psz[0] == '0' && (psz[1] == 'x' || psz[1] == 'X')) psz += 2;
    while (std::isspace(*psz)) psz++;

    BN_zero(bn);
    // The terminating NUL of c_str() ends the loop. Each digit shifts the value by four bits
    // first, so "1f" goes 1, then 16 + 15 = 31.
    for (; *psz < 0x80 && std::isxdigit(*psz); psz++) {
        const unsigned char c = *psz;
        const int n = (c <= '9') ? c - '0' : (std::tolower(c) - 'a' + 10);
        if (!BN_lshift(bn, bn, 4)) throw bignum_error("CBigNum:operator<<= : BN_lshift failed");
        if (!BN_add_word(bn, (BN_ULONG)n)) throw bignum_error("CBigNum::operator+= : BN_add failed");
    }
    // The sign goes on last because BN_add_word on a negative number would shrink its magnitude,
    // and because OpenSSL does not keep a sign on zero.
    if (fNegative) BN_set_negative(bn, 1);
}

std::string CBigNum::ToString(int nBase) const {
    // Bases 0 and 1 would divide by zero or never finish; above 16 there are no digits.
    if (nBase < 2 || nBase > 16) throw bignum_error("CBigNum::ToString() : BN_div failed");
    // The division loop consumes its operand, so it works on an unsigned copy; the sign is taken
    // from the untouched original afterwards.
    CBigNum bnMag(*this);
    BN_set_negative(bnMag.bn, 0);
    // The loop would produce no digits at all for zero.
    if (BN_is_zero(bnMag.bn)) return "0";
    std::string str;
    while (!BN_is_zero(bnMag.bn)) {
        // BN_div_word stores the quotient back and returns the remainder, so digits come out
        // lowest first. For -26 in base 16 the string grows to "a1-" and is reversed to "-1a".
        const BN_ULONG rem = BN_div_word(bnMag.bn, (BN_ULONG)nBase);
        if (rem == (BN_ULONG)-1) throw bignum_error("CBigNum::ToString() : BN_div failed");
        str += "0123456789abcdef"[rem];
    }
    if (BN_is_negative(bn)) str += "-";
    std::reverse(str.begin(), str.end());
    return str;
}

CBigNum& CBigNum::operator+=(const CBigNum& b) {
    if (!BN_add(bn, bn, b.bn)) throw bignum_error("CBigNum::operator+= : BN_add failed");
    return *this;
}

CBigNum& CBigNum::operator-=(const CBigNum& b) {
    if (!BN_sub(bn, bn, b.bn)) throw bignum_error("CBigNum::operator-= : BN_sub failed");
    return *this;
}

CBigNum& CBigNum::operator*=(const CBigNum& b) {
    CAutoBN_CTX pctx;
    if (!BN_mul(bn, bn, b.bn, pctx)) throw bignum_error("CBigNum::operator*= : BN_mul failed");
    return *this;
}

CBigNum& CBigNum::operator/=(const CBigNum& b) {
    *this = *this / b;
    return *this;
}

CBigNum& CBigNum::operator%=(const CBigNum& b) {
    *this = *this % b;
    return *this;
}

CBigNum& CBigNum::operator<<=(unsigned int shift) {
    if (!BN_lshift(bn, bn, (int)shift)) throw bignum_error("CBigNum:operator<<= : BN_lshift failed");
    return *this;
}

CBigNum& CBigNum::operator>>=(unsigned int shift) {
    // Shifting a number smaller than 2^shift gives zero, and so does any negative number,
    // unlike the library's own shift, which keeps the sign of the magnitude.
    CBigNum a = 1;
    a <<= shift;
    // BN_cmp compares signed values, which is why negatives end here as well. 5 >>= 3 compares 8
    // with 5 and gives 0; 8 >>= 3 passes the test and gives 1.
    if (BN_cmp(a.bn, bn) > 0) {
        BN_zero(bn);
        return *this;
    }
    if (!BN_rshift(bn, bn, (int)shift)) throw bignum_error("CBigNum:operator>>= : BN_rshift failed");
    return *this;
}

CBigNum& CBigNum::operator++() {
    if (!BN_add(bn, bn, BN_value_one())) throw bignum_error("CBigNum::operator++ : BN_add failed");
    return *this;
}

const CBigNum CBigNum::operator++(int) {
    const CBigNum ret = *this;
    ++*this;
    return ret;
}

CBigNum& CBigNum::operator--() {
    if (!BN_sub(bn, bn, BN_value_one())) throw bignum_error("CBigNum::operator-- : BN_sub failed");
    return *this;
}

const CBigNum CBigNum::operator--(int) {
    const CBigNum ret = *this;
    --*this;
    return ret;
}

const CBigNum operator+(const CBigNum& a, const CBigNum& b) {
    CBigNum r;
    if (!BN_add(r.bn, a.bn, b.bn)) throw bignum_error("CBigNum::operator+ : BN_add failed");
    return r;
}

const CBigNum operator-(const CBigNum& a, const CBigNum& b) {
    CBigNum r;
    if (!BN_sub(r.bn, a.bn, b.bn)) throw bignum_error("CBigNum::operator- : BN_sub failed");
    return r;
}

const CBigNum operator-(const CBigNum& a) {
    CBigNum r(a);
    // Flipping the sign of zero has no effect, so no negative zero arises.
    BN_set_negative(r.bn, !BN_is_negative(r.bn));
    return r;
}

const CBigNum operator*(const CBigNum& a, const CBigNum& b) {
    CAutoBN_CTX pctx;
    CBigNum r;
    if (!BN_mul(r.bn, a.bn, b.bn, pctx)) throw bignum_error("CBigNum::operator* : BN_mul failed");
    return r;
}

// The quotient is truncated towards zero, so -7 / 2 is -3. A zero divisor makes BN_div fail and
// ends in the exception.
const CBigNum operator/(const CBigNum& a, const CBigNum& b) {
    CAutoBN_CTX pctx;
    CBigNum r;
    if (!BN_div(r.bn, nullptr, a.bn, b.bn, pctx)) {
        // OpenSSL queues errors per thread; an entry left behind could be mistaken for the failure
        // of a later, unrelated call.
        ERR_clear_error();
        throw bignum_error("CBigNum::operator/ : BN_div failed");
    }
    return r;
}

// BN_nnmod gives a remainder from 0 up to |b| - 1, even for negative a: -7 % 3 is 2, while -7 / 3
// is -2. Quotient and remainder therefore do not recombine to a negative a unless b divides it.
const CBigNum operator%(const CBigNum& a, const CBigNum& b) {
    CAutoBN_CTX pctx;
    CBigNum r;
    if (!BN_nnmod(r.bn, a.bn, b.bn, pctx)) {
        ERR_clear_error();
        throw bignum_error("CBigNum::operator% : BN_div failed");
    }
    return r;
}

const CBigNum operator<<(const CBigNum& a, unsigned int shift) {
    CBigNum r;
    if (!BN_lshift(r.bn, a.bn, (int)shift)) throw bignum_error("CBigNum:operator<< : BN_lshift failed");
    return r;
}

const CBigNum operator>>(const CBigNum& a, unsigned int shift) {
    CBigNum r = a;
    r >>= shift;
    return r;
}

//
// Modular arithmetic, random numbers and primes.
//

CBigNum CBigNum::pow_mod(const CBigNum& e, const CBigNum& m) const {
    CAutoBN_CTX pctx;
    CBigNum ret;
    if (e.IsNegative()) {
        // The proofs' responses can be negative: x^-e is (x^-1)^e.
        const CBigNum inv = inverse(m);
        const CBigNum posE = e * CBigNum(-1);
        if (!BN_mod_exp(ret.bn, inv.bn, posE.bn, m.bn, pctx)) {
            ERR_clear_error();
            throw bignum_error("CBigNum::pow_mod: BN_mod_exp failed on negative exponent");
        }
    } else if (!BN_mod_exp(ret.bn, bn, e.bn, m.bn, pctx)) {
        ERR_clear_error();
        throw bignum_error("CBigNum::pow_mod : BN_mod_exp failed");
    }
    return ret;
}

CBigNum CBigNum::inverse(const CBigNum& m) const {
    CAutoBN_CTX pctx;
    CBigNum ret;
    // The result goes into ret's own number, so the returned pointer serves only as a success flag
    // and must not be freed separately.
    if (BN_mod_inverse(ret.bn, bn, m.bn, pctx) == nullptr) {
        ERR_clear_error();
        throw bignum_error("CBigNum::inverse*= :BN_mod_inverse");
    }
    return ret;
}

CBigNum CBigNum::mul_mod(const CBigNum& b, const CBigNum& m) const {
    CAutoBN_CTX pctx;
    CBigNum ret;
    if (!BN_mod_mul(ret.bn, bn, b.bn, m.bn, pctx)) {
        ERR_clear_error();
        throw bignum_error("CBigNum::mul_mod : BN_mod_mul failed");
    }
    return ret;
}

// Nothing is reduced here, so the result's length grows roughly in proportion to e; pow_mod keeps
// values below the modulus.
CBigNum CBigNum::pow(const CBigNum& e) const {
    CAutoBN_CTX pctx;
    CBigNum ret;
    if (!BN_exp(ret.bn, bn, e.bn, pctx)) {
        ERR_clear_error();
        throw bignum_error("CBigNum::pow : BN_exp failed");
    }
    return ret;
}

CBigNum CBigNum::pow(int e) const { return pow(CBigNum(e)); }

CBigNum CBigNum::gcd(const CBigNum& b) const {
    CAutoBN_CTX pctx;
    CBigNum ret;
    if (!BN_gcd(ret.bn, bn, b.bn, pctx)) {
        ERR_clear_error();
        throw bignum_error("CBigNum::gcd*= :BN_gcd");
    }
    return ret;
}

namespace {
std::function<void(unsigned char*, size_t)> randBignumByteSource;
}  // namespace

// Replaces the source for the whole process; an empty function restores OpenSSL's generator. No
// lock guards it, so it must not be changed while another thread may be in randBignum. isPrime and
// generatePrime do not use it.
void SetRandBignumByteSource(std::function<void(unsigned char* pch, size_t nBytes)> source) {
    randBignumByteSource = std::move(source);
}

// Returns a value from 0 up to range - 1. A range below 1 skips the installed source and makes
// BN_rand_range fail, so it throws.
CBigNum CBigNum::randBignum(const CBigNum& range) {
    CBigNum ret;
    if (randBignumByteSource && BN_cmp(range.bn, BN_value_one()) >= 0) {
        const int nBits = BN_num_bits(range.bn);
        std::vector<unsigned char> vch((nBits + 7) / 8);
        do {
            randBignumByteSource(vch.data(), vch.size());
            // Masks the first, most significant byte down to the bit length of range. For range
            // 1000 that is 10 bits: two bytes are drawn, the first is masked with 3, and
            // candidates run from 0 to 1023.
            if (nBits % 8) vch[0] &= (unsigned char)((1 << (nBits % 8)) - 1);
            if (!BN_bin2bn(vch.data(), (int)vch.size(), ret.bn)) throw bignum_error("CBigNum:rand element : BN_bin2bn failed");
        } while (BN_cmp(ret.bn, range.bn) >= 0);
        return ret;
    }
    if (!BN_rand_range(ret.bn, range.bn)) {
        ERR_clear_error();
        throw bignum_error("CBigNum:rand element : BN_rand_range failed");
    }
    return ret;
}

bool CBigNum::isPrime(int nChecks) const {
    // One call runs trial division and the library's own count of Miller-Rabin rounds with
    // fresh random bases: 64 up to 2048 bits, 128 above. A caller asking for more rounds
    // gets further calls until at least that many have run.
    static const int nRoundsPerCall = 64;
    // Rounds up: 64 checks or fewer take one call, 65 to 128 take two, 129 take three.
    const int nCalls = nChecks <= nRoundsPerCall ? 1 : (nChecks + nRoundsPerCall - 1) / nRoundsPerCall;
    CAutoBN_CTX pctx;
    for (int i = 0; i < nCalls; i++) {
        const int ret = BN_check_prime(bn, pctx, nullptr);
        if (ret < 0) {
            ERR_clear_error();
            throw bignum_error("CBigNum::isPrime :BN_is_prime");
        }
        // A composite verdict is definite, so further calls are pointless; only a "probably prime"
        // answer gains from repetition.
        if (ret == 0) return false;
    }
    return true;
}

CBigNum CBigNum::generatePrime(unsigned int numBits, bool fSafe) {
    CBigNum ret;
    // The limit is checked before the cast, which could otherwise turn a huge size negative. With
    // fSafe set, (p - 1) / 2 is prime as well, which makes the search much slower.
    if (numBits > (unsigned int)INT_MAX ||
        !BN_generate_prime_ex(ret.bn, (int)numBits, fSafe ? 1 : 0, nullptr, nullptr, nullptr)) {
        ERR_clear_error();
        throw bignum_error("CBigNum::generatePrime*= :BN_generate_prime_ex");
    }
    return ret;
}
