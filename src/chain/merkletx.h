// A transaction with the proof that it sits in a block: the block's hash, the merkle
// branch from the transaction to the block's merkle root and its position in the block.
// From these it answers its depth in the best chain without reading the block again.
// The depth queries read mapBlockIndex, pindexBest and nBestHeight: callers hold cs_main.
// A CMerkleTx is a plain value without a lock; the wallet guards the ones it keeps. The
// calls that open a read-only index object themselves pass on CTxDB's opening error.
#pragma once

#include <vector>

#include "primitives/transaction.h"
#include "support/serialize.h"
#include "support/uint256.h"

class CBlock;
class CBlockIndex;
class CTxDB;

class CMerkleTx : public CTransaction {
public:
    uint256 hashBlock;                   // 0 while the transaction is not placed
    std::vector<uint256> vMerkleBranch;  // leaf level first
    int nIndex;                          // position in the block; -1 while not placed

    // Remembers that the branch once led to the merkle root of the block index entry.
    // Never stored: a copy read from the wallet file checks its branch once.
    mutable bool fMerkleVerified;

    CMerkleTx() { Init(); }
    CMerkleTx(const CTransaction& txIn) : CTransaction(txIn) { Init(); }

    void Init() {
        hashBlock = 0;
        vMerkleBranch.clear();
        nIndex = -1;
        fMerkleVerified = false;
    }

    IMPLEMENT_SERIALIZE
    (
        READWRITE(*(CTransaction*)this);
        READWRITE(hashBlock);
        READWRITE(vMerkleBranch);
        READWRITE(nIndex);
    )

    // Places the transaction in pblock, or without a block in the block the index database
    // records for it; returns its depth (0 when it cannot be placed or its block is off the
    // best chain).
    int SetMerkleBranch(const CBlock* pblock = nullptr);

    // Depth through the stored proof only; 0 when not in a block of the best chain.
    int GetDepthInMainChainINTERNAL(CBlockIndex*& pindexRet) const;
    // Checks the stored proof now, unless done before, with the transaction's hash from a
    // caller that knows it (a wallet's map key): the depth queries then need not serialise
    // and hash the transaction. hashTx must be GetHash()'s answer.
    void VerifyMerkleBranch(const uint256& hashTx) const;
    // The depth; 0 when not in a block but in the memory pool, -1 when in neither.
    int GetDepthInMainChain(CBlockIndex*& pindexRet) const;
    int GetDepthInMainChain() const {
        CBlockIndex* pindexRet;
        return GetDepthInMainChain(pindexRet);
    }
    bool IsInMainChain() const {
        CBlockIndex* pindexRet;
        return GetDepthInMainChainINTERNAL(pindexRet) > 0;
    }
    // Blocks until a coinbase or coinstake counts as mature for the wallet; 0 otherwise.
    int GetBlocksToMaturity() const;

    bool AcceptToMemoryPool(CTxDB& txdb, bool fCheckInputs = true);
    // Through a read-only index object, with input checks.
    bool AcceptToMemoryPool();
};
