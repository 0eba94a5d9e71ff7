#include "chain/blockfile.h"

#if defined(__x86_64__)
#include <immintrin.h>
#endif

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <mutex>
#include <new>
#include <string>
#include <utility>
#include <vector>
#include <exception>

#include <boost/filesystem.hpp>

#include "chain/chainstate.h"
#include "chain/status.h"
#include "chain/targets.h"
#include "chain/txcheck.h"
#include "primitives/block.h"
#include "primitives/transaction.h"
#include "support/globals.h"
#include "support/logging.h"
#include "support/options.h"
#include "support/serialize.h"
#include "support/streams.h"
#include "support/ui_interface.h"

namespace fs = boost::filesystem;

namespace {

uint64_t FileSystemSpace(const fs::path& dir) {
    return fs::space(dir).available;
}

DiskSpaceProbe diskSpaceProbe = FileSystemSpace;

// The file system's last answer. Asking costs a system call that sums counters over every
// processor (tens of microseconds on a large machine), once per block written; an answer
// less than a second old that leaves a wide margin over what was asked for since stands
// in for a new one. Near the limit every check asks again.
struct DiskSpaceReading {
    bool fValid = false;
    std::chrono::steady_clock::time_point when;
    uint64_t nFree = 0;
    uint64_t nAskedSince = 0;  // bytes asked for since the answer came, that one included
};
const std::chrono::seconds kDiskSpaceReadingLife(1);
const uint64_t nDiskSpaceReadingMargin = 256 * 1024 * 1024;
std::mutex csDiskSpaceReading;
DiskSpaceReading diskSpaceReading;  // guarded by csDiskSpaceReading

uint64_t FreeBytesFor(uint64_t nAdditionalBytes) {
    const auto now = std::chrono::steady_clock::now();
    {
        std::lock_guard<std::mutex> lock(csDiskSpaceReading);
        DiskSpaceReading& r = diskSpaceReading;
        if (r.fValid && now - r.when < kDiskSpaceReadingLife && r.nFree >= r.nAskedSince) {
            const uint64_t nLeft = r.nFree - r.nAskedSince;  // after the requests before this one
            if (nLeft >= nMinDiskSpace + nAdditionalBytes + nDiskSpaceReadingMargin) {
                r.nAskedSince += nAdditionalBytes;
                return nLeft;
            }
        }
    }
    // GetDataDir takes its own lock; the probe runs outside this one.
    const uint64_t nFree = diskSpaceProbe(GetDataDir());
    std::lock_guard<std::mutex> lock(csDiskSpaceReading);
    diskSpaceReading = DiskSpaceReading{true, now, nFree, nAdditionalBytes};
    return nFree;
}

// The open read handles of the thread's outermost ScopedBlockFileReads; null outside one.
struct BlockFileHandles {
    std::vector<std::pair<unsigned int, FILE*>> vFiles;  // few files: a list beats a map
    // The file block writes append to, kept open between them; null when none is.
    FILE* pAppend = nullptr;
    unsigned int nAppendFile = 0;
    // Where that file ends, as last asked before a write; -1 when not known.
    long nAppendEnd = -1;

    void DropAppend() {
        if (pAppend != nullptr) fclose(pAppend);
        pAppend = nullptr;
        nAppendEnd = -1;
    }

    // The latest block records this scope wrote through pAppend, as they lie in file
    // nMirrorFile from nMirrorStart on, without a gap: connecting a block reads the
    // transactions it spends, mostly from blocks just written, and finds them here without a
    // system call. Block files only ever grow, and none is removed within the scope, so the
    // bytes stay what the file holds. A record that does not follow the last one starts the
    // copy again; past kMirrorBytes the older half goes.
    unsigned int nMirrorFile = 0;
    uint64_t nMirrorStart = 0;
    std::vector<char> vMirror;
    // Where in the copy a transaction of those blocks begins, with its hash as the block's
    // frozen hashes gave it, in the order of the file; only of blocks written with their
    // hashes frozen. Entries before nMirrorStart are dropped with the bytes.
    std::vector<std::pair<uint64_t, uint256>> vMirrorTxs;

