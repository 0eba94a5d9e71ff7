// A scripted peer: a CNode on one end of a socket pair, listed in vNodes, and the test on
// the other end speaking the wire format. Deliver() does what the socket and message
// threads do for one pass (read the socket into the node, run the pump, run the sending
// step); Drain() writes what the node queued and returns every message that reached the
// test's end. Also the payload of a "version" message and a fixture that restores the
// process-wide network state the handlers touch. Tests run one at a time.
#pragma once

#include <gtest/gtest.h>
#include <sys/socket.h>
#include <unistd.h>

#include <memory>
#include <string>
#include <vector>

#include "chain/chainstate.h"
#include "common/log_capture.h"
#include "common/queued_messages.h"
#include "net/addrman.h"
#include "net/alert.h"
#include "net/node.h"
#include "net/pump.h"
#include "net/relay.h"
#include "net/sending.h"
#include "net_test_helpers.h"
#include "support/options.h"
#include "support/version.h"

struct VersionFields {
    int nVersion = PROTOCOL_VERSION;
    uint64_t nServices = NODE_NETWORK;
    int64_t nTime = 0;  // 0: GetTime()
    CAddress addrMe;
    CAddress addrFrom;
    uint64_t nNonce = 0x1122334455667788ULL;
    std::string strSubVer = "/scripted:1.0/";
    int nStartHeight = 0;
    int nFields = 8;  // how many of the eight fields are sent (4, 6, 7 or 8)
};

// The payload as a peer sends it before the handshake (addresses in 26 bytes).
inline std::vector<char> VersionPayload(const VersionFields& f) {
    CDataStream ss(SERIAL_NETWORK, INIT_PROTO_VERSION);
    ss << f.nVersion << f.nServices << (f.nTime ? f.nTime : GetTime()) << f.addrMe;
    if (f.nFields >= 6) ss << f.addrFrom << f.nNonce;
    if (f.nFields >= 7) ss << f.strSubVer;
    if (f.nFields >= 8) ss << f.nStartHeight;
    return std::vector<char>(ss.begin(), ss.end());
}

class ScriptedPeer {
public:
    ScriptedPeer(const CAddress& addr, bool fInbound, bool fListed = true) {
        int fds[2];
        EXPECT_EQ(socketpair(AF_UNIX, SOCK_STREAM, 0, fds), 0);
        fdTest = fds[1];
        node = new CNode(static_cast<SOCKET>(fds[0]), addr, "", fInbound);
        node->fOutboundConn = !fInbound;
        if (fListed) {
            LOCK(cs_vNodes);
            vNodes.push_back(node->AcquireRef());
        }
    }
    ~ScriptedPeer() {
        {
            LOCK(cs_vNodes);
            for (size_t i = 0; i < vNodes.size(); i++)
                if (vNodes[i] == node) vNodes.erase(vNodes.begin() + i--);
        }
        delete node;
        close(fdTest);
    }
    ScriptedPeer(const ScriptedPeer&) = delete;
    ScriptedPeer& operator=(const ScriptedPeer&) = delete;

    // Queues one framed message for the node's socket; Deliver writes it (the socket holds
    // only so much until the node reads).
    void Send(const char* pszCommand, const std::vector<char>& vchPayload) {
        const std::vector<char> vch = FramedMessage(pszCommand, vchPayload);
        vchOutgoing.insert(vchOutgoing.end(), vch.begin(), vch.end());
    }
    // The payload values serialised at the version this peer writes with.
    template <typename... Args>
    void SendValues(const char* pszCommand, const Args&... args) {
        CDataStream ss(SERIAL_NETWORK, nWriteVersion);
        ((void)(ss << args), ...);
        Send(pszCommand, std::vector<char>(ss.begin(), ss.end()));
    }

    // One pass of the socket and message threads for this peer; the pump's result.
    bool Deliver(bool fTrickle = false) {
        ReadSocket();
        return Handle(fTrickle);
    }
    // The socket thread's half: what the test sent goes into the node's receive queue.
    void ReadSocket() {
        LOCK(node->cs_vRecvQueue);
        char buf[65536];
        for (;;) {
            if (node->hConnSocket == INVALID_SOCKET) break;
            if (!vchOutgoing.empty()) {
                const ssize_t nSent = send(fdTest, vchOutgoing.data(), vchOutgoing.size(), MSG_DONTWAIT);
                if (nSent > 0) vchOutgoing.erase(vchOutgoing.begin(), vchOutgoing.begin() + nSent);
            }
            const ssize_t n = recv(static_cast<int>(node->hConnSocket), buf, sizeof(buf), MSG_DONTWAIT);
            if (n <= 0) {
                if (vchOutgoing.empty()) break;
                continue;
            }
            if (!node->ReceiveMsgBytes(buf, (unsigned int)n)) node->CloseSocketDisconnect();
        }
    }
    // The message thread's half: the pump over what was read, then the sending step.
    bool Handle(bool fTrickle = false) {
        bool fResult = true;
        {
            LOCK(node->cs_vRecvQueue);
            fResult = ProcessMessages(node);
        }
        LOCK(node->cs_vSendQueue);
        SendMessages(node, fTrickle);
        return fResult;
    }

