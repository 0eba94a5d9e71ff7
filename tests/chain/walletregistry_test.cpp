/*
 * Checks how chain events reach the wallets held in the global set setpwalletRegistered, and how a
 * wallet answers them. The tests build small unsigned transactions, pass them to walks such as
 * SyncWithWallets, and then look at what arrived. RecordingWallet overrides the wallet's entry
 * points and logs the calls, which shows what the registry itself does. A plain CWallet with a
 * real key shows the effect on stored transactions, spent marks and debits. Because the registry
 * outlives a test, the fixture empties it before and after each one.
 */
#include "chain/walletregistry.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "chain/chainstate.h"
#include "crypto/key.h"
#include "crypto/standard.h"
#include "support/globals.h"
#include "wallet/wallet.h"

namespace {

// A wallet that records every call the chain makes on it. Debit and the held transaction
// are set by the test.
class RecordingWallet : public CWallet {
public:
    // One call of AddToWalletIfInvolvingMe. The block is kept as a bare pointer that the tests
    // compare by address, so it need not outlive the test that passed it.
    struct Offer {
        uint256 hash;
        const CBlock* pblock;
        bool fUpdate;
        bool fFindBlock;
    };
    std::vector<Offer> offers;
    std::vector<uint256> disabled;
    std::vector<bool> resends;
    std::vector<CBlockLocator> bestChains;
    std::vector<uint256> updated;
    std::vector<uint256> printed;
    std::vector<uint256> inventory;
    std::vector<uint256> asked;
    // At 0 the wallet looks as if a transaction spends none of its coins; a test sets another
    // value to make it a spender.
    int64_t nDebit = 0;
    // The single transaction hash that GetTransaction claims to hold.
    uint256 hashHeld;

    // Accepts any transaction without looking whose it is, so that the log shows exactly what the
    // registry passed on, foreign payments included.
    bool AddToWalletIfInvolvingMe(const CTransaction& tx, const CBlock* pblock, bool fUpdate,
                                  bool fFindBlock) override {
        offers.push_back({tx.GetHash(), pblock, fUpdate, fFindBlock});
        return true;
    }
    void DisableTransaction(const CTransaction& tx) override { disabled.push_back(tx.GetHash()); }
    int64_t GetDebit(const CTransaction&) const override { return nDebit; }
    bool GetTransaction(const uint256& hashTx, CWalletTx& wtx) override {
        // Logged before the comparison, so that a lookup this wallet refuses still counts as a
        // question asked.
        asked.push_back(hashTx);
        if (hashTx != hashHeld) return false;
        wtx = CWalletTx(this);
        // A mark the caller can read back, showing that the result was filled in here.
        wtx.fSentByMe = 1;
        return true;
    }
    void Inventory(const uint256& hash) override { inventory.push_back(hash); }
    void PrintWallet(const CBlock& block) override { printed.push_back(block.GetHash()); }
    void ResendWalletTransactions(bool fForce) override { resends.push_back(fForce); }
    void SetBestChain(const CBlockLocator& loc) override { bestChains.push_back(loc); }
    void UpdatedTransaction(const uint256& hashTx) override { updated.push_back(hashTx); }
};

// The registry is process-wide: tests start and end with it empty.
class WalletRegistryTest : public ::testing::Test {
protected:
    void SetUp() override { Clear(); }
    void TearDown() override { Clear(); }
    // The set holds plain pointers to wallets on the tests' stacks. Clearing drops the pointers
    // without following them, so it also works after those wallets are gone.
    static void Clear() {
        LOCK(cs_setpwalletRegistered);
        setpwalletRegistered.clear();
    }
};

// One input and one output, unsigned. The time is fixed, so equal arguments give an equal hash,
// and a different prevout is enough to make a different transaction.
CTransaction Payment(const CScript& scriptPubKey, int64_t nValue, const COutPoint& prevout) {
    CTransaction tx;
    tx.nTime = 1600000000;
    tx.vin.push_back(CTxIn(prevout));
    tx.vout.push_back(CTxOut(nValue, scriptPubKey));
    return tx;
}

// The shape that IsCoinstakeTx recognises: a real previous output as input, an empty first output
// of value 0, and the payment in the second output.
CTransaction Coinstake(const COutPoint& prevout, const CScript& scriptPubKey, int64_t nValue) {
    CTransaction tx;
    tx.nTime = 1600000000;
    tx.vin.push_back(CTxIn(prevout));
    tx.vout.push_back(CTxOut(0, CScript()));
    tx.vout.push_back(CTxOut(nValue, scriptPubKey));
    return tx;
}

// Names no key, so a wallet finds nothing of its own in it.
const CScript kForeign = CScript() << OP_TRUE;

}  // namespace

