// Keys and wallet encryption: new keys, adding plain and encrypted keys and scripts with
// their records, the loader's key callbacks, and the three passphrase operations.
#include <unistd.h>

#include <cstdlib>
#include <memory>

#include <openssl/crypto.h>
#include <openssl/rand.h>

#include "crypto/base58.h"
#include "crypto/crypter.h"
#include "support/hash.h"
#include "support/logging.h"
#include "support/random.h"
#include "support/timedata.h"
#include "support/ui_interface.h"
#include "wallet/wallet.h"

namespace {

// The CWalletDB a key write goes through: the encryption's or bulk handle, else a fresh one.
class KeyWriteHandle {
public:
    explicit KeyWriteHandle(CWallet& wallet) : pdb(wallet.GetBulkHandle()) {
        if (!pdb) {
            owned.reset(new CWalletDB(wallet.strFileName));
            pdb = owned.get();
        }
    }
    CWalletDB* operator->() const { return pdb; }

private:
    CWalletDB* pdb;
    std::unique_ptr<CWalletDB> owned;
};

// Times one derivation with nRounds in whole milliseconds of the steady clock: a wall
// clock stepped during the derivation would leave the count at the floor of 25,000 (an
// hour forward measures an hour, one back nothing), a fraction of what 100 ms allows.
// Never negative all the same.
int64_t TimeDerivation(const CSecureText& strPassphrase, const CMasterKey& kMasterKey, unsigned int nRounds) {
    CCrypter crypter;
    int64_t nStart = GetMillisecondTime();
    crypter.SetKeyFromPassphrase(strPassphrase, kMasterKey.vchDeriveSalt, nRounds, kMasterKey.nDeriveMethod);
    int64_t nElapsed = GetMillisecondTime() - nStart;
    return nElapsed < 0 ? 0 : nElapsed;
}

// An iteration count that makes one derivation take about 100 ms here, at least 25,000.
// The first run uses nFirstRounds: 25,000 for a new passphrase (estimate 2,500,000 / t1),
// the record's current count for a changed one (estimate count * (100 / t1)).
unsigned int CalibrateIterations(const CSecureText& strPassphrase, const CMasterKey& kMasterKey,
                                 bool fFromCurrentCount, unsigned int nFirstRounds) {
    int64_t t1 = TimeDerivation(strPassphrase, kMasterKey, nFirstRounds);
    // A measurement of 0 ms gives an estimate of 0 and so the floor below.
    double dEstimate = 0.0;
    if (t1 > 0) dEstimate = fFromCurrentCount ? nFirstRounds * (100.0 / (double)t1) : 2500000.0 / (double)t1;
    if (dEstimate > 4294967295.0) dEstimate = 4294967295.0;
    unsigned int nEstimate = (unsigned int)dEstimate;
    int64_t t2 = TimeDerivation(strPassphrase, kMasterKey, nEstimate ? nEstimate : 1);
    double dFinal = t2 > 0 ? ((double)nEstimate + (double)(unsigned int)(nEstimate * 100u) / (double)t2) * 0.5 : 0.0;
    if (dFinal > 4294967295.0) dFinal = 4294967295.0;
    unsigned int nFinal = (unsigned int)dFinal;
    return nFinal < 25000 ? 25000 : nFinal;
}

}  // namespace

CPubKey CWallet::GenerateNewKey() {
    bool fCompressed = CanSupportFeature(FEATURE_COMPRPUBKEY);
    RandAddSeedPerfmon();
    CKey key;
    key.MakeNewKey(fCompressed);
    if (fCompressed) SetMinVersion(FEATURE_COMPRPUBKEY);

    CPubKey pubkey = key.GetPubKey();
    int64_t nCreationTime = GetTime();
    mapKeyMeta[pubkey.GetID()] = CKeyMetadata(nCreationTime);
    if (!nEarliestKeyTime || nCreationTime < nEarliestKeyTime) nEarliestKeyTime = nCreationTime;

    // A key made just now: nothing the wallet holds can pay it yet.
    CKeyStore::FreshKeyScope fresh;
    if (!AddKey(key)) throw std::runtime_error("CWallet::GenerateNewKey() : AddKey failed");
    return pubkey;
}

