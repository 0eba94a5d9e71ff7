/*
 * Drives the memory pool through admission, refusal, conflict, removal and lookup against block
 * files and an index database on disk. Funding transactions go into a stored block with an index
 * record, spends of them are built and signed from the fixture's map of known parents, and the
 * result is offered to the global pool. The outcome is then read from the return value, the pool's
 * two maps, the update counter, the misbehaviour score and the captured log. Because the pool and
 * the network flag are global, the fixture resets them around each test. A pooled parent has to be
 * entered in the known map before a child of it can be signed.
 */
#include "chain/mempool.h"

#include <gtest/gtest.h>

#include <atomic>
#include <map>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "chain/chainstate.h"
#include "chain/txcheck.h"
#include "chain/txdb.h"
#include "common/chain_fixture.h"
#include "common/log_capture.h"
#include "crypto/key.h"
#include "crypto/keystore.h"
#include "crypto/sign.h"
#include "crypto/standard.h"
#include "primitives/block.h"
#include "support/globals.h"
#include "support/logging.h"
#include "support/options.h"
#include "support/serialize.h"
#include "support/version.h"

namespace {

// Amounts are integers in the smallest unit, so 5 * kCoin - 10000 paid out of 5 * kCoin leaves a
// fee of 10,000.
const int64_t kCoin = 100000000;
// Shared by the funding transactions and their blocks. Spends are dated 100 seconds later, because
// a transaction older than its input is refused.
const uint32_t kFundTime = 1600000000;

// Serialized size in network form. StoreInBlock needs it for a file offset, and the fee tests need
// it to know which fee step a transaction falls in.
unsigned int TxSize(const CTransaction& tx) {
    return ::GetSerializeSize(tx, SERIAL_NETWORK, PROTOCOL_VERSION);
}

// A data directory, block files and index database of their own, an empty pool, and a
// key whose outputs the tests spend. Funding transactions are stored in blocks with
// index records as block connection leaves them.
class MempoolTest : public ::testing::Test {
protected:
    void SetUp() override {
        fTestNetSaved = fTestNet;
        // The relay policy applies off the test network, so the flag must be false for the policy
        // refusals to appear.
        fTestNet = false;
        dataDir.reset(new PrivateDataDir("mempool"));
        // Opened after the private directory is in place, so that the database is created there.
        txdb = new CTxDB("cr+");
        mempool.clear();

        key.MakeNewKey(true);
        keystore.AddKey(key);
        scriptMine = GetScriptForDestination(key.GetPubKey().GetID());
    }

    // Undoes SetUp in reverse: the database is closed before the directory that holds it goes
    // away.
    void TearDown() override {
        mempool.clear();
        delete txdb;
        dataDir.reset();
        fTestNet = fTestNetSaved;
    }

    // A confirmed transaction paying each value to scriptPubKey (the test key's by
    // default); returns it and, through phashBlock, the hash of its block.
    CTransaction Fund(const std::vector<int64_t>& values, const CScript* pscript = nullptr,
                      uint256* phashBlock = nullptr) {
        CTransaction tx;
        tx.nTime = kFundTime;
        // The input names a made-up parent, which does not matter because the transaction is
        // stored without being checked. The rising counter keeps two fundings with equal values
        // from having the same id.
        tx.vin.push_back(CTxIn(uint256(uint64_t(++nFundCounter)), 0));
        for (int64_t nValue : values) tx.vout.push_back(CTxOut(nValue, pscript ? *pscript : scriptMine));
        uint256 hashBlock = StoreInBlock(tx);
        if (phashBlock) *phashBlock = hashBlock;
        // SignAll needs the parent's outputs to sign a spend, and finds them here by id.
        known[tx.GetHash()] = tx;
        return tx;
    }

    // Writes a two-transaction block and an index record by hand. The block is not connected to
    // the chain, and outputs that the transaction spends are not marked spent.
    uint256 StoreInBlock(const CTransaction& tx) {
        CBlock block;
        block.nTime = kFundTime;
        CTransaction coinbase;
        coinbase.nTime = kFundTime;
        coinbase.vin.push_back(CTxIn(COutPoint(), CScript() << nFundCounter << nFundCounter));
        coinbase.vout.push_back(CTxOut(0, CScript()));
        block.vtx.push_back(coinbase);
        block.vtx.push_back(tx);
        block.hashMerkleRoot = block.BuildMerkleTree();
        unsigned int nFile = 0, nBlockPos = 0;
        EXPECT_TRUE(block.WriteToDisk(nFile, nBlockPos));
        // The transaction starts after the 80-byte header, one byte for the transaction count (2
        // fits in one) and the coinbase. With the block at 8 and a coinbase of 60 bytes that gives
        // 8 + 80 + 1 + 60 = 149.
        const unsigned int nTxPos = nBlockPos + 80 + 1 + TxSize(block.vtx[0]);
        CTxIndex txindex(CDiskTxPos(nFile, nBlockPos, nTxPos), tx.vout.size());
        EXPECT_TRUE(txdb->UpdateTxIndex(tx.GetHash(), txindex));
        return block.GetHash();
    }

