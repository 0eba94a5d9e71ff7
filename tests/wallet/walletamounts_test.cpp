#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

#include "chain/chainstate.h"
#include "chain/mempool.h"
#include "common/log_capture.h"
#include "support/timedata.h"
#include "wallet/wallet.h"
#include "wallet_fixture.h"


TEST_F(WalletChainTest, UnconfirmedOwnPaymentsAreTrustedThroughTheirAncestry) {
    LOCK2(cs_main, wallet->cs_wallet);
    const CTransaction& coinbase = chain->Mined().Coinbase(1);
    ASSERT_TRUE(wallet->AddToWalletIfInvolvingMe(coinbase, &chain->Mined().Block(1), true));

    // Twenty-four diamonds in a row: each level splits into two and joins again. Walking
    // every path would visit 2^24 entries.
    // Every ancestor travels along, the confirmed root included: it ends the walk.
    std::vector<CMerkleTx> vSupporting;
    vSupporting.push_back(CMerkleTx(coinbase));
    vSupporting.back().SetMerkleBranch(&chain->Mined().Block(1));
    COutPoint tip(coinbase.GetHash(), 0);
    for (int nLevel = 0; nLevel < 24; nLevel++) {
        CTransaction split = Spend({tip}, 2, 1000);
        CTransaction left = Spend({COutPoint(split.GetHash(), 0)}, 1, 1000);
        CTransaction right = Spend({COutPoint(split.GetHash(), 1)}, 1, 1000);
        CTransaction join = Spend({COutPoint(left.GetHash(), 0), COutPoint(right.GetHash(), 0)}, 1, 1000);
        for (const CTransaction& tx : {split, left, right, join}) {
            mempool.addUnchecked(tx.GetHash(), tx);
            ASSERT_TRUE(wallet->AddToWalletIfInvolvingMe(tx, nullptr, true));
            vSupporting.push_back(CMerkleTx(tx));
        }
        tip = COutPoint(join.GetHash(), 0);
    }
    CWalletTx payment(wallet.get(), Spend({tip}, 1, 500));
    mempool.addUnchecked(payment.GetHash(), payment);
    ASSERT_TRUE(wallet->AddToWallet(payment));
    CWalletTx& stored = wallet->mapWallet[payment.GetHash()];
    stored.vtxSupporting = vSupporting;

    auto start = std::chrono::steady_clock::now();
    EXPECT_TRUE(stored.IsTrusted());
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(2));

    // Without the ancestors carried along it is not trusted, however sound they are.
    stored.vtxSupporting.clear();
    EXPECT_FALSE(stored.IsTrusted());
    fConfChange = true;
    stored.vtxSupporting = vSupporting;
    EXPECT_FALSE(stored.IsTrusted()) << "-confchange trusts only confirmed change";
    fConfChange = false;

    // A confirmed transaction is trusted; one in neither chain nor pool is not.
    EXPECT_TRUE(wallet->mapWallet[coinbase.GetHash()].IsTrusted());
    CWalletTx loose(wallet.get(), Spend({COutPoint(coinbase.GetHash(), 0)}, 1, 7));
    EXPECT_FALSE(loose.IsTrusted());
}

// A payment carries copies of its unconfirmed ancestors as they were when it was made. Once
// such an ancestor is in a block and out of the memory pool, its copy (which knows no block)
// reads as in neither; the wallet's own entry of it knows better.
TEST_F(WalletChainTest, AnAncestorConfirmedSinceItsCopyWasCarriedStillEndsTheWalk) {
    LOCK2(cs_main, wallet->cs_wallet);
    const CTransaction& coinbase = chain->Mined().Coinbase(1);
    ASSERT_TRUE(wallet->AddToWalletIfInvolvingMe(coinbase, &chain->Mined().Block(1), true));
    CWalletTx payment(wallet.get(), Spend({COutPoint(coinbase.GetHash(), 0)}, 1, 500));
    mempool.addUnchecked(payment.GetHash(), payment);
    ASSERT_TRUE(wallet->AddToWallet(payment));
    CWalletTx& stored = wallet->mapWallet[payment.GetHash()];
    stored.vtxSupporting = {CMerkleTx(coinbase)};  // copied before its block was known
    ASSERT_EQ(stored.vtxSupporting[0].GetDepthInMainChain(), -1) << "the case under test";
    EXPECT_TRUE(stored.IsTrusted());

    // A copy the wallet holds no entry of still decides alone.
    const CTransaction& foreign = chain->Mined().Coinbase(2);
    CWalletTx other(wallet.get(), Spend({COutPoint(coinbase.GetHash(), 0), COutPoint(foreign.GetHash(), 0)}, 1, 500));
    mempool.addUnchecked(other.GetHash(), other);
    other.vtxSupporting = {CMerkleTx(coinbase), CMerkleTx(foreign)};
    EXPECT_FALSE(other.IsTrusted());
}

