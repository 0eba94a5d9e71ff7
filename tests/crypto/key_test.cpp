// Key pairs, DER and compact signatures, private-key records and key identifiers.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "crypto/key.h"
#include "support/hash.h"
#include "support/streams.h"
#include "support/strencodings.h"

namespace {

CSecret SecretFromHex(const std::string& hex) {
    const std::vector<unsigned char> bytes = ParseHex(hex);
    return CSecret(bytes.begin(), bytes.end());
}

uint256 HashOf(const std::string& text) { return Hash256(text.begin(), text.end()); }

// The order n is odd, so this is (n - 1) / 2, the largest S that counts as low. Doubling its last
// byte a0 gives 140 in hex, matching the 0140 at the end of n - 1.
const std::string kHalfOrderHex = "7fffffffffffffffffffffffffffffff5d576e7357a4501ddfe92f46681b20a0";
// n - 1, the largest valid secret; n itself, on the next line, is the first value out of range.
const std::string kMaxOrderHex = "fffffffffffffffffffffffffffffffebaaedce6af48a03bbfd25e8cd0364140";
const std::string kOrderHex = "fffffffffffffffffffffffffffffffebaaedce6af48a03bbfd25e8cd0364141";

// The S value of a DER signature as produced by Sign (no validation beyond the layout).
std::vector<unsigned char> DERSignatureS(const std::vector<unsigned char>& sig) {
    // The layout is 30 len 02 rLen R 02 sLen S, so R starts at index 4 and the length of S follows
    // R and one tag byte. With rLen = 33 the tag is at 37, sLen at 38 and S starts at 39.
    const size_t rLen = sig[3];
    const size_t sLen = sig[4 + rLen + 1];
    return std::vector<unsigned char>(sig.begin() + 4 + rLen + 2, sig.begin() + 4 + rLen + 2 + sLen);
}

// Fails if fn returns normally or the text differs. An exception of another type is not caught
// here and goes on to gtest. The comparison is by content, since message is a std::string.
void ExpectKeyError(const std::function<void()>& fn, const std::string& message) {
    try {
        fn();
        ADD_FAILURE() << "no key_error, expected: " << message;
    } catch (const key_error& e) {
        EXPECT_EQ(e.what(), message);
    }
}

}  // namespace

TEST(Key, SecretMustBeAValid32ByteScalar) {
    // One key object takes all the refused secrets and then a good one, so a failed SetSecret must
    // leave it usable.
    CKey key;
    ExpectKeyError([&] { key.SetSecret(CSecret(31, 1)); }, "CKey::SetSecret() : secret must be 32 bytes");
    ExpectKeyError([&] { key.SetSecret(CSecret(33, 1)); }, "CKey::SetSecret() : secret must be 32 bytes");
    // Zero would give the point at infinity and n is no scalar; OpenSSL takes both.
    ExpectKeyError([&] { key.SetSecret(CSecret(32, 0)); }, "CKey::SetSecret() : EC_KEY_regenerate_key failed");
    ExpectKeyError([&] { key.SetSecret(SecretFromHex(kOrderHex)); },
                   "CKey::SetSecret() : EC_KEY_regenerate_key failed");
    EXPECT_TRUE(key.SetSecret(SecretFromHex(kMaxOrderHex)));
    EXPECT_TRUE(key.IsValid());
}

TEST(Key, SmallSecretComesBackAs32BytesWithLeadingZero) {
    // Only the last 4 of the 32 bytes are nonzero. A secret handled as a number loses its 28
    // leading zeros, so GetSecret has to put them back for the comparison to hold.
    const CSecret secret = SecretFromHex("00000000000000000000000000000000000000000000000000000000deadbeef");
    CKey key;
    ASSERT_TRUE(key.SetSecret(secret, true));
    bool fCompressed = false;
    const CSecret back = key.GetSecret(fCompressed);
    EXPECT_EQ(back, secret);
    EXPECT_TRUE(fCompressed);

    // The generator is the public key of the secret 1.
    CKey one;
    one.SetSecret(SecretFromHex("0000000000000000000000000000000000000000000000000000000000000001"), true);
    // The prefix is 02 because the generator's Y is even. This pins the result to a known point,
    // where a round trip alone would accept any consistent mapping.
    EXPECT_EQ(one.GetPubKey().Raw(), ParseHex("0279be667ef9dcbbac55a06295ce870b07029bfcdb2dce28d959f2815b16f81798"));
}

