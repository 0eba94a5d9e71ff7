// The main window's status bar and notices: the connection, block, lock and staking
// indicators, error messages, the fee question and the notices of new transactions.
#include <QAction>
#include <QApplication>
#include <QDateTime>
#include <QIcon>
#include <QLabel>
#include <QMessageBox>
#include <QProgressBar>
#include <QStatusBar>
#include <QTextDocumentFragment>
#include <QTimer>

#include "chain/chainstate.h"
#include "chain/status.h"
#include "gui/caldrixgui.h"
#include "gui/models/clientmodel.h"
#include "gui/models/optionsmodel.h"
#include "gui/models/transactiontablemodel.h"
#include "gui/models/walletmodel.h"
#include "gui/notificator.h"
#include "gui/pages/overviewpage.h"
#include "gui/statustexts.h"
#include "gui/util/units.h"
#include "net/node.h"
#include "node/init.h"
#include "rpc/mining.h"
#include "support/options.h"
#include "support/sync.h"
#include "wallet/wallet.h"

namespace {

const char* const kProgressBarStyle =
    "QProgressBar { background-color: grey; border: 0px solid grey; border-radius: 0px; padding: 0px; text-align: "
    "center; color: white; width: 588px; margin-right: 5px; } QProgressBar::chunk { background: QLinearGradient(x1: "
    "0, y1: 0, x2: 1, y2: 0, stop: 0 #3ddc97, stop: 1 #031d44); border-radius: 0px; margin: 0px; }";

// The indicators are set again at every tick of their timers, mostly to the picture they
// show. A picture drawn from a fresh icon is decoded anew and kept in the pixmap cache
// under a key nobody asks for again: one a second filled the cache with copies and pushed
// out the pictures in use. A label keeps its picture until another file is asked for.
void SetIcon(QLabel* label, const QString& path, int width, int height)
{
    static const char* const kShownIcon = "shownIconFile";
    if (label->property(kShownIcon).toString() == path && !label->pixmap().isNull()) return;
    label->setPixmap(QIcon(path).pixmap(width, height));
    label->setProperty(kShownIcon, path);
}

// The status icons tell their state only by picture and tooltip; a screen reader asks
// for a name. Each icon is named with its tooltip as plain text, kept up to date.
class IndicatorNamer : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // The tooltips are set again at every tick, mostly to the same text; a name is
        // changed (and screen readers told) only when it reads differently.
        if (event->type() == QEvent::ToolTipChange)
            if (QWidget* widget = qobject_cast<QWidget*>(watched)) {
                const QString name = QTextDocumentFragment::fromHtml(widget->toolTip()).toPlainText();
                if (name != widget->accessibleName()) widget->setAccessibleName(name);
            }
        return QObject::eventFilter(watched, event);
    }
};

}  // namespace

void CaldrixGUI::createStatusBar()
{
    statusBar()->setStyleSheet(QStringLiteral("QStatusBar { background: white; spacing: 0px; width: 900px; }"));
    labelEncryptionIcon = new QLabel(this);
    labelEncryptionIcon->setObjectName(QStringLiteral("labelEncryptionIcon"));
    labelStakingIcon = new QLabel(this);
    labelStakingIcon->setObjectName(QStringLiteral("labelStakingIcon"));
    labelConnectionsIcon = new QLabel(this);
    labelConnectionsIcon->setObjectName(QStringLiteral("labelConnectionsIcon"));
    labelBlocksIcon = new QLabel(this);
    labelBlocksIcon->setObjectName(QStringLiteral("labelBlocksIcon"));
    IndicatorNamer* namer = new IndicatorNamer(this);
    for (QLabel* icon : {labelEncryptionIcon, labelStakingIcon, labelConnectionsIcon, labelBlocksIcon})
        icon->installEventFilter(namer);

    if (GetBoolArg("-staking", true)) {
        stakingTimer = new QTimer(labelStakingIcon);
        connect(stakingTimer, &QTimer::timeout, this, &CaldrixGUI::updateStakingIcon);
        stakingTimer->start(30 * 1000);
        updateStakingIcon();
    }

    blockAgeTimer = new QTimer(labelBlocksIcon);
    connect(blockAgeTimer, &QTimer::timeout, this, [this] { setNumBlocks(nShownBlocks, nShownBlocksOfPeers); });
    blockAgeTimer->start(1000);

    progressBarLabel = new QLabel(this);
    progressBarLabel->setObjectName(QStringLiteral("progressBarLabel"));
    // It shows the node's warnings, alert texts among them: never as markup.
    progressBarLabel->setTextFormat(Qt::PlainText);
    // Black on the status bar's fixed white ground: in the desktop's text colour a dark
    // palette's light text was white on white.
    progressBarLabel->setStyleSheet(QStringLiteral("QLabel { color: black; }"));
    progressBarLabel->setVisible(false);
    progressBar = new QProgressBar(this);
    progressBar->setObjectName(QStringLiteral("progressBar"));
    progressBar->setVisible(false);

    for (QWidget* w : std::initializer_list<QWidget*>{labelEncryptionIcon, labelStakingIcon, labelConnectionsIcon,
                                                      labelBlocksIcon, progressBarLabel, progressBar})
        statusBar()->addWidget(w, 0);
    statusBar()->setSizeGripEnabled(false);
}

