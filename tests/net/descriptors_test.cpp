// Descriptors shared between peers and the node's own files: the plan start-up makes of the
// process's limit, the cap on -maxconnections it sets, and the socket handler refusing
// inbound sockets that would take the descriptors the node keeps for its files.
#include "net/descriptors.h"

#include <fcntl.h>
#include <sys/resource.h>
#include <unistd.h>

#include <cerrno>
#include <limits>
#include <string>
#include <vector>

#include "common/log_capture.h"
#include "netthreads_fixture.h"

namespace {

const int64_t kMax = std::numeric_limits<int64_t>::max();

struct PlanCase {
    const char* what;
    int64_t nSoft, nHard, nWanted;  // -1: no limit
    int64_t nNewSoft, nConnections;
};
const PlanCase kPlanCases[] = {
    {"the defaults fit a limit of 256", 256, 256, 125, 256, 125},
    {"2000 wanted where 1024 is all there is", 1024, 1024, 2000, 1024, 924},
    {"the soft limit is raised as far as needed", 1024, 4096, 2000, 2100, 2000},
    {"and no further than the hard limit", 1024, 1500, 2000, 1500, 1400},
    {"a hard limit of none", 1024, -1, 2000, 2100, 2000},
    {"no limit at all", -1, -1, 2000, -1, 2000},
    {"a higher soft limit is never lowered", 4096, 4096, 125, 4096, 125},
    {"the defaults on a limit of 200", 200, 200, 125, 200, 100},
    {"a limit that leaves nothing for peers", 64, 64, 125, 64, 0},
    {"no connections wanted", 1024, 1024, 0, 1024, 0},
    {"a negative -maxconnections", 1024, 1024, -5, 1024, 0},
    {"a huge -maxconnections does not overflow", 1024, -1, kMax, kMax, kMax - DESCRIPTORS_FOR_OWN_USE},
};

TEST(Descriptors, PlanKeepsTheNodesOwnShareAndRaisesTheSoftLimitWhereItMay) {
    for (const PlanCase& c : kPlanCases) {
        const DescriptorPlan plan = PlanDescriptors(c.nSoft, c.nHard, c.nWanted);
        EXPECT_EQ(plan.nSoftLimit, c.nNewSoft) << c.what;
        EXPECT_EQ(plan.nMaxConnections, c.nConnections) << c.what;
    }
}

class DescriptorsTest : public NetThreadsTest {
protected:
    void SetUp() override {
        NetThreadsTest::SetUp();
        ASSERT_EQ(getrlimit(RLIMIT_NOFILE, &limitSaved), 0);
    }
    void TearDown() override {
        for (int fd : vFiller) close(fd);
        vFiller.clear();
        NetThreadsTest::TearDown();
        setrlimit(RLIMIT_NOFILE, &limitSaved);
        ResetDescriptorLimitsForTests();
    }
    // The soft limit set to nSoft (the hard one kept, so the test can give it back).
    void SetSoftLimit(rlim_t nSoft) {
        struct rlimit limit = limitSaved;
        limit.rlim_cur = nSoft;
        ASSERT_EQ(setrlimit(RLIMIT_NOFILE, &limit), 0);
    }
    // Takes every free descriptor below nBelow.
    void FillDescriptorsBelow(int nBelow) {
        while (true) {
            const int fd = fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 0);
            if (fd < 0) break;
            if (fd >= nBelow) {
                close(fd);
                break;
            }
            vFiller.push_back(fd);
        }
    }
    // The lowest descriptor free now.
    static int LowestFree() {
        const int fd = fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 0);
        if (fd >= 0) close(fd);
        return fd;
    }
    struct rlimit limitSaved;
    std::vector<int> vFiller;
};

TEST_F(DescriptorsTest, StartUpRaisesTheSoftLimitForTheConnectionsAsked) {
    if (limitSaved.rlim_max != RLIM_INFINITY && limitSaved.rlim_max < 2100) GTEST_SKIP() << "hard limit below 2100";
    SetSoftLimit(256);
    mapArgs["-maxconnections"] = "2000";
    LogCapture capture;
    EXPECT_EQ(LimitConnectionsToDescriptors(), 2000);
    struct rlimit limit;
    ASSERT_EQ(getrlimit(RLIMIT_NOFILE, &limit), 0);
    EXPECT_EQ(limit.rlim_cur, 2100u);
    EXPECT_EQ(MaxConnections(), 2000);
    EXPECT_NE(capture.Text().find("Raised the limit of open files from 256 to 2100 for -maxconnections=2000\n"),
              std::string::npos)
        << capture.Text();
}

