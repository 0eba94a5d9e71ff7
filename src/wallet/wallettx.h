// A transaction the wallet keeps (CWalletTx): the transaction with its block proof, the
// unconfirmed ancestors sent along with it, annotations, receipt and display times, the
// per-output spent flags, its place in the history and cached amounts. Its serialised form
// is the value of the wallet file's "tx" record; the source account, spent flags, order
// position and display time travel packed in mapTxInfo. Objects held in mapWallet are read
// and changed under their wallet's cs_wallet (serialising edits mapTxInfo for the call).
// IsSpent, MarkSpent and MarkUnspent throw std::runtime_error for an output out of range;
// the amount queries throw it for values out of the money range.
#pragma once

#include <cstdint>
#include <list>
#include <map>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "chain/merkletx.h"
#include "crypto/standard.h"
#include "primitives/transaction.h"
#include "support/serialize.h"
#include "support/streams.h"

class CTxDB;
class CWallet;

typedef std::map<std::string, std::string> mapValue_t;

class CWalletTx : public CMerkleTx {
public:
    const CWallet* pwalletOwner;  // not owning; null for a free-standing object
    // Unconfirmed ancestors sent along, so that a peer missing them can accept this one.
    std::vector<CMerkleTx> vtxSupporting;
    // Annotations ("comment", "to"); never holds the packed keys outside (de)serialisation.
    mapValue_t mapTxInfo;
    std::vector<std::pair<std::string, std::string>> vOrderInfo;
    unsigned int fTimeIsTxTime;
    unsigned int nReceivedTime;  // when this node first added it
    unsigned int nSmartTime;     // display time fixed at first addition; 0 = not set
    char fSentByMe;
    std::string strSourceAccount;
    // One flag per output, non-zero when a transaction the wallet knows spends it. May be
    // shorter or longer than vout: a missing entry reads as unspent.
    std::vector<char> vfOutputSpent;
    int64_t nOrderPosition;  // -1 = unassigned

    // Caches, each valid while its flag is set.
    mutable bool fCacheDebit;
    mutable bool fCacheCredit;
    mutable bool fCacheAvailable;
    mutable bool fCacheChange;
    mutable int64_t nCacheDebit;
    mutable int64_t nCacheCredit;
    mutable int64_t nCacheAvailable;
    mutable int64_t nCacheChange;
    // The depth (GetDepthInMainChain) as last read, valid while the owning wallet's status
    // epoch (CWallet::StatusEpoch) is nDepthEpoch; 0 = not read. Balances, the spendable
    // coins and trust ask for it on every pass over a wallet of many transactions.
    mutable uint64_t nDepthEpoch;
    mutable int nCachedDepth;
    // Which of the first 64 outputs are the wallet's (bit i for output i), valid while the
    // key store's generation (CKeyStore::KeyGeneration) is nMineGeneration; 0 = not read.
    mutable uint64_t nMineGeneration;
    mutable uint64_t nMineMask;
    // Where the owning wallet's coin view keeps this transaction (CoinView), when it does.
    mutable uint32_t nCoinViewSlot;

    CWalletTx() { Init(nullptr); }
    explicit CWalletTx(const CWallet* pwalletIn) { Init(pwalletIn); }
    CWalletTx(const CWallet* pwalletIn, const CMerkleTx& txIn) : CMerkleTx(txIn) { Init(pwalletIn); }
    CWalletTx(const CWallet* pwalletIn, const CTransaction& txIn) : CMerkleTx(txIn) { Init(pwalletIn); }

    void Init(const CWallet* pwalletIn);

    // The "tx" record value.
    unsigned int GetSerializeSize(int nType, int nVersion) const;
    template <typename Stream>
    void Serialize(Stream& s, int nType, int nVersion) const {
        // Packing edits mapTxInfo for the duration of the call only.
        CWalletTx* pthis = const_cast<CWalletTx*>(this);
        char fSpent = pthis->PackInfo();
        ::Serialize(s, *(const CMerkleTx*)this, nType, nVersion);
        ::Serialize(s, vtxSupporting, nType, nVersion);
        ::Serialize(s, mapTxInfo, nType, nVersion);
        ::Serialize(s, vOrderInfo, nType, nVersion);
        ::Serialize(s, fTimeIsTxTime, nType, nVersion);
        ::Serialize(s, nReceivedTime, nType, nVersion);
        ::Serialize(s, fSentByMe, nType, nVersion);
        ::Serialize(s, fSpent, nType, nVersion);
        pthis->DropPackedKeys();
    }
    template <typename Stream>
    void Unserialize(Stream& s, int nType, int nVersion) {
        Init(nullptr);
        char fSpent = 0;
        ::Unserialize(s, *(CMerkleTx*)this, nType, nVersion);
        ::Unserialize(s, vtxSupporting, nType, nVersion);
        ::Unserialize(s, mapTxInfo, nType, nVersion);
        ::Unserialize(s, vOrderInfo, nType, nVersion);
        ::Unserialize(s, fTimeIsTxTime, nType, nVersion);
        ::Unserialize(s, nReceivedTime, nType, nVersion);
        ::Unserialize(s, fSentByMe, nType, nVersion);
        ::Unserialize(s, fSpent, nType, nVersion);
        UnpackInfo(fSpent);
    }

