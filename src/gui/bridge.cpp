#include "gui/bridge.h"

#include <QApplication>
#include <QCoreApplication>
#include <QSplashScreen>
#include <QThread>
#include <atomic>
#include <cstdio>
#include <thread>

#include "chain/chainstate.h"
#include "gui/caldrixgui.h"
#include "gui/qtcompat.h"
#include "gui/util/guiutil.h"
#include "support/globals.h"
#include "support/logging.h"
#include "support/sync.h"
#include "support/ui_interface.h"

std::atomic<CaldrixGUI*> guiref{nullptr};
std::atomic<QSplashScreen*> splashref{nullptr};

namespace {

// True unless the calling thread is known not to hold cs_main. A recursive mutex cannot
// say who holds it, so a second thread tries it first: when that succeeds nobody held it;
// when the caller's own try then fails, someone else holds it. Both show the caller free.
bool ThisThreadMayHoldChainLock()
{
    bool fFreeElsewhere = false;
    std::thread probe([&fFreeElsewhere] {
        if (cs_main.try_lock()) {
            cs_main.unlock();
            fFreeElsewhere = true;
        }
    });
    probe.join();
    if (fFreeElsewhere) return false;
    if (!cs_main.try_lock()) return false;
    cs_main.unlock();
    return true;
}

}  // namespace

void ThreadSafeMessageBox(const std::string& message, const std::string& caption, int style)
{
    CaldrixGUI* gui = guiref.load();
    if (!gui) {
        OutputDebugStringF("%s: %s\n", caption.c_str(), message.c_str());
        fprintf(stderr, "%s: %s\n", caption.c_str(), message.c_str());
        return;
    }
    const bool modal = (style & STYLE_MODAL);
    Qt::ConnectionType connection = modal ? GUIUtil::blockingGUIThreadConnection() : Qt::QueuedConnection;
    // A node thread that holds the chain lock must not wait for the user: the GUI thread
    // may itself be waiting for that lock, and neither would ever go on. The box still
    // shows, modal for the user.
    if (connection == Qt::BlockingQueuedConnection && ThisThreadMayHoldChainLock())
        connection = Qt::QueuedConnection;
    QMetaObject::invokeMethod(gui, "error", connection, Q_ARG(QString, QtCompat::fromNarrow(caption)),
                              Q_ARG(QString, QtCompat::fromNarrow(message)), Q_ARG(bool, modal));
}

bool FeePaidWithoutQuestion(int64_t nFeeRequired, int64_t nFeePerKB, bool fDaemonMode)
{
    return nFeeRequired < 10000 || nFeePerKB >= nFeeRequired || fDaemonMode;
}

bool ThreadSafeAskFee(int64_t nFeeRequired, const std::string& /*strCaption*/)
{
    CaldrixGUI* gui = guiref.load();
    if (!gui) return false;
    if (FeePaidWithoutQuestion(nFeeRequired, std::atomic_ref<int64_t>(nTransactionFee).load(), fDaemon)) return true;
    bool payFee = false;
    QMetaObject::invokeMethod(gui, "askFee", GUIUtil::blockingGUIThreadConnection(),
                              Q_ARG(qint64, nFeeRequired), Q_ARG(bool*, &payFee));
    return payFee;
}

void ThreadSafeHandleURI(const std::string& strURI)
{
    CaldrixGUI* gui = guiref.load();
    if (!gui) return;
    QMetaObject::invokeMethod(gui, "handleURI", GUIUtil::blockingGUIThreadConnection(),
                              Q_ARG(QString, QtCompat::fromNarrow(strURI)));
}

void InitMessage(const std::string& message)
{
    QSplashScreen* splash = splashref.load();
    if (!splash) return;
    splash->showMessage(QtCompat::fromNarrow(message), Qt::AlignBottom | Qt::AlignHCenter, QColor(255, 255, 255));
    QApplication::processEvents();
}

void QueueShutdown()
{
    // Queued behind any box the node raised before it asked to stop (a node thread that
    // holds cs_main queues its box too), so the window finds that box open and quits only
    // once the user has closed it.
    CaldrixGUI* gui = guiref.load();
    if (gui)
        QMetaObject::invokeMethod(gui, "quitWhenMessagesClosed", Qt::QueuedConnection);
    else
        QMetaObject::invokeMethod(QCoreApplication::instance(), "quit", Qt::QueuedConnection);
}

std::string Translate(const char* psz)
{
    return QtCompat::toNarrow(QCoreApplication::translate("caldrix-core", psz));
}

void ConnectGUIHandlers()
{
    uiInterface.ThreadSafeMessageBox.connect(ThreadSafeMessageBox);
    uiInterface.ThreadSafeAskFee.connect(ThreadSafeAskFee);
    uiInterface.ThreadSafeHandleURI.connect(ThreadSafeHandleURI);
    uiInterface.InitMessage.connect(InitMessage);
    uiInterface.QueueShutdown.connect(QueueShutdown);
    uiInterface.Translate.connect(Translate);
}
