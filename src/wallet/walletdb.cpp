/*
 * Turns wallet and accounting data into database records and reads them back. Each record's key
 * starts with a string naming its kind, followed where needed by an address, hash, public key or
 * number that tells records of that kind apart. Many writers first bump nWalletDBUpdated, which
 * ThreadFlushWalletDB polls to decide when the file has been quiet long enough to flush.
 * Accounting entries carry their order position and extra data packed behind the comment text, and
 * are listed or summed per account by a cursor walking neighbouring keys.
 */
#include "wallet/walletdb.h"

#include <atomic>
#include <cstdlib>
#include <stdexcept>

#include "support/logging.h"
#include "wallet/wallettx.h"

// A change count, compared only for inequality: the flush thread restarts its quiet period
// whenever the value differs from the one it saw last. Writers bump it before the write, so a
// failed write counts too and costs at most a needless flush.
std::atomic<unsigned int> nWalletDBUpdated{0};
// The last number handed out: it is incremented before use, so from 0 the first entry gets 1.
uint64_t nAccountingEntryNumber = 0;

// The value -1 stands for "no position" and adds nothing to the map; any other position is stored
// as decimal text under "n".
void WriteOrderPos(const int64_t& nOrderPos, std::map<std::string, std::string>& mapValue) {
    if (nOrderPos == -1) return;
    mapValue["n"] = strprintf("%lld", (long long)nOrderPos);
}

// The inverse of WriteOrderPos: a missing "n" gives -1. Text that does not start with a number
// gives 0, which is a real position and not the "none" value.
void ReadOrderPos(int64_t& nOrderPos, std::map<std::string, std::string>& mapValue) {
    auto mi = mapValue.find("n");
    if (mi == mapValue.end()) {
        nOrderPos = -1;
        return;
    }
    nOrderPos = (int64_t)strtoll(mi->second.c_str(), nullptr, 10);
}

// ---- CAccountingEntry ----

std::string CAccountingEntry::PackedComment(int nType, int nVersion) const {
    // Works on a copy, so the "n" added for the file never shows up in the entry's own info map.
    std::map<std::string, std::string> mapPacked = mapAcctInfo;
    WriteOrderPos(nOrderPosition, mapPacked);
    std::string strPacked = strAcctComment;
    // An entry with no info, position or extra bytes is stored as its bare comment. With comment
    // "rent" and position 7 the result is "rent", a zero byte, then the serialized map holding n =
    // "7".
    if (!mapPacked.empty() || !vchAcctExtra.empty()) {
        CDataStream ss(nType, nVersion);
        ss.insert(ss.begin(), '\0');
        ss << mapPacked;
        // The extra bytes go in raw and without a length, so they must come last: on reading they
        // are whatever is left after the map.
        if (!vchAcctExtra.empty()) ss.write(vchAcctExtra.data(), (int)vchAcctExtra.size());
        strPacked.append(ss.begin(), ss.end());
    }
    return strPacked;
}

// The inverse of PackedComment. All fields are reset first, so an object used before keeps nothing
// from its former entry.
void CAccountingEntry::UnpackComment(const std::string& strPacked, int nType, int nVersion) {
    mapAcctInfo.clear();
    vchAcctExtra.clear();
    strAcctComment = strPacked;
    // The info map follows the first zero byte. An entry written with zero bytes inside its
    // comment has its map behind a later one, and the first fails to read as a map: then the
    // comment ends at the first later zero byte whose tail is a map with nothing after it,
    // else at the first whose tail reads as a map at all; with neither the whole text is the
    // comment. So the entry, and every listing of its account, stays readable.
    size_t nCut = std::string::npos;
    // True while the chosen cut has bytes left after its map; only such a cut may still give way
    // to a later one.
    bool fCutLeavesExtra = false;
    const size_t nFirstZero = strPacked.find('\0');
    for (size_t nSepPos = nFirstZero; nSepPos != std::string::npos;
         nSepPos = strPacked.find('\0', nSepPos + 1)) {
        // Each try reads into a fresh stream and map, so a read that fails half way leaves nothing
        // behind in mapAcctInfo.
        CDataStream ss(std::vector<char>(strPacked.begin() + nSepPos + 1, strPacked.end()), nType, nVersion);
        std::map<std::string, std::string> mapRead;
        try {
            ss >> mapRead;
        } catch (const std::ios_base::failure&) {
            continue;
        }
        if (nCut == std::string::npos || (fCutLeavesExtra && ss.empty())) {
            nCut = nSepPos;
            fCutLeavesExtra = !ss.empty();
            mapAcctInfo.swap(mapRead);
            vchAcctExtra.assign(ss.begin(), ss.end());
        }
        // A readable map at the first zero byte settles it, leftover bytes or not, as that is the
        // layout of a comment without zero bytes. For the comment "a", zero, "b" the separator is
        // at index 3: if the tail after index 1 does not read as a map, the search goes on and
        // cuts at 3.
        if (nSepPos == nFirstZero || !fCutLeavesExtra) break;
    }
    if (nCut != std::string::npos) strAcctComment.erase(nCut);
    ReadOrderPos(nOrderPosition, mapAcctInfo);
    // The position now lives in nOrderPosition alone; PackedComment puts "n" back when the entry
    // is written.
    mapAcctInfo.erase("n");
}

