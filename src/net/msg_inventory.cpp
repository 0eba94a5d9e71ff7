#include "net/msg_inventory.h"

#include <vector>

#include "chain/accept.h"
#include "chain/chainstate.h"
#include "chain/mempool.h"
#include "chain/orphantx.h"
#include "chain/status.h"
#include "chain/targets.h"
#include "chain/txdb.h"
#include "chain/walletregistry.h"
#include "net/node.h"
#include "net/relay.h"
#include "primitives/block.h"
#include "primitives/loghash.h"
#include "support/globals.h"
#include "support/logging.h"
#include "support/version.h"

namespace {

// The main-chain block the peer's locator reaches, or genesis; then its successor.
CBlockIndex* LocatorStartSuccessor(const CBlockLocator& locator) {
    CBlockIndex* pindex = nullptr;
    for (const uint256& hash : locator.vHave) {
        BlockMap::iterator mi = mapBlockIndex.find(hash);
        if (mi != mapBlockIndex.end() && mi->second->IsOnMainChain()) {
            pindex = mi->second;
            break;
        }
    }
    if (!pindex) pindex = pindexGenesisBlock;
    return pindex ? pindex->pnext : nullptr;
}

// Serves one "getdata" item. Caller holds cs_main.
void ServeGetDataItem(CNode* pfrom, const CInv& inv, bool fLogEach) {
    if (fLogEach) OutputDebugStringF("received getdata for: %s\n", inv.ToString().c_str());

    if (inv.nInvType == MSG_BLOCK) {
        BlockMap::iterator mi = mapBlockIndex.find(inv.hashItem);
        if (mi != mapBlockIndex.end()) {
            CBlock block;
            // A block that cannot be read back is not sent: the peer would take the bytes
            // for the block and hold this node to them.
            if (!block.ReadFromDisk(mi->second)) {
                error("ProcessMessage() : getdata cannot read block %s", ShortBlockHash(inv.hashItem).c_str());
            } else {
                pfrom->PushMessage("block", block);
            }
            if (inv.hashItem == pfrom->hashContinueAfter) {
                // Sent directly, right behind the block, whether or not the peer knows it:
                // it makes the peer ask for the next batch.
                std::vector<CInv> vInv;
                vInv.push_back(CInv(MSG_BLOCK, GetLastBlockIndex(pindexBest, false)->GetBlockHash()));
                pfrom->PushMessage("inv", vInv);
                pfrom->hashContinueAfter = 0;
            }
        }
    } else if (inv.IsKnownType()) {
        bool fPushed = false;
        {
            LOCK(cs_mapRelay);
            std::map<CInv, CDataStream>::iterator mi = mapRelay.find(inv);
            if (mi != mapRelay.end()) {
                pfrom->PushMessage(inv.GetCommand(), mi->second);
                fPushed = true;
            }
        }
        if (!fPushed && inv.nInvType == MSG_TX) {
            CTransaction tx;
            if (mempool.lookup(inv.hashItem, tx)) {
                CDataStream ss(SERIAL_NETWORK, PROTOCOL_VERSION);
                ss.reserve(1000);
                ss << tx;
                pfrom->PushMessage("tx", ss);
            }
        }
    }

    InventoryInWallets(inv.hashItem);
}

// Asks for the batch after a full "getblocks" answer whose last block was just requested.
// The locator starts at that last announced block, which the peer has on its main chain,
// and goes on with this node's own locator in case the peer's chain moved meanwhile: the
// answer is the batch the peer's continuation would have led to, asked for while this batch
// is still arriving instead of after it was connected.
void PushGetBlocksAfterBatch(CNode* pfrom, const uint256& hashLastAnnounced) {
    std::vector<uint256> vHave(1, hashLastAnnounced);
    // Under the message handler's cs_main, as the height index needs.
    const CBlockLocator locatorBest = BestChainLocator(pindexBest);
    vHave.insert(vHave.end(), locatorBest.vHave.begin(), locatorBest.vHave.end());
    // Not a request the repeat filter could match: the next one from a block is sent again.
    pfrom->pindexLastLocatorStart = nullptr;
    pfrom->hashLastLocatorStop = 0;
    pfrom->SendGetBlocks(CBlockLocator(vHave), uint256(0));
    if (fDebug) OutputDebugStringF("next batch request: %s\n", ShortBlockHash(hashLastAnnounced).c_str());
}

}  // namespace

