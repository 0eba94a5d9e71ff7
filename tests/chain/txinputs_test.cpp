/*
 * Exercises how a transaction's inputs are gathered, judged and undone: FetchInputs collects each
 * previous transaction with its index record, and ConnectInputs then checks maturity, times,
 * amounts, fees, spent marks and signatures and writes new marks. The flags fBlock and fMiner pick
 * the caller being imitated: a block, a block template, or the memory pool when both are false.
 * Most cases read the refusal text from a LogCapture and the sender's score from nMisbehaviour.
 * The rest covers the value sums, the cache of spent transactions, disk reads and
 * DisconnectInputs. Some tests change process-wide state such as nBestHeight, fTestNet and the
 * pool lookup, and must put it back for the tests that follow.
 */
#include <gtest/gtest.h>

#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "chain/blockfile.h"
#include "chain/chainstate.h"
#include "chain/checkpoints.h"
#include "chain/txcheck.h"
#include "chain/txdb.h"
#include "chain/txinputs.h"
#include "common/chain_fixture.h"
#include "crypto/key.h"
#include "crypto/script.h"
#include "crypto/sighash.h"
#include "support/globals.h"
#include "support/serialize.h"
#include "support/strencodings.h"
#include "support/version.h"

namespace {

const int64_t COIN = 100000000;

// The expected log texts name a transaction by the first ten characters of its hash, so they have
// to be cut at the same length or no comparison would match.
std::string Short(const uint256& hash) { return hash.ToString().substr(0, 10); }

bool Contains(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

CTxOut Pay(int64_t nValue, const CKey& key) { return CTxOut(nValue, PayToKeyHash(key)); }

CKey NewKey() {
    CKey key;
    key.MakeNewKey(true);
    return key;
}

// A stand-in for the memory pool, installed as the pool lookup for one test.
std::map<uint256, CTransaction> mapFakePool;

// A miss returns false and leaves txRet untouched. A hit copies the transaction out, so the caller
// does not depend on the map afterwards.
bool LookupFakePool(const uint256& hash, CTransaction& txRet) {
    auto it = mapFakePool.find(hash);
    if (it == mapFakePool.end()) return false;
    txRet = it->second;
    return true;
}

// Ties the fake pool to a scope. The constructor remembers the lookup that was installed and the
// destructor puts it back, so a test that leaves early through an ASSERT still restores it.
class FakePoolScope {
public:
    FakePoolScope() : saved(GetPoolTxLookup()) { SetPoolTxLookup(&LookupFakePool); }
    ~FakePoolScope() {
        SetPoolTxLookup(saved);
        // The map is global to this file, so entries left here would show up in the next test that
        // installs the fake pool.
        mapFakePool.clear();
    }

private:
    PoolTxLookup saved;
};

}  // namespace

// Fixture over a ready-made chain whose coinbases can be spent with the keys the chain kept for
// them. Its helpers run the fetch alone or the fetch followed by the connection.
class TxInputs : public ChainFixture {
protected:
    // Spends the coinbase of block nHeight to a fresh key, leaving nFee.
    CTransaction SpendCoinbase(int nHeight, int64_t nFee, uint32_t nTime = 0, const CKey& payee = NewKey()) {
        const CTransaction& coinbase = chain->Mined().Coinbase(nHeight);
        return MakeSignedSpend(coinbase, 0, chain->Mined().Key(nHeight),
                               {Pay(coinbase.vout[0].nValue - nFee, payee)}, nTime);
    }

    // Opens a read-only handle for each call, so a fetch sees what earlier, already closed handles
    // have written. fInvalid is handed through untouched, which lets a test preset it to the
    // opposite value and prove that FetchInputs sets it.
    bool Fetch(const CTransaction& tx, bool fBlock, bool fMiner, FetchedInputs& inputs, bool& fInvalid,
               const PendingIndexMap& pending = PendingIndexMap()) {
        CTxDB txdb("r");
        return tx.FetchInputs(txdb, pending, fBlock, fMiner, inputs, fInvalid);
    }

    // Runs both stages and returns the verdict of ConnectInputs only; a failed fetch is reported
    // as a test failure of its own. The fetch is given no pending records even when pPending is
    // passed, so pPending only receives the marks. The position 1, 500, 600 is what those marks
    // will hold, and nothing is read from there.
    bool FetchAndConnect(const CTransaction& tx, const CBlockIndex* pindex, bool fBlock, bool fMiner,
                         PendingIndexMap* pPending = nullptr) {
        FetchedInputs inputs;
        bool fInvalid = false;
        EXPECT_TRUE(Fetch(tx, fBlock, fMiner, inputs, fInvalid));
        PendingIndexMap pending;
        CTxDB txdb("r");
        return tx.ConnectInputs(txdb, inputs, pPending ? *pPending : pending, CDiskTxPos(1, 500, 600), pindex,
                                fBlock, fMiner);
    }

    // A block on the tip holding one transaction that splits coinbase 1 into three outputs
    // for splitKey; returns that transaction.
    CTransaction AppendSplit() {
        const CTransaction& coinbase = chain->Mined().Coinbase(1);
        // The fee comes off before the division, and up to two units lost in the rounding are
        // added to it. If 100 units were left to share, the outputs would be 33 each and the fee
        // one unit more, so the split still pays at least MIN_TX_FEE.
        const int64_t nThird = (coinbase.vout[0].nValue - MIN_TX_FEE) / 3;
        CTransaction split = MakeSignedSpend(
            coinbase, 0, chain->Mined().Key(1), {Pay(nThird, splitKey), Pay(nThird, splitKey), Pay(nThird, splitKey)});
        // EXPECT is needed here because the ASSERT macros return without a value, which a function
        // returning a transaction cannot do.
        EXPECT_NE(chain->MineAndAppend({split}), nullptr);
        return split;
    }

