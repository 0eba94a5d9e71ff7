// The address manager's tables and their operations. Serialisation ("peers.dat" content)
// is in addrdb.cpp.
#include "net/addrman.h"

#include <openssl/rand.h>

#include <algorithm>
#include <cassert>
#include <cmath>

#include "support/hash.h"
#include "support/logging.h"
#include "support/random.h"

// Keeps the network addresses the node has heard of and picks one to connect to. A heard address
// becomes a "new" entry through Add_, listed in one or more new buckets chosen by a keyed hash;
// Good_ moves it through MakeTried to a single tried bucket, and a full tried bucket sends one of
// its entries back to new. Entries live in mapInfo by id, while mapIdByAddr, vRandom, the buckets
// and the two counters describe the same set and have to change together; Check_ verifies that
// they agree. The methods ending in an underscore and the table helpers take no lock themselves,
// so they rely on a public method holding cs.
CAddrMan addrman;

namespace {

// SHA-256d of the serialised values, its first 8 bytes read little-endian.
template <typename... Args>
uint64_t BucketHash(const Args&... args) {
    // The values are streamed left to right, so their order and integer widths are part of the
    // hash: changing either moves addresses to other buckets, and Check_ then reports tried
    // entries that sit under the old number.
    CHashWriter ss(SERIAL_HASH, 0);
    ((void)(ss << args), ...);
    return ss.GetHash().Get64();
}

// An entry that failed this often has a chance of 1.5^-n; beyond this many failures the
// chance no longer shrinks, so that it can never underflow to zero (Select relies on a
// chance above zero to end).
const int MAX_ATTEMPTS_WEIGHED = 1000;

}  // namespace

// ---- CAddrInfo ----

CAddrInfo::CAddrInfo()
    : CAddress(), nLastSuccessTime(0), nAttemptCount(0), nRefCount(0), fIsTried(false), nRandomIndex(-1) {}

// The entry begins in neither table; the caller sets the reference count or the tried flag once it
// has placed it.
CAddrInfo::CAddrInfo(const CAddress& addrIn, const CNetAddr& addrSourceIn)
    : CAddress(addrIn),
      addrSource(addrSourceIn),
      nLastSuccessTime(0),
      nAttemptCount(0),
      nRefCount(0),
      fIsTried(false),
      nRandomIndex(-1) {
    // With no attempt on record, GetChance applies no penalty for a recent try and the one-minute
    // grace of IsTerrible does not hold.
    nLastAttempt = 0;
}

// Two steps limit how far one address group can spread. The first hash reduces the address key to
// one of ADDRMAN_TRIED_BUCKETS_PER_GROUP slots, and the second maps group and slot to a bucket, so
// a group reaches at most that many tried buckets however many addresses it has. The result
// depends only on the key and the entry, which lets Check_ recompute it.
int CAddrInfo::GetTriedBucket(const std::vector<unsigned char>& vchKey) const {
    const uint64_t hash1 = BucketHash(vchKey, GetKey());
    const uint64_t hash2 = BucketHash(vchKey, GetGroup(), hash1 % ADDRMAN_TRIED_BUCKETS_PER_GROUP);
    return static_cast<int>(hash2 % ADDRMAN_TRIED_BUCKET_COUNT);
}

// Here the limit is on the source's group: the addresses it reports reach at most
// ADDRMAN_NEW_BUCKETS_PER_SOURCE_GROUP buckets. The address's own group only picks the slot among
// them. The same address reported from another source group can land in a different bucket, which
// is how an entry comes to have several references.
int CAddrInfo::GetNewBucket(const std::vector<unsigned char>& vchKey, const CNetAddr& src) const {
    const std::vector<unsigned char> vchSourceGroup = src.GetGroup();
    const uint64_t hash1 = BucketHash(vchKey, GetGroup(), vchSourceGroup);
    const uint64_t hash2 = BucketHash(vchKey, vchSourceGroup, hash1 % ADDRMAN_NEW_BUCKETS_PER_SOURCE_GROUP);
    return static_cast<int>(hash2 % ADDRMAN_NEW_BUCKET_COUNT);
}

