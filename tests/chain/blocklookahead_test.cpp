// Verification ahead of a chain download: what it leaves in the signature cache, and what it
// must leave alone (the log, signatures that do not verify, blocks without their work).
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "chain/blocklookahead.h"
#include "chain/chainstate.h"
#include "chain/signature_triple.h"
#include "chain/checkqueue.h"
#include "chain/targets.h"
#include "common/chain_fixture.h"
#include "common/log_capture.h"
#include "crypto/sighash.h"
#include "primitives/block.h"
#include "support/serialize.h"
#include "support/streams.h"
#include "support/version.h"

namespace {

typedef std::vector<unsigned char> valtype;

// The stream holding the serialized bytes is destroyed when this returns, so the pointer passed on
// is good only for the length of the call.
void Offer(const CBlock& block) {
    CDataStream ss(SERIAL_NETWORK, PROTOCOL_VERSION);
    ss << block;
    OfferBlockAhead(&ss[0], ss.size());
}

// The block comes back without a merkle root or a solved nonce; each caller supplies those or
// leaves them out on purpose. nTag only moves the time, so tag 2 gives 1400000002. nBits is read
// from the current work limit, so the network must be chosen before the call.
CBlock WorkBlock(const std::vector<CTransaction>& vtx, int nTag) {
    CBlock block;
    block.nVersion = CBlock::CURRENT_VERSION;
    block.nTime = 1400000000 + nTag;
    block.nBits = bnProofOfWorkLimit.GetCompact();
    block.vtx = vtx;
    return block;
}

// The test ends the look-ahead for the whole process, so a test that needs it running cannot come
// after this one in the same run.
TEST(BlockLookAhead, CachesTheSignaturesOfBlocksWithTheirWorkThatVerifyAndNothingElse) {
    TestNetScope testnet;
    const int nThreadsSaved = GetSignatureCheckThreads();
    SetSignatureCheckThreads(3);
    GetSignatureCache().clear();

    CKey key;
    key.MakeNewKey(true);
    const CScript scriptPubKey = PayToKeyHash(key);
    CTransaction txFunding;
    txFunding.vin.resize(1);
    txFunding.vin[0].scriptSig = CScript() << 1 << OP_0;
    // One output for each later spend, all to the same key: good takes output 0, bad 1, unworked 2
    // and staked 3.
    for (int i = 0; i < 4; i++) txFunding.vout.push_back(CTxOut(1000 + i, scriptPubKey));
    CBlock blockFunding = WorkBlock({txFunding}, 1);
    SolveProofOfWork(blockFunding);

    CTransaction coinbase2 = txFunding;
    coinbase2.vin[0].scriptSig = CScript() << 2 << OP_0;
    const CTransaction good = MakeSignedSpend(txFunding, 0, key, {CTxOut(900, scriptPubKey)});
    CTransaction bad = MakeSignedSpend(txFunding, 1, key, {CTxOut(900, scriptPubKey)});
    // The signature commits to the outputs, so lowering 900 to 899 after signing makes it fail
    // while the transaction stays well formed.
    bad.vout[0].nValue -= 1;  // signed over other outputs
    // Spends an output of a transaction earlier in its own block.
    const CTransaction chained = MakeSignedSpend(good, 0, key, {CTxOut(800, scriptPubKey)});
    CBlock blockSpends = WorkBlock({coinbase2, good, bad, chained}, 2);
    SolveProofOfWork(blockSpends);

    // A valid spend in a block whose hash misses its target: not looked at.
    CTransaction coinbase3 = txFunding;
    coinbase3.vin[0].scriptSig = CScript() << 3 << OP_0;
    const CTransaction unworked = MakeSignedSpend(txFunding, 2, key, {CTxOut(900, scriptPubKey)});
    CBlock blockUnworked = WorkBlock({coinbase3, unworked}, 3);
    // The merkle root is part of the hashed header, so it has to be set before the loop looks for
    // a nonce whose hash misses the target.
    blockUnworked.hashMerkleRoot = blockUnworked.BuildMerkleTree();
    while (CheckProofOfWork(blockUnworked.GetHash(), blockUnworked.nBits)) blockUnworked.nNonce++;
    // A proof-of-stake block is not looked at either.
    CTransaction coinbase4 = txFunding;
    coinbase4.vin[0].scriptSig = CScript() << 4 << OP_0;
    coinbase4.vout.assign(1, CTxOut(0, CScript()));
    CTransaction coinstake;
    coinstake.vin.push_back(CTxIn(COutPoint(txFunding.GetHash(), 3)));
    // An empty first output after a real input is what marks a coinstake.
    coinstake.vout.push_back(CTxOut(0, CScript()));
    coinstake.vout.push_back(CTxOut(1003, scriptPubKey));
    const CTransaction staked = MakeSignedSpend(txFunding, 3, key, {CTxOut(900, scriptPubKey)});
    CBlock blockStake = WorkBlock({coinbase4, coinstake, staked}, 4);
    ASSERT_TRUE(blockStake.IsStakeBlock());
    // The stake block gets valid work too, and staked is correctly signed, so only the kind of
    // block can keep its signature out of the cache.
    SolveProofOfWork(blockStake);

    const SignatureTriple tripleGood = SignatureTripleOf(good, 0, scriptPubKey);
    const SignatureTriple tripleChained = SignatureTripleOf(chained, 0, good.vout[0].scriptPubKey);
    const SignatureTriple tripleBad = SignatureTripleOf(bad, 0, scriptPubKey);
    const SignatureTriple tripleUnworked = SignatureTripleOf(unworked, 0, scriptPubKey);
    const SignatureTriple tripleStaked = SignatureTripleOf(staked, 0, scriptPubKey);
    // Without this, the wait below would end at once on entries left by signing.
    GetSignatureCache().clear();  // signing verified and cached what it made

    const std::string strLog = CaptureLog([&] {
        const char garbage[] = "\x01\x02\x03";
        OfferBlockAhead(garbage, 3);
        // The funding block goes ahead of blockSpends because it holds the outputs that good and
        // bad spend.
        Offer(blockFunding);
        Offer(blockUnworked);
        Offer(blockStake);
        Offer(blockSpends);
        // Running out of time is not a failure here; the expectations below report whichever
        // signature is absent.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
        while (!(SignatureCached(tripleGood) && SignatureCached(tripleChained)) && std::chrono::steady_clock::now() < deadline)
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        StopBlockLookAhead();
    });
    EXPECT_TRUE(SignatureCached(tripleGood));
    EXPECT_TRUE(SignatureCached(tripleChained));
    EXPECT_FALSE(SignatureCached(tripleBad));
    EXPECT_FALSE(SignatureCached(tripleUnworked));
    EXPECT_FALSE(SignatureCached(tripleStaked));
    // The count catches entries that none of the five triples names, such as one for the
    // coinstake.
    EXPECT_EQ(2u, GetSignatureCache().size());
    EXPECT_EQ("", strLog);

    // Stopped for good: a later offer is ignored.
    GetSignatureCache().clear();
    // This same block filled the cache above, so an empty cache now shows that the offer was
    // dropped.
    Offer(blockSpends);
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    EXPECT_EQ(0u, GetSignatureCache().size());

    GetSignatureCache().clear();
    SetSignatureCheckThreads(nThreadsSaved);
}

}  // namespace