// With an empty set the walks must return quietly, for a connection as for a disconnection, and
// the lookup must report that nobody holds the transaction.
TEST_F(WalletRegistryTest, WalksWithoutWalletsDoNothing) {
    CTransaction tx = Payment(kForeign, 1, COutPoint(uint256(uint64_t(1)), 0));
    SyncWithWallets(tx, nullptr, true, true);
    SyncWithWallets(Coinstake(COutPoint(uint256(uint64_t(1)), 0), kForeign, 5), nullptr, false, false);
    ResendWalletTransactions(true);
    SetBestChainInWallets(CBlockLocator());
    UpdatedTransactionInWallets(tx.GetHash());
    PrintWallets(CBlock());
    InventoryInWallets(tx.GetHash());
    CWalletTx wtx;
    EXPECT_FALSE(GetTransactionFromWallets(tx.GetHash(), wtx));
}

TEST_F(WalletRegistryTest, RegistrationIsASet) {
    RecordingWallet a, b;
    RegisterWallet(&a);
    RegisterWallet(&a);
    EXPECT_EQ(setpwalletRegistered.size(), 1u);
    // Removing a wallet that was not registered leaves the others in place.
    UnregisterWallet(&b);
    EXPECT_EQ(setpwalletRegistered.size(), 1u);
    RegisterWallet(&b);
    UnregisterWallet(&a);
    EXPECT_EQ(setpwalletRegistered, std::set<CWallet*>{&b});

    // Block and flags are left to their defaults, which must mean a connection: a disconnection
    // would not produce the offer expected below.
    SyncWithWallets(Payment(kForeign, 1, COutPoint(uint256(uint64_t(1)), 0)));
    EXPECT_TRUE(a.offers.empty()) << "an unregistered wallet hears nothing";
    EXPECT_EQ(b.offers.size(), 1u);
}

TEST_F(WalletRegistryTest, EveryWalkReachesEveryWallet) {
    RecordingWallet a, b;
    RegisterWallet(&a);
    RegisterWallet(&b);
    CTransaction tx = Payment(kForeign, 1, COutPoint(uint256(uint64_t(1)), 0));
    CBlock block;
    block.vtx.push_back(tx);
    CBlockLocator loc(std::vector<uint256>{uint256(uint64_t(77))});

    SyncWithWallets(tx, &block, true, true);
    ResendWalletTransactions(true);
    // Sent with both values, so that a walk that dropped or fixed the flag would show in the order
    // of the log.
    ResendWalletTransactions(false);
    SetBestChainInWallets(loc);
    UpdatedTransactionInWallets(tx.GetHash());
    PrintWallets(block);
    InventoryInWallets(block.GetHash());

    for (RecordingWallet* w : {&a, &b}) {
        ASSERT_EQ(w->offers.size(), 1u);
        EXPECT_EQ(w->offers[0].hash, tx.GetHash());
        EXPECT_EQ(w->offers[0].pblock, &block);
        EXPECT_TRUE(w->offers[0].fUpdate);
        // The walk was called with true for both flags, so false here shows that its connect flag
        // is not handed on as fFindBlock.
        EXPECT_FALSE(w->offers[0].fFindBlock);
        EXPECT_EQ(w->resends, (std::vector<bool>{true, false}));
        ASSERT_EQ(w->bestChains.size(), 1u);
        EXPECT_EQ(w->bestChains[0].vHave, loc.vHave);
        EXPECT_EQ(w->updated, std::vector<uint256>{tx.GetHash()});
        EXPECT_EQ(w->printed, std::vector<uint256>{block.GetHash()});
        EXPECT_EQ(w->inventory, std::vector<uint256>{block.GetHash()});
    }
}

