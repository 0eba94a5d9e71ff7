#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <list>
#include <map>
#include <memory>
#include <random>
#include <set>
#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "chain/chainstate.h"
#include "chain/genesis.h"
#include "chain/stakemodifier.h"
#include "common/log_capture.h"
#include "primitives/block.h"
#include "support/globals.h"
#include "support/hash.h"
#include "support/logging.h"
#include "support/options.h"
#include "support/strencodings.h"

namespace {

uint256 TaggedHash(const char* tag, uint32_t n) {
    unsigned char buf[7];
    std::memcpy(buf, tag, 3);
    for (int i = 0; i < 4; i++) buf[3 + i] = (unsigned char)(n >> (8 * i));
    return Hash256Bytes(buf, sizeof(buf));
}

// The value a candidate competes with in a selection round.
uint256 SelectionValue(const uint256& hashProof, uint64_t nModifier, bool fStake) {
    unsigned char buf[40];
    std::memcpy(buf, hashProof.begin(), 32);
    for (int i = 0; i < 8; i++) buf[32 + i] = (unsigned char)(nModifier >> (8 * i));
    uint256 value = Hash256Bytes(buf, sizeof(buf));
    return fStake ? value >> 32 : value;
}

// A linear chain of index entries registered in mapBlockIndex under their hashes, as index
// growth leaves them; the entries are removed from mapBlockIndex again on destruction.
class IndexChain {
public:
    IndexChain() = default;
    IndexChain(const IndexChain&) = delete;
    IndexChain& operator=(const IndexChain&) = delete;
    ~IndexChain() {
        for (const auto& e : entries)
            if (registered.count(e.get())) mapBlockIndex.erase(e->GetBlockHash());
    }

    CBlockIndex* Add(const uint256& hash, uint32_t nTime, unsigned int nEntropyBit,
                     bool fStake = false, const uint256& hashProof = 0, bool fRegister = true) {
        auto e = std::make_unique<CBlockIndex>();
        e->pprev = entries.empty() ? nullptr : entries.back().get();
        if (e->pprev) e->pprev->pnext = e.get();
        e->nHeight = (int)entries.size();
        e->nTime = nTime;
        if (fStake) e->SetStakeBlock();
        e->SetStakeEntropyBit(nEntropyBit);
        e->hashProof = hashProof;
        if (fRegister) {
            EXPECT_TRUE(mapBlockIndex.emplace(hash, e.get()).second);
            e->phashBlock = &mapBlockIndex.find(hash)->first;
            registered.insert(e.get());
        } else {
            unregisteredHashes.push_back(hash);
            e->phashBlock = &unregisteredHashes.back();
        }
        entries.push_back(std::move(e));
        return entries.back().get();
    }

    // An entry that generated nModifier, as the last generation below the tested block.
    CBlockIndex* AddGeneration(const uint256& hash, uint32_t nTime, uint64_t nModifier) {
        CBlockIndex* e = Add(hash, nTime, 0);
        e->StoreStakeModifier(nModifier, true);
        return e;
    }

    CBlockIndex* Tip() { return entries.back().get(); }

private:
    std::vector<std::unique_ptr<CBlockIndex>> entries;
    std::set<const CBlockIndex*> registered;
    std::list<uint256> unregisteredHashes;
};

struct Next {
    bool fOk;
    uint64_t nModifier;
    bool fGenerated;
};
Next ComputeNext(const CBlockIndex* pindexPrev) {
    Next r{false, 0xdeadbeefULL, true};
    r.fOk = ComputeNextStakeModifier(pindexPrev, r.nModifier, r.fGenerated);
    return r;
}

// A parent at the start of a modifier slot, its selection window beginning 21,135 s earlier
// and a generation (modifier kModifier) just before the window.
const uint32_t kPrevTime = 1000021800;  // a multiple of 600
const uint32_t kStart = kPrevTime - 21135;
const uint64_t kModifier = 0x0123456789abcdefULL;

class StakeModifierTest : public ::testing::Test {
protected:
    void SetUp() override { chain.AddGeneration(TaggedHash("gen", 0), kStart - 1000, kModifier); }
    IndexChain chain;
};

}  // namespace

