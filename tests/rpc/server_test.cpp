#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <regex>
#include <thread>

#include <boost/asio/ip/address.hpp>
#include <boost/filesystem.hpp>

#include "chain/chainstate.h"
#include "common/log_capture.h"
#include "rpc/http.h"
#include "rpc/server.h"
#include "rpc_test_helpers.h"
#include "support/options.h"
#include "support/strencodings.h"
#include "support/sync.h"
#include "support/version.h"
#include "support/ui_interface.h"

using namespace rpc_test;

namespace {

const std::regex kDate("Date: [^\r]*\r\n");

std::string WithoutDate(const std::string& text) { return std::regex_replace(text, kDate, "Date: D\r\n"); }

int64_t MillisSince(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start).count();
}

// The local addresses listening on a TCP port, as ss shows them, sorted, blank-separated.
std::string ListeningAddresses(int port) {
    return RunCommand("ss -Hltn 'sport = :" + std::to_string(port) + "' | awk '{print $4}' | sort | xargs echo -n").strOut;
}

}  // namespace

TEST_F(RPCServerTest, MissingCredentialsGetTheFixedPageAtOnce) {
    std::string reply;
    const std::string log = CaptureLog([&] { reply = Exchange(Request("{}", "", "HTTP/1.1", "")); });
    EXPECT_EQ(WithoutDate(reply), WithoutDate(HTTPReply(401, "", false)));
    EXPECT_EQ(BodyOf(reply).size(), 296u);
    EXPECT_EQ(log.find("incorrect password"), std::string::npos);
    // Even a body declared far past the limit is not waited for.
    const auto start = std::chrono::steady_clock::now();
    reply = Exchange("POST / HTTP/1.1\r\nContent-Length: 999999999\r\n\r\n");
    EXPECT_EQ(StatusLineOf(reply), "HTTP/1.0 401 Authorization Required");
    EXPECT_LT(MillisSince(start), 1000);
}

TEST_F(RPCServerTest, WrongPasswordsAreLoggedAndDelayedOneAfterAnother) {
    const auto start = std::chrono::steady_clock::now();
    std::string replies[3];
    const std::string log = CaptureLog([&] {
        std::thread threads[3];
        for (int i = 0; i < 3; ++i)
            threads[i] = std::thread([&, i] { replies[i] = Exchange(Request("{}", "", "HTTP/1.1", "Basic dXNlcjp3cm9uZw==")); });
        for (auto& t : threads) t.join();
    });
    // Parallel guesses queue behind one another: three wrong attempts cost 750 ms in all.
    EXPECT_GE(MillisSince(start), 740);
    for (const auto& reply : replies) EXPECT_EQ(StatusLineOf(reply), "HTTP/1.0 401 Authorization Required");
    EXPECT_NE(log.find("ThreadRPCServer incorrect password attempt from 127.0.0.1\n"), std::string::npos);
    // An empty value is a wrong password too, not a missing header.
    const std::string logEmpty = CaptureLog([&] { Exchange(Request("{}", "", "HTTP/1.1", " ")); });
    EXPECT_NE(logEmpty.find("incorrect password attempt"), std::string::npos);
}

TEST_F(RPCServerTest, LongPasswordsAreRefusedWithoutDelay) {
    const std::string strPassword(20, 'p');
    RestartServer({{"-rpcpassword", strPassword}});
    const auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(StatusLineOf(Exchange(Request("{}", "", "HTTP/1.1", "Basic dXNlcjp3cm9uZw=="))),
              "HTTP/1.0 401 Authorization Required");
    EXPECT_LT(MillisSince(start), 200);
    const std::string auth = "Basic " + EncodeBase64("user:" + strPassword);
    EXPECT_EQ(StatusLineOf(Exchange(Request("{\"method\":\"help\",\"id\":1}", "", "HTTP/1.1", auth))),
              "HTTP/1.1 200 OK");
}

