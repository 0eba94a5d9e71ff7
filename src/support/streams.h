// Streams that carry serialised bytes: CDataStream (memory), CAutoFile (an owned C file),
// CStringWriter and CBytesReader (plain bytes in place, no wiping, for records without secrets).
// A stream is used by one thread only. Failures set the state bits; a bit that is also in
// the exception mask (bad | fail by default) logs the stack trace and throws
// std::ios_base::failure with a fixed message. CAutoFile owns its handle and closes it on
// destruction, except the process's standard streams; release() hands ownership back.
#pragma once

#include <cassert>
#include <cstdio>
#include <cstring>
#include <ios>
#include <string>
#include <utility>
#include <vector>

#include "support/allocators.h"
#include "support/serialize.h"

// Bytes of a serialised object; wiped on release because they may hold key records.
typedef std::vector<char, zero_after_free_allocator<char>> CSerializeData;

// In-memory stream: writes append at the end, reads consume from the read position.
// The container operations see only the unread bytes. Reading the last byte empties the
// buffer, so a finished stream holds no stale data.
class CDataStream {
protected:
    typedef CSerializeData vector_type;
    vector_type vch;
    unsigned int nReadPos;
    short state;
    short exceptmask;

public:
    int nType;
    int nVersion;

    typedef vector_type::allocator_type allocator_type;
    typedef vector_type::size_type size_type;
    typedef vector_type::difference_type difference_type;
    typedef vector_type::reference reference;
    typedef vector_type::const_reference const_reference;
    typedef vector_type::value_type value_type;
    typedef vector_type::iterator iterator;
    typedef vector_type::const_iterator const_iterator;
    typedef vector_type::reverse_iterator reverse_iterator;

    // The defaults let streams live in maps (relayed messages are kept so).
    explicit CDataStream(int nTypeIn = SERIAL_NETWORK, int nVersionIn = SERIAL_DEFAULT_VERSION) {
        Init(nTypeIn, nVersionIn);
    }
    CDataStream(const_iterator pbegin, const_iterator pend, int nTypeIn = SERIAL_NETWORK,
                int nVersionIn = SERIAL_DEFAULT_VERSION) : vch(pbegin, pend) {
        Init(nTypeIn, nVersionIn);
    }
    CDataStream(const char* pbegin, const char* pend, int nTypeIn = SERIAL_NETWORK,
                int nVersionIn = SERIAL_DEFAULT_VERSION) : vch(pbegin, pend) {
        Init(nTypeIn, nVersionIn);
    }
    CDataStream(const unsigned char* pbegin, const unsigned char* pend, int nTypeIn = SERIAL_NETWORK,
                int nVersionIn = SERIAL_DEFAULT_VERSION)
        : vch((const char*)pbegin, (const char*)pend) {
        Init(nTypeIn, nVersionIn);
    }
    explicit CDataStream(const vector_type& vchIn, int nTypeIn = SERIAL_NETWORK,
                int nVersionIn = SERIAL_DEFAULT_VERSION) : vch(vchIn.begin(), vchIn.end()) {
        Init(nTypeIn, nVersionIn);
    }
    explicit CDataStream(const std::vector<char>& vchIn, int nTypeIn = SERIAL_NETWORK,
                int nVersionIn = SERIAL_DEFAULT_VERSION) : vch(vchIn.begin(), vchIn.end()) {
        Init(nTypeIn, nVersionIn);
    }
    explicit CDataStream(const std::vector<unsigned char>& vchIn, int nTypeIn = SERIAL_NETWORK,
                int nVersionIn = SERIAL_DEFAULT_VERSION)
        : vch(vchIn.begin(), vchIn.end()) {
        Init(nTypeIn, nVersionIn);
    }

    void Init(int nTypeIn, int nVersionIn) {
        nReadPos = 0;
        nType = nTypeIn;
        nVersion = nVersionIn;
        state = 0;
        exceptmask = std::ios::badbit | std::ios::failbit;
    }

    CDataStream& operator+=(const CDataStream& b) {
        vch.insert(vch.end(), b.begin(), b.end());
        return *this;
    }
    friend CDataStream operator+(const CDataStream& a, const CDataStream& b) {
        CDataStream ret = a;
        ret += b;
        return ret;
    }

    std::string str() const { return std::string(begin(), end()); }

