/*
 * Builds proof-of-work chains for tests, installs them as the node's best chain and takes them out
 * again. MinedChain mines blocks in memory and caches them for the life of the process.
 * InstalledChain writes such blocks to the block files and the index database, creates their index
 * entries and moves the global best-chain variables. Both need the test network's parameters,
 * which TestNetScope switches on and later restores. An InstalledChain must therefore be created
 * after a TestNetScope and destroyed before it, the order ChainFixture keeps. The remaining
 * helpers sign spends, search for nonces, reset globals and provide a temporary data directory.
 */
#include "chain_fixture.h"

#include <algorithm>
#include <atomic>
#include <deque>
#include <set>
#include <stdexcept>
#include <thread>
#include <tuple>
#include <utility>
#include <vector>

#include <boost/filesystem.hpp>

#include "chain/blockfile.h"
#include "chain/chainstate.h"
#include "chain/genesis.h"
#include "chain/reward.h"
#include "chain/stakemodifier.h"
#include "chain/status.h"
#include "chain/targets.h"
#include "chain/txdb.h"
#include "chain/txinputs.h"
#include "crypto/base58.h"
#include "crypto/keystore.h"
#include "crypto/sign.h"
#include "crypto/standard.h"
#include "support/globals.h"
#include "support/logging.h"
#include "support/options.h"
#include "support/serialize.h"
#include "support/timedata.h"
#include "support/version.h"

// ---- TestNetScope ----

TestNetScope::TestNetScope()
    : fTestNetSaved(fTestNet),
      fHadTestNetArg(mapArgs.count("-testnet") > 0),
      bnProofOfWorkLimitSaved(bnProofOfWorkLimit),
      nStakeMinAgeSaved(nStakeMinAge),
      nCoinbaseMaturitySaved(nCoinbaseMaturity) {
    // Read only if present, so the destructor can tell an argument that was absent, which it
    // erases, from one that had a value, which it puts back.
    if (fHadTestNetArg) strTestNetArg = mapArgs["-testnet"];
    for (int i = 0; i < 4; i++) pchMessageStartSaved[i] = pchMessageStart[i];
    mapArgs["-testnet"] = std::string(1, '1');
    fTestNet = true;
    // Changes network globals, so the values to restore were copied before this call.
    ApplyTestNetParameters();
    ClearDatadirCache();
}

TestNetScope::~TestNetScope() {
    if (fHadTestNetArg)
        mapArgs["-testnet"] = strTestNetArg;
    else
        mapArgs.erase("-testnet");
    fTestNet = fTestNetSaved;
    for (int i = 0; i < 4; i++) pchMessageStart[i] = pchMessageStartSaved[i];
    bnProofOfWorkLimit = bnProofOfWorkLimitSaved;
    nStakeMinAge = nStakeMinAgeSaved;
    nCoinbaseMaturity = nCoinbaseMaturitySaved;
    // Comes last, so that the data directory is next worked out from the restored arguments and
    // network flag.
    ClearDatadirCache();
}

// ---- MinedChain ----

CBlock MinedChain::MineBlock(const CBlockIndex* pindexPrev, const CKey& key,
                             const std::vector<CTransaction>& vtxExtra, uint32_t nTime,
                             unsigned int nSpacingIn) {
    // Pays to the bare public key, so a signature by that key is enough to spend the coinbase.
    return MineBlockPaying(pindexPrev, CScript() << key.GetPubKey() << OP_CHECKSIG, vtxExtra, nTime, nSpacingIn);
}

// Returns a solved block without storing it or touching the chain; the caller has to add it. The
// extra transactions are taken as given, without a check.
CBlock MinedChain::MineBlockPaying(const CBlockIndex* pindexPrev, const CScript& scriptCoinbase,
                                   const std::vector<CTransaction>& vtxExtra, uint32_t nTime,
                                   unsigned int nSpacingIn) {
    CBlock block;
    block.nVersion = CBlock::CURRENT_VERSION;
    block.hashPrevBlock = pindexPrev->GetBlockHash();
    // A time of 0 means the previous block's time plus the spacing: 1000 and a spacing of 60 give
    // 1060.
    block.nTime = nTime ? nTime : pindexPrev->nTime + nSpacingIn;
    block.nBits = GetNextTargetRequired(pindexPrev, false);

    CTransaction coinbase;
    coinbase.nTime = block.nTime;
    // A default input has a null previous output, which is what marks the transaction as a
    // coinbase.
    coinbase.vin.resize(1);
    // The height push comes first, as block acceptance requires; OP_0 keeps the script at
    // the two-byte minimum for the low heights whose push is a single opcode.
    coinbase.vin[0].scriptSig = CScript() << (int64_t)(pindexPrev->nHeight + 1) << OP_0;
    // Claims the plain reward; fees paid by the extra transactions are not added.
    coinbase.vout.push_back(CTxOut(ProofOfWorkRewardOn(pindexPrev), scriptCoinbase));
    block.vtx.push_back(coinbase);
    block.vtx.insert(block.vtx.end(), vtxExtra.begin(), vtxExtra.end());
    // Must come after the last change to the transactions, because the merkle root and the nonce
    // depend on them.
    SolveProofOfWork(block);
    return block;
}

