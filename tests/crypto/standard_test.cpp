// Standard output scripts: what the matcher classifies and extracts, standardness, the
// destinations and their scripts, the multisig builder's limits, and ownership answers.
#include "crypto/standard.h"

#include <atomic>
#include <map>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "crypto/keystore.h"
#include "support/hash.h"
#include "test_helpers.h"

namespace {

using crypto_test::NewKey;

typedef std::vector<unsigned char> Bytes;

// The bytes only stand for a shape. Filled(33) has the length and first byte of a compressed key
// and Filled(20) the length of a hash, but neither is meant to be a real key or digest. That is
// enough for Solver, which does no curve arithmetic on them.
Bytes Filled(size_t n, unsigned char c = 0x02) { return Bytes(n, c); }

// Returns a script by value, so a case can go on appending opcodes to it with <<.
CScript Push(const Bytes& data) { return CScript() << data; }

// Writes the script opcode by opcode instead of through SetMultisig, so m, n and the number of
// pushed keys can disagree. MultisigOf(OP_2, 3, OP_2), for one, pushes three keys but declares
// two. Neighbouring keys differ in their fill, 0x02 then 0x03.
CScript MultisigOf(opcodetype m, int nKeys, opcodetype n, size_t keySize = 33) {
    CScript s;
    s << m;
    for (int i = 0; i < nKeys; i++) s << Filled(keySize, (unsigned char)(0x02 + (i & 1)));
    s << n << OP_CHECKMULTISIG;
    return s;
}

// Changing only the last opcode gives a near miss: same length and same hash, but no longer the
// script-hash pattern.
CScript ScriptHashOf(unsigned char fill, opcodetype last = OP_EQUAL) {
    return CScript() << OP_HASH160 << Filled(20, fill) << last;
}

CScript PayToKey(const CKey& key) { return CScript() << key.GetPubKey() << OP_CHECKSIG; }

// The identifier is the hash of the exact script bytes, so a key store finds the redeem script
// again only if the very same bytes were added to it.
CScript PayToScript(const CScript& redeem) {
    return GetScriptForDestination(CScriptID(Hash160(redeem.begin(), redeem.end())));
}

// The type and the solution count are compared for refused scripts too, because Solver reports
// both even when it returns false.
struct SolverCase {
    const char* name;
    CScript script;
    bool ok;
    txnouttype type;
    size_t nSolutions;
};

// The rows sit on both sides of each limit: key pushes of 33 and 120 bytes match while 32 and 121
// do not, and hashes of 19 and 21 bytes fail around 20. A multisig gives its key count plus two
// solutions, since m and n are stored around the keys: 2-of-3 gives 5 and 16-of-16 gives 18.
std::vector<SolverCase> SolverCases() {
    // Named because the truncated row reuses it without its last byte, which is the whole of
    // OP_CHECKSIG.
    const CScript p2pkh20 = CScript() << OP_DUP << OP_HASH160 << Filled(20) << OP_EQUALVERIFY << OP_CHECKSIG;
    return {
        {"pubkey 33", Push(Filled(33)) << OP_CHECKSIG, true, TXOUT_PUBKEY, 1},
        {"pubkey 65", Push(Filled(65, 0x04)) << OP_CHECKSIG, true, TXOUT_PUBKEY, 1},
        // Keys are recognised by size alone.
        {"pubkey 120 any bytes", Push(Filled(120, 0x99)) << OP_CHECKSIG, true, TXOUT_PUBKEY, 1},
        {"pubkey 32", Push(Filled(32)) << OP_CHECKSIG, false, TXOUT_NONSTANDARD, 0},
        {"pubkey 121", Push(Filled(121)) << OP_CHECKSIG, false, TXOUT_NONSTANDARD, 0},
        {"pubkey trailing op", Push(Filled(33)) << OP_CHECKSIG << OP_NOP, false, TXOUT_NONSTANDARD, 0},
        {"pubkeyhash", p2pkh20, true, TXOUT_PUBKEYHASH, 1},
        {"pubkeyhash 19", CScript() << OP_DUP << OP_HASH160 << Filled(19) << OP_EQUALVERIFY << OP_CHECKSIG,
         false, TXOUT_NONSTANDARD, 0},
        {"pubkeyhash 21", CScript() << OP_DUP << OP_HASH160 << Filled(21) << OP_EQUALVERIFY << OP_CHECKSIG,
         false, TXOUT_NONSTANDARD, 0},
        {"pubkeyhash truncated", CScript(p2pkh20.begin(), p2pkh20.end() - 1), false, TXOUT_NONSTANDARD, 0},
        {"scripthash", ScriptHashOf(0x11), true, TXOUT_SCRIPTHASH, 1},
        {"scripthash zero hash", ScriptHashOf(0x00), true, TXOUT_SCRIPTHASH, 1},
        {"scripthash ending equalverify", ScriptHashOf(0x11, OP_EQUALVERIFY), false, TXOUT_NONSTANDARD, 0},
        {"multisig 1-of-1", MultisigOf(OP_1, 1, OP_1), true, TXOUT_MULTISIG, 3},
        {"multisig 2-of-3", MultisigOf(OP_2, 3, OP_3), true, TXOUT_MULTISIG, 5},
        {"multisig 3-of-3 uncompressed", MultisigOf(OP_3, 3, OP_3, 65), true, TXOUT_MULTISIG, 5},
        {"multisig 2-of-4", MultisigOf(OP_2, 4, OP_4), true, TXOUT_MULTISIG, 6},
        {"multisig 16-of-16", MultisigOf(OP_16, 16, OP_16), true, TXOUT_MULTISIG, 18},
        // Template matched, m/n check fails: the type stays multisig with what was collected.
        {"multisig 3-of-2", MultisigOf(OP_3, 2, OP_2), false, TXOUT_MULTISIG, 4},
        {"multisig m zero", MultisigOf(OP_0, 1, OP_1), false, TXOUT_MULTISIG, 3},
        {"multisig n mismatch", MultisigOf(OP_2, 3, OP_2), false, TXOUT_MULTISIG, 5},
        {"multisig no keys", CScript() << OP_1 << OP_1 << OP_CHECKMULTISIG, false, TXOUT_MULTISIG, 2},
        // A data push of the number is not a small-number opcode.
        {"multisig pushed m", (CScript() << Bytes(1, 1) << Filled(33)) << OP_1 << OP_CHECKMULTISIG,
         false, TXOUT_NONSTANDARD, 0},
        {"multisig 32-byte key", MultisigOf(OP_1, 1, OP_1, 32), false, TXOUT_NONSTANDARD, 0},
        {"nulldata", CScript() << OP_RETURN, true, TXOUT_NULLDATA, 0},
        {"return with data", (CScript() << OP_RETURN) << Filled(4), false, TXOUT_NONSTANDARD, 0},
        {"empty", CScript(), false, TXOUT_NONSTANDARD, 0},
        {"unparseable", CScript() << OP_PUSHDATA1, false, TXOUT_NONSTANDARD, 0},
    };
}

TEST(Solver, ClassifiesScriptsByShape) {
    for (const SolverCase& c : SolverCases()) {
        txnouttype type = TXOUT_NULLDATA;
        // Stale content that Solver has to discard. No row expects seven solutions, so leftovers,
        // or results appended after them, would fail the count check below. The starting type
        // serves the same purpose for every row but the nulldata one.
        std::vector<Bytes> solutions(7, Bytes(1, 0xee));
        EXPECT_EQ(Solver(c.script, type, solutions), c.ok) << c.name;
        EXPECT_EQ(type, c.type) << c.name;
        EXPECT_EQ(solutions.size(), c.nSolutions) << c.name;
    }
}

// The same vector goes through all the calls, so each exact comparison also shows that the
// previous result was replaced and not extended.
TEST(Solver, ExtractsTheTemplateData) {
    std::vector<Bytes> sol;
    txnouttype type;

    const Bytes key = Filled(33, 0x03);
    ASSERT_TRUE(Solver(Push(key) << OP_CHECKSIG, type, sol));
    EXPECT_EQ(sol, std::vector<Bytes>{key});

    const Bytes hash = Filled(20, 0x5a);
    ASSERT_TRUE(Solver(CScript() << OP_DUP << OP_HASH160 << hash << OP_EQUALVERIFY << OP_CHECKSIG, type, sol));
    EXPECT_EQ(sol, std::vector<Bytes>{hash});

    // The fill byte is the one used for the hash above, so the same expected value serves: only
    // the 20 hash bytes come out, without the opcodes around them.
    ASSERT_TRUE(Solver(ScriptHashOf(0x5a), type, sol));
    EXPECT_EQ(sol, std::vector<Bytes>{hash});

    const Bytes k1 = Filled(33, 0x02), k2 = Filled(65, 0x04);
    ASSERT_TRUE(Solver(((CScript() << OP_1 << k1) << k2) << OP_2 << OP_CHECKMULTISIG, type, sol));
    // Solutions keep script order: m, the keys, then n. The counts come as one-byte vectors
    // holding the number itself, 1 and 2 here, not the opcode byte. The two keys have different
    // sizes, which one multisig may mix.
    EXPECT_EQ(sol, (std::vector<Bytes>{Bytes(1, 1), k1, k2, Bytes(1, 2)}));
}

TEST(Solver, ManyThreadsFirstCallAgree) {
    // The template table is built on first use; concurrent first calls must all see it.
    std::vector<std::thread> threads;
    // The only object the threads share. It is atomic because they all increment it through the
    // by-reference capture, while type and sol are local to each call.
    std::atomic<int> nGood{0};
    for (int i = 0; i < 8; i++) {
        threads.emplace_back([&] {
            txnouttype type;
            std::vector<Bytes> sol;
            if (Solver(MultisigOf(OP_1, 2, OP_2), type, sol) && type == TXOUT_MULTISIG) nGood++;
        });
    }
    // Every thread must be joined before the count is read, and before the vector goes away, since
    // destroying a joinable std::thread terminates the process.
    for (auto& t : threads) t.join();
    EXPECT_EQ(nGood.load(), 8);
}

// Standardness is narrower than what Solver accepts. 2-of-4 is a well-formed multisig that Solver
// matches, yet it is not standard, while 3-of-3 still is. 3-of-2 already fails in Solver.
TEST(Standard, IsStandardBoundsBareMultisig) {
    struct Case { const char* name; CScript script; bool standard; };
    const Case cases[] = {
        {"pubkey", Push(Filled(33)) << OP_CHECKSIG, true},
        {"scripthash", ScriptHashOf(1), true},
        {"nulldata", CScript() << OP_RETURN, true},
        {"1-of-1", MultisigOf(OP_1, 1, OP_1), true},
        {"2-of-3", MultisigOf(OP_2, 3, OP_3), true},
        {"3-of-3", MultisigOf(OP_3, 3, OP_3), true},
        {"2-of-4", MultisigOf(OP_2, 4, OP_4), false},
        {"3-of-2", MultisigOf(OP_3, 2, OP_2), false},
        {"nonstandard", CScript() << OP_NOP, false},
        {"empty", CScript(), false},
    };
    for (const Case& c : cases) {
        txnouttype type;
        EXPECT_EQ(IsStandard(c.script, type), c.standard) << c.name;
    }
}

TEST(Standard, ScriptSigArgsExpectedPerType) {
    std::vector<Bytes> sol;
    txnouttype type;
    ASSERT_TRUE(Solver(MultisigOf(OP_2, 3, OP_3), type, sol));
    // One more than m: 2 signatures plus the extra element that OP_CHECKMULTISIG takes off the
    // stack. The value m is read from the first solution, which is why the test runs Solver first.
    EXPECT_EQ(ScriptSigArgsExpected(TXOUT_MULTISIG, sol), 3);
    // With no solutions, or an empty first one, there is no m to read, and the answer is -1
    // instead of an access out of range.
    EXPECT_EQ(ScriptSigArgsExpected(TXOUT_MULTISIG, {}), -1);
    EXPECT_EQ(ScriptSigArgsExpected(TXOUT_MULTISIG, {Bytes()}), -1);
    EXPECT_EQ(ScriptSigArgsExpected(TXOUT_PUBKEY, {}), 1);
    EXPECT_EQ(ScriptSigArgsExpected(TXOUT_PUBKEYHASH, {}), 2);
    // Counts just the push of the redeem script. The arguments that the redeem script itself needs
    // are not included.
    EXPECT_EQ(ScriptSigArgsExpected(TXOUT_SCRIPTHASH, {}), 1);
    EXPECT_EQ(ScriptSigArgsExpected(TXOUT_NONSTANDARD, {}), -1);
    EXPECT_EQ(ScriptSigArgsExpected(TXOUT_NULLDATA, {}), -1);
    EXPECT_EQ(ScriptSigArgsExpected((txnouttype)99, {}), -1);
}

TEST(Standard, TypeNames) {
    EXPECT_STREQ(GetTxnOutputType(TXOUT_NONSTANDARD), "nonstandard");
    EXPECT_STREQ(GetTxnOutputType(TXOUT_PUBKEY), "pubkey");
    EXPECT_STREQ(GetTxnOutputType(TXOUT_PUBKEYHASH), "pubkeyhash");
    EXPECT_STREQ(GetTxnOutputType(TXOUT_SCRIPTHASH), "scripthash");
    EXPECT_STREQ(GetTxnOutputType(TXOUT_MULTISIG), "multisig");
    EXPECT_STREQ(GetTxnOutputType(TXOUT_NULLDATA), "nulldata");
    // A value without a name gives a null pointer, so a caller has to check before using the
    // result as a string.
    EXPECT_EQ(GetTxnOutputType((txnouttype)6), nullptr);
}

TEST(Destination, ScriptsRoundTripThroughExtraction) {
    const CKeyID keyID(Hash160(Filled(33)));
    const CScriptID scriptID(Hash160(Filled(5, 0x51)));

    CScript s;
    s.SetDestination(keyID);
    // Three bytes before the hash, 20 of hash and two after it make 25. The slices below take the
    // script apart at offsets 3 and 23.
    ASSERT_EQ(s.size(), 25u);
    EXPECT_EQ(Bytes(s.begin(), s.begin() + 3), (Bytes{0x76, 0xa9, 0x14}));
    EXPECT_EQ(Bytes(s.begin() + 3, s.begin() + 23), Bytes(keyID.begin(), keyID.end()));
    EXPECT_EQ(Bytes(s.end() - 2, s.end()), (Bytes{0x88, 0xac}));
    CDestination dest;
    ASSERT_TRUE(ExtractDestination(s, dest));
    EXPECT_EQ(dest, CDestination(keyID));

    s.SetDestination(scriptID);
    // SetDestination replaces the script: the result is 23 bytes, not 23 added to the earlier 25.
    // Two bytes come before the 20-byte hash and one after.
    ASSERT_EQ(s.size(), 23u);
    EXPECT_TRUE(s.IsPayToScriptHash());
    ASSERT_TRUE(ExtractDestination(s, dest));
    EXPECT_EQ(dest, CDestination(scriptID));

    s.SetDestination(CNoDestination());
    EXPECT_TRUE(s.empty());
    // dest held the script identifier until here. Setting it to another value makes the check
    // after the failed call show that nothing was written.
    dest = keyID;
    EXPECT_FALSE(ExtractDestination(s, dest));
    EXPECT_EQ(dest, CDestination(keyID)) << "a failed extraction leaves the output alone";

    // A pay-to-key output names the key's hash.
    const CKey key = NewKey();
    ASSERT_TRUE(ExtractDestination(PayToKey(key), dest));
    EXPECT_EQ(dest, CDestination(key.GetPubKey().GetID()));
    // Even a multisig with a single key has no single destination. ExtractDestinations is the call
    // that lists its keys.
    EXPECT_FALSE(ExtractDestination(MultisigOf(OP_1, 1, OP_1), dest));
}

// The key identifier 1 and the script identifier 1 carry the same number on purpose, so only the
// kind of destination can tell them apart.
TEST(Destination, EqualityAndOrder) {
    const CKeyID small(1), large(2);
    const CScriptID script(1);
    EXPECT_EQ(CDestination(), CDestination(CNoDestination()));
    // std::set needs a strict order, in which no value is less than itself, the empty destination
    // included.
    EXPECT_FALSE(CDestination() < CDestination());
    EXPECT_NE(CDestination(CKeyID(1)), CDestination(CScriptID(1)));
    // Alternative first, then identifier.
    EXPECT_TRUE(CDestination() < CDestination(small));
    EXPECT_TRUE(CDestination(small) < CDestination(large));
    // The key identifier is 2 and the script identifier 1, so this holds only if the kind is
    // compared before the number.
    EXPECT_TRUE(CDestination(large) < CDestination(script));
    std::set<CDestination> set{CDestination(script), CDestination(large), CDestination(small), CDestination()};
    EXPECT_EQ(set.size(), 4u);
    // Index 0 is the empty alternative, which sorts before every key and script.
    EXPECT_EQ(set.begin()->index(), 0u);
}

TEST(Destination, ExtractDestinationsListsEveryKey) {
    const CKey k1 = NewKey(), k2 = NewKey(false);
    CScript ms;
    ASSERT_TRUE(ms.SetMultisig(1, {k1, k2}));

    txnouttype type;
    // A stale entry and an impossible required count, both of which the call must overwrite.
    std::vector<CDestination> dests{CDestination(CKeyID(7))};
    int nRequired = -1;
    ASSERT_TRUE(ExtractDestinations(ms, type, dests, nRequired));
    EXPECT_EQ(type, TXOUT_MULTISIG);
    EXPECT_EQ(nRequired, 1);
    // One destination per key, in the order the keys have in the script.
    EXPECT_EQ(dests, (std::vector<CDestination>{k1.GetPubKey().GetID(), k2.GetPubKey().GetID()}));

    ASSERT_TRUE(ExtractDestinations(PayToKey(k1), type, dests, nRequired));
    EXPECT_EQ(type, TXOUT_PUBKEY);
    EXPECT_EQ(nRequired, 1);
    EXPECT_EQ(dests, (std::vector<CDestination>{k1.GetPubKey().GetID()}));

    // Solver accepts this script, but it names nobody who could be paid, so the call fails and
    // empties the list left by the previous call.
    EXPECT_FALSE(ExtractDestinations(CScript() << OP_RETURN, type, dests, nRequired));
    EXPECT_TRUE(dests.empty());
    EXPECT_FALSE(ExtractDestinations(CScript() << OP_NOP, type, dests, nRequired));
    EXPECT_EQ(type, TXOUT_NONSTANDARD);
    EXPECT_TRUE(dests.empty());
}

TEST(Multisig, BuilderWritesCountsAndKeys) {
    const CKey k1 = NewKey(), k2 = NewKey(false);
    // Starts with an opcode in it, to show that the builder replaces the content instead of
    // appending.
    CScript s = CScript() << OP_NOP;
    ASSERT_TRUE(s.SetMultisig(2, {k1, k2}));
    const Bytes pub1 = k1.GetPubKey().Raw(), pub2 = k2.GetPubKey().Raw();
    CScript expected = ((CScript() << OP_2 << pub1) << pub2) << OP_2 << OP_CHECKMULTISIG;
    EXPECT_EQ(s, expected);

    // The builder leaves m against n to its callers.
    ASSERT_TRUE(s.SetMultisig(0, {}));
    EXPECT_EQ(s, CScript() << OP_0 << OP_0 << OP_CHECKMULTISIG);
}

// Small-number opcodes end at OP_16, so neither count can go higher. A refused build leaves an
// empty script, not the old content or a half-written one.
TEST(Multisig, BuilderRefusesCountsAboveSixteen) {
    std::vector<CKey> keys;
    for (int i = 0; i < 17; i++) keys.push_back(NewKey());

    CScript s = CScript() << OP_NOP;
    EXPECT_FALSE(s.SetMultisig(1, keys)) << "17 keys used to abort the process";
    EXPECT_TRUE(s.empty());

    // Down to 16 keys, which is allowed, so the next refusal can come only from m being 17.
    keys.pop_back();
    EXPECT_FALSE(s.SetMultisig(17, keys));
    EXPECT_TRUE(s.empty());
    EXPECT_FALSE(s.SetMultisig(-1, keys));

    ASSERT_TRUE(s.SetMultisig(16, keys));
    txnouttype type;
    std::vector<Bytes> sol;
    EXPECT_TRUE(Solver(s, type, sol));
    // 16 keys plus m and n.
    EXPECT_EQ(sol.size(), 18u);
}

// The store holds held1 and held2 and never foreign. The fixture is built anew for each test, so a
// redeem script added in one test is not visible in another.
class OwnershipTest : public ::testing::Test {
protected:
    CBasicKeyStore store;
    CKey held1 = NewKey(), held2 = NewKey(false), foreign = NewKey();

