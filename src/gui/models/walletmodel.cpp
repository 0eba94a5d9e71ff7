#include "gui/models/walletmodel.h"

#include <QSet>
#include <QTimer>

#include <atomic>
#include <memory>
#include <optional>

#include "chain/chainstate.h"
#include "chain/status.h"
#include "crypto/base58.h"
#include "crypto/standard.h"
#include "gui/models/addresstablemodel.h"
#include "gui/models/transactiontablemodel.h"
#include "gui/qtcompat.h"
#include "rpc/wallet_util.h"
#include "support/logging.h"
#include "support/ui_interface.h"
#include "wallet/wallet.h"

namespace {

const int kPollMillis = 500;

void NotifyKeyStoreStatusChanged(WalletModel* walletmodel, CCryptoKeyStore*)
{
    OutputDebugStringF("NotifyKeyStoreStatusChanged\n");
    QMetaObject::invokeMethod(walletmodel, "updateStatus", Qt::QueuedConnection);
}

void NotifyAddressBookChanged(WalletModel* walletmodel, CWallet*, const CDestination& address,
                              const std::string& label, bool isMine, ChangeType status)
{
    const std::string strAddress = CCaldrixAddress(address).ToString();
    OutputDebugStringF("NotifyAddressBookChanged %s %s isMine=%i status=%i\n", strAddress.c_str(), label.c_str(),
                       isMine, (int)status);
    QMetaObject::invokeMethod(walletmodel, "updateAddressBook", Qt::QueuedConnection,
                              Q_ARG(QString, QString::fromStdString(strAddress)),
                              Q_ARG(QString, QString::fromUtf8(label.c_str())), Q_ARG(bool, isMine),
                              Q_ARG(int, (int)status));
}

}  // namespace

WalletModel::WalletModel(CWallet* walletIn, OptionsModel* optionsModelIn, QObject* parent)
    : QObject(parent), wallet(walletIn), optionsModel(optionsModelIn), addressTableModel(nullptr),
      transactionTableModel(nullptr), pollTimer(nullptr)
{
    addressTableModel = new AddressTableModel(wallet, this);
    transactionTableModel = new TransactionTableModel(wallet, this);
    pollTimer = new QTimer(this);
    connect(pollTimer, &QTimer::timeout, this, &WalletModel::pollBalanceChanged);
    pollTimer->start(kPollMillis);
    subscribeToCoreSignals();
}

WalletModel::~WalletModel() { unsubscribeFromCoreSignals(); }

qint64 WalletModel::getBalance() const { return wallet->GetBalance(); }
qint64 WalletModel::getStake() const { return wallet->GetStake(); }
qint64 WalletModel::getUnconfirmedBalance() const { return wallet->GetUnconfirmedBalance(); }
qint64 WalletModel::getImmatureBalance() const { return wallet->GetImmatureBalance(); }

int WalletModel::getNumTransactions() const
{
    LOCK(wallet->cs_wallet);
    return (int)wallet->mapWallet.size();
}

int WalletModel::getEncryptionStatus() const
{
    if (!wallet->IsCrypted()) return WalletUnencrypted;
    return wallet->IsLocked() ? WalletLocked : WalletUnlocked;
}

bool WalletModel::validateAddress(const QString& address) const
{
    return CCaldrixAddress(address.toStdString()).IsValid();
}

bool WalletModel::isMine(const CCaldrixAddress& address) const
{
    if (!address.IsValid()) return false;
    return IsMine(*wallet, address.Get());
}

bool WalletModel::getPubKey(const CKeyID& address, CPubKey& vchPubKeyOut) const
{
    return wallet->GetPubKey(address, vchPubKeyOut);
}

bool WalletModel::getStakeWeightFromValue(const qint64& nTime, const qint64& nValue, quint64& nWeight)
{
    uint64_t nWeightOut = 0;
    const bool fResult = wallet->GetStakeWeightFromValue(nTime, nValue, nWeightOut);
    nWeight = nWeightOut;
    return fResult;
}