    // A transaction spending the outpoints (of transactions this fixture made) and paying
    // the values to the test key, every input signed with the test key.
    CTransaction Spend(const std::vector<COutPoint>& prevouts, const std::vector<int64_t>& values,
                       uint32_t nLockTime = 0) {
        CTransaction tx;
        tx.nTime = kFundTime + 100;
        tx.nLockTime = nLockTime;
        for (const COutPoint& prevout : prevouts) tx.vin.push_back(CTxIn(prevout));
        for (int64_t nValue : values) tx.vout.push_back(CTxOut(nValue, scriptMine));
        // Signing comes last because the signatures cover the outputs, the time and the lock time.
        // A test that alters one of these afterwards must sign again, unless it wants a bad
        // signature.
        SignAll(tx);
        return tx;
    }

    // Looks up the parent of each input in the known map and signs with the test key. Signing
    // again after a change replaces the signatures of the inputs whose parents are known.
    void SignAll(CTransaction& tx) {
        for (unsigned int i = 0; i < tx.vin.size(); i++) {
            auto it = known.find(tx.vin[i].prevout.hash);
            if (it == known.end()) continue;  // unknown parents stay unsigned
            SignSignature(keystore, it->second, tx, i);
        }
    }

    // Re-signs with varying lock times until the transaction has exactly nSize bytes
    // (signatures differ in length by a byte or two).
    bool ToExactSize(CTransaction& tx, unsigned int nSize) {
        // Every lock time changes the signed content and so the signature, whose encoded length
        // varies. If none of the 199 tries fits, the result is false and the transaction keeps its
        // last lock time.
        for (uint32_t nLockTime = 1; nLockTime < 200; nLockTime++) {
            tx.nLockTime = nLockTime;
            // An input SignAll has to skip then ends up empty instead of keeping a signature over
            // the previous lock time.
            for (CTxIn& txin : tx.vin) txin.scriptSig.clear();
            SignAll(tx);
            if (TxSize(tx) == nSize) return true;
        }
        return false;
    }

    // Remembers a pooled transaction so that its outputs can be spent and signed.
    void Know(const CTransaction& tx) { known[tx.GetHash()] = tx; }

    // The transaction is not const because the tests read its misbehaviour score after the call.
    bool Accept(CTransaction& tx, bool fCheckInputs = true, bool* pfMissing = nullptr) {
        return mempool.accept(*txdb, tx, fCheckInputs, pfMissing);
    }

    std::unique_ptr<PrivateDataDir> dataDir;
    bool fTestNetSaved = false;
    // Owned by the fixture: created in SetUp and deleted in TearDown.
    CTxDB* txdb = nullptr;
    CKey key;
    CBasicKeyStore keystore;
    CScript scriptMine;
    // Parents by id, filled by Fund for confirmed transactions and by Know for pooled ones.
    std::map<uint256, CTransaction> known;
    int nFundCounter = 0;
};

// The first ten hex digits, the form in which the pool's log lines name a transaction.
std::string ShortHex(const uint256& hash) { return hash.ToString().substr(0, 10); }

}  // namespace

// ---- Admission ----

TEST_F(MempoolTest, AcceptsAStandardSpendAndLogsIt) {
    CTransaction fund = Fund({5 * kCoin});
    CTransaction tx = Spend({COutPoint(fund.GetHash(), 0)}, {5 * kCoin - 10000});
    const unsigned int nUpdatedBefore = nTransactionsUpdated;
    LogCapture log;
    // Starts out true so that the clearing can be seen even though the call succeeds.
    bool fMissing = true;
    ASSERT_TRUE(Accept(tx, true, &fMissing));
    EXPECT_FALSE(fMissing) << "the flag is cleared on every call";
    EXPECT_EQ(mempool.size(), 1u);
    EXPECT_TRUE(mempool.exists(tx.GetHash()));
    EXPECT_EQ(nTransactionsUpdated, nUpdatedBefore + 1);
    ASSERT_EQ(mempool.mapNextTx.count(COutPoint(fund.GetHash(), 0)), 1u);
    // The entry must point at the pool's own copy in mapTx, not at the caller's object, which may
    // be gone long before the entry is.
    EXPECT_EQ(mempool.mapNextTx[COutPoint(fund.GetHash(), 0)].ptx, &mempool.mapTx[tx.GetHash()]);
    EXPECT_NE(log.Text().find("CTxMemPool::accept() : accepted " + ShortHex(tx.GetHash()) + " (poolsz 1)\n"),
              std::string::npos);
}

