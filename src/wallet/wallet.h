// The wallet as the chain sees it: a key store that can encrypt its keys, the wallet's
// transactions and request counts in memory, and the operations the chain calls on every
// registered wallet. cs_wallet guards mapWallet, mapRequests, setKeyPool and the default
// key; lock order is cs_main, then cs_wallet, then the key store's cs_store.
// This object keeps nothing on disk: every operation behaves as a wallet without a wallet
// file does. The file-backed wallet overrides the virtual operations to persist its state.
// Only GetDebit and GetCredit throw (std::runtime_error for amounts out of range).
#pragma once

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <vector>

#include <boost/signals2/signal.hpp>

#include "chain/block.h"
#include "chain/merkletx.h"
#include "chain/transaction.h"
#include "crypto/key.h"
#include "crypto/keystore.h"
#include "support/serialize.h"
#include "support/sync.h"
#include "support/ui_interface.h"
#include "support/uint256.h"
#include "wallet/wallettx.h"
#include "wallet/walletdb.h"

class CTxDB;
class CWallet;

// Derivation-method index handed to CMasterKey when the wallet is encrypted; start-up
// sets 0.
extern unsigned int nDerivationMethodIndex;
// -confchange: unconfirmed change of the wallet's own payments is not trusted.
extern bool fConfChange;

class CWallet : public CCryptoKeyStore {
public:
    // Guards the maps and counters below.
    mutable CCriticalSection cs_wallet;

    bool fHasFile;  // false here; the file-backed wallet sets it
    std::string strFileName;

    std::map<uint256, CWalletTx> mapWallet;
    // How often peers asked for a block or transaction the wallet tracks.
    std::map<uint256, int> mapRequests;
    std::set<int64_t> setKeyPool;
    std::map<CDestination, std::string> mapAddressBook;
    CPubKey vchDefaultPubKey;

    // Raised with cs_wallet held when a wallet transaction is added or changed.
    boost::signals2::signal<void(CWallet* wallet, const uint256& hashTx, ChangeType status)>
        NotifyTransactionChanged;

    CWallet();
    virtual ~CWallet();

    CWallet(const CWallet&) = delete;
    CWallet& operator=(const CWallet&) = delete;

    // ---- Key-store overrides: the base store first; a wallet file then records the key ----
    bool AddKey(const CKey& key) override;
    bool AddCryptedKey(const CPubKey& vchPubKey,
                       const std::vector<unsigned char>& vchCryptedSecret) override;
    bool AddCScript(const CScript& redeemScript) override;

    // ---- What the chain calls on every registered wallet ----

    // Keeps tx when the wallet holds it already (fUpdate merges), it pays the wallet or it
    // spends the wallet's coins; otherwise only marks the wallet's outputs it spends.
    // pblock, when given, is the block that contains tx. fFindBlock has no effect.
    virtual bool AddToWalletIfInvolvingMe(const CTransaction& tx, const CBlock* pblock,
                                          bool fUpdate, bool fFindBlock = false);
    // Finds a stake kernel among the wallet's coins and builds the signed coinstake.
    virtual bool CreateCoinStake(const CKeyStore& keystore, unsigned int nBits,
                                 int64_t nSearchInterval, int64_t nFees, CTransaction& txNew,
                                 CKey& key);
    // For a coinstake of a disconnected block that spent the wallet's coins: marks those
    // coins unspent again.
    virtual void DisableTransaction(const CTransaction& tx);
    // The wallet's own value that tx's inputs spend.
    virtual int64_t GetDebit(const CTransaction& tx) const;
    virtual bool GetTransaction(const uint256& hashTx, CWalletTx& wtx);
    // Counts a peer's request for hash when the wallet tracks it.
    virtual void Inventory(const uint256& hash);
    // Appends what the wallet holds of block to the block-tree dump in the log.
    virtual void PrintWallet(const CBlock& block);
    // Rebroadcasts the wallet's unconfirmed transactions.
    virtual void ResendWalletTransactions(bool fForce = false);
    // Records the locator of the new best chain.
    virtual void SetBestChain(const CBlockLocator& loc);
    // Raises NotifyTransactionChanged (updated) when the wallet holds hashTx.
    virtual void UpdatedTransaction(const uint256& hashTx);

    // ---- Ownership and amounts ----
    bool IsMine(const CTxOut& txout) const;
    // Some output is the wallet's and worth at least nMinimumInputValue.
    bool IsMine(const CTransaction& tx) const;
    int64_t GetDebit(const CTxIn& txin) const;
    int64_t GetCredit(const CTransaction& tx) const;
    // The wallet transaction's credit; 0 for a coinbase or coinstake not yet mature.
    int64_t GetCredit(const CWalletTx& wtx) const;
    // Mine, and its destination has no address-book entry.
    bool IsChange(const CTxOut& txout) const;
    int64_t GetChange(const CTransaction& tx) const;

    // The open handle a bulk operation writes through, or null (see CWalletBulkWrite).
    CWalletDB* GetBulkHandle() const { return pwalletdbBulk; }

protected:
    CWalletDB* pwalletdbBulk = nullptr;

public:

    // ---- Key pool ----
    // Takes the lowest pool index out of setKeyPool; nIndex -1 when the pool is empty.
    virtual void ReserveKeyFromKeyPool(int64_t& nIndex, CKeyPool& keypool);
    // Takes a reserved key out of the pool for good.
    virtual void KeepKey(int64_t nIndex);
    // Puts a reserved key back into the pool.
    virtual void ReturnKey(int64_t nIndex);

protected:
    // Inserts or merges a wallet transaction, updates spent flags and raises the signal.
    virtual bool AddToWallet(const CWalletTx& wtxIn);
    // Marks the wallet's outputs that tx spends; with fBlock also tx's own outputs unspent.
    void WalletUpdateSpent(const CTransaction& tx, bool fBlock = false);
};

// A key reserved from a wallet's key pool for one use; one object belongs to one thread.
// Destroying it returns a still reserved key, except while shutting down.
class CReserveKey {
public:
    explicit CReserveKey(CWallet* pwalletIn) : pwallet(pwalletIn), nIndex(-1) {}
    ~CReserveKey();

    CReserveKey(const CReserveKey&) = delete;
    CReserveKey& operator=(const CReserveKey&) = delete;

    // Reserves a pool key once, falling back to the wallet's default key when the pool is
    // empty; false when no valid key can be had.
    bool GetReservedKey(CPubKey& pubkey);
    void KeepKey();
    void ReturnKey();

private:
    CWallet* pwallet;
    int64_t nIndex;
    CPubKey vchPubKey;
};
