/*
 * Shows the sending or the receiving addresses in a sorted table, with actions to copy, edit, add,
 * delete, export, sign and verify. It serves either as a picker, which closes with a chosen
 * address, or as an embedded page that done refuses to close. The constructor fixes both choices;
 * setModel then puts a sorting and filtering proxy between the address table and the view. Rows
 * taken from the view are therefore proxy rows and need mapping before they are used on the model.
 * Signing and verifying happen elsewhere: signals carry the selected address out.
 */
#include "gui/pages/addressbookpage.h"

#include <QFont>
#include <QFontMetrics>
#include <QHeaderView>
#include <QMenu>
#include <QMessageBox>
#include <QSortFilterProxyModel>
#include <QStyle>

#include <algorithm>

#include "gui/dialogs/editaddressdialog.h"
#include "gui/models/addresstablemodel.h"
#include "gui/util/csvwriter.h"
#include "gui/util/guiutil.h"
#include "ui_addressbookpage.h"

namespace {

// The characters of an address as base58 writes it.
const int kAddressLength = 34;

}  // namespace

AddressBookPage::AddressBookPage(Mode modeIn, Tabs tabIn, QWidget* parent)
    : QDialog(parent),
      ui(new Ui_AddressBookPage),
      model(nullptr),
      optionsModel(nullptr),
      mode(modeIn),
      tab(tabIn),
      proxyModel(nullptr),
      contextMenu(nullptr),
      deleteAction(nullptr)
{
    // The generated setupUi also connects slots by object name, which is how
    // on_newAddressButton_clicked gets its button; renaming only one of the two breaks the link
    // without a compile error.
    ui->setupUi(this);

    // These three show their text only; sign and verify keep their pictures.
    ui->newAddressButton->setIcon(QIcon());
    ui->copyToClipboard->setIcon(QIcon());
    ui->deleteButton->setIcon(QIcon());
    ui->showQRCode->setVisible(false);

    switch (mode) {
    case PickerMode:
        connect(ui->tableView, &QTableView::doubleClicked, this, &QDialog::accept);
        // Double-click means pick here, so it must not open a cell editor as well.
        ui->tableView->setEditTriggers(QAbstractItemView::NoEditTriggers);
        ui->tableView->setFocus();
        break;
    case PageMode:
        // An embedded page has no result to accept or cancel.
        ui->buttonBox->setVisible(false);
        break;
    }

    switch (tab) {
    case SendingAddresses:
        ui->labelExplanation->setVisible(false);
        ui->deleteButton->setVisible(true);
        ui->signMessage->setVisible(false);
        break;
    case ReceivingAddresses:
        ui->deleteButton->setVisible(false);
        ui->signMessage->setVisible(true);
        break;
    }

    QAction* copyAddressAction = new QAction(ui->copyToClipboard->text(), this);
    QAction* copyLabelAction = new QAction(tr("Copy &Label"), this);
    QAction* editAction = new QAction(tr("&Edit"), this);
    QAction* showQRCodeAction = new QAction(ui->showQRCode->text(), this);
    QAction* signMessageAction = new QAction(ui->signMessage->text(), this);
    QAction* verifyMessageAction = new QAction(ui->verifyMessage->text(), this);
    // A member, unlike the other actions, because selectionChanged switches it. It is created for
    // both tabs, even though only the sending tab puts it in the menu, since selectionChanged uses
    // it on both.
    deleteAction = new QAction(ui->deleteButton->text(), this);

    contextMenu = new QMenu(this);
    contextMenu->addAction(copyAddressAction);
    contextMenu->addAction(copyLabelAction);
    contextMenu->addAction(editAction);
    if (tab == SendingAddresses) contextMenu->addAction(deleteAction);
    contextMenu->addSeparator();
    contextMenu->addAction(showQRCodeAction);
    // Signing needs the private key, which the wallet has for its receiving addresses; for someone
    // else's address only verifying makes sense.
    if (tab == ReceivingAddresses) contextMenu->addAction(signMessageAction);
    else
        contextMenu->addAction(verifyMessageAction);

    connect(copyAddressAction, &QAction::triggered, this, &AddressBookPage::on_copyToClipboard_clicked);
    connect(copyLabelAction, &QAction::triggered, this, &AddressBookPage::onCopyLabelAction);
    connect(editAction, &QAction::triggered, this, &AddressBookPage::onEditAction);
    connect(deleteAction, &QAction::triggered, this, &AddressBookPage::on_deleteButton_clicked);
    connect(showQRCodeAction, &QAction::triggered, this, &AddressBookPage::on_showQRCode_clicked);
    connect(signMessageAction, &QAction::triggered, this, &AddressBookPage::on_signMessage_clicked);
    connect(verifyMessageAction, &QAction::triggered, this, &AddressBookPage::on_verifyMessage_clicked);

    connect(ui->tableView, &QWidget::customContextMenuRequested, this, &AddressBookPage::contextualMenu);
    connect(ui->buttonBox, &QDialogButtonBox::accepted, this, &QDialog::accept);
}

