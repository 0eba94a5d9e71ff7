// Key stores: plain keys and redeem scripts, the switch to encrypted mode, locking and
// unlocking with right and wrong master keys, and damaged encrypted entries.
#include "crypto/keystore.h"

#include <future>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "crypto/crypter.h"
#include "support/hash.h"
#include "support/logging.h"
#include "test_helpers.h"

namespace {

using crypto_test::NewKey;

// Exposes what only the wallet may call, and counts the additions a wallet would persist.
class TestCryptoKeyStore : public CCryptoKeyStore {
public:
    using CCryptoKeyStore::EncryptKeys;
    using CCryptoKeyStore::Unlock;

    int nCryptedAdds = 0;
    bool AddCryptedKey(const CPubKey& vchPubKey, const std::vector<unsigned char>& vchCryptedSecret) override {
        nCryptedAdds++;
        return CCryptoKeyStore::AddCryptedKey(vchPubKey, vchCryptedSecret);
    }

    size_t PlainKeyCount() const {
        LOCK(cs_store);
        return mapPlainKeys.size();
    }
};

CSecureBytes MasterKey(unsigned char fill) { return CSecureBytes(32, fill); }

// Counts StatusChanged and checks that cs_store is free while it is raised.
struct StatusRecorder {
    int nRaised = 0;
    bool fLockWasFree = true;

    explicit StatusRecorder(CCryptoKeyStore& store) {
        store.StatusChanged.connect([this, &store](CCryptoKeyStore* raised) {
            nRaised++;
            EXPECT_EQ(raised, &store);
            // Another thread must be able to take the lock the moment the signal runs.
            auto other = std::async(std::launch::async, [&store] {
                TRY_LOCK(store.cs_store, lockStore);
                return (bool)lockStore;
            });
            if (!other.get()) fLockWasFree = false;
        });
    }
};

void ExpectSameKey(const CKey& a, const CKey& b) {
    EXPECT_EQ(a.GetPubKey(), b.GetPubKey());
    EXPECT_EQ(a.IsCompressed(), b.IsCompressed());
    bool fa = false, fb = false;
    EXPECT_EQ(a.GetSecret(fa), b.GetSecret(fb));
    EXPECT_EQ(fa, fb);
}

TEST(CBasicKeyStore, KeepsKeysWithTheirCompressedFlag) {
    CBasicKeyStore store;
    const CKey compressed = NewKey(true), uncompressed = NewKey(false);
    ASSERT_TRUE(store.AddKey(compressed));
    ASSERT_TRUE(store.AddKey(uncompressed));
    ASSERT_TRUE(store.AddKey(compressed));  // replaces, does not duplicate

    std::set<CKeyID> ids;
    store.GetKeys(ids);
    EXPECT_EQ(ids, (std::set<CKeyID>{compressed.GetPubKey().GetID(), uncompressed.GetPubKey().GetID()}));

    for (const CKey* original : {&compressed, &uncompressed}) {
        const CKeyID id = original->GetPubKey().GetID();
        EXPECT_TRUE(store.HaveKey(id));
        CKey out;
        ASSERT_TRUE(store.GetKey(id, out));
        ExpectSameKey(out, *original);

        CPubKey pub;
        ASSERT_TRUE(store.GetPubKey(id, pub));
        EXPECT_EQ(pub, original->GetPubKey());
        CSecret secret;
        bool fCompressed = !original->IsCompressed();
        ASSERT_TRUE(store.GetSecret(id, secret, fCompressed));
        EXPECT_EQ(secret.size(), 32u);
        EXPECT_EQ(fCompressed, original->IsCompressed());
    }

    const CKeyID absent = NewKey(true).GetPubKey().GetID();
    CKey out;
    CPubKey pub;
    EXPECT_FALSE(store.HaveKey(absent));
    EXPECT_FALSE(store.GetKey(absent, out));
    EXPECT_FALSE(store.GetPubKey(absent, pub));
}

TEST(CBasicKeyStore, RedeemScriptsAboveTheLargestPushAreRefused) {
    struct Case { size_t size; bool accepted; };
    for (const Case& tc : {Case{0, true}, Case{519, true}, Case{520, true}, Case{521, false}, Case{10000, false}}) {
        CBasicKeyStore store;
        const std::vector<unsigned char> bytes(tc.size, 0x51);
        const CScript script(bytes.begin(), bytes.end());
        const CScriptID id(Hash160(script.begin(), script.end()));

        LogCapture log;
        const bool added = store.AddCScript(script);
        const std::string logged = log.Text();

        EXPECT_EQ(added, tc.accepted) << tc.size;
        EXPECT_EQ(store.HaveCScript(id), tc.accepted) << tc.size;
        if (tc.accepted) {
            EXPECT_EQ(logged, "");
            CScript out;
            ASSERT_TRUE(store.GetCScript(id, out));
            EXPECT_EQ(out, script);
        } else {
            EXPECT_EQ(logged, "ERROR: CBasicKeyStore::AddCScript() : redeemScripts > 520 bytes are invalid\n");
        }
    }
}

TEST(CCryptoKeyStore, LockNeedsAStoreWithoutPlainKeys) {
    TestCryptoKeyStore withKey;
    StatusRecorder withKeyStatus(withKey);
    ASSERT_TRUE(withKey.AddKey(NewKey(true)));
    EXPECT_FALSE(withKey.Lock());
    EXPECT_FALSE(withKey.IsCrypted());
    EXPECT_EQ(withKeyStatus.nRaised, 0);

    TestCryptoKeyStore empty;
    StatusRecorder emptyStatus(empty);
    EXPECT_TRUE(empty.Lock());
    EXPECT_TRUE(empty.IsCrypted());
    EXPECT_TRUE(empty.IsLocked());
    EXPECT_EQ(emptyStatus.nRaised, 1);
    EXPECT_FALSE(empty.AddKey(NewKey(true)));
    std::set<CKeyID> ids;
    empty.GetKeys(ids);
    EXPECT_TRUE(ids.empty());
}

// A plain store with three keys, encrypted under kMaster.
class EncryptedStoreTest : public testing::Test {
protected:
    const CSecureBytes kMaster = MasterKey(0x5a);
    TestCryptoKeyStore store;
    std::vector<CKey> keys;
    std::set<CKeyID> ids;

