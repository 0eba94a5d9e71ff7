// TransactionView: the history page: a filter bar (date, type, search text, minimum
// amount), the custom date-range row, the sortable table of the wallet's transactions
// through a TransactionFilterProxy, its context menu (copies, label editing, details)
// and the CSV export of the rows the filters leave. The wallet model is not owned; the
// proxy is a child of the view, the context menu owned by it. Before setModel every
// filter slot does nothing. GUI thread only; nothing throws.
#pragma once

#include <QDateTime>
#include <QPair>
#include <QWidget>

class QAction;
class QComboBox;
class QDateTimeEdit;
class QFrame;
class QLineEdit;
class QMenu;
class QModelIndex;
class QPoint;
class QTableView;
class TransactionFilterProxy;
class WalletModel;

class TransactionView : public QWidget {
    Q_OBJECT

public:
    explicit TransactionView(QWidget* parent = nullptr);
    ~TransactionView() override;

    void setModel(WalletModel* model);

    // The date combo's item data.
    enum DateEnum { All, Today, ThisWeek, ThisMonth, LastMonth, ThisYear, Range };

    // The bounds a date entry other than Range sets, as of the local date today.
    static QPair<QDateTime, QDateTime> dateRangeFor(int dateEnum, const QDate& today);

    // For the main window and the tests.
    QTableView* tableView() const { return transactionView; }
    TransactionFilterProxy* filterProxy() const { return transactionProxyModel; }

signals:
    void doubleClicked(const QModelIndex&);

public slots:
    void chooseDate(int idx);
    void chooseType(int idx);
    void changedPrefix(const QString& prefix);
    void changedAmount(const QString& amount);
    void exportClicked();
    void focusTransaction(const QModelIndex&);

private slots:
    void contextualMenu(const QPoint&);
    void dateRangeChanged();
    void showDetails();
    void copyAddress();
    void editLabel();
    void copyLabel();
    void copyAmount();
    void copyTxID();

private:
    QWidget* createDateRangeWidget();
    // Sizes the Amount column for the widest amount in the display unit.
    void resizeAmountColumn();

    WalletModel* model = nullptr;
    TransactionFilterProxy* transactionProxyModel = nullptr;
    QTableView* transactionView;

    QComboBox* dateWidget;
    QComboBox* typeWidget;
    QLineEdit* addressWidget;
    QLineEdit* amountWidget;

    QMenu* contextMenu;

    QFrame* dateRangeWidget;
    QDateTimeEdit* dateFrom;
    QDateTimeEdit* dateTo;
};
