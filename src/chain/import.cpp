// Block-file import and the block-tree printout. See import.h for the contract.
#include "chain/import.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/types.h>
#include <unistd.h>

#include <cerrno>

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <cstring>
#include <exception>
#include <map>
#include <memory>
#include <thread>
#include <utility>
#include <vector>

#include "chain/accept.h"
#include "chain/blockfile.h"
#include "chain/chainstate.h"
#include "chain/checkqueue.h"
#include "chain/importlookahead.h"
#include "chain/walletregistry.h"
#include "primitives/block.h"
#include "support/globals.h"
#include "support/logging.h"
#include "support/options.h"
#include "support/serialize.h"
#include "support/streams.h"
#include "support/strencodings.h"
#include "support/sync.h"
#include "support/timedata.h"

namespace {

// The search steps through the file in windows of this size; a window it finds nothing in
// moves it on by three bytes less, so that a magic split across two windows is still found.
const size_t kSearchWindow = 65536;
// The search reads this much at a time: few system calls, and the bytes still in the
// processor's cache when they are searched.
const size_t kSearchBuffer = 4 * kSearchWindow;
const unsigned int kMaxImportedBlockSize = 4000000;
// A search that has gone this far without a record shares the rest of the stretch with
// helper threads, in pieces small enough for each thread's cache.
const uint64_t kStretchAfter = 4 << 20;
const size_t kStretchPiece = 192 << 10;
const int kMaxStretchHelpers = 3;

// What a search of a stretch in pieces found: every piece before nResume holds no magic,
// and nAfterLastFirst is just after the last first byte of the magic in them, if any.
struct StretchResult {
    uint64_t nResume;
    bool fFirstSeen;
    uint64_t nAfterLastFirst;
};

void LowerTo(std::atomic<uint64_t>& value, uint64_t nCandidate) {
    uint64_t nNow = value.load();
    while (nCandidate < nNow && !value.compare_exchange_weak(nNow, nCandidate)) {
    }
}

// Searches the file from nStart on in pieces of kStretchPiece bytes, claimed in order by
// the calling thread and nHelpers others, for the first piece in which a magic begins or
// the file ends (or a read fails): the place the caller's own search resumes from, which
// judges that piece as it would have. A shutdown request leaves pieces unsearched: the
// result then resumes at nStart.
StretchResult SearchStretch(int fd, uint64_t nStart, int nHelpers) {
    struct stat st;
    const uint64_t nSize = fstat(fd, &st) == 0 && st.st_size > 0 ? (uint64_t)st.st_size : 0;
    // One piece more than the file holds: it is the one that meets the end.
    const uint64_t nPieces = (nSize > nStart ? (nSize - nStart) / kStretchPiece : 0) + 1;
    std::atomic<uint64_t> nNextPiece{0};
    std::atomic<uint64_t> nStopPiece{nPieces};
    // Per piece, one past the offset from nStart of its last first byte, or 0; each entry
    // is written by the one thread that searched the piece, read after all are joined.
    std::vector<uint64_t> vAfterLastFirst(nPieces, 0);
    const unsigned char chFirst = pchMessageStart[0];

    auto work = [&] {
        std::vector<unsigned char> buffer(kStretchPiece + sizeof(pchMessageStart) - 1);
        for (;;) {
            const uint64_t k = nNextPiece.fetch_add(1);
            if (k >= nPieces || k > nStopPiece.load() || fRequestShutdown) return;
            const uint64_t nFrom = nStart + k * kStretchPiece;
            size_t nHave = 0;
            while (nHave < buffer.size()) {
                const ssize_t n = pread(fd, buffer.data() + nHave, buffer.size() - nHave, (off_t)(nFrom + nHave));
                if (n <= 0) break;
                nHave += (size_t)n;
            }
            // A magic found here begins inside the piece: the buffer runs 3 bytes past it.
            if (nHave < buffer.size() || FindNetworkMagic(buffer.data(), nHave) != nullptr) {
                LowerTo(nStopPiece, k);
                continue;
            }
            const void* pLast = memrchr(buffer.data(), chFirst, kStretchPiece);
            if (pLast != nullptr)
                vAfterLastFirst[k] = k * kStretchPiece + (uint64_t)((const unsigned char*)pLast - buffer.data()) + 1;
        }
    };
    std::vector<std::thread> vHelpers;
    for (int i = 0; i < nHelpers; i++) {
        try {
            vHelpers.emplace_back(work);
        } catch (const std::exception&) {
            break;  // fewer helpers only make it slower
        }
    }
    work();
    for (std::thread& helper : vHelpers) helper.join();

    StretchResult result{nStart, false, 0};
    if (fRequestShutdown) return result;
    const uint64_t nStop = nStopPiece.load();
    result.nResume = nStart + nStop * kStretchPiece;
    for (uint64_t k = nStop; k-- > 0;) {
        if (vAfterLastFirst[k] != 0) {
            result.fFirstSeen = true;
            result.nAfterLastFirst = nStart + vAfterLastFirst[k];
            break;
        }
    }
    return result;
}

// The record at nPos (just after its magic) parsed from the bytes the search already read:
// the size field, and the block when the size is in range. False when those bytes are not
// all held, or the block does not parse from them; the caller then reads the record through
// the stream, which sees the same bytes and more. Saves a seek, a second read of the file
// and a copy through the stream's buffer for every block.
bool ReadRecordFromSearch(BlockRecordSearch& search, uint64_t nPos, unsigned int& nSize, CBlock& block) {
    size_t nHave = 0;
    const unsigned char* p = search.BytesAt(nPos, sizeof(nSize), &nHave);
    if (p == nullptr || nHave < sizeof(nSize)) return false;
    nSize = (unsigned int)p[0] | (unsigned int)p[1] << 8 | (unsigned int)p[2] << 16 | (unsigned int)p[3] << 24;
    if (nSize == 0 || nSize > kMaxImportedBlockSize) return true;
    p = search.BytesAt(nPos, sizeof(nSize) + nSize, &nHave);
    if (p == nullptr || nHave < sizeof(nSize) + nSize) return false;
    try {
        // The whole held span, not only nSize bytes: a block that claims another size is
        // parsed as far as it reaches, as the stream would.
        CBytesReader reader((const char*)p + sizeof(nSize), nHave - sizeof(nSize), SERIAL_DISK,
                            SERIAL_DEFAULT_VERSION);
        reader >> block;
    } catch (const std::exception&) {
        block.SetNull();
        return false;
    }
    return true;
}

}  // namespace

