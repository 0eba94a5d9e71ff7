#include "net/pump.h"

#include <chrono>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <ios>
#include <map>

#include "chain/blockfile.h"
#include "chain/chainstate.h"
#include "net/addrman.h"
#include "net/msg_checkpoint.h"
#include "net/msg_handshake.h"
#include "net/msg_inventory.h"
#include "net/node.h"
#include "net/protocol.h"
#include "support/globals.h"
#include "support/logging.h"
#include "support/options.h"
#include "support/random.h"
#include "support/timedata.h"

const char* const kDispatchedCommands[16] = {
    "version", "verack", "addr",   "inv",        "getdata", "getblocks", "checkpoint", "getheaders",
    "tx",      "block",  "getaddr", "mempool", "checkorder", "reply",    "ping",       "alert",
};

namespace {

// The handler of each dispatched command, by its index in kDispatchedCommands.
MessageHandler vHandlers[16] = {
    ProcessVersionMessage, ProcessVerackMessage,  ProcessAddrMessage,       ProcessInvMessage,
    ProcessGetDataMessage, ProcessGetBlocksMessage, ProcessCheckpointMessage, ProcessGetHeadersMessage,
    ProcessTxMessage,      ProcessBlockMessage,   ProcessGetAddrMessage,    ProcessMempoolMessage,
    ProcessCheckOrderMessage, ProcessReplyMessage, ProcessPingMessage,     ProcessAlertMessage,
};

int CommandIndex(const std::string& strCommand) {
    for (int i = 0; i < 16; i++)
        if (strCommand == kDispatchedCommands[i]) return i;
    return -1;
}

// Commands after which an outbound peer's address counts as in use now.
bool MarksAddressConnected(const std::string& strCommand) {
    return strCommand == "version" || strCommand == "addr" || strCommand == "inv" || strCommand == "getdata" ||
           strCommand == "ping";
}

// The peer's share of the log, for the lines its message makes the handler log.
class PeerLogBudget final : public LogBudget {
public:
    explicit PeerLogBudget(CNode* pnodeIn) : pnode(pnodeIn) {}
    bool AdmitLine() override { return BadMessageReports::Admit(GetTime(), pnode->addrPeer, pnode->strPeerName); }
    bool HasRoom() const override { return BadMessageReports::HasRoom(GetTime(), pnode->addrPeer); }

private:
    CNode* pnode;
};

void LogStreamFailure(const std::string& strCommand, unsigned int nMessageSize, std::ios_base::failure& e) {
    if (strstr(e.what(), "end of data")) {
        // The peer's message was shorter than its own fields say.
        OutputDebugStringF("ProcessMessages(%s, %u bytes) : Exception '%s' caught, normally caused by a "
                           "message being shorter than its stated length\n",
                           strCommand.c_str(), nMessageSize, e.what());
    } else if (strstr(e.what(), "size too large")) {
        OutputDebugStringF("ProcessMessages(%s, %u bytes) : Exception '%s' caught\n", strCommand.c_str(), nMessageSize,
                           e.what());
    } else {
        PrintExceptionContinue(&e, "ProcessMessages()");
    }
}

}  // namespace

MessageHandler ReplaceMessageHandler(const std::string& strCommand, MessageHandler handler) {
    const int nIndex = CommandIndex(strCommand);
    if (nIndex < 0) return nullptr;
    MessageHandler previous = vHandlers[nIndex];
    vHandlers[nIndex] = handler;
    return previous;
}

bool ProcessMessage(CNode* pfrom, const std::string& strCommand, CDataStream& vRecv) {
    RandAddSeedPerfmon();
    if (fDebug) OutputDebugStringF("received: %s (%zu bytes)\n", strCommand.c_str(), (size_t)vRecv.size());

    // A test switch: ignores about one received message in N (all of them at 0 or 1).
    std::map<std::string, std::string>::const_iterator itDrop = mapArgs.find("-dropmessagestest");
    if (itDrop != mapArgs.end() &&
        GetRand(static_cast<uint64_t>(strtoll(itDrop->second.c_str(), nullptr, 10))) == 0) {
        OutputDebugStringF("dropmessagestest DROPPING RECV MESSAGE\n");
        return true;
    }

    // Nothing but "version" before "version", and "version" only once.
    if ((strCommand == "version") != (pfrom->nPeerVersion == 0)) {
        pfrom->Misbehaving(1);
        return false;
    }

    const int nIndex = CommandIndex(strCommand);
    if (nIndex >= 0 && vHandlers[nIndex]) {
        const HandlerResult result = vHandlers[nIndex](pfrom, vRecv);
        if (result == HandlerResult::EarlyTrue) return true;
        if (result == HandlerResult::EarlyFalse) return false;
    }

    if (pfrom->fOutboundConn && MarksAddressConnected(strCommand)) AddressCurrentlyConnected(pfrom->addrPeer);
    return true;
}

