// "peers.dat": the address manager's serialised form and the file around it.
#include "net/addrdb.h"

#include <openssl/rand.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <exception>

#include <boost/filesystem.hpp>

#include "chain/chainstate.h"
#include "net/addrman.h"
#include "support/hash.h"
#include "support/logging.h"
#include "support/options.h"
#include "support/version.h"

namespace {

const int32_t FILE_NEW_BUCKET_COUNT = ADDRMAN_NEW_BUCKET_COUNT;

// A full manager writes about 1.4 MB (20,480 entries of 62 bytes and the bucket lists).
const off_t MAX_PEERS_FILE_SIZE = 16 * 1024 * 1024;

}  // namespace

// Layout: version byte 0, key, N new, T tried, the new-bucket count, the new entries in id
// order (numbered 0..N-1 in the file), the tried entries, then each new bucket's file
// indexes. Entries are always written with version 0.
void CAddrMan::Serialize(CDataStream& s, int nType, int) const {
    LOCK(cs);
    const unsigned char nFileVersion = 0;
    s << nFileVersion;
    s << vchBucketKey;
    s << static_cast<int32_t>(nNewCount);
    s << static_cast<int32_t>(nTriedCount);
    s << FILE_NEW_BUCKET_COUNT;

    std::map<int, int32_t> mapFileIndex;
    int32_t nIds = 0;
    for (const auto& [nId, info] : mapInfo) {
        if (nIds == nNewCount) break;
        mapFileIndex[nId] = nIds;
        if (info.nRefCount) {
            info.Serialize(s, nType, 0);
            nIds++;
        }
    }
    nIds = 0;
    for (const auto& [nId, info] : mapInfo) {
        if (nIds == nTriedCount) break;
        if (info.fIsTried) {
            info.Serialize(s, nType, 0);
            nIds++;
        }
    }
    for (const std::set<int>& vNew : vvNew) {
        s << static_cast<int32_t>(vNew.size());
        for (const int nId : vNew) s << mapFileIndex[nId];
    }
}