void CaldrixGUI::setNumConnections(int count)
{
    SetIcon(labelConnectionsIcon, StatusTexts::ConnectionIcon(count), 32, 32);
    labelConnectionsIcon->setToolTip(tr("%n active connection(s) to mosVantrel network", nullptr, count));
    // The staking indicator reads the peer list too: it follows at once, not 30 s later.
    if (stakingTimer) updateStakingIcon();
}

void CaldrixGUI::setNumBlocks(int count, int nTotalBlocks)
{
    const bool fHeightsChanged = count != nShownBlocks || nTotalBlocks != nShownBlocksOfPeers;
    nShownBlocks = count;
    nShownBlocksOfPeers = nTotalBlocks;
    // A new block changes the weight and the syncing state the staking tooltip tells.
    if (fHeightsChanged && stakingTimer) updateStakingIcon();
    // Without peers nothing is known of the network's height.
    if (!clientModel || clientModel->getNumConnections() == 0) {
        progressBarLabel->setVisible(false);
        progressBar->setVisible(false);
        return;
    }

    const QString strStatusBarWarnings = clientModel->getStatusBarWarnings();
    QString tooltip;

    if (nTotalBlocks - count > 0) {
        if (strStatusBarWarnings.isEmpty()) {
            progressBarLabel->setText(tr("       Synchronizing with network...       "));
            progressBarLabel->setVisible(true);
            progressBar->setFormat(tr("~%n block(s) remaining", nullptr, nTotalBlocks - count));
            progressBar->setMaximum(nTotalBlocks);
            progressBar->setValue(count);
            progressBar->setVisible(true);
            // Set once: the indicator is redrawn every second, and each new sheet restyles.
            if (progressBar->styleSheet().isEmpty()) progressBar->setStyleSheet(QString::fromLatin1(kProgressBarStyle));
        }
        tooltip = tr("Downloaded %1 of %2 blocks of transaction history (%3% done).")
                      .arg(count)
                      .arg(nTotalBlocks)
                      .arg(count / (nTotalBlocks * 0.01f), 0, 'f', 2);
    } else {
        if (strStatusBarWarnings.isEmpty()) progressBarLabel->setVisible(false);
        progressBar->setVisible(false);
        tooltip = tr("Downloaded %1 blocks of transaction history.").arg(count);
    }

    if (!strStatusBarWarnings.isEmpty()) {
        progressBarLabel->setText(strStatusBarWarnings);
        progressBarLabel->setVisible(true);
        progressBar->setVisible(false);
    }

    const qint64 secs = clientModel->getLastBlockDate().secsTo(QDateTime::currentDateTime());
    const QString text = StatusTexts::BlockAgeText(secs);

    if (count >= nTotalBlocks && secs < 90 * 60) {
        tooltip = tr("Up to date") + QStringLiteral(".<br>") + tooltip;
        SetIcon(labelBlocksIcon, QStringLiteral(":/icons/tick"), 32, 32);
        overviewPage->showOutOfSyncWarning(false);
    } else {
        tooltip = tr("Catching up...") + QStringLiteral("<br>") + tooltip;
        SetIcon(labelBlocksIcon, QStringLiteral(":/icons/verify"), 32, 32);
        overviewPage->showOutOfSyncWarning(true);
    }

    if (!text.isEmpty()) {
        tooltip += QStringLiteral("<br>");
        tooltip += tr("Last received block was generated %1.").arg(text);
    }

    tooltip = QStringLiteral("<nobr>") + tooltip + QStringLiteral("</nobr>");
    labelBlocksIcon->setToolTip(tooltip);
    progressBarLabel->setToolTip(tooltip);
    progressBar->setToolTip(tooltip);
}

