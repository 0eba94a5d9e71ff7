#include <QAccessible>
#include <QAction>
#include <QCheckBox>
#include <QLineEdit>
#include <QCloseEvent>
#include <QDateTime>
#include <QElapsedTimer>
#include <QDropEvent>
#include <QFileDialog>
#include <QIcon>
#include <QImage>
#include <QMimeData>
#include <QUrl>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QLabel>
#include <QMenuBar>
#include <QProgressBar>
#include <QSignalSpy>
#include <QStackedWidget>
#include <QTranslator>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "chain/chainstate.h"
#include "gui/caldrixgui.h"
#include "gui/dialogs/aboutdialog.h"
#include "gui/dialogs/askpassphrasedialog.h"
#include "gui/models/addresstablemodel.h"
#include "gui/models/clientmodel.h"
#include "gui/models/transactiontablemodel.h"
#include "gui/models/walletmodel.h"
#include "gui/notificator.h"
#include "gui/pages/addressbookpage.h"
#include "gui/pages/blockbrowser.h"
#include "gui/pages/overviewpage.h"
#include "gui/pages/sendcoinsdialog.h"
#include "gui/pages/transactionview.h"
#include "gui/statustexts.h"
#include "gui_test_util.h"
#include "net/netbase.h"
#include "net/node.h"
#include "node/init.h"
#include "notification_bus.h"
#include "primitives/block.h"
#include "support/logging.h"
#include "support/random.h"
#include "support/timedata.h"
#include "support/ui_interface.h"

class CaldrixGUITestAccess {
public:
    explicit CaldrixGUITestAccess(CaldrixGUI& w) : w(w) {}

    QWidget* current() const { return w.centralStack->currentWidget(); }
    // Hands the window's notices to notificator (owned by the window from now on).
    void replaceNotificator(Notificator* notificator)
    {
        delete w.notificator;
        w.notificator = notificator;
    }
    QAction* action(const QString& text) const
    {
        for (QAction* a : w.findChildren<QAction*>())
            if (a->text() == text) return a;
        ADD_FAILURE() << "no action " << text.toStdString();
        return nullptr;
    }
    // Puts page where the stack holds *slot; the placeholder goes.
    void replacePage(QWidget*& slot, QWidget* page)
    {
        const int index = w.centralStack->indexOf(slot);
        if (index >= 0) w.centralStack->insertWidget(index, page);
        delete slot;
        slot = page;
    }
    QWidget* historyView() const { return w.transactionView; }
    QWidget* page(const char* name) const
    {
        const std::string n = name;
        if (n == "overview") return w.overviewPage;
        if (n == "transactions") return w.transactionsPage;
        if (n == "addressbook") return w.addressBookPage;
        if (n == "receive") return w.receiveCoinsPage;
        if (n == "send") return w.sendCoinsPage;
        return w.blockBrowser;
    }
    QLabel* lockLabel() const { return w.labelEncryptionIcon; }
    QLabel* stakingLabel() const { return w.labelStakingIcon; }
    QLabel* connectionsLabel() const { return w.labelConnectionsIcon; }
    QLabel* blocksLabel() const { return w.labelBlocksIcon; }
    QLabel* progressLabel() const { return w.progressBarLabel; }
    QProgressBar* progressBar() const { return w.progressBar; }

private:
    CaldrixGUI& w;
};

