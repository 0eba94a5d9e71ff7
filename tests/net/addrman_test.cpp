/*
 * Drives the address manager through its public calls and checks the entries, counters and bucket
 * lists it reports afterwards. Most tests add addresses told by a source, promote or attempt some,
 * then read a copy of the entry with GetEntry and compare it with what the buckets hold. Such a
 * copy does not follow later changes, so it is fetched again after each step under test. Check()
 * returning 0 is the common test that the tables still agree with each other. The mocked clock
 * stands at kNow unless a test moves it, and the AddrInfo tests hand the time in directly.
 */
#include <gtest/gtest.h>

#include <random>
#include <set>
#include <string>
#include <vector>

#include "net/addr_util.h"
#include "net/addrman.h"
#include "net/netbase.h"
#include "support/timedata.h"

namespace {

const int64_t kNow = 1700000000;

using ::Addr;
// The using-declaration above is needed because this overload would otherwise hide the global
// Addr, and the two-argument call in its body would not compile.
CAddress Addr(const std::string& text) { return Addr(text, kNow); }

// The k-th first octet that gives routable addresses (2, 3, ... skipping 10 and 127).
int RoutableOctet(int k) {
    // The second test looks at the value already shifted by the first, so the order matters. k = 7
    // gives 9, k = 8 gives 11, k = 123 gives 126 and k = 124 gives 128. The largest k used below,
    // 199, gives 203.
    int octet = 2 + k;
    if (octet >= 10) octet++;
    if (octet >= 127) octet++;
    return octet;
}

// The time is put back after each test because the clock outlives the fixture: the random run
// moves it far ahead, and a later test would otherwise start from there.
class AddrManTest : public ::testing::Test {
protected:
    void SetUp() override { SetMockTime(kNow); }
    void TearDown() override { SetMockTime(0); }

