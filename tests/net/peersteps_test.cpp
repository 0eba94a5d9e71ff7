// The socket and message threads' decisions for one peer, driven through their per-peer
// steps, so the tests hold however the threads wait: when a quiet or stalled peer is marked,
// that a peer closing its end is closed at once, and that a peer marked for disconnection
// gets no message processing.
#include <gtest/gtest.h>
#include <sys/socket.h>
#include <unistd.h>

#include "common/log_capture.h"
#include "net/connman.h"
#include "peer_fixture.h"

namespace {

class PeerSteps : public ::testing::Test {
protected:
    static constexpr int64_t kNow = 1700000000;
    void SetUp() override { SetMockTime(kNow); }
    NetStateGuard guard;
};

TEST_F(PeerSteps, QuietAndStalledPeersAreMarkedWithTheirReason) {
    struct Case {
        const char* pszName;
        int64_t nRecvAgo, nSendAgo;
        bool fQueueHeld;        // output waits in the send queue
        int64_t nQueueEmptyAgo; // when the queue was last seen empty
        const char* pszLog;     // null: not marked
    };
    const Case cases[] = {
        {"send and empty queue both over 90 minutes back", 10, 5401, true, 5401, "socket not sending\n"},
        {"queue seen empty lately", 10, 5401, true, 5399, nullptr},
        {"sent lately, queue stuck", 10, 5399, true, 5401, nullptr},
        {"queue empty now, nothing sent for long", 10, 5401, false, 5401, nullptr},
        {"nothing received for over 90 minutes", 5401, 10, false, 0, "socket inactivity timeout\n"},
        {"nothing received ever", 0, 10, false, 0, "socket no message in first 60 seconds, 0 1\n"},
        {"busy", 10, 10, true, 10, nullptr},
    };
    for (const Case& c : cases) {
        ScriptedPeer peer(CAddress(CService("1.2.3.4", 46740)), true, false);
        CNode* pnode = peer.node;
        pnode->nConnectTime = kNow - 10000;
        pnode->nLastRecvTime = c.nRecvAgo ? kNow - c.nRecvAgo : 0;
        pnode->nLastSendTime = kNow - c.nSendAgo;
        pnode->nLastQueueEmptyTime = kNow - c.nQueueEmptyAgo;
        if (c.fQueueHeld) pnode->vSendQueue.push_back(CSerializeData(100, 'x'));
        const std::string log = CaptureLog([&] { CheckInactivity(pnode); });
        EXPECT_EQ(pnode->fMarkedForDisconnect, c.pszLog != nullptr) << c.pszName;
        EXPECT_EQ(log, c.pszLog ? c.pszLog : "") << c.pszName;
        pnode->vSendQueue.clear();
    }
}

TEST_F(PeerSteps, APeerThatClosesItsEndIsClosedAtOnce) {
    for (bool fMarked : {false, true}) {
        ScriptedPeer peer(CAddress(CService("1.2.3.4", 46740)), true, false);
        peer.node->fMarkedForDisconnect = fMarked;
        shutdown(peer.fdTest, SHUT_RDWR);
        const std::string log = CaptureLog([&] { ReceiveFromNode(peer.node); });
        EXPECT_EQ(peer.node->hConnSocket, INVALID_SOCKET) << fMarked;
        // Only a peer not already on its way out is logged.
        EXPECT_EQ(log.find("socket closed\n") != std::string::npos, !fMarked) << log;
    }
}

TEST_F(PeerSteps, MessageHandlerLeavesAPeerMarkedForDisconnectionAlone) {
    for (bool fMarked : {true, false}) {
        ScriptedPeer peer(CAddress(CService("1.2.3.4", 46740)), true, false);
        const std::vector<char> vch = FramedMessage("verack", {});
        ASSERT_EQ(send(peer.fdTest, vch.data(), vch.size(), 0), (ssize_t)vch.size());
        ReceiveFromNode(peer.node);
        ASSERT_EQ(peer.node->vRecvQueue.size(), 1u);
        // A block announcement waits for the sending step.
        peer.node->nPeerVersion = PROTOCOL_VERSION;
        peer.node->vInvQueue.push_back(CInv(MSG_BLOCK, uint256(1)));
        peer.node->fMarkedForDisconnect = fMarked;
        HandleNodeMessages(peer.node, false);
        EXPECT_EQ(peer.node->vRecvQueue.size(), fMarked ? 1u : 0u) << (fMarked ? "marked" : "not marked");
        EXPECT_EQ(peer.node->vInvQueue.size(), fMarked ? 1u : 0u) << (fMarked ? "marked" : "not marked");
    }
}

}  // namespace
