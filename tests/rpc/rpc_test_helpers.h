// Helpers the RPC tests share: a free loopback port, raw HTTP exchanges over a socket,
// running an outside tool and collecting its output, and a fixture that runs the
// in-process server on a free port with known credentials. Header-only.
#pragma once

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <map>
#include <string>

#include <gtest/gtest.h>

#include "rpc/client.h"
#include "rpc/server.h"
#include "support/options.h"

namespace rpc_test {

// A port nothing listens on at the moment (the kernel's pick for an ephemeral bind).
inline int FreeLoopbackPort() {
    const int fd = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    addr.sin_port = 0;
    bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof(addr));
    socklen_t len = sizeof(addr);
    getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len);
    close(fd);
    return ntohs(addr.sin_port);
}

// A client socket to 127.0.0.1:port; -1 when the connection is refused.
inline int ConnectLoopback(int port) {
    const int fd = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    addr.sin_port = htons(static_cast<uint16_t>(port));
    if (connect(fd, reinterpret_cast<sockaddr*>(&addr), sizeof(addr)) != 0) {
        close(fd);
        return -1;
    }
    return fd;
}

inline bool SendAll(int fd, const std::string& str) {
    size_t nDone = 0;
    while (nDone < str.size()) {
        const ssize_t n = send(fd, str.data() + nDone, str.size() - nDone, MSG_NOSIGNAL);
        if (n <= 0) return false;
        nDone += static_cast<size_t>(n);
    }
    return true;
}

// Everything the peer sends until it closes or stays silent for nQuietMs.
inline std::string ReadUntilClosed(int fd, int nQuietMs = 3000, bool* pfClosed = nullptr) {
    std::string out;
    char buf[65536];
    if (pfClosed) *pfClosed = false;
    while (true) {
        pollfd pfd = {fd, POLLIN, 0};
        if (poll(&pfd, 1, nQuietMs) <= 0) return out;
        const ssize_t n = recv(fd, buf, sizeof(buf), 0);
        if (n <= 0) {
            if (pfClosed) *pfClosed = true;
            return out;
        }
        out.append(buf, static_cast<size_t>(n));
    }
}

// Reads one HTTP reply with a Content-Length (the server always sends one).
inline std::string ReadOneReply(int fd, int nTimeoutMs = 3000) {
    std::string out;
    char buf[65536];
    while (true) {
        const size_t nHeadEnd = out.find("\r\n\r\n");
        if (nHeadEnd != std::string::npos) {
            const size_t nPos = out.find("Content-Length: ");
            if (nPos != std::string::npos && nPos < nHeadEnd) {
                const size_t nLen = std::stoul(out.substr(nPos + 16));
                if (out.size() >= nHeadEnd + 4 + nLen) return out;
            }
        }
        pollfd pfd = {fd, POLLIN, 0};
        if (poll(&pfd, 1, nTimeoutMs) <= 0) return out;
        const ssize_t n = recv(fd, buf, sizeof(buf), 0);
        if (n <= 0) return out;
        out.append(buf, static_cast<size_t>(n));
    }
}

inline std::string BodyOf(const std::string& reply) {
    const size_t n = reply.find("\r\n\r\n");
    return n == std::string::npos ? std::string() : reply.substr(n + 4);
}

inline std::string StatusLineOf(const std::string& reply) { return reply.substr(0, reply.find("\r\n")); }

// A whole request with Basic credentials of user:password ("dXNlcjpwYXNzd29yZA==").
inline std::string Request(const std::string& body, const std::string& extraHeaders = "",
                           const std::string& version = "HTTP/1.1",
                           const std::string& auth = "Basic dXNlcjpwYXNzd29yZA==") {
    std::string s = "POST / " + version + "\r\nHost: 127.0.0.1\r\n";
    if (!auth.empty()) s += "Authorization: " + auth + "\r\n";
    s += "Content-Length: " + std::to_string(body.size()) + "\r\n" + extraHeaders + "\r\n" + body;
    return s;
}

struct CommandResult {
    int nStatus;
    std::string strOut;
};

// Runs a shell command and collects its standard output (and standard error when asked).
inline CommandResult RunCommand(const std::string& strCommand, bool fWithStderr = false) {
    const std::string strFull = strCommand + (fWithStderr ? " 2>&1" : " 2>/dev/null");
    FILE* pipe = popen(strFull.c_str(), "r");
    CommandResult result{-1, ""};
    if (pipe == nullptr) return result;
    char buf[4096];
    size_t n;
    while ((n = fread(buf, 1, sizeof(buf), pipe)) > 0) result.strOut.append(buf, n);
    const int nStatus = pclose(pipe);
    result.nStatus = WIFEXITED(nStatus) ? WEXITSTATUS(nStatus) : -1;
    return result;
}

inline bool HaveTool(const std::string& strName) {
    return RunCommand("command -v " + strName).nStatus == 0;
}

// A listening socket on 127.0.0.1:port, or -1.
inline int ListenLoopback(int port) {
    const int fd = socket(AF_INET, SOCK_STREAM, 0);
    int one = 1;
    setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &one, sizeof(one));
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    addr.sin_port = htons(static_cast<uint16_t>(port));
    if (bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof(addr)) != 0 || listen(fd, 16) != 0) {
        close(fd);
        return -1;
    }
    return fd;
}