TEST(Key, CompressedFlagSelectsEncodingOfTheSamePoint) {
    CKey gen;
    gen.MakeNewKey(false);
    bool fCompressed = false;
    // Both keys below are loaded from this one secret, so any difference between their public keys
    // comes from the flag alone.
    const CSecret secret = gen.GetSecret(fCompressed);

    CKey plain, compressed;
    plain.SetSecret(secret);
    compressed.SetSecret(secret, true);
    const std::vector<unsigned char> full = plain.GetPubKey().Raw();
    const std::vector<unsigned char> shortForm = compressed.GetPubKey().Raw();
    ASSERT_EQ(full.size(), 65u);
    ASSERT_EQ(shortForm.size(), 33u);
    EXPECT_FALSE(plain.IsCompressed());
    EXPECT_TRUE(compressed.IsCompressed());
    // Bytes 1 to 32 hold X in both encodings; the 65-byte form then adds Y.
    EXPECT_TRUE(std::equal(full.begin() + 1, full.begin() + 33, shortForm.begin() + 1));
    // The short prefix carries the parity of Y, whose lowest bit sits in the last byte of the long
    // form: a Y ending in b8 gives 2, one ending in b9 gives 3.
    EXPECT_EQ(shortForm[0], 2 + (full[64] & 1));

    // The flag is sticky: a 33-byte public key first, then the secret with the default
    // argument, as the encrypted key store rebuilds its keys.
    CKey rebuilt;
    ASSERT_TRUE(rebuilt.SetPubKey(compressed.GetPubKey()));
    // SetSecret's default argument must not clear the flag that the 33-byte public key has set, or
    // the key would come back in the long encoding and with another identifier.
    ASSERT_TRUE(rebuilt.SetSecret(secret));
    EXPECT_TRUE(rebuilt.IsCompressed());
    EXPECT_EQ(rebuilt.GetPubKey(), compressed.GetPubKey());

    // A 65-byte key leaves the flag as it was.
    CKey keep;
    keep.SetCompressedPubKey();
    ASSERT_TRUE(keep.SetPubKey(plain.GetPubKey()));
    EXPECT_TRUE(keep.IsCompressed());
}

TEST(Key, CopiesKeepCompressionAndKeyMaterial) {
    CKey key;
    key.MakeNewKey(true);
    CKey constructed(key);
    CKey assigned;
    // The target already holds an uncompressed key, so the assignment has to replace both the flag
    // and the key material.
    assigned.MakeNewKey(false);
    assigned = key;
    const uint256 hash = HashOf("copies");
    for (const CKey* copy : {&constructed, &assigned}) {
        EXPECT_TRUE(copy->IsCompressed());
        EXPECT_EQ(copy->GetPubKey(), key.GetPubKey());
        EXPECT_EQ(copy->GetPubKey().size(), 33u);
        std::vector<unsigned char> sig;
        ASSERT_TRUE(copy->SignCompact(hash, sig));
        // The header byte is 27 plus the recovery id 0 to 3, plus 4 for a compressed key, hence 31
        // to 34.
        EXPECT_GE(sig[0], 31);
        EXPECT_LE(sig[0], 34);
        ASSERT_TRUE(copy->Sign(hash, sig));
        // The copy signs and the original verifies, which shows that the secret itself was carried
        // over and not just the public part.
        EXPECT_TRUE(key.Verify(hash, sig));
    }
}

