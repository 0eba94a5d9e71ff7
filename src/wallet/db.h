// The Berkeley DB environment of the data directory (CDBEnv, the one instance bitdb) and
// short-lived handles on its database files (CDB) with typed records, cursors, one
// transaction per handle and the whole-file rewrite. bitdb owns the shared Db handle of
// every file (mapOpenDb) and counts the CDB handles using each file (mapFileUseCount);
// cs_env guards both and is the last lock in the order (after cs_main and a wallet's
// locks): code holding it takes no other. Reads and writes run without cs_env on the
// thread-safe shared handles. CDB's constructor throws std::runtime_error when the
// environment or the file cannot be opened; everything else reports through its result.
// Key and value buffers are wiped after every call: wallet records hold private keys.
#pragma once

#include <cstdint>
#include <functional>
#include <iosfwd>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <boost/filesystem/path.hpp>
#include <db_cxx.h>
#include <openssl/crypto.h>

#include "support/serialize.h"
#include "support/streams.h"
#include "support/sync.h"

class CDBEnv;

// Berkeley DB allocates through these, for itself and for the records it hands out
// (DB_DBT_MALLOC): every block starts zeroed and is wiped when freed. Pages it writes to a
// file keep whatever their unused part held, and freed log and record buffers held wallet
// keys; neither may reach a disk or linger in memory. Memory Berkeley DB returns must be
// released with DbFree.
void DbFree(void* p);

// The version every record key and value is serialised with, and the "version" record's value.
static const int DB_RECORD_VERSION = 3000000;

// Outcome of CDBEnv::Verify.
enum EnvVerifyResult { VERIFY_INTACT = 0, VERIFY_SALVAGED = 1, VERIFY_UNSALVAGEABLE = 2 };

// The serialised key and value of one record found by CDBEnv::Salvage.
typedef std::pair<std::vector<unsigned char>, std::vector<unsigned char>> SalvagedRecord;

// Salvages a damaged file in place (the wallet passes CWalletDB::Recover).
typedef bool (*SalvageFn)(CDBEnv& dbenv, const std::string& strFile);

// Whether the bytes can be the key of one of the file's records; lets the salvage find the
// record boundaries again in a dump that lost them (see ParseSalvageDump).
typedef bool (*RecordKeyTest)(const std::vector<unsigned char>& vchKey);

// Reads the records of Berkeley DB's salvage dump text, appending them to vResult in dump
// order: every run of data lines (those that start with a space), in whichever section of
// the dump or before its first header (a damaged file's dump has more than one). Without a
// key test every two lines of a run are a key and its value.
// An aggressive dump is not always in pairs: a damaged or stale page (one freed, or caught
// half split) yields a lone key, a lone value or a placeholder, and every pair after it
// would be read value first, so each later record lost. With a key test, a line in a
// key's place that is no key is passed over until one that is comes.
void ParseSalvageDump(std::istream& dump, RecordKeyTest fnIsRecordKey, std::vector<SalvagedRecord>& vResult);

// Fault injection for the storage tests. Unset in the running node.
struct CDBTestHooks {
    // Sees every put into a rewrite's copy and may replace its result code.
    std::function<int(int nResult)> filterCopyPut;
    // Called between the steps of a rewrite ("copied", "replaced").
    std::function<void(const char* pszStep)> atRewriteStep;
    // Sees the serialised key of every record write of a CDB handle; true fails the write
    // without storing anything.
    std::function<bool(const CDataStream& ssKey)> failWrite;
    // Called between the steps of a salvage's replacement of the file ("copied", "moved aside").
    std::function<void(const char* pszStep)> atRecoverStep;
};
extern CDBTestHooks dbTestHooks;

class CDBEnv {
public:
    // Also reset the log sequence numbers of "blkindex.dat" on Flush (-detachdb).
    bool fDetachOnFlush;
    bool fEnvOpen;
    bool fInMemory;
    boost::filesystem::path pathEnvDir;
    std::string strEnvDir;

    // Guards mapFileUseCount, mapOpenDb and the open, close and remove operations.
    CCriticalSection cs_env;
    // The environment handle, created with DB_CXX_NO_EXCEPTIONS. A Berkeley DB environment
    // handle cannot be opened again once closed or failed, so Close and a failed Open
    // replace it with a fresh one.
    std::unique_ptr<DbEnv> dbEnvHandle;
    // Per file name: CDB handles using it; the entry lives from the first open until the
    // file is flushed, rewritten or backed up.
    std::map<std::string, int> mapFileUseCount;
    // Per file name: the shared Db handle (owned here); null once closed.
    std::map<std::string, Db*> mapOpenDb;

    CDBEnv();
    ~CDBEnv();
    CDBEnv(const CDBEnv&) = delete;
    CDBEnv& operator=(const CDBEnv&) = delete;

