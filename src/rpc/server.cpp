#include "rpc/server.h"

#include <malloc.h>

#include <algorithm>
#include <chrono>
#include <cerrno>
#include <condition_variable>
#include <csignal>
#include <list>
#include <memory>
#include <mutex>
#include <thread>

#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/asio/ip/v6_only.hpp>
#include <boost/filesystem/operations.hpp>

#include <openssl/rand.h>

#include "crypto/base58.h"
#include "node/rpcdefaults.h"
#include "node/shutdown.h"
#include "rpc/connection.h"
#include "rpc/http.h"
#include "rpc/table.h"
#include "rpc/values.h"
#include "support/globals.h"
#include "support/logging.h"
#include "support/options.h"
#include "support/threads.h"
#include "support/timedata.h"
#include "support/ui_interface.h"

namespace asio = boost::asio;
using asio::ip::tcp;

int nRPCMaxConnections = 64;
int nRPCMaxUnauthenticated = 128;
int nRPCIdleTimeoutSeconds = 30;
int nRPCFirstHeadTimeoutSeconds = 5;

CCriticalSection cs_THREAD_RPCHANDLER;
static int nRPCHandlerThreads = 0;  // guarded by cs_THREAD_RPCHANDLER

int RPCHandlerThreadCount() {
    LOCK(cs_THREAD_RPCHANDLER);
    return nRPCHandlerThreads;
}

// Set by StopRPCThreads; every wait of a handler and the listener's loop give up on it,
// as they do on fShutdown.
static std::atomic<bool> fRPCStopping{false};

static bool RPCStopRequested() { return fShutdown || fRPCStopping; }

// Every connection costs a thread for its whole life, so the handler threads are bounded
// by the connections the server keeps (served and waiting ones together); the listener
// waits for a thread to end before it starts one past the bound.
static int MaxHandlerThreads() { return nRPCMaxConnections + nRPCMaxUnauthenticated; }

static std::mutex csHandlerRoom;  // taken before cs_THREAD_RPCHANDLER, never under it
static std::condition_variable cvHandlerRoom;

static void ChangeHandlerCount(int nDelta) {
    {
        LOCK(cs_THREAD_RPCHANDLER);
        nRPCHandlerThreads += nDelta;
    }
    if (nDelta < 0) {
        std::lock_guard<std::mutex> lock(csHandlerRoom);
        cvHandlerRoom.notify_all();
    }
}

// False when the server stops first.
static bool WaitForHandlerRoom() {
    std::unique_lock<std::mutex> lock(csHandlerRoom);
    while (RPCHandlerThreadCount() >= MaxHandlerThreads()) {
        if (RPCStopRequested()) return false;
        // fShutdown is set without a notification: look again every tenth of a second.
        cvHandlerRoom.wait_for(lock, std::chrono::milliseconds(100));
    }
    return !RPCStopRequested();
}

// Guards the queue of wrong-password attempts (below) and every connection's
// cvWrongPassword; taken after csSlots, never before it.
static std::mutex csWrongPasswordQueue;

// ---- The listener's state, for start, stop and those who wait for it ----

// Refused: the listener cannot serve (no usable password, no port to listen on) and said
// why; GaveUp: it failed otherwise and the node runs on without RPC.
enum class ListenerState { NotStarted, Starting, Listening, Refused, GaveUp, Stopped };

static std::mutex csListener;
static std::condition_variable cvListener;
static ListenerState listenerState = ListenerState::NotStarted;  // guarded by csListener
static asio::io_context* pListenerIO = nullptr;                   // guarded by csListener
static bool fListenerThreadRunning = false;                       // guarded by csListener
// Set while start-up waits for the listener: a refusal is then handed to it in
// strStartupRefusal instead of being shown from the listener's thread.
static bool fStartupWaits = false;   // guarded by csListener
static std::string strStartupRefusal;  // guarded by csListener

static void SetListenerState(ListenerState state) {
    std::lock_guard<std::mutex> lock(csListener);
    listenerState = state;
    cvListener.notify_all();
}

bool WaitForRPCListener(int nMilliseconds) {
    std::unique_lock<std::mutex> lock(csListener);
    cvListener.wait_for(lock, std::chrono::milliseconds(nMilliseconds), [] {
        return listenerState != ListenerState::Starting && listenerState != ListenerState::NotStarted;
    });
    return listenerState == ListenerState::Listening;
}

// ---- Connections ----

class AcceptedConnection {
public:
    virtual ~AcceptedConnection() {}
    virtual std::iostream& stream() = 0;
    virtual std::string peer_address_to_string() const = 0;
    virtual void close() = 0;
};

// Owns the accepted socket's descriptor (taken out of the acceptor's socket object, so the
// connection does not depend on the listener's event loop outliving it).
class AcceptedConnectionImpl : public AcceptedConnection {
public:
    AcceptedConnectionImpl(int fdIn, const tcp::endpoint& peerIn, SSL_CTX* ctx, bool fUseSSL)
        : descriptor{fdIn}, peer(peerIn), device(ctx, fUseSSL), buf(device), iostream(&buf),
          nAcceptedMs(GetMonotonicMillis()) {
        device.Attach(fdIn);
        device.SetIdleTimeout(int64_t(nRPCIdleTimeoutSeconds) * 1000);
        device.SetCancelTest([this] { return RPCStopRequested() || fEvicted; });
    }