TEST(Key, AssigningAnEmptyKeyDropsTheOldSecret) {
    CKey key;
    key.MakeNewKey(true);
    // Assigning from an empty key must clear the target, not leave it unchanged: the old secret
    // and the compressed flag both have to go.
    key = CKey();
    EXPECT_TRUE(key.IsNull());
    EXPECT_FALSE(key.IsCompressed());
    bool fCompressed;
    ExpectKeyError([&] { key.GetSecret(fCompressed); }, "CKey::GetSecret() : EC_KEY_get0_private_key failed");
    ExpectKeyError([&] { key.GetPubKey(); }, "CKey::GetPubKey() : i2o_ECPublicKey failed");
}

TEST(Key, EverySignatureHasLowSAndVerifies) {
    CKey key;
    key.MakeNewKey(false);
    CKey other;
    other.MakeNewKey(false);
    // Without normalisation about half of all S values would lie above n/2, so 200 signatures that
    // are all low by chance are practically impossible.
    for (int i = 0; i < 200; i++) {
        const uint256 hash = HashOf("message " + std::to_string(i));
        std::vector<unsigned char> sig;
        ASSERT_TRUE(key.Sign(hash, sig));
        const std::vector<unsigned char> s = DERSignatureS(sig);
        ASSERT_TRUE(CKey::CheckSignatureElement(s.data(), (int)s.size(), true)) << i;
        EXPECT_TRUE(key.Verify(hash, sig));
        // Accepting the right signature is not enough: the same bytes must fail for another
        // message and, on the next line, for another key.
        EXPECT_FALSE(key.Verify(HashOf("other " + std::to_string(i)), sig));
        EXPECT_FALSE(other.Verify(hash, sig));
    }
}

TEST(Key, VerifyNeedsAPublicKey) {
    CKey signer;
    signer.MakeNewKey(true);
    const uint256 hash = HashOf("nokey");
    std::vector<unsigned char> sig;
    ASSERT_TRUE(signer.Sign(hash, sig));
    CKey empty;
    EXPECT_FALSE(empty.Verify(hash, sig));
    // sig still holds the valid signature from above, so the empty check that follows proves that
    // a failed Sign clears its output.
    EXPECT_FALSE(empty.Sign(hash, sig));
    EXPECT_TRUE(sig.empty());

    // The cached verification key follows every change of the key.
    CKey reused;
    reused.MakeNewKey(false);
    ASSERT_TRUE(signer.Sign(hash, sig));
    // This call also makes the key verify once with its old point, so the later results show
    // whether SetPubKey and Reset replace what was kept for verification.
    EXPECT_FALSE(reused.Verify(hash, sig));
    ASSERT_TRUE(reused.SetPubKey(signer.GetPubKey()));
    EXPECT_TRUE(reused.Verify(hash, sig));
    reused.Reset();
    EXPECT_FALSE(reused.Verify(hash, sig));
}

TEST(Key, CompactSignatureRecoversTheSigner) {
    for (bool fCompressed : {false, true}) {
        CKey key;
        key.MakeNewKey(fCompressed);
        // Several messages, since the recovery id depends on the nonce point and a single
        // signature would exercise just one header value.
        for (int i = 0; i < 16; i++) {
            const uint256 hash = HashOf("compact " + std::to_string(i));
            std::vector<unsigned char> sig;
            ASSERT_TRUE(key.SignCompact(hash, sig));
            ASSERT_EQ(sig.size(), 65u);
            EXPECT_GE(sig[0], fCompressed ? 31 : 27);
            EXPECT_LE(sig[0], fCompressed ? 34 : 30);

            CKey recovered;
            // The public key is computed from the hash and signature alone. The header supplies
            // the encoding, so the recovered object gets the right compressed flag without being
            // told.
            ASSERT_TRUE(recovered.SetCompactSignature(hash, sig));
            EXPECT_EQ(recovered.GetPubKey().GetID(), key.GetPubKey().GetID());
            EXPECT_EQ(recovered.IsCompressed(), fCompressed);

            CKey wrong;
            // Recovery with another hash may well succeed, because it computes some key and has
            // nothing to compare it with. So success is allowed here, and only the identity must
            // differ; callers have to compare the identifier themselves.
            if (wrong.SetCompactSignature(HashOf("not it"), sig)) {
                EXPECT_NE(wrong.GetPubKey().GetID(), key.GetPubKey().GetID());
            }
        }
    }
}

