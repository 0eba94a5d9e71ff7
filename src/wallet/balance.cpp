// The wallet's read-only views over its transactions: balance figures, available credit,
// the spendable outputs and the balance and grouping of its own destinations.
#include <stdexcept>

#include "chain/chainstate.h"
#include "chain/txcheck.h"
#include "support/logging.h"
#include "support/strencodings.h"
#include "wallet/wallet.h"

std::string COutput::ToString() const {
    return strprintf("COutput(%s, %d, %d) [%s]", pwtx->GetHash().ToString().substr(0, 10).c_str(), nOut, nDepth,
                     FormatMoney(pwtx->vout[nOut].nValue).c_str());
}

namespace {

bool IsImmatureMint(const CWalletTx& wtx) {
    return (wtx.IsCoinbaseTx() || wtx.IsCoinstakeTx()) && wtx.GetBlocksToMaturity() > 0;
}

}  // namespace

int64_t CWalletTx::GetAvailableCredit(bool fUseCache) const {
    if (IsImmatureMint(*this)) return 0;
    if (fUseCache && fCacheAvailable) return nCacheAvailable;

    int64_t nCredit = 0;
    for (unsigned int i = 0; i < vout.size(); i++) {
        if (IsSpent(i)) continue;
        const CTxOut& txout = vout[i];
        if (!MoneyRange(txout.nValue)) throw std::runtime_error("CWallet::GetCredit() : value out of range");
        if (!pwalletOwner->IsMine(txout)) continue;
        nCredit += txout.nValue;
        if (!MoneyRange(nCredit)) throw std::runtime_error("CWalletTx::GetAvailableCredit() : value out of range");
    }
    nCacheAvailable = nCredit;
    fCacheAvailable = true;
    return nCredit;
}

int64_t CWallet::GetBalance() const {
    LOCK(cs_wallet);
    int64_t nTotal = 0;
    for (const auto& item : mapWallet) {
        const CWalletTx& wtx = item.second;
        if (wtx.IsTrusted()) nTotal += wtx.GetAvailableCredit();
    }
    return nTotal;
}

int64_t CWallet::GetUnconfirmedBalance() const {
    LOCK(cs_wallet);
    int64_t nTotal = 0;
    for (const auto& item : mapWallet) {
        const CWalletTx& wtx = item.second;
        if (!wtx.IsFinal() || (!wtx.IsTrusted() && wtx.GetDepthInMainChain() == 0))
            nTotal += wtx.GetAvailableCredit();
    }
    return nTotal;
}

int64_t CWallet::GetImmatureBalance() const {
    LOCK(cs_wallet);
    int64_t nTotal = 0;
    for (const auto& item : mapWallet) {
        const CWalletTx& wtx = item.second;
        if (wtx.IsCoinbaseTx() && wtx.GetBlocksToMaturity() > 0 && wtx.IsInMainChain())
            nTotal += GetCredit((const CTransaction&)wtx);
    }
    return nTotal;
}

int64_t CWallet::GetNewMint() const {
    LOCK(cs_wallet);
    int64_t nTotal = 0;
    for (const auto& item : mapWallet) {
        const CWalletTx& wtx = item.second;
        if (wtx.IsCoinbaseTx() && wtx.GetBlocksToMaturity() > 0 && wtx.GetDepthInMainChain() > 0)
            nTotal += GetCredit((const CTransaction&)wtx);
    }
    return nTotal;
}

int64_t CWallet::GetStake() const {
    LOCK(cs_wallet);
    int64_t nTotal = 0;
    for (const auto& item : mapWallet) {
        const CWalletTx& wtx = item.second;
        if (wtx.IsCoinstakeTx() && wtx.GetBlocksToMaturity() > 0 && wtx.GetDepthInMainChain() > 0)
            nTotal += GetCredit((const CTransaction&)wtx);
    }
    return nTotal;
}

