/*
 * Exercises command-line parsing, the configuration file, the choice of data directory, and the
 * pid-file and rename helpers, all through the program's global option maps. The fixture points
 * HOME at a fresh temporary directory, empties mapArgs and mapMultiArgs, and clears the data
 * directory cache; after the test it puts the maps and HOME back. Tests fill the maps with Parse,
 * or with ParseWithConfig when a file's settings should follow, and then query the getters. A
 * found data directory stays cached across Parse calls, so a test that moves to another one has to
 * call ClearDatadirCache in between.
 */
#include "support/options.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cstdlib>
#include <fstream>

#include <boost/filesystem/operations.hpp>

#include "test_helpers.h"

namespace fs = boost::filesystem;

namespace {

// Runs ParseParameters on a program name followed by the given arguments.
void Parse(const std::vector<std::string>& args) {
    // Slot 0 holds a program name, as in main. The parser skips it; were the first real argument
    // put here, it would be lost.
    std::vector<const char*> argv{"mosVantrel"};
    // The pointers borrow the strings' own buffers, so they are good only while args lives, which
    // covers the call below. No closing null pointer is added, so the count is the only bound.
    for (const auto& a : args) argv.push_back(a.c_str());
    ParseParameters(static_cast<int>(argv.size()), argv.data());
}

using support_test::ReadFile;

// Replaces whatever the file held. The stream closes when the function returns, so a reader opened
// afterwards sees the whole text, and binary mode keeps line ends as given.
void WriteFile(const fs::path& path, const std::string& text) {
    std::ofstream out(path.string(), std::ios::binary | std::ios::trunc);
    out << text;
}

// Every test gets fresh option maps, a temporary directory that stands in for the data
// directory and the home directory, and a clean path cache; all is restored afterwards
// so nothing here touches the real home directory.
class OptionsTest : public ::testing::Test {
protected:
    void SetUp() override {
        savedArgs = mapArgs;
        savedMultiArgs = mapMultiArgs;
        const char* home = getenv("HOME");
        // An unset HOME is told apart from an empty one, so that TearDown can unset it again
        // instead of leaving an empty value.
        hadHome = home != nullptr;
        // The value has to be copied before setenv below, which may invalidate the pointer getenv
        // returned.
        if (hadHome) savedHome = home;
        // unique_path turns each percent sign into a random hex digit, twelve in all, so parallel
        // runs get different directories.
        tempDir = fs::temp_directory_path() / fs::unique_path("mosvantrel-options-%%%%-%%%%-%%%%");
        fs::create_directories(tempDir);
        setenv("HOME", tempDir.string().c_str(), 1);
        mapArgs.clear();
        mapMultiArgs.clear();
        // An earlier test may have left a path cached; without this the new HOME and options would
        // be ignored.
        ClearDatadirCache();
    }
    void TearDown() override {
        mapArgs = savedArgs;
        mapMultiArgs = savedMultiArgs;
        if (hadHome) setenv("HOME", savedHome.c_str(), 1); else unsetenv("HOME");
        ClearDatadirCache();
        // With an error code remove_all reports trouble without throwing, so a failed clean-up
        // does not fail the test.
        boost::system::error_code ec;
        fs::remove_all(tempDir, ec);
    }

    // Command line with the temporary directory as -datadir, then the file's settings.
    void ParseWithConfig(std::vector<std::string> args, const std::string& config) {
        // The file is written before anything is parsed, and -datadir goes to the front because an
        // argument that is not an option would end parsing before it. The command line is read
        // first since the file may only fill in what it left open.
        WriteFile(tempDir / "mosVantrel.conf", config);
        args.insert(args.begin(), "-datadir=" + tempDir.string());
        Parse(args);
        ReadConfigFile(mapArgs, mapMultiArgs);
    }

