#include "net/node.h"

#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <bit>
#include <cassert>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <limits>
#include <map>
#include <mutex>

#include "chain/chainstate.h"
#include "chain/txcheck.h"
#include "net/localaddr.h"
#include "net/netbase.h"
#include "net/netwake.h"
#include "primitives/block.h"
#include "support/hash.h"
#include "support/heapsize.h"
#include "support/options.h"
#include "support/random.h"
#include "support/strencodings.h"
#include "support/timedata.h"
#include "support/version.h"

std::map<CInv, int64_t> mapAlreadyAskedFor;
uint64_t nLocalServices = NODE_NETWORK;
uint64_t nLocalHostNonce = 0;

std::map<CNetAddr, int64_t> CNode::setBanned;
CCriticalSection CNode::cs_setBanned;

namespace {

// Addresses a peer is remembered to know, per connection.
const size_t nMaxAddrSeen = 5000;

// The payload room readData has reserved once nReceived of nAnnounced bytes came.
size_t PayloadRoom(size_t nReceived, size_t nAnnounced) {
    return nReceived == 0 ? 0 : std::min(std::bit_ceil(nReceived), nAnnounced);
}

bool IsTransientSocketError(int nErr) {
    return nErr == EINTR || nErr == EAGAIN || nErr == EWOULDBLOCK || nErr == EINPROGRESS || nErr == EMSGSIZE;
}

}  // namespace

namespace {

// 1000 × an option in thousands of bytes, held to the unsigned 32-bit range.
unsigned int ThousandBytes(int64_t nValue) {
    if (nValue <= 0) return 0;
    if (nValue > static_cast<int64_t>(std::numeric_limits<unsigned int>::max() / 1000))
        return std::numeric_limits<unsigned int>::max();
    return static_cast<unsigned int>(nValue * 1000);
}

}  // namespace

unsigned int ReceiveFloodSize() {
    return std::max(ThousandBytes(GetArg("-maxreceivebuffer", (int64_t)DEFAULT_MAX_RECEIVE_BUFFER)), MIN_BUFFER_SIZE);
}

unsigned int SendBufferSize() {
    return std::max(ThousandBytes(GetArg("-maxsendbuffer", (int64_t)DEFAULT_MAX_SEND_BUFFER)), MIN_BUFFER_SIZE);
}

// ---- CNetMessage ----

CNetMessage::CNetMessage(int nTypeIn, int nVersionIn)
    : fPayloadPhase(false),
      ssHeaderBuf(nTypeIn, nVersionIn),
      nHeaderBytes(0),
      ssPayload(nTypeIn, nVersionIn),
      nPayloadBytes(0),
      fRequested(false),
      nTimeArrived(0) {
    ssHeaderBuf.resize(CMessageHeader::HEADER_SIZE);
}

int CNetMessage::readHeader(const char* pch, unsigned int nBytes) {
    const unsigned int nRemaining = CMessageHeader::HEADER_SIZE - nHeaderBytes;
    const unsigned int nCopy = std::min(nRemaining, nBytes);
    std::memcpy(&ssHeaderBuf[nHeaderBytes], pch, nCopy);
    nHeaderBytes += nCopy;
    if (nHeaderBytes < CMessageHeader::HEADER_SIZE) return static_cast<int>(nCopy);

    try {
        ssHeaderBuf >> hdr;
    } catch (const std::exception&) {
        return -1;
    }
    if (hdr.nMessageSize > MAX_SIZE) return -1;
    // The payload buffer is not sized to the announced length: a header alone must not make
    // this node reserve up to 32 MiB. readData grows it as the bytes come.
    fPayloadPhase = true;
    return static_cast<int>(nCopy);
}

int CNetMessage::readData(const char* pch, unsigned int nBytes) {
    const unsigned int nRemaining = hdr.nMessageSize - nPayloadBytes;
    const unsigned int nCopy = std::min(nRemaining, nBytes);
    // Grown by doubling (amortised copies) but never past the announced size, so the room
    // is known from the bytes received alone (GetMemoryUsage) and a complete message has
    // none to spare; the vector's own growth would leave up to half of it unused.
    const size_t nRoom = PayloadRoom(nPayloadBytes + nCopy, hdr.nMessageSize);
    if (nRoom > PayloadRoom(nPayloadBytes, hdr.nMessageSize)) ssPayload.reserve(nRoom);
    ssPayload.write(pch, static_cast<int>(nCopy));
    nPayloadBytes += nCopy;
    return static_cast<int>(nCopy);
}

