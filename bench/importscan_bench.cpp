// The import's search for records over a hostile file: 64 MiB of nothing but the first
// byte of the test network's magic, so that every byte starts a false match and no record
// is ever found. LoadExternalBlockFile over it is measured beside reading a file of the
// same size with fread in 64 KiB pieces, the least any import of it costs. Both files
// are read once before the runs, so both come from the system's cache.
//
//   build/bench/mosvantrel_bench --benchmark_filter=ImportScan
// Counters: scan_ms (the import of the hostile file), read_ms (the plain read) and
// scan_ratio (scan / read), the best of 5 runs each.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include <boost/filesystem.hpp>

#include "chain/chainstate.h"
#include "chain/import.h"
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
    fTestNet = true;
    ApplyTestNetParameters();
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

    double scan = -1, read = -1;
    for (auto _ : state) {
        for (int i = 0; i < 5; i++) {
            const double s = ScanMillis(pathHostile);
            const double r = ReadMillis(pathPlain);
            if (s < 0 || r < 0) {
                state.SkipWithError("the hostile file loaded a block, or a file could not be read");
                break;
            }
            scan = scan < 0 ? s : std::min(scan, s);
            read = read < 0 ? r : std::min(read, r);
        }
        state.SetIterationTime(std::max(scan, 0.0) / 1000);
    }
    mapArgs["-datadir"] = strSavedDir;
    ClearDatadirCache();
    boost::system::error_code ignored;
    fs::remove_all(dir, ignored);
    state.counters["MiB"] = (double)(kFileSize >> 20);
    state.counters["scan_ms"] = scan;
    state.counters["read_ms"] = read;
    state.counters["scan_ratio"] = scan / read;
}
BENCHMARK(BM_ImportScanHostileFile)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
