// Signing inputs from a key store for each standard output type (directly and behind a
// script hash), the partial results of a multisig, and merging two unlocking scripts.
#include "crypto/sign.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "crypto/interpreter.h"
#include "crypto/keystore.h"
#include "primitives/transaction.h"
#include "support/hash.h"
#include "test_helpers.h"

namespace {

using crypto_test::NewKey;

typedef std::vector<unsigned char> Bytes;

// The data of each operation, in order; small-number opcodes give their value as one byte.
std::vector<Bytes> Pushes(const CScript& script) {
    std::vector<Bytes> out;
    CScript::const_iterator pc = script.begin();
    opcodetype op;
    Bytes data;
    while (pc < script.end()) {
        EXPECT_TRUE(script.GetOp(pc, op, data));
        EXPECT_LE(op, OP_PUSHDATA4) << "unlocking scripts hold pushes only";
        out.push_back(data);
    }
    return out;
}

CScript PayToScript(const CScript& redeem) {
    return GetScriptForDestination(CScriptID(Hash160(redeem.begin(), redeem.end())));
}

CScript Multisig(int m, const std::vector<CKey>& keys) {
    CScript s;
    EXPECT_TRUE(s.SetMultisig(m, keys));
    return s;
}

class SignTest : public ::testing::Test {
protected:
    CKey k1 = NewKey(), k2 = NewKey(false), k3 = NewKey();
    CBasicKeyStore store;  // holds k1 and k3, never k2

    void SetUp() override {
        ASSERT_TRUE(store.AddKey(k1));
        ASSERT_TRUE(store.AddKey(k3));
    }

    // A transaction paying to the given scripts and one spending its first output.
    struct Spend {
        CTransaction txFrom;
        CTransaction txTo;
    };
    static Spend MakeSpend(const CScript& scriptPubKey) {
        Spend s;
        s.txFrom.vout.push_back(CTxOut(1000, scriptPubKey));
        s.txTo.vin.push_back(CTxIn(s.txFrom.GetHash(), 0));
        s.txTo.vout.push_back(CTxOut(900, CScript() << OP_TRUE));
        return s;
    }

