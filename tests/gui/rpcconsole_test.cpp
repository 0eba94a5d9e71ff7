#include <QApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QRegularExpression>
#include <QScrollBar>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTextEdit>

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>

#include "chain/chainstate.h"
#include "crypto/base58.h"
#include "gui/dialogs/rpcconsole.h"
#include "gui/models/clientmodel.h"
#include "rpc/http.h"
#include "rpc/json.h"
#include "rpc/wallet_rpc_fixture.h"

namespace {

struct ParseCase {
    const char* line;
    bool ok;
    std::vector<std::string> args;
};

const ParseCase kParseCases[] = {
    {"", true, {}},
    {" \t\n ", true, {}},
    {"getblockcount", true, {"getblockcount"}},
    {"  getblock   abc  ", true, {"getblock", "abc"}},
    // Only blank, tab and line feed separate; a carriage return is an ordinary byte.
    {"a\rb c", true, {"a\rb", "c"}},
    // A word, two words in single quotes, an escaped double quote inside double quotes
    // and an escaped blank: four arguments.
    {"word 'two words' \"say \\\"hi\\\"\" two\\ words", true, {"word", "two words", "say \"hi\"", "two words"}},
    // Inside double quotes only \" and \\ are escapes; any other backslash stays.
    {"\"a\\nb\" \"c\\\\d\"", true, {"a\\nb", "c\\d"}},
    // Single quotes keep backslashes and double quotes literally.
    {"'a\\b\"c'", true, {"a\\b\"c"}},
    {"\"\"", true, {""}},
    {"a '' b", true, {"a", "", "b"}},
    {"ab\"cd\"'ef'gh", true, {"abcdefgh"}},
    {"\\'x", true, {"'x"}},
    {"unclosed 'single", false, {"unclosed"}},
    {"unclosed \"double", false, {"unclosed"}},
    {"trailing\\", false, {}},
    {"\"inside \\", false, {}},
};

TEST(ParseCommandLine, SplitsAsTheQuotingRulesSay)
{
    for (const ParseCase& c : kParseCases) {
        std::vector<std::string> args;
        EXPECT_EQ(parseCommandLine(args, c.line), c.ok) << c.line;
        if (c.ok) {
            EXPECT_EQ(args, c.args) << c.line;
        }
    }
}

TEST(ParseCommandLine, AppendsToWhatTheListHolds)
{
    std::vector<std::string> args{"first"};
    ASSERT_TRUE(parseCommandLine(args, "second third"));
    EXPECT_EQ(args, (std::vector<std::string>{"first", "second", "third"}));
}

struct MaskCase {
    const char* line;
    const char* echo;
    const char* history;
};

const MaskCase kMaskCases[] = {
    {"walletpassphrase s3cret 60", "walletpassphrase ********", "walletpassphrase "},
    {"walletpassphrasechange old new", "walletpassphrasechange ********", "walletpassphrasechange "},
    {"  encryptwallet 'my pass'", "encryptwallet ********", "encryptwallet "},
    {"importprivkey 5KeyText label", "importprivkey ********", "importprivkey "},
    {"WalletPassphrase s3cret", "WalletPassphrase ********", "WalletPassphrase "},
    // A passphrase with an unclosed quote does not parse, but is hidden all the same.
    {"walletpassphrase \"half", "walletpassphrase ********", "walletpassphrase "},
    // So is one whose quote opens before the command's name and never closes.
    {"\"walletpassphrase s3cret 60", "walletpassphrase ********", "walletpassphrase "},
    {"'importPrivKey 5KeyText", "importPrivKey ********", "importPrivKey "},
    {"\"getblockcount", "\"getblockcount", "\"getblockcount"},
    {"sendalert message key 1 2 3", "sendalert ********", "sendalert "},
    // Without the secret's position there is nothing to hide.
    {"walletpassphrase", "walletpassphrase", "walletpassphrase"},
    {"sendalert message", "sendalert message", "sendalert message"},
    {"signrawtransaction 00ff [] ", "signrawtransaction 00ff [] ", "signrawtransaction 00ff [] "},
    {"signrawtransaction 00ff [] [\"key\"]", "signrawtransaction ********", "signrawtransaction "},
    {"getblockcount", "getblockcount", "getblockcount"},
    {"help walletpassphrase", "help walletpassphrase", "help walletpassphrase"},
};

TEST(ConsoleMasking, HidesPassphrasesAndKeysOnly)
{
    for (const MaskCase& c : kMaskCases) {
        EXPECT_EQ(consoleEchoText(QString::fromUtf8(c.line)).toStdString(), c.echo) << c.line;
        EXPECT_EQ(consoleHistoryText(QString::fromUtf8(c.line)).toStdString(), c.history) << c.line;
    }
}

// The executor over the wallet commands' node (12 blocks, a wallet as pwalletMain), called
// on the test's own thread so that each reply is there when request returns.
class RPCExecutorTest : public wallet_rpc_test::WalletCommandsTest {
protected:
    struct Reply {
        int category = 0;
        std::string text;
        bool none = false;
    };
    Reply Run(const QString& line)
    {
        RPCExecutor executor;
        QSignalSpy spy(&executor, &RPCExecutor::reply);
        executor.request(line);
        Reply r;
        if (spy.isEmpty()) {
            r.none = true;
            return r;
        }
        EXPECT_EQ(spy.count(), 1) << line.toStdString();
        r.category = spy[0][0].toInt();
        r.text = spy[0][1].toString().toStdString();
        return r;
    }
};

TEST_F(RPCExecutorTest, FormatsResultsByTheirType)
{
    const std::string address = KeyAddress(chain->Mined().Key(1));
    const std::string hash0 = chain->Index(0)->GetBlockHash().GetHex();
    struct Case {
        std::string line;
        std::string text;
    };
    const Case cases[] = {
        {"getblockcount", "12"},
        // A string without its quotes.
        {"getblockhash 0", hash0},
        // Null: an empty reply.
        {"keypoolrefill", ""},
        // An object: the indented layout of the writer.
        {"validateaddress " + address,
         write_string(wallet_rpc_test::Call("validateaddress", {address}), true)},
    };
    for (const Case& c : cases) {
        const Reply r = Run(QString::fromStdString(c.line));
        ASSERT_FALSE(r.none) << c.line;
        EXPECT_EQ(r.category, RPCConsole::CategoryReply) << c.line;
        EXPECT_EQ(r.text, c.text) << c.line;
    }
    EXPECT_NE(Run("validateaddress " + QString::fromStdString(address)).text.find("\n    \"isvalid\" : true"),
              std::string::npos);
}

TEST_F(RPCExecutorTest, ReportsEveryFailureAsAnError)
{
    struct Case {
        const char* line;
        const char* text;  // the whole reply, or its beginning when prefix
        bool prefix;
    };
    const Case cases[] = {
        {"nosuchcommand", "Method not found (code -32601)", false},
        {"'unclosed", "Parse error: unbalanced ' or \"", false},
        {"getblockhash \"0", "Parse error: unbalanced ' or \"", false},
        {"trailing\\", "Parse error: unbalanced ' or \"", false},
        // The conversion of a parameter that must be a number fails before any command.
        {"getblockhash notanumber", "Error: Error parsing JSON:notanumber", false},
        // The handler's usage text comes back through the dispatcher as code -1.
        {"getblockcount extra", "getblockcount", true},
        {"getblockhash 99", "Block number out of range. (code -1)", false},
    };
    for (const Case& c : cases) {
        const Reply r = Run(QString::fromUtf8(c.line));
        ASSERT_FALSE(r.none) << c.line;
        EXPECT_EQ(r.category, RPCConsole::CategoryError) << c.line;
        if (c.prefix) {
            EXPECT_EQ(r.text.substr(0, strlen(c.text)), c.text) << c.line;
        } else {
            EXPECT_EQ(r.text, c.text) << c.line;
        }
    }
    const Reply usage = Run("getblockcount extra");
    EXPECT_EQ(usage.text.substr(usage.text.size() - 10), " (code -1)");
}

TEST_F(RPCExecutorTest, BlankLinesGiveNoReply)
{
    EXPECT_TRUE(Run("").none);
    EXPECT_TRUE(Run("  \t ").none);
}

// Waits, serving the GUI thread's events, until done() holds or five seconds passed.
template <typename F>
bool WaitFor(F done)
{
    QElapsedTimer timer;
    timer.start();
    while (!done()) {
        if (timer.elapsed() > 5000) return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    }
    return true;
}

class RPCConsoleTest : public wallet_rpc_test::WalletCommandsTest {
protected:
    void SetUp() override
    {
        wallet_rpc_test::WalletCommandsTest::SetUp();
        console.reset(new RPCConsole);
        lineEdit = console->findChild<QLineEdit*>("lineEdit");
        messages = console->findChild<QTextEdit*>("messagesWidget");
        ASSERT_TRUE(lineEdit && messages);
    }
    void TearDown() override
    {
        console.reset();
        wallet_rpc_test::WalletCommandsTest::TearDown();
    }
    void Enter(const QString& line)
    {
        lineEdit->setText(line);
        QTest::keyClick(lineEdit, Qt::Key_Return);
    }
    QString Shown() const { return messages->toPlainText(); }

