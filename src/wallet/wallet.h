// The wallet: a key store that can encrypt its keys, extended with the wallet's
// transactions, key pool, key metadata, encrypted master keys, address book, default key,
// version and change signals, persisted in its wallet file ("wallet.dat" unless start-up
// picks another name). A file-less wallet (default constructor) keeps everything in memory
// and writes nothing; the salvage path uses one to decode records.
// cs_wallet guards the maps and counters; the key store's cs_store guards keys and the
// master key. Lock order: cs_main, then cs_wallet, then cs_store, then bitdb's cs_env.
// Callers of the key operations hold cs_wallet (the key store calls back into the wallet
// with cs_store held). Both wallet signals are raised with cs_wallet held.
// Failures are false results, except where an operation says it throws std::runtime_error
// (key generation while locked, a bad pool record, amounts out of range).
#pragma once

#include <atomic>
#include <cstdint>
#include <list>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include <boost/signals2/signal.hpp>

#include "chain/merkletx.h"
#include "crypto/key.h"
#include "crypto/keystore.h"
#include "crypto/standard.h"
#include "primitives/block.h"
#include "primitives/transaction.h"
#include "support/serialize.h"
#include "support/sync.h"
#include "support/ui_interface.h"
#include "support/uint256.h"
#include "wallet/coincontrol.h"
#include "wallet/coinview.h"
#include "wallet/stake.h"
#include "wallet/walletdb.h"
#include "wallet/wallettx.h"

class CReserveKey;
class CTxDB;
class CWallet;

// Amounts in base units.
static const int64_t COIN = 100000000;
static const int64_t CENT = 1000000;
// A created transaction of this many serialised bytes or more is refused.
static const unsigned int MAX_CREATED_TX_SIZE = 400000;

// Set while the wallet is unlocked for staking only: payments refuse to run. Written by
// the passphrase commands and dialog, read without a lock.
extern bool fWalletUnlockStakingOnly;

// Key-pool top-ups running on threads of their own (walletpassphrase starts one), counted
// from before each thread starts to its end: the wallet they fill must outlive them. A
// top-up ends at the next key once fShutdown is set; the shutdown waits for them with
// WaitForKeyPoolTopUps before the wallet goes.
extern std::atomic<int> nKeyPoolTopUpsRunning;
void WaitForKeyPoolTopUps();
// Fills an unlocked wallet's pool that is short of -keypool + 1 keys by a slice (100 keys)
// or more on a counted thread of its own (CWallet::TopUpKeyPoolInSlices); does nothing for
// a pool nearer full or a locked wallet.
void StartKeyPoolTopUp(CWallet& wallet);

// Derivation-method index handed to CMasterKey when the wallet is encrypted; start-up
// sets 0.
extern unsigned int nDerivationMethodIndex;
// -confchange: unconfirmed change of the wallet's own payments is not trusted.
extern bool fConfChange;

// Wallet version levels: the lowest client version able to read the file.
enum WalletFeature {
    FEATURE_BASE = 10500,
    FEATURE_WALLETCRYPT = 40000,
    FEATURE_COMPRPUBKEY = 60000,
    FEATURE_LATEST = 60000,
};

// Result of loading the wallet file.
enum WalletLoadResult {
    LOAD_OK = 0,
    LOAD_CORRUPT = 1,
    LOAD_RECORD_ERRORS = 2,
    LOAD_TOO_NEW = 3,
    LOAD_FAILED = 4,
    LOAD_NEEDS_REWRITE = 5,
};

// Items of the wallet's history in order position: exactly one of the two is set.
typedef std::pair<CWalletTx*, CAccountingEntry*> TxPair;
typedef std::multimap<int64_t, TxPair> TxItems;

// One spendable output of the wallet. pwtx points into the wallet's mapWallet and is valid
// only while that entry lives; a list of these must not outlive a change of the map.
class COutput {
public:
    const CWalletTx* pwtx;
    int nOut;
    int nDepth;  // when the list was built; 0 = only in the memory pool

