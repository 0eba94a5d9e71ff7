#include "rpc/client.h"

#include <cstdio>
#include <cstdlib>
#include <csignal>
#include <stdexcept>

#include <boost/filesystem/path.hpp>

#include <openssl/crypto.h>

#include "node/rpcdefaults.h"
#include "rpc/connection.h"
#include "rpc/convert.h"
#include "rpc/http.h"
#include "support/logging.h"
#include "support/options.h"
#include "support/strencodings.h"
#include "support/ui_interface.h"

Object CallRPC(const std::string& strMethod, const Array& params) {
    if (GetArg("-rpcuser", "").empty() && GetArg("-rpcpassword", "").empty())
        throw std::runtime_error(strprintf(
            _("You must set rpcpassword=<password> in the configuration file:\n%s\n"
              "If the file does not exist, create it with owner-readable-only file permissions.")
                .c_str(),
            GetConfigFile().string().c_str()));

    // A server that closes while a TLS request is written must not end the client.
    std::signal(SIGPIPE, SIG_IGN);
    const bool fUseSSL = GetBoolArg("-rpcssl");
    TLSContextPtr ctx;
    if (fUseSSL) {
        // The server's own certificate is the one to expect, so no new option is needed.
        boost::filesystem::path pathCert(GetArg("-rpcsslcertificatechainfile", "server.cert"));
        if (!pathCert.has_root_directory()) pathCert = GetDataDir(true) / pathCert;
        ctx = CreateClientTLSContext(pathCert);
    }
    SSLIOStreamDevice device(ctx.get(), fUseSSL);
    if (!device.connect(GetArg("-rpcconnect", kDefaultRPCConnect),
                        GetArg("-rpcport", std::to_string(DefaultRPCPort(GetBoolArg("-testnet"))))))
        throw std::runtime_error("couldn't connect to server");
    SSLIOStreamBuf buf(device);
    std::iostream stream(&buf);

    std::string strUserPass = GetArg("-rpcuser", "") + ":" + GetArg("-rpcpassword", "");
    std::map<std::string, std::string> mapRequestHeaders;
    mapRequestHeaders["Authorization"] = std::string("Basic ") + EncodeBase64(strUserPass);
    WipeString(strUserPass);

    std::string strRequest = JSONRPCRequest(strMethod, params, 1);
    std::string strPost = HTTPPost(strRequest, mapRequestHeaders);
    stream << strPost << std::flush;
    WipeString(strPost);
    WipeString(strRequest);
    WipeString(mapRequestHeaders["Authorization"]);
    if (fUseSSL && !device.HandshakeError().empty())
        throw std::runtime_error("couldn't connect to server securely (" + device.HandshakeError() + ")");

    HTTPHeaders mapHeaders;
    std::string strReply;
    const int nStatus = ReadHTTP(stream, mapHeaders, strReply);
    try {
        Object reply = RPCReplyObject(nStatus, strReply);
        WipeString(strReply);
        return reply;
    } catch (...) {
        WipeString(strReply);
        throw;
    }
}

Object RPCReplyObject(int nStatus, const std::string& strReply) {
    if (nStatus == 401) throw std::runtime_error("incorrect rpcuser or rpcpassword (authorization failed)");
    if (nStatus > 401 && nStatus != 404 && nStatus != 500)
        throw std::runtime_error(strprintf("server returned HTTP error %d", nStatus));
    if (strReply.empty()) throw std::runtime_error("no response from server");

    Value valReply;
    if (!read_string(strReply, valReply)) throw std::runtime_error("couldn't parse reply from server");
    Object& reply = valReply.get_obj();
    if (reply.empty()) throw std::runtime_error("expected reply to have result, error and id properties");
    return std::move(reply);
}

int RPCReplyOutput(const Object& reply, std::string& strPrint) {
    const Value& result = find_value(reply, "result");
    const Value& error = find_value(reply, "error");
    if (!error.is_null()) {
        strPrint = "error: " + write_string(error);
        const int code = find_value(error.get_obj(), "code").get_int();
        // The status is the code's absolute value, of which a shell sees the low eight bits:
        // a code with none of them set (0, 256, the lowest 32-bit value, as another server
        // may send) would read as success there, so it ends with 1 instead.
        const int64_t nAbs = code < 0 ? -static_cast<int64_t>(code) : code;
        return nAbs % 256 == 0 ? 1 : static_cast<int>(nAbs);
    }
    if (result.is_null())
        strPrint = "";
    else if (result.type() == str_type)
        strPrint = result.get_str();
    else
        strPrint = write_string(result, true);
    return 0;
}

int CommandLineRPC(int argc, char* argv[]) {
    std::string strPrint;
    int nRet = 0;
    // The reply may hold a private key; the text goes once to the terminal and is wiped.
    try {
        while (argc > 1 && argv[1][0] == '-') {
            --argc;
            ++argv;
        }
        if (argc < 2) throw std::runtime_error("too few parameters");
        const std::string strMethod = argv[1];
        std::vector<std::string> strParams(&argv[2], &argv[argc]);
        Array params = RPCConvertValues(strMethod, strParams);
        for (std::string& str : strParams) WipeString(str);

        Object reply = CallRPC(strMethod, params);
        for (Value& v : params) v.Wipe();
        nRet = RPCReplyOutput(reply, strPrint);
        Value(std::move(reply)).Wipe();
    } catch (std::exception& e) {
        strPrint = std::string("error: ") + e.what();
        nRet = 87;
    } catch (...) {
        PrintException(nullptr, "CommandLineRPC()");
    }

    if (!strPrint.empty()) {
        std::FILE* out = nRet == 0 ? stdout : stderr;
        std::fwrite(strPrint.data(), 1, strPrint.size(), out);
        std::fputs("\n", out);
        std::fflush(out);
    }
    WipeString(strPrint);
    return nRet;
}
