// WalletModel: the GUI's single way into the wallet: balances, encryption and unlocking,
// address checks, payments, backup, the coin-control queries and the per-send split
// choice. It owns the address and transaction table models over the same wallet. GUI
// thread only: the wallet's signals are handled on the raising thread by handlers that
// only log and post queued calls to the slots below; transaction notifications are
// gathered, and one queued call handles all that arrived before it runs, so that a burst
// of RPC payments costs the GUI thread one pass and not one per notification (under load
// those came faster than it could handle them, and input and painting waited behind
// them); a pass that finds the chain or the wallet busy leaves the history to a retry
// 25 ms later instead of waiting, unless the history has lagged 2 s. sendCoins holds
// cs_main, then the wallet's lock, while it builds the transaction and again while it
// commits it, never while the fee question is open, during which the wallet holds the
// payment's coins for it (no RPC payment or stake spends them); the unlock a payment asked
// for ends with its signature, before the question, so that no GUI flow leaves the wallet
// more open than the user left it while it waits for the user.
// The model must be destroyed before the wallet. Failures are status codes; nothing throws.
#pragma once

#include <QList>
#include <QObject>
#include <QString>

#include <boost/signals2/connection.hpp>

#include <chrono>
#include <map>
#include <mutex>
#include <optional>
#include <utility>
#include <vector>

#include "crypto/key.h"
#include "gui/util/paymenturi.h"
#include "support/allocators.h"
#include "support/uint256.h"

class AddressTableModel;
class CCaldrixAddress;
class CCoinControl;
class COutPoint;
class COutput;
class CWallet;
class OptionsModel;
class QTimer;
class TransactionTableModel;

// What sendCoins did; fee is only set for SendOverBalanceWithFee, txHash only after a commit.
struct SendCoinsResult {
    int status = 0;
    qint64 fee = 0;
    QString txHash;
};

class WalletModel : public QObject {
    Q_OBJECT

public:
    WalletModel(CWallet* wallet, OptionsModel* optionsModel, QObject* parent = nullptr);
    ~WalletModel() override;

    enum StatusCode {
        SendOk = 0,
        SendInvalidAmount,
        SendInvalidAddress,
        SendOverBalance,
        SendOverBalanceWithFee,
        SendDuplicateAddress,
        SendCreateFailed,
        SendCommitFailed,
        SendAborted,
    };

    enum EncryptionStatus {
        WalletUnencrypted = 0,
        WalletLocked = 1,
        WalletUnlocked = 2,
    };

    // Outputs a split payment may have in all: far below what a created transaction may
    // weigh, so that no split count can make the wallet build (or try to build) a monster.
    static const int kMaxSplitOutputs = 1000;

    OptionsModel* getOptionsModel() const { return optionsModel; }
    AddressTableModel* getAddressTableModel() const { return addressTableModel; }
    TransactionTableModel* getTransactionTableModel() const { return transactionTableModel; }

    qint64 getBalance() const;
    qint64 getStake() const;
    qint64 getUnconfirmedBalance() const;
    qint64 getImmatureBalance() const;
    int getNumTransactions() const;
    int getEncryptionStatus() const;

    bool validateAddress(const QString& address) const;
    bool isMine(const CCaldrixAddress& address) const;
    bool getPubKey(const CKeyID& address, CPubKey& vchPubKeyOut) const;
    // The stake weight a coin of nValue received at nTime has now (coin control shows it).
    bool getStakeWeightFromValue(const qint64& nTime, const qint64& nValue, quint64& nWeight);

    // The split choice belongs to the next sends of this model only: the wallet sees it
    // for the duration of sendCoins' own transaction and never for an RPC payment.
    void setSplitBlock(bool fSplitBlock) { splitBlock = fSplitBlock; }
    bool getSplitBlock() const { return splitBlock; }

    bool setWalletEncrypted(bool encrypted, const CSecureText& passphrase);
    bool setWalletLocked(bool locked, const CSecureText& passPhrase = CSecureText());
    // Whether the passphrase is the wallet's, without locking or unlocking it: how a wallet
    // unlocked for staking only is asked for its keys and goes on staking whatever the answer.
    bool checkPassphrase(const CSecureText& passPhrase) const;
    // Locks the wallet first, so it is locked afterwards whatever the outcome.
    bool changePassphrase(const CSecureText& oldPass, const CSecureText& newPass);
    bool backupWallet(const QString& filename);

    void getOutputs(const std::vector<COutPoint>& vOutpoints, std::vector<COutput>& vOutputs);
    void listCoins(std::map<QString, std::vector<COutput>>& mapCoins) const;
    bool isLockedCoin(uint256 hash, unsigned int n) const;
    void lockCoin(COutPoint& output);
    void unlockCoin(COutPoint& output);
    void listLockedCoins(std::vector<COutPoint>& vOutpts);

