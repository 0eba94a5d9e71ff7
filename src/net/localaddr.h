// The node's own addresses, each with a score of how far it is trusted, and the choice of
// the one to tell each peer (the one that peer can most likely reach); the reachable and
// limited flags of each network kind; the line reader of the web and IRC queries; and the
// external-address discovery through web services that report the caller's address.
// cs_mapLocalHost guards the address list and both flag tables (recursive: AddLocal marks
// the network reachable while it holds it). AdvertizeLocal takes cs_vNodes and, inside,
// cs_mapLocalHost, so it is never called with cs_mapLocalHost held. Nothing here throws.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "net/netbase.h"
#include "net/protocol.h"
#include "support/netaddress.h"
#include "support/sync.h"

// Scores by where an own address came from. The answers of outside services (the web
// query and the IRC server) cannot be checked, so they rank below everything this
// machine knows of itself.
enum {
    LOCAL_NONE = -1,
    LOCAL_HTTP = 0,    // a web service's answer
    LOCAL_IRC = 0,     // the address the IRC server reports
    LOCAL_IF = 1,      // an interface of the machine that is up
    LOCAL_BIND = 2,    // a listening socket bound to a routable address
    LOCAL_MANUAL = 6,  // -externalip
};

struct LocalServiceInfo {
    int nLocalScore;
    int nLocalPort;
};

// Discover own addresses (-discover); set by start-up before the network starts.
extern bool fDiscover;

// -port as an unsigned 16-bit number; 56740, or 46740 on the test network.
unsigned short GetListenPort();

bool AddLocal(const CService& addr, int nScore = LOCAL_NONE);
// The address with the listening port.
bool AddLocal(const CNetAddr& addr, int nScore = LOCAL_NONE);
// A peer says it sees this node at addr: raises that address's score.
bool SeenLocal(const CService& addr);
// Whether the address (port ignored) is one of ours.
bool IsLocal(const CService& addr);
// The best own address for the peer (paddrPeer may be null); false without one or with
// -listen off.
bool GetLocal(CService& addr, const CNetAddr* paddrPeer = nullptr);
// The own address to announce to the peer: 0.0.0.0:0 with no service bits when there is none.
CAddress GetLocalAddress(const CNetAddr* paddrPeer = nullptr);

// Setting IPv6 reachable also sets IPv4.
void SetReachable(enum Network net, bool fFlag = true);
bool IsReachable(const CNetAddr& addr);
// Network 0 (unroutable) is never limited.
void SetLimited(enum Network net, bool fLimited = true);
bool IsLimited(enum Network net);
bool IsLimited(const CNetAddr& addr);

// Sends the best own address to every peer past its handshake that was last told another.
void AdvertizeLocal();

// Reads one line (ended by CR; LF bytes are skipped; at most 9000 characters). False when
// the connection ends with nothing read, or on shutdown.
bool RecvLine(SOCKET hSocket, std::string& strLine);
// RecvLine's step for one received byte: true when it completes the line (CR, or the
// 9000th character); LF bytes are dropped.
bool AddLineByte(std::string& strLine, char c);

// A web service that answers a plain HTTP GET with the caller's public IPv4 address,
// either after the marker in some body line or as the first body line (no marker).
struct ExternalIPService {
    std::string strHost;  // for the Host line, and resolved when name lookup is allowed
    CService addrFixed;   // tried first; port 80 for the real services
    std::string strPath;  // "/" or "/simple/"
    std::string strMarker;  // empty: the first body line is the address
};

// The pure steps of reading a service's answer, which GetMyExternalIP2 applies to the body's
// lines. True when the body line carries the address: with no marker the line itself, else
// what follows the marker's first occurrence (strText may be strLine).
bool ExternalIPTextOfLine(const std::string& strLine, const char* pszKeyword, std::string& strText);
// The address in that text (up to any "<", blanks around it dropped), when it is a literal,
// routable address.
bool ParseExternalIP(std::string strText, CNetAddr& ipRet);
// Asks one service; the answer must be a literal, routable address.
bool GetMyExternalIP2(const CService& addrConnect, const char* pszGet, const char* pszKeyword, CNetAddr& ipRet);
// Asks the configured services in turn (fixed addresses first, then by name). None is
// built in: with the table empty nothing is contacted and the result is false.
bool GetMyExternalIP(CNetAddr& ipRet);
// Thread body: asks once and adds the answer with the lowest score.
void ThreadGetMyExternalIP(void* parg);

// The services GetMyExternalIP asks; empty unless configured. Guarded by cs_mapLocalHost.
extern std::vector<ExternalIPService> vExternalIPServices;

// The own addresses (without port) and the network flags; cs_mapLocalHost.
extern std::map<CNetAddr, LocalServiceInfo> mapLocalHost;
extern bool vfReachable[NET_MAX];
extern bool vfLimited[NET_MAX];
extern CCriticalSection cs_mapLocalHost;
