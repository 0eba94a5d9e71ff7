#include <gtest/gtest.h>
#include <malloc.h>

#include <algorithm>
#include <string>
#include <vector>

#include "accept_fixture.h"
#include "chain/accept.h"
#include "chain/chainstate.h"
#include "chain/syncpoint.h"
#include "common/sanitizer_build.h"
#include "net/node.h"
#include "support/globals.h"
#include "support/logging.h"
#include "support/timedata.h"

namespace {

std::string Short(const uint256& hash) { return hash.ToString().substr(0, 20); }

class AcceptBlockTest : public AcceptFixture {
protected:
    void SetUp() override {
        AcceptFixture::SetUp();
        InstallChain(12);
    }

    // The node counts as caught up and the block's time is not in the future.
    void ClockFor(const CBlock& block) { SetMockTime((int64_t)block.nTime + 60); }

    // An indexed entry without predecessors, standing for a block anywhere along the
    // chain. TearDown frees it with the other entries the test added.
    static CBlockIndex* IndexStandIn(int nHeight, uint32_t nTime, uint32_t nBits) {
        CBlock header;
        header.nTime = nTime;
        header.nBits = nBits;
        header.hashMerkleRoot = GetRandHash();
        CBlockIndex* pindex = new CBlockIndex(0, 0, header);
        pindex->nHeight = nHeight;
        LOCK(cs_main);
        const auto mi = mapBlockIndex.insert(std::make_pair(header.GetHash(), pindex)).first;
        pindex->phashBlock = &mi->first;
        return pindex;
    }
};

TEST_F(AcceptBlockTest, ProofOfWorkEndsAtHeight403800) {
    // A wrong target stops the block that passed the height rule, before anything is stored.
    struct HeightCase {
        int nParentHeight;
        std::string line;
    };
    const HeightCase cases[] = {
        {403799, "ERROR: AcceptBlock() : incorrect proof-of-work\n"},
        {403800, "ERROR: AcceptBlock() : reject proof-of-work at height 403801\n"},
    };
    for (const HeightCase& c : cases) {
        const CBlockIndex* pindexParent =
            IndexStandIn(c.nParentHeight, chain->Tip()->nTime, bnProofOfWorkLimit.GetCompact());
        BlockShape shape;
        shape.nBits = GetNextTargetRequired(pindexParent, false) - 1;
        CBlock block = MineOn(pindexParent, shape);
        ClockFor(block);
        LogCapture log;
        bool fResult;
        {
            LOCK(cs_main);
            fResult = block.AcceptBlock();
        }
        EXPECT_FALSE(fResult) << c.nParentHeight;
        const std::string text = log.Text();
        EXPECT_NE(text.find(c.line), std::string::npos) << c.nParentHeight << "\n" << text;
        EXPECT_EQ(block.nMisbehaviour, 100) << c.nParentHeight;
        EXPECT_EQ(mapBlockIndex.count(block.GetHash()), 0u) << c.nParentHeight;
    }
}

TEST_F(AcceptBlockTest, ABranchOffTheTipNeedsTheWorkTheTimeSinceTheCheckpointAllows) {
    // The checkpoint's target is an eighth of the blocks' own: doubled once, and once more
    // per started hour after the checkpoint, it reaches theirs only after more than an hour.
    const CBlockIndex* pindexFork = chain->Index(10);
    const uint32_t nBlockBits = GetNextTargetRequired(pindexFork, false);
    ASSERT_EQ(nBlockBits, GetNextTargetRequired(chain->Tip(), false));
    const CBigNum bnBlockTarget = CBigNum().SetCompact(nBlockBits);
    const uint32_t nCheckpointBits = (bnBlockTarget >> 3).GetCompact();
    ASSERT_EQ(CBigNum().SetCompact(nCheckpointBits) * CBigNum(8), bnBlockTarget);
    const uint32_t nCheckpointTime = chain->Tip()->nTime + 90;
    const CBlockIndex* pindexCheckpoint = IndexStandIn(12, nCheckpointTime, nCheckpointBits);
    {
        LOCK(Checkpoints::cs_hashSyncCheckpoint);
        Checkpoints::hashSyncCheckpoint = pindexCheckpoint->GetBlockHash();
    }

    struct WorkCase {
        uint32_t nSinceCheckpoint;
        bool fAccepted;
    };
    const WorkCase cases[] = {{0, false}, {3600, false}, {3601, true}};
    int nPeer = 10;
    for (const WorkCase& c : cases) {
        BlockShape shape;
        shape.nTime = nCheckpointTime + c.nSinceCheckpoint;
        CBlock block = MineOn(pindexFork, shape);
        ClockFor(block);
        CNode* peer = AddPeer("203.0.113." + std::to_string(nPeer++));
        LogCapture log;
        bool fResult;
        {
            LOCK(cs_main);
            fResult = ProcessBlock(peer, &block);
        }
        const std::string text = log.Text();
        EXPECT_EQ(fResult, c.fAccepted) << c.nSinceCheckpoint << "\n" << text;
        EXPECT_EQ(text.find("ERROR: ProcessBlock() : block with too little proof-of-work\n") != std::string::npos,
                  !c.fAccepted)
            << c.nSinceCheckpoint;
        // The sender is charged at once; the block itself carries no score.
        EXPECT_EQ(peer->nBanScore, c.fAccepted ? 0 : 100) << c.nSinceCheckpoint;
        EXPECT_EQ(block.nMisbehaviour, 0) << c.nSinceCheckpoint;
    }

    // A block on the tip is not held to the rule.
    BlockShape shape;
    shape.nTime = nCheckpointTime;
    CBlock next = MineOn(chain->Tip(), shape);
    ClockFor(next);
    EXPECT_TRUE(Process(nullptr, next));
    EXPECT_EQ(hashBestChain, next.GetHash());
}

struct RefusalCase {
    const char* name;
    BlockShape shape;
    std::string line;  // the rule's own log line
    int nScore;
};

TEST_F(AcceptBlockTest, RefusesBlocksThatBreakAContextualRule) {
    const CBlockIndex* pindexTip = chain->Tip();
    const uint32_t nRequiredBits = GetNextTargetRequired(pindexTip, false);
    std::vector<RefusalCase> cases;
    {
        RefusalCase c{"unknown version", {}, "ERROR: AcceptBlock() : reject unknown block version 2\n", 100};
        c.shape.nVersion = 2;
        cases.push_back(c);
    }
    {
        // One step harder than required still passes the proof-of-work check.
        RefusalCase c{"wrong bits", {}, "ERROR: AcceptBlock() : incorrect proof-of-work\n", 100};
        c.shape.nBits = nRequiredBits - 1;
        cases.push_back(c);
    }
    {
        RefusalCase c{"at the median time past", {}, "ERROR: AcceptBlock() : block's timestamp is too early\n", 0};
        c.shape.nTime = (uint32_t)pindexTip->MedianTimePast();
        cases.push_back(c);
    }
    {
        RefusalCase c{"301 s before its parent", {}, "ERROR: AcceptBlock() : block's timestamp is too early\n", 0};
        c.shape.nTime = pindexTip->nTime - 301;
        cases.push_back(c);
    }
    {
        RefusalCase c{"height not first in coinbase", {}, "ERROR: AcceptBlock() : block height mismatch in coinbase\n",
                      100};
        c.shape.fHeightFirst = false;
        cases.push_back(c);
    }

    for (const RefusalCase& c : cases) {
        CBlock block = MineOn(pindexTip, c.shape);
        SetMockTime((int64_t)std::max(block.nTime, pindexTip->nTime) + 60);
        LogCapture log;
        {
            LOCK(cs_main);
            EXPECT_FALSE(ProcessBlock(nullptr, &block)) << c.name;
        }
        const std::string text = log.Text();
        EXPECT_NE(text.find(c.line), std::string::npos) << c.name << "\n" << text;
        EXPECT_NE(text.find("ERROR: ProcessBlock() : AcceptBlock FAILED\n"), std::string::npos) << c.name;
        EXPECT_EQ(block.nMisbehaviour, c.nScore) << c.name;
        EXPECT_EQ(mapBlockIndex.count(block.GetHash()), 0u) << c.name;
        EXPECT_EQ(nBestHeight, 12) << c.name;
    }
}

TEST_F(AcceptBlockTest, FinalityIsJudgedAtTheHeightOfTheNewBlock) {
    // A lock time is final once the block's height is above it: the new block is at 13.
    struct LockCase {
        uint32_t nLockTime;
        bool fAccepted;
    };
    const LockCase cases[] = {{13, false}, {12, true}};
    for (const LockCase& c : cases) {
        CBlock block = MineOn(chain->Tip());
        block.vtx[0].nLockTime = c.nLockTime;
        block.vtx[0].vin[0].nSequence = 0;
        SolveProofOfWork(block);
        ClockFor(block);
        LogCapture log;
        bool fResult;
        {
            LOCK(cs_main);
            fResult = ProcessBlock(nullptr, &block);
        }
        const std::string text = log.Text();
        EXPECT_EQ(fResult, c.fAccepted) << c.nLockTime << "\n" << text;
        EXPECT_EQ(text.find("ERROR: AcceptBlock() : contains a non-final transaction\n") != std::string::npos,
                  !c.fAccepted)
            << c.nLockTime;
        EXPECT_EQ(block.nMisbehaviour, c.fAccepted ? 0 : 10) << c.nLockTime;
    }
    EXPECT_EQ(nBestHeight, 13);
}

TEST_F(AcceptBlockTest, TakesABlockUpTo300SecondsOlderThanItsParent) {
    BlockShape shape;
    shape.nTime = chain->Tip()->nTime - 300;
    CBlock block = MineOn(chain->Tip(), shape);
    SetMockTime((int64_t)chain->Tip()->nTime + 60);
    EXPECT_TRUE(Process(nullptr, block));
    EXPECT_EQ(hashBestChain, block.GetHash());
}

TEST_F(AcceptBlockTest, TakesTheHeightAsASmallIntegerOpcodeOrAsADataPush) {
    // Heights up to 16 are one opcode (OP_13 .. OP_16), 17 is a one-byte data push.
    for (int nHeight = 13; nHeight <= 17; nHeight++) {
        CBlock block = MineOn(pindexBest);
        ClockFor(block);
        ASSERT_TRUE(Process(nullptr, block)) << nHeight;
        ASSERT_EQ(nBestHeight, nHeight);
        const CScript& scriptSig = block.vtx[0].vin[0].scriptSig;
        if (nHeight <= 16)
            EXPECT_EQ(scriptSig[0], OP_1 + (nHeight - 1)) << nHeight;
        else
            EXPECT_EQ(std::vector<unsigned char>(scriptSig.begin(), scriptSig.begin() + 2),
                      (std::vector<unsigned char>{0x01, 0x11}));
    }
}

TEST_F(AcceptBlockTest, RefusesKnownBlocksWithoutScoringThem) {
    CBlock indexed = chain->Mined().Block(5);
    LogCapture log;
    {
        LOCK(cs_main);
        EXPECT_FALSE(ProcessBlock(nullptr, &indexed));
    }
    CBlock orphan = MineOrphan(chain->Tip()->nTime + 600);
    ClockFor(orphan);
    EXPECT_TRUE(Process(nullptr, orphan));
    {
        LOCK(cs_main);
        EXPECT_FALSE(ProcessBlock(nullptr, &orphan));
    }
    const std::string text = log.Text();
    EXPECT_NE(text.find("ERROR: ProcessBlock() : already have block 5 " + Short(indexed.GetHash()) + "\n"),
              std::string::npos)
        << text;
    EXPECT_NE(text.find("ERROR: ProcessBlock() : already have block (orphan) " + Short(orphan.GetHash()) + "\n"),
              std::string::npos)
        << text;
    EXPECT_EQ(indexed.nMisbehaviour, 0);
    EXPECT_EQ(orphan.nMisbehaviour, 0);
}

TEST_F(AcceptBlockTest, RefusesADuplicateStakeUnlessAnOrphanWaitsForTheBlock) {
    // Only the stake matters before the context-free checks: a coinbase and a coinstake.
    CBlock block = MineOn(chain->Tip());
    CTransaction coinstake;
    coinstake.nTime = block.nTime;
    coinstake.vin.push_back(CTxIn(chain->Mined().Coinbase(3).GetHash(), 0));
    coinstake.vout.push_back(CTxOut(0, CScript()));
    coinstake.vout.push_back(CTxOut(1, CScript() << OP_TRUE));
    block.vtx.push_back(coinstake);
    ASSERT_TRUE(block.IsStakeBlock());
    const std::pair<COutPoint, unsigned int> stake = block.GetProofOfStake();
    {
        LOCK(cs_main);
        setStakeSeen.insert(stake);
    }
    ClockFor(block);

    LogCapture log;
    EXPECT_FALSE(Process(nullptr, block));
    std::string text = log.Text();
    EXPECT_NE(text.find("ERROR: ProcessBlock() : duplicate proof-of-stake (" + stake.first.ToString() + ", " +
                        std::to_string(stake.second) + ") for block " + block.GetHash().ToString() + "\n"),
              std::string::npos)
        << text;

    // With an orphan waiting for exactly this block, the stake rule lets it through to the
    // context-free checks (which this hand-made block fails).
    CBlock waiting = MineOn(Scratch(block, chain->Tip()));
    ClockFor(waiting);
    ASSERT_TRUE(Process(nullptr, waiting));
    LogCapture log2;
    EXPECT_FALSE(Process(nullptr, block));
    text = log2.Text();
    EXPECT_EQ(text.find("duplicate proof-of-stake"), std::string::npos) << text;
    EXPECT_NE(text.find("ERROR: ProcessBlock() : CheckBlock FAILED\n"), std::string::npos) << text;
}

TEST_F(AcceptBlockTest, AHigherRewardIsLeftToConnectBlock) {
    BlockShape shape;
    shape.nExtraReward = 1;
    CBlock block = MineOn(chain->Tip(), shape);
    ClockFor(block);
    LogCapture log;
    EXPECT_FALSE(Process(nullptr, block));
    const std::string text = log.Text();
    EXPECT_NE(text.find("ERROR: ConnectBlock() : coinbase reward exceeded"), std::string::npos) << text;
    EXPECT_NE(text.find("ERROR: AcceptBlock() : AddToBlockIndex failed\n"), std::string::npos) << text;
    EXPECT_EQ(hashBestChain, chain->Tip()->GetBlockHash());
}

class AcceptOnShortChainTest : public AcceptFixture {
protected:
    void SetUp() override {
        AcceptFixture::SetUp();
        InstallChain(9);
    }
};

TEST_F(AcceptOnShortChainTest, RefusesABlockAgainstTheHardenedTable) {
    // The main network's table locks height 10 to a hash no block can have.
    CBlock block = MineOn(chain->Tip());
    SetMockTime((int64_t)block.nTime + 60);
    fTestNet = false;
    LogCapture log;
    bool fResult;
    {
        LOCK(cs_main);
        fResult = ProcessBlock(nullptr, &block);
    }
    fTestNet = true;
    EXPECT_FALSE(fResult);
    const std::string text = log.Text();
    EXPECT_NE(text.find("ERROR: AcceptBlock() : rejected by hardened checkpoint lock-in at 10\n"), std::string::npos)
        << text;
    EXPECT_EQ(block.nMisbehaviour, 100);
}

TEST_F(AcceptBlockTest, AppliesTheSyncCheckpointPolicy) {
    // Checkpoint at height 11; a second block at height 11 breaks it. The test network never
    // enforces sync checkpoints, so the main network's rule is switched on for the call.
    {
        LOCK(Checkpoints::cs_hashSyncCheckpoint);
        Checkpoints::hashSyncCheckpoint = chain->Index(11)->GetBlockHash();
    }
    SetMiscWarning("");
    const char* kWarning = "WARNING: syncronized checkpoint violation detected, but skipped!";

    struct PolicyCase {
        int nMode;
        bool fAccepted;
        std::string strWarning;
    };
    const PolicyCase cases[] = {
        {CHECKPOINTS_STRICT, false, ""},
        {CHECKPOINTS_PERMISSIVE, true, ""},
        {CHECKPOINTS_ADVISORY, true, kWarning},
    };
    for (const PolicyCase& c : cases) {
        CBlock block = MineOn(chain->Index(10));
        ClockFor(block);
        CheckpointsMode = c.nMode;
        LogCapture log;
        fTestNet = false;
        const bool fResult = Process(nullptr, block);
        fTestNet = true;
        const std::string text = log.Text();
        EXPECT_EQ(fResult, c.fAccepted) << c.nMode << "\n" << text;
        EXPECT_EQ(text.find("rejected by synchronized checkpoint") != std::string::npos, !c.fAccepted) << c.nMode;
        EXPECT_EQ(mapBlockIndex.count(block.GetHash()), c.fAccepted ? 1u : 0u) << c.nMode;
        EXPECT_EQ(GetMiscWarning(), c.strWarning) << c.nMode;
    }
    EXPECT_EQ(hashBestChain, chain->Tip()->GetBlockHash());
}

TEST_F(AcceptBlockTest, OrphansGivenInReverseOrderConnectInOneCall) {
    std::vector<CBlock> v = MineAhead(chain->Tip(), 3);  // A, B, C
    ClockFor(v[2]);
    CNode* peer = AddPeer("203.0.113.5");

    LogCapture log;
    EXPECT_TRUE(Process(peer, v[2]));
    EXPECT_TRUE(Process(peer, v[1]));
    const std::string text = log.Text();
    EXPECT_NE(text.find("ProcessBlock: ORPHAN BLOCK, prev=" + Short(v[1].GetHash()) + "\n"), std::string::npos);
    EXPECT_NE(text.find("ProcessBlock: ORPHAN BLOCK, prev=" + Short(v[0].GetHash()) + "\n"), std::string::npos);
    EXPECT_EQ(mapOrphanBlocks.size(), 2u);
    // The sender is asked for the blocks up to the earliest orphan and for the missing one.
    EXPECT_GE(CountMessages(*peer, "getblocks"), 1u);
    EXPECT_EQ(peer->hashLastLocatorStop, v[1].GetHash());
    EXPECT_TRUE(ScheduledFor(*peer, v[0].GetHash()));
    {
        LOCK(cs_main);
        EXPECT_EQ(GetOrphanRoot(mapOrphanBlocks[v[2].GetHash()]), v[1].GetHash());
        EXPECT_EQ(WantedByOrphan(mapOrphanBlocks[v[2].GetHash()]), v[0].GetHash());
    }

    EXPECT_TRUE(Process(peer, v[0]));
    EXPECT_EQ(nBestHeight, 15);
    EXPECT_EQ(hashBestChain, v[2].GetHash());
    EXPECT_TRUE(mapOrphanBlocks.empty());
    EXPECT_TRUE(mapOrphanBlocksByPrev.empty());
    EXPECT_EQ(OrphanBlockPoolBytes(), 0u);
    EXPECT_EQ(OrphanBlocksFromPeer(peer), 0u);
}

TEST_F(AcceptBlockTest, EveryOrphanOfAParentIsTriedAndAFailedOneKeepsItsChildrenParked) {
    CBlock a = MineOn(chain->Tip());
    const CBlockIndex* pindexA = Scratch(a, chain->Tip());
    CBlock b1 = MineOn(pindexA);
    CBlock b2 = MineOn(pindexA);
    BlockShape bad;
    bad.nVersion = 2;
    CBlock b3 = MineOn(pindexA, bad);
    CBlock c3 = MineOn(Scratch(b3, pindexA));
    ClockFor(c3);

    for (const CBlock* pblock : {&c3, &b3, &b2, &b1}) EXPECT_TRUE(Process(nullptr, *pblock));
    EXPECT_EQ(mapOrphanBlocks.size(), 4u);

    EXPECT_TRUE(Process(nullptr, a));
    EXPECT_EQ(mapBlockIndex.count(b1.GetHash()), 1u);
    EXPECT_EQ(mapBlockIndex.count(b2.GetHash()), 1u);
    EXPECT_EQ(mapBlockIndex.count(b3.GetHash()), 0u);
    // The refused orphan is gone; the one that needed it still waits.
    ASSERT_EQ(mapOrphanBlocks.size(), 1u);
    EXPECT_EQ(mapOrphanBlocks.begin()->first, c3.GetHash());
    EXPECT_EQ(mapOrphanBlocksByPrev.size(), 1u);
}

TEST_F(AcceptBlockTest, OrphanPoolIsBoundedAndEachPeerHoldsOnlyItsShare) {
    SetOrphanBlockLimits({4, 1000 * 1000 * 1000, 2, 1000 * 1000 * 1000});
    std::vector<CBlock> o;
    for (int i = 0; i < 7; i++) o.push_back(MineOrphan(chain->Tip()->nTime + 600 * (i + 1)));
    ClockFor(o.back());
    CNode* p1 = AddPeer("198.51.100.1");
    CNode p1OtherPort(IPv4Service("198.51.100.1", 56741));
    CNode* p2 = AddPeer("198.51.100.2");

    auto pool = [&]() {
        std::vector<int> v;
        for (int i = 0; i < (int)o.size(); i++)
            if (mapOrphanBlocks.count(o[i].GetHash())) v.push_back(i);
        return v;
    };

    for (int i : {0, 1, 2}) EXPECT_TRUE(Process(p1, o[i]));
    EXPECT_EQ(pool(), (std::vector<int>{1, 2}));  // over its share: its own oldest went
    EXPECT_TRUE(Process(&p1OtherPort, o[3]));      // same address, same share
    EXPECT_EQ(pool(), (std::vector<int>{2, 3}));
    EXPECT_EQ(OrphanBlocksFromPeer(p1), 2u);
    for (int i : {4, 5}) EXPECT_TRUE(Process(p2, o[i]));
    EXPECT_EQ(pool(), (std::vector<int>{2, 3, 4, 5}));
    EXPECT_TRUE(Process(nullptr, o[6]));  // pool full: the oldest of all went
    EXPECT_EQ(pool(), (std::vector<int>{3, 4, 5, 6}));
    EXPECT_EQ(mapOrphanBlocksByPrev.size(), 4u);
    EXPECT_EQ(OrphanBlocksFromPeer(p1), 1u);
    EXPECT_EQ(OrphanBlocksFromPeer(p2), 2u);
    EXPECT_EQ(OrphanBlocksFromPeer(nullptr), 1u);

    // The byte bound: room for two blocks of this size only (all of them have one shape).
    const size_t nSize = OrphanBlockMemory(*mapOrphanBlocks[o[3].GetHash()]);
    EXPECT_EQ(OrphanBlockPoolBytes(), 4 * nSize);
    SetOrphanBlockLimits({100, 2 * nSize, 100, 1000 * 1000 * 1000});
    EXPECT_TRUE(Process(nullptr, o[0]));
    EXPECT_EQ(pool(), (std::vector<int>{0, 6}));
    EXPECT_EQ(OrphanBlockPoolBytes(), 2 * nSize);
}

// An orphan of many small transactions, the cheapest way to fill memory with few bytes.
CBlock OrphanOfManyTransactions(CBlock block, int nTransactions) {
    for (int i = 0; i < nTransactions; i++) {
        CTransaction tx;
        tx.nTime = block.nTime;
        tx.vin.resize(1);
        tx.vin[0].prevout = COutPoint(GetRandHash(), 0);
        tx.vout.push_back(CTxOut(1, CScript() << OP_1));
        block.vtx.push_back(tx);
    }
    block.vMerkleTree.clear();
    block.hashMerkleRoot = block.BuildMerkleTree();
    block.vMerkleTree.clear();
    SolveProofOfWork(block);
    // As a peer's block arrives: read from its bytes.
    CDataStream ss(SERIAL_NETWORK, PROTOCOL_VERSION);
    ss << block;
    CBlock received;
    ss >> received;
    return received;
}

// The pool charges a parked orphan what it takes in memory, not its serialised size, which
// for blocks of small transactions is a fraction of it: the bounds then hold memory.
TEST_F(AcceptBlockTest, ParkedOrphansAreChargedWhatTheyTakeInMemory) {
    if (kAddressSanitizerBuild) GTEST_SKIP() << "the sanitizer's allocator leaves mallinfo2 at zero";
    std::vector<CBlock> o;
    for (int i = 0; i < 3; i++)
        o.push_back(OrphanOfManyTransactions(MineOrphan(chain->Tip()->nTime + 600 * (i + 1)), 3000));
    ClockFor(o.back());
    const size_t nSerialised = ::GetSerializeSize(o[0], SERIAL_NETWORK, PROTOCOL_VERSION);

    malloc_trim(0);
    const size_t nHeapBefore = mallinfo2().uordblks + mallinfo2().hblkhd;
    for (const CBlock& block : o) ASSERT_TRUE(Process(nullptr, block));
    const size_t nHeapAfter = mallinfo2().uordblks + mallinfo2().hblkhd;
    ASSERT_EQ(mapOrphanBlocks.size(), 3u);

    const double nGrown = (double)(nHeapAfter - nHeapBefore);
    const double nCharged = (double)OrphanBlockPoolBytes();
    EXPECT_GE(nCharged, 0.9 * nGrown) << "charged " << nCharged << ", heap grew by " << nGrown;
    EXPECT_LE(nCharged, 1.2 * nGrown) << "charged " << nCharged << ", heap grew by " << nGrown;
    EXPECT_GT(nCharged, 3.0 * 3 * nSerialised) << "several times the serialised size";

    // The per-peer share counts the same: room for two such blocks keeps two of them.
    ClearOrphanBlocks();
    SetOrphanBlockLimits({100, 1000 * 1000 * 1000, 100, (size_t)(2.5 * nCharged / 3)});
    CNode* peer = AddPeer("198.51.100.9");
    LogCapture log;
    for (const CBlock& block : o) ASSERT_TRUE(Process(peer, block));
    EXPECT_EQ(OrphanBlocksFromPeer(peer), 2u);
    EXPECT_EQ(mapOrphanBlocks.count(o[0].GetHash()), 0u) << "its oldest went";
    EXPECT_NE(log.Text().find("ProcessBlock: dropped orphan block " + Short(o[0].GetHash()) + " (peer's share full)\n"),
              std::string::npos);
}

// A download that runs ahead of the chain parks more orphans than its share holds: the ones
// just above the best block, needed next, stay; what cannot extend the chain and what lies
// farthest go. Once the kept ones join, the sender is asked for what follows, since the
// dropped blocks above them are asked for nowhere else.
TEST_F(AcceptBlockTest, FullOrphanPoolKeepsTheOrphansNearestTheChainAndAsksOnceTheyJoin) {
    std::vector<CBlock> v = MineAhead(chain->Tip(), 6);  // heights tip+1 .. tip+6
    CBlock parent;
    parent.nTime = chain->Tip()->nTime;
    parent.nBits = bnProofOfWorkLimit.GetCompact();
    parent.hashMerkleRoot = GetRandHash();
    CBlockIndex* pindexSide = const_cast<CBlockIndex*>(Scratch(parent, nullptr));
    pindexSide->nHeight = chain->Tip()->nHeight - 2;
    const CBlock side = MineOn(pindexSide);  // claims a height the chain already has
    ClockFor(v.back());
    SetOrphanBlockLimits({100, 1000 * 1000 * 1000, 3, 1000 * 1000 * 1000});
    CNode* peer = AddPeer("198.51.100.7");

    auto pool = [&]() {
        std::vector<int> vIn;
        if (mapOrphanBlocks.count(side.GetHash())) vIn.push_back(-1);
        for (int i = 0; i < (int)v.size(); i++)
            if (mapOrphanBlocks.count(v[i].GetHash())) vIn.push_back(i);
        return vIn;
    };

    // Each step: the block given and the pool after it (-1: the side block; i: v[i]).
    const struct {
        int nBlock;
        std::vector<int> vPool;
    } steps[] = {
        {5, {5}},
        {-1, {-1, 5}},
        {2, {-1, 2, 5}},
        {3, {2, 3, 5}},  // share full: the side block cannot extend the chain
        {1, {1, 2, 3}},  // then the farthest goes
        {4, {1, 2, 3}},  // the farthest is the newcomer itself
    };
    LogCapture log;
    for (const auto& step : steps) {
        EXPECT_TRUE(Process(peer, step.nBlock < 0 ? side : v[step.nBlock])) << step.nBlock;
        EXPECT_EQ(pool(), step.vPool) << "after " << step.nBlock;
    }
    EXPECT_NE(log.Text().find("ProcessBlock: dropped orphan block " + Short(v[4].GetHash()) + " (peer's share full)\n"),
              std::string::npos);
    EXPECT_EQ(OrphanBlocksFromPeer(peer), 3u);

    const size_t nGetBlocksBefore = CountMessages(*peer, "getblocks");
    ASSERT_TRUE(Process(peer, v[0]));
    EXPECT_EQ(hashBestChain, v[3].GetHash());
    EXPECT_TRUE(mapOrphanBlocks.empty());
    EXPECT_EQ(CountMessages(*peer, "getblocks"), nGetBlocksBefore + 1);
    EXPECT_EQ(peer->pindexLastLocatorStart, pindexBest);
    EXPECT_EQ(peer->hashLastLocatorStop, uint256(0));

    // Without a dropped orphan, orphans that join lead to no such request.
    std::vector<CBlock> w = MineAhead(pindexBest, 2);
    ClockFor(w.back());
    EXPECT_TRUE(Process(peer, w[1]));
    const size_t nGetBlocksOrphan = CountMessages(*peer, "getblocks");
    ASSERT_TRUE(Process(peer, w[0]));
    EXPECT_EQ(hashBestChain, w[1].GetHash());
    EXPECT_EQ(CountMessages(*peer, "getblocks"), nGetBlocksOrphan);
}

TEST_F(AcceptBlockTest, AnnouncesANewTipOnlyToPeersNotFarBehind) {
    // Threshold: start height - 2000, or the checkpoint estimate (0 here) without one.
    CNode* pBehind = AddPeer("192.0.2.1", 2014);  // 13 is not above 14
    CNode* pClose = AddPeer("192.0.2.2", 2012);   // 13 is above 12
    CNode* pSilent = AddPeer("192.0.2.3", -1);
    CBlock block = MineOn(chain->Tip());
    ClockFor(block);
    ASSERT_TRUE(Process(nullptr, block));
    const CInv inv(MSG_BLOCK, block.GetHash());
    EXPECT_TRUE(pBehind->vInvQueue.empty());
    EXPECT_EQ(pClose->vInvQueue, std::vector<CInv>{inv});
    EXPECT_EQ(pSilent->vInvQueue, std::vector<CInv>{inv});

    // A block on a side branch does not move the tip and is announced to nobody.
    CBlock side = MineOn(chain->Index(10));
    ClockFor(side);
    ASSERT_TRUE(Process(nullptr, side));
    EXPECT_EQ(pClose->vInvQueue.size(), 1u);
}

TEST(BlockIndexSuperMajority, CountsRecentVersionsUpToTheWindow) {
    const int versions[] = {1, 2, 2, 1, 2};  // oldest first
    std::vector<CBlockIndex> entries(5);
    for (int i = 0; i < 5; i++) {
        entries[i].nVersion = versions[i];
        entries[i].pprev = i ? &entries[i - 1] : nullptr;
    }
    const CBlockIndex* pTip = &entries[4];
    struct Case {
        unsigned int nRequired, nToCheck;
        bool fExpected;
    };
    const Case cases[] = {{1, 1, true}, {2, 2, false}, {2, 3, true}, {3, 5, true}, {4, 5, false}, {3, 100, true}, {0, 0, true}};
    for (const Case& c : cases)
        EXPECT_EQ(CBlockIndex::IsSuperMajority(2, pTip, c.nRequired, c.nToCheck), c.fExpected)
            << c.nRequired << "/" << c.nToCheck;
}

}  // namespace
