/* A preloaded helper of the whole-node power-cut tests: records what a process did to the
 * files under one directory since their last sync, so that after the test kills it (SIGKILL)
 * power_cut_util.py can put every file back the way a power cut would leave it: with what
 * the last fsync or fdatasync made durable, and without what was only in the page cache.
 *
 * MOSVANTREL_POWER_CUT_ROOT=DIR names the directory watched (the node's data directory),
 * MOSVANTREL_POWER_CUT_DIR=DIR the shadow directory the records go to, on the same file
 * system (deleted and replaced files are kept there as hard links). In it:
 *   journal    one line per event, in the order the events happened:
 *     W dev ino offset length size_before pid pre_offset pre_length   a write (write,
 *                 pwrite, pwrite64, writev) of length bytes at offset to a file of
 *                 size_before; the bytes it overwrote are in preimages.PID at pre_offset
 *     T dev ino new_size size_before pid pre_offset pre_length        an ftruncate; the
 *                 bytes it cut off are in preimages.PID
 *     S dev ino size path        an fsync or fdatasync of a regular file that succeeded
 *     D path                     an fsync or fdatasync of a directory that succeeded
 *     R from to saved            a rename; saved is the hard link of the file it replaced
 *     U path saved               an unlink or remove; saved is the hard link of the file
 *   preimages.PID  the bytes each process overwrote, back to back (several nodes of a test
 *              may share the shadow directory: each has its own file, one journal).
 * Paths saved are under trash/ of the shadow directory ("-" where nothing was replaced).
 *
 * Seen are the calls through the dynamic symbols, which is how Berkeley DB (pwrite, write,
 * writev, ftruncate, fdatasync, rename, unlink) and leveldb (write, fdatasync, rename,
 * unlink; its mappings only read) reach the files. The C library's own stdio (fwrite, fflush,
 * fopen, fclose, remove's inner unlink) is not: for a stdio file (the block files, peers.dat's
 * temporary, debug.log) only its size at each sync is known, which models appends, the only
 * way the node writes those. msync and sync_file_range are not seen: neither library maps a
 * file for writing, and sync_file_range makes nothing durable (no metadata, no disk cache).
 *
 * Thread-safe: each event is recorded under one mutex, held across the write it records (so
 * that its pre-image is the file's content right before it) and across a sync (so that no
 * write falls between the sync and its record). Journal lines go out in one write each. */
#define _GNU_SOURCE
#include <dlfcn.h>
#include <errno.h>
#include <fcntl.h>
#include <limits.h>
#include <pthread.h>
#include <stdarg.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/types.h>
#include <sys/uio.h>
#include <unistd.h>

static ssize_t (*real_write)(int, const void*, size_t);
static ssize_t (*real_pwrite)(int, const void*, size_t, off_t);
static ssize_t (*real_pwrite64)(int, const void*, size_t, off64_t);
static ssize_t (*real_writev)(int, const struct iovec*, int);
static int (*real_ftruncate)(int, off_t);
static int (*real_fsync)(int);
static int (*real_fdatasync)(int);
static int (*real_rename)(const char*, const char*);
static int (*real_unlink)(const char*);
static int (*real_remove)(const char*);

static char szRoot[PATH_MAX];
static size_t nRootLen;
static char szShadow[PATH_MAX];
static int fdJournal = -1;
static int fdPre = -1;
static long long nPreEnd;
static long nTrash;
static pthread_once_t once = PTHREAD_ONCE_INIT;
static pthread_mutex_t mutex = PTHREAD_RECURSIVE_MUTEX_INITIALIZER_NP;

