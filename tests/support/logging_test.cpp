#include "support/logging.h"

#include "common/sanitizer_build.h"
#include "support/netaddress.h"
#include "support/options.h"
#include "support/threads.h"
#include "support/timedata.h"

#include <gtest/gtest.h>

#include <arpa/inet.h>

#include <atomic>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <fstream>
#include <map>
#include <regex>
#include <sstream>
#include <stdexcept>
#include <thread>
#include <typeinfo>

#include <boost/filesystem/operations.hpp>

#include "test_helpers.h"

namespace fs = boost::filesystem;

namespace {

using support_test::ReadFile;

#define LOG_TEST_BANNER "logging test\n"
const char kBanner[] = LOG_TEST_BANNER;

// Points the logger at a temporary data directory for the test. The hang-up flag makes
// the logger leave whatever file it had and open this one; the banner line both does
// that and ends any partial line an earlier test left. Afterwards the logger keeps its
// handle on the removed file, so later lines never land in the real home directory.
class LoggingTest : public ::testing::Test {
protected:
    void SetUp() override {
        savedArgs = mapArgs;
        tempDir = fs::temp_directory_path() / fs::unique_path("mosvantrel-log-%%%%-%%%%-%%%%");
        fs::create_directories(tempDir);
        PointAt(tempDir);
        fPrintToConsole = fPrintToDebugger = fLogTimestamps = false;
        OutputDebugStringF(LOG_TEST_BANNER);  // a literal: only a format's own newline ends a line
        ASSERT_EQ(ReadFile(LogPath()), kBanner);
    }
    void TearDown() override {
        fPrintToConsole = fPrintToDebugger = fLogTimestamps = false;
        SetMockTime(0);
        mapArgs = savedArgs;
        ClearDatadirCache();
        boost::system::error_code ec;
        fs::remove_all(tempDir, ec);
    }

    void PointAt(const fs::path& dir) {
        mapArgs["-datadir"] = dir.string();
        ClearDatadirCache();
        fReopenDebugLog = true;
    }
    fs::path LogPath() const { return tempDir / "debug.log"; }
    // What the test itself logged, without the banner.
    std::string Logged() const { return ReadFile(LogPath()).substr(sizeof(kBanner) - 1); }

    fs::path tempDir;

private:
    std::map<std::string, std::string> savedArgs;
};

}  // namespace

TEST_F(LoggingTest, TimestampMarksTheStartOfEachLine) {
    SetMockTime(1700000000);  // 2023-11-14 22:13:20 UTC
    fLogTimestamps = true;
    EXPECT_EQ(OutputDebugStringF("a"), 1) << "the stamp is not counted";
    EXPECT_EQ(OutputDebugStringF("b\n"), 2);
    EXPECT_EQ(OutputDebugStringF("%s", "c\n"), 2) << "only the format decides line ends";
    EXPECT_EQ(OutputDebugStringF("d\n"), 2);
    OutputDebugStringF("%s", "");
    OutputDebugStringF("e\n");
    EXPECT_EQ(Logged(),
              "11/14/23 22:13:20 ab\n"
              "11/14/23 22:13:20 c\n"
              "d\n"  // the previous format did not end a line
              "11/14/23 22:13:20 e\n");  // an empty format does not end one either

    fLogTimestamps = false;
    OutputDebugStringF("plain\n");
    EXPECT_EQ(Logged().substr(Logged().size() - 6), "plain\n");
    EXPECT_EQ(Logged().find("22:13:20 plain"), std::string::npos);
}

TEST_F(LoggingTest, ErrorLogsOneLineAndReturnsFalse) {
    const bool result = error("CheckBlock() : %s %d", "size limits failed", 100);
    EXPECT_FALSE(result);
    EXPECT_EQ(Logged(), "ERROR: CheckBlock() : size limits failed 100\n");
    EXPECT_FALSE(error("%s", "100% sure"));  // a percent sign in the text is not reformatted
    EXPECT_EQ(Logged(), "ERROR: CheckBlock() : size limits failed 100\nERROR: 100% sure\n");
}

