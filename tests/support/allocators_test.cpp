#include "support/allocators.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <new>

// Watches one block on its way back to the heap and records whether its bytes were
// all zero at that moment. Global operator new and delete are replaced as a pair for
// this executable (malloc and free), so the probe also holds under a memory checker.
namespace {
std::atomic<const void*> g_watchedBlock{nullptr};
size_t g_watchedSize = 0;
std::atomic<int> g_watchedResult{-1};  // -1 not freed yet, 0 freed dirty, 1 freed zeroed

void InspectBeforeFree(void* p) {
    // The null test comes first because an idle probe also holds null: without it, deleting a null
    // pointer would match and g_watchedSize bytes would be read from address zero.
    if (p == nullptr || p != g_watchedBlock.load()) return;
    const unsigned char* bytes = static_cast<const unsigned char*>(p);
    g_watchedResult = std::all_of(bytes, bytes + g_watchedSize, [](unsigned char c) { return c == 0; }) ? 1 : 0;
    // Disarmed after one hit, since the heap may hand the same address out again and a later free
    // would overwrite the recorded result.
    g_watchedBlock = nullptr;
}

// The address is stored last: it arms the probe, so the size and the reset result must already be
// in place when a delete finds a match.
void Watch(const void* p, size_t size) {
    g_watchedSize = size;
    g_watchedResult = -1;
    g_watchedBlock = p;
}
}  // namespace

namespace {
void* AllocateOrThrow(size_t n) {
    // malloc(0) may return null, which would look like exhaustion here, so an empty request asks
    // for one byte.
    if (void* p = std::malloc(n ? n : 1)) return p;
    throw std::bad_alloc();
}
}  // namespace

void* operator new(size_t n) { return AllocateOrThrow(n); }
void* operator new[](size_t n) { return AllocateOrThrow(n); }
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wmismatched-new-delete"
// The inspection has to precede free, after which the bytes may no longer be read.
void operator delete(void* p) noexcept { InspectBeforeFree(p); std::free(p); }
void operator delete(void* p, size_t) noexcept { InspectBeforeFree(p); std::free(p); }
void operator delete[](void* p) noexcept { InspectBeforeFree(p); std::free(p); }
void operator delete[](void* p, size_t) noexcept { InspectBeforeFree(p); std::free(p); }
#pragma GCC diagnostic pop

namespace {

// Records the system calls the page manager makes, without touching real memory.
struct RecordingLocker {
    // Static, so the tests can read the counts without reaching the locker inside the manager; the
    // values therefore outlive a test and must be zeroed before use.
    static int locks;
    static int unlocks;
    bool Lock(const void*, size_t) { ++locks; return true; }
    bool Unlock(const void*, size_t) { ++unlocks; return true; }
};
int RecordingLocker::locks = 0;
int RecordingLocker::unlocks = 0;

// A locker that is always refused, like a process at its memory-lock limit.
struct RefusingLocker {
    bool Lock(const void*, size_t) { return false; }
    bool Unlock(const void*, size_t) { return false; }
};

const size_t kPage = 4096;
const void* Addr(uintptr_t a) { return reinterpret_cast<const void*>(a); }

class PageManager : public ::testing::Test {
protected:
    void SetUp() override { RecordingLocker::locks = RecordingLocker::unlocks = 0; }
    LockedPageManagerBase<RecordingLocker> manager{kPage};
};

}  // namespace

TEST_F(PageManager, SharedPageIsLockedOnceAndUnlockedWithItsLastRange) {
    // A multiple of kPage, so offsets 64 and 512 both lie in the page from 0x10000 to 0x10fff.
    const uintptr_t base = 0x10000;
    manager.LockRange(Addr(base + 64), 32);
    manager.LockRange(Addr(base + 512), 32);
    EXPECT_EQ(RecordingLocker::locks, 1);
    EXPECT_EQ(manager.GetPageCount(Addr(base)), 2);

    manager.UnlockRange(Addr(base + 64), 32);
    EXPECT_EQ(RecordingLocker::unlocks, 0) << "the other range still needs the page";
    EXPECT_EQ(manager.GetLockedPageCount(), 1);

    manager.UnlockRange(Addr(base + 512), 32);
    EXPECT_EQ(RecordingLocker::unlocks, 1);
    EXPECT_EQ(manager.GetLockedPageCount(), 0);
}

TEST_F(PageManager, PagesTouchedByARange) {
    // For a non-empty range, pages is the last byte's page index minus the first's, plus one. With
    // offset 100 and size 8192 the last byte is at 8291, in page 2, which gives 3 pages.
    struct RangeCase { uintptr_t offset; size_t size; int pages; };
    const RangeCase kCases[] = {
        {0, 0, 0},                 // empty range changes nothing
        {0, 1, 1},
        {0, kPage, 1},             // exactly one page
        {kPage - 1, 2, 2},         // crosses one boundary
        {kPage - 32, 64, 2},
        {100, 2 * kPage, 3},       // starts inside, spans a whole page, ends inside
    };
    for (const auto& c : kCases) {
        // The rows expect absolute numbers, so the counts restart for each one; the manager is
        // shared, and a page left over from one row would upset the next.
        RecordingLocker::locks = RecordingLocker::unlocks = 0;
        const uintptr_t p = 0x40000 + c.offset;
        manager.LockRange(Addr(p), c.size);
        EXPECT_EQ(RecordingLocker::locks, c.pages) << c.offset << "+" << c.size;
        EXPECT_EQ(manager.GetLockedPageCount(), c.pages) << c.offset << "+" << c.size;
        manager.UnlockRange(Addr(p), c.size);
        EXPECT_EQ(RecordingLocker::unlocks, c.pages) << c.offset << "+" << c.size;
        EXPECT_EQ(manager.GetLockedPageCount(), 0) << c.offset << "+" << c.size;
    }
}

