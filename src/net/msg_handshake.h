// Handlers of the handshake, address and keep-alive messages: "version", "verack", "addr",
// "getaddr" and "ping". They run on the message handler thread with cs_main held (the pump
// takes it); "addr" takes cs_vNodes around the relay choice of one entry, "version" takes
// cs_mapAlerts and then, apart, the sync-checkpoint lock. A payload that ends early throws
// out of the handler to the pump.
#pragma once

#include "net/protocol.h"
#include "net/pump.h"

class CNode;

HandlerResult ProcessVersionMessage(CNode* pfrom, CDataStream& vRecv);
HandlerResult ProcessVerackMessage(CNode* pfrom, CDataStream& vRecv);
HandlerResult ProcessAddrMessage(CNode* pfrom, CDataStream& vRecv);
HandlerResult ProcessGetAddrMessage(CNode* pfrom, CDataStream& vRecv);
HandlerResult ProcessPingMessage(CNode* pfrom, CDataStream& vRecv);

// This node's address as last reported by a routable peer (getinfo shows it); cs_main.
extern CAddress addrSeenByPeer;
// Days an address may be old to be given out in answer to "getaddr" (-addrlifespan).
extern int nNodeLifespan;
// Peers with more blocks than this node that were asked for blocks right after their
// handshake; later peers are asked only while no such peer was, or while they are the only
// connection. Message handler thread only.
extern int nAskedForBlocks;
