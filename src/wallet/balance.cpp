// The wallet's read-only views over its transactions: balance figures, available credit,
// the spendable outputs and the balance and grouping of its own destinations.
#include <stdexcept>

#include "chain/chainstate.h"
#include "chain/txcheck.h"
#include "support/logging.h"
#include "support/strencodings.h"
#include "wallet/wallet.h"

// Turns the wallet's transactions into balance figures, coin lists and address groups. The figures
// go through SumFigure, which adds up a share per coin view entry and remembers the total while
// StatusEpoch stands still. The coin lists refresh the same view under cs_wallet before reading
// it, whereas the address balances and groupings walk mapWallet itself. NoteTransactionChanged
// keeps both caches honest: it raises a counter that is part of the status stamp and marks the
// view's entry for rereading.
std::string COutput::ToString() const {
    return strprintf("COutput(%s, %d, %d) [%s]", pwtx->GetHash().ToString().substr(0, 10).c_str(), nOut, nDepth,
                     FormatMoney(pwtx->vout[nOut].nValue).c_str());
}

namespace {

bool IsImmatureMint(const CWalletTx& wtx) {
    return (wtx.IsCoinbaseTx() || wtx.IsCoinstakeTx()) && wtx.GetCachedBlocksToMaturity() > 0;
}

// Output i of a transaction the wallet holds is the wallet's. Its owner's ownership mask
// answers when the transaction is bound to this wallet, as every one in mapWallet should be.
bool IsOwnOutput(const CWallet& wallet, const CWalletTx& wtx, unsigned int i) {
    return wtx.pwalletOwner == &wallet ? wtx.IsOutputMine(i) : wallet.IsMine(wtx.vout[i]);
}

}  // namespace

void CWallet::NoteTransactionChanged(const CWalletTx* pwtx) const {
    // Raised before the lock is taken, so a sum running under cs_wallet on another thread can see
    // the change at its closing epoch check and decline to remember its total.
    nTransactionChanges.fetch_add(1, std::memory_order_acq_rel);
    LOCK(cs_wallet);
    // A null pointer means the change cannot be pinned on one transaction, so the whole view is
    // dropped and rebuilt at its next Refresh.
    if (pwtx)
        coinView.Touch(pwtx);
    else
        coinView.Invalidate();
}

// Folds everything a figure depends on into one number. Any difference from the last stamp raises
// it by one: if a new block moves the epoch from 7 to 8, figures remembered at 7 are stale, and
// further calls return 8 until something else changes. A new input to the figures has to join the
// stamp, or old totals would go on being served.
uint64_t CWallet::StatusEpoch() const {
    LOCK(cs_wallet);
    StatusStamp now;
    now.pindexBest = pindexBest;
    now.hashBestChain = hashBestChain;
    now.nBestHeight = nBestHeight.load();
    now.nPoolUpdates = nTransactionsUpdated;
    now.nTransactionChanges = nTransactionChanges.load(std::memory_order_acquire);
    now.nTransactions = mapWallet.size();
    now.nKeyGeneration = KeyGeneration();
    now.fConfChange = fConfChange;
    if (!(now == lastStatusStamp)) {
        lastStatusStamp = now;
        ++nStatusEpoch;
    }
    return nStatusEpoch;
}

template <typename Share>
int64_t CWallet::SumFigure(int nFigure, Share share) const {
    LOCK(cs_wallet);
    // Read before the sum, so that the second reading below can reveal a change in between.
    // StatusEpoch locks cs_wallet again, which therefore has to be recursive.
    const uint64_t nEpoch = StatusEpoch();
    RememberedFigure& remembered = rememberedFigures[nFigure];
    if (remembered.nEpoch == nEpoch) return remembered.nValue;
    // Has to come before the walk: it rereads touched entries and takes in new ones, and it may
    // rebuild the arrays the loop refers to.
    coinView.Refresh(*this);
    int64_t nTotal = 0;
    bool fClock = false;
    for (CoinView::Tx& tx : coinView.All()) {
        nTotal += share(tx, coinView.Depth(tx));
        // Whether or not it counts now: a time-locked one may start or stop counting.
        fClock = fClock || tx.fClock;
    }
    // A figure summed while the status moved on (a throw leaves nothing remembered) or one
    // the clock may change is not kept.
    if (!fClock && StatusEpoch() == nEpoch) {
        remembered.nEpoch = nEpoch;
        remembered.nValue = nTotal;
    }
    return nTotal;
}

