#include "chain/targets.h"

#include <algorithm>
#include <bit>
#include <cassert>
#include <cstdint>
#include <cstring>

#include "chain/chainstate.h"
#include "primitives/block.h"
#include "support/logging.h"
#include "support/timedata.h"

namespace {

const CBigNum& TargetLimit(bool fProofOfStake) {
    return fProofOfStake ? bnProofOfStakeLimit : bnProofOfWorkLimit;
}

// A limit's 256-bit and compact forms, made again only when the limit changes (the test
// network sets others): every block header is checked and retargeted against one.
struct LimitForms {
    uint256 value;
    unsigned int nCompact;
};

const LimitForms& FormsOf(const CBigNum& bnLimit) {
    struct Cached {
        const CBigNum* pbnLimit = nullptr;
        CBigNum bnSeen;
        LimitForms forms{};
    };
    thread_local Cached cached[2];
    Cached& c = cached[&bnLimit == &bnProofOfStakeLimit ? 1 : 0];
    if (c.pbnLimit != &bnLimit || c.bnSeen != bnLimit) {
        c.pbnLimit = &bnLimit;
        c.bnSeen = bnLimit;
        c.forms.value = bnLimit.getuint256();
        c.forms.nCompact = bnLimit.GetCompact();
    }
    return c.forms;
}

// The target of a compact form as eight little-endian words, read as CBigNum::SetCompact
// reads it (size byte, three mantissa bytes, the top mantissa bit a sign); false for a
// target that is zero, negative, or 2^256 or more, all of which earn no trust.
bool CompactTargetWords(unsigned int nCompact, uint32_t words[8]) {
    const unsigned int nSize = nCompact >> 24;
    unsigned char mantissa[3] = {(unsigned char)(nCompact >> 16), (unsigned char)(nCompact >> 8),
                                 (unsigned char)nCompact};
    if (nSize == 0 || (mantissa[0] & 0x80)) return false;
    // Big-endian magnitude: the first min(nSize, 3) mantissa bytes, then nSize - 3 zeros.
    unsigned char bytes[32] = {};  // little-endian
    for (unsigned int i = 0; i < std::min(nSize, 3u); i++) {
        if (mantissa[i] == 0) continue;
        const unsigned int nPos = nSize - 1 - i;  // byte position from the least significant
        if (nPos >= 32) return false;
        bytes[nPos] = mantissa[i];
    }
    std::memcpy(words, bytes, sizeof(bytes));
    for (int i = 0; i < 8; i++)
        if (words[i]) return true;
    return false;
}

int LeadingZeros(uint32_t x) { return x ? std::countl_zero(x) : 32; }

// quotient[0..m) = floor(numerator[0..m) / divisor[0..8)) in 32-bit little-endian words,
// long division with normalised trial quotients; divisor is not zero and m is 8 to 10.
void DivideWords(const uint32_t* numerator, int m, const uint32_t divisor[8], uint32_t* quotient) {
    assert(m >= 8 && m <= 10);
    const uint64_t kBase = 1ULL << 32;
    int n = 8;
    while (n > 1 && divisor[n - 1] == 0) n--;
    for (int j = 0; j < m; j++) quotient[j] = 0;
    if (n == 1) {
        uint64_t rem = 0;
        for (int j = m - 1; j >= 0; j--) {
            const uint64_t cur = (rem << 32) | numerator[j];
            quotient[j] = (uint32_t)(cur / divisor[0]);
            rem = cur - (uint64_t)quotient[j] * divisor[0];
        }
        return;
    }
    const int s = LeadingZeros(divisor[n - 1]);
    uint32_t vn[8];
    uint32_t un[11];
    for (int i = n - 1; i > 0; i--)
        vn[i] = (uint32_t)(((uint64_t)divisor[i] << s) | ((uint64_t)divisor[i - 1] >> (32 - s)));
    vn[0] = divisor[0] << s;
    un[m] = (uint32_t)((uint64_t)numerator[m - 1] >> (32 - s));
    for (int i = m - 1; i > 0; i--)
        un[i] = (uint32_t)(((uint64_t)numerator[i] << s) | ((uint64_t)numerator[i - 1] >> (32 - s)));
    un[0] = numerator[0] << s;
    for (int j = m - n; j >= 0; j--) {
        const uint64_t top = ((uint64_t)un[j + n] << 32) | un[j + n - 1];
        uint64_t qhat = top / vn[n - 1];
        uint64_t rhat = top - qhat * vn[n - 1];
        while (qhat >= kBase || qhat * vn[n - 2] > ((rhat << 32) | un[j + n - 2])) {
            qhat--;
            rhat += vn[n - 1];
            if (rhat >= kBase) break;
        }
        // Multiply and subtract; a borrow out of the top word means qhat was one too big.
        int64_t borrow = 0;
        int64_t t = 0;
        for (int i = 0; i < n; i++) {
            const uint64_t p = qhat * vn[i];
            t = (int64_t)un[i + j] - borrow - (int64_t)(p & 0xFFFFFFFFULL);
            un[i + j] = (uint32_t)t;
            borrow = (int64_t)(p >> 32) - (t >> 32);
        }
        t = (int64_t)un[j + n] - borrow;
        un[j + n] = (uint32_t)t;
        quotient[j] = (uint32_t)qhat;
        if (t < 0) {
            quotient[j]--;
            uint64_t carry = 0;
            for (int i = 0; i < n; i++) {
                const uint64_t sum = (uint64_t)un[i + j] + vn[i] + carry;
                un[i + j] = (uint32_t)sum;
                carry = sum >> 32;
            }
            un[j + n] += (uint32_t)carry;
        }
    }
}

// The compact form CBigNum::GetCompact gives a positive number of nWords little-endian words:
// its byte count (a leading zero byte when the top bit is set) and its first three bytes.
unsigned int CompactOfWords(const uint32_t* words, size_t nWords) {
    unsigned char le[40];
    assert(nWords * 4 <= sizeof(le));
    std::memcpy(le, words, nWords * 4);
    size_t n = nWords * 4;
    while (n > 0 && le[n - 1] == 0) n--;
    if (n == 0) return 0;
    const bool fPad = (le[n - 1] & 0x80) != 0;
    const unsigned int nSize = (unsigned int)n + (fPad ? 1 : 0);
    // The i-th byte of the big-endian form, counting the pad.
    auto byteAt = [&](unsigned int i) -> unsigned int {
        if (fPad) return i == 0 ? 0 : le[n - i];
        return le[n - 1 - i];
    };
    unsigned int nCompact = nSize << 24;
    for (unsigned int i = 0; i < 3 && i < nSize; i++) nCompact |= byteAt(i) << (16 - 8 * i);
    return nCompact;
}

// The target of nBits times nMul over nDiv, truncated, as big numbers give it: its compact
// form in *pnCompact, and whether it is not positive or above the limit (then the limit
// replaces it). Worked out in fixed width when nBits is a positive target below 2^256 (the
// only kind a valid chain has) and nMul is not negative and nDiv positive; anything else
// goes through big numbers.
bool ScaledTargetOutOfRange(unsigned int nBits, int64_t nMul, int64_t nDiv, const CBigNum& bnLimit,
                            unsigned int* pnCompact) {
    uint32_t target[8];
    if (nMul < 0 || nDiv <= 0 || !CompactTargetWords(nBits, target)) {
        CBigNum bnNew;
        bnNew.SetCompact(nBits);
        bnNew *= CBigNum((long long)nMul);
        bnNew /= CBigNum((long long)nDiv);
        *pnCompact = bnNew.GetCompact();
        return bnNew <= CBigNum(0) || bnNew > bnLimit;
    }
    const uint64_t nMultiplier = (uint64_t)nMul;
    const uint32_t mul[2] = {(uint32_t)nMultiplier, (uint32_t)(nMultiplier >> 32)};
    uint32_t product[10] = {};
    for (int i = 0; i < 8; i++) {
        uint64_t carry = 0;
        for (int j = 0; j < 2; j++) {
            const uint64_t cur = (uint64_t)target[i] * mul[j] + product[i + j] + carry;
            product[i + j] = (uint32_t)cur;
            carry = cur >> 32;
        }
        product[i + 2] = (uint32_t)carry;  // the row's top word: no earlier row reached it
    }
    const uint64_t nDivisor = (uint64_t)nDiv;
    const uint32_t divisor[8] = {(uint32_t)nDivisor, (uint32_t)(nDivisor >> 32), 0, 0, 0, 0, 0, 0};
    uint32_t quotient[10];
    DivideWords(product, 10, divisor, quotient);
    *pnCompact = CompactOfWords(quotient, 10);

    bool fZero = true;
    for (uint32_t w : quotient) fZero = fZero && w == 0;
    if (fZero || quotient[8] != 0 || quotient[9] != 0) return true;
    uint256 scaled;
    std::memcpy(scaled.begin(), quotient, 32);
    return scaled > FormsOf(bnLimit).value;
}

}  // namespace

