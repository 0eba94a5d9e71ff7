#include "support/logging.h"

#include "support/logging_output.h"
#include "support/options.h"
#include "support/sync.h"
#include "support/timedata.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <mutex>
#include <new>
#include <thread>
#include <typeinfo>
#include <utility>
#include <vector>

#include <boost/filesystem/operations.hpp>
#include <fcntl.h>
#include <sys/stat.h>
#include <pthread.h>
#include <signal.h>
#include <time.h>
#include <unistd.h>
#if defined(__has_include)
#if __has_include(<execinfo.h>)
#include <execinfo.h>
#define HAVE_BACKTRACE 1
#endif
#endif

bool fDebug = false;
bool fDebugNet = false;
bool fPrintToConsole = false;
bool fPrintToDebugger = false;
bool fLogTimestamps = false;
std::atomic<bool> fReopenDebugLog(false);

namespace {
std::mutex mutexMiscWarning;  // leaf: guards strMiscWarning
std::string strMiscWarning;
}  // namespace

void SetMiscWarning(const std::string& strWarning) {
    std::lock_guard<std::mutex> lock(mutexMiscWarning);
    strMiscWarning = strWarning;
}

std::string GetMiscWarning() {
    std::lock_guard<std::mutex> lock(mutexMiscWarning);
    return strMiscWarning;
}

namespace {

// A process started with its standard output or error closed (">&-", or a supervisor
// that closes them) would hand those numbers to the first files it opens: console lines
// and error reports would then be written into the data directory's lock file, the
// database environment's error file or a peer's socket. So before any other code of the
// process runs, each standard descriptor that is closed is opened on /dev/null.
__attribute__((constructor(101))) void KeepStandardDescriptorsOpen() {
    for (int fd = 0; fd <= 2; ++fd) {
        if (fcntl(fd, F_GETFD) != -1 || errno != EBADF) continue;
        // The lowest free number: fd itself, as those below it are open by now.
        const int fdNull = ::open("/dev/null", O_RDWR);
        if (fdNull < 0) return;
        if (fdNull != fd) {
            ::dup2(fdNull, fd);
            ::close(fdNull);
        }
    }
}

// The lines held for this thread's innermost ScopedLogHold; null when none is active.
thread_local std::vector<std::pair<std::string, bool>>* pHeldLines = nullptr;

// ---- The debug.log writer ----
//
// A line is appended to an in-memory buffer under a mutex held only for the copy. The
// thread that finds no writer at work becomes the writer: it writes out what the buffer
// holds (its own line, and whatever others appended meanwhile) with the mutex released,
// and goes on until the buffer is empty. So a thread alone writes its line before its call
// returns, as an unbuffered file would, while threads that log at the same moment leave
// their lines to the one already writing instead of queueing for the file one by one. A
// line that follows another thread's by less than kTogether, with no writer at work, is
// left to the log thread (started on first need), which writes what the buffer holds every
// kLogThreadPeriod while lines keep coming: threads that log together then pay for an
// append, not each for a write of its own. Two buffers take turns, so appends go on while
// the other one is written.

constexpr size_t kLogBufferSize = 256 * 1024;
constexpr std::chrono::nanoseconds kTogether = std::chrono::milliseconds(1);
constexpr std::chrono::milliseconds kLogThreadPeriod{5};
// Without a line left to it for this long, the log thread sleeps until one is.
constexpr std::chrono::seconds kLogThreadIdleAfter{1};

struct LogBuffer {
    char* data = nullptr;          // kLogBufferSize bytes, never freed
    // Atomic so that the crash handler reads a consistent prefix without a lock.
    std::atomic<size_t> nUsed{0};     // bytes appended
    std::atomic<size_t> nWritten{0};  // of those, bytes already in the file
};

struct DebugLogState {
    std::mutex mutex;  // leaf: guards the appends, the flags below and fStartedNewLine
    std::condition_variable cvWriter;  // a writer finished a round or left its role
    std::condition_variable cvLogThread;  // wakes the log thread from its idle sleep
    bool fWriterActive = false;
    bool fLogThreadStarted = false;
    bool fLogThreadIdle = false;  // asleep until a line is left to it
    std::thread::id idLastLine;   // the thread that appended the last line, and when
    std::chrono::steady_clock::time_point tpLastLine;
    bool fStartedNewLine = true;
    LogBuffer buffers[2];
    std::atomic<int> nFilling{0};  // the buffer taking appends; the other is being written
    LogOutput output;  // debug.log; used and changed only by the writer (the crash handler reads)
    std::atomic<bool> fWriteInProgress{false};
    std::atomic<bool> fCrashFlushed{false};