// With a hard limit of 256 (and the soft one), run in a child: an ordinary process cannot
// raise a hard limit again. 0 when every check held.
int CapUnderAHardLimitOf256() {
    struct rlimit limit = {256, 256};
    if (setrlimit(RLIMIT_NOFILE, &limit) != 0) return 2;
    mapArgs["-maxconnections"] = "2000";
    LogCapture capture;
    if (LimitConnectionsToDescriptors() != 156 || MaxConnections() != 156) return 3;
    mapArgs["-maxconnections"] = "60";  // read on every use, below the cap
    if (MaxConnections() != 60) return 4;
    const std::string strLine =
        "-maxconnections=2000 does not fit the limit of 256 open files, of which 100 are kept for the node's own "
        "files: at most 156 connections (raise the limit with ulimit -n for more)\n";
    return capture.Text().find(strLine) == std::string::npos ? 5 : 0;
}

TEST_F(DescriptorsTest, StartUpCapsMaxConnectionsToWhatTheHardLimitLeaves) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(_exit(CapUnderAHardLimitOf256()), ::testing::ExitedWithCode(0), "");
}

// Whatever took the descriptors (RPC clients, the index's tables), an inbound peer does not
// get the last ones: its socket is closed, with a line in the log, and once descriptors are
// free again peers are taken as before.
TEST_F(DescriptorsTest, AnInboundSocketCloseToTheLimitIsClosed) {
    Listen();
    // Above the 160 that 60 connections and the node's own share need: nothing is raised.
    const int nLimit = LowestFree() + 200;
    SetSoftLimit(nLimit);
    mapArgs["-maxconnections"] = "60";  // 10 inbound
    ASSERT_EQ(LimitConnectionsToDescriptors(), 60);
    StartThreads(false);
    // Room for the peer's own end and the node's: the node's end comes out above the headroom.
    ASSERT_NO_FATAL_FAILURE(FillDescriptorsBelow(nLimit - DESCRIPTORS_INBOUND_HEADROOM - 1));
    LogCapture capture;
    {
        TcpPeer refused(nListenPort);
        ASSERT_TRUE(refused.Connected());
        EXPECT_TRUE(refused.WaitClosed(3000));
        EXPECT_EQ(NodeCount(), 0u);
    }
    EXPECT_NE(capture.Text().find(" refused: descriptor "), std::string::npos) << capture.Text();
    EXPECT_NE(capture.Text().find(" is too close to the limit of open files\n"), std::string::npos);

    for (int fd : vFiller) close(fd);
    vFiller.clear();
    TcpPeer taken(nListenPort);
    EXPECT_TRUE(WaitFor([] { return NodeCount() == 1; }));
}

// With every descriptor taken, the listening socket stays readable while its connection
// waits: the handler rests its listeners instead of failing the accept (and logging it) on
// every pass, and takes the connection once a descriptor is free.
TEST_F(DescriptorsTest, AnAcceptRefusedForWantOfDescriptorsIsNotRetriedOnEveryPass) {
    Listen();
    StartThreads(false);
    const int nLimit = LowestFree() + 40;
    SetSoftLimit(nLimit);
    LogCapture capture;
    FillDescriptorsBelow(nLimit - 1);
    TcpPeer waiting(nListenPort);  // the last descriptor: the node has none to accept it with
    ASSERT_TRUE(waiting.Connected());
    ASSERT_EQ(LowestFree(), -1);
    ASSERT_EQ(errno, EMFILE);
    std::this_thread::sleep_for(std::chrono::milliseconds(2500));
    size_t nFailures = 0;
    const std::string strText = capture.Text();
    for (size_t n = strText.find("socket error accept failed: 24\n"); n != std::string::npos;
         n = strText.find("socket error accept failed: 24\n", n + 1))
        nFailures++;
    EXPECT_GE(nFailures, 1u) << strText;
    EXPECT_LE(nFailures, 4u) << "failed accepts in 2.5 s";
    EXPECT_EQ(NodeCount(), 0u);

    for (int fd : vFiller) close(fd);
    vFiller.clear();
    EXPECT_TRUE(WaitFor([] { return NodeCount() == 1; }, 3000)) << "the waiting connection is taken";
}

}  // namespace
