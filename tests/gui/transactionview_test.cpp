#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QPushButton>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QDialogButtonBox>
#include <QFile>
#include <QFileDialog>
#include <QFrame>
#include <QHeaderView>
#include <QLineEdit>
#include <QMessageBox>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QTextEdit>
#include <QTimer>

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

#include "chain/chainstate.h"
#include "chain/txcheck.h"
#include "crypto/base58.h"
#include "gui/models/addresstablemodel.h"
#include "gui/models/optionsmodel.h"
#include "gui/models/transactionrecord.h"
#include "gui/models/transactiontablemodel.h"
#include "gui/models/walletmodel.h"
#include "gui/pages/transactionfilterproxy.h"
#include "gui/pages/transactionview.h"
#include "gui/util/units.h"
#include "wallet/wallet.h"
#include "wallet/wallet_fixture.h"

namespace {

typedef TransactionTableModel TTM;

// Runs act on the next modal window once it shows (the file dialog, a message box, the
// details dialog), so that a test can answer what the view asks.
void OnNextModal(std::function<void(QWidget*)> act)
{
    QTimer* timer = new QTimer();
    timer->setInterval(20);
    QObject::connect(timer, &QTimer::timeout, [timer, act]() {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal) return;
        timer->stop();
        timer->deleteLater();
        act(modal);
    });
    timer->start();
}

// Types the name into the save dialog as a user would and presses Save.
void AnswerFileDialog(QWidget* w, const QString& path)
{
    QFileDialog* dialog = qobject_cast<QFileDialog*>(w);
    ASSERT_NE(dialog, nullptr);
    QLineEdit* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
    ASSERT_NE(name, nullptr);
    name->setText(path);
    QMetaObject::invokeMethod(dialog, "accept");
}

QByteArray ReadAll(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return QByteArray();
    return f.readAll();
}

class TransactionViewTest : public SpendableWalletTest {
protected:
    void SetUp() override
    {
        SpendableWalletTest::SetUp();
        options.reset(new OptionsModel());
        model.reset(new WalletModel(wallet.get(), options.get()));
        view.reset(new TransactionView());
        view->setModel(model.get());
    }
    void TearDown() override
    {
        view.reset();
        model.reset();
        options.reset();
        SpendableWalletTest::TearDown();
    }
    QString IdOf(int nHeight) const
    {
        return QString::fromStdString(chain->Mined().Coinbase(nHeight).GetHash().GetHex()) + "-000";
    }
    // Saves the export as name in dir through the file dialog.
    QString Export(const QString& path)
    {
        OnNextModal([path](QWidget* w) {
            AnswerFileDialog(w, path);
        });
        view->exportClicked();
        return QString::fromUtf8(ReadAll(path));
    }

    std::unique_ptr<OptionsModel> options;
    std::unique_ptr<WalletModel> model;
    std::unique_ptr<TransactionView> view;
};

