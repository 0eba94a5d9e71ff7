/*
 * Drives the RPC dispatch table from outside: through the program's own tableRPC and through small
 * tables built here from handlers whose behaviour is fixed. A call goes in by execute or help, the
 * table picks the row by name, and the handler either returns a value or throws, which the tests
 * see as a code and message pair. Handlers are called with a help flag, and their help text
 * arrives as a thrown runtime_error. Later tests use a second thread to see when cs_main is held
 * during a call. Arguments, bitdb and cs_main are process-wide, so tests that change them put them
 * back.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <future>
#include <stdexcept>
#include <thread>

#include "chain/chainstate.h"
#include "rpc/table.h"
#include "rpc/values.h"
#include "rpc_test_helpers.h"
#include "support/sync.h"
#include "support/ui_interface.h"
#include "wallet/db.h"

namespace {

// Turns the error object thrown by execute into a pair that can be compared. A call that throws
// nothing yields {1, ""}, which no expectation here matches, since the expected codes are all
// negative. An exception of another type is not caught and fails the test.
std::pair<int, std::string> ErrorOf(const CRPCTable& table, const std::string& method, const Array& params) {
    try {
        table.execute(method, params);
    } catch (const Object& err) {
        return {find_value(err, "code").get_int(), find_value(err, "message").get_str()};
    }
    return {1, ""};
}

// Ignores the help flag, so the same text serves as the help answer and, on a real call, as the
// message of a -1 error.
Value UsageOnly(const Array&, bool) { throw std::runtime_error("usageonly <x>\nDoes nothing."); }
Value OwnError(const Array& params, bool fHelp) {
    if (fHelp) throw std::runtime_error("ownerror\nThrows its own error.");
    if (!params.empty()) throw JSONRPCError(-5, "Invalid address");
    return Value("fine");
}
// Returns where a help call expects a throw, so help has no text to show and reports the command
// as unknown.
Value ReturnsInHelp(const Array&, bool) { return true; }
Value WithLabel(const Array&, bool) { throw std::runtime_error("getlabel"); }
Value NotSafe(const Array&, bool fHelp) {
    if (fHelp) throw std::runtime_error("notsafe");
    return 1;
}

// The rows are deliberately not in name order, so a sorted help listing cannot come from the order
// here. A row with a null handler can be neither run nor described.
const CRPCCommand kTestCommands[] = {
    {"usageonly", &UsageOnly, true, RPCLocks::NONE},
    {"ownerror", &OwnError, true, RPCLocks::CHAIN_AND_WALLET},
    {"returnsinhelp", &ReturnsInHelp, true, RPCLocks::NONE},
    {"getlabel", &WithLabel, true, RPCLocks::NONE},
    {"notsafe", &NotSafe, false, RPCLocks::CHAIN_AND_WALLET},
    {"notbuilt", nullptr, true, RPCLocks::NONE},
};
const CRPCTable kTestTable(kTestCommands, sizeof(kTestCommands) / sizeof(kTestCommands[0]));

}  // namespace

TEST(RPCTable, HelpListsSynopsesInNameOrder) {
    // The listing takes just the first line of each help text: "usageonly <x>\nDoes nothing."
    // shrinks to "usageonly <x>". Three of the six rows appear.
    EXPECT_EQ(kTestTable.help(""), "notsafe\nownerror\nusageonly <x>");
    EXPECT_EQ(kTestTable.help("usageonly"), "usageonly <x>\nDoes nothing.");
    EXPECT_EQ(kTestTable.help("nosuch"), "help: unknown command: nosuch");
    EXPECT_EQ(kTestTable.help("returnsinhelp"), "help: unknown command: returnsinhelp");
    EXPECT_EQ(kTestTable.help("getlabel"), "help: unknown command: getlabel");
    EXPECT_EQ(kTestTable.help("notbuilt"), "help: unknown command: notbuilt");
}

TEST(RPCTable, TheProgramTableServesHelpAndStop) {
    EXPECT_NE(tableRPC["help"], nullptr);
    EXPECT_EQ(tableRPC["getInfo"], nullptr);
    EXPECT_EQ(tableRPC.execute("help", Array()).get_str(), tableRPC.help(""));
    Array one;
    one.push_back("stop");
    EXPECT_EQ(tableRPC.execute("help", one).get_str(),
              "stop <detach>\n<detach> is true or false to detach the database or not for this stop only\n"
              "Stop mosVantrel server (and possibly override the detachdb config value).");
    Array two;
    two.push_back("a");
    two.push_back("b");
    EXPECT_EQ(ErrorOf(tableRPC, "help", two),
              std::make_pair(-1, std::string("help [command]\nList commands, or get help for a command.")));
    // The wrong parameter type is found while the value is read, and that exception also comes out
    // as code -1.
    Array five;
    five.push_back(5);
    EXPECT_EQ(ErrorOf(tableRPC, "help", five), std::make_pair(-1, std::string("value is type int, expected str")));
}

TEST(RPCTable, ExecuteReportsEveryFailureAsAnErrorObject) {
    // Names match by exact case, so "OwnError" does not find "ownerror".
    EXPECT_EQ(ErrorOf(kTestTable, "OwnError", Array()), std::make_pair(-32601, std::string("Method not found")));
    EXPECT_EQ(ErrorOf(kTestTable, "notbuilt", Array()), std::make_pair(-32601, std::string("Method not found")));
    Array param;
    param.push_back("x");
    // An error object thrown by a handler keeps its own code, here -5, while a plain runtime_error
    // becomes -1.
    EXPECT_EQ(ErrorOf(kTestTable, "ownerror", param), std::make_pair(-5, std::string("Invalid address")));
    EXPECT_EQ(ErrorOf(kTestTable, "usageonly", Array()),
              std::make_pair(-1, std::string("usageonly <x>\nDoes nothing.")));
    EXPECT_EQ(kTestTable.execute("ownerror", Array()).get_str(), "fine");
}

TEST(RPCTable, SafeModeRefusesOnlyUnsafeCommands) {
    rpc_test::ScopedArgs args(std::map<std::string, std::string>{{"-testsafemode", "1"}});
    EXPECT_EQ(ErrorOf(kTestTable, "notsafe", Array()), std::make_pair(-2, std::string("Safe mode: test")));
    EXPECT_EQ(kTestTable.execute("ownerror", Array()).get_str(), "fine");
    EXPECT_EQ(tableRPC.execute("help", Array()).type(), str_type);
    // The override lifts the refusal though -testsafemode is still set, so the handler runs and
    // returns 1.
    args.Set("-disablesafemode", "1");
    EXPECT_EQ(kTestTable.execute("notsafe", Array()).get_int(), 1);
}

TEST(RPCTable, StopChecksItsParameterBeforeShuttingDown) {
    int nRequests = 0;
    // Declared after nRequests and so destroyed before it: the slot is disconnected while the
    // counter it refers to still exists.
    boost::signals2::scoped_connection conn = uiInterface.QueueShutdown.connect([&] { ++nRequests; });
    Array str;
    str.push_back("true");
    // Starts from a known false, so the checks below can tell a refused call, which leaves the
    // flag alone, from an accepted one, which sets it.
    bitdb.fDetachOnFlush = false;
    EXPECT_EQ(ErrorOf(tableRPC, "stop", str), std::make_pair(-1, std::string("value is type str, expected bool")));
    EXPECT_EQ(nRequests, 0);
    EXPECT_FALSE(bitdb.fDetachOnFlush);
    Array flag;
    flag.push_back(true);
    EXPECT_EQ(tableRPC.execute("stop", flag).get_str(), "mosVantrel server stopping");
    EXPECT_EQ(nRequests, 1);
    EXPECT_TRUE(bitdb.fDetachOnFlush);
    bitdb.fDetachOnFlush = false;
}

// The rows say which locks a command needs: getblockcount answers while another thread
// holds cs_main; getbestblockhash, which reads a chain value that is not atomic, waits.
TEST(RPCTable, CommandsOffTheChainLockAnswerWhileItIsHeld) {
    EXPECT_EQ(tableRPC["getblockcount"]->locks, RPCLocks::NONE);
    EXPECT_EQ(tableRPC["getbestblockhash"]->locks, RPCLocks::CHAIN);
    EXPECT_EQ(tableRPC["getinfo"]->locks, RPCLocks::CHAIN_AND_WALLET);
    EXPECT_EQ(tableRPC["move"]->locks, RPCLocks::CHAIN_AND_WALLET);

    // The first promise reports that cs_main is taken, the second keeps the holder inside its lock
    // until the test has looked at both calls.
    std::promise<void> held;
    std::promise<void> release;
    std::thread holder([&] {
        LOCK(cs_main);
        held.set_value();
        release.get_future().wait();
    });
    held.get_future().wait();
    // The async policy is needed: a deferred call would not start until get, and wait_for would
    // return deferred instead of ready or timeout.
    auto count = std::async(std::launch::async, [] { return tableRPC.execute("getblockcount", Array()); });
    auto best = std::async(std::launch::async, [] { return tableRPC.execute("getbestblockhash", Array()); });
    // Ten seconds is an upper bound that a passing run does not use up, whereas the 200 ms below
    // are spent in full on each passing run.
    EXPECT_EQ(count.wait_for(std::chrono::seconds(10)), std::future_status::ready);
    EXPECT_EQ(count.get().get_int(), nBestHeight.load());
    EXPECT_EQ(best.wait_for(std::chrono::milliseconds(200)), std::future_status::timeout) << "must wait for cs_main";
    // Must come before best.get(), which would otherwise wait for a lock whose holder is itself
    // waiting for this promise.
    release.set_value();
    holder.join();
    EXPECT_EQ(best.get().get_str(), hashBestChain.GetHex());
}

namespace {

// Whether a thread other than this one can take cs_main now.
bool ChainLockFreeForOthers() {
    // The attempt is made on a new thread so that a hold by the calling thread counts as taken. If
    // it succeeds, the lock is dropped when the lambda returns, and get waits for that, so the
    // probe leaves cs_main as it was.
    return std::async(std::launch::async, [] {
        TRY_LOCK(cs_main, lockMain);
        return static_cast<bool>(lockMain);
    }).get();
}

// Carry what the handler saw while running out to the test, which reads them after execute has
// ended.
bool fHeldBeforeRelease = false;
bool fFreeAfterRelease = false;
Value ReleasesEarly(const Array& params, bool fHelp) {
    if (fHelp) throw std::runtime_error("releasesearly");
    fHeldBeforeRelease = !ChainLockFreeForOthers();
    ReleaseRowLocks();
    ReleaseRowLocks();  // a second time gives back nothing more
    fFreeAfterRelease = ChainLockFreeForOthers();
    // Fails after the release, so the dispatcher has to unwind with the row's locks already given
    // back.
    if (!params.empty()) throw JSONRPCError(-5, "failed after the release");
    return true;
}

const CRPCCommand kReleaseCommands[] = {
    {"releasesearly", &ReleasesEarly, true, RPCLocks::CHAIN_AND_WALLET},
};
const CRPCTable kReleaseTable(kReleaseCommands, 1);

}  // namespace

// A handler may give its row's locks back once it has read what they guard; they are then
// free to others while it goes on, and released once only, whether it returns or throws.
TEST(RPCTable, HandlerGivesItsRowLocksBackEarly) {
    for (const bool fThrows : {false, true}) {
        // Cleared each round, so the throwing round cannot pass on values left by the returning
        // one.
        fHeldBeforeRelease = fFreeAfterRelease = false;
        Array params;
        if (fThrows) params.push_back(1);
        if (fThrows)
            EXPECT_EQ(ErrorOf(kReleaseTable, "releasesearly", params),
                      std::make_pair(-5, std::string("failed after the release")));
        else
            EXPECT_TRUE(kReleaseTable.execute("releasesearly", params).get_bool());
        EXPECT_TRUE(fHeldBeforeRelease) << fThrows;
        EXPECT_TRUE(fFreeAfterRelease) << fThrows;
        EXPECT_TRUE(ChainLockFreeForOthers()) << fThrows;
    }
    // Outside the dispatcher it gives back nothing, not even a lock its caller holds.
    LOCK(cs_main);
    // This hold was taken by the test itself and not for a table row, so the call must leave it in
    // place and other threads still find cs_main taken.
    ReleaseRowLocks();
    EXPECT_FALSE(ChainLockFreeForOthers());
}
