// CreateTransaction from a wallet of 10,000 confirmed coins: listing the spendable outputs,
// the tiered value search over them, change, signing and the fee loop.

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
#include "support/options.h"
#include "wallet/wallet.h"

namespace {

const int kCoins = 10000;

// A file-less wallet whose kCoins payments sit in one block that is the whole best chain,
// with an empty index database beside it for the supporting-transaction search.
class ConfirmedCoinsWallet : bench_util::NoOtherFixture {
public:
    ConfirmedCoinsWallet() : dir("mosvantrel-paybench") {
        { CTxDB txdb("cr+"); }

        LOCK2(cs_main, wallet.cs_wallet);
        const CPubKey key = wallet.GenerateNewKey();
        wallet.vchDefaultPubKey = key;  // the change key: no pool without a file
        const CScript script = GetScriptForDestination(key.GetID());
        CBlock block;
        block.nTime = (uint32_t)(GetAdjustedTime() - 3600);
        for (int i = 0; i < kCoins; i++) {
            CTransaction tx;
            tx.nTime = block.nTime - 60;
            tx.vin.push_back(CTxIn(uint256((uint64_t)i + 1), 0));
            // From a tenth of a coin to five coins: many small coins and some larger ones.
            tx.vout.push_back(CTxOut(COIN / 10 * (1 + i % 50), script));
            block.vtx.push_back(tx);
        }
        block.hashMerkleRoot = block.BuildMerkleTree();
        pindex = new CBlockIndex(1, 0, block);
        const uint256 hash = block.GetHash();
        pindex->phashBlock = &mapBlockIndex.insert(std::make_pair(hash, pindex)).first->first;
        pindexGenesisBlock = pindexBest = pindex;
        nBestHeight = pindex->nHeight;
        hashBestChain = hash;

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
    PrivateDataDir dir;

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
BENCHMARK(BM_CreateTransaction10kCoins)->Unit(benchmark::kMillisecond);

// The same payment with the subset search's coin flips drawn as they used to be: glibc's
// rand(), which takes a lock per call, through the hook.
bool LockedRandCoinFlip() { return (rand() & 1) != 0; }

void BM_CreateTransaction10kCoins_RandReference(benchmark::State& state) {
    bool (*pfnSaved)() = pfnSelectionCoinFlip;
    pfnSelectionCoinFlip = LockedRandCoinFlip;
    BM_CreateTransaction10kCoins(state);
    pfnSelectionCoinFlip = pfnSaved;
}
BENCHMARK(BM_CreateTransaction10kCoins_RandReference)->Unit(benchmark::kMillisecond);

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
BENCHMARK(BM_AvailableCoins10k)->Unit(benchmark::kMillisecond);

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
BENCHMARK(BM_AddFoundTransactionTo10k)->Unit(benchmark::kMicrosecond);

void BM_OrderedHistory10k_Reference(benchmark::State& state) {
    ConfirmedCoinsWallet coins;
    LOCK2(cs_main, coins.wallet.cs_wallet);
    for (auto _ : state) {
        std::list<CAccountingEntry> acentries;
        TxItems items = coins.wallet.OrderedTxItems(acentries);
        benchmark::DoNotOptimize(items.size());
    }
}
BENCHMARK(BM_OrderedHistory10k_Reference)->Unit(benchmark::kMicrosecond);

}  // namespace
