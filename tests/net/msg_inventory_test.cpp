// Inventory, block and transaction messages on the installed test-network chain, and the
// sending step that announces and requests, with scripted peers.
#include "net/msg_inventory.h"

#include <gtest/gtest.h>
#include <sys/socket.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <string>
#include <thread>
#include <vector>

#include "chain/accept.h"
#include "chain/mempool.h"
#include "chain/targets.h"
#include "chain/orphantx.h"
#include "common/chain_fixture.h"
#include "net/connman.h"
#include "net/sending.h"
#include "peer_fixture.h"
#include "support/hash.h"

namespace {

// Runs each test against the chain installed by ChainFixture, whose tip is block 12. A test queues
// raw messages with Send(), lets the node handle them and run its sending step with Deliver(),
// then reads what the node queued in reply with Drain(). The node's state is global (memory pool,
// orphan maps, relay store, mock clock), so whatever a test leaves there has to be removed before
// the next one.
class InventoryTest : public ChainFixture {
protected:
    void SetUp() override {
        ChainFixture::SetUp();
        // The clock stands still until a test moves it, so a request's due time and the "now" it
        // is compared with cannot drift apart during a test.
        SetMockTime(1700000000);
    }
    void TearDown() override {
        // The pool outlives the fixture object: transactions left in it would turn up in the
        // "mempool" answer of a later test that expects an empty pool.
        mempool.clear();
        {
            // The orphan map is read and changed under cs_main. begin() is taken anew in each
            // round, because erasing an entry invalidates the iterator that pointed to it.
            LOCK(cs_main);
            while (!mapOrphanTransactions.empty()) EraseOrphanTx(mapOrphanTransactions.begin()->first);
        }
        ChainFixture::TearDown();
    }

    // Serializes the entry count followed by the entries. "inv" and "getdata" share this layout,
    // so the tests send the same bytes under either command.
    std::vector<char> InvPayload(const std::vector<CInv>& vInv) {
        CDataStream ss(SERIAL_NETWORK, PROTOCOL_VERSION);
        ss << vInv;
        return std::vector<char>(ss.begin(), ss.end());
    }
    // The body shared by "getblocks" and "getheaders": the locator, then the stop hash. An empty
    // vHave gives a locator without entries, and a stop hash of zero matches no block, so the
    // answer runs on to the tip or the batch limit.
    std::vector<char> LocatorPayload(const std::vector<uint256>& vHave, const uint256& hashStop) {
        CDataStream ss(SERIAL_NETWORK, PROTOCOL_VERSION);
        ss << CBlockLocator(vHave) << hashStop;
        return std::vector<char>(ss.begin(), ss.end());
    }
    uint256 BlockHash(int nHeight) { return chain->Index(nHeight)->GetBlockHash(); }