    DebugLogState() {
        for (LogBuffer& buffer : buffers) buffer.data = new char[kLogBufferSize];
    }
};

// Created on first use and never destroyed, so that static objects may still log while
// the process exits. Also published for the crash handler, which may not call into the
// function-local static's guard.
std::atomic<DebugLogState*> pDebugLogState{nullptr};

DebugLogState& LogState() {
    static DebugLogState* const state = [] {
        DebugLogState* p = new DebugLogState();
        pDebugLogState = p;
        return p;
    }();
    return *state;
}

// Set while this thread holds the writer's role; a line it logs meanwhile (from the path
// lookup, say) is appended for its own next round.
thread_local bool fThisThreadWrites = false;

// The data directory's debug.log, or an empty path when there is no usable data
// directory (the line is then dropped rather than written to the working directory).
boost::filesystem::path DebugLogPath() {
    try {
        const boost::filesystem::path& dir = GetDataDir();
        if (dir.empty()) return boost::filesystem::path();
        return dir / "debug.log";
    } catch (...) {
        // Writing to the log must never throw, even when the directory cannot be made.
        return boost::filesystem::path();
    }
}

// ---- Crash signals ----

const int kCrashSignals[] = {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT};
struct sigaction actionsBeforeOurs[NSIG];

// Writes out what the buffers still hold, older buffer first, then lets the signal take
// its course as it would have without us. Only atomics and write(2) are used here.
void FlushDebugLogOnCrash(int nSignal) {
    DebugLogState* s = pDebugLogState.load();
    if (s != nullptr && !s->fCrashFlushed.exchange(true)) {
        // A writer on another thread finishes the round it is in (the flag stops it
        // before the next one); waiting on ourselves would never end.
        for (int i = 0; i < 1000 && !fThisThreadWrites && s->fWriteInProgress.load(); ++i) {
            struct timespec ts = {0, 200000};
            nanosleep(&ts, nullptr);
        }
        const int fd = s->output.fd.load();
        const bool fPipeLike = s->output.fPipeLike.load();
        const int nFilling = s->nFilling.load();
        if (fd >= 0) {
            for (const int i : {1 - nFilling, nFilling}) {
                LogBuffer& buffer = s->buffers[i];
                const size_t nWritten = buffer.nWritten.load();
                const size_t nUsed = buffer.nUsed.load();
                if (nUsed > nWritten) WriteLogOutputOnCrash(fd, fPipeLike, buffer.data + nWritten, nUsed - nWritten);
            }
        }
    }
    sigaction(nSignal, &actionsBeforeOurs[nSignal], nullptr);
    raise(nSignal);  // delivered once this handler returns; a fault recurs at once
}

void FlushDebugLogAtExit() { FlushDebugLog(); }

// A child of fork has none of the parent's other threads, nor a writer that was at work
// on one of them. It starts with the writer's role free and without the lines that writer
// was writing for the parent (they are the parent's to write).
void LockLogForFork() { LogState().mutex.lock(); }
void UnlockLogAfterFork() { LogState().mutex.unlock(); }
void ResetLogInForkChild() {
    DebugLogState& s = LogState();
    // Whatever the buffers hold is the parent's to write: a writer at work there writes
    // until they are empty, and lines left with no writer at work are its log thread's.
    for (LogBuffer& buffer : s.buffers) {
        buffer.nUsed = 0;
        buffer.nWritten = 0;
    }
    s.fWriterActive = false;
    s.fWriteInProgress = false;
    // Nor is the parent's log thread here: the child starts its own when it needs one.
    s.fLogThreadStarted = false;
    s.fLogThreadIdle = false;
    s.idLastLine = std::thread::id();
    fThisThreadWrites = false;
    // The parent's waiters are counted in the condition variables but do not exist here: a
    // notification would wait for them for ever. Made anew, not destroyed, for the same
    // reason.
    new (&s.cvWriter) std::condition_variable();
    new (&s.cvLogThread) std::condition_variable();
    s.mutex.unlock();
}

// Once debug.log is open: its buffered lines must survive a crash and the process's end.
void InstallDebugLogSafeguards() {
    static std::once_flag once;
    std::call_once(once, [] {
        for (const int nSignal : kCrashSignals) {
            struct sigaction action;
            memset(&action, 0, sizeof(action));
            action.sa_handler = FlushDebugLogOnCrash;
            sigemptyset(&action.sa_mask);
            action.sa_flags = SA_RESTART;
            sigaction(nSignal, &action, &actionsBeforeOurs[nSignal]);
        }
        atexit(FlushDebugLogAtExit);
        pthread_atfork(LockLogForFork, UnlockLogAfterFork, ResetLogInForkChild);
    });
}

// ---- Writer ----

// Opens debug.log when it is not open, or opens it anew after a hang-up. False when there
// is no file to write to; the lines of this round are then dropped, and a later line
// tries again. Called by the writer without the mutex held: GetDataDir takes its own lock.
// strReason is set when a debug.log was there to be opened and could not be.
bool EnsureLogFileOpen(DebugLogState& s, std::string& strReason) {
    const bool fReopen = fReopenDebugLog.load();
    if (s.output.fd.load() >= 0 && !fReopen) return true;
    const boost::filesystem::path pathDebug = DebugLogPath();
    if (pathDebug.empty()) return false;
    // A flag raised after this look is left for the next round.
    if (fReopen) fReopenDebugLog = false;
    // Without waiting: a FIFO put in its place has no reader yet (ENXIO, tried again by a
    // later line) rather than holding the node until one comes. Writes wait as before.
    const int fdNew =
        ::open(pathDebug.string().c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC | O_NONBLOCK, 0666);
    const int nOpenError = errno;
    if (fdNew >= 0) fcntl(fdNew, F_SETFL, fcntl(fdNew, F_GETFL) & ~O_NONBLOCK);
    const int fdOld = s.output.fd.load();
    if (fdNew < 0) {
        strReason = "debug.log could not be opened: " + std::string(strerror(nOpenError));
        // After a hang-up the old file may have been rotated away; without a new one the
        // old handle is given up, as a reopen that failed would have closed it.
        if (fdOld >= 0) {
            s.output.fd = -1;
            ::close(fdOld);
        }
        return false;
    }
    if (fdOld >= 0) {
        // The same descriptor number, so that a crash handler holding it writes to the new file.
        if (::dup2(fdNew, fdOld) >= 0) {
            ::close(fdNew);
            AttachLogOutput(s.output, fdOld);
            return true;
        }
        ::close(fdOld);
    }
    AttachLogOutput(s.output, fdNew);
    InstallDebugLogSafeguards();
    return true;
}

// Writes the buffer that stopped taking appends; false when nothing could be written.
bool WriteOutBuffer(DebugLogState& s, LogBuffer& buffer) {
    const size_t nUsed = buffer.nUsed.load();
    const size_t nWritten = buffer.nWritten.load();
    std::string strReason;
    if (!EnsureLogFileOpen(s, strReason)) {
        if (!strReason.empty()) CountLostLogLines(s.output, buffer.data + nWritten, nUsed - nWritten, strReason);
        return false;
    }
    return WriteLogOutput(s.output, buffer.data + nWritten, nUsed - nWritten, &buffer.nWritten);
}

// With the mutex held and the writer's role taken: writes rounds until the buffer is
// empty. Returns with the mutex held. False when a round could not be written.
// A round is marked in progress from before it looks at the crash flag until its buffer
// is empty again, and the crash handler, which raises the flag first, waits for the mark
// to go: so it finds the buffers either before a round or after one, never half swapped,
// and no round starts once it has looked.
bool DrainLogBuffers(DebugLogState& s, std::unique_lock<std::mutex>& lock) {
    bool fAllWritten = true;
    while (true) {
        const int nRound = s.nFilling.load();
        LogBuffer& buffer = s.buffers[nRound];
        if (buffer.nUsed.load() == 0) return fAllWritten;
        s.fWriteInProgress = true;
        if (s.fCrashFlushed.load()) {
            s.fWriteInProgress = false;
            return false;
        }
        s.nFilling = 1 - nRound;  // empty since the last round
        lock.unlock();
        fAllWritten = WriteOutBuffer(s, buffer) && fAllWritten;
        lock.lock();
        if (s.fCrashFlushed.load()) {
            // The handler may be writing this buffer still: leave it as it is.
            s.fWriteInProgress = false;
            return false;
        }
        // In this order: the crash handler, reading nWritten before nUsed, must never see
        // a written buffer as unwritten.
        buffer.nUsed = 0;
        buffer.nWritten = 0;
        s.fWriteInProgress = false;
        s.cvWriter.notify_all();  // room again for those who waited for it
    }
}

void TakeWriterRole(DebugLogState& s, std::unique_lock<std::mutex>& lock) {
    s.cvWriter.wait(lock, [&] { return !s.fWriterActive; });
    s.fWriterActive = true;
    fThisThreadWrites = true;
}

void LeaveWriterRole(DebugLogState& s) {
    s.fWriterActive = false;
    fThisThreadWrites = false;
    s.cvWriter.notify_all();
}

// The log thread: every kLogThreadPeriod, writes what the buffer holds unless a writer is
// at work (which writes until the buffer is empty); asleep once nothing was left to it for
// kLogThreadIdleAfter. Never ends; it holds nothing a process's exit needs.
void LogThreadMain(DebugLogState* ps) {
    DebugLogState& s = *ps;
    std::unique_lock<std::mutex> lock(s.mutex);
    auto tpLastWork = std::chrono::steady_clock::now();
    while (true) {
        if (s.fLogThreadIdle) {
            s.cvLogThread.wait(lock, [&] { return !s.fLogThreadIdle; });
            tpLastWork = std::chrono::steady_clock::now();
        }
        s.cvLogThread.wait_for(lock, kLogThreadPeriod);
        const auto tpNow = std::chrono::steady_clock::now();
        if (s.buffers[s.nFilling.load()].nUsed.load() == 0) {
            if (tpNow - tpLastWork > kLogThreadIdleAfter) s.fLogThreadIdle = true;
            continue;
        }
        tpLastWork = tpNow;
        if (s.fWriterActive || s.fCrashFlushed.load()) continue;
        s.fWriterActive = true;
        fThisThreadWrites = true;
        DrainLogBuffers(s, lock);
        LeaveWriterRole(s);
    }
}

// Set on a thread that has left lines to the log thread: the thread writes what is still
// buffered as it ends, so that once the threads that logged are joined, their lines are in
// the file, as when each wrote its own.
struct LinesLeftAtExit {
    bool fLeft = false;
    ~LinesLeftAtExit() {
        if (fLeft) FlushDebugLog();
    }
};
thread_local LinesLeftAtExit linesLeft;

// With the mutex held: makes sure the log thread will write the buffer within its period,
// starting it on first need. False when it cannot be started; the caller then writes.
bool LeaveToLogThread(DebugLogState& s) {
    if (!s.fLogThreadStarted) {
        // Signals sent to the process are for the node's own threads, not this one; a
        // fault of its own still reaches the crash handler.
        sigset_t all, before;
        sigfillset(&all);
        for (const int nSignal : kCrashSignals) sigdelset(&all, nSignal);
        pthread_sigmask(SIG_SETMASK, &all, &before);
        bool fStarted = true;
        try {
            std::thread(LogThreadMain, &s).detach();
        } catch (...) {
            fStarted = false;
        }
        pthread_sigmask(SIG_SETMASK, &before, nullptr);
        if (!fStarted) return false;
        s.fLogThreadStarted = true;
    }
    if (s.fLogThreadIdle) {
        s.fLogThreadIdle = false;
        s.cvLogThread.notify_one();
    }
    linesLeft.fLeft = true;
    return true;
}

// The stamp of a line that starts now, and its separating blank.
std::string LogTimestamp() {
    struct tm tmBuf;
    const time_t now = static_cast<time_t>(GetTime());
    char pszTime[200] = "";
    if (gmtime_r(&now, &tmBuf) != nullptr) strftime(pszTime, sizeof(pszTime), "%x %H:%M:%S", &tmBuf);
    std::string strStamp(pszTime);
    strStamp += ' ';
    return strStamp;
}

// Standard output with -printtoconsole: written at once, in whole calls, through an
// output of its own (a reader that stops or goes away must not hold or end the node).
struct ConsoleState {
    std::mutex mutex;  // leaf: guards output and the writes to it
    LogOutput output;
};

int WriteConsoleText(const std::string& strText) {
    // Never destroyed, as the file's state: static objects may log while the process exits.
    static ConsoleState* const pConsole = new ConsoleState();
    LogOutput& console = pConsole->output;
    std::lock_guard<std::mutex> lock(pConsole->mutex);
    if (console.fd.load() < 0) {
        AttachLogOutput(console, STDOUT_FILENO);
        // Whatever it is now, descriptor 1 may be pointed elsewhere later (a test's capture
        // of it): written as one that may wait, which costs a file nothing.
        console.fPipeLike = true;
    }
    // What other code printed through stdio goes first.
    fflush(stdout);
    return WriteLogOutput(console, strText.data(), strText.size()) ? (int)strText.size() : 0;
}

// Writes text as one call's output, or as the calls of one line; fEndsLine tells whether
// the (last) call's format ended a line, which is what decides whether the next call gets
// a timestamp.
int WriteLogPiece(const std::string& strText, bool fEndsLine) {
    if (fPrintToConsole) return WriteConsoleText(strText);
    if (fPrintToDebugger) return 0;

    DebugLogState& s = LogState();
    // Made before the lock is taken; used only when this call starts a line.
    const std::string strStamp = fLogTimestamps ? LogTimestamp() : std::string();
    const std::thread::id idThis = std::this_thread::get_id();
    const auto tpNow = std::chrono::steady_clock::now();

    // Threads that log at once meet here for the copy only: spinning costs less than a sleep.
    std::unique_lock<std::mutex> lock(s.mutex, std::defer_lock);
    LockSpinningFirst(lock);
    const size_t nMost = strStamp.size() + strText.size();
    if (nMost > kLogBufferSize / 4) {
        // A line this long goes to the file directly, after what is buffered before it.
        if (fThisThreadWrites) return 0;
        TakeWriterRole(s, lock);
        bool fOk = DrainLogBuffers(s, lock);
        const bool fStamp = fLogTimestamps && s.fStartedNewLine;
        s.fStartedNewLine = fEndsLine;
        lock.unlock();
        std::string strReason;
        const bool fOpen = EnsureLogFileOpen(s, strReason);
        if (!fOpen && !strReason.empty()) CountLostLogLines(s.output, strText.data(), strText.size(), strReason);
        fOk = fOk && fOpen;
        if (fOk && fStamp) fOk = WriteLogOutput(s.output, strStamp.data(), strStamp.size());
        if (fOk) fOk = WriteLogOutput(s.output, strText.data(), strText.size());
        lock.lock();
        // Whatever came meanwhile goes out before the role is given up.
        DrainLogBuffers(s, lock);
        LeaveWriterRole(s);
        return fOk ? (int)strText.size() : 0;
    }

    while (true) {
        // The process is going down; the handler has taken what there was.
        if (s.fCrashFlushed.load()) return 0;
        LogBuffer& buffer = s.buffers[s.nFilling.load()];
        size_t nUsed = buffer.nUsed.load();
        if (nUsed + nMost <= kLogBufferSize) {
            if (fLogTimestamps && s.fStartedNewLine) {
                memcpy(buffer.data + nUsed, strStamp.data(), strStamp.size());
                nUsed += strStamp.size();
            }
            memcpy(buffer.data + nUsed, strText.data(), strText.size());
            buffer.nUsed = nUsed + strText.size();
            s.fStartedNewLine = fEndsLine;
            break;
        }
        // Full: the writer at work makes room, or this thread makes it itself.
        if (fThisThreadWrites) return 0;
        if (s.fWriterActive) {
            s.cvWriter.wait(lock);
            continue;
        }
        TakeWriterRole(s, lock);
        DrainLogBuffers(s, lock);
        LeaveWriterRole(s);
    }
    const bool fTogether = s.idLastLine != idThis && s.idLastLine != std::thread::id() &&
                           tpNow - s.tpLastLine < kTogether;
    s.idLastLine = idThis;
    s.tpLastLine = tpNow;
    // The writer at work takes this line in its next round.
    if (s.fWriterActive) return (int)strText.size();
    // Another thread logs at the same moment: the log thread writes both in a moment.
    if (fTogether && LeaveToLogThread(s)) return (int)strText.size();

    TakeWriterRole(s, lock);
    const bool fOk = DrainLogBuffers(s, lock);
    LeaveWriterRole(s);
    return fOk ? (int)strText.size() : 0;
}

// The start of a line that this thread is assembling from several calls ("sending: inv "
// and then "(37 bytes)\n"): kept until the call whose text ends the line, so that the line
// goes into debug.log whole and another thread's line cannot land inside it. A thread that
// ends with a line unfinished writes it as it is.
struct PartialLine {
    std::string strText;
    bool fEndsLine = false;
    ~PartialLine();
};
thread_local PartialLine partialLine;

int WriteLogText(const std::string& strText, bool fEndsLine) {
    // On the console a piece shows as it comes, as the calls make it; console output is
    // not kept in order beyond a call's own text.
    if (fPrintToConsole) return WriteLogPiece(strText, fEndsLine);
    if (strText.empty() || strText.back() != '\n') {
        partialLine.strText += strText;
        partialLine.fEndsLine = fEndsLine;
        return (int)strText.size();
    }
    if (partialLine.strText.empty()) return WriteLogPiece(strText, fEndsLine);
    std::string strLine;
    strLine.swap(partialLine.strText);
    strLine += strText;
    return WriteLogPiece(strLine, fEndsLine) > 0 ? (int)strText.size() : 0;
}

PartialLine::~PartialLine() {
    if (strText.empty()) return;
    WriteLogPiece(strText, fEndsLine);
    // In the file before the thread is gone, whoever wrote it.
    FlushDebugLog();
}

}  // namespace