// Builds just enough of an index to mine on, with file and position 0 because these blocks are not
// on disk. Entries point to one another and to their own hash, so the container must not move its
// elements as it grows.
void LocalIndexChain::Add(const CBlock& block) {
    entries.push_back(Entry{block.GetHash(), CBlockIndex(0, 0, block)});
    Entry& entry = entries.back();
    entry.index.phashBlock = &entry.hash;
    if (entries.size() > 1) {
        entry.index.pprev = &entries[entries.size() - 2].index;
        entry.index.nHeight = entry.index.pprev->nHeight + 1;
    } else {
        entry.index.nHeight = 0;
    }
}

const MinedChain& MinedChain::Get(int nBlocks, unsigned int nSpacing, bool fSpends) {
    static std::map<std::tuple<int, unsigned int, bool>, std::unique_ptr<MinedChain>> cache;
    // A reference into the map, still empty on first use. It is filled at the very end, so if
    // mining throws, the next call starts afresh instead of returning half a chain.
    std::unique_ptr<MinedChain>& slot = cache[std::make_tuple(nBlocks, nSpacing, fSpends)];
    if (slot) return *slot;

    TestNetScope testnet;
    std::unique_ptr<MinedChain> mined(new MinedChain());
    mined->nSpacing = nSpacing;

    LocalIndexChain local;
    mined->vBlocks.push_back(CreateGenesisBlock(true));
    // The genesis block has no key of its own here; an empty one keeps positions in vKeys equal to
    // heights.
    mined->vKeys.push_back(CKey());
    local.Add(mined->vBlocks.back());
    for (int h = 1; h <= nBlocks; h++) {
        CKey key;
        key.MakeNewKey(true);
        std::vector<CTransaction> vtxExtra;
        // Block h spends the coinbase kSpendDepth blocks below it. The first such block spends
        // height 1, since there is no key for the genesis coinbase.
        if (fSpends && h > kSpendDepth) {
            const CTransaction& txFrom = mined->Coinbase(h - kSpendDepth);
            CTransaction tx;
            // The same time the block itself will get, as MineBlock is called below with time 0
            // and the same spacing.
            tx.nTime = local.Tip()->nTime + nSpacing;
            tx.vin.push_back(CTxIn(COutPoint(txFrom.GetHash(), 0)));
            tx.vout.push_back(CTxOut(txFrom.vout[0].nValue - kSpendFee, CScript() << key.GetPubKey() << OP_CHECKSIG));
            CBasicKeyStore keystore;
            keystore.AddKey(mined->Key(h - kSpendDepth));
            if (!SignSignature(keystore, txFrom, tx, 0)) throw std::runtime_error("MinedChain: signing a spend failed");
            vtxExtra.push_back(tx);
        }
        mined->vBlocks.push_back(MineBlock(local.Tip(), key, vtxExtra, 0, nSpacing));
        mined->vKeys.push_back(key);
        local.Add(mined->vBlocks.back());
    }
    slot = std::move(mined);
    return *slot;
}

// ---- InstalledChain ----

namespace {

// Works out where each transaction lies in the block file: after the header and the transaction
// count, one behind the other. With a block at 1000 and two transactions, the first of 120 bytes,
// the count takes one byte, so they start at 1001 and 1121 plus HEADER_SIZE.
std::vector<CDiskTxPos> TxPositions(const CBlock& block, unsigned int nFile, unsigned int nBlockPos) {
    std::vector<CDiskTxPos> vPos;
    unsigned int nTxPos = nBlockPos + CBlock::HEADER_SIZE + GetSizeOfCompactSize(block.vtx.size());
    for (const CTransaction& tx : block.vtx) {
        vPos.push_back(CDiskTxPos(nFile, nBlockPos, nTxPos));
        nTxPos += tx.GetSerializeSize(SERIAL_DISK, CLIENT_VERSION);
    }
    return vPos;
}

}  // namespace

