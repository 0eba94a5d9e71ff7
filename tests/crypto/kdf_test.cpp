// HMAC-SHA256, PBKDF2-HMAC-SHA256 and scrypt (N = 1024, r = 1, p = 1): published vectors,
// agreement between the OpenSSL-backed functions and the built-in fallbacks, and the
// derived forms built on them.
#include "crypto/kdf.h"

#include <cstring>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <openssl/evp.h>
#include <openssl/hmac.h>
#include <openssl/sha.h>

#include "support/strencodings.h"

namespace {

// Takes the bytes in memory order, so a hash compares directly with a raw library buffer or with
// ParseHex output.
std::vector<unsigned char> Bytes(const uint256& h) { return {h.begin(), h.end()}; }

std::vector<unsigned char> Bytes(const std::string& s) { return {s.begin(), s.end()}; }

// Reference scrypt straight from the library, for any cost.
std::vector<unsigned char> ReferenceScrypt(const std::string& pass, const std::string& salt,
                                           uint64_t N, size_t dkLen = 32) {
    // EXPECT rather than ASSERT, because gtest's fatal assertions cannot be used in a function
    // that returns a value. r and p are both 1, and the 0 for the memory limit selects the library
    // default, well above the roughly 128 * N bytes needed here: 128 KiB at N = 1024.
    std::vector<unsigned char> out(dkLen);
    EXPECT_EQ(EVP_PBE_scrypt(pass.data(), pass.size(), (const unsigned char*)salt.data(),
                             salt.size(), N, 1, 1, 0, out.data(), out.size()),
              1);
    return out;
}

// One-shot form on a context of its own: Init takes the key, Update the whole message, Final
// writes 32 bytes. SplitUpdatesEqualOneUpdate uses it as the expected value, so it must keep to a
// single Update.
std::vector<unsigned char> Hmac(const std::vector<unsigned char>& key, const std::string& msg) {
    HMAC_SHA256Context ctx;
    HMAC_SHA256_Init(&ctx, key.data(), key.size());
    HMAC_SHA256_Update(&ctx, msg.data(), msg.size());
    std::vector<unsigned char> out(32);
    HMAC_SHA256_Final(out.data(), &ctx);
    return out;
}

// RFC 7914 section 11.
struct Pbkdf2Case {
    const char* password;
    const char* salt;
    uint64_t c;
    // Two SHA-256 outputs long, so the second PBKDF2 block is checked as well as the first.
    const char* hex;  // 64 bytes
};
// The first row runs the PRF once per block, without chaining; the second chains it 80000 times.
// The prefix test below takes its expected bytes from row 0, so that row must stay first and keep
// c = 1.
const Pbkdf2Case kPbkdf2Vectors[] = {
    {"passwd", "salt", 1,
     "55ac046e56e3089fec1691c22544b605f94185216dde0465e68b9d57c20dacbc"
     "49ca9cccf179b645991664b39d77ef317c71b845b1e30bd509112041d3a19783"},
    {"Password", "NaCl", 80000,
     "4ddcd8f60b98be21830cee5ef22701f9641a4418d04c0414aeff08876b34ab56"
     "a1d425a1225833549adb841b51c9b3176a272bdebba1d078478f62b397f33c8d"},
};

TEST(Pbkdf2Sha256, MatchesPublishedVectors) {
    for (const auto& v : kPbkdf2Vectors) {
        const std::string pass = v.password, salt = v.salt;
        // Each result is compared with the published bytes and not with the other, so an error
        // common to both functions still shows.
        std::vector<unsigned char> viaLibrary(64), viaBuiltin(64);
        PBKDF2_SHA256((const uint8_t*)pass.data(), pass.size(), (const uint8_t*)salt.data(),
                      salt.size(), v.c, viaLibrary.data(), viaLibrary.size());
        PBKDF2_SHA256_Builtin((const uint8_t*)pass.data(), pass.size(), (const uint8_t*)salt.data(),
                              salt.size(), v.c, viaBuiltin.data(), viaBuiltin.size());
        EXPECT_EQ(viaLibrary, ParseHex(v.hex)) << v.password;
        EXPECT_EQ(viaBuiltin, ParseHex(v.hex)) << v.password;
    }
}

TEST(Pbkdf2Sha256, ZeroIterationsActAsOneAndShortOutputsArePrefixes) {
    const std::string pass = "passwd", salt = "salt";
    // PBKDF2 builds 32-byte blocks that depend on the block index but not on the total length, so
    // a shorter request yields a prefix of a longer one. One 64-byte vector therefore covers every
    // length below.
    const std::vector<unsigned char> full = ParseHex(kPbkdf2Vectors[0].hex);
    // 1 and 5 end inside the first block, 32 fills it exactly, 33 takes one byte of the second,
    // and 63 stops one byte short of its end.
    for (size_t len : {1u, 5u, 32u, 33u, 63u}) {
        for (uint64_t c : {0u, 1u}) {
            std::vector<unsigned char> viaLibrary(len), viaBuiltin(len);
            PBKDF2_SHA256((const uint8_t*)pass.data(), pass.size(), (const uint8_t*)salt.data(),
                          salt.size(), c, viaLibrary.data(), len);
            PBKDF2_SHA256_Builtin((const uint8_t*)pass.data(), pass.size(),
                                  (const uint8_t*)salt.data(), salt.size(), c, viaBuiltin.data(), len);
            const std::vector<unsigned char> prefix(full.begin(), full.begin() + len);
            EXPECT_EQ(viaLibrary, prefix) << "len " << len << " c " << c;
            EXPECT_EQ(viaBuiltin, prefix) << "len " << len << " c " << c;
        }
    }
}

TEST(Pbkdf2Sha256, EmptyOutputWritesNothing) {
    // The other arguments are ordinary, so only the zero length is special; writing even one byte
    // of a computed block would disturb the 0xaa pattern.
    unsigned char canary[4] = {0xaa, 0xaa, 0xaa, 0xaa};
    PBKDF2_SHA256((const uint8_t*)"p", 1, (const uint8_t*)"s", 1, 1, canary, 0);
    PBKDF2_SHA256_Builtin((const uint8_t*)"p", 1, (const uint8_t*)"s", 1, 1, canary, 0);
    for (unsigned char b : canary) EXPECT_EQ(b, 0xaa);
}

TEST(Pbkdf2Sha256, LibraryAndBuiltinAgreeOnOddInputs) {
    // Longer than the 64-byte HMAC block: as a password it is hashed to 32 bytes first, as a salt
    // it makes the inner message span several blocks.
    const std::string longText(200, 'k');
    const std::pair<std::string, std::string> cases[] = {
        {"", ""}, {"", "salt"}, {"pass", ""}, {longText, "s"}, {"p", longText},
    };
    for (const auto& [pass, salt] : cases) {
        for (uint64_t c : {1u, 2u, 3u}) {
            // 70 = 32 + 32 + 6, so the output has two whole blocks and a truncated third.
            std::vector<unsigned char> a(70), b(70);
            PBKDF2_SHA256((const uint8_t*)pass.data(), pass.size(), (const uint8_t*)salt.data(),
                          salt.size(), c, a.data(), a.size());
            PBKDF2_SHA256_Builtin((const uint8_t*)pass.data(), pass.size(),
                                  (const uint8_t*)salt.data(), salt.size(), c, b.data(), b.size());
            EXPECT_EQ(a, b) << pass.size() << "/" << salt.size() << " c " << c;
        }
    }
}

TEST(HmacSha256, MatchesLibraryForEveryKeyLengthClass) {
    // Lengths around the 64-byte block: shorter keys are padded, longer ones hashed first.
    for (size_t keyLen : {0u, 1u, 32u, 63u, 64u, 65u, 131u}) {
        std::vector<unsigned char> key(keyLen);
        // Because 7 is odd, i * 7 + 1 modulo 256 is different at all of up to 131 positions, so a
        // lost or misplaced key byte changes the key. For example, i = 36 gives 253 and i = 37
        // gives 260 - 256 = 4.
        for (size_t i = 0; i < keyLen; i++) key[i] = (unsigned char)(i * 7 + 1);
        const std::string msg = "The quick brown fox jumps over the lazy dog";
        std::vector<unsigned char> expected(32);
        unsigned int outLen = 0;
        HMAC(EVP_sha256(), key.data(), (int)key.size(), (const unsigned char*)msg.data(), msg.size(),
             expected.data(), &outLen);
        ASSERT_EQ(outLen, 32u);
        EXPECT_EQ(Hmac(key, msg), expected) << "key length " << keyLen;
    }
}

TEST(HmacSha256, LongKeyEqualsItsHashAndBlockSizedKeyIsUsedDirectly) {
    std::vector<unsigned char> key65(65, 0x42);
    std::vector<unsigned char> hashed(32);
    SHA256(key65.data(), key65.size(), hashed.data());
    // At one byte over the block size HMAC replaces the key by its SHA-256 digest, so passing that
    // digest directly ends in the same zero-padded block.
    EXPECT_EQ(Hmac(key65, "msg"), Hmac(hashed, "msg"));

    std::vector<unsigned char> key64(64, 0x42);
    SHA256(key64.data(), key64.size(), hashed.data());
    // 64 bytes fill the block and are used as they are, which makes the digest a different key.
    // Hashing from 64 bytes on, instead of from 65, would make the two sides equal.
    EXPECT_NE(Hmac(key64, "msg"), Hmac(hashed, "msg"));
}

TEST(HmacSha256, SplitUpdatesEqualOneUpdate) {
    const std::vector<unsigned char> key = Bytes(std::string("key"));
    HMAC_SHA256Context ctx;
    HMAC_SHA256_Init(&ctx, key.data(), key.size());
    // 20 + 23 = 43 message bytes. Neither part fills a 64-byte block, so the first has to be held
    // in the context until the second arrives.
    HMAC_SHA256_Update(&ctx, "The quick brown fox ", 20);
    HMAC_SHA256_Update(&ctx, "jumps over the lazy dog", 23);
    std::vector<unsigned char> out(32);
    HMAC_SHA256_Final(out.data(), &ctx);
    EXPECT_EQ(out, Hmac(key, "The quick brown fox jumps over the lazy dog"));
}

TEST(Salsa20_8, CoreMatchesPublishedVector) {
    // RFC 7914 section 8; xor with a zero block leaves the bare core.
    const auto in = ParseHex("7e879a214f3ec9867ca940e641718f26baee555b8c61c1b50df846116dcd3b1d"
                            "ee24f319df9b3d8514121e4b5ac5aa3276021d2909c74829edebc68db8b8c25e");
    const auto expected = ParseHex("a41f859c6608cc993b81cacb020cef05044b2181a2fd337dfd7b1c6396682f29"
                                  "b4393168e3c9e6bcfe6bc5b7a06d96bae424cc102c91745c24ad673dc7618f81");
    uint32_t B[16], zero[16] = {};
    std::memcpy(B, in.data(), 64);  // the words are little-endian, as on this host
    // The result replaces the input in B, which is why B is what gets compared.
    xor_salsa8(B, zero);
    EXPECT_EQ(std::vector<unsigned char>((unsigned char*)B, (unsigned char*)B + 64), expected);
}

TEST(Scrypt, BuiltinMixMatchesPublishedVector) {
    // RFC 7914 section 12, first vector (N = 16); its first 32 bytes are our output length.
    std::vector<unsigned char> scratch(SCRYPT_SCRATCHPAD_SIZE);
    // The last argument lowers N to 16; the calls below that omit it are held to N = 1024, so the
    // scratchpad is larger than this run needs.
    const uint256 h = scrypt_builtin("", 0, "", 0, scratch.data(), 16);
    EXPECT_EQ(Bytes(h), ParseHex("77d6576238657b203b19ca42c18a0497f16b4844e3074ae8dfdffa3fede21442"));
    EXPECT_EQ(Bytes(h), ReferenceScrypt("", "", 16));
}

TEST(Scrypt, EqualsStandardScryptAtProductionCost) {
    const std::string longText(300, 'x');
    const std::pair<std::string, std::string> cases[] = {
        {"", ""}, {"password", ""}, {"", "NaCl"}, {"password", "NaCl"},
        {longText, "12345678"}, {"pass", longText},
    };
    // Shared by all cases and not cleared between them, so a result that depended on leftovers
    // from an earlier run would differ from the reference.
    std::vector<unsigned char> scratch(SCRYPT_SCRATCHPAD_SIZE);
    for (const auto& [pass, salt] : cases) {
        const auto expected = ReferenceScrypt(pass, salt, 1024);
        EXPECT_EQ(Bytes(scrypt(pass.data(), pass.size(), salt.data(), salt.size(), scratch.data())),
                  expected) << pass.size() << "/" << salt.size();
        EXPECT_EQ(Bytes(scrypt_builtin(pass.data(), pass.size(), salt.data(), salt.size(),
                                       scratch.data())),
                  expected) << pass.size() << "/" << salt.size();
        // This form takes no scratchpad from the caller, yet must give the same hash.
        EXPECT_EQ(Bytes(scrypt_salted_hash(pass.data(), pass.size(), salt.data(), salt.size())),
                  expected);
    }
}

TEST(Scrypt, UnalignedScratchpadGivesSameResult) {
    std::vector<unsigned char> scratch(SCRYPT_SCRATCHPAD_SIZE + 64);
    // Find an address exactly one byte past a 64-byte boundary, the worst case for alignment.
    size_t offset = 0;
    while (((uintptr_t)(scratch.data() + offset) & 63) != 1) offset++;
    // The found address has remainder 1, and 1 + 63 = 64, so this pointer lies on a 64-byte
    // boundary while the next call starts 63 bytes earlier. Inputs are identical; only the
    // position differs.
    const uint256 aligned = scrypt_builtin("pw", 2, "salt", 4, scratch.data() + offset + 63);
    const uint256 unaligned = scrypt_builtin("pw", 2, "salt", 4, scratch.data() + offset);
    EXPECT_EQ(aligned, unaligned);
}

TEST(Scrypt, NoSaltFormsUseInputAsSalt) {
    unsigned char header[80];
    for (int i = 0; i < 80; i++) header[i] = (unsigned char)i;
    std::vector<unsigned char> scratch(SCRYPT_SCRATCHPAD_SIZE);
    const uint256 expected = scrypt(header, 80, header, 80, scratch.data());
    EXPECT_EQ(scrypt_nosalt(header, 80, scratch.data()), expected);
    EXPECT_EQ(scrypt_hash(header, 80), expected);
    // No length is passed: the match with the 80-byte result means the function reads 80 bytes, so
    // callers must supply at least that many.
    EXPECT_EQ(scrypt_blockhash(header), expected);
}

TEST(Scrypt, MultiroundChainsThroughThePreviousResult) {
    const std::string pass = "correct horse", salt = "8bytesal";
    const uint256 once = scrypt_salted_hash(pass.data(), pass.size(), salt.data(), salt.size());
    // The password stays the same in each round; only the salt changes, from the caller's 8 bytes
    // to the 32 bytes of the previous result.
    const uint256 twice = scrypt_salted_hash(pass.data(), pass.size(), once.begin(), 32);
    const uint256 thrice = scrypt_salted_hash(pass.data(), pass.size(), twice.begin(), 32);
    auto rounds = [&](unsigned int r) {
        return scrypt_salted_multiround_hash(pass.data(), pass.size(), salt.data(), salt.size(), r);
    };
    // A count of 0 still hashes once, so it gives the same result as 1.
    EXPECT_EQ(rounds(0), once);
    EXPECT_EQ(rounds(1), once);
    EXPECT_EQ(rounds(2), twice);
    EXPECT_EQ(rounds(3), thrice);
}

}  // namespace