    // vTxs: the record's transactions as (place in the file, hash), empty when not known.
    void Mirror(unsigned int nFile, uint64_t nPos, const char* pHead, size_t nHead, const std::string& strBody,
                const std::vector<std::pair<uint64_t, uint256>>& vTxs) {
        const size_t nRecord = nHead + strBody.size();
        if (nRecord > kMirrorBytes / 2) {
            vMirror.clear();
            vMirrorTxs.clear();
            return;
        }
        if (vMirror.empty() || nFile != nMirrorFile || nPos != nMirrorStart + vMirror.size()) {
            vMirror.clear();
            vMirrorTxs.clear();
            nMirrorFile = nFile;
            nMirrorStart = nPos;
        }
        if (vMirror.size() + nRecord > kMirrorBytes) {
            const size_t nDrop = vMirror.size() / 2;
            vMirror.erase(vMirror.begin(), vMirror.begin() + (std::ptrdiff_t)nDrop);
            nMirrorStart += nDrop;
            const auto itKept = std::lower_bound(vMirrorTxs.begin(), vMirrorTxs.end(),
                                                 std::make_pair(nMirrorStart, uint256(0)));
            vMirrorTxs.erase(vMirrorTxs.begin(), itKept);
        }
        // The copy never holds more than kMirrorBytes, so its room stops there: grown by the
        // vector's own doubling it ended at twice the bound, kept for the rest of the scope.
        const size_t nNeeded = vMirror.size() + nRecord;
        if (nNeeded > vMirror.capacity())
            vMirror.reserve(std::min(kMirrorBytes, std::max(nNeeded, 2 * vMirror.capacity())));
        vMirror.insert(vMirror.end(), pHead, pHead + nHead);
        vMirror.insert(vMirror.end(), strBody.begin(), strBody.end());
        vMirrorTxs.insert(vMirrorTxs.end(), vTxs.begin(), vTxs.end());
    }
    // The hash of the transaction that begins at nPos of file nFile in the copy, if known.
    const uint256* MirroredTxHash(unsigned int nFile, uint64_t nPos) const {
        if (vMirrorTxs.empty() || nFile != nMirrorFile) return nullptr;
        const auto it = std::lower_bound(vMirrorTxs.begin(), vMirrorTxs.end(), nPos,
                                         [](const std::pair<uint64_t, uint256>& entry, uint64_t n) { return entry.first < n; });
        return it != vMirrorTxs.end() && it->first == nPos ? &it->second : nullptr;
    }
    // The mirrored bytes of file nFile from nPos on, *pnHave of them; null when nPos is not
    // mirrored.
    const char* MirroredAt(unsigned int nFile, uint64_t nPos, size_t* pnHave) const {
        if (vMirror.empty() || nFile != nMirrorFile || nPos < nMirrorStart || nPos >= nMirrorStart + vMirror.size())
            return nullptr;
        *pnHave = (size_t)(nMirrorStart + vMirror.size() - nPos);
        return vMirror.data() + (nPos - nMirrorStart);
    }
    static constexpr size_t kMirrorBytes = 16 << 20;
};
thread_local BlockFileHandles* pReadHandles = nullptr;

// A file to read block file nFile from, positioned at nPos: the scope's shared handle, or
// one opened for this read only and closed with this object. The stream put on it never
// owns it.
class BlockFileForReading {
public:
    // fSeek false leaves the handle where it is, for positioned reads of its descriptor.
    BlockFileForReading(unsigned int nFile, unsigned int nPos, bool fSeek = true) {
        if (pReadHandles == nullptr) {
            file = OpenBlockFile(nFile, 0, "rb");
            fOwned = true;
        } else {
            for (const auto& entry : pReadHandles->vFiles)
                if (entry.first == nFile) file = entry.second;
            if (file == nullptr) {
                file = OpenBlockFile(nFile, 0, "rb");
                if (file != nullptr) pReadHandles->vFiles.push_back(std::make_pair(nFile, file));
            }
            // An earlier read may have ended in an error or at the end of the file.
            if (file != nullptr) clearerr(file);
        }
        if (fSeek && file != nullptr && fseek(file, nPos, SEEK_SET) != 0) fSeekFailed = true;
    }
    ~BlockFileForReading() {
        if (fOwned && file != nullptr) fclose(file);
    }
    BlockFileForReading(const BlockFileForReading&) = delete;
    BlockFileForReading& operator=(const BlockFileForReading&) = delete;