    COutput(const CWalletTx* pwtxIn, int nOutIn, int nDepthIn) : pwtx(pwtxIn), nOut(nOutIn), nDepth(nDepthIn) {}
    std::string ToString() const;
};

// Chosen coins: (wallet transaction, output index), ordered by pointer, then index.
typedef std::set<std::pair<const CWalletTx*, unsigned int>> CoinSet;

// The process-wide resend schedule (Unix seconds, 0 at start): the earliest next unforced
// resend and the last one. Only the message handler thread resends unforced.
extern int64_t nNextWalletResendTime;
extern int64_t nLastWalletResendTime;

// Pending -walletnotify commands beyond this many are dropped (and logged).
static const size_t WALLET_NOTIFY_QUEUE_MAX = 1000;
// Queues the -walletnotify command for hash (once while it waits); one runner thread runs
// the queued commands in order. Does nothing while the option is empty. Any thread.
void QueueWalletNotify(const uint256& hash);
size_t WalletNotifyQueueLength();
// How often, at most, a rescan reports its progress (log and init message).
extern int64_t nRescanProgressMillis;

// Randomness of coin selection, replaceable by tests: the shuffle's uniform draw below n
// (GetRandInt by default) and the one-half inclusion of the subset search (by default a
// fast generator seeded from the system randomness; the search itself uses one such
// generator per selection unless a test replaced this hook).
extern int (*pfnSelectionRandInt)(int nMax);
extern bool (*pfnSelectionCoinFlip)();

// Copies a passphrase straight into locked memory. A string object keeps short texts in
// its own (unlocked) storage, so room beyond that is reserved before anything is copied.
void AssignSecurePassphrase(CSecureText& strOut, const char* pszPassphrase, size_t nLength);

class CWallet : public CCryptoKeyStore {
public:
    // The handle whose transaction carries the first encryption, while EncryptWallet runs.
    CWalletDB* pdbEncrypting;

    int nWalletFormat;
    int nWalletFormatMax;

    // Guards the maps and counters below.
    mutable CCriticalSection cs_wallet;

    bool fHasFile;
    std::string strFileName;
    bool fSplitBlockMode;

    std::set<int64_t> setKeyPool;
    // The creation time of each pool record this process loaded or wrote, by pool index,
    // so that the oldest key's time needs no database. Entries may outlive their place in
    // setKeyPool (a reserved key); KeepKey drops them.
    std::map<int64_t, int64_t> mapKeyPoolTimes;
    std::map<CKeyID, CKeyMetadata> mapKeyMeta;
    typedef std::map<unsigned int, CMasterKey> MasterKeyMap;
    MasterKeyMap mapEncryptedMasterKeys;
    unsigned int nLastMasterKeyID;
    // Whether an unlock has tried every encrypted key yet (guarded by cs_wallet).
    bool fEncryptedKeysChecked = false;

    std::map<uint256, CWalletTx> mapWallet;
    int64_t nNextOrderPos;
    // How often peers asked for a block or transaction the wallet tracks.
    std::map<uint256, int> mapRequests;
    std::map<CDestination, std::string> mapAddressBook;
    CPubKey vchDefaultPubKey;
    // Creation time of the oldest key; 0 = none known, 1 = some key's time is unknown.
    int64_t nEarliestKeyTime;

    // Set by EncryptWallet when the user must be told more than that it worked: older
    // backups still hold the keys unencrypted, or the old copies could not be cleaned up.
    std::string strEncryptionWarning;

    boost::signals2::signal<void(CWallet* wallet, const CDestination& address, const std::string& label,
                                 bool isMine, ChangeType status)>
        NotifyAddressBookChanged;
    boost::signals2::signal<void(CWallet* wallet, const uint256& hashTx, ChangeType status)>
        NotifyTransactionChanged;

    CWallet();
    explicit CWallet(const std::string& strWalletFileIn);
    virtual ~CWallet();

    CWallet(const CWallet&) = delete;
    CWallet& operator=(const CWallet&) = delete;

