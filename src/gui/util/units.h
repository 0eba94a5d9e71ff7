// The units of account (KUVAR, mKUVAR, μKUVAR): amounts in base units to text and back,
// and the list model of the unit selectors. Every amount the GUI shows or reads passes
// through here. All static operations are pure and may be called from any thread; the
// model itself lives on the GUI thread. Nothing throws.
#pragma once

#include <QAbstractListModel>
#include <QList>
#include <QString>

class CaldrixUnits : public QAbstractListModel {
    Q_OBJECT

public:
    explicit CaldrixUnits(QObject* parent = nullptr);

    // Also the values of the display-unit setting, so the numbers are fixed.
    enum Unit : int {
        KUVAR = 0,
        mKUVAR = 1,
        uKUVAR = 2,
    };

    static QList<Unit> availableUnits();
    static bool valid(int unit);
    static QString name(int unit);
    static QString description(int unit);
    // Base units per unit; 100,000,000 for an invalid unit.
    static qint64 factor(int unit);
    static int decimals(int unit);
    // Digits allowed before the decimal point.
    static int amountDigits(int unit);

    // Always a point and at least two fraction digits; empty for an invalid unit.
    static QString format(int unit, qint64 amount, bool plussign = false);
    static QString formatWithUnit(int unit, qint64 amount, bool plussign = false);
    // False for an invalid unit, an empty text, more than one point, too many decimals
    // or more than 18 digits; *val_out (when given) gets the number, 0 when it fails.
    static bool parse(int unit, const QString& value, qint64* val_out);

    int rowCount(const QModelIndex& parent = QModelIndex()) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;

private:
    QList<Unit> unitlist;
};
