// The table of fuzz targets and the set-up they share.
#include "fuzz.h"

#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>
#include <set>

#include <boost/filesystem.hpp>

#include "chain/chainstate.h"
#include "support/globals.h"
#include "support/logging.h"
#include "support/options.h"

namespace {

// The map is a function-local static because FUZZ_TARGET registers from static initialisers in
// other source files, which may run before a namespace-scope map here was built.
std::map<std::string, FuzzTarget>& Targets() {
    static std::map<std::string, FuzzTarget> targets;
    return targets;
}

// Empty until FuzzQuietScratchDataDir has made the directory, so it doubles as the flag that this
// was done.
std::string& ScratchDir() {
    static std::string strDir;
    return strDir;
}

void RemoveScratchDir() {
    if (ScratchDir().empty()) return;
    boost::system::error_code ignored;
    boost::filesystem::remove_all(ScratchDir(), ignored);
}

}  // namespace

bool RegisterFuzzTarget(const char* pszName, FuzzInitFunction init, FuzzRunFunction run) {
    Targets()[pszName] = FuzzTarget{pszName, init, run};
    return true;
}

const FuzzTarget* FindFuzzTarget(const std::string& strName) {
    auto it = Targets().find(strName);
    // The pointer stays usable between calls, since no entry is erased and map nodes do not move.
    return it == Targets().end() ? nullptr : &it->second;
}

std::vector<std::string> FuzzTargetNames() {
    std::vector<std::string> names;
    for (const auto& item : Targets()) names.push_back(item.first);
    return names;
}

void InitFuzzTarget(const FuzzTarget& target) {
    static std::set<std::string> setDone;
    // insert gives false for a name already present; the name is marked before init runs.
    if (!setDone.insert(target.strName).second) return;
    if (target.init) target.init();
}

void FuzzAssertFailed(const char* pszCondition, const char* pszFile, int nLine) {
    fprintf(stderr, "%s:%d: fuzz invariant broken: %s\n", pszFile, nLine, pszCondition);
    fflush(stderr);
    abort();
}

void FuzzQuietScratchDataDir() {
    fPrintToConsole = false;
    fPrintToDebugger = true;
    if (!ScratchDir().empty()) return;
    namespace fs = boost::filesystem;
    const fs::path dir = fs::temp_directory_path() / fs::unique_path("mosvantrel-fuzz-%%%%-%%%%-%%%%");
    fs::create_directories(dir);
    ScratchDir() = dir.string();
    mapArgs["-datadir"] = ScratchDir();
    ClearDatadirCache();
    // Registered after the string in ScratchDir was built, so at exit the handler runs before that
    // string is destroyed.
    atexit(RemoveScratchDir);
}

void FuzzUseTestNetwork() {
    FuzzQuietScratchDataDir();
    mapArgs["-testnet"] = std::string(1, '1');  // a literal here trips a false -Wrestrict in GCC 12
    fTestNet = true;
    ApplyTestNetParameters();
    // If the scratch directory already existed, the first call returned before its own clearing,
    // so this one must follow the network change.
    ClearDatadirCache();
}
