#include "chain/txdb.h"

#include <atomic>
#include <cassert>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <memory>
#include <mutex>
#include <new>
#include <stdexcept>
#include <thread>
#include <vector>

#include <boost/filesystem.hpp>
#include <leveldb/cache.h>
#include <leveldb/env.h>
#include <leveldb/filter_policy.h>

#include "chain/blockfile.h"
#include "chain/txkeyfilter.h"
#include "support/globals.h"
#include "support/options.h"
#include "support/random.h"
#include "support/timedata.h"
#include "support/ui_interface.h"

namespace fs = boost::filesystem;

namespace {

// The process-wide handle and what its options point at. The cache and the filter policy
// must outlive the handle, so they live and die with it rather than with the object that
// happened to open it.
leveldb::DB* txdb = nullptr;
leveldb::Cache* txdbCache = nullptr;
const leveldb::FilterPolicy* txdbFilterPolicy = nullptr;

const char* const kIndexDirectory = "txleveldb";

// The environment the next open of the shared handle uses; null for leveldb's default.
leveldb::Env* pIndexEnvironment = nullptr;

// The index's environment (leveldb's default, or a test's) with one addition: before leveldb
// starts a table file it makes the block data written so far durable. A table file is how
// the records of a full memory table (or of the log replayed at an open) become durable,
// synced, while the block files they point into are committed only every 500 blocks of the
// initial download: after a power cut the index named blocks past the end of the block file
// and the node refused to start until the whole chain was downloaded again. Tables come
// every few megabytes of records: a sync of the block file's
// latest blocks each. Compactions start tables too, whose sync then finds nothing to write.
class BlockFilesFirstEnv : public leveldb::EnvWrapper {
public:
    explicit BlockFilesFirstEnv(leveldb::Env* base) : leveldb::EnvWrapper(base) {}
    leveldb::Status NewWritableFile(const std::string& fname, leveldb::WritableFile** result) override {
        static const std::string kTable = ".ldb";
        if (fname.size() >= kTable.size() && fname.compare(fname.size() - kTable.size(), kTable.size(), kTable) == 0 &&
            !CommitWrittenBlockFiles())
            // The table would make records durable whose blocks may not be: leveldb stops
            // its background work on this error, and the next write fails as a write would.
            return leveldb::Status::IOError(fname, "the block files could not be synced first");
        return target()->NewWritableFile(fname, result);
    }
};

// One wrapper per environment, never freed: a handle left open after it ran out of memory
// still uses its environment, and so does one closed by a handler at the process's exit,
// after static objects are destroyed.
leveldb::Env* BlockFilesFirst(leveldb::Env* base) {
    static std::mutex mutex;
    static auto* pWrappers = new std::vector<BlockFilesFirstEnv*>();
    std::lock_guard<std::mutex> lock(mutex);
    for (BlockFilesFirstEnv* wrapper : *pWrappers)
        if (wrapper->target() == base) return wrapper;
    pWrappers->push_back(new BlockFilesFirstEnv(base));
    return pWrappers->back();
}

// Set by the first write the shared handle failed, cleared when the handle is closed.
// leveldb's log counts a record it could not write as written: the next record lands where
// the lost one should have ended, and the next open finds the log damaged in the middle,
// which the paranoid checks of every open turn into an index the node refuses (a disk that
// was full for a moment, then freed, cost the whole chain). While nothing follows the lost
// record, the log merely ends early and opens sound. So after one failure the handle
// takes no further write, and the node stops: it can connect no block without writing.
std::atomic<bool> fIndexWriteFailed{false};
// Set once StopForDamagedStore has asked for the stop; a new handle may ask again.
std::atomic<bool> fDamagedStoreStop{false};
// Set when an allocation failed inside a leveldb call of the shared handle: its state in
// memory is then past repair, and its destructor would trip over it.
std::atomic<bool> fIndexHandleUnsound{false};

// The latest committed "tx" records of recent writes: a block spends mostly outputs of recent
// transactions, whose records a read finds here before leveldb. Only writes fill it, and only
// once they are in the database (a batch at its commit), so it never holds a record the
// database does not; a write that may have failed, every erase, and a record too long for a
// place drop the key, so a read then asks leveldb. Guarded by its mutex.
//
// Set-associative, with the records' bytes in place: a look-up reads four neighbouring
// places of one set and copies one value, where a node-based map chased three or four
// pointers to scattered memory, the record's string among them. The connecting thread
// looks up and stores a score of records per block, and such a map, growing with the chain
// up to its bound, soon outgrew the processor's caches. In a full set the record stored
// longest ago gives way; a rewrite counts as a store, so a transaction whose outputs are
// being spent stays.
class RecentTxRecords {
public:
    static bool IsTxKey(const std::string& key) {
        // The serialised pair ("tx", hash): the string's size byte, "tx", 32 hash bytes.
        return key.size() == 35 && key[0] == 2 && key[1] == 't' && key[2] == 'x';
    }

