/*
 * Drives the main window's two address book pages and checks that their buttons carry the selected
 * address into the sign and verify dialog. The fixture builds the window over the base fixture's
 * wallet model and finds the pages and dialog inside it; the test then selects a row, clicks and
 * reads the dialog's fields.
 */
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTableView>

#include <gtest/gtest.h>

#include "gui/caldrixgui.h"
#include "gui/dialogs/signverifymessagedialog.h"
#include "gui/pages/addressbookpage.h"
#include "gui/widgets/inputwidgets.h"
#include "gui_test_util.h"

namespace {

// The address book pages inside the main window, over the wallet model.
class AddressBookWindowTest : public AddressBookWalletTest {
protected:
    void SetUp() override
    {
        AddressBookWalletTest::SetUp();
        window.reset(new CaldrixGUI());
        window->setWalletModel(model.get());
        for (AddressBookPage* page : window->findChildren<AddressBookPage*>()) {
            // The receiving page is the one with the explanation.
            QWidget* explanation = page->findChild<QWidget*>(QStringLiteral("labelExplanation"));
            (explanation->isVisibleTo(page) ? receiving : sending) = page;
        }
        dialog = window->findChild<SignVerifyMessageDialog*>();
    }
    void TearDown() override
    {
        // The window was handed a plain pointer to the model, so it lets go of it and is destroyed
        // before the base fixture cleans up.
        window->setWalletModel(nullptr);
        window.reset();
        AddressBookWalletTest::TearDown();
    }
    static void Select(AddressBookPage* page, const QString& address)
    {
        QTableView* view = page->findChild<QTableView*>();
        // An address that no row holds leaves the selection as it was.
        for (int row = 0; row < view->model()->rowCount(); row++)
            if (view->model()->index(row, AddressTableModel::Address).data().toString() == address) view->selectRow(row);
    }

    // Owns the widgets that the three plain pointers below refer to; they dangle once it is reset.
    std::unique_ptr<CaldrixGUI> window;
    AddressBookPage* sending = nullptr;
    AddressBookPage* receiving = nullptr;
    SignVerifyMessageDialog* dialog = nullptr;
};

TEST_F(AddressBookWindowTest, SignAndVerifyButtonsOpenTheirTabWithTheAddress)
{
    ASSERT_NE(sending, nullptr);
    ASSERT_NE(receiving, nullptr);
    ASSERT_NE(dialog, nullptr);
    EXPECT_EQ(sending->findChild<QTableView*>()->model()->rowCount(), 3);
    EXPECT_EQ(receiving->findChild<QTableView*>()->model()->rowCount(), 2);

    Select(receiving, Mine());
    receiving->findChild<QPushButton*>(QStringLiteral("signMessage"))->click();
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_EQ(dialog->findChild<QTabWidget*>()->currentIndex(), 0);
    EXPECT_EQ(dialog->findChild<QValidatedLineEdit*>(QStringLiteral("addressIn_SM"))->text(), Mine());
    // Hidden again so that the next visibility check proves the second click opened the dialog.
    dialog->hide();

    Select(sending, Addr(a));
    sending->findChild<QPushButton*>(QStringLiteral("verifyMessage"))->click();
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_EQ(dialog->findChild<QTabWidget*>()->currentIndex(), 1);
    EXPECT_EQ(dialog->findChild<QValidatedLineEdit*>(QStringLiteral("addressIn_VM"))->text(), Addr(a));
    // The sign tab kept what it had while hidden.
    EXPECT_EQ(dialog->findChild<QValidatedLineEdit*>(QStringLiteral("addressIn_SM"))->text(), Mine());
}

}  // namespace
