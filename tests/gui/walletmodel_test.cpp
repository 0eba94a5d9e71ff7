#include <QCoreApplication>
#include <QEvent>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <boost/signals2/connection.hpp>

#include <chrono>
#include <functional>
#include <set>
#include <thread>

#include "chain/chainstate.h"
#include "chain/mempool.h"
#include "common/lock_held_elsewhere.h"
#include "common/log_capture.h"
#include "crypto/base58.h"
#include "crypto/standard.h"
#include "gui/models/addresstablemodel.h"
#include "gui/models/transactiontablemodel.h"
#include "gui/models/walletmodel.h"
#include "net/relay.h"
#include "support/timedata.h"
#include "support/ui_interface.h"
#include "wallet/wallet.h"
#include "wallet/wallet_fixture.h"
#include "walletmodel_fixture.h"

namespace {

// The model over the spendable test wallet without an options model.
class WalletModelTest : public FeeAnsweredWalletTest {
protected:
    void SetUp() override
    {
        FeeAnsweredWalletTest::SetUp();
        if (HasFatalFailure()) return;
        model.reset(new WalletModel(wallet.get(), nullptr));
    }
};

TEST_F(WalletModelTest, SendCoinsChecksInTheirOrder)
{
    const qint64 balance = model->getBalance();
    ASSERT_GT(balance, 0);
    const QString a = Addr(foreign), b = Addr(foreign2);
    // An address of the main network is not valid here.
    const QString mainNet = QString::fromStdString(CCaldrixAddress().ToString()) + QStringLiteral("x");
    nTransactionFee = 10000;

    struct Case {
        const char* name;
        QList<SendCoinsRecipient> recipients;
        int status;
        qint64 fee;
    };
    const Case cases[] = {
        {"nothing to send", {}, WalletModel::SendOk, 0},
        {"bad address wins over a later bad amount", {To(mainNet, COIN), To(a, 0)}, WalletModel::SendInvalidAddress, 0},
        {"amount of exactly 0", {To(a, 0)}, WalletModel::SendInvalidAmount, 0},
        {"negative amount", {To(a, -5)}, WalletModel::SendInvalidAmount, 0},
        {"duplicate after every row passed", {To(a, COIN), To(b, COIN), To(a, COIN)}, WalletModel::SendDuplicateAddress, 0},
        {"over the balance", {To(a, balance + 1)}, WalletModel::SendOverBalance, 0},
        {"fits, but not with the fee", {To(a, balance - 5000)}, WalletModel::SendOverBalanceWithFee, 10000},
    };
    const size_t nTx = wallet->mapWallet.size();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const SendCoinsResult r = model->sendCoins(c.recipients, 1, nullptr);
        EXPECT_EQ(r.status, c.status);
        EXPECT_EQ(r.fee, c.fee);
        EXPECT_TRUE(r.txHash.isEmpty());
    }
    EXPECT_EQ(wallet->mapWallet.size(), nTx);
    EXPECT_EQ(askedFee, -1) << "no case got as far as the fee question";

    // Coin control: only the chosen output counts, whatever the wallet holds.
    CCoinControl cc;
    cc.Choose(COutPoint(chain->Mined().Coinbase(1).GetHash(), 0));
    EXPECT_EQ(model->sendCoins({To(a, Reward(1) + 1)}, 1, &cc).status, WalletModel::SendOverBalance);
}

TEST_F(WalletModelTest, DecliningTheFeeCommitsNothingAndWritesNoLabel)
{
    payFee = false;
    const size_t nTx = wallet->mapWallet.size();
    const size_t nPool = wallet->setKeyPool.size();
    const SendCoinsResult r = model->sendCoins({To(Addr(foreign), COIN, QStringLiteral("shop"))}, 1, nullptr);
    EXPECT_EQ(r.status, WalletModel::SendAborted);
    EXPECT_EQ(askedCaption, "Sending...");
    EXPECT_GT(askedFee, 0);
    EXPECT_EQ(wallet->mapWallet.size(), nTx);
    EXPECT_EQ(wallet->setKeyPool.size(), nPool) << "the change key went back to the pool";
    EXPECT_EQ(Label(foreign), "<none>");
}

