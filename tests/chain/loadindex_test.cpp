// Start-up load of the block index, driven on whole data directories.
#include <gtest/gtest.h>

#include <openssl/evp.h>

#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "chain/loadindex.h"
#include "chain/stakemodifier.h"
#include "stored_chain_fixture.h"
#include "support/bignum.h"
#include "support/hash.h"
#include "support/random.h"
#include "support/strencodings.h"
#include "support/version.h"

namespace {

std::string Sha256Hex(const std::string& data) {
    unsigned char digest[32];
    unsigned int nLen = 0;
    EVP_Digest(data.data(), data.size(), digest, &nLen, EVP_sha256(), nullptr);
    return HexStr(digest, digest + nLen);
}

// The block-file record of a block: magic, little-endian size, the block.
std::string BlockRecord(const CBlock& block, const unsigned char* pchMagic) {
    CDataStream ss(SERIAL_DISK, CLIENT_VERSION);
    ss << block;
    const uint32_t nSize = (uint32_t)ss.size();
    std::string record((const char*)pchMagic, 4);
    for (int i = 0; i < 4; i++) record.push_back((char)((nSize >> (8 * i)) & 0xff));
    return record + ss.str();
}

// The raw value stored under the "blockindex" key of hash, or empty.
std::string RawBlockIndexRecord(const uint256& hash) {
    CTxDB txdb("r");
    std::unique_ptr<leveldb::Iterator> it(txdb.NewIterator());
    CDataStream ssKey(SERIAL_DISK, CLIENT_VERSION);
    ssKey << std::make_pair(std::string("blockindex"), hash);
    it->Seek(ssKey.str());
    if (!it->Valid() || it->key().ToString() != ssKey.str()) return std::string();
    return it->value().ToString();
}

size_t CountBlockIndexRecords() {
    CTxDB txdb("r");
    std::unique_ptr<leveldb::Iterator> it(txdb.NewIterator());
    CDataStream ssKey(SERIAL_DISK, CLIENT_VERSION);
    ssKey << std::make_pair(std::string("blockindex"), uint256());
    size_t n = 0;
    for (it->Seek(ssKey.str()); it->Valid(); it->Next()) {
        CDataStream ss(it->key().data(), it->key().data() + it->key().size(), SERIAL_DISK, CLIENT_VERSION);
        std::string strType;
        ss >> strType;
        if (strType != "blockindex") break;
        n++;
    }
    return n;
}

struct StoredSingles {
    int nVersion = 0;
    uint256 hashBestChain;
    uint256 hashSyncCheckpoint;
    std::string strCheckpointPubKey;
};
StoredSingles ReadSingles() {
    StoredSingles s;
    IndexProbe probe;
    probe.Read(std::string("version"), s.nVersion);
    probe.ReadHashBestChain(s.hashBestChain);
    probe.ReadSyncCheckpoint(s.hashSyncCheckpoint);
    probe.ReadCheckpointPubKey(s.strCheckpointPubKey);
    return s;
}

void ExpectContainsInOrder(const std::string& strLog, const std::vector<std::string>& vLines) {
    size_t nPos = 0;
    for (const std::string& line : vLines) {
        size_t nFound = strLog.find(line, nPos);
        EXPECT_NE(std::string::npos, nFound) << "missing or out of order: " << line << "\nlog:\n" << strLog;
        if (nFound != std::string::npos) nPos = nFound + line.size();
    }
}

const char kMainGenesisHex[] = "00000084b5a26d2f949390d892e6b45a7c4ae4d94b4fd17da9cad3801bcec9de";
const char kTestGenesisHex[] = "0000d12fa33323d6c90cb6f9979bf089a5f2e647807f1e7d74038deaea310f30";
const char kMerkleRootHex[] = "512b59c5766329fd23991ad169ddcfd6f35710a52d674cdd15c42a6bbaa2c9e3";

}  // namespace

class LoadIndexTest : public StoredChainTest {
protected:
    // Stores the spend chain past its first spend, checks it clean at nCheckLevel over every
    // block, then lets edit change the record of block 1's coinbase (spent in block 21) and
    // restarts: the caller loads it again. The coinbase's hash.
    template <typename Edit>
    uint256 CheckSpendChainThenEditFirstCoinbaseRecord(int nCheckLevel, Edit edit) {
        UseTestNet();
        const int kHeight = MinedChain::kSpendDepth + 2;
        const MinedChain& spends = MinedChain::Get(kHeight, MinedChain::kDefaultSpacing, true);
        EXPECT_TRUE(LoadBlockIndex(true));
        for (int h = 1; h <= kHeight; h++) EXPECT_TRUE(Process(spends.Block(h))) << "height " << h;
        const uint256 hashCoinbase = spends.Coinbase(1).GetHash();

        mapArgs["-checkblocks"] = "0";
        mapArgs["-checklevel"] = std::to_string(nCheckLevel);
        Restart();
        MarkLog();
        EXPECT_TRUE(LoadBlockIndex(true));
        EXPECT_EQ(std::string::npos, LogSinceMark().find("***")) << "a chain of real spends passes";

        {
            CTxDB txdb("r+");
            CTxIndex txindex;
            EXPECT_TRUE(txdb.ReadTxIndex(hashCoinbase, txindex));
            EXPECT_EQ(1u, txindex.vSpent.size());
            if (txindex.vSpent.empty() || txindex.vSpent[0].IsNull()) {
                ADD_FAILURE() << "block 21 spends the coinbase of block 1";
                return hashCoinbase;
            }
            edit(txindex);
            EXPECT_TRUE(txdb.UpdateTxIndex(hashCoinbase, txindex));
        }
        Restart();
        MarkLog();
        return hashCoinbase;
    }
};

// ---- A new node ----

struct FirstLoadCase {
    bool fTestNetwork;
    const char* pszGenesisHex;
    unsigned char pchMagic[4];
    unsigned int nNonce;
    const char* pszTrust;  // chain trust of the genesis block alone
};
const FirstLoadCase kFirstLoadCases[] = {
    {false, kMainGenesisHex, {0xb1, 0xc5, 0xf5, 0xb2}, 9089738, "16777472"},
    {true, kTestGenesisHex, {0xc1, 0xc6, 0xc1, 0xc6}, 175309, "65537"},
};

