// The locked arena: every block it hands out is locked and its own, every block it takes
// back is wiped, and steady use does not make it lock more memory.
#include "support/lockedarena.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <thread>
#include <vector>

namespace {

bool IsLocked(const void* p) { return LockedPageManager::Instance().GetPageCount(p) > 0; }

bool AllBytesAre(const void* p, size_t n, unsigned char v) {
    const unsigned char* b = static_cast<const unsigned char*>(p);
    return std::all_of(b, b + n, [v](unsigned char c) { return c == v; });
}

// Sizes at the class edges, the largest pooled block, one past it and one past a chunk.
const size_t kSizes[] = {0, 1, 16, 17, 100, 1024, 4095, kMaxArenaBlock, kMaxArenaBlock + 1, 3 * kArenaChunkSize + 5};

TEST(LockedArena, BlocksAreLockedAndReleasedBlocksAreZero) {
    LockedArena& arena = LockedArena::Instance();
    const long nInUse = arena.GetBlocksInUse();
    for (size_t size : kSizes) {
        unsigned char* p = static_cast<unsigned char*>(arena.Allocate(size));
        ASSERT_NE(p, nullptr) << size;
        EXPECT_EQ(reinterpret_cast<uintptr_t>(p) % alignof(std::max_align_t), 0u) << size;
        if (size > 0) {
            EXPECT_TRUE(IsLocked(p)) << size;
            EXPECT_TRUE(IsLocked(p + size - 1)) << size;
        }
        std::memset(p, 0xa5, size);
        EXPECT_EQ(arena.GetBlocksInUse(), nInUse + 1) << size;
        arena.Release(p, size);
        // A pooled block stays the arena's, so its bytes can be read after the release.
        if (size <= kMaxArenaBlock) {
            EXPECT_TRUE(AllBytesAre(p, size, 0)) << size;
        }
        EXPECT_TRUE(arena.FreeBlocksAreZero()) << size;
        EXPECT_EQ(arena.GetBlocksInUse(), nInUse) << size;
    }
    arena.Release(nullptr, 10);
    EXPECT_EQ(arena.GetBlocksInUse(), nInUse);
}

TEST(LockedArena, BlocksLargerThanAChunkKeepTheirContents) {
    // A text bigger than a chunk (a long raw transaction) is locked on its own pages.
    CRequestText text;
    text.assign(2 * kArenaChunkSize + 3, 'k');
    EXPECT_TRUE(IsLocked(text.data()));
    EXPECT_TRUE(IsLocked(text.data() + text.size() - 1));
    text.append("end");
    EXPECT_EQ(text.size(), 2 * kArenaChunkSize + 6);
    EXPECT_EQ(text.substr(text.size() - 4), "kend");
    EXPECT_EQ(std::count(text.begin(), text.end(), 'k'), static_cast<long>(2 * kArenaChunkSize + 3));
}

TEST(LockedArena, ManyRequestsDoNotGrowTheLockedMemory) {
    LockedArena& arena = LockedArena::Instance();
    auto request = [] {
        // The shape of a request: a body, a few short texts and one long one, released
        // in another order than they were taken.
        std::vector<CRequestText> texts;
        for (size_t n : {300, 20, 20, 40, 70, 2000, 9, 33}) texts.emplace_back(n, 'x');
        std::swap(texts[0], texts[5]);
    };
    request();
    const size_t nChunkBytes = arena.GetChunkBytes();
    const int nPages = LockedPageManager::Instance().GetLockedPageCount();
    const long nInUse = arena.GetBlocksInUse();
    for (int i = 0; i < 20000; ++i) request();
    EXPECT_EQ(arena.GetChunkBytes(), nChunkBytes);
    EXPECT_EQ(LockedPageManager::Instance().GetLockedPageCount(), nPages);
    EXPECT_EQ(arena.GetBlocksInUse(), nInUse);
    EXPECT_TRUE(arena.FreeBlocksAreZero());
}

TEST(LockedArena, ConcurrentThreadsGetBlocksOfTheirOwn) {
    LockedArena& arena = LockedArena::Instance();
    const long nInUse = arena.GetBlocksInUse();
    const int kThreads = 8;
    const int kRounds = 3000;
    std::vector<std::vector<std::pair<void*, size_t>>> vHandedOver(kThreads);
    std::vector<int> vFaults(kThreads, 0);
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t) {
        threads.emplace_back([&, t] {
            const unsigned char mark = static_cast<unsigned char>(0x10 + t);
            std::vector<std::pair<unsigned char*, size_t>> vHeld;
            for (int i = 0; i < kRounds; ++i) {
                const size_t size = 1 + static_cast<size_t>((i * 37 + t * 11) % 3000);
                unsigned char* p = static_cast<unsigned char*>(arena.Allocate(size));
                // A block someone else still holds, or one given back dirty, shows here.
                if (!AllBytesAre(p, size, 0)) ++vFaults[t];
                std::memset(p, mark, size);
                vHeld.emplace_back(p, size);
                if (vHeld.size() > 16) {
                    for (auto& [q, n] : vHeld) {
                        if (!AllBytesAre(q, n, mark)) ++vFaults[t];
                        arena.Release(q, n);
                    }
                    vHeld.clear();
                }
            }
            // Left for the next thread to release: blocks cross threads as texts do.
            for (auto& [q, n] : vHeld) {
                std::memset(q, 0, n);
                vHandedOver[(t + 1) % kThreads].emplace_back(q, n);
            }
        });
    }
    for (std::thread& th : threads) th.join();
    threads.clear();
    for (int t = 0; t < kThreads; ++t)
        threads.emplace_back([&, t] {
            for (auto& [q, n] : vHandedOver[t]) arena.Release(q, n);
        });
    for (std::thread& th : threads) th.join();
    for (int t = 0; t < kThreads; ++t) EXPECT_EQ(vFaults[t], 0) << "thread " << t;
    EXPECT_EQ(arena.GetBlocksInUse(), nInUse);
    // The threads' caches went back to the arena when they ended, wiped as they were.
    EXPECT_TRUE(arena.FreeBlocksAreZero());
    // At most a few blocks of every size per thread at once, whatever the rounds.
    EXPECT_LE(arena.GetChunkBytes(), 64 * kArenaChunkSize);
}

}  // namespace
