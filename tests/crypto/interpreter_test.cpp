// The script interpreter and input verification: limits, disabled opcodes, control flow,
// numbers, stack operations, signature opcodes and pay-to-script-hash.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "crypto/interpreter.h"
#include "crypto/key.h"
#include "crypto/script.h"
#include "crypto/sighash.h"
#include "primitives/transaction.h"
#include "support/bignum.h"
#include "support/hash.h"
#include "support/logging.h"
#include "support/strencodings.h"
#include "test_helpers.h"

namespace {

using crypto_test::NewKey;

typedef std::vector<unsigned char> valtype;

valtype Bytes(size_t n, unsigned char fill = 0xaa) { return valtype(n, fill); }

// A count of 0 gives an empty script, which the stack depth test relies on for opcodes that need a
// single element.
CScript Repeat(opcodetype op, int n) {
    CScript script;
    for (int i = 0; i < n; i++) script << op;
    return script;
}

// Runs a script on an empty stack without any transaction context.
bool Eval(const CScript& script, std::vector<valtype>* pstack = nullptr) {
    std::vector<valtype> stack;
    // The result says only that the run reached its end without an error. It does not look at the
    // top element, so a script that leaves false or nothing at all still counts as a success here;
    // VerifyScript adds that test.
    const bool fOk = EvalScript(stack, script, CTransaction(), 0, 0);
    // The stack is copied after a failed run as well, which lets tests check how far the script
    // got. The assignment replaces old contents, so one vector can serve several runs.
    if (pstack) *pstack = stack;
    return fOk;
}

// A transaction paying to scriptPubKey and one spending its output 0.
struct SpendFixture {
    CTransaction txFrom;
    CTransaction txTo;

    explicit SpendFixture(const CScript& scriptPubKey) {
        txFrom.vin.resize(1);
        txFrom.vout.push_back(CTxOut(5000, scriptPubKey));
        // The output must be in place before this hash is taken. Changing txFrom later leaves txTo
        // pointing at the old hash, which VerifySignature would reject but Verify, which calls
        // VerifyScript directly, does not notice.
        txTo.vin.push_back(CTxIn(txFrom.GetHash(), 0));
        txTo.vout.push_back(CTxOut(4000, CScript() << OP_1));
    }

    // scriptCode must be the exact code the interpreter will hash when it checks the signature:
    // the locking script in plain cases, the redeem script for pay-to-script-hash, or the part
    // after a code separator. Signing other code gives a well-formed signature that does not
    // verify.
    valtype Sign(const CKey& key, const CScript& scriptCode, int nHashType = SIGHASH_ALL) const {
        const uint256 hash = SignatureHash(scriptCode, txTo, 0, nHashType);
        valtype sig;
        EXPECT_TRUE(key.Sign(hash, sig));
        // The hash type travels as one extra byte behind the encoded signature; it is also an
        // input to the hash above, so the two must agree.
        sig.push_back((unsigned char)nHashType);
        return sig;
    }

    bool Verify(const CScript& scriptSig) {
        // The unlocking script stays in txTo after the call, so a later VerifySignature checks the
        // last one tried. Storing it does not invalidate existing signatures, because the
        // signature hash does not cover the unlocking scripts.
        txTo.vin[0].scriptSig = scriptSig;
        return VerifyScript(scriptSig, txFrom.vout[0].scriptPubKey, txTo, 0, 0);
    }
};

}  // namespace

// ---- Limits ----

TEST(ScriptLimits, ScriptLengthIsAtMostTenThousandBytes) {
    // 19 pushes of 520 bytes take 19 * 523 = 9937 bytes; one direct push fills the rest.
    CScript script;
    for (int i = 0; i < 19; i++) script << Bytes(520);
    CScript exact = script;
    // A push of up to 75 bytes takes one length byte, so this adds 63 bytes: 9937 + 63 = 10000.
    // The size assertions keep the boundary honest if the encoding of pushes changes.
    exact << Bytes(62);
    ASSERT_EQ(exact.size(), 10000u);
    EXPECT_TRUE(Eval(exact));

    CScript over = script;
    over << Bytes(63);
    ASSERT_EQ(over.size(), 10001u);
    EXPECT_FALSE(Eval(over));
}

TEST(ScriptLimits, PushesAreAtMost520BytesEvenWhereNotExecuted) {
    EXPECT_TRUE(Eval(CScript() << Bytes(520)));
    EXPECT_FALSE(Eval(CScript() << Bytes(521)));
    EXPECT_TRUE(Eval(CScript() << OP_0 << OP_IF << Bytes(520) << OP_ENDIF));
    // The push is skipped over, yet its size is still checked, so an oversized push cannot hide in
    // a dead branch.
    EXPECT_FALSE(Eval(CScript() << OP_0 << OP_IF << Bytes(521) << OP_ENDIF));
}

