// The stake modifier of a block whose parent starts a new modifier slot, the computation a
// block-file import runs every third block or so: about 115 candidates in the selection
// window (a block every 184 s on average, times jittered so that some run backwards and
// some repeat), two thirds of them proof-of-stake, all indexed in mapBlockIndex.
// Items are computations; each one generates a modifier.

#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>
#include <random>
#include <vector>

#include "chain/chainstate.h"
#include "chain/stakemodifier.h"
#include "primitives/block.h"
#include "spread.h"
#include "support/hash.h"

namespace {

// The entries are registered in mapBlockIndex for the life of one benchmark run and taken
// out again, so that other benchmarks' chains never see them.
class ModifierChain {
public:
    explicit ModifierChain(int nBlocks) {
        std::mt19937_64 rng(42);
        for (int i = 0; i < nBlocks; i++) {
            uint64_t nSeed = (uint64_t)i | 0x5354414b00000000ULL;
            const uint256 hash = Hash256Bytes(&nSeed, sizeof(nSeed));
            nSeed ^= 1;
            auto e = std::make_unique<CBlockIndex>();
            e->pprev = entries.empty() ? nullptr : entries.back().get();
            e->nHeight = i;
            e->nTime = (uint32_t)(1000000000 + 184 * i + (int64_t)(rng() % 301) - 150);
            if (i % 3 != 0) e->SetStakeBlock();
            e->SetStakeEntropyBit(hash.begin()[0] & 1);
            e->hashProof = Hash256Bytes(&nSeed, sizeof(nSeed));
            e->phashBlock = &mapBlockIndex.emplace(hash, e.get()).first->first;
            uint64_t nModifier = 0;
            bool fGenerated = false;
            ComputeNextStakeModifier(e->pprev, nModifier, fGenerated);
            e->StoreStakeModifier(nModifier, fGenerated);
            if (fGenerated && e->pprev && i > 200) vGeneratingParents.push_back(e->pprev);
            entries.push_back(std::move(e));
        }
    }
    ~ModifierChain() {
        for (const auto& e : entries) mapBlockIndex.erase(e->GetBlockHash());
    }

    std::vector<const CBlockIndex*> vGeneratingParents;

private:
    std::vector<std::unique_ptr<CBlockIndex>> entries;
};

void BM_StakeModifierGeneration(benchmark::State& state) {
    const ModifierChain chain(3000);
    size_t n = 0;
    for (auto _ : state) {
        uint64_t nModifier = 0;
        bool fGenerated = false;
        const bool fOk = ComputeNextStakeModifier(chain.vGeneratingParents[n], nModifier, fGenerated);
        benchmark::DoNotOptimize(fOk);
        benchmark::DoNotOptimize(nModifier);
        if (++n == chain.vGeneratingParents.size()) n = 0;
    }
    state.SetItemsProcessed(state.iterations());
    state.counters["parents"] = (double)chain.vGeneratingParents.size();
}
BENCHMARK(BM_StakeModifierGeneration)->Unit(benchmark::kMicrosecond)->Apply(bench_spread::MedianOfRounds);

}  // namespace
