/*
 * Builds the wallet's main window and routes menu clicks, tab changes, dropped payment links and
 * model signals to its pages and dialogs. The constructor makes the actions first, then the menus,
 * toolbar and tray that share them, then the pages, which live in one stack. The window starts
 * without data: setClientModel and setWalletModel attach the models later, pass them on to the
 * pages, and copy the current state before listening for changes. Page changes go through
 * showPage, which keeps the checked tab, the visible page and the export target in step.
 */
#include "gui/caldrixgui.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QCloseEvent>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QFontDatabase>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QMimeData>
#include <QProgressBar>
#include <QStackedWidget>
#include <QStandardPaths>
#include <QStatusBar>
#include <QSystemTrayIcon>
#include <QTimer>
#include <QToolBar>
#include <QUrl>
#include <QVBoxLayout>

#include "gui/dialogs/aboutdialog.h"
#include "gui/dialogs/askpassphrasedialog.h"
#include "gui/dialogs/optionsdialog.h"
#include "gui/dialogs/rpcconsole.h"
#include "gui/dialogs/signverifymessagedialog.h"
#include "gui/models/clientmodel.h"
#include "gui/models/optionsmodel.h"
#include "gui/models/transactiontablemodel.h"
#include "gui/models/walletmodel.h"
#include "gui/notificator.h"
#include "gui/pages/addressbookpage.h"
#include "gui/pages/blockbrowser.h"
#include "gui/pages/overviewpage.h"
#include "gui/pages/sendcoinsdialog.h"
#include "gui/pages/transactionview.h"
#include "gui/util/guiutil.h"
#include "gui/util/paymenturi.h"
#include "support/options.h"
#include "wallet/wallet.h"

namespace {

// The menus' light ground is written rgb(): Qt's parser refuses rgba() without its fourth
// value and would leave the popups without a background (black text on black).
const char* const kApplicationStyle =
    "QMainWindow { background-image:url(:images/bkg);border:none; } #frame { } QToolBar QLabel { padding-top: "
    "0px;padding-bottom: 0px;spacing: 10px;} QToolBar QLabel:item { padding-top: 0px;padding-bottom: 0px;spacing: "
    "10px;} #spacer { background: transparent;border:none; } #statusBar { "
    "border:none;width:0px;height:0px;padding-top:0px;padding-bottom:0px; background-color: white; } "
    "#labelMiningIcon { padding-left:0px;font-family:Century "
    "Gothic;width:100%;font-size:10px;text-align:center;color:black; } QMenu { background-color: "
    "qlineargradient(spread:pad, x1:0.511, y1:1, x2:0.482909, y2:0, stop:0 rgb(232,232,232), stop:1 "
    "rgb(232,232,232)); color: black; padding-bottom:10px; } QMenu::item { color: black; background: transparent; "
    "} QMenu::item:selected { background-color:qlineargradient(x1: 0, y1: 0, x2: 0.5, y2: 0.5,stop: 0 "
    "rgba(99,99,99,45), stop: 1 rgba(99,99,99,45)); } QMenuBar { background-color: white; color: white; "
    "padding-left:10px; } QMenuBar::item { "
    "font-size:12px;padding-bottom:3px;padding-top:3px;padding-left:0px;padding-right:15px;color: black; "
    "background-color: white; } QMenuBar::item:selected { background-color:qlineargradient(x1: 0, y1: 0, x2: 0.5, "
    "y2: 0.5,stop: 0 rgba(99,99,99,45), stop: 1 rgba(99,99,99,45)); }";

// The #toolbar selector matches the object name that createToolBar gives the bar. If that name
// changed, the 100px width and the top padding would silently stop applying.
const char* const kToolBarStyle =
    "#toolbar { border:0px;height:100%;padding-top:100px; background: transparent; text-align: center; color: "
    "black;min-width:100px;max-width:100px;} QToolBar QToolButton:hover {background-image: url(:images/toolbtnh); "
    "background-color: transparent;} QToolBar QToolButton:selected {background-color: transparent;} QToolBar "
    "QToolButton:checked {background-image: url(:images/toolbtns); background-color: transparent;} QToolBar "
    "QToolButton:pressed {background-color: transparent;} QToolBar QToolButton { margin: 0px; "
    "background-image:url(:images/toolbtn); font-family:'Bebas'; font-size:12px; min-width:100px;max-width:100px; "
    "min-height:48px;max-height:48px; color: white; text-align: center; margin-left: 1px; }";

// The parent owns the action, so callers never delete it. An empty tool tip is not set at all,
// which leaves Qt's default, a tip derived from the action's text.
QAction* MakeAction(const char* iconPath, const QString& text, const QString& toolTip, QObject* parent)
{
    QAction* action = new QAction(QIcon(QString::fromLatin1(iconPath)), text, parent);
    if (!toolTip.isEmpty()) action->setToolTip(toolTip);
    return action;
}

}  // namespace

