/*
 * Runs the command-line client and checks its exit status and what it writes to each output. The
 * first two tests run it against the real server, through good calls, server errors, and wrong or
 * missing credentials. The last one puts a one-shot server in its place, which returns a prepared
 * reply and keeps the request, so the client's parsing of odd replies and its own request format
 * are checked in the same run.
 */
#include <gtest/gtest.h>

#include <thread>

#include "rpc/client.h"
#include "rpc_test_helpers.h"

using namespace rpc_test;

namespace {

// A server of our own that answers one request with a canned reply, for replies the
// real server never sends. Returns the request it read.
class CannedServer {
public:
    // Members are initialised in the order they are declared, and port stands before listenFd,
    // which needs it. The thread starts in the body, when all the members it uses exist, and holds
    // its own copy of the reply.
    explicit CannedServer(std::string reply) : port(FreeLoopbackPort()), listenFd(ListenLoopback(port)) {
        thread = std::thread([this, reply] {
            const int fd = accept(listenFd, nullptr, nullptr);
            // Also the way out when no client ever connected and the destructor shut the socket
            // down.
            if (fd < 0) return;
            // Stored before the reply is sent, so once the client has its answer the test can read
            // the request.
            request = ReadOneRequest(fd);
            SendAll(fd, reply);
            close(fd);
        });
    }
    ~CannedServer() {
        // Wakes a thread still waiting in accept; otherwise join would wait for a connection that
        // never comes.
        shutdown(listenFd, SHUT_RDWR);
        close(listenFd);
        thread.join();
    }
    int port;
    std::string request;

private:
    // One recv may bring only part of a request, so it reads on until the header and the announced
    // body are both there. If the peer closes or the read fails first, it returns what it has.
    static std::string ReadOneRequest(int fd) {
        std::string s;
        char buf[4096];
        while (true) {
            const size_t nHead = s.find("\r\n\r\n");
            if (nHead != std::string::npos) {
                const size_t nPos = s.find("Content-Length: ");
                // The label is 16 characters long and the blank line takes 4. With the header
                // ending at position 100 and a length of 20, the request is complete at 124 bytes.
                if (nPos != std::string::npos && s.size() >= nHead + 4 + std::stoul(s.substr(nPos + 16))) return s;
            }
            const ssize_t n = recv(fd, buf, sizeof(buf), 0);
            if (n <= 0) return s;
            s.append(buf, static_cast<size_t>(n));
        }
    }
    int listenFd;
    std::thread thread;
};

// The length is always that of the body given, so the odd replies are odd in status or content,
// never in framing.
std::string Canned(int status, const std::string& body) {
    return "HTTP/1.1 " + std::to_string(status) + " X\r\nContent-Length: " + std::to_string(body.size()) + "\r\n\r\n" + body;
}

}  // namespace

TEST_F(RPCServerTest, ClientPrintsResultsAndErrorsWithTheirExitStatus) {
    // A server error exits with the absolute value of its code, so -32601 gives 32601. Failures on
    // the client's own side exit with 87: the word 5 is turned into a number where a bool is
    // expected, and yes is not JSON at all.
    const struct { std::vector<std::string> args; int nRet; const char* out; const char* err; } cases[] = {
        {{"-datadir=ignored", "help", "stop"}, 0,
         "stop <detach>\n<detach> is true or false to detach the database or not for this stop only\n"
         "Stop mosVantrel server (and possibly override the detachdb config value).\n", ""},
        {{"stop"}, 0, "mosVantrel server stopping\n", ""},
        {{"nosuchcommand"}, 32601, "", "error: {\"code\":-32601,\"message\":\"Method not found\"}\n"},
        {{"help", "a", "b"}, 1, "",
         "error: {\"code\":-1,\"message\":\"help [command]\\nList commands, or get help for a command.\"}\n"},
        {{"stop", "5"}, 87, "", "error: value is type int, expected bool\n"},
        {{"stop", "yes"}, 87, "", "error: Error parsing JSON:yes\n"},
        {{"-rpcuser=x"}, 87, "", "error: too few parameters\n"},
    };
    for (const auto& c : cases) {
        const ClientRun run = RunClient(c.args);
        EXPECT_EQ(run.nRet, c.nRet) << c.args.back();
        EXPECT_EQ(run.strOut, c.out) << c.args.back();
        EXPECT_EQ(run.strErr, c.err) << c.args.back();
    }
}

