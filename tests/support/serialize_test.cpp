// Encoding rules, CDataStream and CAutoFile behaviour, and the chain's hash functions.
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <map>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include <unistd.h>

#include <gtest/gtest.h>

#include "support/allocators.h"
#include "support/hash.h"
#include "support/serialize.h"
#include "support/streams.h"
#include "support/strencodings.h"

namespace {

CDataStream StreamOf(const std::string& hex) { return CDataStream(ParseHex(hex), SERIAL_NETWORK, SERIAL_DEFAULT_VERSION); }

// Runs f, which must throw a stream failure, and returns its text.
template <typename F>
std::string FailureText(F f) {
    // Other outcomes come back as marker texts and not as escaping exceptions, so a comparison
    // with the expected message shows what happened instead.
    try {
        f();
    } catch (const std::ios_base::failure& e) {
        EXPECT_EQ(e.code(), std::io_errc::stream);
        return e.what();
    } catch (...) {
        return "<other exception>";
    }
    return "<no exception>";
}

// Tracks the largest single allocation, to show that a claimed length is not honoured at once.
size_t g_largestAllocation = 0;
// Works like std::allocator but notes the size of each request. It holds no state of its own; the
// figure is global, so a test resets it before each measurement.
template <typename T>
struct TrackingAllocator : std::allocator<T> {
    typedef T value_type;
    TrackingAllocator() = default;
    template <typename U>
    TrackingAllocator(const TrackingAllocator<U>&) {}
    // Containers may allocate through a rebound type. A rebind inherited from std::allocator would
    // hand them the plain allocator, and those requests would go uncounted.
    template <typename U>
    struct rebind {
        typedef TrackingAllocator<U> other;
    };
    T* allocate(size_t n) {
        // Counted in bytes, so containers of different element types can be held to the same
        // limit.
        g_largestAllocation = std::max(g_largestAllocation, n * sizeof(T));
        return std::allocator<T>::allocate(n);
    }
};

}  // namespace

struct CompactSizeCase {
    uint64_t value;
    const char* hex;
};
// Up to 252 the value is its own single byte. From 253 a marker comes first, then 2, 4 or 8 bytes,
// lowest first: 253 is fd fd 00, and 0x10000 is fe 00 00 01 00. The rows sit on both sides of each
// change of width.
const CompactSizeCase kCompactSizeCases[] = {
    {0, "00"},
    {1, "01"},
    {252, "fc"},
    {253, "fdfd00"},
    {0xFFFF, "fdffff"},
    {0x10000, "fe00000100"},
    {0xFFFFFFFF, "feffffffff"},
    {0x100000000ULL, "ff0000000001000000"},
};

TEST(CompactSize, EncodesInOneThreeFiveOrNineBytes) {
    for (const auto& c : kCompactSizeCases) {
        CDataStream ss(SERIAL_NETWORK, SERIAL_DEFAULT_VERSION);
        WriteCompactSize(ss, c.value);
        EXPECT_EQ(HexStr(ss), c.hex) << c.value;
        // Has to come before the read below, which consumes the bytes that size() counts.
        EXPECT_EQ(GetSizeOfCompactSize(c.value), ss.size()) << c.value;
        // The writer takes any 64-bit value but the reader refuses those above MAX_SIZE, so the
        // large rows are checked in one direction only.
        if (c.value <= MAX_SIZE) {
            EXPECT_EQ(ReadCompactSize(ss), c.value) << c.value;
        }
    }
}

