// The command-line parameter conversion of the client and the debug console: a command
// name and its words, some re-read as JSON of the type the command expects. It either
// returns one value per word or throws its runtime error.
// Layout: words separated by NUL bytes, the first one the command.
#include <stdexcept>

#include "fuzz.h"
#include "rpc/convert.h"

FUZZ_TARGET_INIT(convert, FuzzQuietScratchDataDir) {
    std::vector<std::string> vWords{std::string()};
    for (size_t i = 0; i < size; i++) {
        if (data[i] == 0)
            vWords.push_back(std::string());
        else
            vWords.back().push_back((char)data[i]);
    }
    const std::string strMethod = vWords.front();
    const std::vector<std::string> vParams(vWords.begin() + 1, vWords.end());
    try {
        const Array params = RPCConvertValues(strMethod, vParams);
        FUZZ_ASSERT(params.size() == vParams.size());
        (void)write_string(Value(params));
    } catch (const std::runtime_error&) {
    }
}
