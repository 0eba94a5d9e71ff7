/*
 * Runs the transaction filter proxy over a small in-memory table and checks which rows come
 * through. The fixture fills the source model with rows that sit on the edges of the filters, then
 * attaches the proxy; the tests set filters and read back the names still shown, in order. Others
 * cover the row limit, rows added later and the date ranges the view computes, and the last test
 * feeds such a computed range into the proxy.
 */
#include <QStandardItemModel>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "gui/models/transactionrecord.h"
#include "gui/models/transactiontablemodel.h"
#include "gui/pages/transactionfilterproxy.h"
#include "gui/pages/transactionview.h"
#include "wallet/wallet.h"

namespace {

typedef TransactionRecord TR;
typedef TransactionRecordStatus TS;
typedef TransactionTableModel TTM;
typedef TransactionFilterProxy TFP;

// A stand-in for the transaction table: the proxy reads only these roles of column 0.
struct Row {
    const char* name;
    int type;
    QDateTime date;
    const char* address;
    const char* label;
    qint64 amount;
    int status;
};

// Builds a local time; the default is midnight, where the date ranges under test also begin and
// end.
QDateTime At(int y, int m, int d, int hh = 0, int mm = 0, int ss = 0)
{
    return QDateTime(QDate(y, m, d), QTime(hh, mm, ss));
}

class TransactionFilterProxyTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The two sends lie one second apart at the 2 March midnight bound, the amounts include
        // zero and a single base unit, and the conflicted and refused rows are the inactive ones.
        // Changing a row shifts expected names and counts in several tests.
        const Row rows[] = {
            {"mined", TR::TypeMined, At(2026, 3, 1), "mKuvarMinedAddr", "", 50 * COIN, TS::StatusConfirmed},
            {"sent", TR::TypeSentToAddress, At(2026, 3, 2, 0, 0, 0), "mKuvarShopAddr", "Coffee Shop", -5 * COIN,
             TS::StatusConfirmed},
            {"sent other", TR::TypeSentToOther, At(2026, 3, 2, 0, 0, 1), "", "", -2 * COIN, TS::StatusUnconfirmed},
            {"received", TR::TypeReceivedWithAddress, At(2026, 3, 3), "mKuvarSavingsAddr", "savings", 3 * COIN,
             TS::StatusConfirmed},
            {"received other", TR::TypeReceivedFromOther, At(2026, 3, 4), "1.2.3.4", "", 1, TS::StatusConfirmed},
            {"to self", TR::TypeSentToSelf, At(2026, 3, 5), "", "", 0, TS::StatusConfirmed},
            {"other", TR::TypeOther, At(2026, 3, 6), "", "", -COIN, TS::StatusConflicted},
            {"refused reward", TR::TypeMined, At(2026, 3, 7), "mKuvarMinedAddr", "", 50 * COIN,
             TS::StatusNotAccepted},
        };
        for (const Row& r : rows) {
            QStandardItem* item = new QStandardItem(QString::fromLatin1(r.name));
            item->setData(r.type, TTM::RoleType);
            item->setData(r.date, TTM::RoleDate);
            item->setData(QString::fromLatin1(r.address), TTM::RoleAddress);
            item->setData(QString::fromLatin1(r.label), TTM::RoleLabel);
            item->setData(r.amount, TTM::RoleAmount);
            item->setData(r.status, TTM::RoleStatus);
            // The model takes ownership of the item, so nothing here deletes it.
            source.appendRow(item);
        }
        proxy.setSourceModel(&source);
    }

    // Reads through the proxy, so the row order is checked along with the filtering; no test
    // sorts, so it is the source's order.
    std::vector<std::string> Shown() const
    {
        std::vector<std::string> names;
        for (int i = 0; i < proxy.rowCount(); i++) names.push_back(proxy.index(i, 0).data().toString().toStdString());
        return names;
    }

    // Declared before the proxy so that it is destroyed after it: setSourceModel() takes no
    // ownership.
    QStandardItemModel source;
    TFP proxy;
};

TEST_F(TransactionFilterProxyTest, EachFilterKeepsWhatItShould)
{
    typedef std::vector<std::string> Names;
    const Names all = {"mined", "sent", "sent other", "received", "received other", "to self", "other",
                       "refused reward"};
    struct Case {
        const char* name;
        // A bit mask with one bit per type: 12 is 4 + 8, the bits of the two sent types, and 48 is
        // 16 + 32, those of the two received types.
        quint32 types;
        QDateTime from, to;
        const char* search;
        qint64 minimum;
        bool showInactive;
        Names shown;
    };
    const QDateTime MIN = TFP::MIN_DATE, MAX = TFP::MAX_DATE;
    // In the last case the sent row passes all the filters at once: it lies exactly on the lower
    // date bound, its label contains the text and its 5 coins exceed the minimum of 4. The other
    // send fails on both text and amount.
    const Case cases[] = {
        {"defaults keep everything", TFP::ALL_TYPES, MIN, MAX, "", 0, true, all},
        {"sent to (mask 12)", 12, MIN, MAX, "", 0, true, {"sent", "sent other"}},
        {"received with (mask 48)", 48, MIN, MAX, "", 0, true, {"received", "received other"}},
        {"to yourself", TFP::TYPE(TR::TypeSentToSelf), MIN, MAX, "", 0, true, {"to self"}},
        {"other", TFP::TYPE(TR::TypeOther), MIN, MAX, "", 0, true, {"other"}},
        {"no type", 0, MIN, MAX, "", 0, true, {}},
        // Both bounds are inclusive, to the second.
        {"a day's range ends at the next midnight", TFP::ALL_TYPES, At(2026, 3, 1), At(2026, 3, 2), "", 0, true,
         {"mined", "sent"}},
        {"from later than to", TFP::ALL_TYPES, At(2026, 3, 5), At(2026, 3, 4), "", 0, true, {}},
        {"search in capitals, inside the label", TFP::ALL_TYPES, MIN, MAX, "SHOP", 0, true, {"sent"}},
        {"search inside the address", TFP::ALL_TYPES, MIN, MAX, "savingsaddr", 0, true, {"received"}},
        {"search without a match", TFP::ALL_TYPES, MIN, MAX, "nowhere", 0, true, {}},
        // The absolute amount counts: -5 passes a minimum of 3.
        {"minimum of 3", TFP::ALL_TYPES, MIN, MAX, "", 3 * COIN, true, {"mined", "sent", "received", "refused reward"}},
        {"minimum of one base unit drops the zero amount", TFP::ALL_TYPES, MIN, MAX, "", 1, true,
         {"mined", "sent", "sent other", "received", "received other", "other", "refused reward"}},
        {"inactive hidden", TFP::ALL_TYPES, MIN, MAX, "", 0, false,
         {"mined", "sent", "sent other", "received", "received other", "to self"}},
        {"filters combine", 12 | 2, At(2026, 3, 2), MAX, "shop", 4 * COIN, false, {"sent"}},
    };
    // All five filters are set anew for each case, since the proxy is shared and a value left from
    // the case before would change the result.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        proxy.setTypeFilter(c.types);
        proxy.setDateRange(c.from, c.to);
        proxy.setAddressPrefix(QString::fromLatin1(c.search));
        proxy.setMinAmount(c.minimum);
        proxy.setShowInactive(c.showInactive);
        EXPECT_EQ(Shown(), c.shown);
    }
}

