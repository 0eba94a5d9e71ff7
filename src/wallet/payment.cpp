// Payments: building and signing a transaction for a list of recipients with its change
// and fee, committing it to the wallet and the network, and the single-recipient sends.
#include <algorithm>

#include "chain/chainstate.h"
#include "chain/mempool.h"
#include "chain/txcheck.h"
#include "chain/txdb.h"
#include "crypto/sign.h"
#include "support/logging.h"
#include "support/random.h"
#include "support/strencodings.h"
#include "support/ui_interface.h"
#include "support/version.h"
#include "wallet/db.h"
#include "wallet/wallet.h"

bool CWallet::CreateTransaction(const std::vector<std::pair<CScript, int64_t>>& vecSend, CWalletTx& wtxNew,
                                CReserveKey& reservekey, int64_t& nFeeRet, int nSplitBlock,
                                const CCoinControl* coinControl) {
    int64_t nValue = 0;
    for (const auto& s : vecSend) {
        if (nValue < 0) return false;
        nValue += s.second;
    }
    if (vecSend.empty() || nValue < 0) return false;
    if (nSplitBlock < 1) nSplitBlock = 1;

    wtxNew.BindWallet(this);

    LOCK2(cs_main, cs_wallet);
    CTxDB txdb("r");
    nFeeRet = fSplitBlockMode ? COIN : nTransactionFee;
    while (true) {
        wtxNew.vin.clear();
        wtxNew.vout.clear();
        wtxNew.fSentByMe = true;

        const int64_t nTotalValue = nValue + nFeeRet;
        if (fSplitBlockMode) {
            for (const auto& s : vecSend) {
                for (int i = 0; i < nSplitBlock; i++) {
                    int64_t nPart = s.second / nSplitBlock;
                    if (i == nSplitBlock - 1) nPart += s.second % nSplitBlock;
                    wtxNew.vout.push_back(CTxOut(nPart, s.first));
                }
            }
        } else {
            for (const auto& s : vecSend) wtxNew.vout.push_back(CTxOut(s.second, s.first));
        }

        CoinSet setCoins;
        int64_t nValueIn = 0;
        if (!SelectCoins(nTotalValue, wtxNew.nTime, setCoins, nValueIn, coinControl)) return false;

        CDestination inputDestination;
        bool fHaveInputDestination = false;
        for (const auto& coin : setCoins) {
            CDestination address;
            if (ExtractDestination(coin.first->vout[coin.second].scriptPubKey, address)) {
                inputDestination = address;
                fHaveInputDestination = true;
            }
        }

        int64_t nChange = nValueIn - nValue - nFeeRet;
        // A change below a cent is not worth an output while the fee is below the minimum:
        // it tops the fee up instead.
        if (nFeeRet < MIN_TX_FEE && nChange > 0 && nChange < CENT) {
            const int64_t nMoveToFee = std::min(nChange, MIN_TX_FEE - nFeeRet);
            nChange -= nMoveToFee;
            nFeeRet += nMoveToFee;
        }

        if (nChange > 0) {
            CScript scriptChange;
            if (coinControl && coinControl->fReturnChange && fHaveInputDestination) {
                scriptChange.SetDestination(inputDestination);
            } else if (coinControl && !std::holds_alternative<CNoDestination>(coinControl->destCustomChange)) {
                scriptChange.SetDestination(coinControl->destCustomChange);
            } else {
                // Change goes to a key that has never been seen on the network.
                CPubKey vchPubKey;
                if (!reservekey.GetReservedKey(vchPubKey)) {
                    OutputDebugStringF("CreateTransaction() : no key for the change\n");
                    return false;
                }
                scriptChange.SetDestination(vchPubKey.GetID());
            }
            // Anywhere but last, so that the change is not told apart by its place.
            const int nPosition = pfnSelectionRandInt((int)wtxNew.vout.size());
            wtxNew.vout.insert(wtxNew.vout.begin() + nPosition, CTxOut(nChange, scriptChange));
        } else {
            reservekey.ReturnKey();
        }

        {
            TxHashMemo txHashes;
            for (const auto& coin : setCoins) wtxNew.vin.push_back(CTxIn(txHashes.Of(*coin.first), coin.second));
        }

        // Signatures only add bytes: a payment is refused as soon as its size reaches the
        // limit, before the inputs still unsigned are signed (each signature hashes the whole
        // payment, so thousands of chosen coins took minutes under the locks to end in the
        // same refusal). An input's empty script took one byte of length before its signature.
        unsigned int nSizeSoFar = ::GetSerializeSize(*(CTransaction*)&wtxNew, SERIAL_NETWORK, PROTOCOL_VERSION);
        if (nSizeSoFar >= MAX_CREATED_TX_SIZE) return false;
        int nIn = 0;
        for (const auto& coin : setCoins) {
            // The input names this very coin: signed against its script, without hashing
            // the funding transaction again to check so.
            if (!SignSignature(*this, coin.first->vout[coin.second].scriptPubKey, wtxNew, nIn)) return false;
            const CScript& scriptSig = wtxNew.vin[nIn++].scriptSig;
            nSizeSoFar += GetSizeOfCompactSize(scriptSig.size()) - 1 + scriptSig.size();
            if (nSizeSoFar >= MAX_CREATED_TX_SIZE) return false;
        }

        // The signed payment's size, below the limit.
        const unsigned int nBytes = nSizeSoFar;

        // Every started kilobyte pays, and never less than the chain asks of a payment.
        // -paytxfee takes fees far past the money range, whose product with the kilobytes
        // would pass 64 bits and wrap to a small or negative fee; like the chain's minimum,
        // the fee stops at the money maximum, which no wallet can pay.
        const int64_t nKilobytes = 1 + (int64_t)nBytes / 1000;
        const int64_t nPayFee =
            nTransactionFee > MAX_MONEY / nKilobytes ? MAX_MONEY : nTransactionFee * nKilobytes;
        const int64_t nMinFee = wtxNew.GetMinFee(1, GMF_SEND, nBytes);
        if (nFeeRet < std::max(nPayFee, nMinFee)) {
            nFeeRet = std::max(nPayFee, nMinFee);
            continue;
        }

        wtxNew.AddSupportingTransactions(txdb);
        wtxNew.fTimeIsTxTime = true;
        return true;
    }
}