TEST_F(RPCServerTest, ClientReportsConnectionAndCredentialFailures) {
    args.Set("-rpcpassword", "wrong");
    ClientRun run = RunClient({"help"});
    EXPECT_EQ(run.nRet, 87);
    EXPECT_EQ(run.strErr, "error: incorrect rpcuser or rpcpassword (authorization failed)\n");

    args.Set("-rpcpassword", "");
    args.Set("-rpcuser", "");
    run = RunClient({"help"});
    EXPECT_EQ(run.nRet, 87);
    EXPECT_EQ(run.strErr.rfind("error: You must set rpcpassword=<password> in the configuration file:\n", 0), 0u);

    // Good credentials first, so that the unused port is the only thing left to fail.
    args.Set("-rpcuser", "user");
    args.Set("-rpcpassword", "password");
    args.Set("-rpcport", std::to_string(FreeLoopbackPort()));
    run = RunClient({"help"});
    EXPECT_EQ(run.nRet, 87);
    EXPECT_EQ(run.strErr, "error: couldn't connect to server\n");
}

TEST(RPCClient, RepliesTheServerNeverSends) {
    ScopedArgs args(std::map<std::string, std::string>{{"-rpcuser", "user"}, {"-rpcpassword", "pw"}});
    // A shell keeps the low eight bits of a status: 300 would arrive as 44 and is passed on, while
    // 512 would arrive as 0 and becomes 1. An error without a code is a client-side failure, hence
    // 87, and a null result prints nothing.
    const struct { std::string reply; int nRet; const char* out; const char* err; } cases[] = {
        {Canned(200, "{\"result\":{\"a\":[1,2.5],\"b\":{}},\"error\":null,\"id\":1}\n"), 0,
         "{\n    \"a\" : [\n        1,\n        2.50000000\n    ],\n    \"b\" : {\n    }\n}\n", ""},
        {Canned(200, "{\"result\":null,\"error\":null,\"id\":1}"), 0, "", ""},
        {Canned(500, "{\"result\":null,\"error\":{\"message\":\"x\"},\"id\":1}"), 87, "",
         "error: value is type null, expected int\n"},
        {Canned(403, ""), 87, "", "error: server returned HTTP error 403\n"},
        // Another server's error codes: the status is the code's absolute value unless a
        // shell would read that as success.
        {Canned(500, "{\"result\":null,\"error\":{\"code\":-300,\"message\":\"x\"},\"id\":1}"), 300, "",
         "error: {\"code\":-300,\"message\":\"x\"}\n"},
        {Canned(500, "{\"result\":null,\"error\":{\"code\":0,\"message\":\"x\"},\"id\":1}"), 1, "",
         "error: {\"code\":0,\"message\":\"x\"}\n"},
        {Canned(500, "{\"result\":null,\"error\":{\"code\":-512,\"message\":\"x\"},\"id\":1}"), 1, "",
         "error: {\"code\":-512,\"message\":\"x\"}\n"},
        {Canned(500, "{\"result\":null,\"error\":{\"code\":-2147483648,\"message\":\"x\"},\"id\":1}"), 1, "",
         "error: {\"code\":-2147483648,\"message\":\"x\"}\n"},
        {Canned(200, ""), 87, "", "error: no response from server\n"},
        {Canned(200, "<html>"), 87, "", "error: couldn't parse reply from server\n"},
        {Canned(200, "{}"), 87, "", "error: expected reply to have result, error and id properties\n"},
        {Canned(200, "[1]"), 87, "", "error: value is type array, expected obj\n"},
    };
    for (const auto& c : cases) {
        // Each server accepts a single connection, so every case needs its own, on a port that is
        // set just before the client runs.
        CannedServer server(c.reply);
        args.Set("-rpcport", std::to_string(server.port));
        const ClientRun run = RunClient({"getbalance", "*", "6"});
        EXPECT_EQ(run.nRet, c.nRet) << c.reply;
        EXPECT_EQ(run.strOut, c.out) << c.reply;
        EXPECT_EQ(run.strErr, c.err) << c.reply;
        // The typed words went out typed, with the client's own framing.
        const std::string& req = server.request;
        EXPECT_EQ(req.rfind("POST / HTTP/1.1\r\nUser-Agent: mosVantrel-json-rpc/", 0), 0u);
        // Depends on the user and password set at the top of the test. The blank line is part of
        // the search, so this has to be the last header.
        EXPECT_NE(req.find("\r\nAuthorization: Basic dXNlcjpwdw==\r\n\r\n"), std::string::npos);
        // The asterisk stays a string while 6 goes out as a number.
        EXPECT_NE(req.find("{\"method\":\"getbalance\",\"params\":[\"*\",6],\"id\":1}\n"), std::string::npos);
    }
}
