/*
 * Checks what a wallet counts as its balance, how it groups its addresses, and which coins it
 * picks for a payment or a stake. The tests run on a chain with its tip at block 12, whose
 * coinbases pay the wallet, and add payments of their own to the wallet, the memory pool or
 * hand-made coin lists. Each test first takes cs_main and then the wallet's cs_wallet. The minimum
 * input value, the debug settings, the memory pool and the two selection hooks are globals, so a
 * test that changes one affects whatever runs next until it is put back.
 */
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "chain/chainstate.h"
#include "chain/mempool.h"
#include "common/log_capture.h"
#include "crypto/standard.h"
#include "support/logging.h"
#include "support/options.h"
#include "support/timedata.h"
#include "wallet/wallet.h"
#include "wallet_fixture.h"

namespace {

// Answers every draw with 0, which the tests rely on to leave coins in the order they were listed.
int NoShuffle(int) { return 0; }
// Gives the highest index a draw from n values can have. With two coins the draw is 2 - 1 = 1,
// which brings the second one to the front.
int SwapWithLast(int n) { return n - 1; }
// A flip that comes up true each time, so the subset search follows one fixed path and its result
// can be stated in advance.
bool AlwaysInclude() { return true; }

// Injects the selection's randomness for one test.
class SelectionRandomScope {
public:
    // The initializers run before the body, so the old hooks are already saved when the globals
    // are overwritten.
    SelectionRandomScope(int (*pfnRandInt)(int), bool (*pfnFlip)())
        : pfnRandIntSaved(pfnSelectionRandInt), pfnFlipSaved(pfnSelectionCoinFlip) {
        pfnSelectionRandInt = pfnRandInt;
        pfnSelectionCoinFlip = pfnFlip;
    }
    // Restoring in the destructor also covers a failed ASSERT, which returns from the test early.
    // Scopes have to end in reverse order of their creation, or an older hook would be left
    // installed.
    ~SelectionRandomScope() {
        pfnSelectionRandInt = pfnRandIntSaved;
        pfnSelectionCoinFlip = pfnFlipSaved;
    }

private:
    int (*pfnRandIntSaved)(int);
    bool (*pfnFlipSaved)();
};

// Reduces a selection to its amounts, so that it can be compared without regard to transaction
// hashes or set order. A multiset keeps two coins of equal value apart, where a plain set would
// merge them.
std::multiset<int64_t> Values(const CoinSet& setCoins) {
    std::multiset<int64_t> values;
    for (const auto& coin : setCoins) values.insert(coin.first->vout[coin.second].nValue);
    return values;
}

}  // namespace

// Follows one wallet through a foreign payment, coin control, a raised minimum input and a spend.
// The steps build on each other: the pooled payment added midway is still there for all the later
// counts.
TEST_F(SpendableWalletTest, BalanceFiguresFollowMaturityTrustAndSpends) {
    LOCK2(cs_main, wallet->cs_wallet);
    int64_t nImmature = 0;
    // With the tip at 12 a coinbase in block h has 13 - h confirmations. Block 3 has 10 and is
    // mature, block 4 has 9 and is not, which is where the two sums divide.
    for (int h = 4; h <= 12; h++) nImmature += Reward(h);
    const int64_t nMature = Reward(1) + Reward(2) + Reward(3);
    EXPECT_EQ(wallet->GetBalance(), nMature);
    EXPECT_EQ(wallet->GetImmatureBalance(), nImmature);
    EXPECT_EQ(wallet->GetNewMint(), nImmature);
    EXPECT_EQ(wallet->GetStake(), 0);
    EXPECT_EQ(wallet->GetUnconfirmedBalance(), 0);
    EXPECT_EQ(Stored(chain->Mined().Coinbase(5).GetHash()).GetAvailableCredit(), 0) << "immature";

    std::vector<COutput> vCoins;
    wallet->AvailableCoins(vCoins);
    ASSERT_EQ(vCoins.size(), 3u);
    for (const COutput& out : vCoins) EXPECT_GE(out.nDepth, 10);

    // Someone else's payment waiting in the memory pool is unconfirmed, not spendable.
    CKey foreign;
    foreign.MakeNewKey(true);
    CTransaction incoming;
    // The input refers to a transaction the wallet does not hold, so the payment counts as someone
    // else's and gets no trust while unconfirmed.
    incoming.vin.push_back(CTxIn(COutPoint(uint256(uint64_t(77)), 0)));
    incoming.vout.push_back(CTxOut(500, scriptMine));
    incoming.vout.push_back(CTxOut(900, PayToKeyHash(foreign)));
    mempool.addUnchecked(incoming.GetHash(), incoming);
    ASSERT_TRUE(wallet->AddToWalletIfInvolvingMe(incoming, nullptr, true));
    // Only the 500 paid to the wallet's script counts; the 900 beside it goes to a key the wallet
    // was never given.
    EXPECT_EQ(wallet->GetUnconfirmedBalance(), 500);
    EXPECT_EQ(wallet->GetBalance(), nMature);
    // The same vector is passed again and again. The counts hold only because each call replaces
    // the list instead of adding to it.
    wallet->AvailableCoins(vCoins);
    EXPECT_EQ(vCoins.size(), 3u);
    // Dropping the confirmed-only condition adds the pooled output, 3 + 1 = 4. The nine immature
    // coinbases stay out even so.
    wallet->AvailableCoins(vCoins, false);
    EXPECT_EQ(vCoins.size(), 4u) << "all transactions: the pooled output at depth 0 too";
    // Twelve coinbases and the pooled output make 13. The depth limit is the one filter that bites
    // here, and at 10 it leaves coinbases 1 to 3.
    wallet->AvailableCoinsMinConf(vCoins, 0);
    EXPECT_EQ(vCoins.size(), 13u) << "staking list: no trust and no maturity test";
    wallet->AvailableCoinsMinConf(vCoins, 10);
    EXPECT_EQ(vCoins.size(), 3u);

    // Coin control narrows the list to what passes every other filter.
    CCoinControl control;
    control.Choose(COutPoint(chain->Mined().Coinbase(2).GetHash(), 0));
    control.Choose(COutPoint(chain->Mined().Coinbase(7).GetHash(), 0));  // immature
    control.Choose(COutPoint(incoming.GetHash(), 1));                     // not ours
    // Three outputs are chosen but one survives: coinbase 7 has 13 - 7 = 6 confirmations, and
    // output 1 of the incoming payment belongs to the foreign key.
    wallet->AvailableCoins(vCoins, true, &control);
    ASSERT_EQ(vCoins.size(), 1u);
    EXPECT_EQ(vCoins[0].pwtx->GetHash(), chain->Mined().Coinbase(2).GetHash());

    // An output below -mininput is in neither list, whatever coin control says.
    const int64_t nSavedMinimum = nMinimumInputValue;
    // One unit above the value of coinbase 2, so the one coin that coin control would let through
    // now falls short.
    nMinimumInputValue = Reward(2) + 1;
    wallet->AvailableCoins(vCoins, true, &control);
    EXPECT_TRUE(vCoins.empty());
    wallet->AvailableCoinsMinConf(vCoins, 10);
    // Amounts are whole units, so reaching Reward(2) + 1 is the same as exceeding Reward(2). Coin
    // 2 itself can never count, and coins 1 and 3 count if their rewards are larger.
    EXPECT_EQ(vCoins.size(), (size_t)(Reward(1) > Reward(2)) + (Reward(3) > Reward(2)));
    nMinimumInputValue = nSavedMinimum;

    // A spend flag leaves the cached figures at once.
    CWalletTx& coin1 = wallet->mapWallet.at(chain->Mined().Coinbase(1).GetHash());
    // The balance was already computed above, so this would still show the old figure if marking
    // an output did not also drop the cached credit.
    coin1.MarkSpent(0);
    EXPECT_EQ(wallet->GetBalance(), Reward(2) + Reward(3));
    // Index 1 is not an output of this coinbase, and such an index is refused with an exception.
    EXPECT_THROW(coin1.MarkSpent(1), std::runtime_error);
}

