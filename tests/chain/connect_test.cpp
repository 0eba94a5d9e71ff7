// Connecting and disconnecting blocks on top of the shared test-network chain: reward
// bounds, mint and money supply, spent markers in the transaction index, the signature-
// operation limit with redeem scripts, overwriting older transactions, and the wallet
// notifications that the best-chain code defers until its commit.
#include "chain/connect.h"

#include <gtest/gtest.h>

#include <dlfcn.h>
#include <pthread.h>

#include <atomic>
#include <cerrno>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "chain/blockcheck.h"
#include "chain/chainstate.h"
#include "chain/checkqueue.h"
#include "chain/reward.h"
#include "chain/targets.h"
#include "chain/txcheck.h"
#include "chain/txdb.h"
#include "chain/txinputs.h"
#include "chain/walletregistry.h"
#include "common/chain_fixture.h"
#include "crypto/key.h"
#include "crypto/script.h"
#include "crypto/sighash.h"
#include "crypto/standard.h"
#include "primitives/block.h"
#include "primitives/transaction.h"
#include "support/bignum.h"
#include "support/hash.h"
#include "support/serialize.h"
#include "support/version.h"
#include "wallet/wallet.h"

namespace {

// While set, this binary's threads fail to start, as on a system out of memory or threads.
std::atomic<bool> fRefuseThreads{false};

}  // namespace

extern "C" int pthread_create(pthread_t* thread, const pthread_attr_t* attr, void* (*start)(void*),
                              void* arg) noexcept {
    using Create = int (*)(pthread_t*, const pthread_attr_t*, void* (*)(void*), void*);
    static const Create real = reinterpret_cast<Create>(dlsym(RTLD_NEXT, "pthread_create"));
    if (fRefuseThreads) return EAGAIN;
    return real(thread, attr, start, arg);
}

namespace {

const int64_t kCoin = 100000000;
const int64_t kFee = 1000000;

// Reads stored block index records, which the index offers no public reader for.
class IndexReader : public CTxDB {
public:
    IndexReader() : CTxDB("r") {}
    bool ReadBlockIndex(const uint256& hash, CDiskBlockIndex& record) {
        return Read(std::make_pair(std::string("blockindex"), hash), record);
    }
};

// A block written to the block files with an index entry of its own on top of the tip,
// not yet connected and not in mapBlockIndex.
struct StagedBlock {
    CBlock block;
    uint256 hash;
    CBlockIndex index;

    bool Connect(CTxDB& txdb, PendingWalletNotifications* pNotify = nullptr) {
        return block.ConnectBlock(txdb, &index, false, pNotify);
    }
    bool Disconnect(CTxDB& txdb, PendingWalletNotifications* pNotify = nullptr) {
        return block.DisconnectBlock(txdb, &index, pNotify);
    }
    // Connects inside an index transaction that is discarded afterwards, so the installed
    // index stays as it was.
    struct Trial {
        bool fOk;
        std::string strLog;  // what the connection logged
    };
    Trial TryConnect() {
        CTxDB txdb("r+");
        if (!txdb.TxnBegin()) {
            ADD_FAILURE() << "TxnBegin failed";
            return Trial{false, std::string()};
        }
        LogCapture log;
        const bool fOk = Connect(txdb);
        Trial trial{fOk, log.Text()};
        txdb.TxnDiscard();
        return trial;
    }
    // Where transaction nTx of the block lies in its file.
    CDiskTxPos TxPos(size_t nTx) const {
        unsigned int nTxPos = index.nBlockPos + CBlock::HEADER_SIZE + GetSizeOfCompactSize(block.vtx.size());
        for (size_t i = 0; i < nTx; i++) nTxPos += ::GetSerializeSize(block.vtx[i], SERIAL_DISK, CLIENT_VERSION);
        return CDiskTxPos(index.nFile, index.nBlockPos, nTxPos);
    }
};

// Seals a changed block again; a stake block needs no proof of work.
void Remine(CBlock& block) {
    if (block.IsWorkBlock()) {
        SolveProofOfWork(block);
        return;
    }
    block.hashMerkleRoot = block.BuildMerkleTree();
    block.nNonce = 0;
}

CScript PayToPubKey(const CKey& key) { return CScript() << key.GetPubKey().Raw() << OP_CHECKSIG; }

CScript BurnScript() { return CScript() << OP_RETURN; }

// Records what the chain offers; nothing is kept.
class RecordingWallet : public CWallet {
public:
    struct Offer {
        uint256 hashTx;
        uint256 hashBlock;
        bool fUpdate;
    };
    std::vector<Offer> vOffers;
    std::vector<uint256> vDisabled;
    // Every call in order: 'o' an offer, 'd' a disabled coinstake, with the transaction id.
    std::vector<std::pair<char, uint256>> vEvents;

