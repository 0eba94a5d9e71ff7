// Writes of the index database that run out of memory. This binary's operator new can be
// told to refuse one allocation of the calling thread, the Nth from now; leveldb's own
// allocations come through it too. Every N from the first allocation of a commit to past
// its last is tried: whatever the refusal hits, the handle writes nothing after it that
// could damage the log, and the database opens again with what was committed.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <new>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include <boost/filesystem.hpp>

#include "chain/txdb.h"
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
        "Error: Out of memory while writing the block index database. mosVantrel stops so that the index is not "
        "damaged; start it again once memory is free.";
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
        CloseIndexDatabase();
        fs::remove_all(IndexDirectoryPath());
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

        CloseIndexDatabase();
        std::optional<TxDBProbe> reopened;
        try {
            reopened.emplace("r");
        } catch (const std::exception& e) {
            ADD_FAILURE() << strCase << ": the index does not open again: " << e.what();
            continue;
        }
        int nKept = 0;
        EXPECT_TRUE(reopened->Read(std::string("kept"), nKept) && nKept == 1) << strCase;
        std::string strValue;
        const bool fFirst = reopened->Read(std::string("batch0"), strValue);
        for (int i = 1; i < 4; i++)
            EXPECT_EQ(reopened->Read("batch" + std::to_string(i), strValue), fFirst) << strCase << ": half a batch";
        if (fCommitted) {
            EXPECT_TRUE(fFirst) << strCase;
        }
        EXPECT_EQ(reopened->Read(std::string("later"), strValue), fLater) << strCase;
        reopened.reset();
    }
    EXPECT_TRUE(fPassedTheLastAllocation) << "the commit still allocates after 2000 allocations";
    EXPECT_GT(nStoppedCases, 0) << "no refusal met leveldb's write: the case under test was not reached";
}

}  // namespace
