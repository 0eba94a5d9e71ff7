/*
 * Checks the address table model directly, without a view: its rows and roles, the rules for
 * editing, adding and removing, and its handling of wallet notifications. Edits go through the
 * model to the wallet, and the model changes its rows when the wallet's notification comes back
 * through the event loop. That is why processEvents stands between an edit and the checks on its
 * rows. A refused edit returns false or a null string, and getEditStatus then tells the reason.
 */
#include <QCoreApplication>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include "common/log_capture.h"
#include "crypto/base58.h"
#include "gui/models/addresstablemodel.h"
#include "gui/models/walletmodel.h"
#include "node/init.h"
#include "rpc/wallet_dump_cmds.h"
#include "support/globals.h"
#include "support/ui_interface.h"
#include "wallet/wallet.h"
#include "wallet/wallet_fixture.h"
#include "gui_test_util.h"

namespace {

typedef AddressTableModel ATM;

// The address book of the test wallet: one receiving entry (the key of block 1) and two
// sending entries.
class AddressTableModelTest : public WalletModelOverBookTest {
protected:
    // Fills the wallet's book for the table to show. c gets a key but no entry, so the tests can
    // use it as a valid address that the book does not know.
    void FillAddressBook() override
    {
        a.MakeNewKey(true);
        b.MakeNewKey(true);
        c.MakeNewKey(true);
        wallet->SetAddressBookName(chain->Mined().Key(1).GetPubKey().GetID(), "mine");
        wallet->SetAddressBookName(a.GetPubKey().GetID(), "alice");
        wallet->SetAddressBookName(b.GetPubKey().GetID(), "");
    }
    // Looks the row up on every call, because rows are ordered by address and move when entries
    // come and go. The address must be in the book, as lookupAddress gives -1 otherwise.
    QModelIndex Cell(const CKey& key, int column) const { return table->index(table->lookupAddress(Addr(key)), column); }

