// Importing a block file as a user does (LoadExternalBlockFile into a fresh data directory,
// every block accepted), beside the raw work of the same file: double SHA-256 of every
// header and transaction, the merkle roots, and every input signature verified through
// libsecp256k1 on one core. The file is a test-network chain of proof-of-work blocks whose
// blocks after the first few spend five pay-to-key-hash outputs of an earlier coinbase.
// The chain is mined against an easier proof-of-work limit than the test network's, so
// that building it costs seconds, not hours; import and reference use the same limit.
// Each import runs in a fresh process of this program, so every run starts from an empty
// chain state and, as a node's import, from its own heap.
//
//   build/bench/mosvantrel_bench --benchmark_filter=Import
// Counters: import_ms, raw_ms and import_ratio (import / raw) on one check thread, and
// import8_ms, import8_ratio with the signature checks spread over eight (BENCH_THREADS
// sets another count); each the best of three rounds (BENCH_ROUNDS sets another count).
// import_ratio_paired_median is the median over rounds of each import against the raw work
// measured just before it; stolen_ms the processor time the host took away meanwhile.

#include <benchmark/benchmark.h>

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <boost/filesystem.hpp>

#include "chain/chainstate.h"
#include "chain/checkqueue.h"
#include "chain/genesis.h"
#include "chain/import.h"
#include "chain/loadindex.h"
#include "chain/reward.h"
#include "chain/targets.h"
#include "chain/txcheck.h"
#include "chain/txdb.h"
#include "child_process.h"
#include "crypto/keystore.h"
#include "crypto/secp256k1_verify.h"
#include "crypto/sighash.h"
#include "crypto/sign.h"
#include "crypto/standard.h"
#include "primitives/block.h"
#include "support/bignum.h"
#include "support/globals.h"
#include "support/logging.h"
#include "support/options.h"
#include "support/serialize.h"
#include "support/streams.h"
#include "support/version.h"

namespace fs = boost::filesystem;

namespace {

const int kOutputsPerCoinbase = 5;
// A chain of one block kind settles at twice the target spacing (each kind aims at that):
// the target stays where it is, and a stake modifier is made every few blocks, as on a live
// chain. A wider spacing would make one at every block, from a handful of candidates.
const unsigned int kSpacing = 2 * nTargetSpacing;

struct SignatureCheck {
    uint256 hash;
    std::vector<unsigned char> sig;  // DER, without the hash-type byte
    std::vector<unsigned char> pubkey;
};

struct BuiltChain {
    fs::path dir;
    fs::path file;
    std::vector<CBlock> vBlocks;  // 1..N, as stored in the file
    std::vector<SignatureCheck> vChecks;

