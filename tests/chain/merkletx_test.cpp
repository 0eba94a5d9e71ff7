/*
 * Checks how a CMerkleTx is tied to a block by its Merkle branch, and the depth, maturity and pool
 * acceptance that follow from that link. Most tests place a transaction with SetMerkleBranch,
 * which fills hashBlock, nIndex and vMerkleBranch, and then ask for its depth. The answers also
 * hang on shared state, namely pindexBest, nBestHeight and mempool, which some tests change
 * midway. Each test therefore holds cs_main throughout, and a test that cuts the tip puts it back
 * before it ends.
 */
#include "chain/merkletx.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "chain/chainstate.h"
#include "chain/mempool.h"
#include "chain/txdb.h"
#include "common/chain_fixture.h"
#include "primitives/block.h"
#include "wallet/wallet.h"

namespace {

// The default 12-block test chain, tip at 12, and an empty pool before and after.
class MerkleTxTest : public ChainFixture {
protected:
    void SetUp() override {
        ChainFixture::SetUp();
        // A transaction left in the pool would turn an expected depth of -1 into 0, since depth
        // queries tell pooled from unknown.
        mempool.clear();
    }
    void TearDown() override {
        mempool.clear();
        ChainFixture::TearDown();
    }

    // Places the coinbase of block nHeight through the given block.
    CMerkleTx PlacedCoinbase(int nHeight) {
        CMerkleTx tx(chain->Mined().Coinbase(nHeight));
        // Depth counts the block itself, so with the tip at 12 block 5 gives 12 - 5 + 1 = 8. This
        // is EXPECT because ASSERT cannot be used in a function that returns a value. Call it
        // before CutTip, as the expected depth is taken from the fixture's own tip.
        EXPECT_EQ(tx.SetMerkleBranch(&chain->Mined().Block(nHeight)), chain->TipHeight() - nHeight + 1);
        return tx;
    }

    // Takes the tip off the best chain, as a reorganisation to a shorter branch would
    // leave it; PutBackTip restores it.
    void CutTip() {
        // Only the index links and the best height change; chain->Tip() still names the removed
        // block, which PutBackTip relies on. With the tip at 12, record 11 becomes the best and
        // loses its pnext.
        pindexBest = chain->Index(chain->TipHeight() - 1);
        pindexBest->pnext = nullptr;
        nBestHeight = pindexBest->nHeight;
    }
    void PutBackTip() {
        // The link has to be restored first, while pindexBest is still the shortened tip. Without
        // a preceding CutTip this would make the tip its own successor.
        pindexBest->pnext = chain->Tip();
        pindexBest = chain->Tip();
        nBestHeight = pindexBest->nHeight;
    }

    // Bypasses the acceptance checks, so a coinbase or an unsigned coinstake can be pooled.
    static void Pool(const CTransaction& tx) {
        LOCK(mempool.cs);
        mempool.addUnchecked(tx.GetHash(), tx);
    }
};

}  // namespace

TEST_F(MerkleTxTest, DepthCountsFromTheTip) {
    LOCK(cs_main);
    struct Case { int nHeight; int nDepth; };
    const Case cases[] = {{12, 1}, {11, 2}, {5, 8}, {1, 12}};
    for (const Case& c : cases) {
        CMerkleTx tx = PlacedCoinbase(c.nHeight);
        // A coinbase is the first transaction of its block.
        EXPECT_EQ(tx.nIndex, 0);
        EXPECT_EQ(tx.hashBlock, chain->Mined().Block(c.nHeight).GetHash());
        CBlockIndex* pindex = nullptr;
        EXPECT_EQ(tx.GetDepthInMainChain(pindex), c.nDepth) << "height " << c.nHeight;
        EXPECT_EQ(pindex, chain->Index(c.nHeight));
        EXPECT_TRUE(tx.fMerkleVerified);
    }
}