BlockRecordSearch::BlockRecordSearch(FILE* fileIn, int nHelperThreads)
    : file(fileIn), buffer(kSearchBuffer), nStretchHelpers(std::max(0, std::min(nHelperThreads, kMaxStretchHelpers))) {
    // What the stream still holds unwritten must reach the file, which is read beneath it.
    fflush(file);
}

bool BlockRecordSearch::Fill(uint64_t nPos, size_t nNeed) {
    if (nPos < nBufStart || nPos > nBufStart + nBufLen) {
        nBufStart = nPos;
        nBufLen = 0;
        fEnd = false;
    }
    while (!fEnd && Available(nPos) < nNeed) {
        // Keep only what lies at or behind nPos, then read on from the end of the buffer.
        const size_t nKeep = Available(nPos);
        if (nPos != nBufStart) std::memmove(buffer.data(), At(nPos), nKeep);
        nBufStart = nPos;
        nBufLen = nKeep;
        const size_t nWant = buffer.size() - nBufLen;
        const ssize_t nRead = pread(fileno(file), buffer.data() + nBufLen, nWant, (off_t)(nBufStart + nBufLen));
        if (nRead < 0) {
            fReadFailed = true;
            return false;
        }
        nBufLen += (size_t)nRead;
        if ((size_t)nRead < nWant) fEnd = true;
    }
    return true;
}

const unsigned char* BlockRecordSearch::BytesAt(uint64_t nPos, size_t nNeed, size_t* pnHave) {
    *pnHave = 0;
    if (!Fill(nPos, std::min(nNeed, buffer.size()))) return nullptr;
    *pnHave = Available(nPos);
    return At(nPos);
}

bool BlockRecordSearch::FindNext(uint64_t& nPos) {
    const unsigned char chFirst = pchMessageStart[0];
    // Where the window-stepping search would have started its last window: just after
    // the last byte that began a magic but did not complete one, or nPos.
    uint64_t nStepBase = nPos;
    uint64_t p = nPos;
    while (!fRequestShutdown) {
        if (!Fill(p, kSearchWindow)) return false;
        const size_t nAvail = Available(p);
        if (nAvail < sizeof(pchMessageStart)) return false;
        const unsigned char* pBegin = At(p);
        const unsigned char* pFound = FindNetworkMagic(pBegin, nAvail);
        // Only the false starts before a match, or before the next chunk, move the base.
        const size_t nSearched = pFound ? (size_t)(pFound - pBegin) : nAvail - 3;
        const void* pLastFirst = memrchr(pBegin, chFirst, nSearched);
        if (pLastFirst) nStepBase = p + ((const unsigned char*)pLastFirst - pBegin) + 1;
        if (pFound == nullptr) {
            if (fEnd) return false;
            p += nSearched;
            if (nStretchHelpers > 0 && p - nPos >= kStretchAfter) {
                const StretchResult stretch = SearchStretch(fileno(file), p, nStretchHelpers);
                if (stretch.fFirstSeen) nStepBase = stretch.nAfterLastFirst;
                p = stretch.nResume;
            }
            continue;
        }
        const uint64_t q = p + nSearched;
        // The stepping search gives up at a window starting 8 bytes or less before the end.
        if (!Fill(q, 9)) return false;
        if (Available(q) < 9) {
            const uint64_t nStepStart = nStepBase + (q - nStepBase) / (kSearchWindow - 3) * (kSearchWindow - 3);
            if (q - nStepStart + Available(q) <= 8) return false;
        }
        nPos = q + sizeof(pchMessageStart);
        return true;
    }
    return false;
}

