// The RSA modulus from which each network's parameter set for the self-test is derived:
// 2048 bits on the test network, 4096 bits on the main network. Constants; nothing locks.
#pragma once

#include "support/bignum.h"

// The modulus of the test network (fTestNetwork) or of the main network.
CBigNum GetOmbrinNetworkModulus(bool fTestNetwork);
