// The socket handler and the message handler.
#include "net/connman.h"

#include <poll.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <list>
#include <map>
#include <vector>

#include "chain/blocklookahead.h"
#include "chain/chainstate.h"
#include "net/descriptors.h"
#include "net/netbase.h"
#include "net/netstart.h"
#include "net/netwake.h"
#include "net/node.h"
#include "net/pump.h"
#include "net/sending.h"
#include "support/globals.h"
#include "support/logging.h"
#include "support/options.h"
#include "support/random.h"
#include "support/threads.h"
#include "support/timedata.h"
#include "support/ui_interface.h"

namespace {

// Set by the socket handler when a peer's receive or send lock was busy as it built its poll
// set: that peer's socket sat the pass out, and the message handler, which held the lock,
// wakes the socket handler once it lets go, instead of leaving the peer to the poll time-out.
std::atomic<bool> fReadDeferred{false};
std::atomic<bool> fWriteDeferred{false};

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
            pnode->ReleaseRequestsInFlight();
            pnode->ReleaseUnsentRequests();
            it = vNodesDisconnected.erase(it);
            delete pnode;
        } else {
            ++it;
        }
    }
}

// Socket-handler state: until when the listening sockets sit out the poll after an accept
// the system refused for want of descriptors, and when a refusal for that was last logged.
int64_t nListenPausedUntilMillis = 0;
int64_t nLastDescriptorRefusalLog = 0;

// True when a new peer joined the list.
bool AcceptConnection(SOCKET hListenSocket) {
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
        // Out of descriptors or memory: the connection stays in the listen queue and the
        // socket readable, so every pass would fail again at once. The listeners rest a while.
        if (nErr == EMFILE || nErr == ENFILE || nErr == ENOBUFS || nErr == ENOMEM)
            nListenPausedUntilMillis = GetTimeMillis() + ACCEPT_PAUSE_MILLIS;
        return false;
    }
    // The outbound connections keep their share of -maxconnections.
    if (nInbound >= MaxConnections() - MAX_OUTBOUND_CONNECTIONS) {
        CloseSocket(hSocket);
        return false;
    }
    // The descriptors left belong to the node's own files, whoever took the others.
    if (!InboundDescriptorAllowed(fd)) {
        const int64_t nNow = GetTime();
        if (nNow - nLastDescriptorRefusalLog >= 60) {
            nLastDescriptorRefusalLog = nNow;
            OutputDebugStringF("connection from %s refused: descriptor %d is too close to the limit of open "
                               "files\n",
                               addr.ToString().c_str(), fd);
        }
        CloseSocket(hSocket);
        return false;
    }
    if (CNode::IsBanned(addr)) {
        OutputDebugStringF("connection from %s dropped (banned)\n", addr.ToString().c_str());
        CloseSocket(hSocket);
        return false;
    }
    OutputDebugStringF("accepted connection %s\n", addr.ToString().c_str());
    SetSocketNoDelay(hSocket);
    CNode* pnode = new CNode(hSocket, addr, "", true);
    LOCK(cs_vNodes);
    pnode->AcquireRef();
    vNodes.push_back(pnode);
    return true;
}

// Blocks completed in the receive queue from nFirst on go to the download's look-ahead, which
// verifies their signatures while the blocks before them are connected. Caller holds
// cs_vRecvQueue.
void OfferCompletedBlocks(CNode* pnode, size_t nFirst) {
    for (size_t n = nFirst; n < pnode->vRecvQueue.size(); n++) {
        const CNetMessage& msg = pnode->vRecvQueue[n];
        if (!msg.IsComplete() || msg.ssPayload.empty() || msg.hdr.GetCommand() != "block") continue;
        OfferBlockAhead(&msg.ssPayload[0], msg.ssPayload.size());
    }
}

}  // namespace

