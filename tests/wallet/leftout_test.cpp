// Payments of the wallet and copies of them with other unlocking scripts (another id, the
// same spends and payments): a payment left out of the memory pool while a copy held its
// coins goes back to the pool before any other copy once the copy gives the coins back, and
// a payment made from its output follows it; a copy a block takes while the payment waits
// in the pool takes the payment's notes and account.
#include <gtest/gtest.h>

#include <vector>

#include "chain/chainstate.h"
#include "chain/mempool.h"
#include "chain/txdb.h"
#include "crypto/script.h"
#include "wallet/wallet.h"
#include "wallet_fixture.h"

namespace {

// The wallet of WalletChainTest (key 1) with the coinbase of block 1.
class LeftOutTest : public WalletChainTest {
protected:
    void SetUp() override {
        WalletChainTest::SetUp();
        LOCK2(cs_main, wallet->cs_wallet);
        ASSERT_TRUE(wallet->AddToWalletIfInvolvingMe(chain->Mined().Coinbase(1), &chain->Mined().Block(1), true));
    }
    const CKey& Key() const { return chain->Mined().Key(1); }
    CTxOut Mine(int64_t nValue) const { return CTxOut(nValue, PayToKeyHash(Key())); }
    void Add(const CTransaction& tx, bool fSentByMe) {
        CWalletTx wtx(wallet.get(), tx);
        wtx.fSentByMe = fSentByMe;
        ASSERT_TRUE(wallet->AddToWallet(wtx));
    }
    // tx with op in front of every unlocking script: each signature still holds.
    static CTransaction CopyWith(const CTransaction& tx, opcodetype op) {
        CTransaction copy = tx;
        for (CTxIn& txin : copy.vin) {
            CScript script;
            script << op;
            script.insert(script.end(), txin.scriptSig.begin(), txin.scriptSig.end());
            txin.scriptSig = script;
        }
        return copy;
    }
};

}  // namespace

TEST_F(LeftOutTest, APaymentGoesBackToThePoolBeforeItsCopiesOnceTheirCoinComesFreeAndItsChildFollows) {
    LOCK2(cs_main, wallet->cs_wallet);
    const CTransaction& cb1 = chain->Mined().Coinbase(1);
    const COutPoint coin(cb1.GetHash(), 0);
    const CTransaction pay = MakeSignedSpend(cb1, 0, Key(), {Mine(cb1.vout[0].nValue - CENT)});
    const CTransaction child = MakeSignedSpend(pay, 0, Key(), {Mine(cb1.vout[0].nValue - 2 * CENT)});
    // Seven copies seen from others, and one more that a block carried; with seven, one of
    // them comes before the payment in hash order but in one run of 128.
    std::vector<CTransaction> vCopies;
    for (opcodetype op : {OP_1, OP_2, OP_3, OP_4, OP_5, OP_6, OP_7}) vCopies.push_back(CopyWith(pay, op));
    const CTransaction mined = CopyWith(pay, OP_8);

    Add(pay, true);
    Add(child, true);
    for (const CTransaction& copy : vCopies) Add(copy, false);
    // All left out, in neither the chain nor the pool; the first one released gives the coin
    // back, with nothing else left out yet that could take it.
    wallet->ReleaseCoinsOfLeftOutPayment(child);
    for (const CTransaction& copy : vCopies) wallet->ReleaseCoinsOfLeftOutPayment(copy);
    wallet->ReleaseCoinsOfLeftOutPayment(pay);
    ASSERT_FALSE(wallet->mapWallet.at(coin.hash).IsSpent(0));
    ASSERT_EQ(mempool.size(), 0u);

    // The copy a block carried spends the coin; then a switch takes it away, and the pool
    // does not take it back (as it refuses such copies where the relay rules apply).
    Add(mined, false);
    ASSERT_TRUE(wallet->mapWallet.at(coin.hash).IsSpent(0));
    wallet->ReleaseCoinsOfLeftOutPayment(mined);

    EXPECT_TRUE(mempool.exists(pay.GetHash())) << "the wallet's own payment";
    EXPECT_TRUE(mempool.exists(child.GetHash())) << "the payment made from it";
    EXPECT_EQ(mempool.size(), 2u) << "no copy";
    EXPECT_TRUE(wallet->mapWallet.at(coin.hash).IsSpent(0)) << "the coin the payment spends again";
    EXPECT_TRUE(wallet->mapWallet.at(pay.GetHash()).IsSpent(0)) << "the output the child spends";
    EXPECT_FALSE(wallet->IsLeftOutPayment(pay.GetHash()));
    EXPECT_FALSE(wallet->IsLeftOutPayment(child.GetHash()));
    EXPECT_TRUE(wallet->IsLeftOutPayment(mined.GetHash()));
    for (const CTransaction& copy : vCopies) EXPECT_TRUE(wallet->IsLeftOutPayment(copy.GetHash()));
}

