#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <map>
#include <memory>
#include <optional>
#include <random>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include <boost/filesystem.hpp>
#include <leveldb/db.h>

#include "chain/blockfile.h"
#include "chain/chainstate.h"
#include "chain/txdb.h"
#include "common/chain_fixture.h"
#include "crypto/script.h"
#include "primitives/block.h"
#include "primitives/transaction.h"
#include "support/bignum.h"
#include "support/options.h"

namespace fs = boost::filesystem;

namespace {

// Opens the basic operations to the tests.
class TxDBProbe : public CTxDB {
public:
    using CTxDB::CTxDB;
    using CTxDB::Erase;
    using CTxDB::Exists;
    using CTxDB::Read;
    using CTxDB::SerializeKey;
    using CTxDB::Write;
};

// Each test gets a data directory of its own and leaves the shared handle closed.
class TxDBTest : public ::testing::Test {
protected:
    fs::path IndexDir() const { return dir / "txleveldb"; }

    // Writes records straight into a closed index, as an older client would have left it.
    void WriteRawRecords(const std::optional<int>& version, bool fMarker) {
        CloseIndexDatabase();
        leveldb::Options options;
        options.create_if_missing = true;
        fs::create_directories(IndexDir());
        leveldb::DB* db = nullptr;
        ASSERT_TRUE(leveldb::DB::Open(options, IndexDir().string(), &db).ok());
        std::unique_ptr<leveldb::DB> owner(db);
        if (version) {
            CDataStream ss(SERIAL_DISK, SERIAL_DEFAULT_VERSION);
            ss << *version;
            ASSERT_TRUE(db->Put(leveldb::WriteOptions(), TxDBProbe::SerializeKey(std::string("version")), ss.str()).ok());
        }
        if (fMarker) {
            CDataStream ss(SERIAL_DISK, SERIAL_DEFAULT_VERSION);
            ss << uint256(99);
            ASSERT_TRUE(db->Put(leveldb::WriteOptions(), TxDBProbe::SerializeKey(std::string("hashBestChain")), ss.str()).ok());
        }
    }

    // One record of a closed index, read without any of the index code.
    std::optional<std::string> RawRead(const std::string& name) {
        leveldb::DB* db = nullptr;
        if (!leveldb::DB::Open(leveldb::Options(), IndexDir().string(), &db).ok()) return std::nullopt;
        std::unique_ptr<leveldb::DB> owner(db);
        std::string value;
        if (!db->Get(leveldb::ReadOptions(), TxDBProbe::SerializeKey(name), &value).ok()) return std::nullopt;
        return value;
    }

    static void TouchBlockFile(unsigned int nFile) {
        FILE* f = fopen(BlockFilePath(nFile).string().c_str(), "ab");
        ASSERT_NE(f, nullptr);
        fputc('x', f);
        fclose(f);
    }

