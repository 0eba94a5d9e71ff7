#include <gtest/gtest.h>

#include <malloc.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include <boost/filesystem.hpp>

#include "chain/blockfile.h"
#include "chain/chainstate.h"
#include "chain/genesis.h"
#include "chain/status.h"
#include "common/chain_fixture.h"
#include "common/sanitizer_build.h"
#include "crypto/script.h"
#include "primitives/block.h"
#include "primitives/transaction.h"
#include "support/globals.h"
#include "support/logging.h"
#include "support/serialize.h"
#include "support/ui_interface.h"

namespace fs = boost::filesystem;

namespace {

// A data directory of its own for one test; restores -datadir and the block-file counter.
class BlockFileTest : public ::testing::Test {
protected:
    // Extends (sparsely) or creates block file nFile to nLength bytes.
    static void MakeSparseFile(unsigned int nFile, uint64_t nLength) {
        fs::path path = BlockFilePath(nFile);
        FILE* f = fopen(path.string().c_str(), "ab");
        ASSERT_NE(f, nullptr);
        fclose(f);
        ASSERT_EQ(truncate(path.string().c_str(), (off_t)nLength), 0);
    }

    static std::vector<unsigned char> FileBytes(unsigned int nFile) {
        std::vector<unsigned char> bytes;
        FILE* f = fopen(BlockFilePath(nFile).string().c_str(), "rb");
        if (!f) return bytes;
        int c;
        while ((c = fgetc(f)) != EOF) bytes.push_back((unsigned char)c);
        fclose(f);
        return bytes;
    }

