/*
 * Feeds the window from two sources. A timer samples heights and warnings and compares them with
 * the previous sample, so an unchanged poll emits nothing; connection counts and alerts come from
 * core callbacks that repost themselves by slot name to the model's event loop. Both paths end in
 * Qt signals carrying the new values. The constructor starts both sources; the destructor cuts the
 * core one, and the timer goes with its parent.
 */
#include "gui/models/clientmodel.h"

#include <QTimer>

#include "chain/blockindex.h"
#include "chain/chainstate.h"
#include "chain/status.h"
#include "gui/qtcompat.h"
#include "gui/util/guiutil.h"
#include "net/alert.h"
#include "net/node.h"
#include "support/globals.h"
#include "support/logging.h"
#include "support/timedata.h"
#include "support/ui_interface.h"
#include "support/version.h"

const int64_t nClientStartupTime = GetTime();

namespace {

const int kPollMillis = 500;

// The heights are sampled by the poll: a signal per block would flood the GUI thread.
void NotifyBlocksChanged(ClientModel*) {}

void NotifyNumConnectionsChanged(ClientModel* clientmodel, int newNumConnections)
{
    // The slot is named by text, which the compiler does not check: after a rename or a changed
    // argument type the call fails at run time with only a warning.
    QMetaObject::invokeMethod(clientmodel, "updateNumConnections", Qt::QueuedConnection,
                              Q_ARG(int, newNumConnections));
}

void NotifyAlertChanged(ClientModel* clientmodel, const uint256& hash, ChangeType status)
{
    OutputDebugStringF("NotifyAlertChanged %s status=%i\n", hash.GetHex().c_str(), (int)status);
    // The hash travels as hex because a queued call copies its arguments and needs types known to
    // Qt's meta-object system; updateAlert parses it back.
    QMetaObject::invokeMethod(clientmodel, "updateAlert", Qt::QueuedConnection,
                              Q_ARG(QString, QString::fromStdString(hash.GetHex())), Q_ARG(int, (int)status));
}

}  // namespace

ClientModel::ClientModel(OptionsModel* optionsModelIn, QObject* parent)
    : QObject(parent), optionsModel(optionsModelIn), pollTimer(new QTimer(this))
{
    pollTimer->setInterval(kPollMillis);
    pollTimer->start();
    connect(pollTimer, &QTimer::timeout, this, &ClientModel::updateTimer);
    subscribeToCoreSignals();
}

// The handlers hold a raw this, so they are disconnected before the members go. Queued calls still
// waiting are dropped by Qt with the receiver.
ClientModel::~ClientModel() { unsubscribeFromCoreSignals(); }

int ClientModel::getNumConnections() const
{
    LOCK(cs_vNodes);
    return (int)vNodes.size();
}

int ClientModel::getNumBlocks() const { return nBestHeight; }

int ClientModel::getNumBlocksAtStartup()
{
    // -1 means not taken yet, so the first call fixes the value: first asked at height 1000, it
    // still answers 1000 at height 1200.
    if (numBlocksAtStartup == -1) numBlocksAtStartup = getNumBlocks();
    return numBlocksAtStartup;
}

int ClientModel::getNumBlocksOfPeers() const { return GetNumBlocksOfPeers(); }

QDateTime ClientModel::getLastBlockDate() const
{
    const CBlockIndex* pindex = BestIndexWithoutLock();
    if (pindex) return QtCompat::fromUnixTime(pindex->nTime);
    return QDateTime::fromSecsSinceEpoch(kNoBlockTime);
}

bool ClientModel::isTestNet() const { return fTestNet; }

bool ClientModel::inInitialBlockDownload() const { return IsInitialBlockDownload(); }

QString ClientModel::getStatusBarWarnings() const { return QtCompat::fromNarrow(GetWarnings("statusbar")); }

QString ClientModel::formatFullVersion() const { return QString::fromStdString(FormatFullVersion()); }

QString ClientModel::formatBuildDate() const { return QString::fromStdString(CLIENT_DATE); }

QString ClientModel::clientName() const { return QString::fromStdString(CLIENT_NAME); }

QString ClientModel::formatClientStartupTime() const
{
    // In the window's language, as the rest of the debug window; the toolkit's own text
    // form of a date is English whatever the language.
    return GUIUtil::uiLocale().toString(QDateTime::fromSecsSinceEpoch(nClientStartupTime), QLocale::LongFormat);
}

void ClientModel::updateTimer()
{
    const int newNumBlocks = getNumBlocks();
    const int newNumBlocksOfPeers = getNumBlocksOfPeers();
    const QString newStatusBarWarnings = getStatusBarWarnings();
    // Blocks arriving between two ticks are merged: a best height going from 100 to 105 gives one
    // signal, with 105.
    if (newNumBlocks == cachedNumBlocks && newNumBlocksOfPeers == cachedNumBlocksOfPeers &&
        newStatusBarWarnings == cachedStatusBarWarnings)
        return;
    // Stored before the emit: if a slot runs a nested event loop the timer can fire again, and
    // that tick must find the new values or it would signal the same change twice.
    cachedNumBlocks = newNumBlocks;
    cachedNumBlocksOfPeers = newNumBlocksOfPeers;
    cachedStatusBarWarnings = newStatusBarWarnings;
    emit numBlocksChanged(newNumBlocks, newNumBlocksOfPeers);
}

void ClientModel::updateNumConnections(int numConnections) { emit numConnectionsChanged(numConnections); }

void ClientModel::updateAlert(const QString& hash, int status)
{
    if (status == CT_NEW) {
        uint256 hashAlert;
        hashAlert.SetHex(hash.toStdString());
        const CAlert alert = CAlert::getAlertByHash(hashAlert);
        // The call was queued, so the alert may be gone by the time it runs; a null one shows no
        // message.
        if (!alert.IsNull())
            emit error(tr("Network Alert"), QtCompat::fromNarrow(alert.strStatusBar), false);
    }
    // The status text carries the warnings: have the window rebuild it.
    emit numBlocksChanged(getNumBlocks(), getNumBlocksOfPeers());
}

void ClientModel::subscribeToCoreSignals()
{
    // The connection objects are kept because a lambda cannot be looked up again by value; each
    // handle later disconnects exactly its own handler.
    connBlocks = uiInterface.NotifyBlocksChanged.connect([this]() { NotifyBlocksChanged(this); });
    connConnections = uiInterface.NotifyNumConnectionsChanged.connect(
        [this](int newNumConnections) { NotifyNumConnectionsChanged(this, newNumConnections); });
    connAlert = uiInterface.NotifyAlertChanged.connect(
        [this](const uint256& hash, ChangeType status) { NotifyAlertChanged(this, hash, status); });
}

void ClientModel::unsubscribeFromCoreSignals()
{
    connBlocks.disconnect();
    connConnections.disconnect();
    connAlert.disconnect();
}
