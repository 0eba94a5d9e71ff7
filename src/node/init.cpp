// Start-up: the settings made from the options, the data-directory lock and the log
// banner (steps 1 to 7 of AppInit2). The steps from the databases on are in
// init_services.cpp. See init.h for the contract.
#include "node/init.h"

#include <signal.h>
#include <sys/stat.h>

#include <cctype>
#include <cstdio>
#include <ctime>
#include <memory>

#include <boost/filesystem/operations.hpp>
#include <boost/filesystem/path.hpp>
#include <boost/interprocess/sync/file_lock.hpp>
#include <openssl/crypto.h>

#include "chain/blockfile.h"
#include "chain/chainstate.h"
#include "chain/syncpoint.h"
#include "chain/txcheck.h"
#include "net/msg_handshake.h"
#include "net/netbase.h"
#include "node/layerhooks.h"
#include "node/shutdown.h"
#include "support/globals.h"
#include "support/logging.h"
#include "support/options.h"
#include "support/strencodings.h"
#include "support/timedata.h"
#include "support/ui_interface.h"
#include "support/version.h"
#include "wallet/db.h"
#include "wallet/wallet.h"

namespace fs = boost::filesystem;

StartupState startupState;
CWallet* pwalletMain = nullptr;

namespace {

// The fee above which the user is warned that every payment will cost this much.
const int64_t kHighPayTxFee = 25000000;

}  // namespace

void ReportInitError(const std::string& strMessage)
{
    uiInterface.ThreadSafeMessageBox(strMessage, _("mosVantrel"), STYLE_ERROR);
}

void ReportInitWarning(const std::string& strMessage)
{
    uiInterface.ThreadSafeMessageBox(strMessage, _("mosVantrel"), STYLE_WARNING);
}

void ExplainFailedStart()
{
    const std::string strLowDisk = _("Warning: Disk space is low!");
    if (GetMiscWarning() == strLowDisk) return;
    // A start may have failed because the data directory could not be made; asking for it
    // again would throw the same error out of the handler that reports the failure.
    fs::path pathDataDir;
    try {
        pathDataDir = GetDataDir();
    } catch (const fs::filesystem_error&) {
        return;
    }
    boost::system::error_code ec;
    const fs::space_info space = fs::space(pathDataDir, ec);
    if (ec || space.available >= nMinDiskSpace) return;
    ReportInitError(strprintf(_("The disk that holds the data directory %s has too little space left: %llu kB "
                                "free, at least %llu kB are needed. Free some space and start mosVantrel again.")
                                  .c_str(),
                              pathDataDir.string().c_str(), (unsigned long long)(space.available / 1024),
                              (unsigned long long)(nMinDiskSpace / 1024)));
}

void InstallSignalHandlers()
{
    umask(077);

    struct sigaction sa;
    sa.sa_handler = HandleSIGTERM;
    sigemptyset(&sa.sa_mask);
    sa.sa_flags = 0;
    sigaction(SIGTERM, &sa, nullptr);
    sigaction(SIGINT, &sa, nullptr);

    struct sigaction sa_hup;
    sa_hup.sa_handler = HandleSIGHUP;
    sigemptyset(&sa_hup.sa_mask);
    sa_hup.sa_flags = 0;
    sigaction(SIGHUP, &sa_hup, nullptr);
}

void ApplyChainPolicySettings()
{
    nNodeLifespan = (int)GetArg("-addrlifespan", 7);
    fUseFastIndex = GetBoolArg("-fastindex", true);
    nMinerSleep = (unsigned int)GetArg("-minersleep", 500);

    CheckpointsMode = CHECKPOINTS_STRICT;
    const std::string strCpMode = GetArg("-cppolicy", "strict");
    if (strCpMode == "strict") CheckpointsMode = CHECKPOINTS_STRICT;
    if (strCpMode == "advisory") CheckpointsMode = CHECKPOINTS_ADVISORY;
    if (strCpMode == "permissive") CheckpointsMode = CHECKPOINTS_PERMISSIVE;

    nDerivationMethodIndex = 0;

    fTestNet = GetBoolArg("-testnet");
    // The test network has no DNS seeds, so it finds its peers over IRC unless told not to.
    if (fTestNet) SoftSetBoolArg("-irc", true);
}

void ApplyOptionInterplay()
{
    // Binding to an address means the user wants to listen.
    if (mapArgs.count("-bind")) SoftSetBoolArg("-listen", true);

    if (mapArgs.count("-connect") && mapMultiArgs["-connect"].size() > 0) {
        // Only the named peers: no seeding, and nobody else to accept.
        SoftSetBoolArg("-dnsseed", false);
        SoftSetBoolArg("-listen", false);
    }

    // Behind a proxy, listening would reveal the node's own address.
    if (mapArgs.count("-proxy")) SoftSetBoolArg("-listen", false);

    if (!GetBoolArg("-listen", true)) {
        // Without listening there is no reason to map a port or announce an address.
        SoftSetBoolArg("-upnp", false);
        SoftSetBoolArg("-discover", false);
    }

    // The user named the public address; do not guess another.
    if (mapArgs.count("-externalip")) SoftSetBoolArg("-discover", false);

    // Salvaged keys need their transactions found again.
    if (GetBoolArg("-salvagewallet")) SoftSetBoolArg("-rescan", true);
}

