// Starting and stopping the connection manager: the listening sockets, the table of
// thread counters that shutdown waits on, StartNode (the thread that starts every network
// thread; the stake minter is started by start-up beside it and joined by shutdown before
// the wallet goes, so StartNode only logs when staking is off) and StopNode (sets the shutdown flag, wakes the threads
// waiting for outbound slots, stops the RPC server through its hook, waits for the counted
// threads and writes "peers.dat" a last time). Every counted thread ends once fShutdown is
// set, so StopNode always returns. The counters are atomic; vhListenSocket is written by
// start-up before the socket handler starts and only read afterwards. Nothing throws.
#pragma once

#include <atomic>
#include <string>
#include <vector>

#include "net/netbase.h"
#include "support/netaddress.h"

// Slots of vnThreadsRunning: a thread raises its slot while it works and lowers it while it
// sleeps or waits, so that StopNode can tell when each counted thread is idle or gone.
enum ThreadSlot {
    THREAD_SOCKETHANDLER = 0,
    THREAD_OPENCONNECTIONS = 1,  // also every caller of OpenNetworkConnection around its connect
    THREAD_MESSAGEHANDLER = 2,
    THREAD_RPCLISTENER = 3,
    THREAD_UPNP = 4,  // reserved: no router ports are mapped
    THREAD_DNSSEED = 5,
    THREAD_ADDEDCONNECTIONS = 6,
    THREAD_DUMPADDRESS = 7,
    THREAD_RPCHANDLER = 8,  // one count per RPC handler thread
    THREAD_MINTER = 9,  // the stake minter, when it counts itself

    THREAD_MAX = 10,
};

extern std::atomic<int> vnThreadsRunning[THREAD_MAX];

// The common shape of a counted network thread: names the thread, raises its slot, runs the
// body, lowers the slot and logs "<pszName> exited\n". An exception lowers the slot and is
// reported as "<pszName>()" through PrintException, which passes it on; one that is no
// std::exception is reported that way only with fReportOthers, else passed on unreported.
// Memory refused to the thread's own loop is the exception: reported the same way, it asks
// for an ordered stop (a warning, the message box, StartShutdown) and the thread ends, so
// that the wallet and the index are flushed and closed instead of the process aborting.
void RunCountedThread(const char* pszThreadName, ThreadSlot slot, const char* pszName, void (*pfnBody)(void*),
                      void* parg, bool fReportOthers);

// The listening sockets opened by BindListenPort.
extern std::vector<SOCKET> vhListenSocket;

// Opens a non-blocking listening socket on addrBind (backlog 128) and, when the address is
// routable and discovery is on, adds it as an own address. On failure strError holds the
// text for the user and nothing is kept.
bool BindListenPort(const CService& addrBind, std::string& strError);

// Thread body started by start-up (argument ignored): starts every network thread.
void StartNode(void* parg);
// Stops the network threads (see the contract above); always returns true.
bool StopNode();

// This system maps no router ports.
void MapPort();

// The RPC server's stop: StopNode calls it before it waits for the counted threads, and it
// must return once the RPC listener and every RPC handler thread have ended (or are
// counted down in slots 3 and 8). Installed by the RPC server's start; none by default.
void SetRPCServerStopHook(void (*pfnStopRPC)());

// How long StopNode waits for the counted threads before it names those still running.
static const int STOPNODE_WAIT_SECONDS = 20;