TEST_F(SpendableWalletTest, AddressViewsListSpentDestinationsAndLinkSpendsWithTheirChange) {
    LOCK2(cs_main, wallet->cs_wallet);
    CKey foreign;
    foreign.MakeNewKey(true);
    // The new key gets no address book name, which is what lets the groupings treat its output as
    // change.
    const CPubKey change = wallet->GenerateNewKey();
    CTransaction payment;
    payment.nTime = (uint32_t)GetAdjustedTime();
    payment.vin.push_back(CTxIn(COutPoint(chain->Mined().Coinbase(1).GetHash(), 0)));
    payment.vin.push_back(CTxIn(COutPoint(chain->Mined().Coinbase(2).GetHash(), 0)));
    payment.vout.push_back(CTxOut(1000, PayToKeyHash(foreign)));
    // The inputs less 1000 for the payee and 10000 as fee, hence the 11000 missing from the change
    // balance checked below.
    payment.vout.push_back(CTxOut(Reward(1) + Reward(2) - 1000 - 10000, GetScriptForDestination(change.GetID())));
    mempool.addUnchecked(payment.GetHash(), payment);
    CWalletTx wtx(wallet.get(), payment);
    for (int h : {1, 2}) {
        // The confirmed parents travel with the payment, since trust in an unconfirmed transaction
        // of the wallet rests on them. The branch is set on the element already in the vector,
        // because that copy is the one that gets stored.
        wtx.vtxSupporting.push_back(CMerkleTx(chain->Mined().Coinbase(h)));
        wtx.vtxSupporting.back().SetMerkleBranch(&chain->Mined().Block(h));
    }
    ASSERT_TRUE(wallet->AddToWallet(wtx));

    const CDestination key1 = chain->Mined().Key(1).GetPubKey().GetID();
    const CDestination key2 = chain->Mined().Key(2).GetPubKey().GetID();
    const CDestination key3 = chain->Mined().Key(3).GetPubKey().GetID();
    std::map<CDestination, int64_t> balances = wallet->GetAddressBalances();
    // The count has to come before the lookup: operator[] would insert a zero for an absent
    // address, and the next check would then pass without the address being listed.
    ASSERT_EQ(balances.count(key1), 1u);
    EXPECT_EQ(balances[key1], 0) << "spent, still listed";
    EXPECT_EQ(balances[key3], Reward(3));
    EXPECT_EQ(balances[CDestination(change.GetID())], Reward(1) + Reward(2) - 11000) << "own change in the pool";
    EXPECT_EQ(balances.count(chain->Mined().Key(5).GetPubKey().GetID()), 0u) << "immature";

    std::set<std::set<CDestination>> groupings = wallet->GetAddressGroupings();
    // Spending coins 1 and 2 in one transaction links their keys, and its change joins them. The
    // payee's address is not part of the group.
    const std::set<CDestination> linked{key1, key2, CDestination(change.GetID())};
    EXPECT_EQ(groupings.count(linked), 1u);
    EXPECT_EQ(groupings.count(std::set<CDestination>{key3}), 1u);
    // Twelve coinbase keys less the two linked ones leave ten groups of one. Immature coinbases
    // are grouped too, although the balances above leave them out.
    EXPECT_EQ(groupings.size(), 1u + 10u) << "the linked three, then one per other coinbase key";
    size_t nDestinations = 0;
    for (const auto& group : groupings) nDestinations += group.size();
    // Twelve coinbase keys and the change key make 13. An address sitting in two groups would push
    // the sum higher.
    EXPECT_EQ(nDestinations, 13u) << "a partition: no destination twice";
}