void FlushDebugLog() {
    DebugLogState& s = LogState();
    std::unique_lock<std::mutex> lock(s.mutex);
    if (fThisThreadWrites) return;
    TakeWriterRole(s, lock);
    DrainLogBuffers(s, lock);
    LeaveWriterRole(s);
}

int OutputDebugStringF(const char* pszFormat, ...) {
    va_list arg_ptr;
    va_start(arg_ptr, pszFormat);
    const std::string strText = vstrprintf(pszFormat, arg_ptr);
    va_end(arg_ptr);
    // Only the format is looked at, so a line assembled from several calls gets one stamp.
    const size_t len = strlen(pszFormat);
    const bool fEndsLine = len > 0 && pszFormat[len - 1] == '\n';
    if (pHeldLines != nullptr) {
        pHeldLines->emplace_back(strText, fEndsLine);
        return (int)strText.size();
    }
    return WriteLogText(strText, fEndsLine);
}

ScopedLogHold::ScopedLogHold() : pOuter(pHeldLines) { pHeldLines = &vLines; }

ScopedLogHold::~ScopedLogHold() {
    pHeldLines = pOuter;
    Release();
}

void ScopedLogHold::Release() {
    // Lines go to the enclosing hold, if any, else to the log, in the order they came.
    std::vector<std::pair<std::string, bool>> vOut;
    vOut.swap(vLines);
    for (const auto& line : vOut) {
        if (pOuter != nullptr)
            pOuter->push_back(line);
        else
            WriteLogText(line.first, line.second);
    }
}

