// Helpers several support tests share: reading a whole file and capturing the log.
// Kept in their own namespace, apart from the helpers of tests/common that every test
// program links.
#pragma once

#include <fstream>
#include <sstream>
#include <string>

#include <boost/filesystem/path.hpp>
#include <gtest/gtest.h>

#include "support/logging.h"

namespace support_test {

inline std::string ReadFile(const boost::filesystem::path& path) {
    std::ifstream in(path.string(), std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

// Runs f with the log routed to standard output and returns what it logged.
template <typename F>
std::string CaptureLog(F f) {
    const bool fWasConsole = fPrintToConsole;
    fPrintToConsole = true;
    testing::internal::CaptureStdout();
    f();
    std::string log = testing::internal::GetCapturedStdout();
    fPrintToConsole = fWasConsole;
    return log;
}

}  // namespace support_test
