#include "support/timedata.h"

#include "support/globals.h"
#include "support/logging.h"
#include "support/netaddress.h"
#include "support/ui_interface.h"

#include <arpa/inet.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <limits>
#include <string>
#include <thread>
#include <vector>

#include "test_helpers.h"

namespace {

TEST(MedianFilter, WindowDropsOldestFirst) {
    CMedianFilter<int> filter(3, 0);
    for (int v : {1, 2, 3, 4}) filter.input(v);
    EXPECT_EQ(filter.size(), 3);
    EXPECT_EQ(filter.sorted(), (std::vector<int>{2, 3, 4}));
    EXPECT_EQ(filter.median(), 3);

    // Arrival order, not value, decides what leaves: 4 is oldest after 3, 2.
    CMedianFilter<int> order(3, 4);
    order.input(3);
    order.input(2);
    order.input(9);
    EXPECT_EQ(order.sorted(), (std::vector<int>{2, 3, 9}));
}

struct MedianCase {
    std::vector<int64_t> inputs;  // after the initial value
    int64_t initial;
    int64_t median;
};

TEST(MedianFilter, MedianOfOddAndEvenCounts) {
    const int64_t kMax = std::numeric_limits<int64_t>::max();
    const MedianCase cases[] = {
        {{}, 7, 7},
        {{5}, 1, 3},
        {{2}, 1, 1},                       // 1.5 truncated
        {{0}, -3, -1},                     // -1.5 truncated toward zero, not down
        {{10, 20, 30, 40}, 0, 20},
        {{40, 30, 20, 10, 1000}, 0, 25},
        {{kMax}, kMax, kMax},              // no overflow of the pair's sum
        {{-kMax}, -kMax, -kMax},
    };
    for (const auto& c : cases) {
        CMedianFilter<int64_t> filter(200, c.initial);
        for (int64_t v : c.inputs) filter.input(v);
        EXPECT_EQ(filter.median(), c.median) << "initial " << c.initial << ", " << c.inputs.size() << " inputs";
    }
}

CNetAddr Peer(int n) {
    struct in_addr a;
    a.s_addr = htonl(0x08000000u + static_cast<uint32_t>(n));  // 8.0.0.n
    return CNetAddr(a);
}

// A sampler on private state, with the message box and the log watched.
class TimeSampling : public ::testing::Test {
protected:
    void SetUp() override {
        connection = uiInterface.ThreadSafeMessageBox.connect(
            [this](const std::string& message, const std::string& caption, int style) {
                boxes.push_back({message, caption, style});
            });
        SetMiscWarning("");
    }
    void TearDown() override {
        connection.disconnect();
        SetMiscWarning("");
    }

    // Feeds one new peer per offset.
    void Feed(const std::vector<int64_t>& offsets) {
        for (int64_t offset : offsets) sampler.Add(Peer(nextPeer++), offset);
    }

