// First addresses from DNS seeds, and "peers.dat" kept current. The DNS seeder runs once at
// start on the main network: it resolves each seed's host name and adds the answers to the
// address manager, or, when names must go through a proxy, queues the names as one-shot
// connections. No seed is built in: the table is empty unless the operator fills it, and
// the seeder then finds nothing. The address dumper writes "peers.dat" at start and then
// every 600 s of the node's clock; StopNode writes it once more. Neither holds a lock while
// it resolves or writes; the address manager's lock serialises the writers.
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

// Seeds as (label, host name); the label, resolved as a host, names the source of the
// addresses. Filled before StartNode; empty by default.
extern std::vector<std::pair<std::string, std::string>> strDNSSeed;

// Seconds between two writes of "peers.dat".
static const int DUMP_ADDRESSES_INTERVAL = 600;
// How often the wait for the next write looks at the node's clock.
static const int64_t ADDRESS_DUMP_CLOCK_LOOK_MILLIS = 2000;

void ThreadDNSAddressSeed(void* parg);
void ThreadDNSAddressSeed2(void* parg);
// Writes the address manager to "peers.dat" and logs the count and the time taken.
void DumpAddresses();
// Returns once nSeconds have passed on the steady clock, the node's clock (GetTime, which
// a test may mock) has moved on by nSeconds, or shutdown has begun, whichever comes first.
void WaitForNextAddressDump(int64_t nSeconds);
void ThreadDumpAddress(void* parg);
void ThreadDumpAddress2(void* parg);
