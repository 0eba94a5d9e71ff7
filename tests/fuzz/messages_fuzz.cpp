// The payload of every P2P command, handled as the pump hands it over: one peer sends a
// sequence of messages to a node that holds only its genesis block. A handler either
// returns or throws the stream's failure for a payload shorter than its fields; nothing
// else escapes, the ban score never goes down, the orphan pool stays within its bound, and
// what a handler leaves for later ("getdata" items) is served by the queue without throwing.
// A handler may also throw std::out_of_range where it names an inventory entry of unknown
// type in a log line; the pump catches that like the stream's failure.
// The send buffer is small (-maxsendbuffer=1: 1000 bytes), so that requests overflow it.
// Layout: a flags byte (bit 0: the peer has already finished its handshake; bits 2 and 3:
// -debug and -debugnet), then messages, each a command byte (its low 7 bits an index into
// the dispatched commands, past the end an unknown command; its high bit: the peer then
// reads everything it was sent), a two-byte payload length and the payload.
#include <ios>
#include <stdexcept>

#include "chain/chainstate.h"
#include "chain/loadindex.h"
#include "chain/mempool.h"
#include "chain/orphantx.h"
#include "fuzz.h"
#include "fuzz_fixtures.h"
#include "net/msg_inventory.h"
#include "net/node.h"
#include "net/pump.h"
#include "support/logging.h"
#include "support/options.h"
#include "support/sync.h"
#include "support/version.h"

static void StartFreshNode() {
    ForgetChainStateAndFiles();
    FUZZ_ASSERT(LoadBlockIndex(true));
    FUZZ_ASSERT(mapBlockIndex.size() == 1 && nBestHeight == 0);
}

static void InitMessages() {
    FuzzUseTestNetwork();
    mapArgs["-maxsendbuffer"] = std::string(1, '1');
    StartFreshNode();
    ForgetChainStateAtExit();
}

// What the previous input left in the node's shared state goes, so inputs do not affect
// each other.
static void ForgetPeerEffects() {
    LOCK(cs_main);
    mempool.clear();
    LimitOrphanTxSize(0);
    mapAlreadyAskedFor.clear();
    {
        LOCK(CNode::cs_setBanned);
        CNode::setBanned.clear();
    }
}

FUZZ_TARGET_INIT(messages, InitMessages) {
    FuzzInput input(data, size);
    const uint8_t nFlags = input.Byte();

    CNode peer(CService(), "fuzz", true);
    if (nFlags & 1) {
        peer.nPeerVersion = PROTOCOL_VERSION;
        peer.fHandshakeDone = true;
    }
    fDebug = nFlags & 4;
    fDebugNet = nFlags & 8;

    const size_t nCommands = sizeof(kDispatchedCommands) / sizeof(kDispatchedCommands[0]);
    while (!input.Empty() && !peer.fMarkedForDisconnect) {
        const uint8_t nCommandByte = input.Byte();
        const size_t nIndex = nCommandByte & 0x7f;
        const bool fPeerReads = nCommandByte & 0x80;
        const std::string strCommand = nIndex < nCommands ? kDispatchedCommands[nIndex] : "unknowncmd";
        const uint16_t nLength = input.Integral<uint16_t>();
        const std::vector<unsigned char> vchPayload = input.Bytes(nLength);
        CDataStream vRecv(vchPayload, SERIAL_NETWORK, PROTOCOL_VERSION);

        const int nBanScoreBefore = peer.nBanScore;
        {
            LOCK2(cs_main, peer.cs_vRecvQueue);
            try {
                ProcessMessage(&peer, strCommand, vRecv);
            } catch (const std::ios_base::failure&) {
                // A payload shorter than its own fields, or a size prefix past the limit.
            } catch (const std::out_of_range& e) {
                FUZZ_ASSERT(std::string(e.what()).rfind("CInv::GetCommand()", 0) == 0);
            }
            if (fPeerReads) {
                LOCK(peer.cs_vSendQueue);
                peer.vSendQueue.clear();
                peer.nSendSize = 0;
                peer.nSendOffset = 0;
            }
            // The pump serves what is left outside its handler's try: this must not throw.
            ProcessGetDataQueue(&peer);
            FUZZ_ASSERT(peer.nBanScore >= nBanScoreBefore);
            FUZZ_ASSERT(mapOrphanTransactions.size() <= MAX_ORPHAN_TRANSACTIONS);
        }
    }

    fDebug = fDebugNet = false;
    ForgetPeerEffects();
    bool fChainChanged = false;
    {
        LOCK(cs_main);
        FUZZ_ASSERT(pindexBest != nullptr && nBestHeight == pindexBest->nHeight);
        fChainChanged = mapBlockIndex.size() != 1 || !mapOrphanBlocks.empty();
    }
    if (fChainChanged) StartFreshNode();
}
