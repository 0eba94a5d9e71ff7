// Helpers several crypto tests share: fresh keys, and (from tests/common) the capture of
// what the node logs.
#pragma once

#include "common/log_capture.h"
#include "crypto/key.h"

namespace crypto_test {

inline CKey NewKey(bool fCompressed = true) {
    CKey key;
    key.MakeNewKey(fCompressed);
    return key;
}

}  // namespace crypto_test
