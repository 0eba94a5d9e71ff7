// Memory for secrets: blocks that are kept out of swap and wiped before release.
// secure_allocator locks the pages of each block (through LockedPageManager) and zeroes
// the block before freeing it; zero_after_free_allocator only zeroes. A system refusal
// to lock is ignored (the block is still wiped). The page manager is thread-safe; its
// mutex is a leaf lock. Unlocking a range that was never locked is an assertion failure.
#pragma once

#include <cassert>
#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include <openssl/crypto.h>

// Counts, per page, how many locked ranges touch it, so the system is asked to lock a
// page only when its first range arrives and to unlock it only when its last one leaves.
// Locker provides bool Lock(const void*, size_t) and bool Unlock(const void*, size_t).
template <class Locker>
class LockedPageManagerBase {
public:
    explicit LockedPageManagerBase(size_t page_size) : page_size(page_size) {
        // The page walk masks addresses, which only works for a power of two.
        assert(!(page_size & (page_size-1)));
        page_mask = ~(page_size - 1);
    }

    // Lock every page the range [p, p+size) touches.
    void LockRange(const void* p, size_t size) {
        std::lock_guard<std::mutex> lock(mutex);
        ForEachPage(p, size, [&](uintptr_t page) {
            auto it = histogram.find(page);
            if (it == histogram.end()) {
                // A refusal (e.g. the process's lock limit) is not fatal: the memory is
                // used unlocked but is still wiped, and the count keeps unlocks balanced.
                locker.Lock(reinterpret_cast<const void*>(page), page_size);
                histogram.insert(std::make_pair(page, 1));
            } else {
                it->second += 1;
            }
        });
    }

    // Release every page the range [p, p+size) touches; pages whose count drops to
    // zero are unlocked.
    void UnlockRange(const void* p, size_t size) {
        std::lock_guard<std::mutex> lock(mutex);
        ForEachPage(p, size, [&](uintptr_t page) {
            auto it = histogram.find(page);
            assert(it != histogram.end());
            // Release builds compile the assertion out; never touch end() then.
            if (it == histogram.end()) return;
            it->second -= 1;
            if (it->second == 0) {
                locker.Unlock(reinterpret_cast<const void*>(page), page_size);
                histogram.erase(it);
            }
        });
    }

    // Number of pages currently locked (for diagnostics and tests).
    int GetLockedPageCount() {
        std::lock_guard<std::mutex> lock(mutex);
        return static_cast<int>(histogram.size());
    }

    // Number of locked ranges touching the page that holds p; 0 when it is not locked.
    int GetPageCount(const void* p) {
        std::lock_guard<std::mutex> lock(mutex);
        auto it = histogram.find(reinterpret_cast<uintptr_t>(p) & page_mask);
        return it == histogram.end() ? 0 : it->second;
    }

    size_t GetPageSize() const { return page_size; }

private:
    // Calls visit(page) for the base address of every page [p, p+size) touches.
    template <typename Visit>
    void ForEachPage(const void* p, size_t size, Visit visit) const {
        if (!size) return;
        const uintptr_t base_addr = reinterpret_cast<uintptr_t>(p);
        const uintptr_t start_page = base_addr & page_mask;
        const uintptr_t end_page = (base_addr + size - 1) & page_mask;
        for (uintptr_t page = start_page; page <= end_page; page += page_size) {
            visit(page);
            if (page == end_page) break;  // guards against wrap-around at the top of memory
        }
    }

    Locker locker;
    std::mutex mutex;
    size_t page_size;
    uintptr_t page_mask;
    // page base address -> number of locked ranges touching it; present iff locked
    std::map<uintptr_t, int32_t> histogram;
};

// The platform's page locker: mlock/munlock (nothing where page locking is missing).
class MemoryPageLocker {
public:
    bool Lock(const void* addr, size_t len);
    bool Unlock(const void* addr, size_t len);
};

// The process-wide page manager, sized with the system page size.
class LockedPageManager : public LockedPageManagerBase<MemoryPageLocker> {
public:
    // The one instance. It is created on first use and never destroyed, so secure
    // blocks held by static objects can still be released during process exit.
    static LockedPageManager& instance;
    static LockedPageManager& Instance();

private:
    LockedPageManager();
};

// Allocator for secrets: locks the pages of every block and wipes it before freeing.
template <typename T>
struct secure_allocator : public std::allocator<T> {
    using base = std::allocator<T>;
    using value_type = T;
    using size_type = std::size_t;
    using difference_type = std::ptrdiff_t;

    secure_allocator() noexcept = default;
    secure_allocator(const secure_allocator&) noexcept = default;
    template <typename U>
    secure_allocator(const secure_allocator<U>&) noexcept {}
    template <typename U>
    struct rebind { using other = secure_allocator<U>; };

    T* allocate(std::size_t n) {
        T* p = base::allocate(n);
        if (p != nullptr) LockedPageManager::Instance().LockRange(p, sizeof(T) * n);
        return p;
    }

    void deallocate(T* p, std::size_t n) {
        if (p != nullptr) {
            // OPENSSL_cleanse is not optimised away like a memset before free may be.
            OPENSSL_cleanse(p, sizeof(T) * n);
            LockedPageManager::Instance().UnlockRange(p, sizeof(T) * n);
        }
        base::deallocate(p, n);
    }
};

template <typename T, typename U>
bool operator==(const secure_allocator<T>&, const secure_allocator<U>&) noexcept { return true; }
template <typename T, typename U>
bool operator!=(const secure_allocator<T>&, const secure_allocator<U>&) noexcept { return false; }

// Allocator for buffers that may pass key records (serialisation streams): wipes
// every block before freeing it, locks nothing.
template <typename T>
struct zero_after_free_allocator : public std::allocator<T> {
    using base = std::allocator<T>;
    using value_type = T;
    using size_type = std::size_t;
    using difference_type = std::ptrdiff_t;

    zero_after_free_allocator() noexcept = default;
    zero_after_free_allocator(const zero_after_free_allocator&) noexcept = default;
    template <typename U>
    zero_after_free_allocator(const zero_after_free_allocator<U>&) noexcept {}
    template <typename U>
    struct rebind { using other = zero_after_free_allocator<U>; };

    void deallocate(T* p, std::size_t n) {
        if (p != nullptr) OPENSSL_cleanse(p, sizeof(T) * n);
        base::deallocate(p, n);
    }
};

template <typename T, typename U>
bool operator==(const zero_after_free_allocator<T>&, const zero_after_free_allocator<U>&) noexcept { return true; }
template <typename T, typename U>
bool operator!=(const zero_after_free_allocator<T>&, const zero_after_free_allocator<U>&) noexcept { return false; }

// Key secrets, the wallet master key and decrypted plaintexts.
typedef std::vector<unsigned char, secure_allocator<unsigned char> > CSecureBytes;
// Passphrases. A text short enough for the string's in-object buffer (15 characters
// here) never reaches the allocator, so callers wipe such objects themselves.
typedef std::basic_string<char, std::char_traits<char>, secure_allocator<char> > CSecureText;
