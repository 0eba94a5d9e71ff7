#include "rpc/addresstext.h"

#include "crypto/base58.h"

const std::string* AddressTextMemo::Of(const CDestination& dest) {
    const auto it = mapText.find(dest);
    if (it != mapText.end()) return &it->second;
    CCaldrixAddress address;
    if (!address.Set(dest)) return nullptr;
    return &mapText.emplace(dest, address.ToString()).first->second;
}
