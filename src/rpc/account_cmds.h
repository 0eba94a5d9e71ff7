// Receiving keys and addresses, and the accounts they are labelled with: new keys from the
// pool, each account's current address (kept in its "acc" record and renewed once paid),
// moving an address between accounts, and listing an account's addresses.
// All run under the dispatcher's cs_main and wallet lock; so do the two shared routines,
// whose index of paid key hashes is guarded by the wallet's lock as well.
#pragma once

#include <set>
#include <string>

#include "crypto/base58.h"
#include "crypto/standard.h"
#include "rpc/json.h"

// The account's current address; a fresh pool key when it has none, when forced, or when a
// wallet transaction pays the key's standard key-hash script. -12 when the pool is empty
// and the wallet locked.
CCaldrixAddress GetAccountAddress(const std::string& strAccount, bool bForceNew = false);
// Adds every address-book destination labelled exactly strAccount to setAddress.
void GetAccountAddresses(const std::string& strAccount, std::set<CDestination>& setAddress);

Value getnewpubkey(const Array& params, bool fHelp);
Value getnewaddress(const Array& params, bool fHelp);
Value getaccountaddress(const Array& params, bool fHelp);
Value setaccount(const Array& params, bool fHelp);
Value getaccount(const Array& params, bool fHelp);
Value getaddressesbyaccount(const Array& params, bool fHelp);
