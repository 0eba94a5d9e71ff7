// A running connection manager inside the test process: a listening socket on a free
// loopback port and the socket handler (and, when asked, the message handler) on their
// threads, with a scripted peer that connects to it and speaks framed messages. The
// fixture restores the process-wide network state it touched (peers, listeners, options,
// the shutdown flag, the clock) when the test ends. Header-only.
#pragma once

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "common/chain_fixture.h"
#include "common/queued_messages.h"
#include "net/connman.h"
#include "net/netstart.h"
#include "net/node.h"
#include "net/outbound.h"
#include "net_test_helpers.h"
#include "support/globals.h"
#include "support/options.h"
#include "support/threads.h"
#include "support/timedata.h"
#include "support/version.h"

// Waits up to nMillis for the condition, checking every 10 ms.
inline bool WaitFor(const std::function<bool()>& fn, int nMillis = 5000) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(nMillis);
    while (std::chrono::steady_clock::now() < deadline) {
        if (fn()) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return fn();
}

inline size_t NodeCount() {
    LOCK(cs_vNodes);
    return vNodes.size();
}

// A peer on the other end of a real TCP connection to the node (the socket-pair peer of
// peer_fixture.h serves the message handlers without threads).
class TcpPeer {
public:
    int fd = -1;
    std::vector<char> vchReceived;

    explicit TcpPeer(unsigned short nPort) {
        fd = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        struct sockaddr_in addr = {};
        addr.sin_family = AF_INET;
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        addr.sin_port = htons(nPort);
        fConnected = connect(fd, reinterpret_cast<sockaddr*>(&addr), sizeof(addr)) == 0;
    }
    explicit TcpPeer(int fdIn) : fd(fdIn), fConnected(true) {}
    ~TcpPeer() {
        if (fd >= 0) close(fd);
    }
    TcpPeer(const TcpPeer&) = delete;
    TcpPeer& operator=(const TcpPeer&) = delete;

    bool Connected() const { return fConnected; }

    bool SendBytes(const std::vector<char>& vch) {
        return send(fd, vch.data(), vch.size(), MSG_NOSIGNAL) == static_cast<ssize_t>(vch.size());
    }
    template <typename... Args>
    bool SendMessage(const char* pszCommand, int nVersion, const Args&... args) {
        CDataStream ss(SERIAL_NETWORK, nVersion);
        ((void)(ss << args), ...);
        return SendBytes(FramedMessage(pszCommand, std::vector<char>(ss.begin(), ss.end())));
    }
    // A version message as a current peer sends it.
    bool SendVersion(const CAddress& addrYou, uint64_t nNonce = 0x1234) {
        const CAddress addrMe(CService("0.0.0.0:0"), NODE_NETWORK);
        return SendMessage("version", INIT_PROTO_VERSION, PROTOCOL_VERSION, (uint64_t)NODE_NETWORK,
                           (int64_t)GetTime(), addrYou, addrMe, nNonce, std::string("/scripted:1.0/"), 0);
    }

    // Reads whatever arrives within nMillis; false once the node closed the connection.
    bool Pump(int nMillis) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(nMillis);
        while (true) {
            const int left = static_cast<int>(std::chrono::duration_cast<std::chrono::milliseconds>(
                                                  deadline - std::chrono::steady_clock::now())
                                                  .count());
            if (left <= 0) return true;
            struct pollfd pfd = {fd, POLLIN, 0};
            if (poll(&pfd, 1, left) <= 0) continue;
            char buf[65536];
            const ssize_t n = recv(fd, buf, sizeof(buf), 0);
            if (n <= 0) return false;
            vchReceived.insert(vchReceived.end(), buf, buf + n);
        }
    }
    // Waits until the node closed the connection (true) or the time passes (false).
    bool WaitClosed(int nMillis = 5000) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(nMillis);
        while (std::chrono::steady_clock::now() < deadline)
            if (!Pump(50)) return true;
        return false;
    }
    std::vector<QueuedMessage> Messages() { return SplitMessages(WholeMessages()); }
    // Waits until a message with the command arrived.
    bool WaitForCommand(const std::string& strCommand, int nMillis = 5000) {
        return WaitFor(
            [&] {
                Pump(20);
                for (const QueuedMessage& msg : Messages())
                    if (msg.strCommand == strCommand) return true;
                return false;
            },
            nMillis);
    }

private:
    bool fConnected = false;
    // The received bytes up to the last complete message.
    std::vector<char> WholeMessages() const {
        size_t nPos = 0;
        while (vchReceived.size() - nPos >= 24) {
            uint32_t nSize;
            memcpy(&nSize, &vchReceived[nPos + 16], 4);
            if (vchReceived.size() - nPos - 24 < nSize) break;
            nPos += 24 + nSize;
        }
        return std::vector<char>(vchReceived.begin(), vchReceived.begin() + nPos);
    }
};

// Base is ::testing::Test, or ChainFixture for tests whose message handler needs a chain
// (a handshake asks for blocks).
template <typename Base>
class NetThreadsBase : public Base {
protected:
    static constexpr int64_t kStartTime = 1700000000;
    unsigned short nListenPort = 0;
    bool fThreadsRunning = false;

    void SetUp() override {
        Base::SetUp();
        fShutdown = false;
        SetMockTime(kStartTime);
        mapArgs["-maxconnections"] = "125";
    }

    void TearDown() override {
        StopThreads();
        {
            LOCK(cs_vNodes);
            for (CNode* pnode : vNodes) delete pnode;
            vNodes.clear();
        }
        for (SOCKET& hSocket : vhListenSocket) CloseSocket(hSocket);
        vhListenSocket.clear();
        for (auto& n : vnThreadsRunning) n = 0;
        {
            LOCK(CNode::cs_setBanned);
            CNode::setBanned.clear();
        }
        for (const char* psz : {"-maxconnections", "-maxreceivebuffer", "-maxsendbuffer", "-connect", "-addnode"}) {
            mapArgs.erase(psz);
            mapMultiArgs.erase(psz);
        }
        SetMockTime(0);
        fShutdown = false;
        Base::TearDown();
    }

    // Listens on a free loopback port.
    void Listen() {
        std::string strError;
        ASSERT_TRUE(BindListenPort(CService("127.0.0.1:0"), strError)) << strError;
        struct sockaddr_in addr;
        socklen_t len = sizeof(addr);
        ASSERT_EQ(getsockname(static_cast<int>(vhListenSocket.back()), reinterpret_cast<sockaddr*>(&addr), &len), 0);
        nListenPort = ntohs(addr.sin_port);
    }

    void StartThreads(bool fMessageHandler) {
        ASSERT_TRUE(NewThread(ThreadSocketHandler, nullptr));
        if (fMessageHandler) {
            ASSERT_TRUE(NewThread(ThreadMessageHandler, nullptr));
        }
        fThreadsRunning = true;
    }

    // Both threads see the flag within one pass (at most 50 ms of poll plus 100 ms of sleep).
    void StopThreads() {
        if (!fThreadsRunning) return;
        fShutdown = true;
        std::this_thread::sleep_for(std::chrono::milliseconds(400));
        fThreadsRunning = false;
    }

    // Moves the node's clock on by nSeconds.
    static void AdvanceTime(int64_t nSeconds) { SetMockTime(GetTime() + nSeconds); }
};

using NetThreadsTest = NetThreadsBase<::testing::Test>;
using ChainNetThreadsTest = NetThreadsBase<ChainFixture>;