    struct Box {
        std::string message, caption;
        int style;
    };
    CMedianFilter<int64_t> samples{200, 0};
    std::atomic<int64_t> offset{0};
    CTimeOffsetSampler sampler{samples, offset};
    int nextPeer = 1;
    std::vector<Box> boxes;
    boost::signals2::connection connection;
};

TEST_F(TimeSampling, OffsetFollowsTheMedianOnOddCountsFromFive) {
    Feed({10, 20, 30});
    EXPECT_EQ(offset, 0) << "fewer than five values";
    Feed({40});
    EXPECT_EQ(samples.sorted(), (std::vector<int64_t>{0, 10, 20, 30, 40}));
    EXPECT_EQ(offset, 20);
    Feed({1000});
    EXPECT_EQ(offset, 20) << "an even count changes nothing";
    Feed({50});
    EXPECT_EQ(offset, 30);
}

TEST_F(TimeSampling, SameAddressCountsOnceWhateverThePort) {
    Feed({10, 20, 30});
    sampler.Add(CService(Peer(1), 56740), 4000);
    sampler.Add(CService(Peer(1), 46740), 4000);
    EXPECT_EQ(samples.size(), 4);
    Feed({40});
    EXPECT_EQ(offset, 20);
}

TEST_F(TimeSampling, MedianBeyondSeventyMinutesResetsTheOffset) {
    struct BoundCase {
        int64_t median;
        int64_t offset;
    };
    const BoundCase cases[] = {{4199, 4199}, {-4199, -4199}, {4200, 0}, {-4200, 0}};
    for (const auto& c : cases) {
        CMedianFilter<int64_t> filter(200, 0);
        std::atomic<int64_t> result{0};
        CTimeOffsetSampler own(filter, result);
        // One peer close to our clock keeps the warning out of this case.
        own.Add(Peer(1), 10);
        own.Add(Peer(2), c.median);
        own.Add(Peer(3), c.median);
        own.Add(Peer(4), c.median);
        EXPECT_EQ(result, c.offset) << c.median;
    }

    // A far median does not keep an earlier good offset.
    Feed({100, 100, 100, 100});
    ASSERT_EQ(offset, 100);
    Feed({9000, 9000, 9000, 9000, 9000, 9000});
    EXPECT_EQ(offset, 0);
}

TEST_F(TimeSampling, WarnsOnceWhenNoPeerIsNearOurClock) {
    Feed({5000, 5000, 5000, 5000});
    EXPECT_EQ(offset, 0);
    ASSERT_EQ(boxes.size(), 1u);
    const std::string text =
        "Warning: Please check that your computer's date and time are correct! If your clock is wrong "
        "mosVantrel will not work properly.";
    EXPECT_EQ(boxes[0].message, text + " ");
    EXPECT_EQ(boxes[0].caption, "mosVantrel");
    EXPECT_EQ(boxes[0].style, 0x104);
    EXPECT_EQ(GetMiscWarning(), text);
    EXPECT_TRUE(sampler.Warned());

    Feed({5000, 5000, 5000, 5000});
    EXPECT_EQ(boxes.size(), 1u) << "the warning is shown once per process";
}

TEST_F(TimeSampling, OnePeerWithinFiveMinutesVouchesForOurClock) {
    Feed({5000, 5000, 5000, 100});
    EXPECT_EQ(offset, 0);
    EXPECT_TRUE(boxes.empty());
    EXPECT_FALSE(sampler.Warned());
    EXPECT_TRUE(GetMiscWarning().empty());
}

TEST_F(TimeSampling, PeersExactlyOnOurClockOrFiveMinutesOffDoNotVouch) {
    struct VouchCase {
        int64_t nearest;
        bool warns;
    };
    const VouchCase cases[] = {{0, true}, {300, true}, {-300, true}, {299, false}, {-299, false}, {1, false}};
    for (const auto& c : cases) {
        boxes.clear();
        CMedianFilter<int64_t> filter(200, 0);
        std::atomic<int64_t> result{0};
        CTimeOffsetSampler own(filter, result);
        own.Add(Peer(1), 5000);
        own.Add(Peer(2), 5000);
        own.Add(Peer(3), 5000);
        own.Add(Peer(4), c.nearest);
        EXPECT_EQ(own.Warned(), c.warns) << c.nearest;
        EXPECT_EQ(boxes.size(), c.warns ? 1u : 0u) << c.nearest;
    }
}

TEST_F(TimeSampling, LogsEachSampleAndTheNewOffset) {
    const std::string log = CaptureLog([&] { Feed({10, 20, 30, 130}); });
    EXPECT_NE(log.find("Added time data, samples 2, offset +10 (+0 minutes)\n"), std::string::npos) << log;
    EXPECT_NE(log.find("Added time data, samples 5, offset +130 (+2 minutes)\n"), std::string::npos) << log;
    EXPECT_NE(log.find("nTimeOffset = +20  (+0 minutes)\n"), std::string::npos) << log;
}

// Our clock stepped after the samples: each peer's sample moves by the step, the local 0
// stays, and the offset follows (to 0 once past the bound). A clock an hour slow that the
// peers corrected, then set right, needs no correction any more.
TEST_F(TimeSampling, AClockStepMovesThePeersSamplesAndTheOffset) {
    Feed({3600, 3600, 3600, 3600});
    ASSERT_EQ(offset, 3600);
    sampler.ClockStepped(3600);
    EXPECT_EQ(samples.sorted(), (std::vector<int64_t>{0, 0, 0, 0, 0}));
    EXPECT_EQ(offset, 0);
    // The next peers, measured against the new clock, agree with the moved samples.
    Feed({5, 5});
    EXPECT_EQ(offset, 0);

    struct StepCase {
        int64_t nStep, nOffset;
    };
    for (const auto& c : {StepCase{-600, 620}, StepCase{600, -580}, StepCase{-4179, 4199}, StepCase{-4180, 0},
                          StepCase{int64_t(1) << 62, 0}}) {
        CMedianFilter<int64_t> filter(200, 0);
        std::atomic<int64_t> result{0};
        CTimeOffsetSampler own(filter, result);
        for (int i = 0; i < 4; i++) own.Add(Peer(300 + i), 20);
        ASSERT_EQ(result, 20);
        own.ClockStepped(c.nStep);
        EXPECT_EQ(result, c.nOffset) << c.nStep;
        std::vector<int64_t> expected(4, 20 - c.nStep);
        expected.push_back(0);  // the local clock's own sample stays
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(filter.sorted(), expected) << c.nStep;
    }

    // Extreme samples saturate rather than wrap.
    CMedianFilter<int64_t> filter(5, 0);
    filter.input(std::numeric_limits<int64_t>::max());
    filter.input(std::numeric_limits<int64_t>::min());
    filter.shift(-100, 1);
    filter.shift(100, 1);
    EXPECT_EQ(filter.sorted(), (std::vector<int64_t>{std::numeric_limits<int64_t>::min() + 100, 0,
                                                     std::numeric_limits<int64_t>::max()}));
}

TEST_F(TimeSampling, TheWindowStopsAtTwoHundredValues) {
    std::vector<int64_t> offsets(198, 60);
    Feed(offsets);
    ASSERT_EQ(samples.size(), 199);
    EXPECT_EQ(offset, 60);
    // From here on every count is even: 200 values, the oldest leaving each time.
    Feed({-600, -600, -600, -600});
    EXPECT_EQ(samples.size(), 200);
    EXPECT_EQ(offset, 60);
}

// The process-wide clock: the only test that touches the global samples.
TEST(AdjustedTime, AddsThePeersMedianToTheClock) {
    const int64_t kNow = 1600000000;
    SetMockTime(kNow);
    EXPECT_EQ(GetTime(), kNow);
    EXPECT_EQ(GetAdjustedTime(), kNow + GetTimeOffset());

    for (int i = 0; i < 4; ++i) AddTimeData(Peer(100 + i), kNow + 10 * (i + 1));
    EXPECT_EQ(GetTimeOffset(), 20);
    EXPECT_EQ(GetAdjustedTime(), kNow + 20);

    // Absurd peer times only enter the median; they cannot overflow the difference.
    AddTimeData(Peer(200), std::numeric_limits<int64_t>::min());
    AddTimeData(Peer(201), std::numeric_limits<int64_t>::max());
    EXPECT_EQ(vTimeOffsets.size(), 7);
    EXPECT_EQ(GetTimeOffset(), 20);

    SetMockTime(0);
    EXPECT_GT(GetTime(), kNow);
}

}  // namespace

namespace {

// A sleep until shutdown ends when shutdown begins, not when its time is up, on every
// thread sleeping; with the flag already up it does not sleep at all; without a shutdown
// it sleeps its time and says so.
TEST(ShutdownSleep, EndsForEverySleeperWhenShutdownBegins) {
    fShutdown = false;
    EXPECT_TRUE(SleepUnlessShutdown(1));

    const int64_t nStart = GetTimeMillis();
    std::vector<std::thread> vSleepers;
    std::atomic<int> nWoken{0};
    for (int i = 0; i < 4; i++)
        vSleepers.emplace_back([&] {
            if (!SleepUnlessShutdown(600000)) nWoken++;
        });
    MilliSleep(50);
    fShutdown = true;
    WakeShutdownSleepers();
    for (std::thread& sleeper : vSleepers) sleeper.join();
    EXPECT_EQ(nWoken.load(), 4);
    // Far below the ten minutes asked for: the sleepers were woken, not timed out.
    EXPECT_LT(GetTimeMillis() - nStart, 60000);

    EXPECT_FALSE(SleepUnlessShutdown(600000));
    fShutdown = false;
}

}  // namespace
