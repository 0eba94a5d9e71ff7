// Hashes of the chain: Hash256 (SHA-256 of the SHA-256 digest) for block, transaction and
// merkle identifiers, Hash160 (RIPEMD-160 of the SHA-256 digest) for key and script ids.
// A digest is stored in digest order, so its first byte is the number's least significant.
// CHashWriter is a serialisation stream into SHA-256; a record's hash is SerializeHash of it
// (type SERIAL_HASH, version SERIAL_DEFAULT_VERSION), equal to Hash256 of the same bytes.
// All functions are pure and take no lock, so threads hash in parallel; a CHashWriter
// belongs to one thread and is used once.
#pragma once

#include <cassert>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <vector>

#include "support/serialize.h"
#include "support/uint256.h"

uint256 Hash256Bytes(const void* p, size_t n);
uint256 Hash256Bytes(const void* p1, size_t n1, const void* p2, size_t n2);
uint160 Hash160Bytes(const void* p, size_t n);
// Single rounds, for the script operators that expose them.
void Sha256Bytes(const void* p, size_t n, unsigned char out[32]);
void Ripemd160Bytes(const void* p, size_t n, unsigned char out[20]);
void Sha1Bytes(const void* p, size_t n, unsigned char out[20]);

// Ranges of contiguous elements (pointers or vector/string iterators); an empty range
// hashes the empty input.
template <typename It>
inline uint256 Hash256(const It pbegin, const It pend) {
    const size_t n = (pend - pbegin) * sizeof(pbegin[0]);
    return Hash256Bytes(n ? (const void*)&pbegin[0] : nullptr, n);
}
template <typename It1, typename It2>
inline uint256 Hash256(const It1 p1begin, const It1 p1end, const It2 p2begin, const It2 p2end) {
    const size_t n1 = (p1end - p1begin) * sizeof(p1begin[0]);
    const size_t n2 = (p2end - p2begin) * sizeof(p2begin[0]);
    return Hash256Bytes(n1 ? (const void*)&p1begin[0] : nullptr, n1, n2 ? (const void*)&p2begin[0] : nullptr, n2);
}
template <typename It>
inline uint160 Hash160(const It pbegin, const It pend) {
    const size_t n = (pend - pbegin) * sizeof(pbegin[0]);
    return Hash160Bytes(n ? (const void*)&pbegin[0] : nullptr, n);
}
inline uint160 Hash160(const std::vector<unsigned char>& vch) { return Hash160(vch.begin(), vch.end()); }

// Serialisation stream whose bytes go into SHA-256; GetHash gives Hash256 of them. Small
// writes (a serialised object is mostly fields of a few bytes) gather in a buffer that goes
// to the hash in one call when full and at the end.
class CHashWriter {
private:
    // Storage for the SHA-256 context, kept opaque so that only hash.cpp sees the library.
    alignas(16) unsigned char ctx[128];
    unsigned char pending[256];
    size_t nPending = 0;

    // Hands the gathered bytes, then pch's, to the hash.
    void Absorb(const char* pch, size_t nSize);

public:
    int nType;
    int nVersion;

    CHashWriter(int nTypeIn, int nVersionIn);

    void Init();
    CHashWriter& write(const char* pch, int nSize) {
        assert(nSize >= 0);
        if ((size_t)nSize <= sizeof(pending) - nPending) {
            std::memcpy(pending + nPending, pch, (size_t)nSize);
            nPending += (size_t)nSize;
        } else {
            Absorb(pch, (size_t)nSize);
        }
        return *this;
    }
    // Finishes the context: call once.
    uint256 GetHash();

    int GetType() const { return nType; }
    int GetVersion() const { return nVersion; }

    template <typename T>
    CHashWriter& operator<<(const T& obj) {
        ::SerReadWrite(*this, obj, nType, nVersion, CSerActionSerialize());
        return *this;
    }
};

template <typename T>
uint256 SerializeHash(const T& obj, int nType = SERIAL_HASH, int nVersion = SERIAL_DEFAULT_VERSION) {
    CHashWriter ss(nType, nVersion);
    ss << obj;
    return ss.GetHash();
}