struct CompactReadCase {
    const char* hex;
    uint64_t value;     // when no failure is expected
    const char* error;  // the failure text, or nullptr
};
// MAX_SIZE is 0x02000000, written fe 00 00 00 02; fe 01 00 00 02 is one more and is refused. In
// "fd01" the marker announces two bytes and one is there, so the stream fails before any limit is
// looked at.
const CompactReadCase kCompactReadCases[] = {
    {"fd0500", 5, nullptr},                      // non-minimal forms are accepted
    {"fe05000000", 5, nullptr},
    {"ff0500000000000000", 5, nullptr},
    {"fe00000002", MAX_SIZE, nullptr},           // the limit itself is accepted
    {"ff0000000200000000", MAX_SIZE, nullptr},
    {"fe01000002", 0, "ReadCompactSize() : size too large"},
    {"feffffffff", 0, "ReadCompactSize() : size too large"},
    {"ff0000000000000001", 0, "ReadCompactSize() : size too large"},
    {"fd01", 0, "CDataStream::read() : end of data"},
    {"", 0, "CDataStream::read() : end of data"},
};

TEST(CompactSize, ReadsNonMinimalFormsAndRefusesSizesAboveTheLimit) {
    for (const auto& c : kCompactReadCases) {
        CDataStream ss = StreamOf(c.hex);
        if (c.error == nullptr) {
            EXPECT_EQ(ReadCompactSize(ss), c.value) << c.hex;
        } else {
            EXPECT_EQ(FailureText([&] { ReadCompactSize(ss); }), c.error) << c.hex;
        }
    }
}

TEST(Serialize, PrimitivesAreFixedWidthLittleEndian) {
    CDataStream ss(SERIAL_NETWORK, SERIAL_DEFAULT_VERSION);
    // The casts matter: the operand's type fixes the number of bytes written. 0x1234 as 16 bits
    // gives 34 12, -2 as 32 bits gives fe ff ff ff, and a bool takes one byte.
    ss << (int8_t)-1 << (uint16_t)0x1234 << (int32_t)-2 << (uint32_t)0x01020304 << (int64_t)-3
       << (uint64_t)0x0102030405060708ULL << true << false << 'a';
    EXPECT_EQ(HexStr(ss), "ff3412feffffff04030201fdffffffffffffff08070605040302010100" "61");

    int8_t a;
    uint16_t b;
    int32_t c;
    uint32_t d;
    int64_t e;
    uint64_t f;
    bool g, h;
    char i;
    // The stream stores no type information, so the reads must repeat the types and order of the
    // writes.
    ss >> a >> b >> c >> d >> e >> f >> g >> h >> i;
    EXPECT_EQ(a, -1);
    EXPECT_EQ(b, 0x1234);
    EXPECT_EQ(c, -2);
    EXPECT_EQ(d, 0x01020304u);
    EXPECT_EQ(e, -3);
    EXPECT_EQ(f, 0x0102030405060708ULL);
    EXPECT_TRUE(g);
    EXPECT_FALSE(h);
    EXPECT_EQ(i, 'a');
    EXPECT_TRUE(ss.empty());
}

TEST(Serialize, StringsAndByteVectorsCarryTheirLength) {
    CDataStream ss(SERIAL_NETWORK, SERIAL_DEFAULT_VERSION);
    ss << std::string();
    EXPECT_EQ(HexStr(ss), "00");
    // Empties the stream, so the next comparison covers only what is written after it.
    ss.clear();
    ss << std::string("abc") << std::vector<unsigned char>{1, 2};
    EXPECT_EQ(HexStr(ss), "03616263" "020102");
    // 300 is above 252, so the length takes three bytes and the total is 303.
    EXPECT_EQ(GetSerializeSize(std::string(300, 'x'), SERIAL_NETWORK, 0), 303u);

    std::string s;
    std::vector<unsigned char> v;
    ss >> s >> v;
    EXPECT_EQ(s, "abc");
    EXPECT_EQ(v, (std::vector<unsigned char>{1, 2}));
}

