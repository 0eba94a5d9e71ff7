#include "mining/stakeminer.h"

#include <sys/resource.h>

#include <algorithm>
#include <set>
#include <system_error>
#include <thread>
#include <vector>

#include "chain/accept.h"
#include "chain/chainstate.h"
#include "chain/kernel.h"
#include "chain/mempool.h"
#include "chain/status.h"
#include "chain/txcheck.h"
#include "mining/blocktemplate.h"
#include "net/netstart.h"
#include "net/node.h"
#include "primitives/block.h"
#include "support/globals.h"
#include "support/logging.h"
#include "support/strencodings.h"
#include "support/threads.h"
#include "support/timedata.h"
#include "support/version.h"
#include "wallet/wallet.h"

namespace {

// The lowest scheduling priority, the searches'.
const int kSearchNiceness = 20;

// How long a pass takes a stake candidate it found for granted.
constexpr int64_t kCandidateRecheckSeconds = 60;

// How far the adjusted time may fall behind the last second searched before the search
// starts again from now: the peers' median offset moves it back by seconds at times.
constexpr int64_t kClockBackTolerance = 60;

size_t ConnectedPeerCount() {
    LOCK(cs_vNodes);
    return vNodes.size();
}

// The end of the last stake search window, the adjusted time when first asked. The window
// moves on only when a search found nothing; the minter's passes (one after another, each
// waiting for its search) and block signing are its only users.
int64_t& LastCoinStakeSearchTime() {
    static int64_t nLastCoinStakeSearchTime = GetAdjustedTime();
    return nLastCoinStakeSearchTime;
}

// The seconds up to nSearchTime not searched yet, 0 when there are none.
int64_t OpenStakeSearchWindow(int64_t nSearchTime) {
    int64_t& nLastCoinStakeSearchTime = LastCoinStakeSearchTime();
    // A clock set back (corrected after running ahead) would otherwise leave every second
    // up to the last one searched unsearched again: no stake for as long as the clock was
    // ahead. Seconds searched ahead of the true time made no block the chain takes anyway.
    if (nLastCoinStakeSearchTime - nSearchTime > kClockBackTolerance) {
        OutputDebugStringF("SignBlock() : the clock went back %lld s; the stake search goes on from now\n",
                           (long long)(nLastCoinStakeSearchTime - nSearchTime));
        nLastCoinStakeSearchTime = nSearchTime - 1;
    }
    return nSearchTime > nLastCoinStakeSearchTime ? nSearchTime - nLastCoinStakeSearchTime : 0;
}

// A search up to nSearchTime found nothing: the next one starts after it, and the staking
// status shows the window's length.
void CloseStakeSearchWindow(int64_t nSearchTime) {
    int64_t& nLastCoinStakeSearchTime = LastCoinStakeSearchTime();
    nLastCoinStakeSearchInterval = nSearchTime - nLastCoinStakeSearchTime;
    nLastCoinStakeSearchTime = nSearchTime;
}

// The longest DER signature of a block hash; the block's signature field is empty until
// the block is signed.
constexpr unsigned int kMaxBlockSignatureSize = 72;

// Leaves out of a proof-of-stake template (the coinbase at 0, the coinstake not yet in)
// the transactions that a block stamped with the coinstake's time nTimeStake, at height
// nHeight, cannot carry, and whatever spends them. The template judged its transactions
// by the time it was built, but the search goes back up to a minute and may find its
// kernel before that: a transaction stamped later would set the block's time apart from
// the coinstake's, and one whose lock time lies between the two would not be final at
// the block's time; the chain refuses either block, and the stake found is lost. Parents
// come before the transactions that spend them, so one pass finds the spenders. Returns
// how many went.
unsigned int LeaveOutLaterThanTheStake(std::vector<CTransaction>& vtx, uint32_t nTimeStake, int nHeight) {
    std::set<uint256> setLeftOut;
    size_t nKept = 1;
    for (size_t i = 1; i < vtx.size(); i++) {
        bool fLeaveOut = vtx[i].nTime > nTimeStake || !vtx[i].IsFinal(nHeight, nTimeStake);
        for (size_t j = 0; !fLeaveOut && !setLeftOut.empty() && j < vtx[i].vin.size(); j++)
            fLeaveOut = setLeftOut.count(vtx[i].vin[j].prevout.hash) != 0;
        if (fLeaveOut) {
            setLeftOut.insert(vtx[i].GetHash());
            continue;
        }
        if (nKept != i) vtx[nKept] = std::move(vtx[i]);
        nKept++;
    }
    vtx.resize(nKept);
    return (unsigned int)setLeftOut.size();
}

// Leaves out the last chosen transactions of a block that holds its coinstake until the
// block, signed, fits the block size limit. The template kept 1,000 bytes for the header,
// the coinbase and the signature, none for the coinstake, which combines up to 100 inputs
// (11 KB): beside a template filled up to a -blockmaxsize near the limit the block would
// pass it, and the chain would refuse it. Nothing chosen earlier spends a later choice,
// and the stake's reward does not depend on the fees, so the coinstake stays valid.
// Returns how many went.
unsigned int LeaveOutBeyondTheSizeLimit(CBlock& block) {
    uint64_t nSize = ::GetSerializeSize(block, SERIAL_NETWORK, PROTOCOL_VERSION) - block.vchBlockSig.size() +
                     kMaxBlockSignatureSize;
    unsigned int nLeftOut = 0;
    while (nSize > MAX_BLOCK_SIZE && block.vtx.size() > 2) {
        nSize -= ::GetSerializeSize(block.vtx.back(), SERIAL_NETWORK, PROTOCOL_VERSION);
        nSize -= GetSizeOfCompactSize(block.vtx.size()) - GetSizeOfCompactSize(block.vtx.size() - 1);
        block.vtx.pop_back();
        nLeftOut++;
    }
    return nLeftOut;
}

}  // namespace

