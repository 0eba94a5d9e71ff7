#include "gui/dialogs/signverifymessagedialog.h"

#include <QApplication>
#include <QClipboard>
#include <QEvent>
#include <QLabel>
#include <QPlainTextEdit>
#include <QTextDocument>

#include <variant>
#include <vector>

#include "crypto/base58.h"
#include "crypto/key.h"
#include "gui/models/addresstablemodel.h"
#include "gui/models/walletmodel.h"
#include "gui/pages/addressbookpage.h"
#include "gui/qtcompat.h"
#include "gui/util/guiutil.h"
#include "gui/widgets/inputwidgets.h"
#include "node/init.h"
#include "rpc/message_cmds.h"
#include "support/strencodings.h"
#include "ui_signverifymessagedialog.h"
#include "wallet/wallet.h"

static const char* const STYLE_STATUS_ERROR = "QLabel { color: red; }";
static const char* const STYLE_STATUS_OK = "QLabel { color: green; }";

SignVerifyMessageDialog::SignVerifyMessageDialog(QWidget* parent)
    : QDialog(parent), ui(new Ui_SignVerifyMessageDialog), model(nullptr)
{
    ui->setupUi(this);

    const QString placeholder = tr("Enter a mosVantrel address (e.g. TJ8rWqLm2XvNc5pHdZs7YbKf4GtRhN3aQe)");
    ui->addressIn_SM->setPlaceholderText(placeholder);
    ui->signatureOut_SM->setPlaceholderText(tr("Click \"Sign Message\" to generate signature"));
    ui->addressIn_VM->setPlaceholderText(placeholder);
    ui->signatureIn_VM->setPlaceholderText(tr("Enter mosVantrel signature"));

    GUIUtil::setupAddressWidget(ui->addressIn_SM, this);
    GUIUtil::setupAddressWidget(ui->addressIn_VM, this);

    for (QWidget* widget : {static_cast<QWidget*>(ui->addressIn_SM), static_cast<QWidget*>(ui->messageIn_SM),
                            static_cast<QWidget*>(ui->signatureOut_SM), static_cast<QWidget*>(ui->addressIn_VM),
                            static_cast<QWidget*>(ui->messageIn_VM), static_cast<QWidget*>(ui->signatureIn_VM)})
        widget->installEventFilter(this);

    ui->signatureOut_SM->setFont(GUIUtil::caldrixAddressFont());
    ui->signatureIn_VM->setFont(GUIUtil::caldrixAddressFont());
    GUIUtil::nameUnlabelledControls(this);
}

SignVerifyMessageDialog::~SignVerifyMessageDialog() { delete ui; }

void SignVerifyMessageDialog::setModel(WalletModel* modelIn) { model = modelIn; }

void SignVerifyMessageDialog::setAddress_SM(const QString& address)
{
    ui->addressIn_SM->setText(address);
    ui->messageIn_SM->setFocus(Qt::OtherFocusReason);
}

void SignVerifyMessageDialog::setAddress_VM(const QString& address)
{
    ui->addressIn_VM->setText(address);
    ui->messageIn_VM->setFocus(Qt::OtherFocusReason);
}

void SignVerifyMessageDialog::showTab_SM(bool fShow)
{
    ui->tabWidget->setCurrentIndex(0);
    if (!fShow) return;
    show();
    // The tab opens on its first field; left to itself the focus stayed on the tab bar.
    // (A pre-filled address then moves it on to the message.)
    ui->addressIn_SM->setFocus(Qt::OtherFocusReason);
}

void SignVerifyMessageDialog::showTab_VM(bool fShow)
{
    ui->tabWidget->setCurrentIndex(1);
    if (!fShow) return;
    show();
    // The tab opens on its first field; left to itself the focus stayed on the tab bar.
    // (A pre-filled address then moves it on to the message.)
    ui->addressIn_VM->setFocus(Qt::OtherFocusReason);
}

static void ShowStatus(QLabel* label, bool fOk, const QString& text)
{
    label->setStyleSheet(QString::fromLatin1(fOk ? STYLE_STATUS_OK : STYLE_STATUS_ERROR));
    label->setText(text);
}

// The key id of a key address of the current network; otherwise the field is marked and
// the reason shown, and the result is null.
static bool CheckKeyAddress(QValidatedLineEdit* field, QLabel* status, CKeyID& keyID)
{
    const CCaldrixAddress addr(field->text().toStdString());
    if (!addr.IsValid()) {
        field->setValid(false);
        ShowStatus(status, false,
                   SignVerifyMessageDialog::tr("The entered address is invalid.") + QStringLiteral(" ") +
                       SignVerifyMessageDialog::tr("Please check the address and try again."));
        return false;
    }
    const CDestination dest = addr.Get();
    const CKeyID* pKeyID = std::get_if<CKeyID>(&dest);
    if (!pKeyID) {
        field->setValid(false);
        ShowStatus(status, false,
                   SignVerifyMessageDialog::tr("The entered address does not refer to a key.") + QStringLiteral(" ") +
                       SignVerifyMessageDialog::tr("Please check the address and try again."));
        return false;
    }
    keyID = *pKeyID;
    return true;
}

// The bytes a message box's signature covers: its text exactly as typed or pasted, as
// UTF-8, with each line break a single line feed. The document keeps its line breaks as
// U+2029 between paragraphs and U+2028 where Shift+Enter broke a line; toPlainText() would
// turn those into line feeds too, but it also turns every no-break space into a plain
// space, so that a signature made here would not cover the text the user sees, nor verify
// a signature the node made over it.
static std::string MessageBytes(const QPlainTextEdit* box)
{
    QString text = box->document()->toRawText();
    for (QChar& c : text)
        if (c == QChar::ParagraphSeparator || c == QChar::LineSeparator) c = QLatin1Char('\n');
    return QtCompat::toNarrow(text);
}

