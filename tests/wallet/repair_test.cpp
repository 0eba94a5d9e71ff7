// The spent-flag repairs against hand-written index records: which outputs they judge,
// which transactions they skip, and the passes of ReacceptWalletTransactions.
#include <gtest/gtest.h>

#include <vector>

#include "chain/chainstate.h"
#include "chain/mempool.h"
#include "chain/txdb.h"
#include "wallet/wallet.h"
#include "wallet_fixture.h"

namespace {

// The wallet of WalletChainTest (key 1) with the coinbase of block 1, and a foreign key.
class RepairTest : public WalletChainTest {
protected:
    void SetUp() override {
        WalletChainTest::SetUp();
        foreign.MakeNewKey(true);
        scriptForeign = PayToKeyHash(foreign);
        LOCK2(cs_main, wallet->cs_wallet);
        // The rescans look at the whole chain, whose blocks predate the key's creation.
        wallet->nEarliestKeyTime = 1;
        ASSERT_TRUE(wallet->AddToWalletIfInvolvingMe(chain->Mined().Coinbase(1), &chain->Mined().Block(1), true));
    }

    // Writes an index record for hash whose spent list has an entry per flag (true: spent).
    static void WriteIndex(const uint256& hash, const std::vector<bool>& vSpent) {
        CTxIndex txindex(CDiskTxPos(1, 1, 1), vSpent.size());
        for (size_t i = 0; i < vSpent.size(); i++)
            if (vSpent[i]) txindex.vSpent[i] = CDiskTxPos(1, 2, 3 + (unsigned int)i);
        CTxDB txdb("r+");
        ASSERT_TRUE(txdb.UpdateTxIndex(hash, txindex));
    }
    // A wallet transaction not in any block, with the given outputs.
    CWalletTx& AddUnplaced(std::vector<CTxOut> vout, bool fCoinstake = false) {
        CTransaction tx;
        tx.nTime = chain->Tip()->nTime;
        tx.vin.push_back(CTxIn(COutPoint(uint256(nSalt++), 0)));
        if (fCoinstake) vout.insert(vout.begin(), CTxOut(0, CScript()));
        tx.vout = vout;
        EXPECT_TRUE(wallet->AddToWallet(CWalletTx(wallet.get(), tx)));
        return wallet->mapWallet.at(tx.GetHash());
    }

    CKey foreign;
    CScript scriptForeign;
    uint64_t nSalt = 1000;
};

}  // namespace

TEST_F(RepairTest, AnOutputBeyondTheIndexsSpentListIsUnspent) {
    LOCK2(cs_main, wallet->cs_wallet);
    const uint256 hash = chain->Mined().Coinbase(1).GetHash();
    CWalletTx& wtx = wallet->mapWallet.at(hash);
    wtx.MarkSpent(0);
    WriteIndex(hash, {});
    int nMismatch = -1;
    int64_t nInQuestion = -1;
    wallet->FixSpentCoins(nMismatch, nInQuestion, true);
    EXPECT_EQ(nMismatch, 1);
    EXPECT_EQ(nInQuestion, wtx.vout[0].nValue);
    EXPECT_TRUE(wtx.IsSpent(0)) << "checking changes nothing";
    wallet->FixSpentCoins(nMismatch, nInQuestion, false);
    EXPECT_FALSE(wtx.IsSpent(0));
}

// The index knows nothing of payments still in the memory pool: a coin one of them spends is
// spent, whatever the index says, and neither reported nor repaired as lost.
TEST_F(RepairTest, ACoinAPooledPaymentSpendsIsNotLost) {
    LOCK2(cs_main, wallet->cs_wallet);
    const uint256 hash = chain->Mined().Coinbase(1).GetHash();
    CWalletTx& wtx = wallet->mapWallet.at(hash);
    WriteIndex(hash, {false});
    CTransaction payment;
    payment.vin.push_back(CTxIn(COutPoint(hash, 0)));
    payment.vout.push_back(CTxOut(COIN, scriptForeign));
    ASSERT_TRUE(wallet->AddToWalletIfInvolvingMe(payment, nullptr, true));
    ASSERT_TRUE(wtx.IsSpent(0));
    {
        LOCK(mempool.cs);
        mempool.addUnchecked(payment.GetHash(), payment);
    }
    int nMismatch = -1;
    int64_t nInQuestion = -1;
    for (bool fCheckOnly : {true, false}) {
        wallet->FixSpentCoins(nMismatch, nInQuestion, fCheckOnly);
        EXPECT_EQ(nMismatch, 0) << fCheckOnly;
        EXPECT_EQ(nInQuestion, 0) << fCheckOnly;
        EXPECT_TRUE(wtx.IsSpent(0)) << fCheckOnly;
    }
    // Once the pool has dropped the payment, the coin is lost as before.
    mempool.remove(payment);
    wallet->FixSpentCoins(nMismatch, nInQuestion, false);
    EXPECT_EQ(nMismatch, 1);
    EXPECT_FALSE(wtx.IsSpent(0));
}