TEST_F(MerkleTxTest, PlacesItselfThroughTheIndexWithoutABlock) {
    LOCK(cs_main);
    CMerkleTx tx(chain->Mined().Coinbase(4));
    // With no block passed, the block is found through the transaction index: 12 - 4 + 1 = 9.
    EXPECT_EQ(tx.SetMerkleBranch(), 9);
    EXPECT_EQ(tx.hashBlock, chain->Mined().Block(4).GetHash());

    // Signed but neither mined nor pooled, so the lookup has nothing to find.
    CMerkleTx unknown(MakeSignedSpend(chain->Mined().Coinbase(1), 0, chain->Mined().Key(1),
                                      {CTxOut(1000, PayToKeyHash(chain->Mined().Key(1)))}));
    EXPECT_EQ(unknown.SetMerkleBranch(), 0) << "no index record";
    EXPECT_EQ(unknown.nIndex, -1);
}

TEST_F(MerkleTxTest, TransactionMissingFromTheBlockIsUnplaced) {
    LOCK(cs_main);
    // Placed properly first, so nIndex is 0 and the failed attempt below has to reset it.
    CMerkleTx tx = PlacedCoinbase(3);
    LogCapture log;
    EXPECT_EQ(tx.SetMerkleBranch(&chain->Mined().Block(4)), 0);
    EXPECT_NE(log.Text().find("ERROR: SetMerkleBranch() : couldn't find tx in block\n"), std::string::npos);
    EXPECT_EQ(tx.nIndex, -1);
    EXPECT_TRUE(tx.vMerkleBranch.empty());
    EXPECT_EQ(tx.GetDepthInMainChain(), -1) << "in no block and not pooled";
}

TEST_F(MerkleTxTest, WrongBranchGivesDepthZeroUntilItLeadsToTheRoot) {
    LOCK(cs_main);
    // A block with several transactions, so that the branch is not empty.
    const CTransaction& cb = chain->Mined().Coinbase(1);
    const CKey& key = chain->Mined().Key(1);
    std::vector<CTransaction> vtx;
    // Subtracting i gives each spend a different amount and so a different hash.
    for (int i = 0; i < 3; i++)
        vtx.push_back(MakeSignedSpend(cb, 0, key, {CTxOut(cb.vout[0].nValue - 10000 - i, PayToKeyHash(key))}));
    CBlockIndex* pindex = chain->MineAndAppend(vtx);
    CBlock block;
    ASSERT_TRUE(block.ReadFromDisk(pindex));

    CMerkleTx tx(vtx[1]);
    ASSERT_EQ(tx.SetMerkleBranch(&block), 1);
    ASSERT_FALSE(tx.vMerkleBranch.empty());
    const uint256 good = tx.vMerkleBranch[0];

    // Altered before any depth query, because a successful one sets fMerkleVerified and the checks
    // below need it clear.
    tx.vMerkleBranch[0] = uint256(uint64_t(1));
    CBlockIndex* pindexRet = nullptr;
    EXPECT_EQ(tx.GetDepthInMainChainINTERNAL(pindexRet), 0);
    EXPECT_FALSE(tx.fMerkleVerified);
    // The public query turns the internal 0 into -1 when the transaction is not pooled either.
    EXPECT_EQ(tx.GetDepthInMainChain(), -1);

    tx.vMerkleBranch[0] = good;
    EXPECT_EQ(tx.GetDepthInMainChain(), 1) << "the next query hashes again";
    EXPECT_TRUE(tx.fMerkleVerified);
}