void CaldrixGUI::setEncryptionStatus(int status)
{
    switch (status) {
    case WalletModel::WalletUnencrypted:
        labelEncryptionIcon->hide();
        encryptWalletAction->setChecked(false);
        changePassphraseAction->setEnabled(false);
        unlockWalletAction->setVisible(false);
        lockWalletAction->setVisible(false);
        encryptWalletAction->setEnabled(true);
        break;
    case WalletModel::WalletUnlocked:
        labelEncryptionIcon->show();
        SetIcon(labelEncryptionIcon, QStringLiteral(":/icons/lock_open"), 28, 54);
        labelEncryptionIcon->setToolTip(tr("Wallet is <b>encrypted</b> and currently <b>unlocked</b>"));
        encryptWalletAction->setChecked(true);
        changePassphraseAction->setEnabled(true);
        unlockWalletAction->setVisible(false);
        lockWalletAction->setVisible(true);
        encryptWalletAction->setEnabled(false);
        break;
    case WalletModel::WalletLocked:
        labelEncryptionIcon->show();
        SetIcon(labelEncryptionIcon, QStringLiteral(":/icons/lock_closed"), 28, 54);
        labelEncryptionIcon->setToolTip(tr("Wallet is <b>encrypted</b> and currently <b>locked</b>"));
        encryptWalletAction->setChecked(true);
        changePassphraseAction->setEnabled(true);
        unlockWalletAction->setVisible(true);
        lockWalletAction->setVisible(false);
        encryptWalletAction->setEnabled(false);
        break;
    default:
        return;
    }
    // Locking and unlocking start or stop staking: the indicator says so at once.
    if (stakingTimer) updateStakingIcon();
}

void CaldrixGUI::updateWeight()
{
    if (!pwalletMain) return;
    // Never waits: the node's threads hold these locks for long stretches, and a stale
    // weight for one more turn is harmless.
    TRY_LOCK(cs_main, lockMain);
    if (!lockMain) return;
    TRY_LOCK(pwalletMain->cs_wallet, lockWallet);
    if (!lockWallet) return;
    // A reading that finds nothing to stake (all kept in reserve, no deep coins) leaves its
    // outputs alone: that is no weight, not the last one read.
    uint64_t nMinWeight = 0, nMaxWeight = 0, nTotal = 0;
    if (!pwalletMain->GetStakeWeight(*pwalletMain, nMinWeight, nMaxWeight, nTotal)) nTotal = 0;
    nWeight = nTotal;
}

