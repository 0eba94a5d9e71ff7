// Context-free block checks. See blockcheck.h for the contract.
#include "chain/blockcheck.h"

#include <set>
#include <vector>

#include "chain/kernel.h"
#include "chain/targets.h"
#include "chain/txcheck.h"
#include "crypto/key.h"
#include "crypto/standard.h"
#include "primitives/block.h"
#include "primitives/transaction.h"
#include "support/logging.h"
#include "support/serialize.h"
#include "support/timedata.h"
#include "support/version.h"

bool CBlock::CheckBlock(bool fCheckPOW, bool fCheckMerkleRoot, bool fCheckSig) const {
    // Size first: every later rule reads vtx[0], and an oversized block must cost nothing
    // more than this one pass.
    if (vtx.empty() || vtx.size() > nMaxBlockSerializedSize ||
        ::GetSerializeSize(*this, SERIAL_NETWORK, PROTOCOL_VERSION) > nMaxBlockSerializedSize)
        return AddMisbehaviour(nBlockScoreInvalid, error("CheckBlock() : size limits failed"));

    const bool fProofOfStake = IsStakeBlock();

    // A proof-of-stake block proves itself through its kernel, judged with its context.
    if (fCheckPOW && !fProofOfStake && !CheckProofOfWork(GetHash(), nBits))
        return AddMisbehaviour(nBlockScoreSuspect, error("CheckBlock() : proof of work failed"));

    // No score: the sender's clock may simply be ahead of ours; the block can come again.
    if (BlockTime() > GetAdjustedTime() + nMaxBlockFutureDrift)
        return error("CheckBlock() : block timestamp too far in the future");

    if (!vtx[0].IsCoinbaseTx())
        return AddMisbehaviour(nBlockScoreInvalid, error("CheckBlock() : first tx is not coinbase"));
    for (size_t i = 1; i < vtx.size(); i++)
        if (vtx[i].IsCoinbaseTx())
            return AddMisbehaviour(nBlockScoreInvalid, error("CheckBlock() : more than one coinbase"));

    if (BlockTime() > (int64_t)vtx[0].nTime + nMaxBlockFutureDrift)
        return AddMisbehaviour(nBlockScoreSuspect, error("CheckBlock() : coinbase timestamp is too early"));

    if (fProofOfStake) {
        // The coinstake carries the reward; the coinbase of a stake block only marks the height.
        if (vtx[0].vout.size() != 1 || !vtx[0].vout[0].IsEmptyOutput())
            return AddMisbehaviour(nBlockScoreInvalid,
                                   error("CheckBlock() : coinbase output not empty for proof-of-stake block"));
        for (size_t i = 2; i < vtx.size(); i++)
            if (vtx[i].IsCoinstakeTx())
                return AddMisbehaviour(nBlockScoreInvalid, error("CheckBlock() : more than one coinstake"));
        if (!CheckCoinStakeTimestamp(BlockTime(), (int64_t)vtx[1].nTime))
            return AddMisbehaviour(nBlockScoreSuspect,
                                   error("CheckBlock() : coinstake timestamp violation nTimeBlock=%lld nTimeTx=%u",
                                         (long long)BlockTime(), (unsigned int)vtx[1].nTime));
        // Last in this branch: the signature is the one expensive structural check.
        if (fCheckSig && !CheckBlockSignature())
            return AddMisbehaviour(nBlockScoreInvalid, error("CheckBlock() : bad proof-of-stake block signature"));
    }

    for (const CTransaction& tx : vtx) {
        // Only what this check adds is charged: a block checked twice (arrival, then
        // connection) must not charge a transaction's earlier score again.
        const int nScoreBefore = tx.nMisbehaviour;
        if (!tx.CheckTransaction())
            return AddMisbehaviour(tx.nMisbehaviour - nScoreBefore, error("CheckBlock() : CheckTransaction failed"));
        if (BlockTime() < (int64_t)tx.nTime)
            return AddMisbehaviour(nBlockScoreSuspect,
                                   error("CheckBlock() : block timestamp earlier than transaction timestamp"));
    }

    // A repeated transaction would let two blocks share a merkle root while differing.
    std::set<uint256> setHashes;
    for (size_t i = 0; i < vtx.size(); i++) setHashes.insert(GetTxHash(i));
    if (setHashes.size() != vtx.size())
        return AddMisbehaviour(nBlockScoreInvalid, error("CheckBlock() : duplicate transaction"));

    uint64_t nSigOps = 0;
    for (const CTransaction& tx : vtx) nSigOps += tx.GetLegacySigOpCount();
    if (nSigOps > nMaxBlockSigOps)
        return AddMisbehaviour(nBlockScoreInvalid, error("CheckBlock() : out-of-bounds SigOpCount"));

    if (fCheckMerkleRoot && hashMerkleRoot != BuildMerkleTree())
        return AddMisbehaviour(nBlockScoreInvalid, error("CheckBlock() : hashMerkleRoot mismatch"));

    // While the block stays as it is, this verdict stands for every later check of it.
    if (hashMemo.fFrozen && fCheckPOW && fCheckMerkleRoot) hashMemo.fChecked = true;
    return true;
}

bool CBlock::CheckBlockSignature() const {
    // A work block is signed by nobody: its signature field must stay empty.
    if (!IsStakeBlock()) return vchBlockSig.empty();

    // The staker proves the block is its own with the key its coinstake pays back to, so
    // only a bare public-key output names a key that can be checked here.
    const CTxOut& txout = vtx[1].vout[1];
    txnouttype whichType;
    std::vector<std::vector<unsigned char>> vSolutions;
    if (!Solver(txout.scriptPubKey, whichType, vSolutions) || whichType != TXOUT_PUBKEY) return false;

    if (vchBlockSig.empty()) return false;
    return VerifyWithPubKeyBytes(vSolutions[0], GetHash(), vchBlockSig);
}