void ScopedLogHold::Discard() { vLines.clear(); }

std::string vstrprintf(const char* format, va_list ap) {
    char buffer[50000];
    char* p = buffer;
    size_t limit = sizeof(buffer);
    std::vector<char> heap;
    for (;;) {
        va_list arg_ptr;
        va_copy(arg_ptr, ap);
        int ret = vsnprintf(p, limit, format, arg_ptr);
        va_end(arg_ptr);
        // A negative result is a formatting error (an unconvertible wide character,
        // a result beyond INT_MAX); a larger buffer would never help, so give up.
        if (ret < 0) return std::string();
        if (static_cast<size_t>(ret) < limit) return std::string(p, static_cast<size_t>(ret));
        // Double as before, but at least to the size the library asked for.
        limit = std::max(limit * 2, static_cast<size_t>(ret) + 1);
        heap.assign(limit, '\0');
        p = heap.data();
    }
}

std::string real_strprintf(const char* format, int dummy, ...) {
    (void)dummy;
    va_list arg_ptr;
    va_start(arg_ptr, dummy);
    std::string str = vstrprintf(format, arg_ptr);
    va_end(arg_ptr);
    return str;
}

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wformat-nonliteral"
std::string real_strprintf(const std::string& format, int dummy, ...) {
    (void)dummy;
    va_list arg_ptr;
    va_start(arg_ptr, dummy);
    std::string str = vstrprintf(format.c_str(), arg_ptr);
    va_end(arg_ptr);
    return str;
}
#pragma GCC diagnostic pop

