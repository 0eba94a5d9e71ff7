// Every digest here runs through the low-level SHA256_*/RIPEMD160_*/SHA1_* calls on a
// context that lives on the stack. The one-shot SHA256() of OpenSSL 3 looks the digest up
// under a process-wide lock and allocates a context on every call, which made small hashes
// several times slower than the compression itself and kept threads from hashing in
// parallel. The low-level calls are deprecated in OpenSSL 3, so their use stays in this file.
#define OPENSSL_SUPPRESS_DEPRECATED
#include "support/hash.h"

#include <cassert>
#include <cstring>

#include <openssl/crypto.h>
#include <openssl/ripemd.h>
#include <openssl/sha.h>

namespace {
const unsigned char kEmpty[1] = {0};
const unsigned char* Bytes(const void* p) { return p ? (const unsigned char*)p : kEmpty; }

void Sha256Once(const void* p, size_t n, unsigned char* out) {
    SHA256_CTX ctx;
    SHA256_Init(&ctx);
    SHA256_Update(&ctx, Bytes(p), n);
    SHA256_Final(out, &ctx);
}

// The outer round of a double SHA-256 over the inner digest.
uint256 SecondSha256(const unsigned char (&hash1)[SHA256_DIGEST_LENGTH]) {
    uint256 hash2;
    Sha256Once(hash1, sizeof(hash1), hash2.begin());
    return hash2;
}
}  // namespace

uint256 Hash256Bytes(const void* p, size_t n) {
    unsigned char hash1[SHA256_DIGEST_LENGTH];
    Sha256Once(p, n, hash1);
    return SecondSha256(hash1);
}

uint256 Hash256Bytes(const void* p1, size_t n1, const void* p2, size_t n2) {
    unsigned char hash1[SHA256_DIGEST_LENGTH];
    SHA256_CTX ctx;
    SHA256_Init(&ctx);
    SHA256_Update(&ctx, Bytes(p1), n1);
    SHA256_Update(&ctx, Bytes(p2), n2);
    SHA256_Final(hash1, &ctx);
    OPENSSL_cleanse(&ctx, sizeof(ctx));
    return SecondSha256(hash1);
}

uint160 Hash160Bytes(const void* p, size_t n) {
    unsigned char hash1[SHA256_DIGEST_LENGTH];
    Sha256Once(p, n, hash1);
    uint160 hash2;
    Ripemd160Bytes(hash1, sizeof(hash1), hash2.begin());
    return hash2;
}

void Sha256Bytes(const void* p, size_t n, unsigned char out[32]) { Sha256Once(p, n, out); }

void Ripemd160Bytes(const void* p, size_t n, unsigned char out[20]) {
    RIPEMD160_CTX ctx;
    RIPEMD160_Init(&ctx);
    RIPEMD160_Update(&ctx, Bytes(p), n);
    RIPEMD160_Final(out, &ctx);
}

void Sha1Bytes(const void* p, size_t n, unsigned char out[20]) {
    SHA_CTX ctx;
    SHA1_Init(&ctx);
    SHA1_Update(&ctx, Bytes(p), n);
    SHA1_Final(out, &ctx);
}

static_assert(sizeof(SHA256_CTX) <= 128, "CHashWriter's context storage is too small");

static SHA256_CTX* Context(unsigned char* storage) { return reinterpret_cast<SHA256_CTX*>(storage); }

CHashWriter::CHashWriter(int nTypeIn, int nVersionIn) : nType(nTypeIn), nVersion(nVersionIn) { Init(); }

void CHashWriter::Init() {
    SHA256_Init(Context(ctx));
    nPending = 0;
}

void CHashWriter::Absorb(const char* pch, size_t nSize) {
    if (nPending > 0) SHA256_Update(Context(ctx), pending, nPending);
    nPending = 0;
    if (nSize < sizeof(pending)) {
        std::memcpy(pending, pch, nSize);
        nPending = nSize;
    } else {
        SHA256_Update(Context(ctx), pch, nSize);
    }
}

uint256 CHashWriter::GetHash() {
    unsigned char hash1[SHA256_DIGEST_LENGTH];
    if (nPending > 0) SHA256_Update(Context(ctx), pending, nPending);
    nPending = 0;
    SHA256_Final(hash1, Context(ctx));
    return SecondSha256(hash1);
}
