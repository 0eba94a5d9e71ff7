// The message pump over one peer's receive queue: header, magic and checksum checks, the
// send-buffer stop, the handshake gate, failing handlers and their exact log lines.
#include "net/pump.h"

#include <gtest/gtest.h>

#include <chrono>
#include <ios>
#include <stdexcept>
#include <string>
#include <vector>

#include "chain/chainstate.h"
#include "common/log_capture.h"
#include "net/node.h"
#include "net/protocol.h"
#include "net_test_helpers.h"
#include "support/options.h"
#include "support/serialize.h"
#include "support/timedata.h"
#include "support/version.h"

#include <thread>

namespace {

// Commands the test handlers saw, in order, and whether cs_main was held for each.
std::vector<std::string> vSeen;
bool fAlwaysUnderMain = true;

HandlerResult RecordingHandler(CNode*, CDataStream& vRecv) {
    fAlwaysUnderMain = fAlwaysUnderMain && LockHeldByThisThread(cs_main);
    vSeen.push_back(std::string(vRecv.begin(), vRecv.end()));
    vRecv.clear();
    return HandlerResult::Completed;
}

HandlerResult ShortReadHandler(CNode*, CDataStream& vRecv) {
    uint64_t nNonce;
    vRecv >> nNonce;  // more than the payload holds
    return HandlerResult::Completed;
}
HandlerResult TooLargeHandler(CNode*, CDataStream& vRecv) {
    std::vector<unsigned char> vch;
    vRecv >> vch;
    return HandlerResult::Completed;
}
HandlerResult RuntimeErrorHandler(CNode*, CDataStream&) { throw std::runtime_error("handler broke"); }
HandlerResult ThrowsIntHandler(CNode*, CDataStream&) { throw 7; }
HandlerResult RefusingHandler(CNode*, CDataStream&) { return HandlerResult::EarlyFalse; }

class PumpTest : public ::testing::Test {
protected:
    void SetUp() override {
        BadMessageReports::ForgetAll();
        vSeen.clear();
        fAlwaysUnderMain = true;
        mapArgsSaved = mapArgs;
        for (const char* psz : {"ping", "tx", "inv", "version"}) vSaved.push_back(ReplaceMessageHandler(psz, RecordingHandler));
        peer.nPeerVersion = PROTOCOL_VERSION;  // past the handshake
    }
    void TearDown() override {
        int i = 0;
        for (const char* psz : {"ping", "tx", "inv", "version"}) ReplaceMessageHandler(psz, vSaved[i++]);
        mapArgs = mapArgsSaved;
    }

    void Queue(const std::vector<char>& vch) { QueueTo(peer, vch); }
    static void QueueTo(CNode& node, const std::vector<char>& vch) {
        LOCK(node.cs_vRecvQueue);
        ASSERT_TRUE(node.ReceiveMsgBytes(vch.data(), (unsigned int)vch.size()));
    }
    // Queues nMessages short pings on the node and pumps them; returns the log.
    static std::string PumpShortPings(CNode& node, unsigned int nMessages) {
        for (unsigned int i = 0; i < nMessages; i++) QueueTo(node, FramedMessage("ping", {'a', 'b', 'c'}));
        return CaptureLog([&] {
            LOCK(node.cs_vRecvQueue);
            ProcessMessages(&node);
        });
    }
    void Queue(const char* pszCommand, const std::string& strPayload) {
        Queue(FramedMessage(pszCommand, std::vector<char>(strPayload.begin(), strPayload.end())));
    }
    bool Pump(std::string* pstrLog = nullptr) {
        bool fResult = false;
        const std::string strLog = CaptureLog([&] {
            LOCK(peer.cs_vRecvQueue);
            fResult = ProcessMessages(&peer);
        });
        if (pstrLog) *pstrLog = strLog;
        return fResult;
    }