bool CBlock::SignBlock(CWallet& wallet, int64_t nFees) {
    // Only proof-of-stake templates are signed here.
    if (vtx.empty() || !vtx[0].vout[0].IsEmptyOutput()) return false;
    if (IsStakeBlock()) return true;

    CKey key;
    CTransaction txCoinStake;
    const int64_t nSearchTime = txCoinStake.nTime;  // the adjusted time now
    const int64_t nSearchInterval = OpenStakeSearchWindow(nSearchTime);
    if (nSearchInterval == 0) return false;

    if (wallet.CreateCoinStake(wallet, nBits, nSearchInterval, nFees, txCoinStake, key)) {
        int64_t nMedianTimePast, nPrevTime;
        int nHeight;
        {
            LOCK(cs_main);
            nMedianTimePast = pindexBest->MedianTimePast();
            nPrevTime = pindexBest->BlockTime();
            nHeight = pindexBest->nHeight + 1;
        }
        if (txCoinStake.nTime >= std::max(nMedianTimePast + 1, nPrevTime - 300)) {
            vtx[0].nTime = nTime = txCoinStake.nTime;
            const unsigned int nLater = LeaveOutLaterThanTheStake(vtx, txCoinStake.nTime, nHeight);
            if (nLater > 0)
                OutputDebugStringF("SignBlock() : %u of the template's transactions left out: later than the stake's "
                                   "time %u\n",
                                   nLater, txCoinStake.nTime);
            vtx.insert(vtx.begin() + 1, txCoinStake);
            const unsigned int nBeyond = LeaveOutBeyondTheSizeLimit(*this);
            if (nBeyond > 0)
                OutputDebugStringF("SignBlock() : %u of the template's transactions left out: no room beside a "
                                   "coinstake of %u bytes\n",
                                   nBeyond, ::GetSerializeSize(txCoinStake, SERIAL_NETWORK, PROTOCOL_VERSION));

            int64_t nLatestTxTime = 0;
            for (const CTransaction& tx : vtx) nLatestTxTime = std::max(nLatestTxTime, (int64_t)tx.nTime);
            nTime = (uint32_t)std::max(std::max(nMedianTimePast + 1, nLatestTxTime), nPrevTime - 300);
            hashMerkleRoot = BuildMerkleTree();
            return key.Sign(GetHash(), vchBlockSig);
        }
    }
    CloseStakeSearchWindow(nSearchTime);
    return false;
}