// Sums the unspent outputs that are the wallet's own. An immature mint answers 0 before the cache
// is looked at and stores nothing, so the real sum is still computed once it matures. A throw also
// leaves the cache unfilled.
int64_t CWalletTx::GetAvailableCredit(bool fUseCache) const {
    if (IsImmatureMint(*this)) return 0;
    if (fUseCache && fCacheAvailable) return nCacheAvailable;

    int64_t nCredit = 0;
    for (unsigned int i = 0; i < vout.size(); i++) {
        if (IsSpent(i)) continue;
        const CTxOut& txout = vout[i];
        // Checked ahead of ownership: an unspent output out of range throws even when it belongs
        // to someone else, while a spent one has already been skipped.
        if (!MoneyRange(txout.nValue)) throw std::runtime_error("CWallet::GetCredit() : value out of range");
        if (!IsOutputMine(i)) continue;
        nCredit += txout.nValue;
        // Checking after each addition keeps both operands within the money range, so the sum
        // cannot overflow.
        if (!MoneyRange(nCredit)) throw std::runtime_error("CWalletTx::GetAvailableCredit() : value out of range");
    }
    nCacheAvailable = nCredit;
    fCacheAvailable = true;
    return nCredit;
}

int64_t CWallet::GetBalance() const {
    return SumFigure(FIGURE_BALANCE, [this](CoinView::Tx& tx, int nDepth) -> int64_t {
        return CoinView::Trusted(tx, nDepth) ? coinView.AvailableCredit(tx, nDepth) : 0;
    });
}

int64_t CWallet::GetUnconfirmedBalance() const {
    return SumFigure(FIGURE_UNCONFIRMED, [this](CoinView::Tx& tx, int nDepth) -> int64_t {
        // Complements GetBalance, so no transaction counts in both: a non-final one counts here at
        // any depth, a final one only at depth 0 and untrusted. A conflicted one (negative depth)
        // that is final counts in neither.
        if (!CoinView::Final(tx) || (!CoinView::Trusted(tx, nDepth) && nDepth == 0))
            return coinView.AvailableCredit(tx, nDepth);
        return 0;
    });
}

// Immature minted coins in the main chain (a positive depth, which the memory pool never
// gives): their whole credit.
int64_t CWallet::GetImmatureBalance() const {
    return SumFigure(FIGURE_IMMATURE, [this](CoinView::Tx& tx, int nDepth) -> int64_t {
        if (tx.fCoinbase && CoinView::ImmatureMint(tx, nDepth) && nDepth > 0)
            return GetCredit((const CTransaction&)*tx.pwtx);
        return 0;
    });
}

// Applies the same test as GetImmatureBalance, so adding the two figures would count the same
// coins twice.
int64_t CWallet::GetNewMint() const {
    return SumFigure(FIGURE_NEWMINT, [this](CoinView::Tx& tx, int nDepth) -> int64_t {
        if (tx.fCoinbase && CoinView::ImmatureMint(tx, nDepth) && nDepth > 0)
            return GetCredit((const CTransaction&)*tx.pwtx);
        return 0;
    });
}

int64_t CWallet::GetStake() const {
    return SumFigure(FIGURE_STAKE, [this](CoinView::Tx& tx, int nDepth) -> int64_t {
        // Still immature while the depth is below nCoinbaseMaturity + 10: were nCoinbaseMaturity
        // 100, depth 109 would count here and depth 110 would not. GetBalance gives such a stake 0
        // meanwhile, so the two do not overlap.
        if (tx.fCoinstake && CoinView::ImmatureMint(tx, nDepth) && nDepth > 0)
            return GetCredit((const CTransaction&)*tx.pwtx);
        return 0;
    });
}

void CWallet::AvailableCoins(std::vector<COutput>& vCoins, bool fOnlyConfirmed,
                             const CCoinControl* coinControl) const {
    vCoins.clear();
    LOCK(cs_wallet);
    // A coin control with nothing picked restricts nothing.
    const bool fChosenOnly = coinControl && coinControl->HasChosen();
    coinView.Refresh(*this);
    for (size_t k = 0; k < coinView.Count(); k++) {
        CoinView::Tx& tx = coinView.InOrder(k);
        if (!CoinView::Final(tx)) continue;
        const int nDepth = coinView.Depth(tx);
        // Despite the flag's name, a coin at depth 0 passes when its ancestry makes it trusted.
        if (fOnlyConfirmed && !CoinView::Trusted(tx, nDepth)) continue;
        if (CoinView::ImmatureMint(tx, nDepth)) continue;
        // Matters when fOnlyConfirmed is false; Trusted has already turned negative depths away
        // otherwise.
        if (nDepth < 0) continue;
        for (uint32_t i = 0; i < tx.nOutCount; i++) {
            const CoinView::Out& out = coinView.Output(tx, i);
            if (out.fSpent || !out.fMine || out.nValue < nMinimumInputValue) continue;
            if (fChosenOnly && !coinControl->IsChosen(tx.hash, i)) continue;
            // Holds a pointer to the wallet's own transaction, so the list must not outlive that
            // entry in mapWallet.
            vCoins.push_back(COutput(tx.pwtx, (int)i, nDepth));
        }
    }
}