// Whether another thread can take the lock right now (a recursive mutex held by this
// thread would let this thread in again, so the probe runs elsewhere).
template <typename Mutex>
bool FreeForOthers(Mutex& mutex)
{
    bool fFree = false;
    std::thread probe([&] {
        if (mutex.try_lock()) {
            mutex.unlock();
            fFree = true;
        }
    });
    probe.join();
    return fFree;
}

TEST_F(WalletModelTest, TheFeeQuestionIsAskedWithNeitherLockHeld)
{
    bool fMainFree = false, fWalletFree = false;
    boost::signals2::scoped_connection probe =
        uiInterface.ThreadSafeAskFee.connect([&](int64_t nFee, const std::string&) {
            askedFee = nFee;
            fMainFree = FreeForOthers(cs_main);
            fWalletFree = FreeForOthers(wallet->cs_wallet);
            return true;
        });
    const SendCoinsResult r = model->sendCoins({To(Addr(foreign), COIN, QStringLiteral("shop"))}, 1, nullptr);
    ASSERT_EQ(r.status, WalletModel::SendOk);
    EXPECT_GT(askedFee, 0);
    EXPECT_TRUE(fMainFree) << "the chain lock was held while the user was asked";
    EXPECT_TRUE(fWalletFree) << "the wallet's lock was held while the user was asked";
    EXPECT_TRUE(wallet->mapWallet.count(uint256(r.txHash.toStdString()))) << "the answered payment is committed";
    EXPECT_EQ(Label(foreign), "shop");
}

