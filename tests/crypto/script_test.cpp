// Script encoding: push forms, numbers, parsing, text form and the static inspections.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "crypto/key.h"
#include "crypto/script.h"
#include "support/bignum.h"
#include "support/streams.h"
#include "support/strencodings.h"

namespace {

// Builds scripts either from raw hex or through the streaming operators, then compares their
// bytes, parsed operations, text form or counts with expectations worked out by hand. Hex input
// reaches forms the builder does not produce, such as truncated pushes, while the builder tests
// check which encoding is chosen for a value. Most tests walk a local table and stream the case
// into the assertion, so a failure names the row. The tests share no mutable state and can run in
// any order; keys are freshly generated, so expectations about them are derived from the key
// itself.
typedef std::vector<unsigned char> valtype;

// Takes the bytes exactly as given, without a push opcode in front. Streaming a valtype into a
// CScript would wrap the same bytes as one push.
CScript ScriptFromHex(const std::string& hex) {
    const valtype bytes = ParseHex(hex);
    return CScript(bytes.begin(), bytes.end());
}

std::string Hex(const CScript& script) { return HexStr(script.begin(), script.end()); }

valtype Bytes(size_t n, unsigned char fill = 0xaa) { return valtype(n, fill); }

}  // namespace

TEST(ScriptPush, DataUsesTheShortestPushForm) {
    struct Case { size_t size; std::string prefix; };
    // Each boundary of the length encoding is tested from both sides. 76 is 0x4c, so "4c4c" is
    // OP_PUSHDATA1 followed by the length. The wider lengths are little-endian: 256 gives 4d 00
    // 01, and 65536 gives 4e 00 00 01 00.
    const Case cases[] = {
        {0, "00"},           {1, "01"},           {75, "4b"},          {76, "4c4c"},
        {255, "4cff"},       {256, "4d0001"},     {65535, "4dffff"},   {65536, "4e00000100"},
    };
    for (const auto& c : cases) {
        CScript script;
        script << Bytes(c.size);
        const valtype prefix = ParseHex(c.prefix);
        // Must be fatal: the lines below form iterators prefix.size() bytes into the script, which
        // is only valid if the script is at least that long.
        ASSERT_EQ(script.size(), prefix.size() + c.size) << c.size;
        EXPECT_EQ(valtype(script.begin(), script.begin() + prefix.size()), prefix) << c.size;
        EXPECT_EQ(valtype(script.begin() + prefix.size(), script.end()), Bytes(c.size)) << c.size;

        // The parser reads every form back to the same data.
        CScript::const_iterator pc = script.begin();
        opcodetype opcode;
        valtype data;
        ASSERT_TRUE(script.GetOp(pc, opcode, data)) << c.size;
        EXPECT_EQ(data, Bytes(c.size));
        EXPECT_TRUE(pc == script.end());
    }
}

TEST(ScriptPush, IntegersUseSmallNumberOpcodesOrTheNumberForm) {
    struct Case { int64_t n; std::string hex; };
    // The number form is little-endian with the sign in the top bit of the last byte. 127 fits in
    // 7f, but 128 needs 80 00, because a lone 80 would carry the sign bit; -128 is 80 80 and 255
    // is ff 00. The magnitude of INT64_MIN is 2^63, which fills the top bit of the eighth byte, so
    // a ninth byte 80 holds the sign.
    const Case cases[] = {
        {0, "00"},          {-1, "4f"},         {1, "51"},          {16, "60"},
        {17, "0111"},       {-2, "0182"},       {127, "017f"},      {128, "028000"},
        {-128, "028080"},   {255, "02ff00"},    {256, "020001"},
        {INT64_MIN, "09000000000000008080"},
    };
    for (const auto& c : cases) {
        CScript script;
        script.push_int64(c.n);
        EXPECT_EQ(Hex(script), c.hex) << c.n;
        // Streaming and constructing from an integer take the same road.
        EXPECT_EQ(Hex(CScript() << c.n), c.hex) << c.n;
        EXPECT_EQ(Hex(CScript(c.n)), c.hex) << c.n;
        // The number form equals the big-number byte form.
        if (c.n != -1 && (c.n < 1 || c.n > 16)) {
            EXPECT_EQ(script, CScript() << CBigNum((long long)c.n)) << c.n;
        }
    }

    EXPECT_EQ(Hex(CScript().push_uint64(0)), "00");
    EXPECT_EQ(Hex(CScript().push_uint64(16)), "60");
    EXPECT_EQ(Hex(CScript().push_uint64(17)), "0111");
    // Eight ff bytes already use the top bit, so a 00 byte follows to keep the number positive,
    // making nine bytes.
    EXPECT_EQ(Hex(CScript().push_uint64(UINT64_MAX)), "09ffffffffffffffff00");
}