// Reads what the socket has, unless the peer already holds too much unprocessed input.
// False when it did nothing (the queue was busy or the socket had nothing after all).
bool ReceiveFromNode(CNode* pnode) {
    TRY_LOCK(pnode->cs_vRecvQueue, lockRecv);
    if (!lockRecv) {
        fReadDeferred = true;
        return false;
    }
    if (pnode->fRecvPaused) return false;
    // The queue is weighed by what it takes in memory, so that a peer's share stays near the
    // limit whether it sends large messages or a great many empty ones.
    const size_t nLimit = pnode->GetReceiveLimit();
    const size_t nTotal = pnode->GetTotalRecvSize();
    if (nTotal > nLimit) {
        // What the peer sent unasked is held to the limit as ever. Answers to this node's own
        // requests are not the peer's fault: a batch of blocks easily outgrows the limit while
        // the handler verifies, so they only hold the reading back (as a full send queue holds
        // back the handler) until the handler has used them.
        if (pnode->GetUnrequestedRecvSize() > nLimit) {
            if (!pnode->fMarkedForDisconnect)
                OutputDebugStringF("socket recv flood control disconnect (%u bytes)\n",
                                   static_cast<unsigned int>(nTotal));
            pnode->CloseSocketDisconnect();
            return true;
        }
        pnode->fRecvPaused = true;
        pnode->nRecvPausedSince = GetTime();
        if (fDebugNet)
            OutputDebugStringF("receive queue of %s full (%u bytes), reading held back\n", pnode->strPeerName.c_str(),
                               static_cast<unsigned int>(nTotal));
        return true;
    }
    char pchBuf[0x10000];
    ssize_t nBytes = -1;
    int nErr = EBADF;  // closed meanwhile by another thread
    {
        std::lock_guard<std::mutex> lockSocket(pnode->cs_hConnSocket);
        const SOCKET hSocket = pnode->hConnSocket;
        if (hSocket != INVALID_SOCKET) {
            nBytes = recv(static_cast<int>(hSocket), pchBuf, sizeof(pchBuf), MSG_DONTWAIT);
            nErr = errno;
        }
    }
    if (nBytes > 0) {
        // Messages from here on in the queue are the ones these bytes may complete.
        size_t nFirstNew = pnode->vRecvQueue.size();
        if (nFirstNew > 0 && !pnode->vRecvQueue.back().IsComplete()) nFirstNew--;
        if (!pnode->ReceiveMsgBytes(pchBuf, static_cast<unsigned int>(nBytes))) pnode->CloseSocketDisconnect();
        pnode->MarkRequestedAnswers(nFirstNew);
        OfferCompletedBlocks(pnode, nFirstNew);
        pnode->nLastRecvTime = GetTime();
        // A whole message is waiting: the message handler need not wait for its next round.
        if (!pnode->vRecvQueue.empty() && pnode->vRecvQueue.front().IsComplete()) WakeMessageHandler();
    } else if (nBytes == 0) {
        if (!pnode->fMarkedForDisconnect) OutputDebugStringF("socket closed\n");
        pnode->CloseSocketDisconnect();
    } else if (nErr != EINTR && nErr != EAGAIN && nErr != EWOULDBLOCK && nErr != EINPROGRESS && nErr != EMSGSIZE) {
        if (!pnode->fMarkedForDisconnect) OutputDebugStringF("socket recv error %d\n", nErr);
        pnode->CloseSocketDisconnect();
    } else {
        return false;
    }
    return true;
}

namespace {

// Writes what the socket takes. The message handler stops serving a peer whose queued output
// reached the send buffer size; once the output falls below it, it is woken to go on.
// False when nothing was written.
bool SendToNode(CNode* pnode) {
    const size_t nLimit = SendBufferSize();
    const size_t nSizeBefore = pnode->nSendSize;
    const size_t nOffsetBefore = pnode->nSendOffset;
    const size_t nBuffersBefore = pnode->vSendQueue.size();
    SocketSendData(pnode);
    if (nSizeBefore >= nLimit && pnode->nSendSize < nLimit) WakeMessageHandler();
    return pnode->vSendQueue.size() != nBuffersBefore || pnode->nSendOffset != nOffsetBefore ||
           pnode->hConnSocket == INVALID_SOCKET;
}

}  // namespace