// The order matters. The menus, toolbar and tray add actions that createActions must already have
// made, and gotoOverviewPage at the end needs the stack, the pages and exportAction.
CaldrixGUI::CaldrixGUI(QWidget* parent) : QMainWindow(parent)
{
    setFixedSize(900, 600);
    // The font is not among the resources: the tab buttons fall back to the default font.
    QFontDatabase::addApplicationFont(QStringLiteral(":/fonts/Bebas"));
    // Gives "mosVantrel Core Wallet" when untranslated. setClientModel appends to this title on
    // the test network, so it has to be set before that.
    setWindowTitle(tr("mosVantrel") + QStringLiteral(" Core ") + tr("Wallet"));
    setWindowIcon(QIcon(QStringLiteral(":/icons/caldrix")));
    // Set on the application, not on the window, so that dialogs made without a parent, such as
    // the options dialog, are styled too.
    qApp->setStyleSheet(QString::fromLatin1(kApplicationStyle));
    // The actions are made with icons, but the menus then show their text alone.
    QApplication::setAttribute(Qt::AA_DontShowIconsInMenus);
    // Without this Qt delivers no drag or drop events to the window, and dragEnterEvent and
    // dropEvent would not run.
    setAcceptDrops(true);

    createActions();
    createMenuBar();
    createToolBar();
    createTrayIcon();

    // The pages.
    overviewPage = new OverviewPage();
    blockBrowser = new BlockBrowser(this);
    transactionsPage = new QWidget(this);
    QVBoxLayout* transactionsLayout = new QVBoxLayout(transactionsPage);
    transactionView = new TransactionView(this);
    transactionsLayout->addWidget(transactionView);
    transactionsPage->setLayout(transactionsLayout);
    addressBookPage = new AddressBookPage(AddressBookPage::PageMode, AddressBookPage::SendingAddresses);
    receiveCoinsPage = new AddressBookPage(AddressBookPage::PageMode, AddressBookPage::ReceivingAddresses);
    sendCoinsPage = new SendCoinsDialog(this);
    // Not one of the stacked pages but a dialog of its own, so opening it leaves the current tab
    // and the export target as they are.
    signVerifyMessageDialog = new SignVerifyMessageDialog(this);

    // The stack becomes the parent of each page added, including those made above without one. The
    // order of adding has no effect on the tabs, because showPage selects by widget and not by
    // index.
    centralStack = new QStackedWidget(this);
    centralStack->addWidget(overviewPage);
    centralStack->addWidget(transactionsPage);
    centralStack->addWidget(addressBookPage);
    centralStack->addWidget(receiveCoinsPage);
    centralStack->addWidget(sendCoinsPage);
    centralStack->addWidget(blockBrowser);
    setCentralWidget(centralStack);

    createStatusBar();

    rpcConsole = new RPCConsole(this);
    // Connected here and not in createActions with the other actions, because the console does not
    // exist yet when that runs.
    connect(openRPCConsoleAction, &QAction::triggered, rpcConsole, &QWidget::show);

    // Slots run in the order they were connected, so a click on the overview first brings the
    // transactions page to the front and then focuses the transaction in it. Swapping these two
    // lines would swap those steps.
    connect(overviewPage, &OverviewPage::transactionClicked, this, &CaldrixGUI::gotoHistoryPage);
    connect(overviewPage, &OverviewPage::transactionClicked, transactionView, &TransactionView::focusTransaction);
    // By name: the details slot is the view's own, not part of its public interface.
    connect(transactionView, SIGNAL(doubleClicked(QModelIndex)), transactionView, SLOT(showDetails()));

    // The page's address travels with the signal and is filled into the dialog, whereas the menu
    // entries open the same dialog without one.
    connect(addressBookPage, &AddressBookPage::verifyMessage, this,
            [this](const QString& addr) { gotoVerifyMessageTab(addr); });
    connect(receiveCoinsPage, &AddressBookPage::signMessage, this,
            [this](const QString& addr) { gotoSignMessageTab(addr); });

    // Goes through showPage like a click would, so the first tab is checked and the export action
    // is disabled from the start.
    gotoOverviewPage();
}

