// Outbound connections and their two opener threads.
#include "net/outbound.h"

#include <algorithm>
#include <cerrno>
#include <functional>
#include <set>
#include <vector>

#include "net/addrman.h"
#include "net/connman.h"
#include "net/localaddr.h"
#include "net/netbase.h"
#include "net/netstart.h"
#include "net/node.h"
#include "support/globals.h"
#include "support/logging.h"
#include "support/options.h"
#include "support/threads.h"
#include "support/timedata.h"

// Opens outbound peer connections from queued one-shot names, configured entries and draws from
// the address manager. Two thread loops feed OpenNetworkConnection, which turns down duplicates
// and then has ConnectAndPrepare connect the socket, build the node and list it in vNodes. Except
// for the -connect list, an opener first takes a grant on semOutbound, and a successful connect
// moves that grant into the node. The loops dereference semOutbound, so it must be set before they
// start. cs_vNodes guards the node list and cs_vOneShots the one-shot queue.
CSemaphore* semOutbound = nullptr;
std::deque<std::string> vOneShots;
CCriticalSection cs_vOneShots;

unsigned short GetDefaultPort() { return fTestNet ? 46740 : 56740; }

void AddOneShot(const std::string& strDest) {
    LOCK(cs_vOneShots);
    vOneShots.push_back(strDest);
}

// Handles at most one queued name per call. The name is popped under the lock, but the connect
// runs after the lock is released, so AddOneShot callers never wait for the network.
void ProcessOneShot() {
    std::string strDest;
    {
        LOCK(cs_vOneShots);
        if (vOneShots.empty()) return;
        strDest = vOneShots.front();
        vOneShots.pop_front();
    }
    if (semOutbound == nullptr) return;
    CAddress addr;
    CSemaphoreGrant grant(*semOutbound, true);
    if (grant) {
        // A failed name goes to the back of the queue, so it can't hold up the others: with a, b
        // queued and a failing, the next call takes b.
        if (!OpenNetworkConnection(addr, &grant, strDest.c_str(), true)) AddOneShot(strDest);
    }
}

// Compares the address without its port, so a peer on one port also matches a query meant for
// another port. The lock ends on return and no reference is taken, so a caller that keeps the
// pointer must hold cs_vNodes itself.
CNode* FindNode(const CNetAddr& ip) {
    LOCK(cs_vNodes);
    for (CNode* pnode : vNodes)
        if (static_cast<const CNetAddr&>(pnode->addrPeer) == ip) return pnode;
    return nullptr;
}

CNode* FindNode(const std::string& strName) {
    LOCK(cs_vNodes);
    for (CNode* pnode : vNodes)
        if (pnode->strPeerName == strName) return pnode;
    return nullptr;
}

CNode* FindNode(const CService& addr) {
    LOCK(cs_vNodes);
    for (CNode* pnode : vNodes)
        if (static_cast<const CService&>(pnode->addrPeer) == addr) return pnode;
    return nullptr;
}

namespace {

// ConnectNode, with what the opener marks on its node: prepare runs on a new node before the
// node is listed, from when the socket and message handlers read it without a lock.
CNode* ConnectAndPrepare(CAddress addrConnect, const char* pszDest, const std::function<void(CNode*)>& prepare) {
    if (pszDest == nullptr) {
        if (IsLocal(addrConnect)) return nullptr;
        // Already connected: hand out the existing node.
        LOCK(cs_vNodes);
        CNode* pnode = FindNode(static_cast<const CService&>(addrConnect));
        if (pnode) {
            pnode->AcquireRef();
            if (prepare) prepare(pnode);
            return pnode;
        }
    }

    OutputDebugStringF("trying connection %s lastseen=%.1fhrs\n",
                       pszDest ? pszDest : addrConnect.ToString().c_str(),
                       pszDest ? 0.0 : static_cast<double>(GetAdjustedTime() - addrConnect.nSeenTime) / 3600.0);

    SOCKET hSocket = INVALID_SOCKET;
    const bool fConnected = pszDest ? ConnectSocketByName(addrConnect, hSocket, pszDest, GetDefaultPort(), nConnectTimeout)
                                    : ConnectSocket(addrConnect, hSocket, nConnectTimeout);
    if (!fConnected) return nullptr;

    addrman.Attempt(addrConnect, GetAdjustedTime());
    OutputDebugStringF("connected %s\n", pszDest ? pszDest : addrConnect.ToString().c_str());

    if (!SetSocketNonBlocking(hSocket, true))
        OutputDebugStringF("ConnectSocket() : fcntl non-blocking setting failed, error %d\n", errno);
    SetSocketNoDelay(hSocket);

    CNode* pnode = new CNode(hSocket, addrConnect, pszDest ? pszDest : "", false);
    pnode->nConnectTime = GetTime();
    // An empty function tests false, which is how ConnectNode gets a node without outbound marks
    // or a slot.
    if (prepare) prepare(pnode);
    {
        LOCK(cs_vNodes);
        pnode->AcquireRef();
        vNodes.push_back(pnode);
    }
    return pnode;
}

}  // namespace