size_t CNetMessage::GetMemoryUsage() const {
    return sizeof(CNetMessage) + HeapBytes(CMessageHeader::HEADER_SIZE) +
           HeapBytes(PayloadRoom(nPayloadBytes, hdr.nMessageSize));
}

// ---- CNode ----

CNode::CNode(SOCKET hSocketIn, const CAddress& addrIn, const std::string& strNameIn, bool fInboundIn)
    : ssSend(SERIAL_NETWORK, INIT_PROTO_VERSION), setAddrSeen(nMaxAddrSeen) {
    InitFields(hSocketIn, addrIn, strNameIn, fInboundIn);
    // An inbound peer hears this node's version only after its own has arrived.
    if (hConnSocket != INVALID_SOCKET && !fInboundConn) PushVersion();
}

CNode::CNode(const CService& addrIn, const std::string& strNameIn, bool fInboundIn)
    : ssSend(SERIAL_NETWORK, INIT_PROTO_VERSION), setAddrSeen(nMaxAddrSeen) {
    InitFields(INVALID_SOCKET, CAddress(addrIn), strNameIn, fInboundIn);
}

void CNode::InitFields(SOCKET hSocketIn, const CAddress& addrIn, const std::string& strNameIn, bool fInboundIn) {
    nPeerServices = 0;
    hConnSocket = hSocketIn;
    nSendSize = 0;
    nSendOffset = 0;
    nRecvStreamVersion = INIT_PROTO_VERSION;
    fRecvPaused = false;
    nRecvPausedSince = 0;
    nTimeMessageArrived = 0;
    nLastSendTime = 0;
    nLastRecvTime = 0;
    nLastQueueEmptyTime = GetTime();
    nConnectTime = GetTime();
    addrPeer = addrIn;
    strPeerName = strNameIn.empty() ? addrIn.ToStringIPPort() : strNameIn;
    nPeerVersion = 0;
    fOneShotConn = false;
    fPeerClient = false;
    fInboundConn = fInboundIn;
    fOutboundConn = false;
    fHandshakeDone = false;
    fMarkedForDisconnect = false;
    nRefCount = 0;
    nBanScore = 0;
    hashContinueAfter = 0;
    pindexLastLocatorStart = nullptr;
    hashLastLocatorStop = 0;
    nPeerStartHeight = -1;
    fAwaitingAddrReply = false;
    hashLastCheckpointSent = 0;
    setInvSeen.max_size(SendBufferSize() / 1000);
}

CNode::~CNode() {
    if (hConnSocket != INVALID_SOCKET) {
        close(static_cast<int>(hConnSocket));
        hConnSocket = INVALID_SOCKET;
    }
}

int CNode::GetRefCount() {
    assert(nRefCount >= 0);
    return nRefCount;
}

bool CNode::CanBeDeleted() {
    if (GetRefCount() > 0) return false;
    TRY_LOCK(cs_vSendQueue, lockSend);
    if (!lockSend) return false;
    TRY_LOCK(cs_vRecvQueue, lockRecv);
    if (!lockRecv) return false;
    TRY_LOCK(cs_mapPendingRequests, lockRequests);
    if (!lockRequests) return false;
    TRY_LOCK(cs_vInvQueue, lockInv);
    if (!lockInv) return false;
    TRY_LOCK(cs_vAddrQueue, lockAddr);
    if (!lockAddr) return false;
    TRY_LOCK(cs_setHashesSeen, lockHashes);
    if (!lockHashes) return false;
    TRY_LOCK(cs_mapAskedInFlight, lockAsked);
    return static_cast<bool>(lockAsked);
}

bool CNode::ReceiveMsgBytes(const char* pch, unsigned int nBytes) {
    while (nBytes > 0) {
        if (vRecvQueue.empty() || vRecvQueue.back().IsComplete())
            vRecvQueue.push_back(CNetMessage(SERIAL_NETWORK, nRecvStreamVersion));
        CNetMessage& msg = vRecvQueue.back();
        const int nHandled = msg.fPayloadPhase ? msg.readData(pch, nBytes) : msg.readHeader(pch, nBytes);
        if (nHandled < 0) return false;
        if (msg.IsComplete()) msg.nTimeArrived = GetTime();
        pch += nHandled;
        nBytes -= static_cast<unsigned int>(nHandled);
    }
    return true;
}

size_t CNode::GetTotalRecvSize() const {
    size_t nTotal = 0;
    for (const CNetMessage& msg : vRecvQueue) nTotal += msg.GetMemoryUsage();
    return nTotal;
}

