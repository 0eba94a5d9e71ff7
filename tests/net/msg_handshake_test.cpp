// The version handshake, addresses and keep-alive messages with scripted peers over socket
// pairs.
#include "net/msg_handshake.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "chain/status.h"
#include "common/chain_fixture.h"
#include "net/localaddr.h"
#include "peer_fixture.h"

namespace {

// On the installed test-network chain (the handlers read the index).
class HandshakeTest : public ChainFixture {
protected:
    void SetUp() override {
        ChainFixture::SetUp();
        SetMockTime(1700000000);
    }
    NetStateGuard guard;
};

TEST_F(HandshakeTest, AnInboundPeerGetsVersionThenVerackAt209AndNoGetaddr) {
    ScriptedPeer peer(CAddress(IPv4("203.0.113.5")), true);
    EXPECT_TRUE(peer.Drain().empty()) << "nothing before the peer's version";
    VersionFields fields;
    fields.addrMe = CAddress(IPv4("198.51.100.77", 46740));
    fields.addrFrom = CAddress(IPv4("203.0.113.5"));
    fields.nStartHeight = 4321;
    peer.Send("version", VersionPayload(fields));
    const std::string strLog = CaptureLog([&] { peer.Deliver(); });

    const std::vector<QueuedMessage> vMessages = peer.Drain();
    ASSERT_GE(vMessages.size(), 2u);
    EXPECT_EQ(vMessages[0].strCommand, "version");
    EXPECT_EQ(vMessages[1].strCommand, "verack");
    EXPECT_TRUE(vMessages[1].vchPayload.empty()) << "verack is the 24-byte header alone";
    for (const QueuedMessage& msg : vMessages) EXPECT_NE(msg.strCommand, "getaddr");

    // Both went out at 209: the version's addresses have no time field.
    const std::string strUserAgent = "/ mosVantrel:3.0.0/";
    EXPECT_EQ(vMessages[0].vchPayload.size(), 4u + 8 + 8 + 26 + 26 + 8 + 1 + strUserAgent.size() + 4);

    CNode* pnode = peer.node;
    EXPECT_EQ(pnode->nPeerVersion, PROTOCOL_VERSION);
    EXPECT_EQ(pnode->strPeerUserAgent, "/scripted:1.0/");
    EXPECT_EQ(pnode->nPeerStartHeight, 4321);
    EXPECT_TRUE(pnode->fHandshakeDone);
    EXPECT_FALSE(pnode->fPeerClient);
    EXPECT_EQ(pnode->ssSend.GetVersion(), PROTOCOL_VERSION) << "what follows uses the agreed version";
    EXPECT_EQ(pnode->addrLocalReported, fields.addrMe);
    EXPECT_NE(strLog.find("receive version message: version 3000000, blocks=4321, us=198.51.100.77:46740, "
                          "them=203.0.113.5:46740, peer=203.0.113.5:46740\n"),
              std::string::npos)
        << strLog;
}

TEST_F(HandshakeTest, AnOutboundPeerGetsVerackThenGetaddr) {
    ScriptedPeer peer(CAddress(IPv4("203.0.113.6")), false);
    const std::vector<QueuedMessage> vFirst = peer.Drain();
    ASSERT_EQ(Commands(vFirst), std::vector<std::string>{"version"}) << "sent when the connection opened";
    VersionFields fields;
    fields.nServices = 0;  // not a full node
    peer.Send("version", VersionPayload(fields));
    peer.Deliver();
    const std::vector<std::string> vCommands = Commands(peer.Drain());
    ASSERT_GE(vCommands.size(), 2u);
    EXPECT_EQ(vCommands[0], "verack");
    EXPECT_EQ(vCommands[1], "getaddr");
    EXPECT_TRUE(peer.node->fAwaitingAddrReply);
    EXPECT_TRUE(peer.node->fPeerClient);
}

TEST_F(HandshakeTest, AnObsoleteVersionIsRefusedAndDisconnected) {
    ScriptedPeer peer(CAddress(IPv4("203.0.113.7")), true);
    VersionFields fields;
    fields.nVersion = 2999999;
    peer.Send("version", VersionPayload(fields));
    const std::string strLog = CaptureLog([&] { peer.Deliver(); });
    EXPECT_NE(strLog.find("partner 203.0.113.7:46740 using obsolete version 2999999; disconnecting\n"),
              std::string::npos)
        << strLog;
    EXPECT_NE(strLog.find("ProcessMessage(version, "), std::string::npos);
    EXPECT_TRUE(peer.node->fMarkedForDisconnect);
    EXPECT_FALSE(peer.node->fHandshakeDone);
    EXPECT_TRUE(peer.Drain().empty());
}

TEST_F(HandshakeTest, ItsOwnNonceMeansAConnectionToItself) {
    ScriptedPeer peer(CAddress(IPv4("203.0.113.8")), false);
    peer.Drain();
    VersionFields fields;
    fields.nNonce = nLocalHostNonce;
    peer.Send("version", VersionPayload(fields));
    const std::string strLog = CaptureLog([&] { EXPECT_TRUE(peer.Deliver()); });
    EXPECT_NE(strLog.find("connected to self at 203.0.113.8:46740, disconnecting\n"), std::string::npos) << strLog;
    EXPECT_EQ(strLog.find("FAILED"), std::string::npos);
    EXPECT_TRUE(peer.node->fMarkedForDisconnect);
    EXPECT_TRUE(peer.Drain().empty()) << "no verack";

    // A nonce of 1 is no nonce at all.
    nLocalHostNonce = 1;
    ScriptedPeer other(CAddress(IPv4("203.0.113.9")), true);
    fields.nNonce = 1;
    other.Send("version", VersionPayload(fields));
    other.Deliver();
    EXPECT_FALSE(other.node->fMarkedForDisconnect);
    EXPECT_TRUE(other.node->fHandshakeDone);
}

TEST_F(HandshakeTest, AVersionOfFourFieldsIsAccepted) {
    ScriptedPeer peer(CAddress(IPv4("203.0.113.10")), true);
    VersionFields fields;
    fields.nFields = 4;
    peer.Send("version", VersionPayload(fields));
    peer.Deliver();
    EXPECT_TRUE(peer.node->fHandshakeDone);
    EXPECT_EQ(peer.node->nPeerStartHeight, -1);
    EXPECT_EQ(peer.node->strPeerUserAgent, "");
}

TEST_F(HandshakeTest, AVersionCutShortKeepsWhatWasRead) {
    ScriptedPeer peer(CAddress(IPv4("203.0.113.11")), true);
    std::vector<char> vch = VersionPayload(VersionFields());
    vch.resize(8);  // the version and half the services
    peer.Send("version", vch);
    const std::string strLog = CaptureLog([&] { peer.Deliver(); });
    EXPECT_NE(strLog.find("ProcessMessages(version, 8 bytes) : Exception 'CDataStream::read() : end of data' caught"),
              std::string::npos)
        << strLog;
    EXPECT_NE(strLog.find("ProcessMessage(version, 8 bytes) FAILED\n"), std::string::npos);
    EXPECT_EQ(peer.node->nPeerVersion, PROTOCOL_VERSION);
    EXPECT_FALSE(peer.node->fHandshakeDone);
}

// A user agent is kept up to its first 256 bytes and the rest of it passed over: the start
// height behind it is read as ever. Lengths around the bound, and one with the 5-byte length
// prefix.
TEST_F(HandshakeTest, OnlyTheStartOfALongUserAgentIsKept) {
    const size_t kLengths[] = {0, 255, 256, 257, 100000};
    int nPeer = 130;  // addresses of their own: each is sampled for the clock once
    for (size_t nLength : kLengths) {
        SCOPED_TRACE(nLength);
        ScriptedPeer peer(CAddress(IPv4(strprintf("192.0.2.%d", nPeer++).c_str())), true);
        VersionFields fields;
        fields.strSubVer.clear();
        for (size_t i = 0; i < nLength; i++) fields.strSubVer += static_cast<char>('a' + i % 26);
        fields.nStartHeight = 4321;
        peer.Send("version", VersionPayload(fields));
        peer.Deliver();
        EXPECT_TRUE(peer.node->fHandshakeDone);
        EXPECT_EQ(peer.node->strPeerUserAgent, fields.strSubVer.substr(0, 256));
        EXPECT_EQ(peer.node->nPeerStartHeight, 4321);
        CNodeStats stats;
        peer.node->copyStats(stats);
        EXPECT_EQ(stats.strPeerUserAgent.size(), std::min<size_t>(nLength, 256));
    }
}

// A payload that ends inside the part passed over fails as one that ends inside a user agent
// read whole: the pump's stream error, no handshake, no start height.
TEST_F(HandshakeTest, AVersionEndingInsideALongUserAgentFailsAsBefore) {
    ScriptedPeer peer(CAddress(IPv4("192.0.2.140")), true);
    VersionFields fields;
    fields.strSubVer = std::string(5000, 'u');
    std::vector<char> vch = VersionPayload(fields);
    vch.resize(vch.size() - 4 - 1000);  // no start height, and 1000 bytes of the agent missing
    peer.Send("version", vch);
    const std::string strLog = CaptureLog([&] { peer.Deliver(); });
    EXPECT_NE(strLog.find("Exception 'CDataStream::read() : end of data' caught"), std::string::npos) << strLog;
    EXPECT_FALSE(peer.node->fHandshakeDone);
    EXPECT_EQ(peer.node->nPeerStartHeight, -1);
    EXPECT_EQ(peer.node->strPeerUserAgent, std::string(256, 'u'));
}

// A peer's clock is sampled from its version as the message arrived, however long it then
// waited for the handler (a busy machine, another peer's blocks ahead of it): the wait is
// this node's, and taken for the peer's clock running behind it would move this node's
// adjusted clock back. Each case comes from an address of its own, since an address is
// sampled once in a process.
struct ClockCase {
    const char* pszAddress;
    int64_t nPeerAhead;   // the peer's clock minus this node's, in seconds
    int64_t nWaited;      // between the read and the handler, in seconds
    const char* pszLogged;
};
const ClockCase kClockCases[] = {
    {"192.0.2.21", 0, 0, "offset +0 (+0 minutes)\n"},
    {"192.0.2.22", 0, 40, "offset +0 (+0 minutes)\n"},
    {"192.0.2.23", 90, 25, "offset +90 (+1 minutes)\n"},
    {"192.0.2.24", -300, 12, "offset -300 (-5 minutes)\n"},
};

TEST_F(HandshakeTest, APeersClockIsSampledAsItsVersionArrivedNotAsItWasHandled) {
    for (const ClockCase& c : kClockCases) {
        ScriptedPeer peer(CAddress(IPv4(c.pszAddress)), true);
        VersionFields fields;
        fields.nTime = GetTime() + c.nPeerAhead;
        peer.Send("version", VersionPayload(fields));
        peer.ReadSocket();
        SetMockTime(GetTime() + c.nWaited);
        const std::string strLog = CaptureLog([&] { peer.Handle(); });
        EXPECT_TRUE(peer.node->fHandshakeDone) << c.pszAddress;
        EXPECT_NE(strLog.find(c.pszLogged), std::string::npos) << c.pszAddress << ": " << strLog;
        EXPECT_EQ(peer.node->nTimeMessageArrived, 0) << "set only while a handler runs";
    }
}

// The stamp is the peer's, any 64-bit value: a wait added to the largest one stays the
// largest, without overflow.
TEST_F(HandshakeTest, AStampAtTheEndOfTheRangeStaysThereAfterAWait) {
    ScriptedPeer peer(CAddress(IPv4("192.0.2.31")), true);
    VersionFields fields;
    fields.nTime = std::numeric_limits<int64_t>::max() - 5;
    peer.Send("version", VersionPayload(fields));
    peer.ReadSocket();
    SetMockTime(GetTime() + 30);
    const std::string strLog = CaptureLog([&] { peer.Handle(); });
    EXPECT_NE(strLog.find(strprintf("offset %+lld (", static_cast<long long>(std::numeric_limits<int64_t>::max() -
                                                                             GetTime()))),
              std::string::npos)
        << strLog;
}

TEST_F(HandshakeTest, PingIsAnsweredWithItsNonce) {
    ScriptedPeer peer(CAddress(IPv4("203.0.113.12")), true);
    peer.Handshake();
    for (uint64_t nNonce : {(uint64_t)0, (uint64_t)0xfeedfacecafebeefULL}) {
        peer.SendValues("ping", nNonce);
        peer.Deliver();
        const std::vector<QueuedMessage> vMessages = peer.Drain();
        ASSERT_EQ(Commands(vMessages), std::vector<std::string>{"pong"});
        CDataStream ss = vMessages[0].Payload();
        uint64_t nBack = 1;
        ss >> nBack;
        EXPECT_EQ(nBack, nNonce);
    }
    // A peer of version 60000 pings without a nonce and hears nothing back.
    peer.node->nPeerVersion = 60000;
    peer.Send("ping", {});
    peer.Deliver();
    EXPECT_TRUE(peer.Drain().empty());
}

TEST_F(HandshakeTest, VerackSwitchesTheQueuedMessagesToTheAgreedVersion) {
    ScriptedPeer peer(CAddress(IPv4("203.0.113.13")), true);
    peer.Send("version", VersionPayload(VersionFields()));
    peer.Deliver();
    EXPECT_EQ(peer.node->nRecvStreamVersion, INIT_PROTO_VERSION);
    // "verack" and a 30-byte-address "addr" in one read.
    peer.Send("verack", {});
    CAddress addr(IPv4("192.0.2.200"));
    addr.nSeenTime = (unsigned int)GetAdjustedTime();
    CDataStream ss(SERIAL_NETWORK, PROTOCOL_VERSION);
    ss << std::vector<CAddress>{addr};
    peer.Send("addr", std::vector<char>(ss.begin(), ss.end()));
    const std::string strLog = CaptureLog([&] { peer.Deliver(); });
    EXPECT_EQ(peer.node->nRecvStreamVersion, PROTOCOL_VERSION);
    EXPECT_EQ(strLog.find("FAILED"), std::string::npos) << strLog;
    LOCK(peer.node->cs_vAddrQueue);
    EXPECT_EQ(peer.node->setAddrSeen.count(addr), 1u) << "the addr was read with its time field";
}

TEST_F(HandshakeTest, TheFirstDownloadIsAskedOfAPeerWithMoreBlocks) {
    const int nAskedSaved = nAskedForBlocks;
    nAskedForBlocks = 0;
    auto connect = [](const char* pszAddress, int nStartHeight) {
        std::unique_ptr<ScriptedPeer> peer(new ScriptedPeer(CAddress(IPv4(pszAddress)), true));
        VersionFields fields;
        fields.nStartHeight = nStartHeight;
        peer->Send("version", VersionPayload(fields));
        peer->Deliver();
        return peer;
    };
    auto askedForBlocks = [](ScriptedPeer& peer) {
        const std::vector<std::string> v = Commands(peer.Drain());
        return std::count(v.begin(), v.end(), "getblocks") == 1;
    };
    // Too far behind (more than 144 blocks): not asked. At this node's height: asked, in
    // case it is on another branch, but the one ask stays for a peer with more blocks.
    std::unique_ptr<ScriptedPeer> behind = connect("203.0.113.120", -200);
    EXPECT_FALSE(askedForBlocks(*behind));
    std::unique_ptr<ScriptedPeer> level = connect("203.0.113.121", 12);
    EXPECT_TRUE(askedForBlocks(*level));
    std::unique_ptr<ScriptedPeer> ahead = connect("203.0.113.122", 2000);
    EXPECT_TRUE(askedForBlocks(*ahead)) << "the third connection, but the first with more blocks";
    std::unique_ptr<ScriptedPeer> later = connect("203.0.113.123", 3000);
    EXPECT_FALSE(askedForBlocks(*later)) << "blocks come from announcements now";
    EXPECT_EQ(nAskedForBlocks, 1);
    nAskedForBlocks = nAskedSaved;
}

TEST_F(HandshakeTest, AnnouncedHeightsFeedThePeersBlockCount) {
    std::vector<std::unique_ptr<ScriptedPeer>> vPeers;
    for (int i = 0; i < 5; i++) {
        vPeers.emplace_back(new ScriptedPeer(CAddress(IPv4("203.0.113.20", (unsigned short)(1000 + i))), true));
        VersionFields fields;
        fields.nStartHeight = 777777;
        vPeers.back()->Send("version", VersionPayload(fields));
        vPeers.back()->Deliver();
    }
    EXPECT_EQ(GetNumBlocksOfPeers(), 777777);
}

class AddrTest : public HandshakeTest {
protected:
    std::vector<char> AddrPayload(const std::vector<CAddress>& vAddr) {
        CDataStream ss(SERIAL_NETWORK, PROTOCOL_VERSION);
        ss << vAddr;
        return std::vector<char>(ss.begin(), ss.end());
    }
    std::vector<CAddress> FreshAddresses(size_t n, const char* pszPrefix = "198.18.0.") {
        std::vector<CAddress> v;
        for (size_t i = 0; i < n; i++) {
            CAddress addr(IPv4((std::string(pszPrefix) + std::to_string(1 + i % 250)).c_str(),
                               (unsigned short)(1000 + i / 250)));
            addr.nSeenTime = (unsigned int)GetAdjustedTime();
            v.push_back(addr);
        }
        return v;
    }
};

TEST_F(AddrTest, MoreThanAThousandEntriesCostTwentyPoints) {
    ScriptedPeer peer(CAddress(IPv4("203.0.113.30")), true);
    peer.Handshake();
    peer.Send("addr", AddrPayload(FreshAddresses(1001)));
    const std::string strLog = CaptureLog([&] { peer.Deliver(); });
    EXPECT_NE(strLog.find("ERROR: message addr size() = 1001\n"), std::string::npos) << strLog;
    EXPECT_NE(strLog.find("Misbehaving: 203.0.113.30:46740 (0 -> 20)\n"), std::string::npos);
    EXPECT_EQ(peer.node->nBanScore, 20);
    LOCK(peer.node->cs_vAddrQueue);
    EXPECT_TRUE(peer.node->setAddrSeen.empty()) << "nothing taken from it";
}

TEST_F(AddrTest, AThousandKeepTheReplyAwaitedFewerEndIt) {
    ScriptedPeer peer(CAddress(IPv4("203.0.113.31")), false);
    peer.Drain();
    peer.Handshake();
    ASSERT_TRUE(peer.node->fAwaitingAddrReply);
    peer.Send("addr", AddrPayload(FreshAddresses(1000)));
    peer.Deliver();
    EXPECT_TRUE(peer.node->fAwaitingAddrReply);
    EXPECT_EQ(peer.node->nBanScore, 0);
    peer.Send("addr", AddrPayload(FreshAddresses(999, "198.19.0.")));
    peer.Deliver();
    EXPECT_FALSE(peer.node->fAwaitingAddrReply);
}

TEST_F(AddrTest, SmallFreshAnnouncementsAreRelayedToChosenPeers) {
    ScriptedPeer sender(CAddress(IPv4("203.0.113.32")), true);
    sender.Handshake();
    ScriptedPeer a(CAddress(IPv4("203.0.113.33")), true), b(CAddress(IPv4("203.0.113.34")), true),
        c(CAddress(IPv4("203.0.113.35")), true);
    for (ScriptedPeer* p : {&a, &b, &c}) p->Handshake();

    // Fresh and routable: each goes to two of the four peers (the sender may be one of them).
    std::vector<CAddress> vFresh = FreshAddresses(10);
    sender.Send("addr", AddrPayload(vFresh));
    sender.Deliver();
    size_t nQueued = 0;
    for (ScriptedPeer* p : {&sender, &a, &b, &c}) {
        LOCK(p->node->cs_vAddrQueue);
        nQueued += p->node->vAddrQueue.size();
    }
    EXPECT_GT(nQueued, 0u);
    EXPECT_LE(nQueued, 20u);
    {
        LOCK(sender.node->cs_vAddrQueue);
        EXPECT_TRUE(sender.node->vAddrQueue.empty()) << "the sender knows them: its slot is spent without sending";
    }

    // Eleven entries, or stale or future times: stored as known, relayed to nobody.
    for (ScriptedPeer* p : {&a, &b, &c}) {
        LOCK(p->node->cs_vAddrQueue);
        p->node->vAddrQueue.clear();
    }
    std::vector<CAddress> vEleven = FreshAddresses(11, "198.20.0.");
    std::vector<CAddress> vOdd = FreshAddresses(2, "198.21.0.");
    vOdd[0].nSeenTime = 0;
    vOdd[1].nSeenTime = (unsigned int)GetAdjustedTime() + 3600;
    sender.Send("addr", AddrPayload(vEleven));
    sender.Send("addr", AddrPayload(vOdd));
    sender.Deliver();
    for (ScriptedPeer* p : {&a, &b, &c}) {
        LOCK(p->node->cs_vAddrQueue);
        EXPECT_TRUE(p->node->vAddrQueue.empty());
    }
}

TEST_F(AddrTest, ARelayedAddressGoesToTwoPeersWhenReachableElseToOne) {
    ScriptedPeer sender(CAddress(IPv4("203.0.113.39")), true);
    sender.Handshake();
    std::vector<std::unique_ptr<ScriptedPeer>> vOthers;
    for (int i = 0; i < 6; i++) {
        vOthers.emplace_back(new ScriptedPeer(CAddress(IPv4(strprintf("203.0.113.%d", 140 + i).c_str())), true));
        vOthers.back()->Handshake();
    }
    // How many of the other peers got each address queued (the sender's draws are spent).
    auto relayCounts = [&](const std::vector<CAddress>& vAddr) {
        std::vector<int> vCounts;
        for (const CAddress& addr : vAddr) {
            int n = 0;
            for (auto& p : vOthers) {
                LOCK(p->node->cs_vAddrQueue);
                n += (int)std::count(p->node->vAddrQueue.begin(), p->node->vAddrQueue.end(), addr);
            }
            vCounts.push_back(n);
        }
        return vCounts;
    };
    const std::vector<CAddress> vUnreachable = FreshAddresses(10, "198.40.0.");
    sender.Send("addr", AddrPayload(vUnreachable));
    sender.Deliver();
    int nTotal = 0;
    for (int n : relayCounts(vUnreachable)) {
        EXPECT_LE(n, 1);
        nTotal += n;
    }
    EXPECT_GE(nTotal, 3) << "the sender is drawn first for about one in seven";

    SetReachable(NET_IPV4);
    struct Unreachable {
        ~Unreachable() { SetReachable(NET_IPV4, false); }
    } unreachable;
    const std::vector<CAddress> vReachable = FreshAddresses(10, "198.41.0.");
    sender.Send("addr", AddrPayload(vReachable));
    sender.Deliver();
    for (int n : relayCounts(vReachable)) {
        EXPECT_GE(n, 1);
        EXPECT_LE(n, 2);
    }
}

TEST_F(AddrTest, OddTimesAreStoredAsFiveDaysAgo) {
    // Only addresses of reachable networks are stored; an own IPv4 address makes IPv4 one.
    SetReachable(NET_IPV4);
    struct Unreachable {
        ~Unreachable() { SetReachable(NET_IPV4, false); }
    } unreachable;
    ScriptedPeer sender(CAddress(IPv4("203.0.113.37")), true);
    sender.Handshake();
    std::vector<CAddress> vOdd = FreshAddresses(2, "198.22.0.");
    vOdd[0].nSeenTime = 0;
    vOdd[1].nSeenTime = (unsigned int)GetAdjustedTime() + 3600;
    sender.Send("addr", AddrPayload(vOdd));
    sender.Deliver();
    for (const CAddress& addr : vOdd) {
        CAddrInfo info;
        ASSERT_TRUE(addrman.GetEntry(addr, info)) << addr.ToString();
        // Five days ago, less the two hours every address from a peer is set back.
        EXPECT_EQ((int64_t)info.nSeenTime, GetAdjustedTime() - 5 * 86400 - 7200) << addr.ToString();
    }
}

TEST_F(AddrTest, GetAddrGivesOutOnlyAddressesSeenWithinTheLifespan) {
    const int64_t nNow = GetAdjustedTime();
    for (int i = 0; i < 200; i++) {
        CAddress addr(IPv4(strprintf("198.%d.%d.1", 30 + i % 2, i).c_str()));
        addr.nSeenTime = (unsigned int)(nNow - (i % 2 ? 8 : 6) * 86400);  // odd ones older than 7 days
        addrman.Add(addr, CNetAddr(IPv4("192.0.2.9")));
    }
    ScriptedPeer peer(CAddress(IPv4("203.0.113.38")), true);
    peer.Handshake();
    peer.Send("getaddr", {});
    peer.Deliver(true);
    const std::vector<QueuedMessage> vMessages = peer.Drain();
    EXPECT_EQ(Commands(vMessages), std::vector<std::string>(vMessages.size(), "addr"));
    const std::vector<CAddress> vSent = EntriesOf<CAddress>(vMessages, "addr");
    EXPECT_FALSE(vSent.empty());
    for (const CAddress& addr : vSent) EXPECT_GT((int64_t)addr.nSeenTime, nNow - 7 * 86400) << addr.ToString();
}

// Drawing the answer costs the address manager a walk of up to 2,500 entries; a "getaddr"
// repeated before the peer's trickle pass has sent the last answer keeps that answer, and
// one after it draws a new one.
TEST_F(AddrTest, AGetAddrRepeatedBeforeTheTricklePassKeepsTheAnswerQueued) {
    const int64_t nNow = GetAdjustedTime();
    for (int i = 0; i < 400; i++) {
        CAddress addr(IPv4(strprintf("198.%d.%d.1", 50 + i % 4, i % 250).c_str()));
        addr.nSeenTime = (unsigned int)(nNow - 3600);
        addrman.Add(addr, CNetAddr(IPv4("192.0.2.9")));
    }
    ScriptedPeer peer(CAddress(IPv4("203.0.113.35")), true);
    peer.Handshake();
    auto queued = [&] {
        LOCK(peer.node->cs_vAddrQueue);
        return peer.node->vAddrQueue;
    };
    peer.Send("getaddr", {});
    peer.Deliver(false);
    const std::vector<CAddress> vFirst = queued();
    ASSERT_FALSE(vFirst.empty());
    // A relayed address queued meanwhile stays queued too.
    CAddress relayed(IPv4("198.60.0.1"));
    relayed.nSeenTime = (unsigned int)nNow;
    peer.node->PushAddress(relayed);
    for (int i = 0; i < 20; i++) peer.Send("getaddr", {});
    peer.Deliver(false);
    std::vector<CAddress> vExpected = vFirst;
    vExpected.push_back(relayed);
    EXPECT_EQ(queued(), vExpected) << "the first answer and the relayed address, unchanged";

    peer.Deliver(true);
    EXPECT_EQ(EntriesOf<CAddress>(peer.Drain(), "addr").size(), vExpected.size());
    peer.Send("getaddr", {});
    peer.Deliver(false);
    EXPECT_FALSE(queued().empty()) << "a getaddr after the answer went gets a new one";
}

TEST_F(AddrTest, QueuedAddressesGoOutInTheTricklePassInBatchesOfAThousand) {
    ScriptedPeer peer(CAddress(IPv4("203.0.113.36")), true);
    peer.Handshake();
    for (const CAddress& addr : FreshAddresses(2500)) peer.node->PushAddress(addr);
    peer.Deliver(false);
    EXPECT_TRUE(peer.Drain().empty()) << "addresses wait for the trickle pass";
    peer.Deliver(true);
    std::vector<size_t> vSizes;
    for (const QueuedMessage& msg : peer.Drain()) {
        ASSERT_EQ(msg.strCommand, "addr");
        vSizes.push_back(PayloadVector<CAddress>(msg).size());
    }
    EXPECT_EQ(vSizes, (std::vector<size_t>{1000, 1000, 500}));
}

}  // namespace
