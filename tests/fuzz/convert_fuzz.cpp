// The command-line parameter conversion of the client and the debug console: a command
// name and its words, some re-read as JSON of the type the command expects. It either
// returns one value per word or throws its runtime error. The values then go through the
// readers the command handlers share (amounts, hex, hashes), which throw only their
// error objects or the JSON type error, and an amount read writes back to itself.
// Layout: words separated by NUL bytes, the first one the command.
#include <stdexcept>

#include "fuzz.h"
#include "chain/txcheck.h"
#include "rpc/convert.h"
#include "rpc/values.h"

static void ReadAsHandlersDo(const Value& value) {
    try {
        const int64_t nAmount = AmountFromValue(value);
        FUZZ_ASSERT(nAmount > 0 && MoneyRange(nAmount));
        FUZZ_ASSERT(AmountFromValue(ValueFromAmount(nAmount)) == nAmount);
    } catch (const Object&) {
    } catch (const std::runtime_error&) {
    }
    try {
        ParseHexV(value, "hex");
        ParseHashV(value, "hash");
    } catch (const Object&) {
    }
    if (value.type() == obj_type) {
        try {
            RPCTypeCheck(value.get_obj(), {{"txid", str_type}, {"vout", int_type}});
        } catch (const Object&) {
        } catch (const std::runtime_error&) {
        }
    }
}

FUZZ_TARGET_INIT(convert, FuzzQuietScratchDataDir) {
    std::vector<std::string> vWords{std::string()};
    for (size_t i = 0; i < size; i++) {
        if (data[i] == 0)
            vWords.push_back(std::string());
        else
            vWords.back().push_back((char)data[i]);
    }
    const std::string strMethod = vWords.front();
    const std::vector<std::string> vParams(vWords.begin() + 1, vWords.end());
    try {
        const Array params = RPCConvertValues(strMethod, vParams);
        FUZZ_ASSERT(params.size() == vParams.size());
        (void)write_string(Value(params));
        for (const Value& value : params) ReadAsHandlersDo(value);
    } catch (const std::runtime_error&) {
    }
}
