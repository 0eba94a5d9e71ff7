// How log lines name chain objects: a block by the first 20 hexadecimal characters of its
// hash, a transaction by the first 10, unless a line is meant to print the full hash; a
// chain trust in decimal.
#pragma once

#include <cstdint>
#include <cstring>
#include <iterator>
#include <string>

#include "support/uint256.h"

inline std::string ShortBlockHash(const uint256& hash) { return hash.ToString().substr(0, 20); }
inline std::string ShortTxHash(const uint256& hash) { return hash.ToString().substr(0, 10); }

// Decimal, as the big-number type prints it, without building one: every connected block
// logs a trust. Divides the words by 10^9 repeatedly, nine digits at a time.
inline std::string TrustText(const uint256& trust) {
    uint32_t words[8];
    std::memcpy(words, trust.begin(), sizeof(words));
    char digits[80];
    size_t nDigits = 0;
    int nTop = 7;
    while (nTop >= 0 && words[nTop] == 0) nTop--;
    while (nTop >= 0) {
        uint64_t nRemainder = 0;
        for (int i = nTop; i >= 0; i--) {
            const uint64_t nCurrent = (nRemainder << 32) | words[i];
            words[i] = (uint32_t)(nCurrent / 1000000000u);
            nRemainder = nCurrent % 1000000000u;
        }
        while (nTop >= 0 && words[nTop] == 0) nTop--;
        // Nine digits of the chunk, fewer for the most significant one.
        for (int i = 0; i < 9 && (nTop >= 0 || nRemainder != 0); i++) {
            digits[nDigits++] = (char)('0' + nRemainder % 10);
            nRemainder /= 10;
        }
    }
    if (nDigits == 0) return "0";
    return std::string(std::make_reverse_iterator(digits + nDigits), std::make_reverse_iterator(digits));
}
