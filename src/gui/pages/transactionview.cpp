/*
 * Builds the history page's widgets and turns what the user picks in them into calls on one filter
 * proxy, which the table shows and the export reads. The constructor makes and connects everything
 * without a model; setModel later creates the proxy, and until then the filter slots return early
 * on the null pointer. Each filter slot decodes its own control, from combo item data, search text
 * or a parsed amount, and sets one criterion, so the criteria combine inside the proxy. Table
 * indexes belong to the proxy, so focusTransaction maps a source index before using it. Copying,
 * label editing and details start from the selected rows.
 */
#include "gui/pages/transactionview.h"

#include <QAction>
#include <QComboBox>
#include <QDateTimeEdit>
#include <QDoubleValidator>
#include <QFrame>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionViewItem>
#include <QTableView>
#include <QVBoxLayout>

#include "chain/txcheck.h"
#include "gui/dialogs/editaddressdialog.h"
#include "gui/dialogs/transactiondescdialog.h"
#include "gui/models/addresstablemodel.h"
#include "gui/models/optionsmodel.h"
#include "gui/models/transactionrecord.h"
#include "gui/models/transactiontablemodel.h"
#include "gui/models/walletmodel.h"
#include "gui/pages/transactionfilterproxy.h"
#include "gui/util/csvwriter.h"
#include "gui/util/guiutil.h"
#include "gui/util/units.h"

#include <QStyleOptionHeader>

#include <algorithm>

namespace {

// The header of the history table. Qt asks the style for an upward arrow on a descending
// column, and this platform's style draws it pointing up: over the newest-first history that
// read as oldest first. The arrow here points the way the values run, down for descending.
class HistoryHeaderView : public QHeaderView {
public:
    explicit HistoryHeaderView(QWidget* parent) : QHeaderView(Qt::Horizontal, parent) {}

protected:
    // Changes only what is painted: the sort order held by the header and the proxy stays as it
    // is, so code that asks for Qt::DescendingOrder still gets it.
    void initStyleOptionForIndex(QStyleOptionHeader* option, int logicalIndex) const override
    {
        // The base call has to come first, as it fills in sortIndicator. Swapping before it would
        // be overwritten.
        QHeaderView::initStyleOptionForIndex(option, logicalIndex);
        // The else matters: two independent tests would turn SortUp into SortDown and straight
        // back again. A column without an indicator matches neither and keeps none.
        if (option->sortIndicator == QStyleOptionHeader::SortUp)
            option->sortIndicator = QStyleOptionHeader::SortDown;
        else if (option->sortIndicator == QStyleOptionHeader::SortDown)
            option->sortIndicator = QStyleOptionHeader::SortUp;
    }
};

}  // namespace

