// CreateTransaction from a wallet of 10,000 confirmed coins to 200 of its keys, with its
// file and key pool as the node runs it: listing the spendable outputs, the tiered value
// search over them, the change key reserved from the pool, signing and the fee loop.
// Rounds are BENCH_ROUNDS repetitions (3 by default), reported as median, min and max.

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <list>
#include <string>

#include "chain/blockindex.h"
#include "chain/chainstate.h"
#include "chain/status.h"
#include "chain/txdb.h"
#include "chain/txinputs.h"
#include "common/chain_fixture.h"
#include "installed_fixture.h"
#include "primitives/block.h"
#include "scratch_wallet_dir.h"
#include "spread.h"
#include "support/options.h"
#include "wallet/wallet.h"

namespace {

const int kCoins = 10000;

// A wallet with its file, as the node runs one (the default key pool, from which every
// payment reserves its change key), whose kCoins payments to kKeys of its keys sit in one
// block that is the whole best chain, with an empty index database beside it for the
// supporting-transaction search.
class ConfirmedCoinsWallet : bench_util::NoOtherFixture {
public:
    static const int kKeys = 200;

    ConfirmedCoinsWallet() : dir("mosvantrel-paybench"), wallet("wallet.dat") {
        { CTxDB txdb("cr+"); }
        bool fFirstRun = false;
        wallet.LoadWallet(fFirstRun);

        LOCK2(cs_main, wallet.cs_wallet);
        wallet.TopUpKeyPool();
        std::vector<CScript> scripts;
        for (int k = 0; k < kKeys; k++) {
            const CPubKey key = wallet.GenerateNewKey();
            if (k == 0) wallet.SetDefaultKey(key);
            scripts.push_back(GetScriptForDestination(key.GetID()));
        }
        CBlock block;
        block.nTime = (uint32_t)(GetAdjustedTime() - 3600);
        for (int i = 0; i < kCoins; i++) {
            CTransaction tx;
            tx.nTime = block.nTime - 60;
            tx.vin.push_back(CTxIn(uint256((uint64_t)i + 1), 0));
            // From a tenth of a coin to five coins: many small coins and some larger ones.
            tx.vout.push_back(CTxOut(COIN / 10 * (1 + i % 50), scripts[i % scripts.size()]));
            block.vtx.push_back(tx);
        }
        block.hashMerkleRoot = block.BuildMerkleTree();
        pindex = new CBlockIndex(1, 0, block);
        const uint256 hash = block.GetHash();
        pindex->phashBlock = &mapBlockIndex.insert(std::make_pair(hash, pindex)).first->first;
        pindexGenesisBlock = pindexBest = pindex;
        nBestHeight = pindex->nHeight;
        hashBestChain = hash;

        // Thousands of records: one handle for them all, as a rescan writes them.
        CWalletBulkWrite bulk(wallet);
        for (int i = 0; i < kCoins; i++) {
            CWalletTx wtx(&wallet, block.vtx[i]);
            wtx.hashBlock = hash;
            wtx.nIndex = i;
            wtx.vMerkleBranch = block.GetMerkleBranch(i);
            wallet.AddToWallet(wtx);
        }
    }
    ~ConfirmedCoinsWallet() {
        {
            LOCK(cs_main);
            mapBlockIndex.erase(pindex->GetBlockHash());
            pindexGenesisBlock = pindexBest = nullptr;
            nBestHeight = -1;
            hashBestChain = 0;
            ResetBestChainHeightIndex();
            ResetHardenedPathCache();
        }
        delete pindex;
    }

private:
    ScratchWalletDir dir;

public:
    CWallet wallet;

private:
    CBlockIndex* pindex;
};

void BM_CreateTransaction10kCoins(benchmark::State& state) {
    ConfirmedCoinsWallet coins;
    CKey foreign;
    foreign.MakeNewKey(true);
    const CScript script = GetScriptForDestination(foreign.GetPubKey().GetID());
    for (auto _ : state) {
        CWalletTx wtx;
        CReserveKey reservekey(&coins.wallet);
        int64_t nFee;
        if (!coins.wallet.CreateTransaction(script, 12 * COIN + COIN / 3, wtx, reservekey, nFee))
            state.SkipWithError("creation failed");
    }
}
BENCHMARK(BM_CreateTransaction10kCoins)->Unit(benchmark::kMillisecond)->Apply(bench_spread::MedianOfRounds);

// The same payment with the subset search's coin flips drawn as they used to be: glibc's
// rand(), which takes a lock per call, through the hook.
bool LockedRandCoinFlip() { return (rand() & 1) != 0; }

void BM_CreateTransaction10kCoins_RandReference(benchmark::State& state) {
    bool (*pfnSaved)() = pfnSelectionCoinFlip;
    pfnSelectionCoinFlip = LockedRandCoinFlip;
    BM_CreateTransaction10kCoins(state);
    pfnSelectionCoinFlip = pfnSaved;
}
BENCHMARK(BM_CreateTransaction10kCoins_RandReference)->Unit(benchmark::kMillisecond)
    ->Apply(bench_spread::MedianOfRounds);

// The listing alone, for comparison: what every payment pays before the search starts.
void BM_AvailableCoins10k(benchmark::State& state) {
    ConfirmedCoinsWallet coins;
    LOCK2(cs_main, coins.wallet.cs_wallet);
    for (auto _ : state) {
        std::vector<COutput> vCoins;
        coins.wallet.AvailableCoins(vCoins);
        if (vCoins.size() != (size_t)kCoins) state.SkipWithError("coins missing");
    }
}
BENCHMARK(BM_AvailableCoins10k)->Unit(benchmark::kMillisecond)->Apply(bench_spread::MedianOfRounds);

// A transaction found in a block joins a wallet of 10,000: its smart time looks for the
// newest history entry. Beside it, the reference: building the ordered history once, which
// is what every such addition cost when the rule walked that history.
void BM_AddFoundTransactionTo10k(benchmark::State& state) {
    ConfirmedCoinsWallet coins;
    LOCK2(cs_main, coins.wallet.cs_wallet);
    const CWalletTx& sample = coins.wallet.mapWallet.begin()->second;
    uint64_t nSalt = 1000000;
    for (auto _ : state) {
        CTransaction tx = sample;
        tx.vin[0].prevout.hash = uint256(nSalt++);
        CWalletTx wtx(&coins.wallet, tx);
        wtx.hashBlock = sample.hashBlock;
        // The wallet keeps what it added (a few hundred more than 10,000 at most): erasing
        // behind AddToWallet's back would make it rebuild its history index every time.
        coins.wallet.AddToWallet(wtx);
    }
}
BENCHMARK(BM_AddFoundTransactionTo10k)->Unit(benchmark::kMicrosecond)->Apply(bench_spread::MedianOfRounds);

void BM_OrderedHistory10k_Reference(benchmark::State& state) {
    ConfirmedCoinsWallet coins;
    LOCK2(cs_main, coins.wallet.cs_wallet);
    for (auto _ : state) {
        std::list<CAccountingEntry> acentries;
        TxItems items = coins.wallet.OrderedTxItems(acentries);
        benchmark::DoNotOptimize(items.size());
    }
}
BENCHMARK(BM_OrderedHistory10k_Reference)->Unit(benchmark::kMicrosecond)->Apply(bench_spread::MedianOfRounds);

}  // namespace