    // ---- The object ----
    bool SetMinVersion(int nVersion, CWalletDB* pwalletdbIn = nullptr, bool fExplicit = false);
    bool SetMaxVersion(int nVersion);
    int GetVersion() const { return nWalletFormat; }
    bool CanSupportFeature(int nFeature) const { return nWalletFormatMax >= nFeature; }
    // Loads the wallet file (creating it when missing) and starts the flush thread.
    int LoadWallet(bool& fFirstRunRet);
    int64_t IncOrderPosNext(CWalletDB* pwalletdb = nullptr);

    // ---- Keys and encryption ----
    CPubKey GenerateNewKey();
    bool AddKey(const CKey& key) override;
    bool AddCryptedKey(const CPubKey& vchPubKey,
                       const std::vector<unsigned char>& vchCryptedSecret) override;
    bool AddCScript(const CScript& redeemScript) override;
    bool LoadKeyMetadata(const CPubKey& pubkey, const CKeyMetadata& metadata);
    bool LoadCryptedKey(const CPubKey& vchPubKey, const std::vector<unsigned char>& vchCryptedSecret);
    bool LoadCScript(const CScript& redeemScript) { return CBasicKeyStore::AddCScript(redeemScript); }
    bool EncryptWallet(const CSecureText& strWalletPassphrase);
    // The first unlock of a process also tries every encrypted key once: a damaged one is
    // logged with its address and raised as a warning, since it would otherwise only show as
    // payments that fail without a reason.
    bool Unlock(const CSecureText& strWalletPassphrase);
    // Whether the passphrase opens the wallet's master key, locked or not; the lock state,
    // the staking-only flag and the relock timer are left as they are, and nothing is raised.
    bool CheckWalletPassphrase(const CSecureText& strWalletPassphrase) const;
    bool ChangeWalletPassphrase(const CSecureText& strOldWalletPassphrase,
                                const CSecureText& strNewWalletPassphrase);

    // ---- Key pool ----
    bool NewKeyPool();
    // Throws std::runtime_error when a generated key cannot be written; stops early, the keys
    // written kept, once a shutdown has begun or been requested (fRequestShutdown).
    // With size 0 while a top-up in slices runs on another thread, a pool that still holds
    // keys is left to that thread.
    bool TopUpKeyPool(unsigned int nSize = 0);
    // A top-up that may be long (an unlock's own thread, keypoolrefill of a large size):
    // fills the pool to nSize + 1 keys (nSize 0: -keypool), taking cs_wallet for one slice of
    // keys at a time so that the callers waiting for it come in between; the caller must not
    // hold cs_wallet. False when the wallet is or becomes locked, or a shutdown comes, before
    // the pool is full; throws as TopUpKeyPool does.
    bool TopUpKeyPoolInSlices(unsigned int nSize = 0);
    // Takes the lowest pool index out of setKeyPool; nIndex -1 when the pool is empty.
    // Throws std::runtime_error for a pool record that cannot be read or whose key is missing.
    virtual void ReserveKeyFromKeyPool(int64_t& nIndex, CKeyPool& keypool);
    virtual void KeepKey(int64_t nIndex);
    virtual void ReturnKey(int64_t nIndex);
    int64_t AddReserveKey(const CKeyPool& keypool);
    bool GetKeyFromPool(CPubKey& key, bool fAllowReuse = true);
    int64_t GetOldestKeyPoolTime();
    void GetAllReserveKeys(std::set<CKeyID>& setAddress) const;
    void GetKeyBirthTimes(std::map<CKeyID, int64_t>& mapKeyBirth) const;
    bool SetDefaultKey(const CPubKey& vchPubKey);

    // ---- Address book ----
    bool SetAddressBookName(const CDestination& address, const std::string& strName);
    bool DelAddressBookName(const CDestination& address);

    // ---- What the chain calls on every registered wallet ----