TEST_F(MempoolTest, EachRefusalHasItsTextAndScore) {
    // Several cases share output 0. That is no conflict, since a refused transaction leaves no
    // entry in the pool.
    CTransaction fund = Fund({5 * kCoin, 5 * kCoin, 5 * kCoin, 5 * kCoin});
    CScript scriptAnyone = CScript() << OP_TRUE;
    CTransaction fundOdd = Fund({5 * kCoin}, &scriptAnyone);
    const uint256 h = fund.GetHash();

    struct Case {
        const char* name;
        CTransaction tx;
        std::string text;  // the exact log line; empty for a silent refusal
        // What is added to the sender's misbehaviour: 0 for a refusal by policy or for a missing
        // parent, 10 or 100 for a transaction that is invalid in itself.
        int nScore;
    };
    std::vector<Case> cases;

    {
        CTransaction tx;
        cases.push_back({"no inputs", tx, "CTxMemPool::accept() : CheckTransaction failed", 10});
    }
    {
        CTransaction tx;
        // A null outpoint marks a coinbase. The two small numbers take one byte each, which meets
        // the two-byte minimum for a coinbase script, so the basic check passes and the coinbase
        // test is reached.
        tx.vin.push_back(CTxIn(COutPoint(), CScript() << 1 << 2));
        tx.vout.push_back(CTxOut(kCoin, scriptMine));
        cases.push_back({"coinbase", tx, "CTxMemPool::accept() : coinbase as individual tx", 100});
    }
    {
        CTransaction tx = Spend({COutPoint(h, 0)}, {0, 5 * kCoin});
        // An empty first output, with value 0 and no script, followed by a paying one marks a
        // coinstake. Spend has given that output a script, so it is cleared and the transaction
        // signed again.
        tx.vout[0].scriptPubKey.clear();
        SignAll(tx);
        cases.push_back({"coinstake", tx, "CTxMemPool::accept() : coinstake as individual tx", 100});
    }
    {
        // 2147483648 is 2^31, one more than a signed 32-bit time can hold.
        CTransaction tx = Spend({COutPoint(h, 0)}, {4 * kCoin}, 2147483648u);
        cases.push_back({"lock time beyond 2038", tx,
                         "CTxMemPool::accept() : not accepting nLockTime beyond 2038 yet", 0});
    }
    {
        CTransaction tx;
        tx.nVersion = 2;
        tx.nTime = kFundTime + 100;
        tx.vin.push_back(CTxIn(COutPoint(h, 0)));
        tx.vout.push_back(CTxOut(4 * kCoin, scriptMine));
        SignAll(tx);
        cases.push_back({"version 2", tx, "CTxMemPool::accept() : nonstandard transaction type", 0});
    }
    {
        // The parent is known and has outputs 0 to 3, so index 7 is invalid rather than missing
        // and costs the full score.
        CTransaction tx = Spend({COutPoint(h, 7)}, {4 * kCoin});
        cases.push_back({"output index past the end", tx,
                         "CTxMemPool::accept() : FetchInputs found invalid tx " + ShortHex(tx.GetHash()), 100});
    }
    {
        // OP_TRUE needs no signature, so the input script stays empty and the form of the spent
        // output is the sole ground for refusal.
        CTransaction tx;
        tx.nTime = kFundTime + 100;
        tx.vin.push_back(CTxIn(COutPoint(fundOdd.GetHash(), 0)));
        tx.vout.push_back(CTxOut(4 * kCoin, scriptMine));
        cases.push_back({"spends a non-standard output", tx,
                         "CTxMemPool::accept() : nonstandard transaction input", 0});
    }
    {
        // Pays a fee of 9,999, one unit short of the floor for a transaction under 1,000 bytes.
        CTransaction tx = Spend({COutPoint(h, 1)}, {5 * kCoin - 9999});
        cases.push_back({"fee below the minimum", tx,
                         "CTxMemPool::accept() : not enough fees " + tx.GetHash().ToString() + ", 9999 < 10000",
                         0});
    }
    {
        // The fee is a whole coin, so the fee test passes and the refusal comes from the signature
        // check that follows it.
        CTransaction tx = Spend({COutPoint(h, 2)}, {4 * kCoin});
        tx.vout[0].nValue -= 1;  // a well-formed signature over other content
        cases.push_back({"signature does not match", tx,
                         "CTxMemPool::accept() : ConnectInputs failed " + ShortHex(tx.GetHash()), 100});
    }
    {
        CTransaction tx = Spend({COutPoint(h, 3)}, {4 * kCoin});
        // One second before the parent's time. Signing again makes the time the one thing wrong.
        tx.nTime = kFundTime - 1;
        SignAll(tx);
        cases.push_back({"older than its input", tx,
                         "CTxMemPool::accept() : ConnectInputs failed " + ShortHex(tx.GetHash()), 100});
    }
    {
        CTransaction tx = Spend({COutPoint(uint256(uint64_t(0xdead)), 0)}, {kCoin});
        cases.push_back({"unknown parent", tx, "", 0});
    }

    for (Case& c : cases) {
        LogCapture log;
        // Cleared so that the score read below comes from this call alone.
        c.tx.nMisbehaviour = 0;
        EXPECT_FALSE(Accept(c.tx)) << c.name;
        const std::string text = log.Text();
        EXPECT_EQ(c.tx.nMisbehaviour, c.nScore) << c.name;
        if (c.text.empty()) {
            EXPECT_EQ(text.find("CTxMemPool::accept()"), std::string::npos) << c.name << ": " << text;
        } else {
            // The closing newline is part of the match, so a log line with further text after the
            // expected words would fail.
            EXPECT_NE(text.find("ERROR: " + c.text + "\n"), std::string::npos) << c.name << ": " << text;
        }
        // A refusal must leave neither a transaction nor a spent-outpoint entry, or later cases
        // would be refused as conflicts.
        EXPECT_EQ(mempool.size(), 0u) << c.name;
        EXPECT_TRUE(mempool.mapNextTx.empty()) << c.name;
    }
}

