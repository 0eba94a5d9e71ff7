#include "mining/stakeminer.h"

#include <sys/resource.h>

#include <algorithm>
#include <thread>

#include "chain/accept.h"
#include "chain/chainstate.h"
#include "chain/kernel.h"
#include "chain/mempool.h"
#include "chain/status.h"
#include "mining/blocktemplate.h"
#include "net/netstart.h"
#include "net/node.h"
#include "primitives/block.h"
#include "support/globals.h"
#include "support/logging.h"
#include "support/strencodings.h"
#include "support/threads.h"
#include "support/timedata.h"
#include "wallet/wallet.h"

namespace {

const int kMinterNiceness = 20;
const int kNormalNiceness = 0;

void SetMinterPriority(int nPriority) { setpriority(PRIO_PROCESS, 0, nPriority); }

// How far the adjusted time may fall behind the last second searched before the search
// starts again from now: the peers' median offset moves it back by seconds at times.
constexpr int64_t kClockBackTolerance = 60;

size_t ConnectedPeerCount() {
    LOCK(cs_vNodes);
    return vNodes.size();
}

}  // namespace

bool CBlock::SignBlock(CWallet& wallet, int64_t nFees) {
    // Only proof-of-stake templates are signed here.
    if (vtx.empty() || !vtx[0].vout[0].IsEmptyOutput()) return false;
    if (IsStakeBlock()) return true;

    static int64_t nLastCoinStakeSearchTime = GetAdjustedTime();

    CKey key;
    CTransaction txCoinStake;
    const int64_t nSearchTime = txCoinStake.nTime;  // the adjusted time now
    // A clock set back (corrected after running ahead) would otherwise leave every second
    // up to the last one searched unsearched again: no stake for as long as the clock was
    // ahead. Seconds searched ahead of the true time made no block the chain takes anyway.
    if (nLastCoinStakeSearchTime - nSearchTime > kClockBackTolerance) {
        OutputDebugStringF("SignBlock() : the clock went back %lld s; the stake search goes on from now\n",
                           (long long)(nLastCoinStakeSearchTime - nSearchTime));
        nLastCoinStakeSearchTime = nSearchTime - 1;
    }
    if (nSearchTime <= nLastCoinStakeSearchTime) return false;

    if (wallet.CreateCoinStake(wallet, nBits, nSearchTime - nLastCoinStakeSearchTime, nFees, txCoinStake, key)) {
        int64_t nMedianTimePast, nPrevTime;
        {
            LOCK(cs_main);
            nMedianTimePast = pindexBest->MedianTimePast();
            nPrevTime = pindexBest->BlockTime();
        }
        if (txCoinStake.nTime >= std::max(nMedianTimePast + 1, nPrevTime - 300)) {
            vtx[0].nTime = nTime = txCoinStake.nTime;
            int64_t nLatestTxTime = 0;
            for (const CTransaction& tx : vtx) nLatestTxTime = std::max(nLatestTxTime, (int64_t)tx.nTime);
            nTime = (uint32_t)std::max(std::max(nMedianTimePast + 1, nLatestTxTime), nPrevTime - 300);

            vtx.insert(vtx.begin() + 1, txCoinStake);
            hashMerkleRoot = BuildMerkleTree();
            return key.Sign(GetHash(), vchBlockSig);
        }
    }
    nLastCoinStakeSearchInterval = nSearchTime - nLastCoinStakeSearchTime;
    nLastCoinStakeSearchTime = nSearchTime;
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

void StakeMinterPass::Reset() {
    pblockKept.reset();
    pindexKept = nullptr;
    hashKept = 0;
}

bool StakeMinterPass::Run(CWallet& wallet, std::unique_ptr<CBlock>& pblockSigned) {
    pblockSigned.reset();
    bool fKeptIsCurrent;
    {
        LOCK(cs_main);
        fKeptIsCurrent = pblockKept && pindexBest == pindexKept && hashBestChain == hashKept &&
                         nTransactionsUpdated == nTransactionsUpdatedKept &&
                         (nFutureTxTimeKept == 0 || GetAdjustedTime() < nFutureTxTimeKept);
        if (!fKeptIsCurrent) {
            pindexKept = pindexBest;
            hashKept = hashBestChain;
            nTransactionsUpdatedKept = nTransactionsUpdated;
        }
    }
    if (!fKeptIsCurrent) {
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

    std::unique_ptr<CBlock> pblock(new CBlock(*pblockKept));
    if (pblock->SignBlock(wallet, nFeesKept)) pblockSigned = std::move(pblock);
    return true;
}

void StakeMiner(CWallet* pwallet) {
    // A node without a wallet has nothing to stake.
    if (pwallet == nullptr) return;
    SetMinterPriority(kMinterNiceness);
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
            SetMinterPriority(kNormalNiceness);
            CheckStake(pblock.get(), *pwallet);
            SetMinterPriority(kMinterNiceness);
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
        vnThreadsRunning[THREAD_MINTER]--;
        OutputDebugStringF("ThreadStakeMiner exiting\n");
    });
}

void StopStakeMiner() {
    if (threadStakeMiner.joinable()) threadStakeMiner.join();
}
