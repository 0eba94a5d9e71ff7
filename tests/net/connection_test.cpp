// A peer connection over a real socket pair: framing of what a node writes, partial
// writes, received bytes split and merged in every way, and what a header alone costs.
#include "net/node.h"

#include <gtest/gtest.h>
#include <malloc.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <string>
#include <vector>

#include "chain/chainstate.h"
#include "common/log_capture.h"
#include "common/queued_messages.h"
#include "net_test_helpers.h"
#include "support/timedata.h"
#include "support/version.h"

namespace {

// Both ends of a connected stream socket pair; the test's end is left open for reading.
class SocketPairTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(socketpair(AF_UNIX, SOCK_STREAM, 0, fds), 0);
        SetMockTime(1700000000);
    }
    void TearDown() override {
        if (fds[1] >= 0) close(fds[1]);
        SetMockTime(0);
    }
    SOCKET NodeEnd() const { return static_cast<SOCKET>(fds[0]); }

    // Everything the node's end wrote so far, without waiting.
    std::vector<char> ReadAvailable() {
        std::vector<char> vch;
        char buf[65536];
        for (;;) {
            const ssize_t n = recv(fds[1], buf, sizeof(buf), MSG_DONTWAIT);
            if (n <= 0) break;
            vch.insert(vch.end(), buf, buf + n);
        }
        return vch;
    }

    int fds[2] = {-1, -1};
};

TEST_F(SocketPairTest, AnOutboundNodeWritesItsVersionAtOnceAnInboundOneNothing) {
    const int nBestHeightSaved = nBestHeight;
    nBestHeight = 12345;
    const CAddress addrPeer(IPv4("203.0.113.7", 46740));
    std::string strLog;
    {
        CNode inbound(NodeEnd(), addrPeer, "", true);
        EXPECT_TRUE(ReadAvailable().empty());
        inbound.hConnSocket = INVALID_SOCKET;  // the pair stays open for the next node
    }
    CNode outbound(NodeEnd(), addrPeer);
    nBestHeight = nBestHeightSaved;

    const std::vector<QueuedMessage> vMessages = SplitMessages(ReadAvailable());
    ASSERT_EQ(vMessages.size(), 1u);
    EXPECT_EQ(vMessages[0].strCommand, "version");
    EXPECT_TRUE(outbound.vSendQueue.empty()) << "written by the optimistic write";
    EXPECT_EQ(outbound.nSendSize, 0u);
    EXPECT_EQ(outbound.nLastSendTime, GetTime());

    // Read at 209, as a peer reads it before the handshake: both addresses in 26 bytes.
    CDataStream ss = vMessages[0].Payload(INIT_PROTO_VERSION);
    int nVersion;
    uint64_t nServices, nNonce;
    int64_t nTime;
    CAddress addrYou, addrMe;
    std::string strUserAgent;
    int nHeight;
    ss >> nVersion >> nServices >> nTime >> addrYou >> addrMe >> nNonce >> strUserAgent >> nHeight;
    EXPECT_TRUE(ss.empty());
    EXPECT_EQ(vMessages[0].vchPayload.size(), 4u + 8 + 8 + 26 + 26 + 8 + 1 + strUserAgent.size() + 4);
    EXPECT_EQ(nVersion, 3000000);
    EXPECT_EQ(nServices, 1u);
    EXPECT_EQ(nTime, GetTime());
    EXPECT_EQ(addrYou, addrPeer) << "a routable peer sees its own address";
    EXPECT_EQ(nNonce, nLocalHostNonce);
    EXPECT_EQ(strUserAgent, "/ mosVantrel:3.0.0/");
    EXPECT_EQ(nHeight, 12345);
}

TEST_F(SocketPairTest, AnUnroutablePeerIsToldTheIPv4NullAddress) {
    CNode outbound(NodeEnd(), CAddress(IPv4("10.1.2.3")));
    const std::vector<QueuedMessage> vMessages = SplitMessages(ReadAvailable());
    ASSERT_EQ(vMessages.size(), 1u);
    // version, services, time, then the services and the 16 bytes of ::ffff:0.0.0.0, port 0.
    EXPECT_EQ(Hex(vMessages[0].vchPayload).substr(40, 52),
              "0100000000000000" "00000000000000000000ffff00000000" "0000");
}