const CBlockIndex* GetLastBlockIndex(const CBlockIndex* pindex, bool fProofOfStake) {
    while (pindex && pindex->pprev && pindex->IsStakeBlock() != fProofOfStake)
        pindex = pindex->pprev;
    return pindex;
}

unsigned int GetNextTargetRequired(const CBlockIndex* pindexLast, bool fProofOfStake) {
    const CBigNum& bnTargetLimit = TargetLimit(fProofOfStake);
    if (pindexLast == nullptr) return bnTargetLimit.GetCompact();

    // The first block of a kind (nothing of that kind but possibly the genesis block
    // before it) gets the limit; the rule is chosen by the last block of the same kind.
    const CBlockIndex* pindex = GetLastBlockIndex(pindexLast, fProofOfStake);
    if (pindex->pprev == nullptr) return bnTargetLimit.GetCompact();

    if (pindex->nHeight >= nTargetRuleV2Height)
        return GetNextTargetRequiredV2(pindexLast, fProofOfStake);
    return GetNextTargetRequiredV1(pindexLast, fProofOfStake);
}

unsigned int GetNextTargetRequiredV1(const CBlockIndex* pindexLast, bool fProofOfStake) {
    const CBigNum& bnTargetLimit = TargetLimit(fProofOfStake);
    if (pindexLast == nullptr) return bnTargetLimit.GetCompact();

    const CBlockIndex* pindexPrev = GetLastBlockIndex(pindexLast, fProofOfStake);
    if (pindexPrev->pprev == nullptr) return bnTargetLimit.GetCompact();
    const CBlockIndex* pindexPrevPrev = GetLastBlockIndex(pindexPrev->pprev, fProofOfStake);
    if (pindexPrevPrev->pprev == nullptr) return bnTargetLimit.GetCompact();

    int64_t nActualSpacing = pindexPrev->BlockTime() - pindexPrevPrev->BlockTime();
    if (nActualSpacing < 0) nActualSpacing = nTargetSpacing;

    // An exponential moving toward the target spacing over nInterval blocks.
    const int64_t nSpacing = nTargetSpacing;
    unsigned int nNewBits = 0;
    if (ScaledTargetOutOfRange(pindexPrev->nBits, (nInterval - 1) * nSpacing + 2 * nActualSpacing,
                               (nInterval + 1) * nSpacing, bnTargetLimit, &nNewBits))
        return FormsOf(bnTargetLimit).nCompact;
    return nNewBits;
}

