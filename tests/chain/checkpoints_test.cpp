/*
 * Checks the hardened block hashes of both networks and the lookups over them. The global fTestNet
 * decides which table a lookup consults, so the tests set it before calling and the fixture puts
 * it back. On the main table only height 0 has a real hash; the other heights hold a placeholder,
 * which makes them refuse whatever hash they are given.
 */
#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "chain/chainstate.h"
#include "chain/checkpoints.h"
#include "chain/genesis.h"
#include "chain/targets.h"
#include "common/log_capture.h"
#include "primitives/block.h"
#include "support/globals.h"
#include "support/logging.h"

namespace {

// Selects a network for one test and restores the flag afterwards.
class CheckpointsTest : public testing::Test {
protected:
    void SetUp() override { fSavedTestNet_ = fTestNet; }
    void TearDown() override { fTestNet = fSavedTestNet_; }

private:
    bool fSavedTestNet_ = false;
};

}  // namespace

TEST_F(CheckpointsTest, TablesStartWithTheGenesisHashes) {
    EXPECT_EQ(Checkpoints::mapCheckpoints.at(0), hashGenesisBlock);
    EXPECT_EQ(Checkpoints::mapCheckpointsTestnet.at(0), hashGenesisBlockTestNet);
    EXPECT_EQ(Checkpoints::mapCheckpointsTestnet.size(), 1u);
    // The test network's genesis block itself passes its lock-in.
    fTestNet = true;
    // The hash is computed from a freshly built block, so this also ties the block builder to the
    // stored constant.
    EXPECT_TRUE(Checkpoints::CheckHardened(0, CreateGenesisBlock(true).GetHash()));
}

TEST_F(CheckpointsTest, MainTableKeepsEveryHeightWithUnknownHashesUnmatchable) {
    std::vector<int> vHeights;
    for (const auto& item : Checkpoints::mapCheckpoints) {
        vHeights.push_back(item.first);
        if (item.first != 0) {
            EXPECT_EQ(item.second, Checkpoints::hashUnmatchableCheckpoint) << item.first;
        }
    }
    // The comparison depends on order: heights must come out of the table ascending, with none
    // added or dropped.
    const std::vector<int> vExpected = {0,      10,     100000, 200000, 300000,
                                        320000, 350000, 390000, 410000, 415000};
    EXPECT_EQ(vHeights, vExpected);

    // No proof-of-work block can carry the placeholder, on either network's limit.
    LogCapture quiet;
    // A work block's hash has to pass this check, so a value that fails it can never be one.
    EXPECT_FALSE(CheckProofOfWork(Checkpoints::hashUnmatchableCheckpoint, 0x1e00ffff));
    EXPECT_FALSE(CheckProofOfWork(Checkpoints::hashUnmatchableCheckpoint, 0x1f00ffff));
}

TEST_F(CheckpointsTest, MainNetworkLockIn) {
    fTestNet = false;
    struct Case { int nHeight; uint256 hash; bool ok; };
    // A height with no entry accepts any hash, even zero or at height -1. A height with an entry
    // accepts only an exact match, and a zero hash is no wildcard.
    const Case kCases[] = {
        {0, hashGenesisBlock, true},
        {0, hashGenesisBlockTestNet, false},
        {0, 0, false},
        {10, uint256(12345), false},
        {10, hashGenesisBlock, false},
        {415000, 0, false},
        {11, uint256(12345), true},   // between entries
        {9, 0, true},
        {415001, uint256(1), true},   // above the last entry
        {-1, 0, true},
    };
    for (const auto& c : kCases)
        EXPECT_EQ(Checkpoints::CheckHardened(c.nHeight, c.hash), c.ok) << c.nHeight;
    // The estimate is the highest height in the table, even though the hash there is only the
    // placeholder.
    EXPECT_EQ(Checkpoints::GetTotalBlocksEstimate(), 415000);
}

TEST_F(CheckpointsTest, TestNetworkLocksOnlyItsGenesis) {
    fTestNet = true;
    EXPECT_TRUE(Checkpoints::CheckHardened(0, hashGenesisBlockTestNet));
    EXPECT_FALSE(Checkpoints::CheckHardened(0, uint256(7)));
    // The main table's heights mean nothing here.
    EXPECT_TRUE(Checkpoints::CheckHardened(10, uint256(12345)));
    EXPECT_TRUE(Checkpoints::CheckHardened(415000, uint256(12345)));
    EXPECT_EQ(Checkpoints::GetTotalBlocksEstimate(), 0);
}

TEST_F(CheckpointsTest, LastCheckpointIsTheHighestKnownEntry) {
    BlockMap mapIndex;
    CBlockIndex genesis;
    CBlockIndex other;

    fTestNet = false;
    EXPECT_EQ(Checkpoints::GetLastCheckpoint(mapIndex), nullptr);
    // A block whose hash is in no table does not count, however full the index is.
    mapIndex[uint256(99)] = &other;
    EXPECT_EQ(Checkpoints::GetLastCheckpoint(mapIndex), nullptr);
    // The higher entries hold the placeholder, which is not in the index, so the search comes down
    // to height 0.
    mapIndex[hashGenesisBlock] = &genesis;
    EXPECT_EQ(Checkpoints::GetLastCheckpoint(mapIndex), &genesis);

    // On the test network the main genesis is not a checkpoint.
    fTestNet = true;
    EXPECT_EQ(Checkpoints::GetLastCheckpoint(mapIndex), nullptr);
    // Both hashes now lead to the same entry, so the null result just before is what shows that
    // the table was switched.
    mapIndex[hashGenesisBlockTestNet] = &genesis;
    EXPECT_EQ(Checkpoints::GetLastCheckpoint(mapIndex), &genesis);
}