TEST_F(MempoolTest, MissingParentSetsTheFlagWithoutALogLine) {
    CTransaction tx = Spend({COutPoint(uint256(uint64_t(0xbeef)), 0)}, {kCoin});
    LogCapture log;
    // Starts out false, the opposite of the expected value, so that the call itself must set it.
    bool fMissing = false;
    EXPECT_FALSE(Accept(tx, true, &fMissing));
    EXPECT_TRUE(fMissing);
    // The input fetch notes the absent parent; the pool itself adds nothing.
    EXPECT_EQ(log.Text().find("CTxMemPool"), std::string::npos);
    EXPECT_EQ(tx.nMisbehaviour, 0);
}

// An orphan is offered again whenever one of its parents arrives; while another parent is
// still missing the offer fetches nothing (no pooled parent copied, no confirmed one read),
// so the fetch logs nothing either.
TEST_F(MempoolTest, MissingParentBesideKnownOnesIsFoundBeforeAnyFetch) {
    CTransaction fund = Fund({kCoin, kCoin});
    // The 200 outputs of 250,000 units add up to half a coin and leave the other half as fee,
    // ample for a transaction of this size. They are numbered 0 to 199, so index 200 further down
    // is the first past the end.
    CTransaction pooled = Spend({COutPoint(fund.GetHash(), 0)}, std::vector<int64_t>(200, kCoin / 400));
    ASSERT_TRUE(Accept(pooled));
    Know(pooled);
    const COutPoint missing(uint256(uint64_t(0xbeef)), 0);
    // The missing parent stands last or first, beside pooled and confirmed ones. With it last, an
    // admission that fetched inputs one after another would already have read the known parents.
    const std::vector<std::vector<COutPoint>> cases = {
        {COutPoint(pooled.GetHash(), 7), missing},
        {COutPoint(fund.GetHash(), 1), missing},
        {COutPoint(fund.GetHash(), 1), COutPoint(pooled.GetHash(), 8), missing},
        {missing, COutPoint(pooled.GetHash(), 9)},
    };
    for (size_t i = 0; i < cases.size(); i++) {
        CTransaction tx = Spend(cases[i], {kCoin / 1000});
        LogCapture log;
        bool fMissing = false;
        EXPECT_FALSE(Accept(tx, true, &fMissing)) << i;
        EXPECT_TRUE(fMissing) << i;
        // The whole captured text must be empty, not just free of pool lines, since a line from
        // the fetch would show that it had begun.
        EXPECT_EQ(log.Text(), "") << i;
        EXPECT_EQ(tx.nMisbehaviour, 0) << i;
    }
    // Once every parent is known the input checks run as before: an output index past the
    // parent's outputs is invalid, not missing.
    CTransaction beyond = Spend({COutPoint(pooled.GetHash(), 200), COutPoint(fund.GetHash(), 1)}, {kCoin / 1000});
    LogCapture log;
    bool fMissing = true;
    EXPECT_FALSE(Accept(beyond, true, &fMissing));
    EXPECT_FALSE(fMissing);
    EXPECT_NE(log.Text().find("FetchInputs found invalid tx"), std::string::npos) << log.Text();
    EXPECT_EQ(mempool.size(), 1u);
}

