// The address manager's evictions and its table choice: a full new bucket drops a terrible
// entry before a random one; a full tried bucket evicts the oldest success among the four
// entries it draws, and the victim goes back to the new bucket of its own source; Select
// picks a table in proportion to the square roots of the table sizes, weighted by the bias.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "net/addr_util.h"
#include "net/addrman.h"
#include "support/timedata.h"

namespace {

const int64_t kNow = 1700000000;


class AddrManEviction : public ::testing::Test {
protected:
    void SetUp() override { SetMockTime(kNow); }
    void TearDown() override { SetMockTime(0); }
};

// One group told by one source always lands in one new bucket.
TEST_F(AddrManEviction, FullNewBucketDropsATerribleEntryFirst) {
    CAddrMan am;
    const CNetAddr source("5.5.5.5");
    const int nTerrible = 40;
    for (int i = 0; i < ADDRMAN_NEW_BUCKET_SIZE; i++)
        ASSERT_TRUE(am.Add(Addr(InGroup(1, 2, i), i == nTerrible ? kNow : kNow - 5000 + i), source)) << i;
    CAddrInfo info;
    ASSERT_TRUE(am.GetEntry(CNetAddr(InGroup(1, 2, 0)), info));
    const int nBucket = info.GetNewBucket(am.GetBucketKey());
    ASSERT_EQ(am.GetNewBucketIds(nBucket).size(), static_cast<size_t>(ADDRMAN_NEW_BUCKET_SIZE));

    // Three failed attempts, two minutes ago, and never a success: terrible, although it is
    // the most recently seen entry and so never the oldest of a random draw.
    for (int i = 0; i < 3; i++) am.Attempt(Addr(InGroup(1, 2, nTerrible), kNow), kNow - 120);
    ASSERT_TRUE(am.GetEntry(CNetAddr(InGroup(1, 2, nTerrible)), info));
    ASSERT_TRUE(info.IsTerrible(kNow));

    ASSERT_TRUE(am.Add(Addr(InGroup(1, 2, ADDRMAN_NEW_BUCKET_SIZE), kNow), source));
    EXPECT_EQ(am.GetId(CNetAddr(InGroup(1, 2, nTerrible))), -1) << "the terrible entry goes";
    for (int i = 0; i <= ADDRMAN_NEW_BUCKET_SIZE; i++)
        if (i != nTerrible) {
            EXPECT_NE(am.GetId(CNetAddr(InGroup(1, 2, i))), -1) << i;
        }
    EXPECT_EQ(am.size(), ADDRMAN_NEW_BUCKET_SIZE);
    EXPECT_EQ(am.Check(), 0);
}

// 300 addresses of one group reach at most four tried buckets, so promoting them all evicts
// many times. Each source group differs, so each entry has a new bucket of its own source.
TEST_F(AddrManEviction, TriedVictimIsTheOldestSuccessOfFourDrawsAndReturnsToItsSourcesBucket) {
    CAddrMan am;
    const int nAddrs = 300;
    for (int i = 0; i < nAddrs; i++) ASSERT_TRUE(am.Add(Addr(InGroup(1, 2, i), kNow), CNetAddr(InGroup(2, i % 200, 0))));
    const std::vector<unsigned char> key = am.GetBucketKey();
    int nEvictions = 0;
    for (int i = 0; i < nAddrs; i++) {
        CAddrInfo info;
        if (!am.GetEntry(CNetAddr(InGroup(1, 2, i)), info) || info.fIsTried) continue;
        const int nId = am.GetId(info);
        const int nTried = info.GetTriedBucket(key);
        const std::vector<int> vBefore = am.GetTriedBucketIds(nTried);
        am.Good(info, kNow + 1 + i);  // later promotions have later successes
        if (vBefore.size() < static_cast<size_t>(ADDRMAN_TRIED_BUCKET_SIZE)) continue;

        nEvictions++;
        const std::vector<int> vAfter = am.GetTriedBucketIds(nTried);
        ASSERT_EQ(vAfter.size(), vBefore.size());
        // The promoted entry took the victim's place among the first four: those are the draws.
        const auto itPromoted = std::find(vAfter.begin(), vAfter.begin() + 4, nId);
        ASSERT_NE(itPromoted, vAfter.begin() + 4) << "promotion " << i;
        int nVictim = -1;
        for (int id : vBefore)
            if (std::find(vAfter.begin(), vAfter.end(), id) == vAfter.end()) nVictim = id;
        ASSERT_NE(nVictim, -1);
        CAddrInfo victim;
        std::string strVictim;
        for (int j = 0; j < nAddrs && strVictim.empty(); j++)
            if (am.GetId(CNetAddr(InGroup(1, 2, j))) == nVictim) strVictim = InGroup(1, 2, j);
        ASSERT_TRUE(am.GetEntry(CNetAddr(strVictim), victim));
        for (auto it = vAfter.begin(); it != vAfter.begin() + 4; ++it) {
            if (it == itPromoted) continue;
            CAddrInfo drawn;
            for (int j = 0; j < nAddrs; j++) {
                if (am.GetId(CNetAddr(InGroup(1, 2, j))) == *it) {
                    ASSERT_TRUE(am.GetEntry(CNetAddr(InGroup(1, 2, j)), drawn));
                }
            }
            EXPECT_LT(victim.nLastSuccessTime, drawn.nLastSuccessTime) << "promotion " << i;
        }
        // Back in the new table, in the bucket of its own source.
        EXPECT_FALSE(victim.fIsTried);
        EXPECT_EQ(victim.nRefCount, 1);
        const std::vector<int> vNew = am.GetNewBucketIds(victim.GetNewBucket(key));
        EXPECT_NE(std::find(vNew.begin(), vNew.end(), nVictim), vNew.end()) << "promotion " << i;
    }
    EXPECT_GT(nEvictions, 10);
    EXPECT_EQ(am.Check(), 0);
}

// Counts how often Select returns a tried entry; the bounds lie six standard deviations or
// more from the expected share, so they fail by chance less than once in 10^8 runs.
TEST_F(AddrManEviction, SelectWeighsTheTablesBySquareRootsAndTheBias) {
    struct Case {
        int nTried, nNew, nBias, nDraws;
        int nMinNew, nMaxNew;  // expected new share: sqrt(n) * bias against sqrt(t) * (100 - bias)
    };
    const Case cases[] = {
        {1, 1, 10, 2000, 120, 290},    // 10 %: mean 200
        {1, 1, 90, 2000, 1710, 1880},  // 90 %: mean 1800
        {4, 1, 50, 3000, 850, 1150},   // 1 / 3: mean 1000 (without the roots it would be 600)
    };
    for (const Case& c : cases) {
        CAddrMan am;
        for (int i = 0; i < c.nTried; i++) {
            const CAddress addr = Addr(InGroup(3, i + 1, 0), kNow - 1000);
            ASSERT_TRUE(am.Add(addr, CNetAddr("5.5.5.5")));
            am.Good(addr, kNow - 1000);
        }
        for (int i = 0; i < c.nNew; i++) ASSERT_TRUE(am.Add(Addr(InGroup(4, i + 1, 0), kNow - 1000), CNetAddr("5.5.5.5")));
        ASSERT_EQ(am.GetTriedCount(), c.nTried);
        ASSERT_EQ(am.GetNewCount(), c.nNew);
        int nNewPicked = 0;
        for (int i = 0; i < c.nDraws; i++) {
            CAddrInfo info;
            ASSERT_TRUE(am.GetEntry(am.Select(c.nBias), info));
            nNewPicked += info.fIsTried ? 0 : 1;
        }
        EXPECT_GE(nNewPicked, c.nMinNew) << c.nTried << "/" << c.nNew << " bias " << c.nBias;
        EXPECT_LE(nNewPicked, c.nMaxNew) << c.nTried << "/" << c.nNew << " bias " << c.nBias;
    }
}

}  // namespace
