/*
 * Checks the wallet's record layer against bytes built by hand. The helpers LE, Str and Bytes
 * spell the expected records in hex, and the fixture gives each test a freshly created wallet.dat
 * with the entry counter at zero. A test writes through CWalletDB, closes or drops that handle,
 * and then compares the raw records, or reopens the file and reads it back through the class.
 * Accounting entries get most of the attention, because their numbers come from the shared counter
 * nAccountingEntryNumber and their extra fields are packed behind the comment text.
 */
#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <list>
#include <string>
#include <vector>

#include "crypto/base58.h"
#include "crypto/key.h"
#include "crypto/standard.h"
#include "support/hash.h"
#include "wallet/walletdb.h"
#include "wallet/wallettx.h"
#include "wallet_fixture.h"

namespace {

// Hand-built encodings, so that the expected bytes do not come from the code under test.
std::string LE(uint64_t n, int nBytes) {
    // Lowest byte first, two hex digits a byte: LE(258, 8) gives "0201000000000000". Bytes of n
    // above nBytes are dropped, so the caller picks a width that holds the value.
    std::string s;
    for (int i = 0; i < nBytes; i++) s += HexStr(std::vector<unsigned char>{(unsigned char)(n >> (8 * i))});
    return s;
}
// The length prefix is a compact size, which takes a single byte only below 253. Str("key") gives
// "036b6579" and Str("") gives "00".
std::string Str(const std::string& str) {  // strings below 253 bytes
    return LE(str.size(), 1) + HexStr(str.begin(), str.end());
}
// Same one-byte length limit as Str, so a private key, which can be longer, has its prefix built
// separately in the layout test.
std::string Bytes(const std::vector<unsigned char>& v) { return LE(v.size(), 1) + HexStr(v); }
const std::string kV = "c0c62d00";  // int32 3000000, the stream version in [v] fields

// Gives each test its own key pair and shields the process-wide entry counter from what the tests
// do to it.
class WalletDBTest : public WalletDirTest {
protected:
    void SetUp() override {
        WalletDirTest::SetUp();
        nAccountingEntryNumberSaved = nAccountingEntryNumber;
        // Entries written without an explicit number take the next one from this counter, so from
        // here the first gets 1. The expected record keys depend on that.
        nAccountingEntryNumber = 0;
        key.MakeNewKey(true);
        pubkey = key.GetPubKey();
        // This temporary creates the file and is gone at the end of the statement. The tests can
        // then open "wallet.dat" without a creating mode.
        CWalletDB("wallet.dat", "cr+");
    }
    void TearDown() override {
        nAccountingEntryNumber = nAccountingEntryNumberSaved;
        WalletDirTest::TearDown();
    }
    uint64_t nAccountingEntryNumberSaved;
    CKey key;
    CPubKey pubkey;
};

// One record kind: how to write it, and its expected key and value as hex. The functions run only
// when called, and capture the test's locals by reference, so the cases must not outlive that
// test.
struct RecordCase {
    const char* pszKind;
    std::function<bool(CWalletDB&)> write;
    std::function<std::string()> key;
    std::function<std::string()> value;
};

}  // namespace

