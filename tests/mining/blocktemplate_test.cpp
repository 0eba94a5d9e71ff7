#include "mining/blocktemplate.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <thread>
#include <vector>

#include "chain/chainstate.h"
#include "chain/mempool.h"
#include "chain/reward.h"
#include "chain/targets.h"
#include "chain/txcheck.h"
#include "chain/txinputs.h"
#include "chain/txdb.h"
#include "common/chain_fixture.h"
#include "common/log_capture.h"
#include "crypto/keystore.h"
#include "crypto/sign.h"
#include "primitives/block.h"
#include "support/options.h"
#include "support/timedata.h"
#include "support/version.h"
#include "wallet/wallet.h"

namespace {

const int64_t kCoin = 100000000;

TEST(TxPriorityCompare, OrdersByTheChosenKeyThenTheOther) {
    struct Case {
        bool fByFee;
        TxPriority a, b;
        bool fLess;
    };
    const Case kCases[] = {
        {false, {1, 9, nullptr}, {2, 0, nullptr}, true},   // lower priority first
        {false, {2, 0, nullptr}, {1, 9, nullptr}, false},
        {false, {2, 1, nullptr}, {2, 3, nullptr}, true},   // equal priority: fee decides
        {false, {2, 3, nullptr}, {2, 3, nullptr}, false},  // equal entries are not less
        {true, {9, 1, nullptr}, {0, 2, nullptr}, true},    // lower fee rate first
        {true, {0, 2, nullptr}, {9, 1, nullptr}, false},
        {true, {1, 2, nullptr}, {3, 2, nullptr}, true},    // equal fee rate: priority decides
    };
    for (const Case& c : kCases)
        EXPECT_EQ(TxPriorityCompare(c.fByFee)(c.a, c.b), c.fLess)
            << c.fByFee << " " << std::get<0>(c.a) << "/" << std::get<1>(c.a);
}

// The default chain (12 blocks, tip at 12) with an empty pool; coinbases 1 and 2 are
// mature and carry 25,000,000 coins each, so spends of them are high-priority.
class BlockTemplateTest : public ChainFixture {
protected:
    void SetUp() override {
        ChainFixture::SetUp();
        mempool.clear();
        for (const char* arg : {"-blockmaxsize", "-blockprioritysize", "-blockminsize", "-mintxfee"}) {
            if (mapArgs.count(arg)) saved[arg] = mapArgs[arg];
            mapArgs.erase(arg);
        }
    }
    void TearDown() override {
        mempool.clear();
        for (const char* arg : {"-blockmaxsize", "-blockprioritysize", "-blockminsize", "-mintxfee"}) mapArgs.erase(arg);
        for (const auto& item : saved) mapArgs[item.first] = item.second;
        ChainFixture::TearDown();
    }

    // Spends coinbase h whole, less nFee, to its own key.
    CTransaction SpendCoinbase(int h, int64_t nFee, uint32_t nTime = 0) {
        const CTransaction& cb = chain->Mined().Coinbase(h);
        return MakeSignedSpend(cb, 0, chain->Mined().Key(h),
                               {CTxOut(cb.vout[0].nValue - nFee, PayToKeyHash(chain->Mined().Key(h)))}, nTime);
    }
    // Spends coinbase h whole less nFee with a lock time and a non-final sequence, so the
    // lock time counts.
    CTransaction SpendCoinbaseLocked(int h, int64_t nFee, uint32_t nLockTime) {
        const CTransaction& cb = chain->Mined().Coinbase(h);
        const CKey& key = chain->Mined().Key(h);
        return MakeSignedSpend(cb, 0, key, {CTxOut(cb.vout[0].nValue - nFee, PayToKeyHash(key))}, cb.nTime,
                               nLockTime);
    }
    // Spends coinbase h less nFee into one output whose script is nScriptBytes long, so the
    // transaction's size is about that.
    CTransaction SpendCoinbaseBulky(int h, int64_t nFee, size_t nScriptBytes) {
        const CTransaction& cb = chain->Mined().Coinbase(h);
        CScript script;
        script.insert(script.end(), nScriptBytes, (unsigned char)0x61);  // OP_NOP
        return MakeSignedSpend(cb, 0, chain->Mined().Key(h), {CTxOut(cb.vout[0].nValue - nFee, script)});
    }
    void Pool(const CTransaction& tx) {
        LOCK(mempool.cs);
        mempool.addUnchecked(tx.GetHash(), tx);
    }
    static std::vector<uint256> Ids(const CBlock& block) {
        std::vector<uint256> ids;
        for (size_t i = 1; i < block.vtx.size(); i++) ids.push_back(block.vtx[i].GetHash());
        return ids;
    }