TEST_F(SocketPairTest, APartialWriteKeepsItsOffsetAndTheRestFollowsLater) {
    const int nSmall = 4096;
    ASSERT_EQ(setsockopt(fds[0], SOL_SOCKET, SO_SNDBUF, &nSmall, sizeof(nSmall)), 0);
    CNode node(NodeEnd(), CAddress(IPv4("203.0.113.7")), "", true);
    std::vector<char> vchBig(1000000);
    for (size_t i = 0; i < vchBig.size(); i++) vchBig[i] = (char)(i * 7);
    node.PushMessage("block", vchBig);
    node.PushMessage("verack");

    std::vector<char> vchReceived;
    {
        LOCK(node.cs_vSendQueue);
        ASSERT_EQ(node.vSendQueue.size(), 2u) << "the socket took only part of the first buffer";
        EXPECT_GT(node.nSendOffset, 0u);
        const size_t nFirst = node.vSendQueue.front().size();
        EXPECT_EQ(node.nSendSize, nFirst + 24) << "nothing counted as sent until the whole buffer is out";
        for (int i = 0; i < 10000 && !node.vSendQueue.empty(); i++) {
            std::vector<char> vch = ReadAvailable();
            vchReceived.insert(vchReceived.end(), vch.begin(), vch.end());
            SocketSendData(&node);
        }
        EXPECT_TRUE(node.vSendQueue.empty());
        EXPECT_EQ(node.nSendSize, 0u);
        EXPECT_EQ(node.nSendOffset, 0u);
    }
    std::vector<char> vch = ReadAvailable();
    vchReceived.insert(vchReceived.end(), vch.begin(), vch.end());
    const std::vector<QueuedMessage> vMessages = SplitMessages(vchReceived);
    ASSERT_EQ(vMessages.size(), 2u);
    EXPECT_EQ(vMessages[0].strCommand, "block");
    CDataStream ss = vMessages[0].Payload();
    std::vector<char> vchBack;
    ss >> vchBack;
    EXPECT_EQ(vchBack, vchBig);
    EXPECT_EQ(vMessages[1].strCommand, "verack");
}

TEST_F(SocketPairTest, AWriteToAPeerThatWentAwayDisconnectsWithoutASignal) {
    CNode node(NodeEnd(), CAddress(IPv4("203.0.113.7")), "", true);
    close(fds[1]);
    fds[1] = -1;
    // Without MSG_NOSIGNAL this write would end the test program with SIGPIPE.
    const std::string strLog = CaptureLog([&] { node.PushMessage("verack"); });
    EXPECT_NE(strLog.find(strprintf("socket send error %d\n", EPIPE)), std::string::npos) << strLog;
    EXPECT_NE(strLog.find("disconnecting node 203.0.113.7:46740\n"), std::string::npos);
    EXPECT_TRUE(node.fMarkedForDisconnect);
    EXPECT_EQ(node.hConnSocket, INVALID_SOCKET);
    // Closed already: only the flag, no second line.
    EXPECT_EQ(CaptureLog([&] { node.CloseSocketDisconnect(); }), "");
}

// Feeding received bytes in pieces of the given sizes (the rest in one piece at the end).
std::deque<CNetMessage> Receive(const std::vector<char>& vch, const std::vector<size_t>& vPieces,
                                bool* pfOk = nullptr) {
    CNode node(IPv4("192.0.2.1"));
    LOCK(node.cs_vRecvQueue);
    size_t nPos = 0;
    bool fOk = true;
    std::vector<size_t> vAll = vPieces;
    vAll.push_back(vch.size());
    for (size_t nPiece : vAll) {
        const size_t n = std::min(nPiece, vch.size() - nPos);
        if (n == 0) continue;
        fOk = fOk && node.ReceiveMsgBytes(&vch[nPos], (unsigned int)n);
        nPos += n;
    }
    if (pfOk) *pfOk = fOk;
    return node.vRecvQueue;
}

