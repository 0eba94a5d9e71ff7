// Loading the block index. See loadindex.h for the contract.
#include "chain/loadindex.h"
#include "primitives/loghash.h"

#include <algorithm>
#include <condition_variable>
#include <cstdio>
#include <cstring>
#include <deque>
#include <exception>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <unordered_set>
#include <utility>
#include <vector>

#include <boost/filesystem/operations.hpp>

#include "chain/bestchain.h"
#include "chain/blockfile.h"
#include "chain/blockindex.h"
#include "chain/chainstate.h"
#include "chain/genesis.h"
#include "chain/stakemodifier.h"
#include "chain/syncpoint.h"
#include "chain/txdb.h"
#include "primitives/block.h"
#include "support/bignum.h"
#include "support/globals.h"
#include "support/logging.h"
#include "support/options.h"
#include "support/serialize.h"
#include "support/streams.h"
#include "support/strencodings.h"
#include "support/sync.h"

namespace {

BlockIndexWalkObserver walkObserver = nullptr;

// What a record gives an entry, beside its links; nChainTrust carries the block's own trust
// until the trust pass adds the chain's.
void CopyRecordFields(const CBlockIndex& from, CBlockIndex& to) {
    to.nFile = from.nFile;
    to.nBlockPos = from.nBlockPos;
    to.nHeight = from.nHeight;
    to.nMint = from.nMint;
    to.nMoneySupply = from.nMoneySupply;
    to.nFlags = from.nFlags;
    to.nStakeModifier = from.nStakeModifier;
    to.prevoutStake = from.prevoutStake;
    to.nStakeTime = from.nStakeTime;
    to.hashProof = from.hashProof;
    to.nVersion = from.nVersion;
    to.hashMerkleRoot = from.hashMerkleRoot;
    to.nTime = from.nTime;
    to.nBits = from.nBits;
    to.nNonce = from.nNonce;
    to.nChainTrust = from.nChainTrust;
}

// A record as the reader thread decodes it: its header's hash, its neighbours' hashes and
// a new entry holding its fields (owned until taken), or the failure to decode it.
struct DecodedRecord {
    uint256 hash;
    uint256 hashPrev;
    uint256 hashNext;
    CBlockIndex* pindex = nullptr;
    std::exception_ptr error;
};

// The entries of one record walk, found by hash while the records are read. They join
// mapBlockIndex once the walk is over: an open-addressing table of small slots spares the
// walk the map's node allocations. Stakes join setStakeSeen then, in the set's order, so
// that each insertion lands at the set's end.
class WalkEntries {
public:
    WalkEntries() : vSlots(8192) { vEntries.reserve(4096); }
    ~WalkEntries() {
        for (CBlockIndex* pindex : vSpare) delete pindex;
    }
    WalkEntries(const WalkEntries&) = delete;
    WalkEntries& operator=(const WalkEntries&) = delete;

    // The entry a record describes, given as a new entry filled from the record (taken
    // over): it becomes the entry of hash, or, when hash is named already, its record's
    // fields are copied into that entry and it is kept for the next new one.
    CBlockIndex* Recorded(const uint256& hash, CBlockIndex* pindexFilled) {
        const size_t nEntriesBefore = vEntries.size();
        pSupplied = pindexFilled;
        Entry& entry = Find(hash);
        pSupplied = nullptr;
        entry.fRecorded = true;
        if (vEntries.size() == nEntriesBefore) {
            CopyRecordFields(*pindexFilled, *entry.pindex);
            vSpare.push_back(pindexFilled);
        }
        return entry.pindex;
    }

    // The entry a record names as a neighbour; null for the zero hash.
    CBlockIndex* Named(const uint256& hash) {
        if (hash == 0) return nullptr;
        return Find(hash).pindex;
    }

    void StakeSeen(const COutPoint& prevout, unsigned int nTime) { vStakes.emplace_back(prevout, nTime); }

    // Ends the walk: from here on the entries are only read, and Publish may run on
    // another thread while the caller works on the entries themselves (not their hashes).
    void Seal() {
        vSlots.clear();
        vSlots.shrink_to_fit();
        for (const Entry& entry : vEntries)
            if (!entry.fRecorded) setNamedOnly.insert(entry.pindex);
    }

    // The block trust the records left in nChainTrust goes, for a load that ends before
    // the trust pass; after Seal.
    void ForgetBlockTrust() {
        for (const Entry& entry : vEntries) entry.pindex->nChainTrust = 0;
    }

    // Every entry, in no particular order; after Seal.
    std::vector<CBlockIndex*> All() const {
        std::vector<CBlockIndex*> vAll;
        vAll.reserve(vEntries.size());
        for (const Entry& entry : vEntries) vAll.push_back(entry.pindex);
        return vAll;
    }

    // Read from a record, as opposed to only named by one; after Seal.
    bool IsRecorded(const CBlockIndex* pindex) const { return setNamedOnly.empty() || setNamedOnly.count(pindex) == 0; }

    // Moves every entry into mapBlockIndex (keying its hash pointer there) and every stake
    // into setStakeSeen; after Seal, once.
    void Publish() {
        PublishEntries();
        PublishStakes();
    }
    // The two halves of Publish, each on a thread of its own if need be.
    void PublishEntries() {
        mapBlockIndex.reserve(mapBlockIndex.size() + vEntries.size());
        for (const Entry& entry : vEntries) {
            auto mi = mapBlockIndex.emplace(entry.hash, entry.pindex).first;
            mi->second->phashBlock = &mi->first;
        }
    }
    void PublishStakes() {
        // The set's order, with the outpoint hash's top 64 bits compared first.
        std::vector<std::pair<uint64_t, const std::pair<COutPoint, unsigned int>*>> vStakesSorted;
        vStakesSorted.reserve(vStakes.size());
        for (const auto& stake : vStakes) vStakesSorted.emplace_back(stake.first.hash.Get64(3), &stake);
        std::sort(vStakesSorted.begin(), vStakesSorted.end(), [](const auto& a, const auto& b) {
            return a.first != b.first ? a.first < b.first : *a.second < *b.second;
        });
        for (const auto& item : vStakesSorted) setStakeSeen.insert(setStakeSeen.end(), *item.second);
    }

private:
    struct Entry {
        uint256 hash;
        CBlockIndex* pindex;
        bool fRecorded;
    };
    // An entry's number + 1 (0: free) and 32 more bits of its hash, so that a probe
    // rarely reads an entry it does not want.
    struct Slot {
        uint32_t nEntry = 0;
        uint32_t nTag = 0;
    };

