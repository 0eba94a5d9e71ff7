// AddressTableModel: the wallet's address book as a two-column table (label, address),
// each entry a receiving (own key) or sending address, sorted by address text. The only
// GUI path that adds, edits or deletes entries: every change goes to the wallet, and the
// rows follow the wallet's notifications (queued through WalletModel::updateAddressBook).
// GUI thread only; reads and writes of the address book take the wallet's lock. Owned by
// its WalletModel. Failures are false or null results with editStatus telling why.
#pragma once

#include <QAbstractTableModel>
#include <QStringList>

class AddressTablePriv;
class CWallet;
class WalletModel;

class AddressTableModel : public QAbstractTableModel {
    Q_OBJECT

public:
    AddressTableModel(CWallet* wallet, WalletModel* parent);
    ~AddressTableModel() override;

    enum ColumnIndex { Label = 0, Address = 1 };
    enum RoleIndex { RoleType = Qt::UserRole };
    enum EditStatus {
        EditOk = 0,
        EditNoChanges = 1,
        EditInvalidAddress = 2,
        EditDuplicateAddress = 3,
        EditUnlockFailed = 4,
        EditKeyGenerationFailed = 5,
    };

    static const QString Send;     // "S"
    static const QString Receive;  // "R"

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role) override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    QModelIndex index(int row, int column, const QModelIndex& parent = QModelIndex()) const override;
    bool removeRows(int row, int count, const QModelIndex& parent = QModelIndex()) override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

    // The address added, or a null text with editStatus set.
    QString addRow(const QString& type, const QString& label, const QString& address);
    // The wallet's label of the address; a null text when it has none.
    QString labelForAddress(const QString& address) const;
    // The label the table holds for the address text, without the wallet's lock or decoding
    // the address: what the history reads per row. A null text when the table has none.
    QString cachedLabel(const QString& address) const;
    // The first row with exactly this address, or -1.
    int lookupAddress(const QString& address) const;
    int getEditStatus() const { return editStatus; }

    void emitDataChanged(int index);

public slots:
    void updateEntry(const QString& address, const QString& label, bool isMine, int status);

private:
    WalletModel* walletModel;
    CWallet* wallet;
    AddressTablePriv* priv;
    QStringList columns;
    int editStatus = EditOk;

    friend class AddressTablePriv;
};
