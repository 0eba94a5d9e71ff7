#include <QApplication>
#include <QImage>
#include <QFont>
#include <QFontMetrics>
#include <QLabel>
#include <QListView>
#include <QPaintEngine>
#include <QPaintDevice>
#include <QPainter>
#include <QSignalSpy>
#include <QTest>
#include <QStandardItemModel>
#include <QStyleOptionViewItem>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "chain/chainstate.h"
#include "gui/models/optionsmodel.h"
#include "gui/models/transactionrecord.h"
#include "gui/models/transactiontablemodel.h"
#include "gui/models/walletmodel.h"
#include "gui/pages/overviewpage.h"
#include "gui/util/guiutil.h"
#include "gui_test_util.h"
#include "gui/util/units.h"
#include "wallet/wallet.h"
#include "wallet/wallet_fixture.h"

namespace {

typedef TransactionTableModel TTM;

// A paint device that keeps the texts drawn on it with the pen colour of each.
class TextRecorder : public QPaintDevice {
public:
    struct Text {
        QString text;
        QColor colour;
    };

    class Engine : public QPaintEngine {
    public:
        explicit Engine(std::vector<Text>* outIn) : QPaintEngine(QPaintEngine::AllFeatures), out(outIn) {}
        bool begin(QPaintDevice*) override { return true; }
        bool end() override { return true; }
        void updateState(const QPaintEngineState& state) override
        {
            if (state.state() & QPaintEngine::DirtyPen) pen = state.pen();
        }
        void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}
        void drawTextItem(const QPointF&, const QTextItem& item) override { out->push_back({item.text(), pen.color()}); }
        Type type() const override { return QPaintEngine::User; }

    private:
        std::vector<Text>* out;
        QPen pen;
    };

    TextRecorder() : engine(&texts) {}
    QPaintEngine* paintEngine() const override { return &engine; }

    std::vector<Text> texts;

protected:
    int metric(PaintDeviceMetric m) const override
    {
        switch (m) {
        case PdmWidth:
        case PdmHeight:
            return 400;
        case PdmDpiX:
        case PdmDpiY:
        case PdmPhysicalDpiX:
        case PdmPhysicalDpiY:
            return 96;
        case PdmDepth:
            return 32;
        case PdmDevicePixelRatio:
            return 1;
        case PdmDevicePixelRatioScaled:
            return 1 * QPaintDevice::devicePixelRatioFScale();
        default:
            return 0;
        }
    }

private:
    mutable Engine engine;
};

TEST(TxViewDelegate, AmountColoursAndBrackets)
{
    struct Case {
        const char* name;
        qint64 amount;
        bool confirmed;
        const char* text;
        QColor colour;
    };
    const QColor black(0, 0, 0);
    const Case cases[] = {
        {"unconfirmed receipt", COIN, false, "[+1.00 KUVAR]", QColor(0, 150, 255)},
        {"confirmed payment", -COIN, true, "-1.00 KUVAR", QColor(255, 0, 0)},
        {"unconfirmed payment", -COIN, false, "[-1.00 KUVAR]", QColor(255, 0, 0)},
        {"confirmed receipt", 2 * COIN, true, "+2.00 KUVAR", black},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QStandardItemModel model;
        QStandardItem* item = new QStandardItem(QStringLiteral("savings"));
        item->setData(c.amount, TTM::RoleAmount);
        item->setData(c.confirmed, TTM::RoleConfirmed);
        item->setData(QDateTime(QDate(2026, 5, 4), QTime(13, 7)), TTM::RoleDate);
        item->setData(QColor(140, 140, 140), Qt::ForegroundRole);
        model.appendRow(item);

        TxViewDelegate delegate;
        QStyleOptionViewItem option;
        option.rect = QRect(0, 0, 380, 50);
        option.palette.setColor(QPalette::Text, black);
        EXPECT_EQ(delegate.sizeHint(option, model.index(0, 0)), QSize(50, 50));
        TextRecorder device;
        {
            QPainter painter(&device);
            delegate.paint(&painter, option, model.index(0, 0));
        }
        // The address line in the row's own colour, the amount, then the date in the text colour.
        ASSERT_EQ(device.texts.size(), 3u);
        EXPECT_EQ(device.texts[0].text, QStringLiteral("savings"));
        EXPECT_EQ(device.texts[0].colour, QColor(140, 140, 140));
        EXPECT_EQ(device.texts[1].text, QString::fromLatin1(c.text));
        EXPECT_EQ(device.texts[1].colour, c.colour);
        EXPECT_EQ(device.texts[2].text, GUIUtil::dateTimeStr(QDateTime(QDate(2026, 5, 4), QTime(13, 7))));
        EXPECT_EQ(device.texts[2].colour, black);
    }
}

