#include "support/sync.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <string>
#include <thread>
#include <vector>

TEST(Sync, LockIsRecursiveAndTryLockFailsFromAnotherThread) {
    CCriticalSection cs;
    LOCK(cs);
    {
        TRY_LOCK(cs, again);
        EXPECT_TRUE(again) << "the owning thread may take its lock again";
    }
    bool otherGotIt = true;
    std::thread([&] {
        TRY_LOCK(cs, other);
        otherGotIt = static_cast<bool>(other);
    }).join();
    EXPECT_FALSE(otherGotIt);
}

// A waiter tries a taken lock for a moment before it sleeps on it: whether the section ends
// within those tries or long after, the waiter enters only once the holder has left.
TEST(Sync, AWaiterEntersOnlyAfterTheHolderLeavesShortOrLongSections) {
    CCriticalSection cs;
    long nCount = 0;  // guarded by cs, deliberately not atomic
    std::atomic<bool> fHolderInside{false};
    std::atomic<int> nOverlaps{0};
    std::vector<std::thread> threads;
    for (int nThread = 0; nThread < 6; nThread++)
        threads.emplace_back([&, nThread] {
            for (int i = 0; i < 2000; i++) {
                LOCK(cs);
                if (fHolderInside.exchange(true)) nOverlaps++;
                nCount++;
                // Every so often a section far longer than the spin, so waiters also sleep.
                if (nThread == 0 && i % 500 == 0) std::this_thread::sleep_for(std::chrono::milliseconds(20));
                fHolderInside = false;
            }
        });
    for (auto& thread : threads) thread.join();
    EXPECT_EQ(0, nOverlaps.load());
    EXPECT_EQ(6 * 2000, nCount);
}

// A thread asleep on a lock is counted while it sleeps; a holder that takes the lock again
// at once after each section lets such a sleeper in first, and does not wait when none sleeps.
TEST(Sync, ASleeperIsCountedAndLetInBeforeTheHolderTakesTheLockAgain) {
    CCriticalSection cs;
    EXPECT_FALSE(cs.HasSleepingWaiters());
    const auto tNone = std::chrono::steady_clock::now();
    LetSleepingWaitersIn(cs);
    EXPECT_LT(std::chrono::steady_clock::now() - tNone, std::chrono::milliseconds(50)) << "waited for nobody";

    std::atomic<bool> fSleeperIn{false};
    cs.lock();
    std::thread sleeper([&] {
        LOCK(cs);
        fSleeperIn = true;
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    });
    const auto tStart = std::chrono::steady_clock::now();
    while (!cs.HasSleepingWaiters() && std::chrono::steady_clock::now() - tStart < std::chrono::seconds(10))
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    ASSERT_TRUE(cs.HasSleepingWaiters());
    cs.unlock();
    const auto tLetIn = std::chrono::steady_clock::now();
    LetSleepingWaitersIn(cs);
    // Either the sleeper took the lock (it stops counting once it holds it), or, on a
    // machine too busy to wake it, the holder gave up after its millisecond or so.
    const bool fLetIn = !cs.HasSleepingWaiters();
    EXPECT_TRUE(fLetIn || std::chrono::steady_clock::now() - tLetIn >= std::chrono::microseconds(900));
    {
        LOCK(cs);
        if (fLetIn) {
            EXPECT_TRUE(fSleeperIn) << "the holder took the lock again before the sleeper";
        }
    }
    sleeper.join();
    EXPECT_FALSE(cs.HasSleepingWaiters());
}

// Collects the reports instead of failing the test, for tests that invert on purpose.
class LockOrderTest : public ::testing::Test {
protected:
    void SetUp() override {
        previous = SetLockOrderViolationHandler([this](const std::string& strReport) { vReports.push_back(strReport); });
    }
    void TearDown() override {
        SetLockOrderViolationHandler(previous);
        ResetLockOrders();
    }
    LockOrderViolationHandler previous;
    std::vector<std::string> vReports;
};

TEST_F(LockOrderTest, AnInversionIsReportedBeforeTheThreadWaits) {
    CCriticalSection csA, csB;
    {
        LOCK(csA);
        LOCK(csB);
    }
    EXPECT_TRUE(vReports.empty());
    // On another thread, so that a real deadlock could follow; the report comes first.
    std::thread([&] {
        LOCK(csB);
        LOCK(csA);
    }).join();
    ASSERT_EQ(vReports.size(), 1u);
    EXPECT_NE(vReports[0].find("POTENTIAL DEADLOCK DETECTED"), std::string::npos);
    EXPECT_NE(vReports[0].find("csA"), std::string::npos);
    EXPECT_NE(vReports[0].find("sync_test.cpp"), std::string::npos);
}

TEST_F(LockOrderTest, TryLocksReentryAndACommonOuterLockAreNoInversion) {
    CCriticalSection csOuter, csA, csB;
    {
        LOCK(csA);
        LOCK(csB);
        LOCK(csA);  // already held: not waited for
    }
    {
        LOCK(csB);
        TRY_LOCK(csA, lockA);  // never waits
        EXPECT_TRUE(lockA);
    }
    {
        // Both orders under csOuter: two threads can never hold both halves at once.
        CCriticalSection csC, csD;
        {
            LOCK2(csOuter, csC);
            LOCK(csD);
        }
        {
            LOCK2(csOuter, csD);
            LOCK(csC);
        }
    }
    EXPECT_TRUE(vReports.empty()) << vReports.front();
}

TEST_F(LockOrderTest, OneUnguardedObservationIsEnoughForAReport) {
    CCriticalSection csOuter, csC, csD;
    {
        LOCK2(csOuter, csC);
        LOCK(csD);
    }
    {
        LOCK(csC);  // the same order, once without csOuter
        LOCK(csD);
    }
    {
        LOCK2(csOuter, csD);
        LOCK(csC);
    }
    EXPECT_EQ(vReports.size(), 1u);
}

TEST_F(LockOrderTest, ALockHeldAcrossCallsIsTrackedAndADestroyedLockForgotten) {
    auto* pcsFirst = new CCriticalSection;
    CCriticalSection csSecond;
    ENTER_CRITICAL_SECTION(*pcsFirst);
    EXPECT_TRUE(LockHeldByThisThread(*pcsFirst));
    {
        LOCK(csSecond);
    }
    LEAVE_CRITICAL_SECTION(*pcsFirst);
    EXPECT_FALSE(LockHeldByThisThread(*pcsFirst));
    delete pcsFirst;
    // A new lock at a possibly reused address starts without history.
    CCriticalSection csThird;
    {
        LOCK(csSecond);
        LOCK(csThird);
    }
    EXPECT_TRUE(vReports.empty());
}
