// Where the log's bytes go (debug.log, or standard output with -printtoconsole), and how a
// write there fails without harm. A write to a pipe, FIFO, socket or terminal waits for its
// reader at most kLogReaderPatience, and not at all once that reader has let a wait run out
// (the bytes are dropped until it reads again), so a reader that stops cannot freeze the
// node; a reader that went away raises no SIGPIPE. Lines that could not be written are
// counted, and the next write that succeeds first ends a line that a failure cut short and
// then says how many lines were lost. A LogOutput is not thread-safe: its owner serialises
// the writes (the debug.log writer's role, the console's mutex). Nothing here throws.
#pragma once

#include <atomic>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <string>

#include <sys/types.h>

constexpr std::chrono::milliseconds kLogReaderPatience{2000};

struct LogOutput {
    // The descriptor written to, -1 when none is open. Atomic so that the crash handler
    // reads it without a lock; changed by the owner only.
    std::atomic<int> fd{-1};
    // A pipe, FIFO, socket or terminal: a write may wait on a reader.
    std::atomic<bool> fPipeLike{false};
    bool fStuck = false;       // a wait for the reader ran out; no waiting until it reads
    bool fEndsInLine = false;  // the last byte written was not a newline
    uint64_t nLinesLost = 0;   // lines not written since the last write that succeeded
    std::string strLostReason;
    dev_t nDevice = 0;  // the file written to, to tell a reopened file from a new one
    ino_t nInode = 0;
};

// Points the output at fd, an open descriptor, and looks at what it is. A different file
// than before starts at a line's beginning; lines still counted as lost stay counted.
void AttachLogOutput(LogOutput& output, int fd);

// Writes n bytes (advancing *pnWritten, when given, by what was written). False when not
// all of them could be written; those are then counted as lost.
bool WriteLogOutput(LogOutput& output, const char* p, size_t n, std::atomic<size_t>* pnWritten = nullptr);

// Counts the lines of p[0, n) as lost for the reason given (no output could be opened).
void CountLostLogLines(LogOutput& output, const char* p, size_t n, const std::string& strReason);

// For the crash handler: async-signal-safe, and bounded in time on a pipe-like output.
void WriteLogOutputOnCrash(int fd, bool fPipeLike, const char* p, size_t n);
