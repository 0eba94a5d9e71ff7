// Commands on transactions in their serialised form: fetch any known transaction, list the
// wallet's spendable outputs, build an unsigned transaction, decode a transaction or a
// script, and submit a finished transaction to the memory pool and the peers.
// The dispatcher holds cs_main and the wallet's lock around each. Only sendrawtransaction
// changes state (pool, wallets, relay), and only once the pool accepted the transaction.
#pragma once

#include "rpc/json.h"

Value getrawtransaction(const Array& params, bool fHelp);
Value listunspent(const Array& params, bool fHelp);
Value createrawtransaction(const Array& params, bool fHelp);
Value decoderawtransaction(const Array& params, bool fHelp);
Value decodescript(const Array& params, bool fHelp);
Value sendrawtransaction(const Array& params, bool fHelp);