TEST(StakeModifierSelection, SectionsGrowFrom200To600AndSumTo21135) {
    const struct { int nSection; int64_t nLength; } cases[] = {
        {0, 200}, {1, 202}, {2, 204}, {3, 206}, {4, 208},
        {59, 532}, {60, 547}, {61, 564}, {62, 581}, {63, 600},
    };
    for (const auto& c : cases)
        EXPECT_EQ(GetStakeModifierSelectionIntervalSection(c.nSection), c.nLength) << c.nSection;
    EXPECT_EQ(GetStakeModifierSelectionInterval(), 21135);
}

TEST(StakeModifier, GenesisGetsZeroAndCountsAsGenerated) {
    const Next r = ComputeNext(nullptr);
    EXPECT_TRUE(r.fOk);
    EXPECT_EQ(r.nModifier, 0u);
    EXPECT_TRUE(r.fGenerated);
}

TEST(StakeModifier, GenesisChecksumMatchesTheCheckpointOnBothNetworks) {
    const bool fTestNetSaved = fTestNet;
    for (bool fTest : {false, true}) {
        const CBlock genesis = CreateGenesisBlock(fTest);
        CBlockIndex entry(1, 8, genesis);
        const uint256 hash = genesis.GetHash();
        entry.phashBlock = &hash;
        entry.hashProof = hash;  // a proof-of-work entry's proof; left out of the checksum
        ASSERT_TRUE(entry.SetStakeEntropyBit(genesis.GetStakeEntropyBit()));
        const Next r = ComputeNext(nullptr);
        entry.StoreStakeModifier(r.nModifier, r.fGenerated);
        entry.nStakeModifierChecksum = GetStakeModifierChecksum(&entry);
        EXPECT_EQ(entry.nStakeModifierChecksum, 0xfd11f4e7u) << fTest;

        fTestNet = fTest;
        EXPECT_TRUE(CheckStakeModifierCheckpoints(0, entry.nStakeModifierChecksum)) << fTest;
        EXPECT_FALSE(CheckStakeModifierCheckpoints(0, entry.nStakeModifierChecksum ^ 1)) << fTest;
        EXPECT_TRUE(CheckStakeModifierCheckpoints(1, 0x12345678)) << fTest;
        EXPECT_TRUE(CheckStakeModifierCheckpoints(-1, 0)) << fTest;
    }
    fTestNet = fTestNetSaved;
    EXPECT_EQ(mapStakeModifierCheckpoints, (MapModifierCheckpoints{{0, 0xfd11f4e7u}}));
    EXPECT_EQ(mapStakeModifierCheckpointsTestNet, (MapModifierCheckpoints{{0, 0xfd11f4e7u}}));
}