// The limit applies after filtering: eight matches are cut to 5, while two mined rows and one
// payment to self stay 3 under the same limit. A limit of -1 lifts the cap.
TEST_F(TransactionFilterProxyTest, RowLimitCapsOnlyTheCount)
{
    proxy.setLimit(5);
    EXPECT_EQ(proxy.rowCount(), 5);
    proxy.setTypeFilter(TFP::TYPE(TR::TypeMined) | TFP::TYPE(TR::TypeSentToSelf));
    EXPECT_EQ(proxy.rowCount(), 3);
    proxy.setLimit(-1);
    proxy.setTypeFilter(TFP::ALL_TYPES);
    EXPECT_EQ(proxy.rowCount(), 8);
}

TEST_F(TransactionFilterProxyTest, FollowsRowsAddedToTheSource)
{
    proxy.setDynamicSortFilter(true);
    proxy.setTypeFilter(TFP::TYPE(TR::TypeMined));
    ASSERT_EQ(proxy.rowCount(), 2);
    QStandardItem* item = new QStandardItem(QStringLiteral("late reward"));
    item->setData(TR::TypeMined, TTM::RoleType);
    item->setData(At(2026, 4, 1), TTM::RoleDate);
    // The cast selects the qint64 form of QVariant, the type the SetUp rows store through
    // Row::amount. Address and label stay unset, which an empty search lets pass.
    item->setData((qint64)COIN, TTM::RoleAmount);
    item->setData(TS::StatusConfirmed, TTM::RoleStatus);
    source.appendRow(item);
    EXPECT_EQ(proxy.rowCount(), 3);
}

// Today is passed in rather than read from the clock, so the results are fixed. Of these entries
// only last month has a real end, the first midnight of the current month. Its two cases cover the
// step into the previous year and a day, the 31st, that February does not have.
TEST(TransactionViewDates, EntriesSetTheirRanges)
{
    typedef TransactionView TV;
    struct Case {
        const char* name;
        int entry;
        QDate today;
        QDateTime from, to;
    };
    const QDateTime MAX = TFP::MAX_DATE;
    const Case cases[] = {
        {"all", TV::All, QDate(2026, 6, 17), TFP::MIN_DATE, MAX},
        {"today", TV::Today, QDate(2026, 6, 17), At(2026, 6, 17), MAX},
        // 2026-06-21 is a Sunday: the week began six days earlier, on Monday.
        {"this week on a Sunday", TV::ThisWeek, QDate(2026, 6, 21), At(2026, 6, 15), MAX},
        {"this week on a Monday", TV::ThisWeek, QDate(2026, 6, 15), At(2026, 6, 15), MAX},
        {"this month", TV::ThisMonth, QDate(2026, 6, 17), At(2026, 6, 1), MAX},
        {"last month in January", TV::LastMonth, QDate(2027, 1, 9), At(2026, 12, 1), At(2027, 1, 1)},
        {"last month in March", TV::LastMonth, QDate(2028, 3, 31), At(2028, 2, 1), At(2028, 3, 1)},
        {"this year", TV::ThisYear, QDate(2026, 6, 17), At(2026, 1, 1), MAX},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QPair<QDateTime, QDateTime> range = TV::dateRangeFor(c.entry, c.today);
        EXPECT_EQ(range.first, c.from);
        EXPECT_EQ(range.second, c.to);
    }
    // Guards the premise of the Sunday case: Qt numbers the days from Monday as 1 to Sunday as 7.
    ASSERT_EQ(QDate(2026, 6, 21).dayOfWeek(), 7);
}

TEST_F(TransactionFilterProxyTest, LastMonthIncludesItsEndBound)
{
    // As seen in March, last month ends with 1 March 00:00, which still belongs to it.
    const QPair<QDateTime, QDateTime> range =
        TransactionView::dateRangeFor(TransactionView::LastMonth, QDate(2026, 3, 20));
    proxy.setDateRange(range.first, range.second);
    EXPECT_EQ(Shown(), std::vector<std::string>({"mined"}));
}

}  // namespace