void BlockImportTally::NoteProcessed(const uint256& hash, bool fKnown, bool fAccepted) {
    nRead++;
    if (fKnown) {
        nKnown++;
        return;
    }
    if (mapBlockIndex.count(hash)) return;  // counted in nAdded, with the orphans it connected
    if (mapOrphanBlocks.count(hash)) {
        setParked.insert(hash);
        // A file in reverse order parks every block; the pool keeps only a few hundred, so
        // the set is kept near its size by settling now and then.
        if (setParked.size() > 2 * mapOrphanBlocks.size() + 1024) SettleDecided();
    } else if (fAccepted) {
        nDropped++;  // parked, and the full pool dropped it at once
    } else {
        nRefused++;
    }
}

void BlockImportTally::SettleDecided() {
    for (std::set<uint256>::iterator it = setParked.begin(); it != setParked.end();) {
        if (mapOrphanBlocks.count(*it)) {
            ++it;
            continue;
        }
        if (!mapBlockIndex.count(*it)) nDropped++;
        it = setParked.erase(it);
    }
}

void BlockImportTally::Settle() {
    SettleDecided();
    nStillParked = (int)setParked.size();
}

FILE* OpenBlockFileForImport(const std::string& strPath) {
    // Non-blocking, so that opening a named pipe does not wait for a writer; the mode is
    // only for the open, and is cleared before anything is read.
    const int fd = open(strPath.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return nullptr;
    struct stat st;
    if (fstat(fd, &st) != 0) {
        close(fd);
        return nullptr;
    }
    if (!S_ISREG(st.st_mode)) {
        // A pipe or a device would hold the import, and with it cs_main and start-up, until
        // it ended, and /dev/zero never does; a directory has no blocks to read.
        OutputDebugStringF("Block file %s is not a regular file; not imported\n", strPath.c_str());
        close(fd);
        return nullptr;
    }
    const int nFlags = fcntl(fd, F_GETFL);
    if (nFlags == -1 || fcntl(fd, F_SETFL, nFlags & ~O_NONBLOCK) == -1) {
        close(fd);
        return nullptr;
    }
    FILE* file = fdopen(fd, "rb");
    if (file == nullptr) close(fd);
    return file;
}

bool LoadExternalBlockFile(FILE* fileIn, int* pnLoaded, BlockImportTally* pTally, ImportEnd* pEnd) {
    const int64_t nStart = GetTimeMillis();
    int nLoaded = 0;
    ImportEnd end = ImportEnd::FINISHED;

    if (fileIn == nullptr) {
        OutputDebugStringF("LoadExternalBlockFile() : no file to load\n");
        if (pEnd != nullptr) *pEnd = ImportEnd::READ_ERROR;
        return false;
    }

    {
        LOCK(cs_main);
        const size_t nIndexBefore = mapBlockIndex.size();
        CAutoFile blkdat(fileIn, SERIAL_DISK, SERIAL_DEFAULT_VERSION);
        ScopedBlockFileReads sharedReads;
        // With checks spread over threads, the signatures of the blocks that follow are
        // verified while this one is connected. Destroyed before the file closes.
        std::unique_ptr<ImportLookAhead> lookAhead;
        const int nCheckThreads = GetSignatureCheckThreads();
        if (nCheckThreads > 1 && GetArg("-maxsigcachesize", (int64_t)50000) > 0)
            lookAhead.reset(new ImportLookAhead(fileno(blkdat.Get()), nCheckThreads - 1, kMaxImportedBlockSize));
        try {
            BlockRecordSearch search(blkdat.Get(), nCheckThreads - 1);
            // A 64-bit offset: a 32-bit one would wrap past 4 GiB and search the file
            // again from its start without end.
            uint64_t nPos = 0;
            // fShutdown too: a block refused for want of disk space has begun the shutdown,
            // and every later block of the file would only be kept as an orphan and lost.
            while (blkdat.good() && !ferror(blkdat.Get()) && !fRequestShutdown && !fShutdown) {
                if (!search.FindNext(nPos)) {
                    if (search.ReadFailed()) end = ImportEnd::READ_ERROR;
                    break;
                }

                unsigned int nSize = 0;
                CBlock block;
                if (!ReadRecordFromSearch(search, nPos, nSize, block)) {
                    // A record the search does not hold whole, or one that does not parse
                    // from its bytes, is read through the stream: its verdict, or the error
                    // that ends the load, is the stream's.
                    if (fseeko(blkdat.Get(), (off_t)nPos, SEEK_SET) != 0) {
                        end = ImportEnd::READ_ERROR;
                        break;
                    }
                    blkdat >> nSize;
                    if (nSize > 0 && nSize <= kMaxImportedBlockSize) blkdat >> block;
                }
                if (nSize > 0 && nSize <= kMaxImportedBlockSize) {
                    // Only a tally asks whether the index held the block before.
                    const bool fKnown = pTally != nullptr && mapBlockIndex.count(block.GetHash()) != 0;
                    const bool fAccepted = ProcessBlock(nullptr, &block);
                    if (fAccepted) {
                        nLoaded++;
                        nPos += 4 + nSize;
                    }
                    if (pTally != nullptr) pTally->NoteProcessed(block.GetHash(), fKnown, fAccepted);
                }
                if (lookAhead) lookAhead->ImportedUpTo(nPos);
            }
        } catch (const std::exception&) {
            OutputDebugStringF("%s() : Deserialize or I/O error caught during load\n",
                               "bool LoadExternalBlockFile(FILE *)");
        }
        if (ferror(blkdat.Get())) end = ImportEnd::READ_ERROR;
        // Checked last: the loop and the search both stop at a shutdown request.
        if (fRequestShutdown || fShutdown) end = ImportEnd::SHUTDOWN;
        if (pTally != nullptr) pTally->nAdded += (int)(mapBlockIndex.size() - nIndexBefore);
    }
    OutputDebugStringF("Loaded %i blocks from external file in %lldms\n", nLoaded,
                       (long long)(GetTimeMillis() - nStart));
    if (end == ImportEnd::SHUTDOWN) OutputDebugStringF("The import was stopped by a shutdown request\n");
    if (end == ImportEnd::READ_ERROR) OutputDebugStringF("The import was stopped by a read error\n");
    if (pnLoaded != nullptr) *pnLoaded = nLoaded;
    if (pEnd != nullptr) *pEnd = end;
    return nLoaded > 0;
}

void PrintBlockTree() {
    LOCK(cs_main);
    if (pindexGenesisBlock == nullptr) return;

    // Children of every entry, in hash order, so the tree prints the same on every run.
    std::map<CBlockIndex*, std::vector<CBlockIndex*>> mapNext;
    for (const auto& item : mapBlockIndex) mapNext[item.second->pprev].push_back(item.second);
    for (auto& item : mapNext)
        std::sort(item.second.begin(), item.second.end(),
                  [](const CBlockIndex* a, const CBlockIndex* b) { return a->GetBlockHash() < b->GetBlockHash(); });

    std::vector<std::pair<int, CBlockIndex*>> vStack;
    vStack.push_back(std::make_pair(0, pindexGenesisBlock));

    int nPrevCol = 0;
    while (!vStack.empty()) {
        const int nCol = vStack.back().first;
        CBlockIndex* pindex = vStack.back().second;
        vStack.pop_back();

        if (nCol > nPrevCol) {
            for (int i = 0; i < nCol - 1; i++) OutputDebugStringF("| ");
            OutputDebugStringF("|\\\n");
        } else if (nCol < nPrevCol) {
            for (int i = 0; i < nCol; i++) OutputDebugStringF("| ");
            OutputDebugStringF("|\n");
        }
        nPrevCol = nCol;

        for (int i = 0; i < nCol; i++) OutputDebugStringF("| ");

        // A failed read still prints: what it left in the block is part of the diagnosis.
        CBlock block;
        block.ReadFromDisk(pindex);
        OutputDebugStringF("%d (%u,%u) %s  %08x  %s  mint %7s  tx %zu", pindex->nHeight, pindex->nFile,
                           pindex->nBlockPos, block.GetHash().ToString().c_str(), block.nBits,
                           FormatUtcDateTime("%x %H:%M:%S", block.BlockTime()).c_str(),
                           FormatMoney(pindex->nMint).c_str(), block.vtx.size());
        PrintWallets(block);

        // The best chain continues in this column; side branches open columns to the right.
        std::vector<CBlockIndex*>& vNext = mapNext[pindex];
        for (size_t i = 0; i < vNext.size(); i++) {
            if (vNext[i]->pnext) {
                std::swap(vNext[0], vNext[i]);
                break;
            }
        }
        for (size_t i = 0; i < vNext.size(); i++) vStack.push_back(std::make_pair(nCol + (int)i, vNext[i]));
    }
}
