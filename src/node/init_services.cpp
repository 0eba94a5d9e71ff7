// Start-up of the services (steps 8 to 17 of AppInit2): databases, network settings, the
// block index and its diagnostics, the wallet, block-file imports, peer addresses, the disk
// check and the threads. Steps whose code is not part of this build yet keep their place
// in the order and say in the log that they did nothing. See init.h for the contract.
#include "node/init.h"

#include <netinet/in.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <set>
#include <string>
#include <vector>

#include <boost/filesystem/operations.hpp>
#include <boost/filesystem/path.hpp>

#include "chain/blockfile.h"
#include "chain/blockindex.h"
#include "chain/chainstate.h"
#include "chain/import.h"
#include "chain/loadindex.h"
#include "chain/syncpoint.h"
#include "chain/txdb.h"
#include "mining/stakeminer.h"
#include "net/addrdb.h"
#include "net/addrman.h"
#include "net/descriptors.h"
#include "net/localaddr.h"
#include "net/netbase.h"
#include "net/netstart.h"
#include "net/outbound.h"
#include "node/shutdown.h"
#include "ombrin/selftest.h"
#include "primitives/block.h"
#include "rpc/server.h"
#include "support/globals.h"
#include "support/logging.h"
#include "support/netaddress.h"
#include "support/options.h"
#include "support/random.h"
#include "support/strencodings.h"
#include "support/sync.h"
#include "support/threads.h"
#include "support/timedata.h"
#include "support/ui_interface.h"
#include "wallet/db.h"

namespace fs = boost::filesystem;

namespace {

// How long start-up waits for the RPC listener to listen or refuse; it binds at once, so
// only a machine that has stalled takes longer, and then start-up goes on without waiting.
const int kRPCListenerStartMillis = 30000;

// Step 8: the Berkeley DB environment of the data directory; the wallet file's check
// follows in CheckWalletFile.
bool OpenDatabaseEnvironment()
{
    uiInterface.InitMessage(_("Verifying database integrity..."));
    if (!bitdb.OpenKeepingFile(GetDataDir(), startupState.strWalletFileName)) {
        ReportInitError(strprintf(_("Error initializing database environment %s! To recover, BACKUP THAT DIRECTORY, "
                                    "then remove everything from it except for wallet.dat.").c_str(),
                                  startupState.strDataDir.c_str()));
        return false;
    }
    return true;
}

}  // namespace

bool NamesAPortOutOfRange(const std::string& strAddress)
{
    // Where the address splitter takes the text after the last colon for a port.
    const size_t nColon = strAddress.find_last_of(':');
    if (nColon == std::string::npos) return false;
    const bool fBracketed = nColon > 0 && strAddress[0] == '[' && strAddress[nColon - 1] == ']';
    const bool fOtherColon = nColon > 0 && strAddress.find_last_of(':', nColon - 1) != std::string::npos;
    if (nColon != 0 && !fBracketed && fOtherColon) return false;
    const std::string strPort = strAddress.substr(nColon + 1);
    if (strPort.empty() || strPort.find_first_not_of("0123456789") != std::string::npos) return false;
    // Compared by its digits, so that no number is too long to read.
    const size_t nFirst = std::min(strPort.find_first_not_of('0'), strPort.size());
    const std::string strDigits = strPort.substr(nFirst);
    return strDigits.empty() || strDigits.size() > 5 || std::stol(strDigits) > 65535;
}

