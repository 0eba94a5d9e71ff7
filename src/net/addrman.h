// The address manager: every peer address the node has heard of, in a "new" table (heard
// of, never connected) and a "tried" table (connected at least once), each split into
// buckets chosen by hashes keyed with a secret random key, so that one peer or one address
// range can only ever fill a few buckets. It picks addresses for outbound connections and
// samples addresses for "getaddr" answers. Every public operation and serialisation holds
// the manager's own recursive lock for its whole run and takes no other lock; the workers
// with a trailing underscore expect it held. Nothing here throws except Unserialize, which
// passes stream failures on and then leaves the manager as it was.
#pragma once

#include <cstdint>
#include <map>
#include <set>
#include <vector>

#include "net/protocol.h"
#include "support/netaddress.h"
#include "support/serialize.h"
#include "support/streams.h"
#include "support/sync.h"
#include "support/timedata.h"

// Table geometry.
static const int ADDRMAN_TRIED_BUCKET_COUNT = 64;
static const int ADDRMAN_TRIED_BUCKET_SIZE = 64;
static const int ADDRMAN_TRIED_BUCKETS_PER_GROUP = 4;
static const int ADDRMAN_NEW_BUCKET_COUNT = 256;
static const int ADDRMAN_NEW_BUCKET_SIZE = 64;
static const int ADDRMAN_NEW_BUCKETS_PER_SOURCE_GROUP = 32;
static const int ADDRMAN_NEW_BUCKETS_PER_ADDRESS = 4;
static const int ADDRMAN_TRIED_ENTRIES_INSPECT_ON_EVICT = 4;
// When an entry counts as terrible (may be evicted).
static const int64_t ADDRMAN_HORIZON_DAYS = 30;
static const int ADDRMAN_RETRIES = 3;
static const int ADDRMAN_MAX_FAILURES = 10;
static const int64_t ADDRMAN_MIN_FAIL_DAYS = 7;
// What a "getaddr" answer gets.
static const int ADDRMAN_GETADDR_MAX_PCT = 23;
static const int ADDRMAN_GETADDR_MAX = 2500;

// One entry: the address as heard, who told us, and our connection history with it.
class CAddrInfo : public CAddress {
public:
    CNetAddr addrSource;
    int64_t nLastSuccessTime;
    int nAttemptCount;
    // Not stored: the new buckets holding the entry (0 when tried), whether it is tried,
    // and its position in vRandom (-1 until placed).
    int nRefCount;
    bool fIsTried;
    int nRandomIndex;

    CAddrInfo();
    CAddrInfo(const CAddress& addrIn, const CNetAddr& addrSourceIn);

    // 62 bytes on disk: the 34-byte disk form of the address, source, success, attempts.
    IMPLEMENT_SERIALIZE
    (
        CAddrInfo* pthis = const_cast<CAddrInfo*>(this);
        READWRITE(*static_cast<CAddress*>(pthis));
        READWRITE(pthis->addrSource);
        READWRITE(pthis->nLastSuccessTime);
        READWRITE(pthis->nAttemptCount);
    )

    int GetTriedBucket(const std::vector<unsigned char>& vchKey) const;
    int GetNewBucket(const std::vector<unsigned char>& vchKey, const CNetAddr& src) const;
    int GetNewBucket(const std::vector<unsigned char>& vchKey) const { return GetNewBucket(vchKey, addrSource); }
    // Worth keeping? Old, failing or future-dated entries are terrible.
    bool IsTerrible(int64_t nNow = GetAdjustedTime()) const;
    // Relative chance of being chosen by Select: recent, untried-lately, rarely-failing first.
    double GetChance(int64_t nNow = GetAdjustedTime()) const;
};

class CAddrMan {
public:
    CAddrMan();
    CAddrMan(const CAddrMan&) = delete;
    CAddrMan& operator=(const CAddrMan&) = delete;

    // Number of entries in both tables.
    int size();

    // Adds addresses heard from source, their time moved back by nTimePenalty seconds.
    // True when a new entry was created.
    bool Add(const CAddress& addr, const CNetAddr& source, int64_t nTimePenalty = 0);
    bool Add(const std::vector<CAddress>& vAddr, const CNetAddr& source, int64_t nTimePenalty = 0);
    // A connection to the service succeeded (handshake done).
    void Good(const CService& addr, int64_t nTime = GetAdjustedTime());
    // A connection to the service was just opened.
    void Attempt(const CService& addr, int64_t nTime = GetAdjustedTime());
    // A connected peer showed activity.
    void Connected(const CService& addr, int64_t nTime = GetAdjustedTime());
    // An address to connect to; nUnkBias (0..100) is the weight of the new table. The
    // all-zero address when the manager is empty.
    CAddress Select(int nUnkBias = 50);
    // A random sample of 23 % of the entries, at most 2500.
    std::vector<CAddress> GetAddr();

    // Checks every invariant (counts, reference counts, random positions, bucket
    // placement and sizes); 0 when all hold, else a negative code naming the first
    // one broken. Costs a walk of the whole manager.
    int Check();

    // The "peers.dat" content after the magic. Unserialize builds the new state aside
    // and takes it only when the whole content parsed.
    void Serialize(CDataStream& s, int nType, int nVersion) const;
    void Unserialize(CDataStream& s, int nType, int nVersion);

    // Read access for tests and diagnostics (each takes the lock).
    int GetNewCount();
    int GetTriedCount();
    std::vector<unsigned char> GetBucketKey();
    // Copy of the entry for the address (port ignored); false when absent.
    bool GetEntry(const CNetAddr& addr, CAddrInfo& infoOut);
    // Ids in the new bucket and the tried bucket, in their order.
    std::vector<int> GetNewBucketIds(int nBucket);
    std::vector<int> GetTriedBucketIds(int nBucket);
    // The id of an address (port ignored), -1 when absent.
    int GetId(const CNetAddr& addr);

private:
    mutable CCriticalSection cs;
    std::vector<unsigned char> vchBucketKey;
    int nNextId;
    std::map<int, CAddrInfo> mapInfo;
    std::map<CNetAddr, int> mapIdByAddr;
    std::vector<int> vRandom;
    int nTriedCount;
    std::vector<std::vector<int>> vvTriedBuckets;
    int nNewCount;
    std::vector<std::set<int>> vvNew;

    CAddrInfo* Find(const CNetAddr& addr, int* pnId = nullptr);
    CAddrInfo* Create(const CAddress& addr, const CNetAddr& addrSource, int* pnId = nullptr);
    void SwapRandom(unsigned int nRndPos1, unsigned int nRndPos2);
    // Removes an entry that no bucket holds any more.
    void Delete(int nId);
    int SelectTried(int nKBucket);
    int ShrinkNew(int nUBucket);
    void MakeTried(CAddrInfo& info, int nId, int nOrigin);
    bool Add_(const CAddress& addr, const CNetAddr& source, int64_t nTimePenalty);
    void Good_(const CService& addr, int64_t nTime);
    void Attempt_(const CService& addr, int64_t nTime);
    void Connected_(const CService& addr, int64_t nTime);
    CAddress Select_(int nUnkBias);
    void GetAddr_(std::vector<CAddress>& vAddr);
    int Check_() const;
};

// Marks a connected peer as alive in addrman (network-adjusted time).
void AddressCurrentlyConnected(const CService& addr);

// The node's address manager; its own lock.
extern CAddrMan addrman;
