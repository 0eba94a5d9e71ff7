#include "chain/stakemodifier.h"
#include "primitives/loghash.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "chain/chainstate.h"
#include "primitives/block.h"
#include "support/globals.h"
#include "support/hash.h"
#include "support/logging.h"
#include "support/options.h"
#include "support/strencodings.h"

// Both networks start from a genesis entry with entropy bit 0, a generated modifier of 0
// and no proof hash, so their expected checksums agree.
const MapModifierCheckpoints mapStakeModifierCheckpoints = {
    {0, 0xfd11f4e7u},
};
const MapModifierCheckpoints mapStakeModifierCheckpointsTestNet = {
    {0, 0xfd11f4e7u},
};

namespace {

bool PrintStakeModifier() { return fDebug && GetBoolArg("-printstakemodifier"); }

// The modifier in force at pindex: that of the nearest entry at or below it that
// generated one, with that entry's time.
bool GetLastStakeModifier(const CBlockIndex* pindex, uint64_t& nStakeModifier,
                          int64_t& nModifierTime) {
    while (pindex && pindex->pprev && !pindex->HasGeneratedModifier()) pindex = pindex->pprev;
    if (!pindex || !pindex->HasGeneratedModifier())
        return error("GetLastStakeModifier: no generation at genesis block");
    nStakeModifier = pindex->nStakeModifier;
    nModifierTime = pindex->BlockTime();
    return true;
}

enum class SelectResult { Selected, NoneSelectable, Failed };

// A candidate of the selection: its time and hash (the sort key), its entry (null when the
// hash is not indexed), its selection hash and whether an earlier round chose it. The
// selection hash depends only on the entry and the previous modifier, so it is made once
// for all rounds.
struct Candidate {
    int64_t nTime;
    uint256 hash;
    const CBlockIndex* pindex;
    uint256 hashSelection;
    bool fSelected;
};

// One round: the candidate up to nSelectionIntervalStop (or the first one after it when
// none came before) with the smallest selection hash, never one chosen in an earlier round.
// Proof-of-stake candidates compete with their hash shifted down by 32 bits: their proof
// hashes are already ground against a target, which must not count against them.
SelectResult SelectBlockFromCandidates(const std::vector<Candidate>& vSortedByTimestamp,
                                       int64_t nSelectionIntervalStop, size_t& nSelected) {
    bool fSelected = false;
    uint256 hashBest = 0;
    for (size_t i = 0; i < vSortedByTimestamp.size(); i++) {
        const Candidate& candidate = vSortedByTimestamp[i];
        if (candidate.pindex == nullptr) {
            error("SelectBlockFromCandidates: failed to find block index for candidate block %s",
                  ShortBlockHash(candidate.hash).c_str());
            return SelectResult::Failed;
        }
        if (fSelected && candidate.pindex->BlockTime() > nSelectionIntervalStop) break;
        if (candidate.fSelected) continue;
        if (!fSelected || candidate.hashSelection < hashBest) {
            fSelected = true;
            hashBest = candidate.hashSelection;
            nSelected = i;
        }
    }
    if (PrintStakeModifier())
        OutputDebugStringF("SelectBlockFromCandidates: selection hash=%s\n", hashBest.ToString().c_str());
    return fSelected ? SelectResult::Selected : SelectResult::NoneSelectable;
}

uint256 SelectionHash(const CBlockIndex* pindex, uint64_t nStakeModifierPrev) {
    unsigned char buf[32 + 8];
    std::memcpy(buf, pindex->hashProof.begin(), 32);
    for (int i = 0; i < 8; i++) buf[32 + i] = (unsigned char)(nStakeModifierPrev >> (8 * i));
    uint256 hashSelection = Hash256Bytes(buf, sizeof(buf));
    if (pindex->IsStakeBlock()) hashSelection >>= 32;
    return hashSelection;
}

std::string SelectionMap(const CBlockIndex* pindexPrev, int nFirstCandidateHeight,
                         const std::vector<const CBlockIndex*>& vSelected) {
    std::string strMap(pindexPrev->nHeight - nFirstCandidateHeight + 1, '-');
    for (const CBlockIndex* pindex = pindexPrev; pindex && pindex->nHeight >= nFirstCandidateHeight;
         pindex = pindex->pprev) {
        if (pindex->IsStakeBlock()) strMap[pindex->nHeight - nFirstCandidateHeight] = '=';
    }
    for (const CBlockIndex* pindex : vSelected) {
        const int nPos = pindex->nHeight - nFirstCandidateHeight;
        if (nPos < 0 || nPos >= (int)strMap.size()) continue;
        strMap[nPos] = pindex->IsStakeBlock() ? 'S' : 'W';
    }
    return strMap;
}

}  // namespace