    PrivateDataDir dataDir{"mosvantrel-txdb"};
    const fs::path dir{dataDir.Path()};
};

TEST_F(TxDBTest, MissingIndexOpensOnlyWithCreate) {
    try {
        CTxDB db("r");
        FAIL() << "opened a missing index without 'c'";
    } catch (const std::runtime_error& e) {
        EXPECT_EQ(std::string(e.what()).rfind("init_blockindex(): error opening database environment ", 0), 0u)
            << e.what();
    }
    {
        CTxDB db("cr+");
        EXPECT_TRUE(fs::is_directory(IndexDir()));
    }
    CloseIndexDatabase();
    CTxDB reopened("r");
    EXPECT_EQ(reopened.IndexVersion(), DATABASE_VERSION);
}

// leveldb would take a directory without CURRENT for a new database; beside block files
// start-up refuses before anything is created, and only there.
TEST_F(TxDBTest, AMissingIndexBesideBlockFilesIsRefusedBeforeTheOpen) {
    struct MissingCase {
        const char* what;
        bool fIndexDir;     // records written, then CURRENT removed
        bool fCurrent;      // CURRENT kept
        int nBlockBytes;    // -1: no blk0001.dat
        const char* pszReason;  // null: the open goes ahead
    };
    const MissingCase cases[] = {
        {"fresh data directory", false, false, -1, nullptr},
        {"an empty block file only", false, false, 0, nullptr},
        {"block files without an index", false, false, 1, "it is missing while the block files are still there"},
        {"index without CURRENT", true, false, 1, "its CURRENT file is missing"},
        {"index without CURRENT, no block files", true, false, -1, nullptr},
        {"sound index and block files", true, true, 1, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        CloseIndexDatabase();
        fs::remove_all(IndexDir());
        fs::remove(BlockFilePath(1));
        if (c.fIndexDir) {
            WriteRawRecords(DATABASE_VERSION, true);
            if (!c.fCurrent) fs::remove(IndexDir() / "CURRENT");
        }
        if (c.nBlockBytes >= 0) {
            FILE* f = fopen(BlockFilePath(1).string().c_str(), "wb");
            ASSERT_NE(f, nullptr);
            for (int i = 0; i < c.nBlockBytes; i++) fputc('x', f);
            fclose(f);
        }
        const bool fIndexDirBefore = fs::exists(IndexDir());
        try {
            CheckIndexBesideBlockFiles();
            EXPECT_EQ(c.pszReason, nullptr) << "not refused";
        } catch (const BlockStoreDamaged& e) {
            ASSERT_NE(c.pszReason, nullptr) << e.what();
            EXPECT_EQ(e.kind, BlockStoreDamaged::INDEX);
            EXPECT_EQ(e.path, IndexDir());
            EXPECT_EQ(e.strReason, c.pszReason);
            EXPECT_EQ(fs::exists(IndexDir()), fIndexDirBefore);
            EXPECT_FALSE(fs::exists(IndexDir() / "CURRENT"));
        }
    }
    // An open handle has nothing left to create: the check is start-up's alone.
    fs::remove_all(IndexDir());
    fs::remove(BlockFilePath(1));
    { CTxDB db("cr+"); }
    TouchBlockFile(1);
    fs::remove(IndexDir() / "CURRENT");
    EXPECT_NO_THROW(CheckIndexBesideBlockFiles());
    CloseIndexDatabase();
}

// A version record that cannot be read is damage, not an old version: taken for one, the
// open would wipe the index and every block file.
TEST_F(TxDBTest, AnUnreadableVersionRecordStopsTheOpenAndWipesNothing) {
    WriteRawRecords(DATABASE_VERSION, true);
    {
        leveldb::DB* db = nullptr;
        ASSERT_TRUE(leveldb::DB::Open(leveldb::Options(), IndexDir().string(), &db).ok());
        db->CompactRange(nullptr, nullptr);  // into a table file
        delete db;
    }
    std::vector<fs::path> vTables;
    for (const auto& entry : fs::directory_iterator(IndexDir()))
        if (entry.path().extension() == ".ldb") vTables.push_back(entry.path());
    ASSERT_EQ(vTables.size(), 1u);
    fs::resize_file(vTables[0], fs::file_size(vTables[0]) / 2);
    TouchBlockFile(1);

    for (const char* pszMode : {"cr+", "r"}) {
        SCOPED_TRACE(pszMode);
        try {
            CTxDB db(pszMode);
            ADD_FAILURE() << "opened";
        } catch (const BlockStoreDamaged& e) {
            EXPECT_EQ(e.kind, BlockStoreDamaged::INDEX);
            EXPECT_EQ(e.path, IndexDir());
            EXPECT_EQ(e.strReason, "it is damaged");
        }
        EXPECT_TRUE(fs::exists(BlockFilePath(1)));
        EXPECT_TRUE(fs::exists(vTables[0]));
    }
}

TEST_F(TxDBTest, VersionRecordDecidesOverTheIndex) {
    struct VersionCase {
        const char* what;
        std::optional<int> stored;
        const char* mode;
        bool fThrows;
        bool fWiped;
        std::optional<int> versionAfter;  // the stored record after the open
    };
    const VersionCase cases[] = {
        {"no record, read-only", std::nullopt, "r", false, false, std::nullopt},
        {"no record, read-write", std::nullopt, "r+", false, false, std::nullopt},
        {"no record, create", std::nullopt, "cr+", false, false, 70509},
        {"current", 70509, "r", false, false, 70509},
        {"newer is kept", 70510, "cr+", false, false, 70510},
        {"old, create", 70508, "cr+", false, true, 70509},
        {"old, create read-only", 70508, "cr", false, true, 70509},
        {"old, read-only diagnostic", 70508, "r", true, false, 70508},
        {"old, read-write without create", 70508, "r+", true, false, 70508},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        CloseIndexDatabase();
        fs::remove_all(IndexDir());
        WriteRawRecords(c.stored, true);
        for (unsigned int n : {1u, 2u, 4u}) TouchBlockFile(n);  // a gap at 3

        bool fThrew = false;
        try {
            TxDBProbe db(c.mode);
            if (c.stored) {
                EXPECT_EQ(db.IndexVersion(), *c.stored);
            }
        } catch (const std::runtime_error&) {
            fThrew = true;
        }
        EXPECT_EQ(fThrew, c.fThrows);

        // A failed open leaves no handle behind, so the directory can be opened directly.
        CloseIndexDatabase();
        EXPECT_EQ(RawRead("hashBestChain").has_value(), !c.fWiped);
        std::optional<std::string> version = RawRead("version");
        ASSERT_EQ(version.has_value(), c.versionAfter.has_value());
        if (c.versionAfter) {
            CDataStream ss(version->data(), version->data() + version->size(), SERIAL_DISK,
                           SERIAL_DEFAULT_VERSION);
            int nVersion = 0;
            ss >> nVersion;
            EXPECT_EQ(nVersion, *c.versionAfter);
        }

        EXPECT_EQ(fs::exists(BlockFilePath(1)), !c.fWiped);
        EXPECT_EQ(fs::exists(BlockFilePath(2)), !c.fWiped);
        EXPECT_TRUE(fs::exists(BlockFilePath(4))) << "files past the first gap stay";
        CloseIndexDatabase();
    }
}

TEST_F(TxDBTest, LaterObjectsShareTheHandleAndObeyTheirMode) {
    TxDBProbe first("cr+");
    ASSERT_TRUE(first.Write(std::string("hashBestChain"), uint256(5)));

    TxDBProbe reader("r");
    uint256 value;
    ASSERT_TRUE(reader.Read(std::string("hashBestChain"), value));
    EXPECT_EQ(value, uint256(5));
    EXPECT_EQ(reader.IndexVersion(), 0) << "only the opening object reads the version";
    EXPECT_FALSE(reader.Write(std::string("hashBestChain"), uint256(6)));
    EXPECT_FALSE(reader.Erase(std::string("hashBestChain")));
    ASSERT_TRUE(reader.Read(std::string("hashBestChain"), value));
    EXPECT_EQ(value, uint256(5));

    EXPECT_TRUE(first.Erase(std::string("no such key"))) << "erasing a missing key succeeds";
}

// Operations applied in order inside one open batch on a key stored as 5.
struct BatchCase {
    const char* what;
    std::vector<std::optional<int>> ops;  // a value is a write, nullopt an erase
    std::optional<int> expected;          // what the batch's own reader sees
};
const BatchCase kBatchCases[] = {
    {"write", {1}, 1},
    {"erase hides the stored value", {std::nullopt}, std::nullopt},
    {"erase then write", {std::nullopt, 2}, 2},
    {"write then erase", {3, std::nullopt}, std::nullopt},
    {"put, delete, put", {1, std::nullopt, 4}, 4},
    {"last write wins", {1, 2, 3}, 3},
};

TEST_F(TxDBTest, BatchReadsSeeTheirOwnWritesLastWins) {
    const std::string key = "hashSyncCheckpoint";
    TxDBProbe other("cr+");
    for (const auto& c : kBatchCases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(other.Write(key, 5));

        TxDBProbe db("r+");
        ASSERT_TRUE(db.TxnBegin());
        for (const auto& op : c.ops) {
            if (op)
                ASSERT_TRUE(db.Write(key, *op));
            else
                ASSERT_TRUE(db.Erase(key));
        }
        int value = 0;
        EXPECT_EQ(db.Read(key, value), c.expected.has_value());
        if (c.expected) {
            EXPECT_EQ(value, *c.expected);
        }
        EXPECT_EQ(db.Exists(key), c.expected.has_value());

        // Nobody else sees the batch before it is committed.
        ASSERT_TRUE(other.Read(key, value));
        EXPECT_EQ(value, 5);

        ASSERT_TRUE(db.TxnCommit());
        EXPECT_EQ(other.Read(key, value), c.expected.has_value());
        if (c.expected) {
            EXPECT_EQ(value, *c.expected);
        }
    }
}

// A transaction longer than the batch's short list of newest records (a reorganisation's):
// records rewritten after the list was folded, and erased ones, reach the database as their
// latest record, read back by another object and, once closed, by leveldb alone.
TEST_F(TxDBTest, ALongTransactionCommitsTheLatestRecordOfEachKey) {
    auto key = [](int n) { return std::make_pair(std::string("tx"), uint256(n + 1)); };
    {
        TxDBProbe db("cr+");
        ASSERT_TRUE(db.TxnBegin());
        for (int n = 0; n < 100; n++) ASSERT_TRUE(db.Write(key(n), n));
        for (int n = 0; n < 50; n++) ASSERT_TRUE(db.Write(key(n), n + 1000));
        for (int n = 90; n < 100; n++) ASSERT_TRUE(db.Erase(key(n)));
        ASSERT_TRUE(db.Write(key(95), 95 + 2000));
        ASSERT_TRUE(db.TxnCommit());

        TxDBProbe other("r");
        for (int n = 0; n < 100; n++) {
            SCOPED_TRACE(n);
            int value = -1;
            const bool fErased = n >= 90 && n != 95;
            EXPECT_EQ(other.Read(key(n), value), !fErased);
            if (fErased) continue;
            EXPECT_EQ(value, n < 50 ? n + 1000 : n == 95 ? n + 2000 : n);
        }
    }
    CloseIndexDatabase();
    leveldb::DB* raw = nullptr;
    ASSERT_TRUE(leveldb::DB::Open(leveldb::Options(), IndexDir().string(), &raw).ok());
    std::unique_ptr<leveldb::DB> owner(raw);
    std::string value;
    ASSERT_TRUE(raw->Get(leveldb::ReadOptions(), TxDBProbe::SerializeKey(key(10)), &value).ok());
    CDataStream ss(value.data(), value.data() + value.size(), SERIAL_DISK, SERIAL_DEFAULT_VERSION);
    int n = -1;
    ss >> n;
    EXPECT_EQ(n, 1010);
    EXPECT_TRUE(raw->Get(leveldb::ReadOptions(), TxDBProbe::SerializeKey(key(91)), &value).IsNotFound());
}

TEST_F(TxDBTest, KeysOnlyInTheBatchExist) {
    TxDBProbe db("cr+");
    ASSERT_TRUE(db.TxnBegin());
    EXPECT_FALSE(db.Exists(std::string("hashBestChain")));
    ASSERT_TRUE(db.Write(std::string("hashBestChain"), uint256(1)));
    EXPECT_TRUE(db.Exists(std::string("hashBestChain")));
    db.TxnDiscard();
    EXPECT_FALSE(db.Exists(std::string("hashBestChain")));
}

TEST_F(TxDBTest, UncommittedBatchNeverReachesTheDatabase) {
    {
        TxDBProbe db("cr+");
        ASSERT_TRUE(db.Write(std::string("hashBestChain"), uint256(1)));
        ASSERT_TRUE(db.TxnBegin());
        ASSERT_TRUE(db.Write(std::string("hashBestChain"), uint256(2)));
        ASSERT_TRUE(db.Write(std::string("hashSyncCheckpoint"), uint256(3)));
        ASSERT_TRUE(db.Erase(std::string("version")));
    }
    TxDBProbe db("r");
    uint256 hash;
    ASSERT_TRUE(db.Read(std::string("hashBestChain"), hash));
    EXPECT_EQ(hash, uint256(1));
    EXPECT_FALSE(db.Read(std::string("hashSyncCheckpoint"), hash));
    EXPECT_TRUE(db.Exists(std::string("version")));

    // An explicit discard is the same, and the object can open a new batch afterwards.
    TxDBProbe writer("r+");
    ASSERT_TRUE(writer.TxnBegin());
    ASSERT_TRUE(writer.Write(std::string("hashBestChain"), uint256(2)));
    writer.TxnDiscard();
    ASSERT_TRUE(writer.TxnBegin());
    ASSERT_TRUE(writer.TxnCommit());
    ASSERT_TRUE(db.Read(std::string("hashBestChain"), hash));
    EXPECT_EQ(hash, uint256(1));
}

TEST_F(TxDBTest, UndecodableValueReadsAsAbsent) {
    TxDBProbe db("cr+");
    ASSERT_TRUE(db.Write(std::string("hashBestChain"), 7));  // 4 bytes where 32 are expected
    uint256 hash;
    EXPECT_FALSE(db.Read(std::string("hashBestChain"), hash));
    EXPECT_TRUE(db.Exists(std::string("hashBestChain")));
}

// The overlay must answer exactly what a replay of every write answers, and the batch it
// commits must hold each key once and replay to the same answers.
TEST(OverlayBatch, AgreesWithAFullReplayAndCommitsEachKeyOnce) {
    std::mt19937 rng(20261226);
    OverlayBatch batch;
    leveldb::WriteBatch everyWrite;  // the reference: each write in its order
    const int nKeys = 12;
    auto replay = [](const leveldb::WriteBatch& written, const std::string& probe, std::string* pvalue,
                     bool* pfDeleted) {
        CBatchScanner scanner;
        scanner.needle = probe;
        scanner.deleted = pfDeleted;
        scanner.foundValue = pvalue;
        EXPECT_TRUE(written.Iterate(&scanner).ok());
        return scanner.foundEntry;
    };
    struct KeyCounter : leveldb::WriteBatch::Handler {
        std::map<std::string, int> counts;
        void Put(const leveldb::Slice& key, const leveldb::Slice&) override { counts[key.ToString()]++; }
        void Delete(const leveldb::Slice& key) override { counts[key.ToString()]++; }
    };
    {
        // A block's connection: a handful of records, one key written twice, nothing folded.
        OverlayBatch small;
        small.Put("carried", "first");
        small.Put("tx", "1");
        small.Put("carried", "second");
        small.Delete("tx");
        leveldb::WriteBatch committed;
        small.BuildBatch(committed);
        KeyCounter counter;
        ASSERT_TRUE(committed.Iterate(&counter).ok());
        EXPECT_EQ(counter.counts, (std::map<std::string, int>{{"carried", 1}, {"tx", 1}}));
        std::string value;
        bool fDeleted = true;
        ASSERT_TRUE(replay(committed, "carried", &value, &fDeleted));
        EXPECT_FALSE(fDeleted);
        EXPECT_EQ(value, "second");
        ASSERT_TRUE(replay(committed, "tx", &value, &fDeleted));
        EXPECT_TRUE(fDeleted);
    }
    for (int i = 0; i < 2000; i++) {
        std::string key(1, (char)(rng() % nKeys));
        key += std::string(rng() % 3, 'k');  // keys that share prefixes with others
        if (rng() % 3 == 0) {
            batch.Delete(key);
            everyWrite.Delete(key);
        } else {
            batch.Put(key, std::to_string(i));
            everyWrite.Put(key, std::to_string(i));
        }

        std::string probe(1, (char)(rng() % nKeys));
        probe += std::string(rng() % 3, 'k');
        std::string overlayValue, replayValue;
        bool fOverlayDeleted = false, fReplayDeleted = false;
        const bool fOverlayFound = batch.Lookup(probe, &overlayValue, &fOverlayDeleted);
        const bool fReplayFound = replay(everyWrite, probe, &replayValue, &fReplayDeleted);
        ASSERT_EQ(fOverlayFound, fReplayFound) << i;
        if (fOverlayFound) {
            ASSERT_EQ(fOverlayDeleted, fReplayDeleted) << i;
            if (!fOverlayDeleted) {
                ASSERT_EQ(overlayValue, replayValue) << i;
            }
        }

        // Now and then the batch a commit would write; building it changes no answer.
        if (i % 97 != 0) continue;
        leveldb::WriteBatch committed;
        batch.BuildBatch(committed);
        KeyCounter counter;
        ASSERT_TRUE(committed.Iterate(&counter).ok());
        for (const auto& [strKey, nCount] : counter.counts) ASSERT_EQ(nCount, 1) << i;
        for (int nKey = 0; nKey < nKeys; nKey++) {
            for (int nTail = 0; nTail < 3; nTail++) {
                const std::string each = std::string(1, (char)nKey) + std::string(nTail, 'k');
                std::string committedValue, everyValue;
                bool fCommittedDeleted = false, fEveryDeleted = false;
                const bool fInCommitted = replay(committed, each, &committedValue, &fCommittedDeleted);
                ASSERT_EQ(fInCommitted, replay(everyWrite, each, &everyValue, &fEveryDeleted)) << i;
                ASSERT_EQ(fInCommitted, counter.counts.count(each) == 1) << i;
                if (!fInCommitted) continue;
                ASSERT_EQ(fCommittedDeleted, fEveryDeleted) << i;
                if (!fCommittedDeleted) {
                    ASSERT_EQ(committedValue, everyValue) << i;
                }
                std::string overlayValue2;
                bool fOverlayDeleted2 = false;
                ASSERT_TRUE(batch.Lookup(each, &overlayValue2, &fOverlayDeleted2)) << i;
                ASSERT_EQ(fOverlayDeleted2, fCommittedDeleted) << i;
            }
        }
    }
}

CTransaction SampleTx(uint32_t n, unsigned int nOutputs) {
    CTransaction tx;
    tx.nTime = 1545760000 + n;
    tx.vin.push_back(CTxIn(uint256(500 + n), n));
    for (unsigned int i = 0; i < nOutputs; i++) tx.vout.push_back(CTxOut(1000 * (i + 1), CScript() << OP_TRUE));
    return tx;
}

TEST_F(TxDBTest, TypedRecordsRoundTrip) {
    CTxDB db("cr+");

    CTransaction tx = SampleTx(1, 3);
    const CDiskTxPos pos(1, 8, 89);
    ASSERT_TRUE(db.AddTxIndex(tx, pos, 0));
    EXPECT_TRUE(db.ContainsTx(tx.GetHash()));
    CTxIndex txindex;
    ASSERT_TRUE(db.ReadTxIndex(tx.GetHash(), txindex));
    EXPECT_EQ(txindex.pos, pos);
    ASSERT_EQ(txindex.vSpent.size(), 3u);
    for (const CDiskTxPos& spent : txindex.vSpent) EXPECT_TRUE(spent.IsNull());

    txindex.vSpent[1] = CDiskTxPos(2, 100, 180);
    ASSERT_TRUE(db.UpdateTxIndex(tx.GetHash(), txindex));
    CTxIndex reread;
    ASSERT_TRUE(db.ReadTxIndex(tx.GetHash(), reread));
    EXPECT_EQ(reread, txindex);

    ASSERT_TRUE(db.EraseTxIndex(tx));
    EXPECT_FALSE(db.ContainsTx(tx.GetHash()));
    EXPECT_FALSE(db.ReadTxIndex(tx.GetHash(), reread));
    EXPECT_TRUE(reread.IsNull()) << "a failed read leaves a null record";

    uint256 hash;
    EXPECT_FALSE(db.ReadHashBestChain(hash));
    ASSERT_TRUE(db.WriteHashBestChain(uint256(11)));
    ASSERT_TRUE(db.ReadHashBestChain(hash));
    EXPECT_EQ(hash, uint256(11));
    ASSERT_TRUE(db.WriteSyncCheckpoint(uint256(12)));
    ASSERT_TRUE(db.ReadSyncCheckpoint(hash));
    EXPECT_EQ(hash, uint256(12));

    CBigNum trust;
    ASSERT_TRUE(db.WriteBestInvalidTrust(CBigNum(1) << 200));
    ASSERT_TRUE(db.ReadBestInvalidTrust(trust));
    EXPECT_EQ(trust, CBigNum(1) << 200);

    const std::string pubKey(130, 'a');
    std::string readKey;
    ASSERT_TRUE(db.WriteCheckpointPubKey(pubKey));
    ASSERT_TRUE(db.ReadCheckpointPubKey(readKey));
    EXPECT_EQ(readKey, pubKey);
}

TEST_F(TxDBTest, BlockIndexRecordCarriesItsHashUnderItsKey) {
    CDiskBlockIndex record;
    record.nVersion = 1;
    record.hashPrev = uint256(3);
    record.hashMerkleRoot = uint256(4);
    record.nTime = 1545760000;
    record.nBits = 0x1d00ffff;
    record.nNonce = 42;
    record.nHeight = 1;
    const uint256 hash = record.GetBlockHash();
    {
        CTxDB db("cr+");
        ASSERT_TRUE(db.WriteBlockIndex(record));
    }
    TxDBProbe db("r");
    CDiskBlockIndex stored;
    ASSERT_TRUE(db.Read(std::make_pair(std::string("blockindex"), hash), stored));
    EXPECT_EQ(stored.CachedBlockHash(), hash);
    EXPECT_EQ(stored.hashPrev, record.hashPrev);
    EXPECT_EQ(stored.nNonce, record.nNonce);
}

// A new tip's record rides in the batch of the switch it starts: it stays pending through a
// discarded transaction and lands only with a committed one, or alone when asked.
TEST_F(TxDBTest, ACarriedBlockIndexRecordLandsOnlyWithACommittedTransaction) {
    CDiskBlockIndex record;
    record.nVersion = 1;
    record.hashPrev = uint256(5);
    record.nTime = 1545760000;
    record.nHeight = 7;
    const uint256 hash = record.GetBlockHash();
    const auto key = std::make_pair(std::string("blockindex"), hash);
    auto stored = [&] {
        CDiskBlockIndex found;
        return TxDBProbe("r").Read(key, found) && found.nHeight == 7;
    };

    TxDBProbe db("cr+");
    EXPECT_TRUE(db.WriteCarriedBlockIndex()) << "nothing pending is nothing to write";
    db.CarryBlockIndexIntoNextTxn(record);
    ASSERT_TRUE(db.HasCarriedBlockIndex());

    ASSERT_TRUE(db.TxnBegin());
    EXPECT_TRUE(db.Exists(key)) << "the open batch holds it";
    db.TxnDiscard();
    EXPECT_TRUE(db.HasCarriedBlockIndex());
    EXPECT_FALSE(stored());

    ASSERT_TRUE(db.TxnBegin());
    ASSERT_TRUE(db.WriteHashBestChain(hash));
    ASSERT_TRUE(db.TxnCommit());
    EXPECT_FALSE(db.HasCarriedBlockIndex());
    EXPECT_TRUE(stored());
    uint256 hashBest;
    ASSERT_TRUE(TxDBProbe("r").ReadHashBestChain(hashBest));
    EXPECT_EQ(hashBest, hash);

    // Written alone: the path of a switch that did not commit.
    record.nHeight = 8;
    db.CarryBlockIndexIntoNextTxn(record);
    ASSERT_TRUE(db.WriteCarriedBlockIndex());
    EXPECT_FALSE(db.HasCarriedBlockIndex());
    CDiskBlockIndex found;
    ASSERT_TRUE(TxDBProbe("r").Read(key, found));
    EXPECT_EQ(found.nHeight, 8);
}

TEST_F(TxDBTest, RecordFamiliesLieInKeyOrder) {
    {
        CTxDB db("cr+");
        CDiskBlockIndex record;
        record.nBits = 0x1d00ffff;
        ASSERT_TRUE(db.AddTxIndex(SampleTx(2, 1), CDiskTxPos(1, 8, 89), 0));
        ASSERT_TRUE(db.WriteBlockIndex(record));
        ASSERT_TRUE(db.WriteHashBestChain(uint256(1)));
        ASSERT_TRUE(db.WriteBestInvalidTrust(CBigNum(1)));
        ASSERT_TRUE(db.WriteSyncCheckpoint(uint256(1)));
        ASSERT_TRUE(db.WriteCheckpointPubKey("04"));
    }
    CTxDB db("r");
    std::unique_ptr<leveldb::Iterator> it(db.NewIterator());
    std::vector<std::string> names;
    for (it->SeekToFirst(); it->Valid(); it->Next()) {
        CDataStream ssKey(it->key().data(), it->key().data() + it->key().size(), SERIAL_DISK,
                          SERIAL_DEFAULT_VERSION);
        std::string name;
        ssKey >> name;
        names.push_back(name);
    }
    const std::vector<std::string> expected = {"tx",           "version",            "blockindex",
                                               "hashBestChain", "bnBestInvalidTrust", "hashSyncCheckpoint",
                                               "strCheckpointPubKey"};
    EXPECT_EQ(names, expected);
}

TEST_F(TxDBTest, DiskTransactionsComeFromTheBlockFiles) {
    CBlock block;
    block.nBits = 0x1d00ffff;
    CTransaction coinbase;
    coinbase.vin.resize(1);
    coinbase.vout.push_back(CTxOut(0, CScript()));
    CTransaction coinstake = SampleTx(3, 2);
    coinstake.vout[0] = CTxOut(0, CScript());
    block.vtx = {coinbase, coinstake};
    block.hashMerkleRoot = block.BuildMerkleTree();

    unsigned int nFile = 0, nBlockPos = 0;
    ASSERT_TRUE(block.WriteToDisk(nFile, nBlockPos));
    const unsigned int nTxPos = nBlockPos + CBlock::HEADER_SIZE + GetSizeOfCompactSize(2) +
                                ::GetSerializeSize(coinbase, SERIAL_DISK, SERIAL_DEFAULT_VERSION);

    CTxDB db("cr+");
    ASSERT_TRUE(db.AddTxIndex(coinstake, CDiskTxPos(nFile, nBlockPos, nTxPos), 0));

    CTransaction tx;
    CTxIndex txindex;
    ASSERT_TRUE(db.ReadDiskTx(coinstake.GetHash(), tx, txindex));
    EXPECT_EQ(tx, coinstake);
    EXPECT_EQ(txindex.pos.nTxPos, nTxPos);
    // The outpoint's output number is not looked at.
    ASSERT_TRUE(db.ReadDiskTx(COutPoint(coinstake.GetHash(), 77), tx));
    EXPECT_EQ(tx, coinstake);

    EXPECT_FALSE(db.ReadDiskTx(uint256(404), tx)) << "no index record";
    EXPECT_TRUE(tx.IsNull());
    ASSERT_TRUE(db.UpdateTxIndex(uint256(405), CTxIndex(CDiskTxPos(9, 8, 89), 1)));
    EXPECT_FALSE(db.ReadDiskTx(uint256(405), tx)) << "record points at a missing file";
}

struct CacheCase { const char* value; size_t nMiB; };
const CacheCase kCacheCases[] = {
    {nullptr, 25}, {"100", 100}, {"2048", 2048}, {"4096", 4096},
    {"4097", 4096}, {"100000", 4096}, {"-1", 4}, {"0", 4}, {"-5000", 4},
};

TEST(IndexCache, DbcacheIsClampedAndNeverOverflows) {
    auto saved = mapArgs.find("-dbcache") == mapArgs.end() ? std::optional<std::string>()
                                                           : std::optional<std::string>(mapArgs["-dbcache"]);
    for (const auto& c : kCacheCases) {
        if (c.value)
            mapArgs["-dbcache"] = c.value;
        else
            mapArgs.erase("-dbcache");
        EXPECT_EQ(IndexCacheBytes(), c.nMiB * 1048576) << (c.value ? c.value : "default");
    }
    if (saved)
        mapArgs["-dbcache"] = *saved;
    else
        mapArgs.erase("-dbcache");
}

}  // namespace

namespace {

// Recent transaction records are read from memory; what a read returns must always be what
// the database holds: nothing of a discarded batch, nothing erased, nothing of another index.
TEST_F(TxDBTest, RecentTransactionRecordsAgreeWithTheDatabase) {
    const uint256 hashA(101), hashB(102);
    const CTxIndex first(CDiskTxPos(1, 100, 180), 2);
    CTxIndex spent = first;
    spent.vSpent[1] = CDiskTxPos(1, 500, 580);
    // A record as its bytes, for comparing.
    auto bytes = [](const CTxIndex& txindex) {
        CDataStream ss(SERIAL_DISK, SERIAL_DEFAULT_VERSION);
        ss << txindex;
        return ss.str();
    };
    auto read = [&](const uint256& hash) -> std::optional<std::string> {
        TxDBProbe reader("r");
        CTxIndex txindex;
        if (!reader.ReadTxIndex(hash, txindex)) return std::nullopt;
        return bytes(txindex);
    };
    {
        TxDBProbe writer("cr+");
        ASSERT_TRUE(writer.TxnBegin());
        ASSERT_TRUE(writer.UpdateTxIndex(hashA, first));
        writer.TxnDiscard();
        EXPECT_FALSE(read(hashA)) << "a discarded batch";
        EXPECT_FALSE(TxDBProbe("r").ContainsTx(hashA));

        ASSERT_TRUE(writer.TxnBegin());
        ASSERT_TRUE(writer.UpdateTxIndex(hashA, first));
        ASSERT_TRUE(writer.UpdateTxIndex(hashB, first));
        ASSERT_TRUE(writer.TxnCommit());
        EXPECT_EQ(read(hashA), bytes(first));

        // An update that is discarded leaves the committed record.
        ASSERT_TRUE(writer.TxnBegin());
        ASSERT_TRUE(writer.UpdateTxIndex(hashA, spent));
        writer.TxnDiscard();
        EXPECT_EQ(read(hashA), bytes(first));
        // One that is committed replaces it; written without a batch, too.
        ASSERT_TRUE(writer.TxnBegin());
        ASSERT_TRUE(writer.UpdateTxIndex(hashA, spent));
        ASSERT_TRUE(writer.TxnCommit());
        EXPECT_EQ(read(hashA), bytes(spent));
        ASSERT_TRUE(writer.UpdateTxIndex(hashB, spent));
        EXPECT_EQ(read(hashB), bytes(spent));

        // Erased in a batch and without one.
        ASSERT_TRUE(writer.TxnBegin());
        ASSERT_TRUE(writer.Erase(std::make_pair(std::string("tx"), hashA)));
        ASSERT_TRUE(writer.TxnCommit());
        EXPECT_FALSE(read(hashA));
        EXPECT_FALSE(TxDBProbe("r").ContainsTx(hashA));
        ASSERT_TRUE(writer.Erase(std::make_pair(std::string("tx"), hashB)));
        EXPECT_FALSE(read(hashB));
        ASSERT_TRUE(writer.UpdateTxIndex(hashB, first));
    }

    // The index changes while closed: the reopened one is read, not what was kept of the old.
    CloseIndexDatabase();
    {
        leveldb::DB* db = nullptr;
        ASSERT_TRUE(leveldb::DB::Open(leveldb::Options(), IndexDir().string(), &db).ok());
        std::unique_ptr<leveldb::DB> owner(db);
        CDataStream ss(SERIAL_DISK, SERIAL_DEFAULT_VERSION);
        ss << spent;
        ASSERT_TRUE(db->Put(leveldb::WriteOptions(), TxDBProbe::SerializeKey(std::make_pair(std::string("tx"), hashB)),
                            ss.str()).ok());
    }
    EXPECT_EQ(read(hashB), bytes(spent));
    CloseIndexDatabase();
}

// Past its bound the memory hands the places of records stored longest ago to new ones,
// while erased records leave empty places behind. Every read must still give the record
// written last under its own hash, never one that took over another's place.
TEST_F(TxDBTest, RecentTransactionRecordsPastTheirBoundStillReadTheirOwnRecord) {
    const int nRecords = 131072 + 4000;  // the memory has 131,072 places
    auto recordOf = [](int n, int nVersion) { return CTxIndex(CDiskTxPos(1 + nVersion, 100 + n, 180 + n), 1 + n % 4); };
    auto bytes = [](const CTxIndex& txindex) {
        CDataStream ss(SERIAL_DISK, SERIAL_DEFAULT_VERSION);
        ss << txindex;
        return ss.str();
    };
    std::map<int, int> versions;  // record number -> version written last; absent when erased
    TxDBProbe writer("cr+");
    ASSERT_TRUE(writer.TxnBegin());
    for (int n = 0; n < 200; n++) {
        ASSERT_TRUE(writer.UpdateTxIndex(uint256(1000 + n), recordOf(n, 0)));
        versions[n] = 0;
    }
    ASSERT_TRUE(writer.TxnCommit());
    // Some of the oldest erased, some rewritten in place, then enough new ones to push
    // the oldest out, in batches.
    for (int n = 0; n < 200; n += 3) {
        ASSERT_TRUE(writer.Erase(std::make_pair(std::string("tx"), uint256(1000 + n))));
        versions.erase(n);
    }
    for (int n = 1; n < 200; n += 3) {
        ASSERT_TRUE(writer.UpdateTxIndex(uint256(1000 + n), recordOf(n, 1)));
        versions[n] = 1;
    }
    for (int nFirst = 200; nFirst < nRecords; nFirst += 10000) {
        ASSERT_TRUE(writer.TxnBegin());
        for (int n = nFirst; n < std::min(nRecords, nFirst + 10000); n++) {
            ASSERT_TRUE(writer.UpdateTxIndex(uint256(1000 + n), recordOf(n, 0)));
            versions[n] = 0;
        }
        ASSERT_TRUE(writer.TxnCommit());
    }
    // An erased one written again after it left.
    ASSERT_TRUE(writer.UpdateTxIndex(uint256(1000 + 0), recordOf(0, 2)));
    versions[0] = 2;

    TxDBProbe reader("r");
    for (int n = 0; n < nRecords; n++) {
        CTxIndex txindex;
        const bool fFound = reader.ReadTxIndex(uint256(1000 + n), txindex);
        const auto it = versions.find(n);
        ASSERT_EQ(fFound, it != versions.end()) << n;
        if (fFound) {
            ASSERT_EQ(bytes(txindex), bytes(recordOf(n, it->second))) << n;
        }
    }
}

}  // namespace

namespace {

// A record with more outputs than a place of the memory holds is read from the database,
// and a shorter one kept under its hash before must not answer for it; written short again,
// it is kept again.
TEST_F(TxDBTest, RecentTransactionRecordsTooLongToKeepAreReadFromTheDatabase) {
    const uint256 hash(777);
    auto bytes = [](const CTxIndex& txindex) {
        CDataStream ss(SERIAL_DISK, SERIAL_DEFAULT_VERSION);
        ss << txindex;
        return ss.str();
    };
    auto read = [&]() {
        TxDBProbe reader("r");
        CTxIndex txindex;
        EXPECT_TRUE(reader.ReadTxIndex(hash, txindex));
        return bytes(txindex);
    };
    // From one output to past any place's size, each committed over the one before.
    TxDBProbe writer("cr+");
    for (unsigned int nOutputs : {1u, 2u, 6u, 7u, 40u, 3u, 200u, 6u}) {
        CTxIndex txindex(CDiskTxPos(1, 100 + nOutputs, 180 + nOutputs), nOutputs);
        txindex.vSpent[nOutputs - 1] = CDiskTxPos(2, 300, 380 + nOutputs);
        ASSERT_TRUE(writer.TxnBegin());
        ASSERT_TRUE(writer.UpdateTxIndex(hash, txindex));
        ASSERT_TRUE(writer.TxnCommit());
        EXPECT_EQ(read(), bytes(txindex)) << nOutputs << " outputs in a batch";
        txindex.vSpent[0] = CDiskTxPos(3, 400, 480);
        ASSERT_TRUE(writer.UpdateTxIndex(hash, txindex));
        EXPECT_EQ(read(), bytes(txindex)) << nOutputs << " outputs without a batch";
    }
}

}  // namespace

namespace {

// Absences noted by a reader ahead answer reads of records the index lacks, and a record
// written afterwards, in a batch or alone, is read back, never the absence. So is one whose
// absence was looked up again after the write.
TEST_F(TxDBTest, AbsencesNotedAheadNeverHideARecordWrittenLater) {
    // Too long for the memory of recent records, which would otherwise answer first.
    const CTxIndex record(CDiskTxPos(1, 100, 180), 12);
    TxDBProbe writer("cr+");
    std::vector<uint256> vHashes;
    for (int n = 0; n < 40; n++) vHashes.push_back(uint256(5000 + n));
    LookUpAbsentTxRecordsAhead(vHashes);
    for (const uint256& hash : vHashes) {
        CTxIndex txindex;
        EXPECT_FALSE(TxDBProbe("r").ReadTxIndex(hash, txindex));
        EXPECT_FALSE(TxDBProbe("r").ContainsTx(hash));
    }
    // Half in one batch, the other half alone; each looked up ahead once more before its
    // write is read, as a reader ahead of the writer would.
    ASSERT_TRUE(writer.TxnBegin());
    for (int n = 0; n < 20; n++) ASSERT_TRUE(writer.UpdateTxIndex(vHashes[n], record));
    ASSERT_TRUE(writer.TxnCommit());
    for (int n = 20; n < 40; n++) ASSERT_TRUE(writer.UpdateTxIndex(vHashes[n], record));
    LookUpAbsentTxRecordsAhead(vHashes);
    for (const uint256& hash : vHashes) {
        CTxIndex txindex;
        EXPECT_TRUE(TxDBProbe("r").ReadTxIndex(hash, txindex)) << hash.GetHex();
        EXPECT_TRUE(TxDBProbe("r").ContainsTx(hash)) << hash.GetHex();
    }
    // An erased record is absent again, and so noted.
    ASSERT_TRUE(writer.Erase(std::make_pair(std::string("tx"), vHashes[0])));
    LookUpAbsentTxRecordsAhead(vHashes);
    CTxIndex txindex;
    EXPECT_FALSE(TxDBProbe("r").ReadTxIndex(vHashes[0], txindex));
    ASSERT_TRUE(writer.UpdateTxIndex(vHashes[0], record));
    EXPECT_TRUE(TxDBProbe("r").ReadTxIndex(vHashes[0], txindex));
}

// The reader ahead runs on its own thread while blocks are committed. Here it looks up the
// records of the next batches over and over while the writer commits them one batch after
// another and then reads each record it committed: an absence looked up while its record
// was being written must never be kept.
TEST_F(TxDBTest, AbsencesLookedUpDuringCommitsAreNeverKeptStale) {
    const int nBatches = 3000, nPerBatch = 6;
    // Records too long for the memory of recent ones, which would otherwise answer first.
    const unsigned int nOutputs = 12;
    auto hashOf = [](int nBatch, int i) { return uint256(1000000 + nBatch * nPerBatch + i); };
    TxDBProbe writer("cr+");
    std::atomic<int> nCommitted{0};
    std::atomic<bool> fStop{false};
    std::thread ahead([&] {
        std::vector<uint256> vHashes;
        while (!fStop) {
            const int nFirst = nCommitted.load();
            vHashes.clear();
            for (int b = nFirst; b < std::min(nBatches, nFirst + 3); b++)
                for (int i = 0; i < nPerBatch; i++) vHashes.push_back(hashOf(b, i));
            LookUpAbsentTxRecordsAhead(vHashes);
        }
    });
    int nMissing = 0;
    for (int b = 0; b < nBatches; b++) {
        ASSERT_TRUE(writer.TxnBegin());
        for (int i = 0; i < nPerBatch; i++)
            ASSERT_TRUE(writer.UpdateTxIndex(hashOf(b, i), CTxIndex(CDiskTxPos(1, 100 + b, 180 + i), nOutputs)));
        ASSERT_TRUE(writer.TxnCommit());
        nCommitted = b + 1;
        for (int i = 0; i < nPerBatch; i++) {
            CTxIndex txindex;
            if (!writer.ReadTxIndex(hashOf(b, i), txindex)) nMissing++;
        }
    }
    fStop = true;
    ahead.join();
    EXPECT_EQ(nMissing, 0);
}

}  // namespace