TEST_F(MempoolTest, FeeFloorIsPerStartedThousandBytes) {
    // Twelve outputs are just enough: the two small transactions take one each and the two large
    // ones five each.
    CTransaction fund = Fund({kCoin, kCoin, kCoin, kCoin, kCoin, kCoin, kCoin, kCoin, kCoin, kCoin, kCoin, kCoin});
    const uint256 h = fund.GetHash();
    // Shared by both builders, so no two transactions spend the same output and a refusal cannot
    // come from a conflict.
    int nNext = 0;

    // 250 bytes: one input, two pay-to-key outputs.
    auto small = [&](int64_t nFee) {
        CTransaction tx;
        tx.nTime = kFundTime + 100;
        tx.vin.push_back(CTxIn(COutPoint(h, nNext++)));
        // With a 33-byte compressed key the script is 35 bytes, and the output 44 with its value
        // and length byte.
        CScript scriptKey = CScript() << key.GetPubKey().Raw() << OP_CHECKSIG;
        tx.vout.push_back(CTxOut(kCoin / 2, scriptKey));
        // The fee comes out of the second output: half a coin plus half a coin less nFee is paid
        // from one coin.
        tx.vout.push_back(CTxOut(kCoin / 2 - nFee, scriptKey));
        // This also does the signing. The search is needed because signatures differ in length and
        // the test wants exactly 250 bytes.
        EXPECT_TRUE(ToExactSize(tx, 250));
        return tx;
    };
    CTransaction tx9999 = small(9999);
    ASSERT_EQ(TxSize(tx9999), 250u);
    LogCapture log;
    EXPECT_FALSE(Accept(tx9999));
    EXPECT_NE(log.Text().find("not enough fees " + tx9999.GetHash().ToString() + ", 9999 < 10000"),
              std::string::npos);
    CTransaction tx10000 = small(10000);
    ASSERT_EQ(TxSize(tx10000), 250u);
    EXPECT_TRUE(Accept(tx10000));

    // Between 1,000 and 1,999 bytes the floor doubles.
    auto large = [&](int64_t nFee) {
        std::vector<COutPoint> prevouts;
        // Five inputs of about 148 bytes and fifteen outputs of 34 come to roughly 1,260 bytes,
        // well inside the second fee step.
        for (int i = 0; i < 5; i++) prevouts.push_back(COutPoint(h, nNext++));
        CTransaction tx = Spend(prevouts, {5 * kCoin - nFee});
        tx.vout.resize(1);
        for (int i = 0; i < 14; i++) tx.vout.push_back(CTxOut(1, scriptMine));
        // Takes the 14 units of the added outputs from the first one, so that the fee stays
        // exactly nFee.
        tx.vout[0].nValue -= 14;
        // Spend signed the transaction with a single output; those signatures no longer hold once
        // outputs are added.
        for (CTxIn& txin : tx.vin) txin.scriptSig.clear();
        SignAll(tx);
        return tx;
    };
    CTransaction tx19999 = large(19999);
    // The range is checked first, because 19,999 would be enough below 1,000 bytes and the refusal
    // would then prove nothing about the step. The floor here is 2 * 10,000.
    ASSERT_GE(TxSize(tx19999), 1000u);
    ASSERT_LT(TxSize(tx19999), 2000u);
    // Dust outputs of 1 unit are standard here; only the fee decides.
    EXPECT_FALSE(Accept(tx19999));
    CTransaction tx20000 = large(20000);
    EXPECT_TRUE(Accept(tx20000));
}

TEST_F(MempoolTest, BurnedCoinsAreNotFees) {
    CTransaction fund = Fund({3 * kCoin, 3 * kCoin});
    auto withBurn = [&](unsigned int n, int64_t nPaid) {
        CTransaction tx;
        tx.nTime = kFundTime + 100;
        tx.vin.push_back(CTxIn(COutPoint(fund.GetHash(), n)));
        tx.vout.push_back(CTxOut(nPaid, scriptMine));
        // The OP_RETURN output can never be spent, so its coin counts as burned. Were it counted
        // as fee, the first transaction would seem to pay 100,005,000 and be accepted.
        tx.vout.push_back(CTxOut(kCoin, CScript() << OP_RETURN));
        SignAll(tx);
        return tx;
    };
    CTransaction txShort = withBurn(0, 199995000);  // fee 5,000 once the burn is taken off
    EXPECT_FALSE(Accept(txShort));
    // 300,000,000 - 199,990,000 - 100,000,000 leaves 10,000, exactly the floor.
    CTransaction tx = withBurn(1, 199990000);  // 3 coins in, 1.9999 paid, 1 burned
    LogCapture log;
    EXPECT_TRUE(Accept(tx));
    EXPECT_NE(log.Text().find("CTxMemPool::accept() : Detected burned coins : 100000000\n"), std::string::npos);
}

TEST_F(MempoolTest, LockTimeUpToTheSignedLimitIsPooled) {
    CTransaction fund = Fund({kCoin});
    // 2147483647 is 2^31 - 1, the last lock time admitted; the refusal table holds the value just
    // above it.
    CTransaction tx = Spend({COutPoint(fund.GetHash(), 0)}, {kCoin - 10000}, 2147483647u);
    EXPECT_TRUE(Accept(tx)) << "a transaction that is not final yet waits in the pool";
}

