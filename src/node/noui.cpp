#include "node/noui.h"

#include <cstdio>

#include "net/localaddr.h"
#include "node/init.h"
#include "node/rpcdefaults.h"
#include "support/globals.h"
#include "support/logging.h"
#include "support/options.h"
#include "support/ui_interface.h"
#include "support/version.h"

void noui_ThreadSafeMessageBox(const std::string& message, const std::string& caption, int /*style*/)
{
    // Without a GUI nobody can answer a box, so errors and warnings look alike.
    OutputDebugStringF("%s: %s\n", caption.c_str(), message.c_str());
    fprintf(stderr, "%s: %s\n", caption.c_str(), message.c_str());
}

bool noui_ThreadSafeAskFee(int64_t /*nFeeRequired*/, const std::string& /*strCaption*/)
{
    return true;
}

void noui_connect()
{
    uiInterface.ThreadSafeMessageBox.connect(noui_ThreadSafeMessageBox);
    uiInterface.ThreadSafeAskFee.connect(noui_ThreadSafeAskFee);
}

std::string HeadlessStartLine()
{
    const std::string strP2P = GetBoolArg("-listen", true) ? strprintf("P2P port %u", (unsigned)GetListenPort())
                                                          : std::string("P2P not listening");
    // A listener that failed without refusing (a certificate it could not load) leaves the
    // node running without RPC: the line must not name a port nothing listens on.
    std::string strRPC = "RPC off (-server)";
    if (fServer)
        strRPC = startupState.fRPCListening
                     ? strprintf("RPC port %lld", (long long)GetArg("-rpcport", (int64_t)DefaultRPCPort(fTestNet)))
                     : std::string("RPC not listening (see debug.log)");
    return strprintf("mosVantrel %s on the %s network: data directory %s, log %s, %s, %s. "
                     "Ctrl-C or the RPC command stop ends it.",
                     FormatFullVersion().c_str(), fTestNet ? "test" : "main", GetDataDir().string().c_str(),
                     (GetDataDir() / "debug.log").string().c_str(), strP2P.c_str(), strRPC.c_str());
}

std::string HeadlessStopLine()
{
    return "mosVantrel stopped.";
}
