// Relay: announcing a transaction to every peer and keeping its serialised form for 15
// minutes so that peers asking for it get exactly the bytes announced. cs_mapRelay guards
// mapRelay and vRelayExpiration and is held only for the store update; RelayInventory takes
// cs_vNodes and each node's cs_vInvQueue after it is released. Callable from any thread
// (message handler under cs_main, wallet, RPC). Nothing here throws but the serialisation.
#pragma once

#include <cstdint>
#include <deque>
#include <map>
#include <utility>

#include "net/protocol.h"
#include "primitives/transaction.h"
#include "support/streams.h"
#include "support/sync.h"
#include "support/uint256.h"

// Queues the entry for announcement on every connected peer.
void RelayInventory(const CInv& inv);
// Serialises tx (network form, version 3000000), stores and announces it.
void RelayTransaction(const CTransaction& tx, const uint256& hash);
// Stores ss (tx's serialised form) under the transaction's entry unless one is stored,
// drops the stored objects whose 15 minutes are over, and announces the entry.
void RelayTransaction(const CTransaction& tx, const uint256& hash, const CDataStream& ss);

// The serialised objects kept for "getdata", and when each store entry is dropped.
extern std::map<CInv, CDataStream> mapRelay;
extern std::deque<std::pair<int64_t, CInv>> vRelayExpiration;
extern CCriticalSection cs_mapRelay;