TransactionView::TransactionView(QWidget* parent) : QWidget(parent)
{
    setContentsMargins(0, 0, 0, 0);

    QHBoxLayout* hlayout = new QHBoxLayout();
    hlayout->setContentsMargins(0, 0, 0, 0);
    hlayout->setSpacing(5);
    hlayout->addSpacing(26);

    dateWidget = new QComboBox(this);
    dateWidget->setFixedWidth(121);
    // The second argument is what chooseDate reads back, so entries can be moved or translated
    // without touching the slot.
    dateWidget->addItem(tr("All"), All);
    dateWidget->addItem(tr("Today"), Today);
    dateWidget->addItem(tr("This week"), ThisWeek);
    dateWidget->addItem(tr("This month"), ThisMonth);
    dateWidget->addItem(tr("Last month"), LastMonth);
    dateWidget->addItem(tr("This year"), ThisYear);
    dateWidget->addItem(tr("Range..."), Range);
    hlayout->addWidget(dateWidget);

    typeWidget = new QComboBox(this);
    typeWidget->setFixedWidth(121);
    // Here the item data is a type mask that goes to the proxy unchanged. An entry covering two
    // record types joins their bits: types 1 and 3, for instance, would give 2 | 8 = 10.
    typeWidget->addItem(tr("All"), TransactionFilterProxy::ALL_TYPES);
    typeWidget->addItem(tr("Received with"), TransactionFilterProxy::TYPE(TransactionRecord::TypeReceivedWithAddress) |
                                                 TransactionFilterProxy::TYPE(TransactionRecord::TypeReceivedFromOther));
    typeWidget->addItem(tr("Sent to"), TransactionFilterProxy::TYPE(TransactionRecord::TypeSentToAddress) |
                                           TransactionFilterProxy::TYPE(TransactionRecord::TypeSentToOther));
    typeWidget->addItem(tr("To yourself"), TransactionFilterProxy::TYPE(TransactionRecord::TypeSentToSelf));
    typeWidget->addItem(tr("Mined"), TransactionFilterProxy::TYPE(TransactionRecord::TypeMined));
    typeWidget->addItem(tr("Other"), TransactionFilterProxy::TYPE(TransactionRecord::TypeOther));
    hlayout->addWidget(typeWidget);

    addressWidget = new QLineEdit(this);
    addressWidget->setPlaceholderText(tr("Enter address or label to search"));
    hlayout->addWidget(addressWidget);

    amountWidget = new QLineEdit(this);
    amountWidget->setPlaceholderText(tr("Min amount"));
    amountWidget->setFixedWidth(97);
    // What the check takes is what the filter reads: a point, no group separator.
    QDoubleValidator* amountValidator = new QDoubleValidator(0, 1e20, 8, this);
    amountValidator->setLocale(GUIUtil::plainNumberLocale());
    amountWidget->setValidator(amountValidator);
    hlayout->addWidget(amountWidget);

    QVBoxLayout* vlayout = new QVBoxLayout(this);
    vlayout->setContentsMargins(0, 0, 0, 0);
    vlayout->setSpacing(0);

    QTableView* view = new QTableView(this);
    // Sections clickable and highlighting as the table's own header's are.
    HistoryHeaderView* header = new HistoryHeaderView(view);
    header->setSectionsClickable(true);
    header->setHighlightSections(true);
    view->setHorizontalHeader(header);
    vlayout->addLayout(hlayout);
    // This call also creates dateFrom and dateTo, so it must run before the tab order below uses
    // them. The frame comes back without a parent and gets one by being added to this layout.
    vlayout->addWidget(createDateRangeWidget());
    vlayout->addWidget(view);
    vlayout->setSpacing(0);
    // Lines the filter bar's right edge up with the table's last column.
    const int width = view->verticalScrollBar()->sizeHint().width();
    hlayout->addSpacing(width + 2);

    // The spacing reserved at the end of the filter bar counts on the scroll bar being there even
    // when the rows fit.
    view->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // Tab then leaves the table for the next control instead of walking from cell to cell.
    view->setTabKeyNavigation(false);
    // With this policy the view emits customContextMenuRequested, which contextualMenu is
    // connected to, instead of handling the request itself.
    view->setContextMenuPolicy(Qt::CustomContextMenu);
    transactionView = view;

    QAction* copyAddressAction = new QAction(tr("Copy address"), this);
    QAction* copyLabelAction = new QAction(tr("Copy label"), this);
    QAction* copyAmountAction = new QAction(tr("Copy amount"), this);
    QAction* copyTxIDAction = new QAction(tr("Copy transaction ID"), this);
    QAction* editLabelAction = new QAction(tr("Edit label"), this);
    QAction* showDetailsAction = new QAction(tr("Show transaction details"), this);

    // Made without a parent, so the destructor has to delete it. The actions are children of this
    // widget; the menu only lists them.
    contextMenu = new QMenu();
    contextMenu->addAction(copyAddressAction);
    contextMenu->addAction(copyLabelAction);
    contextMenu->addAction(copyAmountAction);
    contextMenu->addAction(copyTxIDAction);
    contextMenu->addAction(editLabelAction);
    contextMenu->addAction(showDetailsAction);

    // activated reports choices made by the user, including picking the current entry again, but
    // not an index set from code. Code that changes a combo must call the slot itself for the
    // filter to follow.
    connect(dateWidget, qOverload<int>(&QComboBox::activated), this, &TransactionView::chooseDate);
    connect(typeWidget, qOverload<int>(&QComboBox::activated), this, &TransactionView::chooseType);
    connect(addressWidget, &QLineEdit::textChanged, this, &TransactionView::changedPrefix);
    connect(amountWidget, &QLineEdit::textChanged, this, &TransactionView::changedAmount);

    // One signal relayed to another: listeners receive the proxy's index, not one of the
    // transaction table.
    connect(view, &QTableView::doubleClicked, this, &TransactionView::doubleClicked);
    connect(view, &QTableView::customContextMenuRequested, this, &TransactionView::contextualMenu);

    connect(copyAddressAction, &QAction::triggered, this, &TransactionView::copyAddress);
    connect(copyLabelAction, &QAction::triggered, this, &TransactionView::copyLabel);
    connect(copyAmountAction, &QAction::triggered, this, &TransactionView::copyAmount);
    connect(copyTxIDAction, &QAction::triggered, this, &TransactionView::copyTxID);
    connect(editLabelAction, &QAction::triggered, this, &TransactionView::editLabel);
    connect(showDetailsAction, &QAction::triggered, this, &TransactionView::showDetails);

    // The range row, made after the table, sits above it: Tab goes through it before the table.
    setTabOrder(amountWidget, dateFrom);
    setTabOrder(dateFrom, dateTo);
    setTabOrder(dateTo, transactionView);

    GUIUtil::nameUnlabelledControls(this);
}

