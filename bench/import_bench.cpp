// Importing a block file as a user does (LoadExternalBlockFile into a fresh data directory,
// every block accepted), beside the raw work of the same file: double SHA-256 of every
// header and transaction, the merkle roots, and every input signature verified through
// libsecp256k1 on one core, keeping parsed keys as the node does. The file is a
// test-network chain of proof-of-work blocks shaped like ordinary traffic: beside the
// coinbase, each block carries five payments of one input and two outputs, every input
// signed by a key of its own, spending outputs from a block before down to thousands of
// blocks back. The chain is mined against an easier proof-of-work limit than the test
// network's, so that building it costs seconds, not hours; import and reference use the
// same limit. Each import runs in a fresh process of this program, so every run starts from
// an empty chain state and, as a node's import, from its own heap.
//
//   build/bench/mosvantrel_bench --benchmark_filter=Import
// Rounds (BENCH_ROUNDS, 3 by default) each run the raw work, an import on one check thread
// and one on eight (BENCH_THREADS sets another count). Counters are medians over the
// rounds with their extremes (_min, _max): raw_ms, import_ms and import8_ms, import_ratio
// and import8_ratio (each import over the raw work of its round), import8_us_per_block
// beside raw_us_per_block, and import_cpu_us_per_block and import8_cpu_us_per_block, the
// connecting thread's processor time per block; stolen_ms is the processor time the host
// took away meanwhile. ImportPerBlockGrowth alternates the imports of the 5,000- and the
// 20,000-block chain within each round and reports the growth of the cost per block.

#include <benchmark/benchmark.h>

#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <ctime>
#include <initializer_list>
#include <map>
#include <memory>
#include <random>
#include <stdexcept>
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
#include "common/chain_fixture.h"
#include "crypto/key.h"
#include "crypto/keystore.h"
#include "crypto/secp256k1_verify.h"
#include "crypto/sighash.h"
#include "crypto/sign.h"
#include "crypto/standard.h"
#include "primitives/block.h"
#include "spread.h"
#include "support/bignum.h"
#include "support/globals.h"
#include "support/hash.h"
#include "support/logging.h"
#include "support/options.h"
#include "support/serialize.h"
#include "support/streams.h"
#include "support/version.h"

namespace fs = boost::filesystem;

namespace {

// Up to this many payments per block beside the coinbase, each a transaction of one input
// that pays one output and returns the change to another: the shape of ordinary traffic,
// where a block's inputs belong to as many keys as it has transactions.
const int kPaymentsPerBlock = 5;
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

// A key made and used through libsecp256k1: OpenSSL's key generation and constant-time
// signing would make a chain of 100,000 keys take minutes.
struct BenchKey {
    unsigned char secret[32];
    std::vector<unsigned char> pubkey;  // compressed
};

// An output not yet spent, in the order the chain made them.
struct Coin {
    uint256 hashTx;
    unsigned int n;
    int64_t nValue;
    size_t nKey;
    int nHeight;
    bool fCoinbase;
    bool fSpent;
};

// Fresh keys and fresh outputs throughout: every key pays into one output and signs one
// input, as wallets that take a new address for each payment and its change do.
class ChainWallet {
public:
    explicit ChainWallet(uint64_t nSeed) : rng(nSeed) {}

    size_t NewKey() {
        BenchKey key;
        for (;;) {
            for (unsigned char& b : key.secret) b = (unsigned char)rng();
            if (secp256k1_ec_seckey_verify(SigningContext(), key.secret)) break;
        }
        secp256k1_pubkey pub;
        if (!secp256k1_ec_pubkey_create(SigningContext(), &pub, key.secret)) throw std::runtime_error("key");
        unsigned char buf[33];
        size_t nLen = sizeof(buf);
        secp256k1_ec_pubkey_serialize(SigningContext(), buf, &nLen, &pub, SECP256K1_EC_COMPRESSED);
        key.pubkey.assign(buf, buf + nLen);
        vKeys.push_back(std::move(key));
        return vKeys.size() - 1;
    }
    CScript ScriptFor(size_t nKey) const {
        return GetScriptForDestination(CKeyID(Hash160(vKeys[nKey].pubkey)));
    }
    const BenchKey& Key(size_t nKey) const { return vKeys[nKey]; }