// The date and the amount share the row's first line, the amount at its end. When both do
// not fit (a large amount, a large font) the date gives way, cut short with an ellipsis or
// left out, instead of being drawn under the amount; a row with room shows the date whole.
TEST(TxViewDelegate, TheDateGivesWayToAnAmountThatNeedsTheLine)
{
    const QDateTime when(QDate(2026, 12, 31), QTime(23, 59));
    enum Date { Whole, Cut, Left };
    struct Case {
        const char* name;
        int width;
        int pointSize;
        Date date;
    };
    // The amount's own width at 9 points on this machine's font, to size the narrow rows by.
    QFont nine = QApplication::font();
    nine.setPointSize(9);
    TextRecorder probe;
    const QFontMetrics nineMetrics(nine, &probe);
    const int amountWidth = nineMetrics.horizontalAdvance(QStringLiteral("[-87654321.87664322 KUVAR]"));
    const Case cases[] = {
        {"room enough", 380, 9, Whole},
        {"a large font", 380, 13, Cut},
        {"a narrow row", 58 + amountWidth + 5 * nineMetrics.averageCharWidth(), 9, Cut},
        {"no room left", 58 + amountWidth + 2, 9, Left},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QStandardItemModel model;
        QStandardItem* item = new QStandardItem(QStringLiteral("savings"));
        item->setData(-(qint64)8765432187664322LL, TTM::RoleAmount);
        item->setData(false, TTM::RoleConfirmed);
        item->setData(when, TTM::RoleDate);
        model.appendRow(item);

        TxViewDelegate delegate;
        QStyleOptionViewItem option;
        option.rect = QRect(0, 0, c.width, 50);
        TextRecorder device;
        QFont font = QApplication::font();
        font.setPointSize(c.pointSize);
        {
            QPainter painter(&device);
            painter.setFont(font);
            delegate.paint(&painter, option, model.index(0, 0));
        }
        // The address, the amount, then the date unless it was left out.
        ASSERT_EQ(device.texts.size(), c.date == Left ? 2u : 3u);
        const QString amount = device.texts[1].text;
        EXPECT_EQ(amount, QStringLiteral("[-87654321.87664322 KUVAR]"));
        const QString date = c.date == Left ? QString() : device.texts[2].text;
        if (c.date == Whole) {
            EXPECT_EQ(date, GUIUtil::dateTimeStr(when));
        } else if (c.date == Cut) {
            EXPECT_TRUE(date.endsWith(QChar(0x2026))) << date.toStdString();
        }
        const QFontMetrics metrics(font, &device);
        EXPECT_LT(metrics.horizontalAdvance(date) + metrics.horizontalAdvance(amount), c.width - 58)
            << date.toStdString() << " beside " << amount.toStdString();
    }
}

class OverviewPageTest : public SpendableWalletTest {
protected:
    void SetUp() override
    {
        SpendableWalletTest::SetUp();
        options.reset(new OptionsModel());
        model.reset(new WalletModel(wallet.get(), options.get()));
    }
    void TearDown() override
    {
        page.reset();
        options->setData(options->index(OptionsModel::RowDisplayUnit), CaldrixUnits::KUVAR);
        model.reset();
        options.reset();
        SpendableWalletTest::TearDown();
    }
    QString Text(const char* name) const { return page->findChild<QLabel*>(QLatin1String(name))->text(); }
    bool Hidden(const char* name) const { return page->findChild<QLabel*>(QLatin1String(name))->isHidden(); }
    QListView* List() const { return page->findChild<QListView*>(QStringLiteral("listTransactions")); }

    std::unique_ptr<OptionsModel> options;
    std::unique_ptr<WalletModel> model;
    std::unique_ptr<OverviewPage> page;
};