    bool AddToWalletIfInvolvingMe(const CTransaction& tx, const CBlock* pblock, bool fUpdate,
                                  bool) override {
        vOffers.push_back(Offer{tx.GetHash(), pblock ? pblock->GetHash() : uint256(), fUpdate});
        vEvents.push_back(std::make_pair('o', tx.GetHash()));
        return false;
    }
    // Pretends every coinstake staked this wallet's coins.
    int64_t GetDebit(const CTransaction& tx) const override { return tx.IsCoinstakeTx() ? 1 : 0; }
    void DisableTransaction(const CTransaction& tx) override {
        vDisabled.push_back(tx.GetHash());
        vEvents.push_back(std::make_pair('d', tx.GetHash()));
    }
};

class RegisteredWallet {
public:
    RegisteredWallet() { RegisterWallet(&wallet); }
    ~RegisteredWallet() { UnregisterWallet(&wallet); }
    RecordingWallet wallet;
};

class ConnectBlockTest : public ChainFixture {
protected:
    // A proof-of-work block on the tip: coinbase paying nCoinbaseValue (default: the reward
    // without fees), then vtxExtra.
    std::unique_ptr<StagedBlock> StageWorkBlock(const std::vector<CTransaction>& vtxExtra,
                                                int64_t nCoinbaseValue = -1) {
        CKey key;
        key.MakeNewKey(true);
        CBlock block = MinedChain::MineBlock(chain->Tip(), key, vtxExtra, 0);
        if (nCoinbaseValue >= 0) {
            block.vtx[0].vout[0].nValue = nCoinbaseValue;
            Remine(block);
        }
        return Stage(block);
    }

    std::unique_ptr<StagedBlock> Stage(const CBlock& block) {
        std::unique_ptr<StagedBlock> staged(new StagedBlock());
        staged->block = block;
        unsigned int nFile = 0, nBlockPos = 0;
        EXPECT_TRUE(staged->block.WriteToDisk(nFile, nBlockPos));
        staged->hash = block.GetHash();
        staged->index = CBlockIndex(nFile, nBlockPos, block);
        staged->index.phashBlock = &staged->hash;
        staged->index.pprev = chain->Tip();
        staged->index.nHeight = chain->TipHeight() + 1;
        return staged;
    }

    // Spends the coinbase of block 1 (25,000,000 coins, mature at the next height).
    CTransaction SpendFirstCoinbase(const std::vector<CTxOut>& vout) {
        return MakeSignedSpend(chain->Mined().Coinbase(1), 0, chain->Mined().Key(1), vout);
    }
    int64_t FirstCoinbaseValue() const { return chain->Mined().Coinbase(1).vout[0].nValue; }

    // The outputs of the coinstake for a stake block on the tip spending the coinbase of
    // block 1, paying back the stake plus nPaid (nBurned of it to a burn output).
    CTransaction MakeCoinstake(uint32_t nTime, int64_t nPaid, int64_t nBurned) {
        std::vector<CTxOut> vout = {CTxOut(0, CScript()),
                                    CTxOut(FirstCoinbaseValue() + nPaid - nBurned, PayToPubKey(chain->Mined().Key(1)))};
        if (nBurned) vout.push_back(CTxOut(nBurned, BurnScript()));
        return MakeSignedSpend(chain->Mined().Coinbase(1), 0, chain->Mined().Key(1), vout, nTime);
    }

    std::unique_ptr<StagedBlock> StageStakeBlock(int64_t nPaid, int64_t nBurned) {
        CBlock block;
        block.hashPrevBlock = chain->Tip()->GetBlockHash();
        block.nTime = chain->Tip()->nTime + chain->Mined().Spacing();
        block.nBits = GetNextTargetRequired(chain->Tip(), true);
        CTransaction coinbase;
        coinbase.nTime = block.nTime;
        coinbase.vin.resize(1);
        coinbase.vin[0].scriptSig = CScript() << OP_0 << (int64_t)(chain->TipHeight() + 1);
        coinbase.vout.push_back(CTxOut(0, CScript()));
        block.vtx.push_back(coinbase);
        block.vtx.push_back(MakeCoinstake(block.nTime, nPaid, nBurned));
        Remine(block);
        return Stage(block);
    }

