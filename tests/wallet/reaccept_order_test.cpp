// The order in which the wallet puts its unconfirmed transactions back into the memory pool:
// parents first, both across the wallet's records (which come in hash order) and within the
// ancestors a payment carries. Offered otherwise, a child is refused for a missing input.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "chain/chainstate.h"
#include "chain/mempool.h"
#include "chain/txdb.h"
#include "crypto/keystore.h"
#include "crypto/sign.h"
#include "wallet/txorder.h"
#include "wallet/wallet.h"
#include "wallet_fixture.h"

namespace {

// Spends every prevout (each paying key) into the given outputs, signed by key.
CTransaction SignedSpendOf(const std::vector<const CTransaction*>& vPrev, const std::vector<unsigned int>& vOut,
                           const CKey& key, const std::vector<CTxOut>& vout) {
    CBasicKeyStore keystore;
    keystore.AddKey(key);
    CTransaction tx;
    tx.nTime = vPrev.front()->nTime;
    for (size_t i = 0; i < vPrev.size(); i++) tx.vin.push_back(CTxIn(vPrev[i]->GetHash(), vOut[i]));
    tx.vout = vout;
    for (size_t i = 0; i < vPrev.size(); i++) EXPECT_TRUE(SignSignature(keystore, *vPrev[i], tx, (unsigned int)i));
    return tx;
}

std::vector<uint256> Hashes(const std::vector<const CTransaction*>& vtx, const std::vector<size_t>& vOrder) {
    std::vector<uint256> v;
    for (size_t n : vOrder) v.push_back(vtx[n]->GetHash());
    return v;
}

CTransaction Linked(const std::vector<uint256>& vParents, uint32_t nSalt) {
    CTransaction tx;
    tx.nTime = nSalt;
    for (const uint256& hash : vParents) tx.vin.push_back(CTxIn(hash, 0));
    tx.vout.push_back(CTxOut(1, CScript()));
    return tx;
}

class ReacceptOrderTest : public WalletChainTest {
protected:
    const CKey& Key() const { return chain->Mined().Key(1); }
    CTxOut Mine(int64_t nValue) const { return CTxOut(nValue, PayToKeyHash(Key())); }
    void AddUnconfirmed(const CTransaction& tx) { ASSERT_TRUE(wallet->AddToWallet(CWalletTx(wallet.get(), tx))); }
};

}  // namespace

TEST(ParentsFirstOrder, EveryTransactionComesAfterThoseItSpendsAndTheRestKeepTheirOrder) {
    // d spends c and a, c spends b, b spends a; x stands alone and a copy of b's id repeats.
    const CTransaction a = Linked({uint256(1)}, 1);
    const CTransaction b = Linked({a.GetHash()}, 2);
    const CTransaction c = Linked({b.GetHash()}, 3);
    const CTransaction d = Linked({c.GetHash(), a.GetHash()}, 4);
    const CTransaction x = Linked({uint256(2)}, 5);
    struct Case {
        const char* what;
        std::vector<const CTransaction*> vtx;
        std::vector<const CTransaction*> vExpected;
    };
    const Case kCases[] = {
        {"empty", {}, {}},
        {"already in order", {&a, &b, &c, &d}, {&a, &b, &c, &d}},
        {"newest first", {&d, &c, &b, &a}, {&a, &b, &c, &d}},
        {"as a breadth-first search reversed stores them", {&b, &a, &c}, {&a, &b, &c}},
        {"unrelated ones keep their places", {&x, &c, &b, &a, &d}, {&x, &a, &b, &c, &d}},
        {"a repeated id is placed once more, as a parent of nothing", {&c, &b, &b, &a}, {&a, &b, &c, &b}},
    };
    for (const Case& c : kCases) {
        std::vector<uint256> vExpected;
        for (const CTransaction* ptx : c.vExpected) vExpected.push_back(ptx->GetHash());
        EXPECT_EQ(Hashes(c.vtx, ParentsFirstOrder(c.vtx)), vExpected) << c.what;
    }
}

TEST(ParentsFirstOrder, AChainOfAHundredThousandNeedsNoDeepStack) {
    std::vector<CTransaction> vChain;
    vChain.reserve(100000);
    vChain.push_back(Linked({uint256(7)}, 0));
    for (uint32_t i = 1; i < 100000; i++) vChain.push_back(Linked({vChain.back().GetHash()}, i));
    std::vector<const CTransaction*> vNewestFirst;
    for (auto it = vChain.rbegin(); it != vChain.rend(); ++it) vNewestFirst.push_back(&*it);
    const std::vector<size_t> vOrder = ParentsFirstOrder(vNewestFirst);
    ASSERT_EQ(vOrder.size(), vChain.size());
    for (size_t i = 0; i < vOrder.size(); i++) ASSERT_EQ(vOrder[i], vOrder.size() - 1 - i) << i;
}

