// TransactionDescDialog: the details page of one history row (its description role) in a
// read-only pane with a Close button. Owns its form; GUI thread only; nothing throws.
#pragma once

#include <QDialog>

class QModelIndex;

namespace Ui {
class TransactionDescDialog;
}

class TransactionDescDialog : public QDialog {
    Q_OBJECT

public:
    // idx: a row of the transaction table or of a proxy over it.
    explicit TransactionDescDialog(const QModelIndex& idx, QWidget* parent = nullptr);
    ~TransactionDescDialog() override;

private:
    Ui::TransactionDescDialog* ui;
};
