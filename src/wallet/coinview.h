// The wallet's coin view: a dense copy, in mapWallet order, of what the balance figures and
// the spendable-coin lists read of every wallet transaction (its kind, whether it is final
// whatever the clock says, the best-chain block it sits in, each output's value, spent flag
// and ownership, its available credit), so that those passes stream through two arrays
// instead of visiting each transaction's objects, which in a wallet of 100,000 lie scattered
// over far more memory than the processor caches hold.
// The view is the wallet's and lives under its cs_wallet; every member function expects
// that lock held. It answers exactly what the transactions answer: a transaction whose
// caches are cleared or whose spent flags change is read again (CWallet tells the view,
// CoinView::Touch), a new or erased one, a change of the key store and anything that changed
// mapWallet behind the wallet's back make it read all of them again. A transaction's depth
// is taken from the block it was found in while that block stays on the best chain (depth
// only grows with the tip), and is read again from the transaction otherwise or, for one
// outside any block, whenever the tip or the memory pool changed. Nothing here throws
// except what the transactions' own amount queries throw (the range errors).
#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "support/uint256.h"

class CBlockIndex;
class CWallet;
class CWalletTx;

class CoinView {
public:
    // What the view keeps of one transaction.
    struct Tx {
        uint256 hash;
        uint256 hashBlock;  // the transaction's own, when it was read
        const CWalletTx* pwtx = nullptr;
        // The best-chain block the transaction was found in; null while it is in none.
        const CBlockIndex* pindexBlock = nullptr;
        // Its depth (0 or -1) while in no block, valid at nUnplacedStamp.
        int nUnplacedDepth = 0;
        uint64_t nUnplacedStamp = 0;  // 0: not read
        uint32_t nFirstOut = 0;       // its outputs: vOut[nFirstOut, nFirstOut + nOutCount)
        uint32_t nOutCount = 0;
        int64_t nAvailable = 0;  // GetAvailableCredit's answer, when fAvailableKnown
        unsigned int nTime = 0;  // the transaction's timestamp
        bool fFinalAlways = false;  // no lock time: final at any height and time
        // It or an unconfirmed ancestor carried along has a lock time: whether it counts may
        // change with the clock alone.
        bool fClock = false;
        bool fCoinbase = false;
        bool fCoinstake = false;
        bool fAvailableKnown = false;
    };
    struct Out {
        int64_t nValue;
        uint32_t nOut;
        bool fSpent;
        bool fMine;
    };

    // Brings the view up to date with wallet: rebuilt, or only the added and touched
    // transactions read again.
    void Refresh(const CWallet& wallet);
    // The transactions, in no particular order (sums), and in mapWallet order.
    std::vector<Tx>& All() { return vTx; }
    size_t Count() const { return vOrder.size(); }
    Tx& InOrder(size_t k) { return vTx[vOrder[k]]; }
    const Out& Output(const Tx& tx, uint32_t i) const { return vOut[tx.nFirstOut + i]; }

    // The transaction's depth, as GetDepthInMainChain gives it now.
    int Depth(Tx& tx) const;
    // The transaction is a coinbase or coinstake that is not mature yet, at that depth.
    static bool ImmatureMint(const Tx& tx, int nDepth);
    // Final now, as IsFinal gives it.
    static bool Final(const Tx& tx);
    // IsTrusted, at that depth.
    static bool Trusted(const Tx& tx, int nDepth);
    // GetAvailableCredit of the transaction, at that depth; throws as it throws.
    int64_t AvailableCredit(Tx& tx, int nDepth) const;

    // Calls visit(tx, i, nDepth) for every unspent output of this wallet worth at least
    // nMinValue, of final transactions at least nMinConf deep, in mapWallet order, as
    // AvailableCoinsMinConf lists them; stops when visit returns false. The caller holds
    // cs_wallet and has brought the view up to date.
    template <typename Visit>
    void ForEachAvailable(int nMinConf, int64_t nMinValue, Visit visit) {
        for (size_t k = 0; k < Count(); k++) {
            Tx& tx = InOrder(k);
            if (!Final(tx)) continue;
            const int nDepth = Depth(tx);
            if (nDepth < nMinConf) continue;
            for (uint32_t i = 0; i < tx.nOutCount; i++) {
                const Out& out = Output(tx, i);
                if (out.fSpent || !out.fMine || out.nValue < nMinValue) continue;
                if (!visit(tx, i, nDepth)) return;
            }
        }
    }

    // A transaction's caches or spent flags changed. Objects that are not in mapWallet (a
    // payment being built, a copy) are passed over when the view is brought up to date.
    void Touch(const CWalletTx* pwtx);
    // AddToWallet inserted a new transaction.
    void Added(const uint256& hash, const CWalletTx* pwtx) { vAdded.push_back(std::make_pair(hash, pwtx)); }
    // Everything must be read again.
    void Invalidate() { fValid = false; }

private:
    void Rebuild(const CWallet& wallet);
    void Read(const CWallet& wallet, const CWalletTx& wtx, Tx& tx);
    // The stamp of the tip and the memory pool, for the depth of a transaction in no block.
    uint64_t UnplacedStamp() const;

    std::vector<Tx> vTx;
    std::vector<Out> vOut;
    std::vector<uint32_t> vOrder;  // indices into vTx by hash
    // The slots of the touched transactions (each transaction knows its slot, and a slot
    // whose transaction is another object is not its).
    std::vector<uint32_t> vTouched;
    std::vector<std::pair<uint256, const CWalletTx*>> vAdded;
    bool fValid = false;
    bool fTouchedOverflow = false;
    size_t nTransactions = 0;     // mapWallet's size when the view was brought up to date
    uint64_t nKeyGeneration = 0;  // the key store's generation the ownership was read at
    // The tip and pool the unplaced depths were read at, and their number.
    mutable const void* pindexBestSeen = nullptr;
    mutable uint256 hashBestSeen;
    mutable unsigned int nPoolUpdatesSeen = 0;
    mutable uint64_t nUnplacedStampSeen = 1;
};
