/*
 * Converts amounts between integer base units and decimal text, and offers the units as a list
 * model. Formatting and parsing both take the unit's decimal count from one table and work on
 * integers and digit strings, so no floating-point rounding enters. The model's rows draw their
 * names and descriptions from the same static functions.
 */
#include "gui/util/units.h"

#include <QStringList>

CaldrixUnits::CaldrixUnits(QObject* parent) : QAbstractListModel(parent), unitlist(availableUnits()) {}

QList<CaldrixUnits::Unit> CaldrixUnits::availableUnits()
{
    // This order is also the row order of the model.
    return {KUVAR, mKUVAR, uKUVAR};
}

bool CaldrixUnits::valid(int unit)
{
    // Unsigned, so that negative numbers are invalid too.
    return static_cast<unsigned int>(unit) <= static_cast<unsigned int>(uKUVAR);
}

QString CaldrixUnits::name(int unit)
{
    switch (unit) {
    case KUVAR: return QStringLiteral("KUVAR");
    case mKUVAR: return QStringLiteral("mKUVAR");
    // U+03BC GREEK SMALL LETTER MU, not the micro sign.
    case uKUVAR: return QString::fromUtf8("\xCE\xBCKUVAR");
    default: return QStringLiteral("???");
    }
}

QString CaldrixUnits::description(int unit)
{
    switch (unit) {
    case KUVAR: return QStringLiteral("mosVantrels");
    case mKUVAR: return QStringLiteral("Milli-mosVantrels (1 / 1,000)");
    case uKUVAR: return QStringLiteral("Micro-mosVantrels (1 / 1,000,000)");
    default: return QStringLiteral("???");
    }
}

// For a valid unit this must stay 10 to the power of decimals(unit), since format() divides by the
// one and pads by the other.
qint64 CaldrixUnits::factor(int unit)
{
    switch (unit) {
    case mKUVAR: return 100000;
    case uKUVAR: return 100;
    default: return 100000000;
    }
}

int CaldrixUnits::decimals(int unit)
{
    switch (unit) {
    case KUVAR: return 8;
    case mKUVAR: return 5;
    case uKUVAR: return 2;
    default: return 0;
    }
}

// For each valid unit these digits and its decimals add up to 16.
int CaldrixUnits::amountDigits(int unit)
{
    switch (unit) {
    case KUVAR: return 8;
    case mKUVAR: return 11;
    case uKUVAR: return 14;
    default: return 0;
    }
}

QString CaldrixUnits::format(int unit, qint64 n, bool fPlus)
{
    if (!valid(unit)) return QString();
    const qint64 coin = factor(unit);
    const int num_decimals = decimals(unit);
    // The magnitude as unsigned, so that the most negative amount does not overflow.
    const quint64 n_abs = n < 0 ? 0 - static_cast<quint64>(n) : static_cast<quint64>(n);
    const quint64 quotient = n_abs / static_cast<quint64>(coin);
    const quint64 remainder = n_abs % static_cast<quint64>(coin);
    QString quotient_str = QString::number(quotient);
    // The padding restores the zeros after the point: 150000 base units in KUVAR leave "150000",
    // padded to "00150000" and trimmed below to give "0.0015".
    QString remainder_str = QString::number(remainder).rightJustified(num_decimals, QLatin1Char('0'));

    // Trailing zeros go, but two fraction digits always stay.
    int nTrim = 0;
    for (int i = remainder_str.size() - 1; i >= 2 && remainder_str.at(i) == QLatin1Char('0'); --i) ++nTrim;
    remainder_str.chop(nTrim);

    // The sign comes from n, as the magnitude has lost it; zero gets no plus even when one is
    // asked for.
    if (n < 0)
        quotient_str.prepend(QLatin1Char('-'));
    else if (fPlus && n > 0)
        quotient_str.prepend(QLatin1Char('+'));
    return quotient_str + QLatin1Char('.') + remainder_str;
}

QString CaldrixUnits::formatWithUnit(int unit, qint64 amount, bool plussign)
{
    return format(unit, amount, plussign) + QStringLiteral(" ") + name(unit);
}

bool CaldrixUnits::parse(int unit, const QString& value, qint64* val_out)
{
    if (!valid(unit) || value.isEmpty()) return false;
    const int num_decimals = decimals(unit);
    const QStringList parts = value.split(QLatin1Char('.'));
    if (parts.size() > 2) return false;
    const QString whole = parts[0];
    const QString decimals_text = parts.size() > 1 ? parts[1] : QString();
    if (decimals_text.size() > num_decimals) return false;

    // Padding the fraction to full length scales the number without arithmetic: "1.5" in mKUVAR
    // joins "1" and "50000" to 150000 base units. A missing fraction becomes all zeros.
    const QString str = whole + decimals_text.leftJustified(num_decimals, QLatin1Char('0'));
    // More digits could leave the 63-bit range.
    if (str.size() > 18) return false;
    bool ok = false;
    const qint64 retvalue = str.toLongLong(&ok);
    // Text that is not a number is caught by the conversion, which then stores 0.
    if (val_out) *val_out = ok ? retvalue : 0;
    return ok;
}

int CaldrixUnits::rowCount(const QModelIndex& /*parent*/) const
{
    return unitlist.size();
}

QVariant CaldrixUnits::data(const QModelIndex& index, int role) const
{
    const int row = index.row();
    // An invalid index has row -1 and ends here.
    if (row < 0 || row >= unitlist.size()) return QVariant();
    const Unit unit = unitlist.at(row);
    switch (role) {
    case Qt::EditRole:
    case Qt::DisplayRole: return QVariant(name(unit));
    case Qt::ToolTipRole: return QVariant(description(unit));
    // The unit's number, so that a selector can get from a row back to the unit.
    case Qt::UserRole: return QVariant(static_cast<int>(unit));
    default: return QVariant();
    }
}
