// A rescan that finds a key's outputs in the chain, as after importing a key that owns many
// of them: every transaction is offered the way ScanForWalletTransactions offers it (block
// by block, one bulk handle, records written) and each new one gets its smart time. The
// cost per transaction at 100,000 beside that at 10,000 shows whether adding grows with the
// wallet. The blocks hold 100 transactions each and live only in the block index map.

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "chain/blockindex.h"
#include "chain/chainstate.h"
#include "primitives/block.h"
#include "scratch_wallet_dir.h"
#include "support/timedata.h"
#include "wallet/wallet.h"

namespace {

const int kPerBlock = 100;

class FoundOutputsChain {
public:
    FoundOutputsChain(int nTransactions, const CScript& script) {
        LOCK(cs_main);
        const uint32_t nStart = (uint32_t)(GetAdjustedTime() - 30 * 24 * 3600);
        for (int i = 0; i < nTransactions; i += kPerBlock) {
            auto block = std::make_unique<CBlock>();
            block->nTime = nStart + (uint32_t)i;
            block->nNonce = (uint32_t)i;
            for (int j = i; j < i + kPerBlock && j < nTransactions; j++) {
                CTransaction tx;
                tx.nTime = block->nTime;
                tx.vin.push_back(CTxIn(uint256((uint64_t)j + 1), 0));
                tx.vout.push_back(CTxOut(COIN / 10 * (1 + j % 50), script));
                block->vtx.push_back(tx);
            }
            block->hashMerkleRoot = block->BuildMerkleTree();
            CBlockIndex* pindex = new CBlockIndex(1, 0, *block);
            pindex->phashBlock = &mapBlockIndex.insert(std::make_pair(block->GetHash(), pindex)).first->first;
            vIndex.push_back(pindex);
            vBlocks.push_back(std::move(block));
        }
    }
    ~FoundOutputsChain() {
        LOCK(cs_main);
        for (CBlockIndex* pindex : vIndex) {
            mapBlockIndex.erase(pindex->GetBlockHash());
            delete pindex;
        }
    }
    FoundOutputsChain(const FoundOutputsChain&) = delete;
    FoundOutputsChain& operator=(const FoundOutputsChain&) = delete;

    std::vector<std::unique_ptr<CBlock>> vBlocks;

private:
    std::vector<CBlockIndex*> vIndex;
};

void BM_RescanFindingOutputs(benchmark::State& state) {
    const int nTransactions = (int)state.range(0);
    for (auto _ : state) {
        state.PauseTiming();
        ScratchWalletDir dir("mosvantrel-rescanbench");
        {
            CWallet wallet("wallet.dat");
            bool fFirstRun;
            wallet.LoadWallet(fFirstRun);
            CScript script;
            {
                LOCK(wallet.cs_wallet);
                script = GetScriptForDestination(wallet.GenerateNewKey().GetID());
            }
            FoundOutputsChain chain(nTransactions, script);
            state.ResumeTiming();
            {
                LOCK2(cs_main, wallet.cs_wallet);
                CWalletBulkWrite bulk(wallet);
                int nFound = 0;
                for (const auto& block : chain.vBlocks)
                    for (const CTransaction& tx : block->vtx)
                        if (wallet.AddToWalletIfInvolvingMe(tx, block.get(), true)) nFound++;
                if (nFound != nTransactions) state.SkipWithError("outputs missed");
            }
            state.PauseTiming();
        }
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * nTransactions);
    state.counters["sec_per_tx"] =
        benchmark::Counter((double)nTransactions * state.iterations(),
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_RescanFindingOutputs)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();

}  // namespace
