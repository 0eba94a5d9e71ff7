#include <gtest/gtest.h>

#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <thread>

#include "common/log_capture.h"
#include "support/timedata.h"
#include "wallet/wallet.h"
#include "wallet_fixture.h"

namespace fs = boost::filesystem;

namespace {

class WalletBackupTest : public WalletDirTest {
protected:
    std::unique_ptr<CWallet> LoadWithKey() {
        std::unique_ptr<CWallet> pwallet(new CWallet("wallet.dat"));
        bool fFirstRun;
        EXPECT_EQ(pwallet->LoadWallet(fFirstRun), LOAD_OK);
        LOCK(pwallet->cs_wallet);
        pwallet->GenerateNewKey();
        pwallet->SetAddressBookName(CKeyID(uint160(uint64_t(1))), "book");
        return pwallet;
    }
};

}  // namespace

TEST_F(WalletBackupTest, CopiesToAFileOrADirectoryAndNeverOntoItself) {
    std::unique_ptr<CWallet> pwallet = LoadWithKey();
    const auto before = RawRecords("wallet.dat");

    EXPECT_FALSE(BackupWallet(CWallet(), dir->Path())) << "no file, no backup";

    const fs::path backupDir = DataPath("backups");
    fs::create_directories(backupDir);
    ASSERT_TRUE(BackupWallet(*pwallet, backupDir.string()));
    EXPECT_TRUE(fs::exists(backupDir / "wallet.dat"));
    {
        FILE* f = fopen(DataPath("copy.dat").string().c_str(), "w");
        fputs("old contents", f);
        fclose(f);
    }
    ASSERT_TRUE(BackupWallet(*pwallet, DataPath("copy.dat").string()));

    // The copies are whole databases: Debian's verifier accepts them.
    int nStatus = -1;
    RunCommand("db5.3_verify -q " + (backupDir / "wallet.dat").string() + " " + DataPath("copy.dat").string(), &nStatus);
    EXPECT_EQ(nStatus, 0);

    // Onto the wallet itself, by its directory or its own path: refused, file intact.
    std::string strLog = CaptureLog([&] {
        EXPECT_FALSE(BackupWallet(*pwallet, dir->Path()));
        EXPECT_FALSE(BackupWallet(*pwallet, DataPath("wallet.dat").string()));
        EXPECT_FALSE(BackupWallet(*pwallet, (DataPath("backups") / ".." / "wallet.dat").string()));
    });
    EXPECT_NE(strLog.find("the target is the wallet file itself"), std::string::npos);
    EXPECT_EQ(RawRecords("wallet.dat"), before);
}

