// Repeatable random draws for the library's known-answer tests. While a RepeatableDraws
// lives, every CBigNum::randBignum takes its bytes from one stream: SHA-256 of the seed text
// followed by a block counter (8 bytes, little-endian), block after block. The stream is
// simple enough to recompute outside this program. Construct it on the test's thread while
// no other thread draws; its destructor gives randBignum back to OpenSSL's generator.
#pragma once

#include <openssl/sha.h>

#include <cstdint>
#include <cstring>
#include <string>

#include "support/bignum.h"

namespace ombrin_test {

class RepeatableDraws {
public:
    explicit RepeatableDraws(const std::string& strSeed) : seed(strSeed) {
        SetRandBignumByteSource([this](unsigned char* pch, size_t nBytes) { Fill(pch, nBytes); });
    }
    ~RepeatableDraws() { SetRandBignumByteSource(nullptr); }
    RepeatableDraws(const RepeatableDraws&) = delete;
    RepeatableDraws& operator=(const RepeatableDraws&) = delete;

private:
    void Fill(unsigned char* pch, size_t nBytes) {
        while (nBytes > 0) {
            if (nUsed == sizeof(block)) NextBlock();
            const size_t n = std::min(nBytes, sizeof(block) - nUsed);
            memcpy(pch, block + nUsed, n);
            pch += n;
            nBytes -= n;
            nUsed += n;
        }
    }
    void NextBlock() {
        std::string input = seed;
        for (int i = 0; i < 8; i++) input.push_back((char)((nCounter >> (8 * i)) & 0xff));
        SHA256(reinterpret_cast<const unsigned char*>(input.data()), input.size(), block);
        nCounter++;
        nUsed = 0;
    }

    std::string seed;
    uint64_t nCounter = 0;
    unsigned char block[SHA256_DIGEST_LENGTH];
    size_t nUsed = sizeof(block);
};

}  // namespace ombrin_test