// The check with a hash the caller knows marks the proof as the depth queries would, and
// marks nothing for a hash that does not lead to the root, nor for a block off the best chain.
TEST_F(MerkleTxTest, CheckWithAKnownHashMarksOnlyAProofThatHolds) {
    LOCK(cs_main);
    CMerkleTx tx = PlacedCoinbase(5);
    const uint256 hash = tx.GetHash();

    tx.VerifyMerkleBranch(uint256(uint64_t(9)));
    EXPECT_FALSE(tx.fMerkleVerified) << "not the transaction's hash";
    // Placed while block 12 is still the tip; after the cut its hash and branch are still right,
    // so only the block's standing can fail the check.
    CMerkleTx atTip = PlacedCoinbase(12);
    CutTip();
    atTip.VerifyMerkleBranch(atTip.GetHash());
    EXPECT_FALSE(atTip.fMerkleVerified) << "its block is off the best chain";
    PutBackTip();

    tx.VerifyMerkleBranch(hash);
    EXPECT_TRUE(tx.fMerkleVerified);
    CBlockIndex* pindex = nullptr;
    // A proof already marked still yields the depth, 12 - 5 + 1, and fills in the index record.
    EXPECT_EQ(tx.GetDepthInMainChainINTERNAL(pindex), 8);
    EXPECT_EQ(pindex, chain->Index(5));
}

TEST_F(MerkleTxTest, BlockLeavingTheBestChainTakesTheDepth) {
    LOCK(cs_main);
    CMerkleTx tx = PlacedCoinbase(12);
    CutTip();
    EXPECT_EQ(tx.GetDepthInMainChain(), -1);
    Pool(tx);
    EXPECT_EQ(tx.GetDepthInMainChain(), 0);
    PutBackTip();
    // The transaction is still pooled here, so a place in the best chain takes precedence over the
    // pool.
    EXPECT_EQ(tx.GetDepthInMainChain(), 1) << "the same proof answers again";
}

TEST_F(MerkleTxTest, MaturityOfMintedTransactions) {
    LOCK(cs_main);
    // Coinbases of the 12-block chain: 20 - depth.
    EXPECT_EQ(PlacedCoinbase(12).GetBlocksToMaturity(), 19);
    EXPECT_EQ(PlacedCoinbase(1).GetBlocksToMaturity(), 8);

    // An ordinary transaction is never immature, confirmed or not.
    const CTransaction& cb = chain->Mined().Coinbase(1);
    CMerkleTx spend(MakeSignedSpend(cb, 0, chain->Mined().Key(1), {CTxOut(1000, PayToKeyHash(chain->Mined().Key(1)))}));
    EXPECT_EQ(spend.GetBlocksToMaturity(), 0);

    // A coinstake whose block went away: 21 outside the pool, 20 inside.
    CTransaction coinstake;
    coinstake.vin.push_back(CTxIn(cb.GetHash(), 0));
    coinstake.vout.push_back(CTxOut(0, CScript()));
    coinstake.vout.push_back(CTxOut(cb.vout[0].nValue, cb.vout[0].scriptPubKey));
    ASSERT_TRUE(coinstake.IsCoinstakeTx());
    CMerkleTx staked(coinstake);
    // This hash names no block of the chain, so the depth is -1 and maturity is 20 - (-1) = 21.
    // Pooling raises the depth to 0, which leaves 20.
    staked.hashBlock = uint256(uint64_t(0x5ca1ab1e));
    staked.nIndex = 1;
    EXPECT_EQ(staked.GetBlocksToMaturity(), 21);
    Pool(coinstake);
    EXPECT_EQ(staked.GetBlocksToMaturity(), 20);
}

TEST_F(MerkleTxTest, MaturityBoundaryIsTwentyConfirmations) {
    LOCK(cs_main);
    while (chain->TipHeight() < 21) chain->MineAndAppend();
    // The coinbase of block 2 has 20 confirmations with the tip at 21, that of block 3 19.
    EXPECT_EQ(PlacedCoinbase(2).GetBlocksToMaturity(), 0);
    EXPECT_EQ(PlacedCoinbase(3).GetBlocksToMaturity(), 1);
    // Block 1 is 21 deep, so 20 - 21 would be -1 without the lower bound.
    EXPECT_EQ(PlacedCoinbase(1).GetBlocksToMaturity(), 0) << "never below 0";
}

