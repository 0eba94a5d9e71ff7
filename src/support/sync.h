// Locks of the node: recursive mutexes held by scoped guards, with a lock-order checker.
// CCriticalSection is a recursive mutex; LOCK holds one for the rest of the scope, LOCK2 two
// in the order written, TRY_LOCK tries once and tells through its name whether it got the
// lock; ENTER_CRITICAL_SECTION and LEAVE_CRITICAL_SECTION bracket a lock held across calls.
// Lock order is the callers' contract (cs_main first). While fCheckLockOrder is set (debug
// builds from the start, every test program from its main), each blocking acquisition is
// checked against the orders seen so far in the process; an inversion that no lock held by
// both sides rules out is reported to the violation handler before the thread waits.
// A lock found taken is tried again for some microseconds before the thread sleeps on it
// (LockSpinningFirst): most sections held are far shorter than a sleep and a wake-up.
#pragma once

#include <atomic>
#include <functional>
#include <mutex>
#include <string>

// Pauses the processor for a moment in a loop that waits for another thread.
inline void PauseBriefly() {
#if defined(__x86_64__) || defined(__i386__)
    for (int i = 0; i < 8; i++) __builtin_ia32_pause();
#endif
}

// Tries m (anything with try_lock) 64 times with a brief pause between tries, some
// microseconds in all; whether it got it.
template <typename Lockable>
bool TryLockSpinning(Lockable& m) {
    const int kTries = 64;
    for (int nTry = 0; nTry < kTries; nTry++) {
        if (m.try_lock()) return true;
        PauseBriefly();
    }
    return false;
}

// Takes m (anything with try_lock and lock), spinning on it (TryLockSpinning) before
// blocking on it: a thread that finds a short section held then waits without the futex
// sleep and wake-up that cost many times the section itself. A lock held longer costs a
// waiter only those microseconds.
template <typename Lockable>
void LockSpinningFirst(Lockable& m) {
    if (!TryLockSpinning(m)) m.lock();
}

class CCriticalSection : public std::recursive_mutex {
public:
    CCriticalSection() = default;
    // Hides the base's lock, so that every guard and macro below spins before it sleeps;
    // a thread that then sleeps on it is counted while it does.
    void lock() {
        if (TryLockSpinning(static_cast<std::recursive_mutex&>(*this))) return;
        nSleeping.fetch_add(1, std::memory_order_relaxed);
        std::recursive_mutex::lock();
        nSleeping.fetch_sub(1, std::memory_order_relaxed);
    }
    // Whether some thread sleeps waiting for this lock. A thread that takes it again at once
    // after each short section (a download's blocks, one message at a time) asks this first:
    // a sleeper woken by the release finds it taken again before it runs, and could wait
    // behind thousands of such sections.
    bool HasSleepingWaiters() const { return nSleeping.load(std::memory_order_relaxed) > 0; }
    // A destroyed lock's address may be reused by a new one; its recorded orders go with it.
    ~CCriticalSection();
    CCriticalSection(const CCriticalSection&) = delete;
    CCriticalSection& operator=(const CCriticalSection&) = delete;

private:
    std::atomic<int> nSleeping{0};
};

// Before taking cs again after a short section: while a thread sleeps on it, gives that
// thread up to about a millisecond to take it first. Costs nothing while none waits.
void LetSleepingWaitersIn(const CCriticalSection& cs);

// ---- Lock-order checking ----

// Whether acquisitions are recorded and checked; cheap to test, set before threads start.
extern std::atomic<bool> fCheckLockOrder;

// Receives the report of a lock-order inversion (both orders, with where each lock was
// taken). The default handler logs the report and, in debug builds, aborts.
typedef std::function<void(const std::string& strReport)> LockOrderViolationHandler;
// Installs a handler and returns the previous one.
LockOrderViolationHandler SetLockOrderViolationHandler(LockOrderViolationHandler handler);

// The bookkeeping behind the guards below; call them only through the guards and macros.
void EnterCritical(const char* pszName, const char* pszFile, int nLine, const CCriticalSection* cs, bool fTry);
void LeaveCritical(const CCriticalSection* cs);
// Whether the calling thread holds cs; only known while fCheckLockOrder is set (else true).
bool LockHeldByThisThread(const CCriticalSection& cs);
// Forgets every order recorded so far (tests that build an inversion on purpose).
void ResetLockOrders();

// A guard that may or may not own its lock; used by LOCK and TRY_LOCK and by code that must
// skip work when a lock is busy.
class CCriticalBlock {
public:
    CCriticalBlock(CCriticalSection& cs, const char* pszName, const char* pszFile, int nLine) : pcs_(&cs) {
        if (fCheckLockOrder.load(std::memory_order_relaxed)) {
            EnterCritical(pszName, pszFile, nLine, pcs_, false);
            fTracked_ = true;
        }
        cs.lock();
        fOwns_ = true;
    }
    CCriticalBlock(CCriticalSection& cs, const char* pszName, const char* pszFile, int nLine, std::try_to_lock_t)
        : pcs_(&cs) {
        fOwns_ = cs.try_lock();
        if (fOwns_ && fCheckLockOrder.load(std::memory_order_relaxed)) {
            EnterCritical(pszName, pszFile, nLine, pcs_, true);
            fTracked_ = true;
        }
    }
    ~CCriticalBlock() {
        if (!fOwns_) return;
        if (fTracked_) LeaveCritical(pcs_);
        pcs_->unlock();
    }
    CCriticalBlock(const CCriticalBlock&) = delete;
    CCriticalBlock& operator=(const CCriticalBlock&) = delete;

    explicit operator bool() const { return fOwns_; }
    bool owns_lock() const { return fOwns_; }

private:
    CCriticalSection* pcs_;
    bool fOwns_ = false;
    bool fTracked_ = false;
};

// A lock taken in one function and released in another (a message under construction).
inline void EnterCriticalSection(CCriticalSection& cs, const char* pszName, const char* pszFile, int nLine) {
    if (fCheckLockOrder.load(std::memory_order_relaxed)) EnterCritical(pszName, pszFile, nLine, &cs, false);
    cs.lock();
}
inline void LeaveCriticalSection(CCriticalSection& cs) {
    if (fCheckLockOrder.load(std::memory_order_relaxed)) LeaveCritical(&cs);
    cs.unlock();
}

#define SYNC_PASTE2(a, b) a##b
#define SYNC_PASTE(a, b) SYNC_PASTE2(a, b)
#define LOCK(cs) CCriticalBlock SYNC_PASTE(criticalblock, __LINE__)(cs, #cs, __FILE__, __LINE__)
#define LOCK2(cs1, cs2) \
    CCriticalBlock SYNC_PASTE(criticalblock1_, __LINE__)(cs1, #cs1, __FILE__, __LINE__); \
    CCriticalBlock SYNC_PASTE(criticalblock2_, __LINE__)(cs2, #cs2, __FILE__, __LINE__)
#define TRY_LOCK(cs, name) CCriticalBlock name(cs, #cs, __FILE__, __LINE__, std::try_to_lock)
#define ENTER_CRITICAL_SECTION(cs) EnterCriticalSection(cs, #cs, __FILE__, __LINE__)
#define LEAVE_CRITICAL_SECTION(cs) LeaveCriticalSection(cs)
