// Importing block files and printing the block tree, on whole test-network data directories.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "chain/accept.h"
#include "chain/blockfile.h"
#include "chain/import.h"
#include "chain/walletregistry.h"
#include "stored_chain_fixture.h"
#include "support/globals.h"
#include "support/logging.h"
#include "support/strencodings.h"
#include "support/ui_interface.h"
#include "support/version.h"
#include "wallet/wallet.h"

namespace {

std::string Magic() { return std::string((const char*)pchMessageStart, 4); }

std::string SizeField(uint32_t nSize) {
    std::string s;
    for (int i = 0; i < 4; i++) s.push_back((char)((nSize >> (8 * i)) & 0xff));
    return s;
}

std::string Record(const CBlock& block) {
    CDataStream ss(SERIAL_DISK, CLIENT_VERSION);
    ss << block;
    return Magic() + SizeField((uint32_t)ss.size()) + ss.str();
}

}  // namespace

class ImportTest : public StoredChainTest {
protected:
    void SetUp() override {
        StoredChainTest::SetUp();
        UseTestNet();
        ASSERT_TRUE(LoadBlockIndex(true));
        pathImport = GetDataDir() / "import.dat";
    }
    void TearDown() override {
        boost::system::error_code ignored;
        boost::filesystem::remove(pathImport, ignored);
        StoredChainTest::TearDown();
    }

    void WriteImportFile(const std::string& strContent) {
        FILE* file = fopen(pathImport.string().c_str(), "wb");
        ASSERT_NE(nullptr, file);
        ASSERT_EQ(strContent.size(), fwrite(strContent.data(), 1, strContent.size(), file));
        fclose(file);
    }

    // Imports the file and returns the result; the log of the call goes to strLog.
    bool Import() {
        MarkLog();
        FILE* file = fopen(pathImport.string().c_str(), "rb");
        EXPECT_NE(nullptr, file);
        bool fResult = LoadExternalBlockFile(file);
        strLog = LogSinceMark();
        return fResult;
    }

    // Imports the file into tally; returns how the import ended.
    ImportEnd ImportInto(BlockImportTally& tally) {
        MarkLog();
        ImportEnd end = ImportEnd::READ_ERROR;
        LoadExternalBlockFile(fopen(pathImport.string().c_str(), "rb"), nullptr, &tally, &end);
        strLog = LogSinceMark();
        return end;
    }

    bool Logged(const std::string& line) const { return strLog.find(line) != std::string::npos; }

    boost::filesystem::path pathImport;
    std::string strLog;
};

TEST_F(ImportTest, RecordsAreFoundBehindGarbageAndRefusedOnesAreSkipped) {
    CBlock blockBadMerkle = Mined().Block(4);
    blockBadMerkle.vtx[0].vout[0].nValue -= 1;  // the header, and so its work, is unchanged

    std::string strFile;
    strFile += std::string("\x00\x01\x02\x03\x04\x05\x06\x07", 8) + Magic().substr(0, 3) + "\x11\x22\x33\x44\x55";
    strFile += Record(Mined().Block(1));
    strFile += Magic() + SizeField(0);
    strFile += Record(Mined().Block(1));  // already stored
    strFile += Magic() + SizeField(4000001);
    strFile += Record(Mined().Block(2));
    strFile += Record(Mined().Block(3));
    strFile += Record(blockBadMerkle);
    WriteImportFile(strFile);

    EXPECT_TRUE(Import());
    EXPECT_EQ(3, nBestHeight);
    EXPECT_EQ(Mined().Block(3).GetHash(), hashBestChain);
    EXPECT_TRUE(Logged("Loaded 3 blocks from external file in ")) << strLog;
    EXPECT_TRUE(Logged(strprintf("ERROR: ProcessBlock() : already have block 1 %s\n",
                                 Mined().Block(1).GetHash().ToString().substr(0, 20).c_str())))
        << strLog;
    EXPECT_TRUE(Logged("ERROR: CheckBlock() : hashMerkleRoot mismatch\n")) << strLog;
    EXPECT_TRUE(Logged("ERROR: ProcessBlock() : CheckBlock FAILED\n")) << strLog;
    EXPECT_FALSE(Logged("Deserialize or I/O error")) << strLog;
}

