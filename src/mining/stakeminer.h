// The stake minter: the thread that turns the wallet's coins into proof-of-stake blocks.
// Each pass takes a proof-of-stake template (kept while the tip, the memory pool and the
// clock leave it unchanged, and not built at all while no coin of the wallet can stake),
// lets CBlock::SignBlock (defined here) search a coinstake through the wallet and sign the
// block, and submits a signed block with CheckStake. SignBlock leaves out of the template
// what the block cannot carry beside the coinstake found: transactions stamped after it or
// not final at its time (with whatever spends them), and the last chosen ones where the
// coinstake would take the block past the block size limit. The minter thread keeps the
// node's priority, since the template and the submission hold cs_main; the search runs on a
// thread of the pass's own at the lowest priority, and the pass waits for it. Neither
// thread holds a lock while it waits; CheckStake takes cs_main and, inside it, the
// wallet's lock.
#pragma once

#include <condition_variable>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>

#include "support/uint256.h"

class CBlock;
class CBlockIndex;
class CWallet;

// The minter writes nLastCoinStakeSearchInterval (chain/chainstate.h) after each search.

// Checks a signed proof-of-stake block and the current tip, records the block with the
// wallet and submits it. True when the chain accepted it.
bool CheckStake(CBlock* pblock, CWallet& wallet);

// True when the wallet holds a coin that the coinstake search at nSearchTime could take
// as its kernel: CreateCoinStake's choice of coins (the balance above the reserve, coins
// at least nCoinbaseMaturity + 10 deep, none stamped after nSearchTime) holds one old
// enough by the kernel's minimum age. False means that search surely finds nothing. Takes
// cs_main, then the wallet's lock.
bool WalletHasStakeCandidate(CWallet& wallet, int64_t nSearchTime);

// A thread that runs one job at a time for its owner at the lowest scheduling priority,
// 20. Without privileges a thread cannot raise its priority again once it has lowered it,
// so work that must not hold cs_main at 20 stays on the owner's thread and the rest is
// handed here. Run waits until the job has run and passes on what it threw; when the
// thread could not be started, the job runs on the caller.
class LowPriorityThread {
public:
    explicit LowPriorityThread(const char* pszThreadNameIn);
    ~LowPriorityThread();  // ends and joins the thread
    LowPriorityThread(const LowPriorityThread&) = delete;
    LowPriorityThread& operator=(const LowPriorityThread&) = delete;

    void Run(const std::function<void()>& job);
    // The thread's scheduling priority; for tests.
    int Priority();

private:
    void Loop();

    const char* pszThreadName;
    std::mutex mutex;  // guards the members below
    std::condition_variable cv;
    const std::function<void()>* pJob = nullptr;
    bool fJobDone = false;
    bool fStop = false;
    std::exception_ptr jobError;
    std::thread thread;  // started on the first Run
    bool fStartFailed = false;
};

// One pass of the minter after its waits: a proof-of-stake template on the current tip and
// a coinstake search on it. The template is rebuilt only when the best block or the memory
// pool changed, or a pooled transaction it left out for lying in the future has come due;
// otherwise a copy of the kept one serves, which is what a rebuild would give. While the
// wallet has no coin that could stake (WalletHasStakeCandidate), a pass that would rebuild
// builds nothing: its search window passes as a search that found nothing. A candidate
// found is asked for again after a minute, or after Reset.
class StakeMinterPass {
public:
    // False when no template could be built (the minter then ends). pblockSigned receives
    // the signed block when the search found a kernel, else stays null.
    bool Run(CWallet& wallet, std::unique_ptr<CBlock>& pblockSigned);
    // Forgets the kept template.
    void Reset();
    // Templates built so far; for tests and benchmarks.
    uint64_t TemplatesBuilt() const { return nTemplatesBuilt; }
    // The thread the searches run on; for tests.
    LowPriorityThread& SearchThread() { return searchThread; }

private:
    LowPriorityThread searchThread{"mosVantrel-kern"};
    std::unique_ptr<CBlock> pblockKept;
    const CBlockIndex* pindexKept = nullptr;
    uint256 hashKept;  // the kept tip's hash: an entry's address alone could be reused
    unsigned int nTransactionsUpdatedKept = 0;
    int64_t nFutureTxTimeKept = 0;
    int64_t nFeesKept = 0;
    int64_t nCandidateSeenTime = 0;  // when the wallet last had a stake candidate; 0: ask
    uint64_t nTemplatesBuilt = 0;
};

// The minter loop for the life of the node; returns once fShutdown is set or no template
// can be built.
void StakeMiner(CWallet* pwallet);

// Starts the minter thread on the wallet (start-up, unless -staking=0), counted in the
// network's thread counter of the minter; StopStakeMiner waits until it has ended
// (shutdown, with fShutdown already set, before the wallet goes). Both are no-ops when
// there is nothing to start or stop. Called on the main thread only. However the thread
// ends, it leaves nLastCoinStakeSearchInterval at 0: no search runs after it.
void StartStakeMiner(CWallet* pwallet);
void StopStakeMiner();
