/*
 * Asks the system to pin and unpin memory pages, and builds the process-wide manager that does so
 * once per page.
 */
#include "support/allocators.h"

#include <unistd.h>
#ifdef _POSIX_MEMLOCK_RANGE
#include <sys/mman.h>
#endif

bool MemoryPageLocker::Lock(const void* addr, size_t len) {
#ifdef _POSIX_MEMLOCK_RANGE
    return mlock(addr, len) == 0;
#else
    (void)addr; (void)len;
    return true;
#endif
}

bool MemoryPageLocker::Unlock(const void* addr, size_t len) {
#ifdef _POSIX_MEMLOCK_RANGE
    return munlock(addr, len) == 0;
#else
    (void)addr; (void)len;
    return true;
#endif
}

static size_t SystemPageSize() {
    long page_size = sysconf(_SC_PAGESIZE);
    // sysconf returns -1 on failure; the fallback stays a power of two, as the base constructor
    // asserts.
    return page_size > 0 ? static_cast<size_t>(page_size) : 4096;
}

LockedPageManager::LockedPageManager() : LockedPageManagerBase<MemoryPageLocker>(SystemPageSize()) {}

LockedPageManager& LockedPageManager::Instance() {
    // Leaked on purpose: static objects destroyed at exit may still free secure blocks.
    static LockedPageManager* const manager = new LockedPageManager();
    return *manager;
}

// Other static initialisers should call Instance(), since this reference may not be bound yet.
LockedPageManager& LockedPageManager::instance = LockedPageManager::Instance();
