// Commands on transactions in their serialised form: fetch any known transaction, list the
// wallet's spendable outputs, build an unsigned transaction, decode a transaction or a
// script, and submit a finished transaction to the memory pool and the peers.
// The dispatcher holds cs_main and the wallet's lock around each. Only sendrawtransaction
// changes state (pool, wallets, relay), and only once the pool accepted the transaction.
#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "crypto/script.h"
#include "rpc/json.h"

// The outputs an object of address to amount names, in member order: -5 "Invalid mosVantrel
// address: <name>", -8 "Invalid parameter, duplicated address: <name>" (before its amount is
// read), and the errors of AmountFromValue.
std::vector<std::pair<CScript, int64_t>> PaymentsFromObject(const Object& sendTo);

Value getrawtransaction(const Array& params, bool fHelp);
Value listunspent(const Array& params, bool fHelp);
Value createrawtransaction(const Array& params, bool fHelp);
Value decoderawtransaction(const Array& params, bool fHelp);
Value decodescript(const Array& params, bool fHelp);
Value sendrawtransaction(const Array& params, bool fHelp);