TEST(ScriptLimits, AtMost201CountedOperations) {
    // Pushes and small numbers never count.
    CScript base = Repeat(OP_1, 300) << Bytes(10);
    // The 301 pushes in front would exceed the limit by themselves if they counted; only the 201
    // NOPs do.
    EXPECT_TRUE(Eval(base + Repeat(OP_NOP, 201)));
    EXPECT_FALSE(Eval(base + Repeat(OP_NOP, 202)));

    // Operations in a branch that is not executed count as well: IF and ENDIF make two.
    EXPECT_TRUE(Eval((CScript() << OP_0 << OP_IF) + Repeat(OP_NOP, 199) + (CScript() << OP_ENDIF)));
    // 200 NOPs plus IF and ENDIF make 202, one above the limit, though none of the NOPs runs.
    EXPECT_FALSE(Eval((CScript() << OP_0 << OP_IF) + Repeat(OP_NOP, 200) + (CScript() << OP_ENDIF)));

    // An executed multisig adds its key count: 189 + 1 + 11 = 201, one more is too many.
    CScript multisig = CScript() << OP_0 << OP_0;
    // With zero signatures required no key is ever tried, so 33 filler bytes can stand in for a
    // public key.
    for (int i = 0; i < 11; i++) multisig << Bytes(33, 0x02);
    multisig << OP_11 << OP_CHECKMULTISIG;
    std::vector<valtype> stack;
    EXPECT_TRUE(Eval(Repeat(OP_NOP, 189) + multisig, &stack));
    ASSERT_EQ(stack.size(), 1u);
    // A 0-of-11 multisig has nothing to disprove and pushes true, the single byte 1, after
    // removing the keys, both counts and the extra element.
    EXPECT_EQ(stack.back(), valtype{1});
    EXPECT_FALSE(Eval(Repeat(OP_NOP, 190) + multisig));
}

TEST(ScriptLimits, StackAndAltStackHoldAtMost1000Elements) {
    EXPECT_TRUE(Eval(Repeat(OP_1, 1000)));
    EXPECT_FALSE(Eval(Repeat(OP_1, 1001)));
    // The alternate stack counts too.
    EXPECT_TRUE(Eval(Repeat(OP_1, 1000) << OP_TOALTSTACK));
    // Moving an element leaves the total unchanged: 999 on the main stack and 1 on the alternate
    // one are still 1000, and the next push makes 1001.
    EXPECT_FALSE(Eval(Repeat(OP_1, 1000) << OP_TOALTSTACK << OP_1));
    // The same sum from below: 998 + 1 after the move, 1000 after the first push and 1001 after
    // the second.
    EXPECT_FALSE(Eval(Repeat(OP_1, 999) << OP_TOALTSTACK << OP_1 << OP_1));
}

TEST(ScriptLimits, MultisigTakesAtMost20Keys) {
    // The first OP_0 is the extra element that CHECKMULTISIG removes without using, the second is
    // the signature count of zero. The keys follow, and the tests append the key count.
    CScript keys20 = CScript() << OP_0 << OP_0;
    for (int i = 0; i < 20; i++) keys20 << Bytes(33, 0x02);
    std::vector<valtype> stack;
    // The copy keeps keys20 unchanged for the next case, since << appends to the script it is
    // applied to.
    EXPECT_TRUE(Eval(CScript(keys20) << 20 << OP_CHECKMULTISIG, &stack));
    EXPECT_EQ(stack.back(), valtype{1});

    CScript keys21 = CScript(keys20) << Bytes(33, 0x02) << 21 << OP_CHECKMULTISIG;
    // The key count agrees with the keys present, so it is the limit that refuses this script and
    // not a short stack. The counted operations, 1 + 21, are far below 201.
    EXPECT_FALSE(Eval(keys21));
    EXPECT_FALSE(Eval(CScript() << OP_0 << OP_0 << -1 << OP_CHECKMULTISIG));
    // More signatures than keys.
    EXPECT_FALSE(Eval(CScript() << OP_0 << OP_1 << OP_0 << OP_CHECKMULTISIG));
    EXPECT_FALSE(Eval(CScript() << OP_0 << -1 << OP_0 << OP_CHECKMULTISIG));
}

// ---- Opcodes that never run, and control flow ----

TEST(ScriptOpcodes, DisabledOpcodesFailEvenInBranchesNotTaken) {
    const opcodetype disabled[] = {OP_CAT, OP_SUBSTR, OP_LEFT, OP_RIGHT, OP_INVERT,
                                   OP_AND, OP_OR, OP_XOR, OP_2MUL, OP_2DIV,
                                   OP_MUL, OP_DIV, OP_MOD, OP_LSHIFT, OP_RSHIFT};
    for (opcodetype op : disabled) {
        // OP_0 makes the IF skip the opcode, so a failure here comes from seeing it in the script,
        // not from running it.
        EXPECT_FALSE(Eval(CScript() << OP_0 << OP_IF << op << OP_ENDIF)) << GetOpName(op);
        // Two elements are on the stack, enough for a binary operation, so the failure is not a
        // matter of missing operands.
        EXPECT_FALSE(Eval(CScript() << OP_1 << OP_1 << op)) << GetOpName(op);
    }
}

