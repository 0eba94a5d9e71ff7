// The wallet file as a whole: the flush thread that detaches it after the last write,
// backup copies, and the salvage of a damaged file.
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <memory>
#include <system_error>
#include <vector>

#include <boost/filesystem.hpp>

#include "support/globals.h"
#include "support/logging.h"
#include "support/options.h"
#include "support/threads.h"
#include "support/timedata.h"
#include "support/wholefile.h"
#include "wallet/wallet.h"

namespace fs = boost::filesystem;

void ThreadFlushWalletDB(void* parg) {
    std::unique_ptr<std::string> pstrFile(static_cast<std::string*>(parg));
    const std::string& strFile = *pstrFile;
    RenameThread("mosVantrel-wallet");
    static bool fOneThread;
    if (fOneThread) return;
    fOneThread = true;
    if (!GetBoolArg("-flushwallet", true)) return;

    unsigned int nLastSeen = nWalletDBUpdated;
    unsigned int nLastFlushed = nWalletDBUpdated;
    int64_t nLastWalletUpdate = GetTime();
    while (!fShutdown) {
        MilliSleep(500);
        if (nLastSeen != nWalletDBUpdated) {
            nLastSeen = nWalletDBUpdated;
            nLastWalletUpdate = GetTime();
        }
        // A clock set back just after a change would otherwise hold the flush back by as
        // much as it was set back: the quiet is counted again from the new time.
        if (GetTime() < nLastWalletUpdate) nLastWalletUpdate = GetTime();
        if (nLastFlushed == nWalletDBUpdated || GetTime() - nLastWalletUpdate <= 1) continue;

        TRY_LOCK(bitdb.cs_env, lockDb);
        if (!lockDb) continue;
        int nRefCount = 0;
        for (const auto& entry : bitdb.mapFileUseCount) nRefCount += entry.second;
        if (nRefCount != 0 || fShutdown) continue;
        auto mi = bitdb.mapFileUseCount.find(strFile);
        if (mi == bitdb.mapFileUseCount.end()) continue;

        OutputDebugStringF("Flushing wallet.dat\n");
        nLastFlushed = nWalletDBUpdated;
        int64_t nStart = GetMillisecondTime();
        bitdb.CloseDb(strFile);
        bitdb.CheckpointLSN(strFile);
        bitdb.mapFileUseCount.erase(mi);
        OutputDebugStringF("Flushed wallet.dat %lldms\n", (long long)(GetMillisecondTime() - nStart));
    }
}

namespace {

// Copies pathSrc over pathDest whole (WholeFileWriter). True when done. False with nError 0
// when no file can be made beside the target: the caller then copies in place. False with
// nError set when the copy or the rename failed; pathDest is then untouched.
bool CopyBesideAndRename(const fs::path& pathSrc, const fs::path& pathDest, int& nError) {
    nError = 0;
    WholeFileWriter copy(pathDest.string(), "backupwallet", false);
    if (!copy.IsOpen()) return false;
    const int fdIn = open(pathSrc.c_str(), O_RDONLY | O_CLOEXEC);
    if (fdIn < 0) {
        nError = errno ? errno : EIO;
        return false;
    }
    std::vector<char> buffer(1 << 16);
    bool fRead = true;
    for (;;) {
        const ssize_t nRead = read(fdIn, buffer.data(), buffer.size());
        if (nRead < 0 && errno == EINTR) continue;
        if (nRead < 0) {
            nError = errno ? errno : EIO;
            fRead = false;
        }
        if (nRead <= 0 || copy.Error() != 0) break;
        copy.Write(buffer.data(), (size_t)nRead);
    }
    close(fdIn);
    if (!fRead) return false;
    if (copy.Commit()) return true;
    nError = copy.Error();
    return false;
}

}  // namespace

bool BackupWallet(const CWallet& wallet, const std::string& strDest) {
    std::string strWhy;
    return BackupWallet(wallet, strDest, strWhy);
}

