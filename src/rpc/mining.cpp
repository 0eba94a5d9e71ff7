// Mining and staking status: the network rate estimates and the commands
// getsubsidy, getmininginfo and getstakinginfo. Nothing here changes any state.
#include "rpc/mining.h"

#include <stdexcept>

#include "chain/accept.h"
#include "chain/chainstate.h"
#include "chain/mempool.h"
#include "chain/reward.h"
#include "chain/status.h"
#include "chain/targets.h"
#include "mining/blocktemplate.h"
#include "mining/stakeminer.h"
#include "node/init.h"
#include "primitives/block.h"
#include "rpc/chain_cmds.h"
#include "support/globals.h"
#include "support/options.h"
#include "wallet/wallet.h"

namespace {

const int kPowSpacingMin = 30;       // seconds; also the starting value of the smoothing
const int kStakeSampleBlocks = 72;
const uint64_t kStakeInterest = 2500000;

// The low 32 bits read as a signed number, as the status objects show the interval.
int LowSigned32(int64_t n) { return (int)(int32_t)(uint32_t)(uint64_t)n; }

// The zeros stay in place when there is no main wallet, so the status commands still answer on a
// node without one.
struct StakeWeights {
    uint64_t nMin = 0;
    uint64_t nMax = 0;
    uint64_t nTotal = 0;
};

StakeWeights MainWalletStakeWeights() {
    StakeWeights w;
    if (pwalletMain) pwalletMain->GetStakeWeight(*pwalletMain, w.nMin, w.nMax, w.nTotal);
    return w;
}

// The node's warnings, and why some of the wallet's coins do not stake.
std::string StakingErrors() {
    // Joined with "; " only if both parts have text, so neither a leading nor a trailing separator
    // appears.
    std::string strErrors = GetWarnings("statusbar");
    const std::string strRefused = pwalletMain ? pwalletMain->refusedStakes.Describe() : std::string();
    if (!strRefused.empty()) strErrors += (strErrors.empty() ? "" : "; ") + strRefused;
    return strErrors;
}

}  // namespace

double GetPoWMHashPS() {
    if (pindexBest == nullptr || pindexBest->nHeight >= nLastProofOfWorkHeight) return 0;

    // Starts at the floor and is never below it after a step, so the division at the end can't be
    // by zero.
    int64_t nTargetSpacingWork = kPowSpacingMin;
    const CBlockIndex* pindexPrevWork = pindexGenesisBlock;
    for (const CBlockIndex* pindex = pindexGenesisBlock; pindex; pindex = pindex->pnext) {
        if (!pindex->IsWorkBlock()) continue;
        // The interval runs from the previous proof-of-work block, passing over stake blocks in
        // between. Block times may go backwards, so it can be negative.
        const int64_t nInterval = pindex->BlockTime() - pindexPrevWork->BlockTime();
        // Integer smoothing in which a new interval weighs 2 parts in 73. From 30, an interval of
        // 100 gives (2130 + 200) / 73 = 31; an interval of -50 gives 27, which the next line lifts
        // back to 30.
        nTargetSpacingWork = (nTargetSpacingWork * 71 + nInterval * 2) / 73;
        if (nTargetSpacingWork < kPowSpacingMin) nTargetSpacingWork = kPowSpacingMin;
        pindexPrevWork = pindex;
    }
    // One unit of difficulty stands for about 2^32 hashes, and 4294.967296 is that number in
    // millions. Difficulty 2 at a spacing of 60 seconds gives about 143.
    return GetLastDifficulty(false) * 4294.967296 / (double)nTargetSpacingWork;
}

// Walks back from the tip, adding up the expected kernel tries of each stake block and the time
// between neighbouring ones. On a chain with fewer stake blocks than the sample it runs to the
// genesis block and uses what it found.
double GetPoSKernelPS() {
    const CBlockIndex* pindex = pindexBest;
    if (pindex == nullptr) return 0;
    double dStakeKernelsTriedAvg = 0;
    int32_t nStakesTime = 0;
    int nStakesHandled = 0;
    const CBlockIndex* pindexPrevStake = nullptr;
    while (pindex && nStakesHandled < kStakeSampleBlocks) {
        if (pindex->IsStakeBlock()) {
            // Expected tries for this block: its difficulty times 2^32.
            dStakeKernelsTriedAvg += GetDifficulty(pindex) * 4294967296.0;
            if (pindexPrevStake)
                nStakesTime += (int32_t)(uint32_t)(pindexPrevStake->nTime - pindex->nTime);
            // The walk goes backwards, so this is the newer block of the next pair. Times of 1100,
            // 1060 and 1000 add 40 and 60, which makes the span from oldest to newest.
            pindexPrevStake = pindex;
            nStakesHandled++;
        }
        pindex = pindex->pprev;
    }
    // The span is zero with fewer than two stake blocks, or if their times cancel out; the test
    // avoids dividing by it.
    return nStakesTime ? dStakeKernelsTriedAvg / nStakesTime : 0;
}