TEST_F(LeftOutTest, ALeftOutPaymentIsNotOfferedWhileACopyHoldsItsCoinInThePool) {
    LOCK2(cs_main, wallet->cs_wallet);
    const CTransaction& cb1 = chain->Mined().Coinbase(1);
    const CTransaction pay = MakeSignedSpend(cb1, 0, Key(), {Mine(cb1.vout[0].nValue - CENT)});
    const CTransaction copy = CopyWith(pay, OP_1);
    Add(pay, true);
    wallet->ReleaseCoinsOfLeftOutPayment(pay);
    ASSERT_FALSE(wallet->mapWallet.at(cb1.GetHash()).IsSpent(0));

    // The copy arrives in the pool; a retry for its coin finds the pool holding it.
    CTransaction copyPooled = copy;
    CTxDB txdb("r");
    ASSERT_TRUE(mempool.accept(txdb, copyPooled, true, nullptr));
    Add(copy, false);
    wallet->RetryLeftOutPayments({cb1.GetHash()});
    EXPECT_FALSE(mempool.exists(pay.GetHash()));
    EXPECT_TRUE(wallet->IsLeftOutPayment(pay.GetHash()));
    EXPECT_TRUE(wallet->mapWallet.at(cb1.GetHash()).IsSpent(0));
}

TEST_F(LeftOutTest, ABlocksCopyOfAPooledOwnPaymentTakesItsNotesAndAccountAndNothingElseDoes) {
    LOCK2(cs_main, wallet->cs_wallet);
    const CTransaction& cb1 = chain->Mined().Coinbase(1);
    const int64_t nValue = cb1.vout[0].nValue;
    const CTransaction pay = MakeSignedSpend(cb1, 0, Key(), {Mine(nValue - CENT)});
    CWalletTx wtxPay(wallet.get(), pay);
    wtxPay.fSentByMe = true;
    wtxPay.mapTxInfo["comment"] = "for the roof";
    wtxPay.strSourceAccount = "savings";
    ASSERT_TRUE(wallet->AddToWallet(wtxPay));
    CTransaction pooled = pay;
    CTxDB txdb("r");
    ASSERT_TRUE(mempool.accept(txdb, pooled, true, nullptr));

    CTransaction otherOutput = MakeSignedSpend(cb1, 0, Key(), {Mine(nValue - 2 * CENT)});
    CTransaction otherTime = MakeSignedSpend(cb1, 0, Key(), {Mine(nValue - CENT)}, pay.nTime + 1);
    struct Case {
        const char* what;
        CTransaction tx;
        bool fNotes;
    };
    const Case kCases[] = {
        {"another push in front", CopyWith(pay, OP_0), true},
        {"OP_NOP in front", CopyWith(pay, OP_NOP), true},
        {"another output value", otherOutput, false},
        {"another time stamp", otherTime, false},
    };
    for (const Case& c : kCases) {
        CWalletTx wtx(wallet.get(), c.tx);
        wtx.hashBlock = chain->Mined().Block(2).GetHash();
        ASSERT_TRUE(wallet->AddToWallet(wtx)) << c.what;
        const CWalletTx& stored = wallet->mapWallet.at(c.tx.GetHash());
        EXPECT_EQ(stored.strSourceAccount, c.fNotes ? "savings" : "") << c.what;
        EXPECT_EQ(stored.mapTxInfo.count("comment"), c.fNotes ? 1u : 0u) << c.what;
        EXPECT_FALSE(stored.fSentByMe) << c.what;
    }
}
