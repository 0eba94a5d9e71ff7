// Signature hashes, the canonical signature and public-key forms, CheckSig and the
// signature cache.
#include <gtest/gtest.h>

#include <string>
#include <thread>
#include <tuple>
#include <vector>

#include "crypto/interpreter.h"
#include "crypto/key.h"
#include "crypto/script.h"
#include "crypto/sighash.h"
#include "primitives/transaction.h"
#include "support/hash.h"
#include "support/logging.h"
#include "support/options.h"
#include "support/strencodings.h"
#include "test_helpers.h"

namespace {

using crypto_test::NewKey;

// Tests check transaction signature hashes, the byte forms accepted for signatures and public
// keys, and the path from CheckSig into the signature cache. Expected hashes come from altering a
// copy of the transaction by hand and hashing it whole, so SignatureHash is compared with a
// second, plainer way to the same value. Form checks go through one helper that compares both the
// verdict and the exact log line. Cache tests share the object returned by GetSignatureCache() and
// the global mapArgs, so their fixture resets both before and after each test. Sizes, lengths and
// indexes are chosen to sit on the edge of a rule.
typedef std::vector<unsigned char> valtype;

// Three inputs and five outputs, every field distinct, so that each is seen in the hash.
CTransaction MakeSpendingTx(size_t nInputs = 3, size_t nOutputs = 5) {
    // The sequences are 5, 6, 7 and so on, never zero, so a hash that zeroes other inputs'
    // sequences differs from one that keeps them. Output i pays 1000 * (i + 1), which lets a
    // swapped or dropped output show too.
    CTransaction tx;
    tx.nTime = 1400000000;
    tx.nLockTime = 77;
    for (size_t i = 0; i < nInputs; i++)
        tx.vin.push_back(CTxIn(uint256(100 + i), (uint32_t)i, CScript() << (int64_t)(i + 20), (uint32_t)(i + 5)));
    for (size_t i = 0; i < nOutputs; i++)
        tx.vout.push_back(CTxOut(1000 * (i + 1), CScript() << OP_DUP << (int64_t)(i + 30)));
    return tx;
}

// Gives the reference value for a signature hash: the whole transaction is serialized as it
// stands, then the hash type as a full int, not as the single byte that ends a signature. Callers
// must first apply to the copy whatever the hash type leaves out.
uint256 HashOfCopy(const CTransaction& tx, int nHashType) {
    CHashWriter ss(SERIAL_HASH, 0);
    ss << tx << nHashType;
    return ss.GetHash();
}

// This script is hashed or passed to CheckSig but not run, so the hash inside it needs no matching
// key. It holds no OP_CODESEPARATOR, which lets tests place it unchanged in a hand-made copy and
// compare it with a separated variant.
const CScript kScriptCode = CScript() << OP_DUP << OP_HASH160 << uint160(9) << OP_EQUALVERIFY << OP_CHECKSIG;

// DER layout with a trailing hash-type byte, built field by field so that each can be broken.
valtype MakeSig(const valtype& r, const valtype& s, unsigned char nHashType = SIGHASH_ALL) {
    // The length byte counts the two tags, two length bytes and both values, but not the first two
    // bytes or the hash type. A 32-byte R and 1-byte S give 4 + 32 + 1 = 37 there and 40 bytes in
    // total, so the total is always both sizes plus 7. Sizes are cast to one byte, so R and S must
    // stay short.
    valtype sig = {0x30, (unsigned char)(4 + r.size() + s.size()), 0x02, (unsigned char)r.size()};
    sig.insert(sig.end(), r.begin(), r.end());
    sig.push_back(0x02);
    sig.push_back((unsigned char)s.size());
    sig.insert(sig.end(), s.begin(), s.end());
    sig.push_back(nHashType);
    return sig;
}

// The largest S that the canonical check accepts; the next constant, one higher, is the smallest
// refused for its size. Its top byte is 0x7f, so the sign bit is clear and no leading zero is
// needed, leaving the size of S as the only thing under test.
const valtype kHalfOrder =
    ParseHex("7fffffffffffffffffffffffffffffff5d576e7357a4501ddfe92f46681b20a0");
const valtype kHalfOrderPlusOne =
    ParseHex("7fffffffffffffffffffffffffffffff5d576e7357a4501ddfe92f46681b20a1");

// Runs a canonical-form check under a log capture: it must pass silently (error null),
// or fail logging exactly "ERROR: Non-canonical <what>: <error>".
void ExpectCanonicalVerdict(bool (*check)(const valtype&), const valtype& input, const char* what,
                            const char* error) {
    // The capture has to exist before the check runs, or its line would be missed. Comparing the
    // whole text also catches extra lines: for "signature" and "too short" the log must be exactly
    // "ERROR: Non-canonical signature: too short" and a newline.
    LogCapture log;
    const bool fOk = check(input);
    const std::string text = log.Text();
    EXPECT_EQ(fOk, error == nullptr) << HexStr(input);
    if (error)
        EXPECT_EQ(text, std::string("ERROR: Non-canonical ") + what + ": " + error + "\n") << HexStr(input);
    else
        EXPECT_EQ(text, "") << HexStr(input);
}

// Resets the shared cache and its size option around each test. Without the reset on the way in,
// leftover entries would upset the exact size checks; without the one on the way out, a small
// limit set here would follow into later tests.
class SignatureCacheTest : public ::testing::Test {
protected:
    void SetUp() override {
        GetSignatureCache().clear();
        mapArgs.erase("-maxsigcachesize");
    }
    void TearDown() override {
        GetSignatureCache().clear();
        mapArgs.erase("-maxsigcachesize");
    }
};

}  // namespace