TEST_F(OverviewPageTest, BeforeAndWithoutOptionsTheBannerKeepsItsFormTexts)
{
    page.reset(new OverviewPage());
    EXPECT_EQ(Text("labelWalletStatus"), QString());
    EXPECT_EQ(Text("labelTransactionsStatus"), QStringLiteral("(out of sync)"));
    EXPECT_FALSE(Hidden("labelWalletStatus"));
    page->showOutOfSyncWarning(false);
    EXPECT_TRUE(Hidden("labelWalletStatus"));
    EXPECT_TRUE(Hidden("labelTransactionsStatus"));

    QSignalSpy clicked(page.get(), &OverviewPage::transactionClicked);
    QMetaObject::invokeMethod(page.get(), "handleTransactionClicked", Q_ARG(QModelIndex, QModelIndex()));
    EXPECT_EQ(clicked.count(), 0);

    WalletModel bare(wallet.get(), nullptr);
    page->setModel(&bare);
    EXPECT_EQ(List()->model() == nullptr || List()->model()->rowCount() == 0, true);
    EXPECT_EQ(Text("labelBalance"), QStringLiteral("0 KUVAR"));
    EXPECT_TRUE(Text("labelTotal").contains(QStringLiteral("0 KUVAR")));
}

TEST_F(OverviewPageTest, BannerFiguresTotalAndImmatureLine)
{
    page.reset(new OverviewPage());
    page->setModel(model.get());
    page->show();
    // The wallet's own figures first.
    EXPECT_EQ(Text("labelBalance"), CaldrixUnits::formatWithUnit(0, model->getBalance()));
    EXPECT_EQ(Text("labelImmature"), CaldrixUnits::formatWithUnit(0, model->getImmatureBalance()));
    EXPECT_FALSE(Hidden("labelImmature"));

    struct Case {
        qint64 balance, stake, unconfirmed, immature;
        bool immatureShown;
    };
    const Case cases[] = {
        {5 * COIN, COIN, 2 * COIN, 0, false},
        {5 * COIN, 0, -3 * COIN, -COIN, true},
        {0, 0, 0, 7, true},
    };
    for (const Case& c : cases) {
        page->setBalance(c.balance, c.stake, c.unconfirmed, c.immature);
        EXPECT_EQ(Text("labelBalance"), CaldrixUnits::formatWithUnit(0, c.balance));
        EXPECT_EQ(Text("labelStake"), CaldrixUnits::formatWithUnit(0, c.stake));
        EXPECT_EQ(Text("labelUnconfirmed"), CaldrixUnits::formatWithUnit(0, c.unconfirmed));
        EXPECT_EQ(Text("labelTotal"),
                  CaldrixUnits::formatWithUnit(0, c.balance + c.stake + c.unconfirmed + c.immature));
        EXPECT_EQ(!Hidden("labelImmature"), c.immatureShown);
        EXPECT_EQ(!Hidden("labelImmatureText"), c.immatureShown);
    }

    // A unit change reshows the last figures, with the stake read anew.
    page->setBalance(5 * COIN, 123 * COIN, 2 * COIN, 0);
    options->setData(options->index(OptionsModel::RowDisplayUnit), CaldrixUnits::mKUVAR);
    EXPECT_EQ(Text("labelBalance"), CaldrixUnits::formatWithUnit(CaldrixUnits::mKUVAR, 5 * COIN));
    EXPECT_EQ(Text("labelStake"), CaldrixUnits::formatWithUnit(CaldrixUnits::mKUVAR, model->getStake()));
    EXPECT_EQ(Text("labelTotal"), CaldrixUnits::formatWithUnit(CaldrixUnits::mKUVAR, 7 * COIN + model->getStake()));
}

