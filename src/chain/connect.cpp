// Connecting and disconnecting blocks. See connect.h for the contract.
#include "chain/connect.h"
#include "chain/loghash.h"

#include <cstdint>
#include <utility>

#include "chain/block.h"
#include "chain/blockcheck.h"
#include "chain/blockfile.h"
#include "chain/reward.h"
#include "chain/transaction.h"
#include "chain/txcheck.h"
#include "chain/txdb.h"
#include "chain/txinputs.h"
#include "chain/walletregistry.h"
#include "support/logging.h"
#include "support/serialize.h"
#include "support/version.h"

void PendingWalletNotifications::AddBlock(const CBlock& block, bool fUpdate, bool fConnect) {
    vBlocks.push_back(QueuedBlock{std::make_shared<const CBlock>(block), fUpdate, fConnect});
}

void PendingWalletNotifications::Deliver() {
    // Swap first: a wallet callback that connects or queues again must not see a half-sent
    // queue, and the queue is empty whatever a wallet does.
    std::vector<QueuedBlock> vSend;
    vSend.swap(vBlocks);
    for (const QueuedBlock& queued : vSend)
        for (const CTransaction& tx : queued.pblock->vtx)
            SyncWithWallets(tx, queued.pblock.get(), queued.fUpdate, queued.fConnect);
}

// Without a queue the offers go out at once, before the caller's commit.
static void NotifyWallets(const CBlock& block, bool fUpdate, bool fConnect,
                          PendingWalletNotifications* pNotify) {
    if (pNotify) {
        pNotify->AddBlock(block, fUpdate, fConnect);
        return;
    }
    for (const CTransaction& tx : block.vtx) SyncWithWallets(tx, &block, fUpdate, fConnect);
}