namespace {

// The program's "en" catalogue, which holds the plural forms, for one test.
class EnglishCatalogue {
public:
    EnglishCatalogue()
    {
        if (translator.load(QStringLiteral("en"), QStringLiteral(":/translations/")))
            QCoreApplication::installTranslator(&translator);
        else
            ADD_FAILURE() << "no en catalogue";
    }
    ~EnglishCatalogue() { QCoreApplication::removeTranslator(&translator); }

private:
    QTranslator translator;
};

class WindowTest : public ::testing::Test {
protected:
    EnglishCatalogue english;
    CaldrixGUI window;
    CaldrixGUITestAccess access{window};
};

TEST_F(WindowTest, FrameHasItsTitleSizeAndMenus)
{
    EXPECT_EQ(window.windowTitle(), QStringLiteral("mosVantrel Core Wallet"));
    EXPECT_EQ(window.size(), QSize(900, 600));
    EXPECT_EQ(window.minimumSize(), window.maximumSize()) << "the window is of fixed size";

    const QList<QAction*> menus = window.menuBar()->actions();
    ASSERT_EQ(menus.size(), 3);
    const QStringList titles = {"&File", "&Settings", "&Help"};
    const std::vector<QStringList> expected = {
        {"&Backup Wallet...", "&Export...", "Sign &Message...", "&Verify Message...", "", "E&xit"},
        {"&Encrypt Wallet...", "&Change Passphrase...", "&Unlock Wallet...", "&Lock Wallet", "", "&Options..."},
        {"&Debug Console", "", "&About mosVantrel", "About &Qt"},
    };
    for (int m = 0; m < 3; ++m) {
        EXPECT_EQ(menus[m]->text(), titles[m]);
        QStringList items;
        for (QAction* a : menus[m]->menu()->actions()) items << (a->isSeparator() ? QString() : a->text());
        EXPECT_EQ(items, expected[m]) << titles[m].toStdString();
    }
}

TEST_F(WindowTest, EachTabShowsItsPageAndExportFollowsThePage)
{
    // The pages are the real ones: their export opens the save dialog.
    QWidget* history = access.historyView();
    QWidget* book = access.page("addressbook");
    QWidget* receive = access.page("receive");

    struct TabCase {
        const char* text;
        QKeySequence shortcut;
        const char* page;
        QWidget* exporter;
    };
    const TabCase cases[] = {
        {"&Overview", QKeySequence(Qt::ALT | Qt::Key_1), "overview", nullptr},
        {"&Send", QKeySequence(Qt::ALT | Qt::Key_2), "send", nullptr},
        {"&Receive", QKeySequence(Qt::ALT | Qt::Key_3), "receive", receive},
        {"&Transactions", QKeySequence(Qt::ALT | Qt::Key_4), "transactions", history},
        {"&Address Book", QKeySequence(Qt::ALT | Qt::Key_5), "addressbook", book},
        {"&Links", QKeySequence(Qt::ALT | Qt::Key_6), "links", nullptr},
        // Back to the overview after an exporting page: export is off and goes nowhere.
        {"&Overview", QKeySequence(Qt::ALT | Qt::Key_1), "overview", nullptr},
    };
    QAction* exportAction = access.action("&Export...");
    EXPECT_FALSE(exportAction->isEnabled()) << "the window starts on the overview";
    EXPECT_EQ(access.current(), access.page("overview"));

    for (const TabCase& c : cases) {
        QAction* tab = access.action(c.text);
        ASSERT_NE(tab, nullptr);
        EXPECT_EQ(tab->shortcut(), c.shortcut) << c.text;
        tab->trigger();
        EXPECT_TRUE(tab->isChecked()) << c.text;
        EXPECT_EQ(access.current(), access.page(c.page)) << c.text;
        EXPECT_EQ(exportAction->isEnabled(), c.exporter != nullptr) << c.text;
        QWidget* saveDialogOf = nullptr;
        QPointer<QTimer> watch = WhenModal<QFileDialog>([&saveDialogOf](QFileDialog* dlg) {
            saveDialogOf = dlg->parentWidget();
            dlg->reject();
        }, 300);
        exportAction->trigger();
        delete watch;
        EXPECT_EQ(saveDialogOf, c.exporter) << c.text;
    }
    int checked = 0;
    for (QAction* a : window.findChildren<QAction*>())
        if (a->isCheckable() && a->actionGroup() && a->isChecked()) ++checked;
    EXPECT_EQ(checked, 1) << "one tab is checked at a time";
}

TEST_F(WindowTest, WalletActionsFollowTheEncryptionStatus)
{
    struct StatusCase {
        int status;
        bool lockShown;
        const char* tooltip;
        bool encryptChecked, encryptEnabled, changeEnabled, unlockVisible, lockVisible;
    };
    const StatusCase cases[] = {
        {WalletModel::WalletLocked, true, "Wallet is <b>encrypted</b> and currently <b>locked</b>", true, false, true,
         true, false},
        {WalletModel::WalletUnlocked, true, "Wallet is <b>encrypted</b> and currently <b>unlocked</b>", true, false,
         true, false, true},
        // The tooltip stays as the last status left it.
        {WalletModel::WalletUnencrypted, false, "Wallet is <b>encrypted</b> and currently <b>unlocked</b>", false,
         true, false, false, false},
    };
    QAction* encrypt = access.action("&Encrypt Wallet...");
    QAction* change = access.action("&Change Passphrase...");
    QAction* unlock = access.action("&Unlock Wallet...");
    QAction* lock = access.action("&Lock Wallet");
    for (const StatusCase& c : cases) {
        window.setEncryptionStatus(c.status);
        EXPECT_EQ(!access.lockLabel()->isHidden(), c.lockShown) << c.status;
        EXPECT_EQ(access.lockLabel()->toolTip(), QString::fromUtf8(c.tooltip)) << c.status;
        EXPECT_EQ(encrypt->isChecked(), c.encryptChecked) << c.status;
        EXPECT_EQ(encrypt->isEnabled(), c.encryptEnabled) << c.status;
        EXPECT_EQ(change->isEnabled(), c.changeEnabled) << c.status;
        EXPECT_EQ(unlock->isVisible(), c.unlockVisible) << c.status;
        EXPECT_EQ(lock->isVisible(), c.lockVisible) << c.status;
    }
    // An unknown status changes nothing.
    window.setEncryptionStatus(7);
    EXPECT_TRUE(encrypt->isEnabled());
    EXPECT_TRUE(access.lockLabel()->isHidden());
}

// The status icons show their state by picture and tooltip only; a screen reader reads
// the same state from their names, as plain text.
TEST_F(WindowTest, StatusIconsAreNamedByTheirState)
{
    auto name = [](QWidget* w) { return QAccessible::queryAccessibleInterface(w)->text(QAccessible::Name); };
    window.setEncryptionStatus(WalletModel::WalletLocked);
    EXPECT_EQ(name(access.lockLabel()), QStringLiteral("Wallet is encrypted and currently locked"));
    window.setEncryptionStatus(WalletModel::WalletUnlocked);
    EXPECT_EQ(name(access.lockLabel()), QStringLiteral("Wallet is encrypted and currently unlocked"));
    window.setNumConnections(1);
    EXPECT_EQ(name(access.connectionsLabel()), QStringLiteral("1 active connection to mosVantrel network"));
    // Drawn once at construction.
    EXPECT_TRUE(name(access.stakingLabel()).startsWith(QStringLiteral("Not staking")))
        << name(access.stakingLabel()).toStdString();
}

TEST(StatusTexts, ConnectionIconsByCount)
{
    const std::pair<int, const char*> cases[] = {
        {0, "connect_0"}, {1, "connect_1"}, {3, "connect_1"}, {4, "connect_2"},  {6, "connect_2"},
        {7, "connect_3"}, {9, "connect_3"}, {10, "connect_4"}, {-1, "connect_4"},
    };
    for (const auto& [count, icon] : cases)
        EXPECT_EQ(StatusTexts::ConnectionIcon(count), QStringLiteral(":/icons/") + icon) << count;
}

TEST(StatusTexts, AgesAndStakingTimesChangeUnitAtTheBoundaries)
{
    EnglishCatalogue english;
    const std::pair<int64_t, const char*> ages[] = {
        {-5, ""}, {0, ""}, {1, "1 second ago"}, {59, "59 seconds ago"}, {60, "1 minute ago"},
        {3599, "59 minutes ago"}, {3600, "1 hour ago"}, {86399, "23 hours ago"}, {86400, "1 day ago"},
        {2 * 86400, "2 days ago"},
    };
    for (const auto& [secs, text] : ages) EXPECT_EQ(StatusTexts::BlockAgeText(secs).toStdString(), text) << secs;

    const std::pair<uint32_t, const char*> times[] = {
        {0, "0 seconds"}, {59, "59 seconds"}, {60, "1 minute"}, {3599, "59 minutes"},
        {3600, "1 hour"}, {86399, "23 hours"}, {86400, "1 day"},
    };
    for (const auto& [secs, text] : times)
        EXPECT_EQ(StatusTexts::StakingTimeText(secs).toStdString(), text) << secs;

    EXPECT_EQ(StatusTexts::ExpectedStakingTime(90, 100000, 1000), 9000u);
    // Computed on 64 bits and only then cut to 32.
    EXPECT_EQ(StatusTexts::ExpectedStakingTime(90, uint64_t(1) << 40, 1), uint32_t((uint64_t(90) << 40)));
}

TEST_F(WindowTest, ConnectionTooltipCountsThePeers)
{
    window.setNumConnections(1);
    EXPECT_EQ(access.connectionsLabel()->toolTip().toStdString(), "1 active connection to mosVantrel network");
    window.setNumConnections(8);
    EXPECT_EQ(access.connectionsLabel()->toolTip().toStdString(), "8 active connections to mosVantrel network");
    EXPECT_FALSE(access.connectionsLabel()->pixmap().isNull());
}

// The block indicator over a client model with one listed peer and a best block of a
// chosen age.
class BlockIndicatorTest : public WindowTest {
protected:
    void SetUp() override
    {
        savedBest = pindexBest;
        savedHeight = nBestHeight;
        peer = std::make_unique<CNode>(CService(CNetAddr("10.1.2.3"), 56740));
        LOCK(cs_vNodes);
        vNodes.push_back(peer.get());
    }
    void TearDown() override
    {
        window.setClientModel(nullptr);
        model.reset();
        {
            LOCK(cs_vNodes);
            vNodes.clear();
        }
        pindexBest = savedBest;
        nBestHeight = savedHeight;
    }
    void Attach(int64_t nAge)
    {
        best.nTime = static_cast<unsigned int>(QDateTime::currentSecsSinceEpoch() - nAge);
        pindexBest = &best;
        model = std::make_unique<ClientModel>(nullptr);
        window.setClientModel(model.get());
    }
    std::string Tip() const { return access.blocksLabel()->toolTip().toStdString(); }

