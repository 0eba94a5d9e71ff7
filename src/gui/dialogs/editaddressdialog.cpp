#include "gui/dialogs/editaddressdialog.h"

#include <QDataWidgetMapper>
#include <QMessageBox>

#include "ui_editaddressdialog.h"
#include "gui/models/addresstablemodel.h"
#include "gui/util/guiutil.h"

EditAddressDialog::EditAddressDialog(Mode modeIn, QWidget* parent)
    : QDialog(parent), ui(new Ui_EditAddressDialog), mapper(nullptr), mode(modeIn), model(nullptr)
{
    ui->setupUi(this);
    GUIUtil::setupAddressWidget(ui->addressEdit, this);

    switch (mode) {
    case NewReceiving:
        setWindowTitle(tr("New receiving address"));
        // The wallet takes the address from its key pool; only the label is the user's.
        ui->addressEdit->setEnabled(false);
        break;
    case NewSending:
        setWindowTitle(tr("New sending address"));
        break;
    case EditReceiving:
        setWindowTitle(tr("Edit receiving address"));
        ui->addressEdit->setEnabled(false);
        break;
    case EditSending:
        setWindowTitle(tr("Edit sending address"));
        break;
    }

    mapper = new QDataWidgetMapper(this);
    mapper->setSubmitPolicy(QDataWidgetMapper::ManualSubmit);
}

EditAddressDialog::~EditAddressDialog() { delete ui; }

void EditAddressDialog::setModel(AddressTableModel* modelIn)
{
    model = modelIn;
    if (!model) return;
    mapper->setModel(model);
    // The label is mapped first so that it is written first: the edit status the model
    // leaves behind is then the address column's, the one that can be refused.
    mapper->addMapping(ui->labelEdit, AddressTableModel::Label);
    mapper->addMapping(ui->addressEdit, AddressTableModel::Address);
}

void EditAddressDialog::loadRow(int row) { mapper->setCurrentIndex(row); }

QString EditAddressDialog::getAddress() const { return address; }

void EditAddressDialog::setAddress(const QString& addressIn)
{
    address = addressIn;
    ui->addressEdit->setText(addressIn);
}

static bool IsRefusal(int status)
{
    return status == AddressTableModel::EditInvalidAddress || status == AddressTableModel::EditDuplicateAddress ||
           status == AddressTableModel::EditUnlockFailed || status == AddressTableModel::EditKeyGenerationFailed;
}

bool EditAddressDialog::saveCurrentRow()
{
    if (!model) return false;

    switch (mode) {
    case NewReceiving:
    case NewSending:
        address = model->addRow(mode == NewSending ? AddressTableModel::Send : AddressTableModel::Receive,
                                ui->labelEdit->text(), ui->addressEdit->text());
        break;
    case EditReceiving:
    case EditSending:
        // The mapper's submit succeeds whatever setData answers: the model's edit status
        // tells whether the address was refused, and a refused edit must not look saved.
        if (mapper->submit() && !IsRefusal(model->getEditStatus())) address = ui->addressEdit->text();
        else
            return false;
        break;
    }
    return !address.isEmpty();
}

void EditAddressDialog::accept()
{
    if (!model) return;

    if (!saveCurrentRow()) {
        QString text;
        QMessageBox::Icon icon = QMessageBox::Warning;
        switch (model->getEditStatus()) {
        case AddressTableModel::EditInvalidAddress:
            text = tr("The entered address \"%1\" is not a valid mosVantrel address.").arg(ui->addressEdit->text());
            break;
        case AddressTableModel::EditDuplicateAddress:
            text = tr("The entered address \"%1\" is already in the address book.").arg(ui->addressEdit->text());
            break;
        case AddressTableModel::EditUnlockFailed:
            text = tr("Could not unlock wallet.");
            icon = QMessageBox::Critical;
            break;
        case AddressTableModel::EditKeyGenerationFailed:
            text = tr("New key generation failed.");
            icon = QMessageBox::Critical;
            break;
        default:
            // Nothing refused, nothing saved (no row loaded): the dialog just stays.
            return;
        }
        // The address is the user's typing: shown as it is, never read as markup.
        QMessageBox box(icon, windowTitle(), text, QMessageBox::Ok, this);
        box.setTextFormat(Qt::PlainText);
        box.setDefaultButton(QMessageBox::Ok);
        box.exec();
        return;
    }
    QDialog::accept();
}
