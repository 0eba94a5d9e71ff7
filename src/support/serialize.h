// Binary serialisation: the encoding rules for primitive values, containers and records.
// One layout declaration per record (IMPLEMENT_SERIALIZE with READWRITE) drives writing,
// reading and sizing, so what a record writes is exactly what its reading consumes.
// Integers are little-endian; lengths and counts are CompactSize values capped at MAX_SIZE.
// These bytes are hashed for identifiers: any change here changes every hash.
// Reading throws std::ios_base::failure on malformed or short input (see ThrowStreamFailure).
#pragma once

#include <algorithm>
#include <array>
#include <bit>
#include <cassert>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <ios>
#include <map>
#include <set>
#include <string>
#include <tuple>
#include <type_traits>
#include <utility>
#include <vector>

static_assert(std::endian::native == std::endian::little,
              "the serialised integer form is written straight from memory");

// The serialisation type: what the bytes are for. Layouts test these bits to add or drop fields.
enum {
    SERIAL_NETWORK = (1 << 0),
    SERIAL_DISK = (1 << 1),
    SERIAL_HASH = (1 << 2),
    // A block written without its transactions and signature.
    SERIAL_HEADER_ONLY = (1 << 17),
};

// The version that disk records and hashed records are written with.
static const int SERIAL_DEFAULT_VERSION = 3000000;

// Largest length or count accepted on reading; anything above is a corrupt or hostile input.
static const unsigned int MAX_SIZE = 0x02000000;

// A length claimed by the input is never allocated in one piece: containers grow by at most
// this many bytes per step, so a short input fails before a large claim is honoured.
static const unsigned int SERIAL_READ_CHUNK_BYTES = 5000000;

// Throws std::ios_base::failure (error code 1 of the stream category) whose what() is exactly
// the message.
// With fLogTrace the stack-trace lines are written to the log first.
[[noreturn]] void ThrowStreamFailure(const char* pszMessage, bool fLogTrace);

template <typename T>
inline constexpr bool is_serial_byte_v =
    std::is_same_v<T, char> || std::is_same_v<T, signed char> || std::is_same_v<T, unsigned char>;

//
// Primitive values: fixed width, little-endian, straight from memory.
//
#define SERIAL_PRIMITIVE(T)                                                          \
    inline unsigned int GetSerializeSize(T, int, int = 0) { return sizeof(T); }      \
    template <typename Stream>                                                       \
    inline void Serialize(Stream& s, T a, int, int = 0) {                            \
        s.write((const char*)&a, sizeof(a));                                         \
    }                                                                                \
    template <typename Stream>                                                       \
    inline void Unserialize(Stream& s, T& a, int, int = 0) {                         \
        s.read((char*)&a, sizeof(a));                                                \
    }

SERIAL_PRIMITIVE(char)
SERIAL_PRIMITIVE(signed char)
SERIAL_PRIMITIVE(unsigned char)
SERIAL_PRIMITIVE(short)
SERIAL_PRIMITIVE(unsigned short)
SERIAL_PRIMITIVE(int)
SERIAL_PRIMITIVE(unsigned int)
SERIAL_PRIMITIVE(long)
SERIAL_PRIMITIVE(unsigned long)
SERIAL_PRIMITIVE(long long)
SERIAL_PRIMITIVE(unsigned long long)
SERIAL_PRIMITIVE(float)
SERIAL_PRIMITIVE(double)
#undef SERIAL_PRIMITIVE

inline unsigned int GetSerializeSize(bool, int, int = 0) { return 1; }
template <typename Stream>
inline void Serialize(Stream& s, bool a, int, int = 0) {
    char f = a ? 1 : 0;
    s.write(&f, 1);
}
template <typename Stream>
inline void Unserialize(Stream& s, bool& a, int, int = 0) {
    char f = 0;
    s.read(&f, 1);
    a = (f != 0);
}

// A pointer would otherwise convert to bool and be written as one byte without complaint.
template <typename T>
    requires std::is_pointer_v<T>
unsigned int GetSerializeSize(const T&, int, int = 0) = delete;
template <typename Stream, typename T>
    requires std::is_pointer_v<T>
void Serialize(Stream&, const T&, int, int = 0) = delete;

//
// CompactSize: a length or count in 1, 3, 5 or 9 bytes.
//
inline unsigned int GetSizeOfCompactSize(uint64_t nSize) {
    if (nSize < 253) return 1;
    if (nSize <= 0xFFFFu) return 3;
    if (nSize <= 0xFFFFFFFFu) return 5;
    return 9;
}

