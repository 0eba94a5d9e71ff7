// Bringing the wallet's spent flags in line with the transaction index, which records for
// every output of a confirmed transaction whether and where it was spent.
#include <algorithm>
#include <map>
#include <optional>
#include <set>
#include <vector>

#include "chain/blockindex.h"
#include "chain/chainstate.h"
#include "chain/mempool.h"
#include "chain/txdb.h"
#include "primitives/block.h"
#include "support/logging.h"
#include "support/strencodings.h"
#include "wallet/txorder.h"
#include "wallet/wallet.h"

namespace {

bool IndexShowsSpent(const CTxIndex& txindex, unsigned int n) {
    return n < txindex.vSpent.size() && !txindex.vSpent[n].IsNull();
}

// True when one of the transaction's inputs spends an output of a transaction in `setNowhere`.
bool SpendsFromAny(const CTransaction& tx, const std::set<uint256>& setNowhere) {
    for (const CTxIn& txin : tx.vin)
        if (setNowhere.count(txin.prevout.hash)) return true;
    return false;
}

// Whether every transaction tx spends from is in the chain or the memory pool; the pool
// refuses tx for missing inputs otherwise.
bool ParentsKnown(CTxDB& txdb, const CTransaction& tx) {
    for (const CTxIn& txin : tx.vin)
        if (!mempool.exists(txin.prevout.hash) && !txdb.ContainsTx(txin.prevout.hash)) return false;
    return true;
}

}  // namespace

bool SpendsWhatTheChainSpent(CTxDB& txdb, const CTransaction& tx) {
    for (const CTxIn& txin : tx.vin) {
        CTxIndex txindex;
        if (txdb.ReadTxIndex(txin.prevout.hash, txindex) && IndexShowsSpent(txindex, txin.prevout.n)) return true;
    }
    return false;
}

void CWallet::FixSpentCoins(int& nMismatchFound, int64_t& nBalanceInQuestion, bool fCheckOnly) {
    nMismatchFound = 0;
    nBalanceInQuestion = 0;

    LOCK(cs_wallet);
    // Each transaction with its id, hashed once for all its outputs.
    std::vector<std::pair<CWalletTx*, uint256>> vCoins;
    vCoins.reserve(mapWallet.size());
    for (auto& item : mapWallet) vCoins.emplace_back(&item.second, item.first);

    CTxDB txdb("r");
    for (const auto& [pcoin, hash] : vCoins) {
        CTxIndex txindex;
        if (!txdb.ReadTxIndex(hash, txindex)) continue;
        // Written once after all its outputs are repaired, not again for each of them.
        bool fRepaired = false;
        for (unsigned int n = 0; n < pcoin->vout.size(); n++) {
            const bool fMine = IsMine(pcoin->vout[n]);
            const bool fMarked = pcoin->IsSpent(n);
            const bool fIndexSpent = IndexShowsSpent(txindex, n);
            if (!fMine || fMarked == fIndexSpent) continue;
            // Spent by a payment waiting in the memory pool, which the index does not know
            // of yet: not lost. Marked unspent, it would be counted and spent a second time.
            if (fMarked && mempool.isSpent(COutPoint(hash, n))) continue;
            OutputDebugStringF("FixSpentCoins found %s coin %s TC %s[%d], %s\n", fMarked ? "lost" : "spent",
                               FormatMoney(pcoin->vout[n].nValue).c_str(), hash.ToString().c_str(), n,
                               fCheckOnly ? "repair not attempted" : "repairing");
            nMismatchFound++;
            nBalanceInQuestion += pcoin->vout[n].nValue;
            if (fCheckOnly) continue;
            if (fMarked)
                pcoin->MarkUnspent(n);
            else
                pcoin->MarkSpent(n);
            fRepaired = true;
        }
        if (fRepaired && fHasFile) pcoin->WriteToDisk();
    }
}