TEST_F(SpendableWalletTest, AddressGroupsJoinedInAnyOrderAreOnePartition) {
    LOCK2(cs_main, wallet->cs_wallet);
    CKey foreign;
    foreign.MakeNewKey(true);
    // A split of coinbase 1 to eight labelled addresses of the wallet (not change).
    std::vector<CDestination> vDest;
    CTransaction split;
    split.nTime = (uint32_t)GetAdjustedTime();
    split.vin.push_back(CTxIn(COutPoint(chain->Mined().Coinbase(1).GetHash(), 0)));
    for (int i = 0; i < 8; i++) {
        vDest.push_back(wallet->GenerateNewKey().GetID());
        // The names matter: unnamed outputs would pass for change and be linked to the key of the
        // split's input, leaving one big group before any payment is made.
        wallet->SetAddressBookName(vDest.back(), "stake " + std::to_string(i));
        split.vout.push_back(CTxOut(COIN, GetScriptForDestination(vDest.back())));
    }
    ASSERT_TRUE(wallet->AddToWallet(CWalletTx(wallet.get(), split)));
    // Payments joining {0,1,2,3}, then {5,6}, then both through {3,6} and address 7 (a
    // big group and a small one, in the order the map happens to hold them); 4 stays alone.
    uint32_t nSalt = 0;
    // Adds a payment that spends the given outputs of the split together. Outputs 0, 2, 3 and 6
    // are spent by two payments each, which the wallet accepts here, as only the links between
    // inputs matter.
    auto pay = [&](std::vector<unsigned int> vOut) {
        CTransaction payment;
        payment.nTime = split.nTime + ++nSalt;
        for (unsigned int n : vOut) payment.vin.push_back(CTxIn(COutPoint(split.GetHash(), n)));
        payment.vout.push_back(CTxOut(COIN / 2, PayToKeyHash(foreign)));
        // A failing ASSERT inside the lambda ends the lambda alone, not the test.
        ASSERT_TRUE(wallet->AddToWallet(CWalletTx(wallet.get(), payment)));
    };
    pay({0, 1, 2, 3});
    pay({5, 6});
    // Output 6 brings in {5,6} and output 3 brings in {0,1,2,3}, so this payment merges two
    // existing groups and adds 7 to them.
    pay({6, 7, 3});
    // Both addresses are in the same group by now, so joining them again must change nothing.
    pay({2, 0});

    const std::set<std::set<CDestination>> groupings = wallet->GetAddressGroupings();
    const std::set<CDestination> joined{vDest[0], vDest[1], vDest[2], vDest[3], vDest[5], vDest[6], vDest[7]};
    EXPECT_EQ(groupings.count(joined), 1u);
    EXPECT_EQ(groupings.count(std::set<CDestination>{vDest[4]}), 1u);
    const CDestination key1 = chain->Mined().Key(1).GetPubKey().GetID();
    EXPECT_EQ(groupings.count(std::set<CDestination>{key1}), 1u) << "the split's own input";
    size_t nDestinations = 0;
    for (const auto& group : groupings) nDestinations += group.size();
    // Eight split addresses and twelve coinbase keys make 20 destinations. They fall into 14
    // groups: the joined seven, address 4, and one for each coinbase key.
    EXPECT_EQ(nDestinations, 8u + 12u) << "a partition: no destination twice";
    EXPECT_EQ(groupings.size(), 2u + 12u);
}

// Free-standing coins for the value search: (value, depth, from the wallet, stamped late).
struct SelectionCase {
    const char* name;
    std::vector<int64_t> vValues;
    int64_t nTarget;
    // When false, the test checks the refusal and does not look at the chosen coins.
    bool fOk;
    std::multiset<int64_t> expected;
};

