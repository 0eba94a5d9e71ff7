// Capturing what the node logs, for tests that check its log lines. The log is routed to
// standard output (fPrintToConsole) for the duration and collected with GoogleTest's
// standard-output capture, so only one capture may be active at a time and nothing else
// may capture standard output meanwhile. Header-only, so that any test program can use it.
#pragma once

#include <cstdio>
#include <string>

#include <gtest/gtest.h>

#include "support/logging.h"

// Captures from construction until Text() or destruction, then restores fPrintToConsole.
class LogCapture {
public:
    LogCapture() : fPrintToConsoleSaved(fPrintToConsole) {
        // Output buffered before the capture must not end up in it.
        fflush(stdout);
        testing::internal::CaptureStdout();
        fPrintToConsole = true;
    }
    ~LogCapture() { Text(); }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    // Everything logged since construction. The first call ends the capture; later calls
    // return the same text.
    std::string Text() {
        if (!fCapturing) return strText;
        fflush(stdout);
        fCapturing = false;
        fPrintToConsole = fPrintToConsoleSaved;
        strText = testing::internal::GetCapturedStdout();
        return strText;
    }

private:
    bool fPrintToConsoleSaved;
    bool fCapturing = true;
    std::string strText;
};

// Runs f and returns what it logged.
template <typename F>
std::string CaptureLog(F f) {
    LogCapture capture;
    f();
    return capture.Text();
}
