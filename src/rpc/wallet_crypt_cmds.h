// The wallet's encryption commands: timed and staking-only unlocking with its relock
// timer, relocking, changing the passphrase, and encrypting an unencrypted wallet (which
// then shuts the node down). All four run under the dispatcher's cs_main and wallet lock;
// the relock thread takes only cs_nWalletUnlockTime and then the key store's lock, and
// never sleeps holding either. Passphrases are copied into locked, wiped memory at once
// and never logged. Every parameter is checked before the wallet's state changes.
#pragma once

#include <cstdint>

#include "rpc/json.h"

Value walletpassphrase(const Array& params, bool fHelp);
Value walletpassphrasechange(const Array& params, bool fHelp);
Value walletlock(const Array& params, bool fHelp);
Value encryptwallet(const Array& params, bool fHelp);

// The relock wake time (milliseconds) of an unlock for nSeconds from nNowMillis, kept
// inside the signed 64-bit range: a huge timeout means "until walletlock", not a wrap
// into the past.
int64_t RelockWakeTime(int64_t nNowMillis, int64_t nSeconds);
