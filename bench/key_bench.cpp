// Signature verification, the hot path of block validation: CKey::Verify next to the raw
// libsecp256k1 and OpenSSL calls it stands between. The raw OpenSSL reference uses the
// 1.0-style EC_KEY calls, deprecated in OpenSSL 3.
#define OPENSSL_SUPPRESS_DEPRECATED

#include <benchmark/benchmark.h>

#include <vector>

#include <openssl/ec.h>
#include <openssl/ecdsa.h>
#include <openssl/obj_mac.h>
#include <secp256k1.h>

#include "crypto/key.h"
#include "crypto/secp256k1_verify.h"

namespace {

struct SignedHash {
    CKey key;
    CPubKey pubkey;
    uint256 hash;
    std::vector<unsigned char> sig;

    SignedHash() : hash(0x1234567890abcdefULL) {
        key.MakeNewKey(true);
        pubkey = key.GetPubKey();
        key.Sign(hash, sig);
    }
};

void BM_CKeyVerify(benchmark::State& state) {
    SignedHash s;
    CKey verifier;
    verifier.SetPubKey(s.pubkey);
    for (auto _ : state) benchmark::DoNotOptimize(verifier.Verify(s.hash, s.sig));
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_CKeyVerify);

// What a script signature check used to do: a fresh key from the 33 bytes, then one check.
void BM_CKeySetPubKeyAndVerify(benchmark::State& state) {
    SignedHash s;
    for (auto _ : state) {
        CKey verifier;
        verifier.SetPubKey(s.pubkey);
        benchmark::DoNotOptimize(verifier.Verify(s.hash, s.sig));
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_CKeySetPubKeyAndVerify);

// What a script signature check does now: straight from the key's bytes, no key object.
void BM_PubKeyBytesVerify(benchmark::State& state) {
    SignedHash s;
    for (auto _ : state) benchmark::DoNotOptimize(s.pubkey.Verify(s.hash, s.sig));
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_PubKeyBytesVerify);

// Parsing a compressed key on OpenSSL costs a square root; this shows its share above.
void BM_CKeySetPubKey(benchmark::State& state) {
    SignedHash s;
    for (auto _ : state) {
        CKey verifier;
        benchmark::DoNotOptimize(verifier.SetPubKey(s.pubkey));
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_CKeySetPubKey);

// The library alone: DER parse, normalisation and verification against a parsed key.
void BM_Secp256k1RawVerify(benchmark::State& state) {
    SignedHash s;
    const secp256k1_context* ctx = secp256k1_verify::VerifyContext();
    secp256k1_pubkey pubkey;
    if (!secp256k1_ec_pubkey_parse(ctx, &pubkey, s.pubkey.begin(), s.pubkey.size())) {
        state.SkipWithError("public key does not parse");
        return;
    }
    for (auto _ : state) {
        secp256k1_ecdsa_signature sig;
        secp256k1_ecdsa_signature_parse_der(ctx, &sig, s.sig.data(), s.sig.size());
        secp256k1_ecdsa_signature_normalize(ctx, &sig, &sig);
        benchmark::DoNotOptimize(secp256k1_ecdsa_verify(ctx, &sig, s.hash.begin(), &pubkey));
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_Secp256k1RawVerify);

void BM_OpenSSLRawVerify(benchmark::State& state) {
    SignedHash s;
    EC_KEY* key = EC_KEY_new_by_curve_name(NID_secp256k1);
    const unsigned char* p = s.pubkey.begin();
    o2i_ECPublicKey(&key, &p, (long)s.pubkey.size());
    for (auto _ : state)
        benchmark::DoNotOptimize(ECDSA_verify(0, s.hash.begin(), 32, s.sig.data(), (int)s.sig.size(), key));
    state.SetItemsProcessed(state.iterations());
    EC_KEY_free(key);
}
BENCHMARK(BM_OpenSSLRawVerify);

}  // namespace