// Objects whose parent is the window are deleted by Qt after this body. The notificator was made
// without a parent and has to be deleted here, while the tray icon it was given still exists.
// Deleting the menu bar by hand does not delete it twice, since a destroyed child removes itself
// from its parent.
CaldrixGUI::~CaldrixGUI()
{
    if (trayIcon) trayIcon->hide();
    delete notificator;
    delete appMenuBar;
}

void CaldrixGUI::createActions()
{
    tabGroup = new QActionGroup(this);
    // Checking one tab unchecks the one before it. showPage relies on this: it checks the new tab
    // and never clears the old one.
    tabGroup->setExclusive(true);

    overviewAction = MakeAction(":/icons/overview", tr("&Overview"), tr("Show general overview of wallet"), this);
    // Alt+1 to Alt+6 follow the order in which createToolBar places the tabs from top to bottom.
    // Moving a tab there means renumbering here.
    overviewAction->setShortcut(QKeySequence(Qt::ALT | Qt::Key_1));
    sendCoinsAction = MakeAction(":/icons/send", tr("&Send"), tr("Send coins to a mosVantrel address"), this);
    sendCoinsAction->setShortcut(QKeySequence(Qt::ALT | Qt::Key_2));
    receiveCoinsAction = MakeAction(":/icons/receiving_addresses", tr("&Receive"),
                                    tr("Show the list of addresses for receiving payments"), this);
    receiveCoinsAction->setShortcut(QKeySequence(Qt::ALT | Qt::Key_3));
    historyAction = MakeAction(":/icons/history", tr("&Transactions"), tr("Browse transaction history"), this);
    historyAction->setShortcut(QKeySequence(Qt::ALT | Qt::Key_4));
    addressBookAction = MakeAction(":/icons/address-book", tr("&Address Book"),
                                   tr("Edit the list of stored addresses and labels"), this);
    addressBookAction->setShortcut(QKeySequence(Qt::ALT | Qt::Key_5));
    blockAction = MakeAction(":/icons/block", tr("&Links"), tr("Explore Links"), this);
    blockAction->setShortcut(QKeySequence(Qt::ALT | Qt::Key_6));
    for (QAction* tab :
         {overviewAction, sendCoinsAction, receiveCoinsAction, historyAction, addressBookAction, blockAction}) {
        tab->setCheckable(true);
        tabGroup->addAction(tab);
    }
    // Every tab but the block browser first brings the window back.
    const auto restoreThen = [this](QAction* tab, void (CaldrixGUI::*page)()) {
        // Connected before the page slot, so the window is back before the page changes. The
        // lambda drops the checked flag that triggered carries. Connected directly, that flag
        // would arrive as fToggleHidden, and since a clicked tab is checked, the click would hide
        // a window in plain view.
        connect(tab, &QAction::triggered, this, [this] { showNormalIfMinimized(); });
        connect(tab, &QAction::triggered, this, page);
    };
    restoreThen(overviewAction, &CaldrixGUI::gotoOverviewPage);
    restoreThen(sendCoinsAction, &CaldrixGUI::gotoSendCoinsPage);
    restoreThen(receiveCoinsAction, &CaldrixGUI::gotoReceiveCoinsPage);
    restoreThen(historyAction, &CaldrixGUI::gotoHistoryPage);
    restoreThen(addressBookAction, &CaldrixGUI::gotoAddressBookPage);
    connect(blockAction, &QAction::triggered, this, &CaldrixGUI::gotoBlockBrowser);

    quitAction = MakeAction(":/icons/quit", tr("E&xit"), tr("Quit application"), this);
    quitAction->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));
    // On macOS the menu roles move these entries into the application menu, wherever they were
    // added. Other platforms leave them in place.
    quitAction->setMenuRole(QAction::QuitRole);
    aboutAction = MakeAction(":/icons/caldrix", tr("&About mosVantrel"), tr("Show information about mosVantrel"), this);
    aboutAction->setMenuRole(QAction::AboutRole);
    aboutQtAction = MakeAction(":/icons/qtlogo-64", tr("About &Qt"), tr("Show information about Qt"), this);
    aboutQtAction->setMenuRole(QAction::AboutQtRole);
    optionsAction =
        MakeAction(":/icons/options", tr("&Options..."), tr("Modify configuration options for mosVantrel"), this);
    optionsAction->setMenuRole(QAction::PreferencesRole);
    toggleHideAction = MakeAction(":/icons/caldrix", tr("&Show / Hide"), QString(), this);
    encryptWalletAction =
        MakeAction(":/icons/lock_closed", tr("&Encrypt Wallet..."), tr("Encrypt or decrypt wallet"), this);
    // Being checkable, the action passes its new state with triggered, and encryptWallet receives
    // it as its argument: true asks to encrypt, false to decrypt.
    encryptWalletAction->setCheckable(true);
    backupWalletAction =
        MakeAction(":/icons/filesave", tr("&Backup Wallet..."), tr("Backup wallet to another location"), this);
    changePassphraseAction = MakeAction(":/icons/key", tr("&Change Passphrase..."),
                                        tr("Change the passphrase used for wallet encryption"), this);
    unlockWalletAction = MakeAction(":/icons/lock_open", tr("&Unlock Wallet..."), tr("Unlock wallet"), this);
    lockWalletAction = MakeAction(":/icons/lock_closed", tr("&Lock Wallet"), tr("Lock wallet"), this);
    signMessageAction = MakeAction(":/icons/edit", tr("Sign &Message..."), QString(), this);
    verifyMessageAction = MakeAction(":/icons/transaction_0", tr("&Verify Message..."), QString(), this);
    exportAction =
        MakeAction(":/icons/export", tr("&Export..."), tr("Export the data in the current tab to a file"), this);
    openRPCConsoleAction = MakeAction(":/icons/debugwindow", tr("&Debug Console"),
                                      tr("Open debugging and diagnostic console"), this);

    connect(quitAction, &QAction::triggered, qApp, &QApplication::quit);
    connect(aboutAction, &QAction::triggered, this, &CaldrixGUI::aboutClicked);
    connect(aboutQtAction, &QAction::triggered, qApp, &QApplication::aboutQt);
    connect(optionsAction, &QAction::triggered, this, &CaldrixGUI::optionsClicked);
    connect(toggleHideAction, &QAction::triggered, this, &CaldrixGUI::toggleHidden);
    connect(encryptWalletAction, &QAction::triggered, this, &CaldrixGUI::encryptWallet);
    connect(backupWalletAction, &QAction::triggered, this, &CaldrixGUI::backupWallet);
    connect(changePassphraseAction, &QAction::triggered, this, &CaldrixGUI::changePassphrase);
    // unlockWallet compares its sender with this action to tell a menu request from a payment, so
    // the connection must come straight from the action. With a lambda in between, the sender
    // could no longer be relied on.
    connect(unlockWalletAction, &QAction::triggered, this, &CaldrixGUI::unlockWallet);
    connect(lockWalletAction, &QAction::triggered, this, &CaldrixGUI::lockWallet);
    // A lambda is needed because triggered carries a bool, which does not fit the QString
    // parameter, and a member pointer does not keep the default argument.
    connect(signMessageAction, &QAction::triggered, this, [this] { gotoSignMessageTab(); });
    connect(verifyMessageAction, &QAction::triggered, this, [this] { gotoVerifyMessageTab(); });
}