bool CWallet::CreateTransaction(const CScript& scriptPubKey, int64_t nValue, CWalletTx& wtxNew,
                                CReserveKey& reservekey, int64_t& nFeeRet, const CCoinControl* coinControl) {
    std::vector<std::pair<CScript, int64_t>> vecSend;
    vecSend.push_back(std::make_pair(scriptPubKey, nValue));
    return CreateTransaction(vecSend, wtxNew, reservekey, nFeeRet, 1, coinControl);
}

bool CWallet::CommitTransaction(CWalletTx& wtxNew, CReserveKey& reservekey) {
    LOCK2(cs_main, cs_wallet);
    OutputDebugStringF("CommitTransaction:\n%s", wtxNew.ToString().c_str());

    // The memory pool is asked first: a payment it refuses must neither be stored nor mark
    // its coins spent, or the balance would drop until a repair.
    {
        CTxDB txdb("r");
        if (!wtxNew.AcceptToMemoryPool(txdb)) {
            OutputDebugStringF("CommitTransaction() : Error: Transaction not valid\n");
            return false;
        }
    }

    {
        // One open handle for the records below, and one checkpoint.
        CWalletBulkWrite bulk(*this);

        // A payment the wallet file would not take (a full disk) is forgotten at the next
        // start while its coins went to the network: it goes no further, leaves the pool
        // again, and its change key stays reserved, to go back to the pool.
        if (!AddToWallet(wtxNew)) {
            OutputDebugStringF("CommitTransaction() : Error: the wallet could not store the transaction\n");
            mempool.remove(wtxNew);
            EraseFromWallet(wtxNew.GetHash());
            return false;
        }
        reservekey.KeepKey();
        ChangedWalletTxs changed;
        for (const CTxIn& txin : wtxNew.vin) {
            auto mi = mapWallet.find(txin.prevout.hash);
            if (mi == mapWallet.end()) continue;
            CWalletTx& coin = mi->second;
            coin.BindWallet(this);
            coin.MarkSpent(txin.prevout.n);
            changed.Add(coin, mi->first);
        }
        for (const auto& [pcoin, hash] : changed) {
            if (fHasFile) pcoin->WriteToDisk();
            NotifyTransactionChanged(this, hash, CT_UPDATED);
        }
    }

    mapRequests[wtxNew.GetHash()] = 0;
    wtxNew.RelayWalletTransaction();
    return true;
}

std::string CWallet::SendMoney(const CScript& scriptPubKey, int64_t nValue, CWalletTx& wtxNew, bool fAskFee) {
    CReserveKey reservekey(this);
    int64_t nFeeRequired;

    if (IsLocked()) {
        std::string strError = _("Error: Wallet locked, unable to create transaction  ");
        OutputDebugStringF("SendMoney() : %s\n", strError.c_str());
        return strError;
    }
    if (fWalletUnlockStakingOnly) {
        std::string strError = _("Error: Wallet unlocked for staking only, unable to create transaction.");
        OutputDebugStringF("SendMoney() : %s\n", strError.c_str());
        return strError;
    }
    if (!CreateTransaction(scriptPubKey, nValue, wtxNew, reservekey, nFeeRequired)) {
        std::string strError;
        if (nValue + nFeeRequired > GetBalance())
            strError = strprintf(_("Error: This transaction requires a transaction fee of at least %s because of "
                                   "its amount, complexity, or use of recently received funds  ")
                                     .c_str(),
                                 FormatMoney(nFeeRequired).c_str());
        else
            strError = _("Error: Transaction creation failed  ");
        OutputDebugStringF("SendMoney() : %s\n", strError.c_str());
        return strError;
    }

    if (fAskFee && !uiInterface.ThreadSafeAskFee(nFeeRequired, _("Sending..."))) return "ABORTED";

    if (!CommitTransaction(wtxNew, reservekey))
        return _("Error: The transaction was rejected.  This might happen if some of the coins in your wallet "
                 "were already spent, such as if you used a copy of wallet.dat and coins were spent in the copy "
                 "but not marked as spent here.");
    return "";
}

std::string CWallet::SendMoneyToDestination(const CDestination& address, int64_t nValue, CWalletTx& wtxNew,
                                            bool fAskFee) {
    if (nValue <= 0) return _("Invalid amount");
    // Coins held for a payment that waits for its user's answer are not this payment's to spend.
    if (nValue + nTransactionFee > GetBalance() - GetHeldValue()) return _("Insufficient funds");
    CScript scriptPubKey;
    scriptPubKey.SetDestination(address);
    return SendMoney(scriptPubKey, nValue, wtxNew, fAskFee);
}
