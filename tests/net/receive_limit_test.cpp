// The receive side's flood limit over a real socket pair: what a peer sends unasked is cut
// off at -maxreceivebuffer as ever, while a queue full of answers to this node's own
// requests ("getdata" and "getblocks") only holds the reading back until the message
// handler has used them. The limit
// counts what the queue takes in memory, not its wire bytes.
#include <gtest/gtest.h>
#include <malloc.h>
#include <sys/socket.h>
#include <unistd.h>

#include <string>
#include <vector>

#include "common/log_capture.h"
#include "common/sanitizer_build.h"
#include "net/connman.h"
#include "net/node.h"
#include "net_test_helpers.h"
#include "support/hash.h"
#include "support/options.h"
#include "support/timedata.h"
#include "support/version.h"

namespace {

// A "block" payload: an 80-byte header (its hash names the block) and filler.
std::vector<char> BlockPayload(char cFill, size_t nSize) {
    std::vector<char> vch(nSize, cFill);
    for (size_t i = 0; i < 80; i++) vch[i] = static_cast<char>(cFill + i);
    return vch;
}

CInv BlockInv(const std::vector<char>& vchPayload) { return CInv(MSG_BLOCK, Hash256Bytes(vchPayload.data(), 80)); }

class ReceiveLimitTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(socketpair(AF_UNIX, SOCK_STREAM, 0, fds), 0);
        SetMockTime(1700000000);
        mapArgsSaved = mapArgs;
        mapArgs["-maxreceivebuffer"] = "2";  // 2000 bytes
    }
    void TearDown() override {
        if (fds[1] >= 0) close(fds[1]);
        mapArgs = mapArgsSaved;
        SetMockTime(0);
    }
    void Send(const std::vector<char>& vch) {
        ASSERT_EQ(send(fds[1], vch.data(), vch.size(), 0), static_cast<ssize_t>(vch.size()));
    }
    SOCKET NodeEnd() const { return static_cast<SOCKET>(fds[0]); }
    size_t Queued(CNode& node) {
        LOCK(node.cs_vRecvQueue);
        return node.vRecvQueue.size();
    }
    // Asks node for two blocks of 1,104 bytes, sends them and reads until both are queued
    // (one read can take both, or only the first if the second had not arrived yet).
    void QueueTwoAskedBlocks(CNode& node, const std::vector<char>& vchFirst, const std::vector<char>& vchSecond) {
        node.NoteRequestSent(BlockInv(vchFirst), GetTime() * 1000000);
        node.NoteRequestSent(BlockInv(vchSecond), GetTime() * 1000000);
        Send(FramedMessage("block", vchFirst));
        Send(FramedMessage("block", vchSecond));
        while (Queued(node) < 2 && ReceiveFromNode(&node)) {
        }
        ASSERT_EQ(Queued(node), 2u);
    }

    int fds[2] = {-1, -1};
    std::map<std::string, std::string> mapArgsSaved;
};

// Two blocks of 1,104 bytes each pass the 2,000-byte limit together; then a ping waits in
// the socket. Whether the peer is cut off or only held back depends on what was asked of it.
struct LimitCase {
    const char* what;
    bool fAskFirst;
    bool fAskSecond;
    bool fSecondIsCopy;  // the second block is the first one again
    bool fCut;
};
const LimitCase kLimitCases[] = {
    {"both blocks asked for", true, true, false, false},
    {"nothing asked for", false, false, false, true},
    {"one of them asked for: 1,104 unasked bytes stay within the limit", true, false, false, false},
    {"the block asked for, sent twice: the copy counts as unasked", true, false, true, false},
};