TEST_F(TransactionViewTest, TableIsNewestFirstAndFiltersThroughTheBar)
{
    TransactionFilterProxy* proxy = view->filterProxy();
    ASSERT_NE(proxy, nullptr);
    ASSERT_EQ(proxy->rowCount(), chain->TipHeight());
    EXPECT_EQ(proxy->index(0, 0).data(TTM::RoleTxId).toString(), IdOf(chain->TipHeight()));
    EXPECT_EQ(proxy->index(proxy->rowCount() - 1, 0).data(TTM::RoleTxId).toString(), IdOf(1));

    // The minimum amount is read in the display unit; text that does not parse means none.
    QLineEdit* amount = nullptr;
    for (QLineEdit* edit : view->findChildren<QLineEdit*>())
        if (edit->placeholderText() == QStringLiteral("Min amount")) amount = edit;
    ASSERT_NE(amount, nullptr);
    const qint64 big = chain->Mined().Coinbase(1).vout[0].nValue;
    amount->setText(CaldrixUnits::format(CaldrixUnits::KUVAR, big));
    const int atLeastBig = proxy->rowCount();
    EXPECT_GE(atLeastBig, 1);
    EXPECT_LT(atLeastBig, chain->TipHeight());
    amount->setText(QStringLiteral("1.2.3"));
    EXPECT_EQ(proxy->rowCount(), chain->TipHeight());
    // The check takes what the filter reads, whatever the system's locale: a comma, which
    // the filter would read as no amount, is not taken.
    int pos = 0;
    for (const char* text : {"1,5", "1.000,5", "1,000"}) {
        QString s = QString::fromLatin1(text);
        EXPECT_NE(amount->validator()->validate(s, pos), QValidator::Acceptable) << text;
    }
    QString point = QStringLiteral("1.5");
    EXPECT_EQ(amount->validator()->validate(point, pos), QValidator::Acceptable);

    // "Mined" keeps every row, "Sent to" none.
    QComboBox* type = view->findChildren<QComboBox*>().at(1);
    view->chooseType(type->findText(QStringLiteral("Sent to")));
    EXPECT_EQ(proxy->rowCount(), 0);
    view->chooseType(type->findText(QStringLiteral("Mined")));
    EXPECT_EQ(proxy->rowCount(), chain->TipHeight());
}

// Newest first is the table's own order: the proxy shows it unsorted, the header's arrow
// says Date, descending; other orders still sort. The text columns are wide enough for
// their text in this platform's font, so no date wraps. With MOSVANTREL_SCREENSHOTS set,
// the shown view is saved there as history.png.
TEST_F(TransactionViewTest, NewestFirstNeedsNoSortAndColumnsFitTheirText)
{
    TransactionFilterProxy* proxy = view->filterProxy();
    QTableView* table = view->findChild<QTableView*>();
    ASSERT_NE(table, nullptr);
    QHeaderView* header = table->horizontalHeader();
    EXPECT_EQ(proxy->sortColumn(), -1) << "the source's order, not a sort";
    EXPECT_EQ(header->sortIndicatorSection(), (int)TTM::Date);
    EXPECT_EQ(header->sortIndicatorOrder(), Qt::DescendingOrder);
    for (int row = 1; row < proxy->rowCount(); row++)
        ASSERT_GE(proxy->index(row - 1, TTM::Date).data(Qt::EditRole).toLongLong(),
                  proxy->index(row, TTM::Date).data(Qt::EditRole).toLongLong());

    table->sortByColumn(TTM::Date, Qt::AscendingOrder);
    EXPECT_EQ(proxy->sortColumn(), (int)TTM::Date);
    EXPECT_EQ(proxy->index(0, 0).data(TTM::RoleTxId).toString(), IdOf(1));
    table->sortByColumn(TTM::Date, Qt::DescendingOrder);
    EXPECT_EQ(proxy->sortColumn(), -1);
    EXPECT_EQ(proxy->index(0, 0).data(TTM::RoleTxId).toString(), IdOf(chain->TipHeight()));

    view->resize(900, 420);
    view->show();
    QApplication::processEvents();
    const QFontMetrics metrics(table->font());
    for (int column : {(int)TTM::Date, (int)TTM::Type, (int)TTM::Amount}) {
        int widest = 0;
        for (int row = 0; row < proxy->rowCount(); row++)
            widest = std::max(widest, metrics.horizontalAdvance(proxy->index(row, column).data().toString()));
        EXPECT_GT(header->sectionSize(column), widest) << "column " << column;
    }
    const QByteArray dir = qgetenv("MOSVANTREL_SCREENSHOTS");
    if (!dir.isEmpty()) view->grab().save(QString::fromLocal8Bit(dir) + QStringLiteral("/history.png"));
}