TEST_F(LoggingTest, ConsoleAndDebuggerModesBypassTheFile) {
    fPrintToConsole = true;
    testing::internal::CaptureStdout();
    const int written = OutputDebugStringF("to console %d\n", 42);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "to console 42\n");
    EXPECT_EQ(written, 14);

    fPrintToConsole = false;
    fPrintToDebugger = true;
    EXPECT_EQ(OutputDebugStringF("dropped\n"), 0);
    EXPECT_EQ(Logged(), "");
}

TEST_F(LoggingTest, HangUpReopensSoARotatedLogStartsAfresh) {
    OutputDebugStringF("before\n");
    fs::rename(LogPath(), tempDir / "debug.log.1");
    OutputDebugStringF("still the old file\n");
    fReopenDebugLog = true;
    OutputDebugStringF("after\n");
    EXPECT_EQ(ReadFile(tempDir / "debug.log.1"), std::string(kBanner) + "before\nstill the old file\n");
    EXPECT_EQ(ReadFile(LogPath()), "after\n");
    EXPECT_FALSE(fReopenDebugLog);
}

TEST_F(LoggingTest, UnusableDataDirDropsLinesWithoutThrowing) {
    PointAt(tempDir / "missing");
    int written = -1;
    EXPECT_NO_THROW(written = OutputDebugStringF("lost\n"));
    EXPECT_EQ(written, 0);
    EXPECT_FALSE(error("also lost"));
    EXPECT_FALSE(fs::exists("debug.log")) << "nothing goes to the working directory";

    PointAt(tempDir);
    EXPECT_EQ(OutputDebugStringF("back\n"), 5);
    EXPECT_EQ(Logged(), "back\n");
}

TEST_F(LoggingTest, UtilityLinesGoToTheLogFileNotStandardOutput) {
    // These are log lines: with console output off they belong in debug.log alone.
    testing::internal::CaptureStdout();
    runCommand("exit 1");
    CMedianFilter<int64_t> samples(200, 0);
    std::atomic<int64_t> offset{0};
    CTimeOffsetSampler sampler(samples, offset);
    const unsigned char kPeers[4] = {1, 2, 3, 4};
    for (unsigned char b : kPeers) {
        in_addr a;
        a.s_addr = htonl(0x01020300u | b);
        sampler.Add(CNetAddr(a), 60 * b);
    }
    CNetAddr(in_addr{htonl(0x7f000001u)}).print();
    CService(in_addr{htonl(0x7f000001u)}, 56740).print();
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");

    const std::string logged = Logged();
    const char* const kLines[] = {
        "runCommand error: system(exit 1) returned 256\n",
        "Added time data, samples 2, offset +60 (+1 minutes)\n",
        "Added time data, samples 5, offset +240 (+4 minutes)\n",
        "nTimeOffset = +120  (+2 minutes)\n",
        "CNetAddr(127.0.0.1)\n",
        "CService(127.0.0.1:56740)\n",
    };
    for (const char* line : kLines) EXPECT_NE(logged.find(line), std::string::npos) << line << logged;
}

TEST(Strprintf, FormatsResultsOfEverySize) {
    struct SizeCase { size_t length; };
    const SizeCase kCases[] = {{0}, {1}, {49999}, {50000}, {60000}, {100000}, {250001}};
    for (const auto& c : kCases) {
        const std::string text(c.length, 'x');
        const std::string result = strprintf("<%s>", text.c_str());
        ASSERT_EQ(result.size(), c.length + 2) << c.length;
        EXPECT_EQ(result, "<" + text + ">") << c.length;
    }
    EXPECT_EQ(strprintf("no arguments"), "no arguments");
    EXPECT_EQ(strprintf("%lld %u %s", (long long)-9000000000LL, 7u, "x"), "-9000000000 7 x");
    EXPECT_EQ(strprintf(std::string("%d-%s"), 5, "five"), "5-five");
}

