// Signature verification ahead of a block-file import. While the import connects one block,
// a reader thread parses the records that follow it in the file and runs the scripts of
// their inputs whose spent outputs it has read earlier in the file; the signature checks
// those scripts would make are verified by helper threads, and the ones that pass go into
// the signature cache (crypto/sighash.h). Connecting those blocks then finds them there.
//
// The import's outcome does not depend on it: the cache only ever receives triples that
// verified, which the import's own check would have accepted anyway, so verdicts, scores
// and log lines are those of an import without it. Its own log lines are dropped. It reads
// the file through pread on the descriptor, so the position of the import's stream never
// moves; a record it cannot read or parse is skipped (the import judges it as usual). It
// also asks the index ahead whether the records' transactions are new, which only ever
// leaves true answers in memory (LookUpAbsentTxRecordsAhead, chain/txdb.h).
//
// Bounded: it neither searches nor parses further than a window beyond the import's
// position (a long stretch without records is searched by the import alone, not read
// twice), keeps no more signatures pending than a 128th of the cache holds (once stopped
// at either bound, it goes on when a quarter is free again), and remembers the outputs of
// a bounded number of recent transactions. Constructed and destroyed on the importing
// thread; ImportedUpTo from that thread only. The destructor stops and joins its threads.
// Nothing here throws.
#pragma once

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <mutex>
#include <thread>
#include <utility>
#include <vector>

#include "crypto/sighash.h"

class ImportLookAhead {
public:
    // nVerifiers helper threads verify, started once there is something to verify; fd
    // stays open for the object's lifetime.
    ImportLookAhead(int fd, int nVerifiers, unsigned int nMaxBlockSize);
    ~ImportLookAhead();
    ImportLookAhead(const ImportLookAhead&) = delete;
    ImportLookAhead& operator=(const ImportLookAhead&) = delete;

    // The import has handled every record ending at or before nPos.
    void ImportedUpTo(uint64_t nPos);

private:
    struct Job {
        uint64_t nRecordEnd;
        DeferredSignatureCheck check;
    };

    void ReadLoop();
    // On the reader: queues a record's checks for the helpers, starting them at the first.
    void HandOut(std::vector<Job>&& vJobs, uint64_t nRecordEnd);
    void VerifyLoop();
    // Waits until the file from nPos on may be searched, moving nPos up to the import's
    // position; false when stopping.
    bool WaitForScanRoom(uint64_t& nPos);
    // Waits until the record at nRecordStart may be parsed; false when stopping or when the
    // import has passed it already.
    bool WaitForRoom(uint64_t nRecordStart);
    // Under mutex. Whether a record at nRecordStart is within the window (and, with
    // fCountSigs, the pending checks below their bound); fResuming asks for a quarter of
    // both free, the margin a reader that had to stop waits for, so that it then reads a
    // stretch at once.
    bool HasRoom(uint64_t nRecordStart, bool fCountSigs, bool fResuming) const;
    // Under mutex: what the waiting reader waits for has come.
    bool ReaderMayResume() const;
    void WaitUntilReaderMayResume(std::unique_lock<std::mutex>& lock, uint64_t nAt, bool fCountSigs);

    const int fd;
    const unsigned int nMaxBlockSize;
    const size_t nMaxSigsAhead;
    const int nVerifierThreads;

    std::mutex mutex;  // guards everything below but the threads
    std::condition_variable cvReader;
    std::condition_variable cvWork;
    bool fStop = false;
    uint64_t nImportPos = 0;
    // Records parsed beyond the import's position: their end and their checks' count.
    std::deque<std::pair<uint64_t, size_t>> vAhead;
    size_t nSigsAhead = 0;
    // The reader waits for room at nWaitingAt (for the signatures' bound too when
    // fWaitCountsSigs); the import wakes it only once it may resume.
    bool fReaderWaiting = false;
    uint64_t nWaitingAt = 0;
    bool fWaitCountsSigs = false;
    std::deque<Job> jobs;

    std::thread reader;
    // Started by the reader when it first has checks to hand out; it alone touches the
    // list until it is joined.
    std::vector<std::thread> verifiers;
};