// Tells ShrinkNew which entries to drop first. The order matters: the grace for a recent attempt
// is tested before the reasons to drop, so it overrides them.
bool CAddrInfo::IsTerrible(int64_t nNow) const {
    // Tried in the last minute: give it a chance to answer.
    if (nLastAttempt && nLastAttempt >= nNow - 60) return false;
    // A time too far ahead of ours is not believed.
    if (static_cast<int64_t>(nSeenTime) > nNow + 10 * 60) return true;
    // The cast to 64 bits comes before the subtraction, so a seen time slightly ahead of the clock
    // gives a negative age rather than a huge unsigned one.
    if (nSeenTime == 0 || nNow - static_cast<int64_t>(nSeenTime) > ADDRMAN_HORIZON_DAYS * 86400) return true;
    if (nLastSuccessTime == 0 && nAttemptCount >= ADDRMAN_RETRIES) return true;
    // An entry that never succeeded has a last success of 0, so its age here is the whole clock
    // value and only the failure count decides.
    if (nNow - nLastSuccessTime > ADDRMAN_MIN_FAIL_DAYS * 86400 && nAttemptCount >= ADDRMAN_MAX_FAILURES) return true;
    return false;
}

// Gives the relative weight with which Select_ accepts a candidate. Seen 600 seconds ago, last
// tried 5 minutes ago and with 2 attempts counted, an entry gets 600/1200 = 0.5, times 0.01,
// divided by 2.25, or about 0.0022.
double CAddrInfo::GetChance(int64_t nNow) const {
    double fChance = 1.0;
    // Times ahead of the clock count as zero seconds ago. Without the clamp, a seen time 600
    // seconds ahead would make the divisor below zero.
    const int64_t nSinceLastSeen = std::max<int64_t>(0, nNow - static_cast<int64_t>(nSeenTime));
    const int64_t nSinceLastTry = std::max<int64_t>(0, nNow - nLastAttempt);
    fChance *= 600.0 / (600.0 + static_cast<double>(nSinceLastSeen));
    // Deprioritise very recent attempts.
    if (nSinceLastTry < 60 * 10) fChance *= 0.01;
    const int nWeighed = std::min(nAttemptCount, MAX_ATTEMPTS_WEIGHED);
    // Even at the cap of 1000 the factor is about 10^-176, well inside the range of a double.
    for (int n = 0; n < nWeighed; n++) fChance /= 1.5;
    return fChance;
}

// ---- CAddrMan ----

CAddrMan::CAddrMan()
    : vchBucketKey(32),
      nNextId(0),
      nTriedCount(0),
      vvTriedBuckets(ADDRMAN_TRIED_BUCKET_COUNT),
      nNewCount(0),
      vvNew(ADDRMAN_NEW_BUCKET_COUNT) {
    if (RAND_bytes(vchBucketKey.data(), static_cast<int>(vchBucketKey.size())) != 1) {
        // The key only spreads addresses; a weaker source still keeps the tables working.
        GetRandBytes(vchBucketKey.data(), static_cast<int>(vchBucketKey.size()));
    }
}

// The lookup is by address without the port, so callers that care about the port compare the whole
// CService afterwards. On an unknown address pnId is left as it was. The pointer refers into
// mapInfo: it stays valid while other entries are added or erased, but not once this entry is
// deleted.
CAddrInfo* CAddrMan::Find(const CNetAddr& addr, int* pnId) {
    const auto it = mapIdByAddr.find(addr);
    if (it == mapIdByAddr.end()) return nullptr;
    if (pnId) *pnId = it->second;
    const auto it2 = mapInfo.find(it->second);
    if (it2 != mapInfo.end()) return &it2->second;
    return nullptr;
}