void CaldrixGUI::createMenuBar()
{
    // Made without a parent; setMenuBar below hands it to the window. The pointer is kept for the
    // destructor.
    appMenuBar = new QMenuBar();
    QMenu* file = appMenuBar->addMenu(tr("&File"));
    file->addAction(backupWalletAction);
    file->addAction(exportAction);
    file->addAction(signMessageAction);
    file->addAction(verifyMessageAction);
    file->addSeparator();
    file->addAction(quitAction);

    QMenu* settings = appMenuBar->addMenu(tr("&Settings"));
    settings->addAction(encryptWalletAction);
    settings->addAction(changePassphraseAction);
    settings->addAction(unlockWalletAction);
    settings->addAction(lockWalletAction);
    settings->addSeparator();
    settings->addAction(optionsAction);

    QMenu* help = appMenuBar->addMenu(tr("&Help"));
    help->addAction(openRPCConsoleAction);
    help->addSeparator();
    help->addAction(aboutAction);
    help->addAction(aboutQtAction);
    setMenuBar(appMenuBar);
    // Shortcuts of menu items work while the menu bar is not focused.
    addAction(quitAction);
}

void CaldrixGUI::createToolBar()
{
    QToolBar* toolbar = new QToolBar(tr("Tabs toolbar"), this);
    toolbar->setObjectName(QStringLiteral("toolbar"));
    // The tool bar areas do not follow the layout direction: in a right-to-left language
    // the tabs go to the right, where the reader starts, as the menus do.
    addToolBar(QApplication::isRightToLeft() ? Qt::RightToolBarArea : Qt::LeftToolBarArea, toolbar);
    // Set explicitly so that the tabs form a column on whichever side the bar was placed.
    toolbar->setOrientation(Qt::Vertical);
    toolbar->setMovable(false);
    toolbar->setToolButtonStyle(Qt::ToolButtonTextOnly);
    QLabel* spacer = new QLabel(toolbar);
    // The name ties the label to the #spacer rule in the application style, which keeps it
    // transparent and without a border.
    spacer->setObjectName(QStringLiteral("spacer"));
    spacer->setPixmap(QPixmap(QStringLiteral(":/images/spacer")));
    toolbar->addWidget(spacer);
    toolbar->addAction(overviewAction);
    toolbar->addAction(sendCoinsAction);
    toolbar->addAction(receiveCoinsAction);
    toolbar->addAction(historyAction);
    toolbar->addAction(addressBookAction);
    toolbar->addAction(blockAction);
    // Applies to this bar and its buttons only, on top of the application style, whose QToolBar
    // QLabel rules still reach the spacer.
    toolbar->setStyleSheet(QString::fromLatin1(kToolBarStyle));
}