    // Number of new buckets that hold the entry's id.
    static int BucketsHolding(CAddrMan& am, int nId) {
        // Counts by walking the buckets, independently of the entry's own nRefCount, so comparing
        // the two shows whether the counter is true. An id listed twice in one bucket would count
        // twice.
        int n = 0;
        for (int b = 0; b < ADDRMAN_NEW_BUCKET_COUNT; b++) {
            for (int id : am.GetNewBucketIds(b)) n += id == nId ? 1 : 0;
        }
        return n;
    }
};

TEST_F(AddrManTest, UnroutableAddressesAreRefused) {
    CAddrMan am;
    // The source is a routable address, so a refusal can only come from the address being told.
    for (const char* text : {"10.1.2.3", "127.0.0.1", "192.168.1.1", "169.254.1.1", "::1", "fe80::1"}) {
        EXPECT_FALSE(am.Add(Addr(text), CNetAddr("5.5.5.5"))) << text;
    }
    EXPECT_EQ(am.size(), 0);
    EXPECT_EQ(am.Check(), 0);
}

TEST_F(AddrManTest, FirstAddCreatesOneEntryInOneBucketAndARepeatChangesNothing) {
    CAddrMan am;
    const CAddress addr = Addr("1.2.3.4");
    EXPECT_TRUE(am.Add(addr, CNetAddr("5.5.5.5")));
    EXPECT_EQ(am.size(), 1);
    EXPECT_EQ(am.GetNewCount(), 1);
    EXPECT_EQ(am.GetTriedCount(), 0);
    const int nId = am.GetId(addr);
    ASSERT_GE(nId, 0);
    EXPECT_EQ(BucketsHolding(am, nId), 1);
    CAddrInfo info;
    ASSERT_TRUE(am.GetEntry(addr, info));
    // The reference count is the number of new buckets holding the entry. As the only entry it
    // also has the first random position, 0.
    EXPECT_EQ(info.nRefCount, 1);
    EXPECT_EQ(info.nRandomIndex, 0);

    EXPECT_FALSE(am.Add(addr, CNetAddr("5.5.5.5"))) << "not newer";
    EXPECT_FALSE(am.Add(addr, CNetAddr("6.6.6.6"))) << "not newer, whatever the source";
    EXPECT_EQ(am.size(), 1);
    EXPECT_EQ(BucketsHolding(am, nId), 1);
    EXPECT_EQ(am.Check(), 0);
}

TEST_F(AddrManTest, AddAppliesThePenaltyAndMergesServiceBits) {
    CAddrMan am;
    CAddress addr = Addr("1.2.3.4", kNow - 100);
    addr.nServiceFlags = 1;
    ASSERT_TRUE(am.Add(addr, CNetAddr("5.5.5.5"), 7200));
    CAddrInfo info;
    ASSERT_TRUE(am.GetEntry(addr, info));
    // The penalty is taken off the told time: 100 s old and 7200 s of penalty make the entry 7300
    // s old.
    EXPECT_EQ(info.nSeenTime, kNow - 100 - 7200);
    EXPECT_EQ(info.addrSource, CNetAddr("5.5.5.5"));

    // Heard again long after: the stored time moves up, the service bits add up.
    CAddress later = Addr("1.2.3.4", kNow);
    // Bit 4 differs from the stored bit 1, so merging gives 5, while overwriting would give 4.
    later.nServiceFlags = 4;
    am.Add(later, CNetAddr("5.5.5.5"));
    ASSERT_TRUE(am.GetEntry(addr, info));
    EXPECT_EQ(info.nSeenTime, kNow);
    EXPECT_EQ(info.nServiceFlags, 5u);

    // A time penalty never takes the time below zero.
    ASSERT_TRUE(am.Add(Addr("1.2.3.5", 50), CNetAddr("5.5.5.5"), 7200));
    // 50 - 7200 would be -7150; the stored time stops at 0 instead.
    ASSERT_TRUE(am.GetEntry(CNetAddr("1.2.3.5"), info));
    EXPECT_EQ(info.nSeenTime, 0u);
    EXPECT_EQ(am.Check(), 0);
}

// A known address told again by peers of other groups: copy k+1 is taken with chance
// 1 / 2^k, so reaching copy k+1 takes 2^k tellings on average; never more than four copies.
TEST_F(AddrManTest, FurtherCopiesGetRarerAndStopAtFour) {
    const int nRuns = 200;
    // Index k sums, over the runs, the tellings made while the entry had k copies; index 0 stays
    // unused.
    double vAttempts[4] = {0, 0, 0, 0};
    for (int run = 0; run < nRuns; run++) {
        CAddrMan am;
        const CNetAddr addrNet("1.2.3.4");
        int64_t nTime = kNow - 100000;
        ASSERT_TRUE(am.Add(Addr("1.2.3.4", nTime), CNetAddr("3.0.0.1")));
        int nSource = 1;
        int nCopies = 1;
        CAddrInfo info;
        while (nCopies < 4) {
            // Each telling must be newer than the last, since one that is not newer is refused
            // whatever its source. Starting 100,000 s in the past leaves room to count upwards.
            nTime++;
            am.Add(Addr("1.2.3.4", nTime), CNetAddr("3." + std::to_string(nSource % 256) + "." +
                                                    std::to_string(nSource / 256) + ".1"));
            nSource++;
            // Counted before nCopies is read again, so the telling that brings a new copy still
            // belongs to the count it started from.
            vAttempts[nCopies]++;
            ASSERT_TRUE(am.GetEntry(addrNet, info));
            nCopies = info.nRefCount;
            // Ends the loop if copies stop coming, and keeps the third octet of the source below
            // 256.
            ASSERT_LT(nSource, 60000);
        }
        ASSERT_EQ(BucketsHolding(am, am.GetId(addrNet)), 4);
        // Fifty newer tellings from fifty further groups: with four copies held, none may add a
        // fifth.
        for (int n = 0; n < 50; n++) {
            nTime++;
            am.Add(Addr("1.2.3.4", nTime), CNetAddr("4." + std::to_string(n) + ".0.1"));
        }
        ASSERT_TRUE(am.GetEntry(addrNet, info));
        EXPECT_EQ(info.nRefCount, 4);
        EXPECT_EQ(am.Check(), 0);
    }
    // Means of geometric draws with p = 1/2, 1/4, 1/8 (a few per cent lower where a new
    // source happens to map to a bucket that already holds the entry).
    EXPECT_NEAR(vAttempts[1] / nRuns, 2.0, 0.6);
    // Over 200 runs the standard errors of the three means are about 0.10, 0.24 and 0.53, so each
    // tolerance is more than five of them wide.
    EXPECT_NEAR(vAttempts[2] / nRuns, 4.0, 1.3);
    EXPECT_NEAR(vAttempts[3] / nRuns, 8.0, 2.8);
}

TEST_F(AddrManTest, GoodMovesToTriedOnlyForTheKnownPort) {
    CAddrMan am;
    const CAddress addr = Addr("1.2.3.4");
    ASSERT_TRUE(am.Add(addr, CNetAddr("5.5.5.5")));

    am.Good(CService(CNetAddr("1.2.3.4"), 1234), kNow + 10);
    CAddrInfo info;
    ASSERT_TRUE(am.GetEntry(addr, info));
    EXPECT_FALSE(info.fIsTried) << "another port is another service";
    EXPECT_EQ(info.nLastSuccessTime, 0);
    am.Attempt(CService(CNetAddr("1.2.3.4"), 1234), kNow + 10);
    ASSERT_TRUE(am.GetEntry(addr, info));
    EXPECT_EQ(info.nAttemptCount, 0);

    // The attempt comes first so that the entry has a failure count of 1 and an older attempt
    // time; the values checked below then show that Good resets the one and overwrites the other.
    am.Attempt(addr, kNow + 5);
    am.Good(addr, kNow + 10);
    ASSERT_TRUE(am.GetEntry(addr, info));
    EXPECT_TRUE(info.fIsTried);
    // A tried entry is held by no new bucket, so its reference count drops to 0.
    EXPECT_EQ(info.nRefCount, 0);
    EXPECT_EQ(info.nLastSuccessTime, kNow + 10);
    EXPECT_EQ(info.nLastAttempt, kNow + 10);
    EXPECT_EQ(info.nSeenTime, kNow + 10);
    EXPECT_EQ(info.nAttemptCount, 0);
    EXPECT_EQ(am.GetNewCount(), 0);
    EXPECT_EQ(am.GetTriedCount(), 1);
    EXPECT_EQ(BucketsHolding(am, am.GetId(addr)), 0);
    const std::vector<int> vTried = am.GetTriedBucketIds(info.GetTriedBucket(am.GetBucketKey()));
    EXPECT_EQ(std::count(vTried.begin(), vTried.end(), am.GetId(addr)), 1);

    // Again: only the times move.
    am.Good(addr, kNow + 20);
    ASSERT_TRUE(am.GetEntry(addr, info));
    EXPECT_EQ(info.nLastSuccessTime, kNow + 20);
    EXPECT_EQ(am.GetTriedCount(), 1);
    EXPECT_EQ(am.GetNewCount(), 0);

    // A tried address heard of again is not put back into new.
    EXPECT_FALSE(am.Add(Addr("1.2.3.4", kNow + 100000), CNetAddr("6.6.6.6")));
    EXPECT_EQ(am.GetNewCount(), 0);
    EXPECT_EQ(am.Check(), 0);
}

TEST_F(AddrManTest, AttemptAndConnectedUpdateTheEntry) {
    CAddrMan am;
    const CAddress addr = Addr("1.2.3.4", kNow - 5000);
    ASSERT_TRUE(am.Add(addr, CNetAddr("5.5.5.5")));
    am.Attempt(addr, kNow);
    am.Attempt(addr, kNow + 1);
    CAddrInfo info;
    ASSERT_TRUE(am.GetEntry(addr, info));
    EXPECT_EQ(info.nAttemptCount, 2);
    EXPECT_EQ(info.nLastAttempt, kNow + 1);

    am.Connected(addr, kNow - 5000 + 1200);  // not more than 20 minutes later: kept
    ASSERT_TRUE(am.GetEntry(addr, info));
    EXPECT_EQ(info.nSeenTime, kNow - 5000);
    // One second past the 20 minutes is enough, and the time handed in is then stored as it is.
    am.Connected(addr, kNow - 5000 + 1201);
    ASSERT_TRUE(am.GetEntry(addr, info));
    EXPECT_EQ(info.nSeenTime, kNow - 5000 + 1201);
    EXPECT_EQ(am.Check(), 0);
}

// A single address group reaches only four tried buckets: 300 of them overflow those.
TEST_F(AddrManTest, FullTriedBucketsSendTheirVictimBackToNew) {
    CAddrMan am;
    const int nAddrs = 300;
    for (int i = 0; i < nAddrs; i++) {
        ASSERT_TRUE(am.Add(Addr(InGroup(1, 2, i)), CNetAddr(InGroup(2, i % 200, 0))));
    }
    // Read back instead of assumed to be 300, because a full new bucket may drop an entry while
    // the addresses go in.
    const int nStored = am.size();
    std::set<int> setTriedBuckets;
    int64_t nTime = kNow;
    for (int i = 0; i < nAddrs; i++) {
        CAddrInfo info;
        if (!am.GetEntry(CNetAddr(InGroup(1, 2, i)), info)) continue;  // shrunk away meanwhile
        am.Good(info, ++nTime);
        ASSERT_EQ(am.Check(), 0) << "after Good " << i;
        ASSERT_EQ(am.GetNewCount() + am.GetTriedCount(), am.size());
        // The copy was read before Good, but the tried bucket follows from the address and the
        // key, which Good leaves alone.
        setTriedBuckets.insert(info.GetTriedBucket(am.GetBucketKey()));
    }
    EXPECT_LE(setTriedBuckets.size(), 4u);
    EXPECT_LE(am.GetTriedCount(), 4 * ADDRMAN_TRIED_BUCKET_SIZE);
    EXPECT_EQ(am.size(), nStored) << "evictions move entries, they delete none";
    // The victims are new again, each in exactly one bucket.
    int nVictims = 0;
    for (int i = 0; i < nAddrs; i++) {
        CAddrInfo info;
        if (!am.GetEntry(CNetAddr(InGroup(1, 2, i)), info) || info.fIsTried) continue;
        nVictims++;
        EXPECT_EQ(info.nRefCount, 1);
        EXPECT_EQ(BucketsHolding(am, am.GetId(info)), 1);
    }
    // The victims found by address must be the whole new table, so the counter and the entries
    // agree.
    EXPECT_EQ(nVictims, am.GetNewCount());
    EXPECT_GT(nVictims, 0);
}

// Times are ages before kNow, so a negative nSeenAgo lies in the future. Only in the two fields
// after it does -1 mean never, which is stored as time 0.
struct TerribleCase {
    const char* label;
    int64_t nSeenAgo;      // now - nSeenTime; a huge value stands for nSeenTime 0
    int64_t nLastAttemptAgo;  // -1: never
    int64_t nSuccessAgo;   // -1: never
    int nAttempts;
    bool terrible;
};

TEST(AddrInfo, IsTerribleRules) {
    const int64_t kNever = -1;
    // Most cases stand in pairs on either side of a limit: 60 and 61 s since the attempt, 600 and
    // 660 s ahead, 30 days and a second more, two and three failures, nine and ten. The second
    // pair member differs in that one value, so a shifted limit fails a single row. An attempt
    // within the last minute shields even an entry with seen time 0.
    const TerribleCase cases[] = {
        {"fresh", 100, kNever, kNever, 0, false},
        {"seen time 0", kNow, kNever, kNever, 0, true},
        {"seen time 0 but tried a minute ago", kNow, 60, kNever, 0, false},
        {"tried 61 s ago, seen time 0", kNow, 61, kNever, 0, true},
        {"seen 11 minutes in the future", -660, kNever, kNever, 0, true},
        {"seen 10 minutes in the future", -600, kNever, kNever, 0, false},
        {"seen 30 days ago", 30 * 86400, kNever, kNever, 0, false},
        {"seen 30 days and a second ago", 30 * 86400 + 1, kNever, kNever, 0, true},
        {"three failures, never succeeded", 100, 3600, kNever, 3, true},
        {"two failures, never succeeded", 100, 3600, kNever, 2, false},
        {"ten failures, success 8 days ago", 100, 3600, 8 * 86400, 10, true},
        {"ten failures, success 6 days ago", 100, 3600, 6 * 86400, 10, false},
        {"nine failures, success 8 days ago", 100, 3600, 8 * 86400, 9, false},
    };
    for (const auto& c : cases) {
        CAddrInfo info(Addr("1.2.3.4", kNow - c.nSeenAgo), CNetAddr("5.5.5.5"));
        info.nLastAttempt = c.nLastAttemptAgo == kNever ? 0 : kNow - c.nLastAttemptAgo;
        info.nLastSuccessTime = c.nSuccessAgo == kNever ? 0 : kNow - c.nSuccessAgo;
        info.nAttemptCount = c.nAttempts;
        EXPECT_EQ(info.IsTerrible(kNow), c.terrible) << c.label;
    }
}

TEST(AddrInfo, ChanceFallsWithAgeRecentAttemptsAndFailures) {
    CAddrInfo info(Addr("1.2.3.4", kNow), CNetAddr("5.5.5.5"));
    EXPECT_DOUBLE_EQ(info.GetChance(kNow), 1.0);
    // Ten minutes of age halve the chance.
    EXPECT_DOUBLE_EQ(info.GetChance(kNow + 600), 0.5);
    info.nLastAttempt = kNow - 599;
    // An attempt less than ten minutes ago cuts the chance to a hundredth; at exactly 600 s, as
    // set next, that cut is gone.
    EXPECT_DOUBLE_EQ(info.GetChance(kNow), 0.01);
    info.nLastAttempt = kNow - 600;
    info.nAttemptCount = 2;
    // Each failure divides the chance by 1.5, and two of them by 1.5 * 1.5 = 2.25.
    EXPECT_DOUBLE_EQ(info.GetChance(kNow), 1.0 / 2.25);
    // Thousands of failures: tiny, but never zero.
    info.nAttemptCount = 1000000;
    // 1.5 to the power of -1,000,000 is far below the smallest double, so a plain product would be
    // exactly 0 here.
    EXPECT_GT(info.GetChance(kNow + 100000000), 0.0);
}

TEST_F(AddrManTest, SelectOnEmptyAndOneSidedTables) {
    CAddrMan am;
    const CAddress none = am.Select(50);
    EXPECT_FALSE(none.IsValid());
    EXPECT_EQ(none.GetPort(), 0);

    ASSERT_TRUE(am.Add(Addr("1.2.3.4"), CNetAddr("5.5.5.5")));
    ASSERT_TRUE(am.Add(Addr("1.3.3.4"), CNetAddr("5.5.5.5")));
    // A bias of 0 gives all the weight to the tried table, which is empty here; Select must still
    // find a new entry.
    for (int bias : {0, 10, 50, 90, 100}) {
        const CAddress sel = am.Select(bias);
        EXPECT_TRUE(sel == Addr("1.2.3.4") || sel == Addr("1.3.3.4")) << bias;
    }

    // Only tried entries; a bias of 100 asks for the empty new table.
    am.Good(Addr("1.2.3.4"), kNow);
    am.Good(Addr("1.3.3.4"), kNow);
    ASSERT_EQ(am.GetNewCount(), 0);
    for (int bias : {0, 90, 100}) EXPECT_TRUE(am.Select(bias).IsValid()) << bias;
}

// An entry that failed so often that its chance would round to zero must still end the
// selection loop (the manager's lock is held meanwhile).
TEST_F(AddrManTest, SelectEndsForAnEntryWithCountlessFailures) {
    CAddrMan am;
    // Seen time 1, attempts at the present moment and 5000 failures lower the chance by age, by
    // recency and by count together. Some 1,840 divisions by 1.5 already take a double to zero.
    const CAddress addr = Addr("1.2.3.4", 1);
    ASSERT_TRUE(am.Add(addr, CNetAddr("5.5.5.5")));
    for (int i = 0; i < 5000; i++) am.Attempt(addr, kNow);
    const CAddress sel = am.Select(50);
    EXPECT_EQ(sel, addr);
}

TEST_F(AddrManTest, GetAddrReturnsTwentyThreePercentUpTo2500) {
    struct Case { int nEntries; size_t nExpected; };
    // The share is cut to a whole number: 4 * 23 / 100 gives 0, and 434 * 23 / 100 = 99.82 gives
    // 99, where rounding would give 100.
    for (const Case c : {Case{4, 0}, Case{100, 23}, Case{434, 99}}) {
        CAddrMan am;
        // Many address and source groups spread the entries over the new buckets; if one
        // overflowed and dropped an entry, the size check below would fail.
        for (int i = 0; i < c.nEntries; i++) ASSERT_TRUE(am.Add(Addr(InGroup(RoutableOctet(i % 50), 7, i)), CNetAddr(InGroup(9, i % 100, 0))));
        ASSERT_EQ(am.size(), c.nEntries);
        const std::vector<CAddress> vAddr = am.GetAddr();
        EXPECT_EQ(vAddr.size(), c.nExpected) << c.nEntries;
        std::set<CAddress> setDistinct(vAddr.begin(), vAddr.end());
        EXPECT_EQ(setDistinct.size(), vAddr.size());
        EXPECT_EQ(am.Check(), 0);
    }

    // Above 10,870 entries the cap of 2500 applies.
    CAddrMan am;
    for (int i = 0; i < 13000; i++) am.Add(Addr(InGroup(RoutableOctet(i % 200), 7, i)), CNetAddr(InGroup(9, i % 250, 0)));
    // 10,870 is the first size whose 23 % reaches 2500 (250,010 / 100). The adds are not asserted,
    // as full buckets may drop entries; 13,000 kept entries would give 2990 without the cap.
    ASSERT_GT(am.size(), 10870);
    EXPECT_EQ(am.GetAddr().size(), 2500u);
    EXPECT_EQ(am.Check(), 0);
}

// A long random run over a small address space (one address group told by four source
// groups), so that new buckets fill and shrink, tried buckets fill and evict, and entries
// are deleted; every invariant is checked after every operation.
TEST_F(AddrManTest, InvariantsHoldThroughoutARandomRun) {
    CAddrMan am;
    std::mt19937 rng(12345);
    // Gives 0 to n - 1; n must be above zero.
    auto pick = [&](int n) { return static_cast<int>(rng() % static_cast<unsigned>(n)); };
    int64_t nTime = kNow;
    // 700 addresses of one group, told by only four source groups, crowd into few buckets, which
    // is what makes them overflow.
    auto randomAddr = [&] { return InGroup(20, 1, pick(700)); };
    auto randomSource = [&] { return CNetAddr(InGroup(40 + pick(4), 1, pick(100))); };
    int nSelected = 0;
    size_t nLargestNew = 0;
    size_t nLargestTried = 0;
    // The bucket key is random, so how soon a bucket fills varies: the run goes on past 6,000
    // steps until a new and a tried bucket have each been full once.
    auto bothFilled = [&] {
        return nLargestNew == static_cast<size_t>(ADDRMAN_NEW_BUCKET_SIZE) &&
               nLargestTried == static_cast<size_t>(ADDRMAN_TRIED_BUCKET_SIZE);
    };
    for (int step = 0; step < 40000 && (step < 6000 || !bothFilled()); step++) {
        // About one step in a hundred moves the clock on by up to four days. Over 6,000 steps that
        // adds up to some 120 days, so stored entries grow past the 30-day limit.
        if (pick(100) == 0) SetMockTime(nTime += pick(4 * 86400));
        const int op = pick(100);
        const std::string text = randomAddr();
        // One call in twenty uses another port, so Good, Attempt and Connected also meet entries
        // whose port does not match.
        const unsigned short nPort = pick(20) == 0 ? 1234 : 56740;
        if (op < 55) {
            // Ages reach 40 days, so about a quarter of these addresses are past the 30-day limit
            // when they arrive.
            am.Add(Addr(text, nTime - pick(40 * 86400), nPort), randomSource(), pick(2) ? 0 : 7200);
        } else if (op < 60) {
            std::vector<CAddress> vAddr;
            for (int i = 0; i < 10; i++) vAddr.push_back(Addr(randomAddr(), nTime - pick(86400)));
            am.Add(vAddr, randomSource(), 7200);
        } else if (op < 75) {
            am.Good(CService(CNetAddr(text), nPort), nTime);
        } else if (op < 85) {
            am.Attempt(CService(CNetAddr(text), nPort), nTime);
        } else if (op < 90) {
            am.Connected(CService(CNetAddr(text), nPort), nTime);
        } else if (op < 97) {
            // The bias runs from 10 to 90. An invalid result is not a failure, since the tables
            // may still be empty.
            if (am.Select(10 + pick(81)).IsValid()) nSelected++;
        } else {
            am.GetAddr();
        }
        ASSERT_EQ(am.Check(), 0) << "step " << step << " op " << op;
        // Walking every bucket is costly, so it is done on each 50th step. The largest sizes are
        // kept, so a bucket that shrinks later still counts as having been full.
        if (step % 50 == 0) {
            for (int b = 0; b < ADDRMAN_NEW_BUCKET_COUNT; b++)
                nLargestNew = std::max(nLargestNew, am.GetNewBucketIds(b).size());
            for (int b = 0; b < ADDRMAN_TRIED_BUCKET_COUNT; b++)
                nLargestTried = std::max(nLargestTried, am.GetTriedBucketIds(b).size());
        }
    }
    // Without a full bucket of each kind the run would not have reached the evictions, and its
    // passing checks would say little about them.
    EXPECT_EQ(nLargestNew, static_cast<size_t>(ADDRMAN_NEW_BUCKET_SIZE)) << "new buckets never filled";
    EXPECT_EQ(nLargestTried, static_cast<size_t>(ADDRMAN_TRIED_BUCKET_SIZE)) << "tried buckets never filled";
    EXPECT_GT(am.GetTriedCount(), 100);
    EXPECT_GT(am.GetNewCount(), 100);
    EXPECT_GT(nSelected, 0);
}

}  // namespace
