// Writes of the block store that the volume refuses: a block file on a device that is always
// full (/dev/full), and an index database over a leveldb environment that refuses writes
// while the test says the disk is full.
#include <gtest/gtest.h>

#include <atomic>
#include <ios>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <boost/filesystem.hpp>
#include <leveldb/env.h>

#include "chain/blockfile.h"
#include "chain/txdb.h"
#include "common/chain_fixture.h"
#include "crypto/script.h"
#include "primitives/block.h"
#include "primitives/transaction.h"
#include "support/globals.h"
#include "support/logging.h"
#include "support/ui_interface.h"

namespace fs = boost::filesystem;

namespace {

const char* const kLowDisk = "Warning: Disk space is low!";

class TxDBProbe : public CTxDB {
public:
    using CTxDB::CTxDB;
    using CTxDB::Erase;
    using CTxDB::Read;
    using CTxDB::Write;
};

// A file of a volume that fills up: while the volume is full an append is dropped and
// reported as the file layer reports a full disk. leveldb's log then counts the record as
// written all the same, as it does over a real full disk.
class FillingFile : public leveldb::WritableFile {
public:
    FillingFile(leveldb::WritableFile* targetIn, const std::string& nameIn, const std::atomic<bool>& fFullIn)
        : target(targetIn), name(nameIn), fFull(fFullIn) {}
    leveldb::Status Append(const leveldb::Slice& data) override {
        if (fFull) return leveldb::Status::IOError(name, "No space left on device");
        return target->Append(data);
    }
    leveldb::Status Close() override { return target->Close(); }
    leveldb::Status Flush() override { return target->Flush(); }
    leveldb::Status Sync() override { return target->Sync(); }

private:
    std::unique_ptr<leveldb::WritableFile> target;
    std::string name;
    const std::atomic<bool>& fFull;
};

class FillingEnv : public leveldb::EnvWrapper {
public:
    FillingEnv() : leveldb::EnvWrapper(leveldb::Env::Default()) {}
    leveldb::Status NewWritableFile(const std::string& name, leveldb::WritableFile** result) override {
        return Wrap(target()->NewWritableFile(name, result), name, result);
    }
    leveldb::Status NewAppendableFile(const std::string& name, leveldb::WritableFile** result) override {
        return Wrap(target()->NewAppendableFile(name, result), name, result);
    }
    std::atomic<bool> fFull{false};

private:
    leveldb::Status Wrap(leveldb::Status status, const std::string& name, leveldb::WritableFile** result) {
        if (status.ok()) *result = new FillingFile(*result, name, fFull);
        return status;
    }
};

// A private data directory; records the boxes and shutdown requests a failed write raises,
// with a free-space probe the test sets, and restores what they change.
class FullDiskTest : public ::testing::Test {
protected:
    static uint64_t nFree;
    static int nAsked;
    static uint64_t Probe(const fs::path&) {
        nAsked++;
        return nFree;
    }

    void SetUp() override {
        savedWarning = GetMiscWarning();
        nFree = nMinDiskSpace + (1024ull << 20);
        nAsked = 0;
        SetDiskSpaceProbe(Probe);
        boxConnection = uiInterface.ThreadSafeMessageBox.connect(
            [this](const std::string& message, const std::string&, int style) { boxes.push_back({message, style}); });
        shutdownConnection = uiInterface.QueueShutdown.connect([this]() { nShutdownRequests++; });
    }
    void TearDown() override {
        CloseIndexDatabase();
        SetIndexEnvironmentForTests(nullptr);
        boxConnection.disconnect();
        shutdownConnection.disconnect();
        SetDiskSpaceProbe(nullptr);
        fShutdown = false;
        SetMiscWarning(savedWarning);
    }

