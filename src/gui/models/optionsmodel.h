// OptionsModel: the GUI's settings as a list model (one row per option) over the
// platform settings store, plus plain getters. Construction loads the store and soft-sets
// the matching node options, so it must run before AppInit2 and after the configuration
// file was read. GUI thread only. The fee, the reserve and the database detach flag are
// process-wide values that node threads use too; they are read and written atomically.
// Nothing throws.
#pragma once

#include <QAbstractListModel>
#include <QString>

class OptionsModel : public QAbstractListModel {
    Q_OBJECT

public:
    explicit OptionsModel(QObject* parent = nullptr);

    enum OptionRow {
        RowStartAtLogin,         // bool
        RowMinimizeToTray,       // bool
        RowPortMapping,          // bool
        RowMinimizeOnClose,      // bool
        RowProxyEnabled,         // bool
        RowProxyAddress,         // QString, an IP address
        RowProxyPort,            // int
        RowSocksVersion,         // int, 4 or 5
        RowTransactionFee,       // qint64, base units per kB
        RowReserveBalance,       // qint64, base units
        RowDisplayUnit,          // int, a CaldrixUnits::Unit
        RowDisplayAddresses,     // bool
        RowDetachDatabases,      // bool
        RowLanguage,             // QString
        RowCoinControlFeatures,  // bool
        OptionRowCount,
    };

    // Loads the store and soft-sets -upnp, -proxy, -socks, -detachdb and -lang.
    void Init();

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;

    qint64 getTransactionFee();
    qint64 getReserveBalance();
    bool getCoinControlFeatures();
    bool getMinimizeToTray();
    bool getMinimizeOnClose();
    int getDisplayUnit();
    bool getDisplayAddresses();

private:
    int nDisplayUnit;
    bool bDisplayAddresses;
    bool fMinimizeToTray;
    bool fMinimizeOnClose;
    bool fCoinControlFeatures;
    QString language;

Q_SIGNALS:
    void displayUnitChanged(int unit);
    void transactionFeeChanged(qint64);
    void reserveBalanceChanged(qint64);
    void coinControlFeaturesChanged(bool);
};

// The port-mapping choice; nothing maps a port in this program, so only the options
// model reads and writes it.
extern bool fUseUPnP;
