// Context-free block checks on crafted test-network blocks: every refusal with its log line
// and score, the bounds that admit equality, and the block signature of both block kinds.
#include "chain/blockcheck.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "chain/chainstate.h"
#include "crypto/key.h"
#include "crypto/script.h"
#include "primitives/block.h"
#include "primitives/transaction.h"
#include "support/bignum.h"
#include "support/globals.h"
#include "support/logging.h"
#include "support/serialize.h"
#include "support/timedata.h"
#include "support/version.h"

#include "common/chain_fixture.h"

namespace {

// Amounts are counted in this unit: the work block's coinbase and the payments pay one of it, the
// coinstake 100.
const int64_t kCoin = 100000000;
// Compact form: size byte 0x1f (31) and mantissa 0x00ffff give the target 0xffff * 256^28, a
// little under 2^240. About one hash in 65,536 meets it, so Mine ends quickly and Unmine rarely
// has to move the nonce.
const unsigned int kTestNetBits = 0x1f00ffff;
// The coinstake timestamp case spells this value, and the one below it, out in its expected log
// text, so the two must change together.
const uint32_t kBlockTime = 1700000000;
// The adjusted time the checks see: a little after the block, as for a fresh block.
const int64_t kNow = (int64_t)kBlockTime + 1000;

// Makes a placeholder hash from short hex text. The callers need fixed values that can be told
// apart, such as "77" and "78", and no block or transaction with that hash has to exist.
uint256 HashOf(const char* hex) { return uint256(std::string(hex)); }

// The key is random but made once, on the first call, so the coinstake that names it and a later
// SignStake agree for the whole run. No test may rely on particular key or signature bytes.
const CKey& StakeKey() {
    static const CKey key = [] {
        CKey k;
        k.MakeNewKey(true);
        return k;
    }();
    return key;
}

// A second, unrelated key: its signatures are well formed but do not match the key in the
// coinstake.
const CKey& OtherKey() {
    static const CKey key = [] {
        CKey k;
        k.MakeNewKey(true);
        return k;
    }();
    return key;
}

// Puts the whole public key in the script. The block signature is verified against this key, which
// is why the cases that pay a key hash instead are refused.
CScript PayToPubKey(const CKey& key) { return CScript() << key.GetPubKey().Raw() << OP_CHECKSIG; }

// The single input is left as constructed, with no previous output named, and that is what marks
// the transaction as a coinbase.
CTransaction MakeCoinbase(uint32_t nTime, const CTxOut& out) {
    CTransaction tx;
    tx.nTime = nTime;
    tx.vin.resize(1);
    tx.vin[0].scriptSig = CScript() << std::vector<unsigned char>{0x01, 0x02, 0x03, 0x04};
    tx.vout.push_back(out);
    return tx;
}

// An ordinary payment; it never needs its inputs here, only its own form.
CTransaction MakePayment(uint32_t nTime, const char* hexPrev) {
    CTransaction tx;
    tx.nTime = nTime;
    tx.vin.push_back(CTxIn(HashOf(hexPrev), 0));
    tx.vout.push_back(CTxOut(kCoin, CScript() << OP_TRUE));
    return tx;
}

// The empty first output, together with an input that names a previous output, marks a coinstake.
// The second output carries the script that the block signature is checked against, so cases that
// alter the signing key change vout[1].
CTransaction MakeCoinstake(uint32_t nTime, const CScript& scriptPayBack) {
    CTransaction tx;
    tx.nTime = nTime;
    tx.vin.push_back(CTxIn(HashOf("5a5a"), 1));
    tx.vout.push_back(CTxOut(0, CScript()));
    tx.vout.push_back(CTxOut(100 * kCoin, scriptPayBack));
    return tx;
}

// Compares the hash with the block's own nBits, equality included, and does not ask whether the
// network allows a target that easy. ProofOfWorkRefusals depends on this to mine a block with too
// easy a target.
bool MeetsTarget(const CBlock& block) {
    CBigNum bnTarget;
    bnTarget.SetCompact(block.nBits);
    return CBigNum(block.GetHash()) <= bnTarget;
}

// Call it after the times, bits and merkle root are final: the hash covers them, so a later change
// would throw the found nonce away.
void Mine(CBlock& block) {
    block.nNonce = 0;
    while (!MeetsTarget(block)) block.nNonce++;
}

// Leaves the block alone if its hash already misses. When it does move the nonce the header hash
// changes, so a stake block must be signed again afterwards.
void Unmine(CBlock& block) {
    while (MeetsTarget(block)) block.nNonce++;
}

// The block is valid but not mined, so a check with proof of work on needs Mine first. Cases rely
// on the positions: vtx[0] is the coinbase and vtx[1] an ordinary payment.
CBlock MakeWorkBlock() {
    CBlock block;
    block.hashPrevBlock = HashOf("0123");
    block.nTime = kBlockTime;
    block.nBits = kTestNetBits;
    block.vtx.push_back(MakeCoinbase(kBlockTime, CTxOut(kCoin, CScript() << OP_TRUE)));
    block.vtx.push_back(MakePayment(kBlockTime, "77"));
    // Has to follow the last change to vtx, since the root commits to the transactions.
    block.hashMerkleRoot = block.BuildMerkleTree();
    return block;
}

// Signs the header hash, so the merkle root, times and nonce must be settled before the call. The
// signature itself is not part of that hash. A failed ASSERT_TRUE leaves just this helper: the
// test is marked failed but its caller runs on.
void SignStake(CBlock& block, const CKey& key) {
    block.vchBlockSig.clear();
    ASSERT_TRUE(key.Sign(block.GetHash(), block.vchBlockSig));
}

// Cases rely on the positions: vtx[0] is the coinbase with its one empty output, vtx[1] the
// coinstake and vtx[2] a payment.
CBlock MakeStakeBlock() {
    CBlock block;
    block.hashPrevBlock = HashOf("0123");
    block.nTime = kBlockTime;
    block.nBits = kTestNetBits;
    block.vtx.push_back(MakeCoinbase(kBlockTime, CTxOut(0, CScript())));
    block.vtx.push_back(MakeCoinstake(kBlockTime, PayToPubKey(StakeKey())));
    block.vtx.push_back(MakePayment(kBlockTime, "78"));
    block.hashMerkleRoot = block.BuildMerkleTree();
    SignStake(block, StakeKey());
    return block;
}

// Moves the block and its transactions together so that only the future limit is put to the test.
// With the coinbase left behind, a block at kNow + 301 would be 1,301 seconds later than it and
// break the 300-second coinbase rule too. The merkle root is stale afterwards.
void SetAllTimes(CBlock& block, uint32_t nTime) {
    block.nTime = nTime;
    for (CTransaction& tx : block.vtx) tx.nTime = nTime;
}

// A script of n OP_CHECKMULTISIG, each counted as 20 legacy signature operations.
CScript MultisigOps(int n) {
    CScript script;
    // 4,000 of them count as 4,000 * 20 = 80,000, which still passes; one OP_CHECKSIG appended
    // makes 80,001, which is refused.
    for (int i = 0; i < n; i++) script << OP_CHECKMULTISIG;
    return script;
}

class BlockCheckTest : public testing::Test {
protected:
    // A fixed clock makes the future limit exact: kNow + 300 passes and kNow + 301 fails, however
    // long the test runs.
    void SetUp() override { SetMockTime(kNow); }
    // Zero returns to the real clock, so later tests do not inherit the fixed time.
    void TearDown() override { SetMockTime(0); }

private:
    // As a member it is set up before SetUp and undone after TearDown, so it covers the whole test
    // body.
    TestNetScope testnet;
};

// Picks the builder, MakeWorkBlock or MakeStakeBlock, that the case starts from.
enum BlockKind { kWork, kStake };

// A valid block of the kind, changed by `change`; its merkle root is recomputed and a stake
// block re-signed afterwards unless the case breaks those on purpose.
struct CheckCase {
    const char* name;
    BlockKind kind;
    std::function<void(CBlock&)> change;
    // False where the root itself is the subject, since a rebuild would repair the mismatch, and
    // where the change leaves the transactions as they were or removes them.
    bool fRefreshMerkle;
    // Signs with StakeKey after the root is rebuilt. False for work blocks, and for stake cases
    // whose signature was replaced or removed on purpose.
    bool fResign;
    // The three arguments of CheckBlock, in order. Most work cases switch proof of work off
    // because their blocks are not mined.
    bool fPOW, fMerkle, fSig;
    bool fOk;
    // Null means that no "ERROR: " may appear in the log.
    const char* message;  // the refusal's text after "ERROR: "
    // The exact misbehaviour score after one check. It can be 0 for a refusal as well: a block too
    // far in the future is refused without a charge.
    int nScore;
};

const std::vector<CheckCase>& CheckCases() {
    // Each change should break one rule alone. The second coinstake, for instance, gets output
    // index 7 because it would otherwise be identical to vtx[1], and so a duplicate transaction as
    // well.
    static const std::vector<CheckCase> cases = {
        {"no transactions", kWork, [](CBlock& b) { b.vtx.clear(); }, false, false,
         true, true, true, false, "CheckBlock() : size limits failed", 100},
        {"future time plus 300 passes", kWork,
         [](CBlock& b) { SetAllTimes(b, (uint32_t)(kNow + 300)); }, true, false,
         false, true, true, true, nullptr, 0},
        {"future time plus 301", kWork,
         [](CBlock& b) { SetAllTimes(b, (uint32_t)(kNow + 301)); }, true, false,
         false, true, true, false, "CheckBlock() : block timestamp too far in the future", 0},
        {"first tx not coinbase", kWork,
         [](CBlock& b) { std::swap(b.vtx[0], b.vtx[1]); }, true, false,
         false, true, true, false, "CheckBlock() : first tx is not coinbase", 100},
        {"second coinbase", kWork,
         [](CBlock& b) {
             CTransaction cb = b.vtx[0];
             // A different value gives the copy a hash of its own, so it is a second coinbase but
             // not a duplicate transaction.
             cb.vout[0].nValue = 2;
             b.vtx.push_back(cb);
         },
         true, false, false, true, true, false, "CheckBlock() : more than one coinbase", 100},
        {"coinbase 300 s before block passes", kWork,
         [](CBlock& b) { b.vtx[0].nTime = b.nTime - 300; }, true, false,
         false, true, true, true, nullptr, 0},
        {"coinbase 301 s before block", kWork,
         [](CBlock& b) { b.vtx[0].nTime = b.nTime - 301; }, true, false,
         false, true, true, false, "CheckBlock() : coinbase timestamp is too early", 50},
        {"stake coinbase with two empty outputs", kStake,
         [](CBlock& b) { b.vtx[0].vout.push_back(CTxOut(0, CScript())); }, true, true,
         true, true, true, false,
         "CheckBlock() : coinbase output not empty for proof-of-stake block", 100},
        {"stake coinbase paying a value", kStake,
         [](CBlock& b) { b.vtx[0].vout[0] = CTxOut(1, CScript() << OP_TRUE); }, true, true,
         true, true, true, false,
         "CheckBlock() : coinbase output not empty for proof-of-stake block", 100},
        {"second coinstake", kStake,
         [](CBlock& b) { b.vtx[2] = MakeCoinstake(b.nTime, PayToPubKey(StakeKey())); b.vtx[2].vin[0].prevout.n = 7; },
         true, true, true, true, true, false, "CheckBlock() : more than one coinstake", 100},
        {"coinstake earlier than block", kStake,
         [](CBlock& b) { b.vtx[1].nTime = b.nTime - 1; }, true, true,
         true, true, true, false,
         "CheckBlock() : coinstake timestamp violation nTimeBlock=1700000000 nTimeTx=1699999999", 50},
        {"stake signed by another key", kStake, [](CBlock& b) { SignStake(b, OtherKey()); },
         true, false, true, true, true, false, "CheckBlock() : bad proof-of-stake block signature", 100},
        {"stake signature not checked", kStake, [](CBlock& b) { b.vchBlockSig.clear(); },
         true, false, true, true, false, true, nullptr, 0},
        {"coinstake paying a key hash", kStake,
         [](CBlock& b) {
             // The hash belongs to the very key that signs, so the refusal comes from the form of
             // the script and not from a wrong key.
             b.vtx[1].vout[1].scriptPubKey = CScript() << OP_DUP << OP_HASH160
                                                       << StakeKey().GetPubKey().GetID() << OP_EQUALVERIFY
                                                       << OP_CHECKSIG;
         },
         true, true, true, true, true, false, "CheckBlock() : bad proof-of-stake block signature", 100},
        {"coinstake paying a key hash, signature not checked", kStake,
         [](CBlock& b) {
             // The same block as in the case before. With the signature check off it passes, so no
             // other rule objects to this script.
             b.vtx[1].vout[1].scriptPubKey = CScript() << OP_DUP << OP_HASH160
                                                       << StakeKey().GetPubKey().GetID() << OP_EQUALVERIFY
                                                       << OP_CHECKSIG;
         },
         true, true, true, true, false, true, nullptr, 0},
        {"transaction without outputs", kWork, [](CBlock& b) { b.vtx[1].vout.clear(); }, true, false,
         false, true, true, false, "CheckBlock() : CheckTransaction failed", 10},
        {"transaction paying a negative value", kWork, [](CBlock& b) { b.vtx[1].vout[0].nValue = -1; },
         true, false, false, true, true, false, "CheckBlock() : CheckTransaction failed", 100},
        {"transaction at block time passes", kWork, [](CBlock& b) { b.vtx[1].nTime = b.nTime; }, true, false,
         false, true, true, true, nullptr, 0},
        {"transaction after block time", kWork, [](CBlock& b) { b.vtx[1].nTime = b.nTime + 1; }, true, false,
         false, true, true, false, "CheckBlock() : block timestamp earlier than transaction timestamp", 50},
        {"duplicate transaction", kWork, [](CBlock& b) { b.vtx.push_back(b.vtx[1]); }, true, false,
         false, true, true, false, "CheckBlock() : duplicate transaction", 100},
        {"80,000 signature operations pass", kWork,
         [](CBlock& b) { b.vtx[0].vout[0].scriptPubKey = MultisigOps(4000); }, true, false,
         false, true, true, true, nullptr, 0},
        {"80,001 signature operations", kWork,
         [](CBlock& b) { b.vtx[0].vout[0].scriptPubKey = MultisigOps(4000) << OP_CHECKSIG; }, true, false,
         false, true, true, false, "CheckBlock() : out-of-bounds SigOpCount", 100},
        {"merkle root mismatch", kWork, [](CBlock& b) { b.hashMerkleRoot = HashOf("99"); }, false, false,
         false, true, true, false, "CheckBlock() : hashMerkleRoot mismatch", 100},
        {"merkle root not checked", kWork, [](CBlock& b) { b.hashMerkleRoot = HashOf("99"); }, false, false,
         false, false, true, true, nullptr, 0},
        {"work block carrying a signature passes", kWork,
         [](CBlock& b) { b.vchBlockSig = {0x30, 0x01, 0x02}; }, true, false,
         false, true, true, true, nullptr, 0},
        {"stake block needs no proof of work", kStake, [](CBlock& b) { Unmine(b); }, false, true,
         true, true, true, true, nullptr, 0},
        {"unmet target with proof of work unchecked", kWork, [](CBlock& b) { Unmine(b); }, false, false,
         false, true, true, true, nullptr, 0},
    };
    return cases;
}

TEST_F(BlockCheckTest, EachRuleRefusesWithItsLogLineAndScore) {
    for (const CheckCase& c : CheckCases()) {
        CBlock block = c.kind == kWork ? MakeWorkBlock() : MakeStakeBlock();
        // The order matters: the change comes first, then the root over the changed transactions,
        // then the signature over the header that holds that root.
        c.change(block);
        if (c.fRefreshMerkle) block.hashMerkleRoot = block.BuildMerkleTree();
        if (c.fResign) SignStake(block, StakeKey());

        // Opened after the block is built, so the text holds what is logged from the check
        // onwards.
        LogCapture log;
        const bool fOk = block.CheckBlock(c.fPOW, c.fMerkle, c.fSig);
        const std::string text = log.Text();

        EXPECT_EQ(fOk, c.fOk) << c.name << "\n" << text;
        EXPECT_EQ(block.nMisbehaviour, c.nScore) << c.name;
        if (c.message) {
            // The prefix and the newline pin the message from start to end. It is searched for
            // rather than compared with the whole log because other lines may stand beside it,
            // such as CheckTransaction's own error.
            EXPECT_NE(text.find(std::string("ERROR: ") + c.message + "\n"), std::string::npos)
                << c.name << "\n" << text;
        } else {
            EXPECT_EQ(text.find("ERROR: "), std::string::npos) << c.name << "\n" << text;
        }
    }
}

TEST_F(BlockCheckTest, MinedBlocksPassEveryRule) {
    CBlock work = MakeWorkBlock();
    Mine(work);
    EXPECT_TRUE(work.CheckBlock(true, true, true));
    EXPECT_EQ(work.nMisbehaviour, 0);

    CBlock stake = MakeStakeBlock();
    // The stake block was never mined, yet it passes with proof of work switched on.
    EXPECT_TRUE(stake.CheckBlock(true, true, true));
    EXPECT_EQ(stake.nMisbehaviour, 0);
    // The check fills the merkle cache and nothing else.
    EXPECT_EQ(work.vMerkleTree.back(), work.hashMerkleRoot);
}

TEST_F(BlockCheckTest, ProofOfWorkRefusals) {
    CBlock block = MakeWorkBlock();
    // Makes sure of the miss, in case the starting nonce happens to meet the target.
    Unmine(block);
    {
        LogCapture log;
        EXPECT_FALSE(block.CheckBlock(true, true, true));
        EXPECT_NE(log.Text().find("ERROR: CheckBlock() : proof of work failed\n"), std::string::npos);
        EXPECT_EQ(block.nMisbehaviour, 50);
    }
    // A target easier than the network allows is no proof at all, even for a meeting hash.
    CBlock easy = MakeWorkBlock();
    // Size byte 0x20 (32) and mantissa 0x7fffff give a target just under 2^255, so about every
    // second hash meets it and Mine needs a few tries.
    easy.nBits = 0x207fffff;
    Mine(easy);
    {
        LogCapture log;
        EXPECT_FALSE(easy.CheckBlock(true, true, true));
        EXPECT_NE(log.Text().find("ERROR: CheckBlock() : proof of work failed\n"), std::string::npos);
        EXPECT_EQ(easy.nMisbehaviour, 50);
    }
}

// The signature field is outside the header, so padding it moves the size without
// touching the proof of work or the merkle root.
TEST_F(BlockCheckTest, SizeLimitAdmitsExactlyFourMillionBytes) {
    CBlock block = MakeWorkBlock();
    Mine(block);
    // The empty signature field takes one byte, its zero length. Taking that off leaves the size
    // of everything else in the block.
    const unsigned int nBase = ::GetSerializeSize(block, SERIAL_NETWORK, PROTOCOL_VERSION) - 1;
    // A signature field of 65,536 bytes or more carries a 5-byte length.
    block.vchBlockSig.assign(nMaxBlockSerializedSize - nBase - 5, 0x55);
    // nBase, plus the 5-byte length, plus 4,000,000 - nBase - 5 bytes of padding, comes to exactly
    // the limit.
    ASSERT_EQ(::GetSerializeSize(block, SERIAL_NETWORK, PROTOCOL_VERSION), 4000000u);
    EXPECT_TRUE(block.CheckBlock(true, true, true));
    EXPECT_EQ(block.nMisbehaviour, 0);

    // The length still takes 5 bytes, so the block grows by exactly one byte.
    block.vchBlockSig.push_back(0x55);
    ASSERT_EQ(::GetSerializeSize(block, SERIAL_NETWORK, PROTOCOL_VERSION), 4000001u);
    LogCapture log;
    EXPECT_FALSE(block.CheckBlock(true, true, true));
    EXPECT_NE(log.Text().find("ERROR: CheckBlock() : size limits failed\n"), std::string::npos);
    EXPECT_EQ(block.nMisbehaviour, 100);
}

// A block checked on arrival and again when connected is charged once per failure, not
// again for the transaction's score left from the first check.
TEST_F(BlockCheckTest, TransactionScoreChargedOncePerCheck) {
    CBlock block = MakeWorkBlock();
    block.vtx[1].vout.clear();
    // Without a fresh root the block would have a second fault, the root mismatch.
    block.hashMerkleRoot = block.BuildMerkleTree();
    LogCapture log;
    EXPECT_FALSE(block.CheckBlock(false, true, true));
    EXPECT_EQ(block.nMisbehaviour, 10);
    EXPECT_FALSE(block.CheckBlock(false, true, true));
    // 10 from each check. Had the transaction kept its 10 from the first check, the second would
    // have charged 20 and the total would be 30.
    EXPECT_EQ(block.nMisbehaviour, 20);
    const std::string text = log.Text();
    // The transaction's own reason is logged as well, not just the block's general
    // "CheckTransaction failed".
    EXPECT_NE(text.find("ERROR: CTransaction::CheckTransaction() : vout empty\n"), std::string::npos);
}

// This rule belongs to CheckBlockSignature called directly; CheckBlock lets a work block with a
// signature pass, as a case in the table above shows.
TEST_F(BlockCheckTest, SignatureOfWorkBlocksMustBeEmpty) {
    CBlock block = MakeWorkBlock();
    EXPECT_TRUE(block.CheckBlockSignature());
    block.vchBlockSig = {0x30};
    EXPECT_FALSE(block.CheckBlockSignature());
}

struct SignatureCase {
    const char* name;
    // Must leave the block complete: unlike with CheckCase, the loop neither rebuilds the root nor
    // signs again.
    std::function<void(CBlock&)> change;
    bool fValid;
};

TEST_F(BlockCheckTest, SignatureOfStakeBlocks) {
    const std::vector<SignatureCase> cases = {
        {"signed by the coinstake's key", [](CBlock&) {}, true},
        {"no signature", [](CBlock& b) { b.vchBlockSig.clear(); }, false},
        {"signed by another key", [](CBlock& b) { SignStake(b, OtherKey()); }, false},
        {"signature of another header",
         [](CBlock& b) {
             // Another nonce gives another header hash. The right key signs that one, then the
             // nonce is put back, which leaves a genuine signature that belongs to a different
             // header.
             b.nNonce++;
             std::vector<unsigned char> sig;
             StakeKey().Sign(b.GetHash(), sig);
             b.nNonce--;
             b.vchBlockSig = sig;
         },
         false},
        {"garbage signature", [](CBlock& b) { b.vchBlockSig.assign(70, 0x01); }, false},
        {"coinstake pays to a key hash",
         [](CBlock& b) {
             b.vtx[1].vout[1].scriptPubKey = CScript() << OP_DUP << OP_HASH160
                                                       << StakeKey().GetPubKey().GetID() << OP_EQUALVERIFY
                                                       << OP_CHECKSIG;
             // The changed output alters the root and so the header hash. Signing anew keeps the
             // signature current, leaving the script as the sole reason for refusal.
             b.hashMerkleRoot = b.BuildMerkleTree();
             SignStake(b, StakeKey());
         },
         false},
        {"coinstake pays to bytes that are no curve point",
         [](CBlock& b) {
             // 33 bytes starting with 0x02 have the form of a compressed key, but an x coordinate
             // of 32 bytes 0xff is larger than the curve's field prime. The key fails when it is
             // decoded, not by its length.
             std::vector<unsigned char> notAPoint(33, 0xff);
             notAPoint[0] = 0x02;
             b.vtx[1].vout[1].scriptPubKey = CScript() << notAPoint << OP_CHECKSIG;
             b.hashMerkleRoot = b.BuildMerkleTree();
             SignStake(b, StakeKey());
         },
         false},
        {"uncompressed key of the staker",
         [](CBlock& b) {
             // StakeKey is compressed, so this case needs a key of its own, used both in the
             // coinstake and for the signature.
             CKey key;
             key.MakeNewKey(false);
             b.vtx[1].vout[1].scriptPubKey = PayToPubKey(key);
             b.hashMerkleRoot = b.BuildMerkleTree();
             SignStake(b, key);
         },
         true},
    };
    for (const SignatureCase& c : cases) {
        CBlock block = MakeStakeBlock();
        c.change(block);
        // Guards the meaning of the result: if a change turned the block into a work block, the
        // empty-signature rule would decide instead, and a false could come for the wrong reason.
        ASSERT_TRUE(block.IsStakeBlock()) << c.name;
        EXPECT_EQ(block.CheckBlockSignature(), c.fValid) << c.name;
    }
}

}  // namespace