bool MinuteQuota::Admit(int64_t nNow, unsigned int& nLeftOutBefore, bool& fFirstLeftOut) {
    nLeftOutBefore = 0;
    fFirstLeftOut = false;
    if (MinuteOver(nNow)) {
        nLeftOutBefore = nLeftOut;
        nMinuteStart = nNow;
        nCounted = 0;
        nLeftOut = 0;
    }
    if (nCounted < nPerMinute) {
        nCounted++;
        return true;
    }
    fFirstLeftOut = nLeftOut++ == 0;
    return false;
}

namespace {
thread_local LogBudget* pLogBudget = nullptr;
}  // namespace

ScopedLogBudget::ScopedLogBudget(LogBudget* pBudget) : pPrevious(pLogBudget) { pLogBudget = pBudget; }

ScopedLogBudget::~ScopedLogBudget() { pLogBudget = pPrevious; }

bool LogBudgetAdmits() { return pLogBudget == nullptr || pLogBudget->AdmitLine(); }

bool error(const char* format, ...) {
    if (!LogBudgetAdmits()) return false;
    va_list arg_ptr;
    va_start(arg_ptr, format);
    std::string str = vstrprintf(format, arg_ptr);
    va_end(arg_ptr);
    OutputDebugStringF("ERROR: %s\n", str.c_str());
    return false;
}

