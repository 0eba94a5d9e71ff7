// The socket handler and the message handler.
#include "net/connman.h"

#include <poll.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <list>
#include <map>
#include <vector>

#include "chain/chainstate.h"
#include "net/netbase.h"
#include "net/netstart.h"
#include "net/node.h"
#include "net/pump.h"
#include "net/sending.h"
#include "node/shutdown.h"
#include "support/globals.h"
#include "support/logging.h"
#include "support/options.h"
#include "support/random.h"
#include "support/threads.h"
#include "support/timedata.h"
#include "support/ui_interface.h"

namespace {

// Takes one reference on every listed node, so none is deleted while a pass works on it.
std::vector<CNode*> CopyNodesWithRefs() {
    LOCK(cs_vNodes);
    std::vector<CNode*> vNodesCopy = vNodes;
    for (CNode* pnode : vNodesCopy) pnode->AcquireRef();
    return vNodesCopy;
}

void ReleaseNodeRefs(const std::vector<CNode*>& vNodesCopy) {
    LOCK(cs_vNodes);
    for (CNode* pnode : vNodesCopy) pnode->ReleaseRef();
}

// Step 1 and 2 of a pass: peers marked for disconnection (or idle and unused) leave the
// list; those that nobody uses any more are deleted.
void RemoveDisconnectedNodes(std::list<CNode*>& vNodesDisconnected) {
    LOCK(cs_vNodes);
    const std::vector<CNode*> vNodesCopy = vNodes;
    for (CNode* pnode : vNodesCopy) {
        bool fIdleUnused = false;
        if (!pnode->fMarkedForDisconnect && pnode->GetRefCount() <= 0) {
            TRY_LOCK(pnode->cs_vRecvQueue, lockRecv);
            TRY_LOCK(pnode->cs_vSendQueue, lockSend);
            fIdleUnused = lockRecv && lockSend && pnode->vRecvQueue.empty() && pnode->nSendSize == 0 &&
                          pnode->ssSend.empty();
        }
        if (!pnode->fMarkedForDisconnect && !fIdleUnused) continue;

        vNodes.erase(std::remove(vNodes.begin(), vNodes.end(), pnode), vNodes.end());
        pnode->grantOutboundSlot.ReturnSlot();
        pnode->CloseSocketDisconnect();
        // The reference the connection itself held since it was made.
        if (pnode->fOutboundConn || pnode->fInboundConn) pnode->ReleaseRef();
        vNodesDisconnected.push_back(pnode);
    }

    for (auto it = vNodesDisconnected.begin(); it != vNodesDisconnected.end();) {
        CNode* pnode = *it;
        if (pnode->GetRefCount() <= 0 && pnode->CanBeDeleted()) {
            // Its unsent requests are released under the chain lock; when that is busy the
            // peer waits for the next pass.
            TRY_LOCK(cs_main, lockMain);
            if (!lockMain) {
                ++it;
                continue;
            }
            pnode->ReleaseUnsentRequests();
            it = vNodesDisconnected.erase(it);
            delete pnode;
        } else {
            ++it;
        }
    }
}

void AcceptConnection(SOCKET hListenSocket) {
    struct sockaddr_storage sockaddr;
    socklen_t len = sizeof(sockaddr);
    const int fd = accept4(static_cast<int>(hListenSocket), reinterpret_cast<struct sockaddr*>(&sockaddr), &len,
                           SOCK_CLOEXEC);
    const int nErr = errno;
    SOCKET hSocket = fd < 0 ? INVALID_SOCKET : static_cast<SOCKET>(fd);
    CAddress addr;
    if (hSocket != INVALID_SOCKET && !addr.SetSockAddr(reinterpret_cast<const struct sockaddr*>(&sockaddr)))
        OutputDebugStringF("Warning: Unknown socket family\n");

    int nInbound = 0;
    {
        LOCK(cs_vNodes);
        for (const CNode* pnode : vNodes)
            if (pnode->fInboundConn) nInbound++;
    }

    if (hSocket == INVALID_SOCKET) {
        if (nErr != EAGAIN && nErr != EWOULDBLOCK) OutputDebugStringF("socket error accept failed: %d\n", nErr);
        return;
    }
    // The outbound connections keep their share of -maxconnections.
    if (nInbound >= GetArg("-maxconnections", (int64_t)DEFAULT_MAX_CONNECTIONS) - MAX_OUTBOUND_CONNECTIONS) {
        CloseSocket(hSocket);
        return;
    }
    if (CNode::IsBanned(addr)) {
        OutputDebugStringF("connection from %s dropped (banned)\n", addr.ToString().c_str());
        CloseSocket(hSocket);
        return;
    }
    OutputDebugStringF("accepted connection %s\n", addr.ToString().c_str());
    CNode* pnode = new CNode(hSocket, addr, "", true);
    LOCK(cs_vNodes);
    pnode->AcquireRef();
    vNodes.push_back(pnode);
}

}  // namespace

