#include "net/sending.h"

#include <algorithm>
#include <set>
#include <vector>

#include "chain/chainstate.h"
#include "chain/status.h"
#include "chain/txdb.h"
#include "chain/walletregistry.h"
#include "net/localaddr.h"
#include "net/msg_inventory.h"
#include "net/node.h"
#include "support/globals.h"
#include "support/hash.h"
#include "support/logging.h"
#include "support/random.h"
#include "support/timedata.h"

uint256 hashTrickleSalt = 0;

namespace {

// Batches of "addr", "inv" and "getdata" stay within what receivers accept.
const size_t nMaxBatch = 1000;

// When the own address was last offered to every peer; message handler thread only.
int64_t nLastRebroadcast = 0;

template <typename T>
void PushBatches(CNode* pto, const char* pszCommand, const std::vector<T>& vItems) {
    for (size_t nStart = 0; nStart < vItems.size(); nStart += nMaxBatch) {
        const size_t nEnd = std::min(vItems.size(), nStart + nMaxBatch);
        pto->PushMessage(pszCommand, std::vector<T>(vItems.begin() + nStart, vItems.begin() + nEnd));
    }
}

// Whether a transaction announcement waits for the peer's trickle pass: three in four by a
// salted hash, and every one the wallet made itself, so that the first peer to hear of a
// transaction says little about where it came from.
bool TrickleWaits(const CInv& inv) {
    if (hashTrickleSalt == 0) hashTrickleSalt = GetRandHash();
    const uint256 hashRand = Hash256Bytes((inv.hashItem ^ hashTrickleSalt).begin(), 32);
    if ((*hashRand.begin() & 3) != 0) return true;
    return SentByWallets(inv.hashItem);
}

// Per item, until when it is on its way from a peer other than pto (CNode::AnswerComingUntil,
// the latest over those peers), 0 where from none. Caller holds cs_main.
std::vector<int64_t> AnswersComingElsewhere(CNode* pto, const std::vector<CInv>& vItems, int64_t nNowSeconds) {
    std::vector<int64_t> vUntil(vItems.size(), 0);
    if (vItems.empty()) return vUntil;
    LOCK(cs_vNodes);
    for (CNode* pnode : vNodes) {
        if (pnode == pto || pnode->fMarkedForDisconnect) continue;
        {
            LOCK(pnode->cs_mapAskedInFlight);
            if (pnode->mapAskedInFlight.empty()) continue;
        }
        for (size_t n = 0; n < vItems.size(); n++)
            vUntil[n] = std::max(vUntil[n], pnode->AnswerComingUntil(vItems[n], nNowSeconds));
    }
    return vUntil;
}

}  // namespace

bool SendMessages(CNode* pto, bool fSendTrickle) {
    TRY_LOCK(cs_main, lockMain);
    if (!lockMain) return true;
    if (pto->nPeerVersion == 0) return true;

    // Keep-alive for a connection that has been quiet for half an hour.
    if (pto->nLastSendTime && GetTime() - pto->nLastSendTime > 30 * 60 && pto->vSendQueue.empty()) {
        if (pto->nPeerVersion > BIP0031_VERSION)
            pto->PushMessage("ping", (uint64_t)0);
        else
            pto->PushMessage("ping");
    }

    ResendWalletTransactions(false);

    // Once a day every peer may hear every address again, and this node's own.
    if (!IsInitialBlockDownload() && GetTime() - nLastRebroadcast > 24 * 60 * 60) {
        {
            LOCK(cs_vNodes);
            for (CNode* pnode : vNodes) {
                if (nLastRebroadcast) {
                    LOCK(pnode->cs_vAddrQueue);
                    pnode->setAddrSeen.clear();
                }
                if (!fNoListen) {
                    const CAddress addr = GetLocalAddress(&pnode->addrPeer);
                    if (addr.IsRoutable()) pnode->PushAddress(addr);
                }
            }
        }
        nLastRebroadcast = GetTime();
    }

    if (fSendTrickle) {
        std::vector<CAddress> vAddr;
        {
            LOCK(pto->cs_vAddrQueue);
            for (const CAddress& addr : pto->vAddrQueue)
                if (pto->setAddrSeen.insert(addr).second) vAddr.push_back(addr);
            pto->vAddrQueue.clear();
            pto->fGetAddrAnswerQueued = false;
        }
        PushBatches(pto, "addr", vAddr);
    }

    std::vector<CInv> vInv;
    {
        LOCK(pto->cs_vInvQueue);
        std::vector<CInv> vInvWait;
        // A transaction relayed again while it waits (a wallet payment relays each unconfirmed
        // parent it spends once more) waits once: kept as often as it was pushed, the queue
        // of a peer whose trickle passes found cs_main busy grew with the square of the
        // wallet's payments.
        std::set<CInv> setWaiting;
        for (const CInv& inv : pto->vInvQueue) {
            if (pto->setInvSeen.count(inv) || setWaiting.count(inv)) continue;
            if (inv.nInvType == MSG_TX && !fSendTrickle && TrickleWaits(inv)) {
                setWaiting.insert(inv);
                vInvWait.push_back(inv);
                continue;
            }
            if (pto->setInvSeen.insert(inv).second) vInv.push_back(inv);
        }
        pto->vInvQueue.swap(vInvWait);
    }
    PushBatches(pto, "inv", vInv);

    const int64_t nNow = GetTime() * 1000000;
    if (pto->mapGetDataSchedule.empty() || pto->mapGetDataSchedule.begin()->first > nNow) return true;
    std::vector<CInv> vDue;
    {
        CTxDB txdb("r");
        while (!pto->mapGetDataSchedule.empty() && pto->mapGetDataSchedule.begin()->first <= nNow) {
            const CInv inv = pto->mapGetDataSchedule.begin()->second;
            if (!AlreadyHave(txdb, inv)) vDue.push_back(inv);
            pto->UnscheduleGetData(pto->mapGetDataSchedule.begin());
        }
    }
    std::vector<int64_t> vComingUntil = AnswersComingElsewhere(pto, vDue, GetTime());

    std::vector<CInv> vGetData;
    for (size_t n = 0; n < vDue.size(); n++) {
        const CInv& inv = vDue[n];
        if (vComingUntil[n] != 0) {
            // Looked at again once that peer could have been found stalled; it going away
            // moves the request to now (ReleaseRequestsInFlight).
            pto->ScheduleGetData((vComingUntil[n] + 1) * 1000000, inv);
            if (fDebugNet) OutputDebugStringF("getdata %s waits, on its way from another peer\n", inv.ToString().c_str());
            continue;
        }
        if (fDebugNet) OutputDebugStringF("sending getdata: %s\n", inv.ToString().c_str());
        vGetData.push_back(inv);
        if (vGetData.size() >= nMaxBatch) {
            pto->PushMessage("getdata", vGetData);
            vGetData.clear();
        }
        NoteAskedFor(inv, nNow);
        pto->NoteRequestSent(inv, nNow);
    }
    if (!vGetData.empty()) pto->PushMessage("getdata", vGetData);
    return true;
}
