#include "support/logging_output.h"

#include <algorithm>
#include <cerrno>
#include <climits>
#include <csignal>
#include <cstring>

#include <poll.h>
#include <pthread.h>
#include <signal.h>
#include <sys/stat.h>
#include <time.h>
#include <unistd.h>

namespace {

int MillisecondsOf(std::chrono::milliseconds d) { return static_cast<int>(d.count()); }

// Lines in p[0, n): its newlines, and a piece at its end that no newline closes.
uint64_t CountLines(const char* p, size_t n) {
    if (n == 0) return 0;
    const uint64_t nNewlines = static_cast<uint64_t>(std::count(p, p + n, '\n'));
    return nNewlines + (p[n - 1] != '\n' ? 1 : 0);
}

// Blocks SIGPIPE on this thread while it lives, so that a write to a pipe whose reader
// went away fails with EPIPE instead of ending the process; the signal such a write
// raised meanwhile is taken back before the mask is restored.
class SigpipeHeldBack {
public:
    SigpipeHeldBack() {
        sigemptyset(&setPipe);
        sigaddset(&setPipe, SIGPIPE);
        pthread_sigmask(SIG_BLOCK, &setPipe, &setBefore);
    }
    ~SigpipeHeldBack() {
        if (fRaised && !sigismember(&setBefore, SIGPIPE)) {
            const struct timespec zero = {0, 0};
            while (sigtimedwait(&setPipe, nullptr, &zero) == SIGPIPE) {
            }
        }
        pthread_sigmask(SIG_SETMASK, &setBefore, nullptr);
    }
    void NoteRaised() { fRaised = true; }

private:
    sigset_t setPipe, setBefore;
    bool fRaised = false;
};

// One write of p[nDone, nEnd), a call broken by a signal made again: advances nDone (and
// *pnWritten, when given) by what it wrote. False when it wrote nothing, errno telling why.
bool WriteOnce(int fd, const char* p, size_t nEnd, size_t& nDone, std::atomic<size_t>* pnWritten) {
    ssize_t nWrote;
    do {
        nWrote = ::write(fd, p + nDone, nEnd - nDone);
    } while (nWrote < 0 && errno == EINTR);
    if (nWrote <= 0) {
        if (nWrote == 0) errno = EIO;
        return false;
    }
    nDone += static_cast<size_t>(nWrote);
    if (pnWritten) *pnWritten += static_cast<size_t>(nWrote);
    return true;
}

// Writes to a pipe-like descriptor in pieces that its reader takes whole (a pipe takes a
// write of PIPE_BUF bytes at once once it reports room), waiting for room at most
// nWaitMs before each. Returns the bytes written; errno tells why the rest was not
// (EAGAIN: the wait ran out).
size_t WriteInPieces(int fd, const char* p, size_t n, int nWaitMs, std::atomic<size_t>* pnWritten) {
    size_t nDone = 0;
    while (nDone < n) {
        struct pollfd pfd = {fd, POLLOUT, 0};
        const int nReady = poll(&pfd, 1, nWaitMs);
        if (nReady < 0 && errno == EINTR) continue;
        if (nReady == 0) {
            errno = EAGAIN;
            return nDone;
        }
        // A reader that went away (POLLERR) is left to the write to report.
        if (!WriteOnce(fd, p, std::min<size_t>(n, nDone + PIPE_BUF), nDone, pnWritten)) return nDone;
    }
    return nDone;
}

// Plain writes until all is written or one fails; returns the bytes written. Both writers
// advance *pnWritten, when given, as they go (the crash handler reads it).
size_t WriteWhole(int fd, const char* p, size_t n, std::atomic<size_t>* pnWritten) {
    size_t nDone = 0;
    while (nDone < n)
        if (!WriteOnce(fd, p, n, nDone, pnWritten)) return nDone;
    return nDone;
}

// Writes p[0, n) as it stands and keeps the output's state; returns the bytes written,
// with strReason saying why the rest were not.
size_t WriteRaw(LogOutput& output, const char* p, size_t n, std::string& strReason,
                std::atomic<size_t>* pnWritten = nullptr) {
    const int fd = output.fd.load();
    size_t nDone;
    int nError = 0;
    if (!output.fPipeLike.load()) {
        nDone = WriteWhole(fd, p, n, pnWritten);
        if (nDone < n) nError = errno;
    } else {
        SigpipeHeldBack held;
        // A reader that let the last wait run out is not waited for until it reads again.
        nDone = WriteInPieces(fd, p, n, output.fStuck ? 0 : MillisecondsOf(kLogReaderPatience), pnWritten);
        if (nDone < n) nError = errno;
        if (nError == EPIPE) held.NoteRaised();
        output.fStuck = nDone < n && nError == EAGAIN;
    }
    if (nDone > 0) output.fEndsInLine = p[nDone - 1] != '\n';
    if (nDone < n) {
        strReason = nError == EAGAIN
                        ? "its reader took nothing for " + std::to_string(kLogReaderPatience.count() / 1000) + " s"
                        : std::string(strerror(nError));
    }
    return nDone;
}

}  // namespace

void AttachLogOutput(LogOutput& output, int fd) {
    struct stat st;
    const bool fKnown = fstat(fd, &st) == 0;
    const bool fSameFile = fKnown && st.st_dev == output.nDevice && st.st_ino == output.nInode;
    if (!fSameFile) output.fEndsInLine = false;
    output.nDevice = fKnown ? st.st_dev : 0;
    output.nInode = fKnown ? st.st_ino : 0;
    output.fPipeLike = fKnown && !S_ISREG(st.st_mode) && !S_ISBLK(st.st_mode);
    output.fStuck = false;
    output.fd = fd;
}

void CountLostLogLines(LogOutput& output, const char* p, size_t n, const std::string& strReason) {
    const uint64_t nLines = CountLines(p, n);
    if (nLines == 0) return;
    output.nLinesLost += nLines;
    output.strLostReason = strReason;
}

bool WriteLogOutput(LogOutput& output, const char* p, size_t n, std::atomic<size_t>* pnWritten) {
    if (n == 0) return true;
    std::string strReason;
    if (output.nLinesLost > 0) {
        // The gap is marked where it is: the line it cut short is ended, and the count
        // says how much is missing, before the lines that follow it.
        std::string strNotice = output.fEndsInLine ? "\n" : "";
        strNotice += std::to_string(output.nLinesLost) +
                     (output.nLinesLost == 1 ? " log line" : " log lines") + " could not be written (" +
                     output.strLostReason + ")\n";
        // Not counted itself when it fails: the next notice that gets out says it all.
        if (WriteRaw(output, strNotice.data(), strNotice.size(), strReason) < strNotice.size()) {
            CountLostLogLines(output, p, n, strReason);
            return false;
        }
        output.nLinesLost = 0;
    }
    const size_t nDone = WriteRaw(output, p, n, strReason, pnWritten);
    if (nDone == n) return true;
    CountLostLogLines(output, p + nDone, n - nDone, strReason);
    return false;
}

void WriteLogOutputOnCrash(int fd, bool fPipeLike, const char* p, size_t n) {
    if (fPipeLike)
        WriteInPieces(fd, p, n, 200, nullptr);
    else
        WriteWhole(fd, p, n, nullptr);
}