    fs::path tempDir;

private:
    std::map<std::string, std::string> savedArgs;
    std::map<std::string, std::vector<std::string> > savedMultiArgs;
    bool hadHome = false;
    std::string savedHome;
};

// Null means "not in the map", which differs from an empty string: that is the value of an option
// given without '='.
const char* const kAbsent = nullptr;

// One command line and one name to look up after it; a command line with several interesting names
// takes several rows.
struct ParseCase {
    std::vector<std::string> args;
    const char* name;
    const char* value;  // kAbsent when the option must not be in mapArgs
};

// Two rows worth tracing: {"-foo", "-nofoo"} stores "" for -foo, and the negation, which would
// give "0", finds the name taken and leaves it. {"-no"} loses its "no" and becomes the name "-"
// with value "0", while "-n" is too short to be a negation.
const ParseCase kParseCases[] = {
    {{"-a", "-b=1", "x", "-c"}, "-a", ""},
    {{"-a", "-b=1", "x", "-c"}, "-b", "1"},
    {{"-a", "-b=1", "x", "-c"}, "-c", kAbsent},          // x ends the options
    {{"x", "-a"}, "-a", kAbsent},
    {{"-foo=1", "-foo=2"}, "-foo", "2"},                  // the last one wins
    {{"-foo=a=b"}, "-foo", "a=b"},                        // split at the first '='
    {{"-foo="}, "-foo", ""},
    {{"--foo=3"}, "-foo", "3"},
    {{"--foo=3"}, "--foo", "3"},
    {{"--foo=3", "-foo=4"}, "-foo", "4"},                 // single dash beats double
    {{"-nofoo"}, "-foo", "0"},
    {{"-nofoo=0"}, "-foo", "1"},
    {{"-nofoo=1"}, "-foo", "0"},
    {{"-foo", "-nofoo"}, "-foo", ""},                     // explicit positive wins
    {{"-nofoo", "-foo=5"}, "-foo", "5"},
    {{"--nofoo"}, "-foo", "0"},                           // double dash, then negation
    {{"-no"}, "-", "0"},
    {{"-n"}, "-", kAbsent},
    {{"-nofoo"}, "-nofoo", ""},                           // the negation stays as given
};

}  // namespace

TEST_F(OptionsTest, ParseParametersTable) {
    for (const auto& c : kParseCases) {
        // No reset is needed between rows, because parsing empties both maps first.
        Parse(c.args);
        std::string where;
        for (const auto& a : c.args) where += a + " ";
        where += "-> " + std::string(c.name);
        if (c.value == kAbsent) {
            // Absence is tested with count, since operator[] would insert the missing name.
            EXPECT_EQ(mapArgs.count(c.name), 0u) << where;
        } else {
            ASSERT_EQ(mapArgs.count(c.name), 1u) << where;
            EXPECT_EQ(mapArgs[c.name], c.value) << where;
        }
    }
}

TEST_F(OptionsTest, MultiArgsHoldOnlyWhatWasWritten) {
    Parse({"-foo=1", "-foo=2", "--bar=3", "-nobaz", "-addnode=a", "-addnode=b"});
    // The multi map keeps both values in the order given, whereas mapArgs holds just the last,
    // "2".
    EXPECT_EQ(mapMultiArgs["-foo"], (std::vector<std::string>{"1", "2"}));
    EXPECT_EQ(mapMultiArgs["-addnode"], (std::vector<std::string>{"a", "b"}));
    // Double-dash and negation rules touch only mapArgs.
    EXPECT_EQ(mapMultiArgs["--bar"], (std::vector<std::string>{"3"}));
    EXPECT_EQ(mapMultiArgs.count("-bar"), 0u);
    EXPECT_EQ(mapMultiArgs.count("-baz"), 0u);
    // The single-dash name is absent from the multi map above, yet GetArg finds it, so it reads
    // the value derived in mapArgs.
    EXPECT_EQ(GetArg("-bar", ""), "3");
}

TEST_F(OptionsTest, ParseParametersStartsAfresh) {
    Parse({"-foo=1"});
    Parse({"-bar=2"});
    EXPECT_EQ(mapArgs.count("-foo"), 0u);
    EXPECT_EQ(mapMultiArgs.count("-foo"), 0u);
}

