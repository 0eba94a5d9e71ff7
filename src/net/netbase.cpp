// Host/port parsing, name resolution, the proxy table and the text constructors of
// CNetAddr and CService. The connections themselves are in socks.cpp.
#include "net/netbase.h"

#include <netdb.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <unistd.h>

#include <algorithm>
#include <cassert>
#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>

#include "support/logging.h"

// Turns host text into addresses and keeps a small table of proxies beside a few socket helpers.
// Both Lookup and LookupHost end in LookupIntern, the one place that calls getaddrinfo; Lookup
// first runs SplitHostPort to take off the port. The text constructors of CNetAddr and CService go
// through these same functions, so they accept the same spellings. Proxy entries are read and
// written under cs_proxyInfos, and the version number in an entry also tells whether it is in use.
int nConnectTimeout = DEFAULT_CONNECT_TIMEOUT;
bool fNameLookup = false;

CCriticalSection cs_proxyInfos;

namespace {

// Static storage starts each version at 0, so no proxy is in use until SetProxy stores one.
proxyType proxyInfo[NET_MAX];  // cs_proxyInfos
proxyType nameproxyInfo;       // cs_proxyInfos

// The resolver's answers for one host name without port.
bool LookupIntern(const char* pszName, std::vector<CNetAddr>& vIP, unsigned int nMaxSolutions, bool fAllowLookup) {
    // Results of an earlier call are dropped even when this lookup fails.
    vIP.clear();
    {
        // Tor and I2P names are ours to decode; they must never leak to a resolver.
        CNetAddr addr;
        if (addr.SetSpecial(std::string(pszName))) {
            vIP.push_back(addr);
            return true;
        }
    }

    struct addrinfo aiHint;
    std::memset(&aiHint, 0, sizeof(aiHint));
    // Fixing the socket type keeps the resolver from listing one address again for each type.
    aiHint.ai_socktype = SOCK_STREAM;
    aiHint.ai_protocol = IPPROTO_TCP;
    aiHint.ai_family = AF_UNSPEC;
    // AI_NUMERICHOST makes getaddrinfo parse literal addresses only, so without fAllowLookup a
    // host name fails here and no query is sent. AI_ADDRCONFIG leaves out address families this
    // machine has no address for.
    aiHint.ai_flags = fAllowLookup ? AI_ADDRCONFIG : AI_NUMERICHOST;
    struct addrinfo* aiRes = nullptr;
    if (getaddrinfo(pszName, nullptr, &aiHint, &aiRes) != 0) return false;

    for (struct addrinfo* aiTrav = aiRes; aiTrav != nullptr && (nMaxSolutions == 0 || vIP.size() < nMaxSolutions);
         aiTrav = aiTrav->ai_next) {
        if (aiTrav->ai_family == AF_INET) {
            assert(aiTrav->ai_addrlen >= sizeof(sockaddr_in));
            vIP.push_back(CNetAddr(reinterpret_cast<struct sockaddr_in*>(aiTrav->ai_addr)->sin_addr));
        }
        if (aiTrav->ai_family == AF_INET6) {
            assert(aiTrav->ai_addrlen >= sizeof(sockaddr_in6));
            vIP.push_back(CNetAddr(reinterpret_cast<struct sockaddr_in6*>(aiTrav->ai_addr)->sin6_addr));
        }
    }
    // The entries belong to the resolver's list, so it is released only after the loop has read
    // the last one.
    freeaddrinfo(aiRes);
    // Entries of other families are skipped, so the list can end up empty. True therefore promises
    // at least one address, and callers rely on that when they read element 0.
    return !vIP.empty();
}

}  // namespace

enum Network ParseNetwork(std::string net) {
    // The unsigned char parameter matters: tolower is undefined for negative values, which a plain
    // char can hold.
    std::transform(net.begin(), net.end(), net.begin(), [](unsigned char c) { return std::tolower(c); });
    if (net == "ipv4") return NET_IPV4;
    if (net == "ipv6") return NET_IPV6;
    if (net == "tor") return NET_TOR;
    if (net == "i2p") return NET_I2P;
    return NET_UNROUTABLE;
}

