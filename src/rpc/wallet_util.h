// Rules every wallet command shares: whether keys may be used, the passphrase note of the
// usage texts, reading an account name or a file name, the gate of the accounts interface,
// and the relock time of a timed unlock. The commands run under the dispatcher's cs_main
// and wallet lock; everything here throws JSON error objects or runtime errors before
// touching the wallet.
#pragma once

#include <cstdint>
#include <string>

#include "rpc/json.h"
#include "support/sync.h"

class CWallet;

// Wall-clock milliseconds at which the relock thread locks the wallet again; 0 while no
// relock timer runs. Guarded by cs_nWalletUnlockTime, which guards nothing else.
extern int64_t nWalletUnlockTime;
extern CCriticalSection cs_nWalletUnlockTime;
// Locks the wallet and ends a timed unlock with it (walletlock, and every lock the desktop
// program makes): a relock time left standing would outlive its unlock, and a later
// walletpassphrase, which may only push a running timer later, would keep the wallet open
// until then instead of for its own seconds. The result of CWallet::Lock.
bool LockWalletEndingTimedUnlock(CWallet& wallet);

// The node's wallet; -4 when this node runs without one (no wallet file was loaded).
CWallet& RequireWallet();

// "\nrequires wallet passphrase to be set with walletpassphrase first" for an encrypted
// wallet, else empty: appended to the usage texts of commands that need the keys.
std::string HelpRequiringPassphrase();
// -13 while the wallet is locked, and while it is unlocked for staking only (in that order).
void EnsureWalletIsUnlocked();
// The account a parameter names: a JSON string other than "*" (-11 "Invalid account name").
std::string AccountFromValue(const Value& value);
// False for a file name holding a zero byte. The system ends a name at its first zero byte,
// so such a name reaches another file than the one the caller wrote: dumpwallet of
// "keys\0.txt" wrote every private key into "keys" and reported success. The commands that
// take a file name refuse it with their own error.
bool IsUsableFileName(const std::string& strName);
// Throws unless -enableaccounts is set and -staking is off (runtime errors, reported as -1).
void accountingDeprecationCheck();
