#include "wallet/wallet.h"

#include <algorithm>
#include <stdexcept>

#include <boost/filesystem.hpp>

#include "chain/blockindex.h"
#include "chain/chainstate.h"
#include "chain/mempool.h"
#include "chain/txcheck.h"
#include "crypto/standard.h"
#include "primitives/loghash.h"
#include "support/globals.h"
#include "support/logging.h"
#include "support/options.h"
#include "support/strencodings.h"
#include "support/threads.h"
#include "support/timedata.h"

unsigned int nDerivationMethodIndex = 0;
bool fConfChange = false;
bool fWalletUnlockStakingOnly = false;

void AssignSecurePassphrase(CSecureText& strOut, const char* pszPassphrase, size_t nLength) {
    strOut.clear();
    // Past the in-object buffer, so the text only ever lands in a locked block.
    strOut.reserve(std::max<size_t>(nLength, 100));
    strOut.assign(pszPassphrase, nLength);
}

// ---- The object ----

CWallet::CWallet() { InitWallet(); }

CWallet::CWallet(const std::string& strWalletFileIn) {
    InitWallet();
    strFileName = strWalletFileIn;
    fHasFile = true;
}

CWallet::~CWallet() {
    // Only an encryption whose transaction could not begin leaves a handle behind.
    delete pdbEncrypting;
}

void CWallet::InitWallet() {
    pdbEncrypting = nullptr;
    pwalletdbBulk = nullptr;
    nWalletFormat = FEATURE_BASE;
    nWalletFormatMax = FEATURE_BASE;
    fHasFile = false;
    fSplitBlockMode = false;
    nLastMasterKeyID = 0;
    nNextOrderPos = 0;
    nEarliestKeyTime = 0;
    fTxByOrderValid = false;
    nDefaultAccountTimesAt = 0;
    fDefaultAccountTimesValid = false;
}

bool CWallet::SetMinVersion(int nVersion, CWalletDB* pwalletdbIn, bool fExplicit) {
    if (nWalletFormat >= nVersion) return true;
    if (fExplicit && nVersion > nWalletFormatMax) nVersion = FEATURE_LATEST;
    nWalletFormat = nVersion;
    if (nVersion > nWalletFormatMax) nWalletFormatMax = nVersion;
    if (fHasFile) {
        CWalletDB* pwalletdb = pwalletdbIn ? pwalletdbIn : GetBulkHandle();
        std::unique_ptr<CWalletDB> owned;
        if (!pwalletdb) {
            owned.reset(new CWalletDB(strFileName));
            pwalletdb = owned.get();
        }
        if (nWalletFormat > FEATURE_WALLETCRYPT) pwalletdb->WriteMinVersion(nWalletFormat);
    }
    return true;
}

bool CWallet::SetMaxVersion(int nVersion) {
    if (nWalletFormat > nVersion) return false;
    nWalletFormatMax = nVersion;
    return true;
}