TEST_F(LoadIndexTest, FirstLoadStoresTheGenesisBlockAndASecondLoadOnlyReadsIt) {
    for (const FirstLoadCase& c : kFirstLoadCases) {
        SCOPED_TRACE(c.fTestNetwork ? "test network" : "main network");
        if (c.fTestNetwork) UseTestNet();
        const uint256 hashGenesis(std::string(c.pszGenesisHex));
        const boost::filesystem::path pathBlk = GetDataDir() / "blk0001.dat";
        if (c.fTestNetwork) {
            EXPECT_EQ("testnet", GetDataDir().filename().string());
        }

        MarkLog();
        ASSERT_TRUE(LoadBlockIndex(true));
        const std::string strFirstLog = LogSinceMark();

        // The block file holds the one record, byte for byte.
        const std::string strBlk = ReadFile(pathBlk);
        ASSERT_EQ(168u, strBlk.size());
        EXPECT_EQ(BlockRecord(CreateGenesisBlock(c.fTestNetwork), c.pchMagic), strBlk);
        if (!c.fTestNetwork) {
            EXPECT_EQ("80315b3fe3d56ea8b47cc9af0c7d4fd0b77b596f683dfae2c3cecac6c7944f27", Sha256Hex(strBlk));
        }
        EXPECT_EQ(0, memcmp(pchMessageStart, c.pchMagic, 4));

        // Memory and the index agree on a one-block chain.
        ASSERT_NE(nullptr, pindexGenesisBlock);
        EXPECT_EQ(hashGenesis, pindexGenesisBlock->GetBlockHash());
        EXPECT_EQ(pindexGenesisBlock, pindexBest);
        EXPECT_EQ(0, nBestHeight);
        EXPECT_EQ(1u, mapBlockIndex.size());
        EXPECT_EQ(hashGenesis, Checkpoints::hashSyncCheckpoint);
        StoredSingles s = ReadSingles();
        EXPECT_EQ(70509, s.nVersion);
        EXPECT_EQ(hashGenesis, s.hashBestChain);
        EXPECT_EQ(hashGenesis, s.hashSyncCheckpoint);
        EXPECT_EQ(CSyncCheckpoint::strMasterPubKey, s.strCheckpointPubKey);
        EXPECT_EQ(220u, RawBlockIndexRecord(hashGenesis).size());
        EXPECT_EQ(1u, CountBlockIndexRecords());
        EXPECT_FALSE(CTxDB("r").ContainsTx(CreateGenesisBlock(c.fTestNetwork).vtx[0].GetHash()));

        std::vector<std::string> vFirstLines = {
            std::string("block.GetHash() == ") + c.pszGenesisHex + "\n",
            std::string("block.hashMerkleRoot == ") + kMerkleRootHex + "\n",
            "block.nTime = 1545754511 \n",
            strprintf("block.nNonce = %u \n", c.nNonce),
        };
        // Only the main network resets the checkpoint for the newly written key.
        if (!c.fTestNetwork)
            vFirstLines.push_back(std::string("ResetSyncCheckpoint: sync-checkpoint reset to ") +
                                  std::string(c.pszGenesisHex).substr(0, 20) + "\n");
        ExpectContainsInOrder(strFirstLog, vFirstLines);
        EXPECT_EQ(c.fTestNetwork, strFirstLog.find("ResetSyncCheckpoint") == std::string::npos);
        EXPECT_EQ(std::string::npos, strFirstLog.find("Verifying last"));

        // A restart reads what was stored and writes no second genesis block.
        Restart();
        MarkLog();
        ASSERT_TRUE(LoadBlockIndex(true));
        const std::string strSecondLog = LogSinceMark();
        EXPECT_EQ(strBlk, ReadFile(pathBlk));
        EXPECT_EQ(1u, mapBlockIndex.size());
        EXPECT_EQ(0, nBestHeight);
        EXPECT_EQ(hashGenesis, Checkpoints::hashSyncCheckpoint);
        ExpectContainsInOrder(strSecondLog, {
            strprintf("LoadBlockIndex(): hashBestChain=%s  height=0  trust=%s  date=12/25/18 16:15:11\n",
                      std::string(c.pszGenesisHex).substr(0, 20).c_str(), c.pszTrust),
            std::string("LoadBlockIndex(): synchronized checkpoint ") + c.pszGenesisHex + "\n",
            "Verifying last 0 blocks at level 1\n",
        });
        EXPECT_EQ(std::string::npos, strSecondLog.find("block.GetHash() =="));

        ForgetChainState();
        RemoveStoredChain();
    }
}

TEST_F(LoadIndexTest, AnEmptyIndexWithoutAllowNewLoadsNothing) {
    EXPECT_FALSE(LoadBlockIndex(false));
    EXPECT_TRUE(mapBlockIndex.empty());
    EXPECT_FALSE(boost::filesystem::exists(GetDataDir() / "blk0001.dat"));
    EXPECT_EQ(uint256(), ReadSingles().hashBestChain);
}

TEST_F(LoadIndexTest, TestNetworkSwitchesApplyAtLoad) {
    UseTestNet();
    // Undo what the scope applied: the load itself must set them.
    const unsigned char pchMain[4] = {0xb1, 0xc5, 0xf5, 0xb2};
    memcpy(pchMessageStart, pchMain, 4);
    nStakeMinAge = 86400;
    bnProofOfWorkLimit = CBigNum(~uint256(0) >> 24);
    ASSERT_TRUE(LoadBlockIndex(true));
    const unsigned char pchTest[4] = {0xc1, 0xc6, 0xc1, 0xc6};
    EXPECT_EQ(0, memcmp(pchMessageStart, pchTest, 4));
    EXPECT_EQ(3600u, nStakeMinAge);
    EXPECT_EQ(10, nCoinbaseMaturity);
    EXPECT_EQ(bnProofOfWorkLimitTestNet, bnProofOfWorkLimit);
}

// ---- Restart of a node with blocks ----

TEST_F(LoadIndexTest, RestartRebuildsTheTreeWithTrustAndModifiers) {
    UseTestNet();
    BuildTestNetChain(5);
    std::vector<uint256> vTrust;
    std::vector<uint64_t> vModifier;
    std::vector<unsigned int> vChecksum;
    for (CBlockIndex* p = pindexGenesisBlock; p; p = p->pnext) {
        vTrust.push_back(p->nChainTrust);
        vModifier.push_back(p->nStakeModifier);
        vChecksum.push_back(p->nStakeModifierChecksum);
    }
    const uint256 hashTip = hashBestChain;
    const uint256 trustTip = nBestChainTrust;

    Restart();
    MarkLog();
    mapArgs["-checklevel"] = "6";
    ASSERT_TRUE(LoadBlockIndex(true));
    EXPECT_EQ(5, nBestHeight);
    EXPECT_EQ(hashTip, hashBestChain);
    EXPECT_EQ(trustTip, nBestChainTrust);
    EXPECT_EQ(6u, mapBlockIndex.size());
    std::vector<uint256> vTrustLoaded;
    size_t i = 0;
    for (CBlockIndex* p = pindexGenesisBlock; p; p = p->pnext, i++) {
        ASSERT_LT(i, vTrust.size());
        EXPECT_EQ(vTrust[i], p->nChainTrust) << "height " << p->nHeight;
        EXPECT_EQ(vModifier[i], p->nStakeModifier) << "height " << p->nHeight;
        EXPECT_EQ(vChecksum[i], p->nStakeModifierChecksum) << "height " << p->nHeight;
        EXPECT_EQ((int)i, p->nHeight);
    }
    EXPECT_EQ(vTrust.size(), i);
    const std::string strLog = LogSinceMark();
    EXPECT_NE(std::string::npos, strLog.find("Verifying last 5 blocks at level 6\n"));
    EXPECT_EQ(std::string::npos, strLog.find("***")) << strLog;
}

