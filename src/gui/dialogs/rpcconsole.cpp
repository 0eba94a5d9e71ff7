#include "gui/dialogs/rpcconsole.h"

#include <QApplication>
#include <QLabel>
#include <QLocale>
#include <QKeyEvent>
#include <QScreen>
#include <QScrollBar>
#include <QTextDocument>
#include <QThread>
#include <QTime>
#include <QUrl>

#include <openssl/crypto.h>

#include <algorithm>
#include <cctype>
#include <exception>

#include "ui_rpcconsole.h"
#include "gui/models/clientmodel.h"
#include "gui/qtcompat.h"
#include "gui/util/guiutil.h"
#include "rpc/convert.h"
#include "rpc/json.h"
#include "rpc/table.h"

namespace {

const int ICON_SIZE = 24;

// Style class of a message category and the icon drawn for it, in the order clear()
// registers them.
const struct {
    const char* url;
    const char* source;
} ICON_MAPPING[] = {
    {"cmd-request", ":/icons/tx_input"},
    {"cmd-reply", ":/icons/tx_output"},
    {"cmd-error", ":/icons/tx_output"},
    {"misc", ":/icons/tx_inout"},
};

QString categoryClass(int category)
{
    switch (category) {
    case RPCConsole::CategoryRequest:
        return QStringLiteral("cmd-request");
    case RPCConsole::CategoryReply:
        return QStringLiteral("cmd-reply");
    case RPCConsole::CategoryError:
        return QStringLiteral("cmd-error");
    default:
        return QStringLiteral("misc");
    }
}

// The commands whose arguments from the given position on are passphrases or private
// keys. The table's names are matched without regard to case: a mistyped name still
// carried the secret the user typed after it.
const struct {
    const char* method;
    size_t firstSecret;
} SECRET_ARGUMENTS[] = {
    {"walletpassphrase", 1}, {"walletpassphrasechange", 1}, {"encryptwallet", 1},
    {"importprivkey", 1},    {"signrawtransaction", 3},     {"sendalert", 2},
};

std::string lowerCase(std::string text)
{
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

// The method name of a line that carries a secret, or an empty text. A line that does not
// parse may still hold one (an unclosed quote inside a passphrase), so its complete words
// count as well.
std::string secretCarryingMethod(const QString& line)
{
    std::vector<std::string> args;
    const bool fParsed = parseCommandLine(args, QtCompat::toNarrow(line));
    std::string method;
    if (!args.empty()) {
        const std::string name = lowerCase(args[0]);
        for (const auto& entry : SECRET_ARGUMENTS) {
            if (name == entry.method && (!fParsed || args.size() > entry.firstSecret)) method = args[0];
        }
    }
    for (std::string& arg : args) WipeString(arg);
    if (method.empty() && !fParsed) {
        // A quote opened before the method's name and never closed leaves no complete
        // word ("\"walletpassphrase secret 60"): the name is then the line's first word
        // without its quotes.
        std::string word = QtCompat::toNarrow(line.trimmed().section(QLatin1Char(' '), 0, 0));
        word.erase(std::remove_if(word.begin(), word.end(), [](char c) { return c == '"' || c == '\''; }),
                   word.end());
        const std::string name = lowerCase(word);
        for (const auto& entry : SECRET_ARGUMENTS) {
            if (name == entry.method) method = word;
        }
        WipeString(word);
    }
    return method;
}

}  // namespace

bool parseCommandLine(std::vector<std::string>& args, const std::string& strCommand)
{
    enum CmdParseState {
        STATE_EATING_SPACES,
        STATE_ARGUMENT,
        STATE_SINGLEQUOTED,
        STATE_DOUBLEQUOTED,
        STATE_ESCAPE_OUTER,
        STATE_ESCAPE_DOUBLEQUOTED,
    } state = STATE_EATING_SPACES;
    std::string curarg;
    for (const char ch : strCommand) {
        switch (state) {
        case STATE_ARGUMENT:
        case STATE_EATING_SPACES:
            switch (ch) {
            case '"':
                state = STATE_DOUBLEQUOTED;
                break;
            case '\'':
                state = STATE_SINGLEQUOTED;
                break;
            case '\\':
                state = STATE_ESCAPE_OUTER;
                break;
            case ' ':
            case '\n':
            case '\t':
                if (state == STATE_ARGUMENT) {
                    args.push_back(curarg);
                    curarg.clear();
                }
                state = STATE_EATING_SPACES;
                break;
            default:
                curarg += ch;
                state = STATE_ARGUMENT;
            }
            break;
        case STATE_SINGLEQUOTED:
            if (ch == '\'')
                state = STATE_ARGUMENT;
            else
                curarg += ch;
            break;
        case STATE_DOUBLEQUOTED:
            if (ch == '"')
                state = STATE_ARGUMENT;
            else if (ch == '\\')
                state = STATE_ESCAPE_DOUBLEQUOTED;
            else
                curarg += ch;
            break;
        case STATE_ESCAPE_OUTER:
            curarg += ch;
            state = STATE_ARGUMENT;
            break;
        case STATE_ESCAPE_DOUBLEQUOTED:
            // Only a double quote and the backslash itself are escaped inside double
            // quotes; before anything else the backslash stays.
            if (ch != '"' && ch != '\\') curarg += '\\';
            curarg += ch;
            state = STATE_DOUBLEQUOTED;
            break;
        }
    }
    switch (state) {
    case STATE_EATING_SPACES:
        return true;
    case STATE_ARGUMENT:
        args.push_back(curarg);
        WipeString(curarg);
        return true;
    default:
        WipeString(curarg);
        return false;
    }
}

QString consoleEchoText(const QString& line)
{
    const std::string method = secretCarryingMethod(line);
    if (method.empty()) return line;
    return QtCompat::fromNarrow(method) + QStringLiteral(" ********");
}

QString consoleHistoryText(const QString& line)
{
    const std::string method = secretCarryingMethod(line);
    if (method.empty()) return line;
    return QtCompat::fromNarrow(method) + QStringLiteral(" ");
}

void RPCExecutor::start()
{
}

void RPCExecutor::request(const QString& command)
{
    std::vector<std::string> args;
    if (!parseCommandLine(args, QtCompat::toNarrow(command))) {
        for (std::string& arg : args) WipeString(arg);
        emit reply(RPCConsole::CategoryError, tr("Parse error: unbalanced ' or \""));
        return;
    }
    if (args.empty()) return;

    // The parameters may hold a passphrase or a key: every copy is overwritten before
    // it is freed, whichever way the command ends.
    struct Wiper {
        std::vector<std::string> texts;
        Array params;
        ~Wiper()
        {
            for (std::string& text : texts) WipeString(text);
            for (Value& value : params) value.Wipe();
        }
    } secrets;
    const std::string strMethod = args[0];
    secrets.texts.assign(args.begin() + 1, args.end());
    for (std::string& arg : args) WipeString(arg);
    try {
        secrets.params = RPCConvertValues(strMethod, secrets.texts);
        const Value result = tableRPC.execute(strMethod, secrets.params);

        std::string strPrint;
        if (result.type() == null_type)
            strPrint = "";
        else if (result.type() == str_type)
            strPrint = result.get_str();
        else
            strPrint = write_string(result, true);
        emit reply(RPCConsole::CategoryReply, QtCompat::fromNarrow(strPrint));
    } catch (const Object& objError) {
        const Value& code = find_value(objError, "code");
        const Value& message = find_value(objError, "message");
        if (code.type() == int_type && message.type() == str_type) {
            emit reply(RPCConsole::CategoryError, QtCompat::fromNarrow(message.get_str()) + QStringLiteral(" (code ") +
                                                      QString::number(code.get_int()) + QStringLiteral(")"));
        } else {
            emit reply(RPCConsole::CategoryError, QtCompat::fromNarrow(write_string(Value(objError))));
        }
    } catch (const std::exception& e) {
        emit reply(RPCConsole::CategoryError, QStringLiteral("Error: ") + QtCompat::fromNarrow(e.what()));
    }
}

RPCConsole::RPCConsole(QWidget* parent)
    : QDialog(parent), ui(new Ui_RPCConsole), clientModel(nullptr), historyPtr(0)
{
    ui->setupUi(this);
    // The form's 740 x 491 run off a small screen at a scale (925 x 614 on 1024 x 600 at 1.25,
    // the command line below the edge): the window starts no larger than the screen's free area.
    if (const QScreen* screen = this->screen()) resize(size().boundedTo(screen->availableGeometry().size()));

    ui->lineEdit->installEventFilter(this);
    ui->messagesWidget->installEventFilter(this);
    // Lines break where the width ends, as a terminal's do. A reply may hold a long text
    // without a break (a raw transaction's hex), and laid out looking for word boundaries
    // it cost time in the square of its length with the window frozen (two minutes for
    // 1 MB); breaking anywhere lays it out in linear time.
    ui->messagesWidget->setWordWrapMode(QTextOption::WrapAnywhere);

    connect(ui->clearButton, &QPushButton::clicked, this, &RPCConsole::clear);
    GUIUtil::nameUnlabelledControls(this);

    ui->openSSLVersion->setText(QString::fromLatin1(OpenSSL_version(OPENSSL_VERSION)));
    for (QLabel* value : {ui->clientName, ui->clientVersion, ui->openSSLVersion, ui->buildDate, ui->startupTime,
                          ui->numberOfConnections, ui->numberOfBlocks, ui->totalBlocks, ui->lastBlockTime})
        GUIUtil::showLeftToRight(value);

    startExecutor();
    clear();
}

RPCConsole::~RPCConsole()
{
    stopExecutorAndWait();
    delete ui;
}

void RPCConsole::startExecutor()
{
    QThread* thread = new QThread;
    RPCExecutor* executor = new RPCExecutor;
    executor->moveToThread(thread);

    connect(thread, &QThread::started, executor, &RPCExecutor::start);
    // Replies are always shown escaped: they carry outside text (labels, peers' data).
    connect(executor, &RPCExecutor::reply, this,
            static_cast<void (RPCConsole::*)(int, const QString&)>(&RPCConsole::message));
    connect(this, &RPCConsole::cmdRequest, executor, &RPCExecutor::request);
    connect(this, &RPCConsole::stopExecutor, executor, &QObject::deleteLater);
    connect(this, &RPCConsole::stopExecutor, thread, &QThread::quit);
    connect(thread, &QThread::finished, thread, &QObject::deleteLater);

    executorThread = thread;
    executorObject = executor;
    thread->start(QThread::InheritPriority);
}

void RPCConsole::stopExecutorAndWait()
{
    if (!executorThread) return;
    if (executorObject) disconnect(executorObject.data(), nullptr, this, nullptr);
    emit stopExecutor();
    // quit() ends the worker's loop once the running command has returned; the commands
    // still queued behind it are dropped. Meanwhile the GUI thread keeps serving the
    // calls a command may make to it and wait for (a message box of the core). Among the
    // events it serves may be the thread's own deleteLater, once it has finished: the
    // thread is only reached through its guarded pointer, which that deletion clears.
    while (executorThread && !executorThread->wait(20))
        QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    // The executor's and the thread's own deleteLater may never be reached once the
    // loops have ended; what is left of them is idle now and deleted here.
    delete executorObject.data();
    delete executorThread.data();
}

bool RPCConsole::eventFilter(QObject* obj, QEvent* event)
{
    if (event->type() == QEvent::KeyPress) {
        QKeyEvent* keyevt = static_cast<QKeyEvent*>(event);
        const int key = keyevt->key();
        const Qt::KeyboardModifiers mod = keyevt->modifiers();
        auto copyOf = [keyevt] {
            return new QKeyEvent(keyevt->type(), keyevt->key(), keyevt->modifiers(), keyevt->text(),
                                 keyevt->isAutoRepeat(), static_cast<quint16>(keyevt->count()));
        };
        if (obj == ui->lineEdit) {
            switch (key) {
            case Qt::Key_Up:
                browseHistory(-1);
                return true;
            case Qt::Key_Down:
                browseHistory(1);
                return true;
            case Qt::Key_PageUp:
            case Qt::Key_PageDown:
                QApplication::postEvent(ui->messagesWidget, copyOf());
                return true;
            default:
                break;
            }
        } else if (obj == ui->messagesWidget) {
            // Typing into the message list goes to the command line instead, so that the
            // user never types into nowhere; a paste lands there too.
            if ((mod == Qt::NoModifier && !keyevt->text().isEmpty() && key != Qt::Key_Tab) ||
                ((mod & Qt::ControlModifier) && key == Qt::Key_V) ||
                ((mod & Qt::ShiftModifier) && key == Qt::Key_Insert)) {
                ui->lineEdit->setFocus();
                QApplication::postEvent(ui->lineEdit, copyOf());
                return true;
            }
        }
    }
    return QDialog::eventFilter(obj, event);
}

void RPCConsole::setClientModel(ClientModel* model)
{
    clientModel = model;
    if (!model) return;
    connect(model, &ClientModel::numConnectionsChanged, this, &RPCConsole::setNumConnections);
    connect(model, &ClientModel::numBlocksChanged, this, &RPCConsole::setNumBlocks);

    ui->clientVersion->setText(model->formatFullVersion());
    ui->clientName->setText(model->clientName());
    ui->buildDate->setText(model->formatBuildDate());
    ui->startupTime->setText(model->formatClientStartupTime());

    setNumConnections(model->getNumConnections());
    ui->isTestNet->setChecked(model->isTestNet());
    setNumBlocks(model->getNumBlocks(), model->getNumBlocksOfPeers());
}

void RPCConsole::clear()
{
    ui->messagesWidget->clear();
    ui->lineEdit->setText(QString());
    ui->lineEdit->setFocus();

    QTextDocument* document = ui->messagesWidget->document();
    for (const auto& icon : ICON_MAPPING) {
        document->addResource(QTextDocument::ImageResource, QUrl(QString::fromLatin1(icon.url)),
                              QImage(QString::fromLatin1(icon.source))
                                  .scaled(ICON_SIZE, ICON_SIZE, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    }
    document->setDefaultStyleSheet(QStringLiteral(
        "table { }"
        "td.time { color: #808080; padding-top: 3px; } "
        "td.message { font-family: Monospace; font-size: 12px; white-space: pre-wrap; } "
        "td.cmd-request { color: #006060; } "
        "td.cmd-error { color: red; } "
        "b { color: #006060; } "));

    message(CategoryReply,
            tr("Welcome to the mosVantrel RPC console.") + QStringLiteral("<br>") +
                tr("Use up and down arrows to navigate history, and <b>Ctrl-L</b> to clear screen.") +
                QStringLiteral("<br>") + tr("Type <b>help</b> for an overview of available commands."),
            true);
}

void RPCConsole::message(int category, const QString& msg)
{
    message(category, msg, false);
}

void RPCConsole::message(int category, const QString& message, bool html)
{
    const QString timeString = QTime::currentTime().toString(QStringLiteral("HH:mm:ss"));
    const QString styleClass = categoryClass(category);
    const QString timeCell = QStringLiteral("<td class=\"time\" width=\"65\">") + timeString + QStringLiteral("</td>");
    const QString iconCell =
        QStringLiteral("<td class=\"icon\" width=\"32\"><img src=\"") + styleClass + QStringLiteral("\"></td>");
    // The cell keeps blanks and line breaks as written (a reply's indentation), so plain
    // text needs no <br> of its own.
    const QString messageCell = QStringLiteral("<td class=\"message ") + styleClass +
                                QStringLiteral("\" valign=\"middle\">") +
                                (html ? message : GUIUtil::HtmlEscape(message, false)) + QStringLiteral("</td>");
    // Rich-text tables keep their columns left to right in either layout direction: a
    // right-to-left window gets the cells in reverse order and the table on its right, so
    // that the time comes first for its reader, while each line of the message keeps the
    // direction of its own text (commands and replies read left to right in every language).
    const QString out = layoutDirection() == Qt::RightToLeft
                            ? QStringLiteral("<table align=\"right\"><tr>") + messageCell + iconCell + timeCell +
                                  QStringLiteral("</tr></table>")
                            : QStringLiteral("<table><tr>") + timeCell + iconCell + messageCell +
                                  QStringLiteral("</tr></table>");
    ui->messagesWidget->append(out);
}

void RPCConsole::setNumConnections(int count)
{
    ui->numberOfConnections->setText(QString::number(count));
}

void RPCConsole::setNumBlocks(int count, int countOfPeers)
{
    ui->numberOfBlocks->setText(QString::number(count));
    ui->totalBlocks->setText(QString::number(countOfPeers));
    if (clientModel) {
        // The peers' median height is "unknown" while no peer reported one.
        const int nPeers = clientModel->getNumBlocksOfPeers();
        ui->totalBlocks->setText(nPeers == 0 ? tr("N/A") : QString::number(nPeers));
        // In the window's language, not the toolkit's English text form of a date.
        ui->lastBlockTime->setText(GUIUtil::uiLocale().toString(clientModel->getLastBlockDate(), QLocale::LongFormat));
    }
}

void RPCConsole::on_lineEdit_returnPressed()
{
    const QString cmd = ui->lineEdit->text();
    // setText, unlike clear, also drops the undo history, which would hand a passphrase
    // back on Ctrl+Z.
    ui->lineEdit->setText(QString());
    if (cmd.isEmpty()) return;

    message(CategoryRequest, consoleEchoText(cmd));
    emit cmdRequest(cmd);

    // Entering a line while browsing drops the browsed entry and everything newer.
    while (historyPtr < history.size()) history.removeLast();
    history.append(consoleHistoryText(cmd));
    while (history.size() > CONSOLE_HISTORY) history.removeFirst();
    historyPtr = history.size();

    scrollToEnd();
}

void RPCConsole::browseHistory(int offset)
{
    historyPtr += offset;
    if (historyPtr < 0) historyPtr = 0;
    if (historyPtr > history.size()) historyPtr = history.size();
    QString cmd;
    if (historyPtr < history.size()) cmd = history.at(historyPtr);
    ui->lineEdit->setText(cmd);
}

void RPCConsole::scrollToEnd()
{
    QScrollBar* scrollbar = ui->messagesWidget->verticalScrollBar();
    scrollbar->setValue(scrollbar->maximum());
}

void RPCConsole::on_tabWidget_currentChanged(int index)
{
    if (ui->tabWidget->widget(index) == ui->tab_console) ui->lineEdit->setFocus();
}

void RPCConsole::on_openDebugLogfileButton_clicked()
{
    GUIUtil::openDebugLogfile();
}

void RPCConsole::on_showCLOptionsButton_clicked()
{
    GUIUtil::HelpMessageBox help;
    help.exec();
}
