// Base58 and its checked form, addresses and exported private keys on both networks.
#include "crypto/base58.h"

#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "crypto/key.h"
#include "support/allocators.h"
#include "support/bignum.h"
#include "support/globals.h"
#include "support/hash.h"
#include "support/random.h"
#include "support/strencodings.h"

namespace {

// Checks Base58 text in layers: the plain codec against fixed vectors and a big-number reference,
// the checksummed form, the versioned data class, and finally addresses and exported private keys
// built on it. Valid input mostly goes both ways, encode then decode, while refused input is given
// to objects or buffers that already hold something, so that a failure which leaves old contents
// behind is caught. The network is the process-wide fTestNet, which decides the version bytes, so
// tests that depend on it hold a NetworkGuard while they build and parse.
typedef std::vector<unsigned char> Bytes;

const char* const kAlphabet = "123456789ABCDEFGHJKLMNPQRSTUVWXYZabcdefghijkmnopqrstuvwxyz";

// Selects a network for one test and restores the process's choice afterwards.
class NetworkGuard {
public:
    // fSaved is initialised before the body overwrites fTestNet. Guards may be nested: they are
    // destroyed in reverse order, so each puts back what the one around it had set.
    explicit NetworkGuard(bool fTest) : fSaved(fTestNet) { fTestNet = fTest; }
    ~NetworkGuard() { fTestNet = fSaved; }

private:
    bool fSaved;
};

// Reaches the raw fields to build payloads the public setters never make.
class RawBase58 : public CBase58Data {
public:
    // Takes whatever version and payload length it is given, so ToString() yields text with a
    // correct checksum around contents that an address or secret must refuse on its own rules.
    RawBase58(int nVersionIn, const Bytes& payload) { SetData(nVersionIn, payload.data(), payload.size()); }
};

class RawSecret : public CCaldrixSecret {
public:
    using CCaldrixSecret::CCaldrixSecret;
    // The pointer is into the object's own buffer and is good only while the object lives
    // unchanged.
    const unsigned char* PayloadData() const { return vchData.data(); }
};

// The big-number form of the encoding: repeated division by 58.
std::string ReferenceEncode(const Bytes& in) {
    // setvch reads the least significant byte first and takes the top bit of the last byte as the
    // sign. Hence the reversal here and the extra zero byte below: without it an input starting
    // with 0x80 or more would become a negative number.
    Bytes le(in.rbegin(), in.rend());
    le.push_back(0x00);  // never negative
    CBigNum bn;
    bn.setvch(le);
    std::string out;
    const CBigNum b58(58);
    // Digits come out lowest first and the text is turned round at the end. For empty or all-zero
    // input the number is 0 and the loop adds nothing.
    while (!!bn) {
        const CBigNum rem = bn % b58;
        out += kAlphabet[rem.getulong()];
        bn /= b58;
    }
    // Leading zero bytes do not change the number, so each is written as one '1'. For 00 00 01 the
    // loop above gives "2", this makes it "211", and reversing gives "112".
    for (size_t i = 0; i < in.size() && in[i] == 0; i++) out += kAlphabet[0];
    std::reverse(out.begin(), out.end());
    return out;
}

struct Base58Case { const char* hex; const char* text; };
// Pairs of hex bytes and their text. One worked by hand: 0x61 is 97 = 1 * 58 + 39, and digits 1
// and 39 of the alphabet are '2' and 'g'. The rows with leading or only zero bytes pin the one '1'
// per zero byte rule.
const Base58Case kBase58Cases[] = {
    {"", ""},
    {"000001", "112"},
    {"61", "2g"},
    {"626262", "a3gV"},
    {"636363", "aPEr"},
    {"73696d706c792061206c6f6e6720737472696e67", "2cFupjhnEsSn59qHXstmK2ffpLv2"},
    {"00eb15231dfceb60925886b67d065299925915aeb172c06647", "1NS17iag9jJgTHD1VXjvLCEnZuQ3rJDE9L"},
    {"516b6fcd0f", "ABnLTmg"},
    {"bf4f89001e670274dd", "3SEo3LWLoPntC"},
    {"572e4794", "3EFU7m"},
    {"ecac89cad93923c02321", "EJDM8drfXA6uyA"},
    {"10c8511e", "Rt5zm"},
    {"00000000000000000000", "1111111111"},
};

TEST(Base58, KnownVectorsBothWays) {
    for (const Base58Case& c : kBase58Cases) {
        const Bytes bytes = ParseHex(c.hex);
        EXPECT_EQ(EncodeBase58(bytes), c.text) << c.hex;
        // Starts non-empty so that a decoder which appends, or leaves the output alone for the
        // empty text, fails the comparison.
        Bytes decoded{0xff};
        ASSERT_TRUE(DecodeBase58(c.text, decoded)) << c.text;
        EXPECT_EQ(decoded, bytes) << c.text;
    }
}

TEST(Base58, MatchesTheBigNumberFormOnRandomInput) {
    for (int i = 0; i < 300; i++) {
        // Lengths run from 0 to 69, so empty input comes up too and the two adjustments below must
        // check the size.
        Bytes bytes(GetRandInt(70));
        for (auto& b : bytes) b = (unsigned char)GetRandInt(256);
        // Leading zeros and high top bytes are where the two forms could part.
        if (i % 3 == 0 && !bytes.empty()) bytes[0] = 0;
        // When i is a multiple of 15 both adjustments apply and the input starts 00 ff: a leading
        // zero followed by a byte with its top bit set.
        if (i % 5 == 0 && bytes.size() > 1) bytes[1] = 0xff;
        const std::string text = EncodeBase58(bytes);
        // The input is random, so the hex in the message is the only record of what failed.
        ASSERT_EQ(text, ReferenceEncode(bytes)) << HexStr(bytes.begin(), bytes.end());
        Bytes decoded;
        ASSERT_TRUE(DecodeBase58(text, decoded));
        ASSERT_EQ(decoded, bytes) << text;
    }
}

TEST(Base58, WhiteSpaceOnlyAtTheEnds) {
    struct Case { const char* text; bool ok; };
    // White space is accepted before and after the digits but not between them, and text of
    // nothing but white space decodes to no bytes. The rows from "0" on hold characters outside
    // the alphabet, alone or after valid digits.
    const Case cases[] = {
        {" \t\n112", true}, {"112 \r\n\v\f", true}, {"  112  ", true}, {"   ", true},
        {"11 2", false}, {"1\t12", false}, {"112 x", false},
        {"0", false}, {"O", false}, {"I", false}, {"l", false}, {"2g0", false}, {"2g-", false},
    };
    for (const Case& c : cases) {
        Bytes out;
        EXPECT_EQ(DecodeBase58(c.text, out), c.ok) << "'" << c.text << "'";
        // Leaves out the all-blank row, whose result is empty rather than 00 00 01.
        if (c.ok && std::string(c.text).find("112") != std::string::npos) {
            EXPECT_EQ(out, (Bytes{0, 0, 1}));
        }
    }
}

TEST(Base58Check, VectorsAndChecksum) {
    // An empty payload still gets its four checksum bytes, and those alone make this text.
    EXPECT_EQ(EncodeBase58Check(Bytes()), "3QJmnh");
    Bytes out{1, 2};
    ASSERT_TRUE(DecodeBase58Check("3QJmnh", out));
    EXPECT_TRUE(out.empty());

    // One version byte, 28, and twenty zero bytes: the shape of a key address on the main network,
    // hence the leading 'C'.
    Bytes payload(21, 0);
    payload[0] = 28;
    const std::string text = "CGTta3M4t3yXu8uRgkKvaWd2d8DQvDPnpL";
    EXPECT_EQ(EncodeBase58Check(payload), text);
    ASSERT_TRUE(DecodeBase58Check(text, out));
    EXPECT_EQ(out, payload);

    // Any single changed character breaks the checksum (or the text).
    for (size_t i = 0; i < text.size(); i++) {
        std::string bad = text;
        // Both replacements are in the alphabet and the choice guarantees a real change, so a
        // refusal cannot come from an illegal character.
        bad[i] = (bad[i] == 'z') ? 'y' : 'z';
        // Refilled on each pass, so that the emptiness check shows this very call cleared it.
        out = Bytes{9};
        EXPECT_FALSE(DecodeBase58Check(bad, out)) << bad;
        EXPECT_TRUE(out.empty()) << bad;
    }

    // Fewer than four bytes cannot carry a checksum.
    out = Bytes{9};
    EXPECT_FALSE(DecodeBase58Check(EncodeBase58(Bytes{1, 2, 3}), out));
    EXPECT_TRUE(out.empty());
    EXPECT_FALSE(DecodeBase58Check("", out));
    EXPECT_FALSE(DecodeBase58Check("3QJmn0", out));
}

TEST(Base58Data, SetStringFailureLeavesNothing) {
    CCaldrixAddress addr(CKeyID(uint160(7)));
    ASSERT_TRUE(addr.IsValid());
    std::string text = addr.ToString();
    // Picks a last character that differs from the present one and is still a Base58 digit.
    text.back() = text.back() == '2' ? '3' : '2';
    EXPECT_FALSE(addr.SetString(text));
    EXPECT_TRUE(addr == CCaldrixAddress()) << "version 0 and an empty payload";
    EXPECT_FALSE(addr.IsValid());
    // The checksum of this text holds, so it is the missing version byte that gets it refused.
    EXPECT_FALSE(addr.SetString("3QJmnh")) << "decodes to nothing, so no version byte";
}

// Decoding is quadratic in the text's length and runs under the node's locks when an RPC
// caller hands in an address: a text longer than any address or secret is refused undecoded,
// the longest real forms (all-zero payloads, one "1" a byte) and padding by white space not.
TEST(Base58Data, TextsLongerThanAnyPayloadAreRefused) {
    // 33 bytes is the largest payload the secret tests accept: a 32-byte key and the byte marking
    // a compressed public key.
    const RawBase58 longest(0, std::vector<unsigned char>(33, 0));
    const std::string longestText = longest.ToString();
    // Starts with another version and no payload, so the equality below can only come from the
    // parse.
    RawBase58 parsed(1, {});
    EXPECT_TRUE(parsed.SetString(longestText)) << longestText;
    EXPECT_TRUE(parsed == longest);
    // The 20,000 padding characters must not count towards the length limit, which therefore
    // applies to the text inside the white space.
    const std::string padded = std::string(10000, ' ') + longestText + std::string(10000, '\n');
    EXPECT_TRUE(parsed.SetString(padded));

    // Valid checked base58 all the same.
    const std::string tooLong = EncodeBase58Check(std::vector<unsigned char>(120, 0x5a));
    ASSERT_GT(tooLong.size(), 128u);
    std::vector<unsigned char> out;
    // The plain decoder takes this text, so the refusal that follows is SetString's own length
    // rule and not a bad checksum.
    ASSERT_TRUE(DecodeBase58Check(tooLong, out));
    EXPECT_FALSE(parsed.SetString(tooLong));
    // parsed held the longest payload until now; a text refused for its length clears the object
    // as a bad checksum does.
    EXPECT_TRUE(parsed == RawBase58(0, {}));
    EXPECT_FALSE(parsed.SetString(std::string(1000000, 'z')));
    CCaldrixAddress addr;
    EXPECT_FALSE(addr.SetString(std::string(1000000, 'z')));
}

// A string is all of its bytes: the C-string decoders would stop at a NUL byte and let the
// valid text before it pass for the whole (an RPC caller's address + "\0zz", a secret +
// "\0junk"). Each such string is refused and leaves nothing behind.
TEST(Base58Data, StringsHoldingANulByteAreRefused) {
    NetworkGuard net(true);
    CKey key;
    key.MakeNewKey(true);
    bool fCompressed = false;
    const std::string address = CCaldrixAddress(key.GetPubKey().GetID()).ToString();
    const std::string secret = CCaldrixSecret(key.GetSecret(fCompressed), fCompressed).ToString();
    const auto withNul = [](const std::string& text, const char* tail) {
        // The NUL is added as a counted one-character string, since appending the literal "\0" as
        // a C string would add nothing. The tail is a C string and ends at its own NUL.
        return text + std::string(1, '\0') + tail;
    };
    struct Case { const char* name; std::string address, secret; };
    const Case cases[] = {
        {"junk after a NUL", withNul(address, "zz"), withNul(secret, "junk")},
        {"a NUL at the end", withNul(address, ""), withNul(secret, "")},
        {"white space, then a NUL", withNul(address + " ", ""), withNul(secret + "\n", "")},
        {"a NUL at the start", withNul("", address.c_str()), withNul("", secret.c_str())},
        {"a NUL inside", address.substr(0, 10) + '\0' + address.substr(11),
         secret.substr(0, 10) + '\0' + secret.substr(11)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh valid address for every case, so that the comparison with a default one proves
        // the failed parse wiped it.
        CCaldrixAddress addr(key.GetPubKey().GetID());
        EXPECT_FALSE(addr.SetString(c.address));
        EXPECT_TRUE(addr == CCaldrixAddress()) << "version 0 and an empty payload";
        EXPECT_FALSE(CCaldrixAddress(c.address).IsValid());
        Bytes out{9};
        EXPECT_FALSE(DecodeBase58Check(c.address, out));
        EXPECT_TRUE(out.empty());
        out = Bytes{9};
        EXPECT_FALSE(DecodeBase58(c.address, out));
        EXPECT_TRUE(out.empty());

        CCaldrixSecret parsed(key.GetSecret(fCompressed), fCompressed);
        EXPECT_FALSE(parsed.SetString(c.secret));
        EXPECT_FALSE(parsed.IsValid());
        // Secrets also come in locked strings.
        EXPECT_FALSE(CCaldrixSecret().SetString(CSecureText(c.secret.begin(), c.secret.end())));
    }
    // The same texts without the NUL byte are what they look like.
    EXPECT_TRUE(CCaldrixAddress(address).IsValid());
    // These controls show that the NUL byte alone caused the refusals above.
    EXPECT_TRUE(CCaldrixSecret().SetString(secret));
    EXPECT_TRUE(CCaldrixSecret().SetString(CSecureText(secret.begin(), secret.end())));
}

TEST(Base58Data, OrderedByVersionThenPayload) {
    // a has the largest payload byte but the lowest version, so a < b holds only if the version is
    // compared before the payload.
    const RawBase58 a(1, {0xff}), b(2, {0x00}), c(2, {0x00, 0x00}), d(2, {0x80});
    EXPECT_TRUE(a < b);
    EXPECT_TRUE(b < c) << "a prefix orders first";
    EXPECT_TRUE(c < d) << "bytes compare unsigned";
    EXPECT_TRUE(d > a);
    EXPECT_TRUE(b == RawBase58(2, {0x00}));
    EXPECT_TRUE(b != c);
    EXPECT_TRUE(b <= b && b >= b);
}

TEST(Address, KeyAndScriptAddressesOnEachNetwork) {
    const CKeyID keyID(Hash160(Bytes{1, 2, 3}));
    const CScriptID scriptID(Hash160(Bytes{4, 5}));
    struct Case { bool fTest; char keyLead; char scriptLead; };
    for (const Case& c : {Case{false, 'C', 'c'}, Case{true, 'N', 'n'}}) {
        NetworkGuard net(c.fTest);
        // Built after the guard is in place, because the version byte, and with it the leading
        // letter, follows the network selected at that moment.
        const CCaldrixAddress key(keyID), script(scriptID);
        EXPECT_EQ(key.ToString()[0], c.keyLead);
        EXPECT_EQ(script.ToString()[0], c.scriptLead);
        EXPECT_TRUE(key.IsValid());
        EXPECT_FALSE(key.IsScript());
        EXPECT_TRUE(script.IsScript());
        EXPECT_EQ(key.Get(), CDestination(keyID));
        EXPECT_EQ(script.Get(), CDestination(scriptID));

        const CCaldrixAddress parsed(key.ToString());
        EXPECT_TRUE(parsed.IsValid());
        EXPECT_TRUE(parsed == key);
    }
}

// An address's text is made in plain memory and a secret's in locked memory: the texts are
// the same either way, for valid addresses and for a text of the other network or a
// private key read as an address (which take the locked road).
TEST(Address, PlainAndLockedTextsAgree) {
    for (bool fTest : {false, true}) {
        NetworkGuard net(fTest);
        for (int i = 0; i < 200; i++) {
            const uint160 hash = Hash160(Bytes{(unsigned char)i, (unsigned char)(i >> 8)});
            for (const CCaldrixAddress& address : {CCaldrixAddress(CKeyID(hash)), CCaldrixAddress(CScriptID(hash))}) {
                ASSERT_TRUE(address.IsValid());
                // The cast selects the base class's ToString() in place of the address's own. The
                // comparison has meaning only while the function is not virtual; otherwise both
                // sides would run the same code.
                EXPECT_EQ(address.ToString(), static_cast<const CBase58Data&>(address).ToString());
                EXPECT_TRUE(CCaldrixAddress(address.ToString()) == address);
            }
        }
    }
    NetworkGuard net(false);
    CKey key;
    key.MakeNewKey(true);
    bool fCompressed = false;
    const std::string strSecret = CCaldrixSecret(key.GetSecret(fCompressed), fCompressed).ToString();
    const CCaldrixAddress notAnAddress(strSecret);
    EXPECT_FALSE(notAnAddress.IsValid());
    // An object can hold well-formed data that is no address: IsValid() is false, yet the text
    // comes back unchanged.
    EXPECT_EQ(notAnAddress.ToString(), strSecret);
}

TEST(Address, WrongNetworkIsInvalid) {
    const CKeyID keyID(Hash160(Bytes{1, 2, 3}));
    std::string mainText, testText;
    {
        NetworkGuard net(false);
        mainText = CCaldrixAddress(keyID).ToString();
    }
    {
        NetworkGuard net(true);
        // Uses the same 20-byte hash as a script address, so key and script forms are both tried
        // on the wrong network, one in each direction.
        testText = CCaldrixAddress(CScriptID(keyID)).ToString();
        const CCaldrixAddress fromMain(mainText);
        EXPECT_FALSE(fromMain.IsValid());
        // An address that is not valid here gives the empty destination, not the hash it carries.
        EXPECT_EQ(fromMain.Get(), CDestination());
        EXPECT_FALSE(fromMain.IsScript());
    }
    NetworkGuard net(false);
    const CCaldrixAddress fromTest(testText);
    EXPECT_FALSE(fromTest.IsValid());
    EXPECT_FALSE(fromTest.IsScript());
    EXPECT_TRUE(CCaldrixAddress(mainText).IsValid());
}

TEST(Address, OddPayloadsAndNoDestination) {
    NetworkGuard net(false);
    // A hash is 20 bytes, so the first two are refused for their lengths of 19 and 21. The third
    // has the right length but a version, 29, that the main network does not accept.
    EXPECT_FALSE(CCaldrixAddress(RawBase58(28, Bytes(19, 1)).ToString()).IsValid());
    EXPECT_FALSE(CCaldrixAddress(RawBase58(87, Bytes(21, 1)).ToString()).IsValid());
    EXPECT_FALSE(CCaldrixAddress(RawBase58(29, Bytes(20, 1)).ToString()).IsValid());

    CCaldrixAddress addr(CKeyID(uint160(5)));
    const std::string before = addr.ToString();
    // Unlike a failed SetString, setting no destination leaves the address as it was.
    EXPECT_FALSE(addr.Set(CDestination()));
    EXPECT_EQ(addr.ToString(), before);
    EXPECT_FALSE(CCaldrixAddress(CDestination()).IsValid());
}

TEST(Secret, ExportAndImportAKey) {
    for (bool fTest : {false, true}) {
        for (bool fCompressed : {false, true}) {
            NetworkGuard net(fTest);
            CKey key;
            key.MakeNewKey(fCompressed);
            bool fCompressedKey = false;
            const CSecret secret = key.GetSecret(fCompressedKey);

            const std::string text = CCaldrixSecret(secret, fCompressedKey).ToString();
            // The leading character tells network and compression apart: '6' and 'Q' on the main
            // network, '7' and 'T' on the test network, uncompressed first.
            const char lead = fTest ? (fCompressed ? 'T' : '7') : (fCompressed ? 'Q' : '6');
            EXPECT_EQ(text[0], lead);

            CCaldrixSecret parsed;
            ASSERT_TRUE(parsed.SetString(text));
            // Starts as the opposite of the expected value, so the check below fails unless
            // GetSecret writes the flag.
            bool fCompressedOut = !fCompressed;
            EXPECT_EQ(parsed.GetSecret(fCompressedOut), secret);
            EXPECT_EQ(fCompressedOut, fCompressed);

            CKey imported;
            ASSERT_TRUE(imported.SetSecret(parsed.GetSecret(fCompressedOut), fCompressedOut));
            EXPECT_EQ(imported.GetPubKey(), key.GetPubKey());

            // The other network refuses it.
            NetworkGuard other(!fTest);
            EXPECT_FALSE(CCaldrixSecret().SetString(text));
        }
    }
}

TEST(Secret, PayloadRules) {
    NetworkGuard net(false);
    Bytes body(32, 0x42);
    struct Case { const char* name; int version; Bytes payload; bool valid; };
    Bytes ends1 = body, ends2 = body, extra = body;
    // A 33rd byte is allowed only as the compression mark and must be exactly 1. The 34-byte
    // payload also ends in 1, so only its length can get it refused.
    ends1.push_back(1);
    ends2.push_back(2);
    extra.push_back(1);
    extra.push_back(1);
    const Case cases[] = {
        {"32 bytes", 156, body, true},
        {"33 ending in 1", 156, ends1, true},
        {"33 ending in 2", 156, ends2, false},
        {"34 bytes", 156, extra, false},
        {"31 bytes", 156, Bytes(31, 0x42), false},
        {"address version", 28, body, false},
        {"test network version", 181, body, false},
    };
    for (const Case& c : cases) {
        CCaldrixSecret secret;
        EXPECT_EQ(secret.SetString(RawBase58(c.version, c.payload).ToString()), c.valid) << c.name;
        EXPECT_EQ(secret.IsValid(), c.valid) << c.name;
    }

    CCaldrixSecret compressed;
    ASSERT_TRUE(compressed.SetString(RawBase58(156, ends1).ToString()));
    bool fCompressed = false;
    // The mark is not part of the key: GetSecret returns the first 32 bytes and reports the mark
    // through fCompressed.
    EXPECT_EQ(compressed.GetSecret(fCompressed), CSecret(body.begin(), body.end()));
    EXPECT_TRUE(fCompressed);
}

TEST(Secret, KeptInLockedMemory) {
    const RawSecret secret(CSecret(32, 0x42), true);
    // A count above zero means the page that holds the payload is locked now. The secret must
    // still be alive when this is asked.
    EXPECT_GT(LockedPageManager::Instance().GetPageCount(secret.PayloadData()), 0);
}

TEST(SecretDeathTest, WrongSecretSizeIsACallerBug) {
    // In this style the child process runs the program again from main up to the statement, rather
    // than only forking from a process that may have other threads.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // The text is a regular expression matched against the child's standard error, so the
    // parentheses are escaped. 31 bytes is one short of the required size.
    EXPECT_DEATH(CCaldrixSecret(CSecret(31, 1), false), "vchSecret.size\\(\\) == 32");
}

}  // namespace