namespace {

// Where the coinbase public key of a block lies in its block file.
uint64_t CoinbaseKeyOffset(const std::string& strFile, const CBlockIndex* pindex, const CBlock& block) {
    const CScript& script = block.vtx[0].vout[0].scriptPubKey;
    const std::string strScript(script.begin(), script.end());
    size_t nFound = strFile.find(strScript, pindex->nBlockPos);
    EXPECT_NE(std::string::npos, nFound);
    return nFound + 10;
}

struct VerifyCase {
    const char* pszCheckBlocks;  // null: the default
    const char* pszCheckLevel;
    std::vector<int> vBadHeights;  // blocks whose coinbase is damaged on disk
    int nHeightFound;              // the bad block the load stops at, 0 when none is in the window
    const char* pszVerifyLine;
};

// What a refused load must leave as it found it: every file of the data directory by
// content (the block files), but the log, and instead of the index directory every record
// of the index (leveldb rewrites its log, manifest and tables on open whatever they hold,
// and compacts them in the background).
std::map<std::string, std::string> StoredData() {
    std::map<std::string, std::string> data;
    for (boost::filesystem::directory_iterator it(GetDataDir()), end; it != end; ++it) {
        if (!boost::filesystem::is_regular_file(it->path())) continue;
        const std::string strName = it->path().filename().string();
        if (strName == "debug.log") continue;
        std::ifstream file(it->path().string(), std::ios::binary);
        data["file " + strName] = std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
    }
    CTxDB txdb("r");
    std::unique_ptr<leveldb::Iterator> it(txdb.NewIterator());
    for (it->SeekToFirst(); it->Valid(); it->Next()) data["record " + it->key().ToString()] = it->value().ToString();
    EXPECT_TRUE(it->status().ok()) << it->status().ToString();
    return data;
}

// Runs the load of a damaged store: it must refuse it as damaged, naming what, and write
// nothing.
void ExpectRefusedAsDamaged(BlockStoreDamaged::Kind kind, const boost::filesystem::path& path,
                            const std::string& strReason) {
    const std::map<std::string, std::string> before = StoredData();
    try {
        LoadBlockIndex(true);
        ADD_FAILURE() << "the damaged store loaded";
    } catch (const BlockStoreDamaged& e) {
        EXPECT_EQ(kind, e.kind);
        EXPECT_EQ(path, e.path);
        EXPECT_EQ(strReason, e.strReason);
    }
    EXPECT_TRUE(before == StoredData()) << "the load wrote to a store it refused";
}

}  // namespace

TEST_F(LoadIndexTest, DamagedBlocksInTheWindowStopTheLoadNamingTheirFile) {
    const VerifyCase kCases[] = {
        {nullptr, nullptr, {3}, 3, "Verifying last 8 blocks at level 1\n"},
        {nullptr, nullptr, {7, 2}, 7, "Verifying last 8 blocks at level 1\n"},
        {"0", nullptr, {1}, 1, "Verifying last 8 blocks at level 1\n"},
        {"2", nullptr, {6}, 6, "Verifying last 2 blocks at level 1\n"},
        {"1", nullptr, {6}, 0, "Verifying last 1 blocks at level 1\n"},
        {"-1", nullptr, {8}, 0, "Verifying last -1 blocks at level 1\n"},
        {nullptr, "0", {3}, 0, "Verifying last 8 blocks at level 0\n"},
    };
    UseTestNet();
    for (const VerifyCase& c : kCases) {
        SCOPED_TRACE(testing::Message() << "checkblocks " << (c.pszCheckBlocks ? c.pszCheckBlocks : "default")
                                        << " checklevel " << (c.pszCheckLevel ? c.pszCheckLevel : "default")
                                        << " first bad height " << c.vBadHeights.front());
        BuildTestNetChain(kBlocks);
        const boost::filesystem::path pathBlk = GetDataDir() / "blk0001.dat";
        const std::string strFile = ReadFile(pathBlk);
        for (int h : c.vBadHeights)
            FlipByte(pathBlk, CoinbaseKeyOffset(strFile, Entry(Mined().Block(h).GetHash()), Mined().Block(h)));

        Restart();
        if (c.pszCheckBlocks) mapArgs["-checkblocks"] = c.pszCheckBlocks;
        if (c.pszCheckLevel) mapArgs["-checklevel"] = c.pszCheckLevel;
        MarkLog();
        if (c.nHeightFound) {
            ExpectRefusedAsDamaged(BlockStoreDamaged::BLOCK_FILE, pathBlk,
                                   strprintf("the block at height %d fails its checks", c.nHeightFound));
            const std::string strLog = LogSinceMark();
            EXPECT_NE(std::string::npos, strLog.find(c.pszVerifyLine)) << strLog;
            EXPECT_NE(std::string::npos,
                      strLog.find(strprintf("LoadBlockIndex() : *** found bad block at %d, hash=%s\n", c.nHeightFound,
                                            Mined().Block(c.nHeightFound).GetHash().ToString().substr(0, 20).c_str())))
                << strLog;
            EXPECT_EQ(std::string::npos, strLog.find("moving best chain pointer back")) << strLog;
            // The stored chain is untouched: the same tip, every transaction record kept.
            EXPECT_EQ(Mined().Block(kBlocks).GetHash(), ReadSingles().hashBestChain);
            CTxDB txdb("r");
            for (int h = 1; h <= kBlocks; h++)
                EXPECT_TRUE(txdb.ContainsTx(Mined().Block(h).vtx[0].GetHash())) << "height " << h;
        } else {
            ASSERT_TRUE(LoadBlockIndex(true));
            const std::string strLog = LogSinceMark();
            EXPECT_NE(std::string::npos, strLog.find(c.pszVerifyLine)) << strLog;
            EXPECT_EQ((int)kBlocks, nBestHeight.load());
            EXPECT_EQ(Mined().Block(kBlocks).GetHash(), hashBestChain);
        }

        mapArgs.erase("-checkblocks");
        mapArgs.erase("-checklevel");
        ForgetChainState();
        RemoveStoredChain();
    }
}

TEST_F(LoadIndexTest, AMislocatedTransactionRecordIsFoundFromLevelTwo) {
    UseTestNet();
    BuildTestNetChain(5);
    // Point the coinbase record of block 4 at the coinbase of block 2.
    {
        CTxDB txdb("r+");
        CTxIndex txindex2, txindex4;
        ASSERT_TRUE(txdb.ReadTxIndex(Mined().Block(2).vtx[0].GetHash(), txindex2));
        ASSERT_TRUE(txdb.ReadTxIndex(Mined().Block(4).vtx[0].GetHash(), txindex4));
        txindex4.pos = txindex2.pos;
        ASSERT_TRUE(txdb.UpdateTxIndex(Mined().Block(4).vtx[0].GetHash(), txindex4));
    }
    Restart();
    mapArgs["-checklevel"] = "2";
    MarkLog();
    ExpectRefusedAsDamaged(BlockStoreDamaged::INDEX, IndexDirectoryPath(),
                           "its transaction records do not match the block files");
    const std::string strLog = LogSinceMark();
    EXPECT_NE(std::string::npos,
              strLog.find(strprintf("LoadBlockIndex(): *** invalid tx position for %s\n",
                                    Mined().Block(4).vtx[0].GetHash().ToString().substr(0, 10).c_str())))
        << strLog;
    EXPECT_EQ(Mined().Block(5).GetHash(), ReadSingles().hashBestChain);
}