    void AddOutputs(const CTransaction& tx, const std::vector<size_t>& vOutputKeys, int nHeight) {
        const uint256 hashTx = tx.GetHash();
        for (unsigned int i = 0; i < tx.vout.size(); i++)
            vCoins.push_back(Coin{hashTx, i, tx.vout[i].nValue, vOutputKeys[i], nHeight, tx.IsCoinbaseTx(), false});
    }

    // An output made before nHeight that may be spent there, at a distance behind the
    // newest output drawn evenly on a logarithmic scale: most coins move again soon, some
    // after thousands of blocks, as on a chain in use. Null when none can be found.
    Coin* PickSpendable(int nHeight, int64_t nMinValue) {
        if (vCoins.empty()) return nullptr;
        const double u = std::uniform_real_distribution<double>(0.0, 1.0)(rng);
        const size_t nDistance = std::min(vCoins.size(), (size_t)std::exp(u * std::log((double)vCoins.size())));
        const size_t nStart = vCoins.size() - std::max<size_t>(nDistance, 1);
        auto usable = [&](const Coin& c) {
            return !c.fSpent && c.nHeight < nHeight && c.nValue >= nMinValue &&
                   (!c.fCoinbase || nHeight - c.nHeight > nCoinbaseMaturity);
        };
        for (size_t i = nStart + 1; i-- > 0;)
            if (usable(vCoins[i])) return &vCoins[i];
        for (size_t i = nStart + 1; i < vCoins.size(); i++)
            if (usable(vCoins[i])) return &vCoins[i];
        return nullptr;
    }

