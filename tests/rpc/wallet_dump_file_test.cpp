// Where dumpwallet puts its file, which file names the file commands refuse, how far back
// importwallet rescans and which birth times it stores, and what importprivkey leaves when
// the wallet refuses the key.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include <boost/filesystem.hpp>

#include "chain/chainstate.h"
#include "common/chain_fixture.h"
#include "crypto/base58.h"
#include "rpc/table.h"
#include "rpc/wallet_dump_cmds.h"
#include "wallet/wallet.h"
#include "wallet/wallet_fixture.h"
#include "wallet_rpc_fixture.h"

using namespace wallet_rpc_test;

namespace {

std::string ReadWhole(const boost::filesystem::path& path) {
    std::ifstream f(path.string());
    std::stringstream ss;
    ss << f.rdbuf();
    return ss.str();
}

size_t EntriesIn(const boost::filesystem::path& dir) {
    size_t n = 0;
    for (boost::filesystem::directory_iterator it(dir), end; it != end; ++it) n++;
    return n;
}

bool IsWholeDump(const std::string& str) {
    return str.rfind("# Wallet dump created by mosVantrel ", 0) == 0 && str.size() > 15 &&
           str.compare(str.size() - 15, 15, "\n# End of dump\n") == 0;
}

}  // namespace

// A directory that cannot take the temporary file beside the target: the target is written
// in place instead of the command failing.
TEST_F(WalletCommandsTest, DumpIsWrittenInPlaceWhereNoTemporaryFileFits) {
    const boost::filesystem::path dirDumps = DataPath("dumps");
    boost::filesystem::create_directories(dirDumps);

    // A name of 250 bytes: the temporary file's suffix would pass the file-name limit.
    const boost::filesystem::path target = dirDumps / std::string(250, 'd');
    std::ofstream(target.string()) << "an older dump that is longer than nothing";
    EXPECT_EQ(Call("dumpwallet", {target.string()}), Value());
    EXPECT_TRUE(IsWholeDump(ReadWhole(target)));
    EXPECT_EQ(EntriesIn(dirDumps), 1u);

    // The same for a name that does not exist yet: it is created.
    boost::filesystem::remove(target);
    EXPECT_EQ(Call("dumpwallet", {target.string()}), Value());
    EXPECT_TRUE(IsWholeDump(ReadWhole(target)));
    EXPECT_EQ(EntriesIn(dirDumps), 1u);

    // A directory without write permission and a writable target in it (a superuser
    // writes anywhere, so this part needs an ordinary user).
    if (geteuid() != 0) {
        const boost::filesystem::path dirLocked = DataPath("locked");
        boost::filesystem::create_directories(dirLocked);
        const boost::filesystem::path inLocked = dirLocked / "dump.txt";
        std::ofstream(inLocked.string()) << "old";
        ASSERT_EQ(chmod(dirLocked.string().c_str(), 0500), 0);
        const std::pair<int, std::string> err = ErrorOf("dumpwallet", {inLocked.string()});
        chmod(dirLocked.string().c_str(), 0700);
        EXPECT_EQ(err.first, 0) << err.second;
        EXPECT_TRUE(IsWholeDump(ReadWhole(inLocked)));
        EXPECT_EQ(EntriesIn(dirLocked), 1u);
    }

    // A directory that does not exist still refuses.
    EXPECT_EQ(ErrorOf("dumpwallet", {(dirDumps / "missing" / "x").string()}),
              std::make_pair(-8, std::string("Cannot open wallet dump file")));
}

// The system ends a file name at its first zero byte: a name holding one would reach
// another file ("keys\0.txt" wrote the keys into "keys"), so it is refused, and nothing is
// written or read under the shorter name.
TEST_F(WalletCommandsTest, FileNamesWithAZeroByteAreRefused) {
    const boost::filesystem::path dir = DataPath("zero");
    boost::filesystem::create_directories(dir);
    const std::string strName = (dir / "keys").string() + std::string("\0.txt", 5);
    const std::pair<int, std::string> refusals[] = {
        ErrorOf("dumpwallet", {strName}),
        ErrorOf("backupwallet", {strName}),
    };
    EXPECT_EQ(refusals[0], std::make_pair(-8, std::string("Cannot open wallet dump file: a file name cannot hold a zero byte")));
    EXPECT_EQ(refusals[1], std::make_pair(-4, std::string("Error: Wallet backup failed! A file name cannot hold a zero byte.")));
    EXPECT_EQ(EntriesIn(dir), 0u);

    // A dump under the shorter name is not read for the longer one.
    EXPECT_EQ(Call("dumpwallet", {(dir / "keys").string()}), Value());
    EXPECT_EQ(ErrorOf("importwallet", {strName}),
              std::make_pair(-8, std::string("Cannot open wallet dump file: a file name cannot hold a zero byte")));
}

