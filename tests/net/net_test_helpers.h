// Shared helpers of the network tests: numeric addresses (no name is ever resolved) and the
// hex form of bytes.
#pragma once

#include <arpa/inet.h>
#include <gtest/gtest.h>

#include <string>

#include "net/netaddress.h"
#include "net/protocol.h"
#include "support/strencodings.h"

inline CService IPv4(const char* pszAddress, unsigned short nPort = 46740) {
    struct in_addr addr;
    EXPECT_EQ(inet_pton(AF_INET, pszAddress, &addr), 1) << pszAddress;
    return CService(addr, nPort);
}

inline CService IPv6(const char* pszAddress, unsigned short nPort = 46740) {
    struct in6_addr addr;
    EXPECT_EQ(inet_pton(AF_INET6, pszAddress, &addr), 1) << pszAddress;
    return CService(addr, nPort);
}

template <typename Bytes>
std::string Hex(const Bytes& bytes) {
    return HexStr(bytes.begin(), bytes.end());
}
