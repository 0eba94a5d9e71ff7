// Addresses of every kind a peer may tell, as the address type classifies them: the special
// ranges of IPv4 and IPv6, the IPv6 forms that carry an IPv4 address, the own Tor prefix.
// The expectations follow the ranges of the RFCs the table names; the whole-node test
// (test_net_addresses.py) checks the same kinds against Python's ipaddress module.
#include "net/netbase.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

CNetAddr Addr(const char* text) {
    std::vector<CNetAddr> vIP;
    EXPECT_TRUE(LookupHost(text, vIP, 1, false)) << text;
    return vIP.empty() ? CNetAddr() : vIP[0];
}

struct KindCase {
    const char* text;
    bool valid;
    bool routable;
    Network network;
    std::vector<unsigned char> group;
};

TEST(AddressKinds, ValidityRoutabilityNetworkAndGroup) {
    const std::vector<unsigned char> kNone = {0};
    const KindCase cases[] = {
        // IPv4: private, loopback, this network, link-local, broadcast, and public ones.
        {"10.1.2.3", true, false, NET_UNROUTABLE, kNone},
        {"172.16.0.1", true, false, NET_UNROUTABLE, kNone},
        {"192.168.255.1", true, false, NET_UNROUTABLE, kNone},
        {"127.9.9.9", true, false, NET_UNROUTABLE, kNone},
        {"0.1.2.3", true, false, NET_UNROUTABLE, kNone},
        {"169.254.7.7", true, false, NET_UNROUTABLE, kNone},
        {"0.0.0.0", false, false, NET_UNROUTABLE, kNone},
        {"255.255.255.255", false, false, NET_UNROUTABLE, kNone},
        {"23.1.2.3", true, true, NET_IPV4, {1, 23, 1}},
        // IPv4-mapped: the IPv4 address itself.
        {"::ffff:10.0.0.1", true, false, NET_UNROUTABLE, kNone},
        {"::ffff:23.4.5.6", true, true, NET_IPV4, {1, 23, 4}},
        // The IPv6 forms that carry an IPv4 address reach that address: they are routable
        // when it is, and fall into its /16.
        {"::ffff:0:23.4.5.7", true, true, NET_IPV6, {1, 23, 4}},
        {"::ffff:0:10.0.0.1", true, false, NET_UNROUTABLE, kNone},
        {"::ffff:0:127.0.0.1", true, false, NET_UNROUTABLE, kNone},
        {"64:ff9b::23.4.5.8", true, true, NET_IPV6, {1, 23, 4}},
        {"64:ff9b::192.168.1.1", true, false, NET_UNROUTABLE, kNone},
        {"64:ff9b::169.254.0.1", true, false, NET_UNROUTABLE, kNone},
        {"2002:1704:509::1", true, true, NET_IPV6, {1, 23, 4}},
        {"2002:a00:3::1", true, false, NET_UNROUTABLE, kNone},
        {"2002:7f00:1::1", true, false, NET_UNROUTABLE, kNone},
        {"2002::1", true, false, NET_UNROUTABLE, kNone},  // carries 0.0.0.0
        // Teredo carries its client inverted in the last four bytes.
        {"2001:0:4136:e378:8000:63bf:e8fb:faf9", true, true, NET_IPV6, {1, 23, 4}},
        {"2001:0:4136:e378:8000:63bf:f5ff:fffe", true, false, NET_UNROUTABLE, kNone},  // 10.0.0.1
        {"2001:0:4136:e378:8000:63bf:80ff:fffe", true, false, NET_UNROUTABLE, kNone},  // 127.0.0.1
        // IPv6: unique local, link-local, documentation, ORCHID, unspecified, loopback.
        {"fc00::1", true, false, NET_UNROUTABLE, kNone},
        {"fd87:d87e:eb43::1", true, false, NET_UNROUTABLE, kNone},
        {"fe80::1:2:3:4", true, false, NET_UNROUTABLE, kNone},
        {"2001:db8::1", false, false, NET_UNROUTABLE, kNone},
        {"2001:10::1", true, false, NET_UNROUTABLE, kNone},
        {"::", false, false, NET_UNROUTABLE, kNone},
        {"::1", true, false, NET_UNROUTABLE, kNone},
        {"2a00:1450:4001::68", true, true, NET_IPV6, {2, 0x2A, 0x00, 0x14, 0x50}},
        // The own Tor prefix, outside fc00::/7.
        {"expyuzz4wqqyqhjn.onion", true, true, NET_TOR, {3, 0x2F}},
    };
    for (const KindCase& c : cases) {
        const CNetAddr addr = Addr(c.text);
        EXPECT_EQ(addr.IsValid(), c.valid) << c.text;
        EXPECT_EQ(addr.IsRoutable(), c.routable) << c.text;
        EXPECT_EQ(addr.GetNetwork(), c.network) << c.text;
        EXPECT_EQ(addr.GetGroup(), c.group) << c.text;
        // An address no peer can be reached at is reachable from nobody.
        if (!c.routable) {
            EXPECT_EQ(addr.GetReachabilityFrom(nullptr), 0) << c.text;
        }
    }
}

}  // namespace