TEST(Key, CompactSignatureWithHighSStillRecovers) {
    // (r, n - s) is the same signature with R mirrored, so the parity bit of the id flips.
    CKey key;
    key.MakeNewKey(true);
    const uint256 hash = HashOf("high s");
    std::vector<unsigned char> sig;
    ASSERT_TRUE(key.SignCompact(hash, sig));
    const std::vector<unsigned char> n = ParseHex(kOrderHex);
    std::vector<unsigned char> high = sig;
    // Big-endian subtraction n - S from the lowest byte up, with S at bytes 33 to 64 of the
    // signature. For example, 0x41 - 0x50 = -15 sets the borrow and stores 241, and the next
    // higher byte is reduced by one.
    int borrow = 0;
    for (int i = 31; i >= 0; i--) {
        int d = n[i] - sig[33 + i] - borrow;
        borrow = d < 0;
        high[33 + i] = (unsigned char)(d + (borrow ? 256 : 0));
    }
    // Flips the lowest bit of the recovery id and keeps the compressed range: 31 becomes 32, and
    // 32 becomes 31.
    high[0] = (unsigned char)(31 + ((sig[0] - 31) ^ 1));
    // Exactly one of the two halves is above n/2.
    EXPECT_NE(CKey::CheckSignatureElement(&sig[33], 32, true), CKey::CheckSignatureElement(&high[33], 32, true));
    CKey recovered;
    ASSERT_TRUE(recovered.SetCompactSignature(hash, high));
    EXPECT_EQ(recovered.GetPubKey(), key.GetPubKey());
}

TEST(Key, CompactSignatureRefusesBadSizesAndHeaders) {
    CKey key;
    key.MakeNewKey(false);
    const uint256 hash = HashOf("headers");
    std::vector<unsigned char> sig;
    ASSERT_TRUE(key.SignCompact(hash, sig));
    CKey target;
    // One byte under and one byte over the required 65.
    std::vector<unsigned char> shortSig(sig.begin(), sig.end() - 1), longSig = sig;
    longSig.push_back(0);
    EXPECT_FALSE(target.SetCompactSignature(hash, shortSig));
    EXPECT_FALSE(target.SetCompactSignature(hash, longSig));
    // 26 and 35 lie directly outside the accepted range 27 to 34; 0 and 255 are the extremes of a
    // byte.
    for (int header : {0, 26, 35, 255}) {
        std::vector<unsigned char> bad = sig;
        bad[0] = (unsigned char)header;
        EXPECT_FALSE(target.SetCompactSignature(hash, bad)) << header;
    }
    // Every header in range gives a key of the matching encoding, or no key at all.
    for (int header = 27; header <= 34; header++) {
        std::vector<unsigned char> any = sig;
        any[0] = (unsigned char)header;
        CKey k;
        // Changing the header picks another candidate for R, which may not exist: ids 2 and 3
        // stand for an X of r + n, which fits the field only for very small r. Both outcomes are
        // therefore accepted, but a failure must leave the key null.
        if (k.SetCompactSignature(hash, any)) {
            EXPECT_EQ(k.GetPubKey().size(), header >= 31 ? 33u : 65u) << header;
            EXPECT_EQ(k.IsCompressed(), header >= 31);
        } else {
            EXPECT_TRUE(k.IsNull());
        }
    }
    // A failed recovery leaves nothing of what the key held before.
    CKey reused;
    // Filled beforehand so that there is old material to lose. Zero is not a valid r, so the
    // recovery below is certain to fail.
    reused.MakeNewKey(true);
    std::vector<unsigned char> zeroR = sig;
    std::fill(zeroR.begin() + 1, zeroR.begin() + 33, 0);
    EXPECT_FALSE(reused.SetCompactSignature(hash, zeroR));
    EXPECT_TRUE(reused.IsNull());
}