bool WalletModel::setWalletEncrypted(bool encrypted, const CSecureText& passphrase)
{
    if (!encrypted) return false;  // decryption is not offered
    return wallet->EncryptWallet(passphrase);
}

bool WalletModel::setWalletLocked(bool locked, const CSecureText& passPhrase)
{
    // A lock from this program ends a timed unlock made by RPC, as walletlock does.
    if (locked) return LockWalletEndingTimedUnlock(*wallet);
    if (!wallet->Unlock(passPhrase)) return false;
    // A short pool fills beside the program, as after walletpassphrase, not inside the next
    // payment, which held the window for the whole refill.
    StartKeyPoolTopUp(*wallet);
    return true;
}

bool WalletModel::checkPassphrase(const CSecureText& passPhrase) const
{
    return wallet->CheckWalletPassphrase(passPhrase);
}

bool WalletModel::changePassphrase(const CSecureText& oldPass, const CSecureText& newPass)
{
    LOCK(wallet->cs_wallet);
    LockWalletEndingTimedUnlock(*wallet);
    return wallet->ChangeWalletPassphrase(oldPass, newPass);
}

bool WalletModel::backupWallet(const QString& filename)
{
    return BackupWallet(*wallet, filename.toLocal8Bit().toStdString());
}

void WalletModel::getOutputs(const std::vector<COutPoint>& vOutpoints, std::vector<COutput>& vOutputs)
{
    LOCK2(cs_main, wallet->cs_wallet);
    for (const COutPoint& outpoint : vOutpoints) {
        const auto it = wallet->mapWallet.find(outpoint.hash);
        if (it == wallet->mapWallet.end()) continue;
        const int nDepth = it->second.GetDepthInMainChain();
        if (nDepth < 0) continue;
        vOutputs.push_back(COutput(&it->second, (int)outpoint.n, nDepth));
    }
}

void WalletModel::listCoins(std::map<QString, std::vector<COutput>>& mapCoins) const
{
    LOCK2(cs_main, wallet->cs_wallet);
    std::vector<COutput> vCoins;
    wallet->AvailableCoins(vCoins, true, nullptr);
    for (const COutput& out : vCoins) {
        // Change is listed under the address that first received the coins it came from.
        const CWalletTx* pwtx = out.pwtx;
        int nOut = out.nOut;
        while (wallet->IsChange(pwtx->vout[nOut]) && !pwtx->vin.empty() && wallet->IsMine(pwtx->vin[0])) {
            const auto it = wallet->mapWallet.find(pwtx->vin[0].prevout.hash);
            if (it == wallet->mapWallet.end()) break;
            nOut = (int)pwtx->vin[0].prevout.n;
            pwtx = &it->second;
        }
        CDestination address;
        if (!ExtractDestination(pwtx->vout[nOut].scriptPubKey, address)) continue;
        mapCoins[QString::fromStdString(CCaldrixAddress(address).ToString())].push_back(out);
    }
}

// Coin locking is not part of this wallet.
bool WalletModel::isLockedCoin(uint256, unsigned int) const { return false; }
void WalletModel::lockCoin(COutPoint&) {}
void WalletModel::unlockCoin(COutPoint&) {}
void WalletModel::listLockedCoins(std::vector<COutPoint>&) {}

