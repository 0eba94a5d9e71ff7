#include "chain/merkletx.h"

#include "chain/chainstate.h"
#include "chain/mempool.h"
#include "chain/txdb.h"
#include "primitives/block.h"
#include "support/logging.h"

namespace {

// The index entry of hashBlock when it lies on the best chain, else null.
CBlockIndex* MainChainEntry(const uint256& hashBlock) {
    auto mi = mapBlockIndex.find(hashBlock);
    if (mi == mapBlockIndex.end()) return nullptr;
    CBlockIndex* pindex = mi->second;
    if (!pindex || !pindex->IsOnMainChain()) return nullptr;
    return pindex;
}

}  // namespace

int CMerkleTx::SetMerkleBranch(const CBlock* pblock) {
    CBlock blockTmp;
    if (pblock == nullptr) {
        CTxIndex txindex;
        {
            CTxDB txdb("r");
            if (!txdb.ReadTxIndex(GetHash(), txindex)) return 0;
        }
        if (!blockTmp.ReadFromDisk(txindex.pos.nFile, txindex.pos.nBlockPos)) return 0;
        pblock = &blockTmp;
    }

    hashBlock = pblock->GetHash();

    for (nIndex = 0; nIndex < (int)pblock->vtx.size(); nIndex++)
        if (pblock->vtx[nIndex] == *(CTransaction*)this) break;
    if (nIndex == (int)pblock->vtx.size()) {
        vMerkleBranch.clear();
        nIndex = -1;
        fMerkleVerified = false;
        error("SetMerkleBranch() : couldn't find tx in block");
        return 0;
    }
    vMerkleBranch = pblock->GetMerkleBranch(nIndex);
    // A new proof has not been checked against the index yet.
    fMerkleVerified = false;

    CBlockIndex* pindex = MainChainEntry(hashBlock);
    if (!pindex) return 0;
    return pindexBest->nHeight - pindex->nHeight + 1;
}

int CMerkleTx::GetDepthInMainChainINTERNAL(CBlockIndex*& pindexRet) const {
    if (hashBlock == 0 || nIndex == -1) return 0;

    CBlockIndex* pindex = MainChainEntry(hashBlock);
    if (!pindex) return 0;

    // Hashing the branch once per object is enough: the entry's merkle root never changes.
    if (!fMerkleVerified) {
        if (CBlock::CheckMerkleBranch(GetHash(), vMerkleBranch, nIndex) != pindex->hashMerkleRoot)
            return 0;
        fMerkleVerified = true;
    }

    pindexRet = pindex;
    return pindexBest->nHeight - pindex->nHeight + 1;
}

void CMerkleTx::VerifyMerkleBranch(const uint256& hashTx) const {
    if (fMerkleVerified || hashBlock == 0 || nIndex == -1) return;
    const CBlockIndex* pindex = MainChainEntry(hashBlock);
    // A failed check is left to the depth queries, which fail it again.
    if (pindex && CBlock::CheckMerkleBranch(hashTx, vMerkleBranch, nIndex) == pindex->hashMerkleRoot)
        fMerkleVerified = true;
}

int CMerkleTx::GetDepthInMainChain(CBlockIndex*& pindexRet) const {
    int nResult = GetDepthInMainChainINTERNAL(pindexRet);
    if (nResult == 0 && !mempool.exists(GetHash())) return -1;
    return nResult;
}

int CMerkleTx::GetBlocksToMaturity() const {
    if (!(IsCoinbaseTx() || IsCoinstakeTx())) return 0;
    // Ten blocks beyond the consensus maturity, so that the wallet does not offer coins a
    // short reorganisation could still take away.
    return std::max(0, (nCoinbaseMaturity + 10) - GetDepthInMainChain());
}

bool CMerkleTx::AcceptToMemoryPool(CTxDB& txdb, bool fCheckInputs) {
    return mempool.accept(txdb, *this, fCheckInputs, nullptr);
}

bool CMerkleTx::AcceptToMemoryPool() {
    CTxDB txdb("r");
    return AcceptToMemoryPool(txdb);
}

int CTxIndex::GetDepthInMainChain() const {
    CBlock block;
    if (!block.ReadFromDisk(pos.nFile, pos.nBlockPos, false)) return 0;
    const CBlockIndex* pindex = MainChainEntry(block.GetHash());
    if (!pindex) return 0;
    return 1 + nBestHeight - pindex->nHeight;
}