// A size field decides where the search goes on, not how far a block is parsed: a block
// under a size too small for it, and one under a size larger than the import reads ahead,
// both load whole.
TEST_F(ImportTest, ABlockUnderAMisstatedSizeLoadsWholeAndTheSearchGoesOnFromTheSize) {
    auto body = [](const CBlock& block) { return Record(block).substr(8); };
    std::string strFile = Magic() + SizeField(10) + body(Mined().Block(1));
    strFile += Record(Mined().Block(2));
    strFile += Magic() + SizeField(300000) + body(Mined().Block(3));
    WriteImportFile(strFile);

    EXPECT_TRUE(Import());
    EXPECT_EQ(3, nBestHeight);
    EXPECT_EQ(Mined().Block(3).GetHash(), hashBestChain);
    EXPECT_TRUE(Logged("Loaded 3 blocks from external file in ")) << strLog;
    EXPECT_FALSE(Logged("Deserialize or I/O error")) << strLog;
}

TEST_F(ImportTest, BlocksInReverseOrderWaitAsOrphansAndConnectInOneCall) {
    WriteImportFile(Record(Mined().Block(3)) + Record(Mined().Block(2)) + Record(Mined().Block(1)));

    EXPECT_TRUE(Import());
    EXPECT_EQ(3, nBestHeight);
    EXPECT_EQ(Mined().Block(3).GetHash(), hashBestChain);
    EXPECT_TRUE(mapOrphanBlocks.empty());
    EXPECT_TRUE(Logged(strprintf("ProcessBlock: ORPHAN BLOCK, prev=%s\n",
                                 Mined().Block(2).GetHash().ToString().substr(0, 20).c_str())))
        << strLog;
    EXPECT_TRUE(Logged("Loaded 3 blocks from external file in ")) << strLog;
}

TEST_F(ImportTest, FilesTooShortForARecordLoadNothing) {
    for (const std::string& strContent : {std::string(), Magic() + SizeField(80)}) {
        WriteImportFile(strContent);
        EXPECT_FALSE(Import()) << strContent.size() << " bytes";
        EXPECT_TRUE(Logged("Loaded 0 blocks from external file in ")) << strLog;
        EXPECT_EQ(0, nBestHeight);
    }
}

TEST_F(ImportTest, AFileEndingInsideARecordKeepsWhatWasLoaded) {
    const std::string strSecond = Record(Mined().Block(2));
    WriteImportFile(Record(Mined().Block(1)) + strSecond.substr(0, strSecond.size() / 2));

    EXPECT_TRUE(Import());
    EXPECT_EQ(1, nBestHeight);
    EXPECT_TRUE(Logged("bool LoadExternalBlockFile(FILE *)() : Deserialize or I/O error caught during load\n"))
        << strLog;
    EXPECT_TRUE(Logged("Loaded 1 blocks from external file in ")) << strLog;
}

TEST_F(ImportTest, AFileBeyondFourGibibytesIsReadToItsEnd) {
    // Sparse: only the two records take space on the disk.
    const uint64_t nSecondRecord = (uint64_t(1) << 32) + 100;
    const std::string strFirst = Record(Mined().Block(1));
    const std::string strSecond = Record(Mined().Block(2));
    FILE* file = fopen(pathImport.string().c_str(), "wb");
    ASSERT_NE(nullptr, file);
    ASSERT_EQ(strFirst.size(), fwrite(strFirst.data(), 1, strFirst.size(), file));
    ASSERT_EQ(0, fseeko(file, (off_t)nSecondRecord, SEEK_SET));
    ASSERT_EQ(strSecond.size(), fwrite(strSecond.data(), 1, strSecond.size(), file));
    fclose(file);
    ASSERT_EQ(nSecondRecord + strSecond.size(), FileSize(pathImport));

    EXPECT_TRUE(Import());
    EXPECT_EQ(2, nBestHeight);
    EXPECT_TRUE(Logged("Loaded 2 blocks from external file in ")) << strLog;
    EXPECT_FALSE(Logged("already have block")) << "the search came round to the start again";
}

// The caller learns that the file was not read to its end: a bootstrap file is kept then.
TEST_F(ImportTest, AShutdownRequestStopsTheImport) {
    WriteImportFile(Record(Mined().Block(1)) + Record(Mined().Block(2)));
    BlockImportTally tally;
    fRequestShutdown = true;
    const ImportEnd end = ImportInto(tally);
    fRequestShutdown = false;
    EXPECT_EQ(ImportEnd::SHUTDOWN, end);
    EXPECT_EQ(0, nBestHeight);
    EXPECT_EQ(0, tally.nRead);
    EXPECT_TRUE(Logged("Loaded 0 blocks from external file in ")) << strLog;
    EXPECT_TRUE(Logged("The import was stopped by a shutdown request\n")) << strLog;
}

