/*
 * Checks lookups by height on the best chain, the decision that the node is still catching up, and
 * the choice of warning text for the status bar and for RPC. Chains are deques of bare index
 * entries linked by hand, with no blocks or database behind them, and tests install one by writing
 * the chain globals directly. The code under test reads process-wide state, so two fixtures save
 * the chain globals or the warning sources before a test and restore them afterwards. Alerts carry
 * no real signature here: tests put them straight into mapAlerts or call their methods.
 */
#include <gtest/gtest.h>

#include <climits>
#include <deque>
#include <string>
#include <vector>

#include "chain/chainstate.h"
#include "chain/checkpoints.h"
#include "chain/status.h"
#include "net/alert.h"
#include "primitives/block.h"
#include "support/globals.h"
#include "support/hash.h"
#include "support/options.h"
#include "support/streams.h"
#include "support/strencodings.h"
#include "support/timedata.h"
#include "support/version.h"

namespace {

// Must match the text from GetWarnings character for character, since the tests compare whole
// strings.
const char* const kCheckpointWarning =
    "WARNING: Invalid checkpoint found! Displayed transactions may not be correct! You may "
    "need to upgrade, or notify developers.";

// A best chain of entries 0 .. nTip linked both ways.
std::deque<CBlockIndex> MakeLinkedChain(int nTip) {
    // Sized once, before any address is taken: nTip = 300 gives 301 entries, because height 0
    // counts too.
    std::deque<CBlockIndex> chain(nTip + 1);
    for (int i = 0; i <= nTip; i++) {
        chain[i].nHeight = i;
        // Entry 0 gets no pprev and the last entry no pnext, so walks in either direction have an
        // end.
        if (i > 0) {
            chain[i].pprev = &chain[i - 1];
            chain[i - 1].pnext = &chain[i];
        }
    }
    // Moving a deque hands over its storage, so the links stay valid in the caller. An
    // element-wise copy would leave pprev and pnext pointing into the source deque.
    return chain;
}

// Installs a chain as the best chain for one test and puts the previous state back.
class ChainStatusTest : public testing::Test {
protected:
    void SetUp() override {
        saved_.pindexGenesisBlock = pindexGenesisBlock;
        saved_.pindexBest = pindexBest;
        saved_.nBestHeight = nBestHeight;
        saved_.fTestNet = fTestNet;
        // The cached answer of FindBlockByHeight may point into a chain that no longer exists, so
        // each test starts without one.
        pblockindexFBBHLast = nullptr;
    }
    void TearDown() override {
        pindexGenesisBlock = saved_.pindexGenesisBlock;
        pindexBest = saved_.pindexBest;
        nBestHeight = saved_.nBestHeight;
        fTestNet = saved_.fTestNet;
        // The test body's deques are already destroyed when this runs, so a cached pointer to one
        // of their entries would dangle.
        pblockindexFBBHLast = nullptr;
        SetMockTime(0);
    }
    // Takes nBestHeight from the tip, with -1 for no chain, so even height 0 is then above the
    // best height. It touches neither the height index nor pblockindexFBBHLast; a test that needs
    // those cleared does it itself.
    void SetBest(CBlockIndex* pindexGenesis, CBlockIndex* pindexTip) {
        pindexGenesisBlock = pindexGenesis;
        pindexBest = pindexTip;
        nBestHeight = pindexTip ? pindexTip->nHeight : -1;
    }

private:
    struct {
        CBlockIndex* pindexGenesisBlock;
        CBlockIndex* pindexBest;
        int nBestHeight;
        bool fTestNet;
    } saved_;
};

}  // namespace

// The answer of walking pprev back from the tip, for every height.
void ExpectHeightIndexMatchesWalk(const CBlockIndex* pindexTip) {
    for (const CBlockIndex* p = pindexTip; p != nullptr; p = p->pprev)
        EXPECT_EQ(BestChainEntryAtHeight(p->nHeight), p) << p->nHeight;
    // The heights just outside the chain must give null. The next check dereferences pindexTip, so
    // callers pass a non-null tip that SetBest has already installed.
    EXPECT_EQ(BestChainEntryAtHeight(-1), nullptr);
    EXPECT_EQ(BestChainEntryAtHeight(pindexTip->nHeight + 1), nullptr);
}

