// Start-up of the services (steps 8 to 17 of AppInit2): databases, network settings, the
// block index and its diagnostics, the wallet, block-file imports, peer addresses, the disk
// check and the threads. Steps whose code is not part of this build yet keep their place
// in the order and say in the log that they did nothing. See init.h for the contract.
#include "node/init.h"

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include <boost/filesystem/operations.hpp>
#include <boost/filesystem/path.hpp>

#include "chain/block.h"
#include "chain/blockfile.h"
#include "chain/blockindex.h"
#include "chain/chainstate.h"
#include "chain/import.h"
#include "chain/loadindex.h"
#include "chain/syncpoint.h"
#include "chain/txdb.h"
#include "node/shutdown.h"
#include "ombrin/params.h"
#include "rpc/server.h"
#include "support/globals.h"
#include "support/logging.h"
#include "support/options.h"
#include "support/random.h"
#include "support/strencodings.h"
#include "support/sync.h"
#include "support/timedata.h"
#include "support/ui_interface.h"

namespace fs = boost::filesystem;

namespace {

// Step 8. The wallet's Berkeley DB environment and the check or salvage of the wallet
// file come with the wallet file itself; this build opens no wallet database.
bool OpenDatabaseEnvironment()
{
    OutputDebugStringF("Wallet file support is not part of this build: no database environment opened\n");
    return true;
}

// Step 9. What can be checked without the network code is checked; proxies, -onlynet and
// the reachable networks are set where that code exists.
bool ApplyNetworkSettings()
{
    const int64_t nSocksVersion = GetArg("-socks", (int64_t)5);
    if (nSocksVersion != 4 && nSocksVersion != 5) {
        ReportInitError(strprintf(_("Unknown -socks proxy version requested: %i").c_str(), (int)nSocksVersion));
        return false;
    }
    if (!CheckPortOption("-port") || !CheckPortOption("-rpcport")) return false;

    fNoListen = !GetBoolArg("-listen", true);
    pendingNodeSettings.fDiscover = GetBoolArg("-discover", true);
    pendingNodeSettings.fNameLookup = GetBoolArg("-dns", true);
    return true;
}

// Step 10. Listening sockets belong to the connection manager.
bool OpenListeningSockets()
{
    if (!fNoListen)
        OutputDebugStringF("The peer-to-peer network is not part of this build: no listening sockets opened\n");
    return true;
}

// Step 11: own addresses, reserve balance, checkpoint key, seed nodes.
bool ApplyOwnAddressesAndKeys()
{
    if (mapArgs.count("-reservebalance")) {
        if (!ParseMoney(mapArgs["-reservebalance"], nReserveBalance)) {
            ReportInitError(_("Invalid amount for -reservebalance=<amount>"));
            return false;
        }
    }
    // The key is moved out of the option maps and never logged.
    if (mapArgs.count("-checkpointkey") && !Checkpoints::TakeCheckpointKeyOption())
        ReportInitError(_("Unable to sign checkpoint, wrong checkpointkey?\n"));
    return true;
}

void PrintBlocksMatching(const std::string& strMatch)
{
    LOCK(cs_main);
    int nFound = 0;
    for (const auto& item : mapBlockIndex) {
        if (item.first.ToString().compare(0, strMatch.size(), strMatch) != 0) continue;
        CBlock block;
        block.ReadFromDisk(item.second);
        block.BuildMerkleTree();
        block.print();
        OutputDebugStringF("\n");
        nFound++;
    }
    if (nFound == 0) OutputDebugStringF("No blocks matching %s were found\n", strMatch.c_str());
}

// Step 12. False ends start-up: after a failure, a shutdown request or a diagnostic.
bool LoadChain()
{
    if (GetBoolArg("-loadblockindextest")) {
        CTxDB txdb("r");
        txdb.LoadBlockIndex();
        PrintBlockTree();
        return false;
    }

    uiInterface.InitMessage(_("Loading block index..."));
    OutputDebugStringF("Loading block index...\n");
    int64_t nStart = GetMillisecondTime();
    if (!LoadBlockIndex()) {
        ReportInitError(_("Error loading blkindex.dat"));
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

// Steps 13 and 14. The wallet file, its upgrade, the first-run key, the registration with
// the chain and the rescan come with the wallet; this build loads no wallet.
bool LoadMainWallet()
{
    OutputDebugStringF("Wallet file support is not part of this build: no wallet loaded\n");
    return true;
}

// Puts what the import wrote on stable storage before the process ends without the
// ordered shutdown: the block file blocks were appended to, then the index database,
// which closes cleanly.
void FlushImportedBlocks()
{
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
    CloseIndexDatabase();
}

// Step 15.1: every -loadblock file, then the end of the process. A file that cannot be
// opened is reported and the next one tried; the exit status says whether any block
// came in, so that a script can tell a failed import from a good one.
[[noreturn]] void ImportNamedBlockFilesAndExit()
{
    uiInterface.InitMessage(_("Importing blockchain data file."));
    int nImported = 0;
    for (const std::string& strFile : mapMultiArgs["-loadblock"]) {
        FILE* file = fopen(strFile.c_str(), "rb");
        if (file == nullptr) {
            ReportInitWarning(strprintf(_("Cannot open block file %s for import").c_str(), strFile.c_str()));
            continue;
        }
        if (LoadExternalBlockFile(file)) nImported++;
    }
    FlushImportedBlocks();
    int nExitStatus = 0;
    if (nImported == 0) {
        ReportInitError(_("No blocks were imported from the -loadblock files"));
        nExitStatus = 1;
    }
    RemoveOwnPidFile();
    exit(nExitStatus);
}

// Step 15.2: "bootstrap.dat" is imported once and then kept as "bootstrap.dat.old".
void ImportBootstrapFile()
{
    const fs::path pathBootstrap = GetDataDir() / "bootstrap.dat";
    if (!fs::exists(pathBootstrap)) return;
    uiInterface.InitMessage(_("Importing bootstrap blockchain data file."));
    FILE* file = fopen(pathBootstrap.string().c_str(), "rb");
    if (file == nullptr) return;
    LoadExternalBlockFile(file);
    RenameOver(pathBootstrap, GetDataDir() / "bootstrap.dat.old");
}

// Step 16. "peers.dat" belongs to the address manager.
void LoadPeerAddresses()
{
}

// Step 17, items 4 and 5: the node thread and the RPC listener.
void StartNodeThreads()
{
    OutputDebugStringF("The peer-to-peer network is not part of this build: no node thread started\n");
    if (fServer) StartRPCThreads();
}

}  // namespace

bool StartNodeServices()
{
    if (!OpenDatabaseEnvironment()) return false;
    if (!ApplyNetworkSettings()) return false;
    if (!OpenListeningSockets()) return false;
    if (!ApplyOwnAddressesAndKeys()) return false;
    if (!LoadChain()) return false;
    if (!LoadMainWallet()) return false;

    if (mapArgs.count("-loadblock")) ImportNamedBlockFilesAndExit();
    ImportBootstrapFile();

    LoadPeerAddresses();

    // The disk check has told the user and asked for the shutdown itself.
    if (!CheckDiskSpace()) return false;
    RandAddSeedPerfmon();

    OutputDebugStringF("mapBlockIndex.size() = %zu\n", mapBlockIndex.size());
    OutputDebugStringF("nBestHeight = %d\n", nBestHeight);

    StartNodeThreads();

    uiInterface.InitMessage(_("Done loading"));
    OutputDebugStringF("Done loading\n");

    if (!startupState.strErrors.empty()) {
        ReportInitError(startupState.strErrors);
        return false;
    }
    return true;
}