void CaldrixGUI::createTrayIcon()
{
    // The window is the parent because setContextMenu does not take ownership. The entries are the
    // same action objects as in the menu bar and toolbar, so disabling one there disables it here
    // too.
    dockMenu = new QMenu(this);
    dockMenu->addAction(toggleHideAction);
    dockMenu->addSeparator();
    dockMenu->addAction(sendCoinsAction);
    dockMenu->addAction(receiveCoinsAction);
    dockMenu->addSeparator();
    dockMenu->addAction(signMessageAction);
    dockMenu->addAction(verifyMessageAction);
    dockMenu->addSeparator();
    dockMenu->addAction(optionsAction);
    dockMenu->addAction(openRPCConsoleAction);

    // Without a tray there is no way back to a hidden window, so none is made.
    if (QSystemTrayIcon::isSystemTrayAvailable()) {
        trayIcon = new QSystemTrayIcon(this);
        trayIcon->setToolTip(tr("mosVantrel client"));
        trayIcon->setIcon(QIcon(QStringLiteral(":/icons/caldrix")));
        trayIcon->setContextMenu(dockMenu);
        connect(trayIcon, &QSystemTrayIcon::activated, this, [this](QSystemTrayIcon::ActivationReason reason) {
            // Trigger is a plain click on the icon. A request for the context menu arrives with
            // another reason and must not also move the window.
            if (reason == QSystemTrayIcon::Trigger) showNormalIfMinimized();
        });
        trayIcon->show();
    }
    // Comes after the tray block because it takes the icon pointer as it is now, which is null
    // when the system has no tray. The missing parent is why the destructor deletes it.
    notificator = new Notificator(QApplication::applicationName(), trayIcon, nullptr);
}