// Level 6 reads a spending transaction once however many outputs name it; every output it
// is recorded to spend is still held to what it spends. The coinbase of block 1 is spent
// by the second transaction of block 21, and its record made to claim a second output spent
// there too: the read for output 0 answers for output 1, which that spend does not spend.
TEST_F(LoadIndexTest, ASpendingTransactionReadOnceAnswersForEveryOutputItIsRecordedToSpend) {
    const uint256 hashCoinbase = CheckSpendChainThenEditFirstCoinbaseRecord(
        6, [](CTxIndex& txindex) { txindex.vSpent.push_back(txindex.vSpent[0]); });
    ExpectRefusedAsDamaged(BlockStoreDamaged::INDEX, IndexDirectoryPath(),
                           "its transaction records do not match the block files");
    const std::string strLog = LogSinceMark();
    EXPECT_NE(std::string::npos,
              strLog.find(strprintf("LoadBlockIndex(): *** spending transaction of %s:1 does not spend it\n",
                                    hashCoinbase.ToString().substr(0, 10).c_str())))
        << strLog;
    EXPECT_EQ(std::string::npos, strLog.find(":0 does not spend it")) << strLog;
}

// Level 5 holds every input to the record of what it spends, read once for a run of inputs
// spending one transaction: a spend whose previous output the record shows unspent is found.
TEST_F(LoadIndexTest, AnInputWhosePreviousOutputIsRecordedUnspentIsFound) {
    const uint256 hashCoinbase =
        CheckSpendChainThenEditFirstCoinbaseRecord(5, [](CTxIndex& txindex) { txindex.vSpent[0].SetNull(); });
    ExpectRefusedAsDamaged(BlockStoreDamaged::INDEX, IndexDirectoryPath(),
                           "its transaction records do not match the block files");
    const std::string strLog = LogSinceMark();
    EXPECT_NE(std::string::npos,
              strLog.find(strprintf("LoadBlockIndex(): *** found unspent prevout %s:0 in ",
                                    hashCoinbase.ToString().substr(0, 10).c_str())))
        << strLog;
}

TEST_F(LoadIndexTest, AnUnreadableBlockInTheWindowStopsTheLoadNamingItsFile) {
    UseTestNet();
    BuildTestNetChain(5);
    const boost::filesystem::path pathBlk = GetDataDir() / "blk0001.dat";
    // A header byte (the nonce) of block 4: its hash no longer matches its entry.
    FlipByte(pathBlk, Entry(Mined().Block(4).GetHash())->nBlockPos + 76);

    Restart();
    MarkLog();
    ExpectRefusedAsDamaged(BlockStoreDamaged::BLOCK_FILE, pathBlk,
                           "the block at height 4 cannot be read back as it was stored");
    EXPECT_NE(std::string::npos, LogSinceMark().find("ERROR: LoadBlockIndex() : block.ReadFromDisk failed\n"));
    EXPECT_EQ(Mined().Block(5).GetHash(), ReadSingles().hashBestChain);
}

// ---- Records that do not fit together ----

TEST_F(LoadIndexTest, ASyncCheckpointWithoutItsBlockIsReset) {
    for (bool fTestNetwork : {false, true}) {
        SCOPED_TRACE(fTestNetwork ? "test network" : "main network");
        if (fTestNetwork) UseTestNet();
        ASSERT_TRUE(LoadBlockIndex(true));
        const uint256 hashGenesis = GetGenesisHash();
        const uint256 hashUnknown = GetRandHash();
        ASSERT_TRUE(CTxDB("r+").WriteSyncCheckpoint(hashUnknown));

        Restart();
        MarkLog();
        ASSERT_TRUE(LoadBlockIndex(true));
        EXPECT_NE(std::string::npos,
                  LogSinceMark().find("LoadBlockIndex(): sync-checkpoint " + hashUnknown.ToString() +
                                      " has no block index entry, resetting it\n"));
        EXPECT_EQ(hashGenesis, Checkpoints::hashSyncCheckpoint);
        EXPECT_EQ(hashGenesis, ReadSingles().hashSyncCheckpoint);

        ForgetChainState();
        RemoveStoredChain();
    }
}

// A power cut during the first start can keep the genesis block's records and lose the
// checkpoint stored after them.
TEST_F(LoadIndexTest, AChainOfTheGenesisBlockAloneWithoutItsCheckpointGetsItsOwn) {
    ASSERT_TRUE(LoadBlockIndex(true));
    {
        class Eraser : public CTxDB {
        public:
            Eraser() : CTxDB("r+") {}
            bool EraseCheckpoint() { return Erase(std::string("hashSyncCheckpoint")); }
        } txdb;
        ASSERT_TRUE(txdb.EraseCheckpoint());
    }
    Restart();
    ASSERT_TRUE(LoadBlockIndex(true));
    EXPECT_EQ(GetGenesisHash(), Checkpoints::hashSyncCheckpoint);
    EXPECT_EQ(GetGenesisHash(), ReadSingles().hashSyncCheckpoint);
}

TEST_F(LoadIndexTest, MissingOrDanglingBestChainRecordsStopTheLoadAsDamaged) {
    ASSERT_TRUE(LoadBlockIndex(true));
    struct Case {
        bool fErase;
        const char* pszError;
    };
    const Case kCases[] = {
        {true, "ERROR: CTxDB::LoadBlockIndex() : hashBestChain not loaded\n"},
        {false, "ERROR: CTxDB::LoadBlockIndex() : hashBestChain not found in the block index\n"},
    };
    for (const Case& c : kCases) {
        {
            class Eraser : public CTxDB {
            public:
                Eraser() : CTxDB("r+") {}
                bool EraseBest() { return Erase(std::string("hashBestChain")); }
            } txdb;
            if (c.fErase)
                ASSERT_TRUE(txdb.EraseBest());
            else
                ASSERT_TRUE(txdb.WriteHashBestChain(GetRandHash()));
        }
        Restart();
        MarkLog();
        ExpectRefusedAsDamaged(BlockStoreDamaged::INDEX, IndexDirectoryPath(), "it is damaged");
        EXPECT_NE(std::string::npos, LogSinceMark().find(c.pszError));
        EXPECT_EQ(168u, FileSize(GetDataDir() / "blk0001.dat"));
        ForgetChainState();
    }
}