// Expects an address that is not yet known; a second entry would take over the mapIdByAddr slot
// and leave the first unreachable by address. Neither nNewCount nor a bucket is touched here, so
// the caller has to do both before the tables agree again, as Add_ does.
CAddrInfo* CAddrMan::Create(const CAddress& addr, const CNetAddr& addrSource, int* pnId) {
    const int nId = nNextId++;
    CAddrInfo& info = mapInfo[nId];
    info = CAddrInfo(addr, addrSource);
    mapIdByAddr[addr] = nId;
    info.nRandomIndex = static_cast<int>(vRandom.size());
    vRandom.push_back(nId);
    if (pnId) *pnId = nId;
    return &info;
}

// Exchanges two positions of vRandom and keeps the rule that vRandom[info.nRandomIndex] is the
// entry's own id. Delete and GetAddr_ depend on it for constant-time removal and shuffling.
void CAddrMan::SwapRandom(unsigned int nRndPos1, unsigned int nRndPos2) {
    if (nRndPos1 == nRndPos2) return;
    assert(nRndPos1 < vRandom.size() && nRndPos2 < vRandom.size());
    const int nId1 = vRandom[nRndPos1];
    const int nId2 = vRandom[nRndPos2];
    assert(mapInfo.count(nId1) == 1);
    assert(mapInfo.count(nId2) == 1);
    mapInfo[nId1].nRandomIndex = static_cast<int>(nRndPos2);
    mapInfo[nId2].nRandomIndex = static_cast<int>(nRndPos1);
    vRandom[nRndPos1] = nId2;
    vRandom[nRndPos2] = nId1;
}

// Only for a new entry that no bucket lists any more; the caller erases the last listing and
// lowers the count to zero first.
void CAddrMan::Delete(int nId) {
    assert(mapInfo.count(nId) != 0);
    CAddrInfo& info = mapInfo[nId];
    assert(!info.fIsTried);
    assert(info.nRefCount == 0);
    // Moving the entry to the end lets pop_back remove it without shifting the others. With
    // vRandom {5, 8, 9}, deleting id 5 gives {9, 8, 5} and then {9, 8}, with the index of id 9 now
    // 0.
    SwapRandom(static_cast<unsigned int>(info.nRandomIndex), static_cast<unsigned int>(vRandom.size() - 1));
    vRandom.pop_back();
    // This must precede the erase from mapInfo, since info refers into that map and serves as the
    // key here.
    mapIdByAddr.erase(info);
    mapInfo.erase(nId);
    nNewCount--;
}

// Returns a position in the bucket, not an id, and reorders the bucket while drawing. An empty
// bucket gives -1; MakeTried calls it only on a full one.
int CAddrMan::SelectTried(int nKBucket) {
    std::vector<int>& vTried = vvTriedBuckets[nKBucket];
    // Partial Fisher-Yates over the first few positions; the oldest success among them goes.
    int nOldest = -1;
    int nOldestPos = -1;
    for (unsigned int i = 0; i < static_cast<unsigned int>(ADDRMAN_TRIED_ENTRIES_INSPECT_ON_EVICT) && i < vTried.size();
         i++) {
        // The draw covers positions i to the end, so no entry is inspected twice. Later rounds
        // leave the positions before them alone, which keeps nOldestPos correct after further
        // swaps.
        const int nPos = GetRandInt(static_cast<int>(vTried.size() - i)) + static_cast<int>(i);
        std::swap(vTried[nPos], vTried[i]);
        const int nTemp = vTried[i];
        assert(mapInfo.count(nTemp) == 1);
        if (nOldest == -1 || mapInfo[nTemp].nLastSuccessTime < mapInfo[nOldest].nLastSuccessTime) {
            nOldest = nTemp;
            nOldestPos = static_cast<int>(i);
        }
    }
    return nOldestPos;
}