    std::unique_ptr<RPCConsole> console;
    QLineEdit* lineEdit = nullptr;
    QTextEdit* messages = nullptr;
};

TEST_F(RPCConsoleTest, ShowsRequestsAndRepliesAsLiteralText)
{
    EXPECT_TRUE(Shown().contains("Welcome to the mosVantrel RPC console."));
    Enter("getblockcount");
    ASSERT_TRUE(WaitFor([&] { return Shown().contains(QRegularExpression("\n12\\s*$")); })) << Shown().toStdString();
    EXPECT_TRUE(lineEdit->text().isEmpty());

    // Markup in a request or a reply is shown as it is, never interpreted.
    Enter("<b>&amp;</b>");
    ASSERT_TRUE(WaitFor([&] { return Shown().contains("Method not found (code -32601)"); }));
    EXPECT_TRUE(Shown().contains("<b>&amp;</b>"));
    const QString html = messages->toHtml();
    EXPECT_TRUE(html.contains("cmd-error") || html.contains("#ff0000")) << html.toStdString();

    // The lines of a reply stay lines.
    Enter("help");
    ASSERT_TRUE(WaitFor([&] { return Shown().contains("getblockcount\n"); }));
}

TEST_F(RPCConsoleTest, KeepsTheIndentationOfAnObjectReply)
{
    Enter("getinfo");
    // The indented writer puts four blanks before each pair; HTML would collapse them.
    ASSERT_TRUE(WaitFor([&] { return Shown().contains("{\n    \"version\" : "); })) << Shown().toStdString();
    EXPECT_TRUE(Shown().contains(QRegularExpression("\n    \"blocks\" : 12,\n"))) << Shown().toStdString();
    // And no line breaks of its own: one per line of the reply.
    EXPECT_FALSE(Shown().contains("\n\n    \"")) << Shown().toStdString();
}

TEST_F(RPCConsoleTest, ShowsNumbersAsTheRPCReplyWritesThem)
{
    // A money supply that a double cannot hold to the last base unit: the console shows
    // the digits the server's reply carries, whatever they are.
    int64_t nSupplyBefore = 0;
    {
        LOCK(cs_main);
        nSupplyBefore = pindexBest->nMoneySupply;
        pindexBest->nMoneySupply = 10000006260000000LL;
    }
    struct Restore {
        int64_t n;
        ~Restore()
        {
            LOCK(cs_main);
            pindexBest->nMoneySupply = n;
        }
    } restore{nSupplyBefore};
    const std::string reply = JSONRPCReply(wallet_rpc_test::Call("getinfo", {}), Value(), Value(1));
    const size_t at = reply.find("\"moneysupply\":");
    ASSERT_NE(at, std::string::npos) << reply;
    const std::string number = reply.substr(at + 14, reply.find(',', at) - at - 14);
    Enter("getinfo");
    ASSERT_TRUE(WaitFor([&] { return Shown().contains("\"moneysupply\" : "); })) << Shown().toStdString();
    EXPECT_TRUE(Shown().contains(QString::fromStdString("\"moneysupply\" : " + number + ",\n")))
        << number << "\n" << Shown().toStdString();
}

TEST_F(RPCConsoleTest, RightToLeftRowsStartWithTheTime)
{
    // Rich-text tables do not mirror: the console writes a right-to-left row in reverse,
    // so that the time stands at the right; the reply itself still reads left to right.
    RPCConsole mirrored;
    mirrored.setLayoutDirection(Qt::RightToLeft);
    mirrored.message(RPCConsole::CategoryReply, QStringLiteral("{\n    \"blocks\" : 12\n}"));
    QTextEdit* list = mirrored.findChild<QTextEdit*>("messagesWidget");
    ASSERT_TRUE(list);
    // The last row, cell by cell: the message first, then the icon (an object character
    // in the plain text) and the time.
    const QString last = list->toPlainText().section(QStringLiteral("Type help"), -1);
    EXPECT_TRUE(last.contains(QRegularExpression(QStringLiteral("\\{\\s+\"blocks\" : 12\\s+\\}[\\s\\x{fffc}]+\\d\\d:\\d\\d:\\d\\d"))))
        << last.toStdString();
    EXPECT_TRUE(Shown().contains(QRegularExpression(QStringLiteral("\\d\\d:\\d\\d:\\d\\d[\\s\\x{fffc}]+Welcome"))))
        << "left to right in the test's own console";
}

TEST_F(RPCConsoleTest, PassphrasesStayOffScreenAndOutOfTheHistory)
{
    Enter("walletpassphrase Sup3rSecret 10");
    ASSERT_TRUE(WaitFor([&] { return Shown().contains("(code -15)"); })) << Shown().toStdString();
    EXPECT_FALSE(Shown().contains("Sup3rSecret"));
    EXPECT_TRUE(Shown().contains("walletpassphrase ********"));
    ASSERT_EQ(console->commandHistory().size(), 1);
    EXPECT_EQ(console->commandHistory()[0], "walletpassphrase ");
    // The typed line cannot be brought back by undo either.
    lineEdit->undo();
    EXPECT_FALSE(lineEdit->text().contains("Sup3rSecret"));
}

TEST_F(RPCConsoleTest, HistoryKeepsTheLastFiftyAndBrowsesWithTheArrows)
{
    for (int i = 1; i <= 51; i++) Enter(QStringLiteral("getblockhash %1").arg(i));
    const QStringList& history = console->commandHistory();
    ASSERT_EQ(history.size(), RPCConsole::CONSOLE_HISTORY);
    EXPECT_EQ(history.first(), "getblockhash 2");
    EXPECT_EQ(history.last(), "getblockhash 51");

    QTest::keyClick(lineEdit, Qt::Key_Down);
    EXPECT_EQ(lineEdit->text(), "") << "Down at the newest entry empties the line";
    QTest::keyClick(lineEdit, Qt::Key_Up);
    EXPECT_EQ(lineEdit->text(), "getblockhash 51");
    for (int i = 0; i < 60; i++) QTest::keyClick(lineEdit, Qt::Key_Up);
    EXPECT_EQ(lineEdit->text(), "getblockhash 2") << "Up at the oldest entry stays there";
    QTest::keyClick(lineEdit, Qt::Key_Down);
    EXPECT_EQ(lineEdit->text(), "getblockhash 3");

    // Entering while browsing drops the browsed entry and all newer ones.
    Enter("getblockcount");
    ASSERT_EQ(history.size(), 2);
    EXPECT_EQ(history[0], "getblockhash 2");
    EXPECT_EQ(history[1], "getblockcount");
    EXPECT_EQ(console->commandHistoryPosition(), 2);

    // A line of blanks is echoed and kept but gets no reply; an empty line is neither.
    Enter("   ");
    Enter("");
    EXPECT_EQ(history.size(), 3);
    EXPECT_EQ(history.last(), "   ");

    // Clearing keeps the history.
    console->findChild<QPushButton*>("clearButton")->click();
    EXPECT_EQ(history.size(), 3);
    EXPECT_FALSE(Shown().contains("getblockcount"));
    EXPECT_TRUE(Shown().contains("Welcome to the mosVantrel RPC console."));
}

TEST_F(RPCConsoleTest, ControlLClearsLikeTheButton)
{
    console->show();
    ASSERT_TRUE(QTest::qWaitForWindowActive(console.get()));
    Enter("getblockcount");
    ASSERT_TRUE(WaitFor([&] { return Shown().contains(QRegularExpression("\n12\\s*$")); }));
    QTest::keyClick(lineEdit, Qt::Key_L, Qt::ControlModifier);
    // A button's shortcut clicks it with a short animation.
    EXPECT_TRUE(WaitFor([&] { return !Shown().contains("getblockcount"); }));
    EXPECT_TRUE(Shown().contains("Welcome to the mosVantrel RPC console."));
    EXPECT_EQ(console->commandHistory().size(), 1);
}

TEST_F(RPCConsoleTest, TypingIntoTheMessageListGoesToTheCommandLine)
{
    QTest::keyClick(messages, Qt::Key_G);
    QCoreApplication::processEvents();
    EXPECT_EQ(lineEdit->text(), "g");
    // Tab keeps its meaning; modified keys other than paste stay with the list.
    QTest::keyClick(messages, Qt::Key_Tab);
    QTest::keyClick(messages, Qt::Key_A, Qt::ControlModifier);
    QCoreApplication::processEvents();
    EXPECT_EQ(lineEdit->text(), "g");

    // Page Up in the command line scrolls the message list.
    console->resize(600, 400);
    console->show();
    for (int i = 0; i < 200; i++) console->message(RPCConsole::CategoryReply, QStringLiteral("line %1").arg(i));
    console->scrollToEnd();
    QScrollBar* bar = messages->verticalScrollBar();
    const int nBottom = bar->value();
    ASSERT_GT(nBottom, 0);
    QTest::keyClick(lineEdit, Qt::Key_PageUp);
    QCoreApplication::processEvents();
    EXPECT_LT(bar->value(), nBottom);
    EXPECT_EQ(lineEdit->text(), "g");
}

TEST_F(RPCConsoleTest, EstimatedTotalIsUnknownWithoutPeers)
{
    ClientModel model(nullptr);
    console->setClientModel(&model);
    QLabel* total = console->findChild<QLabel*>("totalBlocks");
    QLabel* blocks = console->findChild<QLabel*>("numberOfBlocks");
    ASSERT_TRUE(total && blocks);
    EXPECT_EQ(blocks->text(), "12");
    if (model.getNumBlocksOfPeers() == 0) {
        EXPECT_EQ(total->text(), "N/A");
    }
    console->setNumBlocks(13, 0);
    EXPECT_EQ(blocks->text(), "13");
    console->setClientModel(nullptr);
    console->setNumBlocks(14, 20);
    EXPECT_EQ(total->text(), "20");
}

TEST_F(RPCConsoleTest, StoppingWaitsForTheRunningCommand)
{
    std::atomic<bool> fLocked{false};
    std::atomic<int64_t> nReleasedAt{0};
    // Holds cs_main, so that the console's getbestblockhash is still running when the stop
    // comes (getblockcount reads the atomic height and takes no lock).
    std::thread holder([&] {
        LOCK(cs_main);
        fLocked = true;
        std::this_thread::sleep_for(std::chrono::milliseconds(600));
        nReleasedAt = std::chrono::steady_clock::now().time_since_epoch().count();
    });
    while (!fLocked) std::this_thread::yield();
    Enter("getbestblockhash");
    // Time for the worker to take up the request and block on the lock.
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    console->stopExecutorAndWait();
    const int64_t nReturnedAt = std::chrono::steady_clock::now().time_since_epoch().count();
    holder.join();
    EXPECT_NE(nReleasedAt.load(), 0);
    EXPECT_GE(nReturnedAt, nReleasedAt.load());

    // A stopped console takes lines but runs nothing, and stopping again is harmless.
    Enter("getblockcount");
    console->stopExecutorAndWait();
    QCoreApplication::processEvents();
    EXPECT_FALSE(Shown().contains(QRegularExpression("\n12\\s*$")));
}

}  // namespace
