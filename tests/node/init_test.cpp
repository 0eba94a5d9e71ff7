/*
 * Runs start-up's option steps one at a time: a test writes a command line into the global option
 * maps, calls a step, then reads back the globals it set and the message boxes it raised. Because
 * all of that state is global, the fixture restores it after each test, and tests that call a step
 * repeatedly reset the value or the messages in between. The later tests load a block index in a
 * data directory of their own and pin the layout of the help text. The last one ties the defaults
 * stated in that text to the values the steps really produce.
 */
#include "node/init.h"

#include <gtest/gtest.h>

#include <boost/filesystem/path.hpp>
#include <boost/signals2/connection.hpp>

#include <cstring>
#include <map>
#include <regex>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "chain/chainstate.h"
#include "chain/syncpoint.h"
#include "chain/txcheck.h"
#include "chain/txdb.h"
#include "common/chain_fixture.h"
#include "common/log_capture.h"
#include "mining/blocktemplate.h"
#include "net/connman.h"
#include "net/msg_handshake.h"
#include "net/netbase.h"
#include "net/node.h"
#include "net/outbound.h"
#include "node/help.h"
#include "node/rpcdefaults.h"
#include "support/globals.h"
#include "support/logging.h"
#include "support/options.h"
#include "support/strencodings.h"
#include "support/ui_interface.h"
#include "wallet/db.h"
#include "wallet/wallet.h"

namespace {

// Runs each test on options of its own and puts back the option maps and every setting
// the start-up steps write; collects the message boxes they raise.
class StartupSteps : public ::testing::Test {
protected:
    // The maps are saved before any SetOptions can replace them; savedArgs is also where
    // SetOptions finds the data directory.
    void SetUp() override
    {
        savedArgs = mapArgs;
        savedMultiArgs = mapMultiArgs;
        boxes = uiInterface.ThreadSafeMessageBox.connect(
            [this](const std::string& message, const std::string& caption, int style) {
                messages.push_back({message, caption, style});
            });
    }
    // Most settings go back to literal defaults, for example 7 for nNodeLifespan and 500 for
    // nMinerSleep, the values ApplyChainPolicySettings gives without options. When such a default
    // changes, the literal here has to change with it. The fee and the minimum input return to the
    // values they had when the fixture was constructed.
    void TearDown() override
    {
        mapArgs = savedArgs;
        mapMultiArgs = savedMultiArgs;
        fTestNet = false;
        fDebug = fDebugNet = fServer = false;
        fPrintToConsole = fPrintToDebugger = fLogTimestamps = false;
        CheckpointsMode = CHECKPOINTS_STRICT;
        fUseFastIndex = true;
        nMinerSleep = 500;
        nTransactionFee = savedFee;
        nMinimumInputValue = savedMinInput;
        fEnforceCanonical = true;
        nNodeLifespan = 7;
        nConnectTimeout = 5000;
        fConfChange = false;
    }

    // Replaces the options with the given command line.
    void SetOptions(std::vector<std::string> args)
    {
        // Parsing a new command line drops -datadir, so it is carried over by hand; without it a
        // step that needs the data directory would look in the default place instead of the
        // test's.
        const std::string strDataDir = savedArgs["-datadir"];
        std::vector<const char*> argv{"mosVantreld"};
        // The pointers refer to the strings in args, which is a by-value parameter and lives until
        // the function returns. The first element stands for the program name.
        for (const std::string& arg : args) argv.push_back(arg.c_str());
        ParseParameters((int)argv.size(), argv.data());
        mapArgs["-datadir"] = strDataDir;
    }

