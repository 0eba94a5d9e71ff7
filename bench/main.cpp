#include <benchmark/benchmark.h>

#include "node/layerhooks.h"

int main(int argc, char** argv) {
    // As start-up does: the chain reaches peers and wallets through these hooks.
    ConnectLayerHooks();
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