// Every amount stays readable whatever the sort, the filter or the display unit: the
// Amount column is wide enough for each row's text. The history is longer than the rows
// the header samples, and the widest amount sorts to its far end.
TEST_F(TransactionViewTest, AmountColumnFitsEveryAmountWhateverTheSortAndFilter)
{
    {
        LOCK2(cs_main, wallet->cs_wallet);
        int nPayments = 0;
        auto received = [&](int64_t nValue) {
            CTransaction tx;
            tx.nTime = chain->Tip()->nTime;
            tx.vin.push_back(CTxIn(COutPoint(uint256(++nPayments), 0)));
            tx.vout.push_back(CTxOut(nValue, scriptMine));
            return CWalletTx(wallet.get(), tx);
        };
        for (int i = 0; i < 1200; i++) ASSERT_TRUE(wallet->AddToWallet(received(COIN / 4)));
        ASSERT_TRUE(wallet->AddToWallet(received(MAX_MONEY - 1)));
    }
    WalletModel large(wallet.get(), options.get());
    TransactionView history;
    history.setModel(&large);
    history.resize(900, 420);
    history.show();
    QApplication::processEvents();
    QTableView* table = history.tableView();
    TransactionFilterProxy* proxy = history.filterProxy();
    ASSERT_EQ(proxy->rowCount(), chain->TipHeight() + 1201);

    auto expectAmountsFit = [&](const char* step) {
        QApplication::processEvents();
        const int width = table->horizontalHeader()->sectionSize(TTM::Amount);
        int widest = 0;
        for (int row = 0; row < proxy->rowCount(); row++)
            widest = std::max(widest, table->sizeHintForIndex(proxy->index(row, TTM::Amount)).width());
        EXPECT_GE(width, widest) << step << ", " << proxy->rowCount() << " rows";
    };
    expectAmountsFit("newest first");
    table->sortByColumn(TTM::Amount, Qt::AscendingOrder);
    expectAmountsFit("sorted by amount");
    QLineEdit* minimum = nullptr;
    for (QLineEdit* edit : history.findChildren<QLineEdit*>())
        if (edit->placeholderText() == QStringLiteral("Min amount")) minimum = edit;
    ASSERT_NE(minimum, nullptr);
    minimum->setText(QStringLiteral("300000000"));
    ASSERT_EQ(proxy->rowCount(), 1);
    expectAmountsFit("filtered to the largest amount");
    for (int unit : {CaldrixUnits::uKUVAR, CaldrixUnits::mKUVAR, CaldrixUnits::KUVAR}) {
        options->setData(options->index(OptionsModel::RowDisplayUnit), unit);
        expectAmountsFit(CaldrixUnits::name(unit).toUtf8().constData());
    }
    minimum->clear();
    expectAmountsFit("filter cleared");
}

// With a custom range chosen, its row under the filters comes between them and the table
// in the Tab order (it was made after the table and came after it), its dates named by
// their captions for screen readers.
TEST_F(TransactionViewTest, TheRangeRowIsWalkedBeforeTheTable)
{
    view->resize(800, 400);
    view->show();
    QApplication::setActiveWindow(view.get());
    ASSERT_TRUE(QTest::qWaitForWindowActive(view.get()));
    QComboBox* date = view->findChildren<QComboBox*>().at(0);
    view->chooseDate(date->findText(QStringLiteral("Range...")));
    QList<QDateTimeEdit*> dates = view->findChildren<QDateTimeEdit*>();
    ASSERT_EQ(dates.size(), 2);
    std::sort(dates.begin(), dates.end(), [](QWidget* l, QWidget* r) { return l->x() < r->x(); });
    QLineEdit* minimum = nullptr;
    for (QLineEdit* edit : view->findChildren<QLineEdit*>())
        if (edit->placeholderText() == QStringLiteral("Min amount")) minimum = edit;
    ASSERT_NE(minimum, nullptr);

    // Tab steps through a date's day, month and year before it leaves the date.
    minimum->setFocus(Qt::TabFocusReason);
    std::vector<QWidget*> walked;
    for (int i = 0; i < 10 && walked.size() < 3; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        if (walked.empty() || walked.back() != QApplication::focusWidget()) walked.push_back(QApplication::focusWidget());
    }
    EXPECT_EQ(walked, (std::vector<QWidget*>{dates[0], dates[1], view->tableView()}));
    auto name = [](QWidget* w) { return QAccessible::queryAccessibleInterface(w)->text(QAccessible::Name); };
    EXPECT_EQ(name(dates[0]), QStringLiteral("Range:"));
    EXPECT_EQ(name(dates[1]), QStringLiteral("to"));
}

