#include "support/timedata.h"

#include "support/globals.h"
#include "support/logging.h"
#include "support/netaddress.h"
#include "support/ui_interface.h"

#include <sys/time.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <ctime>
#include <limits>
#include <mutex>
#include <thread>

namespace {

std::atomic<int64_t> nMockTime{0};
std::atomic<int64_t> nTimeOffset{0};

// The wall clock minus the time since boot (milliseconds) when the peers' samples were
// last brought up to date: their clock. The difference holds while the wall clock runs, is
// slewed or the machine sleeps (the time since boot counts a suspend, unlike the steady
// clock), and moves by exactly a step. Guarded, with nTimeOffset's writes, by
// OffsetMutex, so that a reader never pairs an offset with the other clock.
int64_t nSamplesClockMillis = 0;
bool fSamplesClockSet = false;

std::mutex& OffsetMutex() {
    static std::mutex* const mutex = new std::mutex();  // never destroyed: read by any thread
    return *mutex;
}

int64_t BootMillis() {
#ifdef CLOCK_BOOTTIME
    struct timespec ts;
    if (clock_gettime(CLOCK_BOOTTIME, &ts) == 0)
        return static_cast<int64_t>(ts.tv_sec) * 1000 + ts.tv_nsec / 1000000;
#endif
    return GetSteadyMillis();
}

int64_t WallMinusBootMillis() { return GetTimeMillis() - BootMillis(); }

// Whole seconds the wall clock was stepped since nSamplesClockMillis (rounded: the two
// clocks are read one after the other). Under OffsetMutex.
int64_t ClockStepSeconds() {
    if (!fSamplesClockSet) return 0;
    const int64_t nMillis = WallMinusBootMillis() - nSamplesClockMillis;
    return nMillis >= 0 ? (nMillis + 500) / 1000 : -((-nMillis + 500) / 1000);
}

// Beyond this the peers' median is treated as a sign of a wrong clock, not used.
constexpr int64_t kMaxAdjustSeconds = 70 * 60 - 1;
// A peer this close to our clock (but not exactly on it) vouches for the clock.
constexpr int64_t kCloseEnoughSeconds = 5 * 60;

// A peer reports any 64-bit time; keep the difference representable and its
// absolute value too.
int64_t ClockDifference(int64_t nPeerTime, int64_t nNow) {
    const __int128 diff = static_cast<__int128>(nPeerTime) - nNow;
    const int64_t kLimit = std::numeric_limits<int64_t>::max();
    if (diff > kLimit) return kLimit;
    if (diff < -kLimit) return -kLimit;
    return static_cast<int64_t>(diff);
}

void WarnClockLooksWrong() {
    const std::string strMessage = _(
        "Warning: Please check that your computer's date and time are correct! If your "
        "clock is wrong mosVantrel will not work properly.");
    SetMiscWarning(strMessage);
    OutputDebugStringF("*** %s\n", strMessage.c_str());
    uiInterface.ThreadSafeMessageBox(strMessage + " ", std::string("mosVantrel"),
                                     STYLE_OK | STYLE_ICON_EXCLAMATION);
}

}  // namespace

CMedianFilter<int64_t> vTimeOffsets(200, 0);

int64_t GetTime() {
    const int64_t nMock = nMockTime.load();
    if (nMock) return nMock;
    return static_cast<int64_t>(time(nullptr));
}

void SetMockTime(int64_t nMockTimeIn) { nMockTime.store(nMockTimeIn); }

int64_t GetTimeMicros() {
    struct timeval tv;
    gettimeofday(&tv, nullptr);
    return static_cast<int64_t>(tv.tv_sec) * 1000000 + tv.tv_usec;
}

int64_t GetTimeMillis() { return GetTimeMicros() / 1000; }

