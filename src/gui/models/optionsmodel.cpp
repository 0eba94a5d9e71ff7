/*
 * Keeps each option in step across up to three places: a field of the model, a process-wide value
 * the node uses, and the QSettings store. Init carries the store into the fields and node options
 * at start-up, data answers from whichever place holds the value in force, and setData writes the
 * places that apply and then signals. Proxy edits take a detour: they are written to the store
 * first, and ApplyProxySettings then reads the store back and hands the result to the core.
 */
#include "gui/models/optionsmodel.h"

#include <QSettings>
#include <atomic>

#include "chain/chainstate.h"
#include "gui/qtcompat.h"
#include "gui/util/guiutil.h"
#include "gui/util/units.h"
#include "net/localaddr.h"
#include "net/netbase.h"
#include "support/options.h"
#include "wallet/db.h"

bool fUseUPnP = false;

namespace {

// The fee and the reserve are also read by the RPC handlers and the stake minter, and
// the detach flag by shutdown; the GUI thread reaches them only atomically.
int64_t LoadFee() { return std::atomic_ref<int64_t>(nTransactionFee).load(); }
// An atomic_ref protects a plain variable only against accesses that are atomic too, so GUI code
// should go through these helpers and not name the global directly.
void StoreFee(int64_t n) { std::atomic_ref<int64_t>(nTransactionFee).store(n); }
int64_t LoadReserve() { return nReserveBalance.load(); }
void StoreReserve(int64_t n) { nReserveBalance.store(n); }
bool LoadDetach() { return std::atomic_ref<bool>(bitdb.fDetachOnFlush).load(); }
void StoreDetach(bool f) { std::atomic_ref<bool>(bitdb.fDetachOnFlush).store(f); }

// The proxy the running node uses for IPv4, else the default the dialog offers.
CService CurrentOrDefaultProxy()
{
    CService addrProxy("127.0.0.1", 9050);
    proxyType proxy;
    if (GetProxy(NET_IPV4, proxy)) addrProxy = proxy.first;
    return addrProxy;
}

// Hands the stored proxy to the core; false when it is switched off or unusable.
bool ApplyProxySettings()
{
    // Reads the store afresh, so a caller must write its change there before calling.
    QSettings settings;
    const CService addrProxy(
        QtCompat::toNarrow(settings.value(QStringLiteral("addrProxy"), QStringLiteral("127.0.0.1:9050")).toString()));
    const int nSocksVersion = settings.value(QStringLiteral("nSocksVersion"), 5).toInt();
    if (!settings.value(QStringLiteral("fUseProxy"), false).toBool()) return false;
    // The address is checked only for a non-zero version. Returning here leaves the core's proxy
    // settings as they were.
    if (nSocksVersion && !addrProxy.IsValid()) return false;
    // A network the node is limited from using gets no proxy entry.
    if (!IsLimited(NET_IPV4)) SetProxy(NET_IPV4, addrProxy, nSocksVersion);
    // SOCKS4 requests carry IPv4 addresses only, so version 4 stops after the IPv4 proxy; version
    // 5 also takes IPv6 and host name lookups.
    if (nSocksVersion > 4) {
        if (!IsLimited(NET_IPV6)) SetProxy(NET_IPV6, addrProxy, nSocksVersion);
        SetNameProxy(addrProxy, nSocksVersion);
    }
    return true;
}

}  // namespace

// The initial values are placeholders: Init replaces each of them before the constructor returns.
OptionsModel::OptionsModel(QObject* parent)
    : QAbstractListModel(parent),
      nDisplayUnit(CaldrixUnits::KUVAR),
      bDisplayAddresses(false),
      fMinimizeToTray(false),
      fMinimizeOnClose(false),
      fCoinControlFeatures(false)
{
    Init();
}