// ---- The tree printout ----

namespace {

std::vector<std::string> Lines(const std::string& strText) {
    std::vector<std::string> vLines;
    std::istringstream in(strText);
    for (std::string line; std::getline(in, line);) vLines.push_back(line);
    return vLines;
}

bool StartsWith(const std::string& s, const std::string& prefix) { return s.compare(0, prefix.size(), prefix) == 0; }

}  // namespace

TEST_F(ImportTest, TheTreeKeepsTheBestChainInColumnZeroAndOpensAColumnForAFork) {
    for (int h = 1; h <= 3; h++) ASSERT_TRUE(Process(Mined().Block(h)));
    ASSERT_TRUE(Process(Mined().Fork()));
    ASSERT_EQ(Mined().Block(3).GetHash(), hashBestChain);

    // Each registered wallet ends a block's line.
    CWallet wallet;
    RegisterWallet(&wallet);
    MarkLog();
    PrintBlockTree();
    const std::vector<std::string> vLines = Lines(LogSinceMark());
    UnregisterWallet(&wallet);

    ASSERT_EQ(7u, vLines.size()) << LogSinceMark();
    auto hashText = [](const CBlock& block) { return block.GetHash().ToString(); };
    EXPECT_TRUE(StartsWith(vLines[0], "0 (1,8) " + hashText(Mined().Block(0)) + "  1f00ffff  12/25/18 16:15:11  mint ")) << vLines[0];
    EXPECT_TRUE(StartsWith(vLines[1], "1 (1,")) << vLines[1];
    EXPECT_NE(std::string::npos, vLines[1].find(hashText(Mined().Block(1))));
    EXPECT_EQ("|\\", vLines[2]);
    EXPECT_TRUE(StartsWith(vLines[3], "| 2 (1,")) << vLines[3];
    EXPECT_NE(std::string::npos, vLines[3].find(hashText(Mined().Fork())));
    EXPECT_EQ("|", vLines[4]);
    EXPECT_TRUE(StartsWith(vLines[5], "2 (1,")) << vLines[5];
    EXPECT_NE(std::string::npos, vLines[5].find(hashText(Mined().Block(2))));
    EXPECT_TRUE(StartsWith(vLines[6], "3 (1,")) << vLines[6];
    EXPECT_NE(std::string::npos, vLines[6].find("  tx 1"));
}

TEST_F(ImportTest, AnEmptyIndexPrintsNothing) {
    ForgetChainState();
    MarkLog();
    PrintBlockTree();
    EXPECT_EQ("", LogSinceMark());
}

// ---- The record search ----

namespace {

// The search as it first was: a 64 KiB window read at every place it stepped to. Slow on
// hostile files, but the reference for where records are found and where the search ends.
bool SteppingSearch(FILE* file, uint64_t& nPos) {
    const size_t kWindow = 65536;
    std::vector<unsigned char> buffer(kWindow);
    for (;;) {
        if (fseeko(file, (off_t)nPos, SEEK_SET) != 0) return false;
        const size_t nRead = fread(buffer.data(), 1, buffer.size(), file);
        if (nRead <= 8) return false;
        const void* pFound = memchr(buffer.data(), pchMessageStart[0], nRead - 3);
        if (pFound == nullptr) {
            nPos += kWindow - 3;
            continue;
        }
        const size_t k = (size_t)(static_cast<const unsigned char*>(pFound) - buffer.data());
        if (memcmp(buffer.data() + k, pchMessageStart, 4) == 0) {
            nPos += k + 4;
            return true;
        }
        nPos += k + 1;
    }
}

// Every record start each search finds, walking on from just after each magic.
std::vector<uint64_t> AllFinds(const std::string& strContent, bool fReference, int nHelpers = 0) {
    FILE* file = tmpfile();
    EXPECT_NE(nullptr, file);
    fwrite(strContent.data(), 1, strContent.size(), file);
    std::vector<uint64_t> vFound;
    BlockRecordSearch search(file, nHelpers);
    uint64_t nPos = 0;
    while (fReference ? SteppingSearch(file, nPos) : search.FindNext(nPos)) vFound.push_back(nPos);
    fclose(file);
    return vFound;
}

}  // namespace

