#include "gui/widgets/sendcoinsentry.h"

#include <QApplication>
#include <QClipboard>

#include "gui/models/addresstablemodel.h"
#include "gui/pages/addressbookpage.h"
#include "gui/models/optionsmodel.h"
#include "gui/models/walletmodel.h"
#include "gui/util/guiutil.h"
#include "ui_sendcoinsentry.h"

SendCoinsEntry::SendCoinsEntry(QWidget* parent) : QFrame(parent), ui(new Ui_SendCoinsEntry), model(nullptr)
{
    ui->setupUi(this);
    ui->payToLayout->setSpacing(4);
    ui->addAsLabel->setPlaceholderText(tr("Enter a label for this address to add it to your address book"));
    ui->payTo->setPlaceholderText(tr("Enter a mosVantrel address (e.g. TJ8rWqLm2XvNc5pHdZs7YbKf4GtRhN3aQe)"));
    setFocusPolicy(Qt::TabFocus);
    setFocusProxy(ui->payTo);
    GUIUtil::setupAddressWidget(ui->payTo, this);
    GUIUtil::nameUnlabelledControls(this);
}

SendCoinsEntry::~SendCoinsEntry() { delete ui; }

void SendCoinsEntry::setModel(WalletModel* modelIn)
{
    model = modelIn;
    if (model && model->getOptionsModel())
        connect(model->getOptionsModel(), &OptionsModel::displayUnitChanged, this, &SendCoinsEntry::updateDisplayUnit,
                Qt::UniqueConnection);
    connect(ui->payAmount, &CaldrixAmountField::textChanged, this, &SendCoinsEntry::payAmountChanged,
            Qt::UniqueConnection);
    clear();
}

void SendCoinsEntry::setRemoveEnabled(bool enabled) { ui->deleteButton->setEnabled(enabled); }

void SendCoinsEntry::clear()
{
    ui->payTo->clear();
    ui->addAsLabel->clear();
    ui->payAmount->clear();
    ui->payTo->setFocus();
    updateDisplayUnit();
}

void SendCoinsEntry::updateDisplayUnit()
{
    if (model && model->getOptionsModel()) ui->payAmount->setDisplayUnit(model->getOptionsModel()->getDisplayUnit());
}

bool SendCoinsEntry::validate()
{
    bool valid = true;
    // The field validates the text; a text that parses may still be nothing to pay.
    if (!ui->payAmount->validate()) {
        valid = false;
    } else if (ui->payAmount->value() <= 0) {
        ui->payAmount->setValid(false);
        valid = false;
    }

    if (!ui->payTo->hasAcceptableInput() || (model && !model->validateAddress(ui->payTo->text()))) {
        ui->payTo->setValid(false);
        valid = false;
    }
    return valid;
}

SendCoinsRecipient SendCoinsEntry::getValue() const
{
    SendCoinsRecipient rv;
    rv.address = ui->payTo->text();
    rv.label = ui->addAsLabel->text();
    rv.amount = ui->payAmount->value();
    return rv;
}

void SendCoinsEntry::setValue(const SendCoinsRecipient& value)
{
    ui->payTo->setText(value.address);
    ui->addAsLabel->setText(value.label);
    ui->payAmount->setValue(value.amount);
}

bool SendCoinsEntry::isClear() const { return ui->payTo->text().isEmpty(); }

void SendCoinsEntry::setFocus() { ui->payTo->setFocus(Qt::OtherFocusReason); }

QWidget* SendCoinsEntry::setupTabChain(QWidget* prev)
{
    QWidget::setTabOrder(prev, ui->payTo);
    QWidget::setTabOrder(ui->payTo, ui->addressBookButton);
    QWidget::setTabOrder(ui->addressBookButton, ui->pasteButton);
    QWidget::setTabOrder(ui->pasteButton, ui->deleteButton);
    QWidget::setTabOrder(ui->deleteButton, ui->addAsLabel);
    return ui->payAmount->setupTabChain(ui->addAsLabel);
}

void SendCoinsEntry::on_deleteButton_clicked() { emit removeEntry(this); }

void SendCoinsEntry::on_payTo_textChanged(const QString& address)
{
    if (!model || !model->getAddressTableModel()) return;
    const QString associatedLabel = model->getAddressTableModel()->labelForAddress(address);
    if (!associatedLabel.isEmpty()) ui->addAsLabel->setText(associatedLabel);
}

void SendCoinsEntry::on_addressBookButton_clicked()
{
    if (!model) return;
    // A split payment goes to the wallet's own addresses, so the picker offers those.
    AddressBookPage dlg(AddressBookPage::PickerMode,
                        model->getSplitBlock() ? AddressBookPage::ReceivingAddresses : AddressBookPage::SendingAddresses,
                        this);
    dlg.setModel(model->getAddressTableModel());
    if (dlg.exec()) {
        ui->payTo->setText(dlg.getPickedAddress());
        ui->payAmount->setFocus(Qt::OtherFocusReason);
    }
}

void SendCoinsEntry::on_pasteButton_clicked()
{
    ui->payTo->setText(QApplication::clipboard()->text(QClipboard::Clipboard));
}
