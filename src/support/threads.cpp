#include "support/threads.h"

#include "support/logging.h"

#include <pthread.h>

#include <cstdlib>
#include <system_error>
#include <thread>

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

void runCommand(const std::string& strCommand) {
    // Running the user's configured command line is the point, so it goes to the shell.
    const int nErr = ::system(strCommand.c_str());
    if (nErr) OutputDebugStringF("runCommand error: system(%s) returned %d\n", strCommand.c_str(), nErr);
}
