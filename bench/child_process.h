// Runs one measurement in a child process, so that each run starts from a fresh process
// state (the chain's globals, caches and open databases) and leaves none behind.
// The child's results travel back through a pipe; any failure reads as -1 (RunInChild) or
// as no results (RunInFreshProcess).
//
// RunInChild forks: cheap, and the child sees everything the parent built. RunInFreshProcess
// starts this program anew on a registered entry instead. A forked child shares the
// parent's heap pages until it writes to them, and the allocator hands those pages out
// again; each first write then copies the page, and once the child runs several threads
// every copy also stops the processors they run on to flush their address caches. A
// measurement of threaded work in a child of a process holding a big chain measures those
// copies, growing with the parent's heap; a fresh process starts, as a node does, without.
// Entries register at static initialisation and run from main() (RunChildEntry).
#pragma once

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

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

// An entry returns its measurements; none (an empty list) is a failure.
using ChildEntry = std::function<std::vector<double>(const std::vector<std::string>& args)>;

inline std::map<std::string, ChildEntry>& ChildEntries() {
    static std::map<std::string, ChildEntry> entries;
    return entries;
}

// At namespace scope: static const bench_util::RegisterChildEntry registered("name", fn);
struct RegisterChildEntry {
    RegisterChildEntry(const std::string& strName, ChildEntry entry) { ChildEntries()[strName] = std::move(entry); }
};

inline const char* ChildFlag() { return "--bench-child"; }

// Starts this program as "--bench-child NAME FD ARGS..." and returns what the entry wrote
// to descriptor FD (a count, then that many doubles); empty on any failure.
inline std::vector<double> RunInFreshProcess(const std::string& strName, const std::vector<std::string>& args) {
    int fds[2];
    if (pipe2(fds, O_CLOEXEC) != 0) return {};
    // The write end goes to the child under a fixed number, without the close-on-exec flag.
    const int nChildFd = 3;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, fds[1], nChildFd);
    std::vector<std::string> argvStrings{"mosvantrel_bench", ChildFlag(), strName, std::to_string(nChildFd)};
    argvStrings.insert(argvStrings.end(), args.begin(), args.end());
    std::vector<char*> argv;
    for (std::string& s : argvStrings) argv.push_back(s.data());
    argv.push_back(nullptr);
    pid_t pid = -1;
    const int rc = posix_spawn(&pid, "/proc/self/exe", &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    close(fds[1]);
    std::vector<double> results;
    if (rc == 0) {
        uint32_t nCount = 0;
        if (read(fds[0], &nCount, sizeof(nCount)) == sizeof(nCount) && nCount <= 64) {
            results.resize(nCount);
            const ssize_t nWant = (ssize_t)(nCount * sizeof(double));
            if (nCount == 0 || read(fds[0], results.data(), (size_t)nWant) != nWant) results.clear();
        }
        int status = 0;
        waitpid(pid, &status, 0);
    }
    close(fds[0]);
    return results;
}

// In main(), before anything else: runs the entry when this process was started as one and
// returns true (main then returns the exit code in *pnExit).
inline bool RunChildEntry(int argc, char** argv, int* pnExit) {
    if (argc < 4 || std::string(argv[1]) != ChildFlag()) return false;
    *pnExit = 1;
    auto it = ChildEntries().find(argv[2]);
    if (it == ChildEntries().end()) return true;
    const int fd = std::stoi(argv[3]);
    const std::vector<std::string> args(argv + 4, argv + argc);
    const std::vector<double> results = it->second(args);
    const uint32_t nCount = (uint32_t)results.size();
    const ssize_t nSize = (ssize_t)(nCount * sizeof(double));
    if (write(fd, &nCount, sizeof(nCount)) == sizeof(nCount) &&
        (nCount == 0 || write(fd, results.data(), (size_t)nSize) == nSize) && nCount > 0)
        *pnExit = 0;
    return true;
}

}  // namespace bench_util
