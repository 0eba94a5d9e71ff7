// One connection to a peer (CNode): its socket, the message being built and the queue of
// finished messages waiting to be written, the queue of messages being received, what is
// known about the peer, and the relay bookkeeping of the connection (known sets, queues,
// request schedule, misbehaviour score) with the process-wide ban list.
// Locks of a node, each recursive: cs_vSendQueue (ssSend and the send queue; held by a
// sender for a whole message), cs_vRecvQueue (the receive queue), cs_vInvQueue (known and
// queued inventory), cs_vAddrQueue (known and queued addresses, addrLocalReported),
// cs_setHashesSeen (alerts exchanged), cs_mapPendingRequests, cs_mapAskedInFlight (items
// asked of the peer and not yet handled). Order: cs_main, cs_vNodes, then a node's locks,
// innermost cs_vSendQueue; cs_setBanned, cs_mapAskedInFlight and cs_hConnSocket (a plain
// mutex held for one send, one receive or the close of the socket) are leaves. AskFor and the
// request schedule need cs_main. A node is reference counted and deleted only by the
// socket handler once nobody uses it (CanBeDeleted). Only the serialisation throws here.
#pragma once

#include <atomic>
#include <cstdint>
#include <deque>
#include <map>
#include <mutex>
#include <set>
#include <string>
#include <vector>

#include "net/mruset.h"
#include "net/netbase.h"
#include "net/protocol.h"
#include "net/semaphore.h"
#include "support/logging.h"
#include "support/netaddress.h"
#include "support/serialize.h"
#include "support/streams.h"
#include "support/sync.h"
#include "support/uint256.h"

class CBlockIndex;
class CBlockLocator;
class CNode;

// Limits on what a peer may make this node hold, in units of 1000 bytes (-maxreceivebuffer,
// -maxsendbuffer); the send limit also bounds setInvSeen's entries.
static const unsigned int DEFAULT_MAX_RECEIVE_BUFFER = 5000;
static const unsigned int DEFAULT_MAX_SEND_BUFFER = 1000;
// Bound of a peer's waiting "getdata" requests and of the process's request records: the
// largest inventory one message may carry.
static const size_t MAX_ASK_FOR = 50000;
// A peer that answered one of this node's requests within this many seconds is still at
// work on the rest: what it was asked for is not asked of another peer meanwhile. Over a
// slow line a batch of large blocks takes far longer than the two minutes after which
// AskFor lets another peer be asked, and every block would cross both lines.
static const int64_t ANSWER_PROGRESS_SPAN = 120;
// Block hashes announced per "getblocks" answer; a full answer sets the continuation.
static const unsigned int GETBLOCKS_BATCH_LIMIT = 500;
// The inventory entries a "getblocks" of this node's lets the peer send as an answer (a
// batch and the tip the peer may add), and the most that many sent "getblocks" together
// leave awaited. A node whose orphans make it ask again and again (each parked block whose
// parent is missing sends one) is answered by an "inv" each time, all of it its own request,
// and must not take the answers for a flood; a peer that makes it send orphan after orphan
// still gets no more than 256 answers' worth past the flood limit, some 4.6 MB.
static const int64_t GETBLOCKS_ANSWER_ENTRIES = GETBLOCKS_BATCH_LIMIT + 1;
static const int64_t MAX_INV_ENTRIES_AWAITED = 256 * GETBLOCKS_ANSWER_ENTRIES;
// 1000 × the option as an unsigned 32-bit number, at least MIN_BUFFER_SIZE: a product past
// that range is its largest value (wrapped round, a huge option came out as a few bytes, or
// as none). At 0 the receive side would cut off every peer at its version and the sending
// side serve nobody (the handler serves a peer while less than this is queued for it), and
// setInvSeen (limit SendBufferSize / 1000, where 0 means none) would grow without bound.
unsigned int ReceiveFloodSize();  // -maxreceivebuffer
unsigned int SendBufferSize();    // -maxsendbuffer
static const unsigned int MIN_BUFFER_SIZE = 1000;
// What a receive queue may hold beside a message of legal size still arriving, when the flood
// size leaves less: that message must come whole before it can be used.
static const size_t RECEIVE_ROOM = 0x10000;

// An answer awaited from a peer: called with its parameter and the "reply" payload after the
// request hash.
struct CRequestTracker {
    void (*fn)(void*, CDataStream&) = nullptr;
    void* param1 = nullptr;
    bool IsNull() const { return fn == nullptr; }
};

