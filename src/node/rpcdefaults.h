// The RPC connection defaults that the server, the command-line client and the option help
// text share, so that the help states what the two ends do. Constants only: nothing here
// locks, allocates or throws.
#pragma once

#include <cstdint>

inline constexpr uint16_t kDefaultRPCPort = 22246;
inline constexpr uint16_t kDefaultRPCPortTestNet = 22245;
inline constexpr const char* kDefaultRPCConnect = "127.0.0.1";

// The port of the network asked for (-testnet), before -rpcport.
inline constexpr uint16_t DefaultRPCPort(bool fTestNet) { return fTestNet ? kDefaultRPCPortTestNet : kDefaultRPCPort; }
