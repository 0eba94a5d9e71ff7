// The SHA-256 context functions are deprecated in OpenSSL 3 but give the copyable contexts
// HMAC_SHA256Context is made of; this file is one of the few that wrap OpenSSL.
#define OPENSSL_SUPPRESS_DEPRECATED

#include "crypto/kdf.h"

#include <bit>
#include <cassert>
#include <climits>
#include <cstring>

#include <openssl/crypto.h>
#include <openssl/evp.h>

namespace {

// Work memory OpenSSL may take for one evaluation: the 128 KiB table plus its block
// buffers. Stated explicitly rather than relying on the library's default ceiling.
const uint64_t SCRYPT_OPENSSL_MAXMEM = 1024 * 1024;

inline uint32_t ReadLE32(const uint8_t* p) {
    return (uint32_t)p[0] | ((uint32_t)p[1] << 8) | ((uint32_t)p[2] << 16) | ((uint32_t)p[3] << 24);
}

inline void WriteLE32(uint8_t* p, uint32_t x) {
    p[0] = (uint8_t)x;
    p[1] = (uint8_t)(x >> 8);
    p[2] = (uint8_t)(x >> 16);
    p[3] = (uint8_t)(x >> 24);
}

inline void WriteBE32(uint8_t* p, uint32_t x) {
    p[0] = (uint8_t)(x >> 24);
    p[1] = (uint8_t)(x >> 16);
    p[2] = (uint8_t)(x >> 8);
    p[3] = (uint8_t)x;
}

// One Salsa20 quarter-round on the words a, b, c, d of the state.
inline void QuarterRound(uint32_t x[16], int a, int b, int c, int d) {
    x[b] ^= std::rotl(x[a] + x[d], 7);
    x[c] ^= std::rotl(x[b] + x[a], 9);
    x[d] ^= std::rotl(x[c] + x[b], 13);
    x[a] ^= std::rotl(x[d] + x[c], 18);
}

// BlockMix for r = 1 on the 32-word state.
inline void BlockMix(uint32_t X[32]) {
    xor_salsa8(&X[0], &X[16]);
    xor_salsa8(&X[16], &X[0]);
}

}  // namespace

void HMAC_SHA256_Init(HMAC_SHA256Context* ctx, const void* _K, size_t Klen) {
    unsigned char pad[64];
    unsigned char khash[32];
    const unsigned char* K = (const unsigned char*)_K;

    // A key longer than the block is replaced by its hash (RFC 2104).
    if (Klen > 64) {
        SHA256_Init(&ctx->ictx);
        SHA256_Update(&ctx->ictx, K, Klen);
        SHA256_Final(khash, &ctx->ictx);
        K = khash;
        Klen = 32;
    }

    SHA256_Init(&ctx->ictx);
    std::memset(pad, 0x36, 64);
    for (size_t i = 0; i < Klen; i++) pad[i] ^= K[i];
    SHA256_Update(&ctx->ictx, pad, 64);

    SHA256_Init(&ctx->octx);
    std::memset(pad, 0x5c, 64);
    for (size_t i = 0; i < Klen; i++) pad[i] ^= K[i];
    SHA256_Update(&ctx->octx, pad, 64);

    // The key is usually a passphrase; do not leave it on the stack.
    OPENSSL_cleanse(pad, sizeof pad);
    OPENSSL_cleanse(khash, sizeof khash);
}

void HMAC_SHA256_Update(HMAC_SHA256Context* ctx, const void* in, size_t len) {
    SHA256_Update(&ctx->ictx, in, len);
}

void HMAC_SHA256_Final(unsigned char digest[32], HMAC_SHA256Context* ctx) {
    unsigned char ihash[32];
    SHA256_Final(ihash, &ctx->ictx);
    SHA256_Update(&ctx->octx, ihash, 32);
    SHA256_Final(digest, &ctx->octx);
    OPENSSL_cleanse(ihash, sizeof ihash);
}

void PBKDF2_SHA256_Builtin(const uint8_t* passwd, size_t passwdlen, const uint8_t* salt,
                           size_t saltlen, uint64_t c, uint8_t* buf, size_t dkLen) {
    // The keyed context is computed once; every HMAC below starts from a copy of it.
    HMAC_SHA256Context keyed;
    HMAC_SHA256_Init(&keyed, passwd, passwdlen);
    HMAC_SHA256Context salted = keyed;
    HMAC_SHA256_Update(&salted, salt, saltlen);

    for (size_t i = 0; i * 32 < dkLen; i++) {
        uint8_t ivec[4];
        WriteBE32(ivec, (uint32_t)(i + 1));

        HMAC_SHA256Context hctx = salted;
        HMAC_SHA256_Update(&hctx, ivec, 4);
        uint8_t U[32];
        HMAC_SHA256_Final(U, &hctx);

        uint8_t T[32];
        std::memcpy(T, U, 32);
        for (uint64_t j = 2; j <= c; j++) {
            hctx = keyed;
            HMAC_SHA256_Update(&hctx, U, 32);
            HMAC_SHA256_Final(U, &hctx);
            for (int k = 0; k < 32; k++) T[k] ^= U[k];
        }

        size_t clen = dkLen - i * 32;
        if (clen > 32) clen = 32;
        std::memcpy(&buf[i * 32], T, clen);

        OPENSSL_cleanse(U, sizeof U);
        OPENSSL_cleanse(T, sizeof T);
        OPENSSL_cleanse(&hctx, sizeof hctx);
    }
    OPENSSL_cleanse(&keyed, sizeof keyed);
    OPENSSL_cleanse(&salted, sizeof salted);
}

