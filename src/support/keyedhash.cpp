/*
 * Mixes two words of the hash with two random keys by xor, multiply and shift.
 */
#include "support/keyedhash.h"

#include <cstdint>

#include "support/random.h"

namespace {

struct HasherKeys {
    uint64_t k0 = 0, k1 = 0;
    HasherKeys() {
        GetRandBytes((unsigned char*)&k0, sizeof(k0));
        GetRandBytes((unsigned char*)&k1, sizeof(k1));
    }
};

const HasherKeys& Keys() {
    // Drawn once, because changed keys would strand entries already in a container.
    static const HasherKeys keys;
    return keys;
}

}  // namespace

size_t KeyedUint256Hasher::operator()(const uint256& hash) const {
    const uint64_t kMul = 0x9e3779b97f4a7c15ull;
    const HasherKeys& keys = Keys();
    uint64_t h = (hash.Get64(0) ^ keys.k0) * kMul;
    h ^= h >> 29;
    h = (h ^ hash.Get64(1) ^ keys.k1) * kMul;
    // Products carry only upward, so this folds high bits into the low ones.
    h ^= h >> 32;
    return (size_t)h;
}
