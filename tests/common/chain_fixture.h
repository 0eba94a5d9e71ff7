// A small test-network chain for chain tests. MinedChain mines proof-of-work blocks on the
// test-network genesis at its easy limit (about 65,000 hashes a block), each coinbase paying
// a key of its own, with block times nSpacing seconds apart so that coins age past
// nStakeMinAge (3,600 s on the test network). Mining happens once per process for each
// (count, spacing) and is cached. InstalledChain puts a mined chain into the process state
// of the test's data directory: block files, index entries (mapBlockIndex, pindexBest,
// nBestHeight, ...) and index-database records, with the coinbases' CTxIndex records; its
// destructor clears all of that again and closes the index. Test-network switching is the
// RAII TestNetScope. Nothing here is thread-safe; tests run one at a time.
//
// Typical use:
//     class MyTest : public ChainFixture {};      // 12 blocks, 600 s apart, tip at 12
//     TEST_F(MyTest, X) { chain->Index(3); chain->Mined().Key(3); ... }
// or, for another shape or tip:
//     TestNetScope testnet;
//     InstalledChain installed(MinedChain::Get(12, 600), /*nTipHeight=*/10);
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "common/log_capture.h"
#include "crypto/key.h"
#include "crypto/script.h"
#include "primitives/block.h"
#include "primitives/transaction.h"
#include "support/bignum.h"

// Switches the process to the test network (fTestNet, -testnet, its chain parameters and
// the "testnet" data directory) and restores everything it changed on destruction.
// Nests. Close the index database before either end of a scope changes directories.
class TestNetScope {
public:
    TestNetScope();
    ~TestNetScope();
    TestNetScope(const TestNetScope&) = delete;
    TestNetScope& operator=(const TestNetScope&) = delete;

private:
    bool fTestNetSaved;
    bool fHadTestNetArg;
    std::string strTestNetArg;
    unsigned char pchMessageStartSaved[4];
    CBigNum bnProofOfWorkLimitSaved;
    unsigned int nStakeMinAgeSaved;
    int nCoinbaseMaturitySaved;
};

// Index entries for blocks mined outside the process state: they carry what the retarget
// rule reads (heights, times, targets, predecessors) and never enter mapBlockIndex.
class LocalIndexChain {
public:
    // Appends block on top of the tip (the first block added is the genesis block).
    void Add(const CBlock& block);
    const CBlockIndex* Tip() const { return &entries.back().index; }

private:
    struct Entry {
        uint256 hash;
        CBlockIndex index;
    };
    std::deque<Entry> entries;  // a deque: entries point at their predecessors
};

// An immutable, cached chain of mined test-network blocks: Block(0) is the test-network
// genesis, blocks 1..Height() are proof-of-work blocks whose single coinbase output pays
// Key(h) (pay-to-public-key) the full proof-of-work reward.
class MinedChain {
public:
    static const int kDefaultBlocks = 12;
    static const unsigned int kDefaultSpacing = 600;

    // Blocks behind the tip whose coinbase a chain with spends spends.
    static const int kSpendDepth = 20;
    static const int64_t kSpendFee = 1000000;

    // Mines on first use (switching to the test network for the duration), then returns
    // the cached chain. With fSpends, every block from height kSpendDepth + 1 on also holds
    // a signed transaction spending the coinbase of the block kSpendDepth below it to the
    // block's own key, less kSpendFee (output 0 of Spend(h)).
    static const MinedChain& Get(int nBlocks = kDefaultBlocks, unsigned int nSpacing = kDefaultSpacing,
                                 bool fSpends = false);

    int Height() const { return (int)vBlocks.size() - 1; }
    unsigned int Spacing() const { return nSpacing; }
    const CBlock& Block(int nHeight) const { return vBlocks.at(nHeight); }
    const CTransaction& Coinbase(int nHeight) const { return vBlocks.at(nHeight).vtx[0]; }
    // The spend in block nHeight of a chain mined with spends (its second transaction).
    const CTransaction& Spend(int nHeight) const { return vBlocks.at(nHeight).vtx.at(1); }
    // The key the coinbase of block nHeight (1..Height()) pays.
    const CKey& Key(int nHeight) const { return vKeys.at(nHeight); }

    // Mines one proof-of-work block on top of pindexPrev (its nBits from the retarget rule):
    // a coinbase paying key, then vtxExtra. nTime 0 means pindexPrev's time + nSpacingIn.
    // The caller holds whatever pindexPrev's chain needs; the test network must be active.
    static CBlock MineBlock(const CBlockIndex* pindexPrev, const CKey& key,
                            const std::vector<CTransaction>& vtxExtra, uint32_t nTime,
                            unsigned int nSpacingIn = kDefaultSpacing);
    // The same with a coinbase paying scriptCoinbase (for chains that pay a key known only
    // by its public half, such as a node's wallet key).
    static CBlock MineBlockPaying(const CBlockIndex* pindexPrev, const CScript& scriptCoinbase,
                                  const std::vector<CTransaction>& vtxExtra, uint32_t nTime,
                                  unsigned int nSpacingIn = kDefaultSpacing);

private:
    MinedChain() : nSpacing(kDefaultSpacing) {}
    unsigned int nSpacing;
    std::vector<CBlock> vBlocks;
    std::vector<CKey> vKeys;  // vKeys[0] unused (genesis pays nobody)
};

