#include "crypto/sighash.h"

#include <algorithm>
#include <cstring>
#include <utility>

#include "crypto/key.h"
#include "primitives/transaction.h"
#include "support/hash.h"
#include "support/logging.h"
#include "support/options.h"
#include "support/random.h"

uint256 SignatureHash(const CScript& scriptCodeIn, const CTransaction& txTo, unsigned int nIn, int nHashType) {
    if (nIn >= txTo.vin.size()) {
        OutputDebugStringF("ERROR: SignatureHash() : nIn=%d out of range\n", nIn);
        return 1;
    }
    // A code separator cannot be signed over: it marks where signed code starts. It is
    // removed from a copy, which only code holding the separator's byte somewhere needs.
    CScript scriptCodeWithout;
    const bool fMayHoldSeparator =
        !scriptCodeIn.empty() && std::memchr(scriptCodeIn.data(), OP_CODESEPARATOR, scriptCodeIn.size());
    if (fMayHoldSeparator) {
        scriptCodeWithout = scriptCodeIn;
        scriptCodeWithout.FindAndDelete(CScript(OP_CODESEPARATOR));
    }
    const CScript& scriptCode = fMayHoldSeparator ? scriptCodeWithout : scriptCodeIn;

    // Every output and every input but the scripts: the copy below would change nothing
    // else, so the form it would serialise is written straight into the hash.
    if ((nHashType & 0x1f) != SIGHASH_NONE && (nHashType & 0x1f) != SIGHASH_SINGLE &&
        !(nHashType & SIGHASH_ANYONECANPAY)) {
        CHashWriter ss(SERIAL_HASH, 0);
        ss << txTo.nVersion;
        // The transaction's fields after its version serialise under that version.
        ss.nVersion = txTo.nVersion;
        ss << txTo.nTime;
        WriteCompactSize(ss, txTo.vin.size());
        for (unsigned int i = 0; i < txTo.vin.size(); i++) {
            ss << txTo.vin[i].prevout;
            if (i == nIn)
                ss << scriptCode;
            else
                WriteCompactSize(ss, 0);
            ss << txTo.vin[i].nSequence;
        }
        ss << txTo.vout << txTo.nLockTime;
        ss.nVersion = 0;
        ss << nHashType;
        return ss.GetHash();
    }

    CTransaction txTmp(txTo);

    for (CTxIn& txin : txTmp.vin) txin.scriptSig.clear();
    txTmp.vin[nIn].scriptSig = scriptCode;

    if ((nHashType & 0x1f) == SIGHASH_NONE) {
        txTmp.vout.clear();
        // Others may then change their inputs' sequence numbers freely.
        for (unsigned int i = 0; i < txTmp.vin.size(); i++)
            if (i != nIn) txTmp.vin[i].nSequence = 0;
    } else if ((nHashType & 0x1f) == SIGHASH_SINGLE) {
        // Kept as it has always been: signatures over the value 1 exist in the chain and
        // verify, so this stays a result rather than an error. The line is within the
        // sender's share of the log: a script may ask for this hash in every one of its
        // signature checks, and a relayed transaction holds thousands of such scripts.
        if (nIn >= txTmp.vout.size()) {
            if (LogBudgetAdmits()) OutputDebugStringF("ERROR: SignatureHash() : nOut=%d out of range\n", nIn);
            return 1;
        }
        txTmp.vout.resize(nIn + 1);
        for (unsigned int i = 0; i < nIn; i++) txTmp.vout[i].SetNull();
        for (unsigned int i = 0; i < txTmp.vin.size(); i++)
            if (i != nIn) txTmp.vin[i].nSequence = 0;
    }

    if (nHashType & SIGHASH_ANYONECANPAY) {
        txTmp.vin[0] = txTmp.vin[nIn];
        txTmp.vin.resize(1);
    }

    CHashWriter ss(SERIAL_HASH, 0);
    ss << txTmp << nHashType;
    return ss.GetHash();
}

bool IsCanonicalPubKey(const std::vector<unsigned char>& vchPubKey) {
    if (vchPubKey.size() < 33) return error("Non-canonical public key: too short");
    if (vchPubKey[0] == 0x04) {
        if (vchPubKey.size() != 65)
            return error("Non-canonical public key: invalid length for uncompressed key");
    } else if (vchPubKey[0] == 0x02 || vchPubKey[0] == 0x03) {
        if (vchPubKey.size() != 33)
            return error("Non-canonical public key: invalid length for compressed key");
    } else {
        return error("Non-canonical public key: compressed nor uncompressed");
    }
    return true;
}

