// Loading the wallet file: one decoder per record kind, the scan over the whole file with
// its result, upgrade and rewrite decisions, and the renumbering of an unordered history.
#include <algorithm>
#include <set>
#include <stdexcept>
#include <utility>
#include <vector>

#include <openssl/crypto.h>


#include "chain/txcheck.h"
#include "crypto/base58.h"
#include "support/hash.h"
#include "support/logging.h"
#include "support/options.h"
#include "wallet/wallet.h"

bool IsKeyType(const std::string& strType) {
    return strType == "key" || strType == "wkey" || strType == "mkey" || strType == "ckey";
}

namespace {

// Whether the record's key starts with the kind "key", without reading the stream.
bool IsPlainKeyRecord(const CDataStream& ssKey) {
    return ssKey.size() >= 4 && ssKey[0] == 3 && ssKey[1] == 'k' && ssKey[2] == 'e' && ssKey[3] == 'y';
}

// A text read from the file as one log line can show it: bytes outside printable ASCII
// as \xNN, and no more than 64 of them.
std::string TextForLog(const std::string& str) {
    std::string strOut;
    for (size_t i = 0; i < str.size() && i < 64; i++) {
        const unsigned char c = (unsigned char)str[i];
        if (c >= 0x20 && c < 0x7f && c != '\\') strOut += (char)c;
        else strOut += strprintf("\\x%02x", c);
    }
    if (str.size() > 64) strOut += "...";
    return strOut;
}

// Loads a plain key record's private key against its public key.
bool LoadPlainKey(CWallet* pwallet, const std::vector<unsigned char>& vchPubKey, const CPrivKey& pkey,
                  bool fLegacy, std::string& strErr) {
    // Records in the layout this program writes are settled without a key object; anything
    // else goes through the full check, which gives the same verdicts.
    CSecret vchSecret;
    bool fCompressed = false;
    if (CKey::CheckStoredWalletLayout(CPubKey(vchPubKey), pkey, vchSecret, fCompressed)) {
        if (!pwallet->CCryptoKeyStore::AddKeyPair(CPubKey(vchPubKey), vchSecret, fCompressed)) {
            strErr = "Error reading wallet database: LoadKey failed";
            return false;
        }
        return true;
    }
    CKey key;
    switch (key.LoadStoredKeyPair(CPubKey(vchPubKey), pkey)) {
    case StoredKeyVerdict::CORRUPT:
        strErr = "Error reading wallet database: CPrivKey corrupt";
        return false;
    case StoredKeyVerdict::PUBKEY_MISMATCH:
        strErr = fLegacy ? "Error reading wallet database: CWalletKey pubkey inconsistency"
                         : "Error reading wallet database: CPrivKey pubkey inconsistency";
        return false;
    case StoredKeyVerdict::INVALID:
        strErr = fLegacy ? "Error reading wallet database: invalid CWalletKey"
                         : "Error reading wallet database: invalid CPrivKey";
        return false;
    case StoredKeyVerdict::VALID:
        break;
    }
    if (!pwallet->CCryptoKeyStore::AddKey(key)) {
        strErr = "Error reading wallet database: LoadKey failed";
        return false;
    }
    return true;
}

}  // namespace

// Plain key records of this program's layout, read but not yet checked. The check of one
// record is a point multiplication, most of what loading a large wallet cost; checked
// together they cost a fraction of that (CKey::CheckKeyPoints). When that check cannot
// vouch for all of them, each record, as read, goes through LoadPlainKey as it would have
// alone.
// Settle runs before any other record is decoded, so keys reach the key store, and error
// texts the log, in file order as before. Owned by one load, on its thread.
class PendingPlainKeys {
public:
    // Fewer records are checked one by one: below this, the batch costs more.
    static const size_t kMinBatch = 128;

    explicit PendingPlainKeys(CWallet* pwalletIn) : pwallet(pwalletIn) {}

    // The buffer a plain key record's private key is read into: kept across records, so
    // that reading one locks no fresh page (a system call for every record otherwise).
    CPrivKey& Scratch() { return vchScratch; }

    // A record MatchStoredWalletLayout took, with the secret it pointed at.
    void Add(const std::vector<unsigned char>& vchPubKey, const unsigned char* pchSecret, bool fCompressed) {
        pubKeys.emplace_back(vchPubKey);
        compressed.push_back(fCompressed);
        vchSecrets.insert(vchSecrets.end(), pchSecret, pchSecret + 32);
    }