    // Keeps tx when the wallet holds it already (fUpdate merges), it pays the wallet or it
    // spends the wallet's coins; otherwise only marks the wallet's outputs it spends.
    // pblock, when given, is the block that contains tx. fFindBlock has no effect.
    virtual bool AddToWalletIfInvolvingMe(const CTransaction& tx, const CBlock* pblock,
                                          bool fUpdate, bool fFindBlock = false);
    // The same for a transaction whose id the caller has already (a rescan takes it from
    // the block's hashes, which checked the block's contents).
    bool AddToWalletIfInvolvingMe(const CTransaction& tx, const uint256& hashTx, const CBlock* pblock, bool fUpdate);
    // Finds a stake kernel among the wallet's coins and builds the signed coinstake. Takes
    // cs_main, then cs_wallet, for the balance and the choice of coins (their depths).
    virtual bool CreateCoinStake(const CKeyStore& keystore, unsigned int nBits,
                                 int64_t nSearchInterval, int64_t nFees, CTransaction& txNew,
                                 CKey& key);
    // Stake weight of the stakeable coins in coin-days: of those still below the maximum
    // age, of those at it, and of all; false, outputs unchanged, when nothing can stake.
    // Defined with the coinstake in wallet/stake.cpp.
    bool GetStakeWeight(const CKeyStore& keystore, uint64_t& nMinWeight, uint64_t& nMaxWeight,
                        uint64_t& nWeight);
    // Coin-day weight of nValue received at nTime, as of now; always true.
    bool GetStakeWeightFromValue(const int64_t& nTime, const int64_t& nValue, uint64_t& nWeight);
    // Where the stake candidates sit on the chain; has a lock of its own.
    StakeInputCache stakeInputCache;
    // Coins refused as stake kernels for good; has a lock of its own.
    RefusedStakeCoins refusedStakes;
    // For a coinstake of a disconnected block that spent the wallet's coins: marks those
    // coins unspent again. For a payment of a disconnected block that the memory pool did
    // not take back (the new chain spent some of its coins otherwise): marks unspent those
    // of its coins that neither the chain nor the pool spends now.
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
    // Records the locator of the new best chain ("bestblock").
    virtual void SetBestChain(const CBlockLocator& loc);
    // Raises NotifyTransactionChanged (updated) when the wallet holds hashTx.
    virtual void UpdatedTransaction(const uint256& hashTx);

    // ---- Wallet transactions ----
    // Inserts or merges a wallet transaction, writes its record, updates spent flags and
    // raises the signal; false only when the record could not be written.
    virtual bool AddToWallet(const CWalletTx& wtxIn);
    // Marks the wallet's outputs that tx spends; with fBlock also tx's own outputs unspent.
    void WalletUpdateSpent(const CTransaction& tx, bool fBlock = false);
    void MarkDirty();
    // Blocks of a rescan that could not be read as the index holds them (a damaged block
    // file): none of their transactions was offered.
    struct UnreadBlocks {
        int nCount = 0;
        int nFirstHeight = -1;
        // What the user is told, after "the rescan" (an import's error, the start's warning):
        // how many, the first, and what to do.
        std::string Consequence() const;
    };
    // Offers every transaction of the main chain from pindexStart on (skipping blocks well
    // before the oldest key); returns how many were added or merged. Reports progress, and
    // logs each block it cannot read (counted in *pUnread when given). Takes cs_main, then
    // cs_wallet, a stretch of about a second at a time, going on after the last block it
    // scanned (from the fork where a switch took that block away); a caller that holds
    // both keeps the chain still throughout.
    int ScanForWalletTransactions(CBlockIndex* pindexStart, bool fUpdate = false, UnreadBlocks* pUnread = nullptr);
    int ScanForWalletTransaction(const uint256& hashTx);
    bool EraseFromWallet(const uint256& hash);
    // The history in order position. Caller holds cs_wallet; acentries must outlive it.
    TxItems OrderedTxItems(std::list<CAccountingEntry>& acentries, const std::string& strAccount = "");

    // ---- Ownership and amounts ----
    bool IsMine(const CTxIn& txin) const;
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

    // ---- Status epochs (balance.cpp) ----
    // A number that moves on whenever the depth or trust of one of the wallet's transactions
    // may have changed: a new best block, a change of the memory pool, of the wallet's
    // transactions or spent flags, of its keys or of -confchange. The per-transaction depth
    // and the balance figures are remembered with it. Takes cs_wallet.
    uint64_t StatusEpoch() const;
    // Counts a change of a transaction of this wallet (its caches cleared, a spent flag
    // changed, one erased): pwtx, or null for one unknown. Takes cs_wallet.
    void NoteTransactionChanged(const CWalletTx* pwtx) const;