    std::map<std::string, std::string> saved;
};

// Sets the mock clock for one test and restores the system clock at its end.
struct MockClock {
    explicit MockClock(int64_t nTime) { SetMockTime(nTime); }
    ~MockClock() { SetMockTime(0); }
};

TEST_F(BlockTemplateTest, ProofOfStakeTemplateHasAnEmptyCoinbaseWithTheHeightPush) {
    int64_t nFees = -1;
    std::unique_ptr<CBlock> pblock = CreateNewBlock(nullptr, true, &nFees);
    ASSERT_TRUE(pblock);
    ASSERT_EQ(pblock->vtx.size(), 1u);
    const CTransaction& cb = pblock->vtx[0];
    EXPECT_TRUE(cb.IsCoinbaseTx());
    EXPECT_TRUE(cb.vout[0].IsEmptyOutput());
    EXPECT_EQ(cb.vin[0].scriptSig, CScript() << (int64_t)13);
    EXPECT_EQ(nFees, 0);
    EXPECT_EQ(pblock->hashPrevBlock, chain->Tip()->GetBlockHash());
    EXPECT_EQ(pblock->nBits, GetNextTargetRequired(chain->Tip(), true));
    EXPECT_EQ(nLastBlockTx, 0u);
    EXPECT_EQ(nLastBlockSize, 1000u);
}

TEST_F(BlockTemplateTest, ProofOfWorkTemplatePaysTheWalletKeyTheRewardAndTheFees) {
    // A proof-of-work coinbase needs a key: none without a wallet or without any key.
    EXPECT_FALSE(CreateNewBlock(nullptr, false));
    CWallet wallet;
    EXPECT_FALSE(CreateNewBlock(&wallet, false));

    CKey key;
    key.MakeNewKey(true);
    wallet.vchDefaultPubKey = key.GetPubKey();
    wallet.AddKey(key);  // the default key stands in for a pool key only as the wallet's own
    Pool(SpendCoinbase(1, 3 * kCoin / 100));
    Pool(SpendCoinbase(2, 1 * kCoin / 100));

    int64_t nFees = 0;
    std::unique_ptr<CBlock> pblock = CreateNewBlock(&wallet, false, &nFees);
    ASSERT_TRUE(pblock);
    EXPECT_EQ(pblock->vtx.size(), 3u);
    EXPECT_EQ(nFees, 4 * kCoin / 100);
    const CTransaction& cb = pblock->vtx[0];
    EXPECT_TRUE(cb.vin[0].scriptSig.empty());  // filled with the extra nonce by the miner
    EXPECT_EQ(cb.vout[0].scriptPubKey, GetScriptForDestination(key.GetPubKey().GetID()));
    EXPECT_EQ(cb.vout[0].nValue, GetProofOfWorkReward(nFees));
    EXPECT_EQ(pblock->nBits, GetNextTargetRequired(chain->Tip(), false));
    // A proof-of-work header is raised to the clock.
    EXPECT_GE((int64_t)pblock->nTime, GetAdjustedTime() - 1);
    EXPECT_EQ(nLastBlockTx, 2u);
}

TEST_F(BlockTemplateTest, HighPriorityComesFirstAndFeeOrderWhenPrioritySizeIsZero) {
    // The deeper coin has more priority; the fees run the other way. (Coinbases 1 and 2
    // are the mature ones on this tip.)
    const CTransaction tx1 = SpendCoinbase(1, 1 * kCoin / 100);
    const CTransaction tx2 = SpendCoinbase(2, 2 * kCoin / 100);
    for (const CTransaction& tx : {tx2, tx1}) Pool(tx);

    std::unique_ptr<CBlock> pblock = CreateNewBlock(nullptr, true);
    ASSERT_TRUE(pblock);
    EXPECT_EQ(Ids(*pblock), (std::vector<uint256>{tx1.GetHash(), tx2.GetHash()}));

    mapArgs["-blockprioritysize"] = "0";
    pblock = CreateNewBlock(nullptr, true);
    ASSERT_TRUE(pblock);
    EXPECT_EQ(Ids(*pblock), (std::vector<uint256>{tx2.GetHash(), tx1.GetHash()}));

    // An immature coinbase cannot be spent in a block on this tip and is left out.
    mempool.clear();
    Pool(SpendCoinbase(3, 1 * kCoin / 100));
    pblock = CreateNewBlock(nullptr, true);
    ASSERT_TRUE(pblock);
    EXPECT_EQ(pblock->vtx.size(), 1u);
}

TEST_F(BlockTemplateTest, ChildEntersOnlyAfterItsParent) {
    const CTransaction parent = SpendCoinbase(1, 1 * kCoin / 100);
    // The child pays far more, but waits for the parent.
    const CTransaction child = MakeSignedSpend(parent, 0, chain->Mined().Key(1),
                                               {CTxOut(parent.vout[0].nValue - 50 * kCoin, PayToKeyHash(chain->Mined().Key(1)))});
    Pool(child);
    Pool(parent);
    mapArgs["-blockprioritysize"] = "0";
    std::unique_ptr<CBlock> pblock = CreateNewBlock(nullptr, true);
    ASSERT_TRUE(pblock);
    EXPECT_EQ(Ids(*pblock), (std::vector<uint256>{parent.GetHash(), child.GetHash()}));
}

TEST_F(BlockTemplateTest, FutureTransactionsAndTheirChildrenStayOut) {
    const uint32_t nFuture = (uint32_t)GetAdjustedTime() + 3600;
    const CTransaction late = SpendCoinbase(1, 1 * kCoin / 100, nFuture);
    const CTransaction child = MakeSignedSpend(late, 0, chain->Mined().Key(1),
                                               {CTxOut(late.vout[0].nValue - kCoin, PayToKeyHash(chain->Mined().Key(1)))},
                                               nFuture);
    const CTransaction now = SpendCoinbase(2, 1 * kCoin / 100);
    Pool(late);
    Pool(child);
    Pool(now);

    BlockTemplateInfo info;
    std::unique_ptr<CBlock> pblock = CreateNewBlock(nullptr, true, nullptr, &info);
    ASSERT_TRUE(pblock);
    EXPECT_EQ(Ids(*pblock), (std::vector<uint256>{now.GetHash()}));
    EXPECT_EQ(info.nEarliestFutureTxTime, (int64_t)nFuture);
    EXPECT_EQ(info.nFees, kCoin / 100);
}

TEST_F(BlockTemplateTest, FinalityIsJudgedAtTheCurrentHeight) {
    // The tip is at 12. A lock time of 12 is not yet below the height the pool is judged
    // at, so that spend waits; a lock time of 11 is final.
    ASSERT_EQ(nBestHeight, 12);
    const CTransaction waiting = SpendCoinbaseLocked(1, kCoin / 100, 12);
    const CTransaction ready = SpendCoinbaseLocked(2, kCoin / 100, 11);
    Pool(waiting);
    Pool(ready);
    std::unique_ptr<CBlock> pblock = CreateNewBlock(nullptr, true);
    ASSERT_TRUE(pblock);
    EXPECT_EQ(Ids(*pblock), (std::vector<uint256>{ready.GetHash()}));
}

TEST_F(BlockTemplateTest, StakeTemplateLeavesOutTransactionsStampedAfterItsCoinbase) {
    // The coinbase is stamped before the locks are taken; the clock moves on while this
    // thread holds cs_main, so the pooled spend, stamped between the coinbase and the
    // adjusted time of the selection, is caught only by the coinbase's time.
    const int64_t nStart = chain->Tip()->BlockTime() + 600;
    MockClock clock(nStart);
    const CTransaction late = SpendCoinbase(1, kCoin / 100, (uint32_t)(nStart + 50));
    Pool(late);
    std::unique_ptr<CBlock> pblock;
    {
        std::unique_lock<CCriticalSection> lock(cs_main);
        std::thread builder([&] { pblock = CreateNewBlock(nullptr, true); });
        MilliSleep(300);  // long enough for the builder to stamp its coinbase and wait
        SetMockTime(nStart + 100);
        lock.unlock();
        builder.join();
    }
    ASSERT_TRUE(pblock);
    ASSERT_EQ(pblock->vtx[0].nTime, (uint32_t)nStart);
    EXPECT_EQ(pblock->vtx.size(), 1u);

    // A proof-of-work template has no such rule: the same spend is in.
    CWallet wallet;
    CKey key;
    key.MakeNewKey(true);
    wallet.vchDefaultPubKey = key.GetPubKey();
    wallet.AddKey(key);  // the default key stands in for a pool key only as the wallet's own
    pblock = CreateNewBlock(&wallet, false);
    ASSERT_TRUE(pblock);
    EXPECT_EQ(Ids(*pblock), (std::vector<uint256>{late.GetHash()}));
}

TEST_F(BlockTemplateTest, MaximumSizeIsCutBelowTheBlockSizeLimit) {
    // Two bulky spends of 1,998,000 and 2,000,400 bytes: with the 1,000-byte start they
    // come to 3,999,400 bytes, which fits under the block size limit but not under the
    // 3,999,000 that a larger -blockmaxsize is cut to. The first pays the higher rate.
    const CTransaction first = SpendCoinbaseBulky(1, 1000 * kCoin, 1998000 - 100);
    const CTransaction second = SpendCoinbaseBulky(2, 10 * kCoin, 2000400 - 100);
    const unsigned int nFirst = ::GetSerializeSize(first, SERIAL_NETWORK, PROTOCOL_VERSION);
    const unsigned int nSecond = ::GetSerializeSize(second, SERIAL_NETWORK, PROTOCOL_VERSION);
    ASSERT_LT(1000 + nFirst, MAX_BLOCK_SIZE_GEN);  // the second's minimum fee stays finite
    ASSERT_GE(1000 + nFirst + nSecond, 3999000u);
    ASSERT_LT(1000 + nFirst + nSecond, MAX_BLOCK_SIZE);
    Pool(first);
    Pool(second);
    mapArgs["-blockprioritysize"] = "0";
    mapArgs["-blockmaxsize"] = "5000000";
    std::unique_ptr<CBlock> pblock = CreateNewBlock(nullptr, true);
    ASSERT_TRUE(pblock);
    EXPECT_EQ(Ids(*pblock), (std::vector<uint256>{first.GetHash()}));
}

TEST_F(BlockTemplateTest, SizeOptionsAreClamped) {
    Pool(SpendCoinbase(1, 1 * kCoin / 100));
    // 500 is raised to 1,000, which the start size already fills.
    mapArgs["-blockmaxsize"] = "500";
    std::unique_ptr<CBlock> pblock = CreateNewBlock(nullptr, true);
    ASSERT_TRUE(pblock);
    EXPECT_EQ(pblock->vtx.size(), 1u);
    // Far above the block size limit is cut to 3,999,000 and leaves room.
    mapArgs["-blockmaxsize"] = "5000000";
    pblock = CreateNewBlock(nullptr, true);
    ASSERT_TRUE(pblock);
    EXPECT_EQ(pblock->vtx.size(), 2u);
}

TEST_F(BlockTemplateTest, LowFeeRateIsSkippedInFeeOrderUnlessTheBlockIsBelowTheMinimumSize) {
    // 0.0001 coin absolute fee meets the per-transaction minimum but, at -mintxfee of one
    // coin per 1,000 bytes, its rate is low.
    const CTransaction tx = SpendCoinbase(1, 10000);
    Pool(tx);
    mapArgs["-blockprioritysize"] = "0";
    mapArgs["-mintxfee"] = "1";
    std::unique_ptr<CBlock> pblock = CreateNewBlock(nullptr, true);
    ASSERT_TRUE(pblock);
    EXPECT_EQ(pblock->vtx.size(), 1u);

    mapArgs["-blockminsize"] = "100000";
    pblock = CreateNewBlock(nullptr, true);
    ASSERT_TRUE(pblock);
    EXPECT_EQ(Ids(*pblock), (std::vector<uint256>{tx.GetHash()}));
}

TEST_F(BlockTemplateTest, MissingInputIsLoggedAndLeftOut) {
    CTransaction orphan = SpendCoinbase(1, kCoin / 100);
    orphan.vin[0].prevout.hash = uint256(12345);
    Pool(orphan);
    std::unique_ptr<CBlock> pblock;
    const std::string strLog = CaptureLog([&] { pblock = CreateNewBlock(nullptr, true); });
    ASSERT_TRUE(pblock);
    EXPECT_EQ(pblock->vtx.size(), 1u);
    EXPECT_NE(strLog.find("ERROR: mempool transaction missing input\n"), std::string::npos) << strLog;
}

TEST_F(BlockTemplateTest, LinesOnPooledTransactionsAreBoundedAcrossTemplates) {
    // A parent paying three outputs whose scripts make 66 signature checks each (every check
    // may fail, the script still ends true), and a child spending them with one output:
    // the single-output signatures of its second and third inputs have no output to cover,
    // so each check of theirs logs a line, 132 for every template that judges the child.
    const CKey& key = chain->Mined().Key(1);
    const CTransaction& cb = chain->Mined().Coinbase(1);
    CScript heavy;
    for (int i = 0; i < 66; i++) heavy << OP_2DUP << OP_CHECKSIG << OP_DROP;
    heavy << OP_2DROP << OP_1;
    const int64_t nEach = (cb.vout[0].nValue - kCoin) / 3;
    const CTransaction parent = MakeSignedSpend(cb, 0, key, {CTxOut(nEach, heavy), CTxOut(nEach, heavy),
                                                            CTxOut(nEach, heavy)});
    const std::vector<unsigned char> vchSingleSig = {0x30, 0x06, 0x02, 0x01, 0x01, 0x02, 0x01, 0x01, SIGHASH_SINGLE};
    CTransaction child;
    child.nTime = parent.nTime;
    for (unsigned int n = 0; n < 3; n++)
        child.vin.push_back(CTxIn(parent.GetHash(), n, CScript() << vchSingleSig << key.GetPubKey().Raw()));
    child.vout = {CTxOut(3 * nEach - kCoin, PayToKeyHash(key))};
    Pool(parent);
    Pool(child);

    // A minute of its own for the templates' share, whatever the tests before used.
    MockClock clock(GetTime() + 3600);
    std::unique_ptr<CBlock> pblock;
    const std::string strLog = CaptureLog([&] {
        for (int n = 0; n < 3; n++) {
            pblock = CreateNewBlock(nullptr, true);
            ASSERT_TRUE(pblock);
            EXPECT_EQ(Ids(*pblock), (std::vector<uint256>{parent.GetHash(), child.GetHash()}));
        }
    });
    size_t nLines = 0;
    for (size_t pos = 0; (pos = strLog.find("ERROR: SignatureHash() : nOut=", pos)) != std::string::npos; pos++)
        nLines++;
    EXPECT_EQ(nLines, 20u);
    EXPECT_NE(strLog.find("CreateNewBlock() : 20 lines on pooled transactions within a minute; the next ones this "
                          "minute are counted, not logged\n"),
              std::string::npos)
        << strLog.substr(0, 2000);
}

// A pool of the shapes a build meets, in fee order with the low-rate rule out of the way, so
// that every refusal below is the one named: spends of one confirmed multi-output parent, a
// chain of pooled spends, two-input spends refused by ConnectInputs at their second input
// (by an output spent before, and by a bad signature after it marked their first), a double
// spend, a fee below the minimum (and its child), and a transaction the signature-operation
// limit keeps out. The template must hold exactly the
// transactions the selection rules give, in their order, with their fees; and what the build
// keeps for each one must be what fetching its inputs afresh gives.
TEST_F(BlockTemplateTest, VariedPoolGivesTheChosenTransactionsInOrderWithTheirFees) {
    const CKey& key1 = chain->Mined().Key(1);
    const CKey& key2 = chain->Mined().Key(2);
    const CTransaction& cb1 = chain->Mined().Coinbase(1);
    const CTransaction& cb2 = chain->Mined().Coinbase(2);
    const int kOutputs = 12;
    std::vector<CTxOut> vFanOut;
    for (int n = 0; n < kOutputs; n++)
        vFanOut.push_back(CTxOut((cb1.vout[0].nValue - kCoin) / kOutputs, PayToKeyHash(key1)));
    const CTransaction parent = MakeSignedSpend(cb1, 0, key1, vFanOut);
    chain->MineAndAppend({parent});

    struct In {
        const CTransaction* ptx;
        unsigned int n;
        const CKey* pkey;
    };
    // Spends ins into one output to key1, paying nRatePerKb base units per 1,000 bytes
    // (or nFee when nRatePerKb is 0); the output script may be a bulky one.
    auto spend = [&](const std::vector<In>& ins, int64_t nRatePerKb, int64_t nFee = 0,
                     const CScript& script = CScript()) {
        CTransaction tx;
        CBasicKeyStore keystore;
        int64_t nIn = 0;
        for (const In& in : ins) {
            tx.vin.push_back(CTxIn(in.ptx->GetHash(), in.n));
            tx.nTime = std::max(tx.nTime, in.ptx->nTime);
            nIn += in.ptx->vout[in.n].nValue;
            keystore.AddKey(*in.pkey);
        }
        tx.vout.push_back(CTxOut(nIn, script.empty() ? PayToKeyHash(key1) : script));
        auto sign = [&] {
            for (size_t i = 0; i < ins.size(); i++) EXPECT_TRUE(SignSignature(keystore, *ins[i].ptx, tx, (unsigned int)i));
        };
        sign();
        if (nRatePerKb != 0) nFee = nRatePerKb * (int64_t)::GetSerializeSize(tx, SERIAL_NETWORK, PROTOCOL_VERSION) / 1000;
        tx.vout[0].nValue = nIn - nFee;
        sign();
        return tx;
    };
    const int64_t kRate = kCoin;  // one coin per 1,000 bytes
    CScript scriptSigOps;  // 2,000 OP_CHECKMULTISIG: 40,000 legacy signature operations
    scriptSigOps.insert(scriptSigOps.end(), 2000, (unsigned char)OP_CHECKMULTISIG);

    const CTransaction a = spend({{&parent, 0, &key1}}, 90 * kRate);
    const CTransaction sigops1 = spend({{&parent, 4, &key1}}, 80 * kRate, 0, scriptSigOps);
    const CTransaction sigops2 = spend({{&parent, 10, &key1}}, 70 * kRate, 0, scriptSigOps);
    // Refused at their second input, output 0 of the parent being a's; the first input's
    // mark must not stay behind (in the parent's pending record, which a's spend made, and
    // in a record of coinbase 2 that was not pending before).
    const CTransaction sameParent = spend({{&parent, 1, &key1}, {&parent, 0, &key1}}, 60 * kRate);
    const CTransaction otherParent = spend({{&cb2, 0, &key2}, {&parent, 0, &key1}}, 50 * kRate);
    const CTransaction c = spend({{&parent, 1, &key1}}, 40 * kRate);
    // Refused at the signature of its second input, after its first input marked output 11
    // in the parent's pending record; c11 spends that output once the mark is gone.
    CTransaction badSecond = spend({{&parent, 11, &key1}, {&cb2, 0, &key2}}, 45 * kRate);
    badSecond.vin[1].scriptSig = badSecond.vin[0].scriptSig;
    const CTransaction c11 = spend({{&parent, 11, &key1}}, 35 * kRate);
    const CTransaction c2 = spend({{&cb2, 0, &key2}}, 30 * kRate);
    // a's mark on output 0 must have been put back, not dropped.
    const CTransaction doubleSpend = spend({{&parent, 0, &key1}}, 20 * kRate);
    std::vector<CTransaction> vMany;
    for (unsigned int n = 5; n < 10; n++) vMany.push_back(spend({{&parent, n, &key1}}, (20 - n) * kRate));
    const CTransaction chain1 = spend({{&parent, 2, &key1}}, 5 * kRate);
    const CTransaction chain2 = spend({{&chain1, 0, &key1}}, 100 * kRate);
    const CTransaction chain3 = spend({{&chain2, 0, &key1}}, 4 * kRate);
    const CTransaction lowFee = spend({{&parent, 3, &key1}}, 0, MIN_TX_FEE / 2);
    const CTransaction lowFeeChild = spend({{&lowFee, 0, &key1}}, 200 * kRate);

    std::vector<const CTransaction*> vPool = {&a, &sigops1, &sigops2, &sameParent, &otherParent, &c, &badSecond, &c11, &c2,
                                              &doubleSpend, &chain1, &chain2, &chain3, &lowFee, &lowFeeChild};
    for (const CTransaction& tx : vMany) vPool.push_back(&tx);
    for (const CTransaction* ptx : vPool) Pool(*ptx);
    mapArgs["-blockprioritysize"] = "0";
    mapArgs["-blockminsize"] = "1000000";

    std::vector<const CTransaction*> vExpected = {&a, &sigops1, &c, &c11, &c2};
    for (const CTransaction& tx : vMany) vExpected.push_back(&tx);
    for (const CTransaction* ptx : {&chain1, &chain2, &chain3}) vExpected.push_back(ptx);
    std::vector<uint256> vExpectedIds;
    int64_t nExpectedFees = 0;
    for (const CTransaction* ptx : vExpected) {
        vExpectedIds.push_back(ptx->GetHash());
        int64_t nIn = 0;
        for (const CTxIn& txin : ptx->vin) {
            const CTransaction* pprev = ptx == &c2 ? &cb2 : ptx == &chain2 ? &chain1 : ptx == &chain3 ? &chain2 : &parent;
            nIn += pprev->vout[txin.prevout.n].nValue;
        }
        nExpectedFees += nIn - ptx->GetValueOut();
    }

    // Twice: the second build must not see anything the first left behind.
    for (int nBuild = 0; nBuild < 2; nBuild++) {
        BlockTemplateInfo info;
        int64_t nFees = -1;
        std::unique_ptr<CBlock> pblock = CreateNewBlock(nullptr, true, &nFees, &info);
        ASSERT_TRUE(pblock);
        EXPECT_EQ(Ids(*pblock), vExpectedIds);
        EXPECT_EQ(nFees, nExpectedFees);
        EXPECT_EQ(info.nFees, nExpectedFees);
        EXPECT_EQ(nLastBlockTx, vExpected.size());

        // What the build kept per transaction is what a fresh fetch of its inputs gives.
        ASSERT_EQ(info.vTx.size(), pblock->vtx.size());
        LOCK2(cs_main, mempool.cs);
        CTxDB txdb("r");
        std::map<uint256, int64_t> mapPosition;
        for (size_t i = 0; i < pblock->vtx.size(); i++) {
            const CTransaction& tx = pblock->vtx[i];
            mapPosition[tx.GetHash()] = (int64_t)i;
            if (i == 0) continue;
            FetchedInputs inputs;
            bool fInvalid = false;
            ASSERT_TRUE(tx.FetchInputs(txdb, PendingIndexMap(), false, false, inputs, fInvalid)) << i;
            std::vector<int64_t> vDepends;
            for (const auto& input : inputs)
                if (mapPosition.count(input.first)) vDepends.push_back(mapPosition[input.first]);
            EXPECT_EQ(info.vTx[i].nFee, tx.GetValueIn(inputs) - tx.GetValueOut() - tx.GetBurnedValue()) << i;
            EXPECT_EQ(info.vTx[i].nSigOps, tx.GetLegacySigOpCount() + tx.GetP2SHSigOpCount(inputs)) << i;
            EXPECT_EQ(info.vTx[i].vDepends, vDepends) << i;
        }
        EXPECT_EQ(info.vTx[2].nSigOps, 40000u);  // sigops1: its bulky output; its input script has none
        const size_t nChain2 = vExpected.size() - 1;
        EXPECT_EQ(info.vTx[nChain2].vDepends, std::vector<int64_t>{(int64_t)nChain2 - 1});
        EXPECT_EQ(info.vTx[nChain2 + 1].vDepends, std::vector<int64_t>{(int64_t)nChain2});
    }
}

TEST_F(BlockTemplateTest, HeaderTimeRespectsMedianAndTheTipsTime) {
    std::unique_ptr<CBlock> pblock = CreateNewBlock(nullptr, true);
    ASSERT_TRUE(pblock);
    EXPECT_GE((int64_t)pblock->nTime, chain->Tip()->MedianTimePast() + 1);
    EXPECT_GE((int64_t)pblock->nTime, chain->Tip()->BlockTime() - 300);
    // A proof-of-stake header follows its transactions, the coinbase (stamped now) included.
    EXPECT_GE(pblock->nTime, pblock->vtx[0].nTime);

    // With the clock far behind the tip (and the median 3,000 s behind it), the tip's time
    // less 300 is the floor.
    MockClock clock(chain->Tip()->BlockTime() - 1000);
    pblock = CreateNewBlock(nullptr, true);
    ASSERT_TRUE(pblock);
    ASSERT_LT(chain->Tip()->MedianTimePast() + 1, chain->Tip()->BlockTime() - 300);
    EXPECT_EQ((int64_t)pblock->nTime, chain->Tip()->BlockTime() - 300);
}

}  // namespace
