// OverviewPage: the first page: the balance banner (stake, pending, available, immature
// and their total), a picture, and the five most recent transactions drawn two lines a
// row by TxViewDelegate. Read-only over the wallet model (not owned); the form, the
// delegate and the recent-list filter belong to the page. A click on a recent row is
// reported with the transaction table's own index. GUI thread only; nothing throws.
#pragma once

#include <QAbstractItemDelegate>
#include <QWidget>

class QModelIndex;
class TransactionFilterProxy;
class WalletModel;

namespace Ui {
class OverviewPage;
}

// Draws one recent transaction: icon, then date and amount on the first line and the
// address or label on the second. The amount is red when negative and bracketed in the
// unconfirmed colour while not confirmed.
class TxViewDelegate : public QAbstractItemDelegate {
    Q_OBJECT

public:
    explicit TxViewDelegate(QObject* parent = nullptr) : QAbstractItemDelegate(parent) {}

    void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;

    int unit = 0;
};

class OverviewPage : public QWidget {
    Q_OBJECT

public:
    explicit OverviewPage(QWidget* parent = nullptr);
    ~OverviewPage() override;

    // Meant to be called once.
    void setModel(WalletModel* model);
    void showOutOfSyncWarning(bool fShow);

    // Rows the recent list shows.
    static const int NUM_ITEMS = 5;

public slots:
    void setBalance(qint64 balance, qint64 stake, qint64 unconfirmedBalance, qint64 immatureBalance);

signals:
    void transactionClicked(const QModelIndex& index);

protected:
    // Enter on a row of the recent list opens it as a click does.
    bool eventFilter(QObject* watched, QEvent* event) override;

private slots:
    void updateDisplayUnit();
    void handleTransactionClicked(const QModelIndex& index);

private:
    Ui::OverviewPage* ui;
    WalletModel* model = nullptr;
    // Last figures shown; -1 = none yet.
    qint64 currentBalance = -1;
    qint64 currentStake = 0;
    qint64 currentUnconfirmedBalance = -1;
    qint64 currentImmatureBalance = -1;

    TxViewDelegate* txdelegate;
    TransactionFilterProxy* filter = nullptr;
};