    // ---- Balances and spendable coins (balance.cpp) ----
    // Each takes cs_wallet; callers may hold cs_main (taken first). The figures are
    // remembered per status epoch, unless a transaction whose finality depends on the clock
    // took part, and are then answered without a pass over the wallet.
    int64_t GetBalance() const;
    int64_t GetUnconfirmedBalance() const;
    int64_t GetImmatureBalance() const;
    int64_t GetNewMint() const;
    int64_t GetStake() const;
    // Unspent outputs that are the wallet's, worth at least -mininput, of final transactions
    // that are not immature minted coins; only trusted ones when fOnlyConfirmed; only the
    // chosen outputs when coinControl has chosen any. mapWallet order, then output index.
    void AvailableCoins(std::vector<COutput>& vCoins, bool fOnlyConfirmed = true,
                        const CCoinControl* coinControl = nullptr) const;
    // The staking variant: final transactions at least nConf deep, no trust or maturity test.
    void AvailableCoinsMinConf(std::vector<COutput>& vCoins, int nConf) const;
    std::map<CDestination, int64_t> GetAddressBalances();
    // Own destinations linked by being spent together or paid change together. The caller
    // holds cs_wallet.
    std::set<std::set<CDestination>> GetAddressGroupings();

    // ---- Coin selection (coinselect.cpp) ----
    // Coin control's chosen outputs when it has any, else three confirmation tiers of
    // SelectCoinsMinConf. Coins stamped later than nSpendTime are never chosen.
    bool SelectCoins(int64_t nTargetValue, unsigned int nSpendTime, CoinSet& setCoinsRet,
                     int64_t& nValueRet, const CCoinControl* coinControl = nullptr) const;
    bool SelectCoinsMinConf(int64_t nTargetValue, unsigned int nSpendTime, int nConfMine, int nConfTheirs,
                            std::vector<COutput> vCoins, CoinSet& setCoinsRet, int64_t& nValueRet) const;
    // Deep coins in wallet order until the target is reached (staking); always true.
    // ChooseStakeCoins makes the same choice as a list, in that order, with each coin's
    // transaction time and value.
    struct StakeCandidate {
        COutput output;
        unsigned int nTime;
        int64_t nValue;
    };
    void ChooseStakeCoins(int64_t nTargetValue, unsigned int nSpendTime, int nMinConf,
                          std::vector<StakeCandidate>& vChosen, int64_t& nValueRet) const;
    bool SelectCoinsSimple(int64_t nTargetValue, unsigned int nSpendTime, int nMinConf, CoinSet& setCoinsRet,
                           int64_t& nValueRet) const;
    // The coins a signed payment spends, held from its signing to its commit while the user
    // is asked about its fee (CHeldCoins): neither SelectCoins nor the stake's choice picks
    // a held coin, so that an RPC payment or a stake made behind the question cannot spend
    // what the user is being asked to pay with. Held coins stay unspent, in the balance and
    // in the listings. Each takes cs_wallet.
    void HoldCoins(const std::vector<COutPoint>& vCoins);
    void ReleaseCoins(const std::vector<COutPoint>& vCoins);
    bool IsHeldCoin(const COutPoint& outpoint) const;
    // What the held coins are worth: the part of the balance no other payment can use.
    int64_t GetHeldValue() const;

