#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include <boost/filesystem.hpp>
#include <leveldb/db.h>

#include "chain/txdb.h"
#include "chain/txkeyfilter.h"
#include "common/chain_fixture.h"
#include "primitives/transaction.h"
#include "support/serialize.h"
#include "support/streams.h"

namespace fs = boost::filesystem;

namespace {

std::vector<uint256> RandomHashes(size_t n, uint64_t nSeed) {
    std::mt19937_64 rng(nSeed);
    std::vector<uint256> v(n);
    for (uint256& hash : v)
        for (unsigned char& b : hash) b = (unsigned char)rng();
    return v;
}

// Whatever the growth, a hash that was added is never reported absent, and hashes never
// added are mostly reported so (else the filter would save nothing).
TEST(TxHashFilter, NeverLosesAnAddedHashAcrossItsGrowth) {
    TxHashFilter filter(12345, 64, 1 << 20);
    const std::vector<uint256> vAdded = RandomHashes(50000, 1);
    for (size_t i = 0; i < vAdded.size(); i++) {
        ASSERT_TRUE(filter.Add(vAdded[i].begin()));
        // The hashes of earlier parts stay found as later ones are added.
        if (i % 997 == 0) {
            for (size_t j = 0; j <= i; j += 331) ASSERT_TRUE(filter.MayContain(vAdded[j].begin())) << i << " " << j;
        }
    }
    for (const uint256& hash : vAdded) ASSERT_TRUE(filter.MayContain(hash.begin()));
    EXPECT_EQ(filter.Size(), vAdded.size());

    size_t nFalseMaybe = 0;
    const std::vector<uint256> vOthers = RandomHashes(50000, 2);
    for (const uint256& hash : vOthers) nFalseMaybe += filter.MayContain(hash.begin());
    EXPECT_LT(nFalseMaybe, vOthers.size() / 50) << "one false maybe in fifty at most";
}

// Past its bound the filter stops answering rather than grow: everything is a maybe then,
// until it is cleared.
TEST(TxHashFilter, PastItsBoundEverythingIsAMaybeUntilCleared) {
    // Parts of 64 and 128 fit a bound of 256; a third of 256 would not.
    TxHashFilter filter(7, 64, 256);
    const std::vector<uint256> vHashes = RandomHashes(193, 3);
    for (size_t i = 0; i < 192; i++) ASSERT_TRUE(filter.Add(vHashes[i].begin())) << i;
    EXPECT_TRUE(filter.Answers());
    EXPECT_FALSE(filter.Add(vHashes[192].begin()));
    EXPECT_FALSE(filter.Answers());
    for (const uint256& hash : RandomHashes(100, 4)) EXPECT_TRUE(filter.MayContain(hash.begin()));
    EXPECT_FALSE(filter.Add(vHashes[0].begin())) << "stays off";
    EXPECT_EQ(filter.MemoryBytes(), 0u);

    filter.Clear();
    EXPECT_TRUE(filter.Answers());
    EXPECT_FALSE(filter.MayContain(vHashes[0].begin()));
    ASSERT_TRUE(filter.Add(vHashes[0].begin()));
    EXPECT_TRUE(filter.MayContain(vHashes[0].begin()));
}

// Erases records by hash, as a disconnection does through EraseTxIndex.
class TxDBEraser : public CTxDB {
public:
    using CTxDB::CTxDB;
    using CTxDB::Erase;
};

class TxDBAbsenceTest : public ::testing::Test {
protected:
    fs::path IndexDir() const { return dir / "txleveldb"; }

    static std::optional<std::string> Read(const uint256& hash) {
        CTxDB reader("r");
        CTxIndex txindex;
        if (!reader.ReadTxIndex(hash, txindex)) return std::nullopt;
        CDataStream ss(SERIAL_DISK, SERIAL_DEFAULT_VERSION);
        ss << txindex;
        return ss.str();
    }
    static std::string Bytes(const CTxIndex& txindex) {
        CDataStream ss(SERIAL_DISK, SERIAL_DEFAULT_VERSION);
        ss << txindex;
        return ss.str();
    }
    // A transaction record put into the closed index by another program.
    void PutRawRecord(const uint256& hash, const CTxIndex& txindex) {
        CloseIndexDatabase();
        leveldb::DB* db = nullptr;
        ASSERT_TRUE(leveldb::DB::Open(leveldb::Options(), IndexDir().string(), &db).ok());
        std::unique_ptr<leveldb::DB> owner(db);
        CDataStream key(SERIAL_DISK, SERIAL_DEFAULT_VERSION);
        key << std::make_pair(std::string("tx"), hash);
        ASSERT_TRUE(db->Put(leveldb::WriteOptions(), key.str(), Bytes(txindex)).ok());
    }