// The new state is built aside: a content that fails to parse part-way (only possible in
// a file this program did not write, since the checksum passed) leaves the manager as it
// was. Records such a file could hold that would break the tables' rules are dropped: a
// second record of one address, bucket indexes outside the new entries, buckets beyond
// their size, and new entries no bucket lists (these go to the bucket of their own source
// when it has room). A negative last-success time or attempt count, which nothing this
// program writes, is read as none.
void CAddrMan::Unserialize(CDataStream& s, int nType, int) {
    LOCK(cs);
    unsigned char nFileVersion = 0;
    s >> nFileVersion;
    std::vector<unsigned char> vchKey;
    s >> vchKey;
    int32_t nNew = 0;
    int32_t nTried = 0;
    int32_t nUBuckets = 0;
    s >> nNew >> nTried >> nUBuckets;

    std::map<int, CAddrInfo> mapInfoIn;
    std::map<CNetAddr, int> mapIdIn;
    std::vector<std::vector<int>> vvTriedIn(ADDRMAN_TRIED_BUCKET_COUNT);
    std::vector<std::set<int>> vvNewIn(ADDRMAN_NEW_BUCKET_COUNT);
    const bool fSameBuckets = nUBuckets == FILE_NEW_BUCKET_COUNT;

    auto readInfo = [&](CAddrInfo& info) {
        info.Unserialize(s, nType, nFileVersion);
        if (info.nLastSuccessTime < 0) info.nLastSuccessTime = 0;
        if (info.nAttemptCount < 0) info.nAttemptCount = 0;
    };
    for (int n = 0; n < nNew; n++) {
        CAddrInfo info;
        readInfo(info);
        if (mapIdIn.count(info)) continue;
        if (!fSameBuckets) {
            // Another bucket geometry: place each entry by its own source.
            std::set<int>& vNew = vvNewIn[info.GetNewBucket(vchKey)];
            if (vNew.size() < static_cast<size_t>(ADDRMAN_NEW_BUCKET_SIZE)) {
                vNew.insert(n);
                info.nRefCount = 1;
            }
        }
        mapIdIn[info] = n;
        mapInfoIn[n] = info;
    }
    int nNextIdIn = std::max<int32_t>(nNew, 0);

    int nLost = 0;
    for (int n = 0; n < nTried; n++) {
        CAddrInfo info;
        readInfo(info);
        std::vector<int>& vTried = vvTriedIn[info.GetTriedBucket(vchKey)];
        if (vTried.size() < static_cast<size_t>(ADDRMAN_TRIED_BUCKET_SIZE) && !mapIdIn.count(info)) {
            const int nId = nNextIdIn++;
            info.fIsTried = true;
            mapIdIn[info] = nId;
            mapInfoIn[nId] = info;
            vTried.push_back(nId);
        } else {
            nLost++;
        }
    }

    for (int nBucket = 0; nBucket < nUBuckets; nBucket++) {
        int32_t nSize = 0;
        s >> nSize;
        for (int n = 0; n < nSize; n++) {
            int32_t nIndex = 0;
            s >> nIndex;
            if (!fSameBuckets || nIndex < 0 || nIndex >= nNew) continue;
            const auto it = mapInfoIn.find(nIndex);
            if (it == mapInfoIn.end() || it->second.fIsTried) continue;
            CAddrInfo& info = it->second;
            std::set<int>& vNew = vvNewIn[nBucket];
            if (info.nRefCount < ADDRMAN_NEW_BUCKETS_PER_ADDRESS &&
                vNew.size() < static_cast<size_t>(ADDRMAN_NEW_BUCKET_SIZE) && vNew.insert(nIndex).second)
                info.nRefCount++;
        }
    }

    // New entries that no bucket took.
    for (auto it = mapInfoIn.begin(); it != mapInfoIn.end();) {
        CAddrInfo& info = it->second;
        if (!info.fIsTried && info.nRefCount == 0) {
            std::set<int>& vNew = vvNewIn[info.GetNewBucket(vchKey)];
            if (vNew.size() < static_cast<size_t>(ADDRMAN_NEW_BUCKET_SIZE)) {
                vNew.insert(it->first);
                info.nRefCount = 1;
            } else {
                mapIdIn.erase(info);
                it = mapInfoIn.erase(it);
                continue;
            }
        }
        ++it;
    }

    // Everything parsed: take the new state. vRandom is in id order, as the file's order
    // of creation would give.
    std::vector<int> vRandomIn;
    int nNewCountIn = 0;
    int nTriedCountIn = 0;
    for (auto& [nId, info] : mapInfoIn) {
        info.nRandomIndex = static_cast<int>(vRandomIn.size());
        vRandomIn.push_back(nId);
        if (info.fIsTried)
            nTriedCountIn++;
        else
            nNewCountIn++;
    }
    if (nLost) OutputDebugStringF("CAddrMan::Unserialize() : %i tried entries lost to full buckets\n", nLost);

    vchBucketKey.swap(vchKey);
    nNextId = nNextIdIn;
    mapInfo.swap(mapInfoIn);
    mapIdByAddr.swap(mapIdIn);
    vRandom.swap(vRandomIn);
    nTriedCount = nTriedCountIn;
    vvTriedBuckets.swap(vvTriedIn);
    nNewCount = nNewCountIn;
    vvNew.swap(vvNewIn);
}

CAddrDB::CAddrDB() { pathAddr = GetDataDir() / "peers.dat"; }