void PBKDF2_SHA256(const uint8_t* passwd, size_t passwdlen, const uint8_t* salt, size_t saltlen,
                   uint64_t c, uint8_t* buf, size_t dkLen) {
    if (dkLen == 0) return;
    if (c == 0) c = 1;  // the first block is always computed, so 0 rounds act as one

    // OpenSSL takes int-sized lengths and counts; anything larger stays with our own loop,
    // as does a library that refuses the call.
    if (passwdlen <= INT_MAX && saltlen <= INT_MAX && c <= INT_MAX && dkLen <= INT_MAX) {
        if (PKCS5_PBKDF2_HMAC((const char*)passwd, (int)passwdlen, salt, (int)saltlen, (int)c,
                              EVP_sha256(), (int)dkLen, buf) == 1)
            return;
    }
    PBKDF2_SHA256_Builtin(passwd, passwdlen, salt, saltlen, c, buf, dkLen);
}

void xor_salsa8(uint32_t B[16], const uint32_t Bx[16]) {
    uint32_t x[16];
    for (int i = 0; i < 16; i++) x[i] = (B[i] ^= Bx[i]);
    for (int i = 0; i < 8; i += 2) {
        // columns
        QuarterRound(x, 0, 4, 8, 12);
        QuarterRound(x, 5, 9, 13, 1);
        QuarterRound(x, 10, 14, 2, 6);
        QuarterRound(x, 15, 3, 7, 11);
        // rows
        QuarterRound(x, 0, 1, 2, 3);
        QuarterRound(x, 5, 6, 7, 4);
        QuarterRound(x, 10, 11, 8, 9);
        QuarterRound(x, 15, 12, 13, 14);
    }
    for (int i = 0; i < 16; i++) B[i] += x[i];
}

uint256 scrypt_builtin(const void* data, size_t datalen, const void* salt, size_t saltlen,
                       void* scratchpad, unsigned int nCost) {
    uint8_t B[128];
    uint32_t X[32];
    uint32_t* V = (uint32_t*)(((uintptr_t)scratchpad + 63) & ~(uintptr_t)63);
    assert(nCost >= 2 && nCost <= 1024 && (nCost & (nCost - 1)) == 0);
    const uint32_t mask = nCost - 1;

    PBKDF2_SHA256_Builtin((const uint8_t*)data, datalen, (const uint8_t*)salt, saltlen, 1, B, 128);
    for (int k = 0; k < 32; k++) X[k] = ReadLE32(&B[4 * k]);

    for (unsigned int i = 0; i < nCost; i++) {
        std::memcpy(&V[i * 32], X, 128);
        BlockMix(X);
    }
    for (unsigned int i = 0; i < nCost; i++) {
        // Integerify: the first word of the last 64-byte block picks the slot.
        const uint32_t j = 32 * (X[16] & mask);
        for (int k = 0; k < 32; k++) X[k] ^= V[j + k];
        BlockMix(X);
    }

    for (int k = 0; k < 32; k++) WriteLE32(&B[4 * k], X[k]);
    uint256 result;
    PBKDF2_SHA256_Builtin((const uint8_t*)data, datalen, B, 128, 1, result.begin(), 32);

    // The state is derived from the passphrase; wipe it and the part of the scratchpad used.
    OPENSSL_cleanse(B, sizeof B);
    OPENSSL_cleanse(X, sizeof X);
    OPENSSL_cleanse(V, (size_t)nCost * 128);
    return result;
}

uint256 scrypt(const void* data, size_t datalen, const void* salt, size_t saltlen, void* scratchpad) {
    uint256 result;
    // Providers without scrypt (a FIPS-only configuration) must not make wallets undecryptable,
    // so a refusal falls back to the built-in mix, which gives the same bytes.
    if (EVP_PBE_scrypt((const char*)data, datalen, (const unsigned char*)salt, saltlen, 1024, 1, 1,
                       SCRYPT_OPENSSL_MAXMEM, result.begin(), 32) == 1)
        return result;
    return scrypt_builtin(data, datalen, salt, saltlen, scratchpad);
}

uint256 scrypt_nosalt(const void* input, size_t inputlen, void* scratchpad) {
    return scrypt(input, inputlen, input, inputlen, scratchpad);
}

uint256 scrypt_hash(const void* input, size_t inputlen) {
    unsigned char scratchpad[SCRYPT_SCRATCHPAD_SIZE];
    return scrypt_nosalt(input, inputlen, scratchpad);
}

uint256 scrypt_salted_hash(const void* input, size_t inputlen, const void* salt, size_t saltlen) {
    unsigned char scratchpad[SCRYPT_SCRATCHPAD_SIZE];
    return scrypt(input, inputlen, salt, saltlen, scratchpad);
}

uint256 scrypt_blockhash(const uint8_t* input) {
    unsigned char scratchpad[SCRYPT_SCRATCHPAD_SIZE];
    return scrypt_nosalt(input, 80, scratchpad);
}

uint256 scrypt_salted_multiround_hash(const void* input, size_t inputlen, const void* salt,
                                      size_t saltlen, unsigned int nRounds) {
    unsigned char scratchpad[SCRYPT_SCRATCHPAD_SIZE];
    uint256 resultHash = scrypt(input, inputlen, salt, saltlen, scratchpad);
    for (unsigned int i = 1; i < nRounds; i++) {
        uint256 previous = resultHash;
        resultHash = scrypt(input, inputlen, previous.begin(), 32, scratchpad);
        OPENSSL_cleanse(previous.begin(), previous.size());
    }
    return resultHash;
}
