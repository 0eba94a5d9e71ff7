// The early request of the next download batch: only a full "getblocks" answer (500 new
// blocks) makes this node ask for the batch after it while its blocks still arrive. A
// shorter announcement is the end of the peer's chain, or a new block: asking further
// would only draw empty answers and, with several peers, make each of them run ahead.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/chain_fixture.h"
#include "net/msg_inventory.h"
#include "peer_fixture.h"

namespace {

class NextBatchRequestTest : public ChainFixture {
protected:
    void SetUp() override {
        ChainFixture::SetUp();
        SetMockTime(1700000000);
    }

    // Announces nBlocks blocks this node has never seen and returns the commands it answers
    // with; nAwaitedGrowth is how many more inventory entries it then awaits from the peer.
    std::vector<std::string> AnswerToAnnouncementOf(size_t nBlocks, uint64_t nFirst, int64_t& nAwaitedGrowth) {
        ScriptedPeer peer(CAddress(IPv4("203.0.113.77")), true);
        peer.Handshake();
        const int64_t nAwaitedBefore = Awaited(peer.node);
        std::vector<CInv> vInv;
        for (uint64_t i = 0; i < nBlocks; i++) vInv.push_back(CInv(MSG_BLOCK, uint256(nFirst + i)));
        CDataStream ss(SERIAL_NETWORK, PROTOCOL_VERSION);
        ss << vInv;
        peer.Send("inv", std::vector<char>(ss.begin(), ss.end()));
        peer.Deliver();
        nAwaitedGrowth = Awaited(peer.node) - nAwaitedBefore;
        return Commands(peer.Drain());
    }

    static int64_t Awaited(CNode* pnode) {
        LOCK(pnode->cs_mapAskedInFlight);
        return pnode->nInvEntriesAwaited;
    }

    NetStateGuard guard;
};

}  // namespace

TEST_F(NextBatchRequestTest, OnlyAFullBatchOfNewBlocksAsksForTheNextOneAtOnce) {
    // The request for the next batch awaits its answer like any "getblocks", so that the
    // receive queue's flood limit counts that answer as asked for.
    const struct {
        size_t nBlocks;
        std::vector<std::string> vExpected;
        int64_t nAwaitedGrowth;
    } kCases[] = {
        {1, {"getdata"}, 0},
        {GETBLOCKS_BATCH_LIMIT - 1, {"getdata"}, 0},
        {GETBLOCKS_BATCH_LIMIT, {"getblocks", "getdata"}, GETBLOCKS_ANSWER_ENTRIES},
    };
    uint64_t nFirst = 1000;
    for (const auto& c : kCases) {
        // Fresh hashes each time: an item asked for already would not count as a first request.
        int64_t nAwaitedGrowth = -1;
        EXPECT_EQ(AnswerToAnnouncementOf(c.nBlocks, nFirst, nAwaitedGrowth), c.vExpected) << c.nBlocks << " blocks";
        EXPECT_EQ(nAwaitedGrowth, c.nAwaitedGrowth) << c.nBlocks << " blocks";
        nFirst += 10000;
    }
}