    FILE* Get() const { return file; }
    bool SeekFailed() const { return fSeekFailed; }

private:
    FILE* file = nullptr;
    bool fOwned = false;
    bool fSeekFailed = false;
};

// Hands the file back when the stream goes, which would otherwise close it.
struct ReleaseOnExit {
    CAutoFile& stream;
    ~ReleaseOnExit() { stream.release(); }
};

// The vector searches look for places where the magic's first and last bytes both match,
// then compare the two between. A run of one byte yields no such place, as neither
// network's magic begins and ends with the same byte, and even a file made of near-magics costs no more
// than a two-byte compare per four bytes.
const unsigned char* FindMagicPortable(const unsigned char* pBegin, size_t nLen) {
    // Shorter than the magic: none there. The empty range may also come as a null pointer,
    // which memmem must not get.
    if (nLen < sizeof(pchMessageStart)) return nullptr;
    return static_cast<const unsigned char*>(memmem(pBegin, nLen, pchMessageStart, sizeof(pchMessageStart)));
}

#if defined(__x86_64__)
// The first candidate in a bit mask whose bit k stands for pBase + k, or null.
inline const unsigned char* FirstConfirmed(const unsigned char* pBase, uint64_t nMask) {
    while (nMask != 0) {
        const unsigned char* p = pBase + __builtin_ctzll(nMask);
        if (p[1] == pchMessageStart[1] && p[2] == pchMessageStart[2]) return p;
        nMask &= nMask - 1;
    }
    return nullptr;
}

const unsigned char* FindMagicSse2(const unsigned char* pBegin, size_t nLen) {
    const __m128i first = _mm_set1_epi8((char)pchMessageStart[0]);
    const __m128i last = _mm_set1_epi8((char)pchMessageStart[3]);
    size_t i = 0;
    // Each step looks at the 16 places from i on, whose magics end by i + 19.
    for (; i + 19 <= nLen; i += 16) {
        const __m128i a = _mm_cmpeq_epi8(_mm_loadu_si128((const __m128i*)(pBegin + i)), first);
        const __m128i d = _mm_cmpeq_epi8(_mm_loadu_si128((const __m128i*)(pBegin + i + 3)), last);
        const unsigned nMask = (unsigned)_mm_movemask_epi8(_mm_and_si128(a, d));
        if (nMask == 0) continue;
        if (const unsigned char* p = FirstConfirmed(pBegin + i, nMask)) return p;
    }
    return FindMagicPortable(pBegin + i, nLen - i);
}

__attribute__((target("avx2"))) const unsigned char* FindMagicAvx2(const unsigned char* pBegin, size_t nLen) {
    const __m256i first = _mm256_set1_epi8((char)pchMessageStart[0]);
    const __m256i last = _mm256_set1_epi8((char)pchMessageStart[3]);
    size_t i = 0;
    // Each step looks at the 64 places from i on, whose magics end by i + 67.
    for (; i + 67 <= nLen; i += 64) {
        const unsigned char* p = pBegin + i;
        const __m256i lo = _mm256_and_si256(_mm256_cmpeq_epi8(_mm256_loadu_si256((const __m256i*)p), first),
                                            _mm256_cmpeq_epi8(_mm256_loadu_si256((const __m256i*)(p + 3)), last));
        const __m256i hi = _mm256_and_si256(_mm256_cmpeq_epi8(_mm256_loadu_si256((const __m256i*)(p + 32)), first),
                                            _mm256_cmpeq_epi8(_mm256_loadu_si256((const __m256i*)(p + 35)), last));
        const __m256i any = _mm256_or_si256(lo, hi);
        if (_mm256_testz_si256(any, any)) continue;
        const uint64_t nMask = (uint64_t)(uint32_t)_mm256_movemask_epi8(lo) |
                               ((uint64_t)(uint32_t)_mm256_movemask_epi8(hi) << 32);
        if (const unsigned char* pFound = FirstConfirmed(p, nMask)) return pFound;
    }
    return FindMagicSse2(pBegin + i, nLen - i);
}
#endif

}  // namespace

const unsigned char* FindNetworkMagicUsing(MagicSearch how, const unsigned char* pBegin, size_t nLen) {
#if defined(__x86_64__)
    if (how == MagicSearch::kAvx2 && __builtin_cpu_supports("avx2")) return FindMagicAvx2(pBegin, nLen);
    if (how == MagicSearch::kSse2 || how == MagicSearch::kAvx2) return FindMagicSse2(pBegin, nLen);
#endif
    (void)how;
    return FindMagicPortable(pBegin, nLen);
}