bool CWallet::AddKey(const CKey& key) {
    CPubKey pubkey = key.GetPubKey();
    if (!CCryptoKeyStore::AddKey(key)) return false;
    if (!fHasFile) return true;
    if (!IsCrypted()) {
        LOCK(cs_wallet);
        KeyWriteHandle db(*this);
        return db->WriteKey(pubkey, key.GetPrivKey(), mapKeyMeta[pubkey.GetID()]);
    }
    return true;
}

bool CWallet::AddCryptedKey(const CPubKey& vchPubKey, const std::vector<unsigned char>& vchCryptedSecret) {
    if (!CCryptoKeyStore::AddCryptedKey(vchPubKey, vchCryptedSecret)) return false;
    if (!fHasFile) return true;
    LOCK(cs_wallet);
    KeyWriteHandle db(*this);
    return db->WriteCryptedKey(vchPubKey, vchCryptedSecret, mapKeyMeta[vchPubKey.GetID()]);
}

bool CWallet::LoadKeyMetadata(const CPubKey& pubkey, const CKeyMetadata& meta) {
    if (meta.nKeyCreateTime && (!nEarliestKeyTime || meta.nKeyCreateTime < nEarliestKeyTime))
        nEarliestKeyTime = meta.nKeyCreateTime;
    mapKeyMeta[pubkey.GetID()] = meta;
    return true;
}

bool CWallet::LoadCryptedKey(const CPubKey& vchPubKey, const std::vector<unsigned char>& vchCryptedSecret) {
    return CCryptoKeyStore::AddCryptedKey(vchPubKey, vchCryptedSecret);
}

bool CWallet::AddCScript(const CScript& redeemScript) {
    if (!CBasicKeyStore::AddCScript(redeemScript)) return false;
    if (!fHasFile) return true;
    LOCK(cs_wallet);
    KeyWriteHandle db(*this);
    return db->WriteCScript(Hash160(redeemScript), redeemScript);
}

bool CWallet::DecryptMasterKey(const CSecureText& strPassphrase, const CMasterKey& kMasterKey,
                               CSecureBytes& vMasterKey) const {
    CCrypter crypter;
    if (!crypter.SetKeyFromPassphrase(strPassphrase, kMasterKey.vchDeriveSalt, kMasterKey.nDeriveIterations,
                                      kMasterKey.nDeriveMethod))
        return false;
    return crypter.Decrypt(kMasterKey.vchEncryptedKey, vMasterKey);
}

namespace {

void ReportDamagedKeys(const std::vector<CKeyID>& vDamaged) {
    if (vDamaged.empty()) return;
    for (const CKeyID& keyid : vDamaged)
        OutputDebugStringF("ERROR: the encrypted key of %s is damaged: it does not decrypt to its public key\n",
                           CCaldrixAddress(keyid).ToString().c_str());
    SetMiscWarning(strprintf(_("Warning: %u of the wallet's keys are damaged and cannot sign; restore the wallet "
                               "from a backup.")
                                 .c_str(),
                             (unsigned int)vDamaged.size()));
}

}  // namespace

bool CWallet::Unlock(const CSecureText& strWalletPassphrase) {
    if (!IsLocked()) return false;
    CSecureBytes vMasterKey;
    LOCK(cs_wallet);
    for (const auto& pMasterKey : mapEncryptedMasterKeys) {
        CCrypter crypter;
        if (!crypter.SetKeyFromPassphrase(strWalletPassphrase, pMasterKey.second.vchDeriveSalt,
                                          pMasterKey.second.nDeriveIterations, pMasterKey.second.nDeriveMethod))
            return false;
        if (!crypter.Decrypt(pMasterKey.second.vchEncryptedKey, vMasterKey)) return false;
        if (CCryptoKeyStore::Unlock(vMasterKey)) {
            if (!fEncryptedKeysChecked) {
                fEncryptedKeysChecked = true;
                ReportDamagedKeys(DamagedKeys());
            }
            return true;
        }
    }
    return false;
}

