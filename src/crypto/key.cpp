// The key pair over OpenSSL's EC_KEY. The 1.0-style EC_KEY calls are deprecated in
// OpenSSL 3 but remain the interface this unit is written against; the deprecation
// warnings are silenced here and nowhere else.
#define OPENSSL_SUPPRESS_DEPRECATED

#include "crypto/key.h"

#include <algorithm>
#include <atomic>
#include <cstring>
#include <system_error>
#include <thread>

#include <openssl/bn.h>
#include <openssl/crypto.h>
#include <openssl/ec.h>
#include <openssl/ecdsa.h>
#include <openssl/err.h>
#include <openssl/obj_mac.h>
#include <openssl/rand.h>
#include <secp256k1_recovery.h>

#include "support/hash.h"

namespace {

// n - 1 and (n - 1) / 2 for the secp256k1 group order n, big-endian.
const unsigned char vchMaxModOrder[32] = {
    0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFE,
    0xBA, 0xAE, 0xDC, 0xE6, 0xAF, 0x48, 0xA0, 0x3B, 0xBF, 0xD2, 0x5E, 0x8C, 0xD0, 0x36, 0x41, 0x40};
const unsigned char vchMaxModHalfOrder[32] = {
    0x7F, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF,
    0x5D, 0x57, 0x6E, 0x73, 0x57, 0xA4, 0x50, 0x1D, 0xDF, 0xE9, 0x2F, 0x46, 0x68, 0x1B, 0x20, 0xA0};

// The fixed parts of the explicit-parameter ECPrivateKey (SEC 1 C.4) that wallets hold:
// version 1, the prime field p, a = 0 and b = 7 as one-byte octet strings, the order n
// and cofactor 1. Only the secret and the two points vary.
const unsigned char kFieldID[] = {
    0x30, 0x2C, 0x06, 0x07, 0x2A, 0x86, 0x48, 0xCE, 0x3D, 0x01, 0x01,  // prime-field
    0x02, 0x21, 0x00,
    0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF,
    0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFE, 0xFF, 0xFF, 0xFC, 0x2F};
const unsigned char kCurve[] = {0x30, 0x06, 0x04, 0x01, 0x00, 0x04, 0x01, 0x07};
const unsigned char kOrderAndCofactor[] = {
    0x02, 0x21, 0x00,
    0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFE,
    0xBA, 0xAE, 0xDC, 0xE6, 0xAF, 0x48, 0xA0, 0x3B, 0xBF, 0xD2, 0x5E, 0x8C, 0xD0, 0x36, 0x41, 0x41,
    0x02, 0x01, 0x01};

// Bytes a DER tag-and-length header takes for content of len bytes (len < 65536).
// The context for operations on secrets, blinded once with fresh randomness. Only used
// through const calls, which libsecp256k1 allows from any thread.
const secp256k1_context* KeyContext() {
    static const secp256k1_context* const ctx = [] {
        secp256k1_context* c = secp256k1_context_create(SECP256K1_CONTEXT_NONE);
        unsigned char seed[32];
        // Blinding is a defence against side channels; an unblinded context still computes
        // the same results, so a failure here changes nothing else.
        [[maybe_unused]] const bool fBlinded =
            RAND_bytes(seed, sizeof(seed)) == 1 && secp256k1_context_randomize(c, seed) == 1;
        OPENSSL_cleanse(seed, sizeof(seed));
        return c;
    }();
    return ctx;
}

size_t DERHeaderSize(size_t len) { return len < 0x80 ? 2 : len < 0x100 ? 3 : 4; }

unsigned char* PutDERHeader(unsigned char* p, unsigned char tag, size_t len) {
    *p++ = tag;
    if (len >= 0x100) {
        *p++ = 0x82;
        *p++ = (unsigned char)(len >> 8);
    } else if (len >= 0x80) {
        *p++ = 0x81;
    }
    *p++ = (unsigned char)len;
    return p;
}

unsigned char* PutBytes(unsigned char* p, const unsigned char* src, size_t len) {
    std::memcpy(p, src, len);
    return p + len;
}

// True when the key's curve is secp256k1, whether it came as a name or as parameters.
bool IsSecp256k1(const EC_KEY* key) {
    const EC_GROUP* group = EC_KEY_get0_group(key);
    if (group == nullptr) return false;
    if (EC_GROUP_get_curve_name(group) == NID_secp256k1) return true;
    EC_GROUP* expected = EC_GROUP_new_by_curve_name(NID_secp256k1);
    const bool same = expected != nullptr && EC_GROUP_cmp(group, expected, nullptr) == 0;
    EC_GROUP_free(expected);
    return same;
}

}  // namespace

int CompareBigEndian(const unsigned char* c1, size_t c1len, const unsigned char* c2, size_t c2len) {
    while (c1len > c2len) {
        if (*c1) return 1;
        c1++;
        c1len--;
    }
    while (c2len > c1len) {
        if (*c2) return -1;
        c2++;
        c2len--;
    }
    while (c1len > 0) {
        if (*c1 > *c2) return 1;
        if (*c2 > *c1) return -1;
        c1++;
        c2++;
        c1len--;
    }
    return 0;
}

