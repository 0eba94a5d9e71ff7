#include "support/threads.h"

#include "support/logging.h"

#include <gtest/gtest.h>
#include <pthread.h>

#include <chrono>
#include <future>
#include <string>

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

}  // namespace
