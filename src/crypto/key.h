// Keys and signatures on secp256k1. CKey owns an OpenSSL EC_KEY that is never null while
// the object lives; key encodings and public-key recovery run on OpenSSL, signing (DER and
// compact) and the point of a secret on libsecp256k1, and Verify through libsecp256k1 with
// OpenSSL's exact acceptance set (secp256k1_verify.h).
// Operations on untrusted bytes return false; key_error is thrown only on internal faults
// and on misuse (a secret of the wrong size, asking a public-only key for its secret).
// A CKey is used by one thread at a time. Secrets leave OpenSSL only in locked, wiped memory.
#pragma once

#include <stdexcept>
#include <string>
#include <vector>

#include <openssl/types.h>

typedef struct ECDSA_SIG_st ECDSA_SIG;

#include "crypto/secp256k1_verify.h"
#include "support/allocators.h"
#include "support/serialize.h"
#include "support/uint256.h"

class key_error : public std::runtime_error {
public:
    explicit key_error(const std::string& str) : std::runtime_error(str) {}
};

// The private key as a DER ECPrivateKey; wallet key records hold these bytes.
typedef CSecureBytes CPrivKey;
// The 32-byte private scalar, big-endian with leading zero bytes.
typedef CSecureBytes CSecret;

// Hash160 of a public key's bytes.
class CKeyID : public uint160 {
public:
    CKeyID() : uint160(0) {}
    CKeyID(const uint160& in) : uint160(in) {}
};

// Hash160 of a script's bytes.
class CScriptID : public uint160 {
public:
    CScriptID() : uint160(0) {}
    CScriptID(const uint160& in) : uint160(in) {}
};

// A serialised public key: 33 bytes (02/03) when compressed, 65 (04) when not. The type
// checks nothing about the bytes beyond their count; CKey::SetPubKey parses them.
class CPubKey {
public:
    CPubKey() {}
    CPubKey(const std::vector<unsigned char>& vchPubKeyIn) : vchPubKey(vchPubKeyIn) {}

    friend bool operator==(const CPubKey& a, const CPubKey& b) { return a.vchPubKey == b.vchPubKey; }
    friend bool operator!=(const CPubKey& a, const CPubKey& b) { return a.vchPubKey != b.vchPubKey; }
    friend bool operator<(const CPubKey& a, const CPubKey& b) { return a.vchPubKey < b.vchPubKey; }

    IMPLEMENT_SERIALIZE
    (
        READWRITE(vchPubKey);
    )

    CKeyID GetID() const;   // Hash160 of the bytes
    uint256 GetHash() const;  // Hash256 of the bytes
    bool IsValid() const { return vchPubKey.size() == 33 || vchPubKey.size() == 65; }
    bool IsCompressed() const { return vchPubKey.size() == 33; }

    // True exactly when CKey::SetPubKey of these bytes and then CKey::Verify would be, but
    // without building a key object: straight from the bytes through libsecp256k1.
    bool Verify(const uint256& hash, const std::vector<unsigned char>& vchSig) const;

    std::vector<unsigned char> Raw() const { return vchPubKey; }
    const unsigned char* begin() const { return vchPubKey.data(); }
    const unsigned char* end() const { return vchPubKey.data() + vchPubKey.size(); }
    size_t size() const { return vchPubKey.size(); }

private:
    std::vector<unsigned char> vchPubKey;
};

// The verdict on a stored (public key, DER private key) pair, in the order the checks run.
enum class StoredKeyVerdict {
    VALID,
    CORRUPT,           // the DER does not parse, is no secp256k1 key, or fails the key check
    PUBKEY_MISMATCH,   // a sound key pair, but not the public key stored beside it
    INVALID,           // the stored public key is the point in a form the secret never gives
};

// A key pair on secp256k1; the private part is optional.
class CKey {
public:
    CKey();
    CKey(const CKey& b);
    CKey& operator=(const CKey& b);
    ~CKey();