    ~BuiltChain() {
        boost::system::error_code ignored;
        if (!dir.empty()) fs::remove_all(dir, ignored);
    }
};

double Millis(std::chrono::steady_clock::duration d) {
    return std::chrono::duration<double, std::milli>(d).count();
}

const secp256k1_context* SigningContext() {
    static secp256k1_context* const ctx = secp256k1_context_create(SECP256K1_CONTEXT_SIGN | SECP256K1_CONTEXT_VERIFY);
    return ctx;
}

// An easy limit: about every second header meets it.
CBigNum EasyLimit() { return CBigNum(~uint256(0) >> 1); }

void UseTestNetwork(const fs::path& dataDir) {
    mapArgs["-testnet"] = "1";
    mapArgs["-datadir"] = dataDir.string();
    fTestNet = true;
    ApplyTestNetParameters();
    ClearDatadirCache();
    fPrintToDebugger = false;
}

// Mines nBlocks on the test-network genesis, without any chain state: the entries that
// the target rule reads are kept here.
std::unique_ptr<BuiltChain> BuildChain(int nBlocks) {
    std::unique_ptr<BuiltChain> chain(new BuiltChain());
    chain->dir = fs::temp_directory_path() / fs::unique_path("mosvantrel-importbench-%%%%-%%%%");
    fs::create_directories(chain->dir);
    UseTestNetwork(chain->dir);
    bnProofOfWorkLimit = EasyLimit();

    std::vector<CKey> vKeys(64);
    for (CKey& key : vKeys) {
        key.MakeNewKey(true);
    }

    const CBlock genesis = CreateGenesisBlock(true);
    std::vector<std::unique_ptr<CBlockIndex>> vIndex;
    std::vector<uint256> vHashes;
    // Room for every hash first: the entries point into this vector.
    vHashes.reserve(nBlocks + 1);
    vIndex.emplace_back(new CBlockIndex(0, 0, genesis));
    vHashes.push_back(genesis.GetHash());
    vIndex[0]->phashBlock = &vHashes[0];
    std::vector<CTransaction> vCoinbases(1, genesis.vtx[0]);

    for (int h = 1; h <= nBlocks; h++) {
        CBlockIndex* pindexPrev = vIndex.back().get();
        CBlock block;
        block.nVersion = CBlock::CURRENT_VERSION;
        block.hashPrevBlock = vHashes.back();
        block.nTime = pindexPrev->nTime + kSpacing;
        block.nBits = GetNextTargetRequired(pindexPrev, false);

        CBlockIndex* pindexBestSaved = pindexBest;
        pindexBest = pindexPrev;
        const int64_t nReward = GetProofOfWorkReward(0);
        pindexBest = pindexBestSaved;

        CTransaction coinbase;
        coinbase.nTime = block.nTime;
        coinbase.vin.resize(1);
        coinbase.vin[0].scriptSig = CScript() << (int64_t)h << OP_0;
        const CKey& payee = vKeys[h % vKeys.size()];
        for (int i = 0; i < kOutputsPerCoinbase; i++)
            coinbase.vout.push_back(CTxOut(nReward / kOutputsPerCoinbase - i,
                                           GetScriptForDestination(payee.GetPubKey().GetID())));
        block.vtx.push_back(coinbase);

        // From the depth a coinbase matures at, every block spends one whole earlier coinbase.
        const int nSpent = h - nCoinbaseMaturity - 1;
        if (nSpent >= 1) {
            const CTransaction& txPrev = vCoinbases[nSpent];
            CTransaction tx;
            std::vector<CScript> vScriptSigs;
            tx.nTime = block.nTime;
            int64_t nValueIn = 0;
            for (int i = 0; i < (int)txPrev.vout.size(); i++) {
                tx.vin.push_back(CTxIn(txPrev.GetHash(), i));
                nValueIn += txPrev.vout[i].nValue;
            }
            tx.vout.push_back(CTxOut(nValueIn - 10 * MIN_TX_FEE, GetScriptForDestination(vKeys[(h * 7) % vKeys.size()].GetPubKey().GetID())));
            // Signed through libsecp256k1: OpenSSL's constant-time signing would make the
            // build take minutes.
            const CKey& owner = vKeys[nSpent % vKeys.size()];
            bool fCompressed = false;
            const CSecret secret = owner.GetSecret(fCompressed);
            const std::vector<unsigned char> pubkey = owner.GetPubKey().Raw();
            for (unsigned int i = 0; i < tx.vin.size(); i++) {
                SignatureCheck check;
                check.hash = SignatureHash(txPrev.vout[i].scriptPubKey, tx, i, SIGHASH_ALL);
                secp256k1_ecdsa_signature sig;
                if (!secp256k1_ecdsa_sign(SigningContext(), &sig, check.hash.begin(), secret.data(), nullptr, nullptr))
                    return nullptr;
                unsigned char der[72];
                size_t nDer = sizeof(der);
                secp256k1_ecdsa_signature_serialize_der(SigningContext(), der, &nDer, &sig);
                check.sig.assign(der, der + nDer);
                check.pubkey = pubkey;
                std::vector<unsigned char> vchSig = check.sig;
                vchSig.push_back(SIGHASH_ALL);
                chain->vChecks.push_back(check);
                vScriptSigs.push_back(CScript() << vchSig << pubkey);
            }
            for (unsigned int i = 0; i < tx.vin.size(); i++) tx.vin[i].scriptSig = vScriptSigs[i];
            vScriptSigs.clear();
            block.vtx.push_back(tx);
        }

        block.hashMerkleRoot = block.BuildMerkleTree();
        const uint256 hashTarget = CBigNum().SetCompact(block.nBits).getuint256();
        while (block.GetHash() > hashTarget) block.nNonce++;

        vHashes.push_back(block.GetHash());
        vIndex.emplace_back(new CBlockIndex(0, 0, block));
        vIndex.back()->phashBlock = &vHashes.back();
        vIndex.back()->pprev = pindexPrev;
        vIndex.back()->nHeight = h;
        vCoinbases.push_back(block.vtx[0]);
        chain->vBlocks.push_back(block);
    }

    chain->file = chain->dir / "bootstrap.dat";
    CAutoFile out(fopen(chain->file.string().c_str(), "wb"), SERIAL_DISK, CLIENT_VERSION);
    for (const CBlock& block : chain->vBlocks) {
        const unsigned int nSize = out.GetSerializeSize(block);
        out << FLATDATA(pchMessageStart) << nSize << block;
    }
    GetSignatureCache().clear();
    return chain;
}

const BuiltChain& ChainOf(int nBlocks) {
    static std::map<int, std::unique_ptr<BuiltChain>> chains;
    std::unique_ptr<BuiltChain>& chain = chains[nBlocks];
    if (!chain) chain = BuildChain(nBlocks);
    return *chain;
}

double RawWorkMillis(const BuiltChain& chain) {
    const auto start = std::chrono::steady_clock::now();
    size_t nValid = 0;
    for (const CBlock& block : chain.vBlocks) {
        benchmark::DoNotOptimize(block.GetHash());
        benchmark::DoNotOptimize(block.BuildMerkleTree());
    }
    for (const SignatureCheck& c : chain.vChecks)
        nValid += secp256k1_verify::VerifyDER(c.pubkey.data(), c.pubkey.size(), c.hash.begin(), c.sig.data(),
                                              c.sig.size());
    const double ms = Millis(std::chrono::steady_clock::now() - start);
    if (nValid != chain.vChecks.size()) return -1;
    return ms;
}

// In a fresh process (child_process.h): imports the file into an empty data directory on
// nCheckThreads and returns the import's time in milliseconds, or a negative number when
// not every one of the file's nBlocks blocks was accepted.
// Arguments: the file, the data directory, nCheckThreads, nBlocks.
double ImportInThisProcess(const std::vector<std::string>& args) {
    if (args.size() != 4) return -1;
    const fs::path dir(args[1]);
    const int nCheckThreads = std::stoi(args[2]);
    const int nBlocks = std::stoi(args[3]);
    double ms = -1;
    UseTestNetwork(dir);
    if (LoadBlockIndex(true)) {
        bnProofOfWorkLimit = EasyLimit();
        SetSignatureCheckThreads(nCheckThreads);
        FILE* file = fopen(args[0].c_str(), "rb");
        const auto start = std::chrono::steady_clock::now();
        const bool fOk = file && LoadExternalBlockFile(file);
        const double elapsed = Millis(std::chrono::steady_clock::now() - start);
        if (fOk && nBestHeight == nBlocks) ms = elapsed;
        SetSignatureCheckThreads(0);
    }
    CloseIndexDatabase();
    return ms;
}
const bench_util::RegisterChildEntry registeredImport("import", ImportInThisProcess);

// Imports the file into a fresh data directory in a fresh process; the import's time in
// milliseconds, or a negative number when not every block was accepted.
double ImportMillis(const BuiltChain& chain, int nCheckThreads, const std::string& strRun) {
    const fs::path dir = chain.dir / strRun;
    fs::create_directories(dir);
    const double result = bench_util::RunInFreshProcess(
        "import", {chain.file.string(), dir.string(), std::to_string(nCheckThreads), std::to_string(chain.vBlocks.size())});
    boost::system::error_code ignored;
    fs::remove_all(dir, ignored);
    return result;
}

// Time the hypervisor gave this machine's processors to others so far, in milliseconds
// summed over processors; -1 where the system does not tell. A run that lost much of it
// ran on a busy host, where the import (memory and system calls) slows more than the
// raw work (arithmetic).
double StolenMillis() {
    FILE* f = fopen("/proc/stat", "r");
    if (!f) return -1;
    unsigned long long v[8] = {};
    const int n = fscanf(f, "cpu %llu %llu %llu %llu %llu %llu %llu %llu", &v[0], &v[1], &v[2], &v[3], &v[4], &v[5],
                         &v[6], &v[7]);
    fclose(f);
    if (n != 8) return -1;
    return (double)v[7] * 1000.0 / (double)sysconf(_SC_CLK_TCK);
}

void BM_ImportBlockFile(benchmark::State& state) {
    const int nBlocks = (int)state.range(0);
    const BuiltChain& chain = ChainOf(nBlocks);
    // The best of several rounds of each (BENCH_ROUNDS, 3 by default): the machine may be
    // shared. Each round also gives the ratio of its import to the raw work just before it;
    // the median of those follows the machine's pace from round to round.
    double raw = -1, import1 = -1, import8 = -1;
    const int nThreads = getenv("BENCH_THREADS") ? atoi(getenv("BENCH_THREADS")) : 8;
    const int nRounds = getenv("BENCH_ROUNDS") ? std::max(1, atoi(getenv("BENCH_ROUNDS"))) : 3;
    std::vector<double> vPairedRatios;
    int nRun = 0;
    auto best = [](double a, double b) { return a < 0 ? b : std::min(a, b); };
    const double nStolenBefore = StolenMillis();
    for (auto _ : state) {
        for (int nRound = 0; nRound < nRounds; nRound++) {
            const double r = RawWorkMillis(chain);
            const double i1 = ImportMillis(chain, 1, "run" + std::to_string(nRun++));
            const double i8 = ImportMillis(chain, nThreads, "run" + std::to_string(nRun++));
            if (r < 0 || i1 < 0 || i8 < 0) {
                state.SkipWithError("a signature or a block was refused");
                return;
            }
            raw = best(raw, r);
            import1 = best(import1, i1);
            import8 = best(import8, i8);
            vPairedRatios.push_back(i1 / r);
        }
        state.SetIterationTime(import1 / 1000);
    }
    std::sort(vPairedRatios.begin(), vPairedRatios.end());
    state.counters["import_ratio_paired_median"] = vPairedRatios[vPairedRatios.size() / 2];
    const double nStolenAfter = StolenMillis();
    if (nStolenBefore >= 0 && nStolenAfter >= 0) state.counters["stolen_ms"] = nStolenAfter - nStolenBefore;
    state.counters["blocks"] = nBlocks;
    state.counters["inputs"] = (double)chain.vChecks.size();
    state.counters["raw_ms"] = raw;
    state.counters["import_ms"] = import1;
    state.counters["import_ratio"] = import1 / raw;
    state.counters["import8_ms"] = import8;
    state.counters["import8_ratio"] = import8 / raw;
    state.counters["import_us_per_block"] = import1 * 1000 / nBlocks;
    // The file's size and the import's pace over it, to set beside other reads of files.
    boost::system::error_code ec;
    const double nMiB = (double)fs::file_size(chain.file, ec) / (1 << 20);
    state.counters["file_MiB"] = nMiB;
    state.counters["import_ms_per_64MiB"] = import1 * 64 / nMiB;
}
BENCHMARK(BM_ImportBlockFile)->Arg(5000)->Arg(20000)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace
