#include "rpc/wallet_util.h"

#include <stdexcept>

#include "node/init.h"
#include "rpc/values.h"
#include "support/options.h"
#include "wallet/wallet.h"

int64_t nWalletUnlockTime = 0;
CCriticalSection cs_nWalletUnlockTime;

bool LockWalletEndingTimedUnlock(CWallet& wallet) {
    LOCK(cs_nWalletUnlockTime);
    const bool fLocked = wallet.Lock();
    nWalletUnlockTime = 0;
    return fLocked;
}

CWallet& RequireWallet() {
    if (pwalletMain == nullptr) throw JSONRPCError(RPC_WALLET_ERROR, "Error: This node has no wallet loaded.");
    return *pwalletMain;
}

std::string HelpRequiringPassphrase() {
    return pwalletMain != nullptr && pwalletMain->IsCrypted()
               ? "\nrequires wallet passphrase to be set with walletpassphrase first"
               : "";
}

void EnsureWalletIsUnlocked() {
    if (RequireWallet().IsLocked())
        throw JSONRPCError(RPC_WALLET_UNLOCK_NEEDED, "Error: Please enter the wallet passphrase with walletpassphrase first.");
    if (fWalletUnlockStakingOnly)
        throw JSONRPCError(RPC_WALLET_UNLOCK_NEEDED, "Error: Wallet is unlocked for staking only.");
}

std::string AccountFromValue(const Value& value) {
    const std::string& strAccount = value.get_str();
    if (strAccount == "*") throw JSONRPCError(RPC_WALLET_INVALID_ACCOUNT_NAME, "Invalid account name");
    return strAccount;
}

bool IsUsableFileName(const std::string& strName) { return strName.find('\0') == std::string::npos; }

void accountingDeprecationCheck() {
    if (!GetBoolArg("-enableaccounts", false))
        throw std::runtime_error(
            "Accounting API is deprecated and will be removed in future.\n"
            "It can easily result in negative or odd balances if misused or misunderstood, which has happened in the field.\n"
            "If you still want to enable it, add to your config file enableaccounts=1\n");
    if (GetBoolArg("-staking", true))
        throw std::runtime_error("If you want to use accounting API, staking must be disabled, add to your config file staking=0\n");
}