bool ApplyRunTimeSettings()
{
    fDebug = GetBoolArg("-debug");
    fDebugNet = fDebug ? true : GetBoolArg("-debugnet");

    bitdb.fDetachOnFlush = GetBoolArg("-detachdb", false);
    fDaemon = false;
    fServer = GetBoolArg("-server");

    fPrintToConsole = GetBoolArg("-printtoconsole");
    fPrintToDebugger = GetBoolArg("-printtodebugger");
    fLogTimestamps = GetBoolArg("-logtimestamps");

    if (mapArgs.count("-timeout")) {
        const int64_t nNewTimeout = GetArg("-timeout", (int64_t)5000);
        if (nNewTimeout > 0 && nNewTimeout < 600000) nConnectTimeout = (int)nNewTimeout;
    }

    if (mapArgs.count("-paytxfee")) {
        if (!ParseMoney(mapArgs["-paytxfee"], nTransactionFee)) {
            ReportInitError(strprintf(_("Invalid amount for -paytxfee=<amount>: '%s'").c_str(),
                                      mapArgs["-paytxfee"].c_str()));
            return false;
        }
        if (nTransactionFee > kHighPayTxFee)
            ReportInitWarning(_("Warning: -paytxfee is set very high! This is the transaction fee you will pay "
                                "if you send a transaction."));
    }

    fConfChange = GetBoolArg("-confchange", false);
    fEnforceCanonical = GetBoolArg("-enforcecanonical", true);

    if (mapArgs.count("-mininput")) {
        if (!ParseMoney(mapArgs["-mininput"], nMinimumInputValue)) {
            ReportInitError(strprintf(_("Invalid amount for -mininput=<amount>: '%s'").c_str(),
                                      mapArgs["-mininput"].c_str()));
            return false;
        }
    }
    return true;
}

bool CheckWalletFileName()
{
    startupState.strDataDir = GetDataDir().string();
    startupState.strWalletFileName = GetArg("-wallet", "wallet.dat");
    const std::string& strName = startupState.strWalletFileName;

    // A bare file name gives itself back from its stem and extension; any directory part
    // is lost on the way. "." and ".." survive that test but name directories, the second
    // one outside the data directory, so they are refused too.
    const fs::path pathName(strName);
    const bool fBareName = pathName.stem().string() + pathName.extension().string() == strName;
    if (!fBareName || strName == "." || strName == "..") {
        ReportInitError(strprintf(_("Wallet %s resides outside data directory %s.").c_str(), strName.c_str(),
                                  startupState.strDataDir.c_str()));
        return false;
    }
    return true;
}

bool LockDataDirectory()
{
    const fs::path pathLockFile = GetDataDir() / ".lock";
    // The lock object needs an existing file; a failure to create it shows in the lock.
    FILE* file = fopen(pathLockFile.string().c_str(), "a");
    if (file) fclose(file);

    // Created once and never released: the lock, and the open file that holds it, end
    // with the process. Throws when the file cannot be opened at all.
    static std::unique_ptr<boost::interprocess::file_lock> lock;
    if (!lock) lock.reset(new boost::interprocess::file_lock(pathLockFile.string().c_str()));

    if (!lock->try_lock()) {
        ReportInitError(strprintf(_("Cannot obtain a lock on data directory %s.  mosVantrel is probably already "
                                    "running.").c_str(),
                                  startupState.strDataDir.c_str()));
        return false;
    }
    return true;
}

void WriteStartupBanner()
{
    if (GetBoolArg("-shrinkdebugfile", !fDebug)) ShrinkDebugFile();
    OutputDebugStringF("\n\n\n\n\n\n\n\n\n\n\n\n\n\n\n\n\n\n\n\n");
    OutputDebugStringF("mosVantrel version %s (%s)\n", FormatFullVersion().c_str(), CLIENT_DATE.c_str());
    OutputDebugStringF("Using OpenSSL version %s\n", OpenSSL_version(OPENSSL_VERSION));
    if (!fLogTimestamps) {
        const time_t nNow = (time_t)GetTime();
        struct tm tmNow;
        gmtime_r(&nNow, &tmNow);
        char pszTime[200];
        if (strftime(pszTime, sizeof(pszTime), "%x %H:%M:%S", &tmNow) == 0) pszTime[0] = '\0';
        OutputDebugStringF("Startup time: %s\n", pszTime);
    }
    OutputDebugStringF("Default data directory %s\n", GetDefaultDataDir().string().c_str());
    OutputDebugStringF("Used data directory %s\n", startupState.strDataDir.c_str());
    startupState.strErrors.clear();
}

bool CheckPortOption(const std::string& strOption)
{
    if (!mapArgs.count(strOption)) return true;
    const std::string& strValue = mapArgs[strOption];
    // Read strictly: a port taken as a 16-bit number would wrap 65536 to 0 and 56740x
    // to 56740, and the node would listen or connect somewhere the user never asked for.
    bool fValid = !strValue.empty() && strValue.size() <= 5;
    for (char c : strValue) fValid = fValid && isdigit((unsigned char)c);
    const long nPort = fValid ? strtol(strValue.c_str(), nullptr, 10) : 0;
    if (!fValid || nPort < 1 || nPort > 65535) {
        ReportInitError(strprintf(_("Invalid port for %s: '%s' (allowed are 1 to 65535)").c_str(), strOption.c_str(),
                                  strValue.c_str()));
        return false;
    }
    return true;
}

bool AppInit2()
{
    ConnectLayerHooks();
    InstallSignalHandlers();
    ApplyChainPolicySettings();
    ApplyOptionInterplay();
    if (!ApplyRunTimeSettings()) return false;
    if (!CheckWalletFileName()) return false;
    if (!LockDataDirectory()) return false;
    WriteStartupBanner();
    // Written once the lock is ours, so a refused second instance never replaces the
    // running node's pid file.
    WriteOwnPidFile();
    return StartNodeServices();
}
