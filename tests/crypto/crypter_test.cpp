// Key encryption: the two passphrase derivations against independently computed keys,
// AES-256-CBC round trips, refusals and wrong-key behaviour, the per-key secret functions
// and the stored form of CMasterKey.
#include "crypto/crypter.h"

#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <openssl/evp.h>
#include <openssl/sha.h>

#include "support/streams.h"

namespace {

typedef std::vector<unsigned char> Bytes;

// Eight bytes is the length the derivation accepts; the refusal test below tries 0, 7 and 9 bytes
// and expects failure for each.
const Bytes kSalt = {0x01, 0x23, 0x45, 0x67, 0x89, 0xab, 0xcd, 0xef};

CSecureBytes Secure(const Bytes& v) { return CSecureBytes(v.begin(), v.end()); }

// Byte i is seed + 13 * i modulo 256, so Pattern(3, 250) is 250, 7, 20. Since 13 is odd, no value
// repeats within 256 bytes, which makes swapped or shifted blocks show up in a comparison. A
// length of 0 gives an empty buffer.
CSecureBytes Pattern(size_t n, unsigned char seed) {
    CSecureBytes v(n);
    for (size_t i = 0; i < n; i++) v[i] = (unsigned char)(seed + i * 13);
    return v;
}

// The SHA-512 chain the derivation is defined as: D = SHA-512(data || salt), then
// rounds - 1 more times D = SHA-512(D); key = D[0..32), IV = D[32..48).
void Sha512Chain(const Bytes& data, unsigned int rounds, Bytes& key, Bytes& iv) {
    Bytes in(data);
    in.insert(in.end(), kSalt.begin(), kSalt.end());
    Bytes d(64);
    SHA512(in.data(), in.size(), d.data());
    // The loop starts at 1 because the hash above is already the first round: rounds = 5 means
    // four more passes here. The digest may overwrite its own input, since SHA512 has read the 64
    // bytes before it writes the result.
    for (unsigned int i = 1; i < rounds; i++) SHA512(d.data(), 64, d.data());
    key.assign(d.begin(), d.begin() + 32);
    iv.assign(d.begin() + 32, d.begin() + 48);
    iv.resize(32, 0);  // the IV buffer is 32 bytes; AES reads its first 16
}

// The scrypt chain of method 1, computed with the library's generic scrypt.
Bytes ScryptChain(const std::string& pass, unsigned int rounds) {
    Bytes salt(kSalt), t(32);
    // At least one pass runs, even for rounds = 0, so the result is never the untouched zero
    // buffer.
    for (unsigned int i = 0; i < std::max(rounds, 1u); i++) {
        // The cost parameters are N = 1024, r = 1 and p = 1, and a memory limit of 0 selects the
        // library default. EXPECT is used because the fatal ASSERT macros return without a value
        // and so compile only in void functions.
        EXPECT_EQ(EVP_PBE_scrypt(pass.data(), pass.size(), salt.data(), salt.size(), 1024, 1, 1, 0,
                                 t.data(), 32),
                  1);
        // The output becomes the salt of the next pass while the passphrase stays the same, so the
        // salt grows from 8 to 32 bytes after the first pass.
        salt = t;
    }
    return t;
}

Bytes EncryptWith(CCrypter& c, const CSecureBytes& plain) {
    Bytes out;
    EXPECT_TRUE(c.Encrypt(plain, out));
    return out;
}

// Two crypters agree on key and IV exactly when they encrypt a two-block message alike.
Bytes Fingerprint(CCrypter& c) { return EncryptWith(c, Pattern(32, 7)); }

// Loads the expected key and IV through SetKey, which bypasses the derivation. A derived crypter
// is then compared with a known key without any access to its private state.
Bytes FingerprintOf(const Bytes& key, const Bytes& iv) {
    CCrypter c;
    EXPECT_TRUE(c.SetKey(Secure(key), iv));
    return Fingerprint(c);
}

TEST(CCrypter, Method0DerivesSha512ChainOfPassphraseAndSalt) {
    const std::string pass = "a passphrase";
    // One round checks only the hash of passphrase plus salt; 2 and 5 would expose a loop that
    // runs one time too many or too few.
    for (unsigned int rounds : {1u, 2u, 5u}) {
        Bytes key, iv;
        Sha512Chain(Bytes(pass.begin(), pass.end()), rounds, key, iv);
        CCrypter c;
        ASSERT_TRUE(c.SetKeyFromPassphrase(CSecureText(pass.c_str()), kSalt, rounds, 0));
        EXPECT_EQ(Fingerprint(c), FingerprintOf(key, iv)) << rounds << " rounds";
    }
}

TEST(CCrypter, Method1FeedsScryptChainIntoSha512Chain) {
    const std::string pass = "a passphrase";
    for (unsigned int rounds : {1u, 2u, 3u}) {
        Bytes key, iv;
        // The 32-byte scrypt result takes the place of the passphrase, and the original salt is
        // appended to it again. The same round count drives both chains: with 3 rounds there are
        // three scrypt passes and then three SHA-512 passes.
        Sha512Chain(ScryptChain(pass, rounds), rounds, key, iv);
        CCrypter c;
        ASSERT_TRUE(c.SetKeyFromPassphrase(CSecureText(pass.c_str()), kSalt, rounds, 1));
        EXPECT_EQ(Fingerprint(c), FingerprintOf(key, iv)) << rounds << " rounds";
    }
}

// The parameter checks must come before anything is written to the stored key. Comparing
// fingerprints before and after the four refused calls shows that neither key nor IV changed,
// which the return values alone would not reveal.
TEST(CCrypter, BadDerivationParametersAreRefusedAndKeepTheEarlierKey) {
    const CSecureText pass("pw");
    const Bytes salt7(7, 1), salt9(9, 1);
    for (unsigned int method : {0u, 1u}) {
        CCrypter c;
        ASSERT_TRUE(c.SetKeyFromPassphrase(pass, kSalt, 1, method));
        const Bytes before = Fingerprint(c);
        EXPECT_FALSE(c.SetKeyFromPassphrase(pass, salt7, 1, method));
        EXPECT_FALSE(c.SetKeyFromPassphrase(pass, salt9, 1, method));
        EXPECT_FALSE(c.SetKeyFromPassphrase(pass, Bytes(), 1, method));
        EXPECT_FALSE(c.SetKeyFromPassphrase(pass, kSalt, 0, method));
        EXPECT_EQ(Fingerprint(c), before) << "method " << method;
    }
}

TEST(CCrypter, UnknownMethodLeavesNoUsableKey) {
    CCrypter c;
    // A working key is set first, so that the later Encrypt failure proves the key was dropped. On
    // a fresh crypter it would fail anyway. Unlike a bad salt or round count, an unknown method
    // costs the caller the earlier key.
    ASSERT_TRUE(c.SetKeyFromPassphrase(CSecureText("pw"), kSalt, 1, 0));
    EXPECT_FALSE(c.SetKeyFromPassphrase(CSecureText("pw"), kSalt, 1, 2));
    // The key was wiped; encrypting under the all-zero remains must not succeed.
    Bytes out = {9};
    EXPECT_FALSE(c.Encrypt(Pattern(32, 1), out));
    EXPECT_EQ(out, Bytes{9});
}

TEST(CCrypter, RoundTripPadsToTheNextBlock) {
    struct Case { size_t plain; size_t cipher; };
    // Padding adds 1 to 16 bytes, so the ciphertext has (n / 16 + 1) * 16 bytes in integer
    // division: 15 gives 16, 100 gives 112. A plaintext that already fills its blocks gains a
    // whole extra one (16 gives 32), and an empty one still yields 16.
    const Case cases[] = {{0, 16}, {1, 16}, {15, 16}, {16, 32}, {31, 32}, {32, 48}, {33, 48}, {100, 112}};
    CCrypter c;
    const CSecureBytes iv = Pattern(32, 2);
    ASSERT_TRUE(c.SetKey(Pattern(32, 1), Bytes(iv.begin(), iv.end())));
    for (const auto& tc : cases) {
        const CSecureBytes plain = Pattern(tc.plain, 3);
        Bytes cipher;
        ASSERT_TRUE(c.Encrypt(plain, cipher)) << tc.plain;
        EXPECT_EQ(cipher.size(), tc.cipher) << tc.plain;
        CSecureBytes back;
        ASSERT_TRUE(c.Decrypt(cipher, back)) << tc.plain;
        EXPECT_EQ(back, plain) << tc.plain;
    }
}

TEST(CCrypter, WithoutKeyNothingIsTouched) {
    CCrypter c;
    // Both outputs start with recognisable contents, because a failing call must leave the
    // caller's buffer as it was, not merely return false.
    Bytes cipher = {1, 2, 3};
    CSecureBytes plain = Secure({4, 5});
    EXPECT_FALSE(c.Encrypt(Pattern(32, 0), cipher));
    // 48 zero bytes are three whole blocks, so the length gives no other reason for the refusal
    // than the absent key.
    EXPECT_FALSE(c.Decrypt(Bytes(48, 0), plain));
    EXPECT_EQ(cipher, (Bytes{1, 2, 3}));
    EXPECT_EQ(plain, Secure({4, 5}));
}

TEST(CCrypter, SetKeyNeedsExactly32ByteKeyAndIV) {
    CCrypter c;
    EXPECT_FALSE(c.SetKey(Pattern(31, 0), Bytes(32, 0)));
    EXPECT_FALSE(c.SetKey(Pattern(33, 0), Bytes(32, 0)));
    // A 16-byte IV is refused even though AES reads no more than 16 bytes: callers must hand over
    // the full 32-byte buffer.
    EXPECT_FALSE(c.SetKey(Pattern(32, 0), Bytes(16, 0)));
    EXPECT_FALSE(c.SetKey(CSecureBytes(), Bytes()));
    Bytes out;
    EXPECT_FALSE(c.Encrypt(Pattern(32, 0), out));  // still no key
    // The earlier refusals do not lock the object; a later call with the right lengths still
    // succeeds.
    EXPECT_TRUE(c.SetKey(Pattern(32, 0), Bytes(32, 0)));
}

TEST(CCrypter, WrongKeyOrDamagedCiphertextNeverYieldsThePlaintext) {
    const CSecureBytes secret = Pattern(32, 42);
    CCrypter good;
    ASSERT_TRUE(good.SetKeyFromPassphrase(CSecureText("right"), kSalt, 1, 0));
    const Bytes cipher = EncryptWith(good, secret);
    ASSERT_EQ(cipher.size(), 48u);

    // A wrong key fails on padding almost always; when the padding happens to look valid
    // the bytes are wrong, which the key stores catch with their length and key checks.
    int refused = 0;
    for (int i = 0; i < 32; i++) {
        CCrypter wrong;
        ASSERT_TRUE(wrong.SetKeyFromPassphrase(CSecureText(("wrong" + std::to_string(i)).c_str()),
                                               kSalt, 1, 0));
        // A fresh buffer per attempt makes the empty() check below meaningful: a refused Decrypt
        // must leave no partial plaintext behind.
        CSecureBytes out;
        if (!wrong.Decrypt(cipher, out)) {
            refused++;
            EXPECT_TRUE(out.empty());
        } else {
            EXPECT_NE(out, secret);
        }
    }
    // Random last blocks pass the padding check about once in 256 tries, so nearly all 32 attempts
    // should be refused and 24 leaves wide room. Passphrases and salt are fixed, so the count is
    // the same on every run.
    EXPECT_GE(refused, 24);

    const Bytes truncated(cipher.begin(), cipher.end() - 1);
    // The 32 bytes left decrypt to the secret itself, but its last byte is then read as padding:
    // 42 + 31 * 13 = 445, stored as 189, which is above 16 and therefore no valid padding length.
    const Bytes oneBlockShort(cipher.begin(), cipher.end() - 16);
    Bytes lastByteFlipped(cipher);
    lastByteFlipped.back() ^= 0x01;
    Bytes extended(cipher);
    extended.push_back(0);
    for (const Bytes& bad : {Bytes(), truncated, oneBlockShort, lastByteFlipped, extended}) {
        CSecureBytes out;
        // Either outcome is accepted for damaged input: a refusal with an empty buffer, or bytes
        // that differ from the secret. CBC with padding carries no authentication, so success
        // alone does not mean the data is intact.
        if (good.Decrypt(bad, out)) {
            EXPECT_NE(out, secret) << bad.size();
        } else {
            EXPECT_TRUE(out.empty()) << bad.size();
        }
    }
    CSecureBytes out;
    // Lengths that are empty or not a multiple of 16 (here 0 and 47) must be refused outright,
    // without depending on how the padding turns out.
    EXPECT_FALSE(good.Decrypt(Bytes(), out));
    EXPECT_FALSE(good.Decrypt(truncated, out));
}

TEST(SecretEncryption, RoundTripUnderMasterKeyWithPerKeyIV) {
    const CSecureBytes master = Pattern(32, 9);
    const CSecureBytes secret = Pattern(32, 77);
    const uint256 ivA("0f0e0d0c0b0a09080706050403020100f0e0d0c0b0a090807060504030201000");
    // ivA ends in 00, so adding 1 changes only its lowest byte. The ciphertexts can differ only if
    // that byte is stored among the first 16, the part AES uses.
    const uint256 ivB = ivA + 1;

    Bytes cipherA, cipherB;
    ASSERT_TRUE(EncryptSecret(master, secret, ivA, cipherA));
    ASSERT_TRUE(EncryptSecret(master, secret, ivB, cipherB));
    EXPECT_EQ(cipherA.size(), 48u);
    EXPECT_NE(cipherA, cipherB);  // each key has its own IV

    CSecureBytes back;
    ASSERT_TRUE(DecryptSecret(master, cipherA, ivA, back));
    EXPECT_EQ(back, secret);

    // The IV buffer is the uint256's bytes in storage order.
    CCrypter direct;
    ASSERT_TRUE(direct.SetKey(master, Bytes(ivA.begin(), ivA.end())));
    // Equal output shows that EncryptSecret amounts to SetKey with the master key and the 32 bytes
    // of the uint256, followed by Encrypt.
    EXPECT_EQ(EncryptWith(direct, secret), cipherA);
}

TEST(SecretEncryption, OnlyTheFirst16BytesOfTheIVSourceCount) {
    const CSecureBytes master = Pattern(32, 9);
    uint256 iv1 = 12345, iv2 = 12345;
    // Byte 20 in storage order lies beyond the 16 that AES reads, so two different sources that
    // agree in their first 16 bytes end up with the same IV and, for equal secrets, the same
    // ciphertext.
    iv2.begin()[20] ^= 0xff;
    Bytes c1, c2;
    ASSERT_TRUE(EncryptSecret(master, Pattern(32, 1), iv1, c1));
    ASSERT_TRUE(EncryptSecret(master, Pattern(32, 1), iv2, c2));
    EXPECT_EQ(c1, c2);
}

TEST(SecretEncryption, MasterKeyMustBe32Bytes) {
    const uint256 iv = 1;
    // 16 bytes would be a valid AES-128 key, but the length is fixed at 32 and shorter keys are
    // neither padded nor used with a smaller cipher.
    for (size_t len : {0u, 16u, 31u, 33u}) {
        Bytes cipher;
        CSecureBytes plain;
        EXPECT_FALSE(EncryptSecret(Pattern(len, 0), Pattern(32, 1), iv, cipher)) << len;
        EXPECT_FALSE(DecryptSecret(Pattern(len, 0), Bytes(48, 0), iv, plain)) << len;
    }
}

TEST(SecretEncryption, WrongMasterKeyFails) {
    const uint256 iv = 99;
    Bytes cipher;
    ASSERT_TRUE(EncryptSecret(Pattern(32, 1), Pattern(32, 5), iv, cipher));
    CSecureBytes plain;
    // The padding can look valid by chance under a wrong key, so success is tolerated as long as
    // the secret does not come out.
    if (DecryptSecret(Pattern(32, 2), cipher, iv, plain)) {
        EXPECT_NE(plain, Pattern(32, 5));
    }
}

TEST(CMasterKey, DefaultsFollowTheDerivationIndex) {
    struct Case { unsigned int index; unsigned int method; unsigned int iterations; };
    // The index picks method and iteration count together. An index without its own entry, such as
    // 7, falls back to method 0 with 25000 iterations instead of failing.
    for (const Case& tc : {Case{0, 0, 25000}, Case{1, 1, 10000}, Case{7, 0, 25000}}) {
        CMasterKey mk(tc.index);
        EXPECT_EQ(mk.nDeriveMethod, tc.method) << tc.index;
        EXPECT_EQ(mk.nDeriveIterations, tc.iterations) << tc.index;
        EXPECT_TRUE(mk.vchDeriveParams.empty());
    }
    // The default constructor is not the same as CMasterKey(1): both choose method 1, but this one
    // sets 25000 iterations where the index form sets 10000.
    CMasterKey fresh;
    EXPECT_EQ(fresh.nDeriveMethod, 1u);
    EXPECT_EQ(fresh.nDeriveIterations, 25000u);
    EXPECT_TRUE(fresh.vchEncryptedKey.empty());
    EXPECT_TRUE(fresh.vchDeriveSalt.empty());
}

TEST(CMasterKey, StoredFormIsLengthPrefixedFieldsInOrder) {
    CMasterKey mk(1);
    mk.vchEncryptedKey = Bytes(48, 0xee);
    mk.vchDeriveSalt = kSalt;
    // Four different bytes make the byte order visible: a big-endian or truncated write would not
    // match the expected 4, 3, 2, 1.
    mk.nDeriveIterations = 0x01020304;

    CDataStream ss(SERIAL_DISK, SERIAL_DEFAULT_VERSION);
    ss << mk;
    Bytes expected;
    expected.push_back(48);
    expected.insert(expected.end(), 48, 0xee);
    expected.push_back(8);
    expected.insert(expected.end(), kSalt.begin(), kSalt.end());
    // The method comes as 1, 0, 0, 0 and the iterations as 4, 3, 2, 1, both little-endian in four
    // bytes; the last 0 is the length of the empty vchDeriveParams. With the two prefixed vectors
    // before them that makes 49 + 9 + 9 = 67 bytes.
    for (unsigned char b : {1, 0, 0, 0, 4, 3, 2, 1, 0}) expected.push_back(b);
    EXPECT_EQ(Bytes(ss.begin(), ss.end()), expected);

    CMasterKey read;
    ss >> read;
    EXPECT_EQ(read.vchEncryptedKey, mk.vchEncryptedKey);
    EXPECT_EQ(read.vchDeriveSalt, mk.vchDeriveSalt);
    EXPECT_EQ(read.nDeriveMethod, 1u);
    EXPECT_EQ(read.nDeriveIterations, 0x01020304u);
    EXPECT_TRUE(read.vchDeriveParams.empty());
}

TEST(CMasterKey, PassphraseUnwrapsTheMasterKey) {
    // The wallet's two-level scheme end to end: a master key wrapped under a passphrase
    // comes back only with that passphrase.
    const CSecureBytes master = Pattern(32, 200);
    CMasterKey mk(0);
    mk.vchDeriveSalt = kSalt;
    // Replaces the 25000 iterations set by the constructor. The count is part of the derivation,
    // so wrapping and unwrapping must both read it from mk.
    mk.nDeriveIterations = 10;
    {
        // This crypter ends with the block, so the unwrapping below has to derive its key again
        // from the passphrase and the fields stored in mk.
        CCrypter c;
        ASSERT_TRUE(c.SetKeyFromPassphrase(CSecureText("open sesame"), mk.vchDeriveSalt,
                                           mk.nDeriveIterations, mk.nDeriveMethod));
        ASSERT_TRUE(c.Encrypt(master, mk.vchEncryptedKey));
    }
    ASSERT_EQ(mk.vchEncryptedKey.size(), 48u);

    CCrypter right;
    ASSERT_TRUE(right.SetKeyFromPassphrase(CSecureText("open sesame"), mk.vchDeriveSalt,
                                           mk.nDeriveIterations, mk.nDeriveMethod));
    CSecureBytes unwrapped;
    ASSERT_TRUE(right.Decrypt(mk.vchEncryptedKey, unwrapped));
    EXPECT_EQ(unwrapped, master);

    CCrypter wrong;
    ASSERT_TRUE(wrong.SetKeyFromPassphrase(CSecureText("open sesame!"), mk.vchDeriveSalt,
                                           mk.nDeriveIterations, mk.nDeriveMethod));
    // unwrapped still holds the real master key from the step above, so a Decrypt that reported
    // success without writing its output would be caught here too.
    if (wrong.Decrypt(mk.vchEncryptedKey, unwrapped)) {
        EXPECT_NE(unwrapped, master);
    }
}

}  // namespace