TEST(Strprintf, FormattingErrorGivesEmptyTextInsteadOfGrowingForever) {
    // A wide character the C locale cannot convert makes the library report an error;
    // a bigger buffer never helps, so this must return at once.
    EXPECT_EQ(strprintf("%ls", L"\x1234"), "");
    EXPECT_EQ(strprintf("%60000s%ls", "pad", L"\x1234"), "");
}

TEST_F(LoggingTest, ExceptionReportsNameTypeTextAndThread) {
    const std::string savedWarning = GetMiscWarning();
    std::string expected;
    testing::internal::CaptureStderr();
    try {
        try {
            throw std::runtime_error("boom");
        } catch (std::exception& e) {
            expected = std::string("EXCEPTION: ") + typeid(e).name() + "       \nboom       \nmosVantrel in net       \n";
            PrintException(&e, "net");
        }
        ADD_FAILURE() << "PrintException returned";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "boom") << "the same exception continues";
    }
    const std::string banner = "\n\n************************\n";
    EXPECT_EQ(testing::internal::GetCapturedStderr(), banner + expected + "\n");
    EXPECT_EQ(GetMiscWarning(), expected);
    EXPECT_EQ(Logged(), banner + expected + "\n");

    testing::internal::CaptureStderr();
    try {
        throw 42;
    } catch (...) {
        PrintExceptionContinue(nullptr, "ProcessMessages()");
    }
    testing::internal::GetCapturedStderr();
    EXPECT_EQ(GetMiscWarning(), "UNKNOWN EXCEPTION       \nmosVantrel in ProcessMessages()       \n");
    SetMiscWarning(savedWarning);
}

TEST_F(LoggingTest, StackTraceFollowsItsHeader) {
    SetMockTime(1000000007);  // a minute of its own: other tests' traces do not count
    LogStackTrace();
    const std::string header = "\n\n******* exception encountered *******\n";
    const std::string logged = Logged();
    ASSERT_EQ(logged.compare(0, header.size(), header), 0) << logged;
    EXPECT_GT(logged.size(), header.size()) << "no frames were written";
}

// On a thread whose lines are held, a trace's frames wait with its header: dropped with the
// hold they leave nothing in the file, let out they follow the header.
TEST_F(LoggingTest, AHeldStackTraceKeepsItsFramesWithItsHeader) {
    SetMockTime(1000006007);
    for (int i = 0; i < 3; i++) {
        ScopedLogHold hold;
        LogStackTrace();
        hold.Discard();
    }
    EXPECT_EQ("", Logged());
    {
        ScopedLogHold hold;
        OutputDebugStringF("before\n");
        LogStackTrace();
        EXPECT_EQ("", Logged()) << "written while held";
    }
    const std::string header = "before\n\n\n******* exception encountered *******\n";
    const std::string logged = Logged();
    ASSERT_EQ(logged.compare(0, header.size(), header), 0) << logged;
    EXPECT_GT(logged.size(), header.size()) << "no frames were let out";
}

// Sixty stack traces a minute in the whole process, the rest left out and counted.
TEST_F(LoggingTest, StackTracesAreBoundedPerMinute) {
    const int64_t nStart = 1000003007;
    SetMockTime(nStart);
    for (int i = 0; i < 65; i++) LogStackTrace();
    auto Count = [](const std::string& strLog, const std::string& strLine) {
        size_t n = 0;
        for (size_t pos = strLog.find(strLine); pos != std::string::npos; pos = strLog.find(strLine, pos + 1)) n++;
        return n;
    };
    std::string logged = Logged();
    EXPECT_EQ(Count(logged, "******* exception encountered *******\n"), 60u);
    EXPECT_EQ(Count(logged, "60 stack traces within a minute; the next ones this minute are not logged\n"), 1u);
    SetMockTime(nStart + 60);
    LogStackTrace();
    logged = Logged();
    EXPECT_EQ(Count(logged, "5 stack traces not logged in the minute before\n"), 1u) << logged.substr(logged.size() - 300);
    EXPECT_EQ(Count(logged, "******* exception encountered *******\n"), 61u);
    // A thread under a budget with no room left (a peer past its share) logs none, and
    // counts none.
    struct Spent final : LogBudget {
        bool AdmitLine() override { return false; }
        bool HasRoom() const override { return false; }
    } spent;
    {
        ScopedLogBudget budget(&spent);
        LogStackTrace();
    }
    EXPECT_EQ(Count(Logged(), "******* exception encountered *******\n"), 61u);
}

