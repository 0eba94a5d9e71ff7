#include "support/sync.h"

#include <gtest/gtest.h>

#include <thread>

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
