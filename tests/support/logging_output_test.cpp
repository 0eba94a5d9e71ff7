// The log's outputs when what is behind them fails: a full device, a pipe or FIFO whose
// reader stops or goes away, a FIFO in debug.log's place at start-up.
#include "support/logging.h"
#include "support/logging_output.h"

#include "support/options.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <future>
#include <map>
#include <string>
#include <thread>

#include <boost/filesystem/operations.hpp>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "test_helpers.h"

namespace fs = boost::filesystem;

namespace {

using support_test::ReadFile;

// A temporary data directory for the logger, as in the logging tests; SIGPIPE at its
// default, as in a node that has not started its RPC server, so that a write raising it
// would end the test.
class LogOutputTest : public ::testing::Test {
protected:
    void SetUp() override {
        savedArgs = mapArgs;
        tempDir = fs::temp_directory_path() / fs::unique_path("mosvantrel-logout-%%%%-%%%%-%%%%");
        fs::create_directories(tempDir);
        previousPipeAction = signal(SIGPIPE, SIG_DFL);
        fPrintToConsole = fPrintToDebugger = fLogTimestamps = false;
        // The tests' first lines must not count as logged together with the last lines of
        // another thread (which would leave them to the log thread).
        FlushDebugLog();
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    void TearDown() override {
        signal(SIGPIPE, previousPipeAction);
        fPrintToConsole = false;
        // Leave the logger on a file of this directory, which then goes, with what a test
        // left counted as lost said there rather than in the next test's log.
        PointAt(tempDir / "end");
        OutputDebugStringF("end of the test\n");
        mapArgs = savedArgs;
        ClearDatadirCache();
        boost::system::error_code ec;
        fs::remove_all(tempDir, ec);
    }

    // Makes the next line open dir's debug.log.
    void PointAt(const fs::path& dir) {
        fs::create_directories(dir);
        mapArgs["-datadir"] = dir.string();
        ClearDatadirCache();
        fReopenDebugLog = true;
    }

    fs::path tempDir;

private:
    std::map<std::string, std::string> savedArgs;
    void (*previousPipeAction)(int) = SIG_DFL;
};

}  // namespace

// A device that refuses every write (a full disk): the lines are lost, not the process's
// time, and where writing works again the log says how many are missing and why.
TEST_F(LogOutputTest, LinesAFullDeviceRefusedAreCountedWhereTheLogGoesOn) {
    const fs::path dir = tempDir / "full";
    fs::create_directories(dir);
    fs::create_symlink("/dev/full", dir / "debug.log");
    PointAt(dir);
    EXPECT_EQ(OutputDebugStringF("lost one\n"), 0);
    EXPECT_EQ(OutputDebugStringF("lost %s\n", "two"), 0);

    PointAt(tempDir);
    EXPECT_EQ(OutputDebugStringF("back\n"), 5);
    EXPECT_EQ(ReadFile(tempDir / "debug.log"), "2 log lines could not be written (No space left on device)\nback\n");
    OutputDebugStringF("after\n");
    EXPECT_EQ(ReadFile(tempDir / "debug.log"),
              "2 log lines could not be written (No space left on device)\nback\nafter\n")
        << "the gap is reported once";
}

// debug.log a FIFO: nothing waits for a reader that is not there (the start-up's cut of the
// log, the first line), lines reach a reader once there is one, a reader that goes away
// raises no SIGPIPE, and a reader that stops holds a line no longer than the patience.
TEST_F(LogOutputTest, AFifoInPlaceOfTheLogNeverHoldsTheProcess) {
    const fs::path fifo = tempDir / "debug.log";
    ASSERT_EQ(mkfifo(fifo.string().c_str(), 0600), 0);
    mapArgs["-datadir"] = tempDir.string();
    ClearDatadirCache();

    // Opening it for reading would wait for a writer: a writer of our own releases a cut
    // that waits, so that the test fails instead of hanging.
    auto shrink = std::async(std::launch::async, [] { ShrinkDebugFile(); });
    if (shrink.wait_for(std::chrono::seconds(10)) != std::future_status::ready) {
        const int fdRelease = open(fifo.string().c_str(), O_RDWR);
        shrink.wait();
        close(fdRelease);
        FAIL() << "ShrinkDebugFile waited for a writer of the FIFO";
    }
    EXPECT_TRUE(fs::is_other(fifo)) << "the FIFO is left as it is";

    fReopenDebugLog = true;
    // Flushed, as a line that follows another thread's at once is left to the log thread.
    auto first = std::async(std::launch::async, [] {
        OutputDebugStringF("nobody reads\n");
        FlushDebugLog();
    });
    if (first.wait_for(std::chrono::seconds(10)) != std::future_status::ready) {
        const int fdRelease = open(fifo.string().c_str(), O_RDONLY | O_NONBLOCK);
        first.wait();
        close(fdRelease);
        FAIL() << "the first line waited for a reader of the FIFO";
    }
    // The next line from this thread, not one left to the log thread as a line logged
    // together with another thread's would be.
    std::this_thread::sleep_for(std::chrono::milliseconds(20));

    const int fdRead = open(fifo.string().c_str(), O_RDONLY | O_NONBLOCK);
    ASSERT_GE(fdRead, 0);
    std::string strRead(16384, '\0');
    EXPECT_GT(OutputDebugStringF("read\n"), 0);
    ssize_t nRead = read(fdRead, &strRead[0], strRead.size());
    ASSERT_GT(nRead, 0);
    EXPECT_EQ(strRead.substr(0, nRead),
              "1 log line could not be written (debug.log could not be opened: No such device or address)\nread\n");

    // A reader that stops, on a pipe that holds two pages: a line of more than that is
    // cut short.
    ASSERT_EQ(fcntl(fdRead, F_SETPIPE_SZ, 8192), 8192);
    const std::string strLong(10000, 'x');
    const auto tpStart = std::chrono::steady_clock::now();
    EXPECT_EQ(OutputDebugStringF("%s\n", strLong.c_str()), 0) << "more than the reader takes";
    const auto tpWaited = std::chrono::steady_clock::now();
    EXPECT_EQ(OutputDebugStringF("dropped at once\n"), 0);
    const auto tpDropped = std::chrono::steady_clock::now();
    // Bounds of liveness, not of speed: without them the writes would never return.
    EXPECT_LT(tpWaited - tpStart, kLogReaderPatience * 5);
    EXPECT_LT(tpDropped - tpWaited, kLogReaderPatience) << "no second wait for a reader that stopped";

    ASSERT_EQ(read(fdRead, &strRead[0], strRead.size()), 8192);
    EXPECT_EQ(strRead.substr(0, 8192), std::string(8192, 'x'));
    EXPECT_GT(OutputDebugStringF("read again\n"), 0);
    nRead = read(fdRead, &strRead[0], strRead.size());
    ASSERT_GT(nRead, 0);
    // The line the stop cut short is ended before the count of what is missing.
    EXPECT_EQ(strRead.substr(0, nRead), "\n2 log lines could not be written (its reader took nothing for 2 s)\n"
                                        "read again\n");

    close(fdRead);
    EXPECT_EQ(OutputDebugStringF("reader gone\n"), 0) << "a write that fails, in a process that goes on";
    EXPECT_EQ(OutputDebugStringF("still here\n"), 0);
}

// -printtoconsole into a pipe whose reader has ended (a node's output piped into head):
// the lines are dropped and the process goes on.
TEST_F(LogOutputTest, ConsoleWithoutAReaderDropsLinesInsteadOfEndingTheProcess) {
    int fds[2];
    ASSERT_EQ(pipe(fds), 0);
    close(fds[0]);
    fflush(stdout);
    const int fdStdout = dup(STDOUT_FILENO);
    ASSERT_GE(fdStdout, 0);
    dup2(fds[1], STDOUT_FILENO);
    close(fds[1]);
    fPrintToConsole = true;
    const int nFirst = OutputDebugStringF("to nobody\n");
    const int nSecond = OutputDebugStringF("to nobody %d\n", 2);
    // Nothing of the lines may be left in the stream's buffer to raise the signal later.
    fflush(stdout);
    fPrintToConsole = false;
    dup2(fdStdout, STDOUT_FILENO);
    close(fdStdout);
    EXPECT_EQ(nFirst, 0);
    EXPECT_EQ(nSecond, 0);

    // Where the console takes lines again, it first says how many it missed.
    fPrintToConsole = true;
    testing::internal::CaptureStdout();
    OutputDebugStringF("read again\n");
    fPrintToConsole = false;
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "2 log lines could not be written (Broken pipe)\nread again\n");
}