TransactionView::~TransactionView() { delete contextMenu; }

// The order counts: the proxy gets its source and sort settings first, then the view gets the
// proxy, and only then are columns sized, since the header has no sections before it has a model.
// A null model returns before any of this.
void TransactionView::setModel(WalletModel* modelIn)
{
    model = modelIn;
    if (!model) return;

    transactionProxyModel = new TransactionFilterProxy(this);
    transactionProxyModel->setSourceModel(model->getTransactionTableModel());
    // Rows are filtered and placed again as the source model changes, without a new call to sort.
    transactionProxyModel->setDynamicSortFilter(true);
    transactionProxyModel->setSortCaseSensitivity(Qt::CaseInsensitive);
    transactionProxyModel->setFilterCaseSensitivity(Qt::CaseInsensitive);
    // The base class comparison then works on EditRole values; display text would order formatted
    // dates and amounts by their characters.
    transactionProxyModel->setSortRole(Qt::EditRole);

    transactionView->setModel(transactionProxyModel);
    transactionView->setAlternatingRowColors(true);
    // selectedRows() reports only rows selected in full, and editLabel and showDetails depend on
    // it, so selection has to go by whole rows.
    transactionView->setSelectionBehavior(QAbstractItemView::SelectRows);
    transactionView->setSelectionMode(QAbstractItemView::ExtendedSelection);
    transactionView->setSortingEnabled(true);
    // Newest first is the order the source model already keeps, so this opening sort lets the
    // proxy take over that order instead of sorting a large history.
    transactionView->sortByColumn(TransactionTableModel::Date, Qt::DescendingOrder);
    transactionView->verticalHeader()->hide();

    // Fixed widths were measured on one platform's fonts; elsewhere dates wrapped onto two
    // lines. The date and type columns take the width of their contents (the header measures
    // at most its default sample of rows, so a large history costs no more), the address the
    // rest. Amounts differ in length, so a sample can miss the widest one: that column is as
    // wide as the widest amount any row can show.
    QHeaderView* header = transactionView->horizontalHeader();
    header->resizeSection(TransactionTableModel::Status, 23);
    header->setSectionResizeMode(TransactionTableModel::Date, QHeaderView::ResizeToContents);
    header->setSectionResizeMode(TransactionTableModel::Type, QHeaderView::ResizeToContents);
    header->setSectionResizeMode(TransactionTableModel::ToAddress, QHeaderView::Stretch);
    resizeAmountColumn();
    if (OptionsModel* options = model->getOptionsModel())
        connect(options, &OptionsModel::displayUnitChanged, this, &TransactionView::resizeAmountColumn);
}

