// SignVerifyMessageDialog: signs a message with the key of one of the wallet's addresses
// and verifies a signed message against an address, in the node's signed-message format
// (a 65-byte compact recoverable signature over MessageHash, in Base64), so that its
// signatures and the message commands' are interchangeable. The wallet model is not owned;
// the private key is looked up in pwalletMain, which start-up owns. Outcomes are shown in
// the tab's status label only. GUI thread only; nothing throws.
#pragma once

#include <QDialog>
#include <QString>

class QValidatedLineEdit;
class Ui_SignVerifyMessageDialog;
class WalletModel;

class SignVerifyMessageDialog : public QDialog {
    Q_OBJECT

public:
    explicit SignVerifyMessageDialog(QWidget* parent = nullptr);
    ~SignVerifyMessageDialog() override;

    void setModel(WalletModel* model);
    void setAddress_SM(const QString& address);
    void setAddress_VM(const QString& address);

    void showTab_SM(bool fShow);
    void showTab_VM(bool fShow);

protected:
    bool eventFilter(QObject* object, QEvent* event) override;

private:
    Ui_SignVerifyMessageDialog* ui;
    WalletModel* model;

private slots:
    void on_addressBookButton_SM_clicked();
    void on_pasteButton_SM_clicked();
    void on_signMessageButton_SM_clicked();
    void on_copySignatureButton_SM_clicked();
    void on_clearButton_SM_clicked();
    void on_addressBookButton_VM_clicked();
    void on_verifyMessageButton_VM_clicked();
    void on_clearButton_VM_clicked();
};