    // Callers pass transaction keys only (IsTxKey). False when not held; *pfKnownAbsent
    // (when given) then tells whether the database is known to lack the record.
    bool Find(const std::string& key, std::string* pvalue, bool* pfKnownAbsent) {
        const unsigned char* hash = HashOfKey(key);
        std::lock_guard<std::mutex> lock(mutex);
        // A key never written is in no place either: the filter answers without reading a
        // set of places (a cache miss, in a table larger than the processor's caches).
        if (fEveryRecordWritten && !written.MayContain(hash)) {
            if (pfKnownAbsent) *pfKnownAbsent = true;
            return false;
        }
        const Slot* slot = Lookup(hash);
        if (slot == nullptr) {
            // The filter said "maybe" above (or is not in use): only an absence noted ahead tells.
            if (pfKnownAbsent) *pfKnownAbsent = FindAbsence(hash) != nullptr;
            return false;
        }
        if (pvalue) pvalue->assign((const char*)slot->value, slot->nLen);
        return true;
    }

    void Store(const std::string& key, const std::string& value) {
        const unsigned char* hash = HashOfKey(key);
        std::lock_guard<std::mutex> lock(mutex);
        ForgetAbsence(hash);
        if (value.size() > kMaxValue) {
            // Too long to keep: an older value kept under the key must not answer for it.
            if (Slot* slot = Lookup(hash)) slot->nStamp = 0;
            return;
        }
        if (vSlots.empty()) vSlots.resize(kSets * kWays);
        Slot* set = &vSlots[SetOf(hash) * kWays];
        Slot* target = nullptr;
        for (size_t i = 0; i < kWays && target == nullptr; i++)
            if (set[i].nStamp != 0 && std::memcmp(set[i].hash, hash, 32) == 0) target = &set[i];
        if (target == nullptr) {
            target = &set[0];
            for (size_t i = 1; i < kWays; i++)
                if (set[i].nStamp < target->nStamp) target = &set[i];
            std::memcpy(target->hash, hash, 32);
        }
        target->nStamp = ++nLastStamp;
        target->nLen = (unsigned char)value.size();
        std::memcpy(target->value, value.data(), value.size());
    }

    void Drop(const std::string& key) {
        const unsigned char* hash = HashOfKey(key);
        std::lock_guard<std::mutex> lock(mutex);
        ForgetAbsence(hash);
        if (Slot* slot = Lookup(hash)) slot->nStamp = 0;
    }

    void Clear() {
        std::lock_guard<std::mutex> lock(mutex);
        std::vector<Slot>().swap(vSlots);
        std::vector<AbsenceSet>().swap(vAbsences);
        nLastStamp = 0;
        nGeneration++;
        fEveryRecordWritten = false;
        written.Clear();
    }

    // ---- Every record written here ----
    // Called once the handle is open, before any record is written through it, when the
    // database holds no transaction record at all (a new index, or one just wiped). From then
    // on every record it holds was written through this process, which adds each key to a
    // filter before asking the database to write it: a key the filter surely lacks has no
    // record, with no look-up in leveldb. Off again at Clear (the handle closes), and for good
    // once the filter reaches its bound.
    void BeginNotingEveryRecord() {
        std::lock_guard<std::mutex> lock(mutex);
        // The places too, so that every record held in memory was noted in the filter.
        std::vector<Slot>().swap(vSlots);
        written.Clear();
        fEveryRecordWritten = true;
    }
    bool NotesEveryRecord() {
        std::lock_guard<std::mutex> lock(mutex);
        return fEveryRecordWritten;
    }

    // ---- Records known to be absent ----
    // A reader ahead notes absences (BeginAbsenceLookUp, leveldb reads, KeepAbsences); a
    // writer brackets every write of transaction records (BeginWrites before the database
    // is asked to write, EndWrites once it answered). An absence is kept only when no write
    // began or ended between the start of its look-up and its keeping, so it was true when
    // kept and stays true until a write begins, which forgets the absences of the keys it
    // writes first.