TEST_F(WalletChainTest, AmountsSplitIntoReceivedSentChangeAndFee) {
    LOCK2(cs_main, wallet->cs_wallet);
    const CTransaction& coinbase = chain->Mined().Coinbase(1);
    ASSERT_TRUE(wallet->AddToWalletIfInvolvingMe(coinbase, &chain->Mined().Block(1), true));
    const int64_t nIn = coinbase.vout[0].nValue;
    EXPECT_EQ(wallet->mapWallet[coinbase.GetHash()].GetCredit(), 0) << "immature";
    EXPECT_FALSE(wallet->mapWallet[coinbase.GetHash()].fCacheCredit);

    CPubKey labelled = wallet->GenerateNewKey();
    CPubKey change = wallet->GenerateNewKey();
    wallet->SetAddressBookName(labelled.GetID(), "savings");
    CKey foreignKey;
    foreignKey.MakeNewKey(true);
    CTransaction tx;
    tx.vin.push_back(CTxIn(COutPoint(coinbase.GetHash(), 0)));
    tx.vout.push_back(CTxOut(100, GetScriptForDestination(labelled.GetID())));
    tx.vout.push_back(CTxOut(200, GetScriptForDestination(change.GetID())));
    tx.vout.push_back(CTxOut(300, GetScriptForDestination(foreignKey.GetPubKey().GetID())));
    tx.vout.push_back(CTxOut(50, CScript() << OP_TRUE));  // mine to nobody: no destination
    CWalletTx wtx(wallet.get(), tx);
    wtx.strSourceAccount = "";

    std::list<std::pair<CDestination, int64_t>> received, sent;
    int64_t nFee;
    std::string strAccount;
    wtx.GetAmounts(received, sent, nFee, strAccount);
    EXPECT_EQ(nFee, nIn - 650);
    ASSERT_EQ(sent.size(), 3u) << "change is left out";
    EXPECT_EQ(sent.front().first, CDestination(labelled.GetID()));
    EXPECT_EQ(sent.back().first, CDestination(CNoDestination()));
    ASSERT_EQ(received.size(), 1u);
    EXPECT_EQ(received.front().second, 100);
    EXPECT_EQ(wtx.GetCachedChange(), 200);
    EXPECT_EQ(wtx.GetCachedDebit(), nIn);

    int64_t nReceived, nSent;
    wtx.GetAccountAmounts("savings", nReceived, nSent, nFee);
    EXPECT_EQ(nReceived, 100);
    EXPECT_EQ(nSent, 0);
    wtx.GetAccountAmounts("", nReceived, nSent, nFee);
    EXPECT_EQ(nReceived, 0) << "labelled receipts count only for their account";
    EXPECT_EQ(nSent, 450);

    // Request counts: -1 untracked, the block's count once it is in someone else's block.
    EXPECT_EQ(wtx.GetRequestCount(), -1);
    wallet->mapRequests[wtx.GetHash()] = 0;
    EXPECT_EQ(wtx.GetRequestCount(), 0);
    wtx.hashBlock = chain->Mined().Block(2).GetHash();
    EXPECT_EQ(wtx.GetRequestCount(), 1);
    wallet->Inventory(wtx.GetHash());
    EXPECT_EQ(wtx.GetRequestCount(), 1);
    wallet->Inventory(uint256(uint64_t(42)));
    EXPECT_EQ(wallet->mapRequests.count(uint256(uint64_t(42))), 0u);

    CTransaction bad = tx;
    bad.vout[2].nValue = -1;
    EXPECT_THROW(wallet->GetCredit(bad), std::runtime_error) << "even a foreign output out of range";
    bad.vout[2].nValue = 35000000000000001LL;
    EXPECT_THROW(wallet->GetChange(bad), std::runtime_error);
}