TEST_F(ReceiveLimitTest, AnswersHoldReadingBackWhileUnaskedDataPastTheLimitIsCut) {
    const std::vector<char> vchFirst = BlockPayload('a', 1080), vchSecond = BlockPayload('k', 1080);
    for (const LimitCase& c : kLimitCases) {
        SCOPED_TRACE(c.what);
        int pair[2];
        ASSERT_EQ(socketpair(AF_UNIX, SOCK_STREAM, 0, pair), 0);
        CNode node(static_cast<SOCKET>(pair[0]), CAddress(IPv4("203.0.113.9")), "", true);
        if (c.fAskFirst) node.NoteRequestSent(BlockInv(vchFirst), GetTime() * 1000000);
        if (c.fAskSecond) node.NoteRequestSent(BlockInv(vchSecond), GetTime() * 1000000);
        std::vector<char> vch = FramedMessage("block", vchFirst);
        const std::vector<char> vchNext = FramedMessage("block", c.fSecondIsCopy ? vchFirst : vchSecond);
        vch.insert(vch.end(), vchNext.begin(), vchNext.end());
        ASSERT_EQ(send(pair[1], vch.data(), vch.size(), 0), static_cast<ssize_t>(vch.size()));

        LogCapture capture;
        ASSERT_TRUE(ReceiveFromNode(&node));
        ASSERT_EQ(Queued(node), 2u);
        size_t nHeld = 0;
        {
            LOCK(node.cs_vRecvQueue);
            nHeld = node.GetTotalRecvSize();
        }
        const std::vector<char> vchPing = FramedMessage("ping", std::vector<char>(8, 0));
        ASSERT_EQ(send(pair[1], vchPing.data(), vchPing.size(), 0), static_cast<ssize_t>(vchPing.size()));
        EXPECT_TRUE(ReceiveFromNode(&node));
        if (c.fCut) {
            EXPECT_TRUE(node.fMarkedForDisconnect);
            EXPECT_NE(capture.Text().find(strprintf("socket recv flood control disconnect (%u bytes)\n", (unsigned)nHeld)),
                      std::string::npos)
                << capture.Text();
        } else {
            EXPECT_FALSE(node.fMarkedForDisconnect);
            EXPECT_TRUE(node.fRecvPaused);
            EXPECT_EQ(capture.Text().find("flood control"), std::string::npos) << capture.Text();
            EXPECT_FALSE(ReceiveFromNode(&node)) << "held back: nothing is read";
            EXPECT_EQ(Queued(node), 2u);
        }
        close(pair[1]);
    }
}

// An "inv" payload of nEntries block hashes, each made of cSeed and its place.
std::vector<char> InvPayload(size_t nEntries, char cSeed) {
    CDataStream ss(SERIAL_NETWORK, PROTOCOL_VERSION);
    std::vector<CInv> vInv;
    for (size_t i = 0; i < nEntries; i++) vInv.push_back(CInv(MSG_BLOCK, Hash256Bytes(&cSeed, 1, &i, sizeof(i))));
    ss << vInv;
    return std::vector<char>(ss.begin(), ss.end());
}

// Inventory past the 2,000-byte limit, after as many "getblocks" of this node's: a node whose
// orphans make it ask again and again gets an answer to each, so answers that fit what it
// asked hold the reading back like answered "getdata"; a peer that sends more is cut.
struct GetBlocksCase {
    const char* what;
    int nGetBlocks;
    std::vector<size_t> vInvEntries;  // entries of each "inv" the peer sends
    bool fCut;
};
const GetBlocksCase kGetBlocksCases[] = {
    {"no getblocks sent: two invs of 30 are unasked", 0, {30, 30}, true},
    {"one getblocks answered by two invs of 30", 1, {30, 30}, false},
    {"one getblocks answered by a whole batch and the tip", 1, {500, 1}, false},
    {"one getblocks, but more than a batch: 600 entries", 1, {600}, true},
    {"one getblocks, its batch twice: the second is unasked", 1, {500, 500}, true},
    {"two getblocks answered by a batch each", 2, {500, 500}, false},
};