TEST(Serialize, ContainersRoundTripInOrder) {
    // Listed out of order on purpose, as is the set below, so that insertion order and key order
    // would give different bytes.
    std::map<int, std::string> m{{2, "b"}, {1, "a"}};
    std::set<uint32_t> st{7, 3};
    std::vector<std::pair<int16_t, std::vector<char>>> vp{{1, {'x'}}, {-1, {}}};
    std::tuple<uint8_t, std::string, uint32_t> tup{9, "t", 10};
    std::array<unsigned char, 3> arr{1, 2, 3};

    CDataStream ss(SERIAL_DISK, SERIAL_DEFAULT_VERSION);
    // The map gives the count 02, then key 1 as 01000000 with "a" as 01 61, then key 2. Pairs,
    // tuples and the array have a size fixed by their type and carry no count; in the second pair
    // -1 is ffff and the empty vector is 00.
    ss << m << st << vp << tup << arr;
    // Maps and sets are written in key order.
    EXPECT_EQ(HexStr(ss), "02" "01000000" "0161" "02000000" "0162"
                       "02" "03000000" "07000000"
                       "02" "0100" "0178" "ffff" "00"
                       "09" "0174" "0a000000"
                       "010203");
    // Sizes are worked out without writing anything, and their sum has to agree with the bytes
    // really produced.
    const unsigned int nSize = GetSerializeSize(m, SERIAL_DISK, 0) + GetSerializeSize(st, SERIAL_DISK, 0) +
                               GetSerializeSize(vp, SERIAL_DISK, 0) + GetSerializeSize(tup, SERIAL_DISK, 0) +
                               GetSerializeSize(arr, SERIAL_DISK, 0);
    EXPECT_EQ(nSize, ss.size());

    decltype(m) m2;
    decltype(st) st2;
    decltype(vp) vp2;
    decltype(tup) tup2;
    decltype(arr) arr2{};
    ss >> m2 >> st2 >> vp2 >> tup2 >> arr2;
    EXPECT_EQ(m2, m);
    EXPECT_EQ(st2, st);
    EXPECT_EQ(vp2, vp);
    EXPECT_EQ(tup2, tup);
    EXPECT_EQ(arr2, arr);
}

TEST(Serialize, SecureContainersUseThePlainEncoding) {
    // The same layout as an ordinary vector or string: a length, then the bytes, so three times
    // 0x11 is 03 11 11 11.
    const CSecureBytes key(3, 0x11);
    const CSecureText pass("pw");
    CDataStream ss(SERIAL_DISK, SERIAL_DEFAULT_VERSION);
    ss << key << pass;
    EXPECT_EQ(HexStr(ss), "03111111" "027077");
    CSecureBytes key2;
    CSecureText pass2;
    ss >> key2 >> pass2;
    EXPECT_EQ(key2, key);
    EXPECT_EQ(pass2, pass);
}

TEST(Serialize, MapKeepsTheFirstValueOfARepeatedKey) {
    // Two entries, both with key 1: first "a", then "b".
    CDataStream ss = StreamOf("02" "01" "0161" "01" "0162");
    // The old entry under key 5 must vanish, which shows that reading replaces the contents and
    // does not merge into them.
    std::map<unsigned char, std::string> m{{5, "stale"}};
    ss >> m;
    ASSERT_EQ(m.size(), 1u);
    EXPECT_EQ(m[1], "a");
}

TEST(Serialize, HugeClaimedLengthFailsWithoutAllocatingIt) {
    // 10,000,000 claimed, 100 bytes present.
    const std::string claim = "fe80969800" + std::string(200, '1');

    // The claimed length lies below MAX_SIZE, so the size limit does not stop it; only the way the
    // container grows keeps the memory small.
    g_largestAllocation = 0;
    std::vector<unsigned char, TrackingAllocator<unsigned char>> v;
    CDataStream ss = StreamOf(claim);
    EXPECT_EQ(FailureText([&] { ss >> v; }), "CDataStream::read() : end of data");
    // Shows that the tracking allocator was really in use; otherwise the upper limit below would
    // hold trivially.
    EXPECT_GT(g_largestAllocation, 0u);
    EXPECT_LE(g_largestAllocation, (size_t)SERIAL_READ_CHUNK_BYTES);

    g_largestAllocation = 0;
    std::basic_string<char, std::char_traits<char>, TrackingAllocator<char>> s;
    CDataStream ss2 = StreamOf(claim);
    EXPECT_EQ(FailureText([&] { ss2 >> s; }), "CDataStream::read() : end of data");
    // The string needs one more character for its closing null.
    EXPECT_LE(g_largestAllocation, (size_t)SERIAL_READ_CHUNK_BYTES + 1);

    // Vectors of records grow by the same byte budget, counted in elements.
    g_largestAllocation = 0;
    // Four bytes each, so the claim amounts to 40,000,000 bytes while the 100 present make 25
    // elements.
    std::vector<uint32_t, TrackingAllocator<uint32_t>> vn;
    CDataStream ss3 = StreamOf(claim);
    EXPECT_EQ(FailureText([&] { ss3 >> vn; }), "CDataStream::read() : end of data");
    EXPECT_LE(g_largestAllocation, (size_t)SERIAL_READ_CHUNK_BYTES);
}

