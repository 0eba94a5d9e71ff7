// The keyboard and screen-reader paths of the forms: where Tab goes, and what a screen
// reader is told a focused field or button is.
#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "gui/dialogs/askpassphrasedialog.h"
#include "gui/dialogs/rpcconsole.h"
#include "gui/dialogs/signverifymessagedialog.h"
#include "gui/pages/sendcoinsdialog.h"
#include "gui/pages/transactionview.h"
#include "gui/widgets/sendcoinsentry.h"

namespace {

QString AccessibleName(QWidget* widget)
{
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(widget);
    return face ? face->text(QAccessible::Name) : QStringLiteral("(no interface)");
}

std::string Describe(QWidget* widget)
{
    if (!widget) return "nothing";
    const QString name = widget->objectName().isEmpty() ? AccessibleName(widget) : widget->objectName();
    return std::string(widget->metaObject()->className()) + " " + name.toStdString();
}

template <typename T>
T* Child(QObject* parent, const char* name)
{
    T* child = parent->findChild<T*>(QString::fromLatin1(name));
    EXPECT_NE(child, nullptr) << name;
    return child;
}

}  // namespace

// From the first row's address Tab walks each row left to right and top to bottom, the
// amount's unit right after its number, then the buttons below as they sit: Add
// Recipient, Clear All, Send.
TEST(SendPageKeyboard, TabFollowsTheRowsAndButtonsAsTheySit)
{
    SendCoinsDialog page;
    page.show();
    QApplication::setActiveWindow(&page);
    ASSERT_TRUE(QTest::qWaitForWindowActive(&page));
    QTest::mouseClick(Child<QPushButton>(&page, "addButton"), Qt::LeftButton);
    QList<SendCoinsEntry*> rows = page.findChildren<SendCoinsEntry*>();
    ASSERT_EQ(rows.size(), 2);
    // The new row took the focus on its address.
    EXPECT_EQ(Describe(QApplication::focusWidget()), Describe(Child<QWidget>(rows[1], "payTo")));

    std::vector<QWidget*> expected;
    for (SendCoinsEntry* row : rows) {
        for (const char* name : {"payTo", "addressBookButton", "pasteButton", "deleteButton", "addAsLabel"})
            expected.push_back(Child<QWidget>(row, name));
        QWidget* amount = Child<QWidget>(row, "payAmount");
        expected.push_back(amount->findChild<QDoubleSpinBox*>());
        expected.push_back(amount->findChild<QComboBox*>());
    }
    for (const char* name : {"addButton", "clearButton", "sendButton"}) expected.push_back(Child<QWidget>(&page, name));

    Child<QWidget>(rows[0], "payTo")->setFocus(Qt::OtherFocusReason);
    std::vector<std::string> walked, wanted;
    for (QWidget* w : expected) wanted.push_back(Describe(w));
    for (size_t i = 0; i < expected.size(); ++i) {
        walked.push_back(Describe(QApplication::focusWidget()));
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    EXPECT_EQ(walked, wanted);
}

// Buttons that show only an icon are named after their tooltip, fields without a caption
// after their placeholder (or tooltip); the amount's spin box, where the focus lands
// inside the field, after the field's caption; the passphrase fields after theirs.
TEST(ScreenReaderNames, IconButtonsUncaptionedFieldsAmountsAndPassphrasesAreNamed)
{
    struct NamedCase {
        std::function<QWidget*()> make;
        const char* object;
        const char* name;
    };
    const NamedCase cases[] = {
        {[] { return new SendCoinsEntry; }, "addressBookButton", "Choose address from address book"},
        {[] { return new SendCoinsEntry; }, "pasteButton", "Paste address from clipboard"},
        {[] { return new SendCoinsEntry; }, "deleteButton", "Remove this recipient"},
        {[] { return new SignVerifyMessageDialog; }, "addressBookButton_SM", "Choose an address from the address book"},
        {[] { return new SignVerifyMessageDialog; }, "pasteButton_SM", "Paste address from clipboard"},
        {[] { return new SignVerifyMessageDialog; }, "copySignatureButton_SM",
         "Copy the current signature to the system clipboard"},
        {[] { return new SignVerifyMessageDialog; }, "addressBookButton_VM", "Choose an address from the address book"},
        {[] { return new SignVerifyMessageDialog; }, "signatureIn_VM", "Enter mosVantrel signature"},
        {[] { return new SignVerifyMessageDialog; }, "messageIn_SM", "Enter the message you want to sign here"},
        {[] { return new RPCConsole; }, "clearButton", "Clear console"},
        {[] { return new AskPassphraseDialog(AskPassphraseDialog::ModeUnlock); }, "passEdit1", "Enter passphrase"},
        {[] { return new AskPassphraseDialog(AskPassphraseDialog::ModeChangePassphrase); }, "passEdit2", "New passphrase"},
        {[] { return new AskPassphraseDialog(AskPassphraseDialog::ModeEncrypt); }, "passEdit3",
         "Repeat new passphrase"},
    };
    for (const NamedCase& c : cases) {
        std::unique_ptr<QWidget> top(c.make());
        top->show();
        QWidget* widget = top->findChild<QWidget*>(QString::fromLatin1(c.object));
        ASSERT_NE(widget, nullptr) << c.object;
        EXPECT_EQ(AccessibleName(widget), QString::fromUtf8(c.name)) << c.object;
    }

    TransactionView history;
    QStringList filters;
    for (QLineEdit* filter : history.findChildren<QLineEdit*>())
        if (filter->isVisibleTo(&history) && !filter->placeholderText().isEmpty()) filters << AccessibleName(filter);
    filters.sort();
    EXPECT_EQ(filters, (QStringList{"Enter address or label to search", "Min amount"}));

    SendCoinsEntry row;
    row.show();
    QWidget* amount = Child<QWidget>(&row, "payAmount")->findChild<QDoubleSpinBox*>();
    ASSERT_NE(amount, nullptr);
    EXPECT_EQ(AccessibleName(amount), QStringLiteral("Amount:"));
}
