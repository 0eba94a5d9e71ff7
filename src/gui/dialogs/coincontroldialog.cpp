#include "gui/dialogs/coincontroldialog.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QClipboard>
#include <QColor>
#include <QDateTime>
#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QScreen>
#include <QTimeZone>
#include <QTimer>

#include <algorithm>
#include <map>

#include "chain/chainstate.h"
#include "chain/txcheck.h"
#include "crypto/base58.h"
#include "crypto/standard.h"
#include "gui/models/addresstablemodel.h"
#include "gui/models/optionsmodel.h"
#include "gui/models/walletmodel.h"
#include "gui/util/units.h"
#include "ui_coincontroldialog.h"
#include "wallet/coincontrol.h"
#include "wallet/wallet.h"

CCoinControl* CoinControlDialog::coinControl = new CCoinControl();
QList<qint64> CoinControlDialog::payAmounts;

namespace {

// What an input spending the output adds to a transaction: a signature and the public
// key, which is longer when the wallet holds the key uncompressed.
const int kInputBytes = 148;
const int kInputBytesUncompressed = 180;
const int kOutputBytes = 34;
// Version, time, lock time and the two counts.
const int kTransactionOverhead = 10;
// What the priority of one output is divided by besides its input.
const int kPriorityOverhead = 78;
const double kPriorityMedium = 576000;

// The input size of outputs, each key looked up once: the wallet derives a public key
// from its secret on every lookup, and a big wallet holds many outputs per key.
class InputSizes {
public:
    explicit InputSizes(const WalletModel* modelIn) : model(modelIn) {}

    int Of(const CTxOut& out)
    {
        CDestination address;
        if (!ExtractDestination(out.scriptPubKey, address)) return kInputBytes;
        const CKeyID* keyID = std::get_if<CKeyID>(&address.AsVariant());
        if (!keyID) return kInputBytes;
        const auto known = sizes.find(*keyID);
        if (known != sizes.end()) return known->second;
        CPubKey pubkey;
        const int nBytes =
            model->getPubKey(*keyID, pubkey) && pubkey.size() != 33 ? kInputBytesUncompressed : kInputBytes;
        sizes.emplace(*keyID, nBytes);
        return nBytes;
    }

private:
    const WalletModel* model;
    std::map<CKeyID, int> sizes;
};

// A figure without its unit: the text before the first space, or all of it.
QString FigureNumber(const QLabel* label) { return label->text().section(QLatin1Char(' '), 0, 0); }

void CopyFigure(QLabel* label, bool numberOnly)
{
    QApplication::clipboard()->setText(numberOnly ? FigureNumber(label) : label->text(), QClipboard::Clipboard);
}

// The column the header's indicator shows for a sort column: the hidden keys show on the
// visible columns they stand for.
int ShownSortColumn(int column)
{
    if (column == CoinControlDialog::COLUMN_AMOUNT_INT64) return CoinControlDialog::COLUMN_AMOUNT;
    if (column == CoinControlDialog::COLUMN_PRIORITY_INT64) return CoinControlDialog::COLUMN_PRIORITY;
    return column;
}

}  // namespace

