// Signature verification through libsecp256k1 must accept exactly what OpenSSL's
// ECDSA_verify(...) == 1 accepts: the chain holds signatures OpenSSL judged. Every case
// runs through the reference (o2i_ECPublicKey, then ECDSA_verify) and through every fast
// path (CKey::SetPubKey then Verify, CPubKey::Verify straight from the bytes as scripts and
// block signatures use it, and the byte-level verifier), which must agree.
// The reference uses the 1.0-style EC_KEY calls, deprecated in OpenSSL 3.
#define OPENSSL_SUPPRESS_DEPRECATED

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <thread>
#include <vector>

#include <openssl/bn.h>
#include <openssl/ec.h>
#include <openssl/ecdsa.h>
#include <openssl/err.h>
#include <openssl/obj_mac.h>

#include "crypto/key.h"
#include "crypto/secp256k1_verify.h"
#include "crypto/sighash.h"
#include "support/hash.h"
#include "support/strencodings.h"

namespace {

typedef std::vector<unsigned char> Bytes;

bool ReferenceVerify(const Bytes& pubkey, const uint256& hash, const Bytes& sig) {
    EC_KEY* key = EC_KEY_new_by_curve_name(NID_secp256k1);
    const unsigned char* p = pubkey.data();
    bool ok = false;
    if (!pubkey.empty() && o2i_ECPublicKey(&key, &p, (long)pubkey.size()))
        ok = ECDSA_verify(0, hash.begin(), 32, sig.data(), (int)sig.size(), key) == 1;
    EC_KEY_free(key);
    ERR_clear_error();
    return ok;
}

const Bytes kOrder = ParseHex("fffffffffffffffffffffffffffffffebaaedce6af48a03bbfd25e8cd0364141");
const Bytes kFieldPrime = ParseHex("fffffffffffffffffffffffffffffffffffffffffffffffffffffffefffffc2f");

// Big-endian arithmetic through OpenSSL's big numbers (minimal form, empty for zero).
Bytes BigOp(const Bytes& a, const Bytes& b, bool add) {
    BIGNUM* x = BN_bin2bn(a.data(), (int)a.size(), nullptr);
    BIGNUM* y = BN_bin2bn(b.data(), (int)b.size(), nullptr);
    BIGNUM* z = BN_new();
    add ? BN_add(z, x, y) : BN_sub(z, x, y);
    Bytes out(BN_num_bytes(z));
    BN_bn2bin(z, out.data());
    BN_free(x);
    BN_free(y);
    BN_free(z);
    return out;
}

Bytes Strip(Bytes v) {
    while (!v.empty() && v[0] == 0) v.erase(v.begin());
    return v;
}

Bytes DERLength(size_t len) {
    if (len < 0x80) return {(unsigned char)len};
    if (len < 0x100) return {0x81, (unsigned char)len};
    return {0x82, (unsigned char)(len >> 8), (unsigned char)len};
}

Bytes Wrap(unsigned char tag, const Bytes& content) {
    Bytes out{tag};
    const Bytes len = DERLength(content.size());
    out.insert(out.end(), len.begin(), len.end());
    out.insert(out.end(), content.begin(), content.end());
    return out;
}

// The minimal INTEGER content of a non-negative number.
Bytes IntContent(const Bytes& value) {
    Bytes v = Strip(value);
    if (v.empty() || (v[0] & 0x80)) v.insert(v.begin(), 0);
    return v;
}

Bytes Concat(const Bytes& a, const Bytes& b) {
    Bytes out = a;
    out.insert(out.end(), b.begin(), b.end());
    return out;
}

Bytes DER(const Bytes& r, const Bytes& s) {
    return Wrap(0x30, Concat(Wrap(0x02, IntContent(r)), Wrap(0x02, IntContent(s))));
}

struct Signature { Bytes r, s; };

Signature ParseOwnDER(const Bytes& sig) {
    const size_t rLen = sig[3];
    const size_t sLen = sig[5 + rLen];
    return {Bytes(sig.begin() + 4, sig.begin() + 4 + rLen), Bytes(sig.begin() + 6 + rLen, sig.begin() + 6 + rLen + sLen)};
}

struct SigCase { std::string name; Bytes sig; };

// Valid, malleated and malformed encodings of one signature (r, s).
std::vector<SigCase> Variants(const Signature& sig) {
    const Bytes& r = sig.r;
    const Bytes& s = sig.s;
    const Bytes rInt = Wrap(0x02, IntContent(r)), sInt = Wrap(0x02, IntContent(s));
    std::vector<SigCase> v;
    v.push_back({"valid", DER(r, s)});
    v.push_back({"high S", DER(r, BigOp(kOrder, s, false))});
    v.push_back({"padded R", Wrap(0x30, Concat(Wrap(0x02, Concat({0}, IntContent(r))), sInt))});
    v.push_back({"padded S", Wrap(0x30, Concat(rInt, Wrap(0x02, Concat({0}, IntContent(s)))))});
    v.push_back({"trailing 00", Concat(DER(r, s), {0x00})});
    v.push_back({"trailing 01", Concat(DER(r, s), {0x01})});
    v.push_back({"trailing in sequence", Wrap(0x30, Concat(Concat(rInt, sInt), {0x00}))});
    const Bytes valid = DER(r, s);
    v.push_back({"truncated", Bytes(valid.begin(), valid.end() - 1)});
    v.push_back({"empty", {}});
    v.push_back({"only tag", {0x30}});
    v.push_back({"long-form sequence length", Concat(Concat({0x30, 0x81}, {(unsigned char)(rInt.size() + sInt.size())}), Concat(rInt, sInt))});
    v.push_back({"two-byte sequence length", Concat(Concat({0x30, 0x82, 0x00}, {(unsigned char)(rInt.size() + sInt.size())}), Concat(rInt, sInt))});
    v.push_back({"indefinite length", Concat(Concat({0x30, 0x80}, Concat(rInt, sInt)), {0x00, 0x00})});
    v.push_back({"long-form R length", Wrap(0x30, Concat(Concat({0x02, 0x81, (unsigned char)IntContent(r).size()}, IntContent(r)), sInt))});
    v.push_back({"set tag", Wrap(0x31, Concat(rInt, sInt))});
    v.push_back({"bit-string R", Wrap(0x30, Concat(Wrap(0x03, IntContent(r)), sInt))});
    v.push_back({"swapped", DER(s, r)});
    v.push_back({"r zero", DER({}, s)});
    v.push_back({"s zero", DER(r, {})});
    v.push_back({"empty R", Wrap(0x30, Concat({0x02, 0x00}, sInt))});
    v.push_back({"r = n", DER(kOrder, s)});
    v.push_back({"s = n", DER(r, kOrder)});
    v.push_back({"r + n", DER(BigOp(r, kOrder, true), s)});
    v.push_back({"s + n", DER(r, BigOp(s, kOrder, true))});
    v.push_back({"r = p", DER(kFieldPrime, s)});
    v.push_back({"negative R", Wrap(0x30, Concat(Wrap(0x02, Bytes{(unsigned char)(0x80 | r.back())}), sInt))});
    v.push_back({"negated S bytes", Wrap(0x30, Concat(rInt, Wrap(0x02, Concat({0xff}, IntContent(s)))))});
    v.push_back({"r 40 bytes", DER(Concat(Bytes(8, 0x01), Strip(r)), s)});
    v.push_back({"extra integer", Wrap(0x30, Concat(Concat(rInt, sInt), Wrap(0x02, {0x01})))});
    v.push_back({"one integer", Wrap(0x30, rInt)});
    return v;
}

struct KeyForm { std::string name; Bytes pubkey; };

// The encodings o2i_ECPublicKey may see for one key, valid and not.
std::vector<KeyForm> KeyForms(const CKey& key) {
    CKey compressedKey = key, plainKey;
    bool fCompressed;
    plainKey.SetSecret(key.GetSecret(fCompressed));
    compressedKey.SetCompressedPubKey();
    const Bytes plain = plainKey.GetPubKey().Raw();
    const Bytes compressed = compressedKey.GetPubKey().Raw();
    Bytes hybrid = plain, hybridWrong = plain, notOnCurve = plain, negated = plain, tag05 = plain;
    hybrid[0] = 6 + (plain[64] & 1);
    hybridWrong[0] = 7 - (plain[64] & 1);
    notOnCurve[64] ^= 1;
    tag05[0] = 5;
    const Bytes negY = BigOp(kFieldPrime, Bytes(plain.begin() + 33, plain.end()), false);
    std::copy(negY.begin(), negY.end(), negated.begin() + 33 + (32 - negY.size()));
    Bytes compressedAs04 = compressed, compressedTrailing = compressed;
    compressedAs04[0] = 4;
    compressedTrailing.push_back(0);
    return {
        {"compressed", compressed}, {"uncompressed", plain}, {"hybrid", hybrid},
        {"hybrid wrong parity", hybridWrong}, {"negated point", negated}, {"not on curve", notOnCurve},
        {"tag 05", tag05}, {"compressed with 04 tag", compressedAs04},
        {"compressed with trailing byte", compressedTrailing},
        {"uncompressed truncated", Bytes(plain.begin(), plain.end() - 1)},
    };
}

class VerifyDifferential : public ::testing::Test {
protected:
    // Runs one case through all three verifiers; returns the reference's verdict.
    bool Check(const std::string& label, const Bytes& pubkey, const uint256& hash, const Bytes& sig) {
        const bool expected = ReferenceVerify(pubkey, hash, sig);
        CKey key;
        key.SetPubKey(CPubKey(pubkey));
        EXPECT_EQ(key.Verify(hash, sig), expected) << label;
        EXPECT_EQ(CPubKey(pubkey).Verify(hash, sig), expected) << label;
        const bool infinity = pubkey.size() == 1 && pubkey[0] == 0;
        if (!infinity) {
            EXPECT_EQ(secp256k1_verify::VerifyDER(pubkey.data(), pubkey.size(), hash.begin(), sig.data(), sig.size()),
                      expected) << label;
        }
        ++cases;
        accepted += expected;
        return expected;
    }

