// The registry of wallets the chain notifies: start-up registers its wallet once loaded and
// shutdown unregisters it before deleting it; the chain reaches every registered wallet
// only through the walks below. The registry never owns a wallet. cs_setpwalletRegistered
// guards the set and is held for a whole walk, so a wallet cannot leave mid-walk; lock
// order is cs_main, then the registry lock, then a wallet's own lock.
#pragma once

#include "primitives/block.h"
#include "primitives/transaction.h"
#include "support/streams.h"
#include "support/uint256.h"

class CPubKey;
class CWallet;
class CWalletTx;

// The wallet operations the walks call, one per CWallet method of the same name. The
// chain knows a wallet only by its pointer; the wallet layer fills the table in once
// (RegisterWalletOperations, which node/ calls at start-up) before any wallet registers.
struct WalletOperations {
    bool (*AddToWalletIfInvolvingMe)(CWallet* pwallet, const CTransaction& tx, const CBlock* pblock,
                                     bool fUpdate, bool fFindBlock) = nullptr;
    int64_t (*GetDebit)(const CWallet* pwallet, const CTransaction& tx) = nullptr;
    void (*DisableTransaction)(CWallet* pwallet, const CTransaction& tx) = nullptr;
    void (*ResendWalletTransactions)(CWallet* pwallet, bool fForce) = nullptr;
    void (*SetBestChain)(CWallet* pwallet, const CBlockLocator& loc) = nullptr;
    void (*UpdatedTransaction)(CWallet* pwallet, const uint256& hashTx) = nullptr;
    void (*PrintWallet)(CWallet* pwallet, const CBlock& block) = nullptr;
    void (*Inventory)(CWallet* pwallet, const uint256& hash) = nullptr;
    bool (*GetTransaction)(CWallet* pwallet, const uint256& hashTx, CWalletTx& wtx) = nullptr;
    // For the network, which knows no wallet type: whether the wallet holds hashTx and,
    // when it does, whether it made it; a key reserved from the pool (or the default key)
    // and kept; and reading a serialised wallet transaction, which it drops.
    bool (*GetSentByMe)(CWallet* pwallet, const uint256& hashTx, bool& fSentByMe) = nullptr;
    bool (*KeepReservedKey)(CWallet* pwallet, CPubKey& vchPubKey) = nullptr;
    void (*ReadWalletTransaction)(CDataStream& s) = nullptr;
};
extern WalletOperations walletOperations;

void RegisterWallet(CWallet* pwalletIn);
void UnregisterWallet(CWallet* pwalletIn);

// With fConnect: offers tx (found in pblock, or admitted to the pool when null) to every
// wallet. Without: tx belongs to a disconnected block; a coinstake or payment that spent a
// wallet's coins goes to that wallet's DisableTransaction (a payment only once the pool has
// followed the switch: the wallet asks the pool whether it took the payment back).
void SyncWithWallets(const CTransaction& tx, const CBlock* pblock = nullptr, bool fUpdate = false,
                     bool fConnect = true);
// Asks every wallet to rebroadcast its unconfirmed transactions.
void ResendWalletTransactions(bool fForce = false);

// The other walks, each calling one wallet operation on every wallet in set order.
// A new best chain: its locator.
void SetBestChainInWallets(const CBlockLocator& loc);
// A block on top of the best chain: the previous best block's coinbase id.
void UpdatedTransactionInWallets(const uint256& hashTx);
// The block-tree dump: what each wallet holds of the block.
void PrintWallets(const CBlock& block);
// A peer asked for an item.
void InventoryInWallets(const uint256& hash);
// A transaction about to be announced: the first wallet that holds it answers.
bool GetTransactionFromWallets(const uint256& hashTx, CWalletTx& wtx);
// The same question as the network asks it: whether the first wallet holding hashTx
// made it; false when no wallet holds it.
bool SentByWallets(const uint256& hashTx);
// A key for an order: reserved from the first registered wallet's pool and kept; false
// when no wallet is registered or no valid key can be had.
bool KeepKeyFromFirstWallet(CPubKey& vchPubKey);
// Reads (and drops) a wallet transaction from s; throws as any short read does.
void ReadWalletTransaction(CDataStream& s);