CoinControlDialog::CoinControlDialog(QWidget* parent)
    : QDialog(parent), ui(new Ui_CoinControlDialog), model(nullptr), activeSortColumn(COLUMN_WEIGHT),
      activeSortOrder(Qt::DescendingOrder), itemMenu(nullptr), clickedItem(nullptr), copyTxIdAction(nullptr),
      fSummaryPending(false)
{
    ui->setupUi(this);
    // The form's 960 pixels are wider than the smallest screen the 900 x 600 main window
    // fits: the dialog starts no larger than the screen's free area, so that its OK button
    // stays on the screen (the list scrolls sideways instead).
    if (const QScreen* screen = this->screen()) resize(size().boundedTo(screen->availableGeometry().size()));

    QAction* copyAddressAction = new QAction(tr("Copy address"), this);
    QAction* copyLabelAction = new QAction(tr("Copy label"), this);
    QAction* copyAmountAction = new QAction(tr("Copy amount"), this);
    copyTxIdAction = new QAction(tr("Copy transaction ID"), this);
    itemMenu = new QMenu(this);
    itemMenu->addAction(copyAddressAction);
    itemMenu->addAction(copyLabelAction);
    itemMenu->addAction(copyAmountAction);
    itemMenu->addAction(copyTxIdAction);
    connect(ui->treeWidget, &QWidget::customContextMenuRequested, this, &CoinControlDialog::showMenu);
    connect(copyAddressAction, &QAction::triggered, this, &CoinControlDialog::copyAddress);
    connect(copyLabelAction, &QAction::triggered, this, &CoinControlDialog::copyLabel);
    connect(copyAmountAction, &QAction::triggered, this, &CoinControlDialog::copyAmount);
    connect(copyTxIdAction, &QAction::triggered, this, &CoinControlDialog::copyTransactionHash);

    struct FigureAction {
        const char* text;
        QLabel* label;
        void (CoinControlDialog::*slot)();
    };
    const FigureAction figureActions[] = {
        {QT_TR_NOOP("Copy quantity"), ui->labelCoinControlQuantity, &CoinControlDialog::clipboardQuantity},
        {QT_TR_NOOP("Copy amount"), ui->labelCoinControlAmount, &CoinControlDialog::clipboardAmount},
        {QT_TR_NOOP("Copy fee"), ui->labelCoinControlFee, &CoinControlDialog::clipboardFee},
        {QT_TR_NOOP("Copy after fee"), ui->labelCoinControlAfterFee, &CoinControlDialog::clipboardAfterFee},
        {QT_TR_NOOP("Copy bytes"), ui->labelCoinControlBytes, &CoinControlDialog::clipboardBytes},
        {QT_TR_NOOP("Copy priority"), ui->labelCoinControlPriority, &CoinControlDialog::clipboardPriority},
        {QT_TR_NOOP("Copy low output"), ui->labelCoinControlLowOutput, &CoinControlDialog::clipboardLowOutput},
        {QT_TR_NOOP("Copy change"), ui->labelCoinControlChange, &CoinControlDialog::clipboardChange},
    };
    for (const FigureAction& fa : figureActions) {
        QAction* action = new QAction(tr(fa.text), this);
        connect(action, &QAction::triggered, this, fa.slot);
        fa.label->addAction(action);
    }

    connect(ui->radioTreeMode, &QRadioButton::toggled, this, &CoinControlDialog::radioTreeMode);
    connect(ui->radioListMode, &QRadioButton::toggled, this, &CoinControlDialog::radioListMode);
    connect(ui->treeWidget, &QTreeWidget::itemChanged, this, &CoinControlDialog::viewItemChanged);
    ui->treeWidget->header()->setSectionsClickable(true);
    connect(ui->treeWidget->header(), &QHeaderView::sectionClicked, this, &CoinControlDialog::headerSectionClicked);
    connect(ui->buttonBox, &QDialogButtonBox::clicked, this, &CoinControlDialog::buttonBoxClicked);
    connect(ui->pushButtonSelectAll, &QPushButton::clicked, this, &CoinControlDialog::buttonSelectAllClicked);

    const int widths[] = {84, 100, 80, 90, 160, 250, 100, 60};
    for (int column = 0; column < 8; ++column) ui->treeWidget->setColumnWidth(column, widths[column]);
    for (int column = COLUMN_TXHASH; column <= COLUMN_PRIORITY_INT64; ++column)
        ui->treeWidget->setColumnHidden(column, true);

    sortView(COLUMN_WEIGHT, Qt::DescendingOrder);
}

CoinControlDialog::~CoinControlDialog() { delete ui; }

void CoinControlDialog::setModel(WalletModel* modelIn)
{
    model = modelIn;
    if (model && model->getOptionsModel() && model->getAddressTableModel()) {
        updateView();
        updateLabels(model, this);
    }
}

