// Signature verification ahead of a chain download. See blocklookahead.h for the contract.
#include "chain/blocklookahead.h"

#include <algorithm>
#include <condition_variable>
#include <deque>
#include <exception>
#include <mutex>
#include <thread>
#include <vector>

#include "chain/checkqueue.h"
#include "chain/deferredchecks.h"
#include "chain/outputmemory.h"
#include "chain/targets.h"
#include "crypto/interpreter.h"
#include "crypto/key.h"
#include "crypto/sighash.h"
#include "primitives/block.h"
#include "support/logging.h"
#include "support/options.h"
#include "support/serialize.h"
#include "support/streams.h"
#include "support/version.h"

namespace {

// Offered blocks waiting to be parsed; a block beyond them is connected without help.
const size_t kMaxQueuedBlocks = 1000;
// Both limits apply at once. With blocks of 1,000,000 bytes this one bites first: 16 fit under
// 16,777,216 and the 17th is turned away.
const size_t kMaxQueuedBytes = 16 << 20;
// Transactions whose outputs are remembered for the inputs that follow.
const size_t kMaxRememberedTxs = 100000;

// A pipeline of one reader, which parses blocks and extracts their signature checks, and several
// verifiers, which run them. Its results leave only through the signature cache, so dropping a
// block or a check at any stage costs speed and nothing else.
class BlockLookAhead {
public:
    // Copies the bytes, so the caller may reuse its buffer at once. The first offer starts the
    // threads; a full queue refuses the block instead of waiting.
    void Offer(const char* pch, size_t nSize) {
        {
            std::lock_guard<std::mutex> lock(mutex);
            if (fStop || blocks.size() >= kMaxQueuedBlocks || nQueuedBytes + nSize > kMaxQueuedBytes) return;
            if (!fStarted) {
                fStarted = true;
                // A setting of 4 gives 3 verifiers beside the reader; 1 gives none, which turns
                // the look-ahead off for the rest of the process.
                const int nVerifiers = GetSignatureCheckThreads() - 1;
                if (nVerifiers < 1) {
                    fStop = true;
                    return;
                }
                // The default gives 50000 / 4 = 12500 waiting checks. The floor of 1 also keeps a
                // negative option from becoming a huge size_t.
                nMaxSigsAhead = (size_t)std::max<int64_t>(1, GetArg("-maxsigcachesize", (int64_t)50000) / 4);
                try {
                    // The new threads block on the mutex held here, so they first look at the
                    // queues after this offer is finished.
                    reader = std::thread([this] { ReadLoop(); });
                    for (int i = 0; i < nVerifiers; i++) verifiers.emplace_back([this] { VerifyLoop(); });
                } catch (const std::exception&) {
                    // Without its threads it does nothing; the download goes on as without it.
                    fStop = true;
                    return;
                }
            }
            blocks.emplace_back(pch, pch + nSize);
            nQueuedBytes += nSize;
        }
        cvReader.notify_one();
    }

