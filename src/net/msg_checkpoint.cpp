#include "net/msg_checkpoint.h"

#include <string>

#include "chain/chainstate.h"
#include "chain/syncpoint.h"
#include "chain/walletregistry.h"
#include "crypto/key.h"
#include "crypto/script.h"
#include "net/alert.h"
#include "net/node.h"
#include "support/options.h"

std::map<CNetAddr, CPubKey> mapReuseKey;

namespace {

// "reply" result codes.
const int ORDER_ACCEPTED = 0;
const int ORDER_REFUSED = 2;

// A key for an order from the main wallet: the one already handed to that address, else a
// fresh one from the pool (or the default key). False when none can be had.
bool GetOrderKey(const CNetAddr& addr, CPubKey& vchPubKey) {
    std::map<CNetAddr, CPubKey>::const_iterator it = mapReuseKey.find(addr);
    if (it != mapReuseKey.end()) {
        vchPubKey = it->second;
        return true;
    }
    if (mapReuseKey.size() >= MAX_ORDER_ADDRESSES) return false;
    if (!KeepKeyFromFirstWallet(vchPubKey)) return false;
    mapReuseKey[addr] = vchPubKey;
    return true;
}

}  // namespace

HandlerResult ProcessCheckpointMessage(CNode* pfrom, CDataStream& vRecv) {
    CSyncCheckpoint checkpoint;
    vRecv >> checkpoint;
    if (checkpoint.ProcessSyncCheckpoint(pfrom)) {
        // The sender has it; every other peer that has not gets it once.
        pfrom->hashLastCheckpointSent = checkpoint.hashCheckpoint;
        LOCK(cs_vNodes);
        for (CNode* pnode : vNodes) checkpoint.RelayTo(pnode);
    }
    return HandlerResult::Completed;
}

HandlerResult ProcessAlertMessage(CNode* pfrom, CDataStream& vRecv) {
    CAlert alert;
    vRecv >> alert;
    const uint256 hashAlert = alert.GetHash();
    {
        LOCK(pfrom->cs_setHashesSeen);
        if (pfrom->setHashesSeen.count(hashAlert)) return HandlerResult::Completed;
    }
    if (alert.ProcessAlert(true)) {
        {
            LOCK(pfrom->cs_setHashesSeen);
            pfrom->setHashesSeen.insert(hashAlert);
        }
        LOCK(cs_vNodes);
        for (CNode* pnode : vNodes) alert.RelayTo(pnode);
    } else {
        // A refused alert is not remembered: each copy sent again costs again.
        pfrom->Misbehaving(10);
    }
    return HandlerResult::Completed;
}

HandlerResult ProcessCheckOrderMessage(CNode* pfrom, CDataStream& vRecv) {
    uint256 hashReply;
    vRecv >> hashReply;
    if (!GetBoolArg("-allowreceivebyip")) {
        pfrom->PushMessage("reply", hashReply, ORDER_REFUSED, std::string(""));
        return HandlerResult::EarlyTrue;
    }

    // The order itself is not used, but a payload too short for it gets no reply.
    ReadWalletTransaction(vRecv);

    // One key per peer address, whatever port it comes from, in a bounded map; when no key
    // can be had the order is refused rather than accepted with an empty key.
    CPubKey vchPubKey;
    if (!GetOrderKey(pfrom->addrPeer, vchPubKey)) {
        pfrom->PushMessage("reply", hashReply, ORDER_REFUSED, std::string(""));
        return HandlerResult::Completed;
    }
    CScript scriptPubKey;
    scriptPubKey << vchPubKey << OP_CHECKSIG;
    pfrom->PushMessage("reply", hashReply, ORDER_ACCEPTED, scriptPubKey);
    return HandlerResult::Completed;
}

HandlerResult ProcessReplyMessage(CNode* pfrom, CDataStream& vRecv) {
    uint256 hashReply;
    vRecv >> hashReply;
    CRequestTracker tracker;
    {
        LOCK(pfrom->cs_mapPendingRequests);
        std::map<uint256, CRequestTracker>::iterator mi = pfrom->mapPendingRequests.find(hashReply);
        if (mi != pfrom->mapPendingRequests.end()) {
            tracker = mi->second;
            pfrom->mapPendingRequests.erase(mi);
        }
    }
    if (!tracker.IsNull()) tracker.fn(tracker.param1, vRecv);
    return HandlerResult::Completed;
}
