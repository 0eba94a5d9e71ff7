// What the library's tests share: one parameter set per test process, derived from the test
// network's modulus at security level 80 (about a second), and a few coins minted under it.
// Both are made on first use and live until the process ends; tests only read them.
#pragma once

#include <memory>
#include <vector>

#include "ombrin/coin.h"
#include "ombrin/networkmodulus.h"
#include "ombrin/params.h"
#include "support/streams.h"
#include "support/version.h"

namespace ombrin_test {

inline const libombrin::Params& SharedParams() {
    static const libombrin::Params params(GetOmbrinNetworkModulus(true), 80);
    return params;
}

// The first n coins of a process-wide list, minted as needed (a fraction of a second each).
inline const std::vector<std::unique_ptr<libombrin::PrivateCoin>>& SharedCoins(size_t n) {
    static std::vector<std::unique_ptr<libombrin::PrivateCoin>> coins;
    while (coins.size() < n)
        coins.push_back(std::make_unique<libombrin::PrivateCoin>(&SharedParams(), libombrin::DENOMINATION_50));
    return coins;
}

inline CDataStream NewStream() { return CDataStream(SERIAL_NETWORK, PROTOCOL_VERSION); }

// The bytes an object writes into a stream.
template <typename T>
std::vector<unsigned char> SerializedBytes(const T& obj) {
    CDataStream ss = NewStream();
    ss << obj;
    return std::vector<unsigned char>(ss.begin(), ss.end());
}

inline CDataStream StreamOf(const std::vector<unsigned char>& bytes) {
    return CDataStream(bytes, SERIAL_NETWORK, PROTOCOL_VERSION);
}

}  // namespace ombrin_test

namespace ombrin_test {

// A proof's stream form read as its plain list of numbers, to change one and write it back.
inline std::vector<CBigNum> ReadNumbers(CDataStream& ss, size_t n) {
    std::vector<CBigNum> numbers(n);
    for (CBigNum& number : numbers) ss >> number;
    return numbers;
}

inline void WriteNumbers(CDataStream& ss, const std::vector<CBigNum>& numbers) {
    for (const CBigNum& number : numbers) ss << number;
}

}  // namespace ombrin_test
