#include "chain/accept.h"
#include "primitives/loghash.h"

#include <algorithm>
#include <map>
#include <utility>
#include <vector>

#include "chain/blockcheck.h"
#include "chain/blockfile.h"
#include "chain/chainstate.h"
#include "chain/checkpoints.h"
#include "chain/kernel.h"
#include "chain/peerhooks.h"
#include "chain/status.h"
#include "chain/syncpoint.h"
#include "chain/targets.h"
#include "crypto/script.h"
#include "primitives/block.h"
#include "support/bignum.h"
#include "support/heapsize.h"
#include "support/logging.h"
#include "support/serialize.h"
#include "support/ui_interface.h"
#include "support/version.h"

namespace {

// How far a block's time may lie before its parent's: clocks of stakers differ, but not
// by more than the future drift a block is allowed.
const int64_t nMaxBlockPastDrift = 300;


const char* KindName(bool fProofOfStake) { return fProofOfStake ? "proof-of-stake" : "proof-of-work"; }

// ---- Orphan-pool bookkeeping beside mapOrphanBlocks (all under cs_main) ----

struct OrphanEntry {
    uint64_t nSequence;  // arrival order: lower is older
    int nClaimedHeight;  // what its coinbase says, -1 when it says nothing readable
    size_t nBytes;       // OrphanBlockMemory of the parked copy
    bool fFromPeer;
    CNetAddr addrPeer;   // only with fFromPeer
};

struct PeerShare {
    size_t nBlocks = 0;
    size_t nBytes = 0;
};

OrphanBlockLimits orphanLimits = kDefaultOrphanBlockLimits;
std::map<uint256, OrphanEntry> mapOrphanEntries;
// Shares are kept by address, not by connection: a peer that reconnects keeps its share.
std::map<CNetAddr, PeerShare> mapPeerShares;
size_t nOrphanBytes = 0;
uint64_t nNextOrphanSequence = 0;
// Set when the pool dropped an orphan that no block connected yet. The blocks a dropped
// orphan led to are then asked for nowhere: see the end of ProcessBlock.
bool fOrphansDropped = false;

// Drops an orphan from every structure of the pool and frees it. fEraseByPrev: also remove
// its mapOrphanBlocksByPrev entry (the resolution walk erases those itself, by key).
void RemoveOrphanBlock(const uint256& hash, bool fEraseByPrev) {
    std::map<uint256, CBlock*>::iterator it = mapOrphanBlocks.find(hash);
    if (it != mapOrphanBlocks.end()) {
        CBlock* pblock = it->second;
        if (fEraseByPrev) {
            typedef std::multimap<uint256, CBlock*>::iterator ByPrevIt;
            std::pair<ByPrevIt, ByPrevIt> range = mapOrphanBlocksByPrev.equal_range(pblock->hashPrevBlock);
            for (ByPrevIt mi = range.first; mi != range.second; ++mi) {
                if (mi->second == pblock) {
                    mapOrphanBlocksByPrev.erase(mi);
                    break;
                }
            }
        }
        if (pblock->IsStakeBlock()) setStakeSeenOrphan.erase(pblock->GetProofOfStake());
        mapOrphanBlocks.erase(it);
        delete pblock;
    }

    std::map<uint256, OrphanEntry>::iterator ei = mapOrphanEntries.find(hash);
    if (ei == mapOrphanEntries.end()) return;
    const OrphanEntry& entry = ei->second;
    nOrphanBytes -= entry.nBytes;
    if (entry.fFromPeer) {
        std::map<CNetAddr, PeerShare>::iterator si = mapPeerShares.find(entry.addrPeer);
        if (si != mapPeerShares.end()) {
            si->second.nBlocks -= 1;
            si->second.nBytes -= entry.nBytes;
            if (si->second.nBlocks == 0) mapPeerShares.erase(si);
        }
    }
    mapOrphanEntries.erase(ei);
}

// The first block of pblock's chain of orphans: its parent is the block nobody has yet.
const CBlock* EarliestOrphanAncestor(const CBlock* pblock) {
    std::map<uint256, CBlock*>::const_iterator it;
    while ((it = mapOrphanBlocks.find(pblock->hashPrevBlock)) != mapOrphanBlocks.end()) pblock = it->second;
    return pblock;
}

template <typename T, typename A>
size_t VectorHeapBytes(const std::vector<T, A>& v) {
    return HeapBytes(v.capacity() * sizeof(T));
}

// One entry of a node-based map or set: the tree node's colour and three links, then the value.
template <typename Container>
size_t TreeNodeBytes() {
    return HeapBytes(4 * sizeof(void*) + sizeof(typename Container::value_type));
}

void EvictOrphanBlock(const uint256& hash, const char* pszReason) {
    OutputDebugStringF("ProcessBlock: dropped orphan block %s (%s)\n", ShortBlockHash(hash).c_str(), pszReason);
    RemoveOrphanBlock(hash, true);
    fOrphansDropped = true;
}

// The height a block's coinbase claims: the first push of its script, which AcceptBlock
// holds to the block's real height. -1 when there is none or it is not a height.
int ClaimedHeight(const CBlock& block) {
    if (block.vtx.empty() || block.vtx[0].vin.empty()) return -1;
    const CScript& script = block.vtx[0].vin[0].scriptSig;
    CScript::const_iterator pc = script.begin();
    opcodetype opcode;
    std::vector<unsigned char> vch;
    if (!script.GetOp(pc, opcode, vch)) return -1;
    if (opcode == OP_0) return 0;
    if (opcode >= OP_1 && opcode <= OP_16) return DecodeOP_N(opcode);
    if (opcode > OP_PUSHDATA4 || vch.empty() || vch.size() > 4 || (vch.back() & 0x80)) return -1;
    int64_t nHeight = 0;
    for (size_t i = 0; i < vch.size(); i++) nHeight |= (int64_t)vch[i] << (8 * i);
    return nHeight > INT32_MAX ? -1 : (int)nHeight;
}

// Which of two orphans goes first when the pool must shrink. A download that runs ahead
// of the chain parks blocks from just above the best block up to far beyond it; the ones
// just above are needed next, and dropping them would leave the rest waiting until they
// are fetched again. So the orphans that cannot extend the best chain go first (a claimed
// height at or below it: a side branch, or no height at all), then the farthest above it;
// among equals the oldest. A claimed height is only a claim, but a false one belongs to a
// block that is refused when its parent comes, and each sender is held to its own share.
bool EvictsBefore(const OrphanEntry& a, const OrphanEntry& b) {
    const bool fStaleA = a.nClaimedHeight <= nBestHeight;
    const bool fStaleB = b.nClaimedHeight <= nBestHeight;
    if (fStaleA != fStaleB) return fStaleA;
    if (!fStaleA && a.nClaimedHeight != b.nClaimedHeight) return a.nClaimedHeight > b.nClaimedHeight;
    return a.nSequence < b.nSequence;
}

// The orphan to drop first: among those parked for paddr's address, or among all (null).
uint256 FirstToEvict(const CNetAddr* paddr) {
    const OrphanEntry* pbest = nullptr;
    uint256 hashBest = 0;
    for (const auto& [hash, entry] : mapOrphanEntries) {
        if (paddr && !(entry.fFromPeer && entry.addrPeer == *paddr)) continue;
        if (!pbest || EvictsBefore(entry, *pbest)) {
            pbest = &entry;
            hashBest = hash;
        }
    }
    return hashBest;
}

// Brings the pool back within its bounds after an orphan from pfrom was parked: first the
// sender's own orphans while it is over its share, then any while the pool is over its
// bounds, each time the one EvictsBefore puts first (possibly the orphan just parked).
void TrimOrphanPool(const CNode* pfrom) {
    if (pfrom) {
        const CNetAddr addr = PeerAddress(pfrom);
        for (;;) {
            std::map<CNetAddr, PeerShare>::const_iterator si = mapPeerShares.find(addr);
            if (si == mapPeerShares.end()) break;
            if (si->second.nBlocks <= orphanLimits.nMaxBlocksPerPeer && si->second.nBytes <= orphanLimits.nMaxBytesPerPeer)
                break;
            const uint256 hashEvict = FirstToEvict(&addr);
            if (hashEvict == 0) break;
            EvictOrphanBlock(hashEvict, "peer's share full");
        }
    }
    while (!mapOrphanEntries.empty() &&
           (mapOrphanEntries.size() > orphanLimits.nMaxBlocks || nOrphanBytes > orphanLimits.nMaxBytes))
        EvictOrphanBlock(FirstToEvict(nullptr), "pool full");
}

// Parks pblock (the pool takes it) and trims the pool. False when pblock itself was the
// one to go: it is freed then.
bool ParkOrphanBlock(const CNode* pfrom, CBlock* pblock, const uint256& hash) {
    const size_t nBytes = OrphanBlockMemory(*pblock);

    mapOrphanBlocks.insert(std::make_pair(hash, pblock));
    mapOrphanBlocksByPrev.insert(std::make_pair(pblock->hashPrevBlock, pblock));

    OrphanEntry entry;
    entry.nSequence = nNextOrphanSequence++;
    entry.nClaimedHeight = ClaimedHeight(*pblock);
    entry.nBytes = nBytes;
    entry.fFromPeer = pfrom != nullptr;
    if (pfrom) entry.addrPeer = PeerAddress(pfrom);
    nOrphanBytes += nBytes;
    if (pfrom) {
        PeerShare& share = mapPeerShares[PeerAddress(pfrom)];
        share.nBlocks += 1;
        share.nBytes += nBytes;
    }
    mapOrphanEntries[hash] = entry;
    TrimOrphanPool(pfrom);
    return mapOrphanBlocks.count(hash) != 0;
}

}  // namespace

