// A wallet of 10,000 transactions: loading its file, and summing its credit the way a
// balance does (every transaction's credit, first computed, then from the caches). The
// transactions are shaped as a receiving wallet holds them: confirmed (block hash, position
// and merkle branch of a block of a thousand), a signed input, a payment and a change
// output; beside them the default key pool. Every load meets the wallet as start-up does:
// the database environment closed (its cache empty), the file in the system's cache.
// Rounds are BENCH_ROUNDS repetitions (3 by default), reported as median, min and max.

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "chain/chainstate.h"
#include "spread.h"
#include "support/options.h"
#include "wallet/wallet.h"
#include "scratch_wallet_dir.h"

namespace {

const int kTransactions = 10000;

// A data directory with a wallet file of kTransactions payments to one of its keys.
class ScratchWallet {
public:
    ScratchWallet() : dir("mosvantrel-walletbench") {
        CWallet wallet("wallet.dat");
        bool fFirstRun;
        wallet.LoadWallet(fFirstRun);
        LOCK(wallet.cs_wallet);
        CPubKey key = wallet.GenerateNewKey();
        wallet.TopUpKeyPool();
        const CScript script = GetScriptForDestination(key.GetID());
        CKey payer;
        payer.MakeNewKey(true);
        const CScript change = GetScriptForDestination(payer.GetPubKey().GetID());
        // A signature and a compressed key, the size of an ordinary spend's input script.
        CScript scriptSig;
        scriptSig << std::vector<unsigned char>(72, 0x30) << payer.GetPubKey().Raw();
        CWalletDB db("wallet.dat");
        for (int i = 0; i < kTransactions; i++) {
            CTransaction tx;
            tx.nTime = 1700000000 + 60 * i;
            tx.vin.push_back(CTxIn(COutPoint(uint256((uint64_t)i + 1), (unsigned int)(i % 3)), scriptSig));
            tx.vout.push_back(CTxOut(COIN / 10 * (1 + i % 50), script));
            tx.vout.push_back(CTxOut(2000 + i, change));
            CWalletTx wtx(&wallet, tx);
            wtx.hashBlock = uint256((uint64_t)(i / 1000) * 0x9e3779b97f4a7c15ULL + 7);
            wtx.nIndex = 1 + i % 1000;
            for (int level = 0; level < 10; level++)
                wtx.vMerkleBranch.push_back(uint256((uint64_t)i * 16 + (uint64_t)level + 1));
            wtx.nOrderPosition = i;
            wtx.nReceivedTime = tx.nTime;
            wtx.nSmartTime = tx.nTime;
            wtx.mapTxInfo["comment"] = "payment";
            db.WriteTx(tx.GetHash(), wtx);
        }
        db.WriteOrderPosNext(kTransactions);
    }

private:
    ScratchWalletDir dir;
};

void BM_WalletLoad10k(benchmark::State& state) {
    ScratchWallet scratch;
    for (auto _ : state) {
        // As at start: no environment open, so its cache holds none of the file's pages
        // and the load opens it, as start-up's does.
        state.PauseTiming();
        bitdb.Close();
        state.ResumeTiming();
        CWallet wallet("wallet.dat");
        bool fFirstRun;
        if (wallet.LoadWallet(fFirstRun) != LOAD_OK || wallet.mapWallet.size() != (size_t)kTransactions)
            state.SkipWithError("load failed");
    }
    state.SetItemsProcessed(state.iterations() * kTransactions);
}
BENCHMARK(BM_WalletLoad10k)->Unit(benchmark::kMillisecond)->Apply(bench_spread::MedianOfRounds);

void SumCredit(benchmark::State& state, bool fWarmCaches) {
    ScratchWallet scratch;
    CWallet wallet("wallet.dat");
    bool fFirstRun;
    wallet.LoadWallet(fFirstRun);
    LOCK2(cs_main, wallet.cs_wallet);
    for (auto _ : state) {
        if (!fWarmCaches) wallet.MarkDirty();
        int64_t nTotal = 0;
        for (const auto& entry : wallet.mapWallet) nTotal += entry.second.GetCredit();
        benchmark::DoNotOptimize(nTotal);
    }
    state.SetItemsProcessed(state.iterations() * kTransactions);
}

void BM_WalletCredit10k_Computed(benchmark::State& state) { SumCredit(state, false); }
BENCHMARK(BM_WalletCredit10k_Computed)->Unit(benchmark::kMillisecond)->Apply(bench_spread::MedianOfRounds);

void BM_WalletCredit10k_Cached(benchmark::State& state) { SumCredit(state, true); }
BENCHMARK(BM_WalletCredit10k_Cached)->Unit(benchmark::kMicrosecond)->Apply(bench_spread::MedianOfRounds);

}  // namespace
