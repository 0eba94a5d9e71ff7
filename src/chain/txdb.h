// The index database "txleveldb": block index records, transaction index records and the
// chain's single values, over one leveldb handle shared by the whole process.
// A CTxDB is a cheap stack object with no lock; the first one constructed opens the handle
// and must be built before other threads use the index. A write batch belongs to its object,
// is seen by that object's reads (last write wins) and never reaches the database unless
// committed. Transaction records written recently are also kept, once in the database, in a
// bounded process-wide table (guarded by its own mutex) that reads consult before leveldb,
// beside the hashes a reader ahead found without a record (LookUpAbsentTxRecordsAhead) and,
// for an index that held no transaction record when it was opened, a filter of every key
// written since, which tells most absent records without asking leveldb.
// Opening failures throw std::runtime_error (BlockStoreDamaged when the stored index is
// damaged or missing beside block files); reads and writes report false. Every read checks
// leveldb's block checksums, so a damaged table reads as a failure, never as other values.
// After one write the database failed, the shared handle takes no further write until it is
// closed, and the node is stopped (a full disk with its own warning).
#pragma once

#include <cstdint>
#include <memory>
#include <new>
#include <stdexcept>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include <boost/filesystem/path.hpp>
#include <leveldb/db.h>
#include <leveldb/write_batch.h>

#include "primitives/block.h"
#include "primitives/transaction.h"
#include "support/bignum.h"
#include "support/logging.h"
#include "support/serialize.h"
#include "support/streams.h"
#include "support/uint256.h"

// Format of the index; an older stored version is rebuilt from scratch.
static const int DATABASE_VERSION = 70509;

// -dbcache in MiB: default and the range it is clamped to.
static const int64_t nDefaultDbCache = 25;
static const int64_t nMinDbCache = 4;
static const int64_t nMaxDbCache = 4096;

// The index database or a block file no longer holds what was written to it. Start-up
// stops on it rather than carry on with what it can read: that would begin a new chain
// beside the stored block files, or append to a file cut short. Thrown by the start-up open
// (a mode with 'c') and by the block-index load; what() says what is wrong for the log.
class BlockStoreDamaged : public std::runtime_error {
public:
    enum Kind { INDEX, BLOCK_FILE };
    BlockStoreDamaged(Kind kindIn, const boost::filesystem::path& pathIn, const std::string& strReasonIn);

    Kind kind;
    boost::filesystem::path path;  // the index directory or the block file
    std::string strReason;         // a short fixed phrase, for the user's message
};

// What the user is told when the stored chain cannot be used as it was written: which
// file or database, and the two ways out that lose nothing the node cannot fetch again.
std::string DamagedBlockStoreMessage(const BlockStoreDamaged& e);
// Stops the node over stored chain data found damaged while it runs (CTxDB::HadReadFailure,
// DamageFound): the message above as the node's warning, in the log and in an error box,
// then a shutdown request. Once per open of the shared handle.
void StopForDamagedStore(const BlockStoreDamaged& damage);

// The index database's directory, "txleveldb" in the network's data directory.
boost::filesystem::path IndexDirectoryPath();
// Start-up's check before its open, which may create the database: throws
// BlockStoreDamaged when the index has no CURRENT file while block files are stored.
// Does nothing once the shared handle is open.
void CheckIndexBesideBlockFiles();

// Looks one serialised key up by replaying a whole write batch; the last record for the
// key decides. The linear replay is kept as the reference the overlay is checked against.
class CBatchScanner : public leveldb::WriteBatch::Handler {
public:
    std::string needle;
    bool* deleted;
    std::string* foundValue;
    bool foundEntry;

    CBatchScanner() : deleted(nullptr), foundValue(nullptr), foundEntry(false) {}

    void Put(const leveldb::Slice& key, const leveldb::Slice& value) override;
    void Delete(const leveldb::Slice& key) override;
};

// The records of an open transaction, the latest per serialised key, so that a reader
// inside a long transaction (a reorganisation) pays a hash lookup instead of a replay. The
// newest records wait in a short list, each key once, searched from the back: a block's
// connection writes a handful and never builds the map; a longer list is folded into the
// map. The leveldb batch is made at commit from the latest records alone: a key written
// twice in a transaction (the block-index record carried into it and written again, say)
// costs the database one insertion, and the stored result is the same.
class OverlayBatch {
public:
    void Put(std::string key, std::string value);
    void Delete(std::string key);
    // True when the batch holds a record for key; *pfDeleted tells whether it is a delete,
    // otherwise *pvalue receives the value.
    bool Lookup(const std::string& key, std::string* pvalue, bool* pfDeleted) const;