size_t CNode::GetUnrequestedRecvSize() const {
    size_t nTotal = 0;
    for (const CNetMessage& msg : vRecvQueue)
        if (!msg.fRequested) nTotal += msg.GetMemoryUsage();
    return nTotal;
}

size_t CNode::GetReceiveLimit() const {
    const size_t nFlood = ReceiveFloodSize();
    size_t nLimit = nFlood;
    if (!vRecvQueue.empty()) {
        const CNetMessage& msg = vRecvQueue.back();
        if (msg.fPayloadPhase && !msg.IsComplete() && msg.hdr.nMessageSize <= MAX_BLOCK_SIZE) {
            // What the message will take once whole, as GetMemoryUsage then counts it.
            const size_t nWhole = sizeof(CNetMessage) + HeapBytes(CMessageHeader::HEADER_SIZE) +
                                  HeapBytes(msg.hdr.nMessageSize);
            nLimit = std::max(nLimit, nWhole + std::min(nFlood, RECEIVE_ROOM));
        }
    }
    return nLimit;
}

namespace {

// The entries a complete "inv" payload holds: its leading count, where the payload is that
// many entries long; -1 otherwise (the handler refuses it then). Only the count's bytes
// are copied: the payload may be megabytes.
int64_t InvEntryCount(const CDataStream& ssPayload) {
    const size_t INV_ENTRY_BYTES = 36;  // the kind (4 bytes) and the hash
    const size_t nSize = ssPayload.size();
    const size_t nWindow = std::min<size_t>(nSize, 9);  // the longest count
    CDataStream ssCount(&ssPayload[0], &ssPayload[0] + nWindow);
    uint64_t nCount = 0;
    try {
        nCount = ReadCompactSize(ssCount);
    } catch (const std::exception&) {
        return -1;
    }
    const size_t nCountBytes = nWindow - ssCount.size();
    if (nCountBytes + nCount * INV_ENTRY_BYTES != nSize) return -1;
    return static_cast<int64_t>(nCount);
}

}  // namespace

void CNode::MarkRequestedAnswers(size_t nFirst) {
    for (size_t n = nFirst; n < vRecvQueue.size(); n++) {
        CNetMessage& msg = vRecvQueue[n];
        if (!msg.IsComplete() || msg.fRequested || msg.ssPayload.empty()) continue;
        const std::string strCommand = msg.hdr.GetCommand();
        if (strCommand == "inv") {
            const int64_t nEntries = InvEntryCount(msg.ssPayload);
            LOCK(cs_mapAskedInFlight);
            if (nEntries >= 0 && nEntries <= nInvEntriesAwaited) {
                nInvEntriesAwaited -= nEntries;
                msg.fRequested = true;
            }
            continue;
        }
        CInv inv;
        if (strCommand == "block" && msg.ssPayload.size() >= 80)
            inv = CInv(MSG_BLOCK, Hash256Bytes(&msg.ssPayload[0], 80));
        else if (strCommand == "tx")
            inv = CInv(MSG_TX, Hash256Bytes(&msg.ssPayload[0], msg.ssPayload.size()));
        else
            continue;
        if (MarkAnswerArrived(inv)) msg.fRequested = true;
    }
}

bool CNode::MarkAnswerArrived(const CInv& inv) {
    LOCK(cs_mapAskedInFlight);
    std::map<CInv, AskedItem>::iterator it = mapAskedInFlight.find(inv);
    // One answer per request: a second copy counts as unasked-for data.
    if (it == mapAskedInFlight.end() || it->second.fArrived) return false;
    it->second.fArrived = true;
    nLastAnsweredOrder = std::max(nLastAnsweredOrder, it->second.nOrder);
    nLastAnswerTime = GetTime();
    return true;
}

int64_t CNode::AnswerComingUntil(const CInv& inv, int64_t nNow) {
    LOCK(cs_mapAskedInFlight);
    std::map<CInv, AskedItem>::const_iterator it = mapAskedInFlight.find(inv);
    if (it == mapAskedInFlight.end()) return 0;
    // Whole in the receive queue: the handler takes it within a pass or two.
    if (it->second.fArrived) return nNow + 5;
    // A peer that answers nothing (gone silent, or trickling a byte at a time) or skipped
    // this item has it coming no longer; the other peer is asked as AskFor scheduled it.
    if (nLastAnswerTime == 0 || it->second.nOrder <= nLastAnsweredOrder) return 0;
    const int64_t nUntil = nLastAnswerTime + ANSWER_PROGRESS_SPAN;
    return nUntil >= nNow ? nUntil : 0;
}