TEST(BlockRecordSearch, FindsWhatTheSteppingSearchFinds) {
    const std::string strMagic((const char*)pchMessageStart, 4);
    std::vector<std::string> vFiles;
    // Short files of magic bytes and noise: the end-of-file rule decides most of these.
    std::mt19937 rng(7);
    const char alphabet[] = {(char)pchMessageStart[0], (char)pchMessageStart[1], (char)pchMessageStart[2],
                             (char)pchMessageStart[3], 0x00};
    for (int i = 0; i < 3000; i++) {
        std::string s(rng() % 40, 0);
        for (char& c : s) c = alphabet[rng() % 5];
        if (rng() % 3 == 0) s.insert(rng() % (s.size() + 1), strMagic);
        vFiles.push_back(s);
    }
    // Long stretches without a magic byte, so that windows step, with a magic placed at the
    // window seams and at every distance from the end, after a false start or none.
    for (size_t nLead : {(size_t)65533 - 2, (size_t)65533, (size_t)65536, (size_t)131066 + 1}) {
        for (size_t nTail = 0; nTail <= 12; nTail++) {
            for (bool fFalseStart : {false, true}) {
                std::string s(nLead, 'x');
                if (fFalseStart) s[nLead - 5] = (char)pchMessageStart[0];
                s += strMagic + std::string(nTail, 'y');
                vFiles.push_back(s);
            }
        }
    }
    // A run of the first magic byte with a record behind it.
    vFiles.push_back(std::string(30000, (char)pchMessageStart[0]) + strMagic + std::string(100, 0));

    for (const std::string& s : vFiles)
        ASSERT_EQ(AllFinds(s, true), AllFinds(s, false)) << "file of " << s.size() << " bytes: " << HexStr(s.begin(), s.begin() + std::min<size_t>(s.size(), 48));
}

// Past a few MiB without a record the search shares the stretch with helper threads, in
// pieces; its answers must not change. Magics at many places beyond that point (piece seams
// among them), false starts before them, every distance from the end, and stretches that
// run into the end of the file.
TEST(BlockRecordSearch, HelpersOverALongStretchFindWhatOneThreadFinds) {
    const std::string strMagic((const char*)pchMessageStart, 4);
    const char chFirst = (char)pchMessageStart[0];
    std::mt19937 rng(5);
    std::vector<std::string> vFiles;
    vFiles.push_back(std::string(9 << 20, chFirst));
    vFiles.push_back(std::string(9 << 20, 'x'));
    for (int i = 0; i < 24; i++) {
        const size_t nLead = (size_t)(4 << 20) + rng() % (3 << 20) + (i % 7) - 3;
        std::string s(nLead, i % 2 ? chFirst : 'x');
        if (i % 3 == 0) s[nLead - 1 - rng() % 300000] = chFirst;
        s += strMagic + std::string(rng() % 200000, 'y') + strMagic;
        if (i % 4 == 0) s += std::string(5 << 20, 'z') + strMagic + std::string(i % 13, 'y');
        vFiles.push_back(s);
    }
    // The end-of-file rule counts windows from the last false start, which lies in a piece
    // a helper may have searched: magics at each distance from a window's start, at the end.
    std::vector<std::string> vSparseFiles;
    const size_t nFalseStart = (5 << 20) + 12345;
    for (size_t nDistance = 0; nDistance <= 9; nDistance++) {
        for (size_t nTail = 0; nTail <= 4; nTail++) {
            std::string s(nFalseStart + 1 + 16 * 65533 + nDistance, 'x');
            s[nFalseStart] = chFirst;
            vSparseFiles.push_back(s + strMagic + std::string(nTail, 'y'));
        }
    }
    for (const std::string& s : vFiles) {
        const std::vector<uint64_t> vAlone = AllFinds(s, false, 0);
        for (int nHelpers : {1, 3}) ASSERT_EQ(vAlone, AllFinds(s, false, nHelpers)) << s.size() << " bytes, " << nHelpers << " helpers";
    }
    // Few first bytes: the window-stepping search itself is quick enough to compare with.
    for (const std::string& s : vSparseFiles) {
        const std::vector<uint64_t> vStepping = AllFinds(s, true);
        for (int nHelpers : {0, 3}) ASSERT_EQ(vStepping, AllFinds(s, false, nHelpers)) << s.size() << " bytes, " << nHelpers << " helpers";
    }
}

TEST_F(ImportTest, ARunOfTheFirstMagicByteIsScannedOnceAndTheRecordBehindItLoads) {
    // Before, every false start re-read a 64 KiB window: minutes for this file, under cs_main.
    WriteImportFile(std::string(8 << 20, (char)pchMessageStart[0]) + Record(Mined().Block(1)));
    const int64_t nStart = GetTimeMillis();
    EXPECT_TRUE(Import());
    EXPECT_LT(GetTimeMillis() - nStart, 5000);
    EXPECT_EQ(1, nBestHeight);
    EXPECT_TRUE(Logged("Loaded 1 blocks from external file in ")) << strLog;
}