int64_t GetStakeModifierSelectionIntervalSection(int nSection) {
    const uint32_t nDivisor = 63u + 2u * (uint32_t)(63 - nSection);
    return (int64_t)((nModifierInterval * 63u) / nDivisor);
}

int64_t GetStakeModifierSelectionInterval() {
    int64_t nSelectionInterval = 0;
    for (int nSection = 0; nSection < 64; nSection++)
        nSelectionInterval += GetStakeModifierSelectionIntervalSection(nSection);
    return nSelectionInterval;
}

unsigned int CBlock::GetStakeEntropyBit() const {
    const uint256 hashBlock = GetHash();
    const unsigned int nEntropyBit = hashBlock.begin()[0] & 1u;
    if (PrintStakeModifier())
        OutputDebugStringF("GetStakeEntropyBit: hashBlock=%s nEntropyBit=%u\n",
                           ShortBlockHash(hashBlock).c_str(), nEntropyBit);
    return nEntropyBit;
}

bool ComputeNextStakeModifier(const CBlockIndex* pindexPrev, uint64_t& nStakeModifier,
                              bool& fGeneratedStakeModifier) {
    nStakeModifier = 0;
    fGeneratedStakeModifier = false;
    if (!pindexPrev) {
        fGeneratedStakeModifier = true;  // the genesis block's modifier is 0
        return true;
    }

    int64_t nModifierTime = 0;
    if (!GetLastStakeModifier(pindexPrev, nStakeModifier, nModifierTime))
        return error("ComputeNextStakeModifier: unable to get last modifier");
    if (fDebug)
        OutputDebugStringF("ComputeNextStakeModifier: prev modifier=0x%016llx time=%s\n",
                           (unsigned long long)nStakeModifier,
                           DateTimeStrFormat(strTimestampFormat, nModifierTime).c_str());
    // At most one generation per interval slot; a parent in an earlier slot than the last
    // generation (clock running backwards) inherits too.
    if ((uint32_t)nModifierTime / nModifierInterval >= pindexPrev->nTime / nModifierInterval)
        return true;

    const int64_t nSelectionInterval = GetStakeModifierSelectionInterval();
    const int64_t nSelectionIntervalStart =
        (int64_t)(pindexPrev->nTime / nModifierInterval) * nModifierInterval - nSelectionInterval;

    // Every block that generates a modifier comes here: the candidates' storage is kept.
    thread_local std::vector<Candidate> vSortedByTimestamp;
    vSortedByTimestamp.clear();
    vSortedByTimestamp.reserve(64 * nModifierInterval / nTargetSpacing);
    const CBlockIndex* pindex = pindexPrev;
    while (pindex && pindex->BlockTime() >= nSelectionIntervalStart) {
        vSortedByTimestamp.push_back(Candidate{pindex->BlockTime(), pindex->GetBlockHash(), nullptr, 0, false});
        pindex = pindex->pprev;
    }
    const int nFirstCandidateHeight = pindex ? pindex->nHeight + 1 : 0;
    std::sort(vSortedByTimestamp.begin(), vSortedByTimestamp.end(), [](const Candidate& a, const Candidate& b) {
        if (a.nTime != b.nTime) return a.nTime < b.nTime;
        return a.hash < b.hash;
    });
    // Every round would look the candidates up in the index again; once is enough. A
    // candidate missing there fails the round that reaches it, as it always did.
    for (Candidate& candidate : vSortedByTimestamp) {
        const auto mi = mapBlockIndex.find(candidate.hash);
        if (mi == mapBlockIndex.end()) continue;
        candidate.pindex = mi->second;
        candidate.hashSelection = SelectionHash(candidate.pindex, nStakeModifier);
    }

    uint64_t nStakeModifierNew = 0;
    int64_t nSelectionIntervalStop = nSelectionIntervalStart;
    std::vector<const CBlockIndex*> vSelected;  // in the order chosen
    const int nRounds = std::min(64, (int)vSortedByTimestamp.size());
    for (int nRound = 0; nRound < nRounds; nRound++) {
        nSelectionIntervalStop += GetStakeModifierSelectionIntervalSection(nRound);
        size_t nSelected = 0;
        switch (SelectBlockFromCandidates(vSortedByTimestamp, nSelectionIntervalStop, nSelected)) {
        case SelectResult::Failed:
            return false;
        case SelectResult::NoneSelectable:
            return error("ComputeNextStakeModifier: unable to select block at round %d", nRound);
        case SelectResult::Selected:
            break;
        }
        const CBlockIndex* pindexSelected = vSortedByTimestamp[nSelected].pindex;
        nStakeModifierNew |= ((uint64_t)pindexSelected->GetStakeEntropyBit()) << nRound;
        vSelected.push_back(pindexSelected);
        // Whatever entry an index look-up gave for this one is chosen now.
        for (Candidate& candidate : vSortedByTimestamp)
            if (candidate.pindex == pindexSelected) candidate.fSelected = true;
        if (PrintStakeModifier())
            OutputDebugStringF("ComputeNextStakeModifier: selected round %d stop=%s height=%d bit=%d\n",
                               nRound,
                               DateTimeStrFormat(strTimestampFormat, nSelectionIntervalStop).c_str(),
                               pindexSelected->nHeight, (int)pindexSelected->GetStakeEntropyBit());
    }

    if (PrintStakeModifier())
        OutputDebugStringF("ComputeNextStakeModifier: selection height [%d, %d] map %s\n",
                           nFirstCandidateHeight, pindexPrev->nHeight,
                           SelectionMap(pindexPrev, nFirstCandidateHeight, vSelected).c_str());
    if (fDebug)
        OutputDebugStringF("ComputeNextStakeModifier: new modifier=0x%016llx time=%s\n",
                           (unsigned long long)nStakeModifierNew,
                           DateTimeStrFormat(strTimestampFormat, pindexPrev->BlockTime()).c_str());

    nStakeModifier = nStakeModifierNew;
    fGeneratedStakeModifier = true;
    return true;
}

