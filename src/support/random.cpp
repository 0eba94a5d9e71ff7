#include "support/random.h"

#include "support/timedata.h"

#include <openssl/crypto.h>
#include <openssl/rand.h>

#include <limits>
#include <stdexcept>

namespace {

// Sets the generator up before start-up runs. The library serialises its own state,
// so no locking callback or mutex table is installed; only the first seeding is ours.
class CInit {
public:
    CInit() {
        OPENSSL_init_crypto(0, nullptr);
        RandAddSeed();
    }
};
CInit instance_of_cinit;

}  // namespace

void RandAddSeed() {
    // The time of day in microseconds, credited with 1.5 bytes of entropy.
    const int64_t nCounter = GetTimeMicros();
    RAND_add(&nCounter, sizeof(nCounter), 1.5);
}

std::atomic<int64_t> nLastPerfmon{0};

void RandAddSeedPerfmon() {
    RandAddSeed();

    // The slow pass is costly where it gathers system data, so it runs at most every
    // 10 minutes. This platform gathers none (the library seeds itself from the
    // operating system); only the time of the pass is kept.
    const int64_t nNow = GetTime();
    if (nNow < nLastPerfmon.load(std::memory_order_relaxed) + 10 * 60) return;
    nLastPerfmon.store(nNow, std::memory_order_relaxed);
}

void GetRandBytes(unsigned char* buf, int num) {
    if (RAND_bytes(buf, num) != 1) throw std::runtime_error("GetRandBytes() : RAND_bytes failed");
}

uint64_t GetRand(uint64_t nMax) {
    if (nMax == 0) return 0;
    // The largest multiple of nMax that fits; draws at or above it would favour the
    // low results.
    const uint64_t nRange = std::numeric_limits<uint64_t>::max() -
                            std::numeric_limits<uint64_t>::max() % nMax;
    uint64_t nRand = 0;
    do {
        GetRandBytes(reinterpret_cast<unsigned char*>(&nRand), sizeof(nRand));
    } while (nRand >= nRange);
    return nRand % nMax;
}

int GetRandInt(int nMax) { return static_cast<int>(GetRand(nMax)); }

uint256 GetRandHash() {
    uint256 hash;
    GetRandBytes(hash.begin(), hash.size());
    return hash;
}