TEST_F(WalletBackupTest, ReplacesAnOldBackupWholeAndKeepsALinkToIt) {
    std::unique_ptr<CWallet> pwallet = LoadWithKey();
    const fs::path elsewhere = DataPath("elsewhere");
    fs::create_directories(elsewhere);
    {
        std::ofstream old((elsewhere / "kept.dat").string());
        old << "the previous backup";
    }
    fs::create_symlink(elsewhere / "kept.dat", DataPath("link.dat"));
    ASSERT_TRUE(BackupWallet(*pwallet, DataPath("link.dat").string()));
    EXPECT_TRUE(fs::is_symlink(DataPath("link.dat"))) << "the link was replaced by the copy";
    auto bytes = [](const fs::path& path) {
        std::ifstream in(path.string(), std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    };
    EXPECT_EQ(bytes(elsewhere / "kept.dat"), bytes(DataPath("wallet.dat")));
    for (const fs::path& where : {fs::path(dir->Path()), elsewhere})
        for (fs::directory_iterator it(where), end; it != end; ++it)
            EXPECT_EQ(it->path().filename().string().find(".tmp"), std::string::npos) << it->path();
}

TEST_F(WalletBackupTest, BackupWaitsForOpenHandles) {
    std::unique_ptr<CWallet> pwallet = LoadWithKey();
    TestDB* pholder = new TestDB("wallet.dat", "r");
    bool fResult = false;
    std::thread t([&] { fResult = BackupWallet(*pwallet, DataPath("later.dat").string()); });
    std::this_thread::sleep_for(std::chrono::milliseconds(250));
    EXPECT_FALSE(fs::exists(DataPath("later.dat")));
    delete pholder;
    t.join();
    EXPECT_TRUE(fResult);
    EXPECT_TRUE(fs::exists(DataPath("later.dat")));
}

// Berkeley DB's writes to the wallet file fail as on a full disk while the flag is set;
// its log and every other file are written as usual.
std::atomic<bool> fWalletFileFull{false};

bool IsWalletFile(int fd) {
    char szPath[4096];
    const ssize_t n = readlink(("/proc/self/fd/" + std::to_string(fd)).c_str(), szPath, sizeof(szPath) - 1);
    if (n <= 0) return false;
    szPath[n] = 0;
    return fs::path(szPath).filename() == "wallet.dat";
}

ssize_t PwriteUnlessFull(int fd, const void* p, size_t n, off_t nOffset) {
    if (fWalletFileFull && IsWalletFile(fd)) {
        errno = ENOSPC;
        return -1;
    }
    return pwrite(fd, p, n, nOffset);
}

ssize_t WriteUnlessFull(int fd, const void* p, size_t n) {
    if (fWalletFileFull && IsWalletFile(fd)) {
        errno = ENOSPC;
        return -1;
    }
    return write(fd, p, n);
}

// A backup copies the wallet file once its pages are written out from the database's cache
// and log. On a disk that takes the log's records but not the file's pages (a disk that
// filled up since), the file lacks what was written lately: copied all the same, to a
// volume with room, the backup was reported made while it missed the latest records. It is
// refused, the old backup kept, and made whole once the disk takes the pages again.
TEST_F(WalletBackupTest, ABackupWhoseFileCannotBeWrittenOutIsRefused) {
    std::unique_ptr<CWallet> pwallet = LoadWithKey();
    const fs::path copy = DataPath("copy.dat");
    {
        std::ofstream old(copy.string());
        old << "the previous backup";
    }
    db_env_set_func_pwrite(PwriteUnlessFull);
    db_env_set_func_write(WriteUnlessFull);
    fWalletFileFull = true;
    // Each handle's checkpoint at its close fails: the records are in the log only.
    {
        LOCK(pwallet->cs_wallet);
        for (int i = 0; i < 60; i++)
            pwallet->SetAddressBookName(CKeyID(uint160(uint64_t(100 + i))), std::string(150, 'n'));
    }
    std::string strWhy;
    const bool fMade = BackupWallet(*pwallet, copy.string(), strWhy);
    fWalletFileFull = false;
    EXPECT_FALSE(fMade);
    EXPECT_EQ(strWhy, "wallet.dat could not be written out from its database log: is its disk full?");
    std::ifstream in(copy.string());
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()), "the previous backup");

    ASSERT_TRUE(BackupWallet(*pwallet, copy.string()));
    db_env_set_func_pwrite(nullptr);
    db_env_set_func_write(nullptr);
    int nStatus = -1;
    RunCommand("db5.3_verify -q " + copy.string(), &nStatus);
    EXPECT_EQ(nStatus, 0);
    pwallet.reset();
    EXPECT_EQ(RawRecords("copy.dat"), RawRecords("wallet.dat"));
}