TEST(ScriptOpcodes, InvalidOpcodesFailOnlyWhenExecuted) {
    // op is a plain int because some rows are byte values without a named opcode; they are cast
    // when appended.
    struct Case { int op; bool unexecutedOk; };
    const Case cases[] = {
        {OP_RETURN, true}, {OP_VER, true}, {OP_RESERVED, true}, {OP_RESERVED1, true},
        {OP_RESERVED2, true}, {0xba, true}, {0xfa, true}, {0xfe, true}, {0xff, true},
        // VERIF and VERNOTIF are conditionals, so they are looked at in every branch.
        {OP_VERIF, false}, {OP_VERNOTIF, false},
    };
    for (const auto& c : cases) {
        std::vector<valtype> stack;
        EXPECT_EQ(Eval(CScript() << OP_0 << OP_IF << (opcodetype)c.op << OP_ENDIF, &stack), c.unexecutedOk)
            << c.op;
        if (c.unexecutedOk) {
            // The IF has popped its condition and nothing else ran, so a skipped opcode must leave
            // no trace on the stack.
            EXPECT_TRUE(stack.empty()) << c.op;
        }
        // With OP_1 as the condition the opcode is reached, and then every row must fail, whatever
        // unexecutedOk says.
        EXPECT_FALSE(Eval(CScript() << OP_1 << OP_IF << (opcodetype)c.op << OP_ENDIF)) << c.op;
    }
}

TEST(ScriptControl, ConditionalsNestAndElseToggles) {
    struct Case { CScript script; bool ok; const char* stack; };
    // In the first row OP_1 enters the IF and 2 is pushed, the first ELSE turns execution off so 3
    // is skipped, and the second turns it on again so 4 is pushed: a block may hold several ELSEs,
    // each flipping the state.
    const Case cases[] = {
        {CScript() << OP_1 << OP_IF << OP_2 << OP_ELSE << OP_3 << OP_ELSE << OP_4 << OP_ENDIF, true, "2 4"},
        {CScript() << OP_0 << OP_IF << OP_2 << OP_ELSE << OP_3 << OP_ENDIF, true, "3"},
        {CScript() << OP_0 << OP_NOTIF << OP_2 << OP_ELSE << OP_3 << OP_ENDIF, true, "2"},
        {CScript() << OP_1 << OP_IF << OP_0 << OP_IF << OP_2 << OP_ELSE << OP_3 << OP_ENDIF << OP_ENDIF,
         true, "3"},
        // A branch that is not executed neither pops its condition nor runs its inner ELSE.
        {CScript() << OP_1 << OP_0 << OP_IF << OP_IF << OP_2 << OP_ELSE << OP_3 << OP_ENDIF << OP_ENDIF,
         true, "1"},
        {CScript() << OP_1 << OP_IF, false, ""},
        {CScript() << OP_ENDIF, false, ""},
        {CScript() << OP_ELSE, false, ""},
        {CScript() << OP_1 << OP_IF << OP_ENDIF << OP_ENDIF, false, ""},
        {CScript() << OP_IF << OP_ENDIF, false, ""},  // nothing to test
        {CScript(), true, ""},
    };
    for (const auto& c : cases) {
        std::vector<valtype> stack;
        EXPECT_EQ(Eval(c.script, &stack), c.ok) << c.script.ToString();
        // Failing rows are judged by the result only; their empty stack text is a filler, not an
        // expectation.
        if (c.ok) {
            EXPECT_EQ(StackString(stack), c.stack) << c.script.ToString();
        }
    }
}

TEST(ScriptControl, FailureKeepsTheStackAsReached) {
    std::vector<valtype> stack;
    EXPECT_FALSE(Eval(CScript() << OP_1 << OP_2 << OP_RETURN << OP_3, &stack));
    // OP_RETURN ends the run after two pushes: those remain and 3 is never added.
    EXPECT_EQ(StackString(stack), "1 2");
    // An empty stack under a pop is a plain failure, not an exception.
    EXPECT_FALSE(Eval(CScript() << OP_DROP));
    // The alternate stack starts empty for each run, so taking from it first has to fail in the
    // same way.
    EXPECT_FALSE(Eval(CScript() << OP_FROMALTSTACK));
}

// ---- Values ----

