// Entry point shared by every test executable. Every test process gets its own
// temporary data directory, so nothing a test logs or writes reaches the user's
// real data directory; it is removed when the process ends. Locks are order-checked.
// The node's address manager is a process-wide object that many network tests fill; each
// test gets it back as it was before the test, so the tests of one program pass the same
// run together as one by one.
#include "net/addrman.h"
#include "node/layerhooks.h"
#include "support/options.h"
#include "support/sync.h"
#include "support/version.h"

#include <gtest/gtest.h>

#include <boost/filesystem.hpp>

#include <cstdlib>

namespace {

class AddrManRestorer : public ::testing::EmptyTestEventListener {
    CDataStream ssSaved{SERIAL_DISK, CLIENT_VERSION};

    void OnTestStart(const ::testing::TestInfo&) override {
        ssSaved.clear();
        addrman.Serialize(ssSaved, SERIAL_DISK, CLIENT_VERSION);
    }
    void OnTestEnd(const ::testing::TestInfo&) override {
        addrman.Unserialize(ssSaved, SERIAL_DISK, CLIENT_VERSION);
    }
};

}  // namespace

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    ::testing::UnitTest::GetInstance()->listeners().Append(new AddrManRestorer);
    // As start-up does: the chain reaches peers and wallets through these hooks.
    ConnectLayerHooks();

    // Every test runs with the lock-order checker: an inversion fails the test that made it.
    fCheckLockOrder = true;
    SetLockOrderViolationHandler([](const std::string& strReport) { ADD_FAILURE() << strReport; });

    namespace fs = boost::filesystem;
    // A death test of the "threadsafe" style runs the program again for its statement; that
    // child ends by exiting or dying, never through the clean-up below. It works in its
    // parent's directory and makes its temporary files there, so the parent removes
    // everything either of them made.
    const char* pszParentDir = std::getenv("MOSVANTREL_TEST_PROCESS_DIR");
    const bool fDeathTestChild = !GTEST_FLAG_GET(internal_run_death_test).empty() && pszParentDir != nullptr;
    fs::path dataDir;
    if (fDeathTestChild) {
        dataDir = pszParentDir;
        setenv("TMPDIR", pszParentDir, 1);
    } else {
        dataDir = fs::temp_directory_path() / fs::unique_path("mosvantrel-test-%%%%-%%%%-%%%%");
        fs::create_directories(dataDir);
        setenv("MOSVANTREL_TEST_PROCESS_DIR", dataDir.string().c_str(), 1);
    }
    mapArgs["-datadir"] = dataDir.string();
    ClearDatadirCache();

    const int result = RUN_ALL_TESTS();

    boost::system::error_code ignored;
    if (!fDeathTestChild) fs::remove_all(dataDir, ignored);
    return result;
}