TEST_F(RPCServerTest, KeepAliveOnHTTP11AndCloseOnHTTP10) {
    const int fd = ConnectLoopback(port);
    ASSERT_GE(fd, 0);
    const std::string call = "{\"method\":\"help\",\"params\":[\"help\"],\"id\":\"a\"}";
    SendAll(fd, Request(call));
    const std::string first = ReadOneReply(fd);
    const std::string body =
        "{\"result\":\"help [command]\\nList commands, or get help for a command.\",\"error\":null,\"id\":\"a\"}\n";
    EXPECT_EQ(WithoutDate(first), "HTTP/1.1 200 OK\r\nDate: D\r\nConnection: keep-alive\r\nContent-Length: " +
                                      std::to_string(body.size()) +
                                      "\r\nContent-Type: application/json\r\nServer: mosVantrel-json-rpc/" +
                                      FormatFullVersion() + "\r\n\r\n" + body);
    // The same connection takes the next request; "close" makes it the last one.
    SendAll(fd, Request(call, "Connection: close\r\n"));
    bool fClosed = false;
    const std::string second = ReadUntilClosed(fd, 3000, &fClosed);
    EXPECT_NE(second.find("Connection: close\r\n"), std::string::npos);
    EXPECT_TRUE(fClosed);
    close(fd);

    const std::string reply10 = Exchange(Request(call, "", "HTTP/1.0"));
    EXPECT_NE(reply10.find("Connection: close\r\n"), std::string::npos);
}

TEST_F(RPCServerTest, EnvelopeErrorsCarryTheirStatusAndCloseTheConnection) {
    const struct { std::string body; const char* status; const char* reply; } cases[] = {
        {"", "HTTP/1.1 500 Internal Server Error",
         "{\"result\":null,\"error\":{\"code\":-32700,\"message\":\"Parse error\"},\"id\":null}\n"},
        {"{\"method\":", "HTTP/1.1 500 Internal Server Error",
         "{\"result\":null,\"error\":{\"code\":-32700,\"message\":\"Parse error\"},\"id\":null}\n"},
        {"5", "HTTP/1.1 500 Internal Server Error",
         "{\"result\":null,\"error\":{\"code\":-32700,\"message\":\"Top-level object parse error\"},\"id\":null}\n"},
        {"{\"id\":3}", "HTTP/1.1 400 Bad Request",
         "{\"result\":null,\"error\":{\"code\":-32600,\"message\":\"Missing method\"},\"id\":3}\n"},
        {"{\"method\":7,\"id\":3}", "HTTP/1.1 400 Bad Request",
         "{\"result\":null,\"error\":{\"code\":-32600,\"message\":\"Method must be a string\"},\"id\":3}\n"},
        {"{\"method\":\"help\",\"params\":{},\"id\":3}", "HTTP/1.1 400 Bad Request",
         "{\"result\":null,\"error\":{\"code\":-32600,\"message\":\"Params must be an array\"},\"id\":3}\n"},
        {"{\"method\":\"nosuch\",\"id\":1}", "HTTP/1.1 404 Not Found",
         "{\"result\":null,\"error\":{\"code\":-32601,\"message\":\"Method not found\"},\"id\":1}\n"},
        {"{\"method\":\"help\",\"params\":[5],\"id\":1}", "HTTP/1.1 500 Internal Server Error",
         "{\"result\":null,\"error\":{\"code\":-1,\"message\":\"value is type int, expected str\"},\"id\":1}\n"},
        {"[]", "HTTP/1.1 200 OK", "[]\n"},
        {"{\"method\":\"help\",\"params\":[\"x\"],\"id\":1} and more", "HTTP/1.1 200 OK",
         "{\"result\":\"help: unknown command: x\",\"error\":null,\"id\":1}\n"},
    };
    for (const auto& c : cases) {
        const int fd = ConnectLoopback(port);
        ASSERT_GE(fd, 0);
        SendAll(fd, Request(c.body, "Connection: keep-alive\r\n"));
        const std::string reply = ReadOneReply(fd);
        EXPECT_EQ(StatusLineOf(reply), c.status) << c.body;
        EXPECT_EQ(BodyOf(reply), c.reply) << c.body;
        if (std::string(c.status) != "HTTP/1.1 200 OK") {
            EXPECT_NE(reply.find("Connection: close\r\n"), std::string::npos) << c.body;
            bool fClosed = false;
            ReadUntilClosed(fd, 3000, &fClosed);
            EXPECT_TRUE(fClosed) << c.body;
        }
        close(fd);
    }
}

