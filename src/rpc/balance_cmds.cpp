#include "rpc/balance_cmds.h"

#include <list>
#include <set>
#include <stdexcept>
#include <utility>

#include "crypto/base58.h"
#include "crypto/standard.h"
#include "rpc/account_cmds.h"
#include "rpc/values.h"
#include "rpc/wallet_util.h"
#include "support/timedata.h"
#include "wallet/wallet.h"
#include "wallet/walletdb.h"

namespace {

bool IsCoinbaseOrCoinstake(const CTransaction& tx) { return tx.IsCoinbaseTx() || tx.IsCoinstakeTx(); }

int MinConfFrom(const Array& params, size_t nPos) { return params.size() > nPos ? params[nPos].get_int() : 1; }

}  // namespace

int64_t GetAccountBalance(CWalletDB& walletdb, const std::string& strAccount, int nMinDepth) {
    CWallet& wallet = RequireWallet();
    int64_t nBalance = 0;
    for (const auto& [hash, wtx] : wallet.mapWallet) {
        if (!wtx.IsFinal()) continue;
        const int nDepth = wtx.GetDepthInMainChain();
        if (nDepth < 0) continue;
        int64_t nReceived, nSent, nFee;
        wtx.GetAccountAmounts(strAccount, nReceived, nSent, nFee);
        if (nReceived != 0 && nDepth >= nMinDepth && wtx.GetBlocksToMaturity() == 0) nBalance += nReceived;
        nBalance -= nSent + nFee;
    }
    int64_t nTotal;
    if (__builtin_add_overflow(nBalance, walletdb.GetAccountCreditDebit(strAccount), &nTotal))
        throw std::runtime_error("GetAccountBalance() : value out of range");
    return nTotal;
}

int64_t GetAccountBalance(const std::string& strAccount, int nMinDepth) {
    CWalletDB walletdb(RequireWallet().strFileName);
    return GetAccountBalance(walletdb, strAccount, nMinDepth);
}

Value getreceivedbyaddress(const Array& params, bool fHelp) {
    if (fHelp || params.size() < 1 || params.size() > 2)
        throw std::runtime_error("getreceivedbyaddress <mosVantreladdress> [minconf=1]\n"
                                 "Returns the total amount received by <mosVantreladdress> in transactions with at "
                                 "least [minconf] confirmations.");
    CWallet& wallet = RequireWallet();
    const CCaldrixAddress address(params[0].get_str());
    if (!address.IsValid()) throw JSONRPCError(RPC_INVALID_ADDRESS_OR_KEY, "Invalid mosVantrel address");
    CScript scriptPubKey;
    scriptPubKey.SetDestination(address.Get());
    if (!IsMine(wallet, scriptPubKey)) return 0.0;
    const int nMinDepth = MinConfFrom(params, 1);

    int64_t nAmount = 0;
    for (const auto& [hash, wtx] : wallet.mapWallet) {
        if (IsCoinbaseOrCoinstake(wtx) || !wtx.IsFinal()) continue;
        for (const CTxOut& txout : wtx.vout)
            if (txout.scriptPubKey == scriptPubKey && wtx.GetDepthInMainChain() >= nMinDepth) nAmount += txout.nValue;
    }
    return ValueFromAmount(nAmount);
}

Value getreceivedbyaccount(const Array& params, bool fHelp) {
    if (fHelp || params.size() < 1 || params.size() > 2)
        throw std::runtime_error("getreceivedbyaccount <account> [minconf=1]\n"
                                 "Returns the total amount received by addresses with <account> in transactions "
                                 "with at least [minconf] confirmations.");
    accountingDeprecationCheck();
    CWallet& wallet = RequireWallet();
    const int nMinDepth = MinConfFrom(params, 1);
    const std::string strAccount = AccountFromValue(params[0]);
    std::set<CDestination> setAddress;
    GetAccountAddresses(strAccount, setAddress);

    int64_t nAmount = 0;
    for (const auto& [hash, wtx] : wallet.mapWallet) {
        if (IsCoinbaseOrCoinstake(wtx) || !wtx.IsFinal()) continue;
        for (const CTxOut& txout : wtx.vout) {
            CDestination address;
            if (ExtractDestination(txout.scriptPubKey, address) && IsMine(wallet, address) &&
                setAddress.count(address) && wtx.GetDepthInMainChain() >= nMinDepth)
                nAmount += txout.nValue;
        }
    }
    return ValueFromAmount(nAmount);
}

