// Getting the wallet's own payments to the network: the unconfirmed ancestors a payment
// carries along, relaying them before it, and rebroadcasting what stays out of the chain.
#include <algorithm>
#include <deque>
#include <map>
#include <set>
#include <vector>

#include "chain/chainstate.h"
#include "chain/mempool.h"
#include "chain/peerhooks.h"
#include "chain/txdb.h"
#include "support/logging.h"
#include "support/random.h"
#include "support/timedata.h"
#include "wallet/txorder.h"
#include "wallet/wallet.h"

int64_t nNextWalletResendTime = 0;
int64_t nLastWalletResendTime = 0;

namespace {

// Ancestors this deep are settled: a peer has them, so the search stops there.
const int SUPPORTING_COPY_DEPTH = 3;

bool IsMinted(const CTransaction& tx) { return tx.IsCoinbaseTx() || tx.IsCoinstakeTx(); }

}  // namespace

void CWalletTx::AddSupportingTransactions(CTxDB& txdb) {
    vtxSupporting.clear();
    if (SetMerkleBranch() < SUPPORTING_COPY_DEPTH) {
        std::deque<uint256> vWorkQueue;
        for (const CTxIn& txin : vin) vWorkQueue.push_back(txin.prevout.hash);

        LOCK(pwalletOwner->cs_wallet);
        std::map<uint256, const CMerkleTx*> mapWalletPrev;
        std::set<uint256> setAlreadyDone;
        for (size_t i = 0; i < vWorkQueue.size(); i++) {
            const uint256 hash = vWorkQueue[i];
            if (!setAlreadyDone.insert(hash).second) continue;

            CMerkleTx tx;
            auto mi = pwalletOwner->mapWallet.find(hash);
            if (mi != pwalletOwner->mapWallet.end()) {
                tx = mi->second;
                for (const CMerkleTx& txWalletPrev : mi->second.vtxSupporting)
                    mapWalletPrev[txWalletPrev.GetHash()] = &txWalletPrev;
            } else if (mapWalletPrev.count(hash)) {
                tx = *mapWalletPrev[hash];
            } else if (txdb.ReadDiskTx(hash, tx)) {
                // Taken from the block files without its block: SetMerkleBranch finds it.
            } else {
                OutputDebugStringF("ERROR: AddSupportingTransactions() : unsupported transaction\n");
                continue;
            }

            const int nDepth = tx.SetMerkleBranch();
            vtxSupporting.push_back(tx);
            if (nDepth < SUPPORTING_COPY_DEPTH)
                for (const CTxIn& txin : tx.vin) vWorkQueue.push_back(txin.prevout.hash);
        }
    }
    std::reverse(vtxSupporting.begin(), vtxSupporting.end());
}

bool CWalletTx::AcceptWalletTransaction(CTxDB& txdb, bool fCheckInputs) {
    LOCK(mempool.cs);
    // The stored list runs in the order its search found the ancestors, which puts a
    // parent after its child where two paths lead to it; the pool takes a child only once
    // its parent is in.
    std::vector<const CTransaction*> vtxAncestors;
    vtxAncestors.reserve(vtxSupporting.size());
    for (const CMerkleTx& tx : vtxSupporting) vtxAncestors.push_back(&tx);
    for (size_t nPos : ParentsFirstOrder(vtxAncestors)) {
        CMerkleTx& tx = vtxSupporting[nPos];
        if (tx.IsCoinbaseTx() || tx.IsCoinstakeTx()) continue;
        uint256 hash = tx.GetHash();
        if (!mempool.exists(hash) && !txdb.ContainsTx(hash)) tx.AcceptToMemoryPool(txdb, fCheckInputs);
    }
    return AcceptToMemoryPool(txdb, fCheckInputs);
}

void CWalletTx::RelayWalletTransaction(CTxDB& txdb) {
    for (const CMerkleTx& tx : vtxSupporting) {
        if (IsMinted(tx)) continue;
        const uint256 hash = tx.GetHash();
        if (!txdb.ContainsTx(hash)) RelayTransactionToPeers((const CTransaction&)tx, hash);
    }
    if (IsMinted(*this)) return;
    const uint256 hash = GetHash();
    if (!txdb.ContainsTx(hash)) {
        OutputDebugStringF("Relaying wtx %s\n", hash.ToString().substr(0, 10).c_str());
        RelayTransactionToPeers((const CTransaction&)*this, hash);
    }
}

void CWalletTx::RelayWalletTransaction() {
    CTxDB txdb("r");
    RelayWalletTransaction(txdb);
}

void CWallet::ResendWalletTransactions(bool fForce) {
    if (!fForce) {
        // Now and then, at random, so that a payment's timing does not point at its sender;
        // and only after a new block, since peers that refused it then may take it now.
        const int64_t nNow = GetTime();
        // A clock set back leaves both times ahead of it: as they stand, no resend would
        // come until the clock had made up the step (a day set back, a day without one).
        // The next resend is never drawn more than 30 minutes ahead, so one further off
        // is due now; a last resend in the future lets any block count as new.
        if (nNextWalletResendTime > nNow + 30 * 60) nNextWalletResendTime = nNow;
        if (nLastWalletResendTime > nNow) nLastWalletResendTime = 0;
        if (nNow < nNextWalletResendTime) return;
        const bool fFirst = (nNextWalletResendTime == 0);
        nNextWalletResendTime = nNow + (int64_t)GetRand(30 * 60);
        if (fFirst) return;
        if (nTimeBestReceived < nLastWalletResendTime) return;
        nLastWalletResendTime = nNow;
    }

    OutputDebugStringF("ResendWalletTransactions()\n");
    CTxDB txdb("r");
    LOCK(cs_wallet);
    std::multimap<unsigned int, CWalletTx*> mapSorted;
    for (auto& item : mapWallet) {
        CWalletTx& wtx = item.second;
        // Left out of this node's own pool (a block spent one of its coins otherwise, or it
        // spends what such a payment made), it would be refused by every peer: sent again,
        // it went to each of them after every new block, for ever. (One a peer or a client
        // brought back into the pool meanwhile goes out as before.)
        if (IsLeftOutPayment(item.first) && !mempool.exists(item.first)) continue;
        if (fForce || nTimeBestReceived - (int64_t)wtx.nReceivedTime > 5 * 60)
            mapSorted.insert(std::make_pair(wtx.nReceivedTime, &wtx));
    }
    for (auto& item : mapSorted) {
        CWalletTx& wtx = *item.second;
        // The same for a payment to the wallet whose coin the chain spent otherwise (in a
        // copy of it with other unlocking scripts, say). One the wallet found in a block is
        // passed at once: the relay below looks it up in the index anyway.
        if (!IsMinted(wtx) && wtx.hashBlock == 0) {
            const uint256 hash = wtx.GetHash();
            if (!mempool.exists(hash) && !txdb.ContainsTx(hash) && SpendsWhatTheChainSpent(txdb, wtx)) continue;
        }
        if (wtx.CheckTransaction())
            wtx.RelayWalletTransaction(txdb);
        else
            OutputDebugStringF("ResendWalletTransactions() : CheckTransaction failed for transaction %s\n",
                               wtx.GetHash().ToString().c_str());
    }
}
