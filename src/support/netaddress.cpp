/*
 * Keeps an IPv4, IPv6, Tor or I2P address as one 16-byte value in network order, the kind told by
 * its leading bytes alone. The prefix tests feed IsValid, which feeds IsRoutable; GetNetwork,
 * GetGroup and GetReachabilityFrom ask IsRoutable first, so a change to one test moves the results
 * of them all. CService adds a port in host order and converts it where a sockaddr is read or
 * filled. Text, key and comparison functions work from the same bytes, so equal bytes mean the
 * same address however it was set.
 */
#include "support/netaddress.h"

#include "support/hash.h"
#include "support/logging.h"
#include "support/strencodings.h"

#include <arpa/inet.h>
#include <netdb.h>

#include <cassert>
#include <cstring>

namespace {

// The IPv4-mapped prefix ::ffff:0:0/96: the four bytes left after it hold the IPv4 address.
const unsigned char pchIPv4[12] = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0xff, 0xff};
// Our own prefixes for Tor and I2P; they start with DD so that they stay outside fc00::/7.
const unsigned char pchOnionCat[6] = {0xDD, 0x87, 0xDB, 0x7E, 0xEE, 0x43};
const unsigned char pchGarliCat[6] = {0xDD, 0x60, 0xD8, 0x4D, 0xDD, 0xB5};
const unsigned char pchRFC6052[12] = {0, 0x64, 0xFF, 0x9B, 0, 0, 0, 0, 0, 0, 0, 0};
const unsigned char pchRFC4862[8] = {0xFE, 0x80, 0, 0, 0, 0, 0, 0};
const unsigned char pchRFC6145[12] = {0, 0, 0, 0, 0, 0, 0, 0, 0xFF, 0xFF, 0, 0};
const unsigned char pchLocal[16] = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1};

// Extended network kinds for the reachability table.
enum ExtNetwork { NET_UNKNOWN = NET_MAX, NET_TEREDO };

// The values rise from 0 to 6 in this order and leave GetReachabilityFrom as plain ints, so moving
// an entry changes the numbers its callers get.
enum Reachability {
    REACH_UNREACHABLE = 0,
    REACH_DEFAULT,
    REACH_TEREDO,
    REACH_IPV6_WEAK,
    REACH_IPV4,
    REACH_IPV6_STRONG,
    REACH_PRIVATE,
};

// Teredo is asked for before GetNetwork, which would report a routable Teredo address as NET_IPV6
// and lose the distinction. A null address is allowed and gives NET_UNKNOWN.
int ExtendedNetwork(const CNetAddr* paddr) {
    if (!paddr) return NET_UNKNOWN;
    if (paddr->IsRFC4380()) return NET_TEREDO;
    return paddr->GetNetwork();
}

bool SetSpecialFromBase32(unsigned char* ip, const std::string& strBase32,
                          const unsigned char (&prefix)[6]) {
    const std::vector<unsigned char> vchAddr = DecodeBase32(strBase32.c_str());
    // The prefix leaves room for exactly 10 bytes, which is 16 base32 characters. Any other length
    // is refused before the first copy, so ip keeps its former value on failure.
    if (vchAddr.size() != 16 - sizeof(prefix)) return false;
    std::memcpy(ip, prefix, sizeof(prefix));
    std::memcpy(ip + sizeof(prefix), vchAddr.data(), vchAddr.size());
    return true;
}

// The IPv4 address of the IPv6 forms that carry one: an IPv4-translated or NAT64 address
// in its last four bytes, 6to4 in bytes 2..5, Teredo its client inverted in the last four.
bool CarriedIPv4(const CNetAddr& addr, CNetAddr& ipv4) {
    int nStart = 0;
    unsigned char chMask = 0;
    if (addr.IsRFC6145() || addr.IsRFC6052()) {
        nStart = 12;
    } else if (addr.IsRFC3964()) {
        nStart = 2;
    } else if (addr.IsRFC4380()) {
        nStart = 12;
        chMask = 0xFF;
    } else {
        return false;
    }
    struct in_addr v4;
    unsigned char* pch = reinterpret_cast<unsigned char*>(&v4);
    for (int i = 0; i < 4; i++) pch[i] = static_cast<unsigned char>(addr.GetByte(15 - nStart - i) ^ chMask);
    ipv4 = CNetAddr(v4);
    return true;
}

}  // namespace

