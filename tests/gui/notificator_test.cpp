#include <QApplication>
#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMetaType>
#include <QElapsedTimer>
#include <QMessageBox>
#include <QProcess>
#include <QStandardPaths>

#include <gtest/gtest.h>

#include "gui/notificator.h"

// Stands in for the desktop's notification service: records each Notify call.
class FakeNotificationService : public QObject {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.Notifications")

public:
    struct Call {
        QString app, icon, summary, body;
        QStringList actions;
        QVariantMap hints;
        int timeout = 0;
    };
    QList<Call> calls;

public Q_SLOTS:
    Q_SCRIPTABLE uint Notify(const QString& app, uint /*replaces*/, const QString& icon, const QString& summary,
                             const QString& body, const QStringList& actions, const QVariantMap& hints, int timeout)
    {
        calls.push_back({app, icon, summary, body, actions, hints, timeout});
        return uint(calls.size());
    }
};

namespace {

template <typename Pred>
bool SpinUntil(Pred pred)
{
    QElapsedTimer timer;
    timer.start();
    while (!pred() && timer.elapsed() < 5000) QApplication::processEvents(QEventLoop::AllEvents, 20);
    return pred();
}

QMessageBox* OpenBox()
{
    for (QWidget* w : QApplication::topLevelWidgets()) {
        QMessageBox* box = qobject_cast<QMessageBox*>(w);
        if (box && box->isVisible()) return box;
    }
    return nullptr;
}

TEST(Notificator, WithoutAServiceOnlyCriticalNoticesShowAsABox)
{
    QDBusConnection noBus = QDBusConnection::connectToBus(QStringLiteral("unix:path=/nonexistent/bus"), "none");
    Notificator notificator(QStringLiteral("mosVantrel-Qt"), nullptr, nullptr, noBus);
    EXPECT_EQ(notificator.mode(), Notificator::NotifyModeNone);

    notificator.notify(Notificator::NotifyInformation, "Incoming transaction", "Amount: +1 KUVAR");
    notificator.notify(Notificator::NotifyWarning, "URI handling", "URI can not be parsed!");
    QApplication::processEvents();
    EXPECT_EQ(OpenBox(), nullptr) << "information and warnings are dropped";

    notificator.notify(Notificator::NotifyCritical, "Alert", "<b>upgrade</b> now");
    QMessageBox* box = OpenBox();
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->windowTitle(), QStringLiteral("Alert"));
    EXPECT_EQ(box->text(), QStringLiteral("<b>upgrade</b> now"));
    EXPECT_EQ(box->textFormat(), Qt::PlainText) << "a peer's text is never markup";
    box->close();
    QDBusConnection::disconnectFromBus("none");
}

// A private message bus for one test, with the fake service registered on it.
class PrivateBusTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        const QString daemon = QStandardPaths::findExecutable(QStringLiteral("dbus-daemon"));
        if (daemon.isEmpty()) GTEST_SKIP() << "dbus-daemon is not installed (scripts/install-deps installs it)";
        process.start(daemon, {QStringLiteral("--session"), QStringLiteral("--nofork"), QStringLiteral("--nosyslog"),
                               QStringLiteral("--print-address=1")});
        ASSERT_TRUE(process.waitForStarted(5000));
        ASSERT_TRUE(SpinUntil([this] { return process.canReadLine() || process.waitForReadyRead(50); }));
        address = QString::fromUtf8(process.readLine()).trimmed();
        ASSERT_FALSE(address.isEmpty());
        QDBusConnection service = QDBusConnection::connectToBus(address, QStringLiteral("service"));
        ASSERT_TRUE(service.isConnected());
        ASSERT_TRUE(service.registerObject(QStringLiteral("/org/freedesktop/Notifications"), &fake,
                                           QDBusConnection::ExportScriptableSlots));
        ASSERT_TRUE(service.registerService(QStringLiteral("org.freedesktop.Notifications")));
    }
    void TearDown() override
    {
        QDBusConnection::disconnectFromBus(QStringLiteral("service"));
        QDBusConnection::disconnectFromBus(QStringLiteral("client"));
        if (process.state() != QProcess::NotRunning) {
            process.terminate();
            process.waitForFinished(5000);
        }
    }
    QDBusConnection Client() { return QDBusConnection::connectToBus(address, QStringLiteral("client")); }

    QProcess process;
    QString address;
    FakeNotificationService fake;
};

TEST_F(PrivateBusTest, NoticesReachTheDesktopServiceAsTyped)
{
    Notificator notificator(QStringLiteral("mosVantrel-Qt"), nullptr, nullptr, Client());
    ASSERT_EQ(notificator.mode(), Notificator::NotifyModeFreedesktop);

    notificator.notify(Notificator::NotifyInformation, QStringLiteral("Incoming \"transaction\""),
                       QStringLiteral("Amount: +1.00 KUVAR\nAddress: <me> & \\you\n"));
    notificator.notify(Notificator::NotifyCritical, QStringLiteral("Alert"), QStringLiteral("disk"), QIcon(), 3000);
    ASSERT_TRUE(SpinUntil([this] { return fake.calls.size() == 2; }));

    const FakeNotificationService::Call& info = fake.calls[0];
    EXPECT_EQ(info.app, QStringLiteral("mosVantrel-Qt"));
    EXPECT_EQ(info.summary, QStringLiteral("Incoming \"transaction\""));
    // The service may read the body as markup: it arrives escaped, so it shows as typed.
    EXPECT_EQ(info.body, QStringLiteral("Amount: +1.00 KUVAR\nAddress: &lt;me&gt; &amp; \\you\n"));
    EXPECT_EQ(info.timeout, 10000);
    EXPECT_TRUE(info.hints.contains(QStringLiteral("image-data"))) << "a null icon carries the style's picture";
    EXPECT_EQ(info.hints.value(QStringLiteral("urgency")).toInt(), 1);

    EXPECT_EQ(fake.calls[1].hints.value(QStringLiteral("urgency")).toInt(), 2);
    EXPECT_EQ(fake.calls[1].timeout, 3000);
    EXPECT_EQ(OpenBox(), nullptr) << "no box beside the desktop's notice";
}

}  // namespace

#include "notificator_test.moc"
