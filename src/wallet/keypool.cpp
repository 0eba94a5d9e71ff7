// The key pool, reserved keys, the default key and the key-date queries of the wallet dump.
#include <algorithm>
#include <chrono>
#include <limits>
#include <stdexcept>
#include <thread>

#include "chain/chainstate.h"
#include "chain/status.h"
#include "support/globals.h"
#include "support/hash.h"
#include "support/logging.h"
#include "support/options.h"
#include "support/threads.h"
#include "wallet/wallet.h"

namespace {

// -keypool, never below 0.
int64_t KeyPoolSizeOption() { return std::max<int64_t>(GetArg("-keypool", (int64_t)100), 0); }

// Keys a top-up in slices makes under one hold of the wallet lock: at about 1 ms a key, a
// caller waits a tenth of a second at most.
const size_t kKeyPoolSliceKeys = 100;

// Whether the default key may stand in for a pool key: only when it is the wallet's own.
// A file whose default key names a key it does not hold (its key record removed, the
// default key of another wallet) had change and block rewards paid where nobody here can
// spend them. Under cs_wallet.
bool DefaultKeyUsable(const CWallet& wallet) {
    return wallet.vchDefaultPubKey.IsValid() && wallet.HaveKey(wallet.vchDefaultPubKey.GetID());
}

}  // namespace

std::atomic<int> nKeyPoolTopUpsRunning{0};

void WaitForKeyPoolTopUps() {
    while (nKeyPoolTopUpsRunning.load() > 0) std::this_thread::sleep_for(std::chrono::milliseconds(10));
}

namespace {

void ThreadKeyPoolTopUp(void* parg) {
    struct Ended {
        ~Ended() { nKeyPoolTopUpsRunning--; }
    } ended;
    RenameThread("mosVantrel-key-top");
    CWallet* pwallet = static_cast<CWallet*>(parg);
    if (fShutdown) return;
    try {
        pwallet->TopUpKeyPoolInSlices();
    } catch (const std::exception& e) {
        OutputDebugStringF("ThreadKeyPoolTopUp: %s\n", e.what());
    }
}

}  // namespace

void StartKeyPoolTopUp(CWallet& wallet) {
    {
        LOCK(wallet.cs_wallet);
        if (wallet.IsLocked() || !wallet.fHasFile) return;
        // A pool short by less than a slice fills at the first call that takes a key in as
        // little time as a slice takes: only a raised -keypool is worth a thread.
        if (wallet.setKeyPool.size() + kKeyPoolSliceKeys > (size_t)KeyPoolSizeOption() + 1) return;
    }
    nKeyPoolTopUpsRunning++;
    if (!NewThread(ThreadKeyPoolTopUp, &wallet)) nKeyPoolTopUpsRunning--;
}

bool CWallet::NewKeyPool() {
    LOCK(cs_wallet);
    CWalletBulkWrite bulk(*this);
    CWalletDB* pdb = bulk.Handle();
    for (int64_t nIndex : setKeyPool)
        if (pdb) pdb->ErasePool(nIndex);
    setKeyPool.clear();
    mapKeyPoolTimes.clear();
    if (IsLocked()) return false;
    // Pool entries stand for pool records; a wallet without a file keeps none.
    if (!fHasFile) return true;

    // As a top-up, the new pool ends with the keys made so far at a shutdown or its request:
    // a stop during encryptwallet with -keypool=100000 waited 58 s for the whole pool.
    int64_t nKeys = KeyPoolSizeOption();
    for (int64_t i = 0; i < nKeys; i++) {
        if (fShutdown || fRequestShutdown) {
            nKeys = i;
            break;
        }
        int64_t nIndex = i + 1;
        CKeyPool pool(GenerateNewKey());
        pdb->WritePool(nIndex, pool);
        setKeyPool.insert(nIndex);
        mapKeyPoolTimes[nIndex] = pool.nPoolTime;
    }
    OutputDebugStringF("CWallet::NewKeyPool wrote %lld new keys\n", (long long)nKeys);
    return true;
}