// One incoming message: the 24 header bytes, then the payload as it arrives. The payload
// buffer grows with the bytes received, never to a size a header merely announced: to the
// next power of two of what arrived, at most to the announced size, so a complete message
// holds no spare room.
class CNetMessage {
public:
    bool fPayloadPhase;
    CDataStream ssHeaderBuf;
    CMessageHeader hdr;
    unsigned int nHeaderBytes;
    CDataStream ssPayload;
    unsigned int nPayloadBytes;
    // A complete "block" or "tx" that answers a request this node sent the peer (set by the
    // socket handler as it completes): it does not count toward the flood limit.
    bool fRequested;
    // When its last byte was read (GetTime()); 0 while it is incomplete. The handler may
    // come to it much later on a busy machine.
    int64_t nTimeArrived;

    CNetMessage(int nTypeIn, int nVersionIn);

    bool IsComplete() const { return fPayloadPhase && nPayloadBytes == hdr.nMessageSize; }
    void SetVersion(int nVersionIn) {
        ssHeaderBuf.SetVersion(nVersionIn);
        ssPayload.SetVersion(nVersionIn);
    }
    // Each returns the bytes consumed, or -1 when the header cannot be read or announces
    // more than MAX_SIZE.
    int readHeader(const char* pch, unsigned int nBytes);
    int readData(const char* pch, unsigned int nBytes);
    // What the message takes in memory: its record in the queue and its two buffers, each
    // as the allocator rounds it. Far more than its wire bytes for a small message.
    size_t GetMemoryUsage() const;
};

// The copy of a peer's state that getpeerinfo shows.
class CNodeStats {
public:
    uint64_t nPeerServices;
    int64_t nLastSendTime;
    int64_t nLastRecvTime;
    int64_t nConnectTime;
    std::string strPeerName;
    int nPeerVersion;
    std::string strPeerUserAgent;
    bool fInboundConn;
    int nPeerStartHeight;
    int nBanScore;
};

// A host's share of the log: the lines on its peers' bad messages (a bad header, a wrong
// checksum, a message shorter than its own fields, a failing handler), the error lines their
// messages lead to and the lines on their orphans. The first kPerMinute of each minute are
// logged, the rest only counted, with one line when the counting starts and the count with
// the next minute's first. Unbounded, a peer sending nothing but short messages grew
// debug.log by tens of megabytes a second (each message with its stack trace), one sending
// orphans by ten. The share is the host's (its address without the port), not the
// connection's: a peer that reconnected after every few bad messages got a fresh share each
// time, some 260 bytes of log for each 44-byte message. kTrackedHosts hosts are tracked at
// once; a new one past them takes the place of hosts whose share is settled, else it shares
// one overflow share with every other such host. Thread-safe.
class BadMessageReports {
public:
    static const unsigned int kPerMinute = 20;
    static const size_t kTrackedHosts = 1024;

    // Counts a line on a message of strPeer, at addrHost, at nNow (GetTime()); true when it
    // is logged.
    static bool Admit(int64_t nNow, const CNetAddr& addrHost, const std::string& strPeer);
    // Whether a line at nNow would be logged; counts nothing.
    static bool HasRoom(int64_t nNow, const CNetAddr& addrHost);
    // Forgets every host's share (tests).
    static void ForgetAll();
};

class CNode {
public:
    uint64_t nPeerServices;
    // The socket, INVALID_SOCKET once closed. The sending thread, the socket handler and
    // whichever thread disconnects use it at once: it is read without a lock, and each send,
    // receive and the close hold cs_hConnSocket, so that exactly one thread closes it and no
    // thread sends to or reads from its number after the close, when the system may have
    // given that number to another connection or file.
    std::atomic<SOCKET> hConnSocket;
    std::mutex cs_hConnSocket;
    CDataStream ssSend;               // the message being built; cs_vSendQueue
    // Bytes of vSendQueue not yet written, plus the written part of the front: changed under
    // cs_vSendQueue, and read without it by the message handler, which serves a peer no
    // more replies while the count is at the send buffer's size: atomic.
    std::atomic<size_t> nSendSize;
    size_t nSendOffset;               // bytes of the front buffer already written
    std::deque<CSerializeData> vSendQueue;  // finished messages, header and payload
    CCriticalSection cs_vSendQueue;

