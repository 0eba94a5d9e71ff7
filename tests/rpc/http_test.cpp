/*
 * Checks the HTTP and JSON-RPC message layer on strings and string streams, without a socket. The
 * reading tests feed literal text to ReadHTTP, or to ReadHTTPStatus and then ReadHTTPHeader on one
 * stream, in that order because the first call consumes the first line. The writing tests compare
 * whole replies and requests as text, with the changing date replaced first. HTTPAuthorized is
 * checked against the global strRPCUserColonPass, which its test sets and clears again before it
 * ends.
 */
#include <gtest/gtest.h>

#include <regex>
#include <sstream>

#include "common/log_capture.h"
#include "rpc/http.h"
#include "rpc/values.h"
#include "support/strencodings.h"
#include "support/version.h"

namespace {

// A reply without a line end comes back whole, because find then gives npos and substr takes that
// as the full length.
std::string StatusLineOfReply(const std::string& reply) { return reply.substr(0, reply.find("\r\n")); }

// One message and what ReadHTTP must make of it: the returned status, which is 0 for a well-formed
// request line, and the size of the body it hands back.
struct ReadCase {
    const char* name;
    std::string text;
    int status;
    size_t bodySize;
    const char* connection;  // after normalisation; "" when the header stays absent
};

// Header lines passed in must carry their own line ends; the last one added here is the blank line
// that closes the head. With no headers the result is the first line followed directly by that
// blank line.
std::string Head(const std::string& firstLine, const std::string& headers) {
    return firstLine + "\r\n" + headers + "\r\n";
}

}  // namespace

TEST(HTTPMessage, ReadHTTPBodiesLengthsAndConnection) {
    // Exactly as long as the limit, to match the length of 33554432 written out in the "at the
    // limit" row; the next row declares one byte more and is refused.
    const std::string body33m(MAX_HTTP_BODY_SIZE, 'x');
    // The connection value is matched with its case: "Keep-Alive" on 1.0 counts as unknown and
    // falls back to that version's default, close. A body takes its declared size, so "short body"
    // gives 10 bytes although 3 arrive. A refused length gives 500 with an empty body and no
    // connection header.
    const ReadCase cases[] = {
        {"reply line", Head("HTTP/1.1 200 OK", "Content-Length: 2\r\n") + "{}", 200, 2, "keep-alive"},
        {"request line", Head("POST / HTTP/1.1", "Content-Length: 2\r\n") + "{}", 0, 2, "keep-alive"},
        {"no length", Head("POST / HTTP/1.1", ""), 0, 0, "keep-alive"},
        {"1.0 closes", Head("POST / HTTP/1.0", ""), 0, 0, "close"},
        {"1.0 Keep-Alive", Head("POST / HTTP/1.0", "Connection: Keep-Alive\r\n"), 0, 0, "close"},
        {"1.1 Close", Head("POST / HTTP/1.1", "Connection: Close\r\n"), 0, 0, "keep-alive"},
        {"1.1 close", Head("POST / HTTP/1.1", "Connection: close\r\n"), 0, 0, "close"},
        {"1.0 keep-alive", Head("POST / HTTP/1.0", "Connection: keep-alive\r\n"), 0, 0, "keep-alive"},
        {"short body", Head("POST / HTTP/1.1", "Content-Length: 10\r\n") + "abc", 0, 10, "keep-alive"},
        {"at the limit", Head("POST / HTTP/1.1", "Content-Length: 33554432\r\n") + body33m, 0, MAX_HTTP_BODY_SIZE, "keep-alive"},
        {"past the limit", Head("POST / HTTP/1.1", "Content-Length: 33554433\r\n") + "x", 500, 0, ""},
        {"negative", Head("POST / HTTP/1.1", "Content-Length: -1\r\n") + "x", 500, 0, ""},
        // 2^32 + 1 would wrap to 1 in an int; it saturates and is refused.
        {"wrapping", Head("POST / HTTP/1.1", "Content-Length: 4294967297\r\n") + "x", 500, 0, ""},
        {"huge", Head("POST / HTTP/1.1", "Content-Length: 99999999999999999999999\r\n") + "x", 500, 0, ""},
        {"later length wins", Head("POST / HTTP/1.1", "Content-Length: 1\r\ncontent-length: 3\r\n") + "abc", 0, 3, "keep-alive"},
        {"empty stream", "", 500, 0, "close"},
        {"one word", "garbage\r\n\r\n", 500, 0, "close"},
    };
    for (const auto& c : cases) {
        std::istringstream in(c.text);
        HTTPHeaders headers;
        std::string body;
        EXPECT_EQ(ReadHTTP(in, headers, body), c.status) << c.name;
        EXPECT_EQ(body.size(), c.bodySize) << c.name;
        // Looked up with find because operator[] would insert an empty entry; an absent header is
        // compared as "".
        const auto it = headers.find("connection");
        EXPECT_EQ(it == headers.end() ? "" : it->second, c.connection) << c.name;
    }
}

