#include "wallet/coinview.h"

#include <algorithm>
#include <stdexcept>

#include "chain/blockindex.h"
#include "chain/chainstate.h"
#include "wallet/wallet.h"

namespace {

// Beyond this many touched transactions (and an eighth of the wallet) reading everything
// again is cheaper than finding each one.
const size_t kTouchedBeforeRebuild = 256;

}  // namespace

uint64_t CoinView::UnplacedStamp() const {
    if (pindexBestSeen != (const void*)pindexBest || hashBestSeen != hashBestChain ||
        nPoolUpdatesSeen != nTransactionsUpdated) {
        pindexBestSeen = pindexBest;
        hashBestSeen = hashBestChain;
        nPoolUpdatesSeen = nTransactionsUpdated;
        ++nUnplacedStampSeen;
    }
    return nUnplacedStampSeen;
}

int CoinView::Depth(Tx& tx) const {
    if (tx.pindexBlock) {
        // Still the live entry of its block, and that block still on the best chain: the depth
        // follows from the heights, as GetDepthInMainChain computes it.
        const auto mi = mapBlockIndex.find(tx.hashBlock);
        if (mi != mapBlockIndex.end() && mi->second == tx.pindexBlock && tx.pindexBlock->IsOnMainChain() && pindexBest)
            return pindexBest->nHeight - tx.pindexBlock->nHeight + 1;
        tx.pindexBlock = nullptr;
        tx.nUnplacedStamp = 0;
    }
    const uint64_t nStamp = UnplacedStamp();
    if (tx.nUnplacedStamp != nStamp) {
        CBlockIndex* pindex = nullptr;
        const int nDepth = tx.pwtx->GetDepthInMainChain(pindex);
        if (nDepth > 0 && pindex) {
            tx.pindexBlock = pindex;
            return nDepth;
        }
        tx.nUnplacedDepth = nDepth;
        tx.nUnplacedStamp = nStamp;
    }
    return tx.nUnplacedDepth;
}

bool CoinView::ImmatureMint(const Tx& tx, int nDepth) {
    return (tx.fCoinbase || tx.fCoinstake) && (nCoinbaseMaturity + 10) - nDepth > 0;
}

bool CoinView::Final(const Tx& tx) { return tx.fFinalAlways || tx.pwtx->IsFinal(); }

bool CoinView::Trusted(const Tx& tx, int nDepth) {
    if (!Final(tx)) return false;
    if (nDepth >= 1) return true;
    if (nDepth < 0) return false;
    return tx.pwtx->IsTrusted();  // unconfirmed: its ancestry decides
}

int64_t CoinView::AvailableCredit(Tx& tx, int nDepth) const {
    if (ImmatureMint(tx, nDepth)) return 0;
    if (tx.fAvailableKnown) return tx.nAvailable;
    // The transaction's own answer (its cache, or a computation that may throw the range
    // errors); once mature it stays so until the transaction is touched again.
    tx.nAvailable = tx.pwtx->GetAvailableCredit();
    tx.fAvailableKnown = true;
    return tx.nAvailable;
}

void CoinView::Touch(const CWalletTx* pwtx) {
    if (fTouchedOverflow || !fValid) return;
    // Only a transaction the view holds has a slot whose entry is that very object; a copy
    // carries its original's slot, an object being built none. (A new one is read when the
    // view takes it in.)
    const uint32_t nSlot = pwtx->nCoinViewSlot;
    if (nSlot >= vTx.size() || vTx[nSlot].pwtx != pwtx) return;
    if (vTouched.size() >= std::max(kTouchedBeforeRebuild, vTx.size() / 8)) {
        fTouchedOverflow = true;
        vTouched.clear();
        return;
    }
    vTouched.push_back(nSlot);
}