TEST(ScriptPush, InvalidOpcodeThrowsAndLeavesScriptUnchanged) {
    // None of these values fits in one byte. Truncating 256 would append 00, and truncating -1
    // would append ff, so the range has to be checked before anything is written.
    for (int value : {256, -1, 0x7fffffff}) {
        CScript script;
        script << OP_DUP;
        try {
            script << (opcodetype)value;
            FAIL() << value;
        } catch (const std::runtime_error& e) {
            EXPECT_STREQ(e.what(), "CScript::operator<<() : invalid opcode");
        }
        EXPECT_EQ(Hex(script), "76") << value;
    }
    // 0xff is the upper end of the accepted range: it is a legal byte to append even though it is
    // the value of OP_INVALIDOPCODE.
    EXPECT_EQ(Hex(CScript() << (opcodetype)0xff), "ff");
}

TEST(ScriptPush, HashesAndKeysArePushedAsData) {
    uint160 hash160;
    // Twenty different byte values make a reversed or shifted copy visible. The expected prefix 14
    // is the length 20 in hex.
    for (int i = 0; i < 20; i++) hash160.begin()[i] = (unsigned char)i;
    EXPECT_EQ(Hex(CScript() << hash160), "14000102030405060708090a0b0c0d0e0f10111213");

    CKey key;
    key.MakeNewKey(true);
    const CPubKey pubkey = key.GetPubKey();
    const CScript script = CScript() << pubkey;
    // A compressed public key has 33 bytes, and one length byte precedes it. The assertion is
    // fatal because script[0] is read next.
    ASSERT_EQ(script.size(), 34u);
    EXPECT_EQ(script[0], 33);
    EXPECT_EQ(valtype(script.begin() + 1, script.end()), pubkey.Raw());
}

TEST(ScriptParse, TruncatedOperationsFailWithInvalidOpcode) {
    // The first three cases break off inside the length field: none of one byte, one of two, three
    // of four. The others have a complete length but one data byte too few, for example 05
    // followed by four bytes.
    const char* cases[] = {"4c", "4d01", "4e010000", "0501020304", "4c02aa", "4d0300aaaa",
                           "4e03000000aaaa"};
    for (const char* hex : cases) {
        const CScript script = ScriptFromHex(hex);
        CScript::const_iterator pc = script.begin();
        // Both outputs start with values that a failed read must replace. If GetOp left them
        // alone, a caller could take stale data for a parsed operation.
        opcodetype opcode = OP_NOP;
        valtype data = {1, 2, 3};
        EXPECT_FALSE(script.GetOp(pc, opcode, data)) << hex;
        EXPECT_EQ(opcode, OP_INVALIDOPCODE) << hex;
        EXPECT_TRUE(data.empty()) << hex;
    }

    // At the end there is nothing to read.
    const CScript empty;
    CScript::const_iterator pc = empty.begin();
    opcodetype opcode = OP_NOP;
    EXPECT_FALSE(empty.GetOp(pc, opcode));
    EXPECT_EQ(opcode, OP_INVALIDOPCODE);

    // A four-byte length near 2^32 must not wrap the end test.
    const CScript huge = ScriptFromHex("4efffffffff0aa");
    pc = huge.begin();
    EXPECT_FALSE(huge.GetOp(pc, opcode));
}

TEST(ScriptParse, OpNamesFollowTheTable) {
    // The opcode is held as an int so that the table can include -1 and 0x100, which lie outside
    // the byte range.
    struct Case { int opcode; const char* name; };
    const Case cases[] = {
        {0x00, "0"}, {0x01, "OP_UNKNOWN"}, {0x4b, "OP_UNKNOWN"}, {0x4c, "OP_PUSHDATA1"},
        {0x4e, "OP_PUSHDATA4"}, {0x4f, "-1"}, {0x50, "OP_RESERVED"}, {0x51, "1"}, {0x60, "16"},
        {0x61, "OP_NOP"}, {0x65, "OP_VERIF"}, {0x7e, "OP_CAT"}, {0x8a, "OP_RESERVED2"},
        {0xa5, "OP_WITHIN"}, {0xab, "OP_CODESEPARATOR"}, {0xaf, "OP_CHECKMULTISIGVERIFY"},
        {0xb0, "OP_NOP1"}, {0xb9, "OP_NOP10"}, {0xba, "OP_UNKNOWN"}, {0xfa, "OP_UNKNOWN"},
        {0xfe, "OP_UNKNOWN"}, {0xff, "OP_INVALIDOPCODE"}, {0x100, "OP_UNKNOWN"}, {-1, "OP_UNKNOWN"},
    };
    for (const auto& c : cases) EXPECT_STREQ(GetOpName((opcodetype)c.opcode), c.name) << c.opcode;

    // Every defined opcode from 0x61 to 0xb9 has a name of its own.
    for (int op = 0x61; op <= 0xb9; op++)
        EXPECT_STRNE(GetOpName((opcodetype)op), "OP_UNKNOWN") << op;
}