// ---- SignatureHash ----

TEST(SignatureHash, OutOfRangeIndexesGiveTheValueOne) {
    // With three inputs and two outputs, index 3 is one past the last input, while input 2 exists
    // but has no output 2. That separates the two causes of the value one, which the log texts
    // tell apart as nIn and nOut.
    const CTransaction tx = MakeSpendingTx(3, 2);
    {
        LogCapture log;
        EXPECT_EQ(SignatureHash(kScriptCode, tx, 3, SIGHASH_ALL), uint256(1));
        EXPECT_EQ(log.Text(), "ERROR: SignatureHash() : nIn=3 out of range\n");
    }
    {
        LogCapture log;
        EXPECT_EQ(SignatureHash(kScriptCode, tx, 2, SIGHASH_SINGLE), uint256(1));
        EXPECT_EQ(SignatureHash(kScriptCode, tx, 2, SIGHASH_SINGLE | SIGHASH_ANYONECANPAY), uint256(1));
        EXPECT_EQ(log.Text(), "ERROR: SignatureHash() : nOut=2 out of range\n"
                              "ERROR: SignatureHash() : nOut=2 out of range\n");
    }
    // Inputs that do have a matching output hash normally.
    EXPECT_NE(SignatureHash(kScriptCode, tx, 1, SIGHASH_SINGLE), uint256(1));
}

TEST(SignatureHash, SingleWithoutMatchingOutputLogsWithinTheSendersShare) {
    // A peer's script may ask for this hash in each of its signature checks, in every input
    // of a transaction of a megabyte: the lines must stay within the peer's budget.
    struct AdmitsTwo final : LogBudget {
        // Both branches use the comma operator to count and answer in one expression: the first
        // two calls return true and raise nAdmitted, later ones return false and raise nLeftOut.
        bool AdmitLine() override { return nAdmitted < 2 ? (++nAdmitted, true) : (++nLeftOut, false); }
        bool HasRoom() const override { return nAdmitted < 2; }
        int nAdmitted = 0;
        int nLeftOut = 0;
    } budget;
    const CTransaction tx = MakeSpendingTx(3, 2);
    LogCapture log;
    {
        // The budget applies only while this object lives, so the scope closes before the log is
        // read. Of 1000 failing calls, two write a line and 998 are counted as left out.
        ScopedLogBudget scoped(&budget);
        for (int i = 0; i < 1000; i++) EXPECT_EQ(SignatureHash(kScriptCode, tx, 2, SIGHASH_SINGLE), uint256(1));
    }
    const std::string text = log.Text();
    // rfind with position 0 can match only at the start, so this is a prefix test. The size check
    // that follows then rules out anything after the two lines, including text written when the
    // budget's scope ends.
    EXPECT_EQ(text.rfind("ERROR: SignatureHash() : nOut=2 out of range\n"
                         "ERROR: SignatureHash() : nOut=2 out of range\n", 0), 0u);
    EXPECT_EQ(text.size(), 2 * std::string("ERROR: SignatureHash() : nOut=2 out of range\n").size());
    EXPECT_EQ(budget.nLeftOut, 998);
}