void CWallet::ReleaseCoinsOfLeftOutPayment(const CTransaction& tx) {
    // Back in the pool, the payment still spends its coins.
    if (mempool.exists(tx.GetHash())) return;
    LOCK(cs_wallet);
    CTxDB txdb("r");
    // A payment gathering thousands of coins of one split reads the split's index entry
    // once (null when it has none), and writes the split once after all its coins.
    std::map<uint256, std::optional<CTxIndex>> mapIndexRead;
    ChangedWalletTxs released;
    const uint256 hashTx = tx.GetHash();
    if (!tx.IsCoinstakeTx() && mapWallet.count(hashTx)) setLeftOutPayments.insert(hashTx);
    for (const CTxIn& txin : tx.vin) {
        auto mi = mapWallet.find(txin.prevout.hash);
        if (mi == mapWallet.end()) continue;
        CWalletTx& prev = mi->second;
        const unsigned int n = txin.prevout.n;
        if (n >= prev.vout.size() || !IsMine(prev.vout[n]) || !prev.IsSpent(n)) continue;
        // The coin must be on the chain (a coin of the old branch left with it) and spent
        // by nothing there or in the pool.
        auto [itRead, fFirst] = mapIndexRead.try_emplace(mi->first);
        if (fFirst) {
            CTxIndex txindex;
            if (txdb.ReadTxIndex(mi->first, txindex)) itRead->second = std::move(txindex);
        }
        if (!itRead->second || IndexShowsSpent(*itRead->second, n)) continue;
        if (mempool.isSpent(txin.prevout)) continue;
        OutputDebugStringF("DisableTransaction: %s[%u] is unspent again: %s, which spent it, is in neither the "
                           "chain nor the memory pool\n",
                           mi->first.ToString().c_str(), n, hashTx.ToString().c_str());
        prev.MarkUnspent(n);
        released.Add(prev, mi->first);
    }
    std::set<uint256> setFreed;
    for (const auto& [pprev, hash] : released) {
        if (fHasFile) pprev->WriteToDisk();
        setFreed.insert(hash);
    }
    // A switch that took away a copy of an earlier payment of the wallet with other
    // unlocking scripts (and so another id) gives that payment's coins back: the payment
    // itself, left out while the copy was on the chain, is valid again.
    if (!setFreed.empty()) RetryLeftOutPayments(std::move(setFreed), hashTx);
}

void CWallet::RetryLeftOutPayments(std::set<uint256> setParents, const uint256& hashExcept) {
    LOCK(cs_wallet);
    if (setLeftOutPayments.empty()) return;
    CTxDB txdb("r");
    while (!setParents.empty()) {
        std::vector<std::pair<CWalletTx*, uint256>> vOffer;
        for (auto it = setLeftOutPayments.begin(); it != setLeftOutPayments.end();) {
            auto mi = mapWallet.find(*it);
            if (mi == mapWallet.end()) {
                it = setLeftOutPayments.erase(it);
                continue;
            }
            if (*it != hashExcept && SpendsFromAny(mi->second, setParents)) vOffer.emplace_back(&mi->second, *it);
            ++it;
        }
        // Of a payment and a copy of it, only one can be taken: the wallet's own, which
        // carries its comment and account, goes first.
        std::stable_partition(vOffer.begin(), vOffer.end(), [](const auto& offer) { return offer.first->fSentByMe; });
        setParents.clear();
        for (const auto& [pwtx, hash] : vOffer) {
            if (mempool.exists(hash) || txdb.ContainsTx(hash)) {
                setLeftOutPayments.erase(hash);
                continue;
            }
            // Tested first, so that a payment that can never confirm is not offered (and
            // refused with an error in the log) each time.
            if (SpendsWhatTheChainSpent(txdb, *pwtx) || !ParentsKnown(txdb, *pwtx)) continue;
            if (!pwtx->AcceptToMemoryPool(txdb)) continue;
            OutputDebugStringF("RetryLeftOutPayments: %s is in the memory pool again\n", hash.ToString().c_str());
            setLeftOutPayments.erase(hash);
            WalletUpdateSpent(*pwtx);
            NotifyTransactionChanged(this, hash, CT_UPDATED);
            setParents.insert(hash);
        }
    }
}

bool CWallet::IsLeftOutPayment(const uint256& hashTx) const {
    LOCK(cs_wallet);
    return setLeftOutPayments.count(hashTx) != 0;
}

