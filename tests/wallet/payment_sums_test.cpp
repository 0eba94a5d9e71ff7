// The recipient list's amounts as CreateTransaction adds them up: a running sum that turns
// negative before a later amount refuses the list whatever its total, so no list can
// bring a negative amount past the check by following it with a larger one. A refused list
// takes no lock, selects no coin and leaves the fee argument alone.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "wallet/wallet.h"
#include "wallet_fixture.h"

namespace {

class PaymentSumsTest : public SpendableWalletTest {
protected:
    void SetUp() override {
        SpendableWalletTest::SetUp();
        SetMockTime(chain->Tip()->nTime + 100);
        foreign.MakeNewKey(true);
        mapArgs["-keypool"] = "5";
    }
    CKey foreign;
};

}  // namespace

TEST_F(PaymentSumsTest, ANegativeRunningSumRefusesTheListWhateverItsTotal) {
    const struct {
        const char* what;
        std::vector<int64_t> vAmounts;
        bool fCreated;
    } kCases[] = {
        {"negative first, larger after: total positive", {-COIN, 2 * COIN}, false},
        {"negative first, total zero", {-COIN, COIN}, false},
        {"negative in the middle", {COIN, -2 * COIN, 5 * COIN}, false},
        {"a negative total", {-COIN}, false},
        {"no recipient", {}, false},
        {"positive amounts", {COIN, 2 * COIN}, true},
    };
    const CScript scriptForeign = PayToKeyHash(foreign);
    for (const auto& c : kCases) {
        std::vector<std::pair<CScript, int64_t>> vecSend;
        for (int64_t nAmount : c.vAmounts) vecSend.push_back(std::make_pair(scriptForeign, nAmount));
        CWalletTx wtx;
        CReserveKey reservekey(wallet.get());
        int64_t nFee = 4242;
        EXPECT_EQ(wallet->CreateTransaction(vecSend, wtx, reservekey, nFee), c.fCreated) << c.what;
        if (c.fCreated) continue;
        EXPECT_EQ(nFee, 4242) << c.what << ": the fee argument is untouched";
        EXPECT_TRUE(wtx.vin.empty() && wtx.vout.empty()) << c.what << ": nothing was built";
    }
}
