// Notificator: desktop notifications of the main window (new transactions, refused
// URIs, errors and network alerts). The way of delivery is chosen once, at
// construction: the desktop's notification service over the session D-Bus when one
// answers, else the tray icon's message balloon when a tray icon is given and supports
// messages, else none, in which case only critical notices are shown, as a message box,
// and the others are dropped. No shell or outside program is ever run. GUI thread only;
// the tray icon and the parent are not owned; nothing throws.
#pragma once

#include <QDBusConnection>
#include <QIcon>
#include <QObject>
#include <QString>

class QSystemTrayIcon;
class QWidget;

class Notificator : public QObject {
    Q_OBJECT

public:
    enum Class {
        NotifyInformation = 0,
        NotifyWarning = 1,
        NotifyCritical = 2,
    };

    enum Mode {
        NotifyModeNone = 0,         // critical notices as a message box, others dropped
        NotifyModeFreedesktop = 1,  // the org.freedesktop.Notifications service
        NotifyModeTray = 2,         // the tray icon's message balloon
    };

    static const int kDefaultTimeout = 10000;

    // programName is the name the desktop shows for the sender. The session bus is used.
    Notificator(const QString& programName, QSystemTrayIcon* trayIcon, QWidget* parent);
    // The same over the given bus (a private bus in tests).
    Notificator(const QString& programName, QSystemTrayIcon* trayIcon, QWidget* parent,
                const QDBusConnection& bus);
    ~Notificator() override;

    Mode mode() const { return notifyMode; }

public Q_SLOTS:
    void notify(Class cls, const QString& title, const QString& text, const QIcon& icon = QIcon(),
                int millisTimeout = kDefaultTimeout);

private:
    void chooseMode(const QDBusConnection& bus);
    void notifyDBus(Class cls, const QString& title, const QString& text, const QIcon& icon, int millisTimeout);
    void notifySystray(Class cls, const QString& title, const QString& text, int millisTimeout);

    QWidget* parent;
    QString programName;
    Mode notifyMode = NotifyModeNone;
    QSystemTrayIcon* trayIcon;
    QDBusConnection bus;
};
