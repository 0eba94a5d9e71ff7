// CaldrixGUI: the program's one main window: the tab toolbar, the page stack, the menus,
// the status bar with its indicators, the tray icon (where the desktop has a tray) and
// the notices. main creates it before the node starts and hands it the models after
// AppInit2; the models are not owned and outlive their attachment (setClientModel and
// setWalletModel with null detach them before they go). The bridge calls error, askFee
// and handleURI by name. Pages, dialogs and actions belong to the window through Qt
// parenthood; the menu bar has no parent and is deleted by the destructor. GUI thread
// only; nothing throws. Construction lives in caldrixgui.cpp, the indicators and notices
// in caldrixgui_status.cpp.
#pragma once

#include <QMainWindow>
#include <QString>

#include <cstdint>

class AddressBookPage;
class BlockBrowser;
class ClientModel;
class Notificator;
class OverviewPage;
class QAction;
class QActionGroup;
class QLabel;
class QMenu;
class QMenuBar;
class QModelIndex;
class QProgressBar;
class QStackedWidget;
class QSystemTrayIcon;
class QTimer;
class RPCConsole;
class SendCoinsDialog;
class SignVerifyMessageDialog;
class TransactionView;
class WalletModel;

class CaldrixGUI : public QMainWindow {
    Q_OBJECT

public:
    explicit CaldrixGUI(QWidget* parent = nullptr);
    ~CaldrixGUI() override;

    // Null only stores the null (the tear-down); nothing is disconnected then.
    void setClientModel(ClientModel* clientModel);
    void setWalletModel(WalletModel* walletModel);

    QAction* quitActionPtr() const { return quitAction; }
    // The tray icon when the desktop offers a tray; null otherwise.
    QSystemTrayIcon* trayIconPtr() const { return trayIcon; }
    Notificator* notificatorPtr() const { return notificator; }

protected:
    void closeEvent(QCloseEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void changeEvent(QEvent* e) override;

public Q_SLOTS:
    void setNumConnections(int count);
    void setNumBlocks(int count, int nTotalBlocks);
    void setEncryptionStatus(int status);
    // Modal: a critical box that returns when closed. Otherwise a critical notification.
    void error(const QString& title, const QString& message, bool modal);
    // Quits the application, at once or, while modal boxes of error are open, once the
    // last of them is closed: the user reads why the program ends before it does.
    void quitWhenMessagesClosed();
    // The fee question of a payment over the size limit; writes the answer to *payFee.
    void askFee(qint64 nFeeRequired, bool* payFee);
    void handleURI(const QString& strURI);

private Q_SLOTS:
    void gotoOverviewPage();
    void gotoHistoryPage();
    void gotoAddressBookPage();
    void gotoReceiveCoinsPage();
    void gotoSendCoinsPage();
    void gotoBlockBrowser();
    void gotoSignMessageTab(const QString& addr = QString());
    void gotoVerifyMessageTab(const QString& addr = QString());
    void optionsClicked();
    void aboutClicked();
    void incomingTransaction(const QModelIndex& parent, int start, int end);
    void encryptWallet(bool status);
    void backupWallet();
    void changePassphrase();
    void unlockWallet();
    void lockWallet();
    void showNormalIfMinimized(bool fToggleHidden = false);
    void toggleHidden();
    void updateWeight();
    void updateStakingIcon();

private:
    void createActions();
    void createMenuBar();
    void createToolBar();
    void createStatusBar();
    // The tray icon (when there is a tray) with the dock menu, then the notifier.
    void createTrayIcon();
    // Checks the tab action and shows the page; export is bound to exportReceiver's
    // exportClicked() or, with null, disabled and left without any receiver.
    void showPage(QAction* tabAction, QWidget* page, QObject* exportReceiver);
    // The URI handler of the send page: whether it took the URI.
    bool sendPageTakesURI(const QString& uri);
    void notifyURIRefused();

    ClientModel* clientModel = nullptr;
    WalletModel* walletModel = nullptr;

    QStackedWidget* centralStack = nullptr;
    // Pages not yet built are plain widgets that hold their place in the stack.
    OverviewPage* overviewPage = nullptr;
    QWidget* transactionsPage = nullptr;
    TransactionView* transactionView = nullptr;
    AddressBookPage* addressBookPage = nullptr;
    AddressBookPage* receiveCoinsPage = nullptr;
    SendCoinsDialog* sendCoinsPage = nullptr;
    SignVerifyMessageDialog* signVerifyMessageDialog = nullptr;
    BlockBrowser* blockBrowser = nullptr;
    RPCConsole* rpcConsole = nullptr;

    QLabel* labelEncryptionIcon = nullptr;
    QLabel* labelStakingIcon = nullptr;
    QLabel* labelConnectionsIcon = nullptr;
    QLabel* labelBlocksIcon = nullptr;
    QLabel* progressBarLabel = nullptr;
    QProgressBar* progressBar = nullptr;

    QMenuBar* appMenuBar = nullptr;
    QAction* overviewAction = nullptr;
    QAction* sendCoinsAction = nullptr;
    QAction* receiveCoinsAction = nullptr;
    QAction* historyAction = nullptr;
    QAction* addressBookAction = nullptr;
    QAction* blockAction = nullptr;
    QAction* quitAction = nullptr;
    QAction* aboutAction = nullptr;
    QAction* aboutQtAction = nullptr;
    QAction* optionsAction = nullptr;
    QAction* toggleHideAction = nullptr;
    QAction* encryptWalletAction = nullptr;
    QAction* backupWalletAction = nullptr;
    QAction* changePassphraseAction = nullptr;
    QAction* unlockWalletAction = nullptr;
    QAction* lockWalletAction = nullptr;
    QAction* signMessageAction = nullptr;
    QAction* verifyMessageAction = nullptr;
    QAction* exportAction = nullptr;
    QAction* openRPCConsoleAction = nullptr;
    QActionGroup* tabGroup = nullptr;

    QMenu* dockMenu = nullptr;
    QSystemTrayIcon* trayIcon = nullptr;
    Notificator* notificator = nullptr;
    QTimer* stakingTimer = nullptr;
    // Re-draws the block indicator each second: its tooltip tells the last block's age.
    QTimer* blockAgeTimer = nullptr;
    int nShownBlocks = 0;
    // Modal boxes of error open now (each runs its own event loop), and whether a quit
    // waits for them.
    int nOpenMessageBoxes = 0;
    bool fQuitWhenMessagesClosed = false;
    int nShownBlocksOfPeers = 0;

    // Coin-days; written only by updateWeight.
    uint64_t nWeight = 0;

    friend class CaldrixGUITestAccess;
};