    // Final, as nothing clears fStop again. Offer starts threads only under the mutex with fStop
    // unset, so after the first block the thread members no longer change. The joins must come
    // after the mutex is released, since the workers need it to see the flag.
    void Stop() {
        {
            std::lock_guard<std::mutex> lock(mutex);
            fStop = true;
        }
        cvReader.notify_all();
        cvWork.notify_all();
        if (reader.joinable()) reader.join();
        for (std::thread& verifier : verifiers) verifier.join();
        verifiers.clear();
    }

private:
    void ReadLoop() {
        // Speculative work: whatever it would log is dropped.
        ScopedLogHold hold;
        CollectChecks collector;
        SetThreadSignatureDeferral(&collector);
        // Lives across iterations, so that an input can find an output created several blocks
        // earlier.
        RecentOutputScripts outputs{kMaxRememberedTxs};
        try {
            for (;;) {
                std::vector<char> payload;
                {
                    std::unique_lock<std::mutex> lock(mutex);
                    cvReader.wait(lock, [this] { return fStop || !blocks.empty(); });
                    if (fStop) break;
                    // Swapping takes the bytes without copying them under the lock; the emptied
                    // vector is then popped, and payload.size() is exactly what Offer added.
                    payload.swap(blocks.front());
                    blocks.pop_front();
                    nQueuedBytes -= payload.size();
                }
                CBlock block;
                try {
                    CDataStream ss(payload.data(), payload.data() + payload.size(), SERIAL_NETWORK, PROTOCOL_VERSION);
                    ss >> block;
                } catch (const std::exception&) {
                    continue;
                }
                // Proof of work costs one hash to check, so it comes before any signature work is
                // queued. A block refused here adds no outputs to the remembered ones either.
                if (!block.IsWorkBlock() || !CheckProofOfWork(block.GetHash(), block.nBits)) {
                    hold.Discard();
                    continue;
                }

                std::vector<DeferredSignatureCheck> vJobs;
                CollectBlockSignatureChecks(block, outputs, collector,
                                            [&](DeferredSignatureCheck&& check) { vJobs.push_back(std::move(check)); });
                hold.Discard();
                if (vJobs.empty()) continue;
                {
                    std::lock_guard<std::mutex> lock(mutex);
                    for (DeferredSignatureCheck& job : vJobs) {
                        // The rest of the block's checks are dropped, not kept for later.
                        if (jobs.size() >= nMaxSigsAhead) break;
                        jobs.push_back(std::move(job));
                    }
                }
                cvWork.notify_all();
            }
        } catch (const std::exception&) {
            // Out of memory or the like: stop looking ahead; the download needs none of it.
        }
        // Reached after a stop and after an exception alike: the thread must not keep a pointer to
        // the local collector.
        SetThreadSignatureDeferral(nullptr);
        hold.Discard();
    }

    // The mutex is held at the top of each pass and released only while a signature is verified,
    // so verifiers run in parallel.
    void VerifyLoop() {
        ScopedLogHold hold;
        std::unique_lock<std::mutex> lock(mutex);
        for (;;) {
            cvWork.wait(lock, [this] { return fStop || !jobs.empty(); });
            if (fStop) break;
            DeferredSignatureCheck check = std::move(jobs.front());
            jobs.pop_front();
            lock.unlock();
            // Only a signature that verifies is cached; a failed one leaves no trace. Swallowing
            // exceptions keeps the thread alive and lets it retake the lock below.
            try {
                // A check the block's own connection made meanwhile is not made twice.
                if (!GetSignatureCache().Get(check.hash, check.vchSig, check.vchPubKey) &&
                    VerifyWithPubKeyBytes(check.vchPubKey, check.hash, check.vchSig))
                    GetSignatureCache().Set(check.hash, check.vchSig, check.vchPubKey);
            } catch (const std::exception&) {
            }
            hold.Discard();
            lock.lock();
        }
    }

    std::mutex mutex;  // guards everything below but the threads
    std::condition_variable cvReader;
    std::condition_variable cvWork;
    bool fStop = false;
    bool fStarted = false;
    size_t nMaxSigsAhead = 1;
    std::deque<std::vector<char>> blocks;
    // Total size of the vectors in blocks, changed under the same lock as the queue.
    size_t nQueuedBytes = 0;
    std::deque<DeferredSignatureCheck> jobs;
    std::thread reader;
    std::vector<std::thread> verifiers;
};

// Never destroyed: an offer may come while the process exits.
BlockLookAhead& TheLookAhead() {
    // Only the pointer is static: destroying a std::thread that is still joinable would end the
    // process through std::terminate.
    static BlockLookAhead* const lookAhead = new BlockLookAhead();
    return *lookAhead;
}

}  // namespace

void OfferBlockAhead(const char* pch, size_t nSize) { TheLookAhead().Offer(pch, nSize); }

void StopBlockLookAhead() { TheLookAhead().Stop(); }
