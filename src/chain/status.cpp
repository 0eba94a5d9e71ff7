#include "chain/status.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "chain/chainstate.h"
#include "chain/checkpoints.h"
#include "chain/peerhooks.h"
#include "primitives/block.h"
#include "support/logging.h"
#include "support/options.h"
#include "support/timedata.h"
#include "support/ui_interface.h"

CBlockIndex* pblockindexFBBHLast = nullptr;

namespace {

std::mutex mutexPeerBlockCounts;  // leaf: guards cPeerBlockCounts

int Distance(int a, int b) { return a > b ? a - b : b - a; }

// The best chain by height as of the last BestChainEntryAtHeight call; cs_main.
std::vector<CBlockIndex*> vBestChainByHeight;

}  // namespace

CBlockIndex* FindBlockByHeight(int nHeight) {
    if (pindexBest == nullptr || nHeight < 0 || nHeight > nBestHeight) return nullptr;

    CBlockIndex* pblockindex = nHeight < nBestHeight / 2 ? pindexGenesisBlock : pindexBest;
    if (pblockindex == nullptr) pblockindex = pindexBest;
    // Lookups tend to walk the chain in order, so the last answer is often one step away.
    if (pblockindexFBBHLast &&
        Distance(nHeight, pblockindexFBBHLast->nHeight) < Distance(nHeight, pblockindex->nHeight))
        pblockindex = pblockindexFBBHLast;

    while (pblockindex && pblockindex->nHeight > nHeight) pblockindex = pblockindex->pprev;
    while (pblockindex && pblockindex->nHeight < nHeight) pblockindex = pblockindex->pnext;
    pblockindexFBBHLast = pblockindex;
    return pblockindex;
}

CBlockIndex* BestChainEntryAtHeight(int nHeight) {
    if (pindexBest == nullptr || nHeight < 0 || nHeight > nBestHeight) return nullptr;
    if (vBestChainByHeight.size() != (size_t)nBestHeight + 1 || vBestChainByHeight.back() != pindexBest) {
        // Every entry below one that is already in place is in place too: the chain under
        // an entry is fixed by its pprev links, so the walk stops at the fork.
        // The load refuses a best chain whose heights do not step by one, but a height
        // outside the vector is never used to index it.
        vBestChainByHeight.resize((size_t)nBestHeight + 1, nullptr);
        for (CBlockIndex* p = pindexBest; p != nullptr && p->nHeight >= 0 && p->nHeight <= nBestHeight &&
                                          vBestChainByHeight[p->nHeight] != p;
             p = p->pprev)
            vBestChainByHeight[p->nHeight] = p;
    }
    return vBestChainByHeight[nHeight];
}

CBlockLocator BestChainLocator(const CBlockIndex* pindex) {
    // As CBlockLocator::Set: every entry of the first eleven, then steps that double.
    std::vector<uint256> vHave;
    int nStep = 1;
    while (pindex) {
        vHave.push_back(pindex->GetBlockHash());
        if (BestChainEntryAtHeight(pindex->nHeight) == pindex) {
            // An ancestor of a best-chain entry is the best-chain entry at its height.
            const int nHeight = pindex->nHeight - nStep;
            pindex = nHeight >= 0 ? BestChainEntryAtHeight(nHeight) : nullptr;
        } else {
            for (int i = 0; pindex && i < nStep; i++) pindex = pindex->pprev;
        }
        if (vHave.size() > 10) nStep *= 2;
    }
    vHave.push_back(GetGenesisHash());
    return CBlockLocator(vHave);
}

void ResetBestChainHeightIndex() { std::vector<CBlockIndex*>().swap(vBestChainByHeight); }

void AddPeerBlockCount(int nHeight) {
    std::lock_guard<std::mutex> lock(mutexPeerBlockCounts);
    cPeerBlockCounts.input(nHeight);
}

int GetNumBlocksOfPeers() {
    int nMedian;
    {
        std::lock_guard<std::mutex> lock(mutexPeerBlockCounts);
        nMedian = cPeerBlockCounts.median();
    }
    return std::max(nMedian, Checkpoints::GetTotalBlocksEstimate());
}

bool CInitialDownloadTracker::IsCatchingUp(const CBlockIndex* pindexTip, int64_t nNow) {
    std::lock_guard<std::mutex> lock(mutex_);
    if (pindexTip != pindexLastTip_) {
        pindexLastTip_ = pindexTip;
        nLastTipChange_ = nNow;
    }
    // A clock set back after the change would keep the tip "still moving" for as long
    // as it was set back (no staking meanwhile): the 15 s count from the new time.
    if (nNow < nLastTipChange_) nLastTipChange_ = nNow;
    // An old tip that has stopped changing means the peers have nothing newer to give,
    // so the node stops counting as catching up even though its tip is old.
    return nNow - nLastTipChange_ < nTipStillMovingSeconds &&
           pindexTip->BlockTime() < nNow - nTipOldSeconds;
}

bool IsInitialBlockDownload() {
    static CInitialDownloadTracker tracker;
    const CBlockIndex* pindexTip = BestIndexWithoutLock();
    if (pindexTip == nullptr || nBestHeight < Checkpoints::GetTotalBlocksEstimate()) return true;
    return tracker.IsCatchingUp(pindexTip, GetTime());
}

std::string GetWarnings(const std::string& strFor) {
    int nPriority = 0;
    std::string strStatusBar;
    std::string strRPC;

    if (GetBoolArg("-testsafemode")) strRPC = "test";

    // Miscellaneous warnings such as a wrong clock or a full disk.
    const std::string strMisc = GetMiscWarning();
    if (!strMisc.empty()) {
        nPriority = 1000;
        strStatusBar = strMisc;
    }

    bool fInvalidCheckpoint;
    {
        LOCK(Checkpoints::cs_hashSyncCheckpoint);
        fInvalidCheckpoint = Checkpoints::hashInvalidCheckpoint != 0;
    }
    if (fInvalidCheckpoint) {
        nPriority = 3000;
        strStatusBar = strRPC = _("WARNING: Invalid checkpoint found! Displayed transactions may "
                                  "not be correct! You may need to upgrade, or notify developers.");
    }

    TopAlertWarning(nPriority, strStatusBar, strRPC);

    if (strFor == "statusbar") return strStatusBar;
    if (strFor == "rpc") return strRPC;
    // A programming error; stop even in builds that compile assertions out.
    std::fputs("GetWarnings() : invalid parameter\n", stderr);
    std::abort();
}

