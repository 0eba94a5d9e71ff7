#include "gui/widgets/inputwidgets.h"

const char* const STYLE_INVALID = "background:#FF8080";

QValidatedLineEdit::QValidatedLineEdit(QWidget* parent) : QLineEdit(parent), valid(true)
{
    connect(this, &QLineEdit::textChanged, this, &QValidatedLineEdit::markValid);
}

void QValidatedLineEdit::setValid(bool fValid)
{
    if (fValid == valid) return;
    setStyleSheet(fValid ? QString() : QString::fromLatin1(STYLE_INVALID));
    valid = fValid;
}

void QValidatedLineEdit::focusInEvent(QFocusEvent* evt)
{
    // Any attention from the user clears the error colour.
    setValid(true);
    QLineEdit::focusInEvent(evt);
}

void QValidatedLineEdit::markValid()
{
    setValid(true);
}

void QValidatedLineEdit::clear()
{
    setValid(true);
    QLineEdit::clear();
}

QValueComboBox::QValueComboBox(QWidget* parent) : QComboBox(parent), role(Qt::UserRole)
{
    connect(this, &QComboBox::currentIndexChanged, this, &QValueComboBox::handleSelectionChanged);
}

QVariant QValueComboBox::value() const
{
    return itemData(currentIndex(), role);
}

void QValueComboBox::setValue(const QVariant& value)
{
    setCurrentIndex(findData(value, role, Qt::MatchExactly | Qt::MatchCaseSensitive));
}

void QValueComboBox::setRole(int newRole)
{
    role = newRole;
}

void QValueComboBox::handleSelectionChanged(int /*idx*/)
{
    emit valueChanged();
}

CaldrixAddressValidator::CaldrixAddressValidator(QObject* parent) : QValidator(parent) {}

QValidator::State CaldrixAddressValidator::validate(QString& input, int& /*pos*/) const
{
    for (int idx = 0; idx < input.size();) {
        const QChar ch = input.at(idx);
        const bool removeChar = ch == QChar(0x200B) || ch == QChar(0xFEFF) || ch.isSpace();
        if (removeChar)
            input.remove(idx, 1);
        else
            ++idx;
    }
    if (input.isEmpty()) return QValidator::Intermediate;

    static const QString kBase58 =
        QStringLiteral("123456789ABCDEFGHJKLMNPQRSTUVWXYZabcdefghijkmnopqrstuvwxyz");
    for (const QChar ch : input)
        if (!kBase58.contains(ch)) return QValidator::Invalid;
    return QValidator::Acceptable;
}
