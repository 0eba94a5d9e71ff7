#include "gui/pages/sendcoinsdialog.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QGridLayout>
#include <QLabel>
#include <QMessageBox>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTextBoundaryFinder>

#include <algorithm>
#include <cmath>
#include <limits>

#include "crypto/base58.h"
#include "gui/dialogs/coincontroldialog.h"
#include "gui/models/addresstablemodel.h"
#include "gui/models/optionsmodel.h"
#include "gui/models/walletmodel.h"
#include "gui/util/guiutil.h"
#include "gui/util/units.h"
#include "gui/widgets/amountfield.h"
#include "gui/widgets/sendcoinsentry.h"
#include "ui_sendcoinsdialog.h"
#include "wallet/coincontrol.h"

namespace {

// The destination of a typed change address; none when it is not an address of this network.
CDestination ChangeDestination(const QString& text)
{
    const CCaldrixAddress address(text.toStdString());
    return address.IsValid() ? address.Get() : CDestination(CNoDestination());
}

// A figure without its unit: the text before the first space, or all of it.
QString FigureNumber(const QLabel* label) { return label->text().section(QLatin1Char(' '), 0, 0); }

// Length (UTF-16 units) of a label the confirmation shows: enough to recognise the book
// entry, little enough that a label of any length leaves the address and the buttons on
// the screen.
const int kConfirmLabelChars = 64;

// A recipient's label as the confirmation shows it, ready for rich text: without direction
// controls (an override would reverse the address and the amounts after it), and a longer
// one cut at the last character boundary within kConfirmLabelChars, with an ellipsis. Cut
// before escaping, so that no entity is broken.
QString ConfirmationLabel(const QString& label)
{
    QString shown = GUIUtil::stripDirectionControls(label);
    if (shown.size() > kConfirmLabelChars) {
        QTextBoundaryFinder graphemes(QTextBoundaryFinder::Grapheme, shown);
        graphemes.setPosition(kConfirmLabelChars);
        if (!graphemes.isAtBoundary()) graphemes.toPreviousBoundary();
        shown = shown.left(graphemes.position()) + QChar(0x2026);
    }
    return GUIUtil::HtmlEscape(shown);
}

// Asks whether to send, Cancel being the default. The question names every row, and with a
// few dozen rows it grew taller than the screen, its buttons below the screen's edge where
// no pointer reaches them. Such a question keeps its text, its width and its buttons, and
// its lines scroll in the height the screen leaves them.
QMessageBox::StandardButton AskToSend(QWidget* parent, const QString& title, const QString& text)
{
    QMessageBox box(QMessageBox::Question, title, text, QMessageBox::Yes | QMessageBox::Cancel, parent);
    box.setDefaultButton(QMessageBox::Cancel);
    // Modal from the start, as exec() would make it: the box is shown before exec() to be
    // measured, since it lays its text out only once it is visible.
    box.setWindowModality(Qt::ApplicationModal);
    box.show();
    QGridLayout* grid = qobject_cast<QGridLayout*>(box.layout());
    QLabel* label = nullptr;
    for (QLabel* child : box.findChildren<QLabel*>())
        if (child->text() == text) label = child;
    const QScreen* screen = box.screen();
    if (grid && label && screen) {
        const QRect available = screen->availableGeometry();
        const int nFrame = box.frameGeometry().height() - box.height();
        if (box.frameGeometry().height() > available.height()) {
            const int nLabelWidth = label->width();
            const int nRest = box.height() - label->height();
            int row = 0, column = 0, rowSpan = 1, columnSpan = 1;
            grid->getItemPosition(grid->indexOf(label), &row, &column, &rowSpan, &columnSpan);
            grid->removeWidget(label);
            QScrollArea* scroll = new QScrollArea(&box);
            scroll->setFrameShape(QFrame::NoFrame);
            scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
            scroll->setWidgetResizable(true);
            // The box fixed the label's width for its own layout; in the scrolling area it
            // takes the area's width beside the scroll bar instead of running under it.
            label->setMinimumWidth(0);
            label->setMaximumWidth(QWIDGETSIZE_MAX);
            scroll->setWidget(label);
            const int nScrollBar = scroll->verticalScrollBar()->sizeHint().width();
            const int nScrollHeight = std::max(available.height() - nFrame - nRest, 1);
            scroll->setFixedSize(nLabelWidth + nScrollBar, nScrollHeight);
            grid->addWidget(scroll, row, column, rowSpan, columnSpan);
            box.setFixedSize(box.width() + nScrollBar, nRest + nScrollHeight);
            scroll->show();
            // Where the box stood: its middle, moved as little as the screen's edges ask.
            QRect frame = box.frameGeometry();
            frame.setSize(QSize(box.width(), box.height() + nFrame));
            frame.moveCenter(box.frameGeometry().center());
            frame.moveTop(std::max(available.top(), std::min(frame.top(), available.bottom() + 1 - frame.height())));
            frame.moveLeft(std::max(available.left(), std::min(frame.left(), available.right() + 1 - frame.width())));
            box.move(frame.topLeft());
        }
    }
    return static_cast<QMessageBox::StandardButton>(box.exec());
}

}  // namespace