// Runs once from setModel and again whenever the display unit changes, because the same amount has
// a different length in each unit. The width is computed from a made-up text, so no row is read.
void TransactionView::resizeAmountColumn()
{
    OptionsModel* options = model ? model->getOptionsModel() : nullptr;
    const int unit = options ? options->getDisplayUnit() : CaldrixUnits::KUVAR;
    // The longest amount in this unit fills every digit place; each digit is drawn as the
    // widest one of the font, and an amount not yet in the balance is shown in brackets.
    QString widest = QStringLiteral("[") + CaldrixUnits::format(unit, -(MAX_MONEY - 1)) + QStringLiteral("]");
    const QFontMetrics metrics(transactionView->font());
    // In a proportional font a 1 may be narrower than an 8, so the text is rebuilt from the widest
    // digit. If that is 8, an amount such as [-99.99] is measured as [-88.88]; sign, brackets and
    // separators stay.
    QChar widestDigit = QLatin1Char('0');
    for (char digit = '1'; digit <= '9'; digit++)
        if (metrics.horizontalAdvance(QLatin1Char(digit)) > metrics.horizontalAdvance(widestDigit))
            widestDigit = QLatin1Char(digit);
    for (QChar& c : widest)
        if (c.isDigit()) c = widestDigit;

    QStyleOptionViewItem option;
    option.initFrom(transactionView);
    // The style measures the text only when the option says it has some; without this flag the
    // width would leave it out.
    option.features = QStyleOptionViewItem::HasDisplay;
    option.text = widest;
    option.displayAlignment = Qt::AlignRight | Qt::AlignVCenter;
    // Asking the style, not just the font metrics, includes the margins it puts around an item's
    // text.
    const int cell =
        transactionView->style()->sizeFromContents(QStyle::CT_ItemViewItem, &option, QSize(), transactionView).width();
    // The grid line is drawn inside the section and takes one pixel from the cell.
    const int grid = transactionView->showGrid() ? 1 : 0;
    QHeaderView* header = transactionView->horizontalHeader();
    // In Stretch or ResizeToContents mode the header would set the width itself; Interactive keeps
    // the size given here and lets the user drag it. The size hint below keeps the column title
    // from being cut when it is wider than the amounts.
    header->setSectionResizeMode(TransactionTableModel::Amount, QHeaderView::Interactive);
    header->resizeSection(TransactionTableModel::Amount,
                          std::max(cell + grid, header->sectionSizeHint(TransactionTableModel::Amount)));
}

// Depends only on its arguments and the local time zone, so any date can be passed as today. All,
// and any value without a case of its own, gets the full span from MIN_DATE to MAX_DATE.
QPair<QDateTime, QDateTime> TransactionView::dateRangeFor(int dateEnum, const QDate& today)
{
    const QDateTime max = TransactionFilterProxy::MAX_DATE;
    switch (dateEnum) {
    case Today:
        // startOfDay gives the first moment that exists on that date, also in zones where a clock
        // change skips midnight.
        return qMakePair(today.startOfDay(), max);
    case ThisWeek:
        // Weeks start on Monday: a Sunday (day 7) is six days after it.
        return qMakePair(today.addDays(-(today.dayOfWeek() - 1)).startOfDay(), max);
    case ThisMonth:
        return qMakePair(QDate(today.year(), today.month(), 1).startOfDay(), max);
    // Stepping back from the first of the month avoids uneven month lengths and crosses the year:
    // for 15 January 2024 first is 1 January 2024, and the range starts on 1 December 2023.
    case LastMonth: {
        const QDate first(today.year(), today.month(), 1);
        return qMakePair(first.addMonths(-1).startOfDay(), first.startOfDay());
    }
    case ThisYear:
        return qMakePair(QDate(today.year(), 1, 1).startOfDay(), max);
    default:
        return qMakePair(TransactionFilterProxy::MIN_DATE, max);
    }
}

void TransactionView::chooseDate(int idx)
{
    if (!transactionProxyModel) return;
    // Hidden for every choice first, then shown again for Range alone, so moving from Range to a
    // preset leaves no stale row on screen.
    dateRangeWidget->setVisible(false);
    const int choice = dateWidget->itemData(idx).toInt();
    if (choice == Range) {
        dateRangeWidget->setVisible(true);
        // Applied at once, because the two date edits signal only when a date changes and would
        // otherwise leave the previous filter in force.
        dateRangeChanged();
        return;
    }
    const QPair<QDateTime, QDateTime> range = dateRangeFor(choice, QDate::currentDate());
    transactionProxyModel->setDateRange(range.first, range.second);
}