QString CoinControlDialog::strPad(QString text, int nPadLength, const QString& padding)
{
    if (padding.isEmpty()) return text;
    while (text.length() < nPadLength) text = padding + text;
    return text;
}

QString CoinControlDialog::getPriorityLabel(double dPriority)
{
    // Each step is a factor of ten (a hundred at the bottom) of the priority a coin of one
    // KUVAR reaches after a day of blocks.
    if (dPriority > 5760000000.0) return tr("highest");
    if (dPriority > 576000000.0) return tr("high");
    if (dPriority > 57600000.0) return tr("medium-high");
    if (dPriority > 576000.0) return tr("medium");
    if (dPriority > 5760.0) return tr("low-medium");
    if (dPriority > 58.0) return tr("low");
    return tr("lowest");
}

namespace {

// Turns a figure red, or back to the colour its form gave it: the send page's figures are
// white on the panel's dark ground, the dialog's take the default text colour, and an
// emptied style sheet would leave the send page's black on dark.
void MarkWarning(QLabel* label, bool fWarning)
{
    static const char* const kNormalStyle = "coinControlNormalStyle";
    QVariant normal = label->property(kNormalStyle);
    if (!normal.isValid()) {
        normal = label->styleSheet();
        label->setProperty(kNormalStyle, normal);
    }
    label->setStyleSheet(fWarning ? QStringLiteral("color:red;") : normal.toString());
}

}  // namespace