SendCoinsDialog::SendCoinsDialog(QWidget* parent)
    : QDialog(parent), ui(new Ui_SendCoinsDialog), model(nullptr), pasteAllowed(false)
{
    ui->setupUi(this);

    ui->addButton->setIcon(QIcon());
    ui->clearButton->setIcon(QIcon());
    ui->sendButton->setIcon(QIcon());

    ui->lineEditCoinControlChange->setPlaceholderText(
        tr("Enter a mosVantrel address (e.g. TJ8rWqLm2XvNc5pHdZs7YbKf4GtRhN3aQe)"));
    ui->splitBlockLineEdit->setPlaceholderText(tr("# of Blocks to Make"));

    addEntry();

    connect(ui->addButton, &QPushButton::clicked, this, &SendCoinsDialog::addEntry);
    connect(ui->clearButton, &QPushButton::clicked, this, &SendCoinsDialog::clear);

    ui->lineEditCoinControlChange->setFont(GUIUtil::caldrixAddressFont());
    // It shows address-book labels, which may come from a payment URI: never markup.
    ui->labelCoinControlChangeLabel->setTextFormat(Qt::PlainText);

    connect(ui->pushButtonCoinControl, &QPushButton::clicked, this, &SendCoinsDialog::coinControlButtonClicked);
    connect(ui->checkBoxCoinControlChange, &QCheckBox::stateChanged, this, &SendCoinsDialog::coinControlChangeChecked);
    connect(ui->lineEditCoinControlChange, &QLineEdit::textEdited, this, &SendCoinsDialog::coinControlChangeEdited);
    connect(ui->returnChangeCheckBox, &QCheckBox::stateChanged, this,
            &SendCoinsDialog::coinControlReturnChangeChecked);
    connect(ui->splitBlockCheckBox, &QCheckBox::stateChanged, this, &SendCoinsDialog::coinControlSplitBlockChecked);
    connect(ui->splitBlockLineEdit, &QLineEdit::textChanged, this, &SendCoinsDialog::splitBlockLineEditChanged);

    struct FigureAction {
        const char* text;
        QLabel* label;
        void (SendCoinsDialog::*slot)();
    };
    const FigureAction figureActions[] = {
        {QT_TR_NOOP("Copy quantity"), ui->labelCoinControlQuantity, &SendCoinsDialog::coinControlClipboardQuantity},
        {QT_TR_NOOP("Copy amount"), ui->labelCoinControlAmount, &SendCoinsDialog::coinControlClipboardAmount},
        {QT_TR_NOOP("Copy fee"), ui->labelCoinControlFee, &SendCoinsDialog::coinControlClipboardFee},
        {QT_TR_NOOP("Copy after fee"), ui->labelCoinControlAfterFee, &SendCoinsDialog::coinControlClipboardAfterFee},
        {QT_TR_NOOP("Copy bytes"), ui->labelCoinControlBytes, &SendCoinsDialog::coinControlClipboardBytes},
        {QT_TR_NOOP("Copy priority"), ui->labelCoinControlPriority, &SendCoinsDialog::coinControlClipboardPriority},
        {QT_TR_NOOP("Copy low output"), ui->labelCoinControlLowOutput,
         &SendCoinsDialog::coinControlClipboardLowOutput},
        {QT_TR_NOOP("Copy change"), ui->labelCoinControlChange, &SendCoinsDialog::coinControlClipboardChange},
    };
    for (const FigureAction& fa : figureActions) {
        QAction* action = new QAction(tr(fa.text), this);
        connect(action, &QAction::triggered, this, fa.slot);
        fa.label->addAction(action);
    }

    pasteAllowed = true;
}

