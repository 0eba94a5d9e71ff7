/*
 * Checks transactions as values, as bytes and as text. The small builders make scripts and
 * transactions with a fixed time, and the tests then ask the same few questions of them: which
 * kind a transaction is, how its parts compare, what bytes and id it yields, and how it prints.
 * Expected bytes and sizes are built by hand from the field widths, so a change of layout fails
 * here even when writing and reading still agree with each other. The tests share no mutable state
 * and can run in any order.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "primitives/transaction.h"
#include "support/hash.h"
#include "support/logging.h"
#include "support/serialize.h"
#include "support/streams.h"
#include "support/strencodings.h"

namespace {

const uint256 kPrevHash("0x1111111111111111111111111111111111111111111111111111111111111111");

// Takes the bytes as the script itself, with no push opcode or length added: ScriptOf({0x51}) is a
// script of one byte. Streaming a byte vector into a CScript with << would put a push in front of
// it, as PayScript does for its 20 bytes.
CScript ScriptOf(const std::vector<unsigned char>& bytes) {
    return CScript(bytes.data(), bytes.data() + bytes.size());
}

CScript PayScript() { return CScript() << OP_DUP << OP_HASH160 << std::vector<unsigned char>(20, 0xab)
                                       << OP_EQUALVERIFY << OP_CHECKSIG; }

// The time is fixed so that ids and printed text are repeatable. The text tests spell out
// 1545754511 in an expected heading, so the two must change together.
CTransaction MakeTx(std::vector<CTxIn> vin, std::vector<CTxOut> vout) {
    CTransaction tx;
    tx.nTime = 1545754511;
    tx.vin = std::move(vin);
    tx.vout = std::move(vout);
    return tx;
}

// Serialises through a stream, so its length can be held against what GetSerializeSize computes
// without writing.
std::vector<unsigned char> Bytes(const CTransaction& tx, int nType = SERIAL_NETWORK) {
    CDataStream ss(nType, SERIAL_DEFAULT_VERSION);
    ss << tx;
    return std::vector<unsigned char>(ss.begin(), ss.end());
}

}  // namespace

// One row of the kind table. The two flags are separate because an ordinary transaction is
// neither, and no row expects both.
struct KindCase {
    const char* name;
    CTransaction tx;
    bool coinbase;
    bool coinstake;
};

TEST(Transaction, KindTestsFollowInputsAndOutputs) {
    const CTxIn coinbaseIn(COutPoint(), ScriptOf({0x00, 0x01, 0x2a}));
    const CTxIn spendIn(kPrevHash, 0);
    const CTxOut pay(5 * 100000000LL, PayScript());
    const CTxOut empty(0, CScript());
    const CTxOut zeroWithScript(0, PayScript());

    // A coinbase needs exactly one input, that input null, and at least one output. A coinstake
    // needs a first input that is not null and at least two outputs, the first of them empty. Each
    // failing row breaks one of these conditions; the row without inputs also covers the case
    // where there is no first input to look at.
    const KindCase cases[] = {
        {"coinbase", MakeTx({coinbaseIn}, {pay}), true, false},
        {"null input, no outputs", MakeTx({coinbaseIn}, {}), false, false},
        {"two inputs, first null", MakeTx({coinbaseIn, spendIn}, {pay}), false, false},
        {"coinstake", MakeTx({spendIn}, {empty, pay}), false, true},
        {"coinstake with three outputs", MakeTx({spendIn}, {empty, pay, pay}), false, true},
        {"first output zero but scripted", MakeTx({spendIn}, {zeroWithScript, pay}), false, false},
        {"single empty output", MakeTx({spendIn}, {empty}), false, false},
        {"coinbase with an empty first output", MakeTx({coinbaseIn}, {empty, pay}), true, false},
        {"no inputs", MakeTx({}, {empty, pay}), false, false},
        {"ordinary transfer", MakeTx({spendIn}, {pay, pay}), false, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.tx.IsCoinbaseTx(), c.coinbase) << c.name;
        EXPECT_EQ(c.tx.IsCoinstakeTx(), c.coinstake) << c.name;
    }
}

TEST(Transaction, OutputKinds) {
    CTxOut def;
    // Null and empty are different states: a null output has the value -1, an empty one has the
    // value 0 and no script. The coinstake marker is the empty one, so a default-built output does
    // not serve as it.
    EXPECT_TRUE(def.IsNull());
    EXPECT_EQ(def.nValue, -1);
    EXPECT_FALSE(def.IsEmptyOutput());
    EXPECT_TRUE(CTxOut(0, CScript()).IsEmptyOutput());
    EXPECT_FALSE(CTxOut(0, PayScript()).IsEmptyOutput());
    EXPECT_FALSE(CTxOut(1, CScript()).IsEmptyOutput());
}

TEST(Transaction, NullRecords) {
    COutPoint out;
    EXPECT_TRUE(out.IsNull());
    EXPECT_EQ(out.n, 0xFFFFFFFFu);
    // Null needs both halves, a zero hash and the index 0xFFFFFFFF. Either one alone is an
    // ordinary outpoint.
    EXPECT_FALSE(COutPoint(uint256(0), 0).IsNull());
    EXPECT_FALSE(COutPoint(kPrevHash, 0xFFFFFFFF).IsNull());

    CInPoint in;
    EXPECT_TRUE(in.IsNull());

    CTxIn txin;
    EXPECT_TRUE(txin.prevout.IsNull());
    EXPECT_TRUE(txin.scriptSig.empty());
    // An input built without a sequence is final, which is why the text form later leaves the
    // sequence out for it.
    EXPECT_TRUE(txin.HasFinalSequence());
    EXPECT_FALSE(CTxIn(kPrevHash, 1, CScript(), 0).HasFinalSequence());

    CTransaction tx;
    EXPECT_EQ(tx.nVersion, 1);
    EXPECT_TRUE(tx.vin.empty());
    EXPECT_TRUE(tx.vout.empty());
    EXPECT_EQ(tx.nLockTime, 0u);
    EXPECT_EQ(tx.nMisbehaviour, 0);
}

TEST(Transaction, OutpointOrderIsHashAsNumberThenIndexUnsigned) {
    // Hash 1 (first stored byte 01) is below 2^248 (last stored byte 01).
    uint256 low(1);
    uint256 high = uint256(1) << 248;
    // The indexes run against the hashes (5 and 0), so the result shows that the hash decides
    // first. Comparing stored bytes from the front would give the opposite answer, 01 against 00.
    EXPECT_TRUE(COutPoint(low, 5) < COutPoint(high, 0));
    EXPECT_FALSE(COutPoint(high, 0) < COutPoint(low, 5));
    // Compared as signed numbers, 0xFFFFFFFF would be -1 and sort before 0.
    EXPECT_TRUE(COutPoint(low, 0) < COutPoint(low, 0xFFFFFFFF));
    EXPECT_FALSE(COutPoint(low, 0xFFFFFFFF) < COutPoint(low, 0));
    EXPECT_FALSE(COutPoint(low, 3) < COutPoint(low, 3));
    EXPECT_EQ(COutPoint(low, 3), COutPoint(low, 3));
    EXPECT_NE(COutPoint(low, 3), COutPoint(low, 4));
}

TEST(Transaction, IdCoversTimeButNotMisbehaviour) {
    CTransaction a = MakeTx({CTxIn(kPrevHash, 0)}, {CTxOut(1000, PayScript())});
    CTransaction b = a;
    // The score is local bookkeeping: it takes part in neither equality nor the hash, so two
    // copies with different scores remain the same transaction.
    b.nMisbehaviour = 100;
    EXPECT_EQ(a, b);
    EXPECT_EQ(a.GetHash(), b.GetHash());

    b.nTime += 1;
    EXPECT_NE(a, b);
    EXPECT_NE(a.GetHash(), b.GetHash());
}

TEST(Transaction, AddMisbehaviourAccumulatesAndPassesResult) {
    // The transaction is const on purpose: the score can be raised through a const reference. The
    // call adds its first argument and hands back its second, so the total is 10 + 50 = 60
    // whatever the flags were.
    const CTransaction tx;
    EXPECT_FALSE(tx.AddMisbehaviour(10, false));
    EXPECT_TRUE(tx.AddMisbehaviour(50, true));
    EXPECT_EQ(tx.nMisbehaviour, 60);
}

TEST(Transaction, SerialisedLayoutPutsTimeSecond) {
    // Nearly every byte of the multi-byte fields differs from its neighbours, so swapped fields or
    // a wrong byte order show up in the hex.
    CTransaction tx = MakeTx({CTxIn(kPrevHash, 7, ScriptOf({0x51}), 0x01020304)},
                             {CTxOut(0x0102030405060708LL, ScriptOf({0x52, 0x53}))});
    tx.nVersion = 1;
    tx.nTime = 0x5c22578f;
    tx.nLockTime = 0x0a0b0c0d;
    const std::vector<unsigned char> expected = [&] {
        // Version 1, then the time 0x5c22578f with its low byte first as 8f 57 22 5c, then the
        // input count.
        std::vector<unsigned char> v = {0x01, 0, 0, 0, 0x8f, 0x57, 0x22, 0x5c, 0x01};
        v.insert(v.end(), kPrevHash.begin(), kPrevHash.end());
        // Index, script length and script, sequence; then the output count, the eight-byte value,
        // script length and script; the lock time is last. With the 9 bytes before the hash and
        // its 32, the whole is 9 + 32 + 26 = 67 bytes.
        for (unsigned char c : {0x07, 0, 0, 0, 0x01, 0x51, 0x04, 0x03, 0x02, 0x01, 0x01,
                                0x08, 0x07, 0x06, 0x05, 0x04, 0x03, 0x02, 0x01,
                                0x02, 0x52, 0x53, 0x0d, 0x0c, 0x0b, 0x0a})
            v.push_back(c);
        return v;
    }();
    // The same bytes whatever the serialisation type.
    for (int nType : {(int)SERIAL_NETWORK, (int)SERIAL_DISK, (int)SERIAL_HASH}) {
        EXPECT_EQ(HexStr(Bytes(tx, nType)), HexStr(expected)) << nType;
        EXPECT_EQ(tx.GetSerializeSize(nType, SERIAL_DEFAULT_VERSION), expected.size());
    }
    EXPECT_EQ(tx.GetHash(), Hash256(expected.begin(), expected.end()));

    CDataStream ss(expected, SERIAL_DISK, SERIAL_DEFAULT_VERSION);
    CTransaction back;
    back.nMisbehaviour = 9;
    ss >> back;
    // Nothing may be left over: a reader that skipped a trailing field could otherwise go
    // unnoticed.
    EXPECT_TRUE(ss.empty());
    EXPECT_EQ(back, tx);
    EXPECT_EQ(back.nMisbehaviour, 9);  // never read from the stream
}

TEST(Transaction, SerializeSizeCountsCompactSizes) {
    // Input count 252 takes one byte, 253 three; a 253-byte script length takes three too.
    for (unsigned int nInputs : {252u, 253u}) {
        CTransaction tx;
        tx.vin.assign(nInputs, CTxIn(kPrevHash, 0));
        tx.vout.push_back(CTxOut(1, ScriptOf(std::vector<unsigned char>(253, 0x61))));
        const unsigned int countBytes = nInputs < 253 ? 1 : 3;
        // An input with an empty script takes 32 + 4 + 1 + 4 = 41 bytes. With 252 inputs the total
        // is 10610, with 253 it is 10653: one more input and two more count bytes.
        const unsigned int expected = 4 + 4 + countBytes + nInputs * (32 + 4 + 1 + 4) + 1 +
                                      (8 + 3 + 253) + 4;
        EXPECT_EQ(tx.GetSerializeSize(SERIAL_NETWORK, SERIAL_DEFAULT_VERSION), expected) << nInputs;
        EXPECT_EQ(Bytes(tx).size(), expected) << nInputs;
    }
}

TEST(Transaction, ClaimedCountBeyondDataFailsToRead) {
    // Version, time, then 200 inputs claimed with none present.
    std::vector<unsigned char> data = {0x01, 0, 0, 0, 0, 0, 0, 0, 200};
    // The count 200 is below 253, so it is a single byte and the stream ends right after it. The
    // first input's hash is what runs out of data.
    CDataStream ss(data, SERIAL_NETWORK, SERIAL_DEFAULT_VERSION);
    CTransaction tx;
    EXPECT_THROW(ss >> tx, std::ios_base::failure);
}

TEST(TransactionText, InputsPrintSequenceOnlyWhenNotFinal) {
    const CTxIn finalIn(kPrevHash, 2, ScriptOf({0x51}));
    // Only the fourth argument differs from finalIn. The script byte 0x51 is OP_1, printed as 1,
    // and the hash is cut to its first ten digits.
    const CTxIn seqIn(kPrevHash, 2, ScriptOf({0x51}), 7);
    EXPECT_EQ(finalIn.ToString(), "CTxIn(COutPoint(1111111111, 2), scriptSig=1)");
    EXPECT_EQ(seqIn.ToString(), "CTxIn(COutPoint(1111111111, 2), scriptSig=1, nSequence=7)");
}

TEST(TransactionText, CoinbaseInputPrintsWholeScriptInHex) {
    // Forty bytes make 80 hex digits, well past the 24 characters at which an ordinary input's
    // script text is cut.
    std::vector<unsigned char> script(40, 0xcd);
    const CTxIn in(COutPoint(), ScriptOf(script));
    EXPECT_EQ(in.ToString(),
              "CTxIn(COutPoint(0000000000, 4294967295), coinbase " + HexStr(script) + ")");
}

TEST(TransactionText, NormalInputCutsScriptTextTo24Characters) {
    const CTxIn in(kPrevHash, 0, PayScript());
    const std::string full = PayScript().ToString();
    // With a shorter text the substr below would return all of it, and the test would pass without
    // any cut.
    ASSERT_GT(full.size(), 24u);
    EXPECT_EQ(in.ToString(), "CTxIn(COutPoint(1111111111, 0), scriptSig=" + full.substr(0, 24) + ")");
}

TEST(TransactionText, Outputs) {
    EXPECT_EQ(CTxOut(0, CScript()).ToString(), "CTxOut(empty)");
    EXPECT_EQ(CTxOut(0, ScriptOf({0x51})).ToString(),
              "CTxOut(nValue=" + FormatMoney(0) + ", scriptPubKey=1)");
    EXPECT_EQ(CTxOut(150000000, ScriptOf({0x51})).ToString(),
              "CTxOut(nValue=" + FormatMoney(150000000) + ", scriptPubKey=1)");
}

TEST(TransactionText, KindWordAndOneLinePerInputAndOutput) {
    // Without outputs a null input does not make a coinbase, so the general heading is printed.
    // rfind with position 0 tests for a prefix.
    CTransaction notCoinbase = MakeTx({CTxIn(COutPoint(), ScriptOf({0x51}))}, {});
    EXPECT_EQ(notCoinbase.ToString().rfind("CTransaction(hash=", 0), 0u);

    CTransaction coinbase = MakeTx({CTxIn(COutPoint(), ScriptOf({0x51}))}, {CTxOut(1, CScript())});
    const std::string text = coinbase.ToString();
    const std::string head = strprintf(
        "Coinbase(hash=%s, nTime=1545754511, ver=1, vin.size=1, vout.size=1, nLockTime=0)\n",
        coinbase.GetHash().ToString().substr(0, 10).c_str());
    EXPECT_EQ(text, head + "    " + coinbase.vin[0].ToString() + "\n" + "    " +
                        coinbase.vout[0].ToString() + "\n");

    CTransaction coinstake = MakeTx({CTxIn(kPrevHash, 0)}, {CTxOut(0, CScript()), CTxOut(1, PayScript())});
    EXPECT_EQ(coinstake.ToString().rfind("Coinstake(hash=", 0), 0u);
}

// The time and lock time are unsigned 32-bit fields: past 2038 and up to 2106 they print
// as the numbers they are.
TEST(TransactionText, TimesPastTheSignedRangePrintWhole) {
    // The last value a signed field holds, the first it does not, and the largest unsigned one,
    // which printed as signed would read -1.
    for (const uint32_t nTime : {2147483647u, 2147483648u, 4294967295u}) {
        CTransaction tx = MakeTx({CTxIn(kPrevHash, 0)}, {CTxOut(1, PayScript())});
        tx.nTime = nTime;
        tx.nLockTime = nTime;
        const std::string text = tx.ToString();
        // The comma and the closing bracket below are part of the search, so a number with extra
        // digits does not match.
        EXPECT_NE(text.find(strprintf("nTime=%u,", nTime)), std::string::npos) << text;
        EXPECT_NE(text.find(strprintf("nLockTime=%u)", nTime)), std::string::npos) << text;
    }
}