    // forEachKey(note) calls note(key) with every transaction key the write may change.
    template <typename ForEachKey>
    void BeginWrites(ForEachKey forEachKey) {
        std::lock_guard<std::mutex> lock(mutex);
        nWritesUnderWay++;
        nGeneration++;
        forEachKey([this](const std::string& key) {
            ForgetAbsence(HashOfKey(key));
            if (fEveryRecordWritten && !written.Add(HashOfKey(key))) fEveryRecordWritten = false;
        });
    }
    void EndWrites() {
        std::lock_guard<std::mutex> lock(mutex);
        nGeneration++;
        nWritesUnderWay--;
    }
    // Of vKeys, those worth looking up (neither the record nor its absence in memory), in
    // vWanted; false when a write is under way, whose answers could not be kept.
    bool BeginAbsenceLookUp(const std::vector<std::string>& vKeys, std::vector<const std::string*>& vWanted,
                            uint64_t* pnGeneration) {
        vWanted.clear();
        std::lock_guard<std::mutex> lock(mutex);
        if (nWritesUnderWay > 0) return false;
        for (const std::string& key : vKeys)
            if (Lookup(HashOfKey(key)) == nullptr && !KnownAbsent(HashOfKey(key))) vWanted.push_back(&key);
        *pnGeneration = nGeneration;
        return true;
    }
    // Keeps the absences of vAbsent, all looked up since BeginAbsenceLookUp gave
    // nLookUpGeneration; false, keeping none, when a write began since: they may be stale.
    bool KeepAbsences(const std::vector<const std::string*>& vAbsent, uint64_t nLookUpGeneration) {
        std::lock_guard<std::mutex> lock(mutex);
        if (nWritesUnderWay > 0 || nGeneration != nLookUpGeneration) return false;
        if (vAbsences.empty() && !vAbsent.empty()) vAbsences.resize(kAbsenceSets);
        for (const std::string* pkey : vAbsent) {
            const unsigned char* hash = HashOfKey(*pkey);
            AbsenceSet& set = vAbsences[SetOf(hash) & (kAbsenceSets - 1)];
            size_t nWay = set.nNext;
            for (size_t i = 0; i < kWays; i++)
                if (!(set.nValid & (1u << i))) nWay = i;
            if (nWay == set.nNext) set.nNext = (unsigned char)((set.nNext + 1) % kWays);
            std::memcpy(set.hash[nWay], hash, 32);
            set.nValid |= (unsigned char)(1u << nWay);
        }
        return true;
    }

private:
    // 131,072 records of up to six outputs (12 bytes each beside the 13 of the position and
    // the count) in 16 MiB, taken at the first store: the records of some twenty thousand
    // blocks of several payments each, so that a spend of an output that young finds its
    // record without a read of the database.
    static constexpr size_t kWays = 4;
    static constexpr size_t kSets = 32768;
    static constexpr size_t kMaxValue = 86;
    struct Slot {
        unsigned char hash[32];
        uint64_t nStamp = 0;  // order of the stores; 0: empty
        unsigned char nLen = 0;
        unsigned char value[kMaxValue];
    };
    static_assert(sizeof(Slot) == 128, "two cache lines a record");

    // The transaction hash of a key: the table hashes its 32 bytes, not the whole string.
    static const unsigned char* HashOfKey(const std::string& key) { return (const unsigned char*)key.data() + 3; }
    // Eight of the hash's bytes mixed with a secret drawn at start: transaction hashes can
    // be ground, so that many of them fall into one set, only by someone who knows it.
    size_t SetOf(const unsigned char* hash) const {
        uint64_t a, b;
        std::memcpy(&a, hash, 8);
        std::memcpy(&b, hash + 8, 8);
        const unsigned __int128 m = (unsigned __int128)(a ^ nSecret) * (b | 1);
        return (size_t)((uint64_t)m ^ (uint64_t)(m >> 64)) & (kSets - 1);
    }
    // Under mutex.
    Slot* Lookup(const unsigned char* hash) {
        if (vSlots.empty()) return nullptr;
        Slot* set = &vSlots[SetOf(hash) * kWays];
        for (size_t i = 0; i < kWays; i++)
            if (set[i].nStamp != 0 && std::memcmp(set[i].hash, hash, 32) == 0) return &set[i];
        return nullptr;
    }

    struct AbsenceSet {
        unsigned char hash[kWays][32];
        unsigned char nValid = 0;  // a bit per way
        unsigned char nNext = 0;   // the way a full set gives up next
    };
    // 16,384 absences: the transactions of the blocks within a look-ahead's reach.
    static constexpr size_t kAbsenceSets = 4096;
    // Under mutex.
    AbsenceSet* FindAbsenceSet(const unsigned char* hash) {
        return vAbsences.empty() ? nullptr : &vAbsences[SetOf(hash) & (kAbsenceSets - 1)];
    }
    const unsigned char* FindAbsence(const unsigned char* hash) {
        AbsenceSet* set = FindAbsenceSet(hash);
        if (set == nullptr) return nullptr;
        for (size_t i = 0; i < kWays; i++)
            if ((set->nValid & (1u << i)) && std::memcmp(set->hash[i], hash, 32) == 0) return set->hash[i];
        return nullptr;
    }
    void ForgetAbsence(const unsigned char* hash) {
        AbsenceSet* set = FindAbsenceSet(hash);
        if (set == nullptr) return;
        for (size_t i = 0; i < kWays; i++)
            if ((set->nValid & (1u << i)) && std::memcmp(set->hash[i], hash, 32) == 0)
                set->nValid &= (unsigned char)~(1u << i);
    }

    // Under mutex: an absence noted ahead, or a key never written to an index that held no
    // record when it opened.
    bool KnownAbsent(const unsigned char* hash) {
        return FindAbsence(hash) != nullptr || (fEveryRecordWritten && !written.MayContain(hash));
    }

