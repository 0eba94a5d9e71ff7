#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <list>
#include <map>
#include <memory>
#include <set>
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
