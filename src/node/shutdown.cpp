// Shutdown request, signal handlers, the ordered teardown and the pid file.
// See shutdown.h for the contract.
#include "node/shutdown.h"

#include <pthread.h>
#include <unistd.h>

#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <mutex>
#include <string>
#include <thread>

#include <boost/filesystem/operations.hpp>
#include <boost/filesystem/path.hpp>

#include "chain/chainstate.h"
#include "chain/walletregistry.h"
#include "mining/stakeminer.h"
#include "net/netstart.h"
#include "node/init.h"
#include "rpc/server.h"
#include "support/globals.h"
#include "support/logging.h"
#include "support/options.h"
#include "support/sync.h"
#include "support/threads.h"
#include "support/ui_interface.h"
#include "wallet/db.h"
#include "wallet/wallet.h"

namespace fs = boost::filesystem;

void HandleSIGTERM(int)
{
    fRequestShutdown = true;
}

void HandleSIGHUP(int)
{
    fReopenDebugLog = true;
}

void ExitTimeout(void* /*parg*/)
{
}

namespace {

// Waits for the counted network threads (the message handler without a limit) and writes
// "peers.dat" a last time.
void StopNetworkThreads()
{
    StopNode();
}

// The stake minter, the key-pool top-ups and the wallet's flush thread must be gone before
// the wallet object is: they keep using it until they notice fShutdown.
void StopWalletThreads()
{
    StopStakeMiner();
    WaitForKeyPoolTopUps();
}

void ReleaseMainWallet()
{
    if (pwalletMain == nullptr) return;
    StopWalletThreads();
    UnregisterWallet(pwalletMain);
    delete pwalletMain;
    pwalletMain = nullptr;
}

}  // namespace

void Shutdown(void* /*parg*/)
{
    static CCriticalSection cs_Shutdown;
    static bool fTaken = false;
    static std::atomic<bool> fExit(false);

    RenameThread("mosVantrel-shutoff");

    bool fFirstThread = false;
    {
        TRY_LOCK(cs_Shutdown, lockShutdown);
        if (lockShutdown) {
            fFirstThread = !fTaken;
            fTaken = true;
        }
    }

    if (fFirstThread) {
        fShutdown = true;
        WakeShutdownSleepers();
        {
            LOCK(cs_main);
            nTransactionsUpdated++;
        }
        bitdb.Flush(false);
        // The RPC handlers run commands under cs_main and the wallet's lock: they must be
        // gone before the network and the wallet go. Idle kept-alive connections are
        // released at once.
        StopRPCThreads();
        StopNetworkThreads();
        // No block comes in any more: the wallets have followed the chain to its tip.
        RecordBestChainInWallets();
        bitdb.Flush(true);
        RemoveOwnPidFile();
        ReleaseMainWallet();
        NewThread(ExitTimeout, nullptr);
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        OutputDebugStringF("mosVantrel exited\n\n");
        fExit = true;
        return;
    }

    while (!fExit) std::this_thread::sleep_for(std::chrono::milliseconds(500));
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    pthread_exit(nullptr);
}

namespace {

std::mutex mutexShutdownRequest;  // leaf: guards fShutdownRequested
std::condition_variable condShutdownRequest;
bool fShutdownRequested = false;

void WakeHeadlessMainLoop()
{
    {
        std::lock_guard<std::mutex> lock(mutexShutdownRequest);
        fShutdownRequested = true;
    }
    condShutdownRequest.notify_all();
}

}  // namespace

boost::signals2::connection ConnectHeadlessShutdownHandler()
{
    return uiInterface.QueueShutdown.connect(WakeHeadlessMainLoop);
}

void WaitForShutdownRequest()
{
    std::unique_lock<std::mutex> lock(mutexShutdownRequest);
    // A signal handler may only store a flag, so the flag is polled; a request through
    // QueueShutdown wakes the wait at once.
    while (!fShutdownRequested && !fRequestShutdown)
        condShutdownRequest.wait_for(lock, std::chrono::milliseconds(100));
}

namespace {

// The pid file this process wrote; empty when it wrote none.
fs::path pathOwnPidFile;

}  // namespace

bool WriteOwnPidFile()
{
    const fs::path pathPidFile = GetPidFile();
    CreatePidFile(pathPidFile, getpid());
    // CreatePidFile stays silent on failure; read the file back to know.
    FILE* file = fopen(pathPidFile.string().c_str(), "r");
    int nPid = 0;
    const bool fWritten = file != nullptr && fscanf(file, "%d", &nPid) == 1 && nPid == (int)getpid();
    if (file) fclose(file);
    if (!fWritten) return error("Unable to write pid file %s", pathPidFile.string().c_str());
    pathOwnPidFile = pathPidFile;
    return true;
}

void RemoveOwnPidFile()
{
    if (pathOwnPidFile.empty()) return;
    FILE* file = fopen(pathOwnPidFile.string().c_str(), "r");
    int nPid = 0;
    const bool fStillOurs = file != nullptr && fscanf(file, "%d", &nPid) == 1 && nPid == (int)getpid();
    if (file) fclose(file);
    if (fStillOurs) {
        boost::system::error_code ec;
        fs::remove(pathOwnPidFile, ec);
    }
    pathOwnPidFile.clear();
}