// Call this once with a real model: a second call would append the test network mark to the title
// again and connect each signal twice. A null model only clears the pointer, and optionsClicked
// then opens nothing.
void CaldrixGUI::setClientModel(ClientModel* model)
{
    clientModel = model;
    if (!clientModel) return;

    if (clientModel->isTestNet()) {
        setWindowTitle(windowTitle() + QStringLiteral(" ") + tr("[testnet]"));
        if (trayIcon) {
            trayIcon->setToolTip(tr("mosVantrel client") + QStringLiteral(" ") + tr("[testnet]"));
            // The test-network picture is not among the resources; an icon without a
            // picture would leave the tray icon invisible, the window unreachable.
            const QString testnetIcon = QStringLiteral(":/icons/toolbar_testnet");
            if (QFile::exists(testnetIcon)) {
                trayIcon->setIcon(QIcon(testnetIcon));
                toggleHideAction->setIcon(QIcon(testnetIcon));
            }
        }
        aboutAction->setIcon(QIcon(QStringLiteral(":/icons/toolbar_testnet")));
    }

    // The signals report later changes only, so the current count is set by hand first. Without
    // this the window would show no real value until the next change. The block numbers below
    // follow the same pattern.
    setNumConnections(clientModel->getNumConnections());
    connect(clientModel, &ClientModel::numConnectionsChanged, this, &CaldrixGUI::setNumConnections);
    setNumBlocks(clientModel->getNumBlocks(), clientModel->getNumBlocksOfPeers());
    connect(clientModel, &ClientModel::numBlocksChanged, this, &CaldrixGUI::setNumBlocks);
    connect(clientModel, &ClientModel::error, this, &CaldrixGUI::error);

    rpcConsole->setClientModel(clientModel);
    blockBrowser->setModel(clientModel);
    addressBookPage->setOptionsModel(clientModel->getOptionsModel());
    receiveCoinsPage->setOptionsModel(clientModel->getOptionsModel());
}

// Like setClientModel, to be called once with a real model, since each connection made here would
// otherwise deliver twice. While the pointer is null, encryptWallet, unlockWallet and lockWallet
// return without doing anything.
void CaldrixGUI::setWalletModel(WalletModel* model)
{
    walletModel = model;
    if (!walletModel) return;

    connect(walletModel, &WalletModel::error, this, &CaldrixGUI::error);

    transactionView->setModel(walletModel);
    overviewPage->setModel(walletModel);
    sendCoinsPage->setModel(walletModel);
    signVerifyMessageDialog->setModel(walletModel);
    addressBookPage->setModel(walletModel->getAddressTableModel());
    receiveCoinsPage->setModel(walletModel->getAddressTableModel());

    // Shows the status the wallet already has; the signal connected next covers the changes after
    // that.
    setEncryptionStatus(walletModel->getEncryptionStatus());
    connect(walletModel, &WalletModel::encryptionStatusChanged, this, &CaldrixGUI::setEncryptionStatus);
    connect(walletModel->getTransactionTableModel(), &QAbstractItemModel::rowsInserted, this,
            &CaldrixGUI::incomingTransaction);
    // Direct: the dialog has run before the model's emit returns.
    connect(walletModel, &WalletModel::requireUnlock, this, &CaldrixGUI::unlockWallet, Qt::DirectConnection);
}

// Makes a page current. exportReceiver is the object whose exportClicked slot the export action
// should run, or null for a page with nothing to export, which disables the action.
void CaldrixGUI::showPage(QAction* tabAction, QWidget* page, QObject* exportReceiver)
{
    tabAction->setChecked(true);
    centralStack->setCurrentWidget(page);
    // Drops the previous page's binding. Otherwise bindings would pile up: after visiting the
    // transactions and then the address book, one click on export would run both exports. This
    // removes all receivers of the signal, so a connection to exportAction made elsewhere would
    // not survive a tab change.
    exportAction->disconnect(SIGNAL(triggered()));
    exportAction->disconnect(SIGNAL(triggered(bool)));
    exportAction->setEnabled(exportReceiver != nullptr);
    // By name: whichever page is in the stack, the one that can export is bound.
    if (exportReceiver && exportReceiver->metaObject()->indexOfMethod("exportClicked()") >= 0)
        connect(exportAction, SIGNAL(triggered()), exportReceiver, SLOT(exportClicked()));
}

