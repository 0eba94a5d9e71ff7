// Start-up: the settings made from the options, the data-directory lock and the log
// banner (steps 1 to 7 of AppInit2). The steps from the databases on are in
// init_services.cpp. See init.h for the contract.
#include "node/init.h"

#include <pthread.h>
#include <pwd.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <memory>
#include <regex>
#include <utility>
#include <vector>

#include <boost/filesystem/operations.hpp>
#include <boost/filesystem/path.hpp>
#include <boost/interprocess/exceptions.hpp>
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

    // A blocked signal is inherited across exec, and some launchers start programs with
    // the signals they read themselves (through a signalfd) still blocked: the node would
    // then never see the stop a service manager sends, and end only by its SIGKILL, with
    // neither wallet nor index flushed. No other thread of the node runs yet, so those
    // made later inherit the unblocked mask.
    sigset_t setHandled;
    sigemptyset(&setHandled);
    sigaddset(&setHandled, SIGTERM);
    sigaddset(&setHandled, SIGINT);
    sigaddset(&setHandled, SIGHUP);
    pthread_sigmask(SIG_UNBLOCK, &setHandled, nullptr);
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
    const int nCreateError = file ? 0 : errno;
    if (file) fclose(file);

    // Created once and never released: the lock, and the open file that holds it, end
    // with the process. A file that cannot be opened at all is a data directory this user
    // may not write (one made by another user, or on a read-only disk); the lock's own
    // error would only say that no such file exists.
    static std::unique_ptr<boost::interprocess::file_lock> lock;
    try {
        if (!lock) lock.reset(new boost::interprocess::file_lock(pathLockFile.string().c_str()));
    } catch (const boost::interprocess::interprocess_exception& e) {
        const std::string strFile = pathLockFile.string();
        const std::string strWhy = nCreateError ? strerror(nCreateError) : e.what();
        if (nCreateError == EACCES || nCreateError == EPERM || nCreateError == EROFS)
            ReportInitError(strprintf(_("Cannot open the lock file %s: %s. The data directory must be readable and "
                                        "writable by the user who runs mosVantrel.")
                                          .c_str(),
                                      strFile.c_str(), strWhy.c_str()));
        else
            ReportInitError(strprintf(_("Cannot open the lock file %s: %s.").c_str(), strFile.c_str(), strWhy.c_str()));
        return false;
    }

    if (!lock->try_lock()) {
        ReportInitError(strprintf(_("Cannot obtain a lock on data directory %s.  mosVantrel is probably already "
                                    "running.").c_str(),
                                  startupState.strDataDir.c_str()));
        return false;
    }
    return true;
}

namespace {

// The name of the user `uid`, or its number where the system knows no name.
std::string UserName(uid_t uid)
{
    struct passwd pw;
    struct passwd* pResult = nullptr;
    char buffer[4096];
    if (getpwuid_r(uid, &pw, buffer, sizeof(buffer), &pResult) == 0 && pResult != nullptr) return pw.pw_name;
    return std::to_string((unsigned long)uid);
}

// Why this process may not use `path` as `nMode` asks, or empty when it may, when the path
// is absent, or when it is not a directory where `nMode` asks for one (a search, X_OK):
// the step that opens it reports that in its own words.
std::string AccessError(const fs::path& path, int nMode)
{
    struct stat st;
    if (stat(path.c_str(), &st) != 0) return errno == ENOENT ? std::string() : strerror(errno);
    if ((nMode & X_OK) && !S_ISDIR(st.st_mode)) return std::string();
    if (access(path.c_str(), nMode) == 0) return std::string();
    return strerror(errno);
}

}  // namespace

bool CheckDataDirectoryAccess()
{
    const fs::path pathDataDir = GetDataDir();
    // What the node must read and write: the directory itself (new block files, peers.dat
    // and the wallet are made beside the old ones), the database environment, the block
    // index and the block files. The wallet file has its own check (WalletFileUsable).
    std::vector<std::pair<fs::path, int>> checks = {{pathDataDir, R_OK | W_OK | X_OK},
                                                    {pathDataDir / "database", R_OK | W_OK | X_OK},
                                                    {pathDataDir / "db.log", R_OK | W_OK},
                                                    {pathDataDir / "txleveldb", R_OK | W_OK | X_OK}};
    static const std::regex reBlockFile("blk[0-9]{4,}\\.dat");
    boost::system::error_code ec;
    for (fs::directory_iterator it(pathDataDir, ec), end; !ec && it != end; it.increment(ec))
        if (std::regex_match(it->path().filename().string(), reBlockFile)) checks.push_back({it->path(), R_OK | W_OK});
    for (const char* pszDir : {"database", "txleveldb"})
        for (fs::directory_iterator it(pathDataDir / pszDir, ec), end; !ec && it != end; it.increment(ec))
            checks.push_back({it->path(), R_OK | W_OK});

    for (const auto& check : checks) {
        const std::string strError = AccessError(check.first, check.second);
        if (strError.empty()) continue;
        // A file of another user's run (one started with sudo, say) would otherwise be
        // reported as a database environment to recover by removing it, as an exception
        // from the index, or not at all until a block cannot be stored.
        struct stat st;
        if (stat(check.first.c_str(), &st) == 0 && st.st_uid != geteuid())
            ReportInitError(strprintf(_("Cannot read and write %s: %s. It belongs to user %s, and mosVantrel runs "
                                        "as user %s: start mosVantrel as the user who owns the data directory, or "
                                        "give that user its files.")
                                          .c_str(),
                                      check.first.string().c_str(), strError.c_str(), UserName(st.st_uid).c_str(),
                                      UserName(geteuid()).c_str()));
        else
            ReportInitError(strprintf(_("Cannot read and write %s: %s.").c_str(), check.first.string().c_str(),
                                      strError.c_str()));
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
    if (!CheckDataDirectoryAccess()) return false;
    // Written once the lock is ours, so a refused second instance never replaces the
    // running node's pid file.
    WriteOwnPidFile();
    return StartNodeServices();
}
