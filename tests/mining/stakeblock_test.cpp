#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "chain/accept.h"
#include "chain/blockcheck.h"
#include "chain/chainstate.h"
#include "chain/mempool.h"
#include "chain/txcheck.h"
#include "common/chain_fixture.h"
#include "common/log_capture.h"
#include "crypto/keystore.h"
#include "crypto/sign.h"
#include "crypto/standard.h"
#include "mining/blocktemplate.h"
#include "mining/stakeminer.h"
#include "primitives/block.h"
#include "support/options.h"
#include "support/timedata.h"
#include "support/version.h"
#include "wallet/wallet.h"

namespace {

const int64_t kCoin = 100000000;

// The error lines of a log: a submitted block is printed whole, scripts and all.
std::string ErrorLines(const std::string& strLog) {
    std::string strErrors;
    for (size_t nPos = 0; nPos < strLog.size();) {
        size_t nEnd = strLog.find('\n', nPos);
        if (nEnd == std::string::npos) nEnd = strLog.size();
        if (strLog.compare(nPos, 7, "ERROR: ") == 0) strErrors += strLog.substr(nPos, nEnd - nPos + 1);
        nPos = nEnd + 1;
    }
    return strErrors;
}

// A test-network chain of 30 blocks 3,000 s apart with 24 more on top, and a wallet of one
// key holding a 100-coin kernel thousands of days old and 120 half coins of another
// transaction old enough to join it: its coinstakes combine 100 inputs. Coinbases 5 and up
// (one coin each) and 2 and 4 (25,000,000 each), whose keys the wallet lacks, pay for the
// pooled transactions.
class StakeBlockTest : public ::testing::Test {
protected:
    static const int kBlocks = 30;
    static const unsigned int kSpacing = 3000;

    static void SetUpTestSuite() { MinedChain::Get(kBlocks, kSpacing); }
    void SetUp() override {
        nReserveBalanceSaved = nReserveBalance;
        nReserveBalance = 0;
        testnet.reset(new TestNetScope());
        chain.reset(new InstalledChain(MinedChain::Get(kBlocks, kSpacing)));
        mempool.clear();
        for (const char* arg : {"-blockmaxsize", "-blockprioritysize", "-blockminsize", "-mintxfee"}) {
            if (mapArgs.count(arg)) saved[arg] = mapArgs[arg];
            mapArgs.erase(arg);
        }
        key.MakeNewKey(true);
        script = CScript() << key.GetPubKey() << OP_CHECKSIG;
        const MinedChain& mined = chain->Mined();
        const uint32_t nTime31 = (uint32_t)chain->Tip()->BlockTime() + 3000;
        auto spendCoinbase = [&](int h, const std::vector<int64_t>& vValues, uint32_t nTime) {
            return SpendCoinbaseInto(mined, h, vValues, script, kCoin, nTime);
        };
        txKernel = spendCoinbase(1, {100 * kCoin}, nTime31);
        ASSERT_TRUE(chain->MineAndAppend({txKernel}, nTime31));
        const uint32_t nTime32 = nTime31 + 3000u * 24 * 60 * 60;
        ASSERT_TRUE(chain->MineAndAppend({}, nTime32));
        const uint32_t nTime33 = nTime32 + 5000;
        nClock = (int64_t)nTime33 + 20 * 150 + 100;
        txMany = spendCoinbase(3, std::vector<int64_t>(120, kCoin / 2), (uint32_t)(nClock - 8100));
        ASSERT_TRUE(chain->MineAndAppend({txMany}, nTime33));
        for (int i = 1; i <= 20; i++) ASSERT_TRUE(chain->MineAndAppend({}, nTime33 + 150 * i));
        static int nTestsRun = 0;
        nClock += 100 * nTestsRun++;
        SetMockTime(nClock);

        wallet.reset(new CWallet());
        ASSERT_TRUE(wallet->AddKey(key));
        See(txKernel, 31);
        See(txMany, 33);
    }
    void TearDown() override {
        nReserveBalance = nReserveBalanceSaved;
        wallet.reset();
        SetMockTime(0);
        mempool.clear();
        for (const char* arg : {"-blockmaxsize", "-blockprioritysize", "-blockminsize", "-mintxfee"})
            mapArgs.erase(arg);
        for (const auto& item : saved) mapArgs[item.first] = item.second;
        chain.reset();
        testnet.reset();
    }
    void See(const CTransaction& tx, int nHeight) {
        CBlock block;
        ASSERT_TRUE(block.ReadFromDisk(chain->Index(nHeight)));
        ASSERT_TRUE(wallet->AddToWalletIfInvolvingMe(tx, &block, true));
    }
    // Spends coinbase h less nFee into one output whose script is nScriptBytes long.
    CTransaction SpendCoinbaseBulky(int h, int64_t nFee, size_t nScriptBytes, uint32_t nTime = 0) {
        const CTransaction& cb = chain->Mined().Coinbase(h);
        CScript bulky;
        bulky.insert(bulky.end(), nScriptBytes, (unsigned char)0x61);  // OP_NOP
        return MakeSignedSpend(cb, 0, chain->Mined().Key(h), {CTxOut(cb.vout[0].nValue - nFee, bulky)}, nTime);
    }
    // Spends coinbase h (one coin) whole less nFee to its own key.
    CTransaction SpendCoinbase(int h, int64_t nFee, uint32_t nTime = 0) {
        const CTransaction& cb = chain->Mined().Coinbase(h);
        return MakeSignedSpend(cb, 0, chain->Mined().Key(h),
                               {CTxOut(cb.vout[0].nValue - nFee, PayToKeyHash(chain->Mined().Key(h)))}, nTime);
    }
    // As SpendCoinbase, with a lock time (a time from 500,000,000 on) that counts.
    CTransaction SpendCoinbaseLocked(int h, int64_t nFee, uint32_t nTime, uint32_t nLockTime) {
        const CTransaction& cb = chain->Mined().Coinbase(h);
        const CKey& key = chain->Mined().Key(h);
        return MakeSignedSpend(cb, 0, key, {CTxOut(cb.vout[0].nValue - nFee, PayToKeyHash(key))}, nTime, nLockTime);
    }
    void Pool(const CTransaction& tx) {
        LOCK(mempool.cs);
        mempool.addUnchecked(tx.GetHash(), tx);
    }
    // Block signing remembers the end of its last search window for the process: a search
    // that finds nothing ends the window now, and the clock moves on by 1 + nSeconds, so
    // that the next search covers as many seconds (at most 60 count).
    void OpenSearchWindow(int64_t nSeconds) {
        CBlock block;
        block.vtx.resize(1);
        block.vtx[0].vin.resize(1);
        block.vtx[0].vout.resize(1);
        block.vtx[0].vout[0] = CTxOut(0, CScript());
        const int64_t nReserveSaved = nReserveBalance;
        nReserveBalance = MAX_MONEY;
        block.SignBlock(*wallet, 0);
        nReserveBalance = nReserveSaved;
        SetMockTime(GetTime() + 1 + nSeconds);
    }

