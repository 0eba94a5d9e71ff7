// Medians with their spread, as the benchmarks that run several rounds report them: a
// counter name with the median of its rounds, name_min and name_max beside it, or, for a
// benchmark whose rounds are the library's repetitions, MedianOfRounds. Header only;
// nothing here keeps state.
#pragma once

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdlib>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

namespace bench_spread {

inline double Median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    const size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

// The median of a sample and its extremes, as counters name, name_min and name_max.
inline void SetSpreadCounters(benchmark::State& state, const std::string& strName, const std::vector<double>& v) {
    state.counters[strName] = Median(v);
    state.counters[strName + "_min"] = *std::min_element(v.begin(), v.end());
    state.counters[strName + "_max"] = *std::max_element(v.begin(), v.end());
}

// The same for several samples, each under its name.
inline void SetSpreadCounters(benchmark::State& state,
                              std::initializer_list<std::pair<const char*, const std::vector<double>*>> samples) {
    for (const auto& [pszName, pSample] : samples) SetSpreadCounters(state, pszName, *pSample);
}

// The number of rounds (BENCH_ROUNDS, 3 by default; at least one).
inline int BenchRounds() { return getenv("BENCH_ROUNDS") ? std::max(1, atoi(getenv("BENCH_ROUNDS"))) : 3; }

// For a benchmark whose rounds are the library's repetitions: BENCH_ROUNDS of them (read
// at registration), each round's time and counters reported as their median (_median)
// with the fastest and slowest round (_min, _max) beside the library's mean and deviation;
// only these aggregates are printed. Use as ->Apply(bench_spread::MedianOfRounds).
inline void MedianOfRounds(benchmark::internal::Benchmark* b) {
    b->Repetitions(BenchRounds())
        ->ComputeStatistics("min", [](const std::vector<double>& v) { return *std::min_element(v.begin(), v.end()); })
        ->ComputeStatistics("max", [](const std::vector<double>& v) { return *std::max_element(v.begin(), v.end()); })
        ->DisplayAggregatesOnly(true);
}

}  // namespace bench_spread