    std::iostream& stream() override { return iostream; }
    std::string peer_address_to_string() const override { return peer.address().to_string(); }
    void close() override { iostream.flush(); }

    SSLIOStreamDevice& Device() { return device; }
    int64_t AcceptedMillis() const { return nAcceptedMs; }

    // Called under csSlots, for a connection still waiting for its first authorised head
    // or a served one waiting for its client: the handler's wait ends at once, whether on
    // the socket or for its wrong password's turn, and the connection closes.
    void Evict() {
        fEvicted = true;
        ::shutdown(descriptor.fd, SHUT_RDWR);
        std::lock_guard<std::mutex> lock(csWrongPasswordQueue);
        cvWrongPassword.notify_all();
    }
    bool Evicted() const { return fEvicted; }

    // True when the client has closed its end (or the socket has failed): nothing it
    // could still be sent would reach it. Does not wait.
    bool ClientHasGone() const {
        pollfd pfd = {descriptor.fd, POLLRDHUP, 0};
        return ::poll(&pfd, 1, 0) > 0 && (pfd.revents & (POLLRDHUP | POLLHUP | POLLERR | POLLNVAL)) != 0;
    }

    // The connection's place among the unauthenticated ones, or its served slot; guarded
    // by csSlots.
    bool fWaiting = false;
    bool fServed = false;
    std::list<AcceptedConnectionImpl*>::iterator itWaiting;
    std::list<AcceptedConnectionImpl*>::iterator itServed;

    // What a served connection is doing, and since when: the phase in the low two bits, the
    // monotonic millisecond it began above them; Lost while it holds no served slot. One
    // word, so that the handler moves it between requests without csSlots: it changes the
    // phase only from one that is not Lost, and the listener (under csSlots) takes the slot
    // away only by changing the very word it chose the victim by, so a connection that has
    // begun a call is never evicted and an evicted one never begins one.
    enum class Phase : uint64_t { Busy = 0, AwaitingRequest = 1, ReadingBody = 2, Lost = 3 };
    static constexpr uint64_t kPhaseMask = 3;
    static uint64_t PhaseWord(Phase phase, int64_t nSinceMs) {
        return (static_cast<uint64_t>(nSinceMs) << 2) | static_cast<uint64_t>(phase);
    }
    static Phase PhaseOf(uint64_t nWord) { return static_cast<Phase>(nWord & kPhaseMask); }
    static int64_t SinceOf(uint64_t nWord) { return static_cast<int64_t>(nWord >> 2); }
    std::atomic<uint64_t> nServedPhase{PhaseWord(Phase::Lost, 0)};
    // Whether the handler took a served slot (which an eviction may take away since);
    // only the handler thread reads and writes it.
    bool fTookSlot = false;

    // Wakes the handler waiting for its wrong password's turn; guarded by csWrongPasswordQueue.
    std::condition_variable cvWrongPassword;

private:
    struct Descriptor {
        int fd;
        ~Descriptor() { if (fd >= 0) ::close(fd); }
    };
    // Declared first so that it is closed last, after the buffer's final flush.
    Descriptor descriptor;
    tcp::endpoint peer;
    SSLIOStreamDevice device;
    SSLIOStreamBuf buf;
    std::iostream iostream;
    const int64_t nAcceptedMs;
    std::atomic<bool> fEvicted{false};
};

// ---- Slots ----
//
// A connection first waits among the unauthenticated ones, which cost a thread but no
// served slot; it takes one of the nRPCMaxConnections served slots only with its first
// authorised head. So connections that never authenticate, however many, cannot keep an
// authenticated client out: when the unauthenticated ones are full, the oldest of them is
// evicted for the newcomer, and each must send its whole first head (after the TLS
// handshake) within nRPCFirstHeadTimeoutSeconds of its accept.
// Clients with the password cannot keep one another out either: when every served slot is
// taken, an authorised newcomer takes the slot of the served connection that has waited
// for its client the longest, between requests first (a client library's idle pool), else
// in the middle of a body (a client that trickles it). Only a server whose every slot is
// running a call answers 503.

// The lists are made once and never destroyed: a program that ends without stopping the
// server (a benchmark, a test) still has handler threads that release their slots while
// static objects are destroyed.
typedef std::list<AcceptedConnectionImpl*> ConnectionList;
static std::mutex csSlots;
static ConnectionList& lWaiting = *new ConnectionList();  // oldest first; guarded by csSlots
static ConnectionList& lServed = *new ConnectionList();   // guarded by csSlots
static int nServedConnections = 0;                        // guarded by csSlots

static void AddWaiting(AcceptedConnectionImpl& conn) {
    std::lock_guard<std::mutex> lock(csSlots);
    while (!lWaiting.empty() && static_cast<int>(lWaiting.size()) >= nRPCMaxUnauthenticated) {
        AcceptedConnectionImpl* pOldest = lWaiting.front();
        lWaiting.pop_front();
        pOldest->fWaiting = false;
        pOldest->Evict();
    }
    conn.itWaiting = lWaiting.insert(lWaiting.end(), &conn);
    conn.fWaiting = true;
}

