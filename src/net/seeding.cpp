// The DNS seeder and the address dumper.
#include "net/seeding.h"

#include <algorithm>
#include <chrono>

#include "net/addrdb.h"
#include "net/addrman.h"
#include "net/netbase.h"
#include "net/netstart.h"
#include "net/outbound.h"
#include "support/globals.h"
#include "support/logging.h"
#include "support/random.h"
#include "support/threads.h"
#include "support/timedata.h"

std::vector<std::pair<std::string, std::string>> strDNSSeed;

void ThreadDNSAddressSeed2(void*) {
    OutputDebugStringF("ThreadDNSAddressSeed started\n");
    int found = 0;

    if (!fTestNet) {
        OutputDebugStringF("Loading addresses from DNS seeds (could take a while)\n");
        for (const auto& [strLabel, strHost] : strDNSSeed) {
            if (HaveNameProxy()) {
                AddOneShot(strHost);
                continue;
            }
            std::vector<CNetAddr> vaddr;
            std::vector<CAddress> vAdd;
            if (LookupHost(strHost.c_str(), vaddr, 0, true)) {
                for (const CNetAddr& ip : vaddr) {
                    CAddress addr(CService(ip, GetDefaultPort()), 1);
                    // Between three and seven days old, so that fresher addresses win.
                    addr.nSeenTime = static_cast<uint32_t>(GetTime() - 3 * 24 * 60 * 60 - GetRand(4 * 24 * 60 * 60));
                    vAdd.push_back(addr);
                    found++;
                }
            }
            addrman.Add(vAdd, CNetAddr(strLabel, true));
        }
    }
    OutputDebugStringF("%d addresses found from DNS seeds\n", found);
}

void ThreadDNSAddressSeed(void* parg) {
    RunCountedThread("mosVantrel-dnsseed", THREAD_DNSSEED, "ThreadDNSAddressSeed", ThreadDNSAddressSeed2, parg, false);
}

void DumpAddresses() {
    const int64_t nStart = GetTimeMillis();
    CAddrDB adb;
    adb.Write(addrman);
    OutputDebugStringF("Flushed %d addresses to peers.dat  %lldms\n", addrman.size(),
                       static_cast<long long>(GetTimeMillis() - nStart));
}

void WaitForNextAddressDump(int64_t nSeconds) {
    // The steady clock bounds the wait, so that a system clock set back does not hold the
    // next write off for as long as it went back; the node's clock may end it earlier, so
    // that a test's clock drives it. A shutdown wakes the sleep at once; the node's clock
    // is looked at between slices of a couple of seconds, not ten times a second: this
    // thread has nothing else to do for ten minutes.
    const int64_t nNext = GetTime() + nSeconds;
    const auto steadyNext = std::chrono::steady_clock::now() + std::chrono::seconds(nSeconds);
    while (!fShutdown && GetTime() < nNext) {
        const auto steadyNow = std::chrono::steady_clock::now();
        if (steadyNow >= steadyNext) return;
        const int64_t nLeftMillis =
            std::chrono::duration_cast<std::chrono::milliseconds>(steadyNext - steadyNow).count() + 1;
        if (!SleepUnlessShutdown(std::min<int64_t>(nLeftMillis, ADDRESS_DUMP_CLOCK_LOOK_MILLIS))) return;
    }
}

void ThreadDumpAddress2(void*) {
    vnThreadsRunning[THREAD_DUMPADDRESS]++;
    while (!fShutdown) {
        DumpAddresses();
        vnThreadsRunning[THREAD_DUMPADDRESS]--;
        WaitForNextAddressDump(DUMP_ADDRESSES_INTERVAL);
        vnThreadsRunning[THREAD_DUMPADDRESS]++;
    }
    vnThreadsRunning[THREAD_DUMPADDRESS]--;
}

void ThreadDumpAddress(void* parg) {
    RenameThread("mosVantrel-adrdump");
    try {
        ThreadDumpAddress2(parg);
    } catch (std::exception& e) {
        PrintException(&e, "ThreadDumpAddress()");
    } catch (...) {
        throw;
    }
    OutputDebugStringF("ThreadDumpAddress exited\n");
}