    // GoogleTest builds a new fixture object for each test, so each test has its own key. It must
    // be the same key for all the outputs of one split.
    CKey splitKey = NewKey();
};

TEST_F(TxInputs, CoinbaseHasNothingToFetchOrConnect) {
    const CTransaction& coinbase = chain->Mined().Coinbase(3);
    FetchedInputs inputs;
    // Starts as true, so the check below shows that the fetch clears the flag even when it has
    // nothing to look up.
    bool fInvalid = true;
    EXPECT_TRUE(Fetch(coinbase, true, false, inputs, fInvalid));
    EXPECT_FALSE(fInvalid);
    EXPECT_TRUE(inputs.empty());
    PendingIndexMap pending;
    CTxDB txdb("r");
    // With a coinbase the connection has to succeed on an empty map; a lookup of its input would
    // find nothing there.
    EXPECT_TRUE(coinbase.ConnectInputs(txdb, inputs, pending, chain->TxPos(3, 0), chain->Index(3), true, false));
    EXPECT_EQ(coinbase.GetValueIn(inputs), 0);
}

TEST_F(TxInputs, FetchesFromTheIndexAndTheBlockFiles) {
    const CTransaction spend = SpendCoinbase(1, MIN_TX_FEE);
    FetchedInputs inputs;
    bool fInvalid = true;
    ASSERT_TRUE(Fetch(spend, false, false, inputs, fInvalid));
    EXPECT_FALSE(fInvalid);
    ASSERT_EQ(inputs.size(), 1u);
    const auto& entry = inputs.at(chain->Mined().Coinbase(1).GetHash());
    EXPECT_EQ(entry.second, chain->Mined().Coinbase(1));
    EXPECT_EQ(entry.first.pos, chain->TxPos(1, 0));
    // An index record carries one mark for each output of its transaction, and a null mark means
    // that the output is unspent. This coinbase has a single output, hence one mark.
    ASSERT_EQ(entry.first.vSpent.size(), 1u);
    EXPECT_TRUE(entry.first.vSpent[0].IsNull());
    EXPECT_EQ(spend.GetValueIn(inputs), chain->Mined().Coinbase(1).vout[0].nValue);
}

TEST_F(TxInputs, InputsOfOnePreviousTransactionShareAnEntry) {
    const CTransaction split = AppendSplit();
    CTransaction tx;
    tx.nTime = split.nTime;
    // Outputs 0 and 2 belong to the same transaction, and the map is keyed by transaction hash, so
    // two inputs give one entry. GetValueIn has to walk the inputs rather than the entries, or it
    // would count the pair wrongly. No signature is needed because only the fetch runs.
    tx.vin = {CTxIn(split.GetHash(), 0), CTxIn(split.GetHash(), 2)};
    tx.vout = {Pay(COIN, NewKey())};
    FetchedInputs inputs;
    bool fInvalid = false;
    ASSERT_TRUE(Fetch(tx, true, false, inputs, fInvalid));
    ASSERT_EQ(inputs.size(), 1u);
    EXPECT_EQ(inputs.begin()->second.second, split);
    EXPECT_EQ(tx.GetValueIn(inputs), split.vout[0].nValue + split.vout[2].nValue);
}

TEST_F(TxInputs, OutputIndexBeyondThePreviousOutputsIsInvalid) {
    const CTransaction split = AppendSplit();
    CTransaction tx;
    tx.nTime = split.nTime;
    // The split has outputs 0 to 2, so 5 names none of them. Since the previous transaction is
    // found and can never grow another output, the spend is invalid for good: fInvalid is set and
    // the sender scores 100, unlike a previous transaction that is merely unknown.
    tx.vin = {CTxIn(split.GetHash(), 5)};
    tx.vout = {Pay(COIN, NewKey())};
    FetchedInputs inputs;
    bool fInvalid = false;
    LogCapture log;
    EXPECT_FALSE(Fetch(tx, false, false, inputs, fInvalid));
    const std::string text = log.Text();
    EXPECT_TRUE(fInvalid);
    EXPECT_EQ(tx.nMisbehaviour, 100);
    // The three numbers are the output index asked for, the number of outputs and the number of
    // spent marks in the record: 5, 3 and 3.
    EXPECT_TRUE(Contains(text, "ERROR: FetchInputs() : " + Short(tx.GetHash()) + " prevout.n out of range 5 3 3 prev tx " +
                                   Short(split.GetHash())))
        << text;
}

TEST_F(TxInputs, PreviousTransactionOnlyInThePool) {
    FakePoolScope pool;
    const CKey payee = NewKey();
    const CTransaction parent = SpendCoinbase(2, MIN_TX_FEE, 0, payee);
    // Signed with payee because output 0 of the parent pays that key. The parent is never mined,
    // so the pool map filled below is the only place that can supply it.
    const CTransaction child = MakeSignedSpend(parent, 0, payee, {Pay(COIN, NewKey())});
    mapFakePool[parent.GetHash()] = parent;

    {  // Connecting a block: the previous transaction must be in the chain.
        FetchedInputs inputs;
        bool fInvalid = false;
        LogCapture log;
        EXPECT_FALSE(Fetch(child, true, false, inputs, fInvalid));
        const std::string text = log.Text();
        EXPECT_FALSE(fInvalid);
        EXPECT_TRUE(Contains(text, "ERROR: FetchInputs() : " + Short(child.GetHash()) + " prev tx " +
                                       Short(parent.GetHash()) + " index entry not found"))
            << text;
        EXPECT_TRUE(inputs.empty()) << "a failed lookup leaves no entry behind";
    }
    {  // Building a template: the same, silently.
        FetchedInputs inputs;
        bool fInvalid = false;
        LogCapture log;
        EXPECT_FALSE(Fetch(child, false, true, inputs, fInvalid));
        EXPECT_FALSE(Contains(log.Text(), "ERROR"));
        EXPECT_FALSE(fInvalid);
    }
    {  // Pool admission: taken from the pool with every output unspent.
        FetchedInputs inputs;
        bool fInvalid = true;
        ASSERT_TRUE(Fetch(child, false, false, inputs, fInvalid));
        EXPECT_FALSE(fInvalid);
        const auto& entry = inputs.at(parent.GetHash());
        EXPECT_EQ(entry.second, parent);
        // A parent from the pool has no place in a block file, so its position is null, while its
        // marks are still sized to its outputs so that the connection can index them.
        EXPECT_TRUE(entry.first.pos.IsNull());
        ASSERT_EQ(entry.first.vSpent.size(), parent.vout.size());
        EXPECT_TRUE(entry.first.vSpent[0].IsNull());
    }
    {  // Known nowhere: not invalid, the caller may keep it as an orphan.
        mapFakePool.clear();
        FetchedInputs inputs;
        bool fInvalid = false;
        LogCapture log;
        EXPECT_FALSE(Fetch(child, false, false, inputs, fInvalid));
        const std::string text = log.Text();
        EXPECT_FALSE(fInvalid);
        EXPECT_EQ(child.nMisbehaviour, 0);
        EXPECT_TRUE(Contains(text, "ERROR: FetchInputs() : " + Short(child.GetHash()) + " mempool Tx prev not found " +
                                       Short(parent.GetHash())))
            << text;
        EXPECT_TRUE(inputs.empty());
    }
}

// A pending record may carry the pool's position instead of a place in a block file. The
// transaction itself then has to come from the pool lookup, while the marks come from the record.
TEST_F(TxInputs, RecordWithThePoolPositionIsReadFromThePool) {
    FakePoolScope pool;
    const CKey payee = NewKey();
    const CTransaction parent = SpendCoinbase(2, MIN_TX_FEE, 0, payee);
    mapFakePool[parent.GetHash()] = parent;
    CTxIndex record(PoolTxPos(), 1);
    // Deliberately not null: a record made afresh from the pool would have a null mark, so the
    // comparison below can tell the two apart.
    record.vSpent[0] = CDiskTxPos(1, 2, 3);
    PendingIndexMap pending;
    pending[parent.GetHash()] = record;

    const CTransaction child = MakeSignedSpend(parent, 0, payee, {Pay(COIN, NewKey())});
    FetchedInputs inputs;
    bool fInvalid = false;
    ASSERT_TRUE(Fetch(child, false, true, inputs, fInvalid, pending));
    EXPECT_EQ(inputs.at(parent.GetHash()).second, parent);
    EXPECT_EQ(inputs.at(parent.GetHash()).first, record) << "the record's markers are kept";
}

// The same previous transaction is described twice: the database has it unspent, the pending map
// has it spent. Which mark comes back shows which source was read.
TEST_F(TxInputs, PendingRecordsOverrideTheDatabaseOnlyForBlocksAndTemplates) {
    const CTransaction spend = SpendCoinbase(1, MIN_TX_FEE);
    const uint256 hashPrev = chain->Mined().Coinbase(1).GetHash();
    CTxIndex record(chain->TxPos(1, 0), 1);
    record.vSpent[0] = CDiskTxPos(1, 2, 3);
    PendingIndexMap pending;
    pending[hashPrev] = record;

    for (bool fBlock : {true, false}) {
        FetchedInputs inputs;
        bool fInvalid = false;
        // The two passes are a block (true, false) and a template (false, true). Both build on
        // transactions that are not in the database yet, so the pending record has to win.
        ASSERT_TRUE(Fetch(spend, fBlock, !fBlock, inputs, fInvalid, pending));
        EXPECT_EQ(inputs.at(hashPrev).first, record);
    }
    FetchedInputs inputs;
    bool fInvalid = false;
    // With both flags false this is pool admission, which is given the pending map as well but
    // must answer from the stored chain.
    ASSERT_TRUE(Fetch(spend, false, false, inputs, fInvalid, pending));
    EXPECT_TRUE(inputs.at(hashPrev).first.vSpent[0].IsNull()) << "the pool reads the database";
}

// The index knows the previous transaction but its body cannot be read. That is trouble in the
// local store and not a fault of the spend, so the fetch fails without setting fInvalid.
TEST_F(TxInputs, UnreadablePreviousTransactionFails) {
    const uint256 hashMissing(std::string("0x3333333333333333333333333333333333333333333333333333333333333333"));
    {
        CTxDB txdb("r+");
        // The position names file 99, so the index lookup succeeds and only the read of the
        // transaction fails. The inner scope closes the writing handle before Fetch opens its own.
        ASSERT_TRUE(txdb.UpdateTxIndex(hashMissing, CTxIndex(CDiskTxPos(99, 8, 8), 1)));
    }
    CTransaction tx;
    tx.vin = {CTxIn(hashMissing, 0)};
    tx.vout = {Pay(COIN, NewKey())};
    FetchedInputs inputs;
    bool fInvalid = false;
    LogCapture log;
    EXPECT_FALSE(Fetch(tx, true, false, inputs, fInvalid));
    const std::string text = log.Text();
    EXPECT_FALSE(fInvalid);
    EXPECT_TRUE(Contains(text, "ERROR: FetchInputs() : " + Short(tx.GetHash()) + " ReadFromDisk prev tx " +
                                   Short(hashMissing) + " failed"))
        << text;
}

TEST_F(TxInputs, CoinbaseMaturesAtDepthTen) {
    // The heights below are worked out for a maturity of 10 and would prove nothing with another
    // value.
    ASSERT_EQ(nCoinbaseMaturity, 10);
    const CTransaction spend = SpendCoinbase(1, MIN_TX_FEE);
    // A block at height 10 (or a pool whose tip is at 10) is 9 blocks above the coinbase.
    for (bool fBlock : {true, false}) {
        LogCapture log;
        EXPECT_FALSE(FetchAndConnect(spend, chain->Index(10), fBlock, false)) << fBlock;
        const std::string text = log.Text();
        EXPECT_TRUE(Contains(text, "ERROR: ConnectInputs() : tried to spend coinbase at depth 9")) << text;
        // Being too early costs the sender no score, since the same spend becomes valid as the
        // chain grows.
        EXPECT_EQ(spend.nMisbehaviour, 0);
        // From height 11 the depth is 11 - 1 = 10, which just meets the maturity.
        EXPECT_TRUE(FetchAndConnect(spend, chain->Index(11), fBlock, false)) << fBlock;
    }
}

TEST_F(TxInputs, CoinstakeOutputsMatureLikeCoinbases) {
    // A coinstake recorded in the block at height 5, spent in the block at height 12.
    const CKey key = NewKey();
    CTransaction coinstake;
    coinstake.nTime = 1000;
    coinstake.vin = {CTxIn(uint256(uint64_t(7)), 0)};
    // The shape makes it a coinstake: an empty first output followed by one that pays. The value
    // therefore sits in output 1, which is the one spent below.
    coinstake.vout = {CTxOut(0, CScript()), CTxOut(5 * COIN, CScript() << key.GetPubKey() << OP_CHECKSIG)};
    ASSERT_TRUE(coinstake.IsCoinstakeTx());
    FetchedInputs inputs;
    // The entry is written by hand and the transaction is in no block file. Its depth is found
    // from the file and block position in the record, which are those of height 5, so the spend at
    // height 12 sees 12 - 5 = 7. The offset 400 plays no part in that.
    inputs[coinstake.GetHash()] = std::make_pair(
        CTxIndex(CDiskTxPos(chain->Index(5)->nFile, chain->Index(5)->nBlockPos, 400), 2), coinstake);
    const CTransaction spend = MakeSignedSpend(coinstake, 1, key, {Pay(4 * COIN, NewKey())});

    PendingIndexMap pending;
    CTxDB txdb("r");
    LogCapture log;
    EXPECT_FALSE(spend.ConnectInputs(txdb, inputs, pending, PoolTxPos(), chain->Index(12), false, false));
    EXPECT_TRUE(Contains(log.Text(), "ERROR: ConnectInputs() : tried to spend coinstake at depth 7"));
    EXPECT_EQ(spend.nMisbehaviour, 0);

    // Recorded in the block at height 2 instead: ten blocks deep at height 12.
    inputs[coinstake.GetHash()].first.pos = CDiskTxPos(chain->Index(2)->nFile, chain->Index(2)->nBlockPos, 400);
    // Only the recorded position has changed, and it alone turns the verdict: 12 - 2 = 10 reaches
    // the maturity.
    EXPECT_TRUE(spend.ConnectInputs(txdb, inputs, pending, PoolTxPos(), chain->Index(12), false, false));
}

TEST_F(TxInputs, SpendMayNotBeOlderThanItsInput) {
    const uint32_t nPrevTime = chain->Mined().Coinbase(1).nTime;
    // An equal timestamp is the boundary and is allowed; one second less, as below, is refused and
    // scores 100.
    EXPECT_TRUE(FetchAndConnect(SpendCoinbase(1, MIN_TX_FEE, nPrevTime), chain->Index(12), true, false));

    const CTransaction early = SpendCoinbase(1, MIN_TX_FEE, nPrevTime - 1);
    LogCapture log;
    EXPECT_FALSE(FetchAndConnect(early, chain->Index(12), true, false));
    EXPECT_TRUE(Contains(log.Text(), "ERROR: ConnectInputs() : transaction timestamp earlier than input transaction"));
    EXPECT_EQ(early.nMisbehaviour, 100);
}

namespace {

// A map holding one ordinary previous transaction per value, each with one unspent output.
FetchedInputs SyntheticInputs(const std::vector<int64_t>& vValues, CTransaction& txSpend) {
    FetchedInputs inputs;
    // Starts the caller's transaction afresh, so inputs from an earlier use cannot remain in it.
    txSpend = CTransaction();
    txSpend.nTime = 2000;
    for (size_t i = 0; i < vValues.size(); i++) {
        CTransaction prev;
        prev.nTime = 1000;
        // The index goes into the previous input to give each transaction a hash of its own.
        // Without it two equal values would make identical transactions, which would fall into one
        // map entry, and the case with MAX_MONEY twice would lose its second parent.
        prev.vin = {CTxIn(uint256(uint64_t(100 + i)), 0)};
        // OP_TRUE lets an empty scriptSig spend the output, so these cases need no keys and any
        // refusal comes from the rule under test.
        prev.vout = {CTxOut(vValues[i], CScript() << OP_TRUE)};
        inputs[prev.GetHash()] = std::make_pair(CTxIndex(CDiskTxPos(1, 8, 100 + i), 1), prev);
        txSpend.vin.push_back(CTxIn(prev.GetHash(), 0));
    }
    txSpend.vout = {CTxOut(1, CScript() << OP_TRUE)};
    return inputs;
}

}  // namespace

TEST_F(TxInputs, InputValuesMustStayInTheMoneyRange) {
    // Covers one value above the range, one below zero, and two that are each allowed but add up
    // to 2 * MAX_MONEY. The last one shows that the running sum is checked as well as the single
    // values.
    const std::vector<std::vector<int64_t>> cases = {{MAX_MONEY + 1}, {-1}, {MAX_MONEY, MAX_MONEY}};
    for (const auto& values : cases) {
        CTransaction tx;
        FetchedInputs inputs = SyntheticInputs(values, tx);
        PendingIndexMap pending;
        CTxDB txdb("r");
        LogCapture log;
        // No block index is passed. The parents made by SyntheticInputs are neither coinbases nor
        // coinstakes, so no depth has to be counted from one.
        EXPECT_FALSE(tx.ConnectInputs(txdb, inputs, pending, PoolTxPos(), nullptr, false, false));
        EXPECT_TRUE(Contains(log.Text(), "ERROR: ConnectInputs() : txin values out of range"));
        EXPECT_EQ(tx.nMisbehaviour, 100);
    }
}

// ConnectInputs has to check the output index again for itself, because a map can reach it without
// having gone through FetchInputs. Without the check it would read past the end of the marks.
TEST_F(TxInputs, ConnectRefusesAnOutputTheRecordDoesNotCover) {
    CTransaction tx;
    FetchedInputs inputs = SyntheticInputs({5 * COIN}, tx);
    inputs.begin()->second.first.vSpent.clear();  // a record with fewer markers than outputs
    PendingIndexMap pending;
    CTxDB txdb("r");
    LogCapture log;
    EXPECT_FALSE(tx.ConnectInputs(txdb, inputs, pending, PoolTxPos(), nullptr, true, false));
    const std::string text = log.Text();
    // The numbers read as output 0 asked for, 1 output present, 0 marks in the record. The index
    // is good for the transaction and still refused, so both sizes are limits.
    EXPECT_TRUE(Contains(text, "ERROR: ConnectInputs() : " + Short(tx.GetHash()) + " prevout.n out of range 0 1 0 prev tx " +
                                   Short(tx.vin[0].prevout.hash)))
        << text;
    EXPECT_EQ(tx.nMisbehaviour, 100);
}

TEST_F(TxInputs, SpentOutputIsRefusedAndTemplatesStayQuiet) {
    CTransaction tx;
    FetchedInputs inputs = SyntheticInputs({5 * COIN}, tx);
    inputs.begin()->second.first.vSpent[0] = CDiskTxPos(1, 2, 3);
    PendingIndexMap pending;
    CTxDB txdb("r");
    for (bool fBlock : {true, false}) {
        LogCapture log;
        EXPECT_FALSE(tx.ConnectInputs(txdb, inputs, pending, PoolTxPos(), nullptr, fBlock, false));
        EXPECT_TRUE(Contains(log.Text(), "ERROR: ConnectInputs() : " + Short(tx.GetHash()) + " prev tx already used at " +
                                             CDiskTxPos(1, 2, 3).ToString()));
    }
    LogCapture log;
    // A template simply leaves out what cannot be connected, so the same refusal is given without
    // an error line.
    EXPECT_FALSE(tx.ConnectInputs(txdb, inputs, pending, PoolTxPos(), nullptr, false, true));
    EXPECT_FALSE(Contains(log.Text(), "ERROR"));
    // Read after all three calls and never reset between them, so neither block, pool nor template
    // has added a score. A double spend may be an honest sender's race with another transaction.
    EXPECT_EQ(tx.nMisbehaviour, 0);
}

// Counts the signature checks asked for while installed on this thread.
class CountingDeferral : public SignatureDeferral {
public:
    // There is one slot for the deferral on each thread, and the destructor empties it rather than
    // restoring an earlier one. Two counters must therefore not overlap on the same thread.
    CountingDeferral() { SetThreadSignatureDeferral(this); }
    ~CountingDeferral() override { SetThreadSignatureDeferral(nullptr); }
    // The check is counted and then dropped, so no signature handed over here is verified. A call
    // made under this object cannot show what a bad signature would score.
    void Defer(DeferredSignatureCheck&&) override { nChecks++; }
    int nChecks = 0;
};

TEST_F(TxInputs, SpentOutputIsFoundBeforeAnySignatureIsChecked) {
    // Two key-locked outputs; the transaction spends both, the second one already spent.
    // Its refusal costs the sender no score, so it must cost the node no signature work:
    // neither a signature check of the first input, nor a wrong first signature's score.
    const CKey key = NewKey();
    FetchedInputs inputs;
    CTransaction tx;
    tx.nTime = 2000;
    for (int i = 0; i < 2; i++) {
        CTransaction prev;
        prev.nTime = 1000;
        prev.vin = {CTxIn(uint256(uint64_t(300 + i)), 0)};
        prev.vout = {CTxOut(5 * COIN, CScript() << key.GetPubKey().Raw() << OP_CHECKSIG)};
        inputs[prev.GetHash()] = std::make_pair(CTxIndex(CDiskTxPos(1, 8, 300 + i), 1), prev);
        tx.vin.push_back(CTxIn(prev.GetHash(), 0));
    }
    // 10 COIN go in and 9 come out, so the fee is ample and cannot be the reason for the refusal.
    tx.vout = {CTxOut(9 * COIN, CScript() << OP_TRUE)};
    inputs.at(tx.vin[1].prevout.hash).first.vSpent[0] = CDiskTxPos(1, 2, 3);

    std::vector<unsigned char> vchSig;
    const CScript& scriptFirst = inputs.at(tx.vin[0].prevout.hash).second.vout[0].scriptPubKey;
    // The signature covers the script being spent, the transaction and the input number, so the
    // inputs and outputs must be complete before this point.
    ASSERT_TRUE(key.Sign(SignatureHash(scriptFirst, tx, 0, SIGHASH_ALL), vchSig));
    vchSig.push_back(SIGHASH_ALL);
    std::vector<unsigned char> vchWrongSig = vchSig;
    // The last byte is the appended hash type, so size() - 3 is the last but one byte of the
    // signature proper. With 72 bytes in all that is index 69.
    vchWrongSig[vchWrongSig.size() - 3] ^= 0x01;  // inside S: still canonical, no longer valid

    PendingIndexMap pending;
    CTxDB txdb("r");
    // The valid signature would show up as needless work in the counter, the wrong one as a score
    // of 100. Each is tried so that a check made too early is noticed either way.
    for (const auto& sig : {vchSig, vchWrongSig}) {
        tx.vin[0].scriptSig = CScript() << sig;
        for (bool fBlock : {false, true}) {
            {
                // The inner scope must end before the second call. While the counter is installed
                // the checks are not carried out, so a wrong signature would go unnoticed there.
                CountingDeferral counted;
                EXPECT_FALSE(tx.ConnectInputs(txdb, inputs, pending, PoolTxPos(), nullptr, fBlock, false));
                EXPECT_EQ(counted.nChecks, 0) << "block " << fBlock;
            }
            // Clears the score so that the value read below belongs to the call that really
            // verifies.
            tx.nMisbehaviour = 0;
            LogCapture log;
            EXPECT_FALSE(tx.ConnectInputs(txdb, inputs, pending, PoolTxPos(), nullptr, fBlock, false));
            EXPECT_TRUE(Contains(log.Text(), "ERROR: ConnectInputs() : " + Short(tx.GetHash()) +
                                                 " prev tx already used at " + CDiskTxPos(1, 2, 3).ToString()))
                << log.Text();
            EXPECT_EQ(tx.nMisbehaviour, 0) << log.Text();
        }
        CountingDeferral counted;
        EXPECT_FALSE(tx.ConnectInputs(txdb, inputs, pending, PoolTxPos(), nullptr, false, true));
        EXPECT_EQ(counted.nChecks, 0) << "template";
    }
}

TEST_F(TxInputs, InvalidPublicKeysFailVerificationCleanly) {
    // Keys off the curve, of both lengths: the signature check must refuse them without
    // leaking the key objects it builds (run under a leak checker).
    std::vector<unsigned char> vchBad33(33, 0x00), vchBad65(65, 0xff);
    // The leading bytes are the usual prefixes of a compressed and an uncompressed key, so each
    // key has the right form for its length and is turned down for its point, not for its size.
    vchBad33[0] = 0x02;
    vchBad65[0] = 0x04;
    for (const auto& vchKey : {vchBad33, vchBad65}) {
        CTransaction prev;
        prev.nTime = 1000;
        prev.vin = {CTxIn(uint256(uint64_t(42)), 0)};
        prev.vout = {CTxOut(5 * COIN, CScript() << vchKey << OP_CHECKSIG)};
        FetchedInputs inputs;
        inputs[prev.GetHash()] = std::make_pair(CTxIndex(CDiskTxPos(1, 8, 100), 1), prev);
        CTransaction tx;
        tx.nTime = 2000;
        std::vector<unsigned char> vchSig(71, 0x30);
        vchSig.push_back(SIGHASH_ALL);
        tx.vin = {CTxIn(prev.GetHash(), 0, CScript() << vchSig)};
        tx.vout = {CTxOut(4 * COIN, CScript() << OP_TRUE)};
        PendingIndexMap pending;
        CTxDB txdb("r");
        LogCapture log;
        EXPECT_FALSE(tx.ConnectInputs(txdb, inputs, pending, PoolTxPos(), nullptr, false, false));
        EXPECT_TRUE(Contains(log.Text(), "ERROR: ConnectInputs() : " + Short(tx.GetHash()) + " VerifySignature failed"));
        // A signature that cannot be verified scores the full 100, the same whether the key or the
        // signature is at fault.
        EXPECT_EQ(tx.nMisbehaviour, 100);
    }
}

TEST_F(TxInputs, WrongSignatureFailsInThePoolAndInBlocks) {
    CTransaction forged = SpendCoinbase(1, MIN_TX_FEE);
    // A well-formed signature, but by another key over another transaction.
    forged.vin[0].scriptSig = SpendCoinbase(2, MIN_TX_FEE).vin[0].scriptSig;

    // Runs one refusal in the given role. The score is cleared first, so the 100 found afterwards
    // was given by this call and not by an earlier one.
    auto expectRefused = [&](bool fBlock, bool fMiner, const char* what) {
        forged.nMisbehaviour = 0;
        LogCapture log;
        EXPECT_FALSE(FetchAndConnect(forged, chain->Index(12), fBlock, fMiner)) << what;
        EXPECT_TRUE(Contains(log.Text(), "VerifySignature failed")) << what;
        EXPECT_EQ(forged.nMisbehaviour, 100) << what;
    };
    expectRefused(false, false, "pool");
    expectRefused(false, true, "template");
    expectRefused(true, false, "test-network block");

    // Below the checkpoint estimate, but no checkpoint block pins this branch: a peer
    // could feed it, so it is verified. The test network (estimate 0) pins nothing at all.
    const int nBestHeightSaved = nBestHeight;
    // The estimate is 0 on the test network, so only a negative height lies below it. With the
    // height condition met, the missing checkpoint is all that still forces the check.
    nBestHeight = -1;
    expectRefused(true, false, "test-network block below the estimate");
    nBestHeight = nBestHeightSaved;
    fTestNet = false;
    // Guards the meaning of the next line: if the chain were not below the estimate of the main
    // network, the signatures would be verified for that reason alone.
    ASSERT_LT(nBestHeight, Checkpoints::GetTotalBlocksEstimate());
    expectRefused(true, false, "main-network block of an unpinned branch");
    fTestNet = true;
}

TEST_F(TxInputs, HardenedPathIsThePredecessorsOfAKnownCheckpointBlock) {
    // Maps heights to block hashes, with each hash taken from the test chain, so the table pins
    // this very chain at 0, 8 and 12.
    const Checkpoints::MapCheckpoints table = {
        {0, chain->Index(0)->GetBlockHash()},
        {8, chain->Index(8)->GetBlockHash()},
        {12, chain->Index(12)->GetBlockHash()},
    };
    // A block counts when a known checkpoint above it has it as an ancestor. Heights 0, 3 and 7
    // are covered by the checkpoint at 8, while 8 and 11 are covered by the one at 12.
    for (int h : {0, 3, 7, 8, 11}) EXPECT_TRUE(IsOnHardenedPath(chain->Index(h), table, mapBlockIndex)) << h;
    EXPECT_FALSE(IsOnHardenedPath(chain->Index(12), table, mapBlockIndex)) << "nothing above pins the last one";

    // A side branch between two pinned heights is not pinned.
    CBlockIndex side;
    // Its height of 5 lies between two checkpoints and its parent is on the chain, yet walking
    // back from height 8 arrives at another block of height 5. Height alone must not be enough.
    side.pprev = chain->Index(4);
    side.nHeight = 5;
    EXPECT_FALSE(IsOnHardenedPath(&side, table, mapBlockIndex));
    EXPECT_FALSE(IsOnHardenedPath(nullptr, table, mapBlockIndex));

    // A checkpoint whose block is unknown, or known at another height, pins nothing.
    const Checkpoints::MapCheckpoints unknown = {{0, chain->Index(0)->GetBlockHash()}, {10, ~uint256(0)}};
    EXPECT_FALSE(IsOnHardenedPath(chain->Index(5), unknown, mapBlockIndex));
    // The hash is that of a known block, but of height 9 and listed under 10. Block 5 is indeed
    // its ancestor, so only the comparison of heights can refuse it.
    const Checkpoints::MapCheckpoints misplaced = {{10, chain->Index(9)->GetBlockHash()}};
    EXPECT_FALSE(IsOnHardenedPath(chain->Index(5), misplaced, mapBlockIndex));

    // The active tables pin nothing of this chain, on either network.
    const int nBestHeightSaved = nBestHeight;
    // Takes the height condition out of play, so that the refusals below come from the checkpoint
    // table.
    nBestHeight = -1;
    for (int h = 0; h <= 12; h++) EXPECT_FALSE(CanSkipInputSignatures(chain->Index(h))) << h;
    nBestHeight = nBestHeightSaved;
    fTestNet = false;
    for (int h = 0; h <= 12; h++) EXPECT_FALSE(CanSkipInputSignatures(chain->Index(h))) << h;
    fTestNet = true;
}

TEST_F(TxInputs, FeeRulesWithBurnedOutputs) {
    const CTransaction& coinbase = chain->Mined().Coinbase(1);
    const CKey& key = chain->Mined().Key(1);
    const int64_t nIn = coinbase.vout[0].nValue;
    const CScript burn = CScript() << OP_RETURN;

    struct Case {
        const char* name;
        std::vector<CTxOut> vout;
        bool fOk;
        std::string text;  // in a block
    };
    const CKey payee = NewKey();
    // The fee is what goes in, less what is paid out, less what is burned. MIN_TX_FEE prints as
    // 0.0001, which is 10000 units, so one unit short leaves 9999 or 0.00009999. Where the burn is
    // too large, the payment leaves 1 COIN and the burn takes 2, which gives -1 COIN. In the last
    // case the outputs exceed the inputs by one unit before any burn is counted.
    const std::vector<Case> cases = {
        {"exactly the minimum fee", {Pay(nIn - MIN_TX_FEE, payee)}, true, ""},
        {"burn counted before the fee", {Pay(nIn - 5 * COIN - MIN_TX_FEE, payee), CTxOut(5 * COIN, burn)}, true, ""},
        {"one unit short", {Pay(nIn - MIN_TX_FEE + 1, payee)}, false,
         "not paying required fee=" + FormatMoney(MIN_TX_FEE) + ", paid=" + FormatMoney(MIN_TX_FEE - 1)},
        {"one unit short after a burn", {Pay(nIn - 5 * COIN - MIN_TX_FEE + 1, payee), CTxOut(5 * COIN, burn)}, false,
         "not paying required fee=0.0001, paid=0.00009999"},
        {"the burn eats more than the fee", {Pay(nIn - COIN, payee), CTxOut(2 * COIN, burn)}, false, "nTxFee < 0"},
        {"more out than in", {Pay(nIn + 1, payee)}, false, "value in < value out"},
    };
    for (const Case& c : cases) {
        const CTransaction tx = MakeSignedSpend(coinbase, 0, key, c.vout);
        LogCapture log;
        EXPECT_EQ(FetchAndConnect(tx, chain->Index(12), true, false), c.fOk) << c.name;
        const std::string text = log.Text();
        if (!c.fOk) {
            EXPECT_TRUE(Contains(text, "ERROR: ConnectInputs() : " + Short(tx.GetHash()) + " " + c.text)) << c.name << text;
            // In a block a short fee breaks a rule and scores 100; the loop at the end shows the
            // same transaction going unscored for the pool and the template.
            EXPECT_EQ(tx.nMisbehaviour, 100) << c.name;
        }
    }

    // The pool and the template refuse a short fee silently; the pool's own fee rule
    // (with its log line) comes first in practice.
    const CTransaction shortFee = MakeSignedSpend(coinbase, 0, key, {Pay(nIn - MIN_TX_FEE + 1, payee)});
    for (bool fMiner : {false, true}) {
        LogCapture log;
        EXPECT_FALSE(FetchAndConnect(shortFee, chain->Index(12), false, fMiner));
        EXPECT_FALSE(Contains(log.Text(), "ERROR"));
        EXPECT_EQ(shortFee.nMisbehaviour, 0);
    }
}

// A coinstake pays out its reward along with what it staked. This one returns 1 COIN more than it
// takes in, which an ordinary transaction would be refused for as "value in < value out".
TEST_F(TxInputs, CoinstakeIsNotHeldToTheFeeRule) {
    const CTransaction& coinbase = chain->Mined().Coinbase(1);
    const CKey& key = chain->Mined().Key(1);
    const CTransaction coinstake = MakeSignedSpend(
        coinbase, 0, key,
        {CTxOut(0, CScript()), CTxOut(coinbase.vout[0].nValue + COIN, CScript() << key.GetPubKey() << OP_CHECKSIG)});
    ASSERT_TRUE(coinstake.IsCoinstakeTx());
    EXPECT_TRUE(FetchAndConnect(coinstake, chain->Index(12), true, false));
}

TEST_F(TxInputs, SpentMarksGoToTheCopyAndThePendingMap) {
    const CTransaction spend = SpendCoinbase(1, MIN_TX_FEE);
    const uint256 hashPrev = chain->Mined().Coinbase(1).GetHash();
    FetchedInputs inputs;
    bool fInvalid = false;
    ASSERT_TRUE(Fetch(spend, true, false, inputs, fInvalid));
    const CDiskTxPos posSpend(1, 500, 600);
    CTxDB txdb("r");

    PendingIndexMap pending;
    ASSERT_TRUE(spend.ConnectInputs(txdb, inputs, pending, posSpend, chain->Index(12), true, false));
    // The marks are made in a copy of the record, so the fetched map can be used again for another
    // attempt, as the last part of this test does.
    EXPECT_TRUE(inputs.at(hashPrev).first.vSpent[0].IsNull()) << "the caller's map is not changed";
    ASSERT_EQ(pending.count(hashPrev), 1u);
    EXPECT_EQ(pending.at(hashPrev).vSpent[0], posSpend);

    // Spending it again within the same block finds the pending mark.
    FetchedInputs again;
    // This fetch is given the pending map, so it picks up the marked record. A fetch without it
    // would read the database, where the output is still unspent, and the double spend within one
    // block would pass.
    ASSERT_TRUE(Fetch(spend, true, false, again, fInvalid, pending));
    LogCapture log;
    EXPECT_FALSE(spend.ConnectInputs(txdb, again, pending, posSpend, chain->Index(12), true, false));
    EXPECT_TRUE(Contains(log.Text(), "prev tx already used at " + posSpend.ToString()));

    PendingIndexMap untouched;
    // Uses the first map, whose mark is still null, so the spend connects once more. Had the
    // earlier call marked that map, this one would be refused.
    ASSERT_TRUE(spend.ConnectInputs(txdb, inputs, untouched, PoolTxPos(), chain->Index(12), false, false));
    EXPECT_TRUE(untouched.empty()) << "the pool keeps its marks in the copy only";
}

// Spent marks with the records copied into the fetched inputs and with them left in the
// pending map (as block connection fetches): the same verdicts, texts and marks either way,
// an outpoint named twice refused at this transaction's position, and a record left in
// the pending map marked where it lies.
TEST_F(TxInputs, SpentMarksAreTheSameWhereverTheRecordLies) {
    const CKey key = NewKey();
    CTransaction prev;
    prev.nTime = 1000;
    prev.vin = {CTxIn(uint256(uint64_t(400)), 0)};
    // Both outputs carry the same script, which is why the signing loop below can use the script
    // of output 0 for each input.
    prev.vout.assign(2, CTxOut(5 * COIN, CScript() << key.GetPubKey().Raw() << OP_CHECKSIG));
    const uint256 hashPrev = prev.GetHash();
    const CTxIndex record(CDiskTxPos(1, 8, 400), 2);
    const CDiskTxPos posThis(1, 9, 500);

    // Spends outputs 0 and 1, then (fTwice) output 0 again.
    auto spend = [&](bool fTwice) {
        CTransaction tx;
        tx.nTime = 2000;
        tx.vin = {CTxIn(hashPrev, 0), CTxIn(hashPrev, 1)};
        if (fTwice) tx.vin.push_back(CTxIn(hashPrev, 0));
        tx.vout = {CTxOut(9 * COIN, CScript() << OP_TRUE)};
        // Signing comes last because the signature covers the inputs and outputs. An input added
        // afterwards would spoil the signatures already made.
        for (unsigned int i = 0; i < tx.vin.size(); i++) {
            std::vector<unsigned char> vchSig;
            EXPECT_TRUE(key.Sign(SignatureHash(prev.vout[0].scriptPubKey, tx, i, SIGHASH_ALL), vchSig));
            vchSig.push_back(SIGHASH_ALL);
            tx.vin[i].scriptSig = CScript() << vchSig;
        }
        return tx;
    };

    // The booleans of each row are, in order, the repeated outpoint, the two role flags, where the
    // record lies, the expected verdict and whether an error line is expected. The last two differ
    // for a template, which refuses the repeat without logging it.
    struct MarkCase {
        const char* name;
        bool fTwice, fBlock, fMiner, fStayPending;
        bool fOk, fLogged;
    };
    const MarkCase cases[] = {
        {"pool", false, false, false, false, true, false},
        {"block, copied", false, true, false, false, true, false},
        {"block, left pending", false, true, false, true, true, false},
        {"template, left pending", false, false, true, true, true, false},
        {"pool, named twice", true, false, false, false, false, true},
        {"block, copied, named twice", true, true, false, false, false, true},
        {"block, left pending, named twice", true, true, false, true, false, true},
        {"template, left pending, named twice", true, false, true, true, false, false},
    };
    CTxDB txdb("r");
    for (const MarkCase& c : cases) {
        const CTransaction tx = spend(c.fTwice);
        FetchedInputs inputs;
        PendingIndexMap pending;
        // When the record stays pending, the fetched entry holds only the previous transaction,
        // and its own record is left empty. The flag and the set of hashes tell ConnectInputs to
        // look in the pending map instead.
        if (c.fStayPending) {
            pending[hashPrev] = record;
            inputs[hashPrev].second = prev;
            inputs.fRecordsStayPending = true;
            inputs.setRecordPending.insert(hashPrev);
        } else {
            inputs[hashPrev] = std::make_pair(record, prev);
        }
        LogCapture log;
        EXPECT_EQ(tx.ConnectInputs(txdb, inputs, pending, posThis, nullptr, c.fBlock, c.fMiner), c.fOk) << c.name;
        // The repeat is refused at posThis, the transaction's own position, because its first
        // input has already marked output 0 with it.
        const std::string strExpected = "ERROR: ConnectInputs() : " + Short(tx.GetHash()) + " prev tx already used at " +
                                        posThis.ToString();
        EXPECT_EQ(Contains(log.Text(), strExpected), c.fLogged) << c.name << "\n" << log.Text();
        EXPECT_EQ(tx.nMisbehaviour, 0) << c.name;
        if (!c.fStayPending) {
            EXPECT_EQ(inputs.at(hashPrev).first, record) << c.name << ": the fetched record is kept";
        }
        // The pool must leave no trace in the pending map, even when it succeeds, so there are no
        // marks to compare.
        if (!c.fBlock && !c.fMiner) {
            EXPECT_TRUE(pending.empty()) << c.name;
            continue;
        }
        // Both outputs were marked before the repeat was reached.
        ASSERT_EQ(pending.count(hashPrev), 1u) << c.name;
        EXPECT_EQ(pending.at(hashPrev).pos, record.pos) << c.name;
        // This holds for the refused rows too: the marks made before the refusal are not taken
        // back from the pending map.
        EXPECT_EQ(pending.at(hashPrev).vSpent, std::vector<CDiskTxPos>(2, posThis)) << c.name;
        if (c.fStayPending) {
            // The record in the fetched entry must stay empty, which shows that the marks went
            // straight to the pending map and not through a copy.
            EXPECT_TRUE(inputs.at(hashPrev).first.vSpent.empty()) << c.name;
        }
    }
}

// The cache of spent transactions lends a kept one only for the position it was read at and
// to one holder at a time, and keeps no more than its bound: past it, a transaction is left
// to be read again.
TEST(ParentTxCacheTest, LendsForTheSamePositionOnceAndStaysWithinItsBound) {
    auto parent = [](uint64_t nSeed, int nOutputs) {
        CTransaction tx;
        tx.nTime = 1000;
        tx.vin = {CTxIn(uint256(nSeed), 0)};
        tx.vout.assign(nOutputs, CTxOut(COIN, CScript() << OP_TRUE));
        return tx;
    };
    const CTransaction small = parent(1, 10), large = parent(2, 1000);
    const CDiskTxPos posSmall(1, 8, 100), posLarge(1, 8, 5000);
    // The cost is the serialized size plus a charge for each script. The small transaction has ten
    // output scripts and one input script, hence 11.
    const uint64_t nSmallCost = ::GetSerializeSize(small, SERIAL_DISK, CLIENT_VERSION) + 11 * ParentTxCache::kCostPerScript;

    // The slack of 100 is far too little for the large transaction with its thousand outputs, so
    // it cannot fit beside the small one.
    ParentTxCache cache(nSmallCost + 100);  // room for the small one only
    FetchedInputs inputs;
    inputs[small.GetHash()] = std::make_pair(CTxIndex(posSmall, 10), small);
    inputs[large.GetHash()] = std::make_pair(CTxIndex(posLarge, 1000), large);
    // Records that the hash of the small transaction is already known to be its map key. The cache
    // has to hand this on, which is what fHashIsKey reports when it is lent.
    inputs.vHashKnown.push_back(small.GetHash());
    const PendingIndexMap pending;
    cache.Keep(inputs, pending);
    EXPECT_EQ(cache.size(), 1u);
    EXPECT_EQ(cache.Cost(), nSmallCost);

    CTransaction lent;
    bool fHashIsKey = false;
    EXPECT_FALSE(cache.Lend(large.GetHash(), posLarge, lent, fHashIsKey)) << "past the bound";
    // The transaction is in the cache, but under posSmall. A request for another position must
    // miss, since a record that has moved may stand for other data.
    EXPECT_FALSE(cache.Lend(small.GetHash(), posLarge, lent, fHashIsKey)) << "another position";
    ASSERT_TRUE(cache.Lend(small.GetHash(), posSmall, lent, fHashIsKey));
    EXPECT_EQ(lent, small);
    EXPECT_TRUE(fHashIsKey);
    CTransaction again;
    // Only one holder may have it at a time, so a second request fails until the transaction comes
    // back through Keep.
    EXPECT_FALSE(cache.Lend(small.GetHash(), posSmall, again, fHashIsKey)) << "lent already";

    // Back from its holder, it is lent again, the cost counted once.
    FetchedInputs holder;
    holder[small.GetHash()] = std::make_pair(CTxIndex(posSmall, 10), lent);
    cache.Keep(holder, pending);
    // Adding the cost again on return would use up the bound bit by bit, although the cache held
    // nothing more.
    EXPECT_EQ(cache.Cost(), nSmallCost);
    EXPECT_TRUE(cache.Lend(small.GetHash(), posSmall, again, fHashIsKey));
    EXPECT_EQ(again, small);
}

TEST(ValueOut, BurnedOutputsAreCountedApart) {
    const CScript pay = CScript() << OP_TRUE;
    struct Case {
        std::vector<CTxOut> vout;
        int64_t nOut;
        int64_t nBurned;
    };
    // The second row has data after OP_RETURN and is still a burn: 1 COIN is paid and 3 units are
    // burned, and neither sum includes the other.
    const Case cases[] = {
        {{CTxOut(5 * COIN, CScript() << OP_RETURN)}, 0, 5 * COIN},
        {{CTxOut(COIN, pay), CTxOut(3, CScript() << OP_RETURN << std::vector<unsigned char>(4, 1))}, COIN, 3},
        {{CTxOut(3, CScript())}, 3, 0},                           // no script: never a burn
        {{CTxOut(0, CScript()), CTxOut(COIN, pay)}, COIN, 0},      // the empty marker adds nothing
        {{CTxOut(MAX_MONEY, pay)}, MAX_MONEY, 0},
    };
    for (const Case& c : cases) {
        CTransaction tx;
        tx.vout = c.vout;
        EXPECT_EQ(tx.GetValueOut(), c.nOut);
        EXPECT_EQ(tx.GetBurnedValue(), c.nBurned);
    }
    // Any value out of range stops both sums; each sum's own overflow stops only that one.
    for (const std::vector<CTxOut>& vout :
         {std::vector<CTxOut>{CTxOut(-1, pay)}, std::vector<CTxOut>{CTxOut(-1, CScript() << OP_RETURN)},
          std::vector<CTxOut>{CTxOut(MAX_MONEY + 1, pay)}}) {
        CTransaction tx;
        tx.vout = vout;
        EXPECT_THROW(tx.GetValueOut(), std::runtime_error);
        EXPECT_THROW(tx.GetBurnedValue(), std::runtime_error);
    }
    CTransaction paid;
    // Each value is in range, but the payments add up to MAX_MONEY + 1. The sum of burned outputs
    // skips both and stays at 0; the transaction below is the mirror image.
    paid.vout = {CTxOut(MAX_MONEY, pay), CTxOut(1, pay)};
    EXPECT_THROW(paid.GetValueOut(), std::runtime_error);
    EXPECT_EQ(paid.GetBurnedValue(), 0);
    CTransaction burned;
    burned.vout = {CTxOut(MAX_MONEY, CScript() << OP_RETURN), CTxOut(1, CScript() << OP_RETURN)};
    EXPECT_EQ(burned.GetValueOut(), 0);
    EXPECT_THROW(burned.GetBurnedValue(), std::runtime_error);
}

// The two failures are told apart by their text, so the exceptions are caught by hand;
// EXPECT_THROW would check the type only. ADD_FAILURE covers the path on which nothing is thrown.
TEST(GetOutputFor, ThrowsForWhatTheMapLacks) {
    CTransaction tx;
    FetchedInputs inputs = SyntheticInputs({COIN}, tx);
    EXPECT_EQ(tx.GetOutputFor(tx.vin[0], inputs).nValue, COIN);
    try {
        tx.GetOutputFor(CTxIn(uint256(uint64_t(9)), 0), inputs);
        ADD_FAILURE() << "no throw";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "CTransaction::GetOutputFor() : prevout.hash not found");
    }
    try {
        tx.GetOutputFor(CTxIn(tx.vin[0].prevout.hash, 1), inputs);
        ADD_FAILURE() << "no throw";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "CTransaction::GetOutputFor() : prevout.n out of range");
    }
}