TEST(HTTPMessage, HeaderNamesFoldValuesKeepCase) {
    // Blanks around the name and the value are dropped, and the line splits at its first colon, so
    // "X-Thing: a:b" keeps "a:b" as its value. The line without a colon adds no entry.
    std::istringstream in("HTTP/1.1 200 OK\r\nAUTHORIZATION :  Basic AbC \r\nno colon here\r\nX-Thing: a:b\r\n\r\n");
    HTTPHeaders headers;
    std::string body;
    ReadHTTP(in, headers, body);
    EXPECT_EQ(headers["authorization"], "Basic AbC");
    EXPECT_EQ(headers["x-thing"], "a:b");
    EXPECT_EQ(headers.count("no colon here"), 0u);
}

TEST(HTTPMessage, HeadIsBounded) {
    // In the first row the limit less one, plus the carriage return, is exactly the limit and
    // passes. The third row breaks the limit in the first line, the fourth by having one header
    // line too many. In the last two the "x:" takes two of the characters allowed.
    const struct { std::string text; bool tooLarge; } cases[] = {
        // The limit counts the carriage return that ends the line.
        {"POST / HTTP/1.1\r\n" + std::string(MAX_HTTP_LINE_SIZE - 1, 'a') + "\r\n\r\n", false},
        {"POST / HTTP/1.1\r\n" + std::string(MAX_HTTP_LINE_SIZE + 1, 'a') + "\r\n\r\n", true},
        {"POST / " + std::string(MAX_HTTP_LINE_SIZE, 'a') + "\r\n\r\n", true},
        {[] { std::string s = "POST / HTTP/1.1\r\n"; for (size_t i = 0; i < MAX_HTTP_HEADER_LINES + 1; ++i) s += "a: b\r\n"; return s + "\r\n"; }(), true},
        // A last line cut off by the end of the stream is a line, up to the limit.
        {"POST / HTTP/1.1\r\nx:" + std::string(MAX_HTTP_LINE_SIZE - 2, 'a'), false},
        {"POST / HTTP/1.1\r\nx:" + std::string(MAX_HTTP_LINE_SIZE - 1, 'a'), true},
    };
    for (const auto& c : cases) {
        std::stringstream io(c.text);
        HTTPHeaders headers;
        // Both calls get the same flag, so a first line found too long must still be reported
        // after the headers have been read.
        bool fTooLarge = false;
        int nProto = 0;
        ReadHTTPStatus(io, nProto, &fTooLarge);
        ReadHTTPHeader(io, headers, &fTooLarge);
        EXPECT_EQ(fTooLarge, c.tooLarge) << c.text.size();
        // A first line that is itself too long leaves the protocol number at 0; an overlong header
        // comes after the number has been read and does not disturb it.
        EXPECT_EQ(nProto, c.text.rfind("POST / HTTP/1.1", 0) == 0 ? 1 : 0) << c.text.size();
        if (c.text.find("x:") != std::string::npos && !c.tooLarge) {
            EXPECT_EQ(headers["x"].size(), MAX_HTTP_LINE_SIZE - 2) << c.text.size();
        }
        // A refused head is answered on the same stream.
        if (fTooLarge) {
            // Output on a stream whose end-of-file bit is set fails, so that bit is cleared before
            // the answer is written. The other error bits are kept on purpose: had reading left
            // one set, good() below would be false.
            io.clear(io.rdstate() & ~std::ios::eofbit);
            io << "refused";
            EXPECT_TRUE(io.good()) << c.text.size();
        }
    }
}

