#include "gui/models/transactiontablemodel.h"

#include <QColor>
#include <QIcon>
#include <QTimer>

#include <algorithm>
#include <exception>
#include <set>
#include <utility>
#include <vector>

#include "chain/chainstate.h"
#include "gui/dialogs/transactiondesc.h"
#include "gui/models/addresstablemodel.h"
#include "gui/models/optionsmodel.h"
#include "gui/models/walletmodel.h"
#include "gui/qtcompat.h"
#include "gui/util/guiutil.h"
#include "gui/util/units.h"
#include "support/logging.h"
#include "support/ui_interface.h"
#include "wallet/wallet.h"

namespace {

const int kPollMillis = 500;
// Notifications handled under one hold of the locks: enough that a burst of RPC payments
// costs one wait for the busy locks instead of one each, few enough that a longer burst
// (a rescan) gives the node's threads the locks back now and then.
const size_t kChangesPerLockHold = 256;

const int column_alignments[] = {
    Qt::AlignLeft | Qt::AlignVCenter, Qt::AlignLeft | Qt::AlignVCenter, Qt::AlignLeft | Qt::AlignVCenter,
    Qt::AlignLeft | Qt::AlignVCenter, Qt::AlignRight | Qt::AlignVCenter,
};

const QColor COLOR_UNCONFIRMED(0, 150, 255);
const QColor COLOR_NEGATIVE(255, 0, 0);
const QColor COLOR_BAREADDRESS(140, 140, 140);

// The history's order: newest first, transactions of equal time by hash, the rows of one
// transaction (which share its time) in the order it decomposes into. The history view
// shows this order as it is instead of sorting the rows again.
struct HistoryKey {
    qint64 time;
    uint256 hash;
};

struct HistoryOrder {
    static bool Less(qint64 timeA, const uint256& hashA, qint64 timeB, const uint256& hashB)
    {
        if (timeA != timeB) return timeA > timeB;
        return hashA < hashB;
    }
    bool operator()(const TransactionRecord& a, const TransactionRecord& b) const
    {
        return Less(a.time, a.hash, b.time, b.hash);
    }
    bool operator()(const TransactionRecord& a, const HistoryKey& b) const { return Less(a.time, a.hash, b.time, b.hash); }
    bool operator()(const HistoryKey& a, const TransactionRecord& b) const { return Less(a.time, a.hash, b.time, b.hash); }
};

// How many transactions ahead the refresh's move into the history's order asks for rows.
const size_t kPrefetchAhead = 8;

void PrefetchRows(const std::vector<TransactionRecord>& made, uint32_t nFirst)
{
    const char* p = reinterpret_cast<const char*>(&made[nFirst]);
    for (size_t offset = 0; offset < sizeof(TransactionRecord); offset += 64) __builtin_prefetch(p + offset);
}

}  // namespace

class TransactionTablePriv {
public:
    TransactionTablePriv(CWallet* walletIn, TransactionTableModel* parentIn) : wallet(walletIn), parent(parentIn) {}

