// Outbound connections: the direct connect with a time-out and the SOCKS 4 and SOCKS 5
// exchanges. A proxy's replies may arrive in any number of pieces, and a proxy that goes
// silent must not hold the caller for ever, so every reply is read in full within the
// time-out of the connection. Waits use poll, which has no limit on descriptor numbers.
#include "net/netbase.h"

#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>

#include "support/globals.h"
#include "support/logging.h"

namespace {

using SteadyClock = std::chrono::steady_clock;

// Milliseconds left until the deadline, never negative.
int RemainingMillis(SteadyClock::time_point deadline) {
    // The steady clock keeps changes of the system time out of the wait. The clamp to 0 matters
    // because poll takes a negative time-out as a wait without end.
    const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - SteadyClock::now()).count();
    return left > 0 ? static_cast<int>(left) : 0;
}

// Sends all bytes; a blocking socket normally takes a small request in one call.
bool SendAll(SOCKET hSocket, const char* data, size_t len) {
    // MSG_NOSIGNAL turns a write to a closed connection into an error return instead of a SIGPIPE,
    // which by default ends the process. A short count is a failure and is not resumed, so the
    // socket must be in blocking mode.
    const ssize_t ret = send(static_cast<int>(hSocket), data, len, MSG_NOSIGNAL);
    return ret == static_cast<ssize_t>(len);
}

// Reads exactly len bytes, waiting at most until the deadline and ending early on shutdown.
bool RecvExact(SOCKET hSocket, char* data, size_t len, SteadyClock::time_point deadline) {
    // Bytes behind the reply belong to the destination's own stream, so no more than len may be
    // taken from the socket.
    size_t nDone = 0;
    while (nDone < len) {
        if (fShutdown) return false;
        // Wake at least every 100 ms so that a shutdown is noticed.
        const int nWait = std::min(RemainingMillis(deadline), 100);
        struct pollfd pfd = {static_cast<int>(hSocket), POLLIN, 0};
        const int nReady = poll(&pfd, 1, nWait);
        if (nReady < 0) {
            // The next round works out the wait from the deadline again, so repeated signals
            // cannot stretch it.
            if (errno == EINTR) continue;
            return false;
        }
        if (nReady == 0) {
            // An empty poll may only mean the end of a 100 ms slice: with 250 ms left the waits
            // are about 100, 100 and 50 ms, and the read fails after the last.
            if (RemainingMillis(deadline) == 0) return false;
            continue;
        }
        // The socket is blocking here, so without MSG_DONTWAIT a readiness that proves false would
        // put recv to sleep past the deadline. With it, recv reports EAGAIN and the loop polls
        // again.
        const ssize_t ret = recv(static_cast<int>(hSocket), data + nDone, len - nDone, MSG_DONTWAIT);
        if (ret > 0) {
            nDone += static_cast<size_t>(ret);
        } else if (ret == 0) {
            return false;  // the proxy closed the connection
        } else if (errno != EINTR && errno != EAGAIN && errno != EWOULDBLOCK) {
            return false;
        }
    }
    return true;
}

SteadyClock::time_point DeadlineAfter(int nTimeout) {
    // A time-out of zero or less gives a deadline already reached: RecvExact then takes only what
    // has arrived.
    return SteadyClock::now() + std::chrono::milliseconds(nTimeout > 0 ? nTimeout : 0);
}