TEST(SignatureHash, SingleWithoutMatchingOutputSignsTheValueOne) {
    const CKey key = NewKey(true);
    const CScript scriptPubKey = CScript() << key.GetPubKey() << OP_CHECKSIG;
    CTransaction tx = MakeSpendingTx(3, 2);

    valtype sig;
    // The signed value is the constant one, not a hash of this transaction, so the signature can
    // be made before scriptSig is filled in. It verifies on input 2 because SIGHASH_SINGLE finds
    // no output 2 there and yields the same constant.
    ASSERT_TRUE(key.Sign(uint256(1), sig));
    sig.push_back(SIGHASH_SINGLE);
    tx.vin[2].scriptSig = CScript() << sig;
    LogCapture log;
    EXPECT_TRUE(VerifyScript(tx.vin[2].scriptSig, scriptPubKey, tx, 2, 0));
    // The same signature on an input that has its output is worthless.
    tx.vin[1].scriptSig = tx.vin[2].scriptSig;
    // Input 1 does have output 1, so its hash is computed from the transaction, and a signature
    // over the value one does not match it.
    EXPECT_FALSE(VerifyScript(tx.vin[1].scriptSig, scriptPubKey, tx, 1, 0));
}

TEST(SignatureHash, HashTypesCoverWhatTheyPromise) {
    // Each mutation of the transaction either changes the hash that input 2 signs or not.
    typedef void (*Mutation)(CTransaction&);
    // The six flags state whether the hash must change, in the same order as the types array and
    // the expected array below; the three must be kept in step. For example, "other prevout"
    // changes ALL, NONE and SINGLE, but none of the ANYONECANPAY forms, since those leave other
    // inputs out.
    struct Case {
        const char* what;
        Mutation mutate;
        bool all, none, single, allAcp, noneAcp, singleAcp;
    };
    const Case cases[] = {
        {"later output value", [](CTransaction& t) { t.vout[4].nValue++; }, true, false, false, true, false, false},
        {"earlier output value", [](CTransaction& t) { t.vout[1].nValue++; }, true, false, false, true, false, false},
        {"earlier output script", [](CTransaction& t) { t.vout[0].scriptPubKey << OP_NOP; }, true, false, false, true, false, false},
        {"own output", [](CTransaction& t) { t.vout[2].nValue++; }, true, false, true, true, false, true},
        {"output added", [](CTransaction& t) { t.vout.push_back(CTxOut(1, CScript())); }, true, false, false, true, false, false},
        {"other sequence", [](CTransaction& t) { t.vin[0].nSequence++; }, true, false, false, false, false, false},
        {"own sequence", [](CTransaction& t) { t.vin[2].nSequence++; }, true, true, true, true, true, true},
        {"other prevout", [](CTransaction& t) { t.vin[1].prevout.n++; }, true, true, true, false, false, false},
        {"own prevout", [](CTransaction& t) { t.vin[2].prevout.n++; }, true, true, true, true, true, true},
        {"input added", [](CTransaction& t) { t.vin.push_back(CTxIn()); }, true, true, true, false, false, false},
        {"other scriptSig", [](CTransaction& t) { t.vin[0].scriptSig << OP_1; }, false, false, false, false, false, false},
        {"own scriptSig", [](CTransaction& t) { t.vin[2].scriptSig << OP_1; }, false, false, false, false, false, false},
        {"time", [](CTransaction& t) { t.nTime++; }, true, true, true, true, true, true},
        {"lock time", [](CTransaction& t) { t.nLockTime++; }, true, true, true, true, true, true},
        {"version", [](CTransaction& t) { t.nVersion++; }, true, true, true, true, true, true},
    };
    const int types[] = {SIGHASH_ALL, SIGHASH_NONE, SIGHASH_SINGLE,
                         SIGHASH_ALL | SIGHASH_ANYONECANPAY, SIGHASH_NONE | SIGHASH_ANYONECANPAY,
                         SIGHASH_SINGLE | SIGHASH_ANYONECANPAY};
    // Input 2 signs here and has an output of its own among the five, so SINGLE takes its normal
    // path. The added input and output go to the end, which keeps index 2 pointing at the same
    // pair.
    const CTransaction base = MakeSpendingTx();
    for (const auto& c : cases) {
        CTransaction changed = base;
        c.mutate(changed);
        const bool expected[] = {c.all, c.none, c.single, c.allAcp, c.noneAcp, c.singleAcp};
        // Both hashes use the same script code, index and type, so a difference can come only from
        // the mutation. Checking the false flags matters as much as the true ones: they pin down
        // what a signer leaves open to change.
        for (int i = 0; i < 6; i++) {
            const bool fChanged = SignatureHash(kScriptCode, base, 2, types[i]) !=
                                  SignatureHash(kScriptCode, changed, 2, types[i]);
            EXPECT_EQ(fChanged, expected[i]) << c.what << ", hash type " << types[i];
        }
    }
}

