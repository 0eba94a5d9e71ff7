/*
 * Checks how the options model moves settings between three places: the QSettings store, the
 * core's globals and command-line map, and the views. Construction reads the store and passes
 * values on to the core, with options already in mapArgs taking precedence. Later edits go through
 * setData, which writes the store, updates running core state for some rows and emits signals.
 * Store and globals are shared by the whole process, so the tests rely on the fixture to reset
 * them. The proxy rows have their own test, because their result also depends on whether the proxy
 * is switched on and on what the other proxy rows hold.
 */
#include <QSettings>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include "chain/chainstate.h"
#include "gui/models/optionsmodel.h"
#include "gui/options_test_util.h"
#include "net/netbase.h"
#include "support/options.h"
#include "wallet/db.h"

namespace {

// Each test starts from an empty store, none of the soft-set options, no proxy, and the
// core's globals as the node starts; it restores them afterwards.
class OptionsModelTest : public OptionsStateTest {
protected:
    static QVariant Row(const OptionsModel& model, int row) { return model.data(model.index(row), Qt::EditRole); }
};

TEST_F(OptionsModelTest, EmptyStoreGivesDefaultsAndSoftSetsNothing)
{
    OptionsModel model;
    // Valid rows are 0 to 14, which is why row 15 is the first one expected to give an invalid
    // QVariant below.
    EXPECT_EQ(model.rowCount(), 15);
    EXPECT_EQ(model.getDisplayUnit(), 0);
    EXPECT_FALSE(model.getDisplayAddresses());
    EXPECT_FALSE(model.getCoinControlFeatures());
    EXPECT_FALSE(model.getMinimizeToTray());
    EXPECT_FALSE(model.getMinimizeOnClose());
    EXPECT_EQ(nTransactionFee, 0) << "an absent stored fee replaces the core's initial one";
    EXPECT_EQ(nReserveBalance.load(), 0);
    // Uses count() because operator[] would insert an empty entry and so create the very option
    // whose absence is being checked.
    for (const char* opt : kSoftSetOptions) EXPECT_EQ(mapArgs.count(opt), 0u) << opt;

    EXPECT_EQ(Row(model, OptionsModel::RowPortMapping).toBool(), true);
    EXPECT_EQ(Row(model, OptionsModel::RowProxyEnabled).toBool(), false);
    EXPECT_EQ(Row(model, OptionsModel::RowProxyAddress).toString(), QStringLiteral("127.0.0.1"));
    EXPECT_EQ(Row(model, OptionsModel::RowProxyPort).toInt(), 9050);
    EXPECT_EQ(Row(model, OptionsModel::RowSocksVersion).toInt(), 5);
    EXPECT_EQ(Row(model, OptionsModel::RowLanguage).toString(), QString());
    EXPECT_FALSE(Row(model, OptionsModel::RowStartAtLogin).toBool());
    EXPECT_FALSE(model.data(model.index(15), Qt::EditRole).isValid());
    EXPECT_FALSE(model.data(model.index(0), Qt::DisplayRole).isValid());
}

TEST_F(OptionsModelTest, StoredValuesLoadAndSoftSetUnlessTheUserGaveThem)
{
    // userGaveOptions fills mapArgs before the model is built, as command-line options would be;
    // withSocksVersion decides whether the store holds a version at all.
    struct Case {
        bool fUseProxy;
        bool withSocksVersion;
        bool userGaveOptions;
    };
    const Case cases[] = {
        {false, true, false}, {true, true, false}, {true, false, false}, {true, true, true},
    };
    for (const Case& c : cases) {
        // The framework runs SetUp once per test, not per pass, so it is repeated here. Otherwise
        // the nSocksVersion written by the second case would still be stored in the third, which
        // expects no -socks.
        SetUp();
        {
            QSettings s;
            s.setValue("nDisplayUnit", 2);
            s.setValue("bDisplayAddresses", true);
            s.setValue("fCoinControlFeatures", true);
            s.setValue("nTransactionFee", static_cast<qint64>(20000));
            s.setValue("nReserveBalance", static_cast<qint64>(500000000));
            s.setValue("language", "pt_BR");
            s.setValue("fUseUPnP", false);
            s.setValue("fUseProxy", c.fUseProxy);
            s.setValue("addrProxy", "10.1.2.3:9150");
            if (c.withSocksVersion) s.setValue("nSocksVersion", 4);
            s.setValue("detachDB", true);
        }
        if (c.userGaveOptions) {
            // Every value here differs from the stored one (for example -socks 5 against 4), so a
            // soft-set that overwrote the user's choice would show.
            mapArgs["-upnp"] = "1";
            mapArgs["-proxy"] = "192.168.0.1:1080";
            mapArgs["-socks"] = "5";
            mapArgs["-detachdb"] = "0";
            mapArgs["-lang"] = "de";
        }
        OptionsModel model;
        EXPECT_EQ(model.getDisplayUnit(), 2);
        EXPECT_TRUE(model.getDisplayAddresses());
        EXPECT_TRUE(model.getCoinControlFeatures());
        EXPECT_EQ(nTransactionFee, 20000);
        EXPECT_EQ(nReserveBalance.load(), 500000000);
        if (c.userGaveOptions) {
            EXPECT_EQ(mapArgs["-upnp"], "1");
            EXPECT_EQ(mapArgs["-proxy"], "192.168.0.1:1080");
            EXPECT_EQ(mapArgs["-socks"], "5");
            EXPECT_EQ(mapArgs["-detachdb"], "0");
            EXPECT_EQ(mapArgs["-lang"], "de");
            continue;
        }
        EXPECT_EQ(mapArgs["-upnp"], "0");
        EXPECT_EQ(mapArgs["-detachdb"], "1");
        EXPECT_EQ(mapArgs["-lang"], "pt_BR");
        EXPECT_EQ(mapArgs.count("-proxy"), c.fUseProxy ? 1u : 0u);
        if (c.fUseProxy) {
            EXPECT_EQ(mapArgs["-proxy"], "10.1.2.3:9150");
        }
        // Needs both conditions. The first case has a stored version but no proxy, the third a
        // proxy but no version, and neither may produce -socks.
        EXPECT_EQ(mapArgs.count("-socks"), (c.fUseProxy && c.withSocksVersion) ? 1u : 0u);
        if (c.fUseProxy && c.withSocksVersion) {
            EXPECT_EQ(mapArgs["-socks"], "4");
        }
    }
}

TEST_F(OptionsModelTest, UnknownStoredDisplayUnitIsClamped)
{
    // 3 is the first value past the known units 0 to 2. An unknown value falls back to 0, not to
    // the nearest unit, so 3 does not become 2.
    for (int stored : {3, -1, 1000}) {
        QSettings().setValue("nDisplayUnit", stored);
        OptionsModel model;
        EXPECT_EQ(model.getDisplayUnit(), 0) << stored;
    }
    QSettings().setValue("nDisplayUnit", 1);
    EXPECT_EQ(OptionsModel().getDisplayUnit(), 1);
}

TEST_F(OptionsModelTest, SetDataStoresEachRowAndSignals)
{
    OptionsModel model;
    QSignalSpy changed(&model, &OptionsModel::dataChanged);
    QSignalSpy unit(&model, &OptionsModel::displayUnitChanged);
    QSignalSpy fee(&model, &OptionsModel::transactionFeeChanged);
    QSignalSpy reserve(&model, &OptionsModel::reserveBalanceChanged);
    QSignalSpy coinControl(&model, &OptionsModel::coinControlFeaturesChanged);

    // A null key marks a row with no stored value to compare; result is what setData must return.
    struct RowCase {
        int row;
        QVariant value;
        const char* key;
        bool result;
    };
    // These eleven rows and the four proxy rows tested separately make up the fifteen.
    const RowCase cases[] = {
        {OptionsModel::RowStartAtLogin, true, nullptr, false},
        {OptionsModel::RowMinimizeToTray, true, "fMinimizeToTray", true},
        {OptionsModel::RowPortMapping, false, "fUseUPnP", true},
        {OptionsModel::RowMinimizeOnClose, true, "fMinimizeOnClose", true},
        {OptionsModel::RowTransactionFee, static_cast<qint64>(30000), "nTransactionFee", true},
        {OptionsModel::RowReserveBalance, static_cast<qint64>(700), "nReserveBalance", true},
        {OptionsModel::RowDisplayUnit, 1, "nDisplayUnit", true},
        {OptionsModel::RowDisplayAddresses, true, "bDisplayAddresses", true},
        {OptionsModel::RowDetachDatabases, true, "detachDB", true},
        {OptionsModel::RowLanguage, QStringLiteral("fr"), "language", true},
        {OptionsModel::RowCoinControlFeatures, true, "fCoinControlFeatures", true},
    };
    int emitted = 0;
    for (const RowCase& c : cases) {
        EXPECT_EQ(model.setData(model.index(c.row), c.value, Qt::EditRole), c.result) << c.row;
        ++emitted;
        // The signal is expected exactly once per call, even for the start-at-login row, whose
        // setData returns false. It is an ASSERT because last() on the next line needs a recorded
        // signal.
        ASSERT_EQ(changed.count(), emitted) << c.row;
        EXPECT_EQ(changed.last().at(0).toModelIndex().row(), c.row);
        if (c.key) {
            EXPECT_EQ(QSettings().value(c.key), c.value) << c.key;
        }
        if (c.row != OptionsModel::RowStartAtLogin) {
            EXPECT_EQ(Row(model, c.row), c.value) << c.row;
        }
    }
    // The fee, the reserve and the detach flag reach the running core at once, unlike the
    // language.
    EXPECT_EQ(nTransactionFee, 30000);
    EXPECT_EQ(nReserveBalance.load(), 700);
    EXPECT_TRUE(bitdb.fDetachOnFlush);
    EXPECT_EQ(mapArgs.count("-lang"), 0u) << "a new language applies from the next start";
    ASSERT_EQ(unit.count(), 1);
    EXPECT_EQ(unit.first().at(0).toInt(), 1);
    ASSERT_EQ(fee.count(), 1);
    EXPECT_EQ(fee.first().at(0).toLongLong(), 30000);
    ASSERT_EQ(reserve.count(), 1);
    ASSERT_EQ(coinControl.count(), 1);
    EXPECT_TRUE(model.getMinimizeToTray());
    EXPECT_TRUE(model.getMinimizeOnClose());
    EXPECT_EQ(model.getTransactionFee(), 30000);
    EXPECT_EQ(model.getReserveBalance(), 700);

    // Another role stores nothing, succeeds and still tells the views.
    EXPECT_TRUE(model.setData(model.index(OptionsModel::RowDisplayUnit), 2, Qt::DisplayRole));
    // The unit stays at the 1 set in the loop, although 2 was passed under the display role.
    EXPECT_EQ(model.getDisplayUnit(), 1);
    EXPECT_EQ(changed.count(), emitted + 1);
}

TEST_F(OptionsModelTest, ProxyRowsApplyOnlyAUsableProxy)
{
    OptionsModel model;
    proxyType proxy;

    // Switched off: stored, but nothing reaches the core.
    EXPECT_TRUE(model.setData(model.index(OptionsModel::RowProxyEnabled), false, Qt::EditRole));
    EXPECT_FALSE(model.setData(model.index(OptionsModel::RowProxyPort), 9150, Qt::EditRole));
    EXPECT_EQ(QSettings().value("addrProxy").toString(), QStringLiteral("127.0.0.1:9150"));
    EXPECT_FALSE(GetProxy(NET_IPV4, proxy));

    // Switching on applies what was stored while off, with the default version 5, which also
    // covers IPv6 and name lookups.
    EXPECT_TRUE(model.setData(model.index(OptionsModel::RowProxyEnabled), true, Qt::EditRole));
    ASSERT_TRUE(GetProxy(NET_IPV4, proxy));
    EXPECT_EQ(proxy.first.ToStringIPPort(), "127.0.0.1:9150");
    EXPECT_EQ(proxy.second, 5);
    EXPECT_TRUE(GetProxy(NET_IPV6, proxy));
    EXPECT_TRUE(HaveNameProxy());

    EXPECT_TRUE(model.setData(model.index(OptionsModel::RowProxyAddress), QStringLiteral("10.0.0.7"), Qt::EditRole));
    EXPECT_EQ(QSettings().value("addrProxy").toString(), QStringLiteral("10.0.0.7:9150"));
    EXPECT_EQ(Row(model, OptionsModel::RowProxyAddress).toString(), QStringLiteral("10.0.0.7"));
    EXPECT_EQ(Row(model, OptionsModel::RowProxyPort).toInt(), 9150);

    // Not a bare IP address: refused, the stored proxy stays.
    for (const char* bad : {"proxy.example.invalid", "10.0.0.8:1080", "", "0.0.0.0"}) {
        EXPECT_FALSE(model.setData(model.index(OptionsModel::RowProxyAddress), QString::fromLatin1(bad), Qt::EditRole))
            << bad;
        EXPECT_EQ(QSettings().value("addrProxy").toString(), QStringLiteral("10.0.0.7:9150")) << bad;
    }

    // A port outside 1 to 65535 (or no number): refused, the stored proxy stays.
    for (const QVariant& bad : {QVariant(0), QVariant(65536), QVariant(70000), QVariant(-1), QVariant(QStringLiteral("x"))}) {
        // The range must be checked before any narrowing to 16 bits: 70000 would wrap to 4464 and
        // -1 to 65535, both of which look like valid ports.
        EXPECT_FALSE(model.setData(model.index(OptionsModel::RowProxyPort), bad, Qt::EditRole)) << bad.toString().toStdString();
        EXPECT_EQ(QSettings().value("addrProxy").toString(), QStringLiteral("10.0.0.7:9150")) << bad.toString().toStdString();
    }
    EXPECT_TRUE(model.setData(model.index(OptionsModel::RowProxyPort), 65535, Qt::EditRole));
    EXPECT_EQ(QSettings().value("addrProxy").toString(), QStringLiteral("10.0.0.7:65535"));
    EXPECT_TRUE(model.setData(model.index(OptionsModel::RowProxyPort), 9150, Qt::EditRole));

    // Version 4 reaches IPv4 only; IPv6 and names keep what they had.
    ClearProxies();
    // The proxies had to be cleared first, since the version 5 entries for IPv6 and names would
    // otherwise remain and fail the two checks below. Setting the version applies the stored
    // address again, this time for IPv4.
    EXPECT_TRUE(model.setData(model.index(OptionsModel::RowSocksVersion), 4, Qt::EditRole));
    ASSERT_TRUE(GetProxy(NET_IPV4, proxy));
    EXPECT_EQ(proxy.second, 4);
    EXPECT_FALSE(GetProxy(NET_IPV6, proxy));
    EXPECT_FALSE(HaveNameProxy());

    // Switching off leaves the running proxy in place.
    EXPECT_TRUE(model.setData(model.index(OptionsModel::RowProxyEnabled), false, Qt::EditRole));
    EXPECT_TRUE(GetProxy(NET_IPV4, proxy));
    // Only the stored flag changes, so a model built later from this store would not soft-set
    // -proxy.
    EXPECT_FALSE(QSettings().value("fUseProxy").toBool());
}

}  // namespace
