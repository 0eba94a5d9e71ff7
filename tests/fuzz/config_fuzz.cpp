// "mosVantrel.conf" and the command line. The file's reader either returns or throws its
// own syntax error; what it returns has the first value of each option in the settings and
// every value, in order, in the multi-settings, and never overrides a setting already there.
// Layout: the first byte's low bit picks the command line (the rest split at NUL bytes into
// arguments) or the file (the rest is its text).
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include <boost/filesystem.hpp>
#include <boost/program_options/errors.hpp>

#include "fuzz.h"
#include "support/options.h"

static std::string strConfigPath;

static void InitConfig() {
    FuzzQuietScratchDataDir();
    strConfigPath = (GetDataDir(false) / "fuzz.conf").string();
    mapArgs["-conf"] = strConfigPath;
}

static void CheckFile(const std::string& strText) {
    FILE* file = fopen(strConfigPath.c_str(), "wb");
    FUZZ_ASSERT(file != nullptr);
    FUZZ_ASSERT(fwrite(strText.data(), 1, strText.size(), file) == strText.size());
    fclose(file);

    std::map<std::string, std::string> mapSettings;
    std::map<std::string, std::vector<std::string>> mapMultiSettings;
    mapSettings["-preset"] = "kept";
    try {
        ReadConfigFile(mapSettings, mapMultiSettings);
    } catch (const boost::program_options::error&) {
        return;
    }
    FUZZ_ASSERT(mapSettings["-preset"] == "kept");
    for (const auto& item : mapMultiSettings) {
        FUZZ_ASSERT(!item.second.empty());
        FUZZ_ASSERT(item.first.size() > 1 && item.first[0] == '-');
        if (item.first == "-preset") continue;
        // The first value wins, unless an earlier negation in the file already set it.
        FUZZ_ASSERT(mapSettings.count(item.first));
        FUZZ_ASSERT(mapSettings[item.first] == item.second[0] ||
                    mapMultiSettings.count("-no" + item.first.substr(1)));
    }
    for (const auto& item : mapSettings) {
        // Every setting came from the file or from the negation of one that did.
        const bool fFromFile = mapMultiSettings.count(item.first) > 0;
        const bool fFromNegation = mapMultiSettings.count("-no" + item.first.substr(1)) > 0;
        FUZZ_ASSERT(item.first == "-preset" || fFromFile || fFromNegation);
    }
}

static void CheckCommandLine(const std::vector<unsigned char>& vchRest) {
    std::vector<std::string> vArgs{"mosVantreld"};
    std::string strArg;
    for (unsigned char c : vchRest) {
        if (c == 0) {
            vArgs.push_back(strArg);
            strArg.clear();
        } else {
            strArg.push_back((char)c);
        }
    }
    vArgs.push_back(strArg);
    std::vector<const char*> argv;
    for (const std::string& str : vArgs) argv.push_back(str.c_str());

    const auto mapArgsSaved = mapArgs;
    const auto mapMultiArgsSaved = mapMultiArgs;
    ParseParameters((int)argv.size(), argv.data());
    for (const auto& item : mapArgs) {
        FUZZ_ASSERT(!item.first.empty() && item.first[0] == '-');
        FUZZ_ASSERT(item.first.find('=') == std::string::npos);
    }
    for (const auto& item : mapMultiArgs) FUZZ_ASSERT(mapArgs.count(item.first) && !item.second.empty());
    GetBoolArg("-testnet");
    GetArg("-port", (int64_t)0);
    mapArgs = mapArgsSaved;
    mapMultiArgs = mapMultiArgsSaved;
}

FUZZ_TARGET_INIT(config, InitConfig) {
    FuzzInput input(data, size);
    const bool fCommandLine = input.Bool();
    const std::vector<unsigned char> vchRest = input.Rest();
    if (fCommandLine)
        CheckCommandLine(vchRest);
    else
        CheckFile(std::string(vchRest.begin(), vchRest.end()));
}
