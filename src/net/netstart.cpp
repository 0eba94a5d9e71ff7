// Node start and stop, the listening sockets and the thread counters.
#include "net/netstart.h"

#include <ifaddrs.h>
#include <net/if.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <new>
#include <string>

#include "chain/blocklookahead.h"
#include "chain/chainstate.h"
#include "net/connman.h"
#include "net/descriptors.h"
#include "net/irc.h"
#include "net/localaddr.h"
#include "net/node.h"
#include "net/outbound.h"
#include "net/seeding.h"
#include "support/globals.h"
#include "support/logging.h"
#include "support/options.h"
#include "support/threads.h"
#include "support/timedata.h"
#include "support/ui_interface.h"

// The peers and the listening sockets are defined here, before instance_of_cnetcleanup, so
// that they still exist when its destructor closes their sockets at process exit.
std::vector<CNode*> vNodes;
CCriticalSection cs_vNodes;
std::atomic<int> vnThreadsRunning[THREAD_MAX];
std::vector<SOCKET> vhListenSocket;

namespace {

std::atomic<void (*)()> pfnRPCServerStop{nullptr};

// The machine's interfaces that are up, loopback excepted, become own addresses.
void DiscoverInterfaces() {
    struct ifaddrs* myaddrs = nullptr;
    if (getifaddrs(&myaddrs) != 0) return;
    for (struct ifaddrs* ifa = myaddrs; ifa != nullptr; ifa = ifa->ifa_next) {
        if (ifa->ifa_addr == nullptr) continue;
        if ((ifa->ifa_flags & IFF_UP) == 0) continue;
        if (strcmp(ifa->ifa_name, "lo") == 0 || strcmp(ifa->ifa_name, "lo0") == 0) continue;
        if (ifa->ifa_addr->sa_family == AF_INET) {
            const CNetAddr addr(reinterpret_cast<struct sockaddr_in*>(ifa->ifa_addr)->sin_addr);
            if (AddLocal(addr, LOCAL_IF)) OutputDebugStringF("IPv4 %s: %s\n", ifa->ifa_name, addr.ToString().c_str());
        } else if (ifa->ifa_addr->sa_family == AF_INET6) {
            const CNetAddr addr(reinterpret_cast<struct sockaddr_in6*>(ifa->ifa_addr)->sin6_addr);
            if (AddLocal(addr, LOCAL_IF)) OutputDebugStringF("IPv6 %s: %s\n", ifa->ifa_name, addr.ToString().c_str());
        }
    }
    freeifaddrs(myaddrs);
}

int CountThreadsRunning() {
    int nCount = 0;
    for (int n = 0; n < THREAD_MAX; n++) nCount += vnThreadsRunning[n];
    return nCount;
}

// Closes the listening sockets still open when the process ends. The peers' sockets are
// left to the process's end: vNodes lives in another unit, so at this point of the static
// destruction it may already be gone.
class CNetCleanup {
public:
    ~CNetCleanup() {
        for (SOCKET hListenSocket : vhListenSocket) {
            if (hListenSocket != INVALID_SOCKET && !CloseSocket(hListenSocket))
                OutputDebugStringF("closesocket(hListenSocket) failed with error %d\n", errno);
        }
    }
} instance_of_cnetcleanup;

}  // namespace