    // Throw std::runtime_error for an output index not below the output count.
    bool IsSpent(unsigned int nOut) const;
    void MarkSpent(unsigned int nOut);
    void MarkUnspent(unsigned int nOut);

    // Clears the cached amounts, depth and ownership, and tells the owning wallet that its
    // transactions changed.
    void MarkDirty();
    void BindWallet(const CWallet* pwalletIn) {
        pwalletOwner = pwalletIn;
        MarkDirty();
    }

    // Writes this object's "tx" record to its wallet's file.
    bool WriteToDisk();
    unsigned int GetTxTime() const { return nSmartTime ? nSmartTime : nReceivedTime; }

    // ---- Depth and ownership through the caches (need pwalletOwner for the caches) ----
    // GetDepthInMainChain, answered from the cache while the wallet's status is unchanged.
    // Callers hold cs_main and the wallet's lock, as for GetDepthInMainChain.
    int GetCachedDepth() const;
    // GetBlocksToMaturity from GetCachedDepth.
    int GetCachedBlocksToMaturity() const;
    // Whether output nOut (below the output count) is the wallet's; the owner's IsMine.
    bool IsOutputMine(unsigned int nOut) const;

    // ---- Amounts and trust (need pwalletOwner) ----
    int64_t GetCachedDebit() const;
    int64_t GetCredit(bool fUseCache = true) const;
    int64_t GetCachedChange() const;
    // Unspent own value; 0 for a coinbase or coinstake not yet mature. Caller holds the
    // wallet's lock (it writes the cache).
    int64_t GetAvailableCredit(bool fUseCache = true) const;
    void GetAmounts(std::list<std::pair<CDestination, int64_t>>& listReceived,
                    std::list<std::pair<CDestination, int64_t>>& listSent, int64_t& nFee,
                    std::string& strSentAccount) const;
    void GetAccountAmounts(const std::string& strAccount, int64_t& nReceived, int64_t& nSent,
                           int64_t& nFee) const;
    bool IsFromMe() const { return GetCachedDebit() > 0; }
    // Confirmed, or unconfirmed but sent by the wallet with every unconfirmed ancestor
    // carried along in vtxSupporting. Callers hold cs_main and the wallet's lock.
    bool IsTrusted() const;
    // Peer requests for it (or its block); -1 when the wallet does not track it.
    int GetRequestCount() const;
    // The same for a caller that knows the transaction's hash (its key in mapWallet).
    int GetRequestCount(const uint256& hashTx) const;

    // Refills vtxSupporting with the shallow ancestors (below depth 3) the wallet, their own
    // supporting lists or the block files know, oldest first. Takes the wallet's lock.
    void AddSupportingTransactions(CTxDB& txdb);
    // Relays the supporting transactions, then this one, each unless the index holds it;
    // never a coinbase or coinstake. The second form opens the index read-only.
    void RelayWalletTransaction(CTxDB& txdb);
    void RelayWalletTransaction();

    // Offers the supporting transactions that are neither pooled nor confirmed to the
    // memory pool, then this one; the result is this one's. Holds the pool's lock
    // throughout. Defined in chain/merkletx.cpp
    bool AcceptWalletTransaction(CTxDB& txdb, bool fCheckInputs = true);

private:
    // Puts the packed fields into mapTxInfo; returns the any-spent byte.
    char PackInfo();
    void UnpackInfo(char fSpent);
    // GetRequestCount with the hash given, or computed when phashTx is null.
    int RequestCount(const uint256* phashTx) const;
    void DropPackedKeys();
};

// The wallet transactions a pass over a payment's inputs or a transaction's outputs changed,
// each kept once with its hash, in the order first changed: the pass writes (and announces)
// each once after all its coins are marked. Written again for every coin, a split of
// thousands of coins was rewritten whole thousands of times under the locks.
class ChangedWalletTxs {
public:
    void Add(CWalletTx& wtx, const uint256& hash) {
        for (const auto& changed : vChanged)
            if (changed.first == &wtx) return;
        vChanged.emplace_back(&wtx, hash);
    }
    auto begin() const { return vChanged.begin(); }
    auto end() const { return vChanged.end(); }

private:
    std::vector<std::pair<CWalletTx*, uint256>> vChanged;
};

// The hashes of the wallet transactions a walk over coins meets, each made once: a walk
// that hashed a transaction again for each of its coins grew with the square of its size
// (seconds for a split of thousands of coins). For one walk only: the transactions must
// stay where they are and unchanged while the memo is used.
class TxHashMemo {
public:
    const uint256& Of(const CWalletTx& wtx) {
        if (&wtx == pwtxLast) return *phashLast;
        auto it = hashes.find(&wtx);
        if (it == hashes.end()) it = hashes.emplace(&wtx, wtx.GetHash()).first;
        pwtxLast = &wtx;
        phashLast = &it->second;
        return *phashLast;
    }

private:
    std::unordered_map<const CWalletTx*, uint256> hashes;
    const CWalletTx* pwtxLast = nullptr;
    const uint256* phashLast = nullptr;
};
