// One connected peer as the chain sees it: what the peer announced, what it already knows,
// what is queued for it (inventory, getdata requests, finished messages) and its
// misbehaviour score, plus the process-wide peer list and ban list. Nothing here touches a
// socket: finished messages wait in vSendQueue for the socket layer to frame and write.
// Locks: cs_vNodes guards vNodes (taken after cs_main and cs_hashSyncCheckpoint); a node's
// cs_vInvQueue and cs_vSendQueue guard their queues; AskFor and PushGetBlocks need cs_main.
#pragma once

#include <cstdint>
#include <deque>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "net/netaddress.h"
#include "net/protocol.h"
#include "support/logging.h"
#include "support/serialize.h"
#include "support/streams.h"
#include "support/sync.h"
#include "support/uint256.h"

class CBlockIndex;

// Version a connection's messages are written with until the handshake agrees on another.
static const int INIT_PROTO_VERSION = 209;

// A finished outgoing message: its command and its serialised payload.
struct CQueuedMessage {
    std::string strCommand;
    CSerializeData vchPayload;
};

class CNode {
public:
    CService addrPeer;
    std::string strPeerName;
    bool fInboundConn;
    bool fMarkedForDisconnect;

    // Best height the peer announced in its version message; -1 when it announced none.
    int nPeerStartHeight;
    // The last sync checkpoint sent to or received from the peer; keeps relays from
    // sending the same checkpoint twice in a row.
    uint256 hashLastCheckpointSent;
    int nBanScore;

    // Arguments of the last "getblocks" sent, so that a repeat is not sent again.
    const CBlockIndex* pindexLastLocatorStart;
    uint256 hashLastLocatorStop;

    // Inventory the peer knows, and inventory waiting for the next "inv"; cs_vInvQueue.
    std::set<CInv> setInvSeen;
    std::vector<CInv> vInvQueue;
    CCriticalSection cs_vInvQueue;

    // "getdata" requests by the microsecond time they fall due; cs_main.
    std::multimap<int64_t, CInv> mapGetDataSchedule;

    // Send version and the finished messages, oldest first; cs_vSendQueue.
    int nSendVersion;
    std::deque<CQueuedMessage> vSendQueue;
    CCriticalSection cs_vSendQueue;

    explicit CNode(const CService& addrIn, const std::string& strNameIn = "", bool fInboundIn = false);
    CNode(const CNode&) = delete;
    CNode& operator=(const CNode&) = delete;

    // Queues the entry for the next "inv" unless the peer already knows it.
    void PushInventory(const CInv& inv);
    void AddInventoryKnown(const CInv& inv);

    // Schedules a "getdata" for the item: two minutes after any earlier request for it from
    // any peer, never before one second ago, and strictly after every earlier call.
    void AskFor(const CInv& inv);

    // Sends "getblocks" from pindexBegin's locator up to hashEnd, unless it repeats the
    // previous request to this peer.
    void PushGetBlocks(const CBlockIndex* pindexBegin, const uint256& hashEnd);

    // Adds to the score; at -banscore (100) bans the address for -bantime (86,400 s) and
    // disconnects. A peer on a local address is only warned about. True when banned.
    bool Misbehaving(int nHowMuch);
    void CloseSocketDisconnect();

    // Builds one message from the payload values in order and queues it whole. If a value
    // throws while it is written, nothing is queued and the exception passes on.
    template <typename... Args>
    void PushMessage(const char* pszCommand, const Args&... args) {
        LOCK(cs_vSendQueue);
        BeginMessage(pszCommand);
        CDataStream ssPayload(SERIAL_NETWORK, nSendVersion);
        try {
            ((void)(ssPayload << args), ...);
        } catch (...) {
            AbortMessage();
            throw;
        }
        EndMessage(pszCommand, ssPayload);
    }

    // True while the address is banned.
    static bool IsBanned(const CNetAddr& addr);
    // Ban ends by address; cs_setBanned, a leaf lock.
    static std::map<CNetAddr, int64_t> setBanned;
    static CCriticalSection cs_setBanned;

private:
    void BeginMessage(const char* pszCommand);
    void AbortMessage();
    void EndMessage(const char* pszCommand, const CDataStream& ssPayload);
};

// The latest request time (microseconds) scheduled for each item with any peer; cs_main.
extern std::map<CInv, int64_t> mapAlreadyAskedFor;

// The connected peers, in the order they were added; cs_vNodes (recursive).
extern std::vector<CNode*> vNodes;
extern CCriticalSection cs_vNodes;
