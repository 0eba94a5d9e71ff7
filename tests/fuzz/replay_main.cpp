// Replays stored inputs through the fuzz targets without libFuzzer, so the plain build and
// CTest run every seed and every input that once broke a parser.
//     fuzz_replay TARGET PATH...   every file under each PATH (files or directories)
//     fuzz_replay --list           the target names
#include <algorithm>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <boost/filesystem.hpp>

#include "fuzz.h"
#include "node/layerhooks.h"

namespace fs = boost::filesystem;

static void CollectFiles(const fs::path& path, std::vector<fs::path>& vFiles) {
    if (fs::is_directory(path)) {
        for (fs::recursive_directory_iterator it(path), end; it != end; ++it)
            if (fs::is_regular_file(it->path())) vFiles.push_back(it->path());
    } else if (fs::is_regular_file(path)) {
        vFiles.push_back(path);
    }
}

int main(int argc, char** argv) {
    ConnectLayerHooks();
    if (argc == 2 && std::string(argv[1]) == "--list") {
        for (const std::string& strName : FuzzTargetNames()) printf("%s\n", strName.c_str());
        return 0;
    }
    if (argc < 3) {
        fprintf(stderr, "Usage: %s TARGET PATH... | --list\n", argv[0]);
        return 2;
    }
    const FuzzTarget* target = FindFuzzTarget(argv[1]);
    if (!target) {
        fprintf(stderr, "No fuzz target named %s (see --list).\n", argv[1]);
        return 2;
    }
    std::vector<fs::path> vFiles;
    for (int i = 2; i < argc; i++) {
        if (!fs::exists(argv[i])) {
            fprintf(stderr, "No such input: %s\n", argv[i]);
            return 2;
        }
        CollectFiles(argv[i], vFiles);
    }
    if (vFiles.empty()) {
        fprintf(stderr, "No inputs for %s.\n", argv[1]);
        return 2;
    }
    std::sort(vFiles.begin(), vFiles.end());

    InitFuzzTarget(*target);
    for (const fs::path& path : vFiles) {
        std::ifstream in(path.string(), std::ios::binary);
        const std::vector<uint8_t> input((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        // Named before the run, so that an abort shows which input caused it.
        fprintf(stderr, "%s\n", path.string().c_str());
        target->run(input.data(), input.size());
    }
    printf("%s: %zu inputs replayed\n", argv[1], vFiles.size());
    return 0;
}