    struct Box {
        std::string message;
        std::string caption;
        int style;
    };
    std::vector<Box> messages;

private:
    std::map<std::string, std::string> savedArgs;
    std::map<std::string, std::vector<std::string>> savedMultiArgs;
    // These initializers run when GoogleTest constructs the fixture for a test, so they hold the
    // values from before any step ran.
    int64_t savedFee = nTransactionFee;
    int64_t savedMinInput = nMinimumInputValue;
    // Declared after messages and therefore destroyed before it, which ends the connection while
    // the handler's target still exists.
    boost::signals2::scoped_connection boxes;
};

// The words are compared whole and with case: a capital letter, a trailing blank or an empty value
// all fall back to strict.
TEST_F(StartupSteps, CheckpointPolicyWordsAreExact)
{
    const std::pair<const char*, int> cases[] = {
        {"strict", CHECKPOINTS_STRICT},       {"advisory", CHECKPOINTS_ADVISORY},
        {"permissive", CHECKPOINTS_PERMISSIVE}, {"Advisory", CHECKPOINTS_STRICT},
        {"", CHECKPOINTS_STRICT},             {"permissive ", CHECKPOINTS_STRICT},
    };
    for (const auto& c : cases) {
        SetOptions({std::string("-cppolicy=") + c.first});
        // -1 is none of the expected modes, so a step that left the variable alone would fail,
        // even in the cases that expect strict.
        CheckpointsMode = -1;
        ApplyChainPolicySettings();
        EXPECT_EQ(CheckpointsMode, c.second) << c.first;
    }
}

TEST_F(StartupSteps, ChainPolicySettingsAndTheTestNetworksIrc)
{
    // The first three options are read straight into globals, while -testnet also turns -irc on,
    // as the user has not set it.
    SetOptions({"-addrlifespan=3", "-fastindex=0", "-minersleep=20", "-testnet"});
    ApplyChainPolicySettings();
    EXPECT_EQ(nNodeLifespan, 3);
    EXPECT_FALSE(fUseFastIndex);
    EXPECT_EQ(nMinerSleep, 20u);
    EXPECT_TRUE(fTestNet);
    EXPECT_TRUE(GetBoolArg("-irc"));

    SetOptions({"-testnet", "-irc=0"});
    ApplyChainPolicySettings();
    // The default passed is true, so a false can come from nowhere but the user's own -irc=0,
    // which the test network must not override.
    EXPECT_FALSE(GetBoolArg("-irc", true));

    // An empty command line has to bring every setting back: the step assigns its defaults instead
    // of leaving the 3 and the 20 from the first call, and without the test network it puts no
    // -irc into the map.
    SetOptions({});
    ApplyChainPolicySettings();
    EXPECT_FALSE(fTestNet);
    EXPECT_EQ(mapArgs.count("-irc"), 0u);
    EXPECT_EQ(nNodeLifespan, 7);
    EXPECT_EQ(nMinerSleep, 500u);
}

// Options imply others in a chain, and a value given by the user stops the chain at that point.
// With -connect alone, -dnsseed and -listen become 0, and the closed listening side then turns off
// -upnp and -discover. With -listen=1 added, -dnsseed still becomes 0, but -listen keeps its 1 and
// -discover stays unset.
TEST_F(StartupSteps, InterplayOfOptionsOnlyFillsWhatTheUserLeftOpen)
{
    struct Case {
        std::vector<std::string> args;
        std::map<std::string, std::string> expected;  // option -> value, "" for absent
    };
    const Case cases[] = {
        {{"-bind=127.0.0.1"}, {{"-listen", "1"}, {"-discover", ""}}},
        {{"-bind=127.0.0.1", "-listen=0"}, {{"-listen", "0"}, {"-upnp", "0"}, {"-discover", "0"}}},
        {{"-connect=127.0.0.1"}, {{"-dnsseed", "0"}, {"-listen", "0"}, {"-upnp", "0"}, {"-discover", "0"}}},
        {{"-connect=127.0.0.1", "-listen=1"}, {{"-dnsseed", "0"}, {"-listen", "1"}, {"-discover", ""}}},
        {{"-proxy=127.0.0.1:9050"}, {{"-listen", "0"}, {"-dnsseed", ""}, {"-discover", "0"}}},
        {{"-listen=0", "-discover=1"}, {{"-upnp", "0"}, {"-discover", "1"}}},
        {{"-externalip=10.0.0.1"}, {{"-discover", "0"}, {"-listen", ""}}},
        {{"-salvagewallet"}, {{"-rescan", "1"}}},
        {{"-salvagewallet", "-rescan=0"}, {{"-rescan", "0"}}},
        {{}, {{"-listen", ""}, {"-discover", ""}, {"-rescan", ""}, {"-dnsseed", ""}}},
    };
    for (const Case& c : cases) {
        // Replaces both maps, so nothing soft-set for the previous case leaks into this one.
        SetOptions(c.args);
        ApplyOptionInterplay();
        for (const auto& item : c.expected) {
            // count is asked first because operator[] would add the option and make an absent one
            // look present.
            const std::string strActual = mapArgs.count(item.first) ? mapArgs[item.first] : "";
            EXPECT_EQ(strActual, item.second) << item.first << " after " << ::testing::PrintToString(c.args);
        }
    }
}

// The accepted range is 1 to 599999 milliseconds. At 600000, at zero, below zero or for text that
// is no number, the setting keeps the value it had.
TEST_F(StartupSteps, ConnectTimeoutTakesOnlyValuesBelowTenMinutes)
{
    const std::pair<const char*, int> cases[] = {
        {"599999", 599999}, {"1", 1}, {"600000", 5000}, {"0", 5000}, {"-5", 5000}, {"abc", 5000},
    };
    for (const auto& c : cases) {
        SetOptions({std::string("-timeout=") + c.first});
        // Reset for each case; otherwise the 1 accepted in the second case would still be there
        // when 600000 is refused.
        nConnectTimeout = 5000;
        ASSERT_TRUE(ApplyRunTimeSettings());
        EXPECT_EQ(nConnectTimeout, c.second) << c.first;
    }
}

// Amounts are given in coins and stored in units of a hundred millionth, so 0.25 becomes 25000000.
// A fee of exactly 0.25 raises no warning, while 0.26 does.
TEST_F(StartupSteps, FeeAndInputAmounts)
{
    SetOptions({"-paytxfee=0.25", "-mininput=0.5"});
    ASSERT_TRUE(ApplyRunTimeSettings());
    EXPECT_EQ(nTransactionFee, 25000000);
    EXPECT_EQ(nMinimumInputValue, 50000000);
    EXPECT_TRUE(messages.empty());

    SetOptions({"-paytxfee=0.26"});
    // A high fee is a warning and not an error: the step still returns true, with one box raised.
    ASSERT_TRUE(ApplyRunTimeSettings());
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].caption, "mosVantrel");
    EXPECT_EQ(messages[0].style, 0x40104);
    // rfind with position 0 can match at the very start and nowhere else, so this tests a prefix
    // and leaves the rest of the text open.
    EXPECT_EQ(messages[0].message.rfind("Warning: -paytxfee is set very high!", 0), 0u);

    // Boxes pile up over the whole test, so each part clears them before it counts its own.
    messages.clear();
    SetOptions({"-paytxfee=1,5"});
    // A decimal comma does not parse as an amount; the step stops with false and quotes the text
    // as typed.
    EXPECT_FALSE(ApplyRunTimeSettings());
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].message, "Invalid amount for -paytxfee=<amount>: '1,5'");
    EXPECT_EQ(messages[0].style, 0x40004);

    messages.clear();
    SetOptions({"-mininput=x"});
    EXPECT_FALSE(ApplyRunTimeSettings());
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].message, "Invalid amount for -mininput=<amount>: 'x'");
}

