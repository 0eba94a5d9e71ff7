/* A preloaded helper of the whole-node slow-disk tests: makes the disk a process sees slow,
 * or stall, without touching the machine's disk. fsync, fdatasync, syncfs and
 * sync_file_range wait before they run, and so may write and pwrite on chosen files, as
 * on a busy laptop disk, a USB stick or a network file system where one sync takes a
 * second or more.
 *
 * MOSVANTREL_SLOW_DISK_FILE=PATH names the control file, read on every call from a
 * mapping made at the first call. Its text is up to three fields separated by spaces:
 *   SYNC_MS [WRITE_MS [MATCH]]
 * SYNC_MS is the wait of every sync call, in milliseconds; WRITE_MS that of every write
 * and pwrite on a file whose path (as /proc/self/fd shows it) contains MATCH; without
 * MATCH the write wait applies to no file, and "*" matches every file. A test rewrites the
 * file in place (same length, with pwrite) to change the waits while the node runs. A
 * wait is made in slices of 10 ms, each of which reads the file again: lowering the value
 * ends the waits already under way, as a stalled disk that comes back ends them all.
 *
 * MOSVANTREL_SLOW_DISK_LOG=PATH, when set, gets one line for every call that waited:
 *   <start, ms of CLOCK_MONOTONIC> <ms waited> <call> <thread name> <path>
 * which shows which thread waits on the disk for which file.
 *
 * Only calls through the dynamic symbols are seen: the C library's own stdio writes (fwrite,
 * fflush) are not, but the fsync that makes them durable is.
 *
 * Usage: LD_PRELOAD=build/libslow_disk.so MOSVANTREL_SLOW_DISK_FILE=/tmp/d mosVantreld ...
 * Thread-safe: the only shared state is set once under pthread_once, and the log is
 * written with one write of each whole line (O_APPEND). */
#define _GNU_SOURCE
#include <dlfcn.h>
#include <fcntl.h>
#include <pthread.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/mman.h>
#include <sys/prctl.h>
#include <sys/syscall.h>
#include <sys/types.h>
#include <time.h>
#include <unistd.h>

enum { kMapSize = 256, kSliceMs = 10 };

static int (*real_fsync)(int);
static int (*real_fdatasync)(int);
static int (*real_syncfs)(int);
static int (*real_sync_file_range)(int, off64_t, off64_t, unsigned int);
static ssize_t (*real_write)(int, const void*, size_t);
static ssize_t (*real_pwrite)(int, const void*, size_t, off_t);
static ssize_t (*real_pwrite64)(int, const void*, size_t, off64_t);
static const volatile char* pchControl;
static int fdLog = -1;
static pthread_once_t once = PTHREAD_ONCE_INIT;

static void Setup(void) {
    real_fsync = (int (*)(int))dlsym(RTLD_NEXT, "fsync");
    real_fdatasync = (int (*)(int))dlsym(RTLD_NEXT, "fdatasync");
    real_syncfs = (int (*)(int))dlsym(RTLD_NEXT, "syncfs");
    real_sync_file_range = (int (*)(int, off64_t, off64_t, unsigned int))dlsym(RTLD_NEXT, "sync_file_range");
    real_write = (ssize_t (*)(int, const void*, size_t))dlsym(RTLD_NEXT, "write");
    real_pwrite = (ssize_t (*)(int, const void*, size_t, off_t))dlsym(RTLD_NEXT, "pwrite");
    real_pwrite64 = (ssize_t (*)(int, const void*, size_t, off64_t))dlsym(RTLD_NEXT, "pwrite64");
    const char* pszPath = getenv("MOSVANTREL_SLOW_DISK_FILE");
    if (pszPath && *pszPath) {
        const int fd = open(pszPath, O_RDONLY | O_CLOEXEC);
        if (fd >= 0) {
            void* p = mmap(NULL, kMapSize, PROT_READ, MAP_SHARED, fd, 0);
            close(fd);
            if (p != MAP_FAILED) pchControl = (const volatile char*)p;
        }
    }
    const char* pszLog = getenv("MOSVANTREL_SLOW_DISK_LOG");
    if (pszLog && *pszLog) fdLog = open(pszLog, O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0600);
}

/* The control fields, read byte by byte from the mapping (the test may be rewriting it: a
 * torn read gives one odd value, never a fault). */
