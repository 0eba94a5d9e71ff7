#include "net/msg_handshake.h"

#include <algorithm>
#include <limits>
#include <map>
#include <vector>

#include "chain/chainstate.h"
#include "chain/checkpoints.h"
#include "chain/status.h"
#include "chain/syncpoint.h"
#include "net/addrman.h"
#include "net/alert.h"
#include "net/localaddr.h"
#include "net/node.h"
#include "support/globals.h"
#include "support/hash.h"
#include "support/logging.h"
#include "support/options.h"
#include "support/random.h"
#include "support/timedata.h"
#include "support/version.h"

CAddress addrSeenByPeer(CService(), 0);
int nNodeLifespan = 7;

int nAskedForBlocks = 0;

namespace {

// Salt of the address-relay choice; message handler thread only.
uint256 hashAddrRelaySalt = 0;

// Queues addr with the one or two peers (the sender among the candidates) that a salted
// hash of the address, changing once a day, picks. Caller holds cs_main.
void RelayAddressToChosenPeers(const CAddress& addr, bool fReachable) {
    const int nRelayNodes = fReachable ? 2 : 1;
    LOCK(cs_vNodes);
    if (hashAddrRelaySalt == 0) hashAddrRelaySalt = GetRandHash();
    const uint64_t hashAddr = addr.GetHash();
    uint256 hashRand = hashAddrRelaySalt ^ uint256(hashAddr << 32) ^
                       uint256((uint64_t)(GetTime() + hashAddr) / (24 * 60 * 60));
    hashRand = Hash256Bytes(hashRand.begin(), 32);
    std::multimap<uint256, CNode*> mapMix;
    for (CNode* pnode : vNodes) {
        if (pnode->nPeerVersion < CADDR_TIME_VERSION) continue;
        // Fixed for the connection's life and different between peers at a time.
        const uint32_t nPointer = static_cast<uint32_t>(reinterpret_cast<uintptr_t>(pnode));
        uint256 hashKey = hashRand ^ uint256((uint64_t)nPointer);
        hashKey = Hash256Bytes(hashKey.begin(), 32);
        mapMix.insert(std::make_pair(hashKey, pnode));
    }
    int n = 0;
    for (std::multimap<uint256, CNode*>::iterator mi = mapMix.begin(); mi != mapMix.end() && n < nRelayNodes; ++mi, ++n)
        mi->second->PushAddress(addr);
}

// The time the peer stamped on its version, carried forward by as long as the message waited
// in the receive queue: AddTimeData compares it with this node's clock now. On a busy
// machine a version can wait seconds behind another peer's blocks, and without this the
// wait would be taken for the peer's clock running behind, moving this node's adjusted
// clock back by it. A message not read from a socket (nArrived 0) waited for nothing. The
// stamp is the peer's own, any 64-bit value: the sum stops at the largest one.
int64_t PeerTimeAsOfNow(int64_t nPeerTime, int64_t nArrived) {
    const int64_t nWaited = nArrived ? GetTime() - nArrived : 0;
    if (nWaited <= 0) return nPeerTime;
    return nPeerTime > std::numeric_limits<int64_t>::max() - nWaited ? std::numeric_limits<int64_t>::max()
                                                                      : nPeerTime + nWaited;
}

// The most of a peer's user agent this node keeps. It is only shown (getpeerinfo) and
// matched against alerts; kept whole, 75 peers with user agents of 4.9 MB held 400 MB and
// one getpeerinfo answered with 367 MB.
const size_t nMaxUserAgentKept = 256;

// Reads the user agent (a CompactSize length and the bytes) into str, keeping its first
// nMaxUserAgentKept bytes and passing over the rest, so the fields after it are read as
// ever. A payload that ends inside it fails as reading it whole would.
void ReadPeerUserAgent(CDataStream& vRecv, std::string& str) {
    str.clear();
    const uint64_t nSize = ReadCompactSize(vRecv);
    const size_t nKept = static_cast<size_t>(std::min<uint64_t>(nSize, nMaxUserAgentKept));
    ReadBytesInChunks(vRecv, str, nKept);
    char pchSkip[4096];
    for (uint64_t nLeft = nSize - nKept; nLeft > 0;) {
        const size_t nStep = static_cast<size_t>(std::min<uint64_t>(nLeft, sizeof(pchSkip)));
        vRecv.read(pchSkip, static_cast<int>(nStep));
        nLeft -= nStep;
    }
}

}  // namespace

