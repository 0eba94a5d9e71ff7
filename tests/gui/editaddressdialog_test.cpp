/*
 * Drives the address dialog through its line edits and accept(), then checks the dialog, any
 * message box and the address table. Make builds a shown dialog in one mode, with a row loaded if
 * a key is given. PressOk arms a watcher before it calls accept(), because a message box blocks
 * inside its own event loop, and returns what the watcher saw. The keys and the book come from the
 * base fixture, so expected texts that quote an address are put together at run time.
 */
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>

#include <gtest/gtest.h>

#include "gui/dialogs/editaddressdialog.h"
#include "gui_test_util.h"

namespace {

typedef EditAddressDialog EAD;
typedef AddressTableModel ATM;

class EditAddressDialogTest : public AddressBookWalletTest {
protected:
    // What PressOk saw; shown stays false when no box came up, and the other fields then keep
    // their defaults.
    struct Box {
        bool shown = false;
        QMessageBox::Icon icon = QMessageBox::NoIcon;
        QString title, text;
    };

    std::unique_ptr<EAD> Make(EAD::Mode mode, const CKey* row = nullptr)
    {
        std::unique_ptr<EAD> dlg(new EAD(mode));
        dlg->setModel(table);
        // Without a key no row is loaded, which is right for new entries and is the very state one
        // test needs for an edit mode.
        if (row) dlg->loadRow(table->lookupAddress(Addr(*row)));
        // show() and not exec(), so that control returns to the test and isVisible() can later
        // tell whether accept() closed the dialog.
        dlg->show();
        return dlg;
    }
    static QLineEdit* LabelEdit(EAD& dlg) { return dlg.findChild<QLineEdit*>(QStringLiteral("labelEdit")); }
    static QLineEdit* AddressEdit(EAD& dlg) { return dlg.findChild<QLineEdit*>(QStringLiteral("addressEdit")); }

    // Presses OK, answering any message box; the box's details come back.
    Box PressOk(EAD& dlg)
    {
        Box box;
        // Must be armed before accept(): the timer behind it fires from the event loop of the box,
        // while accept() is still waiting. After 500 ms without a box it gives up.
        QPointer<QTimer> watch = WhenModal<QMessageBox>([&box](QMessageBox* m) {
            // The details are copied before the click, since the click ends the box's event loop
            // and the box need not outlive accept().
            box.shown = true;
            box.icon = m->icon();
            box.title = m->windowTitle();
            box.text = m->text();
            EXPECT_EQ(m->standardButtons(), QMessageBox::Ok);
            m->button(QMessageBox::Ok)->click();
        }, 500);
        dlg.accept();
        QCoreApplication::processEvents();
        // The callback holds a reference to the local box, so the timer must be gone before this
        // function returns. If it has already deleted itself, the QPointer is null and the delete
        // does nothing.
        delete watch;
        return box;
    }
    size_t BookSize()
    {
        // The map belongs to the wallet and is read under its lock.
        LOCK(wallet->cs_wallet);
        return wallet->mapAddressBook.size();
    }
};

TEST_F(EditAddressDialogTest, RefusalsKeepTheDialogOpenWithTheModelsReason)
{
    // The network flag is off only while key c is turned into text, and on again before a dialog
    // exists. This gives an address that is well formed but belongs to the other network.
    const QString mainNet = [this] {
        fTestNet = false;
        const QString text = Addr(c);
        fTestNet = true;
        return text;
    }();
    struct Case {
        const char* name;
        EAD::Mode mode;
        // Null for the new modes; for an edit, the key whose row is loaded before the address
        // field is overwritten.
        const CKey* row;
        QString address;
        QMessageBox::Icon icon;
        QString text;
    };
    const Case cases[] = {
        {"new, not an address", EAD::NewSending, nullptr, QStringLiteral("1nvalid"), QMessageBox::Warning,
         QStringLiteral("The entered address \"1nvalid\" is not a valid mosVantrel address.")},
        {"new, the other network's", EAD::NewSending, nullptr, mainNet, QMessageBox::Warning,
         QStringLiteral("The entered address \"%1\" is not a valid mosVantrel address.").arg(mainNet)},
        {"new, a sending address in the book", EAD::NewSending, nullptr, Addr(a), QMessageBox::Warning,
         QStringLiteral("The entered address \"%1\" is already in the address book.").arg(Addr(a))},
        {"new, a receiving address in the book", EAD::NewSending, nullptr, Mine(), QMessageBox::Warning,
         QStringLiteral("The entered address \"%1\" is already in the address book.").arg(Mine())},
        {"edit, address emptied", EAD::EditSending, &a, QString(), QMessageBox::Warning,
         QStringLiteral("The entered address \"\" is not a valid mosVantrel address.")},
        {"edit, moved onto another entry", EAD::EditSending, &a, Addr(b), QMessageBox::Warning,
         QStringLiteral("The entered address \"%1\" is already in the address book.").arg(Addr(b))},
    };
    // Taken once for all cases, so an entry that any refusal added or dropped shows up after the
    // loop.
    const size_t before = BookSize();
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        auto dlg = Make(k.mode, k.row);
        // Read before OK is pressed, because the box is expected to carry the dialog's own title.
        const QString title = dlg->windowTitle();
        AddressEdit(*dlg)->setText(k.address);
        const Box box = PressOk(*dlg);
        EXPECT_TRUE(box.shown);
        EXPECT_EQ(box.icon, k.icon);
        EXPECT_EQ(box.title, title);
        EXPECT_EQ(box.text, k.text);
        EXPECT_TRUE(dlg->isVisible()) << "refused: the dialog stays for a correction";
        // Rejected is also the value a QDialog starts with, so this shows that accept() did not
        // complete, not that reject() ran.
        EXPECT_EQ(dlg->result(), QDialog::Rejected);
        EXPECT_EQ(AddressEdit(*dlg)->text(), k.address) << "the fields stay as they were";
        EXPECT_EQ(dlg->getAddress(), QString());
    }
    EXPECT_EQ(BookSize(), before);
    // The size alone would not notice an entry that was replaced by another. The two edit cases
    // load a, so it is a that must still be found.
    EXPECT_GE(table->lookupAddress(Addr(a)), 0);
}

