/*
 * Drives the address book page and dialog, its export and its edit dialogs through real widgets
 * over a test wallet's address table. Make builds a page on the fixture's table, and the static
 * helpers read what the page shows through the view's own model, so rows come in the order a user
 * sees. Wallet changes reach the table as queued events, so the tests run processEvents before
 * they look at new or removed rows. Modal dialogs and menus are answered by callbacks that must be
 * set up before the call that opens the window. The export tests add a temporary directory and
 * compare the written files byte for byte.
 */
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QCursor>
#include <QDialogButtonBox>
#include <QFile>
#include <QFileDialog>
#include <QFont>
#include <QFontMetrics>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QStyle>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include "gui/dialogs/editaddressdialog.h"
#include "gui/pages/addressbookpage.h"
#include "gui/util/guiutil.h"
#include "gui_test_util.h"

namespace {

typedef AddressBookPage ABP;

class AddressBookPageTest : public AddressBookWalletTest {
protected:
    // The caller owns the page, while the table stays with the fixture, so two pages can show the
    // same table at once, as the sending and receiving pair in the first test does.
    std::unique_ptr<ABP> Make(ABP::Mode mode, ABP::Tabs tab)
    {
        std::unique_ptr<ABP> page(new ABP(mode, tab));
        page->setModel(table);
        return page;
    }
    static QTableView* View(ABP& page) { return page.findChild<QTableView*>(QStringLiteral("tableView")); }
    static QPushButton* Button(ABP& page, const char* name)
    {
        return page.findChild<QPushButton*>(QString::fromLatin1(name));
    }
    // Reads through the model the view shows, not the source table, so the result is in page order
    // and holds just this tab's rows. The edit role is the default because it gives an empty label
    // as an empty string; the display role would give "(no label)".
    static QStringList Column(ABP& page, int column, int role = Qt::EditRole)
    {
        QStringList out;
        QAbstractItemModel* shown = View(page)->model();
        for (int row = 0; row < shown->rowCount(); row++) out << shown->index(row, column).data(role).toString();
        return out;
    }
    // The row is looked up in the shown order, which is what selectRow expects. A failed ASSERT
    // here leaves this helper only: the calling test goes on with its old selection and fails at
    // its own checks.
    static void SelectAddress(ABP& page, const QString& address)
    {
        const int row = Column(page, AddressTableModel::Address).indexOf(address);
        ASSERT_GE(row, 0) << address.toStdString();
        View(page)->selectRow(row);
    }
    // Visible and enabled, as "ve", "v-", "-e" or "--", for the buttons in this order.
    static std::string ButtonStates(ABP& page)
    {
        std::string out;
        for (const char* name : {"newAddressButton", "copyToClipboard", "showQRCode", "signMessage", "verifyMessage",
                                 "deleteButton"}) {
            QPushButton* button = Button(page, name);
            if (!out.empty()) out += " ";
            // isVisibleTo asks whether the button would show if the page did, so the states can be
            // read on a page that was never shown. "v-" is a greyed button, "-e" a hidden one that
            // is still enabled.
            out += button->isVisibleTo(&page) ? "v" : "-";
            out += button->isEnabled() ? "e" : "-";
        }
        return out;
    }
    static QStringList MenuTexts(ABP& page)
    {
        // Separators become "|", so one list comparison covers the texts, their order and the
        // grouping of the menu.
        QStringList texts;
        QMenu* menu = page.findChild<QMenu*>();
        for (QAction* action : menu->actions()) texts << (action->isSeparator() ? QStringLiteral("|") : action->text());
        return texts;
    }
};

TEST_F(AddressBookPageTest, EachTabShowsItsOwnRowsSortedByLabel)
{
    auto sending = Make(ABP::PageMode, ABP::SendingAddresses);
    auto receiving = Make(ABP::PageMode, ABP::ReceivingAddresses);
    // Case-insensitive, the empty label first.
    EXPECT_EQ(Column(*sending, AddressTableModel::Label),
              QStringList({QString(), QStringLiteral("alice"), QStringLiteral("Bob")}));
    EXPECT_EQ(Column(*sending, AddressTableModel::Label, Qt::DisplayRole).first(), QStringLiteral("(no label)"));
    EXPECT_EQ(Column(*receiving, AddressTableModel::Label),
              QStringList({QStringLiteral("mine"), QStringLiteral("Savings")}));
    // With the default font the column keeps its minimum of 320 pixels; the large-font test below
    // covers the wider case.
    EXPECT_EQ(View(*sending)->horizontalHeader()->sectionSize(AddressTableModel::Address), 320);

    // A new sending entry joins the sending page only, at its sorted place.
    {
        // The lock is held for the change alone and released at the end of the block, before the
        // event loop runs.
        LOCK(wallet->cs_wallet);
        wallet->SetAddressBookName(c.GetPubKey().GetID(), "carol");
    }
    // The table learns of the new entry through a queued event; without this call both pages would
    // still show the old rows.
    QCoreApplication::processEvents();
    EXPECT_EQ(Column(*sending, AddressTableModel::Label),
              QStringList({QString(), QStringLiteral("alice"), QStringLiteral("Bob"), QStringLiteral("carol")}));
    EXPECT_EQ(Column(*receiving, AddressTableModel::Label).size(), 2);
}

// The address column holds a whole address in the desktop's font: 320 pixels in the usual
// sizes, more in a large one, where an address was once cut short with an ellipsis.
TEST_F(AddressBookPageTest, TheAddressColumnHoldsAWholeAddressInLargeFonts)
{
    // The application font is shared by the whole process and is put back at the end. The loop
    // uses EXPECT and not ASSERT, so a failed check cannot skip that step and leave a large font
    // to later tests.
    const QFont saved = QApplication::font();
    for (int points : {9, 12, 16, 24}) {
        SCOPED_TRACE(points);
        QFont font = saved;
        font.setPointSize(points);
        // Set before the page is made, so that the page is built and sized with this font.
        QApplication::setFont(font);
        auto page = Make(ABP::PageMode, ABP::SendingAddresses);
        QTableView* view = View(*page);
        // resolve keeps what the address font sets itself and takes the rest from the view's font,
        // which gives the font the cells are measured in.
        const QFont shown = GUIUtil::caldrixAddressFont().resolve(view->font());
        // The space beside the text on both sides: the style's focus margin plus one pixel, twice.
        // A margin of 2 gives 2 * (2 + 1) = 6 pixels, which the column must hold on top of the
        // text.
        const int margins = 2 * (view->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, view) + 1);
        const int width = view->horizontalHeader()->sectionSize(AddressTableModel::Address);
        EXPECT_GE(width, 320);
        for (const QString& address : Column(*page, AddressTableModel::Address))
            EXPECT_LE(QFontMetrics(shown).horizontalAdvance(address) + margins, width) << address.toStdString();
    }
    QApplication::setFont(saved);
}