template <typename Stream>
void WriteCompactSize(Stream& os, uint64_t nSize) {
    if (nSize < 253) {
        unsigned char chSize = (unsigned char)nSize;
        os.write((const char*)&chSize, 1);
    } else if (nSize <= 0xFFFFu) {
        unsigned char chSize = 253;
        uint16_t x = (uint16_t)nSize;
        os.write((const char*)&chSize, 1);
        os.write((const char*)&x, sizeof(x));
    } else if (nSize <= 0xFFFFFFFFu) {
        unsigned char chSize = 254;
        uint32_t x = (uint32_t)nSize;
        os.write((const char*)&chSize, 1);
        os.write((const char*)&x, sizeof(x));
    } else {
        unsigned char chSize = 255;
        os.write((const char*)&chSize, 1);
        os.write((const char*)&nSize, sizeof(nSize));
    }
}

// Non-minimal encodings are accepted: peers and stored files may carry them.
template <typename Stream>
uint64_t ReadCompactSize(Stream& is) {
    unsigned char chSize = 0;
    is.read((char*)&chSize, 1);
    uint64_t nSizeRet = 0;
    if (chSize < 253) {
        nSizeRet = chSize;
    } else if (chSize == 253) {
        uint16_t x = 0;
        is.read((char*)&x, sizeof(x));
        nSizeRet = x;
    } else if (chSize == 254) {
        uint32_t x = 0;
        is.read((char*)&x, sizeof(x));
        nSizeRet = x;
    } else {
        uint64_t x = 0;
        is.read((char*)&x, sizeof(x));
        nSizeRet = x;
    }
    if (nSizeRet > (uint64_t)MAX_SIZE) ThrowStreamFailure("ReadCompactSize() : size too large", true);
    return nSizeRet;
}

//
// Forward declarations, so that containers of containers find each other's overloads.
//
template <typename C, typename Tr, typename A>
unsigned int GetSerializeSize(const std::basic_string<C, Tr, A>& str, int, int = 0);
template <typename Stream, typename C, typename Tr, typename A>
void Serialize(Stream& os, const std::basic_string<C, Tr, A>& str, int, int = 0);
template <typename Stream, typename C, typename Tr, typename A>
void Unserialize(Stream& is, std::basic_string<C, Tr, A>& str, int, int = 0);

template <typename T, typename A>
unsigned int GetSerializeSize(const std::vector<T, A>& v, int nType, int nVersion);
template <typename Stream, typename T, typename A>
void Serialize(Stream& os, const std::vector<T, A>& v, int nType, int nVersion);
template <typename Stream, typename T, typename A>
void Unserialize(Stream& is, std::vector<T, A>& v, int nType, int nVersion);

template <typename T, std::size_t N>
unsigned int GetSerializeSize(const std::array<T, N>& a, int nType, int nVersion);
template <typename Stream, typename T, std::size_t N>
void Serialize(Stream& os, const std::array<T, N>& a, int nType, int nVersion);
template <typename Stream, typename T, std::size_t N>
void Unserialize(Stream& is, std::array<T, N>& a, int nType, int nVersion);

template <typename K, typename V>
unsigned int GetSerializeSize(const std::pair<K, V>& item, int nType, int nVersion);
template <typename Stream, typename K, typename V>
void Serialize(Stream& os, const std::pair<K, V>& item, int nType, int nVersion);
template <typename Stream, typename K, typename V>
void Unserialize(Stream& is, std::pair<K, V>& item, int nType, int nVersion);

template <typename... Ts>
unsigned int GetSerializeSize(const std::tuple<Ts...>& item, int nType, int nVersion);
template <typename Stream, typename... Ts>
void Serialize(Stream& os, const std::tuple<Ts...>& item, int nType, int nVersion);
template <typename Stream, typename... Ts>
void Unserialize(Stream& is, std::tuple<Ts...>& item, int nType, int nVersion);

template <typename K, typename V, typename P, typename A>
unsigned int GetSerializeSize(const std::map<K, V, P, A>& m, int nType, int nVersion);
template <typename Stream, typename K, typename V, typename P, typename A>
void Serialize(Stream& os, const std::map<K, V, P, A>& m, int nType, int nVersion);
template <typename Stream, typename K, typename V, typename P, typename A>
void Unserialize(Stream& is, std::map<K, V, P, A>& m, int nType, int nVersion);

template <typename K, typename P, typename A>
unsigned int GetSerializeSize(const std::set<K, P, A>& m, int nType, int nVersion);
template <typename Stream, typename K, typename P, typename A>
void Serialize(Stream& os, const std::set<K, P, A>& m, int nType, int nVersion);
template <typename Stream, typename K, typename P, typename A>
void Unserialize(Stream& is, std::set<K, P, A>& m, int nType, int nVersion);