    void Settle() {
        if (pubKeys.empty()) return;
        const size_t n = pubKeys.size();
        bool fAllSound = false;
        if (n >= kMinBatch) {
            std::vector<CKey::KeyPointRef> keys;
            keys.reserve(n);
            for (size_t i = 0; i < n; i++) keys.push_back({&pubKeys[i], &vchSecrets[32 * i]});
            fAllSound = CKey::CheckKeyPoints(keys);
        }
        CSecret vchSecret;
        for (size_t i = 0; i < n; i++) {
            std::string strErr;
            bool fLoaded;
            if (fAllSound) {
                vchSecret.assign(vchSecrets.begin() + 32 * i, vchSecrets.begin() + 32 * (i + 1));
                fLoaded = pwallet->CCryptoKeyStore::AddKeyPair(pubKeys[i], vchSecret, compressed[i]);
                if (!fLoaded) strErr = "Error reading wallet database: LoadKey failed";
            } else {
                fLoaded = LoadPlainKey(pwallet, pubKeys[i].Raw(), CKey::StoredWalletLayout(pubKeys[i], &vchSecrets[32 * i]),
                                       false, strErr);
            }
            if (!fLoaded) fCorrupt = true;
            if (!strErr.empty()) OutputDebugStringF("%s\n", strErr.c_str());
        }
        pubKeys.clear();
        compressed.clear();
        OPENSSL_cleanse(vchSecrets.data(), vchSecrets.size());
        vchSecrets.clear();
    }

    // A record settled here failed, which makes the load LOAD_CORRUPT.
    bool fCorrupt = false;

private:
    CWallet* pwallet;
    std::vector<CPubKey> pubKeys;
    std::vector<bool> compressed;
    CSecureBytes vchSecrets;  // 32 bytes per key, in the order of pubKeys
    CPrivKey vchScratch;
};