    // Drops everything: a fresh EC_KEY, not loaded, uncompressed.
    void Reset();
    bool IsNull() const { return !fLoaded; }
    bool IsCompressed() const { return fCompressedPub; }
    void SetCompressedPubKey();

    void MakeNewKey(bool fCompressed);

    // Accepts every ECPrivateKey form OpenSSL reads (explicit or named curve parameters,
    // with or without the public key) for secp256k1; false leaves the key empty.
    bool SetPrivKey(const CPrivKey& vchPrivKey);
    // Writes the explicit-parameter layout wallets have always held: 279 bytes for an
    // uncompressed key, 214 for a compressed one. Throws key_error without a secret.
    CPrivKey GetPrivKey() const;

    // Throws key_error for a secret that is not 32 bytes or not a valid scalar. The
    // compressed flag is sticky: an already compressed key stays compressed.
    bool SetSecret(const CSecret& vchSecret, bool fCompressed = false);
    CSecret GetSecret(bool& fCompressed) const;

    // False (and an empty key) for bytes that are no encoding of a curve point. The
    // one-byte encoding 00 of the point at infinity is taken, as OpenSSL takes it.
    bool SetPubKey(const CPubKey& vchPubKey);
    // The point at infinity comes back as its one-byte encoding 00. Throws key_error for
    // a key that holds no public point.
    CPubKey GetPubKey() const;

    // A strict DER signature whose S is at most n/2, with a deterministic (RFC 6979) nonce.
    // False for a key without a valid secret.
    bool Sign(uint256 hash, std::vector<unsigned char>& vchSig) const;
    // True exactly when OpenSSL's ECDSA_verify would return 1 for these bytes and key.
    bool Verify(uint256 hash, const std::vector<unsigned char>& vchSig) const;

    // The 65-byte recoverable form: header 27 + recovery id (+4 if compressed), r, s (low S).
    bool SignCompact(uint256 hash, std::vector<unsigned char>& vchSig) const;
    // Makes this key the public key that signed hash; false if none can be recovered.
    bool SetCompactSignature(uint256 hash, const std::vector<unsigned char>& vchSig);

    // Loaded, consistent, and the public key follows from the secret. Needs a secret.
    bool IsValid() const;

    // The load-time check of a stored pair, with exactly the verdicts of SetPubKey(stored),
    // then SetPrivKey(der), then GetPubKey() == stored, then IsValid(); the key ends as that
    // sequence leaves it (empty after CORRUPT). The DER is still parsed by OpenSSL, but the
    // secret is checked and its point derived once, through libsecp256k1, instead of the
    // four OpenSSL multiplications the sequence costs.
    StoredKeyVerdict LoadStoredKeyPair(const CPubKey& vchStoredPubKey, const CPrivKey& vchPrivKey);
    // The common case of that check without any OpenSSL object: true, with the secret and
    // the compressed flag the key would have, exactly when the record is byte for byte the
    // layout GetPrivKey writes and LoadStoredKeyPair would answer VALID. False decides
    // nothing: the caller runs LoadStoredKeyPair. Thread-safe.
    static bool CheckStoredWalletLayout(const CPubKey& vchStoredPubKey, const CPrivKey& vchPrivKey,
                                        CSecret& vchSecretOut, bool& fCompressedOut);
    // Whether a 32-byte secret is a valid key whose public key, in the form vchPubKey has
    // (33 bytes compressed, 65 uncompressed), is vchPubKey byte for byte. No OpenSSL object;
    // thread-safe.
    static bool SecretMatchesPubKey(const CSecret& vchSecret, const CPubKey& vchPubKey);
    // The part of that check that needs no point multiplication: the record is byte for
    // byte the layout GetPrivKey writes for the stored key (in the form 02/03 or 04 that a
    // derived point is written in) and its secret is a valid scalar; the secret is left in
    // the record, pointed at. Such a record passes CheckStoredWalletLayout exactly when the
    // stored key is the secret's point. Thread-safe.
    static bool MatchStoredWalletLayout(const CPubKey& vchStoredPubKey, const unsigned char* pchPrivKey,
                                        size_t nPrivKeyLen, const unsigned char*& pchSecretOut,
                                        bool& fCompressedOut);
    // The record that layout gives for the stored key (33 or 65 bytes, else key_error) and
    // a 32-byte secret: for a record MatchStoredWalletLayout took, that record itself.
    static CPrivKey StoredWalletLayout(const CPubKey& vchStoredPubKey, const unsigned char* pchSecret);
    // For many keys at once, and for a fraction of the cost of one multiplication each: is
    // every public key the encoding (02/03 or 04, as a derived point is written) of its
    // 32-byte secret times G, with the secret a valid scalar? A record MatchStoredWalletLayout
    // took passes CheckStoredWalletLayout exactly when its key and secret pass this. False
    // whenever one of them fails (and, rarely, when none does: a failing random source, a
    // sum that happens to be zero), so that the caller checks them one by one then. True
    // rests on one random linear combination, sum(c_i * secret_i) * G == sum(c_i * key_i),
    // with coefficients c_i of 64 bits drawn here, which a set holding a wrong pair passes
    // with a probability below 2^-63 however it was made. Large sets are worked on by up to
    // four threads. The referenced keys and secrets must outlive the call. Thread-safe.
    struct KeyPointRef {
        const CPubKey* pPubKey;
        const unsigned char* pchSecret;
    };
    static bool CheckKeyPoints(const std::vector<KeyPointRef>& keys);

