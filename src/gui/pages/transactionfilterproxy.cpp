#include "gui/pages/transactionfilterproxy.h"

#include <algorithm>
#include <cstdlib>

#include "gui/models/transactionrecord.h"
#include "gui/models/transactiontablemodel.h"
#include "gui/qtcompat.h"

const QDateTime TransactionFilterProxy::MIN_DATE = QtCompat::fromUnixTime(0);
const QDateTime TransactionFilterProxy::MAX_DATE = QtCompat::fromUnixTime(0xFFFFFFFF);

TransactionFilterProxy::TransactionFilterProxy(QObject* parent)
    : QSortFilterProxyModel(parent),
      dateFrom(MIN_DATE),
      dateTo(MAX_DATE),
      addrPrefix(),
      typeFilter(ALL_TYPES),
      minAmount(0),
      limitRows(-1),
      showInactive(true)
{
}

void TransactionFilterProxy::sort(int column, Qt::SortOrder order)
{
    // The transaction table already holds its rows newest first; sorting them again costs
    // more than anything else a refresh does on a large wallet.
    if (column == TransactionTableModel::Date && order == Qt::DescendingOrder &&
        qobject_cast<TransactionTableModel*>(sourceModel()) != nullptr) {
        QSortFilterProxyModel::sort(-1, order);
        return;
    }
    TransactionTableModel* table = qobject_cast<TransactionTableModel*>(sourceModel());
    if (column == TransactionTableModel::Status && table != nullptr && sortRole() == Qt::EditRole &&
        !isSortLocaleAware()) {
        // Read in row order; the model's index refreshes a row's status as data() would.
        const int nRows = table->rowCount();
        statusKeys.clear();
        statusKeys.reserve(nRows);
        for (int row = 0; row < nRows; row++) {
            const QModelIndex index = table->index(row, TransactionTableModel::Status);
            const TransactionRecord* rec = static_cast<const TransactionRecord*>(index.internalPointer());
            if (rec == nullptr) {
                statusKeys.clear();
                break;
            }
            statusKeys.push_back(
                {rec->status.nSortKeyHigh, rec->status.nSortKeyLow, rec->status.fSortKeyPacked, &rec->status});
        }
        QSortFilterProxyModel::sort(column, order);
        statusKeys.clear();
        statusKeys.shrink_to_fit();
        return;
    }
    QSortFilterProxyModel::sort(column, order);
}

bool TransactionFilterProxy::lessThan(const QModelIndex& left, const QModelIndex& right) const
{
    if (left.column() == TransactionTableModel::Status && right.column() == TransactionTableModel::Status &&
        sortRole() == Qt::EditRole && !isSortLocaleAware() && tableSource != nullptr && left.model() == tableSource &&
        right.model() == tableSource) {
        // The model's indexes point at their records, statuses refreshed when the index
        // was made: what data(Qt::EditRole) would have read.
        const size_t nLeft = (size_t)left.row();
        const size_t nRight = (size_t)right.row();
        if (nLeft < statusKeys.size() && nRight < statusKeys.size()) {
            const StatusKey& a = statusKeys[nLeft];
            const StatusKey& b = statusKeys[nRight];
            if (a.fPacked && b.fPacked) {
                if (a.nHigh != b.nHigh) return a.nHigh < b.nHigh;
                return a.nLow < b.nLow;
            }
            return a.pStatus->SortKeyLess(*b.pStatus);
        }
        const TransactionRecord* a = static_cast<const TransactionRecord*>(left.internalPointer());
        const TransactionRecord* b = static_cast<const TransactionRecord*>(right.internalPointer());
        if (a != nullptr && b != nullptr) return a->status.SortKeyLess(b->status);
    }
    return QSortFilterProxyModel::lessThan(left, right);
}

bool TransactionFilterProxy::filterAcceptsRow(int sourceRow, const QModelIndex& sourceParent) const
{
    const QModelIndex index = sourceModel()->index(sourceRow, 0, sourceParent);

    // The transaction table's index points at its record, its status refreshed as data()
    // would: the plain fields are read there, without a QVariant for each. Other models
    // answer through their roles.
    const TransactionRecord* rec = tableSource != nullptr && index.model() == tableSource
                                       ? static_cast<const TransactionRecord*>(index.internalPointer())
                                       : nullptr;
    int type = 0;
    qint64 amount = 0;
    int status = 0;
    if (rec != nullptr) {
        type = rec->type;
        amount = std::llabs(rec->credit + rec->debit);
        status = rec->status.state;
    } else {
        type = index.data(TransactionTableModel::RoleType).toInt();
        amount = std::llabs(index.data(TransactionTableModel::RoleAmount).toLongLong());
        status = index.data(TransactionTableModel::RoleStatus).toInt();
    }

    if (!showInactive && (status == TransactionRecordStatus::StatusConflicted ||
                          status == TransactionRecordStatus::StatusNotAccepted))
        return false;
    // A type outside 0..31 has no bit in the mask and is never selected.
    if (type < 0 || type > 31 || !(TYPE(type) & typeFilter)) return false;
    // Every record's date lies in the full range; a local date costs a time-zone look-up,
    // which a history of 100,000 rows should not pay on every block.
    if (dateFrom != MIN_DATE || dateTo != MAX_DATE) {
        const QDateTime datetime = index.data(TransactionTableModel::RoleDate).toDateTime();
        if (datetime < dateFrom || datetime > dateTo) return false;
    }
    // Every text contains the empty one: without a search text neither the address's text
    // nor its label is made, twice a row for each filter at start.
    if (!addrPrefix.isEmpty()) {
        const QString address = index.data(TransactionTableModel::RoleAddress).toString();
        const QString label = index.data(TransactionTableModel::RoleLabel).toString();
        if (!address.contains(addrPrefix, Qt::CaseInsensitive) && !label.contains(addrPrefix, Qt::CaseInsensitive))
            return false;
    }
    if (amount < minAmount) return false;
    return true;
}

void TransactionFilterProxy::setSourceModel(QAbstractItemModel* model)
{
    tableSource = qobject_cast<TransactionTableModel*>(model);
    QSortFilterProxyModel::setSourceModel(model);
}

void TransactionFilterProxy::setDateRange(const QDateTime& from, const QDateTime& to)
{
    dateFrom = from;
    dateTo = to;
    invalidateFilter();
}

void TransactionFilterProxy::setAddressPrefix(const QString& prefix)
{
    addrPrefix = prefix;
    invalidateFilter();
}

void TransactionFilterProxy::setTypeFilter(quint32 modes)
{
    typeFilter = modes;
    invalidateFilter();
}

void TransactionFilterProxy::setMinAmount(qint64 minimum)
{
    minAmount = minimum;
    invalidateFilter();
}

void TransactionFilterProxy::setLimit(int limit) { limitRows = limit; }

void TransactionFilterProxy::setShowInactive(bool show)
{
    showInactive = show;
    invalidateFilter();
}

int TransactionFilterProxy::rowCount(const QModelIndex& parent) const
{
    const int rows = QSortFilterProxyModel::rowCount(parent);
    if (limitRows != -1) return std::min(rows, limitRows);
    return rows;
}