const unsigned char* FindNetworkMagic(const unsigned char* pBegin, size_t nLen) {
#if defined(__x86_64__)
    static const bool fAvx2 = __builtin_cpu_supports("avx2");
    return fAvx2 ? FindMagicAvx2(pBegin, nLen) : FindMagicSse2(pBegin, nLen);
#else
    return FindMagicPortable(pBegin, nLen);
#endif
}

ScopedBlockFileReads::ScopedBlockFileReads() : fOwner(pReadHandles == nullptr) {
    if (fOwner) pReadHandles = new BlockFileHandles();
}

ScopedBlockFileReads::~ScopedBlockFileReads() {
    if (!fOwner) return;
    for (const auto& entry : pReadHandles->vFiles) fclose(entry.second);
    pReadHandles->DropAppend();
    delete pReadHandles;
    pReadHandles = nullptr;
}

void SetDiskSpaceProbe(DiskSpaceProbe probe) {
    diskSpaceProbe = probe ? probe : FileSystemSpace;
    std::lock_guard<std::mutex> lock(csDiskSpaceReading);
    diskSpaceReading = DiskSpaceReading();
}

bool CheckDiskSpace(uint64_t nAdditionalBytes) {
    uint64_t nFreeBytesAvailable = FreeBytesFor(nAdditionalBytes);

    if (nFreeBytesAvailable < nMinDiskSpace + nAdditionalBytes) {
        fShutdown = true;
        WakeShutdownSleepers();
        std::string strMessage = _("Warning: Disk space is low!");
        SetMiscWarning(strMessage);
        OutputDebugStringF("*** %s\n", strMessage.c_str());
        // Modal, so that the desktop program stays up until the user has read why it stops.
        // The caller may hold cs_main: the GUI's handler then queues the box instead of
        // waiting for it, and the shutdown asked for below waits for the box to be closed.
        uiInterface.ThreadSafeMessageBox(strMessage, "mosVantrel", STYLE_WARNING);
        StartShutdown();
        return false;
    }
    return true;
}

bool CheckDiskSpaceAfterFailedWrite() {
    {
        std::lock_guard<std::mutex> lock(csDiskSpaceReading);
        diskSpaceReading = DiskSpaceReading();
    }
    return CheckDiskSpace(0);
}

fs::path BlockFilePath(unsigned int nFile) {
    return GetDataDir() / strprintf("blk%04u.dat", nFile);
}

namespace {

// The file the last block of this process was appended to; 0 before the first.
std::atomic<unsigned int> nLastFileAppended{0};

bool SyncBlockFile(unsigned int nFile, bool& fMissing) {
    const int fd = open(BlockFilePath(nFile).string().c_str(), O_RDONLY | O_CLOEXEC);
    fMissing = fd < 0 && errno == ENOENT;
    if (fd < 0) return false;
    const bool fOk = fsync(fd) == 0;
    close(fd);
    return fOk;
}

}  // namespace

bool CommitWrittenBlockFiles() {
    bool fMissing = false;
    const unsigned int nFile = nLastFileAppended.load();
    // A file gone since (the block store wiped for a new index) holds nothing to lose.
    if (nFile != 0) return SyncBlockFile(nFile, fMissing) || fMissing;
    bool fOk = true;
    for (unsigned int n = 1;; n++) {
        if (!SyncBlockFile(n, fMissing)) {
            if (fMissing) break;
            fOk = false;
        }
    }
    return fOk;
}

FILE* OpenBlockFile(unsigned int nFile, unsigned int nBlockPos, const char* pszMode) {
    if (nFile == 0 || nFile == (unsigned int)-1) return nullptr;
    FILE* file = fopen(BlockFilePath(nFile).string().c_str(), pszMode);
    if (!file) return nullptr;
    if (nBlockPos != 0 && !strchr(pszMode, 'a') && !strchr(pszMode, 'w')) {
        if (fseek(file, nBlockPos, SEEK_SET) != 0) {
            fclose(file);
            return nullptr;
        }
    }
    return file;
}