unsigned int GetStakeModifierChecksum(const CBlockIndex* pindex) {
    // The serialised fields, laid out by hand and hashed in one call: the index load runs
    // this for every entry. Little-endian integers, the hash's raw bytes.
    unsigned char buffer[4 + 4 + 32 + 8];
    size_t n = 0;
    auto put = [&](const void* p, size_t nSize) {
        std::memcpy(buffer + n, p, nSize);
        n += nSize;
    };
    if (pindex->pprev) put(&pindex->pprev->nStakeModifierChecksum, 4);
    put(&pindex->nFlags, 4);
    const uint256 hashProof = pindex->IsStakeBlock() ? pindex->hashProof : uint256(0);
    put(hashProof.begin(), 32);
    put(&pindex->nStakeModifier, 8);
    uint256 hashChecksum = Hash256Bytes(buffer, n);
    hashChecksum >>= (256 - 32);
    return (unsigned int)hashChecksum.Get64();
}

bool CheckStakeModifierCheckpoints(int nHeight, unsigned int nStakeModifierChecksum) {
    const MapModifierCheckpoints& checkpoints =
        fTestNet ? mapStakeModifierCheckpointsTestNet : mapStakeModifierCheckpoints;
    const auto it = checkpoints.find(nHeight);
    if (it == checkpoints.end()) return true;
    return nStakeModifierChecksum == it->second;
}