HandlerResult ProcessVersionMessage(CNode* pfrom, CDataStream& vRecv) {
    int64_t nTime;
    CAddress addrMe;
    CAddress addrFrom;
    uint64_t nNonce = 1;
    // Each field lands in the peer at once: a payload that ends early keeps what was read.
    vRecv >> pfrom->nPeerVersion >> pfrom->nPeerServices >> nTime >> addrMe;
    if (pfrom->nPeerVersion < MIN_PROTO_VERSION) {
        OutputDebugStringF("partner %s using obsolete version %i; disconnecting\n",
                           pfrom->addrPeer.ToString().c_str(), pfrom->nPeerVersion);
        pfrom->fMarkedForDisconnect = true;
        return HandlerResult::EarlyFalse;
    }
    if (!vRecv.empty()) vRecv >> addrFrom >> nNonce;
    if (!vRecv.empty()) ReadPeerUserAgent(vRecv, pfrom->strPeerUserAgent);
    if (!vRecv.empty()) vRecv >> pfrom->nPeerStartHeight;

    if (pfrom->fInboundConn && addrMe.IsRoutable()) {
        {
            LOCK(pfrom->cs_vAddrQueue);
            pfrom->addrLocalReported = addrMe;
        }
        SeenLocal(addrMe);
    }

    if (nNonce == nLocalHostNonce && nNonce > 1) {
        OutputDebugStringF("connected to self at %s, disconnecting\n", pfrom->addrPeer.ToString().c_str());
        pfrom->fMarkedForDisconnect = true;
        return HandlerResult::EarlyTrue;
    }

    if (addrFrom.IsRoutable() && addrMe.IsRoutable()) addrSeenByPeer = addrMe;

    // An inbound peer hears this node's version only now.
    if (pfrom->fInboundConn) pfrom->PushVersion();

    pfrom->fPeerClient = !(pfrom->nPeerServices & NODE_NETWORK);

    if (GetBoolArg("-synctime", true))
        AddTimeData(pfrom->addrPeer, PeerTimeAsOfNow(nTime, pfrom->nTimeMessageArrived));

    // "version" and "verack" went out at 209; everything after at the agreed version.
    {
        LOCK(pfrom->cs_vSendQueue);
        pfrom->PushMessage("verack");
        pfrom->ssSend.SetVersion(std::min(pfrom->nPeerVersion, PROTOCOL_VERSION));
    }

    if (!pfrom->fInboundConn) {
        // Tell the peer where it can reach us, once we are not catching up any more.
        if (!fNoListen && !IsInitialBlockDownload()) {
            const CAddress addr = GetLocalAddress(&pfrom->addrPeer);
            if (addr.IsRoutable()) pfrom->PushAddress(addr);
        }
        pfrom->PushMessage("getaddr");
        pfrom->fAwaitingAddrReply = true;
        addrman.Good(pfrom->addrPeer, GetAdjustedTime());
    } else if (static_cast<const CNetAddr&>(pfrom->addrPeer) == static_cast<const CNetAddr&>(addrFrom)) {
        // An inbound peer that names the address it came from is reachable there.
        addrman.Add(addrFrom, addrFrom);
        addrman.Good(addrFrom, GetAdjustedTime());
    }

    // The first download: the first suitable peer of the process's life, later ones only
    // while they are the node's only connection.
    size_t nPeers;
    {
        LOCK(cs_vNodes);
        nPeers = vNodes.size();
    }
    if (!pfrom->fPeerClient && !pfrom->fOneShotConn && pfrom->nPeerStartHeight > nBestHeight - 144 &&
        (nAskedForBlocks < 1 || nPeers <= 1)) {
        // A peer that announced no more blocks than this node has cannot start a download,
        // so asking it does not use up the one ask: otherwise a node whose first handshake
        // was with such a peer would wait for a new block before fetching a chain from a
        // peer that has it.
        if (pfrom->nPeerStartHeight > nBestHeight) nAskedForBlocks++;
        pfrom->PushGetBlocks(pindexBest, uint256(0));
    }

    {
        LOCK(cs_mapAlerts);
        for (std::map<uint256, CAlert>::value_type& item : mapAlerts) item.second.RelayTo(pfrom);
    }
    {
        LOCK(Checkpoints::cs_hashSyncCheckpoint);
        if (!Checkpoints::checkpointMessage.IsNull()) Checkpoints::checkpointMessage.RelayTo(pfrom);
    }

    pfrom->fHandshakeDone = true;
    OutputDebugStringF("receive version message: version %d, blocks=%d, us=%s, them=%s, peer=%s\n",
                       pfrom->nPeerVersion, pfrom->nPeerStartHeight, addrMe.ToString().c_str(),
                       addrFrom.ToString().c_str(), pfrom->addrPeer.ToString().c_str());
    AddPeerBlockCount(pfrom->nPeerStartHeight);
    if (!IsInitialBlockDownload()) Checkpoints::AskForPendingSyncCheckpoint(pfrom);
    return HandlerResult::Completed;
}

