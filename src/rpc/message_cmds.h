// Signed messages: signmessage signs a text with the key of one of the wallet's addresses
// as a compact recoverable signature (base64), verifymessage checks one against an address
// without the wallet. Both run under the dispatcher's cs_main and wallet lock and change
// nothing. MessageHash is the one definition of what is signed, shared with the GUI.
#pragma once

#include <string>

#include "rpc/json.h"
#include "support/uint256.h"

Value signmessage(const Array& params, bool fHelp);
Value verifymessage(const Array& params, bool fHelp);

// Double SHA-256 of the message magic and the message, each serialised as a string.
uint256 MessageHash(const std::string& strMessage);
