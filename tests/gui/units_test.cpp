/*
 * Checks the conversion between whole-number amounts and decimal text in three units, then the
 * entry field built on it. The conversion tests run tables of cases through format and parse,
 * including unknown units and the limits of 64 bits. The field tests send key, clipboard and focus
 * events to the spin box inside the field, then compare what the box shows with the amount the
 * field reports. They build a fresh field for each test or case and need a running QApplication.
 */
#include <QApplication>
#include <QClipboard>
#include <QDoubleSpinBox>
#include <QKeyEvent>
#include <QComboBox>
#include <QTest>

#include <gtest/gtest.h>

#include "gui/util/units.h"
#include "gui/widgets/amountfield.h"

namespace {

// The amount counts the smallest step, so one KUVAR is 100000000. The plus flag asks for a sign on
// positive amounts; zero gets none.
struct FormatCase {
    int unit;
    qint64 amount;
    bool plus;
    const char* text;
};
// 100100000 in KUVAR is 1.00100000, and trimming zeros down to no fewer than two decimals gives
// "1.001", while 150000000 keeps one zero as "1.50". An unknown unit gives an empty text.
const FormatCase kFormatCases[] = {
    {CaldrixUnits::KUVAR, 0, false, "0.00"},
    {CaldrixUnits::KUVAR, 0, true, "0.00"},
    {CaldrixUnits::KUVAR, 123456789, false, "1.23456789"},
    {CaldrixUnits::KUVAR, 150000000, false, "1.50"},
    {CaldrixUnits::KUVAR, -5, false, "-0.00000005"},
    {CaldrixUnits::KUVAR, 1000000000, true, "+10.00"},
    {CaldrixUnits::KUVAR, -1000000000, true, "-10.00"},
    {CaldrixUnits::KUVAR, 100000000, false, "1.00"},
    {CaldrixUnits::KUVAR, 110000000, false, "1.10"},
    {CaldrixUnits::KUVAR, 101000000, false, "1.01"},
    {CaldrixUnits::KUVAR, 100100000, false, "1.001"},
    {CaldrixUnits::mKUVAR, 150000000, false, "1500.00"},
    {CaldrixUnits::mKUVAR, 1, false, "0.00001"},
    {CaldrixUnits::uKUVAR, 100, false, "1.00"},
    {CaldrixUnits::uKUVAR, 1, false, "0.01"},
    {CaldrixUnits::uKUVAR, 10, false, "0.10"},
    // The most negative amount has no positive counterpart in 64 bits.
    {CaldrixUnits::KUVAR, std::numeric_limits<qint64>::min(), false, "-92233720368.54775808"},
    {3, 100, false, ""},
    {-1, 100, false, ""},
};

TEST(CaldrixUnits, FormatKeepsTwoDecimalsAndTrimsTheRest)
{
    for (const auto& c : kFormatCases)
        EXPECT_EQ(CaldrixUnits::format(c.unit, c.amount, c.plus).toStdString(), c.text)
            << c.unit << " " << c.amount;
}

TEST(CaldrixUnits, FormatWithUnitAppendsTheName)
{
    // The escaped bytes are the UTF-8 form of the Greek letter mu, U+03BC.
    EXPECT_EQ(CaldrixUnits::formatWithUnit(CaldrixUnits::uKUVAR, 1), QString::fromUtf8("0.01 \xCE\xBCKUVAR"));
    EXPECT_EQ(CaldrixUnits::formatWithUnit(3, 1), QStringLiteral(" ???"));
    EXPECT_EQ(CaldrixUnits::formatWithUnit(CaldrixUnits::KUVAR, 150000000, true), QStringLiteral("+1.50 KUVAR"));
}

struct ParseCase {
    int unit;
    const char* text;
    bool ok;
    // Compared only when ok is true.
    qint64 value;
};
// Decimals are padded to the unit's count, so "1.5" in KUVAR reads as 1 and 50000000. More
// decimals than the unit has are refused, not rounded. The whole is limited to 18 digits:
// "1234567890" has 10 plus 8 and passes, "12345678901" would make 19 and fails, although that
// value would still fit in 64 bits.
const ParseCase kParseCases[] = {
    {CaldrixUnits::KUVAR, "1.12345678", true, 112345678},
    {CaldrixUnits::KUVAR, "1.123456789", false, 0},
    {CaldrixUnits::KUVAR, "1.5", true, 150000000},
    {CaldrixUnits::KUVAR, ".5", true, 50000000},
    {CaldrixUnits::KUVAR, "5.", true, 500000000},
    {CaldrixUnits::KUVAR, "-1", true, -100000000},
    {CaldrixUnits::KUVAR, "1.2.3", false, 0},
    {CaldrixUnits::KUVAR, "", false, 0},
    {CaldrixUnits::KUVAR, "abc", false, 0},
    {CaldrixUnits::KUVAR, "1234567890", true, 123456789000000000},
    {CaldrixUnits::KUVAR, "12345678901", false, 0},
    {CaldrixUnits::mKUVAR, "1500", true, 150000000},
    {CaldrixUnits::mKUVAR, "0.000001", false, 0},
    {CaldrixUnits::uKUVAR, "1.00", true, 100},
    {CaldrixUnits::uKUVAR, "123456789012345678", false, 0},
    {CaldrixUnits::uKUVAR, "1234567890123456", true, 123456789012345600},
    {3, "1", false, 0},
};

TEST(CaldrixUnits, ParseAcceptsOnlyWhatTheUnitCanHold)
{
    for (const auto& c : kParseCases) {
        // A start value that no case expects, so a successful parse that wrote nothing would be
        // noticed.
        qint64 value = -7;
        EXPECT_EQ(CaldrixUnits::parse(c.unit, QString::fromUtf8(c.text), &value), c.ok) << c.unit << " " << c.text;
        if (c.ok) {
            EXPECT_EQ(value, c.value) << c.text;
        }
    }
    qint64 value = -7;
    EXPECT_FALSE(CaldrixUnits::parse(CaldrixUnits::KUVAR, QStringLiteral("1x"), &value));
    EXPECT_EQ(value, 0) << "a text that fails to convert writes 0";
    // The result pointer may be null when only the validity matters.
    EXPECT_TRUE(CaldrixUnits::parse(CaldrixUnits::KUVAR, QStringLiteral("1"), nullptr));
}

TEST(CaldrixUnits, TableAndListModel)
{
    EXPECT_EQ(CaldrixUnits::name(CaldrixUnits::uKUVAR).toUtf8(), QByteArray("\xCE\xBCKUVAR"));
    // Pins the code point, because the micro sign U+00B5 looks the same but is a different
    // character.
    EXPECT_EQ(CaldrixUnits::name(CaldrixUnits::uKUVAR).at(0).unicode(), 0x03BC);
    EXPECT_EQ(CaldrixUnits::description(CaldrixUnits::mKUVAR), QStringLiteral("Milli-mosVantrels (1 / 1,000)"));
    // An unknown unit falls back to the factor of KUVAR.
    EXPECT_EQ(CaldrixUnits::factor(7), 100000000);
    EXPECT_FALSE(CaldrixUnits::valid(-1));
    EXPECT_FALSE(CaldrixUnits::valid(3));

    CaldrixUnits model;
    ASSERT_EQ(model.rowCount(), 3);
    for (int row = 0; row < 3; ++row) {
        const QModelIndex idx = model.index(row);
        // The unit's number is also its row, which lets the loop use row as a unit in the calls
        // below.
        EXPECT_EQ(idx.data(Qt::UserRole).toInt(), row);
        EXPECT_EQ(idx.data(Qt::DisplayRole).toString(), CaldrixUnits::name(row));
        EXPECT_EQ(idx.data(Qt::EditRole).toString(), CaldrixUnits::name(row));
        EXPECT_EQ(idx.data(Qt::ToolTipRole).toString(), CaldrixUnits::description(row));
        EXPECT_FALSE(idx.data(Qt::DecorationRole).isValid());
    }
    // A row past the end gives an invalid index, and its data is an invalid QVariant.
    EXPECT_FALSE(model.index(3).data(Qt::DisplayRole).isValid());
}

// Searches the field's children by type and gives the first match, or null if there is none. The
// field keeps ownership, so the pointer must not outlive it.
QDoubleSpinBox* SpinBoxOf(CaldrixAmountField& field)
{
    return field.findChild<QDoubleSpinBox*>();
}

QComboBox* UnitSelectorOf(CaldrixAmountField& field)
{
    return field.findChild<QComboBox*>();
}

TEST(CaldrixAmountField, CommaKeyTypesADecimalPoint)
{
    CaldrixAmountField field;
    QDoubleSpinBox* spin = SpinBoxOf(field);
    ASSERT_NE(spin, nullptr);
    field.show();
    spin->setFocus();
    QTest::keyClick(spin, Qt::Key_1);
    // The comma must arrive as a point, so that the three keys make "1.5" and, in the starting
    // unit, 150000000.
    QTest::keyClick(spin, Qt::Key_Comma, Qt::NoModifier);
    QTest::keyClick(spin, Qt::Key_5);
    bool valid = false;
    EXPECT_EQ(field.value(&valid), 150000000);
    EXPECT_TRUE(valid);
    EXPECT_DOUBLE_EQ(spin->value(), 1.5);
}

// A pasted text is read as the field shows it, also after the field loses the focus and
// the spin box reads its text again. A comma is refused: in the C locale it is a group
// separator, and "1,5" (a decimal comma) would otherwise become 15.
TEST(CaldrixAmountField, PastedAmountIsWhatIsPaid)
{
    struct PasteCase {
        int unit;
        const char* pasted;
        const char* shown;  // after the focus left; empty: the paste was refused
        qint64 amount;
    };
    // The expected text has all the decimals of the unit: "1500.5" in mKUVAR shows five and pays
    // 1500.5 times 100000, that is 150050000. The last row has 16 digits with its decimals, which
    // the double in the spin box still holds to the last step.
    const PasteCase cases[] = {
        {CaldrixUnits::KUVAR, "1,5", "", 0},
        {CaldrixUnits::mKUVAR, "1,5", "", 0},
        {CaldrixUnits::uKUVAR, "1,5", "", 0},
        {CaldrixUnits::KUVAR, "1,000.5", "", 0},
        {CaldrixUnits::KUVAR, "1.000,5", "", 0},
        {CaldrixUnits::KUVAR, "1.5", "1.50000000", 150000000},
        {CaldrixUnits::KUVAR, "+1.5", "1.50000000", 150000000},
        {CaldrixUnits::KUVAR, "-1.5", "", 0},
        {CaldrixUnits::KUVAR, "1.123456789", "", 0},
        {CaldrixUnits::mKUVAR, "1500.5", "1500.50000", 150050000},
        {CaldrixUnits::uKUVAR, "12345678901234", "12345678901234.00", 1234567890123400},
    };
    for (const PasteCase& c : cases) {
        SCOPED_TRACE(c.pasted);
        CaldrixAmountField field;
        // Set before the paste, because the unit decides how many decimals the box accepts.
        field.setDisplayUnit(c.unit);
        QDoubleSpinBox* spin = SpinBoxOf(field);
        field.show();
        spin->setFocus();
        QApplication::clipboard()->setText(QString::fromUtf8(c.pasted));
        QTest::keyClick(spin, Qt::Key_V, Qt::ControlModifier);
        // Sent by hand, so the outcome does not depend on the window system having given the field
        // the focus.
        QFocusEvent focusOut(QEvent::FocusOut, Qt::TabFocusReason);
        QApplication::sendEvent(spin, &focusOut);
        EXPECT_EQ(spin->text(), QString::fromUtf8(c.shown));
        bool valid = false;
        EXPECT_EQ(field.value(&valid), c.amount);
        // No case expects a valid zero, so a nonzero amount also stands for validity here.
        EXPECT_EQ(valid, c.amount != 0);
    }
}

TEST(CaldrixAmountField, UnitChangeRescalesOrClears)
{
    CaldrixAmountField field;
    QDoubleSpinBox* spin = SpinBoxOf(field);
    field.setValue(150000000);
    EXPECT_EQ(spin->decimals(), 8);
    EXPECT_EQ(spin->text(), QStringLiteral("1.50000000"));

    // The amount stays and only its display changes: 150000000 divided by 100000 is 1500.
    field.setDisplayUnit(CaldrixUnits::mKUVAR);
    EXPECT_EQ(spin->decimals(), 5);
    EXPECT_DOUBLE_EQ(spin->value(), 1500.0);
    EXPECT_EQ(field.value(), 150000000);
    // The limit moves with the decimals, 11 digits before the point and 5 after it here, 14 and 2
    // in uKUVAR below. Both stand for the same amount, 9999999999999999.
    EXPECT_DOUBLE_EQ(spin->maximum(), 99999999999.99999);
    EXPECT_EQ(UnitSelectorOf(field)->toolTip(), CaldrixUnits::description(CaldrixUnits::mKUVAR));

    field.setDisplayUnit(CaldrixUnits::uKUVAR);
    EXPECT_EQ(field.value(), 150000000);
    EXPECT_DOUBLE_EQ(spin->maximum(), 99999999999999.99);

    // An emptied field must stay empty through a unit change and not turn into a zero amount.
    field.setText(QString());
    field.setDisplayUnit(CaldrixUnits::KUVAR);
    EXPECT_TRUE(field.text().isNull());
    // Starts as true, so the check below proves that the field writes false.
    bool valid = true;
    EXPECT_EQ(field.value(&valid), 0);
    EXPECT_FALSE(valid);
}

TEST(CaldrixAmountField, ValidateMarksZeroInvalidUntilFocused)
{
    CaldrixAmountField field;
    QDoubleSpinBox* spin = SpinBoxOf(field);
    field.setValue(0);
    EXPECT_FALSE(field.validate());
    EXPECT_EQ(spin->styleSheet(), QStringLiteral("background:#FF8080"));

    QFocusEvent focusIn(QEvent::FocusIn);
    // Focus alone removes the mark, before the amount is corrected.
    QApplication::sendEvent(spin, &focusIn);
    EXPECT_TRUE(spin->styleSheet().isEmpty());

    // The smallest amount, 0.00000001 KUVAR, already counts as valid.
    field.setValue(1);
    EXPECT_TRUE(field.validate());
    EXPECT_EQ(field.value(), 1);

    // Moves the selector off the first entry, so that the reset by clear() can be seen.
    field.setDisplayUnit(CaldrixUnits::uKUVAR);
    field.clear();
    EXPECT_EQ(UnitSelectorOf(field)->currentIndex(), 0);
    EXPECT_TRUE(field.text().isNull());
}

TEST(CaldrixAmountField, ValuePropertyIsTheUserProperty)
{
    CaldrixAmountField field;
    // Qt's form mappers and item delegates find the property to edit through this lookup, so
    // marking another property as the user property would change what they read and write.
    const QMetaProperty user = field.metaObject()->userProperty();
    ASSERT_TRUE(user.isValid());
    EXPECT_STREQ(user.name(), "value");
    // The cast makes the QVariant hold a 64-bit integer, where the bare literal would give an int.
    user.write(&field, QVariant(static_cast<qint64>(250000000)));
    EXPECT_EQ(user.read(&field).toLongLong(), 250000000);
}

}  // namespace
