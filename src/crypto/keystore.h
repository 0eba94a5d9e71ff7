// Key stores: the private keys and redeem scripts that signing and the script templates
// may use. CBasicKeyStore holds keys in plain form; CCryptoKeyStore can hold them encrypted
// under a 32-byte master key and be locked (master key forgotten) or unlocked. cs_store
// guards every map and the master key; it is recursive and the innermost lock (after
// cs_main and the wallet's lock). StatusChanged is raised after Lock and Unlock, with
// cs_store released. Failures are false results; only CKey's key_error for a corrupt
// stored secret passes through. Nothing secret is logged.
#pragma once

#include <atomic>
#include <cstdint>
#include <map>
#include <set>
#include <utility>
#include <vector>

#include <boost/signals2/signal.hpp>

#include "crypto/key.h"
#include "crypto/script.h"
#include "support/allocators.h"
#include "support/sync.h"

// The interface the script layer asks for keys and redeem scripts.
class CKeyStore {
public:
    // Guards the maps and the master key of every store below.
    mutable CCriticalSection cs_store;

    virtual ~CKeyStore() {}

    virtual bool AddKey(const CKey& key) = 0;
    virtual bool HaveKey(const CKeyID& address) const = 0;
    virtual bool GetKey(const CKeyID& address, CKey& keyOut) const = 0;
    virtual void GetKeys(std::set<CKeyID>& setAddress) const = 0;
    // GetKey, then the key's public half.
    virtual bool GetPubKey(const CKeyID& address, CPubKey& vchPubKeyOut) const;

    virtual bool AddCScript(const CScript& redeemScript) = 0;
    virtual bool HaveCScript(const CScriptID& hash) const = 0;
    virtual bool GetCScript(const CScriptID& hash, CScript& redeemScriptOut) const = 0;

    // GetKey, then the key's 32-byte secret and compressed flag.
    virtual bool GetSecret(const CKeyID& address, CSecret& vchSecret, bool& fCompressed) const;

    // A number that grows with every key or script the store takes in (so with every
    // change of what IsMine answers for it), never 0; readers that remember an answer
    // remember it with this number. Any thread, no lock.
    uint64_t KeyGeneration() const { return nKeyGeneration.load(std::memory_order_acquire); }

    // While one lives on a thread, the keys that thread adds are keys it has just made: no
    // transaction can pay them yet, so they change no answer of IsMine and leave the
    // generation as it is (a wallet's change key, taken from a pool it refills, would
    // otherwise make every remembered answer be asked again).
    class FreshKeyScope {
    public:
        FreshKeyScope();
        ~FreshKeyScope();
        FreshKeyScope(const FreshKeyScope&) = delete;
        FreshKeyScope& operator=(const FreshKeyScope&) = delete;
    };

protected:
    void NoteKeysChanged();

private:
    std::atomic<uint64_t> nKeyGeneration{1};
};

typedef std::map<CKeyID, std::pair<CSecret, bool> > KeyMap;
typedef std::map<CScriptID, CScript> ScriptMap;

// Keys in plain form (their secrets in locked, wiped memory) and redeem scripts.
class CBasicKeyStore : public CKeyStore {
protected:
    // Keyed by the Hash160 of the public key: the secret and its compressed flag.
    KeyMap mapPlainKeys;
    // Keyed by the Hash160 of the script bytes.
    ScriptMap mapRedeemScripts;

public:
    bool AddKey(const CKey& key) override;
    // AddKey for a pair already known to belong together, without a key object.
    bool AddKeyPair(const CPubKey& vchPubKey, const CSecret& vchSecret, bool fCompressed);
    bool HaveKey(const CKeyID& address) const override;
    bool GetKey(const CKeyID& address, CKey& keyOut) const override;
    void GetKeys(std::set<CKeyID>& setAddress) const override;

    // Refuses scripts longer than the interpreter's largest push (MAX_SCRIPT_ELEMENT_SIZE),
    // which could never be spent.
    bool AddCScript(const CScript& redeemScript) override;
    bool HaveCScript(const CScriptID& hash) const override;
    bool GetCScript(const CScriptID& hash, CScript& redeemScriptOut) const override;
};

// Keyed by the Hash160 of the public key: the public key and the encrypted 32-byte secret.
typedef std::map<CKeyID, std::pair<CPubKey, std::vector<unsigned char> > > CryptedKeyMap;

// A key store that can switch, once and for good, to holding its keys encrypted under a
// master key. Each key's IV is taken from Hash256 of its public key. The wallet derives
// from it, persists additions through the virtual Add* operations, and is the one that
// hands master keys to EncryptKeys and Unlock.
class CCryptoKeyStore : public CBasicKeyStore {
private:
    CryptedKeyMap mapEncryptedKeys;
    // 32 bytes while unlocked; empty while locked or never unlocked.
    CSecureBytes vchMasterKey;
    // Once set, never cleared; while set, mapPlainKeys is empty (outside a failed EncryptKeys).
    bool fEncrypted;

protected:
    // Enters encrypted mode; refused while plain keys exist. True if already encrypted.
    bool SetCrypted();

    // Encrypts every plain key under vMasterKeyIn and drops the plain copies; the store is
    // then encrypted and locked. False if already encrypted or vMasterKeyIn is not 32 bytes
    // (nothing changes then); a false result after that leaves a half-encrypted store,
    // which the wallet treats as fatal.
    bool EncryptKeys(const CSecureBytes& vMasterKeyIn);

    // Accepts a 32-byte master key that decrypts one of the first eight encrypted keys to
    // its own public key (any 32-byte key while there is none). False changes nothing and
    // raises nothing.
    bool Unlock(const CSecureBytes& vMasterKeyIn);

    // Whether vMasterKeyIn is this store's master key, changing nothing and raising nothing:
    // while unlocked it must be the key in use, while locked it must pass Unlock's test.
    // False for a store that is not encrypted.
    bool IsMasterKey(const CSecureBytes& vMasterKeyIn) const;

public:
    CCryptoKeyStore() : fEncrypted(false) {}

    // Raised after every successful Lock and Unlock, on the calling thread.
    boost::signals2::signal<void(CCryptoKeyStore* keystore)> StatusChanged;

    bool IsCrypted() const;
    // While unlocked, the encrypted keys that do not decrypt to their own public key (their
    // entries damaged): empty while locked or plain. A key derivation per key.
    std::vector<CKeyID> DamagedKeys() const;
    bool IsLocked() const;
    // Forgets the master key. False for a store with plain keys, which cannot be locked.
    bool Lock();

    // Stores an already encrypted key (also how stored keys are loaded); puts an empty store
    // into encrypted mode and fails while plain keys exist. AddKey and EncryptKeys call it
    // with cs_store held, so an override that takes the wallet's lock needs callers that
    // already hold that lock.
    virtual bool AddCryptedKey(const CPubKey& vchPubKey, const std::vector<unsigned char>& vchCryptedSecret);

    bool AddKey(const CKey& key) override;
    // AddKey for a pair already known to belong together (vchPubKey = secret * G in the
    // form fCompressed gives), without a key object.
    bool AddKeyPair(const CPubKey& vchPubKey, const CSecret& vchSecret, bool fCompressed);
    bool HaveKey(const CKeyID& address) const override;
    bool GetKey(const CKeyID& address, CKey& keyOut) const override;
    bool GetPubKey(const CKeyID& address, CPubKey& vchPubKeyOut) const override;
    void GetKeys(std::set<CKeyID>& setAddress) const override;
};
