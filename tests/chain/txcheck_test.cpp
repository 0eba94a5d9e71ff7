/*
 * Checks the rules a transaction must pass before it is accepted: its own form, its lock time, the
 * relay policy for its outputs and inputs, its signature operation count and its minimum fee.
 * Small builders make a valid transaction or script, and most tests walk a table whose rows change
 * one thing and name the expected answer. Previous transactions come from a hand-made map, so
 * nothing is read from a chain or an index. The best height and the canonical-push switch are
 * globals shared with the code under test, so a test that changes one puts it back before it ends.
 */
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "chain/chainstate.h"
#include "chain/txcheck.h"
#include "chain/txinputs.h"
#include "common/chain_fixture.h"
#include "crypto/key.h"
#include "crypto/script.h"
#include "crypto/standard.h"
#include "support/hash.h"
#include "support/serialize.h"
#include "support/version.h"

namespace {

// Made-up ids: no transaction here hashes to them. They only have to be non-null, different from
// each other and the same in an input and in the map that InputsSpending fills.
const uint256 kPrevA(std::string("0x1111111111111111111111111111111111111111111111111111111111111111"));
const uint256 kPrevB(std::string("0x2222222222222222222222222222222222222222222222222222222222222222"));

// A key-hash payment to a filler hash that no key here belongs to; it is only ever an output that
// nothing spends. Its single OP_CHECKSIG is what raises the legacy count from 20 to 21 in the
// signature operation test.
CScript PayScript() {
    return CScript() << OP_DUP << OP_HASH160 << std::vector<unsigned char>(20, 0xab) << OP_EQUALVERIFY
                     << OP_CHECKSIG;
}

// The bytes become the script itself, with no push opcode in front, so the script is exactly n
// bytes long. The coinbase limits and OfSize depend on that.
CScript Bytes(size_t n, unsigned char b) {
    std::vector<unsigned char> v(n, b);
    return CScript(v.data(), v.data() + v.size());
}

// The fixed time keeps equal arguments giving equal transactions on every run. Version and lock
// time stay at their defaults until a test sets them.
CTransaction Tx(std::vector<CTxIn> vin, std::vector<CTxOut> vout) {
    CTransaction tx;
    tx.nTime = 1545754511;
    tx.vin = std::move(vin);
    tx.vout = std::move(vout);
    return tx;
}

// The default input has a null outpoint, and being the only input it makes this a coinbase. The
// same null input beside an ordinary one is an error, which the last row of kCheckCases covers.
CTransaction Coinbase(size_t nScriptSize) {
    CTxIn in;
    in.scriptSig = Bytes(nScriptSize, 0x01);
    return Tx({in}, {CTxOut(1000, PayScript())});
}

// One output padded so that the whole transaction serialises to exactly nSize bytes.
CTransaction OfSize(unsigned int nSize) {
    // The 200 leaves room for everything but the padding, so nSize must be at least 200 or the
    // unsigned subtraction wraps.
    CTransaction tx = Tx({CTxIn(kPrevA, 0)}, {CTxOut(1000, Bytes(nSize - 200, 0x61))});
    // One correction may not be enough: a new script length can change the width of its own length
    // prefix and shift the total again. Once the size fits, a further pass changes nothing.
    for (int i = 0; i < 3; i++) {
        const unsigned int nNow = tx.GetSerializeSize(SERIAL_NETWORK, PROTOCOL_VERSION);
        // Adding before subtracting lets the padding shrink as well as grow. If 800 bytes of
        // padding measure 866 in all against a wanted 1000, the new padding is 800 + 1000 - 866 =
        // 934.
        tx.vout[0].scriptPubKey = Bytes(tx.vout[0].scriptPubKey.size() + nSize - nNow, 0x61);
    }
    return tx;
}

// The transaction is built by a function when its row runs, so the ones padded to the block size
// limit don't exist during static initialisation.
struct CheckCase {
    const char* name;
    std::function<CTransaction()> make;
    bool ok;
    const char* text;  // the error text, or nullptr for a refusal that logs nothing
    // Expected nMisbehaviour after a single check of a fresh transaction; 0 for accepted rows and
    // for the quiet refusal.
    int score;
};

// Limits come in pairs, one row on the last good value and one just past it, such as coinbase
// scripts of 100 and 101 bytes. The first row breaks two rules at once and so fixes their order:
// inputs are judged before outputs. In the overflow row each output is valid alone and only the
// sum is too large.
const CheckCase kCheckCases[] = {
    {"no inputs and no outputs fails on the inputs", [] { return Tx({}, {}); }, false, "vin empty", 10},
    {"no outputs", [] { return Tx({CTxIn(kPrevA, 0)}, {}); }, false, "vout empty", 10},
    {"exactly the size limit", [] { return OfSize(MAX_BLOCK_SIZE); }, true, nullptr, 0},
    {"one byte over the size limit", [] { return OfSize(MAX_BLOCK_SIZE + 1); }, false, "size limits failed", 100},
    {"empty second output of an ordinary transaction",
     [] { return Tx({CTxIn(kPrevA, 0)}, {CTxOut(1000, PayScript()), CTxOut(0, CScript())}); }, false,
     "txout empty for user transaction", 100},
    {"coinstake with its empty first output",
     [] { return Tx({CTxIn(kPrevA, 0)}, {CTxOut(0, CScript()), CTxOut(1000, PayScript())}); }, true, nullptr, 0},
    {"zero value with a script passes the context-free rules",
     [] { return Tx({CTxIn(kPrevA, 0)}, {CTxOut(0, PayScript())}); }, true, nullptr, 0},
    {"negative value", [] { return Tx({CTxIn(kPrevA, 0)}, {CTxOut(-1, PayScript())}); }, false,
     "txout.nValue negative", 100},
    {"value at the top of the money range", [] { return Tx({CTxIn(kPrevA, 0)}, {CTxOut(MAX_MONEY, PayScript())}); },
     true, nullptr, 0},
    {"value above the money range",
     [] { return Tx({CTxIn(kPrevA, 0)}, {CTxOut(MAX_MONEY + 1, PayScript())}); }, false, "txout.nValue too high", 100},
    {"two outputs at the top of the range overflow the total",
     [] { return Tx({CTxIn(kPrevA, 0)}, {CTxOut(MAX_MONEY, PayScript()), CTxOut(MAX_MONEY, PayScript())}); }, false,
     "txout total out of range", 100},
    {"the same outpoint twice is refused quietly",
     [] { return Tx({CTxIn(kPrevA, 0), CTxIn(kPrevA, 0)}, {CTxOut(1000, PayScript())}); }, false, nullptr, 0},
    {"same hash, other index is fine",
     [] { return Tx({CTxIn(kPrevA, 0), CTxIn(kPrevA, 1)}, {CTxOut(1000, PayScript())}); }, true, nullptr, 0},
    {"coinbase script of 1 byte", [] { return Coinbase(1); }, false, "coinbase script size is invalid", 100},
    {"coinbase script of 2 bytes", [] { return Coinbase(2); }, true, nullptr, 0},
    {"coinbase script of 100 bytes", [] { return Coinbase(100); }, true, nullptr, 0},
    {"coinbase script of 101 bytes", [] { return Coinbase(101); }, false, "coinbase script size is invalid", 100},
    {"null outpoint in a transaction that is no coinbase",
     [] { return Tx({CTxIn(kPrevA, 0), CTxIn()}, {CTxOut(1000, PayScript())}); }, false, "prevout is null", 10},
};

}  // namespace