void CNode::BeginMessage(const char* pszCommand) {
    ENTER_CRITICAL_SECTION(cs_vSendQueue);
    assert(ssSend.size() == 0);
    ssSend << CMessageHeader(pszCommand, 0);
    if (fDebug) OutputDebugStringF("sending: %s ", pszCommand);
}

void CNode::AbortMessage() {
    ssSend.clear();
    LEAVE_CRITICAL_SECTION(cs_vSendQueue);
    if (fDebug) OutputDebugStringF("(aborted)\n");
}

void CNode::EndMessage() {
    // A test switch: drops about one message in N.
    std::map<std::string, std::string>::const_iterator it = mapArgs.find("-dropmessagestest");
    if (it != mapArgs.end() && GetRand(static_cast<uint64_t>(atoi(it->second.c_str()))) == 0) {
        OutputDebugStringF("dropmessages DROPPING SEND MESSAGE\n");
        AbortMessage();
        return;
    }

    const unsigned int nSize = static_cast<unsigned int>(ssSend.size() - CMessageHeader::HEADER_SIZE);
    std::memcpy(&ssSend[CMessageHeader::MESSAGE_SIZE_OFFSET], &nSize, sizeof(nSize));
    const unsigned int nChecksum = MessageChecksum(&ssSend[CMessageHeader::HEADER_SIZE], nSize);
    assert(ssSend.size() >= CMessageHeader::CHECKSUM_OFFSET + sizeof(nChecksum));
    std::memcpy(&ssSend[CMessageHeader::CHECKSUM_OFFSET], &nChecksum, sizeof(nChecksum));
    if (fDebug) OutputDebugStringF("(%d bytes)\n", static_cast<int>(nSize));

    vSendQueue.push_back(CSerializeData());
    ssSend.GetAndClear(vSendQueue.back());
    nSendSize += vSendQueue.back().size();

    // An optimistic write from the sending thread; later buffers wait for the socket handler.
    // A node without a socket keeps its messages.
    if (vSendQueue.size() == 1 && hConnSocket != INVALID_SOCKET) SocketSendData(this);
    // What the socket did not take now, the socket handler writes as soon as it can.
    if (!vSendQueue.empty() && hConnSocket != INVALID_SOCKET) WakeSocketHandler();

    LEAVE_CRITICAL_SECTION(cs_vSendQueue);
}

void SocketSendData(CNode* pnode) {
    std::deque<CSerializeData>::iterator it = pnode->vSendQueue.begin();
    while (it != pnode->vSendQueue.end()) {
        const CSerializeData& data = *it;
        assert(data.size() > pnode->nSendOffset);
        ssize_t nBytes = -1;
        int nErr = EBADF;
        {
            std::lock_guard<std::mutex> lockSocket(pnode->cs_hConnSocket);
            const SOCKET hSocket = pnode->hConnSocket;
            // MSG_NOSIGNAL: a peer that went away must not raise SIGPIPE in this process.
            if (hSocket != INVALID_SOCKET) {
                nBytes = send(static_cast<int>(hSocket), &data[pnode->nSendOffset], data.size() - pnode->nSendOffset,
                              MSG_NOSIGNAL | MSG_DONTWAIT);
                nErr = errno;
            }
        }
        if (nBytes > 0) {
            pnode->nLastSendTime = GetTime();
            pnode->nSendOffset += static_cast<size_t>(nBytes);
            if (pnode->nSendOffset == data.size()) {
                pnode->nSendOffset = 0;
                pnode->nSendSize -= data.size();
                ++it;
            } else {
                break;  // the socket buffer is full
            }
        } else {
            if (nBytes < 0) {
                if (!IsTransientSocketError(nErr)) {
                    OutputDebugStringF("socket send error %d\n", nErr);
                    pnode->CloseSocketDisconnect();
                }
            }
            break;
        }
    }

    if (it == pnode->vSendQueue.end()) {
        assert(pnode->nSendOffset == 0);
        assert(pnode->nSendSize == 0);
    }
    pnode->vSendQueue.erase(pnode->vSendQueue.begin(), it);
}

void CNode::CloseSocketDisconnect() {
    fMarkedForDisconnect = true;
    {
        // The socket handler and a sending thread may both find the connection broken at
        // once: only the first closes, as a second close could end whatever the system gave
        // the number to in between.
        std::lock_guard<std::mutex> lockSocket(cs_hConnSocket);
        const SOCKET hSocket = hConnSocket.exchange(INVALID_SOCKET);
        if (hSocket == INVALID_SOCKET) return;
        close(static_cast<int>(hSocket));
    }
    OutputDebugStringF("disconnecting node %s\n", strPeerName.c_str());

    // The queue is emptied only when nobody is reading it now; otherwise it goes with the node.
    TRY_LOCK(cs_vRecvQueue, lockRecv);
    if (lockRecv) vRecvQueue.clear();
}