TEST_F(LoadIndexTest, AChangedMasterKeyIsRewrittenAndResetsOnlyTheMainNetwork) {
    for (bool fTestNetwork : {false, true}) {
        SCOPED_TRACE(fTestNetwork ? "test network" : "main network");
        if (fTestNetwork) UseTestNet();
        ASSERT_TRUE(LoadBlockIndex(true));
        ASSERT_TRUE(CTxDB("r+").WriteCheckpointPubKey("04ab"));

        Restart();
        MarkLog();
        ASSERT_TRUE(LoadBlockIndex(true));
        EXPECT_EQ(CSyncCheckpoint::strMasterPubKey, ReadSingles().strCheckpointPubKey);
        EXPECT_EQ(!fTestNetwork, LogSinceMark().find("ResetSyncCheckpoint: sync-checkpoint reset to") != std::string::npos);
        EXPECT_EQ(GetGenesisHash(), Checkpoints::hashSyncCheckpoint);

        ForgetChainState();
        RemoveStoredChain();
    }
}

// ---- Shutdown while loading ----

namespace {
size_t nShutdownAfterRecords = 0;
void RequestShutdownAfter(size_t nRecordsRead) {
    if (nRecordsRead >= nShutdownAfterRecords) fRequestShutdown = true;
}
}  // namespace

TEST_F(LoadIndexTest, AShutdownDuringTheWalkCreatesAndWritesNothing) {
    UseTestNet();
    BuildTestNetChain(5);
    // A stale key record: a complete load would rewrite it, a partial one must not.
    ASSERT_TRUE(CTxDB("r+").WriteCheckpointPubKey("04ab"));
    const boost::filesystem::path pathBlk = GetDataDir() / "blk0001.dat";
    const std::string strBlk = ReadFile(pathBlk);
    const StoredSingles before = ReadSingles();

    for (size_t nAfter : {size_t(0), size_t(2)}) {
        SCOPED_TRACE(testing::Message() << "shutdown after " << nAfter << " records");
        Restart();
        if (nAfter == 0) {
            fRequestShutdown = true;
        } else {
            nShutdownAfterRecords = nAfter;
            SetBlockIndexWalkObserver(RequestShutdownAfter);
        }
        EXPECT_TRUE(LoadBlockIndex(true));
        SetBlockIndexWalkObserver(nullptr);
        fRequestShutdown = false;

        EXPECT_EQ(nullptr, pindexBest);
        EXPECT_EQ(-1, nBestHeight);
        // Only the records read before the request are loaded; the neighbours they name are
        // empty entries (no block position), so the map itself may hold up to six.
        size_t nLoaded = 0;
        for (const auto& item : mapBlockIndex) nLoaded += item.second->nBlockPos != 0;
        EXPECT_EQ(nAfter, nLoaded);
        if (nAfter == 0) {
            EXPECT_TRUE(mapBlockIndex.empty());
        }
        EXPECT_EQ(strBlk, ReadFile(pathBlk));
        const StoredSingles after = ReadSingles();
        EXPECT_EQ(before.hashBestChain, after.hashBestChain);
        EXPECT_EQ(before.hashSyncCheckpoint, after.hashSyncCheckpoint);
        EXPECT_EQ("04ab", after.strCheckpointPubKey);
        EXPECT_EQ(6u, CountBlockIndexRecords());
    }

    // The next, undisturbed start finds the whole chain.
    Restart();
    ASSERT_TRUE(LoadBlockIndex(true));
    EXPECT_EQ(5, nBestHeight);
    EXPECT_EQ(CSyncCheckpoint::strMasterPubKey, ReadSingles().strCheckpointPubKey);
}

TEST_F(LoadIndexTest, RecordsWithoutGenesisOrBestChainLoadAsTheyAre) {
    UseTestNet();
    // One stray record of a block whose parent has no record: two entries, no best chain.
    {
        const CBlock& block = Mined().Block(3);
        CBlockIndex index(1, 8, block);
        uint256 hash = block.GetHash();
        index.phashBlock = &hash;
        index.nHeight = 3;
        CDiskBlockIndex disk(&index);
        disk.hashPrev = block.hashPrevBlock;
        CTxDB txdb("cr+");
        ASSERT_TRUE(txdb.WriteBlockIndex(disk));
        ASSERT_TRUE(txdb.WriteCheckpointPubKey(CSyncCheckpoint::strMasterPubKey));
    }
    Restart();
    ASSERT_TRUE(LoadBlockIndex(true));
    EXPECT_EQ(2u, mapBlockIndex.size());
    EXPECT_EQ(nullptr, pindexGenesisBlock);
    EXPECT_EQ(nullptr, pindexBest);
    EXPECT_FALSE(boost::filesystem::exists(GetDataDir() / "blk0001.dat"));
    CBlockIndex* pindex = Entry(Mined().Block(3).GetHash());
    ASSERT_NE(nullptr, pindex);
    EXPECT_EQ(Entry(Mined().Block(2).GetHash()), pindex->pprev);
    EXPECT_EQ(0u, pindex->pprev->nFile);
}

TEST_F(LoadIndexTest, LinksThatDoNotStepOneHeightStopTheLoadAsDamaged) {
    // Damaged records (the stored hash kept, a link changed) whose previous or next links go
    // round, block 1 naming block 2 as its predecessor or block 3 naming block 1 as its
    // successor, would keep the verification walking for ever; the load refuses them and
    // changes nothing, and the mended record loads again.
    UseTestNet();
    BuildTestNetChain(4);
    struct Damage {
        int nHeight;
        bool fPrev;
        int nTarget;
        const char* pszLine;
    };
    const Damage damages[] = {
        {1, true, 2, "at height 1 follows one at height 2"},
        {3, false, 1, "at height 3 precedes one at height 1"},
    };
    Restart();
    for (const Damage& damage : damages) {
        const std::string strRecord = RawBlockIndexRecord(Mined().Block(damage.nHeight).GetHash());
        ASSERT_FALSE(strRecord.empty());
        auto writeRecord = [&](bool fDamaged) {
            CDataStream ss(strRecord.data(), strRecord.data() + strRecord.size(), SERIAL_DISK, CLIENT_VERSION);
            CDiskBlockIndex disk;
            ss >> disk;
            if (fDamaged) (damage.fPrev ? disk.hashPrev : disk.hashNext) = Mined().Block(damage.nTarget).GetHash();
            CTxDB txdb("r+");
            ASSERT_TRUE(txdb.WriteBlockIndex(disk));
            ASSERT_EQ(Mined().Block(damage.nHeight).GetHash(), disk.GetBlockHash());
        };
        writeRecord(true);
        Restart();
        MarkLog();
        ExpectRefusedAsDamaged(BlockStoreDamaged::INDEX, IndexDirectoryPath(), "it is damaged");
        EXPECT_NE(std::string::npos, LogSinceMark().find(damage.pszLine)) << LogSinceMark();
        EXPECT_EQ(Mined().Block(4).GetHash(), ReadSingles().hashBestChain);
        EXPECT_EQ(5u, CountBlockIndexRecords());

        Restart();
        writeRecord(false);
        Restart();
        ASSERT_TRUE(LoadBlockIndex(true));
        EXPECT_EQ(4, nBestHeight);
        Restart();
    }
}