TEST_F(LoggingTest, ShrinkKeepsTheTailOnlyAboveTenMillionBytes) {
    struct ShrinkCase { size_t size; size_t expected; };
    const ShrinkCase kCases[] = {{10000000, 10000000}, {10000001, 200000}, {200000, 200000}};
    for (const auto& c : kCases) {
        std::string content(c.size, '\0');
        for (size_t i = 0; i < c.size; i++) content[i] = static_cast<char>('a' + i % 23);
        {
            std::ofstream out(LogPath().string(), std::ios::binary | std::ios::trunc);
            out << content;
        }
        ShrinkDebugFile();
        const std::string after = ReadFile(LogPath());
        ASSERT_EQ(after.size(), c.expected) << c.size;
        EXPECT_TRUE(after == content.substr(c.size - c.expected)) << c.size;
    }
    // The open log keeps appending to the shortened file.
    OutputDebugStringF("next\n");
    EXPECT_EQ(fs::file_size(LogPath()), 200000u + 5u);
}

TEST_F(LoggingTest, ShrinkOfAMissingLogCreatesNothing) {
    fs::remove(LogPath());
    ShrinkDebugFile();
    EXPECT_FALSE(fs::exists(LogPath()));
}

// A line that a thread logs in several calls ("sending: inv " and then "(37 bytes)\n")
// stays whole when another thread logs a line between those calls, and each line gets
// one stamp; text the first thread left unfinished as it ended is written then.
TEST_F(LoggingTest, ALineLoggedInPartsStaysWholeBesideOtherThreads) {
    SetMockTime(1700000000);  // 2023-11-14 22:13:20 UTC
    fLogTimestamps = true;
    std::atomic<int> nStep{0};
    std::thread parts([&nStep] {
        OutputDebugStringF("sending: %s ", "inv");
        nStep = 1;
        while (nStep.load() != 2) std::this_thread::yield();
        OutputDebugStringF("(%d bytes)\n", 37);
        OutputDebugStringF("unfinished");
    });
    while (nStep.load() != 1) std::this_thread::yield();
    OutputDebugStringF("another thread's line\n");
    nStep = 2;
    parts.join();
    FlushDebugLog();
    EXPECT_EQ(Logged(),
              "11/14/23 22:13:20 another thread's line\n"
              "11/14/23 22:13:20 sending: inv (37 bytes)\n"
              "11/14/23 22:13:20 unfinished");
    fLogTimestamps = false;
    // The line ended here, not in the next test's file.
    OutputDebugStringF("\n");
    FlushDebugLog();
}

TEST_F(LoggingTest, LinesFromManyThreadsStayWholeWithOneStampEach) {
    fLogTimestamps = true;
    const int kThreads = 4, kLines = 200;
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; t++)
        threads.emplace_back([t] {
            for (int i = 0; i < kLines; i++) {
                OutputDebugStringF("thread %d ", t);
                OutputDebugStringF("line %d\n", i);
            }
        });
    for (auto& th : threads) th.join();

    std::istringstream lines(Logged());
    std::string line;
    int count = 0, whole = 0;
    const std::regex stamped(R"(\d\d/\d\d/\d\d \d\d:\d\d:\d\d (thread \d |line \d+)+)");
    const std::regex single(R"(\d\d/\d\d/\d\d \d\d:\d\d:\d\d thread \d line \d+)");
    while (std::getline(lines, line)) {
        count++;
        EXPECT_TRUE(std::regex_match(line, stamped)) << line;
        if (std::regex_match(line, single)) whole++;
    }
    // Calls from different threads may interleave between the two halves of a line,
    // but every write is whole and every line carries exactly one stamp.
    EXPECT_EQ(count, kThreads * kLines);
    EXPECT_GT(whole, 0);
}

