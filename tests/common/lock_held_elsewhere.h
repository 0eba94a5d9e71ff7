// A lock held by another thread while a test runs the code under test: the node's threads
// busy with the chain or the wallet. The constructor returns once that thread holds the
// lock; Release() (or the destructor) lets it go and joins the thread. The thread lets go
// by itself after the limit, so that code that waits for the lock cannot hang the test for
// good. Test code only; not copyable.
#pragma once

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>

#include "support/sync.h"

class LockHeldElsewhere {
public:
    explicit LockHeldElsewhere(CCriticalSection& cs, std::chrono::seconds limit = std::chrono::seconds(30))
        : holder([this, &cs, limit] {
              LOCK(cs);
              std::unique_lock<std::mutex> lock(m);
              fHeld = true;
              cv.notify_all();
              fLetGoByRequest = cv.wait_for(lock, limit, [this] { return fRelease; });
          })
    {
        std::unique_lock<std::mutex> lock(m);
        cv.wait(lock, [this] { return fHeld; });
    }
    ~LockHeldElsewhere() { Release(); }
    LockHeldElsewhere(const LockHeldElsewhere&) = delete;
    LockHeldElsewhere& operator=(const LockHeldElsewhere&) = delete;

    // Lets the lock go; whether it was still held until now (false once the limit ended it).
    bool Release()
    {
        if (holder.joinable()) {
            {
                std::lock_guard<std::mutex> lock(m);
                fRelease = true;
            }
            cv.notify_all();
            holder.join();
        }
        return fLetGoByRequest;
    }

private:
    std::mutex m;
    std::condition_variable cv;
    bool fHeld = false;
    bool fRelease = false;
    bool fLetGoByRequest = false;
    // Last: started once the members it uses exist.
    std::thread holder;
};
