// mosVantrel-qt: the node with the desktop interface. Options and "mosVantrel.conf", the
// settings store, translators, the GUI's handlers of the core's signals, the splash
// screen, AppInit2 on the GUI thread, the event loop, then the ordered tear-down and
// Shutdown.
#include <QApplication>
#include <QMessageBox>
#include <QPixmap>
#include <QSplashScreen>
#include <QTimer>
#include <exception>
#include <memory>

#include "gui/bridge.h"
#include "gui/caldrixgui.h"
#include "gui/dialogs/rpcconsole.h"
#include "gui/guistartup.h"
#include "gui/models/clientmodel.h"
#include "gui/models/optionsmodel.h"
#include "gui/models/walletmodel.h"
#include "gui/qtcompat.h"
#include "gui/util/guiutil.h"
#include "node/init.h"
#include "node/shutdown.h"
#include "support/globals.h"
#include "support/logging.h"
#include "support/options.h"
#include "wallet/wallet.h"

namespace {

// Clears guiref when it leaves scope, so that the bridge never reaches a window that
// is being destroyed, on the normal path and while an exception unwinds alike.
struct GuiRefGuard {
    ~GuiRefGuard() { guiref.store(nullptr); }
};

// False after telling the user that the data directory given does not exist. A directory
// that cannot be made (the default one in a home without write permission) ends the
// program through the runaway box, as any other exception of the start-up does.
bool DataDirectoryFound(bool fNetSpecific)
{
    bool fFound = false;
    try {
        fFound = !GetDataDir(fNetSpecific).empty();
    } catch (std::exception& e) {
        handleRunawayException(&e);
    }
    if (fFound) return true;
    // No translator is loaded yet, so the text stays as it is.
    QMessageBox box(QMessageBox::Critical, QStringLiteral("mosVantrel"),
                    QStringLiteral("Error: Specified data directory \"%1\" does not exist.")
                        .arg(QtCompat::fromNarrow(mapArgs["-datadir"])),
                    QMessageBox::Ok);
    box.setTextFormat(Qt::PlainText);
    box.exec();
    return false;
}

}  // namespace

int main(int argc, char* argv[])
{
    ipcScanRelay(argc, argv);

    Q_INIT_RESOURCE(caldrix);
    QApplication app(argc, argv);

    // Owned by the application: long plain tooltips anywhere wrap as rich text.
    app.installEventFilter(new GUIUtil::ToolTipToRichTextFilter(80, &app));

    ParseParameters(argc, argv);

    if (!DataDirectoryFound(false)) return 1;
    try {
        ReadConfigFile(mapArgs, mapMultiArgs);
    } catch (const std::exception& e) {
        QMessageBox box(QMessageBox::Critical, QStringLiteral("mosVantrel"),
                        QStringLiteral("Error reading configuration file: %1").arg(QtCompat::fromNarrow(e.what())),
                        QMessageBox::Ok);
        box.setTextFormat(Qt::PlainText);
        box.exec();
        return 1;
    }
    // A datadir line of the configuration file counts from here on: a directory named
    // there must exist too, or the node would keep its files in the working directory.
    if (!DataDirectoryFound(true)) return 1;

    // After the configuration file, so that -testnet given there selects the store too.
    SetSettingsStoreNames(GetBoolArg("-testnet", false));
    OptionsModel optionsModel;

    const LanguageNames lang = ChooseLanguage(QtCompat::fromNarrow(GetArg("-lang", "")));
    Translators translators;
    LoadTranslators(app, lang, translators);

    ConnectGUIHandlers();

    // Help asked for is help given: status 0, as the headless node ends it, so that a
    // script that asks for it does not take it for a failure.
    if (mapArgs.count("-?") || mapArgs.count("--help")) {
        GUIUtil::HelpMessageBox help;
        help.showOrPrint();
        return 0;
    }

    QSplashScreen splash(QPixmap(QStringLiteral(":/images/splash")), Qt::WindowStaysOnTopHint);
    if (GetBoolArg("-splash", true) && !GetBoolArg("-min", false)) {
        splash.show();
        splashref.store(&splash);
    }

    app.processEvents();
    app.setQuitOnLastWindowClosed(false);

    if (GUIUtil::GetStartOnSystemStartup()) GUIUtil::SetStartOnSystemStartup(true);

    try {
        std::unique_ptr<CaldrixGUI> window = std::make_unique<CaldrixGUI>();
        GuiRefGuard clearGuiRef;
        guiref.store(window.get());

        if (!AppInit2()) {
            splashref.store(nullptr);
            ExplainFailedStart();
            RemoveOwnPidFile();
            return 1;
        }

        if (splashref.load()) {
            splash.finish(window.get());
            splashref.store(nullptr);
        }

        // The models live from here to the tear-down; they are destroyed before Shutdown
        // releases the wallet they point into.
        std::unique_ptr<ClientModel> clientModel = std::make_unique<ClientModel>(&optionsModel);
        std::unique_ptr<WalletModel> walletModel;
        if (pwalletMain) walletModel = std::make_unique<WalletModel>(pwalletMain, &optionsModel);
        window->setClientModel(clientModel.get());
        window->setWalletModel(walletModel.get());

        // SIGTERM and SIGINT only raise a flag. The message handler turns it into a shutdown
        // request within its 100 ms pace, which quits the event loop through the bridge; this
        // look, once a second, only backs that up: at five a second it was most of what woke
        // an idle window's thread.
        QTimer signalPoll;
        QObject::connect(&signalPoll, &QTimer::timeout, &app, [] {
            if (fRequestShutdown) QApplication::quit();
        });
        signalPoll.start(1000);

        FitToScreen(window.get());
        if (GetBoolArg("-min", false))
            window->showMinimized();
        else
            window->show();

        ipcInit(argc, argv);
        app.exec();
        signalPoll.stop();

        window->hide();
        window->setClientModel(nullptr);
        window->setWalletModel(nullptr);
        guiref.store(nullptr);
        // A console command still running would meet a wallet that Shutdown deletes.
        for (RPCConsole* console : window->findChildren<RPCConsole*>()) console->stopExecutorAndWait();
        walletModel.reset();
        clientModel.reset();
        Shutdown(nullptr);
        window.reset();
    } catch (std::exception& e) {
        // The process ends without Shutdown; the pid file it wrote must not outlive it.
        RemoveOwnPidFile();
        handleRunawayException(&e);
    } catch (...) {
        RemoveOwnPidFile();
        handleRunawayException(nullptr);
    }
    return 0;
}
