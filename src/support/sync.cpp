#include "support/sync.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <set>
#include <thread>
#include <utility>
#include <vector>

#include "support/logging.h"

#ifdef NDEBUG
std::atomic<bool> fCheckLockOrder(false);
#else
std::atomic<bool> fCheckLockOrder(true);
#endif

namespace {

struct HeldLock {
    const CCriticalSection* cs;
    std::string strWhere;  // "name  file:line"
};

// One observed order "first held, then second taken": where it was seen first, and the
// locks held besides the two at every observation. Two threads can only deadlock on an
// inversion when no lock was held on both sides, so such a common lock clears it.
struct OrderSeen {
    std::string strStack;
    std::set<const CCriticalSection*> setCommonlyHeld;
};

typedef std::pair<const CCriticalSection*, const CCriticalSection*> LockPair;

struct LockOrderRegistry {
    std::mutex mutex;  // leaf: nothing is locked or logged under it
    std::map<LockPair, OrderSeen> mapOrders;
    LockOrderViolationHandler handler;
};

// Never destroyed: locks with static storage are destroyed after any other static object
// could be, and still come here.
LockOrderRegistry& Registry() {
    static LockOrderRegistry* pRegistry = new LockOrderRegistry();
    return *pRegistry;
}

thread_local std::vector<HeldLock> tlsHeldLocks;

std::string DescribeStack(const std::vector<HeldLock>& vHeld, const std::string& strNext) {
    std::string str;
    for (const HeldLock& held : vHeld) str += "  " + held.strWhere + "\n";
    if (!strNext.empty()) str += "  " + strNext + " (about to wait)\n";
    return str;
}

void DefaultViolationHandler(const std::string& strReport) {
    OutputDebugStringF("%s", strReport.c_str());
    fprintf(stderr, "%s", strReport.c_str());
#ifndef NDEBUG
    abort();
#endif
}

}  // namespace

void LetSleepingWaitersIn(const CCriticalSection& cs) {
    // The woken sleeper needs the processor for a moment; short naps keep this thread's
    // loss small when the sleeper is slow to come.
    const int kNaps = 20;
    for (int nNap = 0; nNap < kNaps && cs.HasSleepingWaiters(); nNap++)
        std::this_thread::sleep_for(std::chrono::microseconds(50));
}

CCriticalSection::~CCriticalSection() {
    LockOrderRegistry& registry = Registry();
    std::lock_guard<std::mutex> guard(registry.mutex);
    if (registry.mapOrders.empty()) return;
    for (std::map<LockPair, OrderSeen>::iterator it = registry.mapOrders.begin(); it != registry.mapOrders.end();) {
        if (it->first.first == this || it->first.second == this) {
            it = registry.mapOrders.erase(it);
        } else {
            it->second.setCommonlyHeld.erase(this);
            ++it;
        }
    }
}

LockOrderViolationHandler SetLockOrderViolationHandler(LockOrderViolationHandler handler) {
    LockOrderRegistry& registry = Registry();
    std::lock_guard<std::mutex> guard(registry.mutex);
    LockOrderViolationHandler previous = std::move(registry.handler);
    registry.handler = std::move(handler);
    return previous;
}

void ResetLockOrders() {
    LockOrderRegistry& registry = Registry();
    std::lock_guard<std::mutex> guard(registry.mutex);
    registry.mapOrders.clear();
}

void EnterCritical(const char* pszName, const char* pszFile, int nLine, const CCriticalSection* cs, bool fTry) {
    const std::string strWhere = strprintf("%s  %s:%d", pszName, pszFile, nLine);
    std::vector<HeldLock>& vHeld = tlsHeldLocks;

    bool fReentry = false;
    for (const HeldLock& held : vHeld)
        if (held.cs == cs) fReentry = true;

    // A try-lock never waits, so it cannot close a cycle; a lock already held is not
    // waited for either.
    if (!fTry && !fReentry && !vHeld.empty()) {
        std::string strReport;
        LockOrderViolationHandler handler;
        {
            LockOrderRegistry& registry = Registry();
            std::lock_guard<std::mutex> guard(registry.mutex);
            for (const HeldLock& first : vHeld) {
                std::set<const CCriticalSection*> setOthers;
                for (const HeldLock& other : vHeld)
                    if (other.cs != first.cs) setOthers.insert(other.cs);

                const LockPair order(first.cs, cs);
                std::map<LockPair, OrderSeen>::iterator it = registry.mapOrders.find(order);
                if (it == registry.mapOrders.end()) {
                    OrderSeen seen;
                    seen.strStack = DescribeStack(vHeld, strWhere);
                    seen.setCommonlyHeld = setOthers;
                    it = registry.mapOrders.emplace(order, std::move(seen)).first;
                } else {
                    std::set<const CCriticalSection*> setKept;
                    for (const CCriticalSection* pcs : it->second.setCommonlyHeld)
                        if (setOthers.count(pcs)) setKept.insert(pcs);
                    it->second.setCommonlyHeld.swap(setKept);
                }

                std::map<LockPair, OrderSeen>::const_iterator itReverse = registry.mapOrders.find(LockPair(cs, first.cs));
                if (itReverse == registry.mapOrders.end()) continue;
                bool fGuarded = false;
                for (const CCriticalSection* pcs : it->second.setCommonlyHeld)
                    if (itReverse->second.setCommonlyHeld.count(pcs)) fGuarded = true;
                if (fGuarded) continue;
                strReport += "POTENTIAL DEADLOCK DETECTED\nPrevious lock order was:\n" + itReverse->second.strStack +
                             "Current lock order is:\n" + DescribeStack(vHeld, strWhere);
            }
            if (!strReport.empty()) handler = registry.handler;
        }
        if (!strReport.empty()) {
            if (handler)
                handler(strReport);
            else
                DefaultViolationHandler(strReport);
        }
    }
    vHeld.push_back(HeldLock{cs, strWhere});
}

void LeaveCritical(const CCriticalSection* cs) {
    std::vector<HeldLock>& vHeld = tlsHeldLocks;
    for (std::vector<HeldLock>::reverse_iterator it = vHeld.rbegin(); it != vHeld.rend(); ++it) {
        if (it->cs == cs) {
            vHeld.erase(std::next(it).base());
            return;
        }
    }
}

bool LockHeldByThisThread(const CCriticalSection& cs) {
    if (!fCheckLockOrder.load(std::memory_order_relaxed)) return true;
    for (const HeldLock& held : tlsHeldLocks)
        if (held.cs == &cs) return true;
    return false;
}
