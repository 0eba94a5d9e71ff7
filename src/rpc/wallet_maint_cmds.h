// Commands that look after the wallet rather than move coins: backupwallet, keypoolrefill,
// reservebalance, checkwallet, repairwallet and resendtx. backupwallet and keypoolrefill
// run under the dispatcher's locks; keypoolrefill gives them back once it has checked its
// size and the unlock, and makes its keys a slice at a time under the wallet's lock alone
// (CWallet::TopUpKeyPoolInSlices), so that a refill of millions of keys holds up nobody
// for long. The other four are registered without locks; checkwallet, repairwallet and
// resendtx take cs_main and then the wallet's lock themselves, because they read the
// transaction index while blocks may connect. The reserve balance is read and written
// atomically, as the stake minter reads it on its own thread.
#pragma once

#include "rpc/json.h"

Value backupwallet(const Array& params, bool fHelp);
Value keypoolrefill(const Array& params, bool fHelp);
Value reservebalance(const Array& params, bool fHelp);
Value checkwallet(const Array& params, bool fHelp);
Value repairwallet(const Array& params, bool fHelp);
Value resendtx(const Array& params, bool fHelp);
