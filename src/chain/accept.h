// Block acceptance: ProcessBlock, the single entry for every new block (peers, block-file
// import, the stake minter, mining submissions), and the orphan-block pool for blocks whose
// parent is unknown. CBlock::AcceptBlock (declared on CBlock) applies the contextual rules,
// stores the block and grows the index. Everything here runs under cs_main; AcceptBlock
// takes cs_vNodes last, to announce a new tip. Refusals log one line through error() and
// raise the block's misbehaviour score, which the receiving code charges to the peer.
#pragma once

#include <cstddef>
#include <cstdint>

#include "support/uint256.h"

class CBlock;
class CNode;

// The last height a proof-of-work block may have.
static const int nLastProofOfWorkHeight = 403800;

// Bounds of the orphan-block pool. Orphans cost their sender nothing to make (a
// proof-of-stake orphan needs no work at all), so the pool is bounded by count and bytes,
// and a single peer address holds at most its own share of it. The bytes are those of
// memory (OrphanBlockMemory): a parked block of many small transactions takes several
// times its serialised size. When an orphan does not fit, orphans go, the sender's own
// while it is over its share, else any: first those whose coinbase claims a height at or
// below the best block's (they cannot extend it), then the farthest above it, the oldest
// among equals. The orphans just above the best block, which a download running ahead of
// the chain needs next, are kept longest.
struct OrphanBlockLimits {
    size_t nMaxBlocks;
    size_t nMaxBytes;
    size_t nMaxBlocksPerPeer;
    size_t nMaxBytesPerPeer;
};
static const OrphanBlockLimits kDefaultOrphanBlockLimits = {750, 64 * 1000 * 1000, 200, 16 * 1000 * 1000};

// Replaces the bounds (tests use small ones); returns the previous bounds. Caller holds
// cs_main. Takes effect from the next parked orphan.
OrphanBlockLimits SetOrphanBlockLimits(const OrphanBlockLimits& limits);
// What a parked orphan is charged: the memory the block takes (its record, the transaction,
// input, output and script buffers, its cached hashes, each as the allocator rounds it) and
// its entries in the pool's maps.
size_t OrphanBlockMemory(const CBlock& block);
// The memory charged for all parked orphans; the count of the orphans parked for pfrom's
// address (null: blocks with no peer).
size_t OrphanBlockPoolBytes();
size_t OrphanBlocksFromPeer(const CNode* pfrom);
// Frees every parked orphan (shutdown and tests). Caller holds cs_main.
void ClearOrphanBlocks();

// True when the block was accepted or parked as an orphan. pfrom is the sending peer, or
// null for blocks from files, the minter or the mining interfaces (nothing is asked of or
// charged to a null peer). Caller holds cs_main.
bool ProcessBlock(CNode* pfrom, CBlock* pblock);

// The earliest orphan of the chain of parked orphans ending at pblock (pblock itself when
// its parent is not parked): the block to ask a peer's blocks from. Caller holds cs_main.
uint256 GetOrphanRoot(const CBlock* pblock);
// The hash the same chain waits for: the parent of its earliest orphan.
uint256 WantedByOrphan(const CBlock* pblockOrphan);