    CKey a, b, c;
};

TEST_F(AddressTableModelTest, RowsRolesAndFlags)
{
    ASSERT_EQ(table->rowCount(), 3);
    EXPECT_EQ(table->columnCount(), 2);
    // Strictly ascending addresses: this shows the sort order and rules out duplicates at the same
    // time.
    for (int i = 1; i < table->rowCount(); i++)
        EXPECT_LT(table->index(i - 1, ATM::Address).data().toString(), table->index(i, ATM::Address).data().toString());
    const CKey& mine = chain->Mined().Key(1);
    // The type belongs to the row: it is read from column 0 here and from column 1 for a sending
    // entry.
    EXPECT_EQ(Cell(mine, 0).data(ATM::RoleType).toString(), ATM::Receive);
    EXPECT_EQ(Cell(a, 1).data(ATM::RoleType).toString(), ATM::Send);
    EXPECT_EQ(Cell(b, ATM::Label).data(Qt::DisplayRole).toString(), QStringLiteral("(no label)"));
    EXPECT_EQ(Cell(b, ATM::Label).data(Qt::EditRole).toString(), QString());
    // A sending address may be edited, while a receiving address belongs to a wallet key and is
    // fixed; its label can still be changed.
    EXPECT_TRUE(table->flags(Cell(a, ATM::Address)) & Qt::ItemIsEditable);
    EXPECT_TRUE(table->flags(Cell(mine, ATM::Label)) & Qt::ItemIsEditable);
    EXPECT_FALSE(table->flags(Cell(mine, ATM::Address)) & Qt::ItemIsEditable);
    EXPECT_EQ(table->labelForAddress(Addr(a)), QStringLiteral("alice"));
    EXPECT_TRUE(table->labelForAddress(Addr(c)).isNull());
    EXPECT_EQ(table->lookupAddress(Addr(c)), -1);
}

// importprivkey's label of a new key: the table files the address under receiving, without
// a restart.
TEST_F(AddressTableModelTest, AnImportedKeysAddressIsReceiving)
{
    // importprivkey works on the global wallet pointer, so it is aimed at the test wallet for the
    // call. EXPECT_NO_THROW lets the test run on after an exception, so the pointer is restored in
    // that case too.
    CWallet* savedWallet = pwalletMain;
    pwalletMain = wallet.get();
    bool fCompressed = false;
    const CSecret secret = c.GetSecret(fCompressed);
    Array params;
    // The encoded secret carries the compression flag. With a different flag the import would
    // derive another public key, and so an address other than Addr(c).
    params.push_back(CCaldrixSecret(secret, fCompressed).ToString());
    params.push_back(std::string("imported"));
    EXPECT_NO_THROW(importprivkey(params, false));
    pwalletMain = savedWallet;
    QCoreApplication::processEvents();

    ASSERT_GE(table->lookupAddress(Addr(c)), 0);
    EXPECT_EQ(Cell(c, ATM::Label).data(Qt::EditRole).toString(), QStringLiteral("imported"));
    EXPECT_EQ(Cell(c, ATM::Address).data(ATM::RoleType).toString(), ATM::Receive);
}

// The cases run in order on one entry. The first four are refused and leave it as it was, which
// the later ones rely on; the last one writes, and its new label is checked after the events have
// run.
TEST_F(AddressTableModelTest, EditStatuses)
{
    struct Case {
        const char* name;
        int column;
        QString value;
        bool result;
        int status;
    };
    const Case cases[] = {
        {"same label", ATM::Label, QStringLiteral("alice"), false, ATM::EditNoChanges},
        {"same address", ATM::Address, Addr(a), false, ATM::EditNoChanges},
        {"not an address", ATM::Address, QStringLiteral("nonsense"), false, ATM::EditInvalidAddress},
        {"already in the book", ATM::Address, Addr(b), false, ATM::EditDuplicateAddress},
        {"new label", ATM::Label, QStringLiteral("alice2"), true, ATM::EditOk},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        EXPECT_EQ(table->setData(Cell(a, k.column), k.value, Qt::EditRole), k.result);
        EXPECT_EQ(table->getEditStatus(), k.status);
    }
    // The refused duplicate must not have touched the entry that already held the address.
    EXPECT_EQ(table->labelForAddress(Addr(b)), QString());
    QCoreApplication::processEvents();
    EXPECT_EQ(Cell(a, ATM::Label).data(Qt::EditRole).toString(), QStringLiteral("alice2"));

    // Moving a sending entry to a new address keeps its label.
    EXPECT_TRUE(table->setData(Cell(a, ATM::Address), Addr(c), Qt::EditRole));
    // Once the notifications are handled, the old address is gone from the table and the label is
    // found under the new one.
    QCoreApplication::processEvents();
    EXPECT_EQ(table->lookupAddress(Addr(a)), -1);
    EXPECT_EQ(Cell(c, ATM::Label).data(Qt::EditRole).toString(), QStringLiteral("alice2"));
}

TEST_F(AddressTableModelTest, AddAndRemoveRows)
{
    // Another network's address is refused.
    std::string strMain;
    {
        // Address encoding depends on this global flag. It is switched just long enough to encode
        // c for the main network, and is back before the model checks the string.
        fTestNet = false;
        strMain = KeyAddress(c);
        fTestNet = true;
    }
    EXPECT_TRUE(table->addRow(ATM::Send, QStringLiteral("x"), QString::fromStdString(strMain)).isNull());
    EXPECT_EQ(table->getEditStatus(), ATM::EditInvalidAddress);
    EXPECT_TRUE(table->addRow(ATM::Send, QStringLiteral("x"), Addr(a)).isNull());
    EXPECT_EQ(table->getEditStatus(), ATM::EditDuplicateAddress);

    // rowsInserted carries the parent, the first row and the last row, so inserted[0][1] below is
    // the row where the entry was placed.
    QSignalSpy inserted(table, &QAbstractItemModel::rowsInserted);
    EXPECT_EQ(table->addRow(ATM::Send, QStringLiteral("carol"), Addr(c)), Addr(c));
    EXPECT_EQ(inserted.count(), 0) << "the row comes with the wallet's notification";
    QCoreApplication::processEvents();
    ASSERT_EQ(inserted.count(), 1);
    EXPECT_EQ(inserted[0][1].toInt(), table->lookupAddress(Addr(c))) << "inserted at its sorted place";
    // A receiving row is added without an address: the wallet provides one, and addRow returns it.
    const QString received = table->addRow(ATM::Receive, QStringLiteral("pay me"), QString());
    EXPECT_FALSE(received.isEmpty());
    EXPECT_EQ(table->getEditStatus(), ATM::EditOk);
    QCoreApplication::processEvents();
    ASSERT_EQ(inserted.count(), 2);
    EXPECT_EQ(table->index(table->lookupAddress(received), 0).data(ATM::RoleType).toString(), ATM::Receive);

    // A receiving entry is never removed; a sending one is, once the wallet tells.
    EXPECT_FALSE(table->removeRows(table->lookupAddress(received), 1));
    // A range of two rows is refused, and so is the row just past the end on the next line.
    EXPECT_FALSE(table->removeRows(0, 2));
    EXPECT_FALSE(table->removeRows(table->rowCount(), 1));
    const int rows = table->rowCount();
    // True means that the wallet accepted the deletion; the row itself goes with the notification
    // handled on the next line.
    EXPECT_TRUE(table->removeRows(table->lookupAddress(Addr(c)), 1));
    QCoreApplication::processEvents();
    EXPECT_EQ(table->rowCount(), rows - 1);
    EXPECT_EQ(table->lookupAddress(Addr(c)), -1);
}

TEST_F(AddressTableModelTest, ReceiveRowOnALockedWalletNeedsTheUnlock)
{
    CSecureText pass;
    pass = "pw";
    ASSERT_TRUE(model->setWalletEncrypted(true, pass));
    ASSERT_EQ(model->getEncryptionStatus(), WalletModel::WalletLocked);
    // After encryption the wallet is locked and a receiving address needs it unlocked. The row
    // count is kept to show that the failed request adds nothing, even after pending events have
    // run.
    const int rows = table->rowCount();
    EXPECT_TRUE(table->addRow(ATM::Receive, QStringLiteral("r"), QString()).isNull());  // nobody unlocks
    EXPECT_EQ(table->getEditStatus(), ATM::EditUnlockFailed);
    QCoreApplication::processEvents();
    EXPECT_EQ(table->rowCount(), rows);
}

TEST_F(AddressTableModelTest, NotificationsThatDoNotFitOnlyWarn)
{
    LogCapture log;
    const int rows = table->rowCount();
    // updateEntry is called directly, so no event loop is needed. c is not in the table, so an
    // update and a deletion do not fit; a is, so a new entry does not. The three calls must leave
    // the row count alone and write one warning each.
    table->updateEntry(Addr(c), QStringLiteral("x"), false, CT_UPDATED);
    table->updateEntry(Addr(c), QStringLiteral("x"), false, CT_DELETED);
    table->updateEntry(Addr(a), QStringLiteral("x"), false, CT_NEW);
    EXPECT_EQ(table->rowCount(), rows);
    const std::string text = log.Text();
    EXPECT_NE(text.find("Warning: AddressTablePriv::updateEntry: Got CT_UPDATED, but entry is not in model\n"),
              std::string::npos);
    EXPECT_NE(text.find("Warning: AddressTablePriv::updateEntry: Got CT_DELETED, but entry is not in model\n"),
              std::string::npos);
    EXPECT_NE(text.find("Warning: AddressTablePriv::updateEntry: Got CT_NEW, but entry is already in model\n"),
              std::string::npos);
}

}  // namespace
