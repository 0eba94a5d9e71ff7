#include "support/lockedarena.h"

#include <algorithm>
#include <bit>
#include <cstdlib>
#include <cstring>

#include <openssl/crypto.h>

// The free blocks a thread keeps for itself. Blocks released on a thread other than the
// one that took them join the releasing thread's cache: all blocks are the arena's, so
// only the count per cache matters. The cache holds pointers only (no secret), in vectors
// reserved up front so that the hot path never allocates.
struct LockedArena::ThreadCache {
    std::vector<void*> vFree[kClasses];

    ThreadCache() {
        for (int c = 0; c < kClasses; ++c) vFree[c].reserve(2 * BatchOf(c) + 1);
    }
    ~ThreadCache();
};

namespace {
// Set once the thread's cache is destroyed: blocks released later on this thread (static
// objects at process exit) go straight to the arena instead of to a dead cache.
thread_local bool tlsCacheGone = false;
thread_local LockedArena::ThreadCache tlsCache;

LockedArena::ThreadCache* CurrentCache() { return tlsCacheGone ? nullptr : &tlsCache; }
}  // namespace

LockedArena::ThreadCache::~ThreadCache() {
    tlsCacheGone = true;
    LockedArena& arena = LockedArena::Instance();
    std::lock_guard<std::mutex> lock(arena.mutex);
    for (int c = 0; c < kClasses; ++c) arena.vFree[c].insert(arena.vFree[c].end(), vFree[c].begin(), vFree[c].end());
}

LockedArena& LockedArena::Instance() {
    static LockedArena* const arena = new LockedArena();
    return *arena;
}

int LockedArena::ClassOf(size_t size) {
    if (size <= 16) return 0;
    return static_cast<int>(std::bit_width(size - 1)) - 4;
}

size_t LockedArena::BatchOf(int nClass) {
    // About a kilobyte per batch: few trips to the mutex for the small texts a request is
    // made of, and not many big blocks stranded in one thread's cache.
    return std::clamp<size_t>(1024 / ClassSize(nClass), 2, 32);
}

void* LockedArena::TakeLocked(int nClass) {
    std::vector<void*>& vList = vFree[nClass];
    if (!vList.empty()) {
        void* p = vList.back();
        vList.pop_back();
        return p;
    }
    const size_t nSize = ClassSize(nClass);
    if (nCarveLeft < nSize) {
        // Hand the old chunk's tail to the smaller classes, then lock a fresh chunk.
        for (int c = kClasses - 1; c >= 0 && nCarveLeft > 0; --c) {
            while (nCarveLeft >= ClassSize(c)) {
                vFree[c].push_back(pCarve);
                pCarve += ClassSize(c);
                nCarveLeft -= ClassSize(c);
            }
        }
        const size_t nPage = LockedPageManager::Instance().GetPageSize();
        const size_t nChunk = std::max(kArenaChunkSize, nPage);
        void* pChunk = std::aligned_alloc(nPage, nChunk);
        if (pChunk == nullptr) throw std::bad_alloc();
        // Free blocks are all zeros from the start, as if each had been wiped.
        std::memset(pChunk, 0, nChunk);
        try {
            vChunks.push_back(pChunk);
        } catch (const std::bad_alloc&) {
            std::free(pChunk);
            throw;
        }
        // Once per chunk, for the whole process: a refusal (the lock limit) leaves the
        // chunk unlocked but still wiped block by block, like any secure block.
        LockedPageManager::Instance().LockRange(pChunk, nChunk);
        pCarve = static_cast<unsigned char*>(pChunk);
        nCarveLeft = nChunk;
        nChunkBytes.fetch_add(nChunk, std::memory_order_relaxed);
    }
    void* p = pCarve;
    pCarve += nSize;
    nCarveLeft -= nSize;
    return p;
}

void* LockedArena::Allocate(size_t size) {
    if (size > kMaxArenaBlock) {
        void* p = ::operator new(size);
        LockedPageManager::Instance().LockRange(p, size);
        nBlocksInUse.fetch_add(1, std::memory_order_relaxed);
        return p;
    }
    const int nClass = ClassOf(size);
    void* p = nullptr;
    ThreadCache* cache = CurrentCache();
    if (cache != nullptr && !cache->vFree[nClass].empty()) {
        p = cache->vFree[nClass].back();
        cache->vFree[nClass].pop_back();
    } else {
        std::lock_guard<std::mutex> lock(mutex);
        p = TakeLocked(nClass);
        if (cache != nullptr) {
            // Take the rest of a batch along, so the next blocks come without the mutex.
            // Out of memory halfway through the batch only shortens it.
            try {
                for (size_t i = 1; i < BatchOf(nClass); ++i) cache->vFree[nClass].push_back(TakeLocked(nClass));
            } catch (const std::bad_alloc&) {
            }
        }
    }
    nBlocksInUse.fetch_add(1, std::memory_order_relaxed);
    return p;
}

void LockedArena::Release(void* p, size_t size) {
    if (p == nullptr) return;
    // OPENSSL_cleanse is not optimised away like a memset of memory about to die may be.
    OPENSSL_cleanse(p, size);
    nBlocksInUse.fetch_sub(1, std::memory_order_relaxed);
    if (size > kMaxArenaBlock) {
        LockedPageManager::Instance().UnlockRange(p, size);
        ::operator delete(p);
        return;
    }
    const int nClass = ClassOf(size);
    ThreadCache* cache = CurrentCache();
    if (cache == nullptr) {
        std::lock_guard<std::mutex> lock(mutex);
        vFree[nClass].push_back(p);
        return;
    }
    std::vector<void*>& vLocal = cache->vFree[nClass];
    vLocal.push_back(p);
    const size_t nBatch = BatchOf(nClass);
    if (vLocal.size() > 2 * nBatch) {
        // A thread that only releases (blocks taken elsewhere) gives them back a batch at a
        // time, so no cache grows without bound.
        std::lock_guard<std::mutex> lock(mutex);
        vFree[nClass].insert(vFree[nClass].end(), vLocal.end() - nBatch, vLocal.end());
        vLocal.resize(vLocal.size() - nBatch);
    }
}

bool LockedArena::FreeBlocksAreZero() {
    auto zero = [](const void* p, size_t n) {
        const unsigned char* b = static_cast<const unsigned char*>(p);
        return std::all_of(b, b + n, [](unsigned char c) { return c == 0; });
    };
    std::lock_guard<std::mutex> lock(mutex);
    ThreadCache* cache = CurrentCache();
    for (int c = 0; c < kClasses; ++c) {
        for (void* p : vFree[c])
            if (!zero(p, ClassSize(c))) return false;
        if (cache != nullptr)
            for (void* p : cache->vFree[c])
                if (!zero(p, ClassSize(c))) return false;
    }
    return !nCarveLeft || zero(pCarve, nCarveLeft);
}