    void SetUp() override {
        ASSERT_TRUE(store.AddKey(held1));
        ASSERT_TRUE(store.AddKey(held2));
    }
    CScript Multisig(int m, const std::vector<CKey>& keys) {
        CScript s;
        EXPECT_TRUE(s.SetMultisig(m, keys));
        return s;
    }
};

// For an output script, ownership means holding every key it names. A 1-of-2 with one held key is
// not ours although that key alone could spend it, because the other holder could spend it too. A
// script hash needs its redeem script in the store, and that script must in turn pass the same
// test.
TEST_F(OwnershipTest, IsMineOfOutputScripts) {
    const CScript p2pkhHeld = GetScriptForDestination(held1.GetPubKey().GetID());
    const CScript p2pkhForeign = GetScriptForDestination(foreign.GetPubKey().GetID());
    const CScript redeemHeld = p2pkhHeld;
    const CScript redeemOnlyScript = p2pkhForeign;
    ASSERT_TRUE(store.AddCScript(redeemHeld));
    ASSERT_TRUE(store.AddCScript(redeemOnlyScript));

    struct Case { const char* name; CScript script; bool mine; };
    const Case cases[] = {
        {"pubkey held", PayToKey(held2), true},
        {"pubkey foreign", PayToKey(foreign), false},
        {"pubkeyhash held", p2pkhHeld, true},
        {"pubkeyhash foreign", p2pkhForeign, false},
        {"2-of-2 both held", Multisig(2, {held1, held2}), true},
        {"2-of-2 one held", Multisig(2, {held1, foreign}), false},
        {"1-of-2 one held", Multisig(1, {held1, foreign}), false},
        {"scripthash of held key", PayToScript(redeemHeld), true},
        {"scripthash, redeem script only", PayToScript(redeemOnlyScript), false},
        {"scripthash unknown", PayToScript(CScript() << OP_1), false},
        {"nulldata", CScript() << OP_RETURN, false},
        {"nonstandard", CScript() << OP_NOP, false},
    };
    for (const Case& c : cases) EXPECT_EQ(IsMine(store, c.script), c.mine) << c.name;
}

TEST_F(OwnershipTest, IsMineOfDestinations) {
    const CScript redeem = GetScriptForDestination(foreign.GetPubKey().GetID());
    ASSERT_TRUE(store.AddCScript(redeem));
    // Holding the redeem script is enough for the destination, unlike the output script.
    EXPECT_TRUE(IsMine(store, CDestination(CScriptID(Hash160(redeem.begin(), redeem.end())))));
    // The same script hash as two lines up, asked as an output: now the redeem script is examined,
    // and its key is the foreign one.
    EXPECT_FALSE(IsMine(store, PayToScript(redeem)));
    EXPECT_TRUE(IsMine(store, CDestination(held1.GetPubKey().GetID())));
    EXPECT_FALSE(IsMine(store, CDestination(foreign.GetPubKey().GetID())));
    EXPECT_FALSE(IsMine(store, CDestination()));
}

TEST_F(OwnershipTest, HaveKeysCountsHeldKeys) {
    const std::vector<Bytes> keys{held1.GetPubKey().Raw(), foreign.GetPubKey().Raw(), held2.GetPubKey().Raw(),
                                  held1.GetPubKey().Raw()};
    // Entries are counted, not distinct keys: held1 appears twice and counts twice, held2 once and
    // foreign not at all.
    EXPECT_EQ(HaveKeys(keys, store), 3u);
    EXPECT_EQ(HaveKeys({}, store), 0u);
}

TEST_F(OwnershipTest, AffectedKeysDescendIntoHeldRedeemScripts) {
    // The foreign key comes first, so the expected result shows that the keys are filtered by the
    // store and not simply taken from the front.
    const CScript redeem = Multisig(1, {foreign, held1});
    ASSERT_TRUE(store.AddCScript(redeem));

    std::vector<CKeyID> keys;
    // The output itself holds only a hash. The keys become visible through the redeem script found
    // in the store, and of its two keys only the held one is reported.
    ExtractAffectedKeys(store, PayToScript(redeem), keys);
    EXPECT_EQ(keys, std::vector<CKeyID>{held1.GetPubKey().GetID()});

    // A key listed twice is reported twice; unknown scripts add nothing.
    keys.clear();
    ExtractAffectedKeys(store, Multisig(1, {held2, held2}), keys);
    EXPECT_EQ(keys, (std::vector<CKeyID>{held2.GetPubKey().GetID(), held2.GetPubKey().GetID()}));
    keys.clear();
    // This redeem script was never added, so its hash leads nowhere. Neither this call nor the
    // next adds a key, so one check after both is enough.
    ExtractAffectedKeys(store, PayToScript(CScript() << OP_2), keys);
    ExtractAffectedKeys(store, CScript() << OP_RETURN, keys);
    EXPECT_TRUE(keys.empty());
}

}  // namespace
