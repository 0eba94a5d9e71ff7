// Writing 10,000 wallet records, as a rescan or a large key-pool top-up does: through a
// fresh handle per record (each close checkpoints the environment) beside one handle for
// the whole run (one checkpoint at its close). Both leave every record durable at the end.

#include <benchmark/benchmark.h>

#include <string>

#include <boost/filesystem.hpp>

#include "support/options.h"
#include "wallet/db.h"
#include "wallet/walletdb.h"

namespace fs = boost::filesystem;

namespace {

const int kRecords = 10000;

// A throw-away data directory with the wallet environment closed on the way in and out.
class ScratchWalletDir {
public:
    ScratchWalletDir() : saved(mapArgs["-datadir"]) {
        bitdb.Close();
        dir = fs::temp_directory_path() / fs::unique_path("mosvantrel-walletbench-%%%%-%%%%");
        fs::create_directories(dir);
        mapArgs["-datadir"] = dir.string();
        ClearDatadirCache();
        CWalletDB("wallet.dat", "cr+");
    }
    ~ScratchWalletDir() {
        bitdb.Close();
        mapArgs["-datadir"] = saved;
        ClearDatadirCache();
        boost::system::error_code ignored;
        fs::remove_all(dir, ignored);
    }

private:
    fs::path dir;
    std::string saved;
};

void BM_WalletWrite_HandlePerRecord(benchmark::State& state) {
    ScratchWalletDir scratch;
    int nRun = 0;
    for (auto _ : state) {
        for (int i = 0; i < kRecords; i++) {
            CWalletDB db("wallet.dat");
            db.WriteName(std::to_string(nRun) + "/" + std::to_string(i), "label");
        }
        nRun++;
    }
    state.SetItemsProcessed(state.iterations() * kRecords);
}
BENCHMARK(BM_WalletWrite_HandlePerRecord)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_WalletWrite_OneHandle(benchmark::State& state) {
    ScratchWalletDir scratch;
    int nRun = 0;
    for (auto _ : state) {
        CWalletDB db("wallet.dat");
        for (int i = 0; i < kRecords; i++)
            db.WriteName(std::to_string(nRun) + "/" + std::to_string(i), "label");
        db.Close();
        nRun++;
    }
    state.SetItemsProcessed(state.iterations() * kRecords);
}
BENCHMARK(BM_WalletWrite_OneHandle)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace
