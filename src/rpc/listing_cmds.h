// The wallet's history over RPC: listings of wallet transactions and accounting entries,
// transactions since a block, one transaction in detail, account balances, and the
// received-amount tallies per address and per account. All run under the dispatcher's
// cs_main and wallet lock and only read (wallet transactions cache their amounts).
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "rpc/json.h"

class AddressTextMemo;
class CAccountingEntry;
class CWalletTx;

// The chain and time fields of a wallet transaction, then its attributes in key order.
void WalletTxToJSON(const CWalletTx& wtx, Object& entry);
// The listing entries of one wallet transaction: its send side, then its receive side, each
// filtered by account ("*": all); with fLong the wallet fields follow every entry. A listing
// of many transactions passes one memo of address texts for all of them. No entry is
// appended once ret holds nLimit.
void ListTransactions(const CWalletTx& wtx, const std::string& strAccount, int nMinDepth, bool fLong, Array& ret,
                      AddressTextMemo* pAddressTexts = nullptr, size_t nLimit = SIZE_MAX);
// A "move" entry for an accounting entry that passes the account filter.
void AcentryToJSON(const CAccountingEntry& acentry, const std::string& strAccount, Array& ret);

Value listtransactions(const Array& params, bool fHelp);
Value listsinceblock(const Array& params, bool fHelp);
Value gettransaction(const Array& params, bool fHelp);
Value listaccounts(const Array& params, bool fHelp);
Value listreceivedbyaddress(const Array& params, bool fHelp);
Value listreceivedbyaccount(const Array& params, bool fHelp);
