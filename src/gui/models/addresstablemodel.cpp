/*
 * Presents the wallet's address book as a two-column table, served from a cached copy that is kept
 * sorted by address text. Edits, additions and removals go to the wallet's book and leave the
 * cache alone; the cache follows when updateEntry reports the change, so a row can lag behind the
 * wallet for a moment. Calls that touch the book take cs_wallet, while reads for display use the
 * cache without it. A refused edit leaves its reason in editStatus.
 */
#include "gui/models/addresstablemodel.h"

#include <QFont>

#include <algorithm>

#include "crypto/base58.h"
#include "crypto/standard.h"
#include "gui/models/walletmodel.h"
#include "gui/qtcompat.h"
#include "gui/util/guiutil.h"
#include "support/logging.h"
#include "support/ui_interface.h"
#include "wallet/wallet.h"

const QString AddressTableModel::Send = QStringLiteral("S");
const QString AddressTableModel::Receive = QStringLiteral("R");

// One cached row. Model indexes carry a pointer to it, so the entry must stay in the list for as
// long as an index made for it is used.
struct AddressTableEntry {
    enum Type { EntrySending = 0, EntryReceiving = 1 };
    int type = EntrySending;
    QString label;
    QString address;
};

// Orders by address text alone, case included. The two mixed overloads let the binary searches
// compare an entry with a bare address without building a dummy entry; lower_bound calls one of
// them and upper_bound the other.
struct AddressTableEntryLessThan {
    bool operator()(const AddressTableEntry& a, const AddressTableEntry& b) const { return a.address < b.address; }
    bool operator()(const AddressTableEntry& a, const QString& b) const { return a.address < b; }
    bool operator()(const QString& a, const AddressTableEntry& b) const { return a < b.address; }
};

// Holds the sorted cache behind the model. The binary searches here are right only while the list
// stays sorted by address and has one entry for an address.
class AddressTablePriv {
public:
    AddressTablePriv(CWallet* walletIn, AddressTableModel* parentIn) : wallet(walletIn), parent(parentIn) {}

    // Rebuilds the cache without announcing a model reset, which suits its use in the model's
    // constructor, before a view can be attached. The wallet is locked only while the book is
    // copied; sorting works on the copy.
    void refreshAddressTable()
    {
        cachedAddressTable.clear();
        {
            LOCK(wallet->cs_wallet);
            for (const auto& item : wallet->mapAddressBook) {
                AddressTableEntry entry;
                // The book stores no direction: an address whose key the wallet holds counts as
                // receiving, any other as sending.
                entry.type = IsMine(*wallet, item.first) ? AddressTableEntry::EntryReceiving
                                                         : AddressTableEntry::EntrySending;
                entry.label = QtCompat::fromNarrow(item.second);
                entry.address = QString::fromStdString(CCaldrixAddress(item.first).ToString());
                cachedAddressTable.append(entry);
            }
        }
        std::sort(cachedAddressTable.begin(), cachedAddressTable.end(), AddressTableEntryLessThan());
    }

    // Brings one wallet change into the cache and tells the views. A status that does not fit the
    // cache, such as CT_NEW for a known address, is logged and dropped, so a repeated notification
    // cannot create a second row.
    void updateEntry(const QString& address, const QString& label, bool isMine, int status)
    {
        const auto lower = std::lower_bound(cachedAddressTable.begin(), cachedAddressTable.end(), address,
                                            AddressTableEntryLessThan());
        const auto upper = std::upper_bound(cachedAddressTable.begin(), cachedAddressTable.end(), address,
                                            AddressTableEntryLessThan());
        const int lowerIndex = (int)(lower - cachedAddressTable.begin());
        const int upperIndex = (int)(upper - cachedAddressTable.begin());
        // The bounds differ only when the address is present. With rows A, C, E, looking for C
        // gives 1 and 2, so row 1 is the match; looking for D gives 2 and 2, so D is absent and
        // belongs at row 2.
        const bool inModel = lower != upper;
        const int newType = isMine ? AddressTableEntry::EntryReceiving : AddressTableEntry::EntrySending;

        switch (status) {
        case CT_NEW:
            if (inModel) {
                OutputDebugStringF("Warning: AddressTablePriv::updateEntry: Got CT_NEW, but entry is already in model\n");
                break;
            }
            // Inserting at the lower bound keeps the list sorted. Qt requires the begin call
            // before the list changes and the end call after it, or views and persistent indexes
            // lose step with the rows.
            parent->beginInsertRows(QModelIndex(), lowerIndex, lowerIndex);
            cachedAddressTable.insert(lowerIndex, AddressTableEntry{newType, label, address});
            parent->endInsertRows();
            break;
        case CT_UPDATED:
            if (!inModel) {
                OutputDebugStringF("Warning: AddressTablePriv::updateEntry: Got CT_UPDATED, but entry is not in model\n");
                break;
            }
            // The address is the sort key and does not change here, so the row keeps its place and
            // a data change is enough.
            lower->type = newType;
            lower->label = label;
            parent->emitDataChanged(lowerIndex);
            break;
        case CT_DELETED:
            if (!inModel) {
                OutputDebugStringF("Warning: AddressTablePriv::updateEntry: Got CT_DELETED, but entry is not in model\n");
                break;
            }
            // Qt takes an inclusive last row, while upperIndex is one past the match, hence the
            // minus one.
            parent->beginRemoveRows(QModelIndex(), lowerIndex, upperIndex - 1);
            cachedAddressTable.erase(lower, upper);
            parent->endRemoveRows();
            break;
        default:
            break;
        }
    }