TEST_F(OptionsTest, LongArgumentIsCutTo9999Characters) {
    // "-foo=" takes 5 characters, so the argument is 20,000 long. The cut at 9,999 covers the
    // whole argument, not the value alone, and leaves 9,994 characters of value.
    const std::string value(20000 - 5, 'v');
    Parse({"-foo=" + value});
    EXPECT_EQ(mapArgs["-foo"].size(), 9999u - 5u);
    // Without '=' the whole argument is the name. It starts with "-nn", so it is no negation and
    // adds no second entry.
    Parse({"-" + std::string(19999, 'n')});
    ASSERT_EQ(mapArgs.size(), 1u);
    EXPECT_EQ(mapArgs.begin()->first.size(), 9999u);
}

TEST_F(OptionsTest, GetBoolArgAndNumberConversion) {
    struct BoolCase { const char* value; bool expected; };
    // An empty value counts as true; otherwise the leading decimal number decides. "0x5" stops at
    // the x and gives 0, and "abc" has no digits and gives 0 too.
    const BoolCase kBoolCases[] = {
        {"", true}, {"1", true}, {"7", true}, {"-1", true}, {" 2", true},
        {"0", false}, {"abc", false}, {"00", false}, {"0x5", false},
    };
    for (const auto& c : kBoolCases) {
        mapArgs["-foo"] = c.value;
        // The default passed is the opposite of the expected answer, so a getter that wrongly fell
        // back to it would fail on every row.
        EXPECT_EQ(GetBoolArg("-foo", !c.expected), c.expected) << "'" << c.value << "'";
    }
    EXPECT_TRUE(GetBoolArg("-absent", true));
    EXPECT_FALSE(GetBoolArg("-absent", false));
    EXPECT_FALSE(GetBoolArg("-absent"));

    struct NumberCase { const char* value; int64_t expected; };
    // Conversion skips leading blanks, accepts a sign and stops at the first character that is no
    // digit: "12abc" gives 12. The last two rows are the ends of the 64-bit range.
    const NumberCase kNumberCases[] = {
        {"42", 42}, {"  -17", -17}, {"+8", 8}, {"12abc", 12}, {"abc", 0}, {"", 0},
        {"9223372036854775807", INT64_MAX}, {"-9223372036854775808", INT64_MIN},
    };
    for (const auto& c : kNumberCases) {
        mapArgs["-n"] = c.value;
        // No row expects 99, so getting it would show that the default was used although the
        // option is present. The int64_t argument selects the numeric form of GetArg; a string
        // default selects the text form.
        EXPECT_EQ(GetArg("-n", int64_t(99)), c.expected) << "'" << c.value << "'";
    }
    EXPECT_EQ(GetArg("-absent", int64_t(99)), 99);
    EXPECT_EQ(GetArg("-absent", "dflt"), "dflt");
}

TEST_F(OptionsTest, SoftSetOnlyFillsAbsentOptions) {
    Parse({"-foo=cmd", "-nolisten"});
    // False means the option was already there and its value stays; true means the soft value was
    // stored.
    EXPECT_FALSE(SoftSetArg("-foo", "soft"));
    EXPECT_EQ(GetArg("-foo", ""), "cmd");
    EXPECT_TRUE(SoftSetArg("-bar", "soft"));
    EXPECT_EQ(GetArg("-bar", ""), "soft");
    EXPECT_FALSE(SoftSetBoolArg("-listen", true)) << "-nolisten already set -listen";
    EXPECT_FALSE(GetBoolArg("-listen", true));
    EXPECT_TRUE(SoftSetBoolArg("-a", true));
    EXPECT_TRUE(SoftSetBoolArg("-b", false));
    // Booleans are stored as the texts "1" and "0", the same form a negation leaves behind.
    EXPECT_EQ(GetArg("-a", ""), "1");
    EXPECT_EQ(GetArg("-b", ""), "0");
}