CNode* ConnectNode(CAddress addrConnect, const char* pszDest) { return ConnectAndPrepare(addrConnect, pszDest, {}); }

// A numeric address is refused if it is local, banned or already connected on any port; a named
// one is checked only against the names of listed nodes. Returns true only if a node came back and
// shutdown has not begun.
bool OpenNetworkConnection(const CAddress& addrConnect, CSemaphoreGrant* grantOutbound, const char* strDest,
                           bool fOneShot) {
    if (fShutdown) return false;
    if (strDest == nullptr) {
        if (IsLocal(addrConnect) || FindNode(static_cast<const CNetAddr&>(addrConnect)) ||
            CNode::IsBanned(addrConnect) || FindNode(addrConnect.ToStringIPPort()))
            return false;
    } else if (FindNode(std::string(strDest))) {
        return false;
    }

    vnThreadsRunning[THREAD_OPENCONNECTIONS]--;
    CNode* pnode = ConnectAndPrepare(addrConnect, strDest, [&](CNode* pnodeNew) {
        // Moves the slot into the node, so it outlives the caller's grant. If the connect fails
        // this never runs, and the slot stays with the caller's grant.
        if (grantOutbound) grantOutbound->HandOverTo(pnodeNew->grantOutboundSlot);
        pnodeNew->fOutboundConn = true;
        if (fOneShot) pnodeNew->fOneShotConn = true;
    });
    vnThreadsRunning[THREAD_OPENCONNECTIONS]++;
    if (fShutdown) return false;
    return pnode != nullptr;
}

namespace {

// Sleeps in 500 ms steps; false once shutdown began, which ends the sleep at once.
bool SleepHalfSeconds(int nCount) {
    for (int i = 0; i < nCount; i++)
        if (!SleepUnlessShutdown(500)) return false;
    return true;
}

// Lowers the thread's slot while it waits; a shutdown ends the wait at once.
void UncountedSleep(ThreadSlot slot, int64_t nMilliseconds) {
    vnThreadsRunning[slot]--;
    SleepUnlessShutdown(nMilliseconds);
    vnThreadsRunning[slot]++;
}

}  // namespace

// Grows by 10 per outbound node and stops at eight: 0 gives 10, 3 gives 40, 8 or more give 90.
int OutboundSelectBias(int nOutbound) { return 10 + std::min(nOutbound, 8) * 10; }

// Pass 0 has no pause, pass 4 waits 4 steps or 2 seconds, and from pass 10 on it stays at 5
// seconds. The cap is applied before the cast, so a large pass number can't overflow the int.
int ConnectListPauseSteps(int64_t nPass) { return static_cast<int>(std::min<int64_t>(nPass, 10)); }

// Adds to setGroups without clearing it and returns the number of nodes, not groups: two outbound
// peers in one group give 2 but a single set entry.
int OutboundGroups(std::set<std::vector<unsigned char>>& setGroups) {
    int nOutbound = 0;
    LOCK(cs_vNodes);
    for (const CNode* pnode : vNodes) {
        if (!pnode->fInboundConn) {
            setGroups.insert(pnode->addrPeer.GetGroup());
            nOutbound++;
        }
    }
    return nOutbound;
}

CAddress ChooseOutboundAddress(const std::function<CAddress(int nBias)>& select, int nOutbound,
                               const std::set<std::vector<unsigned char>>& setConnectedGroups, int64_t nNow) {
    int nTries = 0;
    while (true) {
        const CAddress addr = select(OutboundSelectBias(nOutbound));
        // Nothing usable left in the tables for this pass.
        if (!addr.IsValid() || setConnectedGroups.count(addr.GetGroup()) || IsLocal(addr)) break;
        // Checked before the increment, so 100 draws reach the filters below and the 101st is
        // discarded. This bounds the loop when the filters keep refusing.
        if (nTries >= 100) break;
        nTries++;
        if (IsLimited(addr)) continue;
        // Not the same address again within ten minutes, unless little else is known.
        if (nNow - addr.nLastAttempt < 600 && nTries < 30) continue;
        // Other ports only when the default one gives nothing.
        if (addr.GetPort() != GetDefaultPort() && nTries < 50) continue;
        return addr;
    }
    return CAddress();
}