FILE* AppendBlockFile(unsigned int& nFileRet) {
    nFileRet = 0;
    for (;;) {
        FILE* file = OpenBlockFile(nCurrentBlockFile, 0, "ab");
        if (!file) return nullptr;
        if (fseek(file, 0, SEEK_END) != 0) {
            fclose(file);
            return nullptr;
        }
        // ftell fails only on offsets beyond long; such a file is full anyway.
        long nPos = ftell(file);
        if (nPos >= 0 && (uint64_t)nPos < MAX_BLOCKFILE_SIZE) {
            nFileRet = nCurrentBlockFile;
            return file;
        }
        fclose(file);
        nCurrentBlockFile++;
    }
}

namespace {

// The file the next block goes to, at its end: inside a scope its append handle, reused
// while it is the current file and not full (fShared then), else a newly opened one.
FILE* FileToAppendTo(unsigned int& nFileRet, bool& fShared) {
    fShared = false;
    if (pReadHandles == nullptr) return AppendBlockFile(nFileRet);
    BlockFileHandles& handles = *pReadHandles;
    if (handles.pAppend != nullptr && handles.nAppendFile == nCurrentBlockFile) {
        clearerr(handles.pAppend);
        // The file may have grown under the handle. Everything written through it was
        // flushed, and an append-mode write goes to the end whatever the stream's position,
        // so the file's size is where the next record starts: one system call instead of
        // a seek and two position queries. Asked by a seek to the end, not fstat: a file
        // whose times were read gets its times updated by the next write on file systems
        // that stamp finely once asked, which doubled the cost of every block's write.
        handles.nAppendEnd = -1;
        const off_t nEnd = lseek(fileno(handles.pAppend), 0, SEEK_END);
        if (nEnd >= 0 && (uint64_t)nEnd < MAX_BLOCKFILE_SIZE) {
            handles.nAppendEnd = (long)nEnd;
            nFileRet = handles.nAppendFile;
            fShared = true;
            return handles.pAppend;
        }
    }
    handles.DropAppend();
    FILE* file = AppendBlockFile(nFileRet);
    if (file == nullptr) return nullptr;
    handles.pAppend = file;
    handles.nAppendFile = nFileRet;
    fShared = true;
    return file;
}

}  // namespace

