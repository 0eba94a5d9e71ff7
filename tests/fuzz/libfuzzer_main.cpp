// The libFuzzer entry points for one target, named at compile time by FUZZ_TARGET_NAME.
#include <cstdio>
#include <cstdlib>

#include "fuzz.h"
#include "node/layerhooks.h"

#define FUZZ_STRINGIFY_INNER(x) #x
// The extra level expands the argument before # quotes it; directly, the result would be the text
// FUZZ_TARGET_NAME.
#define FUZZ_STRINGIFY(x) FUZZ_STRINGIFY_INNER(x)

static const FuzzTarget* pTarget = nullptr;

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    ConnectLayerHooks();
    pTarget = FindFuzzTarget(FUZZ_STRINGIFY(FUZZ_TARGET_NAME));
    if (!pTarget) {
        fprintf(stderr, "fuzz target %s is not linked in\n", FUZZ_STRINGIFY(FUZZ_TARGET_NAME));
        abort();
    }
    InitFuzzTarget(*pTarget);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // Relies on LLVMFuzzerInitialize having set pTarget; exceptions are not caught here, so they
    // reach libFuzzer.
    pTarget->run(data, size);
    return 0;
}
