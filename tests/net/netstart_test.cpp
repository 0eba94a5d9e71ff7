// Starting and stopping the network: listening sockets, StartNode's threads, StopNode's
// waits and its last "peers.dat".
#include <boost/filesystem.hpp>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <regex>

#include "common/log_capture.h"
#include "common/loopback_server.h"
#include "net/addrman.h"
#include "net/localaddr.h"
#include "net/seeding.h"
#include "netthreads_fixture.h"
#include "support/logging.h"

namespace {

namespace fs = boost::filesystem;

class NetStart : public NetThreadsTest {
protected:
    // Tests read the appearance of "peers.dat" as a sign that the node has just written it, so a
    // file from an earlier run has to go first.
    void SetUp() override {
        NetThreadsTest::SetUp();
        fDiscover = false;
        mapArgs["-dnsseed"] = "0";
        mapArgs["-irc"] = "0";
        mapArgs["-staking"] = "0";
        fs::remove(GetDataDir() / "peers.dat");
    }
    void TearDown() override {
        // A test that called Stop() itself is not stopped twice, and one that never called Start()
        // has nothing to stop.
        if (fStarted && !fStopped) StopNode();
        // Threads that were asleep and uncounted notice the flag within 100 ms.
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        // Deleted only after the wait above, since a thread still waking could touch the
        // semaphore. The null matters too: Start() takes a non-null semOutbound as the sign that
        // StartNode has got going, and a stale pointer would end its wait at once.
        delete semOutbound;
        semOutbound = nullptr;
        SetRPCServerStopHook(nullptr);
        for (const char* psz : {"-dnsseed", "-irc", "-staking"}) mapArgs.erase(psz);
        fDiscover = true;
        NetThreadsTest::TearDown();
    }
    void Start() {
        NewThread(StartNode, nullptr);
        // Set before the wait, so that TearDown still stops the node if the semaphore does not
        // appear in time.
        fStarted = true;
        ASSERT_TRUE(WaitFor([] { return semOutbound != nullptr; }));
    }
    bool Stop(int64_t& nMillis) {
        const int64_t nStart = GetTimeMillis();
        const bool ok = StopNode();
        nMillis = GetTimeMillis() - nStart;
        fStopped = true;
        return ok;
    }
    bool fStarted = false;
    bool fStopped = false;
};

TEST_F(NetStart, BindRefusesAPortInUseAndUnsupportedFamilies) {
    Listen();
    std::string strError;
    // Listen() already holds this port, so the second bind to it must fail.
    EXPECT_FALSE(BindListenPort(CService(CNetAddr("127.0.0.1"), nListenPort), strError));
    EXPECT_EQ(strError, "Unable to bind to 127.0.0.1:" + std::to_string(nListenPort) +
                            " on this computer. mosVantrel is probably already running.");
    EXPECT_FALSE(BindListenPort(CService("aebagbafaydqqcik.onion:56740"), strError));
    EXPECT_EQ(strError, "Error: bind address family for aebagbafaydqqcik.onion:56740 not supported");
    EXPECT_EQ(vhListenSocket.size(), 1u) << "failed binds keep nothing";
}

// A body that ends, throws a std::exception, or throws anything else: the slot is always
// lowered again; only the normal end logs "exited"; what is reported follows the wrapper.
TEST(CountedThread, LowersItsSlotHoweverTheBodyEnds) {
    LogCapture capture;
    RunCountedThread("mosVantrel-test", THREAD_DNSSEED, "ThreadTest", [](void*) {
        EXPECT_EQ(vnThreadsRunning[THREAD_DNSSEED], 1) << "counted while the body runs";
    }, nullptr, false);
    EXPECT_EQ(vnThreadsRunning[THREAD_DNSSEED], 0);
    EXPECT_NE(capture.Text().find("ThreadTest exited\n"), std::string::npos);

    for (const bool fReportOthers : {false, true}) {
        // A fresh capture for each pass keeps the "exited" line of the normal run above out of the
        // text searched below.
        LogCapture thrown;
        EXPECT_THROW(RunCountedThread("mosVantrel-test", THREAD_DNSSEED, "ThreadTest",
                                      [](void*) { throw std::runtime_error("disk on fire"); }, nullptr, fReportOthers),
                     std::runtime_error);
        EXPECT_THROW(RunCountedThread("mosVantrel-test", THREAD_DNSSEED, "ThreadTest", [](void*) { throw 42; }, nullptr,
                                      fReportOthers),
                     int);
        EXPECT_EQ(vnThreadsRunning[THREAD_DNSSEED], 0);
        const std::string log = thrown.Text();
        EXPECT_NE(log.find("disk on fire"), std::string::npos) << log;
        EXPECT_NE(log.find("ThreadTest()"), std::string::npos) << log;
        // Both throws of a pass land in this one log. The std::exception is reported with either
        // flag value, while the thrown int is reported as unknown only when fReportOthers is true.
        // EXPECT_THROW shows that both still leave the wrapper.
        EXPECT_EQ(log.find("UNKNOWN EXCEPTION") != std::string::npos, fReportOthers) << log;
        EXPECT_EQ(log.find("exited"), std::string::npos) << log;
    }
    SetMiscWarning("");  // the reports also set the warning shown to the user
}

TEST_F(NetStart, OutboundSlotsFollowMaxConnections) {
    // Set before Start(), because the semaphore already has its size when Start() returns.
    mapArgs["-maxconnections"] = "20";
    Start();
    EXPECT_GE(semOutbound->available(), 19) << "the opener may hold one";
    EXPECT_LE(semOutbound->available(), 20);
}

TEST_F(NetStart, StartsItsThreadsAndStopsPromptly) {
    Listen();
    LogCapture capture;
    Start();
    EXPECT_GE(semOutbound->available(), 49) << "50 by default; the opener may hold one";
    EXPECT_LE(semOutbound->available(), 50);
    // Kept in a flag and checked near the end, so that a failure can be printed with the whole
    // captured log.
    const bool fWrittenAtStart = WaitFor([] { return fs::exists(GetDataDir() / "peers.dat"); });
    // A peer connected while the node stops.
    TcpPeer peer(nListenPort);
    ASSERT_TRUE(WaitFor([] { return NodeCount() == 1; }));

    bool fHookCalled = false;
    // The hook captures nothing and reaches the flag through a static pointer. The flag lives on
    // this test's stack, so the stop that fires the hook has to happen inside this body.
    static bool* pfHookCalled;
    pfHookCalled = &fHookCalled;
    SetRPCServerStopHook([] { *pfHookCalled = true; });

    // With the file from the start removed, its return shows that the stop wrote it; the next
    // periodic write is 600 seconds off on the node's clock.
    fs::remove(GetDataDir() / "peers.dat");
    int64_t nMillis = 0;
    EXPECT_TRUE(Stop(nMillis));
    EXPECT_LT(nMillis, 3000);
    EXPECT_TRUE(fHookCalled);
    EXPECT_TRUE(fs::exists(GetDataDir() / "peers.dat")) << "written at stop";
    const std::string log = capture.Text();
    EXPECT_TRUE(fWrittenAtStart) << log;
    for (const char* line : {"DNS seeding disabled\n", "Staking disabled\n", "ThreadSocketHandler started\n",
                             "ThreadMessageHandler started\n", "ThreadOpenConnections started\n",
                             "ThreadOpenAddedConnections started\n", "StopNode()\n", "Flushed 0 addresses to peers.dat  "})
        EXPECT_NE(log.find(line), std::string::npos) << line << "\n" << log;
    EXPECT_EQ(log.find("still running"), std::string::npos) << log;
    EXPECT_EQ(log.find("ThreadDNSAddressSeed started"), std::string::npos);
}

TEST_F(NetStart, AddressFileIsWrittenEvery600SecondsOfTheNodesClock) {
    Start();
    ASSERT_TRUE(WaitFor([] { return fs::exists(GetDataDir() / "peers.dat"); }));
    fs::remove(GetDataDir() / "peers.dat");
    // AdvanceTime moves the node's clock without real waiting. At 599 seconds no write is due, and
    // the short real sleep gives the thread time to prove it; one more second makes 600 and the
    // file must appear.
    AdvanceTime(599);
    std::this_thread::sleep_for(std::chrono::milliseconds(400));
    EXPECT_FALSE(fs::exists(GetDataDir() / "peers.dat"));
    AdvanceTime(1);
    EXPECT_TRUE(WaitFor([] { return fs::exists(GetDataDir() / "peers.dat"); }, 3000));
}

// A counted thread that never ends is named after 20 s; the message handler is waited for
// beyond that.
TEST_F(NetStart, StopNodeNamesStuckThreadsAndWaitsForTheMessageHandler) {
    LogCapture capture;
    // No threads are started here; the counters are raised by hand to look like two running ones.
    // The finisher lowers the message handler's after 20 * 1000 + 1500 = 21500 ms, past the limit,
    // and nothing lowers the seeding one during the stop.
    vnThreadsRunning[THREAD_DNSSEED]++;
    vnThreadsRunning[THREAD_MESSAGEHANDLER]++;
    std::thread finisher([] {
        std::this_thread::sleep_for(std::chrono::milliseconds(STOPNODE_WAIT_SECONDS * 1000 + 1500));
        vnThreadsRunning[THREAD_MESSAGEHANDLER]--;
    });
    int64_t nMillis = 0;
    EXPECT_TRUE(Stop(nMillis));
    finisher.join();
    EXPECT_GE(nMillis, STOPNODE_WAIT_SECONDS * 1000 + 1500);
    const std::string log = capture.Text();
    EXPECT_NE(log.find("ThreadMessageHandler still running\n"), std::string::npos) << log;
    EXPECT_NE(log.find("ThreadDNSAddressSeed still running\n"), std::string::npos) << log;
    // A missing text makes find() return npos, the largest value, so this order check means
    // something only together with the two checks above.
    EXPECT_LT(log.find("ThreadMessageHandler still running\n"), log.find("ThreadDNSAddressSeed still running\n"));
    // No thread will lower this count, and it outlives the test: a leftover 1 would look like a
    // stuck thread to the next StopNode.
    vnThreadsRunning[THREAD_DNSSEED] = 0;
}

// The whole network running with the defaults and the three discovery options off, traced
// by the system: every connection any thread opens goes to loopback.
TEST_F(NetStart, NoThreadContactsAnOutsideHost) {
    // The test runs its own executable again under strace, filtered to this one test. The
    // environment variable tells the child to do the network work and return here, which also
    // keeps it from starting a further copy.
    if (getenv("MOSVANTREL_TRACED_RUN")) {
        // The traced body: a run with a peer, an outbound attempt and a stop.
        Listen();
        Start();
        TcpPeer peer(nListenPort);
        WaitFor([] { return NodeCount() == 1; });
        // Gives the outbound opener real time to make its attempt before the stop.
        std::this_thread::sleep_for(std::chrono::milliseconds(1500));
        int64_t nMillis;
        Stop(nMillis);
        return;
    }
    if (system("command -v strace >/dev/null 2>&1") != 0) GTEST_SKIP() << "strace is not installed";
    const fs::path trace = GetDataDir() / "connect.trace";
    const std::string self = fs::read_symlink("/proc/self/exe").string();
    // Without -f strace would follow only the first thread. Tracing sendto and sendmsg as well as
    // connect catches datagrams sent to an address without a connect.
    const std::string cmd = "MOSVANTREL_TRACED_RUN=1 strace -f -qq -e trace=connect,sendto,sendmsg -o " +
                            trace.string() + " " + self +
                            " --gtest_filter=NetStart.NoThreadContactsAnOutsideHost >/dev/null 2>&1";
    const int rc = system(cmd.c_str());
    if (!fs::exists(trace)) GTEST_SKIP() << "strace could not trace here (rc " << rc << ")";
    std::ifstream in(trace.string());
    std::string line;
    int nInet = 0;
    // These follow the way strace prints IPv4 and IPv6 socket addresses. Lines matching neither,
    // such as those for Unix sockets, are passed over.
    const std::regex inet4("sin_addr=inet_addr\\(\"([0-9.]+)\"\\)");
    const std::regex inet6("inet_pton\\(AF_INET6, \"([0-9a-f:.]+)\"");
    while (std::getline(in, line)) {
        std::smatch m;
        if (std::regex_search(line, m, inet4)) {
            nInet++;
            EXPECT_EQ(m[1].str().rfind("127.", 0), 0u) << line;
        } else if (std::regex_search(line, m, inet6)) {
            nInet++;
            EXPECT_EQ(m[1].str(), "::1") << line;
        }
    }
    // Without this count, a trace holding no internet addresses would pass the loop unchecked.
    EXPECT_GT(nInet, 0) << "the traced run connected its loopback peer";
}

}  // namespace