TEST(Key, CheckSignatureElementBounds) {
    struct Case { std::string hex; bool half; bool expected; };
    // Rows cover zero in several lengths, both sides of n/2 and both sides of n. The value just
    // above n/2 appears twice: refused with half set, accepted without it. A leading 00 does not
    // change the value, whereas a leading 01 makes the number larger than n.
    const Case cases[] = {
        {"", false, false},
        {"00", false, false},
        {"0000000000000000000000000000000000000000000000000000000000000000", true, false},
        {"01", true, true},
        {kHalfOrderHex, true, true},
        {"7fffffffffffffffffffffffffffffff5d576e7357a4501ddfe92f46681b20a1", true, false},
        {"7fffffffffffffffffffffffffffffff5d576e7357a4501ddfe92f46681b20a1", false, true},
        {kMaxOrderHex, false, true},
        {"00" + kMaxOrderHex, false, true},
        {kOrderHex, false, false},
        {"01" + kMaxOrderHex, false, false},
    };
    for (const Case& c : cases) {
        const std::vector<unsigned char> v = ParseHex(c.hex);
        EXPECT_EQ(CKey::CheckSignatureElement(v.data(), (int)v.size(), c.half), c.expected) << c.hex << " " << c.half;
    }
    const std::vector<unsigned char> a = ParseHex("0001ff"), b = ParseHex("01fe");
    // Comparison is by value, not by length or first byte: 0001ff is 511 and 01fe is 510, so the
    // first is greater although it starts with a zero.
    EXPECT_EQ(CompareBigEndian(a.data(), a.size(), b.data(), b.size()), 1);
    EXPECT_EQ(CompareBigEndian(b.data(), b.size(), a.data(), a.size()), -1);
    // 01ff against 0001ff: the extra leading zero makes no difference.
    EXPECT_EQ(CompareBigEndian(a.data() + 1, 2, a.data(), 3), 0);
}

TEST(Key, SetPubKeyRefusesNonPointsAndLeavesKeyEmpty) {
    CKey good;
    good.MakeNewKey(true);
    const std::vector<unsigned char> goodBytes = good.GetPubKey().Raw();
    std::vector<unsigned char> notOnCurve = goodBytes;
    // x = 5: 125 + 7 = 132 is no square mod p, so no point has this x.
    std::fill(notOnCurve.begin() + 1, notOnCurve.end(), 0);
    // X takes bytes 1 to 32, so index 32 is its lowest byte and X becomes 5. The 02 or 03 prefix
    // is left alone, so only the coordinate is at fault.
    notOnCurve[32] = 5;
    const std::vector<std::vector<unsigned char>> bad = {
        {}, notOnCurve, ParseHex("05"), ParseHex("0000"),
        std::vector<unsigned char>(goodBytes.begin(), goodBytes.end() - 1),
    };
    for (const auto& bytes : bad) {
        CKey key;
        // Starts from a full compressed key, so the checks below prove that a refusal removes the
        // old point and resets the flag.
        key.MakeNewKey(true);
        EXPECT_FALSE(key.SetPubKey(CPubKey(bytes)));
        EXPECT_TRUE(key.IsNull());
        EXPECT_FALSE(key.IsCompressed());
    }
}

TEST(Key, PointAtInfinityReencodesWithoutThrowing) {
    // OpenSSL parses the one-byte 00 as the point at infinity (and verification keeps that
    // verdict), but will not encode it; the key must still give back what it was given.
    const std::vector<unsigned char> infinity{0x00};
    CKey key;
    ASSERT_TRUE(key.SetPubKey(CPubKey(infinity)));
    EXPECT_FALSE(key.IsNull());
    EXPECT_FALSE(key.IsCompressed());
    CPubKey pubkey;
    // The assignment sits inside the macro so that pubkey keeps the result for the checks that
    // follow.
    EXPECT_NO_THROW(pubkey = key.GetPubKey());
    EXPECT_EQ(pubkey.Raw(), infinity);
    // Not null and yet not valid: IsNull alone does not show that a key is usable.
    EXPECT_FALSE(key.IsValid());
    CKey copy = key;
    // The copy has to preserve this special case too, since the point cannot be encoded again from
    // its parsed form.
    EXPECT_EQ(copy.GetPubKey().Raw(), infinity);
    CKey reparsed;
    ASSERT_TRUE(reparsed.SetPubKey(pubkey));
    EXPECT_EQ(reparsed.GetPubKey(), pubkey);
}