int CWallet::LoadWallet(bool& fFirstRunRet) {
    if (!fHasFile) return LOAD_OK;
    fFirstRunRet = false;

    // A rewrite replaces the file in one rename, so its copy outlives the original only
    // if something else removed the file: never paper over that with a fresh wallet.
    boost::filesystem::path pathFile, pathCopy;
    CDB::RewritePaths(GetDataDir(), strFileName, pathFile, pathCopy);
    boost::system::error_code ec;
    const bool fHaveFile = boost::filesystem::exists(pathFile, ec);
    const bool fHaveCopy = boost::filesystem::exists(pathCopy, ec);
    const std::string strCopyName = pathCopy.filename().string();
    if (fHaveCopy && !fHaveFile) {
        OutputDebugStringF(
            "ERROR: %s is missing but %s holds a rewritten copy of it; rename that file to %s "
            "to use it. No new wallet is created.\n",
            strFileName.c_str(), strCopyName.c_str(), pathFile.filename().string().c_str());
        return LOAD_FAILED;
    }
    if (fHaveCopy)
        OutputDebugStringF("Found %s, the unfinished copy of an interrupted rewrite; %s is intact and is used\n",
                           strCopyName.c_str(), strFileName.c_str());

    int nLoadWalletRet;
    {
        CWalletDB walletdb(strFileName, "cr+");
        nLoadWalletRet = walletdb.LoadWallet(this);
    }
    {
        // The loader filled mapWallet and may have renumbered it.
        LOCK(cs_wallet);
        fTxByOrderValid = false;
    }
    if (nLoadWalletRet == LOAD_NEEDS_REWRITE) {
        if (CDB::Rewrite(strFileName, "\x04pool")) {
            LOCK(cs_wallet);
            setKeyPool.clear();
            mapKeyPoolTimes.clear();
            // The pool is refilled by the next top-up while the wallet is unlocked.
        }
        return LOAD_NEEDS_REWRITE;
    }
    if (nLoadWalletRet != LOAD_OK) return nLoadWalletRet;
    fFirstRunRet = !vchDefaultPubKey.IsValid();

    if (IsCrypted() && CWalletDB(strFileName).IsEncryptionRewriteOwed()) {
        // The process ended between the encryption's commit and its rewrite: the free pages
        // and the database logs still hold the unencrypted keys.
        OutputDebugStringF("%s still holds the unencrypted keys of an encryption cut short; rewriting it\n",
                           strFileName.c_str());
        if (CDB::Rewrite(strFileName, nullptr) && bitdb.RemoveOldLogs())
            CWalletDB(strFileName).EraseEncryptionRewriteOwed();
        else
            OutputDebugStringF("%s could not be rewritten; the next start tries again\n", strFileName.c_str());
    }

    // The thread keeps its own copy of the name: it may outlive this object.
    std::string* pstrFile = new std::string(strFileName);
    if (!NewThread(ThreadFlushWalletDB, pstrFile)) delete pstrFile;
    return LOAD_OK;
}

int64_t CWallet::IncOrderPosNext(CWalletDB* pwalletdb) {
    int64_t nRet = nNextOrderPos++;
    if (!fHasFile) return nRet;
    if (!pwalletdb) pwalletdb = GetBulkHandle();
    if (pwalletdb) {
        pwalletdb->WriteOrderPosNext(nNextOrderPos);
    } else {
        CWalletDB(strFileName).WriteOrderPosNext(nNextOrderPos);
    }
    return nRet;
}

void CWallet::SetBestChain(const CBlockLocator& loc) {
    if (!fHasFile) return;
    CWalletDB walletdb(strFileName);
    walletdb.WriteBestBlock(loc);
    // The locator only bounds how far back the next start rescans: one lost in a crash
    // means a longer rescan, never a lost record, as the wallet's transactions of the block
    // were made durable before it. Its own checkpoint (three syncs) came under cs_main for
    // every new block, before the block went on to the peers: 4 s per block and hop, not
    // 1 s, where a sync takes 1 s. The flush thread's checkpoint follows within seconds.
    walletdb.LeaveCheckpointToNext();
}

// ---- CWalletBulkWrite ----

CWalletBulkWrite::CWalletBulkWrite(CWallet& walletIn) : wallet(walletIn), pOwned(nullptr) {
    if (!wallet.fHasFile || wallet.GetBulkHandle()) return;
    pOwned = new CWalletDB(wallet.strFileName);
    wallet.pwalletdbBulk = pOwned;
}

CWalletBulkWrite::~CWalletBulkWrite() {
    if (!pOwned) return;
    wallet.pwalletdbBulk = nullptr;
    delete pOwned;  // closing checkpoints once for the whole burst
}

// ---- Ownership and amounts ----

bool CWallet::IsMine(const CTxIn& txin) const {
    LOCK(cs_wallet);
    auto mi = mapWallet.find(txin.prevout.hash);
    if (mi == mapWallet.end()) return false;
    const CWalletTx& prev = mi->second;
    return txin.prevout.n < prev.vout.size() && IsMine(prev.vout[txin.prevout.n]);
}

bool CWallet::IsMine(const CTxOut& txout) const { return ::IsMine(*this, txout.scriptPubKey); }

bool CWallet::IsMine(const CTransaction& tx) const {
    for (const CTxOut& txout : tx.vout)
        if (IsMine(txout) && txout.nValue >= nMinimumInputValue) return true;
    return false;
}

int64_t CWallet::GetDebit(const CTxIn& txin) const {
    LOCK(cs_wallet);
    auto mi = mapWallet.find(txin.prevout.hash);
    if (mi == mapWallet.end()) return 0;
    const CWalletTx& prev = mi->second;
    if (txin.prevout.n >= prev.vout.size()) return 0;
    if (!IsMine(prev.vout[txin.prevout.n])) return 0;
    return prev.vout[txin.prevout.n].nValue;
}