TEST_F(ReacceptOrderTest, AChainOfOwnPaymentsReturnsToThePoolWholeWhateverTheHashOrder) {
    LOCK2(cs_main, wallet->cs_wallet);
    // Twelve payments, each spending the last one's output: hash order puts some child
    // before its parent (all twelve in order has a chance of one in 479 million).
    const CTransaction& cb1 = chain->Mined().Coinbase(1);
    std::vector<CTransaction> vChain;
    vChain.push_back(MakeSignedSpend(cb1, 0, Key(), {Mine(cb1.vout[0].nValue - CENT)}));
    for (int i = 1; i < 12; i++)
        vChain.push_back(MakeSignedSpend(vChain.back(), 0, Key(), {Mine(vChain.back().vout[0].nValue - CENT)}));
    for (const CTransaction& tx : vChain) AddUnconfirmed(tx);
    ASSERT_EQ(mempool.size(), 0u);

    wallet->ReacceptWalletTransactions();
    for (size_t i = 0; i < vChain.size(); i++) EXPECT_TRUE(mempool.exists(vChain[i].GetHash())) << "payment " << i;
}

TEST_F(ReacceptOrderTest, APaymentsAncestorsAreOfferedParentsFirstWhereTwoPathsLeadToOne) {
    LOCK2(cs_main, wallet->cs_wallet);
    // d spends c and a; c spends b; b spends a. The search for d's ancestors finds a before
    // b, so the stored list, reversed, holds b before a.
    const CTransaction& cb1 = chain->Mined().Coinbase(1);
    const int64_t nHalf = cb1.vout[0].nValue / 2;
    const CTransaction a = MakeSignedSpend(cb1, 0, Key(), {Mine(nHalf), Mine(nHalf - CENT)});
    const CTransaction b = MakeSignedSpend(a, 0, Key(), {Mine(nHalf - CENT)});
    const CTransaction c = MakeSignedSpend(b, 0, Key(), {Mine(nHalf - 2 * CENT)});
    const CTransaction d = SignedSpendOf({&c, &a}, {0, 1}, Key(), {Mine(2 * nHalf - 5 * CENT)});
    for (const CTransaction* ptx : {&a, &b, &c}) AddUnconfirmed(*ptx);
    CWalletTx wtx(wallet.get(), d);
    CTxDB txdb("r");
    wtx.AddSupportingTransactions(txdb);
    std::vector<uint256> vStored;
    for (const CMerkleTx& tx : wtx.vtxSupporting) vStored.push_back(tx.GetHash());
    ASSERT_EQ(vStored, (std::vector<uint256>{cb1.GetHash(), b.GetHash(), a.GetHash(), c.GetHash()}))
        << "the stored order this test is about";

    EXPECT_TRUE(wtx.AcceptWalletTransaction(txdb));
    for (const CTransaction* ptx : {&a, &b, &c, &d}) EXPECT_TRUE(mempool.exists(ptx->GetHash()));
}

// A rescan or a block import finds the wallet's coins in their blocks and starts their
// outputs unspent, while the payments that spent them wait outside any block. Back in the
// pool, such a payment spends its coins again; one the pool refuses does not.
TEST_F(ReacceptOrderTest, APaymentBackInThePoolSpendsItsCoinsAgain) {
    LOCK2(cs_main, wallet->cs_wallet);
    ASSERT_TRUE(wallet->AddKey(chain->Mined().Key(2)));
    const CTransaction& cb1 = chain->Mined().Coinbase(1);
    const CTransaction& cb2 = chain->Mined().Coinbase(2);
    for (int h : {1, 2})
        ASSERT_TRUE(wallet->AddToWalletIfInvolvingMe(chain->Mined().Coinbase(h), &chain->Mined().Block(h), true));
    const CTransaction payment = MakeSignedSpend(cb1, 0, Key(), {Mine(cb1.vout[0].nValue - CENT)});
    // Its signature damaged: the pool refuses it.
    CTransaction refused = MakeSignedSpend(cb2, 0, chain->Mined().Key(2), {Mine(cb2.vout[0].nValue - CENT)});
    refused.vin[0].scriptSig[10] ^= 1;
    AddUnconfirmed(payment);
    AddUnconfirmed(refused);
    const CWalletTx& coin1 = wallet->mapWallet.at(cb1.GetHash());
    const CWalletTx& coin2 = wallet->mapWallet.at(cb2.GetHash());
    ASSERT_TRUE(coin1.IsSpent(0) && coin2.IsSpent(0));
    for (int h : {1, 2})
        ASSERT_TRUE(wallet->AddToWalletIfInvolvingMe(chain->Mined().Coinbase(h), &chain->Mined().Block(h), true));
    ASSERT_TRUE(!coin1.IsSpent(0) && !coin2.IsSpent(0)) << "what the rescan leaves, the case under test";

    wallet->ReacceptWalletTransactions();
    ASSERT_TRUE(mempool.exists(payment.GetHash()));
    ASSERT_FALSE(mempool.exists(refused.GetHash()));
    EXPECT_TRUE(coin1.IsSpent(0)) << "spent by the payment back in the pool";
    EXPECT_FALSE(coin2.IsSpent(0)) << "the refused payment spends nothing";
    CWalletTx wtxRead;
    ASSERT_TRUE(TestDB("wallet.dat", "r").Read(std::make_pair(std::string("tx"), cb1.GetHash()), wtxRead));
    EXPECT_TRUE(wtxRead.IsSpent(0)) << "and so on disk";
}