TEST_F(AddressBookPageTest, ButtonsAndMenusPerModeAndTab)
{
    // The three state strings are in the format of ButtonStates and are read in sequence on one
    // page: before a selection, with row 0 selected, and after the selection is cleared. The order
    // matters, because visibility set by the first selection stays. On the receiving tab verify
    // starts as "v-", is hidden by the selection as "--" and does not come back when the selection
    // goes.
    struct Case {
        ABP::Mode mode;
        ABP::Tabs tab;
        bool explanation, buttonBox;
        const char *unselected, *selected, *cleared;
        // The context menu as MenuTexts gives it. Delete appears for sending entries alone, and
        // the last item is verify for sending and sign for receiving.
        QStringList menu;
    };
    const Case cases[] = {
        {ABP::PageMode, ABP::SendingAddresses, false, false,
         // new, copy, QR, sign, verify, delete
         "ve v- -- -- v- v-", "ve ve -e -- ve ve", "ve v- -- -- v- v-",
         {"&Copy Address", "Copy &Label", "&Edit", "&Delete", "|", "Show &QR Code", "&Verify Message"}},
        {ABP::PageMode, ABP::ReceivingAddresses, true, false, "ve v- -- v- v- --", "ve ve -e ve -- --",
         "ve v- -- v- -- --", {"&Copy Address", "Copy &Label", "&Edit", "|", "Show &QR Code", "Sign &Message"}},
        {ABP::PickerMode, ABP::SendingAddresses, false, true, "ve v- -- -- v- v-", "ve ve -e -- ve ve",
         "ve v- -- -- v- v-",
         {"&Copy Address", "Copy &Label", "&Edit", "&Delete", "|", "Show &QR Code", "&Verify Message"}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(std::string(k.mode == ABP::PageMode ? "page " : "picker ") +
                     (k.tab == ABP::SendingAddresses ? "sending" : "receiving"));
        auto page = Make(k.mode, k.tab);
        EXPECT_EQ(page->findChild<QLabel*>(QStringLiteral("labelExplanation"))->isVisibleTo(page.get()),
                  k.explanation);
        // The OK box belongs to the picker; a page embedded in a window has nothing to confirm.
        EXPECT_EQ(page->findChild<QDialogButtonBox*>()->isVisibleTo(page.get()), k.buttonBox);
        EXPECT_EQ(ButtonStates(*page), k.unselected);
        EXPECT_TRUE(Button(*page, "newAddressButton")->icon().isNull());
        EXPECT_FALSE(Button(*page, "verifyMessage")->icon().isNull());
        EXPECT_EQ(MenuTexts(*page), k.menu);

        // Row 0 exists in both tabs. In the sending tab it is the entry with the empty label, so
        // the buttons must not depend on a label being there.
        View(*page)->selectRow(0);
        EXPECT_EQ(ButtonStates(*page), k.selected);
        // Without a selection the buttons are disabled but keep their visibility.
        View(*page)->clearSelection();
        EXPECT_EQ(ButtonStates(*page), k.cleared);
    }
}

TEST_F(AddressBookPageTest, ContextMenuOnlyOverARow)
{
    auto page = Make(ABP::PageMode, ABP::SendingAddresses);
    // Size and show come first, because the points below are taken from the laid-out view: the row
    // rectangles and the height of the viewport.
    page->resize(900, 380);
    page->show();
    QTableView* view = View(*page);
    int menus = 0;
    auto contextAt = [&](const QPoint& point) {
        // The watch is armed before the slot runs, so that a menu can be closed from within it and
        // does not block the test. The counter shows whether one opened at all.
        QPointer<QTimer> watch = WhenPopup([&](QMenu* menu) {
            menus++;
            menu->close();
        }, 300);
        QMetaObject::invokeMethod(page.get(), "contextualMenu", Q_ARG(QPoint, point));
        // Keeps the event loop running, so a menu that opens with some delay is counted before the
        // watch is removed. In the second call this wait is what gives the absence of a menu its
        // meaning.
        QTest::qWait(400);
        delete watch;
    };
    // The point is in viewport coordinates, as visualRect gives them, and falls inside the second
    // row.
    contextAt(view->visualRect(view->model()->index(1, 0)).center());
    EXPECT_EQ(menus, 1);
    contextAt(QPoint(10, view->viewport()->height() - 5));  // below the last of three rows
    EXPECT_EQ(menus, 1);
}

// The menu key opens the menu at the selected row, wherever the mouse rests.
TEST_F(AddressBookPageTest, ContextMenuFromTheKeyboardOpensAtTheRow)
{
    auto page = Make(ABP::PageMode, ABP::SendingAddresses);
    page->resize(900, 380);
    page->show();
    QTableView* view = View(*page);
    // Makes row 1 the current row as well as the selected one; the cell's position below is read
    // from currentIndex.
    view->selectRow(1);
    // Parks the mouse near the lower right corner of the 900 by 380 page, well away from row 1, so
    // a menu placed at the mouse would fail the final comparison.
    QCursor::setPos(page->mapToGlobal(QPoint(850, 370)));
    // What the window sends for the menu key: the current cell's centre, in the viewport.
    const QPoint cell = view->visualRect(view->currentIndex()).center();
    // Stays at (-1, -1) if no menu opens, and the comparison at the end then fails.
    QPoint shownAt(-1, -1);
    QPointer<QTimer> watch = WhenPopup([&](QMenu* menu) {
        shownAt = menu->pos();
        menu->close();
    });
    // The event carries the same spot twice, in viewport and in screen coordinates. It goes to the
    // viewport, the widget for which a scroll area receives its context menu events.
    QContextMenuEvent event(QContextMenuEvent::Keyboard, cell, view->viewport()->mapToGlobal(cell));
    QApplication::sendEvent(view->viewport(), &event);
    delete watch;
    EXPECT_EQ(shownAt, view->viewport()->mapToGlobal(cell));
}

TEST_F(AddressBookPageTest, CopySignVerifyAndDeleteActOnTheSelection)
{
    auto sending = Make(ABP::PageMode, ABP::SendingAddresses);
    // The spy keeps one argument list per emission, so verify[0][0] is the first argument of the
    // first signal. The ASSERT on the count comes before such an access, which would otherwise
    // read past the end.
    QSignalSpy verify(sending.get(), &ABP::verifyMessage);
    // A known text in the shared clipboard makes it visible that copying without a selection
    // leaves it alone.
    QApplication::clipboard()->setText(QStringLiteral("untouched"));
    Button(*sending, "verifyMessage")->setEnabled(true);
    // Called by name and not by a click, so both handlers run although nothing is selected.
    QMetaObject::invokeMethod(sending.get(), "on_verifyMessage_clicked");
    QMetaObject::invokeMethod(sending.get(), "on_copyToClipboard_clicked");
    ASSERT_EQ(verify.count(), 1);
    EXPECT_EQ(verify[0][0].toString(), QString()) << "no selection: an empty address";
    EXPECT_EQ(QApplication::clipboard()->text(), QStringLiteral("untouched"));

    SelectAddress(*sending, Addr(noLabel));
    QMetaObject::invokeMethod(sending.get(), "onCopyLabelAction");
    EXPECT_EQ(QApplication::clipboard()->text(), QString()) << "the edit role: no \"(no label)\"";
    SelectAddress(*sending, Addr(a));
    QMetaObject::invokeMethod(sending.get(), "on_copyToClipboard_clicked");
    EXPECT_EQ(QApplication::clipboard()->text(), Addr(a));
    QTest::mouseClick(Button(*sending, "verifyMessage"), Qt::LeftButton);
    ASSERT_EQ(verify.count(), 2);
    EXPECT_EQ(verify[1][0].toString(), Addr(a));

    // Delete asks nothing; the row goes once the wallet tells.
    QTest::mouseClick(Button(*sending, "deleteButton"), Qt::LeftButton);
    // The click changes the wallet, and the table drops its row when the queued notification is
    // handled here; lookupAddress then answers -1, its value for an unknown address.
    QCoreApplication::processEvents();
    EXPECT_EQ(table->lookupAddress(Addr(a)), -1);
    EXPECT_FALSE(Column(*sending, AddressTableModel::Address).contains(Addr(a)));
    {
        // Looks into the wallet's own map, under its lock, to show that the entry is gone there
        // and not just from the view.
        LOCK(wallet->cs_wallet);
        EXPECT_EQ(wallet->mapAddressBook.count(a.GetPubKey().GetID()), 0u);
    }

    auto receiving = Make(ABP::PageMode, ABP::ReceivingAddresses);
    QSignalSpy sign(receiving.get(), &ABP::signMessage);
    SelectAddress(*receiving, Mine());
    QTest::mouseClick(Button(*receiving, "signMessage"), Qt::LeftButton);
    ASSERT_EQ(sign.count(), 1);
    EXPECT_EQ(sign[0][0].toString(), Mine());
    // The hidden delete, reached through its slot, removes no receiving entry either.
    QMetaObject::invokeMethod(receiving.get(), "on_deleteButton_clicked");
    QCoreApplication::processEvents();
    EXPECT_GE(table->lookupAddress(Mine()), 0);
}

TEST_F(AddressBookPageTest, PickerReturnsTheChosenAddress)
{
    // OK with a row selected.
    {
        auto picker = Make(ABP::PickerMode, ABP::SendingAddresses);
        SelectAddress(*picker, Addr(b));
        // Set up before exec, which does not return until the dialog closes; the callback runs
        // inside exec's event loop and presses the button from there.
        WhenModal<ABP>([](ABP* dlg) {
            QTest::mouseClick(dlg->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok), Qt::LeftButton);
        });
        EXPECT_EQ(picker->exec(), QDialog::Accepted);
        EXPECT_EQ(picker->getPickedAddress(), Addr(b));
    }
    // A double-click on a row.
    {
        auto picker = Make(ABP::PickerMode, ABP::ReceivingAddresses);
        picker->resize(900, 380);
        WhenModal<ABP>([this](ABP* dlg) {
            QTableView* view = View(*dlg);
            const int row = Column(*dlg, AddressTableModel::Address).indexOf(Mine());
            // Column 1 is the address column. The row was looked up in shown order, so it can be
            // used directly with the view's model.
            const QPoint point = view->visualRect(view->model()->index(row, 1)).center();
            // A user's double-click begins with an ordinary click, so both are sent, to the
            // viewport, which is where an item view takes its mouse events.
            QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, point);
            QTest::mouseDClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, point);
        });
        EXPECT_EQ(picker->exec(), QDialog::Accepted);
        EXPECT_EQ(picker->getPickedAddress(), Mine());
    }
    // OK without a selection rejects.
    {
        auto picker = Make(ABP::PickerMode, ABP::SendingAddresses);
        // accept is called directly. With nothing selected there is no address to return, so the
        // result is Rejected and the picked address stays empty.
        WhenModal<ABP>([](ABP* dlg) { dlg->accept(); });
        EXPECT_EQ(picker->exec(), QDialog::Rejected);
        EXPECT_EQ(picker->getPickedAddress(), QString());
    }
}