void OptionsModel::Init()
{
    QSettings settings;

    nDisplayUnit = settings.value(QStringLiteral("nDisplayUnit"), CaldrixUnits::KUVAR).toInt();
    // A unit from a damaged or foreign store would format every amount as "???".
    if (!CaldrixUnits::valid(nDisplayUnit)) nDisplayUnit = CaldrixUnits::KUVAR;
    bDisplayAddresses = settings.value(QStringLiteral("bDisplayAddresses"), false).toBool();
    fMinimizeToTray = settings.value(QStringLiteral("fMinimizeToTray"), false).toBool();
    fMinimizeOnClose = settings.value(QStringLiteral("fMinimizeOnClose"), false).toBool();
    fCoinControlFeatures = settings.value(QStringLiteral("fCoinControlFeatures"), false).toBool();
    // A key that was never stored gives an invalid QVariant, which converts to 0, so a first start
    // sets both the fee and the reserve to 0.
    StoreFee(settings.value(QStringLiteral("nTransactionFee")).toLongLong());
    StoreReserve(settings.value(QStringLiteral("nReserveBalance")).toLongLong());
    language = settings.value(QStringLiteral("language"), QString()).toString();

    // The user's command line and configuration file win over the stored choices.
    if (settings.contains(QStringLiteral("fUseUPnP")))
        SoftSetBoolArg("-upnp", settings.value(QStringLiteral("fUseUPnP")).toBool());
    // The proxy options are passed on only while the proxy is switched on, and each only if its
    // key exists. With an address stored but no version, -proxy is set and -socks keeps the node's
    // own default.
    const bool fUseProxy = settings.value(QStringLiteral("fUseProxy"), false).toBool();
    if (settings.contains(QStringLiteral("addrProxy")) && fUseProxy)
        SoftSetArg("-proxy", QtCompat::toNarrow(settings.value(QStringLiteral("addrProxy")).toString()));
    if (settings.contains(QStringLiteral("nSocksVersion")) && fUseProxy)
        SoftSetArg("-socks", QtCompat::toNarrow(settings.value(QStringLiteral("nSocksVersion")).toString()));
    if (settings.contains(QStringLiteral("detachDB")))
        SoftSetBoolArg("-detachdb", settings.value(QStringLiteral("detachDB")).toBool());
    if (!language.isEmpty()) SoftSetArg("-lang", QtCompat::toNarrow(language));
}

int OptionsModel::rowCount(const QModelIndex& /*parent*/) const
{
    // The enumerator after the last row serves as the count, 15 here, so a new option must be
    // placed before it.
    return OptionRowCount;
}

QVariant OptionsModel::data(const QModelIndex& index, int role) const
{
    // The declared default role is DisplayRole, which gets an empty value here: callers must ask
    // for EditRole explicitly.
    if (role != Qt::EditRole) return QVariant();
    QSettings settings;
    switch (index.row()) {
    case RowStartAtLogin: return QVariant(GUIUtil::GetStartOnSystemStartup());
    case RowMinimizeToTray: return QVariant(fMinimizeToTray);
    // Without a stored choice the row shows the -upnp option, on by default. fUseUPnP is not
    // consulted, as it starts false and changes only through setData.
    case RowPortMapping: return settings.value(QStringLiteral("fUseUPnP"), GetBoolArg("-upnp", true));
    case RowMinimizeOnClose: return QVariant(fMinimizeOnClose);
    case RowProxyEnabled: return settings.value(QStringLiteral("fUseProxy"), false);
    case RowProxyAddress: {
        proxyType proxy;
        // Shows the proxy the node is using, which can differ from the stored one when the command
        // line set it; the enabled and version rows answer from the store.
        if (GetProxy(NET_IPV4, proxy)) return QVariant(QtCompat::fromNarrow(proxy.first.ToStringIP()));
        return QVariant(QStringLiteral("127.0.0.1"));
    }
    case RowProxyPort: {
        proxyType proxy;
        if (GetProxy(NET_IPV4, proxy)) return QVariant(static_cast<int>(proxy.first.GetPort()));
        return QVariant(9050);
    }
    case RowSocksVersion: return settings.value(QStringLiteral("nSocksVersion"), 5);
    // The cast is needed because int64_t is long on some platforms, a type QVariant has no
    // constructor for; qint64 is long long.
    case RowTransactionFee: return QVariant(static_cast<qint64>(LoadFee()));
    case RowReserveBalance: return QVariant(static_cast<qint64>(LoadReserve()));
    case RowDisplayUnit: return QVariant(nDisplayUnit);
    case RowDisplayAddresses: return QVariant(bDisplayAddresses);
    case RowDetachDatabases: return QVariant(LoadDetach());
    // Read from the store because setData writes a new language only there and leaves the member
    // at the value loaded by Init.
    case RowLanguage: return settings.value(QStringLiteral("language"), QString());
    case RowCoinControlFeatures: return QVariant(fCoinControlFeatures);
    default: return QVariant();
    }
}