TEST(ScriptValues, TruthOfElements) {
    // An element is false when its bytes are zero, with one exception: the last byte may be 0x80,
    // the sign bit of a negative zero. That is why 0080 is false while 8000, with the 0x80 in
    // front, is true.
    struct Case { const char* hex; bool value; };
    const Case cases[] = {
        {"", false}, {"00", false}, {"0000", false}, {"80", false}, {"0080", false},
        {"000080", false}, {"8000", true}, {"01", true}, {"0001", true}, {"81", true},
    };
    for (const auto& c : cases) EXPECT_EQ(CastToBool(ParseHex(c.hex)), c.value) << c.hex;
}

TEST(ScriptValues, NumberOperandsAreAtMostFourBytes) {
    std::vector<valtype> stack;
    // The largest 4-byte number plus one gives a 5-byte result that can no longer be a number.
    const valtype max4 = ParseHex("ffffff7f");
    EXPECT_TRUE(Eval(CScript() << max4 << OP_1ADD, &stack));
    // 2147483648 is 00000080 in four bytes, but the top bit would make it negative, so a fifth
    // byte 00 is added to keep the sign positive.
    EXPECT_EQ(HexStr(stack.back()), "0000008000");
    // The first increment is allowed to produce five bytes; the second fails because it has to
    // read them back as an operand.
    EXPECT_FALSE(Eval(CScript() << max4 << OP_1ADD << OP_1ADD));
    // Such a result may still be compared, hashed or tested for truth.
    EXPECT_TRUE(Eval(CScript() << max4 << OP_1ADD << ParseHex("0000008000") << OP_EQUALVERIFY
                              << max4 << OP_1ADD << OP_VERIFY));
    // Five zero bytes are numerically 0, so it is the length and not the value that is refused.
    EXPECT_FALSE(Eval(CScript() << Bytes(5, 0) << OP_0 << OP_ADD));
    // The conversion itself throws, whereas the script run above returns false for an operand of
    // this length: no exception may leave EvalScript.
    EXPECT_THROW(CastToBigNum(Bytes(5, 0)), std::runtime_error);
    // Non-minimal encodings are read by value.
    EXPECT_TRUE(Eval(CScript() << ParseHex("01000000") << OP_1 << OP_NUMEQUALVERIFY));
    // 0080 is negative zero, which equals 0 once it is read as a number, although the two elements
    // differ as bytes and OP_EQUAL would tell them apart.
    EXPECT_TRUE(Eval(CScript() << ParseHex("0080") << OP_0 << OP_NUMEQUALVERIFY << OP_1));
}

TEST(ScriptValues, StackArithmeticAndHashOperations) {
    // The expected text lists the stack from bottom to top, with small elements as decimal numbers
    // and hashes as hex.
    struct Case { CScript script; const char* stack; };
    // For PICK and ROLL the index is popped first and counts down from the top, starting at 0: on
    // 1 2 3 an index of 2 reaches the 1, which PICK copies and ROLL moves. OP_SIZE keeps the
    // element it measures, so its row drops that with OP_NIP. The hash rows use OP_0, whose
    // element is empty, so they give the digests of empty input.
    const Case cases[] = {
        {CScript() << 1 << 2 << OP_2DROP, ""},
        {CScript() << 1 << 2 << OP_2DUP, "1 2 1 2"},
        {CScript() << 1 << 2 << 3 << OP_3DUP, "1 2 3 1 2 3"},
        {CScript() << 1 << 2 << 3 << 4 << OP_2OVER, "1 2 3 4 1 2"},
        {CScript() << 1 << 2 << 3 << 4 << 5 << 6 << OP_2ROT, "3 4 5 6 1 2"},
        {CScript() << 1 << 2 << 3 << 4 << OP_2SWAP, "3 4 1 2"},
        {CScript() << 0 << OP_IFDUP << 5 << OP_IFDUP, "0 5 5"},
        {CScript() << 7 << 8 << OP_DEPTH, "7 8 2"},
        {CScript() << 1 << 2 << OP_NIP, "2"},
        {CScript() << 1 << 2 << OP_OVER, "1 2 1"},
        {CScript() << 1 << 2 << 3 << 0 << OP_PICK, "1 2 3 3"},
        {CScript() << 1 << 2 << 3 << 2 << OP_PICK, "1 2 3 1"},
        {CScript() << 1 << 2 << 3 << 2 << OP_ROLL, "2 3 1"},
        {CScript() << 1 << 2 << 3 << OP_ROT, "2 3 1"},
        {CScript() << 1 << 2 << OP_SWAP, "2 1"},
        {CScript() << 1 << 2 << OP_TUCK, "2 1 2"},
        {CScript() << Bytes(300) << OP_SIZE << OP_NIP, "300"},
        {CScript() << 1 << OP_TOALTSTACK << 2 << OP_FROMALTSTACK, "2 1"},
        {CScript() << 5 << OP_1ADD << 5 << OP_1SUB << 5 << OP_NEGATE << -5 << OP_ABS, "6 4 -5 5"},
        {CScript() << 0 << OP_NOT << 3 << OP_NOT << 0 << OP_0NOTEQUAL << -3 << OP_0NOTEQUAL, "1 0 0 1"},
        {CScript() << 7 << 3 << OP_ADD << 7 << 3 << OP_SUB << 3 << 7 << OP_SUB, "10 4 -4"},
        {CScript() << 1 << 0 << OP_BOOLAND << 1 << 0 << OP_BOOLOR, "0 1"},
        {CScript() << 3 << 3 << OP_NUMEQUAL << 3 << 4 << OP_NUMNOTEQUAL, "1 1"},
        {CScript() << 3 << 4 << OP_LESSTHAN << 3 << 4 << OP_GREATERTHAN, "1 0"},
        {CScript() << 4 << 4 << OP_LESSTHANOREQUAL << 3 << 4 << OP_GREATERTHANOREQUAL, "1 0"},
        {CScript() << 3 << -4 << OP_MIN << 3 << -4 << OP_MAX, "-4 3"},
        // x within [lo, hi): lo itself is inside, hi is not.
        {CScript() << 2 << 2 << 5 << OP_WITHIN << 5 << 2 << 5 << OP_WITHIN, "1 0"},
        {CScript() << 1 << 2 << OP_EQUAL << 2 << 2 << OP_EQUAL, "0 1"},
        {CScript() << OP_0 << OP_RIPEMD160, "9c1185a5c5e9fc54612808977ee8f548b2258d31"},
        {CScript() << OP_0 << OP_SHA1, "da39a3ee5e6b4b0d3255bfef95601890afd80709"},
        {CScript() << OP_0 << OP_SHA256, "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855"},
        {CScript() << OP_0 << OP_HASH160, "b472a266d0bd89c13706a4132ccfb16f7c3b9fcb"},
        {CScript() << OP_0 << OP_HASH256, "5df6e0e2761359d30a8275058e299fcc0381534545f55cf43e41983f5d4c9456"},
    };
    for (const auto& c : cases) {
        std::vector<valtype> stack;
        EXPECT_TRUE(Eval(c.script, &stack)) << c.script.ToString();
        EXPECT_EQ(StackString(stack), c.stack) << c.script.ToString();
    }
}