TEST_F(AddressBookPageTest, EmbeddedPageIgnoresEscapeAndDone)
{
    auto page = Make(ABP::PageMode, ABP::SendingAddresses);
    page->show();
    // A selected row is part of the check: even with one, done(Accepted) on a page must not record
    // a picked address.
    SelectAddress(*page, Addr(a));
    // The view leaves Escape to its parent dialog, where QDialog would normally close itself.
    QTest::keyClick(View(*page), Qt::Key_Escape);
    page->done(QDialog::Accepted);
    EXPECT_TRUE(page->isVisible());
    EXPECT_EQ(page->getPickedAddress(), QString());
}

TEST_F(AddressBookPageTest, NewAddressIsSelectedOnceTheWalletReportsIt)
{
    struct Case {
        ABP::Tabs tab;
        const char* label;
    };
    for (const Case& k : {Case{ABP::ReceivingAddresses, "fresh receiving"}, Case{ABP::SendingAddresses, "carol"}}) {
        SCOPED_TRACE(k.label);
        auto page = Make(ABP::PageMode, k.tab);
        page->show();
        QApplication::setActiveWindow(page.get());
        const QString typed = Addr(c);
        // The callback uses this round's locals by reference, so the watch is deleted below before
        // they go out of scope. Should the dialog never open, the timer cannot fire later into
        // dead variables.
        QPointer<QTimer> watch = WhenModal<EditAddressDialog>([&](EditAddressDialog* dlg) {
            dlg->findChild<QLineEdit*>(QStringLiteral("labelEdit"))->setText(QString::fromLatin1(k.label));
            // Just a sending entry gets a typed address; for a receiving one the wallet supplies
            // it.
            if (k.tab == ABP::SendingAddresses) dlg->findChild<QLineEdit*>(QStringLiteral("addressEdit"))->setText(typed);
            dlg->accept();
        });
        QTest::mouseClick(Button(*page, "newAddressButton"), Qt::LeftButton);
        delete watch;
        // The row does not exist until the notification is handled, so the page can select it no
        // sooner than here.
        QCoreApplication::processEvents();

        // Gives one index per selected row, in the label column. Exactly one is expected: the new
        // row, with no earlier selection left over.
        const QModelIndexList selected = View(*page)->selectionModel()->selectedRows(AddressTableModel::Label);
        ASSERT_EQ(selected.size(), 1);
        EXPECT_EQ(selected[0].data(Qt::EditRole).toString(), QString::fromLatin1(k.label));
        if (k.tab == ABP::SendingAddresses) {
            EXPECT_EQ(selected[0].siblingAtColumn(1).data().toString(), typed);
        }
        EXPECT_EQ(page->focusWidget(), View(*page));
    }
}