SendCoinsDialog::~SendCoinsDialog() { delete ui; }

void SendCoinsDialog::setModel(WalletModel* modelIn)
{
    model = modelIn;
    for (SendCoinsEntry* entry : entryList()) entry->setModel(model);

    if (!model || !model->getOptionsModel()) return;
    OptionsModel* options = model->getOptionsModel();
    setBalance(model->getBalance(), model->getStake(), model->getUnconfirmedBalance(), model->getImmatureBalance());
    connect(model, &WalletModel::balanceChanged, this, &SendCoinsDialog::setBalance);
    connect(options, &OptionsModel::displayUnitChanged, this, &SendCoinsDialog::updateDisplayUnit);
    connect(options, &OptionsModel::displayUnitChanged, this, &SendCoinsDialog::coinControlUpdateLabels);
    connect(options, &OptionsModel::coinControlFeaturesChanged, this, &SendCoinsDialog::coinControlFeatureChanged);
    connect(options, &OptionsModel::transactionFeeChanged, this, &SendCoinsDialog::coinControlUpdateLabels);
    ui->frameCoinControl->setVisible(options->getCoinControlFeatures());
    coinControlUpdateLabels();
}

QList<SendCoinsEntry*> SendCoinsDialog::entryList() const
{
    QList<SendCoinsEntry*> entries;
    for (int i = 0; i < ui->entries->count(); ++i)
        if (SendCoinsEntry* entry = qobject_cast<SendCoinsEntry*>(ui->entries->itemAt(i)->widget()))
            entries.append(entry);
    return entries;
}

qint64 SendCoinsDialog::splitCountFromText(const QString& text)
{
    const double number = text.toDouble();  // 0 for a text that is no number
    if (std::isnan(number) || number < 1.0) return 1;
    // Saturated rather than wrapped: a count beyond every limit must stay beyond it.
    if (number >= 9.0e18) return std::numeric_limits<qint64>::max();
    return (qint64)number;
}

qint64 SendCoinsDialog::maxSplitCount(qint64 amount)
{
    return std::max<qint64>(1, std::min<qint64>(WalletModel::kMaxSplitOutputs, amount));
}

void SendCoinsDialog::warn(const QString& text)
{
    QMessageBox::warning(this, tr("Send Coins"), text, QMessageBox::Ok, QMessageBox::Ok);
}

