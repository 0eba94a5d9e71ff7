#include "net/chainhooks.h"

#include <string>

#include "chain/chainstate.h"
#include "chain/peerhooks.h"
#include "chain/syncpoint.h"
#include "net/alert.h"
#include "net/netwake.h"
#include "net/node.h"
#include "net/protocol.h"
#include "net/relay.h"
#include "support/sync.h"

namespace {

void AnnounceBestBlock(const uint256& hash, int nBlockEstimate) {
    {
        LOCK(cs_vNodes);
        for (CNode* pnode : vNodes) {
            // Peers still far below us are downloading and would only queue the announcement.
            int nThreshold = pnode->nPeerStartHeight != -1 ? pnode->nPeerStartHeight - 2000 : nBlockEstimate;
            if (nBestHeight > nThreshold) pnode->PushInventory(CInv(MSG_BLOCK, hash));
        }
    }
    // A block made here (by the minter or submitted over RPC) goes out in the next sending
    // step, not after the message handler's timed wait. (A received block is announced on
    // the message handler's own thread, where the wake-up only ends its next wait early.)
    WakeMessageHandler();
}

bool SendCheckpoint(CNode* pnode, const CSyncCheckpoint& checkpoint) {
    if (pnode->hashLastCheckpointSent == checkpoint.hashCheckpoint) return false;
    pnode->hashLastCheckpointSent = checkpoint.hashCheckpoint;
    pnode->PushMessage("checkpoint", checkpoint);
    return true;
}

void SendCheckpointToAll(const CSyncCheckpoint& checkpoint) {
    LOCK(cs_vNodes);
    for (CNode* pnode : vNodes) SendCheckpoint(pnode, checkpoint);
}

void TopAlert(int& nPriority, std::string& strStatusBar, std::string& strRPC) {
    LOCK(cs_mapAlerts);
    for (const auto& item : mapAlerts) {
        const CAlert& alert = item.second;
        if (alert.AppliesToMe() && alert.nPriority > nPriority) {
            nPriority = alert.nPriority;
            strStatusBar = alert.strStatusBar;
            if (alert.nPriority > 1000) strRPC = alert.strStatusBar;
        }
    }
}

}  // namespace

void RegisterChainPeerHooks() {
    chainPeerHooks.PeerAddress = [](const CNode* pnode) -> CNetAddr { return pnode->addrPeer; };
    chainPeerHooks.Misbehaving = [](CNode* pnode, int nHowMuch) { pnode->Misbehaving(nHowMuch); };
    chainPeerHooks.PushGetBlocks = [](CNode* pnode, const CBlockIndex* pindexBegin, const uint256& hashEnd) {
        pnode->PushGetBlocks(pindexBegin, hashEnd);
    };
    chainPeerHooks.AskForBlock = [](CNode* pnode, const uint256& hash) { pnode->AskFor(CInv(MSG_BLOCK, hash)); };
    chainPeerHooks.AnnounceBestBlock = AnnounceBestBlock;
    chainPeerHooks.SendCheckpoint = SendCheckpoint;
    chainPeerHooks.SendCheckpointToAll = SendCheckpointToAll;
    chainPeerHooks.RelayTransaction = [](const CTransaction& tx, const uint256& hash) { RelayTransaction(tx, hash); };
    chainPeerHooks.TopAlert = TopAlert;
}