TEST_F(EditAddressDialogTest, TitlesAndTheAddressFieldPerMode)
{
    struct Case {
        EAD::Mode mode;
        const char* title;
        bool addressEnabled;
    };
    const Case cases[] = {
        {EAD::NewReceiving, "New receiving address", false},
        {EAD::NewSending, "New sending address", true},
        {EAD::EditReceiving, "Edit receiving address", false},
        {EAD::EditSending, "Edit sending address", true},
    };
    for (const Case& k : cases) {
        // No model is set and the dialog is not shown: title, field state and length limit must be
        // in place once the constructor is done.
        EAD dlg(k.mode);
        EXPECT_EQ(dlg.windowTitle(), QString::fromLatin1(k.title));
        EXPECT_EQ(AddressEdit(dlg)->isEnabled(), k.addressEnabled) << k.title;
        EXPECT_EQ(AddressEdit(dlg)->maxLength(), 35);
    }
}

TEST_F(EditAddressDialogTest, NewEntries)
{
    // A receiving address comes from the key pool, whatever the field holds.
    auto receiving = Make(EAD::NewReceiving);
    LabelEdit(*receiving)->setText(QStringLiteral("from work"));
    // setText works on a disabled field too, so the test can plant an address that must not be
    // used.
    AddressEdit(*receiving)->setText(Addr(c));
    EXPECT_FALSE(PressOk(*receiving).shown);
    EXPECT_EQ(receiving->result(), QDialog::Accepted);
    const QString fresh = receiving->getAddress();
    EXPECT_NE(fresh, Addr(c));
    EXPECT_TRUE(model->validateAddress(fresh));
    // Being the wallet's own sets a key pool address apart from one that is merely valid.
    EXPECT_TRUE(model->isMine(CCaldrixAddress(fresh.toStdString())));
    EXPECT_EQ(table->index(table->lookupAddress(fresh), ATM::Label).data(Qt::EditRole).toString(),
              QStringLiteral("from work"));
    // A row of -1 means not found: the planted address did not get into the book.
    EXPECT_EQ(table->lookupAddress(Addr(c)), -1);

    // A sending address preset by the caller.
    auto sending = Make(EAD::NewSending);
    sending->setAddress(Addr(c));
    EXPECT_EQ(AddressEdit(*sending)->text(), Addr(c));
    LabelEdit(*sending)->setText(QStringLiteral("carol"));
    EXPECT_FALSE(PressOk(*sending).shown);
    EXPECT_EQ(sending->result(), QDialog::Accepted);
    EXPECT_EQ(sending->getAddress(), Addr(c));
    EXPECT_EQ(LabelOf(c), QStringLiteral("carol"));
    EXPECT_EQ(table->index(table->lookupAddress(Addr(c)), 0).data(ATM::RoleType).toString(), ATM::Send);
}