    int size() const { return cachedAddressTable.size(); }

    const AddressTableEntry* find(const QString& address) const
    {
        const auto it = std::lower_bound(cachedAddressTable.begin(), cachedAddressTable.end(), address,
                                         AddressTableEntryLessThan());
        // lower_bound gives the first entry not less than the address, which may be a different
        // one, so equality is checked before it counts as found.
        if (it == cachedAddressTable.end() || it->address != address) return nullptr;
        return &*it;
    }

    AddressTableEntry* index(int idx)
    {
        // An out-of-range row gives null, which the model's index() turns into an invalid index
        // and removeRows into a refusal.
        if (idx < 0 || idx >= cachedAddressTable.size()) return nullptr;
        return &cachedAddressTable[idx];
    }

    CWallet* wallet;
    QList<AddressTableEntry> cachedAddressTable;
    AddressTableModel* parent;
};

AddressTableModel::AddressTableModel(CWallet* walletIn, WalletModel* parent)
    : QAbstractTableModel(parent), walletModel(parent), wallet(walletIn), priv(nullptr)
{
    // The order must agree with the Label and Address column numbers that data(), setData() and
    // flags() test, since headerData picks the title by position.
    columns << tr("Label") << tr("Address");
    priv = new AddressTablePriv(wallet, this);
    priv->refreshAddressTable();
}

AddressTableModel::~AddressTableModel() { delete priv; }

int AddressTableModel::rowCount(const QModelIndex&) const { return priv->size(); }

int AddressTableModel::columnCount(const QModelIndex&) const { return columns.length(); }

QVariant AddressTableModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid()) return QVariant();
    const AddressTableEntry* rec = static_cast<const AddressTableEntry*>(index.internalPointer());
    if (!rec) return QVariant();

    if (role == Qt::DisplayRole || role == Qt::EditRole) {
        switch (index.column()) {
        case Label:
            // The placeholder is for display only; the edit role returns the real empty text, so
            // an editor does not start with "(no label)" as if it were the label.
            if (rec->label.isEmpty() && role == Qt::DisplayRole) return tr("(no label)");
            return rec->label;
        case Address:
            return rec->address;
        }
    } else if (role == Qt::FontRole) {
        if (index.column() == Address) return GUIUtil::caldrixAddressFont();
        return QFont();
    } else if (role == RoleType) {
        return rec->type == AddressTableEntry::EntrySending ? Send : Receive;
    }
    return QVariant();
}

// Writes the edit to the wallet and leaves the row alone, so true does not mean that the table
// already shows the new value. On false after an edit-role call, editStatus tells an unchanged
// value from an invalid or duplicate address.
bool AddressTableModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (!index.isValid()) return false;
    AddressTableEntry* rec = static_cast<AddressTableEntry*>(index.internalPointer());
    editStatus = EditOk;
    if (role != Qt::EditRole) return false;

    if (index.column() == Label) {
        if (rec->label == value.toString()) {
            editStatus = EditNoChanges;
            return false;
        }
        LOCK(wallet->cs_wallet);
        wallet->SetAddressBookName(CCaldrixAddress(rec->address.toStdString()).Get(),
                                   QtCompat::toNarrow(value.toString()));
        return true;
    }
    if (index.column() == Address) {
        const std::string strNew = value.toString().toStdString();
        const CCaldrixAddress addrNew(strNew);
        const CCaldrixAddress addrOld(rec->address.toStdString());
        // Same version byte and payload: the same address, however it was typed.
        if (addrNew.CompareTo(addrOld) == 0) {
            editStatus = EditNoChanges;
            return false;
        }
        if (!walletModel->validateAddress(value.toString())) {
            editStatus = EditInvalidAddress;
            return false;
        }
        LOCK(wallet->cs_wallet);
        if (wallet->mapAddressBook.count(addrNew.Get())) {
            editStatus = EditDuplicateAddress;
            return false;
        }
        if (rec->type == AddressTableEntry::EntrySending) {
            // The label is the wallet's, not the row's: a label written just before (the
            // edit dialog submits the label first) reaches the row only with the queued
            // notification, and the moved entry must not fall back to the old text.
            const auto itOld = wallet->mapAddressBook.find(addrOld.Get());
            const std::string strLabel =
                itOld != wallet->mapAddressBook.end() ? itOld->second : QtCompat::toNarrow(rec->label);
            // The book is keyed by address, so a changed address means deleting the old entry and
            // setting a new one. The label is read before the deletion, and one lock spans the
            // duplicate check and both writes.
            wallet->DelAddressBookName(addrOld.Get());
            wallet->SetAddressBookName(addrNew.Get(), strLabel);
        }
        return true;
    }
    return true;
}