    std::unique_ptr<TestNetScope> testnet;
    std::unique_ptr<InstalledChain> chain;
    std::unique_ptr<CWallet> wallet;
    std::map<std::string, std::string> saved;
    CKey key;
    CScript script;
    CTransaction txKernel, txMany;
    int64_t nClock = 0;
    int64_t nReserveBalanceSaved = 0;
};

// A template filled up to the highest -blockmaxsize keeps 1,000 bytes for the header, the
// coinbase and the signature; a coinstake that combines 100 coins takes 11 KB more. Two
// transactions of 1,998,900 bytes, about the largest the pool admits, fill it. The block
// must still be one the chain takes: the last chosen transaction goes, the earlier stays.
TEST_F(StakeBlockTest, AFullTemplateMakesRoomForALargeCoinstake) {
    const CTransaction first = SpendCoinbaseBulky(2, 4000 * kCoin, 1998900 - 141);
    const CTransaction second = SpendCoinbaseBulky(4, 4000 * kCoin, 1998900 - 141);
    unsigned int nBoth = 0;
    for (const CTransaction* ptx : {&first, &second}) {
        const unsigned int nSize = ::GetSerializeSize(*ptx, SERIAL_NETWORK, PROTOCOL_VERSION);
        ASSERT_GE(nSize, 1998890u);
        ASSERT_LE(nSize, 1998900u);
        ASSERT_LE(ptx->GetMinFee(1000, GMF_RELAY, nSize), 4000 * kCoin) << "the pool admits it";
        nBoth += nSize;
        Pool(*ptx);
    }
    mapArgs["-blockmaxsize"] = "3999000";
    mapArgs["-blockprioritysize"] = "0";
    OpenSearchWindow(60);

    std::unique_ptr<CBlock> pblock;
    StakeMinterPass pass;
    std::string strLog = CaptureLog([&] { ASSERT_TRUE(pass.Run(*wallet, pblock)); });
    ASSERT_TRUE(pblock) << strLog;
    EXPECT_EQ(nLastBlockSize, 1000u + nBoth) << "the template itself holds both";
    ASSERT_EQ(pblock->vtx[1].vin.size(), 100u) << "the coinstake combines 99 coins with its kernel";
    const unsigned int nCoinStake = ::GetSerializeSize(pblock->vtx[1], SERIAL_NETWORK, PROTOCOL_VERSION);
    EXPECT_GT(nCoinStake, 11000u);
    EXPECT_NE(strLog.find("SignBlock() : 1 of the template's transactions left out: no room beside a coinstake of " +
                          std::to_string(nCoinStake) + " bytes\n"),
              std::string::npos)
        << strLog;
    EXPECT_EQ(pblock->vtx.size(), 3u);
    const uint256 hashKept = pblock->vtx.back().GetHash();
    EXPECT_TRUE(hashKept == first.GetHash() || hashKept == second.GetHash());
    EXPECT_LE(::GetSerializeSize(*pblock, SERIAL_NETWORK, PROTOCOL_VERSION), MAX_BLOCK_SIZE);
    EXPECT_EQ(pblock->nTime, pblock->vtx[1].nTime);

    bool fOk = false;
    strLog = CaptureLog([&] { fOk = CheckStake(pblock.get(), *wallet); });
    EXPECT_TRUE(fOk) << ErrorLines(strLog);
    EXPECT_EQ(hashBestChain, pblock->GetHash());
    // The transaction left out waits in the pool for the next block.
    EXPECT_TRUE(mempool.exists(hashKept == first.GetHash() ? second.GetHash() : first.GetHash()));
}

// The search goes back in time from the moment it runs and may find its kernel before the
// template's transactions were stamped (here: the template was built 10 s after the
// stake's second). What the block at the stake's time cannot carry goes, with what spends
// it; the rest stays and the chain takes the block.
TEST_F(StakeBlockTest, WhatTheStakesTimeCannotCarryIsLeftOut) {
    OpenSearchWindow(0);
    const int64_t nOpened = GetTime() - 1;  // the end of the window closed last
    const uint32_t nStake = (uint32_t)nOpened + 20;

    const CTransaction early = SpendCoinbase(5, kCoin / 10, nStake - 100);
    const CTransaction late = SpendCoinbase(6, kCoin / 10, nStake + 10);
    // Final from its lock time on, 5 s after the stake.
    const CTransaction locked = SpendCoinbaseLocked(7, kCoin / 10, nStake - 100, nStake + 5);
    const CKey& key7 = chain->Mined().Key(7);
    const CTransaction child = MakeSignedSpend(locked, 0, key7, {CTxOut(locked.vout[0].nValue - kCoin / 10,
                                                                        PayToKeyHash(key7))},
                                               nStake - 100);
    for (const CTransaction* ptx : {&early, &late, &locked, &child}) Pool(*ptx);

    SetMockTime(nStake + 10);
    std::unique_ptr<CBlock> pblock = CreateNewBlock(wallet.get(), true);
    ASSERT_TRUE(pblock);
    ASSERT_EQ(pblock->vtx.size(), 5u) << "the template takes all four at its own time";

    SetMockTime(nStake);
    bool fSigned = false;
    std::string strLog = CaptureLog([&] { fSigned = pblock->SignBlock(*wallet, 0); });
    ASSERT_TRUE(fSigned) << strLog;
    const uint32_t nCoinStakeTime = pblock->vtx[1].nTime;
    ASSERT_LE(nCoinStakeTime, nStake);
    EXPECT_NE(strLog.find("SignBlock() : 3 of the template's transactions left out: later than the stake's time " +
                          std::to_string(nCoinStakeTime) + "\n"),
              std::string::npos)
        << strLog;
    EXPECT_EQ(pblock->vtx.size(), 3u);
    EXPECT_EQ(pblock->vtx[2].GetHash(), early.GetHash());
    EXPECT_EQ(pblock->nTime, nCoinStakeTime);
    EXPECT_EQ(pblock->vtx[0].nTime, nCoinStakeTime);

    bool fOk = false;
    strLog = CaptureLog([&] { fOk = CheckStake(pblock.get(), *wallet); });
    EXPECT_TRUE(fOk) << ErrorLines(strLog);
    EXPECT_EQ(hashBestChain, pblock->GetHash());
}

}  // namespace