TEST(SignatureHash, CopiesMatchTheirDefinition) {
    const CTransaction tx = MakeSpendingTx();

    // The common starting point for the copies below: all scriptSigs emptied, then the script code
    // put in the signed input. The order matters, as clearing afterwards would wipe the script
    // code as well.
    CTransaction blank = tx;
    for (auto& in : blank.vin) in.scriptSig.clear();
    blank.vin[2].scriptSig = kScriptCode;

    // ALL: only the scripts change. An unknown type such as 0x04 covers the same, but its
    // four bytes are hashed as they are.
    EXPECT_EQ(SignatureHash(kScriptCode, tx, 2, SIGHASH_ALL), HashOfCopy(blank, SIGHASH_ALL));
    EXPECT_EQ(SignatureHash(kScriptCode, tx, 2, 0x04), HashOfCopy(blank, 0x04));
    // The type 0x101 covers the same fields as SIGHASH_ALL, but 0x101 rather than 1 is appended
    // before hashing. The next check shows that the two results differ, so the type must not be
    // cut to one byte on the way.
    EXPECT_EQ(SignatureHash(kScriptCode, tx, 2, 0x101), HashOfCopy(blank, 0x101));
    EXPECT_NE(SignatureHash(kScriptCode, tx, 2, 0x101), SignatureHash(kScriptCode, tx, 2, SIGHASH_ALL));
    // Every input, with an empty and a long script code (a length of more than one byte).
    const CScript longCode = CScript() << valtype(300, 0x51);
    for (const CScript& code : {kScriptCode, CScript(), longCode}) {
        // Moving the signed index through first, middle and last input checks that the script code
        // lands in the right place and that the others are written as empty scripts.
        for (unsigned int nIn = 0; nIn < tx.vin.size(); nIn++) {
            CTransaction copy = tx;
            for (auto& in : copy.vin) in.scriptSig.clear();
            copy.vin[nIn].scriptSig = code;
            EXPECT_EQ(SignatureHash(code, tx, nIn, SIGHASH_ALL), HashOfCopy(copy, SIGHASH_ALL)) << nIn;
        }
    }

    // NONE: no outputs, other sequences zero.
    CTransaction none = blank;
    // Only inputs 0 and 1 lose their sequence; the signed input keeps its own value of 7. The
    // output list is empty, not filled with null outputs.
    none.vout.clear();
    none.vin[0].nSequence = none.vin[1].nSequence = 0;
    EXPECT_EQ(SignatureHash(kScriptCode, tx, 2, SIGHASH_NONE), HashOfCopy(none, SIGHASH_NONE));

    // SINGLE for input 2 of 5 outputs: three outputs, the first two null.
    CTransaction single = blank;
    // The list is cut to nIn + 1 entries, here 2 + 1 = 3, so the signed input's output stays last
    // and unaltered while outputs 3 and 4 vanish.
    single.vout.resize(3);
    single.vout[0].SetNull();
    single.vout[1].SetNull();
    single.vin[0].nSequence = single.vin[1].nSequence = 0;
    // A null output carries the value -1, not zero, and that value goes into the hash. Blanking
    // the earlier outputs to zero would give another result.
    EXPECT_EQ(single.vout[0].nValue, -1);
    EXPECT_EQ(SignatureHash(kScriptCode, tx, 2, SIGHASH_SINGLE), HashOfCopy(single, SIGHASH_SINGLE));

    // ANYONECANPAY: the signed input alone, carrying the script code.
    CTransaction acp = blank;
    // The input list shrinks to one, so the signed input stands at index 0 of the copy though its
    // index in the transaction is 2. All five outputs stay, because 0x81 is SIGHASH_ALL with
    // SIGHASH_ANYONECANPAY.
    acp.vin = {blank.vin[2]};
    EXPECT_EQ(SignatureHash(kScriptCode, tx, 2, 0x81), HashOfCopy(acp, 0x81));
}

TEST(SignatureHash, CodeSeparatorsAreNotSigned) {
    const CTransaction tx = MakeSpendingTx();
    // One separator leads and one trails, so removal is checked at both ends of the script, where
    // a copy made in runs between separators has an empty run.
    const CScript withSeparators = (CScript() << OP_CODESEPARATOR) + kScriptCode + (CScript() << OP_CODESEPARATOR);
    EXPECT_EQ(SignatureHash(withSeparators, tx, 0, SIGHASH_ALL), SignatureHash(kScriptCode, tx, 0, SIGHASH_ALL));
    // A 0xab byte inside pushed data is data, not a separator.
    const CScript withData = CScript() << valtype{OP_CODESEPARATOR};
    EXPECT_NE(SignatureHash(withData, tx, 0, SIGHASH_ALL), SignatureHash(CScript() << valtype{}, tx, 0, SIGHASH_ALL));
}

