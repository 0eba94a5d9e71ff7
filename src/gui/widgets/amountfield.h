// CaldrixAmountField: the input of one amount, a spin box and a unit selector. Its value
// is always in base units whatever unit is shown; switching the unit rescales the shown
// number. GUI thread only; nothing throws.
#pragma once

#include <QWidget>

class QDoubleSpinBox;
class QValueComboBox;

class CaldrixAmountField : public QWidget {
    Q_OBJECT
    Q_PROPERTY(qint64 value READ value WRITE setValue NOTIFY textChanged USER true)

public:
    explicit CaldrixAmountField(QWidget* parent = nullptr);

    // The shown text parsed in the current unit; 0 when it does not parse.
    qint64 value(bool* valid = nullptr) const;
    void setValue(qint64 value);
    // Whether a field showing unit would show value exactly: not negative, within the spin
    // box's range, and not changed by its floating-point rounding (a large amount with all
    // its decimals may not be). Beyond, setValue would clamp or round it without a word.
    static bool HoldsExactly(int unit, qint64 value);
    // The spin box's largest number in unit: every digit the unit allows before the point
    // and after it a nine.
    static double MaximumShown(int unit);

    // False for a zero amount or a text that does not parse; paints the field.
    bool validate();
    void setValid(bool valid);

    void setDisplayUnit(int unit);
    void clear();

    void setText(const QString& text);
    // The spin box text; a null QString when it is empty.
    QString text() const;

    // Puts the spin box after prev in the tab order and the unit selector after it; returns
    // the selector for the next link.
    QWidget* setupTabChain(QWidget* prev);

Q_SIGNALS:
    void textChanged();

protected:
    // On show: the spin box and the selector take the name of the caption whose buddy the
    // field is, for screen readers.
    bool event(QEvent* event) override;
    // Turns the comma key into a decimal point; focus clears the error colour.
    bool eventFilter(QObject* object, QEvent* event) override;

private:
    QDoubleSpinBox* amount;
    QValueComboBox* unit;
    int currentUnit;

    void nameFromCaption();

private Q_SLOTS:
    void unitChanged(int idx);
};
