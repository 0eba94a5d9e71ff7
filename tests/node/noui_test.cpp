/*
 * Tests the console handlers that answer the user interface signals when there is no window, and
 * the shutdown request that goes through the same signals. The handlers are called directly first,
 * with both output streams captured, and then through the global uiInterface after noui_connect
 * has attached them. That hub is shared by the whole test program, so the fixture detaches the
 * handlers after each test, and the slot counts and empty-signal checks rely on it.
 */
#include "node/noui.h"
#include "node/shutdown.h"
#include "support/logging.h"
#include "support/ui_interface.h"

#include <gtest/gtest.h>

#include <boost/signals2/connection.hpp>

#include <string>

namespace {

// Log lines go to standard output here so that a test can read them without a data
// directory.
class ConsoleHandlers : public ::testing::Test {
protected:
    void SetUp() override
    {
        fSavedPrintToConsole = fPrintToConsole;
        fPrintToConsole = true;
    }
    // Boost.Signals2 finds the slots by comparing the function, so this removes the handlers
    // whichever way a test connected them, and does nothing in a test that connected none.
    void TearDown() override
    {
        fPrintToConsole = fSavedPrintToConsole;
        // Leave the global hub as other tests of this program expect to find it.
        uiInterface.ThreadSafeMessageBox.disconnect(noui_ThreadSafeMessageBox);
        uiInterface.ThreadSafeAskFee.disconnect(noui_ThreadSafeAskFee);
    }
    bool fSavedPrintToConsole = false;
};

// What a call wrote to the log (standard output here) and to standard error.
struct ConsoleOutput {
    std::string log;
    std::string err;
};

// Runs f with both streams redirected and returns what it wrote. Both captures must be collected,
// as GoogleTest allows one active capture per stream and aborts when a second one starts. The
// output of a failed expectation inside f lands in log as well.
template <typename F>
ConsoleOutput CaptureConsole(F f)
{
    testing::internal::CaptureStdout();
    testing::internal::CaptureStderr();
    f();
    ConsoleOutput out;
    out.err = testing::internal::GetCapturedStderr();
    out.log = testing::internal::GetCapturedStdout();
    return out;
}

const char kLockError[] =
    "Cannot obtain a lock on data directory /tmp/x. mosVantrel is probably already running.";

TEST_F(ConsoleHandlers, MessageBoxWritesCaptionAndMessageToLogAndStderr)
{
    // The style changes nothing in the output: each one gives the same single line on both
    // streams. The comparison with the log also needs log timestamps to be off, as a prefix would
    // make the two differ.
    for (int style : {0, 0x40004, 0x40104, 0x104}) {
        const ConsoleOutput out = CaptureConsole([&] { noui_ThreadSafeMessageBox(kLockError, "mosVantrel", style); });
        EXPECT_EQ(out.err, std::string("mosVantrel: ") + kLockError + "\n") << style;
        EXPECT_EQ(out.log, out.err) << style;
    }
}

// Caption and message contain format specifiers that must come out unchanged. Used as a format
// string, the %s would read an argument that was not passed.
TEST_F(ConsoleHandlers, MessageTextIsNotTakenAsAFormat)
{
    const ConsoleOutput out = CaptureConsole([] { noui_ThreadSafeMessageBox("100% of %s done", "cap%d", STYLE_ERROR); });
    EXPECT_EQ(out.err, "cap%d: 100% of %s done\n");
    EXPECT_EQ(out.log, "cap%d: 100% of %s done\n");
}

// The handler agrees whatever the amount, be it zero, large or negative, as nobody is there to be
// asked.
TEST_F(ConsoleHandlers, AskFeeAgreesWithoutOutput)
{
    const ConsoleOutput out = CaptureConsole([] {
        EXPECT_TRUE(noui_ThreadSafeAskFee(0, "Sending..."));
        EXPECT_TRUE(noui_ThreadSafeAskFee(1000000000, "Sending..."));
        EXPECT_TRUE(noui_ThreadSafeAskFee(-1, ""));
    });
    EXPECT_EQ(out.err, "");
    EXPECT_EQ(out.log, "");
}

TEST_F(ConsoleHandlers, ConnectWiresOnlyMessageBoxAndFeeQuestion)
{
    // Without a handler the question is answered with false, so the true after noui_connect comes
    // from the newly attached one.
    EXPECT_FALSE(uiInterface.ThreadSafeAskFee(10000, "Sending..."));
    noui_connect();
    EXPECT_EQ(uiInterface.ThreadSafeMessageBox.num_slots(), 1u);
    EXPECT_EQ(uiInterface.ThreadSafeAskFee.num_slots(), 1u);
    EXPECT_TRUE(uiInterface.ThreadSafeAskFee(10000, "Sending..."));

    const ConsoleOutput out = CaptureConsole(
        [] { uiInterface.ThreadSafeMessageBox("Error loading wallet.dat", "mosVantrel", STYLE_ERROR); });
    EXPECT_EQ(out.err, "mosVantrel: Error loading wallet.dat\n");
    EXPECT_EQ(out.log, "mosVantrel: Error loading wallet.dat\n");

    // Nothing answers progress, translation or the shutdown request.
    EXPECT_TRUE(uiInterface.InitMessage.empty());
    EXPECT_TRUE(uiInterface.Translate.empty());
    EXPECT_TRUE(uiInterface.QueueShutdown.empty());
    // With no translator connected, the lookup hands back the text it was given.
    EXPECT_EQ(_("Loading addresses..."), "Loading addresses...");
    // Has to return normally although no handler is attached to the request.
    StartShutdown();
}

TEST_F(ConsoleHandlers, ConnectAppendsAfterExistingHandlers)
{
    // This handler refuses and the console one agrees. The true below shows that the later
    // connection decides the answer.
    boost::signals2::scoped_connection earlier =
        uiInterface.ThreadSafeAskFee.connect([](int64_t, const std::string&) { return false; });
    noui_connect();
    EXPECT_TRUE(uiInterface.ThreadSafeAskFee(10000, "Sending..."));
}

TEST(StartShutdown, RaisesQueueShutdownOnce)
{
    int nRequests = 0;
    // Declared after nRequests and so destroyed first, which ends the connection before the
    // counter it refers to is gone.
    boost::signals2::scoped_connection c = uiInterface.QueueShutdown.connect([&] { ++nRequests; });
    StartShutdown();
    EXPECT_EQ(nRequests, 1);
    // Every call raises the signal anew; nothing remembers that shutdown was already requested, so
    // the count goes to 2.
    StartShutdown();
    EXPECT_EQ(nRequests, 2);
}

TEST(StartShutdown, WithoutHandlerReturnsAtOnce)
{
    // Stops the test if a handler from elsewhere is still attached, since the call below would
    // then trigger it.
    ASSERT_TRUE(uiInterface.QueueShutdown.empty());
    StartShutdown();
}

}  // namespace
