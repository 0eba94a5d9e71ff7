/*
 * Checks where a notice goes, depending on whether a notification service answers on the bus
 * handed to the Notificator. On a dead bus only critical notices appear, as a message box. On a
 * private bus a recording service collects the Notify calls, and their fields are compared with
 * what was sent.
 */
#include <QApplication>
#include <QDBusConnection>
#include <QMessageBox>

#include <gtest/gtest.h>

#include "gui/notificator.h"
#include "notification_bus.h"

namespace {

QMessageBox* OpenBox()
{
    for (QWidget* w : QApplication::topLevelWidgets()) {
        QMessageBox* box = qobject_cast<QMessageBox*>(w);
        // Closed boxes can stay among the top-level widgets, so only a visible one counts.
        if (box && box->isVisible()) return box;
    }
    return nullptr;
}

TEST(Notificator, WithoutAServiceOnlyCriticalNoticesShowAsABox)
{
    // The connection's name has to match the one given to disconnectFromBus() at the end of the
    // test.
    QDBusConnection noBus = QDBusConnection::connectToBus(QStringLiteral("unix:path=/nonexistent/bus"), "none");
    Notificator notificator(QStringLiteral("mosVantrel-Qt"), nullptr, nullptr, noBus);
    EXPECT_EQ(notificator.mode(), Notificator::NotifyModeNone);

    notificator.notify(Notificator::NotifyInformation, "Incoming transaction", "Amount: +1 KUVAR");
    notificator.notify(Notificator::NotifyWarning, "URI handling", "URI can not be parsed!");
    QApplication::processEvents();
    EXPECT_EQ(OpenBox(), nullptr) << "information and warnings are dropped";

    // The call returns while the box is still open, which is why the box can be inspected
    // afterwards.
    notificator.notify(Notificator::NotifyCritical, "Alert", "<b>upgrade</b> now");
    QMessageBox* box = OpenBox();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->windowTitle(), QStringLiteral("Alert"));
    EXPECT_EQ(box->text(), QStringLiteral("<b>upgrade</b> now"));
    EXPECT_EQ(box->textFormat(), Qt::PlainText) << "a peer's text is never markup";
    box->close();
    QDBusConnection::disconnectFromBus("none");
}

class PrivateBusTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Skipping here also keeps the test body from running. Start() returns false as well when
        // the connection or the registration fails.
        if (!bus.Start()) GTEST_SKIP() << "no dbus-daemon to run a private bus (scripts/install-deps installs it)";
    }
    PrivateNotificationBus bus;
    // Refers into bus and so has to be declared after it.
    FakeNotificationService& fake = bus.fake;
};

TEST_F(PrivateBusTest, NoticesReachTheDesktopServiceAsTyped)
{
    // The mode is readable straight after construction, so the service must already be registered,
    // as Start() has done.
    Notificator notificator(QStringLiteral("mosVantrel-Qt"), nullptr, nullptr, bus.Client());
    ASSERT_EQ(notificator.mode(), Notificator::NotifyModeFreedesktop);

    notificator.notify(Notificator::NotifyInformation, QStringLiteral("Incoming \"transaction\""),
                       QStringLiteral("Amount: +1.00 KUVAR\nAddress: <me> & \\you\n"));
    notificator.notify(Notificator::NotifyCritical, QStringLiteral("Alert"), QStringLiteral("disk"), QIcon(), 3000);
    // The service lives on this same thread and records calls only while the event loop runs.
    ASSERT_TRUE(SpinEventsUntil([this] { return fake.calls.size() == 2; }));

    const FakeNotificationService::Call& info = fake.calls[0];
    EXPECT_EQ(info.app, QStringLiteral("mosVantrel-Qt"));
    EXPECT_EQ(info.summary, QStringLiteral("Incoming \"transaction\""));
    // The service may read the body as markup: it arrives escaped, so it shows as typed.
    EXPECT_EQ(info.body, QStringLiteral("Amount: +1.00 KUVAR\nAddress: &lt;me&gt; &amp; \\you\n"));
    // The first notice names no timeout and gets 10000; the second passes 3000 and keeps it.
    EXPECT_EQ(info.timeout, 10000);
    EXPECT_TRUE(info.hints.contains(QStringLiteral("image-data"))) << "a null icon carries the style's picture";
    EXPECT_EQ(info.hints.value(QStringLiteral("urgency")).toInt(), 1);

    EXPECT_EQ(fake.calls[1].hints.value(QStringLiteral("urgency")).toInt(), 2);
    EXPECT_EQ(fake.calls[1].timeout, 3000);
    EXPECT_EQ(OpenBox(), nullptr) << "no box beside the desktop's notice";
}

}  // namespace
