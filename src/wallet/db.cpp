#include "wallet/db.h"

#include <algorithm>
#include <cassert>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <sstream>
#include <stdexcept>

#include <boost/filesystem.hpp>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "chain/status.h"
#include "support/globals.h"
#include "support/logging.h"
#include "support/options.h"
#include "support/strencodings.h"
#include "support/timedata.h"

namespace fs = boost::filesystem;

CDBTestHooks dbTestHooks;
CDBEnv bitdb;

namespace {

// The error file stays open for the life of the process, as Berkeley DB keeps writing to it.
FILE* fileDbErrors = nullptr;

// Makes a renamed file's directory entry durable.
void SyncDirectory(const fs::path& dir) {
    int fd = ::open(dir.string().c_str(), O_RDONLY | O_DIRECTORY);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

bool SyncFile(const fs::path& path) {
    int fd = ::open(path.string().c_str(), O_RDONLY);
    if (fd < 0) return false;
    bool fOk = ::fsync(fd) == 0;
    ::close(fd);
    return fOk;
}

// Each block carries its size in front, so that it can be wiped whole when freed.
const size_t kAllocHeader = 16;
// As many lock objects as locks: each page a transaction touches takes one of each.
const u_int32_t kMaxLockObjects = 537000;
const u_int32_t kLockTableSize = 10000;

void* WipingMalloc(size_t n) {
    char* base = static_cast<char*>(calloc(1, n + kAllocHeader));
    if (!base) return nullptr;
    *reinterpret_cast<size_t*>(base) = n;
    return base + kAllocHeader;
}

void* WipingRealloc(void* p, size_t n) {
    if (!p) return WipingMalloc(n);
    char* q = static_cast<char*>(WipingMalloc(n));
    if (!q) return nullptr;
    const size_t nOld = *reinterpret_cast<size_t*>(static_cast<char*>(p) - kAllocHeader);
    memcpy(q, p, std::min(nOld, n));
    DbFree(p);
    return q;
}

// Installed once, before the first Berkeley DB object exists.
void InstallWipingAllocator() {
    static bool fInstalled = false;
    if (fInstalled) return;
    fInstalled = true;
    db_env_set_func_malloc(WipingMalloc);
    db_env_set_func_realloc(WipingRealloc);
    db_env_set_func_free(DbFree);
}

}  // namespace

void DbFree(void* p) {
    if (!p) return;
    char* base = static_cast<char*>(p) - kAllocHeader;
    OPENSSL_cleanse(p, *reinterpret_cast<size_t*>(base));
    free(base);
}

// ---- CDBEnv ----

CDBEnv::CDBEnv() : fDetachOnFlush(false), fEnvOpen(false), fInMemory(false) {
    InstallWipingAllocator();
    NewEnvHandle();
}

CDBEnv::~CDBEnv() { EnvShutdown(); }

void CDBEnv::NewEnvHandle() { dbEnvHandle.reset(new DbEnv(DB_CXX_NO_EXCEPTIONS)); }

DbTxn* CDBEnv::TxnBegin(int flags) {
    DbTxn* ptxn = nullptr;
    int ret = dbEnvHandle->txn_begin(nullptr, &ptxn, flags);
    if (!ptxn || ret != 0) return nullptr;
    return ptxn;
}

bool CDBEnv::Open(const fs::path& pathIn, bool fEvenDuringShutdown) {
    if (fEnvOpen) return true;
    if (fShutdown && !fEvenDuringShutdown) return false;

    pathEnvDir = pathIn;
    strEnvDir = pathEnvDir.string();
    fs::path pathLogDir = pathEnvDir / "database";
    fs::create_directories(pathLogDir);
    fs::path pathErrorFile = pathEnvDir / "db.log";
    OutputDebugStringF("dbenv.open LogDir=%s ErrorFile=%s\n", pathLogDir.string().c_str(),
                       pathErrorFile.string().c_str());

    unsigned int nEnvFlags = 0;
    if (GetBoolArg("-privdb", true)) nEnvFlags |= DB_PRIVATE;
    int nDbCache = (int)GetArg("-dbcache", (int64_t)25);

    DbEnv& env = *dbEnvHandle;
    env.set_lg_dir(pathLogDir.string().c_str());
    env.set_cachesize(nDbCache / 1024, (nDbCache % 1024) * 1048576, 1);
    env.set_lg_bsize(1048576);
    env.set_lg_max(10485760);
    env.set_lk_max_locks(537000);
    // A transaction keeps a lock on every page it touches until it ends: encrypting a
    // wallet, or salvaging one, touches every page of the file, and a wallet of some 70,000
    // keys has more than 10,000. The table grows only as far as it is used.
    env.set_lk_max_objects(kMaxLockObjects);
    // The table's hash index is sized for the old 10,000 objects: sized for the maximum it
    // would cost every node some 40 MB it never uses.
    env.set_lk_tablesize(kLockTableSize);
    if (!fileDbErrors) fileDbErrors = fopen(pathErrorFile.string().c_str(), "a");
    env.set_errfile(fileDbErrors);
    env.set_flags(DB_AUTO_COMMIT, 1);
    env.set_flags(DB_TXN_WRITE_NOSYNC, 1);
    env.log_set_config(DB_LOG_AUTO_REMOVE, 1);
    int ret = env.open(strEnvDir.c_str(),
                       DB_CREATE | DB_INIT_LOCK | DB_INIT_LOG | DB_INIT_MPOOL | DB_INIT_TXN |
                           DB_THREAD | DB_RECOVER | nEnvFlags,
                       S_IRUSR | S_IWUSR);
    if (ret != 0) {
        // A handle whose open failed may only be closed; the next attempt needs a new one.
        dbEnvHandle->close(0);
        NewEnvHandle();
        return error("CDB() : error %s (%d) opening database environment", DbEnv::strerror(ret), ret);
    }
    fEnvOpen = true;
    fInMemory = false;
    return true;
}

bool CDBEnv::OpenKeepingFile(const fs::path& pathIn, const std::string& strFile) {
    const fs::path pathFile = pathIn / strFile;
    const fs::path pathKept = pathIn / (strFile + ".recovering");
    boost::system::error_code ec;
    if (fs::exists(pathKept, ec)) {
        if (!fs::exists(pathFile, ec)) {
            // The start that made it stopped after its recovery had removed the file.
            fs::rename(pathKept, pathFile, ec);
            if (!ec) OutputDebugStringF("%s put back from %s\n", strFile.c_str(), pathKept.filename().string().c_str());
        } else if (fs::equivalent(pathFile, pathKept, ec)) {
            fs::remove(pathKept, ec);
        }
    }
    bool fKept = false;
    if (!fs::exists(pathKept, ec) && fs::is_regular_file(pathFile, ec)) {
        fs::create_hard_link(pathFile, pathKept, ec);
        fKept = !ec;
        if (fKept) SyncDirectory(pathIn);
    }
    const bool fOpen = Open(pathIn);
    if (fKept) {
        if (!fs::exists(pathFile, ec) && fs::exists(pathKept, ec)) {
            fs::rename(pathKept, pathFile, ec);
            OutputDebugStringF("The recovery of the database log removed %s (the log may be damaged); %s\n",
                               strFile.c_str(), ec ? "it could not be put back" : "it is put back as it was");
        } else {
            fs::remove(pathKept, ec);
        }
        SyncDirectory(pathIn);
    }
    return fOpen;
}

void CDBEnv::MakeMock() {
    if (fEnvOpen) throw std::runtime_error("CDBEnv::MakeMock(): already initialized");
    if (fShutdown) throw std::runtime_error("CDBEnv::MakeMock(): during shutdown");
    OutputDebugStringF("CDBEnv::MakeMock()\n");

    DbEnv& env = *dbEnvHandle;
    env.set_cachesize(1, 0, 1);
    env.set_lg_bsize(10485760 * 4);
    env.set_lg_max(10485760);
    env.set_lk_max_locks(10000);
    env.set_lk_max_objects(10000);
    env.set_flags(DB_AUTO_COMMIT, 1);
    env.log_set_config(DB_LOG_IN_MEMORY, 1);
    int ret = env.open(nullptr,
                       DB_CREATE | DB_INIT_LOCK | DB_INIT_LOG | DB_INIT_MPOOL | DB_INIT_TXN |
                           DB_THREAD | DB_PRIVATE,
                       S_IRUSR | S_IWUSR);
    if (ret > 0) {
        dbEnvHandle->close(0);
        NewEnvHandle();
        throw std::runtime_error(
            strprintf("CDBEnv::MakeMock(): error %d opening database environment", ret));
    }
    fEnvOpen = true;
    fInMemory = true;
}

void CDBEnv::EnvShutdown() {
    if (!fEnvOpen) return;
    fEnvOpen = false;
    int ret = dbEnvHandle->close(0);
    if (ret != 0)
        OutputDebugStringF("EnvShutdown exception: %s (%d)\n", DbEnv::strerror(ret), ret);
    NewEnvHandle();
    if (!fInMemory) DbEnv(0).remove(strEnvDir.c_str(), 0);
}

void CloseDbErrorFile() {
    if (bitdb.fEnvOpen || fileDbErrors == nullptr) return;
    fclose(fileDbErrors);
    fileDbErrors = nullptr;
}

void CDBEnv::Close() {
    {
        LOCK(cs_env);
        // Cached handles belong to the environment being closed and die with it.
        for (auto& entry : mapOpenDb) {
            if (entry.second) {
                entry.second->close(0);
                delete entry.second;
            }
        }
        mapOpenDb.clear();
        mapFileUseCount.clear();
    }
    EnvShutdown();
}

namespace {

// A log position, (log file number, offset in it); file number 0 marks a page whose
// position was reset or never logged.
struct LogPosition {
    uint32_t nFile = 0;
    uint32_t nOffset = 0;
    bool operator<(const LogPosition& other) const {
        return nFile != other.nFile ? nFile < other.nFile : nOffset < other.nOffset;
    }
};

uint32_t ByteSwapped(uint32_t n) { return __builtin_bswap32(n); }

// The page size of the database file open as fd, from its first page, the file's
// description: it goes on after the page's log position (two 32-bit numbers) and page
// number with its magic number and page size, all in the byte order of the machine that made
// the file. False when the file is not a database this environment writes (btree or hash).
bool ReadPageSize(int fd, uint32_t& nPageSize, bool& fSwapped) {
    uint32_t meta[6];
    if (pread(fd, meta, sizeof(meta), 0) != (ssize_t)sizeof(meta)) return false;
    static const uint32_t kBtreeMagic = 0x053162, kHashMagic = 0x061561;
    fSwapped = false;
    if (meta[3] != kBtreeMagic && meta[3] != kHashMagic) {
        if (ByteSwapped(meta[3]) != kBtreeMagic && ByteSwapped(meta[3]) != kHashMagic) return false;
        fSwapped = true;
    }
    nPageSize = fSwapped ? ByteSwapped(meta[5]) : meta[5];
    return nPageSize >= 512 && nPageSize <= 65536 && (nPageSize & (nPageSize - 1)) == 0;
}

struct FdCloser {
    int fd;
    ~FdCloser() { close(fd); }
};

// The newest log position stamped on any page of the database file at path, read from the
// head of each page alone (the rest of a wallet's pages holds keys). False when the file
// cannot be read or is not a database this environment writes.
bool NewestPagePosition(const fs::path& path, LogPosition& newest) {
    const int fd = open(path.string().c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return false;
    FdCloser closer{fd};
    uint32_t nPageSize = 0;
    bool fSwapped = false;
    if (!ReadPageSize(fd, nPageSize, fSwapped)) return false;
    struct stat st;
    if (fstat(fd, &st) != 0) return false;
    newest = LogPosition();
    // Whole pages only: bytes after the last one (appended to the file, or what a cut left
    // of a page) carry no log position, and one read from them stood for a file past the log.
    for (off_t nPos = 0; nPos + (off_t)nPageSize <= st.st_size; nPos += nPageSize) {
        uint32_t head[2];
        if (pread(fd, head, sizeof(head), nPos) != (ssize_t)sizeof(head)) return false;
        LogPosition page;
        page.nFile = fSwapped ? ByteSwapped(head[0]) : head[0];
        page.nOffset = fSwapped ? ByteSwapped(head[1]) : head[1];
        if (page.nFile != 0 && newest < page) newest = page;
    }
    return true;
}

// The bytes of the database file at path after its last whole page, 0 for a file of whole
// pages or one that is no database of this environment.
off_t PartialPageBytes(const fs::path& path) {
    const int fd = open(path.string().c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return 0;
    FdCloser closer{fd};
    uint32_t nPageSize = 0;
    bool fSwapped = false;
    struct stat st;
    if (!ReadPageSize(fd, nPageSize, fSwapped) || fstat(fd, &st) != 0) return 0;
    return st.st_size % nPageSize;
}

}  // namespace

bool CDBEnv::AdoptFileOfLostLog(const std::string& strFile) {
    LOCK(cs_env);
    assert(mapFileUseCount.count(strFile) == 0);
    if (!fEnvOpen || fInMemory) return false;

    LogPosition newestPage;
    if (!NewestPagePosition(pathEnvDir / strFile, newestPage) || newestPage.nFile == 0) return false;
    // The next position the log would write: no page of a file this environment's log
    // covers can be stamped with it or anything later.
    DB_LOG_STAT* pStat = nullptr;
    if (dbEnvHandle->log_stat(&pStat, 0) != 0 || pStat == nullptr) return false;
    LogPosition logEnd;
    logEnd.nFile = pStat->st_cur_file;
    logEnd.nOffset = pStat->st_cur_offset;
    DbFree(pStat);
    if (newestPage < logEnd) return false;

    OutputDebugStringF("%s is stamped with log position %u/%u, past the end of the database log at %u/%u "
                       "(its log files are missing or damaged); making it independent of the log\n",
                       strFile.c_str(), newestPage.nFile, newestPage.nOffset, logEnd.nFile, logEnd.nOffset);
    // Not through this environment, whose open of the file refuses it for those very
    // positions: through one of this process's own on the same directory, with no log to
    // compare with (nothing else in it, no region files).
    DbEnv envAlone(DB_CXX_NO_EXCEPTIONS);
    envAlone.set_errfile(fileDbErrors);
    int ret = envAlone.open(strEnvDir.c_str(), DB_CREATE | DB_INIT_MPOOL | DB_PRIVATE, S_IRUSR | S_IWUSR);
    if (ret == 0) ret = envAlone.lsn_reset(strFile.c_str(), 0);
    envAlone.close(0);
    if (ret != 0)
        return error("CDBEnv::AdoptFileOfLostLog : resetting the log positions of %s failed: %s (%d)",
                     strFile.c_str(), DbEnv::strerror(ret), ret);
    return true;
}

EnvVerifyResult CDBEnv::Verify(const std::string& strFile, SalvageFn recoverFunc) {
    LOCK(cs_env);
    assert(mapFileUseCount.count(strFile) == 0);

    Db db(dbEnvHandle.get(), 0);
    int result = db.verify(strFile.c_str(), nullptr, nullptr, 0);
    // Berkeley DB's verify passes a file that ends in part of a page (bytes appended, a copy
    // of another size) with a warning in db.log, and its open then refuses the file: the
    // load of a wallet whose every record was whole ended start-up with an exception. Its
    // salvage reads the whole pages.
    const off_t nPartial = fInMemory ? 0 : PartialPageBytes(pathEnvDir / strFile);
    if (result == 0 && nPartial != 0) {
        OutputDebugStringF("%s ends in %lld bytes that are no whole page: it is damaged\n", strFile.c_str(),
                           (long long)nPartial);
        result = DB_VERIFY_BAD;
    }
    if (result == 0) return VERIFY_INTACT;
    if (recoverFunc == nullptr) return VERIFY_UNSALVAGEABLE;
    bool fRecovered = (*recoverFunc)(*this, strFile);
    return fRecovered ? VERIFY_SALVAGED : VERIFY_UNSALVAGEABLE;
}

namespace {

// One run of the dump's data lines, up to a "DATA=END" or the end of the text.
void ParseSalvageSection(std::istream& dump, RecordKeyTest fnIsRecordKey, std::vector<SalvagedRecord>& vResult) {
    std::string keyHex, valueHex, nextHex;
    bool fHaveKey = false;
    while ((fHaveKey || getline(dump, keyHex)) && keyHex != "DATA=END") {
        fHaveKey = false;
        // A lone value, or the placeholder Berkeley DB prints for a missing key, stands in
        // a key's place: passing it over puts the next key back in its place.
        if (fnIsRecordKey && !fnIsRecordKey(ParseHex(keyHex))) continue;
        if (!getline(dump, valueHex) || valueHex == "DATA=END") break;
        // A key whose value was lost is followed by the next record's key. A value can look
        // like a key too (a label of lowercase letters), but a key is followed by its value.
        if (fnIsRecordKey && fnIsRecordKey(ParseHex(valueHex))) {
            if (!getline(dump, nextHex)) break;
            if (nextHex != "DATA=END" && !fnIsRecordKey(ParseHex(nextHex))) {
                keyHex.swap(valueHex);
                valueHex.swap(nextHex);
            } else {
                vResult.push_back(std::make_pair(ParseHex(keyHex), ParseHex(valueHex)));
                keyHex.swap(nextHex);
                fHaveKey = true;
                continue;
            }
        }
        vResult.push_back(std::make_pair(ParseHex(keyHex), ParseHex(valueHex)));
    }
}

}  // namespace

void ParseSalvageDump(std::istream& dump, RecordKeyTest fnIsRecordKey, std::vector<SalvagedRecord>& vResult) {
    // The dump: header lines up to "HEADER=END", then key and value lines in hex, each with
    // a leading space, until "DATA=END"; then as many more sections. A damaged file's dump
    // has more than one: "__OTHER__" holds the leaf pages the walk of the tree no longer
    // reached (a page zeroed or moved cuts off every page below it), and an aggressive dump
    // of a file whose database page was moved lists records before its first "HEADER=END".
    // Every run of data lines is read, whatever stands around it: read up to the first
    // "DATA=END" only, a salvage of two swapped pages kept 637 of 1,065 records and 78 of
    // 332 keys.
    std::string strLine, strRun;
    auto flush = [&]() {
        if (strRun.empty()) return;
        std::istringstream run(strRun);
        ParseSalvageSection(run, fnIsRecordKey, vResult);
        strRun.clear();
    };
    while (getline(dump, strLine)) {
        if (!strLine.empty() && strLine[0] == ' ') {
            strRun += strLine;
            strRun += '\n';
        } else {
            flush();
        }
    }
    flush();
}

bool CDBEnv::Salvage(const std::string& strFile, bool fAggressive, std::vector<SalvagedRecord>& vResult,
                     RecordKeyTest fnIsRecordKey) {
    LOCK(cs_env);
    assert(mapFileUseCount.count(strFile) == 0);

    u_int32_t flags = DB_SALVAGE;
    if (fAggressive) flags |= DB_AGGRESSIVE;

    std::stringstream strDump;
    Db db(dbEnvHandle.get(), 0);
    int result = db.verify(strFile.c_str(), nullptr, &strDump, flags);
    if (result == DB_VERIFY_BAD) {
        OutputDebugStringF("Error: Salvage found errors, all data may not be recoverable.\n");
        if (!fAggressive) {
            OutputDebugStringF("Error: Rerun with aggressive mode to ignore errors and continue.\n");
            return false;
        }
    }
    if (result != 0 && result != DB_VERIFY_BAD) {
        OutputDebugStringF("ERROR: db salvage failed: %d\n", result);
        return false;
    }

    ParseSalvageDump(strDump, fnIsRecordKey, vResult);
    return result == 0;
}

bool CDBEnv::CheckpointLSN(const std::string& strFile) {
    // A checkpoint that could not write the file's pages (a full disk) leaves the log the
    // only whole record of them: the file stays tied to it, for the next start's recovery.
    if (dbEnvHandle->txn_checkpoint(0, 0, 0) != 0) {
        OutputDebugStringF("%s checkpoint failed; the database log is kept\n", strFile.c_str());
        return false;
    }
    if (fInMemory) return true;
    return dbEnvHandle->lsn_reset(strFile.c_str(), 0) == 0;
}

void CDBEnv::CloseDb(const std::string& strFile) {
    LOCK(cs_env);
    auto mi = mapOpenDb.find(strFile);
    if (mi != mapOpenDb.end() && mi->second != nullptr) {
        Db* pdb = mi->second;
        pdb->close(0);
        delete pdb;
        mi->second = nullptr;
    }
}

bool CDBEnv::RemoveDb(const std::string& strFile) {
    CloseDb(strFile);
    LOCK(cs_env);
    int rc = dbEnvHandle->dbremove(nullptr, strFile.c_str(), nullptr, DB_AUTO_COMMIT);
    return rc == 0;
}

void CDBEnv::Flush(bool fShutdownIn) {
    int64_t nStart = GetMillisecondTime();
    const char* pszArg = fShutdownIn ? "true" : "false";
    const char* pszState = fEnvOpen ? "" : " db not started";
    OutputDebugStringF("Flush(%s)%s\n", pszArg, pszState);
    if (!fEnvOpen) return;
    {
        LOCK(cs_env);
        auto mi = mapFileUseCount.begin();
        while (mi != mapFileUseCount.end()) {
            std::string strFile = mi->first;
            int nRefCount = mi->second;
            OutputDebugStringF("%s refcount=%d\n", strFile.c_str(), nRefCount);
            if (nRefCount == 0) {
                CloseDb(strFile);
                OutputDebugStringF("%s checkpoint\n", strFile.c_str());
                if (dbEnvHandle->txn_checkpoint(0, 0, 0) != 0) {
                    // Still counted, so that the shutdown keeps the log the file needs.
                    OutputDebugStringF("%s checkpoint failed; the database log is kept\n", strFile.c_str());
                    mi++;
                    continue;
                }
                if (strFile != "blkindex.dat" || fDetachOnFlush) {
                    OutputDebugStringF("%s detach\n", strFile.c_str());
                    if (!fInMemory) dbEnvHandle->lsn_reset(strFile.c_str(), 0);
                }
                OutputDebugStringF("%s closed\n", strFile.c_str());
                mapFileUseCount.erase(mi++);
            } else {
                mi++;
            }
        }
        OutputDebugStringF("DBFlush(%s)%s ended %15lldms\n", pszArg, pszState,
                           (long long)(GetMillisecondTime() - nStart));
        if (fShutdownIn && mapFileUseCount.empty()) {
            char** listp = nullptr;
            dbEnvHandle->log_archive(&listp, DB_ARCH_REMOVE);
            if (listp) DbFree(listp);
            // The handles of the detached files were closed above; drop their entries so
            // a later Open starts with an empty cache.
            mapOpenDb.clear();
            EnvShutdown();
        }
    }
}

bool CDBEnv::RemoveOldLogs() {
    LOCK(cs_env);
    if (!fEnvOpen || fInMemory) return true;
    bool fBusy = false;
    for (const auto& entry : mapFileUseCount)
        if (entry.second > 0) fBusy = true;
    // Without a checkpoint the logs still hold what the files lack.
    if (dbEnvHandle->txn_checkpoint(0, 0, 0) != 0) {
        OutputDebugStringF("RemoveOldLogs() : checkpoint failed; the database logs are kept\n");
        return false;
    }
    if (fBusy) {
        char** listp = nullptr;
        dbEnvHandle->log_archive(&listp, DB_ARCH_REMOVE);
        if (listp) DbFree(listp);
        return false;
    }
    bool fDetached = true;
    for (const auto& entry : mapFileUseCount) {
        CloseDb(entry.first);
        if (dbEnvHandle->lsn_reset(entry.first.c_str(), 0) != 0) fDetached = false;
    }
    if (!fDetached) {
        OutputDebugStringF("RemoveOldLogs() : a file could not be detached; the database logs are kept\n");
        return false;
    }
    mapFileUseCount.clear();
    mapOpenDb.clear();
    // Every file now stands alone, so no log file is needed any more, the current one
    // included: close the environment, delete them all and start a fresh log.
    const fs::path pathDir = pathEnvDir;
    EnvShutdown();
    boost::system::error_code ec;
    bool fRemoved = true;
    for (fs::directory_iterator it(pathDir / "database", ec), end; !ec && it != end; it.increment(ec)) {
        if (it->path().filename().string().rfind("log.", 0) == 0 && !fs::remove(it->path(), ec))
            fRemoved = false;
    }
    if (ec) fRemoved = false;
    // This environment was open a moment ago: a shutdown begun meanwhile still flushes
    // and writes the wallets through it.
    return Open(pathDir, true) && fRemoved;
}

// ---- CDB ----

CDB::CDB(const char* pszFile, const char* pszMode)
    : pDbHandle(nullptr), pActiveTxn(nullptr), fOpenedReadOnly(true), fChanged(false) {
    if (pszFile == nullptr) return;

    fOpenedReadOnly = (!strchr(pszMode, '+') && !strchr(pszMode, 'w'));
    bool fCreate = strchr(pszMode, 'c') != nullptr;
    unsigned int nFlags = DB_THREAD;
    if (fCreate) nFlags |= DB_CREATE;

    LOCK(bitdb.cs_env);
    if (!bitdb.Open(GetDataDir())) throw std::runtime_error("env open failed");

    strFile = pszFile;
    ++bitdb.mapFileUseCount[strFile];
    pDbHandle = bitdb.mapOpenDb[strFile];
    if (pDbHandle != nullptr) return;

    // Only a file this open makes gets the "version" record here. One that exists without
    // it (written by another program, or by Berkeley DB's own tools) is left as it is: the
    // loader writes the record once it has read the file, and a file it refuses (written
    // for a newer program, corrupt) must stay as it was; this open added the record to it.
    bool fNewFile = fCreate;
    if (fCreate && !bitdb.fInMemory) {
        boost::system::error_code ec;
        fNewFile = !boost::filesystem::exists(bitdb.pathEnvDir / pszFile, ec);
    }

    pDbHandle = new Db(bitdb.dbEnvHandle.get(), 0);
    if (bitdb.fInMemory) {
        DbMpoolFile* mpf = pDbHandle->get_mpf();
        int ret = mpf->set_flags(DB_MPOOL_NOFILE, 1);
        if (ret != 0) {
            delete pDbHandle;
            pDbHandle = nullptr;
            --bitdb.mapFileUseCount[strFile];
            std::string strName = strFile;
            strFile.clear();
            throw std::runtime_error(strprintf(
                "CDB() : failed to configure for no temp file backing for database %s", strName.c_str()));
        }
    }
    // In memory there are no files: each database is named for its file instead.
    int ret = pDbHandle->open(nullptr, bitdb.fInMemory ? nullptr : pszFile,
                              bitdb.fInMemory ? pszFile : "main", DB_BTREE, nFlags, 0);
    if (ret != 0) {
        pDbHandle->close(0);
        delete pDbHandle;
        pDbHandle = nullptr;
        --bitdb.mapFileUseCount[strFile];
        std::string strName = strFile;
        strFile.clear();
        throw std::runtime_error(
            strprintf("CDB() : can't open database file %s, error %d", strName.c_str(), ret));
    }

    if (fNewFile && !Exists(std::string("version"))) {
        bool fTmp = fOpenedReadOnly;
        fOpenedReadOnly = false;
        WriteVersion(DB_RECORD_VERSION);
        fOpenedReadOnly = fTmp;
    }
    bitdb.mapOpenDb[strFile] = pDbHandle;
}

void CDB::AssertWritable(const char* pszMessage) const {
    if (!fOpenedReadOnly) return;
    fprintf(stderr, "%s:%d: %s\n", "src/db", __LINE__, pszMessage);
    abort();
}

void CDB::Close() {
    if (!pDbHandle) return;
    if (pActiveTxn) pActiveTxn->abort();
    pActiveTxn = nullptr;
    pDbHandle = nullptr;

    unsigned int nMinutes = 0;
    if (fOpenedReadOnly) nMinutes = 1;
    if (strFile == "blkindex.dat") nMinutes = IsInitialBlockDownload() ? 5 : 2;
    unsigned int nKBytes = nMinutes ? (unsigned int)(GetArg("-dblogsize", (int64_t)100) * 1024) : 0;
    // A writable handle that only read has no record of its own to make durable: every
    // write reaches the disk at the close of the handle that made it. Its checkpoint would
    // only write out the log's note of the file's reopening, and took three syncs of a disk
    // (3 s on a disk whose sync takes 1 s) under the callers' locks, cs_main among them,
    // for a balance or listing read after each flush of the wallet.
    const bool fCheckpoint = fChanged || nMinutes != 0;
    fChanged = false;
    if (fCheckpoint) bitdb.dbEnvHandle->txn_checkpoint(nKBytes, nMinutes, 0);

    LOCK(bitdb.cs_env);
    --bitdb.mapFileUseCount[strFile];
}

Dbc* CDB::GetCursor() {
    if (!pDbHandle) return nullptr;
    Dbc* pcursor = nullptr;
    int ret = pDbHandle->cursor(nullptr, &pcursor, 0);
    if (ret != 0) return nullptr;
    return pcursor;
}

int CDB::ReadAtCursor(Dbc* pcursor, CDataStream& ssKey, CDataStream& ssValue, unsigned int fFlags) {
    Dbt datKey;
    if (fFlags == DB_SET || fFlags == DB_SET_RANGE || fFlags == DB_GET_BOTH ||
        fFlags == DB_GET_BOTH_RANGE) {
        datKey.set_data(ssKey.empty() ? nullptr : &ssKey[0]);
        datKey.set_size((u_int32_t)ssKey.size());
    }
    Dbt datValue;
    if (fFlags == DB_GET_BOTH || fFlags == DB_GET_BOTH_RANGE) {
        datValue.set_data(ssValue.empty() ? nullptr : &ssValue[0]);
        datValue.set_size((u_int32_t)ssValue.size());
    }
    datKey.set_flags(DB_DBT_MALLOC);
    datValue.set_flags(DB_DBT_MALLOC);
    int ret = pcursor->get(&datKey, &datValue, fFlags);
    if (ret != 0) return ret;
    if (datKey.get_data() == nullptr || datValue.get_data() == nullptr) {
        if (datKey.get_data()) DbFree(datKey.get_data());
        if (datValue.get_data()) DbFree(datValue.get_data());
        return 99999;
    }

    ssKey.SetType(SERIAL_DISK);
    ssKey.clear();
    ssKey.write((char*)datKey.get_data(), (int)datKey.get_size());
    ssValue.SetType(SERIAL_DISK);
    ssValue.clear();
    ssValue.write((char*)datValue.get_data(), (int)datValue.get_size());

    OPENSSL_cleanse(datKey.get_data(), datKey.get_size());
    OPENSSL_cleanse(datValue.get_data(), datValue.get_size());
    DbFree(datKey.get_data());
    DbFree(datValue.get_data());
    return 0;
}

bool CDB::TxnBegin() {
    if (!pDbHandle || pActiveTxn) return false;
    DbTxn* ptxn = bitdb.TxnBegin();
    if (!ptxn) return false;
    pActiveTxn = ptxn;
    return true;
}

bool CDB::TxnCommit() {
    if (!pDbHandle || !pActiveTxn) return false;
    int ret = pActiveTxn->commit(0);
    pActiveTxn = nullptr;
    return ret == 0;
}

bool CDB::TxnAbort() {
    if (!pDbHandle || !pActiveTxn) return false;
    int ret = pActiveTxn->abort();
    pActiveTxn = nullptr;
    return ret == 0;
}

namespace {

// A read-only handle for the rewrite's source: CDB's constructor is for derived handles.
class CRewriteSource : public CDB {
public:
    explicit CRewriteSource(const std::string& strFile) : CDB(strFile.c_str(), "r") {}
};

// Copies every record of the open source into pdbCopy, leaving out pszSkip's records.
bool CopyRecords(CDB& source, Db* pdbCopy, const char* pszSkip) {
    Dbc* pcursor = source.GetCursor();
    if (!pcursor) return false;
    bool fSuccess = true;
    const size_t nSkipLen = pszSkip ? strlen(pszSkip) : 0;
    while (fSuccess) {
        CDataStream ssKey(SERIAL_DISK, DB_RECORD_VERSION);
        CDataStream ssValue(SERIAL_DISK, DB_RECORD_VERSION);
        int ret = source.ReadAtCursor(pcursor, ssKey, ssValue, DB_NEXT);
        if (ret == DB_NOTFOUND) break;
        if (ret != 0) {
            fSuccess = false;
            break;
        }
        if (pszSkip && strncmp(&ssKey[0], pszSkip, std::min(ssKey.size(), nSkipLen)) == 0) continue;
        if (ssKey.size() >= 8 && strncmp(&ssKey[0], "\x07version", 8) == 0) {
            ssValue.clear();
            ssValue << DB_RECORD_VERSION;
        }
        Dbt datKey(&ssKey[0], (u_int32_t)ssKey.size());
        Dbt datValue(&ssValue[0], (u_int32_t)ssValue.size());
        int ret2 = pdbCopy->put(nullptr, &datKey, &datValue, DB_NOOVERWRITE);
        if (dbTestHooks.filterCopyPut) ret2 = dbTestHooks.filterCopyPut(ret2);
        // Berkeley DB's own failures are negative codes; only a key already copied is
        // harmless. Anything else would drop a record from the copy.
        if (ret2 != 0 && ret2 != DB_KEYEXIST) fSuccess = false;
    }
    pcursor->close();
    return fSuccess;
}

}  // namespace

void CDB::RewritePaths(const fs::path& pathDir, const std::string& strFile, fs::path& pathFileRet,
                       fs::path& pathCopyRet) {
    pathFileRet = pathDir / strFile;
    boost::system::error_code ec;
    if (fs::is_symlink(fs::symlink_status(pathFileRet, ec))) {
        const fs::path pathTarget = fs::canonical(pathFileRet, ec);
        if (!ec) pathFileRet = pathTarget;
    }
    pathCopyRet = pathFileRet.parent_path() / RewriteCopyName(pathFileRet.filename().string());
}

bool CDB::Rewrite(const std::string& strFile, const char* pszSkip, bool fThroughShutdown) {
    int64_t nWaitedInShutdownMs = 0;
    while (!fShutdown || (fThroughShutdown && nWaitedInShutdownMs < kRewriteShutdownWaitMs)) {
        {
            LOCK(bitdb.cs_env);
            if (!bitdb.Open(GetDataDir())) return false;
            if (!bitdb.mapFileUseCount.count(strFile) || bitdb.mapFileUseCount[strFile] == 0) {
                bitdb.CloseDb(strFile);
                // A file whose pages did not reach the disk is not copied: the copy would
                // lack them.
                bool fSuccess = bitdb.CheckpointLSN(strFile);
                bitdb.mapFileUseCount.erase(strFile);

                OutputDebugStringF("Rewriting %s...\n", strFile.c_str());
                const std::string strFileRes = RewriteCopyName(strFile);
                fs::path pathOriginal, pathCopy;
                RewritePaths(bitdb.pathEnvDir, strFile, pathOriginal, pathCopy);
                // A copy left behind by an interrupted rewrite would merge stale records
                // into this one.
                if (!bitdb.fInMemory) {
                    boost::system::error_code ec;
                    if (fs::exists(pathCopy, ec)) {
                        OutputDebugStringF("Removing the leftover %s of an interrupted rewrite\n",
                                           pathCopy.filename().string().c_str());
                        fs::remove(pathCopy, ec);
                    }
                }
                {
                    CRewriteSource db(strFile);
                    // On disk the copy is built outside the environment: the environment's
                    // cache and log never learn the copy's name, so once renamed it is
                    // just the wallet file. In memory there is only the environment.
                    Db* pdbCopy = bitdb.fInMemory ? new Db(bitdb.dbEnvHandle.get(), 0)
                                                  : new Db(nullptr, DB_CXX_NO_EXCEPTIONS);
                    int ret = bitdb.fInMemory
                                  ? pdbCopy->open(nullptr, strFileRes.c_str(), "main", DB_BTREE, DB_CREATE, 0)
                                  : pdbCopy->open(nullptr, pathCopy.string().c_str(), "main", DB_BTREE,
                                                  DB_CREATE, S_IRUSR | S_IWUSR);
                    if (ret > 0) {
                        OutputDebugStringF("Cannot create database file %s\n", strFileRes.c_str());
                        fSuccess = false;
                    }
                    if (fSuccess) fSuccess = CopyRecords(db, pdbCopy, pszSkip);
                    if (fSuccess) {
                        db.Close();
                        bitdb.CloseDb(strFile);
                        if (pdbCopy->close(0)) fSuccess = false;
                    } else {
                        pdbCopy->close(0);
                    }
                    delete pdbCopy;
                }
                if (fSuccess && !bitdb.fInMemory) {
                    // Both files detached from the log, the copy on disk, then one rename:
                    // at every instant the original name holds a complete wallet.
                    bitdb.mapFileUseCount.erase(strFile);
                    if (!SyncFile(pathCopy)) fSuccess = false;
                    if (fSuccess && dbTestHooks.atRewriteStep) dbTestHooks.atRewriteStep("copied");
                    if (fSuccess) {
                        boost::system::error_code ec;
                        fs::rename(pathCopy, pathOriginal, ec);
                        if (ec) fSuccess = false;
                        else SyncDirectory(pathOriginal.parent_path());
                    }
                    if (fSuccess && dbTestHooks.atRewriteStep) dbTestHooks.atRewriteStep("replaced");
                } else if (fSuccess) {
                    bitdb.mapFileUseCount.erase(strFile);
                    Db dbA(bitdb.dbEnvHandle.get(), 0);
                    if (dbA.remove(strFile.c_str(), nullptr, 0)) fSuccess = false;
                    Db dbB(bitdb.dbEnvHandle.get(), 0);
                    if (dbB.rename(strFileRes.c_str(), nullptr, strFile.c_str(), 0)) fSuccess = false;
                }
                if (!fSuccess) {
                    bitdb.mapFileUseCount.erase(strFile);
                    OutputDebugStringF("Rewriting of %s FAILED!\n", strFileRes.c_str());
                    if (!bitdb.fInMemory) {
                        // The copy is of no use; the original was never touched.
                        boost::system::error_code ec;
                        fs::remove(pathCopy, ec);
                    }
                }
                return fSuccess;
            }
        }
        MilliSleep(100);
        if (fShutdown) nWaitedInShutdownMs += 100;
    }
    return false;
}