int EC_KEY_regenerate_key(EC_KEY* eckey, BIGNUM* priv_key) {
    if (eckey == nullptr || priv_key == nullptr) return 0;
    const EC_GROUP* group = EC_KEY_get0_group(eckey);
    if (group == nullptr) return 0;
    // OpenSSL takes any number as a secret; zero would make the public key the point
    // at infinity, for which signatures can be forged, and a number >= n is no scalar.
    if (BN_is_zero(priv_key) || BN_is_negative(priv_key) ||
        BN_cmp(priv_key, EC_GROUP_get0_order(group)) >= 0)
        return 0;

    // The point comes from libsecp256k1: every key a payment signs with is rebuilt from its
    // secret here, and its constant-time multiplication costs a fraction of EC_POINT_mul's.
    // OpenSSL then only decodes the point, which checks that it lies on the curve.
    unsigned char secret[32];
    if (BN_bn2binpad(priv_key, secret, sizeof(secret)) != (int)sizeof(secret)) return 0;
    secp256k1_pubkey point;
    unsigned char encoded[65];
    size_t encodedLen = sizeof(encoded);
    const bool fDerived = secp256k1_ec_pubkey_create(KeyContext(), &point, secret) == 1;
    OPENSSL_cleanse(secret, sizeof(secret));
    if (!fDerived) return 0;
    secp256k1_ec_pubkey_serialize(KeyContext(), encoded, &encodedLen, &point, SECP256K1_EC_UNCOMPRESSED);

    int ok = 0;
    EC_POINT* pub_key = EC_POINT_new(group);
    if (pub_key != nullptr && EC_POINT_oct2point(group, pub_key, encoded, encodedLen, nullptr) &&
        EC_KEY_set_private_key(eckey, priv_key) && EC_KEY_set_public_key(eckey, pub_key))
        ok = 1;
    EC_POINT_free(pub_key);
    return ok;
}

int ECDSA_SIG_recover_key_GFp(EC_KEY* eckey, ECDSA_SIG* ecsig, const unsigned char* msg,
                              int msglen, int recid, int check) {
    if (eckey == nullptr || ecsig == nullptr || recid < 0) return 0;
    const EC_GROUP* group = EC_KEY_get0_group(eckey);
    if (group == nullptr) return -2;

    int ret = 0;
    const BIGNUM* sig_r = nullptr;
    const BIGNUM* sig_s = nullptr;
    ECDSA_SIG_get0(ecsig, &sig_r, &sig_s);
    EC_POINT* R = nullptr;
    EC_POINT* O = nullptr;
    EC_POINT* Q = nullptr;
    BIGNUM *order, *x, *field, *e, *zero, *rr, *sor, *eor;
    int n = 0;

    BN_CTX* ctx = BN_CTX_new();
    if (ctx == nullptr) return -1;
    BN_CTX_start(ctx);
    order = BN_CTX_get(ctx);
    x = BN_CTX_get(ctx);
    field = BN_CTX_get(ctx);
    e = BN_CTX_get(ctx);
    zero = BN_CTX_get(ctx);
    rr = BN_CTX_get(ctx);
    sor = BN_CTX_get(ctx);
    eor = BN_CTX_get(ctx);
    if (eor == nullptr) { ret = -1; goto err; }  // every earlier get succeeded too

    if (!EC_GROUP_get_order(group, order, ctx)) { ret = -2; goto err; }
    // x = r + (recid / 2) * n
    if (!BN_copy(x, order)) { ret = -1; goto err; }
    if (!BN_mul_word(x, recid / 2)) { ret = -1; goto err; }
    if (!BN_add(x, x, sig_r)) { ret = -1; goto err; }
    if (!EC_GROUP_get_curve(group, field, nullptr, nullptr, ctx)) { ret = -2; goto err; }
    if (BN_cmp(x, field) >= 0) { ret = 0; goto err; }
    if ((R = EC_POINT_new(group)) == nullptr) { ret = -2; goto err; }
    if (!EC_POINT_set_compressed_coordinates(group, R, x, recid % 2, ctx)) { ret = 0; goto err; }
    if (check) {
        if ((O = EC_POINT_new(group)) == nullptr) { ret = -2; goto err; }
        if (!EC_POINT_mul(group, O, nullptr, R, order, ctx)) { ret = -2; goto err; }
        if (!EC_POINT_is_at_infinity(group, O)) { ret = 0; goto err; }
    }
    if ((Q = EC_POINT_new(group)) == nullptr) { ret = -2; goto err; }
    n = EC_GROUP_get_degree(group);
    if (!BN_bin2bn(msg, msglen, e)) { ret = -1; goto err; }
    if (8 * msglen > n && !BN_rshift(e, e, 8 - (n & 7))) { ret = -1; goto err; }
    BN_zero(zero);
    if (!BN_mod_sub(e, zero, e, order, ctx)) { ret = -1; goto err; }
    if (!BN_mod_inverse(rr, sig_r, order, ctx)) { ret = -1; goto err; }
    if (!BN_mod_mul(sor, sig_s, rr, order, ctx)) { ret = -1; goto err; }
    if (!BN_mod_mul(eor, e, rr, order, ctx)) { ret = -1; goto err; }
    // Q = -e/r * G + s/r * R
    if (!EC_POINT_mul(group, Q, eor, R, sor, ctx)) { ret = -2; goto err; }
    if (!EC_KEY_set_public_key(eckey, Q)) { ret = -2; goto err; }
    ret = 1;

err:
    BN_CTX_end(ctx);
    BN_CTX_free(ctx);
    EC_POINT_free(R);
    EC_POINT_free(O);
    EC_POINT_free(Q);
    return ret;
}

//
// CPubKey
//

CKeyID CPubKey::GetID() const { return CKeyID(Hash160(vchPubKey)); }

uint256 CPubKey::GetHash() const { return Hash256(vchPubKey.begin(), vchPubKey.end()); }

bool CPubKey::Verify(const uint256& hash, const std::vector<unsigned char>& vchSig) const {
    return VerifyWithPubKeyBytes(vchPubKey, hash, vchSig);
}

bool VerifyWithPubKeyBytes(const std::vector<unsigned char>& vchPubKey, const uint256& hash,
                           const std::vector<unsigned char>& vchSig) {
    // Every encoding o2i_ECPublicKey takes parses in libsecp256k1 too (hybrid keys included),
    // except the one-byte point at infinity, which OpenSSL still judges as it always has.
    if (vchPubKey.size() == 1 && vchPubKey[0] == 0) {
        CKey key;
        return key.SetPubKey(CPubKey(vchPubKey)) && key.Verify(hash, vchSig);
    }
    secp256k1_pubkey parsed;
    if (!secp256k1_verify::ParsePubKeyRemembered(vchPubKey.data(), vchPubKey.size(), parsed)) return false;
    return secp256k1_verify::VerifyDER(parsed, hash.begin(), vchSig.data(), vchSig.size());
}

