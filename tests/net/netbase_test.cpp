/*
 * Checks how address text becomes hosts, ports and services, and how proxy settings are stored and
 * matched. The table-driven tests plant known values in the outputs before each call, so an output
 * left alone can be told from one that was written. The lookup tests use numeric text, Tor and I2P
 * names, and "localhost", with name lookup switched on or off by argument. The proxy tests share
 * one process-wide table, which their fixture clears after each test.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "net/netbase.h"

namespace {

struct SplitCase {
    const char* text;
    const char* host;
    int port;  // expected port with the default 7
};

TEST(SplitHostPort, PortsBracketsAndBareIPv6) {
    // Bad ports fall into two groups. In the rows with 0, 65536 and 99999 the port is cut from the
    // host and the default 7 stays. In the rows with x1, -1 and the long run of nines the suffix
    // is not taken as a port at all, so the host keeps the whole text.
    const SplitCase cases[] = {
        {"[::1]:56740", "::1", 56740},
        {"::1", "::1", 7},
        {"[::1]", "::1", 7},
        {"1.2.3.4", "1.2.3.4", 7},
        {"1.2.3.4:65535", "1.2.3.4", 65535},
        {"1.2.3.4:65536", "1.2.3.4", 7},    // dropped from the text, default kept
        {"seed.example.test:0", "seed.example.test", 7},
        {"seed.example.test:x1", "seed.example.test:x1", 7},
        {"seed.example.test:-1", "seed.example.test:-1", 7},
        {"seed.example.test:1", "seed.example.test", 1},
        {":5", "", 5},
        {"[2001:4860::1]:99999", "2001:4860::1", 7},
        {"2001:4860::1:80", "2001:4860::1:80", 7},  // several colons, no brackets: all address
        {"seed.example.test:99999999999999999999", "seed.example.test:99999999999999999999", 7},
    };
    for (const auto& c : cases) {
        // Both outputs are planted anew each round. For ":5" the expected host is empty, so
        // "unset" would show that the host was never written, and a result of 7 means the default
        // port was kept.
        int port = 7;
        std::string host = "unset";
        SplitHostPort(c.text, port, host);
        EXPECT_EQ(host, c.host) << c.text;
        EXPECT_EQ(port, c.port) << c.text;
    }
}

// Text that matches no network name, including the empty string, gives NET_UNROUTABLE. "onion" is
// such text, since the Tor network is named "tor".
TEST(ParseNetwork, NamesInAnyCase) {
    EXPECT_EQ(ParseNetwork("ipv4"), NET_IPV4);
    EXPECT_EQ(ParseNetwork("IPv6"), NET_IPV6);
    EXPECT_EQ(ParseNetwork("TOR"), NET_TOR);
    EXPECT_EQ(ParseNetwork("i2p"), NET_I2P);
    EXPECT_EQ(ParseNetwork("onion"), NET_UNROUTABLE);
    EXPECT_EQ(ParseNetwork(""), NET_UNROUTABLE);
}

struct LookupCase {
    const char* text;
    bool fAllowLookup;
    bool ok;
    const char* result;  // ToStringIPPort of the first result, default port 9
};

TEST(Lookup, NumericTextTorNamesAndRefusedNames) {
    const LookupCase cases[] = {
        {"1.2.3.4", false, true, "1.2.3.4:9"},
        {"1.2.3.4:80", false, true, "1.2.3.4:80"},
        {"[2001:4860::1]:8333", false, true, "[2001:4860::1]:8333"},
        {"2001:4860::1", false, true, "[2001:4860::1]:9"},
        {"::ffff:1.2.3.4", false, true, "1.2.3.4:9"},
        // Tor and I2P names are decoded here and never reach a resolver, lookup or not.
        {"aebagbafaydqqcik.onion:56740", false, true, "aebagbafaydqqcik.onion:56740"},
        {"aebagbafaydqqcik.oc.b32.i2p", false, true, "aebagbafaydqqcik.oc.b32.i2p:9"},
        // With name lookup off a host name is refused, even one the machine knows.
        {"localhost", false, false, ""},
        {"seed.example.test:1234", false, false, ""},
        {"", true, false, ""},
        {"[1.2.3.4", false, false, ""},
    };
    for (const auto& c : cases) {
        CService addr(CNetAddr("5.6.7.8"), 1);
        EXPECT_EQ(Lookup(c.text, addr, 9, c.fAllowLookup), c.ok) << c.text;
        if (c.ok)
            EXPECT_EQ(addr.ToStringIPPort(), c.result) << c.text;
        else
            EXPECT_EQ(addr.ToStringIPPort(), "5.6.7.8:1") << c.text << ": a failed lookup leaves the service alone";
    }
}

TEST(Lookup, HostLookupStripsBracketsAndHonoursTheLimit) {
    std::vector<CNetAddr> vIP;
    ASSERT_TRUE(LookupHost("[::1]", vIP, 0, false));
    // Asserted because indexing an empty vector on the next line would be undefined behaviour.
    ASSERT_EQ(vIP.size(), 1u);
    EXPECT_EQ(vIP[0].ToStringIP(), "::1");
    EXPECT_FALSE(LookupHost("", vIP, 0, true));

    std::vector<CService> vAddr;
    ASSERT_TRUE(Lookup("10.0.0.1:99", vAddr, 5, false, 0));
    ASSERT_EQ(vAddr.size(), 1u);
    // The port in the text, 99, wins over the default 5. The numeric lookup below has no port in
    // its text and so takes the default 56740.
    EXPECT_EQ(vAddr[0].GetPort(), 99);

    CService numeric;
    EXPECT_TRUE(LookupNumeric("127.0.0.1", numeric, 56740));
    EXPECT_EQ(numeric.ToStringIPPort(), "127.0.0.1:56740");
}

TEST(Lookup, NamesResolveOnlyWhenAllowed) {
    // The machine's own name table answers "localhost" without any outside host.
    std::vector<CNetAddr> vIP;
    if (!LookupHost("localhost", vIP, 0, true)) GTEST_SKIP() << "this machine does not resolve localhost";
    for (const CNetAddr& addr : vIP) EXPECT_TRUE(addr.IsLocal()) << addr.ToString();
    // The vector from the successful call is reused, so the empty check shows that a refused
    // lookup does not leave earlier results behind.
    EXPECT_FALSE(LookupHost("localhost", vIP, 0, false));
    EXPECT_TRUE(vIP.empty());
}

TEST(AddressText, ConstructorsFromText) {
    EXPECT_EQ(CNetAddr("1.2.3.4").ToString(), "1.2.3.4");
    EXPECT_EQ(CNetAddr("[::1]").ToString(), "::1");
    EXPECT_FALSE(CNetAddr("localhost", false).IsValid());
    EXPECT_FALSE(CNetAddr("not an address").IsValid());

    EXPECT_EQ(CService("1.2.3.4:80").ToString(), "1.2.3.4:80");
    EXPECT_EQ(CService("1.2.3.4", 56740).ToString(), "1.2.3.4:56740");
    EXPECT_EQ(CService(std::string("[::1]:56740")).ToString(), "[::1]:56740");
    EXPECT_EQ(CService(std::string("::1"), 46740).ToString(), "[::1]:46740");
    // Lookup is off here, so the name is refused. The service then has port 0, neither the 80 in
    // the text nor the default 56740.
    const CService failed("seed.example.test:80", 56740, false);
    EXPECT_FALSE(failed.IsValid());
    EXPECT_EQ(failed.GetPort(), 0);
}

// The proxy table is process-wide; every test leaves it empty.
class ProxyTable : public ::testing::Test {
protected:
    // The name proxy is held apart from the per-network entries and needs its own call. This also
    // runs after a failed ASSERT, so an aborted test does not pass its proxies on to the next one.
    void TearDown() override {
        for (int net = 0; net < NET_MAX; net++) SetProxy(static_cast<Network>(net), CService(), 0);
        SetNameProxy(CService(), 0);
    }
};

TEST_F(ProxyTable, SettersRefuseBadVersionsAndAddresses) {
    const CService proxy("127.0.0.1:9050");
    EXPECT_FALSE(SetProxy(NET_IPV4, CService(), 4)) << "invalid address with version 4";
    EXPECT_FALSE(SetProxy(NET_IPV4, proxy, 3));
    EXPECT_FALSE(SetProxy(NET_IPV4, proxy, 6));
    ASSERT_TRUE(SetProxy(NET_IPV4, proxy, 4));
    proxyType info;
    ASSERT_TRUE(GetProxy(NET_IPV4, info));
    EXPECT_EQ(info.first, proxy);
    EXPECT_EQ(info.second, 4);
    EXPECT_FALSE(GetProxy(NET_IPV6, info));

    EXPECT_TRUE(SetProxy(NET_IPV4, CService(), 0)) << "version 0 clears, whatever the address";
    EXPECT_FALSE(GetProxy(NET_IPV4, info));

    // The name proxy refuses version 4, which SetProxy accepted above for the same address.
    EXPECT_FALSE(SetNameProxy(proxy, 4));
    EXPECT_FALSE(SetNameProxy(CService(), 5));
    EXPECT_FALSE(HaveNameProxy());
    EXPECT_TRUE(SetNameProxy(proxy, 5));
    EXPECT_TRUE(HaveNameProxy());
    ASSERT_TRUE(GetNameProxy(info));
    EXPECT_EQ(info.second, 5);
    EXPECT_TRUE(SetNameProxy(proxy, 0));
    EXPECT_FALSE(HaveNameProxy());
}

TEST_F(ProxyTable, IsProxyMatchesTheAddressOnAnyPortButNotTheNameProxy) {
    // The entry is stored under NET_TOR yet is matched by an IPv4 address, so the match does not
    // depend on the network it serves.
    ASSERT_TRUE(SetProxy(NET_TOR, CService("127.0.0.1:9050"), 5));
    ASSERT_TRUE(SetNameProxy(CService("127.0.0.2:9050"), 5));
    EXPECT_TRUE(IsProxy(CNetAddr("127.0.0.1")));
    EXPECT_TRUE(IsProxy(CService("127.0.0.1:1")));
    EXPECT_FALSE(IsProxy(CNetAddr("127.0.0.2")));
    EXPECT_FALSE(IsProxy(CNetAddr("127.0.0.3")));
}

}  // namespace
