/* A preloaded helper of the whole-node clock tests: moves the wall clock a process sees
 * by a number of seconds, so that a node can run as if it were years ahead (past 2038,
 * near 2106) or have its clock stepped while it runs, without touching the machine's
 * clock. time(), gettimeofday() and clock_gettime(CLOCK_REALTIME and its coarse form) are
 * shifted; the monotonic clocks are not, as a real clock step leaves them alone too.
 *
 * MOSVANTREL_CLOCK_SHIFT=N shifts by N seconds (may be negative) for the whole run.
 * MOSVANTREL_CLOCK_SHIFT_FILE=PATH reads the shift from PATH instead, as decimal text at
 * the start of the file, on every call: a test rewrites the file (same length, in place,
 * with pwrite) to step the clock while the node runs. The file is mapped once, at the
 * first call; a missing or unreadable file means no shift.
 *
 * Usage: LD_PRELOAD=build/libclock_shift.so MOSVANTREL_CLOCK_SHIFT=2000000000 mosVantreld ...
 * Thread-safe: the only shared state is set once under pthread_once. */
#define _GNU_SOURCE
#include <dlfcn.h>
#include <fcntl.h>
#include <pthread.h>
#include <stdlib.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <sys/time.h>
#include <time.h>
#include <unistd.h>

enum { kMapSize = 64 };

static int (*real_clock_gettime)(clockid_t, struct timespec*);
static long long nFixedShift;
static const volatile char* pchShiftFile;
static pthread_once_t once = PTHREAD_ONCE_INIT;

static void Setup(void) {
    real_clock_gettime = (int (*)(clockid_t, struct timespec*))dlsym(RTLD_NEXT, "clock_gettime");
    const char* pszPath = getenv("MOSVANTREL_CLOCK_SHIFT_FILE");
    if (pszPath && *pszPath) {
        const int fd = open(pszPath, O_RDONLY | O_CLOEXEC);
        if (fd >= 0) {
            void* p = mmap(NULL, kMapSize, PROT_READ, MAP_SHARED, fd, 0);
            close(fd);
            if (p != MAP_FAILED) pchShiftFile = (const volatile char*)p;
        }
        return;
    }
    const char* pszShift = getenv("MOSVANTREL_CLOCK_SHIFT");
    if (pszShift) nFixedShift = strtoll(pszShift, NULL, 10);
}

/* Decimal text with an optional sign, read byte by byte from the mapping (the test may be
 * rewriting it; a torn read gives one odd value, never a fault, as the mapping is fixed).
 * Bytes of the mapping past the end of a short file read as 0, which ends the number. */
static long long Shift(void) {
    pthread_once(&once, Setup);
    if (!pchShiftFile) return nFixedShift;
    long long n = 0;
    int i = 0, fNegative = 0;
    if (pchShiftFile[0] == '-' || pchShiftFile[0] == '+') fNegative = pchShiftFile[i++] == '-';
    for (; i < kMapSize - 1 && pchShiftFile[i] >= '0' && pchShiftFile[i] <= '9'; i++)
        n = n * 10 + (pchShiftFile[i] - '0');
    return fNegative ? -n : n;
}

static int IsWallClock(clockid_t id) {
    return id == CLOCK_REALTIME || id == CLOCK_REALTIME_COARSE;
}

int clock_gettime(clockid_t id, struct timespec* ts) {
    const long long nShift = Shift();
    const int rc = real_clock_gettime(id, ts);
    if (rc == 0 && IsWallClock(id)) ts->tv_sec += (time_t)nShift;
    return rc;
}

int gettimeofday(struct timeval* restrict tv, void* restrict tz) {
    (void)tz;
    struct timespec ts;
    const int rc = clock_gettime(CLOCK_REALTIME, &ts);
    if (rc == 0 && tv) {
        tv->tv_sec = ts.tv_sec;
        tv->tv_usec = ts.tv_nsec / 1000;
    }
    return rc;
}

time_t time(time_t* t) {
    struct timespec ts;
    clock_gettime(CLOCK_REALTIME, &ts);
    if (t) *t = ts.tv_sec;
    return ts.tv_sec;
}