TEST_F(TxInputs, ReadFromDiskThroughTheIndex) {
    const CTransaction& coinbase = chain->Mined().Coinbase(4);
    CTxDB txdb("r");
    CTransaction tx;
    CTxIndex txindex;
    ASSERT_TRUE(tx.ReadFromDisk(txdb, COutPoint(coinbase.GetHash(), 0), txindex));
    EXPECT_EQ(tx, coinbase);
    EXPECT_EQ(txindex.pos, chain->TxPos(4, 0));

    // The coinbase is found, but it has no output 1. The transaction must come back null, so a
    // caller who ignores the result does not go on with the one read just before.
    EXPECT_FALSE(tx.ReadFromDisk(txdb, COutPoint(coinbase.GetHash(), 1), txindex));
    EXPECT_TRUE(tx.IsNull());
    EXPECT_FALSE(tx.ReadFromDisk(txdb, COutPoint(uint256(uint64_t(5)), 0)));

    CTransaction viaOwnIndex;
    // This overload takes no database handle and finds the index by itself; the result has to be
    // the same.
    EXPECT_TRUE(viaOwnIndex.ReadFromDisk(COutPoint(coinbase.GetHash(), 0)));
    EXPECT_EQ(viaOwnIndex, coinbase);
}

TEST_F(TxInputs, DisconnectInputsClearsTheMarksAndTheOwnRecord) {
    const CTransaction spend = SpendCoinbase(1, MIN_TX_FEE);
    const uint256 hashPrev = chain->Mined().Coinbase(1).GetHash();
    const CDiskTxPos posSpend(1, 500, 600);
    PendingIndexMap pending;
    // Connects as a block would, so that the marks are collected in pending. Nothing has reached
    // the database yet.
    ASSERT_TRUE(FetchAndConnect(spend, chain->Index(12), true, false, &pending));

    CTxDB txdb("r+");
    // Writes the marks and the spend's own record, which gives the stored state that
    // DisconnectInputs has to undo. The check of the mark just before the call makes sure there is
    // something to clear.
    for (const auto& item : pending) ASSERT_TRUE(txdb.UpdateTxIndex(item.first, item.second));
    ASSERT_TRUE(txdb.AddTxIndex(spend, posSpend, 12));
    CTxIndex record;
    ASSERT_TRUE(txdb.ReadTxIndex(hashPrev, record));
    ASSERT_FALSE(record.vSpent[0].IsNull());

    EXPECT_TRUE(spend.DisconnectInputs(txdb));
    ASSERT_TRUE(txdb.ReadTxIndex(hashPrev, record));
    EXPECT_TRUE(record.vSpent[0].IsNull());
    EXPECT_FALSE(txdb.ContainsTx(spend.GetHash()));

    // Its own record already gone (a duplicate in a branch reorganised away): still fine.
    EXPECT_TRUE(spend.DisconnectInputs(txdb));
}

