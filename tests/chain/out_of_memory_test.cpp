// Memory that runs short while the index is written and while a block becomes the tip.
// This binary's operator new can be told to refuse one allocation of the calling thread,
// the Nth from now; leveldb's own allocations come through it too. Every N from the first
// allocation of a step to past its last is tried: whatever the refusal hits, the index
// database writes nothing after it that could damage its log and opens again with what was
// committed, and the tip in memory is where the database has it, so the chain goes on.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <new>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include <boost/filesystem.hpp>
#include <leveldb/db.h>

#include "chain/txdb.h"
#include "chain_switch_fixture.h"
#include "common/chain_fixture.h"
#include "support/globals.h"
#include "support/logging.h"
#include "support/ui_interface.h"

namespace fs = boost::filesystem;

namespace {

// Allocations of this thread left before the refused one; negative: none is refused.
thread_local long nAllocationsBeforeRefusal = -1;
thread_local long nAllocationsCounted = 0;

}  // namespace

void* operator new(std::size_t nSize) {
    if (nAllocationsBeforeRefusal >= 0) {
        nAllocationsCounted++;
        if (nAllocationsBeforeRefusal-- == 0) throw std::bad_alloc();
    }
    if (void* p = std::malloc(nSize ? nSize : 1)) return p;
    throw std::bad_alloc();
}
// The library's operator delete frees with free(), which is what this new takes from.

namespace {

class TxDBProbe : public CTxDB {
public:
    using CTxDB::CTxDB;
    using CTxDB::Read;
    using CTxDB::Write;
};

// A handle that ran out of memory stays open (and its directory locked) for the rest of the
// process, as a node that stops would leave it: its directory is copied and the copy opened
// with leveldb alone. The records read back by key (CTxDB's keys are serialised strings).
class IndexCopy {
public:
    IndexCopy() {
        const fs::path copy = fs::path(IndexDirectoryPath().string() + "-copy");
        fs::remove_all(copy);
        fs::create_directories(copy);
        for (const auto& entry : fs::directory_iterator(IndexDirectoryPath()))
            if (entry.path().filename() != "LOCK") fs::copy_file(entry.path(), copy / entry.path().filename());
        leveldb::Options options;
        options.paranoid_checks = true;
        status = leveldb::DB::Open(options, copy.string(), &db);
    }
    ~IndexCopy() { delete db; }
    bool Opened() const { return status.ok(); }
    std::string Error() const { return status.ToString(); }
    bool Read(const std::string& strKey, std::string& strValue) {
        const std::string strSerialised = std::string(1, char(strKey.size())) + strKey;
        return db->Get(leveldb::ReadOptions(), strSerialised, &strValue).ok();
    }

private:
    leveldb::DB* db = nullptr;
    leveldb::Status status;
};

// Records the boxes and shutdown requests a failed write raises, and restores what it changes.
class IndexOutOfMemoryTest : public ::testing::Test {
protected:
    void SetUp() override {
        savedWarning = GetMiscWarning();
        boxConnection = uiInterface.ThreadSafeMessageBox.connect(
            [this](const std::string& message, const std::string&, int) { boxes.push_back(message); });
        shutdownConnection = uiInterface.QueueShutdown.connect([this]() { nShutdownRequests++; });
    }
    void TearDown() override {
        nAllocationsBeforeRefusal = -1;
        CloseIndexDatabase();
        boxConnection.disconnect();
        shutdownConnection.disconnect();
        fShutdown = false;
        SetMiscWarning(savedWarning);
    }