// ---- Canonical forms ----

TEST(CanonicalSignature, RulesInOrderWithTheirLogText) {
    // Both values are positive and unpadded. The signature built from them is 40 bytes: R starts
    // at offset 4, the S tag is at 36, its length at 37, S itself at 38 and the hash type at 39.
    // The edits below rely on these offsets.
    const valtype r32(32, 0x11), s1 = {0x01};
    // Takes the signature by value and returns the changed copy, so the good one stays intact for
    // the next row.
    auto with = [](valtype sig, size_t pos, unsigned char value) {
        sig[pos] = value;
        return sig;
    };
    const valtype good = MakeSig(r32, s1);
    // 33 + 34 + 7 = 74 bytes, one over the limit that the 73-byte case just meets.
    valtype tooLong = MakeSig(valtype(33, 0x11), valtype(34, 0x11));
    // Each value is a zero byte followed by 0xee bytes. The zero is required there, since 0xee has
    // its top bit set and would read as negative, so neither the padding rule nor the sign rule
    // stops this one early.
    valtype size73 = MakeSig(with(valtype(33, 0xee), 0, 0x00), with(valtype(33, 0xee), 0, 0x00));
    ASSERT_EQ(size73.size(), 73u);

    struct Case { valtype sig; const char* error; };
    // Rows that alter R's length shift where S is looked for. A length of 60 puts the S length at
    // 5 + 60 = 65, beyond the 40 bytes; 30 puts it at 35, the last byte of R, whose 0x11 makes 30
    // + 17 + 7 = 54 instead of 40. Rows with an empty R or S use two bytes for the other value, so
    // that they still reach the 9-byte minimum. A single zero byte as S is refused under the
    // "unnecessarily high" text.
    const Case cases[] = {
        {good, nullptr},
        {MakeSig({0x01}, {0x01}), nullptr},  // the 9-byte minimum
        {MakeSig(r32, s1, 0x81), nullptr},
        {MakeSig(r32, s1, 0x82), nullptr},
        {MakeSig(r32, s1, 0x83), nullptr},
        {MakeSig(with(r32, 0, 0x00), s1) , "R value excessively padded"},
        {MakeSig({0x00, 0x80}, s1), nullptr},
        {MakeSig(r32, kHalfOrder), nullptr},
        {valtype(good.begin(), good.begin() + 8), "too short"},
        {tooLong, "too long"},
        // 73 bytes pass the size test; the 33-byte S is then too high.
        {size73, "S value is unnecessarily high"},
        {MakeSig(r32, s1, 0x00), "unknown hashtype byte"},
        {MakeSig(r32, s1, 0x04), "unknown hashtype byte"},
        {MakeSig(r32, s1, 0x80), "unknown hashtype byte"},
        {MakeSig(r32, s1, 0x84), "unknown hashtype byte"},
        {with(good, 0, 0x31), "wrong type"},
        {with(good, 1, good[1] + 1), "wrong length marker"},
        {with(good, 3, 60), "S length misplaced"},
        {with(good, 3, 30), "R+S length mismatch"},
        {with(good, 2, 0x03), "R value type mismatch"},
        {MakeSig({}, {0x01, 0x01}), "R length is zero"},
        {MakeSig(with(r32, 0, 0x80), s1), "R value negative"},
        {MakeSig({0x00, 0x7f}, s1), "R value excessively padded"},
        {with(good, 4 + 32, 0x03), "S value type mismatch"},
        {MakeSig({0x01, 0x01}, {}), "S length is zero"},
        {MakeSig(r32, {0x81}), "S value negative"},
        {MakeSig(r32, {0x00, 0x7f}), "S value excessively padded"},
        {MakeSig(r32, {0x00}), "S value is unnecessarily high"},
        {MakeSig(r32, kHalfOrderPlusOne), "S value is unnecessarily high"},
    };
    for (const auto& c : cases) ExpectCanonicalVerdict(IsCanonicalSignature, c.sig, "signature", c.error);
}

TEST(CanonicalSignature, SignaturesFromCKeyAreCanonical) {
    for (bool fCompressed : {false, true}) {
        const CKey key = NewKey(fCompressed);
        // Several hashes are needed because S depends on the hash. A signer that did not bring S
        // into the lower half would produce a high one about half the time, so twenty signatures
        // in a row would hardly ever all pass.
        for (int i = 0; i < 20; i++) {
            valtype sig;
            ASSERT_TRUE(key.Sign(uint256((uint64_t)i * 7919 + 1), sig));
            sig.push_back(SIGHASH_ALL);
            EXPECT_TRUE(IsCanonicalSignature(sig)) << HexStr(sig);
        }
    }
}