TEST_F(RepairTest, ReacceptMarksOnlyTheWalletsOwnOutputsAndSkipsSpentCoinstakesByOutputOne) {
    LOCK2(cs_main, wallet->cs_wallet);
    CWalletTx& wtxMixed = AddUnplaced({CTxOut(COIN, scriptMine), CTxOut(COIN, scriptForeign)});
    WriteIndex(wtxMixed.GetHash(), {true, true});

    // A coinstake whose stake output is spent is not looked at again, even though the
    // index shows its second stake output spent as well.
    CWalletTx& wtxStake = AddUnplaced({CTxOut(COIN, scriptMine), CTxOut(COIN, scriptMine)}, true);
    ASSERT_TRUE(wtxStake.IsCoinstakeTx());
    wtxStake.MarkSpent(1);
    WriteIndex(wtxStake.GetHash(), {true, true, true});

    wallet->ReacceptWalletTransactions();
    EXPECT_TRUE(wtxMixed.IsSpent(0));
    EXPECT_FALSE(wtxMixed.IsSpent(1)) << "a foreign output is not the wallet's to mark";
    EXPECT_FALSE(wtxStake.IsSpent(2));
}

TEST_F(RepairTest, MintedTransactionsOutsideTheIndexAreNotOfferedAgain) {
    LOCK2(cs_main, wallet->cs_wallet);
    // A valid spend of coinbase 2 travels as the supporting transaction: offering the
    // carrier offers it to the memory pool first.
    const CTransaction& cb2 = chain->Mined().Coinbase(2);
    const CTransaction txSupport =
        MakeSignedSpend(cb2, 0, chain->Mined().Key(2), {CTxOut(cb2.vout[0].nValue - CENT, scriptForeign)});
    CWalletTx& wtxStake = AddUnplaced({CTxOut(COIN, scriptMine)}, true);
    wtxStake.vtxSupporting.push_back(CMerkleTx(txSupport));
    wallet->ReacceptWalletTransactions();
    EXPECT_FALSE(mempool.exists(txSupport.GetHash())) << "a coinstake outside the index is never re-offered";

    CWalletTx& wtxPlain = AddUnplaced({CTxOut(COIN, scriptMine)});
    wtxPlain.vtxSupporting.push_back(CMerkleTx(txSupport));
    wallet->ReacceptWalletTransactions();
    EXPECT_TRUE(mempool.exists(txSupport.GetHash())) << "an ordinary one is";
}

TEST_F(RepairTest, APassWhoseRescanAddsTransactionsIsFollowedByAnother) {
    // Block 13 pays the wallet from a foreign coin; the wallet does not know it yet, and its
    // index record says the payment was spent since.
    const CTransaction& cb5 = chain->Mined().Coinbase(5);
    const CTransaction txPay =
        MakeSignedSpend(cb5, 0, chain->Mined().Key(5), {CTxOut(cb5.vout[0].nValue - CENT, scriptMine)});
    ASSERT_TRUE(chain->MineAndAppend({txPay}));
    WriteIndex(txPay.GetHash(), {true});
    // The first pass finds coinbase 1 spent, rescans and so meets the payment; only a
    // second pass can mark it.
    WriteIndex(chain->Mined().Coinbase(1).GetHash(), {true});
    LOCK2(cs_main, wallet->cs_wallet);
    wallet->ReacceptWalletTransactions();
    ASSERT_EQ(wallet->mapWallet.count(txPay.GetHash()), 1u);
    EXPECT_TRUE(wallet->mapWallet.at(txPay.GetHash()).IsSpent(0));
}

// A node killed after it stored a block and before it dealt with the payment of its own
// that the block conflicts with: at the next start the pool refuses the payment, and the
// payment's other coins, which nothing spends, are the wallet's to spend again. Left marked
// spent, they were lost to the balance (nine coins, 33 KUVAR, after one such kill); the coin
// the chain spent stays spent.
TEST_F(RepairTest, APaymentTheChainConflictsWithGivesBackItsOtherCoinsAtReaccept) {
    const CTransaction& cb5 = chain->Mined().Coinbase(5);
    const CTransaction txPay =
        MakeSignedSpend(cb5, 0, chain->Mined().Key(5), {CTxOut(cb5.vout[0].nValue - CENT, scriptMine)});
    ASSERT_TRUE(chain->MineAndAppend({txPay}));
    LOCK2(cs_main, wallet->cs_wallet);
    ASSERT_TRUE(wallet->AddToWalletIfInvolvingMe(txPay, &chain->Mined().Block(chain->Mined().Height()), true));
    const uint256 hashCoinbase = chain->Mined().Coinbase(1).GetHash();
    WriteIndex(hashCoinbase, {true});  // spent by a transaction of the block, not the wallet's
    WriteIndex(txPay.GetHash(), {false});

    CTransaction payment;
    payment.nTime = chain->Tip()->nTime;
    payment.vin.push_back(CTxIn(COutPoint(hashCoinbase, 0)));
    payment.vin.push_back(CTxIn(COutPoint(txPay.GetHash(), 0)));
    payment.vout.push_back(CTxOut(COIN, scriptForeign));
    ASSERT_TRUE(wallet->AddToWallet(CWalletTx(wallet.get(), payment)));
    CWalletTx& wtxCoinbase = wallet->mapWallet.at(hashCoinbase);
    CWalletTx& wtxPaid = wallet->mapWallet.at(txPay.GetHash());
    ASSERT_TRUE(wtxCoinbase.IsSpent(0) && wtxPaid.IsSpent(0));

    wallet->ReacceptWalletTransactions();
    EXPECT_FALSE(mempool.exists(payment.GetHash()));
    EXPECT_TRUE(wtxCoinbase.IsSpent(0)) << "the chain spent it";
    EXPECT_FALSE(wtxPaid.IsSpent(0)) << "nothing spends it now";
    int nMismatch = -1;
    int64_t nInQuestion = -1;
    wallet->FixSpentCoins(nMismatch, nInQuestion, true);
    EXPECT_EQ(nMismatch, 0);
}