// The height index is reset only at the start and the end, so at each change of tip between them
// BestChainEntryAtHeight has to notice the new pindexBest and correct its own entries.
TEST_F(ChainStatusTest, HeightIndexFollowsTheTipAcrossForks) {
    std::deque<CBlockIndex> main = MakeLinkedChain(300);
    // A branch from height 200 that grows past the main chain, and one that ends below it.
    std::deque<CBlockIndex> longer = MakeLinkedChain(350);
    std::deque<CBlockIndex> shorter = MakeLinkedChain(250);
    // Only pprev is redirected: main[200].pnext still leads to main[201]. With longer[350] as tip,
    // height 200 must give main[200] and height 201 longer[201], which following pnext from
    // genesis would get wrong.
    longer[201].pprev = &main[200];
    shorter[101].pprev = &main[100];
    LOCK(cs_main);
    ResetBestChainHeightIndex();

    SetBest(&main[0], &main[300]);
    ExpectHeightIndexMatchesWalk(&main[300]);
    // Height 151 was answered a step earlier and must now give null, although main[150].pnext
    // still points at main[151].
    SetBest(&main[0], &main[150]);  // the tip moved back (a disconnect)
    ExpectHeightIndexMatchesWalk(&main[150]);
    SetBest(&main[0], &longer[350]);
    ExpectHeightIndexMatchesWalk(&longer[350]);
    EXPECT_EQ(BestChainEntryAtHeight(200), &main[200]);
    // Goes from one branch to another with a lower tip. The two share main[0] to main[100], so
    // heights 101 to 250 all change their entry and 251 to 350 must disappear.
    SetBest(&main[0], &shorter[250]);
    ExpectHeightIndexMatchesWalk(&shorter[250]);
    EXPECT_EQ(BestChainEntryAtHeight(201), &shorter[201]);
    SetBest(&main[0], &main[300]);
    ExpectHeightIndexMatchesWalk(&main[300]);
    SetBest(nullptr, nullptr);
    EXPECT_EQ(BestChainEntryAtHeight(0), nullptr);
    // The deques die at the end of this test, so the index must not keep pointers to their
    // entries.
    ResetBestChainHeightIndex();
}

// The locator of every entry, on the best chain or on a branch off it, is the one the walk
// along pprev makes.
TEST_F(ChainStatusTest, BestChainLocatorIsTheWalkedLocator) {
    std::deque<CBlockIndex> main = MakeLinkedChain(3000);
    std::deque<CBlockIndex> branch = MakeLinkedChain(2600);
    branch[2001].pprev = &main[2000];
    // Entries hold a pointer to their hash, not the hash itself. Both vectors get their full size
    // here, so the addresses taken below stay valid.
    std::vector<uint256> vMainHashes(main.size()), vBranchHashes(branch.size());
    for (size_t i = 0; i < main.size(); i++) {
        vMainHashes[i] = uint256(i + 1);
        main[i].phashBlock = &vMainHashes[i];
    }
    for (size_t i = 0; i < branch.size(); i++) {
        // The main chain uses the hashes 1 to 3001 and the branch 100000 to 102600, so a locator
        // that strays onto the wrong chain cannot compare equal by chance.
        vBranchHashes[i] = uint256(100000 + i);
        branch[i].phashBlock = &vBranchHashes[i];
    }
    LOCK(cs_main);
    ResetBestChainHeightIndex();
    SetBest(&main[0], &main[3000]);
    // Covers the tip, heights in the middle and next to genesis, genesis itself, and no entry at
    // all. From branch[2600] the walk must cross the fork at 2000 onto the main chain, while
    // branch[2001] has its parent there already.
    const CBlockIndex* const vCases[] = {&main[3000], &main[2999], &main[1024], &main[11], &main[10],
                                         &main[1],    &main[0],    &branch[2600], &branch[2001], nullptr};
    for (const CBlockIndex* pindex : vCases) {
        const std::string strCase = pindex ? std::to_string(pindex->nHeight) : "null";
        // The constructor of CBlockLocator serves as the reference. Comparing the vectors checks
        // the order of the hashes as well as which ones are present.
        EXPECT_EQ(BestChainLocator(pindex).vHave, CBlockLocator(pindex).vHave) << strCase;
    }
    ResetBestChainHeightIndex();
}

