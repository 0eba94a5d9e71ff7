#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <functional>
#include <iterator>
#include <limits>
#include <set>
#include <string>
#include <vector>

#include "common/log_capture.h"
#include "crypto/base58.h"
#include "support/globals.h"
#include "support/logging.h"
#include "support/strencodings.h"
#include "wallet/wallet.h"
#include "wallet_fixture.h"

namespace fs = boost::filesystem;

namespace {

CTransaction PaymentTo(const CScript& script, int64_t nValue, uint64_t nSalt, unsigned int nOutputs = 1) {
    CTransaction tx;
    tx.vin.push_back(CTxIn(uint256(nSalt), 0));
    for (unsigned int i = 0; i < nOutputs; i++) tx.vout.push_back(CTxOut(nValue + i, script));
    return tx;
}

// The serialised wallet transaction, as the "tx" record holds it.
std::vector<unsigned char> TxValue(const CWalletTx& wtx) {
    CDataStream ss(SERIAL_DISK, DB_RECORD_VERSION);
    ss << wtx;
    return std::vector<unsigned char>(ss.begin(), ss.end());
}

class WalletLoadTest : public WalletDirTest {
protected:
    int LoadFile(std::unique_ptr<CWallet>& pwallet, std::string* pstrLog = nullptr) {
        pwallet.reset(new CWallet("wallet.dat"));
        bool fFirstRun = false;
        int nResult = -1;
        std::string strLog = CaptureLog([&] { nResult = pwallet->LoadWallet(fFirstRun); });
        if (pstrLog) *pstrLog = strLog;
        return nResult;
    }
    std::string FileBytes() const {
        std::ifstream in(DataPath("wallet.dat").string(), std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    // Makes each key and writes it with its metadata (created at 500).
    static void WriteNewKeys(CWalletDB& db, std::initializer_list<CKey*> keys) {
        for (CKey* pkey : keys) {
            pkey->MakeNewKey(true);
            db.WriteKey(pkey->GetPubKey(), pkey->GetPrivKey(), CKeyMetadata(500));
        }
    }
    // -keypool=0 while it lives: only the top-ups a test asks for are made (a reservation
    // tops the pool up to -keypool first).
    struct NoPoolTopUps {
        NoPoolTopUps() { mapArgs["-keypool"] = "0"; }
        ~NoPoolTopUps() { mapArgs.erase("-keypool"); }
    };
};

}  // namespace

TEST(WalletTxRecord, PacksItsFieldsIntoTheInfoMap) {
    CScript script = CScript() << OP_TRUE;
    CWalletTx wtx(nullptr, PaymentTo(script, 10, 1, 3));
    wtx.mapTxInfo["comment"] = "rent";
    wtx.nOrderPosition = 7;
    wtx.nSmartTime = 1600000000;
    wtx.nReceivedTime = 1599999999;
    wtx.fSentByMe = 1;
    wtx.MarkSpent(1);
    wtx.vOrderInfo.push_back(std::make_pair("a", "b"));

    std::vector<unsigned char> v = TxValue(wtx);
    EXPECT_EQ(TxValue(wtx), v) << "writing twice gives the same bytes";
    EXPECT_EQ(wtx.mapTxInfo, (mapValue_t{{"comment", "rent"}})) << "the packed keys leave again";

    // Items 6 to 11, decoded by hand after the bare merkle transaction.
    CDataStream ss(v, SERIAL_DISK, DB_RECORD_VERSION);
    CMerkleTx merkle;
    std::vector<CMerkleTx> vSupporting;
    std::vector<std::pair<std::string, std::string>> vPairs;
    ss >> merkle >> vSupporting;
    uint64_t nPairs = ReadCompactSize(ss);
    for (uint64_t i = 0; i < nPairs; i++) {
        std::pair<std::string, std::string> item;
        ss >> item;
        vPairs.push_back(item);
    }
    EXPECT_EQ(vPairs, (std::vector<std::pair<std::string, std::string>>{
                          {"comment", "rent"}, {"fromaccount", ""}, {"n", "7"}, {"spent", "010"},
                          {"timesmart", "1600000000"}}));
    std::vector<std::pair<std::string, std::string>> vOrder;
    unsigned int fTimeIsTxTime, nReceived;
    char fSentByMe, fAnySpent;
    ss >> vOrder >> fTimeIsTxTime >> nReceived >> fSentByMe >> fAnySpent;
    EXPECT_EQ(nReceived, 1599999999u);
    EXPECT_EQ(fSentByMe, 1);
    EXPECT_EQ(fAnySpent, 1);
    EXPECT_TRUE(ss.empty());

    CWalletTx back;
    CDataStream(v, SERIAL_DISK, DB_RECORD_VERSION) >> back;
    EXPECT_EQ(back.GetHash(), wtx.GetHash());
    EXPECT_EQ(back.nOrderPosition, 7);
    EXPECT_EQ(back.nSmartTime, 1600000000u);
    EXPECT_EQ(back.GetTxTime(), 1600000000u);
    EXPECT_EQ(back.vfOutputSpent, (std::vector<char>{0, 1, 0}));
    EXPECT_EQ(back.mapTxInfo, (mapValue_t{{"comment", "rent"}}));
    EXPECT_EQ(back.vOrderInfo, wtx.vOrderInfo);
}

TEST(WalletTxRecord, ReadsEverySpentForm) {
    CScript script = CScript() << OP_TRUE;
    struct Case { const char* pszSpent; char fAnySpent; std::vector<char> expected; };
    const Case cases[] = {
        {nullptr, 1, {1, 1, 1}},   // no "spent" key: the any-spent byte for every output
        {nullptr, 0, {0, 0, 0}},
        {"0120", 0, {0, 1, 1, 0}},  // any character but "0" is spent; extra flags are kept
        {"", 0, {}},
    };
    for (const Case& c : cases) {
        CWalletTx wtx(nullptr, PaymentTo(script, 5, 2, 3));
        CDataStream ss(SERIAL_DISK, DB_RECORD_VERSION);
        mapValue_t mapInfo{{"version", "9"}};
        if (c.pszSpent) mapInfo["spent"] = c.pszSpent;
        ss << *(CMerkleTx*)&wtx << std::vector<CMerkleTx>() << mapInfo
           << std::vector<std::pair<std::string, std::string>>() << (unsigned int)0 << (unsigned int)0 << (char)0
           << c.fAnySpent;
        CWalletTx back;
        ss >> back;
        EXPECT_EQ(back.vfOutputSpent, c.expected) << (c.pszSpent ? c.pszSpent : "(none)");
        EXPECT_TRUE(back.mapTxInfo.empty()) << "a stored \"version\" key disappears";
        EXPECT_EQ(back.nOrderPosition, -1);
        EXPECT_EQ(back.nSmartTime, 0u);
        if (back.vfOutputSpent.size() == 4) {
            EXPECT_TRUE(back.IsSpent(2));
            back.MarkUnspent(2);
            EXPECT_EQ(back.vfOutputSpent.size(), 3u) << "the next mark drops the extra flags";
        }
    }
    CWalletTx none(nullptr, CTransaction());
    CWalletTx noneBack;
    CDataStream(TxValue(none), SERIAL_DISK, DB_RECORD_VERSION) >> noneBack;
    EXPECT_TRUE(noneBack.vfOutputSpent.empty());
}

TEST_F(WalletLoadTest, TransactionsRoundTripAndLegacyFormsAreUpgraded) {
    CKey key;
    key.MakeNewKey(true);
    const CScript script = GetScriptForDestination(key.GetPubKey().GetID());
    CWalletTx current(nullptr, PaymentTo(script, 1000, 10));
    current.nOrderPosition = 0;
    current.mapTxInfo["to"] = "Bob";
    CWalletTx repair(nullptr, PaymentTo(script, 2000, 11));
    repair.nOrderPosition = 1;
    repair.fTimeIsTxTime = 31404;
    CWalletTx upgrade(nullptr, PaymentTo(script, 3000, 12));
    upgrade.nOrderPosition = 2;
    upgrade.fTimeIsTxTime = 31500;
    {
        TestDB db("wallet.dat", "cr+");
        db.Write(std::make_pair(std::string("tx"), current.GetHash()), current);
        db.Write(std::make_pair(std::string("tx"), repair.GetHash()), repair);
        // The older layout put a char, a char and the source account behind the value.
        CDataStream ss(SERIAL_DISK, DB_RECORD_VERSION);
        ss << upgrade << (char)1 << (char)0 << std::string("savings");
        std::vector<char> v(ss.begin(), ss.end());
        db.Write(std::make_pair(std::string("tx"), upgrade.GetHash()), CFlatData((void*)v.data(), (void*)(v.data() + v.size())));
        db.Write(std::string("orderposnext"), int64_t(3));
    }
    std::unique_ptr<CWallet> pwallet;
    std::string strLog;
    ASSERT_EQ(LoadFile(pwallet, &strLog), LOAD_OK);
    ASSERT_EQ(pwallet->mapWallet.size(), 3u);
    EXPECT_EQ(pwallet->mapWallet[current.GetHash()].mapTxInfo, (mapValue_t{{"to", "Bob"}}));
    EXPECT_EQ(pwallet->mapWallet[current.GetHash()].pwalletOwner, pwallet.get());
    EXPECT_EQ(pwallet->mapWallet[repair.GetHash()].fTimeIsTxTime, 0u);
    EXPECT_NE(strLog.find("LoadWallet() repairing tx ver=31404 " + repair.GetHash().GetHex()), std::string::npos);
    EXPECT_EQ(pwallet->mapWallet[upgrade.GetHash()].fTimeIsTxTime, 1u);
    EXPECT_EQ(pwallet->mapWallet[upgrade.GetHash()].strSourceAccount, "savings");
    EXPECT_NE(strLog.find("LoadWallet() upgrading tx ver=31500 1 'savings' " + upgrade.GetHash().GetHex()),
              std::string::npos);
    EXPECT_EQ(pwallet->nNextOrderPos, 3);

    // Written back in the current layout.
    auto records = RawRecordMap("wallet.dat");
    EXPECT_EQ(records[SerialHex(std::make_pair(std::string("tx"), upgrade.GetHash()))],
              HexStr(TxValue(pwallet->mapWallet[upgrade.GetHash()])));
}

TEST_F(WalletLoadTest, CraftedFilesGiveTheirLoadResults) {
    CKey key, other;
    key.MakeNewKey(true);
    other.MakeNewKey(true);
    const CScript script = GetScriptForDestination(key.GetPubKey().GetID());

    // A key record whose private key belongs to another public key: corrupt, scan goes on.
    {
        TestDB db("wallet.dat", "cr+");
        db.Write(std::make_pair(std::string("key"), key.GetPubKey().Raw()), other.GetPrivKey());
        db.Write(std::make_pair(std::string("name"), CCaldrixAddress(other.GetPubKey().GetID()).ToString()),
                 std::string("later record"));
    }
    std::unique_ptr<CWallet> pwallet;
    std::string strLog;
    EXPECT_EQ(LoadFile(pwallet, &strLog), LOAD_CORRUPT);
    EXPECT_NE(strLog.find("Error reading wallet database: CPrivKey pubkey inconsistency\n"), std::string::npos);
    EXPECT_EQ(pwallet->mapAddressBook.size(), 1u) << "the other records are still read";
    pwallet.reset();
    bitdb.Close();
    fs::remove(DataPath("wallet.dat"));

    // A truncated transaction: record errors, a rescan is asked for, the keys are in.
    {
        TestDB db("wallet.dat", "cr+");
        CWalletDB(std::string("wallet.dat")).WriteKey(key.GetPubKey(), key.GetPrivKey(), CKeyMetadata(5));
        CWalletTx wtx(nullptr, PaymentTo(script, 1, 20));
        std::vector<unsigned char> v = TxValue(wtx);
        v.resize(v.size() - 3);
        db.Write(std::make_pair(std::string("tx"), wtx.GetHash()), CFlatData((void*)v.data(), (void*)(v.data() + v.size())));
    }
    EXPECT_EQ(LoadFile(pwallet), LOAD_RECORD_ERRORS);
    EXPECT_TRUE(pwallet->mapWallet.empty()) << "no partial entry stays";
    EXPECT_TRUE(pwallet->HaveKey(key.GetPubKey().GetID()));
    EXPECT_EQ(mapArgs["-rescan"], "1");
    pwallet.reset();
    bitdb.Close();
    fs::remove(DataPath("wallet.dat"));

    // Too new: nothing is loaded and the file is not touched.
    {
        TestDB db("wallet.dat", "cr+");
        db.Write(std::string("minversion"), 3000001);
        db.Write(std::string("version"), 10300);
        db.Write(std::string("defaultkey"), key.GetPubKey().Raw());
    }
    bitdb.Close();
    const std::string strBefore = FileBytes();
    EXPECT_EQ(LoadFile(pwallet), LOAD_TOO_NEW);
    EXPECT_FALSE(pwallet->vchDefaultPubKey.IsValid());
    bitdb.Close();
    EXPECT_EQ(FileBytes(), strBefore);
    {
        TestDB db("wallet.dat");
        db.Write(std::string("minversion"), 3000000);
    }
    EXPECT_EQ(LoadFile(pwallet), LOAD_OK);
    EXPECT_EQ(pwallet->nWalletFormat, 3000000);
    int nVersion = 0;
    TestDB("wallet.dat").ReadVersion(nVersion);
    EXPECT_EQ(nVersion, 3000000) << "10300 reads as 300 and is raised";
    pwallet.reset();
    bitdb.Close();
    fs::remove(DataPath("wallet.dat"));

    // An early encrypted file: rewritten without its pool records.
    {
        TestDB db("wallet.dat", "cr+");
        db.WriteVersion(50000);
        CMasterKey kMasterKey;
        kMasterKey.vchDeriveSalt.assign(8, 1);
        kMasterKey.vchEncryptedKey.assign(48, 2);
        db.Write(std::make_pair(std::string("mkey"), (unsigned int)1), kMasterKey);
        db.Write(std::make_pair(std::string("ckey"), key.GetPubKey().Raw()), std::vector<unsigned char>(48, 7));
        db.Write(std::make_pair(std::string("pool"), int64_t(1)), CKeyPool(key.GetPubKey()));
    }
    EXPECT_EQ(LoadFile(pwallet), LOAD_NEEDS_REWRITE);
    EXPECT_TRUE(pwallet->setKeyPool.empty());
    auto kinds = RecordKinds("wallet.dat");
    EXPECT_EQ(CountKind(kinds, "pool"), 0u);
    EXPECT_EQ(CountKind(kinds, "ckey"), 1u);
}

TEST_F(WalletLoadTest, KeyTimesAndPoolMetadata) {
    CKey a, b, pooled;
    a.MakeNewKey(true);
    b.MakeNewKey(true);
    pooled.MakeNewKey(true);
    {
        CWalletDB db("wallet.dat", "cr+");
        db.WriteKey(a.GetPubKey(), a.GetPrivKey(), CKeyMetadata(500));
        TestDB raw("wallet.dat");
        raw.Write(std::make_pair(std::string("key"), b.GetPubKey().Raw()), b.GetPrivKey(), false);
        raw.Write(std::make_pair(std::string("key"), pooled.GetPubKey().Raw()), pooled.GetPrivKey(), false);
        CKeyPool pool(pooled.GetPubKey());
        pool.nPoolTime = 700;
        db.WritePool(1, pool);
    }
    std::unique_ptr<CWallet> pwallet;
    ASSERT_EQ(LoadFile(pwallet), LOAD_OK);
    EXPECT_EQ(pwallet->nEarliestKeyTime, 1) << "a key without metadata: time unknown";
    EXPECT_EQ(pwallet->mapKeyMeta[pooled.GetPubKey().GetID()].nKeyCreateTime, 700) << "the pool time";
    pwallet.reset();
    {
        TestDB db("wallet.dat");
        db.Write(std::make_pair(std::string("keymeta"), pooled.GetPubKey()), CKeyMetadata(650));
    }
    ASSERT_EQ(LoadFile(pwallet), LOAD_OK);
    EXPECT_EQ(pwallet->mapKeyMeta[pooled.GetPubKey().GetID()].nKeyCreateTime, 650) << "its own metadata wins";
    pwallet.reset();

    // Every key with metadata, one of them with the time 0 that records none (keys imported
    // by earlier builds): its birth is unknown, whichever record the file holds first (the
    // two keys take turns, so one turn has it before the other key's record, one after).
    for (const bool fUnknownIsA : {true, false}) {
        const CKey& unknown = fUnknownIsA ? a : b;
        const CKey& known = fUnknownIsA ? b : a;
        {
            TestDB db("wallet.dat");
            db.Write(std::make_pair(std::string("keymeta"), unknown.GetPubKey()), CKeyMetadata(0));
            db.Write(std::make_pair(std::string("keymeta"), known.GetPubKey()), CKeyMetadata(500));
        }
        ASSERT_EQ(LoadFile(pwallet), LOAD_OK);
        EXPECT_EQ(pwallet->nEarliestKeyTime, 1) << "the key of time 0: " << (fUnknownIsA ? "a" : "b");
        pwallet.reset();
    }
    {
        TestDB db("wallet.dat");
        db.Write(std::make_pair(std::string("keymeta"), b.GetPubKey()), CKeyMetadata(600));
    }
    ASSERT_EQ(LoadFile(pwallet), LOAD_OK);
    EXPECT_EQ(pwallet->nEarliestKeyTime, 500) << "every key's time known: the earliest";
}

// A pool entry naming a key the file does not hold (its key record lost in a salvage, or its
// own bytes damaged where no check sees them): kept in the pool, it made every key taken
// after it and every dump of the wallet fail with "unknown key in key pool".
TEST_F(WalletLoadTest, APoolEntryWithoutItsKeyIsLeftOutOfThePool) {
    CKey held, lost;
    held.MakeNewKey(true);
    lost.MakeNewKey(true);
    {
        CWalletDB db("wallet.dat", "cr+");
        db.WriteKey(held.GetPubKey(), held.GetPrivKey(), CKeyMetadata(500));
        db.WritePool(1, CKeyPool(lost.GetPubKey()));
        db.WritePool(2, CKeyPool(held.GetPubKey()));
    }
    std::unique_ptr<CWallet> pwallet;
    std::string strLog;
    EXPECT_EQ(LoadFile(pwallet, &strLog), LOAD_RECORD_ERRORS);
    EXPECT_NE(strLog.find("Error reading wallet database: key-pool entry 1 names a key the wallet does not hold; "
                          "left out of the key pool\n"),
              std::string::npos) << strLog;
    EXPECT_EQ(pwallet->setKeyPool, std::set<int64_t>({2}));
    std::set<CKeyID> setAddress;
    EXPECT_NO_THROW(pwallet->GetAllReserveKeys(setAddress));
    EXPECT_EQ(setAddress, std::set<CKeyID>({held.GetPubKey().GetID()}));
    CPubKey taken;
    EXPECT_TRUE(pwallet->GetKeyFromPool(taken, false));
    EXPECT_TRUE(taken == held.GetPubKey());
}

// Pool indexes this program never writes, as another program or an edit leaves them: -1,
// which stands for "no key" (the first reservation took it and handed out the default
// key), the largest index (one above it wrapped, and a top-up then wrote every further key
// over the wrapped index without end), and indexes below 1 only (one above -2 is -1).
TEST_F(WalletLoadTest, PoolIndexesOfAnotherProgram) {
    CKey keyDefault, keyMinus1, keyMax, keyFive;
    {
        CWalletDB db("wallet.dat", "cr+");
        WriteNewKeys(db, {&keyDefault, &keyMinus1, &keyMax, &keyFive});
        db.WriteDefaultKey(keyDefault.GetPubKey());
        db.WritePool(-1, CKeyPool(keyMinus1.GetPubKey()));
        db.WritePool(5, CKeyPool(keyFive.GetPubKey()));
        db.WritePool(std::numeric_limits<int64_t>::max(), CKeyPool(keyMax.GetPubKey()));
    }
    const NoPoolTopUps onlyThoseAskedFor;
    std::unique_ptr<CWallet> pwallet;
    std::string strLog;
    EXPECT_EQ(LoadFile(pwallet, &strLog), LOAD_OK) << strLog;
    EXPECT_NE(strLog.find("the key-pool entry -1 cannot be told from an empty pool; left out of the key pool\n"),
              std::string::npos) << strLog;
    EXPECT_EQ(pwallet->setKeyPool, std::set<int64_t>({5, std::numeric_limits<int64_t>::max()}));
    {
        LOCK(pwallet->cs_wallet);
        CReserveKey reserve(pwallet.get());
        CPubKey reserved;
        ASSERT_TRUE(reserve.GetReservedKey(reserved));
        EXPECT_TRUE(reserved == keyFive.GetPubKey()) << "the lowest pool key, not the default key";
    }
    LOCK(pwallet->cs_wallet);
    ASSERT_TRUE(pwallet->TopUpKeyPool(2));
    const int64_t nMax = std::numeric_limits<int64_t>::max();
    ASSERT_EQ(pwallet->setKeyPool, std::set<int64_t>({5, nMax - 1, nMax})) << "the highest free index below the top";
    ASSERT_TRUE(pwallet->TopUpKeyPool(4));
    EXPECT_EQ(pwallet->setKeyPool, std::set<int64_t>({5, nMax - 3, nMax - 2, nMax - 1, nMax}));
    pwallet.reset();
    bitdb.Close();

    boost::filesystem::remove(DataPath("wallet.dat"));
    {
        CWalletDB db("wallet.dat", "cr+");
        db.WriteKey(keyFive.GetPubKey(), keyFive.GetPrivKey(), CKeyMetadata(500));
        db.WritePool(-2, CKeyPool(keyFive.GetPubKey()));
    }
    EXPECT_EQ(LoadFile(pwallet), LOAD_OK);
    LOCK(pwallet->cs_wallet);
    ASSERT_TRUE(pwallet->TopUpKeyPool(1));
    EXPECT_EQ(pwallet->setKeyPool, std::set<int64_t>({-2, 1})) << "a pool below 1 goes on at 1";
}

// A wallet merged with an older copy of itself: its pool also names keys handed out since
// (labelled, the default key) and keys named twice. Each key is handed out once at most.
TEST_F(WalletLoadTest, PoolEntriesOfKeysHandedOutAreLeftOut) {
    CKey keyLabelled, keyDefault, keyTwice, keyFree;
    {
        CWalletDB db("wallet.dat", "cr+");
        WriteNewKeys(db, {&keyLabelled, &keyDefault, &keyTwice, &keyFree});
        db.WriteName(CCaldrixAddress(keyLabelled.GetPubKey().GetID()).ToString(), "given out");
        db.WriteDefaultKey(keyDefault.GetPubKey());
        db.WritePool(1, CKeyPool(keyLabelled.GetPubKey()));
        db.WritePool(2, CKeyPool(keyDefault.GetPubKey()));
        db.WritePool(3, CKeyPool(keyTwice.GetPubKey()));
        db.WritePool(300, CKeyPool(keyTwice.GetPubKey()));  // sorts before 3 in the file
        db.WritePool(9, CKeyPool(keyFree.GetPubKey()));
    }
    const NoPoolTopUps onlyThoseAskedFor;
    std::unique_ptr<CWallet> pwallet;
    std::string strLog;
    EXPECT_EQ(LoadFile(pwallet, &strLog), LOAD_OK) << strLog;
    EXPECT_EQ(pwallet->setKeyPool, std::set<int64_t>({3, 9}));
    for (int64_t nIndex : {1, 2, 300})
        EXPECT_NE(strLog.find(strprintf("key-pool entry %lld names a key already handed out", (long long)nIndex)),
                  std::string::npos) << nIndex << ": " << strLog;
    LOCK(pwallet->cs_wallet);
    CPubKey first, second;
    ASSERT_TRUE(pwallet->GetKeyFromPool(first, false));
    ASSERT_TRUE(pwallet->GetKeyFromPool(second, false));
    EXPECT_TRUE(first == keyTwice.GetPubKey());
    EXPECT_TRUE(second == keyFree.GetPubKey());
}

// "name" records whose text is no address of this network (the other network's, or none)
// are left out of the address book, which listed them as the empty destination's text.
TEST_F(WalletLoadTest, NamesOfOtherNetworksAreLeftOutOfTheAddressBook) {
    CKey key;
    key.MakeNewKey(true);
    // A key address of the other network (key-address version byte 28 on the main network, 53 on the test one).
    std::vector<unsigned char> vchOther(21, 7);
    vchOther[0] = fTestNet ? 28 : 53;
    const std::string strOther = EncodeBase58Check(vchOther);
    ASSERT_FALSE(CCaldrixAddress(strOther).IsValid());
    {
        CWalletDB db("wallet.dat", "cr+");
        db.WriteName(CCaldrixAddress(key.GetPubKey().GetID()).ToString(), "mine");
        db.WriteName(strOther, "other network");
        db.WriteName(std::string("not\nan address"), "none");
    }
    std::unique_ptr<CWallet> pwallet;
    std::string strLog;
    EXPECT_EQ(LoadFile(pwallet, &strLog), LOAD_OK) << strLog;
    EXPECT_EQ(pwallet->mapAddressBook.size(), 1u);
    EXPECT_EQ(pwallet->mapAddressBook.count(CNoDestination()), 0u);
    EXPECT_EQ(pwallet->mapAddressBook[CDestination(key.GetPubKey().GetID())], "mine");
    EXPECT_NE(strLog.find("the address book entry \"" + strOther + "\" is not an address of this network"),
              std::string::npos) << strLog;
    EXPECT_NE(strLog.find("the address book entry \"not\\x0aan address\" is not"), std::string::npos) << strLog;
    pwallet.reset();
    bitdb.Close();
    std::string strBytes = FileBytes();
    EXPECT_NE(strBytes.find(strOther), std::string::npos) << "the record stays in the file";
}

// A file written for a newer program, without the "version" record this program writes:
// refused, and left without one (the open that creates missing files added it).
TEST_F(WalletLoadTest, ATooNewFileWithoutAVersionRecordIsLeftAsItIs) {
    {
        TestDB db("wallet.dat", "cr+");
        ASSERT_TRUE(db.Erase(std::string("version")));
        ASSERT_TRUE(db.Write(std::string("minversion"), 3000001));
    }
    bitdb.Close();
    std::unique_ptr<CWallet> pwallet;
    EXPECT_EQ(LoadFile(pwallet), LOAD_TOO_NEW);
    pwallet.reset();
    {
        TestDB db("wallet.dat", "r");
        EXPECT_FALSE(db.Exists(std::string("version")));
    }
    bitdb.Close();
    // A file of an older program without it gets it once it has loaded.
    {
        TestDB db("wallet.dat", "r+");
        ASSERT_TRUE(db.Erase(std::string("minversion")));
    }
    EXPECT_EQ(LoadFile(pwallet), LOAD_OK);
    pwallet.reset();
    TestDB db("wallet.dat", "r");
    int nVersion = 0;
    EXPECT_TRUE(db.Read(std::string("version"), nVersion));
    EXPECT_EQ(nVersion, 3000000);
}

TEST_F(WalletLoadTest, UnorderedHistoryIsRenumberedByTime) {
    CScript script = CScript() << OP_TRUE;
    std::vector<CWalletTx> vtx;
    for (int i = 0; i < 3; i++) {
        CWalletTx wtx(nullptr, PaymentTo(script, 100 + i, 30 + i));
        wtx.nReceivedTime = 1000 + 10 * i;
        vtx.push_back(wtx);
    }
    vtx[2].nOrderPosition = 0;  // already placed
    CAccountingEntry entry;
    entry.nAcctTime = 1015;
    entry.strOtherAcct = "b";
    {
        CWalletDB db("wallet.dat", "cr+");
        for (const CWalletTx& wtx : vtx) db.WriteTx(wtx.GetHash(), wtx);
        db.WriteAccountingEntry(1, entry);
    }
    std::unique_ptr<CWallet> pwallet;
    ASSERT_EQ(LoadFile(pwallet), LOAD_OK);
    EXPECT_EQ(pwallet->mapWallet[vtx[0].GetHash()].nOrderPosition, 0);
    EXPECT_EQ(pwallet->mapWallet[vtx[1].GetHash()].nOrderPosition, 1);
    // Position 0 moves up by the one position handed out earlier that is at most 0.
    EXPECT_EQ(pwallet->mapWallet[vtx[2].GetHash()].nOrderPosition, 1);
    EXPECT_EQ(pwallet->nNextOrderPos, 3);
    std::list<CAccountingEntry> entries;
    CWalletDB("wallet.dat").ListAccountCreditDebit("", entries);
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries.front().nOrderPosition, 2) << "the entry is written at once";
}

TEST_F(WalletLoadTest, MissingWalletWithALeftoverRewriteIsNotReplaced) {
    { TestDB db("wallet.dat", "cr+"); }
    bitdb.Close();
    fs::rename(DataPath("wallet.dat"), DataPath("wallet.dat.rewrite"));
    std::unique_ptr<CWallet> pwallet;
    std::string strLog;
    EXPECT_EQ(LoadFile(pwallet, &strLog), LOAD_FAILED);
    EXPECT_FALSE(fs::exists(DataPath("wallet.dat"))) << "no fresh wallet in its place";
    EXPECT_NE(strLog.find("wallet.dat.rewrite holds a rewritten copy"), std::string::npos) << strLog;
}

TEST_F(WalletLoadTest, DamagedKeyRecordsOfEveryKindMakeTheLoadCorrupt) {
    CKey key;
    key.MakeNewKey(true);
    CMasterKey kMasterKey;
    kMasterKey.vchDeriveSalt.assign(8, 1);
    kMasterKey.vchEncryptedKey.assign(48, 2);
    // The key of an "mkey" record for id 1 with one byte more: another record to the
    // database, the same id to the reader.
    CDataStream ssDuplicate(SERIAL_DISK, DB_RECORD_VERSION);
    ssDuplicate << std::make_pair(std::string("mkey"), (unsigned int)1);
    ssDuplicate << (unsigned char)0;
    const std::vector<unsigned char> vchDuplicateKey(ssDuplicate.begin(), ssDuplicate.end());
    const std::vector<unsigned char> vchJunk{1, 2, 3};

    struct Case {
        const char* name;
        std::function<void(TestDB&)> write;
        const char* pszLog;  // a line the load must log, or none
    };
    const Case kCases[] = {
        {"truncated wkey",
         [&](TestDB& db) {
             db.Write(std::make_pair(std::string("wkey"), key.GetPubKey().Raw()),
                      CFlatData((void*)vchJunk.data(), (void*)(vchJunk.data() + vchJunk.size())));
         },
         nullptr},
        {"truncated mkey",
         [&](TestDB& db) {
             db.Write(std::make_pair(std::string("mkey"), (unsigned int)1),
                      CFlatData((void*)vchJunk.data(), (void*)(vchJunk.data() + vchJunk.size())));
         },
         nullptr},
        {"duplicate mkey id",
         [&](TestDB& db) {
             db.Write(std::make_pair(std::string("mkey"), (unsigned int)1), kMasterKey);
             db.Write(CFlatData((void*)vchDuplicateKey.data(), (void*)(vchDuplicateKey.data() + vchDuplicateKey.size())),
                      kMasterKey);
         },
         "Error reading wallet database: duplicate CMasterKey id 1\n"},
        // No passphrase can ever unlock them: their addresses must not be handed out.
        {"encrypted keys without a master key",
         [&](TestDB& db) {
             db.Write(std::make_pair(std::string("ckey"), key.GetPubKey().Raw()), std::vector<unsigned char>(48, 3));
         },
         "Error reading wallet database: no master key for the 1 encrypted keys\n"},
    };
    for (const Case& c : kCases) {
        {
            TestDB db("wallet.dat", "cr+");
            c.write(db);
            db.Write(std::make_pair(std::string("name"), std::string("x")), std::string("later record"));
        }
        std::unique_ptr<CWallet> pwallet;
        std::string strLog;
        EXPECT_EQ(LoadFile(pwallet, &strLog), LOAD_CORRUPT) << c.name;
        if (c.pszLog) {
            EXPECT_NE(strLog.find(c.pszLog), std::string::npos) << c.name << ": " << strLog;
        }
        pwallet.reset();
        bitdb.Close();
        fs::remove(DataPath("wallet.dat"));
    }
}

// A file of many plain keys, where they are checked together: the sound keys are all in,
// and damaged records among them give the verdicts and texts they give alone, in the order
// of their records.
TEST_F(WalletLoadTest, ManyPlainKeysGiveTheVerdictsTheyGiveAlone) {
    std::vector<CKey> keys(300);
    for (size_t i = 0; i < keys.size(); i++) keys[i].MakeNewKey(i % 2 == 0);
    {
        CWalletDB db(std::string("wallet.dat"), "cr+");
        for (const CKey& key : keys) db.WriteKey(key.GetPubKey(), key.GetPrivKey(), CKeyMetadata(5));
    }
    std::unique_ptr<CWallet> pwallet;
    EXPECT_EQ(LoadFile(pwallet), LOAD_OK);
    for (const CKey& key : keys) ASSERT_TRUE(pwallet->HaveKey(key.GetPubKey().GetID()));
    pwallet.reset();

    // Damaged: a record whose secret was replaced (in the layout, but not its point's), one
    // whose stored key is another's, and a sound one in a form this program does not write.
    CKey replaced, mismatched, otherForm, donor;
    replaced.MakeNewKey(true);
    mismatched.MakeNewKey(false);
    otherForm.MakeNewKey(true);
    donor.MakeNewKey(false);
    CPrivKey replacedDer = replaced.GetPrivKey();
    {
        bool fCompressed;
        const CSecret secret = replaced.GetSecret(fCompressed);
        const CSecret donorSecret = donor.GetSecret(fCompressed);
        std::copy(donorSecret.begin(), donorSecret.end(),
                  std::search(replacedDer.begin(), replacedDer.end(), secret.begin(), secret.end()));
    }
    bool fCompressed;
    const CSecret otherSecret = otherForm.GetSecret(fCompressed);
    const std::vector<unsigned char> namedCurve = ParseHex("302e0201010420" + HexStr(otherSecret.begin(), otherSecret.end()) +
                                                           "a00706052b8104000a");
    {
        TestDB db("wallet.dat");
        db.Write(std::make_pair(std::string("key"), replaced.GetPubKey().Raw()), replacedDer);
        db.Write(std::make_pair(std::string("key"), mismatched.GetPubKey().Raw()), donor.GetPrivKey());
        db.Write(std::make_pair(std::string("key"), otherForm.GetPubKey().Raw()), CPrivKey(namedCurve.begin(), namedCurve.end()));
    }
    std::string strLog;
    EXPECT_EQ(LoadFile(pwallet, &strLog), LOAD_CORRUPT);
    for (const CKey& key : keys) ASSERT_TRUE(pwallet->HaveKey(key.GetPubKey().GetID()));
    EXPECT_TRUE(pwallet->HaveKey(otherForm.GetPubKey().GetID()));
    EXPECT_FALSE(pwallet->HaveKey(replaced.GetPubKey().GetID()));
    EXPECT_FALSE(pwallet->HaveKey(mismatched.GetPubKey().GetID()));
    const size_t nCorrupt = strLog.find("Error reading wallet database: CPrivKey corrupt\n");
    const size_t nMismatch = strLog.find("Error reading wallet database: CPrivKey pubkey inconsistency\n");
    ASSERT_NE(nCorrupt, std::string::npos) << strLog;
    ASSERT_NE(nMismatch, std::string::npos) << strLog;
    // Records come in the order of their keys' bytes: the compact size of the public key
    // (33 before 65) leads.
    EXPECT_LT(nCorrupt, nMismatch) << "the compressed record comes first: " << strLog;
}

TEST_F(WalletLoadTest, FileVersion10300ReadsAs300) {
    CKey key;
    key.MakeNewKey(true);
    {
        TestDB db("wallet.dat", "cr+");
        db.Write(std::string("version"), 10300);
        db.Write(std::string("defaultkey"), key.GetPubKey().Raw());
    }
    std::unique_ptr<CWallet> pwallet;
    std::string strLog;
    EXPECT_EQ(LoadFile(pwallet, &strLog), LOAD_OK);
    EXPECT_NE(strLog.find("nFileVersion = 300\n"), std::string::npos) << strLog;
}
