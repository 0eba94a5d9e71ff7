/*
 * Tests the functions through which node code reaches the user: message boxes, fee questions and
 * the shutdown request, with and without a window in guiref. The test thread is the GUI thread and
 * runs the event loop, while a std::thread plays the node and a BoxAnswerer clicks the box away
 * from a timer. Order matters: where the node thread waits for an answer, events must be processed
 * before join(), or both threads would wait for each other.
 */
#include <QApplication>
#include <QElapsedTimer>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <functional>
#include <atomic>
#include <thread>

#include <gtest/gtest.h>

#include "chain/chainstate.h"
#include "gui/bridge.h"
#include "gui/caldrixgui.h"
#include "support/sync.h"
#include "support/ui_interface.h"

namespace {

TEST(Bridge, FeeIsPaidWithoutAQuestionOnlyWhenSmallOrCovered)
{
    struct FeeCase {
        int64_t required, perKB;
        bool daemon, paidWithoutQuestion;
    };
    // A fee passes unasked when it is below 10000, when perKB is at least as large, or in daemon
    // mode. 9999 passes but 10000 with perKB 0 does not, while 10000 against 10000 is covered.
    const FeeCase cases[] = {
        {9999, 0, false, true},       {10000, 10000, false, true}, {20000, 10000, false, false},
        {10000, 0, false, false},     {20000, 20001, false, true}, {20000, 10000, true, true},
        {0, 0, false, true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FeePaidWithoutQuestion(c.required, c.perKB, c.daemon), c.paidWithoutQuestion)
            << c.required << " " << c.perKB << " " << c.daemon;
}

TEST(Bridge, WithoutAWindowMessagesAreLoggedAndFeesRefused)
{
    // ASSERT, because a window left in guiref would turn the calls below into real boxes.
    ASSERT_EQ(guiref.load(), nullptr);
    testing::internal::CaptureStderr();
    ThreadSafeMessageBox("Disk space is low!", "mosVantrel", STYLE_ERROR);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "mosVantrel: Disk space is low!\n");
    // Refused even though 1 is far below the amount that raises a question: with no window the
    // answer is no.
    EXPECT_FALSE(ThreadSafeAskFee(1, "fee"));
    ThreadSafeHandleURI("mosVantrel:MNq");  // dropped
    InitMessage("Loading...");               // no splash screen: nothing
    EXPECT_EQ(Translate("Loading wallet..."), "Loading wallet...");
}

// Spins the GUI thread's event loop until pred holds or five seconds passed.
template <typename Pred>
bool SpinUntil(Pred pred)
{
    QElapsedTimer timer;
    timer.start();
    while (!pred() && timer.elapsed() < 5000) QApplication::processEvents(QEventLoop::AllEvents, 20);
    // Asked once more, so a timeout returns false while a condition met during the last pass still
    // counts.
    return pred();
}

// Finds the first visible message box among the top-level windows, or null. It touches widgets, so
// call it on the GUI thread.
QMessageBox* OpenBox()
{
    for (QWidget* w : QApplication::topLevelWidgets()) {
        QMessageBox* box = qobject_cast<QMessageBox*>(w);
        if (box && box->isVisible()) return box;
    }
    return nullptr;
}

// Answers the first message box that opens, from inside whatever event loop runs it (a
// modal box runs its own): records what it showed, then clicks the button.
class BoxAnswerer : public QObject {
public:
    explicit BoxAnswerer(QMessageBox::StandardButton button) : answer(button)
    {
        // Polls every 20 ms, since a modal box blocks the code that opened it but still delivers
        // timer events. With this as context, the connection ends with the object.
        connect(&timer, &QTimer::timeout, this, [this] {
            QMessageBox* box = OpenBox();
            if (!box || answered) return;
            // Set before the callback and the click, so a timer event delivered during either
            // can't answer again.
            answered = true;
            title = box->windowTitle();
            text = box->text();
            format = box->textFormat();
            // Runs while the box is still open, which lets a test look at the state before the
            // answer.
            if (onOpen) onOpen();
            // The box must offer this button; button() returns null for one it lacks.
            box->button(answer)->click();
        });
        timer.start(20);
    }
    QMessageBox::StandardButton answer;
    QTimer timer;
    bool answered = false;
    QString title, text;
    Qt::TextFormat format = Qt::AutoText;
    std::function<void()> onOpen;
};

class BridgeWithWindow : public ::testing::Test {
protected:
    // Publishes the window to the bridge. TearDown clears the pointer before the member window is
    // destroyed, so guiref doesn't outlive it.
    void SetUp() override { guiref.store(&window); }
    void TearDown() override { guiref.store(nullptr); }
    CaldrixGUI window;
};

TEST_F(BridgeWithWindow, ModalMessageFromANodeThreadWaitsUntilTheBoxIsClosed)
{
    std::atomic<bool> returned{false};
    // Starts as true so that the check below fails if the callback never ran.
    bool returnedWhileShown = true;
    BoxAnswerer answerer(QMessageBox::Ok);
    answerer.onOpen = [&] { returnedWhileShown = returned; };
    std::thread node([&returned] {
        ThreadSafeMessageBox("<b>Error</b> loading blkindex.dat", "mosVantrel", STYLE_ERROR);
        returned = true;
    });
    // Spins before joining: the node thread is blocked until the box, which needs this thread's
    // event loop, has been closed.
    EXPECT_TRUE(SpinUntil([&returned] { return returned.load(); }));
    node.join();
    ASSERT_TRUE(answerer.answered);
    EXPECT_FALSE(returnedWhileShown) << "the node thread waits for the user";
    EXPECT_EQ(answerer.text, QStringLiteral("<b>Error</b> loading blkindex.dat"));
    EXPECT_EQ(answerer.format, Qt::PlainText) << "outside text is never markup";
    EXPECT_EQ(answerer.title, QStringLiteral("mosVantrel"));
}

TEST_F(BridgeWithWindow, NodeThreadHoldingTheChainLockNeverWaitsForTheUser)
{
    std::atomic<bool> returned{false};
    std::thread node([&returned] {
        // Held across the call. Waiting for the user here would stall whatever else needs cs_main,
        // possibly the GUI thread itself.
        LOCK(cs_main);
        ThreadSafeMessageBox("Warning: clock", "mosVantrel", STYLE_WARNING);
        returned = true;
    });
    node.join();  // no events processed yet: a blocking call would never have returned
    EXPECT_TRUE(returned);
    BoxAnswerer answerer(QMessageBox::Ok);
    EXPECT_TRUE(SpinUntil([&answerer] { return answerer.answered; }));
    EXPECT_EQ(answerer.text, QStringLiteral("Warning: clock"));
}

TEST_F(BridgeWithWindow, NonModalMessageReturnsAtOnceAndShowsLater)
{
    std::thread node([] { ThreadSafeMessageBox("Peer alert", "Alert", STYLE_OK); });
    node.join();
    // The message is queued but no event has been processed, so no box can be up yet.
    EXPECT_EQ(OpenBox(), nullptr);
    BoxAnswerer answerer(QMessageBox::Ok);
    EXPECT_TRUE(SpinUntil([&answerer] { return answerer.answered; }));
    EXPECT_EQ(answerer.title, QStringLiteral("Alert"));
}

TEST_F(BridgeWithWindow, FeeQuestionIsAskedOnTheGuiThreadAndAnswered)
{
    const int64_t savedFee = nTransactionFee;
    // The fee asked for, 20000, is above this rate and not below 10000, so the question has to
    // appear.
    nTransactionFee = 10000;
    for (const bool pay : {true, false}) {
        // -1 stands for no answer yet, distinct from both 0 for refused and 1 for paid.
        std::atomic<int> answer{-1};
        BoxAnswerer answerer(pay ? QMessageBox::Yes : QMessageBox::Cancel);
        std::thread node([&answer] { answer = ThreadSafeAskFee(20000, "caption") ? 1 : 0; });
        EXPECT_TRUE(SpinUntil([&answer] { return answer.load() != -1; }));
        node.join();
        EXPECT_EQ(answer.load(), pay ? 1 : 0);
        EXPECT_EQ(answerer.title, QStringLiteral("Confirm transaction fee"));
        // 20000 / 100000000 = 0.0002 coins.
        EXPECT_TRUE(answerer.text.contains(QStringLiteral("a fee of 0.0002 KUVAR,"))) << answerer.text.toStdString();
    }
    // 10000 equals the rate and is covered. No answerer exists at this point, so a question here
    // would have nobody to close it.
    EXPECT_TRUE(ThreadSafeAskFee(10000, "covered by the fee per kB"));
    nTransactionFee = savedFee;
}

TEST_F(BridgeWithWindow, ShutdownRequestQuitsTheEventLoop)
{
    std::thread node([] { QueueShutdown(); });
    node.join();
    // The quit arrives as a queued call; exec() returns once it is delivered.
    EXPECT_EQ(QApplication::exec(), 0);
}

// The low-disk check raises its box and asks for the shutdown right after, holding cs_main:
// the box is queued, the quit behind it. The program stays up until the user closed it.
TEST_F(BridgeWithWindow, ShutdownRequestedBehindAQueuedBoxWaitsUntilItIsClosed)
{
    std::thread node([] {
        LOCK(cs_main);
        ThreadSafeMessageBox("Warning: Disk space is low!", "mosVantrel", STYLE_WARNING);
        QueueShutdown();
    });
    node.join();
    QString shownText;
    bool stillOpenAfterTheQuitRequest = false;
    QObject timers;  // ends both timers with the test
    // By now the quit request has long been delivered inside the box's own event loop.
    QTimer::singleShot(500, &timers, [&] {
        QMessageBox* box = OpenBox();
        // Recorded here and checked after exec() returns, when the box is already closed.
        stillOpenAfterTheQuitRequest = box != nullptr;
        if (!box) return;
        shownText = box->text();
        box->button(QMessageBox::Ok)->click();
    });
    // A watchdog: if the quit is lost, the loop ends with 2 and the check for 0 fails instead of
    // hanging.
    QTimer::singleShot(10000, &timers, [] { QApplication::exit(2); });
    EXPECT_EQ(QApplication::exec(), 0) << "the program ends once the box is closed";
    EXPECT_TRUE(stillOpenAfterTheQuitRequest) << "the box went with the quit, unread";
    EXPECT_EQ(shownText, QStringLiteral("Warning: Disk space is low!"));
    EXPECT_EQ(OpenBox(), nullptr);
}

}  // namespace
