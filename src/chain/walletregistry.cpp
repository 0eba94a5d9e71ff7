#include "chain/walletregistry.h"

#include "chain/chainstate.h"
#include "support/sync.h"
#include "wallet/wallet.h"

void RegisterWallet(CWallet* pwalletIn) {
    LOCK(cs_setpwalletRegistered);
    setpwalletRegistered.insert(pwalletIn);
}

void UnregisterWallet(CWallet* pwalletIn) {
    LOCK(cs_setpwalletRegistered);
    setpwalletRegistered.erase(pwalletIn);
}

void SyncWithWallets(const CTransaction& tx, const CBlock* pblock, bool fUpdate, bool fConnect) {
    LOCK(cs_setpwalletRegistered);
    if (!fConnect) {
        // Only a coinstake of a disconnected block changes a wallet: the coins it staked
        // are spendable again. Other transactions stay as recorded.
        if (tx.IsCoinstakeTx()) {
            for (CWallet* pwallet : setpwalletRegistered)
                if (pwallet->GetDebit(tx) > 0) pwallet->DisableTransaction(tx);
        }
        return;
    }
    for (CWallet* pwallet : setpwalletRegistered)
        pwallet->AddToWalletIfInvolvingMe(tx, pblock, fUpdate, false);
}

void ResendWalletTransactions(bool fForce) {
    LOCK(cs_setpwalletRegistered);
    for (CWallet* pwallet : setpwalletRegistered) pwallet->ResendWalletTransactions(fForce);
}

void SetBestChainInWallets(const CBlockLocator& loc) {
    LOCK(cs_setpwalletRegistered);
    for (CWallet* pwallet : setpwalletRegistered) pwallet->SetBestChain(loc);
}

void UpdatedTransactionInWallets(const uint256& hashTx) {
    LOCK(cs_setpwalletRegistered);
    for (CWallet* pwallet : setpwalletRegistered) pwallet->UpdatedTransaction(hashTx);
}

void PrintWallets(const CBlock& block) {
    LOCK(cs_setpwalletRegistered);
    for (CWallet* pwallet : setpwalletRegistered) pwallet->PrintWallet(block);
}

void InventoryInWallets(const uint256& hash) {
    LOCK(cs_setpwalletRegistered);
    for (CWallet* pwallet : setpwalletRegistered) pwallet->Inventory(hash);
}

bool GetTransactionFromWallets(const uint256& hashTx, CWalletTx& wtx) {
    LOCK(cs_setpwalletRegistered);
    for (CWallet* pwallet : setpwalletRegistered)
        if (pwallet->GetTransaction(hashTx, wtx)) return true;
    return false;
}
