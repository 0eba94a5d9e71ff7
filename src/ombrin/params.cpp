#include "ombrin/params.h"

#include "support/logging.h"

namespace libombrin {

Params::Params(const CBigNum& modulusIn, unsigned int nSecurityLevelIn)
    : modulus(modulusIn), nSecurityLevel(nSecurityLevelIn) {}

}  // namespace libombrin

libombrin::Params* OmbrinParams = nullptr;

bool RunOmbrinSelfTest() {
    // The accumulator, commitment and proof code is not part of this build, so there is
    // nothing to run, whatever OmbrinParams holds; say so rather than fail start-up.
    OutputDebugStringF("-zerotest: the Ombrin self-test is unavailable in this build\n");
    return false;
}