TEST_F(ChainStatusTest, FindBlockByHeightStartsFromTheNearerEnd) {
    // Two chains of the same heights: the tip belongs to `real`, the genesis pointer to
    // `decoy`, so each answer shows which end the walk started from.
    std::deque<CBlockIndex> real = MakeLinkedChain(1001);
    std::deque<CBlockIndex> decoy = MakeLinkedChain(1001);
    SetBest(&decoy[0], &real[1001]);
    LOCK(cs_main);

    // Below nBestHeight / 2 = 500 from genesis, from there on from the tip.
    EXPECT_EQ(FindBlockByHeight(499), &decoy[499]);
    // Cleared between these lookups so that each answer comes from one of the two ends and not
    // from the previous answer.
    pblockindexFBBHLast = nullptr;
    EXPECT_EQ(FindBlockByHeight(500), &real[500]);
    pblockindexFBBHLast = nullptr;
    EXPECT_EQ(FindBlockByHeight(0), &decoy[0]);
    pblockindexFBBHLast = nullptr;
    EXPECT_EQ(FindBlockByHeight(1001), &real[1001]);

    // The last answer is used when it is strictly nearer than the start.
    pblockindexFBBHLast = nullptr;
    EXPECT_EQ(FindBlockByHeight(501), &real[501]);
    // A lookup stores its answer as the start for a later one, which is why the next two heights
    // stay on `real`.
    EXPECT_EQ(pblockindexFBBHLast, &real[501]);
    EXPECT_EQ(FindBlockByHeight(498), &real[498]);  // 3 steps from the cache, 498 from genesis
    EXPECT_EQ(FindBlockByHeight(502), &real[502]);
    // The cached entry is 600 - 300 = 300 steps away and genesis is 300 steps away as well. An
    // answer from `real` would mean that the cache wins ties.
    pblockindexFBBHLast = &real[600];
    EXPECT_EQ(FindBlockByHeight(300), &decoy[300]);  // a tie keeps genesis
}

TEST_F(ChainStatusTest, FindBlockByHeightRefusesHeightsOffTheChain) {
    LOCK(cs_main);
    SetBest(nullptr, nullptr);
    EXPECT_EQ(FindBlockByHeight(0), nullptr);

    std::deque<CBlockIndex> chain = MakeLinkedChain(10);
    SetBest(&chain[0], &chain[10]);
    // One below genesis and one above the tip, the nearest heights that have no entry.
    EXPECT_EQ(FindBlockByHeight(-1), nullptr);
    EXPECT_EQ(FindBlockByHeight(11), nullptr);
    // The cache is not cleared inside the loop. Both ends belong to one chain here, so the answer
    // must be the same whichever start the lookup picks.
    for (int h = 0; h <= 10; h++) EXPECT_EQ(FindBlockByHeight(h), &chain[h]) << h;
}