    const uint64_t nSecret = [] {
        uint64_t n;
        GetRandBytes((unsigned char*)&n, sizeof(n));
        return n;
    }();
    std::mutex mutex;
    bool fEveryRecordWritten = false;
    TxHashFilter written{nSecret ^ 0x5bd1e9955bd1e995ull};
    std::vector<Slot> vSlots;  // kSets sets of kWays places, or none before the first store
    uint64_t nLastStamp = 0;
    std::vector<AbsenceSet> vAbsences;  // kAbsenceSets sets, or none before the first absence
    uint64_t nGeneration = 0;           // moves at every begin and end of a write
    int nWritesUnderWay = 0;
};

// Never destroyed: reads may come while the process exits.
RecentTxRecords& TheRecentTxRecords() {
    static RecentTxRecords* const recent = new RecentTxRecords();
    return *recent;
}

// Whether the committed database holds no ("tx", hash) record: the keys of that family all
// start with the serialised string "tx", its size byte first.
bool HoldsNoTxRecord(leveldb::DB* db) {
    if (db == nullptr) return false;
    leveldb::ReadOptions options;
    options.verify_checksums = true;
    options.fill_cache = false;
    std::unique_ptr<leveldb::Iterator> it(db->NewIterator(options));
    const std::string strPrefix("\x02tx", 3);
    it->Seek(strPrefix);
    if (it->Valid()) return !it->key().starts_with(strPrefix);
    return it->status().ok();
}

// See CTxDB::NoteIndexOutOfMemory.
leveldb::Status IndexOutOfMemory() {
    // First, allocating nothing: no write may follow this one into the database.
    fIndexHandleUnsound = true;
    const bool fFirst = !fIndexWriteFailed.exchange(true);
    if (fFirst) {
        fShutdown = true;
        WakeShutdownSleepers();
    }
    try {
        if (fFirst) {
            const std::string strMessage =
                _("Error: Out of memory in the block index database. mosVantrel stops so that the index is not "
                  "damaged; start it again once memory is free.");
            SetMiscWarning(strMessage);
            OutputDebugStringF("*** %s\n", strMessage.c_str());
            uiInterface.ThreadSafeMessageBox(strMessage, "mosVantrel", STYLE_ERROR);
        }
    } catch (const std::bad_alloc&) {
        fputs("*** Error: Out of memory in the block index database; stopping.\n", stderr);
    }
    if (fFirst) StartShutdown();
    return leveldb::Status::IOError("out of memory");
}

// The commits of the shared handle made durable: the block files first, as the records point
// into them, then leveldb's log, by an empty write that syncs it (leveldb syncs nothing of
// its own before its memory table fills). False, logged, when the handle is closed, takes no
// writes or a sync failed.
bool SyncSharedHandle() {
    if (txdb == nullptr || fIndexHandleUnsound || fIndexWriteFailed) return false;
    if (!CommitWrittenBlockFiles()) return error("SyncIndexDatabase() : the block files could not be synced");
    leveldb::WriteOptions options;
    options.sync = true;
    leveldb::WriteBatch nothing;
    leveldb::Status status;
    try {
        status = txdb->Write(options, &nothing);
    } catch (const std::bad_alloc&) {
        status = IndexOutOfMemory();
    }
    if (!status.ok()) return error("SyncIndexDatabase() : %s", status.ToString().c_str());
    return true;
}

void CloseSharedHandleOnly() {
    // A close is where the caller takes the index for stored: an import that ends, a test.
    SyncSharedHandle();
    if (fIndexHandleUnsound.exchange(false)) {
        // Left open, with the cache and filter it may still use: what it committed is in its
        // log, which the next open reads, and the process ends soon.
        OutputDebugStringF("CloseIndexDatabase: the index handle is left open after it ran out of memory\n");
        txdbCache = nullptr;
        txdbFilterPolicy = nullptr;
    } else {
        delete txdb;
    }
    txdb = nullptr;
    // A new handle writes a log of its own, after what the old one left.
    fIndexWriteFailed = false;
    fDamagedStoreStop = false;
    // The next handle may open another directory or a rebuilt index.
    TheRecentTxRecords().Clear();
}

// Prepares the index directory (wiping it and the block files first when asked) and opens
// the shared handle with the options.
void init_blockindex(leveldb::Options& options, bool fRemoveOld) {
    fs::path directory = IndexDirectoryPath();

    if (fRemoveOld) {
        // The block files are only reachable through the index, so they go with it. The
        // walk stops at the first gap: files past it were never written by this numbering.
        // They go first: a start-up ended half-way leaves the old index, which is wiped
        // again, never block files without an index, which stop the next start-up.
        for (unsigned int nFile = 1;; nFile++) {
            fs::path blockFile = BlockFilePath(nFile);
            if (!fs::exists(blockFile)) break;
            fs::remove(blockFile);
        }
        fs::remove_all(directory);
    }

    fs::create_directory(directory);
    OutputDebugStringF("Opening LevelDB in %s\n", directory.string().c_str());
    leveldb::Status status = leveldb::DB::Open(options, directory.string(), &txdb);
    if (!status.ok()) {
        txdb = nullptr;
        if (status.IsCorruption()) {
            OutputDebugStringF("LevelDB open failure: %s\n", status.ToString().c_str());
            throw BlockStoreDamaged(BlockStoreDamaged::INDEX, directory, "it is damaged");
        }
        throw std::runtime_error(strprintf("init_blockindex(): error opening database environment %s",
                                           status.ToString().c_str()));
    }
}

}  // namespace

BlockStoreDamaged::BlockStoreDamaged(Kind kindIn, const fs::path& pathIn, const std::string& strReasonIn)
    : std::runtime_error((kindIn == INDEX ? "block index database " : "block file ") + pathIn.string() + ": " +
                         strReasonIn),
      kind(kindIn), path(pathIn), strReason(strReasonIn) {}