// Frees one place in a bucket that must not be empty. Returns 0 when a terrible entry was dropped
// and 1 when one of the drawn entries went. Only this bucket's listing is removed; the entry
// itself is deleted when that was its last one.
int CAddrMan::ShrinkNew(int nUBucket) {
    assert(nUBucket >= 0 && static_cast<unsigned int>(nUBucket) < vvNew.size());
    std::set<int>& vNew = vvNew[nUBucket];

    // First look for a terrible entry to drop.
    const int64_t nNow = GetAdjustedTime();
    for (auto it = vNew.begin(); it != vNew.end(); ++it) {
        const int nId = *it;
        CAddrInfo& info = mapInfo[nId];
        if (info.IsTerrible(nNow)) {
            // The erase invalidates the iterator, and Delete may destroy info, so the id was
            // copied beforehand and the function returns without continuing the loop.
            vNew.erase(it);
            if (--info.nRefCount == 0) Delete(nId);
            return 0;
        }
    }

    // Otherwise the oldest of four drawn at random.
    const int nSize = static_cast<int>(vNew.size());
    // The four draws may coincide, in which case fewer entries are compared. Each lies within 0 to
    // nSize - 1, so the walk below meets at least one of them.
    const int n[4] = {GetRandInt(nSize), GetRandInt(nSize), GetRandInt(nSize), GetRandInt(nSize)};
    int nI = 0;
    int nOldest = -1;
    for (const int nId : vNew) {
        if (nI == n[0] || nI == n[1] || nI == n[2] || nI == n[3]) {
            assert(mapInfo.count(nId) == 1);
            // Age is judged by the time last seen, unlike SelectTried, which compares the last
            // success.
            if (nOldest == -1 || mapInfo[nId].nSeenTime < mapInfo[nOldest].nSeenTime) nOldest = nId;
        }
        nI++;
    }
    assert(nOldest != -1);
    vNew.erase(nOldest);
    CAddrInfo& info = mapInfo[nOldest];
    if (--info.nRefCount == 0) Delete(nOldest);
    return 1;
}

// Moves an entry from the new table to the tried table. nOrigin has to be a new bucket that lists
// it: the place it gives up there is the guaranteed refuge for an entry displaced from a full
// tried bucket.
void CAddrMan::MakeTried(CAddrInfo& info, int nId, int nOrigin) {
    assert(vvNew[nOrigin].count(nId) == 1);

    // A tried entry may not be listed in any new bucket, so the whole table is searched; the
    // assertion below confirms that the count matched the actual listings.
    for (std::set<int>& vNew : vvNew) {
        if (vNew.erase(nId)) info.nRefCount--;
    }
    nNewCount--;
    assert(info.nRefCount == 0);

    const int nKBucket = info.GetTriedBucket(vchBucketKey);
    std::vector<int>& vTried = vvTriedBuckets[nKBucket];
    if (vTried.size() < static_cast<size_t>(ADDRMAN_TRIED_BUCKET_SIZE)) {
        vTried.push_back(nId);
        nTriedCount++;
        info.fIsTried = true;
        return;
    }

    // The bucket is full: the victim goes back to the new table.
    const int nPos = SelectTried(nKBucket);
    const int nOldest = vTried[nPos];
    CAddrInfo& infoOld = mapInfo[nOldest];
    infoOld.fIsTried = false;
    // The displaced entry returns with exactly one listing, made just below, whatever number it
    // had before it was tried.
    infoOld.nRefCount = 1;
    const int nUBucket = infoOld.GetNewBucket(vchBucketKey);
    std::set<int>& vNew = vvNew[nUBucket];
    if (vNew.size() < static_cast<size_t>(ADDRMAN_NEW_BUCKET_SIZE))
        vNew.insert(nOldest);
    else
        vvNew[nOrigin].insert(nOldest);  // it has just lost the entry moved to tried
    nNewCount++;

    // The newcomer takes the victim's position, so the bucket keeps its size and nTriedCount stays
    // the same. nNewCount also ends where it began: one entry left the new table and one came
    // back.
    vTried[nPos] = nId;
    info.fIsTried = true;
}