    std::mt19937_64 rng;

private:
    std::vector<BenchKey> vKeys;
    std::vector<Coin> vCoins;
};

// Mines nBlocks on the test-network genesis, without any chain state: the entries that
// the target rule reads are kept here. Every block pays its coinbase to a fresh key and,
// once there are coins to spend, carries kPaymentsPerBlock payments (ChainWallet). Against
// the easy limit unless fNetworkLimit: then against the test network's own, so that a node
// takes the chain (bench/sync_bench.py), which costs a minute or so.
std::unique_ptr<BuiltChain> BuildChain(int nBlocks, bool fNetworkLimit = false) {
    std::unique_ptr<BuiltChain> chain(new BuiltChain());
    chain->dir = fs::temp_directory_path() / fs::unique_path("mosvantrel-importbench-%%%%-%%%%");
    fs::create_directories(chain->dir);
    UseTestNetwork(chain->dir);
    if (!fNetworkLimit) bnProofOfWorkLimit = EasyLimit();

    // The same chain on every run: a figure moves with the program, not with the draw.
    ChainWallet wallet(20000 + nBlocks);

    const CBlock genesis = CreateGenesisBlock(true);
    std::vector<std::unique_ptr<CBlockIndex>> vIndex;
    std::vector<uint256> vHashes;
    // Room for every hash first: the entries point into this vector.
    vHashes.reserve(nBlocks + 1);
    vIndex.emplace_back(new CBlockIndex(0, 0, genesis));
    vHashes.push_back(genesis.GetHash());
    vIndex[0]->phashBlock = &vHashes[0];

    const int64_t nFee = MIN_TX_FEE;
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
        const size_t nCoinbaseKey = wallet.NewKey();
        coinbase.vout.push_back(CTxOut(nReward, wallet.ScriptFor(nCoinbaseKey)));
        block.vtx.push_back(coinbase);

        std::vector<std::pair<CTransaction, std::vector<size_t>>> vPayments;
        for (int nPayment = 0; nPayment < kPaymentsPerBlock; nPayment++) {
            Coin* pcoin = wallet.PickSpendable(h, 3 * nFee);
            if (pcoin == nullptr) break;
            pcoin->fSpent = true;
            CTransaction tx;
            tx.nTime = block.nTime;
            tx.vin.push_back(CTxIn(pcoin->hashTx, pcoin->n));
            // A payment of up to a quarter of the coin, the rest back as change.
            const int64_t nAvailable = pcoin->nValue - nFee;
            const int64_t nPay = 1 + (int64_t)(wallet.rng() % (uint64_t)(nAvailable / 4));
            const std::vector<size_t> vOutputKeys{wallet.NewKey(), wallet.NewKey()};
            tx.vout.push_back(CTxOut(nPay, wallet.ScriptFor(vOutputKeys[0])));
            tx.vout.push_back(CTxOut(nAvailable - nPay, wallet.ScriptFor(vOutputKeys[1])));

            const BenchKey& owner = wallet.Key(pcoin->nKey);
            SignatureCheck check;
            check.hash = SignatureHash(wallet.ScriptFor(pcoin->nKey), tx, 0, SIGHASH_ALL);
            secp256k1_ecdsa_signature sig;
            if (!secp256k1_ecdsa_sign(SigningContext(), &sig, check.hash.begin(), owner.secret, nullptr, nullptr))
                return nullptr;
            unsigned char der[72];
            size_t nDer = sizeof(der);
            secp256k1_ecdsa_signature_serialize_der(SigningContext(), der, &nDer, &sig);
            check.sig.assign(der, der + nDer);
            check.pubkey = owner.pubkey;
            std::vector<unsigned char> vchSig = check.sig;
            vchSig.push_back(SIGHASH_ALL);
            tx.vin[0].scriptSig = CScript() << vchSig << owner.pubkey;
            chain->vChecks.push_back(std::move(check));
            vPayments.emplace_back(tx, vOutputKeys);
            block.vtx.push_back(tx);
        }

        block.hashMerkleRoot = block.BuildMerkleTree();
        if (fNetworkLimit) {
            SolveProofOfWorkInParallel(block);
        } else {
            const uint256 hashTarget = CBigNum().SetCompact(block.nBits).getuint256();
            while (block.GetHash() > hashTarget) block.nNonce++;
        }

        wallet.AddOutputs(block.vtx[0], {nCoinbaseKey}, h);
        for (const auto& [tx, vOutputKeys] : vPayments) wallet.AddOutputs(tx, vOutputKeys, h);

        vHashes.push_back(block.GetHash());
        vIndex.emplace_back(new CBlockIndex(0, 0, block));
        vIndex.back()->phashBlock = &vHashes.back();
        vIndex.back()->pprev = pindexPrev;
        vIndex.back()->nHeight = h;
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

// In a fresh process: writes the chain of nBlocks, mined against the test network's own
// limit, to the file named; the block count, or nothing on a failure. Arguments: nBlocks,
// the file. For bench/sync_bench.py, which has a node import and download it.
std::vector<double> WriteNetworkChain(const std::vector<std::string>& args) {
    if (args.size() != 2) return {};
    const int nBlocks = std::stoi(args[0]);
    if (nBlocks < 1) return {};
    const std::unique_ptr<BuiltChain> chain = BuildChain(nBlocks, true);
    if (!chain) return {};
    boost::system::error_code ec;
    fs::copy_file(chain->file, args[1], fs::copy_options::overwrite_existing, ec);
    if (ec) return {};
    return {(double)nBlocks};
}
const bench_util::RegisterChildEntry registeredNetworkChain("traffic-chain", WriteNetworkChain);

const BuiltChain& ChainOf(int nBlocks) {
    static std::map<int, std::unique_ptr<BuiltChain>> chains;
    std::unique_ptr<BuiltChain>& chain = chains[nBlocks];
    if (!chain) chain = BuildChain(nBlocks);
    return *chain;
}

// The raw work keeps parsed public keys as the node's verification does (the same table of
// a thread's recent keys), so that neither side gets help the other lacks.
double RawWorkMillis(const BuiltChain& chain) {
    const auto start = std::chrono::steady_clock::now();
    size_t nValid = 0;
    for (const CBlock& block : chain.vBlocks) {
        benchmark::DoNotOptimize(block.GetHash());
        benchmark::DoNotOptimize(block.BuildMerkleTree());
    }
    for (const SignatureCheck& c : chain.vChecks) {
        secp256k1_pubkey parsed;
        nValid += secp256k1_verify::ParsePubKeyRemembered(c.pubkey.data(), c.pubkey.size(), parsed) &&
                  secp256k1_verify::VerifyDER(parsed, c.hash.begin(), c.sig.data(), c.sig.size());
    }
    const double ms = Millis(std::chrono::steady_clock::now() - start);
    if (nValid != chain.vChecks.size()) return -1;
    return ms;
}

// The processor time of the calling thread so far, in milliseconds.
double ThreadCpuMillis() {
    timespec ts;
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
    return ts.tv_sec * 1000.0 + ts.tv_nsec / 1e6;
}

// What one import measured: its time, and the processor time of the thread that connects
// the blocks, the path every block waits on. A busy host stretches the time by making
// threads wait for a processor; the processor time it changes far less.
struct ImportRun {
    double ms = -1;
    double connectingCpuMs = -1;
};

// In a fresh process (child_process.h): imports the file into an empty data directory on
// nCheckThreads and returns the import's time and the connecting thread's processor time
// in milliseconds, or nothing when not every one of the file's nBlocks blocks was accepted.
// Arguments: the file, the data directory, nCheckThreads, nBlocks.
std::vector<double> ImportInThisProcess(const std::vector<std::string>& args) {
    if (args.size() != 4) return {};
    const fs::path dir(args[1]);
    const int nCheckThreads = std::stoi(args[2]);
    const int nBlocks = std::stoi(args[3]);
    std::vector<double> results;
    UseTestNetwork(dir);
    if (LoadBlockIndex(true)) {
        bnProofOfWorkLimit = EasyLimit();
        SetSignatureCheckThreads(nCheckThreads);
        FILE* file = fopen(args[0].c_str(), "rb");
        const double cpuStart = ThreadCpuMillis();
        const auto start = std::chrono::steady_clock::now();
        const bool fOk = file && LoadExternalBlockFile(file);
        const double elapsed = Millis(std::chrono::steady_clock::now() - start);
        const double cpu = ThreadCpuMillis() - cpuStart;
        if (fOk && nBestHeight == nBlocks) results = {elapsed, cpu};
        SetSignatureCheckThreads(0);
    }
    CloseIndexDatabase();
    return results;
}
const bench_util::RegisterChildEntry registeredImport("import", ImportInThisProcess);

// Imports the file into a fresh data directory in a fresh process; ms stays negative when
// not every block was accepted.
ImportRun ImportMillis(const BuiltChain& chain, int nCheckThreads, const std::string& strRun) {
    const fs::path dir = chain.dir / strRun;
    fs::create_directories(dir);
    const std::vector<double> results = bench_util::RunInFreshProcess(
        "import", {chain.file.string(), dir.string(), std::to_string(nCheckThreads), std::to_string(chain.vBlocks.size())});
    boost::system::error_code ignored;
    fs::remove_all(dir, ignored);
    ImportRun run;
    if (results.size() == 2) {
        run.ms = results[0];
        run.connectingCpuMs = results[1];
    }
    return run;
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

using bench_spread::Median;
using bench_spread::SetSpreadCounters;

// The thread count of the many-thread imports (BENCH_THREADS, 8 by default).
int BenchThreads() { return getenv("BENCH_THREADS") ? atoi(getenv("BENCH_THREADS")) : 8; }
using bench_spread::BenchRounds;

void BM_ImportBlockFile(benchmark::State& state) {
    const int nBlocks = (int)state.range(0);
    const BuiltChain& chain = ChainOf(nBlocks);
    // Several rounds (BENCH_ROUNDS, 3 by default; the machine may be shared), each the raw
    // work, the one-thread import and the import on nThreads, one after the other: every
    // import is set against the raw work of its own round, which follows the machine's pace.
    const int nThreads = BenchThreads();
    const int nRounds = BenchRounds();
    std::vector<double> vRaw, vImport1, vImport8, vRatio1, vRatio8, vPerBlock8, vCpuPerBlock1, vCpuPerBlock8;
    int nRun = 0;
    const double nStolenBefore = StolenMillis();
    for (auto _ : state) {
        for (int nRound = 0; nRound < nRounds; nRound++) {
            const double r = RawWorkMillis(chain);
            const ImportRun i1 = ImportMillis(chain, 1, "run" + std::to_string(nRun++));
            const ImportRun i8 = ImportMillis(chain, nThreads, "run" + std::to_string(nRun++));
            if (r < 0 || i1.ms < 0 || i8.ms < 0) {
                state.SkipWithError("a signature or a block was refused");
                return;
            }
            vRaw.push_back(r);
            vImport1.push_back(i1.ms);
            vImport8.push_back(i8.ms);
            vRatio1.push_back(i1.ms / r);
            vRatio8.push_back(i8.ms / r);
            vPerBlock8.push_back(i8.ms * 1000 / nBlocks);
            vCpuPerBlock1.push_back(i1.connectingCpuMs * 1000 / nBlocks);
            vCpuPerBlock8.push_back(i8.connectingCpuMs * 1000 / nBlocks);
        }
        state.SetIterationTime(Median(vImport1) / 1000);
    }
    const double nStolenAfter = StolenMillis();
    if (nStolenBefore >= 0 && nStolenAfter >= 0) state.counters["stolen_ms"] = nStolenAfter - nStolenBefore;
    state.counters["blocks"] = nBlocks;
    state.counters["inputs"] = (double)chain.vChecks.size();
    state.counters["rounds"] = nRounds;
    // import_cpu_us_per_block and import8_cpu_us_per_block: the connecting thread's
    // processor time per block (ImportRun), on one thread and on nThreads, what the cost
    // per block is made of where the host is busy.
    SetSpreadCounters(state, {{"raw_ms", &vRaw},
                              {"import_ms", &vImport1},
                              {"import_ratio", &vRatio1},
                              {"import8_ms", &vImport8},
                              {"import8_ratio", &vRatio8},
                              {"import8_us_per_block", &vPerBlock8},
                              {"import_cpu_us_per_block", &vCpuPerBlock1},
                              {"import8_cpu_us_per_block", &vCpuPerBlock8}});
    // The raw work per block, the flat line the import's cost per block is set beside.
    state.counters["raw_us_per_block"] = Median(vRaw) * 1000 / nBlocks;
    // The file's size and the import's pace over it, to set beside other reads of files.
    boost::system::error_code ec;
    const double nMiB = (double)fs::file_size(chain.file, ec) / (1 << 20);
    state.counters["file_MiB"] = nMiB;
    state.counters["import_ms_per_64MiB"] = Median(vImport1) * 64 / nMiB;
}
BENCHMARK(BM_ImportBlockFile)->Arg(5000)->Arg(20000)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);

// How the cost per block grows with the chain: the import on nThreads of a short chain and
// of a long one (the same shape of traffic, the long one four times the blocks), alternated
// within each round, with the raw work of both beside them. Set against each other within a
// round, the two imports meet the same state of the machine; measured minutes apart in two
// benchmarks, their quotient also carried the machine's drift between them.
// import8_growth: per-block cost of the long import over the short one's;
// import8_cpu_growth: the same for the connecting thread's processor time; raw_growth: the
// same for the raw work, the flat line.
void BM_ImportPerBlockGrowth(benchmark::State& state) {
    const int nShort = (int)state.range(0);
    const int nLong = (int)state.range(1);
    const BuiltChain& chainShort = ChainOf(nShort);
    const BuiltChain& chainLong = ChainOf(nLong);
    const int nThreads = BenchThreads();
    const int nRounds = BenchRounds();
    std::vector<double> vShort, vLong, vGrowth, vCpuGrowth, vRawGrowth;
    int nRun = 0;
    for (auto _ : state) {
        for (int nRound = 0; nRound < nRounds; nRound++) {
            const double rShort = RawWorkMillis(chainShort);
            const double rLong = RawWorkMillis(chainLong);
            // Which import goes first alternates, so that neither always follows the other.
            const bool fShortFirst = nRound % 2 == 0;
            ImportRun iShort, iLong;
            if (fShortFirst) iShort = ImportMillis(chainShort, nThreads, "run" + std::to_string(nRun++));
            iLong = ImportMillis(chainLong, nThreads, "run" + std::to_string(nRun++));
            if (!fShortFirst) iShort = ImportMillis(chainShort, nThreads, "run" + std::to_string(nRun++));
            if (rShort < 0 || rLong < 0 || iShort.ms < 0 || iLong.ms < 0) {
                state.SkipWithError("a signature or a block was refused");
                return;
            }
            const double nShortPerBlock = iShort.ms * 1000 / nShort;
            const double nLongPerBlock = iLong.ms * 1000 / nLong;
            vShort.push_back(nShortPerBlock);
            vLong.push_back(nLongPerBlock);
            vGrowth.push_back(nLongPerBlock / nShortPerBlock);
            vCpuGrowth.push_back((iLong.connectingCpuMs / nLong) / (iShort.connectingCpuMs / nShort));
            vRawGrowth.push_back((rLong / nLong) / (rShort / nShort));
        }
        state.SetIterationTime(Median(vLong) * nLong / 1e6);
    }
    state.counters["rounds"] = nRounds;
    SetSpreadCounters(state, {{"short_import8_us_per_block", &vShort},
                              {"long_import8_us_per_block", &vLong},
                              {"import8_growth", &vGrowth},
                              {"import8_cpu_growth", &vCpuGrowth},
                              {"raw_growth", &vRawGrowth}});
}
BENCHMARK(BM_ImportPerBlockGrowth)
    ->Args({5000, 20000})
    ->Iterations(1)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace
