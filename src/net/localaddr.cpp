// Own addresses, network flags, the line reader and external-address discovery.
#include "net/localaddr.h"

#include <sys/socket.h>
#include <sys/time.h>

#include <cctype>
#include <cerrno>
#include <cstring>

#include "net/node.h"
#include "support/globals.h"
#include "support/logging.h"
#include "support/options.h"
#include "support/threads.h"
#include "support/timedata.h"

bool fDiscover = true;

CCriticalSection cs_mapLocalHost;
std::map<CNetAddr, LocalServiceInfo> mapLocalHost;
bool vfReachable[NET_MAX] = {};
bool vfLimited[NET_MAX] = {};
std::vector<ExternalIPService> vExternalIPServices;

unsigned short GetListenPort() {
    return static_cast<unsigned short>(GetArg("-port", fTestNet ? 46740 : 56740));
}

bool AddLocal(const CService& addr, int nScore) {
    if (!addr.IsRoutable()) return false;
    // With discovery off only -externalip addresses are taken.
    if (!fDiscover && nScore < LOCAL_MANUAL) return false;
    if (IsLimited(addr)) return false;

    OutputDebugStringF("AddLocal(%s,%i)\n", addr.ToString().c_str(), nScore);
    {
        LOCK(cs_mapLocalHost);
        const bool fAlready = mapLocalHost.count(addr) > 0;
        LocalServiceInfo& info = mapLocalHost[addr];
        if (!fAlready || nScore >= info.nLocalScore) {
            info.nLocalScore = nScore + (fAlready ? 1 : 0);
            info.nLocalPort = addr.GetPort();
        }
        SetReachable(addr.GetNetwork());
    }
    AdvertizeLocal();
    return true;
}

bool AddLocal(const CNetAddr& addr, int nScore) { return AddLocal(CService(addr, GetListenPort()), nScore); }

bool SeenLocal(const CService& addr) {
    {
        LOCK(cs_mapLocalHost);
        const auto it = mapLocalHost.find(addr);
        if (it == mapLocalHost.end()) return false;
        it->second.nLocalScore++;
    }
    AdvertizeLocal();
    return true;
}

bool IsLocal(const CService& addr) {
    LOCK(cs_mapLocalHost);
    return mapLocalHost.count(addr) > 0;
}

bool GetLocal(CService& addr, const CNetAddr* paddrPeer) {
    if (fNoListen) return false;
    int nBestScore = -1;
    int nBestReachability = -1;
    {
        LOCK(cs_mapLocalHost);
        for (const auto& [addrLocal, info] : mapLocalHost) {
            const int nScore = info.nLocalScore;
            const int nReachability = addrLocal.GetReachabilityFrom(paddrPeer);
            if (nReachability > nBestReachability || (nReachability == nBestReachability && nScore > nBestScore)) {
                addr = CService(addrLocal, static_cast<unsigned short>(info.nLocalPort));
                nBestReachability = nReachability;
                nBestScore = nScore;
            }
        }
    }
    return nBestReachability >= 0;
}

CAddress GetLocalAddress(const CNetAddr* paddrPeer) {
    CAddress ret(CService("0.0.0.0", 0), 0);
    CService addr;
    if (GetLocal(addr, paddrPeer)) {
        ret = CAddress(addr);
        ret.nServiceFlags = nLocalServices;
        ret.nSeenTime = static_cast<uint32_t>(GetAdjustedTime());
    }
    return ret;
}

void SetReachable(enum Network net, bool fFlag) {
    LOCK(cs_mapLocalHost);
    vfReachable[net] = fFlag;
    if (net == NET_IPV6 && fFlag) vfReachable[NET_IPV4] = true;
}

bool IsReachable(const CNetAddr& addr) {
    LOCK(cs_mapLocalHost);
    const enum Network net = addr.GetNetwork();
    return vfReachable[net] && !vfLimited[net];
}

void SetLimited(enum Network net, bool fLimited) {
    if (net == NET_UNROUTABLE) return;
    LOCK(cs_mapLocalHost);
    vfLimited[net] = fLimited;
}

bool IsLimited(enum Network net) {
    LOCK(cs_mapLocalHost);
    return vfLimited[net];
}

bool IsLimited(const CNetAddr& addr) { return IsLimited(addr.GetNetwork()); }

void AdvertizeLocal() {
    LOCK(cs_vNodes);
    for (CNode* pnode : vNodes) {
        if (!pnode->fHandshakeDone) continue;
        const CAddress addrLocal = GetLocalAddress(&pnode->addrPeer);
        LOCK(pnode->cs_vAddrQueue);
        if (addrLocal.IsRoutable() && static_cast<const CService&>(addrLocal) != pnode->addrLocalReported) {
            pnode->PushAddress(addrLocal);
            pnode->addrLocalReported = addrLocal;
        }
    }
}

bool AddLineByte(std::string& strLine, char c) {
    if (c == '\n') return false;
    if (c == '\r') return true;
    strLine += c;
    return strLine.size() >= 9000;
}