TEST(ScriptText, ToStringShowsOperationsAndValues) {
    uint160 keyhash;
    for (int i = 0; i < 20; i++) keyhash.begin()[i] = (unsigned char)(0x10 + i);
    const CScript p2pkh = CScript() << OP_DUP << OP_HASH160 << keyhash << OP_EQUALVERIFY << OP_CHECKSIG;
    EXPECT_EQ(p2pkh.ToString(),
              "OP_DUP OP_HASH160 101112131415161718191a1b1c1d1e1f20212223 OP_EQUALVERIFY OP_CHECKSIG");

    struct Case { const char* hex; bool fShort; const char* text; };
    // Pushes of up to four bytes are shown as signed decimal numbers, longer ones as hex. ff ff ff
    // 7f is 2147483647; with the last byte ff the top bit is the sign, giving -2147483647. Five
    // bytes stay hex. In "764c" the text keeps the operation already parsed and ends with the
    // error mark.
    const Case cases[] = {
        {"", false, ""},
        {"0181", false, "-1"},
        {"00", false, "0"},
        {"0100", false, "0"},
        {"0180", false, "0"},          // negative zero
        {"04ffffff7f", false, "2147483647"},
        {"04ffffffff", false, "-2147483647"},
        {"050102030405", false, "0102030405"},
        {"764c", false, "OP_DUP [error]"},
        {"5193", false, "1 OP_ADD"},
        {"ba", false, "OP_UNKNOWN"},
    };
    for (const auto& c : cases) EXPECT_EQ(ScriptFromHex(c.hex).ToString(c.fShort), c.text) << c.hex;

    CKey key;
    key.MakeNewKey(true);
    const CScript withKey = CScript() << key.GetPubKey() << OP_CHECKSIG;
    const std::string keyHex = HexStr(key.GetPubKey().Raw());
    // The short form cuts the data to its first ten hex digits, that is five bytes; opcode names
    // are not shortened.
    EXPECT_EQ(withKey.ToString(true), keyHex.substr(0, 10) + " OP_CHECKSIG");
    EXPECT_EQ(withKey.ToString(false), keyHex + " OP_CHECKSIG");
}

TEST(ScriptInspect, FindAndDeleteRemovesOnlyWholeOperations) {
    struct Case { const char* script; const char* remove; int count; const char* result; };
    // Matches are tried only where an operation starts. In "02ab76ab" the 02 push covers ab 76, so
    // the 76 at offset 2 is never a starting point. In "ab02abab" the first ab goes, then 02 takes
    // both remaining ab bytes as its data, leaving a count of 1. The pattern itself may span
    // several operations, as "abab" shows, and that counts as one removal.
    const Case cases[] = {
        // Code separators go, a 0xab byte inside push data stays.
        {"ab76ab01abac", "ab", 2, "7601abac"},
        // A push that occurs twice in a row goes twice.
        {"0201020201025187", "020102", 2, "5187"},
        // Removing nothing changes nothing.
        {"ab76", "", 0, "ab76"},
        // A match that straddles an operation boundary is not one.
        {"02ab76ab", "76ab", 0, "02ab76ab"},
        // A removal joins bytes; the boundaries are those of the edited script.
        {"ab02abab", "ab", 1, "02abab"},
        // Bytes after a parse failure are left as they are.
        {"ab4dffab", "ab", 1, "4dffab"},
        {"abab", "abab", 1, ""},
    };
    for (const auto& c : cases) {
        CScript script = ScriptFromHex(c.script);
        EXPECT_EQ(script.FindAndDelete(ScriptFromHex(c.remove)), c.count) << c.script;
        EXPECT_EQ(Hex(script), c.result) << c.script;
    }
}