TEST(CheckTransaction, RuleTable) {
    for (const CheckCase& c : kCheckCases) {
        const CTransaction tx = c.make();
        // Started after the transaction is built, so the text examined below belongs to the check
        // alone.
        LogCapture log;
        EXPECT_EQ(tx.CheckTransaction(), c.ok) << c.name;
        const std::string text = log.Text();
        EXPECT_EQ(tx.nMisbehaviour, c.score) << c.name;
        // A row without a text must log no error at all, which is what tells a quiet refusal from
        // a reported one.
        if (c.text)
            EXPECT_NE(text.find(std::string("ERROR: CTransaction::CheckTransaction() : ") + c.text), std::string::npos)
                << c.name << ": " << text;
        else
            EXPECT_EQ(text.find("ERROR"), std::string::npos) << c.name << ": " << text;
    }
}

// The check adds to the score even on a const object and never resets it: 10 for the empty inputs,
// twice, gives 20. Reading the score of one check therefore needs a fresh transaction.
TEST(CheckTransaction, ScoresAccumulateOnRepeatedChecks) {
    const CTransaction tx = Tx({}, {});
    EXPECT_FALSE(tx.CheckTransaction());
    EXPECT_FALSE(tx.CheckTransaction());
    EXPECT_EQ(tx.nMisbehaviour, 20);
}

