#include "support/threads.h"

#include "support/logging.h"

#include <pthread.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>

#include <cerrno>
#include <cstdlib>
#include <system_error>
#include <thread>

extern char** environ;

bool NewThread(void (*pfn)(void*), void* parg) {
    try {
        std::thread(pfn, parg).detach();
    } catch (const std::system_error& e) {
        OutputDebugStringF("Error creating thread: %s\n", e.what());
        return false;
    }
    return true;
}

void RenameThread(const char* name) {
#if defined(__linux__)
    // The kernel keeps at most 15 characters and refuses longer names outright.
    char buf[16] = {};
    for (int i = 0; i < 15 && name[i]; ++i) buf[i] = name[i];
    pthread_setname_np(pthread_self(), buf);
#else
    (void)name;
#endif
}

namespace {

// How every command starts, made once: the spawn only reads these, from any thread, and a
// notification thread then allocates nothing (a thread's first allocation reserves a
// memory arena of its own, 64 MB of address space, for each of hundreds of threads).
struct ShellSpawnSettings {
    posix_spawnattr_t attr;
    posix_spawn_file_actions_t actions;
    bool fReady = false;

    ShellSpawnSettings() {
        if (posix_spawnattr_init(&attr) != 0) return;
        // The node ignores SIGPIPE for its sockets; a command's pipeline needs it back, or
        // a writer whose reader has gone spins on failed writes instead of ending.
        sigset_t setDefault, setMask;
        sigemptyset(&setDefault);
        sigaddset(&setDefault, SIGPIPE);
        sigemptyset(&setMask);
        posix_spawnattr_setsigdefault(&attr, &setDefault);
        posix_spawnattr_setsigmask(&attr, &setMask);
        posix_spawnattr_setflags(&attr, POSIX_SPAWN_SETSIGDEF | POSIX_SPAWN_SETSIGMASK);

        // The command gets the node's standard input, output and error and nothing else:
        // a descriptor of the node left open in a command that outlives it (a listening
        // socket, a client's connection) keeps the port taken or the client waiting.
        posix_spawn_file_actions_init(&actions);
#if defined(__GLIBC__) && (__GLIBC__ > 2 || (__GLIBC__ == 2 && __GLIBC_MINOR__ >= 34))
        posix_spawn_file_actions_addclosefrom_np(&actions, 3);
#endif
        fReady = true;
    }
};

// The shell's wait status for strCommand, as the C library's system() gives it; -1 when no
// shell could be started. Unlike system(), this leaves the process's signal dispositions
// alone: system() ignores SIGINT and SIGQUIT in the whole process while a command runs, so
// a Ctrl-C or an INT meant for the node was lost whenever a notification was still running.
int RunShell(const std::string& strCommand) {
    // Never destroyed: a detached notification thread may be spawning as the process exits.
    static const ShellSpawnSettings* psettings = new ShellSpawnSettings();
    if (!psettings->fReady) return -1;

    char szShell[] = "sh";
    char szFlag[] = "-c";
    char* argv[] = {szShell, szFlag, const_cast<char*>(strCommand.c_str()), nullptr};
    pid_t pid = -1;
    if (posix_spawn(&pid, "/bin/sh", &psettings->actions, &psettings->attr, argv, environ) != 0) return -1;

    int nStatus = 0;
    while (waitpid(pid, &nStatus, 0) < 0) {
        if (errno != EINTR) return -1;
    }
    return nStatus;
}

}  // namespace

void runCommand(const std::string& strCommand) {
    // Running the user's configured command line is the point, so it goes to the shell.
    const int nErr = RunShell(strCommand);
    if (nErr) OutputDebugStringF("runCommand error: system(%s) returned %d\n", strCommand.c_str(), nErr);
}