//
// CKey
//

CKey::CKey() : ecKey(nullptr), fLoaded(false), fCompressedPub(false) { Reset(); }

CKey::CKey(const CKey& b) : fLoaded(b.fLoaded), fCompressedPub(b.fCompressedPub) {
    ecKey = EC_KEY_dup(b.ecKey);
    if (ecKey == nullptr) throw key_error("CKey::CKey(const CKey&) : EC_KEY_dup failed");
    verifyPath = b.verifyPath;
    verifyKey = b.verifyKey;
}

CKey& CKey::operator=(const CKey& b) {
    if (this == &b) return *this;
    // EC_KEY_copy leaves the target's private and public key in place when the source
    // has none, so assigning an empty key would keep the old secret; a duplicate does not.
    EC_KEY* copy = EC_KEY_dup(b.ecKey);
    if (copy == nullptr) throw key_error("CKey::operator=(const CKey&) : EC_KEY_copy failed");
    EC_KEY_free(ecKey);
    ecKey = copy;
    fLoaded = b.fLoaded;
    fCompressedPub = b.fCompressedPub;
    verifyPath = b.verifyPath;
    verifyKey = b.verifyKey;
    return *this;
}

CKey::~CKey() { EC_KEY_free(ecKey); }

void CKey::Reset() {
    fCompressedPub = false;
    EC_KEY_free(ecKey);
    ecKey = EC_KEY_new_by_curve_name(NID_secp256k1);
    if (ecKey == nullptr) throw key_error("CKey::CKey() : EC_KEY_new_by_curve_name failed");
    fLoaded = false;
    KeyChanged();
}

void CKey::SetCompressedPubKey() {
    EC_KEY_set_conv_form(ecKey, POINT_CONVERSION_COMPRESSED);
    fCompressedPub = true;
}

void CKey::MakeNewKey(bool fCompressed) {
    if (!EC_KEY_generate_key(ecKey)) throw key_error("CKey::MakeNewKey() : EC_KEY_generate_key failed");
    KeyChanged();
    if (fCompressed) SetCompressedPubKey();
    fLoaded = true;
}

bool CKey::ParsePrivKey(const CPrivKey& vchPrivKey) {
    KeyChanged();
    const unsigned char* pbegin = vchPrivKey.data();
    // d2i may swap in the curve the bytes name; only secp256k1 keys are keys here.
    return !vchPrivKey.empty() && d2i_ECPrivateKey(&ecKey, &pbegin, (long)vchPrivKey.size()) &&
           IsSecp256k1(ecKey);
}

bool CKey::SetPrivKey(const CPrivKey& vchPrivKey) {
    if (ParsePrivKey(vchPrivKey) && EC_KEY_check_key(ecKey)) {
        fLoaded = true;
        return true;
    }
    // The parse may have stored part of a secret in the object, and wallet files and peers
    // reach this path: Reset frees the object, which wipes the secret, and starts afresh.
    ERR_clear_error();
    Reset();
    return false;
}

bool CKey::CheckParsedPrivKey(secp256k1_pubkey& derived) const {
    const BIGNUM* secret = EC_KEY_get0_private_key(ecKey);
    const EC_POINT* pub = EC_KEY_get0_public_key(ecKey);
    const EC_GROUP* group = EC_KEY_get0_group(ecKey);
    if (secret == nullptr || pub == nullptr || group == nullptr) return false;
    if (EC_POINT_is_at_infinity(group, pub)) return false;
    if (BN_is_negative(secret) || BN_num_bytes(secret) > 32) return false;
    CSecureBytes vchSecret(32, 0);
    if (BN_bn2binpad(secret, vchSecret.data(), 32) != 32) return false;
    // Zero and anything from n up fail here, as they fail OpenSSL's private-key check.
    if (!secp256k1_ec_seckey_verify(KeyContext(), vchSecret.data())) return false;
    if (!secp256k1_ec_pubkey_create(KeyContext(), &derived, vchSecret.data())) return false;

    unsigned char parsed[65];
    unsigned char computed[65];
    size_t computedLen = sizeof(computed);
    if (EC_POINT_point2oct(group, pub, POINT_CONVERSION_UNCOMPRESSED, parsed, sizeof(parsed), nullptr) != 65)
        return false;
    secp256k1_ec_pubkey_serialize(KeyContext(), computed, &computedLen, &derived, SECP256K1_EC_UNCOMPRESSED);
    return computedLen == 65 && std::memcmp(parsed, computed, 65) == 0;
}

namespace {

// GetPrivKey's record for the secret 1 in one form, with where the secret and the public
// point sit in it: every other byte is the same for every key of that form.
struct WalletKeyLayout {
    CPrivKey vchTemplate;
    size_t nSecretOffset = 0;
    size_t nPubKeyLen = 0;
};

WalletKeyLayout MakeLayout(bool fCompressed) {
    CSecret one(32, 0);
    one[31] = 1;
    CKey key;
    key.SetSecret(one, fCompressed);
    WalletKeyLayout layout;
    layout.vchTemplate = key.GetPrivKey();
    layout.nPubKeyLen = fCompressed ? 33 : 65;
    layout.nSecretOffset = (size_t)(std::search(layout.vchTemplate.begin(), layout.vchTemplate.end(), one.begin(),
                                                one.end()) - layout.vchTemplate.begin());
    return layout;
}

const WalletKeyLayout& LayoutFor(bool fCompressed) {
    static const WalletKeyLayout layouts[2] = {MakeLayout(false), MakeLayout(true)};
    return layouts[fCompressed ? 1 : 0];
}

}  // namespace