//
// Records: any class with the three members (IMPLEMENT_SERIALIZE writes them).
//
template <typename T>
    requires requires(const T& t) { t.GetSerializeSize(0, 0); }
inline unsigned int GetSerializeSize(const T& a, int nType, int nVersion) {
    return a.GetSerializeSize(nType, nVersion);
}
template <typename Stream, typename T>
    requires requires(const T& t, Stream& s) { t.Serialize(s, 0, 0); }
inline void Serialize(Stream& os, const T& a, int nType, int nVersion) {
    a.Serialize(os, nType, nVersion);
}
template <typename Stream, typename T>
    requires requires(T& t, Stream& s) { t.Unserialize(s, 0, 0); }
inline void Unserialize(Stream& is, T& a, int nType, int nVersion) {
    a.Unserialize(is, nType, nVersion);
}

//
// Strings: CompactSize length, then the bytes, no terminator.
//
template <typename C, typename Tr, typename A>
unsigned int GetSerializeSize(const std::basic_string<C, Tr, A>& str, int, int) {
    static_assert(is_serial_byte_v<C>, "only strings of single-byte characters serialise");
    return GetSizeOfCompactSize(str.size()) + str.size();
}
template <typename Stream, typename C, typename Tr, typename A>
void Serialize(Stream& os, const std::basic_string<C, Tr, A>& str, int, int) {
    static_assert(is_serial_byte_v<C>, "only strings of single-byte characters serialise");
    WriteCompactSize(os, str.size());
    if (!str.empty()) os.write((const char*)str.data(), str.size());
}

// Reads nSize bytes into an emptied byte container, growing it by at most
// SERIAL_READ_CHUNK_BYTES per step so that a short input cannot claim MAX_SIZE in one step.
template <typename Stream, typename ByteContainer>
void ReadBytesInChunks(Stream& is, ByteContainer& bytes, uint64_t nSize) {
    uint64_t i = 0;
    while (i < nSize) {
        const uint64_t blk = std::min<uint64_t>(nSize - i, SERIAL_READ_CHUNK_BYTES);
        bytes.resize(i + blk);
        is.read((char*)&bytes[i], (int)blk);
        i += blk;
    }
}

template <typename Stream, typename C, typename Tr, typename A>
void Unserialize(Stream& is, std::basic_string<C, Tr, A>& str, int, int) {
    static_assert(is_serial_byte_v<C>, "only strings of single-byte characters serialise");
    str.clear();
    ReadBytesInChunks(is, str, ReadCompactSize(is));
}

//
// Vectors: CompactSize count, then the elements. Reading grows the vector in steps of at
// most SERIAL_READ_CHUNK_BYTES of element storage.
//
template <typename T, typename A>
unsigned int GetSerializeSize(const std::vector<T, A>& v, int nType, int nVersion) {
    if constexpr (is_serial_byte_v<T>) {
        return GetSizeOfCompactSize(v.size()) + v.size();
    } else {
        unsigned int nSize = GetSizeOfCompactSize(v.size());
        for (const T& item : v) nSize += GetSerializeSize(item, nType, nVersion);
        return nSize;
    }
}
template <typename Stream, typename T, typename A>
void Serialize(Stream& os, const std::vector<T, A>& v, int nType, int nVersion) {
    WriteCompactSize(os, v.size());
    if constexpr (is_serial_byte_v<T>) {
        if (!v.empty()) os.write((const char*)v.data(), v.size());
    } else {
        for (const T& item : v) Serialize(os, item, nType, nVersion);
    }
}
template <typename Stream, typename T, typename A>
void Unserialize(Stream& is, std::vector<T, A>& v, int nType, int nVersion) {
    v.clear();
    const uint64_t nSize = ReadCompactSize(is);
    if constexpr (is_serial_byte_v<T>) {
        ReadBytesInChunks(is, v, nSize);
    } else {
        uint64_t i = 0;
        const uint64_t nPerStep = std::max<uint64_t>(1, SERIAL_READ_CHUNK_BYTES / sizeof(T));
        while (i < nSize) {
            const uint64_t nMid = std::min<uint64_t>(nSize, i + nPerStep);
            v.resize(nMid);
            for (; i < nMid; i++) Unserialize(is, v[i], nType, nVersion);
        }
    }
}

