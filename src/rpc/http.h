// What travels on an RPC connection: the HTTP request a client writes, reading an HTTP
// message back into a first line, a header map and a body, Basic credentials, the JSON-RPC
// envelope of a call, a reply and a batch, and the exact text of every reply the server
// sends. Plain functions over strings and standard streams; nothing here keeps state but
// strRPCUserColonPass, which the listener writes once before any connection exists.
// Failed or ended streams do not throw: reads give empty lines and a short body.
#pragma once

#include <iosfwd>
#include <map>
#include <string>

#include "rpc/json.h"

// Names trimmed and lower-cased, values trimmed with their case kept; the last one wins.
typedef std::map<std::string, std::string> HTTPHeaders;

// A body may declare at most this many bytes.
static const unsigned int MAX_HTTP_BODY_SIZE = 0x2000000;
// Bounds on the head of a message, so a client cannot make the reader keep growing
// memory before its credentials are known: bytes per line and header lines per message.
static const size_t MAX_HTTP_LINE_SIZE = 8192;
static const size_t MAX_HTTP_HEADER_LINES = 128;

// "user:password" from -rpcuser and -rpcpassword; set by the listener before it listens.
extern std::string strRPCUserColonPass;

// The whole request text: request line, fixed headers, one line per extra header in key
// order, an empty line and the body.
std::string HTTPPost(const std::string& strMsg, const std::map<std::string, std::string>& mapRequestHeaders);
// The current time for a Date header, "%a, %d %b %Y %H:%M:%S +0000" in English names,
// whatever the process locale.
std::string rfc1123Time();

// Reads the first line; returns the status number of its second piece (0 for a request
// line, 500 when the line has fewer than two pieces) and sets proto to the minor version.
// With pfTooLarge, a line longer than MAX_HTTP_LINE_SIZE stops the read and sets it.
int ReadHTTPStatus(std::istream& stream, int& proto, bool* pfTooLarge = nullptr);
// Reads header lines up to the empty line; returns the declared Content-Length (0 when
// absent; saturated to the int range, so a huge value stays huge and a negative one
// negative). An overlong line or too many lines end the read (and set *pfTooLarge). The
// lines pass through one buffer that is wiped after, since one of them carries the
// credentials; the caller wipes the "authorization" value once it has been checked.
int ReadHTTPHeader(std::istream& stream, HTTPHeaders& mapHeadersRet, bool* pfTooLarge = nullptr);
// Reads nLen bytes; when the stream ends early the rest stays zero bytes. The server reads
// requests, which may carry passphrases and private keys, into locked memory (the locked
// arena's, which costs no system call per request).
void ReadHTTPBody(std::istream& stream, size_t nLen, std::string& strMessageRet);
void ReadHTTPBody(std::istream& stream, size_t nLen, CSecureText& strMessageRet);
void ReadHTTPBody(std::istream& stream, size_t nLen, CRequestText& strMessageRet);
// Sets "connection" to "keep-alive" (HTTP/1.1 and later) or "close" unless it is exactly one.
void NormaliseConnectionHeader(HTTPHeaders& mapHeaders, int nProto);
// The whole message: first line, headers and body. Returns the status of the first line,
// or 500 without reading the body when the declared length is above MAX_HTTP_BODY_SIZE.
int ReadHTTP(std::istream& stream, HTTPHeaders& mapHeadersRet, std::string& strMessageRet);

// True when the "authorization" header is "Basic " and the base64 of strRPCUserColonPass.
// The comparison takes the same time wherever the texts differ.
bool HTTPAuthorized(const HTTPHeaders& mapHeaders);

// {"method":...,"params":[...],"id":...} and a line feed.
std::string JSONRPCRequest(const std::string& strMethod, const Array& params, const Value& id);
// {"result":...,"error":...,"id":...}; the result is null whenever the error is not.
Object JSONRPCReplyObj(const Value& result, const Value& error, const Value& id);
// That object written compactly, and a line feed.
std::string JSONRPCReply(const Value& result, const Value& error, const Value& id);

// The complete reply text of a status; 401 gives the fixed authorization page whatever
// the body and flag.
std::string HTTPReply(int nStatus, const std::string& strMsg, bool keepalive);
// The head of that reply for any status but 401 (status line, headers and the empty line),
// for a body of nBodySize bytes written after it.
std::string HTTPReplyHead(int nStatus, size_t nBodySize, bool keepalive);
// Writes the reply of an error object (status 400 for -32600, 404 for -32601, else 500)
// with keep-alive off, and flushes.
void ErrorReply(std::ostream& stream, const Object& objError, const Value& id);

// One parsed call. The destructor wipes the parameters, which may carry passphrases or keys.
class JSONRequest {
public:
    Value id;
    std::string strMethod;
    Array params;

    JSONRequest() {}
    ~JSONRequest();
    JSONRequest(const JSONRequest&) = delete;
    JSONRequest& operator=(const JSONRequest&) = delete;

    // Fills the fields from a request object; throws the -32600 error objects.
    void parse(const Value& valRequest);
};
