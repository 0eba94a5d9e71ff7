// The two threads that move every peer's traffic. The socket handler owns the sockets: in
// one poll loop it removes and deletes disconnected peers, accepts inbound connections,
// reads bytes into each peer's receive queue, writes each peer's send queue and marks idle
// peers for disconnection; its poll also watches the socket wake-up (net/netwake.h), raised
// when a message is queued, so it never sleeps a fixed time. The message handler runs, for
// each peer, the message pump (ProcessMessages) and the sending step (SendMessages), then
// waits up to 100 ms: a complete received message, output drained below the send buffer
// size or a new best block to announce wakes it at once.
// Both take cs_vNodes only to copy the peer list, adjust references and register or remove
// nodes; a peer's locks are only ever try-locked, so a busy peer is skipped for one pass.
// A node is deleted only by the socket handler, once it left vNodes, nobody holds a
// reference and all its locks are free. poll has no limit on descriptor numbers, so any
// -maxconnections is served safely. Both bodies return when fShutdown is seen.
#pragma once

// Connection limits when -maxconnections is not given, and the most outbound connections
// (inbound peers get -maxconnections minus this). Both threads read -maxconnections through
// MaxConnections (net/descriptors.h), which keeps it within the descriptor limit; an inbound
// socket too close to that limit is closed at once, as one past -maxconnections is.
static const int DEFAULT_MAX_CONNECTIONS = 125;
static const int MAX_OUTBOUND_CONNECTIONS = 50;

// Idle limits of a connection, in seconds.
static const int CONNECT_SILENCE_LIMIT = 60;
static const int CONNECT_INACTIVITY_LIMIT = 90 * 60;
// How long the listening sockets rest after the system refused an accept for want of
// descriptors or memory, in milliseconds: the waiting connection keeps them readable.
static const int ACCEPT_PAUSE_MILLIS = 1000;
// How long a peer's reading may stay held back by a full receive queue of answers to this
// node's requests before it is cut off as a flood, in seconds.
static const int RECV_PAUSE_LIMIT = 60;

class CNode;

// The per-peer steps of one pass, called by the threads and by tests (which thus do not
// depend on how the threads wait). Each try-locks the node's queues it uses and skips
// what is busy.
// Socket handler: reads what the socket has. A peer whose receive queue passed the flood
// limit (-maxreceivebuffer) with data this node did not ask for is disconnected; one whose
// queue is full of answers to this node's requests is not read (fRecvPaused) until the
// message handler drained it, for at most RECV_PAUSE_LIMIT. A peer that closed its end is
// closed at once ("socket closed"). False when it did nothing (the queue was busy, and the
// read is then put off, the reading is held back, or no bytes came).
bool ReceiveFromNode(CNode* pnode);
// Socket handler: marks peers that stay silent after connecting or whose traffic stopped;
// "socket not sending" needs both the last send and the last empty send queue 90 minutes back.
// A peer whose reading was held back longer than RECV_PAUSE_LIMIT is disconnected as a flood.
void CheckInactivity(CNode* pnode);
// Message handler: a peer marked for disconnection gets nothing; otherwise its received
// messages are processed and then its sending step runs (fTrickle: this pass's trickle peer).
// True when a queue was busy and the peer is to be tried again soon.
bool HandleNodeMessages(CNode* pnode, bool fTrickle);

void ThreadSocketHandler(void* parg);
void ThreadSocketHandler2(void* parg);
void ThreadMessageHandler(void* parg);
void ThreadMessageHandler2(void* parg);