SendCoinsResult WalletModel::sendCoins(const QList<SendCoinsRecipient>& recipients, int nSplitBlock,
                                       const CCoinControl* coinControl, UnlockContext* unlock)
{
    // Whatever refuses the payment, the caller's warning then waits for the user: the
    // wallet must be back as the user left it by then.
    struct RestoreOnReturn {
        UnlockContext* unlock;
        ~RestoreOnReturn()
        {
            if (unlock) unlock->restoreLockState();
        }
    } restoreOnReturn{unlock};

    SendCoinsResult result;
    if (recipients.empty()) return result;

    qint64 total = 0;
    QSet<QString> setAddress;
    for (const SendCoinsRecipient& rcp : recipients) {
        if (!validateAddress(rcp.address)) {
            result.status = SendInvalidAddress;
            return result;
        }
        setAddress.insert(rcp.address);
        if (rcp.amount <= 0) {
            result.status = SendInvalidAmount;
            return result;
        }
        total += rcp.amount;
    }
    if (setAddress.size() != recipients.size()) {
        result.status = SendDuplicateAddress;
        return result;
    }

    std::vector<COutput> vCoins;
    wallet->AvailableCoins(vCoins, true, coinControl);
    qint64 nBalance = 0;
    for (const COutput& out : vCoins) nBalance += out.pwtx->vout[out.nOut].nValue;

    if (total > nBalance) {
        result.status = SendOverBalance;
        return result;
    }
    if (total + nTransactionFee > nBalance) {
        result.status = SendOverBalanceWithFee;
        result.fee = nTransactionFee;
        return result;
    }

    if (nSplitBlock < 1) nSplitBlock = 1;
    if (splitBlock && (qint64)nSplitBlock * recipients.size() > kMaxSplitOutputs) {
        OutputDebugStringF("WalletModel::sendCoins: split count %d for %d recipients refused\n", nSplitBlock,
                           (int)recipients.size());
        result.status = SendCreateFailed;
        return result;
    }

    // The transaction is built under both locks, the fee question is asked with neither
    // held (the node goes on behind the dialog), and the commit takes them again. What the
    // answer rests on is this one signed transaction and its fee, which do not change. Its
    // coins are held from the signing on (heldCoins), so that an RPC payment or a stake
    // made behind the dialog picks other coins instead of spending these and leaving the
    // answered payment to be refused; a coin spent elsewhere all the same (a copy of the
    // wallet) is found by the commit, as the memory pool refuses the transaction before the
    // wallet records it.
    // Signing is the only step that needs the keys: the wallet is put back as it was in
    // the same locked section, so that while the question is open an RPC command finds it
    // locked, or unlocked for staking only, exactly as before the payment.
    CWalletTx wtx;
    CReserveKey keyChange(wallet);
    int64_t nFeeRequired = 0;
    std::optional<CHeldCoins> heldCoins;
    {
        LOCK2(cs_main, wallet->cs_wallet);
        std::vector<std::pair<CScript, int64_t>> vecSend;
        for (const SendCoinsRecipient& rcp : recipients)
            vecSend.push_back(std::make_pair(
                GetScriptForDestination(CCaldrixAddress(rcp.address.toStdString()).Get()), (int64_t)rcp.amount));

        // The wallet reads the split flag while building: it is set only for this build and
        // under the wallet's lock, so no other payment sees it.
        const bool fSplitSaved = wallet->fSplitBlockMode;
        wallet->fSplitBlockMode = splitBlock;
        const bool fCreated =
            wallet->CreateTransaction(vecSend, wtx, keyChange, nFeeRequired, splitBlock ? nSplitBlock : 1, coinControl);
        wallet->fSplitBlockMode = fSplitSaved;
        if (unlock) unlock->restoreLockState();
        if (!fCreated) {
            if (total + nFeeRequired > nBalance) {
                result.status = SendOverBalanceWithFee;
                result.fee = nFeeRequired;
            } else {
                result.status = SendCreateFailed;
            }
            return result;
        }
        heldCoins.emplace(*wallet, wtx);
    }
    if (!uiInterface.ThreadSafeAskFee(nFeeRequired, tr("Sending...").toStdString())) {
        result.status = SendAborted;
        return result;
    }
    {
        LOCK2(cs_main, wallet->cs_wallet);
        if (!wallet->CommitTransaction(wtx, keyChange)) {
            result.status = SendCommitFailed;
            return result;
        }
        result.txHash = QString::fromStdString(wtx.GetHash().GetHex());
    }

    // An empty label never overwrites one the address already has.
    for (const SendCoinsRecipient& rcp : recipients) {
        const std::string strLabel = QtCompat::toNarrow(rcp.label);
        const CDestination dest = CCaldrixAddress(rcp.address.toStdString()).Get();
        LOCK(wallet->cs_wallet);
        const auto mi = wallet->mapAddressBook.find(dest);
        if (mi == wallet->mapAddressBook.end() || (!strLabel.empty() && mi->second != strLabel))
            wallet->SetAddressBookName(dest, strLabel);
    }
    return result;
}