    // The reward a stake block on the tip may claim for the coin age of its coinstake.
    int64_t StakeRewardAllowed() {
        CTransaction coinstake = MakeCoinstake(chain->Tip()->nTime + chain->Mined().Spacing(), 0, 0);
        CTxDB txdb("r");
        uint64_t nCoinAge = 0;
        EXPECT_TRUE(coinstake.GetCoinAge(txdb, nCoinAge));
        EXPECT_GT(nCoinAge, 0u);
        return GetProofOfStakeReward(chain->TipHeight() + 1, (int64_t)nCoinAge, 0);
    }
};

struct RewardCase {
    const char* name;
    int64_t nBurned;  // sent to a burn output by the block's payment
    int64_t nExtra;   // claimed by the coinbase beyond subsidy plus fees
    bool fOk;
};

TEST_F(ConnectBlockTest, CoinbaseMayClaimSubsidyPlusFeesOnly) {
    const RewardCase cases[] = {
        {"exact reward", 0, 0, true},
        {"one unit too much", 0, 1, false},
        {"burned coins are no fee", 5 * kCoin, 0, true},
        {"burned coins are no fee, one unit more", 5 * kCoin, 1, false},
    };
    const int64_t nSubsidy = GetProofOfWorkReward(0);
    for (const RewardCase& c : cases) {
        const int64_t nValueIn = FirstCoinbaseValue();
        std::vector<CTxOut> vout = {CTxOut(nValueIn - kFee - c.nBurned, PayToKeyHash(chain->Mined().Key(2)))};
        if (c.nBurned) vout.push_back(CTxOut(c.nBurned, BurnScript()));
        const int64_t nCoinbase = nSubsidy + kFee + c.nExtra;
        std::unique_ptr<StagedBlock> staged = StageWorkBlock({SpendFirstCoinbase(vout)}, nCoinbase);

        const auto [fOk, text] = staged->TryConnect();

        EXPECT_EQ(fOk, c.fOk) << c.name << "\n" << text;
        if (c.fOk) {
            EXPECT_EQ(staged->block.nMisbehaviour, 0) << c.name;
            // Value out leaves the burn out, so burned coins leave the money supply.
            const int64_t nValueOut = nCoinbase + nValueIn - kFee - c.nBurned;
            EXPECT_EQ(staged->index.nMint, nValueOut - nValueIn + kFee) << c.name;
            EXPECT_EQ(staged->index.nMoneySupply, chain->Tip()->nMoneySupply + nSubsidy + kFee - kFee - c.nBurned)
                << c.name;
        } else {
            EXPECT_EQ(staged->block.nMisbehaviour, 50) << c.name;
            const std::string expected = strprintf(
                "ERROR: ConnectBlock() : coinbase reward exceeded (actual=%lld vs calculated=%lld)\n",
                (long long)nCoinbase, (long long)(nSubsidy + kFee));
            EXPECT_NE(text.find(expected), std::string::npos) << c.name << "\n" << text;
        }
    }
}

TEST_F(ConnectBlockTest, CoinstakeMayClaimItsCoinAgeRewardOnly) {
    const int64_t nAllowed = StakeRewardAllowed();
    const RewardCase cases[] = {
        {"exact reward", 0, 0, true},
        {"one unit too much", 0, 1, false},
        {"burned coins count as paid", 5 * kCoin, 0, true},
        {"burned coins count as paid, one unit more", 5 * kCoin, 1, false},
    };
    for (const RewardCase& c : cases) {
        std::unique_ptr<StagedBlock> staged = StageStakeBlock(nAllowed + c.nExtra, c.nBurned);
        ASSERT_TRUE(staged->block.IsStakeBlock());

        const auto [fOk, text] = staged->TryConnect();

        EXPECT_EQ(fOk, c.fOk) << c.name << "\n" << text;
        if (c.fOk) {
            EXPECT_EQ(staged->block.nMisbehaviour, 0) << c.name;
            EXPECT_EQ(staged->index.nMint, nAllowed - c.nBurned) << c.name;
            EXPECT_EQ(staged->index.nMoneySupply, chain->Tip()->nMoneySupply + nAllowed - c.nBurned) << c.name;
        } else {
            EXPECT_EQ(staged->block.nMisbehaviour, 100) << c.name;
            const std::string expected =
                strprintf("ERROR: ConnectBlock() : coinstake pays too much(actual=%lld vs calculated=%lld)\n",
                          (long long)(nAllowed + c.nExtra), (long long)nAllowed);
            EXPECT_NE(text.find(expected), std::string::npos) << c.name << "\n" << text;
        }
    }
}

// Two payments in one block, the second spending the first: the queued index changes let
// it connect, and disconnecting undoes the second first.
TEST_F(ConnectBlockTest, SpentMarkersFollowConnectAndDisconnect) {
    const CKey& keyA = chain->Mined().Key(2);
    const CTransaction txA = SpendFirstCoinbase({CTxOut(FirstCoinbaseValue() - kFee, PayToKeyHash(keyA))});
    const CTransaction txB = MakeSignedSpend(txA, 0, keyA, {CTxOut(FirstCoinbaseValue() - 2 * kFee, PayToKeyHash(keyA))});
    std::unique_ptr<StagedBlock> staged = StageWorkBlock({txA, txB}, GetProofOfWorkReward(2 * kFee));
    const uint256 hashCoinbase1 = chain->Mined().Coinbase(1).GetHash();
    const uint256 hashParent = chain->Tip()->GetBlockHash();

    {
        CTxDB txdb("r+");
        ASSERT_TRUE(txdb.TxnBegin());
        ASSERT_TRUE(staged->Connect(txdb));
        ASSERT_TRUE(txdb.TxnCommit());
    }
    {
        CTxDB txdb("r");
        CTxIndex record;
        ASSERT_TRUE(txdb.ReadTxIndex(hashCoinbase1, record));
        EXPECT_EQ(record.vSpent.at(0), staged->TxPos(1));
        ASSERT_TRUE(txdb.ReadTxIndex(txA.GetHash(), record));
        EXPECT_EQ(record.pos, staged->TxPos(1));
        EXPECT_EQ(record.vSpent.at(0), staged->TxPos(2));
        ASSERT_TRUE(txdb.ReadTxIndex(txB.GetHash(), record));
        EXPECT_EQ(record, CTxIndex(staged->TxPos(2), 1));
        ASSERT_TRUE(txdb.ReadTxIndex(staged->block.vtx[0].GetHash(), record));
        EXPECT_EQ(record, CTxIndex(staged->TxPos(0), 1));
    }
    {
        IndexReader reader;
        CDiskBlockIndex stored;
        ASSERT_TRUE(reader.ReadBlockIndex(hashParent, stored));
        EXPECT_EQ(stored.hashNext, staged->hash);
        ASSERT_TRUE(reader.ReadBlockIndex(staged->hash, stored));
        EXPECT_EQ(stored.nMint, staged->index.nMint);
        EXPECT_EQ(stored.nMoneySupply, staged->index.nMoneySupply);
        EXPECT_EQ(stored.nMoneySupply, chain->Tip()->nMoneySupply + GetProofOfWorkReward(0));
    }
    // Memory follows only after the best-chain code's commit.
    EXPECT_EQ(chain->Tip()->pnext, nullptr);

    {
        CTxDB txdb("r+");
        ASSERT_TRUE(txdb.TxnBegin());
        LogCapture log;
        EXPECT_TRUE(staged->Disconnect(txdb)) << log.Text();
        ASSERT_TRUE(txdb.TxnCommit());
    }
    {
        CTxDB txdb("r");
        CTxIndex record;
        ASSERT_TRUE(txdb.ReadTxIndex(hashCoinbase1, record));
        EXPECT_TRUE(record.vSpent.at(0).IsNull());
        EXPECT_FALSE(txdb.ReadTxIndex(txA.GetHash(), record));
        EXPECT_FALSE(txdb.ReadTxIndex(txB.GetHash(), record));
        EXPECT_FALSE(txdb.ReadTxIndex(staged->block.vtx[0].GetHash(), record));
    }
    {
        IndexReader reader;
        CDiskBlockIndex stored;
        ASSERT_TRUE(reader.ReadBlockIndex(hashParent, stored));
        EXPECT_EQ(stored.hashNext, uint256());
    }
}

// Nothing written by a connection survives a discarded transaction.
TEST_F(ConnectBlockTest, DiscardedConnectionLeavesTheIndexAsItWas) {
    const CTransaction txA = SpendFirstCoinbase({CTxOut(FirstCoinbaseValue() - kFee, PayToKeyHash(chain->Mined().Key(2)))});
    std::unique_ptr<StagedBlock> staged = StageWorkBlock({txA}, GetProofOfWorkReward(kFee));
    {
        CTxDB txdb("r+");
        ASSERT_TRUE(txdb.TxnBegin());
        ASSERT_TRUE(staged->Connect(txdb));
        CTxIndex record;
        ASSERT_TRUE(txdb.ReadTxIndex(txA.GetHash(), record)) << "the batch sees its own writes";
        txdb.TxnDiscard();
    }
    CTxDB txdb("r");
    CTxIndex record;
    EXPECT_FALSE(txdb.ReadTxIndex(txA.GetHash(), record));
    ASSERT_TRUE(txdb.ReadTxIndex(chain->Mined().Coinbase(1).GetHash(), record));
    EXPECT_TRUE(record.vSpent.at(0).IsNull());
}

// A block repeating the coinbase of block 5: refused while that coinbase's output is
// unspent, accepted once it is spent, and then the record points at the new copy.
TEST_F(ConnectBlockTest, RepeatedTransactionMayOnlyReplaceASpentOne) {
    const CTransaction& coinbase5 = chain->Mined().Coinbase(5);
    ASSERT_LE(coinbase5.vout[0].nValue, GetProofOfWorkReward(0));
    CBlock block = MinedChain::MineBlock(chain->Tip(), chain->Mined().Key(5), {}, 0);
    block.vtx[0] = coinbase5;
    block.nTime = coinbase5.nTime;
    Remine(block);
    std::unique_ptr<StagedBlock> staged = Stage(block);

    {
        const StagedBlock::Trial trial = staged->TryConnect();
        EXPECT_FALSE(trial.fOk);
        EXPECT_EQ(trial.strLog.find("ERROR"), std::string::npos) << trial.strLog;
        EXPECT_EQ(staged->block.nMisbehaviour, 0);
    }
    {
        CTxDB txdb("r+");
        ASSERT_TRUE(txdb.TxnBegin());
        CTxIndex record;
        ASSERT_TRUE(txdb.ReadTxIndex(coinbase5.GetHash(), record));
        record.vSpent[0] = CDiskTxPos(1, 2, 3);
        ASSERT_TRUE(txdb.UpdateTxIndex(coinbase5.GetHash(), record));
        ASSERT_TRUE(staged->Connect(txdb));
        ASSERT_TRUE(txdb.ReadTxIndex(coinbase5.GetHash(), record));
        EXPECT_EQ(record, CTxIndex(staged->TxPos(0), 1));
        txdb.TxnDiscard();
    }
}

// A block of many spends of one wide confirmed transaction and of one made earlier in the
// same block: each spent transaction is read from its block file once for the whole block,
// every spent output is marked with its spender's position and the others stay unspent,
// with one check thread and with eight. A later spend of an output spent earlier in the
// block is refused as a double spend, without blame.
TEST_F(ConnectBlockTest, ManySpendsOfOneTransactionReadItOnce) {
    const int kOutputs = 300;
    const int kSpends = 120;
    const CKey& key = chain->Mined().Key(2);
    std::vector<CTxOut> vWide(kOutputs, CTxOut((FirstCoinbaseValue() - kFee) / kOutputs, PayToKeyHash(key)));
    const CTransaction wide = SpendFirstCoinbase(vWide);
    ASSERT_NE(chain->MineAndAppend({wide}), nullptr);
    const int64_t nNarrowValue = chain->Mined().Coinbase(2).vout[0].nValue - kFee;
    const CTransaction narrow = MakeSignedSpend(chain->Mined().Coinbase(2), 0, key,
                                                std::vector<CTxOut>(4, CTxOut(nNarrowValue / 4, PayToKeyHash(key))));

    std::vector<CTransaction> vtx = {narrow};
    for (int i = 0; i < kSpends; i++) {
        const bool fNarrow = i % 30 == 0;
        const CTransaction& parent = fNarrow ? narrow : wide;
        const unsigned int n = fNarrow ? (unsigned int)(i / 30) : (unsigned int)(2 * i);
        vtx.push_back(MakeSignedSpend(parent, n, key, {CTxOut(parent.vout[n].nValue - kFee, PayToKeyHash(key))}));
    }
    std::unique_ptr<StagedBlock> staged = StageWorkBlock(vtx, 0);

    for (int nThreads : {1, 8}) {
        SCOPED_TRACE(nThreads);
        const int nThreadsSaved = GetSignatureCheckThreads();
        SetSignatureCheckThreads(nThreads);
        CTxDB txdb("r+");
        ASSERT_TRUE(txdb.TxnBegin());
        const uint64_t nReadsBefore = FetchInputsBlockFileReads();
        bool fOk = false;
        std::string strLog;
        {
            LogCapture log;
            fOk = staged->Connect(txdb);
            strLog = log.Text();
        }
        SetSignatureCheckThreads(nThreadsSaved);
        ASSERT_TRUE(fOk) << strLog;
        // The wide one, the narrow one and the coinbase the narrow one spends.
        EXPECT_EQ(FetchInputsBlockFileReads() - nReadsBefore, 3u) << "each spent transaction read once";

        std::vector<CDiskTxPos> vExpectWide(kOutputs), vExpectNarrow(4);
        for (size_t nTx = 2; nTx < staged->block.vtx.size(); nTx++) {
            const COutPoint& prevout = staged->block.vtx[nTx].vin[0].prevout;
            (prevout.hash == wide.GetHash() ? vExpectWide : vExpectNarrow).at(prevout.n) = staged->TxPos(nTx);
        }
        CTxIndex record;
        ASSERT_TRUE(txdb.ReadTxIndex(wide.GetHash(), record));
        EXPECT_EQ(record.pos, chain->TxPos(chain->TipHeight(), 1));
        EXPECT_EQ(record.vSpent, vExpectWide);
        ASSERT_TRUE(txdb.ReadTxIndex(narrow.GetHash(), record));
        EXPECT_EQ(record.pos, staged->TxPos(1));
        EXPECT_EQ(record.vSpent, vExpectNarrow);
        txdb.TxnDiscard();
    }

    // The same outputs, then output 2 of the wide one again in another transaction.
    vtx.push_back(MakeSignedSpend(wide, 2, key, {CTxOut(wide.vout[2].nValue - 2 * kFee, PayToKeyHash(key))}));
    std::unique_ptr<StagedBlock> doubled = StageWorkBlock(vtx, 0);
    size_t nFirstSpender = 0;
    for (size_t nTx = 1; nTx < vtx.size(); nTx++)
        if (vtx[nTx].vin[0].prevout == COutPoint(wide.GetHash(), 2)) {
            nFirstSpender = nTx + 1;  // after the coinbase
            break;
        }
    ASSERT_NE(nFirstSpender, 0u);
    const uint64_t nReadsBefore = FetchInputsBlockFileReads();
    const StagedBlock::Trial trial = doubled->TryConnect();
    EXPECT_FALSE(trial.fOk);
    EXPECT_NE(trial.strLog.find("prev tx already used at " + doubled->TxPos(nFirstSpender).ToString()), std::string::npos)
        << trial.strLog;
    EXPECT_EQ(doubled->block.nMisbehaviour, 0);
    EXPECT_EQ(FetchInputsBlockFileReads() - nReadsBefore, 3u);
}

// Legacy operations alone are bounded by the block check already; only the operations of
// redeem scripts, known once the spent outputs are fetched, reach the connection's bound.
TEST_F(ConnectBlockTest, SignatureOperationsOfRedeemScriptsCountTowardsTheLimit) {
    // Each element checks zero signatures against zero keys: true, and 20 operations.
    CScript redeem;
    redeem << OP_0 << OP_0 << OP_0 << OP_CHECKMULTISIG << OP_DROP << OP_TRUE;
    ASSERT_EQ(redeem.GetSigOpCount(true), 20u);
    const CScript scriptHash = GetScriptForDestination(CScriptID(Hash160(redeem.begin(), redeem.end())));
    ASSERT_TRUE(scriptHash.IsPayToScriptHash());

    const CTransaction txA = SpendFirstCoinbase({CTxOut(FirstCoinbaseValue() - kFee, scriptHash)});
    CTransaction txB;
    txB.nTime = txA.nTime;
    txB.vin.push_back(CTxIn(txA.GetHash(), 0, CScript() << std::vector<unsigned char>(redeem.begin(), redeem.end())));
    txB.vout.push_back(CTxOut(FirstCoinbaseValue() - 2 * kFee, PayToKeyHash(chain->Mined().Key(2))));

    for (unsigned int nTotal : {nMaxBlockSigOps, nMaxBlockSigOps + 1}) {
        std::unique_ptr<StagedBlock> plain = StageWorkBlock({txA, txB}, GetProofOfWorkReward(2 * kFee));
        CBlock block = plain->block;
        unsigned int nLegacy = 0;
        for (const CTransaction& tx : block.vtx) nLegacy += tx.GetLegacySigOpCount();
        const unsigned int nPad = nTotal - 20 - nLegacy;
        CScript pad;
        for (unsigned int i = 0; i < nPad / 20; i++) pad << OP_CHECKMULTISIG;
        for (unsigned int i = 0; i < nPad % 20; i++) pad << OP_CHECKSIG;
        block.vtx[0].vout.push_back(CTxOut(0, pad));
        Remine(block);
        std::unique_ptr<StagedBlock> staged = Stage(block);

        const auto [fOk, text] = staged->TryConnect();
        if (nTotal == nMaxBlockSigOps) {
            EXPECT_TRUE(fOk) << text;
            EXPECT_EQ(staged->block.nMisbehaviour, 0);
        } else {
            EXPECT_FALSE(fOk);
            EXPECT_NE(text.find("ERROR: ConnectBlock() : too many sigops\n"), std::string::npos) << text;
            EXPECT_EQ(staged->block.nMisbehaviour, 100);
        }
    }
}

TEST_F(ConnectBlockTest, WalletOffersWaitForTheCaller) {
    RegisteredWallet registered;
    const CTransaction txA = SpendFirstCoinbase({CTxOut(FirstCoinbaseValue() - kFee, PayToKeyHash(chain->Mined().Key(2)))});
    std::unique_ptr<StagedBlock> staged = StageWorkBlock({txA}, GetProofOfWorkReward(kFee));

    PendingWalletNotifications pending;
    CTxDB txdb("r+");
    ASSERT_TRUE(txdb.TxnBegin());
    ASSERT_TRUE(staged->Connect(txdb, &pending));
    EXPECT_TRUE(registered.wallet.vOffers.empty()) << "nothing may reach a wallet before the commit";
    EXPECT_EQ(pending.size(), 1u);
    ASSERT_TRUE(txdb.TxnCommit());

    pending.Deliver();
    EXPECT_TRUE(pending.empty());
    ASSERT_EQ(registered.wallet.vOffers.size(), 2u);
    for (size_t i = 0; i < 2; i++) {
        EXPECT_EQ(registered.wallet.vOffers[i].hashTx, staged->block.vtx[i].GetHash()) << "block order";
        EXPECT_EQ(registered.wallet.vOffers[i].hashBlock, staged->hash);
        EXPECT_TRUE(registered.wallet.vOffers[i].fUpdate);
    }
    pending.Deliver();
    EXPECT_EQ(registered.wallet.vOffers.size(), 2u) << "a delivered queue is empty";
}

// The block a queue is told will outlive it is queued by reference; any other is copied,
// so a temporary gone before the delivery still reaches the wallets whole.
TEST_F(ConnectBlockTest, AQueueKeepsACopyOfEveryBlockButTheOneItWasGiven) {
    RegisteredWallet registered;
    std::unique_ptr<StagedBlock> kept = StageWorkBlock({});
    PendingWalletNotifications pending(&kept->block);
    pending.AddBlock(kept->block, true, true);
    uint256 hashOtherBlock, hashOtherTx;
    {
        CBlock temporary = kept->block;
        temporary.vtx[0].vin[0].scriptSig << OP_1;
        temporary.hashMerkleRoot = temporary.BuildMerkleTree();
        hashOtherBlock = temporary.GetHash();
        hashOtherTx = temporary.vtx[0].GetHash();
        pending.AddBlock(temporary, false, true);
    }
    pending.Deliver();
    ASSERT_EQ(registered.wallet.vOffers.size(), 2u);
    EXPECT_EQ(registered.wallet.vOffers[0].hashTx, kept->block.vtx[0].GetHash());
    EXPECT_EQ(registered.wallet.vOffers[0].hashBlock, kept->hash);
    EXPECT_TRUE(registered.wallet.vOffers[0].fUpdate);
    EXPECT_EQ(registered.wallet.vOffers[1].hashTx, hashOtherTx);
    EXPECT_EQ(registered.wallet.vOffers[1].hashBlock, hashOtherBlock);
    EXPECT_FALSE(registered.wallet.vOffers[1].fUpdate);
}

TEST_F(ConnectBlockTest, WithoutAQueueWalletsHearAtOnce) {
    RegisteredWallet registered;
    std::unique_ptr<StagedBlock> staged = StageWorkBlock({});
    CTxDB txdb("r+");
    ASSERT_TRUE(txdb.TxnBegin());
    ASSERT_TRUE(staged->Connect(txdb));
    ASSERT_EQ(registered.wallet.vOffers.size(), 1u);
    EXPECT_EQ(registered.wallet.vOffers[0].hashTx, staged->block.vtx[0].GetHash());
    txdb.TxnDiscard();
}

TEST_F(ConnectBlockTest, RefusedBlockQueuesNoOffers) {
    RegisteredWallet registered;
    std::unique_ptr<StagedBlock> staged = StageWorkBlock({}, GetProofOfWorkReward(0) + 1);
    PendingWalletNotifications pending;
    CTxDB txdb("r+");
    ASSERT_TRUE(txdb.TxnBegin());
    LogCapture log;
    EXPECT_FALSE(staged->Connect(txdb, &pending));
    log.Text();
    txdb.TxnDiscard();
    EXPECT_TRUE(pending.empty());
    EXPECT_TRUE(registered.wallet.vOffers.empty());
}

// A switch queues the disconnection's offers before the connection's, in that order, and
// a disconnected coinstake gives the staked coins back.
TEST_F(ConnectBlockTest, OffersOfASwitchKeepTheirOrder) {
    RegisteredWallet registered;
    std::unique_ptr<StagedBlock> stake = StageStakeBlock(StakeRewardAllowed(), 0);
    {
        CTxDB txdb("r+");
        ASSERT_TRUE(txdb.TxnBegin());
        ASSERT_TRUE(stake->Connect(txdb));
        ASSERT_TRUE(txdb.TxnCommit());
    }
    registered.wallet.vOffers.clear();
    registered.wallet.vEvents.clear();

    std::unique_ptr<StagedBlock> work = StageWorkBlock({});
    PendingWalletNotifications pending;
    {
        CTxDB txdb("r+");
        ASSERT_TRUE(txdb.TxnBegin());
        ASSERT_TRUE(stake->Disconnect(txdb, &pending));
        ASSERT_TRUE(work->Connect(txdb, &pending));
        ASSERT_TRUE(txdb.TxnCommit());
    }
    EXPECT_TRUE(registered.wallet.vOffers.empty());
    EXPECT_TRUE(registered.wallet.vDisabled.empty());
    EXPECT_EQ(pending.size(), 2u);

    pending.Deliver();
    const std::vector<std::pair<char, uint256>> expected = {
        {'d', stake->block.vtx[1].GetHash()},
        {'o', work->block.vtx[0].GetHash()},
    };
    EXPECT_EQ(registered.wallet.vEvents, expected);
    ASSERT_EQ(registered.wallet.vOffers.size(), 1u);
    EXPECT_EQ(registered.wallet.vOffers[0].hashBlock, work->hash);

    pending.AddBlock(work->block, true, true);
    pending.Clear();
    pending.Deliver();
    EXPECT_EQ(registered.wallet.vOffers.size(), 1u) << "a cleared queue sends nothing";
}

// ---- Signature checks on several threads ----

class ParallelConnectTest : public ConnectBlockTest {
protected:
    void TearDown() override {
        SetSignatureCheckThreads(nThreadsSaved);
        ConnectBlockTest::TearDown();
    }