int64_t CWallet::GetDebit(const CTransaction& tx) const {
    int64_t nDebit = 0;
    for (const CTxIn& txin : tx.vin) {
        // A single bad value is refused even when the running sum would hide it.
        const int64_t nValue = GetDebit(txin);
        if (!MoneyRange(nValue)) throw std::runtime_error("CWallet::GetDebit() : value out of range");
        nDebit += nValue;
        if (!MoneyRange(nDebit)) throw std::runtime_error("CWallet::GetDebit() : value out of range");
    }
    return nDebit;
}

int64_t CWallet::GetCredit(const CTransaction& tx) const {
    int64_t nCredit = 0;
    for (const CTxOut& txout : tx.vout) {
        if (!MoneyRange(txout.nValue))
            throw std::runtime_error("CWallet::GetCredit() : value out of range");
        if (IsMine(txout)) nCredit += txout.nValue;
        if (!MoneyRange(nCredit)) throw std::runtime_error("CWallet::GetCredit() : value out of range");
    }
    return nCredit;
}

int64_t CWallet::GetCredit(const CWalletTx& wtx) const {
    // Minted coins count only once they can be spent.
    if ((wtx.IsCoinbaseTx() || wtx.IsCoinstakeTx()) && wtx.GetBlocksToMaturity() > 0) return 0;
    return GetCredit((const CTransaction&)wtx);
}

bool CWallet::IsChange(const CTxOut& txout) const {
    CDestination address;
    if (!ExtractDestination(txout.scriptPubKey, address) || !::IsMine(*this, address)) return false;
    LOCK(cs_wallet);
    return !mapAddressBook.count(address);
}

int64_t CWallet::GetChange(const CTransaction& tx) const {
    int64_t nChange = 0;
    for (const CTxOut& txout : tx.vout) {
        if (!MoneyRange(txout.nValue))
            throw std::runtime_error("CWallet::GetChange() : value out of range");
        if (IsChange(txout)) nChange += txout.nValue;
        if (!MoneyRange(nChange)) throw std::runtime_error("CWallet::GetChange() : value out of range");
    }
    return nChange;
}

// ---- Wallet transactions ----

TxItems CWallet::OrderedTxItems(std::list<CAccountingEntry>& acentries, const std::string& strAccount) {
    TxItems txOrdered;
    for (auto& entry : mapWallet) {
        CWalletTx* wtx = &entry.second;
        txOrdered.insert(std::make_pair(wtx->nOrderPosition, TxPair(wtx, (CAccountingEntry*)nullptr)));
    }
    acentries.clear();
    if (fHasFile) {
        CWalletDB walletdb(strFileName);
        walletdb.ListAccountCreditDebit(strAccount, acentries);
    }
    for (CAccountingEntry& entry : acentries)
        txOrdered.insert(std::make_pair(entry.nOrderPosition, TxPair((CWalletTx*)nullptr, &entry)));
    return txOrdered;
}

void CWallet::RebuildTxByOrder() {
    setTxByOrder.clear();
    for (const auto& entry : mapWallet) setTxByOrder.insert(std::make_pair(entry.second.nOrderPosition, entry.first));
    fTxByOrderValid = true;
}

