#include <gtest/gtest.h>

#include <sys/stat.h>

#include <chrono>
#include <iostream>
#include <thread>

#include <boost/filesystem.hpp>

#include "common/log_capture.h"
#include "rpc/client.h"
#include "rpc/connection.h"
#include "rpc/http.h"
#include "rpc_test_helpers.h"
#include "support/options.h"

using namespace rpc_test;
namespace fs = boost::filesystem;

namespace {

// A fresh self-signed certificate and key made by the openssl tool.
bool MakeCertificate(const fs::path& cert, const fs::path& key) {
    return RunCommand("openssl req -x509 -newkey ec -pkeyopt ec_paramgen_curve:prime256v1 -nodes -keyout '" +
                      key.string() + "' -out '" + cert.string() +
                      "' -days 2 -subj /CN=localhost -addext subjectAltName=IP:127.0.0.1")
               .nStatus == 0;
}

class RPCServerTLSTest : public RPCServerTest {
protected:
    void SetUp() override {
        if (!HaveTool("openssl")) GTEST_SKIP() << "the openssl tool is not installed";
        cert = GetDataDir() / "server.cert";
        key = GetDataDir() / "server.pem";
        ASSERT_TRUE(MakeCertificate(cert, key));
        StartServer({{"-rpcssl", "1"}});
    }
    void TearDown() override {
        StopRPCThreads();
        fs::remove(cert);
        fs::remove(key);
    }
    fs::path cert, key;
};

}  // namespace

TEST_F(RPCServerTLSTest, ServesTLS12AndLaterOnly) {
    const std::string strPort = std::to_string(port);
    const CommandResult curl = RunCommand(
        "curl -s --cacert '" + cert.string() + "' --user user:password -d '{\"method\":\"help\",\"params\":[\"x\"],\"id\":1}' "
        "https://127.0.0.1:" + strPort + "/");
    EXPECT_EQ(curl.strOut, "{\"result\":\"help: unknown command: x\",\"error\":null,\"id\":1}\n");

    const std::string probe = "echo | openssl s_client -connect 127.0.0.1:" + strPort + " -CAfile '" + cert.string() + "' ";
    EXPECT_EQ(RunCommand(probe + "-tls1_2").nStatus, 0);
    // The client is told to accept anything old; the server must still refuse.
    EXPECT_NE(RunCommand(probe + "-tls1_1 -cipher 'DEFAULT:@SECLEVEL=0'").nStatus, 0);
    EXPECT_NE(RunCommand(probe + "-tls1 -cipher 'DEFAULT:@SECLEVEL=0'").nStatus, 0);

    // Plain HTTP on the TLS port gets no HTTP reply at all.
    EXPECT_EQ(Exchange(Request("{}")).rfind("HTTP/", 0), std::string::npos);
}

TEST_F(RPCServerTLSTest, ClientVerifiesTheServerAgainstItsCertificateFile) {
    const ClientRun ok = RunClient({"help", "stop"});
    EXPECT_EQ(ok.nRet, 0) << ok.strErr;
    EXPECT_EQ(ok.strOut.rfind("stop <detach>\n", 0), 0u) << ok.strOut;

    // A certificate file the server's key does not match: the client refuses to talk.
    ASSERT_TRUE(MakeCertificate(cert, GetDataDir() / "other.pem"));
    const ClientRun refused = RunClient({"help"});
    EXPECT_EQ(refused.nRet, 87);
    EXPECT_EQ(refused.strErr.rfind("error: couldn't connect to server securely (handshake: ", 0), 0u) << refused.strErr;
    fs::remove(GetDataDir() / "other.pem");
}

TEST_F(RPCServerTLSTest, KeptAliveConnectionWaitsAcrossSlicesBetweenRequests) {
    // The server's read waits out several slices inside the TLS layer before the second
    // request comes, and the client's read waits for each reply the same way.
    TLSContextPtr ctx = CreateClientTLSContext(cert);
    SSLIOStreamDevice device(ctx.get(), true);
    ASSERT_TRUE(device.connect("127.0.0.1", std::to_string(port)));
    SSLIOStreamBuf buf(device);
    std::iostream stream(&buf);
    for (int i = 0; i < 2; ++i) {
        if (i > 0) std::this_thread::sleep_for(std::chrono::milliseconds(350));
        stream << Request("{\"method\":\"help\",\"params\":[\"x\"],\"id\":1}") << std::flush;
        HTTPHeaders headers;
        std::string body;
        EXPECT_EQ(ReadHTTP(stream, headers, body), 200) << i;
        EXPECT_EQ(body, "{\"result\":\"help: unknown command: x\",\"error\":null,\"id\":1}\n") << i;
        EXPECT_EQ(headers["connection"], "keep-alive") << i;
    }
}