TEST_F(WalletRegistryTest, LookupStopsAtTheFirstWalletHoldingTheTransaction) {
    RecordingWallet a, b;
    RegisterWallet(&a);
    RegisterWallet(&b);
    const uint256 hash(uint64_t(5));
    // The set orders its pointers by address, so which wallet is asked first depends on where the
    // two objects lie. The test takes the order from the set instead of assuming it.
    RecordingWallet* first = *setpwalletRegistered.begin() == &a ? &a : &b;
    RecordingWallet* second = first == &a ? &b : &a;
    first->hashHeld = hash;
    // Both wallets hold the transaction, so an empty log in the second one can only mean that the
    // lookup stopped at the first.
    second->hashHeld = hash;

    CWalletTx wtx;
    ASSERT_TRUE(GetTransactionFromWallets(hash, wtx));
    EXPECT_EQ(wtx.fSentByMe, 1);
    EXPECT_EQ(first->asked.size(), 1u);
    EXPECT_TRUE(second->asked.empty());

    EXPECT_FALSE(GetTransactionFromWallets(uint256(uint64_t(6)), wtx));
    EXPECT_EQ(second->asked.size(), 1u) << "an unknown id is asked of every wallet";
}

TEST_F(WalletRegistryTest, DisconnectingGoesToTheWalletsThatSpentCoins) {
    RecordingWallet spender, bystander;
    // GetDebit returns 5 for whatever transaction it is given, while the bystander keeps 0. This
    // difference alone decides which wallet is told to disable a transaction.
    spender.nDebit = 5;
    RegisterWallet(&spender);
    RegisterWallet(&bystander);

    CTransaction stake = Coinstake(COutPoint(uint256(uint64_t(1)), 0), kForeign, 6);
    ASSERT_TRUE(stake.IsCoinstakeTx());
    SyncWithWallets(stake, nullptr, false, false);
    EXPECT_EQ(spender.disabled, std::vector<uint256>{stake.GetHash()});
    EXPECT_TRUE(bystander.disabled.empty()) << "no debit, nothing to give back";

    // A payment goes there too (the wallet gives back what nothing spends now); a coinbase
    // spends no coin of anyone.
    const CTransaction payment = Payment(kForeign, 1, COutPoint(uint256(uint64_t(2)), 0));
    SyncWithWallets(payment, nullptr, false, false);
    EXPECT_EQ(spender.disabled, (std::vector<uint256>{stake.GetHash(), payment.GetHash()}));
    CTransaction coinbase;
    // The null previous output makes this a coinbase. The spender would report a debit of 5 for it
    // too, so the walk has to leave coinbases out by itself.
    coinbase.vin.push_back(CTxIn(COutPoint(), CScript() << OP_1 << OP_1));
    coinbase.vout.push_back(CTxOut(1, CScript()));
    ASSERT_TRUE(coinbase.IsCoinbaseTx());
    SyncWithWallets(coinbase, nullptr, false, false);
    EXPECT_EQ(spender.disabled.size(), 2u);
    EXPECT_TRUE(bystander.disabled.empty());
    // The last argument was false in each walk of this test, so nothing may have been offered as a
    // new transaction.
    EXPECT_TRUE(spender.offers.empty());
}

