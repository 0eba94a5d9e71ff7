/*
 * Exercises the process-wide uiInterface object, the signals by which the node reaches a user
 * interface, along with its style and change constants. A test connects lambdas, fires the signal
 * as the node would, and compares what the handlers recorded or what the call returned. Since the
 * tests share one global object, handlers are held in scoped_connection and drop off at the end of
 * their scope. The tests that expect no handler rely on this, whatever order they run in.
 */
#include "support/ui_interface.h"
#include "support/uint256.h"

#include <gtest/gtest.h>

#include <boost/signals2/connection.hpp>

#include <string>
#include <vector>

namespace {

using boost::signals2::scoped_connection;

TEST(UiInterface, StyleFlagsAndChangeKinds)
{
    EXPECT_EQ(STYLE_OK, 0x4);
    EXPECT_EQ(STYLE_ICON_EXCLAMATION, 0x100);
    EXPECT_EQ(STYLE_MODAL, 0x40000);
    // The combined styles are the flags above added up: 0x40000 + 0x4 for an error, and 0x100 more
    // for the icon of a warning.
    EXPECT_EQ(STYLE_ERROR, 0x40004);
    EXPECT_EQ(STYLE_WARNING, 0x40104);
    EXPECT_EQ(CT_NEW, 0);
    EXPECT_EQ(CT_UPDATED, 1);
    EXPECT_EQ(CT_DELETED, 2);
}

TEST(UiInterface, TranslateFallsBackToTheTextItself)
{
    EXPECT_EQ(_("Loading wallet..."), "Loading wallet...");
    // An unanswered Translate gives a result that tests false, not an empty string.
    EXPECT_FALSE(uiInterface.Translate("x"));
}

TEST(UiInterface, TranslateUsesTheLastHandlersAnswer)
{
    scoped_connection first = uiInterface.Translate.connect([](const char* psz) { return std::string("A:") + psz; });
    EXPECT_EQ(_("Done loading"), "A:Done loading");
    {
        // Connected later, so its answer replaces the first one's until the block ends and
        // disconnects it.
        scoped_connection second =
            uiInterface.Translate.connect([](const char* psz) { return std::string("B:") + psz; });
        EXPECT_EQ(_("Done loading"), "B:Done loading");
    }
    EXPECT_EQ(_("Done loading"), "A:Done loading");
}

TEST(UiInterface, AskFeeTakesTheLastAnswerAndDeclinesWithoutHandler)
{
    EXPECT_FALSE(uiInterface.ThreadSafeAskFee(10000, "Sending..."));

    std::vector<int> order;
    scoped_connection yes = uiInterface.ThreadSafeAskFee.connect([&](int64_t nFee, const std::string& caption) {
        EXPECT_EQ(nFee, 10000);
        EXPECT_EQ(caption, "Sending...");
        order.push_back(1);
        return true;
    });
    EXPECT_TRUE(uiInterface.ThreadSafeAskFee(10000, "Sending..."));
    {
        scoped_connection no = uiInterface.ThreadSafeAskFee.connect([&](int64_t, const std::string&) {
            order.push_back(2);
            return false;
        });
        // The refusal itself must test false: an optional holding false would test true and fail
        // here.
        EXPECT_FALSE(uiInterface.ThreadSafeAskFee(10000, "Sending..."));
    }
    // The first answered call ran only handler 1, the second ran 1 and then 2. A later handler
    // overrides the answer but does not keep the earlier one from being asked.
    EXPECT_EQ(order, (std::vector<int>{1, 1, 2}));
}

TEST(UiInterface, MessageBoxReachesEveryHandlerInConnectionOrder)
{
    std::vector<std::string> seen;
    scoped_connection a = uiInterface.ThreadSafeMessageBox.connect(
        [&](const std::string& message, const std::string& caption, int style) {
            seen.push_back("a " + caption + "|" + message + "|" + std::to_string(style));
        });
    scoped_connection b = uiInterface.ThreadSafeMessageBox.connect(
        [&](const std::string& message, const std::string&, int) { seen.push_back("b " + message); });
    uiInterface.ThreadSafeMessageBox("Warning: Disk space is low!", "mosVantrel", STYLE_WARNING);
    // 262404 is 0x40104 in decimal: 262144 + 256 + 4.
    EXPECT_EQ(seen, (std::vector<std::string>{"a mosVantrel|Warning: Disk space is low!|262404",
                                              "b Warning: Disk space is low!"}));
}

TEST(UiInterface, SignalsWithoutHandlersDoNothing)
{
    // Nothing is asserted: the test passes if each call returns without throwing or crashing.
    uiInterface.ThreadSafeMessageBox("text", "caption", STYLE_ERROR);
    uiInterface.ThreadSafeHandleURI("mosVantrel:abc");
    uiInterface.InitMessage("Loading block index...");
    uiInterface.QueueShutdown();
    uiInterface.NotifyBlocksChanged();
    uiInterface.NotifyNumConnectionsChanged(8);
    uiInterface.NotifyAlertChanged(uint256(), CT_NEW);
}

TEST(UiInterface, NotificationsCarryTheirArguments)
{
    // The start values differ from the expected ones, so a signal that is not delivered shows.
    // CT_DELETED serves for that because CT_NEW is 0.
    int nConnections = -1, nBlocks = 0, nProgress = 0;
    uint256 hashSeen;
    ChangeType changeSeen = CT_DELETED;
    std::string uri;
    scoped_connection c1 = uiInterface.NotifyNumConnectionsChanged.connect([&](int n) { nConnections = n; });
    scoped_connection c2 = uiInterface.NotifyBlocksChanged.connect([&] { ++nBlocks; });
    scoped_connection c3 = uiInterface.NotifyAlertChanged.connect([&](const uint256& hash, ChangeType ct) {
        hashSeen = hash;
        changeSeen = ct;
    });
    scoped_connection c4 = uiInterface.InitMessage.connect([&](const std::string&) { ++nProgress; });
    scoped_connection c5 = uiInterface.ThreadSafeHandleURI.connect([&](const std::string& s) { uri = s; });

    uiInterface.NotifyNumConnectionsChanged(3);
    uiInterface.NotifyBlocksChanged();
    uiInterface.NotifyBlocksChanged();
    uint256 hash(uint64_t(12345));
    uiInterface.NotifyAlertChanged(hash, CT_NEW);
    uiInterface.InitMessage("Verifying blocks...");
    uiInterface.ThreadSafeHandleURI("mosVantrel:xyz?amount=1");

    EXPECT_EQ(nConnections, 3);
    EXPECT_EQ(nBlocks, 2);
    EXPECT_EQ(hashSeen, hash);
    EXPECT_EQ(changeSeen, CT_NEW);
    EXPECT_EQ(nProgress, 1);
    EXPECT_EQ(uri, "mosVantrel:xyz?amount=1");
}

}  // namespace
