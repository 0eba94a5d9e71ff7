// The sending step's gates and its daily address refresh, with scripted peers on the
// installed test-network chain.
#include "net/sending.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "chain/status.h"
#include "common/chain_fixture.h"
#include "net/localaddr.h"
#include "peer_fixture.h"

namespace {

class SendingTest : public ChainFixture {
protected:
    void SetUp() override {
        ChainFixture::SetUp();
        SetMockTime(1700000000);
    }
    void TearDown() override {
        {
            LOCK(cs_mapLocalHost);
            mapLocalHost.clear();
            for (int n = 0; n < NET_MAX; n++) vfReachable[n] = false;
        }
        ChainFixture::TearDown();
    }
    NetStateGuard guard;
};

TEST_F(SendingTest, APeerWithoutAHandledVersionGetsNothingNotEvenAPing) {
    ScriptedPeer peer(CAddress(IPv4("203.0.113.100")), true);
    peer.node->nLastSendTime = GetTime() - 7200;
    peer.node->PushInventory(CInv(MSG_BLOCK, uint256(1)));
    {
        LOCK(cs_main);
        peer.node->AskFor(CInv(MSG_TX, uint256(2)));
    }
    SetMockTime(GetTime() + 1);
    peer.Deliver(true);
    EXPECT_TRUE(peer.Drain().empty());
}

TEST_F(SendingTest, AnItemSentForMayBeScheduledAgainOnTheSamePeer) {
    ScriptedPeer peer(CAddress(IPv4("203.0.113.104")), true);
    peer.Handshake();
    const CInv item(MSG_TX, uint256(5));
    {
        LOCK(cs_main);
        peer.node->AskFor(item);
        peer.node->AskFor(item);
    }
    SetMockTime(GetTime() + 1);
    peer.Deliver();
    EXPECT_EQ(Commands(peer.Drain()), std::vector<std::string>{"getdata"});
    LOCK(cs_main);
    EXPECT_TRUE(peer.node->mapGetDataScheduled.empty());
    peer.node->AskFor(item);  // it never came: asked again, two minutes after the first
    ASSERT_EQ(peer.node->mapGetDataSchedule.size(), 1u);
    EXPECT_EQ(peer.node->mapGetDataSchedule.begin()->first, mapAlreadyAskedFor[item]);
    EXPECT_GE(peer.node->mapGetDataSchedule.begin()->first, (GetTime() + 119) * 1000000);
}

// A transaction relayed again before the peer's trickle pass (a wallet payment relays each
// unconfirmed parent it spends once more) waits once: the queue held every repeat, and a
// wallet paying from its change made it grow with the square of its payments (77,507
// entries after three minutes of RPC payments, each pass walking all of them).
TEST_F(SendingTest, ATransactionRelayedAgainWaitsOnceForTheTricklePass) {
    ScriptedPeer peer(CAddress(IPv4("203.0.113.105")), true);
    peer.Handshake();
    const uint64_t nItems = 400, nRelays = 30;
    for (uint64_t nRelay = 0; nRelay < nRelays; nRelay++) {
        for (uint64_t i = 1; i <= nItems; i++) peer.node->PushInventory(CInv(MSG_TX, uint256(i)));
        peer.Deliver();  // not the trickle pass
    }
    std::set<uint256> setAnnounced;
    size_t nAnnounced = 0;
    for (const QueuedMessage& msg : peer.Drain())
        for (const CInv& inv : PayloadVector<CInv>(msg)) {
            setAnnounced.insert(inv.hashItem);
            nAnnounced++;
        }
    size_t nWaiting = 0;
    {
        LOCK(peer.node->cs_vInvQueue);
        nWaiting = peer.node->vInvQueue.size();
        const std::set<CInv> setWaiting(peer.node->vInvQueue.begin(), peer.node->vInvQueue.end());
        EXPECT_EQ(setWaiting.size(), nWaiting) << "each waiting entry once";
    }
    EXPECT_EQ(nAnnounced, setAnnounced.size()) << "each announced once";
    EXPECT_EQ(nWaiting + nAnnounced, nItems) << "every item either announced or waiting";
    EXPECT_GT(nWaiting, nItems / 2) << "about three in four wait";

    // The trickle pass announces each waiting one once, and the queue is empty after it.
    SetMockTime(GetTime() + 1);
    peer.Deliver(true);
    for (const QueuedMessage& msg : peer.Drain())
        for (const CInv& inv : PayloadVector<CInv>(msg)) {
            EXPECT_TRUE(setAnnounced.insert(inv.hashItem).second);
            nAnnounced++;
        }
    EXPECT_EQ(nAnnounced, nItems);
    LOCK(peer.node->cs_vInvQueue);
    EXPECT_TRUE(peer.node->vInvQueue.empty());
}

TEST_F(SendingTest, APeerWithDataStillQueuedIsNotPinged) {
    ScriptedPeer peer(CAddress(IPv4("203.0.113.101")), true);
    peer.Handshake();
    SetMockTime(peer.node->nLastSendTime + 1801);
    {
        LOCK(peer.node->cs_vSendQueue);
        peer.node->PushMessage("verack");
        SendMessages(peer.node, false);
    }
    EXPECT_EQ(Commands(peer.Drain()), std::vector<std::string>{"verack"});
    // Writing it was a send; half an hour and a second after that, a pass pings.
    SetMockTime(peer.node->nLastSendTime + 1801);
    peer.Deliver();
    EXPECT_EQ(Commands(peer.Drain()), std::vector<std::string>{"ping"});
}

TEST_F(SendingTest, TheDailyRefreshOffersTheOwnAddressAndThenForgetsWhatPeersKnew) {
    const CService addrLocal = IPv4("198.51.100.9");
    ASSERT_TRUE(AddLocal(addrLocal, LOCAL_MANUAL));
    ScriptedPeer a(CAddress(IPv4("203.0.113.102")), true), b(CAddress(IPv4("203.0.113.103")), true);
    a.Handshake();
    b.Handshake();
    // Far past every other test's clock, so that a refresh is due; out of the initial
    // download once the old tip has stood still.
    int64_t nNow = 4200000000LL;
    SetMockTime(nNow);
    IsInitialBlockDownload();
    SetMockTime(nNow += 60);
    ASSERT_FALSE(IsInitialBlockDownload());

    const CAddress addrKnown(IPv4("192.0.2.200"));
    {
        LOCK(b.node->cs_vAddrQueue);
        b.node->setAddrSeen.insert(addrKnown);
    }
    auto addressesSent = [](ScriptedPeer& peer) { return EntriesOf<CAddress>(peer.Drain(), "addr"); };
    // One peer's pass refreshes every peer; addresses go out in each one's trickle pass.
    a.Deliver(false);
    a.Deliver(true);
    b.Deliver(true);
    std::vector<CAddress> vA = addressesSent(a), vB = addressesSent(b);
    ASSERT_EQ(vA.size(), 1u);
    EXPECT_EQ(CService(vA[0]), addrLocal);
    ASSERT_EQ(vB.size(), 1u);

    // Not again within a day; a day and a second later the known sets are emptied first.
    SetMockTime(nNow + 86400);
    b.Deliver(true);
    EXPECT_TRUE(addressesSent(b).empty());
    SetMockTime(nNow + 86401);
    b.Deliver(true);
    vB = addressesSent(b);
    ASSERT_EQ(vB.size(), 1u) << "the own address again, although b was told it yesterday";
    EXPECT_EQ(CService(vB[0]), addrLocal);
    LOCK(b.node->cs_vAddrQueue);
    EXPECT_EQ(b.node->setAddrSeen.count(addrKnown), 0u);
}

}  // namespace

