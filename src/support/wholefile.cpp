#include "support/wholefile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "support/logging.h"

WholeFileWriter::WholeFileWriter(const std::string& strFileIn, const char* pszWhoIn, bool fInPlaceFallback)
    : strFile(strFileIn), pszWho(pszWhoIn) {
    // No file has an empty name (a temporary file beside it would land in the working
    // directory, and only the rename would fail).
    if (strFile.empty()) return;
    if (char* pszReal = realpath(strFile.c_str(), nullptr)) {
        strFile = pszReal;
        free(pszReal);
    }
    struct stat st;
    const bool fRegularOrNone = stat(strFile.c_str(), &st) != 0 || S_ISREG(st.st_mode);
    if (fRegularOrNone) {
        std::vector<char> name(strFile.begin(), strFile.end());
        const char szSuffix[] = ".tmpXXXXXX";
        name.insert(name.end(), szSuffix, szSuffix + sizeof(szSuffix));
        fd = mkstemp(name.data());  // mode 0600 whatever the umask
        if (fd >= 0) {
            strTemp.assign(name.data());
            return;
        }
    }
    if (!fInPlaceFallback) return;
    fd = fRegularOrNone ? open(strFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600)
                        : open(strFile.c_str(), O_WRONLY | O_TRUNC | O_CLOEXEC);
}

WholeFileWriter::~WholeFileWriter() {
    if (fd >= 0) close(fd);
    if (!fCommitted && !strTemp.empty()) unlink(strTemp.c_str());
}

void WholeFileWriter::Write(const char* p, size_t n) {
    while (fOk && n > 0) {
        const ssize_t nWritten = write(fd, p, n);
        if (nWritten < 0 && errno == EINTR) continue;
        if (nWritten <= 0) {
            if (nWritten == 0) errno = ENOSPC;
            Fail("write");
            return;
        }
        p += nWritten;
        n -= (size_t)nWritten;
    }
}

bool WholeFileWriter::Commit() {
    if (fOk && !strTemp.empty() && fsync(fd) != 0) Fail("fsync");
    const int fdClose = fd;
    fd = -1;
    if (close(fdClose) != 0) Fail("close");
    if (fOk && !strTemp.empty() && rename(strTemp.c_str(), strFile.c_str()) != 0) Fail("rename");
    fCommitted = fOk;
    return fOk;
}

void WholeFileWriter::Fail(const char* pszWhat) {
    if (fOk) {
        nError = errno ? errno : EIO;
        OutputDebugStringF("%s: %s of %s failed: %s\n", pszWho, pszWhat, strFile.c_str(), strerror(nError));
    }
    fOk = false;
}
