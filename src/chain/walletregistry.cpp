/*
 * Passes chain events and queries to the registered wallets by walking the shared set and calling
 * through the walletOperations table. Notifications visit the whole set, while look-ups stop at
 * the first wallet that answers. The table must be filled before the first registration, because
 * the walks call its entries without a null check; over an empty set they call none.
 */
#include "chain/walletregistry.h"

#include "chain/chainstate.h"
#include "support/sync.h"

WalletOperations walletOperations;

void RegisterWallet(CWallet* pwalletIn) {
    LOCK(cs_setpwalletRegistered);
    setpwalletRegistered.insert(pwalletIn);
}

// Waits for a walk on another thread to finish, so after the return no new walk finds the pointer
// and the wallet can be deleted. Erasing a pointer that isn't in the set does nothing.
void UnregisterWallet(CWallet* pwalletIn) {
    LOCK(cs_setpwalletRegistered);
    setpwalletRegistered.erase(pwalletIn);
}

void SyncWithWallets(const CTransaction& tx, const CBlock* pblock, bool fUpdate, bool fConnect) {
    LOCK(cs_setpwalletRegistered);
    // On a disconnect pblock and fUpdate are ignored.
    if (!fConnect) {
        // A coinstake of a disconnected block gives the coins it staked back to the wallet
        // that staked them; a payment the pool did not take back gives back those of its
        // coins that nothing spends now (the wallet tells which). Coinbases change nothing.
        if (!tx.IsCoinbaseTx()) {
            for (CWallet* pwallet : setpwalletRegistered)
                if (walletOperations.GetDebit(pwallet, tx) > 0) walletOperations.DisableTransaction(pwallet, tx);
        }
        return;
    }
    // The result is dropped, so one wallet taking tx doesn't keep it from the others.
    for (CWallet* pwallet : setpwalletRegistered)
        walletOperations.AddToWalletIfInvolvingMe(pwallet, tx, pblock, fUpdate, false);
}

void ResendWalletTransactions(bool fForce) {
    LOCK(cs_setpwalletRegistered);
    for (CWallet* pwallet : setpwalletRegistered) walletOperations.ResendWalletTransactions(pwallet, fForce);
}

void SetBestChainInWallets(const CBlockLocator& loc) {
    LOCK(cs_setpwalletRegistered);
    for (CWallet* pwallet : setpwalletRegistered) walletOperations.SetBestChain(pwallet, loc);
}

void UpdatedTransactionInWallets(const uint256& hashTx) {
    LOCK(cs_setpwalletRegistered);
    for (CWallet* pwallet : setpwalletRegistered) walletOperations.UpdatedTransaction(pwallet, hashTx);
}

void PrintWallets(const CBlock& block) {
    LOCK(cs_setpwalletRegistered);
    for (CWallet* pwallet : setpwalletRegistered) walletOperations.PrintWallet(pwallet, block);
}

void InventoryInWallets(const uint256& hash) {
    LOCK(cs_setpwalletRegistered);
    for (CWallet* pwallet : setpwalletRegistered) walletOperations.Inventory(pwallet, hash);
}

bool GetTransactionFromWallets(const uint256& hashTx, CWalletTx& wtx) {
    LOCK(cs_setpwalletRegistered);
    for (CWallet* pwallet : setpwalletRegistered)
        if (walletOperations.GetTransaction(pwallet, hashTx, wtx)) return true;
    return false;
}

bool SentByWallets(const uint256& hashTx) {
    LOCK(cs_setpwalletRegistered);
    bool fSentByMe = false;
    // The return value says whether the wallet holds hashTx, fSentByMe whether it made it. If the
    // first holder merely received it, the answer is false even when a later wallet sent it.
    for (CWallet* pwallet : setpwalletRegistered)
        if (walletOperations.GetSentByMe(pwallet, hashTx, fSentByMe)) return fSentByMe;
    return false;
}

bool KeepKeyFromFirstWallet(CPubKey& vchPubKey) {
    LOCK(cs_setpwalletRegistered);
    // Dereferencing begin() of an empty set would be undefined.
    if (setpwalletRegistered.empty()) return false;
    return walletOperations.KeepReservedKey(*setpwalletRegistered.begin(), vchPubKey);
}

void ReadWalletTransaction(CDataStream& s) {
    // Needs no registered wallet, hence the null check and no lock; with the entry unset, s stays
    // unread.
    if (walletOperations.ReadWalletTransaction) walletOperations.ReadWalletTransaction(s);
}
