#include "support/netaddress.h"

#include "support/serialize.h"
#include "support/streams.h"
#include "support/version.h"

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <sys/un.h>

#include <cstring>
#include <set>
#include <string>
#include <vector>

namespace {

// Numeric text only; the tests never resolve names.
CNetAddr Addr(const char* text) {
    struct in_addr v4;
    if (inet_pton(AF_INET, text, &v4) == 1) return CNetAddr(v4);
    struct in6_addr v6;
    if (inet_pton(AF_INET6, text, &v6) == 1) return CNetAddr(v6);
    CNetAddr special;
    EXPECT_TRUE(special.SetSpecial(text)) << text;
    return special;
}

CNetAddr Raw(std::vector<unsigned char> bytes) {
    bytes.resize(16);
    CNetAddr addr;
    addr.SetRaw(bytes.data());
    return addr;
}

// Ten bytes 01..0A behind each prefix.
const char* const kTor = "aebagbafaydqqcik.onion";
const char* const kI2P = "aebagbafaydqqcik.oc.b32.i2p";

struct ClassCase {
    CNetAddr addr;
    const char* label;
    bool valid;
    bool routable;
    Network network;
};

TEST(NetAddr, ValidityRoutabilityAndNetwork) {
    const ClassCase cases[] = {
        {CNetAddr(), "all zero", false, false, NET_UNROUTABLE},
        {Addr("0.0.0.0"), "0.0.0.0", false, false, NET_UNROUTABLE},
        {Addr("255.255.255.255"), "broadcast", false, false, NET_UNROUTABLE},
        {Addr("2001:db8::1"), "documentation", false, false, NET_UNROUTABLE},
        {Raw({0, 0, 0, 0, 0, 0, 0, 0xff, 0xff, 1, 2, 3, 4}), "IPv4 prefix too early", false, false, NET_UNROUTABLE},
        {Addr("127.0.0.1"), "IPv4 loopback", true, false, NET_UNROUTABLE},
        {Addr("0.1.2.3"), "IPv4 this-network", true, false, NET_UNROUTABLE},
        {Addr("::1"), "IPv6 loopback", true, false, NET_UNROUTABLE},
        {Addr("10.1.2.3"), "10/8", true, false, NET_UNROUTABLE},
        {Addr("172.15.0.1"), "below 172.16/12", true, true, NET_IPV4},
        {Addr("172.16.0.1"), "172.16/12 low end", true, false, NET_UNROUTABLE},
        {Addr("172.31.255.255"), "172.16/12 high end", true, false, NET_UNROUTABLE},
        {Addr("172.32.0.1"), "above 172.16/12", true, true, NET_IPV4},
        {Addr("192.168.1.1"), "192.168/16", true, false, NET_UNROUTABLE},
        {Addr("169.254.1.1"), "IPv4 link-local", true, false, NET_UNROUTABLE},
        {Addr("fe80::1"), "IPv6 link-local", true, false, NET_UNROUTABLE},
        {Addr("fc00::1"), "unique local fc", true, false, NET_UNROUTABLE},
        {Addr("fd12::1"), "unique local fd", true, false, NET_UNROUTABLE},
        {Addr("2001:10::1"), "ORCHID", true, false, NET_UNROUTABLE},
        {Addr("2001:1f::1"), "ORCHID high end", true, false, NET_UNROUTABLE},
        {Addr("2001:20::1"), "just above ORCHID", true, true, NET_IPV6},
        {Addr("8.8.8.8"), "public IPv4", true, true, NET_IPV4},
        {Addr("2a00:1450::1"), "public IPv6", true, true, NET_IPV6},
        {Addr("2002:102:304::1"), "6to4", true, true, NET_IPV6},
        {Addr("2001::1"), "Teredo", true, true, NET_IPV6},
        {Addr(kTor), "Tor", true, true, NET_TOR},
        {Addr(kI2P), "I2P", true, true, NET_I2P},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.addr.IsValid(), c.valid) << c.label;
        EXPECT_EQ(c.addr.IsRoutable(), c.routable) << c.label;
        EXPECT_EQ(c.addr.GetNetwork(), c.network) << c.label;
    }
}

struct PredicateCase {
    const char* text;
    bool (CNetAddr::*predicate)() const;
    const char* name;
    bool expected;
};

