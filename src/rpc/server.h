// The RPC server: a listener thread accepting TCP connections on -rpcport (TLS with
// -rpcssl), refusing clients that neither are loopback nor match an -rpcallowip pattern,
// and one handler thread per accepted connection that reads HTTP requests, checks the
// Basic credentials before it reads a body, runs single calls and batches through
// tableRPC and writes the replies, keeping the connection open when asked.
// Bounds: at most nRPCMaxConnections connections are served at once, a connection taking
// its slot with its first authorised head; when all are taken, the served connection that
// has waited for its client the longest (between requests first, else within a body) is
// closed for an authorised newcomer, and only a server whose every slot runs a call
// answers 503. Until its first authorised head a connection is one of at most
// nRPCMaxUnauthenticated, the oldest of which is evicted when a new one comes, and must have
// sent that head within nRPCFirstHeadTimeoutSeconds of its accept, so that clients without
// the password cannot crowd out those with it. A connection that sends nothing for
// nRPCIdleTimeoutSeconds (between requests or within one) is closed, and a body must
// arrive within that time and a second per 64 KiB beyond the first. Wrong passwords (when
// the password is short) are answered one after the other, 250 ms each; a waiting one ends
// at once when evicted, closed by its client or stopped. Handler threads never outnumber
// the connections kept (nRPCMaxConnections + nRPCMaxUnauthenticated): the listener waits for
// one to end before it starts another.
// The listener's state is guarded by its own mutex, the slots by another, the handler
// count by cs_THREAD_RPCHANDLER. Nothing here throws to its callers.
#pragma once

#include <atomic>
#include <string>
#include <string_view>

#include <boost/asio/ip/address.hpp>

#include "rpc/json.h"
#include "support/sync.h"

class AcceptedConnection;
class JSONRequest;

// Starts the listener thread (start-up does this with -server). False when no thread
// could be made.
bool StartRPCThreads();
// Stops listening, releases every handler waiting on an idle connection and waits until
// the listener and all handler threads have ended. Safe to call when nothing runs.
void StopRPCThreads();
// Blocks until the listener has either listened or given up (at most nMilliseconds).
bool WaitForRPCListener(int nMilliseconds);
// StartRPCThreads for start-up, which waits (at most nMilliseconds) until the listener
// listens or gives up. When it refuses to serve (no usable -rpcpassword, no socket on
// -rpcport), it shows nothing and asks for no shutdown: its message is returned in
// strRefusal for the caller to show, the listener has ended, and the result is false. True
// otherwise: listening, failed in another way (the node runs on without RPC), or still
// starting when the wait ran out.
bool StartRPCThreadsForStartup(int nMilliseconds, std::string& strRefusal);

// Loopback clients always; other addresses when their text matches an -rpcallowip
// pattern. Only IPv4-mapped IPv6 addresses are read as the IPv4 address they carry.
bool ClientAllowed(const boost::asio::ip::address& address);

// The reply's text to a request's body (one request object or a batch array), as a handler
// thread answers it: each object's method line logged, its command run. When it returns
// or throws, valRequest holds the parsed body and, for one object, jreq its fields and
// result its command's result: the caller wipes both (they may carry a passphrase).
// Throws what the handler sends back as an error: the error object of a body that does
// not parse or of a failing command (-32700 "Parse error", "Top-level object parse error",
// the command's own), or the std::exception a command let out.
std::string JSONRPCExecRequest(std::string_view strRequest, Value& valRequest, JSONRequest& jreq, Value& result);

void ThreadRPCServer(void* parg);
void ThreadRPCServer2(void* parg);
void ThreadRPCServer3(void* parg);

// Limits of the server; constants of the program, changed only by tests before start.
extern int nRPCMaxConnections;           // 64
extern int nRPCMaxUnauthenticated;       // 128
extern int nRPCIdleTimeoutSeconds;       // 30
extern int nRPCFirstHeadTimeoutSeconds;  // 5
// The count of running handler threads.
extern CCriticalSection cs_THREAD_RPCHANDLER;
int RPCHandlerThreadCount();
