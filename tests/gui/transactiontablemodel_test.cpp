#include <QAbstractItemModelTester>
#include <QColor>
#include <QCoreApplication>
#include <QIcon>
#include <QImage>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QTranslator>

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "chain/chainstate.h"
#include "chain/mempool.h"
#include "common/lock_held_elsewhere.h"
#include "common/log_capture.h"
#include "crypto/base58.h"
#include "gui/models/addresstablemodel.h"
#include "gui/models/transactiontablemodel.h"
#include "gui/models/walletmodel.h"
#include "gui/pages/transactionfilterproxy.h"
#include "gui/util/units.h"
#include "support/timedata.h"
#include "wallet/wallet.h"
#include "wallet/wallet_fixture.h"

namespace {

typedef TransactionTableModel TTM;

// The history of the spendable test wallet: twelve coinbases, blocks 1 to 3 mature.
class TransactionTableModelTest : public SpendableWalletTest {
protected:
    void SetUp() override
    {
        SpendableWalletTest::SetUp();
        // The status texts count confirmations with plural forms, which the program's
        // catalogue gives.
        ASSERT_TRUE(plurals.load(QStringLiteral("en"), QStringLiteral(":/translations/")));
        QCoreApplication::installTranslator(&plurals);
        model.reset(new WalletModel(wallet.get(), nullptr));
        table = model->getTransactionTableModel();
    }
    void TearDown() override
    {
        model.reset();
        QCoreApplication::removeTranslator(&plurals);
        SpendableWalletTest::TearDown();
    }
    int RowOf(int nHeight) const { return RowOfTransaction(chain->Mined().Coinbase(nHeight).GetHash()); }
    // The row of the transaction's first record, or -1.
    int RowOfTransaction(const uint256& hash) const
    {
        const QString id = QString::fromStdString(hash.GetHex()) + "-000";
        for (int i = 0; i < table->rowCount(); i++)
            if (table->index(i, 0).data(TTM::RoleTxId).toString() == id) return i;
        return -1;
    }
    // Tells the table of a transaction the wallet has just taken in; returns its row.
    int RowOfNewTransaction(const uint256& hash) const
    {
        table->updateTransaction(QString::fromStdString(hash.GetHex()), CT_NEW);
        return RowOfTransaction(hash);
    }
    // The pictures are not all in the resources yet: where one exists its pixels must match,
    // otherwise the cell must at least be an icon (not a colour).
    static bool SameIcon(const QVariant& v, const char* path)
    {
        if (v.typeId() != QMetaType::QIcon) return false;
        const QImage want = QIcon(QString::fromLatin1(path)).pixmap(16, 16).toImage();
        return want.isNull() || v.value<QIcon>().pixmap(16, 16).toImage() == want;
    }