void ReceiveFromNode(CNode* pnode) {
    TRY_LOCK(pnode->cs_vRecvQueue, lockRecv);
    if (!lockRecv) return;
    const size_t nTotal = pnode->GetTotalRecvSize();
    if (nTotal > ReceiveFloodSize()) {
        if (!pnode->fMarkedForDisconnect)
            OutputDebugStringF("socket recv flood control disconnect (%u bytes)\n", static_cast<unsigned int>(nTotal));
        pnode->CloseSocketDisconnect();
        return;
    }
    char pchBuf[0x10000];
    const ssize_t nBytes = recv(static_cast<int>(pnode->hConnSocket), pchBuf, sizeof(pchBuf), MSG_DONTWAIT);
    const int nErr = errno;
    if (nBytes > 0) {
        if (!pnode->ReceiveMsgBytes(pchBuf, static_cast<unsigned int>(nBytes))) pnode->CloseSocketDisconnect();
        pnode->nLastRecvTime = GetTime();
    } else if (nBytes == 0) {
        if (!pnode->fMarkedForDisconnect) OutputDebugStringF("socket closed\n");
        pnode->CloseSocketDisconnect();
    } else if (nErr != EINTR && nErr != EAGAIN && nErr != EWOULDBLOCK && nErr != EINPROGRESS && nErr != EMSGSIZE) {
        if (!pnode->fMarkedForDisconnect) OutputDebugStringF("socket recv error %d\n", nErr);
        pnode->CloseSocketDisconnect();
    }
}

void CheckInactivity(CNode* pnode) {
    {
        TRY_LOCK(pnode->cs_vSendQueue, lockSend);
        if (lockSend && pnode->vSendQueue.empty()) pnode->nLastQueueEmptyTime = GetTime();
    }
    const int64_t nNow = GetTime();
    if (nNow - pnode->nConnectTime <= CONNECT_SILENCE_LIMIT) return;
    if (pnode->nLastRecvTime == 0 || pnode->nLastSendTime == 0) {
        OutputDebugStringF("socket no message in first 60 seconds, %d %d\n", pnode->nLastRecvTime != 0,
                           pnode->nLastSendTime != 0);
        pnode->fMarkedForDisconnect = true;
    } else if (nNow - pnode->nLastSendTime > CONNECT_INACTIVITY_LIMIT &&
               nNow - pnode->nLastQueueEmptyTime > CONNECT_INACTIVITY_LIMIT) {
        OutputDebugStringF("socket not sending\n");
        pnode->fMarkedForDisconnect = true;
    } else if (nNow - pnode->nLastRecvTime > CONNECT_INACTIVITY_LIMIT) {
        OutputDebugStringF("socket inactivity timeout\n");
        pnode->fMarkedForDisconnect = true;
    }
}

