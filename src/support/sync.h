// Locks of the node: recursive mutexes held by scoped guards.
// CCriticalSection is a recursive mutex; LOCK holds one for the rest of the scope,
// LOCK2 two in the order written, TRY_LOCK tries once and tells through its name
// whether it got the lock. Lock order is the callers' contract (cs_main first).
#pragma once

#include <mutex>

class CCriticalSection : public std::recursive_mutex {};

// A guard that may or may not own its lock; used by TRY_LOCK and by code that
// must skip work when a lock is busy.
class CCriticalBlock {
public:
    explicit CCriticalBlock(CCriticalSection& cs) : lock_(cs) {}
    CCriticalBlock(CCriticalSection& cs, std::try_to_lock_t) : lock_(cs, std::try_to_lock) {}
    explicit operator bool() const { return lock_.owns_lock(); }
    bool owns_lock() const { return lock_.owns_lock(); }

private:
    std::unique_lock<CCriticalSection> lock_;
};

#define SYNC_PASTE2(a, b) a##b
#define SYNC_PASTE(a, b) SYNC_PASTE2(a, b)
#define LOCK(cs) CCriticalBlock SYNC_PASTE(criticalblock, __LINE__)(cs)
#define LOCK2(cs1, cs2) \
    CCriticalBlock SYNC_PASTE(criticalblock1_, __LINE__)(cs1); \
    CCriticalBlock SYNC_PASTE(criticalblock2_, __LINE__)(cs2)
#define TRY_LOCK(cs, name) CCriticalBlock name(cs, std::try_to_lock)