bool CheckStake(CBlock* pblock, CWallet& wallet) {
    uint256 hashProof = 0, hashTarget = 0;
    const uint256 hashBlock = pblock->GetHash();

    if (!pblock->IsStakeBlock())
        return error("CheckStake() : %s is not a proof-of-stake block", hashBlock.GetHex().c_str());

    {
        // The kernel check reads the stake modifier from the block index.
        LOCK(cs_main);
        if (!CheckProofOfStake(pblock->vtx[1], pblock->nBits, hashProof, hashTarget))
            return error("CheckStake() : proof-of-stake checking failed");
    }

    OutputDebugStringF("CheckStake() : new proof-of-stake block found  \n  hash: %s \nproofhash: %s  \ntarget: %s\n",
                       hashBlock.GetHex().c_str(), hashProof.GetHex().c_str(), hashTarget.GetHex().c_str());
    pblock->print();
    OutputDebugStringF("out %s\n", FormatMoney(pblock->vtx[1].GetValueOut()).c_str());

    LOCK(cs_main);
    if (pblock->hashPrevBlock != hashBestChain) return error("CheckStake() : generated block is stale");
    {
        LOCK(wallet.cs_wallet);
        // The stake's coins were chosen under the wallet's lock, but the search and the
        // signing run without it: a payment made meanwhile may have spent one of them.
        // Submitted, the block would take that coin from the payment the wallet already
        // counts as sent, and the wallet would show the rest of its coins as spent. A
        // payment needs cs_main, held from here until the block is processed.
        for (const CTxIn& txin : pblock->vtx[1].vin) {
            const auto it = wallet.mapWallet.find(txin.prevout.hash);
            if ((it != wallet.mapWallet.end() && it->second.IsSpent(txin.prevout.n)) || mempool.isSpent(txin.prevout))
                return error("CheckStake() : %s was spent while the stake was made", txin.prevout.ToString().c_str());
        }
        wallet.mapRequests[hashBlock] = 0;
    }
    if (!ProcessBlock(nullptr, pblock)) return error("CheckStake() : ProcessBlock, block not accepted");
    return true;
}

namespace {

// The coins CreateCoinStake would choose for a search at nSearchTime, with the balance and
// the reserve as it reads them; empty when the balance is not above the reserve.
std::vector<CWallet::StakeCandidate> ChosenStakeCoins(CWallet& wallet, int64_t nSearchTime) {
    std::vector<CWallet::StakeCandidate> vChosen;
    LOCK2(cs_main, wallet.cs_wallet);
    const int64_t nBalance = wallet.GetBalance();
    const int64_t nReserve = nReserveBalance.load();
    if (nBalance <= nReserve) return vChosen;
    int64_t nValueIn = 0;
    wallet.ChooseStakeCoins(nBalance - nReserve, (unsigned int)nSearchTime, nCoinbaseMaturity + 10, vChosen,
                            nValueIn);
    return vChosen;
}

bool HasCandidate(const std::vector<CWallet::StakeCandidate>& vChosen, int64_t nSearchTime) {
    // A kernel's block must be nStakeMinAge old at the stake's time, which is at most the
    // search time, and a block is never stamped before one of its transactions: a coin
    // whose transaction is younger than that cannot be a kernel in this search.
    for (const CWallet::StakeCandidate& coin : vChosen)
        if ((int64_t)coin.nTime + (int64_t)nStakeMinAge <= nSearchTime) return true;
    return false;
}

// What a search that finds nothing does to the stake bookkeeping of coins that are no
// longer chosen: the refusals of coins gone are forgotten (getstakinginfo reports them),
// and without any coin chosen the kept stake inputs go too.
void ForgetStakeCoinsGone(CWallet& wallet, const std::vector<CWallet::StakeCandidate>& vChosen) {
    if (vChosen.empty()) {
        wallet.stakeInputCache.Retain({});
        wallet.refusedStakes.Retain({});
        return;
    }
    if (wallet.refusedStakes.size() == 0) return;
    std::set<COutPoint> setCandidates;
    {
        LOCK(wallet.cs_wallet);
        for (const CWallet::StakeCandidate& coin : vChosen)
            setCandidates.insert(COutPoint(coin.output.pwtx->GetHash(), (unsigned int)coin.output.nOut));
    }
    wallet.refusedStakes.Retain(setCandidates);
}

}  // namespace

