// The signature-check pool. See checkqueue.h for the contract.
#include "chain/checkqueue.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <deque>
#include <thread>
#include <utility>
#include <vector>

#include "crypto/key.h"

namespace {

int DefaultThreads() {
    const unsigned int nCores = std::thread::hardware_concurrency();
    return (int)std::max(1u, std::min(8u, nCores));
}

// Checks taken from the queue at a time: few enough that all threads get work from a
// block of a few inputs, enough to keep the lock out of the way.
const size_t kBatch = 4;

class CheckPool {
public:
    std::mutex mutexSession;  // held by the open BlockSignatureChecks

    void Resize(int nThreads) {
        StopWorkers();
        nThreads_ = std::max(1, nThreads);
    }
    int Threads() const { return nThreads_; }

    void Push(DeferredSignatureCheck&& check) {
        StartWorkers();
        {
            std::lock_guard<std::mutex> lock(mutex);
            queue.push_back(std::move(check));
        }
        cvWork.notify_one();
    }

    // The caller's share: verifies queued checks until none is left, then waits for the
    // workers' last ones. Returns whether all passed and starts the next session afresh.
    bool Finish() {
        std::unique_lock<std::mutex> lock(mutex);
        for (;;) {
            if (!queue.empty()) {
                RunBatch(lock);
                continue;
            }
            if (nInFlight == 0) break;
            cvDone.wait(lock);
        }
        const bool fAllPassed = !fFailed;
        fFailed = false;
        return fAllPassed;
    }

private:
    void StartWorkers() {
        if (!workers.empty() || nThreads_ <= 1) return;
        fStop = false;
        for (int i = 1; i < nThreads_; i++) workers.emplace_back([this] { WorkerLoop(); });
    }

    void StopWorkers() {
        {
            std::lock_guard<std::mutex> lock(mutex);
            fStop = true;
        }
        cvWork.notify_all();
        for (std::thread& worker : workers) worker.join();
        workers.clear();
    }

    void WorkerLoop() {
        std::unique_lock<std::mutex> lock(mutex);
        for (;;) {
            cvWork.wait(lock, [this] { return fStop || !queue.empty(); });
            if (fStop) return;
            RunBatch(lock);
        }
    }

    // Takes up to kBatch checks and verifies them without the lock.
    void RunBatch(std::unique_lock<std::mutex>& lock) {
        std::vector<DeferredSignatureCheck> vBatch;
        while (!queue.empty() && vBatch.size() < kBatch) {
            vBatch.push_back(std::move(queue.front()));
            queue.pop_front();
        }
        nInFlight += vBatch.size();
        const bool fSkip = fFailed;
        lock.unlock();
        bool fBatchPassed = true;
        if (!fSkip) {
            CSignatureCache& cache = GetSignatureCache();
            for (DeferredSignatureCheck& check : vBatch) {
                if (!VerifyWithPubKeyBytes(check.vchPubKey, check.hash, check.vchSig)) {
                    fBatchPassed = false;
                    break;
                }
                cache.Set(check.hash, check.vchSig, check.vchPubKey);
            }
        }
        lock.lock();
        if (!fBatchPassed) fFailed = true;
        nInFlight -= vBatch.size();
        if (nInFlight == 0 && queue.empty()) cvDone.notify_all();
    }

    int nThreads_ = DefaultThreads();
    std::mutex mutex;  // guards everything below
    std::condition_variable cvWork;
    std::condition_variable cvDone;
    std::deque<DeferredSignatureCheck> queue;
    size_t nInFlight = 0;
    bool fFailed = false;
    bool fStop = false;
    std::vector<std::thread> workers;
};

// Never destroyed: workers may still wait on it while the process exits.
CheckPool& Pool() {
    static CheckPool* const pool = new CheckPool();
    return *pool;
}

}  // namespace

void SetSignatureCheckThreads(int nThreads) {
    std::lock_guard<std::mutex> session(Pool().mutexSession);
    Pool().Resize(nThreads);
}

int GetSignatureCheckThreads() { return Pool().Threads(); }

BlockSignatureChecks::BlockSignatureChecks()
    : sessionLock(Pool().mutexSession), pSaved(GetThreadSignatureDeferral()) {
    SetThreadSignatureDeferral(this);
}

BlockSignatureChecks::~BlockSignatureChecks() { Wait(); }

void BlockSignatureChecks::Defer(DeferredSignatureCheck&& check) { Pool().Push(std::move(check)); }

bool BlockSignatureChecks::Wait() {
    if (!fWaited) {
        fWaited = true;
        SetThreadSignatureDeferral(pSaved);
        fResult = Pool().Finish();
    }
    return fResult;
}