TEST(Key, IsValidForGeneratedAndReloadedKeys) {
    for (bool fCompressed : {false, true}) {
        CKey key;
        key.MakeNewKey(fCompressed);
        EXPECT_TRUE(key.IsValid());
        CKey reloaded;
        // Setting the flag ahead of the load must do no harm. The wallet layout test below loads a
        // compressed record without it, and the form is then taken from the record.
        if (fCompressed) reloaded.SetCompressedPubKey();
        ASSERT_TRUE(reloaded.SetPrivKey(key.GetPrivKey()));
        EXPECT_TRUE(reloaded.IsValid());
        EXPECT_EQ(reloaded.GetPubKey(), key.GetPubKey());
    }
    CKey publicOnly, empty;
    CKey source;
    source.MakeNewKey(false);
    publicOnly.SetPubKey(source.GetPubKey());
    EXPECT_FALSE(empty.IsValid());
    // With an ordinary public key but no secret, IsValid throws instead of returning false, unlike
    // for an empty key. Code that may hold public-only keys has to expect the exception.
    EXPECT_THROW(publicOnly.IsValid(), key_error);
}

TEST(Key, SetPrivKeyRefusesDamagedRecords) {
    CKey key;
    key.MakeNewKey(false);
    const CPrivKey good = key.GetPrivKey();
    std::vector<CPrivKey> bad;
    bad.push_back(CPrivKey());
    bad.push_back(CPrivKey(good.begin(), good.begin() + 100));
    bad.push_back(CPrivKey(good.begin(), good.end() - 1));
    CPrivKey wrongPub = good;
    // This is the last byte of Y in the uncompressed point, so the record keeps its structure and
    // length and only the key pair is inconsistent.
    wrongPub[wrongPub.size() - 1] ^= 1;  // the stored public key no longer matches
    bad.push_back(wrongPub);
    CPrivKey zeroSecret = good;
    // The secret follows 9 header bytes in the uncompressed record, so it occupies indexes 9 to
    // 40.
    std::fill(zeroSecret.begin() + 9, zeroSecret.begin() + 41, 0);
    bad.push_back(zeroSecret);
    CPrivKey wrongTag = good;
    wrongTag[0] = 0x31;
    bad.push_back(wrongTag);
    for (const CPrivKey& record : bad) {
        CKey target;
        // Each damaged record is loaded over an existing compressed key, which a failed SetPrivKey
        // must clear completely.
        target.MakeNewKey(true);
        EXPECT_FALSE(target.SetPrivKey(record));
        EXPECT_TRUE(target.IsNull());
        EXPECT_FALSE(target.IsCompressed());
    }
}

