#include "gui/models/transactionrecord.h"

#include <climits>
#include <map>
#include <mutex>
#include <utility>

#include "chain/blockindex.h"
#include "chain/chainstate.h"
#include "crypto/base58.h"
#include "crypto/standard.h"
#include "support/globals.h"
#include "support/logging.h"
#include "support/timedata.h"
#include "wallet/wallet.h"

namespace {

// A transaction nobody asked us for this long after we got it was probably never relayed.
const int64_t kOfflineAfterSeconds = 120;

// The text of a destination, made once per destination and network: each encoding builds
// the checked form in locked memory, system calls that for a history of 100,000 rows were
// most of the refresh, which runs with the chain and the wallet locked. The cache grows
// with the distinct addresses of the history only.
std::string AddressText(const CDestination& dest)
{
    static std::mutex mutex;
    static std::map<std::pair<bool, CDestination>, std::string> texts;
    const std::pair<bool, CDestination> key(fTestNet, dest);
    std::lock_guard<std::mutex> lock(mutex);
    const auto it = texts.find(key);
    if (it != texts.end()) return it->second;
    return texts.emplace(key, CCaldrixAddress(dest).ToString()).first->second;
}

std::string MetadataValue(const mapValue_t& mapValue, const char* pszKey)
{
    const auto it = mapValue.find(pszKey);
    return it == mapValue.end() ? std::string() : it->second;
}

}  // namespace

bool TransactionRecord::showTransaction(const CWalletTx& wtx)
{
    if (wtx.IsCoinbaseTx() && !wtx.IsInMainChain()) return false;
    return true;
}

QList<TransactionRecord> TransactionRecord::decomposeTransaction(const CWallet* wallet, const CWalletTx& wtx)
{
    return decomposeTransaction(wallet, wtx, wtx.GetHash());
}

QList<TransactionRecord> TransactionRecord::decomposeTransaction(const CWallet* wallet, const CWalletTx& wtx,
                                                                 const uint256& hash)
{
    std::vector<TransactionRecord> rows;
    decomposeTransaction(wallet, wtx, hash, rows);
    QList<TransactionRecord> parts;
    parts.reserve((qsizetype)rows.size());
    for (TransactionRecord& rec : rows) parts.append(std::move(rec));
    return parts;
}

size_t TransactionRecord::decomposeTransaction(const CWallet* wallet, const CWalletTx& wtx, const uint256& hash,
                                               std::vector<TransactionRecord>& parts)
{
    const size_t nFirst = parts.size();
    const qint64 nTime = wtx.GetTxTime();
    const qint64 nCredit = wtx.GetCredit(true);
    const qint64 nDebit = wtx.GetCachedDebit();
    const qint64 nNet = nCredit - nDebit;
    const mapValue_t& mapValue = wtx.mapTxInfo;
    // A transaction of the wallet answers for its outputs from its ownership mask.
    const bool fBound = wtx.pwalletOwner == wallet;
    const auto outputIsMine = [&](unsigned int i) {
        return fBound ? wtx.IsOutputMine(i) : wallet->IsMine(wtx.vout[i]);
    };

    const bool fCoinbase = wtx.IsCoinbaseTx();
    const bool fCoinstake = wtx.IsCoinstakeTx();
    if (nNet > 0 || fCoinbase || fCoinstake) {
        bool fStakeRecorded = false;
        for (unsigned int i = 0; i < wtx.vout.size(); i++) {
            const CTxOut& txout = wtx.vout[i];
            if (!outputIsMine(i)) continue;
            // Only the first own output of a coinstake gives the reward row: the others are
            // the same stake split back to the staker.
            if (fCoinstake && fStakeRecorded) continue;
            TransactionRecord sub(hash, nTime);
            sub.outputIndex = (int)(parts.size() - nFirst);
            sub.credit = txout.nValue;
            CDestination address;
            if (ExtractDestination(txout.scriptPubKey, address) && IsMine(*wallet, address)) {
                sub.type = TypeReceivedWithAddress;
                sub.address = AddressText(address);
            } else {
                sub.type = TypeReceivedFromOther;
                sub.address = MetadataValue(mapValue, "from");
            }
            if (fCoinbase) sub.type = TypeMined;
            if (fCoinstake) {
                sub.type = TypeMined;
                sub.credit = nNet > 0 ? nNet : wtx.GetValueOut() - nDebit;
                fStakeRecorded = true;
            }
            parts.push_back(std::move(sub));
        }
        return parts.size() - nFirst;
    }

    bool fAllFromMe = true;
    for (const CTxIn& txin : wtx.vin) fAllFromMe = fAllFromMe && wallet->IsMine(txin);
    bool fAllToMe = true;
    for (unsigned int i = 0; i < wtx.vout.size() && fAllToMe; i++) fAllToMe = outputIsMine(i);

    if (fAllFromMe && fAllToMe) {
        const qint64 nChange = wtx.GetCachedChange();
        TransactionRecord sub(hash, nTime);
        sub.type = TypeSentToSelf;
        sub.debit = nChange - nDebit;
        sub.credit = nCredit - nChange;
        parts.push_back(std::move(sub));
    } else if (fAllFromMe) {
        // Burned (OP_RETURN) value is not in GetValueOut: take it out of the fee so that the
        // rows add up to what the wallet lost.
        qint64 nTxFee = nDebit - wtx.GetValueOut() - wtx.GetBurnedValue();
        for (unsigned int i = 0; i < wtx.vout.size(); i++) {
            const CTxOut& txout = wtx.vout[i];
            if (outputIsMine(i)) continue;  // change
            TransactionRecord sub(hash, nTime);
            sub.outputIndex = (int)(parts.size() - nFirst);
            CDestination address;
            if (ExtractDestination(txout.scriptPubKey, address)) {
                sub.type = TypeSentToAddress;
                sub.address = AddressText(address);
            } else {
                sub.type = TypeSentToOther;
                sub.address = MetadataValue(mapValue, "to");
            }
            qint64 nValue = txout.nValue;
            if (nTxFee > 0) {
                nValue += nTxFee;
                nTxFee = 0;
            }
            sub.debit = -nValue;
            parts.push_back(std::move(sub));
        }
    } else {
        TransactionRecord sub(hash, nTime);
        sub.type = TypeOther;
        sub.debit = nNet;
        parts.push_back(std::move(sub));
    }
    return parts.size() - nFirst;
}

