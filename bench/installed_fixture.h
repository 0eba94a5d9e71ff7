// The chain a group of benchmarks installs in the node's globals (the block index, the best
// chain, a data directory, the main wallet) is one per process: a group that needs its own
// chain first drops the one another group left, so that a run of the whole program measures
// every group over its own chain, as a run filtered to that group does. Before, the first
// group's chain stayed to the process's end, and later groups built theirs on top of it and
// reported figures of a chain nobody meant.
//
// InstalledFixture<F>(n) returns the group's fixture for size n, building it (F(n)) after
// dropping whatever fixture is installed, its own of another size included; the fixture
// lives until another one is asked for, or the program drops it at its end (bench/main.cpp)
// so that its scratch data directory goes too. Benchmarks that set the chain's globals themselves
// call DropInstalledFixture() first. Not thread-safe: call from the benchmark's main thread,
// as the chain fixtures themselves require.
#pragma once

#include <functional>
#include <type_traits>

namespace bench_util {

// How to drop the fixture installed last; empty when none is.
inline std::function<void()>& InstalledFixtureDrop() {
    static std::function<void()> fnDrop;
    return fnDrop;
}

// Drops the installed fixture, if any.
inline void DropInstalledFixture() {
    std::function<void()> fnDrop;
    fnDrop.swap(InstalledFixtureDrop());
    if (fnDrop) fnDrop();
}

// Drops the installed fixture as it is constructed: the first base or member of a fixture
// that a benchmark makes for itself and that sets the chain's globals, so that the other
// fixture goes before this one's data directory comes.
struct NoOtherFixture {
    NoOtherFixture() { DropInstalledFixture(); }
};

template <typename Fixture>
Fixture& InstalledFixture(int nSize = 0) {
    static Fixture* pCurrent = nullptr;
    static int nCurrentSize = 0;
    if (pCurrent == nullptr || nCurrentSize != nSize) {
        DropInstalledFixture();
        if constexpr (std::is_constructible_v<Fixture, int>)
            pCurrent = new Fixture(nSize);
        else
            pCurrent = new Fixture();
        nCurrentSize = nSize;
        InstalledFixtureDrop() = [] {
            delete pCurrent;
            pCurrent = nullptr;
        };
    }
    return *pCurrent;
}

}  // namespace bench_util
