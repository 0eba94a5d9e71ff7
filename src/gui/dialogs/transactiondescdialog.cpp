/*
 * Asks the row for its description role once, at construction, and shows that HTML, so later
 * changes to the row do not appear here.
 */
#include "gui/dialogs/transactiondescdialog.h"

#include <QModelIndex>

#include "ui_transactiondescdialog.h"
#include "gui/models/transactiontablemodel.h"

TransactionDescDialog::TransactionDescDialog(const QModelIndex& idx, QWidget* parent)
    : QDialog(parent), ui(new Ui::TransactionDescDialog)
{
    ui->setupUi(this);
    ui->detailText->setHtml(idx.data(TransactionTableModel::RoleDescription).toString());
}

TransactionDescDialog::~TransactionDescDialog() { delete ui; }