    CBlockIndex best;
    CBlockIndex* savedBest = nullptr;
    int savedHeight = 0;
    std::unique_ptr<CNode> peer;
    std::unique_ptr<ClientModel> model;
};

TEST_F(BlockIndicatorTest, BehindThePeersShowsTheProgress)
{
    // Half an hour, not seconds: the clock may tick between the attach and the text.
    Attach(30 * 60);
    window.setNumBlocks(500, 1000);
    EXPECT_FALSE(access.progressBar()->isHidden());
    EXPECT_FALSE(access.progressLabel()->isHidden());
    EXPECT_EQ(access.progressBar()->format(), QStringLiteral("~500 blocks remaining"));
    EXPECT_EQ(access.progressBar()->value(), 500);
    EXPECT_EQ(access.progressBar()->maximum(), 1000);
    EXPECT_EQ(Tip(), "<nobr>Catching up...<br>Downloaded 500 of 1000 blocks of transaction history (50.00% "
                     "done).<br>Last received block was generated 30 minutes ago.</nobr>");
    EXPECT_EQ(access.progressBar()->toolTip().toStdString(), Tip());
}

TEST_F(BlockIndicatorTest, UpToDateOnlyWhileTheLastBlockIsYoungerThanNinetyMinutes)
{
    Attach(89 * 60);
    window.setNumBlocks(1000, 1000);
    EXPECT_TRUE(access.progressBar()->isHidden());
    EXPECT_EQ(Tip(), "<nobr>Up to date.<br>Downloaded 1000 blocks of transaction history.<br>Last received "
                     "block was generated 1 hour ago.</nobr>");
    window.setClientModel(nullptr);
    Attach(90 * 60);
    window.setNumBlocks(1000, 1000);
    EXPECT_EQ(Tip().rfind("<nobr>Catching up...<br>", 0), 0u) << Tip();
}

TEST_F(BlockIndicatorTest, TheAgeLineFollowsTheClock)
{
    Attach(50);
    // Let the model's poll report the heights it sees; from then on nothing changes them.
    QElapsedTimer timer;
    timer.start();
    while (timer.elapsed() < 700) QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    EXPECT_NE(Tip().find("generated 5"), std::string::npos) << Tip();
    // The block grows older without a new one: the line is redrawn within a second or so.
    best.nTime -= 3600;
    timer.restart();
    while (Tip().find("generated 1 hour ago") == std::string::npos && timer.elapsed() < 3000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
    EXPECT_NE(Tip().find("generated 1 hour ago"), std::string::npos) << Tip();
}

// The indicator is set again every second. It keeps the picture it shows while the state
// stays: a picture drawn afresh each time was decoded again and kept in the pixmap cache
// under a key nobody asks for again, one a second for as long as the program ran.
TEST_F(BlockIndicatorTest, TheSamePictureIsKeptAtEachTickAndChangesWithTheState)
{
    Attach(30);
    window.setNumBlocks(1000, 1000);
    const qint64 upToDate = access.blocksLabel()->pixmap().cacheKey();
    ASSERT_FALSE(access.blocksLabel()->pixmap().isNull());
    for (int i = 0; i < 100; i++) {
        window.setNumBlocks(1000, 1000);
        ASSERT_EQ(access.blocksLabel()->pixmap().cacheKey(), upToDate) << "tick " << i;
    }
    window.setNumBlocks(500, 1000);
    const QImage catchingUp = access.blocksLabel()->pixmap().toImage();
    EXPECT_EQ(catchingUp, QIcon(QStringLiteral(":/icons/verify")).pixmap(32, 32).toImage());
    window.setNumBlocks(1000, 1000);
    EXPECT_EQ(access.blocksLabel()->pixmap().toImage(), QIcon(QStringLiteral(":/icons/tick")).pixmap(32, 32).toImage());
}

TEST_F(BlockIndicatorTest, ABlockFromTheFutureHasNoAgeLine)
{
    Attach(-600);
    window.setNumBlocks(1000, 1000);
    EXPECT_EQ(Tip().find("Last received block"), std::string::npos) << Tip();
    EXPECT_EQ(Tip().rfind("<nobr>Up to date.", 0), 0u) << Tip();
}

TEST_F(BlockIndicatorTest, WithoutPeersOnlyTheProgressAreaHides)
{
    // Half an hour, not seconds: the clock may tick between the attach and the text.
    Attach(30 * 60);
    window.setNumBlocks(500, 1000);
    const std::string before = Tip();
    {
        LOCK(cs_vNodes);
        vNodes.clear();
    }
    window.setNumBlocks(600, 1000);
    EXPECT_TRUE(access.progressBar()->isHidden());
    EXPECT_TRUE(access.progressLabel()->isHidden());
    EXPECT_EQ(Tip(), before) << "the rest of the indicator is left as it was";
}

TEST_F(BlockIndicatorTest, AWarningIsShownAsPlainText)
{
    Attach(30);
    const std::string warning = "<b>Upgrade</b> at <a href=\"https://x.example\">x</a>";
    SetMiscWarning(warning);
    window.setNumBlocks(500, 1000);
    SetMiscWarning("");
    EXPECT_FALSE(access.progressLabel()->isHidden());
    EXPECT_TRUE(access.progressBar()->isHidden());
    EXPECT_EQ(access.progressLabel()->text().toStdString(), warning);
    EXPECT_EQ(access.progressLabel()->textFormat(), Qt::PlainText);
}

TEST_F(WindowTest, ClosingWithoutATrayEndsTheProgram)
{
    ASSERT_EQ(window.trayIconPtr(), nullptr) << "the offscreen platform has no tray";
    QSignalSpy quit(window.quitActionPtr(), &QAction::triggered);
    window.show();
    window.close();
    EXPECT_EQ(quit.count(), 1) << "no invisible process is left behind";
}

// The window with a wallet model over the test wallet.
class WindowWalletTest : public WalletChainTest {
protected:
    void SetUp() override
    {
        WalletChainTest::SetUp();
        model = std::make_unique<WalletModel>(wallet.get(), nullptr);
        window = std::make_unique<CaldrixGUI>();
        window->setWalletModel(model.get());
    }
    void TearDown() override
    {
        window.reset();
        model.reset();
        fWalletUnlockStakingOnly = false;
        QCoreApplication::processEvents();
        WalletChainTest::TearDown();
    }
    QAction* Action(const QString& text) { return CaldrixGUITestAccess(*window).action(text); }

    std::unique_ptr<WalletModel> model;
    std::unique_ptr<CaldrixGUI> window;
};

TEST_F(WindowWalletTest, CancelledEncryptionLeavesTheActionUnchecked)
{
    QAction* encrypt = Action("&Encrypt Wallet...");
    ASSERT_FALSE(encrypt->isChecked());
    bool asked = false;
    WhenModal<AskPassphraseDialog>([&asked](AskPassphraseDialog* dlg) {
        asked = dlg->windowTitle() == QStringLiteral("Encrypt wallet");
        dlg->reject();
    });
    encrypt->trigger();
    EXPECT_TRUE(asked);
    EXPECT_FALSE(encrypt->isChecked()) << "the status is read again after the dialog";
    EXPECT_EQ(model->getEncryptionStatus(), WalletModel::WalletUnencrypted);
}

TEST_F(WindowWalletTest, OnlyTheMenuOffersAnUnlockForStaking)
{
    ASSERT_TRUE(model->setWalletEncrypted(true, CSecureText("pass")));
    ASSERT_EQ(model->getEncryptionStatus(), WalletModel::WalletLocked);
    QAction* unlock = Action("&Unlock Wallet...");
    // The model tells the window of the new status on its next turn.
    QElapsedTimer clock;
    clock.start();
    while (!unlock->isVisible() && clock.elapsed() < 5000) QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    EXPECT_TRUE(unlock->isVisible());

    // From the menu: the staking-only box shows, checked; the right passphrase unlocks.
    bool stakingOffered = false;
    WhenModal<AskPassphraseDialog>([&stakingOffered](AskPassphraseDialog* dlg) {
        QCheckBox* box = dlg->findChild<QCheckBox*>("stakingCheckBox");
        stakingOffered = !box->isHidden() && box->isChecked();
        dlg->findChild<QLineEdit*>("passEdit1")->setText("pass");
        dlg->accept();
    });
    unlock->trigger();
    EXPECT_TRUE(stakingOffered);
    EXPECT_TRUE(fWalletUnlockStakingOnly);
    EXPECT_EQ(model->getEncryptionStatus(), WalletModel::WalletUnlocked);
    QCoreApplication::processEvents();
    EXPECT_TRUE(Action("&Lock Wallet")->isVisible());

    Action("&Lock Wallet")->trigger();
    EXPECT_EQ(model->getEncryptionStatus(), WalletModel::WalletLocked);

    // Asked for by a payment that needs the keys: no staking-only choice.
    bool offeredForPayment = true;
    WhenModal<AskPassphraseDialog>([&offeredForPayment](AskPassphraseDialog* dlg) {
        offeredForPayment = !dlg->findChild<QCheckBox*>("stakingCheckBox")->isHidden();
        dlg->reject();
    });
    {
        WalletModel::UnlockContext ctx = model->requestUnlock();
        EXPECT_FALSE(ctx.isValid()) << "cancelled";
    }
    EXPECT_FALSE(offeredForPayment);
}

// A wallet unlocked for staking only is asked for its passphrase by a payment or a new
// address. Neither a cancel nor a wrong passphrase may end its staking: the wallet stays
// unlocked for staking only, its status unchanged, and the payment or address is refused.
// The right passphrase lifts the staking-only flag for the context alone.
TEST_F(WindowWalletTest, AStakingOnlyWalletAskedInVainGoesOnStaking)
{
    ASSERT_TRUE(model->setWalletEncrypted(true, CSecureText("pass")));
    ASSERT_TRUE(model->setWalletLocked(false, CSecureText("pass")));
    fWalletUnlockStakingOnly = true;
    QCoreApplication::processEvents();
    QSignalSpy statusChanges(model.get(), &WalletModel::encryptionStatusChanged);

    struct Case {
        const char* name;
        const char* pass;  // null: the dialog is cancelled without an answer
    };
    const Case cases[] = {{"cancelled", nullptr}, {"wrong passphrase, then cancelled", "wrong"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        bool asked = false, stakingOffered = true, keptOpen = false;
        QString told;
        WhenModal<AskPassphraseDialog>([&](AskPassphraseDialog* dlg) {
            asked = true;
            stakingOffered = !dlg->findChild<QCheckBox*>("stakingCheckBox")->isHidden();
            if (c.pass) {
                dlg->findChild<QLineEdit*>("passEdit1")->setText(c.pass);
                WhenModal<QMessageBox>([&told](QMessageBox* box) {
                    told = box->text();
                    box->accept();
                });
                dlg->accept();
                keptOpen = dlg->isVisible();
            }
            dlg->reject();
        });
        {
            WalletModel::UnlockContext ctx = model->requestUnlock();
            EXPECT_FALSE(ctx.isValid()) << "the payment is refused";
            EXPECT_TRUE(fWalletUnlockStakingOnly);
        }
        EXPECT_TRUE(asked);
        EXPECT_FALSE(stakingOffered);
        if (c.pass) {
            EXPECT_EQ(told, QStringLiteral("The passphrase entered for the wallet decryption was incorrect."));
            EXPECT_TRUE(keptOpen) << "the user may try again";
        }
        EXPECT_EQ(model->getEncryptionStatus(), WalletModel::WalletUnlocked) << "staking ended";
        EXPECT_TRUE(fWalletUnlockStakingOnly);
    }

    // A new receiving address asked in vain is refused the same way.
    WhenModal<AskPassphraseDialog>([](AskPassphraseDialog* dlg) { dlg->reject(); });
    AddressTableModel* book = model->getAddressTableModel();
    EXPECT_TRUE(book->addRow(AddressTableModel::Receive, QStringLiteral("new"), QString()).isEmpty());
    EXPECT_EQ(book->getEditStatus(), AddressTableModel::EditUnlockFailed);
    EXPECT_EQ(model->getEncryptionStatus(), WalletModel::WalletUnlocked);
    EXPECT_TRUE(fWalletUnlockStakingOnly);

    QCoreApplication::processEvents();
    EXPECT_EQ(statusChanges.count(), 0) << "the wallet was never locked, not even for the question";

    // The right passphrase: the keys serve the context, then staking only again.
    WhenModal<AskPassphraseDialog>([](AskPassphraseDialog* dlg) {
        dlg->findChild<QLineEdit*>("passEdit1")->setText("pass");
        dlg->accept();
    });
    {
        WalletModel::UnlockContext ctx = model->requestUnlock();
        EXPECT_TRUE(ctx.isValid());
        EXPECT_FALSE(fWalletUnlockStakingOnly);
    }
    EXPECT_EQ(model->getEncryptionStatus(), WalletModel::WalletUnlocked);
    EXPECT_TRUE(fWalletUnlockStakingOnly);
}

// The window over a spendable wallet, its notices going to a stand-in of the desktop's
// notification service on a private bus.
class TransactionNoticeTest : public SpendableWalletTest {
protected:
    void SetUp() override
    {
        SpendableWalletTest::SetUp();
        if (!bus.Start()) GTEST_SKIP() << "no dbus-daemon to run a private bus (scripts/install-deps installs it)";
        // A young tip: the node is not catching up.
        SetMockTime(chain->Tip()->nTime + 100);
        mapArgs["-keypool"] = "5";
        {
            LOCK(wallet->cs_wallet);
            ASSERT_TRUE(wallet->TopUpKeyPool());
        }
        feeAnswer = uiInterface.ThreadSafeAskFee.connect([](int64_t, const std::string&) { return true; });
        clientModel = std::make_unique<ClientModel>(nullptr);
        walletModel = std::make_unique<WalletModel>(wallet.get(), nullptr);
        window = std::make_unique<CaldrixGUI>();
        CaldrixGUITestAccess(*window).replaceNotificator(
            new Notificator(QStringLiteral("mosVantrel-Qt"), nullptr, nullptr, bus.Client()));
        window->setClientModel(clientModel.get());
        window->setWalletModel(walletModel.get());
    }
    void TearDown() override
    {
        window.reset();
        walletModel.reset();
        clientModel.reset();
        feeAnswer.disconnect();
        QCoreApplication::processEvents();
        SetMockTime(0);
        SpendableWalletTest::TearDown();
    }
    void Announce(int row)
    {
        QMetaObject::invokeMethod(window.get(), "incomingTransaction", Q_ARG(QModelIndex, QModelIndex()),
                                  Q_ARG(int, row), Q_ARG(int, row));
    }
    QList<FakeNotificationService::Call>& Calls() { return bus.fake.calls; }

    PrivateNotificationBus bus;
    boost::signals2::connection feeAnswer;
    std::unique_ptr<ClientModel> clientModel;
    std::unique_ptr<WalletModel> walletModel;
    std::unique_ptr<CaldrixGUI> window;
};

TEST_F(TransactionNoticeTest, NewRowsAreAnnouncedExceptWhileTheChainIsFetched)
{
    EnglishCatalogue english;
    TransactionTableModel* table = walletModel->getTransactionTableModel();
    ASSERT_GT(table->rowCount(), 0);
    Announce(0);
    ASSERT_TRUE(SpinEventsUntil([this] { return Calls().size() == 1; }));
    EXPECT_EQ(Calls()[0].summary, QStringLiteral("Incoming transaction"));
    const QString body = Calls()[0].body;
    EXPECT_TRUE(body.startsWith(QStringLiteral("Date: ") +
                                table->index(0, TransactionTableModel::Date).data().toString() + "\nAmount: +"))
        << body.toStdString();
    EXPECT_TRUE(body.endsWith(QStringLiteral("\nAddress: ") +
                              table->index(0, TransactionTableModel::ToAddress).data().toString().toHtmlEscaped() +
                              "\n"))
        << body.toStdString();
    EXPECT_EQ(Calls()[0].timeout, 10000);

    // Without a best block the node counts as fetching the chain: nothing is announced.
    CBlockIndex* best = pindexBest;
    pindexBest = nullptr;
    Announce(0);
    pindexBest = best;
    QCoreApplication::processEvents();
    EXPECT_FALSE(SpinEventsUntil([this] { return Calls().size() > 1; }, 300));

    // A payment of the wallet's own inserts a row, which the window announces as sent.
    CKey foreign;
    foreign.MakeNewKey(true);
    SendCoinsRecipient to;
    to.address = QString::fromStdString(CCaldrixAddress(CDestination(foreign.GetPubKey().GetID())).ToString());
    to.amount = COIN;
    ASSERT_EQ(walletModel->sendCoins({to}, 1, nullptr).status, WalletModel::SendOk);
    ASSERT_TRUE(SpinEventsUntil([this] { return Calls().size() == 2; }));
    EXPECT_EQ(Calls()[1].summary, QStringLiteral("Sent transaction"));
    EXPECT_TRUE(Calls()[1].body.contains(QStringLiteral("\nAmount: -"))) << Calls()[1].body.toStdString();
}

// A payment the wallet finds while the chain is being fetched is not announced, also when
// the window gets to its row only after the download has ended (a long catch-up, whose
// backlog of rows would otherwise announce days-old payments by the hundred).
TEST_F(TransactionNoticeTest, RowsOfTheDownloadAreNotAnnouncedWhenInsertedAfterIt)
{
    EnglishCatalogue english;
    TransactionTableModel* table = walletModel->getTransactionTableModel();
    const int nRowsBefore = table->rowCount();
    CKey own;
    {
        LOCK(wallet->cs_wallet);
        CPubKey pub;
        ASSERT_TRUE(wallet->GetKeyFromPool(pub, false));
        ASSERT_TRUE(wallet->GetKey(pub.GetID(), own));
    }
    auto paymentTo = [&](int64_t nValue) {
        CTransaction tx;
        tx.vin.resize(1);
        tx.vin[0].prevout = COutPoint(GetRandHash(), 0);
        CScript script;
        script.SetDestination(own.GetPubKey().GetID());
        tx.vout.push_back(CTxOut(nValue, script));
        return CWalletTx(wallet.get(), tx);
    };

    // Found while there is no best block (the node counts as fetching the chain); the
    // window reaches the row once there is one again.
    CBlockIndex* best = pindexBest;
    pindexBest = nullptr;
    {
        LOCK2(cs_main, wallet->cs_wallet);
        ASSERT_TRUE(wallet->AddToWallet(paymentTo(3 * COIN)));
    }
    pindexBest = best;
    ASSERT_TRUE(SpinEventsUntil([&] { return table->rowCount() == nRowsBefore + 1; }));
    EXPECT_FALSE(SpinEventsUntil([this] { return !Calls().isEmpty(); }, 300)) << Calls()[0].body.toStdString();

    // One found after the download is announced.
    {
        LOCK2(cs_main, wallet->cs_wallet);
        ASSERT_TRUE(wallet->AddToWallet(paymentTo(4 * COIN)));
    }
    ASSERT_TRUE(SpinEventsUntil([this] { return Calls().size() == 1; }));
    EXPECT_EQ(Calls()[0].summary, QStringLiteral("Incoming transaction"));
}

TEST_F(WindowWalletTest, BackupCopiesTheWalletOrSaysItFailed)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    struct BackupCase {
        QString path;
        bool written;
    };
    const BackupCase cases[] = {
        {dir.filePath("backup.dat"), true},
        {dir.filePath("no-such-dir/backup.dat"), false},
    };
    for (const BackupCase& c : cases) {
        WhenModal<QFileDialog>([&c](QFileDialog* dlg) {
            // Typed as a whole path: selectFile would change the directory, which the
            // dialog's model loads on a thread of its own.
            QLineEdit* name = dlg->findChild<QLineEdit*>("fileNameEdit");
            ASSERT_NE(name, nullptr);
            name->setText(c.path);
            QMetaObject::invokeMethod(dlg, "accept");
        });
        std::string failure;
        QPointer<QTimer> boxWatch = WhenModal<QMessageBox>([&failure](QMessageBox* box) {
            failure = (box->windowTitle() + ": " + box->text()).toStdString();
            box->accept();
        }, 10000);
        Action("&Backup Wallet...")->trigger();
        if (boxWatch) delete boxWatch.data();
        EXPECT_EQ(QFile::exists(c.path), c.written) << c.path.toStdString();
        EXPECT_EQ(failure.empty(), c.written) << failure;
        if (!c.written) {
            EXPECT_EQ(failure,
                      "Backup Failed: There was an error trying to save the wallet data to the new location.");
        }
    }
    // A cancelled dialog does nothing.
    WhenModal<QFileDialog>([](QFileDialog* dlg) { dlg->reject(); });
    Action("&Backup Wallet...")->trigger();
}

// The staking indicator over the test wallet as the node's wallet.
class StakingIndicatorTest : public WindowWalletTest {
protected:
    void SetUp() override
    {
        WindowWalletTest::SetUp();
        savedWallet = pwalletMain;
        savedBest = pindexBest;
        savedInterval = nLastCoinStakeSearchInterval.load();
        savedReserve = nReserveBalance;
        pwalletMain = wallet.get();
        nLastCoinStakeSearchInterval = 0;
        peer = std::make_unique<CNode>(CService(CNetAddr("10.1.2.3"), 56740));
    }
    void TearDown() override
    {
        SetPeer(false);
        pwalletMain = savedWallet;
        pindexBest = savedBest;
        nLastCoinStakeSearchInterval = savedInterval;
        nReserveBalance = savedReserve;
        SetMockTime(0);
        WindowWalletTest::TearDown();
    }
    void SetPeer(bool fListed)
    {
        LOCK(cs_vNodes);
        vNodes.clear();
        if (fListed) vNodes.push_back(peer.get());
    }
    std::string Refresh()
    {
        QMetaObject::invokeMethod(window.get(), "updateStakingIcon");
        return CaldrixGUITestAccess(*window).stakingLabel()->toolTip().toStdString();
    }
    // Whether the indicator shows icon at the size the window draws it.
    bool Shows(const char* icon, int width, int height) const
    {
        const QImage shown = CaldrixGUITestAccess(*window).stakingLabel()->pixmap().toImage();
        return !shown.isNull() &&
               shown == QIcon(QStringLiteral(":/icons/") + icon).pixmap(width, height).toImage();
    }

    CWallet* savedWallet = nullptr;
    CBlockIndex* savedBest = nullptr;
    int64_t savedInterval = 0;
    int64_t savedReserve = 0;
    std::unique_ptr<CNode> peer;
};

TEST_F(StakingIndicatorTest, TheFirstReasonNotToStakeIsShown)
{
    // A young tip, so that only the missing best block makes the node count as syncing.
    SetMockTime(chain->Tip()->nTime + 100);
    struct ReasonCase {
        bool peers, bestBlock;
        const char* tooltip;
    };
    const ReasonCase cases[] = {
        {false, true, "Not staking because wallet is offline"},
        {true, false, "Not staking because wallet is syncing"},
        {true, true, "Not staking because you don't have mature coins"},
    };
    for (const ReasonCase& c : cases) {
        SetPeer(c.peers);
        pindexBest = c.bestBlock ? savedBest : nullptr;
        EXPECT_EQ(Refresh(), c.tooltip);
    }
    // A locked wallet comes first, whatever the network does.
    ASSERT_TRUE(model->setWalletEncrypted(true, CSecureText("pass")));
    for (const ReasonCase& c : cases) {
        SetPeer(c.peers);
        pindexBest = c.bestBlock ? savedBest : nullptr;
        EXPECT_EQ(Refresh(), "Not staking because wallet is locked");
    }
    // A search of the minter without any weight still is no staking.
    ASSERT_TRUE(model->setWalletLocked(false, CSecureText("pass")));
    nLastCoinStakeSearchInterval = 16;
    SetPeer(true);
    pindexBest = savedBest;
    EXPECT_EQ(Refresh(), "Not staking because you don't have mature coins");
}

// The reasons change with the peers and the lock: the indicator follows them at once, not
// at the next turn of its 30-second timer.
TEST_F(StakingIndicatorTest, PeersAndTheLockRedrawTheReasonAtOnce)
{
    SetMockTime(chain->Tip()->nTime + 100);
    SetPeer(false);
    EXPECT_EQ(Refresh(), "Not staking because wallet is offline");
    SetPeer(true);
    window->setNumConnections(1);
    EXPECT_EQ(CaldrixGUITestAccess(*window).stakingLabel()->toolTip().toStdString(),
              "Not staking because you don't have mature coins");
    ASSERT_TRUE(model->setWalletEncrypted(true, CSecureText("pass")));
    window->setEncryptionStatus(WalletModel::WalletLocked);
    EXPECT_EQ(CaldrixGUITestAccess(*window).stakingLabel()->toolTip().toStdString(),
              "Not staking because wallet is locked");
    ASSERT_TRUE(model->setWalletLocked(false, CSecureText("pass")));
    window->setEncryptionStatus(WalletModel::WalletUnlocked);
    EXPECT_EQ(CaldrixGUITestAccess(*window).stakingLabel()->toolTip().toStdString(),
              "Not staking because you don't have mature coins");
}

TEST_F(StakingIndicatorTest, ASearchWithWeightIsStakingWhateverElseHolds)
{
    EnglishCatalogue english;
    // A young tip; the wallet's only coin is coinbase 1 (25,000,000 coins), 6,700 s old, so
    // 3,100 s past the minimum age: 25,000,000 x 3,100 / 86,400 = 896,990 coin-days.
    SetMockTime(chain->Tip()->nTime + 100);
    nCoinbaseMaturity = 0;  // put back by the test-network scope
    {
        LOCK2(cs_main, wallet->cs_wallet);
        ASSERT_TRUE(wallet->AddToWalletIfInvolvingMe(chain->Mined().Coinbase(1), &chain->Mined().Block(1), true));
    }
    ASSERT_EQ(chain->Mined().Coinbase(1).vout[0].nValue, 25000000 * COIN);
    // The last two blocks as stake blocks of difficulty 1, 600 s apart: the network weighs
    // 2 x 2^32 / 600 = 14,316,557, and a reward takes 90 x 14,316,557 / 896,990 = 1,436 s.
    for (CBlockIndex* p : {chain->Tip(), chain->Tip()->pprev}) {
        p->SetStakeBlock();
        p->nBits = 0x1d00ffff;
    }
    const char* staking = "Staking.<br>Your weight is 896990<br>Network weight is 14316557<br>Expected time to "
                          "earn reward is 23 minutes";

    struct StakingCase {
        bool locked, peers, reserved;
        int64_t interval;
        const char* tooltip;
    };
    // In order: the wallet is encrypted (and so locked) before the first locked case.
    const StakingCase cases[] = {
        {false, true, false, 16, staking},
        // The search and the weight are looked at first: no peer, still staking.
        {false, false, false, 16, staking},
        // Weight without a search, and no reason against staking.
        {false, true, false, 0, "Not staking"},
        // The whole balance kept in reserve: the weight is read again and is none.
        {false, true, true, 16, "Not staking because you don't have mature coins"},
        {false, true, false, 16, staking},
        // Locked after the minter's last search: its interval still stands.
        {true, true, false, 16, staking},
        {true, true, false, 0, "Not staking because wallet is locked"},
    };
    for (const StakingCase& c : cases) {
        if (c.locked && model->getEncryptionStatus() == WalletModel::WalletUnencrypted) {
            ASSERT_TRUE(model->setWalletEncrypted(true, CSecureText("pass")));
        }
        ASSERT_EQ(model->getEncryptionStatus() == WalletModel::WalletLocked, c.locked);
        SetPeer(c.peers);
        nReserveBalance = c.reserved ? 25000000 * COIN : savedReserve;
        nLastCoinStakeSearchInterval = c.interval;
        const bool fStaking = c.tooltip == staking;
        EXPECT_EQ(Refresh(), c.tooltip) << c.locked << c.peers << c.reserved << c.interval;
        EXPECT_TRUE(fStaking ? Shows("growing", 32, 32) : Shows("staking_off", 28, 54))
            << c.locked << c.peers << c.reserved << c.interval;
    }
}

// The bare window, its notices going to a stand-in of the desktop's notification service
// on a private bus.
class WindowNoticeTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (!bus.Start()) GTEST_SKIP() << "no dbus-daemon to run a private bus (scripts/install-deps installs it)";
        access.replaceNotificator(new Notificator(QStringLiteral("mosVantrel-Qt"), nullptr, nullptr, bus.Client()));
        CKey key;
        key.MakeNewKey(true);
        address = QString::fromStdString(CCaldrixAddress(CDestination(key.GetPubKey().GetID())).ToString());
    }
    QList<FakeNotificationService::Call>& Calls() { return bus.fake.calls; }