WalletModel::UnlockContext WalletModel::requestUnlock()
{
    const int status = getEncryptionStatus();
    const bool wasLocked = status == WalletLocked;
    // Unlocked for staking only: the keys must be asked for again, but the wallet is not
    // locked for the question, so that a cancel or a wrong passphrase does not end staking
    // (nor a timed unlock's relock timer, which goes on as it was).
    const bool wasStakingOnly = status == WalletUnlocked && fWalletUnlockStakingOnly;
    // The relock timer may lock the wallet while the question is open (on its own thread,
    // hence shared and atomic): that staking-only unlock is over, and a passphrase typed
    // after it unlocks the wallet for this context only, as for a locked wallet.
    auto lockedMeanwhile = std::make_shared<std::atomic<bool>>(false);
    boost::signals2::scoped_connection watch;
    if (wasStakingOnly) {
        watch = wallet->StatusChanged.connect([lockedMeanwhile](CCryptoKeyStore* keystore) {
            if (keystore->IsLocked()) *lockedMeanwhile = true;
        });
    }
    if (wasLocked || wasStakingOnly) emit requireUnlock();
    watch.disconnect();
    if (wasStakingOnly && !*lockedMeanwhile) {
        // Only the dialog that took the right passphrase clears the flag.
        const bool valid = getEncryptionStatus() == WalletUnlocked && !fWalletUnlockStakingOnly;
        return UnlockContext(this, valid, valid, true);
    }
    const bool valid = getEncryptionStatus() != WalletLocked;
    return UnlockContext(this, valid, (wasLocked || wasStakingOnly) && !fWalletUnlockStakingOnly);
}

WalletModel::UnlockContext::UnlockContext(WalletModel* walletIn, bool validIn, bool relockIn, bool stakingOnlyIn)
    : wallet(walletIn), valid(validIn), relock(relockIn), stakingOnly(stakingOnlyIn)
{
}

WalletModel::UnlockContext::~UnlockContext() { restoreLockState(); }

void WalletModel::UnlockContext::restoreLockState()
{
    if (!valid || !relock) return;
    relock = false;
    // RPC commands test the lock and the staking-only flag under the wallet's lock.
    LOCK(wallet->wallet->cs_wallet);
    if (!stakingOnly) {
        wallet->setWalletLocked(true);
    } else if (wallet->getEncryptionStatus() == WalletUnlocked) {
        // The wallet was staking before the keys were asked for: it goes on staking, and
        // the keys are again refused to payments that do not ask for the passphrase.
        fWalletUnlockStakingOnly = true;
    }
}

void WalletModel::UnlockContext::CopyFrom(const UnlockContext& rhs)
{
    if (this == &rhs) return;
    wallet = rhs.wallet;
    valid = rhs.valid;
    relock = rhs.relock;
    stakingOnly = rhs.stakingOnly;
    rhs.relock = false;
}

void WalletModel::pollBalanceChanged()
{
    if (nBestHeight == lastHeight) return;
    lastHeight = nBestHeight;
    checkBalanceChanged();
}

void WalletModel::checkBalanceChanged()
{
    qint64 newBalance, newStake, newUnconfirmed, newImmature;
    {
        // One wait for the wallet's lock instead of one a figure: under RPC load each wait
        // lasts as long as the call that holds it.
        LOCK(wallet->cs_wallet);
        newBalance = getBalance();
        newStake = getStake();
        newUnconfirmed = getUnconfirmedBalance();
        newImmature = getImmatureBalance();
    }
    if (newBalance == lastBalance && newStake == lastStake && newUnconfirmed == lastUnconfirmed &&
        newImmature == lastImmature)
        return;
    lastBalance = newBalance;
    lastStake = newStake;
    lastUnconfirmed = newUnconfirmed;
    lastImmature = newImmature;
    emit balanceChanged(newBalance, newStake, newUnconfirmed, newImmature);
}

void WalletModel::updateStatus()
{
    const int newStatus = getEncryptionStatus();
    if (newStatus == lastEncryptionStatus) return;
    lastEncryptionStatus = newStatus;
    emit encryptionStatusChanged(newStatus);
}