    void refreshWallet()
    {
        OutputDebugStringF("refreshWallet\n");
        cachedWallet.clear();
        timeByHash.clear();
        nAllStatusesAt = -1;
        LOCK2(cs_main, wallet->cs_wallet);
        // Every transaction's rows and their statuses in one walk of the map, in its (hash)
        // order, which is the order a loaded wallet's transactions were made in and lie in
        // memory: for a large wallet far more memory than the caches hold, read once and
        // straight through. The statuses are computed now, while the locks are held, so that
        // the views' first reads (the filters run over every row) need no lock.
        struct Entry {
            qint64 time;
            const uint256* hash;
            uint32_t nFirst;  // its rows: made[nFirst, nFirst + nRows)
            uint32_t nRows;
        };
        std::vector<Entry> entries;
        std::vector<TransactionRecord> made;
        entries.reserve(wallet->mapWallet.size());
        made.reserve(wallet->mapWallet.size());
        for (const auto& item : wallet->mapWallet) {
            const CWalletTx& wtx = item.second;
            if (!TransactionRecord::showTransaction(wtx)) continue;
            const size_t nFirst = made.size();
            const size_t nRows = TransactionRecord::decomposeTransaction(wallet, wtx, item.first, made);
            if (nRows == 0) continue;
            for (size_t i = nFirst; i < made.size(); i++) made[i].updateStatus(wtx);
            entries.push_back({wtx.GetTxTime(), &item.first, (uint32_t)nFirst, (uint32_t)nRows});
        }
        // Sorted by hash, as the walk met them.
        timeByHash.reserve(entries.size());
        for (const Entry& entry : entries) timeByHash.emplace_back(*entry.hash, entry.time);
        // The history's order, newest first; a stable sort keeps the hash order among equal
        // times. The rows move into the list in that order, so that they lie in memory in
        // the order the filters read them.
        std::vector<uint32_t> order(entries.size());
        for (size_t i = 0; i < order.size(); i++) order[i] = (uint32_t)i;
        std::stable_sort(order.begin(), order.end(),
                         [&entries](uint32_t a, uint32_t b) { return entries[a].time > entries[b].time; });
        cachedWallet.reserve((qsizetype)made.size());
        for (size_t k = 0; k < order.size(); k++) {
            // The rows are now read out of their memory order: ask for those a few steps ahead.
            if (k + kPrefetchAhead < order.size()) PrefetchRows(made, entries[order[k + kPrefetchAhead]].nFirst);
            const Entry& entry = entries[order[k]];
            for (uint32_t i = 0; i < entry.nRows; i++) cachedWallet.append(std::move(made[entry.nFirst + i]));
        }
        nAllStatusesAt = nBestHeight;
    }

    // After a new block: every status at once under one try-lock of both, instead of a
    // lock per row while the filters re-run over all rows. A busy chain or wallet leaves
    // the statuses to the lazy refresh of index() and returns false.
    // A reorganisation tells the wallet nothing of the coinbases of the blocks it takes
    // away, so their rows are found here, by their new status, and go as a fresh table
    // would not have them.
    bool refreshStatuses()
    {
        TRY_LOCK(cs_main, lockMain);
        if (!lockMain) return false;
        TRY_LOCK(wallet->cs_wallet, lockWallet);
        if (!lockWallet) return false;
        auto mi = wallet->mapWallet.end();
        bool fAll = true;
        std::vector<uint256> vLeftTheChain;
        for (TransactionRecord& rec : cachedWallet) {
            // A row the views already read at this height has its status: only a reward
            // that is not accepted needs its transaction.
            const bool fUpdate = rec.statusUpdateNeeded();
            if (!fUpdate && rec.status.state != TransactionRecordStatus::StatusNotAccepted) continue;
            // The rows of one transaction are next to each other: one look-up serves them.
            if (mi == wallet->mapWallet.end() || mi->first != rec.hash) mi = wallet->mapWallet.find(rec.hash);
            if (mi == wallet->mapWallet.end()) {
                if (fUpdate) fAll = false;
                continue;
            }
            if (fUpdate) rec.updateStatus(mi->second);
            if (rec.status.state == TransactionRecordStatus::StatusNotAccepted &&
                (vLeftTheChain.empty() || vLeftTheChain.back() != rec.hash) &&
                !TransactionRecord::showTransaction(mi->second))
                vLeftTheChain.push_back(rec.hash);
        }
        if (fAll) nAllStatusesAt = nBestHeight;
        for (const uint256& hash : vLeftTheChain) updateWallet(hash, CT_UPDATED);
        return true;
    }

