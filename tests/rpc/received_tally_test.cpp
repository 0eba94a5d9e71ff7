// The received tallies by account: an account's "confirmations" is the smallest of its
// addresses' counts (the most recent payment counted), whichever of them the address book
// lists first.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "chain/txdb.h"
#include "crypto/base58.h"
#include "crypto/standard.h"
#include "primitives/block.h"
#include "wallet_rpc_fixture.h"

using namespace wallet_rpc_test;

namespace {

class ReceivedTallyTest : public WalletCommandsTest {
protected:
    // The account's two addresses in the address book's order.
    std::vector<CDestination> AddressesOf(const std::string& strAccount) {
        std::vector<CDestination> v;
        for (const auto& entry : wallet->mapAddressBook)
            if (entry.second == strAccount) v.push_back(entry.first);
        return v;
    }
    // Appends a block holding a spend of coinbase nHeight that pays one coin to each
    // destination, and gives it to the wallet.
    void AppendPaymentTo(int nCoinbaseHeight, const std::vector<CDestination>& vDest) {
        std::vector<CTxOut> vout;
        for (const CDestination& dest : vDest) vout.push_back(CTxOut(COIN, GetScriptForDestination(dest)));
        const CTransaction tx = MakeSignedSpend(chain->Mined().Coinbase(nCoinbaseHeight), 0,
                                                chain->Mined().Key(nCoinbaseHeight), vout);
        AppendBlockWith({tx});
        CBlock block;
        ASSERT_TRUE(block.ReadFromDisk(chain->Tip()));
        LOCK2(cs_main, wallet->cs_wallet);
        ASSERT_TRUE(wallet->AddToWalletIfInvolvingMe(tx, &block, true));
    }
    void AppendBlockWith(const std::vector<CTransaction>& vtx) {
        LOCK(cs_main);
        ASSERT_NE(chain->MineAndAppend(vtx, chain->Tip()->nTime + 1), nullptr);
    }
};

}  // namespace

TEST_F(ReceivedTallyTest, AnAccountsConfirmationsAreTheSmallestOfItsAddresses) {
    EnableAccounts();
    for (const char* pszAccount : {"first-newest", "last-newest"})
        for (int i = 0; i < 2; i++) NewAddress(pszAccount);
    const std::vector<CDestination> vFirstNewest = AddressesOf("first-newest");
    const std::vector<CDestination> vLastNewest = AddressesOf("last-newest");
    ASSERT_EQ(vFirstNewest.size(), 2u);
    ASSERT_EQ(vLastNewest.size(), 2u);

    // Three confirmations for one address of each account, one for the other: in
    // "first-newest" the address listed first was paid last, in "last-newest" the other.
    AppendPaymentTo(4, {vFirstNewest[1], vLastNewest[0]});
    AppendBlockWith({});
    AppendPaymentTo(5, {vFirstNewest[0], vLastNewest[1]});
    SetMockTime(chain->Tip()->nTime + 100);

    std::map<std::string, int> mapByAddress;
    const Value byAddress = Call("listreceivedbyaddress");
    for (const Value& v : byAddress.get_array())
        mapByAddress[find_value(v.get_obj(), "address").get_str()] = find_value(v.get_obj(), "confirmations").get_int();
    EXPECT_EQ(mapByAddress[CCaldrixAddress(vFirstNewest[0]).ToString()], 1);
    EXPECT_EQ(mapByAddress[CCaldrixAddress(vFirstNewest[1]).ToString()], 3);
    EXPECT_EQ(mapByAddress[CCaldrixAddress(vLastNewest[0]).ToString()], 3);
    EXPECT_EQ(mapByAddress[CCaldrixAddress(vLastNewest[1]).ToString()], 1);

    EXPECT_EQ(write_string(Call("listreceivedbyaccount")),
              R"([{"account":"first-newest","amount":2.00000000,"confirmations":1},)"
              R"({"account":"last-newest","amount":2.00000000,"confirmations":1}])");
    EXPECT_EQ(write_string(Call("listreceivedbyaccount", {2})),
              R"([{"account":"first-newest","amount":1.00000000,"confirmations":3},)"
              R"({"account":"last-newest","amount":1.00000000,"confirmations":3}])")
        << "with two confirmations asked for, only the older payment counts";
}