bool ApplyNetworkSettings()
{
    const int64_t nSocksVersion = GetArg("-socks", (int64_t)5);
    if (nSocksVersion != 4 && nSocksVersion != 5) {
        ReportInitError(strprintf(_("Unknown -socks proxy version requested: %i").c_str(), (int)nSocksVersion));
        return false;
    }
    if (!CheckPortOption("-port") || !CheckPortOption("-rpcport")) return false;
    // The peers the user names are looked up only when the node connects, where a port out
    // of range gives way to the default one without a word: 1.2.3.4:184444 would connect to
    // another port than the one meant.
    for (const char* pszOption : {"-connect", "-addnode", "-seednode"}) {
        if (!mapArgs.count(pszOption)) continue;
        for (const std::string& strPeer : mapMultiArgs[pszOption]) {
            if (!NamesAPortOutOfRange(strPeer)) continue;
            ReportInitError(strprintf(_("Invalid port in %s address: '%s' (allowed are 1 to 65535)").c_str(),
                                      pszOption, strPeer.c_str()));
            return false;
        }
    }

    if (mapArgs.count("-onlynet")) {
        std::set<enum Network> nets;
        for (const std::string& strNet : mapMultiArgs["-onlynet"]) {
            const enum Network net = ParseNetwork(strNet);
            if (net == NET_UNROUTABLE) {
                ReportInitError(strprintf(_("Unknown network specified in -onlynet: '%s'").c_str(), strNet.c_str()));
                return false;
            }
            nets.insert(net);
        }
        for (int n = 0; n < NET_MAX; n++) {
            const enum Network net = (enum Network)n;
            if (!nets.count(net)) SetLimited(net);
        }
    }

    CService addrProxy;
    bool fProxy = false;
    if (mapArgs.count("-proxy")) {
        addrProxy = CService(mapArgs["-proxy"], 9050);
        if (!addrProxy.IsValid() || NamesAPortOutOfRange(mapArgs["-proxy"])) {
            ReportInitError(strprintf(_("Invalid -proxy address: '%s'").c_str(), mapArgs["-proxy"].c_str()));
            return false;
        }
        if (!IsLimited(NET_IPV4)) SetProxy(NET_IPV4, addrProxy, (int)nSocksVersion);
        if (nSocksVersion > 4) {
            if (!IsLimited(NET_IPV6)) SetProxy(NET_IPV6, addrProxy, (int)nSocksVersion);
            SetNameProxy(addrProxy, (int)nSocksVersion);
        }
        fProxy = true;
    }

    // -tor=0 switches the onion proxy off; without -tor it is the general proxy.
    if (!(mapArgs.count("-tor") && mapArgs["-tor"] == "0") && (fProxy || mapArgs.count("-tor"))) {
        CService addrOnion;
        if (!mapArgs.count("-tor"))
            addrOnion = addrProxy;
        else
            addrOnion = CService(mapArgs["-tor"], 9050);
        if (!addrOnion.IsValid() || (mapArgs.count("-tor") && NamesAPortOutOfRange(mapArgs["-tor"]))) {
            ReportInitError(strprintf(_("Invalid -tor address: '%s'").c_str(), mapArgs["-tor"].c_str()));
            return false;
        }
        // Hidden services are reached only through SOCKS 5, whatever -socks says.
        SetProxy(NET_TOR, addrOnion, 5);
        SetReachable(NET_TOR);
    }

    // Before the databases open: the index library sizes its own share of files by the limit
    // it sees when it first opens one.
    LimitConnectionsToDescriptors();

    fNoListen = !GetBoolArg("-listen", true);
    fDiscover = GetBoolArg("-discover", true);
    fNameLookup = GetBoolArg("-dns", true);
    return true;
}

namespace {

// Opens one listening socket; a network the node may not use is skipped silently.
bool Bind(const CService& addrBind, bool fReportErrors)
{
    if (IsLimited(addrBind)) return false;
    std::string strError;
    if (!BindListenPort(addrBind, strError)) {
        if (fReportErrors) ReportInitError(strError);
        return false;
    }
    return true;
}

}  // namespace

bool OpenListeningSockets()
{
    if (fNoListen) return true;
    bool fBound = false;
    if (mapArgs.count("-bind")) {
        for (const std::string& strBind : mapMultiArgs["-bind"]) {
            CService addrBind;
            if (!Lookup(strBind.c_str(), addrBind, GetListenPort(), false) || NamesAPortOutOfRange(strBind)) {
                ReportInitError(strprintf(_("Cannot resolve -bind address: '%s'").c_str(), strBind.c_str()));
                return false;
            }
            fBound |= Bind(addrBind, true);
        }
    } else {
        struct in_addr inaddrAny;
        inaddrAny.s_addr = INADDR_ANY;
        if (!IsLimited(NET_IPV6)) fBound |= Bind(CService(in6addr_any, GetListenPort()), false);
        if (!IsLimited(NET_IPV4)) fBound |= Bind(CService(inaddrAny, GetListenPort()), !fBound);
    }
    if (!fBound) {
        ReportInitError(_("Failed to listen on any port. Use -listen=0 if you want this."));
        return false;
    }
    return true;
}