void CNode::PushVersion() {
    const int64_t nTime = fInboundConn ? GetAdjustedTime() : GetTime();
    // 0.0.0.0 in the IPv4 form, port 0, service bits 1.
    struct in_addr ipAny;
    ipAny.s_addr = INADDR_ANY;
    const CAddress addrNone(CService(ipAny, 0));
    // A peer reached through a proxy sees the proxy, not us: it is told no address of its own.
    const CAddress addrYou = addrPeer.IsRoutable() && !IsProxy(addrPeer) ? addrPeer : addrNone;
    const CAddress addrMe = GetLocalAddress(&addrPeer);
    GetRandBytes(reinterpret_cast<unsigned char*>(&nLocalHostNonce), sizeof(nLocalHostNonce));
    OutputDebugStringF("send version message: version %d, blocks=%d, us=%s, them=%s, peer=%s\n", PROTOCOL_VERSION,
                       nBestHeight.load(), addrMe.ToString().c_str(), addrYou.ToString().c_str(),
                       addrPeer.ToString().c_str());
    PushMessage("version", PROTOCOL_VERSION, nLocalServices, nTime, addrYou, addrMe, nLocalHostNonce,
                FormatSubVersion(CLIENT_NAME, CLIENT_VERSION, std::vector<std::string>()), nBestHeight);
}

void CNode::copyStats(CNodeStats& stats) {
    stats.nPeerServices = nPeerServices;
    stats.nLastSendTime = nLastSendTime;
    stats.nLastRecvTime = nLastRecvTime;
    stats.nConnectTime = nConnectTime;
    stats.strPeerName = strPeerName;
    stats.nPeerVersion = nPeerVersion;
    stats.strPeerUserAgent = strPeerUserAgent;
    stats.fInboundConn = fInboundConn;
    stats.nPeerStartHeight = nPeerStartHeight;
    stats.nBanScore = nBanScore;
}

// ---- Relay bookkeeping ----

void CNode::PushInventory(const CInv& inv) {
    LOCK(cs_vInvQueue);
    if (!setInvSeen.count(inv)) vInvQueue.push_back(inv);
}

void CNode::PushInventoryAgain(const CInv& inv) {
    LOCK(cs_vInvQueue);
    setInvSeen.erase(inv);
    vInvQueue.push_back(inv);
}

void CNode::AddInventoryKnown(const CInv& inv) {
    LOCK(cs_vInvQueue);
    setInvSeen.insert(inv);
}

bool CNode::HasBlockInventoryQueued() {
    LOCK(cs_vInvQueue);
    return std::any_of(vInvQueue.begin(), vInvQueue.end(), [](const CInv& inv) { return inv.nInvType == MSG_BLOCK; });
}

void CNode::PushAddress(const CAddress& addr) {
    // The sending step checks the known set again; this only keeps the queue short.
    if (!addr.IsValid()) return;
    LOCK(cs_vAddrQueue);
    if (!setAddrSeen.count(addr)) vAddrQueue.push_back(addr);
}

void CNode::AddAddressKnown(const CAddress& addr) {
    LOCK(cs_vAddrQueue);
    setAddrSeen.insert(addr);
}

void NoteAskedFor(const CInv& inv, int64_t nTime) {
    std::map<CInv, int64_t>::iterator it = mapAlreadyAskedFor.find(inv);
    if (it != mapAlreadyAskedFor.end())
        it->second = nTime;
    else if (mapAlreadyAskedFor.size() < MAX_ASK_FOR)
        mapAlreadyAskedFor.insert(std::make_pair(inv, nTime));
}

