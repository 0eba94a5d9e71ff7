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

// A candidate of the selection in (time, hash) order: its time, its hash (the walked
// entry's key; a zero for one without) and the entry mapBlockIndex holds under that hash
// (null when the hash is not indexed). Kept small and without a hash copy: the sort moves
// them about.
struct Candidate {
    int64_t nTime;
    const uint256* phash;
    const CBlockIndex* pindex;
};

bool SortsBefore(const Candidate& a, const Candidate& b) {
    if (a.nTime != b.nTime) return a.nTime < b.nTime;
    return *a.phash < *b.phash;
}

// The candidates of one computation with, by position, their selection hashes and whether
// an earlier round chose them. The selection hash depends only on the entry and the
// previous modifier, so it is made at most once for all rounds. Kept per thread: every
// block that generates a modifier comes here, and the storage is reused.
struct CandidateSet {
    std::vector<Candidate> vSorted;
    std::vector<uint256> vHashSelection;
    std::vector<unsigned char> vChosen;
    std::vector<uint32_t> vHeap;
    std::vector<const CBlockIndex*> vSelected;  // in the order chosen, for the debug map
};

// One round over every candidate, for a set where a hash's index entry is not always the
// entry walked to (a candidate missing from mapBlockIndex, say): the candidate up to
// nSelectionIntervalStop (or the first one after it when none came before) with the
// smallest selection hash, never one chosen in an earlier round. Reaching a candidate
// without an entry fails the round. Proof-of-stake candidates compete with their hash
// shifted down by 32 bits: their proof hashes are already ground against a target, which
// must not count against them.
SelectResult SelectBlockFromCandidates(const CandidateSet& set, int64_t nSelectionIntervalStop, bool fPrint,
                                       size_t& nSelected) {
    bool fSelected = false;
    uint256 hashBest = 0;
    for (size_t i = 0; i < set.vSorted.size(); i++) {
        const Candidate& candidate = set.vSorted[i];
        if (candidate.pindex == nullptr) {
            error("SelectBlockFromCandidates: failed to find block index for candidate block %s",
                  ShortBlockHash(*candidate.phash).c_str());
            return SelectResult::Failed;
        }
        if (fSelected && candidate.pindex->BlockTime() > nSelectionIntervalStop) break;
        if (set.vChosen[i]) continue;
        if (!fSelected || set.vHashSelection[i] < hashBest) {
            fSelected = true;
            hashBest = set.vHashSelection[i];
            nSelected = i;
        }
    }
    if (fPrint) OutputDebugStringF("SelectBlockFromCandidates: selection hash=%s\n", hashBest.ToString().c_str());
    return fSelected ? SelectResult::Selected : SelectResult::NoneSelectable;
}

uint256 SelectionHash(const CBlockIndex* pindex, uint64_t nStakeModifierPrev);

// The same rounds for a set whose every candidate is indexed as the entry walked to, so
// that an entry's time is its candidate's and no two candidates share an entry. The scan
// above takes the first candidate not yet chosen and then every one not yet chosen up to
// the stop, so it picks the smallest (selection hash, position) among those not chosen
// with a time up to the stop, or, with none such, the first one not chosen after it. The
// stop only grows and chosen candidates leave, so a min-heap fed in time order as the stop
// passes candidates gives the same choice without a scan. Selection hashes are made as
// candidates are fed; one chosen from beyond the stop needs its hash only for the log.
class SelectionQueue {
public:
    SelectionQueue(CandidateSet& setIn, uint64_t nStakeModifierPrevIn)
        : set(setIn), nStakeModifierPrev(nStakeModifierPrevIn) {
        set.vHeap.clear();
    }

    SelectResult Select(int64_t nSelectionIntervalStop, bool fPrint, size_t& nSelected) {
        const std::vector<Candidate>& v = set.vSorted;
        while (nFed < v.size() && v[nFed].nTime <= nSelectionIntervalStop) {
            set.vHashSelection[nFed] = SelectionHash(v[nFed].pindex, nStakeModifierPrev);
            set.vHeap.push_back((uint32_t)nFed);
            std::push_heap(set.vHeap.begin(), set.vHeap.end(), Later{set.vHashSelection});
            nFed++;
        }
        if (!set.vHeap.empty()) {
            std::pop_heap(set.vHeap.begin(), set.vHeap.end(), Later{set.vHashSelection});
            nSelected = set.vHeap.back();
            set.vHeap.pop_back();
        } else if (nFed < v.size()) {
            nSelected = nFed++;
            if (fPrint) set.vHashSelection[nSelected] = SelectionHash(v[nSelected].pindex, nStakeModifierPrev);
        } else {
            if (fPrint) OutputDebugStringF("SelectBlockFromCandidates: selection hash=%s\n", uint256(0).ToString().c_str());
            return SelectResult::NoneSelectable;
        }
        if (fPrint)
            OutputDebugStringF("SelectBlockFromCandidates: selection hash=%s\n",
                               set.vHashSelection[nSelected].ToString().c_str());
        return SelectResult::Selected;
    }

private:
    // The heap's order: the top is the smallest hash, the earlier position among equal
    // ones, as the scan's strict comparison keeps the first of equal hashes.
    struct Later {
        const std::vector<uint256>& vHash;
        bool operator()(uint32_t a, uint32_t b) const {
            const int nOrder = vHash[a].CompareTo(vHash[b]);
            return nOrder > 0 || (nOrder == 0 && a > b);
        }
    };

