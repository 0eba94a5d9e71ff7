/*
 * Drives a file-backed CWallet through first run, version raises, encryption, the key pool and the
 * address book, and checks the object in memory against the records left in its file. Tests
 * typically load a wallet, give it the first-run steps, perform one operation, then count record
 * kinds or reload the file into a second object. Process-wide state steers the wallet (mapArgs,
 * dbTestHooks, the mock clock, the shutdown flags), so a test sets it just before the step it
 * should affect. Steps that end the process run in a death-test child, and the parent then
 * examines the files the child left.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "common/log_capture.h"
#include "crypto/base58.h"
#include "node/shutdown.h"
#include "support/allocators.h"
#include "support/globals.h"
#include "wallet/wallet.h"
#include "wallet_fixture.h"

namespace fs = boost::filesystem;

namespace {

// Goes through AssignSecurePassphrase rather than a plain string constructor, so even a short text
// is kept out of the object's own buffer. The length comes from strlen: an empty passphrase can be
// made, one with a zero byte inside cannot.
CSecureText Passphrase(const char* psz) {
    CSecureText str;
    AssignSecurePassphrase(str, psz, strlen(psz));
    return str;
}

// Adds helpers but no set-up of its own. The pool is first filled in FirstRun(), not by loading an
// empty file, so a test that wants a small pool must set -keypool before that call.
class WalletTest : public WalletDirTest {
protected:
    // A loaded file-backed wallet, as start-up makes one.
    std::unique_ptr<CWallet> Load(int* pnResult = nullptr, bool* pfFirstRun = nullptr) {
        // The wallet is handed back even if the load failed; a test that depends on the outcome
        // passes pnResult and checks it.
        std::unique_ptr<CWallet> pwallet(new CWallet("wallet.dat"));
        bool fFirstRun = false;
        int nResult = pwallet->LoadWallet(fFirstRun);
        if (pnResult) *pnResult = nResult;
        if (pfFirstRun) *pfFirstRun = fFirstRun;
        return pwallet;
    }

    // Start-up's first run: the newest format, a default key from the pool, its label.
    void FirstRun(CWallet& wallet) {
        // The maximum is raised before the minimum so that the new format lies within it, and both
        // before the first key, because the version decides whether keys are made compressed.
        LOCK(wallet.cs_wallet);
        wallet.SetMaxVersion(3000000);
        wallet.SetMinVersion(FEATURE_LATEST);
        CPubKey newDefaultKey;
        // Taking the default key fills the pool first, to -keypool plus one, and then uses up one
        // entry. With -keypool=5 that makes six keys, of which five stay in the pool; the key
        // counts in the tests below rest on this.
        ASSERT_TRUE(wallet.GetKeyFromPool(newDefaultKey, false));
        ASSERT_TRUE(wallet.SetDefaultKey(newDefaultKey));
        wallet.SetAddressBookName(wallet.vchDefaultPubKey.GetID(), "");
    }

    // Every plaintext 32-byte secret the wallet's keys have.
    static std::vector<std::string> Secrets(CWallet& wallet) {
        std::vector<std::string> v;
        std::set<CKeyID> setKeys;
        wallet.GetKeys(setKeys);
        for (const CKeyID& id : setKeys) {
            CKey key;
            // A locked wallet cannot give its private keys, so they are skipped without an error.
            // Callers compare the size of the result to be sure that nothing was left out.
            if (!wallet.GetKey(id, key)) continue;
            bool fCompressed;
            CSecret secret = key.GetSecret(fCompressed);
            // Raw bytes, not hex, so that a secret can be searched for as it would lie in a
            // database page or log. The iterator form keeps zero bytes inside the secret.
            v.push_back(std::string(secret.begin(), secret.end()));
        }
        return v;
    }

    // The bytes of every file of the data directory, logs included.
    std::string AllFileBytes() const {
        // Reads what is on disk only. Tests flush the environment first where a secret must be
        // absent, since pages still held in its cache would escape the search.
        std::string strAll;
        for (fs::recursive_directory_iterator it(dir->Path()), end; it != end; ++it) {
            if (!fs::is_regular_file(it->path())) continue;
            std::ifstream in(it->path().string(), std::ios::binary);
            strAll.append(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        }
        return strAll;
    }
};

}  // namespace

TEST_F(WalletTest, NewObjectStartsAtTheBaseVersion) {
    CWallet wallet;
    // The format and its ceiling start equal, so a newer format needs the maximum raised or an
    // explicit raise, as VersionRules shows.
    EXPECT_EQ(wallet.nWalletFormat, 10500);
    EXPECT_EQ(wallet.nWalletFormatMax, 10500);
    EXPECT_FALSE(wallet.fHasFile);
    bool fFirstRun = true;
    EXPECT_EQ(wallet.LoadWallet(fFirstRun), LOAD_OK);
    EXPECT_TRUE(fFirstRun) << "a file-less wallet leaves the flag alone";
    EXPECT_FALSE(wallet.SetAddressBookName(CKeyID(), "x"));
    EXPECT_FALSE(wallet.DelAddressBookName(CKeyID()));
}

TEST_F(WalletTest, FirstRunMakesCompressedKeysAndAFullPool) {
    int nResult = -1;
    bool fFirstRun = false;
    std::unique_ptr<CWallet> pwallet;
    std::string strLog = CaptureLog([&] { pwallet = Load(&nResult, &fFirstRun); });
    ASSERT_EQ(nResult, LOAD_OK);
    EXPECT_TRUE(fFirstRun);
    EXPECT_NE(strLog.find("nFileVersion = 3000000\n"), std::string::npos) << strLog;
    EXPECT_NE(strLog.find("Keys: 0 plaintext, 0 encrypted, 0 w/ metadata, 0 total\n"), std::string::npos);
    EXPECT_EQ(pwallet->nEarliestKeyTime, 0);

    FirstRun(*pwallet);
    EXPECT_EQ(pwallet->nWalletFormat, 60000);
    std::set<CKeyID> setKeys;
    pwallet->GetKeys(setKeys);
    // One more than the default pool of 100: the fill made indices 1 to 101, and the default key
    // took index 1, which leaves 2 to 101 in the pool.
    EXPECT_EQ(setKeys.size(), 101u);
    EXPECT_EQ(*pwallet->setKeyPool.begin(), 2);
    EXPECT_EQ(*pwallet->setKeyPool.rbegin(), 101);
    EXPECT_EQ(pwallet->setKeyPool.size(), 100u);
    EXPECT_TRUE(pwallet->vchDefaultPubKey.IsCompressed());
    ASSERT_EQ(pwallet->mapAddressBook.count(pwallet->vchDefaultPubKey.GetID()), 1u);
    EXPECT_EQ(pwallet->mapAddressBook[pwallet->vchDefaultPubKey.GetID()], "");
    const CPubKey defaultKey = pwallet->vchDefaultPubKey;
    // Destroyed explicitly, because in the assignment below Load() runs before the old object is
    // released, and two wallets would then be open on one file.
    pwallet.reset();

    // The file holds it all: a reload is no first run and finds every key and pool entry.
    pwallet = Load(&nResult, &fFirstRun);
    ASSERT_EQ(nResult, LOAD_OK);
    EXPECT_FALSE(fFirstRun);
    EXPECT_EQ(pwallet->vchDefaultPubKey, defaultKey);
    EXPECT_EQ(pwallet->setKeyPool.size(), 100u);
    EXPECT_EQ(pwallet->nWalletFormat, 60000);
    setKeys.clear();
    pwallet->GetKeys(setKeys);
    EXPECT_EQ(setKeys.size(), 101u);
    auto kinds = RecordKinds("wallet.dat");
    // Taking a key from the pool removes its pool record but not the key itself, hence 101 keys
    // with metadata beside 100 pool entries.
    EXPECT_EQ(CountKind(kinds, "key"), 101u);
    EXPECT_EQ(CountKind(kinds, "keymeta"), 101u);
    EXPECT_EQ(CountKind(kinds, "pool"), 100u);
    EXPECT_EQ(CountKind(kinds, "minversion"), 1u);
}

TEST_F(WalletTest, VersionRules) {
    CWallet wallet("wallet.dat");
    bool fFirstRun;
    ASSERT_EQ(wallet.LoadWallet(fFirstRun), LOAD_OK);
    {
        // The handle gets a scope of its own, so it is closed before the file is read back through
        // a fresh one.
        CWalletDB db("wallet.dat");
        // The maximum is still 10500 here, so the requested 40000 exceeds it, and the explicit
        // flag turns the request into 60000 instead of a refusal.
        EXPECT_TRUE(wallet.SetMinVersion(FEATURE_WALLETCRYPT, &db, true));
    }
    EXPECT_EQ(wallet.nWalletFormat, 60000) << "an explicit raise past the maximum lands on the latest";
    EXPECT_EQ(wallet.nWalletFormatMax, 60000);
    int nMin = 0;
    EXPECT_TRUE(CWalletDB("wallet.dat").ReadMinVersion(nMin));
    EXPECT_EQ(nMin, 60000);
    // The maximum may not fall below the format already in use: 59999 is refused at format 60000,
    // while 60000 itself is accepted.
    EXPECT_FALSE(wallet.SetMaxVersion(59999));
    EXPECT_TRUE(wallet.SetMaxVersion(60000));

    CWallet other("other.dat");
    ASSERT_EQ(other.LoadWallet(fFirstRun), LOAD_OK);
    // With the ceiling raised beforehand, 40000 lies within it, so the same explicit request now
    // sets exactly 40000.
    other.SetMaxVersion(60000);
    other.SetMinVersion(FEATURE_WALLETCRYPT, nullptr, true);
    EXPECT_EQ(other.nWalletFormat, 40000);
    EXPECT_FALSE(CWalletDB("other.dat").ReadMinVersion(nMin)) << "40000 itself writes nothing";

    // Returns the position to use and stores the following one, so the first call gives 0 and
    // leaves 1 in the file.
    EXPECT_EQ(other.IncOrderPosNext(), 0);
    int64_t nNext = 0;
    EXPECT_TRUE(TestDB("other.dat").Read(std::string("orderposnext"), nNext));
    EXPECT_EQ(nNext, 1);
}

TEST_F(WalletTest, KeysAreWrittenByKind) {
    CWallet wallet("wallet.dat");
    bool fFirstRun;
    ASSERT_EQ(wallet.LoadWallet(fFirstRun), LOAD_OK);
    LOCK(wallet.cs_wallet);
    // One below the format that allows compressed keys, which puts the two key forms on either
    // side of the boundary.
    wallet.SetMaxVersion(59999);
    CPubKey uncompressed = wallet.GenerateNewKey();
    // An uncompressed public key is a prefix byte and two 32-byte coordinates; the compressed one
    // below has the prefix and a single coordinate, 33 bytes. Making the compressed key is also
    // what lifts the format to 60000.
    EXPECT_EQ(uncompressed.size(), 65u);
    EXPECT_EQ(wallet.nWalletFormat, 10500);
    wallet.SetMaxVersion(60000);
    CPubKey compressed = wallet.GenerateNewKey();
    EXPECT_EQ(compressed.size(), 33u);
    EXPECT_EQ(wallet.nWalletFormat, 60000);

    // Any script would serve here, as the test only counts the record that AddCScript() writes.
    CScript script = GetScriptForDestination(compressed.GetID());
    EXPECT_TRUE(wallet.AddCScript(script));
    auto kinds = RecordKinds("wallet.dat");
    EXPECT_EQ(CountKind(kinds, "key"), 2u);
    EXPECT_EQ(CountKind(kinds, "keymeta"), 2u);
    EXPECT_EQ(CountKind(kinds, "cscript"), 1u);

    // Metadata: a zero time never lowers the earliest key time.
    int64_t nEarliest = wallet.nEarliestKeyTime;
    wallet.LoadKeyMetadata(compressed, CKeyMetadata(0));
    EXPECT_EQ(wallet.nEarliestKeyTime, nEarliest);
    // The counterpart of the zero case: a real earlier time does lower the value, so the check
    // above did not pass merely because repeated metadata is ignored.
    wallet.LoadKeyMetadata(compressed, CKeyMetadata(nEarliest - 10));
    EXPECT_EQ(wallet.nEarliestKeyTime, nEarliest - 10);
}

// An encrypted key damaged in the file cannot be told from a sound one without the master
// key, so the loader takes it; the first unlock tries every key and names the damaged one
// (which would otherwise only show as payments failing without a reason), once a process.
TEST_F(WalletTest, TheFirstUnlockNamesADamagedEncryptedKey) {
    mapArgs["-keypool"] = "3";
    CPubKey damaged;
    {
        std::unique_ptr<CWallet> pwallet = Load();
        FirstRun(*pwallet);
        ASSERT_TRUE(pwallet->EncryptWallet(Passphrase("correct horse")));
        std::set<CKeyID> setKeys;
        pwallet->GetKeys(setKeys);
        ASSERT_GE(setKeys.size(), 3u);
        // The public key can be read although encryption left the wallet locked. With the damaged
        // entry tried first, the unlock must get past a failure before it meets a key that proves
        // the passphrase right.
        ASSERT_TRUE(pwallet->GetPubKey(*setKeys.begin(), damaged)) << "the first entry: unlock tries it first";
    }
    {
        TestDB db("wallet.dat");
        // Replaces the value under the same record key. The public key is part of that record key
        // and stays intact, so the loader still finds the entry and only the encrypted secret is
        // wrong.
        ASSERT_TRUE(db.Write(std::make_pair(std::string("ckey"), damaged), std::vector<unsigned char>(48, 7)));
    }
    std::unique_ptr<CWallet> pwallet = Load();
    // The warning is shared by the whole process; clearing it ensures that the text found below
    // was set by this unlock.
    SetMiscWarning("");
    std::string strLog = CaptureLog([&] { ASSERT_TRUE(pwallet->Unlock(Passphrase("correct horse"))); });
    const std::string strLine = "ERROR: the encrypted key of " + CCaldrixAddress(damaged.GetID()).ToString() +
                                " is damaged: it does not decrypt to its public key\n";
    EXPECT_NE(strLog.find(strLine), std::string::npos) << strLog;
    // Searches again from the end of the first hit, so a second line about another key would be
    // found.
    EXPECT_EQ(strLog.find("is damaged", strLog.find(strLine) + strLine.size()), std::string::npos)
        << "the others are sound";
    EXPECT_NE(GetMiscWarning().find("1 of the wallet's keys are damaged"), std::string::npos) << GetMiscWarning();
    CKey key;
    EXPECT_FALSE(pwallet->GetKey(damaged.GetID(), key));

    ASSERT_TRUE(pwallet->Lock());
    strLog = CaptureLog([&] { ASSERT_TRUE(pwallet->Unlock(Passphrase("correct horse"))); });
    EXPECT_EQ(strLog.find("is damaged"), std::string::npos) << "checked once a process";
    SetMiscWarning("");
}

TEST_F(WalletTest, EncryptLockUnlockAndChangeThePassphrase) {
    mapArgs["-keypool"] = "5";
    std::unique_ptr<CWallet> pwallet = Load();
    FirstRun(*pwallet);
    CWallet& wallet = *pwallet;
    std::vector<std::string> vSecrets = Secrets(wallet);
    // Five pool keys and the default key. The count matters because the search for leftovers
    // further down covers only the secrets collected here.
    ASSERT_EQ(vSecrets.size(), 6u);
    EXPECT_FALSE(wallet.Unlock(Passphrase("anything"))) << "a plaintext wallet cannot be unlocked";

    std::string strLog = CaptureLog([&] { ASSERT_TRUE(wallet.EncryptWallet(Passphrase("correct horse"))); });
    EXPECT_NE(strLog.find("Encrypting Wallet with an nDeriveIterations of "), std::string::npos);
    EXPECT_NE(strLog.find("earlier backup of the wallet still holds its keys unencrypted"), std::string::npos);
    EXPECT_NE(wallet.strEncryptionWarning.find("earlier backup"), std::string::npos);
    EXPECT_TRUE(wallet.IsCrypted());
    EXPECT_TRUE(wallet.IsLocked());
    EXPECT_GE(wallet.nWalletFormat, 40000);
    EXPECT_FALSE(wallet.EncryptWallet(Passphrase("again")));
    ASSERT_EQ(wallet.mapEncryptedMasterKeys.size(), 1u);
    EXPECT_EQ(wallet.mapEncryptedMasterKeys.begin()->first, 1u);
    EXPECT_GE(wallet.mapEncryptedMasterKeys.begin()->second.nDeriveIterations, 25000u);
    // Encryption drops the old pool, whose indices ran from 2 to 6, and numbers the new one from
    // 1. It holds exactly five keys, as NewKeyPool() fills to -keypool without the extra one of a
    // top-up.
    EXPECT_EQ(*wallet.setKeyPool.begin(), 1) << "a fresh pool";
    EXPECT_EQ(wallet.setKeyPool.size(), 5u);

    // Not one private key's secret is left in the file or the logs.
    auto kinds = RecordKinds("wallet.dat");
    EXPECT_EQ(CountKind(kinds, "key"), 0u);
    EXPECT_EQ(CountKind(kinds, "wkey"), 0u);
    EXPECT_EQ(CountKind(kinds, "ckey"), 11u) << "six keys and the five of the new pool";
    EXPECT_EQ(CountKind(kinds, "mkey"), 1u);
    EXPECT_EQ(CountKind(kinds, "cryptrewrite"), 0u) << "the rewrite is done";
    // Pushes the environment's pending data out to the files, so that the byte search sees the
    // state that would survive on disk.
    bitdb.Flush(false);
    const std::string strFiles = AllFileBytes();
    for (const std::string& secret : vSecrets) EXPECT_EQ(strFiles.find(secret), std::string::npos);

    EXPECT_FALSE(wallet.Unlock(Passphrase("wrong")));
    EXPECT_TRUE(wallet.IsLocked());
    EXPECT_THROW(wallet.GenerateNewKey(), std::runtime_error) << "no new key while locked";
    ASSERT_TRUE(wallet.Unlock(Passphrase("correct horse")));
    EXPECT_FALSE(wallet.IsLocked());
    EXPECT_FALSE(wallet.Unlock(Passphrase("correct horse"))) << "already unlocked";

    // Wrong old passphrase: false, and locked even though it was unlocked.
    EXPECT_FALSE(wallet.ChangeWalletPassphrase(Passphrase("wrong"), Passphrase("new")));
    EXPECT_TRUE(wallet.IsLocked());
    ASSERT_TRUE(wallet.Unlock(Passphrase("correct horse")));
    ASSERT_TRUE(wallet.ChangeWalletPassphrase(Passphrase("correct horse"), Passphrase("battery staple")));
    EXPECT_FALSE(wallet.IsLocked()) << "stays unlocked";
    // Repeats the change from the locked state, to show that the state found on entry is the one
    // restored.
    wallet.Lock();
    ASSERT_TRUE(wallet.ChangeWalletPassphrase(Passphrase("battery staple"), Passphrase("third")));
    EXPECT_TRUE(wallet.IsLocked()) << "locked again";
    pwallet.reset();

    // The reloaded wallet opens with the last passphrase only.
    pwallet = Load();
    EXPECT_TRUE(pwallet->IsLocked());
    EXPECT_FALSE(pwallet->Unlock(Passphrase("battery staple")));
    EXPECT_TRUE(pwallet->Unlock(Passphrase("third")));
    // Reading all secrets needs the unlocked wallet. Eleven is the six old keys plus the five of
    // the new pool, so neither passphrase change lost a key.
    EXPECT_EQ(Secrets(*pwallet).size(), 11u);
}

// The check a staking-only wallet is asked before a payment: it must tell the right
// passphrase from a wrong one in either lock state and leave that state and its signal alone.
TEST_F(WalletTest, CheckingAPassphraseNeitherLocksNorUnlocks) {
    mapArgs["-keypool"] = "2";
    std::unique_ptr<CWallet> pwallet = Load();
    FirstRun(*pwallet);
    CWallet& wallet = *pwallet;
    EXPECT_FALSE(wallet.CheckWalletPassphrase(Passphrase(""))) << "a plaintext wallet has no passphrase";
    EXPECT_FALSE(wallet.CheckWalletPassphrase(Passphrase("anything")));
    ASSERT_TRUE(wallet.EncryptWallet(Passphrase("correct horse")));

    int nRaised = 0;
    // Declared after the counter it captures, so it is destroyed first, and the slot is
    // disconnected before nRaised goes out of scope.
    boost::signals2::scoped_connection watch =
        wallet.StatusChanged.connect([&nRaised](CCryptoKeyStore*) { ++nRaised; });
    struct Case { const char* pass; bool right; };
    // The trailing space and the capital letter show that the text counts exactly as given, with
    // no trimming and no folding of case.
    const Case cases[] = {
        {"correct horse", true}, {"wrong", false}, {"", false}, {"correct horse ", false}, {"Correct horse", false},
    };
    // Locked comes first because EncryptWallet() leaves the wallet that way; a single unlock then
    // leads to the second round.
    for (const bool fLocked : {true, false}) {
        if (!fLocked) {
            ASSERT_TRUE(wallet.Unlock(Passphrase("correct horse")));
        }
        // Reset after the unlock above, which raises the signal itself; from here on only the
        // checks could raise it.
        nRaised = 0;
        for (const Case& c : cases) {
            EXPECT_EQ(wallet.CheckWalletPassphrase(Passphrase(c.pass)), c.right) << c.pass << " locked=" << fLocked;
            EXPECT_EQ(wallet.IsLocked(), fLocked) << c.pass;
        }
        EXPECT_EQ(nRaised, 0) << "no lock or unlock was reported";
    }

    // Unlocked, the key in use decides: after a change only the new passphrase is right.
    ASSERT_TRUE(wallet.ChangeWalletPassphrase(Passphrase("correct horse"), Passphrase("battery staple")));
    ASSERT_FALSE(wallet.IsLocked());
    EXPECT_FALSE(wallet.CheckWalletPassphrase(Passphrase("correct horse")));
    EXPECT_TRUE(wallet.CheckWalletPassphrase(Passphrase("battery staple")));
    EXPECT_FALSE(wallet.IsLocked());
}

// The encrypted keys cannot be written (a full disk) while another thread waits for a
// shutdown request, as the node's main thread does: the process ends with status 1, not
// hung in its exit, its log says why, and the file keeps its plaintext keys.
TEST_F(WalletTest, AFailedKeyEncryptionEndsTheProcessAtOnce) {
    mapArgs["-keypool"] = "2";
    std::unique_ptr<CWallet> pwallet = Load();
    FirstRun(*pwallet);
    // The hook and flags set in this block exist only in the child process, so the parent reloads
    // the file afterwards with writes working normally.
    EXPECT_EXIT(
        {
            std::thread(WaitForShutdownRequest).detach();
            // An exit that hangs ends here, with a status of its own.
            std::thread([] {
                // The three ways out have different statuses: 1 is the expected end, 3 means the
                // exit hung for 15 seconds, and 0 means EncryptWallet() returned to its caller.
                std::this_thread::sleep_for(std::chrono::seconds(15));
                _exit(3);
            }).detach();
            dbTestHooks.failWrite = [](const CDataStream& ssKey) {
                // A serialised string starts with its length, so the record key begins with the
                // byte 4 and then the kind. The literal is split because \x04 followed directly by
                // c would be read as one longer hex escape.
                return ssKey.size() > 5 && std::string(ssKey.begin(), ssKey.begin() + 5) == "\x04" "ckey";
            };
            fPrintToConsole = false;
            // Into this test's own debug.log, not one an earlier test opened.
            fReopenDebugLog = true;
            pwallet->EncryptWallet(Passphrase("secret"));
            _exit(0);
        },
        ::testing::ExitedWithCode(1), "");
    std::ifstream log(DataPath("debug.log").string());
    std::string strLog((std::istreambuf_iterator<char>(log)), std::istreambuf_iterator<char>());
    EXPECT_NE(strLog.find("EncryptWallet() : encrypting the keys failed; the wallet file stays unencrypted"),
              std::string::npos)
        << strLog;
    // The object dates from before the child ran; only a fresh load shows what the file now holds.
    pwallet.reset();
    pwallet = Load();
    EXPECT_FALSE(pwallet->IsCrypted());
    auto kinds = RecordKinds("wallet.dat");
    EXPECT_EQ(CountKind(kinds, "ckey"), 0u);
    // The two pool keys and the default key. Together with the absent ckey records this shows that
    // the failed encryption left no half-converted file.
    EXPECT_EQ(CountKind(kinds, "key"), 3u);
}

// A process killed after the encryption's commit but before its rewrite was done (here in
// the middle of the rewrite) leaves the unencrypted keys in the file's free pages and in the
// logs; the next start rewrites them away, and the keys all unlock.
TEST_F(WalletTest, AStartAfterAnEncryptionKilledBeforeItsRewriteRemovesThePlainKeys) {
    mapArgs["-keypool"] = "3";
    std::unique_ptr<CWallet> pwallet = Load();
    FirstRun(*pwallet);
    const std::vector<std::string> vSecrets = Secrets(*pwallet);
    ASSERT_EQ(vSecrets.size(), 4u);
    EXPECT_EXIT(
        {
            dbTestHooks.atRewriteStep = [](const char* pszStep) {
                // _exit() skips destructors and exit handlers, so nothing is closed or tidied, as
                // with a killed process. The status 9 proves that the rewrite got as far as this
                // step.
                if (std::string(pszStep) == "copied") _exit(9);
            };
            pwallet->EncryptWallet(Passphrase("secret"));
            _exit(0);
        },
        ::testing::ExitedWithCode(9), "");
    pwallet.reset();
    // Closes the environment the parent opened before the child changed the files, so that the
    // next load opens it anew, as a real start does.
    bitdb.Close();
    {
        const std::string strFiles = AllFileBytes();
        size_t nPlain = 0;
        // The comparison binds tighter than +=, so each secret found adds 1.
        for (const std::string& secret : vSecrets) nPlain += strFiles.find(secret) != std::string::npos;
        // Checks the premise: if the kill had left no plaintext behind, the search after the
        // reload would succeed without proving anything.
        ASSERT_GT(nPlain, 0u) << "the kill left the unencrypted keys behind";
    }

    int nResult = -1;
    // This load does the outstanding work: it finds the cryptrewrite record, rewrites the file and
    // removes the record, all before any passphrase is given.
    pwallet = Load(&nResult);
    ASSERT_EQ(nResult, LOAD_OK);
    EXPECT_TRUE(pwallet->IsCrypted());
    bitdb.Flush(false);
    const std::string strFiles = AllFileBytes();
    for (const std::string& secret : vSecrets) EXPECT_EQ(strFiles.find(secret), std::string::npos);
    EXPECT_EQ(CountKind(RecordKinds("wallet.dat"), "cryptrewrite"), 0u) << "the rewrite is no longer owed";
    ASSERT_TRUE(pwallet->Unlock(Passphrase("secret")));
    std::vector<std::string> vAfter = Secrets(*pwallet);
    // Looks for each old secret instead of comparing the lists, since the wallet may hold further
    // keys and returns them in key id order.
    for (const std::string& secret : vSecrets)
        EXPECT_NE(std::find(vAfter.begin(), vAfter.end(), secret), vAfter.end()) << "every key unlocks";
}

TEST_F(WalletTest, FailedMasterKeyWritesChangeNothing) {
    mapArgs["-keypool"] = "2";
    std::unique_ptr<CWallet> pwallet = Load();
    FirstRun(*pwallet);
    // Matches the length byte and the kind at the start of a record key, so only master key writes
    // fail and others go through. No split literal is needed here, as m is not a hex digit.
    auto IsMasterKeyRecord = [](const CDataStream& ssKey) {
        return ssKey.size() > 5 && std::string(ssKey.begin(), ssKey.begin() + 5) == "\x04mkey";
    };
    dbTestHooks.failWrite = IsMasterKeyRecord;
    EXPECT_FALSE(pwallet->EncryptWallet(Passphrase("secret")));
    dbTestHooks.failWrite = nullptr;
    EXPECT_FALSE(pwallet->IsCrypted());
    EXPECT_TRUE(pwallet->mapEncryptedMasterKeys.empty());
    auto kinds = RecordKinds("wallet.dat");
    EXPECT_EQ(CountKind(kinds, "ckey"), 0u) << "no key encrypted without its master key";
    EXPECT_EQ(CountKind(kinds, "key"), 3u);

    ASSERT_TRUE(pwallet->EncryptWallet(Passphrase("secret")));
    dbTestHooks.failWrite = IsMasterKeyRecord;
    EXPECT_FALSE(pwallet->ChangeWalletPassphrase(Passphrase("secret"), Passphrase("other")));
    dbTestHooks.failWrite = nullptr;
    // Unlock() returns false on a wallet that is already unlocked, so both checks below need a
    // locked one to say anything about the passphrase.
    pwallet->Lock();
    EXPECT_FALSE(pwallet->Unlock(Passphrase("other")));
    EXPECT_TRUE(pwallet->Unlock(Passphrase("secret"))) << "memory kept the record the file holds";
    pwallet.reset();
    // The reload tests the file's copy of the master key, where the unlock above tested the one in
    // memory.
    pwallet = Load();
    EXPECT_TRUE(pwallet->Unlock(Passphrase("secret")));
}

TEST_F(WalletTest, ShortPassphrasesLiveInLockedMemory) {
    CSecureText str;
    AssignSecurePassphrase(str, "abc", 3);
    const char* pObject = reinterpret_cast<const char*>(&str);
    // Standard strings commonly keep short texts inside the object, where the allocator that locks
    // pages is never called. A data pointer outside the object shows that the three characters
    // were given allocated memory.
    EXPECT_TRUE(str.data() < pObject || str.data() >= pObject + sizeof(str)) << "not in the object's own buffer";
    // A positive count means the page that holds the text is locked at present, which keeps it
    // from being swapped to disk.
    EXPECT_GT(LockedPageManager::Instance().GetPageCount(str.data()), 0);
    EXPECT_EQ(str, CSecureText("abc"));
}

TEST_F(WalletTest, KeyPoolReserveKeepAndReturn) {
    mapArgs["-keypool"] = "0";
    std::unique_ptr<CWallet> pwallet = Load();
    CWallet& wallet = *pwallet;
    LOCK(wallet.cs_wallet);
    EXPECT_TRUE(wallet.NewKeyPool());
    EXPECT_TRUE(wallet.setKeyPool.empty()) << "-keypool=0 writes no keys";
    EXPECT_TRUE(wallet.TopUpKeyPool());
    // A top-up aims at the configured size plus one, here 0 + 1, whereas NewKeyPool() makes
    // exactly the configured number.
    EXPECT_EQ(wallet.setKeyPool.size(), 1u) << "a top-up still leaves one key";
    mapArgs["-keypool"] = "-3";
    wallet.TopUpKeyPool();
    EXPECT_EQ(wallet.setKeyPool.size(), 1u) << "negative counts as 0";

    // An explicit size takes the place of -keypool, which is still -3 at this point: 2 gives three
    // keys.
    wallet.TopUpKeyPool(2);
    ASSERT_EQ(wallet.setKeyPool.size(), 3u);
    wallet.TopUpKeyPool(5);
    EXPECT_EQ(wallet.setKeyPool.size(), 6u) << "a top-up to 5 fills to 5 + 1";
    // A refill asked for millions of keys must not hold up a shutdown.
    fShutdown = true;
    // Returns true although the target was not reached; ending early for a shutdown does not count
    // as a failure.
    EXPECT_TRUE(wallet.TopUpKeyPool(2000000000));
    fShutdown = false;
    EXPECT_EQ(wallet.setKeyPool.size(), 6u) << "a shutdown ends the top-up";
    // So does a termination signal during start-up, which only requests the shutdown.
    fRequestShutdown = true;
    EXPECT_TRUE(wallet.TopUpKeyPool(2000000000));
    EXPECT_EQ(wallet.setKeyPool.size(), 6u) << "a requested shutdown ends the top-up";
    mapArgs["-keypool"] = "2000000000";
    EXPECT_TRUE(wallet.NewKeyPool());
    // The old entries are dropped before the new ones are made, so a new pool cut short at once is
    // left empty, where an interrupted top-up keeps its keys.
    EXPECT_TRUE(wallet.setKeyPool.empty()) << "and a new pool";
    fRequestShutdown = false;
    mapArgs["-keypool"] = "3";
    EXPECT_TRUE(wallet.NewKeyPool());
    wallet.TopUpKeyPool(5);
    EXPECT_EQ(wallet.setKeyPool.size(), 6u);

    // Lowers the target to a single key, so the reservations below do not refill the pool and its
    // size changes only by what is reserved, kept or returned.
    mapArgs["-keypool"] = "0";
    int64_t nFirst, nSecond;
    CKeyPool first, second;
    // Reserving takes the lowest index out of the set but leaves its record in the file.
    // ReturnKey() can therefore put the index back, and KeepKey() is the step that erases the
    // record.
    wallet.ReserveKeyFromKeyPool(nFirst, first);
    wallet.ReserveKeyFromKeyPool(nSecond, second);
    EXPECT_EQ(nFirst, 1);
    EXPECT_EQ(nSecond, 2);
    EXPECT_TRUE(wallet.HaveKey(first.vchPubKey.GetID()));
    wallet.ReturnKey(nFirst);
    int64_t nAgain;
    CKeyPool again;
    wallet.ReserveKeyFromKeyPool(nAgain, again);
    EXPECT_EQ(nAgain, 1);
    EXPECT_EQ(again.vchPubKey, first.vchPubKey);
    wallet.KeepKey(nAgain);
    CKeyPool gone;
    EXPECT_FALSE(CWalletDB("wallet.dat").ReadPool(1, gone)) << "a kept key's record is erased";
    wallet.ReturnKey(nSecond);

    std::set<CKeyID> setReserve;
    wallet.GetAllReserveKeys(setReserve);
    EXPECT_EQ(setReserve.size(), wallet.setKeyPool.size());

    {
        // Holds at most one reservation, so asking twice gives the same key. The destructor
        // returns the key unless KeepKey() was called, which spares the pool when a caller gives
        // up halfway.
        CReserveKey reserve(&wallet);
        CPubKey pubkey, pubkey2;
        ASSERT_TRUE(reserve.GetReservedKey(pubkey));
        ASSERT_TRUE(reserve.GetReservedKey(pubkey2));
        EXPECT_EQ(pubkey, pubkey2) << "one reservation";
        EXPECT_EQ(wallet.setKeyPool.count(2), 0u);
    }
    EXPECT_EQ(wallet.setKeyPool.count(2), 1u) << "destroyed unkept: returned";
    {
        CReserveKey reserve(&wallet);
        CPubKey pubkey;
        ASSERT_TRUE(reserve.GetReservedKey(pubkey));
        reserve.KeepKey();
    }
    EXPECT_EQ(wallet.setKeyPool.count(2), 0u);

    // A bad pool record: the reservation throws and the index stays out.
    {
        CWalletDB db("wallet.dat");
        CKeyPool bogus;
        CKey foreign;
        foreign.MakeNewKey(true);
        // A valid public key whose private key the wallet does not have, so the record reads well
        // but must not be handed out.
        bogus.vchPubKey = foreign.GetPubKey();
        db.WritePool(*wallet.setKeyPool.begin(), bogus);
    }
    int64_t nBad;
    CKeyPool bad;
    // Noted before the call, since the reservation removes the index before it checks the key.
    // Here it is 3, as 1 and 2 were kept above.
    int64_t nLowest = *wallet.setKeyPool.begin();
    EXPECT_THROW(wallet.ReserveKeyFromKeyPool(nBad, bad), std::runtime_error);
    EXPECT_EQ(wallet.setKeyPool.count(nLowest), 0u);
}

// The top-up of an unlock fills a large pool a slice at a time: a caller that wants the
// wallet's lock gets it while the pool fills, and a reservation meanwhile takes a key from
// what is there instead of filling the rest itself; a lock in the middle ends the fill.
TEST_F(WalletTest, AnUnlocksTopUpFillsThePoolInSlices) {
    mapArgs["-keypool"] = "2";
    std::unique_ptr<CWallet> pwallet = Load();
    FirstRun(*pwallet);
    CWallet& wallet = *pwallet;
    ASSERT_TRUE(wallet.EncryptWallet(Passphrase("pass")));
    ASSERT_TRUE(wallet.Unlock(Passphrase("pass")));
    // Raised only after the unlock, so the pool is still small and the target becomes 401.
    mapArgs["-keypool"] = "400";

    // Stands in for the top-up thread of an unlock by holding its counter up for a scope.
    // TopUpKeyPool() goes by that counter when it decides whether to leave the filling to the
    // thread.
    struct Running {
        Running() { nKeyPoolTopUpsRunning++; }
        ~Running() { nKeyPoolTopUpsRunning--; }
    };
    {
        Running running;
        LOCK(wallet.cs_wallet);
        const size_t nBefore = wallet.setKeyPool.size();
        ASSERT_GT(nBefore, 0u);
        // Without the running counter this call would make all the missing keys under the lock, up
        // to 401.
        EXPECT_TRUE(wallet.TopUpKeyPool());
        EXPECT_EQ(wallet.setKeyPool.size(), nBefore) << "a pool with keys is left to the unlock's thread";
        int64_t nIndex;
        CKeyPool keypool;
        wallet.ReserveKeyFromKeyPool(nIndex, keypool);
        EXPECT_NE(nIndex, -1);
        EXPECT_EQ(wallet.setKeyPool.size(), nBefore - 1);
        wallet.KeepKey(nIndex);
        // Each round keeps its key, so the pool shrinks by one and the loop ends; a refill by the
        // reservation would keep it going.
        while (!wallet.setKeyPool.empty()) {
            wallet.ReserveKeyFromKeyPool(nIndex, keypool);
            wallet.KeepKey(nIndex);
        }
        ASSERT_TRUE(wallet.setKeyPool.empty());
        EXPECT_TRUE(wallet.TopUpKeyPool());
        EXPECT_EQ(wallet.setKeyPool.size(), 1u) << "an empty pool gets the one key a caller needs";
        EXPECT_TRUE(wallet.TopUpKeyPool(5));
        EXPECT_EQ(wallet.setKeyPool.size(), 6u) << "an asked-for size is filled at once";
    }

    // Another thread takes the lock between slices and sees the pool part-filled.
    std::set<size_t> setSeen;
    // Atomic because the loop below polls it while the thread runs. fFilled can be a plain bool:
    // it is written before this flag is set and read only after the join.
    std::atomic<bool> fDone{false};
    bool fFilled = false;
    std::thread topup([&] {
        Running running;
        fFilled = wallet.TopUpKeyPoolInSlices();
        fDone = true;
    });
    while (!fDone) {
        {
            // The inner braces release the lock before the sleep; if it were held throughout, the
            // filling thread would get no further.
            LOCK(wallet.cs_wallet);
            setSeen.insert(wallet.setKeyPool.size());
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    topup.join();
    EXPECT_TRUE(fFilled);
    EXPECT_EQ(wallet.setKeyPool.size(), 401u);
    EXPECT_TRUE(std::any_of(setSeen.begin(), setSeen.end(), [](size_t n) { return n > 6 && n < 401; }))
        << "the lock was taken only before or after the whole fill";

    // The start-up's top-up: none for a full pool, a counted thread for a short one.
    StartKeyPoolTopUp(wallet);
    EXPECT_EQ(nKeyPoolTopUpsRunning.load(), 0) << "a full pool starts no thread";
    // The target is 500 and the pool holds 401, so 99 keys are missing. With 500 configured the
    // target is 501, exactly 100 are missing, and that is enough to start a thread.
    mapArgs["-keypool"] = "499";
    StartKeyPoolTopUp(wallet);
    EXPECT_EQ(nKeyPoolTopUpsRunning.load(), 0) << "a pool short by less than a slice starts no thread";
    mapArgs["-keypool"] = "500";
    StartKeyPoolTopUp(wallet);
    // Called without the wallet's lock, which the top-up needs for its slices; waiting while
    // holding it could block both sides.
    WaitForKeyPoolTopUps();
    {
        LOCK(wallet.cs_wallet);
        EXPECT_EQ(wallet.setKeyPool.size(), 501u) << "the wait returned before the top-up ended";
    }

    // A lock in the middle ends the fill with the keys made so far.
    mapArgs["-keypool"] = "2000";
    std::thread locked([&] {
        Running running;
        fFilled = wallet.TopUpKeyPoolInSlices();
    });
    // Locked between two slices, under the wallet's lock: a lock inside a slice (the relock
    // timer takes only the key store's lock) fails the key being made, which the node's top-up
    // thread catches and this one would not.
    while (true) {
        // Taken anew in each round, so the filling thread can get in between. More than 501 keys
        // means that it has added some, and the lock then falls in the middle of its work.
        LOCK(wallet.cs_wallet);
        if (wallet.setKeyPool.size() > 501) {
            wallet.Lock();
            break;
        }
    }
    // Joined before this thread takes the lock again, because the filler may need it once more to
    // notice that the wallet is locked.
    locked.join();
    EXPECT_FALSE(fFilled);
    LOCK(wallet.cs_wallet);
    EXPECT_GT(wallet.setKeyPool.size(), 501u);
    EXPECT_LT(wallet.setKeyPool.size(), 2001u);
    StartKeyPoolTopUp(wallet);
    EXPECT_EQ(nKeyPoolTopUpsRunning.load(), 0) << "a locked wallet starts no thread";
}

// The oldest pool key's time is the lowest pool record's, after a reload, a keep and a new
// pool alike; a full pool answers without reading its records again.
TEST_F(WalletTest, OldestKeyPoolTimeIsTheLowestRecordsTime) {
    mapArgs["-keypool"] = "3";
    // Reads the record from the file through a fresh handle, which gives a value independent of
    // the times the wallet keeps in memory.
    auto lowestRecordTime = [](CWallet& wallet) {
        CKeyPool keypool;
        EXPECT_TRUE(CWalletDB("wallet.dat").ReadPool(*wallet.setKeyPool.begin(), keypool));
        return keypool.nPoolTime;
    };
    {
        SetMockTime(1700000000);
        std::unique_ptr<CWallet> pwallet = Load();
        FirstRun(*pwallet);
        SetMockTime(0);
    }
    // The clock is 1000 seconds later than when the pool was written, so a key added now can be
    // told from the loaded ones by its time.
    SetMockTime(1700001000);
    std::unique_ptr<CWallet> pwallet = Load();
    CWallet& wallet = *pwallet;
    LOCK(wallet.cs_wallet);
    EXPECT_EQ(wallet.GetOldestKeyPoolTime(), 1700000000) << "the top-up adds at the end";
    const size_t nPoolSize = wallet.setKeyPool.size();
    // The first run left three keys; the query above topped the pool up to 3 + 1. The added key
    // has the highest index, so the lowest still carries the old time.
    EXPECT_EQ(nPoolSize, 4u);
    EXPECT_EQ(wallet.GetOldestKeyPoolTime(), lowestRecordTime(wallet));
    EXPECT_EQ(wallet.setKeyPool.size(), nPoolSize) << "the pool was full: nothing reserved, nothing added";

    // The loaded times are what counts: a record changed behind the wallet's back is not read.
    {
        CKeyPool changed;
        ASSERT_TRUE(CWalletDB("wallet.dat").ReadPool(*wallet.setKeyPool.begin(), changed));
        changed.nPoolTime = 1;
        CWalletDB("wallet.dat").WritePool(*wallet.setKeyPool.begin(), changed);
    }
    EXPECT_EQ(wallet.GetOldestKeyPoolTime(), 1700000000);

    // Keeping every loaded key leaves only keys written now: their time is reported.
    CPubKey key;
    // Each call takes the lowest key and lets the pool refill behind it, so after as many calls as
    // there were entries none of the earlier ones is left.
    for (size_t i = 0; i < nPoolSize; i++) ASSERT_TRUE(wallet.GetKeyFromPool(key, false));
    EXPECT_EQ(wallet.GetOldestKeyPoolTime(), 1700001000);
    EXPECT_EQ(wallet.GetOldestKeyPoolTime(), lowestRecordTime(wallet));

    SetMockTime(1700002000);
    ASSERT_TRUE(wallet.NewKeyPool());
    EXPECT_EQ(wallet.GetOldestKeyPoolTime(), 1700002000) << "a new pool replaces the records of the same indices";
    EXPECT_EQ(wallet.GetOldestKeyPoolTime(), lowestRecordTime(wallet));
    // The mock clock belongs to the process and this fixture's tear-down does not reset it, so it
    // must not be left set for later tests.
    SetMockTime(0);
}

TEST_F(WalletTest, LockedWalletFallsBackToTheDefaultKey) {
    mapArgs["-keypool"] = "1";
    std::unique_ptr<CWallet> pwallet = Load();
    FirstRun(*pwallet);
    CWallet& wallet = *pwallet;
    ASSERT_TRUE(wallet.EncryptWallet(Passphrase("pw")));
    LOCK(wallet.cs_wallet);
    CPubKey key;
    // The pool made by the encryption can still be used while locked, because handing out a key
    // needs only its public half; it is making new keys that needs the passphrase.
    ASSERT_TRUE(wallet.GetKeyFromPool(key, false)) << "the pool's one key";
    EXPECT_TRUE(wallet.setKeyPool.empty());
    EXPECT_FALSE(wallet.GetKeyFromPool(key, false)) << "locked, empty pool, no reuse";
    // The last argument permits reuse: the default key comes back instead of a failure.
    ASSERT_TRUE(wallet.GetKeyFromPool(key, true));
    EXPECT_EQ(key, wallet.vchDefaultPubKey);
    int64_t nNow = GetTime();
    // With no pool key to take a time from, the current time is reported. nNow was read earlier,
    // so the comparison holds even if the second changes in between.
    EXPECT_GE(wallet.GetOldestKeyPoolTime(), nNow);
    // A reservation has no reuse flag: on an empty locked pool it falls back to the default key by
    // itself and only logs a warning.
    CReserveKey reserve(&wallet);
    std::string strLog = CaptureLog([&] { EXPECT_TRUE(reserve.GetReservedKey(key)); });
    EXPECT_NE(strLog.find("Warning: Using default key instead of a new key, top up your keypool!"), std::string::npos);
}

TEST_F(WalletTest, AddressBookSignalsEveryChange) {
    std::unique_ptr<CWallet> pwallet = Load();
    CWallet& wallet = *pwallet;
    LOCK(wallet.cs_wallet);
    CPubKey mine = wallet.GenerateNewKey();
    CKey foreignKey;
    foreignKey.MakeNewKey(true);
    const CDestination foreign = foreignKey.GetPubKey().GetID();
    struct Event { std::string label; bool fMine; ChangeType status; };
    std::vector<Event> events;
    wallet.NotifyAddressBookChanged.connect(
        [&](CWallet*, const CDestination&, const std::string& label, bool fMine, ChangeType status) {
            events.push_back(Event{label, fMine, status});
        });
    EXPECT_TRUE(wallet.SetAddressBookName(mine.GetID(), "me"));
    // The same label once more: the signal is still sent, as an update, because the status depends
    // on whether an entry existed and not on whether the text changed.
    EXPECT_TRUE(wallet.SetAddressBookName(mine.GetID(), "me"));
    EXPECT_TRUE(wallet.SetAddressBookName(foreign, "them"));
    EXPECT_TRUE(wallet.DelAddressBookName(foreign));
    EXPECT_TRUE(wallet.DelAddressBookName(foreign)) << "a missing entry still erases its record";
    ASSERT_EQ(events.size(), 5u);
    EXPECT_EQ(events[0].status, CT_NEW);
    EXPECT_TRUE(events[0].fMine);
    EXPECT_EQ(events[1].status, CT_UPDATED);
    EXPECT_EQ(events[2].status, CT_NEW);
    EXPECT_FALSE(events[2].fMine);
    EXPECT_EQ(events[3].status, CT_DELETED);
    EXPECT_EQ(events[3].label, "");
    EXPECT_EQ(events[4].status, CT_DELETED);

    auto records = RawRecordMap("wallet.dat");
    // The record key is the kind followed by the address in text form, serialised just as the
    // database stores it, so its hex can be looked up directly among the raw records.
    const std::string strMineKey = SerialHex(std::make_pair(std::string("name"), CCaldrixAddress(mine.GetID()).ToString()));
    EXPECT_EQ(records[strMineKey], SerialHex(std::string("me")));
    // Uses count() because operator[] would insert an empty entry for the missing key.
    EXPECT_EQ(records.count(SerialHex(std::make_pair(std::string("name"), CCaldrixAddress(foreign).ToString()))), 0u);
}
