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

    // Announces nBlocks blocks this node has never seen and returns the commands it answers with.
    std::vector<std::string> AnswerToAnnouncementOf(size_t nBlocks, uint64_t nFirst) {
        ScriptedPeer peer(CAddress(IPv4("203.0.113.77")), true);
        peer.Handshake();
        std::vector<CInv> vInv;
        for (uint64_t i = 0; i < nBlocks; i++) vInv.push_back(CInv(MSG_BLOCK, uint256(nFirst + i)));
        CDataStream ss(SERIAL_NETWORK, PROTOCOL_VERSION);
        ss << vInv;
        peer.Send("inv", std::vector<char>(ss.begin(), ss.end()));
        peer.Deliver();
        return Commands(peer.Drain());
    }

    NetStateGuard guard;
};

}  // namespace

TEST_F(NextBatchRequestTest, OnlyAFullBatchOfNewBlocksAsksForTheNextOneAtOnce) {
    const struct {
        size_t nBlocks;
        std::vector<std::string> vExpected;
    } kCases[] = {
        {1, {"getdata"}},
        {GETBLOCKS_BATCH_LIMIT - 1, {"getdata"}},
        {GETBLOCKS_BATCH_LIMIT, {"getblocks", "getdata"}},
    };
    uint64_t nFirst = 1000;
    for (const auto& c : kCases) {
        // Fresh hashes each time: an item asked for already would not count as a first request.
        EXPECT_EQ(AnswerToAnnouncementOf(c.nBlocks, nFirst), c.vExpected) << c.nBlocks << " blocks";
        nFirst += 10000;
    }
}
