// The relay store: a transaction's bytes kept for "getdata" for 15 minutes from the first
// relay, dropped only by a later relay call, and the announcement to every peer.
#include "net/relay.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "net/node.h"
#include "net_test_helpers.h"
#include "peer_fixture.h"

namespace {

const int64_t kNow = 1700000000;

class RelayTest : public ::testing::Test {
protected:
    void SetUp() override { SetMockTime(kNow); }

    static CTransaction Tx(int64_t nValue) {
        CTransaction tx;
        tx.nTime = (unsigned int)kNow;
        tx.vin.push_back(CTxIn(uint256(nValue), 0));
        tx.vout.push_back(CTxOut(nValue, CScript() << OP_TRUE));
        return tx;
    }
    static CDataStream Serialised(const CTransaction& tx) {
        CDataStream ss(SERIAL_NETWORK, PROTOCOL_VERSION);
        ss << tx;
        return ss;
    }
    static bool Stored(const CTransaction& tx, std::string* pstrHex = nullptr) {
        LOCK(cs_mapRelay);
        std::map<CInv, CDataStream>::const_iterator mi = mapRelay.find(CInv(MSG_TX, tx.GetHash()));
        if (mi == mapRelay.end()) return false;
        if (pstrHex) *pstrHex = Hex(mi->second);
        return true;
    }

    NetStateGuard guard;
};

TEST_F(RelayTest, KeptFifteenMinutesFromTheFirstRelayUntilALaterRelayDropsIt) {
    const CTransaction tx = Tx(1), other = Tx(2), third = Tx(3);
    RelayTransaction(tx, tx.GetHash());
    std::string strHex;
    ASSERT_TRUE(Stored(tx, &strHex));
    EXPECT_EQ(strHex, Hex(Serialised(tx))) << "network form at this node's version";

    // Relayed again at t + 600 with other bytes: the first bytes stay.
    SetMockTime(kNow + 600);
    CDataStream ssOther = Serialised(tx);
    ssOther << (unsigned char)0xff;
    RelayTransaction(tx, tx.GetHash(), ssOther);
    ASSERT_TRUE(Stored(tx, &strHex));
    EXPECT_EQ(strHex, Hex(Serialised(tx)));

    // Nothing drops it before a relay call, however late.
    SetMockTime(kNow + 1000);
    EXPECT_TRUE(Stored(tx));
    // A relay at exactly t + 900 keeps it; the first after that drops it, although the
    // second relay's pair is later.
    SetMockTime(kNow + 900);
    RelayTransaction(other, other.GetHash());
    EXPECT_TRUE(Stored(tx));
    SetMockTime(kNow + 901);
    RelayTransaction(third, third.GetHash());
    EXPECT_FALSE(Stored(tx));
    EXPECT_TRUE(Stored(other));
    EXPECT_TRUE(Stored(third));
    // The second pair then finds nothing to drop, and the list keeps shrinking.
    SetMockTime(kNow + 2000);
    RelayTransaction(third, third.GetHash());
    LOCK(cs_mapRelay);
    EXPECT_EQ(mapRelay.size(), 1u);
    EXPECT_EQ(vRelayExpiration.size(), 1u);
}

TEST_F(RelayTest, EveryPeerIsToldOnceAndNoPeersMeansOnlyTheStore) {
    const CTransaction tx = Tx(4);
    RelayTransaction(tx, tx.GetHash());
    EXPECT_TRUE(Stored(tx));

    ScriptedPeer a(CAddress(IPv4("203.0.113.90")), true), b(CAddress(IPv4("203.0.113.91")), true);
    {
        LOCK(b.node->cs_vInvQueue);
        b.node->setInvSeen.insert(CInv(MSG_TX, tx.GetHash()));
    }
    RelayTransaction(tx, tx.GetHash());
    LOCK2(a.node->cs_vInvQueue, b.node->cs_vInvQueue);
    EXPECT_EQ(a.node->vInvQueue, std::vector<CInv>{CInv(MSG_TX, tx.GetHash())});
    EXPECT_TRUE(b.node->vInvQueue.empty()) << "the peer knows it";
}

}  // namespace
