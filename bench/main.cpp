#include <benchmark/benchmark.h>

#include "child_process.h"
#include "installed_fixture.h"
#include "node/layerhooks.h"

int main(int argc, char** argv) {
    // As start-up does: the chain reaches peers and wallets through these hooks.
    ConnectLayerHooks();
    int nExit = 0;
    // A measurement's child (child_process.h) leaves without the exit handlers, as a fork does.
    if (bench_util::RunChildEntry(argc, argv, &nExit)) _exit(nExit);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    // The last group's chain goes with its scratch data directory, as the others' went.
    bench_util::DropInstalledFixture();
    benchmark::Shutdown();
    return 0;
}