TEST_F(ImportTest, ALowDiskStopsTheImportAtTheRefusedBlock) {
    // The shutdown a full disk begins ends the import: the blocks behind the refused one
    // would only wait as orphans and be lost with the process.
    WriteImportFile(Record(Mined().Block(1)) + Record(Mined().Block(2)) + Record(Mined().Block(3)));
    SetDiskSpaceProbe([](const boost::filesystem::path&) -> uint64_t { return 0; });
    boost::signals2::scoped_connection box =
        uiInterface.ThreadSafeMessageBox.connect([](const std::string&, const std::string&, int) {});
    boost::signals2::scoped_connection shutdown = uiInterface.QueueShutdown.connect([]() {});
    const bool fImported = Import();
    SetDiskSpaceProbe(nullptr);
    fShutdown = false;
    SetMiscWarning("");

    EXPECT_FALSE(fImported);
    EXPECT_EQ(0, nBestHeight);
    EXPECT_TRUE(mapOrphanBlocks.empty());
    EXPECT_TRUE(Logged("*** Warning: Disk space is low!\n")) << strLog;
    EXPECT_FALSE(Logged("ORPHAN BLOCK")) << strLog;
    EXPECT_TRUE(Logged("Loaded 0 blocks from external file in ")) << strLog;
}

// The tally says what became of every block read, across files: an orphan parked from one
// file joins the index when the next brings its parent, one the full pool dropped never does.
TEST_F(ImportTest, TheTallyFollowsEveryBlockReadToWhereItEndedUp) {
    const OrphanBlockLimits limitsSaved = SetOrphanBlockLimits({1, 1000 * 1000 * 1000, 1, 1000 * 1000 * 1000});
    CBlock blockBadMerkle = Mined().Block(4);
    blockBadMerkle.vtx[0].vout[0].nValue -= 1;
    BlockImportTally tally;

    // Both wait for block 1; the pool holds one and keeps the lower, block 2.
    WriteImportFile(Record(Mined().Block(3)) + Record(Mined().Block(2)));
    EXPECT_EQ(ImportEnd::FINISHED, ImportInto(tally));
    WriteImportFile(Record(Mined().Block(1)) + Record(blockBadMerkle) + Record(Mined().Block(1)) +
                    Record(Mined().Block(5)));
    EXPECT_EQ(ImportEnd::FINISHED, ImportInto(tally));
    {
        LOCK(cs_main);
        tally.Settle();
    }
    SetOrphanBlockLimits(limitsSaved);

    EXPECT_EQ(2, nBestHeight);
    EXPECT_EQ(6, tally.nRead);
    EXPECT_EQ(1, tally.nKnown);   // block 1, the second time
    EXPECT_EQ(2, tally.nAdded);   // blocks 1 and 2
    EXPECT_EQ(1, tally.nRefused);  // the bad merkle root
    EXPECT_EQ(1, tally.nDropped);  // block 3
    EXPECT_EQ(1, tally.nStillParked);  // block 5, whose parent never came
    EXPECT_EQ(3, tally.NotStored());
}

TEST_F(ImportTest, OnlyRegularFilesAreOpenedForAnImport) {
    const std::string strDir = (GetDataDir() / "a-directory").string();
    const std::string strPipe = (GetDataDir() / "a-pipe").string();
    ASSERT_TRUE(boost::filesystem::create_directory(strDir));
    ASSERT_EQ(0, mkfifo(strPipe.c_str(), 0600));
    for (const std::string& strPath : {strDir, strPipe, std::string("/dev/zero")}) {
        MarkLog();
        EXPECT_EQ(nullptr, OpenBlockFileForImport(strPath)) << strPath;
        EXPECT_EQ("Block file " + strPath + " is not a regular file; not imported\n", LogSinceMark());
    }
    EXPECT_EQ(nullptr, OpenBlockFileForImport((GetDataDir() / "missing.dat").string()));
    boost::filesystem::remove(strDir);
    boost::filesystem::remove(strPipe);

    WriteImportFile(Record(Mined().Block(1)));
    FILE* file = OpenBlockFileForImport(pathImport.string());
    ASSERT_NE(nullptr, file);
    EXPECT_TRUE(LoadExternalBlockFile(file));
    EXPECT_EQ(1, nBestHeight);
}