void SignVerifyMessageDialog::on_addressBookButton_SM_clicked()
{
    if (!model || !model->getAddressTableModel()) return;
    AddressBookPage dlg(AddressBookPage::PickerMode, AddressBookPage::ReceivingAddresses, this);
    dlg.setModel(model->getAddressTableModel());
    if (dlg.exec()) setAddress_SM(dlg.getPickedAddress());
}

void SignVerifyMessageDialog::on_pasteButton_SM_clicked() { setAddress_SM(QApplication::clipboard()->text()); }

void SignVerifyMessageDialog::on_signMessageButton_SM_clicked()
{
    // No earlier signature may stay visible beside an error.
    ui->signatureOut_SM->clear();

    CKeyID keyID;
    if (!CheckKeyAddress(ui->addressIn_SM, ui->statusLabel_SM, keyID)) return;

    // The wallet is locked again, when it was unlocked for this, once ctx goes.
    WalletModel::UnlockContext ctx(model->requestUnlock());
    if (!ctx.isValid()) {
        ShowStatus(ui->statusLabel_SM, false, tr("Wallet unlock was cancelled."));
        return;
    }

    CKey key;
    if (!pwalletMain || !pwalletMain->GetKey(keyID, key)) {
        ShowStatus(ui->statusLabel_SM, false, tr("Private key for the entered address is not available."));
        return;
    }

    std::vector<unsigned char> vchSig;
    if (!key.SignCompact(MessageHash(MessageBytes(ui->messageIn_SM)), vchSig)) {
        ShowStatus(ui->statusLabel_SM, false,
                   QStringLiteral("<nobr>") + tr("Message signing failed.") + QStringLiteral("</nobr>"));
        return;
    }

    ShowStatus(ui->statusLabel_SM, true, QStringLiteral("<nobr>") + tr("Message signed.") + QStringLiteral("</nobr>"));
    ui->signatureOut_SM->setText(QString::fromStdString(EncodeBase64(vchSig.data(), vchSig.size())));
}

void SignVerifyMessageDialog::on_copySignatureButton_SM_clicked()
{
    QApplication::clipboard()->setText(ui->signatureOut_SM->text());
}

void SignVerifyMessageDialog::on_clearButton_SM_clicked()
{
    ui->addressIn_SM->clear();
    ui->messageIn_SM->clear();
    ui->signatureOut_SM->clear();
    ui->statusLabel_SM->clear();
    ui->addressIn_SM->setFocus(Qt::OtherFocusReason);
}

void SignVerifyMessageDialog::on_addressBookButton_VM_clicked()
{
    if (!model || !model->getAddressTableModel()) return;
    AddressBookPage dlg(AddressBookPage::PickerMode, AddressBookPage::SendingAddresses, this);
    dlg.setModel(model->getAddressTableModel());
    if (dlg.exec()) setAddress_VM(dlg.getPickedAddress());
}

void SignVerifyMessageDialog::on_verifyMessageButton_VM_clicked()
{
    CKeyID keyID;
    if (!CheckKeyAddress(ui->addressIn_VM, ui->statusLabel_VM, keyID)) return;

    bool fInvalid = false;
    const std::vector<unsigned char> vchSig = DecodeBase64(ui->signatureIn_VM->text().toStdString().c_str(), &fInvalid);
    if (fInvalid) {
        ui->signatureIn_VM->setValid(false);
        ShowStatus(ui->statusLabel_VM, false,
                   tr("The signature could not be decoded.") + QStringLiteral(" ") +
                       tr("Please check the signature and try again."));
        return;
    }

    CKey key;
    if (!key.SetCompactSignature(MessageHash(MessageBytes(ui->messageIn_VM)), vchSig)) {
        ui->signatureIn_VM->setValid(false);
        ShowStatus(ui->statusLabel_VM, false,
                   tr("The signature did not match the message digest.") + QStringLiteral(" ") +
                       tr("Please check the signature and try again."));
        return;
    }

    if (!(CCaldrixAddress(key.GetPubKey().GetID()) == CCaldrixAddress(keyID))) {
        ShowStatus(ui->statusLabel_VM, false,
                   QStringLiteral("<nobr>") + tr("Message verification failed.") + QStringLiteral("</nobr>"));
        return;
    }
    ShowStatus(ui->statusLabel_VM, true, QStringLiteral("<nobr>") + tr("Message verified.") + QStringLiteral("</nobr>"));
}

void SignVerifyMessageDialog::on_clearButton_VM_clicked()
{
    ui->addressIn_VM->clear();
    ui->signatureIn_VM->clear();
    ui->messageIn_VM->clear();
    ui->statusLabel_VM->clear();
    ui->addressIn_VM->setFocus(Qt::OtherFocusReason);
}

bool SignVerifyMessageDialog::eventFilter(QObject* object, QEvent* event)
{
    if (event->type() == QEvent::MouseButtonPress || event->type() == QEvent::FocusIn) {
        if (ui->tabWidget->currentIndex() == 0) {
            ui->statusLabel_SM->clear();
            // One click selects the whole signature, ready to be copied.
            if (object == ui->signatureOut_SM) {
                ui->signatureOut_SM->selectAll();
                return true;
            }
        } else if (ui->tabWidget->currentIndex() == 1) {
            ui->statusLabel_VM->clear();
        }
    }
    return QDialog::eventFilter(object, event);
}