TEST_F(EditAddressDialogTest, EditsChangeTheLoadedRow)
{
    // Receiving: only the label.
    auto receiving = Make(EAD::EditReceiving, &savings);
    EXPECT_EQ(LabelEdit(*receiving)->text(), QStringLiteral("Savings"));
    EXPECT_EQ(AddressEdit(*receiving)->text(), Addr(savings));
    LabelEdit(*receiving)->setText(QStringLiteral("Rainy day"));
    EXPECT_FALSE(PressOk(*receiving).shown);
    EXPECT_EQ(receiving->result(), QDialog::Accepted);
    // An accepted edit reports the address even when only the label changed.
    EXPECT_EQ(receiving->getAddress(), Addr(savings));
    EXPECT_EQ(LabelOf(savings), QStringLiteral("Rainy day"));

    // Sending: label and address at once; the moved entry keeps the new label.
    auto sending = Make(EAD::EditSending, &b);
    LabelEdit(*sending)->setText(QStringLiteral("Bob (new phone)"));
    AddressEdit(*sending)->setText(Addr(c));
    EXPECT_FALSE(PressOk(*sending).shown);
    EXPECT_EQ(sending->result(), QDialog::Accepted);
    EXPECT_EQ(sending->getAddress(), Addr(c));
    // The move leaves no second entry behind: b is gone, and the label is found under c. Rows are
    // looked up again by address, so the checks do not depend on where the moved entry ends up.
    EXPECT_EQ(table->lookupAddress(Addr(b)), -1);
    EXPECT_EQ(LabelOf(c), QStringLiteral("Bob (new phone)"));

    // Nothing changed: OK just closes.
    auto unchanged = Make(EAD::EditSending, &a);
    EXPECT_FALSE(PressOk(*unchanged).shown);
    EXPECT_EQ(unchanged->result(), QDialog::Accepted);
    EXPECT_EQ(LabelOf(a), QStringLiteral("alice"));
}

TEST_F(EditAddressDialogTest, WithoutALoadedRowOrAModelOkDoesNothing)
{
    // An edit mode without a loaded row: there is nothing that OK could change.
    auto noRow = Make(EAD::EditSending);
    AddressEdit(*noRow)->setText(Addr(c));
    EXPECT_FALSE(PressOk(*noRow).shown) << "the model's last status is EditOk";
    EXPECT_TRUE(noRow->isVisible());

    // A failure the model reported earlier is what the box shows.
    EXPECT_TRUE(table->addRow(ATM::Send, QString(), QStringLiteral("x")).isNull());
    const Box box = PressOk(*noRow);
    EXPECT_TRUE(box.shown);
    // The failed call had an empty address, yet the text quotes key c: the reason comes from the
    // model's last status, the address from the field.
    EXPECT_EQ(box.text, QStringLiteral("The entered address \"%1\" is not a valid mosVantrel address.").arg(Addr(c)));
    EXPECT_TRUE(noRow->isVisible());
    EXPECT_EQ(table->lookupAddress(Addr(c)), -1);

    EAD noModel(EAD::NewSending);
    noModel.show();
    // Called directly and not through PressOk, so nothing would answer a box if one came up here.
    noModel.accept();
    EXPECT_TRUE(noModel.isVisible());
}

TEST_F(EditAddressDialogTest, ALockedWalletThatStaysLockedIsCritical)
{
    CSecureText pass;
    pass = "pw";
    ASSERT_TRUE(model->setWalletEncrypted(true, pass));
    // Counted after the encryption, so that only the refused dialog lies between the two counts.
    const size_t before = BookSize();
    auto dlg = Make(EAD::NewReceiving);
    const Box box = PressOk(*dlg);  // nobody answers the unlock request
    EXPECT_TRUE(box.shown);
    // Critical sets this failure apart from the refused addresses above, which give a Warning.
    EXPECT_EQ(box.icon, QMessageBox::Critical);
    EXPECT_EQ(box.title, QStringLiteral("New receiving address"));
    EXPECT_EQ(box.text, QStringLiteral("Could not unlock wallet."));
    EXPECT_TRUE(dlg->isVisible());
    EXPECT_EQ(BookSize(), before);
}

}  // namespace