// Runs pay on a thread of its own once it has both locks, as an RPC handler would, while the
// calling (GUI) thread waits in the fee question.
void PayFromAnotherThread(CWallet& wallet, const std::function<void()>& pay)
{
    std::thread other([&] {
        // A node thread that cannot have the locks within 5 s would wait for ever.
        for (int nTry = 0; nTry < 500; ++nTry) {
            TRY_LOCK(cs_main, lockMain);
            if (lockMain) {
                TRY_LOCK(wallet.cs_wallet, lockWallet);
                if (lockWallet) {
                    pay();
                    return;
                }
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        ADD_FAILURE() << "the locks stayed busy while the user was asked";
    });
    other.join();
}

std::set<COutPoint> Inputs(const CTransaction& tx)
{
    std::set<COutPoint> inputs;
    for (const CTxIn& txin : tx.vin) inputs.insert(txin.prevout);
    return inputs;
}

TEST_F(WalletModelTest, PaymentsMadeWhileTheQuestionIsOpenLeaveItsCoinsAlone)
{
    // While the question is open, a payment of everything cannot have the coins the asked
    // payment holds and is refused for want of funds; a payment the other coins cover is
    // made from them. The answer then commits the asked payment: the wallet has both,
    // spending no coin twice.
    std::string strAll = "not tried", strSmall = "not tried";
    uint256 hashSmall;
    const size_t nTx = wallet->mapWallet.size();
    boost::signals2::scoped_connection spender =
        uiInterface.ThreadSafeAskFee.connect([&](int64_t, const std::string&) {
            PayFromAnotherThread(*wallet, [&] {
                CWalletTx wtxAll, wtxSmall;
                strAll = wallet->SendMoneyToDestination(foreign2.GetPubKey().GetID(),
                                                        wallet->GetBalance() - 10 * CENT, wtxAll);
                strSmall = wallet->SendMoneyToDestination(foreign2.GetPubKey().GetID(), COIN, wtxSmall);
                hashSmall = wtxSmall.GetHash();
            });
            return true;
        });
    const SendCoinsResult r = model->sendCoins({To(Addr(foreign), COIN)}, 1, nullptr);
    EXPECT_EQ(strAll, "Insufficient funds") << "a payment of everything, made from the coins of the open question";
    EXPECT_EQ(strSmall, "");
    ASSERT_EQ(r.status, WalletModel::SendOk) << "the answered payment was refused";
    LOCK2(cs_main, wallet->cs_wallet);
    EXPECT_EQ(wallet->mapWallet.size(), nTx + 2);
    const CWalletTx& asked = wallet->mapWallet.at(uint256(r.txHash.toStdString()));
    const CWalletTx& small = wallet->mapWallet.at(hashSmall);
    std::set<COutPoint> both = Inputs(asked);
    for (const COutPoint& prevout : Inputs(small)) EXPECT_TRUE(both.insert(prevout).second) << "a coin spent twice";
    EXPECT_TRUE(mempool.exists(asked.GetHash()) && mempool.exists(small.GetHash()));
    for (const COutPoint& prevout : both) EXPECT_FALSE(wallet->IsHeldCoin(prevout)) << "a coin held after the send";
}

TEST_F(WalletModelTest, ACoinSpentElsewhereWhileTheQuestionIsOpenFailsTheCommit)
{
    // The hold keeps the wallet's own payments off the coin; a spend of it that reaches the
    // memory pool from elsewhere (a copy of the wallet) is found by the commit, which then
    // records nothing.
    const size_t nTx = wallet->mapWallet.size();
    std::vector<COutPoint> held;
    boost::signals2::scoped_connection spender =
        uiInterface.ThreadSafeAskFee.connect([&](int64_t, const std::string&) {
            LOCK2(cs_main, wallet->cs_wallet);
            for (int h = 1; h <= chain->TipHeight(); h++) {
                const COutPoint coin(chain->Mined().Coinbase(h).GetHash(), 0);
                if (wallet->IsHeldCoin(coin)) held.push_back(coin);
            }
            if (held.empty()) return true;
            CTransaction elsewhere;
            elsewhere.vin.push_back(CTxIn(held.front()));
            elsewhere.vout.push_back(CTxOut(CENT, GetScriptForDestination(foreign2.GetPubKey().GetID())));
            mempool.addUnchecked(elsewhere.GetHash(), elsewhere);
            return true;
        });
    const SendCoinsResult r = model->sendCoins({To(Addr(foreign), COIN)}, 1, nullptr);
    ASSERT_FALSE(held.empty()) << "the asked payment held no coin";
    EXPECT_EQ(r.status, WalletModel::SendCommitFailed);
    EXPECT_TRUE(r.txHash.isEmpty());
    EXPECT_EQ(wallet->mapWallet.size(), nTx);
    for (const COutPoint& coin : held) EXPECT_FALSE(wallet->IsHeldCoin(coin)) << "a coin held after the refusal";
}

TEST_F(WalletModelTest, PaymentsWriteLabelsButAnEmptyLabelKeepsTheOldOne)
{
    SendCoinsResult r = model->sendCoins({To(Addr(foreign), COIN, QStringLiteral("shop"))}, 1, nullptr);
    ASSERT_EQ(r.status, WalletModel::SendOk);
    EXPECT_EQ(r.fee, 0);
    EXPECT_TRUE(wallet->mapWallet.count(uint256(r.txHash.toStdString())));
    EXPECT_EQ(Label(foreign), "shop");

    r = model->sendCoins({To(Addr(foreign), COIN)}, 1, nullptr);
    ASSERT_EQ(r.status, WalletModel::SendOk);
    EXPECT_EQ(Label(foreign), "shop") << "sending without a label must not wipe it";

    r = model->sendCoins({To(Addr(foreign), COIN, QStringLiteral("market")), To(Addr(foreign2), COIN)}, 1, nullptr);
    ASSERT_EQ(r.status, WalletModel::SendOk);
    EXPECT_EQ(Label(foreign), "market");
    EXPECT_EQ(Label(foreign2), "") << "a new address is written even without a label";
}

TEST_F(WalletModelTest, TheSplitChoiceGoesWithTheModelsOwnSendsOnly)
{
    model->setSplitBlock(true);
    EXPECT_TRUE(model->getSplitBlock());
    EXPECT_FALSE(wallet->fSplitBlockMode);
    const QString a = Addr(foreign);

    const SendCoinsResult r = model->sendCoins({To(a, 3 * COIN + 2)}, 3, nullptr);
    ASSERT_EQ(r.status, WalletModel::SendOk);
    const CWalletTx& wtx = Stored(uint256(r.txHash.toStdString()));
    const CScript script = GetScriptForDestination(foreign.GetPubKey().GetID());
    std::vector<int64_t> parts;
    for (const CTxOut& out : wtx.vout)
        if (out.scriptPubKey == script) parts.push_back(out.nValue);
    EXPECT_EQ(parts, (std::vector<int64_t>{COIN, COIN, COIN + 2}));
    EXPECT_FALSE(wallet->fSplitBlockMode) << "a later RPC payment must not be split or pay the split fee";

    const SendCoinsResult huge = model->sendCoins({To(a, COIN)}, WalletModel::kMaxSplitOutputs + 1, nullptr);
    EXPECT_EQ(huge.status, WalletModel::SendCreateFailed);
}

TEST_F(WalletModelTest, UnlockContextTransfersTheRelock)
{
    {
        QSignalSpy asked(model.get(), &WalletModel::requireUnlock);
        WalletModel::UnlockContext ctx = model->requestUnlock();
        EXPECT_TRUE(ctx.isValid());
        EXPECT_EQ(asked.count(), 0) << "an unencrypted wallet never asks";
    }
    CSecureText pass;
    pass = "correct horse";
    ASSERT_TRUE(model->setWalletEncrypted(true, pass));
    ASSERT_EQ(model->getEncryptionStatus(), WalletModel::WalletLocked);

    bool answer = false;
    QObject::connect(model.get(), &WalletModel::requireUnlock, [&]() {
        if (answer) model->setWalletLocked(false, pass);
    });

    {
        WalletModel::UnlockContext cancelled = model->requestUnlock();
        EXPECT_FALSE(cancelled.isValid());
    }

    answer = true;
    {
        WalletModel::UnlockContext outer = model->requestUnlock();
        ASSERT_TRUE(outer.isValid());
        {
            WalletModel::UnlockContext inner(outer);  // takes the relock over
            EXPECT_EQ(model->getEncryptionStatus(), WalletModel::WalletUnlocked);
            WalletModel::UnlockContext third = inner;
            EXPECT_EQ(model->getEncryptionStatus(), WalletModel::WalletUnlocked);
        }
        EXPECT_EQ(model->getEncryptionStatus(), WalletModel::WalletLocked) << "the last holder relocked";
    }

    // Unlocked for staking only: the keys are asked for again, without locking; the
    // dialog leaving the staking-only flag set means it did not take the passphrase: no
    // keys for the context and no relock.
    ASSERT_TRUE(model->setWalletLocked(false, pass));
    fWalletUnlockStakingOnly = true;
    {
        QSignalSpy asked(model.get(), &WalletModel::requireUnlock);
        WalletModel::UnlockContext ctx = model->requestUnlock();
        EXPECT_EQ(asked.count(), 1);
        EXPECT_FALSE(ctx.isValid());
    }
    EXPECT_EQ(model->getEncryptionStatus(), WalletModel::WalletUnlocked);
    EXPECT_TRUE(fWalletUnlockStakingOnly);
}

// An unlock from the program fills a short pool on a thread of its own, as walletpassphrase
// does: the payment after it takes a key from what the pool holds instead of filling it.
TEST_F(WalletModelTest, AnUnlockFillsAShortPoolBesideTheProgram)
{
    CSecureText pass;
    pass = "correct horse";
    ASSERT_TRUE(model->setWalletEncrypted(true, pass));
    const std::string strSaved = mapArgs.count("-keypool") ? mapArgs["-keypool"] : "";
    mapArgs["-keypool"] = "3000";
    ASSERT_TRUE(model->setWalletLocked(false, pass));
    EXPECT_EQ(nKeyPoolTopUpsRunning.load(), 1) << "the unlock started the pool's top-up";
    {
        CReserveKey reserve(wallet.get());
        CPubKey pubkey;
        EXPECT_TRUE(reserve.GetReservedKey(pubkey));
        LOCK(wallet->cs_wallet);
        EXPECT_LT(wallet->setKeyPool.size(), 3001u) << "the reservation left the filling to the thread";
    }
    WaitForKeyPoolTopUps();
    {
        LOCK(wallet->cs_wallet);
        EXPECT_EQ(wallet->setKeyPool.size(), 3001u);
    }
    ASSERT_TRUE(model->setWalletLocked(true));
    ASSERT_TRUE(model->setWalletLocked(false, pass));
    EXPECT_EQ(nKeyPoolTopUpsRunning.load(), 0) << "a full pool starts no thread";
    if (strSaved.empty()) mapArgs.erase("-keypool");
    else mapArgs["-keypool"] = strSaved;
}

// A wallet unlocked for staking only is asked for its passphrase for a payment (the
// dialog then unlocks it fully) and, when the payment's context ends, goes back to
// staking only: unlocked, with the keys refused to payments that do not ask.
TEST_F(WalletModelTest, AStakingOnlyUnlockComesBackAfterThePayment)
{
    CSecureText pass;
    pass = "correct horse";
    ASSERT_TRUE(model->setWalletEncrypted(true, pass));
    ASSERT_TRUE(model->setWalletLocked(false, pass));
    fWalletUnlockStakingOnly = true;
    struct FlagReset {
        ~FlagReset() { fWalletUnlockStakingOnly = false; }
    } reset;

    bool answer = true;
    QObject::connect(model.get(), &WalletModel::requireUnlock, [&]() {
        // As the unlock dialog opened for a payment does: a full unlock.
        if (!answer) return;
        fWalletUnlockStakingOnly = false;
        model->setWalletLocked(false, pass);
    });
    {
        WalletModel::UnlockContext ctx = model->requestUnlock();
        ASSERT_TRUE(ctx.isValid());
        EXPECT_FALSE(fWalletUnlockStakingOnly);
        const SendCoinsResult r = model->sendCoins({To(Addr(foreign), COIN)}, 1, nullptr);
        EXPECT_EQ(r.status, WalletModel::SendOk);
    }
    EXPECT_EQ(model->getEncryptionStatus(), WalletModel::WalletUnlocked) << "staking ended with the payment";
    EXPECT_TRUE(fWalletUnlockStakingOnly);

    // Twice in a row, and through a copy of the context.
    {
        WalletModel::UnlockContext outer = model->requestUnlock();
        WalletModel::UnlockContext inner(outer);
        EXPECT_FALSE(fWalletUnlockStakingOnly);
    }
    EXPECT_EQ(model->getEncryptionStatus(), WalletModel::WalletUnlocked);
    EXPECT_TRUE(fWalletUnlockStakingOnly);

    // A wallet that was fully locked before is locked again afterwards, as ever.
    ASSERT_TRUE(model->setWalletLocked(true));
    fWalletUnlockStakingOnly = false;
    {
        WalletModel::UnlockContext ctx = model->requestUnlock();
        EXPECT_TRUE(ctx.isValid());
    }
    EXPECT_EQ(model->getEncryptionStatus(), WalletModel::WalletLocked);
    EXPECT_FALSE(fWalletUnlockStakingOnly);
}

// The keys a payment asked for serve its signature only: while the fee question is open,
// and once sendCoins has returned for whatever reason, the wallet is as the user left it
// (locked, or unlocked for staking only), and a yes commits the signed payment without them.
TEST_F(WalletModelTest, TheFeeQuestionFindsTheWalletAsTheUserLeftIt)
{
    CSecureText pass;
    pass = "correct horse";
    ASSERT_TRUE(model->setWalletEncrypted(true, pass));
    struct FlagReset {
        ~FlagReset() { fWalletUnlockStakingOnly = false; }
    } reset;
    QObject::connect(model.get(), &WalletModel::requireUnlock, [&]() {
        // As the unlock dialog opened for a payment does: a full unlock.
        fWalletUnlockStakingOnly = false;
        if (wallet->IsLocked()) model->setWalletLocked(false, pass);
    });
    feeAnswer.disconnect();
    bool lockedAtQuestion = false, stakingOnlyAtQuestion = false;
    feeAnswer = uiInterface.ThreadSafeAskFee.connect([&](int64_t, const std::string&) {
        lockedAtQuestion = wallet->IsLocked();
        stakingOnlyAtQuestion = fWalletUnlockStakingOnly;
        return payFee;
    });
    const auto leaveAs = [&](bool stakingOnly) {
        if (stakingOnly) {
            if (wallet->IsLocked()) {
                ASSERT_TRUE(model->setWalletLocked(false, pass));
            }
            fWalletUnlockStakingOnly = true;
        } else {
            ASSERT_TRUE(model->setWalletLocked(true));
            fWalletUnlockStakingOnly = false;
        }
    };
    const auto expectAsLeft = [&](bool stakingOnly, const char* when) {
        EXPECT_EQ(wallet->IsLocked(), !stakingOnly) << when;
        EXPECT_EQ(fWalletUnlockStakingOnly, stakingOnly) << when;
    };

    for (const bool stakingOnly : {false, true}) {
        for (const bool yes : {false, true}) {
            SCOPED_TRACE(std::string(stakingOnly ? "staking only" : "locked") + (yes ? ", fee paid" : ", declined"));
            leaveAs(stakingOnly);
            payFee = yes;
            // The opposite of what must be seen, in case no question is asked.
            lockedAtQuestion = stakingOnly;
            stakingOnlyAtQuestion = !stakingOnly;
            const size_t nTx = wallet->mapWallet.size();
            {
                WalletModel::UnlockContext ctx = model->requestUnlock();
                ASSERT_TRUE(ctx.isValid());
                const SendCoinsResult r = model->sendCoins({To(Addr(foreign), COIN)}, 1, nullptr, &ctx);
                EXPECT_EQ(r.status, yes ? WalletModel::SendOk : WalletModel::SendAborted);
                EXPECT_EQ(lockedAtQuestion, !stakingOnly) << "the keys were open during the fee question";
                EXPECT_EQ(stakingOnlyAtQuestion, stakingOnly);
                expectAsLeft(stakingOnly, "after sendCoins, the context still held");
            }
            expectAsLeft(stakingOnly, "after the context");
            EXPECT_EQ(wallet->mapWallet.size(), yes ? nTx + 1 : nTx);
        }

        // Refused after the unlock (over the balance): back as left before the warning.
        SCOPED_TRACE(stakingOnly ? "staking only, over the balance" : "locked, over the balance");
        leaveAs(stakingOnly);
        WalletModel::UnlockContext ctx = model->requestUnlock();
        ASSERT_TRUE(ctx.isValid());
        EXPECT_EQ(model->sendCoins({To(Addr(foreign), model->getBalance() + 1)}, 1, nullptr, &ctx).status,
                  WalletModel::SendOverBalance);
        expectAsLeft(stakingOnly, "after the refusal, the context still held");
    }
}

// A timed staking-only unlock whose relock timer locks the wallet while the passphrase is
// asked for has ended: a cancel leaves the wallet locked, and the passphrase then typed
// unlocks it for the context only, not for staking on without a timer.
TEST_F(WalletModelTest, AStakingOnlyUnlockThatExpiresDuringTheQuestionStaysOver)
{
    CSecureText pass;
    pass = "correct horse";
    ASSERT_TRUE(model->setWalletEncrypted(true, pass));
    bool answer = false;
    QObject::connect(model.get(), &WalletModel::requireUnlock, [&]() {
        wallet->Lock();  // as the relock timer does, on its own thread
        if (!answer) return;
        // As the unlock dialog then does: the wallet it finds locked, it unlocks fully.
        fWalletUnlockStakingOnly = false;
        model->setWalletLocked(false, pass);
    });
    for (const bool fAnswered : {false, true}) {
        SCOPED_TRACE(fAnswered ? "answered" : "cancelled");
        answer = fAnswered;
        ASSERT_TRUE(model->setWalletLocked(false, pass));
        fWalletUnlockStakingOnly = true;
        {
            WalletModel::UnlockContext ctx = model->requestUnlock();
            EXPECT_EQ(ctx.isValid(), fAnswered);
        }
        EXPECT_EQ(model->getEncryptionStatus(), WalletModel::WalletLocked);
    }
}

TEST_F(WalletModelTest, NotificationsAreLoggedAndQueued)
{
    QSignalSpy txCount(model.get(), &WalletModel::numTransactionsChanged);
    TransactionTableModel* table = model->getTransactionTableModel();
    const int rows = table->rowCount();
    QSignalSpy inserted(table, &QAbstractItemModel::rowsInserted);
    LogCapture log;
    const SendCoinsResult r = model->sendCoins({To(Addr(foreign), COIN, QStringLiteral("shop"))}, 1, nullptr);
    ASSERT_EQ(r.status, WalletModel::SendOk);
    EXPECT_EQ(inserted.count(), 0) << "handlers only post";
    QCoreApplication::processEvents();
    const std::string text = log.Text();
    EXPECT_NE(text.find("NotifyTransactionChanged " + r.txHash.toStdString() + " status=0\n"), std::string::npos);
    EXPECT_NE(text.find("NotifyAddressBookChanged " + Addr(foreign).toStdString() + " shop isMine=0 status=0\n"),
              std::string::npos);
    EXPECT_NE(text.find("updateWallet " + r.txHash.toStdString() + " 0\n"), std::string::npos);
    EXPECT_EQ(table->rowCount(), rows + 1);
    ASSERT_EQ(inserted.count(), 1);
    EXPECT_GE(txCount.count(), 1);
    const int row = inserted[0][1].toInt();
    const QModelIndex idx = table->index(row, TransactionTableModel::ToAddress);
    EXPECT_EQ(idx.data(TransactionTableModel::RoleTxId).toString(), r.txHash + QStringLiteral("-000"));
    EXPECT_EQ(idx.data(TransactionTableModel::RoleType).toInt(), TransactionRecord::TypeSentToAddress);
    EXPECT_EQ(idx.data(TransactionTableModel::RoleLabel).toString(), QStringLiteral("shop"));
    EXPECT_EQ(idx.data(Qt::DisplayRole).toString(), QStringLiteral("shop "));
    EXPECT_EQ(idx.data(Qt::ToolTipRole).toString().endsWith(QStringLiteral("shop (") + Addr(foreign) + ")"), true);
    // Rows stay in the history's order: newest first, equal times by transaction hash.
    for (int i = 1; i < table->rowCount(); i++) {
        const uint256 prev(table->index(i - 1, 0).data(TransactionTableModel::RoleTxId).toString().left(64).toStdString());
        const uint256 cur(table->index(i, 0).data(TransactionTableModel::RoleTxId).toString().left(64).toStdString());
        const qint64 prevTime = table->index(i - 1, TransactionTableModel::Date).data(Qt::EditRole).toLongLong();
        const qint64 curTime = table->index(i, TransactionTableModel::Date).data(Qt::EditRole).toLongLong();
        EXPECT_TRUE(curTime < prevTime || (curTime == prevTime && !(cur < prev)));
    }
}

// Counts the queued calls delivered to an object.
class QueuedCallCounter : public QObject {
public:
    int calls = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::MetaCall) calls++;
        return false;
    }
};

