#include "chain/kernel.h"
#include "primitives/loghash.h"

#include <algorithm>
#include <map>

#include "chain/blockfile.h"
#include "chain/chainstate.h"
#include "chain/stakemodifier.h"
#include "chain/txdb.h"
#include "crypto/interpreter.h"
#include "primitives/block.h"
#include "primitives/transaction.h"
#include "support/bignum.h"
#include "support/hash.h"
#include "support/logging.h"
#include "support/serialize.h"
#include "support/streams.h"
#include "support/strencodings.h"
#include "support/timedata.h"

int64_t GetWeight(int64_t nIntervalBeginning, int64_t nIntervalEnd) {
    // A coin is not weighed for its first nStakeMinAge seconds; the cap keeps one ancient
    // output from outweighing the rest of the network.
    return std::min(nIntervalEnd - nIntervalBeginning - (int64_t)nStakeMinAge, (int64_t)nStakeMaxAge);
}

bool GetKernelStakeModifier(const uint256& hashBlockFrom, uint64_t& nStakeModifier,
                            int& nStakeModifierHeight, int64_t& nStakeModifierTime,
                            bool fPrintProofOfStake) {
    nStakeModifier = 0;
    BlockMap::const_iterator mi = mapBlockIndex.find(hashBlockFrom);
    if (mi == mapBlockIndex.end() || !mi->second)
        return error("GetKernelStakeModifier() : block not indexed");
    const CBlockIndex* pindexFrom = mi->second;
    nStakeModifierHeight = pindexFrom->nHeight;
    nStakeModifierTime = pindexFrom->BlockTime();
    const int64_t nSelectionInterval = GetStakeModifierSelectionInterval();
    const int64_t nStopTime = pindexFrom->BlockTime() + nSelectionInterval;

    // The modifier must have been generated after the output existed for a whole selection
    // interval, so the owner could not have picked the output to suit a known modifier.
    const CBlockIndex* pindex = pindexFrom;
    while (nStakeModifierTime < nStopTime) {
        if (!pindex->pnext) {
            // The best chain ends before the modifier exists. Only complain when the tip is
            // not merely behind the network, so a node catching up stays quiet.
            if (fPrintProofOfStake ||
                pindex->BlockTime() + (int64_t)nStakeMinAge - nSelectionInterval > GetAdjustedTime())
                return error("GetKernelStakeModifier() : reached best block %s at height %d from block %s",
                             ShortBlockHash(pindex->GetBlockHash()).c_str(), pindex->nHeight,
                             ShortBlockHash(hashBlockFrom).c_str());
            return false;
        }
        pindex = pindex->pnext;
        if (pindex->HasGeneratedModifier()) {
            nStakeModifierHeight = pindex->nHeight;
            nStakeModifierTime = pindex->BlockTime();
        }
    }
    nStakeModifier = pindex->nStakeModifier;
    return true;
}

bool CheckStakeKernelHash(unsigned int nBits, const CBlock& blockFrom, unsigned int nTxPrevOffset,
                          const CTransaction& txPrev, const COutPoint& prevout, unsigned int nTimeTx,
                          uint256& hashProofOfStake, uint256& targetProofOfStake,
                          bool fPrintProofOfStake) {
    if (txPrev.nTime > nTimeTx)
        return error("CheckStakeKernelHash() : nTime violation");

    // The age window opens at the block's time; the block time cannot be chosen as freely
    // as the transaction's. The sum wraps in 32 bits as every node computes it.
    const uint32_t nTimeBlockFrom = blockFrom.nTime;
    if ((uint32_t)(nTimeBlockFrom + nStakeMinAge) > nTimeTx)
        return error("CheckStakeKernelHash() : min age violation");

    // A caller passing an index past the outputs would read beyond the vector.
    if (prevout.n >= txPrev.vout.size())
        return error("CheckStakeKernelHash() : prevout index out of range");

    CBigNum bnTargetPerCoinDay;
    bnTargetPerCoinDay.SetCompact(nBits);
    const int64_t nValueIn = txPrev.vout[prevout.n].nValue;
    const int64_t nWeight = GetWeight((int64_t)txPrev.nTime, (int64_t)nTimeTx);

    // Big numbers throughout: value times weight passes 64 bits, and the product with the
    // target passes 256 bits for large stakes.
    const CBigNum bnCoinDayWeight = CBigNum((long long)nValueIn) * CBigNum((long long)nWeight) /
                                    CBigNum(100000000) / CBigNum(24 * 60 * 60);
    const CBigNum bnKernelTarget = bnCoinDayWeight * bnTargetPerCoinDay;
    targetProofOfStake = bnKernelTarget.getuint256();

    const uint256 hashBlockFrom = blockFrom.GetHash();
    uint64_t nStakeModifier = 0;
    int nStakeModifierHeight = 0;
    int64_t nStakeModifierTime = 0;
    if (!GetKernelStakeModifier(hashBlockFrom, nStakeModifier, nStakeModifierHeight,
                                nStakeModifierTime, fPrintProofOfStake))
        return false;

    const uint32_t nTimeTxPrev = txPrev.nTime;
    const uint32_t nPrevout = prevout.n;
    const uint32_t nTimeStake = nTimeTx;
    CDataStream ss(SERIAL_HASH, SERIAL_DEFAULT_VERSION);
    ss << nStakeModifier << nTimeBlockFrom << (uint32_t)nTxPrevOffset << nTimeTxPrev << nPrevout
       << nTimeStake;
    hashProofOfStake = Hash256(ss.begin(), ss.end());

    // The index lookup cannot fail here: the modifier search above found the block.
    const int nHeightBlockFrom = mapBlockIndex[hashBlockFrom]->nHeight;
    auto LogModifier = [&]() {
        OutputDebugStringF(
            "CheckStakeKernelHash() : using modifier 0x%016llx at height=%d timestamp=%s for block "
            "from height=%d timestamp=%s\n",
            (unsigned long long)nStakeModifier, nStakeModifierHeight,
            DateTimeStrFormat(strTimestampFormat, nStakeModifierTime).c_str(), nHeightBlockFrom,
            DateTimeStrFormat(strTimestampFormat, blockFrom.BlockTime()).c_str());
    };
    auto LogKernel = [&](const char* pszVerdict) {
        OutputDebugStringF(
            "CheckStakeKernelHash() : %s modifier=0x%016llx nTimeBlockFrom=%u nTxPrevOffset=%u "
            "nTimeTxPrev=%u nPrevout=%u nTimeTx=%u hashProof=%s\n",
            pszVerdict, (unsigned long long)nStakeModifier, nTimeBlockFrom, nTxPrevOffset, nTimeTxPrev,
            nPrevout, nTimeStake, hashProofOfStake.ToString().c_str());
    };
    if (fPrintProofOfStake) {
        LogModifier();
        LogKernel("check");
    }

    // Compared with the full product: the copy handed out keeps only the low 256 bits and
    // would refuse a large stake whose weighted target passes 2^256.
    if (CBigNum(hashProofOfStake) > bnKernelTarget) return false;

    if (fDebug && !fPrintProofOfStake) {
        LogModifier();
        LogKernel("pass");
    }
    return true;
}