void CWallet::AvailableCoins(std::vector<COutput>& vCoins, bool fOnlyConfirmed,
                             const CCoinControl* coinControl) const {
    vCoins.clear();
    LOCK(cs_wallet);
    const bool fChosenOnly = coinControl && coinControl->HasChosen();
    for (const auto& item : mapWallet) {
        const CWalletTx* pcoin = &item.second;
        if (!pcoin->IsFinal()) continue;
        if (fOnlyConfirmed && !pcoin->IsTrusted()) continue;
        if (IsImmatureMint(*pcoin)) continue;
        const int nDepth = pcoin->GetDepthInMainChain();
        if (nDepth < 0) continue;
        for (unsigned int i = 0; i < pcoin->vout.size(); i++) {
            if (pcoin->IsSpent(i) || !IsMine(pcoin->vout[i]) || pcoin->vout[i].nValue < nMinimumInputValue)
                continue;
            if (fChosenOnly && !coinControl->IsChosen(item.first, i)) continue;
            vCoins.push_back(COutput(pcoin, i, nDepth));
        }
    }
}

void CWallet::AvailableCoinsMinConf(std::vector<COutput>& vCoins, int nConf) const {
    vCoins.clear();
    LOCK(cs_wallet);
    for (const auto& item : mapWallet) {
        const CWalletTx* pcoin = &item.second;
        if (!pcoin->IsFinal()) continue;
        const int nDepth = pcoin->GetDepthInMainChain();
        if (nDepth < nConf) continue;
        for (unsigned int i = 0; i < pcoin->vout.size(); i++) {
            if (!pcoin->IsSpent(i) && IsMine(pcoin->vout[i]) && pcoin->vout[i].nValue >= nMinimumInputValue)
                vCoins.push_back(COutput(pcoin, i, nDepth));
        }
    }
}

std::map<CDestination, int64_t> CWallet::GetAddressBalances() {
    std::map<CDestination, int64_t> balances;
    LOCK(cs_wallet);
    for (auto& item : mapWallet) {
        CWalletTx* pcoin = &item.second;
        if (!pcoin->IsFinal() || !pcoin->IsTrusted()) continue;
        if (IsImmatureMint(*pcoin)) continue;
        const int nDepth = pcoin->GetDepthInMainChain();
        if (nDepth < (pcoin->IsFromMe() ? 0 : 1)) continue;
        for (unsigned int i = 0; i < pcoin->vout.size(); i++) {
            CDestination addr;
            if (!IsMine(pcoin->vout[i])) continue;
            if (!ExtractDestination(pcoin->vout[i].scriptPubKey, addr)) continue;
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
        for (const CTxOut& txout : pcoin->vout) {
            CDestination address;
            if (IsMine(txout) && ExtractDestination(txout.scriptPubKey, address))
                groupings.insert(std::set<CDestination>{address});
        }
    }

    // Connected components: each destination points at the merged group that holds it.
    std::set<std::set<CDestination>*> uniqueGroupings;
    std::map<CDestination, std::set<CDestination>*> setmap;
    for (const std::set<CDestination>& grouping : groupings) {
        std::set<std::set<CDestination>*> hits;
        for (const CDestination& address : grouping) {
            auto it = setmap.find(address);
            if (it != setmap.end()) hits.insert(it->second);
        }
        std::set<CDestination>* merged = new std::set<CDestination>(grouping);
        for (std::set<CDestination>* hit : hits) {
            merged->insert(hit->begin(), hit->end());
            uniqueGroupings.erase(hit);
            delete hit;
        }
        uniqueGroupings.insert(merged);
        for (const CDestination& element : *merged) setmap[element] = merged;
    }

    std::set<std::set<CDestination>> ret;
    for (std::set<CDestination>* uniqueGrouping : uniqueGroupings) {
        ret.insert(*uniqueGrouping);
        delete uniqueGrouping;
    }
    return ret;
}
