/*
 * Drives one recipient entry of the send form through its child widgets and checks what it
 * reports. The fixture builds a fresh entry on the inherited wallet model, finds the fields by
 * object name and puts one foreign address in the book under the label "known". The tests then set
 * text or click buttons, and read the result from the fields, their style sheets or getValue().
 * Address book changes are made under the wallet lock, and the picker test needs the event loop to
 * run before the table shows them.
 */
#include <QClipboard>
#include <QDoubleSpinBox>
#include <QTableView>
#include <QToolButton>

#include <gtest/gtest.h>

#include "gui/pages/addressbookpage.h"
#include "gui/widgets/amountfield.h"
#include "gui/widgets/inputwidgets.h"
#include "gui/widgets/sendcoinsentry.h"
#include "send_fixture.h"

namespace {

class SendEntryTest : public SendWidgetTest {
protected:
    void SetUp() override
    {
        // The base set-up comes first because the model and wallet used below are inherited from
        // it.
        SendWidgetTest::SetUp();
        entry.reset(new SendCoinsEntry());
        entry->setModel(model.get());
        payTo = entry->findChild<QValidatedLineEdit*>(QStringLiteral("payTo"));
        label = entry->findChild<QValidatedLineEdit*>(QStringLiteral("addAsLabel"));
        amount = entry->findChild<CaldrixAmountField*>(QStringLiteral("payAmount"));
        // A failed assertion in SetUp makes GoogleTest skip the test body, so the tests can use
        // the three pointers unchecked.
        ASSERT_TRUE(payTo && label && amount);
        LOCK(wallet->cs_wallet);
        wallet->SetAddressBookName(foreign2.GetPubKey().GetID(), "known");
    }
    void TearDown() override
    {
        // The entry was given the model's raw pointer, so it goes before the base class tears
        // down.
        entry.reset();
        SendWidgetTest::TearDown();
    }
    bool Invalid(QWidget* w) { return w->styleSheet() == QString::fromLatin1(STYLE_INVALID); }
    // The mark is looked for on the spin box inside the amount field, not on the field itself.
    bool AmountInvalid() { return Invalid(amount->findChild<QDoubleSpinBox*>()); }

    std::unique_ptr<SendCoinsEntry> entry;
    QValidatedLineEdit *payTo = nullptr, *label = nullptr;
    CaldrixAmountField* amount = nullptr;
};

// The key is drawn afresh for every run: a fixed replacement character would leave one
// address in 58 unchanged.
QString WithLastCharacterChanged(const QString& address)
{
    // An address ending in "1" gets "2" and any other gets "1", so the text differs in exactly one
    // character and keeps its length.
    return address.left(address.size() - 1) + (address.endsWith(QLatin1Char('1')) ? QStringLiteral("2") : QStringLiteral("1"));
}

TEST_F(SendEntryTest, ValidateMarksEachBadField)
{
    struct Case {
        const char* name;
        QString address;
        QString amountText;
        bool valid, addressBad, amountBad;
    };
    const Case cases[] = {
        {"good", Addr(foreign), QStringLiteral("1.5"), true, false, false},
        {"empty address", QString(), QStringLiteral("1.5"), false, true, false},
        {"zero amount", Addr(foreign), QStringLiteral("0"), false, false, true},
        {"empty amount", Addr(foreign), QString(), false, false, true},
        {"both bad", QString(), QStringLiteral("0"), false, true, true},
        {"checksum wrong", WithLastCharacterChanged(Addr(foreign)), QStringLiteral("1"), false, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // One entry serves all rows, so it is emptied before the next row's texts go in.
        entry->clear();
        payTo->setText(c.address);
        amount->setText(c.amountText);
        EXPECT_EQ(entry->validate(), c.valid);
        EXPECT_EQ(Invalid(payTo), c.addressBad);
        EXPECT_EQ(AmountInvalid(), c.amountBad);
    }
}

TEST_F(SendEntryTest, KnownAddressBringsItsLabel)
{
    label->setText(QStringLiteral("typed"));
    payTo->setText(Addr(foreign));  // not in the book: the typed label stays
    EXPECT_EQ(label->text(), QStringLiteral("typed"));
    payTo->setText(Addr(foreign2));
    EXPECT_EQ(label->text(), QStringLiteral("known"));

    // setValue writes the given label after the look-up, even an empty one.
    entry->setValue(To(Addr(foreign2), COIN, QString()));
    // Were the look-up to run last, the label would read "known" here.
    EXPECT_EQ(label->text(), QString());
    EXPECT_EQ(entry->getValue().amount, COIN);
}

TEST_F(SendEntryTest, ClearMeansNoAddress)
{
    // Amount and label are filled in, yet the entry counts as clear: only the address decides.
    entry->setValue(To(QString(), COIN, QStringLiteral("x")));
    EXPECT_TRUE(entry->isClear());
    payTo->setText(Addr(foreign));
    EXPECT_FALSE(entry->isClear());
    entry->clear();
    EXPECT_TRUE(entry->isClear());
    EXPECT_EQ(entry->getValue().label, QString());
    EXPECT_EQ(entry->getValue().amount, 0);
}

TEST_F(SendEntryTest, PasteTakesTheClipboard)
{
    QApplication::clipboard()->setText(Addr(foreign2));
    entry->findChild<QToolButton*>(QStringLiteral("pasteButton"))->click();
    EXPECT_EQ(payTo->text(), Addr(foreign2));
    // The pasted address goes through the same label look-up as one set directly.
    EXPECT_EQ(label->text(), QStringLiteral("known"));
}

// The picker offers the sending addresses, or the wallet's own ones for a split payment;
// the first row of whichever tab opens is picked.
TEST_F(SendEntryTest, AddressBookPickerTabFollowsTheSplitFlag)
{
    const QString own = OwnAddress();
    {
        LOCK(wallet->cs_wallet);
        wallet->SetAddressBookName(CCaldrixAddress(own.toStdString()).Get(), "mine");
    }
    QCoreApplication::processEvents();  // the table model follows the book through queued calls
    for (const bool split : {false, true}) {
        SCOPED_TRACE(split);
        model->setSplitBlock(split);
        // The click below does not return while the modal picker is open, so this timer, started
        // beforehand, answers it from the picker's own event loop. It keeps firing until the page
        // is there.
        QTimer picker;
        QObject::connect(&picker, &QTimer::timeout, [&] {
            AddressBookPage* page = qobject_cast<AddressBookPage*>(QApplication::activeModalWidget());
            if (!page) return;
            QTableView* table = page->findChild<QTableView*>();
            table->selectRow(0);
            page->accept();
        });
        picker.start(5);
        entry->clear();
        entry->findChild<QToolButton*>(QStringLiteral("addressBookButton"))->click();
        EXPECT_EQ(payTo->text(), split ? own : Addr(foreign2));
    }
    model->setSplitBlock(false);
}

}  // namespace
