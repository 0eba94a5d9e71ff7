// Start-up of the wallet: the check of the wallet file, loading or creating it, its
// upgrade, the first-run default key, the registration with the chain, the rescan of what
// it missed and the re-acceptance of its unconfirmed transactions.
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstring>
#include <limits>
#include <regex>
#include <string>

#include <boost/filesystem/operations.hpp>

#include "chain/chainstate.h"
#include "chain/walletregistry.h"
#include "node/init.h"
#include "primitives/block.h"
#include "support/logging.h"
#include "support/options.h"
#include "support/random.h"
#include "support/sync.h"
#include "support/timedata.h"
#include "support/ui_interface.h"
#include "support/version.h"
#include "wallet/db.h"
#include "wallet/wallet.h"
#include "wallet/walletdb.h"

namespace {

void AppendStartupError(const std::string& strError)
{
    startupState.strErrors += strError + "\n";
}

// Step 13, item 3: the load result in words. False when start-up must stop at once.
bool HandleLoadResult(int nLoadWalletRet)
{
    switch (nLoadWalletRet) {
    case LOAD_OK: return true;
    case LOAD_CORRUPT: AppendStartupError(_("Error loading wallet.dat: Wallet corrupted")); return true;
    case LOAD_RECORD_ERRORS:
        ReportInitWarning(_("Warning: error reading wallet.dat! All keys read correctly, but transaction data or "
                            "address book entries might be missing or incorrect."));
        return true;
    case LOAD_TOO_NEW:
        AppendStartupError(_("Error loading wallet.dat: Wallet requires newer version of mosVantrel"));
        return true;
    case LOAD_NEEDS_REWRITE:
        AppendStartupError(_("Wallet needed to be rewritten: restart mosVantrel to complete"));
        OutputDebugStringF("%s", startupState.strErrors.c_str());
        ReportInitError(startupState.strErrors);
        return false;
    default: AppendStartupError(_("Error loading wallet.dat")); return true;
    }
}

// A wallet that could not be read as it is must not be upgraded, given keys, registered
// with the chain, rescanned or staked with: every one of those writes to the file. The
// errors are reported now and start-up stops with the file as it was.
bool StopOnWalletErrors()
{
    if (startupState.strErrors.empty()) return false;
    OutputDebugStringF("%s", startupState.strErrors.c_str());
    ReportInitError(startupState.strErrors);
    return true;
}

// Step 13, item 4.
void UpgradeWallet(bool fFirstRun)
{
    if (!GetBoolArg("-upgradewallet", fFirstRun)) return;
    // Held to the range of a version: cut to its low 32 bits, 4294967297 read as 1 and was
    // refused as a downgrade.
    const int64_t nAsked = GetArg("-upgradewallet", (int64_t)0);
    int nMaxVersion = (int)std::clamp<int64_t>(nAsked, std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
    if (nMaxVersion == 0) {
        OutputDebugStringF("Performing wallet upgrade to %i\n", FEATURE_LATEST);
        nMaxVersion = CLIENT_VERSION;
        pwalletMain->SetMinVersion(FEATURE_LATEST);
    } else {
        OutputDebugStringF("Allowing wallet upgrade up to %i\n", nMaxVersion);
    }
    if (nMaxVersion < pwalletMain->GetVersion()) AppendStartupError(_("Cannot downgrade wallet"));
    pwalletMain->SetMaxVersion(nMaxVersion);
}

// Step 13, item 5: a new wallet's default key, with an address-book entry of its own.
void CreateDefaultKey()
{
    RandAddSeedPerfmon();
    LOCK(pwalletMain->cs_wallet);
    CPubKey newDefaultKey;
    if (!pwalletMain->GetKeyFromPool(newDefaultKey, false)) return;
    pwalletMain->SetDefaultKey(newDefaultKey);
    if (!pwalletMain->SetAddressBookName(newDefaultKey.GetID(), ""))
        AppendStartupError(_("Cannot write default address"));
}

// Step 14, item 2: where the wallet last followed the chain. A locator block off the main
// chain means the chain reorganised since: its first hash on the main chain is the start.
// *pfRecorded tells whether the wallet file holds a locator at all.
CBlockIndex* RescanStart(bool* pfRecorded)
{
    CBlockIndex* pindexRescan = pindexBest;
    CWalletDB walletdb(startupState.strWalletFileName);
    CBlockLocator locator;
    *pfRecorded = walletdb.ReadBestBlock(locator);
    if (GetBoolArg("-rescan")) return pindexGenesisBlock;
    if (*pfRecorded) {
        pindexRescan = pindexGenesisBlock;
        for (const uint256& hash : locator.vHave) {
            auto mi = mapBlockIndex.find(hash);
            if (mi == mapBlockIndex.end()) continue;
            CBlockIndex* pindex = mi->second;
            if (pindex->pnext != nullptr || pindex == pindexBest) {
                pindexRescan = pindex;
                break;
            }
        }
    }
    return pindexRescan;
}

// Set once start-up's rescan has ended: before that the main wallet may not have followed
// the chain to its tip, and its locator must not say it has.
std::atomic<bool> fWalletCaughtUp{false};

// Step 14, item 3.
void RescanWallet()
{
    bool fRecorded = false;
    CBlockIndex* pindexRescan = RescanStart(&fRecorded);
    if (pindexBest && pindexRescan && pindexRescan != pindexBest && pindexBest->nHeight > pindexRescan->nHeight) {
        uiInterface.InitMessage(_("Rescanning..."));
        OutputDebugStringF("Rescanning last %i blocks (from block %i)...\n", pindexBest->nHeight - pindexRescan->nHeight,
                           pindexRescan->nHeight);
        const int64_t nStart = GetMillisecondTime();
        CWallet::UnreadBlocks unread;
        pwalletMain->ScanForWalletTransactions(pindexRescan, true, &unread);
        OutputDebugStringF(" rescan      %15lldms\n", (long long)(GetMillisecondTime() - nStart));
        // The blocks left out are named in the log only; what they paid the wallet is missing
        // from its balance and history, which the user is to know beside them.
        if (unread.nCount > 0) {
            const std::string strWarning = "Warning: The rescan " + unread.Consequence() + ".";
            SetMiscWarning(strWarning);
            ReportInitWarning(strWarning);
        }
    }
    // A wallet that has only seen initial downloads has no locator, and without one no later
    // start rescans: a transaction whose block reached the index just before the process was
    // killed, and the wallet not, would stay missing for good.
    fWalletCaughtUp = true;
    if (!fRecorded) RecordBestChainInWallets();
}

// A name that the node gives a file or directory of its own in the data directory. A wallet
// under such a name is destroyed by its owner: the address file replaces it at shutdown,
// the import of "bootstrap.dat" moves it aside while it is open, the block store appends
// blocks to it once the chain reaches its number; one that exists already is none of the
// wallet's to verify or salvage.
bool IsNodeFileName(const std::string& strName)
{
    namespace fs = boost::filesystem;
    static const char* const kNodeFiles[] = {"peers.dat", "debug.log", "db.log",   ".lock",
                                             "bootstrap.dat", "bootstrap.dat.old", "database", "txleveldb"};
    for (const char* pszFile : kNodeFiles)
        if (strName == pszFile) return true;
    // "blk%04u.dat": four digits or more.
    static const std::regex reBlockFile("blk[0-9]{4,}\\.dat");
    if (std::regex_match(strName, reBlockFile)) return true;
    const fs::path pathWallet = GetDataDir() / strName;
    return pathWallet == GetConfigFile() || pathWallet == GetPidFile();
}

// A wallet file the node could not use as it stands: a link whose target is missing (a
// volume not mounted, a file moved away) would have a new, empty wallet created through it,
// and a file the node may not read and write would be taken for damaged and salvaged.
bool WalletFileUsable(const std::string& strWalletFile)
{
    namespace fs = boost::filesystem;
    const fs::path pathWallet = GetDataDir() / strWalletFile;
    boost::system::error_code ec;
    // A name the system refuses (one longer than a file name may be) is said so here; every
    // later look at the file would end start-up with an exception.
    fs::symlink_status(pathWallet, ec);
    if (ec && ec != boost::system::errc::no_such_file_or_directory) {
        ReportInitError(strprintf(_("Cannot read and write the wallet file %s: %s").c_str(), pathWallet.string().c_str(),
                                  ec.message().c_str()));
        return false;
    }
    if (fs::is_symlink(fs::symlink_status(pathWallet, ec)) && !fs::exists(pathWallet, ec)) {
        const fs::path pathTarget = fs::read_symlink(pathWallet, ec);
        ReportInitError(strprintf(_("The wallet file %s is a link to %s, which does not exist. No new wallet is "
                                    "made in its place: restore what the link points to, or remove the link to "
                                    "start a new wallet.")
                                      .c_str(),
                                  pathWallet.string().c_str(), pathTarget.string().c_str()));
        return false;
    }
    // A directory of the user's own under the wallet's name: the check of the file would
    // report it as a corrupt wallet that cannot be salvaged.
    if (fs::is_directory(pathWallet, ec)) {
        ReportInitError(strprintf(_("The wallet file %s is a directory; choose another name with -wallet.").c_str(),
                                  pathWallet.string().c_str()));
        return false;
    }
    if (fs::is_regular_file(pathWallet, ec) && access(pathWallet.string().c_str(), R_OK | W_OK) != 0) {
        const int nError = errno;
        ReportInitError(strprintf(_("Cannot read and write the wallet file %s: %s").c_str(),
                                  pathWallet.string().c_str(), strerror(nError)));
        return false;
    }
    return true;
}

}  // namespace

bool CheckWalletFile()
{
    const std::string& strWalletFile = startupState.strWalletFileName;
    // An empty name names the data directory itself.
    if (strWalletFile.empty()) {
        ReportInitError(_("The wallet file name given with -wallet is empty."));
        return false;
    }
    if (IsNodeFileName(strWalletFile)) {
        ReportInitError(strprintf(_("The wallet file name \"%s\" names a file the node keeps in the data directory %s "
                                    "for itself; choose another name with -wallet.")
                                      .c_str(),
                                  strWalletFile.c_str(), startupState.strDataDir.c_str()));
        return false;
    }
    if (!WalletFileUsable(strWalletFile)) return false;
    // A wallet ahead of the environment's log (its log files removed, as the message of a
    // failed environment open advises, or cut short) is whole, not damaged: verified and
    // salvaged as it stands, it would be moved aside with nothing found in it.
    bitdb.AdoptFileOfLostLog(strWalletFile);
    // The copy a salvage killed before it took the wallet's name left behind is of no use,
    // and holds the wallet's keys.
    const std::string strSalvageCopy = CWalletDB::SalvageCopyName(strWalletFile);
    boost::system::error_code ec;
    if (boost::filesystem::exists(GetDataDir() / strSalvageCopy, ec) &&
        bitdb.dbEnvHandle->dbremove(nullptr, strSalvageCopy.c_str(), nullptr, DB_AUTO_COMMIT) == 0)
        OutputDebugStringF("Removed %s, left by a salvage that did not end\n", strSalvageCopy.c_str());
    if (GetBoolArg("-salvagewallet")) {
        // Keys only: the transactions come back with a rescan. A salvage that failed said why
        // in debug.log alone, and the node ended with status 1 without a word.
        if (!CWalletDB::Recover(bitdb, strWalletFile, true)) {
            ReportInitError(strprintf(_("Salvaging the wallet file %s failed; debug.log in %s says why.").c_str(),
                                      strWalletFile.c_str(), startupState.strDataDir.c_str()));
            return false;
        }
    }
    if (!boost::filesystem::exists(GetDataDir() / strWalletFile)) return true;

    const SalvageFn recoverAll = static_cast<bool (*)(CDBEnv&, const std::string&)>(&CWalletDB::Recover);
    switch (bitdb.Verify(strWalletFile, recoverAll)) {
    case VERIFY_INTACT: return true;
    case VERIFY_SALVAGED:
        ReportInitWarning(strprintf(_("Warning: wallet.dat corrupt, data salvaged! Original wallet.dat saved as "
                                      "wallet.{timestamp}.bak in %s; if your balance or transactions are incorrect "
                                      "you should restore from a backup.")
                                        .c_str(),
                                    startupState.strDataDir.c_str()));
        return true;
    case VERIFY_UNSALVAGEABLE:
    default: ReportInitError(_("wallet.dat corrupt, salvage failed")); return false;
    }
}

void RecordBestChainInWallets()
{
    if (!fWalletCaughtUp) return;
    LOCK(cs_main);
    // Called from the shutdown too, which must go on to its end: a wallet that cannot be
    // written now only rescans a little more at the next start.
    try {
        if (pindexBest) SetBestChainInWallets(CBlockLocator(pindexBest));
    } catch (const std::exception& e) {
        OutputDebugStringF("RecordBestChainInWallets() : the best block was not recorded: %s\n", e.what());
    }
}

bool LoadMainWallet()
{
    uiInterface.InitMessage(_("Loading wallet..."));
    OutputDebugStringF("Loading wallet...\n");
    const int64_t nStart = GetMillisecondTime();

    bool fFirstRun = true;
    pwalletMain = new CWallet(startupState.strWalletFileName);
    const int nLoadWalletRet = pwalletMain->LoadWallet(fFirstRun);
    if (!HandleLoadResult(nLoadWalletRet)) return false;
    if (StopOnWalletErrors()) return false;

    UpgradeWallet(fFirstRun);
    if (StopOnWalletErrors()) return false;

    if (fFirstRun) CreateDefaultKey();

    OutputDebugStringF("%s", startupState.strErrors.c_str());
    OutputDebugStringF(" wallet      %15lldms\n", (long long)(GetMillisecondTime() - nStart));
    if (StopOnWalletErrors()) return false;

    RegisterWallet(pwalletMain);
    RescanWallet();
    // A pool left short by a larger -keypool than the last run's fills beside the node:
    // filled by the first call that takes a key, it held that call, and the chain lock the
    // call holds, for the whole refill (getinfo and every call behind it waited 11 s for
    // 20,000 keys).
    StartKeyPoolTopUp(*pwalletMain);
    return true;
}

void ReacceptMainWallet()
{
    if (pwalletMain) pwalletMain->ReacceptWalletTransactions();
}

void LogWalletSizes()
{
    if (!pwalletMain) return;
    LOCK(pwalletMain->cs_wallet);
    OutputDebugStringF("setKeyPool.size() = %zu\n", pwalletMain->setKeyPool.size());
    OutputDebugStringF("mapWallet.size() = %zu\n", pwalletMain->mapWallet.size());
    OutputDebugStringF("mapAddressBook.size() = %zu\n", pwalletMain->mapAddressBook.size());
}