Value getbalance(const Array& params, bool fHelp) {
    if (fHelp || params.size() > 2)
        throw std::runtime_error("getbalance [account] [minconf=1]\n"
                                 "If [account] is not specified, returns the server's total available balance.\n"
                                 "If [account] is specified, returns the balance in the account.");
    CWallet& wallet = RequireWallet();
    if (params.size() == 0) return ValueFromAmount(wallet.GetBalance());

    const int nMinDepth = MinConfFrom(params, 1);
    if (params[0].get_str() == "*") {
        // Every account: received less sent and fees over the trusted transactions; the
        // accounting entries cancel out and are left out.
        int64_t nBalance = 0;
        for (const auto& [hash, wtx] : wallet.mapWallet) {
            if (!wtx.IsTrusted()) continue;
            std::list<std::pair<CDestination, int64_t>> listReceived, listSent;
            int64_t nFee;
            std::string strSentAccount;
            wtx.GetAmounts(listReceived, listSent, nFee, strSentAccount);
            if (wtx.GetDepthInMainChain() >= nMinDepth && wtx.GetBlocksToMaturity() == 0)
                for (const auto& r : listReceived) nBalance += r.second;
            for (const auto& s : listSent) nBalance -= s.second;
            nBalance -= nFee;
        }
        return ValueFromAmount(nBalance);
    }
    accountingDeprecationCheck();
    return ValueFromAmount(GetAccountBalance(AccountFromValue(params[0]), nMinDepth));
}

Value listaddressgroupings(const Array& /*params*/, bool fHelp) {
    if (fHelp)
        throw std::runtime_error("listaddressgroupings\n"
                                 "Lists groups of addresses which have had their common ownership\n"
                                 "made public by common use as inputs or as the resulting change\n"
                                 "in past transactions");
    CWallet& wallet = RequireWallet();
    std::map<CDestination, int64_t> balances = wallet.GetAddressBalances();
    Array jsonGroupings;
    for (const std::set<CDestination>& grouping : wallet.GetAddressGroupings()) {
        Array jsonGrouping;
        for (const CDestination& address : grouping) {
            Array addressInfo;
            addressInfo.push_back(CCaldrixAddress(address).ToString());
            const auto itBalance = balances.find(address);
            addressInfo.push_back(ValueFromAmount(itBalance == balances.end() ? 0 : itBalance->second));
            {
                LOCK(wallet.cs_wallet);
                const auto it = wallet.mapAddressBook.find(address);
                if (it != wallet.mapAddressBook.end()) addressInfo.push_back(it->second);
            }
            jsonGrouping.push_back(std::move(addressInfo));
        }
        jsonGroupings.push_back(std::move(jsonGrouping));
    }
    return jsonGroupings;
}

Value movecmd(const Array& params, bool fHelp) {
    if (fHelp || params.size() < 3 || params.size() > 5)
        throw std::runtime_error("move <fromaccount> <toaccount> <amount> [minconf=1] [comment]\n"
                                 "Move from one account in your wallet to another.");
    accountingDeprecationCheck();
    CWallet& wallet = RequireWallet();
    const std::string strFrom = AccountFromValue(params[0]);
    const std::string strTo = AccountFromValue(params[1]);
    const int64_t nAmount = AmountFromValue(params[2]);
    if (params.size() > 3) (void)params[3].get_int();  // read for its type only
    const std::string strComment = params.size() > 4 ? params[4].get_str() : std::string();
    // The stored entry ends its comment at the first zero byte, where the packed order
    // position begins: a zero byte inside would make the entry unreadable.
    if (strComment.find('\0') != std::string::npos)
        throw JSONRPCError(RPC_INVALID_PARAMETER, "Invalid comment: it may not contain a zero byte");

    CWalletDB walletdb(wallet.strFileName);
    if (!walletdb.IsOpen()) throw JSONRPCError(RPC_DATABASE_ERROR, "database error");
    // Without a balance test, repeated moves could carry an account's total past 64 bits,
    // after which its balance could no longer be told.
    int64_t nFromAfter, nToAfter;
    if (__builtin_sub_overflow(walletdb.GetAccountCreditDebit(strFrom), nAmount, &nFromAfter) ||
        __builtin_add_overflow(walletdb.GetAccountCreditDebit(strTo), nAmount, &nToAfter))
        throw JSONRPCError(RPC_INVALID_PARAMETER, "Invalid amount: an account's moves would leave the range of amounts");
    if (!walletdb.TxnBegin()) throw JSONRPCError(RPC_DATABASE_ERROR, "database error");
    const int64_t nNow = GetAdjustedTime();

    // Debit, then credit; no balance test: an account may go negative.
    CAccountingEntry debit;
    debit.nOrderPosition = wallet.IncOrderPosNext(&walletdb);
    debit.strAcctName = strFrom;
    debit.nAcctDelta = -nAmount;
    debit.nAcctTime = nNow;
    debit.strOtherAcct = strTo;
    debit.strAcctComment = strComment;
    walletdb.WriteAccountingEntry(debit);

    CAccountingEntry credit;
    credit.nOrderPosition = wallet.IncOrderPosNext(&walletdb);
    credit.strAcctName = strTo;
    credit.nAcctDelta = nAmount;
    credit.nAcctTime = nNow;
    credit.strOtherAcct = strFrom;
    credit.strAcctComment = strComment;
    walletdb.WriteAccountingEntry(credit);

    if (!walletdb.TxnCommit()) throw JSONRPCError(RPC_DATABASE_ERROR, "database error");
    return true;
}
