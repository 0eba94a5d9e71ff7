// CoinControlDialog: the user's choice of the outputs the next payment spends. It lists the
// wallet's spendable outputs grouped by the address that received them (tree mode) or flat
// (list mode); every tick goes straight into the one process-wide coinControl that the send
// page hands to the wallet. updateLabels computes the figures of such a payment (quantity,
// amount, size, priority, fee, after fee, low output, change) into any dialog that holds the
// figure labels by name: this one or the send page. The wallet model is not owned. GUI
// thread only (coinControl and payAmounts included); nothing throws.
#pragma once

#include <QDialog>
#include <QList>
#include <QString>

class CCoinControl;
class QAbstractButton;
class QAction;
class QMenu;
class QPoint;
class QTreeWidgetItem;
class Ui_CoinControlDialog;
class WalletModel;

class CoinControlDialog : public QDialog {
    Q_OBJECT

public:
    explicit CoinControlDialog(QWidget* parent = nullptr);
    ~CoinControlDialog() override;

    // Fills the list and the figures when the model has an options model and an address table.
    void setModel(WalletModel* model);

    // Does nothing without a model.
    static void updateLabels(WalletModel* model, QDialog* dialog);
    static QString getPriorityLabel(double dPriority);
    // padding in front of text, repeatedly, until text is at least nPadLength long.
    static QString strPad(QString text, int nPadLength, const QString& padding);

    // The choice of the next payment, shared by this dialog, the send page and the wallet.
    static CCoinControl* coinControl;
    // The send page's recipient amounts, in row order, refilled before every summary.
    static QList<qint64> payAmounts;

    enum Column {
        COLUMN_CHECKBOX = 0,
        COLUMN_AMOUNT,
        COLUMN_CONFIRMATIONS,
        COLUMN_WEIGHT,
        COLUMN_LABEL,
        COLUMN_ADDRESS,
        COLUMN_DATE,
        COLUMN_PRIORITY,
        COLUMN_TXHASH,
        COLUMN_VOUT_INDEX,
        COLUMN_AMOUNT_INT64,
        COLUMN_PRIORITY_INT64,
    };

private:
    void updateView();
    void sortView(int column, Qt::SortOrder order);

    Ui_CoinControlDialog* ui;
    WalletModel* model;
    int activeSortColumn;
    Qt::SortOrder activeSortOrder;
    QMenu* itemMenu;
    QTreeWidgetItem* clickedItem;
    QAction* copyTxIdAction;
    // A group's tick is being passed on to its outputs: the figures are summed once after.
    bool fSummaryPending;

private Q_SLOTS:
    void showMenu(const QPoint&);
    void copyAmount();
    void copyLabel();
    void copyAddress();
    void copyTransactionHash();
    void clipboardQuantity();
    void clipboardAmount();
    void clipboardFee();
    void clipboardAfterFee();
    void clipboardBytes();
    void clipboardPriority();
    void clipboardLowOutput();
    void clipboardChange();
    void radioTreeMode(bool);
    void radioListMode(bool);
    void viewItemChanged(QTreeWidgetItem*, int);
    void headerSectionClicked(int);
    void buttonBoxClicked(QAbstractButton*);
    void buttonSelectAllClicked();
};
