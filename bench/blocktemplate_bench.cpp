// Block templates from a full memory pool, shaped like a pool anyone can fill: single spends
// of the outputs of four confirmed transactions of 2,500 outputs each (85 KB apiece), every
// spend signed by a key of its own and paying an ordinary fee. CreateNewBlock runs as the node runs it (default
// options, the node's logging) with 1,000 and with 4,000 pooled spends; all of them fit in
// one template. Beside each build, the reference does the linear part of that work once:
// it reads each parent from disk once and checks each pooled spend's input once (its size,
// its value and its signature against the parent), which any build has to do at least.
//
//   build/bench/mosvantrel_bench --benchmark_filter=BlockTemplate
// Rounds (BENCH_ROUNDS, 3 by default) each run both; counters are medians over the rounds
// with their extremes (_min, _max). TemplateFromPool/N: build_ms, reference_ms and
// build_ratio (build over reference of the same round), build_us_per_tx. TemplateGrowth:
// the 1,000- and the 4,000-spend build alternated within each round; build_growth is the
// large build's time over the small one's (4 would be exactly linear), reference_growth the
// same for the reference. TemplateDescription/4000: what getblocktemplate does with a kept
// template: describe_ms gives each chosen transaction's fee, dependencies and signature
// operations from what the build kept, refetch_ms fetches every input again to work them
// out, build_ms is a build of the same pool for scale.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "chain/chainstate.h"
#include "chain/mempool.h"
#include "chain/txdb.h"
#include "chain/txinputs.h"
#include "common/chain_fixture.h"
#include "crypto/interpreter.h"
#include "installed_fixture.h"
#include "mining/blocktemplate.h"
#include "primitives/block.h"
#include "rpc/mining.h"
#include "spread.h"
#include "support/timedata.h"
#include "support/version.h"