namespace {

struct FinalCase {
    uint32_t nLockTime;
    uint32_t nSequence;
    int nHeight;
    int64_t nTime;
    bool fFinal;
};

// A lock time below 500,000,000 is compared with the height, from there on with the time, and both
// comparisons are strict: 100 is not final at height 100 but is at 101. In the last row a time cut
// to 32 bits would become 0 and the transaction would wrongly not be final.
const FinalCase kFinalCases[] = {
    {0, 0, 1, 1, true},                                  // no lock time
    {100, 0, 101, 1, true},                              // height bound passed
    {100, 0, 100, 1, false},                             // height bound not strictly passed
    {100, 0xFFFFFFFF, 100, 1, true},                     // every input final
    {100, 0xFFFFFFFF, 5, 1, true},
    {499999999, 0, 500000000, 1, true},                  // still a height
    {500000000, 0, 600000000, 500000000, false},         // a time: the height plays no part
    {500000000, 0, 1, 500000001, true},
    {4294967295u, 0, 2147483647, 4294967296LL, true},    // widened, not wrapped
};

}  // namespace

TEST(IsFinal, LockTimeTable) {
    for (const FinalCase& c : kFinalCases) {
        // With a single input, its sequence alone decides whether every input is final.
        CTransaction tx = Tx({CTxIn(kPrevA, 0, CScript(), c.nSequence)}, {CTxOut(1, PayScript())});
        tx.nLockTime = c.nLockTime;
        EXPECT_EQ(tx.IsFinal(c.nHeight, c.nTime), c.fFinal)
            << c.nLockTime << " seq " << c.nSequence << " at " << c.nHeight << "/" << c.nTime;
    }
}

TEST(IsFinal, DefaultsAreTheBestHeightAndTheAdjustedTime) {
    // The best height is global. The checks up to the restore are EXPECTs, which carry on after a
    // failure, so the old value is always put back.
    const int nBestHeightSaved = nBestHeight;
    CTransaction tx = Tx({CTxIn(kPrevA, 0, CScript(), 0)}, {CTxOut(1, PayScript())});
    tx.nLockTime = 100;
    nBestHeight = 100;
    EXPECT_FALSE(tx.IsFinal());
    nBestHeight = 101;
    EXPECT_TRUE(tx.IsFinal());
    nBestHeight = nBestHeightSaved;

    // These two rows use the real clock, so the values lie far to either side of it: 1,600,000,000
    // falls in 2020 and 4,000,000,000 in 2096.
    tx.nLockTime = 1600000000;  // long past
    EXPECT_TRUE(tx.IsFinal());
    tx.nLockTime = 4000000000u;  // far ahead
    EXPECT_FALSE(tx.IsFinal());
}

// With no input there is none that is not final, so the lock at height 100 does not hold even at
// height 50.
TEST(IsFinal, NoInputsCountsAsFinal) {
    CTransaction tx = Tx({}, {CTxOut(1, PayScript())});
    tx.nLockTime = 100;
    EXPECT_TRUE(tx.IsFinal(50, 1));
}

