// See netwake.h for the contract.
#include "net/netwake.h"

#include <sys/eventfd.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <mutex>

namespace {

struct SocketWake {
    SocketWake() : fd(eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC)) {}
    const int fd;
    std::atomic<bool> fPending{false};
};

// Never destroyed: other threads may still wake it while the process exits.
SocketWake& TheSocketWake() {
    static SocketWake* const wake = new SocketWake();
    return *wake;
}

struct MessageWake {
    std::mutex mutex;
    std::condition_variable cv;
    std::atomic<bool> fPending{false};
};

MessageWake& TheMessageWake() {
    static MessageWake* const wake = new MessageWake();
    return *wake;
}

}  // namespace

int SocketWakeFd() { return TheSocketWake().fd; }

void WakeSocketHandler() {
    SocketWake& wake = TheSocketWake();
    // One write per pending wake-up: a burst of queued messages costs one system call.
    if (wake.fd < 0 || wake.fPending.exchange(true)) return;
    const uint64_t nOne = 1;
    [[maybe_unused]] const ssize_t nWritten = write(wake.fd, &nOne, sizeof(nOne));
}

void ConsumeSocketWake() {
    SocketWake& wake = TheSocketWake();
    if (wake.fd < 0) return;
    // Cleared before the read: a wake-up raised in between writes again and is not lost.
    wake.fPending = false;
    uint64_t nCount;
    [[maybe_unused]] const ssize_t nRead = read(wake.fd, &nCount, sizeof(nCount));
}

void WakeMessageHandler() {
    MessageWake& wake = TheMessageWake();
    if (wake.fPending.exchange(true)) return;
    // Taken once, so the notification cannot fall between the waiter's test and its wait.
    { std::lock_guard<std::mutex> lock(wake.mutex); }
    wake.cv.notify_one();
}

void ConsumeMessageWake() { TheMessageWake().fPending = false; }

void WaitForMessageWork(int64_t nMaxMillis) {
    MessageWake& wake = TheMessageWake();
    std::unique_lock<std::mutex> lock(wake.mutex);
    wake.cv.wait_for(lock, std::chrono::milliseconds(nMaxMillis), [&] { return wake.fPending.load(); });
}