void SendCoinsDialog::on_sendButton_clicked()
{
    if (!model) return;

    QList<SendCoinsRecipient> recipients;
    bool valid = true;
    for (SendCoinsEntry* entry : entryList()) {
        // Every row is judged, so that each shows its own faults.
        if (entry->validate())
            recipients.append(entry->getValue());
        else
            valid = false;
    }
    if (!valid || recipients.isEmpty()) return;

    const bool splitChecked = ui->splitBlockCheckBox->isChecked();
    model->setSplitBlock(splitChecked);
    if (entryList().size() > 1 && splitChecked) {
        model->setSplitBlock(false);
        ui->splitBlockCheckBox->setChecked(false);
        warn(tr("The split block tool does not work with multiple addresses. Try again."));
        return;
    }

    qint64 nSplitBlock = 1;
    if (model->getSplitBlock()) {
        nSplitBlock = splitCountFromText(ui->splitBlockLineEdit->text());
        // Refused here, before anything is asked or built: a count beyond the amount or
        // the wallet's output limit can only make a transaction nobody can pay for.
        const qint64 nMax = maxSplitCount(recipients.first().amount);
        if (nSplitBlock > nMax) {
            warn(tr("The split block tool can make at most %1 blocks of this amount. Try again.").arg(nMax));
            return;
        }
    }

    QStringList formatted;
    for (const SendCoinsRecipient& rcp : recipients) {
        const QString amount = CaldrixUnits::formatWithUnit(CaldrixUnits::KUVAR, rcp.amount);
        const QString label = ConfirmationLabel(rcp.label);
        if (model->getSplitBlock())
            formatted.append(tr("<b>%1</b> in %4 blocks of %5 each to %2 (%3)?")
                                 .arg(amount, label, rcp.address, QString::number(nSplitBlock),
                                      CaldrixUnits::formatWithUnit(CaldrixUnits::KUVAR, rcp.amount / nSplitBlock)));
        else
            formatted.append(tr("<b>%1</b> to %2 (%3)").arg(amount, label, rcp.address));
    }

    pasteAllowed = false;
    const QMessageBox::StandardButton retval =
        AskToSend(this, tr("Confirm send coins"), tr("Are you sure you want to send %1?").arg(formatted.join(tr(" and "))));
    if (retval != QMessageBox::Yes) {
        pasteAllowed = true;
        return;
    }

    // A wallet unlocked for the send is put back as it was once sendCoins has signed,
    // before its fee question or any warning below waits for the user.
    WalletModel::UnlockContext ctx(model->requestUnlock());
    if (!ctx.isValid()) {
        pasteAllowed = true;
        return;
    }

    const bool withCoinControl = model->getOptionsModel() && model->getOptionsModel()->getCoinControlFeatures();
    const SendCoinsResult sendstatus = model->sendCoins(
        recipients, (int)nSplitBlock, withCoinControl ? CoinControlDialog::coinControl : nullptr, &ctx);
    switch (sendstatus.status) {
    case WalletModel::SendOk:
        accept();
        CoinControlDialog::coinControl->setChosen.clear();
        // A split is chosen for one payment: left ticked, the next payment would be split
        // too, at a fee of at least 1 KUVAR. Unticking clears the model's flag and updates
        // the figures.
        ui->splitBlockLineEdit->clear();
        if (ui->splitBlockCheckBox->isChecked())
            ui->splitBlockCheckBox->setChecked(false);
        else
            coinControlUpdateLabels();
        break;
    case WalletModel::SendInvalidAmount:
        warn(tr("The amount to pay must be larger than 0."));
        break;
    case WalletModel::SendInvalidAddress:
        warn(tr("The recipient address is not valid, please recheck."));
        break;
    case WalletModel::SendOverBalance:
        warn(tr("The amount exceeds your balance."));
        break;
    case WalletModel::SendOverBalanceWithFee:
        warn(tr("The total exceeds your balance when the %1 transaction fee is included.")
                 .arg(CaldrixUnits::formatWithUnit(CaldrixUnits::KUVAR, sendstatus.fee)));
        break;
    case WalletModel::SendDuplicateAddress:
        warn(tr("Duplicate address found, can only send to each address once per send operation."));
        break;
    case WalletModel::SendCreateFailed:
        warn(tr("Error: Transaction creation failed."));
        break;
    case WalletModel::SendCommitFailed:
        warn(tr("Error: The transaction was rejected. This might happen if some of the coins in your wallet were "
                "already spent, such as if you used a copy of wallet.dat and coins were spent in the copy but not "
                "marked as spent here."));
        break;
    default:  // SendAborted: the user declined the fee
        break;
    }
    pasteAllowed = true;
}

void SendCoinsDialog::clear()
{
    // Never called from inside a row's own handlers, so the rows may go at once.
    for (SendCoinsEntry* entry : entryList()) {
        ui->entries->removeWidget(entry);
        delete entry;
    }
    addEntry();
    updateRemoveEnabled();
    ui->sendButton->setDefault(true);
}

void SendCoinsDialog::reject() { clear(); }

void SendCoinsDialog::accept() { clear(); }

SendCoinsEntry* SendCoinsDialog::addEntry()
{
    SendCoinsEntry* entry = new SendCoinsEntry(this);
    entry->setModel(model);
    ui->entries->addWidget(entry);
    connect(entry, &SendCoinsEntry::removeEntry, this, &SendCoinsDialog::removeEntry);
    connect(entry, &SendCoinsEntry::payAmountChanged, this, &SendCoinsDialog::coinControlUpdateLabels);

    updateRemoveEnabled();

    entry->clear();
    entry->setFocus();
    ui->scrollAreaWidgetContents->resize(ui->scrollAreaWidgetContents->sizeHint());
    QCoreApplication::processEvents();
    if (QScrollBar* bar = ui->scrollArea->verticalScrollBar()) bar->setValue(bar->maximum());
    return entry;
}

void SendCoinsDialog::updateRemoveEnabled()
{
    const QList<SendCoinsEntry*> entries = entryList();
    const bool enabled = entries.size() > 1;
    for (SendCoinsEntry* entry : entries) entry->setRemoveEnabled(enabled);
    setupTabChain(nullptr);
    coinControlUpdateLabels();
}