// Needs hSocket connected to the proxy and closes it on every failure, so the caller only has to
// return. After success the next byte read comes from the destination.
bool Socks4(const CService& addrDest, SOCKET& hSocket, int nTimeout) {
    OutputDebugStringF("SOCKS4 connecting %s\n", addrDest.ToStringIPPort().c_str());
    if (!addrDest.IsIPv4()) {
        CloseSocket(hSocket);
        return error("Proxy destination is not IPv4");
    }
    char pszSocks4IP[] = "\4\1\0\0\0\0\0\0user";
    struct sockaddr_in addr;
    socklen_t len = sizeof(addr);
    if (!addrDest.GetSockAddr(reinterpret_cast<struct sockaddr*>(&addr), &len) || addr.sin_family != AF_INET) {
        CloseSocket(hSocket);
        return error("Cannot get proxy destination address");
    }
    // Port and address are in network byte order in sockaddr_in, as the request wants them, so
    // they are copied unchanged to offsets 2 and 4.
    std::memcpy(pszSocks4IP + 2, &addr.sin_port, 2);
    std::memcpy(pszSocks4IP + 4, &addr.sin_addr, 4);
    // Version, command, port, address, the user id "user" and its terminating NUL.
    const size_t nSize = sizeof(pszSocks4IP);
    // 1 + 1 + 2 + 4 bytes, then 4 for "user" and 1 for the NUL make 13; an edit of the escapes
    // that shifts the fields' total length stops the build here.
    static_assert(sizeof(pszSocks4IP) == 13);
    if (!SendAll(hSocket, pszSocks4IP, nSize)) {
        CloseSocket(hSocket);
        return error("Error sending to proxy");
    }
    char pchRet[8];
    // All eight bytes are read although only the second is judged; any left behind would look like
    // the destination's first data.
    if (!RecvExact(hSocket, pchRet, 8, DeadlineAfter(nTimeout))) {
        CloseSocket(hSocket);
        return error("Error reading proxy response");
    }
    if (!Socks4ReplyGranted(pchRet)) {
        CloseSocket(hSocket);
        return false;
    }
    OutputDebugStringF("SOCKS4 connected %s\n", addrDest.ToStringIPPort().c_str());
    return true;
}

// Returns string literals, so nothing has to be freed and the result is never null.
const char* Socks5ErrorText(unsigned char nCode) {
    switch (nCode) {
    case 0x01: return "Proxy error: general failure";
    case 0x02: return "Proxy error: connection not allowed";
    case 0x03: return "Proxy error: network unreachable";
    case 0x04: return "Proxy error: host unreachable";
    case 0x05: return "Proxy error: connection refused";
    case 0x06: return "Proxy error: TTL expired";
    case 0x07: return "Proxy error: protocol error";
    case 0x08: return "Proxy error: address type not supported";
    default: return "Proxy error: unknown";
    }
}

// The destination always travels as a domain name, so that the proxy resolves it.
bool Socks5(const std::string& strDest, int port, SOCKET& hSocket, int nTimeout) {
    OutputDebugStringF("SOCKS5 connecting %s\n", strDest.c_str());
    // The request gives the name's length in a single byte, so 255 is the longest it can express.
    if (strDest.size() > 255) {
        CloseSocket(hSocket);
        return error("Hostname too long");
    }
    // One deadline covers both replies, so a proxy cannot gain a fresh time-out by answering the
    // first step late.
    const SteadyClock::time_point deadline = DeadlineAfter(nTimeout);
    // Version 5, one method offered, and that method is 0, no authentication. The literal's own
    // NUL is a fourth byte, hence the explicit 3 below.
    const char pszSocks5Init[] = "\5\1\0";
    if (!SendAll(hSocket, pszSocks5Init, 3)) {
        CloseSocket(hSocket);
        return error("Error sending to proxy");
    }
    char pchRet1[2];
    if (!RecvExact(hSocket, pchRet1, 2, deadline)) {
        CloseSocket(hSocket);
        return error("Error reading proxy response");
    }
    // The proxy must choose the one method offered; any other answer, a demand for a password
    // included, ends the attempt.
    if (pchRet1[0] != 0x05 || pchRet1[1] != 0x00) {
        CloseSocket(hSocket);
        return error("Proxy failed to initialize");
    }
    // Built from a literal, the string ends at the first NUL, so the reserved zero byte has to be
    // appended as a character. The 3 after it marks a domain name.
    std::string strSocks5("\5\1");
    strSocks5 += '\000';
    strSocks5 += '\003';
    strSocks5 += static_cast<char>(strDest.size());
    strSocks5 += strDest;
    // High byte first: port 56740 goes out as 221 and 164, since 221 * 256 + 164 = 56740.
    strSocks5 += static_cast<char>((port >> 8) & 0xFF);
    strSocks5 += static_cast<char>(port & 0xFF);
    if (!SendAll(hSocket, strSocks5.data(), strSocks5.size())) {
        CloseSocket(hSocket);
        return error("Error sending to proxy");
    }
    // The reply is read in the pieces its own fields announce.
    std::string strReply;
    // For a reply with an 11-byte name the rounds ask for 4, 1 and 13 bytes, then 0 ends the loop
    // at 18.
    while (true) {
        std::string strError;
        const int nMore = Socks5ReplyRemaining(strReply, strError);
        if (nMore < 0) {
            CloseSocket(hSocket);
            return error("%s", strError.c_str());
        }
        if (nMore == 0) break;
        char pchPiece[257];
        // The largest piece is a 255-byte name with its 2-byte port, exactly the 257 bytes of
        // pchPiece.
        if (static_cast<size_t>(nMore) > sizeof(pchPiece) || !RecvExact(hSocket, pchPiece, nMore, deadline)) {
            CloseSocket(hSocket);
            return error(strReply.size() < 4 ? "Error reading proxy response" : "Error reading from proxy");
        }
        strReply.append(pchPiece, nMore);
    }
    OutputDebugStringF("SOCKS5 connected %s\n", strDest.c_str());
    return true;
}

}  // namespace

