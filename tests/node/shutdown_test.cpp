#include "node/shutdown.h"

#include <gtest/gtest.h>

#include <boost/filesystem/operations.hpp>
#include <boost/signals2/connection.hpp>

#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <string>
#include <thread>

#include "support/globals.h"
#include "support/logging.h"
#include "support/options.h"
#include "support/ui_interface.h"

#include "common/thread_wakeups.h"
#include "support/test_helpers.h"

namespace {

namespace fs = boost::filesystem;

// The wait of the node without the GUI ends on the stop request, whichever thread raises
// it, and on a termination signal, which can only set a flag.
TEST(HeadlessShutdown, StartShutdownWakesTheMainLoop)
{
    EXPECT_EXIT(
        {
            boost::signals2::scoped_connection c(ConnectHeadlessShutdownHandler());
            std::thread requester([] {
                std::this_thread::sleep_for(std::chrono::milliseconds(50));
                StartShutdown();
            });
            WaitForShutdownRequest();
            requester.join();
            exit(fRequestShutdown ? 2 : 0);
        },
        ::testing::ExitedWithCode(0), "");
}

TEST(HeadlessShutdown, TerminationSignalWakesTheMainLoop)
{
    EXPECT_EXIT(
        {
            signal(SIGTERM, HandleSIGTERM);
            std::thread killer([] {
                std::this_thread::sleep_for(std::chrono::milliseconds(50));
                kill(getpid(), SIGTERM);
            });
            WaitForShutdownRequest();
            killer.join();
            exit(fRequestShutdown ? 0 : 2);
        },
        ::testing::ExitedWithCode(0), "");
}

// The main thread of a node without the GUI sleeps until it is asked to stop: over two
// seconds it wakes at most a few times (20 times while it looked at the signal flag every
// 100 ms), and a termination signal or a stop request after that still ends the wait.
TEST(HeadlessShutdown, TheMainLoopSleepsUntilAsked)
{
    for (const bool fSignal : {true, false}) {
        EXPECT_EXIT(
            {
                boost::signals2::scoped_connection c(ConnectHeadlessShutdownHandler());
                signal(SIGTERM, HandleSIGTERM);
                std::atomic<long> nTid{0};
                std::thread waiter([&nTid] {
                    nTid = thread_wakeups::CurrentThreadId();
                    WaitForShutdownRequest();
                });
                while (nTid == 0) std::this_thread::sleep_for(std::chrono::milliseconds(1));
                std::this_thread::sleep_for(std::chrono::milliseconds(100));
                const long nBefore = thread_wakeups::Count(nTid);
                std::this_thread::sleep_for(std::chrono::seconds(2));
                const long nWakeups = thread_wakeups::Count(nTid) - nBefore;
                if (fSignal)
                    kill(getpid(), SIGTERM);
                else
                    StartShutdown();
                waiter.join();
                if (nBefore < 0) exit(3);
                exit(nWakeups <= 4 ? 0 : 2);
            },
            ::testing::ExitedWithCode(0), "")
            << (fSignal ? "a termination signal" : "a stop request");
    }
}

// Only the first caller tears down; a second one waits for it to finish and then ends its
// own thread without ever returning.
TEST(Shutdown, SecondCallerNeverReturns)
{
    EXPECT_EXIT(
        {
            std::atomic<bool> fSecondReturned(false);
            std::atomic<bool> fSecondStarted(false);
            std::thread second([&] {
                // Let the first caller claim the teardown first.
                while (!fShutdown) std::this_thread::sleep_for(std::chrono::milliseconds(1));
                fSecondStarted = true;
                Shutdown(nullptr);
                fSecondReturned = true;
            });
            Shutdown(nullptr);
            second.join();  // pthread_exit ends the thread, so join returns
            exit(fSecondStarted && !fSecondReturned && fShutdown ? 0 : 2);
        },
        ::testing::ExitedWithCode(0), "");
}

class PidFile : public ::testing::Test {
protected:
    void SetUp() override { mapArgs["-pid"] = (GetDataDir() / "test.pid").string(); }
    void TearDown() override
    {
        boost::system::error_code ec;
        fs::remove(GetPidFile(), ec);
        mapArgs.erase("-pid");
    }
};

TEST_F(PidFile, WrittenAtStartAndRemovedAtTheEnd)
{
    ASSERT_TRUE(WriteOwnPidFile());
    EXPECT_EQ(support_test::ReadFile(GetPidFile()), std::to_string(getpid()) + "\n");
    RemoveOwnPidFile();
    EXPECT_FALSE(fs::exists(GetPidFile()));
}

TEST_F(PidFile, SomebodyElsesFileIsLeftAlone)
{
    // Another process's number: a fixed one is this test's own now and then.
    const std::string strOther = std::to_string(getpid() + 1) + "\n";
    // Never written by this process: removal leaves it.
    {
        FILE* file = fopen(GetPidFile().string().c_str(), "w");
        ASSERT_NE(file, nullptr);
        fputs(strOther.c_str(), file);
        fclose(file);
    }
    RemoveOwnPidFile();
    EXPECT_TRUE(fs::exists(GetPidFile()));

    // Written, then replaced by another program's: still left.
    ASSERT_TRUE(WriteOwnPidFile());
    {
        FILE* file = fopen(GetPidFile().string().c_str(), "w");
        ASSERT_NE(file, nullptr);
        fputs(strOther.c_str(), file);
        fclose(file);
    }
    RemoveOwnPidFile();
    EXPECT_EQ(support_test::ReadFile(GetPidFile()), strOther);
}

TEST_F(PidFile, UnwritablePlaceIsReported)
{
    mapArgs["-pid"] = (GetDataDir() / "no-such-directory" / "test.pid").string();
    EXPECT_FALSE(WriteOwnPidFile());
    RemoveOwnPidFile();
}

}  // namespace
