// Entry point shared by every test executable. Every test process gets its own
// temporary data directory, so nothing a test logs or writes reaches the user's
// real data directory; it is removed when the process ends. Locks are order-checked.
#include "support/options.h"
#include "support/sync.h"

#include <gtest/gtest.h>

#include <boost/filesystem.hpp>

#include <cstdlib>

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);

    // Every test runs with the lock-order checker: an inversion fails the test that made it.
    fCheckLockOrder = true;
    SetLockOrderViolationHandler([](const std::string& strReport) { ADD_FAILURE() << strReport; });

    namespace fs = boost::filesystem;
    const fs::path dataDir = fs::temp_directory_path() / fs::unique_path("mosvantrel-test-%%%%-%%%%-%%%%");
    fs::create_directories(dataDir);
    mapArgs["-datadir"] = dataDir.string();
    ClearDatadirCache();

    const int result = RUN_ALL_TESTS();

    boost::system::error_code ignored;
    fs::remove_all(dataDir, ignored);
    return result;
}