    // ---- Payments (payment.cpp) ----
    // Builds and signs a payment to vecSend (split over nSplitBlock equal outputs each in
    // split-block mode), with change and the fee its size requires. Takes cs_main, then
    // cs_wallet. False (nothing stored) when the amounts are bad, the coins do not cover
    // amounts and fee (nFeeRet then holds that attempt's fee), signing fails or the
    // transaction is too large.
    bool CreateTransaction(const std::vector<std::pair<CScript, int64_t>>& vecSend, CWalletTx& wtxNew,
                           CReserveKey& reservekey, int64_t& nFeeRet, int nSplitBlock = 1,
                           const CCoinControl* coinControl = nullptr);
    bool CreateTransaction(const CScript& scriptPubKey, int64_t nValue, CWalletTx& wtxNew, CReserveKey& reservekey,
                           int64_t& nFeeRet, const CCoinControl* coinControl = nullptr);
    // Offers the payment to the memory pool; once accepted keeps the change key, stores the
    // payment, marks its coins spent and relays it. A refused payment, and one whose record
    // the wallet file did not take, changes nothing (the latter leaves the pool again).
    bool CommitTransaction(CWalletTx& wtxNew, CReserveKey& reservekey);
    // Creates and commits; the empty text on success, else the user's error text ("ABORTED"
    // when the user declined the fee).
    std::string SendMoney(const CScript& scriptPubKey, int64_t nValue, CWalletTx& wtxNew, bool fAskFee = false);
    std::string SendMoneyToDestination(const CDestination& address, int64_t nValue, CWalletTx& wtxNew,
                                       bool fAskFee = false);

    // ---- Spent-flag repair (repair.cpp) ----
    // Compares the spent flags with the transaction index; counts (and unless fCheckOnly
    // mends) outputs marked spent that the index shows unspent and the reverse.
    void FixSpentCoins(int& nMismatchFound, int64_t& nBalanceInQuestion, bool fCheckOnly = false);
    // DisableTransaction's part for a payment left out of both the chain and the pool; also
    // what ReacceptWalletTransactions does for a coinstake left out of the chain. The payment
    // is kept among the left-out ones, and those spending a coin it gives back are offered
    // to the pool again (RetryLeftOutPayments).
    void ReleaseCoinsOfLeftOutPayment(const CTransaction& tx);
    // Offers to the memory pool the left-out payments that spend an output of a transaction
    // of setParents, unless the chain spent one of their coins otherwise or a parent is
    // missing; one taken marks its coins spent again, and those spending its own outputs
    // are offered in turn. The wallet's own payments go before copies of them made by
    // others. Takes cs_wallet; callers on the chain's side hold cs_main first.
    void RetryLeftOutPayments(std::set<uint256> setParents, const uint256& hashExcept = uint256());
    // Whether hashTx is a left-out payment (not relayed while it is one and out of the pool).
    // Takes cs_wallet.
    bool IsLeftOutPayment(const uint256& hashTx) const;
    // Marks coins the index shows spent, rescans for their spenders, gives back the coins of
    // coinstakes outside the chain that nothing spends, and offers the wallet's unconfirmed
    // transactions to the memory pool again, but for those that can no longer confirm: one
    // whose coin the chain spent otherwise, or that spends what such a one made. Each pass
    // over the wallet holds cs_main, then cs_wallet; its rescan takes them stretch by stretch.
    void ReacceptWalletTransactions();

    // The open handle the wallet's writes go through while a bulk operation runs, or null.
    CWalletDB* GetBulkHandle() const { return pdbEncrypting ? pdbEncrypting : pwalletdbBulk; }

private:
    friend class CWalletBulkWrite;
    CWalletDB* pwalletdbBulk;

    // The index for a new pool key: one above the highest in use (1 in an empty pool), or
    // where that is past the range the highest free one. Under cs_wallet.
    int64_t NextKeyPoolIndex() const;

    // Adds keys until the pool holds nSize + 1 (nSize 0: -keypool) or nMaxKeys were added;
    // true when the pool is full. Under cs_wallet, unlocked.
    bool AddKeysToPool(unsigned int nSize, size_t nMaxKeys);