// Under csSlots: frees the slot of the served connection that has waited for its client
// the longest; false when every served connection is running a call.
static bool EvictLongestWaitingServed() {
    using Phase = AcceptedConnectionImpl::Phase;
    while (true) {
        AcceptedConnectionImpl* pVictim = nullptr;
        uint64_t nVictimWord = 0;
        for (AcceptedConnectionImpl* pConn : lServed) {
            const uint64_t nWord = pConn->nServedPhase.load(std::memory_order_acquire);
            const Phase phase = AcceptedConnectionImpl::PhaseOf(nWord);
            if (phase == Phase::Busy || phase == Phase::Lost) continue;
            if (pVictim == nullptr) {
                pVictim = pConn;
                nVictimWord = nWord;
                continue;
            }
            const bool fIdle = phase == Phase::AwaitingRequest;
            const bool fVictimIdle = AcceptedConnectionImpl::PhaseOf(nVictimWord) == Phase::AwaitingRequest;
            if (fIdle != fVictimIdle ? fIdle
                                     : AcceptedConnectionImpl::SinceOf(nWord) < AcceptedConnectionImpl::SinceOf(nVictimWord)) {
                pVictim = pConn;
                nVictimWord = nWord;
            }
        }
        if (pVictim == nullptr) return false;
        // Its handler moved on since it was looked at (it may have begun a call): choose again.
        if (!pVictim->nServedPhase.compare_exchange_strong(nVictimWord, AcceptedConnectionImpl::PhaseWord(Phase::Lost, 0),
                                                           std::memory_order_acq_rel))
            continue;
        lServed.erase(pVictim->itServed);
        pVictim->fServed = false;
        --nServedConnections;
        pVictim->Evict();
        return true;
    }
}

// False when the connection was evicted meanwhile or every served slot is running a call.
static bool TakeServedSlot(AcceptedConnectionImpl& conn, bool& fEvicted) {
    std::lock_guard<std::mutex> lock(csSlots);
    fEvicted = !conn.fWaiting;
    if (fEvicted) return false;
    if (nServedConnections >= nRPCMaxConnections && !EvictLongestWaitingServed()) return false;
    lWaiting.erase(conn.itWaiting);
    conn.fWaiting = false;
    conn.fServed = true;
    conn.itServed = lServed.insert(lServed.end(), &conn);
    conn.nServedPhase.store(AcceptedConnectionImpl::PhaseWord(AcceptedConnectionImpl::Phase::Busy, GetMonotonicMillis()),
                            std::memory_order_release);
    conn.fTookSlot = true;
    ++nServedConnections;
    return true;
}

// What a served connection does now; false when it has lost its slot (evicted). Only its
// handler calls this, without csSlots.
static bool SetServedPhase(AcceptedConnectionImpl& conn, AcceptedConnectionImpl::Phase phase) {
    const uint64_t nWord = AcceptedConnectionImpl::PhaseWord(phase, GetMonotonicMillis());
    uint64_t nSeen = conn.nServedPhase.load(std::memory_order_acquire);
    while (true) {
        if (AcceptedConnectionImpl::PhaseOf(nSeen) == AcceptedConnectionImpl::Phase::Lost) return false;
        if (conn.nServedPhase.compare_exchange_weak(nSeen, nWord, std::memory_order_acq_rel, std::memory_order_acquire))
            return true;
    }
}

// Before the connection goes: the listener must never evict a connection being deleted.
static void ReleaseSlot(AcceptedConnectionImpl& conn) {
    std::lock_guard<std::mutex> lock(csSlots);
    if (conn.fWaiting) lWaiting.erase(conn.itWaiting);
    if (conn.fServed) {
        lServed.erase(conn.itServed);
        --nServedConnections;
    }
    conn.fWaiting = conn.fServed = false;
    conn.nServedPhase.store(AcceptedConnectionImpl::PhaseWord(AcceptedConnectionImpl::Phase::Lost, 0),
                            std::memory_order_release);
}

// ---- Wrong passwords ----
//
// Every wrong password in the process waits its turn of kWrongPasswordDelay, one turn
// after the other, so guessing in parallel over many connections is no faster than
// guessing over one. A waiting attempt holds no lock: an eviction, the client's close or
// the server's stop ends its wait at once (a closed client is seen within one check
// slice), so that a flood of attempts costs neither threads nor time at shutdown beyond
// the server's bounds.

static const std::chrono::milliseconds kWrongPasswordDelay{250};
static const std::chrono::milliseconds kWrongPasswordCheck{50};
// Front first: the attempt whose turn runs; guarded by csWrongPasswordQueue. Never
// destroyed, as the slot lists.
static ConnectionList& lWrongPasswordQueue = *new ConnectionList();
// Of the clock's full resolution: the turn lasts at least its 250 ms, never a fraction less.
static std::chrono::steady_clock::time_point tpWrongPasswordTurnStart;  // guarded by csWrongPasswordQueue