bool CBlock::ConnectBlock(CTxDB& txdb, CBlockIndex* pindex, bool fJustCheck,
                          PendingWalletNotifications* pNotify) {
    // The signature was judged on arrival; the rest is cheap enough to judge again against
    // a block that may come from disk.
    if (!CheckBlock(true, true, false)) return false;

    // Every spent input reads its transaction from a block file; one handle per file.
    ScopedBlockFileReads sharedReads;

    // Transactions follow the header and their count directly in the block record.
    unsigned int nTxPos = pindex->nBlockPos + HEADER_SIZE + GetSizeOfCompactSize(vtx.size());

    PendingIndexMap mapQueuedChanges;
    int64_t nFees = 0;
    int64_t nValueIn = 0;
    int64_t nValueOut = 0;
    int64_t nStakeReward = 0;
    unsigned int nSigOps = 0;

    for (const CTransaction& tx : vtx) {
        const uint256 hashTx = tx.GetHash();

        // A copy of an older transaction must not hide outputs of it still unspent:
        // overwriting its record would make those coins unspendable.
        CTxIndex txindexOld;
        if (txdb.ReadTxIndex(hashTx, txindexOld)) {
            for (const CDiskTxPos& posSpent : txindexOld.vSpent)
                if (posSpent.IsNull()) return false;
        }

        nSigOps += tx.GetLegacySigOpCount();
        if (nSigOps > nMaxBlockSigOps)
            return AddMisbehaviour(nBlockScoreInvalid, error("ConnectBlock() : too many sigops"));

        const CDiskTxPos posThisTx(pindex->nFile, pindex->nBlockPos, nTxPos);
        nTxPos += ::GetSerializeSize(tx, SERIAL_DISK, CLIENT_VERSION);

        if (tx.IsCoinbaseTx()) {
            nValueOut += tx.GetValueOut();
        } else {
            bool fInvalid = false;
            FetchedInputs mapInputs;
            if (!tx.FetchInputs(txdb, mapQueuedChanges, true, false, mapInputs, fInvalid)) return false;

            // Redeem scripts are only known once the spent outputs are.
            nSigOps += tx.GetP2SHSigOpCount(mapInputs);
            if (nSigOps > nMaxBlockSigOps)
                return AddMisbehaviour(nBlockScoreInvalid, error("ConnectBlock() : too many sigops"));

            const int64_t nTxValueIn = tx.GetValueIn(mapInputs);
            const int64_t nTxValueOut = tx.GetValueOut();
            const int64_t nTxBurned = tx.GetBurnedValue();
            // Burned coins are no fee; a coinstake's burns still count as paid out.
            if (!tx.IsCoinstakeTx())
                nFees += nTxValueIn - nTxValueOut - nTxBurned;
            else
                nStakeReward = nTxValueOut + nTxBurned - nTxValueIn;

            // The inputs are not read again: moving them saves a copy of every spent transaction.
            if (!tx.ConnectInputs(txdb, std::move(mapInputs), mapQueuedChanges, posThisTx, pindex, true, false))
                return false;

            nValueIn += nTxValueIn;
            nValueOut += nTxValueOut;
        }

        mapQueuedChanges[hashTx] = CTxIndex(posThisTx, tx.vout.size());
    }

    if (IsWorkBlock()) {
        const int64_t nReward = GetProofOfWorkReward(nFees);
        const int64_t nActual = vtx[0].GetValueOut();
        if (nActual > nReward)
            return AddMisbehaviour(nBlockScoreSuspect,
                                   error("ConnectBlock() : coinbase reward exceeded (actual=%lld vs calculated=%lld)",
                                         (long long)nActual, (long long)nReward));
    }
    if (IsStakeBlock()) {
        uint64_t nCoinAge = 0;
        if (!vtx[1].GetCoinAge(txdb, nCoinAge))
            return error("ConnectBlock() : %s unable to get coin age for coinstake",
                         ShortTxHash(vtx[1].GetHash()).c_str());
        const int64_t nCalculatedStakeReward = GetProofOfStakeReward(pindex->nHeight, (int64_t)nCoinAge, nFees);
        if (nStakeReward > nCalculatedStakeReward)
            return AddMisbehaviour(nBlockScoreInvalid,
                                   error("ConnectBlock() : coinstake pays too much(actual=%lld vs calculated=%lld)",
                                         (long long)nStakeReward, (long long)nCalculatedStakeReward));
    }

    // Check-only: the block is judged; nothing is recorded or announced.
    if (fJustCheck) return true;

    pindex->nMint = nValueOut - nValueIn + nFees;
    pindex->nMoneySupply = (pindex->pprev ? pindex->pprev->nMoneySupply : 0) + nValueOut - nValueIn;
    if (!txdb.WriteBlockIndex(CDiskBlockIndex(pindex)))
        return error("Connect() : WriteBlockIndex for pindex failed");

    // The map is ordered by hash, which is the order the records are written in.
    for (const auto& queued : mapQueuedChanges)
        if (!txdb.UpdateTxIndex(queued.first, queued.second))
            return error("ConnectBlock() : UpdateTxIndex failed");

    // The stored link moves now, inside the transaction; the in-memory pnext follows only
    // after the commit, so a discarded switch leaves memory as it was.
    if (pindex->pprev) {
        CDiskBlockIndex blockindexPrev(pindex->pprev);
        blockindexPrev.hashNext = pindex->GetBlockHash();
        if (!txdb.WriteBlockIndex(blockindexPrev))
            return error("ConnectBlock() : WriteBlockIndex failed");
    }

    NotifyWallets(*this, true, true, pNotify);
    return true;
}

bool CBlock::DisconnectBlock(CTxDB& txdb, CBlockIndex* pindex, PendingWalletNotifications* pNotify) {
    // Last first, so that a spend of an output made earlier in this block is undone before
    // the record of that output is erased.
    for (size_t i = vtx.size(); i-- > 0;)
        if (!vtx[i].DisconnectInputs(txdb)) return false;

    if (pindex->pprev) {
        CDiskBlockIndex blockindexPrev(pindex->pprev);
        blockindexPrev.hashNext = 0;
        if (!txdb.WriteBlockIndex(blockindexPrev))
            return error("DisconnectBlock() : WriteBlockIndex failed");
    }

    // Lets a wallet take back the coins its own coinstake spent.
    NotifyWallets(*this, false, false, pNotify);
    return true;
}