    NetStateGuard guard;
};

// Without a locator the stop hash names the single block wanted; with one, the answer is a range.
// The range excludes the block the locator reaches and includes the stop block: locator 3 and stop
// 6 give headers 4, 5 and 6.
TEST_F(InventoryTest, GetHeadersWithAnEmptyLocatorAnswersTheStopBlockAlone) {
    ScriptedPeer peer(CAddress(IPv4("203.0.113.40")), true);
    peer.Handshake();
    peer.Send("getheaders", LocatorPayload({}, BlockHash(0)));
    peer.Deliver();
    const std::vector<QueuedMessage> vMessages = peer.Drain();
    ASSERT_EQ(Commands(vMessages), std::vector<std::string>{"headers"});
    EXPECT_EQ(vMessages[0].vchPayload.size(), 1u + 82) << "one 80-byte header and two empty counts";
    CDataStream ss = vMessages[0].Payload();
    std::vector<CBlock> vHeaders;
    ss >> vHeaders;
    ASSERT_EQ(vHeaders.size(), 1u);
    EXPECT_EQ(vHeaders[0].GetHash(), BlockHash(0));

    // A stop block the index does not hold gets no answer.
    peer.Send("getheaders", LocatorPayload({}, uint256(12345)));
    peer.Deliver();
    EXPECT_TRUE(peer.Drain().empty());

    // From a locator: the blocks after the one it reaches, up to the stop block.
    peer.Send("getheaders", LocatorPayload({BlockHash(3)}, BlockHash(6)));
    peer.Deliver();
    const std::vector<QueuedMessage> vRange = peer.Drain();
    ASSERT_EQ(vRange.size(), 1u);
    CDataStream ssRange = vRange[0].Payload();
    // vHeaders still holds the genesis header of the first answer. Reading replaces the contents,
    // so the size of 3 checked next counts the new headers alone.
    ssRange >> vHeaders;
    ASSERT_EQ(vHeaders.size(), 3u);
    EXPECT_EQ(vHeaders[0].GetHash(), BlockHash(4));
    EXPECT_EQ(vHeaders[0].hashPrevBlock, BlockHash(3));
    EXPECT_EQ(vHeaders[2].GetHash(), BlockHash(6));
}

// A peer that asks again for a range it was told of has lost those blocks (an orphan pool
// that made room drops them): it is told again, else its download would stop there.
TEST_F(InventoryTest, GetBlocksAnnouncesAgainWhatThePeerAsksForAgain) {
    ScriptedPeer peer(CAddress(IPv4("203.0.113.42")), true);
    peer.Handshake();
    // Both rounds use the same connection. If the answer were filtered by what this peer has
    // already been told, the second round would come back empty.
    for (int round = 0; round < 2; round++) {
        peer.Send("getblocks", LocatorPayload({BlockHash(3)}, uint256(0)));
        peer.Deliver();
        std::vector<QueuedMessage> vMessages = peer.Drain();
        ASSERT_EQ(Commands(vMessages), std::vector<std::string>{"inv"}) << "round " << round;
        CDataStream ss = vMessages[0].Payload();
        std::vector<CInv> vInv;
        ss >> vInv;
        // The locator reaches block 3 and the tip is 12, so blocks 4 to 12 are announced: 12 - 3 =
        // 9.
        ASSERT_EQ(vInv.size(), 9u) << "round " << round;
        EXPECT_EQ(vInv[0], CInv(MSG_BLOCK, BlockHash(4))) << "round " << round;
    }
}

TEST_F(InventoryTest, GetBlocksAnnouncesTheMainChainAfterTheLocator) {
    ScriptedPeer peer(CAddress(IPv4("203.0.113.41")), true);
    peer.Handshake();
    // A locator that matches nothing starts after genesis.
    peer.Send("getblocks", LocatorPayload({uint256(999)}, uint256(0)));
    // Delivery runs inside CaptureLog() because the chosen starting height shows in the log line,
    // while the answer itself carries just hashes.
    std::string strLog = CaptureLog([&] { peer.Deliver(); });
    EXPECT_NE(strLog.find("getblocks 1 to 00000000000000000000 limit 500\n"), std::string::npos) << strLog;
    std::vector<QueuedMessage> vMessages = peer.Drain();
    ASSERT_EQ(Commands(vMessages), std::vector<std::string>{"inv"});
    CDataStream ss = vMessages[0].Payload();
    std::vector<CInv> vInv;
    ss >> vInv;
    // Heights 1 to 12. Genesis is the fallback starting point and is itself not announced.
    ASSERT_EQ(vInv.size(), 12u);
    EXPECT_EQ(vInv[0], CInv(MSG_BLOCK, BlockHash(1)));
    EXPECT_EQ(vInv[11], CInv(MSG_BLOCK, BlockHash(12)));

    // Up to a stop hash; the tip is added when the stop block is recent for staking (block
    // 8 is 2,400 s older than the tip, less than the minimum stake age). A fresh peer, since
    // the first one knows every block now.
    ScriptedPeer fresh(CAddress(IPv4("203.0.113.51")), true);
    fresh.Handshake();
    fresh.Send("getblocks", LocatorPayload({BlockHash(5)}, BlockHash(8)));
    strLog = CaptureLog([&] { fresh.Deliver(); });
    EXPECT_NE(strLog.find("  getblocks stopping at 8 " + BlockHash(8).ToString().substr(0, 20) + "\n"),
              std::string::npos)
        << strLog;
    vMessages = fresh.Drain();
    ASSERT_EQ(Commands(vMessages), std::vector<std::string>{"inv"});
    CDataStream ssStop = vMessages[0].Payload();
    ssStop >> vInv;
    // Blocks 6 and 7 lie between the locator and the stop. The stop block 8 is left out, unlike in
    // a "getheaders" answer, which ends with its stop block. The last entry is the tip, added by
    // the staking-age rule.
    EXPECT_EQ(vInv, (std::vector<CInv>{CInv(MSG_BLOCK, BlockHash(6)), CInv(MSG_BLOCK, BlockHash(7)),
                                       CInv(MSG_BLOCK, BlockHash(12))}));
}

// One message mixes three cases: a transaction this node lacks, a block it has, and an entry of
// type 5, which is neither a transaction nor a block. The first leads to a "getdata", the known
// block to a "getblocks", and the third must not appear among the items asked for.
TEST_F(InventoryTest, AnInvOfUnknownItemsIsScheduledAndKnownBlocksForceAGetBlocks) {
    ScriptedPeer peer(CAddress(IPv4("203.0.113.42")), true);
    peer.Handshake();
    const CInv txNew(MSG_TX, uint256(77));
    peer.Send("inv", InvPayload({txNew, CInv(MSG_BLOCK, BlockHash(11)), CInv(5, uint256(1))}));
    peer.Deliver();
    // The new transaction is asked for at once (due a second ago); the block is had.
    const std::vector<QueuedMessage> vMessages = peer.Drain();
    // The "getblocks" is queued while the "inv" is being handled, and the "getdata" by the sending
    // step that follows, hence this order.
    ASSERT_EQ(Commands(vMessages), (std::vector<std::string>{"getblocks", "getdata"}));
    CDataStream ssGetData = vMessages[1].Payload();
    std::vector<CInv> vAsked;
    ssGetData >> vAsked;
    EXPECT_EQ(vAsked, std::vector<CInv>{txNew});
    CDataStream ss = vMessages[0].Payload();
    CBlockLocator locator;
    uint256 hashStop;
    ss >> locator >> hashStop;
    EXPECT_EQ(locator.vHave.front(), BlockHash(11)) << "from the last block announced";
    // cs_vInvQueue guards setInvSeen. The announced transaction must be recorded there as known to
    // this peer, so that it is not announced back to the peer it came from.
    LOCK(peer.node->cs_vInvQueue);
    EXPECT_EQ(peer.node->setInvSeen.count(txNew), 1u);
}

// Of 1,003 scheduled entries, 1,001 transactions are due and wanted, one block is already here and
// one transaction is not due yet. The due ones fill one message of 1,000 and leave a second with
// 1.
TEST_F(InventoryTest, DueRequestsGoOutAsGetDataInBatchesOfAThousand) {
    ScriptedPeer peer(CAddress(IPv4("203.0.113.43")), true);
    peer.Handshake();
    {
        LOCK(cs_main);
        for (uint64_t i = 1; i <= 1001; i++) peer.node->AskFor(CInv(MSG_TX, uint256(i)));
        peer.node->AskFor(CInv(MSG_BLOCK, BlockHash(3)));  // already had: dropped unsent
        // One due a second later waits.
        peer.node->ScheduleGetData(GetTime() * 1000000 + 1, CInv(MSG_TX, uint256(5000)));
    }
    peer.Deliver();
    std::vector<size_t> vSizes;
    for (const QueuedMessage& msg : peer.Drain()) {
        ASSERT_EQ(msg.strCommand, "getdata");
        vSizes.push_back(PayloadVector<CInv>(msg).size());
    }
    EXPECT_EQ(vSizes, (std::vector<size_t>{1000, 1}));
    LOCK(cs_main);
    // Due times are in microseconds and the mock clock does not move, so the entry set just past
    // the current time is the one left. The entry for block 3 is gone as well: an item already
    // held is removed from the schedule, not kept for later.
    ASSERT_EQ(peer.node->mapGetDataSchedule.size(), 1u);
    EXPECT_EQ(mapAlreadyAskedFor[CInv(MSG_TX, uint256(1))], GetTime() * 1000000) << "refreshed to the send time";
}

TEST_F(InventoryTest, OversizedInvAndGetDataCostTwentyPoints) {
    ScriptedPeer peer(CAddress(IPv4("203.0.113.44")), true);
    peer.Handshake();
    // One known block repeated 50,001 times. The number of entries alone decides, so neither
    // duplicates nor unknown items are needed to go over the limit.
    std::vector<CInv> vInv(50001, CInv(MSG_BLOCK, BlockHash(1)));
    for (const char* pszCommand : {"inv", "getdata"}) {
        peer.Send(pszCommand, InvPayload(vInv));
        const std::string strLog = CaptureLog([&] { peer.Deliver(); });
        EXPECT_NE(strLog.find(strprintf("ERROR: message %s size() = 50001\n", pszCommand)), std::string::npos) << strLog;
        EXPECT_NE(strLog.find(strprintf("ProcessMessage(%s, ", pszCommand)), std::string::npos);
    }
    // Two rejected messages at 20 points each: 2 * 20 = 40, still short of the 100 at which a
    // later test sees a peer banned.
    EXPECT_EQ(peer.node->nBanScore, 40);
    EXPECT_TRUE(peer.Drain().empty()) << "nothing requested or served";

    // 50,000 entries are within the limit.
    vInv.pop_back();
    // The same payload one entry shorter. The score staying at 40 shows that the limit itself,
    // 50,000, is allowed.
    peer.Send("inv", InvPayload(vInv));
    peer.Deliver();
    EXPECT_EQ(peer.node->nBanScore, 40);
}

// The child is sent before its parent, so it waits as an orphan. The parent's arrival must bring
// both into the pool, empty both orphan maps and put both into the relay store, from which a
// second peer is then served.
TEST_F(InventoryTest, ATransactionAndItsOrphanAreAcceptedTogether) {
    const MinedChain& mined = chain->Mined();
    const CTransaction& cb = mined.Coinbase(1);
    // The parent spends the coinbase of block 1 and pays out 10,000 less than it takes in; the
    // difference is its fee. The child does the same with the parent's output, so each pays a fee
    // of its own.
    const CTransaction parent =
        MakeSignedSpend(cb, 0, mined.Key(1), {CTxOut(cb.vout[0].nValue - 10000, PayToKeyHash(mined.Key(1)))});
    const CTransaction child =
        MakeSignedSpend(parent, 0, mined.Key(1), {CTxOut(parent.vout[0].nValue - 10000, PayToKeyHash(mined.Key(1)))});

    ScriptedPeer sender(CAddress(IPv4("203.0.113.45")), true);
    ScriptedPeer other(CAddress(IPv4("203.0.113.46")), true);
    sender.Handshake();
    other.Handshake();

    sender.SendValues("tx", child);
    std::string strLog = CaptureLog([&] { sender.Deliver(); });
    EXPECT_NE(strLog.find("stored orphan tx " + child.GetHash().ToString().substr(0, 10)), std::string::npos) << strLog;
    {
        LOCK(cs_main);
        EXPECT_EQ(mapOrphanTransactions.count(child.GetHash()), 1u);
    }
    EXPECT_FALSE(mempool.exists(child.GetHash()));

    // Accepting a transaction makes the node look again at the orphans that spend it. The child is
    // not sent a second time.
    sender.SendValues("tx", parent);
    strLog = CaptureLog([&] { sender.Deliver(); });
    EXPECT_NE(strLog.find("   accepted orphan tx " + child.GetHash().ToString().substr(0, 10) + "\n"),
              std::string::npos)
        << strLog;
    EXPECT_TRUE(mempool.exists(parent.GetHash()));
    EXPECT_TRUE(mempool.exists(child.GetHash()));
    {
        LOCK(cs_main);
        EXPECT_TRUE(mapOrphanTransactions.empty());
        EXPECT_TRUE(mapOrphanTransactionsByPrev.empty());
    }
    {
        // The relay store has its own lock, apart from cs_main. Both transactions must be in it,
        // the former orphan included, since the "getdata" further down is answered from there.
        LOCK(cs_mapRelay);
        EXPECT_EQ(mapRelay.count(CInv(MSG_TX, parent.GetHash())), 1u);
        EXPECT_EQ(mapRelay.count(CInv(MSG_TX, child.GetHash())), 1u);
    }
    // Both announced to the other peer in its trickle pass; the sender knows them.
    other.Deliver(true);
    const std::vector<CInv> vAnnounced = EntriesOf<CInv>(other.Drain(), "inv");
    EXPECT_EQ(vAnnounced.size(), 2u);
    sender.Deliver(true);
    // The sender may get other messages in this pass, but no "inv": the two transactions are the
    // sole news, and it supplied both.
    for (const QueuedMessage& msg : sender.Drain()) EXPECT_NE(msg.strCommand, "inv");

    // The other peer asks for the child: served from the relay store, byte for byte.
    other.Send("getdata", InvPayload({CInv(MSG_TX, child.GetHash())}));
    other.Deliver();
    const std::vector<QueuedMessage> vServed = other.Drain();
    ASSERT_EQ(Commands(vServed), std::vector<std::string>{"tx"});
    CDataStream ss = vServed[0].Payload();
    CTransaction back;
    ss >> back;
    EXPECT_EQ(back.GetHash(), child.GetHash());

    // "mempool" lists both, in ascending hash order, in one inv.
    other.Send("mempool", {});
    other.Deliver();
    const std::vector<QueuedMessage> vPool = other.Drain();
    ASSERT_EQ(Commands(vPool), std::vector<std::string>{"inv"});
    CDataStream ssPool = vPool[0].Payload();
    std::vector<CInv> vPoolInv;
    ssPool >> vPoolInv;
    ASSERT_EQ(vPoolInv.size(), 2u);
    // The hashes depend on the signatures, so the test cannot tell beforehand whether parent or
    // child comes first. It checks the ascending order and not which one leads.
    EXPECT_LT(vPoolInv[0].hashItem, vPoolInv[1].hashItem);
}

// When the parent arrives, an orphan that is now plainly invalid leaves the pool, and one
// that still waits for another parent stays.
TEST_F(InventoryTest, TheParentDropsAnInvalidOrphanAndKeepsOneStillWaiting) {
    const MinedChain& mined = chain->Mined();
    const CTransaction& cb = mined.Coinbase(1);
    // Two equal outputs, one for each orphan to spend. Taking 10,000 off before halving leaves
    // that amount as the parent's fee, plus one more if the remainder is odd.
    const int64_t nHalf = (cb.vout[0].nValue - 10000) / 2;
    const CTransaction parent = MakeSignedSpend(
        cb, 0, mined.Key(1), {CTxOut(nHalf, PayToKeyHash(mined.Key(1))), CTxOut(nHalf, PayToKeyHash(mined.Key(1)))});
    // Pays out more than its input holds.
    const CTransaction invalid =
        MakeSignedSpend(parent, 0, mined.Key(1), {CTxOut(nHalf + 1, PayToKeyHash(mined.Key(1)))});
    // Also spends an output of a transaction nobody has seen.
    CTransaction waiting =
        MakeSignedSpend(parent, 1, mined.Key(1), {CTxOut(nHalf - 10000, PayToKeyHash(mined.Key(1)))});
    // This input is added after signing and carries no signature. That does not matter here: with
    // one parent unknown, the transaction counts as having missing inputs and is kept as an
    // orphan.
    waiting.vin.push_back(CTxIn(COutPoint(uint256(0x5ca1ab1e), 0)));

    ScriptedPeer sender(CAddress(IPv4("203.0.113.45")), true);
    sender.Handshake();
    sender.SendValues("tx", invalid);
    sender.SendValues("tx", waiting);
    sender.Deliver();
    {
        LOCK(cs_main);
        // Both are kept at this point. Until the parent is known, the value of its output cannot
        // be compared with what the orphan pays out, so the overspending one looks like any other
        // orphan.
        ASSERT_EQ(mapOrphanTransactions.size(), 2u);
    }

    sender.SendValues("tx", parent);
    const std::string strLog = CaptureLog([&] { sender.Deliver(); });
    EXPECT_TRUE(mempool.exists(parent.GetHash()));
    EXPECT_FALSE(mempool.exists(invalid.GetHash()));
    EXPECT_FALSE(mempool.exists(waiting.GetHash()));
    EXPECT_NE(strLog.find("   removed invalid orphan tx " + invalid.GetHash().ToString().substr(0, 10) + "\n"),
              std::string::npos)
        << strLog;
    // Neither "accepted" nor "removed" may be logged for the waiting orphan. Its "stored orphan
    // tx" line would match this text too, but it was written in the earlier delivery, outside this
    // capture.
    EXPECT_EQ(strLog.find("orphan tx " + waiting.GetHash().ToString().substr(0, 10)), std::string::npos) << strLog;
    LOCK(cs_main);
    EXPECT_EQ(mapOrphanTransactions.count(invalid.GetHash()), 0u);
    EXPECT_EQ(mapOrphanTransactions.count(waiting.GetHash()), 1u) << "still waits for its other parent";
    // The entry under the unseen transaction's hash is what lets the orphan be found once that
    // transaction arrives, so it has to survive the removal of the invalid one.
    EXPECT_EQ(mapOrphanTransactionsByPrev.count(uint256(0x5ca1ab1e)), 1u);
}

TEST_F(InventoryTest, ABlockThatCannotBeReadBackIsSkippedAndTheRestServed) {
    ScriptedPeer peer(CAddress(IPv4("203.0.113.53")), true);
    peer.Handshake();
    // The index entry is shared state of the installed chain, and the test needs it wrong for a
    // single delivery. The old position is saved first, so that it can be put back.
    CBlockIndex* pindex = const_cast<CBlockIndex*>(chain->Index(5));
    const unsigned int nBlockPosSaved = pindex->nBlockPos;
    pindex->nBlockPos += 1;  // the bytes there are no block of that hash
    peer.Send("getdata", InvPayload({CInv(MSG_BLOCK, BlockHash(5)), CInv(MSG_BLOCK, BlockHash(6)),
                                     CInv(MSG_TX, uint256(4711)), CInv(MSG_BLOCK, uint256(4712))}));
    const std::string strLog = CaptureLog([&] { peer.Deliver(); });
    // Restored before the checks: a failing ASSERT returns from the test at once and would leave
    // the index pointing at the wrong bytes.
    pindex->nBlockPos = nBlockPosSaved;
    EXPECT_NE(strLog.find("ERROR: ProcessMessage() : getdata cannot read block " + BlockHash(5).ToString().substr(0, 20)),
              std::string::npos)
        << strLog;
    // Only block 6 comes; the unknown transaction and block get no answer.
    const std::vector<QueuedMessage> vMessages = peer.Drain();
    ASSERT_EQ(Commands(vMessages), std::vector<std::string>{"block"});
    CDataStream ss = vMessages[0].Payload();
    CBlock block;
    ss >> block;
    EXPECT_EQ(block.GetHash(), BlockHash(6));
    // Neither the failed read, which is this node's own trouble, nor the requests for unknown
    // items may cost the peer points.
    EXPECT_EQ(peer.node->nBanScore, 0);
}

TEST_F(InventoryTest, AStakeBlockWithAForgedCoinstakeSignatureBansItsSender) {
    // A proof-of-stake block on the tip, well formed and signed by the key its coinstake
    // pays, whose coinstake input carries a signature that does not verify.
    const CBlockIndex* pindexTip = chain->Index(12);
    CKey key;
    key.MakeNewKey(false);
    CBlock block;
    block.hashPrevBlock = pindexTip->GetBlockHash();
    block.nTime = pindexTip->nTime + 600;
    // The target comes from the chain's own rule for a proof-of-stake block after this tip, so
    // that the block is not refused over its difficulty before the coinstake is looked at.
    block.nBits = GetNextTargetRequired(pindexTip, true);
    CTransaction coinbase;
    coinbase.nTime = block.nTime;
    coinbase.vin.resize(1);
    // The height of the new block, 12 + 1 = 13, opens the coinbase script. A number this small
    // takes a single byte in a script, and OP_0 brings it to two bytes, the shortest coinbase
    // script allowed.
    coinbase.vin[0].scriptSig = CScript() << (int64_t)13 << OP_0;
    coinbase.vout.push_back(CTxOut(0, CScript()));
    CTransaction coinstake;
    coinstake.nTime = block.nTime;
    coinstake.vin.push_back(CTxIn(chain->Mined().Coinbase(3).GetHash(), 0));
    // 71 equal bytes stand where the signature belongs. The input refers to a real coinbase
    // output, so the lookup succeeds and it is the signature check that fails.
    coinstake.vin[0].scriptSig = CScript() << std::vector<unsigned char>(71, 0x30);
    // The empty first output marks the transaction as a coinstake. The second pays back exactly
    // the value of the input, so no reward is claimed that could be refused instead.
    coinstake.vout.push_back(CTxOut(0, CScript()));
    coinstake.vout.push_back(CTxOut(chain->Mined().Coinbase(3).vout[0].nValue, CScript() << key.GetPubKey() << OP_CHECKSIG));
    block.vtx = {coinbase, coinstake};
    // The order matters: the block hash covers the merkle root, and the signature covers the block
    // hash. Changing a transaction or a header field after signing would make the block fail for
    // another reason than the one tested.
    block.hashMerkleRoot = block.BuildMerkleTree();
    ASSERT_TRUE(key.Sign(block.GetHash(), block.vchBlockSig));
    // Puts the clock a minute past the block's time, so the block does not lie in the future when
    // it arrives.
    SetMockTime(block.nTime + 60);

    ScriptedPeer peer(CAddress(IPv4("203.0.113.54")), true);
    peer.Handshake();
    peer.SendValues("block", block);
    const std::string strLog = CaptureLog([&] { peer.Deliver(); });
    EXPECT_NE(strLog.find("VerifySignature failed on coinstake"), std::string::npos) << strLog;
    EXPECT_EQ(peer.node->nBanScore, 100) << "the coinstake's score reaches the block's sender";
    EXPECT_TRUE(CNode::IsBanned(peer.node->addrPeer));
    // A refused block must leave no trace in the index.
    EXPECT_EQ(mapBlockIndex.count(block.GetHash()), 0u);
}

TEST_F(InventoryTest, TheOrphanPoolKeepsNoLargeOrphanAndEvictsBeyondItsBound) {
    const MinedChain& mined = chain->Mined();
    const CTransaction& cb = mined.Coinbase(2);
    // This parent is made but not sent to the node, so whatever spends it arrives with a missing
    // input.
    const CTransaction parent =
        MakeSignedSpend(cb, 0, mined.Key(2), {CTxOut(cb.vout[0].nValue - 10000, PayToKeyHash(mined.Key(2)))});
    ScriptedPeer peer(CAddress(IPv4("203.0.113.55")), true);
    peer.Handshake();

    // Over 5000 bytes: missing inputs, but not kept.
    std::vector<CTxOut> vBig(160, CTxOut(1000000, PayToKeyHash(mined.Key(2))));
    // Each output takes 34 bytes: 8 for the value, 1 for the script length and 25 for the script.
    // 160 * 34 = 5,440, so the outputs alone exceed 5,000 bytes.
    const CTransaction big = MakeSignedSpend(parent, 0, mined.Key(2), vBig);
    ASSERT_GT(GetSerializeSize(big, SERIAL_NETWORK, PROTOCOL_VERSION), 5000u);
    peer.SendValues("tx", big);
    CaptureLog([&] { peer.Deliver(); });
    {
        LOCK(cs_main);
        EXPECT_TRUE(mapOrphanTransactions.empty());
    }

    // At the bound, one more orphan evicts one.
    {
        LOCK(cs_main);
        // Fills the pool directly, without going through messages. Each orphan spends a different
        // made-up transaction, which gives each its own hash; duplicates would leave the pool
        // short of the bound.
        for (uint64_t i = 1; i <= MAX_ORPHAN_TRANSACTIONS; i++) {
            CTransaction orphan;
            orphan.vin.push_back(CTxIn(uint256(i), 0));
            orphan.vout.push_back(CTxOut(1, CScript() << OP_TRUE));
            ASSERT_TRUE(AddOrphanTx(orphan));
        }
    }
    const CTransaction child =
        MakeSignedSpend(parent, 0, mined.Key(2), {CTxOut(parent.vout[0].nValue - 10000, PayToKeyHash(mined.Key(2)))});
    peer.SendValues("tx", child);
    const std::string strLog = CaptureLog([&] { peer.Deliver(); });
    EXPECT_NE(strLog.find("mapOrphan overflow, removed 1 tx\n"), std::string::npos) << strLog.substr(0, 2000);
    LOCK(cs_main);
    // One orphan above the bound was added and one was removed, which brings the size back to the
    // bound. Which entry gave way is left open.
    EXPECT_EQ(mapOrphanTransactions.size(), (size_t)MAX_ORPHAN_TRANSACTIONS);
    EXPECT_EQ(peer.node->nBanScore, 0) << "missing inputs cost nothing";
}

TEST_F(InventoryTest, AnEmptyPoolAnswersMempoolWithNothing) {
    ScriptedPeer peer(CAddress(IPv4("203.0.113.47")), true);
    peer.Handshake();
    peer.Send("mempool", {});
    peer.Deliver();
    // With nothing to list, the node sends no message at all, not an "inv" with zero entries.
    EXPECT_TRUE(peer.Drain().empty());
}

TEST_F(InventoryTest, MempoolAnnouncesAtMostFiftyThousandInOneInv) {
    {
        LOCK(cs_main);
        // addUnchecked() skips validation, so transactions with made-up inputs can fill the pool
        // quickly. The differing inputs keep their hashes distinct, which makes 60,000 real
        // entries, 10,000 more than one answer may carry.
        for (uint64_t i = 1; i <= 60000; i++) {
            CTransaction tx;
            tx.vin.push_back(CTxIn(uint256(i), 0));
            tx.vout.push_back(CTxOut(1, CScript() << OP_TRUE));
            ASSERT_TRUE(mempool.addUnchecked(tx.GetHash(), tx));
        }
    }
    ScriptedPeer peer(CAddress(IPv4("203.0.113.58")), true);
    peer.Handshake();
    peer.Send("mempool", {});
    peer.Deliver();
    const std::vector<QueuedMessage> vMessages = peer.Drain();
    ASSERT_EQ(Commands(vMessages), std::vector<std::string>{"inv"});
    CDataStream ss = vMessages[0].Payload();
    std::vector<CInv> vInv;
    ss >> vInv;
    ASSERT_EQ(vInv.size(), 50000u);
    std::vector<uint256> vHashes;
    // Gives the pool's hashes in the order the answer is expected to follow. Index 49999 is the
    // 50,000th hash, where the answer must stop.
    mempool.queryHashes(vHashes);
    EXPECT_EQ(vInv.back(), CInv(MSG_TX, vHashes[49999])) << "the first 50,000 in hash order";
    EXPECT_TRUE(std::is_sorted(vInv.begin(), vInv.end()));
}

// A block made on this node is announced while its maker still holds cs_main: the message
// handler, woken, finds the lock taken and must try again within a millisecond, not at its
// next timed pass.
TEST_F(InventoryTest, ABlockAnnouncementThatFindsTheChainLockTakenIsTriedAgainSoon) {
    ScriptedPeer peer(CAddress(IPv4("203.0.113.44")), true);
    peer.Handshake();
    peer.node->PushInventory(CInv(MSG_BLOCK, BlockHash(7)));
    std::atomic<bool> fHeld{false}, fRelease{false};
    // The lock is taken in a second thread because the same thread could enter cs_main again and
    // would not find it busy. fHeld reports that the lock is taken, and fRelease lets it go. Up to
    // join() the checks are EXPECT and not ASSERT: an early return would destroy a thread that is
    // still joinable, which terminates the program.
    std::thread maker([&] {
        LOCK(cs_main);
        fHeld = true;
        while (!fRelease) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    });
    while (!fHeld) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    // Called directly and not through Deliver(), since the return value is what matters: true asks
    // the caller to come back soon.
    EXPECT_TRUE(HandleNodeMessages(peer.node, false)) << "to be tried again soon";
    EXPECT_TRUE(peer.Drain().empty());
    fRelease = true;
    maker.join();
    // The failed attempt must not have lost the announcement. With the lock free it goes out now,
    // and false says that nothing urgent remains.
    EXPECT_FALSE(HandleNodeMessages(peer.node, false));
    const std::vector<QueuedMessage> vMessages = peer.Drain();
    ASSERT_EQ(Commands(vMessages), std::vector<std::string>{"inv"});
    EXPECT_EQ(PayloadVector<CInv>(vMessages[0]), std::vector<CInv>{CInv(MSG_BLOCK, BlockHash(7))});

    // Transactions waiting for the trickle pass are no reason to hurry.
    hashTrickleSalt = 0;
    // Twenty of them, because a single transaction might pass the salted-hash rule and go out at
    // once, leaving none to wait.
    for (uint64_t i = 1; i <= 20; i++) peer.node->PushInventory(CInv(MSG_TX, uint256(i)));
    EXPECT_FALSE(HandleNodeMessages(peer.node, false));
}

TEST_F(InventoryTest, TransactionsWaitForTheTricklePassUnlessTheirSaltedHashSaysGo) {
    ScriptedPeer peer(CAddress(IPv4("203.0.113.48")), true);
    peer.Handshake();
    hashTrickleSalt = uint256(0x5a17);
    // Find one transaction hash that goes at once and one that waits, by the rule itself.
    uint256 hashGo = 0, hashWait = 0;
    // A hash goes at once if the two lowest bits of the first byte of its salted double hash are
    // zero, about one in four. The loop runs until both kinds are found, and later hits replace
    // earlier ones: if 1, 2 and 3 wait and 4 goes, it ends with hashWait = 3 and hashGo = 4.
    for (uint64_t i = 1; hashGo == 0 || hashWait == 0; i++) {
        const uint256 h = Hash256Bytes((uint256(i) ^ hashTrickleSalt).begin(), 32);
        ((*h.begin() & 3) == 0 ? hashGo : hashWait) = uint256(i);
    }
    peer.node->PushInventory(CInv(MSG_TX, hashWait));
    peer.node->PushInventory(CInv(MSG_TX, hashGo));
    peer.node->PushInventory(CInv(MSG_BLOCK, uint256(4242)));
    peer.Deliver(false);
    std::vector<QueuedMessage> vMessages = peer.Drain();
    ASSERT_EQ(vMessages.size(), 1u);
    CDataStream ss = vMessages[0].Payload();
    std::vector<CInv> vInv;
    ss >> vInv;
    // Queue order is kept among the items sent, and the waiting transaction is passed over without
    // holding up those behind it. The block is not subject to the salted-hash rule.
    EXPECT_EQ(vInv, (std::vector<CInv>{CInv(MSG_TX, hashGo), CInv(MSG_BLOCK, uint256(4242))}));
    {
        LOCK(peer.node->cs_vInvQueue);
        EXPECT_EQ(peer.node->vInvQueue, std::vector<CInv>{CInv(MSG_TX, hashWait)});
        EXPECT_EQ(peer.node->setInvSeen.count(CInv(MSG_TX, hashWait)), 0u) << "not marked known while waiting";
    }
    peer.Deliver(true);
    vMessages = peer.Drain();
    ASSERT_EQ(vMessages.size(), 1u);
    CDataStream ssTrickle = vMessages[0].Payload();
    ssTrickle >> vInv;
    EXPECT_EQ(vInv, std::vector<CInv>{CInv(MSG_TX, hashWait)});
    hashTrickleSalt = 0;
}

TEST_F(InventoryTest, AnIdlePeerIsPingedAfterHalfAnHour) {
    ScriptedPeer peer(CAddress(IPv4("203.0.113.49")), true);
    peer.Handshake();
    // Idle time counts from the last send, here the end of the handshake. The limit is strict:
    // after exactly 1,800 seconds nothing is sent, after 1,801 the ping goes out.
    const int64_t nSent = peer.node->nLastSendTime;
    SetMockTime(nSent + 1800);
    peer.Deliver();
    EXPECT_TRUE(peer.Drain().empty());
    SetMockTime(nSent + 1801);
    peer.Deliver();
    const std::vector<QueuedMessage> vMessages = peer.Drain();
    ASSERT_EQ(Commands(vMessages), std::vector<std::string>{"ping"});
    // The payload is the ping's 64-bit nonce, which is zero here: eight bytes, sixteen hex digits.
    EXPECT_EQ(Hex(vMessages[0].vchPayload), "0000000000000000");
}

TEST_F(InventoryTest, AGetDataForThousandsOfBlocksIsServedWithinTheSendLimit) {
    mapArgs["-maxsendbuffer"] = "20";  // 20,000 bytes
    // Read after the option is set, so that the bound checked at the end is the one the node works
    // with in this test.
    const unsigned int nLimit = SendBufferSize();
    ScriptedPeer peer(CAddress(IPv4("203.0.113.50")), true);
    peer.Handshake();
    // The socket takes little, so the queue fills while the test does not read.
    const int nSmall = 4096;
    ASSERT_EQ(setsockopt(static_cast<int>(peer.node->hConnSocket), SOL_SOCKET, SO_SNDBUF, &nSmall, sizeof(nSmall)), 0);

    std::vector<CInv> vInv;
    // Cycles through heights 1 to 12: i = 0 asks for block 1, i = 11 for block 12, i = 12 for
    // block 1 again. Repeats are served each time, so a short chain is enough for 3,000 answers.
    for (int i = 0; i < 3000; i++) vInv.push_back(CInv(MSG_BLOCK, BlockHash(1 + i % 12)));
    peer.Send("getdata", InvPayload(vInv));
    peer.SendValues("ping", (uint64_t)99);  // must come back after every block

    size_t nBlockBytes = 0;
    {
        CBlock block;
        ASSERT_TRUE(block.ReadFromDisk(chain->Index(12)));
        // The size of one block message as queued: the 24-byte message header (4 network magic, 12
        // command, 4 length, 4 checksum) plus the serialized block.
        nBlockBytes = 24 + GetSerializeSize(block, SERIAL_NETWORK, PROTOCOL_VERSION);
    }
    size_t nMaxQueued = 0, nBlocks = 0;
    int nPasses = 0;
    bool fPong = false;
    // Each pass serves up to the limit, and reading the answers makes room for the next. The cap
    // on passes turns a request that stalls into a failed test instead of an endless loop.
    for (; nPasses < 10000 && !fPong; nPasses++) {
        peer.Deliver();
        // Measured before Drain() takes the messages out, when the queue is at its fullest.
        nMaxQueued = std::max(nMaxQueued, peer.node->nSendSize.load());
        for (const QueuedMessage& msg : peer.Drain()) {
            if (msg.strCommand == "block") {
                // A block after the pong would mean that the ping overtook the unfinished
                // "getdata" sent before it.
                EXPECT_FALSE(fPong);
                nBlocks++;
            } else if (msg.strCommand == "pong") {
                fPong = true;
            }
        }
    }
    EXPECT_EQ(nBlocks, 3000u);
    EXPECT_TRUE(fPong);
    EXPECT_GT(nPasses, 10) << "served over several passes";
    // Serving stops at the first block that reaches the limit.
    EXPECT_LE(nMaxQueued, nLimit + nBlockBytes) << "queued at most " << nMaxQueued;
}

// The default chain installed only up to block 10, so blocks 11 and 12 can arrive.
class ShortTipTest : public ::testing::Test {
protected:
    void SetUp() override {
        testnet.reset(new TestNetScope());
        chain.reset(new InstalledChain(MinedChain::Get(), 10));
        // The clock is set by block 12, which is not installed, so that blocks 11 and 12 are not
        // ahead of time when a peer sends them.
        SetMockTime(chain->Mined().Block(12).nTime + 600);
    }
    void TearDown() override {
        {
            // Orphan blocks sit in global maps and not in the installed chain, so they are cleared
            // separately, before the chain is taken down.
            LOCK(cs_main);
            ClearOrphanBlocks();
        }
        // Undone in the reverse order of SetUp(): the chain was installed within the test network
        // and has to go first.
        chain.reset();
        testnet.reset();
    }
    NetStateGuard guard;
    std::unique_ptr<TestNetScope> testnet;
    std::unique_ptr<InstalledChain> chain;
};

// Block 12 arrives while 11 is missing and is kept as an orphan. When a second peer announces it,
// a "getdata" would fetch what is already here; what helps is a "getblocks" from the best block up
// to the orphan, which covers the gap, here block 11.
TEST_F(ShortTipTest, AnAnnouncedOrphanBlockFetchesItsMissingAncestorsNotItself) {
    const CBlock& block12 = chain->Mined().Block(12);
    ScriptedPeer sender(CAddress(IPv4("203.0.113.56")), true), announcer(CAddress(IPv4("203.0.113.57")), true);
    sender.Handshake();
    announcer.Handshake();
    sender.SendValues("block", block12);
    CaptureLog([&] { sender.Deliver(); });
    {
        LOCK(cs_main);
        ASSERT_EQ(mapOrphanBlocks.count(block12.GetHash()), 1u);
    }

    CDataStream ss(SERIAL_NETWORK, PROTOCOL_VERSION);
    ss << std::vector<CInv>{CInv(MSG_BLOCK, block12.GetHash())};
    announcer.Send("inv", std::vector<char>(ss.begin(), ss.end()));
    announcer.Deliver();
    const std::vector<QueuedMessage> vMessages = announcer.Drain();
    ASSERT_EQ(Commands(vMessages), std::vector<std::string>{"getblocks"});
    CDataStream ssGetBlocks = vMessages[0].Payload();
    CBlockLocator locator;
    uint256 hashStop;
    ssGetBlocks >> locator >> hashStop;
    EXPECT_EQ(locator.vHave.front(), chain->Index(10)->GetBlockHash()) << "from the best block";
    // Block 12 is the sole orphan, so it is its own root. With a longer orphan chain the stop
    // would be the earliest orphan and not the announced block.
    EXPECT_EQ(hashStop, block12.GetHash()) << "up to the orphan chain's root";

    // Block 11 arrives: both connect.
    sender.SendValues("block", chain->Mined().Block(11));
    CaptureLog([&] { sender.Deliver(); });
    LOCK(cs_main);
    // Accepting block 11 also connects the waiting block 12, which is not sent again: the height
    // goes from 10 to 12.
    EXPECT_EQ(nBestHeight, 12);
    EXPECT_TRUE(mapOrphanBlocks.empty());
}

// A chain longer than one "getblocks" answer.
class LongChainTest : public ::testing::Test {
protected:
    // Five blocks more than the 500 of one answer, so that a first request is cut off and a second
    // one has a short rest to fetch.
    static const int kHeight = 505;
    void SetUp() override {
        testnet.reset(new TestNetScope());
        chain.reset(new InstalledChain(MinedChain::Get(kHeight, MinedChain::kDefaultSpacing)));
        SetMockTime(chain->Index(kHeight)->nTime + 600);
    }
    void TearDown() override {
        chain.reset();
        testnet.reset();
    }
    uint256 BlockHash(int nHeight) { return chain->Index(nHeight)->GetBlockHash(); }

