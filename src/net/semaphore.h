// The outbound-connection slots: CSemaphore, a count with a condition variable to wait on,
// and CSemaphoreGrant, the holding of at most one unit, given back when it is released or
// destroyed. A grant is used by one thread at a time; it can hand its unit over to another
// grant (an outbound node keeps its unit until the socket handler removes the node). The
// semaphore's mutex is held only while the count changes. Nothing here throws.
#pragma once

#include <condition_variable>
#include <mutex>

class CSemaphore {
private:
    std::condition_variable condition;
    std::mutex mutex;
    int value;

public:
    explicit CSemaphore(int init) : value(init) {}

    // Blocks while no unit is free, then takes one.
    void wait() {
        std::unique_lock<std::mutex> lock(mutex);
        condition.wait(lock, [this] { return value >= 1; });
        value--;
    }

    bool try_take() {
        std::lock_guard<std::mutex> lock(mutex);
        if (value < 1) return false;
        value--;
        return true;
    }

    void give() {
        {
            std::lock_guard<std::mutex> lock(mutex);
            value++;
        }
        condition.notify_one();
    }

    // The free units, for diagnostics and tests.
    int available() {
        std::lock_guard<std::mutex> lock(mutex);
        return value;
    }
};

class CSemaphoreGrant {
private:
    CSemaphore* sem;
    bool fHaveGrant;

public:
    void TakeSlot() {
        if (fHaveGrant || sem == nullptr) return;
        sem->wait();
        fHaveGrant = true;
    }

    bool TryTakeSlot() {
        if (!fHaveGrant && sem != nullptr && sem->try_take()) fHaveGrant = true;
        return fHaveGrant;
    }

    void ReturnSlot() {
        if (!fHaveGrant) return;
        sem->give();
        fHaveGrant = false;
    }

    // Moves the unit (if any) to grant, which first gives back any unit it held.
    void HandOverTo(CSemaphoreGrant& grant) {
        grant.ReturnSlot();
        grant.sem = sem;
        grant.fHaveGrant = fHaveGrant;
        sem = nullptr;
        fHaveGrant = false;
    }

    CSemaphoreGrant() : sem(nullptr), fHaveGrant(false) {}
    explicit CSemaphoreGrant(CSemaphore& sema, bool fTry = false) : sem(&sema), fHaveGrant(false) {
        if (fTry)
            TryTakeSlot();
        else
            TakeSlot();
    }
    CSemaphoreGrant(const CSemaphoreGrant&) = delete;
    CSemaphoreGrant& operator=(const CSemaphoreGrant&) = delete;
    ~CSemaphoreGrant() { ReturnSlot(); }

    explicit operator bool() const { return fHaveGrant; }
};