static std::string FormatException(std::exception* pex, const char* pszThread) {
    const char* pszModule = "mosVantrel";
    if (pszThread == nullptr) pszThread = "";
    if (pex)
        return strprintf("EXCEPTION: %s       \n%s       \n%s in %s       \n",
                         typeid(*pex).name(), pex->what(), pszModule, pszThread);
    return strprintf("UNKNOWN EXCEPTION       \n%s in %s       \n", pszModule, pszThread);
}

static void ReportException(std::exception* pex, const char* pszThread) {
    std::string message = FormatException(pex, pszThread);
    OutputDebugStringF("\n\n************************\n%s\n", message.c_str());
    fprintf(stderr, "\n\n************************\n%s\n", message.c_str());
    SetMiscWarning(message);
}

void PrintException(std::exception* pex, const char* pszThread) {
    ReportException(pex, pszThread);
    throw;
}

void PrintExceptionContinue(std::exception* pex, const char* pszThread) {
    ReportException(pex, pszThread);
}

namespace {

// At most this many stack traces a minute in the whole process: they are for finding a
// fault, and a flood of the same one (a short message on each of many connections) only
// fills the disk. Beyond it a trace is left out and counted.
const unsigned int kStackTracesPerMinute = 60;

bool StackTraceAdmitted() {
    static std::mutex mutexTraces;
    static MinuteQuota quota(kStackTracesPerMinute);
    unsigned int nLeftOutBefore = 0;
    bool fFirstLeftOut = false;
    bool fAdmitted;
    {
        std::lock_guard<std::mutex> lock(mutexTraces);
        fAdmitted = quota.Admit(GetTime(), nLeftOutBefore, fFirstLeftOut);
    }
    if (nLeftOutBefore > 0) OutputDebugStringF("%u stack traces not logged in the minute before\n", nLeftOutBefore);
    if (fFirstLeftOut)
        OutputDebugStringF("%u stack traces within a minute; the next ones this minute are not logged\n",
                           kStackTracesPerMinute);
    return fAdmitted;
}

}  // namespace

