// Connecting a block to the transaction index and disconnecting it again, and the queue of
// wallet notifications those steps produce. CBlock::ConnectBlock and CBlock::DisconnectBlock
// are declared on CBlock and defined in connect.cpp; both run under cs_main inside the
// caller's open CTxDB transaction and write only through it, so nothing they store is seen
// before the caller commits. Failures are logged through error() and reported as false.
// Both take an optional PendingWalletNotifications: given, the wallet offers of the block
// are queued there for the caller to deliver after its commit; null, they go to the wallets
// at once, inside the open transaction. ConnectBlock's fJustCheck judges everything and
// writes nothing (no stored record, no offer, no mint in the entry).
#pragma once

#include <cstddef>
#include <memory>
#include <vector>

class CBlock;

// Wallet offers of the transactions of connected and disconnected blocks, kept in the order
// the blocks were handled. A wallet that recorded a transaction of a block whose index
// transaction is then discarded would show coins the chain never confirmed, so the
// best-chain code passes one queue to every ConnectBlock and DisconnectBlock of a switch
// and calls Deliver only after TxnCommit succeeded (Clear after a failure). Not
// thread-safe: a queue belongs to the one switch that fills it, under cs_main.
class PendingWalletNotifications {
public:
    PendingWalletNotifications() = default;
    // A queue whose caller keeps pblockOutliving alive until the queue is delivered or
    // gone: that one block is queued by reference, not copied.
    explicit PendingWalletNotifications(const CBlock* pblockOutliving) : pblockOutliving(pblockOutliving) {}

    // Queues an offer of every transaction of block, in block order, with the flags of
    // SyncWithWallets. Keeps its own copy of the block (but of the one block named at
    // construction): callers read blocks into temporaries that are gone before the commit.
    void AddBlock(const CBlock& block, bool fUpdate, bool fConnect);

    // Offers every queued transaction to the registered wallets (SyncWithWallets), oldest
    // block first and each block in its own order, then empties the queue. Takes
    // cs_setpwalletRegistered and each wallet's lock through SyncWithWallets.
    void Deliver();

    // Drops the queued offers unsent.
    void Clear() { vBlocks.clear(); }

    bool empty() const { return vBlocks.empty(); }
    // Number of queued blocks (not transactions).
    size_t size() const { return vBlocks.size(); }

private:
    struct QueuedBlock {
        std::shared_ptr<const CBlock> pblock;
        bool fUpdate;
        bool fConnect;
    };
    std::vector<QueuedBlock> vBlocks;
    const CBlock* pblockOutliving = nullptr;
};