void TransactionRecord::updateStatus(const CWalletTx& wtx)
{
    int nBlockHeight = INT_MAX;
    const auto mi = mapBlockIndex.find(wtx.hashBlock);
    if (mi != mapBlockIndex.end() && mi->second) nBlockHeight = mi->second->nHeight;

    // The row knows its transaction's hash: the first depth query checks the block proof
    // of a freshly loaded transaction without hashing it again, and so does the request count.
    wtx.VerifyMerkleBranch(hash);

    const int nCoinbase = wtx.IsCoinbaseTx() ? 1 : 0;
    status.sortKey = strprintf("%010d-%01d-%010u-%03d", nBlockHeight, nCoinbase, wtx.nReceivedTime, outputIndex);
    status.fSortKeyPacked = nBlockHeight >= 0 && outputIndex >= 0 && outputIndex <= 999;
    status.nSortKeyHigh = ((quint64)(unsigned int)nBlockHeight << 1) | (quint64)nCoinbase;
    status.nSortKeyLow = ((quint64)wtx.nReceivedTime << 10) | (quint64)(outputIndex & 1023);
    // One depth look-up (the wallet's cached reading) serves the three questions.
    const int nBlocksToMaturity = wtx.GetCachedBlocksToMaturity();
    status.inBalance = wtx.IsTrusted() && nBlocksToMaturity == 0;
    status.depth = wtx.GetCachedDepth();
    status.heightSeen = nBestHeight;
    status.maturesIn = 0;
    status.openFor = 0;

    const int64_t nAdjustedTime = GetAdjustedTime();
    const bool fUnrequested = nAdjustedTime - (int64_t)wtx.nReceivedTime > kOfflineAfterSeconds &&
                              wtx.GetRequestCount(hash) == 0;
    if (!wtx.IsFinal(nBestHeight, nAdjustedTime)) {
        if (wtx.nLockTime > 499999999) {
            status.state = TransactionRecordStatus::StatusOpenUntilDate;
            status.openFor = wtx.nLockTime;
        } else {
            status.state = TransactionRecordStatus::StatusOpenForBlocks;
            status.openFor = (qint64)wtx.nLockTime - nBestHeight + 1;
        }
        return;
    }

    if (type == TypeMined) {
        if (nBlocksToMaturity > 0) {
            status.state = TransactionRecordStatus::StatusImmature;
            if (!wtx.IsInMainChain()) {
                status.state = TransactionRecordStatus::StatusNotAccepted;
            } else {
                status.maturesIn = nBlocksToMaturity;
                if (fUnrequested) status.state = TransactionRecordStatus::StatusNotRelayed;
            }
        } else {
            status.state = TransactionRecordStatus::StatusConfirmed;
        }
        return;
    }

    if (status.depth < 0)
        status.state = TransactionRecordStatus::StatusConflicted;
    else if (fUnrequested)
        status.state = TransactionRecordStatus::StatusOffline;
    else if (status.depth == 0)
        status.state = TransactionRecordStatus::StatusUnconfirmed;
    else if (status.depth < RecommendedNumConfirmations)
        status.state = TransactionRecordStatus::StatusConfirming;
    else
        status.state = TransactionRecordStatus::StatusConfirmed;
}

bool TransactionRecord::statusUpdateNeeded() const { return status.heightSeen != nBestHeight; }

std::string TransactionRecord::getTxID() const { return hash.ToString() + strprintf("-%03d", outputIndex); }