bool RecvLine(SOCKET hSocket, std::string& strLine) {
    strLine = "";
    while (true) {
        char c;
        const ssize_t nBytes = recv(static_cast<int>(hSocket), &c, 1, 0);
        if (nBytes > 0) {
            if (AddLineByte(strLine, c)) return true;
            continue;
        }
        const int nErr = nBytes < 0 ? errno : 0;
        if (fShutdown) return false;
        if (nBytes < 0) {
            if (nErr == EMSGSIZE) continue;
            if (nErr == EWOULDBLOCK || nErr == EAGAIN || nErr == EINTR || nErr == EINPROGRESS) {
                MilliSleep(10);
                continue;
            }
        }
        if (!strLine.empty()) return true;
        if (nBytes == 0) {
            OutputDebugStringF("socket closed\n");
        } else {
            OutputDebugStringF("recv failed: %d\n", nErr);
        }
        return false;
    }
}

bool GetMyExternalIP2(const CService& addrConnect, const char* pszGet, const char* pszKeyword, CNetAddr& ipRet) {
    SOCKET hSocket = INVALID_SOCKET;
    if (!ConnectSocket(addrConnect, hSocket, nConnectTimeout))
        return error("GetMyExternalIP() : connection to %s failed", addrConnect.ToString().c_str());

    // A silent server must not keep the reader from noticing a shutdown: with a receive
    // time-out the reader wakes up regularly and checks the flag.
    struct timeval tv = {1, 0};
    setsockopt(static_cast<int>(hSocket), SOL_SOCKET, SO_RCVTIMEO, &tv, sizeof(tv));

    send(static_cast<int>(hSocket), pszGet, strlen(pszGet), MSG_NOSIGNAL);

    std::string strLine;
    while (RecvLine(hSocket, strLine)) {
        if (!strLine.empty()) continue;
        // The empty line ends the response header; the address is in the body.
        while (true) {
            if (!RecvLine(hSocket, strLine)) {
                CloseSocket(hSocket);
                return false;
            }
            if (ExternalIPTextOfLine(strLine, pszKeyword, strLine)) break;
        }
        CloseSocket(hSocket);
        return ParseExternalIP(strLine, ipRet);
    }
    CloseSocket(hSocket);
    return error("GetMyExternalIP() : connection closed");
}

bool ExternalIPTextOfLine(const std::string& strLine, const char* pszKeyword, std::string& strText) {
    if (pszKeyword == nullptr) {
        strText = strLine;
        return true;
    }
    const size_t nPos = strLine.find(pszKeyword);
    if (nPos == std::string::npos) return false;
    strText = strLine.substr(nPos + strlen(pszKeyword));
    return true;
}

bool ParseExternalIP(std::string strText, CNetAddr& ipRet) {
    if (strText.find('<') != std::string::npos) strText = strText.substr(0, strText.find('<'));
    strText = strText.substr(strspn(strText.c_str(), " \t\n\r"));
    while (!strText.empty() && isspace(static_cast<unsigned char>(strText.back()))) strText.pop_back();
    // Only a literal address: an outside answer never makes this node look a name up.
    const CService addr(strText, 0, false);
    OutputDebugStringF("GetMyExternalIP() received [%s] %s\n", strText.c_str(), addr.ToString().c_str());
    if (!addr.IsValid() || !addr.IsRoutable()) return false;
    ipRet.SetIP(addr);
    return true;
}

namespace {

std::string ExternalIPRequest(const ExternalIPService& service) {
    return "GET " + service.strPath + " HTTP/1.1\r\n" + "Host: " + service.strHost + "\r\n" +
           "User-Agent: mosVantrel\r\n" + "Connection: close\r\n" + "\r\n";
}

}  // namespace

bool GetMyExternalIP(CNetAddr& ipRet) {
    std::vector<ExternalIPService> vServices;
    {
        LOCK(cs_mapLocalHost);
        vServices = vExternalIPServices;
    }
    // Fixed addresses first, then the names: a name is resolved only where name lookup is
    // allowed and no name proxy should do it, and falls back to the fixed address.
    for (int nLookup = 0; nLookup < 2; nLookup++) {
        for (const ExternalIPService& service : vServices) {
            if (fShutdown) return false;
            CService addrConnect = service.addrFixed;
            if (nLookup == 1) {
                if (service.strHost.empty()) continue;
                const CService addrByName(service.strHost, 80, fNameLookup && !HaveNameProxy());
                if (addrByName.IsValid()) addrConnect = addrByName;
            }
            if (!addrConnect.IsValid()) continue;
            const std::string strRequest = ExternalIPRequest(service);
            if (GetMyExternalIP2(addrConnect, strRequest.c_str(),
                                 service.strMarker.empty() ? nullptr : service.strMarker.c_str(), ipRet))
                return true;
        }
    }
    return false;
}

void ThreadGetMyExternalIP(void*) {
    RenameThread("mosVantrel-ext-ip");
    CNetAddr addrLocalHost;
    if (GetMyExternalIP(addrLocalHost)) {
        OutputDebugStringF("GetMyExternalIP() returned %s\n", addrLocalHost.ToStringIP().c_str());
        AddLocal(addrLocalHost, LOCAL_HTTP);
    }
}
