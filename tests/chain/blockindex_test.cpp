// Growing the block index: the fields of a new entry, when it becomes the tip, and what a
// refused or failed addition leaves behind.
#include <gtest/gtest.h>

#include <sys/resource.h>

#include <csignal>
#include <cstdlib>
#include <optional>
#include <string>

#include <boost/filesystem.hpp>
#include <boost/signals2/connection.hpp>

#include "chain/checkpoints.h"
#include "chain/stakemodifier.h"
#include "chain/status.h"
#include "chain/txinputs.h"
#include "chain/blockfile.h"
#include "support/globals.h"
#include "support/ui_interface.h"
#include "chain_switch_fixture.h"

namespace {

class BlockIndexTest : public ChainSwitchTest {
protected:
    void SetUp() override {
        ChainSwitchTest::SetUp();
        connBlocksChanged = uiInterface.NotifyBlocksChanged.connect([this]() { ++nBlocksChanged; });
    }

    boost::signals2::scoped_connection connBlocksChanged;
    int nBlocksChanged = 0;
};

// The stored record of a block, read past any cache of this process.
bool ReadStoredIndex(const uint256& hash, CDiskBlockIndex& record) {
    CDataStream ssKey(SERIAL_DISK, SERIAL_DEFAULT_VERSION);
    ssKey << std::make_pair(std::string("blockindex"), hash);
    CTxDB txdb("r");
    std::unique_ptr<leveldb::Iterator> it(txdb.NewIterator());
    it->Seek(ssKey.str());
    if (!it->Valid() || it->key().ToString() != ssKey.str()) return false;
    CDataStream ssValue(it->value().data(), it->value().data() + it->value().size(), SERIAL_DISK,
                        SERIAL_DEFAULT_VERSION);
    ssValue >> record;
    return true;
}

// Lets no file of the process grow past its present size, as a full disk would: the index
// database's next log append fails and with it the commit.
class FullDisk {
public:
    FullDisk() {
        getrlimit(RLIMIT_FSIZE, &limitSaved);
        sigxfszSaved = std::signal(SIGXFSZ, SIG_IGN);
        struct rlimit limit = limitSaved;
        limit.rlim_cur = CurrentIndexLogSize();
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~FullDisk() {
        setrlimit(RLIMIT_FSIZE, &limitSaved);
        std::signal(SIGXFSZ, sigxfszSaved);
    }

private:
    static rlim_t CurrentIndexLogSize() {
        namespace fs = boost::filesystem;
        unsigned long nNewest = 0;
        rlim_t nSize = 0;
        for (const fs::directory_entry& entry : fs::directory_iterator(GetDataDir() / "txleveldb")) {
            if (entry.path().extension() != ".log") continue;
            const unsigned long nNumber = std::strtoul(entry.path().stem().string().c_str(), nullptr, 10);
            if (nNumber >= nNewest) {
                nNewest = nNumber;
                nSize = (rlim_t)fs::file_size(entry.path());
            }
        }
        return nSize;
    }

    struct rlimit limitSaved;
    void (*sigxfszSaved)(int);
};

// A refused index write stops the node, and the index handle takes no further write: it
// takes writes again once opened anew, as at the node's next start.
void ReopenIndexAfterRefusedWrite() {
    EXPECT_TRUE(fShutdown) << "a refused index write stops the node";
    fShutdown = false;
    SetMiscWarning("");
    CloseIndexDatabase();
}

// Indexes a block already in the block files, as AcceptBlock does; on a full disk when
// fDiskFull.
bool IndexStoredBlock(CBlock& block, unsigned int nFile, unsigned int nBlockPos, const uint256& hashProof,
                      bool fDiskFull) {
    LOCK(cs_main);
    std::optional<FullDisk> disk;
    if (fDiskFull) disk.emplace();
    return block.AddToBlockIndex(nFile, nBlockPos, hashProof);
}

// A block shaped as proof of stake on pindexPrev (a coinstake spending the coinbase of
// block 1). Indexing does not judge a block, so the shape is all it needs.
CBlock StakeShapedBlock(const CBlockIndex* pindexPrev, const CTransaction& txStaked) {
    CBlock block;
    block.hashPrevBlock = pindexPrev->GetBlockHash();
    block.nTime = pindexPrev->nTime + MinedChain::kDefaultSpacing;
    block.nBits = pindexPrev->nBits;

    CTransaction coinbase;
    coinbase.nTime = block.nTime;
    coinbase.vin.resize(1);
    coinbase.vin[0].scriptSig = CScript() << OP_0 << (int64_t)(pindexPrev->nHeight + 1);
    coinbase.vout.resize(1);
    coinbase.vout[0] = CTxOut(0, CScript());

    CTransaction coinstake;
    coinstake.nTime = block.nTime;
    coinstake.vin.push_back(CTxIn(txStaked.GetHash(), 0));
    coinstake.vout.resize(2);
    coinstake.vout[0] = CTxOut(0, CScript());
    coinstake.vout[1] = txStaked.vout[0];

    block.vtx = {coinbase, coinstake};
    block.hashMerkleRoot = block.BuildMerkleTree();
    return block;
}

TEST_F(BlockIndexTest, ExtendingTheTipFillsTheEntryAndMakesItTheTip) {
    Install(10);
    for (int h = 11; h <= 12; h++) {
        const CBlock& block = chain->Mined().Block(h);
        CBlockIndex* pindexPrev = pindexBest;
        uint64_t nModifierExpected = 0;
        bool fGeneratedExpected = false;
        ASSERT_TRUE(ComputeNextStakeModifier(pindexPrev, nModifierExpected, fGeneratedExpected));
        const int nBlocksChangedBefore = nBlocksChanged;

        bool fResult = false;
        CBlockIndex* pindex = Add(block, &fResult);
        ASSERT_TRUE(fResult);
        ASSERT_NE(pindex, nullptr);

        EXPECT_EQ(pindex->phashBlock, &mapBlockIndex.find(block.GetHash())->first);
        EXPECT_EQ(pindex->pprev, pindexPrev);
        EXPECT_EQ(pindex->nHeight, h);
        EXPECT_EQ(pindex->nChainTrust, pindexPrev->nChainTrust + pindex->GetBlockTrust());
        EXPECT_EQ(pindex->GetStakeEntropyBit(), block.GetStakeEntropyBit());
        EXPECT_FALSE(pindex->IsStakeBlock());
        EXPECT_EQ(pindex->nStakeModifier, nModifierExpected);
        EXPECT_EQ(pindex->HasGeneratedModifier(), fGeneratedExpected);
        EXPECT_EQ(pindex->nStakeModifierChecksum, GetStakeModifierChecksum(pindex));
        EXPECT_EQ(pindex->hashProof, block.GetHash());

        // More trust than the tip: it is the tip, in memory and in the database.
        EXPECT_EQ(pindexBest, pindex);
        EXPECT_EQ(nBestHeight, h);
        EXPECT_EQ(pindexPrev->pnext, pindex);
        EXPECT_EQ(CommittedBest(), block.GetHash());
        CDiskBlockIndex record;
        ASSERT_TRUE(ReadStoredIndex(block.GetHash(), record));
        EXPECT_EQ(record.hashPrev, pindexPrev->GetBlockHash());
        EXPECT_EQ(record.nHeight, h);
        EXPECT_EQ(record.nStakeModifier, nModifierExpected);

        EXPECT_EQ(nBlocksChanged, nBlocksChangedBefore + 1);
    }
    // Each new tip refreshes the coinbase of the tip before it in the wallets.
    ASSERT_EQ(wallet.vUpdated.size(), 2u);
    EXPECT_EQ(wallet.vUpdated[1], chain->Mined().Coinbase(11).GetHash());
}

TEST_F(BlockIndexTest, EqualTrustIsIndexedButDoesNotBecomeTheTip) {
    Install(12);
    const CBlock block = Mine(chain->Index(11));
    bool fResult = false;
    CBlockIndex* pindex = Add(block, &fResult);
    ASSERT_TRUE(fResult);
    ASSERT_NE(pindex, nullptr);

    EXPECT_EQ(pindex->nHeight, 12);
    EXPECT_EQ(pindex->nChainTrust, chain->Tip()->nChainTrust);
    EXPECT_EQ(pindexBest, chain->Tip());
    EXPECT_EQ(chain->Index(11)->pnext, chain->Tip());
    EXPECT_EQ(CommittedBest(), chain->Tip()->GetBlockHash());
    CDiskBlockIndex record;
    EXPECT_TRUE(ReadStoredIndex(block.GetHash(), record));

    EXPECT_TRUE(wallet.vUpdated.empty());
    EXPECT_TRUE(wallet.vOffers.empty());
    EXPECT_EQ(nBlocksChanged, 1);
}

TEST_F(BlockIndexTest, SideBranchWithMoreTrustBecomesTheTip) {
    Install(12);
    CBlockIndex* pindex1 = Add(Mine(chain->Index(11)));
    ASSERT_NE(pindex1, nullptr);
    const CBlock block2 = Mine(pindex1);
    bool fResult = false;
    CBlockIndex* pindex2 = Add(block2, &fResult);
    ASSERT_TRUE(fResult);
    ASSERT_NE(pindex2, nullptr);

    EXPECT_GT(pindex2->nChainTrust, chain->Tip()->nChainTrust);
    EXPECT_EQ(pindexBest, pindex2);
    EXPECT_EQ(nBestChainTrust, pindex2->nChainTrust);
    EXPECT_EQ(chain->Index(11)->pnext, pindex1);
    EXPECT_EQ(pindex1->pnext, pindex2);
    EXPECT_EQ(chain->Tip()->pnext, nullptr);
    EXPECT_EQ(CommittedBest(), block2.GetHash());
    EXPECT_EQ(wallet.vUpdated.size(), 1u);
}

TEST_F(BlockIndexTest, DuplicateIsRefusedAndChangesNothing) {
    Install(12);
    const size_t nEntries = mapBlockIndex.size();
    LogCapture log;
    bool fResult = true;
    CBlockIndex* pindex = Add(chain->Mined().Block(12), &fResult);
    const std::string strLog = log.Text();

    EXPECT_FALSE(fResult);
    EXPECT_EQ(pindex, chain->Tip());
    EXPECT_EQ(mapBlockIndex.size(), nEntries);
    EXPECT_EQ(pindexBest, chain->Tip());
    EXPECT_NE(strLog.find("AddToBlockIndex() : " + chain->Tip()->GetBlockHash().ToString().substr(0, 20) +
                          " already exists"),
              std::string::npos);
    EXPECT_EQ(nBlocksChanged, 0);
}

TEST_F(BlockIndexTest, StakeEntryIsSeenOnlyOnceItsRecordIsCommitted) {
    Install(12);
    const CBlock block = StakeShapedBlock(chain->Index(5), chain->Mined().Coinbase(1));
    const uint256 hash = block.GetHash();
    const std::pair<COutPoint, unsigned int> stake(block.vtx[1].vin[0].prevout, block.vtx[1].nTime);
    const uint256 hashProof = GetRandHash();

    CBlock blockOnDisk = block;
    unsigned int nFile = 0, nBlockPos = 0;
    ASSERT_TRUE(blockOnDisk.WriteToDisk(nFile, nBlockPos));
    EXPECT_FALSE(IndexStoredBlock(blockOnDisk, nFile, nBlockPos, hashProof, true));
    EXPECT_EQ(mapBlockIndex.count(hash), 0u);
    EXPECT_EQ(setStakeSeen.count(stake), 0u);
    CDiskBlockIndex record;
    EXPECT_FALSE(ReadStoredIndex(hash, record));

    // Once the disk has room again and the index is opened anew, the same block is indexed
    // like any other.
    ReopenIndexAfterRefusedWrite();
    ASSERT_TRUE(IndexStoredBlock(blockOnDisk, nFile, nBlockPos, hashProof, false));
    ASSERT_EQ(mapBlockIndex.count(hash), 1u);
    const CBlockIndex* pindex = mapBlockIndex[hash];
    EXPECT_TRUE(pindex->IsStakeBlock());
    EXPECT_EQ(pindex->prevoutStake, stake.first);
    EXPECT_EQ(pindex->nStakeTime, stake.second);
    EXPECT_EQ(pindex->hashProof, hashProof);
    EXPECT_EQ(pindex->nHeight, 6);
    EXPECT_EQ(setStakeSeen.count(stake), 1u);
    EXPECT_TRUE(ReadStoredIndex(hash, record));
    EXPECT_TRUE(record.IsStakeBlock());
    EXPECT_EQ(pindexBest, chain->Tip());
}

// A block that would become the tip has its record written with the switch. When the switch
// does not commit, the record is still written, on its own.
TEST_F(BlockIndexTest, AnExtensionThatCannotConnectKeepsItsRecordAndTheOldTip) {
    Install(10);
    const CBlock block = Mine(chain->Tip(), {PhantomSpend(chain->Tip()->nTime + 1)});
    bool fResult = true;
    CBlockIndex* pindex = Add(block, &fResult);
    EXPECT_FALSE(fResult);
    ASSERT_NE(pindex, nullptr) << "the refused block stays in the index";

    EXPECT_EQ(pindexBest, chain->Tip());
    EXPECT_EQ(CommittedBest(), chain->Tip()->GetBlockHash());
    EXPECT_EQ(chain->Tip()->pnext, nullptr);
    EXPECT_FALSE(HasTxIndex(block.vtx[0].GetHash()));
    CDiskBlockIndex record;
    ASSERT_TRUE(ReadStoredIndex(block.GetHash(), record));
    EXPECT_EQ(record.nHeight, 11);
    EXPECT_EQ(record.hashPrev, chain->Tip()->GetBlockHash());
    EXPECT_EQ(record.nMint, 0) << "the record of the entry as indexed, not as connected";
    CDiskBlockIndex recordPrev;
    ASSERT_TRUE(ReadStoredIndex(chain->Tip()->GetBlockHash(), recordPrev));
    EXPECT_EQ(recordPrev.hashNext, uint256(0));
}

// When neither the switch nor the record reaches the disk, the entry leaves memory again, as
// it would have had the record failed first; with room again, and the index opened anew,
// the block becomes the tip.
TEST_F(BlockIndexTest, AnExtensionOnAFullDiskLeavesNoEntryUntilTheDiskHasRoom) {
    Install(10);
    CBlockIndex* pindexTip = chain->Tip();
    CBlock block = Mine(pindexTip);
    const uint256 hash = block.GetHash();
    unsigned int nFile = 0, nBlockPos = 0;
    ASSERT_TRUE(block.WriteToDisk(nFile, nBlockPos));
    EXPECT_FALSE(IndexStoredBlock(block, nFile, nBlockPos, hash, true));
    EXPECT_EQ(mapBlockIndex.count(hash), 0u);
    EXPECT_EQ(pindexBest, pindexTip);
    EXPECT_EQ(pindexTip->pnext, nullptr);
    CDiskBlockIndex record;
    EXPECT_FALSE(ReadStoredIndex(hash, record));
    EXPECT_EQ(CommittedBest(), pindexTip->GetBlockHash());

    ReopenIndexAfterRefusedWrite();
    ASSERT_TRUE(IndexStoredBlock(block, nFile, nBlockPos, hash, false));
    ASSERT_EQ(mapBlockIndex.count(hash), 1u);
    EXPECT_EQ(pindexBest, mapBlockIndex[hash]);
    EXPECT_EQ(pindexTip->pnext, pindexBest);
    EXPECT_EQ(CommittedBest(), hash);
    ASSERT_TRUE(ReadStoredIndex(hash, record));
    EXPECT_EQ(record.nHeight, 11);
    EXPECT_EQ(record.nMint, pindexBest->nMint);
    CDiskBlockIndex recordPrev;
    ASSERT_TRUE(ReadStoredIndex(pindexTip->GetBlockHash(), recordPrev));
    EXPECT_EQ(recordPrev.hashNext, hash);
}

TEST_F(BlockIndexTest, GenesisStartsTheChain) {
    // No installed chain: the index starts empty, as at the first start of a node.
    ASSERT_TRUE(mapBlockIndex.empty());
    const CBlock& genesis = MinedChain::Get().Block(0);
    {
        CTxDB txdbCreate("cr+");
    }
    bool fResult = false;
    CBlockIndex* pindex = Add(genesis, &fResult);
    EXPECT_TRUE(fResult);
    ASSERT_NE(pindex, nullptr);
    EXPECT_EQ(pindex->nHeight, 0);
    EXPECT_EQ(pindex->pprev, nullptr);
    EXPECT_EQ(pindex->nChainTrust, pindex->GetBlockTrust());
    EXPECT_TRUE(pindex->HasGeneratedModifier());
    EXPECT_EQ(pindexGenesisBlock, pindex);
    EXPECT_EQ(pindexBest, pindex);
    EXPECT_EQ(nBestHeight, 0);
    EXPECT_EQ(hashBestChain, hashGenesisBlockTestNet);
    EXPECT_EQ(CommittedBest(), hashGenesisBlockTestNet);
    // Its coinbase is never connected.
    EXPECT_FALSE(HasTxIndex(genesis.vtx[0].GetHash()));
    EXPECT_TRUE(wallet.vOffers.empty());

    // The fixture only frees entries; this test also built the chain state and the files.
    LOCK(cs_main);
    ClearBestChainAndFiles();
}

}  // namespace