TEST_F(ChainStatusTest, PeersHeightIsTheMedianOrTheCheckpointEstimate) {
    // ChainStatusTest does not save the peer counts, so this test does it itself; fTestNet is put
    // back by TearDown.
    const CMedianFilter<int> saved = cPeerBlockCounts;
    struct Case { bool fTest; std::vector<int> vHeights; int nExpected; };
    // The result is the larger of the median and the checkpoint estimate, which is 0 on the test
    // network and 415000 on the main one. Peers at 100 and 200 give a median of 100, so 415000
    // stands; peers at 420000 and 430000 give 420000, the median of 0, 420000 and 430000.
    const Case kCases[] = {
        {true, {}, 0},
        {true, {100}, 50},                  // (0 + 100) / 2
        {true, {100, 200}, 100},            // median of 0, 100, 200
        {true, {7, 8, 9, 10, 11, 12}, 10},  // the seed 0 has left the window of five
        {false, {}, 415000},
        {false, {100, 200}, 415000},
        {false, {420000, 430000}, 420000},  // peers ahead of the estimate
    };
    for (const auto& c : kCases) {
        fTestNet = c.fTest;
        // A new window of five seeded with 0 for each case. After 7 to 12 it holds 8, 9, 10, 11
        // and 12, because the seed and then 7 were pushed out.
        cPeerBlockCounts = CMedianFilter<int>(5, 0);
        for (int n : c.vHeights) AddPeerBlockCount(n);
        EXPECT_EQ(GetNumBlocksOfPeers(), c.nExpected) << c.fTest << " " << c.vHeights.size();
    }
    cPeerBlockCounts = saved;
}

TEST(InitialDownloadTracker, OldTipCountsUntilItStopsChanging) {
    const int64_t nNow = 1700000000;
    CBlockIndex tipA, tipB;
    // Both tips are nine hours old, past the eight-hour limit, and have the same time. They differ
    // only by address, so the tracker must recognise a change of tip by the entry, not by its
    // time.
    tipA.nTime = tipB.nTime = (uint32_t)(nNow - 9 * 3600);
    CInitialDownloadTracker tracker;

    EXPECT_TRUE(tracker.IsCatchingUp(&tipA, nNow));
    EXPECT_TRUE(tracker.IsCatchingUp(&tipA, nNow + 14));
    EXPECT_FALSE(tracker.IsCatchingUp(&tipA, nNow + 15));
    EXPECT_FALSE(tracker.IsCatchingUp(&tipA, nNow + 1000));
    // A new old tip makes the node catch up again, for 15 seconds from that change.
    EXPECT_TRUE(tracker.IsCatchingUp(&tipB, nNow + 2000));
    EXPECT_TRUE(tracker.IsCatchingUp(&tipB, nNow + 2014));
    EXPECT_FALSE(tracker.IsCatchingUp(&tipB, nNow + 2015));
}

// The clock set back after the tip's last change: the node stops catching up 15 seconds
// later by the new clock, not once the clock has made up the step.
TEST(InitialDownloadTracker, ClockSetBackAfterTheLastChange) {
    const int64_t nNow = 1700000000;
    for (const int64_t nStepBack : {int64_t(60), int64_t(3600), int64_t(86400)}) {
        SCOPED_TRACE(nStepBack);
        CBlockIndex tip;
        tip.nTime = (uint32_t)(nNow - nStepBack - 9 * 3600);  // old by either clock
        CInitialDownloadTracker tracker;
        EXPECT_TRUE(tracker.IsCatchingUp(&tip, nNow));
        // With a step of 60 this call comes at nNow - 55, before the time of the first call, so
        // the wait restarts there. It still holds at nNow - 41, 14 seconds on, and ends at nNow -
        // 40.
        EXPECT_TRUE(tracker.IsCatchingUp(&tip, nNow + 5 - nStepBack));
        EXPECT_TRUE(tracker.IsCatchingUp(&tip, nNow + 19 - nStepBack));
        EXPECT_FALSE(tracker.IsCatchingUp(&tip, nNow + 20 - nStepBack));
    }
}

TEST(InitialDownloadTracker, RecentTipIsNeverCatchingUp) {
    const int64_t nNow = 1700000000;
    struct Case { int64_t nAge; bool fCatchingUp; };
    // The limit is 28800 seconds, eight hours: a tip of exactly that age is still recent and one
    // second more makes it old. A tip 500 seconds ahead of the clock counts as recent.
    const Case kCases[] = {{0, false}, {3600, false}, {28800, false}, {28801, true}, {-500, false}};
    for (const auto& c : kCases) {
        CBlockIndex tip;
        tip.nTime = (uint32_t)(nNow - c.nAge);
        CInitialDownloadTracker tracker;  // a fresh tip for each case
        EXPECT_EQ(tracker.IsCatchingUp(&tip, nNow), c.fCatchingUp) << c.nAge;
    }
}