void CaldrixGUI::gotoOverviewPage() { showPage(overviewAction, overviewPage, nullptr); }
// The page shown and the export receiver differ here: transactionsPage is only a container, and
// the slot belongs to the view inside it. The two address pages are their own receivers.
void CaldrixGUI::gotoHistoryPage() { showPage(historyAction, transactionsPage, transactionView); }
void CaldrixGUI::gotoAddressBookPage() { showPage(addressBookAction, addressBookPage, addressBookPage); }
void CaldrixGUI::gotoReceiveCoinsPage() { showPage(receiveCoinsAction, receiveCoinsPage, receiveCoinsPage); }
void CaldrixGUI::gotoSendCoinsPage() { showPage(sendCoinsAction, sendCoinsPage, nullptr); }
void CaldrixGUI::gotoBlockBrowser() { showPage(blockAction, blockBrowser, nullptr); }

void CaldrixGUI::gotoSignMessageTab(const QString& addr)
{
    // Brings up the signing tab first. With an empty address, as from the menu, the address in the
    // dialog is left untouched.
    signVerifyMessageDialog->showTab_SM(true);
    if (!addr.isEmpty()) signVerifyMessageDialog->setAddress_SM(addr);
}

void CaldrixGUI::gotoVerifyMessageTab(const QString& addr)
{
    signVerifyMessageDialog->showTab_VM(true);
    if (!addr.isEmpty()) signVerifyMessageDialog->setAddress_VM(addr);
}

void CaldrixGUI::optionsClicked()
{
    // The dialog edits the options model, so there is nothing to open until setClientModel has
    // supplied one.
    if (!clientModel || !clientModel->getOptionsModel()) return;
    OptionsDialog dlg;
    dlg.setModel(clientModel->getOptionsModel());
    // Blocks until the dialog is closed, while Qt goes on handling events. The dialog is a local
    // object and needs no deleting.
    dlg.exec();
}

void CaldrixGUI::aboutClicked()
{
    AboutDialog dlg;
    dlg.setModel(clientModel);
    dlg.exec();
}

// The send page's answer is the only test of a payment URI. handleURI and dropEvent use it to
// choose between opening that page and showing the warning.
bool CaldrixGUI::sendPageTakesURI(const QString& uri) { return sendCoinsPage->handleURI(uri); }

void CaldrixGUI::notifyURIRefused()
{
    notificator->notify(Notificator::NotifyWarning, tr("URI handling"),
                        tr("URI can not be parsed! This can be caused by an invalid mosVantrel address or malformed "
                           "URI parameters."));
}

// The bridge calls this by name through invokeMethod, so renaming it or changing its parameter
// would still compile but fail at run time. The thread that raised the request waits until this
// returns.
void CaldrixGUI::handleURI(const QString& strURI)
{
    if (sendPageTakesURI(strURI)) {
        // False keeps a window that is already in plain view from being hidden. A refused URI does
        // not bring the window forward and only raises the notification.
        showNormalIfMinimized(false);
        gotoSendCoinsPage();
    } else {
        notifyURIRefused();
    }
}

void CaldrixGUI::dragEnterEvent(QDragEnterEvent* event)
{
    // A drag that is not accepted here never becomes a drop, so dropEvent runs only for drags that
    // carried URLs.
    if (event->mimeData()->hasUrls()) event->acceptProposedAction();
}

void CaldrixGUI::dropEvent(QDropEvent* event)
{
    if (event->mimeData()->hasUrls()) {
        int nValidUrisFound = 0;
        // Each dropped URI is offered to the send page in turn. One success is enough to open the
        // page: with three URIs of which one is taken, the other two are passed over without a
        // word. The warning appears only when the count stays 0, which includes a drop that yields
        // no URIs.
        for (const QString& uri : GUIUtil::droppedURIs(event->mimeData()))
            if (sendPageTakesURI(uri)) ++nValidUrisFound;
        if (nValidUrisFound)
            gotoSendCoinsPage();
        else
            notifyURIRefused();
    }
    event->acceptProposedAction();
}