    // The keys are usable while one lives (when valid); the one that relocks is the last
    // holder: copying hands the relock over. Relocking returns a wallet that was unlocked
    // for staking only to that state instead of locking it.
    class UnlockContext {
    public:
        UnlockContext(WalletModel* wallet, bool valid, bool relock, bool stakingOnly = false);
        ~UnlockContext();
        UnlockContext(const UnlockContext& obj) { CopyFrom(obj); }
        UnlockContext& operator=(const UnlockContext& rhs)
        {
            CopyFrom(rhs);
            return *this;
        }
        bool isValid() const { return valid; }
        // Puts the wallet back as it was before the unlock (locked, or unlocked for staking
        // only) now instead of at the end of the context; later calls and the end of the
        // context then do nothing. Done under the wallet's lock, so that no RPC command sees
        // the wallet half put back. Whoever holds the keys calls it once they are used,
        // before anything waits for the user: the wallet is never more open than the user
        // left it while a question is on the screen.
        void restoreLockState();

    private:
        void CopyFrom(const UnlockContext& rhs);
        WalletModel* wallet = nullptr;
        bool valid = false;
        mutable bool relock = false;  // a copy clears the source's
        bool stakingOnly = false;     // relock means: back to unlocked for staking only
    };

    // Asks for the passphrase (requireUnlock) when the wallet is locked or unlocked for
    // staking only. A staking-only wallet is never locked for the question: it becomes
    // valid only when the dialog took the right passphrase and cleared the staking-only
    // flag, and a cancel or a wrong passphrase leaves it staking, the context invalid.
    UnlockContext requestUnlock();

    // Pays the recipients. With unlock, the context of the unlock the payment asked for:
    // the wallet is put back as it was (unlock->restoreLockState) as soon as the transaction
    // is signed, and on every path before sendCoins returns; the fee question is asked and
    // the signed transaction committed without the keys.
    SendCoinsResult sendCoins(const QList<SendCoinsRecipient>& recipients, int nSplitBlock,
                              const CCoinControl* coinControl = nullptr, UnlockContext* unlock = nullptr);

signals:
    void balanceChanged(qint64 balance, qint64 stake, qint64 unconfirmedBalance, qint64 immatureBalance);
    void numTransactionsChanged(int count);
    void encryptionStatusChanged(int status);
    // Answered, before the emit returns, by the unlock dialog.
    void requireUnlock();
    void error(const QString& title, const QString& message, bool modal);

public slots:
    void updateStatus();
    // Every transaction notification gathered so far: the history's rows, then the balance
    // figures and the transaction count once for them all.
    void updateTransactions();
    void updateAddressBook(const QString& address, const QString& label, bool isMine, int status);
    void pollBalanceChanged();

private:
    void checkBalanceChanged();
    // On the thread that raised the notification: keeps it and queues updateTransactions
    // unless a queued call is already waiting.
    void gatherTransactionNotification(const uint256& hash, int status);
    void subscribeToCoreSignals();
    void unsubscribeFromCoreSignals();

    CWallet* wallet;
    OptionsModel* optionsModel;
    AddressTableModel* addressTableModel;
    TransactionTableModel* transactionTableModel;
    bool splitBlock = false;

    qint64 lastBalance = 0, lastStake = 0, lastUnconfirmed = 0, lastImmature = 0;
    int lastTxCount = 0;
    int lastEncryptionStatus = 0;
    int lastHeight = 0;
    QTimer* pollTimer;
    boost::signals2::connection connKeyStore, connAddressBook, connTransaction;

    // Transaction notifications not yet handled, as (hash, ChangeType), oldest first; how
    // many of the oldest came while the chain was being fetched (the table inserts their
    // rows without a notice, however late it gets to them); and whether a call of
    // updateTransactions is queued. Under pendingMutex, a lock of its own that nothing
    // else is taken under.
    std::mutex pendingMutex;
    std::vector<std::pair<uint256, int>> pendingTransactions;
    size_t nPendingFromDownload = 0;
    bool fTransactionsQueued = false;
    // When a turn of the history first found the chain or the wallet busy and left its
    // changes for later; empty while none waits. After kLongestHistoryDeferral a turn
    // waits for the locks. GUI thread only.
    std::optional<std::chrono::steady_clock::time_point> deferredSince;
    static constexpr std::chrono::milliseconds kLongestHistoryDeferral{2000};
    static constexpr int kHistoryRetryMillis = 25;
};
