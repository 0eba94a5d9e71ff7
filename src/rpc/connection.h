// One RPC connection's byte stream, plain or TLS, for the server's handler threads and the
// command-line client. SSLIOStreamDevice owns nothing but its TLS session: the socket
// belongs to whoever made it. The socket stays blocking, with receive and send time-outs of
// a short slice, so a read or write that waits costs no more system calls than one that
// does not, and still gives up when the peer stays silent past the idle time-out, when a
// deadline passes or when the cancel test says so (shutdown, asked after every slice);
// a device that failed once fails every later call. Nothing here throws: failures end the
// stream, which then reads nothing and writes nothing. The TLS contexts are created here,
// TLS 1.2 or later only; one device is used by one thread at a time.
#pragma once

#include <cstdint>
#include <functional>
#include <iostream>
#include <memory>
#include <streambuf>
#include <string>
#include <vector>

#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/filesystem/path.hpp>

#include "support/allocators.h"

typedef struct ssl_st SSL;
typedef struct ssl_ctx_st SSL_CTX;

struct TLSContextDeleter {
    void operator()(SSL_CTX* ctx) const;
};
typedef std::unique_ptr<SSL_CTX, TLSContextDeleter> TLSContextPtr;

// The cipher list the server offers unless -rpcsslciphers names another.
extern const char* const DEFAULT_RPC_SSL_CIPHERS;

// The server's context. A file that is missing is logged (with the server's messages)
// and left out, so every handshake then fails; a file that exists but cannot be loaded
// throws std::runtime_error: one that is not a regular file (a named pipe would hold the
// listener in its open for good), a key protected by a passphrase (nobody can type it; the
// load would wait on a terminal), a key that does not belong to the certificate (every
// handshake would fail). A cipher list OpenSSL refuses is ignored: the default one stays.
TLSContextPtr CreateServerTLSContext(const boost::filesystem::path& pathCertChain,
                                     const boost::filesystem::path& pathPrivateKey,
                                     const std::string& strCiphers);
// The client's context: the server must present a certificate that the given file (the
// server's own certificate or its chain) vouches for. Throws std::runtime_error when the
// file cannot be read.
TLSContextPtr CreateClientTLSContext(const boost::filesystem::path& pathTrusted);

class SSLIOStreamDevice {
public:
    enum Role { CLIENT, SERVER };

    // ctx may be null when fUseSSL is false. The device starts without a socket.
    SSLIOStreamDevice(SSL_CTX* ctx, bool fUseSSL);
    ~SSLIOStreamDevice();
    SSLIOStreamDevice(const SSLIOStreamDevice&) = delete;
    SSLIOStreamDevice& operator=(const SSLIOStreamDevice&) = delete;

    // Binds an open, connected socket (not owned), makes it blocking and sets its time-outs.
    void Attach(int fd);
    // Client side: resolves host and port and connects to the first endpoint that takes
    // the connection, on a socket the device then owns. False when none does.
    bool connect(const std::string& host, const std::string& port);

    // Gives up a wait after this long without progress; 0 waits for ever.
    void SetIdleTimeout(int64_t nMilliseconds) { nIdleTimeoutMs = nMilliseconds; }
    // Gives up every wait at this time (milliseconds of GetMonotonicMillis); 0 for none.
    void SetDeadline(int64_t nTimeMillis) { nDeadlineMs = nTimeMillis; }
    // Asked between wait slices; true makes the current and every later call fail.
    void SetCancelTest(std::function<bool()> fn) { fnCancel = std::move(fn); }

    // Performs the TLS handshake once (later calls return its outcome); true without TLS.
    bool handshake(Role role);
    // At least one byte and at most n, or -1 at the end of the stream or on a failure.
    // The server's first read makes the handshake in the server role.
    std::streamsize read(char* s, std::streamsize n);
    // All n bytes or -1. The client's first write makes the handshake in the client role.
    std::streamsize write(const char* s, std::streamsize n);

    bool Failed() const { return fFailed; }
    // Why the handshake failed, for the client's message; empty otherwise.
    const std::string& HandshakeError() const { return strHandshakeError; }

private:
    // The wait slice: a shutdown waits at most this long for a thread blocked on a peer.
    static constexpr int kSliceMs = 100;
    // Sets the socket's receive and send time-outs; false when the socket refuses.
    bool SetSliceMs(int nMilliseconds);
    // Before a blocking call: false when the idle time or the deadline has passed, else
    // shortens the slice when a limit is nearer than one slice.
    bool PrepareWait(int64_t nIdleUntilMs);
    // After a call that the slice ended without progress: false when cancelled or out of
    // time, else true to block again.
    bool KeepWaiting(int64_t nIdleUntilMs);
    void Fail() { fFailed = true; }

    SSL_CTX* ctx;
    bool fUseSSL;
    bool fNeedHandshake;
    bool fHandshakeOk = false;
    bool fFailed = false;
    int fd = -1;
    SSL* ssl = nullptr;
    int64_t nIdleTimeoutMs = 0;
    int64_t nDeadlineMs = 0;
    int nSliceMs = 0;  // the socket's time-outs as last set
    std::function<bool()> fnCancel;
    std::string strHandshakeError;
    // The client's own socket, when connect made one.
    std::unique_ptr<boost::asio::io_context> ioOwned;
    std::unique_ptr<boost::asio::ip::tcp::socket> socketOwned;
};

// A std::streambuf over a device with fixed buffers, locked in memory and wiped when it
// goes, since requests and replies carry passphrases and private keys.
class SSLIOStreamBuf : public std::streambuf {
public:
    explicit SSLIOStreamBuf(SSLIOStreamDevice& device);
    ~SSLIOStreamBuf() override;

    // The size of each of the two buffers: output up to this size goes out in one write.
    static const size_t kBufferSize = 16384;

protected:
    int_type underflow() override;
    int_type overflow(int_type ch) override;
    int sync() override;
    std::streamsize xsputn(const char* s, std::streamsize n) override;

private:
    bool FlushOutput();

    SSLIOStreamDevice& device;
    std::vector<char, secure_allocator<char>> vchIn;
    std::vector<char, secure_allocator<char>> vchOut;
    char* const inBuffer;
    char* const outBuffer;
};

// Milliseconds of a monotonic clock, for deadlines.
int64_t GetMonotonicMillis();