TEST_F(ChainStatusTest, InitialBlockDownloadBelowTheLastCheckpointOrWithoutAChain) {
    SetBest(nullptr, nullptr);
    EXPECT_TRUE(IsInitialBlockDownload());

    // A recent tip below the main network's last checkpoint still downloads.
    static CBlockIndex tip;
    // One block below the main network's estimate of 415000, so the height alone decides, even
    // though the tip's time is the current time.
    tip.nHeight = 414999;
    tip.nTime = (uint32_t)GetTime();
    SetBest(&tip, &tip);
    fTestNet = false;
    EXPECT_TRUE(IsInitialBlockDownload());
}

TEST_F(ChainStatusTest, InitialBlockDownloadFollowsTheTipOnTheTestNetwork) {
    fTestNet = true;  // estimate 0: only the time rule decides
    const int64_t nNow = 1700000000;
    // IsInitialBlockDownload takes no time argument, so the test moves the mocked clock instead.
    SetMockTime(nNow);
    // Static entries: their addresses are never reused by a later tip.
    static CBlockIndex oldTip1, oldTip2, freshTip;
    oldTip1.nHeight = oldTip2.nHeight = freshTip.nHeight = 5;
    oldTip1.nTime = oldTip2.nTime = (uint32_t)(nNow - 9 * 3600);
    freshTip.nTime = (uint32_t)(nNow - 60);

    SetBest(&oldTip1, &oldTip1);
    EXPECT_TRUE(IsInitialBlockDownload());
    SetMockTime(nNow + 15);
    EXPECT_FALSE(IsInitialBlockDownload());
    // The second old tip has the same height and time as the first, yet as a different entry it
    // starts a new wait of 15 seconds. The fresh tip after it ends the download state at once.
    SetBest(&oldTip1, &oldTip2);
    EXPECT_TRUE(IsInitialBlockDownload());
    SetBest(&oldTip1, &freshTip);
    EXPECT_FALSE(IsInitialBlockDownload());
}

namespace {

// An alert in effect for this node's version and user agent.
CAlert MakeAlert(int nID, int nPriority, const std::string& strStatusBar) {
    CAlert alert;
    alert.nRelayUntil = GetAdjustedTime() + 1000;
    alert.nExpiration = GetAdjustedTime() + 100000;
    alert.nID = nID;
    alert.nMinVer = 0;
    alert.nMaxVer = INT_MAX;
    alert.nPriority = nPriority;
    alert.strStatusBar = strStatusBar;
    CDataStream ss(SERIAL_NETWORK, PROTOCOL_VERSION);
    // The cast selects the serialization of the alert's fields. Streaming the CAlert itself would
    // write its payload and signature instead.
    ss << static_cast<const CUnsignedAlert&>(alert);
    // Done after the fields are set, because GetHash covers the payload: different IDs then give
    // different hashes. A field changed on the returned alert does not reach the payload.
    alert.vchPayload.assign(ss.begin(), ss.end());
    return alert;
}

// Clears the warning sources for one test and puts them back afterwards.
class WarningsTest : public testing::Test {
protected:
    void SetUp() override {
        strSavedMisc_ = GetMiscWarning();
        SetMiscWarning("");
        {
            LOCK(Checkpoints::cs_hashSyncCheckpoint);
            hashSavedInvalid_ = Checkpoints::hashInvalidCheckpoint;
            Checkpoints::hashInvalidCheckpoint = 0;
        }
        {
            LOCK(cs_mapAlerts);
            // Swapping with the empty member map sets the live alerts aside and leaves mapAlerts
            // empty; TearDown swaps them back, and the alerts a test added go away with the
            // fixture.
            mapSavedAlerts_.swap(mapAlerts);
        }
        mapSavedArgs_ = mapArgs;
        // A leftover -testsafemode would put "test" into the RPC text of tests that expect it
        // empty.
        mapArgs.erase("-testsafemode");
    }
    void TearDown() override {
        SetMiscWarning(strSavedMisc_);
        {
            LOCK(Checkpoints::cs_hashSyncCheckpoint);
            Checkpoints::hashInvalidCheckpoint = hashSavedInvalid_;
        }
        {
            LOCK(cs_mapAlerts);
            mapAlerts.swap(mapSavedAlerts_);
        }
        mapArgs = mapSavedArgs_;
    }
    void AddAlert(const CAlert& alert) {
        LOCK(cs_mapAlerts);
        mapAlerts[alert.GetHash()] = alert;
    }
    void SetInvalidCheckpoint() {
        LOCK(Checkpoints::cs_hashSyncCheckpoint);
        // A non-zero hash is enough to raise the warning; it does not have to name a known block.
        Checkpoints::hashInvalidCheckpoint = uint256(42);
    }
    static void ExpectWarnings(const std::string& strStatusBar, const std::string& strRPC) {
        EXPECT_EQ(GetWarnings("statusbar"), strStatusBar);
        EXPECT_EQ(GetWarnings("rpc"), strRPC);
    }

private:
    std::string strSavedMisc_;
    uint256 hashSavedInvalid_;
    std::map<uint256, CAlert> mapSavedAlerts_;
    std::map<std::string, std::string> mapSavedArgs_;
};

}  // namespace

