// Addresses, public keys and redeem scripts: validateaddress and validatepubkey describe
// a text (never failing on its content), addmultisigaddress and addredeemscript store a
// redeem script in the wallet and label its address, makekeypair returns a fresh key pair
// that is stored nowhere. All but makekeypair run under the dispatcher's cs_main and
// wallet lock; makekeypair touches no shared state. Nothing changes until the wallet has
// accepted a script: a refused script leaves no address-book entry.
#pragma once

#include "rpc/json.h"

Value validateaddress(const Array& params, bool fHelp);
Value validatepubkey(const Array& params, bool fHelp);
Value addmultisigaddress(const Array& params, bool fHelp);
Value addredeemscript(const Array& params, bool fHelp);
Value makekeypair(const Array& params, bool fHelp);

// The small-number opcodes of a multisig script stop at 16 keys and 16 signatures.
static const int MAX_MULTISIG_KEYS = 16;