void CWallet::ReacceptWalletTransactions() {
    CTxDB txdb("r");
    bool fRepeat = true;
    while (fRepeat) {
        fRepeat = false;
        bool fMissing = false;
        {
            // At start-up this runs beside the network threads: a pass reads the index and offers
            // payments to the pool (which judges them against the best block and the block index)
            // while blocks may be connected, so it holds the chain, before the wallet, as block
            // connection does. A pass is one walk through the wallet; the rescan below is not
            // held whole.
            LOCK2(cs_main, cs_wallet);
            std::vector<CWalletTx*> vUnconfirmed;
            std::vector<CWalletTx*> vLeftOutStakes;
            for (auto& item : mapWallet) {
                CWalletTx& wtx = item.second;
                // A coinstake of a branch the chain left without the wallet taking part (its
                // backup restored where that branch was never seen, a stop between the switch
                // and the wallet's share of it) still marks the coins it staked spent: those
                // nothing spends on the chain are given back below, as a switch gives them
                // back. Coinstakes never wait in the pool, so one outside the index is in no
                // chain.
                if (wtx.IsCoinstakeTx() && !txdb.ContainsTx(item.first)) {
                    vLeftOutStakes.push_back(&wtx);
                    continue;
                }
                auto flag = [&](unsigned int n) { return n < wtx.vfOutputSpent.size() && wtx.vfOutputSpent[n]; };
                // Minted coins already spent need no second look.
                if ((wtx.IsCoinbaseTx() && flag(0)) || (wtx.IsCoinstakeTx() && flag(1))) continue;

                CTxIndex txindex;
                bool fUpdated = false;
                if (txdb.ReadTxIndex(wtx.GetHash(), txindex)) {
                    if (txindex.vSpent.size() != wtx.vout.size()) {
                        OutputDebugStringF(
                            "ERROR: ReacceptWalletTransactions() : txindex.vSpent.size() %zu != wtx.vout.size() %zu\n",
                            txindex.vSpent.size(), wtx.vout.size());
                        continue;
                    }
                    for (unsigned int i = 0; i < txindex.vSpent.size(); i++) {
                        if (wtx.IsSpent(i)) continue;
                        if (!txindex.vSpent[i].IsNull() && IsMine(wtx.vout[i])) {
                            wtx.MarkSpent(i);
                            fUpdated = true;
                            fMissing = true;
                        }
                    }
                    if (fUpdated) {
                        OutputDebugStringF("ReacceptWalletTransactions found spent coin %s TC %s\n",
                                           FormatMoney(wtx.GetCredit()).c_str(), wtx.GetHash().ToString().c_str());
                        wtx.MarkDirty();
                        if (fHasFile) wtx.WriteToDisk();
                    }
                } else if (!wtx.IsCoinbaseTx() && !wtx.IsCoinstakeTx()) {
                    // Not in a block: it goes back into the memory pool below.
                    vUnconfirmed.push_back(&wtx);
                }
            }
            // The transactions that can no longer confirm here: coinstakes outside the chain, then
            // the payments left out below. A payment spending one of their outputs is refused by
            // the pool for a missing input and never confirms either.
            std::set<uint256> setNowhere;
            for (CWalletTx* pwtx : vLeftOutStakes) {
                ReleaseCoinsOfLeftOutPayment(*pwtx);
                setNowhere.insert(pwtx->GetHash());
            }
            // A chain of the wallet's own payments, each spending the last one's change, runs
            // through mapWallet in hash order; offered so, a payment whose parent comes later
            // would be refused for a missing input and stay out of the pool.
            std::vector<const CTransaction*> vtxUnconfirmed(vUnconfirmed.begin(), vUnconfirmed.end());
            for (size_t nPos : ParentsFirstOrder(vtxUnconfirmed)) {
                CWalletTx& wtx = *vUnconfirmed[nPos];
                if (!mempool.exists(wtx.GetHash()) &&
                    (SpendsWhatTheChainSpent(txdb, wtx) || SpendsFromAny(wtx, setNowhere))) {
                    // It can never confirm: the chain spent one of its coins in another
                    // transaction (a copy of it with other unlocking scripts, say), which is
                    // what a block does to a pooled payment it conflicts with, and the node may
                    // not have got to do when it was killed after the block was stored (the
                    // payment's other coins stayed spent, 33 coins of nine in one such run).
                    // Or it spends what a coinstake outside the chain made, or such a payment
                    // (a backup of the branch that lost, restored after the heal, kept nine
                    // coins of a payment made there spent). The pool would refuse it, with two
                    // errors in the log for it and for each payment made from its change, at
                    // every start: it is not offered.
                    ReleaseCoinsOfLeftOutPayment(wtx);
                    setNowhere.insert(wtx.GetHash());
                    continue;
                }
                wtx.AcceptWalletTransaction(txdb);
                // Back in the pool, a payment of this wallet spends its coins again: a rescan or
                // a block import before (which finds the coins' own transactions in blocks and
                // starts their outputs unspent) must not leave them counted as spendable.
                if (mempool.exists(wtx.GetHash()))
                    WalletUpdateSpent(wtx);
                else if (!ParentsKnown(txdb, wtx))
                    // Its coins' own transactions are not on this node yet (a wallet restored onto
                    // a node still downloading the chain): it is offered again when a block brings
                    // them, which starts their outputs unspent. Left for the next start, it showed
                    // as conflicted meanwhile, with its coins counted as spendable.
                    setLeftOutPayments.insert(wtx.GetHash());
            }
        }
        if (fMissing) {
            // The spenders of those coins are somewhere in the chain: find them. The rescan
            // takes both locks stretch by stretch, so that blocks arriving meanwhile are
            // connected instead of waiting for its end with the chain held.
            if (ScanForWalletTransactions(pindexGenesisBlock) > 0) fRepeat = true;
        }
    }
}
