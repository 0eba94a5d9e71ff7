// Paying from the wallet: to one address, from an account, or to many addresses in one
// transaction. The wallet builds, signs, stores and relays the payment; these commands read
// the parameters, make the checks in their fixed order and answer the wallet's refusals.
// All run under the dispatcher's cs_main and wallet lock; every check precedes the payment.
#pragma once

#include "rpc/json.h"

Value sendtoaddress(const Array& params, bool fHelp);
Value sendfrom(const Array& params, bool fHelp);
Value sendmany(const Array& params, bool fHelp);
