#include "support/options.h"

#include "support/sync.h"

#include <atomic>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <set>

#include <boost/filesystem/fstream.hpp>
#include <boost/filesystem/operations.hpp>
#include <boost/program_options/detail/config_file.hpp>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = boost::filesystem;

std::map<std::string, std::string> mapArgs;
std::map<std::string, std::vector<std::string> > mapMultiArgs;

namespace {

bool GetBoolArgFrom(const std::map<std::string, std::string>& settings, const std::string& strArg, bool fDefault) {
    auto it = settings.find(strArg);
    if (it == settings.end()) return fDefault;
    if (it->second.empty()) return true;
    return atoi(it->second.c_str()) != 0;
}

// -nofoo sets -foo to "0" (-nofoo=0 to "1") unless -foo was given itself, so an
// explicit positive option always wins over its negation.
void InterpretNegativeSetting(const std::string& name, std::map<std::string, std::string>& settings) {
    if (name.size() >= 3 && name.compare(0, 3, "-no") == 0) {
        std::string positive = "-" + name.substr(3);
        if (settings.count(positive) == 0) settings[positive] = GetBoolArgFrom(settings, name, false) ? "0" : "1";
    }
}

}  // namespace

void ParseParameters(int argc, const char* const argv[]) {
    mapArgs.clear();
    mapMultiArgs.clear();
    for (int i = 1; i < argc; i++) {
        // Arguments have always been read through a 10,000-byte buffer; keep the cut.
        std::string str(argv[i], strnlen(argv[i], 9999));
        std::string strValue;
        size_t is_index = str.find('=');
        if (is_index != std::string::npos) {
            strValue = str.substr(is_index + 1);
            str = str.substr(0, is_index);
        }
        if (str.empty() || str[0] != '-') break;
        mapArgs[str] = strValue;
        mapMultiArgs[str].push_back(strValue);
    }

    // Entries added here sort after their "--" source and are visited in turn.
    for (auto& entry : mapArgs) {
        std::string name = entry.first;
        if (name.compare(0, 2, "--") == 0) {
            std::string singleDash = name.substr(1);
            if (mapArgs.count(singleDash) == 0) mapArgs[singleDash] = entry.second;
            name = singleDash;
        }
        InterpretNegativeSetting(name, mapArgs);
    }
}

void ReadConfigFile(std::map<std::string, std::string>& mapSettingsRet,
                    std::map<std::string, std::vector<std::string> >& mapMultiSettingsRet) {
    fs::ifstream streamConfig(GetConfigFile());
    if (!streamConfig.good()) return;  // the file is optional

    std::set<std::string> setOptions;
    setOptions.insert("*");
    for (boost::program_options::detail::config_file_iterator it(streamConfig, setOptions), end; it != end; ++it) {
        // The file never overrides the command line, and its first occurrence wins.
        std::string strKey = std::string("-") + it->string_key;
        const std::string& strValue = it->value.empty() ? std::string() : it->value[0];
        if (mapSettingsRet.count(strKey) == 0) {
            mapSettingsRet[strKey] = strValue;
            InterpretNegativeSetting(strKey, mapSettingsRet);
        }
        mapMultiSettingsRet[strKey].push_back(strValue);
    }
}

std::string GetArg(const std::string& strArg, const std::string& strDefault) {
    auto it = mapArgs.find(strArg);
    return it != mapArgs.end() ? it->second : strDefault;
}

int64_t GetArg(const std::string& strArg, int64_t nDefault) {
    auto it = mapArgs.find(strArg);
    return it != mapArgs.end() ? static_cast<int64_t>(strtoll(it->second.c_str(), nullptr, 10)) : nDefault;
}

bool GetBoolArg(const std::string& strArg, bool fDefault) {
    return GetBoolArgFrom(mapArgs, strArg, fDefault);
}

bool SoftSetArg(const std::string& strArg, const std::string& strValue) {
    if (mapArgs.count(strArg)) return false;
    mapArgs[strArg] = strValue;
    return true;
}

bool SoftSetBoolArg(const std::string& strArg, bool fValue) {
    return SoftSetArg(strArg, fValue ? std::string("1") : std::string("0"));
}

