// Where loading the main wallet starts its rescan: the newest block of the wallet's stored
// locator that is on the main chain, or the genesis block when none is.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "chain/chainstate.h"
#include "chain/walletregistry.h"
#include "common/chain_fixture.h"
#include "common/log_capture.h"
#include "node/init.h"
#include "primitives/block.h"
#include "support/options.h"
#include "wallet/db.h"
#include "wallet/wallet.h"
#include "wallet/walletdb.h"

namespace {

class RescanStartTest : public ::testing::Test {
protected:
    void SetUp() override {
        bitdb.Close();
        dir.reset(new PrivateDataDir("mosvantrel-rescan"));
        argsSaved = mapArgs;
        mapArgs.erase("-rescan");
        mapArgs["-flushwallet"] = "0";  // no flush thread under the test's feet
        startupSaved = startupState;
        MinedChain::Get();
        testnet.reset(new TestNetScope());
        chain.reset(new InstalledChain(MinedChain::Get()));
        startupState.strWalletFileName = "wallet.dat";
        startupState.strDataDir = GetDataDir().string();
        startupState.strErrors.clear();
    }
    void TearDown() override {
        if (pwalletMain) {
            UnregisterWallet(pwalletMain);
            delete pwalletMain;
            pwalletMain = nullptr;
        }
        bitdb.Close();
        chain.reset();
        testnet.reset();
        startupState = startupSaved;
        mapArgs = argsSaved;
        dir.reset();
    }

    // Loads a wallet file that holds only the given locator and returns the load's log.
    std::string LoadWithLocator(const std::vector<uint256>& vHave) {
        {
            CWalletDB walletdb(std::string("wallet.dat"), "cr+");
            EXPECT_TRUE(walletdb.WriteBestBlock(CBlockLocator(vHave)));
        }
        bool fLoaded = false;
        const std::string strLog = CaptureLog([&] { fLoaded = LoadMainWallet(); });
        EXPECT_TRUE(fLoaded) << strLog;
        return strLog;
    }

    std::unique_ptr<PrivateDataDir> dir;
    std::unique_ptr<TestNetScope> testnet;
    std::unique_ptr<InstalledChain> chain;
    std::map<std::string, std::string> argsSaved;
    StartupState startupSaved;
};

}  // namespace

TEST_F(RescanStartTest, TheLocatorsNewestMainChainBlock) {
    // An unknown hash first (a block this node never saw), then block 8 and block 3.
    const std::string strLog = LoadWithLocator(
        {uint256(12345), chain->Index(8)->GetBlockHash(), chain->Index(3)->GetBlockHash()});
    EXPECT_NE(strLog.find("Rescanning last 4 blocks (from block 8)...\n"), std::string::npos) << strLog;
}

TEST_F(RescanStartTest, GenesisWhenNoLocatorBlockIsOnTheMainChain) {
    const std::string strLog = LoadWithLocator({uint256(12345), uint256(67890)});
    EXPECT_NE(strLog.find("Rescanning last 12 blocks (from block 0)...\n"), std::string::npos) << strLog;
}

TEST_F(RescanStartTest, ALocatorBlockOnAnAbandonedBranchIsPassedOver) {
    // The wallet last followed a block 9 that a reorganisation left beside the main chain:
    // the index still holds it, but the main chain's blocks after 8 may pay the wallet.
    CBlockIndex* pindexSide = new CBlockIndex();
    const uint256 hashSide(54321);
    {
        LOCK(cs_main);
        pindexSide->phashBlock = &mapBlockIndex.insert(std::make_pair(hashSide, pindexSide)).first->first;
    }
    pindexSide->pprev = chain->Index(8);
    pindexSide->nHeight = 9;
    pindexSide->nChainTrust = chain->Index(9)->nChainTrust;
    const std::string strLog =
        LoadWithLocator({hashSide, chain->Index(8)->GetBlockHash(), chain->Index(3)->GetBlockHash()});
    {
        LOCK(cs_main);
        mapBlockIndex.erase(hashSide);
    }
    delete pindexSide;
    EXPECT_NE(strLog.find("Rescanning last 4 blocks (from block 8)...\n"), std::string::npos) << strLog;
}