CNetAddr::CNetAddr() { Init(); }

CNetAddr::CNetAddr(const struct in_addr& ipv4Addr) {
    std::memcpy(ip, pchIPv4, 12);
    std::memcpy(ip + 12, &ipv4Addr, 4);
}

// An IPv4-mapped address given here is an IPv4 address from then on, since its bytes are the same
// as those the in_addr constructor stores.
CNetAddr::CNetAddr(const struct in6_addr& ipv6Addr) { std::memcpy(ip, &ipv6Addr, 16); }

void CNetAddr::Init() { std::memset(ip, 0, sizeof(ip)); }

// Copies the 16 address bytes only; the port of a CService is not part of them.
void CNetAddr::SetIP(const CNetAddr& ipIn) { std::memcpy(ip, ipIn.ip, sizeof(ip)); }

// pch16 must point to at least 16 readable bytes. Any value is taken; IsValid judges it later.
void CNetAddr::SetRaw(const unsigned char* pch16) { std::memcpy(ip, pch16, sizeof(ip)); }

// Takes only names that end in one of the two suffixes, compared case-sensitively. On false the
// address is unchanged, so a caller can go on to treat the name as something else.
bool CNetAddr::SetSpecial(const std::string& strName) {
    static const std::string kOnion = ".onion";
    static const std::string kGarlic = ".oc.b32.i2p";
    // The strict comparison refuses a bare ".onion" and keeps the unsigned subtraction below from
    // wrapping on a shorter name.
    if (strName.size() > kOnion.size() &&
        strName.compare(strName.size() - kOnion.size(), kOnion.size(), kOnion) == 0) {
        return SetSpecialFromBase32(ip, strName.substr(0, strName.size() - kOnion.size()), pchOnionCat);
    }
    if (strName.size() > kGarlic.size() &&
        strName.compare(strName.size() - kGarlic.size(), kGarlic.size(), kGarlic) == 0) {
        return SetSpecialFromBase32(ip, strName.substr(0, strName.size() - kGarlic.size()), pchGarliCat);
    }
    return false;
}

// Counts from the last byte: GetByte(15) is the first byte of an IPv6 address, and GetByte(3) to
// GetByte(0) are the four parts of an IPv4 address as written. n must lie in 0..15; it is not
// checked.
unsigned int CNetAddr::GetByte(int n) const { return ip[15 - n]; }

bool CNetAddr::IsIPv4() const { return std::memcmp(ip, pchIPv4, sizeof(pchIPv4)) == 0; }

// Decided by elimination, so the all-zero address counts as IPv6 too, and so do the tunnel forms
// that carry an IPv4 address.
bool CNetAddr::IsIPv6() const { return !IsIPv4() && !IsTor() && !IsI2P(); }

bool CNetAddr::IsRFC1918() const {
    return IsIPv4() && (GetByte(3) == 10 || (GetByte(3) == 172 && GetByte(2) >= 16 && GetByte(2) <= 31) ||
                        (GetByte(3) == 192 && GetByte(2) == 168));
}

bool CNetAddr::IsRFC3927() const { return IsIPv4() && GetByte(3) == 169 && GetByte(2) == 254; }

bool CNetAddr::IsRFC3849() const {
    return GetByte(15) == 0x20 && GetByte(14) == 0x01 && GetByte(13) == 0x0D && GetByte(12) == 0xB8;
}

bool CNetAddr::IsRFC3964() const { return GetByte(15) == 0x20 && GetByte(14) == 0x02; }

bool CNetAddr::IsRFC6052() const { return std::memcmp(ip, pchRFC6052, sizeof(pchRFC6052)) == 0; }

// Matches 2001:0::/32. The two zero bytes keep it apart from 2001:db8::/32 and 2001:10::/28, which
// share its first two bytes.
bool CNetAddr::IsRFC4380() const {
    return GetByte(15) == 0x20 && GetByte(14) == 0x01 && GetByte(13) == 0 && GetByte(12) == 0;
}

