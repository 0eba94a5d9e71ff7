// Addresses for the address-manager tests: a peer address seen at a given time, and the
// n-th address of a /16 group.
#pragma once

#include <cstdint>
#include <string>

#include "net/protocol.h"
#include "support/netaddress.h"

inline CAddress Addr(const std::string& text, int64_t nTime, unsigned short nPort = 56740) {
    CAddress addr(CService(CNetAddr(text), nPort));
    addr.nSeenTime = static_cast<uint32_t>(nTime);
    return addr;
}

// The address n of the group (/16) a.b: a.b.(n / 256).(n % 256), skipping .0.0.
inline std::string InGroup(int a, int b, int n) {
    n += 1;
    return std::to_string(a) + "." + std::to_string(b) + "." + std::to_string(n / 256 % 256) + "." +
           std::to_string(n % 256);
}