TEST_F(WalletDBTest, EveryRecordHasItsExactLayout) {
    const CScript script = GetScriptForDestination(pubkey.GetID());
    CMasterKey mkey;
    mkey.vchEncryptedKey = std::vector<unsigned char>(48, 0x11);
    mkey.vchDeriveSalt = std::vector<unsigned char>(8, 0x22);
    mkey.nDeriveMethod = 0;
    mkey.nDeriveIterations = 25000;
    CKeyPool pool(pubkey);
    pool.nPoolTime = 1700000000;
    CAccount account;
    account.vchAccountPubKey = pubkey;
    const uint256 hashBlock = uint256(uint64_t(0x0102030405060708ULL));
    CBlockLocator locator(std::vector<uint256>{hashBlock});
    const std::string strAddress = CCaldrixAddress(pubkey.GetID()).ToString();
    const std::vector<unsigned char> vchCrypted(48, 0x33);
    const CPrivKey priv = key.GetPrivKey();
    const std::string hexHash = HexStr(hashBlock.begin(), hashBlock.end());

    // Two cases write nothing themselves: "keymeta" comes from the WriteKey call of the case
    // before it, and "version" from the creation of the file in SetUp. Their layouts are still
    // compared.
    const RecordCase cases[] = {
        {"name", [&](CWalletDB& db) { return db.WriteName(strAddress, "savings"); },
         [&] { return Str("name") + Str(strAddress); }, [&] { return Str("savings"); }},
        {"keymeta+key", [&](CWalletDB& db) { return db.WriteKey(pubkey, priv, CKeyMetadata(1234)); },
         [&] { return Str("key") + Bytes(pubkey.Raw()); },
         [&] {
             // From 253 bytes on, a compact size is the marker fd and a two-byte length: 279 bytes
             // would give "fd1701".
             std::string strLen = priv.size() < 253 ? LE(priv.size(), 1) : "fd" + LE(priv.size(), 2);
             return strLen + HexStr(priv.begin(), priv.end());
         }},
        {"keymeta", [&](CWalletDB&) { return true; }, [&] { return Str("keymeta") + Bytes(pubkey.Raw()); },
         [&] { return LE(1, 4) + LE(1234, 8); }},
        {"mkey", [&](CWalletDB& db) { return db.WriteMasterKey(1, mkey); }, [&] { return Str("mkey") + LE(1, 4); },
         [&] {
             return Bytes(mkey.vchEncryptedKey) + Bytes(mkey.vchDeriveSalt) + LE(0, 4) + LE(25000, 4) + "00";
         }},
        {"cscript", [&](CWalletDB& db) { return db.WriteCScript(Hash160(script), script); },
         [&] {
             // The hash has a fixed size, so it follows the kind without a length prefix, unlike
             // the public keys and strings in other record keys.
             uint160 h = Hash160(script);
             return Str("cscript") + HexStr(h.begin(), h.end());
         },
         [&] { return Bytes(std::vector<unsigned char>(script.begin(), script.end())); }},
        {"pool", [&](CWalletDB& db) { return db.WritePool(5, pool); }, [&] { return Str("pool") + LE(5, 8); },
         [&] { return kV + LE(1700000000, 8) + Bytes(pubkey.Raw()); }},
        {"defaultkey", [&](CWalletDB& db) { return db.WriteDefaultKey(pubkey); },
         [&] { return Str("defaultkey"); }, [&] { return Bytes(pubkey.Raw()); }},
        {"orderposnext", [&](CWalletDB& db) { return db.WriteOrderPosNext(258); },
         [&] { return Str("orderposnext"); }, [&] { return LE(258, 8); }},
        {"bestblock", [&](CWalletDB& db) { return db.WriteBestBlock(locator); },
         [&] { return Str("bestblock"); }, [&] { return kV + "01" + hexHash; }},
        {"minversion", [&](CWalletDB& db) { return db.WriteMinVersion(60000); },
         [&] { return Str("minversion"); }, [&] { return LE(60000, 4); }},
        {"acc", [&](CWalletDB& db) { return db.WriteAccount("travel", account); },
         [&] { return Str("acc") + Str("travel"); }, [&] { return kV + Bytes(pubkey.Raw()); }},
        {"version", [&](CWalletDB&) { return true; }, [&] { return Str("version"); }, [&] { return kV; }},
    };
    {
        // The inner block ends the handle's life before the records are read back raw.
        CWalletDB db("wallet.dat");
        for (const RecordCase& c : cases) ASSERT_TRUE(c.write(db)) << c.pszKind;
    }
    auto records = RawRecordMap("wallet.dat");
    for (const RecordCase& c : cases) {
        // The count must come first and stop the test: operator[] on a missing key would insert an
        // empty record and upset the size comparison below.
        ASSERT_EQ(records.count(c.key()), 1u) << c.pszKind;
        EXPECT_EQ(records[c.key()], c.value()) << c.pszKind;
    }
    // With every expected key found, equal sizes mean that the writes left no further record
    // behind.
    EXPECT_EQ(records.size(), std::size(cases));

    // Debian's own dump tool reads the file and finds the same keys and values.
    bitdb.Close();
    int nStatus = -1;
    std::string strDump = RunCommand("db5.3_dump -p -s main " + DataPath("wallet.dat").string(), &nStatus);
    ASSERT_EQ(nStatus, 0) << strDump;
    // Turns a line of the printable dump format into the hex form used by records. Index 0 is the
    // space that leads each data line; a backslash starts either an escaped backslash or two hex
    // digits, so the line " \04name" becomes "046e616d65".
    auto DecodePrintable = [](const std::string& line) {
        std::string out;
        for (size_t i = 1; i < line.size(); i++) {
            // Tested before the hex form, because std::stoi would throw on a pair that starts with
            // a backslash.
            if (line[i] == '\\' && i + 1 < line.size() && line[i + 1] == '\\') {
                out += '\\';
                i++;
            } else if (line[i] == '\\' && i + 2 < line.size()) {
                out += (char)std::stoi(line.substr(i + 1, 2), nullptr, 16);
                i += 2;
            } else {
                out += line[i];
            }
        }
        return HexStr(out.begin(), out.end());
    };
    std::map<std::string, std::string> dumped;
    std::istringstream in(strDump);
    std::string line;
    // Skips the header; from there on, key and value lines alternate until the end marker.
    while (std::getline(in, line) && line != "HEADER=END") {}
    while (std::getline(in, line) && line != "DATA=END") {
        std::string value;
        std::getline(in, value);
        dumped[DecodePrintable(line)] = DecodePrintable(value);
    }
    EXPECT_EQ(dumped, records);
}

