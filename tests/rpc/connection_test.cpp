// The connection device's waits: what arrives while a read waits is read, and a wait gives
// up at its deadline, at the idle time-out and when the cancel test says so, each within
// about one slice even when the limit is nearer than a slice.
#include <gtest/gtest.h>

#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <thread>

#include "rpc/connection.h"

namespace {

class DeviceTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(socketpair(AF_UNIX, SOCK_STREAM, 0, fds), 0);
        device.Attach(fds[0]);
        ASSERT_FALSE(device.Failed());
    }
    void TearDown() override {
        close(fds[0]);
        close(fds[1]);
    }
    // Milliseconds a failed read took.
    int64_t MillisOfFailedRead() {
        char buf[16];
        const int64_t nStart = GetMonotonicMillis();
        EXPECT_EQ(device.read(buf, sizeof(buf)), -1);
        EXPECT_TRUE(device.Failed());
        return GetMonotonicMillis() - nStart;
    }

    int fds[2];
    SSLIOStreamDevice device{nullptr, false};
};

TEST_F(DeviceTest, ReadsWhatArrivesWhileWaitingAndWritesAll) {
    std::thread writer([this] {
        std::this_thread::sleep_for(std::chrono::milliseconds(250));  // past a few slices
        (void)!::send(fds[1], "hello", 5, 0);
    });
    char buf[16];
    EXPECT_EQ(device.read(buf, sizeof(buf)), 5);
    EXPECT_EQ(std::string(buf, 5), "hello");
    writer.join();

    // More than the socket buffers hold: the write waits for the reader to make room.
    const std::string big(4 << 20, 'b');
    std::atomic<size_t> nRead{0};
    std::thread reader([this, &nRead] {
        char chunk[65536];
        ssize_t n;
        while (nRead < (4u << 20) && (n = ::recv(fds[1], chunk, sizeof(chunk), 0)) > 0) nRead += static_cast<size_t>(n);
    });
    EXPECT_EQ(device.write(big.data(), static_cast<std::streamsize>(big.size())), static_cast<std::streamsize>(big.size()));
    reader.join();
    EXPECT_EQ(nRead.load(), big.size());
    EXPECT_FALSE(device.Failed());
}

TEST_F(DeviceTest, DeadlineNearerThanASliceEndsTheWaitOnTime) {
    // A slice and a third: whole slices would end the wait only after the second one.
    device.SetDeadline(GetMonotonicMillis() + 130);
    const int64_t nMillis = MillisOfFailedRead();
    EXPECT_GE(nMillis, 125);
    EXPECT_LT(nMillis, 195) << "the last slice is cut to the deadline";
    // A failed device stays failed, without waiting again.
    char c;
    const int64_t nStart = GetMonotonicMillis();
    EXPECT_EQ(device.read(&c, 1), -1);
    EXPECT_EQ(device.write("x", 1), -1);
    EXPECT_LT(GetMonotonicMillis() - nStart, 20);
}

TEST_F(DeviceTest, IdleTimeOutEndsASilentWait) {
    device.SetIdleTimeout(150);
    const int64_t nMillis = MillisOfFailedRead();
    EXPECT_GE(nMillis, 145);
    EXPECT_LT(nMillis, 300);
}

TEST_F(DeviceTest, CancelEndsTheWaitWithinASlice) {
    std::atomic<bool> fCancel{false};
    device.SetCancelTest([&fCancel] { return fCancel.load(); });
    std::thread canceller([&fCancel] {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        fCancel = true;
    });
    const int64_t nMillis = MillisOfFailedRead();
    canceller.join();
    EXPECT_GE(nMillis, 45);
    EXPECT_LT(nMillis, 400);
}

TEST_F(DeviceTest, PeerThatClosesEndsTheRead) {
    (void)!::send(fds[1], "ab", 2, 0);
    ::shutdown(fds[1], SHUT_WR);
    char buf[16];
    EXPECT_EQ(device.read(buf, sizeof(buf)), 2);
    EXPECT_LT(MillisOfFailedRead(), 50);
}

}  // namespace
