// The import's search for records over a hostile file: 64 MiB of nothing but the first
// byte of the test network's magic, so that every byte starts a false match and no record
// is ever found. LoadExternalBlockFile over it is measured beside reading a file of the
// same size with fread in 64 KiB pieces, the least any import of it costs. Both files
// are read once before the runs, so both come from the system's cache.
//
//   build/bench/mosvantrel_bench --benchmark_filter=ImportScan
// Rounds (BENCH_ROUNDS, 5 here unless set) each run both; counters are medians over the
// rounds with their extremes (_min, _max): scan_ms (the import of the hostile file),
// read_ms (the plain read) and scan_ratio (scan over read of the same round).

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include <boost/filesystem.hpp>

#include "chain/chainstate.h"
#include "chain/import.h"
#include "common/chain_fixture.h"
#include "spread.h"
#include "support/globals.h"
#include "support/logging.h"
#include "support/options.h"

namespace fs = boost::filesystem;

namespace {

const size_t kFileSize = 64 << 20;

double Millis(std::chrono::steady_clock::duration d) {
    return std::chrono::duration<double, std::milli>(d).count();
}

bool WriteFile(const fs::path& path, unsigned char chFill) {
    FILE* file = fopen(path.string().c_str(), "wb");
    if (file == nullptr) return false;
    const std::vector<unsigned char> chunk(1 << 20, chFill);
    bool fOk = true;
    for (size_t n = 0; n < kFileSize && fOk; n += chunk.size()) fOk = fwrite(chunk.data(), 1, chunk.size(), file) == chunk.size();
    return fclose(file) == 0 && fOk;
}

double ReadMillis(const fs::path& path) {
    const auto start = std::chrono::steady_clock::now();
    FILE* file = fopen(path.string().c_str(), "rb");
    if (file == nullptr) return -1;
    std::vector<unsigned char> buffer(65536);
    size_t nTotal = 0, nRead = 0;
    while ((nRead = fread(buffer.data(), 1, buffer.size(), file)) > 0) nTotal += nRead + buffer[nRead - 1];
    fclose(file);
    benchmark::DoNotOptimize(nTotal);
    return Millis(std::chrono::steady_clock::now() - start);
}

double ScanMillis(const fs::path& path) {
    const auto start = std::chrono::steady_clock::now();
    const bool fLoaded = LoadExternalBlockFile(fopen(path.string().c_str(), "rb"));
    const double ms = Millis(std::chrono::steady_clock::now() - start);
    return fLoaded ? -1 : ms;  // nothing in it may load
}

void BM_ImportScanHostileFile(benchmark::State& state) {
    const fs::path dir = fs::temp_directory_path() / fs::unique_path("mosvantrel-scanbench-%%%%-%%%%");
    fs::create_directories(dir);
    const std::string strSavedDir = mapArgs["-datadir"];
    mapArgs["-datadir"] = dir.string();
    ClearDatadirCache();
    // The test network's magic for the duration only: a later group of the same run meets
    // the network it expects.
    const TestNetScope testnet;
    fPrintToDebugger = false;

    const fs::path pathHostile = dir / "hostile.dat";
    const fs::path pathPlain = dir / "plain.dat";
    // The plain file's bytes never begin a magic, so that no search of it could matter.
    const unsigned char chOther = (unsigned char)(pchMessageStart[0] ^ 0x55);
    if (!WriteFile(pathHostile, pchMessageStart[0]) || !WriteFile(pathPlain, chOther)) {
        state.SkipWithError("cannot write the files");
        return;
    }
    ReadMillis(pathHostile);
    ReadMillis(pathPlain);

    // Five rounds unless BENCH_ROUNDS asks otherwise: each is a few milliseconds.
    const int nRounds = getenv("BENCH_ROUNDS") ? bench_spread::BenchRounds() : 5;
    std::vector<double> vScan, vRead, vRatio;
    for (auto _ : state) {
        for (int i = 0; i < nRounds; i++) {
            const double s = ScanMillis(pathHostile);
            const double r = ReadMillis(pathPlain);
            if (s < 0 || r < 0) {
                state.SkipWithError("the hostile file loaded a block, or a file could not be read");
                break;
            }
            vScan.push_back(s);
            vRead.push_back(r);
            vRatio.push_back(s / r);
        }
        state.SetIterationTime(vScan.empty() ? 0.0 : bench_spread::Median(vScan) / 1000);
    }
    mapArgs["-datadir"] = strSavedDir;
    ClearDatadirCache();
    boost::system::error_code ignored;
    fs::remove_all(dir, ignored);
    if (vScan.empty()) return;
    state.counters["MiB"] = (double)(kFileSize >> 20);
    state.counters["rounds"] = (double)vScan.size();
    bench_spread::SetSpreadCounters(state, {{"scan_ms", &vScan}, {"read_ms", &vRead}, {"scan_ratio", &vRatio}});
}
BENCHMARK(BM_ImportScanHostileFile)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