bool CNetAddr::IsRFC4862() const { return std::memcmp(ip, pchRFC4862, sizeof(pchRFC4862)) == 0; }

// The mask drops the lowest bit of the first byte, so both fc and fd match.
bool CNetAddr::IsRFC4193() const { return (GetByte(15) & 0xFE) == 0xFC; }

bool CNetAddr::IsRFC6145() const { return std::memcmp(ip, pchRFC6145, sizeof(pchRFC6145)) == 0; }

// Only the upper half of the fourth byte is compared, which makes a 28-bit prefix: 2001:10:: to
// 2001:1f:: match.
bool CNetAddr::IsRFC4843() const {
    return GetByte(15) == 0x20 && GetByte(14) == 0x01 && GetByte(13) == 0x00 && (GetByte(12) & 0xF0) == 0x10;
}

bool CNetAddr::IsTor() const { return std::memcmp(ip, pchOnionCat, sizeof(pchOnionCat)) == 0; }

bool CNetAddr::IsI2P() const { return std::memcmp(ip, pchGarliCat, sizeof(pchGarliCat)) == 0; }

bool CNetAddr::IsLocal() const {
    if (IsIPv4() && (GetByte(3) == 127 || GetByte(3) == 0)) return true;
    return std::memcmp(ip, pchLocal, sizeof(pchLocal)) == 0;
}

bool CNetAddr::IsMulticast() const { return (IsIPv4() && (GetByte(3) & 0xF0) == 0xE0) || GetByte(15) == 0xFF; }

bool CNetAddr::IsValid() const {
    // The IPv4 prefix three bytes too early: a record written with an offset by a
    // faulty peer, not an address.
    if (std::memcmp(ip, pchIPv4 + 3, sizeof(pchIPv4) - 3) == 0) return false;

    static const unsigned char kNone[16] = {};
    if (std::memcmp(ip, kNone, sizeof(kNone)) == 0) return false;

    if (IsRFC3849()) return false;

    if (IsIPv4()) {
        const uint32_t ipNone = INADDR_NONE;
        if (std::memcmp(ip + 12, &ipNone, 4) == 0) return false;
        const uint32_t ipAny = INADDR_ANY;
        if (std::memcmp(ip + 12, &ipAny, 4) == 0) return false;
    }
    return true;
}

bool CNetAddr::IsRoutable() const {
    if (!IsValid() || IsRFC1918() || IsRFC3927() || IsRFC4862() || (IsRFC4193() && !IsTor() && !IsI2P()) ||
        IsRFC4843() || IsLocal())
        return false;
    // A translated, NAT64, 6to4 or Teredo address reaches the IPv4 address it carries (the
    // one its group is taken from), so it is no better than that address: 2002:c0a8:101::,
    // the 6to4 form of 192.168.1.1, is a private address too, and was relayed as a public one.
    CNetAddr ipv4;
    // The recursion ends after one step: the carried address has the IPv4 prefix, which none of
    // the tests in CarriedIPv4 matches.
    return !CarriedIPv4(*this, ipv4) || ipv4.IsRoutable();
}

enum Network CNetAddr::GetNetwork() const {
    if (!IsRoutable()) return NET_UNROUTABLE;
    if (IsIPv4()) return NET_IPV4;
    if (IsTor()) return NET_TOR;
    if (IsI2P()) return NET_I2P;
    return NET_IPV6;
}

