#include "net/node.h"

#include <algorithm>

#include "chain/block.h"
#include "support/options.h"
#include "support/strencodings.h"
#include "support/timedata.h"

std::map<CInv, int64_t> mapAlreadyAskedFor;
std::vector<CNode*> vNodes;
CCriticalSection cs_vNodes;

std::map<CNetAddr, int64_t> CNode::setBanned;
CCriticalSection CNode::cs_setBanned;

CNode::CNode(const CService& addrIn, const std::string& strNameIn, bool fInboundIn)
    : addrPeer(addrIn),
      strPeerName(strNameIn.empty() ? addrIn.ToStringIPPort() : strNameIn),
      fInboundConn(fInboundIn),
      fMarkedForDisconnect(false),
      nPeerStartHeight(-1),
      hashLastCheckpointSent(0),
      nBanScore(0),
      pindexLastLocatorStart(nullptr),
      hashLastLocatorStop(0),
      nSendVersion(INIT_PROTO_VERSION) {}

void CNode::PushInventory(const CInv& inv) {
    LOCK(cs_vInvQueue);
    if (!setInvSeen.count(inv)) vInvQueue.push_back(inv);
}

void CNode::AddInventoryKnown(const CInv& inv) {
    LOCK(cs_vInvQueue);
    setInvSeen.insert(inv);
}

void CNode::AskFor(const CInv& inv) {
    // Times handed out so far only grow, so requests keep the order they were made in.
    static int64_t nLastTime = 0;
    int64_t& nRequestTime = mapAlreadyAskedFor[inv];
    if (fDebugNet)
        OutputDebugStringF("askfor %s   %lld (%s)\n", inv.ToString().c_str(), (long long)nRequestTime,
                           FormatUtcDateTime("%H:%M:%S", nRequestTime / 1000000).c_str());

    int64_t nNow = (GetTime() - 1) * 1000000;
    nNow = std::max(nNow, nLastTime + 1);
    nLastTime = nNow;

    // An item already asked of some peer is asked again only after that request had time.
    nRequestTime = std::max(nRequestTime + 2 * 60 * 1000000, nNow);
    mapGetDataSchedule.insert(std::make_pair(nRequestTime, inv));
}

void CNode::PushGetBlocks(const CBlockIndex* pindexBegin, const uint256& hashEnd) {
    if (pindexBegin == pindexLastLocatorStart && hashEnd == hashLastLocatorStop) return;
    pindexLastLocatorStart = pindexBegin;
    hashLastLocatorStop = hashEnd;
    PushMessage("getblocks", CBlockLocator(pindexBegin), hashEnd);
}

bool CNode::Misbehaving(int nHowMuch) {
    if (addrPeer.IsLocal()) {
        OutputDebugStringF("Warning: Local node %s misbehaving (delta: %d)!\n", strPeerName.c_str(), nHowMuch);
        return false;
    }
    int nOldScore = nBanScore;
    nBanScore += nHowMuch;
    if (nBanScore >= GetArg("-banscore", (int64_t)100)) {
        int64_t nBanUntil = GetTime() + GetArg("-bantime", (int64_t)60 * 60 * 24);
        OutputDebugStringF("Misbehaving: %s (%d -> %d) DISCONNECTING\n", addrPeer.ToString().c_str(), nOldScore,
                           nBanScore);
        {
            LOCK(cs_setBanned);
            int64_t& nEntry = setBanned[addrPeer];
            if (nEntry < nBanUntil) nEntry = nBanUntil;
        }
        CloseSocketDisconnect();
        return true;
    }
    OutputDebugStringF("Misbehaving: %s (%d -> %d)\n", addrPeer.ToString().c_str(), nOldScore, nBanScore);
    return false;
}

void CNode::CloseSocketDisconnect() {
    if (fMarkedForDisconnect) return;
    fMarkedForDisconnect = true;
    OutputDebugStringF("disconnecting node %s\n", strPeerName.c_str());
}

bool CNode::IsBanned(const CNetAddr& addr) {
    LOCK(cs_setBanned);
    std::map<CNetAddr, int64_t>::const_iterator it = setBanned.find(addr);
    return it != setBanned.end() && GetTime() < it->second;
}

void CNode::BeginMessage(const char* pszCommand) {
    if (fDebug) OutputDebugStringF("sending: %s ", pszCommand);
}

void CNode::AbortMessage() {
    if (fDebug) OutputDebugStringF("(aborted)\n");
}

void CNode::EndMessage(const char* pszCommand, const CDataStream& ssPayload) {
    if (fDebug) OutputDebugStringF("(%d bytes)\n", (int)ssPayload.size());
    CQueuedMessage msg;
    msg.strCommand = pszCommand;
    msg.vchPayload.assign(ssPayload.begin(), ssPayload.end());
    vSendQueue.push_back(std::move(msg));
}
