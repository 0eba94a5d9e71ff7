// Connecting a block of many spends of one wide transaction, beside a block of the same size
// whose spends spread over narrow ones: a payer (or a staking wallet) splits its coins into
// 10,000 outputs, and a later block spends 4,000 of them; the reference block spends as many
// outputs of 40 transactions of 100 outputs each. Both kinds of parents are confirmed in one
// block below, every spend is signed and pays an ordinary fee, and the two blocks are the
// same size within a thousandth (signatures differ in length by a byte or two). ConnectBlock
// runs as the best-chain code runs it (inside an index transaction, discarded after each run
// so that every run meets the same chain; the node's logging and its default signature-check
// threads), with the signature cache emptied before each run, as for a block of transactions
// the node has not seen.
//
//   build/bench/mosvantrel_bench --benchmark_filter=ConnectManySpends
// Rounds (BENCH_ROUNDS, 3 by default) each connect both blocks, which goes first alternating;
// counters are medians over the rounds with their extremes (_min, _max): wide_ms and
// narrow_ms, wide_ratio (wide over narrow of the same round), and reads_wide and
// reads_narrow, the spent transactions read from block files per connection.

#include <benchmark/benchmark.h>

#include <chrono>
#include <stdexcept>
#include <memory>
#include <string>
#include <vector>

#include "chain/chainstate.h"
#include "chain/connect.h"
#include "chain/txdb.h"
#include "chain/txinputs.h"
#include "common/chain_fixture.h"
#include "crypto/sighash.h"
#include "installed_fixture.h"
#include "primitives/block.h"
#include "spread.h"
#include "support/serialize.h"
#include "support/version.h"

namespace {

const int kWideOutputs = 10000;
const int kNarrowParents = 40;
const int kNarrowOutputs = 100;
const int kSpends = kNarrowParents * kNarrowOutputs;
const int64_t kCoin = 100000000;
const int64_t kFee = 1000000;

using bench_spread::BenchRounds;
using bench_spread::Median;
using bench_spread::SetSpreadCounters;

// A block written to the block files on top of the tip with an index entry of its own, not
// in mapBlockIndex: what the best-chain code connects.
struct StagedBlock {
    CBlock block;
    uint256 hash;
    CBlockIndex index;
};

class ManySpendsOfOneParent {
public:
    ManySpendsOfOneParent() : dir("mosvantrel-connect-bench") {
        installed.reset(new InstalledChain(MinedChain::Get()));
        key.MakeNewKey(true);
        const CScript script = PayToKeyHash(key);

        // The wide parent spends the coinbase of block 1, each narrow one a made-up output
        // (the parents' own inputs are never judged here).
        const CTransaction& coinbase = installed->Mined().Coinbase(1);
        CTransaction wide = MakeSignedSpend(coinbase, 0, installed->Mined().Key(1),
                                            std::vector<CTxOut>(kWideOutputs, CTxOut(kCoin, script)));
        std::vector<CTransaction> vParents = {wide};
        for (int p = 0; p < kNarrowParents; p++) {
            CTransaction narrow;
            narrow.nTime = wide.nTime;
            narrow.vin.push_back(CTxIn(uint256((uint64_t)(p + 1)), 0));
            narrow.vout.assign(kNarrowOutputs, CTxOut(kCoin, script));
            vParents.push_back(narrow);
        }
        installed->MineAndAppend(vParents, installed->Tip()->nTime + 600);

        std::vector<CTransaction> vWideSpends, vNarrowSpends;
        for (int i = 0; i < kSpends; i++) {
            const CTxOut paid(kCoin - kFee, script);
            vWideSpends.push_back(MakeSignedSpend(wide, (unsigned int)i, key, {paid}));
            vNarrowSpends.push_back(
                MakeSignedSpend(vParents[1 + i / kNarrowOutputs], (unsigned int)(i % kNarrowOutputs), key, {paid}));
        }
        Stage(vWideSpends, stagedWide);
        Stage(vNarrowSpends, stagedNarrow);
    }
    ~ManySpendsOfOneParent() { installed.reset(); }