bool AlreadyHave(CTxDB& txdb, const CInv& inv) {
    switch (inv.nInvType) {
    case MSG_TX:
        return mempool.exists(inv.hashItem) || mapOrphanTransactions.count(inv.hashItem) ||
               txdb.ContainsTx(inv.hashItem);
    case MSG_BLOCK:
        return mapBlockIndex.count(inv.hashItem) || mapOrphanBlocks.count(inv.hashItem);
    }
    // Other kinds are never asked for.
    return true;
}

void ProcessGetDataQueue(CNode* pfrom) {
    const unsigned int nSendLimit = SendBufferSize();
    while (!pfrom->vGetDataPending.empty()) {
        if (fShutdown) return;
        // What is left of the request waits until the peer has read what it was sent.
        if (pfrom->nSendSize >= nSendLimit) return;
        const CInv inv = pfrom->vGetDataPending.front();
        pfrom->vGetDataPending.pop_front();
        // The log line names the item, which throws for an unknown type; here, outside the
        // pump's handler, that would end the message thread, so such an item goes unnamed.
        ServeGetDataItem(pfrom, inv, fDebugNet && inv.IsKnownType());
    }
}

HandlerResult ProcessInvMessage(CNode* pfrom, CDataStream& vRecv) {
    std::vector<CInv> vInv;
    vRecv >> vInv;
    if (vInv.size() > MAX_INV_SZ) {
        pfrom->Misbehaving(20);
        error("message inv size() = %zu", vInv.size());
        return HandlerResult::EarlyFalse;
    }

    // The blocks after the last announced one are asked for even when every one is had.
    size_t nLastBlock = (size_t)-1;
    size_t nBlockEntries = 0;
    for (size_t n = vInv.size(); n-- > 0;) {
        if (vInv[n].nInvType != MSG_BLOCK) continue;
        if (nLastBlock == (size_t)-1) nLastBlock = n;
        nBlockEntries++;
    }
    // A full "getblocks" answer (the peer set its continuation at its last block) whose last
    // block no other peer was asked for: this peer serves the download, and the next batch
    // is asked for now. Announcements by other peers of blocks already on their way are not
    // followed, so only one peer runs ahead of the chain.
    bool fRequestNextBatch = false;

    CTxDB txdb("r");
    for (size_t n = 0; n < vInv.size(); n++) {
        const CInv& inv = vInv[n];
        if (fShutdown) return HandlerResult::EarlyTrue;
        pfrom->AddInventoryKnown(inv);

        const bool fAlreadyHave = AlreadyHave(txdb, inv);
        if (fDebug) OutputDebugStringF("  got inventory: %s  %s\n", inv.ToString().c_str(), fAlreadyHave ? "have" : "new");

        if (!fAlreadyHave) {
            const bool fFirstRequest = n == nLastBlock && nBlockEntries >= GETBLOCKS_BATCH_LIMIT &&
                                       !mapAlreadyAskedFor.count(inv);
            pfrom->AskFor(inv);
            if (fFirstRequest && pfrom->mapGetDataScheduled.count(inv)) fRequestNextBatch = true;
        } else if (inv.nInvType == MSG_BLOCK && mapOrphanBlocks.count(inv.hashItem)) {
            pfrom->PushGetBlocks(pindexBest, GetOrphanRoot(mapOrphanBlocks[inv.hashItem]));
        } else if (n == nLastBlock) {
            pfrom->PushGetBlocks(mapBlockIndex[inv.hashItem], uint256(0));
            if (fDebug) OutputDebugStringF("force request: %s\n", inv.ToString().c_str());
        }

        InventoryInWallets(inv.hashItem);
    }
    if (fRequestNextBatch) PushGetBlocksAfterBatch(pfrom, vInv[nLastBlock].hashItem);
    return HandlerResult::Completed;
}