bool CKey::MatchStoredWalletLayout(const CPubKey& vchStoredPubKey, const unsigned char* pchPrivKey,
                                   size_t nPrivKeyLen, const unsigned char*& pchSecretOut, bool& fCompressedOut) {
    const bool fCompressed = vchStoredPubKey.size() == 33;
    if (!fCompressed && vchStoredPubKey.size() != 65) return false;
    // The forms GetPrivKey writes, and the only ones a derived point is serialised in.
    const unsigned char tag = vchStoredPubKey.begin()[0];
    if (fCompressed ? (tag != 0x02 && tag != 0x03) : tag != 0x04) return false;
    const WalletKeyLayout& layout = LayoutFor(fCompressed);
    const CPrivKey& tmpl = layout.vchTemplate;
    const size_t nSize = tmpl.size();
    const size_t nSecretEnd = layout.nSecretOffset + 32;
    const size_t nPubKeyStart = nSize - layout.nPubKeyLen;
    if (nPrivKeyLen != nSize || nSecretEnd > nPubKeyStart) return false;
    if (std::memcmp(pchPrivKey, tmpl.data(), layout.nSecretOffset) != 0 ||
        std::memcmp(pchPrivKey + nSecretEnd, tmpl.data() + nSecretEnd, nPubKeyStart - nSecretEnd) != 0 ||
        std::memcmp(pchPrivKey + nPubKeyStart, vchStoredPubKey.begin(), layout.nPubKeyLen) != 0)
        return false;
    const unsigned char* secret = pchPrivKey + layout.nSecretOffset;
    if (!secp256k1_ec_seckey_verify(KeyContext(), secret)) return false;
    pchSecretOut = secret;
    fCompressedOut = fCompressed;
    return true;
}

CPrivKey CKey::StoredWalletLayout(const CPubKey& vchStoredPubKey, const unsigned char* pchSecret) {
    const bool fCompressed = vchStoredPubKey.size() == 33;
    if (!fCompressed && vchStoredPubKey.size() != 65) throw key_error("CKey::StoredWalletLayout() : not a public key");
    const WalletKeyLayout& layout = LayoutFor(fCompressed);
    CPrivKey record = layout.vchTemplate;
    std::memcpy(record.data() + layout.nSecretOffset, pchSecret, 32);
    std::memcpy(record.data() + record.size() - layout.nPubKeyLen, vchStoredPubKey.begin(), layout.nPubKeyLen);
    return record;
}

bool CKey::SecretMatchesPubKey(const CSecret& vchSecret, const CPubKey& vchPubKey) {
    if (vchSecret.size() != 32 || (vchPubKey.size() != 33 && vchPubKey.size() != 65)) return false;
    secp256k1_pubkey derived;
    if (!secp256k1_ec_seckey_verify(KeyContext(), vchSecret.data())) return false;
    if (!secp256k1_ec_pubkey_create(KeyContext(), &derived, vchSecret.data())) return false;
    unsigned char point[65];
    size_t pointLen = sizeof(point);
    secp256k1_ec_pubkey_serialize(KeyContext(), point, &pointLen, &derived,
                                  vchPubKey.size() == 33 ? SECP256K1_EC_COMPRESSED : SECP256K1_EC_UNCOMPRESSED);
    return pointLen == vchPubKey.size() && std::memcmp(vchPubKey.begin(), point, pointLen) == 0;
}

bool CKey::CheckStoredWalletLayout(const CPubKey& vchStoredPubKey, const CPrivKey& vchPrivKey,
                                   CSecret& vchSecretOut, bool& fCompressedOut) {
    const unsigned char* secret = nullptr;
    bool fCompressed = false;
    if (!MatchStoredWalletLayout(vchStoredPubKey, vchPrivKey.data(), vchPrivKey.size(), secret, fCompressed))
        return false;
    secp256k1_pubkey derived;
    if (!secp256k1_ec_pubkey_create(KeyContext(), &derived, secret)) return false;
    unsigned char point[65];
    size_t pointLen = sizeof(point);
    secp256k1_ec_pubkey_serialize(KeyContext(), point, &pointLen, &derived,
                                  fCompressed ? SECP256K1_EC_COMPRESSED : SECP256K1_EC_UNCOMPRESSED);
    // The record's point (which is the stored key) is the secret's, in the same form.
    if (pointLen != vchStoredPubKey.size() || std::memcmp(vchStoredPubKey.begin(), point, pointLen) != 0)
        return false;
    vchSecretOut.assign(secret, secret + 32);
    fCompressedOut = fCompressed;
    return true;
}