TEST_F(WalletRegistryTest, RepeatedOffersReachTheWalletWhichIgnoresThem) {
    RecordingWallet recorder;
    RegisterWallet(&recorder);
    CTransaction tx = Payment(kForeign, 1, COutPoint(uint256(uint64_t(1)), 0));
    SyncWithWallets(tx, nullptr, false, true);
    // The registry does not filter repeats: the same transaction is offered twice, and it is up to
    // the wallet to notice.
    SyncWithWallets(tx, nullptr, false, true);
    EXPECT_EQ(recorder.offers.size(), 2u);

    // The plain wallet keeps a payment to its key once; without the update flag the second
    // offer changes nothing.
    CWallet wallet;
    CKey key;
    key.MakeNewKey(true);
    ASSERT_TRUE(wallet.AddKey(key));
    CTransaction pay = Payment(GetScriptForDestination(key.GetPubKey().GetID()), 1000, COutPoint(uint256(uint64_t(3)), 0));
    std::vector<ChangeType> changes;
    // Notices for other hashes are left out, so the list below holds what happened to this payment
    // alone.
    wallet.NotifyTransactionChanged.connect(
        [&](CWallet*, const uint256& hash, ChangeType status) {
            if (hash == pay.GetHash()) changes.push_back(status);
        });
    LOCK(cs_main);
    // The first offer stores the payment and reports CT_NEW. The second finds it known and,
    // without the update flag, returns false with no notice. The third has the flag, returns true
    // and reports CT_UPDATED.
    EXPECT_TRUE(wallet.AddToWalletIfInvolvingMe(pay, nullptr, false));
    EXPECT_FALSE(wallet.AddToWalletIfInvolvingMe(pay, nullptr, false));
    EXPECT_TRUE(wallet.AddToWalletIfInvolvingMe(pay, nullptr, true));
    EXPECT_EQ(changes, (std::vector<ChangeType>{CT_NEW, CT_UPDATED}));
    EXPECT_FALSE(wallet.AddToWalletIfInvolvingMe(tx, nullptr, true)) << "not the wallet's";
    EXPECT_EQ(wallet.mapWallet.size(), 1u);
}

// ---- The plain wallet's own operations ----

TEST_F(WalletRegistryTest, PlainWalletFollowsItsCoinsThroughTheRegistry) {
    CWallet wallet;
    CKey key;
    key.MakeNewKey(true);
    ASSERT_TRUE(wallet.AddKey(key));
    const CScript scriptMine = GetScriptForDestination(key.GetPubKey().GetID());
    RegisterWallet(&wallet);
    LOCK(cs_main);

    CTransaction pay = Payment(scriptMine, 7000, COutPoint(uint256(uint64_t(3)), 0));
    SyncWithWallets(pay, nullptr, true, true);
    ASSERT_EQ(wallet.mapWallet.count(pay.GetHash()), 1u);
    EXPECT_EQ(wallet.mapWallet[pay.GetHash()].pwalletOwner, &wallet);
    // Output 0 is the coin that the stake below spends.
    EXPECT_FALSE(wallet.mapWallet[pay.GetHash()].IsSpent(0));

    // Staking the coin spends it; disconnecting the stake's block gives it back.
    CTransaction stake = Coinstake(COutPoint(pay.GetHash(), 0), scriptMine, 8000);
    SyncWithWallets(stake, nullptr, true, true);
    EXPECT_TRUE(wallet.mapWallet[pay.GetHash()].IsSpent(0));
    // The debit is the 7000 of the coin being spent, not the 8000 that the stake pays out.
    EXPECT_EQ(wallet.GetDebit(stake), 7000);
    // False as the last argument makes this a disconnection.
    SyncWithWallets(stake, nullptr, false, false);
    EXPECT_FALSE(wallet.mapWallet[pay.GetHash()].IsSpent(0));

    // A foreign payment spending nothing of the wallet leaves no trace.
    SyncWithWallets(Payment(kForeign, 1, COutPoint(uint256(uint64_t(4)), 0)), nullptr, true, true);
    // The two entries are the payment and the stake: disconnecting freed the coin but kept the
    // stake's entry.
    EXPECT_EQ(wallet.mapWallet.size(), 2u);

    // Requests are counted only for tracked hashes.
    wallet.mapRequests[pay.GetHash()] = 0;
    InventoryInWallets(pay.GetHash());
    InventoryInWallets(uint256(uint64_t(99)));
    EXPECT_EQ(wallet.mapRequests[pay.GetHash()], 1);
    // Looked up with count, since operator[] would itself create the entry whose absence is being
    // checked.
    EXPECT_EQ(wallet.mapRequests.count(uint256(uint64_t(99))), 0u);

    CWalletTx wtx;
    ASSERT_TRUE(GetTransactionFromWallets(pay.GetHash(), wtx));
    // The cast drops the wallet's own fields, leaving the bare transactions to compare.
    EXPECT_EQ((CTransaction)wtx, pay);

    // The wallet is destroyed at the end of this body, before TearDown empties the set, so its
    // pointer is taken out first.
    UnregisterWallet(&wallet);
}