    // Adds the latest record of every key to batch, each key once.
    void BuildBatch(leveldb::WriteBatch& batch);

    // Calls f(key, value) with the latest record of every key, value null for a delete; a
    // key may come more than once, its latest record last.
    template <typename F>
    void ForEachLatest(F f) const {
        for (const auto& [key, entry] : overlay) f(key, entry.fDeleted ? nullptr : &entry.value);
        for (const auto& [key, entry] : vRecent) f(key, entry.fDeleted ? nullptr : &entry.value);
    }

private:
    struct Entry {
        bool fDeleted;
        std::string value;
    };
    static constexpr size_t nMaxRecent = 32;

    void Keep(std::string key, Entry entry);
    void FoldRecent();

    std::vector<std::pair<std::string, Entry>> vRecent;  // newer than everything in overlay
    std::unordered_map<std::string, Entry> overlay;
};

class CTxDB {
public:
    // pszMode: 'c' may create a missing database, '+' or 'w' allow writing ("r", "r+",
    // "cr+"). Throws std::runtime_error when the database cannot be opened.
    explicit CTxDB(const char* pszMode = "r+");
    ~CTxDB() { TxnDiscard(); }

    CTxDB(const CTxDB&) = delete;
    CTxDB& operator=(const CTxDB&) = delete;

    // Closes the shared handle for every object; only safe when no other CTxDB is alive.
    void Close();

    bool TxnBegin();
    bool TxnCommit();
    void TxnDiscard();

    // A block-index record that goes out with the next transaction this object begins (it
    // is the batch's first write), so that a new entry and the chain switch it starts reach
    // the database as one batch. It stays pending until a commit that holds it succeeds;
    // a discarded or failed transaction leaves it for the next one. WriteCarriedBlockIndex
    // writes what is still pending in a transaction of its own (true when nothing is);
    // call it with no transaction open. An object destroyed with a record pending drops it.
    void CarryBlockIndexIntoNextTxn(const CDiskBlockIndex& blockindex);
    bool HasCarriedBlockIndex() const { return pCarriedBlockIndex != nullptr; }
    bool WriteCarriedBlockIndex();

    bool ReadTxIndex(uint256 hash, CTxIndex& txindex);
    bool UpdateTxIndex(uint256 hash, const CTxIndex& txindex);
    bool AddTxIndex(const CTransaction& tx, const CDiskTxPos& pos, int nHeight);
    bool EraseTxIndex(const CTransaction& tx);
    bool ContainsTx(uint256 hash);
    bool ReadDiskTx(uint256 hash, CTransaction& tx, CTxIndex& txindex);
    bool ReadDiskTx(uint256 hash, CTransaction& tx);
    bool ReadDiskTx(COutPoint outpoint, CTransaction& tx, CTxIndex& txindex);
    bool ReadDiskTx(COutPoint outpoint, CTransaction& tx);
    bool WriteBlockIndex(const CDiskBlockIndex& blockindex);
    bool ReadHashBestChain(uint256& hashBestChain);
    bool WriteHashBestChain(uint256 hashBestChain);
    bool ReadBestInvalidTrust(CBigNum& bnBestInvalidTrust);
    bool WriteBestInvalidTrust(CBigNum bnBestInvalidTrust);
    bool ReadSyncCheckpoint(uint256& hashCheckpoint);
    bool WriteSyncCheckpoint(uint256 hashCheckpoint);
    bool ReadCheckpointPubKey(std::string& strPubKey);
    bool WriteCheckpointPubKey(const std::string& strPubKey);

    // The block-index load, defined with the loading code of the chain.
    bool LoadBlockIndex();

    // An iterator over the committed database (it does not see an open batch); the caller
    // deletes it before the handle is closed. A walk that reads each record once passes
    // fFillCache false: the blocks it reads would only crowd out of leveldb's cache the
    // ones later look-ups want.
    leveldb::Iterator* NewIterator(bool fFillCache = true);

    // The "version" value read by the object that opened the handle, else 0.
    int IndexVersion() const { return nIndexVersion; }
    // Whether a read through this object failed for another reason than a missing record,
    // or its caller found a block file holding other bytes than the index names there
    // (NoteDamagedBlockFile). A block that fails to connect after such a read is no verdict
    // on the block: the stored chain could not be read.
    bool HadReadFailure() const { return fReadFailure; }
    void NoteDamagedBlockFile(unsigned int nFile, const char* pszWhatFailed) {
        fReadFailure = true;
        nDamagedBlockFile = (int)nFile;
        strDamage = pszWhatFailed;
    }
    // What the user is told of the damage behind HadReadFailure: the block file noted,
    // else the index.
    BlockStoreDamaged DamageFound() const;

protected:
    // Without checksums leveldb hands out whatever a damaged table holds: a flipped bit in
    // a record reads as a different record, one that may still decode.
    static leveldb::ReadOptions CheckedReadOptions() {
        leveldb::ReadOptions options;
        options.verify_checksums = true;
        return options;
    }