OrphanBlockLimits SetOrphanBlockLimits(const OrphanBlockLimits& limits) {
    OrphanBlockLimits previous = orphanLimits;
    orphanLimits = limits;
    return previous;
}

size_t OrphanBlockMemory(const CBlock& block) {
    size_t nBytes = HeapBytes(sizeof(CBlock)) + VectorHeapBytes(block.vtx) + VectorHeapBytes(block.vchBlockSig) +
                    VectorHeapBytes(block.vMerkleTree) + VectorHeapBytes(block.hashMemo.vTxHashes);
    for (const CTransaction& tx : block.vtx) {
        nBytes += VectorHeapBytes(tx.vin) + VectorHeapBytes(tx.vout);
        for (const CTxIn& txin : tx.vin) nBytes += VectorHeapBytes(txin.scriptSig);
        for (const CTxOut& txout : tx.vout) nBytes += VectorHeapBytes(txout.scriptPubKey);
    }
    nBytes += TreeNodeBytes<decltype(mapOrphanBlocks)>() + TreeNodeBytes<decltype(mapOrphanBlocksByPrev)>() +
              TreeNodeBytes<decltype(mapOrphanEntries)>();
    if (block.IsStakeBlock()) nBytes += TreeNodeBytes<decltype(setStakeSeenOrphan)>();
    return nBytes;
}