std::string CNetAddr::ToStringIP() const {
    // The 10 bytes after the 6-byte prefix become 16 base32 characters, the reverse of SetSpecial.
    if (IsTor()) return EncodeBase32(&ip[6], 10) + ".onion";
    if (IsI2P()) return EncodeBase32(&ip[6], 10) + ".oc.b32.i2p";

    // The port is a dummy; the CService exists only to have GetSockAddr build the structure
    // getnameinfo needs.
    CService serv(*this, 0);
    struct sockaddr_storage sockaddr;
    socklen_t socklen = sizeof(sockaddr);
    if (serv.GetSockAddr(reinterpret_cast<struct sockaddr*>(&sockaddr), &socklen)) {
        char name[1025] = "";
        // NI_NUMERICHOST asks for the numeric form, so no name lookup is made. On failure the code
        // falls through to the hand-made text.
        if (!getnameinfo(reinterpret_cast<const struct sockaddr*>(&sockaddr), socklen, name, sizeof(name),
                         nullptr, 0, NI_NUMERICHOST)) {
            return std::string(name);
        }
    }
    if (IsIPv4()) return strprintf("%u.%u.%u.%u", GetByte(3), GetByte(2), GetByte(1), GetByte(0));
    // This fallback writes all eight groups without shortening runs of zeros, as in
    // 2001:db8:0:0:0:0:0:1, so it can differ from the text getnameinfo gives.
    return strprintf("%x:%x:%x:%x:%x:%x:%x:%x", GetByte(15) << 8 | GetByte(14), GetByte(13) << 8 | GetByte(12),
                     GetByte(11) << 8 | GetByte(10), GetByte(9) << 8 | GetByte(8), GetByte(7) << 8 | GetByte(6),
                     GetByte(5) << 8 | GetByte(4), GetByte(3) << 8 | GetByte(2), GetByte(1) << 8 | GetByte(0));
}

std::string CNetAddr::ToString() const { return ToStringIP(); }

bool operator==(const CNetAddr& a, const CNetAddr& b) { return std::memcmp(a.ip, b.ip, 16) == 0; }

bool operator!=(const CNetAddr& a, const CNetAddr& b) { return std::memcmp(a.ip, b.ip, 16) != 0; }

bool operator<(const CNetAddr& a, const CNetAddr& b) { return std::memcmp(a.ip, b.ip, 16) < 0; }

// On false the output is left unwritten.
bool CNetAddr::GetInAddr(struct in_addr* pipv4Addr) const {
    if (!IsIPv4()) return false;
    std::memcpy(pipv4Addr, ip + 12, 4);
    return true;
}

// Succeeds for every kind: an IPv4 address comes out in its mapped form, a Tor or I2P one with its
// internal prefix.
bool CNetAddr::GetIn6Addr(struct in6_addr* pipv6Addr) const {
    std::memcpy(pipv6Addr, ip, 16);
    return true;
}

std::vector<unsigned char> CNetAddr::GetGroup() const {
    std::vector<unsigned char> vchRet;
    int nClass = NET_IPV6;
    int nStartByte = 0;
    int nBits = 16;

    if (!IsRoutable()) {
        // Every unroutable address falls into one group.
        nClass = NET_UNROUTABLE;
        // With no bits to copy, the key is the class byte alone.
        nBits = 0;
    } else if (IsIPv4() || IsRFC6145() || IsRFC6052()) {
        nClass = NET_IPV4;
        nStartByte = 12;
    } else if (IsRFC3964()) {
        // 6to4 carries the IPv4 address in bytes 2..5.
        nClass = NET_IPV4;
        nStartByte = 2;
    } else if (IsRFC4380()) {
        // Teredo carries the client's IPv4 address inverted in the last four bytes.
        vchRet.push_back(NET_IPV4);
        // Returns from here because the loop below copies bytes as they stand, while these need
        // inverting: a stored 3f becomes c0, which is 192.
        vchRet.push_back(GetByte(3) ^ 0xFF);
        vchRet.push_back(GetByte(2) ^ 0xFF);
        return vchRet;
    } else if (IsTor()) {
        nClass = NET_TOR;
        // Skips the 6-byte prefix, which is the same for every address of this kind. The 4 bits
        // taken after it allow at most 16 groups.
        nStartByte = 6;
        nBits = 4;
    } else if (IsI2P()) {
        nClass = NET_I2P;
        nStartByte = 6;
        nBits = 4;
    } else if (GetByte(15) == 0x20 && GetByte(14) == 0x11 && GetByte(13) == 0x04 && GetByte(12) == 0x70) {
        // This prefix is grouped one nibble finer than the other IPv6 ranges; kept so
        // that peers keep falling into the groups they always did.
        nBits = 36;
    } else {
        nBits = 32;
    }

    vchRet.push_back(static_cast<unsigned char>(nClass));
    while (nBits >= 8) {
        vchRet.push_back(GetByte(15 - nStartByte));
        nStartByte++;
        nBits -= 8;
    }
    // The bits beyond the prefix are set to one so that they cannot split a group. For
    // 2011:470:ab00:: four whole bytes are copied, 4 bits remain, and ab becomes af.
    if (nBits > 0) vchRet.push_back(static_cast<unsigned char>(GetByte(15 - nStartByte) | ((1 << nBits) - 1)));
    return vchRet;
}

