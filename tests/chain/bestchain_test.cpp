// Switching the best chain: extension, reorganisation to a heavier branch, the postponed
// reconnects of a long branch, failed switches, the version watch and -blocknotify.
// Every scenario runs on an installed test-network chain through AddToBlockIndex and
// SetBestChain, and checks memory, the index database, the memory pool and the wallets.
#include <gtest/gtest.h>

#include <chrono>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <boost/filesystem.hpp>

#include "chain/status.h"
#include "chain_switch_fixture.h"
#include "primitives/loghash.h"
#include "support/bignum.h"
#include "support/ui_interface.h"

namespace {

std::string Short(const uint256& hash) { return hash.ToString().substr(0, 20); }

bool Contains(const std::string& strText, const std::string& strPart) {
    return strText.find(strPart) != std::string::npos;
}

class BestChainTest : public ChainSwitchTest {};

TEST_F(BestChainTest, ExtensionThenReorganisationToMoreTrust) {
    Install(12);
    const CBlockIndex* pindex12 = chain->Tip();
    ClockAfter(pindex12->nTime + 2 * MinedChain::kDefaultSpacing);

    // Block 13 extends the tip with a payment that the pool already holds.
    const CTransaction& txCoinbase1 = chain->Mined().Coinbase(1);
    CTransaction txSpend = MakeSignedSpend(txCoinbase1, 0, chain->Mined().Key(1),
                                           {CTxOut(txCoinbase1.vout[0].nValue - 1000000, PayToKeyHash(chain->Mined().Key(1)))});
    {
        LOCK(mempool.cs);
        mempool.addUnchecked(txSpend.GetHash(), txSpend);
    }
    const CBlock block13 = Mine(chain->Tip(), {txSpend});
    bool fResult = false;
    CBlockIndex* pindex13 = Add(block13, &fResult);
    ASSERT_TRUE(fResult);
    ASSERT_EQ(pindexBest, pindex13);
    EXPECT_TRUE(HasTxIndex(txSpend.GetHash()));
    EXPECT_FALSE(mempool.exists(txSpend.GetHash()));
    ASSERT_EQ(wallet.vOffers.size(), 2u);
    for (const RecordingWallet::Offer& offer : wallet.vOffers) {
        EXPECT_EQ(offer.hashBlock, block13.GetHash());
        EXPECT_EQ(offer.hashCommittedBest, block13.GetHash()) << "offered before the commit";
    }
    wallet.vOffers.clear();

    // A side branch from 12 that outweighs 13 with its second block.
    wallet.fSpendsEverything = true;
    const CBlock blockSide13 = Mine(pindex12);
    CBlockIndex* pindexSide13 = Add(blockSide13);
    ASSERT_NE(pindexSide13, nullptr);
    EXPECT_EQ(pindexBest, pindex13);
    const CBlock blockSide14 = Mine(pindexSide13);
    LogCapture log;
    CBlockIndex* pindexSide14 = Add(blockSide14, &fResult);
    const std::string strLog = log.Text();
    ASSERT_TRUE(fResult);

    EXPECT_EQ(pindexBest, pindexSide14);
    EXPECT_EQ(hashBestChain, blockSide14.GetHash());
    EXPECT_EQ(nBestHeight, 14);
    EXPECT_EQ(nBestChainTrust, pindexSide14->nChainTrust);
    EXPECT_EQ(pindex12->pnext, pindexSide13);
    EXPECT_EQ(pindexSide13->pnext, pindexSide14);
    EXPECT_EQ(pindex13->pnext, nullptr);
    EXPECT_EQ(CommittedBest(), blockSide14.GetHash());
    EXPECT_FALSE(HasTxIndex(block13.vtx[0].GetHash()));
    EXPECT_FALSE(HasTxIndex(txSpend.GetHash()));
    EXPECT_TRUE(HasTxIndex(blockSide13.vtx[0].GetHash()));
    EXPECT_TRUE(HasTxIndex(blockSide14.vtx[0].GetHash()));

    // The payment of the disconnected block returns to the pool; its coinbase does not.
    EXPECT_TRUE(mempool.exists(txSpend.GetHash()));
    EXPECT_FALSE(mempool.exists(block13.vtx[0].GetHash()));
    // The wallets hear of the disconnected payment once the pool holds it again (a payment
    // the pool refuses gives its coins back there); a coinbase spends nobody's coins.
    EXPECT_EQ(wallet.vDisabled, (std::vector<std::pair<uint256, bool>>{{txSpend.GetHash(), true}}));

    ASSERT_EQ(wallet.vOffers.size(), 2u);
    EXPECT_EQ(wallet.vOffers[0].hashTx, blockSide13.vtx[0].GetHash());
    EXPECT_EQ(wallet.vOffers[1].hashTx, blockSide14.vtx[0].GetHash());
    for (const RecordingWallet::Offer& offer : wallet.vOffers)
        EXPECT_EQ(offer.hashCommittedBest, blockSide14.GetHash()) << "offered before the commit";
    ASSERT_FALSE(wallet.vBestChainTips.empty());
    EXPECT_EQ(wallet.vBestChainTips.back(), blockSide14.GetHash());

    EXPECT_TRUE(Contains(strLog, "REORGANIZE: Disconnect 1 blocks; " + Short(pindex12->GetBlockHash()) + ".." +
                                     Short(block13.GetHash())));
    EXPECT_TRUE(Contains(strLog, "REORGANIZE: Connect 2 blocks; " + Short(pindex12->GetBlockHash()) + ".." +
                                     Short(blockSide14.GetHash())));
    EXPECT_TRUE(Contains(strLog, "REORGANIZE: done"));
    EXPECT_FALSE(Contains(strLog, "Postponing"));
    EXPECT_TRUE(Contains(strLog, "SetBestChain: new best=" + Short(blockSide14.GetHash()) + "  height=14  trust="));
}

// A pooled spend of a coinbase whose block the switch disconnects can never be mined: it
// leaves the pool with its pooled descendants (it stayed there, its outputs listed as
// spendable by the wallet), while other pooled payments stay.
TEST_F(BestChainTest, PooledSpendsOfADisconnectedCoinbaseLeaveThePool) {
    Install(12);
    const CBlockIndex* pindex12 = chain->Tip();
    ClockAfter(pindex12->nTime + 2 * MinedChain::kDefaultSpacing);
    const CBlock block13 = Mine(chain->Tip());
    bool fResult = false;
    ASSERT_NE(Add(block13, &fResult), nullptr);
    ASSERT_TRUE(fResult);

    auto spendOf = [](const uint256& hash, uint32_t n, int64_t nValue) {
        CTransaction tx;
        tx.vin.push_back(CTxIn(COutPoint(hash, n), CScript() << OP_1));
        tx.vout.push_back(CTxOut(nValue, CScript() << OP_TRUE));
        return tx;
    };
    const CTransaction& coinbase13 = block13.vtx[0];
    const CTransaction spend = spendOf(coinbase13.GetHash(), 0, coinbase13.vout[0].nValue - 1000);
    const CTransaction child = spendOf(spend.GetHash(), 0, coinbase13.vout[0].nValue - 2000);
    const CTransaction& coinbase1 = chain->Mined().Coinbase(1);
    const CTransaction other = spendOf(coinbase1.GetHash(), 0, coinbase1.vout[0].nValue - 1000);
    {
        LOCK(mempool.cs);
        for (const CTransaction* ptx : {&spend, &child, &other}) mempool.addUnchecked(ptx->GetHash(), *ptx);
    }

    const CBlock blockSide13 = Mine(pindex12);
    CBlockIndex* pindexSide13 = Add(blockSide13);
    ASSERT_NE(pindexSide13, nullptr);
    LogCapture log;
    ASSERT_NE(Add(Mine(pindexSide13), &fResult), nullptr);
    ASSERT_TRUE(fResult);
    ASSERT_EQ(nBestHeight, 14);
    EXPECT_FALSE(HasTxIndex(coinbase13.GetHash()));

    EXPECT_FALSE(mempool.exists(spend.GetHash()));
    EXPECT_FALSE(mempool.exists(child.GetHash())) << "a descendant goes with it";
    EXPECT_TRUE(mempool.exists(other.GetHash())) << "what it spends is still on the chain";
    EXPECT_TRUE(Contains(log.Text(), "Reorganize() : removing " + Short(spend.GetHash()) + " from the memory pool: it spends " +
                                         Short(coinbase13.GetHash()) + ":0, which the new best chain does not hold\n"))
        << log.Text();
}

// A branch of ten blocks from height 4 against an old chain of six blocks above it: the
// branch outweighs the old tip at its seventh block. Its blocks were indexed while a
// heavier chain was known (as a load at start-up finds them), then the switch is asked for
// its newest block. nBad (1-based, 0 for none) carries a spend that cannot connect. The
// fork lies above the heights of the large early subsidy, which a block may only claim
// while the best chain is still below them.
class PostponedReconnectTest : public BestChainTest {
protected:
    static const int kForkHeight = 4;
    static const int kBranchLength = 10;

