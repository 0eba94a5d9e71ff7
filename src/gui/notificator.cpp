/*
 * Delivers a notice by one route that chooseMode fixes during construction: a D-Bus message, a
 * tray balloon or a message box. notify switches on that stored mode and hands the notice to
 * notifyDBus or notifySystray, or opens the box itself when there is no other route and the notice
 * is critical. On the D-Bus route the picture travels as a FreedesktopImage, which the stream
 * operators turn into a D-Bus structure once its type is registered. A send that fails is not
 * repeated over another route.
 */
#include "gui/notificator.h"

#include <QApplication>
#include <QDBusArgument>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QImage>
#include <QMessageBox>
#include <QStyle>
#include <QSystemTrayIcon>
#include <QVariantMap>

namespace {

const char* const kService = "org.freedesktop.Notifications";
const char* const kPath = "/org/freedesktop/Notifications";

// The "image-data" hint of the notification service: a raw RGBA picture.
struct FreedesktopImage {
    int width = 0, height = 0, stride = 0;
    // The converting constructor leaves this and the next two fields alone: RGBA8888 has alpha and
    // four channels of 8 bits.
    bool hasAlpha = true;
    int channels = 4, bitsPerSample = 8;
    QByteArray image;

    FreedesktopImage() = default;
    explicit FreedesktopImage(const QImage& source)
    {
        // RGBA8888 fixes the byte order in memory on every platform. A picture of 48 by 48 pixels
        // then has a stride of 48 * 4 = 192 bytes and 192 * 48 = 9216 bytes of data.
        const QImage rgba = source.convertToFormat(QImage::Format_RGBA8888);
        width = rgba.width();
        height = rgba.height();
        stride = static_cast<int>(rgba.bytesPerLine());
        // With an explicit length QByteArray copies the bytes, so they outlive the local image.
        image = QByteArray(reinterpret_cast<const char*>(rgba.constBits()), rgba.sizeInBytes());
    }
};

QDBusArgument& operator<<(QDBusArgument& a, const FreedesktopImage& i)
{
    a.beginStructure();
    // The order is the wire format, signature (iiibiiay): bitsPerSample goes before channels, the
    // reverse of their declaration. operator>> must read in the same order.
    a << i.width << i.height << i.stride << i.hasAlpha << i.bitsPerSample << i.channels << i.image;
    a.endStructure();
    return a;
}

// Nothing here reads a picture back, but qDBusRegisterMetaType needs both operators to compile.
const QDBusArgument& operator>>(const QDBusArgument& a, FreedesktopImage& i)
{
    a.beginStructure();
    a >> i.width >> i.height >> i.stride >> i.hasAlpha >> i.bitsPerSample >> i.channels >> i.image;
    a.endStructure();
    return a;
}

}  // namespace

// Lets a QVariant hold the picture; the macro has to stand at global scope, outside the namespace.
Q_DECLARE_METATYPE(FreedesktopImage)

Notificator::Notificator(const QString& programName, QSystemTrayIcon* trayIcon, QWidget* parent)
    : Notificator(programName, trayIcon, parent, QDBusConnection::sessionBus())
{
}

Notificator::Notificator(const QString& programName, QSystemTrayIcon* trayIcon, QWidget* parent,
                         const QDBusConnection& bus)
    : QObject(parent), parent(parent), programName(programName), trayIcon(trayIcon), bus(bus)
{
    // Needs trayIcon to be set already. The mode is not chosen again, so a service that appears or
    // goes away later changes nothing.
    chooseMode(bus);
}

Notificator::~Notificator() = default;

