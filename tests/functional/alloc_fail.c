/* A preloaded helper of the whole-node memory tests: makes the node's allocations fail on
 * demand, as a machine out of memory (or a process at its RLIMIT_AS) refuses them, so that
 * a test can choose the moment and the thread. malloc, calloc, realloc and the aligned
 * forms are wrapped; C++'s operator new reaches them through malloc, so a refusal there is
 * a std::bad_alloc. free is left alone.
 *
 * MOSVANTREL_ALLOC_FAIL_FILE=PATH names a file the test rewrites in place (pwrite, same
 * place) to arm or disarm the refusals while the node runs. Its first 64 bytes hold, as
 * decimal text separated by spaces:
 *
 *     GENERATION BUDGET MINSIZE MAXSIZE COUNT [THREAD]
 *
 * With BUDGET negative nothing is refused. Otherwise an allocation of MINSIZE to MAXSIZE
 * bytes (MAXSIZE 0: no upper bound), made by a thread whose name starts with THREAD (any
 * thread without it), takes its size from BUDGET, and once BUDGET is spent it is refused;
 * after COUNT refusals (0: no end) the allocations go through again, as when a machine
 * short of memory for a moment has some again. A new GENERATION starts a new budget and a
 * new count. The helper writes the number of refusals so far at byte 64, and the bytes the
 * current generation's allocations took from its budget at byte 96, each as 20 digits and
 * a newline, so that the test sees that its case was reached and how much a step takes.
 *
 * Usage: LD_PRELOAD=build/liballoc_fail.so MOSVANTREL_ALLOC_FAIL_FILE=... mosVantreld ...
 * Thread-safe: the mapping is made once under pthread_once, the budget is an atomic. */
#define _GNU_SOURCE
#include <fcntl.h>
#include <pthread.h>
#include <stdatomic.h>
#include <stddef.h>
#include <stdlib.h>
#include <string.h>
#include <sys/mman.h>
#include <sys/prctl.h>
#include <unistd.h>

enum { kCommandSize = 64, kCountOffset = 64, kSpentOffset = 96, kCountWidth = 20, kMapSize = 128 };

/* glibc's own entry points: reaching them needs no dlsym, which may itself allocate. */
extern void* __libc_malloc(size_t);
extern void* __libc_calloc(size_t, size_t);
extern void* __libc_realloc(void*, size_t);
extern void* __libc_memalign(size_t, size_t);

static volatile char* pchFile;
static pthread_once_t once = PTHREAD_ONCE_INIT;
static _Atomic long long nGeneration = -1;
static _Atomic long long nSpent;
static _Atomic long long nRefused;
static _Atomic long long nRefusedInGeneration;
static __thread int fInside;

static void Setup(void) {
    const char* pszPath = getenv("MOSVANTREL_ALLOC_FAIL_FILE");
    if (!pszPath || !*pszPath) return;
    const int fd = open(pszPath, O_RDWR | O_CLOEXEC);
    if (fd < 0) return;
    if (ftruncate(fd, kMapSize) == 0) {
        void* p = mmap(NULL, kMapSize, PROT_READ | PROT_WRITE, MAP_SHARED, fd, 0);
        if (p != MAP_FAILED) pchFile = (volatile char*)p;
    }
    close(fd);
}

/* One signed decimal number from pch at *pi, skipping spaces; a torn read gives one odd
 * value, never a fault. */
static long long Number(const volatile char* pch, int* pi) {
    int i = *pi;
    while (i < kCommandSize && pch[i] == ' ') i++;
    int fNegative = 0;
    if (i < kCommandSize && (pch[i] == '-' || pch[i] == '+')) fNegative = pch[i++] == '-';
    long long n = 0;
    for (; i < kCommandSize && pch[i] >= '0' && pch[i] <= '9'; i++) n = n * 10 + (pch[i] - '0');
    *pi = i;
    return fNegative ? -n : n;
}

static void WriteNumber(int nOffset, long long n) {
    char text[kCountWidth + 1];
    for (int i = kCountWidth - 1; i >= 0; i--, n /= 10) text[i] = (char)('0' + n % 10);
    text[kCountWidth] = '\n';
    for (int i = 0; i <= kCountWidth; i++) pchFile[nOffset + i] = text[i];
}

/* Whether an allocation of nSize bytes is refused now. */
static int Refuse(size_t nSize) {
    if (fInside) return 0;
    pthread_once(&once, Setup);
    if (!pchFile) return 0;
    int i = 0;
    const long long nGen = Number(pchFile, &i);
    const long long nBudget = Number(pchFile, &i);
    const long long nMinSize = Number(pchFile, &i);
    const long long nMaxSize = Number(pchFile, &i);
    const long long nCount = Number(pchFile, &i);
    if (nBudget < 0 || (long long)nSize < nMinSize || (nMaxSize > 0 && (long long)nSize > nMaxSize)) return 0;
    while (i < kCommandSize && pchFile[i] == ' ') i++;
    char szPrefix[16];
    int nPrefix = 0;
    while (nPrefix < 15 && i < kCommandSize && pchFile[i] > ' ') szPrefix[nPrefix++] = pchFile[i++];
    if (nPrefix > 0) {
        char szName[17] = {0};
        fInside = 1;
        prctl(PR_GET_NAME, szName, 0, 0, 0);
        fInside = 0;
        if (strncmp(szName, szPrefix, (size_t)nPrefix) != 0) return 0;
    }
    long long nSeen = atomic_load(&nGeneration);
    if (nSeen != nGen && atomic_compare_exchange_strong(&nGeneration, &nSeen, nGen)) {
        atomic_store(&nSpent, 0);
        atomic_store(&nRefusedInGeneration, 0);
    }
    const long long nSpentNow = atomic_fetch_add(&nSpent, (long long)nSize) + (long long)nSize;
    WriteNumber(kSpentOffset, nSpentNow);
    if (nSpentNow <= nBudget) return 0;
    if (nCount > 0 && atomic_fetch_add(&nRefusedInGeneration, 1) >= nCount) return 0;
    WriteNumber(kCountOffset, atomic_fetch_add(&nRefused, 1) + 1);
    return 1;
}

void* malloc(size_t n) { return Refuse(n) ? NULL : __libc_malloc(n); }

void* calloc(size_t n, size_t size) {
    if (size && n > (size_t)-1 / size) return __libc_calloc(n, size);
    return Refuse(n * size) ? NULL : __libc_calloc(n, size);
}

void* realloc(void* p, size_t n) {
    if (n == 0 || !p) return (n && Refuse(n)) ? NULL : __libc_realloc(p, n);
    return Refuse(n) ? NULL : __libc_realloc(p, n);
}

void* memalign(size_t alignment, size_t n) { return Refuse(n) ? NULL : __libc_memalign(alignment, n); }

void* aligned_alloc(size_t alignment, size_t n) { return memalign(alignment, n); }

int posix_memalign(void** pp, size_t alignment, size_t n) {
    if (Refuse(n)) return 12; /* ENOMEM */
    void* p = __libc_memalign(alignment, n);
    if (!p) return 12;
    *pp = p;
    return 0;
}