AddressBookPage::~AddressBookPage() { delete ui; }

void AddressBookPage::setModel(AddressTableModel* modelIn)
{
    model = modelIn;
    // Without a model the view gets no selection model from here, which is why the handlers below
    // test for one.
    if (!model) return;

    proxyModel = new QSortFilterProxyModel(this);
    proxyModel->setSourceModel(model);
    // Rows are sorted and filtered again when the source changes, so a proxy row number is only
    // good until the next change.
    proxyModel->setDynamicSortFilter(true);
    proxyModel->setSortCaseSensitivity(Qt::CaseInsensitive);
    proxyModel->setFilterCaseSensitivity(Qt::CaseInsensitive);
    // The proxy compares the model's RoleType data, not the displayed text, with the type of this
    // tab, so both tabs can share one address table.
    proxyModel->setFilterRole(AddressTableModel::RoleType);
    proxyModel->setFilterFixedString(tab == SendingAddresses ? AddressTableModel::Send : AddressTableModel::Receive);

    ui->tableView->setModel(proxyModel);
    ui->tableView->sortByColumn(AddressTableModel::Label, Qt::AscendingOrder);
    // 320 pixels hold an address in the usual font sizes; from 12 points on an address needs
    // more and was cut short with an ellipsis. The label column, which stretches, gives it up.
    const QFont addressFont = GUIUtil::caldrixAddressFont().resolve(ui->tableView->font());
    // The same margin Qt's common style leaves on each side of an item's text.
    const int textMargin = ui->tableView->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, ui->tableView) + 1;
    // W is about the widest character, so the result is an upper estimate for a real address in a
    // proportional font.
    const int addressWidth =
        QFontMetrics(addressFont).horizontalAdvance(QString(kAddressLength, QLatin1Char('W'))) + 2 * textMargin + 1;
    // With a W of 8 pixels and a margin of 3, the address needs 34 * 8 + 2 * 3 + 1 = 279 pixels
    // and the column stays at 320; with a W of 10 it needs 347 and gets them.
    ui->tableView->horizontalHeader()->resizeSection(AddressTableModel::Address, std::max(320, addressWidth));
    ui->tableView->horizontalHeader()->setSectionResizeMode(AddressTableModel::Label, QHeaderView::Stretch);

    // Has to come after the view's setModel, which creates the selection model connected here.
    connect(ui->tableView->selectionModel(), &QItemSelectionModel::selectionChanged, this,
            &AddressBookPage::selectionChanged);
    // Connected to the source model, so selectNewAddress receives source rows. It also comes after
    // setSourceModel: Qt calls slots in the order of connection, so the proxy has taken in the new
    // row before it is asked to map it.
    connect(model, &QAbstractItemModel::rowsInserted, this, &AddressBookPage::selectNewAddress);

    // Nothing is selected yet, so this puts the buttons in their disabled starting state.
    selectionChanged();
}

