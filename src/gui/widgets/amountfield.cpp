#include "gui/widgets/amountfield.h"

#include <QApplication>
#include <QDoubleSpinBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QRegularExpression>
#include <cmath>

#include "gui/util/units.h"
#include "gui/widgets/inputwidgets.h"

namespace {

// The spin box of the field. Its C locale takes "," as a group separator, which the spin
// box drops when it reads the text: "1,5" pasted where the comma means the decimal point
// would become 15 once the field loses the focus. Text with a comma is refused instead (a
// typed comma never gets here: the field turns the key into a point).
class PointOnlySpinBox : public QDoubleSpinBox {
public:
    using QDoubleSpinBox::QDoubleSpinBox;

    QValidator::State validate(QString& input, int& pos) const override
    {
        if (input.contains(locale().groupSeparator())) return QValidator::Invalid;
        return QDoubleSpinBox::validate(input, pos);
    }
};

}  // namespace

CaldrixAmountField::CaldrixAmountField(QWidget* parent) : QWidget(parent), amount(nullptr), currentUnit(-1)
{
    amount = new PointOnlySpinBox(this);
    // The decimal point is "." in every locale, as in the amounts the core writes.
    amount->setLocale(QLocale::c());
    amount->setDecimals(8);
    amount->installEventFilter(this);
    amount->setMaximumWidth(170);
    amount->setSingleStep(0.001);

    QHBoxLayout* layout = new QHBoxLayout(this);
    layout->addWidget(amount);
    unit = new QValueComboBox(this);
    unit->setModel(new CaldrixUnits(this));
    layout->addWidget(unit);
    layout->addStretch(1);
    layout->setContentsMargins(0, 0, 0, 0);
    setLayout(layout);

    setFocusPolicy(Qt::TabFocus);
    setFocusProxy(amount);

    connect(amount, &QDoubleSpinBox::textChanged, this, &CaldrixAmountField::textChanged);
    connect(unit, &QComboBox::currentIndexChanged, this, &CaldrixAmountField::unitChanged);

    unitChanged(unit->currentIndex());
}

void CaldrixAmountField::setText(const QString& text)
{
    if (text.isEmpty())
        amount->clear();
    else
        amount->setValue(text.toDouble());
}

void CaldrixAmountField::clear()
{
    amount->clear();
    unit->setCurrentIndex(0);
}

bool CaldrixAmountField::validate()
{
    bool valid = true;
    if (amount->value() == 0.0)
        valid = false;
    else if (!CaldrixUnits::parse(currentUnit, text(), nullptr))
        valid = false;
    setValid(valid);
    return valid;
}

void CaldrixAmountField::setValid(bool valid)
{
    amount->setStyleSheet(valid ? QString() : QString::fromLatin1(STYLE_INVALID));
}

QString CaldrixAmountField::text() const
{
    if (amount->text().isEmpty()) return QString();
    return amount->text();
}

bool CaldrixAmountField::event(QEvent* event)
{
    if (event->type() == QEvent::Show) nameFromCaption();
    return QWidget::event(event);
}

bool CaldrixAmountField::eventFilter(QObject* object, QEvent* event)
{
    if (event->type() == QEvent::FocusIn) {
        setValid(true);
    } else if (event->type() == QEvent::KeyPress || event->type() == QEvent::KeyRelease) {
        QKeyEvent* keyEvent = static_cast<QKeyEvent*>(event);
        if (keyEvent->key() == Qt::Key_Comma) {
            QKeyEvent periodKeyEvent(event->type(), Qt::Key_Period, keyEvent->modifiers(), QStringLiteral("."),
                                     keyEvent->isAutoRepeat(), keyEvent->count());
            QApplication::sendEvent(object, &periodKeyEvent);
            return true;
        }
    }
    return QWidget::eventFilter(object, event);
}

QWidget* CaldrixAmountField::setupTabChain(QWidget* prev)
{
    // The unit selector is chained too: left out, it kept its place from construction and
    // Tab reached it only after whatever the caller chained behind the spin box.
    QWidget::setTabOrder(prev, amount);
    QWidget::setTabOrder(amount, unit);
    return unit;
}

void CaldrixAmountField::nameFromCaption()
{
    // A screen reader names a field after the label whose buddy it is, but the focus lands
    // on the spin box and the selector inside, which no label names.
    if (!parentWidget() || !amount->accessibleName().isEmpty()) return;
    for (QLabel* caption : parentWidget()->findChildren<QLabel*>(Qt::FindDirectChildrenOnly)) {
        if (caption->buddy() != this) continue;
        QString name = caption->text();
        name.remove(QRegularExpression(QStringLiteral("&(?!&)")));
        name.replace(QStringLiteral("&&"), QStringLiteral("&"));
        amount->setAccessibleName(name);
        unit->setAccessibleName(name);
        return;
    }
}

qint64 CaldrixAmountField::value(bool* valid_out) const
{
    qint64 val_out = 0;
    const bool valid = CaldrixUnits::parse(currentUnit, text(), &val_out);
    if (valid_out) *valid_out = valid;
    return val_out;
}

void CaldrixAmountField::setValue(qint64 value)
{
    setText(CaldrixUnits::format(currentUnit, value));
}

double CaldrixAmountField::MaximumShown(int unit)
{
    return std::pow(10.0, CaldrixUnits::amountDigits(unit)) - std::pow(10.0, -CaldrixUnits::decimals(unit));
}

bool CaldrixAmountField::HoldsExactly(int unit, qint64 value)
{
    if (value < 0 || !CaldrixUnits::valid(unit)) return false;
    const int nDecimals = CaldrixUnits::decimals(unit);
    // What setText gives the spin box, and the range and rounding the spin box applies.
    const double d = CaldrixUnits::format(unit, value).toDouble();
    if (d > MaximumShown(unit)) return false;
    qint64 shown = 0;
    return CaldrixUnits::parse(unit, QString::number(d, 'f', nDecimals), &shown) && shown == value;
}

void CaldrixAmountField::unitChanged(int idx)
{
    unit->setToolTip(unit->itemData(idx, Qt::ToolTipRole).toString());
    const int newUnit = unit->itemData(idx, Qt::UserRole).toInt();

    bool valid = false;
    const qint64 currentValue = value(&valid);

    currentUnit = newUnit;
    const int unitDecimals = CaldrixUnits::decimals(currentUnit);
    amount->setDecimals(unitDecimals);
    amount->setMaximum(MaximumShown(currentUnit));

    if (valid)
        setValue(currentValue);
    else
        amount->clear();
    setValid(true);
}

void CaldrixAmountField::setDisplayUnit(int newUnit)
{
    unit->setValue(newUnit);
}