// Judges the second byte of the reply, so at least two bytes must be there. 0x5a is a grant; 0x5b
// is a plain refusal and goes unlogged, unlike other codes.
bool Socks4ReplyGranted(const char* pchReply) {
    if (pchReply[1] == 0x5a) return true;
    if (pchReply[1] != 0x5b) OutputDebugStringF("ERROR: Proxy returned error %d\n", static_cast<int>(pchReply[1]));
    return false;
}

// Returns how many more bytes can be asked for without reading past the reply, 0 when it is
// complete, or -1 with strError set. It does no input itself and starts afresh from the whole
// strReply on each call.
int Socks5ReplyRemaining(const std::string& strReply, std::string& strError) {
    const size_t nHave = strReply.size();
    // The first four bytes come in every reply and must be complete before a field is judged.
    if (nHave < 4) return static_cast<int>(4 - nHave);
    if (strReply[0] != 0x05) {
        strError = "Proxy failed to accept request";
        return -1;
    }
    if (strReply[1] != 0x00) {
        strError = Socks5ErrorText(static_cast<unsigned char>(strReply[1]));
        return -1;
    }
    if (strReply[2] != 0x00) {
        strError = "Error: malformed proxy response";
        return -1;
    }
    // The bound address, then its port.
    size_t nWhole;
    switch (strReply[3]) {
    case 0x01: nWhole = 4 + 4 + 2; break;
    case 0x04: nWhole = 4 + 16 + 2; break;
    case 0x03:
        if (nHave < 5) return 1;  // the name's length
        nWhole = 4 + 1 + static_cast<unsigned char>(strReply[4]) + 2;
        break;
    default:
        strError = "Error: malformed proxy response";
        return -1;
    }
    // With just the four leading bytes, an IPv4 reply still needs 10 - 4 = 6 and an IPv6 one 22 -
    // 4 = 18.
    return nHave < nWhole ? static_cast<int>(nWhole - nHave) : 0;
}

namespace {

// Sets hSocketRet to a connected socket in blocking mode, or leaves it INVALID_SOCKET and returns
// false.
bool ConnectSocketDirectly(const CService& addrConnect, SOCKET& hSocketRet, int nTimeout) {
    hSocketRet = INVALID_SOCKET;

    struct sockaddr_storage sockaddr;
    socklen_t len = sizeof(sockaddr);
    if (!addrConnect.GetSockAddr(reinterpret_cast<struct sockaddr*>(&sockaddr), &len)) {
        OutputDebugStringF("Cannot connect to %s: unsupported network\n", addrConnect.ToString().c_str());
        return false;
    }

    // Close-on-exec keeps peer sockets out of the notification commands' shells.
    const int fd = socket(reinterpret_cast<struct sockaddr*>(&sockaddr)->sa_family, SOCK_STREAM | SOCK_CLOEXEC,
                          IPPROTO_TCP);
    if (fd < 0) return false;
    SOCKET hSocket = static_cast<SOCKET>(fd);

    // In non-blocking mode connect returns at once and the poll below sets the limit; otherwise
    // the system's own, often much longer, time-out would apply.
    if (!SetSocketNonBlocking(hSocket, true)) {
        CloseSocket(hSocket);
        return false;
    }

    if (connect(fd, reinterpret_cast<struct sockaddr*>(&sockaddr), len) == SOCKET_ERROR) {
        // Saved at once, since later calls may overwrite errno.
        const int nErr = errno;
        if (nErr == EINPROGRESS || nErr == EWOULDBLOCK || nErr == EINVAL) {
            const SteadyClock::time_point deadline = DeadlineAfter(nTimeout);
            int nRet;
            do {
                struct pollfd pfd = {fd, POLLOUT, 0};
                nRet = poll(&pfd, 1, RemainingMillis(deadline));
            } while (nRet < 0 && errno == EINTR && RemainingMillis(deadline) > 0);
            if (nRet == 0) {
                OutputDebugStringF("connection timeout\n");
                CloseSocket(hSocket);
                return false;
            }
            if (nRet < 0) {
                OutputDebugStringF("select() for connection failed: %i\n", errno);
                CloseSocket(hSocket);
                return false;
            }
            int nSockErr = 0;
            socklen_t nErrLen = sizeof(nSockErr);
            // A failed attempt makes the socket writable too, so poll only tells that the attempt
            // has ended; SO_ERROR tells how, with 0 for connected.
            if (getsockopt(fd, SOL_SOCKET, SO_ERROR, &nSockErr, &nErrLen) == SOCKET_ERROR) {
                OutputDebugStringF("getsockopt() for connection failed: %i\n", errno);
                CloseSocket(hSocket);
                return false;
            }
            if (nSockErr != 0) {
                OutputDebugStringF("connect() failed after select(): %s\n", NetworkErrorString(nSockErr).c_str());
                CloseSocket(hSocket);
                return false;
            }
        } else {
            OutputDebugStringF("connect() failed: %i\n", nErr);
            CloseSocket(hSocket);
            return false;
        }
    }

    // SendAll counts on blocking mode for the proxy exchanges that may follow.
    if (!SetSocketNonBlocking(hSocket, false)) {
        CloseSocket(hSocket);
        return false;
    }
    hSocketRet = hSocket;
    return true;
}

}  // namespace