namespace {

// A point that may be the point at infinity, which secp256k1_pubkey cannot hold.
struct MaybePoint {
    secp256k1_pubkey point;
    bool fInfinity = true;
};

// The sum of the given points; combine fails exactly when the sum is infinity.
MaybePoint Sum(const secp256k1_pubkey* const* points, size_t n) {
    MaybePoint sum;
    if (n > 0 && secp256k1_ec_pubkey_combine(KeyContext(), &sum.point, points, n)) sum.fInfinity = false;
    return sum;
}

MaybePoint Add(const MaybePoint& a, const MaybePoint& b) {
    if (a.fInfinity) return b;
    if (b.fInfinity) return a;
    const secp256k1_pubkey* both[2] = {&a.point, &b.point};
    return Sum(both, 2);
}

bool SamePoint(const MaybePoint& a, const MaybePoint& b) {
    if (a.fInfinity || b.fInfinity) return a.fInfinity == b.fInfinity;
    unsigned char sa[33], sb[33];
    size_t la = sizeof(sa), lb = sizeof(sb);
    secp256k1_ec_pubkey_serialize(KeyContext(), sa, &la, &a.point, SECP256K1_EC_COMPRESSED);
    secp256k1_ec_pubkey_serialize(KeyContext(), sb, &lb, &b.point, SECP256K1_EC_COMPRESSED);
    return la == lb && std::memcmp(sa, sb, la) == 0;
}

// The window width (bits of a coefficient per bucket pass) that costs least for n points:
// each pass adds every point once and pays about 18 additions' worth per bucket for the
// affine results of the bucket sums.
int BucketWindow(size_t n) {
    int best = 1;
    double bestCost = 0;
    for (int w = 1; w <= 12; w++) {
        const double cost = ((64 + w - 1) / w) * ((double)n + 18.5 * (double)((1u << w) - 1));
        if (w == 1 || cost < bestCost) {
            best = w;
            bestCost = cost;
        }
    }
    return best;
}

// Runs body(i) for i in [0, n) on up to four threads (the calling one among them): the
// check of a large wallet's keys is most of its load, and its parts are independent.
// With fewer than nMinPerThread items per thread, fewer threads (or just this one) serve.
// False when a body threw (its other items may not have run).
template <typename Body>
bool ForEachInParallel(size_t n, size_t nMinPerThread, Body body) {
    const size_t nCores = std::max(1u, std::thread::hardware_concurrency());
    const size_t nThreads = std::min<size_t>({4, nCores, std::max<size_t>(1, n / nMinPerThread)});
    std::atomic<bool> fThrew(false);
    auto run = [&](size_t t) {
        try {
            for (size_t i = t; i < n; i += nThreads) body(i);
        } catch (...) {
            fThrew = true;
        }
    };
    std::vector<std::thread> threads;
    for (size_t t = 1; t < nThreads; t++) {
        try {
            threads.emplace_back(run, t);
        } catch (const std::system_error&) {
            run(t);  // no thread to be had: this one does that share too
        }
    }
    run(0);
    for (std::thread& thread : threads) thread.join();
    return !fThrew;
}

// coefficient[i] * points[i] summed over the points whose coefficient has the digit d in
// the w bits from shift on, weighted by d: per digit the points are summed, and the digit
// sums weighted through running sums (only additions).
MaybePoint WindowSum(const std::vector<secp256k1_pubkey>& points, const std::vector<uint64_t>& coefficients, int w,
                     int shift) {
    const size_t n = points.size();
    const uint64_t nBuckets = uint64_t(1) << w;
    std::vector<size_t> counts(nBuckets, 0);
    for (size_t i = 0; i < n; i++) counts[(coefficients[i] >> shift) & (nBuckets - 1)]++;
    std::vector<size_t> starts(nBuckets, 0);
    for (uint64_t d = 1; d < nBuckets; d++) starts[d] = starts[d - 1] + counts[d - 1];
    std::vector<size_t> next = starts;
    std::vector<const secp256k1_pubkey*> sorted(n);
    for (size_t i = 0; i < n; i++) sorted[next[(coefficients[i] >> shift) & (nBuckets - 1)]++] = &points[i];
    // sum of d * bucket[d] = sum over d of (bucket[d] + bucket[d + 1] + ...).
    std::vector<secp256k1_pubkey> runningSums;
    runningSums.reserve(nBuckets);
    MaybePoint running;
    for (uint64_t d = nBuckets - 1; d >= 1; d--) {
        running = Add(running, Sum(sorted.data() + starts[d], counts[d]));
        if (!running.fInfinity) runningSums.push_back(running.point);
    }
    std::vector<const secp256k1_pubkey*> pointers(runningSums.size());
    for (size_t i = 0; i < runningSums.size(); i++) pointers[i] = &runningSums[i];
    MaybePoint window = Sum(pointers.data(), pointers.size());
    if (!window.fInfinity && shift > 0) {
        // Shifted into place: times 2^shift.
        unsigned char factor[32] = {0};
        factor[31 - shift / 8] = (unsigned char)(1u << (shift % 8));
        if (!secp256k1_ec_pubkey_tweak_mul(KeyContext(), &window.point, factor)) window.fInfinity = true;
    }
    return window;
}

// sum of coefficient[i] * points[i] with 64-bit coefficients, window by window (the
// buckets method: each window adds every point once). False when it could not be done.
bool MultiplyAndSum(const std::vector<secp256k1_pubkey>& points, const std::vector<uint64_t>& coefficients,
                    MaybePoint& totalOut) {
    const int w = BucketWindow(points.size());
    const size_t nWindows = (64 + w - 1) / w;
    std::vector<MaybePoint> windows(nWindows);
    // Threads only where a window is worth one.
    const size_t nMinPerThread = points.size() >= 1024 ? 1 : nWindows + 1;
    if (!ForEachInParallel(nWindows, nMinPerThread,
                           [&](size_t j) { windows[j] = WindowSum(points, coefficients, w, (int)j * w); }))
        return false;
    MaybePoint total;
    for (const MaybePoint& window : windows) total = Add(total, window);
    totalOut = total;
    return true;
}

}  // namespace