    struct Box { std::string message; int style; };
    std::vector<Box> boxes;
    int nShutdownRequests = 0;
    std::string savedWarning;
    boost::signals2::connection boxConnection, shutdownConnection;
    PrivateDataDir dataDir{"mosvantrel-fulldisk"};
};
uint64_t FullDiskTest::nFree = 0;
int FullDiskTest::nAsked = 0;

CBlock BlockOfSize(size_t nScriptBytes) {
    CBlock block;
    block.nTime = 1545760000;
    block.nBits = 0x1d00ffff;
    CTransaction coinbase;
    coinbase.nTime = block.nTime;
    coinbase.vin.resize(1);
    coinbase.vin[0].scriptSig = CScript() << std::vector<unsigned char>(nScriptBytes, 0x51);
    coinbase.vout.push_back(CTxOut(0, CScript()));
    CTransaction coinstake;
    coinstake.nTime = block.nTime;
    coinstake.vin.push_back(CTxIn(uint256(1000), 0));
    coinstake.vout.push_back(CTxOut(0, CScript()));
    coinstake.vout.push_back(CTxOut(5000000, CScript() << OP_TRUE));
    block.vtx = {coinbase, coinstake};
    block.vchBlockSig = {0x30, 0x01, 0x02};
    block.hashMerkleRoot = block.BuildMerkleTree();
    return block;
}

// A block the volume refuses, small enough to wait in the stream's buffer (the flush
// fails) or larger than it (the write itself fails, and throws as block writes do), right
// after a look at the free space that found plenty: the volume is looked at again at once,
// and being full it stops the node with its warning, instead of refusing block after block
// for as long as the old answer stands in.
TEST_F(FullDiskTest, ARefusedBlockWriteLooksAtTheFreeSpaceAgain) {
    struct BlockCase { const char* what; size_t nScriptBytes; bool fThrows; };
    const BlockCase kCases[] = {{"a block within the stream's buffer", 100, false},
                                {"a block larger than the buffer", 40000, true}};
    fs::create_symlink("/dev/full", BlockFilePath(1));
    for (const auto& c : kCases) {
        boxes.clear();
        nShutdownRequests = 0;
        fShutdown = false;
        SetDiskSpaceProbe(Probe);
        nFree = nMinDiskSpace + (1024ull << 20);
        ASSERT_TRUE(CheckDiskSpace(1 << 20)) << c.what;
        ASSERT_TRUE(CheckDiskSpace(1 << 20)) << c.what;
        const int nAskedBefore = nAsked;
        nFree = 0;

        CBlock block = BlockOfSize(c.nScriptBytes);
        unsigned int nFile = 0, nPos = 0;
        if (c.fThrows)
            EXPECT_THROW(block.WriteToDisk(nFile, nPos), std::ios_base::failure) << c.what;
        else
            EXPECT_FALSE(block.WriteToDisk(nFile, nPos)) << c.what;
        EXPECT_EQ(nAsked, nAskedBefore + 1) << c.what;
        EXPECT_TRUE(fShutdown) << c.what;
        EXPECT_EQ(nShutdownRequests, 1) << c.what;
        ASSERT_EQ(boxes.size(), 1u) << c.what;
        EXPECT_EQ(boxes[0].message, kLowDisk) << c.what;
    }
}

// The writes that reach the database: a committed batch, and a record written or erased
// outside one. A write writes a new key with a value of nBytes, an erase removes a key
// written before the disk filled.
enum class IndexWriteKind { kBatch, kWrite, kErase };
struct IndexWriteCase { const char* what; IndexWriteKind kind; };
const IndexWriteCase kIndexWrites[] = {
    {"a batch", IndexWriteKind::kBatch}, {"a write", IndexWriteKind::kWrite}, {"an erase", IndexWriteKind::kErase}};

bool ApplyWrite(IndexWriteKind kind, TxDBProbe& db, const std::string& strNew, size_t nBytes,
                const std::string& strOld) {
    switch (kind) {
    case IndexWriteKind::kBatch:
        if (!db.TxnBegin()) return false;
        db.Write(strNew, std::string(nBytes, 'x'));
        return db.TxnCommit();
    case IndexWriteKind::kWrite:
        return db.Write(strNew, std::string(nBytes, 'x'));
    case IndexWriteKind::kErase:
        return db.Erase(strOld);
    }
    return false;
}

// After one write the full disk refused, the index takes no further one, even once the disk
// has room again: leveldb's log counts the refused record as written, so it splits a later
// record at places 10,000 bytes off its blocks' real ends, and the next open finds a
// record across a block's end and refuses the whole index as damaged. Left as it is, the log ends early and opens with every record
// written before the failure. The node is stopped with the full disk's warning, once.
TEST_F(FullDiskTest, AfterARefusedIndexWriteNoneFollowsAndTheIndexOpensWhole) {
    for (const auto& first : kIndexWrites) {
        for (const auto& later : kIndexWrites) {
            const std::string strCase = std::string(first.what) + " refused, then " + later.what;
            boxes.clear();
            nShutdownRequests = 0;
            fShutdown = false;
            CloseIndexDatabase();
            fs::remove_all(IndexDirectoryPath());
            FillingEnv env;
            SetIndexEnvironmentForTests(&env);
            {
                TxDBProbe db("cr+");
                ASSERT_TRUE(db.Write(std::string("kept"), 1)) << strCase;
                ASSERT_TRUE(db.Write(std::string("kept2"), 2)) << strCase;
                env.fFull = true;
                nFree = 0;
                const bool fFirst = ApplyWrite(first.kind, db, "lost", 10000, "kept");
                EXPECT_FALSE(fFirst) << strCase;
                env.fFull = false;
                nFree = nMinDiskSpace + (1024ull << 20);
                const bool fLater = ApplyWrite(later.kind, db, "later", 40000, "kept2");
                EXPECT_FALSE(fLater) << strCase << ": written after the refused write";
            }
            EXPECT_TRUE(fShutdown) << strCase;
            EXPECT_EQ(nShutdownRequests, 1) << strCase;
            EXPECT_EQ(boxes.size(), 1u) << strCase;
            if (!boxes.empty()) {
                EXPECT_EQ(boxes[0].message, kLowDisk) << strCase;
            }

            CloseIndexDatabase();
            SetIndexEnvironmentForTests(nullptr);
            std::optional<TxDBProbe> reopened;
            try {
                reopened.emplace("r");
            } catch (const std::exception& e) {
                ADD_FAILURE() << strCase << ": the index does not open again: " << e.what();
                continue;
            }
            int n = 0;
            EXPECT_TRUE(reopened->Read(std::string("kept"), n) && n == 1) << strCase;
            EXPECT_TRUE(reopened->Read(std::string("kept2"), n) && n == 2) << strCase;
            std::string strValue;
            EXPECT_FALSE(reopened->Read(std::string("lost"), strValue)) << strCase;
            EXPECT_FALSE(reopened->Read(std::string("later"), strValue)) << strCase;
            reopened.reset();
        }
    }
}

// A write refused on a volume with room (a failing device, say) stops the node too, with a
// message that names the database and what leveldb said; a new handle takes writes again.
TEST_F(FullDiskTest, ARefusedIndexWriteWithRoomLeftStopsWithItsOwnMessage) {
    FillingEnv env;
    SetIndexEnvironmentForTests(&env);
    {
        TxDBProbe db("cr+");
        env.fFull = true;
        EXPECT_FALSE(db.Write(std::string("lost"), 1));
        env.fFull = false;
    }
    EXPECT_TRUE(fShutdown);
    EXPECT_EQ(nShutdownRequests, 1);
    ASSERT_EQ(boxes.size(), 1u);
    const std::string strExpected = "Error: The block index database could not be written (IO error: " +
                                    (IndexDirectoryPath() / "000003.log").string() + ": No space left on device)";
    EXPECT_EQ(boxes[0].message.rfind(strExpected, 0), 0u) << boxes[0].message;
    EXPECT_EQ(boxes[0].style, STYLE_ERROR);
    EXPECT_EQ(GetMiscWarning(), boxes[0].message);

    CloseIndexDatabase();
    // Reopened over the default environment: the handle outlives this test's (its close
    // in TearDown syncs the log through it).
    SetIndexEnvironmentForTests(nullptr);
    TxDBProbe reopened("r+");
    EXPECT_TRUE(reopened.Write(std::string("written"), 2));
    EXPECT_EQ(nShutdownRequests, 1);
}

}  // namespace