//
// Fixed-size arrays: the elements only, no count (the size is part of the type).
//
template <typename T, std::size_t N>
unsigned int GetSerializeSize(const std::array<T, N>& a, int nType, int nVersion) {
    if constexpr (is_serial_byte_v<T>) {
        return N;
    } else {
        unsigned int nSize = 0;
        for (const T& item : a) nSize += GetSerializeSize(item, nType, nVersion);
        return nSize;
    }
}
template <typename Stream, typename T, std::size_t N>
void Serialize(Stream& os, const std::array<T, N>& a, int nType, int nVersion) {
    if constexpr (is_serial_byte_v<T>) {
        if (N) os.write((const char*)a.data(), N);
    } else {
        for (const T& item : a) Serialize(os, item, nType, nVersion);
    }
}
template <typename Stream, typename T, std::size_t N>
void Unserialize(Stream& is, std::array<T, N>& a, int nType, int nVersion) {
    if constexpr (is_serial_byte_v<T>) {
        if (N) is.read((char*)a.data(), N);
    } else {
        for (T& item : a) Unserialize(is, item, nType, nVersion);
    }
}

//
// Pairs and tuples: the members in order.
//
template <typename K, typename V>
unsigned int GetSerializeSize(const std::pair<K, V>& item, int nType, int nVersion) {
    return GetSerializeSize(item.first, nType, nVersion) + GetSerializeSize(item.second, nType, nVersion);
}
template <typename Stream, typename K, typename V>
void Serialize(Stream& os, const std::pair<K, V>& item, int nType, int nVersion) {
    Serialize(os, item.first, nType, nVersion);
    Serialize(os, item.second, nType, nVersion);
}
template <typename Stream, typename K, typename V>
void Unserialize(Stream& is, std::pair<K, V>& item, int nType, int nVersion) {
    Unserialize(is, item.first, nType, nVersion);
    Unserialize(is, item.second, nType, nVersion);
}

template <typename... Ts>
unsigned int GetSerializeSize(const std::tuple<Ts...>& item, int nType, int nVersion) {
    return std::apply(
        [&](const auto&... e) { return (0u + ... + GetSerializeSize(e, nType, nVersion)); }, item);
}
template <typename Stream, typename... Ts>
void Serialize(Stream& os, const std::tuple<Ts...>& item, int nType, int nVersion) {
    std::apply([&](const auto&... e) { (Serialize(os, e, nType, nVersion), ...); }, item);
}
template <typename Stream, typename... Ts>
void Unserialize(Stream& is, std::tuple<Ts...>& item, int nType, int nVersion) {
    std::apply([&](auto&... e) { (Unserialize(is, e, nType, nVersion), ...); }, item);
}

//
// Maps and sets: CompactSize count, then the entries in key order. On reading a repeated
// key, the first entry read stays.
//
template <typename K, typename V, typename P, typename A>
unsigned int GetSerializeSize(const std::map<K, V, P, A>& m, int nType, int nVersion) {
    unsigned int nSize = GetSizeOfCompactSize(m.size());
    for (const auto& item : m) nSize += GetSerializeSize(item, nType, nVersion);
    return nSize;
}
template <typename Stream, typename K, typename V, typename P, typename A>
void Serialize(Stream& os, const std::map<K, V, P, A>& m, int nType, int nVersion) {
    WriteCompactSize(os, m.size());
    for (const auto& item : m) Serialize(os, item, nType, nVersion);
}
template <typename Stream, typename K, typename V, typename P, typename A>
void Unserialize(Stream& is, std::map<K, V, P, A>& m, int nType, int nVersion) {
    m.clear();
    const uint64_t nSize = ReadCompactSize(is);
    auto mi = m.begin();
    for (uint64_t i = 0; i < nSize; i++) {
        std::pair<std::remove_const_t<K>, V> item;
        Unserialize(is, item, nType, nVersion);
        mi = m.insert(mi, std::move(item));
    }
}

template <typename K, typename P, typename A>
unsigned int GetSerializeSize(const std::set<K, P, A>& m, int nType, int nVersion) {
    unsigned int nSize = GetSizeOfCompactSize(m.size());
    for (const K& item : m) nSize += GetSerializeSize(item, nType, nVersion);
    return nSize;
}
template <typename Stream, typename K, typename P, typename A>
void Serialize(Stream& os, const std::set<K, P, A>& m, int nType, int nVersion) {
    WriteCompactSize(os, m.size());
    for (const K& item : m) Serialize(os, item, nType, nVersion);
}
template <typename Stream, typename K, typename P, typename A>
void Unserialize(Stream& is, std::set<K, P, A>& m, int nType, int nVersion) {
    m.clear();
    const uint64_t nSize = ReadCompactSize(is);
    auto it = m.begin();
    for (uint64_t i = 0; i < nSize; i++) {
        K key;
        Unserialize(is, key, nType, nVersion);
        it = m.insert(it, std::move(key));
    }
}