TEST_F(MerkleTxTest, IndexRecordDepth) {
    LOCK(cs_main);
    CTxIndex txindex;
    {
        CTxDB txdb("r");
        ASSERT_TRUE(txdb.ReadTxIndex(chain->Mined().Coinbase(10).GetHash(), txindex));
    }
    EXPECT_EQ(txindex.GetDepthInMainChain(), 3);

    CTxIndex tipIndex;
    {
        // The record is read before the cut and stays the same; only the chain around it changes.
        CTxDB txdb("r");
        ASSERT_TRUE(txdb.ReadTxIndex(chain->Mined().Coinbase(12).GetHash(), tipIndex));
    }
    CutTip();
    // Unlike the CMerkleTx query, which gives -1 for an unpooled transaction, an index record off
    // the best chain answers 0.
    EXPECT_EQ(tipIndex.GetDepthInMainChain(), 0) << "off the best chain";
    PutBackTip();
    EXPECT_EQ(tipIndex.GetDepthInMainChain(), 1);

    CTxIndex nowhere(CDiskTxPos(77, 0, 0), 1);
    EXPECT_EQ(nowhere.GetDepthInMainChain(), 0) << "unreadable block";
}

TEST_F(MerkleTxTest, WalletTransactionBringsItsUnconfirmedAncestors) {
    LOCK(cs_main);
    const MinedChain& mined = chain->Mined();
    // Pays the first output back to the same key, less the fee.
    auto spend = [&](const CTransaction& prev, int nKey, int64_t nFee) {
        return MakeSignedSpend(prev, 0, mined.Key(nKey),
                               {CTxOut(prev.vout[0].nValue - nFee, PayToKeyHash(mined.Key(nKey)))});
    };
    // Confirmed: a spend mined into block 13.
    CTransaction confirmed = spend(mined.Coinbase(3), 3, 10000);
    chain->MineAndAppend({confirmed});
    // Pooled already.
    CTransaction pooled = spend(mined.Coinbase(2), 2, 10000);
    {
        CTxDB txdb("r");
        ASSERT_TRUE(pooled.AcceptToMemoryPool(txdb));
    }
    // Known nowhere yet, and the wallet transaction spending it.
    CTransaction parent = spend(mined.Coinbase(1), 1, 10000);
    CTransaction child = MakeSignedSpend(parent, 0, mined.Key(1),
                                         {CTxOut(parent.vout[0].nValue - 10000, PayToKeyHash(mined.Key(1)))});

    // One supporting transaction for each case: a coinbase, a confirmed spend, a pooled spend and
    // an unknown parent. Only the last needs to enter the pool ahead of the child.
    CWalletTx wtx(nullptr, child);
    wtx.vtxSupporting.push_back(CMerkleTx(mined.Coinbase(4)));
    wtx.vtxSupporting.push_back(CMerkleTx(confirmed));
    wtx.vtxSupporting.push_back(CMerkleTx(pooled));
    wtx.vtxSupporting.push_back(CMerkleTx(parent));

    // Without input checks an offered confirmed transaction would be pooled, so the pool's
    // content shows who was offered.
    LogCapture log;
    CTxDB txdb("r");
    EXPECT_TRUE(wtx.AcceptWalletTransaction(txdb, false));
    const std::string text = log.Text();
    EXPECT_TRUE(mempool.exists(parent.GetHash()));
    EXPECT_TRUE(mempool.exists(child.GetHash()));
    EXPECT_FALSE(mempool.exists(confirmed.GetHash()));
    // The three are pooled, parent and child.
    EXPECT_EQ(mempool.size(), 3u);
    // The pool's size alone could not show that a coinbase had been offered and refused, so the
    // log is searched for the refusal.
    EXPECT_EQ(text.find("coinbase as individual tx"), std::string::npos) << "coinbases are skipped";

    // The child is already pooled from the first call, so its own acceptance now fails.
    EXPECT_FALSE(wtx.AcceptWalletTransaction(txdb, false)) << "the result is the wallet transaction's own";
}