bool IsCanonicalSignature(const std::vector<unsigned char>& vchSig) {
    // Format: 0x30 [total-length] 0x02 [R-length] [R] 0x02 [S-length] [S] [hashtype]
    // Only this one encoding is accepted so that a third party cannot alter a signature
    // (and with it the transaction id) without invalidating it.
    if (vchSig.size() < 9) return error("Non-canonical signature: too short");
    if (vchSig.size() > 73) return error("Non-canonical signature: too long");
    const unsigned char nHashType = vchSig[vchSig.size() - 1] & (~(SIGHASH_ANYONECANPAY));
    if (nHashType < SIGHASH_ALL || nHashType > SIGHASH_SINGLE)
        return error("Non-canonical signature: unknown hashtype byte");
    if (vchSig[0] != 0x30) return error("Non-canonical signature: wrong type");
    if (vchSig[1] != vchSig.size() - 3) return error("Non-canonical signature: wrong length marker");
    const unsigned int nLenR = vchSig[3];
    if (5 + nLenR >= vchSig.size()) return error("Non-canonical signature: S length misplaced");
    const unsigned int nLenS = vchSig[5 + nLenR];
    if (nLenR + nLenS + 7 != vchSig.size()) return error("Non-canonical signature: R+S length mismatch");

    const unsigned char* R = &vchSig[4];
    if (R[-2] != 0x02) return error("Non-canonical signature: R value type mismatch");
    if (nLenR == 0) return error("Non-canonical signature: R length is zero");
    if (R[0] & 0x80) return error("Non-canonical signature: R value negative");
    if (nLenR > 1 && (R[0] == 0x00) && !(R[1] & 0x80))
        return error("Non-canonical signature: R value excessively padded");

    const unsigned char* S = &vchSig[6 + nLenR];
    if (S[-2] != 0x02) return error("Non-canonical signature: S value type mismatch");
    if (nLenS == 0) return error("Non-canonical signature: S length is zero");
    if (S[0] & 0x80) return error("Non-canonical signature: S value negative");
    if (nLenS > 1 && (S[0] == 0x00) && !(S[1] & 0x80))
        return error("Non-canonical signature: S value excessively padded");

    // Low S only: for every signature (r, s) the value (r, n - s) verifies too.
    if (!CKey::CheckSignatureElement(S, (int)nLenS, true))
        return error("Non-canonical signature: S value is unnecessarily high");

    return true;
}

CSignatureCache::EntryHasher CSignatureCache::NewHasher() {
    EntryHasher hasher;
    GetRandBytes((unsigned char*)&hasher.k0, sizeof(hasher.k0));
    GetRandBytes((unsigned char*)&hasher.k1, sizeof(hasher.k1));
    return hasher;
}

CSignatureCache::CSignatureCache() : hasher(NewHasher()) {}

uint64_t CSignatureCache::EntryHasher::operator()(const uint256& hash, const std::vector<unsigned char>& vchSig,
                                                  const std::vector<unsigned char>& vchPubKey) const {
    // The signature hash is already uniform; the secret keys the slot choice, and the
    // tails of signature and key (the S value, the key's last bytes) part the many
    // signatures one message may have.
    const uint64_t kMul = 0x9e3779b97f4a7c15ull;
    auto tail = [](const std::vector<unsigned char>& v) {
        uint64_t w = 0;
        const size_t nTake = std::min<size_t>(v.size(), 8);
        if (nTake != 0) std::memcpy(&w, v.data() + v.size() - nTake, nTake);
        return w;
    };
    uint64_t words[4];
    std::memcpy(words, hash.begin(), sizeof(words));
    uint64_t h = k0;
    for (uint64_t w : words) {
        h = (h ^ w) * kMul;
        h ^= h >> 29;
    }
    h = (h ^ tail(vchSig) ^ ((uint64_t)vchSig.size() << 56)) * kMul;
    h ^= h >> 31;
    h = (h ^ tail(vchPubKey) ^ k1) * kMul;
    h ^= h >> 32;
    return h;
}