TEST_F(MempoolTest, TestNetworkSkipsTheRelayPolicy) {
    CScript scriptAnyone = CScript() << OP_TRUE;
    CTransaction fund = Fund({kCoin}, &scriptAnyone);
    CTransaction tx;
    tx.nVersion = 2;
    tx.nTime = kFundTime + 100;
    tx.vin.push_back(CTxIn(COutPoint(fund.GetHash(), 0)));
    tx.vout.push_back(CTxOut(kCoin - 10000, scriptAnyone));
    EXPECT_FALSE(Accept(tx));
    // The same transaction is offered again with just the flag changed. Its version and the output
    // it spends are both non-standard, and neither matters now.
    fTestNet = true;
    EXPECT_TRUE(Accept(tx));
}

TEST_F(MempoolTest, KnownTransactionsAreRefusedSilently) {
    CTransaction fund = Fund({kCoin, kCoin});
    CTransaction tx = Spend({COutPoint(fund.GetHash(), 0)}, {kCoin - 10000});
    ASSERT_TRUE(Accept(tx));
    {
        LogCapture log;
        EXPECT_FALSE(Accept(tx)) << "already pooled";
        EXPECT_EQ(log.Text().find("CTxMemPool"), std::string::npos);
    }

    // A transaction with an index record is known only to an admission that checks inputs;
    // the best-chain switch re-adds its disconnected transactions without the check.
    CTransaction txIndexed = Spend({COutPoint(fund.GetHash(), 1)}, {kCoin - 10000});
    // Gives the transaction an index record while output 1 of its parent stays unspent in the
    // pool, so the record is the reason for the refusal.
    StoreInBlock(txIndexed);
    {
        LogCapture log;
        EXPECT_FALSE(Accept(txIndexed, true));
        EXPECT_EQ(log.Text().find("CTxMemPool"), std::string::npos);
    }
    // Without the input check the index record does not stand in the way, and the transaction goes
    // back into the pool.
    EXPECT_TRUE(Accept(txIndexed, false));
}

// ---- Conflicts ----

TEST_F(MempoolTest, SecondSpendOfAnOutpointIsRefusedEvenPayingMore) {
    CTransaction fund = Fund({kCoin});
    CTransaction first = Spend({COutPoint(fund.GetHash(), 0)}, {kCoin - 10000});
    // Offers a fee of 50,000 against 10,000: the first spend keeps its place whatever a later one
    // pays.
    CTransaction richer = Spend({COutPoint(fund.GetHash(), 0)}, {kCoin - 50000});
    ASSERT_TRUE(Accept(first));
    LogCapture log;
    EXPECT_FALSE(Accept(richer));
    EXPECT_EQ(log.Text().find("CTxMemPool"), std::string::npos);
    EXPECT_EQ(mempool.size(), 1u);
    EXPECT_TRUE(mempool.exists(first.GetHash()));
}

TEST_F(MempoolTest, InsertionTestsConflictsAgainUnderTheLock) {
    // accept's early conflict test and its insertion are separate lock sections; the
    // insertion itself must refuse a spend that entered in between.
    CTransaction fund = Fund({kCoin});
    // Both go straight to the insertion, bypassing accept, so that its early conflict test cannot
    // hide a missing one there.
    CTransaction a = Spend({COutPoint(fund.GetHash(), 0)}, {kCoin - 10000});
    CTransaction b = Spend({COutPoint(fund.GetHash(), 0)}, {kCoin - 20000});
    EXPECT_TRUE(mempool.addIfNoConflict(a.GetHash(), a));
    EXPECT_FALSE(mempool.addIfNoConflict(b.GetHash(), b));
    EXPECT_FALSE(mempool.addIfNoConflict(a.GetHash(), a)) << "nor twice the same id";
    EXPECT_EQ(mempool.size(), 1u);
    // The outpoint still leads to the first transaction's copy, so the refused insertions have
    // overwritten nothing.
    EXPECT_EQ(mempool.mapNextTx[COutPoint(fund.GetHash(), 0)].ptx, &mempool.mapTx[a.GetHash()]);
}

