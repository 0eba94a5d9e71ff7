// The balance figures, the spendable coins and the stake weight are answered from caches
// (each transaction's depth and output ownership, each figure per status epoch). They must
// give exactly what the plain walk gives, which these tests compute beside them with the
// uncached calls, after every kind of change: a transaction added, pooled or dropped from the
// pool, a block connected or disconnected (the tip moved back, as a reorganisation begins),
// spent flags set and cleared, a key added, -confchange switched.
#include <gtest/gtest.h>

#include <deque>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "chain/chainstate.h"
#include "chain/kernel.h"
#include "chain/mempool.h"
#include "crypto/standard.h"
#include "support/bignum.h"
#include "support/timedata.h"
#include "wallet/wallet.h"
#include "wallet_fixture.h"

namespace {

// IsTrusted as the wallet defines it, with every depth read afresh.
bool PlainTrusted(const CWalletTx& wtx) {
    if (!wtx.IsFinal()) return false;
    const int nDepth = wtx.GetDepthInMainChain();
    if (nDepth >= 1) return true;
    if (nDepth < 0) return false;
    if (fConfChange || wtx.GetCachedDebit() <= 0) return false;
    std::map<uint256, const CMerkleTx*> mapPrev;
    for (const CMerkleTx& tx : wtx.vtxSupporting) mapPrev[tx.GetHash()] = &tx;
    std::deque<const CMerkleTx*> queue{&wtx};
    std::set<uint256> seen{wtx.GetHash()};
    while (!queue.empty()) {
        const CMerkleTx* ptx = queue.front();
        queue.pop_front();
        if (!ptx->IsFinal()) return false;
        int nPDepth = ptx->GetDepthInMainChain();
        // A carried copy's depth is at least that of the wallet's own entry of it.
        const auto mi = ptx == &wtx ? wtx.pwalletOwner->mapWallet.end() : wtx.pwalletOwner->mapWallet.find(ptx->GetHash());
        if (mi != wtx.pwalletOwner->mapWallet.end()) nPDepth = std::max(nPDepth, mi->second.GetDepthInMainChain());
        if (nPDepth >= 1) continue;
        if (nPDepth < 0) return false;
        if (wtx.pwalletOwner->GetDebit(*ptx) <= 0) return false;
        for (const CTxIn& txin : ptx->vin) {
            auto mi = mapPrev.find(txin.prevout.hash);
            if (mi == mapPrev.end()) return false;
            if (seen.insert(txin.prevout.hash).second) queue.push_back(mi->second);
        }
    }
    return true;
}

int PlainBlocksToMaturity(const CWalletTx& wtx) { return wtx.GetBlocksToMaturity(); }

bool PlainImmatureMint(const CWalletTx& wtx) {
    return (wtx.IsCoinbaseTx() || wtx.IsCoinstakeTx()) && PlainBlocksToMaturity(wtx) > 0;
}

// The unspent own value, computed now (the wallet's own cache of it is the figure's business
// and is cleared by exactly the changes that cleared it before).
int64_t PlainAvailable(const CWallet& wallet, const CWalletTx& wtx) {
    if (PlainImmatureMint(wtx)) return 0;
    int64_t n = 0;
    for (unsigned int i = 0; i < wtx.vout.size(); i++)
        if (!wtx.IsSpent(i) && wallet.IsMine(wtx.vout[i])) n += wtx.vout[i].nValue;
    return n;
}

struct Figures {
    int64_t nBalance = 0, nUnconfirmed = 0, nImmature = 0, nNewMint = 0, nStake = 0;
    std::vector<std::pair<uint256, int>> vTrusted, vAll, vDeep;  // (tx, output) lists
    std::vector<int> vDepths;
    bool operator==(const Figures&) const = default;
};

Figures PlainFigures(const CWallet& wallet) {
    Figures f;
    for (const auto& item : wallet.mapWallet) {
        const CWalletTx& wtx = item.second;
        const int nDepth = wtx.GetDepthInMainChain();
        const bool fTrusted = PlainTrusted(wtx);
        if (fTrusted) f.nBalance += PlainAvailable(wallet, wtx);
        if (!wtx.IsFinal() || (!fTrusted && nDepth == 0)) f.nUnconfirmed += PlainAvailable(wallet, wtx);
        const bool fImmature = PlainBlocksToMaturity(wtx) > 0 && nDepth > 0;
        if (wtx.IsCoinbaseTx() && fImmature) {
            f.nImmature += wallet.GetCredit((const CTransaction&)wtx);
            f.nNewMint += wallet.GetCredit((const CTransaction&)wtx);
        }
        if (wtx.IsCoinstakeTx() && fImmature) f.nStake += wallet.GetCredit((const CTransaction&)wtx);
        for (unsigned int i = 0; i < wtx.vout.size(); i++) {
            const bool fSpendable =
                !wtx.IsSpent(i) && wallet.IsMine(wtx.vout[i]) && wtx.vout[i].nValue >= nMinimumInputValue;
            if (!fSpendable || !wtx.IsFinal()) continue;
            if (nDepth >= nCoinbaseMaturity + 10) f.vDeep.push_back({item.first, (int)i});
            if (PlainImmatureMint(wtx) || nDepth < 0) continue;
            f.vAll.push_back({item.first, (int)i});
            if (fTrusted) f.vTrusted.push_back({item.first, (int)i});
        }
        f.vDepths.push_back(nDepth);
    }
    return f;
}

std::vector<std::pair<uint256, int>> Listed(const std::vector<COutput>& vCoins) {
    std::vector<std::pair<uint256, int>> v;
    for (const COutput& out : vCoins) v.push_back({out.pwtx->GetHash(), out.nOut});
    return v;
}

Figures CachedFigures(const CWallet& wallet) {
    Figures f;
    f.nBalance = wallet.GetBalance();
    f.nUnconfirmed = wallet.GetUnconfirmedBalance();
    f.nImmature = wallet.GetImmatureBalance();
    f.nNewMint = wallet.GetNewMint();
    f.nStake = wallet.GetStake();
    std::vector<COutput> vCoins;
    wallet.AvailableCoins(vCoins, true);
    f.vTrusted = Listed(vCoins);
    wallet.AvailableCoins(vCoins, false);
    f.vAll = Listed(vCoins);
    wallet.AvailableCoinsMinConf(vCoins, nCoinbaseMaturity + 10);
    f.vDeep = Listed(vCoins);
    for (const auto& item : wallet.mapWallet) f.vDepths.push_back(item.second.GetCachedDepth());
    return f;
}

class BalanceCacheTest : public SpendableWalletTest {
protected:
    // Asks twice (the second answer comes from the caches) and compares both with the
    // plain walk.
    void ExpectFiguresAsPlain(const std::string& strWhen) {
        SCOPED_TRACE(strWhen);
        const Figures plain = PlainFigures(*wallet);
        EXPECT_TRUE(CachedFigures(*wallet) == plain);
        const Figures again = CachedFigures(*wallet);
        EXPECT_TRUE(again == plain);
        EXPECT_EQ(again.nBalance, plain.nBalance);
        EXPECT_EQ(again.nUnconfirmed, plain.nUnconfirmed);
        EXPECT_EQ(again.nImmature, plain.nImmature);
        EXPECT_EQ(again.vTrusted.size(), plain.vTrusted.size());
        EXPECT_EQ(again.vAll.size(), plain.vAll.size());
    }
};

}  // namespace