HandlerResult ProcessGetDataMessage(CNode* pfrom, CDataStream& vRecv) {
    std::vector<CInv> vInv;
    vRecv >> vInv;
    if (vInv.size() > MAX_INV_SZ) {
        pfrom->Misbehaving(20);
        error("message getdata size() = %zu", vInv.size());
        return HandlerResult::EarlyFalse;
    }
    if (fDebugNet || vInv.size() != 1) OutputDebugStringF("received getdata (%zu invsz)\n", vInv.size());

    const unsigned int nSendLimit = SendBufferSize();
    for (size_t n = 0; n < vInv.size(); n++) {
        if (fShutdown) return HandlerResult::EarlyTrue;
        if (pfrom->nSendSize >= nSendLimit || !pfrom->vGetDataPending.empty()) {
            // The send queue is full: the rest is served once the peer has read some of it,
            // before its next message, in the order asked.
            pfrom->vGetDataPending.insert(pfrom->vGetDataPending.end(), vInv.begin() + n, vInv.end());
            break;
        }
        ServeGetDataItem(pfrom, vInv[n], fDebugNet || vInv.size() == 1);
    }
    return HandlerResult::Completed;
}

HandlerResult ProcessGetBlocksMessage(CNode* pfrom, CDataStream& vRecv) {
    CBlockLocator locator;
    uint256 hashStop;
    vRecv >> locator >> hashStop;

    CBlockIndex* pindex = LocatorStartSuccessor(locator);
    int nLimit = static_cast<int>(GETBLOCKS_BATCH_LIMIT);
    OutputDebugStringF("getblocks %d to %s limit %d\n", pindex ? pindex->nHeight : -1,
                       ShortBlockHash(hashStop).c_str(), nLimit);
    for (; pindex; pindex = pindex->pnext) {
        if (pindex->GetBlockHash() == hashStop) {
            OutputDebugStringF("  getblocks stopping at %d %s\n", pindex->nHeight,
                               ShortBlockHash(pindex->GetBlockHash()).c_str());
            // A peer that stops at a block the stake age makes recent is told the tip too.
            if (hashStop != hashBestChain &&
                (uint64_t)pindex->BlockTime() + nStakeMinAge > (uint64_t)pindexBest->BlockTime())
                pfrom->PushInventory(CInv(MSG_BLOCK, hashBestChain));
            break;
        }
        // A block the peer was told of before and asks for again by its locator was lost on
        // its side (an orphan pool that had to make room drops blocks): it is told again,
        // or its download would stop there for good.
        pfrom->PushInventoryAgain(CInv(MSG_BLOCK, pindex->GetBlockHash()));
        if (--nLimit <= 0) {
            OutputDebugStringF("  getblocks stopping at limit %d %s\n", pindex->nHeight,
                               ShortBlockHash(pindex->GetBlockHash()).c_str());
            pfrom->hashContinueAfter = pindex->GetBlockHash();
            break;
        }
    }
    return HandlerResult::Completed;
}

HandlerResult ProcessGetHeadersMessage(CNode* pfrom, CDataStream& vRecv) {
    CBlockLocator locator;
    uint256 hashStop;
    vRecv >> locator >> hashStop;

    CBlockIndex* pindex = nullptr;
    if (locator.vHave.empty()) {
        BlockMap::iterator mi = mapBlockIndex.find(hashStop);
        if (mi == mapBlockIndex.end()) return HandlerResult::EarlyTrue;
        pindex = mi->second;
    } else {
        pindex = LocatorStartSuccessor(locator);
    }

    std::vector<CBlock> vHeaders;
    int nLimit = 2000;
    OutputDebugStringF("getheaders %d to %s\n", pindex ? pindex->nHeight : -1, ShortBlockHash(hashStop).c_str());
    for (; pindex; pindex = pindex->pnext) {
        CBlock header;
        header.nVersion = pindex->nVersion;
        header.hashPrevBlock = pindex->pprev ? pindex->pprev->GetBlockHash() : uint256(0);
        header.hashMerkleRoot = pindex->hashMerkleRoot;
        header.nTime = pindex->nTime;
        header.nBits = pindex->nBits;
        header.nNonce = pindex->nNonce;
        vHeaders.push_back(header);
        if (--nLimit <= 0 || pindex->GetBlockHash() == hashStop) break;
    }
    pfrom->PushMessage("headers", vHeaders);
    return HandlerResult::Completed;
}