TEST_F(OptionsTest, ConfigFileNeverOverridesTheCommandLine) {
    // Names in the file carry no dash and get one when stored, and a section name goes in front
    // with a dot, so name=v under [sec] becomes -sec.name.
    ParseWithConfig({"-foo=0", "-addnode=9.9.9.9", "-keep"},
                    "# comment line\n"
                    "foo=1\n"
                    "  bar  =  two words  \n"
                    "bar=second\n"
                    "addnode=1.2.3.4\n"
                    "addnode=5.6.7.8\n"
                    "nobaz=1\n"
                    "nokeep=1\n"
                    "noqux=0\n"
                    "[sec]\n"
                    "name=v\n");
    EXPECT_EQ(GetArg("-foo", ""), "0");
    // The file's value does not reach mapArgs but is still appended here, after the one from the
    // command line.
    EXPECT_EQ(mapMultiArgs["-foo"], (std::vector<std::string>{"0", "1"}));
    EXPECT_EQ(GetArg("-bar", ""), "two words");   // trimmed, first occurrence wins
    EXPECT_EQ(mapMultiArgs["-bar"], (std::vector<std::string>{"two words", "second"}));
    EXPECT_EQ(GetArg("-addnode", ""), "9.9.9.9");
    EXPECT_EQ(mapMultiArgs["-addnode"], (std::vector<std::string>{"9.9.9.9", "1.2.3.4", "5.6.7.8"}));
    EXPECT_FALSE(GetBoolArg("-baz", true));
    EXPECT_TRUE(GetBoolArg("-keep", false)) << "nokeep=1 in the file must not undo -keep";
    // noqux=0 is a double negative: the name loses its "no" and 0 turns into "1".
    EXPECT_EQ(GetArg("-qux", ""), "1");
    EXPECT_EQ(GetArg("-sec.name", ""), "v");
}

TEST_F(OptionsTest, MissingConfigFileIsNoError) {
    Parse({"-datadir=" + tempDir.string(), "-foo=1"});
    const auto before = mapArgs;
    EXPECT_NO_THROW(ReadConfigFile(mapArgs, mapMultiArgs));
    EXPECT_EQ(mapArgs, before);
}

TEST_F(OptionsTest, MalformedConfigLineThrowsToTheCaller) {
    // A good line comes first, so the error arises part way through the file and not on opening
    // it.
    WriteFile(tempDir / "mosVantrel.conf", "good=1\nthis line has no equals sign\n");
    Parse({"-datadir=" + tempDir.string()});
    EXPECT_ANY_THROW(ReadConfigFile(mapArgs, mapMultiArgs));
}

TEST_F(OptionsTest, ConfigFileLocation) {
    const std::string dir = tempDir.string();
    Parse({"-datadir=" + dir, "-testnet"});
    EXPECT_EQ(GetConfigFile(), tempDir / "mosVantrel.conf") << "one file serves both networks";
    Parse({"-datadir=" + dir, "-conf=other.conf"});
    // A relative -conf is joined to the data directory without the network's level; an absolute
    // one is used as it stands.
    EXPECT_EQ(GetConfigFile(), tempDir / "other.conf");
    Parse({"-datadir=" + dir, "-conf=/etc/elsewhere.conf"});
    EXPECT_EQ(GetConfigFile(), fs::path("/etc/elsewhere.conf"));

    fs::create_directories(tempDir / "sub");
    WriteFile(tempDir / "sub" / "alt.conf", "fromalt=yes\n");
    Parse({"-datadir=" + dir, "-conf=sub/alt.conf"});
    ReadConfigFile(mapArgs, mapMultiArgs);
    EXPECT_EQ(GetArg("-fromalt", ""), "yes");
}

TEST_F(OptionsTest, DataDirFromOptionAndNetwork) {
    Parse({"-datadir=" + tempDir.string(), "-testnet"});
    EXPECT_EQ(GetDataDir(false), tempDir);
    EXPECT_EQ(GetDataDir(), tempDir / "testnet");
    EXPECT_EQ(GetDataDir(true), tempDir / "testnet");
    EXPECT_TRUE(fs::is_directory(tempDir / "testnet")) << "the network directory is created";
    EXPECT_EQ(GetPidFile(), tempDir / "testnet" / "mosVantreld.pid");

    // Without this the cached testnet path would answer the calls below, although the option is
    // gone.
    ClearDatadirCache();
    Parse({"-datadir=" + tempDir.string()});
    EXPECT_EQ(GetDataDir(), tempDir);
    EXPECT_EQ(GetDataDir(false), tempDir);
}