TEST_F(WalletRegistryTest, DebitOutOfRangeThrows) {
    CWallet wallet;
    CKey key;
    key.MakeNewKey(true);
    ASSERT_TRUE(wallet.AddKey(key));
    const CScript scriptMine = GetScriptForDestination(key.GetPubKey().GetID());
    CTransaction big = Payment(scriptMine, 30000000000000000LL, COutPoint(uint256(uint64_t(3)), 0));
    big.vout.push_back(CTxOut(30000000000000000LL, scriptMine));
    LOCK(cs_main);
    // The wallet has to hold the transaction first, because GetDebit finds the value of an input
    // through the stored transaction it spends.
    ASSERT_TRUE(wallet.AddToWalletIfInvolvingMe(big, nullptr, true));
    CTransaction spendBoth;
    // The two inputs add up to 60000000000000000, which GetDebit must refuse with an exception
    // rather than return.
    spendBoth.vin.push_back(CTxIn(big.GetHash(), 0));
    spendBoth.vin.push_back(CTxIn(big.GetHash(), 1));
    spendBoth.vout.push_back(CTxOut(1, kForeign));
    try {
        wallet.GetDebit(spendBoth);
        FAIL() << "no exception";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "CWallet::GetDebit() : value out of range");
    }

    // A negative value throws even though the running sum (10 - 1) stays in range.
    CTransaction negative = Payment(scriptMine, 10, COutPoint(uint256(uint64_t(4)), 0));
    negative.vout.push_back(CTxOut(-1, scriptMine));
    ASSERT_TRUE(wallet.AddToWalletIfInvolvingMe(negative, nullptr, true));
    CTransaction spendNegative;
    // The order matters: with 10 first the sum goes 10, then 9. Starting with -1 would make the
    // sum itself negative, and the test could not tell a check of single values from a check of
    // the sum.
    spendNegative.vin.push_back(CTxIn(negative.GetHash(), 0));
    spendNegative.vin.push_back(CTxIn(negative.GetHash(), 1));
    spendNegative.vout.push_back(CTxOut(1, kForeign));
    try {
        wallet.GetDebit(spendNegative);
        FAIL() << "no exception";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "CWallet::GetDebit() : value out of range");
    }
}

TEST_F(WalletRegistryTest, ReservedKeyFallsBackToTheDefaultKey) {
    CWallet wallet;
    {
        CReserveKey reserve(&wallet);
        CPubKey pubkey;
        EXPECT_FALSE(reserve.GetReservedKey(pubkey)) << "empty pool and no default key";
    }
    CKey key;
    key.MakeNewKey(true);
    // The wallet now names a default key but has no private key for it, since AddKey has not been
    // called.
    wallet.vchDefaultPubKey = key.GetPubKey();
    {
        CReserveKey reserve(&wallet);
        CPubKey pubkey;
        EXPECT_FALSE(reserve.GetReservedKey(pubkey)) << "a default key the wallet does not hold is nobody's here";
        // True allows a key to be reused. Even so the wallet must not give out the default key, as
        // it could not sign for it.
        ASSERT_TRUE(wallet.GetKeyFromPool(pubkey, true));
        EXPECT_NE(pubkey, key.GetPubKey()) << "nor handed out for reuse: a new key instead";
    }
    // With the private key added, the request that failed above succeeds and yields the default
    // key.
    ASSERT_TRUE(wallet.AddKey(key));
    CReserveKey reserve(&wallet);
    CPubKey pubkey;
    ASSERT_TRUE(reserve.GetReservedKey(pubkey));
    EXPECT_EQ(pubkey, key.GetPubKey());
    reserve.KeepKey();
    EXPECT_TRUE(wallet.setKeyPool.empty()) << "the default key is no pool key";
}
