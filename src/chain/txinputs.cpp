#include "chain/txinputs.h"
#include "primitives/loghash.h"

#include <iterator>
#include <map>
#include <mutex>
#include <stdexcept>
#include <vector>

#include "chain/blockfile.h"
#include "chain/chainstate.h"
#include "chain/txcheck.h"
#include "chain/txdb.h"
#include "crypto/interpreter.h"
#include "support/globals.h"
#include "support/logging.h"
#include "support/strencodings.h"

namespace {

PoolTxLookup poolTxLookup = nullptr;

bool LookupPoolTx(const uint256& hash, CTransaction& txRet) {
    return poolTxLookup && poolTxLookup(hash, txRet);
}


// The predecessors of one checkpoint block down to the next lower checkpoint height,
// indexed by height; rebuilt only when another checkpoint block is asked about.
struct HardenedPathCache {
    const CBlockIndex* pindexCheckpoint = nullptr;
    uint256 hashCheckpoint;
    int nLowHeight = 0;
    std::vector<const CBlockIndex*> vPath;  // vPath[h - nLowHeight]: the entry at height h
};

std::mutex mutexHardenedPath;  // leaf lock over the cache
HardenedPathCache hardenedPath;

bool IsBurnOutput(const CTxOut& txout) {
    return !txout.IsEmptyOutput() && !txout.scriptPubKey.empty() && txout.scriptPubKey[0] == OP_RETURN;
}

// The sum of the burn outputs (fBurnOutputs) or of all others. Every output value is
// checked, whichever sum it joins, so both sums refuse the same transactions.
int64_t SumOutputValues(const std::vector<CTxOut>& vout, bool fBurnOutputs) {
    int64_t nSum = 0;
    for (const CTxOut& txout : vout) {
        if (!MoneyRange(txout.nValue))
            throw std::runtime_error("CTransaction::GetValueOut() : value out of range");
        if (IsBurnOutput(txout) == fBurnOutputs) nSum += txout.nValue;
        if (!MoneyRange(nSum))
            throw std::runtime_error("CTransaction::GetValueOut() : value out of range");
    }
    return nSum;
}

}  // namespace

void SetPoolTxLookup(PoolTxLookup lookup) { poolTxLookup = lookup; }
PoolTxLookup GetPoolTxLookup() { return poolTxLookup; }

bool IsOnHardenedPath(const CBlockIndex* pindex, const Checkpoints::MapCheckpoints& checkpoints,
                      const BlockMap& mapIndex) {
    if (!pindex || pindex->nHeight < 0) return false;
    // Only the nearest checkpoint above is consulted: in a sound index every higher
    // checkpoint block descends from it, and when it is missing nothing is assumed.
    Checkpoints::MapCheckpoints::const_iterator it = checkpoints.upper_bound(pindex->nHeight);
    if (it == checkpoints.end()) return false;
    const int nCheckpointHeight = it->first;
    const int nLowHeight = it == checkpoints.begin() ? 0 : std::prev(it)->first;

    BlockMap::const_iterator mi = mapIndex.find(it->second);
    if (mi == mapIndex.end()) return false;
    const CBlockIndex* pindexCheckpoint = mi->second;
    if (!pindexCheckpoint || pindexCheckpoint->nHeight != nCheckpointHeight) return false;

    std::lock_guard<std::mutex> lock(mutexHardenedPath);
    if (hardenedPath.pindexCheckpoint != pindexCheckpoint || hardenedPath.hashCheckpoint != it->second ||
        hardenedPath.nLowHeight != nLowHeight) {
        hardenedPath.pindexCheckpoint = pindexCheckpoint;
        hardenedPath.hashCheckpoint = it->second;
        hardenedPath.nLowHeight = nLowHeight;
        hardenedPath.vPath.assign(nCheckpointHeight - nLowHeight, nullptr);
        const CBlockIndex* p = pindexCheckpoint->pprev;
        for (int h = nCheckpointHeight - 1; h >= nLowHeight && p; h--, p = p->pprev)
            hardenedPath.vPath[h - nLowHeight] = p;
    }
    return hardenedPath.vPath[pindex->nHeight - nLowHeight] == pindex;
}

bool CanSkipInputSignatures(const CBlockIndex* pindexBlock) {
    if (nBestHeight >= Checkpoints::GetTotalBlocksEstimate()) return false;
    return IsOnHardenedPath(pindexBlock, Checkpoints::ActiveCheckpoints(), mapBlockIndex);
}

