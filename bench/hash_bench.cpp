// Small hashes, the bulk of the chain's hashing (80-byte headers, 64-byte merkle nodes,
// 33-byte keys): Hash256 beside the cheapest use of OpenSSL's EVP interface, a context
// made once and reused, and the old one-shot call it replaced. The threaded runs show
// whether hashing scales: items per second on 4 threads against 1.

#include <benchmark/benchmark.h>

#include <openssl/evp.h>
#include <openssl/sha.h>

#include "spread.h"
#include "support/hash.h"

namespace {

// Each thread hashes its own buffer: a shared one would measure cache-line traffic.
void BM_Hash256Header(benchmark::State& state) {
    unsigned char local[80] = {1, 2, 3, 4, 5, 6, 7, 8};
    for (auto _ : state) {
        uint256 h = Hash256(local, local + sizeof(local));
        benchmark::DoNotOptimize(h);
        local[0] = h.begin()[0];
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_Hash256Header)->Threads(1)->Threads(4)->UseRealTime()->Apply(bench_spread::MedianOfRounds);

// The reference: one EVP context per thread and a digest fetched once, reused for every
// round (the cheapest the EVP interface allows).
void BM_ReusedEvpContextHeader(benchmark::State& state) {
    EVP_MD_CTX* ctx = EVP_MD_CTX_new();
    EVP_MD* md = EVP_MD_fetch(nullptr, "SHA256", nullptr);
    unsigned char local[80] = {1, 2, 3, 4, 5, 6, 7, 8};
    for (auto _ : state) {
        unsigned char hash1[32], hash2[32];
        unsigned int n = 0;
        EVP_DigestInit_ex(ctx, md, nullptr);
        EVP_DigestUpdate(ctx, local, sizeof(local));
        EVP_DigestFinal_ex(ctx, hash1, &n);
        EVP_DigestInit_ex(ctx, md, nullptr);
        EVP_DigestUpdate(ctx, hash1, sizeof(hash1));
        EVP_DigestFinal_ex(ctx, hash2, &n);
        benchmark::DoNotOptimize(hash2);
        local[0] = hash2[0];
    }
    EVP_MD_free(md);
    EVP_MD_CTX_free(ctx);
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_ReusedEvpContextHeader)->Threads(1)->Threads(4)->UseRealTime()->Apply(bench_spread::MedianOfRounds);

// What the chain used before: the one-shot call, twice.
void BM_OneShotHeader(benchmark::State& state) {
    unsigned char local[80] = {1, 2, 3, 4, 5, 6, 7, 8};
    for (auto _ : state) {
        unsigned char hash1[32], hash2[32];
        SHA256(local, sizeof(local), hash1);
        SHA256(hash1, sizeof(hash1), hash2);
        benchmark::DoNotOptimize(hash2);
        local[0] = hash2[0];
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_OneShotHeader)->Threads(1)->Threads(4)->UseRealTime()->Apply(bench_spread::MedianOfRounds);

void BM_Hash160Key(benchmark::State& state) {
    unsigned char key[33] = {2, 9, 9};
    for (auto _ : state) {
        uint160 h = Hash160Bytes(key, sizeof(key));
        benchmark::DoNotOptimize(h);
        key[1] = h.begin()[0];
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_Hash160Key)->Threads(1)->Threads(4)->UseRealTime()->Apply(bench_spread::MedianOfRounds);

}  // namespace