TEST(CanonicalPubKey, RulesWithTheirLogText) {
    auto key = [](size_t size, unsigned char first) {
        valtype v(size, 0x11);
        // The guard is for the zero-length row, where writing the first byte would be outside the
        // vector.
        if (size) v[0] = first;
        return v;
    };
    struct Case { valtype key; const char* error; };
    // Only length and first byte decide the verdict, so the filler need not be a point on the
    // curve. Length 32 is just below the minimum; the other bad lengths pass that first test and
    // fail against what their prefix calls for.
    const Case cases[] = {
        {key(33, 0x02), nullptr},
        {key(33, 0x03), nullptr},
        {key(65, 0x04), nullptr},
        {key(0, 0), "too short"},
        {key(32, 0x02), "too short"},
        {key(33, 0x04), "invalid length for uncompressed key"},
        {key(66, 0x04), "invalid length for uncompressed key"},
        {key(65, 0x02), "invalid length for compressed key"},
        {key(34, 0x03), "invalid length for compressed key"},
        {key(65, 0x06), "compressed nor uncompressed"},
        {key(33, 0x00), "compressed nor uncompressed"},
    };
    for (const auto& c : cases) ExpectCanonicalVerdict(IsCanonicalPubKey, c.key, "public key", c.error);
}

// ---- CheckSig and the cache ----

TEST_F(SignatureCacheTest, CheckSigVerifiesAndRemembersOnlySuccess) {
    const CKey key = NewKey(true);
    const valtype pubkey = key.GetPubKey().Raw();
    const CTransaction tx = MakeSpendingTx();
    // The hash is for input 1. Checking the same signature on input 0 therefore gives a real
    // verification failure, not a malformed signature.
    const uint256 hash = SignatureHash(kScriptCode, tx, 1, SIGHASH_ALL);
    valtype der;
    ASSERT_TRUE(key.Sign(hash, der));
    valtype sig = der;
    sig.push_back(SIGHASH_ALL);

    // An empty signature has no hash-type byte to take off, so it must be turned down before that
    // step.
    EXPECT_FALSE(CheckSig(valtype(), pubkey, kScriptCode, tx, 1, 0));
    // A hash type given by the caller must equal the signature's own.
    EXPECT_FALSE(CheckSig(sig, pubkey, kScriptCode, tx, 1, SIGHASH_NONE));
    EXPECT_EQ(GetSignatureCache().size(), 0u);

    // A failure is not remembered.
    EXPECT_FALSE(CheckSig(sig, pubkey, kScriptCode, tx, 0, 0));
    EXPECT_FALSE(CheckSig(sig, pubkey, kScriptCode, tx, 0, 0));
    EXPECT_EQ(GetSignatureCache().size(), 0u);

    // A success is stored without the hash-type byte; the key bytes are stored unchanged.
    EXPECT_TRUE(CheckSig(sig, pubkey, kScriptCode, tx, 1, 0));
    // Naming the type explicitly leads to the same hash, signature and key as the call before, so
    // the count stays at one.
    EXPECT_TRUE(CheckSig(sig, pubkey, kScriptCode, tx, 1, SIGHASH_ALL));
    EXPECT_EQ(GetSignatureCache().size(), 1u);
    EXPECT_TRUE(GetSignatureCache().Get(hash, der, pubkey));

    // Bytes that are no public key fail without being cached.
    EXPECT_FALSE(CheckSig(sig, valtype(33, 0x02), kScriptCode, tx, 1, 0));
    EXPECT_EQ(GetSignatureCache().size(), 1u);
}

// Shows that the lookup comes before the verification: the same call is refused first and accepted
// once the triple is in the cache. Whoever calls Set must therefore have verified the signature,
// because a stored triple is taken as proof.
TEST_F(SignatureCacheTest, CachedTripleIsAcceptedWithoutVerifying) {
    const CKey key = NewKey(false);
    const valtype pubkey = key.GetPubKey().Raw();
    const CTransaction tx = MakeSpendingTx();
    const uint256 hash = SignatureHash(kScriptCode, tx, 0, SIGHASH_ALL);
    // Well-formed, with R and S both 1, but not a valid signature for this hash and key. It is
    // stored without the hash-type byte, which is the form CheckSig looks up.
    const valtype bogus = {0x30, 0x06, 0x02, 0x01, 0x01, 0x02, 0x01, 0x01};
    valtype sig = bogus;
    sig.push_back(SIGHASH_ALL);

    EXPECT_FALSE(CheckSig(sig, pubkey, kScriptCode, tx, 0, 0));
    GetSignatureCache().Set(hash, bogus, pubkey);
    EXPECT_TRUE(CheckSig(sig, pubkey, kScriptCode, tx, 0, 0));
}