    // fDefer: a new transaction's rows wait in pendingRows for flushPendingRows() instead of
    // going in at once (the changes of a download, which the window does not announce).
    void updateWallet(const uint256& hash, int status, bool fDefer = false)
    {
        OutputDebugStringF("updateWallet %s %i\n", hash.ToString().c_str(), status);
        LOCK2(cs_main, wallet->cs_wallet);
        // A change to a transaction whose rows wait is handled once they are in.
        if (pendingHashes.count(hash)) flushPendingRows();
        const auto mi = wallet->mapWallet.find(hash);
        const bool inWallet = mi != wallet->mapWallet.end();
        const bool showTransaction = inWallet && TransactionRecord::showTransaction(mi->second);
        // The rows of a transaction in the model sit at its key; a new one goes to the place
        // its time gives it.
        const auto itTime = FindTime(hash);
        const bool inModel = itTime != timeByHash.end() && itTime->first == hash;
        QList<TransactionRecord> toInsert;
        if (!inModel && showTransaction) toInsert = TransactionRecord::decomposeTransaction(wallet, mi->second, mi->first);
        const HistoryKey key{inModel ? itTime->second : (toInsert.isEmpty() ? 0 : toInsert.first().time), hash};
        const auto lower = std::lower_bound(cachedWallet.begin(), cachedWallet.end(), key, HistoryOrder());
        const auto upper = std::upper_bound(cachedWallet.begin(), cachedWallet.end(), key, HistoryOrder());
        const int lowerIndex = (int)(lower - cachedWallet.begin());
        const int upperIndex = (int)(upper - cachedWallet.begin());

        if (status == CT_UPDATED) {
            if (showTransaction && !inModel) status = CT_NEW;
            if (!showTransaction && inModel) status = CT_DELETED;
        }
        OutputDebugStringF("   inWallet=%i inModel=%i Index=%i-%i showTransaction=%i derivedStatus=%i\n", inWallet,
                           inModel, lowerIndex, upperIndex, showTransaction, status);

        switch (status) {
        case CT_NEW:
            if (inModel) {
                OutputDebugStringF("Warning: updateWallet: Got CT_NEW, but transaction is already in model\n");
                break;
            }
            if (!inWallet) {
                OutputDebugStringF("Warning: updateWallet: Got CT_NEW, but transaction is not in wallet\n");
                break;
            }
            if (showTransaction && !toInsert.isEmpty() && fDefer) {
                pendingHashes.insert(hash);
                pendingRows.push_back({key, std::move(toInsert)});
            } else if (showTransaction && !toInsert.isEmpty()) {
                parent->beginInsertRows(QModelIndex(), lowerIndex, lowerIndex + toInsert.size() - 1);
                int insertIdx = lowerIndex;
                for (const TransactionRecord& rec : toInsert) cachedWallet.insert(insertIdx++, rec);
                // Made without a status: the next read computes it.
                nAllStatusesAt = -1;
                timeByHash.insert(itTime, {hash, key.time});
                parent->endInsertRows();
            }
            break;
        case CT_DELETED:
            if (!inModel) {
                OutputDebugStringF("Warning: updateWallet: Got CT_DELETED, but transaction is not in model\n");
                break;
            }
            parent->beginRemoveRows(QModelIndex(), lowerIndex, upperIndex - 1);
            cachedWallet.erase(lower, upper);
            timeByHash.erase(itTime);
            parent->endRemoveRows();
            break;
        case CT_UPDATED:
            // The status is refreshed when the row is next read.
            break;
        }
    }

