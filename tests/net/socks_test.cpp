// Outbound connections against scripted proxies on the loopback interface. Destinations
// are public addresses only on paper: their network's proxy entry points at 127.0.0.1, so
// nothing ever leaves this machine.
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "common/log_capture.h"
#include "common/loopback_server.h"
#include "net/netbase.h"

namespace {

using namespace std::chrono_literals;

// One step of a proxy's script: read n bytes, write bytes (optionally one at a time), or
// stay silent until the client gives up. After its last step the proxy hangs up.
struct Step {
    enum Kind { READ, WRITE, WRITE_SLOWLY, STAY_SILENT } kind;
    std::string bytes;
    // Used by READ alone; the two writing kinds take their data from bytes, and STAY_SILENT uses
    // neither.
    size_t n = 0;
};
Step Read(size_t n) { return {Step::READ, "", n}; }
Step Write(std::string bytes) { return {Step::WRITE, std::move(bytes), 0}; }
Step WriteSlowly(std::string bytes) { return {Step::WRITE_SLOWLY, std::move(bytes), 0}; }
Step StaySilent() { return {Step::STAY_SILENT, "", 0}; }

// Builds the string byte by byte, so zero bytes are kept and values above 127, such as 0xdd, can
// be written as plain ints.
std::string Bytes(std::initializer_list<int> values) {
    std::string s;
    for (int v : values) s += static_cast<char>(v);
    return s;
}

// A proxy that runs its script on the first connection and records what it read.
class ScriptedProxy {
public:
    // The handler gets its own copy of the steps but reaches Append through this, so the proxy
    // object must outlive the connection it serves.
    explicit ScriptedProxy(std::vector<Step> steps)
        : server([this, steps](int fd, LoopbackServer& srv) {
              for (const Step& step : steps) {
                  switch (step.kind) {
                  case Step::READ: Append(LoopbackServer::ReadBytes(fd, step.n)); break;
                  case Step::WRITE: LoopbackServer::WriteAll(fd, step.bytes); break;
                  case Step::WRITE_SLOWLY:
                      for (char c : step.bytes) {
                          LoopbackServer::WriteAll(fd, std::string(1, c));
                          // The pause makes it likely that the client sees the bytes in separate
                          // reads instead of one joined block.
                          std::this_thread::sleep_for(2ms);
                      }
                      break;
                  case Step::STAY_SILENT: srv.WaitForClose(fd); break;
                  }
              }
              // Otherwise the proxy hangs up once its script is done.
          }) {}

    CService Service() const { return CService(CNetAddr("127.0.0.1"), server.Port()); }
    // Returns a copy taken under the lock, because the script appends while the test's thread is
    // busy connecting. A READ step is recorded before the next step writes, so once the client has
    // the answer, the request that led to it is already here.
    std::string Received() {
        std::lock_guard<std::mutex> lock(mutex);
        return received;
    }

private:
    void Append(const std::string& s) {
        std::lock_guard<std::mutex> lock(mutex);
        received += s;
    }
    // Declared before server because its handler uses both: members are built in this order and
    // destroyed in reverse, so the mutex and the text exist for as long as the server does.
    std::mutex mutex;
    std::string received;
    LoopbackServer server;
};

const CService kDest("1.2.3.4:56740");  // port 56740 is dd a4

std::string Socks5Request(const std::string& name, int port) {
    return Bytes({5, 1, 0, 3, static_cast<int>(name.size())}) + name +
           Bytes({(port >> 8) & 0xff, port & 0xff});
}

// Proxy settings and fNameLookup are process-wide, so they are cleared after each test. A setting
// left behind would point at a proxy that is gone and would divert the tests that connect
// directly.
class Socks : public ::testing::Test {
protected:
    void TearDown() override {
        for (int net = 0; net < NET_MAX; net++) SetProxy(static_cast<Network>(net), CService(), 0);
        SetNameProxy(CService(), 0);
        fNameLookup = false;
    }