TEST_F(TransactionViewTest, CustomRangeRunsToTheEndOfItsLastDay)
{
    TransactionFilterProxy* proxy = view->filterProxy();
    QComboBox* date = view->findChildren<QComboBox*>().at(0);
    QFrame* rangeRow = nullptr;
    for (QFrame* f : view->findChildren<QFrame*>())
        if (f->findChild<QDateTimeEdit*>()) rangeRow = f;
    ASSERT_NE(rangeRow, nullptr);
    EXPECT_TRUE(rangeRow->isHidden());
    view->chooseDate(date->findText(QStringLiteral("Range...")));
    EXPECT_FALSE(rangeRow->isHidden());

    // Block 5's day as the whole range: every block of that day, none of the next.
    const QDateTime five = QDateTime::fromSecsSinceEpoch(chain->Index(5)->nTime);
    const QList<QDateTimeEdit*> edits = rangeRow->findChildren<QDateTimeEdit*>();
    ASSERT_EQ(edits.size(), 2);
    edits[0]->setDate(five.date());
    edits[1]->setDate(five.date());
    int expected = 0;
    for (int h = 1; h <= chain->TipHeight(); h++)
        if (QDateTime::fromSecsSinceEpoch(chain->Index(h)->nTime).date() == five.date()) expected++;
    EXPECT_EQ(proxy->rowCount(), expected);
    // From after to: nothing.
    edits[0]->setDate(five.date().addDays(1));
    EXPECT_EQ(proxy->rowCount(), 0);

    view->chooseDate(date->findText(QStringLiteral("All")));
    EXPECT_TRUE(rangeRow->isHidden());
    EXPECT_EQ(proxy->rowCount(), chain->TipHeight());
}

TEST_F(TransactionViewTest, ExportWritesTheFilteredRowsQuoted)
{
    QTemporaryDir dir;
    // Only block 1's reward passes.
    view->findChildren<QLineEdit*>().at(0)->setText(QString());
    view->filterProxy()->setAddressPrefix(view->filterProxy()->index(chain->TipHeight() - 1, 0)
                                              .data(TTM::RoleAddress)
                                              .toString());
    ASSERT_EQ(view->filterProxy()->rowCount(), 1);
    const QModelIndex row = view->filterProxy()->index(0, 0);
    const QString csv = Export(dir.filePath(QStringLiteral("history")));  // the suffix is added
    const QString expected =
        QStringLiteral("\"Confirmed\",\"Date\",\"Type\",\"Label\",\"Address\",\"Amount\",\"ID\"\n") +
        QStringLiteral("\"true\",\"%1\",\"Mined\",\"\",\"%2\",\"%3\",\"%4\"\n")
            .arg(row.data(TTM::RoleDate).toDateTime().toString(Qt::ISODate), row.data(TTM::RoleAddress).toString(),
                 row.data(TTM::RoleFormattedAmount).toString(), IdOf(1));
    EXPECT_EQ(ReadAll(dir.filePath(QStringLiteral("history.csv"))).toStdString(), expected.toStdString());
    EXPECT_TRUE(csv.isEmpty());

    // A file that cannot be written: the critical box, and nothing else.
    OnNextModal([](QWidget* w) {
        AnswerFileDialog(w, QStringLiteral("/nonexistent-dir/x.csv"));
        OnNextModal([](QWidget* box) {
            QMessageBox* message = qobject_cast<QMessageBox*>(box);
            ASSERT_NE(message, nullptr);
            EXPECT_EQ(message->windowTitle(), QStringLiteral("Error exporting"));
            EXPECT_EQ(message->text(), QStringLiteral("Could not write to file /nonexistent-dir/x.csv."));
            EXPECT_EQ((QAbstractButton*)message->defaultButton(), message->button(QMessageBox::Abort));
            message->button(QMessageBox::Abort)->click();
        });
    });
    view->exportClicked();
}

