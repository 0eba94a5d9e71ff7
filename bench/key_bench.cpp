// Signature verification, the hot path of block validation: CKey::Verify next to the raw
// libsecp256k1 and OpenSSL calls it stands between. Rounds are BENCH_ROUNDS repetitions
// (3 by default), reported as their median with min and max. The raw OpenSSL reference uses the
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
#include "spread.h"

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
BENCHMARK(BM_CKeyVerify)->Apply(bench_spread::MedianOfRounds);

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
BENCHMARK(BM_CKeySetPubKeyAndVerify)->Apply(bench_spread::MedianOfRounds);

// Keys as a block's inputs bring them: every check a key of its own, met once in a while,
// so that the thread's table of recently parsed keys (a few dozen) never holds it.
const std::vector<SignedHash>& ManyKeys() {
    static const std::vector<SignedHash> v(1024);
    return v;
}

// What a script signature check does now: straight from the key's bytes, no key object,
// each check with another key (the key parsed each time, as in a block of ordinary spends).
void BM_PubKeyBytesVerify(benchmark::State& state) {
    const std::vector<SignedHash>& v = ManyKeys();
    size_t n = 0;
    for (auto _ : state) {
        const SignedHash& s = v[n];
        benchmark::DoNotOptimize(s.pubkey.Verify(s.hash, s.sig));
        if (++n == v.size()) n = 0;
    }
    state.SetItemsProcessed(state.iterations());
    state.counters["keys"] = (double)v.size();
}
BENCHMARK(BM_PubKeyBytesVerify)->Apply(bench_spread::MedianOfRounds);

// The same check of one key again and again: the parsed key comes from the thread's table,
// as when a pooled transaction's inputs are checked again in its block.
void BM_PubKeyBytesVerifyRememberedKey(benchmark::State& state) {
    SignedHash s;
    for (auto _ : state) benchmark::DoNotOptimize(s.pubkey.Verify(s.hash, s.sig));
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_PubKeyBytesVerifyRememberedKey)->Apply(bench_spread::MedianOfRounds);

// Parsing a compressed key on OpenSSL costs a square root; this shows its share above.
void BM_CKeySetPubKey(benchmark::State& state) {
    SignedHash s;
    for (auto _ : state) {
        CKey verifier;
        benchmark::DoNotOptimize(verifier.SetPubKey(s.pubkey));
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_CKeySetPubKey)->Apply(bench_spread::MedianOfRounds);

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
BENCHMARK(BM_Secp256k1RawVerify)->Apply(bench_spread::MedianOfRounds);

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
BENCHMARK(BM_OpenSSLRawVerify)->Apply(bench_spread::MedianOfRounds);

}  // namespace