    size_t WideSize() const { return ::GetSerializeSize(stagedWide.block, SERIAL_NETWORK, PROTOCOL_VERSION); }
    size_t NarrowSize() const { return ::GetSerializeSize(stagedNarrow.block, SERIAL_NETWORK, PROTOCOL_VERSION); }

    // Connects the block inside an index transaction that is discarded; false when refused.
    bool Connect(bool fWide, double& dMillis, uint64_t& nReads) {
        StagedBlock& staged = fWide ? stagedWide : stagedNarrow;
        GetSignatureCache().clear();
        LOCK(cs_main);
        CTxDB txdb("r+");
        if (!txdb.TxnBegin()) return false;
        const uint64_t nReadsBefore = FetchInputsBlockFileReads();
        const auto start = std::chrono::steady_clock::now();
        const bool fOk = staged.block.ConnectBlock(txdb, &staged.index, false);
        dMillis = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
        nReads = FetchInputsBlockFileReads() - nReadsBefore;
        txdb.TxnDiscard();
        return fOk;
    }

private:
    void Stage(const std::vector<CTransaction>& vSpends, StagedBlock& staged) {
        // The coinbase claims nothing, so no block's reward depends on the other's fees.
        CBlock block = MinedChain::MineBlock(installed->Tip(), key, vSpends, 0);
        block.vtx[0].vout[0].nValue = 0;
        SolveProofOfWork(block);
        staged.block = block;
        unsigned int nFile = 0, nBlockPos = 0;
        if (!staged.block.WriteToDisk(nFile, nBlockPos)) throw std::runtime_error("block not written");
        staged.hash = block.GetHash();
        staged.index = CBlockIndex(nFile, nBlockPos, block);
        staged.index.phashBlock = &staged.hash;
        staged.index.pprev = installed->Tip();
        staged.index.nHeight = installed->TipHeight() + 1;
    }

    TestNetScope testnet;
    PrivateDataDir dir;
    std::unique_ptr<InstalledChain> installed;
    CKey key;
    StagedBlock stagedWide, stagedNarrow;
};

ManySpendsOfOneParent& Fixture() { return bench_util::InstalledFixture<ManySpendsOfOneParent>(); }

void BM_ConnectManySpends(benchmark::State& state) {
    ManySpendsOfOneParent& fixture = Fixture();
    // Signatures differ in length by a byte or two; the blocks may not differ by more.
    const double dSizeRatio = (double)fixture.WideSize() / fixture.NarrowSize();
    if (dSizeRatio < 0.999 || dSizeRatio > 1.001) {
        state.SkipWithError("the two blocks differ in size");
        return;
    }
    const int nRounds = BenchRounds();
    std::vector<double> vWide, vNarrow, vRatio, vReadsWide, vReadsNarrow;
    for (auto _ : state) {
        for (int nRound = 0; nRound < nRounds; nRound++) {
            double dWide = 0, dNarrow = 0;
            uint64_t nReadsWide = 0, nReadsNarrow = 0;
            bool fOk = true;
            if (nRound % 2 == 0) fOk = fixture.Connect(false, dNarrow, nReadsNarrow);
            fOk = fixture.Connect(true, dWide, nReadsWide) && fOk;
            if (nRound % 2 != 0) fOk = fixture.Connect(false, dNarrow, nReadsNarrow) && fOk;
            if (!fOk) {
                state.SkipWithError("a block was refused");
                return;
            }
            vWide.push_back(dWide);
            vNarrow.push_back(dNarrow);
            vRatio.push_back(dWide / dNarrow);
            vReadsWide.push_back((double)nReadsWide);
            vReadsNarrow.push_back((double)nReadsNarrow);
        }
        state.SetIterationTime(Median(vWide) / 1000);
    }
    state.counters["spends"] = kSpends;
    state.counters["wide_bytes"] = (double)fixture.WideSize();
    state.counters["narrow_bytes"] = (double)fixture.NarrowSize();
    state.counters["rounds"] = nRounds;
    SetSpreadCounters(state, {{"wide_ms", &vWide},
                              {"narrow_ms", &vNarrow},
                              {"wide_ratio", &vRatio},
                              {"reads_wide", &vReadsWide},
                              {"reads_narrow", &vReadsNarrow}});
}
BENCHMARK(BM_ConnectManySpends)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