TEST_F(TransactionViewTest, FocusDetailsAndCopies)
{
    TTM* table = model->getTransactionTableModel();
    int sourceRow = -1;
    for (int i = 0; i < table->rowCount(); i++)
        if (table->index(i, 0).data(TTM::RoleTxId).toString() == IdOf(3)) sourceRow = i;
    ASSERT_GE(sourceRow, 0);
    view->focusTransaction(table->index(sourceRow, 0));
    const QModelIndex current = view->tableView()->currentIndex();
    ASSERT_TRUE(current.isValid());
    EXPECT_EQ(current.data(TTM::RoleTxId).toString(), IdOf(3));

    // The details dialog shows the description of the selected row.
    view->tableView()->selectRow(current.row());
    QString html;
    OnNextModal([&html](QWidget* w) {
        html = w->findChild<QTextEdit*>(QStringLiteral("detailText"))->toPlainText();
        EXPECT_EQ(w->windowTitle(), QStringLiteral("Transaction details"));
        w->findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Close)->click();
    });
    QMetaObject::invokeMethod(view.get(), "showDetails");
    EXPECT_TRUE(html.contains(QString::fromStdString(chain->Mined().Coinbase(3).GetHash().GetHex()))) << html.toStdString();
    EXPECT_TRUE(html.contains(QStringLiteral("Source: Generated")));

    QMetaObject::invokeMethod(view.get(), "copyTxID");
    EXPECT_EQ(QApplication::clipboard()->text(), IdOf(3));

    // A transaction the filters hide selects nothing.
    view->filterProxy()->setTypeFilter(0);
    view->tableView()->setCurrentIndex(QModelIndex());
    view->focusTransaction(table->index(sourceRow, 0));
    EXPECT_FALSE(view->tableView()->currentIndex().isValid());
}

TEST_F(TransactionViewTest, EditLabelOpensTheDialogThatFitsTheAddress)
{
    TransactionFilterProxy* proxy = view->filterProxy();
    const int row = proxy->rowCount() - 1;  // block 1's reward
    const QString address = proxy->index(row, 0).data(TTM::RoleAddress).toString();
    ASSERT_FALSE(address.isEmpty());
    view->tableView()->selectRow(row);

    struct Seen {
        QString title, address;
    };
    auto editLabel = [this]() {
        Seen seen;
        OnNextModal([&seen](QWidget* w) {
            seen.title = w->windowTitle();
            seen.address = w->findChild<QLineEdit*>(QStringLiteral("addressEdit"))->text();
            QMetaObject::invokeMethod(w, "reject");
        });
        QMetaObject::invokeMethod(view.get(), "editLabel");
        return seen;
    };
    // Not in the book yet: a new sending entry, preset with the address.
    Seen seen = editLabel();
    EXPECT_EQ(seen.title, QStringLiteral("New sending address"));
    EXPECT_EQ(seen.address, address);

    // Once the book holds it as one of the wallet's own: the receiving entry's editor.
    {
        LOCK(wallet->cs_wallet);
        ASSERT_TRUE(wallet->SetAddressBookName(CCaldrixAddress(address.toStdString()).Get(), "first reward"));
    }
    QCoreApplication::processEvents();
    ASSERT_NE(model->getAddressTableModel()->lookupAddress(address), -1);
    seen = editLabel();
    EXPECT_EQ(seen.title, QStringLiteral("Edit receiving address"));
    EXPECT_EQ(seen.address, address);
}

}  // namespace