namespace {

// Lines "<source> <n>\n" or "<source> <n> ppp…\n" with n counting up from 0 per source, as
// the tests below log them: for each source, how many came in an unbroken run from 0; -1
// when a line is not whole, a number repeats or one is missing before a later one. Parsed by
// hand: a regular expression's matcher recurses per character of a megabytes-long pad.
std::map<std::string, int> CountedRuns(const std::string& text) {
    std::map<std::string, int> runs;
    std::istringstream lines(text);
    std::string line;
    const auto isSourceChar = [](char ch) { return (ch >= 'a' && ch <= 'z') || (ch >= '0' && ch <= '9'); };
    const auto isDigit = [](char ch) { return ch >= '0' && ch <= '9'; };
    while (std::getline(lines, line)) {
        size_t nSourceEnd = 0;
        while (nSourceEnd < line.size() && isSourceChar(line[nSourceEnd])) nSourceEnd++;
        size_t nNumberEnd = nSourceEnd + 1;
        while (nNumberEnd < line.size() && isDigit(line[nNumberEnd])) nNumberEnd++;
        bool fWhole = nSourceEnd > 0 && nSourceEnd < line.size() && line[nSourceEnd] == ' ' &&
                      nNumberEnd > nSourceEnd + 1;
        if (fWhole && nNumberEnd < line.size())
            fWhole = line[nNumberEnd] == ' ' && nNumberEnd + 1 < line.size() &&
                     line.find_first_not_of('p', nNumberEnd + 1) == std::string::npos;
        if (!fWhole) {
            runs["broken"] = -1;
            continue;
        }
        int& n = runs[line.substr(0, nSourceEnd)];
        if (n >= 0) n = std::stoi(line.substr(nSourceEnd + 1, nNumberEnd - nSourceEnd - 1)) == n ? n + 1 : -1;
    }
    return runs;
}

}  // namespace

TEST_F(LoggingTest, ConcurrentLinesAreAllThereInTheirOrderOnceTheCallsReturn) {
    const int kThreads = 8, kLines = 5000;
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; t++)
        threads.emplace_back([t] {
            for (int i = 0; i < kLines; i++) OutputDebugStringF("t%d %d\n", t, i);
        });
    for (auto& th : threads) th.join();
    // No flush: a line left to another thread's write is in the file a moment later.
    const auto start = std::chrono::steady_clock::now();
    const auto allThere = [&](const std::map<std::string, int>& runs) {
        bool fAll = runs.size() == static_cast<size_t>(kThreads);
        for (const auto& run : runs) fAll = fAll && run.second == kLines;
        return fAll;
    };
    std::map<std::string, int> runs = CountedRuns(Logged());
    while (!allThere(runs) && std::chrono::steady_clock::now() - start < std::chrono::seconds(1)) {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
        runs = CountedRuns(Logged());
    }
    EXPECT_EQ(runs.size(), static_cast<size_t>(kThreads));
    for (int t = 0; t < kThreads; t++) EXPECT_EQ(runs.at("t" + std::to_string(t)), kLines) << t;
}

// Threads logging together leave their lines to the log thread; a flush (as at a stop)
// writes them at once, and a thread alone again writes its own line before its call returns.
TEST_F(LoggingTest, LinesLoggedTogetherAreAllThereAfterAFlush) {
    const int kThreads = 4, kLines = 2000;
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; t++)
        threads.emplace_back([t] {
            for (int i = 0; i < kLines; i++) OutputDebugStringF("f%d %d\n", t, i);
        });
    for (auto& th : threads) th.join();
    FlushDebugLog();
    std::map<std::string, int> runs = CountedRuns(Logged());
    EXPECT_EQ(runs.size(), static_cast<size_t>(kThreads));
    for (int t = 0; t < kThreads; t++) EXPECT_EQ(runs["f" + std::to_string(t)], kLines) << t;

    std::this_thread::sleep_for(std::chrono::milliseconds(5));
    OutputDebugStringF("alone 0\n");
    runs = CountedRuns(Logged());
    EXPECT_EQ(runs["alone"], 1);
}