TEST_F(SpendableWalletTest, ValueSearchPrefersExactThenSmallCoinsThenTheClosestCover) {
    LOCK2(cs_main, wallet->cs_wallet);
    // With the order and the flips fixed, each case below has one definite answer.
    SelectionRandomScope random(NoShuffle, AlwaysInclude);
    // Coins below target + CENT are small and the rest are larger. With target 70 CENT, 50 + 30 =
    // 80 beats a larger coin of 85 but loses to one of 75. The coin of 70.5 CENT is small, as it
    // is below 71. It covers the target but misses target + CENT, so the larger coin of 2 COIN is
    // taken instead.
    const SelectionCase kCases[] = {
        {"exact single coin", {COIN, 2 * COIN, 5 * COIN}, 2 * COIN, true, {2 * COIN}},
        {"small coins add up exactly", {COIN, 2 * COIN, 10 * COIN}, 3 * COIN, true, {COIN, 2 * COIN}},
        {"too few small coins: the larger one", {COIN, 10 * COIN, 20 * COIN}, 3 * COIN, true, {10 * COIN}},
        {"not enough at all", {COIN, COIN}, 3 * COIN, false, {}},
        {"subset hits the target", {50 * CENT, 30 * CENT, 20 * CENT}, 70 * CENT, true, {50 * CENT, 20 * CENT}},
        {"subset closer than the larger coin", {50 * CENT, 30 * CENT, 85 * CENT}, 70 * CENT, true,
         {50 * CENT, 30 * CENT}},
        {"larger coin no worse than the subset", {50 * CENT, 30 * CENT, 75 * CENT}, 70 * CENT, true, {75 * CENT}},
        {"within a cent above the target counts as small", {70 * CENT + CENT / 2, 2 * COIN}, 70 * CENT, true,
         {2 * COIN}},
        {"empty target from nothing", {}, 0, true, {}},
    };
    const unsigned int nNow = (unsigned int)GetAdjustedTime();
    for (const SelectionCase& c : kCases) {
        std::vector<CWalletTx> vtx;
        vtx.reserve(c.vValues.size());
        std::vector<COutput> vCoins;
        for (size_t i = 0; i < c.vValues.size(); i++) {
            CTransaction tx;
            // Stamped before the spending time nNow; a later stamp would bar the coin from
            // selection.
            tx.nTime = nNow - 100;
            tx.vout.push_back(CTxOut(c.vValues[i], scriptMine));
            tx.nLockTime = (uint32_t)i;  // distinct hashes
            vtx.push_back(CWalletTx(wallet.get(), tx));
        }
        // Each COutput points into vtx, so the pointers are taken once the vector is complete;
        // growth would move the elements. Depth 20 is given by hand and clears both confirmation
        // limits.
        for (const CWalletTx& wtx : vtx) vCoins.push_back(COutput(&wtx, 0, 20));
        CoinSet setCoins;
        // Starting at -1 shows that the call writes the sum itself, even for the empty target,
        // where 0 is expected.
        int64_t nValue = -1;
        EXPECT_EQ(wallet->SelectCoinsMinConf(c.nTarget, nNow, 1, 10, vCoins, setCoins, nValue), c.fOk) << c.name;
        if (!c.fOk) continue;
        EXPECT_EQ(Values(setCoins), c.expected) << c.name;
        int64_t nSum = 0;
        for (int64_t n : c.expected) nSum += n;
        EXPECT_EQ(nValue, nSum) << c.name;
    }
}

TEST_F(SpendableWalletTest, ValueSearchHonoursDepthTiersSpendTimeAndTheShuffle) {
    LOCK2(cs_main, wallet->cs_wallet);
    const unsigned int nNow = (unsigned int)GetAdjustedTime();
    // Builds a coin of chosen value, time and ownership. The salt goes into the lock time so that
    // otherwise equal coins get different hashes.
    auto coin = [&](int64_t nValue, uint32_t nTime, bool fFromMe, uint32_t nSalt) {
        CTransaction tx;
        tx.nTime = nTime;
        tx.nLockTime = nSalt;
        // Spending a coin of the wallet makes it the wallet's own transaction.
        if (fFromMe) tx.vin.push_back(CTxIn(COutPoint(chain->Mined().Coinbase(1).GetHash(), 0)));
        tx.vout.push_back(CTxOut(nValue, scriptMine));
        return CWalletTx(wallet.get(), tx);
    };
    CWalletTx theirs = coin(5 * COIN, nNow - 100, false, 1);
    CWalletTx mine = coin(5 * COIN, nNow - 100, true, 2);
    CWalletTx late = coin(5 * COIN, nNow + 100, false, 3);
    // The checks on the own-coin limit mean nothing unless the wallet sees this transaction as its
    // own.
    ASSERT_TRUE(mine.IsFromMe());
    CoinSet setCoins;
    int64_t nValue;

    // Others' coins need ten confirmations in the first tier, own coins one.
    EXPECT_FALSE(wallet->SelectCoinsMinConf(COIN, nNow, 1, 10, {COutput(&theirs, 0, 9)}, setCoins, nValue));
    EXPECT_TRUE(wallet->SelectCoinsMinConf(COIN, nNow, 1, 10, {COutput(&mine, 0, 1)}, setCoins, nValue));
    // Depth 0 fails a limit of one even for an own coin. With the limit at 0 on the next line the
    // same coin passes.
    EXPECT_FALSE(wallet->SelectCoinsMinConf(COIN, nNow, 1, 1, {COutput(&mine, 0, 0)}, setCoins, nValue));
    EXPECT_TRUE(wallet->SelectCoinsMinConf(COIN, nNow, 0, 1, {COutput(&mine, 0, 0)}, setCoins, nValue));
    // A coin stamped after the spending transaction is never chosen.
    EXPECT_FALSE(wallet->SelectCoinsMinConf(COIN, nNow, 0, 0, {COutput(&late, 0, 50)}, setCoins, nValue));
    // The earlier successful call left a coin and its value in these variables, so finding them
    // empty shows that a failed search resets both.
    EXPECT_TRUE(setCoins.empty());
    EXPECT_EQ(nValue, 0);

    // Between equal larger coins the first in shuffled order wins.
    std::vector<COutput> vTwo{COutput(&theirs, 0, 20), COutput(&mine, 0, 20)};
    {
        SelectionRandomScope random(NoShuffle, AlwaysInclude);
        ASSERT_TRUE(wallet->SelectCoinsMinConf(COIN, nNow, 1, 10, vTwo, setCoins, nValue));
        EXPECT_EQ(setCoins.begin()->first, &theirs);
    }
    {
        // The first scope has closed and put the default hooks back before this one saves them.
        SelectionRandomScope random(SwapWithLast, AlwaysInclude);
        ASSERT_TRUE(wallet->SelectCoinsMinConf(COIN, nNow, 1, 10, vTwo, setCoins, nValue));
        EXPECT_EQ(setCoins.begin()->first, &mine);
    }
}

