// A private message bus for one test, run by its own dbus-daemon, with a stand-in for
// the desktop's notification service registered on it. GUI thread only. Start() returns
// false (and the test should skip) where dbus-daemon is not installed.
#pragma once

#include <QApplication>
#include <QDBusConnection>
#include <QElapsedTimer>
#include <QProcess>
#include <QStandardPaths>
#include <QStringList>
#include <QVariantMap>

// Records each Notify call it is sent.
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

// Spins the GUI thread's event loop until pred holds or timeoutMs passed.
template <typename Pred>
bool SpinEventsUntil(Pred pred, int timeoutMs = 5000)
{
    QElapsedTimer timer;
    timer.start();
    while (!pred() && timer.elapsed() < timeoutMs) QApplication::processEvents(QEventLoop::AllEvents, 20);
    return pred();
}

class PrivateNotificationBus {
public:
    ~PrivateNotificationBus()
    {
        QDBusConnection::disconnectFromBus(QStringLiteral("service"));
        QDBusConnection::disconnectFromBus(QStringLiteral("client"));
        if (process.state() != QProcess::NotRunning) {
            process.terminate();
            process.waitForFinished(5000);
        }
    }
    bool Start()
    {
        const QString daemon = QStandardPaths::findExecutable(QStringLiteral("dbus-daemon"));
        if (daemon.isEmpty()) return false;
        process.start(daemon, {QStringLiteral("--session"), QStringLiteral("--nofork"), QStringLiteral("--nosyslog"),
                               QStringLiteral("--print-address=1")});
        if (!process.waitForStarted(5000)) return false;
        if (!SpinEventsUntil([this] { return process.canReadLine() || process.waitForReadyRead(50); })) return false;
        address = QString::fromUtf8(process.readLine()).trimmed();
        QDBusConnection service = QDBusConnection::connectToBus(address, QStringLiteral("service"));
        return service.isConnected() &&
               service.registerObject(QStringLiteral("/org/freedesktop/Notifications"), &fake,
                                      QDBusConnection::ExportScriptableSlots) &&
               service.registerService(QStringLiteral("org.freedesktop.Notifications"));
    }
    // A connection of the program's side.
    QDBusConnection Client() { return QDBusConnection::connectToBus(address, QStringLiteral("client")); }

    FakeNotificationService fake;

private:
    QProcess process;
    QString address;
};
