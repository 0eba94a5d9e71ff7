// Passphrase derivation, which the wallet calibrates its round count against: one round
// of each derivation method (the wallet multiplies by its rounds), and one scrypt hash.
#include <benchmark/benchmark.h>

#include <vector>

#include "crypto/crypter.h"
#include "crypto/kdf.h"
#include "spread.h"

namespace {

const CSecureText kPassphrase("correct horse battery staple, long enough to leave the string object");
const std::vector<unsigned char> kSalt(WALLET_CRYPTO_SALT_SIZE, 0x5a);

void BM_PassphraseDerivation(benchmark::State& state) {
    const unsigned int nMethod = static_cast<unsigned int>(state.range(0));
    const unsigned int nRounds = static_cast<unsigned int>(state.range(1));
    for (auto _ : state) {
        CCrypter crypter;
        benchmark::DoNotOptimize(crypter.SetKeyFromPassphrase(kPassphrase, kSalt, nRounds, nMethod));
    }
    state.SetItemsProcessed(state.iterations() * nRounds);
}
// Method 0 at the 25,000 rounds a first encryption starts from; method 1 per round.
BENCHMARK(BM_PassphraseDerivation)->Args({0, 25000})->Args({1, 1})->Unit(benchmark::kMillisecond)
    ->Apply(bench_spread::MedianOfRounds);

void BM_ScryptHash(benchmark::State& state) {
    const std::vector<unsigned char> input(80, 0x11);
    for (auto _ : state) benchmark::DoNotOptimize(scrypt_hash(input.data(), input.size()));
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_ScryptHash)->Apply(bench_spread::MedianOfRounds);

}  // namespace