Value getsubsidy(const Array& params, bool fHelp) {
    if (fHelp || params.size() > 1)
        throw std::runtime_error("getsubsidy [nTarget]\n"
                                 "Returns proof-of-work subsidy value for the specified value of target.");
    return (uint64_t)GetProofOfWorkReward(0);
}

Value getmininginfo(const Array& params, bool fHelp) {
    if (fHelp || params.size() != 0)
        throw std::runtime_error("getmininginfo\n"
                                 "Returns an object containing mining-related information.");
    const StakeWeights weights = MainWalletStakeWeights();

    Object obj, diff, weight;
    obj.push_back(Pair("blocks", (int)nBestHeight));
    obj.push_back(Pair("current block size", nLastBlockSize));
    obj.push_back(Pair("current block tx", nLastBlockTx));

    diff.push_back(Pair("proof of work", GetDifficulty()));
    diff.push_back(Pair("proof of stake", GetLastDifficulty(true)));
    // Only the low 32 bits are shown: 4294967301, which is 2^32 + 5, would appear as 5.
    diff.push_back(Pair("search interval", LowSigned32(nLastCoinStakeSearchInterval)));
    obj.push_back(Pair("difficulty", diff));

    obj.push_back(Pair("block value", (uint64_t)GetProofOfWorkReward(0)));
    obj.push_back(Pair("netmhashps", GetPoWMHashPS()));
    obj.push_back(Pair("netstakeweight", GetPoSKernelPS()));
    obj.push_back(Pair("errors", GetWarnings("statusbar")));
    obj.push_back(Pair("pooled tx", (uint64_t)mempool.size()));

    weight.push_back(Pair("minimum", weights.nMin));
    weight.push_back(Pair("maximum", weights.nMax));
    weight.push_back(Pair("combined", weights.nTotal));
    obj.push_back(Pair("stake weight", weight));

    obj.push_back(Pair("stake interest", kStakeInterest));
    obj.push_back(Pair("testnet", fTestNet));
    return obj;
}

Value getstakinginfo(const Array& params, bool fHelp) {
    if (fHelp || params.size() != 0)
        throw std::runtime_error("getstakinginfo\n"
                                 "Returns an object containing staking-related information.");
    const StakeWeights weights = MainWalletStakeWeights();
    const uint64_t nWeight = weights.nTotal;
    const uint64_t nNetworkWeight = (uint64_t)GetPoSKernelPS();
    // Needs both a search interval and some weight. The second condition also guards the division
    // by nWeight in the next line.
    const bool fStaking = nLastCoinStakeSearchInterval && nWeight;
    // The block spacing scaled by the wallet's share of the network weight. At a spacing of 60
    // seconds, a weight of 10000 against 1000000 gives 6000 seconds. When not staking, all bits
    // are set.
    const uint64_t nExpectedTime = fStaking ? (nTargetSpacing * nNetworkWeight / nWeight) : (uint64_t)-1;

    Object obj;
    obj.push_back(Pair("Enabled", GetBoolArg("-staking", true)));
    obj.push_back(Pair("Staking", fStaking));
    // Unlike the errors of getmininginfo, this includes the reasons for refused stakes.
    obj.push_back(Pair("Errors", StakingErrors()));
    obj.push_back(Pair("Current Block Size", nLastBlockSize));
    obj.push_back(Pair("Current Block Tx", nLastBlockTx));
    obj.push_back(Pair("Pooled Tx", (uint64_t)mempool.size()));
    obj.push_back(Pair("Difficulty", GetLastDifficulty(true)));
    obj.push_back(Pair("Search Interval", LowSigned32(nLastCoinStakeSearchInterval)));
    obj.push_back(Pair("Weight", nWeight));
    obj.push_back(Pair("Net Stake Weight", nNetworkWeight));
    // The all-ones value used when not staking comes out as -1 here.
    obj.push_back(Pair("Expected Time", LowSigned32((int64_t)nExpectedTime)));
    return obj;
}