    CandidateSet& set;
    const uint64_t nStakeModifierPrev;
    size_t nFed = 0;  // candidates before this position are in the heap or chosen
};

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

namespace {

// The 64 round lengths and their sum, which depend on nModifierInterval alone: worked out
// on first use (nModifierInterval is another unit's constant), not on every computation.
struct SelectionSections {
    int64_t nLength[64];
    int64_t nTotal;
};

const SelectionSections& Sections() {
    static const SelectionSections sections = [] {
        SelectionSections s{};
        for (int nSection = 0; nSection < 64; nSection++) {
            s.nLength[nSection] = GetStakeModifierSelectionIntervalSection(nSection);
            s.nTotal += s.nLength[nSection];
        }
        return s;
    }();
    return sections;
}

}  // namespace

int64_t GetStakeModifierSelectionInterval() { return Sections().nTotal; }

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

    const SelectionSections& sections = Sections();
    const int64_t nSelectionIntervalStart =
        (int64_t)(pindexPrev->nTime / nModifierInterval) * nModifierInterval - sections.nTotal;
    // Nothing below changes fDebug or the options, so the switch is read once, not per line.
    const bool fPrint = PrintStakeModifier();

    thread_local CandidateSet set;
    std::vector<Candidate>& vSorted = set.vSorted;
    vSorted.clear();
    vSorted.reserve(64 * nModifierInterval / nTargetSpacing);
    // Each candidate is looked up under its hash, as it always was, and the entry found
    // (not the one walked to) is what the rounds read. Where every look-up gives back the
    // walked entry, as index growth and the index load leave it, the rounds take the
    // heap; otherwise they scan as they always did, failing where a candidate is missing.
    static const uint256 hashNone = 0;  // GetBlockHash() of an entry without a hash
    bool fIndexedAsWalked = true;
    const CBlockIndex* pindex = pindexPrev;
    while (pindex && pindex->BlockTime() >= nSelectionIntervalStart) {
        const uint256* phash = pindex->phashBlock ? pindex->phashBlock : &hashNone;
        const auto mi = mapBlockIndex.find(*phash);
        const CBlockIndex* pindexIndexed = mi == mapBlockIndex.end() ? nullptr : mi->second;
        fIndexedAsWalked = fIndexedAsWalked && pindexIndexed == pindex;
        vSorted.push_back(Candidate{pindex->BlockTime(), phash, pindexIndexed});
        pindex = pindex->pprev;
    }
    const int nFirstCandidateHeight = pindex ? pindex->nHeight + 1 : 0;
    // The walk goes back in time, so reversed the candidates are mostly in order already;
    // the sort is for blocks whose times run backwards and for equal times. Candidates
    // equal in time and hash are the same to the rounds, so their order cannot matter.
    std::reverse(vSorted.begin(), vSorted.end());
    if (!std::is_sorted(vSorted.begin(), vSorted.end(), SortsBefore))
        std::sort(vSorted.begin(), vSorted.end(), SortsBefore);

    set.vHashSelection.assign(vSorted.size(), uint256(0));
    set.vSelected.clear();
    SelectionQueue queue(set, nStakeModifier);
    if (!fIndexedAsWalked) {
        set.vChosen.assign(vSorted.size(), 0);
        for (size_t i = 0; i < vSorted.size(); i++)
            if (vSorted[i].pindex) set.vHashSelection[i] = SelectionHash(vSorted[i].pindex, nStakeModifier);
    }

    uint64_t nStakeModifierNew = 0;
    int64_t nSelectionIntervalStop = nSelectionIntervalStart;
    const int nRounds = std::min(64, (int)vSorted.size());
    for (int nRound = 0; nRound < nRounds; nRound++) {
        nSelectionIntervalStop += sections.nLength[nRound];
        size_t nSelected = 0;
        const SelectResult result = fIndexedAsWalked
                                        ? queue.Select(nSelectionIntervalStop, fPrint, nSelected)
                                        : SelectBlockFromCandidates(set, nSelectionIntervalStop, fPrint, nSelected);
        switch (result) {
        case SelectResult::Failed:
            return false;
        case SelectResult::NoneSelectable:
            return error("ComputeNextStakeModifier: unable to select block at round %d", nRound);
        case SelectResult::Selected:
            break;
        }
        const CBlockIndex* pindexSelected = vSorted[nSelected].pindex;
        nStakeModifierNew |= ((uint64_t)pindexSelected->GetStakeEntropyBit()) << nRound;
        if (fPrint) set.vSelected.push_back(pindexSelected);
        // Whatever entry an index look-up gave for this one is chosen now. (The heap's
        // candidates each have an entry of their own and leave it when chosen.)
        if (!fIndexedAsWalked)
            for (size_t i = 0; i < vSorted.size(); i++)
                if (vSorted[i].pindex == pindexSelected) set.vChosen[i] = 1;
        if (fPrint)
            OutputDebugStringF("ComputeNextStakeModifier: selected round %d stop=%s height=%d bit=%d\n",
                               nRound,
                               DateTimeStrFormat(strTimestampFormat, nSelectionIntervalStop).c_str(),
                               pindexSelected->nHeight, (int)pindexSelected->GetStakeEntropyBit());
    }

    if (fPrint)
        OutputDebugStringF("ComputeNextStakeModifier: selection height [%d, %d] map %s\n",
                           nFirstCandidateHeight, pindexPrev->nHeight,
                           SelectionMap(pindexPrev, nFirstCandidateHeight, set.vSelected).c_str());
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