TEST_F(SignatureCacheTest, SizeZeroOrBelowStoresNothing) {
    const CKey key = NewKey(true);
    const CTransaction tx = MakeSpendingTx();
    valtype sig;
    ASSERT_TRUE(key.Sign(SignatureHash(kScriptCode, tx, 0, SIGHASH_ALL), sig));
    sig.push_back(SIGHASH_ALL);
    for (const char* value : {"0", "-5"}) {
        mapArgs["-maxsigcachesize"] = value;
        // Turning the cache off must not alter the verdict, only the storing.
        EXPECT_TRUE(CheckSig(sig, key.GetPubKey().Raw(), kScriptCode, tx, 0, 0));
        EXPECT_EQ(GetSignatureCache().size(), 0u) << value;
    }
}

TEST_F(SignatureCacheTest, EvictsBeforeInsertingOnceAboveTheMaximum) {
    mapArgs["-maxsigcachesize"] = "3";
    CSignatureCache& cache = GetSignatureCache();
    const valtype sig = {1}, key = {2};
    // With a maximum of 3, the sizes before these four stores are 0, 1, 2 and 3. None is above 3,
    // so nothing is evicted and the fourth store brings the size to 4. Each later store finds 4,
    // drops one entry and adds one.
    for (uint64_t i = 1; i <= 4; i++) cache.Set(uint256(i), sig, key);
    // Eviction runs only while the set is larger than the maximum, so it may hold one more.
    EXPECT_EQ(cache.size(), 4u);
    for (uint64_t i = 5; i <= 40; i++) {
        cache.Set(uint256(i), sig, key);
        EXPECT_EQ(cache.size(), 4u);
        // The entry just stored must be there whichever one was dropped, which holds because
        // eviction comes before insertion.
        EXPECT_TRUE(cache.Get(uint256(i), sig, key));
    }
    // Storing a present triple still evicts first while above the maximum; it stays present.
    cache.Set(uint256(40), sig, key);
    // Eviction takes the size from 4 to 3. If it dropped another entry, 40 is still present and
    // the size stays 3; if it dropped 40 itself, the store puts it back and the size is 4.
    EXPECT_GE(cache.size(), 3u);
    EXPECT_LE(cache.size(), 4u);
    EXPECT_TRUE(cache.Get(uint256(40), sig, key));
    // The whole triple is the key.
    EXPECT_FALSE(cache.Get(uint256(40), valtype{9}, key));
    EXPECT_FALSE(cache.Get(uint256(40), sig, valtype{9}));
}

TEST_F(SignatureCacheTest, TriplesWithTheSameBytesSplitDifferentlyStayApart) {
    CSignatureCache& cache = GetSignatureCache();
    const uint256 hash(7);
    // The same five bytes, cut between signature and key at every place.
    const valtype bytes = {1, 2, 3, 4, 5};
    for (size_t nCut = 0; nCut <= bytes.size(); nCut++) {
        const valtype sig(bytes.begin(), bytes.begin() + nCut), key(bytes.begin() + nCut, bytes.end());
        // Each cut must be absent before it is stored. If the bytes were compared joined together,
        // without regard to where signature ends and key begins, the second cut would already be
        // found through the first.
        EXPECT_FALSE(cache.Get(hash, sig, key)) << nCut;
        cache.Set(hash, sig, key);
        EXPECT_TRUE(cache.Get(hash, sig, key)) << nCut;
    }
    // Five bytes have six cut positions, counting the two where signature or key is empty.
    EXPECT_EQ(cache.size(), bytes.size() + 1);
    // Many signatures over one hash are all kept and found.
    for (unsigned int i = 0; i < 500; i++) cache.Set(hash, valtype{0x30, (unsigned char)i, (unsigned char)(i >> 8)}, valtype{2});
    for (unsigned int i = 0; i < 500; i++)
        EXPECT_TRUE(cache.Get(hash, valtype{0x30, (unsigned char)i, (unsigned char)(i >> 8)}, valtype{2})) << i;
    // Signature and key match the entry stored for index 0, so only the hash keeps this from being
    // found.
    EXPECT_FALSE(cache.Get(uint256(8), valtype{0x30, 0, 0}, valtype{2}));
    // Bytes beyond what an entry holds in place, differing only in their last byte.
    valtype longSig(300, 0x42), otherSig = longSig;
    otherSig.back() = 0x43;
    cache.Set(hash, longSig, valtype(65, 0x04));
    EXPECT_TRUE(cache.Get(hash, longSig, valtype(65, 0x04)));
    EXPECT_FALSE(cache.Get(hash, otherSig, valtype(65, 0x04)));
}

