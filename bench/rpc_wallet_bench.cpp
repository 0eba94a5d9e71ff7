// Wallet commands on a wallet of 10,000 transactions: getbalance (total and over every
// account), listtransactions 10 and of every entry, and listunspent, each beside what it is
// built on (CWallet::GetBalance, CWallet::OrderedTxItems, which listtransactions must take
// whole before it slices, and CWallet::AvailableCoins).
// Every command is called as the server answers a request, short of the socket and the
// HTTP head: the request's text parsed, its method line logged to debug.log in the scratch
// data directory, the command run, its reply written as text.
//
// Then payments and balances from wallets of 10,000 and 100,000 confirmed coins, in blocks
// of a mined test-network chain (real block files and index records, so that a payment's
// inputs are found and checked as the node finds them): sendtoaddress, each payment
// committed, so that every one starts from a wallet the previous one changed; getbalance
// asked again and again, and getbalance after each new block (every coin's depth moved);
// beside the floor of any pass over such a wallet, one walk over its transactions summing
// their unspent values. Compare the sizes: the growth for ten times the coins.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <list>
#include <memory>
#include <string>
#include <vector>

#include "chain/chainstate.h"
#include "chain/mempool.h"
#include "common/chain_fixture.h"
#include "installed_fixture.h"
#include "node/init.h"
#include "rpc/http.h"
#include "rpc/json.h"
#include "rpc/server.h"
#include "rpc/table.h"
#include "spread.h"
#include "support/options.h"
#include "support/timedata.h"
#include "wallet/wallet.h"
#include "scratch_wallet_dir.h"
#include "wallet_payments.h"

namespace {

const int kTransactions = 10000;

// A request's text, as a client sends it.
std::string Request(const std::string& strMethod, const Array& params) {
    return JSONRPCRequest(strMethod, params, Value(1));
}

// One call as the server answers it, short of the socket and the HTTP head; the reply's
// text, or an empty text when the request or the command failed.
std::string CallAsServer(const std::string& strRequest) {
    JSONRequest jreq;
    Value valRequest, result;
    std::string strReply;
    try {
        strReply = JSONRPCExecRequest(strRequest, valRequest, jreq, result);
    } catch (const Object&) {
    } catch (const std::exception&) {
    }
    result.Wipe();
    valRequest.Wipe();
    return strReply;
}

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

// Through the installed fixture like the coin wallets: its 10,000 pooled transactions and its
// data directory go before another group's chain comes, instead of staying in the memory
// pool under every later benchmark of the run.
BenchWallet& Wallet() { return bench_util::InstalledFixture<BenchWallet>(); }

void BM_RPCGetBalance(benchmark::State& state) {
    Wallet();
    const std::string strRequest = Request("getbalance", {});
    for (auto _ : state)
        if (CallAsServer(strRequest).empty()) state.SkipWithError("getbalance failed");
}
BENCHMARK(BM_RPCGetBalance)->Unit(benchmark::kMillisecond)->Apply(bench_spread::MedianOfRounds);

void BM_RPCGetBalanceEveryAccount(benchmark::State& state) {
    Wallet();
    const std::string strRequest = Request("getbalance", {"*", 0});
    for (auto _ : state)
        if (CallAsServer(strRequest).empty()) state.SkipWithError("getbalance failed");
}
BENCHMARK(BM_RPCGetBalanceEveryAccount)->Unit(benchmark::kMillisecond)->Apply(bench_spread::MedianOfRounds);

void BM_WalletGetBalanceReference(benchmark::State& state) {
    CWallet& wallet = *Wallet().wallet;
    for (auto _ : state) {
        LOCK2(cs_main, wallet.cs_wallet);
        benchmark::DoNotOptimize(wallet.GetBalance());
    }
}
BENCHMARK(BM_WalletGetBalanceReference)->Unit(benchmark::kMillisecond)->Apply(bench_spread::MedianOfRounds);

void BM_RPCListTransactions10(benchmark::State& state) {
    Wallet();
    const std::string strRequest = Request("listtransactions", {"*", 10});
    for (auto _ : state)
        if (CallAsServer(strRequest).empty()) state.SkipWithError("listtransactions failed");
}
BENCHMARK(BM_RPCListTransactions10)->Unit(benchmark::kMillisecond)->Apply(bench_spread::MedianOfRounds);

void BM_WalletOrderedTxItemsReference(benchmark::State& state) {
    CWallet& wallet = *Wallet().wallet;
    for (auto _ : state) {
        LOCK2(cs_main, wallet.cs_wallet);
        std::list<CAccountingEntry> acentries;
        benchmark::DoNotOptimize(wallet.OrderedTxItems(acentries, "*"));
    }
}
BENCHMARK(BM_WalletOrderedTxItemsReference)->Unit(benchmark::kMillisecond)->Apply(bench_spread::MedianOfRounds);

// The whole history (10,000 entries, each with its address) and every coin (listunspent 0),
// beside what they are built on: the ordered items above and CWallet::AvailableCoins.
void BM_RPCListTransactionsAll(benchmark::State& state) {
    Wallet();
    const std::string strRequest = Request("listtransactions", {"*", kTransactions});
    for (auto _ : state)
        if (CallAsServer(strRequest).size() < (size_t)kTransactions * 100) state.SkipWithError("listtransactions failed");
}
BENCHMARK(BM_RPCListTransactionsAll)->Unit(benchmark::kMillisecond)->Apply(bench_spread::MedianOfRounds);

void BM_RPCListUnspent(benchmark::State& state) {
    Wallet();
    const std::string strRequest = Request("listunspent", {0});
    for (auto _ : state)
        if (CallAsServer(strRequest).size() < (size_t)kTransactions * 100) state.SkipWithError("listunspent failed");
}
BENCHMARK(BM_RPCListUnspent)->Unit(benchmark::kMillisecond)->Apply(bench_spread::MedianOfRounds);

void BM_WalletAvailableCoinsReference(benchmark::State& state) {
    CWallet& wallet = *Wallet().wallet;
    for (auto _ : state) {
        LOCK2(cs_main, wallet.cs_wallet);
        std::vector<COutput> vCoins;
        wallet.AvailableCoins(vCoins, false);
        benchmark::DoNotOptimize(vCoins.data());
    }
}
BENCHMARK(BM_WalletAvailableCoinsReference)->Unit(benchmark::kMillisecond)->Apply(bench_spread::MedianOfRounds);

// A file-backed wallet of nCoins confirmed coins from a tenth of a coin to five coins (many
// small ones and some larger, as a wallet that receives many payments holds), to 200 of its
// keys, 1,000 a block, with ten more blocks on top so that every coin is past the first
// confirmation tier of coin selection. Installed as the node's wallet while it lives.
class CoinWallet {
public:
    static const int kPerBlock = 1000;
    static const int kKeys = 200;

