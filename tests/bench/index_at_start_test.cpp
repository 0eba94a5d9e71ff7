#include "index_at_start.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "common/chain_fixture.h"
#include "primitives/block.h"
#include "support/streams.h"

namespace {

std::string TxKey(const uint256& hash) {
    CDataStream ss(SERIAL_DISK, SERIAL_DEFAULT_VERSION);
    ss << std::make_pair(std::string("tx"), hash);
    return ss.str();
}

// The memory of recently written records, which the index's readers consult first.
struct RecentRecords : CTxDB {
    using CTxDB::FindRecentRecord;
};

}  // namespace

// A record the fixture has just committed is answered from memory; after the reopen it is
// read from leveldb, and still found, as by a node after its start.
TEST(IndexAtStart, RecordsJustWrittenAreReadFromTheDatabaseAgain) {
    PrivateDataDir dir("mosvantrel-indexatstart-test");
    const uint256 hash(0x1234abcdULL);
    const CTxIndex written(CDiskTxPos(1, 200, 300), 2);
    {
        CTxDB txdb("cr+");
        ASSERT_TRUE(txdb.TxnBegin());
        ASSERT_TRUE(txdb.UpdateTxIndex(hash, written));
        ASSERT_TRUE(txdb.TxnCommit());
    }
    bool fKnownAbsent = false;
    ASSERT_TRUE(RecentRecords::FindRecentRecord(TxKey(hash), nullptr, &fKnownAbsent));

    bench_util::ReopenIndexAsAtStart();

    EXPECT_FALSE(RecentRecords::FindRecentRecord(TxKey(hash), nullptr, &fKnownAbsent));
    EXPECT_FALSE(fKnownAbsent);
    CTxDB txdb("r");
    CTxIndex read;
    ASSERT_TRUE(txdb.ReadTxIndex(hash, read));
    EXPECT_EQ(written.pos.nFile, read.pos.nFile);
    EXPECT_EQ(written.pos.nTxPos, read.pos.nTxPos);
    EXPECT_EQ(written.vSpent.size(), read.vSpent.size());
}
