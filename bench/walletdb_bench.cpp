// Writing 10,000 wallet records, as a rescan or a large key-pool top-up does: through a
// fresh handle per record (each close checkpoints the environment) beside one handle for
// the whole run (one checkpoint at its close). Both leave every record durable at the end.

#include <benchmark/benchmark.h>

#include <string>

#include "spread.h"
#include "support/options.h"
#include "wallet/db.h"
#include "wallet/walletdb.h"
#include "scratch_wallet_dir.h"

namespace {

const int kRecords = 10000;

// A scratch wallet directory holding an empty wallet file.
class EmptyWalletFile {
public:
    EmptyWalletFile() : dir("mosvantrel-walletbench") { CWalletDB("wallet.dat", "cr+"); }

private:
    ScratchWalletDir dir;
};

void BM_WalletWrite_HandlePerRecord(benchmark::State& state) {
    EmptyWalletFile scratch;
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
BENCHMARK(BM_WalletWrite_HandlePerRecord)->Unit(benchmark::kMillisecond)->Iterations(1)
    ->Apply(bench_spread::MedianOfRounds);

void BM_WalletWrite_OneHandle(benchmark::State& state) {
    EmptyWalletFile scratch;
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
BENCHMARK(BM_WalletWrite_OneHandle)->Unit(benchmark::kMillisecond)->Iterations(3)
    ->Apply(bench_spread::MedianOfRounds);

}  // namespace
