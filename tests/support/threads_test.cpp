#include "support/threads.h"

#include "support/logging.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <pthread.h>
#include <signal.h>
#include <sys/socket.h>
#include <unistd.h>

#include <boost/filesystem/operations.hpp>
#include <boost/filesystem/path.hpp>

#include <chrono>
#include <cstdio>
#include <future>
#include <sstream>
#include <string>
#include <thread>

#include "test_helpers.h"

namespace {

struct ThreadProbe {
    std::promise<std::string> name;
    void* seen = nullptr;
};

void RunProbe(void* parg) {
    auto* probe = static_cast<ThreadProbe*>(parg);
    probe->seen = parg;
    RenameThread("mosVantrel-net-with-a-long-tail");
    char buf[32] = {};
    pthread_getname_np(pthread_self(), buf, sizeof(buf));
    probe->name.set_value(buf);
}

TEST(Threads, NewThreadRunsTheFunctionWithItsArgument) {
    // Static: the detached thread may still be leaving set_value when the test ends.
    static ThreadProbe probe;
    std::future<std::string> name = probe.name.get_future();
    ASSERT_TRUE(NewThread(RunProbe, &probe));
    ASSERT_EQ(name.wait_for(std::chrono::seconds(10)), std::future_status::ready);
    EXPECT_EQ(probe.seen, &probe);
#if defined(__linux__)
    // Names longer than the kernel's 15 characters are cut, not refused.
    EXPECT_EQ(name.get(), "mosVantrel-net-");
#endif
}

std::string RunAndCaptureLog(const std::string& command) {
    return CaptureLog([&] { runCommand(command); });
}

TEST(Threads, RunCommandLogsAFailingStatusOnly) {
    const std::string failed = RunAndCaptureLog("exit 1");
    // The shell's wait status: exit code 1 in the high byte.
    EXPECT_EQ(failed, "runCommand error: system(exit 1) returned 256\n");

    EXPECT_EQ(RunAndCaptureLog("true"), "");
}

TEST(Threads, RunCommandGoesThroughTheShell) {
    // Quoting, a pipe and a redirect only work when a shell reads the line.
    const std::string log = RunAndCaptureLog("printf '%s' 'a b' | tr a-z A-Z >/dev/null; exit 3");
    EXPECT_NE(log.find("returned 768"), std::string::npos) << log;
}

// A scratch directory for what the commands below write, removed at the end.
class RunCommandTest : public testing::Test {
protected:
    void SetUp() override {
        dir = boost::filesystem::temp_directory_path() / boost::filesystem::unique_path("runcommand-%%%%-%%%%");
        boost::filesystem::create_directories(dir);
    }
    void TearDown() override { boost::filesystem::remove_all(dir); }
    std::string Path(const char* name) const { return (dir / name).string(); }

    boost::filesystem::path dir;
};

// A descriptor of at least 3 for what fd refers to, without close-on-exec (whatever the
// test's runner left open or closed among the standard ones).
int AboveTheStandardOnes(int fd) {
    const int fdMoved = fcntl(fd, F_DUPFD, 3);
    ::close(fd);
    return fdMoved;
}

TEST_F(RunCommandTest, TheCommandInheritsNoDescriptorBeyondTheStandardOnes) {
    // Opened as the libraries open theirs, without close-on-exec: a listening socket of
    // the node held by a command that outlives it keeps the port from the next start.
    const int fdFile = AboveTheStandardOnes(::open(Path("held").c_str(), O_WRONLY | O_CREAT, 0600));
    const int fdSocket = AboveTheStandardOnes(::socket(AF_INET, SOCK_STREAM, 0));
    ASSERT_GE(fdFile, 3);
    ASSERT_GE(fdSocket, 3);
    std::ostringstream command;
    // Looked at before any redirection, for which the shell opens descriptors of its own.
    command << "open=; for fd in " << fdFile << " " << fdSocket << "; do "
            << "if [ -e /proc/$$/fd/$fd ]; then open=\"$open $fd\"; fi; done; echo \"open:$open\" > '"
            << Path("open") << "'";
    EXPECT_EQ(RunAndCaptureLog(command.str()), "");
    ::close(fdFile);
    ::close(fdSocket);
    EXPECT_EQ(support_test::ReadFile(Path("open")), "open:\n");
}

// The value of a "Name:\thex" line of /proc/<pid>/status as written to path.
unsigned long long StatusMask(const std::string& strStatus, const std::string& strName) {
    const size_t nPos = strStatus.find("\n" + strName + ":");
    if (nPos == std::string::npos) return ~0ULL;
    return std::stoull(strStatus.substr(nPos + strName.size() + 2), nullptr, 16);
}

TEST_F(RunCommandTest, TheCommandStartsWithSigpipeAtItsDefaultAndNothingBlocked) {
    // The node ignores SIGPIPE; threads may block signals. The command gets neither: a
    // pipeline whose writer outlives its reader must end.
    struct sigaction actionIgnore = {}, actionBefore = {};
    actionIgnore.sa_handler = SIG_IGN;
    sigaction(SIGPIPE, &actionIgnore, &actionBefore);
    sigset_t setBlock, setBefore;
    sigemptyset(&setBlock);
    sigaddset(&setBlock, SIGUSR1);
    pthread_sigmask(SIG_BLOCK, &setBlock, &setBefore);

    // The shell's own mask is no witness: waiting for a child, it blocks every signal
    // between its checks, and a child reading the shell's status then saw them all blocked.
    // What the shell execs in its place starts with the mask the command was given.
    EXPECT_EQ(RunAndCaptureLog("exec cat /proc/self/status > '" + Path("status") + "'"), "");
    // A shell loop that ignores its failed writes ends only through SIGPIPE (else the
    // timeout ends it, with its status 124).
    EXPECT_EQ(RunAndCaptureLog("timeout 20 sh -c 'while :; do echo x; done | head -n 1' > /dev/null"), "");

    pthread_sigmask(SIG_SETMASK, &setBefore, nullptr);
    sigaction(SIGPIPE, &actionBefore, nullptr);
    const std::string strStatus = support_test::ReadFile(Path("status"));
    EXPECT_EQ(StatusMask(strStatus, "SigIgn") & (1ULL << (SIGPIPE - 1)), 0U) << strStatus;
    EXPECT_EQ(StatusMask(strStatus, "SigBlk"), 0U) << strStatus;
}

void NoteSignal(int) {}

TEST_F(RunCommandTest, TheProcessKeepsItsInterruptHandlerWhileACommandRuns) {
    // system() ignored SIGINT and SIGQUIT in the whole process while a command ran, so an
    // interrupt sent to the node meanwhile was lost.
    struct sigaction actionOurs = {}, actionIntBefore = {}, actionQuitBefore = {};
    actionOurs.sa_handler = NoteSignal;
    sigemptyset(&actionOurs.sa_mask);
    sigaction(SIGINT, &actionOurs, &actionIntBefore);
    sigaction(SIGQUIT, &actionOurs, &actionQuitBefore);
    const std::string strStarted = Path("started"), strRelease = Path("release");
    std::thread runner([&] {
        runCommand("touch '" + strStarted + "'; while [ ! -e '" + strRelease + "' ]; do sleep 0.05; done");
    });
    for (int i = 0; i < 600 && !boost::filesystem::exists(strStarted); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    struct sigaction actionInt = {}, actionQuit = {};
    sigaction(SIGINT, nullptr, &actionInt);
    sigaction(SIGQUIT, nullptr, &actionQuit);
    std::fclose(std::fopen(strRelease.c_str(), "w"));
    runner.join();
    sigaction(SIGINT, &actionIntBefore, nullptr);
    sigaction(SIGQUIT, &actionQuitBefore, nullptr);
    ASSERT_TRUE(boost::filesystem::exists(strStarted));
    EXPECT_EQ(actionInt.sa_handler, NoteSignal);
    EXPECT_EQ(actionQuit.sa_handler, NoteSignal);
}

TEST(Threads, RunCommandReportsAMissingProgramAsTheShellDoes) {
    // The shell's "not found" status, 127, as system() gave it.
    EXPECT_EQ(RunAndCaptureLog("/nonexistent/notify-program"),
              "runCommand error: system(/nonexistent/notify-program) returned 32512\n");
}

}  // namespace
