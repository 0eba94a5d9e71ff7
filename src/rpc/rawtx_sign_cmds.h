// signrawtransaction: signs a raw transaction with the wallet's keys or with keys the
// caller gives, and merges the signatures of further variants of it. Runs under the
// dispatcher's cs_main and wallet lock and changes nothing outside the reply; keys the
// caller gives live in a temporary store of locked, wiped memory.
#pragma once

#include "rpc/json.h"

Value signrawtransaction(const Array& params, bool fHelp);