TEST_F(WalletDBTest, KeyWritersKeepOneRecordPerKind) {
    CWalletDB db("wallet.dat");
    const CPrivKey priv = key.GetPrivKey();
    ASSERT_TRUE(db.WriteKey(pubkey, priv, CKeyMetadata(10)));
    // The call returns false, yet the metadata has changed from time 10 to 20. A refused key write
    // therefore isn't free of effects.
    EXPECT_FALSE(db.WriteKey(pubkey, priv, CKeyMetadata(20))) << "no second key record";
    db.Close();
    auto records = RawRecordMap("wallet.dat");
    EXPECT_EQ(records[Str("keymeta") + Bytes(pubkey.Raw())], LE(1, 4) + LE(20, 8)) << "metadata rewritten";

    {
        // Plants a legacy "wkey" record beside the "key" record, so that both unencrypted forms
        // exist when the encrypted key is written.
        TestDB raw("wallet.dat");
        CWalletKey wkey;
        wkey.vchLegacySecret = priv;
        ASSERT_TRUE(raw.Write(std::make_pair(std::string("wkey"), pubkey.Raw()), wkey));
    }
    CWalletDB db2("wallet.dat");
    // Success has to remove both unencrypted records of this public key, otherwise the secret
    // would stay readable in the file. The second call must fail and leave the first ciphertext,
    // the 48 bytes of 1, in place.
    ASSERT_TRUE(db2.WriteCryptedKey(pubkey, std::vector<unsigned char>(48, 1), CKeyMetadata(30)));
    EXPECT_FALSE(db2.WriteCryptedKey(pubkey, std::vector<unsigned char>(48, 2), CKeyMetadata(30)));
    db2.Close();
    records = RawRecordMap("wallet.dat");
    EXPECT_EQ(records.count(Str("key") + Bytes(pubkey.Raw())), 0u);
    EXPECT_EQ(records.count(Str("wkey") + Bytes(pubkey.Raw())), 0u);
    EXPECT_EQ(records[Str("ckey") + Bytes(pubkey.Raw())], Bytes(std::vector<unsigned char>(48, 1)));
}

TEST_F(WalletDBTest, WritesCountForTheFlushThread) {
    CWalletDB db("wallet.dat");
    // Taken after the open, so that only the calls below are measured. The next seven, erasures
    // included, each add one.
    unsigned int n = nWalletDBUpdated;
    db.WriteName("a", "b");
    db.EraseName("a");
    db.WritePool(1, CKeyPool(pubkey));
    db.ErasePool(1);
    db.WriteDefaultKey(pubkey);
    db.WriteOrderPosNext(1);
    db.WriteBestBlock(CBlockLocator());
    EXPECT_EQ(nWalletDBUpdated, n + 7);
    db.WriteAccount("x", CAccount());
    db.WriteAccountingEntry(CAccountingEntry());
    db.WriteMinVersion(60000);
    db.WriteVersion(3000000);
    CKeyPool pool;
    db.ReadPool(1, pool);
    EXPECT_EQ(nWalletDBUpdated, n + 7) << "accounts, versions and reads do not count";
}