void CNode::AskFor(const CInv& inv) {
    // Times handed out so far only grow, so requests keep the order they were made in.
    static int64_t nLastTime = 0;
    // An item that never arrives must not stay in mapAlreadyAskedFor for the life of the
    // process. An entry more than two minutes in the past no longer delays a request (the
    // new one is due now either way), so dropping it changes no schedule.
    static int64_t nLastSweep = 0;
    // (A clock set back also sweeps, or the sweeps would pause until it caught up.)
    if (GetTime() - nLastSweep >= 60 || GetTime() < nLastSweep) {
        nLastSweep = GetTime();
        const int64_t nStale = (GetTime() - 1) * 1000000 - 2 * 60 * 1000000;
        for (std::map<CInv, int64_t>::iterator it = mapAlreadyAskedFor.begin(); it != mapAlreadyAskedFor.end();) {
            if (it->second < nStale)
                it = mapAlreadyAskedFor.erase(it);
            else
                ++it;
        }
    }
    const auto itScheduled = mapGetDataScheduled.find(inv);
    if (itScheduled != mapGetDataScheduled.end()) {
        // Scheduled here for later because it was then on its way from some peer; it has
        // arrived and was taken since (its record is gone), yet it is wanted again: a block
        // parked as an orphan and dropped from a full orphan pool. Left where it is, the
        // request would wait out the spacing for an item that is no longer on its way.
        if (mapAlreadyAskedFor.count(inv)) return;
        UnscheduleGetData(itScheduled->second);
    }
    if (mapGetDataSchedule.size() >= MAX_ASK_FOR) return;
    int64_t nUnrecorded = 0;
    std::map<CInv, int64_t>::iterator itAsked = mapAlreadyAskedFor.find(inv);
    if (itAsked == mapAlreadyAskedFor.end() && mapAlreadyAskedFor.size() < MAX_ASK_FOR)
        itAsked = mapAlreadyAskedFor.insert(std::make_pair(inv, (int64_t)0)).first;
    int64_t& nRequestTime = itAsked != mapAlreadyAskedFor.end() ? itAsked->second : nUnrecorded;
    if (fDebugNet)
        OutputDebugStringF("askfor %s   %lld (%s)\n", inv.ToString().c_str(), (long long)nRequestTime,
                           FormatUtcDateTime("%H:%M:%S", nRequestTime / 1000000).c_str());

    int64_t nNow = (GetTime() - 1) * 1000000;
    // Within one second of the clock; a clock set back starts the order afresh rather than
    // holding every request until it catches up with the times already handed out.
    if (nLastTime >= nNow && nLastTime < nNow + 1000000) nNow = nLastTime + 1;
    nLastTime = nNow;

    // An item already asked of some peer is asked again only after that request had time.
    nRequestTime = std::max(nRequestTime + 2 * 60 * 1000000, nNow);
    ScheduleGetData(nRequestTime, inv);
}

void CNode::ScheduleGetData(int64_t nTime, const CInv& inv) {
    const auto itScheduled = mapGetDataScheduled.find(inv);
    if (itScheduled != mapGetDataScheduled.end()) UnscheduleGetData(itScheduled->second);
    mapGetDataScheduled.emplace(inv, mapGetDataSchedule.insert(std::make_pair(nTime, inv)));
}

void CNode::UnscheduleGetData(GetDataSchedule::iterator it) {
    mapGetDataScheduled.erase(it->second);
    mapGetDataSchedule.erase(it);
}

void CNode::ReleaseUnsentRequests() {
    for (const auto& [nTime, inv] : mapGetDataSchedule) {
        // Only where this peer holds the item's latest time: moved back by the spacing it
        // added, the next peer's request is due when it would have been without this one.
        std::map<CInv, int64_t>::iterator it = mapAlreadyAskedFor.find(inv);
        if (it != mapAlreadyAskedFor.end() && it->second == nTime) it->second = nTime - 2 * 60 * 1000000;
    }
    mapGetDataSchedule.clear();
    mapGetDataScheduled.clear();
}

void CNode::NoteRequestSent(const CInv& inv, int64_t nTime) {
    LOCK(cs_mapAskedInFlight);
    std::map<CInv, AskedItem>::iterator it = mapAskedInFlight.find(inv);
    if (it != mapAskedInFlight.end())
        it->second = AskedItem{nTime, false, ++nRequestsTracked};
    else if (mapAskedInFlight.size() < MAX_ASK_FOR)
        mapAskedInFlight.insert(std::make_pair(inv, AskedItem{nTime, false, ++nRequestsTracked}));
}

void CNode::ForgetRequest(const CInv& inv) {
    LOCK(cs_mapAskedInFlight);
    mapAskedInFlight.erase(inv);
}