bool CAddrDB::Write(const CAddrMan& addr) {
    // A random name for the temporary file, so that two writers never share one.
    unsigned short randv = 0;
    RAND_bytes(reinterpret_cast<unsigned char*>(&randv), sizeof(randv));
    const std::string tmpfn = strprintf("peers.dat.%04x", randv);

    // The whole file in memory: magic, content, checksum.
    CDataStream ssPeers(SERIAL_DISK, CLIENT_VERSION);
    ssPeers << FLATDATA(pchMessageStart);
    ssPeers << addr;
    const uint256 hash = Hash256(ssPeers.begin(), ssPeers.end());
    ssPeers << hash;

    const boost::filesystem::path pathTmp = GetDataDir() / tmpfn;
    FILE* file = fopen(pathTmp.string().c_str(), "wb");
    CAutoFile fileout(file, SERIAL_DISK, CLIENT_VERSION);
    if (!fileout) return error("CAddrman::Write() : open failed");

    try {
        fileout << ssPeers;
    } catch (const std::exception&) {
        return error("CAddrman::Write() : I/O error");
    }
    // The content is smaller than the stream's buffer, so on a full disk the write fails
    // only here: renamed over "peers.dat", the short file would lose every address.
    if (fflush(fileout.Get()) != 0) return error("CAddrman::Write() : I/O error");
    FileCommit(fileout.Get());
    if (::fclose(fileout.release()) != 0) return error("CAddrman::Write() : I/O error");

    if (!RenameOver(pathTmp, pathAddr)) return error("CAddrman::Write() : Rename-into-place failed");
    return true;
}

int CAddrDB::RemoveLeftovers() {
    // Each write takes a new random name, so the files of writes killed before their rename
    // added up in the data directory, one for each such kill.
    namespace fs = boost::filesystem;
    int nRemoved = 0;
    boost::system::error_code ec;
    for (fs::directory_iterator it(pathAddr.parent_path(), ec), end; !ec && it != end; it.increment(ec)) {
        const std::string strName = it->path().filename().string();
        if (strName.size() != 14 || strName.compare(0, 10, "peers.dat.") != 0 ||
            !std::all_of(strName.begin() + 10, strName.end(),
                         [](char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'); }))
            continue;
        boost::system::error_code ecFile;
        if (!fs::is_regular_file(fs::symlink_status(it->path(), ecFile)) || ecFile) continue;
        if (fs::remove(it->path(), ecFile)) {
            OutputDebugStringF("Removed %s, left by a write of peers.dat that did not end\n", strName.c_str());
            nRemoved++;
        }
    }
    return nRemoved;
}

bool CAddrDB::Read(CAddrMan& addr) {
    // Without blocking, so that a named pipe in the file's place cannot hold start-up; and
    // only a regular file of a size the manager can have, since the whole file is read into
    // memory (a directory reports a size of its own).
    const int fd = open(pathAddr.string().c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return error("CAddrman::Read() : open failed");
    struct stat st;
    if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return error("CAddrman::Read() : not a regular file");
    }
    if (st.st_size > MAX_PEERS_FILE_SIZE) {
        ::close(fd);
        return error("CAddrman::Read() : %lld bytes, more than any address manager holds", (long long)st.st_size);
    }
    CAutoFile filein(fdopen(fd, "rb"), SERIAL_DISK, CLIENT_VERSION);
    if (!filein) {
        ::close(fd);
        return error("CAddrman::Read() : open failed");
    }

    long nDataSize = static_cast<long>(st.st_size) - static_cast<long>(sizeof(uint256));
    if (nDataSize < 0) nDataSize = 0;

    std::vector<unsigned char> vchData(static_cast<size_t>(nDataSize));
    uint256 hashIn;
    try {
        filein.read(reinterpret_cast<char*>(vchData.data()), static_cast<int>(nDataSize));
        filein >> hashIn;
    } catch (const std::exception&) {
        return error("CAddrman::Read() 2 : I/O error or stream data corrupted");
    }
    filein.fclose();

    CDataStream ssPeers(vchData, SERIAL_DISK, CLIENT_VERSION);
    const uint256 hashTmp = Hash256(ssPeers.begin(), ssPeers.end());
    if (hashIn != hashTmp) return error("CAddrman::Read() : checksum mismatch; data corrupted");

    try {
        unsigned char pchMsgTmp[4];
        ssPeers.read(reinterpret_cast<char*>(pchMsgTmp), sizeof(pchMsgTmp));
        if (std::memcmp(pchMsgTmp, pchMessageStart, sizeof(pchMsgTmp)) != 0)
            return error("CAddrman::Read() : invalid network magic number");
        ssPeers >> addr;
    } catch (const std::exception&) {
        return error("CAddrman::Read() : I/O error or stream data corrupted");
    }
    return true;
}
