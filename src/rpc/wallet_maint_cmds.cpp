#include "rpc/wallet_maint_cmds.h"

#include <stdexcept>

#include "chain/chainstate.h"
#include "chain/walletregistry.h"
#include "rpc/table.h"
#include "rpc/values.h"
#include "rpc/wallet_util.h"
#include "support/options.h"
#include "support/sync.h"
#include "wallet/wallet.h"

Value backupwallet(const Array& params, bool fHelp) {
    if (fHelp || params.size() != 1)
        throw std::runtime_error("backupwallet <destination>\n"
                                 "Safely copies wallet.dat to destination, which can be a directory or a path with filename.");
    const CWallet& wallet = RequireWallet();
    const std::string& strDest = params[0].get_str();
    if (!IsUsableFileName(strDest))
        throw JSONRPCError(RPC_WALLET_ERROR, "Error: Wallet backup failed! A file name cannot hold a zero byte.");
    // BackupWallet refuses a destination that is the wallet file itself.
    std::string strWhy;
    if (!BackupWallet(wallet, strDest, strWhy))
        throw JSONRPCError(RPC_WALLET_ERROR, "Error: Wallet backup failed! " + strWhy);
    return Value();
}

Value keypoolrefill(const Array& params, bool fHelp) {
    if (fHelp || params.size() > 1)
        throw std::runtime_error("keypoolrefill [new-size]\nFills the keypool." + HelpRequiringPassphrase());
    CWallet& wallet = RequireWallet();
    unsigned int nSize = (unsigned int)std::max<int64_t>(GetArg("-keypool", (int64_t)100), 0);
    if (params.size() > 0) {
        const int nNewSize = params[0].get_int();
        if (nNewSize < 0) throw JSONRPCError(RPC_INVALID_PARAMETER, "Invalid parameter, expected valid size");
        nSize = (unsigned int)nNewSize;
    }
    EnsureWalletIsUnlocked();
    // A key takes most of a millisecond to make and store, and the size is the client's: a
    // refill of 2^31 keys held the chain's and the wallet's locks for weeks, with peers and
    // every other client waiting. So the keys come in slices, each under the wallet's lock
    // alone, with both locks free in between; the last keys and the size check share one
    // hold, so that keys other clients take meanwhile cannot fail the check.
    ReleaseRowLocks();
    wallet.TopUpKeyPoolInSlices(nSize);  // a wallet locked meanwhile: the check reports it
    LetSleepingWaitersIn(wallet.cs_wallet);
    LOCK(wallet.cs_wallet);
    wallet.TopUpKeyPool(nSize);
    if ((unsigned int)wallet.setKeyPool.size() < nSize)
        throw JSONRPCError(RPC_WALLET_ERROR, "Error refreshing keypool.");
    return Value();
}

Value reservebalance(const Array& params, bool fHelp) {
    if (fHelp || params.size() > 2)
        throw std::runtime_error("reservebalance [<reserve> [amount]]\n"
                                 "<reserve> is true or false to turn balance reserve on or off.\n"
                                 "<amount> is a real and rounded to cent.\n"
                                 "Set reserve amount not participating in network protection.\n"
                                 "If no parameters provided current setting is printed.\n");
    if (params.size() > 0) {
        if (params[0].get_bool()) {
            if (params.size() == 1) throw std::runtime_error("must provide amount to reserve balance.\n");
            int64_t nAmount = AmountFromValue(params[1]);
            nAmount = (nAmount / CENT) * CENT;  // down to a whole cent
            nReserveBalance.store(nAmount);
        } else {
            if (params.size() > 1) throw std::runtime_error("cannot specify amount to turn off reserve.\n");
            nReserveBalance.store(0);
        }
    }
    const int64_t nNow = nReserveBalance.load();
    Object result;
    result.push_back(Pair("reserve", nNow > 0));
    result.push_back(Pair("amount", ValueFromAmount(nNow)));
    return result;
}

// checkwallet and repairwallet: one comparison of the spent marks with the index.
static Value CheckSpentMarks(bool fCheckOnly) {
    CWallet& wallet = RequireWallet();
    int nMismatchSpent;
    int64_t nBalanceInQuestion;
    {
        LOCK2(cs_main, wallet.cs_wallet);
        wallet.FixSpentCoins(nMismatchSpent, nBalanceInQuestion, fCheckOnly);
    }
    Object result;
    if (nMismatchSpent == 0) {
        result.push_back(Pair("wallet check passed", true));
    } else {
        result.push_back(Pair("mismatched spent coins", nMismatchSpent));
        result.push_back(Pair(fCheckOnly ? "amount in question" : "amount affected by repair",
                              ValueFromAmount(nBalanceInQuestion)));
    }
    return result;
}

Value checkwallet(const Array& params, bool fHelp) {
    if (fHelp || params.size() > 0) throw std::runtime_error("checkwallet\nCheck wallet for integrity.\n");
    return CheckSpentMarks(true);
}

Value repairwallet(const Array& params, bool fHelp) {
    if (fHelp || params.size() > 0)
        throw std::runtime_error("repairwallet\nRepair wallet if checkwallet reports any problem.\n");
    return CheckSpentMarks(false);
}

Value resendtx(const Array& params, bool fHelp) {
    if (fHelp || params.size() > 1) throw std::runtime_error("resendtx\nRe-send unconfirmed transactions.\n");
    LOCK(cs_main);
    ResendWalletTransactions(true);
    return Value();
}
