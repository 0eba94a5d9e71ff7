// Helpers several crypto tests share: fresh keys and a capture of what the node logs.
// Kept in their own namespace because tests/common, linked into every test program,
// has a LogCapture of its own.
#pragma once

#include <cstdio>
#include <string>

#include <gtest/gtest.h>

#include "crypto/key.h"
#include "support/logging.h"

namespace crypto_test {

inline CKey NewKey(bool fCompressed = true) {
    CKey key;
    key.MakeNewKey(fCompressed);
    return key;
}

// Collects what the node logs while it lives (the log goes to standard output).
class LogCapture {
public:
    LogCapture() : fOld(fPrintToConsole) {
        fPrintToConsole = true;
        testing::internal::CaptureStdout();
    }
    ~LogCapture() {
        if (!fDone) Text();
    }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    // Everything logged since construction; ends the capture.
    std::string Text() {
        fflush(stdout);
        fDone = true;
        std::string text = testing::internal::GetCapturedStdout();
        fPrintToConsole = fOld;
        return text;
    }

private:
    bool fOld;
    bool fDone = false;
};

}  // namespace crypto_test