bool ProcessMessages(CNode* pfrom, int64_t nTurnMillis) {
    pfrom->fMoreToProcess = false;
    if (pfrom->fMarkedForDisconnect) return true;

    bool fResult = true;
    // The turn is timed on a clock that never steps.
    const std::chrono::steady_clock::time_point timeTurnStart = std::chrono::steady_clock::now();
    bool fTookOne = false;
    const unsigned int nSendLimit = SendBufferSize();
    // A download brings many blocks per pass; each is appended to the block files and
    // spends outputs read from them. Within the pass the files stay open instead of being
    // opened again for every block written and every block connected. Block files are only
    // ever removed at start-up, before any peer is served.
    ScopedBlockFileReads blockFiles;
    while (!pfrom->fMarkedForDisconnect) {
        // What is left of an earlier "getdata" comes before the peer's next message.
        if (!pfrom->vGetDataPending.empty() && pfrom->nSendSize < nSendLimit) {
            LOCK(cs_main);
            ProcessGetDataQueue(pfrom);
        }
        if (pfrom->vRecvQueue.empty() || !pfrom->vRecvQueue.front().IsComplete()) break;
        // A peer that does not read its replies gets no more of them. A block it sent is
        // taken all the same: it asks for no reply, and two nodes serving each other a batch
        // of blocks would otherwise each wait for the other to read first.
        const std::string strNext = pfrom->vRecvQueue.front().hdr.GetCommand();
        const bool fBlockNext = strNext == "block";
        if (!fBlockNext && (pfrom->nSendSize >= nSendLimit || !pfrom->vGetDataPending.empty())) break;
        // A "getblocks" is answered into the peer's inventory queue, which the limit above
        // does not weigh until the sending step has moved it to the send queue: the next one
        // waits until the sending step has taken the last answer. Taken one after another in
        // one turn, 20,000 of them (1.2 MB) queued 500 entries each and grew the node by
        // 390 MB.
        if (strNext == "getblocks" && pfrom->HasBlockInventoryQueued()) {
            pfrom->fMoreToProcess = true;
            break;
        }
        if (nTurnMillis > 0 && fTookOne &&
            std::chrono::steady_clock::now() - timeTurnStart >= std::chrono::milliseconds(nTurnMillis)) {
            pfrom->fMoreToProcess = true;
            break;
        }
        fTookOne = true;
        // Consumed from here on, even when it fails. Taken out of the queue first: a handler
        // that disconnects its peer empties the queue while the message is still being read.
        CNetMessage msg = std::move(pfrom->vRecvQueue.front());
        pfrom->vRecvQueue.pop_front();

        const CMessageHeader& hdr = msg.hdr;
        if (std::memcmp(hdr.pchMagic, pchMessageStart, sizeof(hdr.pchMagic)) != 0) {
            OutputDebugStringF("\n\nPROCESSMESSAGE: INVALID MESSAGESTART\n\n");
            fResult = false;
            break;
        }
        // Whether this message's failure lines are logged: asked once, when it turns out bad.
        int nReport = -1;
        auto Reported = [&] {
            if (nReport < 0) nReport = BadMessageReports::Admit(GetTime(), pfrom->addrPeer, pfrom->strPeerName) ? 1 : 0;
            return nReport == 1;
        };
        if (!hdr.IsValid()) {
            if (Reported())
                OutputDebugStringF("\n\nPROCESSMESSAGE: ERRORS IN HEADER %s\n\n\n", hdr.GetCommand().c_str());
            continue;
        }
        const std::string strCommand = hdr.GetCommand();
        const unsigned int nMessageSize = hdr.nMessageSize;

        CDataStream& vRecv = msg.ssPayload;
        const unsigned int nChecksum = MessageChecksum(vRecv.empty() ? nullptr : &vRecv[0], vRecv.size());
        if (nChecksum != hdr.nChecksum) {
            if (Reported())
                OutputDebugStringF("ProcessMessages(%s, %u bytes) : CHECKSUM ERROR nChecksum=%08x hdr.nChecksum=%08x\n",
                               strCommand.c_str(), nMessageSize, nChecksum, hdr.nChecksum);
            continue;
        }

        bool fRet = false;
        // The handler's view of when this message arrived, for this call only, whichever
        // way the call ends.
        struct ArrivalOfHandledMessage {
            CNode* pnode;
            ~ArrivalOfHandledMessage() { pnode->nTimeMessageArrived = 0; }
        } arrival{pfrom};
        pfrom->nTimeMessageArrived = msg.nTimeArrived;
        try {
            {
                // Also keeps a stream failure's stack trace out once the peer's share is used.
                PeerLogBudget budget(pfrom);
                ScopedLogBudget scopedBudget(&budget);
                // The window and RPC calls wait for cs_main while a download holds it for
                // one block after another.
                LetSleepingWaitersIn(cs_main);
                LOCK(cs_main);
                fRet = ProcessMessage(pfrom, strCommand, vRecv);
            }
            if (fShutdown) break;
        } catch (std::ios_base::failure& e) {
            if (Reported()) LogStreamFailure(strCommand, nMessageSize, e);
        } catch (std::exception& e) {
            if (Reported()) PrintExceptionContinue(&e, "ProcessMessages()");
        } catch (...) {
            if (Reported()) PrintExceptionContinue(nullptr, "ProcessMessages()");
        }

        if (!fRet && Reported())
            OutputDebugStringF("ProcessMessage(%s, %u bytes) FAILED\n", strCommand.c_str(), nMessageSize);
    }
    return fResult;
}