TEST_F(ReceiveLimitTest, InventoryAnsweringOwnGetBlocksHoldsReadingBackUnaskedIsCut) {
    for (const GetBlocksCase& c : kGetBlocksCases) {
        SCOPED_TRACE(c.what);
        int pair[2];
        ASSERT_EQ(socketpair(AF_UNIX, SOCK_STREAM, 0, pair), 0);
        CNode node(static_cast<SOCKET>(pair[0]), CAddress(IPv4("203.0.113.12")), "", true);
        for (int n = 0; n < c.nGetBlocks; n++) node.PushGetBlocks(nullptr, uint256(n + 1));
        std::vector<char> vch;
        for (size_t i = 0; i < c.vInvEntries.size(); i++) {
            const std::vector<char> vchInv = FramedMessage("inv", InvPayload(c.vInvEntries[i], static_cast<char>('a' + i)));
            vch.insert(vch.end(), vchInv.begin(), vchInv.end());
        }
        const std::vector<char> vchPing = FramedMessage("ping", std::vector<char>(8, 0));
        vch.insert(vch.end(), vchPing.begin(), vchPing.end());
        ASSERT_EQ(send(pair[1], vch.data(), vch.size(), 0), static_cast<ssize_t>(vch.size()));

        LogCapture capture;
        while (!node.fMarkedForDisconnect && !node.fRecvPaused && ReceiveFromNode(&node)) {
        }
        if (c.fCut) {
            EXPECT_TRUE(node.fMarkedForDisconnect);
            EXPECT_NE(capture.Text().find("socket recv flood control disconnect"), std::string::npos) << capture.Text();
        } else {
            EXPECT_FALSE(node.fMarkedForDisconnect) << capture.Text();
            EXPECT_TRUE(node.fRecvPaused);
        }
        close(pair[1]);
    }
}

TEST_F(ReceiveLimitTest, TheHandlerDrainingTheQueueLetsTheReadingGoOn) {
    CNode node(NodeEnd(), CAddress(IPv4("203.0.113.10")), "", true);
    const std::vector<char> vchFirst = BlockPayload('a', 1080), vchSecond = BlockPayload('k', 1080);
    ASSERT_NO_FATAL_FAILURE(QueueTwoAskedBlocks(node, vchFirst, vchSecond));
    Send(FramedMessage("ping", std::vector<char>(8, 0)));
    ASSERT_TRUE(ReceiveFromNode(&node));
    ASSERT_TRUE(node.fRecvPaused);
    {
        LOCK(node.cs_mapAskedInFlight);
        EXPECT_TRUE(node.mapAskedInFlight[BlockInv(vchFirst)].fArrived);
        EXPECT_TRUE(node.mapAskedInFlight[BlockInv(vchSecond)].fArrived);
    }

    // The handler takes both messages (before the handshake they only cost a point each).
    LogCapture capture;
    HandleNodeMessages(&node, false);
    EXPECT_EQ(Queued(node), 0u);
    EXPECT_FALSE(node.fRecvPaused);
    ASSERT_TRUE(ReceiveFromNode(&node));
    LOCK(node.cs_vRecvQueue);
    ASSERT_EQ(node.vRecvQueue.size(), 1u);
    EXPECT_EQ(node.vRecvQueue[0].hdr.GetCommand(), "ping");
}