    template <typename K>
    static std::string SerializeKey(const K& key) {
        // Index records hold no secrets: keys and values are laid out in plain strings.
        std::string strKey;
        strKey.reserve(64);
        CStringWriter(strKey, SERIAL_DISK, SERIAL_DEFAULT_VERSION) << key;
        return strKey;
    }

    template <typename K, typename T>
    bool Read(const K& key, T& value) {
        std::string strKey = SerializeKey(key);
        std::string strValue;

        bool fReadFromDb = true;
        if (activeBatch) {
            bool fDeleted = false;
            if (ScanBatch(strKey, &strValue, &fDeleted)) {
                if (fDeleted) return false;
                fReadFromDb = false;
            }
        }
        // A recently committed transaction record is read from memory, and so is the absence
        // of one that a reader ahead found missing (see txdb.cpp).
        bool fKnownAbsent = false;
        if (fReadFromDb && FindRecentRecord(strKey, &strValue, &fKnownAbsent)) fReadFromDb = false;
        if (fKnownAbsent) return false;
        if (fReadFromDb) {
            if (!pIndexDb) return false;
            const leveldb::Status status =
                ReadGuarded([&] { return pIndexDb->Get(CheckedReadOptions(), strKey, &strValue); });
            if (!status.ok()) {
                if (status.IsNotFound()) return false;
                OutputDebugStringF("LevelDB read failure: %s\n", status.ToString().c_str());
                fReadFailure = true;
                return false;
            }
        }
        try {
            CBytesReader(strValue.data(), strValue.size(), SERIAL_DISK, SERIAL_DEFAULT_VERSION) >> value;
        } catch (const std::bad_alloc&) {
            // No verdict on the record: taken for a missing one, it would fail a sound block.
            throw;
        } catch (const std::exception&) {
            return false;
        }
        return true;
    }

    template <typename K, typename T>
    bool Write(const K& key, const T& value) {
        if (fReadOnlyMode || !pIndexDb)
            return error("CTxDB::Write() : write through a read-only index object");
        std::string strKey = SerializeKey(key);
        std::string strValue;
        strValue.reserve(::GetSerializeSize(value, SERIAL_DISK, SERIAL_DEFAULT_VERSION));
        CStringWriter(strValue, SERIAL_DISK, SERIAL_DEFAULT_VERSION) << value;

        if (activeBatch) {
            activeBatch->Put(std::move(strKey), std::move(strValue));
            return true;
        }
        if (!TakesWrites()) return false;
        NoteDirectWriteBegins(strKey);
        const leveldb::Status status =
            WriteGuarded([&] { return pIndexDb->Put(leveldb::WriteOptions(), strKey, strValue); });
        NoteDirectWrite(strKey, &strValue, status.ok());
        if (!status.ok()) {
            OutputDebugStringF("LevelDB write failure: %s\n", status.ToString().c_str());
            NoteWriteFailure(status);
            return false;
        }
        return true;
    }

    template <typename K>
    bool Erase(const K& key) {
        if (!pIndexDb) return false;
        if (fReadOnlyMode) return error("CTxDB::Erase() : erase through a read-only index object");
        std::string strKey = SerializeKey(key);
        if (activeBatch) {
            activeBatch->Delete(std::move(strKey));
            return true;
        }
        if (!TakesWrites()) return false;
        NoteDirectWriteBegins(strKey);
        const leveldb::Status status =
            WriteGuarded([&] { return pIndexDb->Delete(leveldb::WriteOptions(), strKey); });
        NoteDirectWrite(strKey, nullptr, status.ok());
        if (status.ok() || status.IsNotFound()) return true;
        NoteWriteFailure(status);
        return false;
    }

    template <typename K>
    bool Exists(const K& key) {
        std::string strKey = SerializeKey(key);
        if (activeBatch) {
            std::string strValue;
            bool fDeleted = false;
            // A delete in the open batch hides the stored record here as it does for Read,
            // so a duplicate test inside a transaction never sees a record the batch removed.
            if (ScanBatch(strKey, &strValue, &fDeleted)) return !fDeleted;
        }
        if (!pIndexDb) return false;
        bool fKnownAbsent = false;
        if (FindRecentRecord(strKey, nullptr, &fKnownAbsent)) return true;
        if (fKnownAbsent) return false;
        std::string unused;
        const leveldb::Status status =
            ReadGuarded([&] { return pIndexDb->Get(CheckedReadOptions(), strKey, &unused); });
        // An unreadable record still exists; callers use this to refuse duplicates.
        return !status.IsNotFound();
    }