    NetStateGuard guard;
    std::unique_ptr<TestNetScope> testnet;
    std::unique_ptr<InstalledChain> chain;
};

// Follows a peer through a long download: a full batch, the request for its last block that
// triggers a hint to go on, and the second "getblocks" that fetches the rest. hashContinueAfter
// links the steps: it is set when the batch is cut off and cleared when that block is asked for.
TEST_F(LongChainTest, GetBlocksAnnouncesFiveHundredAndTheLastOnesRequestContinues) {
    ScriptedPeer peer(CAddress(IPv4("203.0.113.52")), true);
    peer.Handshake();
    CDataStream ssLocator(SERIAL_NETWORK, PROTOCOL_VERSION);
    ssLocator << CBlockLocator(std::vector<uint256>{BlockHash(0)}) << uint256(0);
    peer.Send("getblocks", std::vector<char>(ssLocator.begin(), ssLocator.end()));
    const std::string strLog = CaptureLog([&] { peer.Deliver(); });
    EXPECT_NE(strLog.find("  getblocks stopping at limit 500 " + BlockHash(500).ToString().substr(0, 20) + "\n"),
              std::string::npos)
        << strLog;
    std::vector<QueuedMessage> vMessages = peer.Drain();
    ASSERT_EQ(Commands(vMessages), std::vector<std::string>{"inv"});
    const std::vector<CInv> vInv = PayloadVector<CInv>(vMessages[0]);
    ASSERT_EQ(vInv.size(), 500u);
    EXPECT_EQ(vInv.front(), CInv(MSG_BLOCK, BlockHash(1)));
    EXPECT_EQ(vInv.back(), CInv(MSG_BLOCK, BlockHash(500)));
    EXPECT_EQ(peer.node->hashContinueAfter, BlockHash(500));

    // Asking for an earlier block changes nothing; asking for the 500th brings the block and
    // then, directly, the newest proof-of-work block although the peer knows that entry.
    {
        LOCK(peer.node->cs_vInvQueue);
        // Marks the tip as already known to the peer. An ordinary announcement would then be
        // dropped, so the "inv" expected below shows that the hint bypasses that filter.
        peer.node->setInvSeen.insert(CInv(MSG_BLOCK, BlockHash(kHeight)));
    }
    CDataStream ssGetData(SERIAL_NETWORK, PROTOCOL_VERSION);
    ssGetData << std::vector<CInv>{CInv(MSG_BLOCK, BlockHash(499)), CInv(MSG_BLOCK, BlockHash(500))};
    peer.Send("getdata", std::vector<char>(ssGetData.begin(), ssGetData.end()));
    peer.Deliver();
    vMessages = peer.Drain();
    ASSERT_EQ(Commands(vMessages), (std::vector<std::string>{"block", "block", "inv"}));
    CDataStream ssBlock = vMessages[1].Payload();
    CBlock block;
    ssBlock >> block;
    EXPECT_EQ(block.GetHash(), BlockHash(500));
    EXPECT_EQ(PayloadVector<CInv>(vMessages[2]), std::vector<CInv>{CInv(MSG_BLOCK, BlockHash(kHeight))});
    // Cleared once used, so the hint is tied to one request for the batch's last block and is not
    // repeated by later ones.
    EXPECT_EQ(peer.node->hashContinueAfter, uint256(0));

    // The peer's next "getblocks" from the 500th gets the rest.
    CDataStream ssNext(SERIAL_NETWORK, PROTOCOL_VERSION);
    // The locator lists the newest block first. Block 500 is on the main chain, so the answer
    // starts at 501 and the genesis entry behind it is not needed: 505 - 500 = 5 blocks.
    ssNext << CBlockLocator(std::vector<uint256>{BlockHash(500), BlockHash(0)}) << uint256(0);
    peer.Send("getblocks", std::vector<char>(ssNext.begin(), ssNext.end()));
    peer.Deliver();
    vMessages = peer.Drain();
    ASSERT_EQ(Commands(vMessages), std::vector<std::string>{"inv"});
    const std::vector<CInv> vRest = PayloadVector<CInv>(vMessages[0]);
    // The tip too, although the peer was told of it: what a peer asks for by its locator is
    // announced again, since a peer that asks again has lost it.
    ASSERT_EQ(vRest.size(), 5u);
    EXPECT_EQ(vRest.front(), CInv(MSG_BLOCK, BlockHash(501)));
    EXPECT_EQ(vRest.back(), CInv(MSG_BLOCK, BlockHash(kHeight)));
}

}  // namespace