// True once the attempt's turn has passed; false when the connection was evicted, its
// client closed it or the server stops first.
static bool WaitWrongPasswordTurn(AcceptedConnectionImpl& conn) {
    std::unique_lock<std::mutex> lock(csWrongPasswordQueue);
    const auto it = lWrongPasswordQueue.insert(lWrongPasswordQueue.end(), &conn);
    if (lWrongPasswordQueue.front() == &conn) tpWrongPasswordTurnStart = std::chrono::steady_clock::now();
    bool fTurnPassed = false;
    while (!conn.Evicted() && !RPCStopRequested() && !conn.ClientHasGone()) {
        std::chrono::steady_clock::duration wait = kWrongPasswordCheck;
        if (lWrongPasswordQueue.front() == &conn) {
            const auto left = tpWrongPasswordTurnStart + kWrongPasswordDelay - std::chrono::steady_clock::now();
            if (left <= std::chrono::steady_clock::duration::zero()) {
                fTurnPassed = true;
                break;
            }
            wait = std::min(wait, left);
        }
        conn.cvWrongPassword.wait_for(lock, wait);
    }
    const bool fHadTurn = lWrongPasswordQueue.front() == &conn;
    lWrongPasswordQueue.erase(it);
    if (fHadTurn && !lWrongPasswordQueue.empty()) {
        tpWrongPasswordTurnStart = std::chrono::steady_clock::now();
        lWrongPasswordQueue.front()->cvWrongPassword.notify_all();
    }
    return fTurnPassed;
}

static void WakeWrongPasswordQueue() {
    std::lock_guard<std::mutex> lock(csWrongPasswordQueue);
    for (AcceptedConnectionImpl* pConn : lWrongPasswordQueue) pConn->cvWrongPassword.notify_all();
}

// Whether an -rpcallowip entry without wildcards names the address, however either is
// written: "3FFF:1::3", "3fff:1:0:0:0:0:0:3", "[3fff:1::3]" and "::ffff:203.0.113.1" name the
// clients 3fff:1::3 and 203.0.113.1, whom the comparison of texts alone turned away.
static bool NamesAddress(const std::string& strAllow, const asio::ip::address& address) {
    if (strAllow.find_first_of("*?") != std::string::npos) return false;
    std::string strLiteral = strAllow;
    if (strLiteral.size() >= 2 && strLiteral.front() == '[' && strLiteral.back() == ']')
        strLiteral = strLiteral.substr(1, strLiteral.size() - 2);
    boost::system::error_code ec;
    asio::ip::address allowed = asio::ip::make_address(strLiteral, ec);
    if (ec) return false;
    if (allowed.is_v6() && allowed.to_v6().is_v4_mapped())
        allowed = asio::ip::make_address_v4(asio::ip::v4_mapped, allowed.to_v6());
    return allowed == address;
}

bool ClientAllowed(const asio::ip::address& address) {
    // Only the mapped form carries an IPv4 client on a dual-stack socket; the old
    // "compatible" form (::a.b.c.d) is a plain IPv6 address and is not unmapped, or
    // ::127.0.0.1 would pass as loopback.
    if (address.is_v6() && address.to_v6().is_v4_mapped())
        return ClientAllowed(asio::ip::make_address_v4(asio::ip::v4_mapped, address.to_v6()));

    if (address == asio::ip::address_v4::loopback() ||
        (address.is_v4() && (address.to_v4().to_uint() & 0xff000000) == 0x7f000000) ||
        (address.is_v6() && address.to_v6() == asio::ip::address_v6::loopback() &&
         address.to_v6().scope_id() == 0))
        return true;

    const std::string strAddress = address.to_string();
    const auto it = mapMultiArgs.find("-rpcallowip");
    if (it == mapMultiArgs.end()) return false;
    for (const std::string& strAllow : it->second)
        if (WildcardMatch(strAddress, strAllow) || NamesAddress(strAllow, address)) return true;
    return false;
}

// A one-shot write on the listener thread that must never wait for the client.
static void WriteWithoutWaiting(int fd, const std::string& str) {
    (void)!::send(fd, str.data(), str.size(), MSG_NOSIGNAL | MSG_DONTWAIT);
}

static void RPCListen(std::shared_ptr<tcp::acceptor> acceptor, SSL_CTX* ctx, bool fUseSSL);

// The library opens its sockets without close-on-exec. A program the node starts (a
// notification command, the viewer of debug.log) that outlives it would otherwise keep the
// RPC port listening, so that the next start cannot bind it, or a client's connection open,
// so that a client reading to the end of the reply waits for that program.
static void KeepFromChildren(int fd) {
    const int nFlags = fcntl(fd, F_GETFD);
    if (nFlags >= 0) fcntl(fd, F_SETFD, nFlags | FD_CLOEXEC);
}

// An accept that failed for want of descriptors or memory fails again at once while the
// want lasts: taken up again at once, it kept a core busy for as long as clients held the
// descriptors (about 500 ticks in 5 s under ulimit -n 64). The listener rests a second then.
static bool AcceptFailedForWantOfResources(const boost::system::error_code& error) {
    if (error.category() != boost::system::system_category()) return false;
    const int nError = error.value();
    return nError == EMFILE || nError == ENFILE || nError == ENOBUFS || nError == ENOMEM;
}

static void RPCListenAfterARest(std::shared_ptr<tcp::acceptor> acceptor, SSL_CTX* ctx, bool fUseSSL,
                                const boost::system::error_code& error) {
    static int64_t nLastLogged = 0;  // the listener's own thread alone runs its handlers
    const int64_t nNow = GetTime();
    if (nNow - nLastLogged >= 60) {
        nLastLogged = nNow;
        OutputDebugStringF("RPC accept failed: %s; the RPC port rests a second at a time until it "
                           "passes\n",
                           error.message().c_str());
    }
    auto timer = std::make_shared<asio::steady_timer>(acceptor->get_executor(), std::chrono::seconds(1));
    timer->async_wait([timer, acceptor, ctx, fUseSSL](const boost::system::error_code& waitError) {
        if (!waitError && acceptor->is_open() && !RPCStopRequested()) RPCListen(acceptor, ctx, fUseSSL);
    });
}