bool BackupWallet(const CWallet& wallet, const std::string& strDest, std::string& strWhy) {
    strWhy = "The node is shutting down.";
    if (!wallet.fHasFile) {
        strWhy = "The wallet has no file.";
        return false;
    }
    while (!fShutdown) {
        {
            LOCK(bitdb.cs_env);
            auto mi = bitdb.mapFileUseCount.find(wallet.strFileName);
            if (mi == bitdb.mapFileUseCount.end() || mi->second == 0) {
                const fs::path pathSrc = GetDataDir() / wallet.strFileName;
                fs::path pathDest(strDest);
                boost::system::error_code ecDest;
                if (fs::is_directory(pathDest, ecDest)) pathDest /= wallet.strFileName;

                // Copying a file onto itself would truncate it first: the wallet is lost.
                boost::system::error_code ec;
                if (fs::equivalent(pathSrc, pathDest, ec) && !ec) {
                    OutputDebugStringF("error copying wallet.dat to %s - %s\n", pathDest.string().c_str(),
                                       "the target is the wallet file itself");
                    strWhy = strprintf("%s is the wallet file itself.", pathDest.string().c_str());
                    return false;
                }

                if (bitdb.fEnvOpen) {
                    bitdb.CloseDb(wallet.strFileName);
                    // Pages the file did not take (its disk full) hold records the database
                    // log alone keeps: a copy of the file would lack them, the keys handed
                    // out lately among them. The file stays counted, tied to its log.
                    if (!bitdb.CheckpointLSN(wallet.strFileName)) {
                        OutputDebugStringF("error copying wallet.dat to %s - %s\n", pathDest.string().c_str(),
                                           "the wallet file could not be written out from its database log");
                        strWhy = strprintf("%s could not be written out from its database log: is its disk full?",
                                           wallet.strFileName.c_str());
                        return false;
                    }
                }
                bitdb.mapFileUseCount.erase(wallet.strFileName);
                // A copy beside the target, renamed over it once whole: a backup that fails
                // half way (a full disk) leaves the last good one as it was.
                int nError = 0;
                if (CopyBesideAndRename(pathSrc, pathDest, nError)) {
                    OutputDebugStringF("copied wallet.dat to %s\n", pathDest.string().c_str());
                    return true;
                }
                if (nError != 0) {
                    const std::string strError = std::generic_category().message(nError);
                    OutputDebugStringF("error copying wallet.dat to %s - %s\n", pathDest.string().c_str(),
                                       strError.c_str());
                    strWhy = strprintf("Cannot write %s: %s.", pathDest.string().c_str(), strError.c_str());
                    return false;
                }
                try {
                    fs::copy_file(pathSrc, pathDest, fs::copy_options::overwrite_existing);
                    OutputDebugStringF("copied wallet.dat to %s\n", pathDest.string().c_str());
                    return true;
                } catch (const fs::filesystem_error& e) {
                    OutputDebugStringF("error copying wallet.dat to %s - %s\n", pathDest.string().c_str(), e.what());
                    // The commonest mistake named plainly; otherwise the system's own words
                    // (what() adds the library's function names).
                    const fs::path pathDir = pathDest.parent_path();
                    boost::system::error_code ecDir;
                    if (!pathDir.empty() && !fs::exists(pathDir, ecDir))
                        strWhy = strprintf("The directory %s does not exist.", pathDir.string().c_str());
                    else if (!pathDir.empty() && !fs::is_directory(pathDir, ecDir))
                        strWhy = strprintf("%s is not a directory.", pathDir.string().c_str());
                    else
                        strWhy = strprintf("Cannot write %s: %s.", pathDest.string().c_str(),
                                           e.code().message().c_str());
                    return false;
                }
            }
        }
        MilliSleep(100);
    }
    return false;
}

bool CWalletDB::IsSalvagedRecord(const SalvagedRecord& row) {
    // Berkeley DB's aggressive salvage fills a half it could not find with a placeholder.
    static const std::string strNoKey = "UNKNOWN_KEY", strNoData = "UNKNOWN_DATA";
    const std::vector<unsigned char>& vchKey = row.first;
    if (std::equal(vchKey.begin(), vchKey.end(), strNoKey.begin(), strNoKey.end())) return false;
    if (std::equal(row.second.begin(), row.second.end(), strNoData.begin(), strNoData.end())) return false;
    // Every record's key starts with its kind, a string: a compact size, then that many bytes.
    if (vchKey.empty()) return false;
    uint64_t nLength = vchKey[0];
    size_t nHead = 1;
    if (vchKey[0] >= 0xfd) {
        nHead += vchKey[0] == 0xfd ? 2 : vchKey[0] == 0xfe ? 4 : 8;
        if (vchKey.size() < nHead) return false;
        nLength = 0;
        for (size_t i = nHead - 1; i >= 1; i--) nLength = (nLength << 8) | vchKey[i];
    }
    return nLength >= 1 && nLength <= vchKey.size() - nHead;
}

bool CWalletDB::IsRecordKey(const std::vector<unsigned char>& vchKey) {
    if (vchKey.empty() || vchKey[0] < 1 || vchKey[0] > 32 || vchKey.size() < 1u + vchKey[0]) return false;
    return std::all_of(vchKey.begin() + 1, vchKey.begin() + 1 + vchKey[0],
                       [](unsigned char c) { return c >= 'a' && c <= 'z'; });
}