void ThreadOpenConnections2(void*) {
    OutputDebugStringF("ThreadOpenConnections started\n");

    // A fixed list: only those, by name, and never the address manager.
    if (mapArgs.count("-connect") && !mapMultiArgs["-connect"].empty()) {
        const std::vector<std::string> vConnect = mapMultiArgs["-connect"];
        for (int64_t nLoop = 0;; nLoop++) {
            ProcessOneShot();
            for (const std::string& strAddr : vConnect) {
                CAddress addr;
                // The null grant means these connections take no outbound slot. A name that is
                // still connected is refused inside, so repeating the list doesn't duplicate
                // peers.
                OpenNetworkConnection(addr, nullptr, strAddr.c_str());
                if (!SleepHalfSeconds(ConnectListPauseSteps(nLoop))) return;
            }
            if (!SleepHalfSeconds(1)) return;
        }
    }

    while (true) {
        ProcessOneShot();

        UncountedSleep(THREAD_OPENCONNECTIONS, 500);
        if (fShutdown) return;

        vnThreadsRunning[THREAD_OPENCONNECTIONS]--;
        // May block until a slot is free, hence the lowered counter around it and the shutdown
        // test after it. The grant lives for one iteration, so a slot not handed to a node is
        // given back before the next one.
        CSemaphoreGrant grant(*semOutbound);
        vnThreadsRunning[THREAD_OPENCONNECTIONS]++;
        if (fShutdown) return;

        std::set<std::vector<unsigned char>> setConnected;
        // Counted after the wait for a slot, since peers may have come and gone meanwhile.
        const int nOutbound = OutboundGroups(setConnected);
        const CAddress addrConnect = ChooseOutboundAddress(
            [](int nBias) { return addrman.Select(nBias); }, nOutbound, setConnected, GetAdjustedTime());
        if (addrConnect.IsValid()) OpenNetworkConnection(addrConnect, &grant);
    }
}

// The slot named here has to be the one the loop lowers around its waits, or the running counts
// would drift.
void ThreadOpenConnections(void* parg) {
    RunCountedThread("mosVantrel-opencon", THREAD_OPENCONNECTIONS, "ThreadOpenConnections",
                     ThreadOpenConnections2, parg, true);
}

void ThreadOpenAddedConnections2(void*) {
    OutputDebugStringF("ThreadOpenAddedConnections started\n");
    if (mapArgs.count("-addnode") == 0) return;
    const std::vector<std::string> vAddNode = mapMultiArgs["-addnode"];

    if (HaveNameProxy()) {
        // Names go to the proxy as they are.
        while (!fShutdown) {
            for (const std::string& strAddNode : vAddNode) {
                CAddress addr;
                CSemaphoreGrant grant(*semOutbound);
                OpenNetworkConnection(addr, &grant, strAddNode.c_str());
                if (!SleepHalfSeconds(1)) return;
            }
            UncountedSleep(THREAD_ADDEDCONNECTIONS, 120000);
        }
        return;
    }

    // Names are resolved once, before the loop. An entry whose lookup fails is left out for as
    // long as the thread runs.
    std::vector<std::vector<CService>> vservAddressesToAdd;
    for (const std::string& strAddNode : vAddNode) {
        std::vector<CService> vservNode;
        if (Lookup(strAddNode.c_str(), vservNode, GetDefaultPort(), fNameLookup, 0))
            vservAddressesToAdd.push_back(vservNode);
    }
    while (true) {
        // A fresh copy for each round, because connected entries are erased from it; the full list
        // is needed again two minutes later.
        std::vector<std::vector<CService>> vservConnectAddresses = vservAddressesToAdd;
        // An entry any of whose addresses is connected needs nothing.
        {
            LOCK(cs_vNodes);
            for (const CNode* pnode : vNodes) {
                for (auto it = vservConnectAddresses.begin(); it != vservConnectAddresses.end();) {
                    bool fConnected = false;
                    for (const CService& addrNode : *it)
                        if (static_cast<const CService&>(pnode->addrPeer) == addrNode) fConnected = true;
                    // With an entry resolved to A and B, a peer at B removes the whole entry.
                    // erase returns the following element, so the iterator advances by itself only
                    // when nothing was erased.
                    if (fConnected)
                        it = vservConnectAddresses.erase(it);
                    else
                        ++it;
                }
            }
        }
        for (const std::vector<CService>& vserv : vservConnectAddresses) {
            CSemaphoreGrant grant(*semOutbound);
            // Indexing the first element relies on Lookup succeeding only with at least one
            // address.
            OpenNetworkConnection(CAddress(vserv[0]), &grant);
            if (!SleepHalfSeconds(1)) return;
        }
        if (fShutdown) return;
        UncountedSleep(THREAD_ADDEDCONNECTIONS, 120000);
        if (fShutdown) return;
    }
}

void ThreadOpenAddedConnections(void* parg) {
    RunCountedThread("mosVantrel-opencon", THREAD_ADDEDCONNECTIONS, "ThreadOpenAddedConnections",
                     ThreadOpenAddedConnections2, parg, true);
}