    PrivateDataDir dataDir{"mosvantrel-txabsence"};
    const fs::path dir{dataDir.Path()};
};

// In an index that starts without transaction records, every record written through a
// batch, without one, or again after an erase, reads back; records never written, erased or
// only in a discarded batch read absent. The records have too many outputs for the memory of
// recent records, so that every read goes past it, to the filter and the database.
TEST_F(TxDBAbsenceTest, ANewIndexKnowsEveryRecordItWasGiven) {
    const CTxIndex record(CDiskTxPos(1, 100, 180), 8);
    ASSERT_GT(Bytes(record).size(), 86u);
    const std::vector<uint256> vHashes = RandomHashes(400, 5);
    TxDBEraser writer("cr+");
    ASSERT_TRUE(IndexKnowsEveryTxRecord());
    ASSERT_TRUE(writer.TxnBegin());
    for (size_t i = 0; i < 200; i++) ASSERT_TRUE(writer.UpdateTxIndex(vHashes[i], record));
    ASSERT_TRUE(writer.TxnCommit());
    for (size_t i = 200; i < 300; i++) ASSERT_TRUE(writer.UpdateTxIndex(vHashes[i], record));
    ASSERT_TRUE(writer.TxnBegin());
    ASSERT_TRUE(writer.UpdateTxIndex(vHashes[300], record));
    writer.TxnDiscard();

    for (size_t i = 0; i < 300; i++) ASSERT_EQ(Read(vHashes[i]), Bytes(record)) << i;
    for (size_t i = 300; i < 400; i++) ASSERT_FALSE(Read(vHashes[i])) << i;
    for (size_t i = 0; i < 300; i++) ASSERT_TRUE(CTxDB("r").ContainsTx(vHashes[i])) << i;
    EXPECT_FALSE(CTxDB("r").ContainsTx(vHashes[399]));

    // Erased in a batch and without one, then some written again.
    ASSERT_TRUE(writer.TxnBegin());
    for (size_t i = 0; i < 20; i++) ASSERT_TRUE(writer.Erase(std::make_pair(std::string("tx"), vHashes[i])));
    ASSERT_TRUE(writer.TxnCommit());
    for (size_t i = 20; i < 40; i++) ASSERT_TRUE(writer.Erase(std::make_pair(std::string("tx"), vHashes[i])));
    for (size_t i = 0; i < 40; i++) ASSERT_FALSE(Read(vHashes[i])) << i;
    for (size_t i = 0; i < 40; i += 2) ASSERT_TRUE(writer.UpdateTxIndex(vHashes[i], record));
    for (size_t i = 0; i < 40; i++) EXPECT_EQ(Read(vHashes[i]).has_value(), i % 2 == 0) << i;
    EXPECT_TRUE(IndexKnowsEveryTxRecord());
    CloseIndexDatabase();
}

// Reopened over records left by an earlier run, or put in by another program, the index
// knows no longer every record, and those records read back.
TEST_F(TxDBAbsenceTest, AnIndexOpenedOverRecordsAsksTheDatabase) {
    const CTxIndex record(CDiskTxPos(1, 100, 180), 3);
    const std::vector<uint256> vHashes = RandomHashes(3, 6);
    {
        CTxDB writer("cr+");
        ASSERT_TRUE(IndexKnowsEveryTxRecord());
        ASSERT_TRUE(writer.UpdateTxIndex(vHashes[0], record));
    }
    CloseIndexDatabase();
    {
        CTxDB reader("cr+");
        EXPECT_FALSE(IndexKnowsEveryTxRecord());
        EXPECT_EQ(Read(vHashes[0]), Bytes(record));
        EXPECT_FALSE(Read(vHashes[1]));
    }

    // A new index, then a record put in while it is closed.
    CloseIndexDatabase();
    fs::remove_all(IndexDir());
    {
        CTxDB fresh("cr+");
        EXPECT_TRUE(IndexKnowsEveryTxRecord());
        EXPECT_FALSE(Read(vHashes[2]));
    }
    PutRawRecord(vHashes[2], record);
    EXPECT_EQ(Read(vHashes[2]), Bytes(record));
    EXPECT_FALSE(IndexKnowsEveryTxRecord());
    CloseIndexDatabase();
    EXPECT_FALSE(IndexKnowsEveryTxRecord()) << "closed";
}

}  // namespace
