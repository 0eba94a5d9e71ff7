#include "installed_fixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

std::vector<std::string> vEvents;

struct SizedChain {
    explicit SizedChain(int nIn) : n(nIn) { vEvents.push_back("make sized " + std::to_string(n)); }
    ~SizedChain() { vEvents.push_back("drop sized " + std::to_string(n)); }
    int n;
};

struct PlainChain {
    PlainChain() { vEvents.push_back("make plain"); }
    ~PlainChain() { vEvents.push_back("drop plain"); }
};

// A benchmark's own chain, made and dropped by the benchmark itself.
struct OwnChain : bench_util::NoOtherFixture {
    OwnChain() { vEvents.push_back("make own"); }
    ~OwnChain() { vEvents.push_back("drop own"); }
};

}  // namespace

// The other group's chain always goes before the next one is made, so that two are never
// installed at once; a group asking again for the same size gets the same fixture.
TEST(InstalledFixture, AChainIsDroppedBeforeAnotherIsMadeAndKeptWhileItsGroupRuns) {
    SizedChain& first = bench_util::InstalledFixture<SizedChain>(10);
    EXPECT_EQ(&first, &bench_util::InstalledFixture<SizedChain>(10));
    bench_util::InstalledFixture<PlainChain>();
    bench_util::InstalledFixture<PlainChain>();
    EXPECT_EQ(20, bench_util::InstalledFixture<SizedChain>(20).n);
    { OwnChain own; }
    bench_util::InstalledFixture<PlainChain>();
    bench_util::DropInstalledFixture();
    bench_util::DropInstalledFixture();

    const std::vector<std::string> vExpected = {
        "make sized 10",
        "drop sized 10", "make plain",
        "drop plain", "make sized 20",
        "drop sized 20", "make own", "drop own",
        "make plain",
        "drop plain",
    };
    EXPECT_EQ(vExpected, vEvents);
}
