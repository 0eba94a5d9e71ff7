// Options from the command line and "mosVantrel.conf", and the paths of the data directory.
// mapArgs holds the winning value of each option, mapMultiArgs every value in order
// (command line first). Both are written only during start-up on the main thread and
// read without locks afterwards. GetDataDir may be called from any thread; it throws
// the file-system error when a directory cannot be created. ReadConfigFile lets the
// reader's exception for a malformed file reach its caller.
#pragma once

#include <cstdint>
#include <cstdio>
#include <sys/types.h>
#include <map>
#include <string>
#include <vector>

#include <boost/filesystem/path.hpp>

// Fills mapArgs and mapMultiArgs from argv (after the program name); the first
// argument that does not begin with '-' ends the options.
void ParseParameters(int argc, const char* const argv[]);
// Adds the configuration file's settings where the command line set nothing.
void ReadConfigFile(std::map<std::string, std::string>& mapSettingsRet,
                    std::map<std::string, std::vector<std::string> >& mapMultiSettingsRet);

std::string GetArg(const std::string& strArg, const std::string& strDefault);
int64_t GetArg(const std::string& strArg, int64_t nDefault);
// Absent gives the default, an empty value true, otherwise atoi(value) != 0.
bool GetBoolArg(const std::string& strArg, bool fDefault = false);
// Set only when the option is absent; true when it was set.
bool SoftSetArg(const std::string& strArg, const std::string& strValue);
bool SoftSetBoolArg(const std::string& strArg, bool fValue);

// $HOME/.mosVantrel, or /.mosVantrel without a HOME; not created here (GetDataDir does).
boost::filesystem::path GetDefaultDataDir();
// The data directory (with "testnet" under it when fNetSpecific and -testnet), created
// when missing. An empty path when -datadir names no directory. The reference stays
// valid for the life of the process.
const boost::filesystem::path& GetDataDir(bool fNetSpecific = true);
// Forgets the computed data directories; for tests that switch -datadir.
void ClearDatadirCache();
boost::filesystem::path GetConfigFile();
boost::filesystem::path GetPidFile();
void CreatePidFile(const boost::filesystem::path& path, pid_t pid);

// Atomically replaces dest with src; true on success.
bool RenameOver(const boost::filesystem::path& src, const boost::filesystem::path& dest);
// Flushes the C buffer and asks the system to put the data on stable storage.
void FileCommit(FILE* fileout);

// Start-up only: see the contract above.
extern std::map<std::string, std::string> mapArgs;
extern std::map<std::string, std::vector<std::string> > mapMultiArgs;