void CoinControlDialog::updateLabels(WalletModel* model, QDialog* dialog)
{
    if (!model) return;

    // The recipients, as outputs of a transaction whose minimum fee the estimate needs.
    qint64 nPayAmount = 0;
    bool fLowOutput = false;
    CTransaction txDummy;
    for (const qint64 amount : payAmounts) {
        nPayAmount += amount;
        if (amount > 0) {
            if (amount < CENT) fLowOutput = true;
            txDummy.vout.push_back(CTxOut(amount, CScript() << std::vector<unsigned char>(24, 0)));
        }
    }

    unsigned int nQuantity = 0;
    qint64 nAmount = 0;
    double dPriorityInputs = 0;
    unsigned int nBytesInputs = 0;
    std::vector<COutPoint> vCoinControl;
    coinControl->ListChosen(vCoinControl);
    std::vector<COutput> vOutputs;
    model->getOutputs(vCoinControl, vOutputs);
    InputSizes inputSizes(model);
    for (const COutput& out : vOutputs) {
        const CTxOut& txout = out.pwtx->vout[out.nOut];
        nQuantity++;
        nAmount += txout.nValue;
        dPriorityInputs += (double)txout.nValue * (out.nDepth + 1);
        nBytesInputs += inputSizes.Of(txout);
    }

    qint64 nPayFee = 0;
    qint64 nAfterFee = 0;
    qint64 nChange = 0;
    unsigned int nBytes = 0;
    double dPriority = 0;
    QString sPriorityLabel;
    if (nQuantity > 0) {
        // One output per recipient and one for the change.
        nBytes = nBytesInputs + (payAmounts.isEmpty() ? 2 : payAmounts.size() + 1) * kOutputBytes +
                 kTransactionOverhead;
        dPriority = dPriorityInputs / nBytes;
        sPriorityLabel = getPriorityLabel(dPriority);

        if (model->getSplitBlock()) {
            nPayFee = COIN;  // what the wallet starts a split payment's fee at
        } else {
            nPayFee = std::max<qint64>(nTransactionFee * (nBytes / 1000 + 1),
                                       txDummy.GetMinFee(1, GMF_SEND, nBytes));
        }

        if (nPayAmount > 0) {
            nChange = nAmount - nPayFee - nPayAmount;
            // The wallet gives change below a cent to the fee rather than make a dust output.
            if (nPayFee < CENT && nChange > 0 && nChange < CENT) {
                nPayFee += nChange;
                nChange = 0;
            }
            if (nChange == 0) nBytes -= kOutputBytes;
        }
        nAfterFee = std::max<qint64>(nAmount - nPayFee, 0);
    }

    const int nDisplayUnit = model->getOptionsModel() ? model->getOptionsModel()->getDisplayUnit() : CaldrixUnits::KUVAR;

    QLabel* l1 = dialog->findChild<QLabel*>(QStringLiteral("labelCoinControlQuantity"));
    QLabel* l2 = dialog->findChild<QLabel*>(QStringLiteral("labelCoinControlAmount"));
    QLabel* l3 = dialog->findChild<QLabel*>(QStringLiteral("labelCoinControlFee"));
    QLabel* l4 = dialog->findChild<QLabel*>(QStringLiteral("labelCoinControlAfterFee"));
    QLabel* l5 = dialog->findChild<QLabel*>(QStringLiteral("labelCoinControlBytes"));
    QLabel* l6 = dialog->findChild<QLabel*>(QStringLiteral("labelCoinControlPriority"));
    QLabel* l7 = dialog->findChild<QLabel*>(QStringLiteral("labelCoinControlLowOutput"));
    QLabel* l8 = dialog->findChild<QLabel*>(QStringLiteral("labelCoinControlChange"));
    QLabel* l5Text = dialog->findChild<QLabel*>(QStringLiteral("labelCoinControlBytesText"));
    QLabel* l6Text = dialog->findChild<QLabel*>(QStringLiteral("labelCoinControlPriorityText"));
    QLabel* l7Text = dialog->findChild<QLabel*>(QStringLiteral("labelCoinControlLowOutputText"));
    QLabel* l8Text = dialog->findChild<QLabel*>(QStringLiteral("labelCoinControlChangeText"));
    // Both dialogs that get a summary hold these.
    if (!l1 || !l2 || !l3 || !l4 || !l5 || !l6 || !l7 || !l8 || !l5Text || !l6Text || !l7Text || !l8Text) return;

    l7Text->setEnabled(nPayAmount > 0);
    l7->setEnabled(nPayAmount > 0);
    l8Text->setEnabled(nPayAmount > 0);
    l8->setEnabled(nPayAmount > 0);

    l1->setText(QString::number(nQuantity));
    l2->setText(CaldrixUnits::formatWithUnit(nDisplayUnit, nAmount));
    l3->setText(CaldrixUnits::formatWithUnit(nDisplayUnit, nPayFee));
    l4->setText(CaldrixUnits::formatWithUnit(nDisplayUnit, nAfterFee));
    l5->setText(nBytes > 0 ? QStringLiteral("~") + QString::number(nBytes) : QStringLiteral("0"));
    l6->setText(sPriorityLabel);
    l7->setText(fLowOutput ? tr("yes") : tr("no"));
    l8->setText(CaldrixUnits::formatWithUnit(nDisplayUnit, nChange));

    MarkWarning(l5, nBytes >= 10000);
    MarkWarning(l6, dPriority <= kPriorityMedium);
    MarkWarning(l7, fLowOutput);
    MarkWarning(l8, nChange > 0 && nChange < CENT);

    const QString cent = CaldrixUnits::formatWithUnit(nDisplayUnit, CENT);
    const QString toolTip1 = tr("This label turns red, if the transaction size is bigger than 10000 bytes.\n\n This "
                                "means a fee of at least %1 per kb is required.\n\n Can vary +/- 1 Byte per input.")
                                 .arg(cent);
    const QString toolTip2 = tr("Transactions with higher priority get more likely into a block.\n\nThis label turns "
                                "red, if the priority is smaller than \"medium\".\n\n This means a fee of at least %1 "
                                "per kb is required.")
                                 .arg(cent);
    const QString toolTip3 = tr("This label turns red, if any recipient receives an amount smaller than %1.\n\n This "
                                "means a fee of at least %2 is required. \n\n Amounts below 0.546 times the minimum "
                                "relay fee are shown as DUST.")
                                 .arg(cent, cent);
    const QString toolTip4 =
        tr("This label turns red, if the change is smaller than %1.\n\n This means a fee of at least %2 is required.")
            .arg(cent, cent);
    l5->setToolTip(toolTip1);
    l6->setToolTip(toolTip2);
    l7->setToolTip(toolTip3);
    l8->setToolTip(toolTip4);
    l5Text->setToolTip(toolTip1);
    l6Text->setToolTip(toolTip2);
    l7Text->setToolTip(toolTip3);
    l8Text->setToolTip(toolTip4);

    if (QLabel* insuffFunds = dialog->findChild<QLabel*>(QStringLiteral("labelCoinControlInsuffFunds")))
        insuffFunds->setVisible(nChange < 0);
}

