// Connecting and disconnecting blocks. See connect.h for the contract.
#include "chain/connect.h"
#include "primitives/loghash.h"

#include <cstdint>
#include <utility>
#include <vector>

#include "chain/blockcheck.h"
#include "chain/blockfile.h"
#include "chain/checkqueue.h"
#include "chain/reward.h"
#include "chain/txcheck.h"
#include "chain/txdb.h"
#include "chain/txinputs.h"
#include "chain/walletregistry.h"
#include "primitives/block.h"
#include "primitives/transaction.h"
#include "support/logging.h"
#include "support/serialize.h"
#include "support/version.h"

void PendingWalletNotifications::AddBlock(const CBlock& block, bool fUpdate, bool fConnect) {
    // A copy allocates for every transaction, input and script of the block; the block
    // the caller keeps alive needs none.
    std::shared_ptr<const CBlock> pblock = &block == pblockOutliving
                                               ? std::shared_ptr<const CBlock>(std::shared_ptr<const CBlock>(), &block)
                                               : std::make_shared<const CBlock>(block);
    vBlocks.push_back(QueuedBlock{std::move(pblock), fUpdate, fConnect});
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

namespace {

// What judging a block's connection leaves for recording it.
struct ConnectTotals {
    PendingIndexMap mapQueuedChanges;
    int64_t nFees = 0;
    int64_t nValueIn = 0;
    int64_t nValueOut = 0;
};

// Every rule of connecting block at pindex, without recording anything: inputs, sig-op
// counts, values, fees and the reward. Logs and scores as the rules say.
bool JudgeConnection(const CBlock& block, CTxDB& txdb, CBlockIndex* pindex, ConnectTotals& totals) {
    // Transactions follow the header and their count directly in the block record.
    unsigned int nTxPos = pindex->nBlockPos + CBlock::HEADER_SIZE + GetSizeOfCompactSize(block.vtx.size());

    PendingIndexMap& mapQueuedChanges = totals.mapQueuedChanges;
    int64_t& nFees = totals.nFees;
    int64_t& nValueIn = totals.nValueIn;
    int64_t& nValueOut = totals.nValueOut;
    int64_t nStakeReward = 0;
    unsigned int nSigOps = 0;
    // A transaction many of the block's transactions spend is read from its block file once.
    ParentTxCache parents;

    for (size_t nTx = 0; nTx < block.vtx.size(); nTx++) {
        const CTransaction& tx = block.vtx[nTx];
        const uint256 hashTx = block.GetTxHash(nTx);

        // A copy of an older transaction must not hide outputs of it still unspent:
        // overwriting its record would make those coins unspendable.
        CTxIndex txindexOld;
        if (txdb.ReadTxIndex(hashTx, txindexOld)) {
            for (const CDiskTxPos& posSpent : txindexOld.vSpent)
                if (posSpent.IsNull()) return false;
        }

        nSigOps += tx.GetLegacySigOpCount();
        if (nSigOps > nMaxBlockSigOps)
            return block.AddMisbehaviour(nBlockScoreInvalid, error("ConnectBlock() : too many sigops"));

        const CDiskTxPos posThisTx(pindex->nFile, pindex->nBlockPos, nTxPos);
        nTxPos += ::GetSerializeSize(tx, SERIAL_DISK, CLIENT_VERSION);

        if (tx.IsCoinbaseTx()) {
            nValueOut += tx.GetValueOut();
        } else {
            bool fInvalid = false;
            FetchedInputs mapInputs;
            // Nothing changes the queued records between fetching and connecting, so the
            // records stay there: each spend marks its output in place instead of copying
            // the record, which has a marker for every output of the spent transaction.
            mapInputs.fRecordsStayPending = true;
            mapInputs.pParentCache = &parents;
            if (!tx.FetchInputs(txdb, mapQueuedChanges, true, false, mapInputs, fInvalid)) return false;

            // Redeem scripts are only known once the spent outputs are.
            nSigOps += tx.GetP2SHSigOpCount(mapInputs);
            if (nSigOps > nMaxBlockSigOps)
                return block.AddMisbehaviour(nBlockScoreInvalid, error("ConnectBlock() : too many sigops"));

            const int64_t nTxValueIn = tx.GetValueIn(mapInputs);
            const int64_t nTxValueOut = tx.GetValueOut();
            const int64_t nTxBurned = tx.GetBurnedValue();
            // Burned coins are no fee; a coinstake's burns still count as paid out.
            if (!tx.IsCoinstakeTx())
                nFees += nTxValueIn - nTxValueOut - nTxBurned;
            else
                nStakeReward = nTxValueOut + nTxBurned - nTxValueIn;

            if (!tx.ConnectInputs(txdb, mapInputs, mapQueuedChanges, posThisTx, pindex, true, false))
                return false;
            parents.Keep(mapInputs, mapQueuedChanges);

            nValueIn += nTxValueIn;
            nValueOut += nTxValueOut;
        }

        mapQueuedChanges[hashTx] = CTxIndex(posThisTx, tx.vout.size());
    }

    if (block.IsWorkBlock()) {
        const int64_t nReward = GetProofOfWorkReward(nFees);
        const int64_t nActual = block.vtx[0].GetValueOut();
        if (nActual > nReward)
            return block.AddMisbehaviour(nBlockScoreSuspect,
                                   error("ConnectBlock() : coinbase reward exceeded (actual=%lld vs calculated=%lld)",
                                         (long long)nActual, (long long)nReward));
    }
    if (block.IsStakeBlock()) {
        uint64_t nCoinAge = 0;
        if (!block.vtx[1].GetCoinAge(txdb, nCoinAge))
            return error("ConnectBlock() : %s unable to get coin age for coinstake",
                         ShortTxHash(block.vtx[1].GetHash()).c_str());
        const int64_t nCalculatedStakeReward = GetProofOfStakeReward(pindex->nHeight, (int64_t)nCoinAge, nFees);
        if (nStakeReward > nCalculatedStakeReward)
            return block.AddMisbehaviour(nBlockScoreInvalid,
                                   error("ConnectBlock() : coinstake pays too much(actual=%lld vs calculated=%lld)",
                                         (long long)nStakeReward, (long long)nCalculatedStakeReward));
    }

    return true;
}

// The judgement with the signature checks spread over the pool. The verifications are left
// for later (crypto/sighash.h), so the run on this thread is the real one only if all of
// them pass; until that is known its log lines are held and the scores it adds are noted.
// If one fails, lines and scores are dropped and the block is judged again in order, which
// gives the verdict, the scores and the log lines of checking one signature after another.
bool JudgeConnectionInParallel(const CBlock& block, CTxDB& txdb, CBlockIndex* pindex, ConnectTotals& totals) {
    const int nBlockScore = block.nMisbehaviour;
    std::vector<int> vTxScores;
    vTxScores.reserve(block.vtx.size());
    for (const CTransaction& tx : block.vtx) vTxScores.push_back(tx.nMisbehaviour);

    bool fJudged = false;
    {
        ScopedLogHold hold;
        BlockSignatureChecks checks;
        bool fThrew = false;
        try {
            fJudged = JudgeConnection(block, txdb, pindex, totals);
        } catch (...) {
            // The run was the real one: its lines go out, and so does the exception.
            if (checks.Wait()) throw;
            fThrew = true;
        }
        if (!fThrew && checks.Wait()) return fJudged;
        hold.Discard();
    }
    block.nMisbehaviour = nBlockScore;
    for (size_t i = 0; i < block.vtx.size(); i++) block.vtx[i].nMisbehaviour = vTxScores[i];
    totals = ConnectTotals();
    return JudgeConnection(block, txdb, pindex, totals);
}

}  // namespace

bool CBlock::ConnectBlock(CTxDB& txdb, CBlockIndex* pindex, bool fJustCheck,
                          PendingWalletNotifications* pNotify) {
    // The signature was judged on arrival; the rest is cheap enough to judge again against
    // a block that may come from disk. A block that passed them and has not changed since
    // (its hashes still frozen) would only pass again.
    if (!(hashMemo.fFrozen && hashMemo.fChecked) && !CheckBlock(true, true, false)) return false;
    FrozenBlockHashes frozen(*this);

    // Every spent input reads its transaction from a block file; one handle per file.
    ScopedBlockFileReads sharedReads;

    ConnectTotals totals;
    const bool fJudged = GetSignatureCheckThreads() > 1 && vtx.size() > 1
                             ? JudgeConnectionInParallel(*this, txdb, pindex, totals)
                             : JudgeConnection(*this, txdb, pindex, totals);
    if (!fJudged) return false;
    const PendingIndexMap& mapQueuedChanges = totals.mapQueuedChanges;
    const int64_t nFees = totals.nFees;
    const int64_t nValueIn = totals.nValueIn;
    const int64_t nValueOut = totals.nValueOut;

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
