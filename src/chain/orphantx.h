// The orphan pool: transactions from peers whose inputs spend a transaction not seen yet,
// kept until the parent arrives. The maps themselves (mapOrphanTransactions and
// mapOrphanTransactionsByPrev) live with the chain state; like them, these functions are
// guarded by cs_main, which the caller holds. Nothing here throws.
#pragma once

#include <cstdint>

#include "primitives/transaction.h"
#include "support/uint256.h"

// Largest serialised size of an orphan: an attacker can send transactions nobody can
// judge, so each one may cost at most this much memory.
static const unsigned int MAX_ORPHAN_TX_SIZE = 5000;
// The bound the transaction handler passes to LimitOrphanTxSize.
static const unsigned int MAX_ORPHAN_TRANSACTIONS = 40000;

// Stores a copy and links it under the parent of each input. False when it is already an
// orphan or too large.
bool AddOrphanTx(const CTransaction& tx);
// Removes one orphan and its parent links; an unknown id is ignored.
void EraseOrphanTx(const uint256& hash);
// Evicts orphans chosen at random points of the id order until at most nMaxOrphans remain;
// returns how many went.
unsigned int LimitOrphanTxSize(unsigned int nMaxOrphans);