void AddressBookPage::setOptionsModel(OptionsModel* optionsModelIn) { optionsModel = optionsModelIn; }

void AddressBookPage::on_copyToClipboard_clicked()
{
    GUIUtil::copyEntryData(ui->tableView, AddressTableModel::Address);
}

void AddressBookPage::onCopyLabelAction() { GUIUtil::copyEntryData(ui->tableView, AddressTableModel::Label); }

void AddressBookPage::onEditAction()
{
    if (!ui->tableView->selectionModel()) return;
    const QModelIndexList indexes = ui->tableView->selectionModel()->selectedRows();
    if (indexes.isEmpty()) return;

    EditAddressDialog dlg(tab == SendingAddresses ? EditAddressDialog::EditSending : EditAddressDialog::EditReceiving);
    dlg.setModel(model);
    // The dialog edits the source model: proxy rows are sorted and filtered.
    const QModelIndex origIndex = proxyModel->mapToSource(indexes.at(0));
    dlg.loadRow(origIndex.row());
    dlg.exec();
}

void AddressBookPage::on_newAddressButton_clicked()
{
    if (!model) return;

    EditAddressDialog dlg(tab == SendingAddresses ? EditAddressDialog::NewSending : EditAddressDialog::NewReceiving,
                          this);
    dlg.setModel(model);
    if (dlg.exec() != QDialog::Accepted) return;
    // Must be set before the lookup below, as selectNewAddress compares the row with it. It stays
    // set until a matching row turns up.
    addressToSelect = dlg.getAddress();

    // The wallet's notification is queued and usually comes after this; should it already
    // have been delivered, the row is there now and is selected at once.
    const int sourceRow = model->lookupAddress(addressToSelect);
    // Called with the arguments rowsInserted would carry: an invalid parent for the top level and
    // a range of one row. A match clears addressToSelect, so a notification that arrives later
    // does not select the row again.
    if (sourceRow >= 0) selectNewAddress(QModelIndex(), sourceRow, sourceRow);
}

void AddressBookPage::on_deleteButton_clicked()
{
    QTableView* table = ui->tableView;
    if (!table->selectionModel()) return;
    const QModelIndexList indexes = table->selectionModel()->selectedRows();
    if (indexes.isEmpty()) return;
    // The proxy passes this to the address table, which deletes sending entries only.
    table->model()->removeRow(indexes.at(0).row());
}

// Returns an empty string without a model or a selection. done reads that as nothing picked, while
// the sign and verify signals pass it on as it is.
QString AddressBookPage::selectedAddress() const
{
    QString addr;
    if (!ui->tableView->selectionModel()) return addr;
    // Asks for the address column of each selected row, whichever cell was clicked; with several
    // rows the last one listed wins.
    for (const QModelIndex& index : ui->tableView->selectionModel()->selectedRows(AddressTableModel::Address))
        addr = index.data().toString();
    return addr;
}

void AddressBookPage::on_signMessage_clicked() { emit signMessage(selectedAddress()); }

void AddressBookPage::on_verifyMessage_clicked() { emit verifyMessage(selectedAddress()); }

void AddressBookPage::on_showQRCode_clicked()
{
    // No QR-code display in this program: the button stays hidden and the menu entry inert.
}