namespace {

// A plausible signature-and-key input: two canonical pushes.
CScript StandardSig() {
    // The filler is no real signature or key. Only the number, size and form of the pushes matter
    // to the policy checks.
    return CScript() << std::vector<unsigned char>(72, 0x30) << std::vector<unsigned char>(33, 0x02);
}

// The baseline that passes every policy rule; a refusal in kStandardCases therefore comes from the
// row's own change.
CTransaction StandardTx() { return Tx({CTxIn(kPrevA, 0, StandardSig())}, {CTxOut(1000, PayScript())}); }

// The script is n + 3 bytes long: the opcode, two length bytes with the low one first, then the
// data. So 497 gives the 500-byte script and 498 the 501-byte one. n must fit in 16 bits, and stay
// above 255 for this to be the shortest push.
CScript PushData2(size_t n) {
    CScript s;
    s.push_back(OP_PUSHDATA2);
    s.push_back((unsigned char)(n & 0xff));
    s.push_back((unsigned char)(n >> 8));
    CScript body = Bytes(n, 0x07);
    return s + body;
}

struct StandardCase {
    const char* name;
    std::function<void(CTransaction&)> change;
    bool fStandard;
};

const StandardCase kStandardCases[] = {
    {"plain payment", [](CTransaction&) {}, true},
    {"version 2", [](CTransaction& tx) { tx.nVersion = 2; }, false},
    {"version 0", [](CTransaction& tx) { tx.nVersion = 0; }, true},
    {"input script of 500 bytes", [](CTransaction& tx) { tx.vin[0].scriptSig = PushData2(497); }, true},
    {"input script of 501 bytes", [](CTransaction& tx) { tx.vin[0].scriptSig = PushData2(498); }, false},
    {"OP_NOP in the input", [](CTransaction& tx) { tx.vin[0].scriptSig = StandardSig() << OP_NOP; }, false},
    {"OP_16 in the input", [](CTransaction& tx) { tx.vin[0].scriptSig = StandardSig() << OP_16; }, true},
    {"truncated push in the input",
     [](CTransaction& tx) { tx.vin[0].scriptSig = CScript() << OP_PUSHDATA1; }, false},
    {"one byte pushed with OP_PUSHDATA1",
     [](CTransaction& tx) {
         // Put together byte by byte because the stream operator would pick the shorter direct
         // push. The length byte is right, so the longer form is the only thing wrong with it.
         CScript s;
         s.push_back(OP_PUSHDATA1);
         s.push_back(1);
         s.push_back(0x42);
         tx.vin[0].scriptSig = s;
     },
     false},
    {"output of no known type", [](CTransaction& tx) { tx.vout[0].scriptPubKey = CScript() << OP_TRUE; }, false},
    {"payment of value 0", [](CTransaction& tx) { tx.vout[0].nValue = 0; }, false},
    {"data output of value 0",
     [](CTransaction& tx) { tx.vout.push_back(CTxOut(0, CScript() << OP_RETURN)); }, false},
    {"data output of value 1",
     [](CTransaction& tx) { tx.vout.push_back(CTxOut(1, CScript() << OP_RETURN)); }, true},
    {"two data outputs",
     [](CTransaction& tx) {
         // One such output passes in the row above, so it is the second that gets the transaction
         // refused.
         tx.vout.push_back(CTxOut(1, CScript() << OP_RETURN));
         tx.vout.push_back(CTxOut(1, CScript() << OP_RETURN));
     },
     false},
};

}  // namespace

TEST(IsStandard, PolicyTable) {
    // The row that pushes one byte with OP_PUSHDATA1 is refused only while this switch is on.
    ASSERT_TRUE(fEnforceCanonical);
    for (const StandardCase& c : kStandardCases) {
        CTransaction tx = StandardTx();
        c.change(tx);
        EXPECT_EQ(tx.IsStandard(), c.fStandard) << c.name;
    }
}

TEST(IsStandard, NonCanonicalPushesPassWhenNotEnforced) {
    CTransaction tx = StandardTx();
    CScript s;
    s.push_back(OP_PUSHDATA1);
    s.push_back(1);
    s.push_back(0x42);
    tx.vin[0].scriptSig = s;
    fEnforceCanonical = false;
    // The answer is kept in a variable so that the global switch is back on before anything is
    // reported.
    const bool fStandard = tx.IsStandard();
    fEnforceCanonical = true;
    EXPECT_TRUE(fStandard);
}