bool CKey::CheckKeyPoints(const std::vector<KeyPointRef>& keys) {
    const size_t n = keys.size();
    if (n == 0) return true;
    std::vector<secp256k1_pubkey> points(n);
    std::vector<uint64_t> coefficients(n);
    if (RAND_bytes(reinterpret_cast<unsigned char*>(coefficients.data()), (int)(n * sizeof(uint64_t))) != 1)
        return false;
    // The keys' points (a compressed one costs a square root) in ranges of 256.
    const size_t kRange = 256;
    std::atomic<bool> fParsed(true);
    const bool fRan = ForEachInParallel((n + kRange - 1) / kRange, 4, [&](size_t r) {
        for (size_t i = r * kRange; i < std::min(n, (r + 1) * kRange); i++) {
            const CPubKey& key = *keys[i].pPubKey;
            // Only the forms a derived point is written in: a hybrid key parses too.
            const bool fCanonical = (key.size() == 33 && (key.begin()[0] == 0x02 || key.begin()[0] == 0x03)) ||
                                    (key.size() == 65 && key.begin()[0] == 0x04);
            if (!fCanonical || !secp256k1_ec_seckey_verify(KeyContext(), keys[i].pchSecret) ||
                !secp256k1_ec_pubkey_parse(KeyContext(), &points[i], key.begin(), key.size()))
                fParsed = false;
        }
    });
    if (!fRan || !fParsed) return false;
    // The weighted sum of the secrets, mod n, without leaving libsecp256k1's scalars.
    unsigned char sum[32];
    unsigned char term[32];
    bool fSumZero = true;
    bool fOk = true;
    for (size_t i = 0; i < n && fOk; i++) {
        if (coefficients[i] == 0) coefficients[i] = 1;
        unsigned char factor[32] = {0};
        for (int b = 0; b < 8; b++) factor[31 - b] = (unsigned char)(coefficients[i] >> (8 * b));
        std::memcpy(term, keys[i].pchSecret, 32);
        if (!secp256k1_ec_seckey_tweak_mul(KeyContext(), term, factor)) {
            fOk = false;
        } else if (fSumZero) {
            std::memcpy(sum, term, 32);
            fSumZero = false;
        } else if (!secp256k1_ec_seckey_tweak_add(KeyContext(), sum, term)) {
            fSumZero = true;  // it fails only when the sum is 0 mod n
        }
    }
    MaybePoint left;
    if (fOk && !fSumZero) {
        if (secp256k1_ec_pubkey_create(KeyContext(), &left.point, sum)) left.fInfinity = false;
        else fOk = false;
    }
    OPENSSL_cleanse(sum, sizeof(sum));
    OPENSSL_cleanse(term, sizeof(term));
    MaybePoint right;
    if (!fOk || !MultiplyAndSum(points, coefficients, right)) return false;
    return SamePoint(left, right);
}

StoredKeyVerdict CKey::LoadStoredKeyPair(const CPubKey& vchStoredPubKey, const CPrivKey& vchPrivKey) {
    // SetPubKey first: it decides the compressed flag, and a DER without a public key keeps
    // the conversion form it set.
    SetPubKey(vchStoredPubKey);
    secp256k1_pubkey derived;
    if (!ParsePrivKey(vchPrivKey) || !CheckParsedPrivKey(derived)) {
        ERR_clear_error();
        Reset();
        return StoredKeyVerdict::CORRUPT;
    }
    fLoaded = true;
    const CPubKey vchParsed = GetPubKey();
    if (vchParsed != vchStoredPubKey) return StoredKeyVerdict::PUBKEY_MISMATCH;
    // IsValid rebuilds the key from its secret and compressed flag and compares encodings:
    // only the form can differ (a hybrid encoding, which no secret regenerates).
    unsigned char rebuilt[65];
    size_t rebuiltLen = sizeof(rebuilt);
    secp256k1_ec_pubkey_serialize(KeyContext(), rebuilt, &rebuiltLen, &derived,
                                  fCompressedPub ? SECP256K1_EC_COMPRESSED : SECP256K1_EC_UNCOMPRESSED);
    if (vchParsed.size() != rebuiltLen || std::memcmp(vchParsed.begin(), rebuilt, rebuiltLen) != 0)
        return StoredKeyVerdict::INVALID;
    return StoredKeyVerdict::VALID;
}

CPrivKey CKey::GetPrivKey() const {
    // OpenSSL 3 no longer writes the explicit-parameter form with one-byte a and b that
    // wallets hold, so the record is assembled here: ECPrivateKey { 1, secret,
    // [0] ECParameters, [1] public key }, both points in the key's conversion form.
    const BIGNUM* secret = EC_KEY_get0_private_key(ecKey);
    const EC_POINT* pub = EC_KEY_get0_public_key(ecKey);
    const EC_GROUP* group = EC_KEY_get0_group(ecKey);
    if (secret == nullptr || pub == nullptr || group == nullptr)
        throw key_error("CKey::GetPrivKey() : i2d_ECPrivateKey failed");
    const point_conversion_form_t form = EC_KEY_get_conv_form(ecKey);
    unsigned char generator[65];
    unsigned char pubkey[65];
    const size_t generatorLen = EC_POINT_point2oct(group, EC_GROUP_get0_generator(group), form,
                                                   generator, sizeof(generator), nullptr);
    const size_t pubkeyLen = EC_POINT_point2oct(group, pub, form, pubkey, sizeof(pubkey), nullptr);
    if (generatorLen == 0 || pubkeyLen == 0)
        throw key_error("CKey::GetPrivKey() : i2d_ECPrivateKey failed");

    const size_t baseLen = DERHeaderSize(generatorLen) + generatorLen;
    const size_t paramsLen = 3 + sizeof(kFieldID) + sizeof(kCurve) + baseLen + sizeof(kOrderAndCofactor);
    const size_t paramsSeqLen = DERHeaderSize(paramsLen) + paramsLen;
    const size_t bitStringLen = 1 + pubkeyLen;
    const size_t pubTagLen = DERHeaderSize(bitStringLen) + bitStringLen;
    const size_t bodyLen = 3 + 34 + DERHeaderSize(paramsSeqLen) + paramsSeqLen +
                           DERHeaderSize(pubTagLen) + pubTagLen;
    const size_t totalLen = DERHeaderSize(bodyLen) + bodyLen;

    CPrivKey vchPrivKey(totalLen, 0);
    unsigned char* p = vchPrivKey.data();
    p = PutDERHeader(p, 0x30, bodyLen);
    *p++ = 0x02; *p++ = 0x01; *p++ = 0x01;  // version
    p = PutDERHeader(p, 0x04, 32);
    // Always 32 bytes: the secret is an octet string of the order's length.
    if (BN_bn2binpad(secret, p, 32) != 32)
        throw key_error("CKey::GetPrivKey() : i2d_ECPrivateKey failed");
    p += 32;
    p = PutDERHeader(p, 0xA0, paramsSeqLen);
    p = PutDERHeader(p, 0x30, paramsLen);
    *p++ = 0x02; *p++ = 0x01; *p++ = 0x01;  // ecpVer1
    p = PutBytes(p, kFieldID, sizeof(kFieldID));
    p = PutBytes(p, kCurve, sizeof(kCurve));
    p = PutDERHeader(p, 0x04, generatorLen);
    p = PutBytes(p, generator, generatorLen);
    p = PutBytes(p, kOrderAndCofactor, sizeof(kOrderAndCofactor));
    p = PutDERHeader(p, 0xA1, pubTagLen);
    p = PutDERHeader(p, 0x03, bitStringLen);
    *p++ = 0x00;  // no unused bits
    p = PutBytes(p, pubkey, pubkeyLen);
    if (p != vchPrivKey.data() + vchPrivKey.size())
        throw key_error("CKey::GetPrivKey() : i2d_ECPrivateKey returned unexpected size");
    return vchPrivKey;
}

