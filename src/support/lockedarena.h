// An arena of locked memory for the short-lived secrets of requests (bodies, parsed texts).
// Its chunks are locked once, through the process's page manager, when the arena grows, and
// are never unlocked or freed; blocks are carved from them in a few size classes and every
// block is wiped when it is released, so a free block is always all zeros.
// Thread-safe. Each thread keeps a small cache of free blocks per class and touches the
// arena's mutex (a leaf lock, held for a few pointer moves) only to refill or spill a batch.
// Blocks above kMaxArenaBlock are too rare to pool: they take the heap and lock their own
// pages, as secure_allocator does. Allocation throws std::bad_alloc when memory runs out.
#pragma once

#include <atomic>
#include <cstddef>
#include <mutex>
#include <new>
#include <string>
#include <vector>

#include "support/allocators.h"

// The largest block the arena pools, and the size of the chunks it locks (a multiple of
// every page size we meet, so a chunk's pages are all its own).
const size_t kMaxArenaBlock = 4096;
const size_t kArenaChunkSize = 65536;

class LockedArena {
public:
    // The one instance, created on first use and never destroyed: blocks held by static
    // objects may be released during process exit, after every thread cache is gone.
    static LockedArena& Instance();

    // A block of at least size bytes, aligned for any scalar type; never null.
    void* Allocate(size_t size);
    // Wipes the first size bytes of the block and takes it back; size must be the one given
    // to Allocate. A null block is ignored.
    void Release(void* p, size_t size);

    // Bytes of locked chunks the arena holds (it never gives them back).
    size_t GetChunkBytes() const { return nChunkBytes.load(std::memory_order_relaxed); }
    // Blocks handed out and not yet released, large ones included.
    long GetBlocksInUse() const { return nBlocksInUse.load(std::memory_order_relaxed); }
    // Whether every free block the arena holds and the calling thread caches is all zeros
    // (other threads' caches are theirs alone). For tests: it reads every free byte.
    bool FreeBlocksAreZero();

    struct ThreadCache;

private:
    friend struct ThreadCache;
    static const int kClasses = 9;  // 16, 32, ..., 4096 bytes

    LockedArena() = default;
    static int ClassOf(size_t size);
    static size_t ClassSize(int nClass) { return size_t(16) << nClass; }
    static size_t BatchOf(int nClass);
    // Under mutex: a block of the class from the free list, else carved from the current
    // chunk, else from a new chunk.
    void* TakeLocked(int nClass);

    std::mutex mutex;
    std::vector<void*> vFree[kClasses];       // guarded by mutex; every block all zeros
    unsigned char* pCarve = nullptr;          // guarded by mutex; the current chunk's unused tail
    size_t nCarveLeft = 0;                    // guarded by mutex
    std::vector<void*> vChunks;               // guarded by mutex; kept so that leak checkers see them held
    std::atomic<size_t> nChunkBytes{0};
    std::atomic<long> nBlocksInUse{0};
};

// Allocator for request secrets: blocks from the locked arena, wiped when released.
template <typename T>
struct locked_arena_allocator {
    using value_type = T;
    using size_type = std::size_t;
    using difference_type = std::ptrdiff_t;

    locked_arena_allocator() noexcept = default;
    template <typename U>
    locked_arena_allocator(const locked_arena_allocator<U>&) noexcept {}
    template <typename U>
    struct rebind { using other = locked_arena_allocator<U>; };

    T* allocate(std::size_t n) {
        if (n > size_t(-1) / sizeof(T)) throw std::bad_alloc();
        return static_cast<T*>(LockedArena::Instance().Allocate(sizeof(T) * n));
    }
    void deallocate(T* p, std::size_t n) { LockedArena::Instance().Release(p, sizeof(T) * n); }
};

template <typename T, typename U>
bool operator==(const locked_arena_allocator<T>&, const locked_arena_allocator<U>&) noexcept { return true; }
template <typename T, typename U>
bool operator!=(const locked_arena_allocator<T>&, const locked_arena_allocator<U>&) noexcept { return false; }

// The body of a request as read off the connection. Like CSecureText, a text short enough
// for the string's in-object buffer never reaches the allocator: reserve before filling.
typedef std::basic_string<char, std::char_traits<char>, locked_arena_allocator<char>> CRequestText;