    static bool Verifies(const Spend& s) {
        return VerifyScript(s.txTo.vin[0].scriptSig, s.txFrom.vout[0].scriptPubKey, s.txTo, 0, 0);
    }
};

TEST_F(SignTest, PayToKeyAndKeyHash) {
    Spend p2pk = MakeSpend(CScript() << k1.GetPubKey() << OP_CHECKSIG);
    ASSERT_TRUE(SignSignature(store, p2pk.txFrom, p2pk.txTo, 0));
    const std::vector<Bytes> pk = Pushes(p2pk.txTo.vin[0].scriptSig);
    ASSERT_EQ(pk.size(), 1u);
    EXPECT_EQ(pk[0].back(), SIGHASH_ALL);
    EXPECT_TRUE(Verifies(p2pk));

    Spend p2pkh = MakeSpend(GetScriptForDestination(k1.GetPubKey().GetID()));
    ASSERT_TRUE(SignSignature(store, p2pkh.txFrom, p2pkh.txTo, 0, SIGHASH_ALL | SIGHASH_ANYONECANPAY));
    const std::vector<Bytes> pkh = Pushes(p2pkh.txTo.vin[0].scriptSig);
    ASSERT_EQ(pkh.size(), 2u);
    EXPECT_EQ(pkh[0].back(), SIGHASH_ALL | SIGHASH_ANYONECANPAY);
    EXPECT_EQ(pkh[1], k1.GetPubKey().Raw());
    EXPECT_EQ(pkh[1].size(), 33u);
    EXPECT_TRUE(Verifies(p2pkh));

    // A key the store lacks signs nothing.
    Spend missing = MakeSpend(GetScriptForDestination(k2.GetPubKey().GetID()));
    EXPECT_FALSE(SignSignature(store, missing.txFrom, missing.txTo, 0));
    EXPECT_TRUE(missing.txTo.vin[0].scriptSig.empty());
}

TEST_F(SignTest, BareMultisigSignsHeldKeysInScriptOrder) {
    Spend s = MakeSpend(Multisig(2, {k1, k2, k3}));
    ASSERT_TRUE(SignSignature(store, s.txFrom, s.txTo, 0));
    const std::vector<Bytes> sig = Pushes(s.txTo.vin[0].scriptSig);
    ASSERT_EQ(sig.size(), 3u);
    EXPECT_TRUE(sig[0].empty());
    EXPECT_TRUE(CheckSig(sig[1], k1.GetPubKey().Raw(), s.txFrom.vout[0].scriptPubKey, s.txTo, 0, 0));
    EXPECT_TRUE(CheckSig(sig[2], k3.GetPubKey().Raw(), s.txFrom.vout[0].scriptPubKey, s.txTo, 0, 0));
    EXPECT_TRUE(Verifies(s));

    // Holding only the middle key: one signature in place, reported incomplete.
    CBasicKeyStore only2;
    ASSERT_TRUE(only2.AddKey(k2));
    Spend partial = MakeSpend(Multisig(2, {k1, k2, k3}));
    EXPECT_FALSE(SignSignature(only2, partial.txFrom, partial.txTo, 0));
    const std::vector<Bytes> part = Pushes(partial.txTo.vin[0].scriptSig);
    ASSERT_EQ(part.size(), 2u);
    EXPECT_TRUE(part[0].empty());
    EXPECT_TRUE(CheckSig(part[1], k2.GetPubKey().Raw(), partial.txFrom.vout[0].scriptPubKey, partial.txTo, 0, 0));
}

TEST_F(SignTest, ScriptHashSignsTheRedeemScript) {
    const CScript redeemPkh = GetScriptForDestination(k3.GetPubKey().GetID());
    const CScript redeemMs = Multisig(2, {k1, k2, k3});
    ASSERT_TRUE(store.AddCScript(redeemPkh));
    ASSERT_TRUE(store.AddCScript(redeemMs));

    Spend pkh = MakeSpend(PayToScript(redeemPkh));
    ASSERT_TRUE(SignSignature(store, pkh.txFrom, pkh.txTo, 0));
    const std::vector<Bytes> a = Pushes(pkh.txTo.vin[0].scriptSig);
    ASSERT_EQ(a.size(), 3u);
    EXPECT_EQ(a[1], k3.GetPubKey().Raw());
    EXPECT_EQ(a[2], Bytes(redeemPkh.begin(), redeemPkh.end()));
    EXPECT_TRUE(Verifies(pkh));

    Spend ms = MakeSpend(PayToScript(redeemMs));
    ASSERT_TRUE(SignSignature(store, ms.txFrom, ms.txTo, 0));
    const std::vector<Bytes> b = Pushes(ms.txTo.vin[0].scriptSig);
    ASSERT_EQ(b.size(), 4u);
    EXPECT_TRUE(b[0].empty());
    EXPECT_EQ(b[3], Bytes(redeemMs.begin(), redeemMs.end()));
    // Signed over the redeem script, not the output script.
    EXPECT_TRUE(CheckSig(b[1], k1.GetPubKey().Raw(), redeemMs, ms.txTo, 0, 0));
    EXPECT_TRUE(Verifies(ms));
}

TEST_F(SignTest, ScriptHashWithoutKeysOrScriptFails) {
    // Redeem script held, its key not: the input keeps OP_0 and the redeem script push.
    const CScript redeem = Multisig(1, {k2});
    ASSERT_TRUE(store.AddCScript(redeem));
    Spend s = MakeSpend(PayToScript(redeem));
    EXPECT_FALSE(SignSignature(store, s.txFrom, s.txTo, 0));
    EXPECT_EQ(Pushes(s.txTo.vin[0].scriptSig), (std::vector<Bytes>{Bytes(), Bytes(redeem.begin(), redeem.end())}));

    // The 1-of-1 with a held key: OP_0, one signature, the redeem script.
    const CScript redeemHeld = Multisig(1, {k1});
    ASSERT_TRUE(store.AddCScript(redeemHeld));
    Spend held = MakeSpend(PayToScript(redeemHeld));
    EXPECT_TRUE(SignSignature(store, held.txFrom, held.txTo, 0));
    EXPECT_EQ(Pushes(held.txTo.vin[0].scriptSig).size(), 3u);

    // A script hash inside a script hash is never signed.
    const CScript inner = PayToScript(GetScriptForDestination(k1.GetPubKey().GetID()));
    ASSERT_TRUE(store.AddCScript(inner));
    Spend nested = MakeSpend(PayToScript(inner));
    EXPECT_FALSE(SignSignature(store, nested.txFrom, nested.txTo, 0));

    // Unknown redeem script.
    Spend unknown = MakeSpend(PayToScript(CScript() << OP_1));
    EXPECT_FALSE(SignSignature(store, unknown.txFrom, unknown.txTo, 0));
}

TEST_F(SignTest, MismatchedInputsChangeNothing) {
    Spend s = MakeSpend(GetScriptForDestination(k1.GetPubKey().GetID()));
    const CTransaction before = s.txTo;

    EXPECT_FALSE(SignSignature(store, s.txFrom.vout[0].scriptPubKey, s.txTo, 1));
    EXPECT_FALSE(SignSignature(store, s.txFrom, s.txTo, 1));

    CTransaction other = s.txFrom;
    other.nLockTime = 5;  // another transaction with the same output
    EXPECT_FALSE(SignSignature(store, other, s.txTo, 0));

    s.txTo.vin[0].prevout.n = 1;  // names an output txFrom does not have
    EXPECT_FALSE(SignSignature(store, s.txFrom, s.txTo, 0));
    s.txTo.vin[0].prevout.n = 0;
    EXPECT_EQ(s.txTo.GetHash(), before.GetHash());

    // Outputs that cannot be signed at all.
    Spend nulldata = MakeSpend(CScript() << OP_RETURN);
    EXPECT_FALSE(SignSignature(store, nulldata.txFrom, nulldata.txTo, 0));
    Spend nonstandard = MakeSpend(CScript() << OP_NOP);
    EXPECT_FALSE(SignSignature(store, nonstandard.txFrom, nonstandard.txTo, 0));
}

TEST_F(SignTest, SignNStopsAtTheRequiredCount) {
    txnouttype type;
    std::vector<Bytes> sol;
    ASSERT_TRUE(Solver(Multisig(1, {k1, k3}), type, sol));
    CScript script;
    EXPECT_TRUE(SignN(sol, store, uint256(7), SIGHASH_ALL, script));
    EXPECT_EQ(Pushes(script).size(), 1u);

    sol[0][0] = 0;
    script.clear();
    EXPECT_TRUE(SignN(sol, store, uint256(7), SIGHASH_ALL, script));
    EXPECT_TRUE(script.empty());
}

// Two signers of a 2-of-3 each hold one key; either order of merging gives the same script.
class CombineTest : public SignTest {
protected:
    CBasicKeyStore store1, store3;

