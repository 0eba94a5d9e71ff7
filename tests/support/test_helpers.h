// Helpers several support tests share: reading a whole file, and (from tests/common) the
// capture of what the node logs.
#pragma once

#include <fstream>
#include <sstream>
#include <string>

#include <boost/filesystem/path.hpp>

#include "common/log_capture.h"

namespace support_test {

inline std::string ReadFile(const boost::filesystem::path& path) {
    std::ifstream in(path.string(), std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

}  // namespace support_test