// Evictions move entries and slots around: whatever the cache says it holds must stay
// findable, and nothing it dropped may still be found.
TEST_F(SignatureCacheTest, EveryHeldTripleStaysFoundThroughGrowthAndEvictions) {
    CSignatureCache& cache = GetSignatureCache();
    // Builds a distinct triple for each index used here while repeating hashes on purpose: the
    // hash takes just 97 values, and the index is recoverable from the signature's byte and the
    // key. Index 300 gives hash 10, a one-byte signature of 0x2c and the key bytes 1 and 0.
    auto triple = [](unsigned int i) {
        return std::make_tuple(uint256((uint64_t)(i % 97) + 1), valtype(1 + i % 5, (unsigned char)i),
                               valtype{(unsigned char)(i >> 8), (unsigned char)(i >> 16)});
    };
    auto found = [&](unsigned int nCount) {
        size_t n = 0;
        for (unsigned int i = 0; i < nCount; i++) {
            const auto t = triple(i);
            // Get returns a bool, so each hit adds one. The total is meant to equal cache.size():
            // a held entry that cannot be reached makes it smaller, a dropped one that is still
            // reachable makes it larger.
            n += cache.Get(std::get<0>(t), std::get<1>(t), std::get<2>(t));
        }
        return n;
    };
    struct Case {
        const char* pszMax;
        unsigned int nInserts;
        size_t nMinHeld, nMaxHeld;  // the bound, or one more when the last store added
    };
    // The first row never reaches its limit, so its size must be exact. The others evict nearly
    // all the time, down to a limit of 1. The last step of a run stores an older triple, which
    // leaves the size at the maximum if it was present and one above if it had to be added.
    for (const Case& c : {Case{"100000", 3000, 3000, 3000}, Case{"37", 5000, 37, 38}, Case{"300", 5000, 300, 301}, Case{"1", 400, 1, 2}}) {
        cache.clear();
        // The limit changes on the same cache object, so this relies on the option being read when
        // entries are stored and not just once.
        mapArgs["-maxsigcachesize"] = c.pszMax;
        for (unsigned int i = 0; i < c.nInserts; i++) {
            const auto t = triple(i);
            cache.Set(std::get<0>(t), std::get<1>(t), std::get<2>(t));
            ASSERT_TRUE(cache.Get(std::get<0>(t), std::get<1>(t), std::get<2>(t))) << c.pszMax << " " << i;
            // Storing an older triple again, present or evicted, keeps the count right.
            const auto old = triple(i / 2);
            cache.Set(std::get<0>(old), std::get<1>(old), std::get<2>(old));
            // A full count looks up every triple so far, so doing it after each insert would make
            // the cost grow with the square of the run.
            if (i % 50 == 0) {
                // Triples 0 to i are all that were stored since the clear, as i / 2 never exceeds
                // i, so nothing the cache holds escapes the count.
                ASSERT_EQ(found(i + 1), cache.size()) << c.pszMax << " " << i;
            }
        }
        EXPECT_GE(cache.size(), c.nMinHeld) << c.pszMax;
        EXPECT_LE(cache.size(), c.nMaxHeld) << c.pszMax;
        EXPECT_EQ(found(c.nInserts), cache.size()) << c.pszMax;
    }
}

TEST_F(SignatureCacheTest, SafeUnderConcurrentUse) {
    mapArgs["-maxsigcachesize"] = "100";
    CSignatureCache& cache = GetSignatureCache();
    std::vector<std::thread> threads;
    for (int t = 0; t < 4; t++) {
        // The thread number is captured by value because the loop goes on changing t. Hashes are i
        // * 4 + t + 1, so thread 0 stores 1, 5, 9 and thread 1 stores 2, 6, 10: the threads share
        // the container but never a triple.
        threads.emplace_back([&cache, t] {
            for (uint64_t i = 0; i < 2000; i++) {
                const uint256 hash(i * 4 + (uint64_t)t + 1);
                cache.Set(hash, valtype{(unsigned char)t}, valtype{});
                // The result is left unchecked, since another thread may evict the entry between
                // the two calls.
                cache.Get(hash, valtype{(unsigned char)t}, valtype{});
            }
        });
    }
    for (auto& th : threads) th.join();
    // Read only after all threads have joined. The bound is the maximum of 100 plus the one entry
    // a store may add above it, so eviction and insertion must act as one step under the threads'
    // contention.
    EXPECT_LE(cache.size(), 101u);
}
