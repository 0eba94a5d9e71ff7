// A wallet of 10,000 transactions: loading its file, and summing its credit the way a
// balance does (every transaction's credit, first computed, then from the caches).

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "chain/chainstate.h"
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
        const CScript script = GetScriptForDestination(key.GetID());
        CWalletDB db("wallet.dat");
        for (int i = 0; i < kTransactions; i++) {
            CTransaction tx;
            tx.vin.push_back(CTxIn(uint256((uint64_t)i + 1), 0));
            tx.vout.push_back(CTxOut(1000 + i, script));
            tx.vout.push_back(CTxOut(2000 + i, script));
            CWalletTx wtx(&wallet, tx);
            wtx.nOrderPosition = i;
            wtx.nReceivedTime = 1700000000 + i;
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
        CWallet wallet("wallet.dat");
        bool fFirstRun;
        if (wallet.LoadWallet(fFirstRun) != LOAD_OK || wallet.mapWallet.size() != (size_t)kTransactions)
            state.SkipWithError("load failed");
    }
    state.SetItemsProcessed(state.iterations() * kTransactions);
}
BENCHMARK(BM_WalletLoad10k)->Unit(benchmark::kMillisecond);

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
BENCHMARK(BM_WalletCredit10k_Computed)->Unit(benchmark::kMillisecond);

void BM_WalletCredit10k_Cached(benchmark::State& state) { SumCredit(state, true); }
BENCHMARK(BM_WalletCredit10k_Cached)->Unit(benchmark::kMicrosecond);

}  // namespace