TEST(Serialize, LongVectorsReadAcrossChunkBoundaries) {
    // One full chunk and 17 bytes, so the read needs a second, partial step.
    std::vector<unsigned char> big(SERIAL_READ_CHUNK_BYTES + 17);
    // Neighbouring bytes differ, so a byte dropped or repeated where two chunks meet would show.
    for (size_t i = 0; i < big.size(); i++) big[i] = (unsigned char)(i * 7);
    // Two bytes per element: half the chunk size in elements fills one chunk, and three more cross
    // into the next.
    std::vector<uint16_t> words(SERIAL_READ_CHUNK_BYTES / 2 + 3);
    for (size_t i = 0; i < words.size(); i++) words[i] = (uint16_t)i;

    CDataStream ss(SERIAL_DISK, SERIAL_DEFAULT_VERSION);
    ss << big << words;
    std::vector<unsigned char> big2;
    std::vector<uint16_t> words2;
    ss >> big2 >> words2;
    EXPECT_EQ(big2, big);
    EXPECT_EQ(words2, words);
}

namespace {
// A record whose layout depends on the context, the way chain records use it.
struct SampleRecord {
    int nVersion = 1;
    uint32_t nTime = 0;
    std::vector<unsigned char> vchPayload;
    std::string strComment;  // not part of the hashed form
    // Not a null-terminated string: exactly four bytes, written raw through FLATDATA and without a
    // length.
    char pchTag[4] = {'t', 'a', 'g', '!'};
    bool fReadCalled = false;

    // One body serves for writing, reading and sizing, so the three cannot drift apart. The
    // version goes first and then replaces the stream's version for the rest; on reading it has
    // just been filled in, so it decides whether nTime follows. Hashing and header-only contexts
    // leave strComment out. The cast is there because the body runs on a const object even when it
    // reads.
    IMPLEMENT_SERIALIZE(
        READWRITE(this->nVersion);
        nVersion = this->nVersion;
        if (nVersion >= 2) READWRITE(nTime);
        READWRITE(vchPayload);
        if (!(nType & (SERIAL_HASH | SERIAL_HEADER_ONLY))) READWRITE(strComment);
        READWRITE(FLATDATA(pchTag));
        if (fRead) const_cast<SampleRecord*>(this)->fReadCalled = true;
    )
};
}  // namespace

