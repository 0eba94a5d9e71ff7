// SendCoinsDialog: the page on which the user pays: recipient rows, the coin-control panel
// (the figures of the chosen inputs, return change or a custom change address), the
// split-block tool, the balance, and the send with its confirmation, unlock and one message
// per outcome. An embedded page: accept and reject both clear it, it is never closed. The
// page owns its rows; the wallet model is not owned. The coin-control choice it hands to the
// wallet is the process-wide one of CoinControlDialog. GUI thread only; nothing throws.
#pragma once

#include <QDialog>
#include <QString>

#include "gui/util/paymenturi.h"

class QWidget;
class SendCoinsEntry;
class Ui_SendCoinsDialog;
class WalletModel;

class SendCoinsDialog : public QDialog {
    Q_OBJECT

public:
    explicit SendCoinsDialog(QWidget* parent = nullptr);
    ~SendCoinsDialog() override;

    void setModel(WalletModel* model);

    // Links the rows' tab chains after prev, then the add and send buttons; returns the
    // send button.
    QWidget* setupTabChain(QWidget* prev);

    // A recipient from outside (a payment URI): fills the single empty row, else a new one.
    // Ignored while a send is being confirmed or runs.
    void pasteEntry(const SendCoinsRecipient& rv);
    // False when the URI does not parse or its address is not of this network.
    bool handleURI(const QString& uri);

    // The block count typed into the split-block field: "2.9" counts 2; a text that is no
    // number and any number below 1 count 1. Numbers beyond every limit come back as they
    // are (saturated), so that the caller can refuse them.
    static qint64 splitCountFromText(const QString& text);
    // The largest block count one amount may be split into: every block must hold at least
    // one base unit, and the wallet builds no transaction with more outputs than its limit.
    static qint64 maxSplitCount(qint64 amount);

public Q_SLOTS:
    void clear();
    void reject() override;
    void accept() override;
    SendCoinsEntry* addEntry();
    void updateRemoveEnabled();
    void setBalance(qint64 balance, qint64 stake, qint64 unconfirmedBalance, qint64 immatureBalance);

private Q_SLOTS:
    void on_sendButton_clicked();
    void removeEntry(SendCoinsEntry* entry);
    void updateDisplayUnit();
    void coinControlFeatureChanged(bool checked);
    void coinControlButtonClicked();
    void coinControlChangeChecked(int state);
    void coinControlReturnChangeChecked(int state);
    void coinControlChangeEdited(const QString& text);
    void coinControlUpdateLabels();
    void coinControlClipboardQuantity();
    void coinControlClipboardAmount();
    void coinControlClipboardFee();
    void coinControlClipboardAfterFee();
    void coinControlClipboardBytes();
    void coinControlClipboardPriority();
    void coinControlClipboardLowOutput();
    void coinControlClipboardChange();
    void coinControlSplitBlockChecked(int state);
    void splitBlockLineEditChanged(const QString& text);

private:
    // A modal warning titled "Send Coins" with one OK button.
    void warn(const QString& text);
    QList<SendCoinsEntry*> entryList() const;

    Ui_SendCoinsDialog* ui;
    WalletModel* model;
    bool pasteAllowed;
};