    // Opens the transactional environment in pathIn (logs in its "database" directory).
    // True at once when already open; false during shutdown (unless fEvenDuringShutdown,
    // for an environment this process closed only to start it afresh) or on a Berkeley DB
    // error. Throws the file-system library's error when the log directory cannot be made.
    bool Open(const boost::filesystem::path& pathIn, bool fEvenDuringShutdown = false);
    // Open for start-up, with the file strFile (the wallet) kept through the recovery the
    // open makes: from a damaged log, recovery can undo the file's very creation and remove
    // it. A second name made before the open keeps the file; when recovery removed it, it
    // is put back under its name (and logged), for the wallet's own checks to take as any
    // file whose log is lost. A second name left by a start that stopped in between is put
    // back or dropped first. Where the file system makes no second name, a plain Open.
    bool OpenKeepingFile(const boost::filesystem::path& pathIn, const std::string& strFile);
    // An environment in memory without files; throws std::runtime_error on failure.
    void MakeMock();
    void EnvShutdown();
    // Closes every cached handle and the environment; Open may then start afresh.
    void Close();

    // A file whose pages are stamped with log positions beyond the end of this
    // environment's log belongs to log files that are gone: removed by hand, or cut short
    // by damage that recovery stopped at. Each change it holds reached the file, but the
    // environment takes such a file for damaged, and its first write would stop the
    // environment for good. Its positions are reset, so that it stands on its own as a
    // detached file does. For start-up, before anything has opened the file; true when it
    // was reset. A file that is missing, not a database or within the log is left alone.
    bool AdoptFileOfLostLog(const std::string& strFile);

    EnvVerifyResult Verify(const std::string& strFile, SalvageFn recoverFunc);
    // Appends every record Berkeley DB's salvage dump holds; true when the dump was clean.
    // fnIsRecordKey, when given, keeps the records apart in a dump that lost its pairs.
    bool Salvage(const std::string& strFile, bool fAggressive, std::vector<SalvagedRecord>& vResult,
                 RecordKeyTest fnIsRecordKey = nullptr);

    // Checkpoints and makes the file independent of the log files. Caller holds cs_env and
    // has closed the file's handle. False when the checkpoint or the detach failed (a full
    // disk); after a failed checkpoint the file stays tied to the log.
    bool CheckpointLSN(const std::string& strFile);
    void CloseDb(const std::string& strFile);
    bool RemoveDb(const std::string& strFile);
    // Detaches every file no handle uses; with fShutdown and nothing in use, also removes
    // unneeded logs and closes the environment.
    void Flush(bool fShutdown);

    DbTxn* TxnBegin(int flags = DB_TXN_WRITE_NOSYNC);

    // Detaches every file and deletes every log file, so that nothing written before (old
    // plaintext records among it) survives in the logs; the environment is then reopened,
    // during shutdown too, for the steps of the shutdown that still write. False, after
    // removing only the logs no longer needed, while a handle is open.
    bool RemoveOldLogs();

private:
    void NewEnvHandle();
};

// The node's one environment.
extern CDBEnv bitdb;

// The environment's error file ("db.log") stays open for the process, which never changes
// its data directory. Tests that move the environment to another directory close it here
// after bitdb.Close(), so that the next Open writes the new directory's own; nothing
// happens while the environment is open.
void CloseDbErrorFile();

// A handle on one database file of bitdb. One thread uses a handle at a time.
class CDB {
protected:
    Db* pDbHandle;
    std::string strFile;
    DbTxn* pActiveTxn;
    bool fOpenedReadOnly;
    // A write or erase went through this handle: its close checkpoints. A handle that only
    // read has nothing of its own to make durable (see Close).
    bool fChanged;

    // Opens pszFile (null: a handle without a file). Mode letters: 'c' create the file and
    // its "version" record, '+' or 'w' read and write; neither means read-only.
    explicit CDB(const char* pszFile, const char* pszMode = "r+");
    ~CDB() { Close(); }

public:
    void Close();

    CDB(const CDB&) = delete;
    CDB& operator=(const CDB&) = delete;

protected:
    template <typename K, typename T>
    bool Read(const K& key, T& value) {
        if (!pDbHandle) return false;
        CDataStream ssKey(SERIAL_DISK, DB_RECORD_VERSION);
        ssKey.reserve(1000);
        ssKey << key;
        Dbt datKey(&ssKey[0], (u_int32_t)ssKey.size());
        Dbt datValue;
        datValue.set_flags(DB_DBT_MALLOC);
        int ret = pDbHandle->get(pActiveTxn, &datKey, &datValue, 0);
        OPENSSL_cleanse(datKey.get_data(), datKey.get_size());
        if (datValue.get_data() == nullptr) return false;
        bool fOk = true;
        try {
            CDataStream ssValue((const char*)datValue.get_data(),
                                (const char*)datValue.get_data() + datValue.get_size(), SERIAL_DISK,
                                DB_RECORD_VERSION);
            ssValue >> value;
        } catch (const std::exception&) {
            fOk = false;
        }
        OPENSSL_cleanse(datValue.get_data(), datValue.get_size());
        DbFree(datValue.get_data());
        return ret == 0 && fOk;
    }

