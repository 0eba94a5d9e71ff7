#include "chain/orphantx.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "chain/chainstate.h"
#include "common/log_capture.h"
#include "support/logging.h"
#include "support/serialize.h"
#include "support/version.h"

namespace {

// The orphan maps are process-wide: each test starts and ends with them empty.
class OrphanTxTest : public ::testing::Test {
protected:
    void SetUp() override { Reset(); }
    void TearDown() override { Reset(); }
    static void Reset() {
        LOCK(cs_main);
        mapOrphanTransactions.clear();
        mapOrphanTransactionsByPrev.clear();
    }

    // A transaction spending output n of each parent; nTag makes ids distinct.
    static CTransaction Orphan(const std::vector<uint256>& parents, uint32_t nTag,
                               unsigned int nScriptBytes = 10) {
        CTransaction tx;
        tx.nTime = 1600000000;
        tx.nLockTime = nTag;
        for (size_t i = 0; i < parents.size(); i++)
            tx.vin.push_back(CTxIn(parents[i], (uint32_t)i, CScript(std::vector<unsigned char>(nScriptBytes, 0x51))));
        tx.vout.push_back(CTxOut(1000, CScript()));
        return tx;
    }

    static unsigned int Size(const CTransaction& tx) {
        return ::GetSerializeSize(tx, SERIAL_NETWORK, PROTOCOL_VERSION);
    }

    // An orphan of exactly nSize serialised bytes.
    static CTransaction OrphanOfSize(unsigned int nSize) {
        unsigned int nScript = 300;
        CTransaction tx = Orphan({uint256(uint64_t(9))}, 0, nScript);
        // Past 252 bytes the length prefix stays 3 bytes, so one correction lands exactly.
        nScript += nSize - Size(tx);
        return Orphan({uint256(uint64_t(9))}, 0, nScript);
    }

    // Every listed id is an orphan, every orphan is listed under each parent, no set is empty.
    static void ExpectConsistent() {
        for (const auto& entry : mapOrphanTransactionsByPrev) {
            EXPECT_FALSE(entry.second.empty());
            for (const uint256& id : entry.second) EXPECT_EQ(mapOrphanTransactions.count(id), 1u);
        }
        for (const auto& orphan : mapOrphanTransactions)
            for (const CTxIn& txin : orphan.second.vin)
                EXPECT_EQ(mapOrphanTransactionsByPrev[txin.prevout.hash].count(orphan.first), 1u);
    }
};

const uint256 kParentA(uint64_t(0xa));
const uint256 kParentB(uint64_t(0xb));

}  // namespace

TEST_F(OrphanTxTest, StoresOnceAndLogsTheStore) {
    LOCK(cs_main);
    CTransaction tx = Orphan({kParentA}, 1);
    {
        LogCapture log;
        EXPECT_TRUE(AddOrphanTx(tx));
        EXPECT_EQ(log.Text(), "stored orphan tx " + tx.GetHash().ToString().substr(0, 10) + " (mapsz 1)\n");
    }
    LogCapture log;
    EXPECT_FALSE(AddOrphanTx(tx));
    EXPECT_EQ(log.Text(), "");
    EXPECT_EQ(mapOrphanTransactions.size(), 1u);
}

TEST_F(OrphanTxTest, SizeCutOffIsFiveThousandBytes) {
    LOCK(cs_main);
    CTransaction txFits = OrphanOfSize(5000);
    ASSERT_EQ(Size(txFits), 5000u);
    EXPECT_TRUE(AddOrphanTx(txFits));

    CTransaction txLarge = OrphanOfSize(5001);
    ASSERT_EQ(Size(txLarge), 5001u);
    LogCapture log;
    EXPECT_FALSE(AddOrphanTx(txLarge));
    EXPECT_EQ(log.Text(), "ignoring large orphan tx (size: 5001, hash: " +
                              txLarge.GetHash().ToString().substr(0, 10) + ")\n");
    EXPECT_EQ(mapOrphanTransactions.count(txLarge.GetHash()), 0u);
}

TEST_F(OrphanTxTest, ParentLinksFollowTheInputs) {
    LOCK(cs_main);
    // Two inputs on one parent: listed once.
    CTransaction twiceA = Orphan({kParentA, kParentA}, 1);
    ASSERT_TRUE(AddOrphanTx(twiceA));
    ASSERT_EQ(mapOrphanTransactionsByPrev[kParentA].size(), 1u);
    EraseOrphanTx(twiceA.GetHash());
    EXPECT_EQ(mapOrphanTransactionsByPrev.count(kParentA), 0u) << "an emptied set goes";
    EXPECT_TRUE(mapOrphanTransactions.empty());

    // Two parents, and other orphans waiting for each of them.
    CTransaction both = Orphan({kParentA, kParentB}, 2);
    CTransaction onlyA = Orphan({kParentA}, 3);
    CTransaction onlyB = Orphan({kParentB}, 4);
    ASSERT_TRUE(AddOrphanTx(both));
    ASSERT_TRUE(AddOrphanTx(onlyA));
    ASSERT_TRUE(AddOrphanTx(onlyB));
    EXPECT_EQ(mapOrphanTransactionsByPrev[kParentA].size(), 2u);
    EXPECT_EQ(mapOrphanTransactionsByPrev[kParentB].size(), 2u);
    ExpectConsistent();

    EraseOrphanTx(both.GetHash());
    EXPECT_EQ(mapOrphanTransactionsByPrev[kParentA], std::set<uint256>{onlyA.GetHash()});
    EXPECT_EQ(mapOrphanTransactionsByPrev[kParentB], std::set<uint256>{onlyB.GetHash()});
    ExpectConsistent();

    // An id that is not an orphan changes nothing.
    EraseOrphanTx(both.GetHash());
    EraseOrphanTx(kParentA);
    EXPECT_EQ(mapOrphanTransactions.size(), 2u);
    EXPECT_EQ(mapOrphanTransactionsByPrev.size(), 2u);
}