    // What StatusEpoch compares: everything a transaction's depth and trust are read from.
    struct StatusStamp {
        const void* pindexBest = nullptr;
        uint256 hashBestChain;
        int nBestHeight = -1;
        unsigned int nPoolUpdates = 0;
        uint64_t nTransactionChanges = 0;
        size_t nTransactions = 0;
        uint64_t nKeyGeneration = 0;
        bool fConfChange = false;
        bool operator==(const StatusStamp&) const = default;
    };
    mutable std::atomic<uint64_t> nTransactionChanges{0};
    // Under cs_wallet: the stamp last seen and its epoch (never 0, which marks "not read").
    mutable StatusStamp lastStatusStamp;
    mutable uint64_t nStatusEpoch = 1;
    // What the balance figures and the spendable-coin lists read of each transaction, in
    // one dense array. Under cs_wallet.
    mutable CoinView coinView;
    // A balance figure at the epoch it was summed at (0: none). Under cs_wallet.
    struct RememberedFigure {
        uint64_t nEpoch = 0;
        int64_t nValue = 0;
    };
    enum { FIGURE_BALANCE, FIGURE_UNCONFIRMED, FIGURE_IMMATURE, FIGURE_NEWMINT, FIGURE_STAKE, FIGURE_COUNT };
    mutable RememberedFigure rememberedFigures[FIGURE_COUNT];
    // The figure's remembered value when still current; else sums with sum (a callable
    // from a transaction to its share) and remembers the result when it may.
    template <typename Share>
    int64_t SumFigure(int nFigure, Share share) const;

    void InitWallet();
    // Derives a key from the passphrase with the record's parameters and decrypts the
    // master key with it.
    bool DecryptMasterKey(const CSecureText& strPassphrase, const CMasterKey& kMasterKey,
                          CSecureBytes& vMasterKey) const;
    // The smart display time of a new transaction found in a block.
    unsigned int ComputeSmartTime(const CWalletTx& wtx, unsigned int nBlockTime);
    // For a new transaction of a block that is a copy of the wallet's own pooled payment
    // but for its unlocking scripts: gives it the payment's annotations ("comment", "to")
    // and source account, where it has none of its own. Under cs_wallet.
    void TakeNotesOfCopiedPayment(CWalletTx& wtx, const uint256& hash);

    // ComputeSmartTime's view of the history, newest last, so that it walks back only as
    // far as the first tolerated entry instead of over the whole wallet for every
    // transaction a rescan adds. Wallet transactions by (order position, hash): the order
    // OrderedTxItems gives them. AddToWallet keeps it in step; it is rebuilt from mapWallet
    // whenever its size or a visited entry shows that mapWallet changed behind its back
    // (load, reorder, erase). Under cs_wallet.
    std::set<std::pair<int64_t, uint256>> setTxByOrder;
    bool fTxByOrderValid;
    // The default account's accounting entries as (order position, time), sorted stably by
    // position (file order among equal positions), and the accounting-write count of
    // CWalletDB they were read at. Under cs_wallet.
    std::vector<std::pair<int64_t, int64_t>> vDefaultAccountTimes;
    uint64_t nDefaultAccountTimesAt;
    bool fDefaultAccountTimesValid;
    void RebuildTxByOrder();
    const std::vector<std::pair<int64_t, int64_t>>& DefaultAccountTimes();

    // The outpoints of HoldCoins. Under cs_wallet.
    std::set<COutPoint> setHeldCoins;

    // Payments of the wallet (spending its coins) that left the memory pool without a
    // block, or that start-up could not put back: a block spent one of their coins
    // otherwise (a copy of the payment with other unlocking scripts, and so another id, is
    // one such), they spend what such a payment made, or a switch of branches left them
    // out. Most can never confirm; the rest become valid again when a block confirms what
    // they spend or a switch gives their coins back, and are then offered to the pool
    // again. Memory only: start-up finds them again. Under cs_wallet.
    std::set<uint256> setLeftOutPayments;
};

// Holds the coins of a signed payment (CWallet::HoldCoins) from construction until it is
// destroyed, whatever path leaves the scope: the span in which a payment built under the
// locks waits, without them, for the user's answer before its commit. Takes cs_wallet in
// both; the caller may hold cs_main. One object belongs to one thread.
class CHeldCoins {
public:
    CHeldCoins(CWallet& walletIn, const CTransaction& txIn);
    ~CHeldCoins();
    CHeldCoins(const CHeldCoins&) = delete;
    CHeldCoins& operator=(const CHeldCoins&) = delete;

private:
    CWallet& wallet;
    const std::vector<COutPoint> vHeld;  // the payment's inputs
};