unsigned int GetNextTargetRequiredV2(const CBlockIndex* pindexLast, bool fProofOfStake) {
    const CBigNum& bnTargetLimit = TargetLimit(fProofOfStake);
    if (pindexLast == nullptr) return bnTargetLimit.GetCompact();

    const CBlockIndex* pindexPrev = GetLastBlockIndex(pindexLast, fProofOfStake);
    const CBlockIndex* pindexPrevPrev =
        pindexPrev->pprev ? GetLastBlockIndex(pindexPrev->pprev, fProofOfStake) : pindexPrev;

    // Blocks of both kinds together come every nTargetSpacing, so each kind aims at twice
    // that. The observed spacing moves the target only a quarter of the way, and a clamp
    // keeps one odd timestamp from swinging it by more than -25% / +50%.
    const unsigned int nTargetTemp = nTargetSpacing * 2;
    const int64_t nTarget = nTargetTemp;
    int64_t nSpacing =
        nTarget + (pindexPrev->BlockTime() - nTarget - pindexPrevPrev->BlockTime()) / 4;
    const int64_t nMinSpacing = (int64_t)(nTargetTemp * 75 / 100);
    const int64_t nMaxSpacing = (int64_t)(nTargetTemp * 150 / 100);
    if (nSpacing < nMinSpacing) nSpacing = nMinSpacing;
    if (nSpacing >= nMaxSpacing) nSpacing = nMaxSpacing;

    unsigned int nNewBits = 0;
    if (ScaledTargetOutOfRange(pindexPrev->nBits, nSpacing, nTarget, bnTargetLimit, &nNewBits)) {
        const unsigned int nLimitBits = FormsOf(bnTargetLimit).nCompact;
        OutputDebugStringF("bnNew: %08X > bnTargetLimit: %08X, resetting\n", nNewBits, nLimitBits);
        return nLimitBits;
    }
    return nNewBits;
}

