// The records of the wallet file: the value classes that live only in them (CKeyPool,
// CKeyMetadata, CAccount, CAccountingEntry, CWalletKey) and CWalletDB, a CDB handle with one
// typed writer, eraser or reader per record kind. Every key starts with its kind as a
// string. The wrappers take no lock: callers use their handle on one thread, usually under
// the wallet's lock. nWalletDBUpdated counts the writes the flush thread waits out: it is
// atomic, as that thread reads it without the lock the writers hold. nAccountingEntryNumber
// is a plain counter changed under the wallet lock or at start-up.
// ListAccountCreditDebit and GetAccountCreditDebit (also for a total beyond 64 bits) throw
// std::runtime_error; everything else reports by its result.
#pragma once

#include <atomic>
#include <cstdint>
#include <list>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "crypto/crypter.h"
#include "crypto/key.h"
#include "crypto/script.h"
#include "primitives/block.h"
#include "support/allocators.h"
#include "support/serialize.h"
#include "support/timedata.h"
#include "support/uint256.h"
#include "wallet/db.h"

class CWallet;
class CWalletTx;

// Wallet-file writes since start; the flush thread detaches the file once it stops moving.
extern std::atomic<unsigned int> nWalletDBUpdated;
// The highest accounting-entry number in use; numbered writes take the next one.
extern uint64_t nAccountingEntryNumber;

// Puts nOrderPos into mapValue under "n" (nothing for -1).
void WriteOrderPos(const int64_t& nOrderPos, std::map<std::string, std::string>& mapValue);
// nOrderPos from "n" of mapValue; -1 when absent.
void ReadOrderPos(int64_t& nOrderPos, std::map<std::string, std::string>& mapValue);

// A key-pool record: when the key entered the pool and its public key.
class CKeyPool {
public:
    int64_t nPoolTime;
    CPubKey vchPubKey;

    CKeyPool() : nPoolTime(GetTime()) {}
    explicit CKeyPool(const CPubKey& vchPubKeyIn) : nPoolTime(GetTime()), vchPubKey(vchPubKeyIn) {}

    IMPLEMENT_SERIALIZE
    (
        if (!(nType & SERIAL_HASH)) READWRITE(nVersion);
        READWRITE(nPoolTime);
        READWRITE(vchPubKey);
    )
};

// When a key was made; 0 when that is not known.
class CKeyMetadata {
public:
    static const int CURRENT_VERSION = 1;
    int nMetaVersion;
    int64_t nKeyCreateTime;

    CKeyMetadata() : nMetaVersion(CURRENT_VERSION), nKeyCreateTime(0) {}
    explicit CKeyMetadata(int64_t nCreateTime) : nMetaVersion(CURRENT_VERSION), nKeyCreateTime(nCreateTime) {}

    IMPLEMENT_SERIALIZE
    (
        READWRITE(nMetaVersion);
        READWRITE(nKeyCreateTime);
    )
};

// The key whose address currently receives an account's payments.
class CAccount {
public:
    CPubKey vchAccountPubKey;

    CAccount() { SetNull(); }
    void SetNull() { vchAccountPubKey = CPubKey(); }

    IMPLEMENT_SERIALIZE
    (
        if (!(nType & SERIAL_HASH)) READWRITE(nVersion);
        READWRITE(vchAccountPubKey);
    )
};

// An internal move of an amount between two accounts. The comment string carries, after a
// zero byte, the info map (with the order position as "n") and the extra bytes.
class CAccountingEntry {
public:
    std::string strAcctName;
    int64_t nAcctDelta;
    int64_t nAcctTime;
    std::string strOtherAcct;
    std::string strAcctComment;
    std::map<std::string, std::string> mapAcctInfo;
    int64_t nOrderPosition;
    uint64_t nAcctEntryNo;
    std::vector<char> vchAcctExtra;

    CAccountingEntry() { SetNull(); }
    void SetNull() {
        nAcctDelta = 0;
        nAcctTime = 0;
        strAcctName.clear();
        strOtherAcct.clear();
        strAcctComment.clear();
        mapAcctInfo.clear();
        nOrderPosition = -1;
        nAcctEntryNo = 0;
        vchAcctExtra.clear();
    }

    unsigned int GetSerializeSize(int nType, int nVersion) const;
    template <typename Stream>
    void Serialize(Stream& s, int nType, int nVersion) const {
        std::string strPacked = PackedComment(nType, nVersion);
        if (!(nType & SERIAL_HASH)) ::Serialize(s, nVersion, nType, nVersion);
        ::Serialize(s, nAcctDelta, nType, nVersion);
        ::Serialize(s, nAcctTime, nType, nVersion);
        ::Serialize(s, strOtherAcct, nType, nVersion);
        ::Serialize(s, strPacked, nType, nVersion);
    }
    template <typename Stream>
    void Unserialize(Stream& s, int nType, int nVersion) {
        if (!(nType & SERIAL_HASH)) ::Unserialize(s, nVersion, nType, nVersion);
        ::Unserialize(s, nAcctDelta, nType, nVersion);
        ::Unserialize(s, nAcctTime, nType, nVersion);
        ::Unserialize(s, strOtherAcct, nType, nVersion);
        std::string strPacked;
        ::Unserialize(s, strPacked, nType, nVersion);
        UnpackComment(strPacked, nType, nVersion);
    }

private:
    // The comment with the info map and the extra bytes behind a zero byte, when there
    // is anything to pack.
    std::string PackedComment(int nType, int nVersion) const;
    void UnpackComment(const std::string& strPacked, int nType, int nVersion);
};

