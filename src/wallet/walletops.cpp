// The wallet's side of the chain's wallet registry: each operation the chain's walks call
// goes to the CWallet method of the same name (virtual, so a wallet that stands in for
// another in a test is reached too).
#include "wallet/walletops.h"

#include "chain/walletregistry.h"
#include "wallet/wallet.h"

// No entry captures anything: the wallet comes in as an argument on each call, so one table serves
// any number of wallets and holds none of them. The pointer is used without a check, so the caller
// must pass a live wallet.
void RegisterWalletOperations() {
    walletOperations.AddToWalletIfInvolvingMe = [](CWallet* pwallet, const CTransaction& tx, const CBlock* pblock,
                                                   bool fUpdate, bool fFindBlock) {
        return pwallet->AddToWalletIfInvolvingMe(tx, pblock, fUpdate, fFindBlock);
    };
    walletOperations.GetDebit = [](const CWallet* pwallet, const CTransaction& tx) { return pwallet->GetDebit(tx); };
    walletOperations.DisableTransaction = [](CWallet* pwallet, const CTransaction& tx) { pwallet->DisableTransaction(tx); };
    walletOperations.ResendWalletTransactions = [](CWallet* pwallet, bool fForce) {
        pwallet->ResendWalletTransactions(fForce);
    };
    walletOperations.SetBestChain = [](CWallet* pwallet, const CBlockLocator& loc) { pwallet->SetBestChain(loc); };
    walletOperations.UpdatedTransaction = [](CWallet* pwallet, const uint256& hashTx) {
        pwallet->UpdatedTransaction(hashTx);
    };
    walletOperations.PrintWallet = [](CWallet* pwallet, const CBlock& block) { pwallet->PrintWallet(block); };
    walletOperations.Inventory = [](CWallet* pwallet, const uint256& hash) { pwallet->Inventory(hash); };
    walletOperations.GetTransaction = [](CWallet* pwallet, const uint256& hashTx, CWalletTx& wtx) {
        return pwallet->GetTransaction(hashTx, wtx);
    };
    // A false return means the wallet does not hold the transaction, and fSentByMe is then left as
    // the caller set it. The flag itself comes back only through the reference.
    walletOperations.GetSentByMe = [](CWallet* pwallet, const uint256& hashTx, bool& fSentByMe) {
        CWalletTx wtx;
        if (!pwallet->GetTransaction(hashTx, wtx)) return false;
        fSentByMe = wtx.fSentByMe;
        return true;
    };
    // KeepKey runs only after a key was handed out and found valid. On false nothing was kept, so
    // the caller must not use what vchPubKey holds.
    walletOperations.KeepReservedKey = [](CWallet* pwallet, CPubKey& vchPubKey) {
        CReserveKey reservekey(pwallet);
        if (!reservekey.GetReservedKey(vchPubKey) || !vchPubKey.IsValid()) return false;
        reservekey.KeepKey();
        return true;
    };
    // The record is read and dropped. What counts is that the stream then stands just past it,
    // ready for whatever follows.
    walletOperations.ReadWalletTransaction = [](CDataStream& s) {
        CWalletTx wtx;
        s >> wtx;
    };
}
