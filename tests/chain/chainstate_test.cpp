/*
 * Pins the starting values of the chain globals and the network constants. A snapshot taken during
 * static initialisation serves the scalar defaults, so those checks do not depend on what other
 * tests did before. The container and parameter tests read the live globals instead, and so rely
 * on every test that changes them putting them back. The test-network case does that itself for
 * the three values it saves.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "chain/chainstate.h"
#include "support/bignum.h"

namespace {

// The state as static initialisation leaves it, captured before any test can change it.
// These globals are constant-initialised, so reading them from another unit's dynamic
// initialiser is well defined.
struct InitialState {
    // The leading :: is essential: inside the struct the plain name means the member, which would
    // then be initialised from itself.
    int nBestHeight = ::nBestHeight;
    const CBlockIndex* pindexBest = ::pindexBest;
    const CBlockIndex* pindexGenesisBlock = ::pindexGenesisBlock;
    int64_t nTimeBestReceived = ::nTimeBestReceived;
    unsigned int nTransactionsUpdated = ::nTransactionsUpdated;
    unsigned int nCurrentBlockFile = ::nCurrentBlockFile;
    bool fUseFastIndex = ::fUseFastIndex;
    int64_t nTransactionFee = ::nTransactionFee;
    int64_t nReserveBalance = ::nReserveBalance;
    int64_t nMinimumInputValue = ::nMinimumInputValue;
    unsigned int nStakeMinAge = ::nStakeMinAge;
    int nCoinbaseMaturity = ::nCoinbaseMaturity;
};
// Built before main runs, hence before the first test body.
const InitialState kInitial;

// Shifting 256 one bits right by n leaves 2^(256-n) - 1, so 24 gives a limit with its top 24 bits
// clear.
CBigNum AllOnesShiftedRight(unsigned int nBits) { return CBigNum(~uint256(0) >> nBits); }

}  // namespace

TEST(ChainState, StartsWithoutAChain) {
    EXPECT_EQ(kInitial.nBestHeight, -1);
    EXPECT_EQ(kInitial.pindexBest, nullptr);
    EXPECT_EQ(kInitial.pindexGenesisBlock, nullptr);
    EXPECT_EQ(kInitial.nTimeBestReceived, 0);
    EXPECT_EQ(kInitial.nTransactionsUpdated, 0u);
    EXPECT_EQ(kInitial.nCurrentBlockFile, 1u);
    EXPECT_TRUE(kInitial.fUseFastIndex);
    EXPECT_EQ(kInitial.nTransactionFee, 10000);
    EXPECT_EQ(kInitial.nReserveBalance, 0);
    EXPECT_EQ(kInitial.nMinimumInputValue, 0);
    EXPECT_EQ(kInitial.nStakeMinAge, 86400u);
    EXPECT_EQ(kInitial.nCoinbaseMaturity, 10);
}

TEST(ChainState, ContainersAndHashesStartEmpty) {
    // Chain tests that fill the process-wide state clear it again before they end.
    LOCK(cs_main);
    EXPECT_TRUE(mapBlockIndex.empty());
    EXPECT_TRUE(setStakeSeen.empty());
    EXPECT_TRUE(mapOrphanBlocks.empty());
    EXPECT_TRUE(mapOrphanBlocksByPrev.empty());
    EXPECT_TRUE(setStakeSeenOrphan.empty());
    EXPECT_TRUE(mapOrphanTransactions.empty());
    EXPECT_TRUE(mapOrphanTransactionsByPrev.empty());
    EXPECT_EQ(hashBestChain, uint256(0));
    EXPECT_EQ(nBestChainTrust, uint256(0));
    EXPECT_EQ(nBestInvalidTrust, uint256(0));
    // This container does not start empty: it already holds one sample of 0, which is also its
    // median.
    EXPECT_EQ(cPeerBlockCounts.size(), 1);
    EXPECT_EQ(cPeerBlockCounts.median(), 0);
    EXPECT_TRUE(COINBASE_FLAGS.empty());
    EXPECT_TRUE(setpwalletRegistered.empty());
}

TEST(ChainParameters, MainNetworkValues) {
    EXPECT_EQ(std::memcmp(pchMessageStart, "\xb1\xc5\xf5\xb2", 4), 0);
    EXPECT_EQ(hashGenesisBlock.GetHex(),
              "00000084b5a26d2f949390d892e6b45a7c4ae4d94b4fd17da9cad3801bcec9de");
    EXPECT_TRUE(bnProofOfWorkLimit == AllOnesShiftedRight(24));
    EXPECT_TRUE(bnProofOfStakeLimit == AllOnesShiftedRight(20));
    EXPECT_TRUE(bnProofOfWorkLimitTestNet == AllOnesShiftedRight(16));
    // Compact form is a byte count and three leading bytes. 2^232 - 1 fills 29 bytes starting with
    // ff, whose high bit would read as a sign, so a zero byte goes in front: size 0x1e, digits
    // 00ffff. The stake limit, 2^236 - 1, starts with 0f and needs no such byte, giving
    // 0x1e0fffff.
    EXPECT_EQ(bnProofOfWorkLimit.GetCompact(), 0x1e00ffffu);
    EXPECT_EQ(bnProofOfStakeLimit.GetCompact(), 0x1e0fffffu);
    EXPECT_EQ(bnProofOfWorkLimitTestNet.GetCompact(), 0x1f00ffffu);
    EXPECT_EQ(nTargetSpacing, 90u);
    EXPECT_EQ(nInterval, 3);
    EXPECT_EQ(nStakeMaxAge, 0xFFFFFFFFu);
    EXPECT_EQ(nModifierInterval, 600u);
}

TEST(ChainParameters, SignedMessagePrefixIs27BytesEndingInNewline) {
    EXPECT_EQ(strMessageMagic, "mosVantrel Signed Message:\n");
    EXPECT_EQ(strMessageMagic.size(), 27u);
    EXPECT_EQ(strMessageMagic.back(), '\n');
}

TEST(ChainParameters, TestNetworkReplacesMagicWorkLimitAndStakeAge) {
    // The call below overwrites process-wide values, so they are saved here and restored at the
    // end. The checks between are EXPECT, not ASSERT, because an ASSERT that failed would return
    // before the restore and leave test-network values to later tests.
    unsigned char savedMagic[4];
    std::memcpy(savedMagic, pchMessageStart, 4);
    const CBigNum savedLimit = bnProofOfWorkLimit;
    const unsigned int savedMinAge = nStakeMinAge;

    ApplyTestNetParameters();
    ApplyTestNetParameters();  // a second load applies the same values again
    EXPECT_EQ(std::memcmp(pchMessageStart, "\xc1\xc6\xc1\xc6", 4), 0);
    EXPECT_TRUE(bnProofOfWorkLimit == AllOnesShiftedRight(16));
    // The stake limit, and the maturity and interval below, keep their main-network values.
    EXPECT_TRUE(bnProofOfStakeLimit == AllOnesShiftedRight(20));
    EXPECT_EQ(nStakeMinAge, 3600u);
    EXPECT_EQ(nCoinbaseMaturity, 10);
    EXPECT_EQ(nInterval, 3);

    std::memcpy(pchMessageStart, savedMagic, 4);
    bnProofOfWorkLimit = savedLimit;
    nStakeMinAge = savedMinAge;
}

TEST(ChainParameters, TestNetworkHasItsOwnGenesisHash) {
    EXPECT_NE(hashGenesisBlockTestNet, hashGenesisBlock);
    EXPECT_EQ(hashGenesisBlockTestNet.GetHex(),
              "0000d12fa33323d6c90cb6f9979bf089a5f2e647807f1e7d74038deaea310f30");
}