// Measures by really serializing into a scratch stream, so the size always agrees with Serialize,
// at the cost of a full pass per call.
unsigned int CAccountingEntry::GetSerializeSize(int nType, int nVersion) const {
    CDataStream ss(nType, nVersion);
    Serialize(ss, nType, nVersion);
    return (unsigned int)ss.size();
}

// ---- CWalletDB ----

bool CWalletDB::WriteName(const std::string& strAddress, const std::string& strName) {
    nWalletDBUpdated++;
    return Write(std::make_pair(std::string("name"), strAddress), strName);
}

bool CWalletDB::EraseName(const std::string& strAddress) {
    nWalletDBUpdated++;
    return Erase(std::make_pair(std::string("name"), strAddress));
}

bool CWalletDB::WriteTx(const uint256& hash, const CWalletTx& wtx) {
    nWalletDBUpdated++;
    return Write(std::make_pair(std::string("tx"), hash), wtx);
}

bool CWalletDB::EraseTx(const uint256& hash) {
    nWalletDBUpdated++;
    return Erase(std::make_pair(std::string("tx"), hash));
}

bool CWalletDB::WriteKey(const CPubKey& vchPubKey, const CPrivKey& vchPrivKey,
                         const CKeyMetadata& keyMeta) {
    nWalletDBUpdated++;
    // Metadata goes first: if it cannot be written, the key record is not attempted and the caller
    // sees the failure.
    if (!Write(std::make_pair(std::string("keymeta"), vchPubKey), keyMeta)) return false;
    return Write(std::make_pair(std::string("key"), vchPubKey.Raw()), vchPrivKey, false);
}

bool CWalletDB::WriteCryptedKey(const CPubKey& vchPubKey,
                                const std::vector<unsigned char>& vchCryptedSecret,
                                const CKeyMetadata& keyMeta) {
    nWalletDBUpdated++;
    if (!Write(std::make_pair(std::string("keymeta"), vchPubKey), keyMeta)) return false;
    if (!Write(std::make_pair(std::string("ckey"), vchPubKey.Raw()), vchCryptedSecret, false))
        return false;
    // The unencrypted forms are erased only after the encrypted record was written, so a failed
    // write above leaves the key still readable from its old record.
    Erase(std::make_pair(std::string("key"), vchPubKey.Raw()));
    Erase(std::make_pair(std::string("wkey"), vchPubKey.Raw()));
    return true;
}

bool CWalletDB::WriteMasterKey(unsigned int nID, const CMasterKey& kMasterKey) {
    nWalletDBUpdated++;
    return Write(std::make_pair(std::string("mkey"), nID), kMasterKey, true);
}

bool CWalletDB::WriteCScript(const uint160& hash, const CScript& redeemScript) {
    nWalletDBUpdated++;
    return Write(std::make_pair(std::string("cscript"), hash), redeemScript, false);
}

// Recover puts an empty locator under this same key to have every start rescan; this write is what
// replaces it.
bool CWalletDB::WriteBestBlock(const CBlockLocator& locator) {
    nWalletDBUpdated++;
    return Write(std::string("bestblock"), locator);
}

bool CWalletDB::ReadBestBlock(CBlockLocator& locator) { return Read(std::string("bestblock"), locator); }

bool CWalletDB::WriteOrderPosNext(int64_t nOrderPosNext) {
    nWalletDBUpdated++;
    return Write(std::string("orderposnext"), nOrderPosNext);
}

bool CWalletDB::WriteDefaultKey(const CPubKey& vchPubKey) {
    nWalletDBUpdated++;
    return Write(std::string("defaultkey"), vchPubKey.Raw());
}

bool CWalletDB::ReadPool(int64_t nPool, CKeyPool& keypool) {
    return Read(std::make_pair(std::string("pool"), nPool), keypool);
}

bool CWalletDB::WritePool(int64_t nPool, const CKeyPool& keypool) {
    nWalletDBUpdated++;
    return Write(std::make_pair(std::string("pool"), nPool), keypool);
}

bool CWalletDB::ErasePool(int64_t nPool) {
    nWalletDBUpdated++;
    return Erase(std::make_pair(std::string("pool"), nPool));
}

bool CWalletDB::ReadMinVersion(int& nVersion) { return Read(std::string("minversion"), nVersion); }

bool CWalletDB::WriteMinVersion(int nVersion) { return Write(std::string("minversion"), nVersion); }

bool CWalletDB::WriteEncryptionRewriteOwed() {
    nWalletDBUpdated++;
    // The record's presence is the flag, and IsEncryptionRewriteOwed never looks at the value:
    // only erasing the record clears it.
    return Write(std::string("cryptrewrite"), (int)1);
}

