// The low-level digest calls are the library's fastest path for many small updates; they
// are deprecated in OpenSSL 3, so their use stays in this file.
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

// The outer round of a double SHA-256 over the inner digest.
uint256 SecondSha256(const unsigned char (&hash1)[SHA256_DIGEST_LENGTH]) {
    uint256 hash2;
    SHA256(hash1, sizeof(hash1), hash2.begin());
    return hash2;
}
}  // namespace

uint256 Hash256Bytes(const void* p, size_t n) {
    unsigned char hash1[SHA256_DIGEST_LENGTH];
    SHA256(Bytes(p), n, hash1);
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
    SHA256(Bytes(p), n, hash1);
    uint160 hash2;
    RIPEMD160(hash1, sizeof(hash1), hash2.begin());
    return hash2;
}

static_assert(sizeof(SHA256_CTX) <= 128, "CHashWriter's context storage is too small");

static SHA256_CTX* Context(unsigned char* storage) { return reinterpret_cast<SHA256_CTX*>(storage); }

CHashWriter::CHashWriter(int nTypeIn, int nVersionIn) : nType(nTypeIn), nVersion(nVersionIn) { Init(); }

void CHashWriter::Init() { SHA256_Init(Context(ctx)); }

CHashWriter& CHashWriter::write(const char* pch, int nSize) {
    assert(nSize >= 0);
    SHA256_Update(Context(ctx), pch, nSize);
    return *this;
}

uint256 CHashWriter::GetHash() {
    unsigned char hash1[SHA256_DIGEST_LENGTH];
    SHA256_Final(hash1, Context(ctx));
    return SecondSha256(hash1);
}