TEST(Serialize, RecordLayoutDrivesWriteReadAndSize) {
    SampleRecord r;
    // From version 2 on the record carries nTime.
    r.nVersion = 2;
    r.nTime = 0x11223344;
    r.vchPayload = {0xaa};
    r.strComment = "c";

    for (int nType : {SERIAL_NETWORK, SERIAL_DISK, SERIAL_HASH, SERIAL_HEADER_ONLY}) {
        CDataStream ss(nType, SERIAL_DEFAULT_VERSION);
        ss << r;
        // Compared before the read below, which empties the stream.
        EXPECT_EQ(ss.size(), GetSerializeSize(r, nType, SERIAL_DEFAULT_VERSION)) << nType;
        SampleRecord back;
        ss >> back;
        EXPECT_TRUE(ss.empty()) << nType;
        EXPECT_TRUE(back.fReadCalled);
        EXPECT_EQ(back.nTime, r.nTime);
        EXPECT_EQ(back.vchPayload, r.vchPayload);
        // In the two contexts that skip the comment nothing is read into it, so the fresh record
        // keeps its empty string.
        EXPECT_EQ(back.strComment, (nType & (SERIAL_HASH | SERIAL_HEADER_ONLY)) ? "" : "c") << nType;
        EXPECT_EQ(std::string(back.pchTag, 4), "tag!");
    }

    CDataStream ss(SERIAL_DISK, SERIAL_DEFAULT_VERSION);
    ss << r;
    EXPECT_EQ(HexStr(ss), "02000000" "44332211" "01aa" "0163" "74616721");

    // The record's own version decides the layout of what follows it.
    r.nVersion = 1;
    CDataStream ssOld(SERIAL_DISK, SERIAL_DEFAULT_VERSION);
    ssOld << r;
    EXPECT_EQ(HexStr(ssOld), "01000000" "01aa" "0163" "74616721");
}

TEST(DataStream, ReadingTheLastByteEmptiesTheBuffer) {
    CDataStream ss = StreamOf("0102");
    char c;
    ss.read(&c, 1);
    EXPECT_EQ(ss.size(), 1u);
    ss.read(&c, 1);
    EXPECT_EQ(c, 2);
    EXPECT_TRUE(ss.empty());
    EXPECT_TRUE(ss.eof());
    // Writing again starts a fresh buffer: nothing stale sits before the read position.
    ss << (uint8_t)9;
    // Had the two bytes read earlier been kept, stepping back by one would succeed and show old
    // data again.
    EXPECT_FALSE(ss.Rewind(1));
    EXPECT_EQ(HexStr(ss), "09");
    ss >> c;
    EXPECT_EQ(FailureText([&] { ss.read(&c, 1); }), "CDataStream::read() : end of data");
}

// The plain string writer lays out exactly the memory stream's bytes, after whatever the
// string held; the in-place reader gives the values back and fails at the end as the stream does.
TEST(PlainStreams, SameBytesAsTheMemoryStreamAndTheSameShortRead) {
    const auto record = std::make_tuple(std::string("blockindex"), (int32_t)-5, std::vector<unsigned char>{1, 2, 3},
                                        (uint64_t)0x0102030405060708ULL);
    CDataStream ss(SERIAL_DISK, SERIAL_DEFAULT_VERSION);
    ss << record;
    std::string str("kept");
    // The writer appends to the string it is given; "kept" is 6b657074 in hex and must still stand
    // in front.
    CStringWriter(str, SERIAL_DISK, SERIAL_DEFAULT_VERSION) << record;
    EXPECT_EQ(HexStr(str), "6b657074" + HexStr(ss));

    auto back = record;
    // The copy supplies the right type; emptying its string and vector makes sure their contents
    // come from the reader.
    std::get<0>(back).clear();
    std::get<2>(back).clear();
    // Skips the four bytes of "kept", which are no part of the record.
    CBytesReader reader(str.data() + 4, str.size() - 4, SERIAL_DISK, SERIAL_DEFAULT_VERSION);
    reader >> back;
    EXPECT_EQ(back, record);
    char c;
    // The record used up the range exactly, so even a single further byte fails.
    EXPECT_EQ(FailureText([&] { reader.read(&c, 1); }), "CDataStream::read() : end of data");

    // The string's length prefix claims ten bytes where two are left: it fails, reading nothing past them.
    CBytesReader shortReader(str.data() + 4, 3, SERIAL_DISK, SERIAL_DEFAULT_VERSION);
    std::string strRead;
    EXPECT_EQ(FailureText([&] { shortReader >> strRead; }), "CDataStream::read() : end of data");
}