namespace {

const int kParents = 4;
const int kOutputsPerParent = 2500;
const int kMostSpends = 4000;
const int64_t kCoin = 100000000;

using bench_spread::BenchRounds;
using bench_spread::Median;
using bench_spread::SetSpreadCounters;

template <typename F>
double MillisOf(F&& f) {
    const auto start = std::chrono::steady_clock::now();
    f();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

// The test chain with one more block holding the four parents, and kMostSpends signed
// spends of their outputs (spend i takes output i / 4 of parent i % 4), of which the first
// nSpends are pooled by Fill.
class ManyOutputParents {
public:
    ManyOutputParents() : dir("mosvantrel-template-bench") {
        installed.reset(new InstalledChain(MinedChain::Get()));
        // A key of its own for every spend, as a pool filled by many payers holds: no check
        // meets a key the thread has just parsed.
        vKeys.resize(kMostSpends);
        for (CKey& key : vKeys) key.MakeNewKey(true);
        for (int p = 0; p < kParents; p++) {
            CTransaction parent;
            parent.nTime = installed->Tip()->nTime;
            parent.vin.push_back(CTxIn(uint256((uint64_t)(p + 1)), 0));
            for (int n = 0; n < kOutputsPerParent; n++)
                parent.vout.push_back(CTxOut(kCoin, PayToKeyHash(vKeys[(n * kParents + p) % kMostSpends])));
            vParents.push_back(parent);
        }
        installed->MineAndAppend(vParents, installed->Tip()->nTime + 600);
        SetMockTime(installed->Tip()->BlockTime() + 600);
        for (int i = 0; i < kMostSpends; i++) {
            const CTxOut paid(kCoin - kCoin / 100, PayToKeyHash(vKeys[(i + 1) % kMostSpends]));
            vSpends.push_back(MakeSignedSpend(vParents[i % kParents], (unsigned int)(i / kParents), vKeys[i], {paid}));
        }
    }
    ~ManyOutputParents() {
        mempool.clear();
        SetMockTime(0);
        installed.reset();
    }

    void Fill(int nSpends) {
        mempool.clear();
        LOCK(mempool.cs);
        for (int i = 0; i < nSpends; i++) mempool.addUnchecked(vSpends[i].GetHash(), vSpends[i]);
    }

    // The linear part of a build: each parent read once, each pooled spend's size, value
    // and signature checked once. False when anything is missing or refused.
    bool Reference(int nSpends) const {
        LOCK2(cs_main, mempool.cs);
        CTxDB txdb("r");
        std::vector<CTransaction> vRead(kParents);
        std::vector<uint256> vHashes(kParents);
        for (int p = 0; p < kParents; p++) {
            CTxIndex txindex;
            if (!txdb.ReadTxIndex(vParents[p].GetHash(), txindex) || !vRead[p].ReadFromDisk(txindex.pos)) return false;
            vHashes[p] = vRead[p].GetHash();
        }
        int64_t nFees = 0;
        uint64_t nSize = 0;
        for (int i = 0; i < nSpends; i++) {
            const CTransaction& tx = vSpends[i];
            const CTransaction& parent = vRead[i % kParents];
            nSize += ::GetSerializeSize(tx, SERIAL_NETWORK, PROTOCOL_VERSION);
            nFees += parent.vout.at(tx.vin[0].prevout.n).nValue - tx.GetValueOut();
            if (!VerifySignature(parent, vHashes[i % kParents], tx, 0, 0)) return false;
        }
        benchmark::DoNotOptimize(nFees);
        benchmark::DoNotOptimize(nSize);
        return true;
    }

    // A proof-of-stake build (no wallet needed), as the stake minter makes it; false unless
    // every pooled spend was chosen.
    bool Build(int nSpends, BlockTemplateInfo* pInfo = nullptr, std::unique_ptr<CBlock>* pblockRet = nullptr) {
        std::unique_ptr<CBlock> pblock = CreateNewBlock(nullptr, true, nullptr, pInfo);
        const bool fAll = pblock && pblock->vtx.size() == (size_t)nSpends + 1;
        if (pblockRet) *pblockRet = std::move(pblock);
        return fAll;
    }

private:
    TestNetScope testnet;
    PrivateDataDir dir;
    std::unique_ptr<InstalledChain> installed;
    std::vector<CKey> vKeys;
    std::vector<CTransaction> vParents;
    std::vector<CTransaction> vSpends;
};

ManyOutputParents& Parents() { return bench_util::InstalledFixture<ManyOutputParents>(); }

void BM_TemplateFromPool(benchmark::State& state) {
    const int nSpends = (int)state.range(0);
    ManyOutputParents& parents = Parents();
    parents.Fill(nSpends);
    const int nRounds = BenchRounds();
    std::vector<double> vBuild, vReference, vRatio, vPerTx;
    for (auto _ : state) {
        for (int nRound = 0; nRound < nRounds; nRound++) {
            bool fBuilt = false, fChecked = false;
            const double r = MillisOf([&] { fChecked = parents.Reference(nSpends); });
            const double b = MillisOf([&] { fBuilt = parents.Build(nSpends); });
            if (!fBuilt || !fChecked) {
                state.SkipWithError("a pooled spend was left out or refused");
                return;
            }
            vBuild.push_back(b);
            vReference.push_back(r);
            vRatio.push_back(b / r);
            vPerTx.push_back(b * 1000 / nSpends);
        }
        state.SetIterationTime(Median(vBuild) / 1000);
    }
    state.counters["pooled"] = nSpends;
    state.counters["rounds"] = nRounds;
    SetSpreadCounters(state, "build_ms", vBuild);
    SetSpreadCounters(state, "reference_ms", vReference);
    SetSpreadCounters(state, "build_ratio", vRatio);
    SetSpreadCounters(state, "build_us_per_tx", vPerTx);
}
BENCHMARK(BM_TemplateFromPool)->Arg(1000)->Arg(4000)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

// The small and the large pool within each round, so that both meet the same state of the
// machine; which goes first alternates.
void BM_TemplateGrowth(benchmark::State& state) {
    const int nSmall = (int)state.range(0);
    const int nLarge = (int)state.range(1);
    ManyOutputParents& parents = Parents();
    const int nRounds = BenchRounds();
    std::vector<double> vSmall, vLarge, vGrowth, vReferenceGrowth;
    for (auto _ : state) {
        for (int nRound = 0; nRound < nRounds; nRound++) {
            double bSmall = 0, bLarge = 0, rSmall = 0, rLarge = 0;
            bool fOk = true;
            auto measure = [&](int nSpends, double& b, double& r) {
                parents.Fill(nSpends);
                r = MillisOf([&] { fOk = parents.Reference(nSpends) && fOk; });
                b = MillisOf([&] { fOk = parents.Build(nSpends) && fOk; });
            };
            if (nRound % 2 == 0) measure(nSmall, bSmall, rSmall);
            measure(nLarge, bLarge, rLarge);
            if (nRound % 2 != 0) measure(nSmall, bSmall, rSmall);
            if (!fOk) {
                state.SkipWithError("a pooled spend was left out or refused");
                return;
            }
            vSmall.push_back(bSmall);
            vLarge.push_back(bLarge);
            vGrowth.push_back(bLarge / bSmall);
            vReferenceGrowth.push_back(rLarge / rSmall);
        }
        state.SetIterationTime(Median(vLarge) / 1000);
    }
    state.counters["rounds"] = nRounds;
    SetSpreadCounters(state, "small_build_ms", vSmall);
    SetSpreadCounters(state, "large_build_ms", vLarge);
    SetSpreadCounters(state, "build_growth", vGrowth);
    SetSpreadCounters(state, "reference_growth", vReferenceGrowth);
    state.counters["pool_growth"] = (double)nLarge / nSmall;
}
BENCHMARK(BM_TemplateGrowth)->Args({1000, 4000})->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

// What a fetch of every input gives for one transaction of a kept template: the way the
// template description worked before the build kept these figures.
void RefetchDescription(const CBlock& block) {
    LOCK2(cs_main, mempool.cs);
    CTxDB txdb("r");
    int64_t nSum = 0;
    for (size_t i = 1; i < block.vtx.size(); i++) {
        const CTransaction& tx = block.vtx[i];
        FetchedInputs mapInputs;
        bool fInvalid = false;
        if (!tx.FetchInputs(txdb, PendingIndexMap(), false, false, mapInputs, fInvalid)) continue;
        nSum += tx.GetValueIn(mapInputs) - tx.GetValueOut() - tx.GetBurnedValue();
        nSum += tx.GetLegacySigOpCount() + tx.GetP2SHSigOpCount(mapInputs);
    }
    benchmark::DoNotOptimize(nSum);
}

void BM_TemplateDescription(benchmark::State& state) {
    const int nSpends = (int)state.range(0);
    ManyOutputParents& parents = Parents();
    parents.Fill(nSpends);
    const int nRounds = BenchRounds();
    std::vector<double> vDescribe, vRefetch, vBuild;
    for (auto _ : state) {
        for (int nRound = 0; nRound < nRounds; nRound++) {
            BlockTemplateInfo info;
            std::unique_ptr<CBlock> pblock;
            bool fBuilt = false;
            vBuild.push_back(MillisOf([&] { fBuilt = parents.Build(nSpends, &info, &pblock); }));
            if (!fBuilt) {
                state.SkipWithError("a pooled spend was left out");
                return;
            }
            vDescribe.push_back(MillisOf([&] {
                LOCK2(cs_main, mempool.cs);
                benchmark::DoNotOptimize(TemplateTransactions(*pblock, info));
            }));
            vRefetch.push_back(MillisOf([&] { RefetchDescription(*pblock); }));
        }
        state.SetIterationTime(Median(vDescribe) / 1000);
    }
    state.counters["rounds"] = nRounds;
    SetSpreadCounters(state, "describe_ms", vDescribe);
    SetSpreadCounters(state, "refetch_ms", vRefetch);
    SetSpreadCounters(state, "build_ms", vBuild);
}
BENCHMARK(BM_TemplateDescription)->Arg(4000)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