// The implication runs one way. -debug switches network debugging on even against an explicit
// -debugnet=0, but -debugnet alone leaves fDebug off.
TEST_F(StartupSteps, DebugImpliesNetworkDebugging)
{
    SetOptions({"-debug", "-debugnet=0", "-server", "-logtimestamps", "-enforcecanonical=0", "-confchange"});
    ASSERT_TRUE(ApplyRunTimeSettings());
    EXPECT_TRUE(fDebug);
    EXPECT_TRUE(fDebugNet);
    EXPECT_TRUE(fServer);
    EXPECT_TRUE(fLogTimestamps);
    EXPECT_FALSE(fEnforceCanonical);
    EXPECT_TRUE(fConfChange);

    // No TearDown runs between the two calls, so fDebug turns false here just because the step
    // assigns it afresh from the options.
    SetOptions({"-debugnet"});
    ASSERT_TRUE(ApplyRunTimeSettings());
    EXPECT_FALSE(fDebug);
    EXPECT_TRUE(fDebugNet);
}

// Dots inside or in front of a name are fine. Refused is whatever contains a directory part, ends
// in a slash, or is itself a directory name such as "." and "..", although these two have no
// separator.
TEST_F(StartupSteps, WalletFileMustBeABareName)
{
    const std::pair<const char*, bool> cases[] = {
        {"wallet.dat", true}, {"other", true},        {"my.wallet.dat", true}, {".hidden", true},
        {"sub/wallet.dat", false}, {"/tmp/wallet.dat", false}, {"../wallet.dat", false},
        {"..", false},        {".", false},            {"wallet.dat/", false},
    };
    for (const auto& c : cases) {
        SetOptions({std::string("-wallet=") + c.first});
        messages.clear();
        EXPECT_EQ(CheckWalletFileName(), c.second) << c.first;
        EXPECT_EQ(messages.size(), c.second ? 0u : 1u) << c.first;
        // The expectations above do not end the test when they fail, so the index is guarded
        // against an empty vector.
        if (!c.second && !messages.empty()) {
            EXPECT_EQ(messages[0].message, std::string("Wallet ") + c.first + " resides outside data directory " +
                                               GetDataDir().string() + ".");
        }
    }
}