TEST(StakeModifier, ChecksumChainsTheParentAndKeepsOnlyStakeProofs) {
    const auto Expected = [](const std::vector<unsigned char>& bytes) {
        const uint256 h = Hash256Bytes(bytes.data(), bytes.size());
        return (unsigned int)h.begin()[28] | (unsigned int)h.begin()[29] << 8 |
               (unsigned int)h.begin()[30] << 16 | (unsigned int)h.begin()[31] << 24;
    };
    CBlockIndex genesis;
    genesis.nFlags = CBlockIndex::INDEX_FLAG_MODIFIER;
    genesis.hashProof = TaggedHash("prf", 1);
    // No parent: 44 bytes of flags, 32 zero bytes in place of the work proof, modifier.
    std::vector<unsigned char> bytes = {4, 0, 0, 0};
    bytes.resize(44, 0);
    genesis.nStakeModifierChecksum = GetStakeModifierChecksum(&genesis);
    EXPECT_EQ(genesis.nStakeModifierChecksum, Expected(bytes));

    CBlockIndex child;
    child.pprev = &genesis;
    child.nFlags = CBlockIndex::INDEX_FLAG_STAKE | CBlockIndex::INDEX_FLAG_ENTROPY;
    child.hashProof = TaggedHash("prf", 2);
    child.nStakeModifier = kModifier;
    bytes.clear();
    for (int i = 0; i < 4; i++) bytes.push_back((unsigned char)(genesis.nStakeModifierChecksum >> (8 * i)));
    bytes.insert(bytes.end(), {3, 0, 0, 0});
    bytes.insert(bytes.end(), child.hashProof.begin(), child.hashProof.begin() + 32);
    for (int i = 0; i < 8; i++) bytes.push_back((unsigned char)(kModifier >> (8 * i)));
    ASSERT_EQ(bytes.size(), 48u);
    EXPECT_EQ(GetStakeModifierChecksum(&child), Expected(bytes));
}

TEST(StakeModifier, GeneratesOncePerSlotFromTheWindowStart) {
    IndexChain c;
    c.AddGeneration(TaggedHash("gen", 1), 999979000, kModifier);
    c.Add(TaggedHash("blk", 1), 999979664, 1);  // one second before the window of 1,000,000,800
    c.Add(TaggedHash("blk", 2), 999979665, 1);  // first second of that window
    c.AddGeneration(TaggedHash("gen", 2), 1000000200, 0x55);
    c.Tip()->SetStakeEntropyBit(1);
    c.Add(TaggedHash("blk", 3), 1000000799, 1);

    Next r = ComputeNext(c.Tip());  // same 600 s slot as the last generation
    EXPECT_TRUE(r.fOk);
    EXPECT_FALSE(r.fGenerated);
    EXPECT_EQ(r.nModifier, 0x55u);

    c.Add(TaggedHash("blk", 4), 1000000800, 1);
    r = ComputeNext(c.Tip());
    EXPECT_TRUE(r.fOk);
    EXPECT_TRUE(r.fGenerated);
    // Four candidates (heights 2 to 5), each with entropy bit 1, fill four rounds.
    EXPECT_EQ(r.nModifier, 0xfu);

    // A clock running backwards: the parent's slot precedes the last generation's.
    c.AddGeneration(TaggedHash("gen", 3), 1000001300, 0x66);
    c.Add(TaggedHash("blk", 5), 1000000100, 1);
    r = ComputeNext(c.Tip());
    EXPECT_TRUE(r.fOk);
    EXPECT_FALSE(r.fGenerated);
    EXPECT_EQ(r.nModifier, 0x66u);
}

TEST(StakeModifier, FailsWithoutAnEarlierGenerationOrAnIndexedCandidate) {
    {
        IndexChain c;
        c.Add(TaggedHash("blk", 0), kStart - 1000, 0);  // a genesis entry without a modifier
        c.Add(TaggedHash("blk", 1), kPrevTime, 1);
        EXPECT_FALSE(ComputeNext(c.Tip()).fOk);
    }
    {
        IndexChain c;
        c.AddGeneration(TaggedHash("gen", 0), kStart - 1000, kModifier);
        c.Add(TaggedHash("blk", 1), kPrevTime, 1, false, TaggedHash("prf", 1), false);
        bool fOk = true;
        const std::string strLog = CaptureLog([&] { fOk = ComputeNext(c.Tip()).fOk; });
        EXPECT_FALSE(fOk);
        // Log lines name a block by the first 20 hex digits of its hash.
        EXPECT_EQ(strLog, "ERROR: SelectBlockFromCandidates: failed to find block index for candidate block " +
                              TaggedHash("blk", 1).ToString().substr(0, 20) + "\n");
    }
}