    // Puts the waiting rows in: each stretch of them that falls between the same two rows of
    // the list in one insertion, so that the list and the views over it make room once a
    // stretch instead of once a transaction. A download's new payments are the newest and
    // go in as one stretch at the top.
    void flushPendingRows()
    {
        if (pendingRows.empty()) return;
        std::vector<PendingRows> waiting;
        waiting.swap(pendingRows);
        pendingHashes.clear();
        std::sort(waiting.begin(), waiting.end(), [](const PendingRows& a, const PendingRows& b) {
            return HistoryOrder::Less(a.key.time, a.key.hash, b.key.time, b.key.hash);
        });
        // Where each would have gone in the list as it is now; a stretch shares the place.
        std::vector<int> vPlace(waiting.size());
        for (size_t i = 0; i < waiting.size(); i++) {
            const auto place = std::lower_bound(cachedWallet.begin(), cachedWallet.end(), waiting[i].key, HistoryOrder());
            vPlace[i] = (int)(place - cachedWallet.begin());
        }
        const size_t nTimesBefore = timeByHash.size();
        int nInsertedBefore = 0;
        for (size_t nFirst = 0; nFirst < waiting.size();) {
            size_t nEnd = nFirst;
            qsizetype nRows = 0;
            while (nEnd < waiting.size() && vPlace[nEnd] == vPlace[nFirst]) nRows += waiting[nEnd++].records.size();
            const int nAt = vPlace[nFirst] + nInsertedBefore;
            parent->beginInsertRows(QModelIndex(), nAt, nAt + (int)nRows - 1);
            cachedWallet.insert(nAt, nRows, TransactionRecord());
            int nSlot = nAt;
            for (size_t i = nFirst; i < nEnd; i++) {
                for (TransactionRecord& rec : waiting[i].records) cachedWallet[nSlot++] = std::move(rec);
                timeByHash.emplace_back(waiting[i].key.hash, waiting[i].key.time);
            }
            // Made without a status: the next read computes it.
            nAllStatusesAt = -1;
            parent->endInsertRows();
            nInsertedBefore += (int)nRows;
            nFirst = nEnd;
        }
        const auto byHash = [](const std::pair<uint256, qint64>& a, const std::pair<uint256, qint64>& b) {
            return a.first < b.first;
        };
        std::sort(timeByHash.begin() + (std::ptrdiff_t)nTimesBefore, timeByHash.end(), byHash);
        std::inplace_merge(timeByHash.begin(), timeByHash.begin() + (std::ptrdiff_t)nTimesBefore, timeByHash.end(),
                           byHash);
    }

    int size() const { return cachedWallet.size(); }

    TransactionRecord* index(int idx)
    {
        if (idx < 0 || idx >= cachedWallet.size()) return nullptr;
        TransactionRecord* rec = &cachedWallet[idx];
        // Sorting a proxy makes an index per comparison, in no order the memory likes: when
        // every status is known current the record is not read.
        if (nAllStatusesAt != nBestHeight && rec->statusUpdateNeeded()) {
            // Views paint often; a busy chain or wallet only delays the new status.
            TRY_LOCK(cs_main, lockMain);
            if (lockMain) {
                TRY_LOCK(wallet->cs_wallet, lockWallet);
                if (lockWallet) {
                    const auto mi = wallet->mapWallet.find(rec->hash);
                    if (mi != wallet->mapWallet.end()) rec->updateStatus(mi->second);
                }
            }
        }
        return rec;
    }

    // The details page of the record's transaction; empty once it left the wallet. A
    // stored amount outside the money range makes the page say so instead of escaping
    // into the event loop.
    QString describe(const TransactionRecord* rec)
    {
        LOCK2(cs_main, wallet->cs_wallet);
        const auto mi = wallet->mapWallet.find(rec->hash);
        if (mi == wallet->mapWallet.end()) return QString();
        try {
            return TransactionDesc::toHTML(wallet, mi->second);
        } catch (const std::exception& e) {
            OutputDebugStringF("describe %s: %s\n", rec->hash.ToString().c_str(), e.what());
            return GUIUtil::HtmlEscape(std::string(e.what()));
        }
    }

    CWallet* wallet;
    TransactionTableModel* parent;
    QList<TransactionRecord> cachedWallet;
    // The time each transaction in cachedWallet is ordered by, to find its rows again;
    // sorted by hash, one entry a transaction with rows.
    std::vector<std::pair<uint256, qint64>> timeByHash;
    // The best height at which every row's status was computed; -1 while some row may have
    // an older one. Lets index() skip the record.
    int nAllStatusesAt = -1;

private:
    // A new transaction's rows waiting to go in, under the key they are ordered by.
    struct PendingRows {
        HistoryKey key;
        QList<TransactionRecord> records;
    };
    std::vector<PendingRows> pendingRows;
    std::set<uint256> pendingHashes;