static void RPCAcceptHandler(std::shared_ptr<tcp::acceptor> acceptor, SSL_CTX* ctx, bool fUseSSL,
                             const boost::system::error_code& error, tcp::socket socket,
                             const tcp::endpoint& peer) {
    if (error != asio::error::operation_aborted && acceptor->is_open()) {
        if (AcceptFailedForWantOfResources(error))
            RPCListenAfterARest(acceptor, ctx, fUseSSL, error);
        else
            RPCListen(acceptor, ctx, fUseSSL);
    }
    if (error || RPCStopRequested()) return;

    boost::system::error_code ignored;
    const int fd = socket.release(ignored);
    if (fd < 0) return;
    KeepFromChildren(fd);
    auto conn = std::make_unique<AcceptedConnectionImpl>(fd, peer, ctx, fUseSSL);

    if (!ClientAllowed(peer.address())) {
        // With TLS a plain write would be taken for the start of a handshake: just close.
        if (!fUseSSL) WriteWithoutWaiting(fd, HTTPReply(403, "", false));
        return;
    }
    AddWaiting(*conn);
    if (!WaitForHandlerRoom()) {
        ReleaseSlot(*conn);
        return;
    }
    ChangeHandlerCount(1);
    AcceptedConnection* pconn = conn.release();
    if (!NewThread(ThreadRPCServer3, pconn)) {
        OutputDebugStringF("Failed to create RPC server client thread\n");
        ReleaseSlot(*static_cast<AcceptedConnectionImpl*>(pconn));
        delete pconn;
        ChangeHandlerCount(-1);
    }
}

static void RPCListen(std::shared_ptr<tcp::acceptor> acceptor, SSL_CTX* ctx, bool fUseSSL) {
    auto peer = std::make_shared<tcp::endpoint>();
    acceptor->async_accept(*peer, [acceptor, ctx, fUseSSL, peer](const boost::system::error_code& error,
                                                                 tcp::socket socket) {
        RPCAcceptHandler(acceptor, ctx, fUseSSL, error, std::move(socket), *peer);
    });
}

// ---- Handler thread ----

// A reply of this size or more gives the memory its values took back to the system before
// it waits for its client.
static const size_t kReplyTrimSize = 1 << 20;

// The reply objects of a batch, one per element in order; an element's failure never
// stops the batch.
static std::string JSONRPCExecBatch(const Array& vReq) {
    Array ret;
    for (const Value& req : vReq) {
        JSONRequest jreq;
        try {
            jreq.parse(req);
            Value result = tableRPC.execute(jreq.strMethod, jreq.params);
            ret.push_back(JSONRPCReplyObj(result, Value(), jreq.id));
            result.Wipe();
        } catch (const Object& objError) {
            ret.push_back(JSONRPCReplyObj(Value(), objError, jreq.id));
        } catch (const std::exception& e) {
            ret.push_back(JSONRPCReplyObj(Value(), JSONRPCError(RPC_PARSE_ERROR, e.what()), jreq.id));
        }
    }
    Value valReply(std::move(ret));
    std::string strReply = write_string(valReply) + "\n";
    valReply.Wipe();
    return strReply;
}

std::string JSONRPCExecRequest(std::string_view strRequest, Value& valRequest, JSONRequest& jreq, Value& result) {
    if (!read_string(strRequest, valRequest)) throw JSONRPCError(RPC_PARSE_ERROR, "Parse error");
    if (valRequest.type() == obj_type) {
        jreq.parse(valRequest);
        result = tableRPC.execute(jreq.strMethod, jreq.params);
        return JSONRPCReply(result, Value(), jreq.id);
    }
    if (valRequest.type() == array_type) return JSONRPCExecBatch(valRequest.get_array());
    throw JSONRPCError(RPC_PARSE_ERROR, "Top-level object parse error");
}

