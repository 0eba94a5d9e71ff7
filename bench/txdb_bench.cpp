// Reads through an index object while its write batch is open, as a long reorganisation
// does: the cost per read must not grow with the number of writes already in the batch.
// The full-replay lookup is measured beside it as the reference it replaced.

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "chain/txdb.h"
#include "common/chain_fixture.h"
#include "primitives/block.h"
#include "spread.h"
#include "support/options.h"

namespace {

uint256 KeyHash(int64_t i) { return uint256(0x9e3779b97f4a7c15ULL * (uint64_t)(i + 1)); }

void BM_ReadInsideOpenBatch(benchmark::State& state) {
    const int64_t nWrites = state.range(0);
    PrivateDataDir scratch("mosvantrel-bench");
    CTxDB db("cr+");
    db.TxnBegin();
    for (int64_t i = 0; i < nWrites; i++)
        db.UpdateTxIndex(KeyHash(i), CTxIndex(CDiskTxPos(1, (uint32_t)i, (uint32_t)i + 100), 2));

    int64_t i = 0;
    CTxIndex txindex;
    for (auto _ : state) {
        bool fFound = db.ReadTxIndex(KeyHash(i), txindex);
        benchmark::DoNotOptimize(fFound);
        i = (i + 7919) % nWrites;
    }
    db.TxnDiscard();
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_ReadInsideOpenBatch)->Arg(100)->Arg(1000)->Arg(10000)->Arg(100000)
    ->Apply(bench_spread::MedianOfRounds);

// The lookup as a replay of the whole batch: linear in the batch's size.
void BM_ReplayLookupReference(benchmark::State& state) {
    const int64_t nWrites = state.range(0);
    leveldb::WriteBatch batch;
    std::vector<std::string> keys;
    for (int64_t i = 0; i < nWrites; i++) {
        CDataStream ss(SERIAL_DISK, SERIAL_DEFAULT_VERSION);
        ss << std::make_pair(std::string("tx"), KeyHash(i));
        keys.push_back(ss.str());
        batch.Put(keys.back(), std::string(40, 'v'));
    }
    int64_t i = 0;
    for (auto _ : state) {
        std::string value;
        bool fDeleted = false;
        CBatchScanner scanner;
        scanner.needle = keys[i];
        scanner.deleted = &fDeleted;
        scanner.foundValue = &value;
        batch.Iterate(&scanner);
        benchmark::DoNotOptimize(scanner.foundEntry);
        i = (i + 7919) % nWrites;
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_ReplayLookupReference)->Arg(100)->Arg(1000)->Arg(10000)->Arg(100000)
    ->Apply(bench_spread::MedianOfRounds);

}  // namespace