CSignatureCache::Entry::Entry(const uint256& hashIn, const std::vector<unsigned char>& vchSig,
                              const std::vector<unsigned char>& vchPubKey, uint64_t nHashValueIn)
    : hash(hashIn), nHashValue(nHashValueIn), nSigSize((uint32_t)vchSig.size()), nSize((uint32_t)(vchSig.size() + vchPubKey.size())) {
    unsigned char* p = inlineBytes;
    if (nSize > kInlineBytes) {
        heapBytes.reset(new unsigned char[nSize]);
        p = heapBytes.get();
    }
    if (!vchSig.empty()) std::memcpy(p, vchSig.data(), vchSig.size());
    if (!vchPubKey.empty()) std::memcpy(p + vchSig.size(), vchPubKey.data(), vchPubKey.size());
}

bool CSignatureCache::Entry::Holds(const uint256& hashIn, const std::vector<unsigned char>& vchSig,
                                   const std::vector<unsigned char>& vchPubKey) const {
    if (hashIn != hash || vchSig.size() != nSigSize || vchSig.size() + vchPubKey.size() != nSize) return false;
    const unsigned char* p = Bytes();
    return std::equal(vchSig.begin(), vchSig.end(), p) && std::equal(vchPubKey.begin(), vchPubKey.end(), p + nSigSize);
}

CSignatureCache& GetSignatureCache() {
    // Built on first use (thread-safe since C++11) and destroyed at exit.
    static CSignatureCache signatureCache;
    return signatureCache;
}

size_t CSignatureCache::FindSlot(uint64_t nHash, const uint256& hash, const std::vector<unsigned char>& vchSig,
                                 const std::vector<unsigned char>& vchPubKey) const {
    if (vSlots.empty()) return vSlots.size();
    const size_t nMask = vSlots.size() - 1;
    const uint32_t nTag = Tag(nHash);
    // The array is never more than half full, so every run ends at an empty slot.
    for (size_t i = Home(nHash);; i = (i + 1) & nMask) {
        const Slot& slot = vSlots[i];
        if (slot.nEntry == 0) return vSlots.size();
        if (slot.nTag == nTag && vEntries[slot.nEntry - 1].Holds(hash, vchSig, vchPubKey)) return i;
    }
}

size_t CSignatureCache::SlotOfEntry(size_t nEntry) const {
    const size_t nMask = vSlots.size() - 1;
    size_t i = Home(vEntries[nEntry].nHashValue);
    while (vSlots[i].nEntry != nEntry + 1) i = (i + 1) & nMask;
    return i;
}

void CSignatureCache::PlaceInSlots(uint64_t nHash, size_t nEntry) {
    const size_t nMask = vSlots.size() - 1;
    size_t i = Home(nHash);
    while (vSlots[i].nEntry != 0) i = (i + 1) & nMask;
    vSlots[i].nTag = Tag(nHash);
    vSlots[i].nEntry = (uint32_t)(nEntry + 1);
}

void CSignatureCache::EraseSlot(size_t nSlot) {
    const size_t nMask = vSlots.size() - 1;
    size_t nHole = nSlot;
    for (size_t j = (nHole + 1) & nMask; vSlots[j].nEntry != 0; j = (j + 1) & nMask) {
        // The slot at j may fill the hole unless its home lies cyclically in (hole, j]:
        // moved before its home, its probe would never reach it.
        const size_t nHome = Home(vEntries[vSlots[j].nEntry - 1].nHashValue);
        const bool fHomeAfterHole = nHole <= j ? (nHole < nHome && nHome <= j) : (nHole < nHome || nHome <= j);
        if (fHomeAfterHole) continue;
        vSlots[nHole] = vSlots[j];
        nHole = j;
    }
    vSlots[nHole] = Slot();
}

void CSignatureCache::GrowSlots() {
    vSlots.assign(std::max<size_t>(64, vSlots.size() * 2), Slot());
    for (size_t n = 0; n < vEntries.size(); n++) PlaceInSlots(vEntries[n].nHashValue, n);
}

bool CSignatureCache::Get(const uint256& hash, const std::vector<unsigned char>& vchSig,
                          const std::vector<unsigned char>& pubKey) {
    const uint64_t nHash = hasher(hash, vchSig, pubKey);
    LOCK(cs_sigcache);
    return FindSlot(nHash, hash, vchSig, pubKey) < vSlots.size();
}

