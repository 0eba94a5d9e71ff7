#include "rpc/http.h"

#include <algorithm>
#include <charconv>
#include <climits>
#include <ctime>
#include <istream>
#include <ostream>
#include <vector>

#include <openssl/crypto.h>

#include "rpc/values.h"
#include "support/logging.h"
#include "support/strencodings.h"
#include "support/version.h"

std::string strRPCUserColonPass;

std::string HTTPPost(const std::string& strMsg, const std::map<std::string, std::string>& mapRequestHeaders) {
    std::string s;
    s.reserve(strMsg.size() + 256);
    s += "POST / HTTP/1.1\r\n";
    s += "User-Agent: mosVantrel-json-rpc/" + FormatFullVersion() + "\r\n";
    s += "Host: 127.0.0.1\r\n";
    s += "Content-Type: application/json\r\n";
    s += strprintf("Content-Length: %zu\r\n", strMsg.size());
    s += "Connection: close\r\n";
    s += "Accept: application/json\r\n";
    for (const auto& [name, value] : mapRequestHeaders) s += name + ": " + value + "\r\n";
    s += "\r\n";
    s += strMsg;
    return s;
}

namespace {

// The Date text of a time: the names written out here, since strftime would follow the
// process locale, and changing the locale is not an option on threads that run
// concurrently. Kept per thread for the second it was made for: a busy connection asks
// for it many times a second.
const std::string& DateText(time_t now) {
    static const char* const days[] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
    static const char* const months[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                         "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    thread_local time_t nMadeFor = -1;
    thread_local std::string strDate;
    if (now != nMadeFor) {
        struct tm tmUtc;
        gmtime_r(&now, &tmUtc);
        char buf[64];
        snprintf(buf, sizeof(buf), "%s, %02d %s %04d %02d:%02d:%02d +0000", days[tmUtc.tm_wday],
                 tmUtc.tm_mday, months[tmUtc.tm_mon], tmUtc.tm_year + 1900, tmUtc.tm_hour,
                 tmUtc.tm_min, tmUtc.tm_sec);
        strDate = buf;
        nMadeFor = now;
    }
    return strDate;
}

}  // namespace

std::string rfc1123Time() { return DateText(time(nullptr)); }

// Reads up to and without the "\n" (a "\r" before it stays) into buf, which holds
// MAX_HTTP_LINE_SIZE + 1 bytes, and returns the line as a view of it. The stream's own
// line reader scans its buffer in bulk. False when the line passes MAX_HTTP_LINE_SIZE
// bytes: the rest of the line stays unread, since the message is refused anyway.
static bool ReadLine(std::istream& stream, char* buf, std::string_view& line) {
    line = std::string_view();
    if (!stream.good() || stream.rdbuf() == nullptr) return true;
    stream.getline(buf, static_cast<std::streamsize>(MAX_HTTP_LINE_SIZE + 1));
    const size_t nExtracted = static_cast<size_t>(stream.gcount());
    if (stream.eof()) {
        // The end of the stream ends the line; it is no failure of its own.
        stream.clear(std::ios::eofbit);
        line = std::string_view(buf, nExtracted);
        return true;
    }
    if (stream.fail()) {
        // Filled without a line feed: too long. The stream stays usable for the refusal.
        stream.clear();
        line = std::string_view(buf, nExtracted);
        return false;
    }
    line = std::string_view(buf, nExtracted - 1);  // the line feed was extracted, not stored
    return true;
}

static bool IsBlank(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

static std::string_view TrimView(std::string_view str) {
    size_t begin = 0;
    size_t end = str.size();
    while (begin < end && IsBlank(str[begin])) ++begin;
    while (end > begin && IsBlank(str[end - 1])) --end;
    return str.substr(begin, end - begin);
}

// Header names are ASCII tokens: folded without the process locale, which the GUI sets.
static char LowerASCII(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

// The leading decimal number of a text as atoi reads it, but held at the int range
// instead of wrapping, so a huge declared length can never turn small.
static int SaturatingAtoi(std::string_view str) {
    size_t i = 0;
    while (i < str.size() && (str[i] == ' ' || (str[i] >= '\t' && str[i] <= '\r'))) ++i;
    bool fNegative = false;
    if (i < str.size() && (str[i] == '-' || str[i] == '+')) fNegative = str[i++] == '-';
    int64_t n = 0;
    for (; i < str.size() && str[i] >= '0' && str[i] <= '9'; ++i) {
        n = n * 10 + (str[i] - '0');
        if (n > INT_MAX) n = int64_t(INT_MAX) + 1;  // stays above the range from here on
    }
    if (fNegative) return n > INT_MAX ? INT_MIN : static_cast<int>(-n);
    return n > INT_MAX ? INT_MAX : static_cast<int>(n);
}

int ReadHTTPStatus(std::istream& stream, int& proto, bool* pfTooLarge) {
    char buf[MAX_HTTP_LINE_SIZE + 1];
    std::string_view line;
    if (!ReadLine(stream, buf, line) && pfTooLarge) *pfTooLarge = true;
    const std::string str(line);
    // The pieces are what lies between single blanks; the second one is the status.
    const size_t nFirstBlank = str.find(' ');
    if (nFirstBlank == std::string::npos) return 500;
    proto = 0;
    const size_t pos = str.find("HTTP/1.");
    if (pos != std::string::npos) proto = atoi(str.substr(pos + 7));
    const size_t nSecondBlank = str.find(' ', nFirstBlank + 1);
    return atoi(str.substr(nFirstBlank + 1, nSecondBlank == std::string::npos ? std::string::npos
                                                                               : nSecondBlank - nFirstBlank - 1));
}

int ReadHTTPHeader(std::istream& stream, HTTPHeaders& mapHeadersRet, bool* pfTooLarge) {
    int nLen = 0;
    // One buffer for every line, whose used part is wiped at the end: one of the lines
    // carries the credentials.
    char buf[MAX_HTTP_LINE_SIZE + 1];
    size_t nUsed = 0;
    std::string strHeader;
    for (size_t nLines = 0;; ++nLines) {
        std::string_view line;
        const bool fFits = ReadLine(stream, buf, line);
        nUsed = std::max(nUsed, line.size());
        if (!fFits || nLines >= MAX_HTTP_HEADER_LINES) {
            if (pfTooLarge) *pfTooLarge = true;
            break;
        }
        if (line.empty() || line == "\r") break;
        const size_t nColon = line.find(':');
        if (nColon == std::string_view::npos) continue;
        const std::string_view name = TrimView(line.substr(0, nColon));
        strHeader.assign(name.data(), name.size());
        for (char& c : strHeader) c = LowerASCII(c);
        const std::string_view value = TrimView(line.substr(nColon + 1));
        std::string& strValue = mapHeadersRet[strHeader];
        // A repeated header replaces the earlier value; what that held goes first.
        if (!strValue.empty()) OPENSSL_cleanse(strValue.data(), strValue.size());
        strValue.assign(value.data(), value.size());
        if (strHeader == "content-length") nLen = SaturatingAtoi(value);
    }
    OPENSSL_cleanse(buf, std::min(nUsed + 1, sizeof(buf)));
    return nLen;
}

namespace {

template <typename Text>
void ReadBodyInto(std::istream& stream, size_t nLen, Text& strMessageRet) {
    // Grown as the bytes arrive rather than sized by the declared length up front, so a
    // length nobody sends costs nothing.
    static const size_t kChunk = 65536;
    strMessageRet.clear();
    while (strMessageRet.size() < nLen && stream.good()) {
        const size_t nOld = strMessageRet.size();
        const size_t nWant = std::min(kChunk, nLen - nOld);
        strMessageRet.resize(nOld + nWant);
        stream.read(&strMessageRet[nOld], static_cast<std::streamsize>(nWant));
        strMessageRet.resize(nOld + static_cast<size_t>(stream.gcount()));
    }
    strMessageRet.resize(nLen, '\0');
}

}  // namespace

void ReadHTTPBody(std::istream& stream, size_t nLen, std::string& strMessageRet) {
    ReadBodyInto(stream, nLen, strMessageRet);
}

namespace {
template <typename Text>
void ReadLockedBody(std::istream& stream, size_t nLen, Text& strMessageRet) {
    // Even a short body goes to a locked block, not into the string object itself.
    strMessageRet.reserve(std::max(strMessageRet.capacity() + 1, std::min<size_t>(nLen, 65536)));
    ReadBodyInto(stream, nLen, strMessageRet);
}
}  // namespace

void ReadHTTPBody(std::istream& stream, size_t nLen, CSecureText& strMessageRet) {
    ReadLockedBody(stream, nLen, strMessageRet);
}

void ReadHTTPBody(std::istream& stream, size_t nLen, CRequestText& strMessageRet) {
    ReadLockedBody(stream, nLen, strMessageRet);
}

void NormaliseConnectionHeader(HTTPHeaders& mapHeaders, int nProto) {
    std::string& strConnection = mapHeaders["connection"];
    if (strConnection != "close" && strConnection != "keep-alive")
        strConnection = nProto >= 1 ? "keep-alive" : "close";
}

int ReadHTTP(std::istream& stream, HTTPHeaders& mapHeadersRet, std::string& strMessageRet) {
    mapHeadersRet.clear();
    strMessageRet.clear();
    int nProto = 0;
    const int nStatus = ReadHTTPStatus(stream, nProto);
    const int nLen = ReadHTTPHeader(stream, mapHeadersRet);
    if (static_cast<unsigned int>(nLen) > MAX_HTTP_BODY_SIZE) return 500;
    if (nLen > 0) ReadHTTPBody(stream, static_cast<size_t>(nLen), strMessageRet);
    NormaliseConnectionHeader(mapHeadersRet, nProto);
    return nStatus;
}

bool HTTPAuthorized(const HTTPHeaders& mapHeaders) {
    const auto it = mapHeaders.find("authorization");
    if (it == mapHeaders.end()) return false;
    const std::string& strAuth = it->second;
    if (strAuth.compare(0, 6, "Basic ") != 0) return false;
    // Decoded in place where the text ends with the base64 (the reader trims values);
    // otherwise through a copy, wiped after.
    const std::string_view userPass64 = TrimView(std::string_view(strAuth).substr(6));
    std::vector<unsigned char> vchUserPass;
    if (userPass64.empty()) {
        vchUserPass = DecodeBase64("");
    } else if (userPass64.data() + userPass64.size() == strAuth.data() + strAuth.size()) {
        vchUserPass = DecodeBase64(userPass64.data());
    } else {
        std::string strUserPass64(userPass64);
        vchUserPass = DecodeBase64(strUserPass64.c_str());
        OPENSSL_cleanse(strUserPass64.data(), strUserPass64.size());
    }

    bool fMatch;
    if (strRPCUserColonPass.empty()) {
        fMatch = vchUserPass.empty();
    } else {
        // No early exit: the time depends only on the length of what the client sent.
        size_t nDiff = vchUserPass.size() ^ strRPCUserColonPass.size();
        for (size_t i = 0; i < vchUserPass.size(); ++i)
            nDiff |= vchUserPass[i] ^
                     static_cast<unsigned char>(strRPCUserColonPass[i % strRPCUserColonPass.size()]);
        fMatch = nDiff == 0;
    }
    if (!vchUserPass.empty()) OPENSSL_cleanse(vchUserPass.data(), vchUserPass.size());
    return fMatch;
}

std::string JSONRPCRequest(const std::string& strMethod, const Array& params, const Value& id) {
    Object request;
    request.emplace_back("method", strMethod);
    request.emplace_back("params", params);
    request.emplace_back("id", id);
    // The node stores the strings of a call byte for byte (a label typed in a terminal of
    // another encoding stays the bytes typed): they go as given.
    return write_string(Value(std::move(request)), false, JSONBytes::AS_GIVEN) + "\n";
}

Object JSONRPCReplyObj(const Value& result, const Value& error, const Value& id) {
    Object reply;
    reply.emplace_back("result", error.is_null() ? result : Value());
    reply.emplace_back("error", error);
    reply.emplace_back("id", id);
    return reply;
}

std::string JSONRPCReply(const Value& result, const Value& error, const Value& id) {
    // The text of JSONRPCReplyObj's object, written without copying the result into it: a
    // reply may be large, and a copy fewer is one fewer to wipe.
    // Both arms are lvalues, so the choice copies neither (a prvalue arm would copy the
    // result).
    static const Value valNull;
    std::string out;
    out.reserve(1024);  // a status reply's size: no regrowth on the way there
    out = "{\"result\":";
    AppendJSON(error.is_null() ? result : valNull, out);
    out += ",\"error\":";
    AppendJSON(error, out);
    out += ",\"id\":";
    AppendJSON(id, out);
    out += "}\n";
    return out;
}

static const char* HTTPReasonText(int nStatus) {
    switch (nStatus) {
    case 200: return "OK";
    case 400: return "Bad Request";
    case 403: return "Forbidden";
    case 404: return "Not Found";
    case 500: return "Internal Server Error";
    }
    return "";
}

std::string HTTPReply(int nStatus, const std::string& strMsg, bool keepalive) {
    if (nStatus == 401)
        return strprintf("HTTP/1.0 401 Authorization Required\r\n"
                         "Date: %s\r\n"
                         "Server: mosVantrel-json-rpc/%s\r\n"
                         "WWW-Authenticate: Basic realm=\"jsonrpc\"\r\n"
                         "Content-Type: text/html\r\n"
                         "Content-Length: 296\r\n"
                         "\r\n"
                         "<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.01 Transitional//EN\"\r\n"
                         "\"http://www.w3.org/TR/1999/REC-html401-19991224/loose.dtd\">\r\n"
                         "<HTML>\r\n"
                         "<HEAD>\r\n"
                         "<TITLE>Error</TITLE>\r\n"
                         "<META HTTP-EQUIV='Content-Type' CONTENT='text/html; charset=ISO-8859-1'>\r\n"
                         "</HEAD>\r\n"
                         "<BODY><H1>401 Unauthorized.</H1></BODY>\r\n"
                         "</HTML>\r\n",
                         rfc1123Time().c_str(), FormatFullVersion().c_str());
    // The body is appended to the head rather than formatted with it: it may be large and
    // may hold secrets, and one copy fewer is one copy fewer to leave behind.
    std::string s = HTTPReplyHead(nStatus, strMsg.size(), keepalive);
    s.reserve(s.size() + strMsg.size());
    s += strMsg;
    return s;
}

std::string HTTPReplyHead(int nStatus, size_t nBodySize, bool keepalive) {
    // Appended piece by piece rather than formatted: this runs for every reply.
    static const std::string strServerLine = "Server: mosVantrel-json-rpc/" + FormatFullVersion() + "\r\n";
    const std::string& strDate = DateText(time(nullptr));
    char szStatus[16];
    char szLength[24];
    char* const pStatusEnd = std::to_chars(szStatus, szStatus + sizeof(szStatus), nStatus).ptr;
    char* const pLengthEnd = std::to_chars(szLength, szLength + sizeof(szLength), nBodySize).ptr;
    std::string s;
    s.reserve(160 + strDate.size() + strServerLine.size());
    s += "HTTP/1.1 ";
    s.append(szStatus, static_cast<size_t>(pStatusEnd - szStatus));
    s += ' ';
    s += HTTPReasonText(nStatus);
    s += "\r\nDate: ";
    s += strDate;
    s += keepalive ? "\r\nConnection: keep-alive\r\nContent-Length: " : "\r\nConnection: close\r\nContent-Length: ";
    s.append(szLength, static_cast<size_t>(pLengthEnd - szLength));
    s += "\r\nContent-Type: application/json\r\n";
    s += strServerLine;
    s += "\r\n";
    return s;
}

void ErrorReply(std::ostream& stream, const Object& objError, const Value& id) {
    int nStatus = 500;
    const int code = find_value(objError, "code").get_int();
    if (code == -32600) nStatus = 400;
    else if (code == -32601) nStatus = 404;
    std::string strReply = JSONRPCReply(Value(), Value(objError), id);
    stream << HTTPReply(nStatus, strReply, false) << std::flush;
}

JSONRequest::~JSONRequest() {
    for (Value& v : params) v.Wipe();
}

void JSONRequest::parse(const Value& valRequest) {
    if (valRequest.type() != obj_type)
        throw JSONRPCError(RPC_INVALID_REQUEST, "Invalid Request object");
    const Object& request = valRequest.get_obj();

    id = find_value(request, "id");

    const Value& valMethod = find_value(request, "method");
    if (valMethod.is_null()) throw JSONRPCError(RPC_INVALID_REQUEST, "Missing method");
    if (valMethod.type() != str_type) throw JSONRPCError(RPC_INVALID_REQUEST, "Method must be a string");
    strMethod = valMethod.get_str();
    // Miners call these two many times a second; logging them would drown the log. With
    // the log switched off (-printtodebugger) there is nothing to format.
    if (!fPrintToDebugger && strMethod != "getwork" && strMethod != "getblocktemplate")
        OutputDebugStringF("ThreadRPCServer method=%s\n", strMethod.c_str());

    const Value& valParams = find_value(request, "params");
    if (valParams.type() == array_type)
        params = valParams.get_array();
    else if (valParams.is_null())
        params = Array();
    else
        throw JSONRPCError(RPC_INVALID_REQUEST, "Params must be an array");
}