void WalletModel::gatherTransactionNotification(const uint256& hash, int status)
{
    OutputDebugStringF("NotifyTransactionChanged %s status=%i\n", hash.GetHex().c_str(), status);
    // Asked here, where the change happens: the window may reach it only after the
    // download has ended, and must not announce the old payments then.
    const bool fDownloading = IsInitialBlockDownload();
    {
        std::lock_guard<std::mutex> guard(pendingMutex);
        pendingTransactions.emplace_back(hash, status);
        // The download ends once: the changes made during it are the oldest ones queued.
        if (fDownloading && nPendingFromDownload + 1 == pendingTransactions.size()) nPendingFromDownload++;
        if (fTransactionsQueued) return;
        fTransactionsQueued = true;
    }
    QMetaObject::invokeMethod(this, "updateTransactions", Qt::QueuedConnection);
}

void WalletModel::updateTransactions()
{
    std::vector<std::pair<uint256, int>> changes;
    size_t nFromDownload = 0;
    {
        std::lock_guard<std::mutex> guard(pendingMutex);
        changes.swap(pendingTransactions);
        std::swap(nFromDownload, nPendingFromDownload);
        fTransactionsQueued = false;
    }
    size_t nHandled = changes.size();
    if (transactionTableModel) {
        // While the node connects blocks, cs_main is free only between them, and a thread
        // that waits for it may wait behind many blocks: the window would not answer for
        // seconds at a time. The table is left to a later turn instead, for as long as the
        // history may lag behind.
        const auto now = std::chrono::steady_clock::now();
        const bool fWait = deferredSince && now - *deferredSince >= kLongestHistoryDeferral;
        nHandled = transactionTableModel->updateTransactions(changes, nFromDownload, fWait);
        if (nHandled < changes.size()) {
            if (!deferredSince) deferredSince = now;
            {
                std::lock_guard<std::mutex> guard(pendingMutex);
                // Back in front of what came meanwhile; the download's changes are still
                // the oldest ones.
                const size_t nLeftFromDownload = nFromDownload > nHandled ? nFromDownload - nHandled : 0;
                const bool fAllLeftFromDownload = nLeftFromDownload == changes.size() - nHandled;
                pendingTransactions.insert(pendingTransactions.begin(), changes.begin() + (std::ptrdiff_t)nHandled,
                                           changes.end());
                nPendingFromDownload = nLeftFromDownload + (fAllLeftFromDownload ? nPendingFromDownload : 0);
                fTransactionsQueued = true;
            }
            QTimer::singleShot(kHistoryRetryMillis, this, &WalletModel::updateTransactions);
        } else {
            deferredSince.reset();
        }
    }
    // Nothing changed yet: the figures wait for the turn that puts the changes in.
    if (nHandled == 0 && !changes.empty()) return;
    checkBalanceChanged();
    const int newCount = getNumTransactions();
    if (newCount == lastTxCount) return;
    lastTxCount = newCount;
    emit numTransactionsChanged(newCount);
}

void WalletModel::updateAddressBook(const QString& address, const QString& label, bool isMine, int status)
{
    if (addressTableModel) addressTableModel->updateEntry(address, label, isMine, status);
}

void WalletModel::subscribeToCoreSignals()
{
    connKeyStore = wallet->StatusChanged.connect(
        [this](CCryptoKeyStore* keystore) { NotifyKeyStoreStatusChanged(this, keystore); });
    connAddressBook = wallet->NotifyAddressBookChanged.connect(
        [this](CWallet* w, const CDestination& address, const std::string& label, bool isMine, ChangeType status) {
            NotifyAddressBookChanged(this, w, address, label, isMine, status);
        });
    connTransaction = wallet->NotifyTransactionChanged.connect(
        [this](CWallet*, const uint256& hash, ChangeType status) { gatherTransactionNotification(hash, (int)status); });
}

void WalletModel::unsubscribeFromCoreSignals()
{
    connKeyStore.disconnect();
    connAddressBook.disconnect();
    connTransaction.disconnect();
}