TEST_F(WalletBackupTest, RecoverSalvagesADamagedFile) {
    {
        std::unique_ptr<CWallet> pwallet = LoadWithKey();
        LOCK(pwallet->cs_wallet);
        for (int i = 0; i < 60; i++) pwallet->SetAddressBookName(CKeyID(uint160(uint64_t(100 + i))), std::string(150, 'n'));
    }
    bitdb.Close();
    const fs::path path = DataPath("wallet.dat");
    DamageFile(path, (long)fs::file_size(path) / 2 + 200, 2000);
    ASSERT_TRUE(bitdb.Open(GetDataDir()));

    std::string strLog = CaptureLog([] {
        EXPECT_NE(bitdb.Verify("wallet.dat", CWalletDB::Recover), VERIFY_INTACT);
    });
    EXPECT_NE(strLog.find("Renamed wallet.dat to wallet."), std::string::npos) << strLog;
    EXPECT_TRUE(strLog.find("Salvage found ") != std::string::npos ||
                strLog.find("Salvage(aggressive) found ") != std::string::npos) << strLog;
    bool fBackup = false;
    for (fs::directory_iterator it(dir->Path()), end; it != end; ++it)
        if (it->path().filename().string().rfind("wallet.", 0) == 0 && it->path().extension() == ".bak") fBackup = true;
    EXPECT_TRUE(fBackup) << "the damaged file stays as wallet.<time>.bak";

    // The new file loads, with the key and the readable records.
    CWallet wallet("wallet.dat");
    bool fFirstRun;
    int nResult = wallet.LoadWallet(fFirstRun);
    EXPECT_TRUE(nResult == LOAD_OK || nResult == LOAD_RECORD_ERRORS) << nResult;
    std::set<CKeyID> setKeys;
    wallet.GetKeys(setKeys);
    EXPECT_EQ(setKeys.size(), 1u);
    EXPECT_GT(wallet.mapAddressBook.size(), 1u);
}

