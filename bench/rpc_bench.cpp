// Requests per second of a cheap command over kept-alive connections, with 1 and 8 client
// threads, beside a minimal HTTP responder (read a request, write a fixed reply, one
// thread per connection) over the same loopback sockets: the gap is what the server's
// parsing, credentials, dispatch and reply formatting cost.
#include <benchmark/benchmark.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <mutex>
#include <string>
#include <thread>

#include <boost/filesystem.hpp>

#include "rpc/server.h"
#include "rpc/rpc_test_helpers.h"
#include "support/logging.h"
#include "support/options.h"

namespace {

const std::string kBody = "{\"method\":\"help\",\"params\":[\"stop\"],\"id\":1}";
const std::string kRequest = "POST / HTTP/1.1\r\nHost: 127.0.0.1\r\nAuthorization: Basic dXNlcjpwYXNzd29yZA==\r\n"
                             "Content-Type: application/json\r\nContent-Length: " +
                             std::to_string(kBody.size()) + "\r\n\r\n" + kBody;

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
    MinimalResponder() : port(rpc_test::FreeLoopbackPort()) {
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
                std::thread([fd] {
                    static const std::string body = "{\"result\":\"stop\",\"error\":null,\"id\":1}\n";
                    static const std::string reply = "HTTP/1.1 200 OK\r\nConnection: keep-alive\r\nContent-Length: " +
                                                     std::to_string(body.size()) + "\r\n\r\n" + body;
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
    int listenFd;
};

int RPCServerPort() {
    static std::once_flag once;
    static int port = 0;
    std::call_once(once, [] {
        namespace fs = boost::filesystem;
        const fs::path dir = fs::temp_directory_path() / fs::unique_path("mosvantrel-bench-%%%%-%%%%");
        fs::create_directories(dir);
        mapArgs["-datadir"] = dir.string();
        ClearDatadirCache();
        fPrintToDebugger = true;  // the method log line would otherwise be written per call
        port = rpc_test::FreeLoopbackPort();
        mapArgs["-rpcuser"] = "user";
        mapArgs["-rpcpassword"] = "password";
        mapArgs["-rpcport"] = std::to_string(port);
        StartRPCThreads();
        WaitForRPCListener(5000);
    });
    return port;
}

int ResponderPort() {
    static MinimalResponder responder;
    return responder.port;
}

void RunKeptAlive(benchmark::State& state, int port) {
    const int fd = rpc_test::ConnectLoopback(port);
    if (fd < 0) {
        state.SkipWithError("cannot connect");
        return;
    }
    std::string reply;
    for (auto _ : state) {
        if (send(fd, kRequest.data(), kRequest.size(), MSG_NOSIGNAL) <= 0 || !ReadMessage(fd, reply)) {
            state.SkipWithError("connection lost");
            break;
        }
    }
    close(fd);
    state.SetItemsProcessed(state.iterations());
}

void BM_RPCServerKeepAlive(benchmark::State& state) { RunKeptAlive(state, RPCServerPort()); }
void BM_MinimalResponderKeepAlive(benchmark::State& state) { RunKeptAlive(state, ResponderPort()); }

BENCHMARK(BM_RPCServerKeepAlive)->Threads(1)->Threads(8)->UseRealTime();
BENCHMARK(BM_MinimalResponderKeepAlive)->Threads(1)->Threads(8)->UseRealTime();

}  // namespace