TEST_F(WarningsTest, NothingToReport) { ExpectWarnings("", ""); }

TEST_F(WarningsTest, SafeModeTestShowsOnlyInRpc) {
    mapArgs["-testsafemode"] = "1";
    ExpectWarnings("", "test");
    SetMiscWarning("Warning: clock");
    ExpectWarnings("Warning: clock", "test");
}

TEST_F(WarningsTest, MiscWarningShowsInTheStatusBarOnly) {
    SetMiscWarning("Warning: Please check that your computer's date and time are correct!");
    ExpectWarnings("Warning: Please check that your computer's date and time are correct!", "");
}

TEST_F(WarningsTest, AlertsReplaceLowerPriorities) {
    SetMiscWarning("clock");
    AddAlert(MakeAlert(1, 1000, "equal to misc"));
    ExpectWarnings("clock", "");  // equal priority does not replace
    // The misc warning ranks at 1000, so 1001 is the lowest priority that replaces it. Unlike the
    // misc warning, such an alert also fills the RPC text.
    AddAlert(MakeAlert(2, 1001, "urgent"));
    ExpectWarnings("urgent", "urgent");
}

TEST_F(WarningsTest, LowPriorityAlertStaysOutOfRpc) {
    // With no other warning set, 500 is enough for the status bar but too low for RPC.
    AddAlert(MakeAlert(1, 500, "minor"));
    ExpectWarnings("minor", "");
    mapArgs["-testsafemode"] = "1";
    ExpectWarnings("minor", "test");
}

TEST_F(WarningsTest, HighestPriorityWinsWhateverTheMapOrder) {
    // Hash order is arbitrary; the result must not depend on it.
    AddAlert(MakeAlert(1, 1500, "middle"));
    AddAlert(MakeAlert(2, 2500, "highest"));
    AddAlert(MakeAlert(3, 1200, "lowest"));
    ExpectWarnings("highest", "highest");
}

TEST_F(WarningsTest, InvalidCheckpointNeedsAnAlertAbove3000) {
    SetMiscWarning("clock");
    SetInvalidCheckpoint();
    ExpectWarnings(kCheckpointWarning, kCheckpointWarning);
    // The invalid checkpoint ranks at 3000 and hides the misc warning in both texts. An alert of
    // equal priority does not replace it; 3001 does.
    AddAlert(MakeAlert(1, 3000, "not enough"));
    ExpectWarnings(kCheckpointWarning, kCheckpointWarning);
    AddAlert(MakeAlert(2, 3001, "enough"));
    ExpectWarnings("enough", "enough");
}

