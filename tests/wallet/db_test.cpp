#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <sstream>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include "common/log_capture.h"
#include "support/logging.h"
#include "support/random.h"
#include "wallet/db.h"
#include "wallet/walletdb.h"
#include "wallet_fixture.h"

namespace fs = boost::filesystem;

namespace {

class DBEnvTest : public WalletDirTest {};

// A file of nRecords "rec" records (and the "version" record), detached from the logs.
void MakeFile(const std::string& strFile, int nRecords) {
    {
        TestDB db(strFile, "cr+");
        for (int i = 0; i < nRecords; i++)
            ASSERT_TRUE(db.Write(std::make_pair(std::string("rec"), i), std::string(200, 'a' + i % 26)));
    }
    bitdb.Flush(false);
}

// The whole file's bytes; empty when it cannot be read.
std::string FileBytes(const fs::path& path) {
    std::ifstream file(path.string(), std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

}  // namespace

TEST_F(DBEnvTest, OpenIsIdempotentAndRefusedDuringShutdown) {
    fShutdown = true;
    EXPECT_FALSE(bitdb.Open(GetDataDir()));
    EXPECT_FALSE(fs::exists(DataPath("database"))) << "nothing is created during shutdown";
    fShutdown = false;

    std::string strFirst = CaptureLog([] { EXPECT_TRUE(bitdb.Open(GetDataDir())); });
    EXPECT_NE(strFirst.find("dbenv.open LogDir="), std::string::npos);
    EXPECT_TRUE(fs::is_directory(DataPath("database")));
    EXPECT_TRUE(fs::exists(DataPath("db.log")));
    std::string strSecond = CaptureLog([] { EXPECT_TRUE(bitdb.Open(GetDataDir())); });
    EXPECT_EQ(strSecond, "");
}

TEST_F(DBEnvTest, CacheSizeAndPrivateRegionFollowTheOptions) {
    struct Case { const char* pszCache; u_int32_t nGBytes; u_int32_t nBytes; const char* pszPriv; bool fPrivate; };
    const Case cases[] = {
        {"25", 0, 26214400, "1", true},
        {"2048", 2, 0, "0", false},
        {"1500", 1, 499122176, "1", true},
    };
    for (const Case& c : cases) {
        mapArgs["-dbcache"] = c.pszCache;
        mapArgs["-privdb"] = c.pszPriv;
        ASSERT_TRUE(bitdb.Open(GetDataDir())) << c.pszCache;
        u_int32_t gb = 0, bytes = 0;
        int ncache = 0;
        bitdb.dbEnvHandle->get_cachesize(&gb, &bytes, &ncache);
        EXPECT_EQ(gb, c.nGBytes) << c.pszCache;
        // Berkeley DB adds its own overhead to small caches; the request is what we check.
        if (c.nBytes) {
            EXPECT_GE(bytes, c.nBytes) << c.pszCache;
        }
        u_int32_t flags = 0;
        bitdb.dbEnvHandle->get_open_flags(&flags);
        EXPECT_EQ((flags & DB_PRIVATE) != 0, c.fPrivate) << c.pszCache;
        bitdb.Close();
    }
    mapArgs.erase("-dbcache");
    mapArgs.erase("-privdb");
}

TEST_F(DBEnvTest, CreateWritesVersionOnceAndMissingFileThrows) {
    {
        TestDB db("wallet.dat", "cr+");
        int nVersion = 0;
        ASSERT_TRUE(db.ReadVersion(nVersion));
        EXPECT_EQ(nVersion, 3000000);
        ASSERT_TRUE(db.WriteVersion(10500));
    }
    {
        TestDB db("wallet.dat", "cr+");
        int nVersion = 0;
        ASSERT_TRUE(db.ReadVersion(nVersion));
        EXPECT_EQ(nVersion, 10500) << "an existing version record is left alone";
    }
    const int nCountBefore = bitdb.mapFileUseCount["wallet.dat"];
    try {
        TestDB db("missing.dat", "r+");
        FAIL() << "no exception";
    } catch (const std::runtime_error& e) {
        EXPECT_EQ(std::string(e.what()).rfind("CDB() : can't open database file missing.dat, error ", 0), 0u)
            << e.what();
    }
    EXPECT_EQ(bitdb.mapFileUseCount["missing.dat"], 0);
    EXPECT_EQ(bitdb.mapOpenDb["missing.dat"], nullptr);
    EXPECT_EQ(bitdb.mapFileUseCount["wallet.dat"], nCountBefore);
}

TEST_F(DBEnvTest, HandlesShareOneDbAndCountUses) {
    TestDB a("wallet.dat", "cr+");
    {
        TestDB b("wallet.dat", "r+");
        EXPECT_EQ(bitdb.mapFileUseCount["wallet.dat"], 2);
        EXPECT_EQ(bitdb.mapOpenDb.size(), 1u);
    }
    a.Close();
    EXPECT_EQ(bitdb.mapFileUseCount["wallet.dat"], 0);
    EXPECT_NE(bitdb.mapOpenDb["wallet.dat"], nullptr) << "the shared handle stays open";
}

TEST_F(DBEnvTest, TypedRecordsReadWriteEraseExist) {
    TestDB db("wallet.dat", "cr+");
    const std::string key = "k";
    EXPECT_TRUE(db.Write(key, 5));
    EXPECT_FALSE(db.Write(key, 6, false)) << "no overwrite keeps the old value";
    int n = 0;
    ASSERT_TRUE(db.Read(key, n));
    EXPECT_EQ(n, 5);
    EXPECT_TRUE(db.Write(key, 7));
    ASSERT_TRUE(db.Read(key, n));
    EXPECT_EQ(n, 7);
    EXPECT_TRUE(db.Exists(key));
    EXPECT_TRUE(db.Erase(key));
    EXPECT_FALSE(db.Exists(key));
    EXPECT_TRUE(db.Erase(key)) << "erasing a missing key succeeds";
    EXPECT_FALSE(db.Read(key, n));

    // A value shorter than its type fails to read.
    ASSERT_TRUE(db.Write(std::string("short"), (unsigned char)1));
    int64_t nLong = 0;
    EXPECT_FALSE(db.Read(std::string("short"), nLong));
}

TEST_F(DBEnvTest, TransactionsCommitOrLeaveNothingBehind) {
    {
        TestDB db("wallet.dat", "cr+");
        ASSERT_TRUE(db.TxnBegin());
        EXPECT_FALSE(db.TxnBegin()) << "one transaction per handle";
        ASSERT_TRUE(db.Write(std::string("aborted"), 1));
        ASSERT_TRUE(db.TxnAbort());
        EXPECT_FALSE(db.Exists(std::string("aborted")));

        ASSERT_TRUE(db.TxnBegin());
        ASSERT_TRUE(db.Write(std::string("committed"), 2));
        ASSERT_TRUE(db.TxnCommit());
        EXPECT_FALSE(db.TxnCommit()) << "no transaction left";

        ASSERT_TRUE(db.TxnBegin());
        ASSERT_TRUE(db.Write(std::string("closed"), 3));
        // Close without commit discards the transaction's writes.
    }
    TestDB db("wallet.dat", "r");
    EXPECT_TRUE(db.Exists(std::string("committed")));
    EXPECT_FALSE(db.Exists(std::string("aborted")));
    EXPECT_FALSE(db.Exists(std::string("closed")));
}

// Encrypting a wallet rewrites every key record in one transaction, which keeps a lock on
// every page it touches until the commit: a wallet of some 70,000 keys spans more than
// 10,000 pages. 120,000 records of 400 bytes fill about 13,000 pages.
TEST_F(DBEnvTest, ATransactionOverMoreThanTenThousandPagesCommits) {
    const int nRecords = 120000;
    {
        TestDB db("wallet.dat", "cr+");
        ASSERT_TRUE(db.TxnBegin());
        for (int i = 0; i < nRecords; i++)
            ASSERT_TRUE(db.Write(std::make_pair(std::string("rec"), i), std::string(400, 'a' + i % 26))) << i;
        ASSERT_TRUE(db.TxnCommit());
    }
    bitdb.Flush(false);
    EXPECT_GT(fs::file_size(DataPath("wallet.dat")), 10000u * 4096u) << "the records span more than 10,000 pages";
    TestDB db("wallet.dat", "r");
    std::string strValue;
    EXPECT_TRUE(db.Read(std::make_pair(std::string("rec"), 0), strValue));
    EXPECT_TRUE(db.Read(std::make_pair(std::string("rec"), nRecords - 1), strValue));
    EXPECT_EQ(strValue, std::string(400, 'a' + (nRecords - 1) % 26));
}

TEST_F(DBEnvTest, WritingThroughReadOnlyHandleStopsTheProcess) {
    { TestDB db("wallet.dat", "cr+"); }
    EXPECT_DEATH(
        {
            TestDB db("wallet.dat", "r");
            db.Write(std::string("x"), 1);
        },
        "Write called on database in read-only mode");
    EXPECT_DEATH(
        {
            TestDB db("wallet.dat", "r");
            db.Erase(std::string("x"));
        },
        "Erase called on database in read-only mode");
}

TEST_F(DBEnvTest, FlushDetachesOnlyIdleFiles) {
    TestDB db("wallet.dat", "cr+");
    std::string strLog = CaptureLog([] { bitdb.Flush(false); });
    EXPECT_NE(strLog.find("wallet.dat refcount=1\n"), std::string::npos);
    EXPECT_EQ(strLog.find("wallet.dat checkpoint"), std::string::npos);
    EXPECT_EQ(bitdb.mapFileUseCount.count("wallet.dat"), 1u);

    bitdb.Flush(true);
    EXPECT_TRUE(bitdb.fEnvOpen) << "a file in use keeps the environment open";

    db.Close();
    strLog = CaptureLog([] { bitdb.Flush(false); });
    EXPECT_NE(strLog.find("wallet.dat refcount=0\nwallet.dat checkpoint\nwallet.dat detach\nwallet.dat closed\n"),
              std::string::npos)
        << strLog;
    EXPECT_EQ(bitdb.mapFileUseCount.count("wallet.dat"), 0u);
    EXPECT_NE(strLog.find("DBFlush(false) ended "), std::string::npos);

    bitdb.Flush(true);
    EXPECT_FALSE(bitdb.fEnvOpen);
    strLog = CaptureLog([] { bitdb.Flush(true); });
    EXPECT_EQ(strLog, "Flush(true) db not started\n");
}

// A checkpoint syncs the log and the file (three syncs): the close of a handle that only
// read makes none, even when the log has moved (the file was reopened after a detach, or
// another handle wrote and is still open); a handle that wrote makes one.
TEST_F(DBEnvTest, OnlyAHandleThatChangedSomethingCheckpointsOnClose) {
    MakeFile("wallet.dat", 3);
    auto lastCheckpoint = [] {
        DB_TXN_STAT* pStat = nullptr;
        EXPECT_EQ(bitdb.dbEnvHandle->txn_stat(&pStat, 0), 0);
        const std::pair<u_int32_t, u_int32_t> lsn =
            pStat ? std::make_pair(pStat->st_last_ckp.file, pStat->st_last_ckp.offset) : std::make_pair(0u, 0u);
        DbFree(pStat);
        return lsn;
    };
    const auto detached = lastCheckpoint();
    std::string strValue;
    {
        TestDB reader("wallet.dat", "r+");
        ASSERT_TRUE(reader.Read(std::make_pair(std::string("rec"), 1), strValue));
    }
    EXPECT_EQ(lastCheckpoint(), detached) << "a read after the detach";
    {
        TestDB writer("wallet.dat", "r+");
        ASSERT_TRUE(writer.Write(std::make_pair(std::string("rec"), 9), std::string("new")));
        { TestDB reader("wallet.dat", "r+"); }
        EXPECT_EQ(lastCheckpoint(), detached) << "a read beside a handle that wrote and is still open";
    }
    const auto written = lastCheckpoint();
    EXPECT_NE(written, detached) << "the writer's close";
    {
        TestDB eraser("wallet.dat", "r+");
        ASSERT_TRUE(eraser.Erase(std::make_pair(std::string("rec"), 9)));
    }
    const auto erased = lastCheckpoint();
    EXPECT_NE(erased, written) << "an erase's close";

    // A write left to the next checkpoint: none at its close, one at the next writer's.
    {
        TestDB hint("wallet.dat", "r+");
        ASSERT_TRUE(hint.Write(std::make_pair(std::string("rec"), 10), std::string("hint")));
        hint.LeaveCheckpointToNext();
    }
    EXPECT_EQ(lastCheckpoint(), erased) << "the close of a write left to the next checkpoint";
    {
        TestDB writer("wallet.dat", "r+");
        ASSERT_TRUE(writer.Write(std::make_pair(std::string("rec"), 11), std::string("next")));
    }
    EXPECT_NE(lastCheckpoint(), erased) << "the next writer's close";
}

TEST_F(DBEnvTest, BlockIndexFileKeepsItsLogsUnlessDetachIsSet) {
    { TestDB db("blkindex.dat", "cr+"); }
    std::string strLog = CaptureLog([] { bitdb.Flush(false); });
    EXPECT_NE(strLog.find("blkindex.dat checkpoint\nblkindex.dat closed\n"), std::string::npos) << strLog;
    { TestDB db("blkindex.dat", "r+"); }
    bitdb.fDetachOnFlush = true;
    strLog = CaptureLog([] { bitdb.Flush(false); });
    bitdb.fDetachOnFlush = false;
    EXPECT_NE(strLog.find("blkindex.dat detach\n"), std::string::npos) << strLog;
}

// The second name that keeps the wallet through the open's recovery: gone after a normal
// open; left by a start that stopped in between, it is put back where the file is missing
// and dropped where it is the file itself; a file of another content under it is left alone.
TEST_F(DBEnvTest, TheWalletKeptThroughRecoveryIsPutBackOrDropped) {
    MakeFile("wallet.dat", 5);
    bitdb.Flush(true);
    const std::string strBytes = FileBytes(DataPath("wallet.dat"));
    const fs::path pathKept = DataPath("wallet.dat.recovering");
    struct Case {
        const char* pszWhat;
        bool fWalletThere;
        enum { NONE, LINK, OTHER } kept;
        bool fKeptAfter;
    };
    const Case cases[] = {
        {"a normal open", true, Case::NONE, false},
        {"only the second name is left", false, Case::LINK, false},
        {"a second name of the file itself is left", true, Case::LINK, false},
        {"another file under the second name", true, Case::OTHER, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pszWhat);
        fs::remove(pathKept);
        if (c.kept == Case::LINK) fs::create_hard_link(DataPath("wallet.dat"), pathKept);
        if (c.kept == Case::OTHER) std::ofstream(pathKept.string()) << "something else";
        if (!c.fWalletThere) fs::remove(DataPath("wallet.dat"));
        ASSERT_TRUE(bitdb.OpenKeepingFile(GetDataDir(), "wallet.dat"));
        EXPECT_EQ(FileBytes(DataPath("wallet.dat")), strBytes);
        EXPECT_EQ(fs::exists(pathKept), c.fKeptAfter);
        if (c.kept == Case::OTHER) {
            EXPECT_EQ(FileBytes(pathKept), "something else");
        }
        {
            TestDB db("wallet.dat", "r");
            std::string strValue;
            EXPECT_TRUE(db.Read(std::make_pair(std::string("rec"), 3), strValue));
        }
        bitdb.Flush(true);
    }
}

TEST_F(DBEnvTest, VerifyAndSalvage) {
    MakeFile("wallet.dat", 3);
    static int nSalvageCalls;
    static bool fSalvageResult;
    nSalvageCalls = 0;
    SalvageFn fn = [](CDBEnv&, const std::string&) { nSalvageCalls++; return fSalvageResult; };
    EXPECT_EQ(bitdb.Verify("wallet.dat", fn), VERIFY_INTACT);
    EXPECT_EQ(nSalvageCalls, 0);

    std::vector<SalvagedRecord> vRecords;
    EXPECT_TRUE(bitdb.Salvage("wallet.dat", false, vRecords));
    ASSERT_EQ(vRecords.size(), 4u) << "three records and the version";
    for (int i = 0; i < 3; i++) {
        CDataStream ssKey(vRecords[i].first, SERIAL_DISK, DB_RECORD_VERSION);
        std::string strKind;
        int n = -1;
        ssKey >> strKind >> n;
        EXPECT_EQ(strKind, "rec");
        EXPECT_EQ(n, i) << "dump order";
    }
    EXPECT_EQ(HexStr(vRecords[3].first), "0776657273696f6e");

    // Damage a leaf page: the file no longer verifies.
    MakeFile("damaged.dat", 400);
    const fs::path path = DataPath("damaged.dat");
    // The environment's cache still holds the file's pages: close it, damage, reopen.
    bitdb.Close();
    DamageFile(path, (long)fs::file_size(path) / 2 + 100, 3000);
    ASSERT_TRUE(bitdb.Open(GetDataDir()));
    EXPECT_EQ(bitdb.Verify("damaged.dat", nullptr), VERIFY_UNSALVAGEABLE);
    fSalvageResult = true;
    EXPECT_EQ(bitdb.Verify("damaged.dat", fn), VERIFY_SALVAGED);
    fSalvageResult = false;
    EXPECT_EQ(bitdb.Verify("damaged.dat", fn), VERIFY_UNSALVAGEABLE);
    EXPECT_EQ(nSalvageCalls, 2);

    // Whether salvage counts this damage as an error is the library's call; either way a
    // non-aggressive run hands out records only when it reports a clean dump.
    vRecords.clear();
    bool fClean = true;
    std::string strLog = CaptureLog([&] { fClean = bitdb.Salvage("damaged.dat", false, vRecords); });
    if (!fClean) {
        EXPECT_TRUE(vRecords.empty());
        EXPECT_NE(strLog.find("Error: Rerun with aggressive mode to ignore errors and continue.\n"),
                  std::string::npos);
    }
    vRecords.clear();
    bitdb.Salvage("damaged.dat", true, vRecords);
    EXPECT_GT(vRecords.size(), 100u) << "aggressive salvage still finds the intact pages' records";
}

// Lines of an aggressive salvage dump, in hex as Berkeley DB prints them: record keys
// (a kind, then its fields), values, and the placeholders for a missing half.
const char* const kPoolKey = " 04706f6f6c01";            // "pool", 1
const char* const kPoolValue = " c0c62d003072366b";      // no kind: a version and a time
const char* const kMetaKey = " 076b65796d65746102aabb";  // "keymeta" and a public key
const char* const kMetaValue = " 010000003072366b";
const char* const kKeyKey = " 036b657902ccdd";           // "key" and a public key
const char* const kKeyValue = " d63081d302";
const char* const kNoKey = " 554e4b4e4f574e5f4b4559";    // UNKNOWN_KEY
const char* const kNoData = " 554e4b4e4f574e5f44415441";  // UNKNOWN_DATA

struct DumpCase {
    const char* what;
    std::vector<const char*> lines;  // after the header, before "DATA=END"
    std::vector<std::pair<const char*, const char*>> records;  // with the wallet's key test
};

const DumpCase kDumpCases[] = {
    {"pairs throughout", {kPoolKey, kPoolValue, kKeyKey, kKeyValue}, {{kPoolKey, kPoolValue}, {kKeyKey, kKeyValue}}},
    {"a key whose value was lost, and the placeholder of a lost key before a key",
     {kPoolKey, kNoData, kNoKey, kMetaKey, kMetaValue, kKeyKey, kKeyValue},
     {{kPoolKey, kNoData}, {kMetaKey, kMetaValue}, {kKeyKey, kKeyValue}}},
    {"a lone value among the records (a stale page's)",
     {kMetaKey, kMetaValue, kPoolValue, kKeyKey, kKeyValue, kPoolKey, kPoolValue},
     {{kMetaKey, kMetaValue}, {kKeyKey, kKeyValue}, {kPoolKey, kPoolValue}}},
    {"a placeholder pair, then a lone placeholder and two lone values",
     {kNoKey, kNoData, kNoKey, kPoolValue, kMetaValue, kKeyKey, kKeyValue},
     {{kKeyKey, kKeyValue}}},
    {"a key whose value was lost without a placeholder, and a value that looks like a key",
     {kKeyKey, kMetaKey, kMetaValue, kPoolKey, " 046b657074", kKeyKey, kKeyValue},
     {{kMetaKey, kMetaValue}, {kPoolKey, " 046b657074"}, {kKeyKey, kKeyValue}}},
    {"a key that ends the dump without its value", {kKeyKey, kKeyValue, kPoolKey}, {{kKeyKey, kKeyValue}}},
};

std::string DumpText(const std::vector<const char*>& lines) {
    std::string strDump = " 6d61696e\n 00000002\nVERSION=3\nformat=bytevalue\ntype=btree\nHEADER=END\n";
    for (const char* line : lines) strDump += std::string(line) + "\n";
    return strDump + "DATA=END\n";
}

TEST(SalvageDump, RecordsStayWholeWhereTheDumpLosesItsPairs) {
    for (const DumpCase& c : kDumpCases) {
        std::istringstream dump(DumpText(c.lines));
        std::vector<SalvagedRecord> vRecords;
        ParseSalvageDump(dump, &CWalletDB::IsRecordKey, vRecords);
        ASSERT_EQ(vRecords.size(), c.records.size()) << c.what;
        for (size_t i = 0; i < vRecords.size(); i++) {
            EXPECT_EQ(HexStr(vRecords[i].first), std::string(c.records[i].first + 1)) << c.what << ", record " << i;
            EXPECT_EQ(HexStr(vRecords[i].second), std::string(c.records[i].second + 1)) << c.what << ", record " << i;
        }
    }
    // Without a key test every two data lines are a record, as in a clean dump (the list of
    // databases before the header too): after one lone line each later key is read as a
    // value, and the keys' records are gone.
    std::istringstream dump(DumpText(kDumpCases[2].lines));
    std::vector<SalvagedRecord> vRecords;
    ParseSalvageDump(dump, nullptr, vRecords);
    ASSERT_EQ(vRecords.size(), 4u);
    EXPECT_EQ(HexStr(vRecords[0].first), "6d61696e");
    EXPECT_EQ(HexStr(vRecords[2].first), std::string(kPoolValue + 1));
    EXPECT_EQ(HexStr(vRecords[2].second), std::string(kKeyKey + 1));
}

TEST(SalvageDump, RecordKeysOpenWithALowercaseKind) {
    const std::pair<const char*, bool> kKeys[] = {
        {"036b657902ccdd", true}, {"0776657273696f6e", true}, {"0c63727970747265777269746501", true},
        {"554e4b4e4f574e5f4b4559", false}, {"d63081d302", false}, {"010000003072366b", false},
        {"", false}, {"00", false}, {"046b6579", false}, {"034b6579", false},
    };
    for (const auto& k : kKeys) EXPECT_EQ(CWalletDB::IsRecordKey(ParseHex(k.first)), k.second) << k.first;
}

// A wallet whose environment lost its log (the log directory removed, as the message of a
// failed environment open advises) is whole; the environment refuses it for the log
// positions its pages carry until they are reset.
TEST_F(DBEnvTest, AFileAheadOfALostLogIsResetAndStaysWhole) {
    {
        TestDB db("wallet.dat", "cr+");
        for (int i = 0; i < 300; i++) ASSERT_TRUE(db.Write(std::make_pair(std::string("rec"), i), std::string(100, 'k')));
    }
    bitdb.Close();  // closed without detaching, as a killed process leaves it
    fs::copy_file(DataPath("wallet.dat"), DataPath("copy.dat"));
    fs::remove_all(DataPath("database"));
    ASSERT_TRUE(bitdb.Open(GetDataDir()));
    ASSERT_EQ(bitdb.Verify("copy.dat", nullptr), VERIFY_UNSALVAGEABLE)
        << "the case under test: the environment takes a file ahead of its log for damaged";

    std::string strLog = CaptureLog([] { EXPECT_TRUE(bitdb.AdoptFileOfLostLog("wallet.dat")); });
    EXPECT_NE(strLog.find("wallet.dat is stamped with log position 1/"), std::string::npos) << strLog;
    EXPECT_NE(strLog.find(", past the end of the database log at 1/"), std::string::npos) << strLog;
    EXPECT_EQ(bitdb.Verify("wallet.dat", nullptr), VERIFY_INTACT);
    {
        TestDB db("wallet.dat", "r+");
        for (int i = 0; i < 300; i++) {
            std::string strValue;
            ASSERT_TRUE(db.Read(std::make_pair(std::string("rec"), i), strValue)) << i;
            EXPECT_EQ(strValue, std::string(100, 'k'));
        }
        EXPECT_TRUE(db.Write(std::make_pair(std::string("rec"), 300), std::string("new")));
    }
    // The environment took the write and still works: the file closes, detaches and opens.
    bitdb.Flush(false);
    bitdb.Close();
    ASSERT_TRUE(bitdb.Open(GetDataDir()));
    {
        TestDB db("wallet.dat", "r");
        std::string strValue;
        EXPECT_TRUE(db.Read(std::make_pair(std::string("rec"), 300), strValue));
        EXPECT_EQ(strValue, "new");
    }
    bitdb.Flush(false);

    // Files the environment's log covers, detached files and files that are no database
    // are left as they are, without a word.
    { TestDB db("inlog.dat", "cr+"); ASSERT_TRUE(db.Write(std::string("a"), std::string("b"))); }
    MakeFile("detached.dat", 3);
    {
        FILE* f = fopen(DataPath("text.dat").string().c_str(), "wb");
        ASSERT_NE(f, nullptr);
        fputs(std::string(9000, 'x').c_str(), f);
        fclose(f);
    }
    bitdb.CloseDb("inlog.dat");
    bitdb.mapFileUseCount.erase("inlog.dat");
    for (const char* pszFile : {"inlog.dat", "detached.dat", "text.dat", "missing.dat", "wallet.dat"}) {
        const std::string strBefore = FileBytes(DataPath(pszFile));
        strLog = CaptureLog([&] { EXPECT_FALSE(bitdb.AdoptFileOfLostLog(pszFile)) << pszFile; });
        EXPECT_EQ(strLog, "") << pszFile;
        EXPECT_TRUE(FileBytes(DataPath(pszFile)) == strBefore) << pszFile;
    }
}

// ---- Rewrite ----

class RewriteTest : public WalletDirTest {
protected:
    void WriteSample() {
        TestDB db("wallet.dat", "cr+");
        ASSERT_TRUE(db.WriteVersion(10500));
        ASSERT_TRUE(db.Write(std::make_pair(std::string("pool"), int64_t(1)), std::string("p1")));
        ASSERT_TRUE(db.Write(std::make_pair(std::string("pool"), int64_t(2)), std::string("p2")));
        ASSERT_TRUE(db.Write((unsigned char)4, std::string("stub")));
        ASSERT_TRUE(db.Write(std::make_pair(std::string("name"), std::string("a")), std::string("label")));
        ASSERT_TRUE(db.Write(std::make_pair(std::string("tx"), uint256(uint64_t(7))), std::string("t")));
    }
};

TEST_F(RewriteTest, SkipsThePrefixAndStampsTheVersion) {
    WriteSample();
    auto before = RawRecordMap("wallet.dat");
    ASSERT_EQ(before.size(), 6u);
    ASSERT_TRUE(CDB::Rewrite("wallet.dat", "\x04pool"));
    auto after = RawRecordMap("wallet.dat");
    EXPECT_EQ(after.size(), 3u) << "both pool records and the bare 0x04 key are left out";
    EXPECT_EQ(after[SerialHex(std::string("version"))], SerialHex(3000000));
    std::string strNameKey = SerialHex(std::make_pair(std::string("name"), std::string("a")));
    EXPECT_EQ(after[strNameKey], before[strNameKey]);
    EXPECT_FALSE(fs::exists(DataPath("wallet.dat.rewrite")));
    bitdb.Flush(false);
    EXPECT_EQ(bitdb.Verify("wallet.dat", nullptr), VERIFY_INTACT);
}

TEST_F(RewriteTest, AFailedCopyLeavesTheOriginalUntouched) {
    WriteSample();
    auto before = RawRecords("wallet.dat");
    // Berkeley DB's own failures are negative codes.
    int nPuts = 0;
    dbTestHooks.filterCopyPut = [&](int nRet) { return ++nPuts == 3 ? DB_LOCK_DEADLOCK : nRet; };
    std::string strLog = CaptureLog([] { EXPECT_FALSE(CDB::Rewrite("wallet.dat", nullptr)); });
    EXPECT_NE(strLog.find("Rewriting of wallet.dat.rewrite FAILED!\n"), std::string::npos);
    dbTestHooks.filterCopyPut = nullptr;
    EXPECT_EQ(RawRecords("wallet.dat"), before);
    EXPECT_FALSE(fs::exists(DataPath("wallet.dat.rewrite")));

    // A key already in the copy is no failure.
    dbTestHooks.filterCopyPut = [](int nRet) { return nRet == 0 ? DB_KEYEXIST : nRet; };
    EXPECT_TRUE(CDB::Rewrite("wallet.dat", nullptr));
}

TEST_F(RewriteTest, AProcessKilledBetweenTheStepsLeavesTheWalletReadable) {
    WriteSample();
    auto before = RawRecords("wallet.dat");
    for (const char* pszStep : {"copied", "replaced"}) {
        bitdb.Close();
        fflush(nullptr);
        pid_t pid = fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            dbTestHooks.atRewriteStep = [pszStep](const char* psz) {
                if (std::string(psz) == pszStep) raise(SIGKILL);
            };
            CDB::Rewrite("wallet.dat", nullptr);
            _exit(0);
        }
        int nStatus = 0;
        waitpid(pid, &nStatus, 0);
        ASSERT_TRUE(WIFSIGNALED(nStatus)) << pszStep;
        ASSERT_TRUE(fs::exists(DataPath("wallet.dat"))) << pszStep;
        auto after = RawRecords("wallet.dat");
        ASSERT_EQ(after.size(), before.size()) << pszStep;
        for (size_t i = 0; i < after.size(); i++) {
            EXPECT_EQ(after[i].first, before[i].first) << pszStep;
            if (after[i].first != SerialHex(std::string("version"))) {
                EXPECT_EQ(after[i].second, before[i].second) << pszStep;
            }
        }
    }
    // The leftover copy of the first kill is reported and replaced by the next rewrite.
    std::string strLog = CaptureLog([] { EXPECT_TRUE(CDB::Rewrite("wallet.dat", nullptr)); });
    EXPECT_EQ(fs::exists(DataPath("wallet.dat.rewrite")), false);
    bitdb.Flush(false);
    EXPECT_EQ(bitdb.Verify("wallet.dat", nullptr), VERIFY_INTACT);
}

TEST_F(RewriteTest, WaitsForOpenHandlesAndGivesUpAtShutdown) {
    WriteSample();
    auto before = RawRecords("wallet.dat");
    {
        TestDB holder("wallet.dat", "r");
        bool fResult = true;
        std::thread t([&] { fResult = CDB::Rewrite("wallet.dat", nullptr); });
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        fShutdown = true;
        t.join();
        fShutdown = false;
        EXPECT_FALSE(fResult);
    }
    EXPECT_EQ(RawRecords("wallet.dat"), before);

    TestDB* pholder = new TestDB("wallet.dat", "r");
    bool fResult = false;
    std::thread t([&] { fResult = CDB::Rewrite("wallet.dat", nullptr); });
    std::this_thread::sleep_for(std::chrono::milliseconds(250));
    delete pholder;
    t.join();
    EXPECT_TRUE(fResult) << "the rewrite ran once the handle was closed";
}

// ---- Durability ----

// A child process writes records one by one, each through its own short-lived handle or in
// runs through one handle, and reports each write that returned; the parent kills it at a
// random moment. Every reported record must be there after the next open, and the file
// must verify.
TEST_F(DBEnvTest, CommittedWritesSurviveSigkill) {
    { TestDB db("wallet.dat", "cr+"); }
    int nTotalSeen = 0;
    for (int nRound = 0; nRound < 8; nRound++) {
        bitdb.Close();
        int fds[2];
        ASSERT_EQ(pipe(fds), 0);
        fflush(nullptr);
        pid_t pid = fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            close(fds[0]);
            for (int i = 0;; i++) {
                int nKey = nRound * 1000000 + i;
                bool fOk;
                if (i % 3 == 0) {
                    TestDB db("wallet.dat", "r+");
                    fOk = db.Write(std::make_pair(std::string("name"), nKey), std::string(100, 'x'));
                } else {
                    TestDB db("wallet.dat", "r+");
                    fOk = db.Write(std::make_pair(std::string("name"), nKey), std::string(100, 'y')) &&
                          db.Write(std::make_pair(std::string("name"), nKey + 500000), std::string(50, 'z'));
                }
                if (!fOk) _exit(2);
                if (write(fds[1], &nKey, sizeof(nKey)) != sizeof(nKey)) _exit(3);
            }
        }
        close(fds[1]);
        std::this_thread::sleep_for(std::chrono::milliseconds(20 + GetRandInt(250)));
        kill(pid, SIGKILL);
        int nStatus = 0;
        waitpid(pid, &nStatus, 0);
        ASSERT_TRUE(WIFSIGNALED(nStatus)) << "the writer failed on its own: " << nStatus;
        std::vector<int> vReported;
        int nKey;
        while (read(fds[0], &nKey, sizeof(nKey)) == sizeof(nKey)) vReported.push_back(nKey);
        close(fds[0]);

        ASSERT_TRUE(bitdb.Open(GetDataDir()));
        EXPECT_EQ(bitdb.Verify("wallet.dat", nullptr), VERIFY_INTACT) << "round " << nRound;
        TestDB db("wallet.dat", "r");
        for (int k : vReported) {
            ASSERT_TRUE(db.Exists(std::make_pair(std::string("name"), k))) << "round " << nRound << " key " << k;
            if (k % 1000000 % 3 != 0) {
                ASSERT_TRUE(db.Exists(std::make_pair(std::string("name"), k + 500000))) << "key " << k;
            }
        }
        nTotalSeen += (int)vReported.size();
    }
    EXPECT_GT(nTotalSeen, 8) << "the writers got going";
}
