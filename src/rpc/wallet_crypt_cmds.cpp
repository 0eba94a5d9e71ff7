#include "rpc/wallet_crypt_cmds.h"

#include <algorithm>
#include <limits>
#include <stdexcept>

#include "node/init.h"
#include "node/shutdown.h"
#include "rpc/values.h"
#include "rpc/wallet_util.h"
#include "support/allocators.h"
#include "support/globals.h"
#include "support/logging.h"
#include "support/threads.h"
#include "support/timedata.h"
#include "wallet/wallet.h"

int64_t RelockWakeTime(int64_t nNowMillis, int64_t nSeconds) {
    const int64_t nMax = std::numeric_limits<int64_t>::max();
    // A timeout of 0 or less relocks at once.
    if (nSeconds <= 0) return nNowMillis;
    if (nSeconds > (nMax - nNowMillis) / 1000) return nMax;
    return nNowMillis + nSeconds * 1000;
}

// Copies a passphrase parameter into locked memory (the JSON type error for a non-string).
static void ReadPassphrase(const Value& value, CSecureText& strOut) {
    const ValueText& str = value.get_text();
    AssignSecurePassphrase(strOut, str.data(), str.size());
}

// The encryption state as the four commands see it; without a wallet (tests of the table)
// they only serve their usage texts.
static bool WalletIsCrypted() { return pwalletMain != nullptr && pwalletMain->IsCrypted(); }

static void ThreadTopUpKeyPool(void*) {
    struct Ended {
        ~Ended() { nKeyPoolTopUpsRunning--; }
    } ended;
    RenameThread("mosVantrel-key-top");
    if (pwalletMain == nullptr || fShutdown) return;
    try {
        pwalletMain->TopUpKeyPoolInSlices();
    } catch (const std::exception& e) {
        // The relock timer locks the keys without the wallet's lock, so it may come in the
        // middle of the top-up: the keys made so far stay, and the rest waits for the next
        // unlock, as a top-up that finds the wallet locked does.
        if (!pwalletMain->IsLocked()) OutputDebugStringF("ThreadTopUpKeyPool: %s\n", e.what());
    }
}

// The steady-clock moment (GetSteadyMillis) of the relock beside nWalletUnlockTime, which
// keeps its wall-clock time for getinfo. The wall clock may be set back by hours while
// the wallet is open; timed by it alone, an unlock of a minute would then last those hours
// too. Guarded by cs_nWalletUnlockTime; read only while nWalletUnlockTime is not 0.
static int64_t nWalletUnlockSteadyTime = 0;

// The relock timer. All unlocks share nWalletUnlockTime: the unlock that finds no timer
// running starts this thread, which sleeps until the shared wake time and re-reads it
// after each sleep (a later unlock may push it later, walletlock sets it to 0). It locks
// once either clock reaches its wake time: the wall clock stepped forward locks early,
// never late.
static void ThreadCleanWalletPassphrase(void*) {
    RenameThread("mosVantrel-lock-wa");
    ENTER_CRITICAL_SECTION(cs_nWalletUnlockTime);
    int64_t t = nWalletUnlockTime;
    // At shutdown the wallet goes away under this thread: leave it alone then.
    while (t != 0 && !fShutdown) {
        const int64_t nWallNow = GetTimeMillis();
        const int64_t nWallLeft = t - nWallNow;
        const int64_t nSteadyLeft = nWalletUnlockSteadyTime - GetSteadyMillis();
        const int64_t nLeft = std::min(nWallLeft, nSteadyLeft);
        if (nLeft <= 0) {
            nWalletUnlockTime = 0;
            if (pwalletMain != nullptr) pwalletMain->Lock();
            break;
        }
        // The clock was set back: getinfo shows the relock as it comes, on the new clock.
        if (nSteadyLeft < nWallLeft - 1000) nWalletUnlockTime = t = nWallNow + nSteadyLeft;
        LEAVE_CRITICAL_SECTION(cs_nWalletUnlockTime);
        // In slices, so that a walletlock followed by a shorter unlock is honoured in time.
        MilliSleep(std::min<int64_t>(nLeft, 1000));
        ENTER_CRITICAL_SECTION(cs_nWalletUnlockTime);
        t = nWalletUnlockTime;
    }
    LEAVE_CRITICAL_SECTION(cs_nWalletUnlockTime);
}

// Records the wake time of an unlock before the command returns (so getinfo shows it at
// once) and starts the timer thread when none runs; a running timer is only extended.
// nWake is wall-clock milliseconds, nSteadyWake the same moment on the steady clock.
static void ScheduleRelock(int64_t nWake, int64_t nSteadyWake) {
    LOCK(cs_nWalletUnlockTime);
    if (nWalletUnlockTime != 0) {
        if (nWake > nWalletUnlockTime) nWalletUnlockTime = nWake;
        if (nSteadyWake > nWalletUnlockSteadyTime) nWalletUnlockSteadyTime = nSteadyWake;
        return;
    }
    nWalletUnlockTime = nWake;
    nWalletUnlockSteadyTime = nSteadyWake;
    if (!NewThread(ThreadCleanWalletPassphrase, nullptr)) nWalletUnlockTime = 0;
}

