// Runs one measurement in a forked child, so that each run starts from a fresh process
// state (the chain's globals, caches and open databases) and leaves none behind.
// The child's result travels back through a pipe; any failure reads as -1.
#pragma once

#include <sys/wait.h>
#include <unistd.h>

#include <functional>

namespace bench_util {

inline double RunInChild(const std::function<double()>& measure) {
    int fds[2];
    if (pipe(fds) != 0) return -1;
    const pid_t pid = fork();
    if (pid < 0) {
        close(fds[0]);
        close(fds[1]);
        return -1;
    }
    if (pid == 0) {
        close(fds[0]);
        const double result = measure();
        if (write(fds[1], &result, sizeof(result)) != sizeof(result)) _exit(1);
        _exit(0);
    }
    close(fds[1]);
    double result = -1;
    if (read(fds[0], &result, sizeof(result)) != sizeof(result)) result = -1;
    close(fds[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    return result;
}

}  // namespace bench_util