    CNode peer{IPv4("198.51.100.5")};
    std::vector<MessageHandler> vSaved;
    std::map<std::string, std::string> mapArgsSaved;
};

TEST_F(PumpTest, CompleteMessagesAreHandledInOrderUnderTheChainLock) {
    Queue("ping", "one");
    Queue("tx", "two");
    std::vector<char> vchThird = FramedMessage("inv", std::vector<char>(10, 'x'));
    vchThird.resize(30);  // header and part of the payload
    Queue(vchThird);

    EXPECT_TRUE(Pump());
    EXPECT_EQ(vSeen, (std::vector<std::string>{"one", "two"}));
    EXPECT_TRUE(fAlwaysUnderMain);
    ASSERT_EQ(peer.vRecvQueue.size(), 1u) << "the incomplete one waits";

    Queue(std::vector<char>(4, 'x'));
    EXPECT_TRUE(Pump());
    EXPECT_EQ(vSeen.back(), std::string(10, 'x'));
    EXPECT_TRUE(peer.vRecvQueue.empty());
}

TEST_F(PumpTest, AFullSendQueueHoldsEveryMessageBack) {
    Queue("ping", "a");
    peer.nSendSize = 1000000;  // exactly the default limit
    EXPECT_TRUE(Pump());
    EXPECT_TRUE(vSeen.empty());
    EXPECT_EQ(peer.vRecvQueue.size(), 1u);
    peer.nSendSize = 999999;
    EXPECT_TRUE(Pump());
    EXPECT_EQ(vSeen.size(), 1u);
    peer.nSendSize = 0;
}

// Two nodes serving each other a batch of blocks at once each hold a full send queue (and
// the rest of the other's "getdata"): the blocks they sent each other ask for no reply and
// are taken all the same, or each would wait for the other to read first.
TEST_F(PumpTest, BlocksAreTakenWhileTheSendQueueIsFullOrAGetDataWaits) {
    const MessageHandler savedBlock = ReplaceMessageHandler("block", RecordingHandler);
    for (const bool fGetDataWaits : {false, true}) {
        SCOPED_TRACE(fGetDataWaits ? "the rest of a getdata waits" : "the send queue is full");
        vSeen.clear();
        peer.nSendSize = 1000000;  // the default limit
        if (fGetDataWaits) peer.vGetDataPending.push_back(CInv(MSG_BLOCK, uint256(7)));
        Queue("block", "first");
        Queue("block", "second");
        Queue("ping", "after");
        Queue("block", "behind the ping");
        EXPECT_TRUE(Pump());
        EXPECT_EQ(vSeen, (std::vector<std::string>{"first", "second"}));
        EXPECT_EQ(peer.vRecvQueue.size(), 2u) << "the ping and what follows it wait";
        EXPECT_EQ(peer.vGetDataPending.size(), fGetDataWaits ? 1u : 0u) << "nothing more is sent";
        peer.nSendSize = 0;
        peer.vGetDataPending.clear();
        EXPECT_TRUE(Pump());
        EXPECT_EQ(vSeen, (std::vector<std::string>{"first", "second", "after", "behind the ping"}));
    }
    ReplaceMessageHandler("block", savedBlock);
}

// A "getblocks" is answered into the inventory queue, which the send limit does not weigh:
// the next one waits until the sending step has taken the answer before it, so a peer
// repeating it cannot make the node queue 500 entries for each request of 61 bytes.
TEST_F(PumpTest, AGetBlocksWaitsWhileTheAnswerBeforeItIsQueued) {
    const MessageHandler savedGetBlocks = ReplaceMessageHandler("getblocks", RecordingHandler);
    peer.PushInventory(CInv(MSG_BLOCK, uint256(7)));
    Queue("ping", "before");
    Queue("getblocks", "first");
    Queue("ping", "after");
    EXPECT_TRUE(Pump());
    EXPECT_EQ(vSeen, (std::vector<std::string>{"before"}));
    EXPECT_TRUE(peer.fMoreToProcess) << "the peer is to be served again soon";
    EXPECT_EQ(peer.vRecvQueue.size(), 2u);

    // A transaction waiting for the trickle holds nothing back.
    {
        LOCK(peer.cs_vInvQueue);
        peer.vInvQueue.assign(1, CInv(MSG_TX, uint256(8)));
    }
    EXPECT_TRUE(Pump());
    EXPECT_EQ(vSeen, (std::vector<std::string>{"before", "first", "after"}));
    EXPECT_FALSE(peer.fMoreToProcess);
    ReplaceMessageHandler("getblocks", savedGetBlocks);
}

// A peer's turn ends once its messages took the turn's time, after one at least, so that a
// queue of messages that each cost the node work cannot hold the other peers back; the rest
// waits in order for the next turn.
HandlerResult SlowHandler(CNode* pfrom, CDataStream& vRecv) {
    std::this_thread::sleep_for(std::chrono::milliseconds(30));
    return RecordingHandler(pfrom, vRecv);
}

TEST_F(PumpTest, APeersTurnEndsOnceItsMessagesTookTheTurnsTime) {
    ReplaceMessageHandler("ping", SlowHandler);
    for (const char* psz : {"one", "two", "three"}) Queue("ping", psz);
    bool fResult = false;
    {
        LOCK(peer.cs_vRecvQueue);
        fResult = ProcessMessages(&peer, 20);
    }
    EXPECT_TRUE(fResult);
    EXPECT_EQ(vSeen, (std::vector<std::string>{"one"})) << "a message longer than the turn is taken alone";
    EXPECT_TRUE(peer.fMoreToProcess);
    EXPECT_EQ(peer.vRecvQueue.size(), 2u);
    EXPECT_TRUE(Pump()) << "without a bound on the turn, the rest";
    EXPECT_EQ(vSeen, (std::vector<std::string>{"one", "two", "three"}));
    EXPECT_FALSE(peer.fMoreToProcess);
    ReplaceMessageHandler("ping", RecordingHandler);
}

TEST_F(PumpTest, AForeignMagicStopsThePumpAndFailsThePeer) {
    Queue("ping", "before");
    std::vector<char> vchForeign = FramedMessage("ping", {'x'});
    vchForeign[0] ^= 0x55;
    Queue(vchForeign);
    Queue("ping", "after");
    std::string strLog;
    EXPECT_FALSE(Pump(&strLog));
    EXPECT_NE(strLog.find("\n\nPROCESSMESSAGE: INVALID MESSAGESTART\n\n"), std::string::npos);
    EXPECT_EQ(vSeen, std::vector<std::string>{"before"});
    ASSERT_EQ(peer.vRecvQueue.size(), 1u) << "the one behind stays queued";
    EXPECT_EQ(peer.nBanScore, 0);
}

TEST_F(PumpTest, BadHeadersAndChecksumsAreDroppedAndTheNextMessageHandled) {
    std::vector<char> vchBadCommand = FramedMessage("ping", {});
    vchBadCommand[4 + 2] = 0x7F;  // "pi\x7fg"
    Queue(vchBadCommand);
    std::vector<char> vchBadSum = FramedMessage("tx", {'a', 'b'});
    vchBadSum[20] ^= 0x01;
    Queue(vchBadSum);
    Queue("ping", "good");
    std::string strLog;
    EXPECT_TRUE(Pump(&strLog));
    EXPECT_NE(strLog.find("\n\nPROCESSMESSAGE: ERRORS IN HEADER pi\x7fg\n\n\n"), std::string::npos) << strLog;
    const unsigned int nGood = MessageChecksum("ab", 2);
    EXPECT_NE(strLog.find(strprintf("ProcessMessages(tx, 2 bytes) : CHECKSUM ERROR nChecksum=%08x hdr.nChecksum=%08x\n",
                                    nGood, nGood ^ 1)),
              std::string::npos)
        << strLog;
    EXPECT_EQ(vSeen, std::vector<std::string>{"good"});
    EXPECT_TRUE(peer.vRecvQueue.empty());
    EXPECT_EQ(peer.nBanScore, 0);
}

TEST_F(PumpTest, UnknownCommandsAreConsumedSilently) {
    Queue("pong", "12345678");
    Queue("headers", "");
    std::string strLog;
    EXPECT_TRUE(Pump(&strLog));
    EXPECT_EQ(strLog.find("FAILED"), std::string::npos) << strLog;
    EXPECT_TRUE(peer.vRecvQueue.empty());
}

TEST_F(PumpTest, OnlyVersionBeforeVersionAndVersionOnlyOnce) {
    peer.nPeerVersion = 0;
    Queue("verack", "");
    std::string strLog;
    EXPECT_TRUE(Pump(&strLog));
    EXPECT_NE(strLog.find("Misbehaving: 198.51.100.5:46740 (0 -> 1)\n"), std::string::npos) << strLog;
    EXPECT_NE(strLog.find("ProcessMessage(verack, 0 bytes) FAILED\n"), std::string::npos);
    EXPECT_EQ(peer.nBanScore, 1);

    peer.nPeerVersion = PROTOCOL_VERSION;
    Queue("version", "again");
    EXPECT_TRUE(Pump(&strLog));
    EXPECT_NE(strLog.find("ProcessMessage(version, 5 bytes) FAILED\n"), std::string::npos);
    EXPECT_EQ(peer.nBanScore, 2);
    EXPECT_TRUE(vSeen.empty());
}

struct ThrowCase {
    MessageHandler handler;
    std::string strPayload;
    std::string strLine;  // expected before the FAILED line
};

TEST_F(PumpTest, AThrowingHandlerIsLoggedAndCountsAsFailed) {
    std::string strTooLarge;
    {
        CDataStream ss(SERIAL_NETWORK, PROTOCOL_VERSION);
        WriteCompactSize(ss, (uint64_t)MAX_SIZE + 1);
        strTooLarge = ss.str();
    }
    const ThrowCase cases[] = {
        {ShortReadHandler, "abc",
         "ProcessMessages(ping, 3 bytes) : Exception 'CDataStream::read() : end of data' caught, normally caused by "
         "a message being shorter than its stated length\n"},
        {TooLargeHandler, strTooLarge, "ProcessMessages(ping, 5 bytes) : Exception 'ReadCompactSize() : size too large' caught\n"},
        {RuntimeErrorHandler, "", "handler broke"},
        {ThrowsIntHandler, "", "UNKNOWN EXCEPTION"},
    };
    for (const ThrowCase& c : cases) {
        ReplaceMessageHandler("ping", c.handler);
        Queue("ping", c.strPayload);
        Queue("tx", "next");
        vSeen.clear();
        std::string strLog;
        EXPECT_TRUE(Pump(&strLog));
        const size_t nLine = strLog.find(c.strLine);
        EXPECT_NE(nLine, std::string::npos) << strLog;
        EXPECT_NE(strLog.find(strprintf("ProcessMessage(ping, %u bytes) FAILED\n", (unsigned)c.strPayload.size()), nLine),
                  std::string::npos)
            << strLog;
        EXPECT_EQ(vSeen, std::vector<std::string>{"next"}) << "the pump goes on";
        // The chain lock was released on the way out.
        std::thread([] {
            TRY_LOCK(cs_main, lockMain);
            EXPECT_TRUE(lockMain.owns_lock());
        }).join();
    }
    EXPECT_EQ(peer.nBanScore, 0);
}

TEST_F(PumpTest, ARefusalIsLoggedAsFailed) {
    ReplaceMessageHandler("tx", RefusingHandler);
    Queue("tx", "x");
    std::string strLog;
    EXPECT_TRUE(Pump(&strLog));
    EXPECT_NE(strLog.find("ProcessMessage(tx, 1 bytes) FAILED\n"), std::string::npos);
}

TEST_F(PumpTest, DropMessagesTestIgnoresEveryMessageAtOne) {
    mapArgs["-dropmessagestest"] = "1";
    peer.nPeerVersion = 0;
    Queue("version", "v");
    std::string strLog;
    EXPECT_TRUE(Pump(&strLog));
    EXPECT_NE(strLog.find("dropmessagestest DROPPING RECV MESSAGE\n"), std::string::npos);
    EXPECT_TRUE(vSeen.empty());
    EXPECT_EQ(peer.nBanScore, 0);
}

TEST_F(PumpTest, APeerMarkedForDisconnectIsNotPumped) {
    Queue("ping", "a");
    peer.fMarkedForDisconnect = true;
    EXPECT_TRUE(Pump());
    EXPECT_TRUE(vSeen.empty());
    EXPECT_EQ(peer.vRecvQueue.size(), 1u);
}

// A peer sending nothing but bad messages gets the first of them each minute logged in
// full, stack traces included, and the rest counted; the pump handles its good messages
// meanwhile. The error lines its messages lead to draw on the same share.
TEST_F(PumpTest, APeersBadMessagesAreLoggedUpToItsShareAMinuteAndTheRestCounted) {
    const unsigned int N = BadMessageReports::kPerMinute;
    const int64_t nStart = 1700000000;
    SetMockTime(nStart);
    ReplaceMessageHandler("ping", ShortReadHandler);
    auto Count = [](const std::string& strLog, const std::string& strLine) {
        size_t n = 0;
        for (size_t pos = strLog.find(strLine); pos != std::string::npos; pos = strLog.find(strLine, pos + 1)) n++;
        return n;
    };
    const std::string strShort = "caught, normally caused by a message being shorter than its stated length\n";
    // N + 15 bad messages: short ones, with two wrong checksums among them.
    for (unsigned int i = 0; i < N + 15; i++) {
        if (i == 3 || i == N + 5) {
            std::vector<char> vchBadSum = FramedMessage("tx", {'a'});
            vchBadSum[20] ^= 0x01;
            Queue(vchBadSum);
        } else {
            Queue("ping", "abc");
        }
    }
    Queue("tx", "still handled");
    std::string strLog;
    EXPECT_TRUE(Pump(&strLog));
    EXPECT_EQ(Count(strLog, strShort), N - 1) << strLog;
    EXPECT_EQ(Count(strLog, "CHECKSUM ERROR"), 1u);
    EXPECT_EQ(Count(strLog, "******* exception encountered *******"), N - 1) << "one a short message logged";
    EXPECT_EQ(Count(strLog, "ProcessMessage(ping, 3 bytes) FAILED\n"), N - 1);
    EXPECT_EQ(Count(strLog, strprintf("ProcessMessages() : %u lines on messages from 198.51.100.5:46740 within a "
                                      "minute; the next ones this minute are counted, not logged\n",
                                      N)),
              1u)
        << strLog;
    EXPECT_EQ(vSeen, std::vector<std::string>{"still handled"});

    // Within the same minute: counted only, error lines of a handler too. A minute on: the
    // count, then in full again.
    SetMockTime(nStart + 59);
    Queue("ping", "abc");
    ReplaceMessageHandler("tx", [](CNode*, CDataStream&) {
        error("a handler's complaint");
        return HandlerResult::Completed;
    });
    Queue("tx", "x");
    EXPECT_TRUE(Pump(&strLog));
    EXPECT_EQ(strLog, "");
    SetMockTime(nStart + 60);
    Queue("ping", "abc");
    Queue("tx", "x");
    EXPECT_TRUE(Pump(&strLog));
    EXPECT_EQ(Count(strLog, "ProcessMessages() : 17 more lines on messages from 198.51.100.5:46740 in the minute "
                            "before not logged\n"),
              1u)
        << strLog;
    EXPECT_EQ(Count(strLog, strShort), 1u);
    EXPECT_EQ(Count(strLog, "******* exception encountered *******"), 1u);
    EXPECT_EQ(Count(strLog, "ERROR: a handler's complaint\n"), 1u);
    EXPECT_EQ(peer.nBanScore, 0) << "bad messages still cost no score";
    SetMockTime(0);
    // Outside the pump error lines are not bounded.
    EXPECT_EQ(CaptureLog([] { error("elsewhere"); }), "ERROR: elsewhere\n");
}

// The share is the host's: a peer that comes back on a new connection finds it spent, and
// another host has one of its own. Past the hosts the table tracks, new hosts share one
// overflow share until tracked shares are settled again.
TEST_F(PumpTest, AHostsShareOfTheLogOutlivesItsConnections) {
    const unsigned int N = BadMessageReports::kPerMinute;
    const int64_t nStart = 1700000000;
    SetMockTime(nStart);
    ReplaceMessageHandler("ping", ShortReadHandler);
    auto Logged = [](const std::string& strLog) {
        size_t n = 0;
        const std::string strLine = "ProcessMessage(ping, 3 bytes) FAILED\n";
        for (size_t pos = strLog.find(strLine); pos != std::string::npos; pos = strLog.find(strLine, pos + 1)) n++;
        return n;
    };
    EXPECT_EQ(Logged(PumpShortPings(peer, N)), N);
    CNode again{IPv4("198.51.100.5", 50001)};
    again.nPeerVersion = PROTOCOL_VERSION;
    EXPECT_EQ(Logged(PumpShortPings(again, 5)), 0u) << "a new connection of the same host";
    CNode other{IPv4("198.51.100.6")};
    other.nPeerVersion = PROTOCOL_VERSION;
    EXPECT_EQ(Logged(PumpShortPings(other, 3)), 3u) << "another host";

    // Every tracked host busy this minute: two new hosts share the overflow.
    BadMessageReports::ForgetAll();
    for (size_t i = 0; i < BadMessageReports::kTrackedHosts; i++) {
        const std::string strHost = strprintf("10.%u.%u.1", (unsigned int)(i / 256), (unsigned int)(i % 256));
        CaptureLog([&] { BadMessageReports::Admit(nStart, CNetAddr(strHost.c_str()), strHost); });
    }
    const CNetAddr first("192.0.2.1"), second("192.0.2.2");
    unsigned int nFirstAdmitted = 0;
    bool fSecondAdmitted = true;
    CaptureLog([&] {
        for (unsigned int i = 0; i < N; i++) nFirstAdmitted += BadMessageReports::Admit(nStart, first, "192.0.2.1");
        fSecondAdmitted = BadMessageReports::Admit(nStart, second, "192.0.2.2");
    });
    EXPECT_EQ(nFirstAdmitted, N);
    EXPECT_FALSE(fSecondAdmitted) << "the overflow share is spent";
    // A minute on the tracked shares are settled, and a new host gets a share of its own.
    EXPECT_TRUE(BadMessageReports::Admit(nStart + 61, second, "192.0.2.2"));
    EXPECT_TRUE(BadMessageReports::HasRoom(nStart + 61, second));
    SetMockTime(0);
}

}  // namespace
