// The node's log and printf-style text formatting.
// OutputDebugStringF appends to "debug.log" in the data directory (or prints to standard
// output with fPrintToConsole); it never throws and drops a line it cannot write. Lines
// pass through a buffer under a leaf mutex (held for the copy alone; nothing under it
// logs) and are written by whichever caller finds no other at work, so a caller alone
// finds its line in the file when its call returns, and one that logs while another writes
// finds it there a moment later. Lines that several threads log within a millisecond of
// each other are left to a log thread of this file's own, started on first need, which
// writes them within a few milliseconds; a thread that left lines to it writes what is
// still buffered as it ends. Whole lines keep the order of their calls; a line that a
// thread logs in several calls is kept until the call whose text ends it and goes into
// debug.log whole, so that no other thread's line lands inside it. Once the file is open, what is
// buffered is also written at exit() and, with async-signal-safe calls, on SIGSEGV,
// SIGBUS, SIGFPE, SIGILL and SIGABRT, whose earlier handling then goes on.
// What a full disk, a FIFO's or pipe's reader that stops or went away (standard output
// with -printtoconsole included) leave unwritten is counted, and said where writing goes on
// (logging_output.h); no such reader holds the node longer than a first wait, nor ends it.
// error() logs "ERROR: " + text and returns false, so a failed check can both log and fail.
// Before any other code of the process runs, a standard descriptor (0, 1 or 2) that is
// closed is opened on /dev/null, so that no file the process opens takes its number.
#pragma once

#include <atomic>
#include <cstdarg>
#include <exception>
#include <string>
#include <utility>
#include <vector>

// Lets -Wformat check the callers of the printf-style functions below.
#define ATTR_PRINTF(fmt_index, first_arg) __attribute__((format(__printf__, fmt_index, first_arg)))

// Writes the formatted text to the log; returns the characters written, 0 when dropped.
int OutputDebugStringF(const char* pszFormat, ...) ATTR_PRINTF(1, 2);

// Returns once every line logged before the call is in debug.log (a line being written by
// another thread included). A no-op on the thread that is writing.
void FlushDebugLog();

// While one lives on a thread, the log lines of that thread are kept instead of written, so
// that work done on speculation can either let them out as if written at once (Release, or
// the end of the scope) or drop them (Discard). Holds nest; other threads log as usual.
class ScopedLogHold {
public:
    ScopedLogHold();
    ~ScopedLogHold();
    ScopedLogHold(const ScopedLogHold&) = delete;
    ScopedLogHold& operator=(const ScopedLogHold&) = delete;

    void Release();
    void Discard();

private:
    std::vector<std::pair<std::string, bool>> vLines;  // text, and whether its call ended a line
    std::vector<std::pair<std::string, bool>>* pOuter;
};

// Formats into a string of any length. When the C library reports a formatting error
// the text is empty; formatting never loops without end.
std::string vstrprintf(const char* format, va_list ap) ATTR_PRINTF(1, 0);

// The int is ignored; it exists so that strprintf can pass a format given as a string.
std::string real_strprintf(const char* format, int dummy, ...) ATTR_PRINTF(1, 3);
std::string real_strprintf(const std::string& format, int dummy, ...);
#define strprintf(format, ...) real_strprintf(format, 0 __VA_OPT__(,) __VA_ARGS__)

// Logs "ERROR: <text>\n" and returns false.
bool error(const char* format, ...) ATTR_PRINTF(1, 2);

// Report an exception caught at the top of a thread (pex may be null for a value of
// unknown type): log it, print it to standard error and keep it in strMiscWarning.
// PrintException then rethrows the exception being handled; the other one returns.
[[noreturn]] void PrintException(std::exception* pex, const char* pszThread);
void PrintExceptionContinue(std::exception* pex, const char* pszThread);

// Logs a header line and the current call stack (written before a stream throws). On a
// thread whose lines are held (ScopedLogHold) the frames are held with them.
void LogStackTrace();

// Events counted against a quota per minute (the log's bounds on the lines one source may
// cause). Not thread-safe: its owner guards it.
class MinuteQuota {
public:
    explicit MinuteQuota(unsigned int nPerMinuteIn) : nPerMinute(nPerMinuteIn) {}

    // Counts an event at nNow (seconds); true while the minute's quota lasts. The first
    // event of a new minute sets nLeftOutBefore to how many the minute before left out
    // (else it is 0); fFirstLeftOut is set for the first event a minute leaves out.
    bool Admit(int64_t nNow, unsigned int& nLeftOutBefore, bool& fFirstLeftOut);
    // Whether an event at nNow would be within the quota; counts nothing.
    bool HasRoom(int64_t nNow) const { return MinuteOver(nNow) || nCounted < nPerMinute; }
    // Whether the quota holds nothing worth keeping at nNow: its minute is over and it left
    // nothing out that the next event would report.
    bool Settled(int64_t nNow) const { return MinuteOver(nNow) && nLeftOut == 0; }
    unsigned int PerMinute() const { return nPerMinute; }

private:
    bool MinuteOver(int64_t nNow) const { return nNow >= nMinuteStart + 60 || nNow < nMinuteStart; }

    unsigned int nPerMinute;
    int64_t nMinuteStart = 0;
    unsigned int nCounted = 0;
    unsigned int nLeftOut = 0;
};

// A bound on the lines that one source's input may make the node log (the message pump's
// share per peer). While a ScopedLogBudget holds one on a thread, error() there logs only
// the lines it admits, and so does any line logged under LogBudgetAdmits(); the others are
// left out (the budget counts them). A stack trace is written there only while the budget
// has room (a stream failure writes it before anyone can count the failure). Lines of
// every other kind, and other threads, are not affected.
class LogBudget {
public:
    virtual bool AdmitLine() = 0;
    // Whether a line would be admitted now; counts nothing.
    virtual bool HasRoom() const = 0;

protected:
    ~LogBudget() = default;
};

class ScopedLogBudget {
public:
    explicit ScopedLogBudget(LogBudget* pBudget);
    ~ScopedLogBudget();
    ScopedLogBudget(const ScopedLogBudget&) = delete;
    ScopedLogBudget& operator=(const ScopedLogBudget&) = delete;

private:
    LogBudget* pPrevious;
};

// Whether a bounded line may be logged now on this thread: always without a budget in force.
bool LogBudgetAdmits();

// Cuts a "debug.log" above 10,000,000 bytes down to its last 200,000 bytes.
void ShrinkDebugFile();

// Process-wide flags, set by start-up from the options before other threads exist.
extern bool fDebug;            // -debug: callers write their verbose lines
extern bool fDebugNet;         // -debugnet
extern bool fPrintToConsole;   // -printtoconsole: log lines go to standard output
extern bool fPrintToDebugger;  // -printtodebugger: log lines are dropped
extern bool fLogTimestamps;    // -logtimestamps: stamp each new line in debug.log
// Set by the hang-up signal handler; the next line reopens debug.log.
extern std::atomic<bool> fReopenDebugLog;
// The current warning text shown by the status and warnings functions. Several threads
// write and read it, so it is reached only through these, which copy it under a leaf mutex.
void SetMiscWarning(const std::string& strWarning);
std::string GetMiscWarning();
