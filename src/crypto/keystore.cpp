#include "crypto/keystore.h"

#include <openssl/crypto.h>

#include "crypto/crypter.h"
#include "support/hash.h"
#include "support/logging.h"

bool CKeyStore::GetPubKey(const CKeyID& address, CPubKey& vchPubKeyOut) const {
    CKey key;
    if (!GetKey(address, key)) return false;
    vchPubKeyOut = key.GetPubKey();
    return true;
}

bool CKeyStore::GetSecret(const CKeyID& address, CSecret& vchSecret, bool& fCompressed) const {
    CKey key;
    if (!GetKey(address, key)) return false;
    vchSecret = key.GetSecret(fCompressed);
    return true;
}

namespace {

// FreshKeyScope objects alive on this thread.
thread_local int nFreshKeyScopes = 0;

}  // namespace

CKeyStore::FreshKeyScope::FreshKeyScope() { nFreshKeyScopes++; }
CKeyStore::FreshKeyScope::~FreshKeyScope() { nFreshKeyScopes--; }

void CKeyStore::NoteKeysChanged() {
    if (nFreshKeyScopes > 0) return;
    nKeyGeneration.fetch_add(1, std::memory_order_acq_rel);
}

bool CBasicKeyStore::AddKey(const CKey& key) {
    bool fCompressed = false;
    const CSecret secret = key.GetSecret(fCompressed);
    return CBasicKeyStore::AddKeyPair(key.GetPubKey(), secret, fCompressed);
}

bool CBasicKeyStore::AddKeyPair(const CPubKey& vchPubKey, const CSecret& vchSecret, bool fCompressed) {
    const CKeyID id = vchPubKey.GetID();
    LOCK(cs_store);
    mapPlainKeys[id] = std::make_pair(vchSecret, fCompressed);
    NoteKeysChanged();
    return true;
}

bool CBasicKeyStore::HaveKey(const CKeyID& address) const {
    LOCK(cs_store);
    return mapPlainKeys.count(address) > 0;
}

bool CBasicKeyStore::GetKey(const CKeyID& address, CKey& keyOut) const {
    LOCK(cs_store);
    KeyMap::const_iterator mi = mapPlainKeys.find(address);
    if (mi == mapPlainKeys.end()) return false;
    keyOut.Reset();
    keyOut.SetSecret(mi->second.first, mi->second.second);
    return true;
}

void CBasicKeyStore::GetKeys(std::set<CKeyID>& setAddress) const {
    setAddress.clear();
    LOCK(cs_store);
    for (const auto& entry : mapPlainKeys) setAddress.insert(entry.first);
}

bool CBasicKeyStore::AddCScript(const CScript& redeemScript) {
    if (redeemScript.size() > MAX_SCRIPT_ELEMENT_SIZE)
        return error("CBasicKeyStore::AddCScript() : redeemScripts > %i bytes are invalid",
                     (int)MAX_SCRIPT_ELEMENT_SIZE);

    LOCK(cs_store);
    mapRedeemScripts[CScriptID(Hash160(redeemScript.begin(), redeemScript.end()))] = redeemScript;
    NoteKeysChanged();
    return true;
}

bool CBasicKeyStore::HaveCScript(const CScriptID& hash) const {
    LOCK(cs_store);
    return mapRedeemScripts.count(hash) > 0;
}

bool CBasicKeyStore::GetCScript(const CScriptID& hash, CScript& redeemScriptOut) const {
    LOCK(cs_store);
    ScriptMap::const_iterator mi = mapRedeemScripts.find(hash);
    if (mi == mapRedeemScripts.end()) return false;
    redeemScriptOut = mi->second;
    return true;
}

bool CCryptoKeyStore::SetCrypted() {
    LOCK(cs_store);
    if (fEncrypted) return true;
    if (!mapPlainKeys.empty()) return false;
    fEncrypted = true;
    return true;
}

bool CCryptoKeyStore::IsCrypted() const {
    LOCK(cs_store);
    return fEncrypted;
}

bool CCryptoKeyStore::IsLocked() const {
    LOCK(cs_store);
    return fEncrypted && vchMasterKey.empty();
}