    // Non-zero and at most n/2 (half) or n-1, as an unsigned big-endian number.
    static bool CheckSignatureElement(const unsigned char* vch, int len, bool half);

private:
    // How Verify reaches the public point; recomputed lazily after every change of ecKey.
    enum class VerifyPath { Unknown, Secp256k1, OpenSSL, NoKey };

    void KeyChanged() { verifyPath = VerifyPath::Unknown; }
    // d2i_ECPrivateKey into ecKey and the curve test, without EC_KEY_check_key.
    bool ParsePrivKey(const CPrivKey& vchPrivKey);
    // EC_KEY_check_key's verdict on a parsed private key: the secret in [1, n) and a finite
    // public point equal to secret * G; the point derived through libsecp256k1 goes to
    // derived. (The public point is on the curve after any parse, and every such point has
    // order n: the cofactor is 1.)
    bool CheckParsedPrivKey(secp256k1_pubkey& derived) const;
    void PrepareVerify() const;

    EC_KEY* ecKey;
    bool fLoaded;
    bool fCompressedPub;

    mutable VerifyPath verifyPath = VerifyPath::Unknown;
    mutable secp256k1_pubkey verifyKey;
};

// The public point scalar * G (computed by libsecp256k1), set together with the scalar on
// key. 1 on success, else 0 (also for zero and for scalars from n up).
int EC_KEY_regenerate_key(EC_KEY* eckey, BIGNUM* priv_key);

// Public-key recovery (SEC 1 v2, 4.1.6): sets on eckey the key for which sig is a valid
// signature of msg with recovery id recid. 1 on success, 0 if the values admit no key,
// negative on library failures. With check set, R must have order n.
int ECDSA_SIG_recover_key_GFp(EC_KEY* eckey, ECDSA_SIG* ecsig, const unsigned char* msg,
                              int msglen, int recid, int check);

// CPubKey::Verify on bytes held elsewhere: the signature check of scripts and blocks,
// which must not pay for a key object per signature. Thread-safe.
bool VerifyWithPubKeyBytes(const std::vector<unsigned char>& vchPubKey, const uint256& hash,
                           const std::vector<unsigned char>& vchSig);

// Compares two unsigned big-endian numbers of any lengths; -1, 0 or 1.
int CompareBigEndian(const unsigned char* c1, size_t c1len, const unsigned char* c2, size_t c2len);