TEST_F(OptionsTest, DataDirIsComputedOnceAndReturnedByReference) {
    Parse({"-datadir=" + tempDir.string()});
    const fs::path& first = GetDataDir();
    Parse({"-datadir=/somewhere/else"});
    // Equal addresses show that both calls return the one cached object; the changed -datadir has
    // no effect until the cache is cleared.
    EXPECT_EQ(&GetDataDir(), &first);
    EXPECT_EQ(GetDataDir(), tempDir);
}

TEST_F(OptionsTest, DataDirThatIsNotADirectoryGivesEmptyPathUntilItExists) {
    const fs::path missing = tempDir / "not-yet";
    Parse({"-datadir=" + missing.string()});
    EXPECT_TRUE(GetDataDir().empty());
    EXPECT_TRUE(GetDataDir(false).empty());
    EXPECT_FALSE(fs::exists(missing)) << "an explicit -datadir is never created";

    WriteFile(missing, "a file, not a directory");
    EXPECT_TRUE(GetDataDir().empty());
    // The file has to go first, because create_directories cannot make a directory where a file
    // stands.
    fs::remove(missing);

    fs::create_directories(missing);
    EXPECT_EQ(GetDataDir(), missing) << "the empty result was not cached";
}

TEST_F(OptionsTest, DataDirTheSystemCannotLookAtGivesEmptyPath) {
    // Looking at these fails with an error other than "not found": the name is longer
    // than the system takes, or it runs through a link that points at itself.
    std::string tooLong = tempDir.string();
    while (tooLong.size() < 5000) tooLong += "/" + std::string(120, 'x');
    const fs::path loop = tempDir / "loop";
    // The target is relative to the link's own directory, so the link names itself and following
    // it never ends.
    fs::create_symlink("loop", loop);
    for (const std::string& datadir : {tooLong, (loop / "data").string(), loop.string()}) {
        ClearDatadirCache();
        Parse({"-datadir=" + datadir, "-testnet"});
        // Starts as false, so that a throw in the next line leaves it false and fails the second
        // check as well.
        bool fEmpty = false;
        EXPECT_NO_THROW(fEmpty = GetDataDir(false).empty() && GetDataDir().empty()) << datadir.substr(0, 80);
        EXPECT_TRUE(fEmpty) << "no directory, so the start-up check can name it: " << datadir.substr(0, 80);
    }
}

TEST_F(OptionsTest, RelativeDataDirIsTakenFromTheWorkingDirectory) {
    fs::create_directories(tempDir / "rel");
    const fs::path cwd = fs::current_path();
    // The working directory belongs to the whole process, so it is put back right after the call,
    // before any check.
    fs::current_path(tempDir);
    Parse({"-datadir=rel"});
    const fs::path result = GetDataDir(false);
    fs::current_path(cwd);
    EXPECT_TRUE(result.is_absolute());
    // Compares the directories themselves and not their spelling, which may differ when the
    // temporary path runs through a link.
    EXPECT_TRUE(fs::equivalent(result, tempDir / "rel"));
}

TEST_F(OptionsTest, DefaultDataDirIsHiddenInTheHomeAndCreatedByGetDataDir) {
    const fs::path base = tempDir / ".mosVantrel";
    // Nothing was parsed, so there is no -datadir and the answer comes from HOME, which is tempDir
    // here.
    EXPECT_EQ(GetDefaultDataDir(), base);
    EXPECT_FALSE(fs::exists(base)) << "the leaf is left to GetDataDir";

    Parse({"-testnet"});
    EXPECT_EQ(GetDataDir(), base / "testnet");
    EXPECT_TRUE(fs::is_directory(base / "testnet")) << "first start on the test network creates the base as well";
    EXPECT_EQ(GetDataDir(false), base);
    EXPECT_EQ(GetConfigFile(), base / "mosVantrel.conf") << "one configuration file serves both networks";
}

