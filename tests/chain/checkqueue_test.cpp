#include "chain/checkqueue.h"

#include <gtest/gtest.h>

#include <sched.h>

#include <algorithm>
#include <cstdlib>
#include <thread>

namespace {

// The pool's default follows the cores the process may run on, not the machine's: a node
// pinned to one core (taskset, a container's cpuset) verifies on the connecting thread
// alone instead of starting seven workers (and seven look-ahead verifiers) that only
// shared that core with it and with every RPC and peer thread.
TEST(SignatureCheckThreads, TheDefaultFollowsTheProcessAffinity) {
    cpu_set_t original;
    ASSERT_EQ(sched_getaffinity(0, sizeof(original), &original), 0);
    int nFirst = -1, nSecond = -1;
    for (int i = 0; i < CPU_SETSIZE && nSecond < 0; i++)
        if (CPU_ISSET(i, &original)) (nFirst < 0 ? nFirst : nSecond) = i;
    ASSERT_GE(nFirst, 0);

    struct Case {
        int nCpus;
        int nExpected;
    };
    for (const Case& c : {Case{1, 1}, Case{2, 2}}) {
        if (c.nCpus == 2 && nSecond < 0) continue;  // a one-core machine has no second case
        EXPECT_EXIT(
            {
                cpu_set_t set;
                CPU_ZERO(&set);
                CPU_SET(nFirst, &set);
                if (c.nCpus == 2) CPU_SET(nSecond, &set);
                if (sched_setaffinity(0, sizeof(set), &set) != 0) std::exit(3);
                std::exit(DefaultSignatureCheckThreads() == c.nExpected ? 0 : 2);
            },
            ::testing::ExitedWithCode(0), "")
            << c.nCpus << " allowed cores";
    }
    const int nAllowed = CPU_COUNT(&original);
    EXPECT_EQ(DefaultSignatureCheckThreads(), std::max(1, std::min(8, nAllowed)));
}

}  // namespace