    std::deque<CNetMessage> vRecvQueue;  // cs_vRecvQueue
    CCriticalSection cs_vRecvQueue;
    int nRecvStreamVersion;              // cs_vRecvQueue
    // Set by the socket handler when the receive queue holds the most the peer may make this
    // node hold, and what is there answers this node's own requests: the socket is not read
    // until the message handler has drained the queue and cleared the flag. nRecvPausedSince
    // is when it was set (GetTime()). cs_vRecvQueue.
    bool fRecvPaused;
    int64_t nRecvPausedSince;
    // When the message the handler is working on arrived (its nTimeArrived); set by the pump
    // around each handler call and 0 outside one. Message handler thread only.
    int64_t nTimeMessageArrived;
    // The pump stopped with messages it could take still queued (a "getblocks" waiting for
    // the sending step to take the answer to the one before, or the peer's turn used up):
    // the peer is served again within a millisecond. Message handler thread only.
    bool fMoreToProcess = false;

    // When the socket last took bytes from this node and gave bytes to it (GetTime(), 0
    // before the first). Written by whichever thread sends (under cs_vSendQueue) or by the
    // socket handler as it reads, and read without a lock by the socket handler's
    // inactivity check and getpeerinfo: atomic.
    std::atomic<int64_t> nLastSendTime;
    std::atomic<int64_t> nLastRecvTime;
    int64_t nLastQueueEmptyTime;  // socket handler only
    int64_t nConnectTime;         // set before the node is listed, then only read
    CAddress addrPeer;
    std::string strPeerName;
    CService addrLocalReported;  // cs_vAddrQueue
    int nPeerVersion;
    std::string strPeerUserAgent;
    bool fOneShotConn;
    bool fPeerClient;
    bool fInboundConn;
    bool fOutboundConn;
    bool fHandshakeDone;
    std::atomic<bool> fMarkedForDisconnect;  // set by any thread, read by the handlers without a lock
    // The outbound slot this connection holds; returned when the node is removed.
    CSemaphoreGrant grantOutboundSlot;

protected:
    int nRefCount;  // changed under cs_vNodes once the node is listed

public:
    int nBanScore;

    std::map<uint256, CRequestTracker> mapPendingRequests;  // cs_mapPendingRequests
    CCriticalSection cs_mapPendingRequests;

    uint256 hashContinueAfter;
    const CBlockIndex* pindexLastLocatorStart;
    uint256 hashLastLocatorStop;
    int nPeerStartHeight;

    // Addresses waiting for the next "addr", and those the peer knows; cs_vAddrQueue.
    std::vector<CAddress> vAddrQueue;
    mruset<CAddress> setAddrSeen;
    CCriticalSection cs_vAddrQueue;
    // vAddrQueue holds the answer to the peer's "getaddr", which its next trickle pass sends;
    // cs_vAddrQueue.
    bool fGetAddrAnswerQueued = false;
    bool fAwaitingAddrReply;

    std::set<uint256> setHashesSeen;  // cs_setHashesSeen
    CCriticalSection cs_setHashesSeen;
    uint256 hashLastCheckpointSent;

    // Inventory the peer knows, and inventory waiting for the next "inv"; cs_vInvQueue.
    mruset<CInv> setInvSeen;
    std::vector<CInv> vInvQueue;
    CCriticalSection cs_vInvQueue;
    // "getdata" requests by the microsecond time they fall due, and where each item lies in
    // that schedule; cs_main. Changed through ScheduleGetData and UnscheduleGetData, which keep
    // the two together. An item is found through its entry, not by walking the schedule: a
    // peer announcing again, in reverse order, the 50,000 items it had just announced made
    // every one of them walk a schedule of 50,000 (17 s under cs_main for 3.6 MB sent).
    typedef std::multimap<int64_t, CInv> GetDataSchedule;
    GetDataSchedule mapGetDataSchedule;
    std::map<CInv, GetDataSchedule::iterator> mapGetDataScheduled;
    // Items of the peer's "getdata" not yet served because its send queue was full; served
    // before its next message. cs_vRecvQueue (the pump's).
    std::deque<CInv> vGetDataPending;
    // What this node asked the peer for with "getdata" and has not yet handled from it: when
    // the request went out (microseconds) and whether the answer has arrived in the receive
    // queue. At most MAX_ASK_FOR entries; beyond that a request goes out untracked.
    // cs_mapAskedInFlight, a leaf lock (the socket handler marks answers under cs_vRecvQueue,
    // the sending step records requests under cs_main).
    // nOrder is the request's place among all this node sent the peer (from 1): a peer
    // serves "getdata" in the order asked, so once a later request was answered, an earlier
    // one still missing was skipped (the peer no longer had it) and is not on its way.
    struct AskedItem {
        int64_t nSentTime;
        bool fArrived;
        uint64_t nOrder = 0;
    };
    std::map<CInv, AskedItem> mapAskedInFlight;
    // Requests tracked so far, the order of the latest one answered, and when that answer's
    // last byte came (GetTime(), 0 = none yet). cs_mapAskedInFlight.
    uint64_t nRequestsTracked = 0;
    uint64_t nLastAnsweredOrder = 0;
    int64_t nLastAnswerTime = 0;
    // Inventory entries the "getblocks" this node sent may still bring (SendGetBlocks adds
    // GETBLOCKS_ANSWER_ENTRIES, at most MAX_INV_ENTRIES_AWAITED in all); an arriving "inv"
    // within it counts as requested and uses its entries up. cs_mapAskedInFlight.
    int64_t nInvEntriesAwaited = 0;
    CCriticalSection cs_mapAskedInFlight;

