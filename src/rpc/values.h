// Error objects of the RPC interface and the conversions the command handlers share.
// A failure reaches a client as a JSON object {"code": n, "message": text}; handlers throw
// that Object itself (not a std::exception), which is how the dispatcher tells their own
// errors from library failures. The helpers here throw such objects (codes -3 and -8) or
// let the JSON type error pass; none keeps or changes any state.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "rpc/json.h"
#include "support/strencodings.h"
#include "support/uint256.h"

// The codes the system raises; no other code occurs.
enum RPCErrorCode {
    RPC_PARSE_ERROR = -32700,       // not JSON, not a request or batch
    RPC_INVALID_REQUEST = -32600,   // malformed request object
    RPC_METHOD_NOT_FOUND = -32601,
    RPC_MISC_ERROR = -1,            // every std::exception inside a handler
    RPC_FORBIDDEN_BY_SAFE_MODE = -2,
    RPC_TYPE_ERROR = -3,            // wrong JSON type or out of range
    RPC_WALLET_ERROR = -4,
    RPC_INVALID_ADDRESS_OR_KEY = -5,
    RPC_WALLET_INSUFFICIENT_FUNDS = -6,
    RPC_OUT_OF_MEMORY = -7,
    RPC_INVALID_PARAMETER = -8,
    RPC_CLIENT_NOT_CONNECTED = -9,
    RPC_CLIENT_IN_INITIAL_DOWNLOAD = -10,
    RPC_WALLET_INVALID_ACCOUNT_NAME = -11,
    RPC_WALLET_KEYPOOL_RAN_OUT = -12,
    RPC_WALLET_UNLOCK_NEEDED = -13,
    RPC_WALLET_PASSPHRASE_INCORRECT = -14,
    RPC_WALLET_WRONG_ENC_STATE = -15,
    RPC_WALLET_ENCRYPTION_FAILED = -16,
    RPC_WALLET_ALREADY_UNLOCKED = -17,
    RPC_DATABASE_ERROR = -20,
    RPC_DESERIALIZATION_ERROR = -22,
};

// {"code": nCode, "message": strMessage}, members in that order. The caller throws it.
Object JSONRPCError(int nCode, const std::string& strMessage);

// Checks params[i] against typesExpected[i] for every position both have; throws -3
// "Expected type %s, got %s" at the first mismatch (a null passes when fAllowNull).
void RPCTypeCheck(const Array& params, const std::vector<Value_type>& typesExpected,
                  bool fAllowNull = false);
// Checks the first member of each expected name, in name order; a missing member or an
// explicit null is "Missing %s" unless fAllowNull, a wrong type "Expected type %s for %s, got %s".
void RPCTypeCheck(const Object& obj, const std::map<std::string, Value_type>& typesExpected,
                  bool fAllowNull = false);

// A JSON real (or integer) of coins to base units, rounded half away from zero; -3
// "Invalid amount" for 0 or less and above the money range; the type error for other types.
int64_t AmountFromValue(const Value& value);
// Base units to a JSON real of coins (written with eight decimals).
Value ValueFromAmount(int64_t amount);

// A compact target as eight hex digits, most significant byte first.
std::string HexBits(unsigned int nBits);

// Hex text to bytes; -8 "<name> must be hexadecimal string (not '<text>')" unless the
// value is a string that IsHex accepts. The object forms read the first member of that name.
std::vector<unsigned char> ParseHexV(const Value& v, const std::string& strName);
std::vector<unsigned char> ParseHexO(const Object& o, const std::string& strKey);
// The same check, then the text read with SetHex (the length is not checked).
uint256 ParseHashV(const Value& v, const std::string& strName);
uint256 ParseHashO(const Object& o, const std::string& strKey);