namespace {

// The key differs on every run, so no expectation may rest on its bytes, only on counts and script
// types.
CKey NewKey() {
    CKey key;
    key.MakeNewKey(true);
    return key;
}

// Inputs whose previous transactions are kPrevA (output 0 locked by scriptA) and,
// when given, kPrevB (output 0 locked by scriptB).
FetchedInputs InputsSpending(const CScript& scriptA, const CScript& scriptB = CScript()) {
    FetchedInputs inputs;
    // The input only has to be non-null, so that the previous transaction is not a coinbase; what
    // it points at is never looked up.
    CTransaction prevA = Tx({CTxIn(kPrevB, 5)}, {CTxOut(5000, scriptA)});
    // Filed under kPrevA, not under the hash of prevA, because the lookup goes by the hash in the
    // spending input's outpoint.
    inputs[kPrevA] = std::make_pair(CTxIndex(CDiskTxPos(1, 8, 90), 1), prevA);
    // An empty scriptB means no entry for kPrevB, so a transaction that spends it would find its
    // input missing.
    if (!scriptB.empty()) {
        CTransaction prevB = Tx({CTxIn(kPrevA, 5)}, {CTxOut(5000, scriptB)});
        inputs[kPrevB] = std::make_pair(CTxIndex(CDiskTxPos(1, 8, 190), 1), prevB);
    }
    return inputs;
}

// Wraps the whole script in one push, the form in which a script-hash input hands over its redeem
// script. Joining scripts with + would instead add its opcodes to the input.
CScript PushScript(const CScript& script) { return CScript() << std::vector<unsigned char>(script.begin(), script.end()); }

CScript ScriptHashOf(const CScript& redeem) { return GetScriptForDestination(CScriptID(Hash160(redeem))); }

}  // namespace

TEST(AreInputsStandard, MatchesArgumentCounts) {
    const CKey key = NewKey();
    const CScript p2pkh = PayToKeyHash(key);
    CScript multisig;
    ASSERT_TRUE(multisig.SetMultisig(1, {key}));
    const CScript p2sh = ScriptHashOf(multisig);
    const CScript sig = CScript() << std::vector<unsigned char>(71, 0x30);

    struct Case {
        const char* name;
        CScript prevScript;
        CScript scriptSig;
        bool fStandard;
    };
    // The input must leave exactly as many items as the previous script takes. A key hash takes 2.
    // A 1-of-1 multisig takes 2 as well, the extra OP_0 and one signature, with the redeem script
    // on top; a second OP_0 makes 3 and is refused.
    const Case cases[] = {
        {"key hash with signature and key", p2pkh, StandardSig(), true},
        {"key hash with one item too many", p2pkh, StandardSig() << std::vector<unsigned char>(1, 1), false},
        {"key hash with one item too few", p2pkh, sig, false},
        {"script hash over a 1-of-1 multisig", p2sh, (CScript() << OP_0) + sig + PushScript(multisig), true},
        {"script hash with one item more than expected", p2sh,
         (CScript() << OP_0 << OP_0) + sig + PushScript(multisig), false},
        {"script hash with an empty stack", p2sh, CScript(), false},
        {"script hash over a script hash", p2sh,
         (CScript() << OP_0) + sig + PushScript(ScriptHashOf(multisig)), false},
        {"spends an output of no known type", CScript() << OP_TRUE, CScript() << OP_1, false},
        {"spends a data output", CScript() << OP_RETURN, CScript(), false},
    };
    for (const Case& c : cases) {
        CTransaction tx = Tx({CTxIn(kPrevA, 0, c.scriptSig)}, {CTxOut(1000, PayScript())});
        EXPECT_EQ(tx.AreInputsStandard(InputsSpending(c.prevScript)), c.fStandard) << c.name;
    }
}

TEST(AreInputsStandard, CoinbaseNeedsNoInputsAndAMissingInputThrows) {
    EXPECT_TRUE(Coinbase(4).AreInputsStandard(FetchedInputs()));
    // A missing previous transaction is an exception, not a plain refusal, so callers must fetch
    // the inputs first.
    EXPECT_THROW(StandardTx().AreInputsStandard(FetchedInputs()), std::runtime_error);
}

TEST(SigOpCount, LegacyCountsBareMultisigAsTwenty) {
    const CKey key = NewKey();
    CScript multisig;
    ASSERT_TRUE(multisig.SetMultisig(1, {key}));
    // The legacy count doesn't read the number of keys: this multisig has one key and still counts
    // as 20.
    CTransaction tx = Tx({CTxIn(kPrevA, 0, StandardSig())}, {CTxOut(1000, multisig)});
    EXPECT_EQ(tx.GetLegacySigOpCount(), 20u);
    tx.vout.push_back(CTxOut(1000, PayScript()));
    EXPECT_EQ(tx.GetLegacySigOpCount(), 21u);
    // Input scripts count too.
    tx.vin[0].scriptSig << OP_CHECKSIG;
    EXPECT_EQ(tx.GetLegacySigOpCount(), 22u);
}