void CNode::ReleaseRequestsInFlight() {
    std::map<CInv, AskedItem> mapItems;
    {
        LOCK(cs_mapAskedInFlight);
        mapItems.swap(mapAskedInFlight);
    }
    if (mapItems.empty()) return;

    // Per item, the staying peer that has it scheduled soonest, and whether it is on its way
    // from one. Each peer's tables are looked up from the smaller side and its schedule is
    // walked at most once, so peers holding tens of thousands of requests cost one pass each.
    typedef std::multimap<int64_t, CInv>::iterator ScheduleEntry;
    std::map<CInv, std::pair<CNode*, ScheduleEntry>> mapSoonest;
    std::set<CInv> setOnItsWay;
    for (CNode* pnode : vNodes) {
        if (pnode == this || pnode->fMarkedForDisconnect) continue;
        {
            LOCK(pnode->cs_mapAskedInFlight);
            if (pnode->mapAskedInFlight.size() < mapItems.size()) {
                for (const auto& entry : pnode->mapAskedInFlight)
                    if (mapItems.count(entry.first)) setOnItsWay.insert(entry.first);
            } else {
                for (const auto& entry : mapItems)
                    if (pnode->mapAskedInFlight.count(entry.first)) setOnItsWay.insert(entry.first);
            }
        }
        bool fScheduled = false;
        if (pnode->mapGetDataScheduled.size() < mapItems.size()) {
            for (const auto& scheduled : pnode->mapGetDataScheduled)
                if ((fScheduled = mapItems.count(scheduled.first) > 0)) break;
        } else {
            for (const auto& entry : mapItems)
                if ((fScheduled = pnode->mapGetDataScheduled.count(entry.first) > 0)) break;
        }
        if (!fScheduled) continue;
        for (ScheduleEntry it = pnode->mapGetDataSchedule.begin(); it != pnode->mapGetDataSchedule.end(); ++it) {
            if (!mapItems.count(it->second)) continue;
            auto found = mapSoonest.find(it->second);
            if (found == mapSoonest.end())
                mapSoonest.insert(std::make_pair(it->second, std::make_pair(pnode, it)));
            else if (it->first < found->second.second->first)
                found->second = std::make_pair(pnode, it);
        }
    }

    // As AskFor's "now": a request moved here goes out in the next sending step.
    const int64_t nNow = (GetTime() - 1) * 1000000;
    bool fMoved = false;
    for (const auto& entry : mapItems) {
        const CInv& inv = entry.first;
        if (setOnItsWay.count(inv)) continue;
        auto found = mapSoonest.find(inv);
        if (found == mapSoonest.end()) {
            // Nobody else was to ask: the next peer to announce it is asked at once.
            mapAlreadyAskedFor.erase(inv);
            continue;
        }
        CNode* pnodeNext = found->second.first;
        const ScheduleEntry itNext = found->second.second;
        const int64_t nDue = std::min(itNext->first, nNow);
        if (itNext->first > nNow) {
            pnodeNext->ScheduleGetData(nDue, inv);
            fMoved = true;
        }
        // Later peers' requests are spaced after this one.
        NoteAskedFor(inv, nDue);
    }
    if (fMoved) WakeMessageHandler();
}

void CNode::PushGetBlocks(const CBlockIndex* pindexBegin, const uint256& hashEnd) {
    if (pindexBegin == pindexLastLocatorStart && hashEnd == hashLastLocatorStop) return;
    pindexLastLocatorStart = pindexBegin;
    hashLastLocatorStop = hashEnd;
    SendGetBlocks(CBlockLocator(pindexBegin), hashEnd);
}

void CNode::SendGetBlocks(const CBlockLocator& locator, const uint256& hashStop) {
    {
        LOCK(cs_mapAskedInFlight);
        nInvEntriesAwaited = std::min(nInvEntriesAwaited + GETBLOCKS_ANSWER_ENTRIES, MAX_INV_ENTRIES_AWAITED);
    }
    PushMessage("getblocks", locator, hashStop);
}

namespace {

struct HostLogShares {
    std::mutex mutex;
    std::map<CNetAddr, MinuteQuota> mapShare;
    MinuteQuota overflow{BadMessageReports::kPerMinute};
};

HostLogShares& LogShares() {
    static HostLogShares* pShares = new HostLogShares();  // never destroyed: threads may log at exit
    return *pShares;
}

// The host's share, made when it has none. With kTrackedHosts tracked, the settled shares
// go first (a settled share is as good as a new one); when none is, the overflow serves.
MinuteQuota& ShareOf(HostLogShares& shares, const CNetAddr& addrHost, int64_t nNow) {
    auto it = shares.mapShare.find(addrHost);
    if (it != shares.mapShare.end()) return it->second;
    if (shares.mapShare.size() >= BadMessageReports::kTrackedHosts) {
        for (auto i = shares.mapShare.begin(); i != shares.mapShare.end();)
            i = i->second.Settled(nNow) ? shares.mapShare.erase(i) : std::next(i);
        if (shares.mapShare.size() >= BadMessageReports::kTrackedHosts) return shares.overflow;
    }
    return shares.mapShare.emplace(addrHost, MinuteQuota(BadMessageReports::kPerMinute)).first->second;
}

}  // namespace

