// Signature verification ahead of a block-file import. See importlookahead.h for the contract.
#include "chain/importlookahead.h"

#include <endian.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <exception>

#include "chain/blockfile.h"
#include "chain/chainstate.h"
#include "chain/deferredchecks.h"
#include "chain/outputmemory.h"
#include "chain/txdb.h"
#include "crypto/interpreter.h"
#include "crypto/key.h"
#include "primitives/block.h"
#include "support/logging.h"
#include "support/options.h"
#include "support/serialize.h"
#include "support/streams.h"

namespace {

// How far beyond the import's position records are parsed. Far enough that the helpers
// never run dry behind a slow block, near enough that the cache keeps what they verified.
const uint64_t kWindowBytes = 1 << 20;
const size_t kReadChunk = 1 << 20;
// Transactions whose outputs are remembered for the inputs that follow (some 20 MB for
// transactions of a few outputs).
const size_t kMaxRememberedTxs = 100000;

// The file read forward through pread, leaving the descriptor's position alone.
class PreadBuffer {
public:
    explicit PreadBuffer(int fdIn) : fd(fdIn) {}

    // The bytes from nPos on, at least nNeed of them unless the file ends first; the count
    // available is returned through nAvail.
    const unsigned char* At(uint64_t nPos, size_t nNeed, size_t& nAvail) {
        // Bytes past the end of the buffer exist only if the buffer does not reach the end.
        const bool fInside = nPos >= nStart && nPos <= nStart + buffer.size();
        if (!fInside || (nStart + buffer.size() - nPos < nNeed && !fEnd)) Read(nPos, nNeed);
        nAvail = (size_t)(nStart + buffer.size() - nPos);
        return buffer.data() + (nPos - nStart);
    }
    bool End() const { return fEnd; }

private:
    void Read(uint64_t nPos, size_t nNeed) {
        buffer.resize(std::max(nNeed, kReadChunk));
        nStart = nPos;
        size_t nHave = 0;
        fEnd = false;
        while (nHave < buffer.size()) {
            const ssize_t n = pread(fd, buffer.data() + nHave, buffer.size() - nHave, (off_t)(nPos + nHave));
            if (n <= 0) {
                fEnd = true;
                break;
            }
            nHave += (size_t)n;
        }
        buffer.resize(nHave);
    }

    const int fd;
    std::vector<unsigned char> buffer;
    uint64_t nStart = 0;
    bool fEnd = false;
};

}  // namespace

ImportLookAhead::ImportLookAhead(int fdIn, int nVerifiers, unsigned int nMaxBlockSizeIn)
    : fd(fdIn),
      nMaxBlockSize(nMaxBlockSizeIn),
      // A full cache evicts at random with every insertion, so a check verified k insertions
      // before its block is connected is gone again with a chance of about k over the
      // cache's size. With a lead of a quarter of the cache, imports longer than the cache
      // lost a good share of the helpers' work, which the connecting thread then verified
      // again itself; with a 32nd still some 3%. A 128th (390 checks by default) keeps
      // that under 1% and is still dozens of checks per helper.
      nMaxSigsAhead((size_t)std::max<int64_t>(1, GetArg("-maxsigcachesize", (int64_t)50000) / 128)),
      nVerifierThreads(nVerifiers) {
    try {
        reader = std::thread([this] { ReadLoop(); });
    } catch (const std::exception&) {
        // Without its threads it does nothing; the import goes on as without it.
        std::lock_guard<std::mutex> lock(mutex);
        fStop = true;
    }
}

ImportLookAhead::~ImportLookAhead() {
    {
        std::lock_guard<std::mutex> lock(mutex);
        fStop = true;
    }
    cvReader.notify_all();
    cvWork.notify_all();
    // The reader starts the helpers: it is joined before their list is read.
    if (reader.joinable()) reader.join();
    for (std::thread& verifier : verifiers) verifier.join();
}

void ImportLookAhead::ImportedUpTo(uint64_t nPos) {
    bool fWake = false;
    {
        std::lock_guard<std::mutex> lock(mutex);
        if (nPos <= nImportPos) return;
        nImportPos = nPos;
        while (!vAhead.empty() && vAhead.front().first <= nImportPos) {
            nSigsAhead -= vAhead.front().second;
            vAhead.pop_front();
        }
        fWake = fReaderWaiting && ReaderMayResume();
    }
    // Only a waiting reader that may go on is woken: waking it for every block would cost
    // the import a wake-up per block and the reader a block per wake-up.
    if (fWake) cvReader.notify_one();
}

bool ImportLookAhead::HasRoom(uint64_t nRecordStart, bool fCountSigs, bool fResuming) const {
    const uint64_t nWindow = fResuming ? kWindowBytes - kWindowBytes / 4 : kWindowBytes;
    const size_t nSigs = fResuming ? nMaxSigsAhead - nMaxSigsAhead / 4 : nMaxSigsAhead;
    return nRecordStart <= nImportPos + nWindow && (!fCountSigs || nSigsAhead < nSigs);
}

bool ImportLookAhead::ReaderMayResume() const {
    return fStop || (fWaitCountsSigs && nImportPos > nWaitingAt) || HasRoom(nWaitingAt, fWaitCountsSigs, true);
}

void ImportLookAhead::WaitUntilReaderMayResume(std::unique_lock<std::mutex>& lock, uint64_t nAt, bool fCountSigs) {
    nWaitingAt = nAt;
    fWaitCountsSigs = fCountSigs;
    fReaderWaiting = true;
    cvReader.wait(lock, [this] { return ReaderMayResume(); });
    fReaderWaiting = false;
}