void SplitHostPort(std::string in, int& portOut, std::string& hostOut) {
    const size_t colon = in.find_last_of(':');
    if (colon != std::string::npos) {
        const bool fBracketed = colon > 0 && in[0] == '[' && in[colon - 1] == ']';
        // A second colon without brackets marks a bare IPv6 address: "::1" is kept whole, while in
        // "[::1]:8333" the last colon follows the bracket and splits off port 8333.
        const bool fMultiColon = colon > 0 && in.find_last_of(':', colon - 1) != std::string::npos;
        if (colon == 0 || fBracketed || !fMultiColon) {
            const char* pszPort = in.c_str() + colon + 1;
            char* endp = nullptr;
            // strtol sets errno only on overflow, so a stale ERANGE would make a good port be
            // refused.
            errno = 0;
            const long n = std::strtol(pszPort, &endp, 10);
            // Only a text made wholly of the number counts as a port ("host:x1" stays a host).
            if (endp && *endp == 0 && n >= 0 && errno != ERANGE) {
                in = in.substr(0, colon);
                // The text after the colon is cut off even when the number is out of range:
                // "host:70000" and "host:" both give "host" and leave the caller's default port in
                // place.
                if (n > 0 && n < 0x10000) portOut = static_cast<int>(n);
            }
        }
    }
    if (in.size() > 0 && in[0] == '[' && in[in.size() - 1] == ']')
        hostOut = in.substr(1, in.size() - 2);
    else
        hostOut = in;
}

// A null or empty name returns before vIP is cleared; any other failure leaves it empty.
bool LookupHost(const char* pszName, std::vector<CNetAddr>& vIP, unsigned int nMaxSolutions, bool fAllowLookup) {
    if (pszName == nullptr || pszName[0] == 0) return false;
    std::string strHost(pszName, strnlen(pszName, 255));
    if (strHost.size() >= 2 && strHost.front() == '[' && strHost.back() == ']')
        strHost = strHost.substr(1, strHost.size() - 2);
    return LookupIntern(strHost.c_str(), vIP, nMaxSolutions, fAllowLookup);
}

bool Lookup(const char* pszName, std::vector<CService>& vAddr, int portDefault, bool fAllowLookup,
            unsigned int nMaxSolutions) {
    if (pszName == nullptr || pszName[0] == 0) return false;
    int port = portDefault;
    std::string strHost;
    SplitHostPort(std::string(pszName), port, strHost);

    std::vector<CNetAddr> vIP;
    if (!LookupIntern(strHost.c_str(), vIP, nMaxSolutions, fAllowLookup)) return false;
    // Reached only after a successful lookup, so a failure leaves the caller's vector as it was.
    vAddr.resize(vIP.size());
    for (size_t i = 0; i < vIP.size(); i++) vAddr[i] = CService(vIP[i], static_cast<unsigned short>(port));
    return true;
}

bool Lookup(const char* pszName, CService& addr, int portDefault, bool fAllowLookup) {
    std::vector<CService> vService;
    if (!Lookup(pszName, vService, portDefault, fAllowLookup, 1)) return false;
    addr = vService[0];
    return true;
}

bool LookupNumeric(const char* pszName, CService& addr, int portDefault) {
    // Tor and I2P names still succeed here, because LookupIntern decodes them before it looks at
    // fAllowLookup.
    return Lookup(pszName, addr, portDefault, false);
}

// ---- Text constructors of the address types (declared with them) ----

CNetAddr::CNetAddr(const char* pszIp, bool fAllowLookup) {
    Init();
    std::vector<CNetAddr> vIP;
    // On failure the object keeps the state Init gave it. The text must be a host alone, since
    // LookupHost splits off no port.
    if (LookupHost(pszIp, vIP, 1, fAllowLookup)) *this = vIP[0];
}

CNetAddr::CNetAddr(const std::string& strIp, bool fAllowLookup) : CNetAddr(strIp.c_str(), fAllowLookup) {}

CService::CService(const char* pszIpPort, bool fAllowLookup) : CService(pszIpPort, 0, fAllowLookup) {}

CService::CService(const char* pszIpPort, int portDefault, bool fAllowLookup) {
    Init();
    // The default constructor is used here, so filling this object through Lookup does not come
    // back to the text constructors.
    CService ip;
    if (Lookup(pszIpPort, ip, portDefault, fAllowLookup)) *this = ip;
}