bool CWallet::CheckWalletPassphrase(const CSecureText& strWalletPassphrase) const {
    if (!IsCrypted()) return false;
    // The derivation takes a noticeable time by design; the node's threads need not wait
    // for it, so it works on a copy of the records.
    MasterKeyMap mapMasterKeys;
    {
        LOCK(cs_wallet);
        mapMasterKeys = mapEncryptedMasterKeys;
    }
    CSecureBytes vMasterKey;
    for (const auto& pMasterKey : mapMasterKeys) {
        CCrypter crypter;
        if (!crypter.SetKeyFromPassphrase(strWalletPassphrase, pMasterKey.second.vchDeriveSalt,
                                          pMasterKey.second.nDeriveIterations, pMasterKey.second.nDeriveMethod))
            return false;
        if (!crypter.Decrypt(pMasterKey.second.vchEncryptedKey, vMasterKey)) return false;
        if (IsMasterKey(vMasterKey)) return true;
    }
    return false;
}

bool CWallet::ChangeWalletPassphrase(const CSecureText& strOldWalletPassphrase,
                                     const CSecureText& strNewWalletPassphrase) {
    bool fWasLocked = IsLocked();
    LOCK(cs_wallet);
    Lock();

    CSecureBytes vMasterKey;
    for (auto& pMasterKey : mapEncryptedMasterKeys) {
        CCrypter crypter;
        if (!crypter.SetKeyFromPassphrase(strOldWalletPassphrase, pMasterKey.second.vchDeriveSalt,
                                          pMasterKey.second.nDeriveIterations, pMasterKey.second.nDeriveMethod))
            return false;
        if (!crypter.Decrypt(pMasterKey.second.vchEncryptedKey, vMasterKey)) return false;
        if (!CCryptoKeyStore::Unlock(vMasterKey)) continue;

        // Work on a copy: the stored record changes only once its new form is on disk.
        const CMasterKey previous = pMasterKey.second;
        CMasterKey updated = previous;
        updated.nDeriveIterations = CalibrateIterations(strNewWalletPassphrase, updated, true,
                                                       previous.nDeriveIterations);
        OutputDebugStringF("Wallet passphrase changed to an nDeriveIterations of %i\n", updated.nDeriveIterations);

        CCrypter crypterNew;
        if (!crypterNew.SetKeyFromPassphrase(strNewWalletPassphrase, updated.vchDeriveSalt,
                                             updated.nDeriveIterations, updated.nDeriveMethod))
            return false;
        if (!crypterNew.Encrypt(vMasterKey, updated.vchEncryptedKey)) return false;
        if (fHasFile && !CWalletDB(strFileName).WriteMasterKey(pMasterKey.first, updated)) {
            // The file still holds the old passphrase's record; so must memory.
            pMasterKey.second = previous;
            error("ChangeWalletPassphrase() : writing the new master key failed; the passphrase is unchanged");
            if (fWasLocked) Lock();
            return false;
        }
        pMasterKey.second = updated;
        if (fWasLocked) Lock();
        return true;
    }
    return false;
}

namespace {

// Ends the process at once with status 1, nothing more written than a log line saying why:
// the user has no other way to learn it. exit() would run the destructors of objects other
// threads still use while they run: a thread waiting on a condition being destroyed held
// that exit for good.
[[noreturn]] void EndProcessAtOnce(const char* pszWhat) {
    error("EncryptWallet() : %s failed; the wallet file stays unencrypted", pszWhat);
    FlushDebugLog();
    _exit(1);
}

}  // namespace