void ThreadSocketHandler2(void*) {
    OutputDebugStringF("ThreadSocketHandler started\n");
    std::list<CNode*> vNodesDisconnected;
    size_t nPrevNodeCount = 0;

    while (true) {
        RemoveDisconnectedNodes(vNodesDisconnected);

        size_t nNodeCount;
        {
            LOCK(cs_vNodes);
            nNodeCount = vNodes.size();
        }
        if (nNodeCount != nPrevNodeCount) {
            nPrevNodeCount = nNodeCount;
            uiInterface.NotifyNumConnectionsChanged(static_cast<int>(nNodeCount));
        }

        // Which sockets to watch: every listener for reading; a peer for writing while its
        // output drains, else for reading. A peer whose send lock is busy sits this pass out.
        std::vector<struct pollfd> vPollFds;
        for (const SOCKET hListenSocket : vhListenSocket)
            vPollFds.push_back({static_cast<int>(hListenSocket), POLLIN, 0});
        const size_t nListenFds = vPollFds.size();
        std::vector<std::pair<CNode*, size_t>> vPolledNodes;  // node, index in vPollFds
        {
            LOCK(cs_vNodes);
            for (CNode* pnode : vNodes) {
                if (pnode->hConnSocket == INVALID_SOCKET) continue;
                TRY_LOCK(pnode->cs_vSendQueue, lockSend);
                if (!lockSend) continue;
                const short nEvents = pnode->vSendQueue.empty() ? POLLIN : POLLOUT;
                vPolledNodes.push_back({pnode, vPollFds.size()});
                vPollFds.push_back({static_cast<int>(pnode->hConnSocket), nEvents, 0});
            }
        }

        vnThreadsRunning[THREAD_SOCKETHANDLER]--;
        const int nReady = poll(vPollFds.data(), vPollFds.size(), 50);
        const int nPollErr = errno;
        vnThreadsRunning[THREAD_SOCKETHANDLER]++;
        if (fShutdown) return;
        if (nReady < 0) {
            if (!vPollFds.empty()) {
                OutputDebugStringF("socket select error %d\n", nPollErr);
                // Try every socket once for reading.
                for (struct pollfd& pfd : vPollFds) pfd.revents = POLLIN;
                for (const auto& [pnode, nIndex] : vPolledNodes) {
                    (void)pnode;
                    vPollFds[nIndex].events = POLLIN;
                }
            }
            MilliSleep(50);
        }

        for (size_t i = 0; i < nListenFds; i++) {
            if (vPollFds[i].revents & (POLLIN | POLLERR | POLLHUP)) AcceptConnection(vhListenSocket[i]);
        }

        // Service the peers. Only the polled descriptor of a node counts: one closed meanwhile
        // (by another thread) is skipped, whatever number the system may give out again.
        const std::vector<CNode*> vNodesCopy = CopyNodesWithRefs();
        std::map<CNode*, const struct pollfd*> mapPolled;
        for (const auto& [pnode, nIndex] : vPolledNodes) mapPolled[pnode] = &vPollFds[nIndex];
        for (CNode* pnode : vNodesCopy) {
            if (fShutdown) return;
            if (pnode->hConnSocket == INVALID_SOCKET) continue;
            const auto it = mapPolled.find(pnode);
            if (it != mapPolled.end() && it->second->fd == static_cast<int>(pnode->hConnSocket)) {
                const struct pollfd& pfd = *it->second;
                const bool fRead = (pfd.events & POLLIN) && (pfd.revents & (POLLIN | POLLERR | POLLHUP | POLLNVAL));
                const bool fWrite = (pfd.events & POLLOUT) && (pfd.revents & (POLLOUT | POLLERR | POLLHUP));
                if (fRead) ReceiveFromNode(pnode);
                if (pnode->hConnSocket == INVALID_SOCKET) continue;
                if (fWrite) {
                    TRY_LOCK(pnode->cs_vSendQueue, lockSend);
                    if (lockSend) SocketSendData(pnode);
                }
            }
            CheckInactivity(pnode);
        }
        ReleaseNodeRefs(vNodesCopy);
        MilliSleep(10);
    }
}

void ThreadSocketHandler(void* parg) {
    RunCountedThread("mosVantrel-net", THREAD_SOCKETHANDLER, "ThreadSocketHandler", ThreadSocketHandler2, parg, false);
}

void HandleNodeMessages(CNode* pnode, bool fTrickle) {
    if (pnode->fMarkedForDisconnect) return;
    {
        TRY_LOCK(pnode->cs_vRecvQueue, lockRecv);
        if (lockRecv && !ProcessMessages(pnode)) pnode->CloseSocketDisconnect();
    }
    if (fShutdown) return;
    TRY_LOCK(pnode->cs_vSendQueue, lockSend);
    if (lockSend) SendMessages(pnode, fTrickle);
}

void ThreadMessageHandler2(void*) {
    OutputDebugStringF("ThreadMessageHandler started\n");
    setpriority(PRIO_PROCESS, 0, 2);
    while (!fShutdown) {
        const std::vector<CNode*> vNodesCopy = CopyNodesWithRefs();

        // One peer per pass gets the trickled announcements.
        CNode* pnodeTrickle = nullptr;
        if (!vNodesCopy.empty()) pnodeTrickle = vNodesCopy[GetRand(vNodesCopy.size())];

        for (CNode* pnode : vNodesCopy) {
            HandleNodeMessages(pnode, pnode == pnodeTrickle);
            if (fShutdown) return;
        }
        ReleaseNodeRefs(vNodesCopy);

        vnThreadsRunning[THREAD_MESSAGEHANDLER]--;
        MilliSleep(100);
        if (fRequestShutdown) StartShutdown();
        vnThreadsRunning[THREAD_MESSAGEHANDLER]++;
        if (fShutdown) return;
    }
}

void ThreadMessageHandler(void* parg) {
    RunCountedThread("mosVantrel-msghand", THREAD_MESSAGEHANDLER, "ThreadMessageHandler",
                     ThreadMessageHandler2, parg, true);
}
