// Fixture for whole-directory scenarios of the start-up load and the block-file import:
// blocks go into the test's data directory only through the node's own entry points
// (LoadBlockIndex, ProcessBlock, LoadExternalBlockFile), and a "restart" forgets every
// in-memory trace of the chain while keeping the files, so the next load sees exactly what
// the last run stored. It restores the chain globals, -checkblocks and -checklevel, the
// shutdown flag and the walk observer, and removes the stored chain after each test.
// Test-network blocks are mined once per process on scratch entries that never enter
// mapBlockIndex: heights 1..kBlocks of one chain, plus one fork block at height 2.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <deque>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include <boost/filesystem.hpp>

#include "chain/accept.h"
#include "chain/blockfile.h"
#include "chain/chainstate.h"
#include "chain/genesis.h"
#include "chain/loadindex.h"
#include "chain/reward.h"
#include "chain/syncpoint.h"
#include "chain/status.h"
#include "chain/targets.h"
#include "chain/txdb.h"
#include "chain/txinputs.h"
#include "common/chain_fixture.h"
#include "crypto/key.h"
#include "crypto/script.h"
#include "support/globals.h"
#include "support/logging.h"
#include "support/options.h"
#include "support/sync.h"

// Reads any record of the index, for checking what a load stored.
class IndexProbe : public CTxDB {
public:
    IndexProbe() : CTxDB("r") {}
    using CTxDB::Exists;
    using CTxDB::Read;
};

class StoredChainTest : public ::testing::Test {
protected:
    static const int kBlocks = 8;

    void SetUp() override {
        SaveArg("-checkblocks", fHadCheckBlocks, strCheckBlocks);
        SaveArg("-checklevel", fHadCheckLevel, strCheckLevel);
        fRequestShutdown = false;
        ForgetChainState();
    }

    void TearDown() override {
        SetBlockIndexWalkObserver(nullptr);
        fRequestShutdown = false;
        ForgetChainState();
        RemoveStoredChain();
        RestoreArg("-checkblocks", fHadCheckBlocks, strCheckBlocks);
        RestoreArg("-checklevel", fHadCheckLevel, strCheckLevel);
        testnet.reset();
        fReopenDebugLog = true;
    }

    // Switches to the test network for the rest of the test.
    void UseTestNet() { testnet.reset(new TestNetScope()); }

    // Frees every entry and puts the chain state back as at process start; files stay.
    static void ForgetChainState() {
        LOCK(cs_main);
        ClearOrphanBlocks();
        for (auto& item : mapBlockIndex) delete item.second;
        mapBlockIndex.clear();
        ClearBestChain();
        nBestInvalidTrust = 0;
        setStakeSeen.clear();
        {
            LOCK(Checkpoints::cs_hashSyncCheckpoint);
            Checkpoints::hashSyncCheckpoint = 0;
            Checkpoints::hashPendingCheckpoint = 0;
            Checkpoints::hashInvalidCheckpoint = 0;
            Checkpoints::checkpointMessage.SetNull();
            Checkpoints::checkpointMessagePending.SetNull();
        }
        nCurrentBlockFile = 1;
        CloseIndexDatabase();
    }

    // What a process restart leaves: the files, nothing in memory.
    static void Restart() { ForgetChainState(); }

    static void RemoveStoredChain() {
        namespace fs = boost::filesystem;
        boost::system::error_code ignored;
        fs::remove_all(GetDataDir() / "txleveldb", ignored);
        for (unsigned int nFile = 1; nFile < 10; nFile++) fs::remove(BlockFilePath(nFile), ignored);
    }

    // Starts collecting the log: the next line reopens debug.log of the current data
    // directory, and LogSinceMark returns what was appended after this call.
    void MarkLog() {
        fReopenDebugLog = true;
        OutputDebugStringF("%s", "");
        pathLog = GetDataDir() / "debug.log";
        boost::system::error_code ec;
        nLogMark = boost::filesystem::exists(pathLog) ? boost::filesystem::file_size(pathLog, ec) : 0;
    }
    std::string LogSinceMark() const {
        std::string strAll = ReadFile(pathLog);
        return nLogMark <= strAll.size() ? strAll.substr(nLogMark) : std::string();
    }