    QTranslator plurals;
    std::unique_ptr<WalletModel> model;
    TTM* table = nullptr;
};

TEST_F(TransactionTableModelTest, RowsStatusesColoursAndIcons)
{
    ASSERT_EQ(table->rowCount(), chain->TipHeight());
    EXPECT_EQ(table->columnCount(), 5);

    const int mature = RowOf(1);
    ASSERT_GE(mature, 0);
    EXPECT_EQ(table->index(mature, 0).data(TTM::RoleType).toInt(), TransactionRecord::TypeMined);
    EXPECT_EQ(table->index(mature, 0).data(TTM::RoleStatus).toInt(), TransactionRecordStatus::StatusConfirmed);
    EXPECT_TRUE(table->index(mature, 0).data(TTM::RoleConfirmed).toBool());
    EXPECT_EQ(table->index(mature, TTM::Amount).data(TTM::RoleAmount).toLongLong(), Reward(1));
    EXPECT_TRUE(SameIcon(table->index(mature, TTM::Status).data(Qt::DecorationRole), ":/icons/transaction_confirmed"));
    EXPECT_TRUE(SameIcon(table->index(mature, TTM::ToAddress).data(Qt::DecorationRole), ":/icons/tx_mined"));
    EXPECT_FALSE(table->index(mature, TTM::Amount).data(Qt::ForegroundRole).isValid());
    // No label: the address is shown in parentheses and drawn grey.
    EXPECT_EQ(table->index(mature, TTM::ToAddress).data(Qt::ForegroundRole).value<QColor>(), QColor(140, 140, 140));
    EXPECT_TRUE(table->index(mature, TTM::ToAddress).data().toString().startsWith("("));
    EXPECT_EQ(table->index(mature, TTM::Type).data().toString(), QStringLiteral("Mined"));

    // The tip's reward: one confirmation, immature; drawn without the unconfirmed colour.
    const int young = RowOf(chain->TipHeight());
    ASSERT_GE(young, 0);
    const QModelIndex status = table->index(young, TTM::Status);
    EXPECT_EQ(status.data(TTM::RoleStatus).toInt(), TransactionRecordStatus::StatusImmature);
    EXPECT_FALSE(status.data(TTM::RoleConfirmed).toBool());
    EXPECT_FALSE(table->index(young, TTM::Date).data(Qt::ForegroundRole).isValid());
    EXPECT_TRUE(SameIcon(status.data(Qt::DecorationRole), ":/icons/transaction_1"));
    EXPECT_TRUE(status.data(Qt::ToolTipRole).toString().startsWith("Immature (1 confirmation, will be available after "));
    EXPECT_TRUE(table->index(young, TTM::Amount).data().toString().startsWith("["));
    EXPECT_FALSE(table->index(young, TTM::Amount).data(TTM::RoleFormattedAmount).toString().startsWith("["));

    EXPECT_EQ(table->headerData(TTM::Amount, Qt::Horizontal, Qt::TextAlignmentRole).toInt(),
              int(Qt::AlignRight | Qt::AlignVCenter));
    EXPECT_EQ(table->headerData(TTM::Date, Qt::Horizontal, Qt::ToolTipRole).toString(),
              QStringLiteral("Date and time that the transaction was received."));
    EXPECT_FALSE(table->headerData(0, Qt::Vertical, Qt::DisplayRole).isValid());
}

// The views read the decorations at every paint. Each read hands out the one icon of its
// picture: a new icon each time would be decoded again and leave its drawn pictures in the
// pixmap cache under a key nobody asks for again, so that a long session filled the cache.
TEST_F(TransactionTableModelTest, EachPictureIsOneIconHowEverOftenItIsRead)
{
    const int mature = RowOf(1);
    const int other = RowOf(2);
    const int young = RowOf(chain->TipHeight());
    ASSERT_GE(mature, 0);
    ASSERT_GE(other, 0);
    ASSERT_GE(young, 0);
    const auto key = [&](int row, int column) {
        return table->index(row, column).data(Qt::DecorationRole).value<QIcon>().cacheKey();
    };
    for (const int column : {int(TTM::Status), int(TTM::ToAddress)}) {
        SCOPED_TRACE(column);
        const qint64 first = key(mature, column);
        for (int i = 0; i < 100; i++) ASSERT_EQ(key(mature, column), first);
        EXPECT_EQ(key(other, column), first) << "two rows of the same picture";
    }
    EXPECT_NE(key(young, TTM::Status), key(mature, TTM::Status)) << "another status, another picture";
    EXPECT_TRUE(SameIcon(table->index(young, TTM::Status).data(Qt::DecorationRole), ":/icons/transaction_1"));
}

// A fresh table holds what decomposing the wallet in hash order and sorting the rows by
// time, newest first and stably, gives: payments received at one time keep their hash order,
// the rows of one payment stay together in their order, a hidden coinbase gives none.
TEST_F(TransactionTableModelTest, RefreshRowsAreTheWalletsRowsNewestFirst)
{
    {
        LOCK2(cs_main, wallet->cs_wallet);
        const unsigned int nTime = chain->Tip()->nTime + 100;
        for (int i = 0; i < 9; i++) {
            CTransaction tx = Spend({COutPoint(uint256((uint64_t)(9000 + i)), 0)}, i % 3 + 1, COIN + i);
            tx.nTime = nTime;
            CWalletTx wtx(wallet.get(), tx);
            // Three times, three transactions each.
            wtx.nReceivedTime = wtx.nSmartTime = nTime - (i % 3) * 60;
            wallet->mapWallet[tx.GetHash()] = wtx;
        }
        // A coinbase outside the main chain: not shown.
        CWalletTx stale(wallet.get(), chain->Mined().Coinbase(4));
        stale.hashBlock = uint256(4321);
        stale.vout[0].nValue += 1;
        wallet->mapWallet[stale.GetHash()] = stale;
    }
    std::vector<TransactionRecord> want;
    {
        LOCK2(cs_main, wallet->cs_wallet);
        for (const auto& item : wallet->mapWallet) {
            if (!TransactionRecord::showTransaction(item.second)) continue;
            for (const TransactionRecord& rec : TransactionRecord::decomposeTransaction(wallet.get(), item.second))
                want.push_back(rec);
        }
    }
    std::stable_sort(want.begin(), want.end(),
                     [](const TransactionRecord& a, const TransactionRecord& b) { return a.time > b.time; });

    TransactionTableModel fresh(wallet.get(), model.get());
    ASSERT_EQ(fresh.rowCount(), (int)want.size());
    for (int row = 0; row < fresh.rowCount(); row++) {
        const QModelIndex index = fresh.index(row, 0);
        EXPECT_EQ(index.data(TTM::RoleTxId).toString().toStdString(), want[row].getTxID()) << "row " << row;
        EXPECT_EQ(fresh.index(row, TTM::Date).data(Qt::EditRole).toLongLong(), want[row].time) << "row " << row;
        EXPECT_EQ(index.data(TTM::RoleAddress).toString().toStdString(), want[row].address) << "row " << row;
        EXPECT_EQ(index.data(TTM::RoleAmount).toLongLong(), want[row].credit + want[row].debit) << "row " << row;
    }
}

// The filter reads the table's records themselves: over the table it keeps the rows it
// keeps over the same rows given through their roles, whichever of its filters is set.
TEST_F(TransactionTableModelTest, FilterOverTheTableKeepsWhatTheRolesWould)
{
    typedef TransactionFilterProxy TFP;
    {
        LOCK2(cs_main, wallet->cs_wallet);
        // Payments from outside in no block and not pooled (conflicted), two rows each.
        for (int i = 0; i < 3; i++) {
            CTransaction tx = Spend({COutPoint(uint256((uint64_t)(7000 + i)), 0)}, 2, COIN * (i + 1));
            tx.nTime = chain->Tip()->nTime;
            CWalletTx wtx(wallet.get(), tx);
            wtx.nReceivedTime = wtx.nSmartTime = tx.nTime;
            wallet->mapWallet[tx.GetHash()] = wtx;
        }
    }
    TransactionTableModel fresh(wallet.get(), model.get());
    QStandardItemModel mirror;
    for (int row = 0; row < fresh.rowCount(); row++) {
        const QModelIndex index = fresh.index(row, 0);
        QStandardItem* item = new QStandardItem(index.data(TTM::RoleTxId).toString());
        for (int role : {TTM::RoleType, TTM::RoleDate, TTM::RoleAddress, TTM::RoleLabel, TTM::RoleAmount, TTM::RoleStatus})
            item->setData(index.data(role), role);
        mirror.appendRow(item);
    }
    CDestination mine;
    ASSERT_TRUE(ExtractDestination(scriptMine, mine));
    const QString address = QString::fromStdString(CCaldrixAddress(mine).ToString());
    const QDateTime middle = fresh.index(fresh.rowCount() / 2, 0).data(TTM::RoleDate).toDateTime();

    struct Case {
        const char* name;
        quint32 types;
        QDateTime from;
        QString search;
        qint64 minimum;
        bool showInactive;
    };
    const Case cases[] = {
        {"everything", TFP::ALL_TYPES, TFP::MIN_DATE, QString(), 0, true},
        {"mined only", TFP::TYPE(TransactionRecord::TypeMined), TFP::MIN_DATE, QString(), 0, true},
        {"received with an address only", TFP::TYPE(TransactionRecord::TypeReceivedWithAddress), TFP::MIN_DATE,
         QString(), 0, true},
        {"at least two coins", TFP::ALL_TYPES, TFP::MIN_DATE, QString(), 2 * COIN, true},
        {"active only", TFP::ALL_TYPES, TFP::MIN_DATE, QString(), 0, false},
        {"from the middle row's date", TFP::ALL_TYPES, middle, QString(), 0, true},
        {"part of an address, in capitals", TFP::ALL_TYPES, TFP::MIN_DATE, address.mid(3, 8).toUpper(), 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TFP overTable, overRoles;
        overTable.setSourceModel(&fresh);
        overRoles.setSourceModel(&mirror);
        for (TFP* proxy : {&overTable, &overRoles}) {
            proxy->setTypeFilter(c.types);
            proxy->setDateRange(c.from, TFP::MAX_DATE);
            proxy->setAddressPrefix(c.search);
            proxy->setMinAmount(c.minimum);
            proxy->setShowInactive(c.showInactive);
        }
        ASSERT_EQ(overTable.rowCount(), overRoles.rowCount());
        if (c.types != TFP::ALL_TYPES || c.minimum || !c.showInactive || !c.search.isEmpty()) {
            EXPECT_LT(overTable.rowCount(), fresh.rowCount()) << "the case keeps every row";
        }
        EXPECT_GT(overTable.rowCount(), 0);
        for (int row = 0; row < overTable.rowCount(); row++)
            EXPECT_EQ(overTable.index(row, 0).data(TTM::RoleTxId).toString(), overRoles.index(row, 0).data().toString())
                << "row " << row;
    }
}

TEST_F(TransactionTableModelTest, UpdatesInsertRemoveAndWarn)
{
    const uint256 hash = chain->Mined().Coinbase(5).GetHash();
    const QString hex = QString::fromStdString(hash.GetHex());
    const int rows = table->rowCount();
    QSignalSpy removed(table, &QAbstractItemModel::rowsRemoved);
    QSignalSpy inserted(table, &QAbstractItemModel::rowsInserted);
    LogCapture log;

    table->updateTransaction(hex, CT_NEW);  // already there
    table->updateTransaction(QString::fromStdString(uint256(77).GetHex()), CT_DELETED);
    EXPECT_EQ(table->rowCount(), rows);

    // The coinbase left the main chain: an update removes its row...
    const int row = RowOf(5);
    uint256 hashBlockSaved;
    {
        LOCK(wallet->cs_wallet);
        hashBlockSaved = wallet->mapWallet.at(hash).hashBlock;
        wallet->mapWallet.at(hash).hashBlock = uint256(1234);
    }
    table->updateTransaction(hex, CT_UPDATED);
    ASSERT_EQ(removed.count(), 1);
    EXPECT_EQ(removed[0][1].toInt(), row);
    EXPECT_EQ(table->rowCount(), rows - 1);
    // ...and back in it, the same update puts it back at its sorted place.
    {
        LOCK(wallet->cs_wallet);
        wallet->mapWallet.at(hash).hashBlock = hashBlockSaved;
    }
    table->updateTransaction(hex, CT_UPDATED);
    ASSERT_EQ(inserted.count(), 1);
    EXPECT_EQ(inserted[0][1].toInt(), row);
    EXPECT_EQ(RowOf(5), row);

    const std::string text = log.Text();
    EXPECT_NE(text.find("Warning: updateWallet: Got CT_NEW, but transaction is already in model\n"), std::string::npos);
    EXPECT_NE(text.find("Warning: updateWallet: Got CT_DELETED, but transaction is not in model\n"), std::string::npos);
    EXPECT_NE(text.find("   inWallet=1 inModel=1 Index=" + std::to_string(row) + "-" + std::to_string(row + 1) +
                        " showTransaction=0 derivedStatus=2\n"),
              std::string::npos);
}

// A download's changes go in by stretches: the new rows of a stretch in one insertion, a
// change to a transaction whose rows still wait after they are in. Whatever the order, the
// table then holds what a fresh one would, the views over it agree at every signal, and
// only the rows of the download are inserted flagged as such.
TEST_F(TransactionTableModelTest, DownloadChangesGoInByStretchesAndLeaveTheRowsAFreshTableHas)
{
    const unsigned int nTip = chain->Tip()->nTime;
    const unsigned int nTimeOf6 = chain->Mined().Coinbase(6).nTime;
    // A payment taken into the wallet at nReceived, with nOutputs rows.
    int nPaymentsMade = 0;
    const auto pay = [&](unsigned int nReceived, unsigned int nOutputs) {
        CTransaction tx = Spend({COutPoint(uint256((uint64_t)(5100 + nPaymentsMade++)), 0)}, nOutputs, COIN);
        tx.nTime = nReceived;
        LOCK2(cs_main, wallet->cs_wallet);
        CWalletTx wtx(wallet.get(), tx);
        wtx.nReceivedTime = wtx.nSmartTime = nReceived;
        wallet->mapWallet[tx.GetHash()] = wtx;
        return tx.GetHash();
    };
    const uint256 updated = pay(nTip + 50, 2);   // reported new, then updated
    const uint256 twice = pay(nTip + 60, 1);     // reported new twice
    const uint256 newestA = pay(nTip + 200, 1);  // the two newest: one stretch at the top
    const uint256 newestB = pay(nTip + 200, 2);
    const uint256 tied = pay(nTimeOf6, 3);       // beside block 6's reward, by hash
    const uint256 between = pay(chain->Mined().Coinbase(3).nTime + 1, 1);
    const uint256 oldest = pay(1, 1);
    const uint256 live = pay(nTip + 300, 1);     // found after the download
    const uint256 coinbase5 = chain->Mined().Coinbase(5).GetHash();
    {
        LOCK(wallet->cs_wallet);
        wallet->mapWallet.at(coinbase5).hashBlock = uint256(1234);  // left the main chain
    }

    TransactionFilterProxy history;
    history.setSourceModel(table);
    history.setDynamicSortFilter(true);
    history.setSortRole(Qt::EditRole);
    history.sort(TTM::Date, Qt::DescendingOrder);
    QAbstractItemModelTester tableTester(table, QAbstractItemModelTester::FailureReportingMode::Fatal);
    QAbstractItemModelTester historyTester(&history, QAbstractItemModelTester::FailureReportingMode::Fatal);
    struct Insertion {
        int nFirst, nLast;
        bool fFromDownload;
    };
    std::vector<Insertion> insertions;
    QObject::connect(table, &QAbstractItemModel::rowsInserted, [&](const QModelIndex&, int nFirst, int nLast) {
        insertions.push_back({nFirst, nLast, table->insertingDownloadRows()});
    });
    LogCapture log;

    const std::vector<std::pair<uint256, int>> changes = {
        {updated, CT_NEW},     {updated, CT_UPDATED}, {twice, CT_NEW},  {twice, CT_NEW},
        {uint256(99), CT_NEW}, {newestA, CT_NEW},     {tied, CT_NEW},   {newestB, CT_UPDATED},
        {between, CT_NEW},     {coinbase5, CT_UPDATED}, {oldest, CT_NEW}, {live, CT_NEW},
    };
    table->updateTransactions(changes, changes.size() - 1);
    EXPECT_FALSE(table->insertingDownloadRows());

    // What a fresh table holds, and the history over this one shows it as it is.
    TransactionTableModel fresh(wallet.get(), model.get());
    ASSERT_EQ(table->rowCount(), fresh.rowCount());
    ASSERT_EQ(history.rowCount(), fresh.rowCount());
    for (int row = 0; row < fresh.rowCount(); row++) {
        SCOPED_TRACE("row " + std::to_string(row));
        const QString id = fresh.index(row, 0).data(TTM::RoleTxId).toString();
        EXPECT_EQ(table->index(row, 0).data(TTM::RoleTxId).toString(), id);
        EXPECT_EQ(history.index(row, 0).data(TTM::RoleTxId).toString(), id);
        for (int column : {TTM::Date, TTM::ToAddress, TTM::Amount})
            EXPECT_EQ(table->index(row, column).data().toString(), fresh.index(row, column).data().toString());
    }
    EXPECT_EQ(RowOfTransaction(coinbase5), -1);
    for (const uint256& hash : {updated, twice, newestA, newestB, tied, between, oldest, live})
        EXPECT_GE(RowOfTransaction(hash), 0) << hash.GetHex();

    // The two newest of the download in one insertion below the live payment; the live
    // payment alone and not flagged, at the top.
    ASSERT_FALSE(insertions.empty());
    EXPECT_EQ(insertions.back().nFirst, 0);
    EXPECT_EQ(insertions.back().nLast, 0);
    EXPECT_FALSE(insertions.back().fFromDownload);
    EXPECT_EQ(RowOfTransaction(live), 0);
    insertions.pop_back();
    for (const Insertion& insertion : insertions) EXPECT_TRUE(insertion.fFromDownload);
    const bool fNewestTogether = std::any_of(insertions.begin(), insertions.end(), [](const Insertion& insertion) {
        return insertion.nFirst == 0 && insertion.nLast == 2;
    });
    EXPECT_TRUE(fNewestTogether);
    EXPECT_LT(insertions.size(), 7u);

    const std::string text = log.Text();
    EXPECT_NE(text.find("Warning: updateWallet: Got CT_NEW, but transaction is already in model\n"), std::string::npos);
    EXPECT_NE(text.find("Warning: updateWallet: Got CT_NEW, but transaction is not in wallet\n"), std::string::npos);
    EXPECT_EQ(text.find("Warning: updateWallet: Got CT_DELETED"), std::string::npos);
}

TEST_F(TransactionTableModelTest, PooledPaymentIsUnconfirmedAtDepthZero)
{
    // A payment received from outside, in the memory pool but in no block yet.
    CTransaction tx;
    tx.nTime = chain->Tip()->nTime;
    tx.vin.push_back(CTxIn(COutPoint(uint256(4243), 0)));
    tx.vout.push_back(CTxOut(3 * COIN, scriptMine));
    {
        LOCK2(cs_main, wallet->cs_wallet);
        {
            LOCK(mempool.cs);
            mempool.addUnchecked(tx.GetHash(), tx);
        }
        CWalletTx wtx(wallet.get(), tx);
        wtx.nReceivedTime = (unsigned int)GetAdjustedTime();
        wallet->mapRequests[tx.GetHash()] = 1;
        ASSERT_TRUE(wallet->AddToWallet(wtx));
        ASSERT_EQ(Stored(tx.GetHash()).GetDepthInMainChain(), 0);
    }
    const int row = RowOfNewTransaction(tx.GetHash());
    ASSERT_GE(row, 0);
    const QModelIndex status = table->index(row, TTM::Status);
    EXPECT_EQ(status.data(TTM::RoleStatus).toInt(), TransactionRecordStatus::StatusUnconfirmed);
    EXPECT_FALSE(status.data(TTM::RoleConfirmed).toBool());
    EXPECT_EQ(status.data(Qt::ToolTipRole).toString().section('\n', 0, 0), QStringLiteral("Unconfirmed"));
    EXPECT_TRUE(SameIcon(status.data(Qt::DecorationRole), ":/icons/transaction_0"));
    // Not in the balance: drawn in the unconfirmed colour, its amount in brackets.
    EXPECT_EQ(table->index(row, TTM::Date).data(Qt::ForegroundRole).value<QColor>(), QColor(0, 150, 255));
    EXPECT_EQ(table->index(row, TTM::Amount).data().toString(),
              QStringLiteral("[") + CaldrixUnits::format(CaldrixUnits::KUVAR, 3 * COIN) + QStringLiteral("]"));
}

// The label stands before the address on the row and in its tooltip: an override in it
// must not show the address reversed. The book keeps the label as written.
TEST_F(TransactionTableModelTest, LabelBeforeTheAddressLosesItsDirectionControls)
{
    const CDestination own = chain->Mined().Key(1).GetPubKey().GetID();
    const QString address = QString::fromStdString(CCaldrixAddress(own).ToString());
    const QString label = QStringLiteral("pay") + QChar(0x202E);
    {
        LOCK(wallet->cs_wallet);
        ASSERT_TRUE(wallet->SetAddressBookName(own, label.toStdString()));
    }
    QCoreApplication::processEvents();
    ASSERT_EQ(model->getAddressTableModel()->cachedLabel(address), label);

    CTransaction tx;
    tx.nTime = chain->Tip()->nTime;
    tx.vin.push_back(CTxIn(COutPoint(uint256(4244), 0)));
    tx.vout.push_back(CTxOut(3 * COIN, scriptMine));
    {
        LOCK2(cs_main, wallet->cs_wallet);
        CWalletTx wtx(wallet.get(), tx);
        wtx.nReceivedTime = (unsigned int)GetAdjustedTime();
        ASSERT_TRUE(wallet->AddToWallet(wtx));
    }
    const int row = RowOfNewTransaction(tx.GetHash());
    ASSERT_GE(row, 0);
    ASSERT_EQ(table->index(row, 0).data(TTM::RoleType).toInt(), TransactionRecord::TypeReceivedWithAddress);

    EXPECT_EQ(table->index(row, TTM::Status).data(Qt::ToolTipRole).toString().section('\n', 1),
              QStringLiteral("Received with pay (") + address + QStringLiteral(")"));
    EXPECT_EQ(table->index(row, TTM::ToAddress).data().toString(), QStringLiteral("pay "));
    EXPECT_EQ(table->index(row, TTM::ToAddress).data(Qt::EditRole).toString(),
              QStringLiteral("pay (") + address + QStringLiteral(")"));
    EXPECT_EQ(table->index(row, 0).data(TTM::RoleLabel).toString(), label);
}

TEST_F(TransactionTableModelTest, NewBlockRefreshesStatusesSoReadsNeedNoLock)
{
    table->updateConfirmations();
    const int row = RowOf(chain->TipHeight());
    ASSERT_GE(row, 0);
    EXPECT_TRUE(table->index(row, TTM::Status).data(Qt::ToolTipRole).toString().startsWith("Immature (1 confirmation,"));

    chain->MineAndAppend();
    table->updateConfirmations();
    // The node's threads hold the chain lock while the views read every row: the rows
    // already show the new depth.
    LockHeldElsewhere node(cs_main);
    const QString tooltip = table->index(row, TTM::Status).data(Qt::ToolTipRole).toString();
    node.Release();
    EXPECT_TRUE(tooltip.startsWith("Immature (2 confirmations")) << tooltip.toStdString();
}

// A reorganisation takes blocks away without a word to the wallet about their coinbases:
// the refresh after the new best block removes their rows, as a fresh table would not have
// them, and a chain busy at that refresh only puts the removal off to the next poll.
TEST_F(TransactionTableModelTest, CoinbaseOfABlockTakenAwayLeavesAtTheNextRefresh)
{
    table->updateConfirmations();
    const int rows = table->rowCount();
    const uint256 hash = chain->Mined().Coinbase(5).GetHash();
    const int row = RowOf(5);
    ASSERT_GE(row, 0);
    {
        LOCK(wallet->cs_wallet);
        wallet->mapWallet.at(hash).hashBlock = uint256(1234);
    }
    QSignalSpy removed(table, &QAbstractItemModel::rowsRemoved);

    // The node connects the new branch's blocks while the window polls.
    chain->MineAndAppend();
    LockHeldElsewhere node(cs_main);
    table->updateConfirmations();
    const int removedWhileBusy = (int)removed.count();
    node.Release();
    EXPECT_EQ(removedWhileBusy, 0);
    // The views read the row meanwhile, which gives it its new status.
    EXPECT_TRUE(table->index(row, TTM::Status).data(Qt::ToolTipRole).toString().startsWith("Generated but not accepted"));

    table->updateConfirmations();
    ASSERT_EQ(removed.count(), 1);
    EXPECT_EQ(removed[0][1].toInt(), row);
    EXPECT_EQ(removed[0][2].toInt(), row);
    EXPECT_EQ(RowOf(5), -1);
    EXPECT_EQ(table->rowCount(), rows - 1);
    WalletModel fresh(wallet.get(), nullptr);
    EXPECT_EQ(fresh.getTransactionTableModel()->rowCount(), table->rowCount());

    // The rows of the chain's own blocks stay.
    table->updateConfirmations();
    EXPECT_EQ(removed.count(), 1);
    EXPECT_GE(RowOf(4), 0);
    EXPECT_GE(RowOf(6), 0);
}

// A wallet that mined only on the branch the chain left: its history ends empty, and the
// refresh that empties it announces no change to rows that are gone.
TEST_F(TransactionTableModelTest, HistoryOfOnlyRewardsTakenAwayEndsEmpty)
{
    table->updateConfirmations();
    {
        LOCK(wallet->cs_wallet);
        for (int h = 1; h <= chain->TipHeight(); h++)
            wallet->mapWallet.at(chain->Mined().Coinbase(h).GetHash()).hashBlock = uint256(1234);
    }
    chain->MineAndAppend();
    QSignalSpy changed(table, &QAbstractItemModel::dataChanged);
    table->updateConfirmations();
    EXPECT_EQ(table->rowCount(), 0);
    for (const QList<QVariant>& args : changed) {
        EXPECT_TRUE(args[0].toModelIndex().isValid());
        EXPECT_TRUE(args[1].toModelIndex().isValid());
    }
}

TEST_F(TransactionTableModelTest, UnitAndBlockRefreshTouchTheirColumnsOnly)
{
    QSignalSpy changed(table, &QAbstractItemModel::dataChanged);
    table->updateDisplayUnit();
    ASSERT_EQ(changed.count(), 1);
    EXPECT_EQ(changed[0][0].toModelIndex().column(), TTM::Amount);
    EXPECT_EQ(changed[0][1].toModelIndex().row(), table->rowCount() - 1);

    changed.clear();
    table->updateConfirmations();  // the first poll sees the height change from 0
    ASSERT_EQ(changed.count(), 2);
    EXPECT_EQ(changed[0][0].toModelIndex().column(), TTM::Status);
    EXPECT_EQ(changed[1][0].toModelIndex().column(), TTM::ToAddress);
    table->updateConfirmations();
    EXPECT_EQ(changed.count(), 2);
}

}  // namespace
