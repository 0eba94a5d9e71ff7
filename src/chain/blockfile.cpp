#include "chain/blockfile.h"

#include <cstring>
#include <exception>

#include <boost/filesystem.hpp>

#include "chain/block.h"
#include "chain/chainstate.h"
#include "chain/status.h"
#include "chain/targets.h"
#include "chain/transaction.h"
#include "node/shutdown.h"
#include "support/globals.h"
#include "support/logging.h"
#include "support/options.h"
#include "support/serialize.h"
#include "support/streams.h"
#include "support/ui_interface.h"

namespace fs = boost::filesystem;

namespace {

uint64_t FileSystemSpace(const fs::path& dir) {
    return fs::space(dir).available;
}

DiskSpaceProbe diskSpaceProbe = FileSystemSpace;

}  // namespace

void SetDiskSpaceProbe(DiskSpaceProbe probe) {
    diskSpaceProbe = probe ? probe : FileSystemSpace;
}

bool CheckDiskSpace(uint64_t nAdditionalBytes) {
    uint64_t nFreeBytesAvailable = diskSpaceProbe(GetDataDir());

    if (nFreeBytesAvailable < nMinDiskSpace + nAdditionalBytes) {
        fShutdown = true;
        std::string strMessage = _("Warning: Disk space is low!");
        SetMiscWarning(strMessage);
        OutputDebugStringF("*** %s\n", strMessage.c_str());
        // The caller may hold cs_main and the shutdown is already under way, so the box
        // must not wait for the user: a modal box here would stall every thread that
        // needs cs_main, the shutdown itself included.
        uiInterface.ThreadSafeMessageBox(strMessage, "mosVantrel", STYLE_OK | STYLE_ICON_EXCLAMATION);
        StartShutdown();
        return false;
    }
    return true;
}

fs::path BlockFilePath(unsigned int nFile) {
    return GetDataDir() / strprintf("blk%04u.dat", nFile);
}

FILE* OpenBlockFile(unsigned int nFile, unsigned int nBlockPos, const char* pszMode) {
    if (nFile == 0 || nFile == (unsigned int)-1) return nullptr;
    FILE* file = fopen(BlockFilePath(nFile).string().c_str(), pszMode);
    if (!file) return nullptr;
    if (nBlockPos != 0 && !strchr(pszMode, 'a') && !strchr(pszMode, 'w')) {
        if (fseek(file, nBlockPos, SEEK_SET) != 0) {
            fclose(file);
            return nullptr;
        }
    }
    return file;
}

FILE* AppendBlockFile(unsigned int& nFileRet) {
    nFileRet = 0;
    for (;;) {
        FILE* file = OpenBlockFile(nCurrentBlockFile, 0, "ab");
        if (!file) return nullptr;
        if (fseek(file, 0, SEEK_END) != 0) {
            fclose(file);
            return nullptr;
        }
        // ftell fails only on offsets beyond long; such a file is full anyway.
        long nPos = ftell(file);
        if (nPos >= 0 && (uint64_t)nPos < MAX_BLOCKFILE_SIZE) {
            nFileRet = nCurrentBlockFile;
            return file;
        }
        fclose(file);
        nCurrentBlockFile++;
    }
}

bool CBlock::WriteToDisk(unsigned int& nFileRet, unsigned int& nBlockPosRet) {
    CAutoFile fileout(AppendBlockFile(nFileRet), SERIAL_DISK, SERIAL_DEFAULT_VERSION);
    if (fileout.IsNull()) return error("CBlock::WriteToDisk() : AppendBlockFile failed");

    unsigned int nSize = fileout.GetSerializeSize(*this);
    fileout << FLATDATA(pchMessageStart) << nSize;

    long fileOutPos = ftell(fileout.Get());
    if (fileOutPos < 0) return error("CBlock::WriteToDisk() : ftell failed");
    nBlockPosRet = (unsigned int)fileOutPos;

    fileout << *this;
    fflush(fileout.Get());
    // During the initial download an fsync per block would dominate the sync time; a lost
    // tail is fetched again after a crash since the index entry is written afterwards.
    if (!IsInitialBlockDownload() || (nBestHeight + 1) % 500 == 0) FileCommit(fileout.Get());
    return true;
}

bool CBlock::ReadFromDisk(unsigned int nFile, unsigned int nBlockPos, bool fReadTransactions) {
    SetNull();

    CAutoFile filein(OpenBlockFile(nFile, nBlockPos, "rb"), SERIAL_DISK, SERIAL_DEFAULT_VERSION);
    if (filein.IsNull()) return error("CBlock::ReadFromDisk() : OpenBlockFile failed");
    if (!fReadTransactions) filein.nType |= SERIAL_HEADER_ONLY;

    try {
        filein >> *this;
    } catch (const std::exception&) {
        return error("%s() : deserialize or I/O error", "bool CBlock::ReadFromDisk(unsigned int, unsigned int, bool)");
    }

    if (fReadTransactions && IsWorkBlock() && !CheckProofOfWork(GetHash(), nBits))
        return error("CBlock::ReadFromDisk() : errors in block header");
    return true;
}

bool CBlock::ReadFromDisk(const CBlockIndex* pindex, bool fReadTransactions) {
    if (!fReadTransactions) {
        // The entry carries the whole header, so a header-only read needs no file access.
        SetNull();
        nVersion = pindex->nVersion;
        hashPrevBlock = pindex->pprev ? pindex->pprev->GetBlockHash() : uint256(0);
        hashMerkleRoot = pindex->hashMerkleRoot;
        nTime = pindex->nTime;
        nBits = pindex->nBits;
        nNonce = pindex->nNonce;
        return true;
    }
    if (!ReadFromDisk(pindex->nFile, pindex->nBlockPos, fReadTransactions)) return false;
    if (GetHash() != pindex->GetBlockHash())
        return error("CBlock::ReadFromDisk() : GetHash() doesn't match index");
    return true;
}

bool CTransaction::ReadFromDisk(CDiskTxPos pos) {
    CAutoFile filein(OpenBlockFile(pos.nFile, 0, "rb"), SERIAL_DISK, SERIAL_DEFAULT_VERSION);
    if (filein.IsNull()) return error("CTransaction::ReadFromDisk() : OpenBlockFile failed");

    if (fseek(filein.Get(), pos.nTxPos, SEEK_SET) != 0)
        return error("CTransaction::ReadFromDisk() : fseek failed");

    try {
        filein >> *this;
    } catch (const std::exception&) {
        return error("%s() : deserialize or I/O error", "bool CTransaction::ReadFromDisk(CDiskTxPos, FILE **)");
    }
    return true;
}