void CoinControlDialog::updateView()
{
    const bool treeMode = ui->radioTreeMode->isChecked();
    QTreeWidget* tree = ui->treeWidget;
    tree->clear();
    // Disabled, the ticks set below do not recompute the figures one by one.
    tree->setEnabled(false);
    tree->setAlternatingRowColors(!treeMode);

    const int nDisplayUnit = model->getOptionsModel() ? model->getOptionsModel()->getDisplayUnit() : CaldrixUnits::KUVAR;
    AddressTableModel* addressTable = model->getAddressTableModel();
    const QString noLabel = tr("(no label)");

    std::map<QString, std::vector<COutput>> mapCoins;
    model->listCoins(mapCoins);
    InputSizes inputSizes(model);
    TxHashMemo txHashes;
    // The depths below are read from the chain.
    LOCK(cs_main);
    for (const auto& coins : mapCoins) {
        const QString& groupAddress = coins.first;
        QString groupLabel = addressTable ? addressTable->labelForAddress(groupAddress) : QString();
        if (groupLabel.isEmpty()) groupLabel = noLabel;

        QTreeWidgetItem* groupItem = nullptr;
        if (treeMode) {
            groupItem = new QTreeWidgetItem(tree);
            groupItem->setFlags(Qt::ItemIsSelectable | Qt::ItemIsUserCheckable | Qt::ItemIsEnabled |
                                Qt::ItemIsAutoTristate);
            groupItem->setCheckState(COLUMN_CHECKBOX, Qt::Unchecked);
            // Black on the group's fixed light ground: in the desktop's text colour a dark
            // palette's light text was white on white.
            for (int column = 0; column < tree->columnCount(); ++column) {
                groupItem->setBackground(column, QColor(248, 247, 246));
                groupItem->setForeground(column, QColor(0, 0, 0));
            }
            groupItem->setText(COLUMN_LABEL, groupLabel);
            groupItem->setText(COLUMN_ADDRESS, groupAddress);
        }

        qint64 nSum = 0;
        quint64 nWeightSum = 0;
        double dPrioritySum = 0;
        int nChildren = 0;
        int nInputSum = 0;
        for (const COutput& out : coins.second) {
            const CTxOut& txout = out.pwtx->vout[out.nOut];
            nSum += txout.nValue;
            nChildren++;
            quint64 nWeight = 0;
            model->getStakeWeightFromValue(out.pwtx->GetTxTime(), txout.nValue, nWeight);
            nWeightSum += nWeight;

            QTreeWidgetItem* itemOutput = treeMode ? new QTreeWidgetItem(groupItem) : new QTreeWidgetItem(tree);
            itemOutput->setFlags(Qt::ItemIsSelectable | Qt::ItemIsUserCheckable | Qt::ItemIsEnabled);
            itemOutput->setCheckState(COLUMN_CHECKBOX, Qt::Unchecked);

            QString outputAddress;
            CDestination outputDestination;
            if (ExtractDestination(txout.scriptPubKey, outputDestination)) {
                outputAddress = QString::fromStdString(CCaldrixAddress(outputDestination).ToString());
                if (!treeMode || outputAddress != groupAddress) itemOutput->setText(COLUMN_ADDRESS, outputAddress);
            }
            const int nInputSize = inputSizes.Of(txout);

            if (outputAddress != groupAddress) {
                itemOutput->setText(COLUMN_LABEL, tr("(change)"));
                itemOutput->setToolTip(COLUMN_LABEL, tr("change from %1 (%2)").arg(groupLabel, groupAddress));
            } else if (!treeMode) {
                const QString label = addressTable ? addressTable->labelForAddress(outputAddress) : QString();
                itemOutput->setText(COLUMN_LABEL, label.isEmpty() ? noLabel : label);
            }

            itemOutput->setText(COLUMN_AMOUNT, CaldrixUnits::format(nDisplayUnit, txout.nValue));
            itemOutput->setText(COLUMN_AMOUNT_INT64, strPad(QString::number(txout.nValue), 15, QStringLiteral(" ")));
            itemOutput->setText(COLUMN_DATE, QDateTime::fromSecsSinceEpoch((qint64)out.pwtx->GetTxTime(), QTimeZone::utc())
                                                 .toString(QStringLiteral("yy-MM-dd hh:mm")));

            // A stake still maturing is in the list but cannot be spent yet.
            if (out.pwtx->IsCoinstakeTx() && out.pwtx->GetBlocksToMaturity() > 0 &&
                out.pwtx->GetDepthInMainChain() > 0) {
                itemOutput->setBackground(COLUMN_CONFIRMATIONS, Qt::red);
                itemOutput->setFlags(itemOutput->flags() & ~Qt::ItemIsEnabled);
            }

            itemOutput->setText(COLUMN_CONFIRMATIONS, strPad(QString::number(out.nDepth), 8, QStringLiteral(" ")));
            const double dPriority = ((double)out.nDepth + 1) * (double)txout.nValue / (nInputSize + kPriorityOverhead);
            itemOutput->setText(COLUMN_PRIORITY, getPriorityLabel(dPriority));
            itemOutput->setText(COLUMN_PRIORITY_INT64, strPad(QString::number((qint64)dPriority), 20, QStringLiteral(" ")));
            itemOutput->setText(COLUMN_WEIGHT, strPad(QString::number(nWeight), 8, QStringLiteral(" ")));
            itemOutput->setText(COLUMN_TXHASH, QString::fromStdString(txHashes.Of(*out.pwtx).GetHex()));
            itemOutput->setText(COLUMN_VOUT_INDEX, QString::number(out.nOut));

            dPrioritySum += (double)txout.nValue * (out.nDepth + 1);
            nInputSum += nInputSize;

            if (coinControl->IsChosen(txHashes.Of(*out.pwtx), (unsigned int)out.nOut))
                itemOutput->setCheckState(COLUMN_CHECKBOX, Qt::Checked);
        }

        if (treeMode) {
            const double dGroupPriority = dPrioritySum / (nInputSum + kPriorityOverhead);
            groupItem->setText(COLUMN_CHECKBOX, QStringLiteral("(") + QString::number(nChildren) + QStringLiteral(")"));
            groupItem->setText(COLUMN_AMOUNT, CaldrixUnits::format(nDisplayUnit, nSum));
            groupItem->setText(COLUMN_AMOUNT_INT64, strPad(QString::number(nSum), 15, QStringLiteral(" ")));
            groupItem->setText(COLUMN_WEIGHT, strPad(QString::number(nWeightSum), 8, QStringLiteral(" ")));
            groupItem->setText(COLUMN_PRIORITY, getPriorityLabel(dGroupPriority));
            groupItem->setText(COLUMN_PRIORITY_INT64,
                               strPad(QString::number((qint64)dGroupPriority), 20, QStringLiteral(" ")));
        }
    }

    if (treeMode) {
        for (int i = 0; i < tree->topLevelItemCount(); ++i)
            if (tree->topLevelItem(i)->checkState(COLUMN_CHECKBOX) == Qt::PartiallyChecked)
                tree->topLevelItem(i)->setExpanded(true);
    }

    sortView(activeSortColumn, activeSortOrder);
    // The columns' first widths cut most addresses short with an ellipsis (in the usual 9-point
    // font an address takes some 265 of the 250 pixels), and large weights and coin counts too:
    // each shown column but the label's widens to what its rows hold.
    for (int column = COLUMN_CHECKBOX; column <= COLUMN_PRIORITY; ++column) {
        if (column == COLUMN_LABEL) continue;
        const int needed = static_cast<QAbstractItemView*>(tree)->sizeHintForColumn(column);
        if (needed > tree->columnWidth(column)) tree->setColumnWidth(column, needed);
    }
    tree->setEnabled(true);
}

