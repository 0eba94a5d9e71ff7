// One row of the wallet's history and the rules that split a wallet transaction into rows
// (a payment to three recipients is three rows, a staking reward one row) and give each row
// its status from the chain. Plain values without locks or ownership: decomposeTransaction
// runs under the wallet's lock, updateStatus and showTransaction under cs_main and then the
// wallet's lock (they read chain depths). Nothing here throws except the wallet's amount
// queries, which throw std::runtime_error for values outside the money range.
#pragma once

#include <QList>
#include <QtGlobal>

#include <string>
#include <vector>

#include "support/uint256.h"

class CWallet;
class CWalletTx;

class TransactionRecordStatus {
public:
    enum Status {
        StatusConfirmed = 0,
        StatusOpenUntilDate = 1,
        StatusOpenForBlocks = 2,
        StatusOffline = 3,
        StatusUnconfirmed = 4,
        StatusConfirming = 5,
        StatusConflicted = 6,
        StatusImmature = 7,
        StatusNotRelayed = 8,
        StatusNotAccepted = 9,
    };

    bool inBalance = false;
    // Orders rows by block height, then coinbase flag, time received and row index.
    std::string sortKey;
    // The same order as numbers, where every field fits its width in the text (always, but
    // for a row index above 999): comparing these is comparing the texts.
    bool fSortKeyPacked = false;
    quint64 nSortKeyHigh = 0;
    quint64 nSortKeyLow = 0;
    // sortKey < other.sortKey, through the numbers where both have them.
    bool SortKeyLess(const TransactionRecordStatus& other) const
    {
        if (fSortKeyPacked && other.fSortKeyPacked) {
            if (nSortKeyHigh != other.nSortKeyHigh) return nSortKeyHigh < other.nSortKeyHigh;
            return nSortKeyLow < other.nSortKeyLow;
        }
        return sortKey < other.sortKey;
    }
    int maturesIn = 0;
    int state = StatusOffline;
    qint64 depth = 0;
    // The lock time for StatusOpenUntilDate; blocks still to come for StatusOpenForBlocks.
    qint64 openFor = 0;
    // Best height when the status was last computed; -1 = never.
    int heightSeen = -1;
};

class TransactionRecord {
public:
    enum Type {
        TypeOther = 0,
        TypeMined = 1,
        TypeSentToAddress = 2,
        TypeSentToOther = 3,
        TypeReceivedWithAddress = 4,
        TypeReceivedFromOther = 5,
        TypeSentToSelf = 6,
    };

    // Confirmations from which a payment counts as settled.
    static const int RecommendedNumConfirmations = 10;

    TransactionRecord() = default;
    TransactionRecord(const uint256& hashIn, qint64 timeIn) : hash(hashIn), time(timeIn) {}

    // False only for a coinbase that is not in the main chain.
    static bool showTransaction(const CWalletTx& wtx);
    // The rows of wtx; may be empty. Caller holds the wallet's lock.
    static QList<TransactionRecord> decomposeTransaction(const CWallet* wallet, const CWalletTx& wtx);
    // The same for a transaction whose hash the caller knows (its key in mapWallet), which
    // spares hashing it again.
    static QList<TransactionRecord> decomposeTransaction(const CWallet* wallet, const CWalletTx& wtx,
                                                         const uint256& hash);
    // The same rows appended to parts, which a refresh of the whole wallet fills without a
    // list for each transaction; returns how many were appended (a throw may leave some).
    static size_t decomposeTransaction(const CWallet* wallet, const CWalletTx& wtx, const uint256& hash,
                                       std::vector<TransactionRecord>& parts);

    // Recomputes the status from the chain. wtx is the row's transaction (hash is its
    // hash). Caller holds cs_main, then the wallet's lock.
    void updateStatus(const CWalletTx& wtx);
    bool statusUpdateNeeded() const;
    // The hash in hexadecimal, "-" and the row index in three digits.
    std::string getTxID() const;

    uint256 hash;
    qint64 time = 0;
    int type = TypeOther;
    std::string address;
    qint64 debit = 0;
    qint64 credit = 0;
    int outputIndex = 0;
    TransactionRecordStatus status;
};
