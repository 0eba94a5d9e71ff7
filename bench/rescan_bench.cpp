// A rescan that finds a key's outputs in the chain, as importprivkey runs it after importing
// a key that owns many of them: ScanForWalletTransactions from the genesis block over a
// test-network chain on disk (every block read from its file, every transaction offered,
// one bulk handle, records written, each new one with its smart time). The block files
// are dropped from the system's cache before each rescan, as a rescan over a chain the
// node wrote long before meets them. The cost per transaction at 100,000 beside that at
// 10,000 shows whether adding grows with the wallet. The blocks hold 100 payments each.
// Rounds are BENCH_ROUNDS repetitions (3 by default), each into a fresh wallet file,
// reported as their median with min and max.

#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <unistd.h>

#include <memory>
#include <string>
#include <vector>

#include <boost/filesystem.hpp>

#include "chain/blockindex.h"
#include "chain/chainstate.h"
#include "common/chain_fixture.h"
#include "crypto/standard.h"
#include "installed_fixture.h"
#include "primitives/block.h"
#include "scratch_wallet_dir.h"
#include "spread.h"
#include "support/options.h"
#include "wallet/wallet.h"

namespace {

const int kPerBlock = 100;

// The test chain with nTransactions payments to one key on top, kPerBlock a block, written
// to the block files of a scratch data directory.
class FoundOutputsChain {
public:
    explicit FoundOutputsChain(int nTransactions) : dir("mosvantrel-rescanbench") {
        installed.reset(new InstalledChain(MinedChain::Get()));
        key.MakeNewKey(true);
        const CScript script = GetScriptForDestination(key.GetPubKey().GetID());
        for (int i = 0; i < nTransactions; i += kPerBlock) {
            std::vector<CTransaction> vtx;
            for (int j = i; j < i + kPerBlock && j < nTransactions; j++) {
                CTransaction tx;
                tx.nTime = installed->Tip()->nTime;
                tx.vin.push_back(CTxIn(uint256((uint64_t)j + 1), 0));
                tx.vout.push_back(CTxOut(COIN / 10 * (1 + j % 50), script));
                vtx.push_back(tx);
            }
            installed->MineAndAppend(vtx);
        }
    }
    ~FoundOutputsChain() { installed.reset(); }

    // Writes the block files out and drops their pages from the system's cache.
    void DropBlockFilesFromCache() const {
        namespace fs = boost::filesystem;
        for (fs::directory_iterator it(GetDataDir()), end; it != end; ++it) {
            const std::string strName = it->path().filename().string();
            if (strName.rfind("blk", 0) != 0 || it->path().extension() != ".dat") continue;
            const int fd = open(it->path().string().c_str(), O_RDONLY | O_CLOEXEC);
            if (fd < 0) continue;
            fdatasync(fd);
            posix_fadvise(fd, 0, 0, POSIX_FADV_DONTNEED);
            close(fd);
        }
    }

    CKey key;

private:
    TestNetScope testnet;
    ScratchWalletDir dir;
    std::unique_ptr<InstalledChain> installed;
};

void BM_RescanFindingOutputs(benchmark::State& state) {
    const int nTransactions = (int)state.range(0);
    FoundOutputsChain& chain = bench_util::InstalledFixture<FoundOutputsChain>(nTransactions);
    static int nWallet = 0;
    for (auto _ : state) {
        state.PauseTiming();
        {
            CWallet wallet("rescan-" + std::to_string(++nWallet) + ".dat");
            bool fFirstRun;
            wallet.LoadWallet(fFirstRun);
            {
                // As importprivkey adds the key: its history unknown.
                LOCK2(cs_main, wallet.cs_wallet);
                wallet.mapKeyMeta[chain.key.GetPubKey().GetID()].nKeyCreateTime = 1;
                wallet.AddKey(chain.key);
                wallet.nEarliestKeyTime = 1;
            }
            chain.DropBlockFilesFromCache();
            state.ResumeTiming();
            int nFound = 0;
            {
                LOCK2(cs_main, wallet.cs_wallet);
                nFound = wallet.ScanForWalletTransactions(pindexGenesisBlock, true);
            }
            state.PauseTiming();
            if (nFound != nTransactions) state.SkipWithError("outputs missed");
        }
        state.ResumeTiming();
    }
    state.SetItemsProcessed(state.iterations() * nTransactions);
    state.counters["sec_per_tx"] =
        benchmark::Counter((double)nTransactions * state.iterations(),
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_RescanFindingOutputs)
    ->Arg(10000)
    ->Arg(100000)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->UseRealTime()
    ->Apply(bench_spread::MedianOfRounds);

}  // namespace
