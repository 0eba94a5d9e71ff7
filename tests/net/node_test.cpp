// Relay bookkeeping of a peer: known sets, request schedule, the getblocks repeat filter,
// misbehaviour scores and bans; and how a message is built and queued.
#include "net/node.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <memory>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "common/log_capture.h"
#include "common/queued_messages.h"
#include "net/mruset.h"
#include "net_test_helpers.h"
#include "primitives/block.h"
#include "support/logging.h"
#include "support/options.h"
#include "support/timedata.h"

namespace {

uint256 HashOf(uint64_t n) { return uint256(n); }

// Restores the process-wide request and ban records, the options and the clock.
class NodeTest : public ::testing::Test {
protected:
    void SetUp() override {
        SetMockTime(1700000000);
        mapArgsSaved = mapArgs;
    }
    void TearDown() override {
        SetMockTime(0);
        mapArgs = mapArgsSaved;
        mapAlreadyAskedFor.clear();
        LOCK(CNode::cs_setBanned);
        CNode::setBanned.clear();
    }
    std::map<std::string, std::string> mapArgsSaved;
};

TEST(MruSet, ForgetsInTheOrderOfFirstInsertion) {
    mruset<CAddress> set(5000);
    for (int i = 0; i < 5000; i++) set.insert(CAddress(IPv4("10.0.0.1", (unsigned short)(i + 1))));
    EXPECT_FALSE(set.insert(CAddress(IPv4("10.0.0.1", 1))).second) << "known: nothing changes";
    set.insert(CAddress(IPv4("10.0.0.2", 1)));  // the 5001st
    EXPECT_EQ(set.size(), 5000u);
    EXPECT_EQ(set.count(CAddress(IPv4("10.0.0.1", 1))), 0u) << "the first one went, though inserted again";
    EXPECT_EQ(set.count(CAddress(IPv4("10.0.0.1", 2))), 1u);
    EXPECT_TRUE(set.insert(CAddress(IPv4("10.0.0.1", 1))).second) << "new again";
    EXPECT_EQ(set.count(CAddress(IPv4("10.0.0.1", 2))), 0u);

    // Services and times take no part: two records of one address and port are one.
    CAddress other(IPv4("10.0.0.1", 3), 0);
    other.nSeenTime = 7;
    EXPECT_FALSE(set.insert(other).second);

    mruset<int> small;
    for (int i = 0; i < 10; i++) small.insert(i);
    small.max_size(3);
    EXPECT_EQ(small.size(), 3u);
    EXPECT_EQ(small.count(6), 0u);
    EXPECT_EQ(small.count(7), 1u);

    // An erased value is new again when inserted, and ranks latest: the next eviction takes
    // the earliest of the others, and nothing stale is left to evict.
    small.erase(7);
    EXPECT_EQ(small.count(7), 0u);
    EXPECT_TRUE(small.insert(7).second);
    small.insert(10);
    EXPECT_EQ(small.count(8), 0u);
    EXPECT_EQ(small.count(9), 1u);
    EXPECT_EQ(small.count(7), 1u);
    small.erase(42);  // not held: nothing changes
    EXPECT_EQ(small.size(), 3u);
}

TEST_F(NodeTest, KnownInventoryLimitFollowsTheSendBuffer) {
    mapArgs["-maxsendbuffer"] = "3";
    CNode node(IPv4("192.0.2.1"));
    for (uint64_t i = 1; i <= 4; i++) node.AddInventoryKnown(CInv(MSG_TX, HashOf(i)));
    EXPECT_EQ(node.setInvSeen.size(), 3u);
    node.PushInventory(CInv(MSG_TX, HashOf(1)));  // forgotten, so queued again
    node.PushInventory(CInv(MSG_TX, HashOf(4)));  // known
    ASSERT_EQ(node.vInvQueue.size(), 1u);
    EXPECT_EQ(node.vInvQueue[0].hashItem, HashOf(1));

    mapArgs.erase("-maxsendbuffer");
    CNode defaults(IPv4("192.0.2.2"));
    EXPECT_EQ(defaults.setInvSeen.max_size(), 1000u);
    EXPECT_EQ(defaults.setAddrSeen.max_size(), 5000u);
}

// The options count thousands of bytes; their products stay within the unsigned 32-bit
// range instead of wrapping round (99999999999 came out as 276,446,232 bytes, 4294968 as
// 704 and 4294967296 as none), and 0 or less is one unit, the least that serves a peer.
struct BufferCase {
    const char* pszValue;  // nullptr: not given
    unsigned int nBytes;
};
const BufferCase kBufferCases[] = {
    {"1", 1000},
    {"2", 2000},
    {"0", 1000},
    {"-1", 1000},
    {"-99999999999", 1000},
    {"4294967", 4294967000u},
    {"4294968", 4294967295u},
    {"4294967296", 4294967295u},
    {"99999999999", 4294967295u},
    {"99999999999999999999999", 4294967295u},
};

TEST_F(NodeTest, BufferOptionsSaturateInsteadOfWrapping) {
    EXPECT_EQ(ReceiveFloodSize(), 5000000u);
    EXPECT_EQ(SendBufferSize(), 1000000u);
    for (const BufferCase& c : kBufferCases) {
        mapArgs["-maxreceivebuffer"] = c.pszValue;
        mapArgs["-maxsendbuffer"] = c.pszValue;
        EXPECT_EQ(ReceiveFloodSize(), c.nBytes) << c.pszValue;
        EXPECT_EQ(SendBufferSize(), c.nBytes) << c.pszValue;
    }
    // At -maxsendbuffer=0 the known set held everything ever announced (a limit of 0 is none).
    mapArgs["-maxsendbuffer"] = "0";
    CNode node(IPv4("192.0.2.3"));
    EXPECT_EQ(node.setInvSeen.max_size(), 1u);
}

TEST_F(NodeTest, InventoryAndAddressesThePeerKnowsAreNotQueued) {
    CNode node(IPv4("192.0.2.1"));
    const CInv inv(MSG_BLOCK, HashOf(9));
    node.PushInventory(inv);
    node.PushInventory(inv);  // queued twice: the sending step filters again
    node.AddInventoryKnown(inv);
    node.PushInventory(inv);
    EXPECT_EQ(node.vInvQueue.size(), 2u);

    node.PushAddress(CAddress(IPv4("203.0.113.1")));
    node.PushAddress(CAddress(CService()));           // not valid: ignored
    node.PushAddress(CAddress(IPv4("0.0.0.0")));      // not valid: ignored
    node.AddAddressKnown(CAddress(IPv4("203.0.113.2")));
    node.PushAddress(CAddress(IPv4("203.0.113.2")));  // known
    ASSERT_EQ(node.vAddrQueue.size(), 1u);
    EXPECT_EQ(node.vAddrQueue[0], CAddress(IPv4("203.0.113.1")));
}

TEST_F(NodeTest, AskForKeepsCallOrderAndSpacesRepeatsTwoMinutesApart) {
    CNode a(IPv4("192.0.2.1")), b(IPv4("192.0.2.2")), c(IPv4("192.0.2.3"));
    const CInv item(MSG_BLOCK, HashOf(42));
    a.AskFor(item);
    b.AskFor(item);
    c.AskFor(item);
    // Due a second ago, or just after the last time handed out in this process.
    ASSERT_EQ(a.mapGetDataSchedule.size(), 1u);
    const int64_t nNow = a.mapGetDataSchedule.begin()->first;
    EXPECT_GE(nNow, (GetTime() - 1) * 1000000);
    EXPECT_EQ(b.mapGetDataSchedule.begin()->first, nNow + 120 * 1000000);
    EXPECT_EQ(c.mapGetDataSchedule.begin()->first, nNow + 240 * 1000000);
    EXPECT_EQ(mapAlreadyAskedFor[item], nNow + 240 * 1000000);

    // Different items asked in the same second still get increasing times, in call order.
    a.AskFor(CInv(MSG_BLOCK, HashOf(43)));
    a.AskFor(CInv(MSG_BLOCK, HashOf(44)));
    std::map<uint256, int64_t> mapTimes;
    for (const auto& entry : a.mapGetDataSchedule) mapTimes[entry.second.hashItem] = entry.first;
    EXPECT_GE(mapTimes[HashOf(43)], nNow + 1);
    EXPECT_EQ(mapTimes[HashOf(44)], mapTimes[HashOf(43)] + 1);

    // A later second (later than any other test's clock): the clock's time again, no
    // longer the counter's.
    SetMockTime(4000000000LL);
    a.AskFor(CInv(MSG_BLOCK, HashOf(45)));
    EXPECT_EQ(a.mapGetDataSchedule.rbegin()->first, (GetTime() - 1) * 1000000);
}

TEST_F(NodeTest, AnItemThatArrivedAndIsWantedAgainIsAskedForAtOnce) {
    // Asked of this peer and sent; announced again while on its way, so scheduled two
    // minutes on; then it arrives and is taken (its record leaves mapAlreadyAskedFor), and is
    // later dropped (an orphan block out of a full pool) and announced again.
    CNode a(IPv4("192.0.2.1"));
    const CInv item(MSG_BLOCK, HashOf(80));
    const int64_t nSent = (GetTime() - 1) * 1000000;
    mapAlreadyAskedFor[item] = nSent;
    a.AskFor(item);
    ASSERT_EQ(a.mapGetDataSchedule.size(), 1u);
    EXPECT_EQ(a.mapGetDataSchedule.begin()->first, nSent + 120 * 1000000);
    a.AskFor(item);
    EXPECT_EQ(a.mapGetDataSchedule.begin()->first, nSent + 120 * 1000000) << "still on its way: it waits";

    mapAlreadyAskedFor.erase(item);
    a.AskFor(item);
    ASSERT_EQ(a.mapGetDataSchedule.size(), 1u) << "moved, not added";
    EXPECT_EQ(a.mapGetDataScheduled.size(), 1u);
    EXPECT_LE(a.mapGetDataSchedule.begin()->first, GetTime() * 1000000) << "due now";
    EXPECT_EQ(mapAlreadyAskedFor[item], a.mapGetDataSchedule.begin()->first);
}

TEST_F(NodeTest, RepeatedAsksOfOnePeerAndPeersThatLeftDoNotPushARequestAway) {
    // A block missing under a run of orphans is asked for once per orphan, and the peer that
    // announced it may reconnect many times: neither may delay the block by minutes each.
    CNode a(IPv4("192.0.2.1")), b(IPv4("192.0.2.2"));
    const CInv item(MSG_BLOCK, HashOf(70));
    for (int i = 0; i < 8; i++) a.AskFor(item);
    ASSERT_EQ(a.mapGetDataSchedule.size(), 1u) << "one request however often the peer asks";
    const int64_t nFirst = a.mapGetDataSchedule.begin()->first;
    EXPECT_EQ(mapAlreadyAskedFor[item], nFirst);
    b.AskFor(item);
    EXPECT_EQ(b.mapGetDataSchedule.begin()->first, nFirst + 120 * 1000000) << "another peer still waits its turn";

    {
        // A peer that goes away before its turn came gives the turn back.
        auto c = std::make_unique<CNode>(IPv4("192.0.2.3"));
        c->AskFor(item);
        EXPECT_EQ(c->mapGetDataSchedule.begin()->first, nFirst + 240 * 1000000);
        c->ReleaseUnsentRequests();
        EXPECT_TRUE(c->mapGetDataSchedule.empty() && c->mapGetDataScheduled.empty());
    }
    EXPECT_EQ(mapAlreadyAskedFor[item], nFirst + 120 * 1000000) << "b's request is the latest again";
    // b goes too: the next peer is due two minutes after a's request, which was sent or is
    // still waiting, never later.
    b.ReleaseUnsentRequests();
    CNode d(IPv4("192.0.2.4"));
    d.AskFor(item);
    EXPECT_EQ(d.mapGetDataSchedule.begin()->first, nFirst + 120 * 1000000);
    // Releasing a peer whose time is not the latest changes nothing.
    a.ReleaseUnsentRequests();
    EXPECT_EQ(mapAlreadyAskedFor[item], nFirst + 120 * 1000000);

}

// A request as the sending step sends it: out of the schedule, its time recorded.
void SendRequest(CNode& node, const CInv& inv) {
    for (auto it = node.mapGetDataSchedule.begin(); it != node.mapGetDataSchedule.end(); ++it) {
        if (it->second != inv) continue;
        const int64_t nSent = std::max(it->first, (GetTime() - 1) * 1000000);
        node.UnscheduleGetData(it);
        NoteAskedFor(inv, nSent);
        node.NoteRequestSent(inv, nSent);
        return;
    }
    ADD_FAILURE() << "nothing scheduled for " << inv.ToString();
}

TEST_F(NodeTest, APeerLeavingWithRequestsInFlightHandsThemOnAtOnce) {
    CNode leaving(IPv4("192.0.2.11")), next(IPv4("192.0.2.12")), last(IPv4("192.0.2.13")),
        other(IPv4("192.0.2.14"));
    const CInv handed(MSG_BLOCK, HashOf(81)), unclaimed(MSG_BLOCK, HashOf(82)), elsewhere(MSG_BLOCK, HashOf(83)),
        answered(MSG_BLOCK, HashOf(84));
    for (const CInv& inv : {handed, unclaimed, elsewhere, answered}) {
        leaving.AskFor(inv);
        SendRequest(leaving, inv);
    }
    const int64_t nSent = mapAlreadyAskedFor[handed];
    // Announced by two more peers while on its way: they wait two and four minutes.
    next.AskFor(handed);
    last.AskFor(handed);
    ASSERT_EQ(next.mapGetDataSchedule.begin()->first, nSent + 120 * 1000000);
    // Asked of another peer as well, and on its way from there.
    other.AskFor(elsewhere);
    other.UnscheduleGetData(other.mapGetDataSchedule.begin());
    other.NoteRequestSent(elsewhere, nSent + 120 * 1000000);
    NoteAskedFor(elsewhere, nSent + 120 * 1000000);
    // The answer came and was taken.
    leaving.ForgetRequest(answered);
    mapAlreadyAskedFor.erase(answered);

    SetMockTime(GetTime() + 5);
    {
        LOCK(cs_vNodes);
        vNodes = {&next, &last, &other};
        leaving.ReleaseRequestsInFlight();
        vNodes.clear();
    }
    EXPECT_TRUE(leaving.mapAskedInFlight.empty());
    const int64_t nNow = (GetTime() - 1) * 1000000;
    ASSERT_EQ(next.mapGetDataSchedule.size(), 1u);
    EXPECT_EQ(next.mapGetDataSchedule.begin()->first, nNow) << "the soonest waiting peer asks now";
    EXPECT_EQ(last.mapGetDataSchedule.begin()->first, nSent + 240 * 1000000) << "the others keep their turn";
    EXPECT_EQ(mapAlreadyAskedFor[handed], nNow);
    EXPECT_EQ(mapAlreadyAskedFor.count(unclaimed), 0u) << "nobody waits: the next announcer asks at once";
    EXPECT_EQ(mapAlreadyAskedFor[elsewhere], nSent + 120 * 1000000) << "on its way from another peer";
    CNode newcomer(IPv4("192.0.2.15"));
    newcomer.AskFor(unclaimed);
    EXPECT_LE(newcomer.mapGetDataSchedule.begin()->first, nNow + 1);
}

TEST_F(NodeTest, RequestsInFlightAreBounded) {
    // A peer that announces and never answers cannot make the node remember without end.
    CNode silent(IPv4("192.0.2.16"));
    for (uint64_t i = 1; i <= MAX_ASK_FOR + 5; i++) silent.NoteRequestSent(CInv(MSG_TX, HashOf(i)), i);
    EXPECT_EQ(silent.mapAskedInFlight.size(), MAX_ASK_FOR);
    // Sent again, a recorded request is the newest one and awaits its answer anew.
    silent.mapAskedInFlight[CInv(MSG_TX, HashOf(1))].fArrived = true;
    silent.NoteRequestSent(CInv(MSG_TX, HashOf(1)), 99);
    EXPECT_EQ(silent.mapAskedInFlight[CInv(MSG_TX, HashOf(1))].nSentTime, 99);
    EXPECT_FALSE(silent.mapAskedInFlight[CInv(MSG_TX, HashOf(1))].fArrived);
}

TEST_F(NodeTest, AClockSetBackDoesNotHoldRequestsBack) {
    CNode a(IPv4("192.0.2.7"));
    SetMockTime(4300000000LL);
    a.AskFor(CInv(MSG_TX, HashOf(61)));
    SetMockTime(4300000000LL - 3600);
    a.AskFor(CInv(MSG_TX, HashOf(62)));
    std::map<uint256, int64_t> mapTimes;
    for (const auto& entry : a.mapGetDataSchedule) mapTimes[entry.second.hashItem] = entry.first;
    EXPECT_EQ(mapTimes[HashOf(62)], (GetTime() - 1) * 1000000) << "due now by the clock";
}

TEST_F(NodeTest, RequestRecordsOfItemsThatNeverCameAreDropped) {
    CNode a(IPv4("192.0.2.4"));
    // A clock later than any other test's, so that this process's sweep is due.
    const int64_t nStart = 4100000000LL;
    SetMockTime(nStart);
    a.AskFor(CInv(MSG_TX, HashOf(1)));
    SetMockTime(nStart + 100);
    a.AskFor(CInv(MSG_TX, HashOf(2)));
    EXPECT_EQ(mapAlreadyAskedFor.size(), 2u) << "a sweep runs at most once a minute";
    // Three minutes on, the first record is over two minutes old and delays nothing.
    SetMockTime(nStart + 180);
    a.AskFor(CInv(MSG_TX, HashOf(3)));
    EXPECT_EQ(mapAlreadyAskedFor.count(CInv(MSG_TX, HashOf(1))), 0u);
    EXPECT_EQ(mapAlreadyAskedFor.count(CInv(MSG_TX, HashOf(2))), 1u);
    // Asked again after the sweep (of another peer: a's own request is still waiting), it is
    // due at once, as it would have been.
    CNode b(IPv4("192.0.2.8"));
    b.AskFor(CInv(MSG_TX, HashOf(1)));
    EXPECT_EQ(mapAlreadyAskedFor[CInv(MSG_TX, HashOf(1))], b.mapGetDataSchedule.rbegin()->first);
    EXPECT_LE(b.mapGetDataSchedule.rbegin()->first, (nStart + 180) * 1000000 + 10);
}

TEST_F(NodeTest, AnnouncementsCannotGrowTheRequestRecordsWithoutBound) {
    // Announcing costs a peer nothing, so what its announcements make the node keep is
    // bounded: the peer's waiting requests and the process's request records.
    CNode flooder(IPv4("192.0.2.5")), other(IPv4("192.0.2.6"));
    for (uint64_t i = 1; i <= MAX_ASK_FOR + 10; i++) flooder.AskFor(CInv(MSG_TX, HashOf(i)));
    EXPECT_EQ(flooder.mapGetDataSchedule.size(), MAX_ASK_FOR);
    EXPECT_EQ(mapAlreadyAskedFor.size(), MAX_ASK_FOR);

    // Another peer's items are still asked for, due at once, without a record.
    const CInv fresh(MSG_TX, HashOf(MAX_ASK_FOR + 100));
    other.AskFor(fresh);
    ASSERT_EQ(other.mapGetDataSchedule.size(), 1u);
    EXPECT_LE(other.mapGetDataSchedule.begin()->first, GetTime() * 1000000);
    EXPECT_EQ(mapAlreadyAskedFor.count(fresh), 0u);
    NoteAskedFor(fresh, GetTime() * 1000000);
    EXPECT_EQ(mapAlreadyAskedFor.count(fresh), 0u) << "sending it records nothing either";
    // A recorded item keeps its spacing: asked again, it waits two minutes.
    other.AskFor(CInv(MSG_TX, HashOf(1)));
    EXPECT_GT(other.mapGetDataSchedule.rbegin()->first, GetTime() * 1000000 + 60 * 1000000);
}

TEST_F(NodeTest, PushGetBlocksDoesNotRepeatTheSameRequest) {
    CNode node(IPv4("192.0.2.1"));
    node.PushGetBlocks(nullptr, HashOf(1));
    node.PushGetBlocks(nullptr, HashOf(1));
    EXPECT_EQ(node.vSendQueue.size(), 1u);
    node.PushGetBlocks(nullptr, HashOf(2));
    ASSERT_EQ(node.vSendQueue.size(), 2u);
    const QueuedMessage msg = QueuedMessages(node).back();
    EXPECT_EQ(msg.strCommand, "getblocks");
    // The locator's version field is the send version (209 before the handshake).
    CDataStream ss = msg.Payload(209);
    CBlockLocator locator;
    uint256 hashStop;
    ss >> locator >> hashStop;
    EXPECT_EQ(hashStop, HashOf(2));
    EXPECT_EQ(Hex(msg.vchPayload).substr(0, 8), "d1000000");
}

TEST_F(NodeTest, MisbehavingBansAtTheBanScoreUntilTheBanTimeEnds) {
    CNode node(IPv4("198.51.100.20"));
    std::string strLog = CaptureLog([&] {
        for (int i = 1; i <= 4; i++) EXPECT_FALSE(node.Misbehaving(20)) << i;
    });
    EXPECT_NE(strLog.find("Misbehaving: 198.51.100.20:46740 (60 -> 80)\n"), std::string::npos) << strLog;
    EXPECT_FALSE(node.fMarkedForDisconnect);
    EXPECT_FALSE(CNode::IsBanned(IPv4("198.51.100.20")));
    strLog = CaptureLog([&] { EXPECT_TRUE(node.Misbehaving(20)); });
    EXPECT_NE(strLog.find("Misbehaving: 198.51.100.20:46740 (80 -> 100) DISCONNECTING\n"), std::string::npos);
    EXPECT_EQ(node.nBanScore, 100);
    EXPECT_TRUE(node.fMarkedForDisconnect);
    EXPECT_TRUE(CNode::IsBanned(IPv4("198.51.100.20", 1234))) << "the address, any port";
    SetMockTime(1700000000 + 86399);
    EXPECT_TRUE(CNode::IsBanned(IPv4("198.51.100.20")));
    SetMockTime(1700000000 + 86400);
    EXPECT_FALSE(CNode::IsBanned(IPv4("198.51.100.20")));
}

// -bantime as users set it. A ban whose end overflowed came out in the past and banned
// nobody; the end is then the last second there is.
struct BanTimeCase {
    const char* pszBanTime;
    int64_t nStillBannedAfter;  // seconds; -1: not banned at all
};
const BanTimeCase kBanTimeCases[] = {
    {"0", -1},
    {"-5", -1},
    {"1", 0},
    {"3600", 3599},
    {"9223372036854775807", 100LL * 365 * 86400},
    {"9223372036854775000", 100LL * 365 * 86400},
    {"99999999999999999999", 100LL * 365 * 86400},
};

TEST_F(NodeTest, BanTimeAtItsEdges) {
    int nPeer = 1;
    for (const BanTimeCase& c : kBanTimeCases) {
        SetMockTime(1700000000);
        mapArgs["-bantime"] = c.pszBanTime;
        const CService addr = IPv4(strprintf("198.51.100.%d", nPeer++).c_str());
        CNode node(addr);
        CaptureLog([&] { EXPECT_TRUE(node.Misbehaving(100)) << c.pszBanTime; });
        EXPECT_TRUE(node.fMarkedForDisconnect) << c.pszBanTime;
        if (c.nStillBannedAfter < 0) {
            EXPECT_FALSE(CNode::IsBanned(addr)) << c.pszBanTime;
            continue;
        }
        SetMockTime(1700000000 + c.nStillBannedAfter);
        EXPECT_TRUE(CNode::IsBanned(addr)) << c.pszBanTime;
    }
}

// -banscore 0 or below bans at the first offence; a huge one never, and the score of a peer
// that goes on misbehaving stops at its largest value instead of wrapping round below zero.
TEST_F(NodeTest, BanScoreAtItsEdges) {
    for (const char* pszScore : {"0", "-10"}) {
        mapArgs["-banscore"] = pszScore;
        CNode node(IPv4("198.51.100.40"));
        CaptureLog([&] { EXPECT_TRUE(node.Misbehaving(1)) << pszScore; });
    }
    mapArgs["-banscore"] = "99999999999";
    CNode node(IPv4("198.51.100.41"));
    node.nBanScore = std::numeric_limits<int>::max() - 10;
    CaptureLog([&] {
        EXPECT_FALSE(node.Misbehaving(20));
        EXPECT_FALSE(node.Misbehaving(100));
    });
    EXPECT_EQ(node.nBanScore, std::numeric_limits<int>::max());
    mapArgs["-banscore"] = "2147483647";
    CaptureLog([&] { EXPECT_TRUE(node.Misbehaving(1)); });
}

TEST_F(NodeTest, AShorterSecondBanDoesNotShortenTheFirst) {
    CNode first(IPv4("198.51.100.21"));
    first.Misbehaving(100);
    mapArgs["-bantime"] = "60";
    mapArgs["-banscore"] = "10";
    CNode second(IPv4("198.51.100.21", 5000));
    second.Misbehaving(10);
    SetMockTime(1700000000 + 3600);
    EXPECT_TRUE(CNode::IsBanned(IPv4("198.51.100.21")));
}

// A node up for weeks bans new addresses every hour; the list holds those still banned,
// not every address it ever banned.
TEST_F(NodeTest, BansThatRanOutLeaveTheListWhenAnotherAddressIsBanned) {
    mapArgs["-bantime"] = "3600";
    const int nHours = 24, nPerHour = 250;
    int64_t nNow = 1700000000;
    for (int h = 0; h < nHours; h++) {
        for (int i = 0; i < nPerHour; i++) {
            CNode peer(IPv4(strprintf("198.18.%d.%d", h, i + 1).c_str()));
            CaptureLog([&] { peer.Misbehaving(100); });
        }
        const std::string strOne = strprintf("198.18.%d.7", h);
        EXPECT_TRUE(CNode::IsBanned(IPv4(strOne.c_str())));
        nNow += 3600;
        SetMockTime(nNow);
        EXPECT_FALSE(CNode::IsBanned(IPv4(strOne.c_str())));
    }
    // The ban of an address banned before (its ban run out) also holds.
    CNode again(IPv4("198.18.0.7"));
    CaptureLog([&] { again.Misbehaving(100); });
    EXPECT_TRUE(CNode::IsBanned(IPv4("198.18.0.7")));
    LOCK(CNode::cs_setBanned);
    EXPECT_LE(CNode::setBanned.size(), (size_t)nPerHour + 1) << "entries after " << nHours << " hours of bans";
}

TEST_F(NodeTest, ALocalPeerIsScoredAndDisconnectedButNeverBanned) {
    for (const CService& addr : {IPv4("127.0.0.1"), IPv6("::1")}) {
        CNode local(addr);
        std::string strLog = CaptureLog([&] { EXPECT_FALSE(local.Misbehaving(50)); });
        EXPECT_NE(strLog.find("Warning: Local node " + addr.ToString() + " misbehaving (delta: 50)!\n"),
                  std::string::npos)
            << strLog;
        EXPECT_EQ(local.nBanScore, 50);
        EXPECT_FALSE(local.fMarkedForDisconnect);
        strLog = CaptureLog([&] { EXPECT_TRUE(local.Misbehaving(50)); });
        EXPECT_NE(strLog.find("DISCONNECTING"), std::string::npos);
        EXPECT_TRUE(local.fMarkedForDisconnect);
        EXPECT_FALSE(CNode::IsBanned(addr));
        LOCK(CNode::cs_setBanned);
        EXPECT_TRUE(CNode::setBanned.empty());
    }
}

TEST_F(NodeTest, AnEmptyPayloadIsQueuedAsTwentyFourBytes) {
    CNode node(IPv4("192.0.2.1"));
    node.PushMessage("verack");
    ASSERT_EQ(node.vSendQueue.size(), 1u);
    EXPECT_EQ(node.nSendSize, 24u);
    const std::string strHex = Hex(node.vSendQueue.front());
    EXPECT_EQ(strHex.substr(8), "76657261636b000000000000" "00000000" "5df6e0e2");
    EXPECT_EQ(QueuedMessages(node).front().strCommand, "verack");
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
    CNode node(IPv4("192.0.2.1"));
    const bool fDebugSaved = fDebug;
    fDebug = true;
    std::string strLog = CaptureLog(
        [&] { EXPECT_THROW(node.PushMessage("block", 1, FailingPayload()), std::runtime_error); });
    fDebug = fDebugSaved;
    EXPECT_NE(strLog.find("sending: block (aborted)\n"), std::string::npos) << strLog;
    EXPECT_TRUE(node.vSendQueue.empty());
    EXPECT_EQ(node.ssSend.size(), 0u);
    std::thread([&] {
        TRY_LOCK(node.cs_vSendQueue, lockSend);
        EXPECT_TRUE(lockSend.owns_lock()) << "the send lock is free again";
    }).join();

    node.PushMessage("verack");
    ASSERT_EQ(node.vSendQueue.size(), 1u);
    EXPECT_TRUE(QueuedMessages(node).front().vchPayload.empty());
}

TEST_F(NodeTest, DropMessagesTestDropsEverySendAtOne) {
    mapArgs["-dropmessagestest"] = "1";
    CNode node(IPv4("192.0.2.1"));
    const std::string strLog = CaptureLog([&] { node.PushMessage("ping", (uint64_t)0); });
    EXPECT_NE(strLog.find("dropmessages DROPPING SEND MESSAGE\n"), std::string::npos);
    EXPECT_TRUE(node.vSendQueue.empty());
    std::thread([&] {
        TRY_LOCK(node.cs_vSendQueue, lockSend);
        EXPECT_TRUE(lockSend.owns_lock());
    }).join();
}

TEST_F(NodeTest, StatsCopyTheTenFields) {
    CNode node(IPv4("192.0.2.1"), "", true);
    node.nPeerVersion = 3000000;
    node.strPeerUserAgent = "/x:1/";
    node.nPeerStartHeight = 12;
    node.nBanScore = 3;
    node.nPeerServices = 1;
    CNodeStats stats;
    node.copyStats(stats);
    EXPECT_EQ(stats.strPeerName, "192.0.2.1:46740");
    EXPECT_TRUE(stats.fInboundConn);
    EXPECT_EQ(stats.nPeerVersion, 3000000);
    EXPECT_EQ(stats.strPeerUserAgent, "/x:1/");
    EXPECT_EQ(stats.nPeerStartHeight, 12);
    EXPECT_EQ(stats.nBanScore, 3);
    EXPECT_EQ(stats.nConnectTime, GetTime());
}

}  // namespace