static void Setup(void) {
    real_write = (ssize_t (*)(int, const void*, size_t))dlsym(RTLD_NEXT, "write");
    real_pwrite = (ssize_t (*)(int, const void*, size_t, off_t))dlsym(RTLD_NEXT, "pwrite");
    real_pwrite64 = (ssize_t (*)(int, const void*, size_t, off64_t))dlsym(RTLD_NEXT, "pwrite64");
    real_writev = (ssize_t (*)(int, const struct iovec*, int))dlsym(RTLD_NEXT, "writev");
    real_ftruncate = (int (*)(int, off_t))dlsym(RTLD_NEXT, "ftruncate");
    real_fsync = (int (*)(int))dlsym(RTLD_NEXT, "fsync");
    real_fdatasync = (int (*)(int))dlsym(RTLD_NEXT, "fdatasync");
    real_rename = (int (*)(const char*, const char*))dlsym(RTLD_NEXT, "rename");
    real_unlink = (int (*)(const char*))dlsym(RTLD_NEXT, "unlink");
    real_remove = (int (*)(const char*))dlsym(RTLD_NEXT, "remove");
    const char* pszRoot = getenv("MOSVANTREL_POWER_CUT_ROOT");
    const char* pszShadow = getenv("MOSVANTREL_POWER_CUT_DIR");
    if (!pszRoot || !*pszRoot || !pszShadow || !*pszShadow) return;
    if (!realpath(pszRoot, szRoot)) return;
    nRootLen = strlen(szRoot);
    snprintf(szShadow, sizeof(szShadow), "%s", pszShadow);
    char path[PATH_MAX + 32];
    snprintf(path, sizeof(path), "%s/trash", szShadow);
    mkdir(path, 0700);
    snprintf(path, sizeof(path), "%s/journal", szShadow);
    fdJournal = open(path, O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC, 0600);
    snprintf(path, sizeof(path), "%s/preimages.%ld", szShadow, (long)getpid());
    fdPre = open(path, O_RDWR | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
}

static int Active(void) {
    pthread_once(&once, Setup);
    return fdJournal >= 0 && fdPre >= 0;
}

static void Journal(const char* fmt, ...) {
    char line[3 * PATH_MAX + 128];
    va_list ap;
    va_start(ap, fmt);
    const int n = vsnprintf(line, sizeof(line), fmt, ap);
    va_end(ap);
    if (n > 0 && n < (int)sizeof(line)) syscall(SYS_write, fdJournal, line, (size_t)n);
}

static int UnderRoot(const char* path) {
    return nRootLen > 0 && strncmp(path, szRoot, nRootLen) == 0 && (path[nRootLen] == '/' || path[nRootLen] == 0);
}

/* The path of fd, if it is a regular file (or, with fDirOk, a directory) under the root. */
static int TrackedFd(int fd, struct stat* st, char* path, size_t n, int fDirOk) {
    if (fstat(fd, st) != 0) return 0;
    if (!S_ISREG(st->st_mode) && !(fDirOk && S_ISDIR(st->st_mode))) return 0;
    char proc[64];
    snprintf(proc, sizeof(proc), "/proc/self/fd/%d", fd);
    const ssize_t len = readlink(proc, path, n - 1);
    if (len <= 0) return 0;
    path[len] = 0;
    return UnderRoot(path);
}

/* An absolute, resolved form of a path a caller names (its directory resolved, the file
 * itself not, as it may be a link or not exist). */
static int ResolvedPath(const char* pszPath, char* out, size_t n) {
    char dir[PATH_MAX];
    const char* slash = strrchr(pszPath, '/');
    const char* base = slash ? slash + 1 : pszPath;
    if (slash) {
        char parent[PATH_MAX];
        const size_t len = slash == pszPath ? 1 : (size_t)(slash - pszPath);
        if (len >= sizeof(parent)) return 0;
        memcpy(parent, pszPath, len);
        parent[len] = 0;
        if (!realpath(parent, dir)) return 0;
    } else if (!getcwd(dir, sizeof(dir))) {
        return 0;
    }
    return snprintf(out, n, "%s/%s", strcmp(dir, "/") == 0 ? "" : dir, base) < (int)n;
}

/* Keeps the file at path (if it is a regular file) as a hard link in the trash. */
static void SaveFile(const char* path, char* saved, size_t n) {
    struct stat st;
    snprintf(saved, n, "-");
    if (lstat(path, &st) != 0 || !S_ISREG(st.st_mode)) return;
    char target[PATH_MAX + 64];
    snprintf(target, sizeof(target), "%s/trash/%ld.%ld", szShadow, (long)getpid(), nTrash++);
    if (link(path, target) == 0) snprintf(saved, n, "%s", target);
}

/* Records a write of n bytes at nOffset (-1: at the fd's position) before it is made. */
static void BeforeWrite(int fd, off64_t nOffset, size_t n) {
    struct stat st;
    char path[PATH_MAX];
    if (!TrackedFd(fd, &st, path, sizeof(path), 0)) return;
    if (nOffset < 0) {
        const int flags = fcntl(fd, F_GETFL);
        nOffset = (flags >= 0 && (flags & O_APPEND)) ? st.st_size : lseek(fd, 0, SEEK_CUR);
        if (nOffset < 0) return;
    }
    long long nPre = 0;
    if (nOffset < st.st_size) nPre = (long long)(st.st_size - nOffset) < (long long)n ? st.st_size - nOffset : (long long)n;
    long long nPreAt = nPreEnd;
    if (nPre > 0) {
        char proc[64];
        snprintf(proc, sizeof(proc), "/proc/self/fd/%d", fd);
        const int fdRead = open(proc, O_RDONLY | O_CLOEXEC);
        char buf[65536];
        long long nDone = 0;
        while (fdRead >= 0 && nDone < nPre) {
            const size_t nChunk = nPre - nDone < (long long)sizeof(buf) ? (size_t)(nPre - nDone) : sizeof(buf);
            const ssize_t got = pread(fdRead, buf, nChunk, nOffset + nDone);
            if (got <= 0) break;
            if (syscall(SYS_pwrite64, fdPre, buf, (size_t)got, (off64_t)(nPreEnd + nDone)) != got) break;
            nDone += got;
        }
        if (fdRead >= 0) close(fdRead);
        nPre = nDone;
        nPreEnd += nDone;
    }
    Journal("W %llu %llu %lld %zu %lld %ld %lld %lld\n", (unsigned long long)st.st_dev, (unsigned long long)st.st_ino,
            (long long)nOffset, n, (long long)st.st_size, (long)getpid(), nPreAt, nPre);
}

ssize_t write(int fd, const void* buf, size_t n) {
    if (!Active()) return real_write(fd, buf, n);
    pthread_mutex_lock(&mutex);
    BeforeWrite(fd, -1, n);
    const ssize_t ret = real_write(fd, buf, n);
    pthread_mutex_unlock(&mutex);
    return ret;
}

ssize_t pwrite(int fd, const void* buf, size_t n, off_t nOffset) {
    if (!Active()) return real_pwrite(fd, buf, n, nOffset);
    pthread_mutex_lock(&mutex);
    BeforeWrite(fd, nOffset, n);
    const ssize_t ret = real_pwrite(fd, buf, n, nOffset);
    pthread_mutex_unlock(&mutex);
    return ret;
}

ssize_t pwrite64(int fd, const void* buf, size_t n, off64_t nOffset) {
    if (!Active()) return real_pwrite64(fd, buf, n, nOffset);
    pthread_mutex_lock(&mutex);
    BeforeWrite(fd, nOffset, n);
    const ssize_t ret = real_pwrite64(fd, buf, n, nOffset);
    pthread_mutex_unlock(&mutex);
    return ret;
}

ssize_t writev(int fd, const struct iovec* iov, int iovcnt) {
    if (!Active()) return real_writev(fd, iov, iovcnt);
    size_t n = 0;
    for (int i = 0; i < iovcnt; i++) n += iov[i].iov_len;
    pthread_mutex_lock(&mutex);
    BeforeWrite(fd, -1, n);
    const ssize_t ret = real_writev(fd, iov, iovcnt);
    pthread_mutex_unlock(&mutex);
    return ret;
}

int ftruncate(int fd, off_t nSize) {
    if (!Active()) return real_ftruncate(fd, nSize);
    pthread_mutex_lock(&mutex);
    struct stat st;
    char path[PATH_MAX];
    if (TrackedFd(fd, &st, path, sizeof(path), 0)) {
        /* The bytes cut off, as a write of them would have overwritten them. */
        const long long nPreAt = nPreEnd;
        long long nPre = 0;
        if (nSize < st.st_size) {
            char proc[64];
            snprintf(proc, sizeof(proc), "/proc/self/fd/%d", fd);
            const int fdRead = open(proc, O_RDONLY | O_CLOEXEC);
            char buf[65536];
            while (fdRead >= 0 && nSize + nPre < st.st_size) {
                const ssize_t got = pread(fdRead, buf, sizeof(buf), nSize + nPre);
                if (got <= 0) break;
                if (syscall(SYS_pwrite64, fdPre, buf, (size_t)got, (off64_t)(nPreEnd + nPre)) != got) break;
                nPre += got;
            }
            if (fdRead >= 0) close(fdRead);
            nPreEnd += nPre;
        }
        Journal("T %llu %llu %lld %lld %ld %lld %lld\n", (unsigned long long)st.st_dev, (unsigned long long)st.st_ino,
                (long long)nSize, (long long)st.st_size, (long)getpid(), nPreAt, nPre);
    }
    const int ret = real_ftruncate(fd, nSize);
    pthread_mutex_unlock(&mutex);
    return ret;
}

static int Sync(int fd, int fData) {
    pthread_once(&once, Setup);
    int (*real)(int) = fData ? real_fdatasync : real_fsync;
    if (!Active()) return real(fd);
    pthread_mutex_lock(&mutex);
    const int ret = real(fd);
    const int nErr = errno;
    struct stat st;
    char path[PATH_MAX];
    if (ret == 0 && TrackedFd(fd, &st, path, sizeof(path), 1)) {
        if (S_ISDIR(st.st_mode))
            Journal("D %s\n", path);
        else
            Journal("S %llu %llu %lld %s\n", (unsigned long long)st.st_dev, (unsigned long long)st.st_ino,
                    (long long)st.st_size, path);
    }
    pthread_mutex_unlock(&mutex);
    errno = nErr;
    return ret;
}

int fsync(int fd) { return Sync(fd, 0); }

int fdatasync(int fd) { return Sync(fd, 1); }

int rename(const char* from, const char* to) {
    pthread_once(&once, Setup);
    if (!Active()) return real_rename(from, to);
    char szFrom[PATH_MAX], szTo[PATH_MAX];
    if (!ResolvedPath(from, szFrom, sizeof(szFrom)) || !ResolvedPath(to, szTo, sizeof(szTo)) ||
        !(UnderRoot(szFrom) || UnderRoot(szTo)))
        return real_rename(from, to);
    pthread_mutex_lock(&mutex);
    char saved[PATH_MAX + 64];
    SaveFile(szTo, saved, sizeof(saved));
    const int ret = real_rename(from, to);
    const int nErr = errno;
    if (ret == 0) Journal("R %s %s %s\n", szFrom, szTo, saved);
    else if (strcmp(saved, "-") != 0) real_unlink(saved);
    pthread_mutex_unlock(&mutex);
    errno = nErr;
    return ret;
}

static int Unlink(const char* pszPath, int (*real)(const char*)) {
    if (!Active()) return real(pszPath);
    char szPath[PATH_MAX];
    if (!ResolvedPath(pszPath, szPath, sizeof(szPath)) || !UnderRoot(szPath)) return real(pszPath);
    pthread_mutex_lock(&mutex);
    char saved[PATH_MAX + 64];
    SaveFile(szPath, saved, sizeof(saved));
    const int ret = real(pszPath);
    const int nErr = errno;
    if (ret == 0 && strcmp(saved, "-") != 0) Journal("U %s %s\n", szPath, saved);
    else if (strcmp(saved, "-") != 0) real_unlink(saved);
    pthread_mutex_unlock(&mutex);
    errno = nErr;
    return ret;
}

int unlink(const char* pszPath) {
    pthread_once(&once, Setup);
    return Unlink(pszPath, real_unlink);
}

int remove(const char* pszPath) {
    pthread_once(&once, Setup);
    return Unlink(pszPath, real_remove);
}
