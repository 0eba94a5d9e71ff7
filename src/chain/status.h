// Chain status queries asked all the time: the best-chain entry at a height, the height
// the network has reached, whether the node is still catching up, and the warning text.
// FindBlockByHeight needs cs_main held; the others take no cs_main and may be called from
// any thread. The state they keep beside the chain's (the download tracker, the peers'
// heights) sits behind leaf mutexes of this unit; the warning text is support/logging's.
#pragma once

#include "support/logging.h"  // SetMiscWarning, GetMiscWarning

#include <cstdint>
#include <mutex>
#include <string>

class CBlockIndex;
class CBlockLocator;

// The best-chain entry at nHeight, found from the nearer end of the chain or from the last
// answer when that is nearer still. Null when nHeight lies outside 0 .. nBestHeight.
// Caller holds cs_main.
CBlockIndex* FindBlockByHeight(int nHeight);
// The last answer of FindBlockByHeight; the best-chain switch resets it to null whenever
// the tip changes. Guarded by cs_main.
extern CBlockIndex* pblockindexFBBHLast;

// The same answer as walking pprev back from the tip to nHeight, in constant time: a
// height index of the best chain, brought up to date on the first call after the tip
// moved (only the entries above the fork are rewritten). Null outside 0 .. nBestHeight.
// Caller holds cs_main.
CBlockIndex* BestChainEntryAtHeight(int nHeight);
// The locator CBlockLocator(pindex) holds, made with the height index's steps back where
// the walk is on the best chain, instead of a walk along every entry down to the genesis
// block. Caller holds cs_main.
CBlockLocator BestChainLocator(const CBlockIndex* pindex);
// Forgets the height index; for code that frees index entries (tests), since the index
// trusts that an entry it holds is never freed. Caller holds cs_main.
void ResetBestChainHeightIndex();

// Records a start height announced by a peer in its version message. Use this rather than
// cPeerBlockCounts.input, which GetNumBlocksOfPeers reads from other threads.
void AddPeerBlockCount(int nHeight);
// The larger of the median of the peers' announced heights and the checkpoint estimate.
int GetNumBlocksOfPeers();

// Catching-up rule for a chain that already reaches the last hardened checkpoint: true
// while the tip is more than 8 hours old and has changed within the last 15 seconds.
// Thread-safe; IsInitialBlockDownload keeps one for the process.
class CInitialDownloadTracker {
public:
    static const int64_t nTipStillMovingSeconds = 15;
    static const int64_t nTipOldSeconds = 8 * 60 * 60;

    bool IsCatchingUp(const CBlockIndex* pindexTip, int64_t nNow);

private:
    std::mutex mutex_;
    const CBlockIndex* pindexLastTip_ = nullptr;  // tip seen at the last call
    int64_t nLastTipChange_ = 0;                  // when that tip was first seen
};

// True without a chain, below the last hardened checkpoint, or while an old tip keeps
// changing (the tracker's rule, on GetTime).
bool IsInitialBlockDownload();

// The highest-priority warning: strFor is "statusbar" or "rpc"; anything else stops the
// process. Takes Checkpoints::cs_hashSyncCheckpoint, then cs_mapAlerts (never both).
std::string GetWarnings(const std::string& strFor);