void SendCoinsDialog::removeEntry(SendCoinsEntry* entry)
{
    // The row is still inside its delete button's click: it goes once that has returned.
    ui->entries->removeWidget(entry);
    entry->hide();
    entry->deleteLater();
    updateRemoveEnabled();
}

QWidget* SendCoinsDialog::setupTabChain(QWidget* prev)
{
    for (SendCoinsEntry* entry : entryList()) prev = entry->setupTabChain(prev);
    // The buttons in the order they sit in, Clear All between the other two.
    QWidget::setTabOrder(prev, ui->addButton);
    QWidget::setTabOrder(ui->addButton, ui->clearButton);
    QWidget::setTabOrder(ui->clearButton, ui->sendButton);
    return ui->sendButton;
}

void SendCoinsDialog::pasteEntry(const SendCoinsRecipient& rv)
{
    if (!pasteAllowed) return;
    const QList<SendCoinsEntry*> entries = entryList();
    SendCoinsEntry* entry = nullptr;
    if (entries.size() == 1 && entries.first()->isClear()) entry = entries.first();
    if (!entry) entry = addEntry();
    entry->setValue(rv);
}

bool SendCoinsDialog::handleURI(const QString& uri)
{
    SendCoinsRecipient rv;
    if (!GUIUtil::parseCaldrixURI(uri, &rv)) return false;
    if (!CCaldrixAddress(rv.address.toStdString()).IsValid()) return false;
    // The page must show the amount the URI names, or refuse it: an amount the field cannot
    // hold (negative, too large, too finely divided for its rounding) would be changed
    // silently and then paid so.
    const int unit = model && model->getOptionsModel() ? model->getOptionsModel()->getDisplayUnit() : CaldrixUnits::KUVAR;
    if (!CaldrixAmountField::HoldsExactly(unit, rv.amount)) return false;
    pasteEntry(rv);
    return true;
}

void SendCoinsDialog::setBalance(qint64 balance, qint64, qint64, qint64)
{
    if (!model || !model->getOptionsModel()) return;
    ui->labelBalance->setText(CaldrixUnits::formatWithUnit(model->getOptionsModel()->getDisplayUnit(), balance));
}

void SendCoinsDialog::updateDisplayUnit()
{
    if (!model || !model->getOptionsModel()) return;
    ui->labelBalance->setText(
        CaldrixUnits::formatWithUnit(model->getOptionsModel()->getDisplayUnit(), model->getBalance()));
}

void SendCoinsDialog::coinControlFeatureChanged(bool checked)
{
    ui->frameCoinControl->setVisible(checked);
    // Switching the features off must not leave a choice the user can no longer see.
    if (!checked && model) CoinControlDialog::coinControl->SetNull();
}

void SendCoinsDialog::coinControlButtonClicked()
{
    CoinControlDialog dlg;
    dlg.setModel(model);
    dlg.exec();
    coinControlUpdateLabels();
}

void SendCoinsDialog::coinControlReturnChangeChecked(int state)
{
    if (state == Qt::Checked && ui->checkBoxCoinControlChange->isChecked()) {
        // Unticking re-enters this slot, which clears the flag.
        ui->returnChangeCheckBox->setChecked(false);
        warn(tr("Cannot use custom change address and return change at the same time. Try again."));
        return;
    }
    if (model) CoinControlDialog::coinControl->fReturnChange = (state == Qt::Checked);
}

void SendCoinsDialog::coinControlChangeChecked(int state)
{
    if (state == Qt::Checked && ui->returnChangeCheckBox->isChecked()) {
        ui->checkBoxCoinControlChange->setChecked(false);
        warn(tr("Cannot use custom change address and return change at the same time. Try again."));
        return;
    }
    if (model)
        CoinControlDialog::coinControl->destCustomChange = state == Qt::Checked
                                                               ? ChangeDestination(ui->lineEditCoinControlChange->text())
                                                               : CDestination(CNoDestination());
    ui->lineEditCoinControlChange->setEnabled(state == Qt::Checked);
    ui->labelCoinControlChangeLabel->setEnabled(state == Qt::Checked);
}

