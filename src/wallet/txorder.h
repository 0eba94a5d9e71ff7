// The order in which a set of unconfirmed transactions can be offered to the memory pool:
// every transaction after those of the set whose outputs it spends. The pool refuses a
// transaction whose inputs it cannot find yet, and the wallet's records come in hash order,
// which knows nothing of who spends whom. Pure functions over the caller's transactions;
// nothing is kept, locked or thrown (apart from std::bad_alloc).
#pragma once

#include <cstddef>
#include <vector>

#include "primitives/transaction.h"

// Positions into vtx, each once: a transaction comes after every other transaction of vtx
// that it spends from, and otherwise the given order is kept. A second copy of one id
// counts as a parent of nothing. Runs without recursion, so chains of any length are fine.
std::vector<size_t> ParentsFirstOrder(const std::vector<const CTransaction*>& vtx);
