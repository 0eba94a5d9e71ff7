/*
 * Checks how a wallet transaction is split into list rows and how a row's status is worked out.
 * Hand-built transactions go through the wallet and decomposeTransaction(), and the rows are
 * compared with tables of expected values. The status table and the sort key test skip the split:
 * they fill in a bare record, call updateStatus() with a wallet transaction and read the result.
 * Mocked time and the wallet's request counts are shared state, so the status table sets both
 * before it reads a status.
 */
#include <gtest/gtest.h>

#include <QList>

#include <vector>

#include "chain/chainstate.h"
#include "crypto/base58.h"
#include "gui/models/transactionrecord.h"
#include "support/timedata.h"
#include "wallet/wallet.h"
#include "wallet/wallet_fixture.h"

namespace {

typedef TransactionRecord TR;
typedef TransactionRecordStatus TS;

// Hand-made transactions over the spendable test wallet: the decomposition reads only what
// the wallet owns and what the inputs spent, so none of them needs a signature.
class TransactionRecordTest : public SpendableWalletTest {
protected:
    // The foreign keys are not given to the wallet, so outputs to them count as payments out. Both
    // own keys are, but only one is in the address book; an own output without an entry there is
    // treated as change, which the expected amounts rely on.
    void SetUp() override
    {
        SpendableWalletTest::SetUp();
        foreignA.MakeNewKey(true);
        foreignB.MakeNewKey(true);
        LOCK(wallet->cs_wallet);
        ownChange.MakeNewKey(true);
        ASSERT_TRUE(wallet->AddKey(ownChange));
        ownLabelled.MakeNewKey(true);
        ASSERT_TRUE(wallet->AddKey(ownLabelled));
        ASSERT_TRUE(wallet->SetAddressBookName(ownLabelled.GetPubKey().GetID(), "savings"));
    }
    void TearDown() override
    {
        // Mocked time is global and would otherwise leak into later tests.
        SetMockTime(0);
        SpendableWalletTest::TearDown();
    }

    static CScript To(const CKey& key) { return GetScriptForDestination(key.GetPubKey().GetID()); }
    static std::string Addr(const CKey& key) { return KeyAddress(key); }
    CTxIn FromBlock(int h) const { return CTxIn(COutPoint(chain->Mined().Coinbase(h).GetHash(), 0)); }

    // Adds tx to the wallet and returns its rows.
    QList<TR> Rows(const CTransaction& tx)
    {
        LOCK2(cs_main, wallet->cs_wallet);
        CWalletTx wtx(wallet.get(), tx);
        wtx.nReceivedTime = (unsigned int)GetAdjustedTime();
        EXPECT_TRUE(wallet->AddToWallet(wtx));
        return TR::decomposeTransaction(wallet.get(), Stored(tx.GetHash()));
    }