TEST(RPCServerTLS, MissingFilesAreLoggedAndHandshakesFail) {
    ScopedArgs args(std::map<std::string, std::string>{{"-rpcuser", "user"}, {"-rpcpassword", "password"}, {"-rpcssl", "1"},
                     {"-rpcsslcertificatechainfile", "/nonexistent/cert"}, {"-rpcsslprivatekeyfile", "nokey.pem"}});
    const int port = FreeLoopbackPort();
    args.Set("-rpcport", std::to_string(port));
    const std::string log = CaptureLog([] {
        ASSERT_TRUE(StartRPCThreads());
        EXPECT_TRUE(WaitForRPCListener(5000));
    });
    EXPECT_NE(log.find("ThreadRPCServer ERROR: missing server certificate file /nonexistent/cert\n"), std::string::npos);
    EXPECT_NE(log.find("ThreadRPCServer ERROR: missing server private key file " + (GetDataDir() / "nokey.pem").string()),
              std::string::npos);
    if (HaveTool("curl")) {
        EXPECT_NE(RunCommand("curl -s -k https://127.0.0.1:" + std::to_string(port) + "/").nStatus, 0);
    }
    StopRPCThreads();
}

// A list OpenSSL refuses leaves the default one in place: TLS 1.2 clients still get in.
TEST_F(RPCServerTLSTest, ARefusedCipherListLeavesTheDefaultOne) {
    for (const char* pszList : {"", "zzz:qqq"}) {
        RestartServer({{"-rpcssl", "1"}, {"-rpcsslciphers", pszList}});
        const std::string probe = "echo | openssl s_client -connect 127.0.0.1:" + std::to_string(port) + " -CAfile '" +
                                  cert.string() + "' -tls1_2";
        EXPECT_EQ(RunCommand(probe).nStatus, 0) << "-rpcsslciphers=" << pszList;
    }
}

// Files that are there but could never serve are refused when the context is made: a
// named pipe (its open would wait for a writer for good), a key under a passphrase (the
// load would ask on a terminal), a key of another kind than the certificate's (it loads,
// and every handshake fails).
TEST(RPCServerTLSContext, FilesThatCannotServeAreRefusedAtOnce) {
    if (!HaveTool("openssl")) GTEST_SKIP() << "the openssl tool is not installed";
    const fs::path dir = GetDataDir() / "tls-files";
    fs::create_directories(dir);
    const fs::path cert = dir / "server.cert", key = dir / "server.pem", pipe = dir / "pipe";
    ASSERT_TRUE(MakeCertificate(cert, key));
    ASSERT_EQ(RunCommand("openssl pkey -in '" + key.string() + "' -aes256 -passout pass:secret -out '" +
                         (dir / "locked.pem").string() + "'")
                  .nStatus,
              0);
    ASSERT_EQ(RunCommand("openssl genpkey -algorithm RSA -pkeyopt rsa_keygen_bits:2048 -out '" +
                         (dir / "rsa.pem").string() + "'")
                  .nStatus,
              0);
    ASSERT_EQ(mkfifo(pipe.string().c_str(), 0600), 0);

    struct Case {
        fs::path cert, key;
        const char* pszStart;  // what the refusal's text starts with
    };
    const Case cases[] = {
        {pipe, key, "use_certificate_chain_file: "},
        {cert, pipe, "use_private_key_file: "},
        {cert, dir / "locked.pem", "use_private_key_file: "},
        {cert, dir / "rsa.pem", "use_private_key_file: "},
    };
    for (const Case& c : cases) {
        try {
            CreateServerTLSContext(c.cert, c.key, DEFAULT_RPC_SSL_CIPHERS);
            ADD_FAILURE() << c.cert << " with " << c.key << " was taken";
        } catch (const std::runtime_error& e) {
            EXPECT_EQ(std::string(e.what()).rfind(c.pszStart, 0), 0u) << e.what();
        }
    }
    EXPECT_NE(CreateServerTLSContext(cert, key, DEFAULT_RPC_SSL_CIPHERS), nullptr) << "the good pair";
    fs::remove_all(dir);
}
