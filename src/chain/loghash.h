// How log lines name chain objects: a block by the first 20 hexadecimal characters of its
// hash, a transaction by the first 10, unless a line is meant to print the full hash.
#pragma once

#include <string>

#include "support/uint256.h"

inline std::string ShortBlockHash(const uint256& hash) { return hash.ToString().substr(0, 20); }
inline std::string ShortTxHash(const uint256& hash) { return hash.ToString().substr(0, 10); }