TEST_F(RPCServerTest, BatchesMixResultsAndErrors) {
    const std::string reply = Exchange(Request(
        "[{\"method\":\"help\",\"params\":[\"nosuch\"],\"id\":1},5,{\"method\":\"nosuch\",\"id\":2},"
        "{\"id\":3},{\"method\":\"help\",\"params\":[1],\"id\":4}]"));
    EXPECT_EQ(StatusLineOf(reply), "HTTP/1.1 200 OK");
    EXPECT_EQ(BodyOf(reply),
              "[{\"result\":\"help: unknown command: nosuch\",\"error\":null,\"id\":1},"
              "{\"result\":null,\"error\":{\"code\":-32600,\"message\":\"Invalid Request object\"},\"id\":null},"
              "{\"result\":null,\"error\":{\"code\":-32601,\"message\":\"Method not found\"},\"id\":2},"
              "{\"result\":null,\"error\":{\"code\":-32600,\"message\":\"Missing method\"},\"id\":3},"
              "{\"result\":null,\"error\":{\"code\":-1,\"message\":\"value is type int, expected str\"},\"id\":4}]\n");
}

TEST_F(RPCServerTest, ContentLengthAtAndPastTheLimit) {
    std::string atLimit = "{\"method\":\"help\",\"params\":[\"stop\"],\"id\":1}";
    atLimit.resize(MAX_HTTP_BODY_SIZE, ' ');
    std::string reply = Exchange(Request(atLimit));
    EXPECT_EQ(StatusLineOf(reply), "HTTP/1.1 200 OK");

    reply = Exchange("POST / HTTP/1.1\r\nAuthorization: Basic dXNlcjpwYXNzd29yZA==\r\nContent-Length: 33554433\r\n\r\n{}");
    EXPECT_EQ(StatusLineOf(reply), "HTTP/1.1 500 Internal Server Error");
    EXPECT_EQ(BodyOf(reply), "{\"result\":null,\"error\":{\"code\":-32700,\"message\":\"Parse error\"},\"id\":null}\n");
    // A length that would wrap to a small number in 32 bits is just as oversized.
    reply = Exchange("POST / HTTP/1.1\r\nAuthorization: Basic dXNlcjpwYXNzd29yZA==\r\nContent-Length: 4294967298\r\n\r\n{}");
    EXPECT_EQ(BodyOf(reply), "{\"result\":null,\"error\":{\"code\":-32700,\"message\":\"Parse error\"},\"id\":null}\n");
}

TEST_F(RPCServerTest, OversizedHeadsAreRefused) {
    const std::string reply = Exchange("POST / HTTP/1.1\r\nX: " + std::string(MAX_HTTP_LINE_SIZE * 2, 'a') + "\r\n\r\n");
    EXPECT_EQ(StatusLineOf(reply), "HTTP/1.1 400 Bad Request");
}

