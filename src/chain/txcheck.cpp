#include "chain/txcheck.h"

#include <set>
#include <vector>

#include "chain/chainstate.h"
#include "crypto/interpreter.h"
#include "crypto/standard.h"
#include "support/logging.h"
#include "support/serialize.h"
#include "support/timedata.h"
#include "support/version.h"

bool fEnforceCanonical = true;

bool CTransaction::CheckTransaction() const {
    if (vin.empty()) return AddMisbehaviour(10, error("CTransaction::CheckTransaction() : vin empty"));
    if (vout.empty()) return AddMisbehaviour(10, error("CTransaction::CheckTransaction() : vout empty"));
    if (GetSerializeSize(SERIAL_NETWORK, PROTOCOL_VERSION) > MAX_BLOCK_SIZE)
        return AddMisbehaviour(100, error("CTransaction::CheckTransaction() : size limits failed"));

    int64_t nValueOut = 0;
    const bool fMinted = IsCoinbaseTx() || IsCoinstakeTx();
    for (const CTxOut& txout : vout) {
        // Only the minting transactions may carry the empty marker output; elsewhere it
        // would be an output nobody can tell from a placeholder.
        if (txout.IsEmptyOutput() && !fMinted)
            return AddMisbehaviour(
                100, error("CTransaction::CheckTransaction() : txout empty for user transaction"));
        if (txout.nValue < 0)
            return AddMisbehaviour(100, error("CTransaction::CheckTransaction() : txout.nValue negative"));
        if (txout.nValue > MAX_MONEY)
            return AddMisbehaviour(100, error("CTransaction::CheckTransaction() : txout.nValue too high"));
        nValueOut += txout.nValue;
        if (!MoneyRange(nValueOut))
            return AddMisbehaviour(100, error("CTransaction::CheckTransaction() : txout total out of range"));
    }

    // A duplicate input is refused quietly and without blame: the same rule catches a
    // transaction that merely repeats an outpoint by mistake.
    std::set<COutPoint> vInOutPoints;
    for (const CTxIn& txin : vin) {
        if (!vInOutPoints.insert(txin.prevout).second) return false;
    }

    if (IsCoinbaseTx()) {
        if (vin[0].scriptSig.size() < 2 || vin[0].scriptSig.size() > 100)
            return AddMisbehaviour(
                100, error("CTransaction::CheckTransaction() : coinbase script size is invalid"));
    } else {
        for (const CTxIn& txin : vin)
            if (txin.prevout.IsNull())
                return AddMisbehaviour(10, error("CTransaction::CheckTransaction() : prevout is null"));
    }
    return true;
}

bool CTransaction::IsFinal(int nBlockHeight, int64_t nBlockTime) const {
    if (nLockTime == 0) return true;
    if (nBlockHeight == 0) nBlockHeight = nBestHeight;
    if (nBlockTime == 0) nBlockTime = GetAdjustedTime();
    const int64_t nBound = nLockTime < LOCKTIME_THRESHOLD ? (int64_t)nBlockHeight : nBlockTime;
    if ((int64_t)nLockTime < nBound) return true;
    for (const CTxIn& txin : vin)
        if (!txin.HasFinalSequence()) return false;
    return true;
}

bool CTransaction::IsStandard() const {
    if (nVersion > CTransaction::CURRENT_VERSION) return false;

    for (const CTxIn& txin : vin) {
        // Bounds what a relayed input can make every node evaluate; anything beyond plain
        // pushes belongs in a redeem script, where the output's owner chose it.
        if (txin.scriptSig.size() > MAX_STANDARD_SCRIPTSIG_SIZE) return false;
        if (!txin.scriptSig.IsPushOnly()) return false;
        if (fEnforceCanonical && !txin.scriptSig.HasCanonicalPushes()) return false;
    }

    unsigned int nDataOut = 0;
    txnouttype whichType;
    for (const CTxOut& txout : vout) {
        if (!::IsStandard(txout.scriptPubKey, whichType)) return false;
        if (whichType == TXOUT_NULLDATA) nDataOut++;
        if (txout.nValue == 0) return false;
        if (fEnforceCanonical && !txout.scriptPubKey.HasCanonicalPushes()) return false;
    }
    return nDataOut <= MAX_STANDARD_DATA_OUTPUTS;
}

