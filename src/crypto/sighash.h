// Signatures over transactions: what an input's signature commits to (SignatureHash), the
// strict encodings every signature and public key must have, the check itself (CheckSig),
// and the process-wide cache of verified signatures. Nothing here throws. The canonical-form
// checks log one line through error() per rejection. The cache's lock is a leaf lock, held
// only inside Get and Set and never across a verification.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "crypto/script.h"
#include "support/sync.h"
#include "support/uint256.h"

class CTransaction;

// The hash-type byte that ends every signature: the low five bits choose the outputs
// covered, the top bit lets others add inputs.
enum {
    SIGHASH_ALL = 1,
    SIGHASH_NONE = 2,
    SIGHASH_SINGLE = 3,
    SIGHASH_ANYONECANPAY = 0x80,
};

// The digest input nIn of txTo signs under scriptCode and nHashType. An input index out of
// range, or SINGLE for an input without a matching output, gives the value 1 (and a log
// line, the latter within the thread's log budget, support/logging.h) rather than an
// error: such signatures are valid when made over that value.
uint256 SignatureHash(const CScript& scriptCode, const CTransaction& txTo, unsigned int nIn, int nHashType);

// A DER signature with minimal R and S, S in the lower half of the group order, followed by
// a hash-type byte of ALL, NONE or SINGLE (optionally with ANYONECANPAY).
bool IsCanonicalSignature(const std::vector<unsigned char>& vchSig);
// 33 bytes beginning 0x02 or 0x03, or 65 bytes beginning 0x04.
bool IsCanonicalPubKey(const std::vector<unsigned char>& vchPubKey);

// vchSig carries its hash-type byte. A non-zero nHashType must equal that byte.
bool CheckSig(const std::vector<unsigned char>& vchSig, const std::vector<unsigned char>& vchPubKey,
              const CScript& scriptCode, const CTransaction& txTo, unsigned int nIn, int nHashType);

// ---- Verifications left for later ----
//
// Block connection verifies a block's signatures on several threads. While a
// SignatureDeferral is installed on a thread, CheckSig called there for a single-key
// opcode (OP_CHECKSIG, OP_CHECKSIGVERIFY) records the verification it would make (one not
// already in the cache) and reports success without making it. The script run is then
// only the run the script would really have had if every recorded check passes: the
// owner must verify them all and, if any fails, judge the whole work again without
// deferral. Multi-key opcodes verify at once, since their matching of signatures to keys
// follows each result.
struct DeferredSignatureCheck {
    uint256 hash;
    std::vector<unsigned char> vchSig;  // DER, without the hash-type byte
    std::vector<unsigned char> vchPubKey;
};

class SignatureDeferral {
public:
    virtual ~SignatureDeferral() {}
    virtual void Defer(DeferredSignatureCheck&& check) = 0;
};

// The thread's deferral, or null. The installer keeps it alive while installed.
SignatureDeferral* GetThreadSignatureDeferral();
void SetThreadSignatureDeferral(SignatureDeferral* pDeferral);

// Verifies at once on this thread for its lifetime, whatever deferral is installed.
class ScopedImmediateSignatureChecks {
public:
    ScopedImmediateSignatureChecks() : pSaved(GetThreadSignatureDeferral()) { SetThreadSignatureDeferral(nullptr); }
    ~ScopedImmediateSignatureChecks() { SetThreadSignatureDeferral(pSaved); }
    ScopedImmediateSignatureChecks(const ScopedImmediateSignatureChecks&) = delete;
    ScopedImmediateSignatureChecks& operator=(const ScopedImmediateSignatureChecks&) = delete;

private:
    SignatureDeferral* pSaved;
};

// Triples (signature hash, DER signature without hash-type byte, public key) that verified.
// Bounded by -maxsigcachesize (default 50000); when full, random entries are evicted.
class CSignatureCache {
public:
    CSignatureCache();

    bool Get(const uint256& hash, const std::vector<unsigned char>& vchSig,
             const std::vector<unsigned char>& pubKey);
    void Set(const uint256& hash, const std::vector<unsigned char>& vchSig,
             const std::vector<unsigned char>& pubKey);
    size_t size();
    void clear();

private:
    // The signature's bytes, then the key's: inside the entry when they fit (a DER
    // signature and an uncompressed key always do), else in an allocation of their own.
    struct Entry {
        static const size_t kInlineBytes = 72 + 65 + 3;
        uint256 hash;
        uint64_t nHashValue;  // the keyed hash of the triple, so that nothing computes it again
        uint32_t nSigSize = 0;
        uint32_t nSize = 0;
        unsigned char inlineBytes[kInlineBytes];
        std::unique_ptr<unsigned char[]> heapBytes;

        Entry(const uint256& hashIn, const std::vector<unsigned char>& vchSig, const std::vector<unsigned char>& vchPubKey,
              uint64_t nHashValueIn);
        const unsigned char* Bytes() const { return heapBytes ? heapBytes.get() : inlineBytes; }
        bool Holds(const uint256& hashIn, const std::vector<unsigned char>& vchSig,
                   const std::vector<unsigned char>& vchPubKey) const;
    };
    // Keyed by a secret drawn at start: an attacker who relays many valid signatures must
    // not be able to aim them all at one slot.
    struct EntryHasher {
        uint64_t k0, k1;
        uint64_t operator()(const uint256& hash, const std::vector<unsigned char>& vchSig,
                            const std::vector<unsigned char>& vchPubKey) const;
    };
    // The entries lie side by side in vEntries, in no order; vSlots, open addressing with
    // linear probing and never more than half full, leads from a keyed hash to them. A
    // slot holds the hash's top half, so that a probe mostly reads the slot array alone,
    // and the entry's place plus one (0: empty). A miss costs about one cache line where a
    // node-based set costs a bucket and a node, and an insertion allocates nothing.
    struct Slot {
        uint32_t nTag = 0;
        uint32_t nEntry = 0;
    };
    static uint32_t Tag(uint64_t nHash) { return (uint32_t)(nHash >> 32); }
    size_t Home(uint64_t nHash) const { return (size_t)nHash & (vSlots.size() - 1); }
    // The slot of a triple, or vSlots.size() when it is not held. Under cs_sigcache.
    size_t FindSlot(uint64_t nHash, const uint256& hash, const std::vector<unsigned char>& vchSig,
                    const std::vector<unsigned char>& vchPubKey) const;
    // The slot that leads to vEntries[nEntry]. Under cs_sigcache, the entry held.
    size_t SlotOfEntry(size_t nEntry) const;
    void PlaceInSlots(uint64_t nHash, size_t nEntry);
    // Empties a slot, moving later slots of the run back so that every probe still finds
    // its entry.
    void EraseSlot(size_t nSlot);
    // Doubles the slot array (64 at least) and places every entry again.
    void GrowSlots();

    // A random number for an eviction, taken from bytes drawn in bulk: a draw from the
    // generator per eviction costs more than the eviction. Under cs_sigcache.
    uint64_t NextEvictionRandom();
    // Removes one entry chosen at random. Under cs_sigcache, with the cache not empty.
    void EvictOne();
    static EntryHasher NewHasher();

    const EntryHasher hasher;
    std::vector<Entry> vEntries;                   // guarded by cs_sigcache
    std::vector<Slot> vSlots;                      // guarded by cs_sigcache; size a power of two
    unsigned char evictionBytes[8 * 256];          // guarded by cs_sigcache
    size_t nEvictionBytesUsed = sizeof(evictionBytes);
    CCriticalSection cs_sigcache;
};

// The single cache shared by every thread that checks scripts; created on first use.
CSignatureCache& GetSignatureCache();