    // Block hashes are uniform in their low bits: the first 32 place a slot, the next 32
    // tag it.
    static size_t Home(const uint256& hash, size_t mask) { return (size_t)hash.Get32(0) & mask; }

    size_t Probe(const uint256& hash) const {
        const size_t mask = vSlots.size() - 1;
        const uint32_t nTag = hash.Get32(1);
        size_t i = Home(hash, mask);
        // The bytes compared at once: a matching tag nearly always means the same hash,
        // which the word-by-word comparison would walk through whole.
        while (vSlots[i].nEntry &&
               (vSlots[i].nTag != nTag ||
                std::memcmp(vEntries[vSlots[i].nEntry - 1].hash.begin(), hash.begin(), sizeof(uint256)) != 0))
            i = (i + 1) & mask;
        return i;
    }

    // The entry of hash, a new empty one when it had none.
    Entry& Find(const uint256& hash) {
        size_t i = Probe(hash);
        if (vSlots[i].nEntry) return vEntries[vSlots[i].nEntry - 1];
        // At most half full, so that probe runs stay short.
        if (2 * (vEntries.size() + 1) > vSlots.size()) {
            std::vector<Slot> vGrown(2 * vSlots.size());
            const size_t mask = vGrown.size() - 1;
            for (const Slot& slot : vSlots) {
                if (!slot.nEntry) continue;
                size_t j = Home(vEntries[slot.nEntry - 1].hash, mask);
                while (vGrown[j].nEntry) j = (j + 1) & mask;
                vGrown[j] = slot;
            }
            vSlots.swap(vGrown);
            i = Probe(hash);
        }
        CBlockIndex* pindexNew = pSupplied;
        if (pindexNew == nullptr && !vSpare.empty()) {
            pindexNew = vSpare.back();
            vSpare.pop_back();
            *pindexNew = CBlockIndex();
        }
        if (pindexNew == nullptr) pindexNew = new CBlockIndex();
        vEntries.push_back(Entry{hash, pindexNew, false});
        vSlots[i].nEntry = (uint32_t)vEntries.size();
        vSlots[i].nTag = hash.Get32(1);
        return vEntries.back();
    }

    std::vector<Slot> vSlots;  // a power of two in size
    std::vector<Entry> vEntries;
    CBlockIndex* pSupplied = nullptr;  // the entry Find makes next, when given
    std::vector<CBlockIndex*> vSpare;  // filled entries whose hash had one already
    std::unordered_set<const CBlockIndex*> setNamedOnly;
    std::vector<std::pair<COutPoint, unsigned int>> vStakes;
};

// Reads the "blockindex" records ahead of the walk on a thread of its own and decodes them
// on another, handing them over in batches, so that leveldb's reading and decompressing
// and the decoding overlap the walk's own work. The walk meets the records, and any failure
// to read a key or decode a value, exactly where a walk reading them itself would. Stops
// at the first key of another type, at a shutdown request, or when destroyed (which joins
// the threads and deletes the iterator).
class RecordReader {
public:
    RecordReader(leveldb::Iterator* iteratorIn, const std::string& strStartKey, const std::string& strTypePrefixIn)
        : iterator(iteratorIn), strTypePrefix(strTypePrefixIn) {
        thread = std::thread([this, strStartKey] { Run(strStartKey); });
        decoder = std::thread([this] { DecodeAll(); });
    }
    ~RecordReader() {
        {
            std::lock_guard<std::mutex> lock(mutex);
            fStop = true;
        }
        cvRawSpace.notify_all();
        cvRawReady.notify_all();
        cvSpace.notify_all();
        thread.join();
        decoder.join();
    }
    RecordReader(const RecordReader&) = delete;
    RecordReader& operator=(const RecordReader&) = delete;

    // The next record, decoded, valid until the next call; false after the last. Rethrows
    // a key that could not be read, after the records before it. A record that could not
    // be decoded comes with its error, for the walk to throw where it meets it.
    bool Next(DecodedRecord*& pRecord) {
        for (;;) {
            if (current && nIndex < current->vRecords.size()) {
                pRecord = &current->vRecords[nIndex++];
                return true;
            }
            if (current && current->error) std::rethrow_exception(current->error);
            if (current && current->fLast) return false;
            std::unique_lock<std::mutex> lock(mutex);
            cvReady.wait(lock, [this] { return !queue.empty(); });
            current = std::move(queue.front());
            queue.pop_front();
            nIndex = 0;
            cvSpace.notify_one();
        }
    }

private:
    // Values as read, one after another, and where each ends.
    struct RawBatch {
        std::string strBytes;
        std::vector<size_t> vEnds;
        std::exception_ptr error;
        bool fLast = false;
    };
    struct Batch {
        std::vector<DecodedRecord> vRecords;
        std::exception_ptr error;
        bool fLast = false;
        ~Batch() {
            for (DecodedRecord& record : vRecords) delete record.pindex;
        }
    };
    static const size_t kBatchRecords = 256;
    static const size_t kMaxQueued = 16;

    // Each stage waits while the next has enough queued; false when the walk has gone away.
    template <typename T>
    bool Hand(std::unique_ptr<T> batch, std::deque<std::unique_ptr<T>>& to, std::condition_variable& cvToSpace,
              std::condition_variable& cvToReady) {
        std::unique_lock<std::mutex> lock(mutex);
        cvToSpace.wait(lock, [&] { return fStop || to.size() < kMaxQueued; });
        if (fStop) return false;
        to.push_back(std::move(batch));
        cvToReady.notify_one();
        return true;
    }

    // A raw batch the decoder is done with, emptied, or a new one: the reader refills the
    // same few buffers instead of touching fresh memory for every batch.
    std::unique_ptr<RawBatch> FreshRawBatch() {
        {
            std::lock_guard<std::mutex> lock(mutex);
            if (!vFreeRaw.empty()) {
                std::unique_ptr<RawBatch> batch = std::move(vFreeRaw.back());
                vFreeRaw.pop_back();
                return batch;
            }
        }
        return std::unique_ptr<RawBatch>(new RawBatch());
    }
    void RecycleRawBatch(std::unique_ptr<RawBatch> batch) {
        batch->strBytes.clear();
        batch->vEnds.clear();
        batch->error = nullptr;
        batch->fLast = false;
        std::lock_guard<std::mutex> lock(mutex);
        vFreeRaw.push_back(std::move(batch));
    }