// Two ways to fail: the previous transaction has no index record, or it has one without the output
// named. One LogCapture spans both calls, so both texts are looked for at the end.
TEST_F(TxInputs, DisconnectInputsFailures) {
    CTxDB txdb("r+");
    CTransaction unknownPrev;
    unknownPrev.vin = {CTxIn(uint256(uint64_t(77)), 0)};
    unknownPrev.vout = {Pay(COIN, NewKey())};
    LogCapture log;
    EXPECT_FALSE(unknownPrev.DisconnectInputs(txdb));

    CTransaction beyond;
    beyond.vin = {CTxIn(chain->Mined().Coinbase(2).GetHash(), 4)};
    beyond.vout = {Pay(COIN, NewKey())};
    EXPECT_FALSE(beyond.DisconnectInputs(txdb));
    const std::string text = log.Text();
    EXPECT_TRUE(Contains(text, "ERROR: DisconnectInputs() : ReadTxIndex failed")) << text;
    EXPECT_TRUE(Contains(text, "ERROR: DisconnectInputs() : prevout.n out of range")) << text;
}

namespace {

// A block holding prev after a filler transaction, written within the caller's scope of
// shared handles with its hashes frozen, after a first block (the scope's first write is
// placed by the stream and not kept): returns where prev lies.
CDiskTxPos WriteFrozenBlockHolding(const CTransaction& prev) {
    CBlock opener;
    opener.vtx.resize(1);
    unsigned int nFile = 0, nPos = 0;
    EXPECT_TRUE(opener.WriteToDisk(nFile, nPos));
    CBlock block;
    block.nTime = prev.nTime;
    CTransaction filler;
    filler.vin = {CTxIn(uint256(77), 0)};
    filler.vout = {CTxOut(1, CScript() << OP_TRUE)};
    block.vtx = {filler, prev};
    // The hashes must be frozen before the write and stay so during it, because that is what lets
    // a later read return the transaction together with its hash.
    FrozenBlockHashes frozen(block);
    EXPECT_TRUE(block.WriteToDisk(nFile, nPos));
    // The transaction starts after the block header, the count of transactions and the filler. A
    // count of 2 takes one byte, so the offset is nPos + HEADER_SIZE + 1 + the size of the filler.
    // nPos is the one set by the second write.
    const unsigned int nTxPos = nPos + CBlock::HEADER_SIZE + GetSizeOfCompactSize(block.vtx.size()) +
                                ::GetSerializeSize(filler, SERIAL_DISK, SERIAL_DEFAULT_VERSION);
    return CDiskTxPos(nFile, nPos, nTxPos);
}

}  // namespace