    PrivateDataDir dataDir{"mosvantrel-blockfile"};
    const fs::path dir{dataDir.Path()};
};

// A proof-of-stake block: no proof-of-work test applies when it is read back.
CBlock StakeBlock(uint32_t nSeed) {
    CBlock block;
    block.nTime = 1545760000 + nSeed;
    block.nBits = 0x1d00ffff;
    block.nNonce = nSeed;

    CTransaction coinbase;
    coinbase.nTime = block.nTime;
    coinbase.vin.resize(1);
    coinbase.vin[0].scriptSig = CScript() << OP_TRUE;
    coinbase.vout.push_back(CTxOut(0, CScript()));

    CTransaction coinstake;
    coinstake.nTime = block.nTime;
    coinstake.vin.push_back(CTxIn(uint256(1000 + nSeed), 0));
    coinstake.vout.push_back(CTxOut(0, CScript()));
    coinstake.vout.push_back(CTxOut(5000000 + nSeed, CScript() << OP_TRUE));

    block.vtx = {coinbase, coinstake};
    block.vchBlockSig = {0x30, 0x01, (unsigned char)nSeed};
    block.hashMerkleRoot = block.BuildMerkleTree();
    return block;
}

void ExpectSameBlock(const CBlock& a, const CBlock& b) {
    EXPECT_EQ(a.GetHash(), b.GetHash());
    EXPECT_EQ(a.vtx, b.vtx);
    EXPECT_EQ(a.vchBlockSig, b.vchBlockSig);
}

TEST_F(BlockFileTest, InvalidFileNumbersOpenNothing) {
    for (unsigned int nFile : {0u, 0xFFFFFFFFu}) {
        // "ab" would create the file if the path were ever built and opened.
        EXPECT_EQ(OpenBlockFile(nFile, 0, "ab"), nullptr) << nFile;
        EXPECT_EQ(OpenBlockFile(nFile, 8, "rb"), nullptr) << nFile;
    }
    EXPECT_TRUE(fs::is_empty(dir));
    EXPECT_EQ(OpenBlockFile(1, 0, "rb"), nullptr) << "missing file";
}

TEST_F(BlockFileTest, OnlyReadModesSeekToThePosition) {
    MakeSparseFile(1, 10);
    struct SeekCase { unsigned int nPos; const char* mode; bool fSeeks; };
    const SeekCase cases[] = {
        {0, "rb", false}, {5, "rb", true}, {5, "r+b", true},
        {5, "ab", false}, {5, "a+b", false}, {5, "wb", false}, {5, "w+b", false},
    };
    for (const auto& c : cases) {
        if (!strchr(c.mode, 'w')) MakeSparseFile(1, 10);
        FILE* f = OpenBlockFile(1, c.nPos, c.mode);
        ASSERT_NE(f, nullptr) << c.mode;
        long nPos = ftell(f);
        if (c.fSeeks)
            EXPECT_EQ(nPos, (long)c.nPos) << c.mode;
        else
            EXPECT_NE(nPos, 5) << c.mode << " must not seek";
        fclose(f);
    }
}

TEST_F(BlockFileTest, RecordsAreMagicSizeAndBlock) {
    CBlock first = CreateGenesisBlock(false);
    CBlock second = StakeBlock(1);

    unsigned int nFile1 = 0, nPos1 = 0, nFile2 = 0, nPos2 = 0;
    ASSERT_TRUE(first.WriteToDisk(nFile1, nPos1));
    ASSERT_TRUE(second.WriteToDisk(nFile2, nPos2));
    EXPECT_EQ(nFile1, 1u);
    EXPECT_EQ(nFile2, 1u);

    const unsigned int nSize1 = ::GetSerializeSize(first, SERIAL_DISK, SERIAL_DEFAULT_VERSION);
    const unsigned int nSize2 = ::GetSerializeSize(second, SERIAL_DISK, SERIAL_DEFAULT_VERSION);
    EXPECT_EQ(nPos1, 8u) << "first block of an empty file";
    EXPECT_EQ(nPos2, 8 + nSize1 + 8);

    std::vector<unsigned char> bytes = FileBytes(1);
    ASSERT_EQ(bytes.size(), 8 + nSize1 + 8 + nSize2);
    for (unsigned int nRecord : {0u, 8 + nSize1}) {
        EXPECT_TRUE(std::equal(pchMessageStart, pchMessageStart + 4, bytes.begin() + nRecord));
        unsigned int nSize = bytes[nRecord + 4] | (bytes[nRecord + 5] << 8) | (bytes[nRecord + 6] << 16) |
                             ((unsigned int)bytes[nRecord + 7] << 24);
        EXPECT_EQ(nSize, nRecord == 0 ? nSize1 : nSize2);
    }

    CBlock readFirst, readSecond;
    ASSERT_TRUE(readFirst.ReadFromDisk(nFile1, nPos1));
    ASSERT_TRUE(readSecond.ReadFromDisk(nFile2, nPos2));
    ExpectSameBlock(readFirst, first);
    ExpectSameBlock(readSecond, second);
}

TEST_F(BlockFileTest, HeaderOnlyReadSkipsTransactionsAndProofOfWork) {
    // A work block whose hash misses its target (all but certainly for a 2^-24 chance).
    CBlock bad = CreateGenesisBlock(false);
    bad.nNonce += 1;
    unsigned int nFile = 0, nPos = 0;
    ASSERT_TRUE(bad.WriteToDisk(nFile, nPos));

    CBlock full;
    EXPECT_FALSE(full.ReadFromDisk(nFile, nPos, true)) << "errors in block header";

    CBlock header = StakeBlock(9);  // earlier contents must not survive the read
    ASSERT_TRUE(header.ReadFromDisk(nFile, nPos, false));
    EXPECT_EQ(header.GetHash(), bad.GetHash());
    EXPECT_TRUE(header.vtx.empty());
    EXPECT_TRUE(header.vchBlockSig.empty());
}

TEST_F(BlockFileTest, IndexEntryReads) {
    CBlock block = StakeBlock(2);
    unsigned int nFile = 0, nPos = 0;
    ASSERT_TRUE(block.WriteToDisk(nFile, nPos));
    const uint256 hash = block.GetHash();
    const uint256 hashPrev(77);

    CBlockIndex prev;
    prev.phashBlock = &hashPrev;
    CBlockIndex entry(nFile, nPos, block);
    entry.phashBlock = &hash;
    entry.pprev = &prev;

    CBlock full;
    ASSERT_TRUE(full.ReadFromDisk(&entry));
    ExpectSameBlock(full, block);

    // Without transactions the header comes from the entry, not the file: point the entry
    // at a file that does not exist.
    CBlockIndex detached = entry;
    detached.nFile = 4242;
    CBlock header = StakeBlock(5);
    header.nMisbehaviour = 7;
    ASSERT_TRUE(header.ReadFromDisk(&detached, false));
    EXPECT_EQ(header.hashPrevBlock, hashPrev);
    EXPECT_EQ(header.hashMerkleRoot, block.hashMerkleRoot);
    EXPECT_EQ(header.nTime, block.nTime);
    EXPECT_EQ(header.nBits, block.nBits);
    EXPECT_EQ(header.nNonce, block.nNonce);
    EXPECT_TRUE(header.vtx.empty());
    EXPECT_TRUE(header.vMerkleTree.empty());
    EXPECT_EQ(header.nMisbehaviour, 0);
    EXPECT_FALSE(full.ReadFromDisk(&detached, true));

    detached.pprev = nullptr;
    ASSERT_TRUE(header.ReadFromDisk(&detached, false));
    EXPECT_EQ(header.hashPrevBlock, uint256(0));

    // The stored block must be the entry's block.
    const uint256 otherHash(12345);
    CBlockIndex mismatched = entry;
    mismatched.phashBlock = &otherHash;
    EXPECT_FALSE(full.ReadFromDisk(&mismatched, true));
}

TEST_F(BlockFileTest, UnreadablePlacesFailAndLeaveTheBlockNull) {
    CBlock block = StakeBlock(3);
    unsigned int nFile = 0, nPos = 0;
    ASSERT_TRUE(block.WriteToDisk(nFile, nPos));
    const unsigned int nSize = ::GetSerializeSize(block, SERIAL_DISK, SERIAL_DEFAULT_VERSION);

    struct PlaceCase { unsigned int nFile; unsigned int nPos; const char* what; };
    const PlaceCase cases[] = {
        {2, 8, "missing file"},
        {0, 8, "invalid file number"},
        {1, 8 + nSize, "end of file"},
        {1, 8 + nSize - 3, "truncated block"},
    };
    for (const auto& c : cases) {
        CBlock read = StakeBlock(4);
        EXPECT_FALSE(read.ReadFromDisk(c.nFile, c.nPos)) << c.what;
        EXPECT_TRUE(read.vtx.empty()) << c.what;
    }
}

TEST_F(BlockFileTest, TransactionsReadFromTheirPositions) {
    CBlock block = StakeBlock(6);
    unsigned int nFile = 0, nPos = 0;
    ASSERT_TRUE(block.WriteToDisk(nFile, nPos));

    unsigned int nTxPos = nPos + CBlock::HEADER_SIZE + GetSizeOfCompactSize(block.vtx.size());
    for (const CTransaction& expected : block.vtx) {
        CTransaction tx;
        // nBlockPos plays no part in the read.
        ASSERT_TRUE(tx.ReadFromDisk(CDiskTxPos(nFile, 999999, nTxPos)));
        EXPECT_EQ(tx, expected);
        nTxPos += ::GetSerializeSize(expected, SERIAL_DISK, SERIAL_DEFAULT_VERSION);
    }

    CTransaction tx;
    EXPECT_FALSE(tx.ReadFromDisk(CDiskTxPos(7, nPos, nPos))) << "missing file";
    EXPECT_FALSE(tx.ReadFromDisk(CDiskTxPos(nFile, nPos, nTxPos + 100))) << "past the end";
    EXPECT_FALSE(tx.ReadFromDisk(CDiskTxPos())) << "null position";
}

// Appends to block one transaction per script length, each spending a made-up output
// (numbered from nSeed) with a signature script of that many bytes, and mends its root.
void AppendPaddedTransactions(CBlock& block, std::initializer_list<size_t> scriptLengths, int nSeed) {
    for (size_t nScript : scriptLengths) {
        CTransaction tx;
        tx.nTime = block.nTime;
        tx.vin.push_back(CTxIn(uint256(nSeed + nScript), 1));
        tx.vin[0].scriptSig = CScript() << std::vector<unsigned char>(nScript, (unsigned char)nSeed);
        tx.vout.push_back(CTxOut(1000 + nScript, CScript() << OP_TRUE));
        block.vtx.push_back(tx);
    }
    block.hashMerkleRoot = block.BuildMerkleTree();
}

// Within shared handles a transaction is parsed from one positioned read. Whatever the
// position (each transaction's, of every size, past that read's length too; any byte
// between; the end and past it) the answer must be the stream's, read without the handles:
// the same transaction or the same refusal, also with block reads through the stream between.
TEST_F(BlockFileTest, TransactionsReadWithSharedHandlesAsThroughTheStream) {
    CBlock block = StakeBlock(12);
    AppendPaddedTransactions(block, {10, 2000, 2040, 2100, 6000, 100}, 70);
    unsigned int nFile = 0, nPos = 0;
    ASSERT_TRUE(block.WriteToDisk(nFile, nPos));

    std::vector<unsigned int> vPositions;
    unsigned int nTxPos = nPos + CBlock::HEADER_SIZE + GetSizeOfCompactSize(block.vtx.size());
    for (const CTransaction& expected : block.vtx) {
        vPositions.push_back(nTxPos);
        nTxPos += ::GetSerializeSize(expected, SERIAL_DISK, SERIAL_DEFAULT_VERSION);
    }
    const size_t nTransactions = vPositions.size();
    for (unsigned int p = vPositions[1]; p < vPositions[1] + 80; p++) vPositions.push_back(p);
    for (unsigned int p = nTxPos - 40; p < nTxPos + 10; p++) vPositions.push_back(p);

    struct Answer {
        bool fRead;
        CTransaction tx;
    };
    std::vector<Answer> vStream;
    for (unsigned int p : vPositions) {
        Answer answer;
        answer.fRead = answer.tx.ReadFromDisk(CDiskTxPos(nFile, nPos, p));
        vStream.push_back(answer);
    }
    for (size_t i = 0; i < nTransactions; i++) {
        ASSERT_TRUE(vStream[i].fRead) << i;
        EXPECT_EQ(vStream[i].tx, block.vtx[i]) << i;
    }

    ScopedBlockFileReads sharedReads;
    // Last to first and back, with a block read through the stream after each.
    for (int nPass = 0; nPass < 2; nPass++) {
        for (size_t k = 0; k < vPositions.size(); k++) {
            const size_t i = nPass == 0 ? vPositions.size() - 1 - k : k;
            CTransaction tx;
            const bool fRead = tx.ReadFromDisk(CDiskTxPos(nFile, nPos, vPositions[i]));
            ASSERT_EQ(fRead, vStream[i].fRead) << "at " << vPositions[i];
            if (fRead) {
                EXPECT_EQ(tx, vStream[i].tx) << "at " << vPositions[i];
            }
            CBlock read;
            ASSERT_TRUE(read.ReadFromDisk(nFile, nPos)) << i;
            EXPECT_EQ(read.GetHash(), block.GetHash()) << i;
        }
    }
}

// A transaction longer than the first positioned read (payments from many coins, up to the
// largest a block holds) is read whole without falling back to the stream, and without a
// failure's stack trace in the log for each such read.
TEST_F(BlockFileTest, LongTransactionsReadWithSharedHandlesLogNoFailure) {
    CBlock block = StakeBlock(13);
    AppendPaddedTransactions(block, {2100, 40000, 600000, 3000000}, 90);
    unsigned int nFile = 0, nPos = 0;
    ASSERT_TRUE(block.WriteToDisk(nFile, nPos));
    FlushDebugLog();
    const auto nLogBefore = fs::exists(dir / "debug.log") ? fs::file_size(dir / "debug.log") : 0;

    ScopedBlockFileReads sharedReads;
    unsigned int nTxPos = nPos + CBlock::HEADER_SIZE + GetSizeOfCompactSize(block.vtx.size());
    for (const CTransaction& expected : block.vtx) {
        CTransaction tx;
        ASSERT_TRUE(tx.ReadFromDisk(CDiskTxPos(nFile, nPos, nTxPos))) << nTxPos;
        EXPECT_EQ(tx, expected) << nTxPos;
        nTxPos += ::GetSerializeSize(expected, SERIAL_DISK, SERIAL_DEFAULT_VERSION);
    }
    FlushDebugLog();
    std::string strLogged;
    if (fs::exists(dir / "debug.log")) {
        std::ifstream log((dir / "debug.log").string());
        log.seekg((std::streamoff)nLogBefore);
        strLogged.assign(std::istreambuf_iterator<char>(log), std::istreambuf_iterator<char>());
    }
    EXPECT_EQ(strLogged, "");
}

// Within a scope, transactions of blocks the scope wrote itself are read from its copy of
// them. Every answer (each transaction's position, bytes between, the end and past it) must
// be the file's: also where something else appended between two of its blocks, and after
// the copy gave up its oldest half.
TEST_F(BlockFileTest, TransactionsOfBlocksWrittenInTheScopeReadAsFromTheFile) {
    struct Written {
        unsigned int nFile, nPos;
        std::vector<unsigned int> vTxPos;
    };
    std::vector<CBlock> vBlocks;
    for (uint32_t n = 0; n < 4; n++) {
        vBlocks.push_back(StakeBlock(40 + n));
        AppendPaddedTransactions(vBlocks.back(), {10, 2100, 100}, 100 + 10 * (int)n);
    }
    // Past the copy's 16 MiB: its older half goes as the last of these is written.
    for (uint32_t n = 0; n < 6; n++) {
        vBlocks.push_back(StakeBlock(60 + n));
        AppendPaddedTransactions(vBlocks.back(), {3000000, 50}, 200 + 10 * (int)n);
    }
    std::vector<Written> vWritten;
    std::vector<std::pair<CDiskTxPos, std::optional<CTransaction>>> vScoped;
    {
        ScopedBlockFileReads sharedReads;
        for (size_t i = 0; i < vBlocks.size(); i++) {
            if (i == 2) {
                // Another writer's bytes between two of the scope's blocks.
                FILE* f = fopen(BlockFilePath(1).string().c_str(), "ab");
                ASSERT_NE(f, nullptr);
                fputs("not a block", f);
                fclose(f);
            }
            Written w{0, 0, {}};
            ASSERT_TRUE(vBlocks[i].WriteToDisk(w.nFile, w.nPos));
            unsigned int nTxPos = w.nPos + CBlock::HEADER_SIZE + GetSizeOfCompactSize(vBlocks[i].vtx.size());
            for (const CTransaction& tx : vBlocks[i].vtx) {
                w.vTxPos.push_back(nTxPos);
                nTxPos += ::GetSerializeSize(tx, SERIAL_DISK, SERIAL_DEFAULT_VERSION);
            }
            w.vTxPos.push_back(nTxPos);  // the end of the block
            vWritten.push_back(w);
        }
        for (const Written& w : vWritten) {
            std::vector<unsigned int> vProbes = w.vTxPos;
            for (unsigned int p = w.vTxPos[1]; p < w.vTxPos[1] + 30; p++) vProbes.push_back(p);
            for (unsigned int p = w.vTxPos.back() - 20; p < w.vTxPos.back() + 12; p++) vProbes.push_back(p);
            for (unsigned int p : vProbes) {
                const CDiskTxPos pos(w.nFile, w.nPos, p);
                CTransaction tx;
                vScoped.emplace_back(pos, tx.ReadFromDisk(pos) ? std::optional<CTransaction>(tx) : std::nullopt);
            }
        }
    }
    for (size_t i = 0; i < vBlocks.size(); i++)
        for (size_t t = 0; t < vBlocks[i].vtx.size(); t++) {
            CTransaction tx;
            ASSERT_TRUE(tx.ReadFromDisk(CDiskTxPos(vWritten[i].nFile, vWritten[i].nPos, vWritten[i].vTxPos[t])));
            ASSERT_EQ(tx, vBlocks[i].vtx[t]) << i << " " << t;
        }
    for (const auto& [pos, scoped] : vScoped) {
        CTransaction tx;
        const bool fRead = tx.ReadFromDisk(pos);
        ASSERT_EQ(scoped.has_value(), fRead) << "at " << pos.nTxPos;
        if (fRead) {
            ASSERT_EQ(*scoped, tx) << "at " << pos.nTxPos;
        }
    }
}

// A long import writes far more than the scope's copy keeps. Whatever the blocks' sizes, the
// heap the scope holds stays near the copy's 16 MiB: the copy's room must not grow past it.
TEST_F(BlockFileTest, TheScopesCopyOfWrittenBlocksStaysWithinItsBound) {
    if (kAddressSanitizerBuild) GTEST_SKIP() << "the sanitizer's allocator leaves mallinfo2 at zero";
    const auto heapInUse = [] {
        const struct mallinfo2 info = mallinfo2();
        return (int64_t)(info.uordblks + info.hblkhd);
    };
    const int64_t nBound = 16 << 20;
    for (const size_t nScript : {size_t(300000), size_t(950000), size_t(2500000)}) {
        const int64_t nBefore = heapInUse();
        int64_t nMost = 0;
        {
            ScopedBlockFileReads sharedReads;
            for (uint32_t n = 0; n * nScript < 32u << 20; n++) {
                {
                    CBlock block = StakeBlock(300 + n);
                    AppendPaddedTransactions(block, {nScript, 80}, (int)(n % 200));
                    unsigned int nFile = 0, nPos = 0;
                    ASSERT_TRUE(block.WriteToDisk(nFile, nPos));
                }
                nMost = std::max(nMost, heapInUse() - nBefore);
            }
        }
        // The copy, its list of transactions and the allocator's slack; not twice the copy.
        EXPECT_LT(nMost, nBound + (2 << 20)) << "transactions of " << nScript << " bytes";
        EXPECT_GT(nMost, nBound / 2) << "the copy keeps the latest blocks";
    }
}

// A transaction of a block the scope wrote with its hashes frozen comes with its hash, the
// one GetHash gives; nowhere else (the scope's first block, whose place the stream gives; a
// block written unfrozen; a place inside a transaction; blocks before another writer's
// bytes; any read outside the scope) is a hash given.
TEST_F(BlockFileTest, TransactionsOfFrozenBlocksWrittenInTheScopeComeWithTheirHash) {
    std::vector<CBlock> vBlocks;
    for (uint32_t n = 0; n < 5; n++) {
        vBlocks.push_back(StakeBlock(80 + n));
        AppendPaddedTransactions(vBlocks.back(), {10, 300, 2100}, 150 + 10 * (int)n);
    }
    const std::vector<bool> vFrozen = {true, true, false, true, true};
    std::vector<std::pair<unsigned int, std::vector<unsigned int>>> vPlaces;  // file, places
    // Reads every written block's transactions, and the byte after each one's start.
    auto checkReads = [&](const std::vector<bool>& vExpectKnown) {
        for (size_t i = 0; i < vPlaces.size(); i++)
            for (size_t t = 0; t < vPlaces[i].second.size(); t++) {
                const unsigned int p = vPlaces[i].second[t];
                CTransaction tx;
                uint256 hash(7);
                bool fHashKnown = false;
                ASSERT_TRUE(ReadTransactionKnowingHash(CDiskTxPos(vPlaces[i].first, 0, p), tx, hash, fHashKnown));
                EXPECT_EQ(tx, vBlocks[i].vtx[t]) << i << " " << t;
                EXPECT_EQ(fHashKnown, (bool)vExpectKnown[i]) << i << " " << t;
                EXPECT_EQ(hash, fHashKnown ? vBlocks[i].vtx[t].GetHash() : uint256(7)) << i << " " << t;
                fHashKnown = false;
                ReadTransactionKnowingHash(CDiskTxPos(vPlaces[i].first, 0, p + 1), tx, hash, fHashKnown);
                EXPECT_FALSE(fHashKnown) << "inside a transaction " << i << " " << t;
            }
    };
    {
        ScopedBlockFileReads sharedReads;
        for (size_t i = 0; i < vBlocks.size(); i++) {
            if (i == 4) {
                checkReads({false, true, false, true});
                // Another writer's bytes: the copy starts again with the next block.
                FILE* f = fopen(BlockFilePath(1).string().c_str(), "ab");
                ASSERT_NE(f, nullptr);
                fputs("gap", f);
                fclose(f);
            }
            unsigned int nFile = 0, nPos = 0;
            if (vFrozen[i]) {
                FrozenBlockHashes frozen(vBlocks[i]);
                ASSERT_TRUE(vBlocks[i].WriteToDisk(nFile, nPos));
            } else {
                ASSERT_TRUE(vBlocks[i].WriteToDisk(nFile, nPos));
            }
            std::vector<unsigned int> vTxPos;
            unsigned int nTxPos = nPos + CBlock::HEADER_SIZE + GetSizeOfCompactSize(vBlocks[i].vtx.size());
            for (const CTransaction& tx : vBlocks[i].vtx) {
                vTxPos.push_back(nTxPos);
                nTxPos += ::GetSerializeSize(tx, SERIAL_DISK, SERIAL_DEFAULT_VERSION);
            }
            vPlaces.emplace_back(nFile, vTxPos);
        }
        checkReads({false, false, false, false, true});
    }
    checkReads({false, false, false, false, false});
}

TEST_F(BlockFileTest, SharedReadHandlesSeeLaterWritesAndRecoverFromFailedReads) {
    // The reads of a block connection share one handle per file: a block appended while
    // the handle is open, and a read after one that ran off the end, must read as without.
    ScopedBlockFileReads sharedReads;
    ScopedBlockFileReads nested;  // the outer scope keeps the handles
    CBlock first = StakeBlock(10);
    unsigned int nFile = 0, nFirstPos = 0;
    ASSERT_TRUE(first.WriteToDisk(nFile, nFirstPos));
    CBlock read;
    ASSERT_TRUE(read.ReadFromDisk(nFile, nFirstPos));
    EXPECT_EQ(read.GetHash(), first.GetHash());

    CBlock second = StakeBlock(11);
    unsigned int nSecondPos = 0;
    ASSERT_TRUE(second.WriteToDisk(nFile, nSecondPos));
    const unsigned int nTxPos = nSecondPos + CBlock::HEADER_SIZE + GetSizeOfCompactSize(second.vtx.size());
    CTransaction tx;
    ASSERT_TRUE(tx.ReadFromDisk(CDiskTxPos(nFile, nSecondPos, nTxPos)));
    EXPECT_EQ(tx, second.vtx[0]);

    EXPECT_FALSE(tx.ReadFromDisk(CDiskTxPos(nFile, nSecondPos, nSecondPos + 100000))) << "past the end";
    EXPECT_FALSE(read.ReadFromDisk(7, 8)) << "missing file";
    ASSERT_TRUE(read.ReadFromDisk(nFile, nSecondPos));
    EXPECT_EQ(read.GetHash(), second.GetHash());
    ASSERT_TRUE(tx.ReadFromDisk(CDiskTxPos(nFile, nSecondPos, nTxPos)));
    EXPECT_EQ(tx, second.vtx[0]);
}

TEST_F(BlockFileTest, FileCapMovesAppendsToTheNextFile) {
    struct CapCase { uint64_t nLength; unsigned int nExpectedFile; };
    const CapCase cases[] = {
        {MAX_BLOCKFILE_SIZE - 1, 1},  // one byte below the cap: still appended here
        {MAX_BLOCKFILE_SIZE, 2},      // exactly at the cap: full
    };
    for (const auto& c : cases) {
        for (unsigned int n = 1; n <= 2; n++) fs::remove(BlockFilePath(n));
        nCurrentBlockFile = 1;
        MakeSparseFile(1, c.nLength);

        CBlock block = StakeBlock(7);
        unsigned int nFile = 0, nPos = 0;
        ASSERT_TRUE(block.WriteToDisk(nFile, nPos)) << c.nLength;
        EXPECT_EQ(nFile, c.nExpectedFile) << c.nLength;
        EXPECT_EQ(nCurrentBlockFile, c.nExpectedFile) << c.nLength;
        EXPECT_EQ(nPos, c.nExpectedFile == 1 ? c.nLength + 8 : 8u) << c.nLength;

        CBlock read;
        ASSERT_TRUE(read.ReadFromDisk(nFile, nPos)) << c.nLength;
        ExpectSameBlock(read, block);
    }
}

// Inside a scope the writes keep their file open; it must still move on when the file
// fills up or the current file number changes, and a block must land where it says.
TEST_F(BlockFileTest, ASharedAppendHandleFollowsTheCapAndTheCurrentFile) {
    for (unsigned int n = 1; n <= 4; n++) fs::remove(BlockFilePath(n));
    nCurrentBlockFile = 1;
    ScopedBlockFileReads sharedReads;
    std::vector<std::pair<unsigned int, unsigned int>> vPlaces;
    std::vector<CBlock> vBlocks;
    auto write = [&](int nHeight) {
        vBlocks.push_back(StakeBlock(nHeight));
        unsigned int nFile = 0, nPos = 0;
        EXPECT_TRUE(vBlocks.back().WriteToDisk(nFile, nPos));
        vPlaces.emplace_back(nFile, nPos);
    };
    write(1);
    write(2);
    EXPECT_EQ(vPlaces[1].first, 1u);
    EXPECT_GT(vPlaces[1].second, vPlaces[0].second);
    // Grown to the cap by someone else while the handle is open: the next block moves on.
    ASSERT_EQ(truncate(BlockFilePath(1).string().c_str(), (off_t)MAX_BLOCKFILE_SIZE), 0);
    write(3);
    EXPECT_EQ(vPlaces[2], std::make_pair(2u, 8u));
    // The current file changed under the handle.
    nCurrentBlockFile = 4;
    write(4);
    EXPECT_EQ(vPlaces[3], std::make_pair(4u, 8u));
    write(5);
    EXPECT_EQ(vPlaces[4].first, 4u);
    // Growing the file kept what it held.
    for (size_t i = 0; i < vBlocks.size(); i++) {
        CBlock read;
        ASSERT_TRUE(read.ReadFromDisk(vPlaces[i].first, vPlaces[i].second)) << i;
        ExpectSameBlock(read, vBlocks[i]);
    }
}

// A block the file system could not take is a failed write, with or without a shared
// handle, and the handle that failed is not used again.
TEST_F(BlockFileTest, AWriteTheDiskRefusesFails) {
    if (!fs::exists("/dev/full")) GTEST_SKIP() << "no /dev/full on this system";
    for (bool fScope : {false, true}) {
        for (unsigned int n = 1; n <= 2; n++) fs::remove(BlockFilePath(n));
        nCurrentBlockFile = 1;
        fs::create_symlink("/dev/full", BlockFilePath(1));
        std::unique_ptr<ScopedBlockFileReads> scope(fScope ? new ScopedBlockFileReads() : nullptr);
        unsigned int nFile = 0, nPos = 0;
        EXPECT_FALSE(StakeBlock(1).WriteToDisk(nFile, nPos)) << fScope;
        // Once the file is writable again, the next block is stored and found where it says.
        fs::remove(BlockFilePath(1));
        CBlock block = StakeBlock(2);
        ASSERT_TRUE(block.WriteToDisk(nFile, nPos)) << fScope;
        CBlock read;
        ASSERT_TRUE(read.ReadFromDisk(nFile, nPos)) << fScope;
        ExpectSameBlock(read, block);
    }
}

TEST_F(BlockFileTest, FirstAppendWalksPastFullFiles) {
    for (unsigned int n = 1; n <= 3; n++) MakeSparseFile(n, MAX_BLOCKFILE_SIZE + n);

    unsigned int nFile = 0;
    FILE* f = AppendBlockFile(nFile);
    ASSERT_NE(f, nullptr);
    fclose(f);
    EXPECT_EQ(nFile, 4u);
    EXPECT_EQ(nCurrentBlockFile, 4u);
    EXPECT_FALSE(fs::exists(BlockFilePath(5)));

    // The counter only moves forward: later appends start at file 4.
    CBlock block = StakeBlock(8);
    unsigned int nPos = 0;
    ASSERT_TRUE(block.WriteToDisk(nFile, nPos));
    EXPECT_EQ(nFile, 4u);
    EXPECT_EQ(nPos, 8u);
}

// Records what the low-space path raises, and restores what it changes.
class DiskSpaceTest : public BlockFileTest {
protected:
    static uint64_t nFakeFree;
    static uint64_t FakeProbe(const fs::path&) { return nFakeFree; }