size_t OrphanBlockPoolBytes() { return nOrphanBytes; }

size_t OrphanBlocksFromPeer(const CNode* pfrom) {
    if (pfrom == nullptr) {
        size_t nCount = 0;
        for (const auto& entry : mapOrphanEntries)
            if (!entry.second.fFromPeer) nCount++;
        return nCount;
    }
    std::map<CNetAddr, PeerShare>::const_iterator si = mapPeerShares.find(PeerAddress(pfrom));
    return si == mapPeerShares.end() ? 0 : si->second.nBlocks;
}

void ClearOrphanBlocks() {
    for (auto& orphan : mapOrphanBlocks) delete orphan.second;
    mapOrphanBlocks.clear();
    mapOrphanBlocksByPrev.clear();
    setStakeSeenOrphan.clear();
    mapOrphanEntries.clear();
    mapPeerShares.clear();
    nOrphanBytes = 0;
    fOrphansDropped = false;
}

uint256 GetOrphanRoot(const CBlock* pblock) { return EarliestOrphanAncestor(pblock)->GetHash(); }

uint256 WantedByOrphan(const CBlock* pblockOrphan) { return EarliestOrphanAncestor(pblockOrphan)->hashPrevBlock; }

bool CBlockIndex::IsSuperMajority(int minVersion, const CBlockIndex* pstart, unsigned int nRequired,
                                  unsigned int nToCheck) {
    unsigned int nFound = 0;
    for (unsigned int i = 0; i < nToCheck && nFound < nRequired && pstart != nullptr; i++) {
        if (pstart->nVersion >= minVersion) ++nFound;
        pstart = pstart->pprev;
    }
    return nFound >= nRequired;
}

