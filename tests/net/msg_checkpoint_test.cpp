// The checkpoint, alert, order and reply messages with scripted peers on the installed
// test-network chain: signed items adopted and passed on once per peer, refusals and their
// costs, and the answers to "checkorder".
#include "net/msg_checkpoint.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "alert_fixture.h"
#include "chain/accept_fixture.h"
#include "peer_fixture.h"
#include "wallet/wallet.h"

namespace {

// Puts a 12-block chain under the scripted peers and sets the clock ten minutes past the tip's
// time.
class SignedMessageTest : public AcceptFixture {
protected:
    void SetUp() override {
        AcceptFixture::SetUp();
        InstallChain(12);
        SetMockTime(chain->Index(12)->nTime + 600);
    }
    void TearDown() override {
        // The address-to-key map is global, so keys given out in one test would otherwise be
        // reused in the next.
        mapReuseKey.clear();
        AcceptFixture::TearDown();
    }

    uint256 BlockHash(int nHeight) { return chain->Index(nHeight)->GetBlockHash(); }
    // Serializes a value with the network settings, so that the hex can be compared directly with
    // a captured payload.
    template <typename T>
    static std::string WireHex(const T& value) {
        CDataStream ss(SERIAL_NETWORK, PROTOCOL_VERSION);
        ss << value;
        return Hex(ss);
    }
    // Every message the peer got since the last call with that command.
    static std::vector<QueuedMessage> Received(ScriptedPeer& peer, const std::string& strCommand) {
        // Drain empties the whole queue, so messages with other commands are lost here. To check
        // two commands from one delivery, drain once and look at the full list.
        std::vector<QueuedMessage> v;
        for (const QueuedMessage& msg : peer.Drain())
            if (msg.strCommand == strCommand) v.push_back(msg);
        return v;
    }