    // Container operations on the unread bytes.
    const_iterator begin() const { return vch.begin() + nReadPos; }
    iterator begin() { return vch.begin() + nReadPos; }
    const_iterator end() const { return vch.end(); }
    iterator end() { return vch.end(); }
    size_type size() const { return vch.size() - nReadPos; }
    bool empty() const { return vch.size() == nReadPos; }
    void resize(size_type n, value_type c = 0) { vch.resize(n + nReadPos, c); }
    void reserve(size_type n) { vch.reserve(n + nReadPos); }
    const_reference operator[](size_type pos) const { return vch[pos + nReadPos]; }
    reference operator[](size_type pos) { return vch[pos + nReadPos]; }
    void clear() {
        vch.clear();
        nReadPos = 0;
    }
    iterator insert(iterator it, const char& x = char()) { return vch.insert(it, x); }
    void insert(iterator it, size_type n, const char& x) { vch.insert(it, n, x); }
    // Prepending into the already-read space avoids moving the unread bytes.
    void insert(iterator it, const_iterator first, const_iterator last) {
        const size_type n = last - first;
        if (it == begin() && n <= nReadPos) {
            nReadPos -= (unsigned int)n;
            std::copy(first, last, vch.begin() + nReadPos);
        } else {
            vch.insert(it, first, last);
        }
    }
    void insert(iterator it, const char* first, const char* last) {
        const size_type n = last - first;
        if (it == begin() && n <= nReadPos) {
            nReadPos -= (unsigned int)n;
            if (n) std::memcpy(vch.data() + nReadPos, first, n);
        } else {
            vch.insert(it, first, last);
        }
    }
    iterator erase(iterator it) {
        if (it == begin()) {
            // Erasing from the front only advances the read position.
            if (++nReadPos >= vch.size()) {
                nReadPos = 0;
                return vch.erase(vch.begin(), vch.end());
            }
            return vch.begin() + nReadPos;
        }
        return vch.erase(it);
    }
    iterator erase(iterator first, iterator last) {
        if (first == begin()) {
            if (last == vch.end()) {
                nReadPos = 0;
                return vch.erase(vch.begin(), vch.end());
            }
            nReadPos = (unsigned int)(last - vch.begin());
            return last;
        }
        return vch.erase(first, last);
    }

    // Drops the bytes already read, keeping the unread ones.
    void Compact() {
        vch.erase(vch.begin(), vch.begin() + nReadPos);
        nReadPos = 0;
    }
    // Steps the read position back by n bytes, when they are still in the buffer.
    bool Rewind(size_type n) {
        if (n > nReadPos) return false;
        nReadPos -= (unsigned int)n;
        return true;
    }

    // Appends the unread bytes to data and empties the stream (the send queue takes them so).
    void GetAndClear(CSerializeData& data) {
        data.insert(data.end(), begin(), end());
        clear();
    }

    // Stream state.
    void setstate(short bits, const char* psz) {
        state |= bits;
        if (state & exceptmask) ThrowStreamFailure(psz, true);
    }
    bool eof() const { return size() == 0; }
    bool fail() const { return state & (std::ios::badbit | std::ios::failbit); }
    bool bad() const { return state & std::ios::badbit; }
    bool good() const { return !eof() && state == 0; }
    void clear(short n) { state = n; }
    short rdstate() const { return state; }
    short exceptions() const { return exceptmask; }
    short exceptions(short mask) {
        short prev = exceptmask;
        exceptmask = mask;
        setstate(0, "CDataStream");
        return prev;
    }
    CDataStream* rdbuf() { return this; }
    int in_avail() const { return (int)size(); }

    void SetType(int n) { nType = n; }
    int GetType() const { return nType; }
    void SetVersion(int n) { nVersion = n; }
    int GetVersion() const { return nVersion; }
    void ReadVersion() { *this >> nVersion; }
    void WriteVersion() { *this << nVersion; }