fs::path IndexDirectoryPath() { return GetDataDir() / kIndexDirectory; }

std::string DamagedBlockStoreMessage(const BlockStoreDamaged& e) {
    if (e.kind == BlockStoreDamaged::BLOCK_FILE)
        return strprintf(_("The block file %s is damaged: %s. Restore the data directory from a backup, or remove "
                           "the block files (blk0001.dat and the following ones) together with the block index "
                           "database %s, so that the block chain is downloaded again.").c_str(),
                         e.path.string().c_str(), e.strReason.c_str(), IndexDirectoryPath().string().c_str());
    return strprintf(_("The block index database %s cannot be used: %s. Restore the data directory from a backup, "
                       "or remove %s together with the block files (blk0001.dat and the following ones), so that "
                       "the block chain is downloaded again.").c_str(),
                     e.path.string().c_str(), e.strReason.c_str(), e.path.string().c_str());
}

void StopForDamagedStore(const BlockStoreDamaged& damage) {
    if (fDamagedStoreStop.exchange(true)) return;
    const std::string strMessage = DamagedBlockStoreMessage(damage);
    SetMiscWarning(strMessage);
    OutputDebugStringF("*** %s\n", strMessage.c_str());
    uiInterface.ThreadSafeMessageBox(strMessage, "mosVantrel", STYLE_ERROR);
    StartShutdown();
}

BlockStoreDamaged CTxDB::DamageFound() const {
    if (nDamagedBlockFile >= 0)
        return BlockStoreDamaged(BlockStoreDamaged::BLOCK_FILE, BlockFilePath((unsigned int)nDamagedBlockFile),
                                 strDamage);
    return BlockStoreDamaged(BlockStoreDamaged::INDEX, IndexDirectoryPath(), "a record could not be read");
}

// leveldb takes a directory without a CURRENT file for a new database and begins one
// without a word. Beside block files that is the stored chain's index lost or damaged, and
// a new one would start the chain again after the old blocks; so nothing is opened then.
void CheckIndexBesideBlockFiles() {
    if (txdb) return;
    const fs::path directory = IndexDirectoryPath();
    if (fs::exists(directory / "CURRENT")) return;
    boost::system::error_code ec;
    const uintmax_t nBlockFileSize = fs::file_size(BlockFilePath(1), ec);
    if (ec || nBlockFileSize == 0) return;  // a fresh data directory
    const bool fSomethingLeft = fs::is_directory(directory, ec) && !fs::is_empty(directory, ec);
    throw BlockStoreDamaged(BlockStoreDamaged::INDEX, directory,
                            fSomethingLeft ? "its CURRENT file is missing"
                                           : "it is missing while the block files are still there");
}

// -dbcache in bytes. The product is formed in 64 bits; the clamp keeps a typo (or a value
// that overflowed the old 32-bit product) from turning into no cache or an absurd one.
size_t IndexCacheBytes() {
    int64_t nCacheMiB = GetArg("-dbcache", nDefaultDbCache);
    if (nCacheMiB < nMinDbCache || nCacheMiB > nMaxDbCache) {
        int64_t nClamped = nCacheMiB < nMinDbCache ? nMinDbCache : nMaxDbCache;
        OutputDebugStringF("-dbcache=%lld MiB is outside %lld..%lld MiB, using %lld MiB\n",
                           (long long)nCacheMiB, (long long)nMinDbCache, (long long)nMaxDbCache,
                           (long long)nClamped);
        nCacheMiB = nClamped;
    }
    return (size_t)nCacheMiB * 1048576;
}

bool SyncIndexDatabase() { return SyncSharedHandle(); }

void CloseIndexDatabase() {
    CloseSharedHandleOnly();
    delete txdbCache;
    txdbCache = nullptr;
    delete txdbFilterPolicy;
    txdbFilterPolicy = nullptr;
}

void CBatchScanner::Put(const leveldb::Slice& key, const leveldb::Slice& value) {
    if (key.ToString() == needle) {
        foundEntry = true;
        *deleted = false;
        *foundValue = value.ToString();
    }
}

void CBatchScanner::Delete(const leveldb::Slice& key) {
    if (key.ToString() == needle) {
        foundEntry = true;
        *deleted = true;
    }
}

void OverlayBatch::FoldRecent() {
    for (auto& [strKey, recent] : vRecent) overlay.insert_or_assign(std::move(strKey), std::move(recent));
    vRecent.clear();
}

void OverlayBatch::Keep(std::string key, Entry entry) {
    for (auto& [strKey, recent] : vRecent) {
        if (strKey == key) {
            recent = std::move(entry);
            return;
        }
    }
    if (vRecent.capacity() == 0) vRecent.reserve(nMaxRecent);
    if (vRecent.size() == nMaxRecent) FoldRecent();
    vRecent.emplace_back(std::move(key), std::move(entry));
}

void OverlayBatch::Put(std::string key, std::string value) { Keep(std::move(key), Entry{false, std::move(value)}); }

