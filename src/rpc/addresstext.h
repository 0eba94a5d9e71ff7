// The address texts of one reply. A listing writes the address of every entry, and a
// wallet's entries pay few addresses again and again, while each text costs a base58
// encoding through locked memory (an mlock and an munlock each time): for 30,000 coins of
// 100 addresses, most of a listunspent that held the chain's and the wallet's locks for 2 s.
// A memo lives for one call, on the handler's stack; it takes no lock and throws nothing
// but allocation failures.
#pragma once

#include <map>
#include <string>

#include "crypto/standard.h"

class AddressTextMemo {
public:
    // The text of the destination's address, as CCaldrixAddress writes it; null for a
    // destination without an address (CNoDestination). Valid while the memo lives.
    const std::string* Of(const CDestination& dest);

private:
    std::map<CDestination, std::string> mapText;
};