// Returns false when a row refuses the value or cannot apply it. Rows without such a check return
// true, as does a role other than EditRole, which changes nothing.
bool OptionsModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    bool successful = true;
    if (role == Qt::EditRole) {
        QSettings settings;
        switch (index.row()) {
        // Kept in the system's start-up configuration through GUIUtil and not in QSettings, so the
        // result of that call decides success.
        case RowStartAtLogin: successful = GUIUtil::SetStartOnSystemStartup(value.toBool()); break;
        case RowMinimizeToTray:
            fMinimizeToTray = value.toBool();
            settings.setValue(QStringLiteral("fMinimizeToTray"), fMinimizeToTray);
            break;
        case RowPortMapping:
            // Nothing maps a port in this program, so the choice is only remembered.
            fUseUPnP = value.toBool();
            settings.setValue(QStringLiteral("fUseUPnP"), fUseUPnP);
            break;
        case RowMinimizeOnClose:
            fMinimizeOnClose = value.toBool();
            settings.setValue(QStringLiteral("fMinimizeOnClose"), fMinimizeOnClose);
            break;
        case RowProxyEnabled:
            settings.setValue(QStringLiteral("fUseProxy"), value.toBool());
            // The result is dropped because false is also the normal answer when the proxy has
            // just been switched off.
            ApplyProxySettings();
            break;
        case RowProxyAddress: {
            // A text that is not a bare IP address would be stored as the zero address and
            // handed to the node at the next start: it is refused and the old one kept.
            const CNetAddr addr(QtCompat::toNarrow(value.toString()));
            if (!addr.IsValid()) {
                successful = false;
                break;
            }
            CService addrProxy = CurrentOrDefaultProxy();
            addrProxy.SetIP(addr);
            settings.setValue(QStringLiteral("addrProxy"), QtCompat::fromNarrow(addrProxy.ToStringIPPort()));
            // Also false while the proxy is switched off, although the address has been stored by
            // then; the port and version rows answer alike.
            successful = ApplyProxySettings();
            break;
        }
        case RowProxyPort: {
            // The field's check leaves digits beyond the range typed; such a port is not
            // stored (it reached the node as port 0).
            bool fNumber = false;
            const int nPort = value.toInt(&fNumber);
            // The range must be checked before the cast below, which would wrap: 70000 would
            // become port 4464. Text that is not a number leaves fNumber false.
            if (!fNumber || nPort < 1 || nPort > 65535) {
                successful = false;
                break;
            }
            CService addrProxy = CurrentOrDefaultProxy();
            addrProxy.SetPort(static_cast<unsigned short>(nPort));
            settings.setValue(QStringLiteral("addrProxy"), QtCompat::fromNarrow(addrProxy.ToStringIPPort()));
            successful = ApplyProxySettings();
            break;
        }
        case RowSocksVersion:
            settings.setValue(QStringLiteral("nSocksVersion"), value.toInt());
            successful = ApplyProxySettings();
            break;
        case RowTransactionFee:
            StoreFee(value.toLongLong());
            settings.setValue(QStringLiteral("nTransactionFee"), static_cast<qint64>(LoadFee()));
            // Emitted after the value is in place, so a directly connected slot that calls
            // getTransactionFee gets the new fee.
            emit transactionFeeChanged(LoadFee());
            break;
        case RowReserveBalance:
            StoreReserve(value.toLongLong());
            settings.setValue(QStringLiteral("nReserveBalance"), static_cast<qint64>(LoadReserve()));
            emit reserveBalanceChanged(LoadReserve());
            break;
        case RowDisplayUnit:
            nDisplayUnit = value.toInt();
            settings.setValue(QStringLiteral("nDisplayUnit"), nDisplayUnit);
            emit displayUnitChanged(nDisplayUnit);
            break;
        case RowDisplayAddresses:
            bDisplayAddresses = value.toBool();
            settings.setValue(QStringLiteral("bDisplayAddresses"), bDisplayAddresses);
            break;
        case RowDetachDatabases: {
            const bool fDetachDB = value.toBool();
            // Sets the flag for this run's shutdown; the stored copy reaches the next run through
            // -detachdb in Init.
            StoreDetach(fDetachDB);
            settings.setValue(QStringLiteral("detachDB"), fDetachDB);
            break;
        }
        case RowLanguage:
            // Applies from the next start: the translators are loaded once.
            settings.setValue(QStringLiteral("language"), value);
            break;
        case RowCoinControlFeatures:
            fCoinControlFeatures = value.toBool();
            settings.setValue(QStringLiteral("fCoinControlFeatures"), fCoinControlFeatures);
            emit coinControlFeaturesChanged(fCoinControlFeatures);
            break;
        default: break;
        }
    }
    // Sent after a refused value too, so a view reads the row again through data and gets the
    // value still in force.
    emit dataChanged(index, index);
    return successful;
}

// The fee and the reserve are loaded anew on each call because other threads share them; the
// getters below return plain fields that belong to the GUI thread.
qint64 OptionsModel::getTransactionFee() { return LoadFee(); }
qint64 OptionsModel::getReserveBalance() { return LoadReserve(); }
bool OptionsModel::getCoinControlFeatures() { return fCoinControlFeatures; }
bool OptionsModel::getMinimizeToTray() { return fMinimizeToTray; }
bool OptionsModel::getMinimizeOnClose() { return fMinimizeOnClose; }
int OptionsModel::getDisplayUnit() { return nDisplayUnit; }
bool OptionsModel::getDisplayAddresses() { return bDisplayAddresses; }