// Records a report of an address by a source. Returns true only when the address was unknown
// before; refreshing an entry or listing it in a further bucket returns false.
bool CAddrMan::Add_(const CAddress& addr, const CNetAddr& source, int64_t nTimePenalty) {
    if (!addr.IsRoutable()) return false;

    bool fNew = false;
    int nId = -1;
    CAddrInfo* pinfo = Find(addr, &nId);

    if (pinfo) {
        // Periodically refresh the stored time.
        const int64_t nAddrTime = addr.nSeenTime;
        // An address reported as seen within the last day is refreshed at hourly steps, an older
        // one at daily steps.
        const bool fCurrentlyOnline = GetAdjustedTime() - nAddrTime < 24 * 60 * 60;
        const int64_t nUpdateInterval = fCurrentlyOnline ? 60 * 60 : 24 * 60 * 60;
        // With a report seen 2 hours ago and a penalty of 7200 seconds, the interval is 3600, so
        // the stored time changes only if it is more than 10800 seconds older than the reported
        // one. It then becomes the reported time less 7200. The clamp to zero keeps a penalty
        // larger than the time from wrapping the unsigned field.
        if (nAddrTime &&
            (!pinfo->nSeenTime || static_cast<int64_t>(pinfo->nSeenTime) < nAddrTime - nUpdateInterval - nTimePenalty))
            pinfo->nSeenTime = static_cast<uint32_t>(std::max<int64_t>(0, nAddrTime - nTimePenalty));

        // Service bits are only ever added here, even when the report is otherwise too old to
        // matter.
        pinfo->nServiceFlags |= addr.nServiceFlags;

        // Nothing newer heard, already tried, or already in the most buckets allowed.
        if (!nAddrTime || (pinfo->nSeenTime && nAddrTime <= static_cast<int64_t>(pinfo->nSeenTime))) return false;
        if (pinfo->fIsTried) return false;
        if (pinfo->nRefCount >= ADDRMAN_NEW_BUCKETS_PER_ADDRESS) return false;

        // Each further copy is half as likely as the one before.
        int nFactor = 1;
        // With 3 listings the factor is 8, so a fourth is tried for one report in eight on
        // average.
        for (int n = 0; n < pinfo->nRefCount; n++) nFactor *= 2;
        if (nFactor > 1 && GetRandInt(nFactor) != 0) return false;
    } else {
        pinfo = Create(addr, source, &nId);
        pinfo->nSeenTime =
            static_cast<uint32_t>(std::max<int64_t>(0, static_cast<int64_t>(pinfo->nSeenTime) - nTimePenalty));
        // Counted at once because the entry is already in mapInfo and vRandom; the bucket listing
        // follows below before the lock is released.
        nNewCount++;
        fNew = true;
    }

    // The bucket comes from the source of this report, not from the source stored when the entry
    // was created, so reports from different groups can spread the entry.
    const int nUBucket = pinfo->GetNewBucket(vchBucketKey, source);
    std::set<int>& vNew = vvNew[nUBucket];
    if (!vNew.count(nId)) {
        pinfo->nRefCount++;
        // The entry is not in this bucket yet, so making room cannot remove it, and pinfo stays
        // valid even if another entry is deleted.
        if (vNew.size() >= static_cast<size_t>(ADDRMAN_NEW_BUCKET_SIZE)) ShrinkNew(nUBucket);
        vvNew[nUBucket].insert(nId);
    }
    return fNew;
}

// Records a successful contact and promotes a new entry to tried. An unknown address is ignored,
// not added.
void CAddrMan::Good_(const CService& addr, int64_t nTime) {
    int nId = -1;
    CAddrInfo* pinfo = Find(addr, &nId);
    if (!pinfo) return;
    CAddrInfo& info = *pinfo;
    // Only the port we know the entry under counts.
    if (static_cast<const CService&>(info) != addr) return;

    info.nLastSuccessTime = nTime;
    info.nLastAttempt = nTime;
    info.nSeenTime = static_cast<uint32_t>(nTime);
    info.nAttemptCount = 0;

    // For an entry already tried, refreshing the times and clearing the attempt count is all there
    // is to do.
    if (info.fIsTried) return;

    // Find a new bucket that holds it, from a random start.
    const int nRnd = GetRandInt(static_cast<int>(vvNew.size()));
    int nUBucket = -1;
    for (unsigned int n = 0; n < vvNew.size(); n++) {
        // The search wraps round: with 4 buckets and a start of 3 it visits 3, 0, 1, 2.
        const int nB = static_cast<int>((n + static_cast<unsigned int>(nRnd)) % vvNew.size());
        if (vvNew[nB].count(nId)) {
            nUBucket = nB;
            break;
        }
    }
    if (nUBucket == -1) return;

    OutputDebugStringF("Moving %s to tried\n", addr.ToString().c_str());
    MakeTried(info, nId, nUBucket);
}