    // A connection on hSocketIn (an outbound one sends "version" at once). The name is the
    // one used to reach the peer; empty gives the address and port.
    CNode(SOCKET hSocketIn, const CAddress& addrIn, const std::string& strNameIn = "", bool fInboundIn = false);
    // A node without a socket: queued messages stay queued (the chain's callers and tests).
    explicit CNode(const CService& addrIn, const std::string& strNameIn = "", bool fInboundIn = false);
    ~CNode();
    CNode(const CNode&) = delete;
    CNode& operator=(const CNode&) = delete;

    int GetRefCount();
    CNode* AcquireRef() {
        nRefCount++;
        return this;
    }
    void ReleaseRef() { nRefCount--; }
    // The socket handler deletes a node only when nobody holds a reference and every lock of
    // the node can be taken at once.
    bool CanBeDeleted();

    // ---- Receiving ----
    // Appends received bytes to the receive queue; false when a header cannot be accepted.
    // Caller holds cs_vRecvQueue.
    bool ReceiveMsgBytes(const char* pch, unsigned int nBytes);
    // Memory the receive queue takes (CNetMessage::GetMemoryUsage of each message), which
    // the flood limit bounds. Counted by wire bytes alone, a peer sending empty messages
    // made each 24 bytes cost some 170. Summed afresh on each call; cs_vRecvQueue.
    size_t GetTotalRecvSize() const;
    // The part of it that answers no request of this node's (fRequested clear; a message
    // still arriving counts here); cs_vRecvQueue.
    size_t GetUnrequestedRecvSize() const;
    // The most the receive queue may hold before the peer is held back or cut off: the flood
    // size, and while a message of up to MAX_BLOCK_SIZE bytes (a block of the largest size)
    // arrives, at least what it will take whole plus the flood size (at most RECEIVE_ROOM)
    // beside it. A flood size below one block thus never cuts off the peer that sends the
    // block, and the default's bound is unchanged. cs_vRecvQueue.
    size_t GetReceiveLimit() const;
    // Marks the complete messages from nFirst on that answer an item in mapAskedInFlight not
    // yet arrived, or an "inv" within nInvEntriesAwaited (fRequested). Caller holds
    // cs_vRecvQueue.
    void MarkRequestedAnswers(size_t nFirst);
    // The answer for the item came in whole (socket handler): true when it answers a request
    // in mapAskedInFlight not yet answered. Takes cs_mapAskedInFlight.
    bool MarkAnswerArrived(const CInv& inv);
    // Until when (GetTime() seconds) the item counts as on its way from this peer, 0 when it
    // does not: it arrived and waits for the message handler, or the peer answered one of
    // this node's requests within ANSWER_PROGRESS_SPAN and has not yet reached this one in
    // the order asked. Takes cs_mapAskedInFlight.
    int64_t AnswerComingUntil(const CInv& inv, int64_t nNow);

    // ---- Sending ----
    // BeginMessage takes cs_vSendQueue, which EndMessage or AbortMessage releases; between
    // them the caller appends the payload to ssSend.
    void BeginMessage(const char* pszCommand);
    void AbortMessage();
    void EndMessage();

    // Builds one message from the payload values in order and queues it whole. If a value
    // throws while it is written, nothing is queued and the exception passes on.
    template <typename... Args>
    void PushMessage(const char* pszCommand, const Args&... args) {
        BeginMessage(pszCommand);
        try {
            ((void)(ssSend << args), ...);
        } catch (...) {
            AbortMessage();
            throw;
        }
        EndMessage();
    }

    void PushVersion();
    void CloseSocketDisconnect();
    void copyStats(CNodeStats& stats);

