// The socket and message threads against scripted peers on loopback.
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/resource.h>
#include <sys/select.h>
#include <unistd.h>

#include <algorithm>
#include <memory>
#include <mutex>

#include "chain/txcheck.h"
#include "common/log_capture.h"
#include "common/loopback_server.h"
#include "net/addrman.h"
#include "net/localaddr.h"
#include "netthreads_fixture.h"
#include "support/ui_interface.h"

namespace {

using ConnMan = NetThreadsTest;
using ConnManChain = ChainNetThreadsTest;

TEST_F(ConnManChain, AcceptsReadsAndAnswersAVersion) {
    Listen();
    StartThreads(true);
    TcpPeer peer(nListenPort);
    ASSERT_TRUE(peer.Connected());
    ASSERT_TRUE(WaitFor([] { return NodeCount() == 1; }));
    {
        LOCK(cs_vNodes);
        EXPECT_TRUE(vNodes[0]->fInboundConn);
        EXPECT_EQ(vNodes[0]->GetRefCount(), 1) << "the connection's own reference";
    }
    // An inbound node stays quiet until the peer's version came.
    peer.Pump(200);
    EXPECT_TRUE(peer.vchReceived.empty());

    ASSERT_TRUE(peer.SendVersion(CAddress(CService(CNetAddr("127.0.0.1"), nListenPort))));
    ASSERT_TRUE(peer.WaitForCommand("verack"));
    const std::vector<QueuedMessage> vMessages = peer.Messages();
    ASSERT_GE(vMessages.size(), 2u);
    EXPECT_EQ(vMessages[0].strCommand, "version");
    EXPECT_EQ(vMessages[1].strCommand, "verack");
    LOCK(cs_vNodes);
    ASSERT_EQ(vNodes.size(), 1u);
    EXPECT_TRUE(vNodes[0]->fHandshakeDone);
    EXPECT_NE(vNodes[0]->nLastRecvTime, 0);
    EXPECT_NE(vNodes[0]->nLastSendTime, 0);
}

// A small message (a block announcement) must not wait for the peer to acknowledge the one
// before it.
TEST_F(ConnMan, AnAcceptedConnectionSendsWithoutDelay) {
    Listen();
    StartThreads(false);
    TcpPeer peer(nListenPort);
    ASSERT_TRUE(peer.Connected());
    ASSERT_TRUE(WaitFor([] { return NodeCount() == 1; }));
    int nNoDelay = 0;
    socklen_t nLen = sizeof(nNoDelay);
    {
        LOCK(cs_vNodes);
        ASSERT_EQ(getsockopt(static_cast<int>(vNodes[0]->hConnSocket), IPPROTO_TCP, TCP_NODELAY, &nNoDelay, &nLen), 0);
    }
    EXPECT_NE(nNoDelay, 0);
}

// Two peers, one telling addresses and one asking for them: what the first told, the node
// stores, and the second gets a sample of it. Peers' addresses are kept only for networks the
// node reaches itself, as one with an own IPv4 address does.
TEST_F(ConnManChain, AddressesToldByOnePeerReachAnother) {
    SetReachable(NET_IPV4, true);
    struct Unreach {
        ~Unreach() { SetReachable(NET_IPV4, false); }
    } unreach;
    Listen();
    StartThreads(true);
    const int nBefore = addrman.size();
    TcpPeer teller(nListenPort);
    ASSERT_TRUE(teller.SendVersion(CAddress(CService(CNetAddr("127.0.0.1"), nListenPort))));
    ASSERT_TRUE(teller.WaitForCommand("verack"));
    teller.SendMessage("verack", PROTOCOL_VERSION);
    std::vector<CAddress> vAddr;
    for (int i = 0; i < 200; i++) {
        CAddress addr(CService("1." + std::to_string(i % 200 + 2) + ".3." + std::to_string(i % 250 + 1), 46740));
        addr.nSeenTime = static_cast<uint32_t>(GetAdjustedTime() - 3600);
        vAddr.push_back(addr);
    }
    ASSERT_TRUE(teller.SendMessage("addr", PROTOCOL_VERSION, vAddr));
    ASSERT_TRUE(WaitFor([&] { return addrman.size() >= nBefore + 150; })) << addrman.size();

    TcpPeer asker(nListenPort);
    ASSERT_TRUE(asker.SendVersion(CAddress(CService(CNetAddr("127.0.0.1"), nListenPort))));
    ASSERT_TRUE(asker.WaitForCommand("verack"));
    asker.SendMessage("verack", PROTOCOL_VERSION);
    asker.SendMessage("getaddr", PROTOCOL_VERSION);
    ASSERT_TRUE(asker.WaitForCommand("addr", 10000));
    size_t nReceived = 0;
    for (const QueuedMessage& msg : asker.Messages()) {
        if (msg.strCommand != "addr") continue;
        std::vector<CAddress> vGot;
        CDataStream ss = msg.Payload();
        ss >> vGot;
        nReceived += vGot.size();
    }
    EXPECT_GT(nReceived, 10u);
}

// Descriptors beyond what select could watch are served like any other.
TEST_F(ConnManChain, PeerWithADescriptorAboveFdSetSizeIsServed) {
    struct rlimit limit;
    ASSERT_EQ(getrlimit(RLIMIT_NOFILE, &limit), 0);
    if (limit.rlim_cur < FD_SETSIZE + 64) GTEST_SKIP() << "the descriptor limit is below " << FD_SETSIZE + 64;
    std::vector<int> vFiller;
    while (vFiller.empty() || vFiller.back() < FD_SETSIZE + 8) {
        const int fd = dup(STDERR_FILENO);
        ASSERT_GE(fd, 0);
        vFiller.push_back(fd);
    }
    struct Closer {
        std::vector<int>& v;
        ~Closer() {
            for (int fd : v) close(fd);
        }
    } closer{vFiller};
    Listen();
    ASSERT_GE(static_cast<int>(vhListenSocket.back()), FD_SETSIZE);
    StartThreads(true);
    TcpPeer peer(nListenPort);
    ASSERT_TRUE(WaitFor([] { return NodeCount() == 1; }));
    {
        LOCK(cs_vNodes);
        EXPECT_GE(static_cast<int>(vNodes[0]->hConnSocket), FD_SETSIZE);
    }
    ASSERT_TRUE(peer.SendVersion(CAddress(CService(CNetAddr("127.0.0.1"), nListenPort))));
    EXPECT_TRUE(peer.WaitForCommand("verack"));
}

TEST_F(ConnMan, InboundConnectionsStopAtMaxConnectionsMinusFifty) {
    mapArgs["-maxconnections"] = "60";
    Listen();
    StartThreads(false);
    std::vector<std::unique_ptr<TcpPeer>> vPeers;
    for (int i = 0; i < 10; i++) {
        vPeers.push_back(std::make_unique<TcpPeer>(nListenPort));
        ASSERT_TRUE(WaitFor([&] { return NodeCount() == static_cast<size_t>(i + 1); })) << i;
    }
    TcpPeer eleventh(nListenPort);
    EXPECT_TRUE(eleventh.WaitClosed(3000)) << "the eleventh inbound connection is closed";
    EXPECT_EQ(NodeCount(), 10u);
}

TEST_F(ConnMan, NoInboundConnectionAtFiftyOrBelow) {
    mapArgs["-maxconnections"] = "50";
    Listen();
    StartThreads(false);
    TcpPeer peer(nListenPort);
    EXPECT_TRUE(peer.WaitClosed(3000));
    EXPECT_EQ(NodeCount(), 0u);
}

TEST_F(ConnMan, BannedAddressIsDroppedAndLogged) {
    {
        LOCK(CNode::cs_setBanned);
        CNode::setBanned[CNetAddr("127.0.0.1")] = GetTime() + 86400;
    }
    Listen();
    LogCapture capture;
    StartThreads(false);
    TcpPeer peer(nListenPort);
    EXPECT_TRUE(peer.WaitClosed(3000));
    StopThreads();
    EXPECT_NE(capture.Text().find("connection from 127.0.0.1:"), std::string::npos) << capture.Text();
    EXPECT_NE(capture.Text().find(" dropped (banned)\n"), std::string::npos);
    EXPECT_EQ(NodeCount(), 0u);
}

TEST_F(ConnMan, SilentPeerIsDisconnectedAfterSixtySeconds) {
    Listen();
    LogCapture capture;
    StartThreads(false);
    TcpPeer peer(nListenPort);
    ASSERT_TRUE(WaitFor([] { return NodeCount() == 1; }));
    AdvanceTime(60);
    peer.Pump(300);
    EXPECT_EQ(NodeCount(), 1u) << "60 seconds are allowed";
    AdvanceTime(1);
    EXPECT_TRUE(peer.WaitClosed(3000));
    EXPECT_TRUE(WaitFor([] { return NodeCount() == 0; }));
    StopThreads();
    EXPECT_NE(capture.Text().find("socket no message in first 60 seconds, 0 0\n"), std::string::npos)
        << capture.Text();
}

// An outbound connection sent its version at once: the log tells 0 received, 1 sent.
TEST_F(ConnMan, SilentOutboundPeerLogsThatOnlyWeSent) {
    LoopbackServer server([](int fd, LoopbackServer& srv) { srv.WaitForClose(fd); });
    LogCapture capture;
    StartThreads(false);
    CNode* pnode = ConnectNode(CAddress(CService(CNetAddr("127.0.0.1"), server.Port())));
    ASSERT_NE(pnode, nullptr);
    pnode->fOutboundConn = true;  // as OpenNetworkConnection leaves it
    ASSERT_TRUE(WaitFor([&] { return pnode->nLastSendTime != 0; }));
    AdvanceTime(61);
    EXPECT_TRUE(WaitFor([] { return NodeCount() == 0; }));
    StopThreads();
    EXPECT_NE(capture.Text().find("socket no message in first 60 seconds, 0 1\n"), std::string::npos)
        << capture.Text();
}

TEST_F(ConnManChain, QuietPeerTimesOutAfterNinetyMinutes) {
    Listen();
    LogCapture capture;
    StartThreads(true);
    TcpPeer peer(nListenPort);
    ASSERT_TRUE(peer.SendVersion(CAddress(CService(CNetAddr("127.0.0.1"), nListenPort))));
    ASSERT_TRUE(peer.WaitForCommand("verack"));
    AdvanceTime(5400);
    peer.Pump(300);
    EXPECT_EQ(NodeCount(), 1u);
    AdvanceTime(2);
    EXPECT_TRUE(peer.WaitClosed(3000));
    StopThreads();
    EXPECT_NE(capture.Text().find("socket inactivity timeout\n"), std::string::npos) << capture.Text();
}

// A peer that does not read while the node has output queued: the queue never empties.
TEST_F(ConnMan, PeerThatStopsReadingTimesOutAsNotSending) {
    Listen();
    LogCapture capture;
    StartThreads(false);
    TcpPeer peer(nListenPort);
    ASSERT_TRUE(WaitFor([] { return NodeCount() == 1; }));
    int nSmallBuffer = 4096;
    setsockopt(peer.fd, SOL_SOCKET, SO_RCVBUF, &nSmallBuffer, sizeof(nSmallBuffer));
    CNode* pnode;
    {
        LOCK(cs_vNodes);
        pnode = vNodes[0];
        pnode->nLastRecvTime = GetTime();
    }
    // More than the socket buffers hold, so part stays queued.
    pnode->PushMessage("block", std::vector<char>(8 * 1000 * 1000, 'x'));
    ASSERT_TRUE(WaitFor([&] { return pnode->nLastSendTime != 0; }));
    AdvanceTime(5401);
    {
        LOCK(cs_vNodes);
        pnode->nLastRecvTime = GetTime();  // it did receive lately: only the sending stalled
    }
    EXPECT_TRUE(WaitFor([] { return NodeCount() == 0; }));
    StopThreads();
    EXPECT_NE(capture.Text().find("socket not sending\n"), std::string::npos) << capture.Text();
}

TEST_F(ConnMan, ReceiveFloodDisconnects) {
    mapArgs["-maxreceivebuffer"] = "1";  // 1000 bytes
    Listen();
    LogCapture capture;
    StartThreads(false);  // nothing processes what arrives
    TcpPeer peer(nListenPort);
    // A header announcing more than any valid message can be (a block of the largest size),
    // then 1500 bytes: after one read the message's record, header and payload room (2048
    // bytes, the power of two above what came). A message of legal size would get room to
    // arrive whole.
    CMessageHeader hdr("ping", MAX_BLOCK_SIZE + 1);
    CDataStream ss(SERIAL_NETWORK, INIT_PROTO_VERSION);
    ss << hdr;
    std::vector<char> vch(ss.begin(), ss.end());
    vch.insert(vch.end(), 1500, 'x');
    ASSERT_TRUE(peer.SendBytes(vch));
    ASSERT_TRUE(WaitFor([] { return NodeCount() == 1; }));
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    peer.SendBytes(std::vector<char>(10, 'y'));  // wakes the reader, which checks the size first
    EXPECT_TRUE(peer.WaitClosed(3000));
    StopThreads();
    CNetMessage msg(SERIAL_NETWORK, INIT_PROTO_VERSION);
    ASSERT_EQ(msg.readHeader(vch.data(), 24), 24);
    ASSERT_EQ(msg.readData(vch.data() + 24, 1500), 1500);
    EXPECT_NE(capture.Text().find(strprintf("socket recv flood control disconnect (%u bytes)\n",
                                            (unsigned)msg.GetMemoryUsage())),
              std::string::npos)
        << capture.Text();
}

TEST_F(ConnMan, ConnectionCountChangesAreReportedOnce) {
    std::vector<int> vCounts;
    std::mutex mutexCounts;
    boost::signals2::scoped_connection conn = uiInterface.NotifyNumConnectionsChanged.connect([&](int n) {
        std::lock_guard<std::mutex> lock(mutexCounts);
        vCounts.push_back(n);
    });
    Listen();
    StartThreads(false);
    TcpPeer a(nListenPort), b(nListenPort), c(nListenPort);
    ASSERT_TRUE(WaitFor([] { return NodeCount() == 3; }));
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    {
        LOCK(cs_vNodes);
        vNodes[1]->fMarkedForDisconnect = true;
    }
    ASSERT_TRUE(WaitFor([] { return NodeCount() == 2; }));
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    std::lock_guard<std::mutex> lock(mutexCounts);
    ASSERT_GE(vCounts.size(), 2u);
    EXPECT_EQ(vCounts[vCounts.size() - 2], 3);
    EXPECT_EQ(vCounts.back(), 2) << "3 to 2 is told once, with 2";
}

// A node another thread still uses leaves the list at once but is deleted only after.
TEST_F(ConnMan, MarkedNodeLeavesTheListAndWaitsForItsUsers) {
    Listen();
    StartThreads(false);
    TcpPeer peer(nListenPort);
    ASSERT_TRUE(WaitFor([] { return NodeCount() == 1; }));
    CNode* pnode;
    {
        LOCK(cs_vNodes);
        pnode = vNodes[0];
        pnode->AcquireRef();  // a user such as a relay in progress
        pnode->fMarkedForDisconnect = true;
    }
    ASSERT_TRUE(WaitFor([] { return NodeCount() == 0; }));
    EXPECT_TRUE(peer.WaitClosed(3000));
    // Still alive: the test's reference keeps it.
    {
        LOCK(cs_vNodes);
        EXPECT_EQ(pnode->GetRefCount(), 1);
        EXPECT_EQ(pnode->hConnSocket, INVALID_SOCKET);
        pnode->ReleaseRef();
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(200));  // the next pass deletes it
}

}  // namespace