HandlerResult ProcessVerackMessage(CNode* pfrom, CDataStream&) {
    // Messages that arrived right behind "verack" are read at the new version too. Every
    // message received after that was made at it, so a "verack" again (the version cannot
    // change) has nothing to set: walking the queue each time, a peer's 28,000 repeats
    // (670 KB) took 1.1 s of the message thread, the square of their number.
    const int nVersion = std::min(pfrom->nPeerVersion, PROTOCOL_VERSION);
    if (pfrom->nRecvStreamVersion == nVersion) return HandlerResult::Completed;
    pfrom->nRecvStreamVersion = nVersion;
    for (CNetMessage& msg : pfrom->vRecvQueue) msg.SetVersion(nVersion);
    return HandlerResult::Completed;
}

HandlerResult ProcessAddrMessage(CNode* pfrom, CDataStream& vRecv) {
    std::vector<CAddress> vAddr;
    vRecv >> vAddr;
    if (pfrom->nPeerVersion < CADDR_TIME_VERSION && addrman.size() > 1000) return HandlerResult::EarlyTrue;
    if (vAddr.size() > 1000) {
        pfrom->Misbehaving(20);
        error("message addr size() = %zu", vAddr.size());
        return HandlerResult::EarlyFalse;
    }

    std::vector<CAddress> vAddrOk;
    const int64_t nNow = GetAdjustedTime();
    const int64_t nSince = nNow - 10 * 60;
    for (CAddress& addr : vAddr) {
        if (fShutdown) return HandlerResult::EarlyTrue;
        if (addr.nSeenTime <= 100000000 || addr.nSeenTime > nNow + 10 * 60)
            addr.nSeenTime = static_cast<unsigned int>(nNow - 5 * 24 * 60 * 60);
        pfrom->AddAddressKnown(addr);
        const bool fReachable = IsReachable(addr);
        // Only small announcements of fresh addresses travel on: answers to "getaddr" do not.
        if (addr.nSeenTime > nSince && !pfrom->fAwaitingAddrReply && vAddr.size() <= 10 && addr.IsRoutable())
            RelayAddressToChosenPeers(addr, fReachable);
        if (fReachable) vAddrOk.push_back(addr);
    }
    addrman.Add(vAddrOk, pfrom->addrPeer, 2 * 60 * 60);
    if (vAddr.size() < 1000) pfrom->fAwaitingAddrReply = false;
    if (pfrom->fOneShotConn) pfrom->fMarkedForDisconnect = true;
    return HandlerResult::Completed;
}

HandlerResult ProcessGetAddrMessage(CNode* pfrom, CDataStream&) {
    const int64_t nCutOff = GetTime() - (int64_t)nNodeLifespan * 24 * 60 * 60;
    {
        LOCK(pfrom->cs_vAddrQueue);
        // The answer to the one before still waits for the peer's trickle pass, and a new
        // sample would only take its place unsent. Drawing one costs the address manager
        // about a millisecond for 2,000 addresses, for a message of 24 bytes: 5,000 of them
        // in a row held the message thread for 4 s.
        if (pfrom->fGetAddrAnswerQueued) return HandlerResult::Completed;
        pfrom->vAddrQueue.clear();
    }
    for (const CAddress& addr : addrman.GetAddr())
        if ((int64_t)addr.nSeenTime > nCutOff) pfrom->PushAddress(addr);
    LOCK(pfrom->cs_vAddrQueue);
    pfrom->fGetAddrAnswerQueued = true;
    return HandlerResult::Completed;
}

HandlerResult ProcessPingMessage(CNode* pfrom, CDataStream& vRecv) {
    // Older peers send an empty ping and expect no answer.
    if (pfrom->nPeerVersion > BIP0031_VERSION) {
        uint64_t nonce = 0;
        vRecv >> nonce;
        pfrom->PushMessage("pong", nonce);
    }
    return HandlerResult::Completed;
}