namespace {

const char* const kStakedTxUnreadable = "a transaction that a block stakes cannot be read as it was written";
const char* const kStakedBlockUnreadable = "the block of a transaction that a block stakes cannot be read";

// Whether the kernel's transaction, which txPrev's read could not give back, is damaged
// where the index has it (the index record unreadable, or the block file holding nothing
// there that parses and hashes to the kernel's id) rather than not known yet. Notes it on
// txdb. A read that gave another transaction is damage without this look.
bool KernelCopyDamaged(CTxDB& txdb, const COutPoint& prevout, const CTxIndex& txindex) {
    if (txdb.HadReadFailure()) return true;
    if (txindex.pos.IsNull()) return false;  // not known (yet)
    CTransaction txStored;
    if (txStored.ReadFromDisk(txindex.pos) && txStored.GetHash() == prevout.hash) return false;
    txdb.NoteDamagedBlockFile(txindex.pos.nFile, kStakedTxUnreadable);
    return true;
}

// The coinstake is not to blame for a kernel the store cannot give back, and a peer that
// sent a sound block must not be scored for it: the node stops over its damaged store.
bool StopOverDamagedKernel(CTxDB& txdb, const COutPoint& prevout) {
    error("CheckProofOfStake() : the kernel %s cannot be read as it was written", ShortTxHash(prevout.hash).c_str());
    StopForDamagedStore(txdb.DamageFound());
    return false;
}

}  // namespace

bool CheckProofOfStake(const CTransaction& tx, unsigned int nBits, uint256& hashProofOfStake,
                       uint256& targetProofOfStake) {
    if (!tx.IsCoinstakeTx())
        return error("CheckProofOfStake() : called on non-coinstake %s", ShortTxHash(tx.GetHash()).c_str());

    const CTxIn& txin = tx.vin[0];
    CTxDB txdb("r");
    CTransaction txPrev;
    CTxIndex txindex;
    if (!txPrev.ReadFromDisk(txdb, txin.prevout, txindex)) {
        if (KernelCopyDamaged(txdb, txin.prevout, txindex)) return StopOverDamagedKernel(txdb, txin.prevout);
        // Most likely the spent transaction is simply not known yet, hence the small score.
        return tx.AddMisbehaviour(1, error("CheckProofOfStake() : INFO: read txPrev failed"));
    }
    const uint256 hashPrev = txPrev.GetHash();
    if (hashPrev != txin.prevout.hash) {
        txdb.NoteDamagedBlockFile(txindex.pos.nFile, kStakedTxUnreadable);
        return StopOverDamagedKernel(txdb, txin.prevout);
    }

    if (!VerifySignature(txPrev, hashPrev, tx, 0, 0))
        return tx.AddMisbehaviour(100, error("CheckProofOfStake() : VerifySignature failed on coinstake %s",
                                             ShortTxHash(tx.GetHash()).c_str()));

    CBlock block;
    if (!block.ReadFromDisk(txindex.pos.nFile, txindex.pos.nBlockPos, false)) {
        txdb.NoteDamagedBlockFile(txindex.pos.nFile, kStakedBlockUnreadable);
        if (fDebug) error("CheckProofOfStake() : read block failed");
        StopForDamagedStore(txdb.DamageFound());
        return false;
    }

    if (!CheckStakeKernelHash(nBits, block, txindex.pos.nTxPos - txindex.pos.nBlockPos, txPrev,
                              txin.prevout, tx.nTime, hashProofOfStake, targetProofOfStake, fDebug))
        return tx.AddMisbehaviour(1, error("CheckProofOfStake() : INFO: check kernel failed on coinstake %s, hashProof=%s",
                                           ShortTxHash(tx.GetHash()).c_str(),
                                           hashProofOfStake.ToString().c_str()));
    return true;
}

bool CheckCoinStakeTimestamp(int64_t nTimeBlock, int64_t nTimeTx) {
    return nTimeBlock == nTimeTx;
}

std::pair<COutPoint, unsigned int> CBlock::GetProofOfStake() const {
    if (IsStakeBlock()) return std::make_pair(vtx[1].vin[0].prevout, (unsigned int)vtx[1].nTime);
    return std::make_pair(COutPoint(), 0u);
}