    void Run(const std::string& strStartKey) {
        std::unique_ptr<RawBatch> batch = FreshRawBatch();
        try {
            iterator->Seek(strStartKey);
            while (iterator->Valid()) {
                const leveldb::Slice key = iterator->key();
                bool fBlockIndexKey = key.starts_with(strTypePrefix);
                if (!fBlockIndexKey) {
                    CDataStream ssKey(key.data(), key.data() + key.size(), SERIAL_DISK, SERIAL_DEFAULT_VERSION);
                    std::string strType;
                    ssKey >> strType;
                    fBlockIndexKey = strType == "blockindex";
                }
                if (fRequestShutdown || !fBlockIndexKey) break;
                const leveldb::Slice value = iterator->value();
                batch->strBytes.append(value.data(), value.size());
                batch->vEnds.push_back(batch->strBytes.size());
                iterator->Next();
                if (batch->vEnds.size() == kBatchRecords) {
                    if (!Hand(std::move(batch), rawQueue, cvRawSpace, cvRawReady)) return;
                    batch = FreshRawBatch();
                }
            }
            // A table the iterator cannot read is skipped as if it were empty: the walk
            // meets the end of the records, or the next type's first key, early. Taken for
            // the real end, the index would load short or empty.
            if (!iterator->status().ok()) {
                OutputDebugStringF("LevelDB read failure: %s\n", iterator->status().ToString().c_str());
                throw BlockStoreDamaged(BlockStoreDamaged::INDEX, IndexDirectoryPath(), "it is damaged");
            }
        } catch (...) {
            batch->error = std::current_exception();
        }
        batch->fLast = true;
        Hand(std::move(batch), rawQueue, cvRawSpace, cvRawReady);
    }

    // Decodes a value as the walk used to: the record's header decides the entry's hash
    // (the key is not trusted). The block's own trust is worked out here too, off the
    // walk's thread.
    static void Decode(const char* pValue, size_t nValue, CDataStream& ssValue, DecodedRecord& record) {
        try {
            ssValue.clear();
            ssValue.write(pValue, nValue);
            CDiskBlockIndex diskindex;
            ssValue >> diskindex;
            record.hash = diskindex.GetBlockHash();
            record.hashPrev = diskindex.hashPrev;
            record.hashNext = diskindex.hashNext;
            std::unique_ptr<CBlockIndex> pindex(new CBlockIndex());
            diskindex.nChainTrust = diskindex.GetBlockTrust();
            CopyRecordFields(diskindex, *pindex);
            record.pindex = pindex.release();
        } catch (...) {
            record.error = std::current_exception();
        }
    }

    void DecodeAll() {
        CDataStream ssValue(SERIAL_DISK, SERIAL_DEFAULT_VERSION);
        try {
            for (;;) {
                std::unique_ptr<RawBatch> raw;
                {
                    std::unique_lock<std::mutex> lock(mutex);
                    cvRawReady.wait(lock, [this] { return fStop || !rawQueue.empty(); });
                    if (fStop) return;
                    raw = std::move(rawQueue.front());
                    rawQueue.pop_front();
                    cvRawSpace.notify_one();
                }
                std::unique_ptr<Batch> batch(new Batch());
                batch->vRecords.resize(raw->vEnds.size());
                bool fDecodeFailed = false;
                for (size_t i = 0; i < raw->vEnds.size(); i++) {
                    const size_t nBegin = i ? raw->vEnds[i - 1] : 0;
                    Decode(raw->strBytes.data() + nBegin, raw->vEnds[i] - nBegin, ssValue, batch->vRecords[i]);
                    // The walk stops at a record it cannot decode: nothing after it is needed.
                    if (batch->vRecords[i].error) {
                        batch->vRecords.resize(i + 1);
                        fDecodeFailed = true;
                        break;
                    }
                }
                batch->fLast = raw->fLast || fDecodeFailed;
                if (!fDecodeFailed) batch->error = raw->error;
                if (!batch->fLast) RecycleRawBatch(std::move(raw));
                const bool fLast = batch->fLast;
                if (!Hand(std::move(batch), queue, cvSpace, cvReady) || fLast) return;
            }
        } catch (...) {
            // Out of memory: the walk meets the failure after the records handed over.
            std::unique_ptr<Batch> batch(new Batch());
            batch->error = std::current_exception();
            batch->fLast = true;
            Hand(std::move(batch), queue, cvSpace, cvReady);
        }
    }