// Records that still decode and whose links step one height, but that no longer describe
// the stored chain: each must stop the load as a damaged index, naming what disagrees and
// writing nothing, where loading them would give other heights, another trust, or a best
// chain a lookup by height falls off. The mended record loads again.
TEST_F(LoadIndexTest, RecordsThatDoNotDescribeTheStoredChainStopTheLoadAsDamaged) {
    UseTestNet();
    BuildTestNetChain(5);
    ASSERT_TRUE(Process(Mined().Fork()));  // a side branch at height 2
    const uint256 hashUnknown = GetRandHash();
    struct Damage {
        const char* pszWhat;
        uint256 hashRecord;
        std::function<void(CDiskBlockIndex&)> damage;
        const char* pszLine;
    };
    const Damage damages[] = {
        {"the tip names a successor", Mined().Block(5).GetHash(),
         [&](CDiskBlockIndex& d) { d.hashNext = hashUnknown; }, "at height 5 is the tip but names a successor"},
        {"a parent names another successor", Mined().Block(2).GetHash(),
         [&](CDiskBlockIndex& d) { d.hashNext = hashUnknown; }, "at height 3 is not its parent's successor"},
        {"the tip names a parent without a record", Mined().Block(5).GetHash(),
         [&](CDiskBlockIndex& d) { d.hashPrev = hashUnknown; }, "at height 5 does not follow its parent by one"},
        {"a side branch claims the best chain", Mined().Fork().GetHash(),
         [&](CDiskBlockIndex& d) { d.hashNext = Mined().Block(3).GetHash(); }, "claim to be on"},
        {"a block without trust", Mined().Block(3).GetHash(), [&](CDiskBlockIndex& d) { d.nBits = 0; },
         "at height 3 adds no trust to its parent's"},
        {"the tip's target changed", Mined().Block(5).GetHash(), [&](CDiskBlockIndex& d) { d.nBits ^= 1; },
         "differs from the block in its target"},
        {"a proof hash changed", Mined().Block(4).GetHash(), [&](CDiskBlockIndex& d) { d.hashProof = hashUnknown; },
         "differs from the block in its proof hash"},
        {"an entropy bit changed", Mined().Block(4).GetHash(),
         [&](CDiskBlockIndex& d) { d.nFlags ^= CBlockIndex::INDEX_FLAG_ENTROPY; },
         "differs from the block in its entropy bit"},
    };
    Restart();
    for (const Damage& damage : damages) {
        SCOPED_TRACE(damage.pszWhat);
        const std::string strRecord = RawBlockIndexRecord(damage.hashRecord);
        ASSERT_FALSE(strRecord.empty());
        auto writeRecord = [&](bool fDamaged) {
            CDataStream ss(strRecord.data(), strRecord.data() + strRecord.size(), SERIAL_DISK, CLIENT_VERSION);
            CDiskBlockIndex disk;
            ss >> disk;
            if (fDamaged) damage.damage(disk);
            CTxDB txdb("r+");
            ASSERT_TRUE(txdb.WriteBlockIndex(disk));
            // The record's cached hash keeps it under its key, as -fastindex reads it.
            ASSERT_EQ(damage.hashRecord, disk.GetBlockHash());
        };
        writeRecord(true);
        Restart();
        MarkLog();
        ExpectRefusedAsDamaged(BlockStoreDamaged::INDEX, IndexDirectoryPath(), "it is damaged");
        EXPECT_NE(std::string::npos, LogSinceMark().find(damage.pszLine)) << LogSinceMark();
        EXPECT_EQ(Mined().Block(5).GetHash(), ReadSingles().hashBestChain);

        Restart();
        writeRecord(false);
        Restart();
        ASSERT_TRUE(LoadBlockIndex(true));
        EXPECT_EQ(5, nBestHeight);
        Restart();
    }
}

// The index's own checksums: a table whose bytes changed reads as damaged, never as other
// records. Each flip lands in a different part of the one table the index was compacted
// into (its data, its block index, its footer); leveldb at open or the load must notice,
// and a flip that changes nothing leveldb reads may load, but only as the stored chain.
TEST_F(LoadIndexTest, AFlippedBitInAnIndexTableIsRefusedOrChangesNothing) {
    UseTestNet();
    BuildTestNetChain(kBlocks);
    std::vector<uint256> vTrust;
    for (const CBlockIndex* p = pindexGenesisBlock; p; p = p->pnext) vTrust.push_back(p->nChainTrust);
    Restart();
    {
        // Every record into tables, so the flips below land in one.
        leveldb::DB* pdb = nullptr;
        leveldb::Options options;
        ASSERT_TRUE(leveldb::DB::Open(options, (GetDataDir() / "txleveldb").string(), &pdb).ok());
        pdb->CompactRange(nullptr, nullptr);
        delete pdb;
    }
    boost::filesystem::path pathTable;
    for (boost::filesystem::directory_iterator it(GetDataDir() / "txleveldb"), end; it != end; ++it)
        if (it->path().extension() == ".ldb" &&
            (pathTable.empty() || boost::filesystem::file_size(it->path()) > boost::filesystem::file_size(pathTable)))
            pathTable = it->path();
    ASSERT_FALSE(pathTable.empty());
    const std::string strTable = ReadFile(pathTable);
    const boost::filesystem::path pathCopy = GetDataDir() / "txleveldb.intact";
    boost::filesystem::copy(GetDataDir() / "txleveldb", pathCopy);

    const size_t nSize = strTable.size();
    // Spread over the data blocks, then the index block and the footer at the end.
    std::vector<uint64_t> vOffsets;
    for (int i = 0; i < 12; i++) vOffsets.push_back(nSize * i / 12 + 3);
    for (uint64_t nFromEnd : {60, 50, 40, 8, 1}) vOffsets.push_back(nSize - nFromEnd);
    size_t nRefused = 0;
    for (uint64_t nOffset : vOffsets) {
        SCOPED_TRACE(testing::Message() << "flip at " << nOffset << " of " << nSize);
        boost::filesystem::remove_all(GetDataDir() / "txleveldb");
        boost::filesystem::copy(pathCopy, GetDataDir() / "txleveldb");
        FlipByte(pathTable, nOffset);
        Restart();
        bool fLoaded = false;
        try {
            fLoaded = LoadBlockIndex(true);
        } catch (const BlockStoreDamaged& e) {
            EXPECT_EQ(BlockStoreDamaged::INDEX, e.kind);
            nRefused++;
            continue;
        }
        ASSERT_TRUE(fLoaded);
        LOCK(cs_main);
        ASSERT_EQ((int)kBlocks, nBestHeight.load());
        size_t h = 0;
        for (const CBlockIndex* p = pindexGenesisBlock; p; p = p->pnext, h++) {
            ASSERT_LT(h, vTrust.size());
            EXPECT_EQ(vTrust[h], p->nChainTrust) << "height " << h;
            EXPECT_EQ(Mined().Block(h).GetHash(), p->GetBlockHash()) << "height " << h;
        }
        EXPECT_EQ(vTrust.size(), h);
    }
    // The data blocks are checksummed: most flips must be refused.
    EXPECT_GE(nRefused, vOffsets.size() / 2);
    Restart();
    boost::filesystem::remove_all(pathCopy);
}