bool CCryptoKeyStore::Lock() {
    if (!SetCrypted()) return false;

    {
        LOCK(cs_store);
        // clear() keeps the block; wipe it now rather than when the store goes away.
        if (!vchMasterKey.empty()) OPENSSL_cleanse(vchMasterKey.data(), vchMasterKey.size());
        vchMasterKey.clear();
    }

    StatusChanged(this);
    return true;
}

namespace {

// Whether the master key decrypts this entry to the secret of its own public key.
bool MasterKeyOpens(const CSecureBytes& vMasterKey, const CPubKey& vchPubKey,
                    const std::vector<unsigned char>& vchCryptedSecret, CKey& keyOut) {
    CSecret vchSecret;
    if (!DecryptSecret(vMasterKey, vchCryptedSecret, vchPubKey.GetHash(), vchSecret)) return false;
    if (vchSecret.size() != 32) return false;
    // The stored public key fixes the compressed form and SetSecret keeps it; the reset
    // drops a compressed flag left over from whatever the caller's key held before.
    keyOut.Reset();
    if (!keyOut.SetPubKey(vchPubKey)) return false;
    keyOut.SetSecret(vchSecret);
    return keyOut.GetPubKey() == vchPubKey;
}

// The same test without building a key (a tenth of the cost, which counts where every key
// of a large wallet is tried): the entry decrypts to a valid secret of its public key.
bool MasterKeyDecrypts(const CSecureBytes& vMasterKey, const CPubKey& vchPubKey,
                       const std::vector<unsigned char>& vchCryptedSecret) {
    CSecret vchSecret;
    return DecryptSecret(vMasterKey, vchCryptedSecret, vchPubKey.GetHash(), vchSecret) &&
           CKey::SecretMatchesPubKey(vchSecret, vchPubKey);
}

// Whether vMasterKey decrypts one of the store's first encrypted keys to its own public key
// (any key does while there is none). One key is enough to tell a right master key from a
// wrong one; trying a few keeps a single damaged entry from refusing the right one.
const size_t KEYS_TRIED_TO_OPEN = 8;

bool OpensFirstKeys(const CSecureBytes& vMasterKey, const CryptedKeyMap& mapKeys) {
    if (mapKeys.empty()) return true;
    size_t nTried = 0;
    for (auto it = mapKeys.begin(); it != mapKeys.end() && nTried < KEYS_TRIED_TO_OPEN; ++it, ++nTried)
        if (MasterKeyDecrypts(vMasterKey, it->second.first, it->second.second)) return true;
    return false;
}

}  // namespace

bool CCryptoKeyStore::Unlock(const CSecureBytes& vMasterKeyIn) {
    // Only a key the cipher can use may unlock; otherwise an empty store would report
    // success and stay locked, or be "unlocked" with a key every later AddKey refuses.
    if (vMasterKeyIn.size() != WALLET_CRYPTO_KEY_SIZE) return false;

    {
        LOCK(cs_store);
        if (!SetCrypted()) return false;
        if (!OpensFirstKeys(vMasterKeyIn, mapEncryptedKeys)) return false;
        vchMasterKey = vMasterKeyIn;
    }

    StatusChanged(this);
    return true;
}

bool CCryptoKeyStore::IsMasterKey(const CSecureBytes& vMasterKeyIn) const {
    if (vMasterKeyIn.size() != WALLET_CRYPTO_KEY_SIZE) return false;
    LOCK(cs_store);
    if (!fEncrypted) return false;
    // The key in use decides while there is one: an empty store opens under any key, and
    // a passphrase is only right when it yields the very key the keys are held under.
    if (!vchMasterKey.empty())
        return vchMasterKey.size() == vMasterKeyIn.size() &&
               CRYPTO_memcmp(vchMasterKey.data(), vMasterKeyIn.data(), vMasterKeyIn.size()) == 0;
    return OpensFirstKeys(vMasterKeyIn, mapEncryptedKeys);
}

bool CCryptoKeyStore::AddKey(const CKey& key) {
    LOCK(cs_store);
    if (!IsCrypted()) return CBasicKeyStore::AddKey(key);
    if (IsLocked()) return false;
    bool fCompressed = false;
    const CSecret vchSecret = key.GetSecret(fCompressed);
    return AddKeyPair(key.GetPubKey(), vchSecret, fCompressed);
}