TEST_F(MempoolTest, ConcurrentSpendsOfOneOutpointAdmitOnlyOne) {
    const int kThreads = 4;
    // A race shows up by chance, so it is run several times, each round on a fresh outpoint.
    const int kRounds = 12;
    for (int round = 0; round < kRounds; round++) {
        CTransaction fund = Fund({kCoin});
        std::vector<CTransaction> spends;
        for (int i = 0; i < kThreads; i++)
            spends.push_back(Spend({COutPoint(fund.GetHash(), 0)}, {kCoin - 10000 - i}));

        std::atomic<int> nReady{0};
        std::atomic<int> nAccepted{0};
        std::vector<std::thread> threads;
        for (int i = 0; i < kThreads; i++) {
            threads.emplace_back([&, i] {
                // Each thread opens a read handle of its own instead of sharing the fixture's
                // database object.
                CTxDB txdbThread("r");
                nReady++;
                // Spins until all threads have their database open, so that the calls to accept
                // start as close together as possible.
                while (nReady.load() < kThreads) {
                }
                if (mempool.accept(txdbThread, spends[i], true, nullptr)) nAccepted++;
            });
        }
        // Joined before the assertion, which may leave the test early; destroying a thread that is
        // still joinable would end the process.
        for (std::thread& t : threads) t.join();
        ASSERT_EQ(nAccepted.load(), 1) << "round " << round;
        EXPECT_EQ(mempool.mapNextTx.count(COutPoint(fund.GetHash(), 0)), 1u);
    }
    // One survivor from each round, 12 in all.
    EXPECT_EQ(mempool.size(), (unsigned long)kRounds);
}

TEST_F(MempoolTest, RemoveTakesDescendantsOnlyWhenRecursive) {
    // Output 0 starts the chain of parent, child and grandchild; output 1 feeds a transaction that
    // no removal here may touch.
    CTransaction fund = Fund({kCoin, kCoin});
    CTransaction parent = Spend({COutPoint(fund.GetHash(), 0)}, {kCoin - 10000});
    ASSERT_TRUE(Accept(parent));
    Know(parent);
    CTransaction child = Spend({COutPoint(parent.GetHash(), 0)}, {kCoin - 20000});
    ASSERT_TRUE(Accept(child)) << "inputs are found in the pool";
    Know(child);
    CTransaction grandchild = Spend({COutPoint(child.GetHash(), 0)}, {kCoin - 30000});
    ASSERT_TRUE(Accept(grandchild));
    CTransaction other = Spend({COutPoint(fund.GetHash(), 1)}, {kCoin - 10000});
    ASSERT_TRUE(Accept(other));

    // Without the recursive flag the descendants stay pooled although their parent is gone, and
    // only the parent's own spent-outpoint entry is released.
    mempool.remove(parent);
    EXPECT_FALSE(mempool.exists(parent.GetHash()));
    EXPECT_TRUE(mempool.exists(child.GetHash()));
    EXPECT_TRUE(mempool.exists(grandchild.GetHash()));
    EXPECT_EQ(mempool.mapNextTx.count(COutPoint(fund.GetHash(), 0)), 0u);

    // Possible because the first removal freed the outpoint. The child's entry for the parent's
    // output is still there, and leads the recursive removal on to it.
    ASSERT_TRUE(mempool.addIfNoConflict(parent.GetHash(), parent));
    const unsigned int nUpdatedBefore = nTransactionsUpdated;
    mempool.remove(parent, true);
    EXPECT_EQ(mempool.size(), 1u);
    EXPECT_TRUE(mempool.exists(other.GetHash()));
    EXPECT_EQ(mempool.mapNextTx.size(), 1u);
    // The counter rises by one for each transaction removed: parent, child and grandchild.
    EXPECT_EQ(nTransactionsUpdated, nUpdatedBefore + 3);

    const unsigned int nUpdatedAfter = nTransactionsUpdated;
    mempool.remove(parent, true);
    EXPECT_EQ(nTransactionsUpdated, nUpdatedAfter) << "an id not pooled changes nothing";
}

TEST_F(MempoolTest, RemoveConflictsDropsOtherSpendersAndTheirDescendants) {
    CTransaction fund = Fund({kCoin, kCoin});
    CTransaction pooled = Spend({COutPoint(fund.GetHash(), 0)}, {kCoin - 10000});
    ASSERT_TRUE(Accept(pooled));
    Know(pooled);
    CTransaction child = Spend({COutPoint(pooled.GetHash(), 0)}, {kCoin - 20000});
    ASSERT_TRUE(Accept(child));
    CTransaction unrelated = Spend({COutPoint(fund.GetHash(), 1)}, {kCoin - 10000});
    ASSERT_TRUE(Accept(unrelated));

    // The pool's spender of this input is the transaction itself, which has to be recognised by
    // its id and left in place.
    mempool.removeConflicts(pooled);
    EXPECT_EQ(mempool.size(), 3u) << "a transaction does not conflict with itself";

    // A block brings another spend of the same outpoint.
    CTransaction inBlock = Spend({COutPoint(fund.GetHash(), 0)}, {kCoin - 40000});
    // The block's spend is not pooled itself; it merely names the outpoint whose other spender
    // must go, along with the child built on that.
    mempool.removeConflicts(inBlock);
    EXPECT_FALSE(mempool.exists(pooled.GetHash()));
    EXPECT_FALSE(mempool.exists(child.GetHash()));
    EXPECT_TRUE(mempool.exists(unrelated.GetHash()));
    EXPECT_EQ(mempool.mapNextTx.size(), 1u);
}