TEST(ScriptInspect, SigOpCountUsesThePrecedingSmallNumberWhenAccurate) {
    CKey keys[3];
    for (auto& k : keys) k.MakeNewKey(true);
    CScript multisig = CScript() << OP_2;
    for (auto& k : keys) multisig << k.GetPubKey();
    multisig << OP_3 << OP_CHECKMULTISIG;

    struct Case { CScript script; unsigned int accurate; unsigned int inaccurate; };
    // The accurate count for a multisig check is the small number directly before it, here OP_3,
    // the number of keys, and not the leading OP_2. Without a number from 1 to 16 there, OP_0
    // included, the count falls back to 20, which is also the inaccurate count. In "acac4c05ac"
    // the last ac lies inside a push that announces five bytes, so only the first two count.
    const Case cases[] = {
        {multisig, 3, 20},
        {CScript() << OP_CHECKMULTISIG, 20, 20},
        {CScript() << OP_0 << OP_CHECKMULTISIGVERIFY, 20, 20},
        {CScript() << OP_16 << OP_CHECKMULTISIGVERIFY, 16, 20},
        {CScript() << OP_CHECKSIG << OP_CHECKSIGVERIFY << OP_NOP, 2, 2},
        // A truncated push ends the count; what came before still counts.
        {ScriptFromHex("acac4c05ac"), 2, 2},
        {CScript(), 0, 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.script.GetSigOpCount(true), c.accurate) << c.script.ToString();
        EXPECT_EQ(c.script.GetSigOpCount(false), c.inaccurate) << c.script.ToString();
    }
}

TEST(ScriptInspect, PayToScriptHashSigOpsComeFromTheLastPush) {
    CKey keys[2];
    for (auto& k : keys) k.MakeNewKey(false);
    const CScript redeem = CScript() << OP_1 << keys[0].GetPubKey() << keys[1].GetPubKey() << OP_2
                                     << OP_CHECKMULTISIG;
    const valtype redeemBytes(redeem.begin(), redeem.end());
    // The hash need not be that of the redeem script: GetSigOpCount depends on the byte pattern of
    // this script and on the last push of the unlocking script, and does not compare hashes.
    const CScript p2sh = CScript() << OP_HASH160 << uint160(7) << OP_EQUAL;
    ASSERT_TRUE(p2sh.IsPayToScriptHash());

    // Only the last push is parsed as a script; OP_2 before its OP_CHECKMULTISIG gives 2. The 72
    // bytes before it add nothing.
    EXPECT_EQ(p2sh.GetSigOpCount(CScript() << OP_0 << Bytes(72) << redeemBytes), 2u);
    // OP_DUP is not a push, so the whole unlocking script yields 0 although a countable redeem
    // script comes last.
    EXPECT_EQ(p2sh.GetSigOpCount(CScript() << OP_DUP << redeemBytes), 0u);
    EXPECT_EQ(p2sh.GetSigOpCount(ScriptFromHex("4c")), 0u);
    // The last operation is a small number: its data is empty, so nothing is counted.
    EXPECT_EQ(p2sh.GetSigOpCount(CScript() << redeemBytes << OP_1), 0u);
    EXPECT_EQ(p2sh.GetSigOpCount(CScript()), 0u);

    // Not pay-to-script-hash: this script's own accurate count, the unlocking script ignored.
    EXPECT_EQ(redeem.GetSigOpCount(CScript() << redeemBytes), 2u);
}

TEST(ScriptInspect, PayToScriptHashIsAFixedBytePattern) {
    // Forty hex digits, that is the twenty bytes which the length 14 announces. The cases below
    // change one thing at a time: the last opcode, the total length, the first opcode.
    const std::string hash20(40, '1');
    EXPECT_TRUE(ScriptFromHex("a914" + hash20 + "87").IsPayToScriptHash());
    EXPECT_FALSE(ScriptFromHex("a914" + hash20 + "88").IsPayToScriptHash());
    EXPECT_FALSE(ScriptFromHex("a914" + hash20 + "8700").IsPayToScriptHash());
    EXPECT_FALSE(ScriptFromHex("a915" + hash20 + "87").IsPayToScriptHash());
    // The same pattern spelt with PUSHDATA1 is a different script.
    EXPECT_FALSE(ScriptFromHex("a94c14" + hash20 + "87").IsPayToScriptHash());
}

