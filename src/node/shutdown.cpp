// Shutdown request, signal handlers, the ordered teardown and the pid file.
// See shutdown.h for the contract.
#include "node/shutdown.h"

#include <poll.h>
#include <pthread.h>
#include <sys/eventfd.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <cstdio>
#include <mutex>
#include <string>
#include <thread>

#include <boost/filesystem/operations.hpp>
#include <boost/filesystem/path.hpp>

#include "chain/chainstate.h"
#include "chain/txdb.h"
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

namespace {

// The descriptor that wakes the wait of a node without the GUI: an event counter that a
// signal handler may raise (write is safe in one; a condition variable is not). -1 until
// the wait or its handler made it, or when the system gave none.
std::atomic<int> nShutdownRequestFd{-1};
static_assert(std::atomic<int>::is_always_lock_free, "read by a signal handler");

void RaiseShutdownRequestFd()
{
    const int fd = nShutdownRequestFd.load();
    if (fd < 0) return;
    const int nSavedErrno = errno;  // the interrupted code may be about to read it
    const uint64_t nOne = 1;
    [[maybe_unused]] const ssize_t nWritten = write(fd, &nOne, sizeof(nOne));
    errno = nSavedErrno;
}

// Makes the descriptor once; later calls return the same one.
int ShutdownRequestFd()
{
    static const int fd = [] {
        const int fdNew = eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC);
        nShutdownRequestFd = fdNew;
        return fdNew;
    }();
    return fd;
}

}  // namespace

void HandleSIGTERM(int)
{
    fRequestShutdown = true;
    RaiseShutdownRequestFd();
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
        // No block comes in any more. The index syncs nothing of its own: it is made durable
        // before the wallets record its tip, so that no cut leaves them ahead of it.
        {
            LOCK(cs_main);
            SyncIndexDatabase();
        }
        // The wallets have followed the chain to its tip.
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
    RaiseShutdownRequestFd();
}

bool ShutdownRequestSeen()
{
    std::lock_guard<std::mutex> lock(mutexShutdownRequest);
    return fShutdownRequested || fRequestShutdown;
}

}  // namespace

boost::signals2::connection ConnectHeadlessShutdownHandler()
{
    ShutdownRequestFd();  // before start-up installs the signal handlers
    return uiInterface.QueueShutdown.connect(WakeHeadlessMainLoop);
}

void WaitForShutdownRequest()
{
    // The main thread sleeps for the node's whole run: it wakes only when asked to stop,
    // not ten times a second to look at the signal flag. The descriptor is made before the
    // flags are read, so a signal after that look finds it and ends the poll.
    const int fd = ShutdownRequestFd();
    if (fd >= 0) {
        while (!ShutdownRequestSeen()) {
            struct pollfd pfd = {fd, POLLIN, 0};
            poll(&pfd, 1, -1);
            uint64_t nCount;
            [[maybe_unused]] const ssize_t nRead = read(fd, &nCount, sizeof(nCount));
        }
        return;
    }
    // No descriptor to be had: the flag of a signal is polled, a request through
    // QueueShutdown wakes the wait at once.
    std::unique_lock<std::mutex> lock(mutexShutdownRequest);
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