TEST_F(OverviewPageTest, RecentListShowsTheFiveNewestActiveRows)
{
    // A payment in no block and not pooled: conflicted, and it would sort first.
    {
        LOCK2(cs_main, wallet->cs_wallet);
        CTransaction tx;
        tx.nTime = chain->Tip()->nTime;
        tx.vin.push_back(CTxIn(COutPoint(uint256(4242), 0)));
        tx.vout.push_back(CTxOut(COIN, scriptMine));
        CWalletTx wtx(wallet.get(), tx);
        ASSERT_TRUE(wallet->AddToWallet(wtx));
    }
    WalletModel fresh(wallet.get(), options.get());
    page.reset(new OverviewPage());
    page->setModel(&fresh);
    QAbstractItemModel* list = List()->model();
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->rowCount(), 5);
    EXPECT_EQ(List()->modelColumn(), (int)TTM::ToAddress);
    const int tip = chain->TipHeight();
    for (int i = 0; i < 5; i++) {
        SCOPED_TRACE(i);
        const QString id = list->index(i, 0).data(TTM::RoleTxId).toString();
        EXPECT_EQ(id, QString::fromStdString(chain->Mined().Coinbase(tip - i).GetHash().GetHex()) + "-000");
    }

    // A click reports the transaction table's own row.
    QSignalSpy clicked(page.get(), &OverviewPage::transactionClicked);
    QMetaObject::invokeMethod(page.get(), "handleTransactionClicked", Q_ARG(QModelIndex, list->index(2, 3)));
    ASSERT_EQ(clicked.count(), 1);
    const QModelIndex source = clicked[0][0].toModelIndex();
    EXPECT_EQ(source.model(), fresh.getTransactionTableModel());
    EXPECT_EQ(source.data(TTM::RoleTxId).toString(),
              QString::fromStdString(chain->Mined().Coinbase(tip - 2).GetHash().GetHex()) + "-000");
    page.reset();  // before the wallet model it reads
}


// By keyboard: Tab into the recent list puts a visible frame on its first row, Down moves
// it, and Enter opens the row as a click does.
TEST_F(OverviewPageTest, RecentListIsWalkedAndOpenedByKeyboard)
{
    page.reset(new OverviewPage());
    page->setModel(model.get());
    page->show();
    QApplication::setActiveWindow(page.get());
    ASSERT_TRUE(QTest::qWaitForWindowActive(page.get()));
    QListView* list = List();
    ASSERT_GT(list->model()->rowCount(), 1);
    list->clearFocus();
    QApplication::processEvents();
    const QImage before = list->viewport()->grab().toImage();
    list->setFocus(Qt::TabFocusReason);
    QApplication::processEvents();
    ASSERT_EQ(list->currentIndex().row(), 0);
    const QImage focused = list->viewport()->grab().toImage();
    // The frame runs along the row's top edge, between the icon and the amount.
    const QRect top = list->visualRect(list->currentIndex());
    int framed = 0;
    for (int x = top.left() + 60; x < top.left() + 200; ++x)
        if (before.pixel(x, top.top()) != focused.pixel(x, top.top())) framed++;
    EXPECT_GE(framed, 30) << "no frame on the focused row";

    QSignalSpy opened(page.get(), &OverviewPage::transactionClicked);
    QTest::keyClick(list, Qt::Key_Down);
    QTest::keyClick(list, Qt::Key_Return);
    ASSERT_EQ(opened.count(), 1);
    EXPECT_EQ(opened[0][0].toModelIndex().data(TTM::RoleTxId), list->model()->index(1, 0).data(TTM::RoleTxId));
}

// The recent list lies on a white box whatever the desktop's palette: under a dark palette
// (light text) its dates and labels once came out white on white.
TEST_F(OverviewPageTest, RecentListReadsOnItsWhiteBoxUnderADarkPalette)
{
    const QPalette saved = QApplication::palette();
    QApplication::setPalette(DarkPalette());
    page.reset(new OverviewPage());
    page->setModel(model.get());
    page->show();
    ASSERT_GT(List()->model()->rowCount(), 0);
    const QImage image = page->grab().toImage();
    // Each row's date (first line) and label or address (second line), right of its 50-pixel
    // icon; the amount at the line's end keeps its own colours. 4.5 to 1 reads as body text,
    // 3 to 1 at the least (the grey of an address without a label).
    const QPoint origin = List()->viewport()->mapTo(page.get(), QPoint(0, 0));
    QApplication::setPalette(saved);
    for (int row = 0; row < List()->model()->rowCount(); ++row) {
        SCOPED_TRACE(row);
        const QPoint top = origin + QPoint(58, 50 * row);
        EXPECT_GE(InkContrast(image.copy(QRect(top + QPoint(0, 6), QSize(90, 19)))), 4.5);
        EXPECT_GE(InkContrast(image.copy(QRect(top + QPoint(0, 25), QSize(90, 19)))), 3.0);
    }
}

}  // namespace