// The text must be a plain decimal number from 1 to 65535. 122245 is there for wrapping: cut to
// sixteen bits it would be 122245 - 65536 = 56709, which looks like a valid port. Signs, blanks,
// trailing letters and the zero-padded 000080 are refused too.
TEST_F(StartupSteps, PortsMustFitSixteenBitsWithoutWrapping)
{
    const std::pair<const char*, bool> cases[] = {
        {"1", true},      {"65535", true},  {"46740", true}, {"0", false},     {"65536", false},
        {"122245", false}, {"-1", false},    {"", false},     {"80x", false},   {" 80", false},
        {"000080", false},
    };
    for (const auto& c : cases) {
        SetOptions({std::string("-port=") + c.first});
        messages.clear();
        EXPECT_EQ(CheckPortOption("-port"), c.second) << c.first;
        if (!c.second) {
            ASSERT_EQ(messages.size(), 1u) << c.first;
            EXPECT_EQ(messages[0].message,
                      std::string("Invalid port for -port: '") + c.first + "' (allowed are 1 to 65535)");
        }
    }
    // An absent option passes, unlike -port= with an empty value, which is refused above.
    SetOptions({});
    EXPECT_TRUE(CheckPortOption("-rpcport"));
}

// The address splitter drops a port of 0 or past 65535 and goes on with the default one:
// -bind=[::1]:99999 listened on the default port and -externalip=192.0.2.1:70000 announced
// it. Such a port is refused; what the splitter does not take for a port is left to it.
TEST_F(StartupSteps, AddressOptionsRefuseAPortThatIsNone)
{
    // True means the address is to be refused. The twenty-digit port exceeds 64 bits and must
    // still count as too large. Leading zeros do not matter here: 000080 is 80 and passes, 00000
    // is 0 and does not. In 2001:db8::1:70000 there are no brackets, so the last group belongs to
    // the address, and x1 or an empty tail is no number to judge.
    const std::pair<const char*, bool> cases[] = {
        {"127.0.0.1", false},          {"127.0.0.1:1", false},        {"127.0.0.1:65535", false},
        {"127.0.0.1:0", true},         {"127.0.0.1:65536", true},     {"127.0.0.1:99999999999999999999", true},
        {"127.0.0.1:000080", false},   {"127.0.0.1:00000", true},     {"[::1]:99999", true},
        {"[::1]:46740", false},        {"::1", false},                {"2001:db8::1:70000", false},
        {":70000", true},              {"host:x1", false},            {"127.0.0.1:", false},
    };
    for (const auto& c : cases) EXPECT_EQ(NamesAPortOutOfRange(c.first), c.second) << c.first;

    SetOptions({"-bind=[::1]:99999"});
    // The fixture does not restore fNoListen, so the test saves it, clears it to make the
    // listening step independent of earlier tests, and puts it back at once.
    const bool fNoListenSaved = fNoListen;
    fNoListen = false;
    EXPECT_FALSE(OpenListeningSockets());
    fNoListen = fNoListenSaved;
    SetOptions({"-externalip=192.0.2.1:70000"});
    EXPECT_FALSE(ApplyOwnAddressesAndKeys());
    SetOptions({"-proxy=127.0.0.1:0"});
    EXPECT_FALSE(ApplyNetworkSettings());
    // The three failing steps each raise one box, collected in the order of the calls.
    ASSERT_EQ(messages.size(), 3u);
    EXPECT_EQ(messages[0].message, "Cannot resolve -bind address: '[::1]:99999'");
    EXPECT_EQ(messages[1].message, "Cannot resolve -externalip address: '192.0.2.1:70000'");
    EXPECT_EQ(messages[2].message, "Invalid -proxy address: '127.0.0.1:0'");
}

