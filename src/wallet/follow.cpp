// Following the chain beyond single transactions: rescans of the stored chain (with their
// progress) and the -walletnotify queue.
#include <chrono>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <set>
#include <string>
#include <thread>

#include <boost/algorithm/string/replace.hpp>

#include "chain/blockindex.h"
#include "chain/chainstate.h"
#include "primitives/block.h"
#include "support/globals.h"
#include "support/logging.h"
#include "support/options.h"
#include "support/sync.h"
#include "support/threads.h"
#include "support/timedata.h"
#include "support/ui_interface.h"
#include "wallet/wallet.h"

int64_t nRescanProgressMillis = 5000;

namespace {

// Commands waiting for the -walletnotify runner. Deliberately never destroyed: the runner
// is detached and may still hold it while the process exits.
struct WalletNotifyQueue {
    std::mutex mutex;
    std::condition_variable cond;
    std::deque<uint256> queue;
    std::set<uint256> setQueued;  // a hash waits at most once
    bool fRunnerStarted = false;
    size_t nDropped = 0;
};

WalletNotifyQueue& NotifyQueue() {
    static WalletNotifyQueue* pqueue = new WalletNotifyQueue();
    return *pqueue;
}

// Runs the queued commands one after the other, outside every wallet lock. The command
// comes with the thread: the runner is detached and may still be going while the process
// exits, when the options are being destroyed.
void ThreadWalletNotify(std::string strTemplate) {
    RenameThread("mosVantrel-walletnotify");
    WalletNotifyQueue& q = NotifyQueue();
    while (true) {
        uint256 hash;
        {
            std::unique_lock<std::mutex> lock(q.mutex);
            q.cond.wait(lock, [&] { return !q.queue.empty(); });
            hash = q.queue.front();
            q.queue.pop_front();
            q.setQueued.erase(hash);
        }
        std::string strCmd = strTemplate;
        boost::replace_all(strCmd, "%s", hash.GetHex());
        runCommand(strCmd);
    }
}

}  // namespace

void QueueWalletNotify(const uint256& hash) {
    const std::string strTemplate = GetArg("-walletnotify", "");
    if (strTemplate.empty()) return;
    WalletNotifyQueue& q = NotifyQueue();
    std::lock_guard<std::mutex> lock(q.mutex);
    if (q.setQueued.count(hash)) return;
    // A rescan can change thousands of transactions in seconds; a shell per change at that
    // rate would swamp the machine, so past the bound the oldest waiting stay and new ones
    // are dropped with a log line.
    if (q.queue.size() >= WALLET_NOTIFY_QUEUE_MAX) {
        if (q.nDropped++ % 1000 == 0)
            OutputDebugStringF("walletnotify: %u commands waiting; %s and later changes are not notified\n",
                               (unsigned int)q.queue.size(), hash.GetHex().c_str());
        return;
    }
    q.queue.push_back(hash);
    q.setQueued.insert(hash);
    if (!q.fRunnerStarted) {
        q.fRunnerStarted = true;
        std::thread(ThreadWalletNotify, strTemplate).detach();
    }
    q.cond.notify_one();
}

size_t WalletNotifyQueueLength() {
    WalletNotifyQueue& q = NotifyQueue();
    std::lock_guard<std::mutex> lock(q.mutex);
    return q.queue.size();
}

namespace {

// How long a rescan holds the chain and the wallet at a time. Between two stretches the
// message handler may connect or disconnect blocks: a rescan from the genesis block takes
// seconds to minutes, and the first block to arrive meanwhile stopped the handler inside
// its switch, with cs_main held, until the rescan's end. Each stretch ends with a
// checkpoint of what it wrote: a rescan finding 100,000 outputs took 5.0 s at the median
// held whole, 5.3 s in stretches of a second, 5.9 s in stretches of 250 ms.
constexpr int64_t kRescanStretchMillis = 1000;

// Where a stretch goes on from the last block scanned: the block after it on the best
// chain, or, when a switch took it off that chain meanwhile, the block after the fork.
// Blocks the wallet missed meanwhile were offered to it by their connection. Under cs_main.
CBlockIndex* NextBlockToScan(CBlockIndex* pindexLast) {
    while (pindexLast && !pindexLast->IsOnMainChain()) pindexLast = pindexLast->pprev;
    return pindexLast ? pindexLast->pnext : nullptr;
}

}  // namespace