    // Everything the node sent since the last call.
    std::vector<QueuedMessage> Drain() {
        for (int i = 0; i < 100000; i++) {
            char buf[65536];
            const ssize_t n = recv(fdTest, buf, sizeof(buf), MSG_DONTWAIT);
            if (n > 0) {
                vchPending.insert(vchPending.end(), buf, buf + n);
                continue;
            }
            LOCK(node->cs_vSendQueue);
            if (node->vSendQueue.empty() || node->hConnSocket == INVALID_SOCKET) break;
            SocketSendData(node);
        }
        // Only whole messages; a partial one stays for the next call.
        std::vector<char> vchWhole;
        size_t nPos = 0;
        while (vchPending.size() - nPos >= 24) {
            unsigned int nSize;
            std::memcpy(&nSize, &vchPending[nPos + 16], 4);
            if (vchPending.size() - nPos - 24 < nSize) break;
            nPos += 24 + nSize;
        }
        vchWhole.assign(vchPending.begin(), vchPending.begin() + nPos);
        vchPending.erase(vchPending.begin(), vchPending.begin() + nPos);
        return SplitMessages(vchWhole);
    }

    // Sends "version" (and "verack"), lets the node answer and forgets the answers.
    void Handshake(const VersionFields& fields = VersionFields()) {
        Send("version", VersionPayload(fields));
        Send("verack", {});
        Deliver();
        Drain();
        nWriteVersion = std::min(fields.nVersion, PROTOCOL_VERSION);
    }

    CNode* node;
    int fdTest;
    int nWriteVersion = INIT_PROTO_VERSION;

private:
    std::vector<char> vchPending;   // received from the node, not yet a whole message
    std::vector<char> vchOutgoing;  // for the node, not yet written
};

// The vector a message's payload holds ("addr", "inv", "getdata", "headers").
template <typename T>
std::vector<T> PayloadVector(const QueuedMessage& msg) {
    CDataStream ss = msg.Payload();
    std::vector<T> v;
    ss >> v;
    return v;
}

// The entries of every message with that command, in order.
template <typename T>
std::vector<T> EntriesOf(const std::vector<QueuedMessage>& vMessages, const std::string& strCommand) {
    std::vector<T> vAll;
    for (const QueuedMessage& msg : vMessages) {
        if (msg.strCommand != strCommand) continue;
        const std::vector<T> v = PayloadVector<T>(msg);
        vAll.insert(vAll.end(), v.begin(), v.end());
    }
    return vAll;
}

inline std::vector<std::string> Commands(const std::vector<QueuedMessage>& vMessages) {
    std::vector<std::string> v;
    for (const QueuedMessage& msg : vMessages) v.push_back(msg.strCommand);
    return v;
}

// Restores the options, the clock, the address manager and the process-wide relay,
// request, alert and ban state the message handlers change.
class NetStateGuard {
public:
    NetStateGuard()
        : mapArgsSaved(mapArgs), nLocalHostNonceSaved(nLocalHostNonce), ssAddrManSaved(SERIAL_DISK, CLIENT_VERSION) {
        addrman.Serialize(ssAddrManSaved, SERIAL_DISK, CLIENT_VERSION);
    }
    ~NetStateGuard() {
        addrman.Unserialize(ssAddrManSaved, SERIAL_DISK, CLIENT_VERSION);
        mapArgs = mapArgsSaved;
        nLocalHostNonce = nLocalHostNonceSaved;
        SetMockTime(0);
        mapAlreadyAskedFor.clear();
        {
            LOCK(cs_mapRelay);
            mapRelay.clear();
            vRelayExpiration.clear();
        }
        {
            LOCK(cs_mapAlerts);
            mapAlerts.clear();
        }
        LOCK(CNode::cs_setBanned);
        CNode::setBanned.clear();
    }

private:
    std::map<std::string, std::string> mapArgsSaved;
    uint64_t nLocalHostNonceSaved;
    CDataStream ssAddrManSaved;
};
