// Host and port text from options, "addnode", "connect" and RPC: splitting host from port
// and reading numeric addresses. Nothing here may resolve a name: lookups are refused, so
// the target never reaches the resolver or the network.
#include <cstring>

#include "fuzz.h"
#include "net/netbase.h"

static void InitHostPort() {
    FuzzQuietScratchDataDir();
    fNameLookup = false;
}

FUZZ_TARGET_INIT(hostport, InitHostPort) {
    const std::string strText(reinterpret_cast<const char*>(data), size);
    const std::string strC = strText.c_str();

    int nPort = 12345;
    std::string strHost;
    SplitHostPort(strText, nPort, strHost);
    FUZZ_ASSERT(nPort > 0 && nPort < 0x10000);
    FUZZ_ASSERT(strHost.size() <= strText.size());

    ParseNetwork(strText);

    std::vector<CNetAddr> vIP;
    if (LookupHost(strC.c_str(), vIP, 4, false)) {
        FUZZ_ASSERT(!vIP.empty() && vIP.size() <= 4);
        // A numeric address writes text that reads back to itself.
        for (const CNetAddr& addr : vIP) {
            std::vector<CNetAddr> vAgain;
            FUZZ_ASSERT(LookupHost(addr.ToStringIP().c_str(), vAgain, 1, false) && vAgain[0] == addr);
        }
    }
    CService service;
    if (LookupNumeric(strC.c_str(), service, 8333)) {
        CService again;
        FUZZ_ASSERT(LookupNumeric(service.ToStringIPPort().c_str(), again, 1) && again == service);
    }
    std::vector<CService> vService;
    if (Lookup(strC.c_str(), vService, 9, false, 3)) FUZZ_ASSERT(!vService.empty() && vService.size() <= 3);
    CService fromText(strC, 7, false);
    (void)fromText.ToString();
    CNetAddr addrText(strC, false);
    (void)addrText.ToString();
}
