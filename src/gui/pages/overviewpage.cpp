#include "gui/pages/overviewpage.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QDateTime>
#include <QFontMetrics>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QPainter>
#include <QPen>
#include <QStyle>

#include "gui/models/optionsmodel.h"
#include "gui/models/transactiontablemodel.h"
#include "gui/models/walletmodel.h"
#include "gui/pages/transactionfilterproxy.h"
#include "gui/util/guiutil.h"
#include "gui/util/units.h"
#include "ui_overviewpage.h"

namespace {

const int kDecorationSize = 50;
const int kListMinimumHeight = 260;
const QColor kUnconfirmedColor(0, 150, 255);
const QColor kNegativeColor(255, 0, 0);

}  // namespace

void TxViewDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    painter->save();

    const QIcon icon = qvariant_cast<QIcon>(index.data(Qt::DecorationRole));
    const QRect mainRect = option.rect;
    // Laid out left to right and mirrored in a right-to-left window: the icon, the date and
    // the address on the right, the amount on the left.
    const Qt::LayoutDirection direction = option.direction;
    const bool rightToLeft = direction == Qt::RightToLeft;
    const QRect decorationRect =
        QStyle::visualRect(direction, mainRect, QRect(mainRect.topLeft(), QSize(kDecorationSize, kDecorationSize)));
    const int xspace = kDecorationSize + 8;
    const int ypad = 6;
    const int halfheight = (mainRect.height() - 2 * ypad) / 2;
    const QRect amountRect = QStyle::visualRect(
        direction, mainRect,
        QRect(mainRect.left() + xspace, mainRect.top() + ypad, mainRect.width() - xspace, halfheight));
    const QRect addressRect = QStyle::visualRect(
        direction, mainRect,
        QRect(mainRect.left() + xspace, mainRect.top() + ypad + halfheight, mainRect.width() - xspace, halfheight));
    icon.paint(painter, decorationRect, Qt::AlignCenter, QIcon::Normal, QIcon::Off);
    // The amount and the date read left to right in every language ("[+1.00 KUVAR]", not
    // "[KUVAR 1.00+]"); placed by absolute alignment, since the painter's direction is then LTR.
    const Qt::Alignment leading = rightToLeft ? Qt::AlignRight | Qt::AlignAbsolute : Qt::AlignLeft;
    const Qt::Alignment trailing = rightToLeft ? Qt::AlignLeft | Qt::AlignAbsolute : Qt::AlignRight;

    const QDateTime date = index.data(TransactionTableModel::RoleDate).toDateTime();
    const QString address = index.data(Qt::DisplayRole).toString();
    const qint64 amount = index.data(TransactionTableModel::RoleAmount).toLongLong();
    const bool confirmed = index.data(TransactionTableModel::RoleConfirmed).toBool();
    const QVariant value = index.data(Qt::ForegroundRole);

    QColor foreground = option.palette.color(QPalette::Text);
    if (value.canConvert<QColor>()) foreground = qvariant_cast<QColor>(value);
    painter->setPen(foreground);
    painter->drawText(addressRect, Qt::AlignLeft | Qt::AlignVCenter, address);

    if (amount < 0)
        foreground = kNegativeColor;
    else if (!confirmed)
        foreground = kUnconfirmedColor;
    else
        foreground = option.palette.color(QPalette::Text);
    painter->setPen(foreground);
    QString amountText = CaldrixUnits::formatWithUnit(unit, amount, true);
    if (!confirmed) amountText = QStringLiteral("[") + amountText + QStringLiteral("]");
    painter->setLayoutDirection(Qt::LeftToRight);
    painter->drawText(amountRect, trailing | Qt::AlignVCenter, amountText);

    // The date takes what the amount leaves of the line, cut short with an ellipsis when that
    // is too little: drawn whole, a large amount or a large font put the two over each other.
    const QFontMetrics metrics = painter->fontMetrics();
    const int dateRoom = amountRect.width() - metrics.horizontalAdvance(amountText) - metrics.averageCharWidth();
    const QString dateText =
        dateRoom > 0 ? metrics.elidedText(GUIUtil::dateTimeStr(date), Qt::ElideRight, dateRoom) : QString();
    painter->setPen(option.palette.color(QPalette::Text));
    painter->drawText(amountRect, leading | Qt::AlignVCenter, dateText);

    // The list draws no selection, so the row the keyboard is on gets a dotted frame, black
    // as the dates on the box's white ground; without it the focus could not be seen.
    if (option.state & QStyle::State_HasFocus) {
        painter->setPen(QPen(QColor(0, 0, 0), 1, Qt::DotLine));
        painter->setBrush(Qt::NoBrush);
        painter->drawRect(mainRect.adjusted(0, 0, -1, -1));
    }

    painter->restore();
}

QSize TxViewDelegate::sizeHint(const QStyleOptionViewItem&, const QModelIndex&) const
{
    return QSize(kDecorationSize, kDecorationSize);
}