bool CWallet::EncryptWallet(const CSecureText& strWalletPassphrase) {
    if (IsCrypted()) return false;
    strEncryptionWarning.clear();

    CSecureBytes vMasterKey(WALLET_CRYPTO_KEY_SIZE);
    RandAddSeedPerfmon();
    if (RAND_bytes(vMasterKey.data(), WALLET_CRYPTO_KEY_SIZE) != 1) return false;

    CMasterKey kMasterKey(nDerivationMethodIndex);
    RandAddSeedPerfmon();
    kMasterKey.vchDeriveSalt.resize(WALLET_CRYPTO_SALT_SIZE);
    if (RAND_bytes(kMasterKey.vchDeriveSalt.data(), WALLET_CRYPTO_SALT_SIZE) != 1) return false;

    kMasterKey.nDeriveIterations = CalibrateIterations(strWalletPassphrase, kMasterKey, false, 25000);
    OutputDebugStringF("Encrypting Wallet with an nDeriveIterations of %i\n", kMasterKey.nDeriveIterations);

    {
        CCrypter crypter;
        if (!crypter.SetKeyFromPassphrase(strWalletPassphrase, kMasterKey.vchDeriveSalt,
                                          kMasterKey.nDeriveIterations, kMasterKey.nDeriveMethod))
            return false;
        if (!crypter.Encrypt(vMasterKey, kMasterKey.vchEncryptedKey)) return false;
    }

    {
        LOCK(cs_wallet);
        const unsigned int nMasterKeyID = ++nLastMasterKeyID;
        mapEncryptedMasterKeys[nMasterKeyID] = kMasterKey;
        if (fHasFile) {
            pdbEncrypting = new CWalletDB(strFileName);
            if (!pdbEncrypting->TxnBegin()) {
                delete pdbEncrypting;
                pdbEncrypting = nullptr;
                mapEncryptedMasterKeys.erase(nMasterKeyID);
                --nLastMasterKeyID;
                return false;
            }
            // Encrypted keys without their master key would be lost for good.
            if (!pdbEncrypting->WriteMasterKey(nMasterKeyID, kMasterKey)) {
                pdbEncrypting->TxnAbort();
                delete pdbEncrypting;
                pdbEncrypting = nullptr;
                mapEncryptedMasterKeys.erase(nMasterKeyID);
                --nLastMasterKeyID;
                return error("EncryptWallet() : writing the master key failed; the wallet stays unencrypted");
            }
            // Until the rewrite below is done the file's free pages and the logs hold the
            // unencrypted keys; should the process be killed meanwhile, the next start sees
            // this and does the rewrite.
            if (!pdbEncrypting->WriteEncryptionRewriteOwed())
                OutputDebugStringF("EncryptWallet() : could not note the rewrite still owed\n");
        }

        if (!EncryptKeys(vMasterKey)) {
            if (fHasFile) pdbEncrypting->TxnAbort();
            // Half the keys are encrypted in memory and nothing is committed: stop before
            // anything else can write, so the file keeps its plaintext state.
            EndProcessAtOnce("encrypting the keys");
        }

        SetMinVersion(FEATURE_WALLETCRYPT, pdbEncrypting, true);

        if (fHasFile) {
            if (!pdbEncrypting->TxnCommit()) EndProcessAtOnce("committing the encrypted keys");
            delete pdbEncrypting;
            pdbEncrypting = nullptr;
        }

        Lock();
        Unlock(strWalletPassphrase);
        NewKeyPool();
        Lock();

        if (fHasFile) {
            // The rewrite leaves no plaintext key in the file; the environment's logs may
            // still hold the old records until they are cut off and removed. A shutdown
            // asked for meanwhile waits for it: left undone, the file would keep the
            // plaintext keys in its free pages.
            bool fRewritten = CDB::Rewrite(strFileName, nullptr, true);
            bool fLogsClean = bitdb.RemoveOldLogs();
            if (fRewritten && fLogsClean) CWalletDB(strFileName).EraseEncryptionRewriteOwed();
            if (!fRewritten)
                strEncryptionWarning = _("Warning: the wallet file could not be rewritten after encryption; "
                                         "it may still hold unencrypted keys.");
            else if (!fLogsClean)
                strEncryptionWarning = _("Warning: the database logs could not be cleared after encryption; "
                                         "they may still hold unencrypted keys.");
            if (!strEncryptionWarning.empty()) OutputDebugStringF("EncryptWallet() : %s\n", strEncryptionWarning.c_str());
            std::string strBackups = _("Any earlier backup of the wallet still holds its keys unencrypted: "
                                       "make a new backup and destroy the old ones.");
            OutputDebugStringF("EncryptWallet() : %s\n", strBackups.c_str());
            strEncryptionWarning += strEncryptionWarning.empty() ? strBackups : " " + strBackups;
        }
    }
    StatusChanged(this);
    return true;
}