    // A spend of the coinbase at nHeight (1..3 are mature on the next block) to nOut
    // outputs; fBadSignature changes it after signing, so its signature no longer matches.
    CTransaction Spend(int nHeight, int64_t nFeePaid, bool fBadSignature, int nOutputs = 1) {
        const int64_t nValue = chain->Mined().Coinbase(nHeight).vout[0].nValue - nFeePaid;
        std::vector<CTxOut> vout;
        for (int i = 0; i < nOutputs; i++)
            vout.push_back(CTxOut(nValue / nOutputs, PayToKeyHash(chain->Mined().Key(nHeight))));
        CTransaction tx = MakeSignedSpend(chain->Mined().Coinbase(nHeight), 0, chain->Mined().Key(nHeight), vout);
        if (fBadSignature) tx.vout[0].nValue -= 1;
        return tx;
    }

    struct Outcome {
        bool fOk;
        std::string strLog;
        int nBlockScore;
        std::vector<int> vTxScores;
    };

    Outcome ConnectWith(StagedBlock& staged, int nThreads) {
        SetSignatureCheckThreads(nThreads);
        // Each run verifies for itself: a signature cached by the other run would hide it.
        GetSignatureCache().clear();
        staged.block.nMisbehaviour = 0;
        for (const CTransaction& tx : staged.block.vtx) tx.nMisbehaviour = 0;
        const StagedBlock::Trial trial = staged.TryConnect();
        Outcome outcome{trial.fOk, trial.strLog, staged.block.nMisbehaviour, {}};
        for (const CTransaction& tx : staged.block.vtx) outcome.vTxScores.push_back(tx.nMisbehaviour);
        return outcome;
    }