void CSignatureCache::Set(const uint256& hash, const std::vector<unsigned char>& vchSig,
                          const std::vector<unsigned char>& pubKey) {
    // Read each time so that the option can be changed while running (and in tests).
    static const std::string strMaxSizeArg("-maxsigcachesize");
    const int64_t nMaxCacheSize = GetArg(strMaxSizeArg, (int64_t)50000);
    if (nMaxCacheSize <= 0) return;

    const uint64_t nHash = hasher(hash, vchSig, pubKey);
    // Eviction is random, not by age, so that an attacker cannot predict which entries a
    // flood of signatures would push out. The random generator takes no lock of ours, so
    // drawing under this leaf lock is safe.
    LOCK(cs_sigcache);
    while ((int64_t)vEntries.size() > nMaxCacheSize) EvictOne();
    if (FindSlot(nHash, hash, vchSig, pubKey) < vSlots.size()) return;
    // A slot index fits 32 bits; a cache that would need more stays as it is.
    const size_t nMaxEntries = 0x7fffffff;
    if (vEntries.size() >= nMaxEntries) return;
    if ((vEntries.size() + 1) * 2 > vSlots.size()) GrowSlots();
    // Never past the bound (the evictions above keep the size below it): room beyond it
    // would stay unused. The first reservation takes room for the default bound at once,
    // so that filling the cache moves no entry; the system hands out the pages of that
    // room only as entries reach them. Past it, the room doubles.
    if (vEntries.size() == vEntries.capacity()) {
        const size_t nBound = (size_t)std::min<int64_t>(nMaxCacheSize + 1, (int64_t)nMaxEntries);
        const size_t nFirstRoom = 65536;
        vEntries.reserve(std::min(std::max(nFirstRoom, 2 * vEntries.size()), nBound));
    }
    vEntries.emplace_back(hash, vchSig, pubKey, nHash);
    PlaceInSlots(nHash, vEntries.size() - 1);
}

void CSignatureCache::EvictOne() {
    const size_t nVictim = (size_t)(NextEvictionRandom() % vEntries.size());
    EraseSlot(SlotOfEntry(nVictim));
    const size_t nLast = vEntries.size() - 1;
    if (nVictim != nLast) {
        // The last entry takes the victim's place; its slot follows it.
        vSlots[SlotOfEntry(nLast)].nEntry = (uint32_t)(nVictim + 1);
        vEntries[nVictim] = std::move(vEntries[nLast]);
    }
    vEntries.pop_back();
}

uint64_t CSignatureCache::NextEvictionRandom() {
    if (nEvictionBytesUsed + 8 > sizeof(evictionBytes)) {
        GetRandBytes(evictionBytes, sizeof(evictionBytes));
        nEvictionBytesUsed = 0;
    }
    uint64_t n;
    std::memcpy(&n, evictionBytes + nEvictionBytesUsed, 8);
    nEvictionBytesUsed += 8;
    return n;
}

size_t CSignatureCache::size() {
    LOCK(cs_sigcache);
    return vEntries.size();
}

void CSignatureCache::clear() {
    LOCK(cs_sigcache);
    vEntries.clear();
    std::fill(vSlots.begin(), vSlots.end(), Slot());
}

namespace {
thread_local SignatureDeferral* pThreadDeferral = nullptr;
}

SignatureDeferral* GetThreadSignatureDeferral() { return pThreadDeferral; }
void SetThreadSignatureDeferral(SignatureDeferral* pDeferral) { pThreadDeferral = pDeferral; }

bool CheckSig(const std::vector<unsigned char>& vchSigWithType, const std::vector<unsigned char>& vchPubKey,
              const CScript& scriptCode, const CTransaction& txTo, unsigned int nIn, int nHashType) {
    if (vchSigWithType.empty()) return false;
    if (nHashType == 0)
        nHashType = vchSigWithType.back();
    else if (nHashType != vchSigWithType.back())
        return false;
    std::vector<unsigned char> vchSig(vchSigWithType.begin(), vchSigWithType.end() - 1);

    const uint256 sighash = SignatureHash(scriptCode, txTo, nIn, nHashType);

    CSignatureCache& signatureCache = GetSignatureCache();
    if (signatureCache.Get(sighash, vchSig, vchPubKey)) return true;

    if (SignatureDeferral* pDeferral = GetThreadSignatureDeferral()) {
        pDeferral->Defer(DeferredSignatureCheck{sighash, std::move(vchSig), vchPubKey});
        return true;
    }

    if (!VerifyWithPubKeyBytes(vchPubKey, sighash, vchSig)) return false;

    signatureCache.Set(sighash, vchSig, vchPubKey);
    return true;
}