bool ConnectSocket(const CService& addrDest, SOCKET& hSocketRet, int nTimeout) {
    proxyType proxy;
    // Unroutable destinations (loopback, private ranges) fall on entry 0, which nobody
    // sets, and are reached directly.
    if (!GetProxy(addrDest.GetNetwork(), proxy)) return ConnectSocketDirectly(addrDest, hSocketRet, nTimeout);

    // The proxy path works on a local socket, so hSocketRet is written only after the exchange has
    // succeeded; callers must go by the return value.
    SOCKET hSocket = INVALID_SOCKET;
    if (!ConnectSocketDirectly(proxy.first, hSocket, nTimeout)) return false;

    switch (proxy.second) {
    case 4:
        if (!Socks4(addrDest, hSocket, nTimeout)) return false;
        break;
    case 5:
        // The address travels as text in the name field. Socks5, like Socks4, has closed the
        // socket when it fails.
        if (!Socks5(addrDest.ToStringIP(), addrDest.GetPort(), hSocket, nTimeout)) return false;
        break;
    default:
        CloseSocket(hSocket);
        return false;
    }
    hSocketRet = hSocket;
    return true;
}

bool ConnectSocketByName(CService& addr, SOCKET& hSocketRet, const char* pszDest, int portDefault, int nTimeout) {
    std::string strDest;
    int port = portDefault;
    SplitHostPort(std::string(pszDest), port, strDest);

    proxyType nameproxy;
    const bool fHaveNameProxy = GetNameProxy(nameproxy);

    // With a name proxy the proxy resolves names, so that no lookup leaves this machine.
    CService addrResolved(CNetAddr(strDest, fNameLookup && !fHaveNameProxy), static_cast<unsigned short>(port));
    // A destination that is valid by now, such as a numeric address, takes the ordinary route,
    // where the proxy is chosen by its network.
    if (addrResolved.IsValid()) {
        addr = addrResolved;
        return ConnectSocket(addr, hSocketRet, nTimeout);
    }
    // From here on no address is known on this side; the caller gets this placeholder even when
    // the connection through the name proxy succeeds.
    addr = CService("0.0.0.0:0");
    if (!fHaveNameProxy) return false;

    SOCKET hSocket = INVALID_SOCKET;
    if (!ConnectSocketDirectly(nameproxy.first, hSocket, nTimeout)) return false;
    // The SOCKS 4 request built here has room for an IPv4 address but not for a name, so only
    // version 5 will do.
    if (nameproxy.second != 5) {
        CloseSocket(hSocket);
        return false;
    }
    if (!Socks5(strDest, port, hSocket, nTimeout)) return false;
    hSocketRet = hSocket;
    return true;
}
