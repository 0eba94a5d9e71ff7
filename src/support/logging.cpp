#include "support/logging.h"

#include "support/options.h"
#include "support/timedata.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <mutex>
#include <typeinfo>
#include <utility>
#include <vector>

#include <boost/filesystem/operations.hpp>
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

// Created on first use and never destroyed, so that static objects may still log
// while the process exits.
std::mutex& DebugLogMutex() {
    static std::mutex* const mutexDebugLog = new std::mutex();
    return *mutexDebugLog;
}

// Written under DebugLogMutex(); atomic so a caller can see without the lock whether
// it must resolve the path first.
std::atomic<FILE*> fileout(nullptr);
bool fStartedNewLine = true;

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

}  // namespace

namespace {

// The lines held for this thread's innermost ScopedLogHold; null when none is active.
thread_local std::vector<std::pair<std::string, bool>>* pHeldLines = nullptr;

// Writes text as one call's output; fEndsLine tells whether that call's format ended a line,
// which is what decides whether the next call gets a timestamp.
int WriteLogText(const std::string& strText, bool fEndsLine) {
    if (fPrintToConsole) {
        const size_t n = fwrite(strText.data(), 1, strText.size(), stdout);
        return (int)n;
    }
    if (fPrintToDebugger) return 0;

    // GetDataDir takes its own lock; resolve the path before the leaf lock is held.
    boost::filesystem::path pathDebug;
    if (fileout == nullptr || fReopenDebugLog) {
        pathDebug = DebugLogPath();
        if (pathDebug.empty()) return 0;
    }

    std::lock_guard<std::mutex> lock(DebugLogMutex());
    if (fileout == nullptr) {
        fileout = fopen(pathDebug.string().c_str(), "a");
        if (fileout == nullptr) return 0;
        setbuf(fileout, nullptr);  // unbuffered: a crash must not lose the last lines
        fReopenDebugLog = false;
    } else if (!pathDebug.empty() && fReopenDebugLog.exchange(false)) {
        // After a hang-up the file may have been rotated away; start a fresh one. A flag
        // raised after this call looked for a path is left for the next line.
        if (freopen(pathDebug.string().c_str(), "a", fileout) != nullptr) {
            setbuf(fileout, nullptr);
        } else {
            fileout = nullptr;  // freopen closed the old stream
            return 0;
        }
    }

    // The stream is unbuffered, so each call below is a write of its own: the time stamp
    // and the text go out together.
    if (fLogTimestamps && fStartedNewLine) {
        struct tm tmBuf;
        time_t now = static_cast<time_t>(GetTime());
        char pszTime[200] = "";
        if (gmtime_r(&now, &tmBuf) != nullptr) strftime(pszTime, sizeof(pszTime), "%x %H:%M:%S", &tmBuf);
        std::string strLine(pszTime);
        strLine += ' ';
        const size_t nStamp = strLine.size();
        strLine += strText;
        fStartedNewLine = fEndsLine;
        const size_t nWritten = fwrite(strLine.data(), 1, strLine.size(), fileout);
        return (int)(nWritten > nStamp ? nWritten - nStamp : 0);
    }
    fStartedNewLine = fEndsLine;

    return (int)fwrite(strText.data(), 1, strText.size(), fileout);
}

}  // namespace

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

bool error(const char* format, ...) {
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

void LogStackTrace() {
    OutputDebugStringF("\n\n******* exception encountered *******\n");
#ifdef HAVE_BACKTRACE
    std::lock_guard<std::mutex> lock(DebugLogMutex());
    if (fileout) {
        void* pszBuffer[32];
        int size = backtrace(pszBuffer, 32);
        // Straight to the descriptor: the symbol strings are never allocated.
        backtrace_symbols_fd(pszBuffer, size, fileno(fileout));
    }
#endif
}

void ShrinkDebugFile() {
    static const long kMaxSize = 10 * 1000000;
    static const long kKeep = 200000;
    boost::filesystem::path pathLog = DebugLogPath();
    if (pathLog.empty()) return;
    FILE* file = fopen(pathLog.string().c_str(), "r");
    if (file == nullptr) return;
    boost::system::error_code ec;
    const boost::uintmax_t size = boost::filesystem::file_size(pathLog, ec);
    if (!ec && size > static_cast<boost::uintmax_t>(kMaxSize)) {
        std::vector<char> keep(kKeep);
        size_t nRead = 0;
        if (fseek(file, -kKeep, SEEK_END) == 0) nRead = fread(keep.data(), 1, keep.size(), file);
        fclose(file);
        // Only rewrite when the tail was read: truncating first would lose the whole log.
        file = nRead > 0 ? fopen(pathLog.string().c_str(), "w") : nullptr;
        if (file) fwrite(keep.data(), 1, nRead, file);
    }
    if (file) fclose(file);
}
