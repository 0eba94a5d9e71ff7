// A hasher for containers keyed by a uint256 (block hashes, transaction ids). Such hashes
// are mostly uniform, but a peer can grind the low bits of the ones it relays, so the
// bucket comes from a mix of two words keyed by a secret drawn on first use, not from the
// hash itself. Safe to call from any thread; the secret is the same for the whole process.
#pragma once

#include <cstddef>

#include "support/uint256.h"

struct KeyedUint256Hasher {
    size_t operator()(const uint256& hash) const;
};