OverviewPage::OverviewPage(QWidget* parent) : QWidget(parent), ui(new Ui::OverviewPage), txdelegate(new TxViewDelegate(this))
{
    ui->setupUi(this);
    for (QLabel* value : {ui->labelTotal, ui->labelStake, ui->labelUnconfirmed, ui->labelBalance, ui->labelImmature})
        GUIUtil::showLeftToRight(value);
    // The total's caption is rich text, whose left alignment stays left in a right-to-left
    // window: it goes to the right as the plain captions do.
    if (QApplication::isRightToLeft())
        ui->labelTotalText->setAlignment(Qt::AlignRight | Qt::AlignAbsolute | Qt::AlignVCenter);

    ui->listTransactions->setItemDelegate(txdelegate);
    ui->listTransactions->setIconSize(QSize(kDecorationSize, kDecorationSize));
    ui->listTransactions->setMinimumHeight(kListMinimumHeight);
    ui->listTransactions->setAttribute(Qt::WA_MacShowFocusRect, false);
    // The list lies on the box's fixed white ground, so its dates, labels and confirmed amounts
    // are black as the box's caption is, not the desktop's text colour: a dark palette's light
    // text was white on white. Through the style sheet, since the sheets around the list replace
    // any palette set on it when it is polished.
    ui->listTransactions->setStyleSheet(ui->listTransactions->styleSheet() +
                                        QStringLiteral(" QListView { color: rgb(0, 0, 0); }"));

    connect(ui->listTransactions, &QAbstractItemView::clicked, this, &OverviewPage::handleTransactionClicked);
    // Enter on a row does what a click does.
    ui->listTransactions->installEventFilter(this);

    // The wallet marker shows only its tooltip; the list's says what it means.
    ui->labelWalletStatus->setText(QString());
    ui->labelTransactionsStatus->setText(QStringLiteral("(") + tr("out of sync") + QStringLiteral(")"));

    showOutOfSyncWarning(true);
}

OverviewPage::~OverviewPage() { delete ui; }

bool OverviewPage::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == ui->listTransactions && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        const QModelIndex current = ui->listTransactions->currentIndex();
        if ((key == Qt::Key_Return || key == Qt::Key_Enter) && current.isValid()) {
            handleTransactionClicked(current);
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void OverviewPage::handleTransactionClicked(const QModelIndex& index)
{
    if (filter) emit transactionClicked(filter->mapToSource(index));
}

void OverviewPage::setBalance(qint64 balance, qint64 stake, qint64 unconfirmedBalance, qint64 immatureBalance)
{
    const int unit = model && model->getOptionsModel() ? model->getOptionsModel()->getDisplayUnit() : 0;
    currentBalance = balance;
    currentStake = stake;
    currentUnconfirmedBalance = unconfirmedBalance;
    currentImmatureBalance = immatureBalance;
    ui->labelBalance->setText(CaldrixUnits::formatWithUnit(unit, balance));
    ui->labelStake->setText(CaldrixUnits::formatWithUnit(unit, stake));
    ui->labelUnconfirmed->setText(CaldrixUnits::formatWithUnit(unit, unconfirmedBalance));
    ui->labelImmature->setText(CaldrixUnits::formatWithUnit(unit, immatureBalance));
    ui->labelTotal->setText(
        CaldrixUnits::formatWithUnit(unit, stake + balance + unconfirmedBalance + immatureBalance));

    // Immature coins only matter to someone who mints; hide the line otherwise.
    const bool showImmature = immatureBalance != 0;
    ui->labelImmature->setVisible(showImmature);
    ui->labelImmatureText->setVisible(showImmature);
}

void OverviewPage::setModel(WalletModel* modelIn)
{
    model = modelIn;
    if (model && model->getOptionsModel()) {
        filter = new TransactionFilterProxy(this);
        filter->setSourceModel(model->getTransactionTableModel());
        filter->setLimit(NUM_ITEMS);
        filter->setDynamicSortFilter(true);
        filter->setSortRole(Qt::EditRole);
        filter->setShowInactive(false);
        filter->sort(TransactionTableModel::Status, Qt::DescendingOrder);

        ui->listTransactions->setModel(filter);
        ui->listTransactions->setModelColumn(TransactionTableModel::ToAddress);

        setBalance(model->getBalance(), model->getStake(), model->getUnconfirmedBalance(),
                   model->getImmatureBalance());
        connect(model, &WalletModel::balanceChanged, this, &OverviewPage::setBalance);
        connect(model->getOptionsModel(), &OptionsModel::displayUnitChanged, this, &OverviewPage::updateDisplayUnit);
    }
    updateDisplayUnit();
}

void OverviewPage::updateDisplayUnit()
{
    if (!model || !model->getOptionsModel()) return;
    if (currentBalance != -1)
        setBalance(currentBalance, model->getStake(), currentUnconfirmedBalance, currentImmatureBalance);
    txdelegate->unit = model->getOptionsModel()->getDisplayUnit();
    ui->listTransactions->viewport()->update();
}

void OverviewPage::showOutOfSyncWarning(bool fShow)
{
    ui->labelWalletStatus->setVisible(fShow);
    ui->labelTransactionsStatus->setVisible(fShow);
}