// The levels GetDataDir makes are the owner's alone whatever the mask the program was
// started with; start-up sets its own mask only later. One that exists keeps its mode.
TEST_F(OptionsTest, DataDirLevelsMadeAreOwnerOnlyUnderAnyMask) {
    // Returns the permission bits, or on failure a value above 07777 that can equal no real mode.
    const auto Mode = [](const fs::path& path) {
        struct stat st;
        return stat(path.c_str(), &st) == 0 ? (st.st_mode & 07777) : 01000000;
    };
    for (const mode_t mask : {022, 002, 000}) {
        SCOPED_TRACE(mask);
        // umask sets the mask for the whole process and returns the old one, which is restored at
        // the end of each round.
        const mode_t saved = umask(mask);
        ClearDatadirCache();
        Parse({"-testnet"});
        const fs::path base = tempDir / ".mosVantrel";
        EXPECT_EQ(GetDataDir(), base / "testnet");
        EXPECT_EQ(Mode(base), 0700u);
        EXPECT_EQ(Mode(base / "testnet"), 0700u);

        const fs::path given = tempDir / "given";
        fs::create_directory(given);
        // chmod is not subject to the mask, so the mode is exactly 0750 in each round.
        chmod(given.c_str(), 0750);
        ClearDatadirCache();
        Parse({"-testnet", "-datadir=" + given.string()});
        EXPECT_EQ(GetDataDir(), given / "testnet");
        EXPECT_EQ(Mode(given), 0750u) << "the user's own directory is left as it is";
        EXPECT_EQ(Mode(given / "testnet"), 0700u);
        umask(saved);
        // The next round must find nothing here, or it would check directories made under the
        // previous mask.
        fs::remove_all(base);
        fs::remove_all(given);
    }
}

TEST_F(OptionsTest, DefaultDataDirFailureThrows) {
    // The default directory has to be created, and a file in its place makes that fail with an
    // exception; an explicit -datadir that is unusable gives an empty path instead.
    WriteFile(tempDir / ".mosVantrel", "a file where a directory belongs");
    EXPECT_THROW(GetDataDir(), fs::filesystem_error);
}

TEST_F(OptionsTest, PidFileAndFileHelpers) {
    Parse({"-datadir=" + tempDir.string(), "-pid=node.pid"});
    EXPECT_EQ(GetPidFile(), tempDir / "node.pid");
    CreatePidFile(GetPidFile(), 1234);
    EXPECT_EQ(ReadFile(tempDir / "node.pid"), "1234\n");
    CreatePidFile(GetPidFile(), 7);
    EXPECT_EQ(ReadFile(tempDir / "node.pid"), "7\n") << "an old id is replaced";
    // A pid file that cannot be opened is passed over without an exception.
    EXPECT_NO_THROW(CreatePidFile(tempDir / "no" / "such" / "dir.pid", 1));

    const fs::path src = tempDir / "peers.dat.new", dest = tempDir / "peers.dat";
    WriteFile(dest, "old");
    FILE* file = fopen(src.string().c_str(), "wb");
    ASSERT_NE(file, nullptr);
    fputs("new", file);
    // Pushes the stdio buffer out, so the separate read below finds the bytes although the handle
    // is still open.
    FileCommit(file);
    EXPECT_EQ(ReadFile(src), "new") << "committed bytes are visible before close";
    fclose(file);
    // The destination already exists, so this checks replacement and not just a plain rename.
    EXPECT_TRUE(RenameOver(src, dest));
    EXPECT_EQ(ReadFile(dest), "new");
    EXPECT_FALSE(fs::exists(src));
    EXPECT_FALSE(RenameOver(src, dest)) << "the source is gone";
    EXPECT_EQ(ReadFile(dest), "new");
}