fs::path GetDefaultDataDir() {
    const char* pszHome = getenv("HOME");
    fs::path pathRet = (pszHome == nullptr || strlen(pszHome) == 0) ? fs::path("/") : fs::path(pszHome);
    // Linux keeps a program's per-user state in a hidden directory of the home, which no
    // shell command has to quote; the GUI's own settings live apart, in ~/.config/mosVantrel/.
    // This is the one place that decides the default, for the node and the GUI alike.
    return pathRet / ".mosVantrel";
}

namespace {

// [0] the base directory, [1] the network-specific one. A flag is set only after its
// path is stored, so a reader that sees it set may use the path without the lock.
fs::path pathCached[2];
std::atomic<bool> fPathCached[2] = {false, false};
CCriticalSection csPathCached;

// Makes the levels of `path` that do not exist yet, each for its owner only. They are
// made before start-up sets the file-mode mask, so the user's own mask (002 or 000 under
// some desktops and service managers) would otherwise leave the data directory open to
// writes by others, who could then put a wallet, an index or a configuration file of
// their own in place of the node's. A directory that exists keeps the mode it has. A
// level that cannot be made is left to create_directories, which throws the error.
void CreateOwnerOnlyDirectories(const fs::path& path) {
    std::vector<fs::path> missing;
    boost::system::error_code ec;
    for (fs::path level = path; !level.empty() && !fs::exists(fs::symlink_status(level, ec)); level = level.parent_path()) {
        missing.push_back(level);
        if (!level.has_parent_path() || level.parent_path() == level) break;
    }
    for (auto it = missing.rbegin(); it != missing.rend(); ++it)
        if (mkdir(it->c_str(), S_IRWXU) != 0 && errno != EEXIST) break;
    fs::create_directories(path);
}

}  // namespace

const fs::path& GetDataDir(bool fNetSpecific) {
    const int index = fNetSpecific ? 1 : 0;
    if (fPathCached[index].load(std::memory_order_acquire)) return pathCached[index];

    LOCK(csPathCached);
    fs::path& path = pathCached[index];
    if (fPathCached[index].load(std::memory_order_acquire)) return path;

    if (mapArgs.count("-datadir")) {
        path = fs::absolute(fs::path(mapArgs["-datadir"]));
        // A path the system cannot even look at (too long, a loop of links, a parent
        // without search permission) names no directory either; the throwing form would
        // end the program before it could say which directory it was given.
        boost::system::error_code ec;
        if (!fs::is_directory(path, ec)) {
            path = fs::path();
            return path;
        }
    } else {
        path = GetDefaultDataDir();
    }
    if (fNetSpecific && GetBoolArg("-testnet", false)) path /= "testnet";

    // The default base may not exist yet on first start, so make every level.
    CreateOwnerOnlyDirectories(path);
    fPathCached[index].store(true, std::memory_order_release);
    return path;
}

void ClearDatadirCache() {
    LOCK(csPathCached);
    for (int i = 0; i < 2; i++) {
        fPathCached[i].store(false, std::memory_order_release);
        pathCached[i] = fs::path();
    }
}

fs::path GetConfigFile() {
    fs::path pathConfigFile(GetArg("-conf", "mosVantrel.conf"));
    // The base directory, so one file serves both networks.
    if (!pathConfigFile.has_root_directory()) pathConfigFile = GetDataDir(false) / pathConfigFile;
    return pathConfigFile;
}

fs::path GetPidFile() {
    fs::path pathPidFile(GetArg("-pid", "mosVantreld.pid"));
    if (!pathPidFile.has_root_directory()) pathPidFile = GetDataDir() / pathPidFile;
    return pathPidFile;
}

void CreatePidFile(const fs::path& path, pid_t pid) {
    FILE* file = fopen(path.string().c_str(), "w");
    if (file) {
        fprintf(file, "%d\n", static_cast<int>(pid));
        fclose(file);
    }
}

bool RenameOver(const fs::path& src, const fs::path& dest) {
    return rename(src.string().c_str(), dest.string().c_str()) == 0;
}

void FileCommit(FILE* fileout) {
    fflush(fileout);
    fsync(fileno(fileout));
}
