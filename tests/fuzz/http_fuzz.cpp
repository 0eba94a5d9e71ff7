// HTTP messages on an RPC connection, as the server and the command-line client read them:
// the first line, the header lines (bounded in length and number), the body of the declared
// length, and the Basic credentials. Reading never throws, keeps the bounds, and stops at
// the declared body length.
#include <sstream>

#include "fuzz.h"
#include "rpc/http.h"

static void InitHttp() {
    FuzzQuietScratchDataDir();
    strRPCUserColonPass = "user:password";
}

FUZZ_TARGET_INIT(http, InitHttp) {
    const std::string strText(reinterpret_cast<const char*>(data), size);

    // The server's way: head first, bounded; then the body when it is small enough.
    {
        std::istringstream stream(strText);
        HTTPHeaders mapHeaders;
        int nProto = 0;
        bool fTooLarge = false;
        ReadHTTPStatus(stream, nProto, &fTooLarge);
        const int nLen = ReadHTTPHeader(stream, mapHeaders, &fTooLarge);
        FUZZ_ASSERT(mapHeaders.size() <= MAX_HTTP_HEADER_LINES);
        for (const auto& item : mapHeaders) {
            for (char c : item.first) FUZZ_ASSERT(!(c >= 'A' && c <= 'Z'));
            FUZZ_ASSERT(item.first.size() <= MAX_HTTP_LINE_SIZE && item.second.size() <= MAX_HTTP_LINE_SIZE);
        }
        HTTPAuthorized(mapHeaders);
        if (!fTooLarge && nLen > 0 && (unsigned int)nLen <= MAX_HTTP_BODY_SIZE && (size_t)nLen <= 2 * size + 64) {
            std::string strBody;
            ReadHTTPBody(stream, (size_t)nLen, strBody);
            FUZZ_ASSERT(strBody.size() == (size_t)nLen);
        }
        NormaliseConnectionHeader(mapHeaders, nProto);
        const std::string& strConnection = mapHeaders["connection"];
        FUZZ_ASSERT(!strConnection.empty());
    }

    // The client's way: the whole message at once.
    {
        std::istringstream stream(strText);
        HTTPHeaders mapHeaders;
        std::string strBody;
        const int nStatus = ReadHTTP(stream, mapHeaders, strBody);
        (void)nStatus;
        FUZZ_ASSERT(strBody.size() <= MAX_HTTP_BODY_SIZE);
    }
}
