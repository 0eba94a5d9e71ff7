// The two threads that move every peer's traffic. The socket handler owns the sockets: in
// one poll loop it removes and deletes disconnected peers, accepts inbound connections,
// reads bytes into each peer's receive queue, writes each peer's send queue and marks idle
// peers for disconnection; its poll also watches the socket wake-up (net/netwake.h), raised
// when a message is queued, so it never sleeps a fixed time. The message handler runs, every
// 100 ms and for each peer, the message pump (ProcessMessages) and the sending step
// (SendMessages).
// Both take cs_vNodes only to copy the peer list, adjust references and register or remove
// nodes; a peer's locks are only ever try-locked, so a busy peer is skipped for one pass.
// A node is deleted only by the socket handler, once it left vNodes, nobody holds a
// reference and all its locks are free. poll has no limit on descriptor numbers, so any
// -maxconnections is served safely. Both bodies return when fShutdown is seen.
#pragma once

// Connection limits when -maxconnections is not given, and the most outbound connections
// (inbound peers get -maxconnections minus this).
static const int DEFAULT_MAX_CONNECTIONS = 125;
static const int MAX_OUTBOUND_CONNECTIONS = 50;

// Idle limits of a connection, in seconds.
static const int CONNECT_SILENCE_LIMIT = 60;
static const int CONNECT_INACTIVITY_LIMIT = 90 * 60;

void ThreadSocketHandler(void* parg);
void ThreadSocketHandler2(void* parg);
void ThreadMessageHandler(void* parg);
void ThreadMessageHandler2(void* parg);
