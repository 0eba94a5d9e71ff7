// The desktop program's lock beside the relock timer of an RPC unlock: the node's wallet
// commands over the spendable test wallet, with a wallet model on the same wallet.
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "gui/models/walletmodel.h"
#include "rpc/json.h"
#include "rpc/wallet_rpc_fixture.h"
#include "rpc/wallet_util.h"
#include "support/timedata.h"
#include "wallet/wallet.h"

using namespace wallet_rpc_test;

namespace {

class RelockBesideTheModelTest : public WalletCommandsTest {
protected:
    void TearDown() override
    {
        // walletlock ends whatever timer a case left running before the wallet goes.
        Call("walletlock");
        std::this_thread::sleep_for(std::chrono::milliseconds(1100));
        model.reset();
        WalletCommandsTest::TearDown();
    }
    int64_t UnlockedUntil() { return find_value(Call("getinfo").get_obj(), "unlocked_until").get_int64(); }
    // Whether the wallet locks itself within the bound.
    bool LocksWithin(int nMillis)
    {
        for (int waited = 0; waited < nMillis; waited += 50) {
            if (wallet->IsLocked()) return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        return wallet->IsLocked();
    }
    std::unique_ptr<WalletModel> model;
};

// The program locks the wallet (its lock action, or the end of a payment's unlock) while an
// RPC unlock of an hour runs: what RPC asks for next is what it gets.
TEST_F(RelockBesideTheModelTest, ALockFromTheProgramEndsTheTimedUnlockOfRPC)
{
    EncryptAndLock();
    model.reset(new WalletModel(wallet.get(), nullptr));
    for (const bool fChange : {false, true}) {
        SCOPED_TRACE(fChange ? "passphrase changed" : "locked");
        Call("walletpassphrase", {"pw", 3600});
        ASSERT_FALSE(wallet->IsLocked());
        ASSERT_GT(UnlockedUntil(), GetTimeMillis() / 1000 + 3500);
        if (fChange) {
            CSecureText oldPass, newPass;
            oldPass = "pw";
            newPass = "pw";
            ASSERT_TRUE(model->changePassphrase(oldPass, newPass));
        } else {
            ASSERT_TRUE(model->setWalletLocked(true));
        }
        ASSERT_TRUE(wallet->IsLocked());
        EXPECT_EQ(UnlockedUntil(), 0) << "getinfo reports the relock of an unlock that is over";

        Call("walletpassphrase", {"pw", 1});
        EXPECT_LE(UnlockedUntil(), GetTimeMillis() / 1000 + 2) << "a 1 s unlock reported open for the old hour";
        EXPECT_TRUE(LocksWithin(4000)) << "a 1 s unlock still open after 4 s";
        EXPECT_EQ(UnlockedUntil(), 0);
    }
}

}  // namespace