bool ApplyOwnAddressesAndKeys()
{
    if (mapArgs.count("-externalip")) {
        for (const std::string& strAddr : mapMultiArgs["-externalip"]) {
            const CService addrLocal(strAddr, GetListenPort(), fNameLookup);
            if (!addrLocal.IsValid() || NamesAPortOutOfRange(strAddr)) {
                ReportInitError(
                    strprintf(_("Cannot resolve -externalip address: '%s'").c_str(), strAddr.c_str()));
                return false;
            }
            AddLocal(addrLocal, LOCAL_MANUAL);
        }
    }

    if (mapArgs.count("-reservebalance")) {
        int64_t nReserve = 0;
        if (!ParseMoney(mapArgs["-reservebalance"], nReserve)) {
            ReportInitError(_("Invalid amount for -reservebalance=<amount>"));
            return false;
        }
        nReserveBalance = nReserve;
    }
    // The key is moved out of the option maps and never logged.
    if (mapArgs.count("-checkpointkey") && !Checkpoints::TakeCheckpointKeyOption())
        ReportInitError(_("Unable to sign checkpoint, wrong checkpointkey?\n"));

    // Seed nodes are asked once for addresses and then left.
    if (mapArgs.count("-seednode"))
        for (const std::string& strDest : mapMultiArgs["-seednode"]) AddOneShot(strDest);
    return true;
}

namespace {

void PrintBlocksMatching(const std::string& strMatch)
{
    LOCK(cs_main);
    // In hash order, so that a search prints the same on every run.
    std::vector<std::pair<uint256, CBlockIndex*>> vMatching;
    for (const auto& item : mapBlockIndex)
        if (item.first.ToString().compare(0, strMatch.size(), strMatch) == 0) vMatching.push_back(item);
    std::sort(vMatching.begin(), vMatching.end(),
              [](const auto& a, const auto& b) { return a.first < b.first; });
    int nFound = 0;
    for (const auto& item : vMatching) {
        CBlock block;
        block.ReadFromDisk(item.second);
        block.BuildMerkleTree();
        block.print();
        OutputDebugStringF("\n");
        nFound++;
    }
    if (nFound == 0) OutputDebugStringF("No blocks matching %s were found\n", strMatch.c_str());
}

}  // namespace

bool LoadBlockChain()
{
    if (GetBoolArg("-loadblockindextest")) {
        try {
            CTxDB txdb("r");
            txdb.LoadBlockIndex();
        } catch (const BlockStoreDamaged& e) {
            OutputDebugStringF("LoadBlockIndex() : %s\n", e.what());
            ReportInitError(DamagedBlockStoreMessage(e));
            return false;
        }
        PrintBlockTree();
        return false;
    }

    uiInterface.InitMessage(_("Loading block index..."));
    OutputDebugStringF("Loading block index...\n");
    int64_t nStart = GetMillisecondTime();
    try {
        if (!LoadBlockIndex()) {
            ReportInitError(_("Error loading blkindex.dat"));
            return false;
        }
    } catch (const BlockStoreDamaged& e) {
        OutputDebugStringF("LoadBlockIndex() : %s\n", e.what());
        ReportInitError(DamagedBlockStoreMessage(e));
        return false;
    }

    // A termination signal during the load: the index may be partial, so go no further.
    if (fRequestShutdown) {
        OutputDebugStringF("Shutdown requested. Exiting.\n");
        return false;
    }
    OutputDebugStringF(" block index %15lldms\n", (long long)(GetMillisecondTime() - nStart));

    if (GetBoolArg("-printblockindex") || GetBoolArg("-printblocktree")) {
        PrintBlockTree();
        return false;
    }
    if (mapArgs.count("-printblock")) {
        PrintBlocksMatching(mapArgs["-printblock"]);
        return false;
    }

    if (GetBoolArg("-zerotest")) {
        OutputDebugStringF("\n=== Ombrin tests start ===\n");
        RunOmbrinSelfTest();
        OutputDebugStringF("=== Ombrin tests end ===\n\n");
    }
    return true;
}

