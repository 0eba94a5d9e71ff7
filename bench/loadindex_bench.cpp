// Loading the block index at start-up (LoadBlockIndex: opening the index database, the
// record walk into mapBlockIndex, the link check, chain trust and stake-modifier
// checksums, best chain, sync checkpoint and key record) beside a plain leveldb scan of
// the same "blockindex" records, which opens the database the same way and only touches
// each key and value. The index is a test-network chain of alternating
// proof-of-work and proof-of-stake entries whose targets change at every block, as they
// do on the live chain; its headers are old enough for -fastindex to trust their cached
// hashes. The verification of the newest blocks reads the block files, not the index, and
// is switched off (-checkblocks=-1). Each run loads in a child process, so every load
// starts from an empty mapBlockIndex, and scan and load alike open the database afresh:
// its files are in the system's cache, leveldb's own cache is empty.
//
//   build/bench/mosvantrel_bench --benchmark_filter=LoadBlockIndex
// Counters: load_ms and scan_ms, the medians of 15 runs each taken in turn, with their
// fastest and slowest (load_min_ms, load_max_ms, scan_min_ms, scan_max_ms), and load_ratio
// (median load / median scan).

#include <benchmark/benchmark.h>

#include <malloc.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include <boost/filesystem.hpp>

#include "chain/chainstate.h"
#include "chain/loadindex.h"
#include "chain/reward.h"
#include "chain/syncpoint.h"
#include "chain/txdb.h"
#include "child_process.h"
#include "installed_fixture.h"
#include "primitives/block.h"
#include "spread.h"
#include "support/bignum.h"
#include "support/globals.h"
#include "support/hash.h"
#include "support/options.h"

namespace fs = boost::filesystem;