HandlerResult ProcessTxMessage(CNode* pfrom, CDataStream& vRecv) {
    std::vector<uint256> vWorkQueue;
    std::vector<uint256> vEraseQueue;
    CTxDB txdb("r");
    CTransaction tx;
    vRecv >> tx;

    const CInv inv(MSG_TX, tx.GetHash());
    pfrom->AddInventoryKnown(inv);
    pfrom->ForgetRequest(inv);

    bool fMissingInputs = false;
    if (mempool.accept(txdb, tx, true, &fMissingInputs)) {
        SyncWithWallets(tx, nullptr, true);
        RelayTransaction(tx, inv.hashItem);
        mapAlreadyAskedFor.erase(inv);
        vWorkQueue.push_back(inv.hashItem);
        vEraseQueue.push_back(inv.hashItem);

        // The orphans that waited for this one, and for those, in turn.
        for (size_t i = 0; i < vWorkQueue.size(); i++) {
            const uint256 hashPrev = vWorkQueue[i];
            std::map<uint256, std::set<uint256>>::iterator itPrev = mapOrphanTransactionsByPrev.find(hashPrev);
            if (itPrev == mapOrphanTransactionsByPrev.end()) continue;
            const std::set<uint256> setOrphans = itPrev->second;
            for (const uint256& orphanHash : setOrphans) {
                std::map<uint256, CTransaction>::iterator itOrphan = mapOrphanTransactions.find(orphanHash);
                if (itOrphan == mapOrphanTransactions.end()) continue;
                CTransaction orphanTx = itOrphan->second;
                bool fMissingInputs2 = false;
                if (mempool.accept(txdb, orphanTx, true, &fMissingInputs2)) {
                    OutputDebugStringF("   accepted orphan tx %s\n", ShortTxHash(orphanHash).c_str());
                    SyncWithWallets(orphanTx, nullptr, true);
                    RelayTransaction(orphanTx, orphanHash);
                    mapAlreadyAskedFor.erase(CInv(MSG_TX, orphanHash));
                    vWorkQueue.push_back(orphanHash);
                    vEraseQueue.push_back(orphanHash);
                } else if (!fMissingInputs2) {
                    vEraseQueue.push_back(orphanHash);
                    OutputDebugStringF("   removed invalid orphan tx %s\n", ShortTxHash(orphanHash).c_str());
                }
            }
        }
        for (const uint256& hash : vEraseQueue) EraseOrphanTx(hash);
    } else if (fMissingInputs) {
        AddOrphanTx(tx);
        const unsigned int nEvicted = LimitOrphanTxSize(MAX_ORPHAN_TRANSACTIONS);
        if (nEvicted > 0 && LogBudgetAdmits()) OutputDebugStringF("mapOrphan overflow, removed %u tx\n", nEvicted);
    }
    if (tx.nMisbehaviour) pfrom->Misbehaving(tx.nMisbehaviour);
    return HandlerResult::Completed;
}

HandlerResult ProcessBlockMessage(CNode* pfrom, CDataStream& vRecv) {
    CBlock block;
    vRecv >> block;
    const uint256 hashBlock = block.GetHash();
    OutputDebugStringF("received block %s\n", ShortBlockHash(hashBlock).c_str());

    const CInv inv(MSG_BLOCK, hashBlock);
    pfrom->AddInventoryKnown(inv);
    pfrom->ForgetRequest(inv);
    if (ProcessBlock(pfrom, &block)) mapAlreadyAskedFor.erase(inv);
    if (block.nMisbehaviour) pfrom->Misbehaving(block.nMisbehaviour);
    return HandlerResult::Completed;
}

HandlerResult ProcessMempoolMessage(CNode* pfrom, CDataStream&) {
    std::vector<uint256> vtxid;
    mempool.queryHashes(vtxid);
    std::vector<CInv> vInv;
    for (const uint256& hash : vtxid) {
        vInv.push_back(CInv(MSG_TX, hash));
        if (vInv.size() == MAX_INV_SZ) break;
    }
    if (!vInv.empty()) pfrom->PushMessage("inv", vInv);
    return HandlerResult::Completed;
}
