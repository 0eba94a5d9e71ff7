// The node's clocks: the system clock (GetTime, replaceable by a mock time in tests)
// and the network-adjusted clock, GetTime plus the median of the clock offsets that
// peers reported in their version messages (AddTimeData), kept within 70 minutes.
// A step of the wall clock (set right, or wrong) moves the peers' offsets with it, so the
// network clock stays where the peers put it. GetAdjustedTime may be called from any
// thread; AddTimeData is called only by the message handler under cs_main, which
// serialises the sample state. GetTimeOffset and the re-basing of the samples take a mutex
// of this unit's own, briefly and holding nothing else, so that the offset is never read
// with the clock it was not measured on; nothing here throws.
#pragma once

#include <algorithm>
#include <atomic>
#include <cassert>
#include <cstdint>
#include <limits>
#include <memory>
#include <set>
#include <type_traits>
#include <vector>

class CNetAddr;

// Seconds since 1970; the mock time instead when one is set.
int64_t GetTime();
// Replaces the system clock for GetTime (0 restores it). For tests only.
void SetMockTime(int64_t nMockTimeIn);
// Wall-clock milliseconds and microseconds since 1970 (never mocked). The wall clock may be
// stepped by hours either way while the node runs: what measures a duration or waits for
// one uses GetSteadyMillis instead.
int64_t GetTimeMillis();
int64_t GetTimeMicros();
// Milliseconds of a clock that only moves forward, at the pace of real time, whatever is
// done to the wall clock; its zero is some moment before the process started. For
// durations and deadlines only: never shown, stored or sent.
int64_t GetSteadyMillis();
inline int64_t GetMillisecondTime() { return GetSteadyMillis(); }
void MilliSleep(int64_t n);
// Sleeps n milliseconds, or until shutdown begins (fShutdown) if that comes first; false
// when it began. Whoever sets fShutdown calls WakeShutdownSleepers next, which ends these
// sleeps at once; without that call a sleep still ends by n. Thread-safe.
bool SleepUnlessShutdown(int64_t n);
void WakeShutdownSleepers();

// Offset in seconds that the network clock adds to GetTime: the peers' median, less any
// step of the wall clock since the samples were taken (one set right by the offset the
// peers gave it then needs none), and 0 where that would pass the 70 minutes.
int64_t GetTimeOffset();
int64_t GetAdjustedTime();
// Records the time a peer reported; one sample per address (ports do not count).
void AddTimeData(const CNetAddr& ip, int64_t nTime);

// A window of the last nSize values with their median; the oldest value leaves first.
template <typename T>
class CMedianFilter {
public:
    CMedianFilter(unsigned int size, T initial_value) : nSize(size) {
        vValues.reserve(size);
        vValues.push_back(initial_value);
        vSorted = vValues;
    }

    void input(T value) {
        if (vValues.size() == nSize) vValues.erase(vValues.begin());
        vValues.push_back(value);
        vSorted = vValues;
        std::sort(vSorted.begin(), vSorted.end());
    }

    // For an even count, the mean of the middle pair truncated toward zero.
    T median() const {
        const size_t size = vSorted.size();
        assert(size > 0 && "size>0");
        if (size & 1) return vSorted[size / 2];
        const T a = vSorted[size / 2 - 1];
        const T b = vSorted[size / 2];
        if constexpr (std::is_integral_v<T> && sizeof(T) <= 8) {
            // The sum of two extreme samples would overflow T.
            return static_cast<T>((static_cast<__int128>(a) + b) / 2);
        } else {
            return (a + b) / 2;
        }
    }

    // Adds delta to every value from arrival position nFrom on; an integer sum that would
    // leave T's range stops at its end.
    void shift(T delta, size_t nFrom = 0) {
        for (size_t i = nFrom; i < vValues.size(); i++) {
            if constexpr (std::is_integral_v<T> && sizeof(T) <= 8) {
                const __int128 sum = static_cast<__int128>(vValues[i]) + delta;
                vValues[i] = static_cast<T>(std::clamp<__int128>(sum, std::numeric_limits<T>::min(),
                                                                 std::numeric_limits<T>::max()));
            } else {
                vValues[i] += delta;
            }
        }
        vSorted = vValues;
        std::sort(vSorted.begin(), vSorted.end());
    }

    int size() const { return static_cast<int>(vValues.size()); }
    unsigned int capacity() const { return nSize; }
    std::vector<T> sorted() const { return vSorted; }

private:
    std::vector<T> vValues;  // arrival order
    std::vector<T> vSorted;  // the same values, ascending
    unsigned int nSize;
};

// The sampling behind AddTimeData over a filter and an offset that the caller owns,
// so that a test can run it on its own state. Not thread-safe; see the header note.
class CTimeOffsetSampler {
public:
    CTimeOffsetSampler(CMedianFilter<int64_t>& samples, std::atomic<int64_t>& offset);
    ~CTimeOffsetSampler();

    // nOffsetSample is the peer's time minus ours.
    void Add(const CNetAddr& ip, int64_t nOffsetSample);
    // Our clock was stepped by nStep seconds since the samples were taken: each peer's
    // sample, the peer's time minus ours, is nStep less now (the local clock's own 0 stays
    // 0), and so is the offset, which goes to 0 where it would pass the 70 minutes.
    void ClockStepped(int64_t nStep);
    // True once the wrong-clock warning has been raised.
    bool Warned() const { return fDone; }

private:
    CMedianFilter<int64_t>& samples_;
    std::atomic<int64_t>& offset_;
    std::unique_ptr<std::set<CNetAddr>> setKnown;  // addresses already sampled
    bool fDone = false;
    unsigned int nInputs = 0;  // samples input; the local 0 leaves once the filter is full
};

// Offsets reported by peers, the local clock's 0 first; at most 200 values.
extern CMedianFilter<int64_t> vTimeOffsets;