    // As a member it is built before SetUp and destroyed after TearDown, so it spans both.
    NetStateGuard guard;
};

// Another key's DER form, as hex.
std::string OtherKeyHex() {
    CKey key;
    // The key is new on each call, so a signature made with it does not match the key the node
    // checks against.
    key.MakeNewKey(false);
    const CPrivKey vchKey = key.GetPrivKey();
    return HexStr(vchKey.begin(), vchKey.end());
}

TEST_F(SignedMessageTest, AnAdoptedCheckpointGoesOnceToEachPeerThatLacksIt) {
    ScriptedPeer sender(CAddress(IPv4("203.0.113.70")), true);
    ScriptedPeer lacking(CAddress(IPv4("203.0.113.71")), true);
    ScriptedPeer having(CAddress(IPv4("203.0.113.72")), true);
    for (ScriptedPeer* p : {&sender, &lacking, &having}) p->Handshake();
    // Marks this peer as already holding the checkpoint, without a message being sent.
    having.node->hashLastCheckpointSent = BlockHash(8);

    const CSyncCheckpoint checkpoint = SignedCheckpoint(BlockHash(8));
    sender.SendValues("checkpoint", checkpoint);
    sender.Deliver();
    {
        LOCK(Checkpoints::cs_hashSyncCheckpoint);
        EXPECT_EQ(Checkpoints::hashSyncCheckpoint, BlockHash(8));
    }
    const std::vector<QueuedMessage> vRelayed = Received(lacking, "checkpoint");
    ASSERT_EQ(vRelayed.size(), 1u);
    EXPECT_EQ(Hex(vRelayed[0].vchPayload), WireHex(checkpoint)) << "the same two byte vectors";
    EXPECT_EQ(lacking.node->hashLastCheckpointSent, BlockHash(8));
    EXPECT_TRUE(Received(having, "checkpoint").empty());
    EXPECT_TRUE(Received(sender, "checkpoint").empty());
    // The sender is marked too, which is what keeps its own checkpoint from going back to it.
    EXPECT_EQ(sender.node->hashLastCheckpointSent, BlockHash(8));

    // The same checkpoint again is not newer: nothing is relayed and nothing charged.
    lacking.node->hashLastCheckpointSent = 0;
    // The mark on the lacking peer was just cleared, so it can no longer stop a relay. Silence now
    // shows that the repeat itself was turned down.
    sender.SendValues("checkpoint", checkpoint);
    CaptureLog([&] { sender.Deliver(); });
    EXPECT_TRUE(Received(lacking, "checkpoint").empty());

    // A new connection gets the current one in its handshake, once.
    ScriptedPeer fresh(CAddress(IPv4("203.0.113.73")), true);
    // Only the version message is sent, so the checkpoint has to come from the handling of that
    // message.
    fresh.Send("version", VersionPayload(VersionFields()));
    fresh.Deliver();
    EXPECT_EQ(Received(fresh, "checkpoint").size(), 1u);
    EXPECT_EQ(fresh.node->hashLastCheckpointSent, BlockHash(8));
    for (ScriptedPeer* p : {&sender, &lacking, &having, &fresh}) EXPECT_EQ(p->node->nBanScore, 0);
}

TEST_F(SignedMessageTest, ARefusedOrPendingCheckpointIsNotRelayedAndCostsNothing) {
    ScriptedPeer sender(CAddress(IPv4("203.0.113.74")), true);
    ScriptedPeer other(CAddress(IPv4("203.0.113.75")), true);
    sender.Handshake();
    other.Handshake();

    // The block is known and only the key is wrong, so the refusal is down to the signature.
    sender.SendValues("checkpoint", SignedCheckpoint(BlockHash(8), OtherKeyHex()));
    CaptureLog([&] { sender.Deliver(); });
    // A block this node does not have: kept pending, and the sender is asked for it.
    const uint256 hashUnknown = uint256(0xabcdef);
    sender.SendValues("checkpoint", SignedCheckpoint(hashUnknown));
    const std::string strLog = CaptureLog([&] { sender.Deliver(); });
    EXPECT_NE(strLog.find("ProcessSyncCheckpoint: pending for sync-checkpoint"), std::string::npos) << strLog;

    EXPECT_TRUE(Received(other, "checkpoint").empty());
    // Both deliveries are drained together: the two requests belong to the pending checkpoint, and
    // the wrongly signed one drew no answer.
    EXPECT_EQ(Commands(sender.Drain()), (std::vector<std::string>{"getblocks", "getdata"}));
    EXPECT_EQ(sender.node->nBanScore, 0);
    LOCK(Checkpoints::cs_hashSyncCheckpoint);
    // The current checkpoint is still the first block. The unknown hash waits in its own variable
    // and does not replace it.
    EXPECT_EQ(Checkpoints::hashSyncCheckpoint, BlockHash(0));
    EXPECT_EQ(Checkpoints::hashPendingCheckpoint, hashUnknown);
}

TEST_F(SignedMessageTest, AnAcceptedAlertIsRelayedOnceAndAForgedOneCostsTenEachTime) {
    ScriptedPeer sender(CAddress(IPv4("203.0.113.76")), true);
    ScriptedPeer other(CAddress(IPv4("203.0.113.77")), true);
    sender.Handshake();
    other.Handshake();

    const CAlert alert = SignedAlert(AlertFields(1, GetAdjustedTime()));
    // The second round repeats the same alert, which must neither relay it again nor charge the
    // sender.
    for (int i = 0; i < 2; i++) {
        sender.SendValues("alert", alert);
        CaptureLog([&] { sender.Deliver(); });
    }
    EXPECT_EQ(CAlert::getAlertByHash(alert.GetHash()).nID, 1);
    const std::vector<QueuedMessage> vRelayed = Received(other, "alert");
    ASSERT_EQ(vRelayed.size(), 1u) << "relayed once";
    EXPECT_EQ(Hex(vRelayed[0].vchPayload), WireHex(alert));
    EXPECT_TRUE(Received(sender, "alert").empty()) << "never back to its sender";
    EXPECT_EQ(sender.node->nBanScore, 0) << "a repeat from the same peer is ignored";

    // The other peer sending it back is not told again.
    other.SendValues("alert", alert);
    CaptureLog([&] { other.Deliver(); });
    EXPECT_TRUE(Received(sender, "alert").empty());

    // A new connection is offered the stored alerts in its handshake.
    ScriptedPeer fresh(CAddress(IPv4("203.0.113.78")), true);
    fresh.Send("version", VersionPayload(VersionFields()));
    fresh.Deliver();
    EXPECT_EQ(Received(fresh, "alert").size(), 1u);

    // The main-network key is a real alert key but not the one for this test network, so the
    // signature fails.
    const CAlert forged = SignedAlert(AlertFields(2, GetAdjustedTime()), kMainNetAlertPrivKeyHex);
    for (int i = 1; i <= 2; i++) {
        sender.SendValues("alert", forged);
        CaptureLog([&] { sender.Deliver(); });
        // The score goes to 10 and then 20. A failed alert is not remembered as seen from this
        // peer, unlike the valid one above, whose repeat was ignored.
        EXPECT_EQ(sender.node->nBanScore, 10 * i);
    }
    EXPECT_TRUE(Received(other, "alert").empty());
    EXPECT_TRUE(CAlert::getAlertByHash(forged.GetHash()).IsNull());
}

TEST_F(SignedMessageTest, OrdersAreRefusedWithCodeTwoUnlessSwitchedOn) {
    ScriptedPeer peer(CAddress(IPv4("203.0.113.79")), true);
    peer.Handshake();
    const uint256 hashRequest = uint256(0x1234);
    // Without -allowreceivebyip the order after the hash is never read.
    peer.SendValues("checkorder", hashRequest);
    // The payload ends after the hash. That is no error here, because the refusal is sent before
    // the order would be read.
    peer.Deliver();
    const std::vector<QueuedMessage> vReplies = Received(peer, "reply");
    ASSERT_EQ(vReplies.size(), 1u);
    // The reply is the 32-byte hash, the code 2 as four little-endian bytes, and a zero length for
    // the empty script: 32 + 4 + 1 = 37.
    EXPECT_EQ(Hex(vReplies[0].vchPayload), WireHex(hashRequest) + "02000000" "00");
    EXPECT_EQ(vReplies[0].vchPayload.size(), 37u);
}

TEST_F(SignedMessageTest, OrdersGetOneKeyPerPeerAddressAndNoneWhenNoKeyCanBeHad) {
    mapArgs["-allowreceivebyip"] = "1";
    const uint256 hashRequest = uint256(0x5678);
    // Sends a complete order and returns the reply as hex. A missing reply fails the count check
    // and gives an empty string, so the vector is not indexed when empty.
    auto replyTo = [&](ScriptedPeer& peer) {
        peer.SendValues("checkorder", hashRequest, CWalletTx());
        peer.Deliver();
        const std::vector<QueuedMessage> v = Received(peer, "reply");
        EXPECT_EQ(v.size(), 1u);
        return v.empty() ? std::string() : Hex(v[0].vchPayload);
    };
    const std::string strRefused = WireHex(hashRequest) + "02000000" "00";

    ScriptedPeer first(CAddress(IPv4("203.0.113.80", 5001)), true);
    first.Handshake();
    // The wallet has neither pool keys nor a default key.
    EXPECT_EQ(replyTo(first), strRefused) << "never accepted with an empty key";

    CKey key;
    key.MakeNewKey(true);
    {
        LOCK(wallet.cs_wallet);
        wallet.vchDefaultPubKey = key.GetPubKey();
        // The key must be in the wallet as well as named as its default, or the order would still
        // be refused.
        wallet.AddKey(key);  // the default key stands in for a pool key only as the wallet's own
    }
    // The code 0 is followed by a script that pays to the key. A compressed key has 33 bytes, so
    // the script has 35 with its push byte and OP_CHECKSIG, and the payload is 32 + 4 + 1 + 35 =
    // 72.
    const std::string strAccepted =
        WireHex(hashRequest) + "00000000" + WireHex(CScript() << key.GetPubKey() << OP_CHECKSIG);
    // The earlier refusal left nothing behind for this address: the same peer is accepted once a
    // key exists.
    EXPECT_EQ(replyTo(first), strAccepted);
    EXPECT_EQ(replyTo(first), strAccepted);
    ScriptedPeer otherPort(CAddress(IPv4("203.0.113.80", 5002)), true);
    otherPort.Handshake();
    EXPECT_EQ(replyTo(otherPort), strAccepted);
    EXPECT_EQ(mapReuseKey.size(), 1u) << "one key per address, whatever the port";

    // A truncated order gets no reply.
    first.SendValues("checkorder", hashRequest);
    CaptureLog([&] { first.Deliver(); });
    EXPECT_TRUE(Received(first, "reply").empty());

    // The map is bounded: once full, new addresses are refused; known ones keep their key.
    for (unsigned int i = 0; mapReuseKey.size() < MAX_ORDER_ADDRESSES; i++)
        mapReuseKey[CNetAddr(IPv4(strprintf("198.18.%u.%u", i / 250, 1 + i % 250).c_str()))] = key.GetPubKey();
    ScriptedPeer late(CAddress(IPv4("203.0.113.81")), true);
    late.Handshake();
    EXPECT_EQ(replyTo(late), strRefused);
    EXPECT_EQ(replyTo(first), strAccepted);
    // The refused address was not entered, so the map stays exactly at its bound.
    EXPECT_EQ(mapReuseKey.size(), MAX_ORDER_ADDRESSES);
}

TEST_F(SignedMessageTest, AReplyCallsItsPendingRequestOnce) {
    ScriptedPeer peer(CAddress(IPv4("203.0.113.82")), true);
    peer.Handshake();
    // Static, so that the callback can reach it without a capture. The list outlives the test body
    // and is therefore cleared first.
    static std::vector<std::string> vCalls;
    vCalls.clear();
    CRequestTracker tracker;
    // By the time this runs the request hash has been taken off the stream, so the next value is
    // the sender's string.
    tracker.fn = [](void* param, CDataStream& vRecv) {
        std::string str;
        vRecv >> str;
        vCalls.push_back(std::string(static_cast<const char*>(param)) + ":" + str);
    };
    tracker.param1 = const_cast<char*>("p");
    {
        LOCK(peer.node->cs_mapPendingRequests);
        peer.node->mapPendingRequests[uint256(7)] = tracker;
    }
    // Hash 8 has no pending request and is passed over. The first reply for 7 uses up its entry,
    // so the second finds none and "again" is not recorded.
    peer.SendValues("reply", uint256(8), std::string("unmatched"));
    peer.SendValues("reply", uint256(7), std::string("data"));
    peer.SendValues("reply", uint256(7), std::string("again"));
    peer.Deliver();
    EXPECT_EQ(vCalls, std::vector<std::string>{"p:data"});
    EXPECT_TRUE(peer.node->mapPendingRequests.empty());
    EXPECT_TRUE(peer.Drain().empty());
}

}  // namespace