TEST_F(WalletModelTest, ABurstOfNotificationsIsHandledInOnePass)
{
    // Payments made on another thread (as RPC payments are) while the GUI thread is busy
    // raise three notifications each. However many came in, one queued call takes them all:
    // under load, one pass per notification fell behind, and input and painting waited.
    QueuedCallCounter counter;
    model->installEventFilter(&counter);
    QSignalSpy balances(model.get(), &WalletModel::balanceChanged);
    QSignalSpy counts(model.get(), &WalletModel::numTransactionsChanged);
    TransactionTableModel* table = model->getTransactionTableModel();
    const int rows = table->rowCount();
    const int kPayments = 5;
    std::thread payer([&] {
        for (int i = 0; i < kPayments; i++) {
            CWalletTx wtx;
            EXPECT_EQ(wallet->SendMoneyToDestination(foreign.GetPubKey().GetID(), COIN, wtx), "");
        }
    });
    payer.join();
    QCoreApplication::processEvents();
    EXPECT_EQ(counter.calls, 1) << "queued calls for " << kPayments << " payments";
    EXPECT_EQ(table->rowCount(), rows + kPayments) << "every payment is in the history";
    ASSERT_EQ(balances.count(), 1);
    EXPECT_EQ(balances[0][0].toLongLong(), wallet->GetBalance());
    ASSERT_EQ(counts.count(), 1);
    EXPECT_EQ(counts[0][0].toInt(), (int)wallet->mapWallet.size());

    // The next notification is handled by a call of its own.
    counter.calls = 0;
    {
        CWalletTx wtx;
        ASSERT_EQ(wallet->SendMoneyToDestination(foreign.GetPubKey().GetID(), COIN, wtx), "");
    }
    QCoreApplication::processEvents();
    EXPECT_EQ(counter.calls, 1);
    EXPECT_EQ(table->rowCount(), rows + kPayments + 1);
    model->removeEventFilter(&counter);
}