bool BadMessageReports::Admit(int64_t nNow, const CNetAddr& addrHost, const std::string& strPeer) {
    unsigned int nLeftOutBefore = 0;
    bool fFirstLeftOut = false;
    bool fAdmitted;
    {
        HostLogShares& shares = LogShares();
        std::lock_guard<std::mutex> lock(shares.mutex);
        fAdmitted = ShareOf(shares, addrHost, nNow).Admit(nNow, nLeftOutBefore, fFirstLeftOut);
    }
    if (nLeftOutBefore > 0)
        OutputDebugStringF("ProcessMessages() : %u more lines on messages from %s in the minute before not logged\n",
                           nLeftOutBefore, strPeer.c_str());
    if (fFirstLeftOut)
        OutputDebugStringF("ProcessMessages() : %u lines on messages from %s within a minute; the next ones this "
                           "minute are counted, not logged\n",
                           kPerMinute, strPeer.c_str());
    return fAdmitted;
}

bool BadMessageReports::HasRoom(int64_t nNow, const CNetAddr& addrHost) {
    HostLogShares& shares = LogShares();
    std::lock_guard<std::mutex> lock(shares.mutex);
    auto it = shares.mapShare.find(addrHost);
    return it == shares.mapShare.end() ? true : it->second.HasRoom(nNow);
}

void BadMessageReports::ForgetAll() {
    HostLogShares& shares = LogShares();
    std::lock_guard<std::mutex> lock(shares.mutex);
    shares.mapShare.clear();
    shares.overflow = MinuteQuota(kPerMinute);
}

bool CNode::Misbehaving(int nHowMuch) {
    const bool fLocal = addrPeer.IsLocal();
    // A local peer may be anyone arriving through a local proxy: it is scored and cut off
    // like any other, but a ban of a loopback address would lock out every such user.
    if (fLocal) OutputDebugStringF("Warning: Local node %s misbehaving (delta: %d)!\n", strPeerName.c_str(), nHowMuch);
    const int nOldScore = nBanScore;
    // Held to the range of the score: a peer that keeps misbehaving under a huge -banscore
    // must not wrap round to a score that looks harmless.
    nBanScore = static_cast<int>(std::clamp<int64_t>(static_cast<int64_t>(nBanScore) + nHowMuch,
                                                     std::numeric_limits<int>::min(),
                                                     std::numeric_limits<int>::max()));
    if (nBanScore >= GetArg("-banscore", (int64_t)100)) {
        // A huge -bantime bans for ever: the sum wrapped round would end the ban in the past,
        // and a ban that ended bans nobody.
        const int64_t nNowBan = GetTime();
        const int64_t nBanTime = GetArg("-bantime", (int64_t)60 * 60 * 24);
        const int64_t nBanUntil = nBanTime > std::numeric_limits<int64_t>::max() - nNowBan
                                      ? std::numeric_limits<int64_t>::max()
                                      : nNowBan + nBanTime;
        OutputDebugStringF("Misbehaving: %s (%d -> %d) DISCONNECTING\n", addrPeer.ToString().c_str(), nOldScore,
                           nBanScore);
        if (!fLocal) {
            LOCK(cs_setBanned);
            // Bans that have run out ban nobody: they go when another address comes in, or a
            // node that runs for months keeps one entry for every address it ever banned.
            if (!setBanned.count(addrPeer)) {
                const int64_t nNow = GetTime();
                std::erase_if(setBanned, [nNow](const std::pair<const CNetAddr, int64_t>& ban) {
                    return ban.second <= nNow;
                });
            }
            int64_t& nEntry = setBanned[addrPeer];
            if (nEntry < nBanUntil) nEntry = nBanUntil;
        }
        CloseSocketDisconnect();
        return true;
    }
    OutputDebugStringF("Misbehaving: %s (%d -> %d)\n", addrPeer.ToString().c_str(), nOldScore, nBanScore);
    return false;
}

bool CNode::IsBanned(const CNetAddr& addr) {
    LOCK(cs_setBanned);
    std::map<CNetAddr, int64_t>::const_iterator it = setBanned.find(addr);
    return it != setBanned.end() && GetTime() < it->second;
}