// Counts the attempt before its outcome is known; a later Good_ sets the count back to zero, so
// what remains is the number of tries since the last success.
void CAddrMan::Attempt_(const CService& addr, int64_t nTime) {
    CAddrInfo* pinfo = Find(addr);
    if (!pinfo) return;
    if (static_cast<const CService&>(*pinfo) != addr) return;
    pinfo->nLastAttempt = nTime;
    pinfo->nAttemptCount++;
}

void CAddrMan::Connected_(const CService& addr, int64_t nTime) {
    CAddrInfo* pinfo = Find(addr);
    if (!pinfo) return;
    if (static_cast<const CService&>(*pinfo) != addr) return;
    const int64_t nUpdateInterval = 20 * 60;
    // The time moves only when it is more than 20 minutes behind. The last success and the attempt
    // count stay as they are.
    if (nTime - static_cast<int64_t>(pinfo->nSeenTime) > nUpdateInterval) pinfo->nSeenTime = static_cast<uint32_t>(nTime);
}

// Picks a table first, then draws candidates until one is accepted by its chance. With no entries
// it returns a default address, because the loop below could never end.
CAddress CAddrMan::Select_(int nUnkBias) {
    if (vRandom.empty()) return CAddress();

    // The square roots soften the difference in table sizes. With 100 tried entries, 400 new ones
    // and a bias of 50, the weights are 10 * 50 = 500 and 20 * 50 = 1000, so the tried table is
    // used one time in three.
    const double nCorTried = std::sqrt(static_cast<double>(nTriedCount)) * (100.0 - nUnkBias);
    const double nCorNew = std::sqrt(static_cast<double>(nNewCount)) * nUnkBias;
    bool fUseTried = (nCorTried + nCorNew) * GetRandInt(1 << 30) / (1 << 30) < nCorTried;
    // A bias of 0 or 100 can point at an empty table; the other one then holds every entry.
    if (fUseTried && nTriedCount == 0) fUseTried = false;
    if (!fUseTried && nNewCount == 0) fUseTried = true;

    const int64_t nNow = GetAdjustedTime();
    double fChanceFactor = 1.0;
    while (true) {
        const CAddrInfo* pinfo = nullptr;
        if (fUseTried) {
            const std::vector<int>& vTried = vvTriedBuckets[GetRandInt(ADDRMAN_TRIED_BUCKET_COUNT)];
            // An empty bucket is skipped without raising the chance factor. The table was checked
            // to hold an entry, so a filled bucket turns up eventually.
            if (vTried.empty()) continue;
            pinfo = &mapInfo[vTried[GetRandInt(static_cast<int>(vTried.size()))]];
        } else {
            const std::set<int>& vNew = vvNew[GetRandInt(ADDRMAN_NEW_BUCKET_COUNT)];
            if (vNew.empty()) continue;
            auto it = vNew.begin();
            std::advance(it, GetRandInt(static_cast<int>(vNew.size())));
            pinfo = &mapInfo[*it];
        }
        if (GetRandInt(1 << 30) < fChanceFactor * pinfo->GetChance(nNow) * (1 << 30)) return *pinfo;
        // Each rejected candidate raises the odds of the next by a fifth. As chances are above
        // zero, the product eventually passes 1 and the next draw must succeed, even if the whole
        // table looks poor.
        fChanceFactor *= 1.2;
    }
}