void CWallet::AvailableCoinsMinConf(std::vector<COutput>& vCoins, int nConf) const {
    vCoins.clear();
    LOCK(cs_wallet);
    coinView.Refresh(*this);
    coinView.ForEachAvailable(nConf, nMinimumInputValue, [&](const CoinView::Tx& tx, uint32_t i, int nDepth) {
        vCoins.push_back(COutput(tx.pwtx, (int)i, nDepth));
        return true;
    });
}

std::map<CDestination, int64_t> CWallet::GetAddressBalances() {
    std::map<CDestination, int64_t> balances;
    LOCK(cs_wallet);
    for (auto& item : mapWallet) {
        CWalletTx* pcoin = &item.second;
        if (!pcoin->IsFinal() || !pcoin->IsTrusted()) continue;
        if (IsImmatureMint(*pcoin)) continue;
        const int nDepth = pcoin->GetCachedDepth();
        // The wallet's own spends count from depth 0, payments from others from depth 1.
        if (nDepth < (pcoin->IsFromMe() ? 0 : 1)) continue;
        for (unsigned int i = 0; i < pcoin->vout.size(); i++) {
            CDestination addr;
            if (!IsOwnOutput(*this, *pcoin, i)) continue;
            if (!ExtractDestination(pcoin->vout[i].scriptPubKey, addr)) continue;
            // A spent output adds 0 instead of being skipped, so an address that received 5 and
            // spent it is still listed, with balance 0.
            const int64_t n = pcoin->IsSpent(i) ? 0 : pcoin->vout[i].nValue;
            balances[addr] += n;
        }
    }
    return balances;
}

std::set<std::set<CDestination>> CWallet::GetAddressGroupings() {
    std::set<std::set<CDestination>> groupings;
    for (const auto& item : mapWallet) {
        const CWalletTx* pcoin = &item.second;
        if (!pcoin->vin.empty() && IsMine(pcoin->vin[0])) {
            std::set<CDestination> grouping;
            // Every input of a spend of ours is linked, and so is the change it pays.
            for (const CTxIn& txin : pcoin->vin) {
                auto mi = mapWallet.find(txin.prevout.hash);
                // The bounds test guards the indexing below; an input whose previous transaction
                // the wallet lacks links no address.
                if (mi == mapWallet.end() || txin.prevout.n >= mi->second.vout.size()) continue;
                CDestination address;
                if (!ExtractDestination(mi->second.vout[txin.prevout.n].scriptPubKey, address)) continue;
                grouping.insert(address);
            }
            for (const CTxOut& txout : pcoin->vout) {
                CDestination address;
                if (IsChange(txout) && ExtractDestination(txout.scriptPubKey, address)) grouping.insert(address);
            }
            groupings.insert(grouping);
        }
        // Gives each receiving address a grouping of its own, so one that never took part in a
        // spend still appears in the result.
        for (const CTxOut& txout : pcoin->vout) {
            CDestination address;
            if (IsMine(txout) && ExtractDestination(txout.scriptPubKey, address))
                groupings.insert(std::set<CDestination>{address});
        }
    }

    // Connected components: each destination points at the merged group that holds it. The
    // largest group a grouping touches takes in the others: copied into a new group each
    // time, the group of a payment gathering thousands of coins would be copied again for
    // each of its addresses' own groupings.
    std::set<std::set<CDestination>*> uniqueGroupings;
    // Groups stay disjoint, and every address maps to a live one. With {A,C}, {B,D} and {C,D}, the
    // first two start separate groups; the third touches both, one absorbs the other, and
    // {A,B,C,D} remains.
    std::map<CDestination, std::set<CDestination>*> setmap;
    for (const std::set<CDestination>& grouping : groupings) {
        // A set, so a group reached through several addresses is merged and deleted only once.
        std::set<std::set<CDestination>*> hits;
        for (const CDestination& address : grouping) {
            auto it = setmap.find(address);
            if (it != setmap.end()) hits.insert(it->second);
        }
        std::set<CDestination>* merged = nullptr;
        for (std::set<CDestination>* hit : hits)
            if (!merged || hit->size() > merged->size()) merged = hit;
        if (!merged) {
            merged = new std::set<CDestination>();
            uniqueGroupings.insert(merged);
        }
        for (std::set<CDestination>* hit : hits) {
            if (hit == merged) continue;
            for (const CDestination& element : *hit) {
                merged->insert(element);
                // Each absorbed address is pointed at the surviving group before the old one is
                // deleted; otherwise a later lookup would follow a dangling pointer.
                setmap[element] = merged;
            }
            uniqueGroupings.erase(hit);
            delete hit;
        }
        // Only addresses new to the group need a map entry; the others already point at it.
        for (const CDestination& address : grouping)
            if (merged->insert(address).second) setmap[address] = merged;
    }

    std::set<std::set<CDestination>> ret;
    for (std::set<CDestination>* uniqueGrouping : uniqueGroupings) {
        ret.insert(*uniqueGrouping);
        delete uniqueGrouping;
    }
    return ret;
}