bool CBlock::WriteToDisk(unsigned int& nFileRet, unsigned int& nBlockPosRet) {
    bool fShared = false;
    CAutoFile fileout(FileToAppendTo(nFileRet, fShared), SERIAL_DISK, SERIAL_DEFAULT_VERSION);
    if (fileout.IsNull()) return error("CBlock::WriteToDisk() : AppendBlockFile failed");
    // A shared handle stays open for the next block, unless this write fails: a handle in
    // an unknown state is not used again.
    struct SharedHandle {
        CAutoFile& stream;
        bool fShared;
        bool fWritten = false;
        ~SharedHandle() {
            if (!fShared) return;
            stream.release();
            if (!fWritten) pReadHandles->DropAppend();
        }
    } shared{fileout, fShared};

    // Laid out in memory and written at once: written field by field, every small write
    // takes the stream's lock.
    std::string strBlock;
    CStringWriter(strBlock, fileout.GetType(), fileout.GetVersion()) << *this;
    const unsigned int nSize = (unsigned int)strBlock.size();
    fileout << FLATDATA(pchMessageStart) << nSize;

    const long nKnownEnd = fShared ? pReadHandles->nAppendEnd : -1;
    long fileOutPos = nKnownEnd >= 0 ? nKnownEnd + (long)(sizeof(pchMessageStart) + sizeof(nSize))
                                     : ftell(fileout.Get());
    if (fileOutPos < 0) return error("CBlock::WriteToDisk() : ftell failed");
    nBlockPosRet = (unsigned int)fileOutPos;

    // A write the volume refuses was let through by the last look at its free space, which
    // found it roomy enough: most often it filled since. Looked at again, a full one stops
    // the node now, with its message, instead of refusing block after block until the next
    // look. The stream's failure still leaves the call, as callers expect.
    try {
        fileout.write(strBlock.data(), (int)nSize);
    } catch (const std::ios_base::failure&) {
        CheckDiskSpaceAfterFailedWrite();
        throw;
    }
    // What the buffer could not hand to the file is a failed write too: the index must not
    // point at a block that never reached it.
    if (fflush(fileout.Get()) != 0) {
        CheckDiskSpaceAfterFailedWrite();
        return error("CBlock::WriteToDisk() : write failed");
    }
    // Only where the record's place is known without asking the stream: the end the scope's
    // handle found, which is where an append-mode write goes.
    if (nKnownEnd >= 0) {
        char head[sizeof(pchMessageStart) + sizeof(nSize)];
        std::memcpy(head, pchMessageStart, sizeof(pchMessageStart));
        for (size_t i = 0; i < sizeof(nSize); i++) head[sizeof(pchMessageStart) + i] = (char)(nSize >> (8 * i));
        // The transactions' places and hashes, where the hashes are already made: a block
        // whose hashes are frozen does not change, so its bytes above hash to them.
        std::vector<std::pair<uint64_t, uint256>> vTxs;
        if (hashMemo.fFrozen) {
            uint64_t nTxPos = (uint64_t)nBlockPosRet + HEADER_SIZE + GetSizeOfCompactSize(vtx.size());
            vTxs.reserve(vtx.size());
            for (size_t i = 0; i < vtx.size(); i++) {
                vTxs.emplace_back(nTxPos, GetTxHash(i));
                nTxPos += ::GetSerializeSize(vtx[i], fileout.GetType(), fileout.GetVersion());
            }
            if (nTxPos > (uint64_t)nBlockPosRet + nSize) vTxs.clear();
        }
        pReadHandles->Mirror(nFileRet, (uint64_t)nKnownEnd, head, sizeof(head), strBlock, vTxs);
    }
    nLastFileAppended.store(nFileRet);
    // During the initial download an fsync per block would dominate the sync time; a lost
    // tail is fetched again after a crash since the index entry is written afterwards, and
    // the index makes the file durable before it makes any such entry durable
    // (CommitWrittenBlockFiles).
    // The block that fills its file commits it in any case: no later block goes there, so
    // neither the next of those commits nor the one that ends an import (which reaches only
    // the file appended to last) would ever reach the blocks written to it since the last.
    const bool fFilledFile = (uint64_t)nBlockPosRet + nSize >= MAX_BLOCKFILE_SIZE;
    if (fFilledFile || !IsInitialBlockDownload() || (nBestHeight + 1) % 500 == 0) FileCommit(fileout.Get());
    shared.fWritten = true;
    return true;
}

bool CBlock::ReadFromDisk(unsigned int nFile, unsigned int nBlockPos, bool fReadTransactions) {
    SetNull();

    BlockFileForReading source(nFile, nBlockPos);
    if (source.Get() == nullptr || source.SeekFailed()) return error("CBlock::ReadFromDisk() : OpenBlockFile failed");
    CAutoFile filein(source.Get(), SERIAL_DISK, SERIAL_DEFAULT_VERSION);
    ReleaseOnExit release{filein};
    if (!fReadTransactions) filein.nType |= SERIAL_HEADER_ONLY;

    try {
        filein >> *this;
    } catch (const std::bad_alloc&) {
        throw;  // memory ran short: no verdict on the bytes
    } catch (const std::exception&) {
        return error("%s() : deserialize or I/O error", "bool CBlock::ReadFromDisk(unsigned int, unsigned int, bool)");
    }

    if (fReadTransactions && IsWorkBlock() && !CheckProofOfWork(GetHash(), nBits))
        return error("CBlock::ReadFromDisk() : errors in block header");
    return true;
}

bool CBlock::ReadFromDisk(const CBlockIndex* pindex, bool fReadTransactions) {
    if (!fReadTransactions) {
        // The entry carries the whole header, so a header-only read needs no file access.
        SetNull();
        nVersion = pindex->nVersion;
        hashPrevBlock = pindex->pprev ? pindex->pprev->GetBlockHash() : uint256(0);
        hashMerkleRoot = pindex->hashMerkleRoot;
        nTime = pindex->nTime;
        nBits = pindex->nBits;
        nNonce = pindex->nNonce;
        return true;
    }
    if (!ReadFromDisk(pindex->nFile, pindex->nBlockPos, fReadTransactions)) return false;
    if (GetHash() != pindex->GetBlockHash())
        return error("CBlock::ReadFromDisk() : GetHash() doesn't match index");
    return true;
}