struct Control {
    long nSyncMs;
    long nWriteMs;
    char szMatch[128];
};

static void ReadControl(struct Control* c) {
    c->nSyncMs = c->nWriteMs = 0;
    c->szMatch[0] = 0;
    if (!pchControl) return;
    int i = 0;
    long* fields[2] = {&c->nSyncMs, &c->nWriteMs};
    for (int f = 0; f < 2; f++) {
        while (i < kMapSize && pchControl[i] == ' ') i++;
        for (; i < kMapSize && pchControl[i] >= '0' && pchControl[i] <= '9'; i++)
            *fields[f] = *fields[f] * 10 + (pchControl[i] - '0');
    }
    while (i < kMapSize && pchControl[i] == ' ') i++;
    int n = 0;
    for (; i < kMapSize && n < (int)sizeof(c->szMatch) - 1; i++) {
        const char ch = pchControl[i];
        if (ch == 0 || ch == ' ' || ch == '\n') break;
        c->szMatch[n++] = ch;
    }
    c->szMatch[n] = 0;
}

static long long NowMs(void) {
    struct timespec ts;
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return (long long)ts.tv_sec * 1000 + ts.tv_nsec / 1000000;
}

static void PathOf(int fd, char* buf, size_t n) {
    char proc[64];
    snprintf(proc, sizeof(proc), "/proc/self/fd/%d", fd);
    const ssize_t len = readlink(proc, buf, n - 1);
    buf[len > 0 ? len : 0] = 0;
}

/* Waits while the current value of the wait (sync or write, as fWrite says) is above the
 * time waited so far; logs the wait. */
static void Wait(int fd, const char* pszCall, int fWrite) {
    pthread_once(&once, Setup);
    struct Control c;
    ReadControl(&c);
    long nMs = fWrite ? c.nWriteMs : c.nSyncMs;
    if (nMs <= 0) return;
    char szPath[512];
    PathOf(fd, szPath, sizeof(szPath));
    if (fWrite && (c.szMatch[0] == 0 || (strcmp(c.szMatch, "*") != 0 && !strstr(szPath, c.szMatch)))) return;
    const long long nStart = NowMs();
    for (;;) {
        const long long nWaited = NowMs() - nStart;
        if (nWaited >= nMs) break;
        const long nSlice = nMs - nWaited < kSliceMs ? (long)(nMs - nWaited) : kSliceMs;
        struct timespec ts = {0, nSlice * 1000000L};
        nanosleep(&ts, NULL);
        ReadControl(&c);
        nMs = fWrite ? c.nWriteMs : c.nSyncMs;
    }
    if (fdLog < 0) return;
    char szThread[17] = {0};
    prctl(PR_GET_NAME, szThread, 0, 0, 0);
    char line[700];
    const int n = snprintf(line, sizeof(line), "%lld %lld %s %s %s\n", nStart, NowMs() - nStart, pszCall,
                           szThread, szPath);
    if (n > 0) syscall(SYS_write, fdLog, line, (size_t)(n < (int)sizeof(line) ? n : (int)sizeof(line) - 1));
}

int fsync(int fd) {
    Wait(fd, "fsync", 0);
    return real_fsync(fd);
}

int fdatasync(int fd) {
    Wait(fd, "fdatasync", 0);
    return real_fdatasync(fd);
}

int syncfs(int fd) {
    Wait(fd, "syncfs", 0);
    return real_syncfs(fd);
}

int sync_file_range(int fd, off64_t offset, off64_t nbytes, unsigned int flags) {
    Wait(fd, "sync_file_range", 0);
    return real_sync_file_range(fd, offset, nbytes, flags);
}

ssize_t write(int fd, const void* buf, size_t count) {
    /* Standard output and error are never slowed: the log of a test shows what happens. */
    if (fd > 2) Wait(fd, "write", 1);
    else pthread_once(&once, Setup);
    return real_write(fd, buf, count);
}

ssize_t pwrite(int fd, const void* buf, size_t count, off_t offset) {
    Wait(fd, "pwrite", 1);
    return real_pwrite(fd, buf, count, offset);
}

ssize_t pwrite64(int fd, const void* buf, size_t count, off64_t offset) {
    Wait(fd, "pwrite64", 1);
    return real_pwrite64(fd, buf, count, offset);
}