    void BuildBranch(int nBad) {
        Install(kForkHeight + 6);
        const uint256 nBestChainTrustSaved = nBestChainTrust;
        nBestChainTrust = ~uint256();
        CBlockIndex* pindexPrev = chain->Index(kForkHeight);
        for (int i = 1; i <= kBranchLength; i++) {
            std::vector<CTransaction> vtx;
            if (i == nBad) vtx.push_back(PhantomSpend(pindexPrev->nTime));
            vBlocks.push_back(Mine(pindexPrev, vtx));
            pindexPrev = Add(vBlocks.back());
            ASSERT_NE(pindexPrev, nullptr);
            vIndex.push_back(pindexPrev);
        }
        nBestChainTrust = nBestChainTrustSaved;
        ASSERT_LE(vIndex[5]->nChainTrust, chain->Tip()->nChainTrust);
        ASSERT_GT(vIndex[6]->nChainTrust, chain->Tip()->nChainTrust);
    }

    bool SwitchToBranchTip(std::string& strLog) {
        LOCK(cs_main);
        CTxDB txdb("r+");
        CBlock block = vBlocks.back();
        LogCapture log;
        const bool fResult = block.SetBestChain(txdb, vIndex.back());
        strLog = log.Text();
        return fResult;
    }

    std::vector<CBlock> vBlocks;        // branch blocks 1..10 at [0..9]
    std::vector<CBlockIndex*> vIndex;  // their entries
};

TEST_F(PostponedReconnectTest, OutweighingBlockInOneTransactionThenOneByOne) {
    BuildBranch(0);
    const CBlockIndex* pindexOldTip = chain->Tip();
    std::string strLog;
    ASSERT_TRUE(SwitchToBranchTip(strLog)) << strLog;

    EXPECT_TRUE(Contains(strLog, "Postponing 3 reconnects"));
    EXPECT_TRUE(Contains(strLog, "REORGANIZE: Disconnect 6 blocks; " + Short(chain->Index(kForkHeight)->GetBlockHash()) +
                                     ".." + Short(pindexOldTip->GetBlockHash())));
    EXPECT_TRUE(Contains(strLog, "REORGANIZE: Connect 7 blocks; " + Short(chain->Index(kForkHeight)->GetBlockHash()) +
                                     ".." + Short(vBlocks[6].GetHash())));
    EXPECT_EQ(pindexBest, vIndex.back());
    EXPECT_EQ(nBestHeight, kForkHeight + kBranchLength);
    EXPECT_EQ(CommittedBest(), vBlocks.back().GetHash());
    EXPECT_EQ(chain->Index(kForkHeight)->pnext, vIndex[0]);
    for (int i = 0; i + 1 < kBranchLength; i++) EXPECT_EQ(vIndex[i]->pnext, vIndex[i + 1]) << i;
    EXPECT_EQ(chain->Index(kForkHeight + 1)->pnext, nullptr);

    // The first seven blocks reached the wallets after one commit that already made the
    // seventh the tip; each later block after a commit of its own.
    ASSERT_EQ(wallet.vOffers.size(), (size_t)kBranchLength);
    for (int i = 0; i < kBranchLength; i++) {
        EXPECT_EQ(wallet.vOffers[i].hashTx, vBlocks[i].vtx[0].GetHash()) << i;
        EXPECT_EQ(wallet.vOffers[i].hashCommittedBest, vBlocks[i < 7 ? 6 : i].GetHash()) << i;
    }
}

TEST_F(PostponedReconnectTest, FailingPostponedBlockEndsTheSwitchOnTheLastGoodBlock) {
    BuildBranch(9);
    std::string strLog;
    ASSERT_TRUE(SwitchToBranchTip(strLog)) << strLog;

    EXPECT_EQ(pindexBest, vIndex[7]);
    EXPECT_EQ(nBestHeight, kForkHeight + 8);
    EXPECT_EQ(nBestChainTrust, vIndex[7]->nChainTrust);
    EXPECT_EQ(CommittedBest(), vBlocks[7].GetHash());
    EXPECT_EQ(vIndex[7]->pnext, nullptr);
    EXPECT_FALSE(HasTxIndex(vBlocks[8].vtx[0].GetHash()));
    EXPECT_EQ(nBestInvalidTrust, vIndex[8]->nChainTrust);
    EXPECT_TRUE(Contains(strLog, "InvalidChainFound: invalid block=" + Short(vBlocks[8].GetHash())));
    EXPECT_TRUE(Contains(strLog, "SetBestChain: new best=" + Short(vBlocks[7].GetHash())));

    ASSERT_EQ(wallet.vOffers.size(), 8u);
    for (int i = 0; i < 8; i++) EXPECT_EQ(wallet.vOffers[i].hashTx, vBlocks[i].vtx[0].GetHash()) << i;
}

TEST_F(BestChainTest, FailedReorganisationLeavesMemoryIndexAndWalletsOnTheOldChain) {
    Install(10);
    ClockAfter(chain->Tip()->nTime + MinedChain::kDefaultSpacing);
    CBlockIndex* pindex8 = chain->Index(8);
    const CBlock block9 = Mine(pindex8);
    CBlockIndex* pindexSide9 = Add(block9);
    ASSERT_NE(pindexSide9, nullptr);
    // The second block of the branch cannot connect; the third makes the branch heavier.
    const CBlock block10 = Mine(pindexSide9, {PhantomSpend(pindexSide9->nTime)});
    CBlockIndex* pindexSide10 = Add(block10);
    ASSERT_NE(pindexSide10, nullptr);
    const CBlock block11 = Mine(pindexSide10);
    const uint256 nTrustBefore = nBestChainTrust;

    LogCapture log;
    bool fResult = true;
    CBlockIndex* pindexSide11 = Add(block11, &fResult);
    const std::string strLog = log.Text();
    EXPECT_FALSE(fResult);
    ASSERT_NE(pindexSide11, nullptr) << "the failed branch stays in the index";

    EXPECT_EQ(pindexBest, chain->Tip());
    EXPECT_EQ(hashBestChain, chain->Tip()->GetBlockHash());
    EXPECT_EQ(nBestHeight, 10);
    EXPECT_EQ(nBestChainTrust, nTrustBefore);
    EXPECT_EQ(pindex8->pnext, chain->Index(9));
    EXPECT_EQ(chain->Index(9)->pnext, chain->Tip());
    EXPECT_EQ(pindexSide9->pnext, nullptr);
    EXPECT_EQ(CommittedBest(), chain->Tip()->GetBlockHash());
    EXPECT_TRUE(HasTxIndex(chain->Mined().Coinbase(9).GetHash()));
    EXPECT_TRUE(HasTxIndex(chain->Mined().Coinbase(10).GetHash()));
    EXPECT_FALSE(HasTxIndex(block9.vtx[0].GetHash())) << "the first branch block connected before the failure";

    // Block 9' connected inside the discarded transaction; no wallet may have heard of it.
    EXPECT_TRUE(wallet.vOffers.empty());
    EXPECT_TRUE(wallet.vBestChainTips.empty());

    EXPECT_EQ(nBestInvalidTrust, pindexSide11->nChainTrust);
    CBigNum bnStored;
    ASSERT_TRUE(CTxDB("r").ReadBestInvalidTrust(bnStored));
    EXPECT_EQ(bnStored.getuint256(), pindexSide11->nChainTrust);
    EXPECT_TRUE(Contains(strLog, "Reorganize() : ConnectBlock " + Short(block10.GetHash()) + " failed"));
    EXPECT_TRUE(Contains(strLog, "SetBestChain() : Reorganize failed"));
    EXPECT_TRUE(Contains(strLog, "InvalidChainFound: invalid block=" + Short(block11.GetHash())));
}

TEST_F(BestChainTest, AncestorAsNewTipDisconnectsEverythingAbove) {
    Install(12);
    CBlockIndex* pindex8 = chain->Index(8);
    CBlock block8 = chain->Mined().Block(8);
    const unsigned int nUpdatesBefore = nTransactionsUpdated;
    LogCapture log;
    bool fResult = false;
    {
        LOCK(cs_main);
        CTxDB txdb("r+");
        fResult = block8.SetBestChain(txdb, pindex8);
    }
    const std::string strLog = log.Text();
    ASSERT_TRUE(fResult);

    EXPECT_EQ(pindexBest, pindex8);
    EXPECT_EQ(nBestHeight, 8);
    EXPECT_EQ(hashBestChain, block8.GetHash());
    EXPECT_EQ(nBestChainTrust, pindex8->nChainTrust);
    EXPECT_EQ(nTransactionsUpdated, nUpdatesBefore + 1);
    EXPECT_EQ(pindex8->pnext, nullptr);
    EXPECT_EQ(CommittedBest(), block8.GetHash());
    for (int h = 9; h <= 12; h++) EXPECT_FALSE(HasTxIndex(chain->Mined().Coinbase(h).GetHash())) << h;
    EXPECT_TRUE(HasTxIndex(chain->Mined().Coinbase(8).GetHash()));
    EXPECT_TRUE(Contains(strLog, "REORGANIZE: Disconnect 4 blocks"));
    EXPECT_TRUE(Contains(strLog, "REORGANIZE: Connect 0 blocks"));
}

std::string ReadFile(const boost::filesystem::path& path) {
    std::ifstream file(path.string());
    std::stringstream ss;
    ss << file.rdbuf();
    return ss.str();
}

TEST_F(BestChainTest, BlockNotifyRunsOnlyOnceCaughtUp) {
    Install(10);
    const boost::filesystem::path pathOut = GetDataDir() / "blocknotify.txt";
    boost::filesystem::remove(pathOut);
    mapArgs["-blocknotify"] = "echo %s %s >> '" + pathOut.string() + "'";

    // Still downloading: the tip is hours old and has just changed.
    ASSERT_TRUE(IsInitialBlockDownload());
    bool fResult = false;
    Add(chain->Mined().Block(11), &fResult);
    ASSERT_TRUE(fResult);
    EXPECT_EQ(nBestHeight, 11);
    EXPECT_TRUE(wallet.vBestChainTips.empty());

    // Caught up: the wallets get the locator and the command runs with the hash twice.
    const CBlock& block12 = chain->Mined().Block(12);
    ClockAfter(block12.nTime);
    Add(block12, &fResult);
    ASSERT_TRUE(fResult);
    ASSERT_EQ(wallet.vBestChainTips.size(), 1u);
    EXPECT_EQ(wallet.vBestChainTips[0], block12.GetHash());

    const std::string strHash = block12.GetHash().GetHex();
    std::string strOut;
    for (int i = 0; i < 200 && strOut.find('\n') == std::string::npos; i++) {
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        strOut = ReadFile(pathOut);
    }
    EXPECT_EQ(strOut, strHash + " " + strHash + "\n");
    boost::filesystem::remove(pathOut);
}

TEST_F(BestChainTest, BlockNotifyCommandReplacesEveryPlaceholder) {
    const uint256 hash = GetRandHash();
    const std::string strHex = hash.GetHex();
    struct Case {
        std::string strTemplate;
        std::string strExpected;
    };
    const Case cases[] = {
        {"notify", "notify"},
        {"notify %s", "notify " + strHex},
        {"%s%s", strHex + strHex},
        {"a %s b %s c", "a " + strHex + " b " + strHex + " c"},
        {"%d %", "%d %"},
    };
    for (const Case& c : cases) EXPECT_EQ(BlockNotifyCommand(c.strTemplate, hash), c.strExpected) << c.strTemplate;
}

TEST_F(BestChainTest, MoreThanHalfOfRecentBlocksAboveVersionOneWarnsObsolete) {
    Install(12);
    const std::string strObsolete = _("Warning: This version is obsolete, upgrade required!");
    ASSERT_NE(GetMiscWarning(), strObsolete);
    for (int n = 1; n <= 51; n++) {
        const CBlock block = Mine(pindexBest, {}, 2);
        ClockAfter(block.nTime);
        LogCapture log;
        bool fResult = false;
        Add(block, &fResult);
        const std::string strLog = log.Text();
        ASSERT_TRUE(fResult) << n;
        ASSERT_TRUE(Contains(strLog, "SetBestChain: " + std::to_string(n) + " of last 100 blocks above version 1"))
            << n;
        if (n <= 50) {
            ASSERT_NE(GetMiscWarning(), strObsolete) << n;
        }
    }
    EXPECT_EQ(GetMiscWarning(), strObsolete);
}

// The logged trust reads as the big-number type prints it, at every chunk boundary.
TEST(TrustText, MatchesTheBigNumberDecimal) {
    std::vector<uint256> values = {uint256(0), uint256(1), uint256(9), uint256(10), uint256(999999999),
                                   uint256(1000000000), uint256(1000000001), uint256(0xffffffffull),
                                   uint256(0x100000000ull), uint256(~0ull), ~uint256(0), ~uint256(0) >> 1};
    uint256 power = 1;
    for (int i = 0; i < 77; i++) {
        values.push_back(power);
        values.push_back(power - 1);
        power = (power << 3) + (power << 1);
    }
    uint64_t nState = 0x9e3779b97f4a7c15ull;
    for (int i = 0; i < 200; i++) {
        uint256 value;
        for (int w = 0; w < 4; w++) {
            nState = nState * 0x5851f42d4c957f2dull + 1442695040888963407ull;
            std::memcpy(value.begin() + 8 * w, &nState, 8);
        }
        values.push_back(value >> (i % 256));
    }
    for (const uint256& v : values) EXPECT_EQ(CBigNum(v).ToString(), TrustText(v)) << v.GetHex();
}

}  // namespace
