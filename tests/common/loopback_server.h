// A scripted TCP server on 127.0.0.1 (or another loopback address, so that servers differ by
// address and not only by port) for tests that need a peer, a proxy or a web server.
// It listens on a free port chosen by the system and runs the handler, on its own thread,
// for each connection it accepts (one at a time). The destructor stops accepting, waits
// for the running handler and closes every socket; handlers must therefore end when the
// other side closes or when Stopping() turns true. Header-only.
#pragma once

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <functional>
#include <stdexcept>
#include <string>
#include <thread>

class LoopbackServer {
public:
    using Handler = std::function<void(int fd, LoopbackServer& server)>;

    explicit LoopbackServer(Handler handlerIn, const char* pszLoopbackIp = "127.0.0.1")
        : handler(std::move(handlerIn)) {
        fdListen = socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
        if (fdListen < 0) throw std::runtime_error("LoopbackServer: socket failed");
        const int one = 1;
        setsockopt(fdListen, SOL_SOCKET, SO_REUSEADDR, &one, sizeof(one));
        struct sockaddr_in addr;
        std::memset(&addr, 0, sizeof(addr));
        addr.sin_family = AF_INET;
        if (inet_pton(AF_INET, pszLoopbackIp, &addr.sin_addr) != 1 || (ntohl(addr.sin_addr.s_addr) >> 24) != 127) {
            close(fdListen);
            throw std::runtime_error("LoopbackServer: not a loopback address");
        }
        addr.sin_port = 0;
        socklen_t len = sizeof(addr);
        if (bind(fdListen, reinterpret_cast<sockaddr*>(&addr), sizeof(addr)) != 0 || listen(fdListen, 16) != 0 ||
            getsockname(fdListen, reinterpret_cast<sockaddr*>(&addr), &len) != 0) {
            close(fdListen);
            throw std::runtime_error("LoopbackServer: bind/listen failed");
        }
        nPort = ntohs(addr.sin_port);
        thread = std::thread([this] { Run(); });
    }

    ~LoopbackServer() {
        fStopping = true;
        thread.join();
        close(fdListen);
    }

    LoopbackServer(const LoopbackServer&) = delete;
    LoopbackServer& operator=(const LoopbackServer&) = delete;

    unsigned short Port() const { return nPort; }
    bool Stopping() const { return fStopping; }
    int Accepted() const { return nAccepted; }

    // Reads up to n bytes, waiting at most nTimeoutMs for all of them; returns what came.
    static std::string ReadBytes(int fd, size_t n, int nTimeoutMs = 3000) {
        std::string out;
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(nTimeoutMs);
        while (out.size() < n) {
            const int left = static_cast<int>(
                std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now()).count());
            if (left <= 0) break;
            struct pollfd pfd = {fd, POLLIN, 0};
            if (poll(&pfd, 1, left) <= 0) break;
            char buf[4096];
            const ssize_t ret = recv(fd, buf, std::min(sizeof(buf), n - out.size()), 0);
            if (ret <= 0) break;
            out.append(buf, static_cast<size_t>(ret));
        }
        return out;
    }

    // Reads until the text ends with the marker (or the time-out passes).
    static std::string ReadUntil(int fd, const std::string& marker, int nTimeoutMs = 3000) {
        std::string out;
        while (out.size() < marker.size() || out.compare(out.size() - marker.size(), marker.size(), marker) != 0) {
            const std::string c = ReadBytes(fd, 1, nTimeoutMs);
            if (c.empty()) break;
            out += c;
        }
        return out;
    }

    static bool WriteAll(int fd, const std::string& data) {
        size_t done = 0;
        while (done < data.size()) {
            const ssize_t ret = send(fd, data.data() + done, data.size() - done, MSG_NOSIGNAL);
            if (ret <= 0) return false;
            done += static_cast<size_t>(ret);
        }
        return true;
    }

    // Waits until the other side closes, the server stops or the time-out passes.
    void WaitForClose(int fd, int nTimeoutMs = 10000) const {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(nTimeoutMs);
        while (!fStopping && std::chrono::steady_clock::now() < deadline) {
            struct pollfd pfd = {fd, POLLIN, 0};
            if (poll(&pfd, 1, 20) > 0) {
                char buf[256];
                if (recv(fd, buf, sizeof(buf), 0) <= 0) return;
            }
        }
    }

private:
    void Run() {
        while (!fStopping) {
            struct pollfd pfd = {fdListen, POLLIN, 0};
            if (poll(&pfd, 1, 20) <= 0) continue;
            const int fd = accept4(fdListen, nullptr, nullptr, SOCK_CLOEXEC);
            if (fd < 0) continue;
            ++nAccepted;
            handler(fd, *this);
            close(fd);
        }
    }

    Handler handler;
    int fdListen = -1;
    unsigned short nPort = 0;
    std::atomic<bool> fStopping{false};
    std::atomic<int> nAccepted{0};
    std::thread thread;
};