TEST_F(StakeModifierTest, OneCandidateSetsOnlyBitZero) {
    for (unsigned int nBit : {0u, 1u}) {
        IndexChain c;
        c.AddGeneration(TaggedHash("gen", 9), kStart - 1000, kModifier);
        c.Add(TaggedHash("blk", 100 + nBit), kPrevTime + 599, nBit, true, TaggedHash("prf", 1));
        const Next r = ComputeNext(c.Tip());
        EXPECT_TRUE(r.fOk);
        EXPECT_TRUE(r.fGenerated);
        EXPECT_EQ(r.nModifier, (uint64_t)nBit);
    }
}

TEST_F(StakeModifierTest, EqualTimesSortByHashAndEqualValuesKeepTheEarlier) {
    // Same time, same kind, same proof: equal selection values, so round 0 keeps the
    // candidate with the smaller block hash and round 1 takes the other.
    uint256 hashLow = TaggedHash("blk", 1), hashHigh = TaggedHash("blk", 2);
    if (hashHigh < hashLow) std::swap(hashLow, hashHigh);
    const uint256 proof = TaggedHash("prf", 7);
    for (bool fLowFirstInChain : {true, false}) {
        IndexChain c;
        c.AddGeneration(TaggedHash("gen", 1), kStart - 1000, kModifier);
        // The entropy bit marks the smaller hash; chain order must not matter. Both lie in
        // round 0's section; the parent, with bit 0, comes last in every round.
        c.Add(fLowFirstInChain ? hashLow : hashHigh, kStart + 5, fLowFirstInChain ? 1 : 0, false, proof);
        c.Add(fLowFirstInChain ? hashHigh : hashLow, kStart + 5, fLowFirstInChain ? 0 : 1, false, proof);
        c.Add(TaggedHash("blk", 3), kPrevTime, 0, false, TaggedHash("prf", 3));
        const Next r = ComputeNext(c.Tip());
        EXPECT_TRUE(r.fOk);
        EXPECT_EQ(r.nModifier, 0x1u) << fLowFirstInChain;  // low, then high, then the parent
    }
}

TEST_F(StakeModifierTest, StakeCandidatesCompeteWithTheirValueShifted) {
    const uint256 proofWork = TaggedHash("prf", 0);
    const uint256 valueWork = SelectionValue(proofWork, kModifier, false);
    // A stake proof whose unshifted value loses to the work candidate's.
    uint256 proofStake;
    for (uint32_t n = 1;; n++) {
        proofStake = TaggedHash("prf", n);
        if (SelectionValue(proofStake, kModifier, false) > valueWork &&
            SelectionValue(proofStake, kModifier, true) < valueWork)
            break;
    }
    // Both inside round 0's section; the parent, with bit 0, lies beyond it.
    chain.Add(TaggedHash("blk", 1), kStart + 5, 0, false, proofWork);
    chain.Add(TaggedHash("blk", 2), kStart + 6, 1, true, proofStake);
    chain.Add(TaggedHash("blk", 3), kPrevTime, 0, false, TaggedHash("prf", 3));
    const Next r = ComputeNext(chain.Tip());
    EXPECT_TRUE(r.fOk);
    EXPECT_EQ(r.nModifier, 0x1u);  // round 0 chose the stake block, round 1 the work block
}

TEST_F(StakeModifierTest, RoundStopsAfterItsSectionAndNeverReselects) {
    // X lies inside round 0's 200 s section, Y far after it with a better value: round 0
    // must still take X, and round 1, with X used up, takes Y although Y is past its stop.
    const uint256 proofX = TaggedHash("prf", 0);
    uint256 proofY;
    for (uint32_t n = 1;; n++) {
        proofY = TaggedHash("prf", n);
        if (SelectionValue(proofY, kModifier, false) < SelectionValue(proofX, kModifier, false)) break;
    }
    chain.Add(TaggedHash("blk", 1), kStart + 10, 0, false, proofX);
    chain.Add(TaggedHash("blk", 2), kPrevTime, 1, false, proofY);
    const Next r = ComputeNext(chain.Tip());
    EXPECT_TRUE(r.fOk);
    EXPECT_EQ(r.nModifier, 0x2u);
}