TEST(NetAddr, RangePredicates) {
    const PredicateCase cases[] = {
        {"1.2.3.4", &CNetAddr::IsIPv4, "IsIPv4", true},
        {"1.2.3.4", &CNetAddr::IsIPv6, "IsIPv6", false},
        {"::ffff:0:1.2.3.4", &CNetAddr::IsIPv4, "IsIPv4", false},
        {"::ffff:0:1.2.3.4", &CNetAddr::IsRFC6145, "IsRFC6145", true},
        {"64:ff9b::1.2.3.4", &CNetAddr::IsRFC6052, "IsRFC6052", true},
        {"2002::1", &CNetAddr::IsRFC3964, "IsRFC3964", true},
        {"2003::1", &CNetAddr::IsRFC3964, "IsRFC3964", false},
        {"2001::1", &CNetAddr::IsRFC4380, "IsRFC4380", true},
        {"2001:1::1", &CNetAddr::IsRFC4380, "IsRFC4380", false},
        {"fe80::1", &CNetAddr::IsRFC4862, "IsRFC4862", true},
        {"fe80:0:0:1::1", &CNetAddr::IsRFC4862, "IsRFC4862", false},
        {"fe00::1", &CNetAddr::IsRFC4193, "IsRFC4193", false},
        {"2001:db8:ffff::", &CNetAddr::IsRFC3849, "IsRFC3849", true},
        {"2001:20::1", &CNetAddr::IsRFC4843, "IsRFC4843", false},
        {"224.0.0.1", &CNetAddr::IsMulticast, "IsMulticast", true},
        {"239.255.255.255", &CNetAddr::IsMulticast, "IsMulticast", true},
        {"223.0.0.1", &CNetAddr::IsMulticast, "IsMulticast", false},
        {"ff02::1", &CNetAddr::IsMulticast, "IsMulticast", true},
        {"::2", &CNetAddr::IsLocal, "IsLocal", false},
        // Our Tor and I2P prefixes begin with DD, outside fc00::/7.
        {kTor, &CNetAddr::IsRFC4193, "IsRFC4193", false},
        {kTor, &CNetAddr::IsIPv6, "IsIPv6", false},
        {kI2P, &CNetAddr::IsTor, "IsTor", false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ((Addr(c.text).*c.predicate)(), c.expected) << c.name << " " << c.text;
    }
}

TEST(NetAddr, TorAndI2PPrefixesAreOurOwn) {
    const CNetAddr tor = Addr(kTor);
    const CNetAddr i2p = Addr(kI2P);
    EXPECT_EQ(tor, Raw({0xDD, 0x87, 0xDB, 0x7E, 0xEE, 0x43, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
    EXPECT_EQ(i2p, Raw({0xDD, 0x60, 0xD8, 0x4D, 0xDD, 0xB5, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
    // The widely used prefixes are plain unique-local IPv6 here.
    EXPECT_FALSE(Raw({0xFD, 0x87, 0xD8, 0x7E, 0xEB, 0x43, 1}).IsTor());
    EXPECT_FALSE(Raw({0xFD, 0x60, 0xDB, 0x4D, 0xDD, 0xB5, 1}).IsI2P());
}

struct GroupCase {
    CNetAddr addr;
    const char* label;
    std::vector<unsigned char> group;
};

TEST(NetAddr, GroupKeys) {
    const GroupCase cases[] = {
        {Addr("1.2.3.4"), "IPv4 /16", {1, 1, 2}},
        {Addr("10.0.0.1"), "unroutable", {0}},
        {Addr("::1"), "unroutable IPv6", {0}},
        {Addr("::ffff:0:1.2.3.4"), "IPv4-translated", {1, 1, 2}},
        {Addr("64:ff9b::1.2.3.4"), "IPv4-embedded", {1, 1, 2}},
        {Addr("2002:102:304::1"), "6to4 carries 1.2.3.4", {1, 1, 2}},
        {Addr("2001:0:4136:e378:8000:63bf:3fff:fdd2"), "Teredo client 192.0.2.45", {1, 0xC0, 0x00}},
        {Raw({0xDD, 0x87, 0xDB, 0x7E, 0xEE, 0x43, 0xA5, 1}), "Tor, 4 bits of byte 6", {3, 0xAF}},
        {Addr(kI2P), "I2P, 4 bits of byte 6", {4, 0x0F}},
        {Addr("2011:470:abcd::1"), "2011:470::/32, 36 bits", {2, 0x20, 0x11, 0x04, 0x70, 0xAF}},
        {Addr("2001:470:abcd::1"), "2001:470::/32, 32 bits", {2, 0x20, 0x01, 0x04, 0x70}},
        {Addr("2a00:1450:4001::1"), "IPv6 /32", {2, 0x2A, 0x00, 0x14, 0x50}},
    };
    for (const auto& c : cases) EXPECT_EQ(c.addr.GetGroup(), c.group) << c.label;
}

struct ReachCase {
    const char* own;
    const char* partner;  // nullptr: no partner
    int score;
};

TEST(NetAddr, ReachabilityTable) {
    const ReachCase cases[] = {
        {"8.8.8.8", nullptr, 4},        {kTor, nullptr, 6},
        {kI2P, nullptr, 6},             {"10.0.0.1", nullptr, 0},
        {"2a00::1", nullptr, 3},        {"2001::1", nullptr, 2},
        {"10.0.0.1", "8.8.8.8", 0},     {"8.8.8.8", "10.0.0.1", 4},
        {"8.8.8.8", "9.9.9.9", 4},      {"2a00::1", "9.9.9.9", 1},
        {kTor, "9.9.9.9", 1},           {"2001::1", "9.9.9.9", 1},
        {"8.8.8.8", "2a01::1", 4},      {"2a00::1", "2a01::1", 5},
        {"2002:102:304::1", "2a01::1", 3},
        {"64:ff9b::1.2.3.4", "2a01::1", 3},
        {"2001::1", "2a01::1", 2},      {kTor, "2a01::1", 1},
        {"8.8.8.8", kTor, 4},           {kTor, kTor, 6},
        {"2a00::1", kTor, 1},           {kI2P, kTor, 1},
        {"8.8.8.8", kI2P, 1},           {kI2P, kI2P, 6},
        {kTor, kI2P, 1},                {"8.8.8.8", "2001::2", 4},
        {"2a00::1", "2001::2", 3},      {"2001::1", "2001::2", 2},
        {kTor, "2001::2", 1},
    };
    for (const auto& c : cases) {
        const CNetAddr own = Addr(c.own);
        if (c.partner) {
            const CNetAddr partner = Addr(c.partner);
            EXPECT_EQ(own.GetReachabilityFrom(&partner), c.score) << c.own << " from " << c.partner;
        } else {
            EXPECT_EQ(own.GetReachabilityFrom(nullptr), c.score) << c.own << " from nobody";
        }
    }
}

TEST(NetAddr, HashIsDoubleSha256OfTheBytes) {
    // Reference values computed independently of this code.
    EXPECT_EQ(CNetAddr().GetHash(), 0x8356da612549fc81ULL);
    EXPECT_EQ(Addr("1.2.3.4").GetHash(), 0x3a1dde7d472d5dcfULL);
}

TEST(NetAddr, OrderIsUnsignedBytewise) {
    EXPECT_LT(Addr("1.2.3.4"), Addr("1.2.3.5"));
    EXPECT_LT(Addr("7fff::"), Addr("8000::"));
    EXPECT_FALSE(Addr("8000::") < Addr("7fff::"));
    EXPECT_FALSE(Addr("1.2.3.4") < Addr("1.2.3.4"));
    EXPECT_NE(Addr("1.2.3.4"), Addr("1.2.3.5"));

    // Services of one host collapse to one key in an address set.
    std::set<CNetAddr> seen;
    seen.insert(CService(Addr("1.2.3.4"), 1));
    seen.insert(CService(Addr("1.2.3.4"), 2));
    EXPECT_EQ(seen.size(), 1u);
}

TEST(NetAddr, TextForms) {
    EXPECT_EQ(Addr("1.2.3.4").ToString(), "1.2.3.4");
    EXPECT_EQ(Addr("2001:20::1").ToStringIP(), "2001:20::1");
    EXPECT_EQ(Addr(kTor).ToStringIP(), kTor);
    EXPECT_EQ(Addr(kI2P).ToStringIP(), kI2P);
    EXPECT_EQ(CService(Addr("::1"), 56740).ToStringIPPort(), "[::1]:56740");
    EXPECT_EQ(CService(Addr("1.2.3.4"), 56740).ToString(), "1.2.3.4:56740");
    EXPECT_EQ(CService(Addr(kTor), 80).ToString(), std::string(kTor) + ":80");
    EXPECT_EQ(CService(Addr("1.2.3.4"), 7).ToStringPort(), "7");
}

TEST(NetAddr, SpecialNamesRoundTripAndBadOnesChangeNothing) {
    for (const char* name : {kTor, kI2P, "uuaqeayeaudaocaj.onion"}) {
        const CNetAddr addr = Addr(name);
        CNetAddr back;
        ASSERT_TRUE(back.SetSpecial(addr.ToStringIP())) << name;
        EXPECT_EQ(back, addr) << name;
    }

    const CNetAddr before = Addr("1.2.3.4");
    for (const char* bad : {"aebagbafaydqqc.onion",      // 8 bytes
                            "aebagbafaydqqcikaa.onion",  // 11 bytes
                            ".onion", "aebagbafaydqqcik.ONION", ".oc.b32.i2p", "aebagbafaydqqcik.i2p",
                            "example.com", ""}) {
        CNetAddr addr = before;
        EXPECT_FALSE(addr.SetSpecial(bad)) << bad;
        EXPECT_EQ(addr, before) << bad;
    }
}

TEST(NetAddr, ByteAndInAddrAccess) {
    const CNetAddr v4 = Addr("1.2.3.4");
    EXPECT_EQ(v4.GetByte(0), 4u);
    EXPECT_EQ(v4.GetByte(3), 1u);
    struct in_addr in4;
    ASSERT_TRUE(v4.GetInAddr(&in4));
    EXPECT_EQ(ntohl(in4.s_addr), 0x01020304u);
    EXPECT_FALSE(Addr("2a00::1").GetInAddr(&in4));
    struct in6_addr in6;
    EXPECT_TRUE(Addr("2a00::1").GetIn6Addr(&in6));
    EXPECT_EQ(CNetAddr(in6), Addr("2a00::1"));
}

TEST(Service, EqualityOrderAndKey) {
    const CService low(Addr("1.2.3.4"), 1);
    const CService high(Addr("1.2.3.4"), 2);
    EXPECT_NE(low, high);
    EXPECT_LT(low, high);
    EXPECT_FALSE(high < low);
    // The address orders before the port.
    EXPECT_LT(CService(Addr("1.2.3.4"), 65535), CService(Addr("1.2.3.5"), 0));
    EXPECT_EQ(CService(Addr("1.2.3.4"), 9), CService(Addr("1.2.3.4"), 9));

    const std::vector<unsigned char> key = CService(Addr("1.2.3.4"), 0x1234).GetKey();
    ASSERT_EQ(key.size(), 18u);
    EXPECT_EQ(key[16], 0x12);
    EXPECT_EQ(key[17], 0x34);
    EXPECT_EQ(key[15], 4);

    const CService def;
    EXPECT_EQ(def.GetPort(), 0);
    EXPECT_EQ(static_cast<const CNetAddr&>(def), CNetAddr());
}

TEST(Service, SocketAddresses) {
    struct sockaddr_storage storage;
    socklen_t len = sizeof(storage);
    ASSERT_TRUE(CService(Addr("1.2.3.4"), 56740).GetSockAddr(reinterpret_cast<sockaddr*>(&storage), &len));
    EXPECT_EQ(len, 16u);
    const auto* sin = reinterpret_cast<const sockaddr_in*>(&storage);
    EXPECT_EQ(sin->sin_family, AF_INET);
    EXPECT_EQ(ntohs(sin->sin_port), 56740);
    EXPECT_EQ(ntohl(sin->sin_addr.s_addr), 0x01020304u);
    EXPECT_EQ(CService(*sin), CService(Addr("1.2.3.4"), 56740));

    len = 16;
    EXPECT_FALSE(CService(Addr("2a00::1"), 1).GetSockAddr(reinterpret_cast<sockaddr*>(&storage), &len));
    len = 15;
    EXPECT_FALSE(CService(Addr("1.2.3.4"), 1).GetSockAddr(reinterpret_cast<sockaddr*>(&storage), &len));
    len = sizeof(storage);
    EXPECT_FALSE(CService(Addr(kTor), 1).GetSockAddr(reinterpret_cast<sockaddr*>(&storage), &len));

    len = sizeof(storage);
    ASSERT_TRUE(CService(Addr("2a00::1"), 8).GetSockAddr(reinterpret_cast<sockaddr*>(&storage), &len));
    EXPECT_EQ(len, 28u);
    CService back;
    ASSERT_TRUE(back.SetSockAddr(reinterpret_cast<const sockaddr*>(&storage)));
    EXPECT_EQ(back, CService(Addr("2a00::1"), 8));

    struct sockaddr_un unix_addr = {};
    unix_addr.sun_family = AF_UNIX;
    EXPECT_FALSE(back.SetSockAddr(reinterpret_cast<const sockaddr*>(&unix_addr)));
    EXPECT_EQ(back, CService(Addr("2a00::1"), 8));
}

TEST(Service, SerialisedAsAddressThenBigEndianPort) {
    const CService serv(Addr("1.2.3.4"), 0x1234);
    CDataStream ss(SERIAL_NETWORK, PROTOCOL_VERSION);
    ss << serv << CNetAddr(Addr("::1"));
    const std::string expected(
        "\0\0\0\0\0\0\0\0\0\0\xff\xff\x01\x02\x03\x04\x12\x34"
        "\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\x01",
        34);
    EXPECT_EQ(ss.str(), expected);
    EXPECT_EQ(::GetSerializeSize(serv, SERIAL_NETWORK, PROTOCOL_VERSION), 18u);

    CService back;
    CNetAddr backAddr;
    ss >> back >> backAddr;
    EXPECT_EQ(back, serv);
    EXPECT_EQ(backAddr, Addr("::1"));
    EXPECT_THROW(ss >> back, std::ios_base::failure) << "a short record must not be read";
}

}  // namespace