// What CommandLineRPC returned and printed, for arguments after the program name.
struct ClientRun {
    int nRet;
    std::string strOut, strErr;
};

inline ClientRun RunClient(std::vector<std::string> args) {
    args.insert(args.begin(), "mosVantreld");
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    testing::internal::CaptureStdout();
    testing::internal::CaptureStderr();
    const int nRet = CommandLineRPC(static_cast<int>(argv.size()), argv.data());
    return ClientRun{nRet, testing::internal::GetCapturedStdout(), testing::internal::GetCapturedStderr()};
}

// Sets options for the life of the object and restores the previous values after.
class ScopedArgs {
public:
    explicit ScopedArgs(const std::map<std::string, std::string>& args) {
        for (const auto& [name, value] : args) Set(name, value);
    }
    void Set(const std::string& name, const std::string& value) {
        if (!saved.count(name)) saved[name] = {mapArgs.count(name) > 0, mapArgs[name], mapMultiArgs[name]};
        mapArgs[name] = value;
        mapMultiArgs[name] = {value};
    }
    void Erase(const std::string& name) {
        if (!saved.count(name)) saved[name] = {mapArgs.count(name) > 0, mapArgs[name], mapMultiArgs[name]};
        mapArgs.erase(name);
        mapMultiArgs.erase(name);
    }
    ~ScopedArgs() {
        for (const auto& [name, old] : saved) {
            if (old.fPresent) {
                mapArgs[name] = old.value;
                mapMultiArgs[name] = old.values;
            } else {
                mapArgs.erase(name);
                mapMultiArgs.erase(name);
            }
        }
    }

private:
    struct Saved {
        bool fPresent;
        std::string value;
        std::vector<std::string> values;
    };
    std::map<std::string, Saved> saved;
};

// The in-process server on a free loopback port, user "user", password "password".
class RPCServerTest : public ::testing::Test {
protected:
    void SetUp() override { StartServer({}); }
    void TearDown() override { StopRPCThreads(); }

    void StartServer(const std::map<std::string, std::string>& extra) {
        port = FreeLoopbackPort();
        args.Set("-rpcuser", "user");
        args.Set("-rpcpassword", "password");
        args.Set("-rpcport", std::to_string(port));
        for (const auto& [name, value] : extra) args.Set(name, value);
        ASSERT_TRUE(StartRPCThreads());
        ASSERT_TRUE(WaitForRPCListener(5000)) << "the server did not listen";
    }
    void RestartServer(const std::map<std::string, std::string>& extra) {
        StopRPCThreads();
        StartServer(extra);
    }

    // One request on a fresh connection; the whole reply.
    std::string Exchange(const std::string& request) {
        const int fd = ConnectLoopback(port);
        EXPECT_GE(fd, 0);
        if (fd < 0) return "";
        SendAll(fd, request);
        const std::string reply = ReadOneReply(fd);
        close(fd);
        return reply;
    }

    ScopedArgs args{{}};
    int port = 0;
};

}  // namespace rpc_test

namespace rpc_test {

// A network namespace joined to this one by a veth pair, so a client inside it reaches
// us from a non-loopback address. Names and the /30 subnet derive from the process id,
// so parallel test processes do not collide. Everything is removed on destruction.
class ScopedNetNamespace {
public:
    ScopedNetNamespace() {
        const int id = static_cast<int>(getpid()) % 50000;
        name = "mvrpc" + std::to_string(id);
        hostIf = "mvh" + std::to_string(id);
        nsIf = "mvn" + std::to_string(id);
        const std::string net = "10." + std::to_string(100 + id / 250 % 100) + "." + std::to_string(id % 250) + ".";
        hostAddress = net + "1";
        nsAddress = net + "2";
        const std::string script =
            "ip netns add " + name + " && ip link add " + hostIf + " type veth peer name " + nsIf +
            " && ip link set " + nsIf + " netns " + name + " && ip addr add " + hostAddress + "/30 dev " +
            hostIf + " && ip link set " + hostIf + " up && ip netns exec " + name + " ip addr add " +
            nsAddress + "/30 dev " + nsIf + " && ip netns exec " + name + " ip link set " + nsIf +
            " up && ip netns exec " + name + " ip link set lo up";
        fUsable = RunCommand(script, true).nStatus == 0;
        if (!fUsable) strWhy = RunCommand("ip netns add " + name + "x", true).strOut;
    }
    ~ScopedNetNamespace() {
        RunCommand("ip link del " + hostIf + "; ip netns del " + name + "; ip netns del " + name + "x");
    }
    ScopedNetNamespace(const ScopedNetNamespace&) = delete;
    ScopedNetNamespace& operator=(const ScopedNetNamespace&) = delete;

    bool Usable() const { return fUsable; }
    const std::string& WhyNot() const { return strWhy; }
    // A shell command run inside the namespace.
    std::string Exec(const std::string& command) const { return "ip netns exec " + name + " " + command; }

    std::string hostAddress;  // our end, as the client inside sees us
    std::string nsAddress;    // the client's address

private:
    std::string name, hostIf, nsIf, strWhy;
    bool fUsable = false;
};

}  // namespace rpc_test