TEST_F(RPCServerTest, IdleAndSlowConnectionsTimeOut) {
    StopRPCThreads();
    const int nSaved = nRPCIdleTimeoutSeconds;
    nRPCIdleTimeoutSeconds = 1;
    StartServer({});
    const auto start = std::chrono::steady_clock::now();
    const int idle = ConnectLoopback(port);
    bool fClosed = false;
    ReadUntilClosed(idle, 5000, &fClosed);
    EXPECT_TRUE(fClosed);
    EXPECT_LT(MillisSince(start), 3000);
    close(idle);
    // A head trickled in byte by byte cannot hold the connection past the time-out either.
    const int slow = ConnectLoopback(port);
    const auto slowStart = std::chrono::steady_clock::now();
    for (int i = 0; i < 30 && MillisSince(slowStart) < 4000; ++i) {
        if (!SendAll(slow, "X")) break;
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    ReadUntilClosed(slow, 5000, &fClosed);
    EXPECT_TRUE(fClosed);
    EXPECT_LT(MillisSince(slowStart), 3500);
    close(slow);
    nRPCIdleTimeoutSeconds = nSaved;
}

TEST_F(RPCServerTest, ServedConnectionsAreBoundedButIdleOnesGiveWay) {
    StopRPCThreads();
    const int nSaved = nRPCMaxConnections;
    nRPCMaxConnections = 2;
    StartServer({});
    // Two authorised clients kept alive and idle hold both served slots.
    const int a = ConnectLoopback(port), b = ConnectLoopback(port);
    for (int fd : {a, b}) {
        SendAll(fd, Request("{\"method\":\"help\",\"id\":1}"));
        EXPECT_EQ(StatusLineOf(ReadOneReply(fd)), "HTTP/1.1 200 OK");
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    // A newcomer is served in the slot of the one idle the longest; the other stays.
    EXPECT_EQ(StatusLineOf(Exchange(Request("{\"method\":\"help\",\"id\":1}"))), "HTTP/1.1 200 OK");
    bool fClosed = false;
    ReadUntilClosed(a, 1000, &fClosed);
    EXPECT_TRUE(fClosed) << "the longest idle connection was not closed";
    ReadUntilClosed(b, 200, &fClosed);
    EXPECT_FALSE(fClosed);
    close(a);

    // With every slot running a call (held up on cs_main here), a newcomer is refused.
    const int d = ConnectLoopback(port);
    {
        LOCK(cs_main);
        for (int fd : {b, d}) SendAll(fd, Request("{\"method\":\"getbestblockhash\",\"id\":2}"));
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        EXPECT_EQ(StatusLineOf(Exchange(Request("{\"method\":\"help\",\"id\":1}"))), "HTTP/1.1 503 ");
    }
    for (int fd : {b, d}) {
        EXPECT_FALSE(ReadOneReply(fd).empty()) << "a call that held its slot was not answered";
        close(fd);
    }
    nRPCMaxConnections = nSaved;
}

TEST_F(RPCServerTest, TrickledBodiesGiveWayAndTimeOut) {
    StopRPCThreads();
    const int nSavedMax = nRPCMaxConnections, nSavedIdle = nRPCIdleTimeoutSeconds;
    nRPCMaxConnections = 1;
    nRPCIdleTimeoutSeconds = 1;
    StartServer({});
    // An authorised head announcing a body that then comes a byte at a time, never idle
    // for the idle time-out: the body's own deadline ends it.
    const int slow = ConnectLoopback(port);
    SendAll(slow, "POST / HTTP/1.1\r\nAuthorization: Basic dXNlcjpwYXNzd29yZA==\r\nContent-Length: 100000\r\n\r\n{");
    const auto start = std::chrono::steady_clock::now();
    bool fClosed = false;
    while (!fClosed && MillisSince(start) < 5000) {
        if (!SendAll(slow, " ")) break;
        ReadUntilClosed(slow, 200, &fClosed);
    }
    EXPECT_TRUE(fClosed) << "the trickled body was never cut off";
    EXPECT_LT(MillisSince(start), 4000);
    close(slow);

    // While one trickles, an authorised newcomer takes its slot at once.
    nRPCIdleTimeoutSeconds = 30;
    RestartServer({});
    const int trickler = ConnectLoopback(port);
    SendAll(trickler, "POST / HTTP/1.1\r\nAuthorization: Basic dXNlcjpwYXNzd29yZA==\r\nContent-Length: 100000\r\n\r\n{");
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    const auto newcomer = std::chrono::steady_clock::now();
    EXPECT_EQ(StatusLineOf(Exchange(Request("{\"method\":\"help\",\"id\":1}"))), "HTTP/1.1 200 OK");
    EXPECT_LT(MillisSince(newcomer), 1000);
    ReadUntilClosed(trickler, 1000, &fClosed);
    EXPECT_TRUE(fClosed);
    close(trickler);
    nRPCMaxConnections = nSavedMax;
    nRPCIdleTimeoutSeconds = nSavedIdle;
}

TEST_F(RPCServerTest, WrongPasswordFloodKeepsThreadsBoundedAndStopsAtOnce) {
    StopRPCThreads();
    const int nSavedMax = nRPCMaxConnections, nSavedWaiting = nRPCMaxUnauthenticated;
    nRPCMaxConnections = 4;
    nRPCMaxUnauthenticated = 8;
    StartServer({});
    const std::string wrong = Request("{}", "", "HTTP/1.1", "Basic dXNlcjp3cm9uZw==");
    // Senders that hold their connections open: the queue of 250 ms turns would take
    // seconds to drain, but evictions end the waits of the oldest at once.
    std::vector<int> vOpen;
    int nMostThreads = 0;
    for (int i = 0; i < 40; ++i) {
        const int fd = ConnectLoopback(port);
        if (fd >= 0) {
            SendAll(fd, wrong);
            vOpen.push_back(fd);
        }
        nMostThreads = std::max(nMostThreads, RPCHandlerThreadCount());
    }
    // And senders that close at once: their attempts leave the queue without their turn.
    for (int i = 0; i < 40; ++i) {
        const int fd = ConnectLoopback(port);
        if (fd >= 0) {
            SendAll(fd, wrong);
            close(fd);
        }
        nMostThreads = std::max(nMostThreads, RPCHandlerThreadCount());
    }
    EXPECT_LE(nMostThreads, nRPCMaxConnections + nRPCMaxUnauthenticated);
    for (int i = 0; i < 100 && RPCHandlerThreadCount() > 8; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    EXPECT_LE(RPCHandlerThreadCount(), 8) << "closed attempts still wait for their turn";
    // An authorised client is answered at once meanwhile.
    const auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(StatusLineOf(Exchange(Request("{\"method\":\"help\",\"id\":1}"))), "HTTP/1.1 200 OK");
    EXPECT_LT(MillisSince(start), 500);
    // And the stop does not wait for the queued turns.
    const auto stop = std::chrono::steady_clock::now();
    StopRPCThreads();
    EXPECT_LT(MillisSince(stop), 1000);
    EXPECT_EQ(RPCHandlerThreadCount(), 0);
    for (int fd : vOpen) close(fd);
    nRPCMaxConnections = nSavedMax;
    nRPCMaxUnauthenticated = nSavedWaiting;
}

TEST_F(RPCServerTest, SilentConnectionsNeitherTakeServedSlotsNorStay) {
    StopRPCThreads();
    const int nSavedMax = nRPCMaxConnections, nSavedWaiting = nRPCMaxUnauthenticated;
    const int nSavedHead = nRPCFirstHeadTimeoutSeconds;
    nRPCMaxConnections = 1;
    nRPCMaxUnauthenticated = 3;
    nRPCFirstHeadTimeoutSeconds = 2;
    StartServer({});
    // Silent or half-sent connections hold no served slot: an authorised call still passes.
    std::vector<int> vSilent;
    for (int i = 0; i < 3; ++i) vSilent.push_back(ConnectLoopback(port));
    SendAll(vSilent[1], "POST / HT");
    for (int i = 0; i < 100 && RPCHandlerThreadCount() < 3; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    // The newcomer at the bound evicts the oldest stranger, not the others.
    const std::string reply = Exchange(Request("{\"method\":\"help\",\"id\":1}"));
    EXPECT_EQ(StatusLineOf(reply), "HTTP/1.1 200 OK");
    bool fClosed = false;
    ReadUntilClosed(vSilent[0], 500, &fClosed);
    EXPECT_TRUE(fClosed) << "the oldest unauthenticated connection was not evicted";
    ReadUntilClosed(vSilent[2], 200, &fClosed);
    EXPECT_FALSE(fClosed);
    // The rest go when their first head is overdue, long before the idle time-out.
    const auto start = std::chrono::steady_clock::now();
    for (int fd : {vSilent[1], vSilent[2]}) {
        ReadUntilClosed(fd, 3000, &fClosed);
        EXPECT_TRUE(fClosed);
    }
    EXPECT_LT(MillisSince(start), 4000);
    for (int fd : vSilent) close(fd);
    nRPCMaxConnections = nSavedMax;
    nRPCMaxUnauthenticated = nSavedWaiting;
    nRPCFirstHeadTimeoutSeconds = nSavedHead;
}

TEST_F(RPCServerTest, StopReleasesHandlersOnIdleConnections) {
    const int fd = ConnectLoopback(port);
    SendAll(fd, Request("{\"method\":\"help\",\"id\":1}"));
    ReadOneReply(fd);  // answered, kept alive, now idle
    EXPECT_EQ(RPCHandlerThreadCount(), 1);
    const auto start = std::chrono::steady_clock::now();
    StopRPCThreads();
    EXPECT_LT(MillisSince(start), 1000);
    EXPECT_EQ(RPCHandlerThreadCount(), 0);
    bool fClosed = false;
    ReadUntilClosed(fd, 2000, &fClosed);
    EXPECT_TRUE(fClosed);
    close(fd);
    EXPECT_LT(ConnectLoopback(port), 0) << "still listening after the stop";
}

TEST_F(RPCServerTest, CurlAndPythonClients) {
    if (!HaveTool("curl")) GTEST_SKIP() << "curl is not installed";
    const CommandResult curl = RunCommand(
        "curl -s --user user:password --data-binary '{\"method\":\"help\",\"params\":[\"help\"],\"id\":1}' "
        "-H 'Content-Type: application/json' http://127.0.0.1:" + std::to_string(port) + "/");
    EXPECT_EQ(curl.strOut,
              "{\"result\":\"help [command]\\nList commands, or get help for a command.\",\"error\":null,\"id\":1}\n");
    const CommandResult wrong = RunCommand("curl -s -o /dev/null -w '%{http_code}' --user user:bad -d '{}' http://127.0.0.1:" +
                                           std::to_string(port) + "/");
    EXPECT_EQ(wrong.strOut, "401");

    // Two calls over one kept-alive connection of the standard library's client; the
    // reply headers come in their fixed order.
    const std::string script =
        "import http.client, base64, json\n"
        "c = http.client.HTTPConnection('127.0.0.1', " + std::to_string(port) + ")\n"
        "h = {'Authorization': 'Basic ' + base64.b64encode(b'user:password').decode()}\n"
        "for i in (1, 2):\n"
        "    c.request('POST', '/', json.dumps({'method': 'help', 'params': ['stop'], 'id': i}), h)\n"
        "    r = c.getresponse()\n"
        "    body = json.loads(r.read())\n"
        "    print(r.status, [k for k, v in r.getheaders()], body['id'], body['result'].split(' ')[0])\n"
        "print(c.sock is not None)\n";
    const CommandResult py = RunCommand("/usr/bin/python3 -c \"$(cat <<'PYEOF'\n" + script + "PYEOF\n)\"", true);
    EXPECT_EQ(py.strOut,
              "200 ['Date', 'Connection', 'Content-Length', 'Content-Type', 'Server'] 1 stop\n"
              "200 ['Date', 'Connection', 'Content-Length', 'Content-Type', 'Server'] 2 stop\n"
              "True\n");
}

TEST(RPCServerAccess, ClientAllowed) {
    namespace ip = boost::asio::ip;
    const struct { const char* address; bool allowed; } loopbackOnly[] = {
        {"127.0.0.1", true}, {"127.255.0.9", true}, {"::1", true}, {"::ffff:127.0.0.1", true},
        {"::127.0.0.1", false},  // the old compatible form is not unmapped
        {"10.1.2.3", false}, {"::ffff:10.1.2.3", false}, {"128.0.0.1", false}, {"fe80::1", false},
    };
    ScopedArgs args{{}};
    args.Erase("-rpcallowip");
    for (const auto& c : loopbackOnly) EXPECT_EQ(ClientAllowed(ip::make_address(c.address)), c.allowed) << c.address;
    ip::address_v6 scoped = ip::address_v6::loopback();
    scoped.scope_id(2);
    EXPECT_FALSE(ClientAllowed(scoped));

    mapMultiArgs["-rpcallowip"] = {"10.1.2.*", "fe80::?"};
    mapArgs["-rpcallowip"] = "fe80::?";
    const struct { const char* address; bool allowed; } patterns[] = {
        {"10.1.2.3", true}, {"::ffff:10.1.2.200", true}, {"10.1.3.3", false}, {"fe80::1", true},
        {"fe80::12", false}, {"127.0.0.1", true}, {"::10.1.2.3", false},
    };
    for (const auto& c : patterns) EXPECT_EQ(ClientAllowed(ip::make_address(c.address)), c.allowed) << c.address;

    // An entry naming one address matches it in any spelling, and no other address.
    mapMultiArgs["-rpcallowip"] = {"3FFF:1::3", "[3fff:1::4]", "3fff:1:0:0:0:0:0:5", "::ffff:203.0.113.1",
                                   "203.0.113.7", "not an address"};
    mapArgs["-rpcallowip"] = "203.0.113.7";
    const struct { const char* address; bool allowed; } literals[] = {
        {"3fff:1::3", true}, {"3fff:1::4", true}, {"3fff:1::5", true}, {"203.0.113.1", true},
        {"::ffff:203.0.113.7", true}, {"3fff:1::6", false}, {"203.0.113.2", false},
        {"::203.0.113.7", false},  // the compatible form is another address
    };
    for (const auto& c : literals) EXPECT_EQ(ClientAllowed(ip::make_address(c.address)), c.allowed) << c.address;
}

TEST(RPCServerStart, WeakPasswordsAreRefusedWithASuggestion) {
    const struct { std::map<std::string, std::string> options; const char* opening; } cases[] = {
        {{{"-rpcuser", "u"}, {"-rpcpassword", ""}}, "To use mosVantreld, you must set a rpcpassword"},
        {{{"-rpcuser", "same"}, {"-rpcpassword", "same"}, {"-server", "1"}}, "To use the \"-server\" option, you must"},
        {{{"-rpcuser", "u"}, {"-daemon", "0"}}, "To use the \"-daemon\" option, you must"},
    };
    for (const auto& c : cases) {
        ScopedArgs args(c.options);
        args.Set("-rpcport", std::to_string(FreeLoopbackPort()));
        if (!c.options.count("-rpcpassword")) args.Erase("-rpcpassword");
        if (!c.options.count("-server")) args.Erase("-server");
        std::string strMessage, strCaption;
        int nStyle = 0, nShutdowns = 0;
        boost::signals2::scoped_connection box = uiInterface.ThreadSafeMessageBox.connect(
            [&](const std::string& m, const std::string& cap, int style) { strMessage = m; strCaption = cap; nStyle = style; });
        boost::signals2::scoped_connection shutdown = uiInterface.QueueShutdown.connect([&] { ++nShutdowns; });
        ASSERT_TRUE(StartRPCThreads());
        EXPECT_FALSE(WaitForRPCListener(5000));
        StopRPCThreads();
        EXPECT_EQ(strMessage.rfind(c.opening, 0), 0u) << strMessage;
        EXPECT_NE(strMessage.find("\nrpcuser=mosVantrelrpc\nrpcpassword="), std::string::npos);
        EXPECT_NE(strMessage.find("alertnotify=echo %s | mail -s \"mosVantrel Alert\""), std::string::npos);
        EXPECT_EQ(strCaption, "Error");
        EXPECT_EQ(nStyle, 0x40004);
        EXPECT_EQ(nShutdowns, 1);
        EXPECT_LT(ConnectLoopback(std::stoi(mapArgs["-rpcport"])), 0);
    }
}

TEST_F(RPCServerTest, LoopbackModeListensOnLoopbackOnly) {
    if (!HaveTool("ss")) GTEST_SKIP() << "ss is not installed";
    EXPECT_EQ(ListeningAddresses(port), "127.0.0.1:" + std::to_string(port) + " [::1]:" + std::to_string(port));
}

TEST_F(RPCServerTest, AllowedAddressesListenEverywhereAndWarnWithoutTLS) {
    std::string log = CaptureLog([&] {
        RestartServer({{"-rpcallowip", "10.255.255.*"}});
    });
    EXPECT_NE(log.find("WARNING: -rpcallowip is set without -rpcssl"), std::string::npos);
    // One dual-stack socket on every address.
    if (HaveTool("ss")) {
        EXPECT_EQ(ListeningAddresses(port), "*:" + std::to_string(port));
    }
    // Loopback clients are still allowed.
    EXPECT_EQ(StatusLineOf(Exchange(Request("{\"method\":\"help\",\"id\":1}"))), "HTTP/1.1 200 OK");

    ScopedNetNamespace ns;
    if (!ns.Usable()) GTEST_SKIP() << "cannot make a network namespace here: " << ns.WhyNot();
    const std::string url = "http://" + ns.hostAddress + ":" + std::to_string(port) + "/";
    const CommandResult refused =
        RunCommand(ns.Exec("curl -sS -i --max-time 5 --user user:password -d '{}' " + url), true);
    EXPECT_EQ(WithoutDate(refused.strOut),
              "HTTP/1.1 403 Forbidden\r\nDate: D\r\nConnection: close\r\nContent-Length: 0\r\n"
              "Content-Type: application/json\r\nServer: mosVantrel-json-rpc/" + FormatFullVersion() + "\r\n\r\n");
    RestartServer({{"-rpcallowip", ns.nsAddress}});
    const CommandResult allowed = RunCommand(ns.Exec(
        "curl -s --max-time 5 --user user:password -d '{\"method\":\"help\",\"params\":[\"x\"],\"id\":1}' http://" +
        ns.hostAddress + ":" + std::to_string(port) + "/"));
    EXPECT_EQ(allowed.strOut, "{\"result\":\"help: unknown command: x\",\"error\":null,\"id\":1}\n");
}

namespace {

// Holds a TCP port on one loopback address so the server cannot bind there.
int OccupyPort(int port, bool fIPv6) {
    const int fd = socket(fIPv6 ? AF_INET6 : AF_INET, SOCK_STREAM, 0);
    int one = 1;
    if (fIPv6) setsockopt(fd, IPPROTO_IPV6, IPV6_V6ONLY, &one, sizeof(one));
    int rc;
    if (fIPv6) {
        sockaddr_in6 addr{};
        addr.sin6_family = AF_INET6;
        addr.sin6_addr = in6addr_loopback;
        addr.sin6_port = htons(static_cast<uint16_t>(port));
        rc = bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof(addr));
    } else {
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        addr.sin_port = htons(static_cast<uint16_t>(port));
        rc = bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof(addr));
    }
    if (rc != 0 || listen(fd, 1) != 0) {
        close(fd);
        return -1;
    }
    return fd;
}

}  // namespace

TEST(RPCServerStart, PortInUse) {
    const int port = FreeLoopbackPort();
    ScopedArgs args(std::map<std::string, std::string>{{"-rpcuser", "user"}, {"-rpcpassword", "password"},
                                                       {"-rpcport", std::to_string(port)}});
    args.Erase("-rpcallowip");
    std::string strMessage;
    int nShutdowns = 0;
    boost::signals2::scoped_connection box = uiInterface.ThreadSafeMessageBox.connect(
        [&](const std::string& m, const std::string&, int) { strMessage = m; });
    boost::signals2::scoped_connection shutdown = uiInterface.QueueShutdown.connect([&] { ++nShutdowns; });

    // Taken on IPv6 only: the server listens on IPv4 and says nothing.
    const int fd6 = OccupyPort(port, true);
    if (fd6 < 0) GTEST_SKIP() << "no IPv6 loopback here";
    ASSERT_TRUE(StartRPCThreads());
    EXPECT_TRUE(WaitForRPCListener(5000));
    StopRPCThreads();
    EXPECT_EQ(strMessage, "");
    EXPECT_EQ(nShutdowns, 0);

    // Taken on both: the IPv4 message in a box, and a shutdown.
    const int fd4 = OccupyPort(port, false);
    ASSERT_GE(fd4, 0);
    ASSERT_TRUE(StartRPCThreads());
    EXPECT_FALSE(WaitForRPCListener(5000));
    StopRPCThreads();
    EXPECT_EQ(strMessage.rfind("An error occurred while setting up the RPC port " + std::to_string(port) +
                                   " for listening on IPv4: ",
                               0),
              0u)
        << strMessage;
    // The system's message closes it, without the library's source location.
    const std::string strSystem = ": " + std::string(strerror(EADDRINUSE));
    EXPECT_EQ(strMessage.substr(strMessage.size() - std::min(strMessage.size(), strSystem.size())), strSystem)
        << strMessage;
    EXPECT_EQ(strMessage.find(" at /"), std::string::npos) << strMessage;
    EXPECT_EQ(nShutdowns, 1);
    close(fd4);
    close(fd6);
}
