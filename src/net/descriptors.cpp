/*
 * Splits the process's open-file limit between peers and the node's own files.
 * LimitConnectionsToDescriptors reads the system's limit, lets PlanDescriptors work out a soft
 * limit and a peer count without side effects, applies the result and stores it in two atomics.
 * MaxConnections and InboundDescriptorAllowed take their bounds from these atomics, so neither
 * restricts anything until that has run.
 */
#include "net/descriptors.h"

#include <sys/resource.h>

#include <algorithm>
#include <atomic>
#include <limits>

#include "net/connman.h"
#include "support/logging.h"
#include "support/options.h"

namespace {

const int64_t kNoCap = std::numeric_limits<int64_t>::max();

// Set once by start-up; read by the socket handler and the connection opener.
std::atomic<int64_t> nConnectionCap{kNoCap};
std::atomic<int64_t> nDescriptorLimit{-1};  // -1: not known, or no limit

// RLIM_INFINITY and values too large for int64_t both become -1, which PlanDescriptors treats as
// no limit.
int64_t AsSigned(rlim_t n) {
    return n == RLIM_INFINITY || n > static_cast<rlim_t>(kNoCap) ? -1 : static_cast<int64_t>(n);
}

}  // namespace

DescriptorPlan PlanDescriptors(int64_t nSoft, int64_t nHard, int64_t nWanted) {
    const int64_t nPeers = std::max<int64_t>(0, nWanted);
    if (nSoft < 0) return {nSoft, nPeers};
    // Saturates instead of overflowing the signed sum when -maxconnections is huge.
    const int64_t nNeeded =
        nPeers > kNoCap - DESCRIPTORS_FOR_OWN_USE ? kNoCap : nPeers + DESCRIPTORS_FOR_OWN_USE;
    int64_t nNewSoft = nSoft;
    // With soft 1024, hard 4096 and 2000 wanted, 2100 are needed: the soft limit becomes 2100 and
    // all 2000 peers fit. With hard 1024 it stays at 1024, which leaves 924 peers.
    if (nSoft < nNeeded) nNewSoft = std::max(nSoft, nHard < 0 ? nNeeded : std::min(nHard, nNeeded));
    return {nNewSoft, std::min(nPeers, std::max<int64_t>(0, nNewSoft - DESCRIPTORS_FOR_OWN_USE))};
}

int64_t LimitConnectionsToDescriptors() {
    const int64_t nWanted = GetArg("-maxconnections", (int64_t)DEFAULT_MAX_CONNECTIONS);
    struct rlimit limit;
    if (getrlimit(RLIMIT_NOFILE, &limit) != 0) {
        nConnectionCap = kNoCap;
        nDescriptorLimit = -1;
        return kNoCap;
    }
    const int64_t nSoft = AsSigned(limit.rlim_cur);
    DescriptorPlan plan = PlanDescriptors(nSoft, AsSigned(limit.rlim_max), nWanted);
    if (plan.nSoftLimit != nSoft) {
        struct rlimit raised = limit;
        raised.rlim_cur = static_cast<rlim_t>(plan.nSoftLimit);
        // If this fails, the plan is made again with the current soft limit as its own ceiling, so
        // the cap matches the limit really in force.
        if (setrlimit(RLIMIT_NOFILE, &raised) == 0) {
            OutputDebugStringF("Raised the limit of open files from %lld to %lld for -maxconnections=%lld\n",
                               (long long)nSoft, (long long)plan.nSoftLimit, (long long)nWanted);
        } else {
            // The system allows less than the hard limit says (its own ceiling on open files).
            plan = PlanDescriptors(nSoft, nSoft, nWanted);
        }
    }
    if (plan.nMaxConnections < std::max<int64_t>(0, nWanted))
        OutputDebugStringF("-maxconnections=%lld does not fit the limit of %lld open files, of which %lld are kept "
                           "for the node's own files: at most %lld connections (raise the limit with ulimit -n "
                           "for more)\n",
                           (long long)nWanted, (long long)plan.nSoftLimit, (long long)DESCRIPTORS_FOR_OWN_USE,
                           (long long)plan.nMaxConnections);
    nDescriptorLimit = plan.nSoftLimit;
    nConnectionCap = plan.nMaxConnections;
    return plan.nMaxConnections;
}

int64_t MaxConnections() {
    return std::min(GetArg("-maxconnections", (int64_t)DEFAULT_MAX_CONNECTIONS), nConnectionCap.load());
}

bool InboundDescriptorAllowed(int fd) {
    const int64_t nLimit = nDescriptorLimit;
    // With a limit of 1024, descriptor 973 is the last one accepted.
    return nLimit < 0 || fd < nLimit - DESCRIPTORS_INBOUND_HEADROOM;
}

void ResetDescriptorLimitsForTests() {
    nConnectionCap = kNoCap;
    nDescriptorLimit = -1;
}