bool CWalletDB::IsEncryptionRewriteOwed() { return Exists(std::string("cryptrewrite")); }

bool CWalletDB::EraseEncryptionRewriteOwed() {
    nWalletDBUpdated++;
    return Erase(std::string("cryptrewrite"));
}

bool CWalletDB::ReadAccount(const std::string& strAccount, CAccount& account) {
    // Cleared before the read, so an account without a record does not keep what the caller's
    // object held.
    account.SetNull();
    return Read(std::make_pair(std::string("acc"), strAccount), account);
}

bool CWalletDB::WriteAccount(const std::string& strAccount, const CAccount& account) {
    return Write(std::make_pair(std::string("acc"), strAccount), account);
}

// Counts attempts in this process, failed ones included; it is not stored in the file.
static std::atomic<uint64_t> nAccountingWrites{0};

uint64_t CWalletDB::AccountingWriteCount() { return nAccountingWrites.load(); }

bool CWalletDB::WriteAccountingEntry(uint64_t nAccEntryNum, const CAccountingEntry& acentry) {
    ++nAccountingWrites;
    return Write(std::make_tuple(std::string("acentry"), acentry.strAcctName, nAccEntryNum), acentry);
}

bool CWalletDB::WriteAccountingEntry(const CAccountingEntry& acentry) {
    // A number the account already has an entry under is passed over: the counter starts
    // from the highest number the file holds, and a file numbered up to the top of the
    // range (another program's, one edited) wraps it to 0, after which a move wrote its
    // entries over the account's first ones and their amounts were gone.
    uint64_t nNumber = ++nAccountingEntryNumber;
    // Only this account's keys are tested, since the account name is part of the key. If the
    // counter wraps to 0 and the account already holds 0 and 1, the entry gets 2.
    while (Exists(std::make_tuple(std::string("acentry"), acentry.strAcctName, nNumber)))
        nNumber = ++nAccountingEntryNumber;
    return WriteAccountingEntry(nNumber, acentry);
}

int64_t CWalletDB::GetAccountCreditDebit(const std::string& strAccount) {
    std::list<CAccountingEntry> entries;
    ListAccountCreditDebit(strAccount, entries);
    // Moves have no balance test, so enough of them can carry a total past what 64 bits
    // hold; a wrapped total would be a plausible-looking wrong balance.
    __int128 nCreditDebit = 0;
    // Summed in 128 bits, so a total that leaves the 64-bit range and comes back is still exact.
    // Two entries of 5e18 give 1e19, above the limit of about 9.22e18, and the call throws.
    for (const CAccountingEntry& entry : entries) nCreditDebit += entry.nAcctDelta;
    if (nCreditDebit < INT64_MIN || nCreditDebit > INT64_MAX)
        throw std::runtime_error("CWalletDB::GetAccountCreditDebit() : value out of range");
    return static_cast<int64_t>(nCreditDebit);
}

// Appends to entries without clearing it, so the caller passes an empty list. The name "*" selects
// every account.
void CWalletDB::ListAccountCreditDebit(const std::string& strAccount,
                                       std::list<CAccountingEntry>& entries) {
    const bool fAllAccounts = (strAccount == "*");

    Dbc* pcursor = GetCursor();
    if (!pcursor)
        throw std::runtime_error("CWalletDB::ListAccountCreditDebit() : cannot create DB cursor");
    // The first read seeks the smallest key not below the one given; number 0 in that key is the
    // lowest, so none of the account's entries is skipped. Later reads just step on.
    unsigned int fFlags = DB_SET_RANGE;
    while (true) {
        CDataStream ssKey(SERIAL_DISK, DB_RECORD_VERSION);
        if (fFlags == DB_SET_RANGE)
            ssKey << std::make_tuple(std::string("acentry"), (fAllAccounts ? std::string("") : strAccount),
                                     uint64_t(0));
        CDataStream ssValue(SERIAL_DISK, DB_RECORD_VERSION);
        int ret = ReadAtCursor(pcursor, ssKey, ssValue, fFlags);
        fFlags = DB_NEXT;
        if (ret == DB_NOTFOUND) break;
        if (ret != 0) {
            pcursor->close();
            throw std::runtime_error("CWalletDB::ListAccountCreditDebit() : error scanning DB");
        }

        std::string strType;
        ssKey >> strType;
        // Keys are sorted, so records of one kind lie together, and within them those of one
        // account: the first foreign key ends the walk.
        if (strType != "acentry") break;
        CAccountingEntry acentry;
        ssKey >> acentry.strAcctName;
        if (!fAllAccounts && acentry.strAcctName != strAccount) break;

        try {
            ssValue >> acentry;
        } catch (...) {
            // The cursor is closed by hand on this path too, as nothing else here would close it
            // when the exception leaves.
            pcursor->close();
            throw;
        }
        // The number is taken from the key, after kind and account, in the order
        // WriteAccountingEntry put them there.
        ssKey >> acentry.nAcctEntryNo;
        entries.push_back(acentry);
    }
    pcursor->close();
}