bool CKey::SetSecret(const CSecret& vchSecret, bool fCompressed) {
    EC_KEY_free(ecKey);
    ecKey = EC_KEY_new_by_curve_name(NID_secp256k1);
    KeyChanged();
    if (ecKey == nullptr) throw key_error("CKey::SetSecret() : EC_KEY_new_by_curve_name failed");
    // Keep the conversion form in step with the sticky flag even if a check below throws.
    if (fCompressedPub) EC_KEY_set_conv_form(ecKey, POINT_CONVERSION_COMPRESSED);
    if (vchSecret.size() != 32) throw key_error("CKey::SetSecret() : secret must be 32 bytes");
    BIGNUM* bn = BN_secure_new();
    if (bn == nullptr || BN_bin2bn(vchSecret.data(), 32, bn) == nullptr) {
        BN_clear_free(bn);
        throw key_error("CKey::SetSecret() : BN_bin2bn failed");
    }
    const int ok = EC_KEY_regenerate_key(ecKey, bn);
    BN_clear_free(bn);
    if (!ok) throw key_error("CKey::SetSecret() : EC_KEY_regenerate_key failed");
    fLoaded = true;
    if (fCompressed || fCompressedPub) SetCompressedPubKey();
    return true;
}

CSecret CKey::GetSecret(bool& fCompressed) const {
    CSecret vchRet(32, 0);
    const BIGNUM* bn = EC_KEY_get0_private_key(ecKey);
    if (bn == nullptr) throw key_error("CKey::GetSecret() : EC_KEY_get0_private_key failed");
    if (BN_bn2binpad(bn, vchRet.data(), 32) != 32) throw key_error("CKey::GetSecret(): BN_bn2bin failed");
    fCompressed = fCompressedPub;
    return vchRet;
}

bool CKey::SetPubKey(const CPubKey& vchPubKey) {
    KeyChanged();
    const unsigned char* pbegin = vchPubKey.begin();
    if (vchPubKey.size() > 0 && o2i_ECPublicKey(&ecKey, &pbegin, (long)vchPubKey.size())) {
        fLoaded = true;
        if (vchPubKey.size() == 33) SetCompressedPubKey();
        return true;
    }
    ERR_clear_error();
    Reset();
    return false;
}

CPubKey CKey::GetPubKey() const {
    // i2o_ECPublicKey refuses the point at infinity, which SetPubKey accepts from untrusted
    // bytes; its encoding is the single byte 00 that was parsed.
    const EC_POINT* pub = EC_KEY_get0_public_key(ecKey);
    const EC_GROUP* group = EC_KEY_get0_group(ecKey);
    if (pub != nullptr && group != nullptr && EC_POINT_is_at_infinity(group, pub))
        return CPubKey(std::vector<unsigned char>(1, 0));
    const int nSize = i2o_ECPublicKey(ecKey, nullptr);
    if (nSize <= 0) throw key_error("CKey::GetPubKey() : i2o_ECPublicKey failed");
    std::vector<unsigned char> vchPubKey(nSize, 0);
    unsigned char* pbegin = vchPubKey.data();
    if (i2o_ECPublicKey(ecKey, &pbegin) != nSize)
        throw key_error("CKey::GetPubKey() : i2o_ECPublicKey returned unexpected size");
    return CPubKey(vchPubKey);
}

namespace {

// The key's 32-byte secret, when it holds a valid one (libsecp256k1 refuses zero and
// anything from n up, as OpenSSL's signing does). The caller wipes it.
bool SecretBytes(const EC_KEY* key, unsigned char* secret32) {
    const BIGNUM* bn = EC_KEY_get0_private_key(key);
    if (bn == nullptr || BN_is_negative(bn) || BN_bn2binpad(bn, secret32, 32) != 32) return false;
    return secp256k1_ec_seckey_verify(KeyContext(), secret32) == 1;
}

}  // namespace

bool CKey::Sign(uint256 hash, std::vector<unsigned char>& vchSig) const {
    vchSig.clear();
    // libsecp256k1 signs in constant time with an RFC 6979 nonce (no random source to fail
    // or repeat) and always yields the lower of s and n - s: only that half is relayed as
    // standard. Its DER is the strict minimal form every verifier here accepts.
    unsigned char secret[32];
    if (!SecretBytes(ecKey, secret)) {
        OPENSSL_cleanse(secret, sizeof(secret));
        ERR_clear_error();
        return false;
    }
    secp256k1_ecdsa_signature sig;
    const bool fSigned = secp256k1_ecdsa_sign(KeyContext(), &sig, hash.begin(), secret, nullptr, nullptr) == 1;
    OPENSSL_cleanse(secret, sizeof(secret));
    if (!fSigned) return false;
    unsigned char der[72];
    size_t derLen = sizeof(der);
    if (!secp256k1_ecdsa_signature_serialize_der(KeyContext(), der, &derLen, &sig)) return false;
    vchSig.assign(der, der + derLen);
    return true;
}