TEST_F(WalletChainTest, AddedTransactionsAreStoredWithOrderAndSmartTime) {
    LOCK2(cs_main, wallet->cs_wallet);
    const int64_t R = 1800000000;
    SetMockTime(R);
    // The newest history entry sits 200 s after the receipt time.
    CWalletTx first(wallet.get(), Spend({COutPoint(uint256(uint64_t(1)), 0)}, 1, 10));
    ASSERT_TRUE(wallet->AddToWallet(first));
    wallet->mapWallet[first.GetHash()].nSmartTime = (unsigned int)(R + 200);

    // Found in a block from the future: the smart time is that entry's.
    CBlockIndex* pindex = chain->Index(5);
    const uint32_t nSavedTime = pindex->nTime;
    pindex->nTime = (uint32_t)(R + 5000);
    CWalletTx inBlock(wallet.get(), Spend({COutPoint(uint256(uint64_t(2)), 0)}, 1, 20));
    inBlock.hashBlock = pindex->GetBlockHash();
    std::vector<uint256> vChanged;
    wallet->NotifyTransactionChanged.connect(
        [&](CWallet*, const uint256& hash, ChangeType) { vChanged.push_back(hash); });
    ASSERT_TRUE(wallet->AddToWallet(inBlock));
    pindex->nTime = nSavedTime;
    SetMockTime(0);
    const CWalletTx& stored = wallet->mapWallet[inBlock.GetHash()];
    EXPECT_EQ(stored.nSmartTime, (unsigned int)(R + 200));
    EXPECT_EQ(stored.nReceivedTime, (unsigned int)R);
    EXPECT_EQ(stored.nOrderPosition, 1);
    EXPECT_EQ(wallet->nNextOrderPos, 2);
    ASSERT_FALSE(vChanged.empty());

    // The record is on disk; a merge adds the block to the mempool copy and rewrites it.
    CWalletTx fromDisk;
    {
        CDataStream ssKey(SERIAL_DISK, DB_RECORD_VERSION);
        auto records = RawRecordMap("wallet.dat");
        auto it = records.find(SerialHex(std::make_pair(std::string("tx"), first.GetHash())));
        ASSERT_NE(it, records.end());
        std::vector<unsigned char> v = ParseHex(it->second);
        CDataStream(v, SERIAL_DISK, DB_RECORD_VERSION) >> fromDisk;
    }
    EXPECT_EQ(fromDisk.nOrderPosition, 0);
    CWalletTx merge(wallet.get(), (CTransaction)first);
    merge.hashBlock = chain->Index(3)->GetBlockHash();
    ASSERT_TRUE(wallet->AddToWallet(merge));
    EXPECT_EQ(wallet->mapWallet[first.GetHash()].hashBlock, merge.hashBlock);
    EXPECT_EQ(wallet->mapWallet[first.GetHash()].nSmartTime, (unsigned int)(R + 200)) << "fixed at first receipt";

    EXPECT_TRUE(wallet->EraseFromWallet(first.GetHash()));
    EXPECT_EQ(wallet->mapWallet.count(first.GetHash()), 0u);
    EXPECT_EQ(RawRecordMap("wallet.dat").count(SerialHex(std::make_pair(std::string("tx"), first.GetHash()))), 0u);
}

// The smart time of a transaction found in a block, against the newest history entries.
struct SmartTimeCase {
    const char* name;
    std::vector<int64_t> vEntryOffsets;  // history entries' times, oldest position first, from R
    int64_t nBlockOffset;                // block time from R
    int64_t nExpectedOffset;
};