void CoinView::Read(const CWallet& wallet, const CWalletTx& wtx, Tx& tx) {
    tx.pwtx = &wtx;
    tx.hashBlock = wtx.hashBlock;
    tx.pindexBlock = nullptr;
    tx.nUnplacedStamp = 0;
    tx.fFinalAlways = wtx.nLockTime == 0;
    tx.fClock = !tx.fFinalAlways;
    for (const CMerkleTx& prev : wtx.vtxSupporting)
        if (prev.nLockTime != 0) tx.fClock = true;
    tx.fCoinbase = wtx.IsCoinbaseTx();
    tx.fCoinstake = wtx.IsCoinstakeTx();
    tx.nTime = wtx.nTime;
    // A transaction's outputs never change in number; a new range only for a new one (or
    // one replaced behind the wallet's back).
    if (tx.nOutCount != wtx.vout.size() || tx.nFirstOut + tx.nOutCount > vOut.size()) {
        tx.nFirstOut = (uint32_t)vOut.size();
        tx.nOutCount = (uint32_t)wtx.vout.size();
        vOut.resize(vOut.size() + wtx.vout.size());
    }
    const bool fBound = wtx.pwalletOwner == &wallet;
    for (uint32_t i = 0; i < tx.nOutCount; i++) {
        Out& out = vOut[tx.nFirstOut + i];
        out.nValue = wtx.vout[i].nValue;
        out.nOut = i;
        out.fSpent = wtx.IsSpent(i);
        out.fMine = fBound ? wtx.IsOutputMine(i) : wallet.IsMine(wtx.vout[i]);
    }
    // Everything the passes ask of the transaction, while its lines are at hand: where it
    // sits (the depth of one in no block is read later, when first asked) and, for one that
    // is not minted, its available credit (one that throws is asked again, and throws, when
    // a figure needs it).
    CBlockIndex* pindex = nullptr;
    if (wtx.GetDepthInMainChainINTERNAL(pindex) > 0 && pindex) tx.pindexBlock = pindex;
    tx.fAvailableKnown = false;
    if (!tx.fCoinbase && !tx.fCoinstake) {
        try {
            tx.nAvailable = wtx.GetAvailableCredit();
            tx.fAvailableKnown = true;
        } catch (const std::runtime_error&) {
        }
    }
}

void CoinView::Rebuild(const CWallet& wallet) {
    vTx.clear();
    vOut.clear();
    vOrder.clear();
    vTx.reserve(wallet.mapWallet.size());
    vOrder.reserve(wallet.mapWallet.size());
    for (const auto& item : wallet.mapWallet) {
        Tx tx;
        tx.hash = item.first;
        Read(wallet, item.second, tx);
        item.second.nCoinViewSlot = (uint32_t)vTx.size();
        vOrder.push_back((uint32_t)vTx.size());
        vTx.push_back(tx);
    }
    nTransactions = wallet.mapWallet.size();
    nKeyGeneration = wallet.KeyGeneration();
    vTouched.clear();
    vAdded.clear();
    fTouchedOverflow = false;
    fValid = true;
}

void CoinView::Refresh(const CWallet& wallet) {
    if (!fValid || fTouchedOverflow || nKeyGeneration != wallet.KeyGeneration() ||
        nTransactions + vAdded.size() != wallet.mapWallet.size()) {
        Rebuild(wallet);
        return;
    }
    for (const auto& added : vAdded) {
        const auto mi = wallet.mapWallet.find(added.first);
        if (mi == wallet.mapWallet.end() || &mi->second != added.second) {
            Rebuild(wallet);  // the map changed in a way the view was not told of
            return;
        }
        Tx tx;
        tx.hash = added.first;
        Read(wallet, mi->second, tx);
        const uint32_t nSlot = (uint32_t)vTx.size();
        mi->second.nCoinViewSlot = nSlot;
        vTx.push_back(tx);
        const auto pos = std::lower_bound(vOrder.begin(), vOrder.end(), added.first,
                                          [this](uint32_t nIndex, const uint256& hash) { return vTx[nIndex].hash < hash; });
        vOrder.insert(pos, nSlot);
    }
    vAdded.clear();
    for (uint32_t nSlot : vTouched) Read(wallet, *vTx[nSlot].pwtx, vTx[nSlot]);
    vTouched.clear();
    nTransactions = wallet.mapWallet.size();
}