bool ReadKeyValue(CWallet* pwallet, CDataStream& ssKey, CDataStream& ssValue, CWalletScanState& wss,
                  std::string& strType, std::string& strErr) {
    try {
        ssKey >> strType;
        if (strType == "name") {
            std::string strAddress;
            ssKey >> strAddress;
            std::string strLabel;
            ssValue >> strLabel;
            // A text that is no address of this network (a label of the other network's
            // wallet, an entry edited by hand) names no destination: entered, it stood in
            // the address book as the empty destination, listed as the receiving address
            // "1Wh4bh" of its label, which no payer takes. The record stays in the file.
            const CCaldrixAddress address(strAddress);
            if (!address.IsValid()) {
                strErr = strprintf("LoadWallet() : the address book entry \"%s\" is not an address of this network; "
                                   "left out of the address book",
                                   TextForLog(strAddress).c_str());
                return true;
            }
            pwallet->mapAddressBook[address.Get()] = strLabel;
        } else if (strType == "tx") {
            uint256 hash;
            ssKey >> hash;
            CWalletTx& wtx = pwallet->mapWallet[hash];
            bool fReadOk = true;
            try {
                ssValue >> wtx;
            } catch (...) {
                fReadOk = false;
            }
            if (!fReadOk || !wtx.CheckTransaction() || wtx.GetHash() != hash) {
                pwallet->mapWallet.erase(hash);
                return false;
            }
            wtx.BindWallet(pwallet);
            // Values of the older layouts carry the order fields behind the wallet fields.
            if (31404 <= wtx.fTimeIsTxTime && wtx.fTimeIsTxTime <= 31703) {
                if (!ssValue.empty()) {
                    char fTmp;
                    char fUnused;
                    ssValue >> fTmp >> fUnused >> wtx.strSourceAccount;
                    strErr = strprintf("LoadWallet() upgrading tx ver=%d %d '%s' %s", wtx.fTimeIsTxTime, fTmp,
                                       wtx.strSourceAccount.c_str(), hash.GetHex().c_str());
                    wtx.fTimeIsTxTime = fTmp;
                } else {
                    strErr = strprintf("LoadWallet() repairing tx ver=%d %s", wtx.fTimeIsTxTime, hash.GetHex().c_str());
                    wtx.fTimeIsTxTime = 0;
                }
                wss.vTxToRewrite.push_back(hash);
            }
            if (wtx.nOrderPosition == -1) wss.fSawUnordered = true;
        } else if (strType == "acentry") {
            std::string strAccount;
            ssKey >> strAccount;
            uint64_t nNumber;
            ssKey >> nNumber;
            if (nNumber > nAccountingEntryNumber) nAccountingEntryNumber = nNumber;
            if (!wss.fSawUnordered) {
                CAccountingEntry acentry;
                ssValue >> acentry;
                if (acentry.nOrderPosition == -1) wss.fSawUnordered = true;
            }
        } else if (strType == "key" || strType == "wkey") {
            std::vector<unsigned char> vchPubKey;
            ssKey >> vchPubKey;
            if (strType == "key") {
                wss.nPlainKeys++;
                CPrivKey pkeyLocal;
                CPrivKey& pkey = wss.pPendingKeys ? wss.pPendingKeys->Scratch() : pkeyLocal;
                ssValue >> pkey;
                const unsigned char* pchSecret = nullptr;
                bool fCompressed = false;
                if (wss.pPendingKeys && CKey::MatchStoredWalletLayout(CPubKey(vchPubKey), pkey.data(), pkey.size(),
                                                                      pchSecret, fCompressed)) {
                    wss.pPendingKeys->Add(vchPubKey, pchSecret, fCompressed);
                    return true;
                }
                if (wss.pPendingKeys) wss.pPendingKeys->Settle();
                if (!LoadPlainKey(pwallet, vchPubKey, pkey, false, strErr)) return false;
            } else {
                CWalletKey wkey;
                ssValue >> wkey;
                if (!LoadPlainKey(pwallet, vchPubKey, wkey.vchLegacySecret, true, strErr)) return false;
            }
        } else if (strType == "mkey") {
            unsigned int nID;
            ssKey >> nID;
            CMasterKey kMasterKey;
            ssValue >> kMasterKey;
            if (pwallet->mapEncryptedMasterKeys.count(nID) != 0) {
                strErr = strprintf("Error reading wallet database: duplicate CMasterKey id %u", nID);
                return false;
            }
            pwallet->mapEncryptedMasterKeys[nID] = kMasterKey;
            if (pwallet->nLastMasterKeyID < nID) pwallet->nLastMasterKeyID = nID;
        } else if (strType == "ckey") {
            wss.nCryptedKeys++;
            std::vector<unsigned char> vchPubKey;
            ssKey >> vchPubKey;
            std::vector<unsigned char> vchPrivKey;
            ssValue >> vchPrivKey;
            if (!pwallet->LoadCryptedKey(CPubKey(vchPubKey), vchPrivKey)) {
                strErr = "Error reading wallet database: LoadCryptedKey failed";
                return false;
            }
            wss.fSawCryptedKey = true;
        } else if (strType == "keymeta") {
            CPubKey vchPubKey;
            ssKey >> vchPubKey;
            CKeyMetadata keyMeta;
            ssValue >> keyMeta;
            wss.nKeysWithMeta++;
            pwallet->LoadKeyMetadata(vchPubKey, keyMeta);
            // A time of 0 records none (keys imported by earlier builds hold it): such a key
            // counts as one without metadata, whose history a rescan looks for from the
            // start. Taken as a time, the 0 lasted only until the next record set the
            // earliest time, and a rescan then skipped the blocks that paid the key.
            if (keyMeta.nKeyCreateTime == 0)
                wss.fKeyOfUnknownBirth = true;
            else if (!pwallet->nEarliestKeyTime || keyMeta.nKeyCreateTime < pwallet->nEarliestKeyTime)
                pwallet->nEarliestKeyTime = keyMeta.nKeyCreateTime;
        } else if (strType == "defaultkey") {
            std::vector<unsigned char> vch;
            ssValue >> vch;
            pwallet->vchDefaultPubKey = CPubKey(vch);
        } else if (strType == "pool") {
            int64_t nIndex;
            ssKey >> nIndex;
            CKeyPool keypool;
            ssValue >> keypool;
            // Index -1 stands for "no key" to every reservation: the first one would take
            // it and hand out the default key instead (a payment's change paid to it).
            if (nIndex == -1) {
                strErr = "LoadWallet() : the key-pool entry -1 cannot be told from an empty pool; left out of the "
                         "key pool";
                return true;
            }
            pwallet->setKeyPool.insert(nIndex);
            pwallet->mapKeyPoolTimes[nIndex] = keypool.nPoolTime;
            // Pool records come before "keymeta" records; a key's own metadata replaces this.
            CKeyID keyid = keypool.vchPubKey.GetID();
            wss.vPoolKeys.push_back(std::make_pair(nIndex, keyid));
            if (pwallet->mapKeyMeta.count(keyid) == 0) pwallet->mapKeyMeta[keyid] = CKeyMetadata(keypool.nPoolTime);
        } else if (strType == "version") {
            ssValue >> wss.nFileVersion;
            if (wss.nFileVersion == 10300) wss.nFileVersion = 300;
        } else if (strType == "cscript") {
            uint160 hash;
            ssKey >> hash;
            CScript script;
            ssValue >> script;
            if (!pwallet->LoadCScript(script)) {
                strErr = "Error reading wallet database: LoadCScript failed";
                return false;
            }
        } else if (strType == "orderposnext") {
            ssValue >> pwallet->nNextOrderPos;
        }
    } catch (...) {
        return false;
    }
    return true;
}