    CDataStream& read(char* pch, int nSize) {
        assert(nSize >= 0);
        const size_t nReadPosNext = (size_t)nReadPos + (size_t)nSize;
        if (nReadPosNext >= vch.size()) {
            size_t nCopy = (size_t)nSize;
            if (nReadPosNext > vch.size()) {
                setstate(std::ios::failbit, "CDataStream::read() : end of data");
                // Reached only with the fail bit out of the mask: the caller sees zeros
                // where the input ran out.
                if (nSize > 0) std::memset(pch, 0, nSize);
                nCopy = vch.size() - nReadPos;
            }
            if (nCopy > 0) std::memcpy(pch, vch.data() + nReadPos, nCopy);
            nReadPos = 0;
            vch.clear();
            return *this;
        }
        if (nSize > 0) std::memcpy(pch, vch.data() + nReadPos, nSize);
        nReadPos = (unsigned int)nReadPosNext;
        return *this;
    }

    CDataStream& ignore(int nSize) {
        assert(nSize >= 0);
        const size_t nReadPosNext = (size_t)nReadPos + (size_t)nSize;
        if (nReadPosNext >= vch.size()) {
            if (nReadPosNext > vch.size()) setstate(std::ios::failbit, "CDataStream::ignore() : end of data");
            nReadPos = 0;
            vch.clear();
            return *this;
        }
        nReadPos = (unsigned int)nReadPosNext;
        return *this;
    }

    CDataStream& write(const char* pch, int nSize) {
        assert(nSize >= 0);
        if (nSize > 0) {
            // Grow then copy: GCC 12 misreports a range insert of small objects as out of bounds.
            const size_t nOld = vch.size();
            vch.resize(nOld + (size_t)nSize);
            std::memcpy(vch.data() + nOld, pch, (size_t)nSize);
        }
        return *this;
    }

    // Written into another stream, a stream contributes its whole buffer with no length
    // prefix: relayed messages are kept this way, already serialised.
    unsigned int GetSerializeSize(int, int) const { return (unsigned int)vch.size(); }
    template <typename Stream>
    void Serialize(Stream& s, int, int) const {
        if (!vch.empty()) s.write(vch.data(), (int)vch.size());
    }

    template <typename T>
    unsigned int GetSerializeSize(const T& obj) {
        return ::SerReadWrite(*this, obj, nType, nVersion, CSerActionGetSerializeSize());
    }
    template <typename T>
    CDataStream& operator<<(const T& obj) {
        ::SerReadWrite(*this, obj, nType, nVersion, CSerActionSerialize());
        return *this;
    }
    template <typename T>
    CDataStream& operator>>(T& obj) {
        ::SerReadWrite(*this, obj, nType, nVersion, CSerActionUnserialize());
        return *this;
    }
};

// Serialises into a caller's string, which it appends to: for records that hold no secret
// and go straight on to a library that copies them (the index database), so the wiping
// buffer and the copy out of it are left out.
class CStringWriter {
    std::string& str;

public:
    int nType;
    int nVersion;

    CStringWriter(std::string& strIn, int nTypeIn, int nVersionIn) : str(strIn), nType(nTypeIn), nVersion(nVersionIn) {}

    int GetType() const { return nType; }
    int GetVersion() const { return nVersion; }

    CStringWriter& write(const char* pch, int nSize) {
        assert(nSize >= 0);
        str.append(pch, (size_t)nSize);
        return *this;
    }
    template <typename T>
    CStringWriter& operator<<(const T& obj) {
        ::SerReadWrite(*this, obj, nType, nVersion, CSerActionSerialize());
        return *this;
    }
};

// Reads serialised bytes in place from a buffer the caller keeps alive. Reading past the
// end fails as a memory stream's read does (same message, stack trace logged, throws).
class CBytesReader {
    const char* pch;
    size_t nLeft;
    bool fTraceShortData;

public:
    int nType;
    int nVersion;

    // fTraceShortData false: running out of bytes is expected (a guess at how much to read
    // was too small) and throws without logging a stack trace.
    CBytesReader(const char* pchIn, size_t nSizeIn, int nTypeIn, int nVersionIn, bool fTraceShortDataIn = true)
        : pch(pchIn), nLeft(nSizeIn), fTraceShortData(fTraceShortDataIn), nType(nTypeIn), nVersion(nVersionIn) {}

    int GetType() const { return nType; }
    int GetVersion() const { return nVersion; }

