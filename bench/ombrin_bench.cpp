// A coin spend of the anonymous-coin library, built and verified, beside its unit of cost:
// one modular exponentiation in the serial-number group (a 1024-bit exponent modulo its
// prime of about 1030 bits), where most of a spend's work happens. Each spend benchmark also
// times that exponentiation itself in the same run and reports its cost in exponentiations
// ("modexp_equiv"), the count of exponentiations its algorithm performs ("implied"), and
// their ratio (near 1 when the count explains the time; above 1 where the exponentiations
// modulo the 2048-bit accumulator modulus weigh more than the unit).
#include <benchmark/benchmark.h>

#include <chrono>
#include <memory>
#include <vector>

#include "ombrin/accumulator.h"
#include "ombrin/coinspend.h"
#include "ombrin/networkmodulus.h"
#include "ombrin/params.h"
#include "spread.h"
#include "support/streams.h"
#include "support/version.h"

namespace {

using namespace libombrin;

const Params& BenchParams() {
    static const Params params(GetOmbrinNetworkModulus(true), 80);
    return params;
}

// Ten coins in one accumulator, with the witness of the first.
struct SpendSetup {
    SpendSetup() : acc(&BenchParams(), DENOMINATION_50) {
        for (int i = 0; i < 10; i++) coins.push_back(std::make_unique<PrivateCoin>(&BenchParams(), DENOMINATION_50));
        witness = std::make_unique<AccumulatorWitness>(&BenchParams(), acc, coins[0]->getPublicCoin());
        for (const auto& coin : coins) {
            acc += coin->getPublicCoin();
            *witness += coin->getPublicCoin();
        }
    }
    std::vector<std::unique_ptr<PrivateCoin>> coins;
    Accumulator acc;
    std::unique_ptr<AccumulatorWitness> witness;
};

const SpendSetup& Setup() {
    static const SpendSetup setup;
    return setup;
}

const SpendMetaData kMeta(uint256(1), uint256(1));

// Exponentiations a spend performs with the security level's 80 signature rounds.
// Building: the witness check (1, plus 80 primality rounds on the coin), two commitments
// (4), the equality proof (4), the accumulator proof (21), and per signature round four,
// plus one more for the half of the rounds answered with the coin's opening (360).
const double kImpliedProve = 1 + 80 + 4 + 4 + 21 + 80 * 4.5;
// Verifying: the equality proof (6), the accumulator proof (21) and per signature round
// four or three (280).
const double kImpliedVerify = 6 + 21 + 80 * 3.5;

struct ModExpInput {
    CBigNum base, exponent, modulus;
};

ModExpInput UnitExponentiation() {
    const IntegerGroupParams& group = BenchParams().serialNumberGroup;
    return {CBigNum::randBignum(group.modulus), CBigNum::randBignum(group.groupOrder), group.modulus};
}

double SecondsPerExponentiation() {
    const ModExpInput in = UnitExponentiation();
    const int nRounds = 300;
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < nRounds; i++) benchmark::DoNotOptimize(in.base.pow_mod(in.exponent, in.modulus));
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() / nRounds;
}

void ReportAgainstUnit(benchmark::State& state, double secondsPerSpend, double implied) {
    const double unit = SecondsPerExponentiation();
    state.counters["modexp_us"] = unit * 1e6;
    state.counters["modexp_equiv"] = secondsPerSpend / unit;
    state.counters["implied"] = implied;
    state.counters["ratio"] = secondsPerSpend / unit / implied;
}

void BM_OmbrinModExp(benchmark::State& state) {
    const ModExpInput in = UnitExponentiation();
    for (auto _ : state) benchmark::DoNotOptimize(in.base.pow_mod(in.exponent, in.modulus));
}
BENCHMARK(BM_OmbrinModExp)->Unit(benchmark::kMicrosecond)->Apply(bench_spread::MedianOfRounds);

void BM_OmbrinSpendProve(benchmark::State& state) {
    const SpendSetup& s = Setup();
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state) {
        CoinSpend spend(&BenchParams(), *s.coins[0], s.acc, *s.witness, kMeta);
        benchmark::DoNotOptimize(spend);
    }
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    ReportAgainstUnit(state, seconds / state.iterations(), kImpliedProve);
}
BENCHMARK(BM_OmbrinSpendProve)->Unit(benchmark::kMillisecond)->Apply(bench_spread::MedianOfRounds);

void BM_OmbrinSpendVerify(benchmark::State& state) {
    const SpendSetup& s = Setup();
    CDataStream ss(SERIAL_NETWORK, PROTOCOL_VERSION);
    ss << CoinSpend(&BenchParams(), *s.coins[0], s.acc, *s.witness, kMeta);
    const CoinSpend spend(&BenchParams(), ss);
    const auto start = std::chrono::steady_clock::now();
    for (auto _ : state) benchmark::DoNotOptimize(spend.Verify(s.acc, kMeta));
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    ReportAgainstUnit(state, seconds / state.iterations(), kImpliedVerify);
}
BENCHMARK(BM_OmbrinSpendVerify)->Unit(benchmark::kMillisecond)->Apply(bench_spread::MedianOfRounds);

}  // namespace