void CheckInactivity(CNode* pnode) {
    {
        TRY_LOCK(pnode->cs_vSendQueue, lockSend);
        if (lockSend && pnode->vSendQueue.empty()) pnode->nLastQueueEmptyTime = GetTime();
    }
    const int64_t nNow = GetTime();
    {
        // A full queue that the handler cannot use (two nodes each waiting for the other to
        // read) is broken up as the flood limit always did.
        TRY_LOCK(pnode->cs_vRecvQueue, lockRecv);
        if (lockRecv && pnode->fRecvPaused && nNow - pnode->nRecvPausedSince > RECV_PAUSE_LIMIT &&
            !pnode->fMarkedForDisconnect) {
            OutputDebugStringF("socket recv flood control disconnect (%u bytes)\n",
                               static_cast<unsigned int>(pnode->GetTotalRecvSize()));
            pnode->CloseSocketDisconnect();
            return;
        }
    }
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
        // From here on a wake-up ends the next poll at once: whatever it announces is either
        // seen while the poll set is built or arrives during the poll.
        ConsumeSocketWake();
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
        // output drains, else for reading. A peer whose send lock is busy sits this pass out,
        // and so, for reading, does a peer whose receive queue the message handler is working
        // on: its bytes could not be taken now, and a readable socket would end every poll.
        // A busy send lock is held briefly (one message or one sending step), so the poll
        // then waits 1 ms at most.
        std::vector<struct pollfd> vPollFds;
        bool fSendLockBusy = false;
        const int64_t nPassMillis = GetTimeMillis();
        if (nPassMillis >= nListenPausedUntilMillis || nPassMillis < nListenPausedUntilMillis - ACCEPT_PAUSE_MILLIS)
            for (const SOCKET hListenSocket : vhListenSocket)
                vPollFds.push_back({static_cast<int>(hListenSocket), POLLIN, 0});
        const size_t nListenFds = vPollFds.size();
        std::vector<std::pair<CNode*, size_t>> vPolledNodes;  // node, index in vPollFds
        {
            LOCK(cs_vNodes);
            for (CNode* pnode : vNodes) {
                if (pnode->hConnSocket == INVALID_SOCKET) continue;
                TRY_LOCK(pnode->cs_vSendQueue, lockSend);
                if (!lockSend) {
                    fSendLockBusy = true;
                    fWriteDeferred = true;
                    continue;
                }
                short nEvents = pnode->vSendQueue.empty() ? 0 : POLLOUT;
                {
                    // The peer is read while its output drains too: two nodes that serve each
                    // other a batch of blocks at once would otherwise each wait, with full
                    // sockets, for the other to read first. The receive queue's own limits
                    // bound what is taken meanwhile.
                    TRY_LOCK(pnode->cs_vRecvQueue, lockRecv);
                    if (!lockRecv) {
                        if (nEvents == 0) fReadDeferred = true;
                    } else if (!pnode->fRecvPaused) {
                        // A full receive queue is not read until the message handler drained it
                        // and woke this thread.
                        nEvents |= POLLIN;
                    }
                }
                if (nEvents == 0) continue;
                vPolledNodes.push_back({pnode, vPollFds.size()});
                vPollFds.push_back({static_cast<int>(pnode->hConnSocket), nEvents, 0});
            }
        }

        const size_t nSocketFds = vPollFds.size();
        if (SocketWakeFd() >= 0) vPollFds.push_back({SocketWakeFd(), POLLIN, 0});

        vnThreadsRunning[THREAD_SOCKETHANDLER]--;
        const int nReady = poll(vPollFds.data(), vPollFds.size(), fSendLockBusy ? 1 : 50);
        const int nPollErr = errno;
        vnThreadsRunning[THREAD_SOCKETHANDLER]++;
        if (fShutdown) return;
        if (nReady < 0) {
            if (nSocketFds > 0) {
                OutputDebugStringF("socket select error %d\n", nPollErr);
                // Try every socket once for reading.
                for (size_t i = 0; i < nSocketFds; i++) vPollFds[i].revents = POLLIN;
                for (const auto& [pnode, nIndex] : vPolledNodes) {
                    (void)pnode;
                    vPollFds[nIndex].events = POLLIN;
                }
            }
            MilliSleep(50);
        }

        // Whether this pass moved anything, for the guard at its end.
        bool fProgress = false;
        int nReadySockets = 0;
        for (size_t i = 0; i < nSocketFds; i++)
            if (vPollFds[i].revents) nReadySockets++;

        for (size_t i = 0; i < nListenFds; i++) {
            if (vPollFds[i].revents & (POLLIN | POLLERR | POLLHUP)) {
                if (AcceptConnection(vhListenSocket[i])) {
                    fProgress = true;
                    WakeMessageHandler();
                }
            }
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
                if (fRead && ReceiveFromNode(pnode)) fProgress = true;
                if (pnode->hConnSocket == INVALID_SOCKET) continue;
                if (fWrite) {
                    TRY_LOCK(pnode->cs_vSendQueue, lockSend);
                    if (!lockSend)
                        fWriteDeferred = true;
                    else if (SendToNode(pnode))
                        fProgress = true;
                }
            }
            CheckInactivity(pnode);
        }
        ReleaseNodeRefs(vNodesCopy);
        // No fixed sleep between passes: the poll waits for work. A pass that found ready
        // sockets and could move nothing (an accept the system refuses, a lock taken in the
        // meantime) waits up to 10 ms for a wake-up, so such a socket cannot make it spin.
        if (!fProgress && nReadySockets > 0) {
            struct pollfd pfdWake = {SocketWakeFd(), POLLIN, 0};
            if (SocketWakeFd() >= 0)
                poll(&pfdWake, 1, 10);
            else
                MilliSleep(10);
        }
    }
}