// Picks the first state that applies: hidden, minimized, then covered by other windows. Only a
// window in plain view reaches the last branch, where it is hidden if fToggleHidden is set.
// Toggling a covered window therefore raises it, and a second toggle hides it.
void CaldrixGUI::showNormalIfMinimized(bool fToggleHidden)
{
    if (isHidden()) {
        show();
        activateWindow();
    } else if (isMinimized()) {
        showNormal();
        activateWindow();
    } else if (GUIUtil::isObscured(this)) {
        raise();
        activateWindow();
    } else if (fToggleHidden) {
        hide();
    }
}

void CaldrixGUI::toggleHidden() { showNormalIfMinimized(true); }

void CaldrixGUI::closeEvent(QCloseEvent* event)
{
    // With a tray, closing hides the window and its icon brings it back. Without one a
    // hidden window could never be reached again, so closing ends the program.
    if (!trayIcon || !trayIcon->isVisible()) {
        event->accept();
        // Quits through the action, so closing the window takes the same route as the menu entry
        // and Ctrl+Q. A disabled action ignores trigger, so quitAction has to stay enabled for
        // this to work.
        quitAction->trigger();
        return;
    }
    QMainWindow::closeEvent(event);
}

// Adds nothing to the base class: minimizing the window stays an ordinary minimize and does not
// send it to the tray.
void CaldrixGUI::changeEvent(QEvent* e) { QMainWindow::changeEvent(e); }

void CaldrixGUI::encryptWallet(bool status)
{
    if (!walletModel) return;
    AskPassphraseDialog dlg(status ? AskPassphraseDialog::ModeEncrypt : AskPassphraseDialog::ModeDecrypt, this);
    dlg.setModel(walletModel);
    dlg.exec();
    // The click has already flipped the action's check mark, even if the user then cancelled the
    // dialog, so the real status is read back from the model whatever the outcome.
    setEncryptionStatus(walletModel->getEncryptionStatus());
}

void CaldrixGUI::backupWallet()
{
    const QString saveDir = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    const QString filename = GUIUtil::getSaveFileName(this, tr("Backup Wallet"), saveDir, tr("Wallet Data (*.dat)"));
    // An empty name means that the user cancelled the file dialog, which is not an error and gets
    // no message.
    if (filename.isEmpty()) return;
    if (walletModel && !walletModel->backupWallet(filename))
        QMessageBox::warning(this, tr("Backup Failed"),
                             tr("There was an error trying to save the wallet data to the new location."));
}

void CaldrixGUI::changePassphrase()
{
    AskPassphraseDialog dlg(AskPassphraseDialog::ModeChangePassphrase, this);
    dlg.setModel(walletModel);
    dlg.exec();
}

// Serves two callers: the menu entry and the model's requireUnlock signal, raised when a payment
// needs the keys. It returns only after the dialog has closed, which the direct connection in
// setWalletModel depends on.
void CaldrixGUI::unlockWallet()
{
    if (!walletModel) return;
    // Anything other than the menu action counts as a payment, including a plain call, for which
    // sender() is null.
    const bool fFromMenu = sender() == unlockWalletAction;
    // A payment on a wallet unlocked for staking only needs the passphrase too; the
    // dialog checks it without locking the wallet, which goes on staking.
    const int status = walletModel->getEncryptionStatus();
    const bool fStakingOnly = status == WalletModel::WalletUnlocked && fWalletUnlockStakingOnly;
    // A locked wallet always gets the dialog. One unlocked for staking only gets it for a payment
    // but not from the menu, and in any other state there is nothing to ask.
    if (status != WalletModel::WalletLocked && (fFromMenu || !fStakingOnly)) return;
    // Asked for from the menu, the unlock may be for staking only; asked for by a
    // payment that needs the keys, it may not.
    const AskPassphraseDialog::Mode mode =
        fFromMenu ? AskPassphraseDialog::ModeUnlockForStaking : AskPassphraseDialog::ModeUnlock;
    AskPassphraseDialog dlg(mode, this);
    dlg.setModel(walletModel);
    dlg.exec();
}

void CaldrixGUI::lockWallet()
{
    // Needs no dialog, so the passphrase argument is left empty. Unlike encryptWallet, nothing is
    // refreshed here: the window learns of a new status through encryptionStatusChanged.
    if (walletModel) walletModel->setWalletLocked(true, CSecureText());
}