int CWalletDB::LoadWallet(CWallet* pwallet) {
    pwallet->vchDefaultPubKey = CPubKey();
    CWalletScanState wss;
    PendingPlainKeys pendingKeys(pwallet);
    wss.pPendingKeys = &pendingKeys;
    bool fNoncriticalErrors = false;
    int result = LOAD_OK;

    try {
        LOCK(pwallet->cs_wallet);
        int nMinVersion = 0;
        if (Read(std::string("minversion"), nMinVersion)) {
            if (nMinVersion > DB_RECORD_VERSION) return LOAD_TOO_NEW;
            pwallet->nWalletFormat = nMinVersion;
            if (pwallet->nWalletFormatMax < nMinVersion) pwallet->nWalletFormatMax = nMinVersion;
        }

        Dbc* pcursor = GetCursor();
        if (!pcursor) {
            OutputDebugStringF("Error getting wallet database cursor\n");
            return LOAD_CORRUPT;
        }
        while (true) {
            CDataStream ssKey(SERIAL_DISK, DB_RECORD_VERSION);
            CDataStream ssValue(SERIAL_DISK, DB_RECORD_VERSION);
            int ret = ReadAtCursor(pcursor, ssKey, ssValue);
            if (ret == DB_NOTFOUND) break;
            if (ret != 0) {
                pcursor->close();
                pendingKeys.Settle();
                OutputDebugStringF("Error reading next record from wallet database\n");
                return LOAD_CORRUPT;
            }
            // Keys read so far are settled before a record of another kind is decoded.
            if (!IsPlainKeyRecord(ssKey)) pendingKeys.Settle();
            std::string strType, strErr;
            if (!ReadKeyValue(pwallet, ssKey, ssValue, wss, strType, strErr)) {
                if (IsKeyType(strType)) {
                    result = LOAD_CORRUPT;
                } else {
                    fNoncriticalErrors = true;
                    if (strType == "tx") SoftSetBoolArg("-rescan", true);
                }
            }
            if (!strErr.empty()) OutputDebugStringF("%s\n", strErr.c_str());
        }
        pcursor->close();
        pendingKeys.Settle();
        // A pool entry whose key is not in the file (its key record lost to damage and the
        // salvage, or its own bytes damaged) names a key nobody was given: it is left out of
        // the pool. Kept, every key taken from the pool after it, and every dump of the
        // wallet, failed with "unknown key in key pool", and so did the start of a salvaged
        // wallet that had no default key left.
        for (const auto& entry : wss.vPoolKeys) {
            if (pwallet->HaveKey(entry.second)) continue;
            pwallet->setKeyPool.erase(entry.first);
            pwallet->mapKeyPoolTimes.erase(entry.first);
            OutputDebugStringF("Error reading wallet database: key-pool entry %lld names a key the wallet does not "
                               "hold; left out of the key pool\n",
                               (long long)entry.first);
            fNoncriticalErrors = true;
        }
        // A pool entry stands for a key not handed out yet. One whose key has a label, is
        // the default key or is named by a lower entry as well (a wallet merged with an
        // older copy of itself, whose pool still held the keys handed out since) gave out
        // an address already given out, and getnewaddress moved it to the new label: it is
        // left out of the pool, its record stays.
        std::sort(wss.vPoolKeys.begin(), wss.vPoolKeys.end());
        std::set<CKeyID> setHandedOut;
        if (pwallet->vchDefaultPubKey.IsValid()) setHandedOut.insert(pwallet->vchDefaultPubKey.GetID());
        for (const auto& entry : wss.vPoolKeys) {
            if (pwallet->setKeyPool.count(entry.first) == 0) continue;
            if (pwallet->mapAddressBook.count(CDestination(entry.second)) == 0 && setHandedOut.insert(entry.second).second)
                continue;
            pwallet->setKeyPool.erase(entry.first);
            pwallet->mapKeyPoolTimes.erase(entry.first);
            OutputDebugStringF("LoadWallet() : key-pool entry %lld names a key already handed out; left out of the key "
                               "pool\n",
                               (long long)entry.first);
        }
        // Encrypted keys without any master key (its records removed, or the keys copied in
        // from another wallet) can never be decrypted: no passphrase unlocks the wallet, and
        // loaded, it handed out their addresses for payments nobody could ever spend.
        if (wss.nCryptedKeys > 0 && pwallet->mapEncryptedMasterKeys.empty()) {
            OutputDebugStringF("Error reading wallet database: no master key for the %u encrypted keys\n",
                               wss.nCryptedKeys);
            result = LOAD_CORRUPT;
        }
    } catch (...) {
        result = LOAD_CORRUPT;
        // What was read before the failure stays loaded, the held keys included.
        try {
            pendingKeys.Settle();
        } catch (...) {
        }
    }
    if (pendingKeys.fCorrupt) result = LOAD_CORRUPT;

    if (fNoncriticalErrors && result == LOAD_OK) result = LOAD_RECORD_ERRORS;
    // A damaged file is not written to.
    if (result != LOAD_OK) return result;

    OutputDebugStringF("nFileVersion = %d\n", wss.nFileVersion);
    OutputDebugStringF("Keys: %u plaintext, %u encrypted, %u w/ metadata, %u total\n", wss.nPlainKeys,
                       wss.nCryptedKeys, wss.nKeysWithMeta, wss.nPlainKeys + wss.nCryptedKeys);
    if (wss.nPlainKeys + wss.nCryptedKeys != wss.nKeysWithMeta || wss.fKeyOfUnknownBirth) pwallet->nEarliestKeyTime = 1;

    for (const uint256& hash : wss.vTxToRewrite) WriteTx(hash, pwallet->mapWallet[hash]);

    if (wss.fSawCryptedKey && (wss.nFileVersion == 40000 || wss.nFileVersion == 50000))
        return LOAD_NEEDS_REWRITE;
    if (wss.nFileVersion < DB_RECORD_VERSION) WriteVersion(DB_RECORD_VERSION);
    if (wss.fSawUnordered) return ReorderTransactions(pwallet);
    return LOAD_OK;
}

