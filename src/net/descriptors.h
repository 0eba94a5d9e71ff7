// The process's descriptors, shared between peers and the node's own files. Every peer holds
// a socket; the index, the wallet's database environment, the block files, the log, the
// listening sockets and the RPC clients need descriptors of their own, and a node whose peers
// took the last one fails to write a block or the index. Start-up calls
// LimitConnectionsToDescriptors once, before the databases open; from then on MaxConnections
// never exceeds what the limit leaves for peers, and InboundDescriptorAllowed refuses an
// inbound socket that would eat into the node's own share. Thread-safe; nothing here throws.
#pragma once

#include <cstdint>

// Descriptors kept from peers for the node's own use: the index (its log, manifest, lock and
// the tables it compacts), the wallet's database environment, the block files being read and
// written, debug.log, the listening sockets, the wake-ups, notification commands, name
// lookups and the RPC clients of a busy script; a loaded node uses some thirty of them.
static const int64_t DESCRIPTORS_FOR_OWN_USE = 100;
// An inbound socket numbered this close to the limit is closed at once: descriptors are
// handed out lowest first, so every one below it is in use, whoever took them.
static const int64_t DESCRIPTORS_INBOUND_HEADROOM = 50;

// What start-up makes of a descriptor limit: the soft limit to set (raised towards the hard
// limit as far as the connections and the node's own share need) and the connections the
// limit then leaves room for. Limits of RLIM_INFINITY come as a negative number.
struct DescriptorPlan {
    int64_t nSoftLimit;      // the soft limit to set; unchanged when it suffices or cannot grow
    int64_t nMaxConnections; // at most nWanted; 0 when the limit leaves nothing for peers
};
DescriptorPlan PlanDescriptors(int64_t nSoft, int64_t nHard, int64_t nWanted);

// Reads -maxconnections and the process's descriptor limit, raises the soft limit when that
// is needed and allowed, and caps MaxConnections to what the limit leaves, with a log line
// when the cap is below what -maxconnections asked for. Returns the cap.
int64_t LimitConnectionsToDescriptors();

// -maxconnections (default 125), read on every use, never above the cap start-up set.
int64_t MaxConnections();

// False for an accepted socket whose descriptor number lies within
// DESCRIPTORS_INBOUND_HEADROOM of the limit start-up saw (always true before start-up).
bool InboundDescriptorAllowed(int fd);

// Forgets the cap and the limit, for tests.
void ResetDescriptorLimitsForTests();
