#include "rpc/connection.h"

#include <cerrno>
#include <chrono>
#include <cstring>
#include <stdexcept>

#include <fcntl.h>
#include <sys/time.h>
#include <sys/socket.h>
#include <unistd.h>

#include <boost/asio/connect.hpp>
#include <boost/filesystem/operations.hpp>

#include <openssl/err.h>
#include <openssl/ssl.h>
#include <openssl/x509_vfy.h>

#include "support/logging.h"

int64_t GetMonotonicMillis() {
    return std::chrono::duration_cast<std::chrono::milliseconds>(
               std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

void TLSContextDeleter::operator()(SSL_CTX* ctx) const { SSL_CTX_free(ctx); }

static std::string LastTLSError() {
    const unsigned long nErr = ERR_get_error();
    ERR_clear_error();
    if (nErr == 0) return "unknown error";
    char buf[256];
    ERR_error_string_n(nErr, buf, sizeof(buf));
    return buf;
}

const char* const DEFAULT_RPC_SSL_CIPHERS = "TLSv1+HIGH:!SSLv2:!aNULL:!eNULL:!AH:!3DES:@STRENGTH";

namespace {

// No passphrase is ever given: an encrypted key fails to load at once instead of asking.
int RefusePassphrase(char*, int, int, void*) { return 0; }

// Whether the file is there to be loaded; one that is there but no regular file throws.
bool TLSFileThere(const boost::filesystem::path& path, const char* pszLoad) {
    boost::system::error_code ec;
    const boost::filesystem::file_status status = boost::filesystem::status(path, ec);
    if (!boost::filesystem::exists(status)) return false;
    if (!boost::filesystem::is_regular_file(status))
        throw std::runtime_error(std::string(pszLoad) + ": " + path.string() + " is not a regular file");
    return true;
}

}  // namespace

TLSContextPtr CreateServerTLSContext(const boost::filesystem::path& pathCertChain,
                                     const boost::filesystem::path& pathPrivateKey,
                                     const std::string& strCiphers) {
    TLSContextPtr ctx(SSL_CTX_new(TLS_server_method()));
    if (!ctx) throw std::runtime_error("SSL_CTX_new: " + LastTLSError());
    // Older protocol versions have known breaks; every client still in use speaks 1.2.
    SSL_CTX_set_min_proto_version(ctx.get(), TLS1_2_VERSION);
    SSL_CTX_set_options(ctx.get(), SSL_OP_NO_SSLv2 | SSL_OP_NO_SSLv3);
    SSL_CTX_set_default_passwd_cb(ctx.get(), RefusePassphrase);

    const bool fCertificate = TLSFileThere(pathCertChain, "use_certificate_chain_file");
    if (fCertificate) {
        if (SSL_CTX_use_certificate_chain_file(ctx.get(), pathCertChain.string().c_str()) != 1)
            throw std::runtime_error("use_certificate_chain_file: " + LastTLSError());
    } else {
        OutputDebugStringF("ThreadRPCServer ERROR: missing server certificate file %s\n",
                           pathCertChain.string().c_str());
    }
    const bool fKey = TLSFileThere(pathPrivateKey, "use_private_key_file");
    if (fKey) {
        if (SSL_CTX_use_PrivateKey_file(ctx.get(), pathPrivateKey.string().c_str(), SSL_FILETYPE_PEM) != 1)
            throw std::runtime_error("use_private_key_file: " + LastTLSError());
    } else {
        OutputDebugStringF("ThreadRPCServer ERROR: missing server private key file %s\n",
                           pathPrivateKey.string().c_str());
    }
    // A key of another kind than the certificate's loads without complaint (the library
    // keeps one of each kind), and every handshake then fails.
    if (fCertificate && fKey && SSL_CTX_check_private_key(ctx.get()) != 1)
        throw std::runtime_error("use_private_key_file: " + LastTLSError());
    // A refused list is left in place by the library (an empty one shuts out every TLS 1.2
    // client); the default one takes its place.
    if (SSL_CTX_set_cipher_list(ctx.get(), strCiphers.c_str()) != 1) {
        ERR_clear_error();
        SSL_CTX_set_cipher_list(ctx.get(), DEFAULT_RPC_SSL_CIPHERS);
    }
    return ctx;
}

TLSContextPtr CreateClientTLSContext(const boost::filesystem::path& pathTrusted) {
    TLSContextPtr ctx(SSL_CTX_new(TLS_client_method()));
    if (!ctx) throw std::runtime_error("SSL_CTX_new: " + LastTLSError());
    SSL_CTX_set_min_proto_version(ctx.get(), TLS1_2_VERSION);
    SSL_CTX_set_options(ctx.get(), SSL_OP_NO_SSLv2 | SSL_OP_NO_SSLv3);
    if (SSL_CTX_load_verify_locations(ctx.get(), pathTrusted.string().c_str(), nullptr) != 1) {
        ERR_clear_error();
        throw std::runtime_error("cannot read the server certificate file " + pathTrusted.string() +
                                 " to verify the server");
    }
    // The file holds the server's own certificate, not a root: trust what it holds as is.
    X509_STORE_set_flags(SSL_CTX_get_cert_store(ctx.get()), X509_V_FLAG_PARTIAL_CHAIN);
    SSL_CTX_set_verify(ctx.get(), SSL_VERIFY_PEER, nullptr);
    return ctx;
}

// ---- Device ----

SSLIOStreamDevice::SSLIOStreamDevice(SSL_CTX* ctxIn, bool fUseSSLIn)
    : ctx(ctxIn), fUseSSL(fUseSSLIn), fNeedHandshake(fUseSSLIn) {}

SSLIOStreamDevice::~SSLIOStreamDevice() {
    if (ssl != nullptr) SSL_free(ssl);
}

void SSLIOStreamDevice::Attach(int fdIn) {
    fd = fdIn;
    // Blocking, with the socket's own receive and send time-outs as the wait slices: a
    // request that arrives while the thread waits costs one read, where a non-blocking
    // socket costs a failed read, a poll and the read again.
    const int flags = fcntl(fd, F_GETFL, 0);
    if (flags == -1 || ((flags & O_NONBLOCK) != 0 && fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) == -1)) {
        Fail();
        return;
    }
    if (!SetSliceMs(kSliceMs)) Fail();
}

bool SSLIOStreamDevice::SetSliceMs(int nMilliseconds) {
    struct timeval tv;
    tv.tv_sec = nMilliseconds / 1000;
    tv.tv_usec = (nMilliseconds % 1000) * 1000;
    if (setsockopt(fd, SOL_SOCKET, SO_RCVTIMEO, &tv, sizeof(tv)) != 0 ||
        setsockopt(fd, SOL_SOCKET, SO_SNDTIMEO, &tv, sizeof(tv)) != 0)
        return false;
    nSliceMs = nMilliseconds;
    return true;
}

bool SSLIOStreamDevice::connect(const std::string& host, const std::string& port) {
    namespace ip = boost::asio::ip;
    ioOwned = std::make_unique<boost::asio::io_context>();
    ip::tcp::resolver resolver(*ioOwned);
    // A failure of the lookup itself leaves as the resolver's exception.
    const ip::tcp::resolver::results_type endpoints = resolver.resolve(host, port);
    boost::system::error_code error = boost::asio::error::host_not_found;
    for (auto it = endpoints.begin(); error && it != endpoints.end(); ++it) {
        socketOwned = std::make_unique<ip::tcp::socket>(*ioOwned);
        socketOwned->connect(it->endpoint(), error);
    }
    if (error) {
        socketOwned.reset();
        return false;
    }
    Attach(socketOwned->native_handle());
    return true;
}

bool SSLIOStreamDevice::PrepareWait(int64_t nIdleUntilMs) {
    int64_t nUntil = nIdleUntilMs;
    if (nDeadlineMs != 0 && (nUntil == 0 || nDeadlineMs < nUntil)) nUntil = nDeadlineMs;
    int nSlice = kSliceMs;
    if (nUntil != 0) {
        const int64_t nLeft = nUntil - GetMonotonicMillis();
        if (nLeft <= 0) return false;
        if (nLeft < nSlice) nSlice = static_cast<int>(nLeft);
    }
    // Shortened only for the last slice before a time limit; the usual slice needs no call.
    return nSlice == nSliceMs || SetSliceMs(nSlice);
}

bool SSLIOStreamDevice::KeepWaiting(int64_t nIdleUntilMs) {
    // The socket's time-out ended a slice (or a signal interrupted it): a shutdown or an
    // eviction releases the thread here, within one slice.
    if (fnCancel && fnCancel()) return false;
    return PrepareWait(nIdleUntilMs);
}

static bool Retryable(int nErrno) { return nErrno == EAGAIN || nErrno == EWOULDBLOCK || nErrno == EINTR; }

bool SSLIOStreamDevice::handshake(Role role) {
    if (!fNeedHandshake) return fHandshakeOk || !fUseSSL;
    fNeedHandshake = false;
    if (fFailed || ctx == nullptr) {
        strHandshakeError = "handshake: no connection";
        Fail();
        return false;
    }
    ssl = SSL_new(ctx);
    if (ssl == nullptr || SSL_set_fd(ssl, fd) != 1) {
        strHandshakeError = "handshake: " + LastTLSError();
        Fail();
        return false;
    }
    if (role == CLIENT) SSL_set_connect_state(ssl); else SSL_set_accept_state(ssl);
    const int64_t nIdleUntil = nIdleTimeoutMs ? GetMonotonicMillis() + nIdleTimeoutMs : 0;
    const bool fInTime = PrepareWait(nIdleUntil);
    while (true) {
        const int nRet = fInTime ? SSL_do_handshake(ssl) : -1;
        if (nRet == 1) break;
        const int nErr = fInTime ? SSL_get_error(ssl, nRet) : SSL_ERROR_SYSCALL;
        if ((nErr == SSL_ERROR_WANT_READ || nErr == SSL_ERROR_WANT_WRITE) && KeepWaiting(nIdleUntil)) continue;
        if (nErr == SSL_ERROR_SSL) {
            const long nVerify = SSL_get_verify_result(ssl);
            strHandshakeError = nVerify != X509_V_OK
                                    ? std::string("handshake: ") + X509_verify_cert_error_string(nVerify)
                                    : "handshake: " + LastTLSError();
        } else {
            strHandshakeError = "handshake: the connection ended";
        }
        ERR_clear_error();
        Fail();
        return false;
    }
    fHandshakeOk = true;
    return true;
}

std::streamsize SSLIOStreamDevice::read(char* s, std::streamsize n) {
    if (fFailed || !handshake(SERVER)) return -1;
    const int64_t nIdleUntil = nIdleTimeoutMs ? GetMonotonicMillis() + nIdleTimeoutMs : 0;
    const int nWant = static_cast<int>(std::min<std::streamsize>(n, 1 << 30));
    bool fInTime = PrepareWait(nIdleUntil);
    while (fInTime) {
        if (fUseSSL) {
            const int nRet = SSL_read(ssl, s, nWant);
            if (nRet > 0) return nRet;
            const int nErr = SSL_get_error(ssl, nRet);
            if (nErr != SSL_ERROR_WANT_READ && nErr != SSL_ERROR_WANT_WRITE) {
                ERR_clear_error();
                break;
            }
        } else {
            const ssize_t nRet = ::recv(fd, s, static_cast<size_t>(nWant), 0);
            if (nRet > 0) return nRet;
            if (nRet == 0 || !Retryable(errno)) break;
        }
        fInTime = KeepWaiting(nIdleUntil);
    }
    Fail();
    return -1;
}

std::streamsize SSLIOStreamDevice::write(const char* s, std::streamsize n) {
    if (fFailed || !handshake(CLIENT)) return -1;
    std::streamsize nDone = 0;
    int64_t nIdleUntil = nIdleTimeoutMs ? GetMonotonicMillis() + nIdleTimeoutMs : 0;
    bool fInTime = PrepareWait(nIdleUntil);
    while (fInTime) {
        if (nDone == n) return n;
        const int nChunk = static_cast<int>(std::min<std::streamsize>(n - nDone, 1 << 30));
        if (fUseSSL) {
            const int nRet = SSL_write(ssl, s + nDone, nChunk);
            if (nRet > 0) {
                nDone += nRet;
                nIdleUntil = nIdleTimeoutMs ? GetMonotonicMillis() + nIdleTimeoutMs : 0;
                continue;
            }
            const int nErr = SSL_get_error(ssl, nRet);
            if (nErr != SSL_ERROR_WANT_READ && nErr != SSL_ERROR_WANT_WRITE) {
                ERR_clear_error();
                break;
            }
        } else {
            // No SIGPIPE for a peer that has gone: the write just fails.
            const ssize_t nRet = ::send(fd, s + nDone, static_cast<size_t>(nChunk), MSG_NOSIGNAL);
            if (nRet > 0) {
                nDone += nRet;
                nIdleUntil = nIdleTimeoutMs ? GetMonotonicMillis() + nIdleTimeoutMs : 0;
                continue;
            }
            if (nRet == 0 || !Retryable(errno)) break;
        }
        fInTime = KeepWaiting(nIdleUntil);
    }
    Fail();
    return -1;
}

// ---- Stream buffer ----

SSLIOStreamBuf::SSLIOStreamBuf(SSLIOStreamDevice& deviceIn)
    : device(deviceIn), vchIn(kBufferSize), vchOut(kBufferSize), inBuffer(vchIn.data()), outBuffer(vchOut.data()) {
    setg(inBuffer, inBuffer, inBuffer);
    setp(outBuffer, outBuffer + kBufferSize);
}

SSLIOStreamBuf::~SSLIOStreamBuf() {
    FlushOutput();
    // The allocator wipes both buffers as they are freed.
}

SSLIOStreamBuf::int_type SSLIOStreamBuf::underflow() {
    if (gptr() < egptr()) return traits_type::to_int_type(*gptr());
    // Whatever is waiting to go out goes first: the peer may wait for it before it answers.
    if (!FlushOutput()) return traits_type::eof();
    const std::streamsize nRead = device.read(inBuffer, kBufferSize);
    if (nRead <= 0) return traits_type::eof();
    setg(inBuffer, inBuffer, inBuffer + nRead);
    return traits_type::to_int_type(*gptr());
}

bool SSLIOStreamBuf::FlushOutput() {
    const std::streamsize nPending = pptr() - pbase();
    if (nPending == 0) return true;
    const bool fOk = device.write(pbase(), nPending) == nPending;
    setp(outBuffer, outBuffer + kBufferSize);
    return fOk;
}

SSLIOStreamBuf::int_type SSLIOStreamBuf::overflow(int_type ch) {
    if (!FlushOutput()) return traits_type::eof();
    if (!traits_type::eq_int_type(ch, traits_type::eof())) {
        *pptr() = traits_type::to_char_type(ch);
        pbump(1);
    }
    return traits_type::not_eof(ch);
}

int SSLIOStreamBuf::sync() { return FlushOutput() ? 0 : -1; }

std::streamsize SSLIOStreamBuf::xsputn(const char* s, std::streamsize n) {
    // Large replies go straight to the device instead of through the buffer in pieces.
    if (n >= static_cast<std::streamsize>(kBufferSize)) {
        if (!FlushOutput()) return 0;
        return device.write(s, n) == n ? n : 0;
    }
    return std::streambuf::xsputn(s, n);
}
