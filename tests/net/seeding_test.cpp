/*
 * Drives DNS seeding and the address dumper in-process and judges them by their log text, by the
 * one-shot list and by addrman. The seeding tests fill the global strDNSSeed and then run the
 * thread function on the test's own thread, so results can be read as soon as it returns. The
 * dump-wait tests put the wait on a second thread while the first moves the mocked clock or raises
 * the shutdown flag. These globals outlive a test, so each change has to be undone before the next
 * one runs.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <future>
#include <thread>

#include "common/chain_fixture.h"
#include "common/log_capture.h"
#include "common/thread_wakeups.h"
#include "net/addrman.h"
#include "net/netbase.h"
#include "net/outbound.h"
#include "net/seeding.h"
#include "support/globals.h"
#include "support/timedata.h"

namespace {

// Starts each test at mocked time 1700000000 and empties the seed list, name proxy and one-shots
// after it. addrman is not reset here, so a test that counts its entries must compare with a size
// it read itself.
class Seeding : public ::testing::Test {
protected:
    void SetUp() override { SetMockTime(1700000000); }
    void TearDown() override {
        strDNSSeed.clear();
        SetNameProxy(CService(), 0);
        LOCK(cs_vOneShots);
        vOneShots.clear();
        SetMockTime(0);
    }
};

TEST_F(Seeding, NoSeedIsBuiltIn) {
    EXPECT_TRUE(strDNSSeed.empty());
    const std::string log = CaptureLog([] { ThreadDNSAddressSeed(nullptr); });
    EXPECT_NE(log.find("0 addresses found from DNS seeds\n"), std::string::npos) << log;
}

TEST_F(Seeding, TestNetworkOnlyLogsItsStartAndNothingFound) {
    TestNetScope testnet;
    // A seed is configured on purpose: the zero count then comes from the test network and not
    // from an empty list.
    strDNSSeed = {{"seed", "1.2.3.4"}};
    const std::string log = CaptureLog([] { ThreadDNSAddressSeed(nullptr); });
    EXPECT_EQ(log, "ThreadDNSAddressSeed started\n0 addresses found from DNS seeds\nThreadDNSAddressSeed exited\n");
}

TEST_F(Seeding, WithANameProxySeedsBecomeOneShots) {
    for (int i = 0; i < 10; i++) strDNSSeed.push_back({"label" + std::to_string(i), "seed" + std::to_string(i) + ".example.test"});
    ASSERT_TRUE(SetNameProxy(CService("127.0.0.1:9050"), 5));
    const int nBefore = addrman.size();
    const std::string log = CaptureLog([] { ThreadDNSAddressSeed2(nullptr); });
    EXPECT_NE(log.find("0 addresses found from DNS seeds\n"), std::string::npos) << log;
    LOCK(cs_vOneShots);
    ASSERT_EQ(vOneShots.size(), 10u);
    // The second string of a pair is the host to contact; the first, "label0" here, does not reach
    // the list.
    EXPECT_EQ(vOneShots.front(), "seed0.example.test");
    EXPECT_EQ(addrman.size(), nBefore);
}

// Numeric seed names resolve without asking any name server.
TEST_F(Seeding, SeedAddressesAreThreeToSevenDaysOld) {
    strDNSSeed = {{"9.9.9.9", "1.2.3.4"}, {"9.9.9.9", "1.3.3.4"}};
    std::vector<CNetAddr> vProbe;
    if (!LookupHost("1.2.3.4", vProbe, 0, true)) GTEST_SKIP() << "this machine resolves no IPv4 text with lookups on";
    const std::string log = CaptureLog([] { ThreadDNSAddressSeed2(nullptr); });
    EXPECT_NE(log.find("2 addresses found from DNS seeds\n"), std::string::npos) << log;
    for (const char* text : {"1.2.3.4", "1.3.3.4"}) {
        CAddrInfo info;
        ASSERT_TRUE(addrman.GetEntry(CNetAddr(text), info)) << text;
        EXPECT_EQ(info.GetPort(), 56740);
        // The pair's first string, resolved, becomes the source recorded for the address; the
        // second gave the address itself.
        EXPECT_EQ(info.addrSource, CNetAddr("9.9.9.9"));
        // With the clock at 1700000000 the accepted times run from just above 1699395200 up to and
        // including 1699740800.
        EXPECT_LE(info.nSeenTime, GetTime() - 3 * 86400);
        EXPECT_GT(info.nSeenTime, GetTime() - 7 * 86400);
    }
}

TEST_F(Seeding, DumpAddressesLogsCountAndTime) {
    const std::string log = CaptureLog([] { DumpAddresses(); });
    // The duration after the two spaces differs from run to run, so only its unit is checked
    // below.
    EXPECT_NE(log.find("Flushed " + std::to_string(addrman.size()) + " addresses to peers.dat  "), std::string::npos)
        << log;
    EXPECT_NE(log.find("ms\n"), std::string::npos);
}

// The wait for the next write of the address file ends after its interval of real time
// even when the clock is set back a day meanwhile, and at once when the clock moves on.
TEST_F(Seeding, TheWaitForTheNextAddressDumpOutlastsNoClockSetBack) {
    // Real time is measured with steady_clock, which SetMockTime does not move.
    const auto start = std::chrono::steady_clock::now();
    auto waited = std::async(std::launch::async, [] { WaitForNextAddressDump(2); });
    // Gives the other thread time to enter the wait before the clock changes.
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    SetMockTime(1700000000 - 86400);
    EXPECT_EQ(waited.wait_for(std::chrono::seconds(10)), std::future_status::ready) << "the wait follows the clock set back";
    // Two seconds were asked for; 100 ms are allowed as slack.
    EXPECT_GE(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(1900));
    SetMockTime(1700000000);  // lets a wait that followed the clock end, failed or not
    waited.wait();

    auto moved = std::async(std::launch::async, [] { WaitForNextAddressDump(600); });
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    SetMockTime(1700000000 + 600);
    EXPECT_EQ(moved.wait_for(std::chrono::seconds(5)), std::future_status::ready) << "the node's clock no longer ends it";
}

// The dumper sleeps out its ten minutes: the wait looks at the node's clock every couple of
// seconds, not ten times a second (30 wake-ups in 3 s before), and a shutdown still ends it
// at once.
TEST_F(Seeding, TheWaitForTheNextAddressDumpSleeps) {
    std::atomic<long> nTid{0};
    auto waited = std::async(std::launch::async, [&nTid] {
        nTid = thread_wakeups::CurrentThreadId();
        WaitForNextAddressDump(600);
    });
    while (nTid == 0) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    const long nBefore = thread_wakeups::Count(nTid);
    std::this_thread::sleep_for(std::chrono::seconds(3));
    const long nAfter = thread_wakeups::Count(nTid);
    ASSERT_GE(nBefore, 0);
    // A look every two seconds makes one or two wake-ups in this span, ten a second would make
    // about 30.
    EXPECT_LE(nAfter - nBefore, 5) << "wake-ups of the waiting thread in 3 s";
    // Still waiting, so the low count is not that of a wait that had already returned.
    EXPECT_EQ(waited.wait_for(std::chrono::milliseconds(0)), std::future_status::timeout);

    // The flag goes up before the wake-up call, otherwise a woken sleeper could find it still
    // false and sleep on.
    fShutdown = true;
    WakeShutdownSleepers();
    // The result is kept in a variable so that the global flag is lowered again before anything is
    // reported.
    const bool fEnded = waited.wait_for(std::chrono::seconds(5)) == std::future_status::ready;
    fShutdown = false;
    EXPECT_TRUE(fEnded) << "a shutdown ends the wait";
    waited.wait();
}

}  // namespace