    // The first entry of timeByHash not before hash: its entry, or where it would go.
    std::vector<std::pair<uint256, qint64>>::iterator FindTime(const uint256& hash)
    {
        return std::lower_bound(timeByHash.begin(), timeByHash.end(), hash,
                                [](const std::pair<uint256, qint64>& entry, const uint256& h) { return entry.first < h; });
    }
};

TransactionTableModel::TransactionTableModel(CWallet* walletIn, WalletModel* parent)
    : QAbstractTableModel(parent), wallet(walletIn), walletModel(parent), priv(new TransactionTablePriv(walletIn, this))
{
    columns << QString() << tr("Date") << tr("Type") << tr("Address") << tr("Amount");
    priv->refreshWallet();

    QTimer* timer = new QTimer(this);
    connect(timer, &QTimer::timeout, this, &TransactionTableModel::updateConfirmations);
    timer->start(kPollMillis);

    if (walletModel && walletModel->getOptionsModel())
        connect(walletModel->getOptionsModel(), &OptionsModel::displayUnitChanged, this,
                &TransactionTableModel::updateDisplayUnit);
}

TransactionTableModel::~TransactionTableModel() { delete priv; }

void TransactionTableModel::updateTransaction(const QString& hash, int status)
{
    uint256 updated;
    updated.SetHex(hash.toStdString());
    priv->updateWallet(updated, status);
}

size_t TransactionTableModel::updateTransactions(const std::vector<std::pair<uint256, int>>& changes,
                                                 size_t nFromDownload, bool fWaitForLocks)
{
    // Called with both locks held.
    const auto handle = [&](size_t nFirst, size_t nEnd) {
        // The download's changes come first. Their rows are not announced, so that the new
        // rows of a stretch can go in together; the others go in one transaction at a time,
        // as the window announces the first row of each insertion.
        fInsertingDownloadRows = true;
        for (size_t i = nFirst; i < std::min(nEnd, nFromDownload); i++)
            priv->updateWallet(changes[i].first, changes[i].second, true);
        priv->flushPendingRows();
        fInsertingDownloadRows = false;
        for (size_t i = std::max(nFirst, nFromDownload); i < nEnd; i++)
            priv->updateWallet(changes[i].first, changes[i].second);
    };
    for (size_t nFirst = 0; nFirst < changes.size(); nFirst += kChangesPerLockHold) {
        const size_t nEnd = std::min(changes.size(), nFirst + kChangesPerLockHold);
        if (fWaitForLocks) {
            LOCK2(cs_main, wallet->cs_wallet);
            handle(nFirst, nEnd);
            continue;
        }
        TRY_LOCK(cs_main, lockMain);
        if (!lockMain) return nFirst;
        TRY_LOCK(wallet->cs_wallet, lockWallet);
        if (!lockWallet) return nFirst;
        handle(nFirst, nEnd);
    }
    return changes.size();
}

void TransactionTableModel::updateConfirmations()
{
    if (nBestHeight == lastHeight) return;
    lastHeight = nBestHeight;
    if (priv->size() == 0) return;
    // Busy locks: the next poll tries again, so that rows of blocks a reorganisation took
    // away do not stay until the height next changes.
    if (!priv->refreshStatuses()) lastHeight = -1;
    if (priv->size() == 0) return;
    // Address labels are recomputed when the rows are read again.
    emit dataChanged(index(0, Status), index(priv->size() - 1, Status));
    emit dataChanged(index(0, ToAddress), index(priv->size() - 1, ToAddress));
}

void TransactionTableModel::updateDisplayUnit()
{
    if (priv->size() == 0) return;
    emit dataChanged(index(0, Amount), index(priv->size() - 1, Amount));
}