TEST_F(WarningsTest, AlertsThatDoNotApplyAreIgnored) {
    // Each of the three fails for one reason only: its expiry, its version range or its user
    // agent. At priority 5000 any of them would show if that check were missing.
    CAlert expired = MakeAlert(1, 5000, "expired");
    expired.nExpiration = GetAdjustedTime() - 1;
    CAlert otherVersions = MakeAlert(2, 5000, "older versions");
    otherVersions.nMaxVer = PROTOCOL_VERSION - 1;
    CAlert otherAgent = MakeAlert(3, 5000, "other agent");
    otherAgent.setSubVer.insert("/other:1.0/");
    for (const CAlert& alert : {expired, otherVersions, otherAgent}) {
        CAlert keyed = alert;
        keyed.vchPayload.push_back((unsigned char)alert.nID);  // distinct hashes
        AddAlert(keyed);
    }
    ExpectWarnings("", "");
}

TEST_F(WarningsTest, InvalidArgumentStopsTheProcess) {
    // The call runs in a child process, so ending it does not end the test run. The pattern is a
    // regular expression, hence the escaped parentheses.
    EXPECT_DEATH(GetWarnings("gui"), "GetWarnings\\(\\) : invalid parameter");
}

TEST(Alert, AppliesToThisNodesVersionAndUserAgent) {
    const std::string strMe = FormatSubVersion(CLIENT_NAME, CLIENT_VERSION, {});
    EXPECT_EQ(strMe, "/ mosVantrel:3.0.0/");
    struct Case { int nMinVer, nMaxVer; std::vector<std::string> vSubVer; int64_t nExpiresIn; bool ok; };
    // Both version bounds are inclusive, and an empty agent set means every agent. Otherwise the
    // whole string must match, so the same client name with version 2.0.0 does not.
    const Case kCases[] = {
        {0, INT_MAX, {}, 1000, true},
        {PROTOCOL_VERSION, PROTOCOL_VERSION, {}, 1000, true},
        {PROTOCOL_VERSION + 1, INT_MAX, {}, 1000, false},
        {0, PROTOCOL_VERSION - 1, {}, 1000, false},
        {0, INT_MAX, {strMe}, 1000, true},
        {0, INT_MAX, {"/other:1.0/", strMe}, 1000, true},
        {0, INT_MAX, {"/ mosVantrel:2.0.0/"}, 1000, false},
        {0, INT_MAX, {}, 0, false},  // expires now
        {0, INT_MAX, {}, -10, false},
    };
    for (const auto& c : kCases) {
        CAlert alert;
        alert.nMinVer = c.nMinVer;
        alert.nMaxVer = c.nMaxVer;
        alert.setSubVer.insert(c.vSubVer.begin(), c.vSubVer.end());
        alert.nExpiration = GetAdjustedTime() + c.nExpiresIn;
        EXPECT_EQ(alert.AppliesToMe(), c.ok) << c.nMinVer << " " << c.nMaxVer << " " << c.nExpiresIn;
    }
}

TEST(Alert, CancelsByIdOrSetOnlyWhileInEffect) {
    CAlert canceller = MakeAlert(20, 1, "");
    // nCancel covers every ID up to and including 10, while setCancel adds single ones: 15 is
    // cancelled, 14 and 16 are not. The canceller's own ID 20 lies outside both.
    canceller.nCancel = 10;
    canceller.setCancel = {15};
    for (int nID : {1, 10, 15}) EXPECT_TRUE(canceller.Cancels(MakeAlert(nID, 1, ""))) << nID;
    for (int nID : {11, 14, 16, 20}) EXPECT_FALSE(canceller.Cancels(MakeAlert(nID, 1, ""))) << nID;
    canceller.nExpiration = GetAdjustedTime() - 1;
    // ID 1 was cancelled a moment ago; now that the canceller has expired, it cancels nothing.
    EXPECT_FALSE(canceller.Cancels(MakeAlert(1, 1, "")));
}

