// Shared helpers of the network tests: numeric addresses (no name is ever resolved) and the
// hex form of bytes, a message framed as a peer sends it, and a connected socket pair.
#pragma once

#include <arpa/inet.h>
#include <sys/socket.h>
#include <unistd.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "net/protocol.h"
#include "support/netaddress.h"
#include "support/streams.h"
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

// Header (this network's magic, the payload's size and checksum) and payload.
inline std::vector<char> FramedMessage(const char* pszCommand, const std::vector<char>& vchPayload) {
    CMessageHeader hdr(pszCommand, (unsigned int)vchPayload.size());
    hdr.nChecksum = MessageChecksum(vchPayload.data(), vchPayload.size());
    CDataStream ss(SERIAL_NETWORK, INIT_PROTO_VERSION);
    ss << hdr;
    std::vector<char> vch(ss.begin(), ss.end());
    vch.insert(vch.end(), vchPayload.begin(), vchPayload.end());
    return vch;
}

// Two connected stream sockets: fd[0] for the code under test, fd[1] for the test.
struct SocketPair {
    int fd[2] = {-1, -1};
    SocketPair() { EXPECT_EQ(socketpair(AF_UNIX, SOCK_STREAM, 0, fd), 0); }
    ~SocketPair() {
        for (int f : fd)
            if (f >= 0) close(f);
    }
    void Send(const std::string& s) { ASSERT_EQ(send(fd[1], s.data(), s.size(), 0), static_cast<ssize_t>(s.size())); }
    void CloseWriter() {
        close(fd[1]);
        fd[1] = -1;
    }
};