// A table: its rows have no children (a view or proxy that asks must not see the list again
// under each row).
int TransactionTableModel::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : priv->size(); }

int TransactionTableModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : columns.length();
}

int TransactionTableModel::displayUnit() const
{
    OptionsModel* options = walletModel ? walletModel->getOptionsModel() : nullptr;
    return options ? options->getDisplayUnit() : 0;
}

QString TransactionTableModel::formatTxStatus(const TransactionRecord* wtx) const
{
    switch (wtx->status.state) {
    case TransactionRecordStatus::StatusConfirmed:
        return tr("Confirmed (%n confirmation(s))", nullptr, (int)wtx->status.depth);
    case TransactionRecordStatus::StatusOpenUntilDate:
        return tr("Open until %1").arg(GUIUtil::dateTimeStr(wtx->status.openFor));
    case TransactionRecordStatus::StatusOpenForBlocks:
        return tr("Open for %n more block(s)", "", (int)wtx->status.openFor);
    case TransactionRecordStatus::StatusOffline:
        return tr("Offline");
    case TransactionRecordStatus::StatusUnconfirmed:
        return tr("Unconfirmed");
    case TransactionRecordStatus::StatusConfirming:
        return tr("Confirming (%n of %1 recommended confirmations)", nullptr, (int)wtx->status.depth)
            .arg(TransactionRecord::RecommendedNumConfirmations);
    case TransactionRecordStatus::StatusConflicted:
        return tr("Conflicted");
    case TransactionRecordStatus::StatusImmature:
        return tr("Immature (%n confirmation(s), will be available after %1)", nullptr, (int)wtx->status.depth)
            .arg(wtx->status.depth + wtx->status.maturesIn);
    case TransactionRecordStatus::StatusNotRelayed:
        return tr("This block was not received by any other nodes and will probably not be accepted!");
    case TransactionRecordStatus::StatusNotAccepted:
        return tr("Generated but not accepted");
    }
    return QString();
}

QString TransactionTableModel::formatTxDate(const TransactionRecord* wtx) const
{
    if (wtx->time) return GUIUtil::dateTimeStr(wtx->time);
    return QString();
}

QString TransactionTableModel::labelFor(const std::string& address) const
{
    AddressTableModel* book = walletModel ? walletModel->getAddressTableModel() : nullptr;
    return book ? book->cachedLabel(QString::fromStdString(address)) : QString();
}

QString TransactionTableModel::lookupAddress(const std::string& address, bool tooltip) const
{
    // The label comes before the address on the line: without its direction controls, so
    // that an override in it cannot show the address (or the text after it) reversed.
    const QString label = GUIUtil::stripDirectionControls(labelFor(address));
    QString description;
    if (!label.isEmpty()) description += label + QLatin1Char(' ');
    OptionsModel* options = walletModel ? walletModel->getOptionsModel() : nullptr;
    if (label.isEmpty() || (options && options->getDisplayAddresses()) || tooltip)
        description += QStringLiteral("(") + QString::fromStdString(address) + QStringLiteral(")");
    return description;
}

QString TransactionTableModel::formatTxType(const TransactionRecord* wtx) const
{
    switch (wtx->type) {
    case TransactionRecord::TypeMined:
        return tr("Mined");
    case TransactionRecord::TypeSentToAddress:
    case TransactionRecord::TypeSentToOther:
        return tr("Sent to");
    case TransactionRecord::TypeReceivedWithAddress:
        return tr("Received with");
    case TransactionRecord::TypeReceivedFromOther:
        return tr("Received from");
    case TransactionRecord::TypeSentToSelf:
        return tr("Payment to yourself");
    }
    return QString();
}

const QIcon& TransactionTableModel::resourceIcon(const QString& path) const
{
    auto it = iconsByPath.find(path);
    if (it == iconsByPath.end()) it = iconsByPath.insert(path, QIcon(path));
    return it.value();
}