    int cases = 0;
    int accepted = 0;
};

}  // namespace

TEST_F(VerifyDifferential, MalformedAndMalleatedSignaturesAgree) {
    std::mt19937 rng(20260101);
    std::uniform_int_distribution<int> byte(0, 255);
    int validAccepted = 0;
    for (int k = 0; k < 24; k++) {
        CKey key;
        key.MakeNewKey(k % 2 == 0);
        CKey stranger;
        stranger.MakeNewKey(true);
        const uint256 hash = Hash256(&k, &k + 1);
        const int other = k + 1000;
        const uint256 otherHash = Hash256(&other, &other + 1);
        Bytes own;
        ASSERT_TRUE(key.Sign(hash, own));
        const Signature sig = ParseOwnDER(own);
        Bytes foreign;
        ASSERT_TRUE(stranger.Sign(hash, foreign));

        for (const KeyForm& form : KeyForms(key)) {
            for (const SigCase& c : Variants(sig)) {
                const bool ok = Check(form.name + " / " + c.name, form.pubkey, hash, c.sig);
                if (c.name == "valid" || c.name == "high S") {
                    const bool validForm = form.name == "compressed" || form.name == "uncompressed" || form.name == "hybrid";
                    EXPECT_EQ(ok, validForm) << form.name << " / " << c.name;
                    validAccepted += ok;
                    Check(form.name + " / " + c.name + " / wrong hash", form.pubkey, otherHash, c.sig);
                }
            }
            Check(form.name + " / other signer", form.pubkey, hash, foreign);
            // Random damage to the valid signature: byte changes, cuts and insertions.
            for (int m = 0; m < 12; m++) {
                Bytes damaged = own;
                const size_t at = rng() % damaged.size();
                switch (m % 3) {
                case 0: damaged[at] ^= (unsigned char)(1 + rng() % 255); break;
                case 1: damaged.erase(damaged.begin() + at); break;
                default: damaged.insert(damaged.begin() + at, (unsigned char)byte(rng)); break;
                }
                Check(form.name + " / damaged " + std::to_string(m), form.pubkey, hash, damaged);
            }
        }
    }
    // Random bytes as key and signature.
    for (int i = 0; i < 200; i++) {
        Bytes pubkey(i % 2 ? 33 : 65), sig(rng() % 80);
        for (auto& b : pubkey) b = (unsigned char)byte(rng);
        pubkey[0] = (unsigned char)(2 + rng() % 6);
        for (auto& b : sig) b = (unsigned char)byte(rng);
        if (!sig.empty()) sig[0] = 0x30;
        Check("random " + std::to_string(i), pubkey, uint256(i), sig);
    }
    EXPECT_EQ(validAccepted, 24 * 3 * 2);
    EXPECT_GT(cases, 10000);
    EXPECT_LT(accepted, cases / 10);
}