void CaldrixGUI::updateStakingIcon()
{
    updateWeight();

    if (nLastCoinStakeSearchInterval.load() && nWeight) {
        const uint64_t nNetworkWeight = static_cast<uint64_t>(GetPoSKernelPS());
        const uint32_t nEstimateTime = StatusTexts::ExpectedStakingTime(nTargetSpacing, nNetworkWeight, nWeight);
        SetIcon(labelStakingIcon, QStringLiteral(":/icons/growing"), 32, 32);
        labelStakingIcon->setToolTip(
            tr("Staking.<br>Your weight is %1<br>Network weight is %2<br>Expected time to earn reward is %3")
                .arg(nWeight)
                .arg(nNetworkWeight)
                .arg(StatusTexts::StakingTimeText(nEstimateTime)));
        return;
    }

    SetIcon(labelStakingIcon, QStringLiteral(":/icons/staking_off"), 28, 54);
    bool fNoPeers = false;
    {
        LOCK(cs_vNodes);
        fNoPeers = vNodes.empty();
    }
    if (pwalletMain && pwalletMain->IsLocked())
        labelStakingIcon->setToolTip(tr("Not staking because wallet is locked"));
    else if (fNoPeers)
        labelStakingIcon->setToolTip(tr("Not staking because wallet is offline"));
    else if (IsInitialBlockDownload())
        labelStakingIcon->setToolTip(tr("Not staking because wallet is syncing"));
    else if (!nWeight)
        labelStakingIcon->setToolTip(tr("Not staking because you don't have mature coins"));
    else
        labelStakingIcon->setToolTip(tr("Not staking"));
}

void CaldrixGUI::error(const QString& title, const QString& message, bool modal)
{
    if (modal) {
        // Messages carry outside text (file names, peers' alerts): never read as markup.
        QMessageBox box(QMessageBox::Critical, title, message, QMessageBox::Ok, this);
        box.setTextFormat(Qt::PlainText);
        box.setDefaultButton(QMessageBox::Ok);
        nOpenMessageBoxes++;
        box.exec();
        nOpenMessageBoxes--;
        if (nOpenMessageBoxes == 0 && fQuitWhenMessagesClosed) {
            fQuitWhenMessagesClosed = false;
            QApplication::quit();
        }
    } else {
        notificator->notify(Notificator::NotifyCritical, title, message);
    }
}

void CaldrixGUI::quitWhenMessagesClosed()
{
    // A quit now would end the box's own event loop with the others: the box would go
    // before the user had read it.
    if (nOpenMessageBoxes > 0)
        fQuitWhenMessagesClosed = true;
    else
        QApplication::quit();
}

void CaldrixGUI::askFee(qint64 nFeeRequired, bool* payFee)
{
    const QString strMessage =
        tr("This transaction is over the size limit.  You can still send it for a fee of %1, which goes to the "
           "nodes that process your transaction and helps to support the network.  Do you want to pay the fee?")
            .arg(CaldrixUnits::formatWithUnit(CaldrixUnits::KUVAR, nFeeRequired));
    const QMessageBox::StandardButton retval = QMessageBox::question(
        this, tr("Confirm transaction fee"), strMessage, QMessageBox::Yes | QMessageBox::Cancel, QMessageBox::Yes);
    *payFee = (retval == QMessageBox::Yes);
}

void CaldrixGUI::incomingTransaction(const QModelIndex& parent, int start, int /*end*/)
{
    if (!walletModel || !clientModel) return;
    TransactionTableModel* ttm = walletModel->getTransactionTableModel();
    const qint64 amount = ttm->index(start, TransactionTableModel::Amount, parent).data(Qt::EditRole).toLongLong();
    // No notices while the chain is being fetched: every old payment would announce itself,
    // also those the table gets to only after the download has ended.
    if (clientModel->inInitialBlockDownload() || ttm->insertingDownloadRows()) return;

    const QString date = ttm->index(start, TransactionTableModel::Date, parent).data().toString();
    const QString type = ttm->index(start, TransactionTableModel::Type, parent).data().toString();
    const QModelIndex addressIndex = ttm->index(start, TransactionTableModel::ToAddress, parent);
    const QString address = addressIndex.data().toString();
    const QIcon icon = qvariant_cast<QIcon>(addressIndex.data(Qt::DecorationRole));

    OptionsModel* options = walletModel->getOptionsModel();
    const int unit = options ? options->getDisplayUnit() : int(CaldrixUnits::KUVAR);
    notificator->notify(Notificator::NotifyInformation,
                        amount < 0 ? tr("Sent transaction") : tr("Incoming transaction"),
                        tr("Date: %1\nAmount: %2\nType: %3\nAddress: %4\n")
                            .arg(date)
                            .arg(CaldrixUnits::formatWithUnit(unit, amount, true))
                            .arg(type)
                            .arg(address),
                        icon);
}
