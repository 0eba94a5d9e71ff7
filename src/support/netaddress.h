// Network endpoints as plain values: CNetAddr, a 16-byte address in IPv6 form that also
// carries IPv4 (::ffff:a.b.c.d), Tor and I2P (behind their own 6-byte prefixes), and
// CService, an address with a TCP port. Both copy freely, compare bytewise and serve as
// ordered-map keys. Classification, the peer group key, the hash and the reachability
// score work on the 16 bytes alone; nothing here touches the network or the resolver.
#pragma once

#include <netinet/in.h>
#include <sys/socket.h>

#include <cstdint>
#include <string>
#include <vector>

enum Network {
    NET_UNROUTABLE = 0,
    NET_IPV4,
    NET_IPV6,
    NET_TOR,
    NET_I2P,

    NET_MAX,
};

class CNetAddr {
protected:
    unsigned char ip[16];  // network byte order

public:
    CNetAddr();
    explicit CNetAddr(const struct in_addr& ipv4Addr);
    explicit CNetAddr(const struct in6_addr& ipv6Addr);
    // From host text; a name is looked up only when fAllowLookup is set. Defined with
    // the name lookups of the resolver unit; the address stays all zero when nothing
    // is found.
    explicit CNetAddr(const char* pszIp, bool fAllowLookup = false);
    explicit CNetAddr(const std::string& strIp, bool fAllowLookup = false);

    void Init();
    void SetIP(const CNetAddr& ip);
    // Sets the raw 16 bytes (as read from a socket or a record).
    void SetRaw(const unsigned char* pch16);
    // Accepts "<base32 of 10 bytes>.onion" and "<base32 of 10 bytes>.oc.b32.i2p";
    // anything else, or a name part that is not 10 bytes, leaves the address alone.
    bool SetSpecial(const std::string& strName);

    bool IsIPv4() const;
    bool IsIPv6() const;
    bool IsRFC1918() const;  // 10/8, 172.16/12, 192.168/16
    bool IsRFC3849() const;  // 2001:db8::/32, documentation
    bool IsRFC3927() const;  // 169.254/16, link-local IPv4
    bool IsRFC3964() const;  // 2002::/16, 6to4
    bool IsRFC4193() const;  // fc00::/7, unique local
    bool IsRFC4380() const;  // 2001::/32, Teredo
    bool IsRFC4843() const;  // 2001:10::/28, ORCHID
    bool IsRFC4862() const;  // fe80::/64, link-local IPv6
    bool IsRFC6052() const;  // 64:ff9b::/96, IPv4-embedded
    bool IsRFC6145() const;  // ::ffff:0:0:0/96, IPv4-translated
    bool IsTor() const;
    bool IsI2P() const;
    bool IsLocal() const;
    // Valid and in none of the ranges above that no peer on the Internet can have; the IPv6
    // forms that carry an IPv4 address (translated, NAT64, 6to4, Teredo) only when that
    // IPv4 address is routable too.
    bool IsRoutable() const;
    bool IsValid() const;
    bool IsMulticast() const;
    enum Network GetNetwork() const;

    std::string ToString() const;
    std::string ToStringIP() const;
    // Byte 15 - n: GetByte(0) is the last byte.
    unsigned int GetByte(int n) const;
    uint64_t GetHash() const;
    bool GetInAddr(struct in_addr* pipv4Addr) const;
    bool GetIn6Addr(struct in6_addr* pipv6Addr) const;
    // Peers in one group are treated as one operator when spreading connections.
    std::vector<unsigned char> GetGroup() const;
    // How well a peer at paddrPartner (may be null) could reach us at this address,
    // 0 (unreachable) to 6 (same private network).
    int GetReachabilityFrom(const CNetAddr* paddrPartner = nullptr) const;
    void print() const;

    friend bool operator==(const CNetAddr& a, const CNetAddr& b);
    friend bool operator!=(const CNetAddr& a, const CNetAddr& b);
    friend bool operator<(const CNetAddr& a, const CNetAddr& b);

    // The 16 bytes as they are stored.
    template <typename Stream>
    void Serialize(Stream& s, int, int) const { s.write(reinterpret_cast<const char*>(ip), sizeof(ip)); }
    template <typename Stream>
    void Unserialize(Stream& s, int, int) { s.read(reinterpret_cast<char*>(ip), sizeof(ip)); }
    unsigned int GetSerializeSize(int, int) const { return sizeof(ip); }
};

class CService : public CNetAddr {
protected:
    unsigned short port;  // host byte order

public:
    CService();
    CService(const CNetAddr& ip, unsigned short port);
    CService(const struct in_addr& ipv4Addr, unsigned short port);
    CService(const struct in6_addr& ipv6Addr, unsigned short port);
    explicit CService(const struct sockaddr_in& addr);
    explicit CService(const struct sockaddr_in6& addr);
    // From "host", "host:port" or "[v6]:port"; defined with the resolver's lookups.
    // A failed lookup leaves the all-zero service with port 0.
    explicit CService(const char* pszIpPort, bool fAllowLookup = false);
    CService(const char* pszIpPort, int portDefault, bool fAllowLookup = false);
    explicit CService(const std::string& strIpPort, bool fAllowLookup = false);
    CService(const std::string& strIpPort, int portDefault, bool fAllowLookup = false);

    void Init();
    void SetPort(unsigned short portIn);
    unsigned short GetPort() const;
    // On entry *addrlen is the size of paddr's buffer. Tor and I2P have no socket address.
    bool GetSockAddr(struct sockaddr* paddr, socklen_t* addrlen) const;
    bool SetSockAddr(const struct sockaddr* paddr);
    // The 16 address bytes, then the port most significant byte first.
    std::vector<unsigned char> GetKey() const;
    std::string ToString() const;
    std::string ToStringPort() const;
    std::string ToStringIPPort() const;
    void print() const;

    friend bool operator==(const CService& a, const CService& b);
    friend bool operator!=(const CService& a, const CService& b);
    friend bool operator<(const CService& a, const CService& b);

    // The address bytes, then the port big-endian, as peers and "peers.dat" expect.
    template <typename Stream>
    void Serialize(Stream& s, int nType, int nVersion) const {
        CNetAddr::Serialize(s, nType, nVersion);
        const unsigned char pchPort[2] = {static_cast<unsigned char>(port >> 8),
                                          static_cast<unsigned char>(port & 0xff)};
        s.write(reinterpret_cast<const char*>(pchPort), 2);
    }
    template <typename Stream>
    void Unserialize(Stream& s, int nType, int nVersion) {
        CNetAddr::Unserialize(s, nType, nVersion);
        unsigned char pchPort[2];
        s.read(reinterpret_cast<char*>(pchPort), 2);
        port = static_cast<unsigned short>((pchPort[0] << 8) | pchPort[1]);
    }
    unsigned int GetSerializeSize(int nType, int nVersion) const {
        return CNetAddr::GetSerializeSize(nType, nVersion) + 2;
    }
};
