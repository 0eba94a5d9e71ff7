#include "rpc/convert.h"

#include <stdexcept>

template <typename T>
void ConvertTo(Value& value, bool fAllowNull) {
    if (fAllowNull && value.is_null()) return;
    if (value.type() == str_type) {
        Value valueRead;
        if (!read_string(value.get_str(), valueRead))
            throw std::runtime_error(std::string("Error parsing JSON:") + value.get_str());
        ConvertTo<T>(valueRead, fAllowNull);
        value = std::move(valueRead);
        return;
    }
    if constexpr (std::is_same_v<T, bool>) value = Value(value.get_bool());
    else if constexpr (std::is_same_v<T, double>) value = Value(value.get_real());
    else if constexpr (std::is_same_v<T, int64_t>) value = Value(value.get_int64());
    else if constexpr (std::is_same_v<T, Object>) value = Value(Object(value.get_obj()));
    else if constexpr (std::is_same_v<T, Array>) value = Value(Array(value.get_array()));
    else static_assert(sizeof(T) == 0, "no conversion to this type");
}

template void ConvertTo<bool>(Value&, bool);
template void ConvertTo<double>(Value&, bool);
template void ConvertTo<int64_t>(Value&, bool);
template void ConvertTo<Object>(Value&, bool);
template void ConvertTo<Array>(Value&, bool);

namespace {

enum class Target { Bool, Real, Integer, Object, Array };

struct ConversionRow {
    const char* strMethod;
    size_t nPosition;
    Target target;
    bool fAllowNull;
};

// Tested in this order; a row applies when the command matches and the word exists.
const ConversionRow kConversions[] = {
    {"stop", 0, Target::Bool, false},
    {"sendtoaddress", 1, Target::Real, false},
    {"settxfee", 0, Target::Real, false},
    {"getreceivedbyaddress", 1, Target::Integer, false},
    {"getreceivedbyaccount", 1, Target::Integer, false},
    {"listreceivedbyaddress", 0, Target::Integer, false},
    {"listreceivedbyaddress", 1, Target::Bool, false},
    {"listreceivedbyaccount", 0, Target::Integer, false},
    {"listreceivedbyaccount", 1, Target::Bool, false},
    {"getbalance", 1, Target::Integer, false},
    {"getblock", 1, Target::Bool, false},
    {"getblockbynumber", 0, Target::Integer, false},
    {"getblockbynumber", 1, Target::Bool, false},
    {"getblockhash", 0, Target::Integer, false},
    {"move", 2, Target::Real, false},
    {"move", 3, Target::Integer, false},
    {"sendfrom", 2, Target::Real, false},
    {"sendfrom", 3, Target::Integer, false},
    {"listtransactions", 1, Target::Integer, false},
    {"listtransactions", 2, Target::Integer, false},
    {"listaccounts", 0, Target::Integer, false},
    {"walletpassphrase", 1, Target::Integer, false},
    {"walletpassphrase", 2, Target::Bool, false},
    {"getblocktemplate", 0, Target::Object, false},
    {"listsinceblock", 1, Target::Integer, false},
    {"sendalert", 2, Target::Integer, false},
    {"sendalert", 3, Target::Integer, false},
    {"sendalert", 4, Target::Integer, false},
    {"sendalert", 5, Target::Integer, false},
    {"sendalert", 6, Target::Integer, false},
    {"sendmany", 1, Target::Object, false},
    {"sendmany", 2, Target::Integer, false},
    {"reservebalance", 0, Target::Bool, false},
    {"reservebalance", 1, Target::Real, false},
    {"addmultisigaddress", 0, Target::Integer, false},
    {"addmultisigaddress", 1, Target::Array, false},
    {"listunspent", 0, Target::Integer, false},
    {"listunspent", 1, Target::Integer, false},
    {"listunspent", 2, Target::Array, false},
    {"getrawtransaction", 1, Target::Integer, false},
    {"createrawtransaction", 0, Target::Array, false},
    {"createrawtransaction", 1, Target::Object, false},
    {"signrawtransaction", 1, Target::Array, true},
    {"signrawtransaction", 2, Target::Array, true},
    {"keypoolrefill", 0, Target::Integer, false},
};

void Convert(Value& value, Target target, bool fAllowNull) {
    switch (target) {
    case Target::Bool: ConvertTo<bool>(value, fAllowNull); break;
    case Target::Real: ConvertTo<double>(value, fAllowNull); break;
    case Target::Integer: ConvertTo<int64_t>(value, fAllowNull); break;
    case Target::Object: ConvertTo<Object>(value, fAllowNull); break;
    case Target::Array: ConvertTo<Array>(value, fAllowNull); break;
    }
}

}  // namespace

Array RPCConvertValues(const std::string& strMethod, const std::vector<std::string>& strParams) {
    Array params;
    params.reserve(strParams.size());
    for (const std::string& strParam : strParams) params.push_back(Value(strParam));
    for (const ConversionRow& row : kConversions)
        if (strMethod == row.strMethod && params.size() > row.nPosition)
            Convert(params[row.nPosition], row.target, row.fAllowNull);
    return params;
}
