// TransactionTableModel: the wallet's history as a table of TransactionRecord rows. Loads
// every wallet transaction once, then follows the wallet's notifications (gathered by
// WalletModel and handed over in batches, updateTransactions) with row inserts and
// removals. Statuses are computed at load and, when the chain grew, all at once by the
// poll (one try-lock of both locks); a row whose status is still old is refreshed when
// read. GUI thread only. Loading and updates take cs_main, then the wallet's lock (a turn
// of updates that may not wait only tries them, and leaves its changes to the caller); the
// poll's and the read's refreshes only try-lock both and keep the old status when either is
// busy. The new rows of a download go in by stretches, one insertion for each run of them
// between the same two rows, as the views over the table make room once an insertion. The
// roles the history filter reads (type, date, address, label, amount, status) take no lock
// and decode no address: labels come from the address table's cache. Rows are in the
// history's order, newest first (ties by transaction hash), which is the Date column's
// descending order: views show it without sorting. Owned by its WalletModel.
#pragma once

#include <QAbstractTableModel>
#include <QHash>
#include <QIcon>
#include <QStringList>

#include <utility>
#include <vector>

#include "gui/models/transactionrecord.h"

class CWallet;
class TransactionTablePriv;
class WalletModel;

class TransactionTableModel : public QAbstractTableModel {
    Q_OBJECT

public:
    TransactionTableModel(CWallet* wallet, WalletModel* parent);
    ~TransactionTableModel() override;

    enum ColumnIndex { Status = 0, Date = 1, Type = 2, ToAddress = 3, Amount = 4 };

    enum RoleIndex {
        RoleType = Qt::UserRole,
        RoleDate,
        RoleDescription,
        RoleAddress,
        RoleLabel,
        RoleAmount,
        RoleTxId,
        RoleConfirmed,
        RoleFormattedAmount,
        RoleStatus,
    };

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    int columnCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    QModelIndex index(int row, int column, const QModelIndex& parent = QModelIndex()) const override;

    // The wallet's notifications as (transaction hash, ChangeType), oldest first: each
    // handled as updateTransaction handles it, a few hundred at a time under one hold of
    // cs_main and the wallet's lock. The first nFromDownload came while the chain was being
    // fetched: their rows go in by stretches (while they do, insertingDownloadRows() is
    // true). Without fWaitForLocks, a turn whose locks are busy is not waited for: returns
    // how many of the changes were handled, the first ones, all of them when it waits.
    size_t updateTransactions(const std::vector<std::pair<uint256, int>>& changes, size_t nFromDownload = 0,
                              bool fWaitForLocks = true);
    // Whether the rows being inserted are those of payments made or found while the chain
    // was being fetched, which the window does not announce.
    bool insertingDownloadRows() const { return fInsertingDownloadRows; }

public slots:
    void updateTransaction(const QString& hash, int status);
    void updateConfirmations();
    void updateDisplayUnit();

private:
    QString lookupAddress(const std::string& address, bool tooltip) const;
    QVariant addressColor(const TransactionRecord* wtx) const;
    QString formatTxStatus(const TransactionRecord* wtx) const;
    QString formatTxDate(const TransactionRecord* wtx) const;
    QString formatTxType(const TransactionRecord* wtx) const;
    QString formatTxToAddress(const TransactionRecord* wtx, bool tooltip) const;
    QString formatTxAmount(const TransactionRecord* wtx, bool showUnconfirmed = true) const;
    QString formatTooltip(const TransactionRecord* rec) const;
    QVariant txStatusDecoration(const TransactionRecord* wtx) const;
    QVariant txAddressDecoration(const TransactionRecord* wtx) const;
    // The icon of a resource file, made at its first use. Views read the decorations at
    // every paint: an icon made afresh each time decoded its file again, and the pictures
    // drawn from it stayed in the pixmap cache under keys never asked for again.
    const QIcon& resourceIcon(const QString& path) const;
    QString labelFor(const std::string& address) const;
    int displayUnit() const;

    CWallet* wallet;
    WalletModel* walletModel;
    QStringList columns;
    TransactionTablePriv* priv;
    int lastHeight = 0;
    bool fInsertingDownloadRows = false;
    mutable QHash<QString, QIcon> iconsByPath;

    friend class TransactionTablePriv;
};