TEST_F(StakeModifierTest, RunsOneRoundPerCandidateUpToSixtyFour) {
    const struct { int nCandidates; uint64_t nModifier; } cases[] = {
        {10, 0x3ffULL}, {63, 0x7fffffffffffffffULL}, {64, ~0ULL}, {100, ~0ULL},
    };
    for (const auto& k : cases) {
        IndexChain c;
        c.AddGeneration(TaggedHash("gen", 1), kStart - 1000, kModifier);
        for (int i = k.nCandidates - 1; i >= 0; i--)
            c.Add(TaggedHash("blk", i), kPrevTime - 90 * i, 1, i % 2 == 1, TaggedHash("prf", i));
        const Next r = ComputeNext(c.Tip());
        EXPECT_TRUE(r.fOk) << k.nCandidates;
        EXPECT_EQ(r.nModifier, k.nModifier) << k.nCandidates;
    }
}

TEST(StakeModifier, GrowingChainMatchesReferenceModifiersAndChecksum) {
    // 1,000 blocks, two per 90 s (so equal times abound), two thirds proof-of-stake, each
    // entry's modifier and checksum computed as index growth does. The expected figures
    // come from an independent implementation of the same rules.
    IndexChain c;
    int nGenerations = 0;
    for (uint32_t i = 0; i < 1000; i++) {
        const uint256 hash = TaggedHash("blk", i);
        CBlockIndex* pindexPrev = i ? c.Tip() : nullptr;
        CBlockIndex* e = c.Add(hash, 1000000000 + 45 * (i - i % 2), hash.begin()[0] & 1,
                               i > 0 && i % 3 != 0, TaggedHash("prf", i));
        const Next r = ComputeNext(pindexPrev);
        ASSERT_TRUE(r.fOk) << i;
        e->StoreStakeModifier(r.nModifier, r.fGenerated);
        nGenerations += r.fGenerated;
        e->nStakeModifierChecksum = GetStakeModifierChecksum(e);
    }
    EXPECT_EQ(nGenerations, 76);
    EXPECT_EQ(c.Tip()->nStakeModifier, 0x74fe7a5fdb638341ULL);
    EXPECT_EQ(c.Tip()->nStakeModifierChecksum, 0xa15ee0efu);
}

TEST(StakeModifier, BlockEntropyBitIsTheLowestHashBit) {
    CBlock block = CreateGenesisBlock(false);
    for (int i = 0; i < 8; i++) {
        block.nNonce = i;
        EXPECT_EQ(block.GetStakeEntropyBit(), (unsigned int)(block.GetHash().begin()[0] & 1)) << i;
    }
    EXPECT_EQ(CreateGenesisBlock(false).GetStakeEntropyBit(), 0u);  // hash ends in 0xde
}

TEST(StakeModifier, EntropyBitDebugLineNamesTheBlockByTwentyHexDigits) {
    const bool fSavedDebug = fDebug;
    const std::map<std::string, std::string> savedArgs = mapArgs;
    fDebug = true;
    mapArgs["-printstakemodifier"] = "1";
    const CBlock block = CreateGenesisBlock(false);
    const std::string strLog = CaptureLog([&] { block.GetStakeEntropyBit(); });
    mapArgs = savedArgs;
    fDebug = fSavedDebug;
    EXPECT_EQ(strLog, "GetStakeEntropyBit: hashBlock=" + block.GetHash().ToString().substr(0, 20) +
                          " nEntropyBit=0\n");
}

