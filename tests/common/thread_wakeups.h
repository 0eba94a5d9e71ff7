// How often a thread of this process was switched to since it started: the voluntary and
// involuntary context switches that the system counts for it. A thread asleep in one wait
// adds one when it wakes; a thread that polls adds one per poll. For tests that a waiting
// thread sleeps rather than polls; counts, not times, so a loaded machine does not bend them.
#pragma once

#include <sys/syscall.h>
#include <unistd.h>

#include <fstream>
#include <string>

namespace thread_wakeups {

// The calling thread's id, as the system's per-thread files name it.
inline long CurrentThreadId() { return static_cast<long>(syscall(SYS_gettid)); }

// The switches of thread nTid of this process so far; -1 when the thread is gone.
inline long Count(long nTid) {
    std::ifstream in("/proc/self/task/" + std::to_string(nTid) + "/status");
    if (!in) return -1;
    long nTotal = 0;
    std::string strLine;
    while (std::getline(in, strLine)) {
        const auto nColon = strLine.find(':');
        if (nColon == std::string::npos) continue;
        const std::string strName = strLine.substr(0, nColon);
        if (strName == "voluntary_ctxt_switches" || strName == "nonvoluntary_ctxt_switches")
            nTotal += std::stol(strLine.substr(nColon + 1));
    }
    return nTotal;
}

}  // namespace thread_wakeups