// Serves one request; false when the connection must end after it.
static bool ServeOneRequest(AcceptedConnectionImpl& conn, bool& fRun) {
    std::iostream& stream = conn.stream();
    SSLIOStreamDevice& device = conn.Device();
    using Phase = AcceptedConnectionImpl::Phase;
    if (conn.fTookSlot && !SetServedPhase(conn, Phase::AwaitingRequest)) return false;

    // The head (request line and headers) must arrive within the idle time from the moment
    // we start waiting, however slowly it trickles in; the first one, with the handshake,
    // within the shorter time from the accept, since until then the client is a stranger.
    int64_t nDeadline = GetMonotonicMillis() + int64_t(nRPCIdleTimeoutSeconds) * 1000;
    if (!conn.fTookSlot)
        nDeadline = std::min(nDeadline, conn.AcceptedMillis() + int64_t(nRPCFirstHeadTimeoutSeconds) * 1000);
    device.SetDeadline(nDeadline);
    HTTPHeaders mapHeaders;
    int nProto = 0;
    bool fTooLarge = false;
    ReadHTTPStatus(stream, nProto, &fTooLarge);
    const int nLen = ReadHTTPHeader(stream, mapHeaders, &fTooLarge);
    device.SetDeadline(0);

    if (fTooLarge) {
        stream << HTTPReply(400, "", false) << std::flush;
        return false;
    }
    // Credentials come before the body: nobody unauthorised makes us read or hold one.
    if (mapHeaders.count("authorization") == 0) {
        stream << HTTPReply(401, "", false) << std::flush;
        return false;
    }
    const bool fAuthorized = HTTPAuthorized(mapHeaders);
    WipeString(mapHeaders["authorization"]);
    if (!fAuthorized) {
        OutputDebugStringF("ThreadRPCServer incorrect password attempt from %s\n",
                           conn.peer_address_to_string().c_str());
        if (GetArg("-rpcpassword", "").size() < 20 && !WaitWrongPasswordTurn(conn)) return false;
        stream << HTTPReply(401, "", false) << std::flush;
        return false;
    }
    if (!conn.fTookSlot) {
        bool fEvicted = false;
        if (!TakeServedSlot(conn, fEvicted)) {
            // Each served connection costs a thread for its whole life; past the bound,
            // refuse rather than let clients exhaust the process.
            if (!fEvicted) stream << HTTPReply(503, "", false) << std::flush;
            return false;
        }
    }

    CRequestText strRequest;
    // An oversized body is left unread and arrives as an empty one: "Parse error".
    if (static_cast<unsigned int>(nLen) <= MAX_HTTP_BODY_SIZE) {
        if (nLen > 0) {
            // The body must come within the idle time, and a second more for each 64 KiB
            // beyond the first: a client that trickles it cannot keep its slot for ever.
            if (!SetServedPhase(conn, Phase::ReadingBody)) return false;
            device.SetDeadline(GetMonotonicMillis() + int64_t(nRPCIdleTimeoutSeconds) * 1000 +
                               int64_t(nLen) * 1000 / 65536);
            ReadHTTPBody(stream, static_cast<size_t>(nLen), strRequest);
            device.SetDeadline(0);
            // Too late, or the client went: there is nobody to answer.
            if (device.Failed()) return false;
        }
        NormaliseConnectionHeader(mapHeaders, nProto);
    }
    if (!SetServedPhase(conn, Phase::Busy)) return false;
    const auto itConnection = mapHeaders.find("connection");
    if (itConnection != mapHeaders.end() && itConnection->second == "close") fRun = false;

    bool fKeepGoing = true;
    JSONRequest jreq;
    Value valRequest;
    // Wiped and freed only once a small reply is on its way: the client waits for the reply,
    // not for the clean-up. A large one may wait for its client instead (below).
    Value result;
    try {
        std::string strReply = JSONRPCExecRequest(strRequest, valRequest, jreq, result);
        const std::string strHead = HTTPReplyHead(200, strReply.size(), fRun);
        if (strHead.size() + strReply.size() <= SSLIOStreamBuf::kBufferSize) {
            // Both fit the stream's buffer and leave in one write, without a joined copy.
            stream << strHead;
            stream.write(strReply.data(), static_cast<std::streamsize>(strReply.size()));
            stream << std::flush;
        } else {
            // Larger ones go out joined, in one write of their own, which may wait long for
            // a slow client (up to the idle time between its reads): only the joined text
            // stays meanwhile, not the values the reply was written from (several times its
            // size: 115 MB for the 11 MB of a listing of 100,000 entries) nor its first copy.
            result.Wipe();
            result = Value();
            valRequest.Wipe();
            valRequest = Value();
#ifdef __GLIBC__
            // Freed, those values stay in this thread's heap, which no other thread takes
            // from while this one waits; given back, 4 stalled listings cost 101 MB instead
            // of 458 MB. Some milliseconds for a reply of megabytes, under no lock of ours.
            if (strReply.size() >= kReplyTrimSize) malloc_trim(0);
#endif
            std::string strHTTP;
            strHTTP.reserve(strHead.size() + strReply.size());
            strHTTP.append(strHead).append(strReply);
            WipeString(strReply);
            std::string().swap(strReply);
            stream << strHTTP << std::flush;
            WipeString(strHTTP);
        }
        WipeString(strReply);
    } catch (const Object& objError) {
        ErrorReply(stream, objError, jreq.id);
        fKeepGoing = false;
    } catch (const std::exception& e) {
        ErrorReply(stream, JSONRPCError(RPC_PARSE_ERROR, e.what()), jreq.id);
        fKeepGoing = false;
    }
    result.Wipe();
    valRequest.Wipe();
    WipeString(strRequest);
    return fKeepGoing && !device.Failed();
}

void ThreadRPCServer3(void* parg) {
    RenameThread("mosVantrel-rpchand");
    std::unique_ptr<AcceptedConnectionImpl> conn(static_cast<AcceptedConnectionImpl*>(
        static_cast<AcceptedConnection*>(parg)));
    bool fRun = true;
    try {
        while (true) {
            if (RPCStopRequested() || !fRun) {
                conn->close();
                break;
            }
            if (!ServeOneRequest(*conn, fRun)) break;
        }
    } catch (...) {
        // Nothing a request does may take the thread down without giving back its count.
        OutputDebugStringF("ThreadRPCServer3: unexpected exception, connection dropped\n");
    }
    ReleaseSlot(*conn);
    conn.reset();
    ChangeHandlerCount(-1);
}

// ---- Listener ----

static boost::filesystem::path DataDirPath(const std::string& strFile) {
    boost::filesystem::path path(strFile);
    if (!path.has_root_directory()) path = GetDataDir(true) / path;
    return path;
}