    explicit CoinWallet(int nCoins) : dir("mosvantrel-sendbench") {
        installed.reset(new InstalledChain(MinedChain::Get()));
        wallet.reset(new CWallet("wallet.dat"));
        bool fFirstRun;
        wallet->LoadWallet(fFirstRun);
        std::vector<CScript> scripts;
        {
            LOCK2(cs_main, wallet->cs_wallet);
            for (int k = 0; k < kKeys; k++) scripts.push_back(GetScriptForDestination(wallet->GenerateNewKey().GetID()));
        }
        MinePaymentsIntoWallet(*installed, *wallet, scripts, nCoins, kPerBlock, 0,
                               [](int n) { return COIN / 10 * (1 + n % 50); });
        for (int i = 0; i < 10; i++) installed->MineAndAppend();
        pwalletMain = wallet.get();
    }
    ~CoinWallet() {
        pwalletMain = nullptr;
        {
            LOCK(cs_main);
            mempool.clear();
        }
        wallet.reset();
        installed.reset();
    }

    void NewBlock() { installed->MineAndAppend(); }

private:
    TestNetScope testnet;
    ScratchWalletDir dir;
    std::unique_ptr<InstalledChain> installed;

public:
    std::unique_ptr<CWallet> wallet;
};

// Built once per size (the benchmarks are grouped by size).
CoinWallet& Coins(int nCoins) { return bench_util::InstalledFixture<CoinWallet>(nCoins); }

void BM_RPCSendToAddress(benchmark::State& state) {
    CoinWallet& coins = Coins((int)state.range(0));
    CKey foreign;
    foreign.MakeNewKey(true);
    const std::string strAddress = KeyAddress(foreign);
    const std::string strRequest = Request("sendtoaddress", {strAddress, 12.3333});
    for (auto _ : state)
        if (CallAsServer(strRequest).find("\"error\":null") == std::string::npos) state.SkipWithError("payment failed");
    benchmark::DoNotOptimize(coins.wallet->mapWallet.size());
}

void BM_RPCGetBalanceRepeated(benchmark::State& state) {
    Coins((int)state.range(0));
    const std::string strRequest = Request("getbalance", {});
    for (auto _ : state)
        if (CallAsServer(strRequest).empty()) state.SkipWithError("getbalance failed");
}

void BM_RPCGetBalanceAfterBlock(benchmark::State& state) {
    CoinWallet& coins = Coins((int)state.range(0));
    const std::string strRequest = Request("getbalance", {});
    for (auto _ : state) {
        state.PauseTiming();
        coins.NewBlock();
        state.ResumeTiming();
        if (CallAsServer(strRequest).empty()) state.SkipWithError("getbalance failed");
    }
}

// The floor: one pass over the wallet's transactions and their spent flags.
void BM_WalletWalkReference(benchmark::State& state) {
    CWallet& wallet = *Coins((int)state.range(0)).wallet;
    for (auto _ : state) {
        LOCK2(cs_main, wallet.cs_wallet);
        int64_t nTotal = 0;
        for (const auto& item : wallet.mapWallet) {
            const CWalletTx& wtx = item.second;
            for (unsigned int i = 0; i < wtx.vout.size(); i++)
                if (!wtx.IsSpent(i)) nTotal += wtx.vout[i].nValue;
        }
        benchmark::DoNotOptimize(nTotal);
    }
}

// Grouped by size, so that each size's wallet is built once. Medians with their spread
// over BENCH_ROUNDS rounds (3 by default); min and max come beside the median.
const bool fCoinWalletBenchmarksRegistered = [] {
    for (int n : {10000, 100000}) {
        std::vector<benchmark::internal::Benchmark*> group = {
            benchmark::RegisterBenchmark("BM_RPCSendToAddress", BM_RPCSendToAddress)
                ->Unit(benchmark::kMillisecond)->Iterations(20),
            benchmark::RegisterBenchmark("BM_RPCGetBalanceRepeated", BM_RPCGetBalanceRepeated)
                ->Unit(benchmark::kMicrosecond),
            benchmark::RegisterBenchmark("BM_RPCGetBalanceAfterBlock", BM_RPCGetBalanceAfterBlock)
                ->Unit(benchmark::kMillisecond)->Iterations(10),
            benchmark::RegisterBenchmark("BM_WalletWalkReference", BM_WalletWalkReference)
                ->Unit(benchmark::kMillisecond),
        };
        for (benchmark::internal::Benchmark* b : group) b->Arg(n)->Apply(bench_spread::MedianOfRounds);
    }
    return true;
}();

}  // namespace