// leveldb reporting corruption as it opens the index (a damaged manifest, or a record of
// its log that fails its checksum while it is replayed) is a damaged store, not a failure to
// open one: start-up must stop with the damaged-store message, and the database's files
// must stay as they were for the user to restore or remove.
TEST_F(LoadIndexTest, CorruptionReportedAtTheIndexOpenStopsTheLoadAsDamaged) {
    UseTestNet();
    struct Case {
        const char* pszWhat;
        const char* pszPrefix;  // of the file name damaged
        const char* pszExtension;
    };
    const Case kCases[] = {
        {"a record of the manifest", "MANIFEST-", ""},
        {"a record of the log replayed at open", "", ".log"},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.pszWhat);
        BuildTestNetChain(kBlocks);
        Restart();
        boost::filesystem::path pathDamaged;
        for (boost::filesystem::directory_iterator it(GetDataDir() / "txleveldb"), end; it != end; ++it) {
            const std::string strName = it->path().filename().string();
            if (strName.rfind(c.pszPrefix, 0) == 0 && it->path().extension() == c.pszExtension &&
                boost::filesystem::file_size(it->path()) > 16)
                pathDamaged = it->path();
        }
        ASSERT_FALSE(pathDamaged.empty());
        FlipByte(pathDamaged, boost::filesystem::file_size(pathDamaged) / 2);
        const std::string strDamaged = ReadFile(pathDamaged);
        const std::string strBlk = ReadFile(GetDataDir() / "blk0001.dat");

        MarkLog();
        try {
            LoadBlockIndex(true);
            ADD_FAILURE() << "the index opened";
        } catch (const BlockStoreDamaged& e) {
            EXPECT_EQ(BlockStoreDamaged::INDEX, e.kind);
            EXPECT_EQ(IndexDirectoryPath(), e.path);
            EXPECT_EQ("it is damaged", e.strReason);
        }
        EXPECT_NE(std::string::npos, LogSinceMark().find("LevelDB open failure: Corruption: ")) << LogSinceMark();
        EXPECT_EQ(strDamaged, ReadFile(pathDamaged));
        EXPECT_EQ(strBlk, ReadFile(GetDataDir() / "blk0001.dat"));
        EXPECT_TRUE(boost::filesystem::exists(pathDamaged));

        ForgetChainState();
        RemoveStoredChain();
    }
}

TEST(InsertBlockIndex, ZeroHashKnownHashAndNewHash) {
    LOCK(cs_main);
    ASSERT_TRUE(mapBlockIndex.empty());
    EXPECT_EQ(nullptr, InsertBlockIndex(uint256()));
    const uint256 hash = GetRandHash();
    CBlockIndex* pindex = InsertBlockIndex(hash);
    ASSERT_NE(nullptr, pindex);
    EXPECT_EQ(hash, pindex->GetBlockHash());
    EXPECT_EQ(&mapBlockIndex.find(hash)->first, pindex->phashBlock);
    EXPECT_TRUE(pindex->prevoutStake.IsNull());
    EXPECT_EQ(0, pindex->nHeight);
    EXPECT_EQ(pindex, InsertBlockIndex(hash));
    EXPECT_EQ(1u, mapBlockIndex.size());
    delete pindex;
    mapBlockIndex.clear();
}

// An index of thousands of records, more than the walk's first table holds: a main chain
// of alternating work and stake entries, a side branch, and one record whose parent has
// no record of its own. Every entry must come back keyed under its hash with its links,
// the chain trust of the big-number formula summed along its ancestors, a checksum chained
// on its parent's, and every stake in setStakeSeen.
TEST_F(LoadIndexTest, AWideIndexLoadsEveryEntryWithLinksTrustAndStakes) {
    UseTestNet();
    const int kMain = 9000;
    const int kBranch = 40;  // off the main chain at height 100
    struct Record {
        CBlock header;
        uint256 hash, hashPrev, hashNext;
        int nHeight;
        unsigned int nBits;
        bool fStake;
    };
    std::vector<Record> vRecords;
    auto makeRecord = [&](const uint256& hashPrev, int nHeight, uint32_t nSalt) {
        CBlock header;
        header.nVersion = 6;
        header.hashPrevBlock = hashPrev;
        header.hashMerkleRoot = uint256((uint64_t)nSalt * 0x9e3779b97f4a7c15ULL + 7);
        header.nTime = 1545754511 + 64 * nHeight;
        header.nBits = ((0x1c + nSalt % 4) << 24) | (0x00ffff - (nSalt * 37) % 0x7fff);
        header.nNonce = nSalt;
        vRecords.push_back(Record{header, header.GetHash(), hashPrev, uint256(), nHeight, header.nBits, nSalt % 2 == 1});
    };
    for (int h = 0; h < kMain; h++) makeRecord(h ? vRecords.back().hash : uint256(), h, h);
    for (int h = 0; h + 1 < kMain; h++) vRecords[h].hashNext = vRecords[h + 1].hash;
    for (int i = 0; i < kBranch; i++) makeRecord(i ? vRecords.back().hash : vRecords[99].hash, 100 + i, 100000 + i);
    const uint256 hashMissingParent = uint256(0xabcdefULL) << 128;
    makeRecord(hashMissingParent, 5000, 200000);

    std::set<std::pair<COutPoint, unsigned int>> setStakesExpected;
    {
        CTxDB txdb("cr+");
        txdb.TxnBegin();
        for (size_t i = 0; i < vRecords.size(); i++) {
            const Record& r = vRecords[i];
            CBlockIndex entry(1, 100 + (uint32_t)i, r.header);
            entry.phashBlock = &r.hash;
            entry.nHeight = r.nHeight;
            entry.nStakeModifier = 0x1234567890abcdefULL ^ i;
            if (r.fStake) {
                entry.SetStakeBlock();
                entry.prevoutStake = COutPoint(Hash256(r.hash.begin(), r.hash.end()), (uint32_t)i % 3);
                entry.nStakeTime = entry.nTime;
                entry.hashProof = uint256((uint64_t)i * 104729);
                setStakesExpected.insert(std::make_pair(entry.prevoutStake, entry.nStakeTime));
            }
            CDiskBlockIndex disk(&entry);
            disk.hashPrev = r.hashPrev;
            disk.hashNext = r.hashNext;
            ASSERT_TRUE(txdb.WriteBlockIndex(disk));
        }
        ASSERT_TRUE(txdb.WriteHashBestChain(vRecords[kMain - 1].hash));
        ASSERT_TRUE(txdb.WriteSyncCheckpoint(vRecords[0].hash));
        ASSERT_TRUE(txdb.WriteCheckpointPubKey(CSyncCheckpoint::strMasterPubKey));
        ASSERT_TRUE(txdb.TxnCommit());
    }
    Restart();
    mapArgs["-checkblocks"] = "-1";
    ASSERT_TRUE(LoadBlockIndex(false));

    LOCK(cs_main);
    ASSERT_EQ(vRecords.size() + 1, mapBlockIndex.size());  // the missing parent is an empty entry
    EXPECT_EQ(kMain - 1, nBestHeight);
    EXPECT_EQ(setStakesExpected, setStakeSeen);
    for (const auto& item : mapBlockIndex) ASSERT_EQ(&item.first, item.second->phashBlock);
    const CBlockIndex* pindexMissing = mapBlockIndex.at(hashMissingParent);
    EXPECT_EQ(0, pindexMissing->nHeight);
    EXPECT_EQ(nullptr, pindexMissing->pprev);

    auto reference = [](unsigned int nBits) {
        CBigNum bnTarget;
        bnTarget.SetCompact(nBits);
        return bnTarget <= CBigNum(0) ? uint256(0) : ((CBigNum(1) << 256) / (bnTarget + CBigNum(1))).getuint256();
    };
    for (const Record& r : vRecords) {
        const CBlockIndex* pindex = mapBlockIndex.at(r.hash);
        ASSERT_EQ(r.nHeight, pindex->nHeight);
        const CBlockIndex* pprevExpected = r.hashPrev == 0 ? nullptr : mapBlockIndex.at(r.hashPrev);
        const CBlockIndex* pnextExpected = r.hashNext == 0 ? nullptr : mapBlockIndex.at(r.hashNext);
        ASSERT_EQ(pprevExpected, pindex->pprev) << r.nHeight;
        ASSERT_EQ(pnextExpected, pindex->pnext) << r.nHeight;
        const uint256 trustPrev = pindex->pprev ? pindex->pprev->nChainTrust : uint256();
        ASSERT_EQ(trustPrev + reference(r.nBits), pindex->nChainTrust) << r.nHeight;
        ASSERT_EQ(GetStakeModifierChecksum(pindex), pindex->nStakeModifierChecksum) << r.nHeight;
    }
}