    CBytesReader& read(char* pchOut, int nSize) {
        assert(nSize >= 0);
        if ((size_t)nSize > nLeft) ThrowStreamFailure("CDataStream::read() : end of data", fTraceShortData);
        if (nSize > 0) std::memcpy(pchOut, pch, (size_t)nSize);
        pch += nSize;
        nLeft -= (size_t)nSize;
        return *this;
    }
    template <typename T>
    CBytesReader& operator>>(T& obj) {
        ::SerReadWrite(*this, obj, nType, nVersion, CSerActionUnserialize());
        return *this;
    }
};

// Stream over a C file that this object owns. A null handle makes every operation throw
// at once (no stack trace: it is a caller's mistake, not bad data).
class CAutoFile {
protected:
    FILE* file;
    short state;
    short exceptmask;

public:
    int nType;
    int nVersion;

    CAutoFile(FILE* filenew, int nTypeIn, int nVersionIn)
        : file(filenew), state(0), exceptmask(std::ios::badbit | std::ios::failbit), nType(nTypeIn),
          nVersion(nVersionIn) {}
    CAutoFile(const CAutoFile&) = delete;
    CAutoFile& operator=(const CAutoFile&) = delete;
    CAutoFile(CAutoFile&& other) noexcept
        : file(other.file), state(other.state), exceptmask(other.exceptmask), nType(other.nType),
          nVersion(other.nVersion) {
        other.file = nullptr;
    }
    ~CAutoFile() { fclose(); }

    void fclose() {
        if (file != nullptr && file != stdin && file != stdout && file != stderr) ::fclose(file);
        file = nullptr;
    }
    // Hands the handle out; the caller then owns the file and this object holds none.
    FILE* release() {
        FILE* ret = file;
        file = nullptr;
        return ret;
    }
    FILE* Get() const { return file; }
    operator FILE*() { return file; }
    FILE* operator->() { return file; }
    FILE& operator*() { return *file; }
    bool operator!() const { return file == nullptr; }
    bool IsNull() const { return file == nullptr; }

    void setstate(short bits, const char* psz) {
        state |= bits;
        if (state & exceptmask) ThrowStreamFailure(psz, true);
    }
    bool fail() const { return state & (std::ios::badbit | std::ios::failbit); }
    bool bad() const { return state & std::ios::badbit; }
    bool good() const { return state == 0; }
    bool eof() const { return file == nullptr || feof(file); }
    void clear(short n = 0) { state = n; }
    short rdstate() const { return state; }
    short exceptions() const { return exceptmask; }
    short exceptions(short mask) {
        short prev = exceptmask;
        exceptmask = mask;
        setstate(0, "CAutoFile");
        return prev;
    }

    void SetType(int n) { nType = n; }
    int GetType() const { return nType; }
    void SetVersion(int n) { nVersion = n; }
    int GetVersion() const { return nVersion; }
    void ReadVersion() { *this >> nVersion; }
    void WriteVersion() { *this << nVersion; }

    CAutoFile& read(char* pch, int nSize) {
        if (!file) ThrowStreamFailure("CAutoFile::read : file handle is NULL", false);
        assert(nSize >= 0);
        if (fread(pch, 1, nSize, file) != (size_t)nSize)
            setstate(std::ios::failbit, feof(file) ? "CAutoFile::read : end of file" : "CAutoFile::read : fread failed");
        return *this;
    }

    CAutoFile& write(const char* pch, int nSize) {
        if (!file) ThrowStreamFailure("CAutoFile::write : file handle is NULL", false);
        assert(nSize >= 0);
        if (fwrite(pch, 1, nSize, file) != (size_t)nSize) setstate(std::ios::failbit, "CAutoFile::write : write failed");
        return *this;
    }

    template <typename T>
    unsigned int GetSerializeSize(const T& obj) {
        return ::SerReadWrite(*this, obj, nType, nVersion, CSerActionGetSerializeSize());
    }
    template <typename T>
    CAutoFile& operator<<(const T& obj) {
        if (!file) ThrowStreamFailure("CAutoFile::operator<< : file handle is NULL", false);
        ::SerReadWrite(*this, obj, nType, nVersion, CSerActionSerialize());
        return *this;
    }
    template <typename T>
    CAutoFile& operator>>(T& obj) {
        if (!file) ThrowStreamFailure("CAutoFile::operator>> : file handle is NULL", false);
        ::SerReadWrite(*this, obj, nType, nVersion, CSerActionUnserialize());
        return *this;
    }
};