void ResetHardenedPathCache() {
    std::lock_guard<std::mutex> lock(mutexHardenedPath);
    hardenedPath = HardenedPathCache();
}

bool CTransaction::ReadFromDisk(CTxDB& txdb, COutPoint prevout, CTxIndex& txindexRet) {
    SetNull();
    if (!txdb.ReadTxIndex(prevout.hash, txindexRet)) return false;
    if (!ReadFromDisk(txindexRet.pos)) return false;
    if (prevout.n >= vout.size()) {
        SetNull();
        return false;
    }
    return true;
}

bool CTransaction::ReadFromDisk(CTxDB& txdb, COutPoint prevout) {
    CTxIndex txindex;
    return ReadFromDisk(txdb, prevout, txindex);
}

bool CTransaction::ReadFromDisk(COutPoint prevout) {
    CTxDB txdb("r");
    return ReadFromDisk(txdb, prevout);
}

bool CTransaction::FetchInputs(CTxDB& txdb, const PendingIndexMap& mapTestPool, bool fBlock,
                               bool fMiner, FetchedInputs& inputsRet, bool& fInvalid) const {
    fInvalid = false;
    if (IsCoinbaseTx()) return true;

    // The id only names the transaction in the log lines of a refusal.
    for (const CTxIn& txin : vin) {
        const COutPoint& prevout = txin.prevout;
        if (inputsRet.count(prevout.hash)) continue;

        std::pair<CTxIndex, CTransaction>& entry = inputsRet[prevout.hash];
        CTxIndex& txindex = entry.first;
        CTransaction& txPrev = entry.second;

        // A failed lookup must not leave its half-made entry behind: a later fetch into
        // the same map would take it as already fetched.
        auto fail = [&](bool fResult) {
            inputsRet.erase(prevout.hash);
            return fResult;
        };

        bool fFound = true;
        PendingIndexMap::const_iterator pending = mapTestPool.end();
        if (fBlock || fMiner) pending = mapTestPool.find(prevout.hash);
        if (pending != mapTestPool.end())
            txindex = pending->second;
        else
            fFound = txdb.ReadTxIndex(prevout.hash, txindex);

        if (!fFound && (fBlock || fMiner)) {
            if (fMiner) return fail(false);
            return fail(error("FetchInputs() : %s prev tx %s index entry not found",
                              ShortTxHash(GetHash()).c_str(), ShortTxHash(prevout.hash).c_str()));
        }

        if (!fFound || IsPoolTxPos(txindex.pos)) {
            if (!LookupPoolTx(prevout.hash, txPrev))
                return fail(error("FetchInputs() : %s mempool Tx prev not found %s",
                                  ShortTxHash(GetHash()).c_str(), ShortTxHash(prevout.hash).c_str()));
            if (!fFound) txindex.vSpent.resize(txPrev.vout.size());
        } else {
            uint256 hashRead;
            bool fHashKnown = false;
            if (!ReadTransactionKnowingHash(txindex.pos, txPrev, hashRead, fHashKnown))
                return fail(error("FetchInputs() : %s ReadFromDisk prev tx %s failed",
                                  ShortTxHash(GetHash()).c_str(), ShortTxHash(prevout.hash).c_str()));
            // Another hash is left for ConnectInputs to find by hashing, as it always did.
            if (fHashKnown && hashRead == prevout.hash) inputsRet.vHashKnown.push_back(prevout.hash);
        }
    }

    for (const CTxIn& txin : vin) {
        const COutPoint& prevout = txin.prevout;
        const std::pair<CTxIndex, CTransaction>& entry = inputsRet.find(prevout.hash)->second;
        const CTxIndex& txindex = entry.first;
        const CTransaction& txPrev = entry.second;
        if (prevout.n >= txPrev.vout.size() || prevout.n >= txindex.vSpent.size()) {
            fInvalid = true;
            return AddMisbehaviour(
                100, error("FetchInputs() : %s prevout.n out of range %d %zu %zu prev tx %s\n%s",
                           ShortTxHash(GetHash()).c_str(), (int)prevout.n, txPrev.vout.size(),
                           txindex.vSpent.size(), ShortTxHash(prevout.hash).c_str(),
                           txPrev.ToString().c_str()));
        }
    }
    return true;
}