void Notificator::chooseMode(const QDBusConnection& bus)
{
    // This is the fallback: the early return and a failed lookup below leave it in place.
    if (trayIcon && QSystemTrayIcon::supportsMessages()) notifyMode = NotifyModeTray;
    // The desktop's service comes first: it is what the user configured for notices.
    if (!bus.isConnected() || !bus.interface()) return;
    // Either answer is enough: the service may be running now, or be one the bus can start on
    // demand. An error reply counts as a no.
    const QDBusReply<bool> registered = bus.interface()->isServiceRegistered(QString::fromLatin1(kService));
    const QDBusReply<QStringList> activatable = bus.interface()->call(QStringLiteral("ListActivatableNames"));
    const bool fPresent = (registered.isValid() && registered.value()) ||
                          (activatable.isValid() && activatable.value().contains(QString::fromLatin1(kService)));
    // Only the bus itself was asked: a slow notification service never holds up start-up.
    if (fPresent) notifyMode = NotifyModeFreedesktop;
}

void Notificator::notify(Class cls, const QString& title, const QString& text, const QIcon& icon, int millisTimeout)
{
    switch (notifyMode) {
    case NotifyModeFreedesktop:
        notifyDBus(cls, title, text, icon, millisTimeout);
        break;
    case NotifyModeTray:
        notifySystray(cls, title, text, millisTimeout);
        break;
    case NotifyModeNone:
        if (cls == NotifyCritical) {
            // Notices carry outside text (peers' alerts, file names): never read as markup.
            QMessageBox* box = new QMessageBox(QMessageBox::Critical, title, text, QMessageBox::Ok, parent);
            box->setAttribute(Qt::WA_DeleteOnClose);
            box->setTextFormat(Qt::PlainText);
            box->setDefaultButton(QMessageBox::Ok);
            // Shown without waiting: the caller may be a queued call from a node thread.
            box->show();
        }
        break;
    }
}

void Notificator::notifyDBus(Class cls, const QString& title, const QString& text, const QIcon& icon,
                             int millisTimeout)
{
    // A local static, so the type is registered once, before the first picture is marshalled.
    static const QMetaType imageType = qDBusRegisterMetaType<FreedesktopImage>();
    (void)imageType;

    QIcon picture = icon;
    // The caller's icon wins; otherwise the style's icon for the class is used.
    if (picture.isNull()) {
        QStyle::StandardPixmap sicon = QStyle::SP_MessageBoxQuestion;
        switch (cls) {
        case NotifyInformation: sicon = QStyle::SP_MessageBoxInformation; break;
        case NotifyWarning: sicon = QStyle::SP_MessageBoxWarning; break;
        case NotifyCritical: sicon = QStyle::SP_MessageBoxCritical; break;
        }
        picture = QApplication::style()->standardIcon(sicon);
    }

    QVariantMap hints;
    // Urgency: 1 normal, 2 critical.
    hints[QStringLiteral("urgency")] = QVariant::fromValue<uchar>(cls == NotifyCritical ? 2 : 1);
    const QImage image = picture.pixmap(48, 48).toImage();
    if (!image.isNull()) hints[QStringLiteral("image-data")] = QVariant::fromValue(FreedesktopImage(image));

    // The service may read the body as markup; the text is shown as written.
    const QString body = text.toHtmlEscaped();
    QDBusMessage call = QDBusMessage::createMethodCall(QString::fromLatin1(kService), QString::fromLatin1(kPath),
                                                       QString::fromLatin1(kService), QStringLiteral("Notify"));
    // The types give the signature Notify expects. The id 0 replaces no earlier notice, the icon
    // name is empty because the picture is in the hints, and the empty list means no action
    // buttons.
    call << programName << quint32(0) << QString() << title << body << QStringList() << hints << qint32(millisTimeout);
    // Sent without waiting for the answer: a notice never holds up the window.
    bus.send(call);
}

void Notificator::notifySystray(Class cls, const QString& title, const QString& text, int millisTimeout)
{
    QSystemTrayIcon::MessageIcon sicon = QSystemTrayIcon::NoIcon;
    switch (cls) {
    case NotifyInformation: sicon = QSystemTrayIcon::Information; break;
    case NotifyWarning: sicon = QSystemTrayIcon::Warning; break;
    case NotifyCritical: sicon = QSystemTrayIcon::Critical; break;
    }
    // No null check is needed: the tray mode is only chosen when a tray icon was given.
    trayIcon->showMessage(title, text, sicon, millisTimeout);
}
