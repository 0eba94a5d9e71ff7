// The block index entries' own methods: ancestry, median time, main-chain membership,
// the stored form's hash and the locator walk. They read the chain state (pindexBest,
// fUseFastIndex, the genesis hash), so they live with the chain rather than with the types.
#include "primitives/block.h"

#include <algorithm>

#include "chain/chainstate.h"
#include "support/logging.h"
#include "support/strencodings.h"
#include "support/timedata.h"

// ---- CBlockIndex ----

CBlockIndex::CBlockIndex() {
    phashBlock = nullptr;
    pprev = nullptr;
    pnext = nullptr;
    nFile = 0;
    nBlockPos = 0;
    nHeight = 0;
    nChainTrust = 0;
    nMint = 0;
    nMoneySupply = 0;
    nFlags = 0;
    nStakeModifier = 0;
    nStakeModifierChecksum = 0;
    hashProof = 0;
    prevoutStake.SetNull();
    nStakeTime = 0;

    nVersion = 0;
    hashMerkleRoot = 0;
    nTime = 0;
    nBits = 0;
    nNonce = 0;
}

// Delegating first zeroes every field, so the links, height, trust, mint, money supply, modifier
// and proof hash, which the block alone does not supply, stay null or zero here.
CBlockIndex::CBlockIndex(uint32_t nFileIn, uint32_t nBlockPosIn, const CBlock& block)
    : CBlockIndex() {
    nFile = nFileIn;
    nBlockPos = nBlockPosIn;
    if (block.IsStakeBlock()) {
        SetStakeBlock();
        // Relies on IsStakeBlock() vouching for a second transaction with at least one input.
        // Other blocks keep the null prevout and zero stake time.
        prevoutStake = block.vtx[1].vin[0].prevout;
        nStakeTime = block.vtx[1].nTime;
    }

    nVersion = block.nVersion;
    hashMerkleRoot = block.hashMerkleRoot;
    nTime = block.nTime;
    nBits = block.nBits;
    nNonce = block.nNonce;
}

int64_t CBlockIndex::MedianTimePast() const {
    // Filled from the back, so pbegin to pend spans just the entries written, even when fewer than
    // nMedianTimeSpan ancestors exist.
    int64_t pmedian[nMedianTimeSpan];
    int64_t* pbegin = &pmedian[nMedianTimeSpan];
    int64_t* pend = &pmedian[nMedianTimeSpan];

    const CBlockIndex* pindex = this;
    for (int i = 0; i < nMedianTimeSpan && pindex; i++, pindex = pindex->pprev)
        *(--pbegin) = pindex->BlockTime();

    std::sort(pbegin, pend);
    // Times 100, 130 and 120 sort to 100, 120, 130 and give index 1, so 120. An even count takes
    // the upper of the middle two.
    return pbegin[(pend - pbegin) / 2];
}

// The tip has no successor, hence the second test. The first holds only while pnext is null on
// entries off the main chain.
bool CBlockIndex::IsOnMainChain() const { return pnext != nullptr || this == pindexBest; }

std::string CBlockIndex::ToString() const {
    return strprintf(
        "CBlockIndex(nprev=%p, pnext=%p, nFile=%u, nBlockPos=%-6d nHeight=%d, nMint=%s, "
        "nMoneySupply=%s, nFlags=(%s)(%d)(%s), nStakeModifier=%016llx, "
        "nStakeModifierChecksum=%08x, hashProof=%s, prevoutStake=(%s), nStakeTime=%d "
        "merkle=%s, hashBlock=%s)",
        (const void*)pprev, (const void*)pnext, nFile, (int)nBlockPos, nHeight,
        FormatMoney(nMint).c_str(), FormatMoney(nMoneySupply).c_str(),
        HasGeneratedModifier() ? "MOD" : "-", (int)GetStakeEntropyBit(),
        IsStakeBlock() ? "PoS" : "PoW", (unsigned long long)nStakeModifier,
        nStakeModifierChecksum, hashProof.ToString().c_str(), prevoutStake.ToString().c_str(),
        (int)nStakeTime, hashMerkleRoot.ToString().c_str(), GetBlockHash().ToString().c_str());
}

void CBlockIndex::print() const { OutputDebugStringF("%s\n", ToString().c_str()); }

// ---- CDiskBlockIndex ----

CDiskBlockIndex::CDiskBlockIndex(const CBlockIndex* pindex) : CBlockIndex(*pindex) {
    // Zero stands for a missing neighbour. GetBlockHash() below hashes hashPrev, not pprev.
    hashPrev = pprev ? pprev->GetBlockHash() : uint256(0);
    hashNext = pnext ? pnext->GetBlockHash() : uint256(0);
}

uint256 CDiskBlockIndex::GetBlockHash() const {
    // Stored headers older than a day are final enough to trust their cached hash, which
    // spares hashing the whole index at every start.
    if (fUseFastIndex && (int64_t)nTime < GetAdjustedTime() - 24 * 60 * 60 && blockHash != 0)
        return blockHash;

    // Rebuilt from the six header fields alone, so neither the transactions nor the pprev link are
    // needed.
    CBlock block;
    block.nVersion = nVersion;
    block.hashPrevBlock = hashPrev;
    block.hashMerkleRoot = hashMerkleRoot;
    block.nTime = nTime;
    block.nBits = nBits;
    block.nNonce = nNonce;
    // Kept even from a const method, for the shortcut above to return later; zero there means not
    // computed yet.
    blockHash = block.GetHash();
    return blockHash;
}

std::string CDiskBlockIndex::ToString() const {
    std::string str = "CDiskBlockIndex(";
    str += CBlockIndex::ToString();
    str += strprintf("\n                hashBlock=%s, hashPrev=%s, hashNext=%s)",
                     GetBlockHash().ToString().c_str(), hashPrev.ToString().c_str(),
                     hashNext.ToString().c_str());
    return str;
}

void CDiskBlockIndex::print() const { OutputDebugStringF("%s\n", ToString().c_str()); }

// ---- CBlockLocator ----

void CBlockLocator::Set(const CBlockIndex* pindex) {
    vHave.clear();
    int nStep = 1;
    // The step doubles once eleven hashes are listed. From height 100 that gives 100 down to 89
    // one by one, then 87, 83, 75, 59 and 27; the next step of 64 runs off the chain and ends the
    // walk.
    while (pindex) {
        vHave.push_back(pindex->GetBlockHash());
        for (int i = 0; pindex && i < nStep; i++) pindex = pindex->pprev;
        if (vHave.size() > 10) nStep *= 2;
    }
    // Appended unconditionally: a null pindex yields genesis alone, and a walk that lands on
    // genesis lists it twice.
    vHave.push_back(GetGenesisHash());
}
