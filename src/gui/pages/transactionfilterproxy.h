// TransactionFilterProxy: the sorting, filtering view of the transaction table that the
// history page and the overview's recent list read. A row passes when its type is in the
// type mask, its date within the inclusive bounds, the search text is in its address or
// label, its absolute amount at least the minimum, and (unless inactive rows are shown)
// it is neither conflicted nor refused. The filter reads only the model's plain roles
// (the transaction table's records themselves), which take no wallet lock and decode no
// address, and the address and label only for a search text. Sorting by date, newest first, is the
// source model's own order: the proxy then keeps that order instead of sorting again
// (sortColumn() reads -1); every other column and order sorts as usual. GUI thread only;
// nothing throws.
#pragma once

#include <QDateTime>
#include <QSortFilterProxyModel>

#include <vector>

class TransactionRecordStatus;
class TransactionTableModel;

class TransactionFilterProxy : public QSortFilterProxyModel {
    Q_OBJECT

public:
    explicit TransactionFilterProxy(QObject* parent = nullptr);

    // Unix times 0 and 0xFFFFFFFF: every date a record can carry lies within them.
    static const QDateTime MIN_DATE;
    static const QDateTime MAX_DATE;
    // Every record type.
    static const quint32 ALL_TYPES = 0xFFFFFFFF;

    // Bit t of a type mask selects record type t.
    static quint32 TYPE(int type) { return 1u << type; }

    void setDateRange(const QDateTime& from, const QDateTime& to);
    // Found at any position, case-insensitively; the empty text keeps every row.
    void setAddressPrefix(const QString& addrPrefix);
    void setTypeFilter(quint32 modes);
    void setMinAmount(qint64 minimum);
    // Caps rowCount; -1 = no cap. Takes effect on the next rowCount, without re-filtering.
    void setLimit(int limit);
    void setShowInactive(bool showInactive);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    void setSourceModel(QAbstractItemModel* model) override;
    void sort(int column, Qt::SortOrder order = Qt::AscendingOrder) override;

protected:
    bool filterAcceptsRow(int source_row, const QModelIndex& source_parent) const override;
    // The status column's sort text compared where it is kept, without a QVariant and a
    // QString per comparison; the same order (the text is ASCII) as the base class gives.
    bool lessThan(const QModelIndex& left, const QModelIndex& right) const override;

private:
    // While sort() sorts the status column: each source row's status sort key, in row order.
    // The sort compares rows in no order the memory likes; a wallet's records do not fit in
    // the processor's caches, these keys do. Empty otherwise.
    struct StatusKey {
        quint64 nHigh;
        quint64 nLow;
        bool fPacked;
        const TransactionRecordStatus* pStatus;  // for the texts, where the numbers do not serve
    };
    std::vector<StatusKey> statusKeys;
    // The source model when it is the transaction table, whose records the filter reads
    // directly; compared with each index's model, as a destroyed source is not reported.
    const TransactionTableModel* tableSource = nullptr;

    QDateTime dateFrom;
    QDateTime dateTo;
    QString addrPrefix;
    quint32 typeFilter;
    qint64 minAmount;
    int limitRows;
    bool showInactive;
};