TEST(ScriptValues, StackDepthIsCheckedBeforeEveryPop) {
    struct Case { opcodetype op; int needs; };
    const Case cases[] = {
        {OP_2DROP, 2}, {OP_2DUP, 2}, {OP_3DUP, 3}, {OP_2OVER, 4}, {OP_2ROT, 6}, {OP_2SWAP, 4},
        {OP_NIP, 2}, {OP_OVER, 2}, {OP_ROT, 3}, {OP_SWAP, 2}, {OP_TUCK, 2}, {OP_SIZE, 1},
        {OP_EQUAL, 2}, {OP_ADD, 2}, {OP_WITHIN, 3}, {OP_SHA256, 1}, {OP_VERIFY, 1}, {OP_IFDUP, 1},
        {OP_CHECKSIG, 2}, {OP_CHECKMULTISIG, 1},
    };
    for (const auto& c : cases) {
        // The stack holds exactly one element fewer than the opcode needs, and the elements are
        // ones, ordinary numbers, so depth is the only reason left for the failure.
        EXPECT_FALSE(Eval(Repeat(OP_1, c.needs - 1) << c.op)) << GetOpName(c.op);
    }
    // PICK and ROLL: n must be below the elements left after popping it.
    EXPECT_FALSE(Eval(CScript() << 1 << 2 << 2 << OP_PICK));
    EXPECT_FALSE(Eval(CScript() << 1 << 2 << -1 << OP_ROLL));
    // The single element is consumed as the index, which leaves an index of 1 and nothing to pick
    // from.
    EXPECT_FALSE(Eval(CScript() << 1 << OP_PICK));
}

// ---- Signature opcodes ----