    void SetUp() override {
        SignTest::SetUp();
        ASSERT_TRUE(store1.AddKey(k1));
        ASSERT_TRUE(store3.AddKey(k3));
    }

    // The unlocking scripts the two signers produce for the same spend.
    void SignApart(Spend& s, CScript& a, CScript& b) {
        CTransaction t1 = s.txTo, t3 = s.txTo;
        EXPECT_FALSE(SignSignature(store1, s.txFrom, t1, 0));
        EXPECT_FALSE(SignSignature(store3, s.txFrom, t3, 0));
        a = t1.vin[0].scriptSig;
        b = t3.vin[0].scriptSig;
    }
};

TEST_F(CombineTest, MultisigInEitherOrder) {
    Spend s = MakeSpend(Multisig(2, {k1, k2, k3}));
    CScript a, b;
    SignApart(s, a, b);
    const CScript& spk = s.txFrom.vout[0].scriptPubKey;

    const CScript ab = CombineSignatures(spk, s.txTo, 0, a, b);
    const CScript ba = CombineSignatures(spk, s.txTo, 0, b, a);
    EXPECT_EQ(ab, ba);
    const std::vector<Bytes> merged = Pushes(ab);
    ASSERT_EQ(merged.size(), 3u);
    EXPECT_TRUE(merged[0].empty());
    EXPECT_EQ(merged[1], Pushes(a)[1]) << "key 1's signature comes first";
    EXPECT_EQ(merged[2], Pushes(b)[1]);
    s.txTo.vin[0].scriptSig = ab;
    EXPECT_TRUE(Verifies(s));

    // Alone, a partial script is padded to m places and still incomplete.
    const CScript aa = CombineSignatures(spk, s.txTo, 0, a, a);
    EXPECT_EQ(aa, a + (CScript() << OP_0));
    // A garbage signature verifies for no key and is dropped.
    const CScript junk = CScript() << OP_0 << Bytes(71, 0x30);
    EXPECT_EQ(CombineSignatures(spk, s.txTo, 0, junk, junk), CScript() << OP_0 << OP_0 << OP_0);
}

TEST_F(CombineTest, ScriptHashMultisigInEitherOrder) {
    const CScript redeem = Multisig(2, {k1, k2, k3});
    ASSERT_TRUE(store1.AddCScript(redeem));
    ASSERT_TRUE(store3.AddCScript(redeem));
    Spend s = MakeSpend(PayToScript(redeem));
    CScript a, b;
    SignApart(s, a, b);
    const CScript& spk = s.txFrom.vout[0].scriptPubKey;

    const CScript ab = CombineSignatures(spk, s.txTo, 0, a, b);
    EXPECT_EQ(ab, CombineSignatures(spk, s.txTo, 0, b, a));
    const std::vector<Bytes> merged = Pushes(ab);
    ASSERT_EQ(merged.size(), 4u);
    EXPECT_EQ(merged[3], Bytes(redeem.begin(), redeem.end()));
    s.txTo.vin[0].scriptSig = ab;
    EXPECT_TRUE(Verifies(s));

    // One side empty: the other is taken as it is.
    EXPECT_EQ(CombineSignatures(spk, s.txTo, 0, CScript(), a), a);
    EXPECT_EQ(CombineSignatures(spk, s.txTo, 0, b, CScript()), b);
}

TEST_F(CombineTest, SingleSignatureAndUnknownShapes) {
    Spend s = MakeSpend(GetScriptForDestination(k1.GetPubKey().GetID()));
    ASSERT_TRUE(SignSignature(store1, s.txFrom, s.txTo, 0));
    const CScript complete = s.txTo.vin[0].scriptSig;
    const CScript& spk = s.txFrom.vout[0].scriptPubKey;
    EXPECT_EQ(CombineSignatures(spk, s.txTo, 0, CScript(), complete), complete);
    EXPECT_EQ(CombineSignatures(spk, s.txTo, 0, complete, CScript()), complete);

    // Nothing known about the shape: more pushes win, the first on a tie.
    const CScript nonstandard = CScript() << OP_NOP;
    const CScript two = CScript() << Bytes{1} << Bytes{2};
    const CScript one = CScript() << Bytes{3};
    const CScript otherOne = CScript() << Bytes{4};
    EXPECT_EQ(CombineSignatures(nonstandard, s.txTo, 0, one, two), two);
    EXPECT_EQ(CombineSignatures(nonstandard, s.txTo, 0, two, one), two);
    EXPECT_EQ(CombineSignatures(nonstandard, s.txTo, 0, one, otherOne), one);
}

TEST_F(CombineTest, KeyListedTwiceSharesItsSignature) {
    Spend s = MakeSpend(Multisig(2, {k1, k1, k2}));
    CTransaction t = s.txTo;
    EXPECT_TRUE(SignSignature(store1, s.txFrom, t, 0));  // key 1 signs for both places
    const std::vector<Bytes> signedBy1 = Pushes(t.vin[0].scriptSig);
    ASSERT_EQ(signedBy1.size(), 3u);

    const CScript merged = CombineSignatures(s.txFrom.vout[0].scriptPubKey, s.txTo, 0,
                                             CScript() << OP_0 << signedBy1[1], CScript());
    const std::vector<Bytes> m = Pushes(merged);
    ASSERT_EQ(m.size(), 3u);
    EXPECT_EQ(m[1], signedBy1[1]);
    EXPECT_EQ(m[2], signedBy1[1]);
}

}  // namespace