TEST_F(OrphanTxTest, LimitEvictsDownToTheBound) {
    LOCK(cs_main);
    const unsigned int nOrphans = MAX_ORPHAN_TRANSACTIONS + 2;
    for (unsigned int i = 0; i < nOrphans; i++)
        ASSERT_TRUE(AddOrphanTx(Orphan({uint256(uint64_t(i % 97 + 1))}, i)));
    ASSERT_EQ(mapOrphanTransactions.size(), nOrphans);
    // Orphans of one input take a small part of the memory bound at the full count.
    ASSERT_LT(OrphanTxPoolBytes(), MAX_ORPHAN_TX_MEMORY / 4);

    EXPECT_EQ(LimitOrphanTxSize(nOrphans), 0u) << "at the bound nothing goes";
    EXPECT_EQ(LimitOrphanTxSize(nOrphans + 5), 0u);
    EXPECT_EQ(LimitOrphanTxSize(MAX_ORPHAN_TRANSACTIONS), 2u);
    EXPECT_EQ(mapOrphanTransactions.size(), MAX_ORPHAN_TRANSACTIONS);
    ExpectConsistent();

    EXPECT_EQ(LimitOrphanTxSize(0), MAX_ORPHAN_TRANSACTIONS);
    EXPECT_TRUE(mapOrphanTransactions.empty());
    EXPECT_TRUE(mapOrphanTransactionsByPrev.empty());
}

TEST_F(OrphanTxTest, MemoryChargeFollowsStoreAndErase) {
    LOCK(cs_main);
    // Inputs on one parent are linked once; those on distinct parents once each.
    const CTransaction onOneParent = Orphan({kParentA, kParentA, kParentA}, 1);
    const CTransaction onThreeParents = Orphan({kParentA, kParentB, uint256(uint64_t(0xc))}, 1);
    EXPECT_LT(OrphanTxMemory(onOneParent), OrphanTxMemory(onThreeParents));
    EXPECT_GT(OrphanTxMemory(onOneParent), (size_t)Size(onOneParent)) << "memory exceeds the wire size";

    ASSERT_TRUE(AddOrphanTx(onOneParent));
    ASSERT_TRUE(AddOrphanTx(onThreeParents));
    EXPECT_EQ(OrphanTxPoolBytes(), OrphanTxMemory(onOneParent) + OrphanTxMemory(onThreeParents));
    EXPECT_FALSE(AddOrphanTx(onOneParent));
    EXPECT_EQ(OrphanTxPoolBytes(), OrphanTxMemory(onOneParent) + OrphanTxMemory(onThreeParents))
        << "a refused second copy is not charged";
    EraseOrphanTx(onThreeParents.GetHash());
    EXPECT_EQ(OrphanTxPoolBytes(), OrphanTxMemory(onOneParent));
    EraseOrphanTx(onOneParent.GetHash());
    EXPECT_EQ(OrphanTxPoolBytes(), 0u);
}

// Orphans of the largest size whose inputs each name a parent nobody has: a peer can make
// them for nothing, and the count bound alone let them take 1.3 GB.
TEST_F(OrphanTxTest, LimitKeepsTheMemoryOfManyInputOrphansBounded) {
    LOCK(cs_main);
    // As many inputs as fit: 41 bytes each with an empty script.
    size_t nInputs = 1;
    while (Size(Orphan(std::vector<uint256>(nInputs + 1), 0, 0)) <= MAX_ORPHAN_TX_SIZE) nInputs++;
    uint64_t nParent = 1000;
    auto manyInputs = [&](uint32_t nTag) {
        std::vector<uint256> parents;
        for (size_t i = 0; i < nInputs; i++) parents.push_back(uint256(nParent++));
        return Orphan(parents, nTag, 0);
    };
    const CTransaction first = manyInputs(0);
    ASSERT_LE(Size(first), MAX_ORPHAN_TX_SIZE);
    ASSERT_GT(first.vin.size(), 100u);
    // The memory bound is reached long before the count bound.
    const size_t nToFill = MAX_ORPHAN_TX_MEMORY / OrphanTxMemory(first) + 1;
    ASSERT_LT(nToFill, (size_t)MAX_ORPHAN_TRANSACTIONS / 4);

    ASSERT_TRUE(AddOrphanTx(first));
    unsigned int nEvicted = 0;
    for (uint32_t i = 1; i < nToFill + 50; i++) {
        ASSERT_TRUE(AddOrphanTx(manyInputs(i)));
        nEvicted += LimitOrphanTxSize(MAX_ORPHAN_TRANSACTIONS);
        ASSERT_LE(OrphanTxPoolBytes(), MAX_ORPHAN_TX_MEMORY);
    }
    EXPECT_GE(nEvicted, 50u);
    EXPECT_LE(mapOrphanTransactions.size(), nToFill);
    size_t nCharged = 0;
    for (const auto& orphan : mapOrphanTransactions) nCharged += OrphanTxMemory(orphan.second);
    EXPECT_EQ(OrphanTxPoolBytes(), nCharged);
    ExpectConsistent();

    LimitOrphanTxSize(0);
    EXPECT_EQ(OrphanTxPoolBytes(), 0u);
}