bool BindListenPort(const CService& addrBind, std::string& strError) {
    strError = "";

    struct sockaddr_storage sockaddr;
    socklen_t len = sizeof(sockaddr);
    if (!addrBind.GetSockAddr(reinterpret_cast<struct sockaddr*>(&sockaddr), &len)) {
        strError = strprintf("Error: bind address family for %s not supported", addrBind.ToString().c_str());
        OutputDebugStringF("%s\n", strError.c_str());
        return false;
    }

    const int fd = socket(reinterpret_cast<struct sockaddr*>(&sockaddr)->sa_family, SOCK_STREAM | SOCK_CLOEXEC,
                          IPPROTO_TCP);
    if (fd < 0) {
        strError = strprintf("Error: Couldn't open socket for incoming connections (socket returned error %d)", errno);
        OutputDebugStringF("%s\n", strError.c_str());
        return false;
    }
    SOCKET hListenSocket = static_cast<SOCKET>(fd);

    // Writes to closed connections never raise a signal here (every send passes
    // MSG_NOSIGNAL); a restarted node may bind while old connections linger.
    const int nOne = 1;
    setsockopt(fd, SOL_SOCKET, SO_REUSEADDR, &nOne, sizeof(nOne));
    if (!SetSocketNonBlocking(hListenSocket, true)) {
        strError = strprintf("Error: Couldn't set properties on socket for incoming connections (error %d)", errno);
        OutputDebugStringF("%s\n", strError.c_str());
        CloseSocket(hListenSocket);
        return false;
    }
    // IPv4 is bound on a socket of its own.
    if (addrBind.IsIPv6()) setsockopt(fd, IPPROTO_IPV6, IPV6_V6ONLY, &nOne, sizeof(nOne));

    if (bind(fd, reinterpret_cast<struct sockaddr*>(&sockaddr), len) == SOCKET_ERROR) {
        const int nErr = errno;
        if (nErr == EADDRINUSE)
            strError = strprintf(_("Unable to bind to %s on this computer. mosVantrel is probably already running."),
                                 addrBind.ToString().c_str());
        else
            strError = strprintf(_("Unable to bind to %s on this computer (bind returned error %d, %s)"),
                                 addrBind.ToString().c_str(), nErr, strerror(nErr));
        OutputDebugStringF("%s\n", strError.c_str());
        CloseSocket(hListenSocket);
        return false;
    }
    OutputDebugStringF("Bound to %s\n", addrBind.ToString().c_str());

    if (listen(fd, 128) == SOCKET_ERROR) {
        strError = strprintf("Error: Listening for incoming connections failed (listen returned error %d)", errno);
        OutputDebugStringF("%s\n", strError.c_str());
        CloseSocket(hListenSocket);
        return false;
    }

    vhListenSocket.push_back(hListenSocket);
    if (addrBind.IsRoutable() && fDiscover) AddLocal(addrBind, LOCAL_BIND);
    return true;
}

void StartNode(void*) {
    RenameThread("mosVantrel-start");

    if (semOutbound == nullptr) {
        const int nMaxOutbound =
            static_cast<int>(std::min<int64_t>(MAX_OUTBOUND_CONNECTIONS, MaxConnections()));
        semOutbound = new CSemaphore(nMaxOutbound);
    }

    if (fDiscover) {
        DiscoverInterfaces();
        if (!IsLimited(NET_IPV4)) NewThread(ThreadGetMyExternalIP, nullptr);
    }

    if (!GetBoolArg("-dnsseed", true))
        OutputDebugStringF("DNS seeding disabled\n");
    else if (!NewThread(ThreadDNSAddressSeed, nullptr))
        OutputDebugStringF("Error: NewThread(ThreadDNSAddressSeed) failed\n");

    if (!NewThread(ThreadIRCSeed, nullptr)) OutputDebugStringF("Error: NewThread(ThreadIRCSeed) failed\n");
    if (!NewThread(ThreadSocketHandler, nullptr)) OutputDebugStringF("Error: NewThread(ThreadSocketHandler) failed\n");
    if (!NewThread(ThreadOpenAddedConnections, nullptr))
        OutputDebugStringF("Error: NewThread(ThreadOpenAddedConnections) failed\n");
    if (!NewThread(ThreadOpenConnections, nullptr))
        OutputDebugStringF("Error: NewThread(ThreadOpenConnections) failed\n");
    if (!NewThread(ThreadMessageHandler, nullptr))
        OutputDebugStringF("Error: NewThread(ThreadMessageHandler) failed\n");
    if (!NewThread(ThreadDumpAddress, nullptr)) OutputDebugStringF("Error; NewThread(ThreadDumpAddress) failed\n");

    if (!GetBoolArg("-staking", true)) OutputDebugStringF("Staking disabled\n");
}