TEST(ScriptSignatures, CheckSigAcceptsOnlyTheRightKeyAndForm) {
    const CKey key = NewKey();
    const CScript scriptPubKey = CScript() << key.GetPubKey() << OP_CHECKSIG;
    SpendFixture spend(scriptPubKey);
    const valtype sig = spend.Sign(key, scriptPubKey);
    EXPECT_TRUE(spend.Verify(CScript() << sig));

    // Another key's signature pushes false; under CHECKSIGVERIFY the run fails.
    const valtype otherSig = spend.Sign(NewKey(), scriptPubKey);
    EXPECT_FALSE(spend.Verify(CScript() << otherSig));
    // The stack is filled by hand in the order the two scripts would leave it: signature below,
    // public key on top.
    std::vector<valtype> stack = {otherSig, key.GetPubKey().Raw()};
    // The run itself succeeds: a signature that does not match is a result and not a script error.
    // It shows as one empty element, the encoding of false.
    EXPECT_TRUE(EvalScript(stack, CScript() << OP_CHECKSIG, spend.txTo, 0, 0));
    EXPECT_EQ(stack, std::vector<valtype>{valtype()});

    // An unknown hash-type byte is rejected by form: logged, false pushed, the run goes on.
    valtype badType = sig;
    badType.pop_back();
    // Only the trailing byte is exchanged; the signature in front of it is still the valid one, so
    // the hash type alone causes the rejection.
    badType.push_back(0x04);
    stack = {badType, key.GetPubKey().Raw()};
    // The capture has to exist before the runs below, as the message is written while CHECKSIG
    // examines the signature.
    LogCapture log;
    // OP_NOT turns the pushed false into 1, which proves that the script continued past the
    // rejected signature.
    EXPECT_TRUE(EvalScript(stack, CScript() << OP_CHECKSIG << OP_NOT, spend.txTo, 0, 0));
    EXPECT_EQ(stack, std::vector<valtype>{valtype{1}});
    // The previous run consumed both elements, so the stack is filled again before the VERIFY form
    // is tried.
    stack = {badType, key.GetPubKey().Raw()};
    EXPECT_FALSE(EvalScript(stack, CScript() << OP_CHECKSIGVERIFY, spend.txTo, 0, 0));
    const std::string text = log.Text();
    EXPECT_NE(text.find("ERROR: Non-canonical signature: unknown hashtype byte\n"), std::string::npos) << text;
}

TEST(ScriptSignatures, SignatureInTheLockingScriptIsNotSignedOver) {
    const CKey key = NewKey();
    // The signature cannot cover itself: it is removed from the code before hashing, so it
    // is made over the locking script without it.
    SpendFixture spend{CScript()};
    // This is the locking script below minus its first push. The interpreter strips the push of
    // the signature under test from the code and so arrives at these same bytes.
    const valtype sig = spend.Sign(key, CScript() << OP_DROP << key.GetPubKey() << OP_CHECKSIG);
    const CScript scriptPubKey = CScript() << sig << OP_DROP << key.GetPubKey() << OP_CHECKSIG;
    // The script can be set only now, since it contains a signature made with the fixture. The
    // hash of txFrom changes with it and txTo no longer points to it, which does not matter to
    // Verify because it never compares the two.
    spend.txFrom.vout[0].scriptPubKey = scriptPubKey;
    EXPECT_TRUE(spend.Verify(CScript() << sig));
}

TEST(ScriptSignatures, CodeSeparatorStartsTheSignedCode) {
    const CKey key = NewKey();
    const CScript tail = CScript() << key.GetPubKey() << OP_CHECKSIG;
    const CScript scriptPubKey = (CScript() << OP_1 << OP_DROP << OP_CODESEPARATOR) + tail;
    SpendFixture spend(scriptPubKey);
    // The code to sign begins after the last executed separator, so the OP_1 OP_DROP prefix is not
    // part of it.
    EXPECT_TRUE(spend.Verify(CScript() << spend.Sign(key, tail)));
    // Same key and same transaction, but signed over the full script: the hash differs and
    // CHECKSIG pushes false.
    EXPECT_FALSE(spend.Verify(CScript() << spend.Sign(key, scriptPubKey)));
}

TEST(ScriptSignatures, MultisigMatchesSignaturesToKeysInOrder) {
    const CKey k1 = NewKey(), k2 = NewKey(false), k3 = NewKey();
    const CScript m2of3 = CScript() << OP_2 << k1.GetPubKey() << k2.GetPubKey() << k3.GetPubKey()
                                    << OP_3 << OP_CHECKMULTISIG;
    SpendFixture spend(m2of3);
    // Each signature is valid on its own for its key, so the failing rows below can fail only
    // through order, repetition or the missing element.
    const valtype s1 = spend.Sign(k1, m2of3), s2 = spend.Sign(k2, m2of3), s3 = spend.Sign(k3, m2of3);

    struct Case { CScript scriptSig; bool ok; const char* what; };
    // Keys and signatures are walked in one direction and a key that has been passed is not tried
    // again. So s2 before s1 finds no match for the second signature, and s1 given twice would
    // need key 1 twice. Without the extra element the stack holds 7 entries (2 signatures, 3 keys,
    // 2 counts) where 8 are needed.
    const Case cases[] = {
        {CScript() << OP_0 << s1 << s2, true, "keys 1 and 2"},
        {CScript() << OP_0 << s1 << s3, true, "keys 1 and 3"},
        {CScript() << OP_0 << s2 << s3, true, "keys 2 and 3"},
        {CScript() << OP_0 << s2 << s1, false, "order reversed"},
        {CScript() << OP_0 << s1 << s1, false, "one signature twice"},
        {CScript() << s1 << s2, false, "no extra element"},
        {CScript() << OP_1 << s1 << s2, true, "the extra element is never examined"},
    };
    for (const auto& c : cases) EXPECT_EQ(spend.Verify(c.scriptSig), c.ok) << c.what;
}

