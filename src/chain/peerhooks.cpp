/*
 * Each function forwards its arguments to one pointer in a global table after testing it for null.
 * Nothing is queued, so a call made while its pointer is unset is lost.
 */
#include "chain/peerhooks.h"

// Its null initialisers are constants, so even a call from another file's static constructor finds
// null pointers.
ChainPeerHooks chainPeerHooks;

CNetAddr PeerAddress(const CNode* pnode) {
    // Without the hook all peers share one default address, so counts kept by address lump them
    // together.
    return chainPeerHooks.PeerAddress ? chainPeerHooks.PeerAddress(pnode) : CNetAddr();
}

void PeerMisbehaving(CNode* pnode, int nHowMuch) {
    if (chainPeerHooks.Misbehaving) chainPeerHooks.Misbehaving(pnode, nHowMuch);
}

void PeerPushGetBlocks(CNode* pnode, const CBlockIndex* pindexBegin, const uint256& hashEnd) {
    if (chainPeerHooks.PushGetBlocks) chainPeerHooks.PushGetBlocks(pnode, pindexBegin, hashEnd);
}

void PeerAskForBlock(CNode* pnode, const uint256& hash) {
    if (chainPeerHooks.AskForBlock) chainPeerHooks.AskForBlock(pnode, hash);
}

void AnnounceBestBlockToPeers(const uint256& hash, int nBlockEstimate) {
    if (chainPeerHooks.AnnounceBestBlock) chainPeerHooks.AnnounceBestBlock(hash, nBlockEstimate);
}

bool SendCheckpointToPeer(CNode* pnode, const CSyncCheckpoint& checkpoint) {
    return chainPeerHooks.SendCheckpoint && chainPeerHooks.SendCheckpoint(pnode, checkpoint);
}

void SendCheckpointToAllPeers(const CSyncCheckpoint& checkpoint) {
    if (chainPeerHooks.SendCheckpointToAll) chainPeerHooks.SendCheckpointToAll(checkpoint);
}

void RelayTransactionToPeers(const CTransaction& tx, const uint256& hash) {
    if (chainPeerHooks.RelayTransaction) chainPeerHooks.RelayTransaction(tx, hash);
}

void TopAlertWarning(int& nPriority, std::string& strStatusBar, std::string& strRPC) {
    // Without the hook the three references keep the caller's values, so set them before the call.
    if (chainPeerHooks.TopAlert) chainPeerHooks.TopAlert(nPriority, strStatusBar, strRPC);
}