// The explicit-parameter ECPrivateKey that wallet files hold, with ss for the secret,
// GG for the generator and PP for the public key in the key's point form.
TEST(Key, PrivKeyRecordKeepsTheWalletLayout) {
    const std::string head = "020101" "0420";
    const std::string field =
        "020101" "302c06072a8648ce3d0101" "022100fffffffffffffffffffffffffffffffffffffffffffffffffffffffefffffc2f"
        "3006040100040107";
    const std::string order = "022100" + kOrderHex + "020101";
    const std::string gx = "79be667ef9dcbbac55a06295ce870b07029bfcdb2dce28d959f2815b16f81798";
    const std::string gy = "483ada7726a3c4655da4fbfc0e1108a8fd17b448a68554199c47d08ffb10d4b8";
    struct Layout { bool compressed; size_t size; std::string seq, params, base, pub; };
    // The generator is written in the same form as the public key, so the flag changes the length
    // at two places and with it the enclosing lengths. The outer length confirms the sizes: hex
    // 113 is 275, plus 4 header bytes gives 279; hex d3 is 211, plus 3 gives 214.
    const Layout layouts[] = {
        {false, 279, "30820113", "a081a5" "3081a2", "0441" "04" + gx + gy, "a144" "034200"},
        {true, 214, "3081d3", "a08185" "308182", "0421" "02" + gx, "a124" "032200"},
    };
    for (const Layout& l : layouts) {
        CKey key;
        key.MakeNewKey(l.compressed);
        const CPrivKey record = key.GetPrivKey();
        ASSERT_EQ(record.size(), l.size);
        bool fCompressed;
        const CSecret secret = key.GetSecret(fCompressed);
        const std::vector<unsigned char> pub = key.GetPubKey().Raw();
        // The expected record is assembled in file order: header, secret, curve parameters, public
        // key. Only the secret and the public key come from the key under test; the rest is fixed,
        // so any change in the encoding shows up byte for byte.
        std::vector<unsigned char> expected = ParseHex(l.seq + head);
        expected.insert(expected.end(), secret.begin(), secret.end());
        const std::vector<unsigned char> middle = ParseHex(l.params + field + l.base + order + l.pub);
        expected.insert(expected.end(), middle.begin(), middle.end());
        expected.insert(expected.end(), pub.begin(), pub.end());
        EXPECT_EQ(std::vector<unsigned char>(record.begin(), record.end()), expected) << l.size;

        CKey parsed;
        // No flag is set beforehand, so the compressed form has to be recognised from the record,
        // and writing it again must reproduce the same bytes.
        ASSERT_TRUE(parsed.SetPrivKey(record));
        EXPECT_EQ(parsed.GetPubKey(), key.GetPubKey());
        EXPECT_EQ(parsed.GetSecret(fCompressed), secret);
        EXPECT_EQ(parsed.GetPrivKey(), record);
    }

    // A small secret still fills its 32-byte octet string.
    CKey small;
    small.SetSecret(SecretFromHex("0000000000000000000000000000000000000000000000000000000000000001"));
    const CPrivKey record = small.GetPrivKey();
    ASSERT_EQ(record.size(), 279u);
    // The secret starts at index 9, so its 32nd and last byte is at 40. A shortened number would
    // move the 1 forward and shrink the record.
    EXPECT_EQ(record[8 + 32], 1);
    ExpectKeyError([] { CKey().GetPrivKey(); }, "CKey::GetPrivKey() : i2d_ECPrivateKey failed");
}

TEST(Key, PubKeyIdentifiersAndSerialisation) {
    CKey key;
    key.MakeNewKey(true);
    const CPubKey pub = key.GetPubKey();
    const std::vector<unsigned char> raw = pub.Raw();
    // The identifier hashes the encoded bytes, prefix included, so the compressed and uncompressed
    // forms of one point have different identifiers.
    EXPECT_EQ(pub.GetID(), CKeyID(Hash160(raw)));
    EXPECT_EQ(pub.GetHash(), Hash256(raw.begin(), raw.end()));
    EXPECT_TRUE(pub.IsValid());
    EXPECT_TRUE(pub.IsCompressed());
    // One byte short of the 65-byte form, though the leading 4 is the right prefix for it.
    EXPECT_FALSE(CPubKey(std::vector<unsigned char>(64, 4)).IsValid());

    CDataStream ss(SERIAL_NETWORK, SERIAL_DEFAULT_VERSION);
    ss << pub;
    // One length byte, checked on the next line, followed by the 33 key bytes.
    ASSERT_EQ(ss.size(), 34u);
    EXPECT_EQ((unsigned char)ss[0], 33);
    CPubKey back;
    ss >> back;
    EXPECT_EQ(back, pub);
}

