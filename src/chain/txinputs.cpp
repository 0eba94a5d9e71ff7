#include "chain/txinputs.h"
#include "primitives/loghash.h"

#include <algorithm>
#include <atomic>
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
#include "support/serialize.h"
#include "support/strencodings.h"
#include "support/version.h"

namespace {

PoolTxLookup poolTxLookup = nullptr;

std::atomic<uint64_t> nBlockFileReads{0};

const char* const kSpentTxUnreadable = "a transaction that a block spends cannot be read as it was written";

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

// For each input, whether an input before it names the same outpoint.
std::vector<bool> RepeatedOutpoints(const std::vector<CTxIn>& vin) {
    std::vector<bool> vRepeated(vin.size(), false);
    if (vin.size() < 2) return vRepeated;
    std::vector<unsigned int> vOrder(vin.size());
    for (unsigned int i = 0; i < vin.size(); i++) vOrder[i] = i;
    // Stable: of inputs naming one outpoint, the first in the transaction comes first.
    std::stable_sort(vOrder.begin(), vOrder.end(),
                     [&](unsigned int a, unsigned int b) { return vin[a].prevout < vin[b].prevout; });
    for (size_t k = 1; k < vOrder.size(); k++)
        if (vin[vOrder[k]].prevout == vin[vOrder[k - 1]].prevout) vRepeated[vOrder[k]] = true;
    return vRepeated;
}

// Whether a spent transaction read from a block file hashes to another id than the one the
// index files it under: the block file is damaged there, which says nothing of the spend.
// Logged, and noted on txdb, which a block's failed connection asks before its verdict.
bool StoredCopyIsDamaged(CTxDB& txdb, const uint256& hashPrev, const CTransaction& txPrev, const CDiskTxPos& pos) {
    if (pos.IsNull() || IsPoolTxPos(pos) || txPrev.GetHash() == hashPrev) return false;
    txdb.NoteDamagedBlockFile(pos.nFile, kSpentTxUnreadable);
    return !error("FetchInputs() : the block file holds another transaction than %s at %s, where the index has it",
                  ShortTxHash(hashPrev).c_str(), pos.ToString().c_str());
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
            inputsRet.setRecordPending.erase(prevout.hash);
            return fResult;
        };

        bool fFound = true;
        PendingIndexMap::const_iterator pending = mapTestPool.end();
        if (fBlock || fMiner) pending = mapTestPool.find(prevout.hash);
        if (pending != mapTestPool.end() && inputsRet.fRecordsStayPending)
            inputsRet.setRecordPending.insert(prevout.hash);
        else if (pending != mapTestPool.end())
            txindex = pending->second;
        else
            fFound = txdb.ReadTxIndex(prevout.hash, txindex);
        const CTxIndex& record = pending != mapTestPool.end() ? pending->second : txindex;

        if (!fFound && (fBlock || fMiner)) {
            if (fMiner) return fail(false);
            return fail(error("FetchInputs() : %s prev tx %s index entry not found",
                              ShortTxHash(GetHash()).c_str(), ShortTxHash(prevout.hash).c_str()));
        }