TEST(ReceiveBytes, SplitAndMergedReadsGiveTheSameMessages) {
    std::vector<char> vch = FramedMessage("ping", {1, 2, 3, 4, 5, 6, 7, 8});
    const std::vector<char> vchVerack = FramedMessage("verack", {});
    vch.insert(vch.end(), vchVerack.begin(), vchVerack.end());
    const std::vector<char> vchTx = FramedMessage("tx", std::vector<char>(300, 'x'));
    vch.insert(vch.end(), vchTx.begin(), vchTx.end());

    const std::vector<std::vector<size_t>> vSplits = {
        {},                      // all three in one read
        {5, 10, 9},              // the first header over three reads
        {1, 1, 1, 1, 1, 1, 1},   // byte by byte at the start
        {32, 24, 10, 290},       // reads that end exactly at message boundaries
        {30, 30},                // reads that end inside headers
    };
    for (const std::vector<size_t>& vSplit : vSplits) {
        bool fOk = false;
        const std::deque<CNetMessage> vMessages = Receive(vch, vSplit, &fOk);
        EXPECT_TRUE(fOk);
        ASSERT_EQ(vMessages.size(), 3u);
        for (const CNetMessage& msg : vMessages) EXPECT_TRUE(msg.IsComplete());
        EXPECT_EQ(vMessages[0].hdr.GetCommand(), "ping");
        EXPECT_EQ(vMessages[0].ssPayload.size(), 8u);
        EXPECT_EQ(vMessages[1].hdr.GetCommand(), "verack");
        EXPECT_EQ(vMessages[1].ssPayload.size(), 0u);
        EXPECT_EQ(vMessages[2].hdr.GetCommand(), "tx");
        EXPECT_EQ(vMessages[2].ssPayload.str(), std::string(300, 'x'));
    }

    // A message cut short stays incomplete; the next bytes continue it.
    const std::deque<CNetMessage> vPartial = Receive(std::vector<char>(vchTx.begin(), vchTx.begin() + 100), {});
    ASSERT_EQ(vPartial.size(), 1u);
    EXPECT_FALSE(vPartial[0].IsComplete());
    EXPECT_EQ(vPartial[0].nPayloadBytes, 76u);
}

TEST(ReceiveBytes, AnEmptyPayloadCompletesWithItsHeader) {
    const std::deque<CNetMessage> vMessages = Receive(FramedMessage("verack", {}), {});
    ASSERT_EQ(vMessages.size(), 1u);
    EXPECT_TRUE(vMessages[0].IsComplete());
}

TEST(ReceiveBytes, AHeaderAnnouncingMoreThanMaxSizeFailsTheRead) {
    CMessageHeader hdr("block", 0x02000001);
    CDataStream ss(SERIAL_NETWORK, INIT_PROTO_VERSION);
    ss << hdr;
    bool fOk = true;
    Receive(std::vector<char>(ss.begin(), ss.end()), {10}, &fOk);
    EXPECT_FALSE(fOk);

    CDataStream ssMax(SERIAL_NETWORK, INIT_PROTO_VERSION);
    ssMax << CMessageHeader("block", 0x02000000);
    Receive(std::vector<char>(ssMax.begin(), ssMax.end()), {}, &fOk);
    EXPECT_TRUE(fOk);
}

TEST_F(SocketPairTest, AHeaderAnnouncing32MiBCostsOnlyTheBytesThatCame) {
    CNode node(NodeEnd(), CAddress(IPv4("203.0.113.7")), "", true);
    CMessageHeader hdr("block", 0x02000000);
    CDataStream ss(SERIAL_NETWORK, INIT_PROTO_VERSION);
    ss << hdr;
    ASSERT_EQ(send(fds[1], &ss[0], ss.size(), 0), 24);
    const std::vector<char> vchSome(1000, 'b');
    ASSERT_EQ(send(fds[1], vchSome.data(), vchSome.size(), 0), 1000);

    // Received the way the socket handler receives: one recv into a buffer, then the node.
    char buf[65536];
    const ssize_t nRead = recv(fds[0], buf, sizeof(buf), 0);
    ASSERT_EQ(nRead, 1024);
    // Large blocks come from mmap and count in hblkhd, the rest in uordblks.
    const size_t nHeapBefore = mallinfo2().uordblks + mallinfo2().hblkhd;
    {
        LOCK(node.cs_vRecvQueue);
        EXPECT_TRUE(node.ReceiveMsgBytes(buf, (unsigned int)nRead));
        const size_t nHeapAfter = mallinfo2().uordblks + mallinfo2().hblkhd;
        // The message record and the bytes that came, not the 32 MiB announced.
        EXPECT_LT(nHeapAfter - nHeapBefore, 16u * 1024) << "heap grew by " << (nHeapAfter - nHeapBefore);
        ASSERT_EQ(node.vRecvQueue.size(), 1u);
        EXPECT_FALSE(node.vRecvQueue[0].IsComplete());
        // Counted as what it takes: the record, the header and the room for the 1000 bytes.
        EXPECT_EQ(node.GetTotalRecvSize(), node.vRecvQueue[0].GetMemoryUsage());
        EXPECT_LT(node.GetTotalRecvSize(), 24u + 1024 + 512);
    }
}

}  // namespace