TEST_F(VerifyDifferential, PointAtInfinityKeepsOpenSSLVerdict) {
    // o2i_ECPublicKey accepts the one-byte encoding of the point at infinity, and OpenSSL
    // then accepts (x(e*G) mod n, 1) for hash e. Odd, but the chain's verdicts stand.
    const Bytes infinity{0x00};
    const uint256 hash = Hash256(infinity.begin(), infinity.end());
    Bytes e(hash.begin(), hash.end());
    CKey point;
    ASSERT_TRUE(point.SetSecret(CSecret(e.begin(), e.end())));
    const Bytes uncompressed = point.GetPubKey().Raw();
    const Bytes x(uncompressed.begin() + 1, uncompressed.begin() + 33);
    const Bytes forged = DER(x, {0x01});
    const Bytes forgedHighS = DER(x, BigOp(kOrder, {0x01}, false));

    ASSERT_TRUE(Check("forged", infinity, hash, forged));
    EXPECT_TRUE(Check("forged, high S", infinity, hash, forgedHighS));
    EXPECT_FALSE(Check("forged, other hash", infinity, uint256(7), forged));
    EXPECT_FALSE(Check("forged, trailing byte", infinity, hash, Concat(forged, {0})));
    EXPECT_FALSE(secp256k1_verify::VerifyDER(infinity.data(), infinity.size(), hash.begin(), forged.data(), forged.size()));
}