void TransactionView::chooseType(int idx)
{
    if (!transactionProxyModel) return;
    // Read as unsigned: ALL_TYPES is 4294967295, beyond the largest int, 2147483647.
    transactionProxyModel->setTypeFilter(typeWidget->itemData(idx).toUInt());
}

void TransactionView::changedPrefix(const QString& prefix)
{
    if (!transactionProxyModel) return;
    transactionProxyModel->setAddressPrefix(prefix);
}

void TransactionView::changedAmount(const QString& amount)
{
    if (!transactionProxyModel) return;
    OptionsModel* options = model ? model->getOptionsModel() : nullptr;
    const int unit = options ? options->getDisplayUnit() : CaldrixUnits::KUVAR;
    qint64 amountParsed = 0;
    // Empty or half-typed text does not parse, and the minimum goes back to 0. The proxy compares
    // absolute amounts, so 0 lets every row through on this criterion.
    if (!CaldrixUnits::parse(unit, amount, &amountParsed)) amountParsed = 0;
    transactionProxyModel->setMinAmount(amountParsed);
}

void TransactionView::exportClicked()
{
    const QString filename =
        GUIUtil::getSaveFileName(this, tr("Export Transaction Data"), QString(), tr("Comma separated file (*.csv)"));
    // A null name means no file was chosen, and nothing is written.
    if (filename.isNull()) return;

    CSVModelWriter writer(filename);
    // The proxy, not the table: exactly the rows the filters leave, in the shown order.
    writer.setModel(transactionProxyModel);
    // These roles describe the whole transaction, so column 0 serves for all of them. Type is the
    // exception, read from its own column through EditRole.
    writer.addColumn(tr("Confirmed"), 0, TransactionTableModel::RoleConfirmed);
    writer.addColumn(tr("Date"), 0, TransactionTableModel::RoleDate);
    writer.addColumn(tr("Type"), TransactionTableModel::Type, Qt::EditRole);
    writer.addColumn(tr("Label"), 0, TransactionTableModel::RoleLabel);
    writer.addColumn(tr("Address"), 0, TransactionTableModel::RoleAddress);
    writer.addColumn(tr("Amount"), 0, TransactionTableModel::RoleFormattedAmount);
    writer.addColumn(tr("ID"), 0, TransactionTableModel::RoleTxId);

    if (!writer.write())
        QMessageBox::critical(this, tr("Error exporting"), tr("Could not write to file %1.").arg(filename),
                              QMessageBox::Abort, QMessageBox::Abort);
}

void TransactionView::contextualMenu(const QPoint& point)
{
    // The point is in viewport coordinates, which indexAt expects and the mapping to the screen
    // below starts from. Below the last row the index is invalid and no menu opens.
    const QModelIndex index = transactionView->indexAt(point);
    // At the row the menu is for: opened from the keyboard, the mouse may rest anywhere.
    if (index.isValid()) contextMenu->exec(transactionView->viewport()->mapToGlobal(point));
}

void TransactionView::copyAddress()
{
    GUIUtil::copyEntryData(transactionView, 0, TransactionTableModel::RoleAddress);
}

void TransactionView::copyLabel() { GUIUtil::copyEntryData(transactionView, 0, TransactionTableModel::RoleLabel); }

void TransactionView::copyAmount()
{
    GUIUtil::copyEntryData(transactionView, 0, TransactionTableModel::RoleFormattedAmount);
}

void TransactionView::copyTxID() { GUIUtil::copyEntryData(transactionView, 0, TransactionTableModel::RoleTxId); }