int64_t CWallet::NextKeyPoolIndex() const {
    // The indexes in use: the pool's and those of reserved keys, whose records stay until
    // the key is kept or returned (a new key written under one would be erased with it).
    int64_t nHighest = 0;
    if (!setKeyPool.empty()) nHighest = *setKeyPool.rbegin();
    if (!mapKeyPoolTimes.empty()) nHighest = std::max(nHighest, mapKeyPoolTimes.rbegin()->first);
    // A pool of indexes below 1 only (a file another program numbered so) starts again at
    // 1: one above -2 would be -1, which stands for "no key" to every reservation.
    if (nHighest < 1) return 1;
    if (nHighest < std::numeric_limits<int64_t>::max()) return nHighest + 1;
    // The largest index is taken: the new key gets the highest free one below it. One
    // above it wrapped to the lowest index, and once that was taken every further key of
    // a top-up was written over it and the pool never grew: a start with a larger
    // -keypool made keys without end, with the wallet held by the first call that asked.
    int64_t nIndex = std::numeric_limits<int64_t>::max();
    while (setKeyPool.count(nIndex) || mapKeyPoolTimes.count(nIndex)) --nIndex;
    return nIndex;
}

bool CWallet::AddKeysToPool(unsigned int nSize, size_t nMaxKeys) {
    unsigned int nTargetSize = nSize > 0 ? nSize : (unsigned int)KeyPoolSizeOption();
    // A full pool (the usual case: getinfo asks for the oldest key every call) opens no
    // database: closing a handle checkpoints and archives logs.
    if (setKeyPool.size() >= (size_t)(nTargetSize + 1)) return true;
    if (nMaxKeys == 0) return false;
    CWalletBulkWrite bulk(*this);
    CWalletDB* pdb = bulk.Handle();

    // A refill of millions of keys takes hours; a shutdown must not wait for it (the keys
    // written so far stay in the pool), nor a termination signal during start-up, which
    // only requests one: the first run's pool of 100,000 keys went on for 79 s after it.
    for (size_t nAdded = 0; setKeyPool.size() < (size_t)(nTargetSize + 1); nAdded++) {
        if (fShutdown || fRequestShutdown || nAdded >= nMaxKeys) return false;
        const int64_t nEnd = NextKeyPoolIndex();
        CKeyPool pool(GenerateNewKey());
        if (!pdb->WritePool(nEnd, pool))
            throw std::runtime_error("TopUpKeyPool() : writing generated key failed");
        setKeyPool.insert(nEnd);
        mapKeyPoolTimes[nEnd] = pool.nPoolTime;
        OutputDebugStringF("keypool added key %lld, size=%zu\n", (long long)nEnd, setKeyPool.size());
    }
    return true;
}

bool CWallet::TopUpKeyPool(unsigned int nSize) {
    LOCK(cs_wallet);
    if (IsLocked()) return false;
    if (!fHasFile) return true;
    // A reservation, getinfo or getnewaddress beside the unlock's top-up in slices: filling
    // the rest of a large pool here would hold the wallet (and the chain lock its caller
    // holds) for the whole refill, 17 s for 20,000 keys. One key for a pool found empty,
    // the rest is that thread's.
    const bool fSliced = nSize == 0 && nKeyPoolTopUpsRunning.load() > 0;
    AddKeysToPool(nSize, fSliced ? (setKeyPool.empty() ? 1 : 0) : std::numeric_limits<size_t>::max());
    return true;
}

bool CWallet::TopUpKeyPoolInSlices(unsigned int nSize) {
    while (!fShutdown && !fRequestShutdown) {
        // A thread that waits for the lock takes it before the next slice.
        LetSleepingWaitersIn(cs_wallet);
        LOCK(cs_wallet);
        if (IsLocked()) return false;
        if (!fHasFile) return true;
        if (AddKeysToPool(nSize, kKeyPoolSliceKeys)) return true;
    }
    return false;
}

