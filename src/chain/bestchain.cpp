// The best-chain switch. See bestchain.h for the contract.
#include "chain/bestchain.h"
#include "primitives/loghash.h"

#include <algorithm>
#include <atomic>
#include <new>
#include <string>
#include <vector>

#include "chain/blockfile.h"
#include "chain/chainstate.h"
#include "chain/connect.h"
#include "chain/mempool.h"
#include "chain/status.h"
#include "chain/txdb.h"
#include "chain/walletregistry.h"
#include "support/bignum.h"
#include "support/logging.h"
#include "support/options.h"
#include "support/strencodings.h"
#include "support/sync.h"
#include "support/threads.h"
#include "support/timedata.h"
#include "support/ui_interface.h"

namespace {

// The newest entry the database holds as the best chain during a switch, set at each
// commit under cs_main: should the work after a commit run out of memory (the wallets'
// offers, the pool's clean-up, the wallets' locator), the tip in memory is moved there all
// the same. Left behind, the next block would connect this one a second time, over the
// transaction records it already wrote, and every later block would be refused with it.
CBlockIndex* pindexCommittedTip = nullptr;

const char* const kChainBlockUnreadable = "a block of the chain cannot be read as it was written";

// The chain-state globals follow a committed switch; allocates nothing.
void MoveTipInMemory(CBlockIndex* pindexNewTip) {
    hashBestChain = pindexNewTip->GetBlockHash();
    std::atomic_ref<CBlockIndex*>(pindexBest).store(pindexNewTip);  // read without cs_main too
    pblockindexFBBHLast = nullptr;
    nBestHeight = pindexNewTip->nHeight;
    nBestChainTrust = pindexNewTip->nChainTrust;
    nTimeBestReceived = GetTime();
    nTransactionsUpdated++;
}

// The entry's own share of its chain trust, as the logs show it (low 64 bits, signed).
long long LoggedBlockTrust(const CBlockIndex* pindex) {
    if (pindex == nullptr) return 0;
    uint256 trust = pindex->nChainTrust;
    if (pindex->pprev) trust -= pindex->pprev->nChainTrust;
    return (long long)trust.Get64();
}

std::string LoggedDate(const CBlockIndex* pindex) {
    return pindex ? DateTimeStrFormat("%x %H:%M:%S", pindex->BlockTime()) : std::string();
}

// Pooled spends of the coinbases and coinstakes of disconnected blocks can never be mined:
// what they spend exists on no chain any more. The payments of those blocks come back to the
// pool without input checks, so such a spend (a payment of a matured coinbase of the old
// branch, or one pooled before the switch) would stay, its outputs listed as spendable;
// it goes, with its pooled descendants. A minted transaction the new branch holds too
// (an identical coinbase) is left alone.
void RemoveSpendsOfVanishedMints(CTxDB& txdb, const std::vector<CTransaction>& vMinted,
                                 std::vector<CTransaction>& vRemoved) {
    for (const CTransaction& tx : vMinted) {
        const uint256 hash = tx.GetHash();
        if (txdb.ContainsTx(hash)) continue;
        for (uint32_t n = 0; n < tx.vout.size(); n++) {
            CTransaction spender;
            {
                LOCK(mempool.cs);
                const auto it = mempool.mapNextTx.find(COutPoint(hash, n));
                if (it == mempool.mapNextTx.end()) continue;
                spender = *it->second.ptx;
            }
            OutputDebugStringF("Reorganize() : removing %s from the memory pool: it spends %s:%u, which the new "
                               "best chain does not hold\n",
                               ShortBlockHash(spender.GetHash()).c_str(), ShortBlockHash(hash).c_str(), n);
            mempool.remove(spender, true, &vRemoved);
        }
    }
}

// Pooled payments the chain took out of the pool (they spent a coin a block spends
// otherwise, a coin that vanished with its block, or the outputs of such a payment) can
// never confirm: to the wallets they are payments that left, as those of a disconnected
// block the pool did not take back, and give back those of their coins nothing spends now.
// After the wallets have learnt of the blocks.
void ReleaseCoinsOfRemoved(const std::vector<CTransaction>& vRemoved) {
    for (const CTransaction& tx : vRemoved) SyncWithWallets(tx, nullptr, false, false);
}

void InvalidChainFound(CBlockIndex* pindexNew) {
    if (pindexNew->nChainTrust > nBestInvalidTrust) {
        nBestInvalidTrust = pindexNew->nChainTrust;
        // The caller's object may hold a discarded batch of its own; this write must land.
        CTxDB("r+").WriteBestInvalidTrust(CBigNum(nBestInvalidTrust));
        uiInterface.NotifyBlocksChanged();
    }
    OutputDebugStringF("InvalidChainFound: invalid block=%s  height=%d  trust=%s  blocktrust=%lld  date=%s\n",
                       ShortBlockHash(pindexNew->GetBlockHash()).c_str(), pindexNew->nHeight,
                       TrustText(pindexNew->nChainTrust).c_str(), LoggedBlockTrust(pindexNew),
                       LoggedDate(pindexNew).c_str());
    OutputDebugStringF("InvalidChainFound:  current best=%s  height=%d  trust=%s  blocktrust=%lld  date=%s\n",
                       ShortBlockHash(hashBestChain).c_str(), nBestHeight.load(), TrustText(nBestChainTrust).c_str(),
                       LoggedBlockTrust(pindexBest), LoggedDate(pindexBest).c_str());
}

// The verdict on a branch whose switch failed. A block that failed because the stored
// chain could not be read is no verdict on the block or its branch: taken for invalid, a
// sound chain would be given up for good (every later block of it failing the same way)
// under a warning to upgrade. The node stops instead, naming the damaged store and what to
// do, as the start does when it finds the damage first.
void BranchFailed(const CTxDB& txdb, CBlockIndex* pindexNew) {
    if (txdb.HadReadFailure())
        StopForDamagedStore(txdb.DamageFound());
    else
        InvalidChainFound(pindexNew);
}

// Whether a block read back from its file for a switch holds the transactions its header
// names: every stored block passed that check when it came, so one that fails it now was
// damaged in the file beneath an intact header. Undone as read, it would mark other outputs
// unspent than it spent and leave its own records behind; connected, it would be taken for
// invalid with its whole branch. Noted on txdb for the branch's verdict.
bool ReadBackAsWritten(CTxDB& txdb, const CBlock& block, const CBlockIndex* pindex) {
    if (!block.vtx.empty() && block.BuildMerkleTree() == block.hashMerkleRoot) return true;
    txdb.NoteDamagedBlockFile(pindex->nFile, kChainBlockUnreadable);
    return error("Reorganize() : block %s at height %d does not hold the transactions its header names",
                 ShortBlockHash(pindex->GetBlockHash()).c_str(), pindex->nHeight);
}

// Moves the best chain to pindexNew inside the transaction the caller opened, and commits
// it. The wallet offers of every disconnected and connected block go into notify and are
// delivered here once the commit has succeeded; on failure the caller discards both.
bool Reorganize(CTxDB& txdb, CBlockIndex* pindexNew, PendingWalletNotifications& notify) {
    OutputDebugStringF("REORGANIZE\n");
    if (pindexBest == nullptr) return error("Reorganize() : no best chain to reorganise from");

    CBlockIndex* pfork = pindexBest;
    CBlockIndex* plonger = pindexNew;
    while (pfork != plonger) {
        while (plonger->nHeight > pfork->nHeight) {
            plonger = plonger->pprev;
            if (plonger == nullptr) return error("Reorganize() : plonger->pprev is null");
        }
        if (pfork == plonger) break;
        pfork = pfork->pprev;
        if (pfork == nullptr) return error("Reorganize() : pfork->pprev is null");
    }

    std::vector<CBlockIndex*> vDisconnect;
    for (CBlockIndex* pindex = pindexBest; pindex != pfork; pindex = pindex->pprev)
        vDisconnect.push_back(pindex);
    std::vector<CBlockIndex*> vConnect;
    for (CBlockIndex* pindex = pindexNew; pindex != pfork; pindex = pindex->pprev)
        vConnect.push_back(pindex);
    std::reverse(vConnect.begin(), vConnect.end());

    OutputDebugStringF("REORGANIZE: Disconnect %zu blocks; %s..%s\n", vDisconnect.size(),
                       ShortBlockHash(pfork->GetBlockHash()).c_str(), ShortBlockHash(pindexBest->GetBlockHash()).c_str());
    OutputDebugStringF("REORGANIZE: Connect %zu blocks; %s..%s\n", vConnect.size(),
                       ShortBlockHash(pfork->GetBlockHash()).c_str(), ShortBlockHash(pindexNew->GetBlockHash()).c_str());

    ScopedBlockFileReads sharedReads;
    std::vector<CTransaction> vResurrect;
    std::vector<CTransaction> vMinted;
    for (CBlockIndex* pindex : vDisconnect) {
        CBlock block;
        if (!block.ReadFromDisk(pindex)) {
            txdb.NoteDamagedBlockFile(pindex->nFile, kChainBlockUnreadable);
            return error("Reorganize() : ReadFromDisk for disconnect failed");
        }
        FrozenBlockHashes frozen(block);
        if (!ReadBackAsWritten(txdb, block, pindex)) return error("Reorganize() : the block to disconnect is damaged");
        if (!block.DisconnectBlock(txdb, pindex, &notify))
            return error("Reorganize() : DisconnectBlock %s failed", ShortBlockHash(pindex->GetBlockHash()).c_str());
        // Minted transactions lose their meaning off their block; payments may come back.
        for (const CTransaction& tx : block.vtx)
            (tx.IsCoinbaseTx() || tx.IsCoinstakeTx() ? vMinted : vResurrect).push_back(tx);
    }

    std::vector<CTransaction> vDelete;
    for (CBlockIndex* pindex : vConnect) {
        CBlock block;
        if (!block.ReadFromDisk(pindex)) {
            txdb.NoteDamagedBlockFile(pindex->nFile, kChainBlockUnreadable);
            return error("Reorganize() : ReadFromDisk for connect failed");
        }
        FrozenBlockHashes frozen(block);
        if (!ReadBackAsWritten(txdb, block, pindex)) return error("Reorganize() : the block to connect is damaged");
        if (!block.ConnectBlock(txdb, pindex, false, &notify))
            return error("Reorganize() : ConnectBlock %s failed", ShortBlockHash(pindex->GetBlockHash()).c_str());
        vDelete.insert(vDelete.end(), block.vtx.begin(), block.vtx.end());
    }

    if (!txdb.WriteHashBestChain(pindexNew->GetBlockHash()))
        return error("Reorganize() : WriteHashBestChain failed");
    if (!txdb.TxnCommit()) return error("Reorganize() : TxnCommit failed");
    pindexCommittedTip = pindexNew;

    // Memory follows the database only now, so a failure above left the old chain intact.
    for (CBlockIndex* pindex : vDisconnect)
        if (pindex->pprev) pindex->pprev->pnext = nullptr;
    for (CBlockIndex* pindex : vConnect)
        if (pindex->pprev) pindex->pprev->pnext = pindex;

    for (CTransaction tx : vResurrect) mempool.accept(txdb, tx, false, nullptr);
    std::vector<CTransaction> vRemoved;
    for (const CTransaction& tx : vDelete) {
        mempool.remove(tx);
        mempool.removeConflicts(tx, &vRemoved);
    }
    RemoveSpendsOfVanishedMints(txdb, vMinted, vRemoved);
    // The wallets learn of the switch once the pool has followed it: a payment of the old
    // branch that the pool did not take back gives back the coins nothing spends now.
    notify.Deliver();
    ReleaseCoinsOfRemoved(vRemoved);

    OutputDebugStringF("REORGANIZE: done\n");
    return true;
}

void RunBlockNotify(void* parg) {
    std::string* pstrCommand = static_cast<std::string*>(parg);
    RenameThread("mosVantrel-blocknotify");
    runCommand(*pstrCommand);
    delete pstrCommand;
}

void WatchBlockVersions() {
    int nUpgraded = 0;
    const CBlockIndex* pindex = pindexBest;
    for (int i = 0; i < nVersionWatchWindow && pindex != nullptr; i++, pindex = pindex->pprev)
        if (pindex->nVersion > nWatchedBlockVersion) ++nUpgraded;
    if (nUpgraded > 0)
        OutputDebugStringF("SetBestChain: %d of last 100 blocks above version %d\n", nUpgraded,
                           nWatchedBlockVersion);
    if (nUpgraded > nObsoleteVersionThreshold)
        SetMiscWarning(_("Warning: This version is obsolete, upgrade required!"));
}

}  // namespace

