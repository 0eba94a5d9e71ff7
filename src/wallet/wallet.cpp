#include "wallet/wallet.h"
#include "chain/loghash.h"

#include <stdexcept>

#include "chain/chainstate.h"
#include "chain/txcheck.h"
#include "crypto/standard.h"
#include "support/globals.h"
#include "support/logging.h"
#include "support/timedata.h"

unsigned int nDerivationMethodIndex = 0;
bool fConfChange = false;

// ---- CWallet ----

CWallet::CWallet() : fHasFile(false) {}

CWallet::~CWallet() {}

bool CWallet::AddKey(const CKey& key) {
    // A wallet file would now receive the "keymeta" and "key" records.
    return CCryptoKeyStore::AddKey(key);
}

bool CWallet::AddCryptedKey(const CPubKey& vchPubKey,
                            const std::vector<unsigned char>& vchCryptedSecret) {
    // A wallet file would now receive the "ckey" record.
    return CCryptoKeyStore::AddCryptedKey(vchPubKey, vchCryptedSecret);
}

bool CWallet::AddCScript(const CScript& redeemScript) {
    // A wallet file would now receive the redeem-script record.
    return CBasicKeyStore::AddCScript(redeemScript);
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

bool CWallet::AddToWallet(const CWalletTx& wtxIn) {
    // The in-memory part of adding: a wallet file would also write the record, assign
    // the order position and the display time, and run -walletnotify.
    LOCK(cs_wallet);
    uint256 hash = wtxIn.GetHash();
    auto ret = mapWallet.insert(std::make_pair(hash, wtxIn));
    CWalletTx& wtx = ret.first->second;
    wtx.pwalletOwner = this;
    bool fInsertedNew = ret.second;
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
                fUpdated = true;
            }
        }
    }
    OutputDebugStringF("AddToWallet %s  %s%s\n", ShortTxHash(hash).c_str(),
                       fInsertedNew ? "new" : "", fUpdated ? "update" : "");

    WalletUpdateSpent(wtx, wtxIn.hashBlock != 0);
    NotifyTransactionChanged(this, hash, fInsertedNew ? CT_NEW : CT_UPDATED);
    return true;
}

void CWallet::WalletUpdateSpent(const CTransaction& tx, bool fBlock) {
    LOCK(cs_wallet);
    for (const CTxIn& txin : tx.vin) {
        auto mi = mapWallet.find(txin.prevout.hash);
        if (mi == mapWallet.end()) continue;
        CWalletTx& wtx = mi->second;
        if (txin.prevout.n >= wtx.vout.size()) {
            OutputDebugStringF("WalletUpdateSpent: bad wtx %s\n", wtx.GetHash().ToString().c_str());
            continue;
        }
        if (!wtx.IsSpent(txin.prevout.n) && IsMine(wtx.vout[txin.prevout.n])) {
            wtx.MarkSpent(txin.prevout.n);
            NotifyTransactionChanged(this, txin.prevout.hash, CT_UPDATED);
        }
    }
    if (fBlock) {
        uint256 hash = tx.GetHash();
        auto mi = mapWallet.find(hash);
        if (mi == mapWallet.end()) return;
        CWalletTx& wtx = mi->second;
        for (unsigned int i = 0; i < wtx.vout.size(); i++) {
            if (!IsMine(wtx.vout[i])) continue;
            wtx.MarkUnspent(i);
            NotifyTransactionChanged(this, hash, CT_UPDATED);
        }
    }
}