// A termination signal that arrives while the index loads stops start-up right after the
// load, with its log line and without a message box; an undisturbed load goes on.
TEST_F(StartupSteps, ShutdownRequestDuringTheIndexLoadEndsStartUp)
{
    PrivateDataDir datadir("startup-index");
    TestNetScope testnet;
    // The flag is raised before the load starts, so the load meets it on its way just as it would
    // meet one raised by a signal.
    fRequestShutdown = true;
    LogCapture log;
    const bool fGoOn = LoadBlockChain();
    // Lowered again before any check, because the second load below has to run to its end.
    fRequestShutdown = false;
    const std::string strLog = log.Text();
    EXPECT_FALSE(fGoOn);
    EXPECT_NE(strLog.find("Shutdown requested. Exiting.\n"), std::string::npos) << strLog;
    // No elapsed-time line: the load did not complete.
    EXPECT_EQ(strLog.find(" block index    "), std::string::npos) << strLog;
    EXPECT_TRUE(messages.empty());
    EXPECT_EQ(pindexBest, nullptr);

    LogCapture logAgain;
    // The same data directory loads normally after the interrupted attempt, which shows that
    // stopping early left nothing behind that blocks a restart. Height 0 means the chain holds
    // just its first block.
    EXPECT_TRUE(LoadBlockChain());
    EXPECT_NE(logAgain.Text().find(" block index    "), std::string::npos);
    EXPECT_EQ(nBestHeight, 0);
    // Clean-up order matters: the best chain is cleared while the index entries still exist. The
    // map holds raw pointers, so each entry is deleted before clear(), which would drop the
    // pointers and leak the entries.
    ClearBestChain();
    for (auto& item : mapBlockIndex) delete item.second;
    mapBlockIndex.clear();
}

TEST(HelpText, KeepsItsColumnsUnderATranslation)
{
    const std::string strPlain = HelpMessage();
    // Size and line count pin the exact text, so any edit to the help changes them and they are
    // updated together with it.
    EXPECT_EQ(strPlain.size(), 5451u);
    EXPECT_EQ(std::count(strPlain.begin(), strPlain.end(), '\n'), 70);
    // Descriptions start 25 characters into the line. Here that is 2 blanks, 22 characters of
    // option and 1 blank; for -rpcconnect=<ip> below it is 2 + 16 + 7. An option too long for the
    // column, such as the certificate one, is followed by two blanks instead.
    EXPECT_NE(strPlain.find("\n  -blockprioritysize=<n> Set maximum size"), std::string::npos);
    EXPECT_NE(strPlain.find("\n  -rpcsslcertificatechainfile=<file.cert>  Server certificate file"), std::string::npos);
    EXPECT_NE(strPlain.find("\n  -rpcconnect=<ip>       Send commands to node running on <ip> (default: 127.0.0.1)\n"),
              std::string::npos);
    EXPECT_EQ(strPlain.substr(strPlain.size() - 1), "\n");

    // A translation changes headings and texts, never the option names, the column or the
    // untranslated default of -rpcconnect.
    boost::signals2::scoped_connection translate =
        uiInterface.Translate.connect([](const char* psz) { return std::string("<<") + psz + ">>"; });
    const std::string strTranslated = HelpMessage();
    EXPECT_EQ(strTranslated.rfind("<<Options:>>\n  -?                     <<This help message>>\n", 0), 0u);
    EXPECT_NE(strTranslated.find("\n\n<<Block creation options:>>\n"), std::string::npos);
    // The text itself ends in <ip>, so its own bracket and the closing mark make three. The
    // default follows after them and was therefore not part of the translated text.
    EXPECT_NE(strTranslated.find("<<Send commands to node running on <ip>>> (default: 127.0.0.1)\n"),
              std::string::npos);
    EXPECT_EQ(std::count(strTranslated.begin(), strTranslated.end(), '\n'), 70);
}

// Every "(default: ...)" of the help text, by option name.
std::map<std::string, std::string> StatedDefaults(const std::string& strHelp)
{
    std::map<std::string, std::string> mapStated;
    const std::regex optionLine(R"(  (-[^ =]+)[^ ]* +.*\((?:[^()]*, )?default: ([^()]*)\))");
    std::istringstream lines(strHelp);
    std::smatch match;
    for (std::string strLine; std::getline(lines, strLine);)
        if (std::regex_match(strLine, match, optionLine)) mapStated[match[1]] = match[2];
    return mapStated;
}