//
// CFlatData: a caller-owned byte range written as is, with no length. FLATDATA wraps a
// fixed-size object (a C array of bytes, a packed header) for READWRITE.
//
class CFlatData {
protected:
    char* pbegin;
    char* pend;

public:
    CFlatData(void* pbeginIn, void* pendIn) : pbegin((char*)pbeginIn), pend((char*)pendIn) {}
    char* begin() { return pbegin; }
    const char* begin() const { return pbegin; }
    char* end() { return pend; }
    const char* end() const { return pend; }

    unsigned int GetSerializeSize(int, int = 0) const { return (unsigned int)(pend - pbegin); }
    template <typename Stream>
    void Serialize(Stream& s, int, int = 0) const {
        if (pend != pbegin) s.write(pbegin, (int)(pend - pbegin));
    }
    template <typename Stream>
    void Unserialize(Stream& s, int, int = 0) {
        if (pend != pbegin) s.read(pbegin, (int)(pend - pbegin));
    }
};
#define FLATDATA(obj) CFlatData((void*)&(obj), (void*)((char*)&(obj) + sizeof(obj)))

//
// The record-layout machinery behind IMPLEMENT_SERIALIZE.
//
struct CSerActionGetSerializeSize {};
struct CSerActionSerialize {};
struct CSerActionUnserialize {};

// Stands in for a stream while a layout is only being sized; nothing is written to it.
struct CSerSizePlaceholder {
    int nType;
    int nVersion;
};

template <typename Stream, typename T>
inline unsigned int SerReadWrite(Stream&, const T& obj, int nType, int nVersion, CSerActionGetSerializeSize) {
    return GetSerializeSize(obj, nType, nVersion);
}
template <typename Stream, typename T>
inline unsigned int SerReadWrite(Stream& s, const T& obj, int nType, int nVersion, CSerActionSerialize) {
    Serialize(s, obj, nType, nVersion);
    return 0;
}
// The layout body is shared with the const writer, so objects arrive const; reading is the
// one operation that legitimately writes through them.
template <typename Stream, typename T>
inline unsigned int SerReadWrite(Stream& s, const T& obj, int nType, int nVersion, CSerActionUnserialize) {
    Unserialize(s, const_cast<T&>(obj), nType, nVersion);
    return 0;
}

// Defines GetSerializeSize(nType, nVersion), Serialize(s, nType, nVersion) and
// Unserialize(s, nType, nVersion) from one list of READWRITE statements. In the body,
// nType and nVersion (assignable), fRead, fWrite and fGetSize are in scope.
#define IMPLEMENT_SERIALIZE(statements)                                        \
    unsigned int GetSerializeSize(int nType, int nVersion) const {             \
        CSerActionGetSerializeSize ser_action;                                 \
        [[maybe_unused]] const bool fGetSize = true;                           \
        [[maybe_unused]] const bool fWrite = false;                            \
        [[maybe_unused]] const bool fRead = false;                             \
        unsigned int nSerSize = 0;                                             \
        CSerSizePlaceholder s;                                                 \
        s.nType = nType;                                                       \
        s.nVersion = nVersion;                                                 \
        (void)ser_action;                                                      \
        (void)s;                                                               \
        {statements}                                                           \
        return nSerSize;                                                       \
    }                                                                          \
    template <typename Stream>                                                 \
    void Serialize(Stream& s, int nType, int nVersion) const {                 \
        CSerActionSerialize ser_action;                                        \
        [[maybe_unused]] const bool fGetSize = false;                          \
        [[maybe_unused]] const bool fWrite = true;                             \
        [[maybe_unused]] const bool fRead = false;                             \
        [[maybe_unused]] unsigned int nSerSize = 0;                            \
        (void)ser_action;                                                      \
        (void)s;                                                               \
        (void)nType;                                                           \
        (void)nVersion;                                                        \
        {statements}                                                           \
    }                                                                          \
    template <typename Stream>                                                 \
    void Unserialize(Stream& s, int nType, int nVersion) {                     \
        CSerActionUnserialize ser_action;                                      \
        [[maybe_unused]] const bool fGetSize = false;                          \
        [[maybe_unused]] const bool fWrite = false;                            \
        [[maybe_unused]] const bool fRead = true;                              \
        [[maybe_unused]] unsigned int nSerSize = 0;                            \
        (void)ser_action;                                                      \
        (void)s;                                                               \
        (void)nType;                                                           \
        (void)nVersion;                                                        \
        {statements}                                                           \
    }

#define READWRITE(obj) (nSerSize += ::SerReadWrite(s, (obj), nType, nVersion, ser_action))