void OverlayBatch::Delete(std::string key) { Keep(std::move(key), Entry{true, std::string()}); }

void OverlayBatch::BuildBatch(leveldb::WriteBatch& batch) {
    // A key may be in the map and in the newer list: folded first, it is in the map once.
    if (!overlay.empty()) FoldRecent();
    ForEachLatest([&](const std::string& key, const std::string* pvalue) {
        if (pvalue)
            batch.Put(key, *pvalue);
        else
            batch.Delete(key);
    });
}

bool OverlayBatch::Lookup(const std::string& key, std::string* pvalue, bool* pfDeleted) const {
    const Entry* pentry = nullptr;
    for (auto it = vRecent.rbegin(); it != vRecent.rend() && pentry == nullptr; ++it)
        if (it->first == key) pentry = &it->second;
    if (pentry == nullptr) {
        auto it = overlay.find(key);
        if (it == overlay.end()) return false;
        pentry = &it->second;
    }
    *pfDeleted = pentry->fDeleted;
    if (!pentry->fDeleted) *pvalue = pentry->value;
    return true;
}

CTxDB::CTxDB(const char* pszMode)
    : pIndexDb(nullptr), activeBatch(nullptr), fReadOnlyMode(true), nIndexVersion(0) {
    assert(pszMode);
    fReadOnlyMode = !strchr(pszMode, '+') && !strchr(pszMode, 'w');

    if (txdb) {
        pIndexDb = txdb;
        return;
    }

    const bool fCreate = strchr(pszMode, 'c') != nullptr;
    if (!txdbCache) txdbCache = leveldb::NewLRUCache(IndexCacheBytes());
    if (!txdbFilterPolicy) txdbFilterPolicy = leveldb::NewBloomFilterPolicy(10);
    // Only the opening object needs the options: kept out of the object, every other
    // CTxDB (several per connected block) is a few pointers to set up.
    leveldb::Options dbOptions;
    dbOptions.block_cache = txdbCache;
    dbOptions.filter_policy = txdbFilterPolicy;
    dbOptions.create_if_missing = fCreate;
    // Checksums of the log replayed at open and of each table's index and filter blocks are
    // checked too: a damaged record there would otherwise be dropped, or misplace whole
    // ranges of keys, without a word.
    dbOptions.paranoid_checks = true;
    dbOptions.env = BlockFilesFirst(pIndexEnvironment != nullptr ? pIndexEnvironment : leveldb::Env::Default());

    // A failed open must not leave a half-open shared handle behind.
    auto openShared = [this, &dbOptions](bool fRemoveOld) {
        try {
            init_blockindex(dbOptions, fRemoveOld);
        } catch (...) {
            CloseIndexDatabase();
            throw;
        }
        pIndexDb = txdb;
    };
    openShared(false);

    if (Exists(std::string("version"))) {
        nIndexVersion = 0;
        if (!Read(std::string("version"), nIndexVersion) && HadReadFailure()) {
            // An unreadable version is no old version: taken for one, it would wipe the
            // index and every block file.
            pIndexDb = nullptr;
            CloseIndexDatabase();
            throw BlockStoreDamaged(BlockStoreDamaged::INDEX, IndexDirectoryPath(), "it is damaged");
        }
        OutputDebugStringF("Transaction index version is %d\n", nIndexVersion);

        if (nIndexVersion < DATABASE_VERSION) {
            if (!fCreate) {
                // A diagnostic or read-only open must never destroy the chain data; only the
                // start-up open, which may create, rebuilds the index.
                OutputDebugStringF("Required index version is %d, not rebuilding the index without create mode\n",
                                   DATABASE_VERSION);
                pIndexDb = nullptr;
                CloseIndexDatabase();
                throw std::runtime_error(strprintf("CTxDB() : index version %d is older than the required %d",
                                                   nIndexVersion, DATABASE_VERSION));
            }
            OutputDebugStringF("Required index version is %d, removing old database\n", DATABASE_VERSION);
            CloseSharedHandleOnly();
            pIndexDb = nullptr;
            TxnDiscard();
            openShared(true);
            WriteVersion(DATABASE_VERSION);
        }
    } else if (fCreate) {
        WriteVersion(DATABASE_VERSION);
    }

    if (HoldsNoTxRecord(txdb)) TheRecentTxRecords().BeginNotingEveryRecord();
    OutputDebugStringF("Opened LevelDB successfully\n");
}

bool CTxDB::WriteVersion(int nVersion) {
    // The opening object may be read-only; the version record is written all the same.
    bool fReadOnlySaved = fReadOnlyMode;
    fReadOnlyMode = false;
    bool fOk = Write(std::string("version"), nVersion);
    fReadOnlyMode = fReadOnlySaved;
    return fOk;
}

void CTxDB::Close() {
    TxnDiscard();
    CloseIndexDatabase();
    pIndexDb = nullptr;
}

bool CTxDB::TxnBegin() {
    assert(!activeBatch);
    if (activeBatch) return false;
    activeBatch = new OverlayBatch();
    if (pCarriedBlockIndex) {
        if (!WriteBlockIndex(*pCarriedBlockIndex)) {
            TxnDiscard();
            return false;
        }
        fCarriedInBatch = true;
    }
    return true;
}