TEST_F(SpendableWalletTest, SelectCoinsFallsThroughTiersAndChecksChosenCoins) {
    LOCK2(cs_main, wallet->cs_wallet);
    const unsigned int nNow = (unsigned int)GetAdjustedTime();
    CoinSet setCoins;
    int64_t nValue = 0;
    ASSERT_TRUE(wallet->SelectCoins(Reward(1) / 2, nNow, setCoins, nValue));
    EXPECT_EQ(setCoins.size(), 1u);
    // One unit more than the three mature coins hold. The failure also has to clear the coin left
    // by the call before.
    EXPECT_FALSE(wallet->SelectCoins(Reward(1) + Reward(2) + Reward(3) + 1, nNow, setCoins, nValue));
    EXPECT_TRUE(setCoins.empty());
    EXPECT_EQ(nValue, 0);

    // Spend all three mature coins to ourselves: the unconfirmed own output is reachable
    // only through the third tier.
    CTransaction merge;
    // Ten seconds before nNow, so a payment at nNow may spend the output, while one at nNow - 20
    // may not.
    merge.nTime = nNow - 10;
    int64_t nTotal = 0;
    CWalletTx wtx(wallet.get());
    for (int h : {1, 2, 3}) {
        merge.vin.push_back(CTxIn(COutPoint(chain->Mined().Coinbase(h).GetHash(), 0)));
        nTotal += Reward(h);
        wtx.vtxSupporting.push_back(CMerkleTx(chain->Mined().Coinbase(h)));
        // Each spent coinbase goes along with its proof of inclusion, because the trust asserted
        // below depends on confirmed parents.
        wtx.vtxSupporting.back().SetMerkleBranch(&chain->Mined().Block(h));
    }
    merge.vout.push_back(CTxOut(nTotal - 10000, scriptMine));
    *(CTransaction*)&wtx = merge;
    // Being in the pool is what gives the merge depth 0 rather than making it count as conflicted.
    mempool.addUnchecked(merge.GetHash(), merge);
    ASSERT_TRUE(wallet->AddToWallet(wtx));
    ASSERT_TRUE(Stored(merge.GetHash()).IsTrusted());
    EXPECT_TRUE(wallet->SelectCoins(COIN, nNow, setCoins, nValue));
    ASSERT_EQ(setCoins.size(), 1u);
    EXPECT_EQ(setCoins.begin()->first->GetHash(), merge.GetHash());
    EXPECT_EQ(nValue, nTotal - 10000);

    // Chosen coins: no tiers, but the spend-time rule holds for them as well.
    CCoinControl control;
    control.Choose(COutPoint(merge.GetHash(), 0));
    // Both results are emptied before the call, so what is read afterwards comes from the chosen
    // coins alone.
    nValue = 0;
    setCoins.clear();
    EXPECT_TRUE(wallet->SelectCoins(COIN, nNow, setCoins, nValue, &control));
    EXPECT_EQ(nValue, nTotal - 10000);
    nValue = 0;
    setCoins.clear();
    EXPECT_FALSE(wallet->SelectCoins(COIN, nNow - 20, setCoins, nValue, &control))
        << "a chosen coin stamped after the payment would make it invalid";
    EXPECT_TRUE(setCoins.empty());
}

TEST_F(SpendableWalletTest, HeldCoinsAreChosenByNoPaymentOrStakeUntilTheHoldEnds) {
    LOCK2(cs_main, wallet->cs_wallet);
    const unsigned int nNow = (unsigned int)GetAdjustedTime();
    const int64_t nBalance = wallet->GetBalance();
    const int64_t nAll = Reward(1) + Reward(2) + Reward(3);
    // Coinbases 1 to 3 are the mature coins, so holding 1 and 2 leaves only coin 3 free.
    auto Coin = [this](int h) { return COutPoint(chain->Mined().Coinbase(h).GetHash(), 0); };
    // A signed payment of coins 1 and 2 waits for its user's answer.
    const CTransaction pending = Spend({Coin(1), Coin(2)}, 1, Reward(1) + Reward(2) - 10000);
    CoinSet setCoins;
    int64_t nValue = 0;
    {
        // The hold lasts as long as this object: it covers the inputs of the pending payment and
        // ends with the closing brace.
        CHeldCoins held(*wallet, pending);
        EXPECT_TRUE(wallet->IsHeldCoin(Coin(1)) && wallet->IsHeldCoin(Coin(2)) && !wallet->IsHeldCoin(Coin(3)));
        EXPECT_EQ(wallet->GetBalance(), nBalance) << "held coins are not spent";
        // Counts the full value of the held inputs, with the fee of 10000 not taken off.
        EXPECT_EQ(wallet->GetHeldValue(), Reward(1) + Reward(2));
        std::vector<COutput> vCoins;
        wallet->AvailableCoins(vCoins);
        EXPECT_EQ(vCoins.size(), 3u) << "and still listed";

        // Another payment takes the coin left, and none that needs more.
        ASSERT_TRUE(wallet->SelectCoins(Reward(3) / 2, nNow, setCoins, nValue));
        ASSERT_EQ(setCoins.size(), 1u);
        EXPECT_EQ(COutPoint(setCoins.begin()->first->GetHash(), setCoins.begin()->second), Coin(3));
        // The balance would cover this amount easily, but the free coin falls one unit short.
        EXPECT_FALSE(wallet->SelectCoins(Reward(3) + 1, nNow, setCoins, nValue));
        CCoinControl control;
        control.Choose(Coin(1));
        nValue = 0;
        EXPECT_FALSE(wallet->SelectCoins(1, nNow, setCoins, nValue, &control)) << "nor through coin control";
        // Nor does the stake.
        EXPECT_TRUE(wallet->SelectCoinsSimple(100 * nAll, nNow, 10, setCoins, nValue));
        // The stake's target is a hundred times what the wallet's mature coins hold, so the
        // selection takes each coin it may. The set therefore shows exactly what was allowed, and
        // the held two are not in it.
        ASSERT_EQ(setCoins.size(), 1u);
        EXPECT_EQ(COutPoint(setCoins.begin()->first->GetHash(), setCoins.begin()->second), Coin(3));
    }
    EXPECT_FALSE(wallet->IsHeldCoin(Coin(1)) || wallet->IsHeldCoin(Coin(2)));
    EXPECT_EQ(wallet->GetHeldValue(), 0);
    nValue = 0;
    // The target is the exact sum of the three coins, so it can be met only if both released coins
    // are available again.
    EXPECT_TRUE(wallet->SelectCoins(nAll, nNow, setCoins, nValue));
    EXPECT_EQ(setCoins.size(), 3u) << "the hold over, every coin is there again";
    EXPECT_TRUE(wallet->SelectCoinsSimple(100 * nAll, nNow, 10, setCoins, nValue));
    EXPECT_EQ(setCoins.size(), 3u);
}