// A spent transaction read from a block just written comes with its hash, which the
// connection then takes instead of hashing it again; but only where it is the hash the
// index record is kept under. A record that points at another transaction is still refused
// as it always was, though that transaction's script would let the spend through.
TEST_F(TxInputs, HashesKnownFromTheWriteAreTakenOnlyForTheirOwnRecord) {
    // Has to be open before the block is written and until the last fetch, since the hashes
    // learned in the write are kept within this scope.
    ScopedBlockFileReads sharedReads;
    CTransaction prev;
    prev.nTime = 1000;
    prev.vin = {CTxIn(uint256(4242), 0)};
    prev.vout = {CTxOut(5 * COIN, CScript() << OP_TRUE)};
    const CDiskTxPos pos = WriteFrozenBlockHolding(prev);
    const uint256 hashOther(4343);
    {
        CTxDB writer("r+");
        // Both records point to the same place, but only this one is filed under the hash of the
        // transaction that lies there. The scope closes the writer before the fetches begin.
        ASSERT_TRUE(writer.UpdateTxIndex(prev.GetHash(), CTxIndex(pos, 1)));
        ASSERT_TRUE(writer.UpdateTxIndex(hashOther, CTxIndex(pos, 1)));  // a record gone wrong
    }
    for (const uint256& hashSpent : {prev.GetHash(), hashOther}) {
        CTransaction spend;
        spend.nTime = 2000;
        spend.vin = {CTxIn(hashSpent, 0)};
        spend.vout = {CTxOut(5 * COIN - MIN_TX_FEE, CScript() << OP_TRUE)};
        FetchedInputs inputs;
        bool fInvalid = false;
        ASSERT_TRUE(Fetch(spend, true, false, inputs, fInvalid));
        // The fetch returns the same body for both hashes and does not complain, so telling them
        // apart is left to the known hash and to ConnectInputs.
        ASSERT_EQ(inputs.at(hashSpent).second, prev);
        const bool fOwnRecord = hashSpent == prev.GetHash();
        EXPECT_EQ(inputs.HashKnown(hashSpent), fOwnRecord);
        PendingIndexMap pending;
        CTxDB txdb("r");
        LogCapture log;
        // The output is locked with OP_TRUE and the fee is exactly MIN_TX_FEE, so scripts and
        // amounts would pass for both records. Only the comparison of the hash with the record's
        // key can refuse the second.
        EXPECT_EQ(spend.ConnectInputs(txdb, inputs, pending, CDiskTxPos(1, 500, 600), nullptr, true, false), fOwnRecord);
        // The other record names a place holding another transaction: the store is damaged
        // there, which says nothing of the spend, so the spend is neither refused as invalid
        // nor scored against its sender.
        EXPECT_EQ(txdb.HadReadFailure(), !fOwnRecord);
        if (!fOwnRecord) {
            EXPECT_TRUE(Contains(log.Text(), "the block file holds another transaction than")) << log.Text();
            EXPECT_FALSE(Contains(log.Text(), "VerifySignature failed")) << log.Text();
            EXPECT_EQ(spend.nMisbehaviour, 0);
            // The handle also keeps what kind of damage was met and in which file, so the caller
            // can act on the store instead of blaming the block.
            EXPECT_EQ(txdb.DamageFound().kind, BlockStoreDamaged::BLOCK_FILE);
            EXPECT_EQ(txdb.DamageFound().path, BlockFilePath(pos.nFile));
        }
    }
}