bool WalletHasStakeCandidate(CWallet& wallet, int64_t nSearchTime) {
    return HasCandidate(ChosenStakeCoins(wallet, nSearchTime), nSearchTime);
}

LowPriorityThread::LowPriorityThread(const char* pszThreadNameIn) : pszThreadName(pszThreadNameIn) {}

LowPriorityThread::~LowPriorityThread() {
    {
        std::lock_guard<std::mutex> lock(mutex);
        fStop = true;
    }
    cv.notify_all();
    if (thread.joinable()) thread.join();
}

void LowPriorityThread::Loop() {
    setpriority(PRIO_PROCESS, 0, kSearchNiceness);  // this thread alone, on Linux
    RenameThread(pszThreadName);
    std::unique_lock<std::mutex> lock(mutex);
    while (true) {
        cv.wait(lock, [this] { return fStop || (pJob != nullptr && !fJobDone); });
        if (fStop) return;
        const std::function<void()>* pRun = pJob;
        lock.unlock();
        std::exception_ptr error;
        try {
            (*pRun)();
        } catch (...) {
            error = std::current_exception();
        }
        lock.lock();
        jobError = error;
        fJobDone = true;
        cv.notify_all();
    }
}

void LowPriorityThread::Run(const std::function<void()>& job) {
    std::unique_lock<std::mutex> lock(mutex);
    if (!thread.joinable() && !fStartFailed) {
        try {
            thread = std::thread(&LowPriorityThread::Loop, this);
        } catch (const std::system_error& e) {
            // Out of threads: the work still gets done, at the caller's priority.
            fStartFailed = true;
            OutputDebugStringF("LowPriorityThread: no thread for %s: %s\n", pszThreadName, e.what());
        }
    }
    if (!thread.joinable()) {
        lock.unlock();
        job();
        return;
    }
    pJob = &job;
    fJobDone = false;
    cv.notify_all();
    cv.wait(lock, [this] { return fJobDone; });
    pJob = nullptr;
    std::exception_ptr error = jobError;
    jobError = nullptr;
    lock.unlock();
    if (error) std::rethrow_exception(error);
}

int LowPriorityThread::Priority() {
    int nPriority = 0;
    Run([&nPriority] { nPriority = getpriority(PRIO_PROCESS, 0); });
    return nPriority;
}

void StakeMinterPass::Reset() {
    pblockKept.reset();
    pindexKept = nullptr;
    hashKept = 0;
    nCandidateSeenTime = 0;  // a stake found spent a candidate: look again
}

bool StakeMinterPass::Run(CWallet& wallet, std::unique_ptr<CBlock>& pblockSigned) {
    pblockSigned.reset();
    bool fKeptIsCurrent;
    {
        LOCK(cs_main);
        fKeptIsCurrent = pblockKept && pindexBest == pindexKept && hashBestChain == hashKept &&
                         nTransactionsUpdated == nTransactionsUpdatedKept &&
                         (nFutureTxTimeKept == 0 || GetAdjustedTime() < nFutureTxTimeKept);
    }
    if (!fKeptIsCurrent) {
        // A template serves only a search that may find a kernel. Under a large pool it
        // holds cs_main for the better part of a second, on every pass that saw the pool
        // change; a wallet without a coin old enough to stake would pay that for nothing.
        // Its search window moves on as that search's would.
        // A candidate seen is taken as still there for a while: the choice walks the whole
        // wallet under cs_main, which the search's own choice does again, and a template
        // built for a wallet that has just lost its last candidate costs only that
        // template, as every pass's did before the check.
        const int64_t nSearchTime = GetAdjustedTime();
        const bool fCandidateSeen = nCandidateSeenTime != 0 && nSearchTime >= nCandidateSeenTime &&
                                    nSearchTime - nCandidateSeenTime < kCandidateRecheckSeconds;
        if (!fCandidateSeen) {
            const std::vector<CWallet::StakeCandidate> vChosen = ChosenStakeCoins(wallet, nSearchTime);
            if (!HasCandidate(vChosen, nSearchTime)) {
                Reset();
                if (OpenStakeSearchWindow(nSearchTime) > 0) {
                    ForgetStakeCoinsGone(wallet, vChosen);
                    CloseStakeSearchWindow(nSearchTime);
                }
                return true;
            }
            nCandidateSeenTime = nSearchTime;
        }
        {
            LOCK(cs_main);
            pindexKept = pindexBest;
            hashKept = hashBestChain;
            nTransactionsUpdatedKept = nTransactionsUpdated;
        }
        // cs_main is recursive, but taking the template outside the check above keeps the
        // pool and the chain free while the coinbase and target are prepared.
        BlockTemplateInfo info;
        pblockKept = CreateNewBlock(&wallet, true, nullptr, &info);
        nTemplatesBuilt++;
        if (!pblockKept) {
            Reset();
            return false;
        }
        nFutureTxTimeKept = info.nEarliestFutureTxTime;
        nFeesKept = info.nFees;
        // A change between the check and the build makes the next pass build again.
        LOCK(cs_main);
        if (pblockKept->hashPrevBlock != hashKept) pindexKept = nullptr;
    }

    // The search goes to the pass's low-priority thread; the template above was built on
    // this one, at the node's priority, for the cs_main it holds.
    std::unique_ptr<CBlock> pblock(new CBlock(*pblockKept));
    bool fSigned = false;
    searchThread.Run([&] { fSigned = pblock->SignBlock(wallet, nFeesKept); });
    if (fSigned) pblockSigned = std::move(pblock);
    return true;
}

