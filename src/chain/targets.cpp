#include "chain/targets.h"

#include <algorithm>

#include "chain/block.h"
#include "chain/chainstate.h"
#include "support/logging.h"
#include "support/timedata.h"

namespace {

const CBigNum& TargetLimit(bool fProofOfStake) {
    return fProofOfStake ? bnProofOfStakeLimit : bnProofOfWorkLimit;
}

}  // namespace

const CBlockIndex* GetLastBlockIndex(const CBlockIndex* pindex, bool fProofOfStake) {
    while (pindex && pindex->pprev && pindex->IsStakeBlock() != fProofOfStake)
        pindex = pindex->pprev;
    return pindex;
}

unsigned int GetNextTargetRequired(const CBlockIndex* pindexLast, bool fProofOfStake) {
    const CBigNum& bnTargetLimit = TargetLimit(fProofOfStake);
    if (pindexLast == nullptr) return bnTargetLimit.GetCompact();

    // The first block of a kind (nothing of that kind but possibly the genesis block
    // before it) gets the limit; the rule is chosen by the last block of the same kind.
    const CBlockIndex* pindex = GetLastBlockIndex(pindexLast, fProofOfStake);
    if (pindex->pprev == nullptr) return bnTargetLimit.GetCompact();

    if (pindex->nHeight >= nTargetRuleV2Height)
        return GetNextTargetRequiredV2(pindexLast, fProofOfStake);
    return GetNextTargetRequiredV1(pindexLast, fProofOfStake);
}

unsigned int GetNextTargetRequiredV1(const CBlockIndex* pindexLast, bool fProofOfStake) {
    const CBigNum& bnTargetLimit = TargetLimit(fProofOfStake);
    if (pindexLast == nullptr) return bnTargetLimit.GetCompact();

    const CBlockIndex* pindexPrev = GetLastBlockIndex(pindexLast, fProofOfStake);
    if (pindexPrev->pprev == nullptr) return bnTargetLimit.GetCompact();
    const CBlockIndex* pindexPrevPrev = GetLastBlockIndex(pindexPrev->pprev, fProofOfStake);
    if (pindexPrevPrev->pprev == nullptr) return bnTargetLimit.GetCompact();

    int64_t nActualSpacing = pindexPrev->BlockTime() - pindexPrevPrev->BlockTime();
    if (nActualSpacing < 0) nActualSpacing = nTargetSpacing;

    // An exponential moving toward the target spacing over nInterval blocks.
    const int64_t nSpacing = nTargetSpacing;
    CBigNum bnNew;
    bnNew.SetCompact(pindexPrev->nBits);
    bnNew *= CBigNum((long long)((nInterval - 1) * nSpacing + 2 * nActualSpacing));
    bnNew /= CBigNum((long long)((nInterval + 1) * nSpacing));

    if (bnNew <= CBigNum(0) || bnNew > bnTargetLimit) bnNew = bnTargetLimit;
    return bnNew.GetCompact();
}

unsigned int GetNextTargetRequiredV2(const CBlockIndex* pindexLast, bool fProofOfStake) {
    const CBigNum& bnTargetLimit = TargetLimit(fProofOfStake);
    if (pindexLast == nullptr) return bnTargetLimit.GetCompact();

    const CBlockIndex* pindexPrev = GetLastBlockIndex(pindexLast, fProofOfStake);
    const CBlockIndex* pindexPrevPrev =
        pindexPrev->pprev ? GetLastBlockIndex(pindexPrev->pprev, fProofOfStake) : pindexPrev;

    // Blocks of both kinds together come every nTargetSpacing, so each kind aims at twice
    // that. The observed spacing moves the target only a quarter of the way, and a clamp
    // keeps one odd timestamp from swinging it by more than -25% / +50%.
    const unsigned int nTargetTemp = nTargetSpacing * 2;
    const int64_t nTarget = nTargetTemp;
    int64_t nSpacing =
        nTarget + (pindexPrev->BlockTime() - nTarget - pindexPrevPrev->BlockTime()) / 4;
    const int64_t nMinSpacing = (int64_t)(nTargetTemp * 75 / 100);
    const int64_t nMaxSpacing = (int64_t)(nTargetTemp * 150 / 100);
    if (nSpacing < nMinSpacing) nSpacing = nMinSpacing;
    if (nSpacing >= nMaxSpacing) nSpacing = nMaxSpacing;

    CBigNum bnNew;
    bnNew.SetCompact(pindexPrev->nBits);
    bnNew *= CBigNum((long long)nSpacing);
    bnNew /= CBigNum((long long)nTarget);

    if (bnNew <= CBigNum(0) || bnNew > bnTargetLimit) {
        OutputDebugStringF("bnNew: %08X > bnTargetLimit: %08X, resetting\n", bnNew.GetCompact(),
                           bnTargetLimit.GetCompact());
        bnNew = bnTargetLimit;
    }
    return bnNew.GetCompact();
}

unsigned int ComputeMaxBits(CBigNum bnTargetLimit, unsigned int nBase, int64_t nTime) {
    CBigNum bnResult;
    bnResult.SetCompact(nBase);
    bnResult *= CBigNum(2);
    while (nTime > 0 && bnResult < bnTargetLimit) {
        bnResult *= CBigNum(2);
        nTime -= 60 * 60;
    }
    if (bnResult > bnTargetLimit) bnResult = bnTargetLimit;
    return bnResult.GetCompact();
}

unsigned int ComputeMinWork(unsigned int nBase, int64_t nTime) {
    return ComputeMaxBits(bnProofOfWorkLimit, nBase, nTime);
}

unsigned int ComputeMinStake(unsigned int nBase, int64_t nTime, unsigned int /*nBlockTime*/) {
    return ComputeMaxBits(bnProofOfStakeLimit, nBase, nTime);
}

bool CheckProofOfWork(uint256 hash, unsigned int nBits) {
    CBigNum bnTarget;
    bnTarget.SetCompact(nBits);

    // The proof-of-work limit holds whatever kind of block the caller checks.
    if (bnTarget <= CBigNum(0) || bnTarget > bnProofOfWorkLimit)
        return error("CheckProofOfWork() : nBits below minimum work");

    if (hash > bnTarget.getuint256()) return error("CheckProofOfWork() : hash doesn't match nBits");
    return true;
}

uint256 CBlockIndex::GetBlockTrust() const {
    CBigNum bnTarget;
    bnTarget.SetCompact(nBits);
    if (bnTarget <= CBigNum(0)) return 0;
    // The expected number of hashes needed to meet the target; both kinds count alike.
    return ((CBigNum(1) << 256) / (bnTarget + CBigNum(1))).getuint256();
}

void CBlock::UpdateTime(const CBlockIndex* /*pindexPrev*/) {
    nTime = (uint32_t)std::max(BlockTime(), GetAdjustedTime());
}