    CKey foreignA, foreignB, ownChange, ownLabelled;
};

TEST_F(TransactionRecordTest, DecompositionTable)
{
    const int64_t V = Reward(1);
    const int64_t fee = 10000;
    CScript burn;
    burn << OP_RETURN;

    struct Case {
        const char* name;
        std::vector<CTxIn> vin;
        std::vector<CTxOut> vout;
        // Expected rows: type, address, debit, credit.
        std::vector<std::tuple<int, std::string, int64_t, int64_t>> rows;
    };
    // The two coinstake outputs add up to Reward(2) + 5 coins whatever half is, so rounding in
    // this division cannot disturb the expected credit.
    const int64_t half = V / 2;
    // The fee goes on the first row of a send: paying 2 and 1 coins with a fee of 10000 gives
    // debits of 2 coins + 10000 and of 1 coin. A payment to self leaves its 1 coin of change out
    // of both sides: V - 1 coin out, V - fee - 1 coin in. Some cases spend the same reward again,
    // which works because the rows do not depend on the coin being unspent.
    std::vector<Case> cases = {
        {"send with change first",
         {FromBlock(1)},
         {CTxOut(V - 3 * COIN - fee, To(ownChange)), CTxOut(2 * COIN, To(foreignA)), CTxOut(COIN, To(foreignB))},
         {{TR::TypeSentToAddress, Addr(foreignA), -(2 * COIN + fee), 0}, {TR::TypeSentToAddress, Addr(foreignB), -COIN, 0}}},
        {"OP_RETURN send with change",
         {FromBlock(2)},
         {CTxOut(Reward(2) - COIN - fee, To(ownChange)), CTxOut(COIN, burn)},
         {{TR::TypeSentToOther, "", -(COIN + fee), 0}}},
        {"mixed inputs",
         {FromBlock(3), CTxIn(COutPoint(uint256(12345), 0))},
         {CTxOut(COIN, To(foreignA))},
         {{TR::TypeOther, "", -Reward(3), 0}}},
        {"to self, one change and one labelled output",
         {FromBlock(1)},
         {CTxOut(COIN, To(ownChange)), CTxOut(V - COIN - fee, To(ownLabelled))},
         {{TR::TypeSentToSelf, "", COIN - V, V - fee - COIN}}},
        {"coinstake paying two own outputs",
         {FromBlock(2)},
         {CTxOut(0, CScript()), CTxOut(half + 3 * COIN, To(ownChange)), CTxOut(Reward(2) - half + 2 * COIN, To(ownChange))},
         // Not yet mature: its credit is 0, so the row carries value out minus debit.
         {{TR::TypeMined, Addr(ownChange), 0, 5 * COIN}}},
        {"received from a foreign payer",
         {CTxIn(COutPoint(uint256(777), 1))},
         {CTxOut(4 * COIN, To(foreignA)), CTxOut(3 * COIN, To(ownLabelled))},
         {{TR::TypeReceivedWithAddress, Addr(ownLabelled), 0, 3 * COIN}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CTransaction tx;
        tx.nTime = chain->Tip()->nTime;
        tx.vin = c.vin;
        tx.vout = c.vout;
        const QList<TR> rows = Rows(tx);
        // Stops on a wrong count, as the loop below could otherwise index past the end of the
        // rows.
        ASSERT_EQ((size_t)rows.size(), c.rows.size());
        for (size_t i = 0; i < c.rows.size(); i++) {
            SCOPED_TRACE(i);
            EXPECT_EQ(rows[i].hash, tx.GetHash());
            // The index counts rows, not outputs: in the first case the payment to foreignA is
            // vout[1] but row 0, because change gets no row.
            EXPECT_EQ(rows[i].outputIndex, (int)i);
            EXPECT_EQ(rows[i].type, std::get<0>(c.rows[i]));
            EXPECT_EQ(rows[i].address, std::get<1>(c.rows[i]));
            EXPECT_EQ(rows[i].debit, std::get<2>(c.rows[i]));
            EXPECT_EQ(rows[i].credit, std::get<3>(c.rows[i]));
        }
    }
}

TEST_F(TransactionRecordTest, CoinbaseIsOneMinedRowAndHiddenOutsideTheMainChain)
{
    LOCK2(cs_main, wallet->cs_wallet);
    const CWalletTx& wtx = Stored(chain->Mined().Coinbase(5).GetHash());
    const QList<TR> rows = TR::decomposeTransaction(wallet.get(), wtx);
    ASSERT_EQ(rows.size(), 1);
    EXPECT_EQ(rows[0].type, TR::TypeMined);
    // Block 5 has 8 confirmations at height 12, too few to spend, yet the row carries the whole
    // reward.
    EXPECT_EQ(rows[0].credit, Reward(5));
    EXPECT_TRUE(TR::showTransaction(wtx));

    CWalletTx orphan(wtx);
    orphan.hashBlock = uint256(99);
    EXPECT_FALSE(TR::showTransaction(orphan));
}

TEST_F(TransactionRecordTest, StatusTable)
{
    LOCK2(cs_main, wallet->cs_wallet);
    const int64_t now = chain->Tip()->nTime + 100;
    SetMockTime(now);

    struct Case {
        const char* name;
        int type;
        int coinbaseHeight;  // the row is of that block's coinbase; 0 for a new transaction
        unsigned int lockTime;
        int64_t receivedAgo;
        bool asked;  // a peer asked for it
        int state;
        // Blocks or a time, depending on the state. A lock at height 12 with the tip at 12 still
        // waits for 1 block: 12 - 12 + 1.
        int64_t openFor;
    };
    const int tip = chain->TipHeight();  // 12
    // The cases also fix which rule wins: an unmet lock time is reported before the missing block
    // is, and a request count of zero after ten minutes gives offline even at twelve
    // confirmations. For a mined row that zero no longer matters once the reward has matured.
    const Case cases[] = {
        {"height lock at the best height", TR::TypeSentToAddress, 0, (unsigned int)tip, 0, true, TS::StatusOpenForBlocks, 1},
        {"date lock in the future", TR::TypeSentToAddress, 0, (unsigned int)now + 3600, 0, true,
         TS::StatusOpenUntilDate, now + 3600},
        // Neither in a block nor in the memory pool: depth -1, which wins over the age rule.
        {"in no block and not pooled", TR::TypeSentToAddress, 0, 0, 600, false, TS::StatusConflicted, 0},
        {"one confirmation", TR::TypeReceivedWithAddress, tip, 0, 0, true, TS::StatusConfirming, 0},
        {"twelve confirmations, ten minutes old, never asked for", TR::TypeSentToAddress, 1, 0, 600, false,
         TS::StatusOffline, 0},
        {"twelve confirmations, asked for", TR::TypeSentToAddress, 1, 0, 600, true, TS::StatusConfirmed, 0},
        {"mined and matured", TR::TypeMined, 1, 0, 600, false, TS::StatusConfirmed, 0},
        {"mined, immature, never asked for", TR::TypeMined, tip, 0, 600, false, TS::StatusNotRelayed, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CWalletTx wtx(wallet.get());
        if (c.coinbaseHeight) {
            wtx = Stored(chain->Mined().Coinbase(c.coinbaseHeight).GetHash());
            // A coinbase travels with its block, so its count is kept under the block's hash, and
            // a new transaction's under its own. Zero means tracked but not asked for, which
            // differs from having no entry.
            wallet->mapRequests[wtx.hashBlock] = c.asked ? 1 : 0;
        } else {
            CTransaction tx;
            tx.nTime = chain->Tip()->nTime;
            tx.nLockTime = c.lockTime;
            tx.vin.push_back(CTxIn(COutPoint(uint256(4242), 0)));
            tx.vin[0].nSequence = 0;  // a lock time only binds with a sequence below the maximum
            tx.vout.push_back(CTxOut(COIN, scriptMine));
            wtx = CWalletTx(wallet.get(), tx);
            wallet->mapRequests[tx.GetHash()] = c.asked ? 1 : 0;
        }
        wtx.nReceivedTime = (unsigned int)(now - c.receivedAgo);
        TR rec(wtx.GetHash(), now);
        // Set by hand because the status rules depend on the type; this lets the table treat a
        // coinbase as an ordinary payment too.
        rec.type = c.type;
        rec.updateStatus(wtx);
        EXPECT_EQ(rec.status.state, c.state);
        EXPECT_EQ(rec.status.openFor, c.openFor);
        EXPECT_EQ(rec.status.heightSeen, nBestHeight);
        EXPECT_FALSE(rec.statusUpdateNeeded());
    }
}

TEST_F(TransactionRecordTest, ImmatureRewardAndItsSortKeyAndTxId)
{
    LOCK2(cs_main, wallet->cs_wallet);
    const CWalletTx& wtx = Stored(chain->Mined().Coinbase(8).GetHash());
    QList<TR> rows = TR::decomposeTransaction(wallet.get(), wtx);
    ASSERT_EQ(rows.size(), 1);
    rows[0].updateStatus(wtx);
    EXPECT_EQ(rows[0].status.state, TS::StatusImmature);
    EXPECT_EQ(rows[0].status.depth, 5);
    EXPECT_EQ(rows[0].status.maturesIn, wtx.GetBlocksToMaturity());
    EXPECT_GT(rows[0].status.maturesIn, 0);
    EXPECT_FALSE(rows[0].status.inBalance);
    // Height, coinbase flag, received time and row index, zero-padded so that text order follows
    // the numbers.
    EXPECT_EQ(rows[0].status.sortKey, strprintf("%010d-%01d-%010u-%03d", 8, 1, wtx.nReceivedTime, 0));

    TR second(wtx.GetHash(), 0);
    second.outputIndex = 1;
    EXPECT_EQ(second.getTxID(), wtx.GetHash().ToString() + "-001");
}

// The status order as numbers is the order of the texts, also across the row index's
// three digits (where the text's order is not the numbers' and the texts decide).
TEST_F(TransactionRecordTest, SortKeyNumbersOrderAsTheTexts)
{
    LOCK2(cs_main, wallet->cs_wallet);
    std::vector<TS> statuses;
    for (int nHeight : {8, 2, 12}) {
        CWalletTx wtx = Stored(chain->Mined().Coinbase(nHeight).GetHash());
        // 999 and 1000 differ in digit count, and 4294967295, the largest 32-bit value, fills all
        // ten digits of its field.
        for (unsigned int nReceived : {0u, 999u, 1000u, 4294967295u}) {
            wtx.nReceivedTime = nReceived;
            for (int nIndex : {0, 9, 999, 1000, 1023, 1024, 5000}) {
                TR rec(wtx.GetHash(), 0);
                rec.outputIndex = nIndex;
                rec.updateStatus(wtx);
                // Past 999 the index outgrows its three padded digits: as text, 1000 sorts before
                // 999, so such a key is not packed.
                EXPECT_EQ(rec.status.fSortKeyPacked, nIndex <= 999) << nIndex;
                statuses.push_back(rec.status);
            }
        }
    }
    CWalletTx offChain = Stored(chain->Mined().Coinbase(3).GetHash());
    offChain.hashBlock = uint256(77);  // no such block: the height sorts last
    TR unconfirmed(offChain.GetHash(), 0);
    unconfirmed.updateStatus(offChain);
    statuses.push_back(unconfirmed.status);
    // The loops above give 3 x 4 x 7 = 84 statuses, and the off-chain one makes 85. Pairing each
    // with all of them mixes packed and unpacked keys in both orders and compares each status with
    // itself, where neither side may be less.
    for (const TS& a : statuses)
        for (const TS& b : statuses) ASSERT_EQ(a.SortKeyLess(b), a.sortKey < b.sortKey) << a.sortKey << " " << b.sortKey;
}

}  // namespace