    static std::string ReadFile(const boost::filesystem::path& path) {
        std::ifstream in(path.string(), std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    static uint64_t FileSize(const boost::filesystem::path& path) {
        boost::system::error_code ec;
        uint64_t n = boost::filesystem::file_size(path, ec);
        return ec ? 0 : n;
    }
    static void FlipByte(const boost::filesystem::path& path, uint64_t nOffset) {
        std::fstream f(path.string(), std::ios::in | std::ios::out | std::ios::binary);
        f.seekg((std::streamoff)nOffset);
        char c = 0;
        f.get(c);
        f.seekp((std::streamoff)nOffset);
        f.put((char)(c ^ 0x01));
    }

    static bool Process(const CBlock& blockIn) {
        CBlock block = blockIn;
        LOCK(cs_main);
        return ProcessBlock(nullptr, &block);
    }

    // First load of a new test-network node, then blocks 1..nHeight through ProcessBlock.
    void BuildTestNetChain(int nHeight) {
        ASSERT_TRUE(LoadBlockIndex(true));
        for (int h = 1; h <= nHeight; h++) ASSERT_TRUE(Process(Mined().Block(h))) << "height " << h;
        ASSERT_EQ(nHeight, nBestHeight);
    }

    static CBlockIndex* Entry(const uint256& hash) {
        auto mi = mapBlockIndex.find(hash);
        return mi == mapBlockIndex.end() ? nullptr : mi->second;
    }

    // The cached test-network blocks.
    class MinedBlocks {
    public:
        const CBlock& Block(int nHeight) const { return vBlocks.at(nHeight); }
        const CBlock& Fork() const { return blockFork; }

        static const MinedBlocks& Get() {
            static std::unique_ptr<MinedBlocks> cache;
            if (!cache) {
                TestNetScope testnet;
                cache.reset(new MinedBlocks());
                MinedBlocks& m = *cache;
                m.vBlocks.push_back(CreateGenesisBlock(true));
                const CBlockIndex* pindexPrev = m.AddScratch(m.vBlocks[0], nullptr);
                const CBlockIndex* pindexOne = nullptr;
                for (int h = 1; h <= kBlocks; h++) {
                    m.vBlocks.push_back(MineOn(pindexPrev));
                    pindexPrev = m.AddScratch(m.vBlocks.back(), pindexPrev);
                    if (h == 1) pindexOne = pindexPrev;
                }
                m.blockFork = MineOn(pindexOne);
            }
            return *cache;
        }

    private:
        struct ScratchEntry {
            uint256 hash;
            CBlockIndex index;
        };

        // A proof-of-work block on pindexPrev as the acceptance rules take it: the coinbase
        // script begins with the height and pays a fresh key.
        static CBlock MineOn(const CBlockIndex* pindexPrev) {
            CKey key;
            key.MakeNewKey(true);
            return MinedChain::MineBlock(pindexPrev, key, {}, 0);
        }

        const CBlockIndex* AddScratch(const CBlock& block, const CBlockIndex* pindexPrev) {
            scratch.push_back(ScratchEntry{block.GetHash(), CBlockIndex(0, 0, block)});
            ScratchEntry& entry = scratch.back();
            entry.index.phashBlock = &entry.hash;
            entry.index.pprev = const_cast<CBlockIndex*>(pindexPrev);
            entry.index.nHeight = pindexPrev ? pindexPrev->nHeight + 1 : 0;
            return &entry.index;
        }

        std::vector<CBlock> vBlocks;  // by height, genesis first
        CBlock blockFork;             // a second block at height 2, on block 1
        std::deque<ScratchEntry> scratch;
    };
    static const MinedBlocks& Mined() { return MinedBlocks::Get(); }

    std::unique_ptr<TestNetScope> testnet;

private:
    static void SaveArg(const std::string& strArg, bool& fHad, std::string& strValue) {
        fHad = mapArgs.count(strArg) > 0;
        if (fHad) strValue = mapArgs[strArg];
    }
    static void RestoreArg(const std::string& strArg, bool fHad, const std::string& strValue) {
        if (fHad)
            mapArgs[strArg] = strValue;
        else
            mapArgs.erase(strArg);
    }

    bool fHadCheckBlocks = false, fHadCheckLevel = false;
    std::string strCheckBlocks, strCheckLevel;
    boost::filesystem::path pathLog;
    uint64_t nLogMark = 0;
};