    std::unique_ptr<leveldb::Iterator> iterator;
    const std::string strTypePrefix;
    std::mutex mutex;  // guards both queues, vFreeRaw and fStop
    std::condition_variable cvRawReady, cvRawSpace, cvReady, cvSpace;
    std::deque<std::unique_ptr<RawBatch>> rawQueue;
    std::vector<std::unique_ptr<RawBatch>> vFreeRaw;
    std::deque<std::unique_ptr<Batch>> queue;
    bool fStop = false;
    std::unique_ptr<Batch> current;  // the walk's, unguarded
    size_t nIndex = 0;
    std::thread thread;
    std::thread decoder;
};

// Asks for the cache lines of an entry that the stake-modifier checksum reads.
void PrefetchEntry(const CBlockIndex* pindex) {
    const char* p = reinterpret_cast<const char*>(pindex);
    for (size_t nOffset = 0; nOffset < sizeof(CBlockIndex); nOffset += 64) __builtin_prefetch(p + nOffset);
}

// The entries by height ascending (the order among equal heights does not matter).
// Heights of a sound index fill a short range, which a counting sort orders in one pass;
// a damaged one with heights spread wide falls back to a comparison sort.
std::vector<CBlockIndex*> SortedByHeight(const std::vector<CBlockIndex*>& vEntries) {
    if (vEntries.empty()) return {};
    int nMin = vEntries[0]->nHeight, nMax = nMin;
    for (const CBlockIndex* pindex : vEntries) {
        nMin = std::min(nMin, pindex->nHeight);
        nMax = std::max(nMax, pindex->nHeight);
    }
    const int64_t nRange = (int64_t)nMax - nMin + 1;
    std::vector<CBlockIndex*> vSorted;
    vSorted.reserve(vEntries.size());
    if (nRange > 4 * (int64_t)vEntries.size() + 16) {
        std::vector<std::pair<int, CBlockIndex*>> vPairs;
        vPairs.reserve(vEntries.size());
        for (CBlockIndex* pindex : vEntries) vPairs.emplace_back(pindex->nHeight, pindex);
        std::sort(vPairs.begin(), vPairs.end());
        for (const auto& item : vPairs) vSorted.push_back(item.second);
        return vSorted;
    }
    std::vector<uint32_t> vStart((size_t)nRange + 1, 0);
    for (const CBlockIndex* pindex : vEntries) vStart[(size_t)(pindex->nHeight - nMin) + 1]++;
    for (size_t i = 1; i < vStart.size(); i++) vStart[i] += vStart[i - 1];
    vSorted.resize(vEntries.size());
    for (CBlockIndex* pindex : vEntries) vSorted[vStart[(size_t)(pindex->nHeight - nMin)]++] = pindex;
    return vSorted;
}

// A stored sync checkpoint must name an indexed block: the checkpoint code walks from its
// entry. One without an entry (an index rebuilt or damaged under it) falls back to the
// hardened default on the main network, or to the genesis block where that is unavailable.
// A read-only load only corrects the value in memory. Caller holds cs_main.
bool ResetUnindexedSyncCheckpoint(bool fReadOnly) {
    LOCK(Checkpoints::cs_hashSyncCheckpoint);
    OutputDebugStringF("LoadBlockIndex(): sync-checkpoint %s has no block index entry, resetting it\n",
                       Checkpoints::hashSyncCheckpoint.ToString().c_str());
    if (fReadOnly) {
        Checkpoints::hashSyncCheckpoint = pindexGenesisBlock ? pindexGenesisBlock->GetBlockHash() : uint256();
        return true;
    }
    // The hardened table is the main network's; on the test network it names no block.
    if (!fTestNet && Checkpoints::ResetSyncCheckpoint()) return true;
    if (pindexGenesisBlock == nullptr || !pindexGenesisBlock->IsOnMainChain()) return false;
    if (!Checkpoints::WriteSyncCheckpoint(pindexGenesisBlock->GetBlockHash())) return false;
    OutputDebugStringF("LoadBlockIndex(): sync-checkpoint reset to %s\n",
                       ShortBlockHash(Checkpoints::hashSyncCheckpoint).c_str());
    return true;
}

// The best block must be where its entry says. A block file cut short below it (a copy
// that stopped half-way, say) would otherwise pass for damaged blocks to roll back past,
// or go unnoticed at the genesis block, and new blocks would be appended after the cut
// where the index cannot find them. Other damage is the verification's business.
void CheckBestBlockStored(const CBlockIndex* pindex) {
    CBlock block;
    if (block.ReadFromDisk(pindex)) return;
    const boost::filesystem::path path = BlockFilePath(pindex->nFile);
    boost::system::error_code ec;
    const uintmax_t nFileSize = boost::filesystem::file_size(path, ec);
    if (ec) throw BlockStoreDamaged(BlockStoreDamaged::BLOCK_FILE, path, "it is missing");
    // The block's stored length sits just before it.
    uint32_t nStoredSize = 0;
    if (pindex->nBlockPos >= sizeof(nStoredSize) && nFileSize >= pindex->nBlockPos) {
        if (FILE* file = OpenBlockFile(pindex->nFile, pindex->nBlockPos - sizeof(nStoredSize), "rb")) {
            unsigned char size[4] = {};
            if (fread(size, 1, sizeof(size), file) == sizeof(size))
                nStoredSize = size[0] | (size[1] << 8) | (size[2] << 16) | ((uint32_t)size[3] << 24);
            fclose(file);
        }
    }
    const uint64_t nBlockEnd = (uint64_t)pindex->nBlockPos + std::max<uint32_t>(nStoredSize, 80);
    if (nFileSize < nBlockEnd)
        throw BlockStoreDamaged(BlockStoreDamaged::BLOCK_FILE, path,
                                strprintf("it ends before the block at height %d, the best block the index names",
                                          pindex->nHeight));
}

// What a damaged index that still decodes must not get past: the best chain loaded is the
// chain the node stored, every entry of it read from its own record, its heights stepping
// by one from the genesis block up to the tip the stored best hash names, its pnext links
// the reverse of its pprev links (lookups by height walk them), and its trust growing with
// every block. A record whose height, links or target changed would otherwise load as a
// chain of other heights, with other trust, and a lookup by height would find nothing.
// Logs what disagrees and throws BlockStoreDamaged; changes nothing. Caller holds cs_main.
// vSortedByHeight (every entry, by height) only serves to fetch entries ahead of the walk.
void CheckLoadedBestChain(const WalkEntries& entries, const CBlockIndex* pindexTip, size_t nEntriesWithNext,
                          const std::vector<CBlockIndex*>& vSortedByHeight) {
    auto damaged = [](const CBlockIndex* pindex, const char* pszWhat) {
        error("CTxDB::LoadBlockIndex() : best chain entry %s at height %d %s",
              ShortBlockHash(pindex->GetBlockHash()).c_str(), pindex->nHeight, pszWhat);
        throw BlockStoreDamaged(BlockStoreDamaged::INDEX, IndexDirectoryPath(), "it is damaged");
    };
    if (pindexTip->pnext) damaged(pindexTip, "is the tip but names a successor");
    // Heights strictly fall on the way down, so the walk ends within nHeight steps. Each
    // step waits for its parent's entry to be fetched; the entries some heights below lie
    // near the end of the sorted ones (side branches are few), so those are asked for ahead.
    const CBlockIndex* pindex = pindexTip;
    const size_t kAhead = 16;
    size_t nNextPrefetch = vSortedByHeight.size();
    for (;;) {
        if (nNextPrefetch > kAhead) PrefetchEntry(vSortedByHeight[--nNextPrefetch - kAhead]);
        if (!entries.IsRecorded(pindex)) damaged(pindex, "has no record of its own");
        const CBlockIndex* pprev = pindex->pprev;
        if (pprev == nullptr) break;
        if ((int64_t)pprev->nHeight != (int64_t)pindex->nHeight - 1)
            damaged(pindex, "does not follow its parent by one");
        if (pprev->pnext != pindex) damaged(pindex, "is not its parent's successor");
        if (!(pprev->nChainTrust < pindex->nChainTrust)) damaged(pindex, "adds no trust to its parent's");
        pindex = pprev;
    }
    // An index without the network's genesis entry (one built by hand) may still begin at
    // height 0; with it, the best chain must begin there.
    if (pindex->nHeight != 0 || (pindexGenesisBlock && pindex != pindexGenesisBlock))
        damaged(pindex, "is the chain's first but not the genesis block");
    // Only best-chain entries below the tip have a successor; one elsewhere would pass for
    // a block of the best chain.
    if (nEntriesWithNext != (size_t)pindexTip->nHeight)
        damaged(pindexTip, "is the tip of a chain that other entries claim to be on");
}

// The block the verification read must be the one its entry describes: with -fastindex the
// entry's hash comes from its record, so the block's hash matching it says nothing about
// the header fields the record holds beside it, and its target decides the chain trust.
// False, logged, when a field disagrees. Caller holds cs_main.
bool EntryMatchesBlock(const CBlockIndex* pindex, const CBlock& block) {
    const uint256 hashPrev = pindex->pprev ? pindex->pprev->GetBlockHash() : uint256();
    const char* pszField = nullptr;
    if (block.nVersion != pindex->nVersion) pszField = "version";
    else if (block.hashPrevBlock != hashPrev) pszField = "previous block";
    else if (block.hashMerkleRoot != pindex->hashMerkleRoot) pszField = "merkle root";
    else if (block.nTime != pindex->nTime) pszField = "time";
    else if (block.nBits != pindex->nBits) pszField = "target";
    else if (block.nNonce != pindex->nNonce) pszField = "nonce";
    else if (block.IsStakeBlock() != pindex->IsStakeBlock()) pszField = "kind";
    else if (block.IsStakeBlock() &&
             block.GetProofOfStake() != std::make_pair(pindex->prevoutStake, pindex->nStakeTime))
        pszField = "stake";
    else if (!block.IsStakeBlock() && pindex->hashProof != block.GetHash()) pszField = "proof hash";
    else if (pindex->GetStakeEntropyBit() != (block.GetHash().begin()[0] & 1u)) pszField = "entropy bit";
    if (pszField == nullptr) return true;
    return error("LoadBlockIndex() : *** index entry of the block at %d, hash=%s, differs from the block in its %s",
                 pindex->nHeight, ShortBlockHash(pindex->GetBlockHash()).c_str(), pszField);
}

// Builds, checks and stores the genesis block of the selected network and makes it the
// best chain and the sync checkpoint. Caller holds cs_main.
bool CreateAndStoreGenesisBlock() {
    CBlock block = CreateGenesisBlock(fTestNet);

    block.print();
    OutputDebugStringF("block.GetHash() == %s\n", block.GetHash().ToString().c_str());
    OutputDebugStringF("block.hashMerkleRoot == %s\n", block.hashMerkleRoot.ToString().c_str());
    OutputDebugStringF("block.nTime = %u \n", block.nTime);
    OutputDebugStringF("block.nNonce = %u \n", block.nNonce);
    fflush(nullptr);

    // A mismatch means the program's own constants are wrong; storing such a block would
    // start a chain no other node shares, so the load stops here.
    if (block.hashMerkleRoot != hashGenesisMerkleRoot)
        return error("LoadBlockIndex() : genesis merkle root %s differs from the built-in %s",
                     block.hashMerkleRoot.ToString().c_str(), hashGenesisMerkleRoot.ToString().c_str());
    block.print();
    const uint256& hashGenesis = GetGenesisHash();
    if (block.GetHash() != hashGenesis)
        return error("LoadBlockIndex() : genesis block hash %s differs from the built-in %s",
                     block.GetHash().ToString().c_str(), hashGenesis.ToString().c_str());
    if (block.nBits != bnProofOfWorkLimit.GetCompact())
        return error("LoadBlockIndex() : genesis block bits %08x differ from the proof-of-work limit", block.nBits);
    if (!block.CheckBlock(true, true, true)) return error("LoadBlockIndex() : genesis block fails its checks");

    unsigned int nFile = 0, nBlockPos = 0;
    if (!block.WriteToDisk(nFile, nBlockPos)) return error("LoadBlockIndex() : writing genesis block to disk failed");
    if (!block.AddToBlockIndex(nFile, nBlockPos, hashGenesis))
        return error("LoadBlockIndex() : genesis block not accepted");

    LOCK(Checkpoints::cs_hashSyncCheckpoint);
    if (!Checkpoints::WriteSyncCheckpoint(hashGenesis))
        return error("LoadBlockIndex() : failed to init sync checkpoint");
    return true;
}

// The spending transactions the deepest check has read and found valid, by the place they
// were read from, as the previous outputs they spend. The outputs of one transaction are
// mostly spent by one other (a payment that gathers the coins of a payout spends them all
// at once), and read again for every output, a spender of 6,000 inputs, 1 MB, was read
// 6,000 times: three minutes for a window of eight such blocks. A place of a block file
// holds the same bytes for the whole load, so one read stands for them all. Bounded by the
// outputs remembered; past that it starts again.
class SpendingTxsRead {
public:
    // The sorted previous outputs of the transaction read at pos; null when not read yet.
    const std::vector<COutPoint>* Find(const CDiskTxPos& pos) const {
        const auto it = mapSpent.find(Place(pos));
        return it == mapSpent.end() ? nullptr : &it->second;
    }
    const std::vector<COutPoint>& Add(const CDiskTxPos& pos, const CTransaction& tx) {
        if (nRemembered + tx.vin.size() > kMaxRemembered) {
            mapSpent.clear();
            nRemembered = 0;
        }
        std::vector<COutPoint>& vPrevouts = mapSpent[Place(pos)];
        vPrevouts.clear();
        for (const CTxIn& txin : tx.vin) vPrevouts.push_back(txin.prevout);
        std::sort(vPrevouts.begin(), vPrevouts.end());
        nRemembered += vPrevouts.size();
        return vPrevouts;
    }

private:
    // A transaction is read from its file and place; the block's position plays no part.
    static std::pair<uint32_t, uint32_t> Place(const CDiskTxPos& pos) { return std::make_pair(pos.nFile, pos.nTxPos); }