bool CCryptoKeyStore::AddKeyPair(const CPubKey& vchPubKey, const CSecret& vchSecret, bool fCompressed) {
    LOCK(cs_store);
    if (!IsCrypted()) return CBasicKeyStore::AddKeyPair(vchPubKey, vchSecret, fCompressed);
    if (IsLocked()) return false;
    // An encrypted key's form is its public key's size, read back when it is decrypted.
    (void)fCompressed;

    std::vector<unsigned char> vchCryptedSecret;
    if (!EncryptSecret(vchMasterKey, vchSecret, vchPubKey.GetHash(), vchCryptedSecret)) return false;
    return AddCryptedKey(vchPubKey, vchCryptedSecret);
}

bool CCryptoKeyStore::AddCryptedKey(const CPubKey& vchPubKey, const std::vector<unsigned char>& vchCryptedSecret) {
    LOCK(cs_store);
    if (!SetCrypted()) return false;
    mapEncryptedKeys[vchPubKey.GetID()] = std::make_pair(vchPubKey, vchCryptedSecret);
    NoteKeysChanged();
    return true;
}

bool CCryptoKeyStore::HaveKey(const CKeyID& address) const {
    LOCK(cs_store);
    if (!fEncrypted) return CBasicKeyStore::HaveKey(address);
    return mapEncryptedKeys.count(address) > 0;
}

bool CCryptoKeyStore::GetKey(const CKeyID& address, CKey& keyOut) const {
    LOCK(cs_store);
    if (!fEncrypted) return CBasicKeyStore::GetKey(address, keyOut);

    CryptedKeyMap::const_iterator mi = mapEncryptedKeys.find(address);
    if (mi == mapEncryptedKeys.end()) return false;
    // Unlock checked only the first key; a damaged entry must not come back as a key
    // whose public half differs from the one asked for. A locked store fails here too,
    // since its empty master key is refused.
    return MasterKeyOpens(vchMasterKey, mi->second.first, mi->second.second, keyOut);
}

std::vector<CKeyID> CCryptoKeyStore::DamagedKeys() const {
    std::vector<CKeyID> vDamaged;
    LOCK(cs_store);
    if (!fEncrypted || vchMasterKey.empty()) return vDamaged;
    for (const auto& [keyid, entry] : mapEncryptedKeys)
        if (!MasterKeyDecrypts(vchMasterKey, entry.first, entry.second)) vDamaged.push_back(keyid);
    return vDamaged;
}

bool CCryptoKeyStore::GetPubKey(const CKeyID& address, CPubKey& vchPubKeyOut) const {
    LOCK(cs_store);
    if (!fEncrypted) return CKeyStore::GetPubKey(address, vchPubKeyOut);

    CryptedKeyMap::const_iterator mi = mapEncryptedKeys.find(address);
    if (mi == mapEncryptedKeys.end()) return false;
    vchPubKeyOut = mi->second.first;
    return true;
}

void CCryptoKeyStore::GetKeys(std::set<CKeyID>& setAddress) const {
    LOCK(cs_store);
    if (!fEncrypted) {
        CBasicKeyStore::GetKeys(setAddress);
        return;
    }
    setAddress.clear();
    for (const auto& entry : mapEncryptedKeys) setAddress.insert(entry.first);
}

bool CCryptoKeyStore::EncryptKeys(const CSecureBytes& vMasterKeyIn) {
    LOCK(cs_store);
    if (!mapEncryptedKeys.empty() || fEncrypted) return false;
    // Checked before the switch: a key the cipher refuses would fail on the first entry
    // and leave a half-encrypted store behind.
    if (vMasterKeyIn.size() != WALLET_CRYPTO_KEY_SIZE) return false;

    // Set first, so that AddCryptedKey accepts keys while the plain map is still full.
    fEncrypted = true;
    for (const auto& entry : mapPlainKeys) {
        CKey key;
        key.SetSecret(entry.second.first, entry.second.second);
        const CPubKey vchPubKey = key.GetPubKey();
        std::vector<unsigned char> vchCryptedSecret;
        if (!EncryptSecret(vMasterKeyIn, entry.second.first, vchPubKey.GetHash(), vchCryptedSecret))
            return false;
        if (!AddCryptedKey(vchPubKey, vchCryptedSecret)) return false;
    }
    // The secrets are wiped as their blocks are released.
    mapPlainKeys.clear();
    NoteKeysChanged();
    return true;
}