TEST_F(AddressBookPageTest, EditActionEditsTheSourceRowBehindTheProxy)
{
    auto page = Make(ABP::PageMode, ABP::SendingAddresses);
    // "Bob" sorts last on the page but is not the last row of the source model.
    SelectAddress(*page, Addr(b));
    // On the page "Bob" is row 2, after the empty label and "alice", while the source model orders
    // its rows by address. The dialog edits the source model, so a page row passed on unmapped
    // could open another entry; the preset label shows that the right one was opened.
    WhenModal<EditAddressDialog>([](EditAddressDialog* dlg) {
        QLineEdit* label = dlg->findChild<QLineEdit*>(QStringLiteral("labelEdit"));
        EXPECT_EQ(label->text(), QStringLiteral("Bob"));
        EXPECT_EQ(dlg->windowTitle(), QStringLiteral("Edit sending address"));
        label->setText(QStringLiteral("Robert"));
        dlg->accept();
    });
    QMetaObject::invokeMethod(page.get(), "onEditAction");
    QCoreApplication::processEvents();
    EXPECT_EQ(LabelOf(b), QStringLiteral("Robert"));
}

// Adds a temporary directory that is new for each test and is deleted together with the fixture,
// so the file listings below hold nothing but the test's own files.
class ExportTest : public AddressBookPageTest {
protected:
    // Types the whole path into the dialog's name field, as a user may, and presses Save:
    // the field wins over whatever the dialog's directory listing is still loading.
    static void TypeFileName(QFileDialog* dlg, const QString& name)
    {
        // Finds the field by its object name inside Qt's own file dialog; a native dialog would
        // have no such child and the ASSERT would fail.
        QLineEdit* edit = dlg->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        ASSERT_NE(edit, nullptr);
        edit->setText(name);
        // QFileDialog's accept is protected, but QDialog's is public. As the method is virtual,
        // the call through the base still runs the file dialog's version, which handles the typed
        // name.
        static_cast<QDialog*>(dlg)->accept();
    }
    // Runs exportClicked, answering the save dialog with name.
    void ExportAs(ABP& page, const QString& name)
    {
        // The name is captured by value, so the callback does not depend on the caller's string.
        WhenModal<QFileDialog>([name](QFileDialog* dlg) {
            EXPECT_EQ(dlg->windowTitle(), QStringLiteral("Export Address Book Data"));
            EXPECT_EQ(dlg->nameFilters(), QStringList({QStringLiteral("Comma separated file (*.csv)")}));
            TypeFileName(dlg, name);
        });
        page.exportClicked();
    }
    QTemporaryDir dir;
};