    const int nThreadsSaved = GetSignatureCheckThreads();
};

TEST_F(ParallelConnectTest, VerdictsScoresAndLogLinesAreThoseOfCheckingInOrder) {
    struct BlockCase {
        const char* name;
        std::vector<CTransaction> vtx;
        bool fOk;
    };
    const CTransaction good1 = Spend(1, kFee, false, 3);
    const CTransaction good2 = Spend(2, kFee, false);
    const CTransaction bad2 = Spend(2, kFee, true);
    const CTransaction good3 = Spend(3, kFee, false);
    const CTransaction bad3 = Spend(3, kFee, true);
    // Spends the first output of good1 again: a cheap failure after the signatures.
    CTransaction doubleSpend = MakeSignedSpend(good1, 0, chain->Mined().Key(1),
                                               {CTxOut(good1.vout[0].nValue - kFee, PayToKeyHash(chain->Mined().Key(1)))});
    CTransaction doubleSpend2 = doubleSpend;
    doubleSpend2.vout[0].nValue -= 1;  // and so another transaction id
    // Pays out more than it takes in: a failure found before its signature matters.
    const CTransaction overspend = Spend(3, -kCoin, false);
    CTransaction chained = MakeSignedSpend(good1, 1, chain->Mined().Key(1),
                                           {CTxOut(good1.vout[1].nValue - kFee, PayToKeyHash(chain->Mined().Key(2)))});

    const BlockCase cases[] = {
        {"all valid", {good1, good2, good3, chained}, true},
        {"bad signature, then a double spend", {good1, bad2, doubleSpend, doubleSpend2}, false},
        {"bad signature first", {bad2, good1, good3}, false},
        {"bad signature last", {good1, good2, bad3}, false},
        {"cheap failure before a bad signature", {good1, overspend, bad2}, false},
        {"double spend before a bad signature", {good1, doubleSpend, doubleSpend2, bad3}, false},
    };
    for (const BlockCase& c : cases) {
        std::unique_ptr<StagedBlock> staged = StageWorkBlock(c.vtx, 0);
        const Outcome parallel = ConnectWith(*staged, 8);
        const Outcome sequential = ConnectWith(*staged, 1);
        EXPECT_EQ(sequential.fOk, c.fOk) << c.name << "\n" << sequential.strLog;
        EXPECT_EQ(parallel.fOk, sequential.fOk) << c.name;
        EXPECT_EQ(parallel.strLog, sequential.strLog) << c.name;
        EXPECT_EQ(parallel.nBlockScore, sequential.nBlockScore) << c.name;
        EXPECT_EQ(parallel.vTxScores, sequential.vTxScores) << c.name;
        if (!c.fOk) {
            EXPECT_FALSE(sequential.strLog.empty()) << c.name;
        }
    }
}

// Workers the system refuses to start leave the checks to the connecting thread: the
// block's verdict is that of checking in order, not a failed signature.
TEST_F(ParallelConnectTest, WorkersTheSystemRefusesLeaveTheChecksToTheConnectingThread) {
    std::unique_ptr<StagedBlock> staged = StageWorkBlock({Spend(1, kFee, false, 3), Spend(2, kFee, false)}, 0);
    SetSignatureCheckThreads(1);  // no worker left running from before
    fRefuseThreads = true;
    const Outcome refused = ConnectWith(*staged, 8);
    fRefuseThreads = false;
    EXPECT_TRUE(refused.fOk) << refused.strLog;
    EXPECT_EQ(refused.nBlockScore, 0);
    const Outcome started = ConnectWith(*staged, 8);
    EXPECT_TRUE(started.fOk) << started.strLog;
}

}  // namespace