std::string BlockNotifyCommand(const std::string& strTemplate, const uint256& hashTip) {
    const std::string strHash = hashTip.GetHex();
    std::string strCommand;
    size_t nPos = 0;
    for (;;) {
        const size_t nFound = strTemplate.find("%s", nPos);
        if (nFound == std::string::npos) break;
        strCommand.append(strTemplate, nPos, nFound - nPos);
        strCommand += strHash;
        nPos = nFound + 2;
    }
    strCommand.append(strTemplate, nPos, std::string::npos);
    return strCommand;
}

bool CBlock::SetBestChainInner(CTxDB& txdb, CBlockIndex* pindexNew) {
    LOCK(cs_main);
    const uint256 hash = GetHash();

    // This block outlives the queue, delivered before the return.
    PendingWalletNotifications notify(this);
    bool fConnected;
    try {
        fConnected = ConnectBlock(txdb, pindexNew, false, &notify) && txdb.WriteHashBestChain(hash);
    } catch (const std::bad_alloc&) {
        // No verdict on the block: the caller forgets the switch, and the block is
        // connected again when it or a block on it comes back.
        txdb.TxnDiscard();
        notify.Clear();
        throw;
    }
    if (!fConnected) {
        txdb.TxnDiscard();
        notify.Clear();
        BranchFailed(txdb, pindexNew);
        return false;
    }
    if (!txdb.TxnCommit()) return error("SetBestChain() : TxnCommit failed");
    pindexCommittedTip = pindexNew;

    if (pindexNew->pprev) pindexNew->pprev->pnext = pindexNew;
    notify.Deliver();

    std::vector<CTransaction> vConflicted;
    for (const CTransaction& tx : vtx) {
        mempool.remove(tx);
        // A pooled payment whose coins this block spends otherwise can never confirm, and
        // would keep showing as unconfirmed where it is in fact conflicted.
        mempool.removeConflicts(tx, &vConflicted);
    }
    ReleaseCoinsOfRemoved(vConflicted);
    return true;
}

