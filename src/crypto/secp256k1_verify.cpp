#include "crypto/secp256k1_verify.h"

#include <cstdint>
#include <cstring>

namespace secp256k1_verify {

const secp256k1_context* VerifyContext() {
    // Created once, thread-safely, and kept until exit: verification may still run
    // from static destructors, and the context holds no secret to wipe.
    static const secp256k1_context* const ctx = secp256k1_context_create(SECP256K1_CONTEXT_NONE);
    return ctx;
}

bool ParsePubKey(const unsigned char* data, size_t len, secp256k1_pubkey& out) {
    // The library treats a null pointer as a caller bug and aborts, so sizes it cannot
    // accept (the empty key among them) are refused here first.
    if (len != 33 && len != 65) return false;
    return secp256k1_ec_pubkey_parse(VerifyContext(), &out, data, len) == 1;
}

namespace {

// Direct-mapped: a key has one slot, chosen by bytes of its x coordinate. Per thread, so no
// lock; some 4 KB each.
struct RememberedKey {
    unsigned char nLen = 0;  // 0: empty
    unsigned char bytes[65];
    secp256k1_pubkey parsed;
};
constexpr size_t kRememberedKeys = 32;

size_t RememberedSlot(const unsigned char* data) {
    uint64_t x;
    std::memcpy(&x, data + 1, sizeof(x));
    return (size_t)((x * 0x9e3779b97f4a7c15ull) >> 59) & (kRememberedKeys - 1);
}

}  // namespace

bool ParsePubKeyRemembered(const unsigned char* data, size_t len, secp256k1_pubkey& out) {
    if (len != 33 && len != 65) return false;
    thread_local RememberedKey remembered[kRememberedKeys];
    RememberedKey& slot = remembered[RememberedSlot(data)];
    if (slot.nLen == len && std::memcmp(slot.bytes, data, len) == 0) {
        out = slot.parsed;
        return true;
    }
    if (!ParsePubKey(data, len, out)) return false;
    slot.nLen = (unsigned char)len;
    std::memcpy(slot.bytes, data, len);
    slot.parsed = out;
    return true;
}

namespace {

// A DER length at p[pos]. OpenSSL's decoder takes 1-, 2- and 3-byte length forms, but it
// then re-encodes the signature and refuses any difference, so only the minimal form of
// each length survives: short form below 0x80, 0x81 for 0x80..0xff, 0x82 above.
bool ReadLength(const unsigned char* p, size_t end, size_t& pos, size_t& value) {
    if (pos >= end) return false;
    const unsigned char first = p[pos++];
    if (first < 0x80) {
        value = first;
        return true;
    }
    if (first == 0x81) {
        if (pos >= end) return false;
        value = p[pos++];
        return value >= 0x80;
    }
    if (first == 0x82) {
        if (end - pos < 2) return false;
        value = (size_t(p[pos]) << 8) | p[pos + 1];
        pos += 2;
        return value > 0xff;
    }
    return false;
}

// A DER INTEGER at p[pos], written right-aligned into out32. The content must be the
// minimal two's-complement form of a non-negative number. A value of more than 32
// significant bytes is refused: it is above the group order, which verification refuses.
bool ReadInteger(const unsigned char* p, size_t end, size_t& pos, unsigned char* out32) {
    if (pos >= end || p[pos++] != 0x02) return false;
    size_t len = 0;
    if (!ReadLength(p, end, pos, len)) return false;
    if (len == 0 || len > end - pos) return false;
    const unsigned char* content = p + pos;
    pos += len;
    if (content[0] & 0x80) return false;                                   // negative
    if (len > 1 && content[0] == 0 && !(content[1] & 0x80)) return false;  // padded
    if (content[0] == 0 && len > 1) {
        ++content;
        --len;
    }
    if (len > 32) return false;
    std::memset(out32, 0, 32);
    std::memcpy(out32 + 32 - len, content, len);
    return true;
}

}  // namespace

bool ParseDERSignature(const unsigned char* sig, size_t len, secp256k1_ecdsa_signature& out) {
    size_t pos = 0;
    if (len == 0 || sig[pos++] != 0x30) return false;
    size_t seqLen = 0;
    if (!ReadLength(sig, len, pos, seqLen)) return false;
    // The sequence must end exactly where the input does: OpenSSL compares its own
    // re-encoding with the whole input, so trailing bytes make the signature invalid.
    if (seqLen != len - pos) return false;
    unsigned char compact[64];
    if (!ReadInteger(sig, len, pos, compact)) return false;
    if (!ReadInteger(sig, len, pos, compact + 32)) return false;
    if (pos != len) return false;
    // Refuses r or s >= n; zero parses and is refused by the verification itself.
    if (!secp256k1_ecdsa_signature_parse_compact(VerifyContext(), &out, compact)) return false;
    // OpenSSL accepts (r, n - s) as readily as (r, s); libsecp256k1 only the lower one.
    secp256k1_ecdsa_signature_normalize(VerifyContext(), &out, &out);
    return true;
}

bool VerifyDER(const secp256k1_pubkey& pubkey, const unsigned char* hash32,
               const unsigned char* sig, size_t siglen) {
    secp256k1_ecdsa_signature parsed;
    if (!ParseDERSignature(sig, siglen, parsed)) return false;
    return secp256k1_ecdsa_verify(VerifyContext(), &parsed, hash32, &pubkey) == 1;
}

bool VerifyDER(const unsigned char* pubkey, size_t pubkeylen, const unsigned char* hash32,
               const unsigned char* sig, size_t siglen) {
    secp256k1_pubkey parsed;
    if (!ParsePubKey(pubkey, pubkeylen, parsed)) return false;
    return VerifyDER(parsed, hash32, sig, siglen);
}

}  // namespace secp256k1_verify