const CTxOut& CTransaction::GetOutputFor(const CTxIn& input, const FetchedInputs& inputs) const {
    FetchedInputs::const_iterator mi = inputs.find(input.prevout.hash);
    if (mi == inputs.end())
        throw std::runtime_error("CTransaction::GetOutputFor() : prevout.hash not found");
    const CTransaction& txPrev = mi->second.second;
    if (input.prevout.n >= txPrev.vout.size())
        throw std::runtime_error("CTransaction::GetOutputFor() : prevout.n out of range");
    return txPrev.vout[input.prevout.n];
}

int64_t CTransaction::GetValueIn(const FetchedInputs& inputs) const {
    if (IsCoinbaseTx()) return 0;
    int64_t nResult = 0;
    for (const CTxIn& txin : vin) nResult += GetOutputFor(txin, inputs).nValue;
    return nResult;
}

int64_t CTransaction::GetValueOut() const { return SumOutputValues(vout, false); }

int64_t CTransaction::GetBurnedValue() const { return SumOutputValues(vout, true); }

bool CTransaction::ConnectInputs(CTxDB& /*txdb*/, const FetchedInputs& inputs, PendingIndexMap& mapTestPool,
                                 const CDiskTxPos& posThisTx, const CBlockIndex* pindexBlock,
                                 bool fBlock, bool fMiner) const {
    if (IsCoinbaseTx()) return true;

    // The id only names the transaction in the log lines of a refusal.
    auto entryFor = [&](const COutPoint& prevout) -> const std::pair<CTxIndex, CTransaction>& {
        FetchedInputs::const_iterator mi = inputs.find(prevout.hash);
        if (mi == inputs.end())
            throw std::runtime_error("CTransaction::ConnectInputs() : prevout.hash not found");
        return mi->second;
    };

    // Everything cheap first, so a transaction with a bad value or time costs no
    // signature verification.
    int64_t nValueIn = 0;
    for (const CTxIn& txin : vin) {
        const COutPoint& prevout = txin.prevout;
        const std::pair<CTxIndex, CTransaction>& entry = entryFor(prevout);
        const CTxIndex& txindex = entry.first;
        const CTransaction& txPrev = entry.second;

        if (prevout.n >= txPrev.vout.size() || prevout.n >= txindex.vSpent.size())
            return AddMisbehaviour(
                100, error("ConnectInputs() : %s prevout.n out of range %d %zu %zu prev tx %s\n%s",
                           ShortTxHash(GetHash()).c_str(), (int)prevout.n, txPrev.vout.size(),
                           txindex.vSpent.size(), ShortTxHash(prevout.hash).c_str(),
                           txPrev.ToString().c_str()));

        if ((txPrev.IsCoinbaseTx() || txPrev.IsCoinstakeTx()) && pindexBlock && nCoinbaseMaturity > 0) {
            for (const CBlockIndex* pindex = pindexBlock;
                 pindex && pindexBlock->nHeight - pindex->nHeight < nCoinbaseMaturity;
                 pindex = pindex->pprev) {
                if (pindex->nBlockPos == txindex.pos.nBlockPos && pindex->nFile == txindex.pos.nFile)
                    return error("ConnectInputs() : tried to spend %s at depth %d",
                                 txPrev.IsCoinbaseTx() ? "coinbase" : "coinstake",
                                 pindexBlock->nHeight - pindex->nHeight);
            }
        }

        if (txPrev.nTime > nTime)
            return AddMisbehaviour(
                100, error("ConnectInputs() : transaction timestamp earlier than input transaction"));

        const int64_t nValue = txPrev.vout[prevout.n].nValue;
        nValueIn += MoneyRange(nValue) ? nValue : 0;
        if (!MoneyRange(nValue) || !MoneyRange(nValueIn))
            return AddMisbehaviour(100, error("ConnectInputs() : txin values out of range"));

        // An output spent before is found here rather than after the signatures of the
        // inputs ahead of it: that refusal costs its sender nothing, so a peer could
        // otherwise have thousands of valid signatures hashed and checked for every copy
        // of a transaction whose last input was spent long ago.
        if (!txindex.vSpent[prevout.n].IsNull()) {
            if (fMiner) return false;
            return error("ConnectInputs() : %s prev tx already used at %s", ShortTxHash(GetHash()).c_str(),
                         txindex.vSpent[prevout.n].ToString().c_str());
        }
    }

    // Decided once per transaction; the walk behind it is cached across the block.
    const bool fSkipSignatures = fBlock && CanSkipInputSignatures(pindexBlock);

    // Inputs spending one transaction usually come together: its hash is made once for them.
    const CTransaction* pHashedPrev = nullptr;
    uint256 hashPrev;
    // The spent marks go into copies of the fetched records, one per spent transaction, and
    // never into the caller's map: the caller keeps the records as it fetched them (the
    // template builder restores its pending changes from them when it refuses a
    // transaction), and the spent transactions themselves are not copied.
    std::map<uint256, CTxIndex> mapMarked;
    for (unsigned int i = 0; i < vin.size(); i++) {
        const COutPoint& prevout = vin[i].prevout;
        const std::pair<CTxIndex, CTransaction>& entry = entryFor(prevout);
        auto marked = mapMarked.find(prevout.hash);
        if (marked == mapMarked.end()) marked = mapMarked.emplace(prevout.hash, entry.first).first;
        CTxIndex& txindex = marked->second;
        const CTransaction& txPrev = entry.second;

        // Only an outpoint named twice in this transaction is marked by now.
        if (!txindex.vSpent[prevout.n].IsNull()) {
            if (fMiner) return false;
            return error("ConnectInputs() : %s prev tx already used at %s", ShortTxHash(GetHash()).c_str(),
                         txindex.vSpent[prevout.n].ToString().c_str());
        }

        if (!fSkipSignatures) {
            if (&txPrev != pHashedPrev) {
                hashPrev = inputs.HashKnown(prevout.hash) ? prevout.hash : txPrev.GetHash();
                pHashedPrev = &txPrev;
            }
            if (!VerifySignature(txPrev, hashPrev, *this, i, 0))
                return AddMisbehaviour(
                    100, error("ConnectInputs() : %s VerifySignature failed", ShortTxHash(GetHash()).c_str()));
        }

        txindex.vSpent[prevout.n] = posThisTx;
        if (fBlock || fMiner) mapTestPool[prevout.hash] = txindex;
    }

    // The coinstake's reward is judged with the block, against its coin age.
    if (IsCoinstakeTx()) return true;

    const int64_t nValueOut = GetValueOut();
    if (nValueIn < nValueOut)
        return AddMisbehaviour(100, error("ConnectInputs() : %s value in < value out", ShortTxHash(GetHash()).c_str()));

    // Burned value leaves the money supply; it is neither paid out nor a fee.
    const int64_t nTxFee = nValueIn - nValueOut - GetBurnedValue();
    if (nTxFee < 0)
        return AddMisbehaviour(100, error("ConnectInputs() : %s nTxFee < 0", ShortTxHash(GetHash()).c_str()));

    const int64_t nRequiredFee = GetMinFee();
    if (nTxFee < nRequiredFee) {
        if (!fBlock) return false;
        return AddMisbehaviour(
            100, error("ConnectInputs() : %s not paying required fee=%s, paid=%s", ShortTxHash(GetHash()).c_str(),
                       FormatMoney(nRequiredFee).c_str(), FormatMoney(nTxFee).c_str()));
    }

    if (!MoneyRange(nTxFee)) return AddMisbehaviour(100, error("ConnectInputs() : nFees out of range"));
    return true;
}

bool CTransaction::DisconnectInputs(CTxDB& txdb) const {
    if (!IsCoinbaseTx()) {
        for (const CTxIn& txin : vin) {
            const COutPoint& prevout = txin.prevout;
            CTxIndex txindex;
            if (!txdb.ReadTxIndex(prevout.hash, txindex))
                return error("DisconnectInputs() : ReadTxIndex failed");
            if (prevout.n >= txindex.vSpent.size())
                return error("DisconnectInputs() : prevout.n out of range");
            txindex.vSpent[prevout.n].SetNull();
            if (!txdb.UpdateTxIndex(prevout.hash, txindex))
                return error("DisconnectInputs() : UpdateTxIndex failed");
        }
    }
    // The record may already be gone when a duplicate of this transaction lay in a branch
    // that was reorganised away, so the erase's own result does not matter.
    txdb.EraseTxIndex(*this);
    return true;
}
