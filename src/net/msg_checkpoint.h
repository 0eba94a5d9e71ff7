// Handlers of the checkpoint, alert and order messages: "checkpoint" and "alert" (signed
// by the network's central keys, checked, adopted and passed on once per peer),
// "checkorder" (a script to pay to, from the main wallet, one key per peer address) and
// "reply". All run with cs_main held; the relays take cs_vNodes, "checkorder" the wallet's
// locks inside its key request. Truncated payloads throw out to the pump.
#pragma once

#include <map>

#include "crypto/key.h"
#include "net/pump.h"
#include "support/netaddress.h"

class CNode;

HandlerResult ProcessCheckpointMessage(CNode* pfrom, CDataStream& vRecv);
HandlerResult ProcessAlertMessage(CNode* pfrom, CDataStream& vRecv);
HandlerResult ProcessCheckOrderMessage(CNode* pfrom, CDataStream& vRecv);
HandlerResult ProcessReplyMessage(CNode* pfrom, CDataStream& vRecv);

// Peer addresses (without port) that asked for orders and the key each was given. Bounded:
// once full, new addresses are told that orders are not accepted. cs_main.
static const size_t MAX_ORDER_ADDRESSES = 1000;
extern std::map<CNetAddr, CPubKey> mapReuseKey;