bool CWallet::AddToWalletIfInvolvingMe(const CTransaction& tx, const CBlock* pblock, bool fUpdate,
                                       bool /*fFindBlock*/) {
    LOCK(cs_wallet);
    uint256 hash = tx.GetHash();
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

bool CWallet::CreateCoinStake(const CKeyStore& /*keystore*/, unsigned int /*nBits*/,
                              int64_t /*nSearchInterval*/, int64_t /*nFees*/,
                              CTransaction& /*txNew*/, CKey& /*key*/) {
    // Staking needs the coin selection of the file-backed wallet; this wallet never finds
    // a kernel.
    return false;
}

void CWallet::DisableTransaction(const CTransaction& tx) {
    if (!tx.IsCoinstakeTx() || GetDebit(tx) <= 0) return;
    LOCK(cs_wallet);
    for (const CTxIn& txin : tx.vin) {
        auto mi = mapWallet.find(txin.prevout.hash);
        if (mi == mapWallet.end()) continue;
        CWalletTx& prev = mi->second;
        if (txin.prevout.n < prev.vout.size() && IsMine(prev.vout[txin.prevout.n])) {
            prev.MarkUnspent(txin.prevout.n);
            // A wallet file would now rewrite prev's record.
        }
    }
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

void CWallet::PrintWallet(const CBlock& block) {
    {
        LOCK(cs_wallet);
        // The minting transaction of the block, when this wallet holds it.
        auto printMinted = [&](const char* pszLabel, const CTransaction& tx) {
            auto mi = mapWallet.find(tx.GetHash());
            if (mi == mapWallet.end()) return;
            const CWalletTx& wtx = mi->second;
            OutputDebugStringF("    %s %d  %d  %lld", pszLabel, wtx.GetDepthInMainChain(),
                               wtx.GetBlocksToMaturity(), (long long)GetCredit(wtx));
        };
        if (block.IsWorkBlock() && !block.vtx.empty()) printMinted("mine: ", block.vtx[0]);
        if (block.IsStakeBlock()) printMinted("stake:", block.vtx[1]);
    }
    OutputDebugStringF("\n");
}

void CWallet::ResendWalletTransactions(bool /*fForce*/) {
    // Rebroadcasting needs the peer relay and the receive times the file-backed wallet
    // keeps; this wallet has nothing it sent.
}

void CWallet::SetBestChain(const CBlockLocator& /*loc*/) {
    // The locator is the wallet file's "bestblock" record; without a file there is
    // nothing to record.
}

void CWallet::UpdatedTransaction(const uint256& hashTx) {
    LOCK(cs_wallet);
    if (mapWallet.count(hashTx)) NotifyTransactionChanged(this, hashTx, CT_UPDATED);
}

void CWallet::ReserveKeyFromKeyPool(int64_t& nIndex, CKeyPool& keypool) {
    nIndex = -1;
    keypool.vchPubKey = CPubKey();
    LOCK(cs_wallet);
    // The pool's records live in the wallet file; without one the pool stays empty and
    // callers fall back to the default key. An index that got here anyway has no record.
    if (setKeyPool.empty()) return;
    setKeyPool.erase(setKeyPool.begin());
    throw std::runtime_error("ReserveKeyFromKeyPool() : read failed");
}

void CWallet::KeepKey(int64_t /*nIndex*/) {
    // A wallet file would now erase the pool record.
}

void CWallet::ReturnKey(int64_t nIndex) {
    LOCK(cs_wallet);
    setKeyPool.insert(nIndex);
}

// ---- CReserveKey ----

CReserveKey::~CReserveKey() {
    if (!fShutdown) ReturnKey();
}

bool CReserveKey::GetReservedKey(CPubKey& pubkey) {
    if (nIndex == -1) {
        CKeyPool keypool;
        pwallet->ReserveKeyFromKeyPool(nIndex, keypool);
        if (nIndex != -1) {
            vchPubKey = keypool.vchPubKey;
        } else {
            LOCK(pwallet->cs_wallet);
            if (!pwallet->vchDefaultPubKey.IsValid()) return false;
            OutputDebugStringF("CReserveKey::GetReservedKey(): Warning: Using default key instead of a new key, top up your keypool!");
            vchPubKey = pwallet->vchDefaultPubKey;
        }
    }
    pubkey = vchPubKey;
    return true;
}

void CReserveKey::KeepKey() {
    if (nIndex != -1) pwallet->KeepKey(nIndex);
    nIndex = -1;
    vchPubKey = CPubKey();
}

void CReserveKey::ReturnKey() {
    if (nIndex != -1) pwallet->ReturnKey(nIndex);
    nIndex = -1;
    vchPubKey = CPubKey();
}