TEST(DataStream, ReadPastTheEndWithoutExceptionsZeroFillsAndSetsFail) {
    CDataStream ss = StreamOf("aabb");
    // An empty mask turns exceptions off, so failures are only recorded in the state.
    ss.exceptions(0);
    char buf[4] = {1, 1, 1, 1};
    ss.read(buf, 4);
    EXPECT_TRUE(ss.fail());
    EXPECT_FALSE(ss.good());
    // The two bytes present are delivered and the rest of the buffer is set to zero, replacing the
    // ones it was filled with.
    EXPECT_EQ(HexStr(std::string(buf, 4)), "aabb0000");
    EXPECT_TRUE(ss.empty());
    // Restoring the mask with the fail bit still set throws at once.
    EXPECT_EQ(FailureText([&] { ss.exceptions(std::ios::failbit); }), "CDataStream");
}

TEST(DataStream, ContainerOperationsSeeOnlyTheUnreadBytes) {
    CDataStream ss = StreamOf("0102030405");
    char c;
    ss >> c;
    EXPECT_EQ(ss.size(), 4u);
    EXPECT_EQ(ss.in_avail(), 4);
    EXPECT_EQ(ss[0], 2);
    EXPECT_EQ(HexStr(ss.str()), "02030405");

    // The new size counts unread bytes: 01 is already consumed, so 02 and 03 remain.
    ss.resize(2);
    EXPECT_EQ(HexStr(ss), "0203");

    // Inserting at the front reuses the space already read.
    const char front[] = {0x7f};
    ss.insert(ss.begin(), front, front + 1);
    EXPECT_EQ(HexStr(ss), "7f0203");
    EXPECT_TRUE(ss.Rewind(0));

    ss.erase(ss.begin());
    EXPECT_EQ(HexStr(ss), "0203");
    ss.ignore(1);
    EXPECT_EQ(HexStr(ss), "03");
    // One byte is left and two are to be skipped, which fails just as a read would.
    EXPECT_EQ(FailureText([&] { ss.ignore(2); }), "CDataStream::ignore() : end of data");

    CDataStream a = StreamOf("0a0b"), b = StreamOf("0c");
    a >> c;
    // One byte of a was read before, so 0a does not appear in the result.
    a += b;
    EXPECT_EQ(HexStr(a), "0b0c");
    CSerializeData out{'z'};
    // Appends to what out already holds, here 'z' or 7a, and leaves the stream empty.
    a.GetAndClear(out);
    EXPECT_EQ(HexStr(out), "7a0b0c");
    EXPECT_TRUE(a.empty());

    ss.SetType(SERIAL_DISK);
    ss.SetVersion(209);
    EXPECT_EQ(ss.GetType(), SERIAL_DISK);
    EXPECT_EQ(ss.GetVersion(), 209);
}

TEST(DataStream, WritingAStreamIntoAStreamCopiesItsWholeBuffer) {
    CDataStream inner = StreamOf("010203");
    char c;
    inner >> c;
    CDataStream outer(SERIAL_NETWORK, SERIAL_DEFAULT_VERSION);
    // Unlike size() and str(), this includes the byte already read, so the result has three bytes
    // and not two.
    outer << inner;
    EXPECT_EQ(HexStr(outer), "010203");
}

class AutoFileTest : public ::testing::Test {
protected:
    // The caller takes over the handle, and the system deletes the file once it is closed. EXPECT
    // is used because the ASSERT macros work only in functions returning void.
    FILE* Temp() {
        FILE* f = std::tmpfile();
        EXPECT_NE(f, nullptr);
        return f;
    }
};

TEST_F(AutoFileTest, NullHandleThrowsAtOnce) {
    // A null handle is accepted at construction; each later operation throws with its own text, so
    // the message names the call that failed.
    CAutoFile file(nullptr, SERIAL_DISK, SERIAL_DEFAULT_VERSION);
    char c = 0;
    uint32_t n = 0;
    EXPECT_TRUE(file.IsNull());
    EXPECT_EQ(FailureText([&] { file.read(&c, 1); }), "CAutoFile::read : file handle is NULL");
    EXPECT_EQ(FailureText([&] { file.write(&c, 1); }), "CAutoFile::write : file handle is NULL");
    EXPECT_EQ(FailureText([&] { file << n; }), "CAutoFile::operator<< : file handle is NULL");
    EXPECT_EQ(FailureText([&] { file >> n; }), "CAutoFile::operator>> : file handle is NULL");
}

