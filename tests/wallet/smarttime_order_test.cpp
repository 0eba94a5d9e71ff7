// The smart time of a transaction found in a block where a wallet transaction and an
// accounting entry share one order position (a file renumbered by an older version, or
// written by two of them): the walk back from the newest position meets the accounting
// entry first, as the ordered history lists it after the transactions of its position.
#include <gtest/gtest.h>

#include <string>

#include "chain/chainstate.h"
#include "support/timedata.h"
#include "wallet/wallet.h"
#include "wallet/walletdb.h"
#include "wallet_fixture.h"

namespace {

class SharedOrderPositionTest : public WalletChainTest {
protected:
    static constexpr int64_t R = 1800000000;

    // One wallet transaction at smart time R + nTxOffset and a default-account accounting
    // entry at R + nEntryOffset, both at the transaction's order position; then the smart
    // time of a transaction found in a block two hours before R, as an offset from R.
    int64_t SmartTimeAfter(int64_t nTxOffset, int64_t nEntryOffset) {
        LOCK2(cs_main, wallet->cs_wallet);
        SetMockTime(R);
        CWalletTx older(wallet.get(), Spend({COutPoint(uint256(nSalt++), 0)}, 1, 10));
        EXPECT_TRUE(wallet->AddToWallet(older));
        CWalletTx& stored = wallet->mapWallet.at(older.GetHash());
        stored.nSmartTime = (unsigned int)(R + nTxOffset);
        {
            CWalletDB db("wallet.dat");
            CAccountingEntry entry;
            entry.strAcctName = "";
            entry.nAcctDelta = 1;
            entry.nAcctTime = R + nEntryOffset;
            entry.nOrderPosition = stored.nOrderPosition;
            EXPECT_TRUE(db.WriteAccountingEntry(entry));
        }

        CBlockIndex* pindex = chain->Index(5);
        const uint32_t nSavedTime = pindex->nTime;
        pindex->nTime = (uint32_t)(R - 7200);
        CWalletTx found(wallet.get(), Spend({COutPoint(uint256(nSalt++), 0)}, 1, 20));
        found.hashBlock = pindex->GetBlockHash();
        EXPECT_TRUE(wallet->AddToWallet(found));
        pindex->nTime = nSavedTime;
        SetMockTime(0);
        return (int64_t)wallet->mapWallet.at(found.GetHash()).nSmartTime - R;
    }

    uint64_t nSalt = 900;
};

}  // namespace

TEST_F(SharedOrderPositionTest, TheAccountingEntryOfThePositionIsMetFirst) {
    EXPECT_EQ(SmartTimeAfter(-100, -50), -50) << "the entry, not the transaction beside it";
}

TEST_F(SharedOrderPositionTest, AnIntolerableEntryIsPassedOverForTheTransactionBesideIt) {
    EXPECT_EQ(SmartTimeAfter(-100, 400), -100);
}