int CWalletDB::ReorderTransactions(CWallet* pwallet) {
    LOCK(pwallet->cs_wallet);
    typedef std::multimap<int64_t, TxPair> TxItemsByTime;
    TxItemsByTime txByTime;
    for (auto& entry : pwallet->mapWallet) {
        CWalletTx* wtx = &entry.second;
        txByTime.insert(std::make_pair((int64_t)wtx->nReceivedTime, TxPair(wtx, (CAccountingEntry*)nullptr)));
    }
    std::list<CAccountingEntry> acentries;
    ListAccountCreditDebit("", acentries);
    for (CAccountingEntry& entry : acentries)
        txByTime.insert(std::make_pair(entry.nAcctTime, TxPair((CWalletTx*)nullptr, &entry)));

    int64_t& nOrderPosNext = pwallet->nNextOrderPos;
    nOrderPosNext = 0;
    std::vector<int64_t> nOrderPosOffsets;
    for (auto& item : txByTime) {
        CWalletTx* const pwtx = item.second.first;
        CAccountingEntry* const pacentry = item.second.second;
        int64_t& nOrderPos = pwtx ? pwtx->nOrderPosition : pacentry->nOrderPosition;

        if (nOrderPos == -1) {
            nOrderPos = nOrderPosNext++;
            nOrderPosOffsets.push_back(nOrderPos);
            if (pacentry && !WriteAccountingEntry(pacentry->nAcctEntryNo, *pacentry)) return LOAD_FAILED;
        } else {
            int64_t nOrderPosOff = 0;
            for (int64_t nOffsetStart : nOrderPosOffsets)
                if (nOrderPos >= nOffsetStart) ++nOrderPosOff;
            nOrderPos += nOrderPosOff;
            nOrderPosNext = std::max(nOrderPosNext, nOrderPos + 1);
            if (!nOrderPosOff) continue;
            if (pwtx) {
                if (!WriteTx(pwtx->GetHash(), *pwtx)) return LOAD_FAILED;
            } else if (!WriteAccountingEntry(pacentry->nAcctEntryNo, *pacentry)) {
                return LOAD_FAILED;
            }
        }
    }
    return LOAD_OK;
}