QVariant AddressTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole && section >= 0 && section < columns.size())
        return columns[section];
    return QVariant();
}

Qt::ItemFlags AddressTableModel::flags(const QModelIndex& index) const
{
    if (!index.isValid()) return Qt::NoItemFlags;
    const AddressTableEntry* rec = static_cast<const AddressTableEntry*>(index.internalPointer());
    Qt::ItemFlags retval = Qt::ItemIsSelectable | Qt::ItemIsEnabled;
    // A receiving address is the wallet's own key: only its label can change.
    if (rec->type == AddressTableEntry::EntrySending ||
        (rec->type == AddressTableEntry::EntryReceiving && index.column() == Label))
        retval |= Qt::ItemIsEditable;
    return retval;
}

QModelIndex AddressTableModel::index(int row, int column, const QModelIndex&) const
{
    // The index carries the address of the list element itself. Inserting or removing rows can
    // move elements, so take a fresh index after such a change instead of keeping a plain
    // QModelIndex.
    AddressTableEntry* data = priv->index(row);
    if (data) return createIndex(row, column, data);
    return QModelIndex();
}

void AddressTableModel::updateEntry(const QString& address, const QString& label, bool isMine, int status)
{
    priv->updateEntry(address, label, isMine, status);
}

// Returns the address added, or an empty string on refusal. For Receive the address argument is
// ignored: a key from the wallet's pool supplies it. The new row appears through updateEntry, not
// here.
QString AddressTableModel::addRow(const QString& type, const QString& label, const QString& address)
{
    const std::string strLabel = QtCompat::toNarrow(label);
    std::string strAddress = address.toStdString();
    editStatus = EditOk;

    if (type == Send) {
        if (!walletModel->validateAddress(address)) {
            editStatus = EditInvalidAddress;
            return QString();
        }
        LOCK(wallet->cs_wallet);
        if (wallet->mapAddressBook.count(CCaldrixAddress(strAddress).Get())) {
            editStatus = EditDuplicateAddress;
            return QString();
        }
    } else if (type == Receive) {
        // ctx lives until this branch ends, so it covers taking the key from the pool; a refused
        // unlock stops before a key is taken.
        WalletModel::UnlockContext ctx(walletModel->requestUnlock());
        if (!ctx.isValid()) {
            editStatus = EditUnlockFailed;
            return QString();
        }
        CPubKey newKey;
        {
            LOCK(wallet->cs_wallet);
            if (!wallet->GetKeyFromPool(newKey, true)) {
                editStatus = EditKeyGenerationFailed;
                return QString();
            }
        }
        strAddress = CCaldrixAddress(CDestination(newKey.GetID())).ToString();
    } else {
        return QString();
    }

    {
        LOCK(wallet->cs_wallet);
        wallet->SetAddressBookName(CCaldrixAddress(strAddress).Get(), strLabel);
    }
    return QString::fromStdString(strAddress);
}

// Removes one sending entry at a time; a receiving address, a count other than one or a row out of
// range is refused. Only the book is changed here, and the row goes when CT_DELETED reaches
// updateEntry.
bool AddressTableModel::removeRows(int row, int count, const QModelIndex&)
{
    const AddressTableEntry* rec = priv->index(row);
    if (count != 1 || !rec || rec->type == AddressTableEntry::EntryReceiving) return false;
    LOCK(wallet->cs_wallet);
    wallet->DelAddressBookName(CCaldrixAddress(rec->address.toStdString()).Get());
    return true;
}

// Reads the wallet's book under its lock, so it sees a label before the cache does. An unknown
// address and an empty label both give an empty string.
QString AddressTableModel::labelForAddress(const QString& address) const
{
    LOCK(wallet->cs_wallet);
    const auto mi = wallet->mapAddressBook.find(CCaldrixAddress(address.toStdString()).Get());
    if (mi != wallet->mapAddressBook.end()) return QtCompat::fromNarrow(mi->second);
    return QString();
}

// Takes no wallet lock and searches the cache by exact address text, so it is cheap but can return
// the label from before a pending notification.
QString AddressTableModel::cachedLabel(const QString& address) const
{
    const AddressTableEntry* entry = priv->find(address);
    return entry ? entry->label : QString();
}

int AddressTableModel::lookupAddress(const QString& address) const
{
    // Compares the edit role of the address column row by row and stops at the first exact match;
    // -1 means no such row.
    const QModelIndexList lst = match(index(0, Address, QModelIndex()), Qt::EditRole, address, 1, Qt::MatchExactly);
    return lst.isEmpty() ? -1 : lst.at(0).row();
}

void AddressTableModel::emitDataChanged(int idx)
{
    // Spans the first to the last column, because an update can change the entry's type as well as
    // its label, and the type is readable through either column.
    emit dataChanged(index(idx, 0, QModelIndex()), index(idx, columns.length() - 1, QModelIndex()));
}