void CWallet::ReserveKeyFromKeyPool(int64_t& nIndex, CKeyPool& keypool) {
    nIndex = -1;
    keypool.vchPubKey = CPubKey();
    LOCK(cs_wallet);
    if (!IsLocked()) TopUpKeyPool();
    if (setKeyPool.empty()) return;

    nIndex = *(setKeyPool.begin());
    setKeyPool.erase(setKeyPool.begin());
    // A file-less wallet keeps no pool records, so nothing can be read for the index. Inside
    // a burst of writes (a payment's commit, an encryption) through its open handle.
    CWalletDB* pbulk = GetBulkHandle();
    if (!fHasFile || !(pbulk ? pbulk->ReadPool(nIndex, keypool) : CWalletDB(strFileName).ReadPool(nIndex, keypool)))
        throw std::runtime_error("ReserveKeyFromKeyPool() : read failed");
    if (!keypool.vchPubKey.IsValid() || !HaveKey(keypool.vchPubKey.GetID()))
        throw std::runtime_error("ReserveKeyFromKeyPool() : unknown key in key pool");
    if (fDebug && GetBoolArg("-printkeypool")) OutputDebugStringF("keypool reserve %lld\n", (long long)nIndex);
}

void CWallet::KeepKey(int64_t nIndex) {
    bool fInBurst = false;
    {
        LOCK(cs_wallet);
        mapKeyPoolTimes.erase(nIndex);
        // A payment keeps its change key inside its commit's burst of writes: the erase goes
        // through that open handle and is made durable by its one checkpoint, in the order
        // it was written, instead of by a checkpoint of its own (three more syncs under
        // cs_main, 3 s on a disk whose sync takes 1 s). The bulk handle is only ever set
        // while its owner holds cs_wallet, so under the lock it is this thread's or null.
        CWalletDB* pbulk = GetBulkHandle();
        if (fHasFile && pbulk) {
            pbulk->ErasePool(nIndex);
            fInBurst = true;
        }
    }
    // Outside a burst, the erase and its checkpoint stay outside the wallet's lock.
    if (fHasFile && !fInBurst) CWalletDB(strFileName).ErasePool(nIndex);
    if (fDebug) OutputDebugStringF("keypool keep %lld\n", (long long)nIndex);
}

void CWallet::ReturnKey(int64_t nIndex) {
    {
        LOCK(cs_wallet);
        setKeyPool.insert(nIndex);
    }
    if (fDebug) OutputDebugStringF("keypool return %lld\n", (long long)nIndex);
}

int64_t CWallet::AddReserveKey(const CKeyPool& keypool) {
    LOCK2(cs_main, cs_wallet);
    const int64_t nIndex = NextKeyPoolIndex();
    if (fHasFile && !CWalletDB(strFileName).WritePool(nIndex, keypool))
        throw std::runtime_error("AddReserveKey() : writing added key failed");
    setKeyPool.insert(nIndex);
    mapKeyPoolTimes[nIndex] = keypool.nPoolTime;
    return nIndex;
}

bool CWallet::GetKeyFromPool(CPubKey& result, bool fAllowReuse) {
    int64_t nIndex = 0;
    CKeyPool keypool;
    LOCK(cs_wallet);
    // The top-up, the reservation and the keeping of the key share one handle and so one
    // checkpoint at the end.
    CWalletBulkWrite bulk(*this);
    ReserveKeyFromKeyPool(nIndex, keypool);
    if (nIndex != -1) {
        KeepKey(nIndex);
        result = keypool.vchPubKey;
        return true;
    }
    if (fAllowReuse && DefaultKeyUsable(*this)) {
        result = vchDefaultPubKey;
        return true;
    }
    if (IsLocked()) return false;
    result = GenerateNewKey();
    return true;
}

int64_t CWallet::GetOldestKeyPoolTime() {
    {
        // What reserving and returning the lowest entry would report, from memory: the
        // pool records' times are known since they were loaded or written.
        LOCK(cs_wallet);
        if (!IsLocked()) TopUpKeyPool();
        if (setKeyPool.empty()) return GetTime();
        const auto it = mapKeyPoolTimes.find(*setKeyPool.begin());
        if (it != mapKeyPoolTimes.end()) return it->second;
    }
    // An entry whose record this process has not seen: read it as a reservation does.
    int64_t nIndex = 0;
    CKeyPool keypool;
    ReserveKeyFromKeyPool(nIndex, keypool);
    if (nIndex == -1) return GetTime();
    ReturnKey(nIndex);
    return keypool.nPoolTime;
}

