#include <gtest/gtest.h>

#include <arpa/inet.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "net/node.h"
#include "net/protocol.h"
#include "support/logging.h"
#include "support/options.h"
#include "support/timedata.h"

namespace {

CService Service(const char* pszAddress, unsigned short nPort = 56740) {
    struct in_addr addr;
    EXPECT_EQ(inet_pton(AF_INET, pszAddress, &addr), 1);
    return CService(addr, nPort);
}

uint256 HashOf(uint64_t n) { return uint256(n); }

// Restores the process-wide request and ban records and the clock.
class NodeTest : public ::testing::Test {
protected:
    void SetUp() override { SetMockTime(1700000000); }
    void TearDown() override {
        SetMockTime(0);
        mapAlreadyAskedFor.clear();
        LOCK(CNode::cs_setBanned);
        CNode::setBanned.clear();
    }
};

TEST(Inventory, OrdersByTypeThenHashAndNamesOnlyKnownTypes) {
    uint256 hashHighWord = 0;
    hashHighWord = hashHighWord + 1;
    hashHighWord <<= 224;  // top 32-bit word 1
    EXPECT_TRUE(CInv(MSG_TX, ~uint256(0)) < CInv(MSG_BLOCK, uint256(0)));
    EXPECT_TRUE(CInv(MSG_BLOCK, HashOf(0xffffffff)) < CInv(MSG_BLOCK, hashHighWord));

    EXPECT_EQ(CInv("block", HashOf(1)).nInvType, MSG_BLOCK);
    EXPECT_EQ(CInv("tx", HashOf(1)).nInvType, MSG_TX);
    EXPECT_THROW(CInv("getdata", HashOf(1)), std::out_of_range);
    EXPECT_FALSE(CInv(3, HashOf(1)).IsKnownType());
    EXPECT_THROW(CInv(3, HashOf(1)).ToString(), std::out_of_range);
    EXPECT_EQ(CInv(MSG_BLOCK, HashOf(0xab)).ToString(), "block " + HashOf(0xab).ToString().substr(0, 20));

    CDataStream ss(SERIAL_NETWORK, 209);
    ss << CInv(MSG_BLOCK, HashOf(7));
    EXPECT_EQ(ss.size(), 36u);
}

TEST_F(NodeTest, AskForKeepsCallOrderAndSpacesRepeatsTwoMinutesApart) {
    CNode a(Service("192.0.2.1")), b(Service("192.0.2.2")), c(Service("192.0.2.3"));
    const CInv item(MSG_BLOCK, HashOf(42));
    a.AskFor(item);
    b.AskFor(item);
    c.AskFor(item);
    const int64_t nNow = (GetTime() - 1) * 1000000;
    ASSERT_EQ(a.mapGetDataSchedule.size(), 1u);
    EXPECT_EQ(a.mapGetDataSchedule.begin()->first, nNow);
    EXPECT_EQ(b.mapGetDataSchedule.begin()->first, nNow + 120 * 1000000);
    EXPECT_EQ(c.mapGetDataSchedule.begin()->first, nNow + 240 * 1000000);

    // Different items asked in the same second still get increasing times.
    a.AskFor(CInv(MSG_BLOCK, HashOf(43)));
    a.AskFor(CInv(MSG_BLOCK, HashOf(44)));
    std::vector<int64_t> vTimes;
    for (const auto& entry : a.mapGetDataSchedule)
        if (entry.second.hashItem != HashOf(42)) vTimes.push_back(entry.first);
    ASSERT_EQ(vTimes.size(), 2u);
    EXPECT_LT(vTimes[0], vTimes[1]);
}

TEST_F(NodeTest, PushGetBlocksDoesNotRepeatTheSameRequest) {
    CNode node(Service("192.0.2.1"));
    node.PushGetBlocks(nullptr, HashOf(1));
    node.PushGetBlocks(nullptr, HashOf(1));
    EXPECT_EQ(node.vSendQueue.size(), 1u);
    node.PushGetBlocks(nullptr, HashOf(2));
    ASSERT_EQ(node.vSendQueue.size(), 2u);
    EXPECT_EQ(node.vSendQueue.back().strCommand, "getblocks");
}

TEST_F(NodeTest, InventoryTheSenderKnowsIsNotQueued) {
    CNode node(Service("192.0.2.1"));
    const CInv inv(MSG_BLOCK, HashOf(9));
    node.PushInventory(inv);
    node.AddInventoryKnown(inv);
    node.PushInventory(inv);
    EXPECT_EQ(node.vInvQueue.size(), 1u);
}

TEST_F(NodeTest, MisbehavingBansAtTheBanScoreExceptLocalPeers) {
    CNode node(Service("198.51.100.20"));
    for (int i = 1; i <= 4; i++) EXPECT_FALSE(node.Misbehaving(20)) << i;
    EXPECT_FALSE(node.fMarkedForDisconnect);
    EXPECT_TRUE(node.Misbehaving(20));
    EXPECT_EQ(node.nBanScore, 100);
    EXPECT_TRUE(node.fMarkedForDisconnect);
    EXPECT_TRUE(CNode::IsBanned(Service("198.51.100.20", 1234)));  // the address, any port
    SetMockTime(1700000000 + 86400);
    EXPECT_FALSE(CNode::IsBanned(Service("198.51.100.20")));

    CNode local(Service("127.0.0.1"));
    EXPECT_FALSE(local.Misbehaving(1000));
    EXPECT_EQ(local.nBanScore, 0);
    EXPECT_FALSE(CNode::IsBanned(Service("127.0.0.1")));
}

// A payload that fails half-way through being written.
struct FailingPayload {
    unsigned int GetSerializeSize(int, int) const { return 0; }
    template <typename Stream>
    void Serialize(Stream&, int, int) const {
        throw std::runtime_error("payload failed");
    }
};

TEST_F(NodeTest, AFailedPayloadQueuesNothingAndPassesTheErrorOn) {
    CNode node(Service("192.0.2.1"));
    const bool fDebugSaved = fDebug;
    fDebug = true;
    EXPECT_THROW(node.PushMessage("block", 1, FailingPayload()), std::runtime_error);
    fDebug = fDebugSaved;
    EXPECT_TRUE(node.vSendQueue.empty());
    TRY_LOCK(node.cs_vSendQueue, lockSend);
    EXPECT_TRUE(lockSend.owns_lock());

    node.PushMessage("verack");
    ASSERT_EQ(node.vSendQueue.size(), 1u);
    EXPECT_TRUE(node.vSendQueue.front().vchPayload.empty());
}

}  // namespace