TEST_F(SpendableWalletTest, SimpleSelectionTakesDeepCoinsInWalletOrder) {
    LOCK2(cs_main, wallet->cs_wallet);
    const unsigned int nNow = (unsigned int)GetAdjustedTime();
    CoinSet setCoins;
    int64_t nValue;
    // The first coin already covers a target of 1, and the selection stops there.
    EXPECT_TRUE(wallet->SelectCoinsSimple(1, nNow, 10, setCoins, nValue));
    EXPECT_EQ(setCoins.size(), 1u);
    // Unlike SelectCoins, this returns true with the target unreached. A caller has to compare
    // nValue with what it needs.
    EXPECT_TRUE(wallet->SelectCoinsSimple(100 * Reward(1), nNow, 10, setCoins, nValue));
    EXPECT_EQ(setCoins.size(), 3u) << "all deep coins, the target unreached";
    EXPECT_EQ(nValue, Reward(1) + Reward(2) + Reward(3));
    // A spending time one second before block 1 rules out each coin by its stamp, and the answer
    // is still true, with an empty set.
    EXPECT_TRUE(wallet->SelectCoinsSimple(1, chain->Index(1)->nTime - 1, 10, setCoins, nValue));
    EXPECT_TRUE(setCoins.empty()) << "every coin is stamped later";
}

// Boundaries of the value search whose outcome no shuffle and no coin flip can change: each
// case has at most one subset of the small coins that reaches the target.
TEST_F(SpendableWalletTest, ValueSearchBoundariesHoldWhateverTheRandomness) {
    LOCK2(cs_main, wallet->cs_wallet);
    struct BoundaryCase {
        const char* name;
        std::vector<int64_t> vValues;
        int64_t nTarget;
        std::multiset<int64_t> expected;
        bool fSubsetChosen;  // the "best subset" debug line is written
    };
    // With target 70 CENT the line lies at 71. In the second case 50 + 21 = 71 reaches it and
    // beats 85. In the third the sum is one unit less, so it loses even though it covers the
    // target. A single coin of 71 is not below the line, so it is a larger coin and no subset
    // search line is logged.
    const BoundaryCase kCases[] = {
        {"larger coin equal to the best subset wins", {50 * CENT, 30 * CENT, 80 * CENT}, 70 * CENT, {80 * CENT}, false},
        {"a subset of exactly target + a cent beats a dearer larger coin", {50 * CENT, 21 * CENT, 85 * CENT},
         70 * CENT, {50 * CENT, 21 * CENT}, true},
        {"a subset a unit below target + a cent loses to the larger coin", {50 * CENT, 21 * CENT - 1, 85 * CENT},
         70 * CENT, {85 * CENT}, false},
        {"a coin of exactly target + a cent is a larger coin", {71 * CENT}, 70 * CENT, {71 * CENT}, false},
    };
    const bool fDebugSaved = fDebug;
    // The flag and the option together bring out the debug line that tells a chosen subset from a
    // chosen larger coin.
    fDebug = true;
    mapArgs["-printpriority"] = "1";
    const unsigned int nNow = (unsigned int)GetAdjustedTime();
    for (const BoundaryCase& c : kCases) {
        std::vector<CWalletTx> vtx;
        vtx.reserve(c.vValues.size());
        for (size_t i = 0; i < c.vValues.size(); i++) {
            CTransaction tx;
            tx.nTime = nNow - 100;
            tx.nLockTime = (uint32_t)i;
            tx.vout.push_back(CTxOut(c.vValues[i], scriptMine));
            vtx.push_back(CWalletTx(wallet.get(), tx));
        }
        std::vector<COutput> vCoins;
        for (const CWalletTx& wtx : vtx) vCoins.push_back(COutput(&wtx, 0, 20));
        // No hooks are injected here, so the runs draw their own shuffles and flips and must still
        // agree.
        for (int nRun = 0; nRun < 5; nRun++) {
            CoinSet setCoins;
            int64_t nValue = -1;
            bool fOk = false;
            // The result comes out through the captured references, as CaptureLog itself returns
            // the text logged during the call.
            const std::string strLog = CaptureLog(
                [&] { fOk = wallet->SelectCoinsMinConf(c.nTarget, nNow, 1, 10, vCoins, setCoins, nValue); });
            ASSERT_TRUE(fOk) << c.name;
            EXPECT_EQ(Values(setCoins), c.expected) << c.name;
            EXPECT_EQ(strLog.find("SelectCoins() best subset: ") != std::string::npos, c.fSubsetChosen)
                << c.name << ": " << strLog;
        }
    }
    mapArgs.erase("-printpriority");
    fDebug = fDebugSaved;
}