    // The recently committed transaction records (txdb.cpp): a lookup before leveldb (true
    // when found; *pfKnownAbsent set when the database is known not to hold the record), and
    // the notes around a write made without a batch: Begins before it, NoteDirectWrite after
    // it (pvalue null for an erase; fOk false when the database may not hold what was written).
    static bool FindRecentRecord(const std::string& key, std::string* pvalue, bool* pfKnownAbsent);
    static void NoteDirectWriteBegins(const std::string& key);
    static void NoteDirectWrite(const std::string& key, const std::string* pvalue, bool fOk);

    // After one write the database failed, the shared handle takes no further write until
    // it is closed, and the node stops (txdb.cpp says why). TakesWrites is false then, with
    // a log line; NoteWriteFailure is told of every failed write. Thread-safe.
    static bool TakesWrites();
    static void NoteWriteFailure(const leveldb::Status& status);
    // A call that ran out of memory inside leveldb, which does not survive an exception
    // through it: a write leaves its writer queue and sequence behind (the next write would
    // reuse sequence numbers, and the log would then stop every later start), a read its
    // references to the database's versions (closing the handle would then end the process
    // on an assertion). Treated as a failed write, with its own message: the handle takes no
    // further write, the node stops, and the handle is left open at its close (its log holds
    // every commit). Returns the failure's status (or throws std::bad_alloc if even that
    // cannot be made, the handle closed to writes all the same).
    static leveldb::Status NoteIndexOutOfMemory();
    // A leveldb call of the shared handle under that rule: a read that runs out of memory
    // passes std::bad_alloc on (no verdict on the record), a write returns the failure.
    template <typename Call>
    static leveldb::Status ReadGuarded(Call call) {
        try {
            return call();
        } catch (const std::bad_alloc&) {
            NoteIndexOutOfMemory();
            throw;
        }
    }
    template <typename Call>
    static leveldb::Status WriteGuarded(Call call) {
        try {
            return call();
        } catch (const std::bad_alloc&) {
            return NoteIndexOutOfMemory();
        }
    }

    // Whether the open batch holds a record for the serialised key (see OverlayBatch).
    bool ScanBatch(const std::string& key, std::string* value, bool* deleted) const;

private:
    leveldb::DB* pIndexDb;
    OverlayBatch* activeBatch;
    std::unique_ptr<CDiskBlockIndex> pCarriedBlockIndex;
    bool fCarriedInBatch = false;  // the open batch holds the carried record
    bool fReadOnlyMode;
    int nIndexVersion;
    bool fReadFailure = false;
    int nDamagedBlockFile = -1;
    std::string strDamage;  // what could not be read in that block file

    bool WriteVersion(int nVersion);
};

// For a thread that reads blocks ahead of the one connecting them (the import look-ahead):
// looks up in the committed index the transaction records of vHashes that memory does not
// hold, and remembers those the index lacks, so that the duplicate check of each block's
// transactions answers from memory instead of searching every level of leveldb. An absence
// is remembered only if no transaction record was written while it was looked up, and every
// later write or erase of the record forgets it, so a read never misses a stored record.
// The shared handle must be open. Thread-safe; nothing happens while it is closed.
void LookUpAbsentTxRecordsAhead(const std::vector<uint256>& vHashes);

// Whether the open index held no transaction record when it was opened and every record
// written since is known to this process, so that a record it never wrote is known absent
// without a read of leveldb (txdb.cpp). For tests and diagnostics; thread-safe.
bool IndexKnowsEveryTxRecord();

// The block cache in bytes: -dbcache MiB, clamped to nMinDbCache .. nMaxDbCache (logged).
size_t IndexCacheBytes();

// Makes every commit of the process-wide handle durable, the blocks it names first: leveldb
// syncs its log at no commit, so without this the index of a node stopped in order, then cut
// off from power, went back to its last table file (1,237 of 1,500 blocks imported). For the
// ordered stop; thread-safe, no CTxDB batch may be open. False, logged, when the handle is
// closed, took no writes since a failed one, or a sync failed.
bool SyncIndexDatabase();

// Closes the process-wide handle (its commits made durable first, as SyncIndexDatabase does)
// and frees its cache and filter policy, so that the next CTxDB opens the index of the
// current data directory again. For process teardown and for tests that switch data
// directories; no CTxDB may be alive.
void CloseIndexDatabase();

// Tests open the index over another leveldb environment (one that refuses writes, say);
// null restores the default. Takes effect at the next open of the shared handle.
void SetIndexEnvironmentForTests(leveldb::Env* env);
