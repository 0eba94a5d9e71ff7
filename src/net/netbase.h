// Turning text into addresses and opening outbound TCP connections: host/port parsing,
// name resolution (the domain name system only where the caller allows it), the table of
// SOCKS proxies (one per network kind plus one for connections by host name), and
// connecting directly with a time-out or through a SOCKS 4 or SOCKS 5 proxy.
// cs_proxyInfos guards the proxy table and is held only while an entry is copied; every
// connection runs without a lock of this unit and blocks the caller for at most about
// twice the given time-out (the connect, then every proxy reply). Nothing here throws;
// failures return false, and a failed connection never leaves a socket open.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "support/netaddress.h"
#include "support/sync.h"

// A socket handle is a file descriptor; all bits set means none.
typedef unsigned int SOCKET;
static const SOCKET INVALID_SOCKET = static_cast<SOCKET>(~0U);
static const int SOCKET_ERROR = -1;

// Connect time-out in milliseconds when -timeout does not set one.
static const int DEFAULT_CONNECT_TIMEOUT = 5000;

// A proxy: its service and its SOCKS version (0 = none, 4 or 5).
typedef std::pair<CService, int> proxyType;

// Connect time-out in milliseconds (-timeout); set by start-up before the network threads.
extern int nConnectTimeout;
// Host names may be resolved through the domain name system (-dns); set by start-up.
extern bool fNameLookup;

// "ipv4", "ipv6", "tor", "i2p" in any case; any other name gives NET_UNROUTABLE.
enum Network ParseNetwork(std::string net);

// Splits "host", "host:port" or "[v6]:port". portOut changes only when the text carries a
// port in 1..65535; a bare IPv6 address keeps all its colons.
void SplitHostPort(std::string in, int& portOut, std::string& hostOut);

// Resolves a host without port; nMaxSolutions 0 means unlimited. Tor and I2P names never
// reach the resolver; other names are looked up only with fAllowLookup.
bool LookupHost(const char* pszName, std::vector<CNetAddr>& vIP, unsigned int nMaxSolutions = 0,
                bool fAllowLookup = true);
// Resolves "host[:port]"; each result carries the port of the text, else portDefault.
bool Lookup(const char* pszName, std::vector<CService>& vAddr, int portDefault = 0, bool fAllowLookup = true,
            unsigned int nMaxSolutions = 0);
// The first result only; addr is unchanged on failure.
bool Lookup(const char* pszName, CService& addr, int portDefault = 0, bool fAllowLookup = true);
bool LookupNumeric(const char* pszName, CService& addr, int portDefault = 0);

// The proxy table. SetProxy refuses versions other than 0, 4 and 5 and an invalid
// address with 4 or 5; version 0 clears the entry. The name proxy takes only version 5.
bool SetProxy(enum Network net, CService addrProxy, int nSocksVersion = 5);
bool GetProxy(enum Network net, proxyType& proxyInfoOut);
bool SetNameProxy(CService addrProxy, int nSocksVersion = 5);
bool GetNameProxy(proxyType& nameproxyInfoOut);
bool HaveNameProxy();
// True for the address (any port) of one of the network proxies in use.
bool IsProxy(const CNetAddr& addr);

// Connects to the service directly or through its network's proxy; on success the
// connected socket, in blocking mode, is handed out.
bool ConnectSocket(const CService& addr, SOCKET& hSocketRet, int nTimeout = nConnectTimeout);
// The same for "host[:port]". addr receives the resolved service, or 0.0.0.0:0 when the
// name did not resolve or the connection went through the name proxy.
bool ConnectSocketByName(CService& addr, SOCKET& hSocketRet, const char* pszDest, int portDefault = 0,
                         int nTimeout = nConnectTimeout);

// The pure steps of reading a proxy's answers, which the connections above apply to the
// bytes as they arrive. Whether the 8-byte SOCKS 4 reply grants the connection (a refusal
// other than the plain "rejected" code is logged).
bool Socks4ReplyGranted(const char* pchReply);
// How many bytes of a SOCKS 5 connect reply are still to read, given those read so far:
// 0 when it is complete and grants the connection, -1 with the error text when the bytes
// refuse it or are malformed. Its fields announce its length: 4 bytes of head, the bound
// address (4 or 16 bytes, or a length byte and that many), 2 bytes of port.
int Socks5ReplyRemaining(const std::string& strReply, std::string& strError);

// Closes the socket if it is open and sets it to INVALID_SOCKET; false when close fails.
bool CloseSocket(SOCKET& hSocket);
// Switches a socket between blocking and non-blocking mode.
bool SetSocketNonBlocking(SOCKET hSocket, bool fNonBlocking);
// Sends each write of a peer connection at once instead of holding a small one back until
// the previous one is acknowledged (TCP_NODELAY). Messages are queued whole and written
// one by one, so this only takes away the wait: without it a block announcement that
// follows another small message sat up to the peer's delayed acknowledgement (40 ms).
// False when the socket is not TCP or the system refused.
bool SetSocketNoDelay(SOCKET hSocket);
// The system's text for an error number (strerror_r), for log lines.
std::string NetworkErrorString(int nErr);

// Guards proxyInfo and nameproxyInfo (recursive).
extern CCriticalSection cs_proxyInfos;