InstalledChain::InstalledChain(const MinedChain& minedIn, int nTipHeight) : mined(minedIn) {
    if (!fTestNet) ADD_FAILURE() << "InstalledChain needs an active TestNetScope";
    if (!mapBlockIndex.empty()) ADD_FAILURE() << "InstalledChain found a block index already loaded";
    // A negative height, or one above the mined chain, installs the whole chain. A height of 5
    // installs six blocks, 0 to 5.
    if (nTipHeight < 0 || nTipHeight > mined.Height()) nTipHeight = mined.Height();
    for (int h = 0; h <= nTipHeight; h++) AppendBlock(mined.Block(h));
}

// Makes the block the new tip by setting the state directly, without the node's acceptance checks.
// If the block cannot be written to disk it returns null before an index entry or global has
// changed.
CBlockIndex* InstalledChain::AppendBlock(const CBlock& blockIn) {
    CBlock block = blockIn;
    CBlockIndex* pindexPrev = vIndex.empty() ? nullptr : vIndex.back();
    if (pindexPrev && block.hashPrevBlock != pindexPrev->GetBlockHash())
        ADD_FAILURE() << "AppendBlock: block does not extend the tip";

    unsigned int nFile = 0, nBlockPos = 0;
    if (!block.WriteToDisk(nFile, nBlockPos)) {
        ADD_FAILURE() << "AppendBlock: WriteToDisk failed";
        return nullptr;
    }

    const uint256 hash = block.GetHash();
    CBlockIndex* pindex = new CBlockIndex(nFile, nBlockPos, block);
    vOwned.push_back(pindex);
    // The entry has no hash of its own: it points at the key inside mapBlockIndex and depends on
    // that map element staying in place.
    pindex->phashBlock = &mapBlockIndex.insert(std::make_pair(hash, pindex)).first->first;
    pindex->pprev = pindexPrev;
    pindex->nHeight = pindexPrev ? pindexPrev->nHeight + 1 : 0;
    if (pindexPrev) pindexPrev->pnext = pindex;

    int64_t nValueOut = 0;
    // Only the coinbase counts as newly minted; the other transactions move coins that already
    // exist.
    for (const CTxOut& txout : block.vtx[0].vout) nValueOut += txout.nValue;
    pindex->nMint = nValueOut;
    pindex->nMoneySupply = (pindexPrev ? pindexPrev->nMoneySupply : 0) + nValueOut;
    pindex->hashProof = hash;
    pindex->SetStakeEntropyBit(block.GetStakeEntropyBit());
    uint64_t nStakeModifier = 0;
    bool fGenerated = false;
    // Computed from the previous entry, so blocks have to be appended in order, each one completed
    // before the next.
    if (!ComputeNextStakeModifier(pindexPrev, nStakeModifier, fGenerated))
        ADD_FAILURE() << "AppendBlock: ComputeNextStakeModifier failed at height " << pindex->nHeight;
    pindex->StoreStakeModifier(nStakeModifier, fGenerated);
    // Taken from the entry itself, so the modifier and the link to the previous entry must already
    // be set.
    pindex->nStakeModifierChecksum = GetStakeModifierChecksum(pindex);
    pindex->nChainTrust = (pindexPrev ? pindexPrev->nChainTrust : uint256(0)) + pindex->GetBlockTrust();

    std::vector<CDiskTxPos> vPos = TxPositions(block, nFile, nBlockPos);
    mapTxPos[pindex->nHeight] = vPos;
    {
        CTxDB txdb("cr+");
        // The previous tip is written again because its pnext has been set since it was first
        // stored.
        if (pindexPrev && !txdb.WriteBlockIndex(CDiskBlockIndex(pindexPrev)))
            ADD_FAILURE() << "AppendBlock: WriteBlockIndex of the previous tip failed";
        if (!txdb.WriteBlockIndex(CDiskBlockIndex(pindex))) ADD_FAILURE() << "AppendBlock: WriteBlockIndex failed";
        // The genesis coinbase is never connected, so it has no record.
        if (pindexPrev) {
            for (size_t i = 0; i < block.vtx.size(); i++)
                if (!txdb.AddTxIndex(block.vtx[i], vPos[i], pindex->nHeight))
                    ADD_FAILURE() << "AppendBlock: AddTxIndex failed";
        }
        if (!txdb.WriteHashBestChain(hash)) ADD_FAILURE() << "AppendBlock: WriteHashBestChain failed";
    }

    // The tip in memory moves last, after the block file and the database have been written.
    vIndex.push_back(pindex);
    pindexGenesisBlock = vIndex.front();
    pindexBest = pindex;
    nBestHeight = pindex->nHeight;
    hashBestChain = hash;
    nBestChainTrust = pindex->nChainTrust;
    nTimeBestReceived = GetTime();
    // Drops the entry remembered from the last search by height, which belonged to the earlier
    // tip.
    pblockindexFBBHLast = nullptr;
    return pindex;
}