TEST_F(BalanceCacheTest, CachedFiguresFollowEveryChange) {
    LOCK2(cs_main, wallet->cs_wallet);
    ExpectFiguresAsPlain("as loaded");
    const int64_t nStartBalance = wallet->GetBalance();

    // Someone's payment to us enters the pool, then the wallet.
    CKey foreign;
    foreign.MakeNewKey(true);
    CTransaction incoming;
    incoming.vin.push_back(CTxIn(COutPoint(uint256(uint64_t(91)), 0)));
    incoming.vout.push_back(CTxOut(700, scriptMine));
    incoming.vout.push_back(CTxOut(900, PayToKeyHash(foreign)));
    mempool.addUnchecked(incoming.GetHash(), incoming);
    ExpectFiguresAsPlain("pooled, not yet in the wallet");
    ASSERT_TRUE(wallet->AddToWalletIfInvolvingMe(incoming, nullptr, true));
    ExpectFiguresAsPlain("a pooled payment added");
    EXPECT_EQ(wallet->GetUnconfirmedBalance(), 700);

    // Dropped from the pool: neither in a block nor pooled, so in no list.
    mempool.remove(incoming);
    ExpectFiguresAsPlain("dropped from the pool");
    mempool.addUnchecked(incoming.GetHash(), incoming);
    ExpectFiguresAsPlain("pooled again");

    // Our own spend of block 1's coin waits in the pool: the coin is marked spent.
    const CTransaction& coinbase1 = chain->Mined().Coinbase(1);
    CTransaction spend = Spend({COutPoint(coinbase1.GetHash(), 0)}, 2, Reward(1) / 2 - 1000);
    mempool.addUnchecked(spend.GetHash(), spend);
    ASSERT_TRUE(wallet->AddToWalletIfInvolvingMe(spend, nullptr, true));
    ExpectFiguresAsPlain("our spend pooled");
    EXPECT_LT(wallet->GetBalance(), nStartBalance);

    // A block connected on top: every depth grows, a coinbase matures.
    CBlockIndex* pindexBefore = pindexBest;
    chain->MineAndAppend({incoming});
    CBlock block;
    ASSERT_TRUE(block.ReadFromDisk(pindexBest));
    mempool.remove(incoming);
    ASSERT_TRUE(wallet->AddToWalletIfInvolvingMe(incoming, &block, true));
    ExpectFiguresAsPlain("a block with the payment connected");
    EXPECT_EQ(wallet->mapWallet.at(incoming.GetHash()).GetCachedDepth(), 1);

    // Disconnected: the tip moves back as the first step of a reorganisation does, the
    // payment's block leaves the best chain and the payment returns to the pool.
    CBlockIndex* pindexTop = pindexBest;
    pindexBefore->pnext = nullptr;
    pindexBest = pindexBefore;
    hashBestChain = pindexBefore->GetBlockHash();
    nBestHeight = pindexBefore->nHeight;
    ExpectFiguresAsPlain("its block disconnected, the payment in no pool");
    EXPECT_EQ(wallet->mapWallet.at(incoming.GetHash()).GetCachedDepth(), -1);
    mempool.addUnchecked(incoming.GetHash(), incoming);
    ExpectFiguresAsPlain("the payment back in the pool");
    // And connected again.
    mempool.remove(incoming);
    pindexBefore->pnext = pindexTop;
    pindexBest = pindexTop;
    hashBestChain = pindexTop->GetBlockHash();
    nBestHeight = pindexTop->nHeight;
    ExpectFiguresAsPlain("the block connected again");

    // Spent flags set and cleared behind the payment code's back, as a repair does.
    CWalletTx& coin2 = wallet->mapWallet.at(chain->Mined().Coinbase(2).GetHash());
    coin2.MarkSpent(0);
    ExpectFiguresAsPlain("coin 2 marked spent");
    coin2.MarkUnspent(0);
    ExpectFiguresAsPlain("coin 2 unspent again");

    // Unconfirmed change is not trusted with -confchange.
    fConfChange = true;
    ExpectFiguresAsPlain("-confchange");
    fConfChange = false;
    ExpectFiguresAsPlain("no -confchange");

    // A payment to a key the wallet did not have yet: an added key makes its output ours.
    CTransaction toNewKey;
    toNewKey.vin.push_back(CTxIn(COutPoint(uint256(uint64_t(92)), 0)));
    toNewKey.vout.push_back(CTxOut(4321, PayToKeyHash(foreign)));
    mempool.addUnchecked(toNewKey.GetHash(), toNewKey);
    ASSERT_TRUE(wallet->AddToWallet(CWalletTx(wallet.get(), toNewKey)));
    ExpectFiguresAsPlain("a payment to a foreign key");
    std::vector<COutput> vCoins;
    wallet->AvailableCoins(vCoins, false);
    const size_t nBefore = vCoins.size();
    ASSERT_TRUE(wallet->AddKey(foreign));
    wallet->AvailableCoins(vCoins, false);
    // Both outputs that pay the key: this payment's and the second one of the payment above.
    EXPECT_EQ(vCoins.size(), nBefore + 2) << "the key's outputs are listed once the key is there";
    wallet->MarkDirty();
    ExpectFiguresAsPlain("the foreign key added, the wallet marked dirty");

    // Several more blocks: the immature coinbases mature one by one.
    for (int i = 0; i < 3; i++) {
        chain->MineAndAppend();
        ExpectFiguresAsPlain("another block");
    }
}