void CoinControlDialog::sortView(int column, Qt::SortOrder order)
{
    activeSortColumn = column;
    activeSortOrder = order;
    ui->treeWidget->sortItems(column, order);
    ui->treeWidget->header()->setSortIndicator(ShownSortColumn(activeSortColumn), activeSortOrder);
}

void CoinControlDialog::headerSectionClicked(int logicalIndex)
{
    if (logicalIndex == COLUMN_CHECKBOX) {
        // Nothing to sort by: the indicator goes back where the sort is.
        ui->treeWidget->header()->setSortIndicator(ShownSortColumn(activeSortColumn), activeSortOrder);
        return;
    }
    if (logicalIndex == COLUMN_AMOUNT) logicalIndex = COLUMN_AMOUNT_INT64;
    if (logicalIndex == COLUMN_PRIORITY) logicalIndex = COLUMN_PRIORITY_INT64;

    if (activeSortColumn == logicalIndex) {
        activeSortOrder = activeSortOrder == Qt::AscendingOrder ? Qt::DescendingOrder : Qt::AscendingOrder;
    } else {
        activeSortColumn = logicalIndex;
        // Numbers and dates come biggest and newest first; text comes in alphabetical order.
        const bool descendingFirst = logicalIndex == COLUMN_CONFIRMATIONS || logicalIndex == COLUMN_DATE ||
                                     logicalIndex == COLUMN_AMOUNT_INT64 || logicalIndex == COLUMN_PRIORITY_INT64;
        activeSortOrder = descendingFirst ? Qt::DescendingOrder : Qt::AscendingOrder;
    }
    sortView(activeSortColumn, activeSortOrder);
}