TEST_F(ReceiveLimitTest, AReadingHeldBackPastThePauseLimitIsCutAsAFlood) {
    CNode node(NodeEnd(), CAddress(IPv4("203.0.113.11")), "", true);
    const std::vector<char> vchFirst = BlockPayload('a', 1080), vchSecond = BlockPayload('k', 1080);
    ASSERT_NO_FATAL_FAILURE(QueueTwoAskedBlocks(node, vchFirst, vchSecond));
    ASSERT_TRUE(ReceiveFromNode(&node));
    ASSERT_TRUE(node.fRecvPaused);
    node.nLastRecvTime = node.nLastSendTime = GetTime();  // not a silent peer

    size_t nHeld = 0;
    {
        LOCK(node.cs_vRecvQueue);
        nHeld = node.GetTotalRecvSize();
    }
    LogCapture capture;
    SetMockTime(GetTime() + RECV_PAUSE_LIMIT);
    CheckInactivity(&node);
    EXPECT_FALSE(node.fMarkedForDisconnect) << "still within the limit";
    SetMockTime(GetTime() + 1);
    CheckInactivity(&node);
    EXPECT_TRUE(node.fMarkedForDisconnect);
    EXPECT_NE(capture.Text().find(strprintf("socket recv flood control disconnect (%u bytes)\n", (unsigned)nHeld)),
              std::string::npos)
        << capture.Text();
}

// What the limit counts for a queue of messages of one size, against what the heap grew by
// as they were received: close to it, never far below. Counted by wire bytes, an empty
// message was 24 bytes where it took some 200.
struct FootprintCase {
    size_t nPayload;
    size_t nCount;
    size_t nPiece;  // bytes per read: messages that arrive in parts grow their buffers
};
const FootprintCase kFootprintCases[] = {
    {0, 20000, 65536},
    {8, 20000, 65536},
    {300, 5000, 65536},
    {1080, 2000, 100},
    {70000, 40, 4096},
};

TEST(ReceiveFootprint, TheCountCoversTheHeapTheQueueTakes) {
    if (kAddressSanitizerBuild) GTEST_SKIP() << "the sanitizer's allocator leaves mallinfo2 at zero";
    for (const FootprintCase& c : kFootprintCases) {
        SCOPED_TRACE(strprintf("%u messages of %u bytes", (unsigned)c.nCount, (unsigned)c.nPayload));
        std::vector<char> vchAll;
        const std::vector<char> vchOne = FramedMessage("foo", std::vector<char>(c.nPayload, 'p'));
        for (size_t i = 0; i < c.nCount; i++) vchAll.insert(vchAll.end(), vchOne.begin(), vchOne.end());

        CNode node(IPv4("192.0.2.7"));
        LOCK(node.cs_vRecvQueue);
        malloc_trim(0);
        const size_t nHeapBefore = mallinfo2().uordblks + mallinfo2().hblkhd;
        for (size_t nPos = 0; nPos < vchAll.size(); nPos += c.nPiece) {
            const size_t n = std::min(c.nPiece, vchAll.size() - nPos);
            ASSERT_TRUE(node.ReceiveMsgBytes(&vchAll[nPos], (unsigned int)n));
        }
        const size_t nHeapAfter = mallinfo2().uordblks + mallinfo2().hblkhd;
        ASSERT_EQ(node.vRecvQueue.size(), c.nCount);
        const double nGrown = (double)(nHeapAfter - nHeapBefore);
        const double nCounted = (double)node.GetTotalRecvSize();
        EXPECT_GE(nCounted, 0.9 * nGrown) << "counted " << nCounted << ", heap grew by " << nGrown;
        EXPECT_LE(nCounted, 1.25 * nGrown) << "counted " << nCounted << ", heap grew by " << nGrown;
    }
}

// Forty empty messages are 960 bytes on the wire, well under the 2,000-byte limit, but take
// several times that in memory: the peer is cut before more is read.
TEST_F(ReceiveLimitTest, SmallMessagesAreCutAtWhatTheyCostInMemory) {
    CNode node(NodeEnd(), CAddress(IPv4("203.0.113.12")), "", true);
    std::vector<char> vch;
    for (int i = 0; i < 40; i++) {
        const std::vector<char> vchEmpty = FramedMessage("foo", {});
        vch.insert(vch.end(), vchEmpty.begin(), vchEmpty.end());
    }
    Send(vch);
    ASSERT_TRUE(ReceiveFromNode(&node));
    ASSERT_EQ(Queued(node), 40u);
    size_t nHeld = 0;
    {
        LOCK(node.cs_vRecvQueue);
        nHeld = node.GetTotalRecvSize();
    }
    EXPECT_GT(nHeld, 2000u);

    Send(FramedMessage("ping", std::vector<char>(8, 0)));
    LogCapture capture;
    EXPECT_TRUE(ReceiveFromNode(&node));
    EXPECT_TRUE(node.fMarkedForDisconnect);
    EXPECT_NE(capture.Text().find(strprintf("socket recv flood control disconnect (%u bytes)\n", (unsigned)nHeld)),
              std::string::npos)
        << capture.Text();
}