void StakeMiner(CWallet* pwallet) {
    // A node without a wallet has nothing to stake.
    if (pwallet == nullptr) return;
    // The thread keeps the node's priority: a thread at the lowest one that holds cs_main
    // (the template, the submission) keeps every RPC call and peer message waiting while
    // other work wants the processors. Only the search runs at the lowest (StakeMinterPass).
    RenameThread("mosVantrel-miner");
    if (fShutdown) return;

    StakeMinterPass pass;
    bool fTrySync = true;
    while (!fShutdown) {
        while (pwallet->IsLocked()) {
            nLastCoinStakeSearchInterval = 0;
            if (!SleepUnlessShutdown(1000)) return;
        }
        while (ConnectedPeerCount() == 0 || IsInitialBlockDownload()) {
            nLastCoinStakeSearchInterval = 0;
            fTrySync = true;
            if (!SleepUnlessShutdown(1000)) return;
        }
        if (fTrySync) {
            fTrySync = false;
            int nHeight;
            {
                LOCK(cs_main);
                nHeight = nBestHeight;
            }
            if (ConnectedPeerCount() < 3 || nHeight < GetNumBlocksOfPeers()) {
                if (!SleepUnlessShutdown(60000)) return;
                continue;
            }
        }

        std::unique_ptr<CBlock> pblock;
        if (!pass.Run(*pwallet, pblock)) return;
        if (pblock) {
            CheckStake(pblock.get(), *pwallet);
            pass.Reset();
            if (!SleepUnlessShutdown(500)) return;
        } else if (nMinerSleep) {
            if (!SleepUnlessShutdown(nMinerSleep)) return;
        }
    }
}

namespace {

std::thread threadStakeMiner;

}  // namespace

void StartStakeMiner(CWallet* pwallet) {
    if (pwallet == nullptr || threadStakeMiner.joinable()) return;
    vnThreadsRunning[THREAD_MINTER]++;
    threadStakeMiner = std::thread([pwallet]() {
        OutputDebugStringF("ThreadStakeMiner started\n");
        try {
            StakeMiner(pwallet);
        } catch (std::exception& e) {
            PrintExceptionContinue(&e, "ThreadStakeMiner()");
        } catch (...) {
            PrintExceptionContinue(nullptr, "ThreadStakeMiner()");
        }
        // No search runs any more: the staking status must not go on saying that one does
        // (a minter ended by a template that cannot be built, or by an exception, left the
        // last pass's interval there, and the node reported itself staking until its stop).
        nLastCoinStakeSearchInterval = 0;
        vnThreadsRunning[THREAD_MINTER]--;
        OutputDebugStringF("ThreadStakeMiner exiting\n");
    });
}

void StopStakeMiner() {
    if (threadStakeMiner.joinable()) threadStakeMiner.join();
}