TEST(SigOpCount, PayToScriptHashCountsTheRedeemScriptAccurately) {
    const CKey k1 = NewKey(), k2 = NewKey(), k3 = NewKey();
    CScript multisig;
    ASSERT_TRUE(multisig.SetMultisig(2, {k1, k2, k3}));
    // One signature where two are required: counting doesn't run the scripts, so this spend
    // needn't be valid.
    const CScript scriptSig = (CScript() << OP_0 << std::vector<unsigned char>(71, 0x30)) + PushScript(multisig);
    CTransaction tx = Tx({CTxIn(kPrevA, 0, scriptSig), CTxIn(kPrevB, 0, StandardSig())},
                         {CTxOut(1000, PayScript())});
    const FetchedInputs inputs = InputsSpending(ScriptHashOf(multisig), PayToKeyHash(k1));
    // The redeem script counts its 3 keys, neither the 2 required signatures nor the flat 20 of
    // the legacy count.
    EXPECT_EQ(tx.GetP2SHSigOpCount(inputs), 3u);  // the key-hash input adds nothing
    EXPECT_EQ(Coinbase(4).GetP2SHSigOpCount(FetchedInputs()), 0u);
    EXPECT_THROW(tx.GetP2SHSigOpCount(FetchedInputs()), std::runtime_error);
}

namespace {

struct FeeCase {
    unsigned int nBlockSize;
    unsigned int nBytes;
    int64_t nFee;
};

// The base is 10,000 for each started 1,000 bytes, (1 + nBytes / 1000) * 10,000, so 999 bytes cost
// 10,000 and 1,000 bytes 20,000. Once block size plus bytes reaches 1,000,000, it is multiplied by
// 2,000,000 / (2,000,000 - new size) in whole numbers: 1,333,334 leaves 666,666, hence factor 3
// and 30,000. At 2,000,000 nothing is left to divide by and the fee is MAX_MONEY.
const FeeCase kFeeCases[] = {
    {1, 0, 10000},                    // the per-transaction minimum of the input check
    {1, 250, 10000},                  // a small payment: what the pool asks of 250 bytes
    {1000, 250, 10000},               // the pool's own call for the same payment
    {1, 999, 10000},
    {1, 1000, 20000},
    {1000, 998999, 9990000},          // new size 999,999: no scaling yet
    {1000, 999000, 20000000},         // new size 1,000,000: factor 2
    {1000000, 0, 20000},
    {1333334, 0, 30000},
    {1500000, 0, 40000},
    {1999999, 0, 20000000000LL},
    {2000000, 0, MAX_MONEY},
    {1000, 1999000, MAX_MONEY},
    {1, 4000000, 40010000},           // block size 1 never scales
};

}  // namespace

TEST(GetMinFee, FeeTableIsTheSameInEveryMode) {
    const CTransaction tx = StandardTx();
    for (const FeeCase& c : kFeeCases)
        for (GetMinFee_mode mode : {GMF_BLOCK, GMF_RELAY, GMF_SEND})
            EXPECT_EQ(tx.GetMinFee(c.nBlockSize, mode, c.nBytes), c.nFee)
                << c.nBlockSize << " + " << c.nBytes << " mode " << (int)mode;
    // The default arguments must give the plain minimum, without any scaling.
    EXPECT_EQ(tx.GetMinFee(), MIN_TX_FEE);
}

TEST(GetMinFee, PaymentJustBelowTheMinimumIsShort) {
    // A 250-byte payment paying 9,999 units falls short of what the pool will ask for.
    const int64_t nPaid = 9999;
    // 250 bytes cost 10,000, so 9,999 is one unit short and the next line's 10,000 is just enough.
    EXPECT_LT(nPaid, StandardTx().GetMinFee(1000, GMF_RELAY, 250));
    EXPECT_GE(nPaid + 1, StandardTx().GetMinFee(1000, GMF_RELAY, 250));
}