namespace {

// Most transactions are a few hundred bytes: one read at their position gets them whole.
// A larger one (a payment from a hundred coins is some 15 KB) is read again with sixteen
// times the room, up to the largest a block can hold.
const size_t kTxReadAhead = 2048;
const size_t kTxReadGrowth = 16;

// tx parsed from the first nBytes of pch; false when they do not hold a whole transaction.
bool ParseTransaction(const char* pch, size_t nBytes, CTransaction& tx) {
    try {
        CBytesReader(pch, nBytes, SERIAL_DISK, SERIAL_DEFAULT_VERSION, false) >> tx;
    } catch (const std::bad_alloc&) {
        throw;  // memory ran short: no verdict on the bytes
    } catch (const std::exception&) {
        return false;
    }
    return true;
}

// The transaction at nPos parsed from positioned reads of file's descriptor, which leave
// the stream's position and buffer alone (every read through the stream seeks first).
// False when no read holds a whole transaction or a read fails; the caller then reads
// through the stream, whose verdict and log lines stand.
bool ReadTransactionAt(FILE* file, unsigned int nPos, CTransaction& tx) {
    char buffer[kTxReadAhead];
    const ssize_t nRead = pread(fileno(file), buffer, sizeof(buffer), (off_t)nPos);
    if (nRead <= 0) return false;
    if (ParseTransaction(buffer, (size_t)nRead, tx)) return true;
    std::vector<char> larger;
    for (size_t nSize = kTxReadAhead, nGot = (size_t)nRead; nGot == nSize && nSize < MAX_BLOCK_SIZE;) {
        // The read filled its room, so the file goes on: the transaction may be longer.
        nSize = std::min<size_t>(nSize * kTxReadGrowth, MAX_BLOCK_SIZE);
        larger.resize(nSize);
        const ssize_t nLarger = pread(fileno(file), larger.data(), nSize, (off_t)nPos);
        if (nLarger <= 0) return false;
        nGot = (size_t)nLarger;
        if (ParseTransaction(larger.data(), nGot, tx)) return true;
    }
    return false;
}

}  // namespace

bool ReadTransactionKnowingHash(const CDiskTxPos& pos, CTransaction& tx, uint256& hashRet, bool& fHashKnown) {
    fHashKnown = false;
    if (!tx.ReadFromDisk(pos)) return false;
    // The copy holds what the file holds, so the hash is that of the bytes read, whether
    // they came from the copy or from the file.
    if (pReadHandles != nullptr)
        if (const uint256* phash = pReadHandles->MirroredTxHash(pos.nFile, pos.nTxPos)) {
            hashRet = *phash;
            fHashKnown = true;
        }
    return true;
}

bool CTransaction::ReadFromDisk(CDiskTxPos pos) {
    // Connecting a block reads every spent transaction: within a scope of shared handles
    // (the connection's), a positioned read costs one system call instead of a seek, a
    // buffer's worth of reading and a locked stream call per field.
    if (pReadHandles != nullptr) {
        // Bytes this scope wrote itself: a parse of what they hold is what a read of the
        // file would give, and a transaction they hold only in part is read from the file.
        size_t nMirrored = 0;
        if (const char* p = pReadHandles->MirroredAt(pos.nFile, pos.nTxPos, &nMirrored))
            if (ParseTransaction(p, nMirrored, *this)) return true;
        BlockFileForReading shared(pos.nFile, pos.nTxPos, false);
        if (shared.Get() != nullptr && ReadTransactionAt(shared.Get(), pos.nTxPos, *this))
            return true;
    }
    BlockFileForReading source(pos.nFile, pos.nTxPos);
    if (source.Get() == nullptr) return error("CTransaction::ReadFromDisk() : OpenBlockFile failed");
    if (source.SeekFailed()) return error("CTransaction::ReadFromDisk() : fseek failed");
    CAutoFile filein(source.Get(), SERIAL_DISK, SERIAL_DEFAULT_VERSION);
    ReleaseOnExit release{filein};

    try {
        filein >> *this;
    } catch (const std::bad_alloc&) {
        throw;  // memory ran short: no verdict on the bytes
    } catch (const std::exception&) {
        return error("%s() : deserialize or I/O error", "bool CTransaction::ReadFromDisk(CDiskTxPos, FILE **)");
    }
    return true;
}
