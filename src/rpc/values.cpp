/*
 * Checks request parameters and converts between JSON values and the node's own types, reporting
 * bad input by throwing the object that JSONRPCError builds. The RPCTypeCheck forms test types
 * only; ranges are left to the converters. Byte strings and hashes both pass through
 * CheckedHexText, so they are refused with the same wording.
 */
#include "rpc/values.h"


#include "support/logging.h"

// One coin in base units and the top of the money range (350,000,000 coins).
static const int64_t kCoin = 100000000;
static const int64_t kMaxMoney = 35000000000000000LL;

Object JSONRPCError(int nCode, const std::string& strMessage) {
    Object error;
    error.emplace_back("code", nCode);
    error.emplace_back("message", strMessage);
    return error;
}

void RPCTypeCheck(const Array& params, const std::vector<Value_type>& typesExpected, bool fAllowNull) {
    // Stops at the shorter list, so absent optional parameters pass and surplus ones go unchecked;
    // a handler has to test the count itself.
    for (size_t i = 0; i < typesExpected.size() && i < params.size(); ++i) {
        const Value& v = params[i];
        if (v.type() == typesExpected[i] || (fAllowNull && v.is_null())) continue;
        throw JSONRPCError(RPC_TYPE_ERROR, strprintf("Expected type %s, got %s",
                                                     Value_type_name(typesExpected[i]),
                                                     Value_type_name(v.type())));
    }
}

void RPCTypeCheck(const Object& obj, const std::map<std::string, Value_type>& typesExpected, bool fAllowNull) {
    for (const auto& [name, type] : typesExpected) {
        const Value& v = find_value(obj, name);
        // Tested before the type, so that an absent member is reported as missing and not as a
        // mismatch with null.
        if (!fAllowNull && v.is_null())
            throw JSONRPCError(RPC_TYPE_ERROR, strprintf("Missing %s", name.c_str()));
        if (v.type() != type && !(fAllowNull && v.is_null()))
            throw JSONRPCError(RPC_TYPE_ERROR, strprintf("Expected type %s for %s, got %s",
                                                         Value_type_name(type), name.c_str(),
                                                         Value_type_name(v.type())));
    }
}

int64_t AmountFromValue(const Value& value) {
    const double dAmount = value.get_real();
    // NaN cannot come from the reader, but a handler may pass a computed value.
    if (!(dAmount > 0.0)) throw JSONRPCError(RPC_TYPE_ERROR, "Invalid amount");
    const double dUnits = dAmount * kCoin;
    // Refuse before converting: a product beyond the 64-bit range has no defined conversion.
    if (!(dUnits < 9.2e18)) throw JSONRPCError(RPC_TYPE_ERROR, "Invalid amount");
    // Adding a half before the cast rounds to the nearest unit: 0.29 coins multiplies to just
    // under 29000000, which the cast alone would cut to 28999999.
    const int64_t nAmount = static_cast<int64_t>(dUnits + 0.5);
    if (nAmount < 0 || nAmount > kMaxMoney) throw JSONRPCError(RPC_TYPE_ERROR, "Invalid amount");
    return nAmount;
}

// Converts before dividing, because integer division would turn 150000000 units into 1 instead of
// 1.5. Unlike AmountFromValue it has no range test, so zero and negative amounts convert too.
Value ValueFromAmount(int64_t amount) { return Value(static_cast<double>(amount) / kCoin); }

std::string HexBits(unsigned int nBits) {
    // Shifts fix the byte order whatever the host's own: 0x1d00ffff always gives "1d00ffff".
    const unsigned char bytes[4] = {static_cast<unsigned char>(nBits >> 24),
                                    static_cast<unsigned char>(nBits >> 16),
                                    static_cast<unsigned char>(nBits >> 8),
                                    static_cast<unsigned char>(nBits)};
    return HexStr(bytes, bytes + 4);
}

// The text of a hex parameter, or the -8 error naming the parameter.
static std::string CheckedHexText(const Value& v, const std::string& strName) {
    std::string strHex;
    // Any other type leaves the text empty, which IsHex must refuse; the error then quotes ''.
    if (v.type() == str_type) strHex = v.get_str();
    if (!IsHex(strHex))
        throw JSONRPCError(RPC_INVALID_PARAMETER,
                           strName + " must be hexadecimal string (not '" + strHex + "')");
    return strHex;
}

std::vector<unsigned char> ParseHexV(const Value& v, const std::string& strName) {
    return ParseHex(CheckedHexText(v, strName));
}

std::vector<unsigned char> ParseHexO(const Object& o, const std::string& strKey) {
    return ParseHexV(find_value(o, strKey), strKey);
}

uint256 ParseHashV(const Value& v, const std::string& strName) {
    uint256 hash;
    hash.SetHex(CheckedHexText(v, strName));
    return hash;
}

uint256 ParseHashO(const Object& o, const std::string& strKey) {
    // An absent member arrives as null and so raises the error naming strKey, rather than yielding
    // a zero hash.
    return ParseHashV(find_value(o, strKey), strKey);
}