    void SetUp() override {
        BlockFileTest::SetUp();
        savedWarning = GetMiscWarning();
        SetDiskSpaceProbe(FakeProbe);
        boxConnection = uiInterface.ThreadSafeMessageBox.connect(
            [this](const std::string& message, const std::string& caption, int style) {
                boxes.push_back({message, caption, style});
            });
        shutdownConnection = uiInterface.QueueShutdown.connect([this]() { nShutdownRequests++; });
    }
    void TearDown() override {
        boxConnection.disconnect();
        shutdownConnection.disconnect();
        SetDiskSpaceProbe(nullptr);
        fShutdown = false;
        SetMiscWarning(savedWarning);
        BlockFileTest::TearDown();
    }

    struct Box { std::string message, caption; int style; };
    std::vector<Box> boxes;
    int nShutdownRequests = 0;
    std::string savedWarning;
    boost::signals2::connection boxConnection, shutdownConnection;
};
uint64_t DiskSpaceTest::nFakeFree = 0;

TEST_F(DiskSpaceTest, EnoughSpaceIsFiftyMebibytesPlusTheRequest) {
    const uint64_t nRequest = 123456;
    nFakeFree = nMinDiskSpace + nRequest;
    EXPECT_TRUE(CheckDiskSpace(nRequest));
    nFakeFree = nMinDiskSpace;
    EXPECT_TRUE(CheckDiskSpace());
    EXPECT_TRUE(boxes.empty());
    EXPECT_EQ(nShutdownRequests, 0);
    EXPECT_FALSE(fShutdown);
}

TEST_F(DiskSpaceTest, LowSpaceWarnsWithAModalBoxAndShutsDown) {
    const uint64_t nRequest = 123456;
    nFakeFree = nMinDiskSpace + nRequest - 1;
    EXPECT_FALSE(CheckDiskSpace(nRequest));

    EXPECT_TRUE(fShutdown);
    EXPECT_EQ(nShutdownRequests, 1);
    EXPECT_EQ(GetMiscWarning(), "Warning: Disk space is low!");
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].message, "Warning: Disk space is low!");
    EXPECT_EQ(boxes[0].caption, "mosVantrel");
    // Modal: the desktop program must not end before the user has closed the box (its
    // handler queues the box when the caller holds cs_main, rather than waiting).
    EXPECT_EQ(boxes[0].style, STYLE_OK | STYLE_ICON_EXCLAMATION | STYLE_MODAL);
}