    // ---- Relay bookkeeping ----
    // Queues the entry for the next "inv" unless the peer already knows it.
    void PushInventory(const CInv& inv);
    // Queues the entry even when the peer was told of it before: for what the peer asks
    // for by name (a "getblocks" range), which it evidently no longer holds.
    void PushInventoryAgain(const CInv& inv);
    void AddInventoryKnown(const CInv& inv);
    // Whether a block announcement waits in vInvQueue (takes cs_vInvQueue).
    bool HasBlockInventoryQueued();
    // Queues a valid address for the next "addr" unless the peer already knows it.
    void PushAddress(const CAddress& addr);
    void AddAddressKnown(const CAddress& addr);

    // Schedules a "getdata" for the item: two minutes after any earlier request for it from
    // any peer, never before one second ago, and strictly after every earlier call. A peer
    // with MAX_ASK_FOR requests waiting gets no more until some went out; while
    // mapAlreadyAskedFor holds MAX_ASK_FOR records a new item is asked for unrecorded (due
    // at once). So announcements, which cost a peer nothing, cannot grow memory without
    // end. An item already waiting in this peer's schedule is left as it is: the peer
    // announcing it again (and every orphan of a block it lacks asks for that block again)
    // must not push the item's request, from every peer, two more minutes away each time.
    // Caller holds cs_main.
    void AskFor(const CInv& inv);
    // For a peer going away: the requests it was to send and never did stop delaying the
    // same items from other peers. Caller holds cs_main.
    void ReleaseUnsentRequests();
    // The schedule's entry for the item due at nTime (an item is scheduled once: one already
    // scheduled is moved), and the removal of an entry. Caller holds cs_main.
    void ScheduleGetData(int64_t nTime, const CInv& inv);
    void UnscheduleGetData(GetDataSchedule::iterator it);

    // The sending step sent "getdata" for the item at nTime (microseconds).
    void NoteRequestSent(const CInv& inv, int64_t nTime);
    // The message handler took the peer's answer for the item (whatever became of it).
    void ForgetRequest(const CInv& inv);
    // For a peer going away: what it was asked for and this node never handled from it (not
    // sent, or lost with its receive queue) is asked at once of the peer that has it
    // scheduled soonest, instead of when the spacing of AskFor would let that peer ask;
    // with no such peer, the next announcement of the item is asked for at once. An item
    // on its way from another peer is left to it. Caller holds cs_main and cs_vNodes; this
    // node is no longer listed in vNodes.
    void ReleaseRequestsInFlight();

    // Sends "getblocks" from pindexBegin's locator up to hashEnd, unless it repeats the
    // previous request to this peer.
    void PushGetBlocks(const CBlockIndex* pindexBegin, const uint256& hashEnd);
    // Sends "getblocks" with the locator and stop hash as they are, and awaits its answer's
    // inventory (nInvEntriesAwaited): every "getblocks" goes out through here.
    void SendGetBlocks(const CBlockLocator& locator, const uint256& hashStop);

    // Adds to the score; at -banscore (100) bans the address for -bantime (86,400 s) and
    // disconnects. A peer on a local address is scored and disconnected the same way but
    // never enters the ban list. True when the peer was disconnected for it.
    bool Misbehaving(int nHowMuch);

    // True while the address is banned.
    static bool IsBanned(const CNetAddr& addr);
    // Ban ends by address, the live ones and those run out since the last new address
    // came in (which removes them); cs_setBanned, a leaf lock.
    static std::map<CNetAddr, int64_t> setBanned;
    static CCriticalSection cs_setBanned;

private:
    void InitFields(SOCKET hSocketIn, const CAddress& addrIn, const std::string& strNameIn, bool fInboundIn);
};

// Writes queued bytes without blocking; the caller holds pnode->cs_vSendQueue.
void SocketSendData(CNode* pnode);

// The latest request time (microseconds) scheduled or sent for each item with any peer;
// cs_main.
extern std::map<CInv, int64_t> mapAlreadyAskedFor;
// Records the time an item was asked for; a new item only while fewer than MAX_ASK_FOR
// are recorded. Caller holds cs_main.
void NoteAskedFor(const CInv& inv, int64_t nTime);

// The connected peers, in the order they were added; cs_vNodes (recursive).
extern std::vector<CNode*> vNodes;
extern CCriticalSection cs_vNodes;

// Service bits this node announces (always NODE_NETWORK).
extern uint64_t nLocalServices;
// Nonce of the last "version" this node sent; a "version" carrying it is from this node.
extern uint64_t nLocalHostNonce;
