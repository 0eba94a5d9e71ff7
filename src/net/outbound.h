// Outbound connections: the connection opener (the fixed -connect list, or addresses from
// the address manager while outbound slots are free), the opener of the -addnode entries,
// the one-shot queue of names to connect to once for addresses, and the functions that find
// peers and open connections. semOutbound bounds the outbound connections; each outbound
// node keeps its unit until the socket handler removes it. FindNode takes cs_vNodes for its
// search only; ConnectNode holds no lock while it connects (up to nConnectTimeout ms);
// vOneShots is guarded by cs_vOneShots. The threads return when fShutdown is seen.
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "net/protocol.h"
#include "net/semaphore.h"
#include "support/netaddress.h"
#include "support/sync.h"

class CNode;

// The default peer port: 56740, or 46740 on the test network.
unsigned short GetDefaultPort();

void AddOneShot(const std::string& strDest);
// Opens one queued one-shot connection if a slot is free (the name is dropped otherwise);
// a failed one goes back to the end of the queue.
void ProcessOneShot();

CNode* FindNode(const CNetAddr& ip);
CNode* FindNode(const std::string& strName);
CNode* FindNode(const CService& addr);

// Opens and registers an outbound node (one reference taken for the caller's use); with a
// name the name is resolved (or handed to the name proxy). Null on failure, own addresses
// and, without a name, returns the existing node for an address already connected.
CNode* ConnectNode(CAddress addrConnect, const char* pszDest = nullptr);
// True when a connection now exists; refuses own, banned and already connected addresses.
// The grant's unit, if any, goes with the new connection.
bool OpenNetworkConnection(const CAddress& addrConnect, CSemaphoreGrant* grantOutbound = nullptr,
                           const char* strDest = nullptr, bool fOneShot = false);

// The opener's decisions, callable on their own (tests drive them without the thread's
// waits). The bias the opener gives Select: 10 + 10 * min(outbound peers, 8).
int OutboundSelectBias(int nOutbound);
// Pass n over the -connect list pauses min(n, 10) times 500 ms after each value.
int ConnectListPauseSteps(int64_t nPass);
// Adds the network group of every peer that is not inbound to setGroups (cs_vNodes);
// returns their number.
int OutboundGroups(std::set<std::vector<unsigned char>>& setGroups);
// The address to connect to next, or an invalid one: up to 100 tries of select(bias). An
// invalid, local or already connected group's address ends the search; limited networks
// are skipped; an address attempted less than 600 s before nNow only from the 30th try,
// a non-default port only from the 50th.
CAddress ChooseOutboundAddress(const std::function<CAddress(int nBias)>& select, int nOutbound,
                               const std::set<std::vector<unsigned char>>& setConnectedGroups, int64_t nNow);

void ThreadOpenConnections(void* parg);
void ThreadOpenConnections2(void* parg);
void ThreadOpenAddedConnections(void* parg);
void ThreadOpenAddedConnections2(void* parg);

// Outbound slots, created by StartNode with min(-maxconnections, 50) units.
extern CSemaphore* semOutbound;
// Names waiting for a one-shot connection; cs_vOneShots.
extern std::deque<std::string> vOneShots;
extern CCriticalSection cs_vOneShots;