// A request falls due at a second peer two minutes after the first was asked. Over a slow
// line the first is still at work on a batch of large blocks by then, and every block came
// over both lines (four of six blocks of 1.1 MB twice at 60 KB/s). The request waits while
// the first peer keeps answering and has not reached the item in the order asked; a peer
// that went silent, trickles, skipped the item or is leaving is no reason to wait.
TEST_F(SendingTest, ARequestWaitsWhileTheItemIsOnItsWayFromAPeerStillAnswering) {
    struct Case {
        const char* pszWhat;
        int nAnswered;           // request answered: 0 none, 1 the one before the item, 2 the one after
        int64_t nAnswerAge;      // seconds since that answer came
        bool fItemArrived;       // the item itself is whole in the first peer's receive queue
        bool fFirstLeaving;      // the first peer is marked for disconnection
        bool fItemAskedOfFirst;  // the first peer was asked for the item at all
        bool fWaits;
    };
    const Case cases[] = {
        {"answered the request before it 10 s ago", 1, 10, false, false, true, true},
        {"answered exactly 120 s ago", 1, 120, false, false, true, true},
        {"last answer 121 s ago (silent or trickling since)", 1, 121, false, false, true, false},
        {"answered nothing yet", 0, 0, false, false, true, false},
        {"answered a later request (the item was skipped)", 2, 10, false, false, true, false},
        {"item whole in its receive queue", 0, 0, true, false, true, true},
        {"peer being disconnected", 1, 10, false, true, true, false},
        {"never asked for the item", 1, 10, false, false, false, false},
    };
    const int64_t nStart = GetTime();
    int nCase = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pszWhat);
        SetMockTime(nStart);
        ScriptedPeer first(CAddress(IPv4(strprintf("203.0.113.%d", 10 + 2 * nCase).c_str())), false);
        ScriptedPeer second(CAddress(IPv4(strprintf("203.0.113.%d", 11 + 2 * nCase).c_str())), false);
        nCase++;
        first.Handshake();
        second.Handshake();
        const CInv before(MSG_BLOCK, uint256(1000 + 3 * nCase));
        const CInv item(MSG_BLOCK, uint256(1001 + 3 * nCase));
        const CInv after(MSG_BLOCK, uint256(1002 + 3 * nCase));
        const int64_t nSent = (nStart - 300) * 1000000;
        first.node->NoteRequestSent(before, nSent);
        if (c.fItemAskedOfFirst) first.node->NoteRequestSent(item, nSent);
        first.node->NoteRequestSent(after, nSent);
        const int64_t nAnswered = nStart - c.nAnswerAge;
        SetMockTime(nAnswered);
        if (c.nAnswered) {
            EXPECT_TRUE(first.node->MarkAnswerArrived(c.nAnswered == 1 ? before : after));
        }
        if (c.fItemArrived) {
            EXPECT_TRUE(first.node->MarkAnswerArrived(item));
        }
        SetMockTime(nStart);
        first.node->fMarkedForDisconnect = c.fFirstLeaving;
        {
            LOCK(cs_main);
            second.node->AskFor(item);  // no record left: due at once
        }
        second.Deliver();
        const std::vector<CInv> vAsked = EntriesOf<CInv>(second.Drain(), "getdata");
        EXPECT_EQ(vAsked.empty(), c.fWaits);
        if (!c.fWaits) {
            EXPECT_EQ(vAsked, std::vector<CInv>{item});
            continue;
        }
        const int64_t nDue = (nAnswered + ANSWER_PROGRESS_SPAN + 1) * 1000000;
        {
            LOCK(cs_main);
            ASSERT_EQ(second.node->mapGetDataSchedule.size(), 1u);
            EXPECT_TRUE(second.node->mapGetDataScheduled.count(item));
            if (c.fItemArrived) continue;
            // Looked at again once the first peer could be found stalled: with no answer
            // from it by then, the second peer is asked.
            EXPECT_EQ(second.node->mapGetDataSchedule.begin()->first, nDue);
        }
        SetMockTime(nDue / 1000000);
        second.Deliver();
        EXPECT_EQ(EntriesOf<CInv>(second.Drain(), "getdata"), std::vector<CInv>{item});
    }
}