void CKey::PrepareVerify() const {
    const EC_GROUP* group = EC_KEY_get0_group(ecKey);
    const EC_POINT* pub = EC_KEY_get0_public_key(ecKey);
    if (group == nullptr || pub == nullptr) {
        verifyPath = VerifyPath::NoKey;
        return;
    }
    // The uncompressed form costs libsecp256k1 no square root to parse.
    unsigned char encoded[65];
    if (EC_POINT_point2oct(group, pub, POINT_CONVERSION_UNCOMPRESSED, encoded, sizeof(encoded), nullptr) ==
            sizeof(encoded) &&
        secp256k1_verify::ParsePubKey(encoded, sizeof(encoded), verifyKey)) {
        verifyPath = VerifyPath::Secp256k1;
    } else {
        // The point at infinity: o2i_ECPublicKey accepts its one-byte encoding and OpenSSL
        // verifies against it, so the chain may hold such checks; keep OpenSSL's answer.
        ERR_clear_error();
        verifyPath = VerifyPath::OpenSSL;
    }
}

bool CKey::Verify(uint256 hash, const std::vector<unsigned char>& vchSig) const {
    if (verifyPath == VerifyPath::Unknown) PrepareVerify();
    switch (verifyPath) {
    case VerifyPath::Secp256k1:
        return secp256k1_verify::VerifyDER(verifyKey, hash.begin(), vchSig.data(), vchSig.size());
    case VerifyPath::OpenSSL: {
        // -1 reports malformed input, so only 1 means valid.
        const int ret = ECDSA_verify(0, hash.begin(), sizeof(hash), vchSig.data(), (int)vchSig.size(), ecKey);
        if (ret != 1) ERR_clear_error();
        return ret == 1;
    }
    default:
        return false;
    }
}

bool CKey::SignCompact(uint256 hash, std::vector<unsigned char>& vchSig) const {
    unsigned char secret[32];
    if (!SecretBytes(ecKey, secret)) {
        OPENSSL_cleanse(secret, sizeof(secret));
        ERR_clear_error();
        return false;
    }
    secp256k1_ecdsa_recoverable_signature sig;
    secp256k1_pubkey derived;
    const bool fSigned =
        secp256k1_ecdsa_sign_recoverable(KeyContext(), &sig, hash.begin(), secret, nullptr, nullptr) == 1 &&
        secp256k1_ec_pubkey_create(KeyContext(), &derived, secret) == 1;
    OPENSSL_cleanse(secret, sizeof(secret));
    if (!fSigned) return false;
    vchSig.assign(65, 0);
    int nRecId = -1;
    secp256k1_ecdsa_recoverable_signature_serialize_compact(KeyContext(), &vchSig[1], &nRecId, &sig);
    // The recovery id names the secret's point; a key whose stored public point is another
    // one (it never should be) could not be recovered from this signature.
    unsigned char encoded[65];
    size_t encodedLen = sizeof(encoded);
    secp256k1_ec_pubkey_serialize(KeyContext(), encoded, &encodedLen, &derived,
                                  fCompressedPub ? SECP256K1_EC_COMPRESSED : SECP256K1_EC_UNCOMPRESSED);
    const CPubKey pubkey = GetPubKey();
    if (nRecId < 0 || nRecId > 3 || pubkey.size() != encodedLen ||
        std::memcmp(pubkey.begin(), encoded, encodedLen) != 0)
        throw key_error("CKey::SignCompact() : unable to construct recoverable key");
    vchSig[0] = (unsigned char)(nRecId + 27 + (fCompressedPub ? 4 : 0));
    return true;
}

bool CKey::SetCompactSignature(uint256 hash, const std::vector<unsigned char>& vchSig) {
    if (vchSig.size() != 65) return false;
    int nV = vchSig[0];
    if (nV < 27 || nV >= 35) return false;
    // A full reset, not only a fresh EC_KEY: a key reused here must not keep the
    // compressed flag or the loaded state of what it held before.
    Reset();
    ECDSA_SIG* sig = ECDSA_SIG_new();
    BIGNUM* r = BN_bin2bn(&vchSig[1], 32, nullptr);
    BIGNUM* s = BN_bin2bn(&vchSig[33], 32, nullptr);
    if (sig == nullptr || r == nullptr || s == nullptr || !ECDSA_SIG_set0(sig, r, s)) {
        BN_free(r);
        BN_free(s);
        ECDSA_SIG_free(sig);
        return false;
    }
    if (nV >= 31) {
        SetCompressedPubKey();
        nV -= 4;
    }
    const bool ok = ECDSA_SIG_recover_key_GFp(ecKey, sig, hash.begin(), sizeof(hash), nV - 27, 0) == 1;
    ECDSA_SIG_free(sig);
    if (ok) {
        fLoaded = true;
    } else {
        ERR_clear_error();
    }
    return ok;
}

bool CKey::IsValid() const {
    if (!fLoaded) return false;
    if (!EC_KEY_check_key(ecKey)) {
        ERR_clear_error();
        return false;
    }
    bool fCompr = false;
    const CSecret secret = GetSecret(fCompr);
    CKey key2;
    key2.SetSecret(secret, fCompr);
    return GetPubKey() == key2.GetPubKey();
}

bool CKey::CheckSignatureElement(const unsigned char* vch, int len, bool half) {
    const size_t n = len > 0 ? (size_t)len : 0;
    return CompareBigEndian(vch, n, nullptr, 0) > 0 &&
           CompareBigEndian(vch, n, half ? vchMaxModHalfOrder : vchMaxModOrder, 32) <= 0;
}
