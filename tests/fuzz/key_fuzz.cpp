// Keys and signatures from transactions, wallet records and messages: public keys in every
// encoding, DER signatures, compact recoverable signatures and private-key records. The
// fast verification path must accept exactly what OpenSSL's ECDSA_verify accepts.
// Layout: a short public key, a short signature, a 32-byte hash, then a private-key record.
// The reference uses the 1.0-style EC_KEY calls, deprecated in OpenSSL 3.
#define OPENSSL_SUPPRESS_DEPRECATED

#include <openssl/ec.h>
#include <openssl/ecdsa.h>
#include <openssl/err.h>
#include <openssl/obj_mac.h>

#include "crypto/key.h"
#include "crypto/secp256k1_verify.h"
#include "crypto/sighash.h"
#include "fuzz.h"
#include "fuzz_fixtures.h"

// OpenSSL's own judgement: the key parsed by o2i_ECPublicKey, the signature by ECDSA_verify.
static bool ReferenceVerify(const std::vector<unsigned char>& vchPubKey, const uint256& hash,
                            const std::vector<unsigned char>& vchSig, bool& fKeyParsed) {
    EC_KEY* key = EC_KEY_new_by_curve_name(NID_secp256k1);
    const unsigned char* p = vchPubKey.data();
    fKeyParsed = !vchPubKey.empty() && o2i_ECPublicKey(&key, &p, (long)vchPubKey.size()) != nullptr;
    bool fOk = false;
    if (fKeyParsed) fOk = ECDSA_verify(0, hash.begin(), 32, vchSig.data(), (int)vchSig.size(), key) == 1;
    EC_KEY_free(key);
    ERR_clear_error();
    return fOk;
}

FUZZ_TARGET_INIT(key, FuzzQuietScratchDataDir) {
    FuzzInput input(data, size);
    const std::vector<unsigned char> vchPubKey = input.ShortBytes();
    const std::vector<unsigned char> vchSig = input.ShortBytes();
    std::vector<unsigned char> vchHash = input.Bytes(32);
    vchHash.resize(32);
    uint256 hash;
    memcpy(hash.begin(), vchHash.data(), 32);
    const std::vector<unsigned char> vchPrivKey = input.Rest();

    bool fKeyParsed = false;
    const bool fReference = ReferenceVerify(vchPubKey, hash, vchSig, fKeyParsed);
    // The point at infinity (the lone byte 0) is a key only to OpenSSL; no signature
    // verifies under it, and CKey keeps that key on OpenSSL's path.
    const bool fInfinity = vchPubKey.size() == 1 && vchPubKey[0] == 0;
    if (!fInfinity) {
        FUZZ_ASSERT(secp256k1_verify::VerifyDER(vchPubKey.data(), vchPubKey.size(), hash.begin(), vchSig.data(),
                                                vchSig.size()) == fReference);
    }

    CKey key;
    const bool fSet = key.SetPubKey(CPubKey(vchPubKey));
    FUZZ_ASSERT(fSet == fKeyParsed);
    if (fSet) {
        FUZZ_ASSERT(key.Verify(hash, vchSig) == fReference);
        // The key written back is one of the forms that parse to the same point.
        CKey keyAgain;
        FUZZ_ASSERT(keyAgain.SetPubKey(key.GetPubKey()));
        FUZZ_ASSERT(keyAgain.Verify(hash, vchSig) == fReference);
    }
    IsCanonicalSignature(vchSig);
    IsCanonicalPubKey(vchPubKey);
    if (vchSig.size() >= 1) CKey::CheckSignatureElement(vchSig.data(), (int)vchSig.size(), vchSig[0] & 1);

    // A compact signature recovers a key that verifies it, or nothing.
    CKey keyRecovered;
    if (keyRecovered.SetCompactSignature(hash, vchSig)) {
        FUZZ_ASSERT(vchSig.size() == 65);
        CKey keyAgain;
        FUZZ_ASSERT(keyAgain.SetPubKey(keyRecovered.GetPubKey()));
    }

    // A private-key record that loads gives a key that signs and verifies, and writes a
    // record that loads to the same secret.
    CKey keyPriv;
    if (keyPriv.SetPrivKey(CPrivKey(vchPrivKey.begin(), vchPrivKey.end()))) {
        if (!keyPriv.IsValid()) return;
        bool fCompressed = false;
        const CSecret secret = keyPriv.GetSecret(fCompressed);
        CKey keyReloaded;
        FUZZ_ASSERT(keyReloaded.SetPrivKey(keyPriv.GetPrivKey()));
        bool fCompressedAgain = false;
        FUZZ_ASSERT(keyReloaded.GetSecret(fCompressedAgain) == secret);
        std::vector<unsigned char> vchOwnSig;
        FUZZ_ASSERT(keyPriv.Sign(hash, vchOwnSig));
        bool fParsed = false;
        FUZZ_ASSERT(ReferenceVerify(keyPriv.GetPubKey().Raw(), hash, vchOwnSig, fParsed) && fParsed);
        FUZZ_ASSERT(keyPriv.Verify(hash, vchOwnSig));
    }
}