// A coinstake of a branch the chain left while the wallet was not told: a backup made on
// that branch and restored on a node that never saw it, or a node stopped between the
// switch and the wallet's part of it. The coins it staked that nothing spends on the chain
// are the wallet's to spend and stake again; those the chain spent stay spent. Its own
// outputs exist nowhere, whatever their flags say.
TEST_F(RepairTest, ACoinstakeOutsideTheChainGivesBackTheCoinsNothingSpendsAtReaccept) {
    const CTransaction& cb5 = chain->Mined().Coinbase(5);
    const CTransaction txPay =
        MakeSignedSpend(cb5, 0, chain->Mined().Key(5), {CTxOut(cb5.vout[0].nValue - CENT, scriptMine),
                                                        CTxOut(CENT / 2, scriptMine)});
    ASSERT_TRUE(chain->MineAndAppend({txPay}));
    LOCK2(cs_main, wallet->cs_wallet);
    ASSERT_TRUE(wallet->AddToWalletIfInvolvingMe(txPay, &chain->Mined().Block(chain->Mined().Height()), true));
    const uint256 hashCoinbase = chain->Mined().Coinbase(1).GetHash();
    WriteIndex(hashCoinbase, {true});     // the winning branch staked it as well
    WriteIndex(txPay.GetHash(), {false, false});

    // Staked on the branch that lost, its stake output since spent there (restaked or paid).
    CTransaction stake;
    stake.nTime = chain->Tip()->nTime;
    stake.vin.push_back(CTxIn(COutPoint(hashCoinbase, 0)));
    stake.vin.push_back(CTxIn(COutPoint(txPay.GetHash(), 0)));
    stake.vout.push_back(CTxOut(0, CScript()));
    stake.vout.push_back(CTxOut(3 * COIN, scriptMine));
    ASSERT_TRUE(stake.IsCoinstakeTx());
    ASSERT_TRUE(wallet->AddToWallet(CWalletTx(wallet.get(), stake)));
    // A payment of that branch spent the stake's output together with a coin of the chain.
    CTransaction txLostPay;
    txLostPay.nTime = stake.nTime;
    txLostPay.vin.push_back(CTxIn(COutPoint(stake.GetHash(), 1)));
    txLostPay.vin.push_back(CTxIn(COutPoint(txPay.GetHash(), 1)));
    txLostPay.vout.push_back(CTxOut(3 * COIN, scriptMine));
    ASSERT_TRUE(wallet->AddToWallet(CWalletTx(wallet.get(), txLostPay)));
    CWalletTx& wtxStake = wallet->mapWallet.at(stake.GetHash());
    wtxStake.MarkSpent(1);
    CWalletTx& wtxCoinbase = wallet->mapWallet.at(hashCoinbase);
    CWalletTx& wtxPaid = wallet->mapWallet.at(txPay.GetHash());
    ASSERT_TRUE(wtxCoinbase.IsSpent(0) && wtxPaid.IsSpent(0) && wtxPaid.IsSpent(1));
    int nMismatch = -1;
    int64_t nInQuestion = -1;
    wallet->FixSpentCoins(nMismatch, nInQuestion, true);
    ASSERT_EQ(nMismatch, 2) << "the coin staked on the lost branch only, and the one paid there";

    wallet->ReacceptWalletTransactions();
    EXPECT_TRUE(wtxCoinbase.IsSpent(0)) << "the chain spent it";
    EXPECT_FALSE(wtxPaid.IsSpent(0)) << "nothing spends it now";
    EXPECT_FALSE(wtxPaid.IsSpent(1)) << "the payment that spent it spends the coinstake's output too, and never confirms";
    EXPECT_FALSE(mempool.exists(txLostPay.GetHash()));
    EXPECT_FALSE(mempool.exists(stake.GetHash())) << "a coinstake never goes to the pool";
    wallet->FixSpentCoins(nMismatch, nInQuestion, true);
    EXPECT_EQ(nMismatch, 0);
}
