// The load-time check of a wallet's plain key records: LoadStoredKeyPair must give, for every
// stored form, the verdict of the OpenSSL sequence the loader always ran (SetPubKey of the
// stored public key, SetPrivKey, comparison of the public keys, IsValid), and leave the key
// as that sequence leaves it.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "crypto/key.h"
#include "support/strencodings.h"

namespace {

// What the loader decided before libsecp256k1 took over the arithmetic.
StoredKeyVerdict OpenSSLVerdict(const CPubKey& stored, const CPrivKey& der, CKey& key) {
    key.SetPubKey(stored);
    if (!key.SetPrivKey(der)) return StoredKeyVerdict::CORRUPT;
    if (key.GetPubKey() != stored) return StoredKeyVerdict::PUBKEY_MISMATCH;
    if (!key.IsValid()) return StoredKeyVerdict::INVALID;
    return StoredKeyVerdict::VALID;
}

CKey FixedKey(const std::string& secretHex, bool fCompressed) {
    const std::vector<unsigned char> bytes = ParseHex(secretHex);
    CKey key;
    key.SetSecret(CSecret(bytes.begin(), bytes.end()), fCompressed);
    return key;
}

// The DER record with its 32 secret bytes replaced.
CPrivKey WithSecret(const CKey& key, const std::string& secretHex) {
    bool fCompressed;
    const CSecret secret = key.GetSecret(fCompressed);
    CPrivKey der = key.GetPrivKey();
    auto at = std::search(der.begin(), der.end(), secret.begin(), secret.end());
    const std::vector<unsigned char> replacement = ParseHex(secretHex);
    std::copy(replacement.begin(), replacement.end(), at);
    return der;
}

// The uncompressed record's trailing public key given the hybrid tag (06/07 by parity of y).
CPrivKey WithHybridPublicKey(const CKey& key) {
    CPrivKey der = key.GetPrivKey();
    const size_t tag = der.size() - 65;
    der[tag] = (unsigned char)(0x06 | (der.back() & 1));
    return der;
}

std::vector<unsigned char> Hybrid(const CPubKey& uncompressed) {
    std::vector<unsigned char> v = uncompressed.Raw();
    v[0] = (unsigned char)(0x06 | (v.back() & 1));
    return v;
}

// RFC 5915 with the named curve and no public key: the parse derives the point itself.
CPrivKey NamedCurveWithoutPublicKey(const std::string& secretHex) {
    const std::vector<unsigned char> v = ParseHex("302e0201010420" + secretHex + "a00706052b8104000a");
    return CPrivKey(v.begin(), v.end());
}

const std::string kSecretA = "4cdbe8e7d9e2b0a61c0c1c7b2f0a7e2f1d6e3a5b4c9d8e7f60718293a4b5c6d7";
const std::string kSecretB = "0000000000000000000000000000000000000000000000000000000000000003";
const std::string kOrderHex = "fffffffffffffffffffffffffffffffebaaedce6af48a03bbfd25e8cd0364141";
const std::string kZeroHex(64, '0');

struct StoredForm {
    const char* name;
    std::vector<unsigned char> vchStoredPubKey;
    CPrivKey der;
    StoredKeyVerdict expected;
};

TEST(StoredKey, VerdictsMatchTheOpenSSLSequenceOnEveryStoredForm) {
    const CKey uncompressed = FixedKey(kSecretA, false);
    const CKey compressed = FixedKey(kSecretA, true);
    const CKey other = FixedKey(kSecretB, false);
    const CKey otherCompressed = FixedKey(kSecretB, true);
    const std::vector<unsigned char> pubU = uncompressed.GetPubKey().Raw();
    const std::vector<unsigned char> pubC = compressed.GetPubKey().Raw();

    CPrivKey truncated = uncompressed.GetPrivKey();
    truncated.resize(truncated.size() - 1);
    CPrivKey wrongTag = uncompressed.GetPrivKey();
    wrongTag[0] = 0x31;
    CPrivKey alteredPoint = uncompressed.GetPrivKey();
    alteredPoint.back() ^= 1;  // no longer on the curve
    CPrivKey otherPoint = uncompressed.GetPrivKey();
    {
        const CPrivKey otherDer = other.GetPrivKey();
        std::copy(otherDer.end() - 65, otherDer.end(), otherPoint.end() - 65);  // a point, not ours
    }
    const std::vector<unsigned char> notAPoint(33, 0x02);

    const StoredForm forms[] = {
        {"uncompressed record", pubU, uncompressed.GetPrivKey(), StoredKeyVerdict::VALID},
        {"compressed record", pubC, compressed.GetPrivKey(), StoredKeyVerdict::VALID},
        {"small secret (leading zero bytes)", other.GetPubKey().Raw(), other.GetPrivKey(), StoredKeyVerdict::VALID},
        {"named curve, no public key, compressed stored", pubC, NamedCurveWithoutPublicKey(kSecretA),
         StoredKeyVerdict::VALID},
        {"named curve, no public key, uncompressed stored", pubU, NamedCurveWithoutPublicKey(kSecretA),
         StoredKeyVerdict::VALID},
        {"stored key of another pair", other.GetPubKey().Raw(), uncompressed.GetPrivKey(),
         StoredKeyVerdict::PUBKEY_MISMATCH},
        {"stored compressed, record uncompressed", pubC, uncompressed.GetPrivKey(),
         StoredKeyVerdict::PUBKEY_MISMATCH},
        {"stored uncompressed, record compressed", pubU, compressed.GetPrivKey(),
         StoredKeyVerdict::PUBKEY_MISMATCH},
        {"stored key no point", notAPoint, uncompressed.GetPrivKey(), StoredKeyVerdict::PUBKEY_MISMATCH},
        {"stored key empty", {}, compressed.GetPrivKey(), StoredKeyVerdict::PUBKEY_MISMATCH},
        {"hybrid record, hybrid stored", Hybrid(uncompressed.GetPubKey()), WithHybridPublicKey(uncompressed),
         StoredKeyVerdict::INVALID},
        {"hybrid record, uncompressed stored", pubU, WithHybridPublicKey(uncompressed),
         StoredKeyVerdict::PUBKEY_MISMATCH},
        {"secret replaced: record's point is not its own", pubU, WithSecret(uncompressed, kSecretB.substr(0, 62) + "05"),
         StoredKeyVerdict::CORRUPT},
        {"record's point of another key", pubU, otherPoint, StoredKeyVerdict::CORRUPT},
        {"zero secret", pubU, WithSecret(uncompressed, kZeroHex), StoredKeyVerdict::CORRUPT},
        {"secret equal to the order", pubU, WithSecret(uncompressed, kOrderHex), StoredKeyVerdict::CORRUPT},
        {"secret above the order", pubU, WithSecret(uncompressed, std::string(64, 'f')), StoredKeyVerdict::CORRUPT},
        {"zero secret, no public key", pubC, NamedCurveWithoutPublicKey(kZeroHex), StoredKeyVerdict::CORRUPT},
        {"order as secret, no public key", pubC, NamedCurveWithoutPublicKey(kOrderHex), StoredKeyVerdict::CORRUPT},
        {"point off the curve", pubU, alteredPoint, StoredKeyVerdict::CORRUPT},
        {"truncated DER", pubU, truncated, StoredKeyVerdict::CORRUPT},
        {"wrong outer tag", pubU, wrongTag, StoredKeyVerdict::CORRUPT},
        {"empty record", pubC, CPrivKey(), StoredKeyVerdict::CORRUPT},
        {"compressed pair of the small secret", otherCompressed.GetPubKey().Raw(), otherCompressed.GetPrivKey(),
         StoredKeyVerdict::VALID},
    };
    for (const StoredForm& form : forms) {
        CKey reference;
        CKey fast;
        const CPubKey stored(form.vchStoredPubKey);
        const StoredKeyVerdict referenceVerdict = OpenSSLVerdict(stored, form.der, reference);
        EXPECT_EQ(referenceVerdict, form.expected) << form.name;
        EXPECT_EQ(fast.LoadStoredKeyPair(stored, form.der), referenceVerdict) << form.name;
        // The key is left as the sequence leaves it.
        EXPECT_EQ(fast.IsNull(), reference.IsNull()) << form.name;
        EXPECT_EQ(fast.IsCompressed(), reference.IsCompressed()) << form.name;
        if (!reference.IsNull()) {
            EXPECT_EQ(fast.GetPubKey(), reference.GetPubKey()) << form.name;
            bool fFast, fReference;
            EXPECT_EQ(fast.GetSecret(fFast), reference.GetSecret(fReference)) << form.name;
        }
        // The layout check decides only what is certainly VALID, with the key's own secret
        // and flag; it takes every valid record in the layout this program writes.
        CSecret secret;
        bool fCompressed = false;
        const bool fLayout = CKey::CheckStoredWalletLayout(stored, form.der, secret, fCompressed);
        if (fLayout) {
            EXPECT_EQ(referenceVerdict, StoredKeyVerdict::VALID) << form.name;
            bool fReference;
            EXPECT_EQ(secret, reference.GetSecret(fReference)) << form.name;
            EXPECT_EQ(fCompressed, reference.IsCompressed()) << form.name;
        }
        const bool fOwnLayout = form.der.size() == 279 || form.der.size() == 214;
        if (referenceVerdict == StoredKeyVerdict::VALID && fOwnLayout) {
            EXPECT_TRUE(fLayout) << form.name;
        }
    }
}

// Keys the wallet makes itself, many of them: both paths accept every one.
TEST(StoredKey, GeneratedKeysAreAcceptedByBothPaths) {
    for (int i = 0; i < 200; i++) {
        CKey key;
        key.MakeNewKey(i % 2 == 0);
        CKey reference;
        CKey fast;
        ASSERT_EQ(OpenSSLVerdict(key.GetPubKey(), key.GetPrivKey(), reference), StoredKeyVerdict::VALID);
        ASSERT_EQ(fast.LoadStoredKeyPair(key.GetPubKey(), key.GetPrivKey()), StoredKeyVerdict::VALID);
        EXPECT_EQ(fast.GetPubKey(), key.GetPubKey());
        CSecret secret;
        bool fCompressed = false;
        ASSERT_TRUE(CKey::CheckStoredWalletLayout(key.GetPubKey(), key.GetPrivKey(), secret, fCompressed));
        bool fKeyCompressed;
        EXPECT_EQ(secret, key.GetSecret(fKeyCompressed));
        EXPECT_EQ(fCompressed, fKeyCompressed);
    }
}

// The check of many records at once (the layout per record, the points together): true
// exactly when the one-by-one check accepts every record, here with 200 sound records
// around each form of the table and around pairs that are each wrong but whose errors
// cancel in a plain sum.
TEST(StoredKey, BatchCheckSaysTrueOnlyWhenEveryRecordPasses) {
    std::vector<CPubKey> pubs;
    std::vector<CPrivKey> ders;
    for (int i = 0; i < 200; i++) {
        CKey key;
        key.MakeNewKey(i % 3 != 0);
        pubs.push_back(key.GetPubKey());
        ders.push_back(key.GetPrivKey());
    }
    auto batch = [&](const std::vector<std::pair<CPubKey, CPrivKey>>& extra) {
        std::vector<CPubKey> allPubs = pubs;
        std::vector<CPrivKey> allDers = ders;
        for (const auto& e : extra) {
            // In the middle, where a window of any width meets other digits.
            allPubs.insert(allPubs.begin() + 100, e.first);
            allDers.insert(allDers.begin() + 100, e.second);
        }
        // What the load does: the layout first, record by record, then the points at once.
        std::vector<CKey::KeyPointRef> keys;
        for (size_t i = 0; i < allPubs.size(); i++) {
            const unsigned char* pchSecret = nullptr;
            bool fCompressed;
            if (!CKey::MatchStoredWalletLayout(allPubs[i], allDers[i].data(), allDers[i].size(), pchSecret, fCompressed))
                return false;
            EXPECT_EQ(CKey::StoredWalletLayout(allPubs[i], pchSecret), allDers[i]) << "the record rebuilt";
            keys.push_back({&allPubs[i], pchSecret});
        }
        return CKey::CheckKeyPoints(keys);
    };
    EXPECT_TRUE(batch({}));

    const CKey uncompressed = FixedKey(kSecretA, false);
    const CKey compressed = FixedKey(kSecretA, true);
    const CKey other = FixedKey(kSecretB, false);
    struct Form {
        const char* name;
        CPubKey stored;
        CPrivKey der;
    };
    const Form forms[] = {
        {"uncompressed record", uncompressed.GetPubKey(), uncompressed.GetPrivKey()},
        {"compressed record", compressed.GetPubKey(), compressed.GetPrivKey()},
        {"small secret", other.GetPubKey(), other.GetPrivKey()},
        {"secret replaced, point kept", uncompressed.GetPubKey(), WithSecret(uncompressed, kSecretB)},
        {"compressed, secret replaced", compressed.GetPubKey(), WithSecret(compressed, kSecretB)},
        {"stored key of another pair", other.GetPubKey(), uncompressed.GetPrivKey()},
        {"hybrid", CPubKey(Hybrid(uncompressed.GetPubKey())), WithHybridPublicKey(uncompressed)},
        {"zero secret", uncompressed.GetPubKey(), WithSecret(uncompressed, kZeroHex)},
        {"named curve", compressed.GetPubKey(), NamedCurveWithoutPublicKey(kSecretA)},
    };
    for (const Form& form : forms) {
        CSecret secret;
        bool fCompressed;
        const bool fAlone = CKey::CheckStoredWalletLayout(form.stored, form.der, secret, fCompressed);
        EXPECT_EQ(batch({{form.stored, form.der}}), fAlone) << form.name;
    }

    // The points alone: a hybrid encoding of the right point is not the form a derived
    // point is written in, and an invalid secret is never vouched for.
    {
        bool fCompressed;
        const CSecret secret = uncompressed.GetSecret(fCompressed);
        const CPubKey hybrid(Hybrid(uncompressed.GetPubKey()));
        const CPubKey plain = uncompressed.GetPubKey();
        const std::vector<unsigned char> zero(32, 0);
        EXPECT_TRUE(CKey::CheckKeyPoints({{&plain, secret.data()}}));
        EXPECT_FALSE(CKey::CheckKeyPoints({{&hybrid, secret.data()}}));
        EXPECT_FALSE(CKey::CheckKeyPoints({{&plain, zero.data()}}));
    }

    // Secret 5 beside the point of 7, secret 20 beside the point of 18: the plain sums of
    // secrets and points agree (25), the records do not.
    const std::string k5 = std::string(62, '0') + "05", k7 = std::string(62, '0') + "07";
    const std::string k18 = std::string(62, '0') + "12", k20 = std::string(62, '0') + "14";
    for (bool fCompressed : {false, true}) {
        const CKey seven = FixedKey(k7, fCompressed), eighteen = FixedKey(k18, fCompressed);
        const std::pair<CPubKey, CPrivKey> a(seven.GetPubKey(), WithSecret(seven, k5));
        const std::pair<CPubKey, CPrivKey> b(eighteen.GetPubKey(), WithSecret(eighteen, k20));
        EXPECT_FALSE(batch({a, b})) << "compressed " << fCompressed;
        EXPECT_TRUE(batch({{seven.GetPubKey(), seven.GetPrivKey()}, {eighteen.GetPubKey(), eighteen.GetPrivKey()}}));
    }
}

}  // namespace