    // Connects to kDest through the proxy; returns whether it worked and what was logged.
    bool ConnectThrough(ScriptedProxy& proxy, int nVersion, std::string& log, int nTimeout = 3000,
                        const CService& dest = kDest) {
        // The proxy is set for the destination's own network, so an IPv6 dest uses the IPv6 entry.
        EXPECT_TRUE(SetProxy(dest.GetNetwork(), proxy.Service(), nVersion));
        SOCKET hSocket = INVALID_SOCKET;
        bool ok = false;
        log = CaptureLog([&] { ok = ConnectSocket(dest, hSocket, nTimeout); });
        // Success and a valid socket must go together: a failed connect may not hand out a
        // descriptor, nor a successful one omit it.
        EXPECT_EQ(ok, hSocket != INVALID_SOCKET);
        CloseSocket(hSocket);
        return ok;
    }
};

TEST_F(Socks, Socks4RequestIsExactlyVersionCommandPortAddressUser) {
    // The request has 1 + 1 + 2 + 4 bytes for version, command, port and address, then "user" with
    // its closing zero: 13. The reply is always 8 bytes, with 0x5a in the second meaning granted.
    ScriptedProxy proxy({Read(13), Write(Bytes({0, 0x5a, 0, 0, 0, 0, 0, 0}))});
    std::string log;
    EXPECT_TRUE(ConnectThrough(proxy, 4, log));
    EXPECT_EQ(proxy.Received(), Bytes({4, 1, 0xdd, 0xa4, 1, 2, 3, 4, 'u', 's', 'e', 'r', 0}));
    EXPECT_NE(log.find("SOCKS4 connecting 1.2.3.4:56740\n"), std::string::npos) << log;
    EXPECT_NE(log.find("SOCKS4 connected 1.2.3.4:56740\n"), std::string::npos) << log;
}

TEST_F(Socks, Socks4ReplyCodes) {
    struct Case { int code; bool ok; const char* logged; };
    // Codes are logged in decimal: 0x5c is 92 and 0x5d is 93, while 0x91 is 145, which in a signed
    // byte is 145 - 256 = -111. A null text means that no "Proxy returned error" line may appear,
    // whether the connection succeeds or not.
    const Case cases[] = {
        {0x5a, true, nullptr},
        {0x5b, false, nullptr},  // rejected: no error line of its own
        {0x5c, false, "ERROR: Proxy returned error 92\n"},
        {0x5d, false, "ERROR: Proxy returned error 93\n"},
        {0x91, false, "ERROR: Proxy returned error -111\n"},  // the byte read as signed
    };
    for (const auto& c : cases) {
        ScriptedProxy proxy({Read(13), Write(Bytes({0, c.code, 0, 0, 0, 0, 0, 0}))});
        std::string log;
        EXPECT_EQ(ConnectThrough(proxy, 4, log), c.ok) << c.code;
        if (c.logged) {
            EXPECT_NE(log.find(c.logged), std::string::npos) << log;
        } else {
            EXPECT_EQ(log.find("Proxy returned error"), std::string::npos) << log;
        }
    }
}

TEST_F(Socks, Socks4RefusesAnIPv6DestinationBeforeSendingAnything) {
    // Asks for a single byte, so anything the client did send would show up in Received. A SOCKS4
    // request has room for four address bytes only.
    ScriptedProxy proxy({Read(1)});
    std::string log;
    EXPECT_FALSE(ConnectThrough(proxy, 4, log, 3000, CService("[2001:4860::1]:80")));
    EXPECT_NE(log.find("ERROR: Proxy destination is not IPv4\n"), std::string::npos) << log;
    EXPECT_EQ(proxy.Received(), "");
}

TEST_F(Socks, Socks5ExchangeWithEachBoundAddressKind) {
    const std::string reply = Bytes({5, 0, 0});
    const std::string port = Bytes({0x12, 0x34});
    // Each entry is the address type and the address as the proxy reports them: type 1 has 4
    // bytes, type 4 has 16, type 3 a length byte and that many more. The client must consume
    // exactly this much before the two port bytes. A length of 200 would turn into -56 if read as
    // a signed byte, and a length of 0 leaves the port to follow directly.
    const std::string bound[] = {
        Bytes({1, 9, 8, 7, 6}),
        Bytes({4}) + std::string(16, '\x01'),
        Bytes({3, 200}) + std::string(200, 'n'),  // a domain name of 200 bytes, then the port
        Bytes({3, 0}),
    };
    for (const std::string& b : bound) {
        ScriptedProxy proxy({Read(3), Write(Bytes({5, 0})), Read(Socks5Request("1.2.3.4", 56740).size()),
                             Write(reply + b + port)});
        std::string log;
        EXPECT_TRUE(ConnectThrough(proxy, 5, log)) << log;
        EXPECT_EQ(proxy.Received(), Bytes({5, 1, 0}) + Socks5Request("1.2.3.4", 56740));
        // The SOCKS5 line names the host without its port, unlike the SOCKS4 one.
        EXPECT_NE(log.find("SOCKS5 connected 1.2.3.4\n"), std::string::npos) << log;
    }
}

TEST_F(Socks, RepliesThatArriveOneByteAtATimeAreAssembled) {
    // The final answer is 12 bytes long: four of header, the length 5, "proxy" and two for the
    // port. A client that took one short read for a whole field would fail here.
    ScriptedProxy socks5({Read(3), WriteSlowly(Bytes({5, 0})), Read(Socks5Request("1.2.3.4", 56740).size()),
                          WriteSlowly(Bytes({5, 0, 0, 3, 5}) + "proxy" + Bytes({0, 80}))});
    std::string log;
    EXPECT_TRUE(ConnectThrough(socks5, 5, log)) << log;

    ScriptedProxy socks4({Read(13), WriteSlowly(Bytes({0, 0x5a, 1, 2, 3, 4, 5, 6}))});
    EXPECT_TRUE(ConnectThrough(socks4, 4, log)) << log;
}

TEST_F(Socks, Socks5FailuresReportTheirTexts) {
    struct Case { std::vector<Step> script; const char* text; };
    const size_t nReq = Socks5Request("1.2.3.4", 56740).size();
    const std::string ok = Bytes({5, 0});
    // Rows follow the exchange: method reply, then version, status, reserved byte and address type
    // of the answer, then its remaining bytes. The last three rely on the proxy hanging up early:
    // two of four address bytes, five of ten name bytes, one of two port bytes. A cut before the
    // method reply and a cut inside the address or port have different texts.
    const Case cases[] = {
        {{Read(3), Write(Bytes({5, 1}))}, "Proxy failed to initialize"},
        {{Read(3), Write(Bytes({4, 0}))}, "Proxy failed to initialize"},
        {{Read(3)}, "Error reading proxy response"},  // closes after the greeting
        {{Read(3), Write(ok), Read(nReq), Write(Bytes({4, 0, 0, 1}))}, "Proxy failed to accept request"},
        {{Read(3), Write(ok), Read(nReq), Write(Bytes({5, 1, 0, 1}))}, "Proxy error: general failure"},
        {{Read(3), Write(ok), Read(nReq), Write(Bytes({5, 2, 0, 1}))}, "Proxy error: connection not allowed"},
        {{Read(3), Write(ok), Read(nReq), Write(Bytes({5, 3, 0, 1}))}, "Proxy error: network unreachable"},
        {{Read(3), Write(ok), Read(nReq), Write(Bytes({5, 4, 0, 1}))}, "Proxy error: host unreachable"},
        {{Read(3), Write(ok), Read(nReq), Write(Bytes({5, 5, 0, 1}))}, "Proxy error: connection refused"},
        {{Read(3), Write(ok), Read(nReq), Write(Bytes({5, 6, 0, 1}))}, "Proxy error: TTL expired"},
        {{Read(3), Write(ok), Read(nReq), Write(Bytes({5, 7, 0, 1}))}, "Proxy error: protocol error"},
        {{Read(3), Write(ok), Read(nReq), Write(Bytes({5, 8, 0, 1}))}, "Proxy error: address type not supported"},
        {{Read(3), Write(ok), Read(nReq), Write(Bytes({5, 9, 0, 1}))}, "Proxy error: unknown"},
        {{Read(3), Write(ok), Read(nReq), Write(Bytes({5, 0, 1, 1}))}, "Error: malformed proxy response"},
        {{Read(3), Write(ok), Read(nReq), Write(Bytes({5, 0, 0, 2}))}, "Error: malformed proxy response"},
        {{Read(3), Write(ok), Read(nReq), Write(Bytes({5, 0, 0, 1, 9, 9}))}, "Error reading from proxy"},
        {{Read(3), Write(ok), Read(nReq), Write(Bytes({5, 0, 0, 3, 10}) + "short")}, "Error reading from proxy"},
        {{Read(3), Write(ok), Read(nReq), Write(Bytes({5, 0, 0, 1, 1, 2, 3, 4, 0}))}, "Error reading from proxy"},
    };
    for (const auto& c : cases) {
        ScriptedProxy proxy(c.script);
        std::string log;
        EXPECT_FALSE(ConnectThrough(proxy, 5, log)) << c.text;
        // The prefix and the line end are part of the search, so a text that merely begins the
        // same way does not pass.
        EXPECT_NE(log.find(std::string("ERROR: ") + c.text + "\n"), std::string::npos) << c.text << "\n" << log;
    }
}

TEST_F(Socks, SilentProxyIsGivenUpAfterTheTimeOut) {
    ScriptedProxy socks5({Read(3), StaySilent()});
    std::string log;
    const auto start = std::chrono::steady_clock::now();
    EXPECT_FALSE(ConnectThrough(socks5, 5, log, 300));
    ScriptedProxy socks4({Read(13), Write(Bytes({0, 0x5a, 0}))});  // three of eight bytes, then silence
    EXPECT_FALSE(ConnectThrough(socks4, 4, log, 300));
    // One limit covers both attempts, each with a time-out of 300 ms.
    EXPECT_LT(std::chrono::steady_clock::now() - start, 3s);
    // ConnectThrough replaces log on each call, so this text belongs to the SOCKS4 attempt.
    EXPECT_NE(log.find("ERROR: Error reading proxy response\n"), std::string::npos) << log;
}

TEST_F(Socks, Socks5HostnameLongerThan255IsRefused) {
    ScriptedProxy proxy({Read(1)});
    ASSERT_TRUE(SetNameProxy(proxy.Service(), 5));
    // One more than the request's single length byte can express; 256 would be cut to 0.
    const std::string name(256, 'a');
    CService addr;
    SOCKET hSocket = INVALID_SOCKET;
    const std::string log = CaptureLog([&] { EXPECT_FALSE(ConnectSocketByName(addr, hSocket, name.c_str(), 80)); });
    EXPECT_NE(log.find("ERROR: Hostname too long\n"), std::string::npos) << log;
    EXPECT_EQ(hSocket, INVALID_SOCKET);
}

TEST_F(Socks, ConnectionByNameGoesThroughTheNameProxyWithoutResolving) {
    // The name has 17 characters, so the request is 5 + 17 + 2 = 24 bytes.
    ScriptedProxy proxy({Read(3), Write(Bytes({5, 0})), Read(Socks5Request("seed.example.test", 1234).size()),
                         Write(Bytes({5, 0, 0, 1, 0, 0, 0, 0, 0, 0}))});
    ASSERT_TRUE(SetNameProxy(proxy.Service(), 5));
    fNameLookup = true;  // a name proxy still keeps the lookup away from this machine
    // Starts with a recognisable value, so the check below proves that the call overwrote it.
    CService addr("9.9.9.9:9");
    SOCKET hSocket = INVALID_SOCKET;
    // The port in the text, 1234, wins over the default 56740, as the recorded request shows.
    EXPECT_TRUE(ConnectSocketByName(addr, hSocket, "seed.example.test:1234", 56740));
    EXPECT_NE(hSocket, INVALID_SOCKET);
    CloseSocket(hSocket);
    // The name is resolved at the proxy's end, so there is no address to report, although the
    // connection succeeded.
    EXPECT_EQ(addr.ToString(), "0.0.0.0:0");
    EXPECT_EQ(proxy.Received(), Bytes({5, 1, 0}) + Socks5Request("seed.example.test", 1234));
}

TEST_F(Socks, ConnectionByNameWithoutProxyOrLookupFails) {
    CService addr("9.9.9.9:9");
    SOCKET hSocket = INVALID_SOCKET;
    // With neither a name proxy nor fNameLookup there is no way to reach a name. The address is
    // reset on this failure too.
    EXPECT_FALSE(ConnectSocketByName(addr, hSocket, "seed.example.test:1234", 56740));
    EXPECT_EQ(addr.ToString(), "0.0.0.0:0");
    EXPECT_EQ(hSocket, INVALID_SOCKET);
}

TEST_F(Socks, DirectConnectionsToLoopback) {
    // The handler holds the connection open until the client closes it, so each socket below has
    // to be closed.
    LoopbackServer server([](int fd, LoopbackServer& srv) { srv.WaitForClose(fd); });
    const CService target(CNetAddr("127.0.0.1"), server.Port());
    SOCKET hSocket = INVALID_SOCKET;
    ASSERT_TRUE(ConnectSocket(target, hSocket, 3000));
    CloseSocket(hSocket);

    // By name: a numeric text needs no lookup and reports the service it reached.
    CService addr;
    // The default port is 1, so reaching the server shows that the port was taken from the text.
    ASSERT_TRUE(ConnectSocketByName(addr, hSocket, ("127.0.0.1:" + std::to_string(server.Port())).c_str(), 1));
    EXPECT_EQ(addr, target);
    CloseSocket(hSocket);
}

TEST_F(Socks, RefusedAndUnsupportedDestinationsFailCleanly) {
    // A port on which nothing listens: take a free one and close it again.
    unsigned short nFreePort;
    {
        // The server is destroyed at the end of this block, and its port number is kept for the
        // attempt below.
        LoopbackServer server([](int, LoopbackServer&) {});
        nFreePort = server.Port();
    }
    SOCKET hSocket = INVALID_SOCKET;
    std::string log = CaptureLog([&] {
        EXPECT_FALSE(ConnectSocket(CService(CNetAddr("127.0.0.1"), nFreePort), hSocket, 3000));
    });
    EXPECT_EQ(hSocket, INVALID_SOCKET);
    // Only the fixed start of the message is compared, not what follows it.
    EXPECT_NE(log.find("connect() failed"), std::string::npos) << log;

    // An onion address cannot be dialled directly, and no proxy is set for its network here, so
    // the attempt ends with a log line naming the destination.
    log = CaptureLog([&] { EXPECT_FALSE(ConnectSocket(CService("aebagbafaydqqcik.onion:80"), hSocket, 3000)); });
    EXPECT_NE(log.find("Cannot connect to aebagbafaydqqcik.onion:80: unsupported network\n"), std::string::npos)
        << log;
}

}  // namespace