// Start-up waiting for the listener shows the refusal on its own thread and stops: a box
// raised here would wait for a GUI thread that itself waits for the listener. Otherwise the
// box is shown here and the node shuts down.
static void RefuseToServe(const std::string& strMessage) {
    {
        std::lock_guard<std::mutex> lock(csListener);
        if (fStartupWaits) {
            strStartupRefusal = strMessage;
            listenerState = ListenerState::Refused;
            cvListener.notify_all();
            return;
        }
    }
    uiInterface.ThreadSafeMessageBox(strMessage, _("Error"), STYLE_ERROR);
    StartShutdown();
    SetListenerState(ListenerState::Refused);
}

static void RefuseWithoutPassword() {
    unsigned char rand_pwd[32];
    RAND_bytes(rand_pwd, 32);
    std::string strSuggested = EncodeBase58(&rand_pwd[0], &rand_pwd[0] + 32);
    OPENSSL_cleanse(rand_pwd, sizeof(rand_pwd));

    std::string strWhatAmI = "To use mosVantreld";
    if (mapArgs.count("-server"))
        strWhatAmI = strprintf(_("To use the %s option").c_str(), "\"-server\"");
    else if (mapArgs.count("-daemon"))
        strWhatAmI = strprintf(_("To use the %s option").c_str(), "\"-daemon\"");
    std::string strMessage = strprintf(
        _("%s, you must set a rpcpassword in the configuration file:\n %s\n"
          "It is recommended you use the following random password:\n"
          "rpcuser=mosVantrelrpc\n"
          "rpcpassword=%s\n"
          "(you do not need to remember this password)\n"
          "The username and password MUST NOT be the same.\n"
          "If the file does not exist, create it with owner-readable-only file permissions.\n"
          "It is also recommended to set alertnotify so you are notified of problems;\n"
          "for example: alertnotify=echo %%s | mail -s \"mosVantrel Alert\" admin@example.com\n"),
        strWhatAmI.c_str(), GetConfigFile().string().c_str(), strSuggested.c_str());
    WipeString(strSuggested);
    // The text above is the same whether the password is missing or merely equal to the
    // user name; in the second case say which, right after the file it names.
    if (!GetArg("-rpcpassword", "").empty()) {
        const std::string strSame =
            _("The rpcpassword given is the same as the rpcuser, which is not allowed: choose another one.") + "\n";
        const std::string strFileLine = " " + GetConfigFile().string() + "\n";
        const size_t nAfterFile = strMessage.find(strFileLine);
        strMessage.insert(nAfterFile == std::string::npos ? 0 : nAfterFile + strFileLine.size(), strSame);
    }
    RefuseToServe(strMessage);
}

// Opens, binds and arms one acceptor; false (with strError set) when a step fails.
static bool ListenOn(asio::io_context& io, const tcp::endpoint& endpoint, bool fIPv6, bool fV6Only,
                     SSL_CTX* ctx, bool fUseSSL, std::vector<std::shared_ptr<tcp::acceptor>>& vAcceptors,
                     bool& fV6OnlyFailed, std::string& strError) {
    try {
        auto acceptor = std::make_shared<tcp::acceptor>(io);
        acceptor->open(endpoint.protocol());
        KeepFromChildren(acceptor->native_handle());
        acceptor->set_option(tcp::acceptor::reuse_address(true));
        if (fIPv6) {
            boost::system::error_code v6_only_error;
            acceptor->set_option(asio::ip::v6_only(fV6Only), v6_only_error);
            fV6OnlyFailed = static_cast<bool>(v6_only_error);
        }
        acceptor->bind(endpoint);
        acceptor->listen(128);
        RPCListen(acceptor, ctx, fUseSSL);
        vAcceptors.push_back(acceptor);
        return true;
    } catch (const boost::system::system_error& e) {
        // The system's own words: what() would add the library's source location.
        strError = e.code().message();
        return false;
    }
}