TEST_F(BalanceCacheTest, ATimeLockedPaymentIsCountedAsTheClockSays) {
    LOCK2(cs_main, wallet->cs_wallet);
    // Neither in a block nor pooled, and final only from a minute ahead: unconfirmed while
    // it is not final, in no figure once it is. Nothing but the clock changes between.
    CTransaction locked;
    locked.nLockTime = (unsigned int)(GetAdjustedTime() + 60);
    locked.vin.push_back(CTxIn(COutPoint(uint256(uint64_t(93)), 0)));
    locked.vin[0].nSequence = 0;
    locked.vout.push_back(CTxOut(5555, scriptMine));
    ASSERT_TRUE(wallet->AddToWalletIfInvolvingMe(locked, nullptr, true));
    ExpectFiguresAsPlain("time-locked");
    const int64_t nUnconfirmedLocked = wallet->GetUnconfirmedBalance();
    SetMockTime(GetAdjustedTime() + 120);
    ExpectFiguresAsPlain("past its lock time");
    EXPECT_EQ(wallet->GetUnconfirmedBalance(), nUnconfirmedLocked - 5555);
}

TEST_F(BalanceCacheTest, StakeWeightIsThePlainSumOverTheDeepCoins) {
    LOCK2(cs_main, wallet->cs_wallet);
    // The coins SelectCoinsSimple takes for the balance less the reserve (deep coins in
    // wallet order), each weighing value x (age - minimum age) in coin-days, summed here
    // through big numbers; one of them spent, so that not every coin counts.
    wallet->mapWallet.at(chain->Mined().Coinbase(2).GetHash()).MarkSpent(0);
    const int64_t nNow = GetTime();
    CoinSet setCoins;
    int64_t nValueIn = 0;
    wallet->SelectCoinsSimple(wallet->GetBalance() - nReserveBalance.load(), (unsigned int)nNow,
                              nCoinbaseMaturity + 10, setCoins, nValueIn);
    ASSERT_EQ(setCoins.size(), 2u);
    uint64_t nExpected = 0;
    for (const auto& coin : setCoins) {
        const int64_t nWeight = GetWeight((int64_t)coin.first->nTime, nNow);
        ASSERT_GT(nWeight, 0);
        nExpected += (CBigNum(coin.first->vout[coin.second].nValue) * CBigNum(nWeight) / CBigNum(COIN) /
                      CBigNum((int64_t)86400))
                         .getuint64();
    }
    uint64_t nMin = 0, nMax = 0, nTotal = 0;
    ASSERT_TRUE(wallet->GetStakeWeight(*wallet, nMin, nMax, nTotal));
    EXPECT_EQ(nTotal, nExpected);
    EXPECT_EQ(nMin, nTotal);  // no coin reaches the (unbounded) maximum age
    EXPECT_EQ(nMax, 0u);
    // The weight needs no record of the transaction index: the stake cache stays unread.
    EXPECT_EQ(wallet->stakeInputCache.Reads(), 0u);
}