TEST(Key, IdentifiersOrderAsNumbers) {
    // The last byte in memory is the most significant: it decides the order first.
    uint160 low, high;
    // As numbers, low is 255 and high is 1 shifted left by 152 bits. A byte-by-byte comparison
    // from the start of memory would put high first, because 0x00 is less than 0xff.
    low.begin()[0] = 0xff;
    high.begin()[19] = 0x01;
    // high is inserted first, so finding low at the front comes from the ordering and not from the
    // insertion sequence.
    std::map<CKeyID, int> byKey{{CKeyID(high), 2}, {CKeyID(low), 1}};
    EXPECT_EQ(byKey.begin()->second, 1);
    std::map<CScriptID, int> byScript{{CScriptID(high), 2}, {CScriptID(low), 1}};
    EXPECT_EQ(byScript.begin()->second, 1);
    EXPECT_EQ(CKeyID(), CKeyID(uint160(0)));
}

TEST(Key, SetPrivKeyReadsEveryStoredForm) {
    CKey key;
    key.MakeNewKey(false);
    bool fCompressed;
    const CSecret secret = key.GetSecret(fCompressed);
    const std::vector<unsigned char> pub = key.GetPubKey().Raw();
    // Joins prefix, secret, middle and, if asked for, the public key of the outer key. Lengths are
    // not computed: the caller's hex must already match the parts. With the public key the body is
    // hex 74 = 116 bytes; without it, 70 fewer, hex 2e = 46.
    auto record = [&](const std::string& prefix, const CSecret& s, const std::string& middle, bool withPub) {
        std::vector<unsigned char> out = ParseHex(prefix);
        out.insert(out.end(), s.begin(), s.end());
        const std::vector<unsigned char> rest = ParseHex(middle);
        out.insert(out.end(), rest.begin(), rest.end());
        if (withPub) out.insert(out.end(), pub.begin(), pub.end());
        return CPrivKey(out.begin(), out.end());
    };
    // Named-curve forms (RFC 5915), with and without the public key.
    const CPrivKey named = record("307402010104" "20", secret, "a09e43bd81e30186e8" "a144034200", true);
    const CPrivKey namedNoPub = record("302e02010104" "20", secret, "a09e43bd81e30186e8", false);
    for (const CPrivKey& r : {named, namedNoPub}) {
        CKey parsed;
        ASSERT_TRUE(parsed.SetPrivKey(r)) << r.size();
        // Without a stored public key the point has to be computed from the secret, and a fresh
        // key then gives the 65-byte form.
        EXPECT_EQ(parsed.GetPubKey().Raw(), pub);
        // Reading does not preserve the stored form: a named-curve record is written back with
        // explicit parameters.
        EXPECT_EQ(parsed.GetPrivKey(), key.GetPrivKey());
    }

    // Older records hold a secret below 2^248 in 31 bytes.
    CKey small;
    small.SetSecret(SecretFromHex("00ffeeddccbbaa99887766554433221100ffeeddccbbaa998877665544332211"));
    const CPrivKey full = small.GetPrivKey();
    std::vector<unsigned char> shortened(full.begin(), full.end());
    shortened.erase(shortened.begin() + 9);  // the leading zero of the secret
    // Dropping one byte takes the length from hex 0113 to 0112, so only its low byte changes. The
    // octet string length goes from 32 to 31; if either length were left alone, the record would
    // no longer parse.
    shortened[3] -= 1;                        // outer length
    shortened[8] = 31;                        // octet string length
    CKey old;
    ASSERT_TRUE(old.SetPrivKey(CPrivKey(shortened.begin(), shortened.end())));
    EXPECT_EQ(old.GetPubKey(), small.GetPubKey());
    // Writing the key again restores the full 32-byte secret, so old records take the current
    // layout once they are saved.
    EXPECT_EQ(old.GetPrivKey(), full);

    // A valid record on another curve (P-256) is no key here.
    CKey p256;
    // 5 is a valid secret on both curves, so the refusal must come from the curve identifier and
    // not from the range of the secret.
    EXPECT_FALSE(p256.SetPrivKey(record("303102010104" "20",
                                        SecretFromHex("0000000000000000000000000000000000000000000000000000000000000005"),
                                        "a00a06082a8648ce3d030107", false)));
    EXPECT_TRUE(p256.IsNull());
}
