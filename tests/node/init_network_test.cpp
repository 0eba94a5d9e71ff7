// Start-up's network steps on options of their own: the SOCKS version with -proxy, the
// wildcard listening sockets and when their failure is reported, and the score of an
// -externalip address.
#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <boost/signals2/connection.hpp>

#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "net/localaddr.h"
#include "net/netbase.h"
#include "net/netstart.h"
#include "node/init.h"
#include "support/globals.h"
#include "support/options.h"
#include "support/ui_interface.h"

namespace {

// Gives each test a clean slate of the network globals that start-up writes. Both option maps are
// copied in SetUp, and the local address map is copied when GoogleTest constructs the fixture,
// before the test body runs. The message box handler captures this; boxes is declared last and so
// destroyed first, which disconnects the handler before vMessages goes away.
class InitNetwork : public ::testing::Test {
protected:
    void SetUp() override {
        savedArgs = mapArgs;
        savedMultiArgs = mapMultiArgs;
        boxes = uiInterface.ThreadSafeMessageBox.connect(
            [this](const std::string& message, const std::string&, int) { vMessages.push_back(message); });
    }
    void TearDown() override {
        mapArgs = savedArgs;
        mapMultiArgs = savedMultiArgs;
        // Proxies, limits, listening sockets and the three flags live in globals that outlast the
        // test, so whatever a step set here would steer the tests that run after it.
        for (int n = 0; n < NET_MAX; n++) {
            SetProxy(static_cast<Network>(n), CService(), 0);
            SetLimited(static_cast<Network>(n), false);
        }
        SetNameProxy(CService(), 0);
        // The sockets have to be closed before the vector is cleared, since clearing drops the
        // handles and would leave the ports in use.
        for (SOCKET& hSocket : vhListenSocket) CloseSocket(hSocket);
        vhListenSocket.clear();
        fNoListen = false;
        fDiscover = true;
        fNameLookup = true;
        // The lock is held to the end of the function and so covers the assignment below.
        LOCK(cs_mapLocalHost);
        mapLocalHost = savedLocalHost;
    }
    // Adds to the option maps instead of replacing them: an option from an earlier call in the
    // same test stays unless it is named again. Both maps are written because a step may read
    // either one; the multi-value list is cut down to the one new value.
    void SetOptions(const std::map<std::string, std::string>& options) {
        for (const auto& [strName, strValue] : options) {
            mapArgs[strName] = strValue;
            mapMultiArgs[strName] = {strValue};
        }
    }

    std::vector<std::string> vMessages;

private:
    std::map<std::string, std::string> savedArgs;
    std::map<std::string, std::vector<std::string>> savedMultiArgs;
    std::map<CNetAddr, LocalServiceInfo> savedLocalHost = mapLocalHost;
    boost::signals2::scoped_connection boxes;
};

// A SOCKS4 request carries an IPv4 address, so version 4 yields a proxy for IPv4 but none for IPv6
// and none for host names. Tor still gets the same option's proxy with version 5.
TEST_F(InitNetwork, SocksFourProxiesIPv4OnlyAndTorStaysOnFive) {
    SetOptions({{"-socks", "4"}, {"-proxy", "127.0.0.1:9999"}});
    ASSERT_TRUE(ApplyNetworkSettings());
    EXPECT_TRUE(vMessages.empty());
    proxyType proxy;
    ASSERT_TRUE(GetProxy(NET_IPV4, proxy));
    EXPECT_EQ(proxy.first, CService("127.0.0.1:9999"));
    EXPECT_EQ(proxy.second, 4);
    EXPECT_FALSE(GetProxy(NET_IPV6, proxy));
    EXPECT_FALSE(HaveNameProxy());
    ASSERT_TRUE(GetProxy(NET_TOR, proxy));
    EXPECT_EQ(proxy.second, 5);

    // 3 and 6 lie just outside the two accepted versions. -proxy is still set from the first call,
    // and the messages are cleared so that the count of one belongs to this round.
    for (const char* pszVersion : {"3", "6"}) {
        vMessages.clear();
        SetOptions({{"-socks", pszVersion}});
        EXPECT_FALSE(ApplyNetworkSettings()) << pszVersion;
        ASSERT_EQ(vMessages.size(), 1u) << pszVersion;
        EXPECT_NE(vMessages[0].find(std::string("Unknown -socks proxy version requested: ") + pszVersion),
                  std::string::npos)
            << vMessages[0];
    }
}

// A socket holding a wildcard address of one family on the port.
int HoldWildcard(bool fIPv6, unsigned short nPort) {
    // Returns a listening descriptor that the caller must close, or -1 when any of socket, bind or
    // listen fails.
    const int fd = socket(fIPv6 ? AF_INET6 : AF_INET, SOCK_STREAM, 0);
    if (fd < 0) return -1;
    int nOne = 1;
    int nRet;
    if (fIPv6) {
        // Keeps the IPv6 socket off the IPv4 side of the port. Without it a dual-stack wildcard
        // would clash with an IPv4 socket on the same port, and the test could not occupy the two
        // families separately.
        setsockopt(fd, IPPROTO_IPV6, IPV6_V6ONLY, &nOne, sizeof(nOne));
        sockaddr_in6 addr{};
        addr.sin6_family = AF_INET6;
        addr.sin6_addr = in6addr_any;
        addr.sin6_port = htons(nPort);
        nRet = bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof(addr));
    } else {
        sockaddr_in addr{};
        addr.sin_family = AF_INET;
        addr.sin_addr.s_addr = INADDR_ANY;
        addr.sin_port = htons(nPort);
        nRet = bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof(addr));
    }
    if (nRet != 0 || listen(fd, 1) != 0) {
        close(fd);
        return -1;
    }
    return fd;
}

