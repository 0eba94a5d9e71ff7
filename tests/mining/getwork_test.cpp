/*
 * Checks the getwork helpers from three sides. The hash buffers are compared with a header
 * serialized and hashed separately, which shows that midstate, data and padding fit together. The
 * coinbase counter runs on bare blocks with a made-up parent. CheckWork then runs on a template
 * that is built, given its coinbase script and solved in that order, first accepted and then
 * refused as stale, too weak or of the wrong kind.
 */
#include "mining/getwork.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "chain/chainstate.h"
#include "common/chain_fixture.h"
#include "common/log_capture.h"
#include "mining/blocktemplate.h"
#include "primitives/block.h"
#include "support/hash.h"
#include "support/serialize.h"
#include "support/streams.h"
#include "support/strencodings.h"
#include "support/version.h"
#include "wallet/wallet.h"

namespace {

// The data buffer is two 64-byte SHA-256 blocks, the 80-byte header plus 48 bytes of padding;
// hash1 is the single block that the second hash works on.
struct Buffers {
    char midstate[32];
    char data[128];
    char hash1[64];
};

Buffers FormatOf(const CBlock& block) {
    Buffers b;
    FormatHashBuffers(&block, b.midstate, b.data, b.hash1);
    return b;
}

std::string Hex(const char* p, size_t n) { return HexStr((const unsigned char*)p, (const unsigned char*)p + n); }

TEST(FormatHashBuffers, ZeroHeaderGivesThePaddingWordSwapped) {
    CBlock block;
    // Set explicitly because the test needs all 80 header bytes to be zero.
    block.nVersion = 0;
    const Buffers b = FormatOf(block);
    EXPECT_EQ(Hex(b.data, 80), std::string(160, '0'));
    // SHA-256 padding starts with the byte 80 and zeros; with the four bytes of the word reversed,
    // 80000000 reads 00000080.
    EXPECT_EQ(Hex(b.data + 80, 4), "00000080");
    EXPECT_EQ(Hex(b.data + 84, 40), std::string(80, '0'));
    // The padding ends with the message length in bits: 80 bytes are 640 bits, 0x00000280, which
    // reads 80020000 once its bytes are reversed.
    EXPECT_EQ(Hex(b.data + 124, 4), "80020000");
    // The second-hash buffer is the same for every header.
    EXPECT_EQ(Hex(b.hash1, 64), std::string(64, '0') + "00000080" + std::string(48, '0') + "00010000");
}

TEST(FormatHashBuffers, DataIsTheWordSwappedHeaderAndTheMidstateFinishesItsHash) {
    CBlock block;
    block.nVersion = 1;
    block.hashPrevBlock = Hash256Bytes("prev", 4);
    block.hashMerkleRoot = Hash256Bytes("root", 4);
    block.nTime = 0x5f5e1000;
    block.nBits = 0x1e0fffff;
    block.nNonce = 0x01020304;
    const Buffers b = FormatOf(block);

    CDataStream ss(SERIAL_NETWORK | SERIAL_HEADER_ONLY, PROTOCOL_VERSION);
    ss << block;
    ASSERT_EQ(ss.size(), 80u);
    std::vector<unsigned char> header(ss.begin(), ss.end());
    // The index mirrors a byte within its own word: for i = 5 it is 4 + 3 - 1 = 6, so data byte 5
    // must equal header byte 6.
    for (size_t i = 0; i < 80; i++) EXPECT_EQ((unsigned char)b.data[i], header[i - i % 4 + 3 - i % 4]) << i;

    // One more compression over the (swapped) second half of the data, from the midstate,
    // gives the first SHA-256 of the header.
    char state[32];
    SHA256Transform(state, b.data + 64, b.midstate);
    unsigned char digest[32];
    for (int i = 0; i < 8; i++) {
        uint32_t word;
        memcpy(&word, state + 4 * i, 4);
        // The state holds words in host order while a digest lists each word's highest byte first,
        // hence the shifts 24, 16, 8 and 0.
        for (int j = 0; j < 4; j++) digest[4 * i + j] = (unsigned char)(word >> (24 - 8 * j));
    }
    unsigned char expected[32];
    Sha256Bytes(header.data(), header.size(), expected);
    EXPECT_EQ(HexStr(digest, digest + 32), HexStr(expected, expected + 32));

    // Any header change moves the midstate only when it touches the first 64 bytes.
    CBlock other = block;
    // The nonce fills header bytes 76 to 79, behind the first block; the merkle root below fills
    // bytes 36 to 67 and so reaches into it.
    other.nNonce++;
    EXPECT_EQ(Hex(FormatOf(other).midstate, 32), Hex(b.midstate, 32));
    other.hashMerkleRoot = Hash256Bytes("root2", 5);
    EXPECT_NE(Hex(FormatOf(other).midstate, 32), Hex(b.midstate, 32));
}

TEST(IncrementExtraNonce, PushesTheHeightThenTheCounterRestartingPerParent) {
    struct Case {
        int nParentHeight;
        std::string strStart;
    };
    // The height pushed is the parent's plus one: 300 gives 301 = 0x012d, two bytes with the low
    // one first. The counter 1 is a data push, 0101, and not the opcode OP_1.
    const Case kCases[] = {
        {99, "0164" "0101"},   // push of 100, then the data push of 1
        {9, "5a" "0101"},      // OP_10, then the push of 1
        {300, "022d01" "0101"},
    };
    int nParent = 0;
    for (const Case& c : kCases) {
        CBlock block;
        block.vtx.resize(1);
        block.vtx[0].vin.resize(1);
        block.vtx[0].vout.resize(1);
        // A new parent hash for each case, since the counter starts over when the parent changes.
        block.hashPrevBlock = ++nParent;
        CBlockIndex prev;
        prev.nHeight = c.nParentHeight;
        // A leftover value that must not survive: the first call for a parent yields 1, not 78.
        unsigned int nExtraNonce = 77;
        IncrementExtraNonce(&block, &prev, nExtraNonce);
        EXPECT_EQ(nExtraNonce, 1u);
        const CScript& script = block.vtx[0].vin[0].scriptSig;
        EXPECT_EQ(HexStr(script.begin(), script.end()), c.strStart) << c.nParentHeight;
        EXPECT_EQ(block.hashMerkleRoot, block.BuildMerkleTree());

        // The same parent counts on; a changed coinbase gives a new merkle root.
        const uint256 hashRootFirst = block.hashMerkleRoot;
        IncrementExtraNonce(&block, &prev, nExtraNonce);
        EXPECT_EQ(nExtraNonce, 2u);
        EXPECT_NE(block.hashMerkleRoot, hashRootFirst);
    }
}

// Solutions on the default chain, with a wallet whose default key takes the coinbase.
class CheckWorkTest : public ChainFixture {
protected:
    void SetUp() override {
        ChainFixture::SetUp();
        CKey key;
        key.MakeNewKey(true);
        wallet.vchDefaultPubKey = key.GetPubKey();
        wallet.AddKey(key);  // the default key stands in for a pool key only as the wallet's own
    }

