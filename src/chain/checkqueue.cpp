// The signature-check pool. See checkqueue.h for the contract.
#include "chain/checkqueue.h"

#include <sched.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <memory>
#include <new>
#include <system_error>
#include <thread>
#include <utility>
#include <vector>

#include "crypto/key.h"

namespace {

// The cores this process may run on: its affinity (taskset, a container's cpuset) narrows
// what the machine has, which is all that hardware_concurrency counts.
unsigned int UsableCores() {
    unsigned int nCores = std::thread::hardware_concurrency();
    cpu_set_t set;
    CPU_ZERO(&set);
    if (sched_getaffinity(0, sizeof(set), &set) == 0) {
        const unsigned int nAllowed = (unsigned int)CPU_COUNT(&set);
        if (nAllowed > 0 && (nCores == 0 || nAllowed < nCores)) nCores = nAllowed;
    }
    return nCores;
}

}  // namespace

int DefaultSignatureCheckThreads() {
    // Workers beyond the cores the process may use only share them with the connecting
    // thread, and with every RPC and peer thread, at the same priority.
    return (int)std::max(1u, std::min(8u, UsableCores()));
}

namespace {

// One block's deferred checks. Workers keep it alive while they verify one of its entries,
// so the connecting thread never has to wait for a worker to let go of it.
struct Session {
    struct Entry {
        explicit Entry(DeferredSignatureCheck&& checkIn) : check(std::move(checkIn)) {}
        DeferredSignatureCheck check;
        std::atomic<int> state{kQueued};
    };
    enum { kQueued = 0, kClaimed = 1, kPassed = 2, kFailed = 3 };

    std::deque<Entry> entries;  // push_back keeps earlier entries where they are
    size_t nNextUnclaimed = 0;  // guarded by the pool's mutex, as is the deque's shape
    std::atomic<bool> fFailed{false};
};

// Verifies one entry and records the verdict; a verdict already there stays.
void RunEntry(Session& session, Session::Entry& entry) {
    if (session.fFailed.load(std::memory_order_relaxed)) return;
    const bool fPassed = VerifyWithPubKeyBytes(entry.check.vchPubKey, entry.check.hash, entry.check.vchSig);
    // The cache only spares a later check: short of memory, it is not told, and the verdict
    // stands. Thrown on a worker, the failure would end the process.
    if (fPassed) {
        try {
            GetSignatureCache().Set(entry.check.hash, entry.check.vchSig, entry.check.vchPubKey);
        } catch (const std::bad_alloc&) {
        }
    }
    int expected = entry.state.load();
    while (expected < Session::kPassed &&
           !entry.state.compare_exchange_weak(expected, fPassed ? Session::kPassed : Session::kFailed)) {
    }
    if (!fPassed) session.fFailed = true;
}

class CheckPool {
public:
    std::mutex mutexSession;  // held by the open BlockSignatureChecks

    void Resize(int nThreads) {
        StopWorkers();
        nThreads_ = std::max(1, nThreads);
    }
    int Threads() const { return nThreads_; }

    void Begin() {
        std::lock_guard<std::mutex> lock(mutex);
        session = std::make_shared<Session>();
    }

    void Push(DeferredSignatureCheck&& check) {
        StartWorkers();
        {
            std::lock_guard<std::mutex> lock(mutex);
            session->entries.emplace_back(std::move(check));
        }
        cvWork.notify_one();
    }

    // The connecting thread's share: it verifies every check no worker has taken, then
    // gives the workers' running checks a short while and verifies any still unfinished
    // itself. On a busy machine a worker may lose its core for a whole time slice; the
    // block must not wait that long for one signature. True when every check passed.
    bool Finish() {
        std::shared_ptr<Session> current;
        {
            std::lock_guard<std::mutex> lock(mutex);
            current.swap(session);
        }
        Session& s = *current;
        const auto start = std::chrono::steady_clock::now();
        size_t nOwn = 0;
        for (;;) {
            Session::Entry* pEntry = nullptr;
            {
                std::lock_guard<std::mutex> lock(mutex);
                if (s.nNextUnclaimed < s.entries.size()) {
                    pEntry = &s.entries[s.nNextUnclaimed++];
                }
            }
            if (pEntry == nullptr) break;
            pEntry->state = Session::kClaimed;
            RunEntry(s, *pEntry);
            nOwn++;
        }
        // Patience for the workers: about as long as this thread's own checks took each.
        const auto perCheck = nOwn ? (std::chrono::steady_clock::now() - start) / nOwn
                                   : std::chrono::microseconds(200);
        const auto deadline = std::chrono::steady_clock::now() + 2 * perCheck;
        for (Session::Entry& entry : s.entries) {
            if (s.fFailed) break;
            if (entry.state.load() >= Session::kPassed) continue;
            {
                std::unique_lock<std::mutex> lock(mutex);
                cvDone.wait_until(lock, deadline, [&] { return entry.state.load() >= Session::kPassed || s.fFailed; });
            }
            if (entry.state.load() < Session::kPassed) RunEntry(s, entry);
        }
        return !s.fFailed;
    }

private:
    void StartWorkers() {
        if (!workers.empty() || nThreads_ <= 1 || fWorkersRefused) return;
        fStop = false;
        // A system short of memory or threads may refuse a worker: the checks then run on
        // fewer, or on the connecting thread alone (Finish verifies what no worker took).
        // Thrown from here, the refusal would pass for a failed signature check.
        try {
            for (int i = 1; i < nThreads_; i++) workers.emplace_back([this] { WorkerLoop(); });
        } catch (const std::system_error&) {
            fWorkersRefused = true;
        } catch (const std::bad_alloc&) {
            fWorkersRefused = true;
        }
    }

    void StopWorkers() {
        {
            std::lock_guard<std::mutex> lock(mutex);
            fStop = true;
        }
        cvWork.notify_all();
        for (std::thread& worker : workers) worker.join();
        workers.clear();
        fWorkersRefused = false;
    }

    void WorkerLoop() {
        std::unique_lock<std::mutex> lock(mutex);
        auto hasWork = [this] { return fStop || (session && session->nNextUnclaimed < session->entries.size()); };
        for (;;) {
            // A worker with nothing to verify sleeps on the condition variable: a download
            // hands out a block's checks with pauses between blocks, and workers that looked
            // for work through those pauses took the cores the connecting thread needed.
            cvWork.wait(lock, hasWork);
            if (fStop) return;
            std::shared_ptr<Session> held = session;
            Session::Entry& entry = held->entries[held->nNextUnclaimed++];
            entry.state = Session::kClaimed;
            lock.unlock();
            RunEntry(*held, entry);
            lock.lock();
            cvDone.notify_all();
        }
    }

    int nThreads_ = DefaultSignatureCheckThreads();
    std::mutex mutex;  // guards session, the shape of its entries, fStop and workers' wake-ups
    std::condition_variable cvWork;
    std::condition_variable cvDone;
    std::shared_ptr<Session> session;
    bool fStop = false;
    bool fWorkersRefused = false;  // a worker could not start: no more tries until stopped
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
    Pool().Begin();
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