// The first eight bytes of the double SHA-256, read little-endian.
uint64_t CNetAddr::GetHash() const { return Hash256Bytes(ip, sizeof(ip)).Get64(); }

// Rates this address as a way for the partner to reach it, by the pair of networks. A null partner
// is rated like an unroutable one, by the last case.
int CNetAddr::GetReachabilityFrom(const CNetAddr* paddrPartner) const {
    if (!IsRoutable()) return REACH_UNREACHABLE;

    const int ourNet = ExtendedNetwork(this);
    const int theirNet = ExtendedNetwork(paddrPartner);
    // Used only when both sides are NET_IPV6. Teredo is absent because ExtendedNetwork already
    // gives it a network of its own.
    const bool fTunnel = IsRFC3964() || IsRFC6052() || IsRFC6145();

    switch (theirNet) {
    case NET_IPV4:
        switch (ourNet) {
        case NET_IPV4: return REACH_IPV4;
        default: return REACH_DEFAULT;
        }
    case NET_IPV6:
        switch (ourNet) {
        case NET_TEREDO: return REACH_TEREDO;
        case NET_IPV4: return REACH_IPV4;
        // An IPv6 partner gets 2002:102:304:: rated as weak, below a plain IPv4 address, while an
        // IPv6 address without a tunnel rates above both.
        case NET_IPV6: return fTunnel ? REACH_IPV6_WEAK : REACH_IPV6_STRONG;
        default: return REACH_DEFAULT;
        }
    case NET_TOR:
        switch (ourNet) {
        case NET_IPV4: return REACH_IPV4;
        case NET_TOR: return REACH_PRIVATE;
        default: return REACH_DEFAULT;
        }
    case NET_I2P:
        switch (ourNet) {
        case NET_I2P: return REACH_PRIVATE;
        default: return REACH_DEFAULT;
        }
    case NET_TEREDO:
        switch (ourNet) {
        case NET_TEREDO: return REACH_TEREDO;
        case NET_IPV6: return REACH_IPV6_WEAK;
        case NET_IPV4: return REACH_IPV4;
        default: return REACH_DEFAULT;
        }
    case NET_UNKNOWN:
    case NET_UNROUTABLE:
    default:
        switch (ourNet) {
        case NET_TEREDO: return REACH_TEREDO;
        case NET_IPV6: return REACH_IPV6_WEAK;
        case NET_IPV4: return REACH_IPV4;
        case NET_I2P: return REACH_PRIVATE;
        case NET_TOR: return REACH_PRIVATE;
        default: return REACH_DEFAULT;
        }
    }
}

void CNetAddr::print() const { OutputDebugStringF("CNetAddr(%s)\n", ToString().c_str()); }

CService::CService() { Init(); }

CService::CService(const CNetAddr& cip, unsigned short portIn) : CNetAddr(cip), port(portIn) {}

CService::CService(const struct in_addr& ipv4Addr, unsigned short portIn) : CNetAddr(ipv4Addr), port(portIn) {}

CService::CService(const struct in6_addr& ipv6Addr, unsigned short portIn) : CNetAddr(ipv6Addr), port(portIn) {}

// Only the port is swapped to host order; the address stays in network order. The assert runs
// after both fields were read and is absent in NDEBUG builds, so the caller must have checked the
// family, as SetSockAddr does.
CService::CService(const struct sockaddr_in& addr) : CNetAddr(addr.sin_addr), port(ntohs(addr.sin_port)) {
    assert(addr.sin_family == AF_INET);
}