TEST_F(LoggingTest, LinesLongerThanTheBufferGoOutWholeInTheirPlace) {
    const std::string strLong(200000, 'x');
    OutputDebugStringF("before\n");
    OutputDebugStringF("%s\n", strLong.c_str());
    OutputDebugStringF("after\n");
    EXPECT_EQ(Logged(), "before\n" + strLong + "\nafter\n");
}

// A crash signal writes out what other threads' writes had not yet taken, then ends the
// process as the signal would have: the file holds every line the crashing thread logged,
// and from every other thread an unbroken run of whole lines.
TEST_F(LoggingTest, CrashSignalsLeaveEveryLoggedLineInTheFile) {
    if (kAddressSanitizerBuild) GTEST_SKIP() << "the sanitizer takes the crash signals before the node's handler";
    struct CrashCase { int nSignal; const char* name; };
    const CrashCase kCases[] = {{SIGABRT, "abrt"}, {SIGSEGV, "segv"}};
    const int kMainLines = 20000;
    const int kLastLines = 100;
    for (const auto& c : kCases) {
        const size_t nBefore = Logged().size();
        EXPECT_EXIT(
            {
                // Lines from the others, in step with the main thread's (one each for
                // every one of its own, neither side far ahead: an unpaced writer on a
                // loaded machine could hold the file for minutes), keep a writer at work
                // much of the time.
                std::atomic<int> nMainWritten{0};
                std::atomic<int> nPadWritten[3];  // zero, as atomics start
                const std::string strPad(200, 'p');
                for (int t = 0; t < 3; t++)
                    std::thread([t, &nMainWritten, &nPadWritten, &c, &strPad] {
                        for (int i = 0; i < kMainLines; i++) {
                            while (i > nMainWritten.load()) std::this_thread::yield();
                            OutputDebugStringF("%s%d %d %s\n", c.name, t, i, strPad.c_str());
                            nPadWritten[t].store(i + 1);
                        }
                    }).detach();
                // Near the end one line too long for the buffer goes to the file directly;
                // the main thread's last lines, logged while it is written, wait in the
                // buffer when the signal comes.
                const size_t nLongLine = 64 * 1024 * 1024;
                std::thread([&nMainWritten, &c, nLongLine] {
                    while (nMainWritten.load() < kMainLines - kLastLines) std::this_thread::yield();
                    const std::string strLong(nLongLine, 'p');
                    OutputDebugStringF("%slong 0 %s\n", c.name, strLong.c_str());
                }).detach();
                for (int i = 0; i < kMainLines; i++) {
                    for (const auto& n : nPadWritten)
                        while (n.load() < i - 64) std::this_thread::yield();
                    if (i == kMainLines - kLastLines) {
                        // Until the file grows by a first part of the long line: its write
                        // is under way.
                        const auto nSizeBefore = fs::file_size(LogPath());
                        while (fs::file_size(LogPath()) < nSizeBefore + nLongLine / 16) std::this_thread::yield();
                    }
                    OutputDebugStringF("%smain %d\n", c.name, i);
                    nMainWritten.store(i + 1);
                }
                if (c.nSignal == SIGABRT) abort();
                raise(c.nSignal);
            },
            ::testing::KilledBySignal(c.nSignal), "");
        const std::map<std::string, int> runs = CountedRuns(Logged().substr(nBefore));
        EXPECT_EQ(runs.count("broken"), 0u) << c.name;
        EXPECT_EQ(runs.at(std::string(c.name) + "main"), kMainLines) << c.name;
        for (int t = 0; t < 3; t++) {
            const auto it = runs.find(c.name + std::to_string(t));
            if (it != runs.end()) {
                EXPECT_GE(it->second, 0) << c.name << t;
            }
        }
    }
}