void CoinControlDialog::viewItemChanged(QTreeWidgetItem* item, int column)
{
    if (column != COLUMN_CHECKBOX) return;
    // Group rows carry no outpoint. A group passing a tick on to its outputs reports its
    // own change after theirs (unless its stored state did not change): the figures
    // waiting for that are summed then.
    if (item->text(COLUMN_TXHASH).length() != 64) {
        if (fSummaryPending && ui->treeWidget->isEnabled()) {
            fSummaryPending = false;
            updateLabels(model, this);
        }
        return;
    }

    uint256 hash;
    hash.SetHex(item->text(COLUMN_TXHASH).toStdString());
    const COutPoint outpt(hash, item->text(COLUMN_VOUT_INDEX).toUInt());

    if (item->checkState(COLUMN_CHECKBOX) == Qt::Unchecked) {
        coinControl->Unchoose(outpt);
    } else if (item->flags() & Qt::ItemIsEnabled) {
        coinControl->Choose(outpt);
    } else {
        // A maturing stake: the tick is taken back, which comes here again unticked.
        item->setCheckState(COLUMN_CHECKBOX, Qt::Unchecked);
    }

    if (!ui->treeWidget->isEnabled()) return;
    // While a group passes a tick on to its outputs, the tree takes the group's tri-state
    // flag away. The figures are summed once for the group, not once per output: each sum
    // covers the whole selection, so a group of many outputs in a big selection held the
    // window for many seconds. Should the group not report its own change, the next turn
    // of the event loop sums them.
    const QTreeWidgetItem* group = item->parent();
    if (group && !(group->flags() & Qt::ItemIsAutoTristate)) {
        if (!fSummaryPending) {
            fSummaryPending = true;
            QTimer::singleShot(0, this, [this] {
                if (!fSummaryPending) return;
                fSummaryPending = false;
                updateLabels(model, this);
            });
        }
        return;
    }
    updateLabels(model, this);
}

