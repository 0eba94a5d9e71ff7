// A block that joins the best chain takes out of the memory pool not only its own
// transactions but every pooled one that spends a coin the block spends otherwise, with
// what the pool holds on top of those: whether the block extends the tip or comes with a
// reorganisation. A conflicted payment left pooled could never confirm, and would show as
// merely unconfirmed.
#include <gtest/gtest.h>

#include <vector>

#include "chain_switch_fixture.h"

namespace {

class MempoolConflictTest : public ChainSwitchTest {
protected:
    // In the pool: a payment from coinbase 1 and its child, and an unrelated payment from
    // coinbase 2. The block's spend pays coinbase 1 elsewhere.
    void PoolPayments() {
        const CTransaction& cb1 = chain->Mined().Coinbase(1);
        const CTransaction& cb2 = chain->Mined().Coinbase(2);
        const CKey& key1 = chain->Mined().Key(1);
        txPayment = MakeSignedSpend(cb1, 0, key1, {CTxOut(cb1.vout[0].nValue - CENT, PayToKeyHash(key1))});
        txChild = MakeSignedSpend(txPayment, 0, key1, {CTxOut(txPayment.vout[0].nValue - CENT, PayToKeyHash(key1))});
        txUnrelated = MakeSignedSpend(cb2, 0, chain->Mined().Key(2),
                                      {CTxOut(cb2.vout[0].nValue - CENT, PayToKeyHash(chain->Mined().Key(2)))});
        CKey keyElsewhere;
        keyElsewhere.MakeNewKey(true);
        txElsewhere = MakeSignedSpend(cb1, 0, key1, {CTxOut(cb1.vout[0].nValue - 2 * CENT, PayToKeyHash(keyElsewhere))});
        LOCK(mempool.cs);
        for (const CTransaction* ptx : {&txPayment, &txChild, &txUnrelated}) mempool.addUnchecked(ptx->GetHash(), *ptx);
    }
    void ExpectOnlyTheUnrelatedPaymentPooled() {
        EXPECT_FALSE(mempool.exists(txPayment.GetHash())) << "the conflicted payment";
        EXPECT_FALSE(mempool.exists(txChild.GetHash())) << "what spends it";
        EXPECT_FALSE(mempool.exists(txElsewhere.GetHash())) << "the block's own spend";
        EXPECT_TRUE(mempool.exists(txUnrelated.GetHash())) << "a payment the block leaves alone";
        EXPECT_EQ(mempool.size(), 1u);
        LOCK(mempool.cs);
        EXPECT_EQ(mempool.mapNextTx.size(), txUnrelated.vin.size()) << "no spent-outpoint entry left behind";
    }

    CTransaction txPayment, txChild, txUnrelated, txElsewhere;
};

}  // namespace

TEST_F(MempoolConflictTest, ABlockExtendingTheTipRemovesTheConflictsOfItsSpends) {
    Install(12);
    ClockAfter(chain->Tip()->nTime + 2 * MinedChain::kDefaultSpacing);
    PoolPayments();
    bool fResult = false;
    const CBlockIndex* pindex13 = Add(Mine(chain->Tip(), {txElsewhere}), &fResult);
    ASSERT_TRUE(fResult);
    ASSERT_EQ(pindexBest, pindex13);
    ExpectOnlyTheUnrelatedPaymentPooled();
}

TEST_F(MempoolConflictTest, AReorganisationRemovesTheConflictsOfTheNewBranchsSpends) {
    Install(12);
    ClockAfter(chain->Tip()->nTime + 2 * MinedChain::kDefaultSpacing);
    CBlockIndex* pindex11 = chain->Index(11);
    PoolPayments();
    CBlockIndex* pindexSide12 = Add(Mine(pindex11));
    ASSERT_NE(pindexSide12, nullptr);
    bool fResult = false;
    const CBlockIndex* pindexSide13 = Add(Mine(pindexSide12, {txElsewhere}), &fResult);
    ASSERT_TRUE(fResult);
    ASSERT_EQ(pindexBest, pindexSide13);
    ExpectOnlyTheUnrelatedPaymentPooled();
}
