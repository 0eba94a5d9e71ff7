// The connection opener's decisions, driven through the functions the thread calls: the bias
// it asks the address manager for, which address of a run of candidates it takes, one peer
// per network group, the pause of the -connect list, and that only a connection that opened
// counts as an attempt.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "common/loopback_server.h"
#include "net/addrman.h"
#include "net/localaddr.h"
#include "net/netbase.h"
#include "net/outbound.h"
#include "peer_fixture.h"

namespace {

constexpr int64_t kNow = 1700000000;

// The i-th candidate, 1.2.<i / 200>.<i % 200 + 1>: distinct addresses, all in the network
// group 1.2.0.0/16.
CAddress Candidate(int i, unsigned short nPort, int64_t nLastAttempt) {
    CAddress addr(CService(CNetAddr("1.2." + std::to_string(i / 200) + "." + std::to_string(i % 200 + 1)), nPort));
    addr.nLastAttempt = nLastAttempt;
    return addr;
}

// Runs the choice over candidates made by make(i) for the i-th call; the chosen index
// (-1 for none) and the number of calls.
struct Choice {
    int nChosen = -1;
    int nCalls = 0;
};
Choice Choose(const std::function<CAddress(int)>& make, const std::set<std::vector<unsigned char>>& setGroups = {}) {
    Choice choice;
    std::vector<CAddress> vOffered;
    const CAddress addr = ChooseOutboundAddress(
        [&](int) {
            vOffered.push_back(make(choice.nCalls++));
            return vOffered.back();
        },
        0, setGroups, kNow);
    for (size_t i = 0; i < vOffered.size(); i++)
        if (addr.IsValid() && static_cast<const CService&>(vOffered[i]) == static_cast<const CService&>(addr))
            choice.nChosen = static_cast<int>(i);
    return choice;
}

TEST(OutboundChoice, BiasGrowsWithTheOutboundPeersUpToEight) {
    const std::pair<int, int> cases[] = {{0, 10}, {1, 20}, {4, 50}, {7, 80}, {8, 90}, {9, 90}, {50, 90}};
    for (const auto& [nOutbound, nBias] : cases) {
        EXPECT_EQ(OutboundSelectBias(nOutbound), nBias) << nOutbound;
        std::vector<int> vAsked;
        ChooseOutboundAddress(
            [&](int nAsked) {
                vAsked.push_back(nAsked);
                return CAddress();
            },
            nOutbound, {}, kNow);
        EXPECT_EQ(vAsked, std::vector<int>{nBias}) << nOutbound;
    }
}

TEST(OutboundChoice, RecentlyTriedAddressesWaitForTheThirtiethTryOtherPortsForTheFiftieth) {
    const unsigned short nDefault = GetDefaultPort();
    struct Case {
        const char* pszName;
        int64_t nAttemptAgo;  // seconds before now; 0: never attempted
        bool fDefaultPort;
        int nChosen;  // index of the call whose address is taken
    };
    const Case cases[] = {
        {"never tried, default port", 0, true, 0},
        {"tried 600 s ago", 600, true, 0},
        {"tried 599 s ago", 599, true, 29},
        {"tried just now", 1, true, 29},
        {"other port", 0, false, 49},
        {"other port, tried lately", 1, false, 49},
    };
    for (const Case& c : cases) {
        const int64_t nLastAttempt = c.nAttemptAgo ? kNow - c.nAttemptAgo : 0;
        const Choice choice = Choose([&](int i) { return Candidate(i, c.fDefaultPort ? nDefault : 1234, nLastAttempt); });
        EXPECT_EQ(choice.nChosen, c.nChosen) << c.pszName;
        EXPECT_EQ(choice.nCalls, c.nChosen + 1) << c.pszName;
    }
    // A good address after 29 recent ones is taken at once.
    const Choice mixed = Choose([&](int i) { return Candidate(i, nDefault, i < 5 ? kNow - 1 : 0); });
    EXPECT_EQ(mixed.nChosen, 5);
}

TEST(OutboundChoice, SearchEndsAtAConnectedGroupAnInvalidAddressOrAfterAHundredTries) {
    const unsigned short nDefault = GetDefaultPort();
    std::set<std::vector<unsigned char>> setGroups = {Candidate(0, nDefault, 0).GetGroup()};
    // Every candidate shares 1.2.0.0/16 with an outbound peer: one call, nothing taken.
    Choice choice = Choose([&](int i) { return Candidate(i, nDefault, 0); }, setGroups);
    EXPECT_EQ(choice.nChosen, -1);
    EXPECT_EQ(choice.nCalls, 1);
    // Another group is fine.
    setGroups = {CAddress(CService("9.9.9.9", nDefault)).GetGroup()};
    EXPECT_EQ(Choose([&](int i) { return Candidate(i, nDefault, 0); }, setGroups).nChosen, 0);

    choice = Choose([&](int i) { return i < 3 ? Candidate(i, nDefault, kNow - 1) : CAddress(); });
    EXPECT_EQ(choice.nChosen, -1);
    EXPECT_EQ(choice.nCalls, 4);

    // Limited networks are skipped; the hundredth skipped try ends the pass.
    SetLimited(NET_IPV4);
    choice = Choose([&](int i) { return Candidate(i, nDefault, 0); });
    SetLimited(NET_IPV4, false);
    EXPECT_EQ(choice.nChosen, -1);
    EXPECT_EQ(choice.nCalls, 101);
}

TEST(OutboundChoice, ConnectListPauseGrowsByHalfSecondsUpToFiveSeconds) {
    const std::pair<int64_t, int> cases[] = {{0, 0}, {1, 1}, {2, 2}, {9, 9}, {10, 10}, {11, 10}, {1000, 10}};
    for (const auto& [nPass, nSteps] : cases) EXPECT_EQ(ConnectListPauseSteps(nPass), nSteps) << nPass;
}

TEST(OutboundChoice, OnlyPeersThatAreNotInboundCountAndGiveTheirGroup) {
    NetStateGuard guard;
    ScriptedPeer outbound(CAddress(CService("1.2.3.4", 46740)), false);
    ScriptedPeer inbound(CAddress(CService("5.6.7.8", 46740)), true);
    std::set<std::vector<unsigned char>> setGroups;
    EXPECT_EQ(OutboundGroups(setGroups), 1);
    EXPECT_EQ(setGroups, (std::set<std::vector<unsigned char>>{CNetAddr("1.2.9.9").GetGroup()}));
}

// A SOCKS4 proxy on loopback stands for a routable peer, so that the address manager (which
// keeps no loopback address) knows the address connected to.
TEST(OutboundChoice, OnlyAConnectionThatOpenedCountsAsAnAttempt) {
    for (bool fGranted : {false, true}) {
        NetStateGuard guard;
        SetMockTime(kNow);
        LoopbackServer proxy([fGranted](int fd, LoopbackServer& server) {
            // Version, command, port, address, an empty user name ending in 0.
            LoopbackServer::ReadBytes(fd, 9);
            LoopbackServer::WriteAll(fd, std::string({0, fGranted ? '\x5a' : '\x5b', 0, 0, 0, 0, 0, 0}));
            server.WaitForClose(fd);
        });
        ASSERT_TRUE(SetProxy(NET_IPV4, CService(CNetAddr("127.0.0.1"), proxy.Port()), 4));
        const CAddress addr(CService("1.2.3.4", GetDefaultPort()));
        ASSERT_TRUE(addrman.Add(addr, CNetAddr("5.6.7.8")));
        CNode* pnode = ConnectNode(addr);
        SetProxy(NET_IPV4, CService(), 0);
        CAddrInfo info;
        ASSERT_TRUE(addrman.GetEntry(addr, info));
        if (fGranted) {
            ASSERT_NE(pnode, nullptr);
            EXPECT_EQ(info.nAttemptCount, 1);
            EXPECT_EQ(info.nLastAttempt, GetAdjustedTime());
            {
                LOCK(cs_vNodes);
                vNodes.erase(std::find(vNodes.begin(), vNodes.end(), pnode));
            }
            pnode->CloseSocketDisconnect();
            delete pnode;
        } else {
            EXPECT_EQ(pnode, nullptr);
            EXPECT_EQ(info.nAttemptCount, 0) << "a refused connection is no attempt";
            EXPECT_EQ(info.nLastAttempt, 0);
        }
    }
}

}  // namespace