TEST_F(WalletDBTest, AccountingEntriesPackTheirInfoAndNumberThemselves) {
    CWalletDB db("wallet.dat");
    CAccountingEntry plain;
    plain.strAcctName = "a";
    plain.nAcctDelta = 5 * 100000000LL;
    plain.nAcctTime = 1000;
    plain.strOtherAcct = "b";
    plain.strAcctComment = "lunch";
    // With no order position, info or extra bytes set, there is nothing to pack and the comment is
    // stored as plain text.
    ASSERT_TRUE(db.WriteAccountingEntry(plain));
    CAccountingEntry packed = plain;
    packed.nAcctDelta = -2 * 100000000LL;
    packed.nOrderPosition = 5;
    packed.mapAcctInfo["k"] = "v";
    packed.vchAcctExtra = {'x', 'y', 'z'};
    // The next number is the counter plus one, so the packed entry is stored under 8.
    nAccountingEntryNumber = 7;
    ASSERT_TRUE(db.WriteAccountingEntry(packed));
    // Packing puts the order position into the map as "n" and appends the map to the comment, so
    // both have to be restored once the bytes are written.
    EXPECT_EQ(packed.strAcctComment, "lunch") << "serialising leaves the object as it was";
    EXPECT_EQ(packed.mapAcctInfo.count("n"), 0u);
    CAccountingEntry other = plain;
    other.strAcctName = "c";
    ASSERT_TRUE(db.WriteAccountingEntry(100, other));
    db.Close();

    auto records = RawRecordMap("wallet.dat");
    const std::string keyFirst = Str("acentry") + Str("a") + LE(1, 8);
    const std::string keyEighth = Str("acentry") + Str("a") + LE(8, 8);
    ASSERT_EQ(records.count(keyFirst), 1u) << "a fresh process numbers from 1";
    ASSERT_EQ(records.count(keyEighth), 1u) << "after 7 comes 8";
    EXPECT_EQ(records[keyFirst], kV + LE(500000000, 8) + LE(1000, 8) + Str("b") + Str("lunch"));
    // Two pairs in the map's sorted order, "k" before "n"; the order position 5 travels as decimal
    // text.
    const std::string strMap = "02" + Str("k") + Str("v") + Str("n") + Str("5");
    // Comment, a zero byte, the map, then the extra bytes: 5 + 1 + 9 + 3 = 18 bytes, so the length
    // prefix below is "12". The negative amount is written as its eight-byte two's complement.
    const std::string strPackedHex = HexStr(std::string("lunch")) + "00" + strMap + HexStr(std::string("xyz"));
    EXPECT_EQ(records[keyEighth], kV + LE((uint64_t)-200000000LL, 8) + LE(1000, 8) + Str("b") +
                                      LE(strPackedHex.size() / 2, 1) + strPackedHex);

    CWalletDB db2("wallet.dat");
    std::list<CAccountingEntry> entries;
    // Entries come back in the order of their record keys, number 1 before number 8, so front() is
    // the plain entry and back() the packed one.
    db2.ListAccountCreditDebit("a", entries);
    ASSERT_EQ(entries.size(), 2u);
    const CAccountingEntry& back = entries.back();
    EXPECT_EQ(back.strAcctComment, "lunch");
    EXPECT_EQ(back.nOrderPosition, 5);
    EXPECT_EQ(back.mapAcctInfo, (std::map<std::string, std::string>{{"k", "v"}}));
    EXPECT_EQ(back.vchAcctExtra, (std::vector<char>{'x', 'y', 'z'}));
    EXPECT_EQ(back.nAcctEntryNo, 8u);
    EXPECT_EQ(entries.front().nOrderPosition, -1);
    EXPECT_EQ(db2.GetAccountCreditDebit("a"), 3 * 100000000LL);

    entries.clear();
    // "*" lists the entries of all accounts: two of "a" and one of "c".
    db2.ListAccountCreditDebit("*", entries);
    EXPECT_EQ(entries.size(), 3u);
    entries.clear();
    EXPECT_NO_THROW(db2.ListAccountCreditDebit("nobody", entries));
    EXPECT_TRUE(entries.empty());

    CAccount account;
    // A valid key is put in first, so that the failed read can be seen to clear it.
    account.vchAccountPubKey = pubkey;
    EXPECT_FALSE(db2.ReadAccount("missing", account));
    EXPECT_FALSE(account.vchAccountPubKey.IsValid());
}

