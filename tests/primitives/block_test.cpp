/*
 * Checks blocks, their Merkle trees, block index entries, stored records and locators against
 * fixed hashes, sizes and byte strings, so a change in format or hashing shows up as a failed
 * number. The helpers at the top build the inputs: small transactions, a stake block made from the
 * test network's genesis, and a linked chain of index entries. Bytes and Read carry an object
 * through a stream in a chosen form, and most format tests write, measure, read back and compare.
 * Several tests change process-wide state (the network flag, the best-block pointer, the
 * fast-index flag, the mock time) and must put it back, since later tests run in the same process.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "chain/chainstate.h"
#include "chain/genesis.h"
#include "primitives/block.h"
#include "support/bignum.h"
#include "support/globals.h"
#include "support/hash.h"
#include "support/serialize.h"
#include "support/streams.h"
#include "support/strencodings.h"
#include "support/timedata.h"

namespace {

// Parent of two Merkle nodes, hashed over the bytes of a followed by those of b. The order counts:
// swapping the children gives another parent.
uint256 Pair(const uint256& a, const uint256& b) {
    return Hash256(a.begin(), a.end(), b.begin(), b.end());
}

// nType picks the form: the same object gives different bytes for disk, network, hash or
// header-only use, so expected sizes hold for one form only.
template <typename T>
std::vector<unsigned char> Bytes(const T& obj, int nType) {
    CDataStream ss(nType, SERIAL_DEFAULT_VERSION);
    ss << obj;
    return std::vector<unsigned char>(ss.begin(), ss.end());
}

// Reads into obj, which a caller may pass already filled to see which fields a read overwrites or
// clears. The check for an empty stream catches a reader that takes fewer bytes than the writer
// produced.
template <typename T>
T Read(const std::vector<unsigned char>& bytes, int nType, T obj = T()) {
    CDataStream ss(bytes, nType, SERIAL_DEFAULT_VERSION);
    ss >> obj;
    EXPECT_TRUE(ss.empty());
    return obj;
}

// Different n give different times, inputs and ids, so the Merkle tests can tell the leaves apart.
// SpendTx(2), for example, spends output 2 of uint256(1002) and pays 2000.
CTransaction SpendTx(uint32_t n) {
    CTransaction tx;
    tx.nTime = 1545754600 + n;
    tx.vin.push_back(CTxIn(uint256(1000 + n), n));
    tx.vout.push_back(CTxOut(n * 1000, CScript() << OP_1));
    return tx;
}

// The empty first output, with value 0 and no script, in front of a real one is what marks a
// coinstake. The input (77, 3) and the time come back as literals in the index and record tests,
// so change them together.
CTransaction CoinstakeTx() {
    CTransaction tx;
    tx.nTime = 1545800000;
    tx.vin.push_back(CTxIn(uint256(77), 3));
    tx.vout.push_back(CTxOut(0, CScript()));
    tx.vout.push_back(CTxOut(5000, CScript() << OP_1));
    return tx;
}

// The coinstake has to be the second transaction for the block to count as a stake block. The root
// is computed after it is added, because the header commits to the transactions through that root.
// The signature can be set last, as it is not part of the hashed header.
CBlock StakeBlock() {
    CBlock block = CreateGenesisBlock(true);
    block.hashPrevBlock = uint256(5);
    block.vtx.push_back(CoinstakeTx());
    block.hashMerkleRoot = block.BuildMerkleTree();
    block.vchBlockSig = {0x30, 0x44, 0x02};
    return block;
}

// A linear chain of index entries keyed like mapBlockIndex entries; heights 0..nTip, with
// the test network's genesis hash at height 0.
class IndexChain {
public:
    // nTip must be at least 0, or Tip() has no entry to return. With the defaults, height h gets
    // time 1000 + 90 * h, so height 2 has 1180.
    IndexChain(int nTip, uint32_t nTimeStart = 1000, uint32_t nSpacing = 90) {
        // Both vectors get their full capacity first. Entries point into hashes and at each other,
        // so a reallocation during the loop would leave phashBlock, pprev and pnext dangling. For
        // the same reason an IndexChain must outlive any pointer taken from it.
        hashes.reserve(nTip + 1);
        entries.reserve(nTip + 1);
        for (int h = 0; h <= nTip; h++) {
            hashes.push_back(h == 0 ? hashGenesisBlockTestNet : uint256(0xabc000 + h));
            entries.emplace_back();
            CBlockIndex& e = entries.back();
            e.phashBlock = &hashes.back();
            e.nHeight = h;
            e.nTime = nTimeStart + h * nSpacing;
            if (h > 0) {
                e.pprev = &entries[h - 1];
                entries[h - 1].pnext = &e;
            }
        }
    }
    CBlockIndex* Tip() { return &entries.back(); }
    CBlockIndex* At(int h) { return &entries[h]; }
    const uint256& HashAt(int h) const { return hashes[h]; }

private:
    std::vector<uint256> hashes;
    std::vector<CBlockIndex> entries;
};

// Runs a test body on the test network and puts the flag back afterwards.
class TestNetScope {
public:
    // Restoring in the destructor also covers a test body that returns early from a failed ASSERT.
    TestNetScope() : fSaved(fTestNet) { fTestNet = true; }
    ~TestNetScope() { fTestNet = fSaved; }

private:
    bool fSaved;
};

}  // namespace

// ---- Genesis ----

TEST(Genesis, MainBlockHashesFromItsFields) {
    const CBlock block = CreateGenesisBlock(false);
    ASSERT_EQ(block.vtx.size(), 1u);
    EXPECT_TRUE(block.vtx[0].IsCoinbaseTx());
    EXPECT_EQ(block.nBits, 0x1e00ffffu);
    EXPECT_EQ(block.nTime, 1545754511u);
    EXPECT_EQ(block.nNonce, 9089738u);
    EXPECT_EQ(block.BuildMerkleTree().GetHex(),
              "512b59c5766329fd23991ad169ddcfd6f35710a52d674cdd15c42a6bbaa2c9e3");
    EXPECT_EQ(block.hashMerkleRoot, hashGenesisMerkleRoot);
    EXPECT_EQ(block.GetHash().GetHex(),
              "00000084b5a26d2f949390d892e6b45a7c4ae4d94b4fd17da9cad3801bcec9de");
    EXPECT_EQ(block.GetHash(), hashGenesisBlock);
    // The script reads as three pushes: 00 is an empty value, 01 2a is the single byte 42, and 0a
    // announces the ten characters of the text.
    EXPECT_EQ(HexStr(block.vtx[0].vin[0].scriptSig),
              "00012a0a" + HexStr(std::string("xmass 2018")));
}

// The two genesis blocks share transactions, root and time; the test network has its own nBits and
// hash.
TEST(Genesis, TestNetBlockMeetsTheTestNetLimit) {
    const CBlock block = CreateGenesisBlock(true);
    const CBlock main = CreateGenesisBlock(false);
    EXPECT_EQ(block.hashMerkleRoot, main.hashMerkleRoot);
    EXPECT_EQ(block.vtx, main.vtx);
    EXPECT_EQ(block.nTime, main.nTime);
    EXPECT_EQ(block.nBits, bnProofOfWorkLimitTestNet.GetCompact());
    EXPECT_EQ(block.GetHash(), hashGenesisBlockTestNet);

    CBigNum bnTarget;
    bnTarget.SetCompact(block.nBits);
    EXPECT_LE(block.GetHash(), bnTarget.getuint256());
    EXPECT_TRUE(bnTarget <= bnProofOfWorkLimitTestNet);
}

// The compact form 0x1e00ffff means 0xffff shifted to a 30-byte number, which in 64 hex digits
// starts 000000ffff. The block's hash starts 00000084b5, which is below it.
TEST(Genesis, MainBlockMeetsItsTarget) {
    const CBlock block = CreateGenesisBlock(false);
    CBigNum bnTarget;
    bnTarget.SetCompact(block.nBits);
    EXPECT_LE(block.GetHash(), bnTarget.getuint256());
}

// ---- Block serialisation ----

TEST(BlockSerialise, HeaderFormsAreExactly80Bytes) {
    const CBlock block = StakeBlock();
    for (int nType : {(int)SERIAL_HASH, (int)SERIAL_HEADER_ONLY, (int)(SERIAL_DISK | SERIAL_HEADER_ONLY)}) {
        EXPECT_EQ(Bytes(block, nType).size(), 80u) << nType;
        EXPECT_EQ(block.GetSerializeSize(nType, SERIAL_DEFAULT_VERSION), 80u) << nType;
    }
    // The block hash covers these 80 bytes and nothing else. Transactions influence it through the
    // Merkle root field, and the block signature does not influence it at all.
    const std::vector<unsigned char> header = Bytes(block, SERIAL_HASH);
    EXPECT_EQ(block.GetHash(), Hash256(header.begin(), header.end()));
}

TEST(BlockSerialise, FullFormHasTransactionsAndSignature) {
    const CBlock genesis = CreateGenesisBlock(false);
    // Header, one-byte count, the 78-byte coinbase, an empty signature.
    EXPECT_EQ(Bytes(genesis, SERIAL_DISK).size(), 80u + 1 + 78 + 1);
    EXPECT_EQ(genesis.vtx[0].GetSerializeSize(SERIAL_DISK, SERIAL_DEFAULT_VERSION), 78u);

    const CBlock block = StakeBlock();
    const std::vector<unsigned char> bytes = Bytes(block, SERIAL_NETWORK);
    // 80 for the header, 1 for the count of two transactions, 1 for the signature's length and 3
    // for the signature; the transactions' own sizes are added below.
    unsigned int expected = 80 + 1 + 1 + 3;
    for (const CTransaction& tx : block.vtx) expected += tx.GetSerializeSize(SERIAL_NETWORK, SERIAL_DEFAULT_VERSION);
    EXPECT_EQ(bytes.size(), expected);
    EXPECT_EQ(block.GetSerializeSize(SERIAL_NETWORK, SERIAL_DEFAULT_VERSION), expected);

    const CBlock back = Read<CBlock>(bytes, SERIAL_NETWORK);
    EXPECT_EQ(back.GetHash(), block.GetHash());
    EXPECT_EQ(back.vtx, block.vtx);
    EXPECT_EQ(back.vchBlockSig, block.vchBlockSig);
    EXPECT_EQ(Bytes(back, SERIAL_NETWORK), bytes);
}

// The target starts with two transactions, a signature and a filled Merkle cache, so each thing
// the header read clears or keeps is visible. Afterwards the cache still describes the former
// transactions, so a non-empty vMerkleTree is no proof that it matches vtx.
TEST(BlockSerialise, HeaderReadClearsTransactionsAndSignature) {
    const CBlock source = CreateGenesisBlock(false);
    for (int nType : {(int)SERIAL_HASH, (int)SERIAL_HEADER_ONLY}) {
        CBlock target = StakeBlock();
        target.BuildMerkleTree();
        const size_t nCached = target.vMerkleTree.size();
        target = Read<CBlock>(Bytes(source, nType), nType, target);
        EXPECT_TRUE(target.vtx.empty()) << nType;
        EXPECT_TRUE(target.vchBlockSig.empty()) << nType;
        EXPECT_EQ(target.vMerkleTree.size(), nCached) << nType;  // the cache is left alone
        EXPECT_EQ(target.GetHash(), source.GetHash()) << nType;
    }
}

// A block is a stake block when its second transaction is a coinstake; anything else counts as a
// work block, including one with no transactions.
TEST(Block, KindsAndNullState) {
    CBlock block;
    EXPECT_TRUE(block.IsNull());
    EXPECT_EQ(block.nVersion, 1);
    EXPECT_TRUE(block.IsWorkBlock());

    EXPECT_TRUE(CreateGenesisBlock(false).IsWorkBlock());
    EXPECT_TRUE(StakeBlock().IsStakeBlock());
    EXPECT_FALSE(StakeBlock().IsWorkBlock());

    CBlock twoOrdinary = CreateGenesisBlock(false);
    twoOrdinary.vtx.push_back(SpendTx(1));
    EXPECT_TRUE(twoOrdinary.IsWorkBlock());

    // A coinstake in first place does not make a stake block.
    CBlock first;
    first.vtx.push_back(CoinstakeTx());
    EXPECT_TRUE(first.IsWorkBlock());
}

// ---- Merkle tree ----

TEST(Merkle, OneTransaction) {
    // With a single leaf no pairing takes place: the root is the transaction id itself and the
    // branch is empty. Index -1 stands for a transaction in no block and yields zero instead of a
    // root.
    const CBlock block = CreateGenesisBlock(false);
    const uint256 id = block.vtx[0].GetHash();
    EXPECT_EQ(block.BuildMerkleTree(), id);
    EXPECT_TRUE(block.GetMerkleBranch(0).empty());
    EXPECT_EQ(CBlock::CheckMerkleBranch(id, {}, 0), id);
    EXPECT_EQ(CBlock::CheckMerkleBranch(id, {}, -1), uint256(0));
}

// A level with an odd number of nodes pairs its last node with itself. Three leaves give two
// parents and one root, and vMerkleTree holds all the levels: 3 + 2 + 1 = 6.
TEST(Merkle, ThreeTransactionsPairTheLastWithItself) {
    CBlock block;
    for (uint32_t i = 0; i < 3; i++) block.vtx.push_back(SpendTx(i));
    const uint256 id0 = block.vtx[0].GetHash(), id1 = block.vtx[1].GetHash(),
                  id2 = block.vtx[2].GetHash();
    const uint256 root = Pair(Pair(id0, id1), Pair(id2, id2));
    EXPECT_EQ(block.BuildMerkleTree(), root);
    EXPECT_EQ(block.vMerkleTree.size(), 6u);

    // A branch lists the sibling at each level from the leaf up. Leaf 2 is its own sibling, then
    // comes the parent of leaves 0 and 1. The bits of the index tell the side: 2 is binary 10, so
    // the node is on the left at the first level and on the right at the second. With index 0 it
    // would be on the left both times, which hashes to something else.
    const std::vector<uint256> branch2 = block.GetMerkleBranch(2);
    EXPECT_EQ(branch2, (std::vector<uint256>{id2, Pair(id0, id1)}));
    EXPECT_EQ(block.GetMerkleBranch(0), (std::vector<uint256>{id1, Pair(id2, id2)}));
    EXPECT_EQ(block.GetMerkleBranch(1), (std::vector<uint256>{id0, Pair(id2, id2)}));
    for (int i = 0; i < 3; i++)
        EXPECT_EQ(CBlock::CheckMerkleBranch(block.vtx[i].GetHash(), block.GetMerkleBranch(i), i), root) << i;
    // The position matters: the right branch at the wrong index gives another root.
    EXPECT_NE(CBlock::CheckMerkleBranch(id2, branch2, 0), root);
}

// Levels of 5, 3, 2 and 1 nodes make three steps to the root. Leaf 4 is its own sibling at the
// first two levels and meets the left half at the third. GetMerkleBranch has to run before
// vMerkleTree.back() is read, since it fills the cache here.
TEST(Merkle, BranchBuildsTheTreeWhenNotCached) {
    CBlock block;
    for (uint32_t i = 0; i < 5; i++) block.vtx.push_back(SpendTx(i));
    ASSERT_TRUE(block.vMerkleTree.empty());
    const std::vector<uint256> branch = block.GetMerkleBranch(4);
    EXPECT_EQ(branch.size(), 3u);
    EXPECT_EQ(CBlock::CheckMerkleBranch(block.vtx[4].GetHash(), branch, 4), block.vMerkleTree.back());
}

TEST(Merkle, EmptyBlockHasZeroRoot) {
    CBlock block;
    EXPECT_EQ(block.BuildMerkleTree(), uint256(0));
}

// ---- Block index entries ----

TEST(BlockIndex, EntryFromBlockTakesStakeData) {
    // The stake data comes from the coinstake in second place: its first input becomes
    // prevoutStake and its time nStakeTime. The file number and position are stored as passed in.
    const CBlock stake = StakeBlock();
    const CBlockIndex fromStake(3, 1234, stake);
    EXPECT_TRUE(fromStake.IsStakeBlock());
    EXPECT_EQ(fromStake.nFlags, (uint32_t)CBlockIndex::INDEX_FLAG_STAKE);
    EXPECT_EQ(fromStake.prevoutStake, COutPoint(uint256(77), 3));
    EXPECT_EQ(fromStake.nStakeTime, 1545800000u);
    EXPECT_EQ(fromStake.nFile, 3u);
    EXPECT_EQ(fromStake.nBlockPos, 1234u);
    EXPECT_EQ(fromStake.hashMerkleRoot, stake.hashMerkleRoot);
    EXPECT_EQ(fromStake.nBits, stake.nBits);

    const CBlockIndex fromWork(1, 8, CreateGenesisBlock(false));
    EXPECT_TRUE(fromWork.IsWorkBlock());
    EXPECT_TRUE(fromWork.prevoutStake.IsNull());
    EXPECT_EQ(fromWork.nStakeTime, 0u);
    EXPECT_EQ(fromWork.nNonce, 9089738u);
    // The constructor copies what the block holds and leaves height, proof hash and links at their
    // empty values; whoever adds the entry to a chain has to set them.
    EXPECT_EQ(fromWork.nHeight, 0);
    EXPECT_EQ(fromWork.hashProof, uint256(0));
    EXPECT_EQ(fromWork.pprev, nullptr);
}

// The entropy setter takes 0 or 1, and refuses 2 with false while leaving the flags untouched. It
// adds the bit to the flags without removing one, so setting 0 after 1 reports success and the bit
// stays 1. The bit can therefore be decided once per entry.
TEST(BlockIndex, FlagSetters) {
    CBlockIndex entry;
    EXPECT_FALSE(entry.SetStakeEntropyBit(2));
    EXPECT_EQ(entry.nFlags, 0u);
    EXPECT_TRUE(entry.SetStakeEntropyBit(0));
    EXPECT_EQ(entry.GetStakeEntropyBit(), 0u);
    EXPECT_TRUE(entry.SetStakeEntropyBit(1));
    EXPECT_EQ(entry.GetStakeEntropyBit(), 1u);
    EXPECT_TRUE(entry.SetStakeEntropyBit(0));  // never clears
    EXPECT_EQ(entry.GetStakeEntropyBit(), 1u);

    entry.StoreStakeModifier(0x1122334455667788ULL, false);
    EXPECT_EQ(entry.nStakeModifier, 0x1122334455667788ULL);
    EXPECT_FALSE(entry.HasGeneratedModifier());
    entry.StoreStakeModifier(42, true);
    EXPECT_TRUE(entry.HasGeneratedModifier());
    EXPECT_EQ(entry.nFlags, (uint32_t)(CBlockIndex::INDEX_FLAG_ENTROPY | CBlockIndex::INDEX_FLAG_MODIFIER));
    EXPECT_TRUE(entry.IsWorkBlock());
}

// The median is the element at position count / 2 of the sorted times, so an even count takes the
// upper of the two middle values. Chains shorter than eleven use the entries they have, down to
// genesis alone.
TEST(BlockIndex, MedianTimePast) {
    IndexChain genesisOnly(0, 5000);
    EXPECT_EQ(genesisOnly.Tip()->MedianTimePast(), 5000);

    IndexChain four(3);
    const uint32_t times[] = {40, 10, 30, 20};
    for (int h = 0; h < 4; h++) four.At(h)->nTime = times[h];
    EXPECT_EQ(four.Tip()->MedianTimePast(), 30);  // sorted 10 20 30 40, position 2

    // Only the last eleven count: heights 2..12 of times 0, 100, ..., 1200.
    IndexChain long_chain(12, 0, 100);
    // The window holds 200, 300, ..., 1200; position 5 of these eleven is 200 + 5 * 100 = 700.
    EXPECT_EQ(long_chain.Tip()->MedianTimePast(), 700);
}

// An entry is on the main chain if it has a successor or is pindexBest itself. The side entry has
// neither, though its parent is on the chain. The pointer must be put back because the chain dies
// with this test.
TEST(BlockIndex, OnMainChainWithSuccessorOrAsTip) {
    IndexChain chain(3);
    CBlockIndex* saved = pindexBest;
    pindexBest = chain.Tip();
    EXPECT_TRUE(chain.At(0)->IsOnMainChain());
    EXPECT_TRUE(chain.Tip()->IsOnMainChain());
    CBlockIndex side;
    side.pprev = chain.At(2);
    EXPECT_FALSE(side.IsOnMainChain());
    pindexBest = saved;
}

TEST(BlockIndex, TextNamesFlagsAndHashes) {
    IndexChain chain(1);
    CBlockIndex* e = chain.Tip();
    e->nFlags = CBlockIndex::INDEX_FLAG_STAKE | CBlockIndex::INDEX_FLAG_MODIFIER;
    const std::string text = e->ToString();
    EXPECT_NE(text.find("nFlags=(MOD)(0)(PoS)"), std::string::npos) << text;
    EXPECT_NE(text.find("hashBlock=" + chain.HashAt(1).GetHex() + ")"), std::string::npos) << text;
    // Searching backwards from position 0 can match only at the start, so this checks the prefix.
    EXPECT_EQ(text.rfind("CBlockIndex(nprev=", 0), 0u);
}

// ---- Stored records ----

TEST(DiskBlockIndex, GenesisWorkRecordIs220Bytes) {
    const CBlock genesis = CreateGenesisBlock(false);
    const uint256 hash = genesis.GetHash();
    CBlockIndex entry(1, 8, genesis);
    // The entry holds a pointer and not a copy, so hash must live as long as the entry is used.
    entry.phashBlock = &hash;
    entry.hashProof = hash;
    entry.nMoneySupply = 0;

    CDiskBlockIndex record(&entry);
    EXPECT_EQ(record.GetBlockHash(), hash);  // also fills the cached hash
    const std::vector<unsigned char> bytes = Bytes(record, SERIAL_DISK);
    ASSERT_EQ(bytes.size(), 220u);
    EXPECT_EQ(HexStr(bytes.begin(), bytes.begin() + 4), "c0c62d00");  // version 3000000
    EXPECT_EQ(HexStr(bytes.end() - 32, bytes.end()), HexStr(hash.begin(), hash.end()));
    EXPECT_EQ(record.GetSerializeSize(SERIAL_DISK, SERIAL_DEFAULT_VERSION), 220u);
    // The form for hashing leaves out the 4-byte version in front: 220 - 4 = 216.
    EXPECT_EQ(Bytes(record, SERIAL_HASH).size(), 216u);

    const CDiskBlockIndex back = Read<CDiskBlockIndex>(bytes, SERIAL_DISK);
    EXPECT_EQ(back.CachedBlockHash(), hash);
    EXPECT_EQ(back.nFile, 1u);
    EXPECT_EQ(back.nBlockPos, 8u);
    EXPECT_EQ(back.hashProof, hash);
    EXPECT_EQ(back.hashPrev, uint256(0));
    EXPECT_EQ(back.nNonce, 9089738u);
    EXPECT_EQ(Bytes(back, SERIAL_DISK), bytes);
}

TEST(DiskBlockIndex, StakeRecordIs260BytesAndKeepsTheStake) {
    // Heights 0 and 2 of this chain serve as neighbours for a separate entry at height 1. A record
    // stores the neighbours' hashes, because pointers mean nothing once written to disk.
    IndexChain chain(2);
    CBlockIndex entry(4, 99, StakeBlock());
    entry.phashBlock = &chain.HashAt(1);
    entry.pprev = chain.At(0);
    entry.pnext = chain.At(2);
    entry.nHeight = 1;
    entry.nMint = 123;
    entry.nMoneySupply = 456;
    entry.StoreStakeModifier(0xdeadbeefcafef00dULL, true);
    entry.hashProof = uint256(31337);

    const CDiskBlockIndex record(&entry);
    EXPECT_EQ(record.hashPrev, chain.HashAt(0));
    EXPECT_EQ(record.hashNext, chain.HashAt(2));
    const std::vector<unsigned char> bytes = Bytes(record, SERIAL_DISK);
    // A stake record is 40 bytes longer than a work record: 36 for the staked output (32 for the
    // hash, 4 for the index) and 4 for the stake time.
    EXPECT_EQ(bytes.size(), 260u);

    const CDiskBlockIndex back = Read<CDiskBlockIndex>(bytes, SERIAL_DISK);
    EXPECT_EQ(back.prevoutStake, COutPoint(uint256(77), 3));
    EXPECT_EQ(back.nStakeTime, 1545800000u);
    EXPECT_EQ(back.nStakeModifier, 0xdeadbeefcafef00dULL);
    EXPECT_EQ(back.nFlags, entry.nFlags);
    EXPECT_EQ(back.nMint, 123);
    EXPECT_EQ(back.nMoneySupply, 456);
    EXPECT_EQ(back.hashProof, uint256(31337));
    EXPECT_EQ(back.hashPrev, chain.HashAt(0));
    EXPECT_EQ(back.hashNext, chain.HashAt(2));
}

// A work record carries no stake fields, so the reader has to reset them itself. Reading into an
// object that already holds a stake would otherwise leave the old one in place.
TEST(DiskBlockIndex, WorkRecordReadResetsStakeFields) {
    CBlockIndex entry(1, 8, CreateGenesisBlock(false));
    const std::vector<unsigned char> bytes = Bytes(CDiskBlockIndex(&entry), SERIAL_DISK);

    CDiskBlockIndex stale;
    stale.prevoutStake = COutPoint(uint256(9), 9);
    stale.nStakeTime = 12345;
    const CDiskBlockIndex back = Read<CDiskBlockIndex>(bytes, SERIAL_DISK, stale);
    EXPECT_TRUE(back.prevoutStake.IsNull());
    EXPECT_EQ(back.nStakeTime, 0u);
}

TEST(DiskBlockIndex, FastIndexTrustsOnlyOldCachedHashes) {
    const int64_t now = 1700000000;
    SetMockTime(now);
    const bool fSaved = fUseFastIndex;

    struct FastCase {
        const char* name;
        bool fFast;
        int64_t nAge;  // seconds before the adjusted time
        bool fZeroCache;
        bool fUsesCache;
    };
    // The cached hash is used when three conditions hold together: the fast index is on, the block
    // is more than 86400 seconds old, and the cached hash is not zero. The second row meets all
    // three, and each other row fails one of them.
    const FastCase cases[] = {
        {"exactly one day old", true, 86400, false, false},
        {"one second older", true, 86401, false, true},
        {"old, but no cached hash", true, 100000, true, false},
        {"fresh", true, 10, false, false},
        {"old, fast index off", false, 100000, false, false},
    };
    const uint256 bogus(0x5eed);
    for (const auto& c : cases) {
        fUseFastIndex = c.fFast;
        CBlockIndex entry(1, 8, CreateGenesisBlock(false));
        entry.nTime = (uint32_t)(now - c.nAge);
        // Store a record whose cached hash is not the header's, to see which one is used.
        std::vector<unsigned char> bytes = Bytes(CDiskBlockIndex(&entry), SERIAL_DISK);
        const uint256 cached = c.fZeroCache ? uint256(0) : bogus;
        // The cached hash is the last 32 bytes of the record, so it can be replaced without
        // touching the other fields.
        std::copy(cached.begin(), cached.end(), bytes.end() - 32);
        const CDiskBlockIndex record = Read<CDiskBlockIndex>(bytes, SERIAL_DISK);

        // hashPrevBlock stays zero here, which fits a record made from an entry without a pprev.
        CBlock header;
        header.nVersion = entry.nVersion;
        header.hashMerkleRoot = entry.hashMerkleRoot;
        header.nTime = entry.nTime;
        header.nBits = entry.nBits;
        header.nNonce = entry.nNonce;
        const uint256 expected = c.fUsesCache ? bogus : header.GetHash();
        EXPECT_EQ(record.GetBlockHash(), expected) << c.name;
        // This has to follow GetBlockHash: a recomputed hash also replaces the cached one, so the
        // bogus or zero value read from the record is gone by now.
        EXPECT_EQ(record.CachedBlockHash(), expected) << c.name;
    }
    fUseFastIndex = fSaved;
    SetMockTime(0);
}

// The file number 0xFFFFFFFF alone makes a position null, whatever the other two fields hold. All
// zeros is an ordinary position.
TEST(DiskTxPos, NullFormAndLayout) {
    CDiskTxPos def;
    EXPECT_TRUE(def.IsNull());
    EXPECT_EQ(def.ToString(), "null");
    EXPECT_TRUE(CDiskTxPos(0xFFFFFFFF, 5, 6).IsNull());
    EXPECT_EQ(CDiskTxPos(0xFFFFFFFF, 5, 6).ToString(), "null");
    EXPECT_FALSE(CDiskTxPos(0, 0, 0).IsNull());

    const CDiskTxPos pos(1, 0x0200, 0x030405);
    EXPECT_EQ(pos.ToString(), "(nFile=1, nBlockPos=512, nTxPos=197637)");
    const std::vector<unsigned char> bytes = Bytes(pos, SERIAL_DISK);
    // Three 4-byte little-endian numbers in a row: 1 is 01000000, 0x0200 is 00020000 and 0x030405
    // is 05040300.
    EXPECT_EQ(HexStr(bytes), "010000000002000005040300");
    EXPECT_EQ(Read<CDiskTxPos>(bytes, SERIAL_DISK), pos);
}

// An empty record takes 4 bytes of version, 12 of position and 1 for the count of spent entries.
// Each output adds a 12-byte slot, so three make 53. A slot starts out null and is filled with the
// position of the spending transaction; the form for hashing drops the version.
TEST(TxIndex, RecordLayoutAndRoundTrip) {
    CTxIndex def;
    EXPECT_TRUE(def.IsNull());
    EXPECT_TRUE(def.vSpent.empty());
    EXPECT_EQ(Bytes(def, SERIAL_DISK).size(), 4u + 12 + 1);

    CTxIndex txindex(CDiskTxPos(1, 8, 89), 3);
    ASSERT_EQ(txindex.vSpent.size(), 3u);
    for (const CDiskTxPos& spent : txindex.vSpent) EXPECT_TRUE(spent.IsNull());
    txindex.vSpent[1] = CDiskTxPos(2, 100, 181);

    const std::vector<unsigned char> bytes = Bytes(txindex, SERIAL_DISK);
    EXPECT_EQ(bytes.size(), 4u + 12 + 1 + 3 * 12);
    EXPECT_EQ(txindex.GetSerializeSize(SERIAL_DISK, SERIAL_DEFAULT_VERSION), bytes.size());
    EXPECT_EQ(Bytes(txindex, SERIAL_HASH).size(), bytes.size() - 4);
    EXPECT_EQ(Read<CTxIndex>(bytes, SERIAL_DISK), txindex);
}

// ---- Locator ----

TEST(Locator, ShortChainListsEveryBlockThenGenesisAgain) {
    // Genesis is appended at the end without regard to what the walk has listed, so a walk that
    // reaches height 0 has it twice.
    TestNetScope testnet;
    IndexChain chain(5);
    const CBlockLocator locator(chain.Tip());
    std::vector<uint256> expected;
    for (int h = 5; h >= 0; h--) expected.push_back(chain.HashAt(h));
    expected.push_back(hashGenesisBlockTestNet);
    EXPECT_EQ(locator.vHave, expected);
}

TEST(Locator, LongChainThinsOutAfterTwelveHashes) {
    TestNetScope testnet;
    IndexChain chain(100);
    CBlockLocator locator;
    locator.Set(chain.Tip());
    std::vector<uint256> expected;
    // The first twelve hashes go down one height at a time, from 100 to 89. Then the step doubles:
    // 2, 4, 8, 16 and 32 lead to 87, 83, 75, 59 and 27. The next step of 64 would pass below
    // height 0, so the walk ends there and genesis closes the list.
    for (int h : {100, 99, 98, 97, 96, 95, 94, 93, 92, 91, 90, 89, 87, 83, 75, 59, 27})
        expected.push_back(chain.HashAt(h));
    expected.push_back(hashGenesisBlockTestNet);
    EXPECT_EQ(locator.vHave, expected);
    EXPECT_EQ(locator.vHave.size(), 18u);

    const std::vector<unsigned char> bytes = Bytes(locator, SERIAL_DISK);
    EXPECT_EQ(bytes.size(), 4u + 1 + 18 * 32);
    EXPECT_EQ(Read<CBlockLocator>(bytes, SERIAL_DISK).vHave, locator.vHave);
    EXPECT_EQ(Bytes(locator, SERIAL_HASH).size(), 1u + 18 * 32);
}

// Without a starting entry there is nothing to walk, and the locator holds just the genesis hash
// of the network selected by fTestNet when it is built.
TEST(Locator, EndsWithTheSelectedNetworksGenesis) {
    const bool fSaved = fTestNet;
    fTestNet = false;
    EXPECT_EQ(CBlockLocator(static_cast<const CBlockIndex*>(nullptr)).vHave,
              std::vector<uint256>{hashGenesisBlock});
    fTestNet = true;
    EXPECT_EQ(CBlockLocator(static_cast<const CBlockIndex*>(nullptr)).vHave,
              std::vector<uint256>{hashGenesisBlockTestNet});
    fTestNet = fSaved;
}

// ---- Debug text ----

TEST(BlockText, DumpListsHeaderTransactionsAndCache) {
    const CBlock block = CreateGenesisBlock(false);
    const std::string text = block.ToString();
    const std::string head =
        "CBlock(hash=00000084b5a26d2f949390d892e6b45a7c4ae4d94b4fd17da9cad3801bcec9de, ver=1, "
        "hashPrevBlock=0000000000000000000000000000000000000000000000000000000000000000, "
        "hashMerkleRoot=512b59c5766329fd23991ad169ddcfd6f35710a52d674cdd15c42a6bbaa2c9e3, "
        "nTime=1545754511, nBits=1e00ffff, nNonce=9089738, vtx=1, vchBlockSig=)\n";
    // The cache line shows the first ten hex digits of each node; with one transaction that is the
    // root alone.
    EXPECT_EQ(text, head + "  " + block.vtx[0].ToString() + "  vMerkleTree: 512b59c576 \n");
}

// ---- Hashes computed once ----

TEST(FrozenBlockHashes, AFrozenBlockAnswersWithItsOwnHashesUntilItChanges) {
    const CBlock genesis = CreateGenesisBlock(true);
    CBlock block = genesis;
    CTransaction extra = genesis.vtx[0];
    // A different lock time gives the second transaction its own id, so a mix-up between the two
    // hashes would show.
    extra.nLockTime = 7;
    block.vtx.push_back(extra);
    // The reference values are computed before anything is frozen, and the Merkle root on a
    // temporary copy, so they do not depend on the mechanism under test.
    const uint256 hashHeader = block.GetHash();
    const uint256 hashExtra = extra.GetHash();
    const uint256 hashMerkle = CBlock(block).BuildMerkleTree();

    {
        FrozenBlockHashes frozen(block);
        EXPECT_EQ(block.GetHash(), hashHeader);
        EXPECT_EQ(block.GetTxHash(1), hashExtra);
        EXPECT_EQ(block.BuildMerkleTree(), hashMerkle);
        {
            FrozenBlockHashes nested(block);  // an inner scope leaves the outer's hashes alone
        }
        EXPECT_TRUE(block.hashMemo.fFrozen);

        // A copy is a block of its own that nobody vouches for.
        CBlock copy = block;
        // The frozen mark does not travel with a copy. If it did, the nonce change below would go
        // unnoticed and the copy would answer with the original's hash.
        EXPECT_FALSE(copy.hashMemo.fFrozen);
        copy.nNonce += 1;
        EXPECT_NE(copy.GetHash(), hashHeader);

        // Every way the block can take other content drops the frozen hashes.
        CBlock changed = block;
        {
            FrozenBlockHashes frozenChanged(changed);
            // Three ways of replacing content are tried inside a live scope: assignment here, then
            // a stream read and SetNull below. After each the block must answer for what it now
            // holds.
            changed = genesis;
            EXPECT_EQ(changed.GetHash(), genesis.GetHash());
            EXPECT_EQ(changed.GetTxHash(0), genesis.vtx[0].GetHash());
        }
        {
            FrozenBlockHashes frozenChanged(changed);
            CDataStream ss(SERIAL_DISK, SERIAL_DEFAULT_VERSION);
            ss << block;
            ss >> changed;
            // Before the read this block had one transaction, so a correct hash for index 1 can
            // come only from the new content.
            EXPECT_EQ(changed.GetTxHash(1), hashExtra);
            changed.SetNull();
            EXPECT_FALSE(changed.hashMemo.fFrozen);
        }
    }
    EXPECT_FALSE(block.hashMemo.fFrozen);
    // With the scope closed, hashes are computed from the fields again, so a direct edit of a
    // transaction shows in its hash.
    block.vtx[1].nLockTime = 8;
    EXPECT_NE(block.GetTxHash(1), hashExtra);
}
