// Shared pieces of the wallet tests: a fresh data directory with a closed database
// environment per test, a CDB handle that exposes the typed record operations, and helpers
// that read a file's raw records, damage a file, and run Debian's db5.3 tools on it.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include <boost/filesystem.hpp>

#include "chain/chainstate.h"
#include "chain/mempool.h"
#include "common/chain_fixture.h"
#include "net/relay.h"
#include "support/globals.h"
#include "support/options.h"
#include "support/timedata.h"
#include "support/strencodings.h"
#include "wallet/db.h"
#include "wallet/wallet.h"
#include "wallet/walletdb.h"

// A handle with the typed operations public.
class TestDB : public CDB {
public:
    explicit TestDB(const std::string& strFile, const char* pszMode = "r+") : CDB(strFile.c_str(), pszMode) {}
    using CDB::Erase;
    using CDB::Exists;
    using CDB::Read;
    using CDB::Write;
};

// Every test starts with the environment closed and a data directory of its own.
class WalletDirTest : public ::testing::Test {
protected:
    void SetUp() override {
        bitdb.Close();
        // Each test's environment writes its own "db.log".
        CloseDbErrorFile();
        dir.reset(new PrivateDataDir("mosvantrel-wallet"));
        // A flush thread started by a load would detach files under the tests' feet; the
        // flush test runs it in a process of its own.
        for (const char* psz : {"-flushwallet", "-keypool", "-rescan", "-walletnotify"}) {
            if (mapArgs.count(psz)) savedArgs[psz] = mapArgs[psz];
            mapArgs.erase(psz);
        }
        mapArgs["-flushwallet"] = "0";
    }
    void TearDown() override {
        for (const char* psz : {"-flushwallet", "-keypool", "-rescan", "-walletnotify"}) mapArgs.erase(psz);
        for (const auto& entry : savedArgs) mapArgs[entry.first] = entry.second;
        fShutdown = false;
        dbTestHooks = CDBTestHooks();
        bitdb.Close();
        CloseDbErrorFile();
        dir.reset();
    }

    boost::filesystem::path DataPath(const std::string& strFile) const {
        return boost::filesystem::path(dir->Path()) / strFile;
    }

    std::unique_ptr<PrivateDataDir> dir;
    std::map<std::string, std::string> savedArgs;
};

// Every record of the file as (key hex, value hex), in key order, through a fresh handle.
inline std::vector<std::pair<std::string, std::string>> RawRecords(const std::string& strFile) {
    std::vector<std::pair<std::string, std::string>> v;
    TestDB db(strFile, "r");
    Dbc* pcursor = db.GetCursor();
    if (!pcursor) return v;
    while (true) {
        CDataStream ssKey(SERIAL_DISK, DB_RECORD_VERSION), ssValue(SERIAL_DISK, DB_RECORD_VERSION);
        if (db.ReadAtCursor(pcursor, ssKey, ssValue) != 0) break;
        v.push_back(std::make_pair(HexStr(ssKey.begin(), ssKey.end()), HexStr(ssValue.begin(), ssValue.end())));
    }
    pcursor->close();
    return v;
}

inline std::map<std::string, std::string> RawRecordMap(const std::string& strFile) {
    auto v = RawRecords(strFile);
    return std::map<std::string, std::string>(v.begin(), v.end());
}

// The serialised form of a value, as hex.
template <typename T>
std::string SerialHex(const T& value) {
    CDataStream ss(SERIAL_DISK, DB_RECORD_VERSION);
    ss << value;
    return HexStr(ss.begin(), ss.end());
}

// Runs a shell command and returns its standard output.
inline std::string RunCommand(const std::string& strCommand, int* pnStatus = nullptr) {
    std::string strOut;
    FILE* pipe = popen(strCommand.c_str(), "r");
    if (!pipe) return strOut;
    char buf[4096];
    size_t n;
    while ((n = fread(buf, 1, sizeof(buf), pipe)) > 0) strOut.append(buf, n);
    int nStatus = pclose(pipe);
    if (pnStatus) *pnStatus = nStatus;
    return strOut;
}