void CTxDB::CarryBlockIndexIntoNextTxn(const CDiskBlockIndex& blockindex) {
    pCarriedBlockIndex.reset(new CDiskBlockIndex(blockindex));
    fCarriedInBatch = false;
}

bool CTxDB::WriteCarriedBlockIndex() {
    if (!pCarriedBlockIndex) return true;
    if (!TxnBegin()) return false;
    return TxnCommit();
}

bool CTxDB::TxnCommit() {
    assert(activeBatch);
    if (!activeBatch) return false;
    RecentTxRecords& recent = TheRecentTxRecords();
    recent.BeginWrites([&](auto note) {
        activeBatch->ForEachLatest([&](const std::string& key, const std::string*) {
            if (RecentTxRecords::IsTxKey(key)) note(key);
        });
    });
    // Whichever way this ends, the write is over for the look-ups that wait on it.
    struct WritesEnd {
        RecentTxRecords& recent;
        ~WritesEnd() { recent.EndWrites(); }
    } writesEnd{recent};
    leveldb::WriteBatch batch;
    activeBatch->BuildBatch(batch);
    leveldb::Status status = leveldb::Status::IOError("index database is closed");
    const bool fWritten = pIndexDb != nullptr && TakesWrites();
    if (fWritten)
        status = WriteGuarded([&] { return pIndexDb->Write(leveldb::WriteOptions(), &batch); });
    else if (pIndexDb)
        status = leveldb::Status::IOError("index database takes no writes after a failed one");
    activeBatch->ForEachLatest([&](const std::string& key, const std::string* pvalue) {
        if (!RecentTxRecords::IsTxKey(key)) return;
        if (status.ok() && pvalue) {
            try {
                recent.Store(key, *pvalue);
                return;
            } catch (const std::bad_alloc&) {
                // Not kept, and no older value kept may answer for the record either.
            }
        }
        recent.Drop(key);
    });
    delete activeBatch;
    activeBatch = nullptr;
    if (status.ok() && fCarriedInBatch) pCarriedBlockIndex.reset();
    fCarriedInBatch = false;
    if (!status.ok()) {
        OutputDebugStringF("LevelDB batch commit failure: %s\n", status.ToString().c_str());
        if (fWritten) NoteWriteFailure(status);
        return false;
    }
    return true;
}

bool CTxDB::TakesWrites() {
    if (!fIndexWriteFailed) return true;
    OutputDebugStringF("CTxDB : a write refused: the index database takes none after a failed one\n");
    return false;
}

void CTxDB::NoteWriteFailure(const leveldb::Status& status) {
    if (fIndexWriteFailed.exchange(true)) return;
    // Mostly a full disk, whose own warning then stops the node; any other cause gets a
    // message of its own.
    if (!CheckDiskSpaceAfterFailedWrite()) return;
    fShutdown = true;
    WakeShutdownSleepers();
    const std::string strMessage =
        strprintf(_("Error: The block index database could not be written (%s). mosVantrel stops so that the "
                    "index is not damaged; start it again once the cause is mended.")
                      .c_str(),
                  status.ToString().c_str());
    SetMiscWarning(strMessage);
    OutputDebugStringF("*** %s\n", strMessage.c_str());
    uiInterface.ThreadSafeMessageBox(strMessage, "mosVantrel", STYLE_ERROR);
    StartShutdown();
}

leveldb::Status CTxDB::NoteIndexOutOfMemory() { return IndexOutOfMemory(); }

void SetIndexEnvironmentForTests(leveldb::Env* env) { pIndexEnvironment = env; }

void CTxDB::TxnDiscard() {
    delete activeBatch;
    activeBatch = nullptr;
    fCarriedInBatch = false;
}

bool CTxDB::ScanBatch(const std::string& key, std::string* value, bool* deleted) const {
    assert(activeBatch);
    *deleted = false;
    if (!activeBatch) return false;
    return activeBatch->Lookup(key, value, deleted);
}

leveldb::Iterator* CTxDB::NewIterator(bool fFillCache) {
    assert(pIndexDb);
    leveldb::ReadOptions options = CheckedReadOptions();
    options.fill_cache = fFillCache;
    return pIndexDb->NewIterator(options);
}

bool CTxDB::ReadTxIndex(uint256 hash, CTxIndex& txindex) {
    txindex.SetNull();
    return Read(std::make_pair(std::string("tx"), hash), txindex);
}

bool CTxDB::UpdateTxIndex(uint256 hash, const CTxIndex& txindex) {
    return Write(std::make_pair(std::string("tx"), hash), txindex);
}

bool CTxDB::AddTxIndex(const CTransaction& tx, const CDiskTxPos& pos, int /*nHeight*/) {
    CTxIndex txindex(pos, tx.vout.size());
    return Write(std::make_pair(std::string("tx"), tx.GetHash()), txindex);
}

bool CTxDB::EraseTxIndex(const CTransaction& tx) {
    return Erase(std::make_pair(std::string("tx"), tx.GetHash()));
}

bool CTxDB::ContainsTx(uint256 hash) {
    return Exists(std::make_pair(std::string("tx"), hash));
}

