// The small input widgets shared by the forms: a line edit that can be painted invalid
// until the user touches it, a combo box whose value is its entry's data, and the
// character filter of address fields. GUI thread only; nothing throws.
#pragma once

#include <QComboBox>
#include <QLineEdit>
#include <QValidator>
#include <QVariant>

// The style sheet of an input the user must correct.
extern const char* const STYLE_INVALID;

class QValidatedLineEdit : public QLineEdit {
    Q_OBJECT

public:
    explicit QValidatedLineEdit(QWidget* parent = nullptr);
    // Marks the edit valid, then clears the text.
    void clear();

protected:
    void focusInEvent(QFocusEvent* evt) override;

private:
    bool valid;

public Q_SLOTS:
    void setValid(bool valid);

private Q_SLOTS:
    void markValid();
};

class QValueComboBox : public QComboBox {
    Q_OBJECT
    Q_PROPERTY(QVariant value READ value WRITE setValue NOTIFY valueChanged USER true)

public:
    explicit QValueComboBox(QWidget* parent = nullptr);

    // The current entry's data in the value role; invalid when nothing is selected.
    QVariant value() const;
    // Selects the first entry holding the value; none matching clears the selection.
    void setValue(const QVariant& value);
    // The item-data role that holds the values (Qt::UserRole by default).
    void setRole(int role);

Q_SIGNALS:
    void valueChanged();

private:
    int role;

private Q_SLOTS:
    void handleSelectionChanged(int idx);
};

// Removes blanks and zero-width spaces (as pasted from web pages and mails) and accepts
// only base58 characters. Length, checksum and version are checked when the address is
// used, not here.
class CaldrixAddressValidator : public QValidator {
    Q_OBJECT

public:
    explicit CaldrixAddressValidator(QObject* parent = nullptr);

    State validate(QString& input, int& pos) const override;
};