QVariant TransactionTableModel::txAddressDecoration(const TransactionRecord* wtx) const
{
    switch (wtx->type) {
    case TransactionRecord::TypeMined:
        return resourceIcon(QStringLiteral(":/icons/tx_mined"));
    case TransactionRecord::TypeReceivedWithAddress:
    case TransactionRecord::TypeReceivedFromOther:
        return resourceIcon(QStringLiteral(":/icons/tx_input"));
    case TransactionRecord::TypeSentToAddress:
    case TransactionRecord::TypeSentToOther:
        return resourceIcon(QStringLiteral(":/icons/tx_output"));
    default:
        return resourceIcon(QStringLiteral(":/icons/tx_inout"));
    }
}

QString TransactionTableModel::formatTxToAddress(const TransactionRecord* wtx, bool tooltip) const
{
    switch (wtx->type) {
    case TransactionRecord::TypeMined:
    case TransactionRecord::TypeSentToAddress:
    case TransactionRecord::TypeReceivedWithAddress:
        return lookupAddress(wtx->address, tooltip);
    case TransactionRecord::TypeSentToOther:
    case TransactionRecord::TypeReceivedFromOther:
        return QString::fromStdString(wtx->address);
    default:
        return tr("(n/a)");
    }
}

QVariant TransactionTableModel::addressColor(const TransactionRecord* wtx) const
{
    switch (wtx->type) {
    case TransactionRecord::TypeMined:
    case TransactionRecord::TypeSentToAddress:
    case TransactionRecord::TypeReceivedWithAddress:
        if (labelFor(wtx->address).isEmpty()) return COLOR_BAREADDRESS;
        break;
    case TransactionRecord::TypeSentToSelf:
        return COLOR_BAREADDRESS;
    default:
        break;
    }
    return QVariant();
}

QString TransactionTableModel::formatTxAmount(const TransactionRecord* wtx, bool showUnconfirmed) const
{
    QString str = CaldrixUnits::format(displayUnit(), wtx->credit + wtx->debit);
    if (showUnconfirmed && !wtx->status.inBalance) str = QStringLiteral("[") + str + QStringLiteral("]");
    return str;
}

QVariant TransactionTableModel::txStatusDecoration(const TransactionRecord* wtx) const
{
    switch (wtx->status.state) {
    case TransactionRecordStatus::StatusConfirmed:
        return resourceIcon(QStringLiteral(":/icons/transaction_confirmed"));
    case TransactionRecordStatus::StatusOpenUntilDate:
    case TransactionRecordStatus::StatusOpenForBlocks:
        return QColor(64, 64, 255);
    case TransactionRecordStatus::StatusOffline:
        return QColor(192, 192, 192);
    case TransactionRecordStatus::StatusUnconfirmed:
        return resourceIcon(QStringLiteral(":/icons/transaction_0"));
    case TransactionRecordStatus::StatusConfirming:
        switch (wtx->status.depth) {
        case 1:
            return resourceIcon(QStringLiteral(":/icons/transaction_1"));
        case 2:
            return resourceIcon(QStringLiteral(":/icons/transaction_2"));
        case 3:
            return resourceIcon(QStringLiteral(":/icons/transaction_3"));
        case 4:
            return resourceIcon(QStringLiteral(":/icons/transaction_4"));
        default:
            return resourceIcon(QStringLiteral(":/icons/transaction_5"));
        }
    case TransactionRecordStatus::StatusConflicted:
        return resourceIcon(QStringLiteral(":/icons/transaction_conflicted"));
    case TransactionRecordStatus::StatusImmature: {
        const qint64 total = wtx->status.depth + wtx->status.maturesIn;
        const qint64 part = total > 0 ? (wtx->status.depth * 4) / total + 1 : 1;
        return resourceIcon(QStringLiteral(":/icons/transaction_%1").arg(part));
    }
    case TransactionRecordStatus::StatusNotRelayed:
    case TransactionRecordStatus::StatusNotAccepted:
        return resourceIcon(QStringLiteral(":/icons/transaction_0"));
    }
    return QColor(0, 0, 0);
}

