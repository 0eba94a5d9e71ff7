// Handlers of the inventory, block and transaction messages: "inv", "getdata",
// "getblocks", "getheaders", "tx", "block" and "mempool", and AlreadyHave, which decides
// whether an announced item is worth asking for. All run with cs_main held; "getdata" takes
// cs_mapRelay and then, apart, the memory pool's lock. A "getdata" is served only while the
// peer's send queue is below its limit; the rest waits in vGetDataPending, which the pump
// serves before the peer's next message. Truncated payloads throw out to the pump.
#pragma once

#include "net/protocol.h"
#include "net/pump.h"

class CNode;
class CTxDB;

// Whether the item needs no request: a pooled, orphan or indexed transaction, a known or
// orphan block, or an item of another type. Caller holds cs_main.
bool AlreadyHave(CTxDB& txdb, const CInv& inv);

// Serves the pending "getdata" items of pfrom while its send queue has room. Caller holds
// cs_main and pfrom's cs_vRecvQueue.
void ProcessGetDataQueue(CNode* pfrom);

HandlerResult ProcessInvMessage(CNode* pfrom, CDataStream& vRecv);
HandlerResult ProcessGetDataMessage(CNode* pfrom, CDataStream& vRecv);
HandlerResult ProcessGetBlocksMessage(CNode* pfrom, CDataStream& vRecv);
HandlerResult ProcessGetHeadersMessage(CNode* pfrom, CDataStream& vRecv);
HandlerResult ProcessTxMessage(CNode* pfrom, CDataStream& vRecv);
HandlerResult ProcessBlockMessage(CNode* pfrom, CDataStream& vRecv);
HandlerResult ProcessMempoolMessage(CNode* pfrom, CDataStream& vRecv);

// Largest number of entries a received "inv" or "getdata" may carry.
static const unsigned int MAX_INV_SZ = 50000;
