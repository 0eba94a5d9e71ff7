// A file written whole before it replaces its target: the bytes go to a fresh temporary
// file beside the target (mode 0600), which Commit flushes to disk and renames over it, so
// a write that fails half way (a full disk) leaves the old file as it was. A target that
// is a symbolic link keeps the link: the file it points to is replaced. Where no temporary
// file can be made beside it (the target exists and is no regular file, or its directory
// takes no new file, or the name is too long for the suffix), the writer either opens the
// target itself, truncating it (fInPlaceFallback), or stays closed. One thread at a time;
// nothing throws. Failures are logged once as "<who>: <step> of <file> failed: <reason>".
#pragma once

#include <cstddef>
#include <string>

class WholeFileWriter {
public:
    WholeFileWriter(const std::string& strFileIn, const char* pszWhoIn, bool fInPlaceFallback);
    ~WholeFileWriter();
    WholeFileWriter(const WholeFileWriter&) = delete;
    WholeFileWriter& operator=(const WholeFileWriter&) = delete;

    bool IsOpen() const { return fd >= 0; }
    // Whether the bytes go beside the target (false: into the target itself).
    bool WritesBeside() const { return !strTemp.empty(); }
    // The file the writer replaces: the target, or what a link there points to.
    const std::string& Path() const { return strFile; }
    void Write(const char* p, size_t n);
    void Write(const std::string& str) { Write(str.data(), str.size()); }
    // Flushes, closes and renames; false (the temporary file removed) on any failure.
    bool Commit();
    // The system's error number of the first failure; 0 when none.
    int Error() const { return nError; }

private:
    void Fail(const char* pszWhat);

    std::string strFile, strTemp;
    const char* pszWho;
    int fd = -1;
    int nError = 0;
    bool fOk = true;
    bool fCommitted = false;
};