// Both ranges lie in the page at 0x8000, and its count reaches 2 although each Lock returned
// false.
TEST(PageManagerRefused, RefusedPagesAreStillCountedSoUnlocksBalance) {
    LockedPageManagerBase<RefusingLocker> manager(kPage);
    manager.LockRange(Addr(0x8000), 16);
    manager.LockRange(Addr(0x8010), 16);
    EXPECT_EQ(manager.GetPageCount(Addr(0x8000)), 2);
    manager.UnlockRange(Addr(0x8000), 16);
    manager.UnlockRange(Addr(0x8010), 16);
    EXPECT_EQ(manager.GetLockedPageCount(), 0);
}

#ifndef NDEBUG
TEST(PageManagerDeathTest, ProgrammingErrorsAssert) {
    // 3000 is not a power of two. The second argument is matched against the text the failed
    // assertion prints, so rewording either asserted condition breaks this test.
    EXPECT_DEATH(LockedPageManagerBase<RecordingLocker>(3000), "page_size");
    EXPECT_DEATH(
        {
            LockedPageManagerBase<RecordingLocker> m(kPage);
            m.UnlockRange(Addr(0x1000), 8);
        },
        "histogram.end");
}
#else
TEST(PageManagerRelease, UnlockingAnUnknownRangeIsHarmless) {
    LockedPageManagerBase<RecordingLocker> manager(kPage);
    // This test does not use the fixture, so nothing else has cleared what earlier tests counted.
    RecordingLocker::unlocks = 0;
    manager.UnlockRange(Addr(0x1000), 8);
    EXPECT_EQ(RecordingLocker::unlocks, 0);
    EXPECT_EQ(manager.GetLockedPageCount(), 0);
}
#endif

TEST(LockedPageManagerInstance, UsesTheSystemPageSize) {
    const size_t size = LockedPageManager::instance.GetPageSize();
    EXPECT_GT(size, 0u);
    // A power of two shares no bit with its predecessor, as in 4096 & 4095 == 0; zero would pass
    // as well, hence the check above.
    EXPECT_EQ(size & (size - 1), 0u);
    EXPECT_EQ(&LockedPageManager::instance, &LockedPageManager::Instance());
}

TEST(SecureAllocator, BlocksStayLockedForTheirLifetime) {
    LockedPageManager& manager = LockedPageManager::instance;
    const unsigned char* p;
    int countWhileAlive;
    {
        CSecureBytes secret(32, 0x5a);
        p = secret.data();
        countWhileAlive = manager.GetPageCount(p);
        EXPECT_GE(countWhileAlive, 1);
    }
    // The count is compared with its earlier value, not with zero, because other locked blocks may
    // share the page. Here p serves only as an address; its block is already gone.
    EXPECT_EQ(manager.GetPageCount(p), countWhileAlive - 1);
}

TEST(SecureAllocator, GrowingWipesTheOldBlock) {
    CSecureBytes secret(32, 0xab);
    Watch(secret.data(), 32);
    secret.resize(64, 0xcd);
    // The result stays -1 if the block never reaches operator delete, so expecting 1 proves both
    // the release and the wipe.
    EXPECT_EQ(g_watchedResult.load(), 1) << "old 32-byte block was not zero when freed";
    EXPECT_TRUE(std::all_of(secret.begin(), secret.begin() + 32, [](unsigned char c) { return c == 0xab; }));
    EXPECT_EQ(secret[63], 0xcd);
}

TEST(SecureAllocator, ReleasedBlocksAreZeroedForEveryWipingContainer) {
    {
        CSecureBytes bytes(48, 0x11);
        Watch(bytes.data(), 48);
    }
    EXPECT_EQ(g_watchedResult.load(), 1) << "CSecureBytes";
    {
        CSecureText passphrase(100, 'p');  // longer than any in-object short-string buffer
        // The extra byte is the terminator's, so the whole allocation is inspected and not just
        // the 100 characters in use.
        Watch(passphrase.data(), passphrase.capacity() + 1);
    }
    EXPECT_EQ(g_watchedResult.load(), 1) << "CSecureText";
    {
        std::vector<unsigned char, zero_after_free_allocator<unsigned char> > stream(40, 0x22);
        Watch(stream.data(), 40);
        stream.resize(200);
        EXPECT_EQ(g_watchedResult.load(), 1) << "zero_after_free_allocator";
    }
    {
        // The probe itself: an ordinary vector hands its bytes back as they were.
        std::vector<unsigned char> plain(32, 0x33);
        Watch(plain.data(), 32);
        plain.resize(64);
        EXPECT_EQ(g_watchedResult.load(), 0) << "the probe would not notice a missing wipe";
    }
}

TEST(ZeroAfterFreeAllocator, LocksNothing) {
    LockedPageManager& manager = LockedPageManager::instance;
    const size_t page = manager.GetPageSize();
    std::vector<unsigned char, zero_after_free_allocator<unsigned char> > stream(4 * page, 1);
    // A block of four pages has two inner pages that no other block shares.
    EXPECT_EQ(manager.GetPageCount(stream.data() + page + page / 2), 0);
    // Wherever the block starts, both probed addresses fall in pages it covers completely.
    // Starting 2048 bytes into a 4096-byte page, they land in pages 2 and 3, while the block ends
    // in page 4. A lock held by a neighbouring block therefore cannot disturb the zero.
    EXPECT_EQ(manager.GetPageCount(stream.data() + 2 * page + page / 2), 0);
}
