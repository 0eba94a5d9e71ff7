// SendCoinsEntry: one recipient row of the send page: the address with its picker, paste
// and delete buttons, the label for the address book and the amount. The row checks its
// own fields (marking the bad ones), hands its content over as a SendCoinsRecipient and
// takes one (payment URIs). The page owns and destroys the rows; a row must not be used
// after it emitted removeEntry. GUI thread only; nothing throws.
#pragma once

#include <QFrame>

#include "gui/util/paymenturi.h"

class Ui_SendCoinsEntry;
class WalletModel;

class SendCoinsEntry : public QFrame {
    Q_OBJECT

public:
    explicit SendCoinsEntry(QWidget* parent = nullptr);
    ~SendCoinsEntry() override;

    // Also clears the row.
    void setModel(WalletModel* model);
    // Judges the amount, then the address, marking each bad field; true when both pass.
    bool validate();
    SendCoinsRecipient getValue() const;
    // The address first (its address-book label is looked up), then the given label.
    void setValue(const SendCoinsRecipient& value);
    // True when the address is empty, whatever the label and amount hold.
    bool isClear() const;
    void setFocus();
    // Chains prev, the address, its three buttons, the label and the amount; returns the
    // widget the page continues the chain from.
    QWidget* setupTabChain(QWidget* prev);

public Q_SLOTS:
    void setRemoveEnabled(bool enabled);
    void clear();

Q_SIGNALS:
    void removeEntry(SendCoinsEntry* entry);
    void payAmountChanged();

private Q_SLOTS:
    void on_deleteButton_clicked();
    void on_payTo_textChanged(const QString& address);
    void on_addressBookButton_clicked();
    void on_pasteButton_clicked();
    void updateDisplayUnit();

private:
    Ui_SendCoinsEntry* ui;
    WalletModel* model;
};