TEST(HTTPMessage, BasicCredentials) {
    strRPCUserColonPass = "user:pass";
    // The scheme word must be "Basic" in that case, with blanks around the encoded text tolerated.
    // Both a longer password and a mere prefix of the right one must fail, so the comparison
    // covers the whole decoded text.
    const struct { const char* header; bool ok; } cases[] = {
        {"Basic dXNlcjpwYXNz", true},
        {"Basic   dXNlcjpwYXNz  ", true},
        {"Basic dXNlcjpwYXNz extra", true},      // decoding stops at the blank
        {"Basic dXNlcjpwYXNzeA==", false},       // user:passx
        {"Basic dXNlcjpwYQ==", false},           // user:pa, a prefix
        {"basic dXNlcjpwYXNz", false},
        {"Basic ", false},
        {"Basic", false},
        {"Bearer dXNlcjpwYXNz", false},
        {"", false},
    };
    for (const auto& c : cases) {
        HTTPHeaders headers;
        headers["authorization"] = c.header;
        EXPECT_EQ(HTTPAuthorized(headers), c.ok) << c.header;
    }
    // A request with no authorization header at all is refused, just like one whose header is
    // empty.
    EXPECT_FALSE(HTTPAuthorized(HTTPHeaders()));
    // An empty user name is still a usable setting: the text compared is ":pw", colon included.
    strRPCUserColonPass = ":pw";
    HTTPHeaders headers;
    headers["authorization"] = "Basic " + EncodeBase64(":pw");
    EXPECT_TRUE(HTTPAuthorized(headers));
    // The setting is global, so leaving it in place would carry these credentials into tests that
    // run later in the process.
    strRPCUserColonPass.clear();
}

TEST(HTTPMessage, RequestAndReplyEnvelopes) {
    // The envelope ends in a newline, which counts towards the length when it is sent as a body.
    EXPECT_EQ(JSONRPCRequest("getinfo", Array(), 1), "{\"method\":\"getinfo\",\"params\":[],\"id\":1}\n");
    EXPECT_EQ(JSONRPCReply(Value(), Value(JSONRPCError(-32601, "Method not found")), 1),
              "{\"result\":null,\"error\":{\"code\":-32601,\"message\":\"Method not found\"},\"id\":1}\n");
    // An error always nulls the result.
    EXPECT_EQ(JSONRPCReply(Value(5), Value(JSONRPCError(-1, "x")), "a"),
              "{\"result\":null,\"error\":{\"code\":-1,\"message\":\"x\"},\"id\":\"a\"}\n");
    // The reply is the text of the reply object, whatever the result holds.
    Object result;
    // The quote inside the version has to come out escaped, and the list puts a real, a null and
    // an empty object inside the result.
    result.emplace_back("version", "v\"1");
    result.emplace_back("list", Value(Array{Value(1.5), Value(), Value(Object())}));
    // Four results with three ids make twelve replies. The text from JSONRPCReply must equal the
    // written reply object plus a newline, so a change to one of the two functions needs the same
    // change in the other.
    for (const Value& v : {Value(result), Value("text"), Value(), Value(Array())}) {
        for (const Value& id : {Value(7), Value("id"), Value()}) {
            EXPECT_EQ(JSONRPCReply(v, Value(), id), write_string(Value(JSONRPCReplyObj(v, Value(), id))) + "\n");
        }
    }
    EXPECT_EQ(JSONRPCReply(Value(result), Value(), 1),
              "{\"result\":{\"version\":\"v\\\"1\",\"list\":[1.50000000,null,{}]},\"error\":null,\"id\":1}\n");

    // Extra headers come after the fixed ones and before the blank line. The Content-Length of 3
    // is the two braces and the newline.
    std::map<std::string, std::string> extra;
    extra["Authorization"] = "Basic abc";
    EXPECT_EQ(HTTPPost("{}\n", extra),
              "POST / HTTP/1.1\r\nUser-Agent: mosVantrel-json-rpc/" + FormatFullVersion() +
                  "\r\nHost: 127.0.0.1\r\nContent-Type: application/json\r\nContent-Length: 3\r\n"
                  "Connection: close\r\nAccept: application/json\r\nAuthorization: Basic abc\r\n\r\n{}\n");
}