void LogStackTrace() {
    if ((pLogBudget != nullptr && !pLogBudget->HasRoom()) || !StackTraceAdmitted()) return;
    if (pHeldLines != nullptr) {
        // This thread's lines are held: the frames wait with them, as lines of their own,
        // and go out with the header or are dropped with it.
        OutputDebugStringF("\n\n******* exception encountered *******\n");
#ifdef HAVE_BACKTRACE
        if (fPrintToConsole || fPrintToDebugger) return;
        void* pszBuffer[32];
        const int size = backtrace(pszBuffer, 32);
        char** ppszSymbols = backtrace_symbols(pszBuffer, size);
        if (ppszSymbols == nullptr) return;
        for (int i = 0; i < size; i++) OutputDebugStringF("%s\n", ppszSymbols[i]);
        free(ppszSymbols);
#endif
        return;
    }
    OutputDebugStringF("\n\n******* exception encountered *******\n");
#ifdef HAVE_BACKTRACE
    if (fPrintToConsole || fPrintToDebugger) return;
    DebugLogState& s = LogState();
    std::unique_lock<std::mutex> lock(s.mutex);
    if (fThisThreadWrites) return;
    // The frames follow the header in the file: what is buffered goes first, and lines
    // logged meanwhile wait for the frames.
    TakeWriterRole(s, lock);
    DrainLogBuffers(s, lock);
    lock.unlock();
    if (s.output.fd.load() >= 0) {
        void* pszBuffer[32];
        int size = backtrace(pszBuffer, 32);
        if (!s.output.fPipeLike.load()) {
            // Straight to the descriptor: the symbol strings are never allocated.
            backtrace_symbols_fd(pszBuffer, size, s.output.fd.load());
        } else if (char** ppszSymbols = backtrace_symbols(pszBuffer, size)) {
            // A pipe's reader may have stopped: the frames wait for it no longer than lines do.
            for (int i = 0; i < size; i++) {
                const std::string strFrame = std::string(ppszSymbols[i]) + "\n";
                WriteLogOutput(s.output, strFrame.data(), strFrame.size());
            }
            free(ppszSymbols);
        }
    }
    lock.lock();
    DrainLogBuffers(s, lock);
    LeaveWriterRole(s);
#endif
}

void ShrinkDebugFile() {
    static const off_t kMaxSize = 10 * 1000000;
    static const size_t kKeep = 200000;
    boost::filesystem::path pathLog = DebugLogPath();
    if (pathLog.empty()) return;
    // Only a regular file is cut. Opened without waiting: a FIFO in its place would hold
    // the start for a writer that never comes.
    const int fd = ::open(pathLog.string().c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) return;
    struct stat st;
    if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || st.st_size <= kMaxSize) {
        ::close(fd);
        return;
    }
    std::vector<char> keep(kKeep);
    size_t nRead = 0;
    while (nRead < kKeep) {
        const ssize_t n = ::pread(fd, keep.data() + nRead, kKeep - nRead, st.st_size - kKeep + nRead);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        nRead += static_cast<size_t>(n);
    }
    ::close(fd);
    // Only rewrite when the tail was read: truncating first would lose the whole log.
    if (nRead == 0) return;
    FILE* file = fopen(pathLog.string().c_str(), "w");
    if (file == nullptr) return;
    fwrite(keep.data(), 1, nRead, file);
    fclose(file);
}