int64_t GetSteadyMillis() {
    return std::chrono::duration_cast<std::chrono::milliseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

void MilliSleep(int64_t n) { std::this_thread::sleep_for(std::chrono::milliseconds(n)); }

namespace {

std::mutex& ShutdownSleepMutex() {
    static std::mutex* const mutex = new std::mutex();  // never destroyed: sleepers may outlive statics
    return *mutex;
}

std::condition_variable& ShutdownSleepCondition() {
    static std::condition_variable* const cond = new std::condition_variable();
    return *cond;
}

}  // namespace

bool SleepUnlessShutdown(int64_t n) {
    std::unique_lock<std::mutex> lock(ShutdownSleepMutex());
    return !ShutdownSleepCondition().wait_for(lock, std::chrono::milliseconds(std::max<int64_t>(n, 0)),
                                              [] { return fShutdown.load(); });
}

void WakeShutdownSleepers() {
    // Taking the lock orders this after any sleeper's look at the flag: it then either saw
    // the flag or is waiting, and the notification reaches it.
    { std::lock_guard<std::mutex> lock(ShutdownSleepMutex()); }
    ShutdownSleepCondition().notify_all();
}

int64_t GetTimeOffset() {
    std::lock_guard<std::mutex> lock(OffsetMutex());
    const int64_t nOffset = nTimeOffset.load();
    // A zero offset means our clock was taken as right (or no peers): it follows the clock.
    if (nOffset == 0) return 0;
    const int64_t nCorrected = nOffset - ClockStepSeconds();
    return std::llabs(nCorrected) <= kMaxAdjustSeconds ? nCorrected : 0;
}

int64_t GetAdjustedTime() { return GetTime() + GetTimeOffset(); }

void AddTimeData(const CNetAddr& ip, int64_t nTime) {
    // Only the message handler calls this, under cs_main.
    static CTimeOffsetSampler sampler(vTimeOffsets, nTimeOffset);
    // A step of the wall clock since the last sample moved every peer's offset by as much:
    // mixed with new ones unchanged, the median would count the step against our clock.
    // The offset and its clock change together; the sample itself is added outside the
    // mutex, on the clock as it is now, since its warning may wait for the user interface.
    int64_t nStep;
    {
        std::lock_guard<std::mutex> lock(OffsetMutex());
        nStep = ClockStepSeconds();
        if (nStep != 0) sampler.ClockStepped(nStep);
        nSamplesClockMillis = WallMinusBootMillis();
        fSamplesClockSet = true;
    }
    if (nStep != 0)
        OutputDebugStringF("The clock was stepped %+lld s since the last time sample\n", static_cast<long long>(nStep));
    sampler.Add(ip, ClockDifference(nTime, GetTime()));
}

CTimeOffsetSampler::CTimeOffsetSampler(CMedianFilter<int64_t>& samples, std::atomic<int64_t>& offset)
    : samples_(samples), offset_(offset), setKnown(std::make_unique<std::set<CNetAddr>>()) {}

CTimeOffsetSampler::~CTimeOffsetSampler() = default;

void CTimeOffsetSampler::Add(const CNetAddr& ip, int64_t nOffsetSample) {
    // One sample per address for the life of the process, whatever port it came from,
    // so that one host cannot move our clock by connecting many times.
    if (!setKnown->insert(ip).second) return;

    samples_.input(nOffsetSample);
    nInputs++;
    OutputDebugStringF("Added time data, samples %d, offset %+lld (%+lld minutes)\n", samples_.size(),
                       static_cast<long long>(nOffsetSample), static_cast<long long>(nOffsetSample / 60));

    // Recompute only on an odd count, where the median is one real sample.
    if (samples_.size() < 5 || (samples_.size() & 1) == 0) return;

    const int64_t nMedian = samples_.median();
    const std::vector<int64_t> vSorted = samples_.sorted();
    if (std::llabs(nMedian) <= kMaxAdjustSeconds) {
        offset_.store(nMedian);
    } else {
        // Resetting rather than keeping an older offset: a far median means the peers
        // disagree with us too much to trust any correction.
        offset_.store(0);
        const bool fClockVouched = std::any_of(vSorted.begin(), vSorted.end(), [](int64_t nOffset) {
            return nOffset != 0 && std::llabs(nOffset) < kCloseEnoughSeconds;
        });
        if (!fDone && !fClockVouched) {
            fDone = true;
            WarnClockLooksWrong();
        }
    }
    if (fDebug) {
        for (int64_t n : vSorted) OutputDebugStringF("%+lld  ", static_cast<long long>(n));
        OutputDebugStringF("|  ");
    }
    const int64_t nOffset = offset_.load();
    OutputDebugStringF("nTimeOffset = %+lld  (%+lld minutes)\n", static_cast<long long>(nOffset),
                       static_cast<long long>(nOffset / 60));
}

void CTimeOffsetSampler::ClockStepped(int64_t nStep) {
    // The local 0 is first in arrival order until a full filter has dropped it.
    const bool fLocalHeld = nInputs < samples_.capacity();
    samples_.shift(-nStep, fLocalHeld ? 1 : 0);
    const int64_t nOffset = offset_.load();
    if (nOffset == 0) return;
    const int64_t nCorrected = nOffset - nStep;
    offset_.store(std::llabs(nCorrected) <= kMaxAdjustSeconds ? nCorrected : 0);
}