bool CBlock::SetBestChain(CTxDB& txdb, CBlockIndex* pindexNew) {
    LOCK(cs_main);
    pindexCommittedTip = nullptr;
    try {
        return SetBestChainCommitted(txdb, pindexNew);
    } catch (const std::bad_alloc&) {
        txdb.TxnDiscard();
        if (pindexCommittedTip != nullptr && pindexCommittedTip != pindexBest) {
            MoveTipInMemory(pindexCommittedTip);
            try {
                OutputDebugStringF("SetBestChain: out of memory after the switch to %s at height %d was written: "
                                   "the best chain in memory follows it\n",
                                   ShortBlockHash(hashBestChain).c_str(), nBestHeight.load());
            } catch (const std::bad_alloc&) {
            }
        }
        throw;
    }
}

bool CBlock::SetBestChainCommitted(CTxDB& txdb, CBlockIndex* pindexNew) {
    const uint256 hash = GetHash();

    if (!txdb.TxnBegin()) return error("SetBestChain() : TxnBegin failed");

    CBlockIndex* pindexNewTip = pindexNew;
    if (pindexGenesisBlock == nullptr && hash == GetGenesisHash()) {
        // The genesis coinbase is never connected: its output can never be spent.
        if (!txdb.WriteHashBestChain(hash) || !txdb.TxnCommit()) {
            txdb.TxnDiscard();
            return error("SetBestChain() : TxnCommit failed");
        }
        pindexCommittedTip = pindexNew;
        pindexGenesisBlock = pindexNew;
    } else if (hashPrevBlock == hashBestChain) {
        if (!SetBestChainInner(txdb, pindexNew)) return error("SetBestChain() : SetBestChainInner failed");
    } else {
        // Only the part of the branch needed to outweigh the old tip goes into the one big
        // transaction; a long branch would otherwise hold every block's changes at once.
        const uint256 nTrustToBeat = pindexBest ? pindexBest->nChainTrust : uint256();
        CBlockIndex* pindexIntermediate = pindexNew;
        std::vector<CBlockIndex*> vpindexSecondary;
        while (pindexIntermediate->pprev && pindexIntermediate->pprev->nChainTrust > nTrustToBeat) {
            vpindexSecondary.push_back(pindexIntermediate);
            pindexIntermediate = pindexIntermediate->pprev;
        }
        if (!vpindexSecondary.empty())
            OutputDebugStringF("Postponing %zu reconnects\n", vpindexSecondary.size());

        PendingWalletNotifications notify;
        if (!Reorganize(txdb, pindexIntermediate, notify)) {
            txdb.TxnDiscard();
            notify.Clear();
            BranchFailed(txdb, pindexNew);
            return error("SetBestChain() : Reorganize failed");
        }
        pindexNewTip = pindexIntermediate;

        // The chain already stands on a valid tip: a stop here shortens the switch only.
        for (auto it = vpindexSecondary.rbegin(); it != vpindexSecondary.rend(); ++it) {
            CBlockIndex* pindex = *it;
            CBlock block;
            if (!block.ReadFromDisk(pindex)) {
                OutputDebugStringF("SetBestChain() : ReadFromDisk failed\n");
                txdb.NoteDamagedBlockFile(pindex->nFile, kChainBlockUnreadable);
                StopForDamagedStore(txdb.DamageFound());
                break;
            }
            FrozenBlockHashes frozen(block);
            if (!ReadBackAsWritten(txdb, block, pindex)) {
                StopForDamagedStore(txdb.DamageFound());
                break;
            }
            if (!txdb.TxnBegin()) {
                OutputDebugStringF("SetBestChain() : TxnBegin 2 failed\n");
                break;
            }
            if (!block.SetBestChainInner(txdb, pindex)) break;
            pindexNewTip = pindex;
        }
    }

    // Judged on the chain as it was, so that the switch itself does not end the download.
    const bool fIsInitialDownload = IsInitialBlockDownload();
    if (!fIsInitialDownload) SetBestChainInWallets(CBlockLocator(pindexNewTip));

    MoveTipInMemory(pindexNewTip);
    pindexCommittedTip = nullptr;  // the tip in memory is where the database has it
    OutputDebugStringF("SetBestChain: new best=%s  height=%d  trust=%s  blocktrust=%lld  date=%s\n",
                       ShortBlockHash(hashBestChain).c_str(), nBestHeight.load(), TrustText(nBestChainTrust).c_str(),
                       LoggedBlockTrust(pindexBest), LoggedDate(pindexBest).c_str());

    if (!fIsInitialDownload) WatchBlockVersions();

    const std::string strCmd = GetArg("-blocknotify", "");
    if (!fIsInitialDownload && !strCmd.empty()) {
        std::string* pstrCommand = new std::string(BlockNotifyCommand(strCmd, hashBestChain));
        if (!NewThread(RunBlockNotify, pstrCommand)) delete pstrCommand;
    }
    return true;
}