// Runs on each selection change and once from setModel. With a row selected it sets both the
// visibility and the enabled state for the tab; with none it only disables, so the buttons keep
// their places and the layout does not jump.
void AddressBookPage::selectionChanged()
{
    QTableView* table = ui->tableView;
    if (!table->selectionModel()) return;

    if (table->selectionModel()->hasSelection()) {
        switch (tab) {
        case SendingAddresses:
            ui->deleteButton->setEnabled(true);
            ui->deleteButton->setVisible(true);
            deleteAction->setEnabled(true);
            ui->signMessage->setEnabled(false);
            ui->signMessage->setVisible(false);
            ui->verifyMessage->setEnabled(true);
            ui->verifyMessage->setVisible(true);
            break;
        case ReceivingAddresses:
            // A receiving address is the wallet's own key: it is never deleted.
            ui->deleteButton->setEnabled(false);
            ui->deleteButton->setVisible(false);
            deleteAction->setEnabled(false);
            ui->signMessage->setEnabled(true);
            ui->signMessage->setVisible(true);
            ui->verifyMessage->setEnabled(false);
            ui->verifyMessage->setVisible(false);
            break;
        }
        ui->copyToClipboard->setEnabled(true);
        ui->showQRCode->setEnabled(true);
    } else {
        ui->deleteButton->setEnabled(false);
        ui->showQRCode->setEnabled(false);
        ui->copyToClipboard->setEnabled(false);
        ui->signMessage->setEnabled(false);
        ui->verifyMessage->setEnabled(false);
    }
}

// QDialog's accept and reject both end here, so the OK button, a double-click and Escape all pass
// through these checks.
void AddressBookPage::done(int retval)
{
    QTableView* table = ui->tableView;
    // The embedded page is never closed, neither by Escape nor by the dialog machinery.
    if (!table->selectionModel() || !model || mode == PageMode) return;

    // Stored on a cancel too, so a caller has to look at the result code before using it.
    pickedAddress = selectedAddress();
    // Accepting with no row selected becomes a rejection; a result of Accepted therefore comes
    // with a non-empty address.
    QDialog::done(pickedAddress.isEmpty() ? QDialog::Rejected : retval);
}

void AddressBookPage::exportClicked()
{
    const QString filename = GUIUtil::getSaveFileName(this, tr("Export Address Book Data"), QString(),
                                                      tr("Comma separated file (*.csv)"), nullptr);
    // An empty name means the user cancelled the file dialog.
    if (filename.isEmpty()) return;

    CSVModelWriter writer(filename);
    // The proxy, so the file holds this page's tab in the table's order.
    writer.setModel(proxyModel);
    // EditRole asks the model for the value as it would be edited rather than the text made for
    // display.
    writer.addColumn(QStringLiteral("Label"), AddressTableModel::Label, Qt::EditRole);
    writer.addColumn(QStringLiteral("Address"), AddressTableModel::Address, Qt::EditRole);

    if (!writer.write()) {
        QMessageBox::critical(this, tr("Error exporting"), tr("Could not write to file %1.").arg(filename),
                              QMessageBox::Abort, QMessageBox::Abort);
    }
}

void AddressBookPage::contextualMenu(const QPoint& point)
{
    // The point is in viewport coordinates, as both indexAt here and mapToGlobal below expect.
    // Over the empty area under the last row the index is invalid and no menu opens.
    const QModelIndex index = ui->tableView->indexAt(point);
    // At the row the menu is for: opened from the keyboard, the mouse may rest anywhere.
    if (index.isValid()) contextMenu->exec(ui->tableView->viewport()->mapToGlobal(point));
}

void AddressBookPage::selectNewAddress(const QModelIndex& parent, int begin, int /*end*/)
{
    if (!proxyModel) return;
    // begin is a source row. A row the filter hides, such as a new receiving address on the
    // sending tab, maps to an invalid index and is passed over below.
    const QModelIndex idx = proxyModel->mapFromSource(model->index(begin, AddressTableModel::Address, parent));
    if (idx.isValid() && idx.data(Qt::EditRole).toString() == addressToSelect) {
        ui->tableView->setFocus();
        // The view counts in proxy rows: an address added as source row 7 may be sorted to row 2,
        // and it is row 2 that must be selected.
        ui->tableView->selectRow(idx.row());
        // Done once: rows inserted later no longer match, so they cannot take the focus or the
        // user's selection.
        addressToSelect.clear();
    }
}