namespace {

// One line for each kind of thread still counted, in the order of the slots' report.
void ReportThreadsStillRunning() {
    if (vnThreadsRunning[THREAD_SOCKETHANDLER] > 0) OutputDebugStringF("ThreadSocketHandler still running\n");
    if (vnThreadsRunning[THREAD_OPENCONNECTIONS] > 0) OutputDebugStringF("ThreadOpenConnections still running\n");
    if (vnThreadsRunning[THREAD_MESSAGEHANDLER] > 0) OutputDebugStringF("ThreadMessageHandler still running\n");
    if (vnThreadsRunning[THREAD_RPCLISTENER] > 0) OutputDebugStringF("ThreadRPCListener still running\n");
    if (vnThreadsRunning[THREAD_RPCHANDLER] > 0) OutputDebugStringF("ThreadsRPCServer still running\n");
    if (vnThreadsRunning[THREAD_DNSSEED] > 0) OutputDebugStringF("ThreadDNSAddressSeed still running\n");
    if (vnThreadsRunning[THREAD_ADDEDCONNECTIONS] > 0)
        OutputDebugStringF("ThreadOpenAddedConnections still running\n");
    if (vnThreadsRunning[THREAD_DUMPADDRESS] > 0) OutputDebugStringF("ThreadDumpAddresses still running\n");
    if (vnThreadsRunning[THREAD_MINTER] > 0) OutputDebugStringF("ThreadStakeMiner still running\n");
}

}  // namespace

bool StopNode() {
    OutputDebugStringF("StopNode()\n");
    fShutdown = true;
    WakeShutdownSleepers();
    {
        LOCK(cs_main);
        nTransactionsUpdated++;
    }
    // Real time: the wait must end even while a test has stopped the clock.
    const int64_t nStart = GetTimeMillis();

    if (semOutbound != nullptr) {
        for (int i = 0; i < MAX_OUTBOUND_CONNECTIONS; i++) semOutbound->give();
    }
    // The RPC server ends its listener and handler threads on its own stop.
    if (void (*pfnStop)() = pfnRPCServerStop.load()) pfnStop();

    // A thread that sleeps or waits uncounted (the connection opener between attempts) counts
    // itself again for the moment it takes to see the flag and end: once every counter was
    // seen at zero, none is reported, even if one of those is counted again by now.
    bool fAllSeenStopped = false;
    while (!(fAllSeenStopped = CountThreadsRunning() == 0) && GetTimeMillis() - nStart <= STOPNODE_WAIT_SECONDS * 1000)
        MilliSleep(20);
    // Its verifiers would otherwise still touch the signature cache while the process exits.
    StopBlockLookAhead();

    if (!fAllSeenStopped) ReportThreadsStillRunning();

    // The message handler ends between two messages once it sees the flag, and the RPC
    // handlers once their stop hook ran: these waits end.
    while (vnThreadsRunning[THREAD_MESSAGEHANDLER] > 0 || vnThreadsRunning[THREAD_RPCHANDLER] > 0) MilliSleep(20);
    MilliSleep(50);
    DumpAddresses();
    return true;
}

void MapPort() {}

namespace {

// A thread that cannot go on for want of memory: passed on, the exception would end the
// process with neither the wallet nor the index flushed. What is said may itself find no
// memory; the stop is asked for all the same.
void StopForWantOfMemory(std::bad_alloc& e, const char* pszName, const std::string& strWhere) {
    try {
        PrintExceptionContinue(&e, strWhere.c_str());
        const std::string strMessage =
            strprintf(_("Error: Out of memory in %s. mosVantrel stops; start it again once memory is free.").c_str(),
                      pszName);
        SetMiscWarning(strMessage);
        OutputDebugStringF("*** %s\n", strMessage.c_str());
        uiInterface.ThreadSafeMessageBox(strMessage, "mosVantrel", STYLE_ERROR);
    } catch (const std::bad_alloc&) {
        fputs("*** Error: Out of memory in a network thread; stopping.\n", stderr);
    }
    StartShutdown();
}

}  // namespace

void RunCountedThread(const char* pszThreadName, ThreadSlot slot, const char* pszName, void (*pfnBody)(void*),
                      void* parg, bool fReportOthers) {
    RenameThread(pszThreadName);
    vnThreadsRunning[slot]++;
    const std::string strWhere = std::string(pszName) + "()";
    try {
        pfnBody(parg);
    } catch (std::bad_alloc& e) {
        vnThreadsRunning[slot]--;
        StopForWantOfMemory(e, pszName, strWhere);
        return;
    } catch (std::exception& e) {
        vnThreadsRunning[slot]--;
        PrintException(&e, strWhere.c_str());
    } catch (...) {
        vnThreadsRunning[slot]--;
        if (fReportOthers) PrintException(nullptr, strWhere.c_str());
        throw;
    }
    vnThreadsRunning[slot]--;
    OutputDebugStringF("%s exited\n", pszName);
}

void SetRPCServerStopHook(void (*pfnStopRPC)()) { pfnRPCServerStop = pfnStopRPC; }
