// The Ombrin library's public parameters and the process-wide pointer its self-test reads.
// This build carries only the parameter type: nothing sets OmbrinParams, which stays null,
// and the start-up self-test (-zerotest) reports that it is unavailable and returns without
// touching the pointer. Params holds plain values; nothing here locks or throws.
#pragma once

#include "support/bignum.h"

namespace libombrin {

// Public parameters built from an RSA modulus and a security level (in bits).
class Params {
public:
    Params(const CBigNum& modulus, unsigned int nSecurityLevel);

    const CBigNum& Modulus() const { return modulus; }
    unsigned int SecurityLevel() const { return nSecurityLevel; }

private:
    CBigNum modulus;
    unsigned int nSecurityLevel;
};

}  // namespace libombrin

// The parameters the self-test would use; null, since no code of this build sets it.
// Not owned by anyone while null; whoever sets it later owns the object.
extern libombrin::Params* OmbrinParams;

// Start-up calls this for -zerotest once the block index is loaded. It logs that the
// self-test is unavailable in this build and returns false (nothing was tested); start-up
// goes on either way.
bool RunOmbrinSelfTest();