    // The order matters: setting the counter changes the merkle root, which is part of the hashed
    // header, so the proof of work has to be searched last.
    std::unique_ptr<CBlock> SolvedTemplate() {
        std::unique_ptr<CBlock> pblock = CreateNewBlock(&wallet, false);
        EXPECT_TRUE(pblock);
        unsigned int nExtraNonce = 0;
        IncrementExtraNonce(pblock.get(), chain->Tip(), nExtraNonce);
        SolveProofOfWork(*pblock);
        return pblock;
    }

    CWallet wallet;
};

TEST_F(CheckWorkTest, SolvedBlockBecomesTheTipAndIsRecordedWithTheWallet) {
    std::unique_ptr<CBlock> pblock = SolvedTemplate();
    CReserveKey reservekey(&wallet);
    bool fOk = false;
    const std::string strLog = CaptureLog([&] { fOk = CheckWork(pblock.get(), wallet, reservekey); });
    EXPECT_TRUE(fOk) << strLog;
    EXPECT_EQ(hashBestChain, pblock->GetHash());
    // One above the fixture's chain, which ends at height 12.
    EXPECT_EQ(nBestHeight, 13);
    EXPECT_EQ(wallet.mapRequests.count(pblock->GetHash()), 1u);
    EXPECT_NE(strLog.find("CheckWork() : new proof-of-work block found  \n  hash: " + pblock->GetHash().GetHex()),
              std::string::npos);

    // The same solution again is stale now.
    const std::string strStale = CaptureLog([&] { fOk = CheckWork(pblock.get(), wallet, reservekey); });
    // The first call left fOk true, so the false comes from this one: the block is now the tip
    // itself and its parent no longer is.
    EXPECT_FALSE(fOk);
    EXPECT_NE(strStale.find("ERROR: CheckWork() : generated block is stale\n"), std::string::npos) << strStale;
}

TEST_F(CheckWorkTest, WeakAndStakeBlocksAreRefused) {
    std::unique_ptr<CBlock> pblock = SolvedTemplate();
    CReserveKey reservekey(&wallet);
    // Find a nonce that misses the target.
    const uint256 hashTarget = CBigNum().SetCompact(pblock->nBits).getuint256();
    while (pblock->GetHash() <= hashTarget) pblock->nNonce++;
    bool fOk = true;
    std::string strLog = CaptureLog([&] { fOk = CheckWork(pblock.get(), wallet, reservekey); });
    EXPECT_FALSE(fOk);
    EXPECT_EQ(strLog, "ERROR: CheckWork() : proof-of-work not meeting target\n");

    CTransaction coinstake;
    coinstake.vin.push_back(CTxIn(uint256(1), 0));
    coinstake.vout.push_back(CTxOut(0, CScript()));
    coinstake.vout.push_back(CTxOut(1, CScript()));
    // The merkle root is not rebuilt, so the header hash still misses the target; getting the
    // other message shows that the kind of block is checked before the target.
    pblock->vtx.push_back(coinstake);
    strLog = CaptureLog([&] { fOk = CheckWork(pblock.get(), wallet, reservekey); });
    EXPECT_FALSE(fOk);
    EXPECT_EQ(strLog, "ERROR: CheckWork() : " + pblock->GetHash().GetHex() + " is not a proof-of-work block\n");
    EXPECT_EQ(nBestHeight, 12);
}

}  // namespace