// A mined chain installed as the process's best chain, up to nTipHeight (all by default).
// Requires an active TestNetScope that outlives it, and no other chain state (empty
// mapBlockIndex, closed index database). Every transaction of an installed block gets its
// CTxIndex record with all outputs unspent (the genesis coinbase gets none: it can never
// be spent). The destructor deletes the entries it created and those still in mapBlockIndex
// that blocks accepted meanwhile added (entries a test puts in the map itself are heap
// objects it hands over, or it takes them out again first), resets the chain globals,
// closes the index and removes the block files and the index directory it wrote.
class InstalledChain {
public:
    explicit InstalledChain(const MinedChain& mined, int nTipHeight = -1);
    ~InstalledChain();
    InstalledChain(const InstalledChain&) = delete;
    InstalledChain& operator=(const InstalledChain&) = delete;

    const MinedChain& Mined() const { return mined; }
    // The entry at nHeight of the installed best chain.
    CBlockIndex* Index(int nHeight) const { return vIndex.at(nHeight); }
    CBlockIndex* Tip() const { return vIndex.back(); }
    int TipHeight() const { return (int)vIndex.size() - 1; }
    // The disk position of transaction nTx of the block at nHeight.
    CDiskTxPos TxPos(int nHeight, int nTx) const;

    // Writes block (whose hashPrevBlock must be the tip) and makes it the new tip, with
    // index records for all its transactions (spent markers are left as they are: marking
    // spends is the input code's business). Returns its entry.
    CBlockIndex* AppendBlock(const CBlock& block);
    // Mines a block with a fresh coinbase key and vtxExtra on the tip and appends it. The
    // key is kept and returned by AppendedKey(height).
    CBlockIndex* MineAndAppend(const std::vector<CTransaction>& vtxExtra = {}, uint32_t nTime = 0);
    const CKey& AppendedKey(int nHeight) const { return mapAppendedKeys.at(nHeight); }

private:
    const MinedChain& mined;
    std::vector<CBlockIndex*> vIndex;  // the installed best chain by height
    std::vector<CBlockIndex*> vOwned;  // every entry created here, freed at teardown
    std::map<int, std::vector<CDiskTxPos>> mapTxPos;
    std::map<int, CKey> mapAppendedKeys;
};

// A transaction spending output nOut of txPrev, paid by key (pay-to-public-key or
// pay-to-public-key-hash outputs of that key), with the given outputs and time (0: txPrev's
// time). Signed with SIGHASH_ALL; fails the test when signing fails.
// A lock time other than 0 comes with a non-final sequence, so that it counts.
CTransaction MakeSignedSpend(const CTransaction& txPrev, unsigned int nOut, const CKey& key,
                             const std::vector<CTxOut>& vout, uint32_t nTime = 0, uint32_t nLockTime = 0);
// Spends coinbase h of mined into outputs of vValues paying script, the rest less nFee back
// to the coinbase's own script, at nTime.
CTransaction SpendCoinbaseInto(const MinedChain& mined, int h, const std::vector<int64_t>& vValues,
                               const CScript& script, int64_t nFee, uint32_t nTime);
// A pay-to-public-key-hash script for key.
CScript PayToKeyHash(const CKey& key);
// The address text of key's public-key hash, on the network selected now.
std::string KeyAddress(const CKey& key);

// Rebuilds the merkle root of block and searches nNonce from 0 until its hash meets nBits.
void SolveProofOfWork(CBlock& block);
// The same on up to four threads, for targets that take thousands of tries (the test
// network's own limit): any nonce that meets nBits will do, not the first from 0.
void SolveProofOfWorkInParallel(CBlock& block);
// The proof-of-work reward of a block on top of pindexPrev, whatever pindexBest is.
int64_t ProofOfWorkRewardOn(const CBlockIndex* pindexPrev);
// Resets the best-chain globals (genesis, tip, height, hash, trust, time received) and the
// lookup caches that follow the best chain. Entries of mapBlockIndex are the caller's to free.
void ClearBestChain();
// ClearBestChain, then closes the index database and removes it and the block files of the
// data directory.
void ClearBestChainAndFiles();

// Points the process at a fresh temporary data directory, so that block files and the
// index database start empty (the index database is closed first, the block-file counter
// restarts at 1). The destructor closes the index again, restores the data directory and
// the counter, and removes the directory.
class PrivateDataDir {
public:
    explicit PrivateDataDir(const std::string& strPrefix);
    ~PrivateDataDir();
    PrivateDataDir(const PrivateDataDir&) = delete;
    PrivateDataDir& operator=(const PrivateDataDir&) = delete;

    const std::string& Path() const { return strPath; }

private:
    std::string strPath;
    std::string strDataDirSaved;
    unsigned int nCurrentBlockFileSaved;
};

// Base for tests that need the default chain installed: mines (cached) in SetUpTestSuite,
// installs it with a TestNetScope in SetUp and tears both down in TearDown.
class ChainFixture : public ::testing::Test {
protected:
    static void SetUpTestSuite();
    void SetUp() override;
    void TearDown() override;

    std::unique_ptr<TestNetScope> testnet;
    std::unique_ptr<InstalledChain> chain;
};