CService::CService(const struct sockaddr_in6& addr) : CNetAddr(addr.sin6_addr), port(ntohs(addr.sin6_port)) {
    assert(addr.sin6_family == AF_INET6);
}

void CService::Init() {
    CNetAddr::Init();
    port = 0;
}

void CService::SetPort(unsigned short portIn) { port = portIn; }

unsigned short CService::GetPort() const { return port; }

// There is no length parameter: paddr must point to a whole structure of the family it names. Any
// other family returns false and leaves address and port unchanged.
bool CService::SetSockAddr(const struct sockaddr* paddr) {
    switch (paddr->sa_family) {
    case AF_INET:
        *this = CService(*reinterpret_cast<const struct sockaddr_in*>(paddr));
        return true;
    case AF_INET6:
        *this = CService(*reinterpret_cast<const struct sockaddr_in6*>(paddr));
        return true;
    default:
        return false;
    }
}

// *addrlen is the room at paddr on entry and the size used on success. On a false return for too
// little room, or for Tor and I2P, neither is changed.
bool CService::GetSockAddr(struct sockaddr* paddr, socklen_t* addrlen) const {
    if (IsIPv4()) {
        if (*addrlen < static_cast<socklen_t>(sizeof(struct sockaddr_in))) return false;
        *addrlen = sizeof(struct sockaddr_in);
        struct sockaddr_in* paddrin = reinterpret_cast<struct sockaddr_in*>(paddr);
        std::memset(paddrin, 0, *addrlen);
        if (!GetInAddr(&paddrin->sin_addr)) return false;
        paddrin->sin_family = AF_INET;
        paddrin->sin_port = htons(port);
        return true;
    }
    // Tor and I2P are reached only through a proxy.
    if (IsTor() || IsI2P()) return false;
    if (*addrlen < static_cast<socklen_t>(sizeof(struct sockaddr_in6))) return false;
    *addrlen = sizeof(struct sockaddr_in6);
    struct sockaddr_in6* paddrin6 = reinterpret_cast<struct sockaddr_in6*>(paddr);
    // Clearing first leaves the fields not set below, such as the flow label and scope id, at
    // zero.
    std::memset(paddrin6, 0, *addrlen);
    if (!GetIn6Addr(&paddrin6->sin6_addr)) return false;
    paddrin6->sin6_family = AF_INET6;
    paddrin6->sin6_port = htons(port);
    return true;
}

// Gives 18 bytes: the address, then the port with its high byte first, whatever the host's byte
// order. Port 8080 (0x1F90) adds 1f and 90.
std::vector<unsigned char> CService::GetKey() const {
    std::vector<unsigned char> vKey(ip, ip + 16);
    vKey.push_back(static_cast<unsigned char>(port / 0x100));
    vKey.push_back(static_cast<unsigned char>(port & 0x0FF));
    return vKey;
}

std::string CService::ToStringPort() const { return strprintf("%u", port); }

std::string CService::ToStringIPPort() const {
    if (IsIPv4() || IsTor() || IsI2P()) return ToStringIP() + ":" + ToStringPort();
    // The brackets part the colons of the address from the one before the port, as in
    // [2001:db8::1]:8080.
    return "[" + ToStringIP() + "]:" + ToStringPort();
}

std::string CService::ToString() const { return ToStringIPPort(); }

void CService::print() const { OutputDebugStringF("CService(%s)\n", ToString().c_str()); }

// The casts select the comparison of CNetAddr; without them this operator would call itself.
bool operator==(const CService& a, const CService& b) {
    return static_cast<const CNetAddr&>(a) == static_cast<const CNetAddr&>(b) && a.port == b.port;
}

bool operator!=(const CService& a, const CService& b) { return !(a == b); }

// Orders by address first and by port only between equal addresses, in keeping with operator==.
// The base references pick the CNetAddr operators, as the casts do there.
bool operator<(const CService& a, const CService& b) {
    const CNetAddr& addrA = a;
    const CNetAddr& addrB = b;
    return addrA < addrB || (addrA == addrB && a.port < b.port);
}
