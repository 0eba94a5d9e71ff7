// What the chain asks of its peers: penalties, block requests, block, checkpoint and
// transaction announcements, and the alert that outranks the chain's own warnings. The
// chain holds a peer only as the CNode pointer the message handler passed in and never
// looks inside it. The network's functions stand behind these hooks; node/ fills them in
// once at start-up (ConnectLayerHooks) before any thread runs, and never changes them
// afterwards, so reading them needs no lock. An unset hook does nothing (a chain without
// a network keeps to itself); each call takes the locks the network's side takes.
#pragma once

#include <string>

#include "support/netaddress.h"
#include "support/uint256.h"

class CBlockIndex;
class CNode;
class CSyncCheckpoint;
class CTransaction;

struct ChainPeerHooks {
    CNetAddr (*PeerAddress)(const CNode* pnode) = nullptr;
    void (*Misbehaving)(CNode* pnode, int nHowMuch) = nullptr;
    void (*PushGetBlocks)(CNode* pnode, const CBlockIndex* pindexBegin, const uint256& hashEnd) = nullptr;
    void (*AskForBlock)(CNode* pnode, const uint256& hash) = nullptr;
    // Every peer whose start height is within 2,000 blocks of ours (nBlockEstimate for a
    // peer that gave none) is told of the new best block.
    void (*AnnounceBestBlock)(const uint256& hash, int nBlockEstimate) = nullptr;
    bool (*SendCheckpoint)(CNode* pnode, const CSyncCheckpoint& checkpoint) = nullptr;
    void (*SendCheckpointToAll)(const CSyncCheckpoint& checkpoint) = nullptr;
    void (*RelayTransaction)(const CTransaction& tx, const uint256& hash) = nullptr;
    // Raises nPriority and sets the texts when an alert that applies to this node
    // outranks the priority given.
    void (*TopAlert)(int& nPriority, std::string& strStatusBar, std::string& strRPC) = nullptr;
};

// Filled in by node/ at start-up; read everywhere through the functions below.
extern ChainPeerHooks chainPeerHooks;

// The address a peer's orphan blocks are counted under; the unroutable address for none.
CNetAddr PeerAddress(const CNode* pnode);
void PeerMisbehaving(CNode* pnode, int nHowMuch);
void PeerPushGetBlocks(CNode* pnode, const CBlockIndex* pindexBegin, const uint256& hashEnd);
void PeerAskForBlock(CNode* pnode, const uint256& hash);
void AnnounceBestBlockToPeers(const uint256& hash, int nBlockEstimate);
// False when the peer has it already (or no network stands behind the hook).
bool SendCheckpointToPeer(CNode* pnode, const CSyncCheckpoint& checkpoint);
void SendCheckpointToAllPeers(const CSyncCheckpoint& checkpoint);
// Announces a transaction to every peer and keeps its bytes for those that ask.
void RelayTransactionToPeers(const CTransaction& tx, const uint256& hash);
void TopAlertWarning(int& nPriority, std::string& strStatusBar, std::string& strRPC);