TEST(HTTPMessage, ReplyTexts) {
    // The date changes with the clock, so it is swapped for a fixed mark before comparing. A date
    // in another form or with an offset other than +0000 would not match, stay in the text and
    // fail the comparison.
    const std::regex date("Date: [A-Z][a-z]{2}, [0-9]{2} [A-Z][a-z]{2} [0-9]{4} [0-9]{2}:[0-9]{2}:[0-9]{2} \\+0000\r\n");
    const std::string ok = HTTPReply(200, "{}\n", true);
    EXPECT_EQ(std::regex_replace(ok, date, "Date: D\r\n"),
              "HTTP/1.1 200 OK\r\nDate: D\r\nConnection: keep-alive\r\nContent-Length: 3\r\n"
              "Content-Type: application/json\r\nServer: mosVantrel-json-rpc/" + FormatFullVersion() +
                  "\r\n\r\n{}\n");
    EXPECT_EQ(StatusLineOfReply(HTTPReply(403, "", false)), "HTTP/1.1 403 Forbidden");
    // This status has no reason phrase here, but the blank after the number remains.
    EXPECT_EQ(StatusLineOfReply(HTTPReply(503, "", false)), "HTTP/1.1 503 ");

    // A 401 ignores both the message and the keep-alive argument: it answers as HTTP/1.0 with an
    // HTML page of its own and no Connection header. If that page changes, both its size and the
    // stated Content-Length of 296 change with it.
    const std::string page = HTTPReply(401, "ignored", true);
    const std::string body = page.substr(page.find("\r\n\r\n") + 4);
    EXPECT_EQ(body.size(), 296u);
    EXPECT_EQ(std::regex_replace(page.substr(0, page.find("\r\n\r\n") + 4), date, "Date: D\r\n"),
              "HTTP/1.0 401 Authorization Required\r\nDate: D\r\nServer: mosVantrel-json-rpc/" +
                  FormatFullVersion() +
                  "\r\nWWW-Authenticate: Basic realm=\"jsonrpc\"\r\nContent-Type: text/html\r\n"
                  "Content-Length: 296\r\n\r\n");

    std::ostringstream out;
    // The HTTP status follows from the error code: -32600 gives 400, -32601 gives 404, and -5, an
    // ordinary command error, gives 500.
    ErrorReply(out, JSONRPCError(-32600, "Missing method"), Value());
    EXPECT_EQ(StatusLineOfReply(out.str()), "HTTP/1.1 400 Bad Request");
    EXPECT_NE(out.str().find("Connection: close\r\n"), std::string::npos);
    std::ostringstream out404, out500;
    ErrorReply(out404, JSONRPCError(-32601, "Method not found"), 1);
    ErrorReply(out500, JSONRPCError(-5, "Invalid"), 1);
    EXPECT_EQ(StatusLineOfReply(out404.str()), "HTTP/1.1 404 Not Found");
    EXPECT_EQ(StatusLineOfReply(out500.str()), "HTTP/1.1 500 Internal Server Error");
}

TEST(HTTPMessage, RequestObjectParsing) {
    // A null error means that parsing must succeed. The id is taken before the method and params
    // are checked, so a failed request still carries the id its error reply needs. Absent or null
    // params count as an empty array, and of repeated names the first is used.
    const struct { const char* json; const char* error; const char* id; const char* method; size_t nParams; } cases[] = {
        {"[]", "Invalid Request object", "null", "", 0},
        {"{\"id\":7}", "Missing method", "7", "", 0},
        {"{\"method\":null,\"id\":\"x\"}", "Missing method", "\"x\"", "", 0},
        {"{\"method\":5,\"id\":[1]}", "Method must be a string", "[1]", "", 0},
        {"{\"method\":\"help\",\"params\":{},\"id\":{\"a\":1}}", "Params must be an array", "{\"a\":1}", "help", 0},
        {"{\"method\":\"help\",\"params\":null}", nullptr, "null", "help", 0},
        {"{\"method\":\"help\",\"params\":[1,2],\"jsonrpc\":\"2.0\",\"id\":1}", nullptr, "1", "help", 2},
        {"{\"method\":\"help\",\"method\":\"stop\",\"id\":1,\"id\":2}", nullptr, "1", "help", 0},
    };
    for (const auto& c : cases) {
        Value v;
        ASSERT_TRUE(read_string(c.json, v)) << c.json;
        // Made anew for each row and outside the try block, so that what parse had filled in
        // before throwing can be examined afterwards.
        JSONRequest req;
        std::string error;
        try {
            req.parse(v);
        } catch (const Object& err) {
            EXPECT_EQ(find_value(err, "code").get_int(), -32600);
            error = find_value(err, "message").get_str();
        }
        EXPECT_EQ(error, c.error ? c.error : "") << c.json;
        // Comparing the written form lets one column hold ids of different types; "7" is a number,
        // while "\"x\"" is a string.
        EXPECT_EQ(write_string(req.id), c.id) << c.json;
        EXPECT_EQ(req.strMethod, c.method) << c.json;
        EXPECT_EQ(req.params.size(), c.nParams) << c.json;
    }
}

TEST(HTTPMessage, MethodNamesAreLoggedExceptTheMiningCalls) {
    // The log line comes from parse itself, so no command has to run. The two silent names are
    // searched for without the line end, so a line that had more text after the name would be
    // found too.
    const std::string log = CaptureLog([] {
        for (const char* m : {"getinfo", "getwork", "getblocktemplate"}) {
            Object req;
            req.emplace_back("method", m);
            JSONRequest jreq;
            jreq.parse(Value(req));
        }
    });
    EXPECT_NE(log.find("ThreadRPCServer method=getinfo\n"), std::string::npos);
    EXPECT_EQ(log.find("method=getwork"), std::string::npos);
    EXPECT_EQ(log.find("method=getblocktemplate"), std::string::npos);
}