// While the first peer goes on answering, the request keeps waiting, and the item is asked
// of nobody twice.
TEST_F(SendingTest, ARequestKeepsWaitingWhileTheFirstPeerKeepsAnswering) {
    ScriptedPeer first(CAddress(IPv4("203.0.113.60")), false);
    ScriptedPeer second(CAddress(IPv4("203.0.113.61")), false);
    first.Handshake();
    second.Handshake();
    std::vector<CInv> vBatch;
    for (int i = 0; i < 20; i++) vBatch.push_back(CInv(MSG_BLOCK, uint256(2000 + i)));
    const int64_t nStart = GetTime();
    for (const CInv& inv : vBatch) first.node->NoteRequestSent(inv, nStart * 1000000);
    {
        LOCK(cs_main);
        second.node->AskFor(vBatch.back());
    }
    // One answer every 100 s (a block of 4 MB at 320 kbit/s), nineteen in all.
    for (int i = 0; i < 19; i++) {
        SetMockTime(nStart + 100 * (i + 1));
        EXPECT_TRUE(first.node->MarkAnswerArrived(vBatch[i]));
        second.Deliver();
        EXPECT_TRUE(EntriesOf<CInv>(second.Drain(), "getdata").empty()) << "after answer " << i + 1;
    }
    // The last one never comes: asked of the second peer once the first was silent too long.
    SetMockTime(nStart + 1900 + ANSWER_PROGRESS_SPAN + 1);
    second.Deliver();
    EXPECT_EQ(EntriesOf<CInv>(second.Drain(), "getdata"), std::vector<CInv>{vBatch.back()});
}