CBlockIndex* InstalledChain::MineAndAppend(const std::vector<CTransaction>& vtxExtra, uint32_t nTime) {
    CKey key;
    key.MakeNewKey(true);
    CBlock block = MinedChain::MineBlock(Tip(), key, vtxExtra, nTime, mined.Spacing());
    CBlockIndex* pindex = AppendBlock(block);
    // Kept by height so that a test can later spend this coinbase; the shared mined chain knows
    // nothing of the block.
    if (pindex) mapAppendedKeys[pindex->nHeight] = key;
    return pindex;
}

// Throws std::out_of_range for a height or transaction that was not appended.
CDiskTxPos InstalledChain::TxPos(int nHeight, int nTx) const { return mapTxPos.at(nHeight).at(nTx); }

InstalledChain::~InstalledChain() {
    // A block that a test had accepted (ProcessBlock, CheckWork, CheckStake) left its entry
    // to mapBlockIndex, as in the node; clearing the map would lose it.
    const std::set<CBlockIndex*> setOwned(vOwned.begin(), vOwned.end());
    // Entries made by the node are freed here and those made by AppendBlock in the next loop, so
    // that none is deleted twice.
    for (const auto& item : mapBlockIndex)
        if (!setOwned.count(item.second)) delete item.second;
    for (CBlockIndex* pindex : vOwned) delete pindex;
    mapBlockIndex.clear();
    // The best-chain globals still point at the deleted entries until this call. It also needs the
    // same data directory that the blocks were written to.
    ClearBestChainAndFiles();
}

// ---- Helpers ----

CScript PayToKeyHash(const CKey& key) { return GetScriptForDestination(key.GetPubKey().GetID()); }

std::string KeyAddress(const CKey& key) { return CCaldrixAddress(CDestination(key.GetPubKey().GetID())).ToString(); }

// Spends one output into the given outputs; whatever they leave over is the fee. A time of 0 takes
// that of the previous transaction.
CTransaction MakeSignedSpend(const CTransaction& txPrev, unsigned int nOut, const CKey& key,
                             const std::vector<CTxOut>& vout, uint32_t nTime, uint32_t nLockTime) {
    CBasicKeyStore keystore;
    keystore.AddKey(key);
    CTransaction tx;
    tx.nTime = nTime ? nTime : txPrev.nTime;
    tx.nLockTime = nLockTime;
    tx.vin.push_back(CTxIn(txPrev.GetHash(), nOut));
    // A final sequence number would make the lock time be ignored. It is changed before signing,
    // because the signature covers it.
    if (nLockTime != 0) tx.vin[0].nSequence = 0;
    tx.vout = vout;
    EXPECT_TRUE(SignSignature(keystore, txPrev, tx, 0)) << "MakeSignedSpend: signing failed";
    return tx;
}

// Puts the change last, back to the coinbase's own script. From a coinbase of 100, values 30 and
// 20 and a fee of 1 leave 49 in output 2. The values and the fee together must not exceed the
// coinbase.
CTransaction SpendCoinbaseInto(const MinedChain& mined, int h, const std::vector<int64_t>& vValues,
                               const CScript& script, int64_t nFee, uint32_t nTime) {
    const CTransaction& cb = mined.Coinbase(h);
    std::vector<CTxOut> vout;
    int64_t nRest = cb.vout[0].nValue;
    for (int64_t nValue : vValues) {
        vout.push_back(CTxOut(nValue, script));
        nRest -= nValue;
    }
    vout.push_back(CTxOut(nRest - nFee, cb.vout[0].scriptPubKey));
    return MakeSignedSpend(cb, 0, mined.Key(h), vout, nTime);
}

void SolveProofOfWork(CBlock& block) {
    block.hashMerkleRoot = block.BuildMerkleTree();
    // Starting from 0 gives an unchanged block the same nonce each time.
    block.nNonce = 0;
    const uint256 hashTarget = CBigNum().SetCompact(block.nBits).getuint256();
    while (block.GetHash() > hashTarget) block.nNonce++;
}

