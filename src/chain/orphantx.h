// The orphan pool: transactions from peers whose inputs spend a transaction not seen yet,
// kept until the parent arrives. The maps themselves (mapOrphanTransactions and
// mapOrphanTransactionsByPrev) live with the chain state; like them, these functions are
// guarded by cs_main, which the caller holds. The pool is bounded by count and by the
// memory its entries take; eviction picks random orphans. Nothing here throws.
#pragma once

#include <cstddef>
#include <cstdint>

#include "primitives/transaction.h"
#include "support/uint256.h"

// Largest serialised size of an orphan: an attacker can send transactions nobody can
// judge, so each one may cost at most this much memory.
static const unsigned int MAX_ORPHAN_TX_SIZE = 5000;
// The bound the transaction handler passes to LimitOrphanTxSize.
static const unsigned int MAX_ORPHAN_TRANSACTIONS = 40000;
// The memory all orphans may take together: what the count and size bounds above allow in
// serialised bytes. Held in memory an orphan takes several times its serialised size (each
// input is a record of its own and a link under its parent, about 270 bytes for the 41
// bytes it takes on the wire), so the count alone let one peer fill 1.3 GB with orphans of
// many inputs; honest orphans, of a few inputs, stay far below this at the full count.
static const size_t MAX_ORPHAN_TX_MEMORY = (size_t)MAX_ORPHAN_TRANSACTIONS * MAX_ORPHAN_TX_SIZE;

// Stores a copy and links it under the parent of each input. False when it is already an
// orphan or too large.
bool AddOrphanTx(const CTransaction& tx);
// Removes one orphan and its parent links; an unknown id is ignored.
void EraseOrphanTx(const uint256& hash);
// Evicts orphans chosen at random points of the id order until at most nMaxOrphans remain
// and they take at most MAX_ORPHAN_TX_MEMORY; returns how many went.
unsigned int LimitOrphanTxSize(unsigned int nMaxOrphans);

// The memory an orphan is charged while it is stored: its entry in mapOrphanTransactions
// with the transaction's buffers, and its links under each of its parents, each as the
// allocator rounds it. A function of the transaction alone, so storing and erasing it
// charge and release the same amount.
size_t OrphanTxMemory(const CTransaction& tx);
// The memory charged for all stored orphans.
size_t OrphanTxPoolBytes();