// Two pages of a wallet of 300 keys that trade places: no byte is lost, but the walk of the
// tree no longer reaches the pages below them, and the salvage's dump puts those in a second
// section ("__OTHER__"). Read up to the first section's end only, the salvage kept 78 of 332
// keys and none of the labels.
TEST_F(WalletBackupTest, RecoverKeepsTheRecordsOfPagesCutOffFromTheTree) {
    std::set<CKeyID> setBefore;
    size_t nBook = 0;
    {
        std::unique_ptr<CWallet> pwallet = LoadWithKey();
        LOCK(pwallet->cs_wallet);
        for (int i = 0; i < 300; i++) pwallet->GenerateNewKey();
        for (int i = 0; i < 30; i++) pwallet->SetAddressBookName(CKeyID(uint160(uint64_t(100 + i))), strprintf("label %02d", i));
        pwallet->GetKeys(setBefore);
        nBook = pwallet->mapAddressBook.size();
    }
    bitdb.Flush(false);  // detached: each case below starts from the same file and no log
    bitdb.Close();
    const fs::path path = DataPath("wallet.dat");
    const long nPages = (long)fs::file_size(path) / 4096;
    ASSERT_GT(nPages, 40);
    std::string strFile;
    {
        std::ifstream file(path.string(), std::ios::binary);
        strFile.assign(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
    }
    // Two leaf pages; and the database's own first page (page 2, after the file's and the
    // list of databases'), whose records an aggressive dump lists before its first header.
    const std::pair<long, long> kSwaps[] = {{nPages / 3, nPages / 2}, {2, nPages * 2 / 3}};
    for (const auto& swap : kSwaps) {
        bitdb.Close();
        fs::remove_all(DataPath("database"));
        for (fs::directory_iterator it(dir->Path()), end; it != end; ++it)
            if (it->path().extension() == ".bak") fs::remove(it->path());
        std::string strSwapped = strFile;
        strSwapped.replace(swap.first * 4096, 4096, strFile, swap.second * 4096, 4096);
        strSwapped.replace(swap.second * 4096, 4096, strFile, swap.first * 4096, 4096);
        {
            std::ofstream file(path.string(), std::ios::binary | std::ios::trunc);
            file << strSwapped;
        }
        ASSERT_TRUE(bitdb.Open(GetDataDir()));
        std::string strLog = CaptureLog([] { EXPECT_EQ(bitdb.Verify("wallet.dat", CWalletDB::Recover), VERIFY_SALVAGED); });

        CWallet wallet("wallet.dat");
        bool fFirstRun;
        EXPECT_EQ(wallet.LoadWallet(fFirstRun), LOAD_OK) << strLog;
        std::set<CKeyID> setAfter;
        wallet.GetKeys(setAfter);
        EXPECT_EQ(setAfter.size(), setBefore.size()) << "pages " << swap.first << " and " << swap.second << " swapped: " << strLog;
        EXPECT_TRUE(setAfter == setBefore) << "every key, and no other";
        EXPECT_EQ(wallet.mapAddressBook.size(), nBook);
    }
}

// Bytes after the last whole page (a copy written over a longer file, garbage appended):
// Berkeley DB's verify passes the file and its open refuses it, so the start ended with the
// exception "can't open database file wallet.dat, error 22", after a reset of the file's
// log positions that read a "position" from those bytes and failed. Salvaged, it keeps every
// record.
TEST_F(WalletBackupTest, AFileThatEndsInPartOfAPageIsSalvagedWhole) {
    std::set<CKeyID> setBefore;
    {
        std::unique_ptr<CWallet> pwallet = LoadWithKey();
        LOCK(pwallet->cs_wallet);
        for (int i = 0; i < 20; i++) pwallet->GenerateNewKey();
        pwallet->GetKeys(setBefore);
    }
    bitdb.Flush(false);
    const auto before = RawRecordMap("wallet.dat");
    bitdb.Close();
    {
        std::ofstream file(DataPath("wallet.dat").string(), std::ios::binary | std::ios::app);
        file << std::string(1000, '\xa5');
    }
    ASSERT_TRUE(bitdb.Open(GetDataDir()));
    std::string strLog = CaptureLog([] {
        EXPECT_FALSE(bitdb.AdoptFileOfLostLog("wallet.dat"));
        EXPECT_EQ(bitdb.Verify("wallet.dat", CWalletDB::Recover), VERIFY_SALVAGED);
    });
    EXPECT_NE(strLog.find("wallet.dat ends in 1000 bytes that are no whole page: it is damaged\n"), std::string::npos)
        << strLog;
    EXPECT_EQ(RawRecordMap("wallet.dat"), before) << "every record";
    CWallet wallet("wallet.dat");
    bool fFirstRun;
    EXPECT_EQ(wallet.LoadWallet(fFirstRun), LOAD_OK);
    std::set<CKeyID> setAfter;
    wallet.GetKeys(setAfter);
    EXPECT_TRUE(setAfter == setBefore);
}

// A file cut down to its first page holds nothing to salvage. Moved aside all the same, it
// left the name free, and the next start made a new, empty wallet there without a word.
TEST_F(WalletBackupTest, AFileWithNothingToSalvageKeepsItsName) {
    { std::unique_ptr<CWallet> pwallet = LoadWithKey(); }
    bitdb.Close();
    const fs::path path = DataPath("wallet.dat");
    fs::resize_file(path, 4096);
    std::string strBefore;
    {
        std::ifstream file(path.string(), std::ios::binary);
        strBefore.assign(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
    }
    ASSERT_TRUE(bitdb.Open(GetDataDir()));
    std::string strLog = CaptureLog([] { EXPECT_EQ(bitdb.Verify("wallet.dat", CWalletDB::Recover), VERIFY_UNSALVAGEABLE); });
    EXPECT_NE(strLog.find("Salvage(aggressive) found no records in wallet.dat; it is left as it was.\n"),
              std::string::npos) << strLog;
    std::string strAfter;
    {
        std::ifstream file(path.string(), std::ios::binary);
        strAfter.assign(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
    }
    EXPECT_EQ(strAfter, strBefore) << "the file is left as it was";
    for (fs::directory_iterator it(dir->Path()), end; it != end; ++it)
        EXPECT_NE(it->path().extension(), ".bak") << it->path();
}

// A salvage killed at any step leaves a wallet under the wallet's name: the old file until
// the two renames are committed together, the salvaged copy after. Moved aside first, a
// salvage killed before its copy was committed left no wallet.dat at all, and the next start
// made a new, empty wallet there (after kills during -salvagewallet, 0 of 20 addresses
// handed out were the wallet's).
TEST_F(WalletBackupTest, ASalvageKilledAtAnyStepLeavesAWalletUnderItsName) {
    // The child must work on this test's files, as the process it was forked from left them.
    GTEST_FLAG_SET(death_test_style, "fast");
    { std::unique_ptr<CWallet> pwallet = LoadWithKey(); }
    bitdb.Flush(false);
    const auto before = RawRecordMap("wallet.dat");
    bitdb.Flush(false);
    auto files = [this](const std::string& strEnding) {
        size_t n = 0;
        for (fs::directory_iterator it(dir->Path()), end; it != end; ++it) {
            const std::string strName = it->path().filename().string();
            n += strName.size() >= strEnding.size() && strName.compare(strName.size() - strEnding.size(), strEnding.size(), strEnding) == 0;
        }
        return n;
    };
    for (const char* pszStep : {"copied", "moved aside"}) {
        EXPECT_EXIT(
            {
                dbTestHooks.atRecoverStep = [pszStep](const char* pszAt) {
                    if (std::string(pszAt) == pszStep) _exit(9);
                };
                CWalletDB::Recover(bitdb, "wallet.dat", true);
                _exit(0);
            },
            ::testing::ExitedWithCode(9), "");
        bitdb.Close();
        ASSERT_TRUE(bitdb.Open(GetDataDir()));  // with the recovery of what the kill left
        EXPECT_TRUE(RawRecordMap("wallet.dat") == before) << "killed after " << pszStep << ": the wallet as it was";
        bitdb.Flush(false);
        EXPECT_EQ(files(".bak"), 0u) << pszStep;
    }
    // The next salvage drops the copy the kill left behind and completes; one more in the
    // same second takes a backup name of its own.
    SetMockTime(GetTime());
    EXPECT_TRUE(CWalletDB::Recover(bitdb, "wallet.dat", true));
    EXPECT_EQ(files(".bak"), 1u);
    EXPECT_EQ(files(".salvage"), 0u);
    bitdb.Flush(false);
    EXPECT_TRUE(CWalletDB::Recover(bitdb, "wallet.dat", true));
    SetMockTime(0);
    EXPECT_EQ(files(".bak"), 2u);
    EXPECT_EQ(CountKind(RecordKinds("wallet.dat"), "key"), 1u);
}

TEST_F(WalletBackupTest, RecoverKeysOnlyKeepsKeyRecords) {
    { std::unique_ptr<CWallet> pwallet = LoadWithKey(); }
    bitdb.Flush(false);
    EXPECT_TRUE(CWalletDB::Recover(bitdb, "wallet.dat", true));
    auto kinds = RecordKinds("wallet.dat");
    EXPECT_EQ(CountKind(kinds, "key"), 1u);
    EXPECT_EQ(CountKind(kinds, "name"), 0u);
    EXPECT_EQ(CountKind(kinds, "keymeta"), 0u);
    // An empty locator: until a start's rescan has ended and recorded where the wallet
    // caught up, every start rescans from the genesis block (without one, a start after a
    // salvage killed before its rescan ended showed the wallet without its coins).
    {
        CBlockLocator locator(std::vector<uint256>(1, uint256(uint64_t(7))));
        EXPECT_TRUE(CWalletDB("wallet.dat", "r").ReadBestBlock(locator));
        EXPECT_TRUE(locator.IsNull());
    }

    bitdb.Flush(false);
    SetMockTime(GetTime() + 5);  // a backup name of its own
    {
        TestDB db("wallet.dat");
        db.Write(std::make_pair(std::string("key"), std::vector<unsigned char>(33, 2)), std::string("junk"));
    }
    bitdb.Flush(false);
    std::string strLog = CaptureLog([] { EXPECT_TRUE(CWalletDB::Recover(bitdb, "wallet.dat", true)); });
    SetMockTime(0);
    EXPECT_NE(strLog.find("WARNING: CWalletDB::Recover skipping key: "), std::string::npos) << strLog;
    EXPECT_EQ(CountKind(RecordKinds("wallet.dat"), "key"), 1u);
}

// A sound wallet that has been used holds records longer than a page takes (a payment that
// gathered many coins) and freed pages (key-pool entries handed out, records rewritten).
// An aggressive dump reports errors for what it finds there, so
// -salvagewallet on such a wallet failed: start-up stopped with status 1 and left the
// keys-only copy as wallet.dat, which the next start loaded without transactions and without
// a rescan (balance 0). A sound file's clean dump holds every record once, as it stands now.
TEST_F(WalletBackupTest, RecoverOfASoundFileWithFreedPagesIsCleanAndBringsBackNothingErased) {
    std::unique_ptr<CWallet> pwallet = LoadWithKey();
    // Records of every size written, rewritten longer and shorter and erased, as payments,
    // their spent marks and the key pool do.
    auto name = [](int i) { return std::make_pair(std::string("name"), strprintf("record %04d", i)); };
    {
        TestDB db("wallet.dat");
        for (int round = 0; round < 4; round++)
            for (int i = 0; i < 300; i++) db.Write(name(i), std::string(100 + (i * 37 + round * 611) % 2900, 'a' + round));
        for (int i = 0; i < 300; i += 2) db.Erase(name(i));
    }
    pwallet.reset();
    const auto before = RawRecordMap("wallet.dat");
    bitdb.Flush(false);
    int nStatus = -1;
    RunCommand("db5.3_verify -q " + DataPath("wallet.dat").string(), &nStatus);
    ASSERT_EQ(nStatus, 0) << "the file is sound";

    for (bool fOnlyKeys : {false, true}) {
        SetMockTime(GetTime() + (fOnlyKeys ? 10 : 5));  // a backup name of its own
        bool fRecovered = false;
        std::string strLog = CaptureLog([&] { fRecovered = CWalletDB::Recover(bitdb, "wallet.dat", fOnlyKeys); });
        SetMockTime(0);
        EXPECT_TRUE(fRecovered) << "keys only " << fOnlyKeys << ": " << strLog;
        EXPECT_EQ(strLog.find("Salvage found errors"), std::string::npos) << strLog;
        if (!fOnlyKeys) {
            EXPECT_TRUE(RawRecordMap("wallet.dat") == before) << "every record as it stands, nothing erased back";
        }
        bitdb.Flush(false);
    }
    auto kinds = RecordKinds("wallet.dat");
    EXPECT_EQ(CountKind(kinds, "key"), 1u);
    EXPECT_EQ(CountKind(kinds, "name"), 0u);
}

// What a salvage of a damaged file hands back beside the records: Berkeley DB's
// placeholders for a half it could not find, and pieces of freed pages whose "key" is a
// label or a key's bytes. Written back unchanged they made every later start warn of
// unreadable records; only pairs that can be records are kept.
TEST_F(WalletBackupTest, RecoverKeepsRecordsAndLeavesOutWhatIsNone) {
    { std::unique_ptr<CWallet> pwallet = LoadWithKey(); }
    const auto before = RawRecordMap("wallet.dat");
    auto raw = [](std::string& text) { return CFlatData(text.data(), text.data() + text.size()); };
    std::string strNoKey = "UNKNOWN_KEY", strNoData = "UNKNOWN_DATA", strValue = "v";
    std::string strLabel = "nnnnnnnnnn", strEmptyKind = std::string(1, '\0') + "abc";
    std::string strName = std::string("\x04name", 5) + std::string("\x03xyz", 4);
    {
        TestDB db("wallet.dat");
        db.Write(raw(strNoKey), raw(strValue));
        db.Write(raw(strName), raw(strNoData));
        db.Write(raw(strLabel), raw(strValue));
        db.Write(raw(strEmptyKind), raw(strValue));
    }
    bitdb.Flush(false);
    std::string strLog = CaptureLog([] { EXPECT_TRUE(CWalletDB::Recover(bitdb, "wallet.dat")); });
    // The file is sound, so its clean dump is read in pairs: the four are left out after.
    EXPECT_NE(strLog.find("CWalletDB::Recover left out 4 salvaged pairs that are no wallet records\n"),
              std::string::npos) << strLog;
    EXPECT_EQ(RawRecordMap("wallet.dat"), before) << "every record, and nothing else";

    CWallet wallet("wallet.dat");
    bool fFirstRun;
    EXPECT_EQ(wallet.LoadWallet(fFirstRun), LOAD_OK);

    // The kind's length in its longer forms, and keys too short for what their length says.
    const auto key = [](std::initializer_list<unsigned char> bytes) {
        return CWalletDB::IsSalvagedRecord(SalvagedRecord(bytes, {1}));
    };
    EXPECT_TRUE(key({0x01, 'k'}));
    EXPECT_FALSE(key({0x02, 'k'}));
    EXPECT_FALSE(key({}));
    EXPECT_TRUE(key({0xfd, 0x01, 0x00, 'k'}));
    EXPECT_FALSE(key({0xfd, 0x00, 0x01, 'k'}));
    EXPECT_FALSE(key({0xfe, 0x01, 0x00}));
    EXPECT_FALSE(key({0xff, 0x01, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00}));
}

// The flush thread runs once per process, so this scenario runs in a process of its own.
TEST_F(WalletBackupTest, FlushesOnceAfterQuiet) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            mapArgs["-flushwallet"] = "1";
            { TestDB db("wallet.dat", "cr+"); }
            int64_t nNow = 1700000000;
            SetMockTime(nNow);
            std::thread flusher(ThreadFlushWalletDB, new std::string("wallet.dat"));
            // The thread takes the update counter as already flushed when it starts: let it start first.
            std::this_thread::sleep_for(std::chrono::milliseconds(300));
            LogCapture capture;
            CWalletDB("wallet.dat").WriteName("a", "b");
            std::this_thread::sleep_for(std::chrono::milliseconds(1200));
            SetMockTime(nNow + 1);
            std::this_thread::sleep_for(std::chrono::milliseconds(1200));
            bool fEarly = bitdb.mapFileUseCount.count("wallet.dat") == 0;
            SetMockTime(nNow + 3);
            std::this_thread::sleep_for(std::chrono::milliseconds(1200));
            bool fFlushed = bitdb.mapFileUseCount.count("wallet.dat") == 0;
            // An open handle anywhere postpones the flush.
            TestDB* pother = new TestDB("other.dat", "cr+");
            CWalletDB("wallet.dat").WriteName("c", "d");
            SetMockTime(nNow + 10);
            std::this_thread::sleep_for(std::chrono::milliseconds(1200));
            bool fHeldBack = bitdb.mapFileUseCount.count("wallet.dat") == 1;
            delete pother;
            SetMockTime(nNow + 20);
            std::this_thread::sleep_for(std::chrono::milliseconds(1200));
            bool fSecond = bitdb.mapFileUseCount.count("wallet.dat") == 0;
            fShutdown = true;
            flusher.join();
            std::string strLog = capture.Text();
            size_t nFlushes = 0;
            for (size_t pos = 0; (pos = strLog.find("Flushing wallet.dat\n", pos)) != std::string::npos; pos++) nFlushes++;
            bool fLogged = strLog.find("Flushed wallet.dat ") != std::string::npos;
            fprintf(stderr, "early=%d flushed=%d heldback=%d second=%d flushes=%zu logged=%d\n", fEarly, fFlushed,
                    fHeldBack, fSecond, nFlushes, fLogged);
            _exit(!fEarly && fFlushed && fHeldBack && fSecond && nFlushes == 2 && fLogged ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "early=0 flushed=1 heldback=1 second=1 flushes=2 logged=1");
}
