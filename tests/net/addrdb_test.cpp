/*
 * Tests how the address manager is saved to and loaded from peers.dat in the data directory. Files
 * come from two sources: CAddrDB writes a filled manager, or FileBuilder lays out the bytes by
 * hand and WithChecksum seals them, so that a damaged or odd content still gets past the checksum
 * and reaches the parser. ReadInto loads the file and returns the log, whose error text tells
 * which check refused it. The tests share one data directory, the mocked clock and the global
 * network magic, so the fixture resets these around each test.
 */
#include <gtest/gtest.h>

#include <boost/filesystem.hpp>
#include <sys/resource.h>
#include <sys/stat.h>

#include <csignal>
#include <cstdio>
#include <cstring>
#include <algorithm>
#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "chain/chainstate.h"
#include "common/log_capture.h"
#include "net/addrdb.h"
#include "net/addrman.h"
#include "net/netbase.h"
#include "support/hash.h"
#include "support/options.h"
#include "support/timedata.h"
#include "support/version.h"

namespace {

namespace fs = boost::filesystem;

// The mocked current time in seconds; entry times are given relative to it, so results do not
// depend on the real clock.
const int64_t kNow = 1700000000;

fs::path PeersFile() { return GetDataDir() / "peers.dat"; }

// Returns an empty string when the file cannot be opened, so callers compare sizes or contents to
// notice a missing file.
std::string ReadFile(const fs::path& path) {
    std::ifstream in(path.string(), std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Replaces the whole file; the stream closes on return, so a read that follows sees every byte.
void WriteFile(const fs::path& path, const std::string& data) {
    std::ofstream out(path.string(), std::ios::binary | std::ios::trunc);
    out.write(data.data(), static_cast<std::streamsize>(data.size()));
}

// Content bytes followed by their SHA-256d, as a file this program did not write might be.
std::string WithChecksum(const std::string& content) {
    const uint256 hash = Hash256(content.begin(), content.end());
    return content + std::string(reinterpret_cast<const char*>(hash.begin()), 32);
}

CAddress Addr(const std::string& text, int64_t nTime = kNow) {
    CAddress addr(CService(CNetAddr(text), 56740));
    addr.nSeenTime = static_cast<uint32_t>(nTime);
    return addr;
}

// The fields of one entry in its 62-byte file form.
void AppendEntry(CDataStream& ss, const CAddress& addr, const CNetAddr& source, int64_t nSuccess = 0,
                 int nAttempts = 0) {
    // Success time and attempt count go in unchecked, which lets a test store negative values.
    CAddrInfo info(addr, source);
    info.nLastSuccessTime = nSuccess;
    info.nAttemptCount = nAttempts;
    info.Serialize(ss, SERIAL_DISK, 0);
}

// Builds a "peers.dat" content by hand, following the documented layout.
struct FileBuilder {
    // A fixed key makes bucket placement repeatable, and tests use it to work out the bucket an
    // entry must land in.
    std::vector<unsigned char> vchKey = std::vector<unsigned char>(32, 0x5a);
    std::vector<std::pair<CAddress, CNetAddr>> vNew;
    std::vector<std::pair<CAddress, CNetAddr>> vTried;
    // When zero or more, it is written as the number of new entries in place of the real one; -1
    // writes the real one.
    int32_t nNewOverride = -1;
    // Both the count announced in the file and the number of lists written; a list in
    // mapBucketLists for a bucket at or above it is left out.
    int32_t nBuckets = 256;
    // An index counts the new entries from 0 in the order of vNew. Buckets without a list here are
    // written as empty ones.
    std::map<int, std::vector<int32_t>> mapBucketLists;  // bucket -> file indexes
    // Ends the content right after the entries, although the header still announces nBuckets
    // lists.
    bool fTruncateLists = false;
    int64_t nNewSuccess = 0;  // last success and attempts of every new entry
    int nNewAttempts = 0;

    // The fields go out in the order the reader expects. Before the entries stand 50 bytes: 4 of
    // magic, 1 zero byte, 33 for the key with its length, and three 4-byte counts.
    std::string Content() const {
        CDataStream ss(SERIAL_DISK, CLIENT_VERSION);
        ss.write(reinterpret_cast<const char*>(pchMessageStart), 4);
        ss << static_cast<unsigned char>(0) << vchKey;
        // Both branches have the type int32_t, so the count takes four bytes either way.
        ss << (nNewOverride >= 0 ? nNewOverride : static_cast<int32_t>(vNew.size()));
        ss << static_cast<int32_t>(vTried.size()) << nBuckets;
        for (const auto& [addr, src] : vNew) AppendEntry(ss, addr, src, nNewSuccess, nNewAttempts);
        for (const auto& [addr, src] : vTried) AppendEntry(ss, addr, src, kNow - 10, 0);
        if (fTruncateLists) return ss.str();
        for (int b = 0; b < nBuckets; b++) {
            const auto it = mapBucketLists.find(b);
            if (it == mapBucketLists.end()) {
                // An empty bucket still needs its zero count, or the lists after it would be read
                // for the wrong buckets.
                ss << static_cast<int32_t>(0);
                continue;
            }
            ss << static_cast<int32_t>(it->second.size());
            for (const int32_t n : it->second) ss << n;
        }
        return ss.str();
    }
};

class AddrDBTest : public ::testing::Test {
protected:
    // The magic is saved because a test may overwrite the global, and a file left by an earlier
    // test is removed so that each one starts without peers.dat.
    void SetUp() override {
        SetMockTime(kNow);
        std::memcpy(pchMessageSaved, pchMessageStart, 4);
        fs::remove(PeersFile());
    }
    void TearDown() override {
        // Restored here and not just in the test, so that a failed assertion in between cannot
        // leave the wrong magic to later tests.
        std::memcpy(pchMessageStart, pchMessageSaved, 4);
        SetMockTime(0);
    }

    // Reads the file, returning whether it worked and what was logged.
    static bool ReadInto(CAddrMan& am, std::string& log) {
        // Starts as false, so a read that never sets it counts as failed.
        bool ok = false;
        log = CaptureLog([&] { ok = CAddrDB().Read(am); });
        return ok;
    }

    unsigned char pchMessageSaved[4];
};

// A manager with a few tried and many new entries, some in more than one bucket.
void Fill(CAddrMan& am) {
    // The 400 addresses are distinct: i % 40 picks the second number and i / 40 the third, so i =
    // 123 gives 1.5.3.7. The tests rebuild the same texts from the same formula.
    for (int i = 0; i < 400; i++) {
        const std::string text = "1." + std::to_string(2 + i % 40) + "." + std::to_string(i / 40) + ".7";
        am.Add(Addr(text, kNow - i), CNetAddr("5." + std::to_string(i % 30) + ".0.1"));
        // Every third address is reported again with a later time and by a source of another
        // group, which gives it a chance to enter a second bucket.
        if (i % 3 == 0) am.Add(Addr(text, kNow - i + 5000), CNetAddr("6." + std::to_string(i % 17) + ".0.1"));
    }
    // Every seventh address, 58 in all, is attempted and then marked good, which supplies the
    // tried entries.
    for (int i = 0; i < 400; i += 7) {
        const std::string text = "1." + std::to_string(2 + i % 40) + "." + std::to_string(i / 40) + ".7";
        am.Attempt(Addr(text), kNow - 50);
        am.Good(Addr(text), kNow - 20);
    }
    // Attempts without a success, so that there are attempt counts to save. Some hit an address
    // marked good above, such as i = 56.
    for (int i = 1; i < 400; i += 11) {
        const std::string text = "1." + std::to_string(2 + i % 40) + "." + std::to_string(i / 40) + ".7";
        am.Attempt(Addr(text), kNow - 30);
    }
}

TEST_F(AddrDBTest, EmptyManagerFileIs1106BytesWithItsChecksum) {
    CAddrMan am;
    ASSERT_TRUE(CAddrDB().Write(am));
    const std::string file = ReadFile(PeersFile());
    // 50 bytes before the entries, 256 empty lists of 4 bytes each and 32 bytes of checksum: 50 +
    // 1024 + 32 = 1106.
    ASSERT_EQ(file.size(), 1106u);
    EXPECT_EQ(file.substr(0, 4), std::string(reinterpret_cast<const char*>(pchMessageStart), 4));
    EXPECT_EQ(file[4], '\0');
    // The length of the key, 32, stands in front of its bytes.
    EXPECT_EQ(static_cast<unsigned char>(file[5]), 0x20);
    const std::vector<unsigned char> vchKey = am.GetBucketKey();
    EXPECT_EQ(file.substr(6, 32), std::string(vchKey.begin(), vchKey.end()));
    // N 0, T 0, 256 buckets, then 256 empty lists.
    EXPECT_EQ(file.substr(38, 12), std::string("\0\0\0\0\0\0\0\0\0\1\0\0", 12));
    EXPECT_EQ(file.substr(50, 1024), std::string(1024, '\0'));

    // The checksum, recomputed by a hash implementation that is not ours.
    FILE* pipe = popen(("/usr/bin/python3 -c \"import hashlib,sys; d=open(sys.argv[1],'rb').read(); "
                        "print(hashlib.sha256(hashlib.sha256(d[:-32]).digest()).digest()==d[-32:])\" " +
                        PeersFile().string())
                           .c_str(),
                       "r");
    // This catches a shell that cannot be started; an interpreter that is missing shows up as
    // output other than "True" below.
    ASSERT_NE(pipe, nullptr);
    char buf[64] = {0};
    const size_t n = fread(buf, 1, sizeof(buf) - 1, pipe);
    pclose(pipe);
    EXPECT_EQ(std::string(buf, n), "True\n");

    // No temporary file is left behind.
    for (const auto& entry : fs::directory_iterator(GetDataDir()))
        EXPECT_EQ(entry.path().filename().string().rfind("peers.dat.", 0), std::string::npos) << entry.path();
}

TEST_F(AddrDBTest, FullManagerRoundTrips) {
    CAddrMan am;
    Fill(am);
    // The source must be consistent and hold enough entries of both kinds, or the comparisons
    // below would prove little.
    ASSERT_EQ(am.Check(), 0);
    ASSERT_GT(am.GetTriedCount(), 10);
    ASSERT_GT(am.GetNewCount(), 100);
    ASSERT_TRUE(CAddrDB().Write(am));

    // An independent walk of the layout: 62-byte entries and the bucket lists add up.
    const std::string file = ReadFile(PeersFile());
    const size_t nNew = static_cast<size_t>(am.GetNewCount());
    const size_t nTried = static_cast<size_t>(am.GetTriedCount());
    size_t nListBytes = 0;
    // A list takes four bytes for its count and four for each index. Tried buckets add nothing, as
    // the file has no lists for them.
    for (int b = 0; b < ADDRMAN_NEW_BUCKET_COUNT; b++) nListBytes += 4 + 4 * am.GetNewBucketIds(b).size();
    EXPECT_EQ(file.size(), 50 + 62 * (nNew + nTried) + nListBytes + 32);

    CAddrMan loaded;
    std::string log;
    ASSERT_TRUE(ReadInto(loaded, log)) << log;
    EXPECT_EQ(loaded.Check(), 0);
    EXPECT_EQ(loaded.size(), am.size());
    EXPECT_EQ(loaded.GetNewCount(), am.GetNewCount());
    EXPECT_EQ(loaded.GetTriedCount(), am.GetTriedCount());
    // The key decides the buckets, so without the same key the loaded entries would belong
    // elsewhere.
    EXPECT_EQ(loaded.GetBucketKey(), am.GetBucketKey());

    // Same entries, new ids: new entries 0..N-1 in their old id order, tried after them.
    std::vector<CNetAddr> vAll;
    for (int i = 0; i < 400; i++)
        vAll.push_back(CNetAddr("1." + std::to_string(2 + i % 40) + "." + std::to_string(i / 40) + ".7"));
    // Ordered by the id in the saved manager, so walking the map gives the new entries in the
    // order the file should have stored them.
    std::map<int, CNetAddr> mapNewByOldId;
    for (const CNetAddr& addr : vAll) {
        CAddrInfo a, b;
        const bool fHave = am.GetEntry(addr, a);
        // Both managers must agree on whether they know the address; one that neither holds is
        // skipped.
        ASSERT_EQ(loaded.GetEntry(addr, b), fHave) << addr.ToString();
        if (!fHave) continue;
        EXPECT_EQ(static_cast<const CService&>(a), static_cast<const CService&>(b));
        EXPECT_EQ(a.nSeenTime, b.nSeenTime);
        EXPECT_EQ(a.nServiceFlags, b.nServiceFlags);
        EXPECT_EQ(a.addrSource, b.addrSource);
        EXPECT_EQ(a.nLastSuccessTime, b.nLastSuccessTime);
        EXPECT_EQ(a.nAttemptCount, b.nAttemptCount);
        EXPECT_EQ(a.fIsTried, b.fIsTried);
        EXPECT_EQ(a.nRefCount, b.nRefCount);
        EXPECT_EQ(b.nLastAttempt, 0) << "not stored";
        if (!a.fIsTried) mapNewByOldId[am.GetId(addr)] = addr;
        if (b.fIsTried) {
            // New entries take the ids 0 to N-1, so a tried one must have an id of N or more.
            EXPECT_GE(loaded.GetId(addr), loaded.GetNewCount());
        }
    }
    int nExpectedId = 0;
    // The old ids may have gaps: new entries with the old ids 3, 8 and 9 must come back as 0, 1
    // and 2.
    for (const auto& [nOldId, addr] : mapNewByOldId) EXPECT_EQ(loaded.GetId(addr), nExpectedId++);

    // Same bucket membership, by address.
    auto members = [](CAddrMan& m, const std::vector<int>& ids, const std::vector<CNetAddr>& all) {
        std::set<std::string> out;
        for (const CNetAddr& addr : all) {
            const int id = m.GetId(addr);
            if (id >= 0 && std::find(ids.begin(), ids.end(), id) != ids.end()) out.insert(addr.ToString());
        }
        return out;
    };
    for (int b = 0; b < ADDRMAN_NEW_BUCKET_COUNT; b++)
        EXPECT_EQ(members(am, am.GetNewBucketIds(b), vAll), members(loaded, loaded.GetNewBucketIds(b), vAll)) << b;
    // Tried buckets are not in the file; the loader works them out again, and they match because
    // the key is the same.
    for (int b = 0; b < ADDRMAN_TRIED_BUCKET_COUNT; b++)
        EXPECT_EQ(members(am, am.GetTriedBucketIds(b), vAll), members(loaded, loaded.GetTriedBucketIds(b), vAll)) << b;
}

TEST_F(AddrDBTest, ReadFailuresReportTheirTexts) {
    CAddrMan am;
    std::string log;
    // The fixture removed the file, so there is nothing to open.
    EXPECT_FALSE(ReadInto(am, log));
    EXPECT_NE(log.find("ERROR: CAddrman::Read() : open failed\n"), std::string::npos) << log;

    // One byte less than a checksum takes, so the read fails before there is anything to compare;
    // the 2 in the message tells this failure from one while parsing.
    WriteFile(PeersFile(), std::string(31, 'x'));
    EXPECT_FALSE(ReadInto(am, log));
    EXPECT_NE(log.find("ERROR: CAddrman::Read() 2 : I/O error or stream data corrupted\n"), std::string::npos) << log;

    // Exactly the checksum of nothing: the checksum passes and the magic cannot be read.
    WriteFile(PeersFile(), WithChecksum(""));
    EXPECT_FALSE(ReadInto(am, log));
    EXPECT_NE(log.find("ERROR: CAddrman::Read() : I/O error or stream data corrupted\n"), std::string::npos) << log;

    WriteFile(PeersFile(), std::string(32, '\0'));
    EXPECT_FALSE(ReadInto(am, log));
    EXPECT_NE(log.find("ERROR: CAddrman::Read() : checksum mismatch; data corrupted\n"), std::string::npos) << log;
    // None of the four failed reads may have put anything into the manager.
    EXPECT_EQ(am.size(), 0);
}

// The whole file is read into memory, so what stands in its place must be a regular file
// of a size a manager can have: a directory reported a size that could not be allocated
// (start-up ended in bad_alloc), a named pipe held start-up without end, and a file of
// gigabytes took twice its size in memory.
TEST_F(AddrDBTest, OnlyARegularFileOfAManagersSizeIsRead) {
    CAddrMan am;
    // Filled first, so that a refused file that emptied or replaced the entries would show in the
    // size.
    Fill(am);
    const size_t nBefore = am.size();
    std::string log;

    fs::create_directory(PeersFile());
    EXPECT_FALSE(ReadInto(am, log));
    EXPECT_NE(log.find("ERROR: CAddrman::Read() : not a regular file\n"), std::string::npos) << log;
    // The path must be free again, because mkfifo fails where something already exists.
    fs::remove(PeersFile());

    ASSERT_EQ(mkfifo(PeersFile().string().c_str(), 0600), 0);
    EXPECT_FALSE(ReadInto(am, log)) << "no writer: a blocking open would wait for one";
    EXPECT_NE(log.find("ERROR: CAddrman::Read() : not a regular file\n"), std::string::npos) << log;
    fs::remove(PeersFile());

    // Sparse: nothing is written to the disk.
    WriteFile(PeersFile(), "");
    // One byte over the limit of 16 MiB: 16 * 1024 * 1024 + 1 = 16777217, the number in the
    // message.
    fs::resize_file(PeersFile(), 16 * 1024 * 1024 + 1);
    EXPECT_FALSE(ReadInto(am, log));
    EXPECT_NE(log.find("ERROR: CAddrman::Read() : 16777217 bytes, more than any address manager holds\n"),
              std::string::npos) << log;
    EXPECT_EQ(am.size(), nBefore) << "the manager is left as it was";

    // At the bound the file is read (and fails its checksum, as any such file does).
    fs::resize_file(PeersFile(), 16 * 1024 * 1024);
    // The checksum error, in place of the size error, shows that a file of exactly the limit is
    // still let through.
    EXPECT_FALSE(ReadInto(am, log));
    EXPECT_NE(log.find("ERROR: CAddrman::Read() : checksum mismatch; data corrupted\n"), std::string::npos) << log;
    fs::remove(PeersFile());
}

TEST_F(AddrDBTest, AnyChangedByteFailsTheChecksum) {
    CAddrMan am;
    Fill(am);
    ASSERT_TRUE(CAddrDB().Write(am));
    const std::string good = ReadFile(PeersFile());
    // The places cover the magic, the zero byte, the key, the first entry (bytes 50 to 111), the
    // middle, the last content byte and the last checksum byte.
    for (size_t pos : {size_t(0), size_t(4), size_t(20), size_t(60), good.size() / 2, good.size() - 33,
                       good.size() - 1}) {
        std::string bad = good;
        // Flipping a bit changes the byte whatever its value, which writing a fixed byte would not
        // ensure.
        bad[pos] = static_cast<char>(bad[pos] ^ 0x01);
        WriteFile(PeersFile(), bad);
        CAddrMan loaded;
        std::string log;
        EXPECT_FALSE(ReadInto(loaded, log)) << pos;
        // Even a changed magic at position 0 is reported as a checksum mismatch, so the checksum
        // is compared before the content is parsed.
        EXPECT_NE(log.find("ERROR: CAddrman::Read() : checksum mismatch; data corrupted\n"), std::string::npos)
            << pos << log;
        EXPECT_EQ(loaded.size(), 0);
    }
}

TEST_F(AddrDBTest, FileOfTheOtherNetworkHasTheWrongMagic) {
    CAddrMan am;
    Fill(am);
    const unsigned char pchTestNet[4] = {0xc1, 0xc6, 0xc1, 0xc6};
    // The writer takes the magic from this global, so the file is complete with a valid checksum
    // and differs in its network alone.
    std::memcpy(pchMessageStart, pchTestNet, 4);
    ASSERT_TRUE(CAddrDB().Write(am));
    // Put back before the read, or the file's magic would match and the load would succeed.
    std::memcpy(pchMessageStart, pchMessageSaved, 4);
    CAddrMan loaded;
    std::string log;
    EXPECT_FALSE(ReadInto(loaded, log));
    EXPECT_NE(log.find("ERROR: CAddrman::Read() : invalid network magic number\n"), std::string::npos) << log;
    EXPECT_EQ(loaded.size(), 0);
}

TEST_F(AddrDBTest, OtherBucketCountPlacesEachNewEntryByItsSource) {
    FileBuilder fb;
    fb.nBuckets = 16;
    for (int i = 0; i < 30; i++) fb.vNew.push_back({Addr("1.2.3." + std::to_string(i + 1)), CNetAddr("5.5." + std::to_string(i) + ".1")});
    // Taken at their word, these lists would put entries 0 to 2 into sixteen buckets and the
    // others into none; the count of 1 checked below rules that out.
    for (int b = 0; b < 16; b++) fb.mapBucketLists[b] = {0, 1, 2};  // read and ignored
    WriteFile(PeersFile(), WithChecksum(fb.Content()));
    CAddrMan am;
    std::string log;
    ASSERT_TRUE(ReadInto(am, log)) << log;
    EXPECT_EQ(am.Check(), 0);
    ASSERT_EQ(am.GetNewCount(), 30);
    for (const auto& [addr, src] : fb.vNew) {
        CAddrInfo info;
        ASSERT_TRUE(am.GetEntry(addr, info));
        EXPECT_EQ(info.nRefCount, 1);
        // The bucket is computed with the file's key, so this also shows that the manager took
        // that key over.
        const std::vector<int> ids = am.GetNewBucketIds(info.GetNewBucket(fb.vchKey, src));
        EXPECT_NE(std::find(ids.begin(), ids.end(), am.GetId(addr)), ids.end());
    }
}

TEST_F(AddrDBTest, TriedEntryBeyondAFullBucketIsDropped) {
    FileBuilder fb;
    // 65 addresses of one group that fall into one tried bucket under the file's key.
    int nBucket = -1;
    for (int i = 1; fb.vTried.size() < 65 && i < 5000; i++) {
        const CAddress addr = Addr("1.2." + std::to_string(i / 250) + "." + std::to_string(i % 250 + 1));
        const int b = CAddrInfo(addr, CNetAddr("5.5.5.5")).GetTriedBucket(fb.vchKey);
        if (nBucket == -1) nBucket = b;
        if (b == nBucket) fb.vTried.push_back({addr, CNetAddr("5.5.5.5")});
    }
    // One more than the 64 entries a tried bucket holds.
    ASSERT_EQ(fb.vTried.size(), 65u);
    // A new entry beside the overfull bucket, to show that dropping a tried entry does not disturb
    // the new table.
    fb.vNew.push_back({Addr("7.7.7.7"), CNetAddr("5.5.5.5")});
    fb.mapBucketLists[3] = {0};
    WriteFile(PeersFile(), WithChecksum(fb.Content()));
    CAddrMan am;
    std::string log;
    ASSERT_TRUE(ReadInto(am, log)) << log;
    EXPECT_EQ(am.Check(), 0);
    EXPECT_EQ(am.GetTriedCount(), 64);
    EXPECT_EQ(am.GetNewCount(), 1);
    EXPECT_EQ(am.GetTriedBucketIds(nBucket).size(), 64u);
    CAddrInfo info;
    // Entries are placed in file order, so the last of the 65 finds the bucket full.
    EXPECT_FALSE(am.GetEntry(fb.vTried.back().first, info));
}

TEST_F(AddrDBTest, ContentThatFailsToParseLeavesTheManagerConsistent) {
    CAddrMan am;
    Fill(am);
    const int nBefore = am.size();
    // The key is compared as well, since entries kept under a replaced key would sit in the wrong
    // buckets.
    const std::vector<unsigned char> vchKeyBefore = am.GetBucketKey();

    FileBuilder fb;
    // The checksum is valid, so the reader gets as far as the third entry, where the content ends.
    fb.nNewOverride = 5;  // five announced, two present
    fb.vNew.push_back({Addr("7.7.7.7"), CNetAddr("5.5.5.5")});
    fb.vNew.push_back({Addr("7.7.7.8"), CNetAddr("5.5.5.5")});
    fb.fTruncateLists = true;
    WriteFile(PeersFile(), WithChecksum(fb.Content()));
    std::string log;
    EXPECT_FALSE(ReadInto(am, log));
    EXPECT_NE(log.find("ERROR: CAddrman::Read() : I/O error or stream data corrupted\n"), std::string::npos) << log;
    EXPECT_EQ(am.Check(), 0);
    EXPECT_EQ(am.size(), nBefore);
    EXPECT_EQ(am.GetBucketKey(), vchKeyBefore);

    // Cut in the middle of the bucket lists.
    FileBuilder fb2;
    fb2.vNew.push_back({Addr("7.7.7.7"), CNetAddr("5.5.5.5")});
    fb2.mapBucketLists[0] = {0};
    std::string content = fb2.Content();
    // The content is 50 + 62 + 1024 + 4 = 1140 bytes and the lists start at 112. Cut to 640 it
    // holds the lists of buckets 0 to 130 and ends before that of bucket 131, after the entries
    // have been read.
    content.resize(content.size() - 500);
    WriteFile(PeersFile(), WithChecksum(content));
    EXPECT_FALSE(ReadInto(am, log));
    EXPECT_EQ(am.Check(), 0);
    EXPECT_EQ(am.size(), nBefore);
}

TEST_F(AddrDBTest, ForeignFilesCannotBreakTheTables) {
    FileBuilder fb;
    fb.vNew.push_back({Addr("7.7.7.1"), CNetAddr("5.5.5.5")});
    fb.vNew.push_back({Addr("7.7.7.2"), CNetAddr("5.5.5.5")});
    fb.vNew.push_back({Addr("7.7.7.1"), CNetAddr("6.6.6.6")});  // a second record of one address
    fb.vNew.push_back({Addr("7.7.7.3"), CNetAddr("5.5.5.5")});  // in no list
    fb.vTried.push_back({Addr("7.7.7.2"), CNetAddr("5.5.5.5")});  // also among the new ones
    // With four new entries the valid indexes are 0 to 3; 4 would be the tried entry and is out of
    // range here too.
    fb.mapBucketLists[0] = {0, 0, 1, 2, 4, 99, -1, 1000000};    // repeats and indexes out of range
    fb.mapBucketLists[1] = {0};
    fb.mapBucketLists[2] = {0};
    fb.mapBucketLists[3] = {0};
    fb.mapBucketLists[4] = {0};  // a fifth bucket for entry 0
    WriteFile(PeersFile(), WithChecksum(fb.Content()));
    CAddrMan am;
    std::string log;
    ASSERT_TRUE(ReadInto(am, log)) << log;
    EXPECT_EQ(am.Check(), 0);
    // The addresses ending in .1, .2 and .3 remain: the second record of .1 is dropped, and .2
    // stays a new entry while its tried record is dropped, hence no tried ones.
    EXPECT_EQ(am.size(), 3);
    EXPECT_EQ(am.GetTriedCount(), 0);
    CAddrInfo info;
    ASSERT_TRUE(am.GetEntry(CNetAddr("7.7.7.1"), info));
    // Entry 0 is listed twice in bucket 0 and once in each of buckets 1 to 4. The repeat counts
    // once and the fifth bucket is refused, which leaves four references.
    EXPECT_EQ(info.nRefCount, 4);
    EXPECT_EQ(info.addrSource, CNetAddr("5.5.5.5")) << "the first record of an address is kept";
    ASSERT_TRUE(am.GetEntry(CNetAddr("7.7.7.3"), info));
    EXPECT_EQ(info.nRefCount, 1) << "placed by its own source";
}

TEST_F(AddrDBTest, NegativeTimesAndAttemptsAreReadAsNone) {
    FileBuilder fb;
    fb.vNew.push_back({Addr("7.7.8.1"), CNetAddr("5.5.5.5")});
    // The builder writes the negative values as they are, so the zeros expected below are the
    // reader's doing.
    fb.nNewSuccess = -5;
    fb.nNewAttempts = -3;
    fb.mapBucketLists[0] = {0};
    WriteFile(PeersFile(), WithChecksum(fb.Content()));
    CAddrMan am;
    std::string log;
    ASSERT_TRUE(ReadInto(am, log)) << log;
    EXPECT_EQ(am.Check(), 0);
    CAddrInfo info;
    ASSERT_TRUE(am.GetEntry(CNetAddr("7.7.8.1"), info));
    EXPECT_EQ(info.nLastSuccessTime, 0);
    EXPECT_EQ(info.nAttemptCount, 0);
}

// A directory in the way of "peers.dat": the rename fails, is reported, and the old
// content (here the directory) is left alone.
TEST_F(AddrDBTest, FailedRenameIsReported) {
    // The directory has a child, which lets the test see afterwards that its content was not
    // touched.
    fs::create_directories(PeersFile() / "in-the-way");
    CAddrMan am;
    // Starts as true, so that the failure must come from the call.
    bool ok = true;
    const std::string log = CaptureLog([&] { ok = CAddrDB().Write(am); });
    EXPECT_FALSE(ok);
    EXPECT_NE(log.find("ERROR: CAddrman::Write() : Rename-into-place failed\n"), std::string::npos) << log;
    EXPECT_TRUE(fs::is_directory(PeersFile() / "in-the-way"));
    // The fixture's fs::remove cannot delete a directory that is not empty, so the test clears it
    // with its content.
    fs::remove_all(PeersFile());
}

// A full disk, as a file-size limit below the size of the smallest manager's file gives it
// (the captured log stays below it): the write fails and the file there keeps every address.
TEST_F(AddrDBTest, AWriteThatDoesNotReachTheDiskKeepsTheFileThere) {
    CAddrMan am;
    Fill(am);
    ASSERT_TRUE(CAddrDB().Write(am));
    const std::string before = ReadFile(PeersFile());

    CAddrMan other;
    // A different manager, so that a file replaced by mistake could not pass for the old one.
    other.Add(Addr("9.9.9.9"), CNetAddr("5.0.0.1"));
    struct rlimit saved;
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
    // Writing past the limit raises SIGXFSZ, which ends the process by default; when it is
    // ignored, the write returns an error that the code under test can report.
    void (*savedHandler)(int) = signal(SIGXFSZ, SIG_IGN);
    struct rlimit small = saved;
    // Below the 1106 bytes of an empty manager's file. Just the soft limit is lowered, so the
    // process may raise it again without privileges.
    small.rlim_cur = 1024;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    bool ok = true;
    const std::string log = CaptureLog([&] { ok = CAddrDB().Write(other); });
    // The limit and the handler go back before the first check, so that output of the test run is
    // not cut off by them.
    setrlimit(RLIMIT_FSIZE, &saved);
    signal(SIGXFSZ, savedHandler);

    EXPECT_FALSE(ok);
    EXPECT_NE(log.find("ERROR: CAddrman::Write() : I/O error\n"), std::string::npos) << log;
    EXPECT_EQ(ReadFile(PeersFile()), before);
    CAddrMan read;
    std::string readLog;
    EXPECT_TRUE(ReadInto(read, readLog)) << readLog;
    // The file still loads with the entries of the first manager.
    EXPECT_EQ(read.size(), am.size());
    // A temporary file that the failed write may have left is removed, since other tests look for
    // such names in the same directory.
    for (const auto& entry : fs::directory_iterator(GetDataDir()))
        if (entry.path().filename().string().rfind("peers.dat.", 0) == 0) fs::remove(entry.path());
}

// A node killed while it wrote peers.dat left the temporary file, under a new random name
// each time: start-up removes such files, and nothing else.
TEST_F(AddrDBTest, StartUpRemovesTheTemporaryFilesOfWritesThatDidNotEnd) {
    CAddrMan am;
    ASSERT_TRUE(CAddrDB().Write(am));
    const std::string before = ReadFile(PeersFile());
    // The names removed have four lower-case hex digits after "peers.dat.", as the first two do.
    // The others miss by upper case, by a fifth digit, by letters beyond f or by length.
    for (const char* pszName : {"peers.dat.1a2b", "peers.dat.ffff", "peers.dat.1A2B", "peers.dat.12345",
                                "peers.dat.zzzz", "peers.dat.bak"}) {
        std::ofstream out((GetDataDir() / pszName).string());
        out << "x";
    }
    // This name fits the pattern but belongs to a directory, which must stay.
    fs::create_directories(GetDataDir() / "peers.dat.0000");
    int nRemoved = -1;
    const std::string log = CaptureLog([&] { nRemoved = CAddrDB().RemoveLeftovers(); });
    // 1a2b and ffff.
    EXPECT_EQ(nRemoved, 2);
    EXPECT_NE(log.find("Removed peers.dat.1a2b, left by a write of peers.dat that did not end\n"), std::string::npos);
    std::set<std::string> left;
    for (const auto& entry : fs::directory_iterator(GetDataDir()))
        if (entry.path().filename().string().rfind("peers.dat", 0) == 0) left.insert(entry.path().filename().string());
    // The whole set is compared, so both a leftover that stayed and a file removed by mistake
    // would show.
    EXPECT_EQ(left, (std::set<std::string>{"peers.dat", "peers.dat.0000", "peers.dat.12345", "peers.dat.1A2B",
                                           "peers.dat.bak", "peers.dat.zzzz"}));
    EXPECT_EQ(ReadFile(PeersFile()), before);
    // The fixture deletes peers.dat alone, so the test removes its other files; remove_all also
    // takes the directory.
    for (const char* pszName : {"peers.dat.1A2B", "peers.dat.12345", "peers.dat.zzzz", "peers.dat.bak", "peers.dat.0000"})
        fs::remove_all(GetDataDir() / pszName);
}

}  // namespace
