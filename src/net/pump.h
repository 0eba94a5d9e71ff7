// The message pump: turns a peer's complete received messages into handler calls. Both
// functions run on the message handler thread only. ProcessMessages is called with the
// peer's cs_vRecvQueue held; it takes cs_main around each single ProcessMessage call, so
// other threads may take cs_main between two messages. Handlers read their payload field by
// field; a payload that ends early throws the stream's failure out of the handler, which
// the pump catches, logs and counts as a failed message. Nothing escapes ProcessMessages.
#pragma once

#include <cstdint>
#include <string>

#include "support/streams.h"

class CNode;

// What a handler tells the dispatcher: it completed normally (the closing step runs, the
// result is true), or it returned early with true or with false (no closing step).
enum class HandlerResult {
    Completed,
    EarlyTrue,
    EarlyFalse,
};

// A handler of one command: the sending peer and its payload stream. Caller holds cs_main.
typedef HandlerResult (*MessageHandler)(CNode* pfrom, CDataStream& vRecv);

// Processes the peer's complete messages in arrival order, stopping at the first
// incomplete one and while the peer's send queue is at its limit; during each handler call
// pfrom->nTimeMessageArrived tells when that message arrived. With nTurnMillis above 0 it
// also stops once its messages took that long (after one message at least), and sets
// pfrom->fMoreToProcess: the message thread serves the other peers before this one's next
// turn. False only when a message carried a foreign network magic; the caller then
// disconnects the peer.
bool ProcessMessages(CNode* pfrom, int64_t nTurnMillis = 0);

// The message thread's turn per peer. Taken whole, one peer's queue of messages that cost
// the peer nothing but cost the node work (addresses to file, checkpoint signatures to
// check) held every other peer back: eight peers on home connections (330 KB/s each) kept
// an honest peer's ping waiting 11 s.
static const int64_t PEER_TURN_MILLIS = 20;

// Handles one message; true when it was handled or ignored, false when it was refused.
// Caller holds cs_main.
bool ProcessMessage(CNode* pfrom, const std::string& strCommand, CDataStream& vRecv);

// The commands the dispatcher knows, in the order it tests them.
extern const char* const kDispatchedCommands[16];

// Replaces the handler of a known command and returns the previous one (null for a
// command the dispatcher does not know, which keeps being ignored). For tests that need a
// handler to fail in a particular way.
MessageHandler ReplaceMessageHandler(const std::string& strCommand, MessageHandler handler);