void CWallet::GetAllReserveKeys(std::set<CKeyID>& setAddress) const {
    setAddress.clear();
    std::unique_ptr<CWalletDB> pdb;
    if (fHasFile) pdb.reset(new CWalletDB(strFileName));
    LOCK2(cs_main, cs_wallet);
    for (int64_t id : setKeyPool) {
        CKeyPool keypool;
        if (!pdb || !pdb->ReadPool(id, keypool))
            throw std::runtime_error("GetAllReserveKeyHashes() : read failed");
        // A record with a malformed key is reported like a missing key, not trusted.
        if (!keypool.vchPubKey.IsValid() || !HaveKey(keypool.vchPubKey.GetID()))
            throw std::runtime_error("GetAllReserveKeyHashes() : unknown key in key pool");
        setAddress.insert(keypool.vchPubKey.GetID());
    }
}

void CWallet::GetKeyBirthTimes(std::map<CKeyID, int64_t>& mapKeyBirth) const {
    mapKeyBirth.clear();
    for (const auto& entry : mapKeyMeta)
        if (entry.second.nKeyCreateTime) mapKeyBirth[entry.first] = entry.second.nKeyCreateTime;

    CBlockIndex* pindexMax = FindBlockByHeight(std::max(0, nBestHeight - 144));
    std::map<CKeyID, CBlockIndex*> mapKeyFirstBlock;
    std::set<CKeyID> setKeys;
    GetKeys(setKeys);
    for (const CKeyID& keyid : setKeys)
        if (mapKeyBirth.count(keyid) == 0) mapKeyFirstBlock[keyid] = pindexMax;
    if (mapKeyFirstBlock.empty()) return;

    std::vector<CKeyID> vAffected;
    for (const auto& entry : mapWallet) {
        const CWalletTx& wtx = entry.second;
        auto blit = mapBlockIndex.find(wtx.hashBlock);
        if (blit == mapBlockIndex.end() || !blit->second->IsOnMainChain()) continue;
        int nHeight = blit->second->nHeight;
        for (const CTxOut& txout : wtx.vout) {
            ExtractAffectedKeys(*this, txout.scriptPubKey, vAffected);
            for (const CKeyID& keyid : vAffected) {
                auto rit = mapKeyFirstBlock.find(keyid);
                if (rit != mapKeyFirstBlock.end() && rit->second && nHeight < rit->second->nHeight)
                    rit->second = blit->second;
            }
            vAffected.clear();
        }
    }
    for (const auto& entry : mapKeyFirstBlock)
        if (entry.second) mapKeyBirth[entry.first] = (int64_t)(uint32_t)(entry.second->nTime - 7200);
}

bool CWallet::SetDefaultKey(const CPubKey& vchPubKey) {
    if (fHasFile && !CWalletDB(strFileName).WriteDefaultKey(vchPubKey)) return false;
    vchDefaultPubKey = vchPubKey;
    return true;
}

bool GetWalletFile(CWallet* pwallet, std::string& strWalletFileOut) {
    if (!pwallet->fHasFile) return false;
    strWalletFileOut = pwallet->strFileName;
    return true;
}

// ---- CReserveKey ----

CReserveKey::~CReserveKey() {
    if (!fShutdown) ReturnKey();
}

bool CReserveKey::GetReservedKey(CPubKey& pubkey) {
    if (nPoolIndex == -1) {
        CKeyPool keypool;
        pwalletPool->ReserveKeyFromKeyPool(nPoolIndex, keypool);
        if (nPoolIndex != -1) {
            vchPubKey = keypool.vchPubKey;
        } else {
            LOCK(pwalletPool->cs_wallet);
            if (!DefaultKeyUsable(*pwalletPool)) return false;
            OutputDebugStringF("CReserveKey::GetReservedKey(): Warning: Using default key instead of a new key, top up your keypool!");
            vchPubKey = pwalletPool->vchDefaultPubKey;
        }
    }
    pubkey = vchPubKey;
    return true;
}

void CReserveKey::KeepKey() {
    if (nPoolIndex != -1) pwalletPool->KeepKey(nPoolIndex);
    nPoolIndex = -1;
    vchPubKey = CPubKey();
}

void CReserveKey::ReturnKey() {
    if (nPoolIndex != -1) pwalletPool->ReturnKey(nPoolIndex);
    nPoolIndex = -1;
    vchPubKey = CPubKey();
}