// The file system is asked for every block near the limit; far from it, an answer under
// a second old stands in, less what was asked for since. A new probe is always asked.
TEST_F(DiskSpaceTest, ARecentAnswerFarAboveTheLimitIsReused) {
    static int nAsked = 0;
    static uint64_t nFree = 0;
    SetDiskSpaceProbe([](const fs::path&) -> uint64_t {
        nAsked++;
        return nFree;
    });
    const uint64_t nMiB = 1024 * 1024;
    nFree = nMinDiskSpace + 300 * nMiB;
    EXPECT_TRUE(CheckDiskSpace(nMiB));
    EXPECT_TRUE(CheckDiskSpace(nMiB));
    EXPECT_EQ(nAsked, 1);
    // Within the margin of what is left after the earlier requests: asked again, and the
    // new answer counts.
    nFree = nMinDiskSpace;
    EXPECT_FALSE(CheckDiskSpace(60 * nMiB));
    EXPECT_EQ(nAsked, 2);
    fShutdown = false;
    // Close to the limit every check asks.
    nFree = nMinDiskSpace + 10 * nMiB;
    EXPECT_TRUE(CheckDiskSpace(nMiB));
    EXPECT_TRUE(CheckDiskSpace(nMiB));
    EXPECT_EQ(nAsked, 4);
    // Far above it again, an answer is reused until it is a second old.
    nFree = nMinDiskSpace + 1024 * nMiB;
    EXPECT_TRUE(CheckDiskSpace(nMiB));
    EXPECT_TRUE(CheckDiskSpace(nMiB));
    EXPECT_EQ(nAsked, 5);
    std::this_thread::sleep_for(std::chrono::milliseconds(1100));
    EXPECT_TRUE(CheckDiskSpace(nMiB));
    EXPECT_EQ(nAsked, 6);
    // A probe set anew is asked at once.
    SetDiskSpaceProbe(FakeProbe);
    nFakeFree = nMinDiskSpace;
    EXPECT_FALSE(CheckDiskSpace(nMiB));
}