void TransactionView::editLabel()
{
    // The view has no selection model until setModel has given it a model.
    if (!transactionView->selectionModel() || !model) return;
    const QModelIndexList selection = transactionView->selectionModel()->selectedRows();
    if (selection.isEmpty()) return;
    AddressTableModel* addressBook = model->getAddressTableModel();
    if (!addressBook) return;
    // Several rows can be selected; only the first one in the list is edited.
    const QString address = selection.at(0).data(TransactionTableModel::RoleAddress).toString();
    // A transaction without an address (a payment to a script, say) has nothing to label.
    if (address.isEmpty()) return;

    const int idx = addressBook->lookupAddress(address);
    if (idx == -1) {
        // Not in the book, for example a payment made outside this program: offer to add it.
        EditAddressDialog dlg(EditAddressDialog::NewSending, this);
        dlg.setModel(addressBook);
        dlg.setAddress(address);
        dlg.exec();
        return;
    }
    // The address is in the book, so its stored type decides whether the dialog opens for a
    // receiving or a sending entry.
    const QModelIndex modelIdx = addressBook->index(idx, 0, QModelIndex());
    const QString type = modelIdx.data(AddressTableModel::RoleType).toString();
    EditAddressDialog dlg(type == AddressTableModel::Receive ? EditAddressDialog::EditReceiving
                                                             : EditAddressDialog::EditSending,
                          this);
    dlg.setModel(addressBook);
    // idx is a row of the address book, so the dialog needs that model before it can load the row.
    dlg.loadRow(idx);
    dlg.exec();
}

void TransactionView::showDetails()
{
    if (!transactionView->selectionModel()) return;
    const QModelIndexList selection = transactionView->selectionModel()->selectedRows();
    if (selection.isEmpty()) return;
    // As in editLabel, only the first selected row is used. The dialog lives on the stack and exec
    // blocks until it is closed.
    TransactionDescDialog dlg(selection.at(0));
    dlg.exec();
}

QWidget* TransactionView::createDateRangeWidget()
{
    dateRangeWidget = new QFrame();
    dateRangeWidget->setFrameStyle(QFrame::Panel | QFrame::Raised);
    dateRangeWidget->setContentsMargins(1, 1, 1, 1);
    // Its labels keep the palette's dark text, so the frame paints its own light ground.
    dateRangeWidget->setAutoFillBackground(true);
    QHBoxLayout* layout = new QHBoxLayout(dateRangeWidget);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addSpacing(23);
    QLabel* fromCaption = new QLabel(tr("Range:"));
    layout->addWidget(fromCaption);

    dateFrom = new QDateTimeEdit(this);
    dateFrom->setDisplayFormat(QStringLiteral("dd/MM/yy"));
    dateFrom->setCalendarPopup(true);
    dateFrom->setMinimumWidth(100);
    // The range starts out as the last seven days up to today, ready for the first time Range is
    // chosen.
    dateFrom->setDate(QDate::currentDate().addDays(-7));
    layout->addWidget(dateFrom);
    QLabel* toCaption = new QLabel(tr("to"));
    layout->addWidget(toCaption);

    dateTo = new QDateTimeEdit(this);
    dateTo->setDisplayFormat(QStringLiteral("dd/MM/yy"));
    dateTo->setCalendarPopup(true);
    dateTo->setMinimumWidth(100);
    dateTo->setDate(QDate::currentDate());
    layout->addWidget(dateTo);
    layout->addStretch();
    // The captions name the two dates for screen readers.
    fromCaption->setBuddy(dateFrom);
    toCaption->setBuddy(dateTo);

    dateRangeWidget->setVisible(false);

    // Connected after the starting dates are set, so filling them in calls no slot.
    connect(dateFrom, &QDateTimeEdit::dateChanged, this, &TransactionView::dateRangeChanged);
    connect(dateTo, &QDateTimeEdit::dateChanged, this, &TransactionView::dateRangeChanged);
    return dateRangeWidget;
}

void TransactionView::dateRangeChanged()
{
    if (!transactionProxyModel) return;
    // The upper bound is the midnight after the chosen end date, so that day counts in full: 3
    // March to 5 March becomes 3 March 00:00 to 6 March 00:00, and a payment on the afternoon of
    // the 5th is shown.
    transactionProxyModel->setDateRange(dateFrom->date().startOfDay(), dateTo->date().addDays(1).startOfDay());
}

// idx must come from the transaction table, the proxy's source. If the filters hide that row, the
// mapping gives an invalid index and there is no row to scroll to; the filters are left as they
// are.
void TransactionView::focusTransaction(const QModelIndex& idx)
{
    if (!transactionProxyModel) return;
    const QModelIndex targetIdx = transactionProxyModel->mapFromSource(idx);
    transactionView->scrollTo(targetIdx);
    transactionView->setCurrentIndex(targetIdx);
    transactionView->setFocus();
}