void CoinControlDialog::buttonSelectAllClicked()
{
    QTreeWidget* tree = ui->treeWidget;
    Qt::CheckState state = Qt::Checked;
    for (int i = 0; i < tree->topLevelItemCount(); ++i) {
        if (tree->topLevelItem(i)->checkState(COLUMN_CHECKBOX) != Qt::Unchecked) {
            state = Qt::Unchecked;
            break;
        }
    }
    tree->setEnabled(false);
    for (int i = 0; i < tree->topLevelItemCount(); ++i)
        if (tree->topLevelItem(i)->checkState(COLUMN_CHECKBOX) != state)
            tree->topLevelItem(i)->setCheckState(COLUMN_CHECKBOX, state);
    tree->setEnabled(true);
    updateLabels(model, this);
}

void CoinControlDialog::buttonBoxClicked(QAbstractButton* button)
{
    if (ui->buttonBox->buttonRole(button) == QDialogButtonBox::AcceptRole) done(QDialog::Accepted);
}

void CoinControlDialog::radioTreeMode(bool checked)
{
    if (checked && model) updateView();
}

void CoinControlDialog::radioListMode(bool checked)
{
    if (checked && model) updateView();
}

void CoinControlDialog::showMenu(const QPoint& point)
{
    QTreeWidgetItem* item = ui->treeWidget->itemAt(point);
    if (!item) return;
    clickedItem = item;
    copyTxIdAction->setEnabled(item->text(COLUMN_TXHASH).length() == 64);
    // At the row the menu is for: opened from the keyboard, the mouse may rest anywhere.
    itemMenu->exec(ui->treeWidget->viewport()->mapToGlobal(point));
}

void CoinControlDialog::copyAmount()
{
    if (clickedItem) QApplication::clipboard()->setText(clickedItem->text(COLUMN_AMOUNT), QClipboard::Clipboard);
}

void CoinControlDialog::copyLabel()
{
    if (!clickedItem) return;
    QString text = clickedItem->text(COLUMN_LABEL);
    // An output of its group's own address shows nothing there in tree mode: the group has it.
    if (ui->radioTreeMode->isChecked() && text.isEmpty() && clickedItem->parent())
        text = clickedItem->parent()->text(COLUMN_LABEL);
    QApplication::clipboard()->setText(text, QClipboard::Clipboard);
}

void CoinControlDialog::copyAddress()
{
    if (!clickedItem) return;
    QString text = clickedItem->text(COLUMN_ADDRESS);
    if (ui->radioTreeMode->isChecked() && text.isEmpty() && clickedItem->parent())
        text = clickedItem->parent()->text(COLUMN_ADDRESS);
    QApplication::clipboard()->setText(text, QClipboard::Clipboard);
}

void CoinControlDialog::copyTransactionHash()
{
    if (clickedItem) QApplication::clipboard()->setText(clickedItem->text(COLUMN_TXHASH), QClipboard::Clipboard);
}

void CoinControlDialog::clipboardQuantity() { CopyFigure(ui->labelCoinControlQuantity, false); }
void CoinControlDialog::clipboardAmount() { CopyFigure(ui->labelCoinControlAmount, true); }
void CoinControlDialog::clipboardFee() { CopyFigure(ui->labelCoinControlFee, true); }
void CoinControlDialog::clipboardAfterFee() { CopyFigure(ui->labelCoinControlAfterFee, true); }
void CoinControlDialog::clipboardBytes() { CopyFigure(ui->labelCoinControlBytes, false); }
void CoinControlDialog::clipboardPriority() { CopyFigure(ui->labelCoinControlPriority, false); }
void CoinControlDialog::clipboardLowOutput() { CopyFigure(ui->labelCoinControlLowOutput, false); }
void CoinControlDialog::clipboardChange() { CopyFigure(ui->labelCoinControlChange, true); }
