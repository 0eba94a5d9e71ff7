/*
 * Stores a transaction's serialised bytes under its inventory entry, then queues that entry on
 * each node in vNodes.
 */
#include "net/relay.h"

#include "net/node.h"
#include "support/timedata.h"
#include "support/version.h"

std::map<CInv, CDataStream> mapRelay;
std::deque<std::pair<int64_t, CInv>> vRelayExpiration;
CCriticalSection cs_mapRelay;

void RelayInventory(const CInv& inv) {
    LOCK(cs_vNodes);
    for (CNode* pnode : vNodes) pnode->PushInventory(inv);
}

void RelayTransaction(const CTransaction& tx, const uint256& hash) {
    CDataStream ss(SERIAL_NETWORK, PROTOCOL_VERSION);
    ss.reserve(10000);
    ss << tx;
    RelayTransaction(tx, hash, ss);
}

void RelayTransaction(const CTransaction&, const uint256& hash, const CDataStream& ss) {
    const CInv inv(MSG_TX, hash);
    {
        LOCK(cs_mapRelay);
        // Expired entries go only here, at the next relay after their time.
        while (!vRelayExpiration.empty() && vRelayExpiration.front().first < GetTime()) {
            mapRelay.erase(vRelayExpiration.front().second);
            vRelayExpiration.pop_front();
        }
        mapRelay.insert(std::make_pair(inv, ss));
        // The fixed offset keeps the queue in relay order, so the loop above checks only the
        // front: stored at 1000, due at 1900, dropped from 1901.
        vRelayExpiration.push_back(std::make_pair(GetTime() + 15 * 60, inv));
    }
    // Announced after storing, so the bytes are there when a peer asks.
    RelayInventory(inv);
}
