// Typed words to typed JSON: the debug console and the command-line client hand every
// parameter over as text, the handlers expect bools, numbers, objects and arrays. A fixed
// table names, per command, the positions to re-read as JSON of a given type; every other
// word stays a JSON string. Throws std::runtime_error at the first position that cannot be
// converted ("Error parsing JSON:<word>", or the JSON type error). Stateless.
#pragma once

#include <string>
#include <vector>

#include "rpc/json.h"

Array RPCConvertValues(const std::string& strMethod, const std::vector<std::string>& strParams);

// Re-reads value as a T (bool, double, int64_t, Object or Array) in place. A string is
// read as JSON first (and then again, when it held a quoted string); with fAllowNull a
// null stays null.
template <typename T>
void ConvertTo(Value& value, bool fAllowNull = false);