unsigned int ComputeMaxBits(CBigNum bnTargetLimit, unsigned int nBase, int64_t nTime) {
    CBigNum bnResult;
    bnResult.SetCompact(nBase);
    bnResult *= CBigNum(2);
    while (nTime > 0 && bnResult < bnTargetLimit) {
        bnResult *= CBigNum(2);
        nTime -= 60 * 60;
    }
    if (bnResult > bnTargetLimit) bnResult = bnTargetLimit;
    return bnResult.GetCompact();
}

unsigned int ComputeMinWork(unsigned int nBase, int64_t nTime) {
    return ComputeMaxBits(bnProofOfWorkLimit, nBase, nTime);
}

unsigned int ComputeMinStake(unsigned int nBase, int64_t nTime, unsigned int /*nBlockTime*/) {
    return ComputeMaxBits(bnProofOfStakeLimit, nBase, nTime);
}

bool CheckProofOfWork(uint256 hash, unsigned int nBits) {
    // In fixed width, as the trust is: every block header passes through here. A target that
    // is not positive or does not fit 256 bits is above any limit, as with big numbers.
    uint32_t words[8];
    uint256 target;
    const bool fInRange = CompactTargetWords(nBits, words);
    if (fInRange) std::memcpy(target.begin(), words, sizeof(words));

    // The proof-of-work limit holds whatever kind of block the caller checks.
    if (!fInRange || target > FormsOf(bnProofOfWorkLimit).value)
        return error("CheckProofOfWork() : nBits below minimum work");

    if (hash > target) return error("CheckProofOfWork() : hash doesn't match nBits");
    return true;
}

uint256 CBlockIndex::GetBlockTrust() const {
    // The expected number of hashes needed to meet the target, 2^256 / (target + 1); both
    // kinds count alike. Worked out in fixed width: the load sums it for every entry.
    uint32_t target[8];
    if (!CompactTargetWords(nBits, target)) return 0;
    uint32_t divisor[8];
    std::memcpy(divisor, target, sizeof(divisor));
    for (int i = 0; i < 8 && ++divisor[i] == 0; i++) {
    }
    uint32_t twoTo256[9] = {0, 0, 0, 0, 0, 0, 0, 0, 1};
    uint32_t quotient[9];
    DivideWords(twoTo256, 9, divisor, quotient);
    // A target of at least 1 makes the quotient at most 2^255: the ninth word is zero.
    uint256 trust;
    std::memcpy(trust.begin(), quotient, 32);
    return trust;
}

void CBlock::UpdateTime(const CBlockIndex* /*pindexPrev*/) {
    nTime = (uint32_t)std::max(BlockTime(), GetAdjustedTime());
}