// The confirmation tiers of SelectCoins, on a wallet of its own whose coins sit in blocks of
// the installed chain (tip 12): a coin in block h has 13 - h confirmations.
TEST_F(SpendableWalletTest, SelectCoinsTiersByDepthAndOwnership) {
    LOCK2(cs_main, wallet->cs_wallet);
    const unsigned int nNow = (unsigned int)GetAdjustedTime();
    struct Coin {
        int64_t nValue;
        int nHeight;    // the block it is placed in; 0: unconfirmed, in the memory pool
        bool fFromMe;   // spends a coin of the wallet
    };
    struct TierCase {
        const char* name;
        std::vector<Coin> vCoins;
        int64_t nTarget;
        bool fOk;
        std::multiset<int64_t> expected;
    };
    // In the first case the 5 COIN in block 4 has 13 - 4 = 9 confirmations and the 20 COIN in
    // block 3 has 10. Tier 1 sees only the larger one and succeeds, so the exact match is never
    // reached. Getting 20 rather than 5 is thus proof that the stricter tier ran first.
    const TierCase kCases[] = {
        // Tier 1 wants ten confirmations of others' coins: the exact coin with nine waits.
        {"others' coin with 9 confirmations is not used in tier 1", {{5 * COIN, 4, false}, {20 * COIN, 3, false}},
         5 * COIN, true, {20 * COIN}},
        {"others' coin with 5 confirmations is not used in tier 1", {{5 * COIN, 8, false}, {20 * COIN, 1, false}},
         5 * COIN, true, {20 * COIN}},
        {"tier 2 takes others' coins with one confirmation", {{5 * COIN, 12, false}}, 5 * COIN, true, {5 * COIN}},
        {"own coin with one confirmation in tier 1", {{5 * COIN, 12, true}, {20 * COIN, 1, false}}, 5 * COIN, true,
         {5 * COIN}},
        // Tier 1 fails (others' coin too shallow), tier 2 still skips the unconfirmed own coin.
        {"unconfirmed own coin is not used in tier 2", {{5 * COIN, 0, true}, {20 * COIN, 12, false}}, 5 * COIN, true,
         {20 * COIN}},
        {"tier 3 takes the unconfirmed own coin", {{5 * COIN, 0, true}}, 5 * COIN, true, {5 * COIN}},
        {"others' unconfirmed coin is used by no tier", {{5 * COIN, 0, false}}, 5 * COIN, false, {}},
    };
    CKey key;
    key.MakeNewKey(true);
    const CScript script = GetScriptForDestination(key.GetPubKey().GetID());
    uint32_t nSalt = 0;
    for (const TierCase& c : kCases) {
        // A fresh wallet for each case, so the fixture's coinbases and the coins of earlier cases
        // cannot be chosen.
        CWallet mem;
        ASSERT_TRUE(mem.AddKey(key));
        // Own coins spend a deep coin of the wallet, which that takes out of the choice.
        auto placeIn = [&](CMerkleTx& mtx, int nHeight) {
            // Gives a transaction its depth: a block hash puts it in the chain, and otherwise the
            // pool entry keeps it at depth 0.
            if (nHeight > 0) {
                mtx.hashBlock = chain->Index(nHeight)->GetBlockHash();
                mtx.nIndex = 0;
                mtx.fMerkleVerified = true;  // a stand-in placed by hand, without a branch
            } else {
                mempool.addUnchecked(mtx.GetHash(), mtx);
            }
        };
        // An unconfirmed own coin carries its confirmed parent, which its trust rests on.
        auto place = [&](const CTransaction& tx, int nHeight, const CTransaction* pparent = nullptr) {
            CWalletTx wtx(&mem, tx);
            // The placement is set before AddToWallet, so the wallet receives the transaction with
            // its block already known.
            placeIn(wtx, nHeight);
            if (pparent) {
                wtx.vtxSupporting.push_back(CMerkleTx(*pparent));
                placeIn(wtx.vtxSupporting.back(), 1);
            }
            ASSERT_TRUE(mem.AddToWallet(wtx));
        };
        for (const Coin& coin : c.vCoins) {
            CTransaction tx, parent;
            tx.nTime = nNow - 100;
            tx.nLockTime = nSalt++;
            if (coin.fFromMe) {
                parent.nTime = nNow - 200;
                parent.nLockTime = nSalt++;
                // Worth one COIN more than the child pays out. In block 1 it has 12 confirmations,
                // so left unspent it would satisfy tier 1 and hide what the case is about.
                parent.vout.push_back(CTxOut(coin.nValue + COIN, script));
                // The parent has to be in the wallet first, as the child is recognised as the
                // wallet's own through the output it spends.
                place(parent, 1);
                tx.vin.push_back(CTxIn(COutPoint(parent.GetHash(), 0)));
            }
            tx.vout.push_back(CTxOut(coin.nValue, script));
            place(tx, coin.nHeight, coin.fFromMe ? &parent : nullptr);
            ASSERT_EQ(mem.mapWallet.at(tx.GetHash()).IsFromMe(), coin.fFromMe) << c.name;
        }
        CoinSet setCoins;
        int64_t nValue = 0;
        EXPECT_EQ(mem.SelectCoins(c.nTarget, nNow, setCoins, nValue), c.fOk) << c.name;
        // For a failing case the expected set is empty, so this also checks that no coin is left
        // behind.
        EXPECT_EQ(Values(setCoins), c.expected) << c.name;
        // The pool is shared between the cases, while the wallet is not.
        mempool.clear();
    }
}

