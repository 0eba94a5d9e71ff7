// The registry of wallets the chain notifies: start-up registers its wallet once loaded and
// shutdown unregisters it before deleting it; the chain reaches every registered wallet
// only through the walks below. The registry never owns a wallet. cs_setpwalletRegistered
// guards the set and is held for a whole walk, so a wallet cannot leave mid-walk; lock
// order is cs_main, then the registry lock, then a wallet's own lock.
#pragma once

#include "primitives/block.h"
#include "primitives/transaction.h"
#include "support/uint256.h"

class CWallet;
class CWalletTx;

void RegisterWallet(CWallet* pwalletIn);
void UnregisterWallet(CWallet* pwalletIn);

// With fConnect: offers tx (found in pblock, or admitted to the pool when null) to every
// wallet. Without: tx belongs to a disconnected block; a coinstake that spent a wallet's
// coins gives them back to that wallet.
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