namespace {

double Millis(std::chrono::steady_clock::duration d) {
    return std::chrono::duration<double, std::milli>(d).count();
}

void UseDataDir(const fs::path& dir) {
    mapArgs["-testnet"] = "1";
    mapArgs["-datadir"] = dir.string();
    mapArgs["-checkblocks"] = "-1";
    fTestNet = true;
    ApplyTestNetParameters();
    ClearDatadirCache();
    fPrintToDebugger = false;
}

// Writes nBlocks linked index records on top of a genesis-like first entry, the best-chain
// and sync-checkpoint records; returns the data directory.
fs::path BuildIndex(int nBlocks) {
    const fs::path dir = fs::temp_directory_path() / fs::unique_path("mosvantrel-loadbench-%%%%-%%%%");
    fs::create_directories(dir);
    UseDataDir(dir);
    CloseIndexDatabase();

    std::vector<CDiskBlockIndex> vRecords(nBlocks + 1);
    std::vector<uint256> vHashes(nBlocks + 1);
    const unsigned int nLimitBits = bnProofOfWorkLimit.GetCompact();
    for (int h = 0; h <= nBlocks; h++) {
        CBlock header;
        header.nVersion = 6;
        header.hashPrevBlock = h ? vHashes[h - 1] : uint256(0);
        header.hashMerkleRoot = uint256((uint64_t)h * 0x9e3779b97f4a7c15ULL + 1);
        header.nTime = 1545754511 + 64 * h;
        // A different target at every block: mantissa and exponent both move.
        header.nBits = h == 0 ? nLimitBits : (((0x1c + h % 4) << 24) | (0x00ffff - (h * 37) % 0x7fff));
        header.nNonce = h;
        vHashes[h] = header.GetHash();

        CBlockIndex entry(1, 100 + 200 * h, header);
        entry.nHeight = h;
        entry.nMint = 500000000LL;
        entry.nMoneySupply = (int64_t)h * 500000000LL;
        entry.nStakeModifier = 0x1234567890abcdefULL ^ (uint64_t)h;
        if (h % 2 == 1) {
            entry.SetStakeBlock();
            // The staked output of an earlier transaction: its hash is as uniform as any.
            entry.prevoutStake = COutPoint(Hash256(header.hashMerkleRoot.begin(), header.hashMerkleRoot.end()), h % 3);
            entry.nStakeTime = header.nTime;
            entry.hashProof = uint256((uint64_t)h * 104729);
        } else {
            entry.hashProof = vHashes[h];
        }
        entry.SetStakeEntropyBit(h % 5 == 0);
        vRecords[h] = CDiskBlockIndex(&entry);
        vRecords[h].hashPrev = header.hashPrevBlock;
        vRecords[h].GetBlockHash();  // fills the cached hash from the header
    }
    for (int h = 0; h < nBlocks; h++) vRecords[h].hashNext = vHashes[h + 1];

    CTxDB txdb("cr+");
    txdb.TxnBegin();
    for (const CDiskBlockIndex& record : vRecords) txdb.WriteBlockIndex(record);
    txdb.WriteHashBestChain(vHashes[nBlocks]);
    txdb.WriteSyncCheckpoint(vHashes[0]);
    txdb.WriteCheckpointPubKey(CSyncCheckpoint::strMasterPubKey);
    txdb.TxnCommit();
    txdb.Close();
    return dir;
}

using bench_spread::Median;

void ScanRecords(CTxDB& txdb, size_t& nRecords) {
    std::unique_ptr<leveldb::Iterator> it(txdb.NewIterator());
    CDataStream ssStart(SERIAL_DISK, SERIAL_DEFAULT_VERSION);
    ssStart << std::make_pair(std::string("blockindex"), uint256());
    const std::string strPrefix = ssStart.str().substr(0, 11);  // length byte and "blockindex"
    size_t nBytes = 0;
    nRecords = 0;
    for (it->Seek(ssStart.str()); it->Valid() && it->key().starts_with(strPrefix); it->Next()) {
        nBytes += it->key().size() + it->value().size() + (unsigned char)it->value().data()[0];
        nRecords++;
    }
    benchmark::DoNotOptimize(nBytes);
}

// A scan or a load in a child process, timed from the database's opening on. The memory
// this process has freed goes back to the system first: a child writing to pages it shares
// with its parent copies each one on first write, and with several threads running also
// stops them all to flush their address translations, which a node starting afresh never
// pays. Both runs start from the same clean heap.
double RunOnce(const fs::path& dir, int nBlocks, bool fLoad) {
    malloc_trim(0);
    return bench_util::RunInChild([&] {
        UseDataDir(dir);
        CloseIndexDatabase();
        double result = -1;
        const auto start = std::chrono::steady_clock::now();
        if (!fLoad) {
            CTxDB txdb("cr+");
            size_t nRecords = 0;
            ScanRecords(txdb, nRecords);
            result = Millis(std::chrono::steady_clock::now() - start);
            if (nRecords != (size_t)nBlocks + 1) result = -1;
        } else {
            const bool fOk = LoadBlockIndex(false);
            result = Millis(std::chrono::steady_clock::now() - start);
            if (!fOk || mapBlockIndex.size() != (size_t)nBlocks + 1 || nBestHeight != nBlocks) result = -1;
        }
        CloseIndexDatabase();
        return result;
    });
}

void BM_LoadBlockIndex(benchmark::State& state) {
    // The forked runs must start from an empty block index.
    bench_util::DropInstalledFixture();
    const int nBlocks = (int)state.range(0);
    const fs::path dir = BuildIndex(nBlocks);
    std::vector<double> vScan, vLoad;
    for (auto _ : state) {
        for (int i = 0; i < 15; i++) {
            const double scan = RunOnce(dir, nBlocks, false);
            const double load = RunOnce(dir, nBlocks, true);
            if (load < 0 || scan < 0) {
                state.SkipWithError("the index did not load whole");
                break;
            }
            vScan.push_back(scan);
            vLoad.push_back(load);
        }
        state.SetIterationTime(vLoad.empty() ? 0.0 : Median(vLoad) / 1000);
    }
    boost::system::error_code ignored;
    fs::remove_all(dir, ignored);
    if (vLoad.empty()) return;
    state.counters["blocks"] = nBlocks;
    state.counters["scan_ms"] = Median(vScan);
    state.counters["scan_min_ms"] = *std::min_element(vScan.begin(), vScan.end());
    state.counters["scan_max_ms"] = *std::max_element(vScan.begin(), vScan.end());
    state.counters["load_ms"] = Median(vLoad);
    state.counters["load_min_ms"] = *std::min_element(vLoad.begin(), vLoad.end());
    state.counters["load_max_ms"] = *std::max_element(vLoad.begin(), vLoad.end());
    state.counters["load_ratio"] = Median(vLoad) / Median(vScan);
}
BENCHMARK(BM_LoadBlockIndex)->Arg(5000)->Arg(20000)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