    static const size_t kMaxRemembered = 1 << 20;  // outputs, 36 bytes each
    std::map<std::pair<uint32_t, uint32_t>, std::vector<COutPoint>> mapSpent;
    size_t nRemembered = 0;
};

}  // namespace

void SetBlockIndexWalkObserver(BlockIndexWalkObserver observer) { walkObserver = observer; }

CBlockIndex* InsertBlockIndex(const uint256& hash) {
    if (hash == 0) return nullptr;

    BlockMap::iterator mi = mapBlockIndex.find(hash);
    if (mi != mapBlockIndex.end()) return mi->second;

    CBlockIndex* pindexNew = new CBlockIndex();
    mi = mapBlockIndex.insert(std::make_pair(hash, pindexNew)).first;
    pindexNew->phashBlock = &mi->first;
    return pindexNew;
}

bool CTxDB::LoadBlockIndex() {
    LOCK(cs_main);
    if (!mapBlockIndex.empty()) return true;

    const uint256& hashGenesis = GetGenesisHash();

    // ---- The record walk ----
    std::vector<CBlockIndex*> vRecorded;  // entries read from a record, in walk order
    WalkEntries entries;
    {
        try {
            CDataStream ssStartKey(SERIAL_DISK, SERIAL_DEFAULT_VERSION);
            ssStartKey << std::make_pair(std::string("blockindex"), uint256());
            // The serialised type name: its length byte and its letters.
            const std::string strTypePrefix = ssStartKey.str().substr(0, ssStartKey.size() - sizeof(uint256));
            RecordReader reader(NewIterator(false), ssStartKey.str(), strTypePrefix);

            size_t nRecordsRead = 0;
            DecodedRecord* pRecord = nullptr;
            while (reader.Next(pRecord)) {
                if (fRequestShutdown) break;
                if (pRecord->error) std::rethrow_exception(pRecord->error);

                const uint256& hash = pRecord->hash;
                CBlockIndex* pindexNew = entries.Recorded(hash, pRecord->pindex);
                pRecord->pindex = nullptr;
                vRecorded.push_back(pindexNew);
                pindexNew->pprev = entries.Named(pRecord->hashPrev);
                pindexNew->pnext = entries.Named(pRecord->hashNext);

                if (pindexGenesisBlock == nullptr && hash == hashGenesis) pindexGenesisBlock = pindexNew;
                if (pindexNew->IsStakeBlock()) entries.StakeSeen(pindexNew->prevoutStake, pindexNew->nStakeTime);

                ++nRecordsRead;
                if (walkObserver) walkObserver(nRecordsRead);
            }
        } catch (...) {
            // What was read stays loaded, as it would entry by entry.
            entries.Seal();
            entries.ForgetBlockTrust();
            entries.Publish();
            throw;
        }
        entries.Seal();
    }
    if (fRequestShutdown) {
        entries.ForgetBlockTrust();
        entries.Publish();
        return true;
    }

    // The map and the stake set are filled beside the work below, which reads and writes
    // the entries but neither their hashes, the map nor the set. Joined before anything
    // reads those.
    std::jthread publisher([&entries] { entries.PublishEntries(); });
    std::jthread stakePublisher([&entries] { entries.PublishStakes(); });

    // ---- Links between the stored entries ----
    // A stored link always steps one height. In a damaged index links that do not (two
    // entries naming each other, say) would send the verification below, and every later
    // walk along the chain, round without end, so such an index is refused, not loaded.
    size_t nEntriesWithNext = 0;
    for (const CBlockIndex* pindex : vRecorded) {
        const CBlockIndex* pprev = pindex->pprev;
        const CBlockIndex* pnext = pindex->pnext;
        if (pnext) nEntriesWithNext++;
        const bool fBadPrev = pprev && (int64_t)pprev->nHeight != (int64_t)pindex->nHeight - 1 && entries.IsRecorded(pprev);
        const bool fBadNext = pnext && (int64_t)pnext->nHeight != (int64_t)pindex->nHeight + 1 && entries.IsRecorded(pnext);
        if (!fBadPrev && !fBadNext) continue;
        publisher.join();
        if (fBadPrev)
            error("CTxDB::LoadBlockIndex() : block index entry %s at height %d follows one at height %d",
                  ShortBlockHash(pindex->GetBlockHash()).c_str(), pindex->nHeight, pprev->nHeight);
        else
            error("CTxDB::LoadBlockIndex() : block index entry %s at height %d precedes one at height %d",
                  ShortBlockHash(pindex->GetBlockHash()).c_str(), pindex->nHeight, pnext->nHeight);
        throw BlockStoreDamaged(BlockStoreDamaged::INDEX, IndexDirectoryPath(), "it is damaged");
    }

    // ---- Chain trust and stake-modifier checksums, in height order ----
    // The records come in hash order, so a parent may come after its children. The two
    // chains of values are independent: the checksums are worked out on a thread of their
    // own, which writes nothing else, while this one adds up the trust.
    const std::vector<CBlockIndex*> vSortedByHeight = SortedByHeight(entries.All());
    {
        std::jthread checksums([&vSortedByHeight] {
            // Each checksum takes its predecessor's, so they are made one after another;
            // the entries lie wherever their records were decoded, so the ones a few steps
            // ahead are fetched while this one is hashed.
            const size_t kAhead = 8;
            for (size_t i = 0; i < vSortedByHeight.size(); i++) {
                if (i + kAhead < vSortedByHeight.size()) PrefetchEntry(vSortedByHeight[i + kAhead]);
                vSortedByHeight[i]->nStakeModifierChecksum = GetStakeModifierChecksum(vSortedByHeight[i]);
            }
        });
        // A recorded entry holds its block's own trust, worked out as it was read; an entry
        // only named by others works it out from its (empty) fields as any entry would.
        for (CBlockIndex* pindex : vSortedByHeight) {
            const uint256 nBlockTrust = entries.IsRecorded(pindex) ? pindex->nChainTrust : pindex->GetBlockTrust();
            pindex->nChainTrust = (pindex->pprev ? pindex->pprev->nChainTrust : uint256()) + nBlockTrust;
        }
    }
    publisher.join();
    stakePublisher.join();

    // ---- The best chain ----
    if (!ReadHashBestChain(hashBestChain)) {
        if (HadReadFailure()) throw BlockStoreDamaged(BlockStoreDamaged::INDEX, IndexDirectoryPath(), "it is damaged");
        if (pindexGenesisBlock == nullptr) return true;
        // Blocks are stored but not which chain is the best: a new genesis block or a tip
        // picked now would start the chain again beside them.
        error("CTxDB::LoadBlockIndex() : hashBestChain not loaded");
        throw BlockStoreDamaged(BlockStoreDamaged::INDEX, IndexDirectoryPath(), "it is damaged");
    }
    BlockMap::iterator miBest = mapBlockIndex.find(hashBestChain);
    if (miBest == mapBlockIndex.end()) {
        error("CTxDB::LoadBlockIndex() : hashBestChain not found in the block index");
        throw BlockStoreDamaged(BlockStoreDamaged::INDEX, IndexDirectoryPath(), "it is damaged");
    }
    CheckLoadedBestChain(entries, miBest->second, nEntriesWithNext, vSortedByHeight);
    pindexBest = miBest->second;
    nBestHeight = pindexBest->nHeight;
    nBestChainTrust = pindexBest->nChainTrust;
    OutputDebugStringF("LoadBlockIndex(): hashBestChain=%s  height=%d  trust=%s  date=%s\n",
                       ShortBlockHash(hashBestChain).c_str(), nBestHeight.load(), CBigNum(nBestChainTrust).ToString().c_str(),
                       DateTimeStrFormat("%x %H:%M:%S", pindexBest->BlockTime()).c_str());

    // ---- Sync checkpoint and the best invalid trust ----
    {
        LOCK(Checkpoints::cs_hashSyncCheckpoint);
        if (!ReadSyncCheckpoint(Checkpoints::hashSyncCheckpoint)) {
            if (HadReadFailure())
                throw BlockStoreDamaged(BlockStoreDamaged::INDEX, IndexDirectoryPath(), "it is damaged");
            // The first start stores the genesis block's records, then its checkpoint: a power
            // cut between the two keeps a chain of that one block without one. It gets the
            // checkpoint the first start would have stored, as one without an entry does below.
            if (nBestHeight != 0) return error("CTxDB::LoadBlockIndex() : hashSyncCheckpoint not loaded");
            Checkpoints::hashSyncCheckpoint = 0;
        }
        OutputDebugStringF("LoadBlockIndex(): synchronized checkpoint %s\n",
                           Checkpoints::hashSyncCheckpoint.ToString().c_str());
    }
    // Reset only once the verification passed: a store found damaged is left as it is.
    const bool fSyncCheckpointUnindexed = !mapBlockIndex.count(Checkpoints::hashSyncCheckpoint);
    CBigNum bnBestInvalidTrust = 0;
    ReadBestInvalidTrust(bnBestInvalidTrust);
    nBestInvalidTrust = bnBestInvalidTrust.getuint256();
    // A single value that cannot be read is no missing one: nothing is judged from it.
    if (HadReadFailure()) throw BlockStoreDamaged(BlockStoreDamaged::INDEX, IndexDirectoryPath(), "it is damaged");

    // ---- Verification of the newest blocks ----
    const int nCheckLevel = (int)GetArg("-checklevel", 1);
    int nCheckDepth = (int)GetArg("-checkblocks", 2500);
    if (nCheckDepth == 0) nCheckDepth = 1000000000;
    if (nCheckDepth > nBestHeight) nCheckDepth = nBestHeight;
    OutputDebugStringF("Verifying last %i blocks at level %i\n", nCheckDepth, nCheckLevel);
    // The window always holds the best block, even the genesis block alone; a negative
    // -checkblocks asks for no verification at all.
    if (nCheckDepth >= 0) CheckBestBlockStored(pindexBest);

    // A finding stops the load where it is: the block files or the index no longer hold what
    // was written. Rolling the best chain back past it would disconnect blocks whose stored
    // transactions no longer match their records (a damaged coinbase cannot be found to be
    // unspent, say), mark good blocks invalid and write index and wallet from a chain the
    // node cannot trust; the user restores the files or lets the chain be fetched again.
    auto blockFileDamaged = [](const CBlockIndex* pindex, const char* pszWhat) {
        throw BlockStoreDamaged(BlockStoreDamaged::BLOCK_FILE, BlockFilePath(pindex->nFile),
                                strprintf("the block at height %d %s", pindex->nHeight, pszWhat));
    };
    auto recordsDamaged = []() {
        throw BlockStoreDamaged(BlockStoreDamaged::INDEX, IndexDirectoryPath(),
                                "its transaction records do not match the block files");
    };
    std::map<std::pair<unsigned int, unsigned int>, CBlockIndex*> mapBlockPos;
    SpendingTxsRead spendersRead;
    // The verification reads every checked block, and at higher levels their transactions.
    ScopedBlockFileReads sharedReads;
    for (CBlockIndex* pindex = pindexBest; pindex && pindex->pprev; pindex = pindex->pprev) {
        if (fRequestShutdown || pindex->nHeight < nBestHeight - nCheckDepth) break;
        CBlock block;
        if (!block.ReadFromDisk(pindex)) {
            error("LoadBlockIndex() : block.ReadFromDisk failed");
            blockFileDamaged(pindex, "cannot be read back as it was stored");
        }

        if (nCheckLevel > 0 && !block.CheckBlock(true, true, nCheckLevel > 6)) {
            OutputDebugStringF("LoadBlockIndex() : *** found bad block at %d, hash=%s\n", pindex->nHeight,
                               ShortBlockHash(pindex->GetBlockHash()).c_str());
            blockFileDamaged(pindex, "fails its checks");
        }
        // The block is as stored; now its entry must be the one its record was made from.
        if (nCheckLevel > 0 && !EntryMatchesBlock(pindex, block))
            throw BlockStoreDamaged(BlockStoreDamaged::INDEX, IndexDirectoryPath(), "it is damaged");
        if (nCheckLevel < 2) continue;

        mapBlockPos[std::make_pair(pindex->nFile, pindex->nBlockPos)] = pindex;
        for (const CTransaction& tx : block.vtx) {
            const uint256 hashTx = tx.GetHash();
            CTxIndex txindex;
            if (ReadTxIndex(hashTx, txindex)) {
                if (nCheckLevel > 2 || pindex->nFile != txindex.pos.nFile || pindex->nBlockPos != txindex.pos.nBlockPos) {
                    CTransaction txFound;
                    if (!txFound.ReadFromDisk(txindex.pos)) {
                        OutputDebugStringF("LoadBlockIndex() : *** cannot read mislocated transaction %s\n",
                                           ShortTxHash(hashTx).c_str());
                        recordsDamaged();
                    } else if (txFound.GetHash() != hashTx) {
                        OutputDebugStringF("LoadBlockIndex(): *** invalid tx position for %s\n", ShortTxHash(hashTx).c_str());
                        recordsDamaged();
                    }
                }
                if (nCheckLevel > 3) {
                    unsigned int nOutput = 0;
                    for (const CDiskTxPos& txpos : txindex.vSpent) {
                        if (!txpos.IsNull()) {
                            if (!mapBlockPos.count(std::make_pair(txpos.nFile, txpos.nBlockPos))) {
                                OutputDebugStringF("LoadBlockIndex(): *** found bad spend at %d, hashBlock=%s, hashTx=%s\n",
                                                   pindex->nHeight, ShortBlockHash(pindex->GetBlockHash()).c_str(),
                                                   ShortTxHash(hashTx).c_str());
                                recordsDamaged();
                            }
                            if (nCheckLevel > 5) {
                                // A spender read before was readable and valid: only what it
                                // spends is left to look at.
                                const std::vector<COutPoint>* pvSpends = spendersRead.Find(txpos);
                                if (pvSpends == nullptr) {
                                    CTransaction txSpend;
                                    if (!txSpend.ReadFromDisk(txpos)) {
                                        OutputDebugStringF("LoadBlockIndex(): *** cannot read spending transaction of %s:%i from disk\n",
                                                           ShortTxHash(hashTx).c_str(), nOutput);
                                        recordsDamaged();
                                    } else if (!txSpend.CheckTransaction()) {
                                        OutputDebugStringF("LoadBlockIndex(): *** spending transaction of %s:%i is invalid\n",
                                                           ShortTxHash(hashTx).c_str(), nOutput);
                                        recordsDamaged();
                                    } else {
                                        pvSpends = &spendersRead.Add(txpos, txSpend);
                                    }
                                }
                                if (pvSpends != nullptr &&
                                    !std::binary_search(pvSpends->begin(), pvSpends->end(), COutPoint(hashTx, nOutput))) {
                                    OutputDebugStringF("LoadBlockIndex(): *** spending transaction of %s:%i does not spend it\n",
                                                       ShortTxHash(hashTx).c_str(), nOutput);
                                    recordsDamaged();
                                }
                            }
                        }
                        nOutput++;
                    }
                }
            }
            if (nCheckLevel > 4) {
                // Inputs spending one transaction usually follow each other, and its record
                // holds a marker for every output: read it once for such a run, not once an
                // input (a spend of 12,000 outputs read 12,000 markers 12,000 times).
                CTxIndex txindexPrev;
                uint256 hashPrevRead;
                bool fPrevRead = false;
                for (const CTxIn& txin : tx.vin) {
                    if (!fPrevRead || hashPrevRead != txin.prevout.hash) {
                        fPrevRead = ReadTxIndex(txin.prevout.hash, txindexPrev);
                        hashPrevRead = txin.prevout.hash;
                    }
                    if (!fPrevRead) continue;
                    if (txin.prevout.n >= txindexPrev.vSpent.size() || txindexPrev.vSpent[txin.prevout.n].IsNull()) {
                        OutputDebugStringF("LoadBlockIndex(): *** found unspent prevout %s:%i in %s\n",
                                           ShortTxHash(txin.prevout.hash).c_str(), txin.prevout.n,
                                           ShortTxHash(hashTx).c_str());
                        recordsDamaged();
                    }
                }
            }
        }
    }

    // A transaction record the check could not read says nothing about the block.
    if (HadReadFailure()) throw BlockStoreDamaged(BlockStoreDamaged::INDEX, IndexDirectoryPath(), "it is damaged");

    if (fSyncCheckpointUnindexed && !fRequestShutdown && !ResetUnindexedSyncCheckpoint(fReadOnlyMode))
        return error("LoadBlockIndex() : failed to reset sync-checkpoint");
    return true;
}