// Last in this file, in a suite of its own: its megabytes change what the heap counts of later
// allocations (ReceiveFootprint).
// A block larger than the whole flood size (2,000 bytes here, 1,000,000 or 1 at the
// smallest) still comes in: while a message of legal size arrives the queue has room for it
// whole. Cut off as it came, no block past the limit ever arrived and the peer serving it was
// cut again on every try. Once whole, a block nobody asked for is data past the limit as ever.
struct WholeBlockCase {
    const char* pszLimit;
    size_t nBlockSize;
    bool fAsked;
    bool fCutAfter;  // cut off at the read after the block
};
const WholeBlockCase kWholeBlockCases[] = {
    {"2", 1000000, true, false},
    {"1", 1000000, true, false},
    {"0", 1000000, true, false},
    {"500", 1000000, true, false},
    {"2", 4000000 - 24, true, false},
    {"2", 1000000, false, true},
};

using ReceiveWholeBlock = ReceiveLimitTest;

TEST_F(ReceiveWholeBlock, ABlockLargerThanTheLimitArrivesWhole) {
    for (const WholeBlockCase& c : kWholeBlockCases) {
        SCOPED_TRACE(strprintf("-maxreceivebuffer=%s, a block of %u bytes%s", c.pszLimit, (unsigned)c.nBlockSize,
                               c.fAsked ? "" : " not asked for"));
        mapArgs["-maxreceivebuffer"] = c.pszLimit;
        int pair[2];
        ASSERT_EQ(socketpair(AF_UNIX, SOCK_STREAM, 0, pair), 0);
        CNode node(static_cast<SOCKET>(pair[0]), CAddress(IPv4("203.0.113.13")), "", true);
        const std::vector<char> vchBlock = BlockPayload('b', c.nBlockSize);
        if (c.fAsked) node.NoteRequestSent(BlockInv(vchBlock), GetTime() * 1000000);
        std::vector<char> vch = FramedMessage("block", vchBlock);
        const std::vector<char> vchPing = FramedMessage("ping", std::vector<char>(8, 0));
        vch.insert(vch.end(), vchPing.begin(), vchPing.end());
        LogCapture capture;
        // The socket holds less than the block: written as the node reads.
        size_t nSent = 0;
        for (int nRound = 0; nRound < 10000 && !node.fMarkedForDisconnect; nRound++) {
            if (nSent < vch.size()) {
                const ssize_t n = send(pair[1], vch.data() + nSent, vch.size() - nSent, MSG_DONTWAIT);
                if (n > 0) nSent += static_cast<size_t>(n);
            }
            if (!ReceiveFromNode(&node) && nSent == vch.size()) break;
        }
        EXPECT_EQ(nSent, vch.size());
        EXPECT_EQ(node.fMarkedForDisconnect, c.fCutAfter) << capture.Text();
        if (!c.fCutAfter) {
            EXPECT_EQ(capture.Text().find("flood control"), std::string::npos) << capture.Text();
            LOCK(node.cs_vRecvQueue);
            ASSERT_GE(node.vRecvQueue.size(), 1u);
            EXPECT_TRUE(node.vRecvQueue.front().IsComplete());
            EXPECT_EQ(node.vRecvQueue.front().hdr.nMessageSize, c.nBlockSize);
        }
        close(pair[1]);
    }
}

}  // namespace
