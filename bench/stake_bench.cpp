// One pass of the stake minter over a wallet of 10,000 deep coins, each in a transaction of
// its own: the first pass reads every coin's index record and block header from disk, a
// pass with nothing changed (same tip, same pool, same coins) takes the kept template and
// the kept stake-input locations. The first pass is the cost every pass had before the
// minter kept its work, so the two are measured side by side; it is the pass a node makes
// after its start, so before each the index database is closed and opened again (untimed):
// the pass meets leveldb's cache empty and no record of the coins' transactions in memory,
// where the fixture that had just written them left them all. The Split passes run over
// the same 10,000 coins as the outputs of one transaction, as a wallet that split its
// balance into many stakes holds them.

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "chain/chainstate.h"
#include "chain/mempool.h"
#include "common/chain_fixture.h"
#include "crypto/standard.h"
#include "index_at_start.h"
#include "installed_fixture.h"
#include "mining/stakeminer.h"
#include "primitives/block.h"
#include "spread.h"
#include "support/timedata.h"
#include "wallet/wallet.h"

namespace {

const int kCoins = 10000;
const int kCoinsPerBlock = 1000;
const int64_t kCoin = 100000000;

// A test-network chain with the coins 20 blocks deep and a stake modifier well past them,
// and a wallet (without a file) that holds them: a transaction a coin, or with fSplit all
// of them in one transaction.
template <bool fSplit>
class StakeWallet {
public:
    StakeWallet() : dir("mosvantrel-stake-bench") {
        installed.reset(new InstalledChain(MinedChain::Get(12, 3000)));
        key.MakeNewKey(true);
        wallet.AddKey(key);
        const CScript script = GetScriptForDestination(key.GetPubKey().GetID());

        const int nBlocks = fSplit ? 1 : kCoins / kCoinsPerBlock;
        for (int b = 0; b < nBlocks; b++) {
            std::vector<CTransaction> vtx;
            const int nTransactions = fSplit ? 1 : kCoinsPerBlock;
            for (int i = 0; i < nTransactions; i++) {
                CTransaction tx;
                tx.nTime = installed->Tip()->nTime;
                tx.vin.push_back(CTxIn(uint256((uint64_t)(b * kCoinsPerBlock + i + 1)), 0));
                for (int n = 0; n < (fSplit ? kCoins : 1); n++) tx.vout.push_back(CTxOut(kCoin, script));
                vtx.push_back(tx);
            }
            CBlockIndex* pindexCoins = installed->MineAndAppend(vtx, installed->Tip()->nTime + 1200);
            for (const CTransaction& tx : vtx) {
                CBlock block;
                block.ReadFromDisk(pindexCoins);
                wallet.AddToWalletIfInvolvingMe(tx, &block, true);
            }
        }
        for (int i = 0; i < 20; i++) installed->MineAndAppend({}, installed->Tip()->nTime + 1200);
        SetMockTime(installed->Tip()->BlockTime() + 600);
    }
    ~StakeWallet() {
        SetMockTime(0);
        installed.reset();
    }

    CWallet wallet;

private:
    TestNetScope testnet;
    PrivateDataDir dir;
    std::unique_ptr<InstalledChain> installed;
    CKey key;
};

template <bool fSplit>
void RunPasses(benchmark::State& state, bool fFirstPass) {
    StakeWallet<fSplit>& sw = bench_util::InstalledFixture<StakeWallet<fSplit>>();
    StakeMinterPass pass;
    std::unique_ptr<CBlock> pblock;
    pass.Run(sw.wallet, pblock);  // opens the search window
    const uint64_t nReadsBefore = sw.wallet.stakeInputCache.Reads();
    for (auto _ : state) {
        if (fFirstPass) {
            state.PauseTiming();
            pass.Reset();
            sw.wallet.stakeInputCache.Retain({});
            bench_util::ReopenIndexAsAtStart();
            state.ResumeTiming();
        }
        SetMockTime(GetTime() + 1);  // one new second to search each pass
        pass.Run(sw.wallet, pblock);
        benchmark::DoNotOptimize(pblock);
    }
    state.counters["coins"] = kCoins;
    state.counters["reads/pass"] =
        (double)(sw.wallet.stakeInputCache.Reads() - nReadsBefore) / (double)state.iterations();
}

void BM_StakeMinterFirstPass(benchmark::State& state) { RunPasses<false>(state, true); }
void BM_StakeMinterUnchangedPass(benchmark::State& state) { RunPasses<false>(state, false); }
void BM_StakeMinterSplitFirstPass(benchmark::State& state) { RunPasses<true>(state, true); }
void BM_StakeMinterSplitUnchangedPass(benchmark::State& state) { RunPasses<true>(state, false); }

BENCHMARK(BM_StakeMinterFirstPass)->Unit(benchmark::kMillisecond)->Apply(bench_spread::MedianOfRounds);
BENCHMARK(BM_StakeMinterUnchangedPass)->Unit(benchmark::kMillisecond)->Apply(bench_spread::MedianOfRounds);
BENCHMARK(BM_StakeMinterSplitFirstPass)->Unit(benchmark::kMillisecond)->Apply(bench_spread::MedianOfRounds);
BENCHMARK(BM_StakeMinterSplitUnchangedPass)->Unit(benchmark::kMillisecond)->Apply(bench_spread::MedianOfRounds);

}  // namespace
