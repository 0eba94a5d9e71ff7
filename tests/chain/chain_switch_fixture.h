// Fixture for tests that grow the block index and switch the best chain through
// CBlock::AddToBlockIndex and CBlock::SetBestChain on an installed test-network chain.
// It registers a wallet that records what the chain tells it (and what the index database
// had committed at that moment), and restores every global the switch touches: the entries
// the test added, setStakeSeen, nBestInvalidTrust, nTransactionsUpdated, the warning text,
// -blocknotify, mock time and the memory pool.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "chain/bestchain.h"
#include "chain/blockindex.h"
#include "chain/chainstate.h"
#include "chain/mempool.h"
#include "chain/txdb.h"
#include "chain/walletregistry.h"
#include "common/chain_fixture.h"
#include "support/logging.h"
#include "support/options.h"
#include "support/random.h"
#include "support/timedata.h"
#include "wallet/wallet.h"

// A wallet that only records the chain's calls.
class RecordingWallet : public CWallet {
public:
    struct Offer {
        uint256 hashTx;
        uint256 hashBlock;
        // The best-chain hash a fresh index object read during the call: what was committed.
        uint256 hashCommittedBest;
    };
    std::vector<Offer> vOffers;
    std::vector<uint256> vBestChainTips;  // first locator hash of each SetBestChain
    std::vector<uint256> vUpdated;

    bool AddToWalletIfInvolvingMe(const CTransaction& tx, const CBlock* pblock, bool, bool) override {
        Offer offer;
        offer.hashTx = tx.GetHash();
        offer.hashBlock = pblock ? pblock->GetHash() : uint256();
        CTxDB("r").ReadHashBestChain(offer.hashCommittedBest);
        vOffers.push_back(offer);
        return false;
    }
    void SetBestChain(const CBlockLocator& loc) override {
        vBestChainTips.push_back(loc.vHave.empty() ? uint256() : loc.vHave.front());
    }
    void UpdatedTransaction(const uint256& hashTx) override { vUpdated.push_back(hashTx); }

    // With fSpendsEverything the wallet counts as having spent coins in every transaction,
    // so the transactions of disconnected blocks reach DisableTransaction, which records
    // each one and whether the pool held it at that moment.
    bool fSpendsEverything = false;
    std::vector<std::pair<uint256, bool>> vDisabled;
    int64_t GetDebit(const CTransaction& tx) const override { return fSpendsEverything ? 1 : CWallet::GetDebit(tx); }
    void DisableTransaction(const CTransaction& tx) override {
        vDisabled.emplace_back(tx.GetHash(), mempool.exists(tx.GetHash()));
    }
};

class ChainSwitchTest : public ::testing::Test {
protected:
    void SetUp() override {
        testnet.reset(new TestNetScope());
        nBestInvalidTrustSaved = nBestInvalidTrust;
        nTransactionsUpdatedSaved = nTransactionsUpdated;
        setStakeSeenSaved = setStakeSeen;
        strMiscWarningSaved = GetMiscWarning();
        fHadBlockNotify = mapArgs.count("-blocknotify") > 0;
        if (fHadBlockNotify) strBlockNotifySaved = mapArgs["-blocknotify"];
        RegisterWallet(&wallet);
    }

    void TearDown() override {
        UnregisterWallet(&wallet);
        SetMockTime(0);
        {
            LOCK(cs_main);
            // Entries added by the test belong to mapBlockIndex; the installed chain frees
            // only its own, so free the others before it clears the map.
            for (auto it = mapBlockIndex.begin(); it != mapBlockIndex.end();) {
                if (setInstalled.count(it->first)) {
                    ++it;
                    continue;
                }
                delete it->second;
                it = mapBlockIndex.erase(it);
            }
            setStakeSeen = setStakeSeenSaved;
            nBestInvalidTrust = nBestInvalidTrustSaved;
            nTransactionsUpdated = nTransactionsUpdatedSaved;
        }
        mempool.clear();
        SetMiscWarning(strMiscWarningSaved);
        if (fHadBlockNotify)
            mapArgs["-blocknotify"] = strBlockNotifySaved;
        else
            mapArgs.erase("-blocknotify");
        chain.reset();
        testnet.reset();
    }

    // Installs the cached mined chain of nBlocks blocks up to nTipHeight.
    void Install(int nTipHeight, int nBlocks = MinedChain::kDefaultBlocks) {
        chain.reset(new InstalledChain(MinedChain::Get(nBlocks, MinedChain::kDefaultSpacing), nTipHeight));
        setInstalled.clear();
        for (const auto& item : mapBlockIndex) setInstalled.insert(item.first);
    }

    // A proof-of-work block on pindexPrev paying a fresh key, with vtxExtra after the
    // coinbase; another nVersion is mined again under that version.
    static CBlock Mine(const CBlockIndex* pindexPrev, const std::vector<CTransaction>& vtxExtra = {},
                       int nVersion = CBlock::CURRENT_VERSION) {
        CKey key;
        key.MakeNewKey(true);
        CBlock block = MinedChain::MineBlock(pindexPrev, key, vtxExtra, 0, MinedChain::kDefaultSpacing);
        if (nVersion != block.nVersion) {
            block.nVersion = nVersion;
            SolveProofOfWork(block);
        }
        return block;
    }

    // Writes block to the block files and indexes it; returns its entry (null when it
    // did not enter the index) and reports AddToBlockIndex's result in *pfResult.
    static CBlockIndex* Add(const CBlock& blockIn, bool* pfResult = nullptr) {
        LOCK(cs_main);
        CBlock block = blockIn;
        unsigned int nFile = 0, nBlockPos = 0;
        EXPECT_TRUE(block.WriteToDisk(nFile, nBlockPos));
        const bool fResult = block.AddToBlockIndex(nFile, nBlockPos, block.GetHash());
        if (pfResult) *pfResult = fResult;
        const auto mi = mapBlockIndex.find(block.GetHash());
        return mi == mapBlockIndex.end() ? nullptr : mi->second;
    }

    // A signed transaction spending an output that no block holds: a block carrying it
    // passes the context-free checks but cannot connect.
    static CTransaction PhantomSpend(uint32_t nTime) {
        CKey key;
        key.MakeNewKey(true);
        CTransaction txPhantom;
        txPhantom.nTime = nTime;
        txPhantom.vin.push_back(CTxIn(GetRandHash(), 0));
        txPhantom.vout.push_back(CTxOut(50 * 100000000LL, PayToKeyHash(key)));
        return MakeSignedSpend(txPhantom, 0, key, {CTxOut(49 * 100000000LL, PayToKeyHash(key))}, nTime);
    }

    static uint256 CommittedBest() {
        uint256 hash;
        CTxDB("r").ReadHashBestChain(hash);
        return hash;
    }

    static bool HasTxIndex(const uint256& hashTx) {
        CTxIndex txindex;
        return CTxDB("r").ReadTxIndex(hashTx, txindex);
    }

    // Makes the node count as caught up: the clock stands just after block time nTime.
    static void ClockAfter(uint32_t nTime) { SetMockTime((int64_t)nTime + 60); }

    std::unique_ptr<TestNetScope> testnet;
    std::unique_ptr<InstalledChain> chain;
    RecordingWallet wallet;

private:
    std::set<uint256> setInstalled;
    uint256 nBestInvalidTrustSaved;
    unsigned int nTransactionsUpdatedSaved = 0;
    std::set<std::pair<COutPoint, unsigned int>> setStakeSeenSaved;
    std::string strMiscWarningSaved;
    bool fHadBlockNotify = false;
    std::string strBlockNotifySaved;
};
