/*
 * Tests how the node scores and picks its own addresses, how it tells peers about them, and how it
 * reads lines and web answers from sockets. The LocalAddr fixture clears the shared table, the
 * flags and the port option around its tests, so none of them leans on an earlier one. The usual
 * path is that AddLocal fills mapLocalHost, and GetLocal, GetLocalAddress, AdvertizeLocal or a
 * version message then shows which entry was picked. The socket tests script the far end inside
 * the process, with a socket pair or a loopback server.
 */
#include <gtest/gtest.h>

#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <string>
#include <thread>

#include "common/log_capture.h"
#include "common/loopback_server.h"
#include "common/queued_messages.h"
#include "net/localaddr.h"
#include "net/node.h"
#include "support/globals.h"
#include "support/options.h"
#include "net_test_helpers.h"

namespace {

// The own-address table and the flags are process-wide; every test starts from empty.
class LocalAddr : public ::testing::Test {
protected:
    void SetUp() override { Reset(); }
    void TearDown() override { Reset(); }
    static void Reset() {
        // The same lock guards vExternalIPServices, which is cleared below while it is still held.
        LOCK(cs_mapLocalHost);
        mapLocalHost.clear();
        for (int i = 0; i < NET_MAX; i++) vfReachable[i] = vfLimited[i] = false;
        vExternalIPServices.clear();
        fDiscover = true;
        fNoListen = false;
        fNameLookup = false;
        // A port left behind would change GetListenPort, and with it the port of addresses added
        // without one.
        mapArgs.erase("-port");
    }
    // Looks an address up without its port, as the table is keyed by CNetAddr. An absent address
    // gives -100, which cannot be mistaken for the low scores used in these tests.
    static int Score(const char* text) {
        LOCK(cs_mapLocalHost);
        const auto it = mapLocalHost.find(CNetAddr(text));
        return it == mapLocalHost.end() ? -100 : it->second.nLocalScore;
    }
};

TEST_F(LocalAddr, ScoresGrowWithRepeatsAndNeverFall) {
    EXPECT_TRUE(AddLocal(CService("1.2.3.4:56740"), LOCAL_IF));
    EXPECT_EQ(Score("1.2.3.4"), 1);
    EXPECT_TRUE(AddLocal(CService("1.2.3.4:56740"), LOCAL_IF));
    EXPECT_EQ(Score("1.2.3.4"), 2);
    // An add below the present score still returns true, since the address itself is acceptable,
    // but it leaves the score at 2.
    EXPECT_TRUE(AddLocal(CService("1.2.3.4:56740"), 0));
    EXPECT_EQ(Score("1.2.3.4"), 2);
    // A different port does not make a second entry: the score climbs from 2 to 7 on the same
    // address, and the stored port is replaced.
    EXPECT_TRUE(AddLocal(CService("1.2.3.4:9999"), LOCAL_MANUAL));
    EXPECT_EQ(Score("1.2.3.4"), 7);
    EXPECT_TRUE(IsLocal(CService("1.2.3.4:1")));
    EXPECT_FALSE(IsLocal(CService("1.2.3.5:56740")));
    CService local;
    ASSERT_TRUE(GetLocal(local));
    EXPECT_EQ(local.GetPort(), 9999) << "the port of the last accepted add";
}

TEST_F(LocalAddr, DiscoveryOffTakesOnlyManualAddresses) {
    fDiscover = false;
    // The plain number 5 is refused where LOCAL_MANUAL passes below, so the bar lies above 5.
    EXPECT_FALSE(AddLocal(CService("1.2.3.4:56740"), 5));
    EXPECT_FALSE(AddLocal(CService("1.2.3.4:56740"), LOCAL_HTTP));
    EXPECT_TRUE(AddLocal(CService("1.2.3.4:56740"), LOCAL_MANUAL));
}

TEST_F(LocalAddr, UnroutableAndLimitedAddressesAreRefused) {
    // Even the manual score, the one that passes with discovery off, does not get a private or
    // loopback address into the table.
    EXPECT_FALSE(AddLocal(CService("10.0.0.1:56740"), LOCAL_MANUAL));
    EXPECT_FALSE(AddLocal(CService("127.0.0.1:56740"), LOCAL_MANUAL));
    SetLimited(NET_IPV4);
    EXPECT_TRUE(IsLimited(NET_IPV4));
    EXPECT_TRUE(IsLimited(CNetAddr("1.2.3.4")));
    EXPECT_FALSE(AddLocal(CService("1.2.3.4:56740"), LOCAL_MANUAL));
    SetLimited(NET_UNROUTABLE);
    EXPECT_FALSE(IsLimited(NET_UNROUTABLE)) << "network 0 is never limited";
    EXPECT_TRUE(mapLocalHost.empty());
}

TEST_F(LocalAddr, AddingMarksTheNetworkReachable) {
    EXPECT_FALSE(IsReachable(CNetAddr("1.2.3.4")));
    // Reachability is kept per network, not per address, so adding ::1 of this prefix also makes
    // ::2 reachable.
    ASSERT_TRUE(AddLocal(CService("[2001:4860::1]:56740"), LOCAL_IF));
    EXPECT_TRUE(IsReachable(CNetAddr("2001:4860::2")));
    EXPECT_TRUE(IsReachable(CNetAddr("1.2.3.4"))) << "IPv6 reachable implies IPv4";
    EXPECT_FALSE(IsReachable(CNetAddr("aebagbafaydqqcik.onion")));
    // IPv4 is still reachable through the IPv6 entry at this point, so the refusal that follows
    // can come only from the limit.
    SetLimited(NET_IPV4);
    EXPECT_FALSE(IsReachable(CNetAddr("1.2.3.4"))) << "limited wins over reachable";
    SetReachable(NET_TOR);
    EXPECT_TRUE(IsReachable(CNetAddr("aebagbafaydqqcik.onion")));
}

TEST_F(LocalAddr, ChoosesTheAddressThePeerCanReach) {
    ASSERT_TRUE(AddLocal(CService("1.2.3.4:56740"), LOCAL_MANUAL));
    // The onion address gets the lower score on purpose: if score were compared before
    // reachability, the IPv4 address would win the first lookup.
    ASSERT_TRUE(AddLocal(CService("aebagbafaydqqcik.onion:56740"), LOCAL_IF));
    CService local;
    ASSERT_TRUE(GetLocal(local, nullptr));
    EXPECT_TRUE(local.IsTor()) << "with no partner Tor (6) beats IPv4 (4) whatever the scores";
    const CNetAddr peerV4("5.6.7.8");
    ASSERT_TRUE(GetLocal(local, &peerV4));
    EXPECT_EQ(local.ToString(), "1.2.3.4:56740");

    // Equal reachability: the higher score.
    ASSERT_TRUE(AddLocal(CService("1.2.3.9:1111"), LOCAL_BIND));
    // Both candidates are IPv4 and equally reachable for this peer, so the single manual add
    // outranks the single bind add.
    ASSERT_TRUE(GetLocal(local, &peerV4));
    EXPECT_EQ(local.ToString(), "1.2.3.4:56740");
    ASSERT_TRUE(AddLocal(CService("1.2.3.9:1111"), LOCAL_MANUAL));  // 7 now
    ASSERT_TRUE(GetLocal(local, &peerV4));
    EXPECT_EQ(local.ToString(), "1.2.3.9:1111");
}

TEST_F(LocalAddr, LocalAddressForAPeer) {
    // With an empty table the caller still gets a usable object: the null address with no service
    // bits.
    const CAddress none = GetLocalAddress(nullptr);
    EXPECT_EQ(none.ToString(), "0.0.0.0:0");
    EXPECT_EQ(none.nServiceFlags, 0u);

    ASSERT_TRUE(AddLocal(CService("1.2.3.4:56740"), LOCAL_MANUAL));
    const CAddress mine = GetLocalAddress(nullptr);
    EXPECT_EQ(mine.ToString(), "1.2.3.4:56740");
    EXPECT_EQ(mine.nServiceFlags, 1u) << "a full network node";

    // The address stays in the table. Only the flag changes, so the empty answer comes from the
    // flag and not from a missing entry.
    fNoListen = true;
    const CAddress noListen = GetLocalAddress(nullptr);
    EXPECT_EQ(noListen.ToString(), "0.0.0.0:0");
    EXPECT_EQ(noListen.nServiceFlags, 0u);
}

TEST_F(LocalAddr, SeenLocalRaisesOnlyKnownAddresses) {
    // An unknown address must not be inserted by this call, or a peer could plant an own address
    // just by naming it.
    EXPECT_FALSE(SeenLocal(CService("1.2.3.4:56740")));
    EXPECT_TRUE(mapLocalHost.empty());
    ASSERT_TRUE(AddLocal(CService("1.2.3.4:56740"), LOCAL_IF));
    // Port 1 differs from the stored port and the score still goes from 1 to 2, so the match
    // ignores the port.
    EXPECT_TRUE(SeenLocal(CService("1.2.3.4:1")));
    EXPECT_EQ(Score("1.2.3.4"), 2);
}

TEST_F(LocalAddr, ListenPortFromTheOption) {
    EXPECT_EQ(GetListenPort(), fTestNet ? 46740 : 56740);
    mapArgs["-port"] = "70000";
    // 70000 - 65536 = 4464.
    EXPECT_EQ(GetListenPort(), 4464) << "taken as an unsigned 16-bit number";
    // This overload takes no port, so the entry gets the listening port in force at the time of
    // the add.
    ASSERT_TRUE(AddLocal(CNetAddr("1.2.3.4"), LOCAL_IF));
    CService local;
    ASSERT_TRUE(GetLocal(local));
    EXPECT_EQ(local.GetPort(), 4464);
}

// Peers past their handshake hear of a new best own address once; others hear nothing.
TEST_F(LocalAddr, AdvertizeLocalTellsEachPeerOnce) {
    // The nodes live on the stack while vNodes holds bare pointers to them, so the list has to be
    // emptied before the test returns.
    CNode shaken(CService("5.6.7.8:56740"));
    shaken.fHandshakeDone = true;
    CNode fresh(CService("5.6.7.9:56740"));
    {
        LOCK(cs_vNodes);
        vNodes.push_back(&shaken);
        vNodes.push_back(&fresh);
    }
    ASSERT_TRUE(AddLocal(CService("1.2.3.4:56740"), LOCAL_MANUAL));
    ASSERT_TRUE(AddLocal(CService("1.2.3.4:56740"), LOCAL_MANUAL));  // same address again
    // However often the address is offered by now, addrLocalReported records what the peer was
    // told, and the queue must hold one entry.
    AdvertizeLocal();
    {
        LOCK(cs_vNodes);
        vNodes.clear();
    }
    LOCK2(shaken.cs_vAddrQueue, fresh.cs_vAddrQueue);
    ASSERT_EQ(shaken.vAddrQueue.size(), 1u);
    EXPECT_EQ(shaken.vAddrQueue[0].ToString(), "1.2.3.4:56740");
    EXPECT_EQ(shaken.addrLocalReported.ToString(), "1.2.3.4:56740");
    EXPECT_TRUE(fresh.vAddrQueue.empty());
}

// The version message carries the own address chosen for the peer, and no address for a
// peer that is only the proxy.
TEST_F(LocalAddr, VersionMessageCarriesTheChosenAddresses) {
    ASSERT_TRUE(AddLocal(CService("1.2.3.4:56740"), LOCAL_MANUAL));
    // The second peer below shares the proxy's IP but not its port (56740 against 9050), so the
    // comparison with the proxy goes by address alone.
    ASSERT_TRUE(SetProxy(NET_IPV4, CService("9.9.9.9:9050"), 5));
    for (const char* peer : {"5.6.7.8:56740", "9.9.9.9:56740"}) {
        CNode node{CService(peer)};
        node.PushVersion();
        const std::vector<QueuedMessage> vMessages = QueuedMessages(node);
        ASSERT_EQ(vMessages.size(), 1u);
        CDataStream ss = vMessages[0].Payload(INIT_PROTO_VERSION);
        int nVersion;
        uint64_t nServices;
        int64_t nTime;
        CAddress addrYou, addrMe;
        // The fields must be read in wire order, and at INIT_PROTO_VERSION, where the addresses
        // carry no time field.
        ss >> nVersion >> nServices >> nTime >> addrYou >> addrMe;
        EXPECT_EQ(addrMe.ToString(), "1.2.3.4:56740") << peer;
        EXPECT_EQ(addrYou.ToString(), std::string(peer) == "9.9.9.9:56740" ? "0.0.0.0:0" : peer) << peer;
    }
    // Reset does not touch the proxy settings, so the test removes its own proxy.
    SetProxy(NET_IPV4, CService(), 0);
}

// ---- RecvLine over a socket pair ----


TEST(RecvLine, CarriageReturnEndsALineAndLineFeedsAreSkipped) {
    SocketPair sp;
    sp.Send("ab\r\ncd\r\n\r\n");
    // With the writer closed, the last read meets the end of the stream instead of waiting for
    // more data.
    sp.CloseWriter();
    std::string line;
    ASSERT_TRUE(RecvLine(sp.fd[0], line));
    EXPECT_EQ(line, "ab");
    ASSERT_TRUE(RecvLine(sp.fd[0], line));
    EXPECT_EQ(line, "cd");
    ASSERT_TRUE(RecvLine(sp.fd[0], line));
    EXPECT_EQ(line, "") << "the blank line that ends an HTTP header";
    // One line feed is left over. It is skipped, and the end of the stream with nothing collected
    // then counts as a failure.
    std::string log = CaptureLog([&] { EXPECT_FALSE(RecvLine(sp.fd[0], line)); });
    EXPECT_NE(log.find("socket closed\n"), std::string::npos) << log;
}

TEST(RecvLine, LongLinesComeIn9000CharacterPieces) {
    SocketPair sp;
    // No line end is sent at all: 9500 characters come back as 9000 and then 500, and the third
    // call finds nothing.
    sp.Send(std::string(9500, 'x'));
    sp.CloseWriter();
    std::string line;
    ASSERT_TRUE(RecvLine(sp.fd[0], line));
    EXPECT_EQ(line.size(), 9000u);
    ASSERT_TRUE(RecvLine(sp.fd[0], line));
    EXPECT_EQ(line.size(), 500u) << "the rest, returned when the connection closes";
    EXPECT_FALSE(RecvLine(sp.fd[0], line));
}

TEST(RecvLine, EndsOnShutdownWhileThePeerIsSilent) {
    SocketPair sp;
    // The 50 ms receive timeout makes the blocked read return now and then. Without it RecvLine
    // would never get to look at fShutdown.
    struct timeval tv = {0, 50000};
    setsockopt(sp.fd[0], SOL_SOCKET, SO_RCVTIMEO, &tv, sizeof(tv));
    std::thread stopper([] {
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
        fShutdown = true;
    });
    std::string line;
    EXPECT_FALSE(RecvLine(sp.fd[0], line));
    // The join comes before the flag is cleared. Otherwise a late stopper could set it again and
    // shut down the tests that follow.
    stopper.join();
    fShutdown = false;
}

// ---- External address from a web service (a fake one on loopback) ----

// Answers one request with the given response and records the request.
class FakeWebService {
public:
    // The handler runs with the server and uses this object, reading the request up to its blank
    // line before it answers.
    explicit FakeWebService(std::string responseIn)
        : response(std::move(responseIn)), server([this](int fd, LoopbackServer&) {
              request = LoopbackServer::ReadUntil(fd, "\r\n\r\n");
              LoopbackServer::WriteAll(fd, response);
          }) {}
    CService Service() const { return CService(CNetAddr("127.0.0.1"), server.Port()); }
    // The strings are declared before the server because its handler uses them: they are
    // constructed first and destroyed last.
    std::string response;
    std::string request;
    LoopbackServer server;
};

// Compared byte for byte, also with the request that ThreadGetMyExternalIP builds itself from a
// configured host and path.
const char* const kRequest = "GET / HTTP/1.1\r\nHost: ip.example.test\r\nUser-Agent: mosVantrel\r\nConnection: close\r\n\r\n";

// A null marker means the first body line is the answer. The address is null where the answer must
// be refused.
struct WebCase {
    const char* label;
    const char* response;
    const char* marker;
    bool ok;
    const char* address;
};

TEST_F(LocalAddr, ExternalAddressFromTheWebAnswer) {
    const WebCase cases[] = {
        {"marker line with an HTML tag",
         "HTTP/1.1 200 OK\r\nContent-Type: text/html\r\n\r\n<html><head><title>Current IP Check</title></head>"
         "<body>Current IP Address: 1.2.3.4</body></html>\r\n",
         "Address:", true, "1.2.3.4"},
        {"first body line", "HTTP/1.1 200 OK\r\n\r\n  8.8.4.4 \r\n", nullptr, true, "8.8.4.4"},
        {"private address", "HTTP/1.1 200 OK\r\n\r\nAddress: 10.1.2.3\r\n", "Address:", false, nullptr},
        {"a name, never looked up", "HTTP/1.1 200 OK\r\n\r\nlocalhost\r\n", nullptr, false, nullptr},
        {"no marker in the body", "HTTP/1.1 200 OK\r\n\r\nnothing here\r\n", "Address:", false, nullptr},
    };
    fNameLookup = true;  // even with lookups allowed, an answer must be a literal address
    for (const auto& c : cases) {
        FakeWebService web(c.response);
        CNetAddr ip;
        bool ok = false;
        const std::string log = CaptureLog([&] { ok = GetMyExternalIP2(web.Service(), kRequest, c.marker, ip); });
        EXPECT_EQ(ok, c.ok) << c.label << "\n" << log;
        // Refused cases have a null address, which must not reach the string comparison.
        if (c.ok) {
            EXPECT_EQ(ip.ToString(), c.address) << c.label;
        }
        EXPECT_EQ(web.request, kRequest) << c.label;
    }
}

TEST_F(LocalAddr, WebQueryFailuresAreReported) {
    {
        // The blank line that ends the header never comes, so the connection closes before any
        // body is seen.
        FakeWebService web("HTTP/1.1 200 OK\r\nServer: closes early\r\n");
        CNetAddr ip;
        const std::string log = CaptureLog([&] { EXPECT_FALSE(GetMyExternalIP2(web.Service(), kRequest, nullptr, ip)); });
        EXPECT_NE(log.find("ERROR: GetMyExternalIP() : connection closed\n"), std::string::npos) << log;
    }
    unsigned short nFreePort;
    {
        // Opened only to obtain a port number. The server is gone at the end of the block, so the
        // later connection finds nobody listening.
        LoopbackServer server([](int, LoopbackServer&) {});
        nFreePort = server.Port();
    }
    const CService closed(CNetAddr("127.0.0.1"), nFreePort);
    CNetAddr ip;
    const std::string log = CaptureLog([&] { EXPECT_FALSE(GetMyExternalIP2(closed, kRequest, nullptr, ip)); });
    EXPECT_NE(log.find("ERROR: GetMyExternalIP() : connection to " + closed.ToString() + " failed\n"),
              std::string::npos)
        << log;
}

TEST_F(LocalAddr, NoServiceIsBuiltIn) {
    CNetAddr ip;
    // Reset emptied vExternalIPServices, so there is nothing to ask, and the thread function
    // returns without adding an address.
    EXPECT_FALSE(GetMyExternalIP(ip));
    ThreadGetMyExternalIP(nullptr);
    EXPECT_TRUE(mapLocalHost.empty());
}

TEST_F(LocalAddr, ConfiguredServiceGivesTheLowestScoredAddress) {
    FakeWebService web("HTTP/1.1 200 OK\r\n\r\n<p>Address: 1.2.3.4</p>\r\n");
    ASSERT_TRUE(AddLocal(CService("1.2.3.4:56740"), LOCAL_IF));
    {
        // The lock is released before the query runs, so it is not held across network traffic.
        LOCK(cs_mapLocalHost);
        vExternalIPServices.push_back({"ip.example.test", web.Service(), "/", "Address:"});
    }
    // Called directly rather than as a thread, so its work is finished when the checks below run.
    ThreadGetMyExternalIP(nullptr);
    EXPECT_EQ(web.request, kRequest);
    // The interface address keeps its score: an outside answer ranks below it.
    EXPECT_EQ(Score("1.2.3.4"), 1);
}

}  // namespace