CService::CService(const std::string& strIpPort, bool fAllowLookup) : CService(strIpPort.c_str(), 0, fAllowLookup) {}

CService::CService(const std::string& strIpPort, int portDefault, bool fAllowLookup)
    : CService(strIpPort.c_str(), portDefault, fAllowLookup) {}

// ---- Proxy table ----

bool SetProxy(enum Network net, CService addrProxy, int nSocksVersion) {
    assert(net >= 0 && net < NET_MAX);
    if (nSocksVersion != 0 && nSocksVersion != 4 && nSocksVersion != 5) return false;
    if (nSocksVersion != 0 && !addrProxy.IsValid()) return false;
    LOCK(cs_proxyInfos);
    // Address and version are replaced together under the lock, so a reader never pairs a new
    // address with an old version.
    proxyInfo[net] = std::make_pair(addrProxy, nSocksVersion);
    return true;
}

bool GetProxy(enum Network net, proxyType& proxyInfoOut) {
    assert(net >= 0 && net < NET_MAX);
    LOCK(cs_proxyInfos);
    // Version 0 means no proxy, and proxyInfoOut then stays untouched.
    if (!proxyInfo[net].second) return false;
    proxyInfoOut = proxyInfo[net];
    return true;
}

bool SetNameProxy(CService addrProxy, int nSocksVersion) {
    // Plain SOCKS 4 requests carry an IPv4 address and no host name, so only version 5 can serve
    // here.
    if (nSocksVersion != 0 && nSocksVersion != 5) return false;
    if (nSocksVersion != 0 && !addrProxy.IsValid()) return false;
    LOCK(cs_proxyInfos);
    nameproxyInfo = std::make_pair(addrProxy, nSocksVersion);
    return true;
}

bool GetNameProxy(proxyType& nameproxyInfoOut) {
    LOCK(cs_proxyInfos);
    if (!nameproxyInfo.second) return false;
    nameproxyInfoOut = nameproxyInfo;
    return true;
}

bool HaveNameProxy() {
    LOCK(cs_proxyInfos);
    return nameproxyInfo.second != 0;
}

bool IsProxy(const CNetAddr& addr) {
    LOCK(cs_proxyInfos);
    for (int i = 0; i < NET_MAX; i++) {
        // The version is tested first because clearing an entry with version 0 still stores the
        // address passed along. The cast compares as CNetAddr, which leaves the port out. The name
        // proxy is not consulted.
        if (proxyInfo[i].second && addr == static_cast<const CNetAddr&>(proxyInfo[i].first)) return true;
    }
    return false;
}

// ---- Socket helpers ----

bool CloseSocket(SOCKET& hSocket) {
    if (hSocket == INVALID_SOCKET) return false;
    const int ret = close(static_cast<int>(hSocket));
    // Reset even when close failed, so a second call cannot close a descriptor number the system
    // has since given to another file. errno still holds the error of close for the caller to log.
    hSocket = INVALID_SOCKET;
    return ret != SOCKET_ERROR;
}

bool SetSocketNonBlocking(SOCKET hSocket, bool fNonBlocking) {
    const int fd = static_cast<int>(hSocket);
    const int fFlags = fcntl(fd, F_GETFL, 0);
    if (fFlags == SOCKET_ERROR) return false;
    // Only O_NONBLOCK changes; the other status flags are written back as they were read.
    const int fNewFlags = fNonBlocking ? (fFlags | O_NONBLOCK) : (fFlags & ~O_NONBLOCK);
    return fcntl(fd, F_SETFL, fNewFlags) != SOCKET_ERROR;
}

bool SetSocketNoDelay(SOCKET hSocket) {
    const int nOne = 1;
    return setsockopt(static_cast<int>(hSocket), IPPROTO_TCP, TCP_NODELAY, &nOne, sizeof(nOne)) != SOCKET_ERROR;
}

// The text is copied into a string before returning, since it may lie in the local buffer.
std::string NetworkErrorString(int nErr) {
    char buf[256];
    buf[0] = 0;
    // The GNU form returns a pointer that may or may not be buf.
    const char* s = strerror_r(nErr, buf, sizeof(buf));
    return s ? std::string(s) : std::string("unknown error");
}