// Balance figures at their edges, on transactions placed by hand (a transaction in block h
// has 13 - h confirmations).
TEST_F(SpendableWalletTest, BalanceEdgesPendingImmatureMinimumInputAndTheCache) {
    LOCK2(cs_main, wallet->cs_wallet);
    const unsigned int nNow = (unsigned int)GetAdjustedTime();
    uint32_t nSalt = 0;
    // Stores a payment with the given outputs and returns a reference to the wallet's own entry,
    // so later changes and pointer comparisons concern the stored transaction and not a copy.
    auto add = [&](std::vector<CTxOut> vout, int nHeight, bool fCoinstake, bool fInPool) -> CWalletTx& {
        CTransaction tx;
        tx.nTime = nNow - 100;
        tx.nLockTime = nSalt++;
        // Points to a transaction the wallet does not know, so the payment is not its own. The
        // changing number gives each payment a different input.
        tx.vin.push_back(CTxIn(COutPoint(uint256(5000 + nSalt), 0)));
        // An empty first output is what marks a coinstake. The real outputs move up by one index.
        if (fCoinstake) vout.insert(vout.begin(), CTxOut(0, CScript()));
        tx.vout = vout;
        CWalletTx wtx(wallet.get(), tx);
        if (nHeight > 0) {
            wtx.hashBlock = chain->Index(nHeight)->GetBlockHash();
            wtx.nIndex = 1;
            wtx.fMerkleVerified = true;  // placed by hand, without a branch
        }
        if (fInPool) mempool.addUnchecked(tx.GetHash(), tx);
        EXPECT_TRUE(wallet->AddToWallet(wtx));
        return wallet->mapWallet.at(tx.GetHash());
    };

    // Pending means in the memory pool (depth 0); a payment in neither block nor pool has
    // been conflicted away and is not pending.
    const int64_t nUnconfirmed = wallet->GetUnconfirmedBalance();
    add({CTxOut(3 * COIN, scriptMine)}, 0, false, true);
    EXPECT_EQ(wallet->GetUnconfirmedBalance(), nUnconfirmed + 3 * COIN);
    add({CTxOut(5 * COIN, scriptMine)}, 0, false, false);
    EXPECT_EQ(wallet->GetUnconfirmedBalance(), nUnconfirmed + 3 * COIN);

    // An immature stake is stake, not immature balance.
    const int64_t nImmature = wallet->GetImmatureBalance();
    const int64_t nStake = wallet->GetStake();
    // Block 12 gives it one confirmation, far from mature. The same 7 COIN must show up in one
    // figure and not in the other.
    add({CTxOut(7 * COIN, scriptMine)}, 12, true, false);
    EXPECT_EQ(wallet->GetStake(), nStake + 7 * COIN);
    EXPECT_EQ(wallet->GetImmatureBalance(), nImmature);

    // An output worth exactly -mininput is spendable; one unit less is not.
    CWalletTx& wtxSmall = add({CTxOut(COIN / 10, scriptMine), CTxOut(COIN / 10 - 1, scriptMine)}, 5, false, false);
    // The limit is changed just around the one listing call, so the credit checks further down run
    // with the usual value.
    const int64_t nMinimumSaved = nMinimumInputValue;
    nMinimumInputValue = COIN / 10;
    std::vector<COutput> vCoins;
    wallet->AvailableCoins(vCoins);
    nMinimumInputValue = nMinimumSaved;
    std::set<unsigned int> setOutputs;
    for (const COutput& out : vCoins)
        if (out.pwtx == &wtxSmall) setOutputs.insert(out.nOut);
    EXPECT_EQ(setOutputs, std::set<unsigned int>{0});

    // Without the cache the available credit is counted afresh.
    EXPECT_EQ(wtxSmall.GetAvailableCredit(), 2 * (COIN / 10) - 1);
    // Guards the direct access below; one flag is expected for each of the two outputs.
    ASSERT_EQ(wtxSmall.vfOutputSpent.size(), 2u);
    wtxSmall.vfOutputSpent[0] = true;  // behind the cache's back
    // Allowed to use the cache, the call repeats the earlier sum and misses the flag just set. The
    // fresh count drops output 0 and leaves COIN / 10 - 1. MarkSpent avoids this gap, so real
    // spends should go through it.
    EXPECT_EQ(wtxSmall.GetAvailableCredit(true), 2 * (COIN / 10) - 1);
    EXPECT_EQ(wtxSmall.GetAvailableCredit(false), COIN / 10 - 1);
    mempool.clear();
}