bool CWalletDB::Recover(CDBEnv& dbenv, const std::string& strFile, bool fOnlyKeys) {
    // The salvaged records go into a new file and, as they are written, into the database
    // log: up to twice the damaged file's size. A disk without that room cuts the copy short
    // under the wallet's name, and a full log can undo neither the copy nor the rename: the
    // next start would load the few records written as if they were the whole wallet.
    if (!dbenv.fInMemory) {
        const fs::path pathFile = fs::path(dbenv.strEnvDir) / strFile;
        boost::system::error_code ecSize, ecSpace;
        const uintmax_t nFileSize = fs::file_size(pathFile, ecSize);
        const fs::space_info space = fs::space(pathFile.parent_path(), ecSpace);
        if (!ecSize && !ecSpace && space.available / 2 < nFileSize) {
            OutputDebugStringF("Cannot salvage %s: %llu bytes free, %llu needed for the salvaged copy and its log\n",
                               strFile.c_str(), (unsigned long long)space.available,
                               (unsigned long long)nFileSize * 2);
            return false;
        }
    }

    // A name not taken yet: a salvage whose start was cut short and made again within the
    // same second found its own backup there, and the rename failed.
    int64_t now = GetTime();
    std::string newFilename = strprintf("wallet.%lld.bak", (long long)now);
    for (boost::system::error_code ec; !dbenv.fInMemory && fs::exists(fs::path(dbenv.strEnvDir) / newFilename, ec);)
        newFilename = strprintf("wallet.%lld.bak", (long long)++now);
    // The file is read where it is and the salvaged records go to a copy under a name of its
    // own. Only once the copy is whole do the two files trade names, both renames in one
    // transaction: at every instant the wallet's name holds a wallet, the old one or the
    // salvaged copy. (Moved aside first, a salvage killed before its copy was committed left
    // no file under the wallet's name, and the next start made a new, empty wallet there.)
    const std::string strCopy = SalvageCopyName(strFile);

    std::vector<SalvagedRecord> salvagedData;
    // A file whose tree reads whole (any wallet salvaged with -salvagewallet before it is
    // damaged) dumps cleanly page by page: each record once, as it stands. The aggressive
    // dump also reads pages the tree no longer uses, which a wallet in use always has (records
    // rewritten longer or shorter, key-pool entries handed out): it reports errors for them,
    // so the salvage of a sound wallet failed, and it brings back erased and older versions
    // of records. Only a file that does not dump cleanly needs it.
    bool fSuccess = dbenv.Salvage(strFile, false, salvagedData, nullptr);
    if (fSuccess && !salvagedData.empty()) {
        OutputDebugStringF("Salvage found %zu records\n", salvagedData.size());
    } else {
        salvagedData.clear();
        // An aggressive dump of a file with stale pages (a wallet killed while it rewrote many
        // records: an encryption, a key-pool refill) loses its pairs here and there; read two
        // lines at a time it cost thousands of good keys in one salvage and none in the next.
        fSuccess = dbenv.Salvage(strFile, true, salvagedData, &CWalletDB::IsRecordKey);
        if (!salvagedData.empty())
            OutputDebugStringF("Salvage(aggressive) found %zu records\n", salvagedData.size());
    }
    if (salvagedData.empty()) {
        // Nothing salvaged, nothing replaced: the file keeps its name, so that the next start
        // does not make a new, empty wallet in its place as if there had never been one.
        OutputDebugStringF("Salvage(aggressive) found no records in %s; it is left as it was.\n", strFile.c_str());
        return false;
    }

    // The copy of a salvage that was interrupted would merge its records into this one.
    dbenv.dbEnvHandle->dbremove(nullptr, strCopy.c_str(), nullptr, DB_AUTO_COMMIT);
    std::unique_ptr<Db> pdbCopy(new Db(dbenv.dbEnvHandle.get(), 0));
    int ret = pdbCopy->open(nullptr, strCopy.c_str(), "main", DB_BTREE, DB_CREATE, 0);
    if (ret > 0) {
        OutputDebugStringF("Cannot create database file %s\n", strCopy.c_str());
        pdbCopy->close(0);
        dbenv.dbEnvHandle->dbremove(nullptr, strCopy.c_str(), nullptr, DB_AUTO_COMMIT);
        return false;
    }
    CWallet dummyWallet;
    CWalletScanState wss;

    DbTxn* ptxn = dbenv.TxnBegin();
    bool fWritten = true;
    size_t nNoRecords = 0;
    for (SalvagedRecord& row : salvagedData) {
        if (!IsSalvagedRecord(row)) {
            nNoRecords++;
            continue;
        }
        if (fOnlyKeys) {
            CDataStream ssKey(row.first, SERIAL_DISK, DB_RECORD_VERSION);
            CDataStream ssValue(row.second, SERIAL_DISK, DB_RECORD_VERSION);
            std::string strType, strErr;
            bool fReadOK = ReadKeyValue(&dummyWallet, ssKey, ssValue, wss, strType, strErr);
            if (!IsKeyType(strType)) continue;
            if (!fReadOK) {
                OutputDebugStringF("WARNING: CWalletDB::Recover skipping %s: %s\n", strType.c_str(), strErr.c_str());
                continue;
            }
        }
        Dbt datKey(row.first.data(), (u_int32_t)row.first.size());
        Dbt datValue(row.second.data(), (u_int32_t)row.second.size());
        int ret2 = pdbCopy->put(ptxn, &datKey, &datValue, DB_NOOVERWRITE);
        // Berkeley DB's own failures are negative; only a key written already is harmless.
        if (ret2 != 0 && ret2 != DB_KEYEXIST) fWritten = false;
    }
    if (fOnlyKeys && fWritten) {
        // The keys alone know no transaction, and the rescan that -salvagewallet asks for
        // runs only at this start: killed before it ended, the next start found no locator,
        // took the wallet for one that had followed the chain, and showed it without its
        // coins. An empty locator has every start rescan from the genesis block until one
        // records where the wallet has caught up.
        CDataStream ssKey(SERIAL_DISK, DB_RECORD_VERSION), ssValue(SERIAL_DISK, DB_RECORD_VERSION);
        ssKey << std::string("bestblock");
        ssValue << CBlockLocator();
        Dbt datKey(&ssKey[0], (u_int32_t)ssKey.size());
        Dbt datValue(&ssValue[0], (u_int32_t)ssValue.size());
        if (pdbCopy->put(ptxn, &datKey, &datValue, 0) != 0) fWritten = false;
    }
    if (ptxn && fWritten) {
        if (ptxn->commit(0) != 0) fWritten = false;
    } else if (ptxn) {
        ptxn->abort();
    }
    if (pdbCopy->close(0) != 0) fWritten = false;
    pdbCopy.reset();
    if (fWritten && dbTestHooks.atRecoverStep) dbTestHooks.atRecoverStep("copied");

    bool fReplaced = false;
    if (fWritten) {
        int nResult = ENOMEM;
        DbTxn* ptxnRename = dbenv.TxnBegin();
        if (ptxnRename) {
            nResult = dbenv.dbEnvHandle->dbrename(ptxnRename, strFile.c_str(), nullptr, newFilename.c_str(), 0);
            if (nResult == 0 && dbTestHooks.atRecoverStep) dbTestHooks.atRecoverStep("moved aside");
            if (nResult == 0)
                nResult = dbenv.dbEnvHandle->dbrename(ptxnRename, strCopy.c_str(), nullptr, strFile.c_str(), 0);
            if (nResult == 0) {
                nResult = ptxnRename->commit(0);
            } else {
                ptxnRename->abort();
            }
        }
        fReplaced = nResult == 0;
        if (fReplaced)
            OutputDebugStringF("Renamed %s to %s\n", strFile.c_str(), newFilename.c_str());
        else
            OutputDebugStringF("Failed to rename %s to %s: %s (%d)\n", strFile.c_str(), newFilename.c_str(),
                               DbEnv::strerror(nResult), nResult);
    } else {
        // A copy cut short (a full disk) would hide the keys it lacks: the file keeps its
        // name and stays as it was.
        OutputDebugStringF("CWalletDB::Recover could not write every salvaged record to %s; %s is left as it was\n",
                           strCopy.c_str(), strFile.c_str());
    }
    if (!fReplaced) dbenv.dbEnvHandle->dbremove(nullptr, strCopy.c_str(), nullptr, DB_AUTO_COMMIT);
    if (nNoRecords)
        OutputDebugStringF("CWalletDB::Recover left out %zu salvaged pairs that are no wallet records\n", nNoRecords);
    for (SalvagedRecord& row : salvagedData) {
        OPENSSL_cleanse(row.first.data(), row.first.size());
        OPENSSL_cleanse(row.second.data(), row.second.size());
    }
    return fSuccess && fReplaced;
}

bool CWalletDB::Recover(CDBEnv& dbenv, const std::string& strFile) { return Recover(dbenv, strFile, false); }
