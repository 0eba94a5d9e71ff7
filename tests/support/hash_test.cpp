#include <gtest/gtest.h>

#include <openssl/evp.h>

#include <random>
#include <string>
#include <vector>

#include "support/hash.h"

namespace {

// The digest through OpenSSL's generic interface, which shares no code with hash.cpp's.
std::vector<unsigned char> Sha256Reference(const unsigned char* p, size_t n) {
    std::vector<unsigned char> out(32);
    unsigned int nOut = 0;
    EXPECT_EQ(EVP_Digest(p, n, out.data(), &nOut, EVP_sha256(), nullptr), 1);
    return out;
}

std::vector<unsigned char> Hash256Reference(const unsigned char* p, size_t n) {
    const std::vector<unsigned char> first = Sha256Reference(p, n);
    return Sha256Reference(first.data(), first.size());
}

std::vector<unsigned char> Bytes(const uint256& hash) { return std::vector<unsigned char>(hash.begin(), hash.end()); }

// Every length around the one-block boundary (55 bytes with the padding) and past two
// blocks, through each entry point: the single round, the double hash, the double hash of
// two parts split anywhere, and the hash writer.
TEST(HashLengths, EveryLengthAgreesWithTheReferenceDigest) {
    std::mt19937 rng(20261230);
    std::vector<unsigned char> data(140);
    for (unsigned char& b : data) b = (unsigned char)rng();
    for (size_t n = 0; n <= data.size(); n++) {
        const unsigned char* p = n ? data.data() : nullptr;
        unsigned char single[32];
        Sha256Bytes(p, n, single);
        ASSERT_EQ(std::vector<unsigned char>(single, single + 32), Sha256Reference(data.data(), n)) << n;

        const std::vector<unsigned char> expected = Hash256Reference(data.data(), n);
        ASSERT_EQ(Bytes(Hash256Bytes(p, n)), expected) << n;
        const size_t nSplit = n / 3;
        ASSERT_EQ(Bytes(Hash256Bytes(nSplit ? data.data() : nullptr, nSplit, n - nSplit ? data.data() + nSplit : nullptr,
                                     n - nSplit)),
                  expected)
            << n;
        CHashWriter writer(SERIAL_HASH, SERIAL_DEFAULT_VERSION);
        writer.write((const char*)data.data(), (int)n);
        ASSERT_EQ(Bytes(writer.GetHash()), expected) << n;
    }
}

}  // namespace