// The older form of a plain key record ("wkey"); only the private key is used.
class CWalletKey {
public:
    CPrivKey vchLegacySecret;
    int64_t nLegacyCreated;
    int64_t nLegacyExpires;
    std::string strLegacyComment;

    explicit CWalletKey(int64_t nExpires = 0) : nLegacyCreated(0), nLegacyExpires(nExpires) {}

    IMPLEMENT_SERIALIZE
    (
        if (!(nType & SERIAL_HASH)) READWRITE(nVersion);
        READWRITE(vchLegacySecret);
        READWRITE(nLegacyCreated);
        READWRITE(nLegacyExpires);
        READWRITE(strLegacyComment);
    )
};

class CWalletDB : public CDB {
public:
    explicit CWalletDB(const std::string& strFilename, const char* pszMode = "r+")
        : CDB(strFilename.c_str(), pszMode) {}

    CWalletDB(const CWalletDB&) = delete;
    CWalletDB& operator=(const CWalletDB&) = delete;

    bool WriteName(const std::string& strAddress, const std::string& strName);
    bool EraseName(const std::string& strAddress);

    bool WriteTx(const uint256& hash, const CWalletTx& wtx);
    bool EraseTx(const uint256& hash);

    bool WriteKey(const CPubKey& vchPubKey, const CPrivKey& vchPrivKey, const CKeyMetadata& keyMeta);
    bool WriteCryptedKey(const CPubKey& vchPubKey, const std::vector<unsigned char>& vchCryptedSecret,
                         const CKeyMetadata& keyMeta);
    bool WriteMasterKey(unsigned int nID, const CMasterKey& kMasterKey);
    bool WriteCScript(const uint160& hash, const CScript& redeemScript);

    bool WriteBestBlock(const CBlockLocator& locator);
    bool ReadBestBlock(CBlockLocator& locator);
    bool WriteOrderPosNext(int64_t nOrderPosNext);
    bool WriteDefaultKey(const CPubKey& vchPubKey);

    bool ReadPool(int64_t nPool, CKeyPool& keypool);
    bool WritePool(int64_t nPool, const CKeyPool& keypool);
    bool ErasePool(int64_t nPool);

    bool ReadMinVersion(int& nVersion);
    bool WriteMinVersion(int nVersion);

    // "cryptrewrite": written with the encrypted keys, erased once the rewrite after the
    // encryption has left no unencrypted key in the file or the database logs. A start that
    // finds it (the process was killed in between) does the rewrite. Older loaders skip it.
    bool WriteEncryptionRewriteOwed();
    bool IsEncryptionRewriteOwed();
    bool EraseEncryptionRewriteOwed();

    bool ReadAccount(const std::string& strAccount, CAccount& account);
    bool WriteAccount(const std::string& strAccount, const CAccount& account);

    bool WriteAccountingEntry(uint64_t nAccEntryNum, const CAccountingEntry& acentry);
    // Numbered with ++nAccountingEntryNumber, passing over numbers the account already has.
    bool WriteAccountingEntry(const CAccountingEntry& acentry);
    // How many accounting-entry writes this process has attempted (any file, any result):
    // a copy read before is stale once this moves.
    static uint64_t AccountingWriteCount();
    int64_t GetAccountCreditDebit(const std::string& strAccount);
    // Appends the entries of strAccount ("*": every account) in key order.
    void ListAccountCreditDebit(const std::string& strAccount, std::list<CAccountingEntry>& acentries);

    // Reads every record into pwallet; a WalletLoadResult.
    int LoadWallet(CWallet* pwallet);
    // Gives positions to the history items that lack one; LOAD_OK or LOAD_FAILED.
    int ReorderTransactions(CWallet* pwallet);

    // Writes what can be salvaged from a damaged file (only key records with fOnlyKeys) into
    // a fresh copy ("<file>.salvage"), then, in one transaction, moves the file aside as
    // "wallet.<time>.bak" and gives the copy its name: a kill at any point leaves a wallet
    // under the name. A file in which nothing can be salvaged, or whose copy cannot be made
    // whole, stays as it was. True when the dump was clean and the copy took the name.
    // Pairs that are no record (a salvage's placeholders, a key that does not start with a
    // kind string: pieces of freed pages) are left out.
    static bool Recover(CDBEnv& dbenv, const std::string& strFile, bool fOnlyKeys);
    static bool Recover(CDBEnv& dbenv, const std::string& strFile);
    // The name of Recover's copy of strFile; a start removes one an interrupted salvage left.
    static std::string SalvageCopyName(const std::string& strFile) { return strFile + ".salvage"; }
    // Whether a salvaged pair can be a record: neither half a placeholder of the salvage, the
    // key led by a kind string of at least one byte.
    static bool IsSalvagedRecord(const SalvagedRecord& row);
    // Whether the bytes open with a record kind as this file writes them: a string of one
    // to 32 lowercase letters. Passed to the salvage to find the records of a dump again.
    static bool IsRecordKey(const std::vector<unsigned char>& vchKey);
};