const std::vector<std::pair<int64_t, int64_t>>& CWallet::DefaultAccountTimes() {
    const uint64_t nWrites = CWalletDB::AccountingWriteCount();
    if (fDefaultAccountTimesValid && nDefaultAccountTimesAt == nWrites) return vDefaultAccountTimes;
    std::list<CAccountingEntry> acentries;
    // Through the open bulk handle, if any, so entries written inside its transaction count.
    CWalletDB* pbulk = GetBulkHandle();
    if (pbulk) {
        pbulk->ListAccountCreditDebit("", acentries);
    } else {
        CWalletDB(strFileName).ListAccountCreditDebit("", acentries);
    }
    vDefaultAccountTimes.clear();
    for (const CAccountingEntry& entry : acentries)
        vDefaultAccountTimes.push_back(std::make_pair(entry.nOrderPosition, entry.nAcctTime));
    std::stable_sort(vDefaultAccountTimes.begin(), vDefaultAccountTimes.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    nDefaultAccountTimesAt = nWrites;
    fDefaultAccountTimesValid = true;
    return vDefaultAccountTimes;
}

unsigned int CWallet::ComputeSmartTime(const CWalletTx& wtx, unsigned int nBlockTime) {
    unsigned int latestNow = wtx.nReceivedTime;
    unsigned int latestEntry = 0;
    // Entries a little ahead of the receipt time still count: clocks disagree.
    const int64_t latestTolerated = (unsigned int)(latestNow + 300);

    static const std::vector<std::pair<int64_t, int64_t>> vNoEntries;
    const std::vector<std::pair<int64_t, int64_t>>& vAccount = fHasFile ? DefaultAccountTimes() : vNoEntries;

    // The newest history entry whose time is tolerated, walking back from the highest order
    // position. Among equal positions the ordered history lists wallet transactions by hash,
    // then accounting entries in file order, so walking back meets the accounting entries
    // first. A rescan's transactions are older than their receipt, so this mostly stops at
    // the first step.
    for (int nAttempt = 0; nAttempt < 2; ++nAttempt) {
        if (!fTxByOrderValid || setTxByOrder.size() != mapWallet.size()) RebuildTxByOrder();
        bool fStale = false;
        bool fFound = false;
        int64_t nFoundTime = 0;
        auto itTx = setTxByOrder.rbegin();
        auto itAcc = vAccount.rbegin();
        while (itTx != setTxByOrder.rend() || itAcc != vAccount.rend()) {
            int64_t nTime;
            if (itAcc != vAccount.rend() && (itTx == setTxByOrder.rend() || itAcc->first >= itTx->first)) {
                nTime = itAcc->second;
                ++itAcc;
            } else {
                auto mi = mapWallet.find(itTx->second);
                if (mi == mapWallet.end() || mi->second.nOrderPosition != itTx->first) {
                    fStale = true;
                    break;
                }
                ++itTx;
                const CWalletTx& other = mi->second;
                if (&other == &wtx) continue;
                nTime = other.nSmartTime ? other.nSmartTime : other.nReceivedTime;
            }
            if (nTime <= latestTolerated) {
                fFound = true;
                nFoundTime = nTime;
                break;
            }
        }
        if (fStale) {
            fTxByOrderValid = false;
            continue;
        }
        if (fFound) {
            latestEntry = (unsigned int)nFoundTime;
            if (nFoundTime > latestNow) latestNow = (unsigned int)nFoundTime;
        }
        break;
    }
    return std::max(latestEntry, std::min(nBlockTime, latestNow));
}

namespace {

// Whether a and b differ in their unlocking scripts at most: the same spends and payments
// under another id, as anyone who relays a payment can make of it.
bool SameButForUnlockingScripts(const CTransaction& a, const CTransaction& b) {
    if (a.nVersion != b.nVersion || a.nTime != b.nTime || a.nLockTime != b.nLockTime || a.vout != b.vout ||
        a.vin.size() != b.vin.size())
        return false;
    for (size_t i = 0; i < a.vin.size(); i++)
        if (a.vin[i].prevout != b.vin[i].prevout || a.vin[i].nSequence != b.vin[i].nSequence) return false;
    return true;
}

}  // namespace

void CWallet::TakeNotesOfCopiedPayment(CWalletTx& wtx, const uint256& hash) {
    if (wtx.vin.empty() || wtx.fSentByMe) return;
    uint256 hashPooled;
    {
        LOCK(mempool.cs);
        const auto it = mempool.mapNextTx.find(wtx.vin[0].prevout);
        if (it == mempool.mapNextTx.end()) return;
        hashPooled = it->second.ptx->GetHash();
    }
    const auto mi = mapWallet.find(hashPooled);
    if (mi == mapWallet.end() || mi->first == hash || !mi->second.fSentByMe ||
        !SameButForUnlockingScripts(wtx, mi->second))
        return;
    OutputDebugStringF("AddToWallet() : %s is a copy of the pooled payment %s with other unlocking scripts\n",
                       ShortTxHash(hash).c_str(), ShortTxHash(hashPooled).c_str());
    if (wtx.mapTxInfo.empty()) wtx.mapTxInfo = mi->second.mapTxInfo;
    if (wtx.strSourceAccount.empty()) wtx.strSourceAccount = mi->second.strSourceAccount;
}

bool CWallet::AddToWallet(const CWalletTx& wtxIn) {
    uint256 hash = wtxIn.GetHash();
    LOCK(cs_wallet);
    auto ret = mapWallet.insert(std::make_pair(hash, wtxIn));
    CWalletTx& wtx = ret.first->second;
    wtx.BindWallet(this);
    bool fInsertedNew = ret.second;
    if (fInsertedNew) {
        coinView.Added(hash, &wtx);
        wtx.nReceivedTime = (unsigned int)GetAdjustedTime();
        wtx.nOrderPosition = IncOrderPosNext();
        // Keep the smart-time index in step; anything else changed mapWallet, rebuild later.
        if (fTxByOrderValid && setTxByOrder.size() + 1 == mapWallet.size())
            setTxByOrder.insert(std::make_pair(wtx.nOrderPosition, hash));
        else
            fTxByOrderValid = false;
        wtx.nSmartTime = wtx.nReceivedTime;
        if (wtxIn.hashBlock != 0) {
            // A block took a copy of the wallet's pooled payment before the payment itself:
            // the copy is what counts from now on, charged to the payment's account and
            // shown with its comment (the payment itself leaves the pool, conflicted).
            TakeNotesOfCopiedPayment(wtx, hash);
            auto mi = mapBlockIndex.find(wtxIn.hashBlock);
            if (mi != mapBlockIndex.end()) {
                wtx.nSmartTime = ComputeSmartTime(wtx, mi->second->nTime);
            } else {
                OutputDebugStringF("AddToWallet() : found %s in block %s not in index\n",
                                   ShortTxHash(hash).c_str(), wtxIn.hashBlock.ToString().c_str());
            }
        }
    }

    bool fUpdated = false;
    if (!fInsertedNew) {
        if (wtxIn.hashBlock != 0 && wtxIn.hashBlock != wtx.hashBlock) {
            wtx.hashBlock = wtxIn.hashBlock;
            fUpdated = true;
        }
        if (wtxIn.nIndex != -1 &&
            (wtxIn.vMerkleBranch != wtx.vMerkleBranch || wtxIn.nIndex != wtx.nIndex)) {
            wtx.vMerkleBranch = wtxIn.vMerkleBranch;
            wtx.nIndex = wtxIn.nIndex;
            wtx.fMerkleVerified = false;
            fUpdated = true;
        }
        if (wtxIn.fSentByMe && wtxIn.fSentByMe != wtx.fSentByMe) {
            wtx.fSentByMe = wtxIn.fSentByMe;
            fUpdated = true;
        }
        // Spent flags are only ever added by a merge.
        for (size_t i = 0; i < wtxIn.vfOutputSpent.size() && i < wtx.vfOutputSpent.size(); i++) {
            if (wtxIn.vfOutputSpent[i] && !wtx.vfOutputSpent[i]) {
                wtx.vfOutputSpent[i] = 1;
                wtx.fCacheAvailable = false;
                fUpdated = true;
            }
        }
    }
    OutputDebugStringF("AddToWallet %s  %s%s\n", ShortTxHash(hash).c_str(),
                       fInsertedNew ? "new" : "", fUpdated ? "update" : "");

    if ((fInsertedNew || fUpdated) && fHasFile && !wtx.WriteToDisk()) return false;

    WalletUpdateSpent(wtx, wtxIn.hashBlock != 0);
    NotifyTransactionChanged(this, hash, fInsertedNew ? CT_NEW : CT_UPDATED);
    if (wtxIn.hashBlock != 0 && !setLeftOutPayments.empty()) {
        // A payment left out because this one was conflicted (by a copy of it with other
        // unlocking scripts, which a switch has now taken away) spends what is confirmed now.
        setLeftOutPayments.erase(hash);
        RetryLeftOutPayments({hash});
    }

    // Only a change is worth a command: merges that changed nothing and repeated offers
    // from a rescan are not.
    if (fInsertedNew || fUpdated) QueueWalletNotify(hash);
    return true;
}

void CWallet::WalletUpdateSpent(const CTransaction& tx, bool fBlock) {
    LOCK(cs_wallet);
    ChangedWalletTxs changed;
    for (const CTxIn& txin : tx.vin) {
        auto mi = mapWallet.find(txin.prevout.hash);
        if (mi == mapWallet.end()) continue;
        CWalletTx& wtx = mi->second;
        if (txin.prevout.n >= wtx.vout.size()) {
            OutputDebugStringF("WalletUpdateSpent: bad wtx %s\n", txin.prevout.hash.ToString().c_str());
            continue;
        }
        if (!wtx.IsSpent(txin.prevout.n) && IsMine(wtx.vout[txin.prevout.n])) {
            OutputDebugStringF("WalletUpdateSpent found spent coin %s TC %s\n",
                               FormatMoney(wtx.GetCredit()).c_str(), txin.prevout.hash.ToString().c_str());
            wtx.MarkSpent(txin.prevout.n);
            changed.Add(wtx, txin.prevout.hash);
        }
    }
    if (fBlock) {
        uint256 hash = tx.GetHash();
        auto mi = mapWallet.find(hash);
        if (mi != mapWallet.end()) {
            CWalletTx& wtx = mi->second;
            bool fMarked = false;
            for (unsigned int i = 0; i < wtx.vout.size(); i++) {
                if (!IsMine(wtx.vout[i])) continue;
                // Spent by a payment still in the memory pool (this wallet's next payment
                // made from its change, say): the coin is gone until that payment is dropped.
                // Cleared, it would count in the balance again, and coin selection would
                // spend it a second time into a payment the pool refuses.
                if (wtx.IsSpent(i) && mempool.isSpent(COutPoint(hash, i))) continue;
                wtx.MarkUnspent(i);
                fMarked = true;
            }
            if (fMarked) changed.Add(wtx, hash);
        }
    }
    for (const auto& [pwtx, hash] : changed) {
        if (fHasFile) pwtx->WriteToDisk();
        NotifyTransactionChanged(this, hash, CT_UPDATED);
    }
}

bool CWallet::AddToWalletIfInvolvingMe(const CTransaction& tx, const CBlock* pblock, bool fUpdate,
                                       bool /*fFindBlock*/) {
    return AddToWalletIfInvolvingMe(tx, tx.GetHash(), pblock, fUpdate);
}

bool CWallet::AddToWalletIfInvolvingMe(const CTransaction& tx, const uint256& hash, const CBlock* pblock,
                                       bool fUpdate) {
    LOCK(cs_wallet);
    bool fExisted = mapWallet.count(hash) != 0;
    if (fExisted && !fUpdate) return false;
    if (fExisted || IsMine(tx) || GetDebit(tx) > 0) {
        CWalletTx wtx(this, tx);
        if (pblock) wtx.SetMerkleBranch(pblock);
        return AddToWallet(wtx);
    }
    WalletUpdateSpent(tx);
    return false;
}

void CWallet::DisableTransaction(const CTransaction& tx) {
    if (GetDebit(tx) <= 0) return;
    if (!tx.IsCoinstakeTx()) {
        ReleaseCoinsOfLeftOutPayment(tx);
        return;
    }
    LOCK(cs_wallet);
    ChangedWalletTxs released;
    for (const CTxIn& txin : tx.vin) {
        auto mi = mapWallet.find(txin.prevout.hash);
        if (mi == mapWallet.end()) continue;
        CWalletTx& prev = mi->second;
        if (txin.prevout.n < prev.vout.size() && IsMine(prev.vout[txin.prevout.n])) {
            prev.MarkUnspent(txin.prevout.n);
            released.Add(prev, mi->first);
        }
    }
    if (fHasFile)
        for (const auto& [pprev, hash] : released) pprev->WriteToDisk();
}

void CWallet::MarkDirty() {
    LOCK(cs_wallet);
    coinView.Invalidate();
    for (auto& item : mapWallet) item.second.MarkDirty();
}

bool CWallet::EraseFromWallet(const uint256& hash) {
    if (!fHasFile) return false;
    LOCK(cs_wallet);
    if (mapWallet.erase(hash)) {
        fTxByOrderValid = false;
        coinView.Invalidate();
        NoteTransactionChanged(nullptr);
        CWalletDB(strFileName).EraseTx(hash);
    }
    return true;
}

bool CWallet::GetTransaction(const uint256& hashTx, CWalletTx& wtx) {
    LOCK(cs_wallet);
    auto mi = mapWallet.find(hashTx);
    if (mi == mapWallet.end()) return false;
    wtx = mi->second;
    return true;
}

void CWallet::Inventory(const uint256& hash) {
    LOCK(cs_wallet);
    auto mi = mapRequests.find(hash);
    if (mi != mapRequests.end()) mi->second++;
}

void CWallet::UpdatedTransaction(const uint256& hashTx) {
    LOCK(cs_wallet);
    if (mapWallet.count(hashTx)) NotifyTransactionChanged(this, hashTx, CT_UPDATED);
}