TEST_F(VerifyDifferential, RecoveredKeysAgree) {
    // Keys made by recovery reach Verify without o2i_ECPublicKey.
    CKey signer;
    signer.MakeNewKey(false);
    for (int i = 0; i < 8; i++) {
        const uint256 hash(i + 1);
        Bytes compact, der;
        ASSERT_TRUE(signer.SignCompact(hash, compact));
        ASSERT_TRUE(signer.Sign(hash, der));
        CKey recovered;
        ASSERT_TRUE(recovered.SetCompactSignature(hash, compact));
        const Bytes pubkey = recovered.GetPubKey().Raw();
        EXPECT_EQ(recovered.Verify(hash, der), ReferenceVerify(pubkey, hash, der));
        EXPECT_TRUE(recovered.Verify(hash, der));
    }
}

TEST_F(VerifyDifferential, ARememberedKeyAnswersOnlyForItsOwnEncoding) {
    // A thread remembers the keys it parsed. The other point of the same x (the other
    // parity tag), the same point uncompressed, a changed last byte and a run of other
    // keys all come between uses of one key, on two threads. Each verdict must be the
    // reference's.
    CKey signer;
    signer.MakeNewKey(true);
    const uint256 hash(42);
    Bytes sig;
    ASSERT_TRUE(signer.Sign(hash, sig));
    const std::vector<KeyForm> forms = KeyForms(signer);
    Bytes otherParity = forms[0].pubkey;
    otherParity[0] ^= 1;
    Bytes lastByteChanged = forms[0].pubkey;
    lastByteChanged[32] ^= 1;
    std::vector<Bytes> keys{forms[0].pubkey, otherParity, forms[1].pubkey, lastByteChanged};
    for (const KeyForm& form : forms) keys.push_back(form.pubkey);
    for (int i = 0; i < 64; i++) {
        CKey other;
        other.MakeNewKey(i % 2 == 0);
        keys.push_back(other.GetPubKey().Raw());
    }
    std::vector<bool> expected;
    for (const Bytes& key : keys) expected.push_back(ReferenceVerify(key, hash, sig));
    ASSERT_TRUE(expected[0]);
    ASSERT_FALSE(expected[1]);

    auto run = [&](std::vector<std::string>& failures) {
        for (int round = 0; round < 3; round++)
            for (size_t k = 0; k < keys.size(); k++)
                for (size_t j : {k, size_t(0), k}) {
                    if (CPubKey(keys[j]).Verify(hash, sig) != expected[j])
                        failures.push_back("round " + std::to_string(round) + ", key " + std::to_string(j) +
                                           " after key " + std::to_string(k));
                }
    };
    std::vector<std::string> here, there;
    std::thread other([&] { run(there); });
    run(here);
    other.join();
    EXPECT_TRUE(here.empty()) << here.front();
    EXPECT_TRUE(there.empty()) << there.front();
}

namespace {

uint256 TextHash(const std::string& text) { return Hash256(text.begin(), text.end()); }

}  // namespace