bool CBlock::AcceptBlock() {
    if (nVersion > CURRENT_VERSION)
        return AddMisbehaviour(100, error("AcceptBlock() : reject unknown block version %d", nVersion));

    uint256 hash = GetHash();
    if (mapBlockIndex.count(hash)) return error("AcceptBlock() : block already in mapBlockIndex");

    BlockMap::iterator mi = mapBlockIndex.find(hashPrevBlock);
    if (mi == mapBlockIndex.end()) return AddMisbehaviour(10, error("AcceptBlock() : prev block not found"));
    CBlockIndex* pindexPrev = mi->second;
    int nHeight = pindexPrev->nHeight + 1;
    const bool fProofOfStake = IsStakeBlock();

    if (!fProofOfStake && nHeight > nLastProofOfWorkHeight)
        return AddMisbehaviour(100, error("AcceptBlock() : reject proof-of-work at height %d", nHeight));

    if (nBits != GetNextTargetRequired(pindexPrev, fProofOfStake))
        return AddMisbehaviour(100, error("AcceptBlock() : incorrect %s", KindName(fProofOfStake)));

    if (BlockTime() <= pindexPrev->MedianTimePast() || BlockTime() + nMaxBlockPastDrift < pindexPrev->BlockTime())
        return error("AcceptBlock() : block's timestamp is too early");

    for (const CTransaction& tx : vtx)
        if (!tx.IsFinal(nHeight, BlockTime()))
            return AddMisbehaviour(10, error("AcceptBlock() : contains a non-final transaction"));

    if (!Checkpoints::CheckHardened(nHeight, hash))
        return AddMisbehaviour(100, error("AcceptBlock() : rejected by hardened checkpoint lock-in at %d", nHeight));

    uint256 hashProof;
    if (fProofOfStake) {
        uint256 targetProofOfStake;
        // The kernel check scores the coinstake; the score belongs to the block, so that the
        // peer that sent a forged coinstake is charged for it.
        const int nScoreBefore = vtx[1].nMisbehaviour;
        if (!CheckProofOfStake(vtx[1], nBits, hashProof, targetProofOfStake)) {
            OutputDebugStringF("WARNING: AcceptBlock(): check proof-of-stake failed for block %s\n",
                               hash.ToString().c_str());
            return AddMisbehaviour(vtx[1].nMisbehaviour - nScoreBefore, false);
        }
    } else {
        hashProof = hash;
    }

    if (!Checkpoints::CheckSync(hash, pindexPrev)) {
        if (CheckpointsMode == CHECKPOINTS_STRICT) return error("AcceptBlock() : rejected by synchronized checkpoint");
        if (CheckpointsMode == CHECKPOINTS_ADVISORY)
            SetMiscWarning(_("WARNING: syncronized checkpoint violation detected, but skipped!"));
    }

    // The height push makes every coinbase, and so every block, unique.
    CScript scriptHeight = CScript() << (int64_t)nHeight;
    if (vtx.empty() || vtx[0].vin.empty() || vtx[0].vin[0].scriptSig.size() < scriptHeight.size() ||
        !std::equal(scriptHeight.begin(), scriptHeight.end(), vtx[0].vin[0].scriptSig.begin()))
        return AddMisbehaviour(100, error("AcceptBlock() : block height mismatch in coinbase"));

    if (!CheckDiskSpace(::GetSerializeSize(*this, SERIAL_DISK, CLIENT_VERSION)))
        return error("AcceptBlock() : out of disk space");
    unsigned int nFile = (unsigned int)-1;
    unsigned int nBlockPos = 0;
    if (!WriteToDisk(nFile, nBlockPos)) return error("AcceptBlock() : WriteToDisk failed");
    if (!AddToBlockIndex(nFile, nBlockPos, hashProof)) return error("AcceptBlock() : AddToBlockIndex failed");

    // Peers still far below us are downloading and would only queue the announcement.
    const int nBlockEstimate = Checkpoints::GetTotalBlocksEstimate();
    if (hashBestChain == hash) AnnounceBestBlockToPeers(hash, nBlockEstimate);

    Checkpoints::AcceptPendingSyncCheckpoint();
    return true;
}