    EnglishCatalogue english;
    PrivateNotificationBus bus;  // outlives the window's notificator
    CaldrixGUI window;
    CaldrixGUITestAccess access{window};
    QString address;
};

TEST_F(WindowNoticeTest, EachRefusedUriIsReportedAndATakenOneIsNot)
{
    const QString refused[] = {
        QStringLiteral("other:") + address,
        QStringLiteral("mosVantrel:1nvalid"),
        QStringLiteral("mosVantrel:") + address + QStringLiteral("?amount=abc"),
        QStringLiteral("mosVantrel:") + address + QStringLiteral("?req-expires=1"),
    };
    qsizetype n = 0;
    for (const QString& uri : refused) {
        QMetaObject::invokeMethod(&window, "handleURI", Q_ARG(QString, uri));
        ++n;
        ASSERT_TRUE(SpinEventsUntil([&] { return Calls().size() >= n; })) << uri.toStdString();
        const FakeNotificationService::Call& call = Calls().back();
        EXPECT_EQ(call.summary, QStringLiteral("URI handling")) << uri.toStdString();
        EXPECT_EQ(call.body, QStringLiteral("URI can not be parsed! This can be caused by an invalid mosVantrel "
                                            "address or malformed URI parameters."))
            << uri.toStdString();
        EXPECT_EQ(call.hints.value(QStringLiteral("urgency")).toInt(), 1) << "a warning, not an error";
    }
    EXPECT_EQ(Calls().size(), n) << "one notice for each";

    // A drop of which the page takes nothing says the same.
    QMimeData data;
    data.setUrls({QUrl(QStringLiteral("mosVantrel:1nvalid"))});
    QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&window, &enter);
    QDropEvent drop(QPointF(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&window, &drop);
    ++n;
    ASSERT_TRUE(SpinEventsUntil([&] { return Calls().size() >= n; }));
    EXPECT_EQ(Calls().back().summary, QStringLiteral("URI handling"));

    QMetaObject::invokeMethod(&window, "handleURI", Q_ARG(QString, QStringLiteral("mosVantrel:") + address));
    EXPECT_EQ(access.current(), access.page("send"));
    EXPECT_FALSE(SpinEventsUntil([&] { return Calls().size() > n; }, 300)) << Calls().back().body.toStdString();
}

TEST(AboutDialog, ShowsTheVersionOnlyWithAModel)
{
    AboutDialog dlg;
    QLabel* version = dlg.findChild<QLabel*>("versionLabel");
    ASSERT_NE(version, nullptr);
    EXPECT_EQ(version->text(), QStringLiteral("0.3.666-beta"));
    dlg.setModel(nullptr);
    EXPECT_EQ(version->text(), QStringLiteral("0.3.666-beta"));
    ClientModel model(nullptr);
    dlg.setModel(&model);
    EXPECT_EQ(version->text(), model.formatFullVersion());
    EXPECT_FALSE(version->text().isEmpty());
    for (QLabel* label : dlg.findChildren<QLabel*>()) EXPECT_FALSE(label->openExternalLinks());
}

}  // namespace
