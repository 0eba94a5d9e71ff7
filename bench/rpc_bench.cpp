// Requests per second over kept-alive connections, with 1, 8 and 64 client threads, beside
// a minimal HTTP responder (read a request, write a fixed reply, one thread per connection)
// over the same loopback sockets, answering with the very bytes the server sent for that
// request: the gap is what the server's parsing, credentials, dispatch, locks, handler,
// reply formatting and logging cost. The server runs in-process over a small test-network
// chain with a file-backed wallet whose key pool is full, as a node's is, and logs as the
// node does: every call's method line goes to debug.log in the data directory, on disk.
// Commands: help (no locks), getblockcount and getinfo. Each runs three rounds (more with
// --benchmark_repetitions) and reports the median, min and max of its rounds; run with
// --benchmark_enable_random_interleaving=true so that server and responder rounds alternate.
#include <benchmark/benchmark.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

#include "chain/chainstate.h"
#include "common/chain_fixture.h"
#include "installed_fixture.h"
#include "node/init.h"
#include "rpc/server.h"
#include "rpc/rpc_test_helpers.h"
#include "scratch_wallet_dir.h"
#include "support/logging.h"
#include "support/options.h"
#include "wallet/wallet.h"

namespace {

std::string RequestFor(const std::string& strBody) {
    return "POST / HTTP/1.1\r\nHost: 127.0.0.1\r\nAuthorization: Basic dXNlcjpwYXNzd29yZA==\r\n"
           "Content-Type: application/json\r\nContent-Length: " +
           std::to_string(strBody.size()) + "\r\n\r\n" + strBody;
}

const std::string kHelpRequest = RequestFor("{\"method\":\"help\",\"params\":[\"stop\"],\"id\":1}");
const std::string kBlockCountRequest = RequestFor("{\"method\":\"getblockcount\",\"params\":[],\"id\":1}");
const std::string kInfoRequest = RequestFor("{\"method\":\"getinfo\",\"params\":[],\"id\":1}");

// Reads one message framed by Content-Length into buf; false when the peer closed.
bool ReadMessage(int fd, std::string& buf) {
    buf.clear();
    char chunk[16384];
    while (true) {
        const size_t nHead = buf.find("\r\n\r\n");
        if (nHead != std::string::npos) {
            const size_t nPos = buf.find("ength: ");
            const size_t nLen = nPos == std::string::npos ? 0 : std::stoul(buf.substr(nPos + 7));
            if (buf.size() >= nHead + 4 + nLen) return true;
        }
        const ssize_t n = recv(fd, chunk, sizeof(chunk), 0);
        if (n <= 0) return false;
        buf.append(chunk, static_cast<size_t>(n));
    }
}

// The reference: answers every request on a connection with the same fixed reply.
class MinimalResponder {
public:
    explicit MinimalResponder(const std::string& replyIn) : port(rpc_test::FreeLoopbackPort()), reply(replyIn) {
        listenFd = socket(AF_INET, SOCK_STREAM, 0);
        int one = 1;
        setsockopt(listenFd, SOL_SOCKET, SO_REUSEADDR, &one, sizeof(one));
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        addr.sin_port = htons(static_cast<uint16_t>(port));
        bind(listenFd, reinterpret_cast<sockaddr*>(&addr), sizeof(addr));
        listen(listenFd, 128);
        std::thread([this] {
            while (true) {
                const int fd = accept(listenFd, nullptr, nullptr);
                if (fd < 0) return;
                std::thread([this, fd] {
                    std::string buf;
                    while (ReadMessage(fd, buf))
                        if (send(fd, reply.data(), reply.size(), MSG_NOSIGNAL) <= 0) break;
                    close(fd);
                }).detach();
            }
        }).detach();
    }
    int port;

private:
    const std::string reply;
    int listenFd;
};

// The node's side: a test-network chain of 12 blocks and a wallet with a full key pool as
// the node's wallet, in one scratch data directory. Installed again whenever a benchmark of
// another group installed its own chain meanwhile.
class BenchNode {
public:
    BenchNode() : dir("mosvantrel-rpcbench") {
        installed.reset(new InstalledChain(MinedChain::Get(12, 600)));
        wallet.reset(new CWallet("wallet.dat"));
        bool fFirstRun;
        wallet->LoadWallet(fFirstRun);
        {
            LOCK2(cs_main, wallet->cs_wallet);
            wallet->SetMinVersion(FEATURE_LATEST);
            CPubKey key;
            wallet->GetKeyFromPool(key, false);
            wallet->SetDefaultKey(key);
            wallet->TopUpKeyPool();
        }
        pwalletMain = wallet.get();
        // The log as the node writes it: debug.log of this data directory, whatever an
        // earlier benchmark of the process had open.
        fPrintToConsole = fPrintToDebugger = false;
        fReopenDebugLog = true;
        OutputDebugStringF("RPC benchmark node started\n");
    }
    ~BenchNode() { pwalletMain = nullptr; }

private:
    TestNetScope testnet;
    ScratchWalletDir dir;
    std::unique_ptr<InstalledChain> installed;
    std::unique_ptr<CWallet> wallet;
};

// The server over the installed node, started once: its threads live until the process
// ends, as the responders' do. Every client thread of a benchmark asks; the first builds.
int RPCServerPort() {
    static std::mutex mutex;
    std::lock_guard<std::mutex> lock(mutex);
    bench_util::InstalledFixture<BenchNode>();
    static const int port = [] {
        const int nPort = rpc_test::FreeLoopbackPort();
        mapArgs["-rpcuser"] = "user";
        mapArgs["-rpcpassword"] = "password";
        mapArgs["-rpcport"] = std::to_string(nPort);
        StartRPCThreads();
        WaitForRPCListener(5000);
        return nPort;
    }();
    return port;
}

// The responder for a request answers with what the server answered to it first.
int ResponderPort(const std::string& strRequest) {
    static std::mutex mutex;
    static std::map<std::string, MinimalResponder*> responders;
    std::lock_guard<std::mutex> lock(mutex);
    auto it = responders.find(strRequest);
    if (it == responders.end()) {
        std::string reply;
        const int fd = rpc_test::ConnectLoopback(RPCServerPort());
        if (fd < 0 || send(fd, strRequest.data(), strRequest.size(), MSG_NOSIGNAL) <= 0 || !ReadMessage(fd, reply))
            reply = "HTTP/1.1 500 Internal Server Error\r\nContent-Length: 0\r\n\r\n";
        if (fd >= 0) close(fd);
        it = responders.emplace(strRequest, new MinimalResponder(reply)).first;
    }
    return it->second->port;
}

void RunKeptAlive(benchmark::State& state, int port, const std::string& strRequest) {
    const int fd = rpc_test::ConnectLoopback(port);
    if (fd < 0) {
        state.SkipWithError("cannot connect");
        return;
    }
    std::string reply;
    for (auto _ : state) {
        if (send(fd, strRequest.data(), strRequest.size(), MSG_NOSIGNAL) <= 0 || !ReadMessage(fd, reply)) {
            state.SkipWithError("connection lost");
            break;
        }
    }
    close(fd);
    state.SetItemsProcessed(state.iterations());
}

// Both ports are looked up by the main thread before the benchmark's threads start.
void BM_RPCServerKeepAlive(benchmark::State& state) { RunKeptAlive(state, RPCServerPort(), kHelpRequest); }
void BM_MinimalResponderKeepAlive(benchmark::State& state) {
    RunKeptAlive(state, ResponderPort(kHelpRequest), kHelpRequest);
}
void BM_RPCGetBlockCountKeepAlive(benchmark::State& state) {
    RunKeptAlive(state, RPCServerPort(), kBlockCountRequest);
}
void BM_ResponderGetBlockCountKeepAlive(benchmark::State& state) {
    RunKeptAlive(state, ResponderPort(kBlockCountRequest), kBlockCountRequest);
}
void BM_RPCGetInfoKeepAlive(benchmark::State& state) { RunKeptAlive(state, RPCServerPort(), kInfoRequest); }
void BM_ResponderGetInfoKeepAlive(benchmark::State& state) {
    RunKeptAlive(state, ResponderPort(kInfoRequest), kInfoRequest);
}

double MinOf(const std::vector<double>& v) { return *std::min_element(v.begin(), v.end()); }
double MaxOf(const std::vector<double>& v) { return *std::max_element(v.begin(), v.end()); }

// Rounds of a second each; the rounds' median with its spread.
void KeepAliveRuns(benchmark::internal::Benchmark* b) {
    b->Threads(1)->Threads(8)->Threads(64)->UseRealTime()->MinTime(1.0)->Repetitions(3);
    b->ComputeStatistics("min", MinOf)->ComputeStatistics("max", MaxOf)->ReportAggregatesOnly(true);
}

BENCHMARK(BM_RPCServerKeepAlive)->Apply(KeepAliveRuns);
BENCHMARK(BM_MinimalResponderKeepAlive)->Apply(KeepAliveRuns);
BENCHMARK(BM_RPCGetBlockCountKeepAlive)->Apply(KeepAliveRuns);
BENCHMARK(BM_ResponderGetBlockCountKeepAlive)->Apply(KeepAliveRuns);
BENCHMARK(BM_RPCGetInfoKeepAlive)->Apply(KeepAliveRuns);
BENCHMARK(BM_ResponderGetInfoKeepAlive)->Apply(KeepAliveRuns);

}  // namespace