// Collects a random sample, limited both by a percentage of the entries and by a fixed maximum.
// The division rounds down, so a very small table can yield nothing.
void CAddrMan::GetAddr_(std::vector<CAddress>& vAddr) {
    int nNodes = ADDRMAN_GETADDR_MAX_PCT * static_cast<int>(vRandom.size()) / 100;
    if (nNodes > ADDRMAN_GETADDR_MAX) nNodes = ADDRMAN_GETADDR_MAX;
    for (int n = 0; n < nNodes; n++) {
        // A partial shuffle: position n is drawn from those not yet used, so no entry appears
        // twice. The new order of vRandom persists after the call, which is why SwapRandom has to
        // keep the indexes right.
        const int nRndPos = GetRandInt(static_cast<int>(vRandom.size()) - n) + n;
        SwapRandom(static_cast<unsigned int>(n), static_cast<unsigned int>(nRndPos));
        assert(mapInfo.count(vRandom[n]) == 1);
        vAddr.push_back(mapInfo[vRandom[n]]);
    }
}

// Returns 0 when the tables agree, otherwise a negative code that names the rule broken. The pass
// over mapInfo comes first, as it fills vPending and the two tallies that the bucket passes count
// down.
int CAddrMan::Check_() const {
    if (vRandom.size() != static_cast<size_t>(nTriedCount + nNewCount)) return -7;
    if (mapInfo.size() != vRandom.size()) return -16;
    if (mapIdByAddr.size() != mapInfo.size()) return -18;

    // Per id: -1 no entry, 0 tried and not yet met in a tried bucket, n > 0 new copies
    // still to be met in the new buckets.
    std::vector<int> vPending(static_cast<size_t>(std::max(nNextId, 0)), -1);
    int nTried = 0;
    int nNew = 0;
    for (const auto& [nId, info] : mapInfo) {
        if (nId < 0 || nId >= nNextId) return -19;
        if (info.fIsTried) {
            if (info.nRefCount) return -2;
            vPending[nId] = 0;
            nTried++;
        } else {
            if (info.nRefCount < 0 || info.nRefCount > ADDRMAN_NEW_BUCKETS_PER_ADDRESS) return -3;
            if (!info.nRefCount) return -4;
            vPending[nId] = info.nRefCount;
            nNew++;
        }
        const auto itAddr = mapIdByAddr.find(info);
        if (itAddr == mapIdByAddr.end() || itAddr->second != nId) return -5;
        if (info.nRandomIndex < 0 || static_cast<size_t>(info.nRandomIndex) >= vRandom.size() ||
            vRandom[info.nRandomIndex] != nId)
            return -14;
        if (info.nLastAttempt < 0) return -6;
        if (info.nLastSuccessTime < 0) return -8;
    }
    if (nTried != nTriedCount) return -9;
    if (nNew != nNewCount) return -10;

    for (int n = 0; n < ADDRMAN_TRIED_BUCKET_COUNT; n++) {
        const std::vector<int>& vTried = vvTriedBuckets[n];
        if (vTried.size() > static_cast<size_t>(ADDRMAN_TRIED_BUCKET_SIZE)) return -20;
        for (const int nId : vTried) {
            // The range test must come before vPending is indexed, and a pending value of 0 shows
            // that the id exists before at() is called. A second listing finds -2 and fails here.
            if (nId < 0 || nId >= nNextId || vPending[nId] != 0 || !mapInfo.at(nId).fIsTried) return -11;
            if (mapInfo.at(nId).GetTriedBucket(vchBucketKey) != n) return -17;
            vPending[nId] = -2;  // met once
            nTried--;
        }
    }
    for (int n = 0; n < ADDRMAN_NEW_BUCKET_COUNT; n++) {
        const std::set<int>& vNew = vvNew[n];
        if (vNew.size() > static_cast<size_t>(ADDRMAN_NEW_BUCKET_SIZE)) return -21;
        for (const int nId : vNew) {
            if (nId < 0 || nId >= nNextId || vPending[nId] <= 0) return -12;
            // An entry with 3 references goes 3, 2, 1, 0 as its listings are met. A fourth listing
            // finds 0 and returns -12, while a missing one leaves nNew above zero and ends in -15.
            if (--vPending[nId] == 0) nNew--;
        }
    }
    if (nTried != 0) return -13;
    if (nNew != 0) return -15;
    return 0;
}