TEST_F(ExportTest, WritesThisTabsRowsInTableOrder)
{
    {
        LOCK(wallet->cs_wallet);
        // A label with a comma and quotes, to test the escaping: Savings, "main" must be written
        // as "Savings, ""main""", with the field quoted and each inner quote doubled.
        wallet->SetAddressBookName(savings.GetPubKey().GetID(), "Savings, \"main\"");
    }
    QCoreApplication::processEvents();
    auto page = Make(ABP::PageMode, ABP::ReceivingAddresses);
    ExportAs(*page, dir.filePath(QStringLiteral("receiving")));
    QFile file(dir.filePath(QStringLiteral("receiving.csv")));  // the filter's suffix added
    // The listing also shows that no file was left under the name without the suffix.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList({QStringLiteral("receiving.csv")}));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(QString::fromUtf8(file.readAll()), QStringLiteral("\"Label\",\"Address\"\n\"mine\",\"%1\"\n"
                                                                "\"Savings, \"\"main\"\"\",\"%2\"\n")
                                                     .arg(Mine(), Addr(savings)));

    auto sending = Make(ABP::PageMode, ABP::SendingAddresses);
    // This name already ends in .csv and must be kept as it is, without a second suffix.
    ExportAs(*sending, dir.filePath(QStringLiteral("sending.csv")));
    QFile sent(dir.filePath(QStringLiteral("sending.csv")));
    ASSERT_TRUE(sent.open(QIODevice::ReadOnly));
    // The entry without a label is written as an empty quoted field and not as "(no label)", which
    // is a text for display.
    EXPECT_EQ(QString::fromUtf8(sent.readAll()), QStringLiteral("\"Label\",\"Address\"\n\"\",\"%1\"\n\"alice\",\"%2\"\n"
                                                                "\"Bob\",\"%3\"\n")
                                                     .arg(Addr(noLabel), Addr(a), Addr(b)));
}