void SendCoinsDialog::coinControlChangeEdited(const QString& text)
{
    if (!model) return;
    CoinControlDialog::coinControl->destCustomChange = ChangeDestination(text);

    QLabel* label = ui->labelCoinControlChangeLabel;
    label->setStyleSheet(QStringLiteral("QLabel{color:Test;}"));
    const CCaldrixAddress address(text.toStdString());
    if (text.isEmpty()) {
        label->setText(QString());
    } else if (!address.IsValid()) {
        label->setStyleSheet(QStringLiteral("QLabel{color:red;}"));
        label->setText(tr("WARNING: Invalid mosVantrel address"));
    } else {
        const QString associatedLabel =
            model->getAddressTableModel() ? model->getAddressTableModel()->labelForAddress(text) : QString();
        if (!associatedLabel.isEmpty()) {
            label->setText(associatedLabel);
        } else {
            const CDestination dest = address.Get();
            const CKeyID* keyID = std::get_if<CKeyID>(&dest.AsVariant());
            CPubKey pubkey;
            if (model->getPubKey(keyID ? *keyID : CKeyID(), pubkey)) {
                label->setText(tr("(no label)"));
            } else {
                label->setStyleSheet(QStringLiteral("QLabel{color:red;}"));
                label->setText(tr("WARNING: unknown change address"));
            }
        }
    }
}

void SendCoinsDialog::coinControlUpdateLabels()
{
    if (!model || !model->getOptionsModel() || !model->getOptionsModel()->getCoinControlFeatures()) return;

    CoinControlDialog::payAmounts.clear();
    for (SendCoinsEntry* entry : entryList()) CoinControlDialog::payAmounts.append(entry->getValue().amount);

    if (CoinControlDialog::coinControl->HasChosen()) {
        CoinControlDialog::updateLabels(model, this);
        ui->labelCoinControlAutomaticallySelected->hide();
        ui->widgetCoinControl->show();
    } else {
        ui->labelCoinControlAutomaticallySelected->show();
        ui->widgetCoinControl->hide();
        ui->labelCoinControlInsuffFunds->hide();
    }
}

void SendCoinsDialog::coinControlClipboardQuantity()
{
    QApplication::clipboard()->setText(ui->labelCoinControlQuantity->text(), QClipboard::Clipboard);
}

void SendCoinsDialog::coinControlClipboardAmount()
{
    QApplication::clipboard()->setText(FigureNumber(ui->labelCoinControlAmount), QClipboard::Clipboard);
}

void SendCoinsDialog::coinControlClipboardFee()
{
    QApplication::clipboard()->setText(FigureNumber(ui->labelCoinControlFee), QClipboard::Clipboard);
}

void SendCoinsDialog::coinControlClipboardAfterFee()
{
    QApplication::clipboard()->setText(FigureNumber(ui->labelCoinControlAfterFee), QClipboard::Clipboard);
}

void SendCoinsDialog::coinControlClipboardBytes()
{
    QApplication::clipboard()->setText(ui->labelCoinControlBytes->text(), QClipboard::Clipboard);
}

void SendCoinsDialog::coinControlClipboardPriority()
{
    QApplication::clipboard()->setText(ui->labelCoinControlPriority->text(), QClipboard::Clipboard);
}

void SendCoinsDialog::coinControlClipboardLowOutput()
{
    QApplication::clipboard()->setText(ui->labelCoinControlLowOutput->text(), QClipboard::Clipboard);
}

void SendCoinsDialog::coinControlClipboardChange()
{
    QApplication::clipboard()->setText(FigureNumber(ui->labelCoinControlChange), QClipboard::Clipboard);
}

void SendCoinsDialog::coinControlSplitBlockChecked(int state)
{
    if (!model) return;
    const bool checked = state == Qt::Checked;
    model->setSplitBlock(checked);
    ui->labelBlocksToMakeText->setEnabled(checked);
    ui->splitBlockLineEdit->setEnabled(checked);
    ui->labelBlockSizeText->setEnabled(checked);
    ui->labelBlockSize->setEnabled(checked);
    coinControlUpdateLabels();
}

void SendCoinsDialog::splitBlockLineEditChanged(const QString& text)
{
    const double afterFee = FigureNumber(ui->labelCoinControlAfterFee).toDouble();
    const double count = text.toDouble();
    const double blockSize = (afterFee > 0 && count > 0) ? afterFee / count : 0;
    ui->labelBlockSize->setText(QString::number(blockSize, 'g', 6));
}