QString TransactionTableModel::formatTooltip(const TransactionRecord* rec) const
{
    QString tooltip = formatTxStatus(rec) + QStringLiteral("\n") + formatTxType(rec);
    if (rec->type >= TransactionRecord::TypeSentToAddress && rec->type <= TransactionRecord::TypeReceivedFromOther)
        tooltip += QLatin1Char(' ') + formatTxToAddress(rec, true);
    return tooltip;
}

QVariant TransactionTableModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid()) return QVariant();
    const TransactionRecord* rec = static_cast<const TransactionRecord*>(index.internalPointer());
    if (!rec) return QVariant();

    switch (role) {
    case Qt::DecorationRole:
        if (index.column() == Status) return txStatusDecoration(rec);
        if (index.column() == ToAddress) return txAddressDecoration(rec);
        break;
    case Qt::DisplayRole:
        switch (index.column()) {
        case Date:
            return formatTxDate(rec);
        case Type:
            return formatTxType(rec);
        case ToAddress:
            return formatTxToAddress(rec, false);
        case Amount:
            return formatTxAmount(rec);
        }
        break;
    case Qt::EditRole:
        switch (index.column()) {
        case Status:
            return QString::fromStdString(rec->status.sortKey);
        case Date:
            return rec->time;
        case Type:
            return formatTxType(rec);
        case ToAddress:
            return formatTxToAddress(rec, true);
        case Amount:
            return rec->credit + rec->debit;
        }
        break;
    case Qt::ToolTipRole:
        return formatTooltip(rec);
    case Qt::TextAlignmentRole:
        return column_alignments[index.column()];
    case Qt::ForegroundRole:
        // Not yet in the balance (mined rows have their own status icon for that).
        if (!rec->status.inBalance && rec->status.state != TransactionRecordStatus::StatusImmature)
            return COLOR_UNCONFIRMED;
        if (index.column() == Amount && (rec->credit + rec->debit) < 0) return COLOR_NEGATIVE;
        if (index.column() == ToAddress) return addressColor(rec);
        break;
    case RoleType:
        return rec->type;
    case RoleDate:
        return QtCompat::fromUnixTime((uint32_t)rec->time);
    case RoleDescription:
        return priv->describe(rec);
    case RoleAddress:
        return QString::fromStdString(rec->address);
    case RoleLabel:
        return labelFor(rec->address);
    case RoleAmount:
        return rec->credit + rec->debit;
    case RoleTxId:
        return QString::fromStdString(rec->getTxID());
    case RoleConfirmed:
        return rec->status.inBalance;
    case RoleFormattedAmount:
        return formatTxAmount(rec, false);
    case RoleStatus:
        return rec->status.state;
    }
    return QVariant();
}

QVariant TransactionTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || section < 0 || section >= columns.size()) return QVariant();
    if (role == Qt::DisplayRole) return columns[section];
    if (role == Qt::TextAlignmentRole) return column_alignments[section];
    if (role == Qt::ToolTipRole) {
        switch (section) {
        case Status:
            return tr("Transaction status. Hover over this field to show number of confirmations.");
        case Date:
            return tr("Date and time that the transaction was received.");
        case Type:
            return tr("Type of transaction.");
        case ToAddress:
            return tr("Destination address of transaction.");
        case Amount:
            return tr("Amount removed from or added to balance.");
        }
    }
    return QVariant();
}

QModelIndex TransactionTableModel::index(int row, int column, const QModelIndex& parent) const
{
    if (parent.isValid() || column < 0 || column >= columns.length()) return QModelIndex();
    TransactionRecord* data = priv->index(row);
    if (data) return createIndex(row, column, data);
    return QModelIndex();
}