    template <typename K, typename T>
    bool Write(const K& key, const T& value, bool fOverwrite = true) {
        if (!pDbHandle) return false;
        AssertWritable("Write called on database in read-only mode");
        fChanged = true;
        CDataStream ssKey(SERIAL_DISK, DB_RECORD_VERSION);
        ssKey.reserve(1000);
        ssKey << key;
        Dbt datKey(&ssKey[0], (u_int32_t)ssKey.size());
        CDataStream ssValue(SERIAL_DISK, DB_RECORD_VERSION);
        ssValue.reserve(10000);
        ssValue << value;
        Dbt datValue(ssValue.empty() ? nullptr : &ssValue[0], (u_int32_t)ssValue.size());
        int ret = (dbTestHooks.failWrite && dbTestHooks.failWrite(ssKey))
                      ? DB_LOCK_DEADLOCK
                      : pDbHandle->put(pActiveTxn, &datKey, &datValue, fOverwrite ? 0 : DB_NOOVERWRITE);
        OPENSSL_cleanse(datKey.get_data(), datKey.get_size());
        if (datValue.get_size()) OPENSSL_cleanse(datValue.get_data(), datValue.get_size());
        return ret == 0;
    }

    template <typename K>
    bool Erase(const K& key) {
        if (!pDbHandle) return false;
        AssertWritable("Erase called on database in read-only mode");
        fChanged = true;
        CDataStream ssKey(SERIAL_DISK, DB_RECORD_VERSION);
        ssKey.reserve(1000);
        ssKey << key;
        Dbt datKey(&ssKey[0], (u_int32_t)ssKey.size());
        int ret = pDbHandle->del(pActiveTxn, &datKey, 0);
        OPENSSL_cleanse(datKey.get_data(), datKey.get_size());
        return ret == 0 || ret == DB_NOTFOUND;
    }

    template <typename K>
    bool Exists(const K& key) {
        if (!pDbHandle) return false;
        CDataStream ssKey(SERIAL_DISK, DB_RECORD_VERSION);
        ssKey.reserve(1000);
        ssKey << key;
        Dbt datKey(&ssKey[0], (u_int32_t)ssKey.size());
        int ret = pDbHandle->exists(pActiveTxn, &datKey, 0);
        OPENSSL_cleanse(datKey.get_data(), datKey.get_size());
        return ret == 0;
    }

    // Stops the process: writing through a read-only handle is a caller's bug.
    void AssertWritable(const char* pszMessage) const;

public:
    // A cursor outside any transaction; null without a file or on failure. Caller closes it.
    Dbc* GetCursor();
    Dbc* OpenCursor() { return GetCursor(); }
    // 0 with both streams refilled; Berkeley DB's code (DB_NOTFOUND at the end); 99999 for
    // a record without bytes.
    int ReadAtCursor(Dbc* pcursor, CDataStream& ssKey, CDataStream& ssValue,
                     unsigned int fFlags = DB_NEXT);

    // Leaves what this handle wrote to be made durable by the next checkpoint (another
    // handle's close, the flush thread's, the shutdown's) instead of by its own close. Only
    // for a record whose loss in a crash costs nothing but work: the log keeps the writes in
    // their order, so the record can never reach the disk before one written ahead of it.
    void LeaveCheckpointToNext() { fChanged = false; }

    bool TxnBegin();
    bool TxnCommit();
    bool TxnAbort();
    bool BeginDbTxn() { return TxnBegin(); }
    bool CommitDbTxn() { return TxnCommit(); }
    bool AbortDbTxn() { return TxnAbort(); }

    bool ReadVersion(int& nVersion) { return Read(std::string("version"), nVersion); }
    bool WriteVersion(int nVersion) { return Write(std::string("version"), nVersion); }

    // Copies strFile into a fresh file without the records whose key starts with
    // pszSkip, sets "version" to DB_RECORD_VERSION, and replaces the original in one
    // rename. On any failure the original stays as it was. False during shutdown, unless
    // fThroughShutdown: a rewrite that must not be left undone (the one that clears the
    // plaintext keys out of a newly encrypted file) then goes on waiting for the file to
    // be free, up to kRewriteShutdownWaitMs once shutdown has begun.
    static bool Rewrite(const std::string& strFile, const char* pszSkip = nullptr, bool fThroughShutdown = false);
    static constexpr int64_t kRewriteShutdownWaitMs = 30000;

    // The name of a rewrite's copy of strFile.
    static std::string RewriteCopyName(const std::string& strFile) { return strFile + ".rewrite"; }
    // On disk, the file a rewrite of strFile in pathDir replaces and the copy it builds
    // beside it. For a file that is a link, the link's target: the rename then keeps the
    // link, and no older form of the wallet (say with the keys that encryption replaced)
    // stays behind where the link points.
    static void RewritePaths(const boost::filesystem::path& pathDir, const std::string& strFile,
                             boost::filesystem::path& pathFileRet, boost::filesystem::path& pathCopyRet);

    const std::string& GetFileName() const { return strFile; }
    bool IsOpen() const { return pDbHandle != nullptr; }
};