namespace {

// The computation as it stood before the rounds took a heap: every round scans all the
// candidates, each looked up again in mapBlockIndex by hash. Kept verbatim (the log lines
// too) as the reference the faster computation must match bit for bit.
namespace reference {

bool PrintStakeModifier() { return fDebug && GetBoolArg("-printstakemodifier"); }

bool GetLastStakeModifier(const CBlockIndex* pindex, uint64_t& nStakeModifier, int64_t& nModifierTime) {
    while (pindex && pindex->pprev && !pindex->HasGeneratedModifier()) pindex = pindex->pprev;
    if (!pindex || !pindex->HasGeneratedModifier())
        return error("GetLastStakeModifier: no generation at genesis block");
    nStakeModifier = pindex->nStakeModifier;
    nModifierTime = pindex->BlockTime();
    return true;
}

enum class SelectResult { Selected, NoneSelectable, Failed };

struct Candidate {
    int64_t nTime;
    uint256 hash;
    const CBlockIndex* pindex;
    uint256 hashSelection;
    bool fSelected;
};

SelectResult SelectBlockFromCandidates(const std::vector<Candidate>& vSortedByTimestamp,
                                       int64_t nSelectionIntervalStop, size_t& nSelected) {
    bool fSelected = false;
    uint256 hashBest = 0;
    for (size_t i = 0; i < vSortedByTimestamp.size(); i++) {
        const Candidate& candidate = vSortedByTimestamp[i];
        if (candidate.pindex == nullptr) {
            error("SelectBlockFromCandidates: failed to find block index for candidate block %s",
                  candidate.hash.ToString().substr(0, 20).c_str());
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

int64_t SelectionIntervalSection(int nSection) {
    const uint32_t nDivisor = 63u + 2u * (uint32_t)(63 - nSection);
    return (int64_t)((nModifierInterval * 63u) / nDivisor);
}

int64_t SelectionInterval() {
    int64_t nSelectionInterval = 0;
    for (int nSection = 0; nSection < 64; nSection++) nSelectionInterval += SelectionIntervalSection(nSection);
    return nSelectionInterval;
}

bool ComputeNextStakeModifier(const CBlockIndex* pindexPrev, uint64_t& nStakeModifier,
                              bool& fGeneratedStakeModifier) {
    nStakeModifier = 0;
    fGeneratedStakeModifier = false;
    if (!pindexPrev) {
        fGeneratedStakeModifier = true;
        return true;
    }

    int64_t nModifierTime = 0;
    if (!GetLastStakeModifier(pindexPrev, nStakeModifier, nModifierTime))
        return error("ComputeNextStakeModifier: unable to get last modifier");
    if (fDebug)
        OutputDebugStringF("ComputeNextStakeModifier: prev modifier=0x%016llx time=%s\n",
                           (unsigned long long)nStakeModifier,
                           DateTimeStrFormat(strTimestampFormat, nModifierTime).c_str());
    if ((uint32_t)nModifierTime / nModifierInterval >= pindexPrev->nTime / nModifierInterval) return true;

    const int64_t nSelectionInterval = SelectionInterval();
    const int64_t nSelectionIntervalStart =
        (int64_t)(pindexPrev->nTime / nModifierInterval) * nModifierInterval - nSelectionInterval;

    std::vector<Candidate> vSortedByTimestamp;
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
    for (Candidate& candidate : vSortedByTimestamp) {
        const auto mi = mapBlockIndex.find(candidate.hash);
        if (mi == mapBlockIndex.end()) continue;
        candidate.pindex = mi->second;
        candidate.hashSelection = SelectionHash(candidate.pindex, nStakeModifier);
    }

    uint64_t nStakeModifierNew = 0;
    int64_t nSelectionIntervalStop = nSelectionIntervalStart;
    std::vector<const CBlockIndex*> vSelected;
    const int nRounds = std::min(64, (int)vSortedByTimestamp.size());
    for (int nRound = 0; nRound < nRounds; nRound++) {
        nSelectionIntervalStop += SelectionIntervalSection(nRound);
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

}  // namespace reference

// Entries put into mapBlockIndex under a hash whose walked entry is another one, or none;
// taken out again on destruction.
class IndexDecoys {
public:
    IndexDecoys() = default;
    IndexDecoys(const IndexDecoys&) = delete;
    IndexDecoys& operator=(const IndexDecoys&) = delete;
    ~IndexDecoys() {
        for (const uint256& hash : hashes) mapBlockIndex.erase(hash);
    }

    CBlockIndex* Add(const uint256& hash) {
        entries.push_back(std::make_unique<CBlockIndex>());
        if (mapBlockIndex.emplace(hash, entries.back().get()).second) hashes.push_back(hash);
        return entries.back().get();
    }

private:
    std::vector<std::unique_ptr<CBlockIndex>> entries;
    std::vector<uint256> hashes;
};

struct Outcome {
    bool fOk;
    uint64_t nModifier;
    bool fGenerated;
    std::string strLog;
    bool operator==(const Outcome&) const = default;
};

template <typename Compute>
Outcome RunLogged(Compute compute, const CBlockIndex* pindexPrev, bool fLog) {
    Outcome o{false, 0xdeadbeefULL, true, ""};
    if (fLog)
        o.strLog = CaptureLog([&] { o.fOk = compute(pindexPrev, o.nModifier, o.fGenerated); });
    else
        o.fOk = compute(pindexPrev, o.nModifier, o.fGenerated);
    return o;
}

// A random chain and the foreign index entries it needs.
struct RandomChain {
    IndexChain chain;
    IndexDecoys decoys;
};

// One random chain below a parent that starts a new modifier slot (mostly): a generation
// before or inside the selection window, then candidates whose times step forward, repeat
// and run backwards, some far enough back to end the walk early, of both kinds, their
// proofs drawn from a small pool so that equal selection hashes occur. With fOddIndex
// some candidates are missing from mapBlockIndex, indexed as another entry, share one
// entry under a repeated hash, or have no hash at all.
void BuildRandomChain(RandomChain& r, std::mt19937_64& rng, uint32_t nTrial, bool fOddIndex) {
    auto Uniform = [&](int64_t lo, int64_t hi) { return std::uniform_int_distribution<int64_t>(lo, hi)(rng); };
    const uint32_t nPrevTime = (uint32_t)(1000000200 + 600 * Uniform(0, 50) + (Uniform(0, 3) ? 0 : Uniform(0, 599)));
    const int64_t nStart = (int64_t)(nPrevTime / 600) * 600 - 21135;
    const uint64_t nModifierPrev = rng();
    const int64_t nGenTime = Uniform(0, 3) ? nStart - Uniform(1, 3000) : Uniform(nStart, nStart + 20000);
    r.chain.AddGeneration(TaggedHash("gen", nTrial), (uint32_t)nGenTime, nModifierPrev);

    const int nCandidates = (int)(Uniform(0, 2) ? Uniform(1, 70) : Uniform(60, 250));
    const int nProofPool = (int)Uniform(2, 40);
    const int nMode = (int)Uniform(0, 3);
    std::vector<uint32_t> vTimes(nCandidates);
    for (int i = 0; i < nCandidates; i++) {
        int64_t nTime = 0;
        switch (nMode) {
        case 0:  // spread in order over the window, with repeats
            nTime = nStart + (nPrevTime - nStart) * i / nCandidates;
            break;
        case 1:  // anywhere in the window, in no order
            nTime = Uniform(nStart, nPrevTime);
            break;
        case 2:  // crowded into a few late seconds, past most rounds' stops
            nTime = nPrevTime - Uniform(0, 5) * Uniform(0, 400);
            break;
        default:  // in order with jitter both ways
            nTime = nStart + (nPrevTime - nStart) * i / nCandidates + Uniform(-700, 700);
        }
        if (Uniform(0, 40) == 0) nTime = nStart - Uniform(1, 100);  // ends the walk here
        vTimes[i] = (uint32_t)std::clamp<int64_t>(nTime, 0, nPrevTime);
    }
    vTimes.back() = nPrevTime;

    std::vector<uint256> vOddHashes;  // hashes given to unregistered entries
    for (int i = 0; i < nCandidates; i++) {
        const uint256 hash = TaggedHash("blk", nTrial * 1000 + (uint32_t)i);
        const bool fStake = Uniform(0, 2) != 0;
        const uint256 proof = TaggedHash("prf", (uint32_t)Uniform(0, nProofPool));
        const unsigned int nBit = (unsigned int)Uniform(0, 1);
        const int nOdd = fOddIndex ? (int)Uniform(0, 60) : 99;
        if (nOdd == 0) {  // not indexed at all
            r.chain.Add(hash, vTimes[i], nBit, fStake, proof, false);
        } else if (nOdd <= 2) {  // indexed as another entry, with its own time and kind
            CBlockIndex* decoy = r.decoys.Add(hash);
            decoy->nTime = (uint32_t)Uniform(nStart - 100, nPrevTime + 100);
            decoy->nHeight = (int)Uniform(0, nCandidates + 5);
            decoy->hashProof = TaggedHash("prf", (uint32_t)Uniform(0, nProofPool));
            if (Uniform(0, 1)) decoy->SetStakeBlock();
            decoy->SetStakeEntropyBit((unsigned int)Uniform(0, 1));
            r.chain.Add(hash, vTimes[i], nBit, fStake, proof, false);
            vOddHashes.push_back(hash);
        } else if (nOdd == 3 && !vOddHashes.empty()) {  // a hash already walked, so one entry for two
            r.chain.Add(vOddHashes.back(), vTimes[i], nBit, fStake, proof, false);
        } else if (nOdd == 4) {  // no hash; looked up as zero
            r.chain.Add(hash, vTimes[i], nBit, fStake, proof, false)->phashBlock = nullptr;
        } else {
            r.chain.Add(hash, vTimes[i], nBit, fStake, proof);
        }
        if (Uniform(0, 300) == 0) r.chain.Tip()->StoreStakeModifier(rng(), true);  // a later generation
    }
}

}  // namespace

TEST(StakeModifier, MatchesTheScanningComputationOnRandomChains) {
    const bool fSavedDebug = fDebug;
    const std::map<std::string, std::string> savedArgs = mapArgs;
    std::mt19937_64 rng(20261230);
    int nGenerated = 0, nFailed = 0;
    for (uint32_t nTrial = 0; nTrial < 1500; nTrial++) {
        const bool fOddIndex = nTrial % 4 == 3;
        // A quarter of the chains compare the debug log line by line as well, half of
        // them with odd index entries, so that error lines are compared too.
        const bool fLog = nTrial % 8 == 0 || nTrial % 8 == 7;
        fDebug = fLog;
        if (fLog) mapArgs["-printstakemodifier"] = "1";
        else mapArgs.erase("-printstakemodifier");

        RandomChain r;
        BuildRandomChain(r, rng, nTrial, fOddIndex);
        const Outcome expected = RunLogged(reference::ComputeNextStakeModifier, r.chain.Tip(), fLog);
        const Outcome actual = RunLogged(ComputeNextStakeModifier, r.chain.Tip(), fLog);
        EXPECT_EQ(actual.fOk, expected.fOk) << nTrial;
        EXPECT_EQ(actual.nModifier, expected.nModifier) << nTrial;
        EXPECT_EQ(actual.fGenerated, expected.fGenerated) << nTrial;
        EXPECT_EQ(actual.strLog, expected.strLog) << nTrial;
        if (!(actual == expected)) break;
        nGenerated += expected.fOk && expected.fGenerated;
        nFailed += !expected.fOk;
    }
    mapArgs = savedArgs;
    fDebug = fSavedDebug;
    // The chains must reach both the generation and the failure paths often.
    EXPECT_GT(nGenerated, 900);
    EXPECT_GT(nFailed, 50);
}