namespace {
class RawIndexWriter : public CTxDB {
public:
    RawIndexWriter() : CTxDB("r+") {}
    using CTxDB::Write;
};
}  // namespace

// A key right after the records that does not read as a type name (its length byte
// promises eleven letters, none follow) ends the load with the stream's failure, after
// every record before it was loaded, as a walk reading key after key would.
TEST_F(LoadIndexTest, AnUnreadableKeyAfterTheRecordsThrowsOnceTheyAreLoaded) {
    UseTestNet();
    BuildTestNetChain(4);
    ASSERT_TRUE(RawIndexWriter().Write((unsigned char)0x0b, 0));
    Restart();
    EXPECT_THROW(LoadBlockIndex(true), std::exception);
    LOCK(cs_main);
    size_t nLoaded = 0;
    for (const auto& item : mapBlockIndex) nLoaded += item.second->nBlockPos != 0;
    EXPECT_EQ(5u, nLoaded);
    EXPECT_EQ(nullptr, pindexBest);
}

// The records of an index larger than one table file lie apart from the version record.
// An iterator that stops on a table it cannot read looks like the end of the records; the
// load must not take the short walk for a short (or empty, then new) chain.
TEST_F(LoadIndexTest, AnUnreadableTableOfRecordsStopsTheLoadAndKeepsTheFiles) {
    namespace fs = boost::filesystem;
    UseTestNet();
    BuildTestNetChain(5);
    Restart();
    const fs::path pathIndex = GetDataDir() / "txleveldb";
    {
        // Everything but the block-index records into one table, then those records, on
        // their own, into a second one when the log is replayed at the next open.
        leveldb::DB* db = nullptr;
        ASSERT_TRUE(leveldb::DB::Open(leveldb::Options(), pathIndex.string(), &db).ok());
        std::vector<std::pair<std::string, std::string>> vRecords;
        std::unique_ptr<leveldb::Iterator> it(db->NewIterator(leveldb::ReadOptions()));
        for (it->SeekToFirst(); it->Valid(); it->Next())
            if (it->key().starts_with("\x0a" "blockindex")) vRecords.emplace_back(it->key().ToString(), it->value().ToString());
        it.reset();
        ASSERT_EQ(6u, vRecords.size());
        for (const auto& record : vRecords) ASSERT_TRUE(db->Delete(leveldb::WriteOptions(), record.first).ok());
        db->CompactRange(nullptr, nullptr);
        for (const auto& record : vRecords) ASSERT_TRUE(db->Put(leveldb::WriteOptions(), record.first, record.second).ok());
        delete db;
        ASSERT_TRUE(leveldb::DB::Open(leveldb::Options(), pathIndex.string(), &db).ok());
        delete db;
    }
    fs::path pathNewest;
    for (const auto& entry : fs::directory_iterator(pathIndex))
        if (entry.path().extension() == ".ldb" && (pathNewest.empty() || entry.path().filename() > pathNewest.filename()))
            pathNewest = entry.path();
    ASSERT_FALSE(pathNewest.empty());
    fs::resize_file(pathNewest, fs::file_size(pathNewest) / 2);
    const std::string strBlk = ReadFile(GetDataDir() / "blk0001.dat");

    MarkLog();
    try {
        LoadBlockIndex(true);
        ADD_FAILURE() << "loaded";
    } catch (const BlockStoreDamaged& e) {
        EXPECT_EQ(BlockStoreDamaged::INDEX, e.kind);
        EXPECT_EQ(pathIndex, e.path);
        EXPECT_EQ("it is damaged", e.strReason);
    }
    EXPECT_NE(std::string::npos, LogSinceMark().find("LevelDB read failure: ")) << LogSinceMark();
    EXPECT_EQ(strBlk, ReadFile(GetDataDir() / "blk0001.dat")) << "no genesis block was appended";
    EXPECT_EQ(nullptr, pindexBest);
}

// A block file cut short below the best block is named, whatever the depth of the check.
TEST_F(LoadIndexTest, ABlockFileCutShortBelowTheBestBlockStopsTheLoad) {
    UseTestNet();
    BuildTestNetChain(5);
    const boost::filesystem::path pathBlk = GetDataDir() / "blk0001.dat";
    const unsigned int nTipPos = Entry(Mined().Block(5).GetHash())->nBlockPos;
    struct CutCase {
        uint64_t nLength;
        const char* pszCheckBlocks;
        bool fStops;
    };
    const CutCase kCases[] = {
        {nTipPos + 100, "1", true},   // inside the best block
        {nTipPos - 8, "0", true},     // before its record
        {nTipPos + 100, "-1", false}, // no verification asked for
    };
    for (const CutCase& c : kCases) {
        SCOPED_TRACE(c.nLength);
        Restart();
        RemoveStoredChain();
        BuildTestNetChain(5);
        Restart();
        boost::filesystem::resize_file(pathBlk, c.nLength);
        mapArgs["-checkblocks"] = c.pszCheckBlocks;
        bool fStopped = false;
        try {
            LoadBlockIndex(true);
        } catch (const BlockStoreDamaged& e) {
            fStopped = true;
            EXPECT_EQ(BlockStoreDamaged::BLOCK_FILE, e.kind);
            EXPECT_EQ(pathBlk, e.path);
            EXPECT_EQ("it ends before the block at height 5, the best block the index names", e.strReason);
        }
        EXPECT_EQ(c.fStops, fStopped);
        EXPECT_EQ(c.nLength, boost::filesystem::file_size(pathBlk));
        mapArgs.erase("-checkblocks");
    }
}