        bool fHashIsKey = false;
        if (!fFound || IsPoolTxPos(record.pos)) {
            if (!LookupPoolTx(prevout.hash, txPrev))
                return fail(error("FetchInputs() : %s mempool Tx prev not found %s",
                                  ShortTxHash(GetHash()).c_str(), ShortTxHash(prevout.hash).c_str()));
            if (!fFound) txindex.vSpent.resize(txPrev.vout.size());
        } else if (inputsRet.pParentCache &&
                   inputsRet.pParentCache->Lend(prevout.hash, record.pos, txPrev, fHashIsKey)) {
            if (fHashIsKey) inputsRet.vHashKnown.push_back(prevout.hash);
        } else {
            uint256 hashRead;
            bool fHashKnown = false;
            nBlockFileReads++;
            if (!ReadTransactionKnowingHash(record.pos, txPrev, hashRead, fHashKnown)) {
                // The index names the place: what is there is the store's fault, not the spend's.
                if (fBlock) txdb.NoteDamagedBlockFile(record.pos.nFile, kSpentTxUnreadable);
                return fail(error("FetchInputs() : %s ReadFromDisk prev tx %s failed",
                                  ShortTxHash(GetHash()).c_str(), ShortTxHash(prevout.hash).c_str()));
            }
            // Another hash is left for ConnectInputs to find by hashing, as it always did.
            if (fHashKnown && hashRead == prevout.hash) inputsRet.vHashKnown.push_back(prevout.hash);
        }
    }

    for (const CTxIn& txin : vin) {
        const COutPoint& prevout = txin.prevout;
        const FetchedInputs::const_iterator it = inputsRet.find(prevout.hash);
        const CTxIndex& txindex = inputsRet.RecordFor(it, mapTestPool);
        const CTransaction& txPrev = it->second.second;
        if (prevout.n >= txPrev.vout.size() || prevout.n >= txindex.vSpent.size()) {
            if (fBlock && StoredCopyIsDamaged(txdb, prevout.hash, txPrev, txindex.pos)) return false;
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

const CTxIndex& FetchedInputs::RecordFor(const_iterator it, const PendingIndexMap& pending) const {
    if (setRecordPending.empty() || !setRecordPending.count(it->first)) return it->second.first;
    PendingIndexMap::const_iterator mi = pending.find(it->first);
    if (mi == pending.end())
        throw std::runtime_error("FetchedInputs::RecordFor() : the pending record is gone");
    return mi->second;
}

bool ParentTxCache::Lend(const uint256& hash, const CDiskTxPos& pos, CTransaction& txRet, bool& fHashIsKey) {
    auto it = mapParents.find(hash);
    if (it == mapParents.end() || it->second.fLent || !(it->second.pos == pos)) return false;
    Parent& parent = it->second;
    // Worked out once here rather than by ConnectInputs for every spend of it.
    if (parent.nHashIsKey < 0) parent.nHashIsKey = parent.tx.GetHash() == hash ? 1 : 0;
    fHashIsKey = parent.nHashIsKey == 1;
    txRet = std::move(parent.tx);
    parent.fLent = true;
    return true;
}

void ParentTxCache::Keep(FetchedInputs& inputs, const PendingIndexMap& pending) {
    for (FetchedInputs::iterator it = inputs.begin(); it != inputs.end(); ++it) {
        const CTxIndex& record = inputs.RecordFor(it, pending);
        if (record.pos.IsNull() || IsPoolTxPos(record.pos)) continue;
        auto kept = mapParents.find(it->first);
        if (kept == mapParents.end()) {
            const CTransaction& tx = it->second.second;
            const uint64_t nTxCost = ::GetSerializeSize(tx, SERIAL_DISK, CLIENT_VERSION) +
                                     kCostPerScript * (tx.vin.size() + tx.vout.size());
            if (nCost + nTxCost > nMaxCost) continue;
            nCost += nTxCost;
            kept = mapParents.emplace(it->first, Parent()).first;
        }
        Parent& parent = kept->second;
        if (!parent.fLent || !(parent.pos == record.pos)) {
            // Read by FetchInputs: a hash known from the read is taken as FetchInputs took it.
            parent.pos = record.pos;
            parent.nHashIsKey = inputs.HashKnown(it->first) ? 1 : -1;
        }
        parent.tx = std::move(it->second.second);
        parent.fLent = false;
    }
}

uint64_t FetchInputsBlockFileReads() { return nBlockFileReads.load(); }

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

bool CTransaction::ConnectInputs(CTxDB& txdb, const FetchedInputs& inputs, PendingIndexMap& mapTestPool,
                                 const CDiskTxPos& posThisTx, const CBlockIndex* pindexBlock,
                                 bool fBlock, bool fMiner) const {
    if (IsCoinbaseTx()) return true;

    // The id only names the transaction in the log lines of a refusal.
    auto entryFor = [&](const COutPoint& prevout) -> FetchedInputs::const_iterator {
        FetchedInputs::const_iterator mi = inputs.find(prevout.hash);
        if (mi == inputs.end())
            throw std::runtime_error("CTransaction::ConnectInputs() : prevout.hash not found");
        return mi;
    };

    // Everything cheap first, so a transaction with a bad value or time costs no
    // signature verification.
    int64_t nValueIn = 0;
    for (const CTxIn& txin : vin) {
        const COutPoint& prevout = txin.prevout;
        const FetchedInputs::const_iterator entry = entryFor(prevout);
        const CTxIndex& txindex = inputs.RecordFor(entry, mapTestPool);
        const CTransaction& txPrev = entry->second.second;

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
    const bool fMarkPending = fBlock || fMiner;

    // Every output was unspent before this transaction (the pass above), so only an outpoint
    // this transaction names twice is found spent below, at this transaction's position.
    const std::vector<bool> vRepeated = RepeatedOutpoints(vin);

    // Inputs spending one transaction usually come together: its hash is made once for them.
    const CTransaction* pHashedPrev = nullptr;
    uint256 hashPrev;
    // With the block or template flag the spent marks go into the pending map's records: the
    // fetched record itself when it stayed there, else a copy of it put there on the first
    // mark. Records copied into the caller's fetched inputs stay as they were fetched, and
    // neither records nor spent transactions are copied for every input. A refusal leaves
    // the marks of the inputs before it in the pending map (the template builder nulls them
    // again; a refused block drops the whole map).
    std::map<uint256, CTxIndex*> mapMarked;
    for (unsigned int i = 0; i < vin.size(); i++) {
        const COutPoint& prevout = vin[i].prevout;
        const FetchedInputs::const_iterator entry = entryFor(prevout);
        const CTransaction& txPrev = entry->second.second;

        if (vRepeated[i]) {
            if (fMiner) return false;
            return error("ConnectInputs() : %s prev tx already used at %s", ShortTxHash(GetHash()).c_str(),
                         posThisTx.ToString().c_str());
        }

        if (!fSkipSignatures) {
            if (&txPrev != pHashedPrev) {
                hashPrev = inputs.HashKnown(prevout.hash) ? prevout.hash : txPrev.GetHash();
                pHashedPrev = &txPrev;
            }
            // A block's connection leaves the stop to the switch that asked for it, once the
            // block has failed; a payment spending the damaged copy stops the node here, and
            // its relaying peer, who sent a sound payment, is not scored either.
            if (hashPrev != prevout.hash &&
                StoredCopyIsDamaged(txdb, prevout.hash, txPrev, inputs.RecordFor(entry, mapTestPool).pos)) {
                if (!fBlock) StopForDamagedStore(txdb.DamageFound());
                return false;
            }
            if (!VerifySignature(txPrev, hashPrev, *this, i, 0))
                return AddMisbehaviour(
                    100, error("ConnectInputs() : %s VerifySignature failed", ShortTxHash(GetHash()).c_str()));
        }

        if (!fMarkPending) continue;
        auto marked = mapMarked.find(prevout.hash);
        if (marked == mapMarked.end()) {
            CTxIndex* precord = nullptr;
            if (inputs.setRecordPending.count(prevout.hash)) {
                PendingIndexMap::iterator pending = mapTestPool.find(prevout.hash);
                if (pending == mapTestPool.end())
                    throw std::runtime_error("CTransaction::ConnectInputs() : the pending record is gone");
                precord = &pending->second;
            } else {
                precord = &mapTestPool[prevout.hash];
                *precord = entry->second.first;
            }
            marked = mapMarked.emplace(prevout.hash, precord).first;
        }
        marked->second->vSpent[prevout.n] = posThisTx;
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