// A port the system hands out for IPv4 and that is free for IPv6 as well.
unsigned short FreePort() {
    // Port 0 lets the system choose; getsockname then reads the choice back in network byte order.
    // The descriptor is closed again, so the port is merely known, not held, and the caller probes
    // the IPv6 side itself.
    const int fd = HoldWildcard(false, 0);
    sockaddr_in addr{};
    socklen_t len = sizeof(addr);
    getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len);
    close(fd);
    return ntohs(addr.sin_port);
}

TEST_F(InitNetwork, IPv4BindFailureIsReportedOnlyWhenIPv6DidNotBindEither) {
    const unsigned short nPort = FreePort();
    {
        // Takes the IPv6 wildcard once to learn whether this machine offers it, and releases it so
        // that start-up can bind it below. GTEST_SKIP leaves the test at this point.
        const int fdProbe = HoldWildcard(true, nPort);
        if (fdProbe < 0) GTEST_SKIP() << "no IPv6 wildcard on this machine";
        close(fdProbe);
    }
    SetOptions({{"-port", std::to_string(nPort)}});
    ASSERT_TRUE(ApplyNetworkSettings());

    // IPv4 busy, IPv6 bound: start-up goes on without a word.
    const int fdIPv4 = HoldWildcard(false, nPort);
    ASSERT_GE(fdIPv4, 0);
    EXPECT_TRUE(OpenListeningSockets());
    // The streamed vMessages[0] is evaluated when the expectation fails, which is when the vector
    // has an element.
    EXPECT_TRUE(vMessages.empty()) << vMessages[0];
    EXPECT_EQ(vhListenSocket.size(), 1u);
    // Frees the IPv6 port that start-up just bound; otherwise HoldWildcard could not take it for
    // the second half.
    for (SOCKET& hSocket : vhListenSocket) CloseSocket(hSocket);
    vhListenSocket.clear();

    // Both busy: the IPv4 failure, then the failure to listen at all.
    const int fdIPv6 = HoldWildcard(true, nPort);
    ASSERT_GE(fdIPv6, 0);
    EXPECT_FALSE(OpenListeningSockets());
    // Two boxes for two failed binds: the IPv6 failure raises none of its own, and the second box
    // is the summary.
    ASSERT_EQ(vMessages.size(), 2u);
    EXPECT_NE(vMessages[0].find("0.0.0.0:" + std::to_string(nPort)), std::string::npos) << vMessages[0];
    EXPECT_NE(vMessages[1].find("Failed to listen on any port. Use -listen=0 if you want this."), std::string::npos)
        << vMessages[1];
    close(fdIPv4);
    close(fdIPv6);
}

TEST_F(InitNetwork, ExternalAddressesScoreAsGivenByTheUser) {
    SetOptions({{"-externalip", "1.2.3.4"}, {"-port", "46741"}});
    ASSERT_TRUE(ApplyOwnAddressesAndKeys());
    EXPECT_TRUE(vMessages.empty());
    LOCK(cs_mapLocalHost);
    // Asserted before the lookups below, because operator[] would insert a default entry for a
    // missing address and hide the cause.
    ASSERT_EQ(mapLocalHost.count(CNetAddr("1.2.3.4")), 1u);
    EXPECT_EQ(mapLocalHost[CNetAddr("1.2.3.4")].nLocalScore, 6);
    EXPECT_EQ(mapLocalHost[CNetAddr("1.2.3.4")].nLocalPort, 46741);
}

}  // namespace
