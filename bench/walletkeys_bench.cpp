// A wallet file of 10,000 keys, made as the node makes them (a key pool of 10,000: a "key",
// a "keymeta" and a "pool" record a key): loading it, beside a plain Berkeley DB cursor over
// the same file (the floor any load pays: every record read, nothing decoded) and beside a
// walk through CWalletDB with the OpenSSL checks the loader used to run on every key
// (SetPubKey, SetPrivKey, comparison, IsValid). Then a node start with that wallet, as a whole
// process (mosVantreld on the test network, from its launch until it logs "Done loading"),
// beside the same start with a wallet of the default 101 keys.

#include <benchmark/benchmark.h>

#include <db_cxx.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <signal.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <boost/filesystem.hpp>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

#include "crypto/key.h"
#include "scratch_wallet_dir.h"
#include "spread.h"
#include "support/options.h"
#include "wallet/wallet.h"
#include "wallet/walletdb.h"

namespace {

const int kKeys = 10000;
const int kDefaultKeys = 101;  // the default pool of 100 and one more, as TopUpKeyPool keeps

// A data directory with a wallet file of nKeys pool keys, left detached from the database
// environment's logs so that a plain Berkeley DB handle can read it too.
class ScratchKeyWallet {
public:
    explicit ScratchKeyWallet(int nKeys = kKeys) : dir("mosvantrel-walletkeysbench") {
        {
            CWallet wallet("wallet.dat");
            bool fFirstRun;
            wallet.LoadWallet(fFirstRun);
            LOCK(wallet.cs_wallet);
            wallet.TopUpKeyPool((unsigned int)nKeys - 1);
        }
        bitdb.Flush(false);
    }
    std::string FilePath() const { return (GetDataDir() / "wallet.dat").string(); }

private:
    ScratchWalletDir dir;
};

// Walks every record through CWalletDB; onKey sees the key records.
template <typename OnKey>
int WalkWalletFile(OnKey onKey) {
    CWalletDB db("wallet.dat", "r");
    Dbc* pcursor = db.GetCursor();
    if (!pcursor) return -1;
    int nRecords = 0;
    while (true) {
        CDataStream ssKey(SERIAL_DISK, DB_RECORD_VERSION);
        CDataStream ssValue(SERIAL_DISK, DB_RECORD_VERSION);
        if (db.ReadAtCursor(pcursor, ssKey, ssValue) != 0) break;
        nRecords++;
        std::string strType;
        ssKey >> strType;
        if (strType == "key") {
            std::vector<unsigned char> vchPubKey;
            ssKey >> vchPubKey;
            CPrivKey pkey;
            ssValue >> pkey;
            onKey(vchPubKey, pkey);
        }
    }
    pcursor->close();
    return nRecords;
}

// Every record of the file through a plain Berkeley DB handle without an environment: the
// cursor hands out its own memory, nothing is copied or decoded. Counts the key records.
int PlainCursorWalk(const std::string& strPath, int& nKeyRecords) {
    nKeyRecords = 0;
    Db db(nullptr, DB_CXX_NO_EXCEPTIONS);
    if (db.open(nullptr, strPath.c_str(), "main", DB_BTREE, DB_RDONLY, 0) != 0) return -1;
    Dbc* cursor = nullptr;
    if (db.cursor(nullptr, &cursor, 0) != 0) {
        db.close(0);
        return -1;
    }
    static const unsigned char kKeyType[] = {3, 'k', 'e', 'y'};
    int nRecords = 0;
    Dbt key;
    Dbt value;
    while (cursor->get(&key, &value, DB_NEXT) == 0) {
        nRecords++;
        if (key.get_size() > sizeof(kKeyType) && std::memcmp(key.get_data(), kKeyType, sizeof(kKeyType)) == 0)
            nKeyRecords++;
    }
    cursor->close();
    db.close(0);
    return nRecords;
}

void BM_WalletLoad10kKeys(benchmark::State& state) {
    ScratchKeyWallet scratch;
    for (auto _ : state) {
        // As at start: no environment open, so neither a handle of the file nor its pages in
        // the environment's cache are left from the run before; the load opens it.
        state.PauseTiming();
        bitdb.Close();
        state.ResumeTiming();
        CWallet wallet("wallet.dat");
        bool fFirstRun;
        if (wallet.LoadWallet(fFirstRun) != LOAD_OK) state.SkipWithError("load failed");
        std::set<CKeyID> setKeys;
        wallet.GetKeys(setKeys);
        if (setKeys.size() != (size_t)kKeys || wallet.setKeyPool.size() != (size_t)kKeys)
            state.SkipWithError("keys missing");
    }
    state.SetItemsProcessed(state.iterations() * kKeys);
}
BENCHMARK(BM_WalletLoad10kKeys)->Unit(benchmark::kMillisecond)->Apply(bench_spread::MedianOfRounds);

void BM_WalletFilePlainCursor10kKeys(benchmark::State& state) {
    ScratchKeyWallet scratch;
    for (auto _ : state) {
        int nKeyRecords = 0;
        const int nRecords = PlainCursorWalk(scratch.FilePath(), nKeyRecords);
        if (nRecords < 3 * kKeys || nKeyRecords != kKeys) state.SkipWithError("walk failed");
    }
    state.SetItemsProcessed(state.iterations() * kKeys);
}
BENCHMARK(BM_WalletFilePlainCursor10kKeys)->Unit(benchmark::kMillisecond)->Apply(bench_spread::MedianOfRounds);

void BM_WalletFileWalkWithOpenSSLChecks10kKeys_Reference(benchmark::State& state) {
    ScratchKeyWallet scratch;
    for (auto _ : state) {
        int nValid = 0;
        WalkWalletFile([&](const std::vector<unsigned char>& vchPubKey, const CPrivKey& pkey) {
            CKey key;
            key.SetPubKey(CPubKey(vchPubKey));
            if (key.SetPrivKey(pkey) && key.GetPubKey() == CPubKey(vchPubKey) && key.IsValid()) nValid++;
        });
        if (nValid != kKeys) state.SkipWithError("keys refused");
    }
    state.SetItemsProcessed(state.iterations() * kKeys);
}
BENCHMARK(BM_WalletFileWalkWithOpenSSLChecks10kKeys_Reference)->Unit(benchmark::kMillisecond)
    ->Apply(bench_spread::MedianOfRounds);

// ---- A node start with the wallet, as a whole process ----

std::string NodeBinary() {
    char buf[4096];
    const ssize_t n = readlink("/proc/self/exe", buf, sizeof(buf) - 1);
    if (n <= 0) return std::string();
    buf[n] = 0;
    // build/bench/mosvantrel_bench -> build/mosVantreld
    return (boost::filesystem::path(buf).parent_path().parent_path() / "mosVantreld").string();
}

int FreeLoopbackPort() {
    const int fd = socket(AF_INET, SOCK_STREAM, 0);
    if (fd < 0) return -1;
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    addr.sin_port = 0;
    socklen_t len = sizeof(addr);
    int nPort = -1;
    if (bind(fd, (sockaddr*)&addr, sizeof(addr)) == 0 && getsockname(fd, (sockaddr*)&addr, &len) == 0)
        nPort = ntohs(addr.sin_port);
    close(fd);
    return nPort;
}

bool LogHolds(const boost::filesystem::path& log, const char* pszText) {
    std::ifstream file(log.string());
    const std::string text((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    return text.find(pszText) != std::string::npos;
}

// Starts mosVantreld in a fresh data directory holding a copy of strWallet on the test
// network, isolated (no discovery, seeds or IRC, nothing listening), and returns the
// seconds until its log says "Done loading"; stops it again (untimed). -1 on a failure.
double TimeNodeStart(const std::string& strBinary, const std::string& strWallet) {
    const boost::filesystem::path datadir =
        boost::filesystem::temp_directory_path() / boost::filesystem::unique_path("mosvantrel-nodestart-%%%%%%%%");
    const boost::filesystem::path netdir = datadir / "testnet";
    boost::filesystem::create_directories(netdir);
    boost::filesystem::copy_file(strWallet, netdir / "wallet.dat");
    const boost::filesystem::path log = netdir / "debug.log";

    std::vector<std::string> args = {strBinary,
                                     "-datadir=" + datadir.string(),
                                     "-testnet",
                                     "-discover=0",
                                     "-dnsseed=0",
                                     "-irc=0",
                                     "-listen=0",
                                     "-port=" + std::to_string(FreeLoopbackPort()),
                                     "-rpcport=" + std::to_string(FreeLoopbackPort())};
    std::vector<char*> argv;
    for (std::string& s : args) argv.push_back(s.data());
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    const auto start = std::chrono::steady_clock::now();
    pid_t pid = -1;
    const int rc = posix_spawn(&pid, strBinary.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    double seconds = -1;
    if (rc == 0) {
        while (true) {
            int status = 0;
            if (waitpid(pid, &status, WNOHANG) == pid) {
                pid = -1;  // it ended without finishing its start
                break;
            }
            if (LogHolds(log, "Done loading\n")) {
                seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
                break;
            }
            if (std::chrono::steady_clock::now() - start > std::chrono::seconds(120)) break;
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        if (pid > 0) {
            kill(pid, SIGTERM);
            int status = 0;
            waitpid(pid, &status, 0);
        }
    }
    boost::system::error_code ec;
    boost::filesystem::remove_all(datadir, ec);
    return seconds;
}

void NodeStart(benchmark::State& state, int nKeys) {
    const std::string strBinary = NodeBinary();
    if (access(strBinary.c_str(), X_OK) != 0) {
        state.SkipWithError("mosVantreld is not built beside the benchmarks");
        return;
    }
    // The wallet file is made once, then copied into a fresh node directory for each start.
    const boost::filesystem::path saved =
        boost::filesystem::temp_directory_path() / boost::filesystem::unique_path("mosvantrel-startwallet-%%%%%%%%");
    {
        ScratchKeyWallet scratch(nKeys);
        boost::filesystem::copy_file(scratch.FilePath(), saved);
    }
    for (auto _ : state) {
        const double seconds = TimeNodeStart(strBinary, saved.string());
        if (seconds < 0) {
            state.SkipWithError("the node did not start");
            break;
        }
        state.SetIterationTime(seconds);
    }
    boost::system::error_code ec;
    boost::filesystem::remove(saved, ec);
}

void BM_NodeStartWith10kKeyWallet(benchmark::State& state) { NodeStart(state, kKeys); }
void BM_NodeStartWithDefaultWallet_Reference(benchmark::State& state) { NodeStart(state, kDefaultKeys); }

// Whole processes on their own clock: one start a round, the median of the rounds' starts.
BENCHMARK(BM_NodeStartWith10kKeyWallet)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->Apply(bench_spread::MedianOfRounds);
BENCHMARK(BM_NodeStartWithDefaultWallet_Reference)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->Apply(bench_spread::MedianOfRounds);

}  // namespace