TEST_F(AutoFileTest, RoundTripAndShortReadAtEnd) {
    CAutoFile file(Temp(), SERIAL_DISK, SERIAL_DEFAULT_VERSION);
    file << std::string("block") << (uint32_t)7 << uint256(5);
    // The wrapper converts to FILE*. Repositioning is also required by the C library before a
    // stream that was written can be read.
    rewind(file);
    std::string s;
    uint32_t n = 0;
    uint256 h;
    file >> s >> n >> h;
    EXPECT_EQ(s, "block");
    EXPECT_EQ(n, 7u);
    EXPECT_EQ(h, uint256(5));
    // All three values have been read, so this fails at the end of the file, and the state keeps
    // the failure afterwards.
    EXPECT_EQ(FailureText([&] { file >> n; }), "CAutoFile::read : end of file");
    EXPECT_TRUE(file.fail());
}

TEST_F(AutoFileTest, FailedReadAndWriteAreTold) {
    // A writable array and not a literal, because mkstemp puts the real name in place of the X
    // characters.
    char path[] = "/tmp/autofile_testXXXXXX";
    const int fd = mkstemp(path);
    ASSERT_GE(fd, 0);
    // Only the name is needed; the file is opened again below, once for each direction.
    close(fd);

    CAutoFile writeOnly(std::fopen(path, "w"), SERIAL_DISK, SERIAL_DEFAULT_VERSION);
    char c = 0;
    // Reading a handle opened for writing is an error and not an end of file, and the text has to
    // tell the two apart.
    EXPECT_EQ(FailureText([&] { writeOnly.read(&c, 1); }), "CAutoFile::read : fread failed");

    CAutoFile readOnly(std::fopen(path, "r"), SERIAL_DISK, SERIAL_DEFAULT_VERSION);
    EXPECT_EQ(FailureText([&] { readOnly.write(&c, 1); }), "CAutoFile::write : write failed");
    // Removes the name while both handles are still open; the wrappers close them at the end of
    // the test.
    std::remove(path);
}

TEST_F(AutoFileTest, ReleaseHandsOwnershipOutAndStandardStreamsStayOpen) {
    FILE* f = Temp();
    {
        CAutoFile file(f, SERIAL_DISK, SERIAL_DEFAULT_VERSION);
        // After release the wrapper holds null, so its destructor leaves f alone.
        EXPECT_EQ(file.release(), f);
        EXPECT_TRUE(file.IsNull());
    }
    EXPECT_EQ(std::fputc('x', f), 'x');  // still open: the caller owns it now
    std::fclose(f);
    {
        CAutoFile out(stdout, SERIAL_DISK, SERIAL_DEFAULT_VERSION);
    }
    // The wrapper's destructor has run by now; had it closed stdout, this flush could not be
    // relied on to work.
    EXPECT_NE(std::fflush(stdout), EOF);
}

struct HashCase {
    const char* input;
    const char* hash256;  // digest order
    const char* hash160;
};
// Both columns list the bytes as the hash function puts them out. Other tests refer to rows by
// position: 0 is the empty input and 1 is "abc", so new rows belong at the end.
const HashCase kHashCases[] = {
    {"", "5df6e0e2761359d30a8275058e299fcc0381534545f55cf43e41983f5d4c9456",
     "b472a266d0bd89c13706a4132ccfb16f7c3b9fcb"},
    {"abc", "4f8b42c22dd3729b519ba6f68d2da7cc5b2d606d05daed5ad5128cc03e6c6358",
     "bb1be98c142444d7a56aa3981c3942a978e4dc33"},
};

TEST(Hash, KnownVectorsInDigestOrder) {
    for (const auto& c : kHashCases) {
        const std::string in = c.input;
        EXPECT_EQ(HexStr(Hash256(in.begin(), in.end())), c.hash256) << in;
        EXPECT_EQ(HexStr(Hash160(in.begin(), in.end())), c.hash160) << in;
        // The printed form is the number, most significant byte first.
        std::string reversed = c.hash256;
        std::string expectHex;
        // Takes two hex digits at a time from the end, which reverses the bytes but not the digits
        // within one: a digest ending in 9456 prints as 5694 and so on.
        for (size_t i = reversed.size(); i >= 2; i -= 2) expectHex += reversed.substr(i - 2, 2);
        EXPECT_EQ(Hash256(in.begin(), in.end()).GetHex(), expectHex);
    }
    const std::vector<unsigned char> empty;
    // An empty vector may have no storage at all, and it must still hash as the empty string does.
    EXPECT_EQ(HexStr(Hash256(empty.begin(), empty.end())), kHashCases[0].hash256);
    EXPECT_EQ(HexStr(Hash160(empty)), kHashCases[0].hash160);
}

TEST(Hash, TwoRangesHashAsTheirConcatenation) {
    const std::string a = "ab", b = "c", empty;
    // "ab" and "c" must give the digest of "abc", with no length or separator mixed in between.
    EXPECT_EQ(HexStr(Hash256(a.begin(), a.end(), b.begin(), b.end())), kHashCases[1].hash256);
    EXPECT_EQ(HexStr(Hash256(empty.begin(), empty.end(), empty.begin(), empty.end())), kHashCases[0].hash256);
}

TEST(Hash, WriterEqualsHashOfTheSerialisedBytes) {
    SampleRecord r;
    // Large enough that the payload does not fit in a few small writes.
    r.vchPayload = std::vector<unsigned char>(1000, 0x5a);
    r.strComment = "left out of the hash";
    CDataStream ss(SERIAL_HASH, SERIAL_DEFAULT_VERSION);
    ss << r;
    const uint256 expected = Hash256(ss.begin(), ss.end());

    CHashWriter hw(SERIAL_HASH, SERIAL_DEFAULT_VERSION);
    hw << r;
    EXPECT_EQ(hw.GetHash(), expected);
    EXPECT_EQ(SerializeHash(r), expected);
    // The disk form includes strComment, so more bytes are hashed and the result differs.
    EXPECT_NE(SerializeHash(r, SERIAL_DISK), expected);
}

// Writes of every size around the writer's gathering buffer, in one order and cut up, hash
// as the bytes in one piece.
TEST(Hash, WriterGivesTheSameHashHoweverTheBytesAreCut) {
    std::vector<unsigned char> bytes(3000);
    // Neighbouring bytes differ, so a piece hashed twice, skipped or out of order would change the
    // digest.
    for (size_t i = 0; i < bytes.size(); i++) bytes[i] = (unsigned char)(i * 131 + 7);
    // Sizes lie just below, at and just above 256. {200, 56, 0, 300} reaches 256 exactly, adds an
    // empty write and then goes past it, and {0} must give the hash of no bytes. No list may add
    // up to more than the 3000 bytes available; the last comes to 1509.
    const std::vector<std::vector<int>> vCuts = {
        {0}, {1}, {255}, {256}, {257}, {3000}, {1, 255, 1}, {200, 56, 0, 300}, {4, 4, 32, 1, 255, 256, 257, 700}};
    for (const std::vector<int>& cuts : vCuts) {
        CHashWriter hw(SERIAL_HASH, SERIAL_DEFAULT_VERSION);
        size_t nAt = 0;
        for (int nCut : cuts) {
            hw.write((const char*)bytes.data() + nAt, nCut);
            nAt += (size_t)nCut;
        }
        // Compares with the first nAt bytes hashed in one call, as each list covers a prefix of
        // its own length.
        EXPECT_EQ(hw.GetHash(), Hash256(bytes.begin(), bytes.begin() + nAt)) << nAt << " bytes";
    }
}