    void SetUp() override {
        keys = {NewKey(true), NewKey(false), NewKey(true)};
        for (const CKey& key : keys) {
            ASSERT_TRUE(store.AddKey(key));
            ids.insert(key.GetPubKey().GetID());
        }
        ASSERT_EQ(store.nCryptedAdds, 0);
        ASSERT_TRUE(store.EncryptKeys(kMaster));
    }
};

TEST_F(EncryptedStoreTest, EncryptionMovesEveryKeyAndLeavesTheStoreLocked) {
    EXPECT_EQ(store.nCryptedAdds, 3);  // each key went through the overridable addition
    EXPECT_EQ(store.PlainKeyCount(), 0u);
    EXPECT_TRUE(store.IsCrypted());
    EXPECT_TRUE(store.IsLocked());
    std::set<CKeyID> listed;
    store.GetKeys(listed);
    EXPECT_EQ(listed, ids);
}

TEST_F(EncryptedStoreTest, LockedStoreShowsPublicKeysButNoSecrets) {
    for (const CKey& key : keys) {
        const CKeyID id = key.GetPubKey().GetID();
        EXPECT_TRUE(store.HaveKey(id));
        CPubKey pub;
        ASSERT_TRUE(store.GetPubKey(id, pub));
        EXPECT_EQ(pub, key.GetPubKey());
        CKey out;
        CSecret secret;
        bool fCompressed = false;
        EXPECT_FALSE(store.GetKey(id, out));
        EXPECT_FALSE(store.GetSecret(id, secret, fCompressed));
    }
    EXPECT_FALSE(store.AddKey(NewKey(true)));
    EXPECT_EQ(store.nCryptedAdds, 3);
}

TEST_F(EncryptedStoreTest, OnlyTheRightMasterKeyUnlocks) {
    StatusRecorder status(store);
    CSecureBytes nearlyRight(kMaster);
    nearlyRight[31] ^= 1;
    for (const CSecureBytes& wrong : {MasterKey(0x00), nearlyRight, CSecureBytes(), CSecureBytes(31, 0x5a),
                                      CSecureBytes(33, 0x5a)}) {
        EXPECT_FALSE(store.Unlock(wrong)) << wrong.size();
        EXPECT_TRUE(store.IsLocked());
    }
    EXPECT_EQ(status.nRaised, 0);

    EXPECT_TRUE(store.Unlock(kMaster));
    EXPECT_FALSE(store.IsLocked());
    EXPECT_EQ(status.nRaised, 1);
    EXPECT_TRUE(store.Unlock(kMaster));
    EXPECT_EQ(status.nRaised, 2);

    // A failed attempt while unlocked keeps the master key in place.
    EXPECT_FALSE(store.Unlock(MasterKey(0x01)));
    EXPECT_FALSE(store.IsLocked());
    CKey out;
    EXPECT_TRUE(store.GetKey(keys[0].GetPubKey().GetID(), out));

    EXPECT_TRUE(store.Lock());
    EXPECT_TRUE(store.IsLocked());
    EXPECT_EQ(status.nRaised, 3);
    EXPECT_TRUE(status.fLockWasFree);
}

TEST_F(EncryptedStoreTest, UnlockedStoreGivesBackTheOriginalKeys) {
    ASSERT_TRUE(store.Unlock(kMaster));
    for (const CKey& key : keys) {
        const CKeyID id = key.GetPubKey().GetID();
        CKey out;
        ASSERT_TRUE(store.GetKey(id, out));
        ExpectSameKey(out, key);
        EXPECT_EQ(out.GetPubKey().size(), key.IsCompressed() ? 33u : 65u);

        const uint256 hash = Hash256(id.begin(), id.end());
        std::vector<unsigned char> sig;
        ASSERT_TRUE(out.Sign(hash, sig));
        EXPECT_TRUE(key.Verify(hash, sig));
    }

    // An output key that was compressed before must not pass that on to an uncompressed one.
    CKey reused = NewKey(true);
    ASSERT_TRUE(store.GetKey(keys[1].GetPubKey().GetID(), reused));
    EXPECT_EQ(reused.GetPubKey(), keys[1].GetPubKey());
}

TEST_F(EncryptedStoreTest, KeysAddedWhileUnlockedSurviveRelocking) {
    ASSERT_TRUE(store.Unlock(kMaster));
    const CKey added = NewKey(true);
    ASSERT_TRUE(store.AddKey(added));
    ASSERT_TRUE(store.AddKey(added));
    EXPECT_EQ(store.nCryptedAdds, 5);
    EXPECT_EQ(store.PlainKeyCount(), 0u);
    std::set<CKeyID> listed;
    store.GetKeys(listed);
    EXPECT_EQ(listed.size(), 4u);

    ASSERT_TRUE(store.Lock());
    EXPECT_FALSE(store.AddKey(NewKey(true)));
    ASSERT_TRUE(store.Unlock(kMaster));
    CKey out;
    ASSERT_TRUE(store.GetKey(added.GetPubKey().GetID(), out));
    ExpectSameKey(out, added);
}

TEST_F(EncryptedStoreTest, EncryptingTwiceIsRefused) {
    EXPECT_FALSE(store.EncryptKeys(MasterKey(0x11)));
    EXPECT_FALSE(store.Unlock(MasterKey(0x11)));
    EXPECT_TRUE(store.Unlock(kMaster));
    EXPECT_EQ(store.nCryptedAdds, 3);
}

TEST(CCryptoKeyStore, EncryptKeysRefusesAMasterKeyOfTheWrongSize) {
    TestCryptoKeyStore store;
    ASSERT_TRUE(store.AddKey(NewKey(true)));
    EXPECT_FALSE(store.EncryptKeys(CSecureBytes(16, 1)));
    EXPECT_FALSE(store.IsCrypted());
    EXPECT_EQ(store.PlainKeyCount(), 1u);
}

TEST(CCryptoKeyStore, StoreWithoutEncryptedKeysAcceptsAny32ByteMasterKey) {
    TestCryptoKeyStore store;
    ASSERT_TRUE(store.Lock());
    EXPECT_FALSE(store.Unlock(CSecureBytes()));  // would leave it locked while reporting success
    EXPECT_TRUE(store.IsLocked());
    EXPECT_TRUE(store.Unlock(MasterKey(0x33)));
    EXPECT_FALSE(store.IsLocked());

    // The key it was given is the one new keys are encrypted under.
    const CKey key = NewKey(false);
    ASSERT_TRUE(store.AddKey(key));
    ASSERT_TRUE(store.Lock());
    EXPECT_FALSE(store.Unlock(MasterKey(0x34)));
    ASSERT_TRUE(store.Unlock(MasterKey(0x33)));
    CKey out;
    ASSERT_TRUE(store.GetKey(key.GetPubKey().GetID(), out));
    ExpectSameKey(out, key);
}

TEST(CCryptoKeyStore, AddCryptedKeyNeedsAStoreWithoutPlainKeys) {
    const CSecureBytes master = MasterKey(7);
    const CKey key = NewKey(true);
    bool fCompressed = false;
    std::vector<unsigned char> crypted;
    ASSERT_TRUE(EncryptSecret(master, key.GetSecret(fCompressed), key.GetPubKey().GetHash(), crypted));

    TestCryptoKeyStore plain;
    ASSERT_TRUE(plain.AddKey(NewKey(false)));
    EXPECT_FALSE(plain.AddCryptedKey(key.GetPubKey(), crypted));
    EXPECT_FALSE(plain.IsCrypted());

    // Loading a stored key puts an empty store into encrypted, locked mode.
    TestCryptoKeyStore loaded;
    ASSERT_TRUE(loaded.AddCryptedKey(key.GetPubKey(), crypted));
    EXPECT_TRUE(loaded.IsLocked());
    ASSERT_TRUE(loaded.Unlock(master));
    CKey out;
    ASSERT_TRUE(loaded.GetKey(key.GetPubKey().GetID(), out));
    ExpectSameKey(out, key);
}

// Entries whose ciphertext holds some other key's secret, or that are filed under another
// public key: what a wrong master key that slips past the padding check, or a damaged
// record, looks like.
TEST(CCryptoKeyStore, SecretThatDoesNotMatchItsPublicKeyIsRejected) {
    const CSecureBytes master = MasterKey(9);
    CKey a = NewKey(true), b = NewKey(true);
    if (b.GetPubKey().GetID() < a.GetPubKey().GetID()) std::swap(a, b);  // a is the first entry
    const CKey stranger = NewKey(true);
    bool fCompressed = false;
    auto encryptFor = [&](const CKey& owner, const CKey& secretOf) {
        std::vector<unsigned char> crypted;
        EXPECT_TRUE(EncryptSecret(master, secretOf.GetSecret(fCompressed), owner.GetPubKey().GetHash(), crypted));
        return crypted;
    };

    // A damaged first entry does not make the right master key look wrong (the next entry
    // opens), nor a wrong one right; DamagedKeys names the entry, and only while unlocked.
    TestCryptoKeyStore damagedFirst;
    ASSERT_TRUE(damagedFirst.AddCryptedKey(a.GetPubKey(), encryptFor(a, stranger)));
    ASSERT_TRUE(damagedFirst.AddCryptedKey(b.GetPubKey(), encryptFor(b, b)));
    EXPECT_TRUE(damagedFirst.DamagedKeys().empty()) << "locked: nothing to tell";
    EXPECT_FALSE(damagedFirst.Unlock(MasterKey(8)));
    ASSERT_TRUE(damagedFirst.Unlock(master));
    EXPECT_EQ(damagedFirst.DamagedKeys(), std::vector<CKeyID>{a.GetPubKey().GetID()});

    // A damaged later entry must still not come back as a key for the wrong public key.
    TestCryptoKeyStore damagedSecond;
    ASSERT_TRUE(damagedSecond.AddCryptedKey(a.GetPubKey(), encryptFor(a, a)));
    ASSERT_TRUE(damagedSecond.AddCryptedKey(b.GetPubKey(), encryptFor(b, stranger)));
    ASSERT_TRUE(damagedSecond.Unlock(master));
    CKey out;
    EXPECT_TRUE(damagedSecond.GetKey(a.GetPubKey().GetID(), out));
    EXPECT_FALSE(damagedSecond.GetKey(b.GetPubKey().GetID(), out));
    EXPECT_EQ(damagedSecond.DamagedKeys(), std::vector<CKeyID>{b.GetPubKey().GetID()});

    // An entry filed under a damaged public key (its IV and its check both change).
    TestCryptoKeyStore damagedPubKey;
    const CPubKey other = stranger.GetPubKey();
    ASSERT_TRUE(damagedPubKey.AddCryptedKey(other, encryptFor(a, a)));
    ASSERT_TRUE(damagedPubKey.AddCryptedKey(b.GetPubKey(), encryptFor(b, b)));
    ASSERT_TRUE(damagedPubKey.Unlock(master));
    EXPECT_EQ(damagedPubKey.DamagedKeys(), std::vector<CKeyID>{other.GetID()});

    // Every entry damaged: no key opens, and the master key is refused.
    TestCryptoKeyStore allDamaged;
    ASSERT_TRUE(allDamaged.AddCryptedKey(a.GetPubKey(), encryptFor(a, stranger)));
    ASSERT_TRUE(allDamaged.AddCryptedKey(b.GetPubKey(), encryptFor(b, a)));
    EXPECT_FALSE(allDamaged.Unlock(master));

    // Ciphertext cut short or of the wrong length is refused the same way.
    TestCryptoKeyStore truncated;
    std::vector<unsigned char> crypted = encryptFor(a, a);
    crypted.resize(32);
    ASSERT_TRUE(truncated.AddCryptedKey(a.GetPubKey(), crypted));
    EXPECT_FALSE(truncated.Unlock(master));
}

}  // namespace
