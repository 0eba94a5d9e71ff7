// The command-line client's reading of the server's answer: the HTTP reply read whole, its
// status and body judged, the body read as the reply object, and the text to print and the
// exit status taken from it. Every refusal is a std::runtime_error with the user's message
// (the client prints "error: " and it, and exits with 87); a reply without an error prints
// its result (a string as it is) and exits with 0; one with an error prints it as JSON.
// Layout: the server's bytes on the connection.
#include <sstream>
#include <stdexcept>

#include "fuzz.h"
#include "rpc/client.h"
#include "rpc/http.h"

FUZZ_TARGET_INIT(rpcreply, FuzzQuietScratchDataDir) {
    std::istringstream stream(std::string(reinterpret_cast<const char*>(data), size));
    HTTPHeaders mapHeaders;
    std::string strBody;
    const int nStatus = ReadHTTP(stream, mapHeaders, strBody);

    Object reply;
    try {
        reply = RPCReplyObject(nStatus, strBody);
    } catch (const std::runtime_error& e) {
        FUZZ_ASSERT(*e.what() != '\0');
        return;
    }
    FUZZ_ASSERT(!reply.empty());
    FUZZ_ASSERT(nStatus <= 401 || nStatus == 404 || nStatus == 500);
    FUZZ_ASSERT(nStatus != 401);

    std::string strPrint;
    int nRet = 0;
    try {
        nRet = RPCReplyOutput(reply, strPrint);
    } catch (const std::runtime_error& e) {
        FUZZ_ASSERT(*e.what() != '\0');
        return;
    }
    FUZZ_ASSERT(nRet >= 0);
    const Value& error = find_value(reply, "error");
    if (!error.is_null()) {
        FUZZ_ASSERT(strPrint.compare(0, 7, "error: ") == 0);
        FUZZ_ASSERT(nRet % 256 != 0);  // what a shell sees is never success
        Value again;
        FUZZ_ASSERT(read_string(strPrint.substr(7), again));
        return;
    }
    FUZZ_ASSERT(nRet == 0);
    const Value& result = find_value(reply, "result");
    if (result.is_null()) {
        FUZZ_ASSERT(strPrint.empty());
    } else if (result.type() == str_type) {
        FUZZ_ASSERT(strPrint == result.get_str());
    } else {
        Value again;
        FUZZ_ASSERT(read_string(strPrint, again) && write_string(again, true) == strPrint);
    }
}
