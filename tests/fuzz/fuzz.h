// Fuzz targets: each parser of outside bytes has a target, a function of one input buffer
// that runs the parser and asserts what must hold for any input (a read succeeds or fails
// with the stream's own failure, what was read writes back to the same bytes, two paths
// that must agree do agree). A target registers itself by name with FUZZ_TARGET; the replay
// driver runs stored inputs through it, the libFuzzer driver generates new ones.
// A broken invariant aborts the process (FUZZ_ASSERT), in every build type, so both drivers
// report it; any exception a target lets escape is a finding too.
// Targets run on one thread; their set-up (Init) runs once, before the first input.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <ios>
#include <string>
#include <vector>

#include "support/serialize.h"
#include "support/streams.h"
#include "support/version.h"

typedef void (*FuzzInitFunction)();
typedef void (*FuzzRunFunction)(const uint8_t* data, size_t size);

struct FuzzTarget {
    std::string strName;
    FuzzInitFunction init;  // may be null
    FuzzRunFunction run;
};

// Adds a target to the process's table; returns true so that it can initialise a static.
bool RegisterFuzzTarget(const char* pszName, FuzzInitFunction init, FuzzRunFunction run);
// The target of that name, or null.
const FuzzTarget* FindFuzzTarget(const std::string& strName);
std::vector<std::string> FuzzTargetNames();
// Runs the target's set-up the first time it is called for that target.
void InitFuzzTarget(const FuzzTarget& target);

[[noreturn]] void FuzzAssertFailed(const char* pszCondition, const char* pszFile, int nLine);
#define FUZZ_ASSERT(cond) ((cond) ? (void)0 : FuzzAssertFailed(#cond, __FILE__, __LINE__))

#define FUZZ_TARGET_INIT(name, initfn)                                                   \
    static void FuzzRun_##name(const uint8_t* data, size_t size);                        \
    static const bool fFuzzRegistered_##name = RegisterFuzzTarget(#name, initfn, FuzzRun_##name); \
    static void FuzzRun_##name(const uint8_t* data, size_t size)
#define FUZZ_TARGET(name) FUZZ_TARGET_INIT(name, nullptr)

// ---- Shared set-up ----

// Every target runs quietly and in a scratch data directory of its own (removed at exit):
// log lines are dropped, so a parser that logs each refusal costs no disk.
void FuzzQuietScratchDataDir();
// FuzzQuietScratchDataDir, then the test network with its chain parameters.
void FuzzUseTestNetwork();

// ---- Reading the input ----

// Splits one input into the pieces a target needs. Reading past the end gives zeros and
// empty pieces, so every input is usable.
class FuzzInput {
public:
    FuzzInput(const uint8_t* data, size_t size) : p(data), n(size) {}

    size_t Remaining() const { return n; }
    bool Empty() const { return n == 0; }

    template <typename T>
    T Integral() {
        T v = 0;
        const size_t k = std::min(sizeof(T), n);
        if (k) std::memcpy(&v, p, k);
        p += k;
        n -= k;
        return v;
    }
    uint8_t Byte() { return Integral<uint8_t>(); }
    bool Bool() { return Byte() & 1; }
    // A piece whose length is the next byte (so pieces of up to 255 bytes).
    std::vector<unsigned char> ShortBytes() { return Bytes(Byte()); }
    std::vector<unsigned char> Bytes(size_t k) {
        k = std::min(k, n);
        std::vector<unsigned char> v(p, p + k);
        p += k;
        n -= k;
        return v;
    }
    std::vector<unsigned char> Rest() { return Bytes(n); }
    std::string RestString() {
        std::vector<unsigned char> v = Rest();
        return std::string(v.begin(), v.end());
    }
    std::string ShortString() {
        std::vector<unsigned char> v = ShortBytes();
        return std::string(v.begin(), v.end());
    }

private:
    const uint8_t* p;
    size_t n;
};

// ---- The serialisation invariant ----

// Reads one T from the front of the bytes with the stream type and version given. A read
// either fails with the stream's failure (false) or succeeds; then writing the object gives
// the bytes it consumed, except that a non-minimal size prefix is written in its short form,
// and the written form reads back to an object that writes the same bytes again.
// WriteBack::Canonical is for records that hold sets or maps (which put their members in
// order and drop repeated ones) or fields packed into others: there only the written form
// must be a fixed point. *pnConsumed receives how many bytes were read.
enum class WriteBack { Exact, Canonical };
template <typename T>
bool ReadAndCheckRoundTrip(const std::vector<unsigned char>& vchInput, T& obj, int nType,
                           int nVersion = CLIENT_VERSION, size_t* pnConsumed = nullptr,
                           WriteBack writeBack = WriteBack::Exact) {
    CDataStream ss(vchInput, nType, nVersion);
    try {
        ss >> obj;
    } catch (const std::ios_base::failure&) {
        return false;
    }
    const size_t nConsumed = vchInput.size() - ss.size();
    if (pnConsumed) *pnConsumed = nConsumed;

    CDataStream ssOut(nType, nVersion);
    ssOut << obj;
    FUZZ_ASSERT(ssOut.size() == ::GetSerializeSize(obj, nType, nVersion));
    const std::vector<unsigned char> vchOut(ssOut.begin(), ssOut.end());
    const std::vector<unsigned char> vchConsumed(vchInput.begin(), vchInput.begin() + nConsumed);
    if (writeBack == WriteBack::Exact) FUZZ_ASSERT(vchOut == vchConsumed || vchOut.size() < vchConsumed.size());

    T again;
    CDataStream ssAgain(vchOut, nType, nVersion);
    ssAgain >> again;
    FUZZ_ASSERT(ssAgain.empty());
    CDataStream ssTwice(nType, nVersion);
    ssTwice << again;
    FUZZ_ASSERT(std::vector<unsigned char>(ssTwice.begin(), ssTwice.end()) == vchOut);
    return true;
}

// Records that begin with the version of the program that wrote them (stored records, and
// the locator a peer sends): the reader skips that field and the writer puts its stream's
// version there, so a record is compared with its written form with the field set to that
// version. Returns the value with its leading version field set to nVersion, having
// checked that reading either gives an object that writes the same bytes.
template <typename T>
std::vector<unsigned char> WithOwnVersion(const std::vector<unsigned char>& vchValue, int nType = SERIAL_DISK,
                                          int nVersion = CLIENT_VERSION) {
    std::vector<unsigned char> vchOwn = vchValue;
    if (vchOwn.size() < 4) return vchOwn;
    for (int i = 0; i < 4; i++) vchOwn[i] = (unsigned char)(nVersion >> (8 * i));
    T fromOriginal, fromOwn;
    CDataStream ssOriginal(vchValue, nType, nVersion), ssOwn(vchOwn, nType, nVersion);
    try {
        ssOriginal >> fromOriginal;
    } catch (const std::ios_base::failure&) {
        return vchOwn;
    }
    ssOwn >> fromOwn;
    CDataStream ssA(nType, nVersion), ssB(nType, nVersion);
    ssA << fromOriginal;
    ssB << fromOwn;
    FUZZ_ASSERT(ssA.str() == ssB.str());
    return vchOwn;
}