TEST_F(DiskSpaceTest, RealVolumeHasRoomForATest) {
    SetDiskSpaceProbe(nullptr);
    EXPECT_TRUE(CheckDiskSpace(0));
}

// Every way of searching against memmem, for both networks' magics, over buffers whose last
// byte ends their allocation: random mixes of the magic's bytes at every length the vector
// steps and their tails meet, near-magics that pass the first-and-last-byte filter, and
// magics at every distance from the end of a run of the first byte.
TEST(FindNetworkMagic, FindsWhatMemmemFinds) {
    const unsigned char savedMagic[4] = {pchMessageStart[0], pchMessageStart[1], pchMessageStart[2],
                                         pchMessageStart[3]};
    const unsigned char kMagics[][4] = {{0xb1, 0xc5, 0xf5, 0xb2}, {0xc1, 0xc6, 0xc1, 0xc6}};
    std::mt19937 rng(11);
    for (const auto& magic : kMagics) {
        std::memcpy(pchMessageStart, magic, 4);
        const std::string strMagic((const char*)magic, 4);
        std::vector<std::string> vCases;
        for (int i = 0; i < 4000; i++) {
            const char alphabet[] = {(char)magic[0], (char)magic[1], (char)magic[2], (char)magic[3], 'x'};
            std::string s(rng() % 300, 0);
            for (char& c : s) c = alphabet[rng() % 5];
            vCases.push_back(s);
        }
        std::string strNear;
        for (int i = 0; i < 100; i++) strNear += std::string(1, (char)magic[0]) + "xx" + std::string(1, (char)magic[3]);
        vCases.push_back(strNear);
        for (size_t nRun : {(size_t)0, (size_t)15, (size_t)16, (size_t)63, (size_t)64, (size_t)200, (size_t)4096}) {
            for (size_t nTail = 0; nTail <= 70; nTail++) {
                vCases.push_back(std::string(nRun, (char)magic[0]) + strMagic + std::string(nTail, (char)magic[0]));
                vCases.push_back(strNear.substr(0, nRun % strNear.size()) + strMagic.substr(0, nTail % 4));
            }
        }
        for (const std::string& s : vCases) {
            const std::vector<unsigned char> v(s.begin(), s.end());
            const unsigned char* pBegin = v.data();
            // memmem must not get the null data() of the empty case; it finds nothing there.
            const unsigned char* pExpected =
                v.empty() ? nullptr : (const unsigned char*)memmem(pBegin, v.size(), magic, 4);
            for (MagicSearch how : {MagicSearch::kPortable, MagicSearch::kSse2, MagicSearch::kAvx2})
                ASSERT_EQ(pExpected, FindNetworkMagicUsing(how, pBegin, v.size()))
                    << "way " << (int)how << ", " << v.size() << " bytes";
            ASSERT_EQ(pExpected, FindNetworkMagic(pBegin, v.size())) << v.size() << " bytes";
        }
    }
    std::memcpy(pchMessageStart, savedMagic, 4);
}

}  // namespace
