// Wallet commands on a wallet of 10,000 transactions: getbalance (total and over every
// account) and listtransactions 10, each beside what it is built on (CWallet::GetBalance,
// and CWallet::OrderedTxItems, which listtransactions must take whole before it slices).

#include <benchmark/benchmark.h>

#include <list>
#include <memory>
#include <string>

#include "chain/chainstate.h"
#include "chain/mempool.h"
#include "node/init.h"
#include "rpc/table.h"
#include "support/options.h"
#include "wallet/wallet.h"
#include "scratch_wallet_dir.h"

namespace {

const int kTransactions = 10000;

// A file-backed wallet in a scratch data directory, holding kTransactions payments to one
// of its keys (all waiting in the memory pool), installed as the node's wallet while it lives.
class BenchWallet {
public:
    BenchWallet() : dir("mosvantrel-rpcwalletbench") {
        wallet.reset(new CWallet("wallet.dat"));
        bool fFirstRun;
        wallet->LoadWallet(fFirstRun);
        LOCK2(cs_main, wallet->cs_wallet);
        const CScript script = GetScriptForDestination(wallet->GenerateNewKey().GetID());
        CWalletBulkWrite bulk(*wallet);
        for (int i = 0; i < kTransactions; i++) {
            CTransaction tx;
            tx.vin.push_back(CTxIn(uint256((uint64_t)i + 1), 0));
            tx.vout.push_back(CTxOut(1000 + i, script));
            // Waiting in the pool: depth 0, so every transaction makes a listing entry.
            mempool.addUnchecked(tx.GetHash(), tx);
            CWalletTx wtx(wallet.get(), tx);
            wtx.mapTxInfo["comment"] = "payment";
            wallet->AddToWallet(wtx);
        }
        pwalletMain = wallet.get();
    }
    ~BenchWallet() {
        pwalletMain = nullptr;
        {
            LOCK(cs_main);
            mempool.clear();
        }
        wallet.reset();
    }

private:
    ScratchWalletDir dir;

public:
    std::unique_ptr<CWallet> wallet;
};

BenchWallet& Wallet() {
    static BenchWallet w;
    return w;
}

void BM_RPCGetBalance(benchmark::State& state) {
    Wallet();
    for (auto _ : state) benchmark::DoNotOptimize(tableRPC.execute("getbalance", {}));
}
BENCHMARK(BM_RPCGetBalance)->Unit(benchmark::kMillisecond);

void BM_RPCGetBalanceEveryAccount(benchmark::State& state) {
    Wallet();
    for (auto _ : state) benchmark::DoNotOptimize(tableRPC.execute("getbalance", {"*", 0}));
}
BENCHMARK(BM_RPCGetBalanceEveryAccount)->Unit(benchmark::kMillisecond);

void BM_WalletGetBalanceReference(benchmark::State& state) {
    CWallet& wallet = *Wallet().wallet;
    for (auto _ : state) {
        LOCK2(cs_main, wallet.cs_wallet);
        benchmark::DoNotOptimize(wallet.GetBalance());
    }
}
BENCHMARK(BM_WalletGetBalanceReference)->Unit(benchmark::kMillisecond);

void BM_RPCListTransactions10(benchmark::State& state) {
    Wallet();
    for (auto _ : state) benchmark::DoNotOptimize(tableRPC.execute("listtransactions", {"*", 10}));
}
BENCHMARK(BM_RPCListTransactions10)->Unit(benchmark::kMillisecond);

void BM_WalletOrderedTxItemsReference(benchmark::State& state) {
    CWallet& wallet = *Wallet().wallet;
    for (auto _ : state) {
        LOCK2(cs_main, wallet.cs_wallet);
        std::list<CAccountingEntry> acentries;
        benchmark::DoNotOptimize(wallet.OrderedTxItems(acentries, "*"));
    }
}
BENCHMARK(BM_WalletOrderedTxItemsReference)->Unit(benchmark::kMillisecond);

}  // namespace