void ThreadRPCServer2(void*) {
    OutputDebugStringF("ThreadRPCServer started\n");

    const std::string strUser = GetArg("-rpcuser", "");
    const std::string strPassword = GetArg("-rpcpassword", "");
    strRPCUserColonPass = strUser + ":" + strPassword;
    if (strPassword.empty() || strPassword == strUser) {
        RefuseWithoutPassword();
        return;
    }

    const bool fUseSSL = GetBoolArg("-rpcssl");
    TLSContextPtr ctx;
    if (fUseSSL)
        ctx = CreateServerTLSContext(DataDirPath(GetArg("-rpcsslcertificatechainfile", "server.cert")),
                                     DataDirPath(GetArg("-rpcsslprivatekeyfile", "server.pem")),
                                     GetArg("-rpcsslciphers", DEFAULT_RPC_SSL_CIPHERS));

    const bool fLoopbackMode = mapArgs.count("-rpcallowip") == 0;
    if (!fLoopbackMode && !fUseSSL)
        OutputDebugStringF("*** WARNING: -rpcallowip is set without -rpcssl: the RPC password, wallet "
                           "passphrases and private keys cross the network unencrypted. Use -rpcssl, or "
                           "keep RPC on this machine. ***\n");
    const unsigned short nPort =
        static_cast<unsigned short>(GetArg("-rpcport", (int64_t)DefaultRPCPort(GetBoolArg("-testnet"))));

    asio::io_context io;
    std::vector<std::shared_ptr<tcp::acceptor>> vAcceptors;
    std::string strErrorMessage;
    bool fV6OnlyFailed = false;
    std::string strError;

    const tcp::endpoint endpoint6(fLoopbackMode ? asio::ip::address(asio::ip::address_v6::loopback())
                                                : asio::ip::address(asio::ip::address_v6::any()),
                                  nPort);
    const bool fListening6 = ListenOn(io, endpoint6, true, fLoopbackMode, ctx.get(), fUseSSL, vAcceptors,
                                      fV6OnlyFailed, strError);
    if (!fListening6)
        strErrorMessage = strprintf(_("An error occurred while setting up the RPC port %u for listening on "
                                      "IPv6, falling back to IPv4: %s").c_str(),
                                    static_cast<unsigned int>(nPort), strError.c_str());
    bool fListening4 = false;
    if (!fListening6 || fLoopbackMode || fV6OnlyFailed) {
        const tcp::endpoint endpoint4(fLoopbackMode ? asio::ip::address(asio::ip::address_v4::loopback())
                                                    : asio::ip::address(asio::ip::address_v4::any()),
                                      nPort);
        bool fUnused = false;
        fListening4 = ListenOn(io, endpoint4, false, false, ctx.get(), fUseSSL, vAcceptors, fUnused, strError);
        if (!fListening4)
            strErrorMessage = strprintf(_("An error occurred while setting up the RPC port %u for listening "
                                          "on IPv4: %s").c_str(),
                                        static_cast<unsigned int>(nPort), strError.c_str());
    }
    if (!fListening6 && !fListening4) {
        RefuseToServe(strErrorMessage);
        return;
    }
    // One socket is enough to serve, but clients of the other address (the command-line
    // client connects to 127.0.0.1) are refused: the log says which one failed and why.
    if (!strErrorMessage.empty()) OutputDebugStringF("%s\n", strErrorMessage.c_str());

    {
        std::lock_guard<std::mutex> lock(csListener);
        pListenerIO = &io;
        listenerState = ListenerState::Listening;
        cvListener.notify_all();
    }
    while (!RPCStopRequested()) {
        if (io.run_one() == 0) break;  // stopped
    }
    {
        std::lock_guard<std::mutex> lock(csListener);
        pListenerIO = nullptr;
    }
    for (auto& acceptor : vAcceptors) {
        boost::system::error_code ignored;
        acceptor->close(ignored);
    }
    SetListenerState(ListenerState::Stopped);
    // The pending accepts' handlers still hold the acceptors; let them see the close.
    io.restart();
    io.poll();
}

void ThreadRPCServer(void* parg) {
    RenameThread("mosVantrel-rpclist");
    try {
        ThreadRPCServer2(parg);
        OutputDebugStringF("ThreadRPCServer exited\n");
    } catch (std::exception& e) {
        SetListenerState(ListenerState::GaveUp);
        // The report keeps the text as the node's warning; the node runs on without RPC.
        PrintExceptionContinue(&e, "ThreadRPCServer()");
    } catch (...) {
        SetListenerState(ListenerState::GaveUp);
        PrintExceptionContinue(nullptr, "ThreadRPCServer()");
    }
    std::lock_guard<std::mutex> lock(csListener);
    fListenerThreadRunning = false;
    cvListener.notify_all();
}

bool StartRPCThreads() {
    // A client that goes away while a TLS reply is written must not end the process.
    std::signal(SIGPIPE, SIG_IGN);
    {
        std::lock_guard<std::mutex> lock(csListener);
        if (fListenerThreadRunning) return true;
        fRPCStopping = false;
        fListenerThreadRunning = true;
        listenerState = ListenerState::Starting;
    }
    if (!NewThread(ThreadRPCServer, nullptr)) {
        std::lock_guard<std::mutex> lock(csListener);
        fListenerThreadRunning = false;
        listenerState = ListenerState::GaveUp;
        cvListener.notify_all();
        return false;
    }
    return true;
}

bool StartRPCThreadsForStartup(int nMilliseconds, std::string& strRefusal) {
    {
        std::lock_guard<std::mutex> lock(csListener);
        fStartupWaits = true;
        strStartupRefusal.clear();
    }
    const bool fStarted = StartRPCThreads();
    std::unique_lock<std::mutex> lock(csListener);
    if (fStarted)
        cvListener.wait_for(lock, std::chrono::milliseconds(nMilliseconds), [] {
            return listenerState != ListenerState::Starting && listenerState != ListenerState::NotStarted;
        });
    // From here a refusal that comes late is the listener's own to show.
    fStartupWaits = false;
    if (listenerState != ListenerState::Refused || strStartupRefusal.empty()) return true;
    strRefusal.swap(strStartupRefusal);
    lock.unlock();
    StopRPCThreads();
    return false;
}

void StopRPCThreads() {
    fRPCStopping = true;
    WakeWrongPasswordQueue();
    {
        std::lock_guard<std::mutex> lock(csHandlerRoom);
        cvHandlerRoom.notify_all();
    }
    {
        std::unique_lock<std::mutex> lock(csListener);
        if (pListenerIO != nullptr) pListenerIO->stop();
        cvListener.wait(lock, [] { return !fListenerThreadRunning; });
    }
    // Handlers notice the stop within one wait slice; one still running a command
    // finishes it first.
    while (RPCHandlerThreadCount() > 0) std::this_thread::sleep_for(std::chrono::milliseconds(20));
}