// A new key that a locked wallet cannot take leaves no label behind: the address was written
// into the address book as somebody else's, before the key was refused.
TEST_F(WalletCommandsTest, AKeyALockedWalletRefusesLeavesNoLabel) {
    EncryptAndLock();
    CKey key;
    key.MakeNewKey(true);
    bool fCompressed;
    const CSecret secret = key.GetSecret(fCompressed);
    const std::string strSecret = CCaldrixSecret(secret, fCompressed).ToString();
    const CKeyID keyID = key.GetPubKey().GetID();

    EXPECT_EQ(ErrorOf("importprivkey", {strSecret, std::string("imported")}),
              std::make_pair(-4, std::string("Error adding key to wallet")));
    {
        LOCK(wallet->cs_wallet);
        EXPECT_EQ(wallet->mapAddressBook.count(keyID), 0u);
        EXPECT_FALSE(wallet->HaveKey(keyID));
    }

    // Unlocked, the same import adds the key with its label, as the wallet's own.
    CSecureText passphrase;
    AssignSecurePassphrase(passphrase, "pw", 2);
    ASSERT_TRUE(wallet->Unlock(passphrase));
    EXPECT_EQ(Call("importprivkey", {strSecret, std::string("imported")}), Value());
    LOCK(wallet->cs_wallet);
    ASSERT_EQ(wallet->mapAddressBook.count(keyID), 1u);
    EXPECT_EQ(wallet->mapAddressBook[keyID], "imported");
    EXPECT_TRUE(IsMine(*wallet, CDestination(keyID)));
}

namespace {

// A wallet beside a chain whose blocks are an hour apart, so that the two hours importwallet
// looks back before its oldest key span two blocks.
class ImportRescanTest : public WalletDirTest {
protected:
    void SetUp() override {
        WalletDirTest::SetUp();
        MinedChain::Get(12, 3600);
        testnet.reset(new TestNetScope());
        chain.reset(new InstalledChain(MinedChain::Get(12, 3600)));
        wallet.reset(new CWallet("wallet.dat"));
        bool fFirstRun;
        ASSERT_EQ(wallet->LoadWallet(fFirstRun), LOAD_OK);
        pwalletMain = wallet.get();
    }
    void TearDown() override {
        pwalletMain = nullptr;
        wallet.reset();
        bitdb.Close();
        chain.reset();
        testnet.reset();
        WalletDirTest::TearDown();
    }

    // Imports a dump holding the key of coinbase h with the time of block hTime.
    void ImportKeyOf(int h, int hTime) {
        const CKey& key = chain->Mined().Key(h);
        bool fCompressed;
        const CSecret secret = key.GetSecret(fCompressed);
        const std::string strFile = DataPath("import.txt").string();
        std::ofstream(strFile) << CCaldrixSecret(secret, fCompressed).ToString() << " "
                               << EncodeDumpTime(chain->Index(hTime)->BlockTime()) << " label=\n";
        EXPECT_EQ(Call("importwallet", {strFile}), Value());
    }
    bool HasCoinbase(int h) {
        LOCK(wallet->cs_wallet);
        return wallet->mapWallet.count(chain->Mined().Coinbase(h).GetHash()) > 0;
    }

    std::unique_ptr<TestNetScope> testnet;
    std::unique_ptr<InstalledChain> chain;
    std::unique_ptr<CWallet> wallet;
};

}  // namespace

TEST_F(ImportRescanTest, RescanStartsTwoHoursBeforeTheOldestKey) {
    // The wallet's first key is old (as after an importprivkey), so the block scan itself
    // skips nothing: only the start importwallet picks limits it.
    wallet->nEarliestKeyTime = 1;
    // A key dated at block 9: the rescan starts at block 7 (9's time less two hours) and
    // misses the key's coin in block 6.
    ImportKeyOf(6, 9);
    EXPECT_FALSE(HasCoinbase(6));
    // A key dated at block 5 starts at block 3, exactly two hours before it: its coin in
    // block 3 is found, and so is the coin of block 6.
    ImportKeyOf(3, 5);
    EXPECT_TRUE(HasCoinbase(3));
    EXPECT_TRUE(HasCoinbase(6));
}

TEST_F(ImportRescanTest, TheDumpsBirthTimesAreStoredWithTheKeys) {
    // The wallet's own keys are newer than the chain; the imported key is born at block 5.
    ImportKeyOf(3, 5);
    const CKeyID keyID = chain->Mined().Key(3).GetPubKey().GetID();
    const int64_t nBirth = chain->Index(5)->BlockTime();
    // As the next start reads the file: the birth time comes back with the key, and the
    // rescans of that wallet skip nothing from two hours before it on.
    pwalletMain = nullptr;
    wallet.reset(new CWallet("wallet.dat"));
    bool fFirstRun;
    ASSERT_EQ(wallet->LoadWallet(fFirstRun), LOAD_OK);
    pwalletMain = wallet.get();
    LOCK(wallet->cs_wallet);
    ASSERT_TRUE(wallet->HaveKey(keyID));
    EXPECT_EQ(wallet->mapKeyMeta[keyID].nKeyCreateTime, nBirth);
    EXPECT_EQ(wallet->nEarliestKeyTime, nBirth);
}