TEST(Alert, PayloadLayoutAndWireForm) {
    CAlert alert;
    alert.nRelayUntil = 0x0102030405060708LL;
    alert.nExpiration = 2;
    alert.nID = 3;
    alert.nCancel = 4;
    // The set sorts and drops the duplicate, so the bytes below show a count of 2, then 5 and 6.
    // In the same way "b", "a" is written as "a", "b".
    alert.setCancel = {6, 5, 5};
    alert.nMinVer = 7;
    alert.nMaxVer = 8;
    alert.setSubVer = {"b", "a"};
    alert.nPriority = 9;
    alert.strComment = "c";
    alert.strStatusBar = "s";
    alert.strReserved = "r";

    CDataStream ss(SERIAL_NETWORK, PROTOCOL_VERSION);
    ss << static_cast<const CUnsignedAlert&>(alert);
    // Integers are little-endian, which the eight distinct bytes of nRelayUntil make visible. Sets
    // and strings start with their length, so "c" becomes 0163. The leading 01000000 is nVersion,
    // which the test leaves at its default.
    EXPECT_EQ(HexStr(ss.begin(), ss.end()),
              "01000000" "0807060504030201" "0200000000000000" "03000000" "04000000"
              "02" "05000000" "06000000" "07000000" "08000000"
              "02" "0161" "0162" "09000000" "0163" "0173" "0172");

    CUnsignedAlert read;
    ss >> read;
    EXPECT_EQ(read.setCancel, alert.setCancel);
    EXPECT_EQ(read.setSubVer, alert.setSubVer);
    EXPECT_EQ(read.strReserved, "r");
    EXPECT_EQ(read.nRelayUntil, alert.nRelayUntil);

    // On the wire only the signed bytes and the signature travel.
    alert.vchPayload = {0xaa, 0xbb};
    alert.vchSignature = {0xcc};
    CDataStream wire(SERIAL_NETWORK, PROTOCOL_VERSION);
    wire << alert;
    EXPECT_EQ(HexStr(wire.begin(), wire.end()), "02aabb01cc");
    // The hash covers the payload alone, neither the signature nor the separate fields.
    EXPECT_EQ(alert.GetHash(), Hash256(alert.vchPayload.begin(), alert.vchPayload.end()));
}

TEST(Alert, NullAndDebugText) {
    CAlert alert;
    EXPECT_TRUE(alert.IsNull());
    EXPECT_EQ(alert.nVersion, 1);
    alert.nExpiration = 5;
    alert.setCancel = {1, 2};
    alert.setSubVer = {"/a/"};
    alert.strComment = "note";
    alert.strStatusBar = "text";
    EXPECT_FALSE(alert.IsNull());
    // Set members are each followed by a space, the last one included, and strReserved has no
    // line.
    EXPECT_EQ(alert.ToString(),
              "CAlert(\n"
              "    nVersion     = 1\n"
              "    nRelayUntil  = 0\n"
              "    nExpiration  = 5\n"
              "    nID          = 0\n"
              "    nCancel      = 0\n"
              "    setCancel    = 1 2 \n"
              "    nMinVer      = 0\n"
              "    nMaxVer      = 0\n"
              "    setSubVer    = \"/a/\" \n"
              "    nPriority    = 0\n"
              "    strComment   = \"note\"\n"
              "    strStatusBar = \"text\"\n"
              ")\n");
    alert.SetNull();
    EXPECT_TRUE(alert.IsNull());
    EXPECT_TRUE(alert.setCancel.empty());
    EXPECT_EQ(alert.nVersion, 1);
}

TEST(Alert, LookupByHashCopiesOrGivesAnEmptyAlert) {
    const CAlert alert = MakeAlert(77, 10, "stored");
    {
        LOCK(cs_mapAlerts);
        mapAlerts[alert.GetHash()] = alert;
    }
    EXPECT_EQ(CAlert::getAlertByHash(alert.GetHash()).strStatusBar, "stored");
    // An unknown hash gives a null alert, so callers test IsNull.
    EXPECT_TRUE(CAlert::getAlertByHash(uint256(1)).IsNull());
    LOCK(cs_mapAlerts);
    // No fixture restores mapAlerts for this test, so it removes its own entry.
    mapAlerts.erase(alert.GetHash());
}
