// AddressBookPage: one half of the wallet's address book (the sending or the receiving
// addresses) in a sorted, filtered table. As an embedded page (PageMode) it creates,
// copies, edits, deletes and exports entries and hands an address to the message signing
// or verifying dialog; as a modal picker (PickerMode) it returns the address chosen with
// OK or a double-click through getPickedAddress(). The AddressTableModel is not owned and
// must outlive the page. GUI thread only; nothing throws.
#pragma once

#include <QDialog>
#include <QModelIndex>
#include <QString>

class AddressTableModel;
class OptionsModel;
class QAction;
class QMenu;
class QSortFilterProxyModel;
class Ui_AddressBookPage;

class AddressBookPage : public QDialog {
    Q_OBJECT

public:
    enum Tabs {
        SendingAddresses = 0,
        ReceivingAddresses = 1,
    };

    enum Mode {
        PickerMode = 0,  // modal: OK or a double-click returns the selected address
        PageMode = 1,    // embedded in the main window: never closes
    };

    AddressBookPage(Mode mode, Tabs tab, QWidget* parent = nullptr);
    ~AddressBookPage() override;

    void setModel(AddressTableModel* model);
    void setOptionsModel(OptionsModel* optionsModel);
    const QString& getPickedAddress() const { return pickedAddress; }

signals:
    void signMessage(QString addr);
    void verifyMessage(QString addr);

public slots:
    void done(int retval) override;
    void exportClicked();

private slots:
    void on_deleteButton_clicked();
    void on_newAddressButton_clicked();
    void on_copyToClipboard_clicked();
    void on_signMessage_clicked();
    void on_verifyMessage_clicked();
    void selectionChanged();
    void on_showQRCode_clicked();
    void contextualMenu(const QPoint& point);
    void onCopyLabelAction();
    void onEditAction();
    // A row inserted into the source model: selects it when it holds addressToSelect.
    void selectNewAddress(const QModelIndex& parent, int begin, int end);

private:
    // The address column's display text of the selected row; empty without one.
    QString selectedAddress() const;

    Ui_AddressBookPage* ui;
    AddressTableModel* model;
    OptionsModel* optionsModel;
    Mode mode;
    Tabs tab;
    QString pickedAddress;
    QSortFilterProxyModel* proxyModel;
    QMenu* contextMenu;
    QAction* deleteAction;
    QString addressToSelect;
};
