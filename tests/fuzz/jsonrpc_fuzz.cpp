// JSON-RPC requests and batches as the server reads them: the JSON reader on any text, the
// writer on whatever it read (the written text reads back to a value that writes the same
// text), and the request envelope of a single call or of each element of a batch, which
// either fills the call or throws the protocol's error object.
#include "fuzz.h"
#include "rpc/http.h"
#include "rpc/json.h"

static void ParseRequest(const Value& valRequest) {
    JSONRequest jreq;
    try {
        jreq.parse(valRequest);
        FUZZ_ASSERT(valRequest.type() == obj_type);
    } catch (const Object& objError) {
        FUZZ_ASSERT(find_value(objError, "code").type() == int_type);
        FUZZ_ASSERT(find_value(objError, "message").type() == str_type);
        return;
    }
    // A reply to the call is always valid JSON.
    Value valReply;
    FUZZ_ASSERT(read_string(JSONRPCReply(Value(), Value(), jreq.id), valReply));
}

FUZZ_TARGET_INIT(jsonrpc, FuzzQuietScratchDataDir) {
    const std::string strText(reinterpret_cast<const char*>(data), size);
    Value value;
    if (!read_string(strText, value)) {
        FUZZ_ASSERT(value.is_null());
        return;
    }
    const std::string strCompact = write_string(value);
    const std::string strPretty = write_string(value, true);
    Value again, pretty;
    FUZZ_ASSERT(read_string(strCompact, again));
    FUZZ_ASSERT(write_string(again) == strCompact);
    FUZZ_ASSERT(read_string(strPretty, pretty));
    FUZZ_ASSERT(write_string(pretty) == write_string(again));

    if (value.type() == array_type) {
        for (const Value& element : value.get_array()) ParseRequest(element);
    } else {
        ParseRequest(value);
    }
    value.Wipe();
}