// A file numbered up to the top of the range (another program's, one edited) leaves the
// counter there: the next numbers wrap to 0, and a move must not write over the entries
// the account already has under them.
TEST_F(WalletDBTest, NumberedEntriesPassOverNumbersInUse) {
    CWalletDB db("wallet.dat");
    CAccountingEntry entry;
    entry.strAcctName = "a";
    entry.strOtherAcct = "b";
    entry.nAcctTime = 1000;
    for (uint64_t nNumber : {std::numeric_limits<uint64_t>::max(), (uint64_t)0, (uint64_t)1}) {
        // The largest number ends in 15, so the amounts are 16 for it, 1 for number 0 and 2 for
        // number 1. Different amounts show which entry was overwritten, if one was.
        entry.nAcctDelta = (int64_t)(nNumber % 100) + 1;
        ASSERT_TRUE(db.WriteAccountingEntry(nNumber, entry));
    }
    CAccountingEntry other = entry;
    other.strAcctName = "c";
    ASSERT_TRUE(db.WriteAccountingEntry(2, other));
    // The increment wraps to 0. Numbers 0 and 1 are taken in account "a", which leaves 2; account
    // "c" holds a 2 as well, but the account name is part of the record key.
    nAccountingEntryNumber = std::numeric_limits<uint64_t>::max();
    entry.nAcctDelta = -1000;
    ASSERT_TRUE(db.WriteAccountingEntry(entry));
    db.Close();

    auto records = RawRecordMap("wallet.dat");
    EXPECT_EQ(records[Str("acentry") + Str("a") + LE(0, 8)], kV + LE(1, 8) + LE(1000, 8) + Str("b") + Str(""))
        << "entry 0 keeps its amount";
    EXPECT_EQ(records[Str("acentry") + Str("a") + LE(1, 8)], kV + LE(2, 8) + LE(1000, 8) + Str("b") + Str(""));
    ASSERT_EQ(records.count(Str("acentry") + Str("a") + LE(2, 8)), 1u)
        << "the new entry takes the first number the account has free (another account's does not count)";
    EXPECT_EQ(nAccountingEntryNumber, 2u);
    CWalletDB db2("wallet.dat");
    // 16 + 1 + 2 - 1000 = -981, a sum that is only right if all three old entries survived beside
    // the new one.
    EXPECT_EQ(db2.GetAccountCreditDebit("a"), (int64_t)(std::numeric_limits<uint64_t>::max() % 100) + 1 + 1 + 2 - 1000);
}

// Written with a zero byte inside the comment (as move once let one through), an entry's
// info map lies behind a later zero byte. It reads back whole instead of failing, and with
// it every listing of its account; text behind a zero byte that is no map stays comment.
TEST_F(WalletDBTest, AnEntryWithAZeroByteInItsCommentStaysReadable) {
    CWalletDB db("wallet.dat");
    CAccountingEntry entry;
    entry.strAcctName = "a";
    entry.nAcctDelta = 100000000LL;
    entry.nAcctTime = 1000;
    entry.strOtherAcct = "b";
    entry.nOrderPosition = 9;
    // The explicit length keeps both zero bytes, which a plain C string would lose. The last one
    // is followed by the separator, itself a zero that could be taken for the size of an empty
    // map, so the reader must not settle for that split: the position 9 would be lost.
    const std::string strComment("x\0yz\0", 5);
    entry.strAcctComment = strComment;
    ASSERT_TRUE(db.WriteAccountingEntry(entry));
    CAccountingEntry plainText = entry;
    plainText.nOrderPosition = -1;  // nothing to pack: the comment is stored alone
    // Behind this zero byte comes 'm', 0x6d, which as a map size would promise 109 pairs that
    // aren't there.
    plainText.strAcctComment = std::string("no\0map", 6);
    ASSERT_TRUE(db.WriteAccountingEntry(plainText));
    db.Close();

    CWalletDB db2("wallet.dat");
    std::list<CAccountingEntry> entries;
    ASSERT_NO_THROW(db2.ListAccountCreditDebit("a", entries));
    ASSERT_EQ(entries.size(), 2u);
    // The counter gave these entries 1 and 2, so the packed one is listed first.
    EXPECT_EQ(entries.front().strAcctComment, strComment);
    EXPECT_EQ(entries.front().nOrderPosition, 9);
    EXPECT_TRUE(entries.front().mapAcctInfo.empty());
    EXPECT_EQ(entries.back().strAcctComment, std::string("no\0map", 6));
    EXPECT_EQ(entries.back().nOrderPosition, -1);
    EXPECT_EQ(db2.GetAccountCreditDebit("a"), 2 * 100000000LL);
}
