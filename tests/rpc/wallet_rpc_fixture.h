// The wallet of the wallet tests as the node's wallet, for the wallet commands: a
// SpendableWalletTest wallet (three mature coinbases, nine immature) installed as
// pwalletMain, a small key pool, options restored afterwards, the clock just after the tip.
#pragma once

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "chain/chainstate.h"
#include "net/relay.h"
#include "node/init.h"
#include "rpc/table.h"
#include "rpc/values.h"
#include "support/options.h"
#include "support/timedata.h"
#include "wallet/wallet.h"
#include "wallet/wallet_fixture.h"

namespace wallet_rpc_test {

inline std::vector<std::string> Names(const Object& obj) {
    std::vector<std::string> names;
    for (const Pair& p : obj) names.push_back(p.name_);
    return names;
}

// (code, message) of the error a call throws, as the dispatcher reports it; (0, "") when it succeeds.
inline std::pair<int, std::string> ErrorOf(const std::string& method, const Array& params) {
    try {
        tableRPC.execute(method, params);
    } catch (const Object& err) {
        return {find_value(err, "code").get_int(), find_value(err, "message").get_str()};
    }
    return {0, ""};
}

inline Value Call(const std::string& method, const Array& params = {}) { return tableRPC.execute(method, params); }

class WalletCommandsTest : public SpendableWalletTest {
protected:
    void SetUp() override {
        SpendableWalletTest::SetUp();
        argsSaved = mapArgs;
        nTransactionFeeSaved = nTransactionFee;
        mapArgs["-keypool"] = "5";
        SetMockTime(chain->Tip()->nTime + 100);
        pwalletMain = wallet.get();
    }
    void TearDown() override {
        pwalletMain = nullptr;
        mapArgs = argsSaved;
        nTransactionFee = nTransactionFeeSaved;
        SpendableWalletTest::TearDown();
    }
    void EnableAccounts() {
        mapArgs["-enableaccounts"] = "1";
        mapArgs["-staking"] = "0";
    }
    std::string NewAddress(const std::string& strAccount) { return Call("getnewaddress", {strAccount}).get_str(); }
    void EncryptAndLock(const char* pszPassphrase = "pw") {
        CSecureText passphrase;
        AssignSecurePassphrase(passphrase, pszPassphrase, strlen(pszPassphrase));
        LOCK2(cs_main, wallet->cs_wallet);
        ASSERT_TRUE(wallet->EncryptWallet(passphrase));
        wallet->Lock();
    }

    std::map<std::string, std::string> argsSaved;
    int64_t nTransactionFeeSaved = 0;
};

}  // namespace wallet_rpc_test
