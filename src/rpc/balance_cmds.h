// What the wallet received and holds, per address, per account or in total, and moving
// amounts between accounts. Every figure is a walk over mapWallet on each call (and, for an
// account, a scan of its accounting entries); nothing is cached. All run under the
// dispatcher's cs_main and wallet lock; move writes its two entries in one database
// transaction. The paying commands live beside these once the wallet creates payments.
#pragma once

#include <cstdint>
#include <string>

#include "rpc/json.h"

class CWalletDB;

// An account's balance in base units: what its addresses received at nMinDepth or deeper
// (mature only), less what it sent and paid in fees at any depth, plus its accounting
// entries. May be negative. The second form opens the wallet file itself.
int64_t GetAccountBalance(CWalletDB& walletdb, const std::string& strAccount, int nMinDepth);
int64_t GetAccountBalance(const std::string& strAccount, int nMinDepth);

Value getreceivedbyaddress(const Array& params, bool fHelp);
Value getreceivedbyaccount(const Array& params, bool fHelp);
Value getbalance(const Array& params, bool fHelp);
Value listaddressgroupings(const Array& params, bool fHelp);
Value movecmd(const Array& params, bool fHelp);