// While the chain is busy (blocks being connected) the window does not wait for it: the
// history's turn is left for later, the event loop goes on, and the payment's row comes
// once the chain is free.
TEST_F(WalletModelTest, TheHistoryWaitsForABusyChainWithoutHoldingUpTheWindow)
{
    TransactionTableModel* table = model->getTransactionTableModel();
    const int rows = table->rowCount();
    QSignalSpy counts(model.get(), &WalletModel::numTransactionsChanged);
    CTransaction tx = Spend({COutPoint(uint256(6161), 0)}, 1, COIN);
    tx.nTime = chain->Tip()->nTime;
    {
        LOCK2(cs_main, wallet->cs_wallet);
        CWalletTx wtx(wallet.get(), tx);
        wtx.nReceivedTime = wtx.nSmartTime = tx.nTime;
        wallet->mapWallet[tx.GetHash()] = wtx;
    }

    // Let go after 10 s in any case, so that a window that waits cannot hang the test.
    LockHeldElsewhere chainBusy(cs_main, std::chrono::seconds(10));
    wallet->NotifyTransactionChanged(wallet.get(), tx.GetHash(), CT_NEW);
    const auto start = std::chrono::steady_clock::now();
    while (std::chrono::steady_clock::now() - start < std::chrono::milliseconds(200))
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    const int rowsWhileHeld = table->rowCount();
    const int countsWhileHeld = (int)counts.count();
    EXPECT_TRUE(chainBusy.Release()) << "the window waited for the chain";
    EXPECT_EQ(rowsWhileHeld, rows) << "the row went in while the chain was held";
    EXPECT_EQ(countsWhileHeld, 0);

    const auto freed = std::chrono::steady_clock::now();
    while (table->rowCount() == rows && std::chrono::steady_clock::now() - freed < std::chrono::seconds(5))
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    EXPECT_EQ(table->rowCount(), rows + 1);
    ASSERT_GE(counts.count(), 1);
    EXPECT_EQ(counts.last()[0].toInt(), (int)wallet->mapWallet.size());
}

}  // namespace