// Does the work of SolveProofOfWork on up to four threads. The nonce found need not be the lowest,
// so the block's hash may differ from run to run.
void SolveProofOfWorkInParallel(CBlock& block) {
    block.hashMerkleRoot = block.BuildMerkleTree();
    const uint256 hashTarget = CBigNum().SetCompact(block.nBits).getuint256();
    // hardware_concurrency may return 0 when the number is unknown; one thread is used then.
    const unsigned int nThreads = std::max(1u, std::min(4u, std::thread::hardware_concurrency()));
    std::atomic<bool> fFound{false};
    std::atomic<uint32_t> nFoundNonce{0};
    std::vector<std::thread> threads;
    for (unsigned int t = 0; t < nThreads; t++) {
        threads.emplace_back([&, t] {
            // A private header for each thread: the block hash covers only these fields, and the
            // shared block is not written while threads run.
            CBlock header;
            header.nVersion = block.nVersion;
            header.hashPrevBlock = block.hashPrevBlock;
            header.hashMerkleRoot = block.hashMerkleRoot;
            header.nTime = block.nTime;
            header.nBits = block.nBits;
            // The threads share out the nonces by stride: with four of them, thread 1 tries 1, 5,
            // 9 and so on.
            for (uint32_t nNonce = t; !fFound.load(std::memory_order_relaxed); nNonce += nThreads) {
                header.nNonce = nNonce;
                // The exchange lets a single finder store its nonce, even if two succeed at the
                // same moment.
                if (header.GetHash() <= hashTarget && !fFound.exchange(true)) nFoundNonce = nNonce;
            }
        });
    }
    // The nonce is stored after the flag is raised, so it can be read only once the threads have
    // ended.
    for (std::thread& thread : threads) thread.join();
    block.nNonce = nFoundNonce;
}

int64_t ProofOfWorkRewardOn(const CBlockIndex* pindexPrev) {
    // The reward follows the height of the block on top of pindexBest.
    CBlockIndex* pindexBestSaved = pindexBest;
    // The best tip is swapped for the length of one call, so no other thread may be using it
    // meanwhile.
    pindexBest = const_cast<CBlockIndex*>(pindexPrev);
    const int64_t nReward = GetProofOfWorkReward(0);
    pindexBest = pindexBestSaved;
    return nReward;
}

void ClearBestChain() {
    pindexGenesisBlock = nullptr;
    pindexBest = nullptr;
    // Height 0 is the genesis block, so -1 stands for no chain at all.
    nBestHeight = -1;
    hashBestChain = 0;
    nBestChainTrust = 0;
    nTimeBestReceived = 0;
    pblockindexFBBHLast = nullptr;
    // What these two remember was derived from the chain just dropped and must not be used for the
    // next one.
    ResetBestChainHeightIndex();
    ResetHardenedPathCache();
}

void ClearBestChainAndFiles() {
    ClearBestChain();
    // The database has to be closed before its directory is removed.
    CloseIndexDatabase();
    namespace fs = boost::filesystem;
    boost::system::error_code ignored;
    fs::remove_all(GetDataDir() / "txleveldb", ignored);
    // Numbering starts at 1 and runs to the current file, so the counter is reset only after this
    // loop. Errors are ignored, as a file may not exist.
    for (unsigned int nFile = 1; nFile <= nCurrentBlockFile; nFile++) fs::remove(BlockFilePath(nFile), ignored);
    nCurrentBlockFile = 1;
}

PrivateDataDir::PrivateDataDir(const std::string& strPrefix)
    : strDataDirSaved(mapArgs["-datadir"]), nCurrentBlockFileSaved(nCurrentBlockFile) {
    namespace fs = boost::filesystem;
    // An open database would still belong to the previous directory.
    CloseIndexDatabase();
    // Each percent sign becomes a random hexadecimal digit, which keeps test processes running
    // side by side out of each other's files.
    const fs::path dir = fs::temp_directory_path() / fs::unique_path(strPrefix + "-%%%%-%%%%-%%%%");
    fs::create_directories(dir);
    strPath = dir.string();
    mapArgs["-datadir"] = strPath;
    ClearDatadirCache();
    nCurrentBlockFile = 1;
}

PrivateDataDir::~PrivateDataDir() {
    CloseIndexDatabase();
    mapArgs["-datadir"] = strDataDirSaved;
    ClearDatadirCache();
    nCurrentBlockFile = nCurrentBlockFileSaved;
    boost::system::error_code ignored;
    boost::filesystem::remove_all(strPath, ignored);
}

// ---- ChainFixture ----

void ChainFixture::SetUpTestSuite() { MinedChain::Get(); }

void ChainFixture::SetUp() {
    testnet.reset(new TestNetScope());
    // The mined blocks are shared between tests, but files, database and index entries are made
    // anew for each one.
    chain.reset(new InstalledChain(MinedChain::Get()));
}

void ChainFixture::TearDown() {
    // The chain goes first, because its destructor looks for its files in the test network's data
    // directory.
    chain.reset();
    testnet.reset();
}