TEST(ScriptSignatures, MultisigEdgeCounts) {
    std::vector<valtype> stack;
    // 0-of-0 succeeds with nothing to check, but the extra element must be there.
    EXPECT_TRUE(Eval(CScript() << OP_0 << OP_0 << OP_0 << OP_CHECKMULTISIG, &stack));
    EXPECT_EQ(stack, std::vector<valtype>{valtype{1}});
    // The two zeros are taken as key count and signature count, which leaves no extra element to
    // remove.
    EXPECT_FALSE(Eval(CScript() << OP_0 << OP_0 << OP_CHECKMULTISIG));

    // 1-of-1 with n + m + 2 elements only.
    const CKey key = NewKey();
    const CScript m1of1 = CScript() << OP_1 << key.GetPubKey() << OP_1 << OP_CHECKMULTISIG;
    SpendFixture spend(m1of1);
    const valtype sig = spend.Sign(key, m1of1);
    // The stack has four elements: signature, signature count, key and key count. The opcode needs
    // a fifth below them, so even a correct signature fails.
    EXPECT_FALSE(spend.Verify(CScript() << sig));
    EXPECT_TRUE(spend.Verify(CScript() << OP_0 << sig));

    // VERIFY form: success leaves nothing, failure ends the run.
    const CScript m1of1Verify = CScript() << OP_1 << key.GetPubKey() << OP_1 << OP_CHECKMULTISIGVERIFY;
    // The signature is made over the VERIFY script itself, because the opcode is part of the
    // signed code; one made for m1of1 would not match here. The empty element in front is the
    // extra one.
    stack = {valtype(), spend.Sign(key, m1of1Verify)};
    EXPECT_TRUE(EvalScript(stack, m1of1Verify, spend.txTo, 0, 0));
    EXPECT_TRUE(stack.empty());
    stack = {valtype(), spend.Sign(NewKey(), m1of1Verify)};
    EXPECT_FALSE(EvalScript(stack, m1of1Verify, spend.txTo, 0, 0));
}

// ---- VerifyScript and VerifySignature ----