    std::vector<std::string> boxes;
    int nShutdownRequests = 0;
    std::string savedWarning;
    boost::signals2::connection boxConnection, shutdownConnection;
    PrivateDataDir dataDir{"mosvantrel-index-oom"};
};

// A commit of records long enough that leveldb takes room for each of them alone, then a
// second write; the Nth allocation of the commit refused, for every N up to one past the
// commit's last allocation. Where the refusal met leveldb's write, the node stops with
// its message and no later write is taken (a later one would reuse the sequence numbers
// of the broken one, and the log would end every later start with an assertion). The
// database opens again holding what was written before, and the commit whole or not at all.
TEST_F(IndexOutOfMemoryTest, ARefusalDuringACommitLeavesAnIndexThatOpensWhole) {
    const std::string strMessage =
        "Error: Out of memory in the block index database. mosVantrel stops so that the index is not damaged; "
        "start it again once memory is free.";
    // A write queued behind one that an exception left in leveldb's queue waits for ever:
    // the test ends with a message instead of at the test runner's time limit.
    static std::atomic<bool> fDone{false};
    std::thread([] {
        for (int i = 0; i < 1200 && !fDone; i++) std::this_thread::sleep_for(std::chrono::milliseconds(100));
        if (fDone) return;
        std::fputs("the index still hangs after 120 s: a write waits behind one that ran out of memory\n", stderr);
        std::_Exit(1);
    }).detach();
    struct Done {
        ~Done() { fDone = true; }
    } done;
    int nStoppedCases = 0;
    bool fPassedTheLastAllocation = false;
    for (long n = 0; n < 2000 && !fPassedTheLastAllocation; n++) {
        const std::string strCase = "allocation " + std::to_string(n) + " of the commit refused";
        boxes.clear();
        nShutdownRequests = 0;
        fShutdown = false;
        // A directory of its own: one whose handle ran out of memory stays locked.
        std::optional<PrivateDataDir> caseDir;
        caseDir.emplace("mosvantrel-index-oom");
        bool fCommitted = false, fThrew = false, fLater = false;
        {
            TxDBProbe db("cr+");
            ASSERT_TRUE(db.Write(std::string("kept"), 1)) << strCase;
            ASSERT_TRUE(db.TxnBegin());
            for (int i = 0; i < 4; i++) db.Write("batch" + std::to_string(i), std::string(3000, char('a' + i)));
            nAllocationsCounted = 0;
            nAllocationsBeforeRefusal = n;
            try {
                fCommitted = db.TxnCommit();
            } catch (const std::bad_alloc&) {
                fThrew = true;
                db.TxnDiscard();
            }
            fPassedTheLastAllocation = nAllocationsBeforeRefusal >= 0;
            nAllocationsBeforeRefusal = -1;
            fLater = db.Write(std::string("later"), std::string(3000, 'z'));
        }
        if (fPassedTheLastAllocation) {
            EXPECT_TRUE(fCommitted && fLater) << "no allocation refused in " << nAllocationsCounted;
            EXPECT_EQ(nShutdownRequests, 0);
        } else if (fShutdown) {
            // The refusal met leveldb's write: a failed commit that stops the node, once.
            nStoppedCases++;
            EXPECT_FALSE(fCommitted) << strCase;
            EXPECT_FALSE(fLater) << strCase << ": written after a write that ran out of memory";
            EXPECT_EQ(nShutdownRequests, 1) << strCase;
            ASSERT_EQ(boxes.size(), 1u) << strCase;
            EXPECT_EQ(boxes[0], strMessage) << strCase;
        } else {
            // Met before leveldb (the batch being built) or after it: the handle goes on.
            EXPECT_TRUE(fThrew || fCommitted) << strCase;
            EXPECT_TRUE(fLater) << strCase;
            EXPECT_TRUE(boxes.empty()) << strCase;
        }

        IndexCopy reopened;
        CloseIndexDatabase();
        ASSERT_TRUE(reopened.Opened()) << strCase << ": the index does not open again: " << reopened.Error();
        std::string strValue;
        EXPECT_TRUE(reopened.Read("kept", strValue) && strValue == std::string("\x01\0\0\0", 4)) << strCase;
        const bool fFirst = reopened.Read("batch0", strValue);
        for (int i = 1; i < 4; i++)
            EXPECT_EQ(reopened.Read("batch" + std::to_string(i), strValue), fFirst) << strCase << ": half a batch";
        if (fCommitted) {
            EXPECT_TRUE(fFirst) << strCase;
        }
        EXPECT_EQ(reopened.Read("later", strValue), fLater) << strCase;
    }
    EXPECT_TRUE(fPassedTheLastAllocation) << "the commit still allocates after 2000 allocations";
    EXPECT_GT(nStoppedCases, 0) << "no refusal met leveldb's write: the case under test was not reached";
}

class TipOutOfMemoryTest : public ChainSwitchTest {};

// Each pass mines a block on the tip, then refuses the Nth allocation of its storing and
// switch (N from 0 to past the last, every one of them: the block's checks, its connection,
// the commit, the wallets' offers and the pool's clean-up after it). The exception leaves;
// the database and memory name the same tip; a block left off the chain is taken when it
// comes again, and the next block extends whichever tip stands. A refusal inside leveldb
// stops the node instead, and the index opens again on one of the two tips. Before, a refusal after
// the commit left memory on the old tip, and every later block failed, connecting the
// committed one a second time over its own records.
TEST_F(TipOutOfMemoryTest, ARefusalAnywhereInASwitchLeavesOneTipAndTheChainGoesOn) {
    std::optional<PrivateDataDir> dataDir;
    dataDir.emplace("mosvantrel-tip-oom");
    Install(12);
    int nRefusedAfterCommit = 0, nRefusedBefore = 0, nStopped = 0;
    bool fPassedTheLastAllocation = false;
    for (long n = 0; n < 5000 && !fPassedTheLastAllocation; n++) {
        const std::string strCase = "allocation " + std::to_string(n) + " of the switch refused";
        const CBlockIndex* pindexOldTip = pindexBest;
        ClockAfter(pindexBest->nTime + 2 * MinedChain::kDefaultSpacing);
        const CBlock block = Mine(pindexBest);
        const uint256 hash = block.GetHash();
        bool fThrew = false;
        {
            LOCK(cs_main);
            CBlock copy = block;
            unsigned int nFile = 0, nBlockPos = 0;
            ASSERT_TRUE(copy.WriteToDisk(nFile, nBlockPos));
            nAllocationsBeforeRefusal = n;
            try {
                copy.AddToBlockIndex(nFile, nBlockPos, hash);
            } catch (const std::bad_alloc&) {
                fThrew = true;
            }
            fPassedTheLastAllocation = nAllocationsBeforeRefusal >= 0;
            nAllocationsBeforeRefusal = -1;
        }
        ASSERT_EQ(fThrew, !fPassedTheLastAllocation) << strCase;
        if (fShutdown) {
            // The refusal met leveldb itself: the node stops, and the index opens again on
            // the old tip or the new one. The next pass starts on a fresh chain.
            nStopped++;
            {
                IndexCopy reopened;
                ASSERT_TRUE(reopened.Opened()) << strCase << ": the index does not open again: " << reopened.Error();
                std::string strBest;
                ASSERT_TRUE(reopened.Read("hashBestChain", strBest) && strBest.size() == 32) << strCase;
                uint256 hashCommitted;
                std::memcpy(hashCommitted.begin(), strBest.data(), 32);
                EXPECT_TRUE(hashCommitted == pindexOldTip->GetBlockHash() || hashCommitted == hash) << strCase;
            }
            chain.reset();
            fShutdown = false;
            dataDir.emplace("mosvantrel-tip-oom");
            Install(12);
            continue;
        }
        ASSERT_NE(pindexBest, nullptr) << strCase;
        ASSERT_EQ(CommittedBest(), hashBestChain) << strCase << ": the database and memory name other tips";
        ASSERT_EQ(pindexBest->GetBlockHash(), hashBestChain) << strCase;
        ASSERT_EQ(nBestHeight, pindexBest->nHeight) << strCase;
        ASSERT_EQ(nBestChainTrust, pindexBest->nChainTrust) << strCase;
        if (pindexBest != pindexOldTip) {
            ASSERT_EQ(hashBestChain, hash) << strCase;
            ASSERT_EQ(pindexOldTip->pnext, pindexBest) << strCase;
            if (fThrew) nRefusedAfterCommit++;
        } else {
            // Nothing of the switch was written: the block is taken as if it came again.
            nRefusedBefore++;
            EXPECT_EQ(mapBlockIndex.count(hash), 0u) << strCase << ": an entry left off the chain";
            bool fResult = false;
            LogCapture log;
            Add(block, &fResult);
            ASSERT_TRUE(fResult) << strCase << ": the block refused when it came again: " << log.Text();
            ASSERT_EQ(hashBestChain, hash) << strCase;
        }
        ASSERT_EQ(CommittedBest(), hashBestChain) << strCase;
    }
    EXPECT_TRUE(fPassedTheLastAllocation) << "the switch still allocates after 5000 allocations";
    EXPECT_GT(nRefusedBefore, 0);
    EXPECT_GT(nStopped, 0);
    EXPECT_GT(nRefusedAfterCommit, 0) << "no refusal came after the commit: the case under test was not reached";
    // The chain goes on from the last tip.
    bool fResult = false;
    ClockAfter(pindexBest->nTime + 2 * MinedChain::kDefaultSpacing);
    const CBlock blockNext = Mine(pindexBest);
    Add(blockNext, &fResult);
    EXPECT_TRUE(fResult);
    EXPECT_EQ(hashBestChain, blockNext.GetHash());
}

}  // namespace
