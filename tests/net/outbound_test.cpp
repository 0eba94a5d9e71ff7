// Outbound connections to scripted servers on loopback.
#include <memory>

#include "common/log_capture.h"
#include "common/loopback_server.h"
#include "net/addrman.h"
#include "netthreads_fixture.h"

namespace {

TEST(Semaphore, GrantsHoldAtMostOneUnitAndGiveItBack) {
    CSemaphore sem(2);
    {
        CSemaphoreGrant a(sem, true);
        EXPECT_TRUE(a);
        EXPECT_TRUE(a.TryTakeSlot()) << "already held";
        EXPECT_EQ(sem.available(), 1);
        CSemaphoreGrant b(sem);
        EXPECT_TRUE(b);
        CSemaphoreGrant c(sem, true);
        EXPECT_FALSE(c) << "none left";
        CSemaphoreGrant kept;
        b.HandOverTo(kept);
        EXPECT_FALSE(b);
        EXPECT_TRUE(kept);
        EXPECT_EQ(sem.available(), 0);
        kept.ReturnSlot();
        EXPECT_EQ(sem.available(), 1);
    }
    EXPECT_EQ(sem.available(), 2) << "destroyed grants give their unit back";

    // A waiter wakes when a unit is given.
    CSemaphore empty(0);
    std::thread waiter([&] { CSemaphoreGrant g(empty); });
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    empty.give();
    waiter.join();
    EXPECT_EQ(empty.available(), 1);
}

class Outbound : public NetThreadsTest {
protected:
    void SetUp() override {
        NetThreadsTest::SetUp();
        semOutbound = new CSemaphore(MAX_OUTBOUND_CONNECTIONS);
    }
    void TearDown() override {
        StopThreads();
        {
            LOCK(cs_vOneShots);
            vOneShots.clear();
        }
        {
            LOCK(cs_vNodes);
            for (CNode* pnode : vNodes) delete pnode;
            vNodes.clear();
        }
        delete semOutbound;
        semOutbound = nullptr;
        NetThreadsTest::TearDown();
    }
    // A peer that accepts and then only waits.
    static std::unique_ptr<LoopbackServer> SilentServer(const char* pszIp = "127.0.0.1") {
        return std::make_unique<LoopbackServer>([](int fd, LoopbackServer& srv) { srv.WaitForClose(fd); }, pszIp);
    }
    static CAddress Loopback(unsigned short nPort) { return CAddress(CService(CNetAddr("127.0.0.1"), nPort)); }
    static std::string Name(unsigned short nPort, const std::string& strIp = "127.0.0.1") {
        return strIp + ":" + std::to_string(nPort);
    }
};

TEST_F(Outbound, OpensRegistersAndRefusesDuplicates) {
    auto server = SilentServer();
    CSemaphoreGrant grant(*semOutbound);
    ASSERT_TRUE(OpenNetworkConnection(Loopback(server->Port()), &grant));
    EXPECT_FALSE(grant) << "the unit went with the connection";
    ASSERT_EQ(NodeCount(), 1u);
    CNode* pnode = FindNode(static_cast<CService>(Loopback(server->Port())));
    ASSERT_NE(pnode, nullptr);
    EXPECT_TRUE(pnode->fOutboundConn);
    EXPECT_FALSE(pnode->fInboundConn);
    EXPECT_TRUE(pnode->grantOutboundSlot);
    EXPECT_EQ(FindNode(CNetAddr("127.0.0.1")), pnode);
    EXPECT_EQ(FindNode(Name(server->Port())), pnode);
    EXPECT_EQ(semOutbound->available(), MAX_OUTBOUND_CONNECTIONS - 1);
    // It sent its version at once.
    EXPECT_EQ(CountMessages(*pnode, "version"), 0u) << "already written to the socket";
    EXPECT_NE(pnode->nLastSendTime, 0);

    // The same address on another port: refused without connecting.
    auto other = SilentServer();
    EXPECT_FALSE(OpenNetworkConnection(Loopback(other->Port())));
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    EXPECT_EQ(other->Accepted(), 0);
    // By name, a name already connected is refused too.
    EXPECT_FALSE(OpenNetworkConnection(CAddress(), nullptr, Name(server->Port()).c_str()));
    EXPECT_EQ(NodeCount(), 1u);
}

TEST_F(Outbound, BannedAndUnreachableAddressesAreNotConnected) {
    auto server = SilentServer();
    {
        LOCK(CNode::cs_setBanned);
        CNode::setBanned[CNetAddr("127.0.0.1")] = GetTime() + 100;
    }
    EXPECT_FALSE(OpenNetworkConnection(Loopback(server->Port())));
    {
        LOCK(CNode::cs_setBanned);
        CNode::setBanned.clear();
    }
    unsigned short nClosedPort;
    {
        LoopbackServer closed([](int, LoopbackServer&) {});
        nClosedPort = closed.Port();
    }
    EXPECT_FALSE(OpenNetworkConnection(Loopback(nClosedPort)));
    EXPECT_EQ(NodeCount(), 0u);
    EXPECT_EQ(vnThreadsRunning[THREAD_OPENCONNECTIONS], 0) << "lowered and raised again around the connect";
}

TEST_F(Outbound, OneShotsNeedAFreeSlotAndRetryLater) {
    // No slot free: the name is dropped.
    delete semOutbound;
    semOutbound = new CSemaphore(0);
    AddOneShot("127.0.0.1:1");
    ProcessOneShot();
    {
        LOCK(cs_vOneShots);
        EXPECT_TRUE(vOneShots.empty());
    }
    // A slot, but the connection fails: the name goes back to the end, the slot back home.
    semOutbound->give();
    unsigned short nClosedPort;
    {
        LoopbackServer closed([](int, LoopbackServer&) {});
        nClosedPort = closed.Port();
    }
    AddOneShot(Name(nClosedPort));
    AddOneShot("second");
    ProcessOneShot();
    {
        LOCK(cs_vOneShots);
        ASSERT_EQ(vOneShots.size(), 2u);
        EXPECT_EQ(vOneShots.back(), Name(nClosedPort));
        vOneShots.clear();
    }
    EXPECT_EQ(semOutbound->available(), 1);
    // It works: a one-shot connection holding the slot.
    auto server = SilentServer();
    AddOneShot(Name(server->Port()));
    ProcessOneShot();
    ASSERT_EQ(NodeCount(), 1u);
    LOCK(cs_vNodes);
    EXPECT_TRUE(vNodes[0]->fOneShotConn);
    EXPECT_EQ(vNodes[0]->strPeerName, Name(server->Port()));
    EXPECT_EQ(semOutbound->available(), 0);
}

TEST_F(Outbound, ConnectListIsAllThatIsUsed) {
    auto a = SilentServer();
    auto b = SilentServer();
    mapArgs["-connect"] = Name(b->Port());
    mapMultiArgs["-connect"] = {Name(a->Port()), Name(b->Port())};
    // Something in the address manager that must never be tried.
    CAddress decoy(CService("1.2.3.4:56740"));
    decoy.nSeenTime = static_cast<uint32_t>(GetTime());
    addrman.Add(decoy, CNetAddr("5.5.5.5"));
    ASSERT_TRUE(NewThread(ThreadOpenConnections, nullptr));
    fThreadsRunning = true;
    ASSERT_TRUE(WaitFor([] { return NodeCount() == 2; }));
    EXPECT_NE(FindNode(Name(a->Port())), nullptr);
    EXPECT_NE(FindNode(Name(b->Port())), nullptr);
    std::this_thread::sleep_for(std::chrono::milliseconds(700));
    EXPECT_EQ(a->Accepted(), 1) << "a connected name is not connected again";
    EXPECT_EQ(NodeCount(), 2u);
    EXPECT_EQ(FindNode(CNetAddr("1.2.3.4")), nullptr);
    CAddrInfo info;
    ASSERT_TRUE(addrman.GetEntry(decoy, info));
    EXPECT_EQ(info.nAttemptCount, 0);
}

// The -addnode opener waits for a slot before each connection: with two slots only two of
// three entries connect until one of them ends. The entries differ by address, as one peer
// per address is all that is connected.
TEST_F(Outbound, AddedNodesShareTheOutboundSlots) {
    delete semOutbound;
    semOutbound = new CSemaphore(2);
    auto a = SilentServer("127.0.0.2");
    auto b = SilentServer("127.0.0.3");
    auto c = SilentServer("127.0.0.4");
    mapArgs["-addnode"] = Name(c->Port(), "127.0.0.4");
    mapMultiArgs["-addnode"] = {Name(a->Port(), "127.0.0.2"), Name(b->Port(), "127.0.0.3"), Name(c->Port(), "127.0.0.4")};
    StartThreads(false);  // the socket handler returns slots of removed nodes
    ASSERT_TRUE(NewThread(ThreadOpenAddedConnections, nullptr));
    ASSERT_TRUE(WaitFor([] { return NodeCount() == 2; }));
    std::this_thread::sleep_for(std::chrono::milliseconds(700));
    EXPECT_EQ(NodeCount(), 2u);
    EXPECT_EQ(c->Accepted(), 0);
    EXPECT_EQ(vnThreadsRunning[THREAD_ADDEDCONNECTIONS], 1) << "counted while it works, also in the slot wait";
    {
        LOCK(cs_vNodes);
        vNodes[0]->fMarkedForDisconnect = true;
    }
    EXPECT_TRUE(WaitFor([&] { return c->Accepted() == 1; }));
    // The stop wakes the opener out of any slot wait.
    fShutdown = true;
    for (int i = 0; i < MAX_OUTBOUND_CONNECTIONS; i++) semOutbound->give();
    EXPECT_TRUE(WaitFor([] { return vnThreadsRunning[THREAD_ADDEDCONNECTIONS] == 0; }));
}

}  // namespace