TEST_F(ExportTest, AFileThatCannotBeWrittenIsReported)
{
    auto page = Make(ABP::PageMode, ABP::SendingAddresses);
    // The parent of the chosen name is a plain file.
    QFile blocker(dir.filePath(QStringLiteral("plain")));
    // Opening for writing creates the file. The chosen path then uses "plain" as a directory, so
    // opening plain/book.csv must fail.
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    const QString name = dir.filePath(QStringLiteral("plain/book.csv"));
    QString title, text;
    QPointer<QTimer> watch = WhenModal<QFileDialog>([&](QFileDialog* dlg) {
        // Armed inside the file dialog's callback and before the name is accepted, because the
        // error box comes up after that, while exportClicked is still running, and must find its
        // answer waiting.
        WhenModal<QMessageBox>([&](QMessageBox* box) {
            title = box->windowTitle();
            text = box->text();
            EXPECT_EQ(box->icon(), QMessageBox::Critical);
            EXPECT_EQ(box->standardButtons(), QMessageBox::Abort);
            box->button(QMessageBox::Abort)->click();
        });
        TypeFileName(dlg, name);
    });
    page->exportClicked();
    delete watch;
    EXPECT_EQ(title, QStringLiteral("Error exporting"));
    EXPECT_EQ(text, QStringLiteral("Could not write to file %1.").arg(name));

    // A cancelled dialog writes nothing and asks nothing more.
    WhenModal<QFileDialog>([](QFileDialog* dlg) { dlg->reject(); });
    page->exportClicked();
    // Covers both runs: neither the failed export nor the cancelled one has left a file beside
    // "plain".
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList({QStringLiteral("plain")}));
}

}  // namespace