Value walletpassphrase(const Array& params, bool fHelp) {
    if (pwalletMain != nullptr && !WalletIsCrypted()) {
        if (fHelp) return true;
        throw JSONRPCError(RPC_WALLET_WRONG_ENC_STATE,
                           "Error: running with an unencrypted wallet, but walletpassphrase was called.");
    }
    if (fHelp || params.size() < 2 || params.size() > 3)
        throw std::runtime_error("walletpassphrase <passphrase> <timeout> [stakingonly]\n"
                                 "Stores the wallet decryption key in memory for <timeout> seconds.\n"
                                 "if [stakingonly] is true sending functions are disabled.");
    CWallet& wallet = RequireWallet();
    if (!wallet.IsLocked())
        throw JSONRPCError(RPC_WALLET_ALREADY_UNLOCKED,
                           "Error: Wallet is already unlocked, use walletlock first if need to change unlock settings.");

    CSecureText strPassphrase;
    ReadPassphrase(params[0], strPassphrase);
    // Every parameter is read before the unlock, so a wrongly typed one leaves the wallet
    // locked rather than unlocked without a relock timer.
    const int64_t nSeconds = params[1].get_int64();
    const bool fStakingOnly = params.size() > 2 ? params[2].get_bool() : false;
    if (strPassphrase.empty())
        throw std::runtime_error("walletpassphrase <passphrase> <timeout>\n"
                                 "Stores the wallet decryption key in memory for <timeout> seconds.");

    if (!wallet.Unlock(strPassphrase))
        throw JSONRPCError(RPC_WALLET_PASSPHRASE_INCORRECT, "Error: The wallet passphrase entered was incorrect.");
    fWalletUnlockStakingOnly = fStakingOnly;

    nKeyPoolTopUpsRunning++;
    if (!NewThread(ThreadTopUpKeyPool, nullptr)) nKeyPoolTopUpsRunning--;
    ScheduleRelock(RelockWakeTime(GetTimeMillis(), nSeconds), RelockWakeTime(GetSteadyMillis(), nSeconds));
    return Value();
}

Value walletpassphrasechange(const Array& params, bool fHelp) {
    if (pwalletMain != nullptr && !WalletIsCrypted()) {
        if (fHelp) return true;
        throw JSONRPCError(RPC_WALLET_WRONG_ENC_STATE,
                           "Error: running with an unencrypted wallet, but walletpassphrasechange was called.");
    }
    const char* const pszUsage = "walletpassphrasechange <oldpassphrase> <newpassphrase>\n"
                                 "Changes the wallet passphrase from <oldpassphrase> to <newpassphrase>.";
    if (fHelp || params.size() != 2) throw std::runtime_error(pszUsage);
    CWallet& wallet = RequireWallet();

    CSecureText strOld, strNew;
    ReadPassphrase(params[0], strOld);
    ReadPassphrase(params[1], strNew);
    if (strOld.empty() || strNew.empty()) throw std::runtime_error(pszUsage);

    if (!wallet.ChangeWalletPassphrase(strOld, strNew))
        throw JSONRPCError(RPC_WALLET_PASSPHRASE_INCORRECT, "Error: The wallet passphrase entered was incorrect.");
    return Value();
}

Value walletlock(const Array& params, bool fHelp) {
    if (pwalletMain != nullptr && !WalletIsCrypted()) {
        if (fHelp) return true;
        throw JSONRPCError(RPC_WALLET_WRONG_ENC_STATE,
                           "Error: running with an unencrypted wallet, but walletlock was called.");
    }
    if (fHelp || params.size() != 0)
        throw std::runtime_error("walletlock\n"
                                 "Removes the wallet encryption key from memory, locking the wallet.\n"
                                 "After calling this method, you will need to call walletpassphrase again\n"
                                 "before being able to call any methods which require the wallet to be unlocked.");
    LockWalletEndingTimedUnlock(RequireWallet());
    return Value();
}

Value encryptwallet(const Array& params, bool fHelp) {
    if (WalletIsCrypted()) {
        if (fHelp) return true;
        throw JSONRPCError(RPC_WALLET_WRONG_ENC_STATE,
                           "Error: running with an encrypted wallet, but encryptwallet was called.");
    }
    const char* const pszUsage = "encryptwallet <passphrase>\nEncrypts the wallet with <passphrase>.";
    if (fHelp || params.size() != 1) throw std::runtime_error(pszUsage);
    CWallet& wallet = RequireWallet();

    CSecureText strPassphrase;
    ReadPassphrase(params[0], strPassphrase);
    if (strPassphrase.empty()) throw std::runtime_error(pszUsage);

    if (!wallet.EncryptWallet(strPassphrase))
        throw JSONRPCError(RPC_WALLET_ENCRYPTION_FAILED, "Error: Failed to encrypt the wallet.");

    StartShutdown();
    return "wallet encrypted; mosVantrel server stopping, restart to run with encrypted wallet.  "
           "The keypool has been flushed, you need to make a new backup.";
}