std::string CWallet::UnreadBlocks::Consequence() const {
    return strprintf("could not read %d block%s of the block files (the first at height %d), which are damaged: "
                     "payments in them are not in the wallet. Restore the block files, then start with -rescan",
                     nCount, nCount == 1 ? "" : "s", nFirstHeight);
}

int CWallet::ScanForWalletTransactions(CBlockIndex* pindexStart, bool fUpdate, UnreadBlocks* pUnread) {
    int ret = 0;
    if (!pindexStart) return 0;
    // The walk follows pnext, the offers read the block index and the best block: the chain
    // lock is held for each stretch of blocks, before the wallet's (the order of block
    // connection). A caller holding both (the RPC imports) keeps them throughout; at
    // start-up this runs beside the network threads and lets them go between stretches.
    CBlockIndex* pindexLast = nullptr;
    const int nStartHeight = pindexStart->nHeight;
    int nSpan = 1;
    int64_t nLastProgress = GetTimeMillis();
    // One stretch; true when the walk reached the end of the best chain.
    auto scanStretch = [&]() {
        LOCK2(cs_main, cs_wallet);
        CBlockIndex* pindex;
        if (pindexLast == nullptr) {
            // A start the chain left meanwhile: the walk begins where it meets the chain.
            pindex = pindexStart->IsOnMainChain() ? pindexStart : NextBlockToScan(pindexStart);
            nSpan = std::max(1, nBestHeight - nStartHeight);
        } else {
            pindex = NextBlockToScan(pindexLast);
        }
        // Thousands of records may be written: one handle, one checkpoint per stretch.
        CWalletBulkWrite bulk(*this);
        const int64_t nStretchStart = GetTimeMillis();
        while (pindex) {
            // Blocks well before the oldest key cannot pay it.
            if (nEarliestKeyTime && (int64_t)pindex->nTime < nEarliestKeyTime - 7200) {
                pindexLast = pindex;
                pindex = pindex->pnext;
                continue;
            }
            CBlock block;
            // The read checks the header against the index, not the transactions against the
            // header: from a damaged block file it gave transactions the chain never held,
            // which went into the wallet for good, and lost the payments the damage hid, with
            // no word to the user. Such a block is left out, and said so. The ids hashed for
            // the check are the ones the offers look up (the tree's leaves, copied: an offer
            // may rebuild it).
            if (block.ReadFromDisk(pindex, true) && block.BuildMerkleTree() == block.hashMerkleRoot) {
                for (size_t n = 0; n < block.vtx.size(); n++) {
                    const uint256 hashTx = block.vMerkleTree[n];
                    if (AddToWalletIfInvolvingMe(block.vtx[n], hashTx, &block, fUpdate)) ret++;
                }
            } else {
                OutputDebugStringF("ERROR: ScanForWalletTransactions() : block %d (%s) cannot be read as the index "
                                   "holds it (damaged block file): its transactions are not in the wallet\n",
                                   pindex->nHeight, pindex->GetBlockHash().ToString().c_str());
                if (pUnread) {
                    if (pUnread->nCount++ == 0) pUnread->nFirstHeight = pindex->nHeight;
                }
            }

            const int64_t nNow = GetTimeMillis();
            if (nNow - nLastProgress >= nRescanProgressMillis) {
                nLastProgress = nNow;
                const int nPercent = std::min(100, std::max(0, (pindex->nHeight - nStartHeight) * 100 / nSpan));
                OutputDebugStringF("Rescanning: block %d of %d (%d%%), %d transactions found\n", pindex->nHeight,
                                   nBestHeight.load(), nPercent, ret);
                uiInterface.InitMessage(strprintf("%s %d%%", _("Rescanning...").c_str(), nPercent));
            }
            pindexLast = pindex;
            pindex = pindex->pnext;
            if (pindex && nNow - nStretchStart >= kRescanStretchMillis) return false;
        }
        // Logged with the locks held, so that the log tells the blocks connected before the
        // rescan's end from those connected after it.
        OutputDebugStringF("ScanForWalletTransactions() : rescan ended at block %d, %d transactions found\n",
                           pindexLast ? pindexLast->nHeight : -1, ret);
        return true;
    };
    // Between stretches the waiting message handler gets the locks: taken again at once,
    // they mostly went to this thread again.
    while (!scanStretch()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    return ret;
}

int CWallet::ScanForWalletTransaction(const uint256& hashTx) {
    CTransaction tx;
    tx.ReadFromDisk(COutPoint(hashTx, 0));
    return AddToWalletIfInvolvingMe(tx, nullptr, true) ? 1 : 0;
}
