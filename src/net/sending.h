// The message handler's per-peer sending step: keep-alive pings, the wallets' resends, the
// daily refresh of this node's own address, the queued addresses (trickle pass only), the
// queued inventory (transactions partly held back for the trickle pass) and the due
// "getdata" requests; a due request waits while the item is on its way from another peer
// still at work on what it was asked (CNode::AnswerComingUntil). Runs on the message
// handler thread with the peer's cs_vSendQueue held (try-locked by the caller); cs_main is
// only try-locked, since other threads take it before a peer's send lock; cs_vNodes and the
// other peers' request locks are taken inside it. Nothing here throws but the serialisation.
#pragma once

#include "support/uint256.h"

class CNode;

// Always true; does nothing while cs_main is busy or before the peer's "version".
bool SendMessages(CNode* pto, bool fSendTrickle);

// Salt of the choice of transactions announced outside the trickle pass; drawn once at first
// use while 0. Message handler thread only (tests may set it before sending).
extern uint256 hashTrickleSalt;