TEST(ScriptVerify, TopElementDecides) {
    // Braces are needed: with parentheses, SpendFixture spend(CScript()) would declare a function
    // instead of an object.
    SpendFixture spend{CScript()};
    struct Case { CScript scriptSig; CScript scriptPubKey; bool ok; };
    // The unlocking script runs first and hands its stack to the locking script; only the top
    // element of the final stack counts, and an empty stack is a failure. In the last row the
    // joined scripts would balance, yet the first one ends inside an open IF and fails by itself.
    const Case cases[] = {
        {CScript() << OP_1, CScript(), true},
        {CScript(), CScript(), false},
        {CScript(), CScript() << ParseHex("0080"), false},  // negative zero
        {CScript() << OP_0, CScript() << OP_1, true},       // elements below the top are fine
        {CScript() << OP_1, CScript() << OP_RETURN, false},
        {CScript() << OP_RETURN, CScript() << OP_1, false},
        // Conditionals do not span the two scripts.
        {CScript() << OP_1 << OP_IF, CScript() << OP_1 << OP_ENDIF, false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(VerifyScript(c.scriptSig, c.scriptPubKey, spend.txTo, 0, 0), c.ok)
            << c.scriptSig.ToString() << " | " << c.scriptPubKey.ToString();
}

TEST(ScriptVerify, PayToScriptHashRunsTheRedeemScript) {
    // The locking script compares nothing but the hash of the serialized redeem script, in the
    // fixed form that VerifyScript recognises.
    auto p2sh = [](const CScript& redeem) {
        return CScript() << OP_HASH160 << Hash160(redeem.begin(), redeem.end()) << OP_EQUAL;
    };
    // Turns a script into a byte vector, so that << adds it as one data push instead of treating
    // it as script code.
    auto bytes = [](const CScript& s) { return valtype(s.begin(), s.end()); };
    SpendFixture spend{CScript()};
    // Takes one input x from the unlocking script and tests x + 1 == 3: OP_2 leaves true, OP_1
    // leaves false.
    const CScript trueRedeem = CScript() << OP_1 << OP_ADD << OP_3 << OP_NUMEQUAL;
    // Drops the only input, so the redeem script runs without error and still fails, as nothing is
    // left to be true.
    const CScript emptyRedeem = CScript() << OP_DROP;

    struct Case { CScript scriptSig; CScript scriptPubKey; bool ok; const char* what; };
    // The last push of the unlocking script is the redeem script; it is hashed first and, if the
    // hash fits, run on the elements below it. The OP_NOP and OP_DUP OP_DROP rows leave a stack
    // that would be accepted, so only the push-only rule can refuse them.
    const Case cases[] = {
        {CScript() << OP_2 << bytes(trueRedeem), p2sh(trueRedeem), true, "redeem leaves true"},
        {CScript() << OP_1 << bytes(trueRedeem), p2sh(trueRedeem), false, "redeem leaves false"},
        {CScript() << OP_5 << OP_2 << bytes(trueRedeem), p2sh(trueRedeem), true, "extra element below"},
        {CScript() << OP_2 << bytes(emptyRedeem), p2sh(emptyRedeem), false, "redeem empties the stack"},
        {CScript() << OP_2 << OP_NOP << bytes(trueRedeem), p2sh(trueRedeem), false, "not push-only"},
        {CScript() << OP_1 << OP_DUP << OP_DROP << bytes(trueRedeem), p2sh(trueRedeem), false,
         "OP_DUP in the unlocking script"},
        {CScript() << OP_2 << bytes(trueRedeem), p2sh(emptyRedeem), false, "hash mismatch"},
        // A redeem script that would fail if it ran: the wrong hash stops before it.
        {CScript() << bytes(CScript() << OP_RETURN), p2sh(trueRedeem), false, "never reaches redeem"},
        {CScript(), p2sh(trueRedeem), false, "nothing to hash"},
    };
    for (const auto& c : cases) EXPECT_EQ(VerifyScript(c.scriptSig, c.scriptPubKey, spend.txTo, 0, 0), c.ok) << c.what;
}

TEST(ScriptVerify, PayToScriptHashWithSignature) {
    const CKey key = NewKey();
    const CScript redeem = CScript() << key.GetPubKey() << OP_CHECKSIG;
    const valtype redeemBytes(redeem.begin(), redeem.end());
    const CScript scriptPubKey = CScript() << OP_HASH160 << Hash160(redeemBytes) << OP_EQUAL;
    SpendFixture spend(scriptPubKey);

    // The signature commits to the redeem script, the code that checks it.
    EXPECT_FALSE(spend.Verify(CScript() << spend.Sign(key, scriptPubKey) << redeemBytes));
    EXPECT_FALSE(spend.Verify(CScript() << spend.Sign(NewKey(), redeem) << redeemBytes));
    EXPECT_TRUE(spend.Verify(CScript() << spend.Sign(key, redeem) << redeemBytes));
    // Depends on the Verify call just above, which left the accepted unlocking script in txTo;
    // placed after one of the failing calls it would return false.
    EXPECT_TRUE(VerifySignature(spend.txFrom, spend.txTo, 0, 0));
}

TEST(ScriptVerify, PayToKeyHashAndVerifySignature) {
    const CKey key = NewKey(false);
    const CScript scriptPubKey = CScript() << OP_DUP << OP_HASH160 << key.GetPubKey().GetID()
                                           << OP_EQUALVERIFY << OP_CHECKSIG;
    SpendFixture spend(scriptPubKey);
    // The script is stored by hand because VerifySignature takes it from the input of txTo and,
    // unlike Verify, has no parameter for it.
    spend.txTo.vin[0].scriptSig = CScript() << spend.Sign(key, scriptPubKey) << key.GetPubKey();
    EXPECT_TRUE(VerifySignature(spend.txFrom, spend.txTo, 0, 0));
    // The last argument restricts the hash type: 0 accepts the type found in the signature,
    // another value must match it. The signature here was made with SIGHASH_ALL, so asking for
    // SIGHASH_NONE on the next line fails.
    EXPECT_TRUE(VerifySignature(spend.txFrom, spend.txTo, 0, SIGHASH_ALL));
    EXPECT_FALSE(VerifySignature(spend.txFrom, spend.txTo, 0, SIGHASH_NONE));

    // The input must name an output of txFrom; no script runs otherwise.
    CTransaction txWrongIndex = spend.txTo;
    // txFrom has one output, so index 1 is just past the end and must be refused before it is used
    // to look up a script.
    txWrongIndex.vin[0].prevout.n = 1;
    EXPECT_FALSE(VerifySignature(spend.txFrom, txWrongIndex, 0, 0));
    CTransaction txWrongHash = spend.txTo;
    // The copy keeps the index valid and alters the hash alone, so this checks the link to txFrom
    // separately from the range check.
    txWrongHash.vin[0].prevout.hash = uint256(1);
    EXPECT_FALSE(VerifySignature(spend.txFrom, txWrongHash, 0, 0));

    // Changing what was signed breaks the signature.
    spend.txTo.vout[0].nValue += 1;
    // The output now pays 4001 instead of 4000. The input still names txFrom correctly, so the
    // refusal comes from the signature check: SIGHASH_ALL covers the output values.
    EXPECT_FALSE(VerifySignature(spend.txFrom, spend.txTo, 0, 0));
}
