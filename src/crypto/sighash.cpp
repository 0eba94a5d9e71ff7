#include "crypto/sighash.h"

#include <algorithm>
#include <cstring>
#include <utility>

#include "chain/transaction.h"
#include "crypto/key.h"
#include "support/hash.h"
#include "support/logging.h"
#include "support/options.h"
#include "support/random.h"

uint256 SignatureHash(CScript scriptCode, const CTransaction& txTo, unsigned int nIn, int nHashType) {
    if (nIn >= txTo.vin.size()) {
        OutputDebugStringF("ERROR: SignatureHash() : nIn=%d out of range\n", nIn);
        return 1;
    }
    // A code separator cannot be signed over: it marks where signed code starts.
    scriptCode.FindAndDelete(CScript(OP_CODESEPARATOR));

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
        // verify, so this stays a result rather than an error.
        if (nIn >= txTmp.vout.size()) {
            OutputDebugStringF("ERROR: SignatureHash() : nOut=%d out of range\n", nIn);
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

CSignatureCache::CSignatureCache() : hasher(NewHasher()), setValid(0, hasher) {}

size_t CSignatureCache::EntryHasher::Mix(const uint256& hash, const unsigned char* pSig, size_t nSig,
                                         const unsigned char* pKey, size_t nKey) const {
    // The signature hash is already uniform; the secret keys the bucket choice, and the
    // tails of signature and key (the S value, the key's last bytes) part the many
    // signatures one message may have.
    const uint64_t kMul = 0x9e3779b97f4a7c15ull;
    auto tail = [](const unsigned char* p, size_t n) {
        uint64_t w = 0;
        const size_t nTake = std::min<size_t>(n, 8);
        if (nTake != 0) std::memcpy(&w, p + n - nTake, nTake);
        return w;
    };
    uint64_t words[4];
    std::memcpy(words, hash.begin(), sizeof(words));
    uint64_t h = k0;
    for (uint64_t w : words) {
        h = (h ^ w) * kMul;
        h ^= h >> 29;
    }
    h = (h ^ tail(pSig, nSig) ^ ((uint64_t)nSig << 56)) * kMul;
    h ^= h >> 31;
    h = (h ^ tail(pKey, nKey) ^ k1) * kMul;
    h ^= h >> 32;
    return (size_t)h;
}

CSignatureCache::Entry::Entry(const uint256& hashIn, const std::vector<unsigned char>& vchSig,
                              const std::vector<unsigned char>& vchPubKey, size_t nHashValueIn)
    : hash(hashIn), nHashValue(nHashValueIn), nSigSize((uint32_t)vchSig.size()), nSize((uint32_t)(vchSig.size() + vchPubKey.size())) {
    unsigned char* p = inlineBytes;
    if (nSize > kInlineBytes) {
        heapBytes.reset(new unsigned char[nSize]);
        p = heapBytes.get();
    }
    if (!vchSig.empty()) std::memcpy(p, vchSig.data(), vchSig.size());
    if (!vchPubKey.empty()) std::memcpy(p + vchSig.size(), vchPubKey.data(), vchPubKey.size());
}

size_t CSignatureCache::EntryHasher::operator()(const Entry& e) const { return e.nHashValue; }

size_t CSignatureCache::EntryHasher::operator()(const Probe& p) const {
    return Mix(p.hash, p.vchSig.data(), p.vchSig.size(), p.vchPubKey.data(), p.vchPubKey.size());
}

bool CSignatureCache::EntryEqual::operator()(const Entry& a, const Entry& b) const {
    return a.hash == b.hash && a.nSigSize == b.nSigSize && a.nSize == b.nSize &&
           std::memcmp(a.Bytes(), b.Bytes(), a.nSize) == 0;
}

bool CSignatureCache::EntryEqual::operator()(const Probe& a, const Entry& b) const {
    if (a.hash != b.hash || a.vchSig.size() != b.nSigSize) return false;
    if (a.vchSig.size() + a.vchPubKey.size() != b.nSize) return false;
    const unsigned char* p = b.Bytes();
    return std::equal(a.vchSig.begin(), a.vchSig.end(), p) &&
           std::equal(a.vchPubKey.begin(), a.vchPubKey.end(), p + b.nSigSize);
}

CSignatureCache& GetSignatureCache() {
    // Built on first use (thread-safe since C++11) and destroyed at exit.
    static CSignatureCache signatureCache;
    return signatureCache;
}

bool CSignatureCache::Get(const uint256& hash, const std::vector<unsigned char>& vchSig,
                          const std::vector<unsigned char>& pubKey) {
    const Probe probe{hash, vchSig, pubKey};
    LOCK(cs_sigcache);
    return setValid.find(probe) != setValid.end();
}

void CSignatureCache::Set(const uint256& hash, const std::vector<unsigned char>& vchSig,
                          const std::vector<unsigned char>& pubKey) {
    // Read each time so that the option can be changed while running (and in tests).
    static const std::string strMaxSizeArg("-maxsigcachesize");
    const int64_t nMaxCacheSize = GetArg(strMaxSizeArg, (int64_t)50000);
    if (nMaxCacheSize <= 0) return;

    Entry entry(hash, vchSig, pubKey, hasher(Probe{hash, vchSig, pubKey}));

    // Eviction is random, not by age, so that an attacker cannot predict which entries a
    // flood of signatures would push out. The random generator takes no lock of ours, so
    // drawing under this leaf lock is safe.
    LOCK(cs_sigcache);
    while ((int64_t)setValid.size() > nMaxCacheSize) EvictOne();
    setValid.insert(std::move(entry));
}

void CSignatureCache::EvictOne() {
    const size_t nBuckets = setValid.bucket_count();
    size_t nBucket = (size_t)(NextEvictionRandom() % nBuckets);
    // An empty bucket is told by its first node alone; counting a bucket walks all of them.
    while (setValid.begin(nBucket) == setValid.end(nBucket)) nBucket = (nBucket + 1) % nBuckets;
    setValid.erase(setValid.find(*setValid.begin(nBucket)));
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
    return setValid.size();
}

void CSignatureCache::clear() {
    LOCK(cs_sigcache);
    setValid.clear();
}

namespace {
thread_local SignatureDeferral* pThreadDeferral = nullptr;
}

SignatureDeferral* GetThreadSignatureDeferral() { return pThreadDeferral; }
void SetThreadSignatureDeferral(SignatureDeferral* pDeferral) { pThreadDeferral = pDeferral; }

bool CheckSig(std::vector<unsigned char> vchSig, std::vector<unsigned char> vchPubKey,
              CScript scriptCode, const CTransaction& txTo, unsigned int nIn, int nHashType) {
    if (vchSig.empty()) return false;
    if (nHashType == 0)
        nHashType = vchSig.back();
    else if (nHashType != vchSig.back())
        return false;
    vchSig.pop_back();

    const uint256 sighash = SignatureHash(scriptCode, txTo, nIn, nHashType);

    CSignatureCache& signatureCache = GetSignatureCache();
    if (signatureCache.Get(sighash, vchSig, vchPubKey)) return true;

    if (SignatureDeferral* pDeferral = GetThreadSignatureDeferral()) {
        pDeferral->Defer(DeferredSignatureCheck{sighash, std::move(vchSig), std::move(vchPubKey)});
        return true;
    }

    if (!VerifyWithPubKeyBytes(vchPubKey, sighash, vchSig)) return false;

    signatureCache.Set(sighash, vchSig, vchPubKey);
    return true;
}