bool CTransaction::AreInputsStandard(const FetchedInputs& mapInputs) const {
    if (IsCoinbaseTx()) return true;

    for (unsigned int i = 0; i < vin.size(); i++) {
        const CTxOut& prev = GetOutputFor(vin[i], mapInputs);

        std::vector<std::vector<unsigned char>> vSolutions;
        txnouttype whichType;
        const CScript& prevScript = prev.scriptPubKey;
        if (!Solver(prevScript, whichType, vSolutions)) return false;
        int nArgsExpected = ScriptSigArgsExpected(whichType, vSolutions);
        if (nArgsExpected < 0) return false;

        // The input script alone, on an empty stack: what it leaves is what the output's
        // script will consume, so its count must match exactly (no stuffed extra items).
        std::vector<std::vector<unsigned char>> stack;
        if (!EvalScript(stack, vin[i].scriptSig, *this, i, 0)) return false;

        if (whichType == TXOUT_SCRIPTHASH) {
            if (stack.empty()) return false;
            CScript subscript(stack.back().begin(), stack.back().end());
            std::vector<std::vector<unsigned char>> vSolutions2;
            txnouttype whichType2;
            if (!Solver(subscript, whichType2, vSolutions2)) return false;
            if (whichType2 == TXOUT_SCRIPTHASH) return false;
            int nArgs2 = ScriptSigArgsExpected(whichType2, vSolutions2);
            if (nArgs2 < 0) return false;
            nArgsExpected += nArgs2;
        }

        if (stack.size() != (unsigned int)nArgsExpected) return false;
    }
    return true;
}

unsigned int CTransaction::GetLegacySigOpCount() const {
    unsigned int nSigOps = 0;
    for (const CTxIn& txin : vin) nSigOps += txin.scriptSig.GetSigOpCount(false);
    for (const CTxOut& txout : vout) nSigOps += txout.scriptPubKey.GetSigOpCount(false);
    return nSigOps;
}

unsigned int CTransaction::GetP2SHSigOpCount(const FetchedInputs& mapInputs) const {
    if (IsCoinbaseTx()) return 0;
    unsigned int nSigOps = 0;
    for (const CTxIn& txin : vin) {
        const CTxOut& prevout = GetOutputFor(txin, mapInputs);
        if (prevout.scriptPubKey.IsPayToScriptHash())
            nSigOps += prevout.scriptPubKey.GetSigOpCount(txin.scriptSig);
    }
    return nSigOps;
}

int64_t CTransaction::GetMinFee(unsigned int nBlockSize, GetMinFee_mode /*mode*/,
                                unsigned int nBytes) const {
    int64_t nMinFee = (1 + (int64_t)nBytes / 1000) * MIN_TX_FEE;

    // A block size of 1 asks for the fee of the transaction alone; otherwise the fee
    // climbs steeply as the block fills, so the last bytes of a block go to those who pay.
    if (nBlockSize != 1) {
        const unsigned int nNewBlockSize = nBlockSize + nBytes;
        if (nNewBlockSize >= MAX_BLOCK_SIZE_GEN) return MAX_MONEY;
        if (nNewBlockSize >= MAX_BLOCK_SIZE_GEN / 2)
            nMinFee *= MAX_BLOCK_SIZE_GEN / (MAX_BLOCK_SIZE_GEN - nNewBlockSize);
    }

    if (!MoneyRange(nMinFee)) nMinFee = MAX_MONEY;
    return nMinFee;
}