// A peer can hand the pool a chain of unconfirmed payments as long as it likes; a block
// that spends the chain's first coin otherwise then takes it all out, on the handler's
// thread, whose stack is that of any thread.
TEST_F(MempoolTest, RemoveConflictsTakesOutAVeryLongChainOnAThreadsStack) {
    // Deep enough to exhaust the stack if removal recursed once per payment: even 8 MB would leave
    // some 42 bytes for each level.
    const int nDepth = 200000;
    CTransaction fund = Fund({kCoin});
    std::vector<uint256> vChain;
    {
        LOCK(mempool.cs);
        uint256 hashPrev = fund.GetHash();
        for (int i = 0; i < nDepth; i++) {
            CTransaction tx;
            tx.nTime = kFundTime + 100;
            tx.vin.push_back(CTxIn(COutPoint(hashPrev, 0)));
            tx.vout.push_back(CTxOut(kCoin - 10000 * (i + 1), scriptMine));
            hashPrev = tx.GetHash();
            // Inserted without checks, under the pool's lock, so the chain needs neither
            // signatures nor 200,000 passes through accept.
            mempool.addUnchecked(hashPrev, tx);
            vChain.push_back(hashPrev);
        }
    }
    // Its parent does not exist, which the unchecked insertion below does not mind; it merely has
    // to lie outside the chain.
    CTransaction unrelated = Spend({COutPoint(uint256(uint64_t(999)), 0)}, {kCoin});
    {
        LOCK(mempool.cs);
        mempool.addUnchecked(unrelated.GetHash(), unrelated);
    }

    CTransaction inBlock = Spend({COutPoint(fund.GetHash(), 0)}, {kCoin - 40000});
    std::vector<CTransaction> vRemoved;
    // Run on a thread of its own because the main thread's stack may have a different size.
    std::thread handler([&] { mempool.removeConflicts(inBlock, &vRemoved); });
    handler.join();

    EXPECT_EQ(mempool.size(), 1u);
    EXPECT_TRUE(mempool.exists(unrelated.GetHash()));
    EXPECT_EQ(mempool.mapNextTx.size(), 1u);
    // vChain runs from the first payment to the last and the removed list the other way round, so
    // that no payment is taken out before those that spend it.
    ASSERT_EQ(vRemoved.size(), vChain.size());
    EXPECT_EQ(vRemoved.front().GetHash(), vChain.back()) << "the last payment goes first";
    EXPECT_EQ(vRemoved.back().GetHash(), vChain.front());
}

TEST_F(MempoolTest, QueryHashesListsIdsAscending) {
    CTransaction fund = Fund({kCoin, kCoin, kCoin, kCoin, kCoin});
    for (unsigned int i = 0; i < 5; i++) {
        CTransaction tx = Spend({COutPoint(fund.GetHash(), i)}, {kCoin - 10000});
        ASSERT_TRUE(Accept(tx));
    }
    // Filled with three stale entries to show that the list is replaced: appending would give 8
    // ids, not 5.
    std::vector<uint256> vtxid(3, uint256(uint64_t(7)));
    mempool.queryHashes(vtxid);
    ASSERT_EQ(vtxid.size(), 5u);
    // The strict comparison rules out duplicates as well as a wrong order.
    for (size_t i = 1; i < vtxid.size(); i++) EXPECT_TRUE(vtxid[i - 1] < vtxid[i]);
}

// ---- Lookup by id ----

TEST_F(MempoolTest, GetTransactionFindsPooledAndConfirmedTransactions) {
    uint256 hashFundBlock;
    CTransaction fund = Fund({kCoin}, nullptr, &hashFundBlock);
    CTransaction tx = Spend({COutPoint(fund.GetHash(), 0)}, {kCoin - 10000});
    ASSERT_TRUE(Accept(tx));

    // A value no lookup would produce, so an untouched block hash can be told from one that was
    // written.
    const uint256 marker(uint64_t(42));
    uint256 hashBlock = marker;
    CTransaction found;
    ASSERT_TRUE(GetTransaction(tx.GetHash(), found, hashBlock));
    EXPECT_EQ(found, tx);
    EXPECT_EQ(hashBlock, marker) << "a pooled transaction has no block";

    // Found through the index record that StoreInBlock wrote, and read back from the block file
    // along with the block's hash.
    ASSERT_TRUE(GetTransaction(fund.GetHash(), found, hashBlock));
    EXPECT_EQ(found, fund);
    EXPECT_EQ(hashBlock, hashFundBlock);

    EXPECT_FALSE(GetTransaction(uint256(uint64_t(0x1234)), found, hashBlock));
    // The object still held the funding transaction from the lookup before, so a failed lookup
    // must reset it and not leave the old result standing.
    EXPECT_TRUE(found.IsNull());
}