bool ImportLookAhead::WaitForScanRoom(uint64_t& nPos) {
    std::unique_lock<std::mutex> lock(mutex);
    if (!fStop && !HasRoom(nPos, false, false)) WaitUntilReaderMayResume(lock, nPos, false);
    // Records the import has passed are of no use any more.
    nPos = std::max(nPos, nImportPos);
    return !fStop;
}

bool ImportLookAhead::WaitForRoom(uint64_t nRecordStart) {
    std::unique_lock<std::mutex> lock(mutex);
    if (!fStop && nImportPos <= nRecordStart && !HasRoom(nRecordStart, true, false))
        WaitUntilReaderMayResume(lock, nRecordStart, true);
    return !fStop && nImportPos <= nRecordStart;
}

void ImportLookAhead::ReadLoop() {
    // Speculative work: whatever it would log is dropped.
    ScopedLogHold hold;
    CollectChecks collector;
    SetThreadSignatureDeferral(&collector);

    RecentOutputScripts outputs{kMaxRememberedTxs};

    PreadBuffer file(fd);
    uint64_t nPos = 0;
    std::vector<uint256> vHashes;
    try {
        for (;;) {
            if (!WaitForScanRoom(nPos)) break;
            size_t nAvail = 0;
            const unsigned char* p = file.At(nPos, sizeof(pchMessageStart) + 4, nAvail);
            if (nAvail < sizeof(pchMessageStart) + 4) break;
            const unsigned char* pFound = FindNetworkMagic(p, nAvail);
            if (pFound == nullptr) {
                if (file.End()) break;
                nPos += nAvail - (sizeof(pchMessageStart) - 1);
                continue;
            }
            const uint64_t nRecord = nPos + (uint64_t)(pFound - p);
            p = file.At(nRecord, sizeof(pchMessageStart) + 4, nAvail);
            if (nAvail < sizeof(pchMessageStart) + 4) break;
            uint32_t nSize = 0;
            std::memcpy(&nSize, p + sizeof(pchMessageStart), 4);
            nSize = le32toh(nSize);
            // Where the import searches on from when this record holds no block.
            nPos = nRecord + sizeof(pchMessageStart);
            if (nSize == 0 || nSize > nMaxBlockSize) continue;
            if (!WaitForRoom(nRecord)) continue;

            const uint64_t nBody = nRecord + sizeof(pchMessageStart) + 4;
            p = file.At(nBody, nSize, nAvail);
            if (nAvail < nSize) break;
            CBlock block;
            try {
                CDataStream ss(p, p + nSize, SERIAL_DISK, SERIAL_DEFAULT_VERSION);
                ss >> block;
            } catch (const std::exception&) {
                continue;
            }
            const uint64_t nRecordEnd = nBody + nSize;
            nPos = nRecordEnd;

            std::vector<Job> vJobs;
            CollectBlockSignatureChecks(block, outputs, collector, [&](DeferredSignatureCheck&& check) {
                vJobs.push_back(Job{nRecordEnd, std::move(check)});
            });
            hold.Discard();
            if (!vJobs.empty()) HandOut(std::move(vJobs), nRecordEnd);

            // Connecting the block asks the index for every one of its transactions, to be
            // sure none overwrites an older one; for new transactions leveldb then searches
            // every level in vain, on the connecting thread. Asked here, the answers wait
            // in memory (chain/txdb.h).
            vHashes.clear();
            for (const CTransaction& tx : block.vtx) vHashes.push_back(tx.GetHash());
            LookUpAbsentTxRecordsAhead(vHashes);
        }
    } catch (const std::exception&) {
        // Out of memory or the like: stop looking ahead; the import needs none of it.
    }
    SetThreadSignatureDeferral(nullptr);
    hold.Discard();
}

void ImportLookAhead::HandOut(std::vector<Job>&& vJobs, uint64_t nRecordEnd) {
    // The helpers start with the first checks they can make: a file without records, or
    // whose outputs are all spent elsewhere, costs no threads.
    if (verifiers.empty()) {
        for (int i = 0; i < nVerifierThreads; i++) verifiers.emplace_back([this] { VerifyLoop(); });
    }
    {
        std::lock_guard<std::mutex> lock(mutex);
        if (nImportPos >= nRecordEnd) return;
        vAhead.emplace_back(nRecordEnd, vJobs.size());
        nSigsAhead += vJobs.size();
        for (Job& job : vJobs) jobs.push_back(std::move(job));
    }
    cvWork.notify_all();
}

void ImportLookAhead::VerifyLoop() {
    ScopedLogHold hold;
    std::unique_lock<std::mutex> lock(mutex);
    for (;;) {
        cvWork.wait(lock, [this] { return fStop || !jobs.empty(); });
        if (fStop) break;
        Job job = std::move(jobs.front());
        jobs.pop_front();
        // A block the import has handled already checked its signatures itself.
        if (job.nRecordEnd <= nImportPos) continue;
        lock.unlock();
        try {
            const DeferredSignatureCheck& c = job.check;
            if (VerifyWithPubKeyBytes(c.vchPubKey, c.hash, c.vchSig))
                GetSignatureCache().Set(c.hash, c.vchSig, c.vchPubKey);
        } catch (const std::exception&) {
        }
        hold.Discard();
        lock.lock();
    }
}