bool ProcessBlock(CNode* pfrom, CBlock* pblock) {
    LOCK(cs_main);
    // Nothing below changes the block: its hashes are made once for every check, the
    // store, the index and the connection.
    FrozenBlockHashes frozen(*pblock);

    uint256 hash = pblock->GetHash();
    BlockMap::const_iterator mi = mapBlockIndex.find(hash);
    if (mi != mapBlockIndex.end())
        return error("ProcessBlock() : already have block %d %s", mi->second->nHeight, ShortBlockHash(hash).c_str());
    if (mapOrphanBlocks.count(hash)) return error("ProcessBlock() : already have block (orphan) %s", ShortBlockHash(hash).c_str());

    // A stake may be used once. A block that an orphan or the pending checkpoint waits for
    // is let through: it may be the branch the network settles on.
    const bool fProofOfStake = pblock->IsStakeBlock();
    if (fProofOfStake && setStakeSeen.count(pblock->GetProofOfStake()) && !mapOrphanBlocksByPrev.count(hash) &&
        !Checkpoints::WantedByPendingSyncCheckpoint(hash))
        return error("ProcessBlock() : duplicate proof-of-stake (%s, %d) for block %s",
                     pblock->GetProofOfStake().first.ToString().c_str(), pblock->GetProofOfStake().second,
                     hash.ToString().c_str());

    if (!pblock->CheckBlock(true, true, true)) return error("ProcessBlock() : CheckBlock FAILED");

    // A branch that leaves the best chain must show at least the work the time since the
    // last checkpoint allows; cheap low-difficulty forks are refused at the door.
    CBlockIndex* pcheckpoint = Checkpoints::GetLastSyncCheckpoint();
    if (pcheckpoint && pblock->hashPrevBlock != hashBestChain && !Checkpoints::WantedByPendingSyncCheckpoint(hash)) {
        int64_t deltaTime = pblock->BlockTime() - pcheckpoint->BlockTime();
        CBigNum bnNewBlock;
        bnNewBlock.SetCompact(pblock->nBits);
        CBigNum bnRequired;
        const CBigNum& bnLimit = fProofOfStake ? bnProofOfStakeLimit : bnProofOfWorkLimit;
        bnRequired.SetCompact(ComputeMaxBits(bnLimit, GetLastBlockIndex(pcheckpoint, fProofOfStake)->nBits, deltaTime));
        if (bnNewBlock > bnRequired) {
            if (pfrom) PeerMisbehaving(pfrom, 100);
            return error("ProcessBlock() : block with too little %s", KindName(fProofOfStake));
        }
    }

    if (!IsInitialBlockDownload()) Checkpoints::AskForPendingSyncCheckpoint(pfrom);

    if (!mapBlockIndex.count(pblock->hashPrevBlock)) {
        OutputDebugStringF("ProcessBlock: ORPHAN BLOCK, prev=%s\n", ShortBlockHash(pblock->hashPrevBlock).c_str());
        if (fProofOfStake) {
            std::pair<COutPoint, unsigned int> stake = pblock->GetProofOfStake();
            if (setStakeSeenOrphan.count(stake) && !mapOrphanBlocksByPrev.count(hash) &&
                !Checkpoints::WantedByPendingSyncCheckpoint(hash))
                return error("ProcessBlock() : duplicate proof-of-stake (%s, %d) for orphan block %s",
                             stake.first.ToString().c_str(), stake.second, hash.ToString().c_str());
            setStakeSeenOrphan.insert(stake);
        }
        // The copy may be dropped at once when the pool is full; the walks below start
        // from the caller's block, which has the same parent.
        ParkOrphanBlock(pfrom, new CBlock(*pblock), hash);

        if (pfrom) {
            PeerPushGetBlocks(pfrom, pindexBest, GetOrphanRoot(pblock));
            if (!IsInitialBlockDownload()) PeerAskForBlock(pfrom, WantedByOrphan(pblock));
        }
        return true;
    }

    if (!pblock->AcceptBlock()) return error("ProcessBlock() : AcceptBlock FAILED");

    // Orphans waiting for this block, and orphans waiting for those, in arrival order.
    std::vector<uint256> vWorkQueue;
    vWorkQueue.push_back(hash);
    for (size_t i = 0; i < vWorkQueue.size(); i++) {
        uint256 hashPrev = vWorkQueue[i];
        typedef std::multimap<uint256, CBlock*>::iterator ByPrevIt;
        std::pair<ByPrevIt, ByPrevIt> range = mapOrphanBlocksByPrev.equal_range(hashPrev);
        for (ByPrevIt it = range.first; it != range.second; ++it) {
            CBlock* pblockOrphan = it->second;
            uint256 hashOrphan = pblockOrphan->GetHash();
            bool fAccepted;
            {
                FrozenBlockHashes frozenOrphan(*pblockOrphan);
                fAccepted = pblockOrphan->AcceptBlock();
            }
            if (fAccepted) vWorkQueue.push_back(hashOrphan);
            RemoveOrphanBlock(hashOrphan, false);
        }
        mapOrphanBlocksByPrev.erase(hashPrev);
    }
    // Parked orphans joined the chain, and the pool had dropped some: those may have been
    // the ones above the orphans that joined (a download running ahead parks more than the
    // pool holds), and nothing would ask for them again, since the request made when an
    // orphan is parked reaches only up to its root. The sender is asked for what follows the new best
    // block; with nothing to follow, its answer is empty.
    if (pfrom && vWorkQueue.size() > 1 && fOrphansDropped) {
        fOrphansDropped = false;
        PeerPushGetBlocks(pfrom, pindexBest, uint256(0));
    }

    OutputDebugStringF("ProcessBlock: ACCEPTED: %s\n", KindName(fProofOfStake));

    if (pfrom && CSyncCheckpoint::HasMasterPrivKey())
        Checkpoints::SendSyncCheckpoint(Checkpoints::AutoSelectSyncCheckpoint());

    return true;
}