// Signatures are made by libsecp256k1; what it makes must be what OpenSSL has always taken
// and what peers relay: the reference verifier accepts them, they are strict DER with a low
// S (canonical with a hash-type byte), every fast path accepts them, the nonce is
// deterministic (the same hash and key sign alike, other hashes differently), and the public
// key SetSecret derives is the point OpenSSL's own multiplication gives.
TEST(SignedHere, SignaturesAreCanonicalAndTheReferenceAcceptsThem) {
    EC_GROUP* group = EC_GROUP_new_by_curve_name(NID_secp256k1);
    ASSERT_NE(group, nullptr);
    for (int k = 0; k < 24; k++) {
        const bool fCompressed = k % 2 == 0;
        CKey key;
        key.MakeNewKey(fCompressed);
        bool fCompr = false;
        const CSecret secret = key.GetSecret(fCompr);

        // The point of the secret through OpenSSL alone.
        BIGNUM* scalar = BN_bin2bn(secret.data(), (int)secret.size(), nullptr);
        EC_POINT* point = EC_POINT_new(group);
        ASSERT_TRUE(EC_POINT_mul(group, point, scalar, nullptr, nullptr, nullptr));
        Bytes expected(fCompressed ? 33 : 65);
        ASSERT_EQ(EC_POINT_point2oct(group, point, fCompressed ? POINT_CONVERSION_COMPRESSED : POINT_CONVERSION_UNCOMPRESSED,
                                     expected.data(), expected.size(), nullptr),
                  expected.size());
        EC_POINT_free(point);
        BN_free(scalar);
        CKey rebuilt;
        ASSERT_TRUE(rebuilt.SetSecret(secret, fCompressed));
        EXPECT_EQ(rebuilt.GetPubKey().Raw(), expected) << k;
        EXPECT_TRUE(rebuilt.IsValid());

        const Bytes pubkey = key.GetPubKey().Raw();
        for (int m = 0; m < 8; m++) {
            const uint256 hash = TextHash("signed " + std::to_string(k) + "/" + std::to_string(m));
            Bytes sig;
            ASSERT_TRUE(rebuilt.Sign(hash, sig));
            EXPECT_TRUE(ReferenceVerify(pubkey, hash, sig)) << k << "/" << m;
            EXPECT_TRUE(key.Verify(hash, sig));
            EXPECT_TRUE(CPubKey(pubkey).Verify(hash, sig));
            EXPECT_TRUE(secp256k1_verify::VerifyDER(pubkey.data(), pubkey.size(), hash.begin(), sig.data(), sig.size()));
            Bytes withType = sig;
            withType.push_back(1);  // SIGHASH_ALL
            EXPECT_TRUE(IsCanonicalSignature(withType)) << HexStr(sig);

            Bytes again;
            ASSERT_TRUE(key.Sign(hash, again));
            EXPECT_EQ(again, sig) << "deterministic nonce";
            const uint256 other = TextHash("other " + std::to_string(k) + "/" + std::to_string(m));
            Bytes sigOther;
            ASSERT_TRUE(key.Sign(other, sigOther));
            EXPECT_NE(sigOther, sig);
            EXPECT_FALSE(ReferenceVerify(pubkey, other, sig));
        }
    }
    EC_GROUP_free(group);
}

TEST(SignedHere, CompactSignaturesRecoverThroughOpenSSL) {
    // The recovery id libsecp256k1 reports must be the one OpenSSL's recovery needs.
    for (int k = 0; k < 16; k++) {
        CKey key;
        key.MakeNewKey(k % 2 == 0);
        const uint256 hash = TextHash("compact " + std::to_string(k));
        Bytes sig;
        ASSERT_TRUE(key.SignCompact(hash, sig));
        ASSERT_EQ(sig.size(), 65u);
        EXPECT_TRUE(CKey::CheckSignatureElement(&sig[33], 32, true)) << "low S";
        CKey recovered;
        ASSERT_TRUE(recovered.SetCompactSignature(hash, sig));
        EXPECT_EQ(recovered.GetPubKey(), key.GetPubKey()) << k;
    }
}

TEST(SignedHere, AKeyWithoutASecretSignsNothing) {
    CKey signer;
    signer.MakeNewKey(true);
    CKey publicOnly;
    ASSERT_TRUE(publicOnly.SetPubKey(signer.GetPubKey()));
    Bytes sig{1, 2, 3};
    EXPECT_FALSE(publicOnly.Sign(TextHash("nothing"), sig));
    EXPECT_TRUE(sig.empty());
    EXPECT_FALSE(publicOnly.SignCompact(uint256(uint64_t(5)), sig));
}