bool LoadBlockIndex(bool fAllowNew) {
    LOCK(cs_main);

    if (fTestNet) ApplyTestNetParameters();

    CheckIndexBesideBlockFiles();
    CTxDB txdb("cr+");
    if (!txdb.LoadBlockIndex()) return false;

    // The index may be partial, possibly empty although blocks are stored: a genesis block
    // made now would be stored a second time and could replace the stored best chain, and
    // key or checkpoint records must not be judged from what little was read.
    if (fRequestShutdown) {
        OutputDebugStringF("LoadBlockIndex() : shutdown requested, block index left incomplete\n");
        return true;
    }

    if (mapBlockIndex.empty()) {
        if (!fAllowNew) return false;
        if (!CreateAndStoreGenesisBlock()) return false;
    }

    std::string strPubKey;
    const bool fPubKeyRead = txdb.ReadCheckpointPubKey(strPubKey);
    if (txdb.HadReadFailure()) throw BlockStoreDamaged(BlockStoreDamaged::INDEX, IndexDirectoryPath(), "it is damaged");
    if (!fPubKeyRead || strPubKey != CSyncCheckpoint::strMasterPubKey) {
        txdb.TxnBegin();
        if (!txdb.WriteCheckpointPubKey(CSyncCheckpoint::strMasterPubKey))
            return error("LoadBlockIndex() : failed to write new checkpoint master key to db");
        if (!txdb.TxnCommit()) return error("LoadBlockIndex() : failed to commit new checkpoint master key to db");
        if (!fTestNet && !Checkpoints::ResetSyncCheckpoint())
            return error("LoadBlockIndex() : failed to reset sync-checkpoint");
    }
    return true;
}