TEST(ScriptInspect, PushOnlyAndCanonicalPushes) {
    struct Case { const char* hex; bool pushOnly; bool canonical; };
    // The two properties are independent. Canonical concerns only how data is pushed, so "76" and
    // "0061" pass it without being push-only. A single byte up to 16 must use its opcode, so 05
    // fails while 11 (17) passes; 81 passes too, although -1 has an opcode. 4d1000 spends a
    // two-byte length on 16 bytes, which a direct push could hold.
    const Case cases[] = {
        {"", true, true},
        {"0105", true, false},            // a small number pushed as data
        {"0100", true, false},
        {"0111", true, true},
        {"0181", true, true},
        {"4c01aa", true, false},
        {"4d1000aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa", true, false},
        {"4f50515f60", true, true},       // -1, OP_RESERVED, small numbers
        {"0061", false, true},            // OP_NOP is no push
        {"4c", false, false},             // truncated
        {"76", false, true},
    };
    for (const auto& c : cases) {
        const CScript script = ScriptFromHex(c.hex);
        EXPECT_EQ(script.IsPushOnly(), c.pushOnly) << c.hex;
        EXPECT_EQ(IsPushOnly(script), c.pushOnly) << c.hex;
        EXPECT_EQ(script.HasCanonicalPushes(), c.canonical) << c.hex;
    }

    CScript longPush1;
    longPush1.push_back(OP_PUSHDATA1);
    longPush1.push_back(76);
    // 76 is the smallest size that a direct push cannot hold, so OP_PUSHDATA1 is the shortest form
    // here.
    longPush1.insert(longPush1.end(), 76, 0xaa);
    EXPECT_TRUE(longPush1.HasCanonicalPushes());

    CScript shortPush4;
    // The length bytes 00 01 00 00 are 256 in little-endian order, which the two-byte length of
    // OP_PUSHDATA2 could also express.
    shortPush4.insert(shortPush4.end(), {OP_PUSHDATA4, 0x00, 0x01, 0x00, 0x00});
    shortPush4.insert(shortPush4.end(), 256, 0xaa);
    EXPECT_FALSE(shortPush4.HasCanonicalPushes());

    // Every push our own builder makes is canonical.
    for (size_t n : {0, 1, 75, 76, 255, 256, 65535, 65536})
        EXPECT_TRUE((CScript() << Bytes(n, 0x20)).HasCanonicalPushes()) << n;
    // Values from -1 to 16 become single opcodes; 17 and 1000 become pushes of one and two bytes.
    for (int64_t n : {-1, 0, 1, 16, 17, 1000})
        EXPECT_TRUE((CScript() << n).HasCanonicalPushes()) << n;
}

TEST(ScriptSmallNumbers, EncodeAndDecodeRoundTrip) {
    // Zero is a case of its own: OP_0 is 0x00, whereas OP_1 to OP_16 run from 0x51 to 0x60, so
    // adding n to a common base works only from 1 upwards.
    EXPECT_EQ(EncodeOP_N(0), OP_0);
    EXPECT_EQ(EncodeOP_N(1), OP_1);
    EXPECT_EQ(EncodeOP_N(16), OP_16);
    for (int n = 0; n <= 16; n++) EXPECT_EQ(DecodeOP_N(EncodeOP_N(n)), n);
}

// The contract holds in every build, NDEBUG included: out of range stops the process
// rather than yielding a different opcode.
TEST(ScriptSmallNumbersDeathTest, OutOfRangeStopsWithTheContractText) {
    // In this style the child process runs the test binary again up to the death statement,
    // instead of continuing from a bare fork, which is unreliable once other threads exist.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // The second argument is a pattern searched for in the child's error output, so rewording the
    // contract condition breaks these tests.
    EXPECT_DEATH(EncodeOP_N(17), "n >= 0 && n <= 16");
    EXPECT_DEATH(EncodeOP_N(-1), "n >= 0 && n <= 16");
    // OP_NOP, 0x61, is one above OP_16, and OP_1NEGATE, 0x4f, lies below OP_1, so both sides of
    // the range are tried.
    EXPECT_DEATH(DecodeOP_N(OP_NOP), "opcode >= OP_1 && opcode <= OP_16");
    EXPECT_DEATH(DecodeOP_N(OP_1NEGATE), "opcode >= OP_1 && opcode <= OP_16");
}

TEST(ScriptSerialize, WritesLengthThenBytes) {
    const CScript script = CScript() << OP_DUP << Bytes(3, 0x01);
    CDataStream ss(SERIAL_NETWORK, 0);
    ss << script;
    // 05 is the length of the whole script, 76 is OP_DUP, and 03 starts the push of three 01
    // bytes.
    EXPECT_EQ(HexStr(ss.begin(), ss.end()), "057603010101");
    CScript back;
    ss >> back;
    EXPECT_EQ(back, script);
}
