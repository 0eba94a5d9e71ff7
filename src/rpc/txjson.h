// The JSON form of transactions and output scripts, shared by every command that shows
// one (blocks with transaction detail, raw transactions, wallet transactions).
// Both functions append members to an object the caller owns, in the fixed reply order;
// neither fails or takes a lock. TxToJSON reads mapBlockIndex, pindexBest and nBestHeight
// when given a block hash, so its callers hold cs_main.
#pragma once

#include "rpc/json.h"
#include "support/uint256.h"

class CScript;
class CTransaction;

// "asm", then "hex" when asked, then "reqSigs", "type" and "addresses" for a script whose
// destinations can be read, or "type" alone ("nonstandard", "nulldata") for one whose cannot.
void ScriptPubKeyToJSON(const CScript& scriptPubKey, Object& out, bool fIncludeHex);

// "txid", "version", "time", "locktime", "vin", "vout"; with a non-zero block hash also
// "blockhash" and, for a block in the index, where it stands in the chain. A block on the
// best chain adds "confirmations", "time" (the block's, so "time" occurs twice) and "blocktime".
void TxToJSON(const CTransaction& tx, uint256 hashBlock, Object& entry);