// Overwrites nBytes at nOffset of the file with a byte pattern.
inline void DamageFile(const boost::filesystem::path& path, long nOffset, size_t nBytes) {
    FILE* f = fopen(path.string().c_str(), "r+b");
    ASSERT_NE(f, nullptr);
    fseek(f, nOffset, SEEK_SET);
    std::vector<unsigned char> junk(nBytes, 0xA5);
    fwrite(junk.data(), 1, junk.size(), f);
    fclose(f);
}

// The record kinds of a file, in key order (the kind string that starts every key).
inline std::vector<std::string> RecordKinds(const std::string& strFile) {
    std::vector<std::string> v;
    for (const auto& record : RawRecords(strFile)) {
        std::vector<unsigned char> key = ParseHex(record.first);
        CDataStream ss(key, SERIAL_DISK, DB_RECORD_VERSION);
        std::string strKind;
        ss >> strKind;
        v.push_back(strKind);
    }
    return v;
}

inline size_t CountKind(const std::vector<std::string>& v, const std::string& strKind) {
    return (size_t)std::count(v.begin(), v.end(), strKind);
}

// A file-backed wallet beside the installed 12-block test chain; the wallet holds the key
// the coinbase of block 1 pays.
class WalletChainTest : public WalletDirTest {
protected:
    void SetUp() override {
        WalletDirTest::SetUp();
        MinedChain::Get();
        testnet.reset(new TestNetScope());
        chain.reset(new InstalledChain(MinedChain::Get()));
        wallet.reset(new CWallet("wallet.dat"));
        bool fFirstRun;
        ASSERT_EQ(wallet->LoadWallet(fFirstRun), LOAD_OK);
        LOCK(wallet->cs_wallet);
        ASSERT_TRUE(wallet->AddKey(chain->Mined().Key(1)));
        scriptMine = GetScriptForDestination(chain->Mined().Key(1).GetPubKey().GetID());
    }
    void TearDown() override {
        {
            LOCK(cs_main);
            mempool.clear();
        }
        wallet.reset();
        bitdb.Close();
        chain.reset();
        testnet.reset();
        WalletDirTest::TearDown();
    }

    // A transaction spending the given outputs into nOutputs outputs to scriptMine.
    CTransaction Spend(const std::vector<COutPoint>& vPrevouts, unsigned int nOutputs, int64_t nEach) {
        CTransaction tx;
        for (const COutPoint& prevout : vPrevouts) tx.vin.push_back(CTxIn(prevout));
        for (unsigned int i = 0; i < nOutputs; i++) tx.vout.push_back(CTxOut(nEach, scriptMine));
        return tx;
    }

    std::unique_ptr<TestNetScope> testnet;
    std::unique_ptr<InstalledChain> chain;
    std::unique_ptr<CWallet> wallet;
    CScript scriptMine;
};


// The wallet above holding every coinbase key of the 12-block chain and every coinbase, with
// the consensus maturity at 0, so that the wallet counts coinbases mature from ten
// confirmations: blocks 1 to 3 are spendable, blocks 4 to 12 immature. Sends work against
// the memory pool of the installed chain. What sends leave behind (the relayed transactions,
// an unlock for staking only, a mock clock) is put back on tear-down.
class SpendableWalletTest : public WalletChainTest {
protected:
    void SetUp() override {
        WalletChainTest::SetUp();
        nCoinbaseMaturity = 0;  // restored by the test-network scope
        LOCK2(cs_main, wallet->cs_wallet);
        for (int h = 2; h <= chain->TipHeight(); h++) ASSERT_TRUE(wallet->AddKey(chain->Mined().Key(h)));
        for (int h = 1; h <= chain->TipHeight(); h++)
            ASSERT_TRUE(wallet->AddToWalletIfInvolvingMe(chain->Mined().Coinbase(h), &chain->Mined().Block(h), true));
    }
    void TearDown() override {
        fWalletUnlockStakingOnly = false;
        {
            LOCK(cs_mapRelay);
            mapRelay.clear();
            vRelayExpiration.clear();
        }
        SetMockTime(0);
        WalletChainTest::TearDown();
    }

    int64_t Reward(int nHeight) const { return chain->Mined().Coinbase(nHeight).vout[0].nValue; }
    const CWalletTx& Stored(const uint256& hash) { return wallet->mapWallet.at(hash); }
};