TEST_F(WalletChainTest, SmartTimeFollowsTheNewestToleratedHistoryEntry) {
    const SmartTimeCase kCases[] = {
        {"block two hours before the newest entry", {-10000, -100}, -100 - 7200, -100},
        {"block in the future, newest entry 200 s ahead", {-50, 200}, 5000, 200},
        {"an entry 400 s ahead is passed over", {-100, 400}, 5000, 0},
        {"block in the future, no history", {}, 5000, 0},
        {"block in the past, older history", {-9000}, -3000, -3000},
    };
    const int64_t R = 1800000000;
    CBlockIndex* pindex = chain->Index(5);
    const uint32_t nSavedTime = pindex->nTime;
    int nSalt = 100;
    for (const SmartTimeCase& c : kCases) {
        LOCK2(cs_main, wallet->cs_wallet);
        wallet->mapWallet.clear();
        SetMockTime(R);
        for (int64_t nOffset : c.vEntryOffsets) {
            CWalletTx entry(wallet.get(), Spend({COutPoint(uint256(uint64_t(nSalt++)), 0)}, 1, 10));
            ASSERT_TRUE(wallet->AddToWallet(entry));
            wallet->mapWallet[entry.GetHash()].nSmartTime = (unsigned int)(R + nOffset);
        }
        pindex->nTime = (uint32_t)(R + c.nBlockOffset);
        CWalletTx found(wallet.get(), Spend({COutPoint(uint256(uint64_t(nSalt++)), 0)}, 1, 20));
        found.hashBlock = pindex->GetBlockHash();
        ASSERT_TRUE(wallet->AddToWallet(found));
        EXPECT_EQ(wallet->mapWallet[found.GetHash()].nSmartTime, (unsigned int)(R + c.nExpectedOffset)) << c.name;
    }
    pindex->nTime = nSavedTime;
    SetMockTime(0);
}

// The smart time looks the newest history entry up in an index kept beside mapWallet and in
// a copy of the default account's accounting entries: both must follow what changes behind
// them (an accounting entry written to the file, a transaction erased or cleared away).
TEST_F(WalletChainTest, SmartTimeFollowsAccountingEntriesAndErasedTransactions) {
    const int64_t R = 1800000000;
    CBlockIndex* pindex = chain->Index(5);
    const uint32_t nSavedTime = pindex->nTime;
    LOCK2(cs_main, wallet->cs_wallet);
    SetMockTime(R);
    pindex->nTime = (uint32_t)(R + 5000);  // from the future: the newest tolerated entry decides
    uint64_t nSalt = 500;
    auto addEntry = [&](int64_t nOffset) {
        CWalletTx entry(wallet.get(), Spend({COutPoint(uint256(nSalt++), 0)}, 1, 10));
        EXPECT_TRUE(wallet->AddToWallet(entry));
        wallet->mapWallet[entry.GetHash()].nSmartTime = (unsigned int)(R + nOffset);
        return entry.GetHash();
    };
    auto foundSmartTime = [&]() {
        CWalletTx found(wallet.get(), Spend({COutPoint(uint256(nSalt++), 0)}, 1, 20));
        found.hashBlock = pindex->GetBlockHash();
        EXPECT_TRUE(wallet->AddToWallet(found));
        return (int64_t)wallet->mapWallet[found.GetHash()].nSmartTime - R;
    };

    addEntry(-50);
    const uint256 newest = addEntry(100);
    EXPECT_EQ(foundSmartTime(), 100);

    // An accounting entry of the default account written after that, newer in the order.
    {
        CWalletDB db("wallet.dat");
        CAccountingEntry entry;
        entry.strAcctName = "";
        entry.nAcctDelta = 1;
        entry.nAcctTime = R + 250;
        entry.nOrderPosition = wallet->IncOrderPosNext(&db);
        ASSERT_TRUE(db.WriteAccountingEntry(entry));
        // Another account's entry is not the default account's history.
        CAccountingEntry other = entry;
        other.strAcctName = "savings";
        other.nAcctTime = R + 280;
        other.nOrderPosition = wallet->IncOrderPosNext(&db);
        ASSERT_TRUE(db.WriteAccountingEntry(other));
    }
    EXPECT_EQ(foundSmartTime(), 250);

    // Transactions found since are the newest entries now; remove them and the newest
    // transaction: the accounting entry remains the newest tolerated one.
    std::vector<uint256> vFound;
    for (const auto& item : wallet->mapWallet)
        if (item.second.hashBlock == pindex->GetBlockHash()) vFound.push_back(item.first);
    for (const uint256& hash : vFound) EXPECT_TRUE(wallet->EraseFromWallet(hash));
    EXPECT_TRUE(wallet->EraseFromWallet(newest));
    EXPECT_EQ(foundSmartTime(), 250);

    // A history cleared and refilled behind the wallet's back is read afresh.
    wallet->mapWallet.clear();
    addEntry(150);
    EXPECT_EQ(foundSmartTime(), 150);
    pindex->nTime = nSavedTime;
    SetMockTime(0);
}