bool CTxDB::ReadDiskTx(uint256 hash, CTransaction& tx, CTxIndex& txindex) {
    tx.SetNull();
    if (!ReadTxIndex(hash, txindex)) return false;
    return tx.ReadFromDisk(txindex.pos);
}

bool CTxDB::ReadDiskTx(uint256 hash, CTransaction& tx) {
    CTxIndex txindex;
    return ReadDiskTx(hash, tx, txindex);
}

bool CTxDB::ReadDiskTx(COutPoint outpoint, CTransaction& tx, CTxIndex& txindex) {
    return ReadDiskTx(outpoint.hash, tx, txindex);
}

bool CTxDB::ReadDiskTx(COutPoint outpoint, CTransaction& tx) {
    CTxIndex txindex;
    return ReadDiskTx(outpoint.hash, tx, txindex);
}

bool CTxDB::WriteBlockIndex(const CDiskBlockIndex& blockindex) {
    // Hashing first also fills the record's cached hash, which is stored with it.
    uint256 hash = blockindex.GetBlockHash();
    return Write(std::make_pair(std::string("blockindex"), hash), blockindex);
}

bool CTxDB::ReadHashBestChain(uint256& hashBestChain) {
    return Read(std::string("hashBestChain"), hashBestChain);
}

bool CTxDB::WriteHashBestChain(uint256 hashBestChain) {
    return Write(std::string("hashBestChain"), hashBestChain);
}

bool CTxDB::ReadBestInvalidTrust(CBigNum& bnBestInvalidTrust) {
    return Read(std::string("bnBestInvalidTrust"), bnBestInvalidTrust);
}

bool CTxDB::WriteBestInvalidTrust(CBigNum bnBestInvalidTrust) {
    return Write(std::string("bnBestInvalidTrust"), bnBestInvalidTrust);
}

bool CTxDB::ReadSyncCheckpoint(uint256& hashCheckpoint) {
    return Read(std::string("hashSyncCheckpoint"), hashCheckpoint);
}

bool CTxDB::WriteSyncCheckpoint(uint256 hashCheckpoint) {
    return Write(std::string("hashSyncCheckpoint"), hashCheckpoint);
}

bool CTxDB::ReadCheckpointPubKey(std::string& strPubKey) {
    return Read(std::string("strCheckpointPubKey"), strPubKey);
}

bool CTxDB::WriteCheckpointPubKey(const std::string& strPubKey) {
    return Write(std::string("strCheckpointPubKey"), strPubKey);
}

bool CTxDB::FindRecentRecord(const std::string& key, std::string* pvalue, bool* pfKnownAbsent) {
    return RecentTxRecords::IsTxKey(key) && TheRecentTxRecords().Find(key, pvalue, pfKnownAbsent);
}

void CTxDB::NoteDirectWriteBegins(const std::string& key) {
    if (!RecentTxRecords::IsTxKey(key)) return;
    TheRecentTxRecords().BeginWrites([&](auto note) { note(key); });
}

void CTxDB::NoteDirectWrite(const std::string& key, const std::string* pvalue, bool fOk) {
    if (!RecentTxRecords::IsTxKey(key)) return;
    if (fOk && pvalue)
        TheRecentTxRecords().Store(key, *pvalue);
    else
        TheRecentTxRecords().Drop(key);
    TheRecentTxRecords().EndWrites();
}

void LookUpAbsentTxRecordsAhead(const std::vector<uint256>& vHashes) {
    RecentTxRecords& recent = TheRecentTxRecords();
    // The keys as CTxDB lays them out: ("tx", hash).
    std::vector<std::string> vKeys;
    vKeys.reserve(vHashes.size());
    for (const uint256& hash : vHashes) {
        vKeys.emplace_back();
        CStringWriter(vKeys.back(), SERIAL_DISK, SERIAL_DEFAULT_VERSION) << std::make_pair(std::string("tx"), hash);
    }
    // A block's keys together, one lock on each side of their reads: the connecting thread
    // takes the same lock for every record it reads or stores. It commits a block every
    // fraction of a millisecond, and answers that a commit overlapped are not kept; a few
    // tries get most of them through.
    std::vector<const std::string*> vWanted, vAbsent;
    std::string strValue;
    for (int nTry = 0; nTry < 4; nTry++) {
        uint64_t nGeneration = 0;
        if (!recent.BeginAbsenceLookUp(vKeys, vWanted, &nGeneration)) {
            std::this_thread::yield();
            continue;
        }
        if (vWanted.empty()) return;
        leveldb::DB* const db = txdb;
        if (db == nullptr) return;
        vAbsent.clear();
        try {
            for (const std::string* pkey : vWanted)
                if (db->Get(leveldb::ReadOptions(), *pkey, &strValue).IsNotFound()) vAbsent.push_back(pkey);
        } catch (const std::bad_alloc&) {
            IndexOutOfMemory();
            throw;
        }
        if (recent.KeepAbsences(vAbsent, nGeneration)) return;
    }
}

bool IndexKnowsEveryTxRecord() { return TheRecentTxRecords().NotesEveryRecord(); }
