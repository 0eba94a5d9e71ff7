#include "rpc/send_cmds.h"

#include <limits>
#include <set>
#include <stdexcept>
#include <utility>
#include <vector>

#include "crypto/base58.h"
#include "crypto/script.h"
#include "rpc/balance_cmds.h"
#include "rpc/rawtx_cmds.h"
#include "rpc/values.h"
#include "rpc/wallet_util.h"
#include "wallet/wallet.h"

namespace {

CCaldrixAddress AddressFromParam(const Value& value) {
    const CCaldrixAddress address(value.get_str());
    if (!address.IsValid()) throw JSONRPCError(RPC_INVALID_ADDRESS_OR_KEY, "Invalid mosVantrel address");
    return address;
}

// A present, non-null, non-empty text parameter stored under its key.
void StoreInfo(CWalletTx& wtx, const Array& params, size_t nPos, const char* pszKey) {
    if (params.size() > nPos && !params[nPos].is_null() && !params[nPos].get_str().empty())
        wtx.mapTxInfo[pszKey] = params[nPos].get_str();
}

std::string PayOrThrow(CWallet& wallet, const CCaldrixAddress& address, int64_t nAmount, CWalletTx& wtx) {
    const std::string strError = wallet.SendMoneyToDestination(address.Get(), nAmount, wtx);
    if (!strError.empty()) throw JSONRPCError(RPC_WALLET_ERROR, strError);
    return wtx.GetHash().GetHex();
}

}  // namespace

Value sendtoaddress(const Array& params, bool fHelp) {
    if (fHelp || params.size() < 2 || params.size() > 4)
        throw std::runtime_error("sendtoaddress <mosVantreladdress> <amount> [comment] [comment-to]\n"
                                 "<amount> is a real and is rounded to the nearest 0.000001" +
                                 HelpRequiringPassphrase());
    CWallet& wallet = RequireWallet();
    const CCaldrixAddress address = AddressFromParam(params[0]);
    const int64_t nAmount = AmountFromValue(params[1]);
    CWalletTx wtx;
    StoreInfo(wtx, params, 2, "comment");
    StoreInfo(wtx, params, 3, "to");
    // Only the lock is tested here; the staking-only state is the wallet's to refuse.
    if (wallet.IsLocked())
        throw JSONRPCError(RPC_WALLET_UNLOCK_NEEDED, "Error: Please enter the wallet passphrase with walletpassphrase first.");
    return PayOrThrow(wallet, address, nAmount, wtx);
}

Value sendfrom(const Array& params, bool fHelp) {
    if (fHelp || params.size() < 3 || params.size() > 6)
        throw std::runtime_error("sendfrom <fromaccount> <tomosVantreladdress> <amount> [minconf=1] [comment] "
                                 "[comment-to]\n<amount> is a real and is rounded to the nearest 0.000001" +
                                 HelpRequiringPassphrase());
    CWallet& wallet = RequireWallet();
    const std::string strAccount = AccountFromValue(params[0]);
    const CCaldrixAddress address = AddressFromParam(params[1]);
    const int64_t nAmount = AmountFromValue(params[2]);
    const int nMinDepth = params.size() > 3 ? params[3].get_int() : 1;
    CWalletTx wtx;
    wtx.strSourceAccount = strAccount;
    StoreInfo(wtx, params, 4, "comment");
    StoreInfo(wtx, params, 5, "to");
    EnsureWalletIsUnlocked();
    if (nAmount > GetAccountBalance(strAccount, nMinDepth))
        throw JSONRPCError(RPC_WALLET_INSUFFICIENT_FUNDS, "Account has insufficient funds");
    return PayOrThrow(wallet, address, nAmount, wtx);
}

Value sendmany(const Array& params, bool fHelp) {
    if (fHelp || params.size() < 2 || params.size() > 4)
        throw std::runtime_error("sendmany <fromaccount> {address:amount,...} [minconf=1] [comment]\n"
                                 "amounts are double-precision floating point numbers" +
                                 HelpRequiringPassphrase());
    CWallet& wallet = RequireWallet();
    const std::string strAccount = AccountFromValue(params[0]);
    const Object& sendTo = params[1].get_obj();
    const int nMinDepth = params.size() > 2 ? params[2].get_int() : 1;
    CWalletTx wtx;
    wtx.strSourceAccount = strAccount;
    StoreInfo(wtx, params, 3, "comment");

    const std::vector<std::pair<CScript, int64_t>> vecSend = PaymentsFromObject(sendTo);
    // Each amount is within the money range, but a few hundred of them add up past what 64
    // bits hold. Such a total stops at the largest amount instead of wrapping to a negative
    // one, which passed the account's balance and ended in "Transaction creation failed":
    // no account holds it, so the request is refused for the account's balance.
    int64_t nTotalAmount = 0;
    for (const auto& send : vecSend) {
        if (send.second > std::numeric_limits<int64_t>::max() - nTotalAmount)
            nTotalAmount = std::numeric_limits<int64_t>::max();
        else
            nTotalAmount += send.second;
    }

    EnsureWalletIsUnlocked();
    if (GetAccountBalance(strAccount, nMinDepth) < nTotalAmount)
        throw JSONRPCError(RPC_WALLET_INSUFFICIENT_FUNDS, "Account has insufficient funds");

    CReserveKey keyChange(&wallet);
    int64_t nFeeRequired = 0;
    if (!wallet.CreateTransaction(vecSend, wtx, keyChange, nFeeRequired, 1, nullptr)) {
        if (nTotalAmount + nFeeRequired > wallet.GetBalance())
            throw JSONRPCError(RPC_WALLET_INSUFFICIENT_FUNDS, "Insufficient funds");
        throw JSONRPCError(RPC_WALLET_ERROR, "Transaction creation failed");
    }
    if (!wallet.CommitTransaction(wtx, keyChange)) throw JSONRPCError(RPC_WALLET_ERROR, "Transaction commit failed");
    return wtx.GetHash().GetHex();
}
