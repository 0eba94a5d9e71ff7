// RPCConsole: the debug window. An information tab over the client model and a console
// tab whose command lines run through the RPC command table in this process, on a worker
// thread of the window's own (RPCExecutor), so that a slow command never blocks the GUI.
// The window and its widgets belong to the GUI thread; the executor lives on the worker
// and meets the window only through the queued signals cmdRequest and reply. The window
// owns the worker: stopExecutorAndWait (also run by the destructor) ends it after the
// command that may be running, and must run before Shutdown deletes the wallet. The
// client model is not owned. Nothing here throws.
#pragma once

#include <QDialog>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>

#include <string>
#include <vector>

class ClientModel;
class QThread;
class Ui_RPCConsole;

// Splits a console command line into arguments, as a shell would for simple quoting:
// blanks, tabs and line feeds separate; single quotes keep everything literally; double
// quotes keep everything but a backslash before a double quote or a backslash; outside
// quotes a backslash takes the next byte literally. Arguments are appended to args.
// False for an unclosed quote or a trailing backslash (args then holds what was complete).
bool parseCommandLine(std::vector<std::string>& args, const std::string& strCommand);

// Passphrases and private keys must not stay on screen or in the history: for a line
// that gives one of them (walletpassphrase, encryptwallet, importprivkey, ...), the echo
// shows the command name and a mask instead of its arguments, and the history keeps only
// the command name and a blank, ready for new arguments. Other lines come back unchanged.
QString consoleEchoText(const QString& line);
QString consoleHistoryText(const QString& line);

// Runs command lines on the worker thread, one at a time in the order they arrive.
class RPCExecutor : public QObject {
    Q_OBJECT

public Q_SLOTS:
    // Runs once when the worker thread starts; nothing to set up.
    void start();
    // Parses, converts and executes one command line; the outcome comes back as reply.
    void request(const QString& command);

Q_SIGNALS:
    void reply(int category, const QString& command);
};

class RPCConsole : public QDialog {
    Q_OBJECT

public:
    explicit RPCConsole(QWidget* parent = nullptr);
    ~RPCConsole() override;

    void setClientModel(ClientModel* model);

    enum MessageCategory {
        CategoryRequest = 2,
        CategoryReply = 3,
        CategoryError = 4,
    };

    // Ends the worker and waits for the command it may be running. Idempotent; the
    // console shows later replies no more and runs no further commands.
    void stopExecutorAndWait();

    // The command-line history, oldest first, and the position being browsed.
    const QStringList& commandHistory() const { return history; }
    int commandHistoryPosition() const { return historyPtr; }

    static constexpr int CONSOLE_HISTORY = 50;

protected:
    bool eventFilter(QObject* obj, QEvent* event) override;

private Q_SLOTS:
    void on_lineEdit_returnPressed();
    void on_tabWidget_currentChanged(int index);
    void on_openDebugLogfileButton_clicked();
    void on_showCLOptionsButton_clicked();

public Q_SLOTS:
    void clear();
    void message(int category, const QString& message, bool html);
    void message(int category, const QString& message);
    void setNumConnections(int count);
    void setNumBlocks(int count, int countOfPeers);
    // Moves through the history by offset (-1 older, +1 newer) and shows that entry.
    void browseHistory(int offset);
    void scrollToEnd();

Q_SIGNALS:
    void stopExecutor();
    void cmdRequest(const QString& command);

private:
    void startExecutor();

    Ui_RPCConsole* ui;
    ClientModel* clientModel;
    QStringList history;
    int historyPtr;
    // The worker; it deletes itself once its event loop has ended.
    QPointer<QThread> executorThread;
    QPointer<RPCExecutor> executorObject;
};