// The help text is documentation, so nothing checks its defaults but this: each one stated
// must be the value the node takes when the option is absent.
TEST_F(StartupSteps, HelpStatesTheDefaultsTheNodeUses)
{
    const std::map<std::string, std::string> mapStated = StatedDefaults(HelpMessage());
    // Builds the help's form for a default that differs by network, main value first. The global
    // flag is switched around each call because GetDefaultPort takes no argument, while
    // DefaultRPCPort gets the network passed in. The flag is put back afterwards.
    auto onBothNetworks = [](auto value) {
        const bool fSaved = fTestNet;
        fTestNet = false;
        const std::string strMain = std::to_string(value(false));
        fTestNet = true;
        const std::string strTest = std::to_string(value(true));
        fTestNet = fSaved;
        return strMain + " or testnet: " + strTest;
    };
    // With no options set, the functions called for mapUsed return their defaults.
    SetOptions({});
    const char* pszHome = getenv("HOME");
    // The help writes the data directory relative to the home directory with a leading "~/".
    // lexically_relative works on the text of the paths, so the directory need not exist.
    const boost::filesystem::path home(pszHome != nullptr && *pszHome ? pszHome : "/");
    std::map<std::string, std::string> mapUsed = {
        {"-conf", GetConfigFile().filename().string()},
        {"-pid", GetPidFile().filename().string()},
        {"-datadir", "~/" + GetDefaultDataDir().lexically_relative(home).string()},
        {"-dbcache", std::to_string(nDefaultDbCache)},
        {"-port", onBothNetworks([](bool) { return GetDefaultPort(); })},
        {"-maxconnections", std::to_string(DEFAULT_MAX_CONNECTIONS)},
        {"-maxreceivebuffer", std::to_string(ReceiveFloodSize() / 1000)},
        {"-maxsendbuffer", std::to_string(SendBufferSize() / 1000)},
        {"-rpcport", onBothNetworks([](bool fTest) { return DefaultRPCPort(fTest); })},
        {"-rpcconnect", kDefaultRPCConnect},
        {"-blockminsize", std::to_string(kDefaultBlockMinSize)},
        {"-blockmaxsize", std::to_string(kDefaultBlockMaxSize)},
        {"-blockprioritysize", std::to_string(kDefaultBlockPrioritySize)},
    };
    // The start-up steps with no option given make the settings the node runs with.
    ApplyChainPolicySettings();
    ASSERT_TRUE(ApplyRunTimeSettings());
    // CheckpointsMode serves as the index, so the words must stand in the order of the constants'
    // values, starting at 0.
    const char* const pszPolicies[] = {"strict", "advisory", "permissive"};
    mapUsed["-cppolicy"] = pszPolicies[CheckpointsMode];
    mapUsed["-timeout"] = std::to_string(nConnectTimeout);
    // to_string turns a bool into "1" or "0", which is how the help states switches.
    mapUsed["-detachdb"] = std::to_string(bitdb.fDetachOnFlush);
    mapUsed["-confchange"] = std::to_string(fConfChange);
    mapUsed["-enforcecanonical"] = std::to_string(fEnforceCanonical);
    // -irc is off, except that the test network soft-sets it.
    const int nIrcMain = GetBoolArg("-irc", false);
    SetOptions({"-testnet"});
    ApplyChainPolicySettings();
    mapUsed["-irc"] = std::to_string(nIrcMain) + " or testnet: " + std::to_string(GetBoolArg("-irc", false));
    SetOptions({});

    for (const auto& [strOption, strUsed] : mapUsed) {
        // Asserted first because at() would throw for a missing option. The loop goes by mapUsed,
        // so a default newly stated in the help joins the comparison through an entry above.
        ASSERT_EQ(mapStated.count(strOption), 1u) << strOption << " states no default";
        EXPECT_EQ(mapStated.at(strOption), strUsed) << strOption;
    }
    // An amount compares as an amount: "0" and "0.00" are the same default.
    ASSERT_EQ(mapStated.count("-mininput"), 1u);
    // Starts at a value that is no valid default, so a failed parse cannot pass for a match.
    int64_t nStatedMinInput = -1;
    EXPECT_TRUE(ParseMoney(mapStated.at("-mininput"), nStatedMinInput));
    EXPECT_EQ(nStatedMinInput, DEFAULT_MINIMUM_INPUT_VALUE);
    EXPECT_EQ(nMinimumInputValue, DEFAULT_MINIMUM_INPUT_VALUE) << "no -mininput leaves the default";
}

}  // namespace