// ---- Public operations: each holds the lock for its whole run ----

int CAddrMan::size() {
    LOCK(cs);
    return static_cast<int>(vRandom.size());
}

bool CAddrMan::Add(const CAddress& addr, const CNetAddr& source, int64_t nTimePenalty) {
    bool fRet = false;
    int nTried = 0;
    int nNew = 0;
    {
        // The result and the counts are copied under the lock, so the log line can be written
        // after it is released and still show figures from one moment.
        LOCK(cs);
        fRet = Add_(addr, source, nTimePenalty);
        nTried = nTriedCount;
        nNew = nNewCount;
    }
    if (fRet)
        OutputDebugStringF("Added %s from %s: %i tried, %i new\n", addr.ToStringIPPort().c_str(),
                           source.ToString().c_str(), nTried, nNew);
    return fRet;
}

bool CAddrMan::Add(const std::vector<CAddress>& vAddr, const CNetAddr& source, int64_t nTimePenalty) {
    int nAdd = 0;
    int nTried = 0;
    int nNew = 0;
    {
        LOCK(cs);
        // One lock covers the whole batch, so no other operation sees it half added.
        for (const CAddress& addr : vAddr) nAdd += Add_(addr, source, nTimePenalty) ? 1 : 0;
        nTried = nTriedCount;
        nNew = nNewCount;
    }
    if (nAdd)
        OutputDebugStringF("Added %i addresses from %s: %i tried, %i new\n", nAdd, source.ToString().c_str(), nTried,
                           nNew);
    return nAdd > 0;
}

void CAddrMan::Good(const CService& addr, int64_t nTime) {
    LOCK(cs);
    Good_(addr, nTime);
}

void CAddrMan::Attempt(const CService& addr, int64_t nTime) {
    LOCK(cs);
    Attempt_(addr, nTime);
}

void CAddrMan::Connected(const CService& addr, int64_t nTime) {
    LOCK(cs);
    Connected_(addr, nTime);
}

CAddress CAddrMan::Select(int nUnkBias) {
    LOCK(cs);
    return Select_(nUnkBias);
}

// The addresses are copies, so the caller can use them after the lock is gone.
std::vector<CAddress> CAddrMan::GetAddr() {
    LOCK(cs);
    std::vector<CAddress> vAddr;
    GetAddr_(vAddr);
    return vAddr;
}

int CAddrMan::Check() {
    LOCK(cs);
    return Check_();
}

int CAddrMan::GetNewCount() {
    LOCK(cs);
    return nNewCount;
}

int CAddrMan::GetTriedCount() {
    LOCK(cs);
    return nTriedCount;
}

std::vector<unsigned char> CAddrMan::GetBucketKey() {
    LOCK(cs);
    return vchBucketKey;
}

// Copies the entry out instead of handing over a pointer that another thread could invalidate;
// infoOut is untouched when the address is unknown.
bool CAddrMan::GetEntry(const CNetAddr& addr, CAddrInfo& infoOut) {
    LOCK(cs);
    const CAddrInfo* pinfo = Find(addr);
    if (!pinfo) return false;
    infoOut = *pinfo;
    return true;
}

std::vector<int> CAddrMan::GetNewBucketIds(int nBucket) {
    LOCK(cs);
    // A bucket number outside the table makes at() throw std::out_of_range.
    return std::vector<int>(vvNew.at(nBucket).begin(), vvNew.at(nBucket).end());
}

std::vector<int> CAddrMan::GetTriedBucketIds(int nBucket) {
    LOCK(cs);
    return vvTriedBuckets.at(nBucket);
}

// Returns -1 for an unknown address, which no entry can have as its id because ids count up from
// zero.
int CAddrMan::GetId(const CNetAddr& addr) {
    LOCK(cs);
    const auto it = mapIdByAddr.find(addr);
    return it == mapIdByAddr.end() ? -1 : it->second;
}

void AddressCurrentlyConnected(const CService& addr) { addrman.Connected(addr, GetAdjustedTime()); }
