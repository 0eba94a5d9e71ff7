// See netwake.h for the contract.
#include "net/netwake.h"

#include <sys/eventfd.h>
#include <unistd.h>

#include <atomic>
#include <cstdint>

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
