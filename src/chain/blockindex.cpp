// Block index growth. See blockindex.h for the contract.
#include "chain/blockindex.h"
#include "primitives/loghash.h"

#include <memory>
#include <new>
#include <utility>

#include "chain/bestchain.h"
#include "chain/chainstate.h"
#include "chain/stakemodifier.h"
#include "chain/txdb.h"
#include "chain/walletregistry.h"
#include "support/logging.h"
#include "support/sync.h"
#include "support/ui_interface.h"

bool CBlock::AddToBlockIndex(unsigned int nFile, unsigned int nBlockPos, const uint256& hashProof) {
    LOCK(cs_main);

    const uint256 hash = GetHash();
    if (mapBlockIndex.count(hash))
        return error("AddToBlockIndex() : %s already exists", ShortBlockHash(hash).c_str());

    // Owned here until it is in the map, so that every early return frees it.
    std::unique_ptr<CBlockIndex> pindexNew(new CBlockIndex(nFile, nBlockPos, *this));
    pindexNew->phashBlock = &hash;
    const auto miPrev = mapBlockIndex.find(hashPrevBlock);
    if (miPrev != mapBlockIndex.end()) {
        pindexNew->pprev = miPrev->second;
        pindexNew->nHeight = pindexNew->pprev->nHeight + 1;
    }

    // Modulo 2^256, as the trust of any chain of real blocks stays far below it.
    pindexNew->nChainTrust =
        (pindexNew->pprev ? pindexNew->pprev->nChainTrust : uint256()) + pindexNew->GetBlockTrust();

    if (!pindexNew->SetStakeEntropyBit(GetStakeEntropyBit()))
        return error("AddToBlockIndex() : SetStakeEntropyBit() failed");

    pindexNew->hashProof = hashProof;

    uint64_t nStakeModifier = 0;
    bool fGeneratedStakeModifier = false;
    if (!ComputeNextStakeModifier(pindexNew->pprev, nStakeModifier, fGeneratedStakeModifier))
        return error("AddToBlockIndex() : ComputeNextStakeModifier() failed");
    pindexNew->StoreStakeModifier(nStakeModifier, fGeneratedStakeModifier);
    pindexNew->nStakeModifierChecksum = GetStakeModifierChecksum(pindexNew.get());

    CTxDB txdb("r+");
    const bool fMayBecomeBest = pindexNew->nChainTrust > nBestChainTrust;
    if (fMayBecomeBest) {
        // The record goes out in the switch's own batch: one write to the index per block
        // while a chain grows. Should the switch not commit, it is written alone below,
        // before anything else can build on the entry.
        txdb.CarryBlockIndexIntoNextTxn(CDiskBlockIndex(pindexNew.get()));
    } else {
        // The record goes first: an entry in memory without one would vanish at the next
        // start while this run already counted its stake as seen and built on it.
        if (!txdb.TxnBegin()) return false;
        if (!txdb.WriteBlockIndex(CDiskBlockIndex(pindexNew.get()))) {
            txdb.TxnDiscard();
            return false;
        }
        if (!txdb.TxnCommit()) return false;
    }

    CBlockIndex* pindex = pindexNew.release();
    const auto miNew = mapBlockIndex.insert(std::make_pair(hash, pindex)).first;
    pindex->phashBlock = &miNew->first;
    bool fStakeNoted = false;
    if (pindex->IsStakeBlock())
        fStakeNoted = setStakeSeen.insert(std::make_pair(pindex->prevoutStake, pindex->nStakeTime)).second;

    if (fMayBecomeBest) {
        // Neither the switch nor the record reached the database, so nothing refers to
        // the entry yet: it goes, as it would have had its record failed first.
        auto forget = [&] {
            if (fStakeNoted) setStakeSeen.erase(std::make_pair(pindex->prevoutStake, pindex->nStakeTime));
            mapBlockIndex.erase(miNew);
            delete pindex;
        };
        bool fSwitched;
        try {
            fSwitched = SetBestChain(txdb, pindex);
        } catch (const std::bad_alloc&) {
            // Out of memory before the switch was written: the entry goes with its record,
            // so that the block, asked for or sent again, is stored and connected anew.
            // Kept, it would wait unconnected for a block built on it, as "already have".
            if (txdb.HasCarriedBlockIndex()) {
                txdb.TxnDiscard();
                forget();
            }
            throw;
        }
        if (txdb.HasCarriedBlockIndex() && !txdb.WriteCarriedBlockIndex()) {
            forget();
            return false;
        }
        if (!fSwitched) return false;
    }

    if (pindex == pindexBest) {
        // The previous tip's coinbase gained a confirmation; its display must follow.
        static uint256 hashPrevBestCoinBase;
        UpdatedTransactionInWallets(hashPrevBestCoinBase);
        if (!vtx.empty()) hashPrevBestCoinBase = GetTxHash(0);
    }

    uiInterface.NotifyBlocksChanged();
    return true;
}