void ThreadSocketHandler(void* parg) {
    RunCountedThread("mosVantrel-net", THREAD_SOCKETHANDLER, "ThreadSocketHandler", ThreadSocketHandler2, parg, false);
}

bool HandleNodeMessages(CNode* pnode, bool fTrickle) {
    if (pnode->fMarkedForDisconnect) return false;
    bool fBusy = false;
    {
        TRY_LOCK(pnode->cs_vRecvQueue, lockRecv);
        if (!lockRecv) {
            fBusy = true;
        } else {
            if (!ProcessMessages(pnode, PEER_TURN_MILLIS)) pnode->CloseSocketDisconnect();
            // Room again for what the peer is sending: the socket handler reads on.
            if (pnode->fRecvPaused && pnode->GetTotalRecvSize() <= pnode->GetReceiveLimit()) {
                pnode->fRecvPaused = false;
                WakeSocketHandler();
            }
        }
    }
    // A read or write the socket thread put off while this thread held a queue can go ahead.
    if (fReadDeferred.exchange(false)) WakeSocketHandler();
    if (fShutdown) return fBusy;
    {
        TRY_LOCK(pnode->cs_vSendQueue, lockSend);
        if (!lockSend)
            fBusy = true;
        else
            SendMessages(pnode, fTrickle);
    }
    // A block announcement still queued found cs_main taken by the thread that made the
    // block (it announces under the lock and holds it a little longer): it is tried again
    // in a millisecond, not at the next timed pass.
    if (!fBusy && pnode->nPeerVersion != 0 && pnode->HasBlockInventoryQueued()) fBusy = true;
    // So are messages the pump left for the peer's next turn.
    if (pnode->fMoreToProcess) fBusy = true;

    if (fWriteDeferred.exchange(false)) WakeSocketHandler();
    return fBusy;
}

void ThreadMessageHandler2(void*) {
    OutputDebugStringF("ThreadMessageHandler started\n");
    setpriority(PRIO_PROCESS, 0, 2);
    int64_t nLastTrickleMillis = 0;
    while (!fShutdown) {
        // A wake-up raised from here on ends this pass's wait.
        ConsumeMessageWake();
        // A peer whose queue another thread held is tried again after 1 ms, not 100.
        bool fRetrySoon = false;
        const std::vector<CNode*> vNodesCopy = CopyNodesWithRefs();

        // One peer gets the trickled announcements every 100 ms, the pace of a pass without
        // wake-ups: passes woken by traffic come more often, and the trickle holds back
        // transaction announcements from the other peers so that where a transaction came
        // from is harder to tell; it must not speed up with the traffic.
        CNode* pnodeTrickle = nullptr;
        const int64_t nNowMillis = GetTimeMillis();
        if (!vNodesCopy.empty() && (nNowMillis - nLastTrickleMillis >= 100 || nNowMillis < nLastTrickleMillis)) {
            pnodeTrickle = vNodesCopy[GetRand(vNodesCopy.size())];
            nLastTrickleMillis = nNowMillis;
        }

        for (CNode* pnode : vNodesCopy) {
            if (HandleNodeMessages(pnode, pnode == pnodeTrickle)) fRetrySoon = true;
            if (fShutdown) return;
        }
        ReleaseNodeRefs(vNodesCopy);

        // Up to 100 ms between passes, the pace of the timed steps (pings, announcements,
        // request schedules); a complete message received or output drained below the send
        // buffer size ends the wait at once.
        vnThreadsRunning[THREAD_MESSAGEHANDLER]--;
        WaitForMessageWork(fRetrySoon ? 1 : 100);
        if (fRequestShutdown) StartShutdown();
        vnThreadsRunning[THREAD_MESSAGEHANDLER]++;
        if (fShutdown) return;
    }
}

void ThreadMessageHandler(void* parg) {
    RunCountedThread("mosVantrel-msghand", THREAD_MESSAGEHANDLER, "ThreadMessageHandler",
                     ThreadMessageHandler2, parg, true);
}