// Lets a burst of wallet writes (a key-pool top-up, a rescan) share one open handle and
// so one checkpoint at its end instead of one per record. Nests: an inner scope reuses the
// outer handle. Does nothing for a file-less wallet. Holds no lock; the caller holds
// cs_wallet for the scope.
class CWalletBulkWrite {
public:
    explicit CWalletBulkWrite(CWallet& walletIn);
    ~CWalletBulkWrite();
    CWalletBulkWrite(const CWalletBulkWrite&) = delete;
    CWalletBulkWrite& operator=(const CWalletBulkWrite&) = delete;

    // The handle to write through: the bulk handle, or null for a file-less wallet.
    CWalletDB* Handle() const { return wallet.GetBulkHandle(); }

private:
    CWallet& wallet;
    CWalletDB* pOwned;
};

// A key reserved from a wallet's key pool for one use; one object belongs to one thread.
// Destroying it returns a still reserved key, except while shutting down.
class CReserveKey {
public:
    explicit CReserveKey(CWallet* pwalletIn) : pwalletPool(pwalletIn), nPoolIndex(-1) {}
    ~CReserveKey();

    CReserveKey(const CReserveKey&) = delete;
    CReserveKey& operator=(const CReserveKey&) = delete;

    // Reserves a pool key once, falling back to the wallet's default key when the pool is
    // empty; false when no valid key can be had.
    bool GetReservedKey(CPubKey& pubkey);
    void KeepKey();
    void ReturnKey();

private:
    CWallet* pwalletPool;
    int64_t nPoolIndex;
    CPubKey vchPubKey;
};

// False for a file-less wallet; else the wallet's file name.
bool GetWalletFile(CWallet* pwallet, std::string& strWalletFileOut);

// Whether the chain spent a coin tx spends: by another transaction when tx is in none, and
// then tx can never confirm. Reads the index record of each input's transaction.
bool SpendsWhatTheChainSpent(CTxDB& txdb, const CTransaction& tx);

// ---- Loading (walletload.cpp) ----

// Counters and flags gathered while reading the wallet file once.
class CWalletScanState {
public:
    unsigned int nPlainKeys = 0;
    unsigned int nCryptedKeys = 0;
    unsigned int nKeysWithMeta = 0;
    bool fKeyOfUnknownBirth = false;  // a "keymeta" record with creation time 0
    bool fSawCryptedKey = false;
    bool fSawUnordered = false;
    int nFileVersion = 0;
    std::vector<uint256> vTxToRewrite;
    // Each key-pool entry read, with the key it names: checked against the keys once every
    // key record is in.
    std::vector<std::pair<int64_t, CKeyID>> vPoolKeys;
    // Set by the wallet's load only: plain key records in this program's own layout are
    // handed to it and settled many at once (verdicts, texts and their order unchanged).
    class PendingPlainKeys* pPendingKeys = nullptr;
};

// Decodes one record into the wallet; false (with strErr set for key records) when it
// cannot be understood. Never throws.
bool ReadKeyValue(CWallet* pwallet, CDataStream& ssKey, CDataStream& ssValue, CWalletScanState& wss,
                  std::string& strType, std::string& strErr);
bool IsKeyType(const std::string& strType);

// ---- Backup, recovery and flushing (walletbackup.cpp) ----

// The flush thread's body. Takes ownership of parg, a heap-allocated std::string holding
// the wallet file name, so that it never reads through the wallet object.
void ThreadFlushWalletDB(void* parg);
// Copies the wallet file to strDest (a file, or a directory that receives the file name).
// Refuses a target that is the wallet file itself. An existing regular file there is
// replaced only by a whole copy (written beside it, then renamed), so a failed backup
// leaves the previous one intact; where no file can be made beside it, copies in place.
// On false, strWhy says why in a sentence for the user (no file, shutdown, the wallet
// itself, a missing directory, the system's error).
bool BackupWallet(const CWallet& wallet, const std::string& strDest);
bool BackupWallet(const CWallet& wallet, const std::string& strDest, std::string& strWhy);