namespace {

// Puts what the import wrote on stable storage before the process ends without the
// ordered shutdown: the block file blocks were appended to, then the index database,
// which closes cleanly, and the wallet's database environment.
void FlushImportedBlocks()
{
    // The process ends without the ordered shutdown; threads started so far (the wallet's
    // flush thread) stop touching the databases once they see the flag.
    fShutdown = true;
    WakeShutdownSleepers();
    {
        LOCK(cs_main);
        if (nCurrentBlockFile != 0) {
            FILE* file = fopen(BlockFilePath(nCurrentBlockFile).string().c_str(), "ab");
            if (file) {
                FileCommit(file);
                fclose(file);
            }
        }
    }
    // The wallet followed every block the import connected.
    RecordBestChainInWallets();
    CloseIndexDatabase();
    bitdb.Flush(true);
}

// Step 15.1: every -loadblock file, then the end of the process. A file that cannot be
// opened, or is not a regular file, is reported and the next one tried. One line on the
// standard output says what came in, since the end of the process is otherwise silent: the
// blocks the imports added to the index and, when some blocks read did not get there, how
// many and why, and a file whose import a shutdown or a failed read stopped (a shutdown ends
// the imports). The exit status is 0 only when blocks came in, every file was read to its
// end and every block read is in the index now, so that a script can tell a failed or
// partial import from a good one.
[[noreturn]] void ImportNamedBlockFilesAndExit()
{
    uiInterface.InitMessage(_("Importing blockchain data file."));
    BlockImportTally tally;
    std::string strFiles;
    std::string strCutShort;  // a file whose import a shutdown or a failed read stopped
    for (const std::string& strFile : mapMultiArgs["-loadblock"]) {
        strFiles += (strFiles.empty() ? "" : ", ") + strFile;
        FILE* file = OpenBlockFileForImport(strFile);
        if (file == nullptr) {
            ReportInitWarning(strprintf(_("Cannot open block file %s for import").c_str(), strFile.c_str()));
            continue;
        }
        ImportEnd end = ImportEnd::FINISHED;
        LoadExternalBlockFile(file, nullptr, &tally, &end);
        if (end != ImportEnd::FINISHED) strCutShort = strFile;
        if (end == ImportEnd::SHUTDOWN) break;
    }
    {
        LOCK(cs_main);
        tally.Settle();
    }
    FlushImportedBlocks();
    std::string strNotStored;
    if (tally.NotStored() > 0) {
        std::string strWhy;
        auto add = [&strWhy](int n, const char* pszWhat) {
            if (n > 0) strWhy += strprintf("%s%d %s", strWhy.empty() ? "" : ", ", n, pszWhat);
        };
        add(tally.nRefused, "refused");
        add(tally.nDropped, "dropped as orphans");
        add(tally.nStillParked, "left as orphans without their parent");
        strNotStored = strprintf("; %d blocks read were not stored (%s)", tally.NotStored(), strWhy.c_str());
    }
    if (!strCutShort.empty()) strNotStored += strprintf("; the import of %s stopped before its end", strCutShort.c_str());
    printf("Imported %d blocks from %s%s; exiting\n", tally.nAdded, strFiles.c_str(), strNotStored.c_str());
    fflush(stdout);
    OutputDebugStringF("Imported %d blocks: %d read, %d known before, %d refused, %d dropped as orphans, %d left as "
                       "orphans\n",
                       tally.nAdded, tally.nRead, tally.nKnown, tally.nRefused, tally.nDropped, tally.nStillParked);
    int nExitStatus = 0;
    if (tally.nAdded == 0) {
        ReportInitError(_("No blocks were imported from the -loadblock files"));
        nExitStatus = 1;
    } else if (tally.NotStored() > 0 || !strCutShort.empty()) {
        nExitStatus = 1;
    }
    RemoveOwnPidFile();
    exit(nExitStatus);
}

// Step 15.2: "bootstrap.dat" is imported once and then kept as "bootstrap.dat.old". Only an
// import that read the file to its end sets it aside: one that a shutdown (or a failed read)
// stopped leaves it, and the next start imports it again, going quickly over what is known.
// Anything but a regular file is left alone: a named pipe or a device would hold start-up.
void ImportBootstrapFile()
{
    const fs::path pathBootstrap = GetDataDir() / "bootstrap.dat";
    if (!fs::exists(pathBootstrap)) return;
    uiInterface.InitMessage(_("Importing bootstrap blockchain data file."));
    FILE* file = OpenBlockFileForImport(pathBootstrap.string());
    if (file == nullptr) return;
    ImportEnd end = ImportEnd::FINISHED;
    LoadExternalBlockFile(file, nullptr, nullptr, &end);
    if (end != ImportEnd::FINISHED) {
        OutputDebugStringF("%s was not imported to its end; it is kept and will be imported again at the next "
                           "start\n",
                           pathBootstrap.string().c_str());
        return;
    }
    RenameOver(pathBootstrap, GetDataDir() / "bootstrap.dat.old");
}

// Step 16: the addresses of known peers; a missing or damaged file only costs them.
void LoadPeerAddresses()
{
    uiInterface.InitMessage(_("Loading addresses..."));
    OutputDebugStringF("Loading addresses...\n");
    const int64_t nStart = GetMillisecondTime();
    {
        CAddrDB adb;
        adb.RemoveLeftovers();
        if (!adb.Read(addrman)) OutputDebugStringF("Invalid or missing peers.dat; recreating\n");
    }
    OutputDebugStringF("Loaded %i addresses from peers.dat  %lldms\n", addrman.size(),
                       (long long)(GetMillisecondTime() - nStart));
}

// Step 17, items 4 and 5: the node thread and the RPC listener. The listener comes first,
// and start-up waits until it listens or gives up: when it refuses to serve (no usable
// -rpcpassword, -rpcport taken), start-up shows why and stops before any node thread runs,
// so that the process ends with status 1 instead of coming up and shutting down again. A
// listener that fails otherwise (a certificate it cannot load) leaves the node running
// without RPC.
bool StartNodeThreads()
{
    if (fServer) {
        std::string strRefusal;
        if (!StartRPCThreadsForStartup(kRPCListenerStartMillis, strRefusal)) {
            // The listener's own caption, as when it refuses later on its own.
            uiInterface.ThreadSafeMessageBox(strRefusal, _("Error"), STYLE_ERROR);
            return false;
        }
        startupState.fRPCListening = WaitForRPCListener(0);
    }
    if (!NewThread(StartNode, nullptr)) ReportInitError(_("Error: could not start node"));
    // The minter waits by itself for peers, a finished download and an unlocked wallet.
    if (GetBoolArg("-staking", true)) StartStakeMiner(pwalletMain);
    return true;
}

}  // namespace

bool StartNodeServices()
{
    if (!OpenDatabaseEnvironment()) return false;
    if (!CheckWalletFile()) return false;
    if (!ApplyNetworkSettings()) return false;
    if (!OpenListeningSockets()) return false;
    if (!ApplyOwnAddressesAndKeys()) return false;
    if (!LoadBlockChain()) return false;
    if (!LoadMainWallet()) return false;

    if (mapArgs.count("-loadblock")) ImportNamedBlockFilesAndExit();
    ImportBootstrapFile();

    LoadPeerAddresses();

    // The disk check has told the user and asked for the shutdown itself.
    if (!CheckDiskSpace()) return false;
    RandAddSeedPerfmon();

    OutputDebugStringF("mapBlockIndex.size() = %zu\n", mapBlockIndex.size());
    OutputDebugStringF("nBestHeight = %d\n", nBestHeight.load());
    LogWalletSizes();

    if (!StartNodeThreads()) return false;

    uiInterface.InitMessage(_("Done loading"));
    OutputDebugStringF("Done loading\n");

    if (!startupState.strErrors.empty()) {
        ReportInitError(startupState.strErrors);
        return false;
    }
    ReacceptMainWallet();
    return true;
}
