// Signed network alerts: the payload's wire layout, the signature check, effect,
// cancellation and expiry, the largest-id rule, relay to peers once, and -alertnotify with
// hostile texts.
#include "net/alert.h"

#include <gtest/gtest.h>

#include <boost/filesystem.hpp>
#include <fstream>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "alert_fixture.h"
#include "common/chain_fixture.h"
#include "common/log_capture.h"
#include "common/queued_messages.h"
#include "net/node.h"
#include "net_test_helpers.h"
#include "peer_fixture.h"
#include "support/globals.h"
#include "support/hash.h"
#include "support/timedata.h"
#include "support/options.h"
#include "support/ui_interface.h"

namespace {

// The mocked clock starts here and the alert times build on it. AlertFields(id, kNow) is relayed
// until 1700003600 and expires at 1700007200, so moving the clock crosses either limit exactly.
const int64_t kNow = 1700000000;

// Gives each alert test a clock fixed at kNow and a record, in order, of the change notices that
// processing sends out. Tests feed alerts in through Process, then look at the result, the log
// text, vChanges and mapAlerts.
class AlertTest : public ::testing::Test {
protected:
    void SetUp() override {
        SetMockTime(kNow);
        connection = uiInterface.NotifyAlertChanged.connect(
            [this](const uint256& hash, ChangeType status) { vChanges.push_back(std::make_pair(hash, status)); });
    }
    // The slot captures this and writes to vChanges, and destroying a boost connection object does
    // not disconnect it. Without this call a later notice would reach a destroyed fixture.
    void TearDown() override { connection.disconnect(); }

    // Signs, then processes a received copy on the calling thread.
    bool Process(const CUnsignedAlert& fields, std::string* pstrLog = nullptr) {
        // The copy carries only payload and signature, as one off the wire does, so ProcessAlert
        // has to verify it before it can know the id or any other field.
        CAlert alert = SignedAlert(fields);
        bool fResult = false;
        const std::string strLog = CaptureLog([&] { fResult = alert.ProcessAlert(false); });
        // Replaces what the string held, so a test can reuse one variable and still take an empty
        // result as proof that this call logged nothing.
        if (pstrLog) *pstrLog = strLog;
        return fResult;
    }
    static bool Stored(int nID) {
        // The lock is held for the whole scan. The id is read from the stored alert, so each entry
        // has to be looked at.
        LOCK(cs_mapAlerts);
        for (const auto& item : mapAlerts)
            if (item.second.nID == nID) return true;
        return false;
    }

    TestNetScope testnet;
    NetStateGuard guard;
    boost::signals2::connection connection;
    std::vector<std::pair<uint256, ChangeType>> vChanges;
};

TEST_F(AlertTest, PayloadAndMessageBytesFollowTheFieldOrder) {
    CUnsignedAlert fields;
    // Eight different bytes make the byte order visible: the value comes out as 08 07 06 05 04 03
    // 02 01, little-endian.
    fields.nRelayUntil = 0x0102030405060708LL;
    fields.nExpiration = 2000000000;
    fields.nID = 7;
    fields.nCancel = 3;
    // Given out of order on purpose. The set sorts its elements, so 1 is written before 2 whatever
    // the insertion order, and equal sets give equal payloads and hashes. The user agents below
    // work the same way.
    fields.setCancel = {2, 1};
    fields.nMinVer = 10;
    fields.nMaxVer = 20;
    fields.setSubVer = {"/b/", "/a/"};
    fields.nPriority = 5;
    fields.strComment = "c";
    fields.strStatusBar = "hi";
    // Integers have a fixed width, while sets and strings start with a count: 02 before the two
    // cancelled ids, 0163 for "c", 026869 for "hi". The leading 01000000 is nVersion, which has
    // the value 1 without being set above.
    const std::string strPayload =
        "01000000" "0807060504030201" "0094357700000000" "07000000" "03000000" "02" "01000000" "02000000"
        "0a000000" "14000000" "02" "032f612f" "032f622f" "05000000" "0163" "026869" "00";
    const CAlert alert = SignedAlert(fields);
    EXPECT_EQ(Hex(alert.vchPayload), strPayload);
    // The hash covers the payload alone, so signing the same fields again identifies the same
    // alert even if the signature bytes differ.
    EXPECT_EQ(alert.GetHash(), Hash256(alert.vchPayload.begin(), alert.vchPayload.end()));

    // The message carries the two byte vectors and nothing else.
    CDataStream ss(SERIAL_NETWORK, PROTOCOL_VERSION);
    ss << alert;
    // A single length byte is enough only while each vector is shorter than 253 bytes. The payload
    // here is 64 bytes, so its prefix is 40 in hex.
    EXPECT_EQ(Hex(ss), strprintf("%02x", (int)alert.vchPayload.size()) + strPayload +
                           strprintf("%02x", (int)alert.vchSignature.size()) + Hex(alert.vchSignature));

    // A receiver learns the fields from the payload once the signature holds.
    CAlert received;
    ss >> received;
    // Reading the message fills the two vectors but not the fields, so nID and the rest mean
    // nothing until CheckSignature has succeeded.
    EXPECT_TRUE(received.IsNull());
    ASSERT_TRUE(received.CheckSignature());
    EXPECT_EQ(received.nID, 7);
    EXPECT_EQ(received.setSubVer, (std::set<std::string>{"/a/", "/b/"}));
    EXPECT_EQ(received.strStatusBar, "hi");
    EXPECT_EQ(received.ToString(),
              "CAlert(\n    nVersion     = 1\n    nRelayUntil  = 72623859790382856\n"
              "    nExpiration  = 2000000000\n    nID          = 7\n    nCancel      = 3\n"
              "    setCancel    = 1 2 \n    nMinVer      = 10\n    nMaxVer      = 20\n"
              "    setSubVer    = \"/a/\" \"/b/\" \n    nPriority    = 5\n    strComment   = \"c\"\n"
              "    strStatusBar = \"hi\"\n)\n");
}

TEST_F(AlertTest, OnlyTheKeyOfTheSelectedNetworkVerifies) {
    const CUnsignedAlert fields = AlertFields(1, kNow);
    CAlert tampered = SignedAlert(fields);
    // One flipped bit keeps the length but changes the hash, so the signature made over the old
    // payload no longer matches.
    tampered.vchPayload.back() ^= 1;
    CAlert unsigned_ = SignedAlert(fields);
    unsigned_.vchSignature.clear();
    struct Case {
        const char* pszName;
        CAlert alert;
    } cases[] = {
        {"signed with the main-network key", SignedAlert(fields, kMainNetAlertPrivKeyHex)},
        {"payload changed after signing", tampered},
        {"no signature", unsigned_},
    };
    for (Case& c : cases) {
        // Starts as true so that the check below passes only if ProcessAlert really returned
        // false.
        bool fResult = true;
        const std::string strLog = CaptureLog([&] { fResult = c.alert.ProcessAlert(false); });
        EXPECT_FALSE(fResult) << c.pszName;
        EXPECT_NE(strLog.find("ERROR: CAlert::CheckSignature() : verify signature failed\n"), std::string::npos)
            << c.pszName << ": " << strLog;
    }
    // Every case used id 1, so this single lookup shows that none of them was stored.
    EXPECT_FALSE(Stored(1));

    CAlert good = SignedAlert(fields);
    EXPECT_TRUE(good.CheckSignature());
    // The main network takes only its own key.
    fTestNet = false;
    CAlert mainSigned = SignedAlert(fields, kMainNetAlertPrivKeyHex);
    CAlert testSigned = SignedAlert(fields);
    EXPECT_TRUE(mainSigned.CheckSignature());
    CaptureLog([&] { EXPECT_FALSE(testSigned.CheckSignature()); });
}

TEST_F(AlertTest, AnAcceptedAlertIsStoredAndAnnouncedAndAnExpiredOneRefused) {
    std::string strLog;
    EXPECT_TRUE(Process(AlertFields(1, kNow), &strLog));
    EXPECT_NE(strLog.find("accepted alert 1, AppliesToMe()=1\n"), std::string::npos) << strLog;
    const uint256 hash = SignedAlert(AlertFields(1, kNow)).GetHash();
    // Exactly one notice, carrying the payload hash. A separately signed copy can supply the
    // expected value because the signature is not part of that hash.
    ASSERT_EQ(vChanges, (std::vector<std::pair<uint256, ChangeType>>{{hash, CT_NEW}}));
    EXPECT_EQ(CAlert::getAlertByHash(hash).strStatusBar, "Test alert");
    EXPECT_TRUE(CAlert::getAlertByHash(uint256(1)).IsNull());

    // Processing it again keeps the stored copy and announces it again.
    EXPECT_TRUE(Process(AlertFields(1, kNow)));
    // Two notices but one map entry: the repeat maps to the same hash.
    EXPECT_EQ(vChanges.size(), 2u);
    {
        LOCK(cs_mapAlerts);
        EXPECT_EQ(mapAlerts.size(), 1u);
    }

    // One that does not apply to this node's version is stored without an announcement.
    CUnsignedAlert other = AlertFields(2, kNow);
    // The range becomes 0 to PROTOCOL_VERSION - 1, which leaves out this node's version by one.
    other.nMaxVer = PROTOCOL_VERSION - 1;
    EXPECT_TRUE(Process(other, &strLog));
    EXPECT_NE(strLog.find("accepted alert 2, AppliesToMe()=0\n"), std::string::npos);
    EXPECT_EQ(vChanges.size(), 2u);

    // Expired (the expiration is now): refused, not stored, not logged.
    CUnsignedAlert expired = AlertFields(3, kNow);
    // Tests the boundary: an alert is in effect only while the clock is below nExpiration, so
    // equality already counts as expired.
    expired.nExpiration = kNow;
    EXPECT_FALSE(Process(expired, &strLog));
    EXPECT_EQ(strLog, "");
    EXPECT_FALSE(Stored(3));
}

TEST_F(AlertTest, CancellingRemovesCoveredAlertsAndACancelledOneIsRefused) {
    // The ids sit around the limits used below. With nCancel 10, ids 5 and 10 are covered and 11
    // is just above; 20 is reached only through setCancel.
    for (int nID : {5, 10, 11, 20}) ASSERT_TRUE(Process(AlertFields(nID, kNow)));
    // One that has run out by the time the next alert comes is dropped as expired.
    CUnsignedAlert shortLived = AlertFields(30, kNow);
    shortLived.nExpiration = kNow + 60;
    ASSERT_TRUE(Process(shortLived));
    // Drops the five CT_NEW notices from the setup, so the count below belongs to the canceller
    // alone.
    vChanges.clear();
    SetMockTime(kNow + 60);

    CUnsignedAlert canceller = AlertFields(12, kNow);
    canceller.nCancel = 10;
    canceller.setCancel = {20};
    std::string strLog;
    EXPECT_TRUE(Process(canceller, &strLog));
    for (const char* psz : {"cancelling alert 5\n", "cancelling alert 10\n", "cancelling alert 20\n", "expiring alert 30\n"})
        EXPECT_NE(strLog.find(psz), std::string::npos) << psz << strLog;
    EXPECT_TRUE(Stored(11));
    EXPECT_TRUE(Stored(12));
    EXPECT_FALSE(Stored(5) || Stored(10) || Stored(20) || Stored(30));
    ASSERT_EQ(vChanges.size(), 5u);
    // Removals are announced before the new alert. Only the status is compared, so the test does
    // not depend on the order in which the four are removed.
    for (size_t i = 0; i < 4; i++) EXPECT_EQ(vChanges[i].second, CT_DELETED);
    EXPECT_EQ(vChanges[4].second, CT_NEW);

    // A later alert whose id the stored one covers fails, and is not stored.
    for (int nID : {3, 20}) {
        // Id 3 is refused through nCancel (3 <= 10) and id 20 through setCancel, so both ways of
        // covering an id also work against later arrivals.
        EXPECT_FALSE(Process(AlertFields(nID, kNow + 60), &strLog)) << nID;
        EXPECT_NE(strLog.find("alert already cancelled by 12\n"), std::string::npos) << strLog;
        EXPECT_FALSE(Stored(nID));
    }
}

TEST_F(AlertTest, TheLargestIdIsTakenOnlyInItsFixedForm) {
    // Builds the one accepted form. Each case below changes a single field, mostly by one, so a
    // refusal can be put down to that field. Even the changed expiration, 2147483646, is far after
    // kNow, so that case is not refused as expired.
    auto urgent = [] {
        CUnsignedAlert fields = AlertFields(2147483647, kNow, "URGENT: Alert key compromised, upgrade required");
        fields.nExpiration = 2147483647;
        fields.nCancel = 2147483646;
        fields.nMinVer = 0;
        fields.nMaxVer = 2147483647;
        fields.nPriority = 2147483647;
        return fields;
    };
    struct Case {
        const char* pszName;
        void (*change)(CUnsignedAlert&);
    } cases[] = {
        {"expiration", [](CUnsignedAlert& f) { f.nExpiration = 2147483646; }},
        {"cancel", [](CUnsignedAlert& f) { f.nCancel = 2147483645; }},
        {"min version", [](CUnsignedAlert& f) { f.nMinVer = 1; }},
        {"max version", [](CUnsignedAlert& f) { f.nMaxVer = 2147483646; }},
        {"user agents", [](CUnsignedAlert& f) { f.setSubVer = {"/x/"}; }},
        {"priority", [](CUnsignedAlert& f) { f.nPriority = 2147483646; }},
        {"text", [](CUnsignedAlert& f) { f.strStatusBar += "!"; }},
    };
    for (const Case& c : cases) {
        CUnsignedAlert fields = urgent();
        c.change(fields);
        EXPECT_FALSE(Process(fields)) << c.pszName;
    }
    // Has to come before the valid alert is processed, since that one has the same id.
    EXPECT_FALSE(Stored(2147483647));
    EXPECT_TRUE(Process(urgent()));
}

TEST_F(AlertTest, AppliesToVersionRangeAndExactUserAgents) {
    CUnsignedAlert fields = AlertFields(1, kNow);
    fields.nMinVer = 100;
    fields.nMaxVer = 200;
    CAlert alert = SignedAlert(fields);
    ASSERT_TRUE(alert.CheckSignature());
    EXPECT_FALSE(alert.AppliesTo(99, "/any/"));
    EXPECT_TRUE(alert.AppliesTo(100, "/any/"));
    // Both ends of the version range are included, and an empty setSubVer accepts any user agent,
    // even an empty one.
    EXPECT_TRUE(alert.AppliesTo(200, ""));
    EXPECT_FALSE(alert.AppliesTo(201, "/any/"));
    // Changed on the verified object, not in the payload; another CheckSignature would read the
    // fields from the payload again.
    alert.setSubVer = {"/one:1.0/"};
    EXPECT_TRUE(alert.AppliesTo(150, "/one:1.0/"));
    EXPECT_FALSE(alert.AppliesTo(150, "/one:1.0"));
    SetMockTime(alert.nExpiration);
    EXPECT_FALSE(alert.AppliesTo(150, "/one:1.0/")) << "only while in effect";
}

TEST_F(AlertTest, RelayOffersAnAlertToEachPeerOnce) {
    // Applies only to versions no peer and not this node has: sent while it is relayed.
    CUnsignedAlert fields = AlertFields(1, kNow);
    fields.nMinVer = fields.nMaxVer = 1;
    CAlert alert = SignedAlert(fields);
    // Fills the fields RelayTo decides by; before this the alert holds only its payload and
    // signature.
    ASSERT_TRUE(alert.CheckSignature());

    CNode early(IPv4("203.0.113.60"));
    early.nPeerVersion = PROTOCOL_VERSION;
    EXPECT_TRUE(alert.RelayTo(&early));
    EXPECT_FALSE(alert.RelayTo(&early)) << "offered once";
    std::vector<QueuedMessage> vMessages = QueuedMessages(early);
    ASSERT_EQ(Commands(vMessages), std::vector<std::string>{"alert"});
    CDataStream ss(SERIAL_NETWORK, PROTOCOL_VERSION);
    ss << alert;
    EXPECT_EQ(Hex(vMessages[0].vchPayload), Hex(ss));

    // Past its relay time it goes only where it applies; a peer it was not sent to is
    // still never offered it again.
    SetMockTime(fields.nRelayUntil);
    CNode late(IPv4("203.0.113.61"));
    late.nPeerVersion = PROTOCOL_VERSION;
    // The clock equals nRelayUntil, so the relay time is over, and this peer's version is outside
    // 1 to 1. The refusal still marks the alert as known to the peer.
    EXPECT_FALSE(alert.RelayTo(&late));
    CNode old(IPv4("203.0.113.62"));
    old.nPeerVersion = 1;
    EXPECT_TRUE(alert.RelayTo(&old));
    late.nPeerVersion = 1;
    // With version 1 this peer now matches just as old did, yet it gets nothing, because the
    // earlier attempt was remembered.
    EXPECT_FALSE(alert.RelayTo(&late));
    EXPECT_TRUE(QueuedMessages(late).empty());

    // One that applies to this node goes to every peer after its relay time, until it ends.
    CAlert mine = SignedAlert(AlertFields(2, kNow));
    ASSERT_TRUE(mine.CheckSignature());
    // Alert 2 has a different hash, so what the peer remembers about alert 1 does not block it.
    EXPECT_TRUE(mine.RelayTo(&late));
    SetMockTime(mine.nExpiration);
    // early was never offered alert 2, so this refusal comes from the expiry and not from an
    // earlier offer.
    EXPECT_FALSE(mine.RelayTo(&early));
}

TEST(AlertNotify, TheTextIsReducedToSafeCharactersInSingleQuotes) {
    EXPECT_EQ(AlertNotifyCommand("notify %s; log %s", "Update required! (soon)"),
              "notify 'Update required soon'; log 'Update required soon'");
    // Quotes, dashes, backticks, $, brackets, &, |, >, the backslash and the newline are dropped,
    // while the semicolon stays. It is harmless to the shell only inside the added single quotes,
    // which the text cannot close because its own quotes are removed.
    EXPECT_EQ(AlertNotifyCommand("notify %s", "x'; rm -rf ~ `id` $(id) \"q\" a&b|c>d\\e\n"),
              "notify 'x; rm rf  id id q abcde'");
    EXPECT_EQ(AlertNotifyCommand("notify", "text"), "notify");
    EXPECT_EQ(AlertNotifyCommand("notify %s", "ok .,;_/:?@ 09"), "notify 'ok .,;_/:?@ 09'");
}

TEST_F(AlertTest, AHostileTextReachesTheCommandAsOneQuotedWord) {
    const boost::filesystem::path dir =
        boost::filesystem::temp_directory_path() / boost::filesystem::unique_path("mosvantrel-alertnotify-%%%%%%%%");
    boost::filesystem::create_directories(dir);
    // The cd comes first so that out, and any file a leaked command might create, lands in the
    // fresh directory. The two placeholders check that every occurrence is quoted.
    mapArgs["-alertnotify"] = "cd '" + dir.string() + "' && echo %s > out && echo %s >> out";
    const std::string strHostile =
        "x'; touch pwned1; echo '$(touch pwned2)`touch pwned3` && touch pwned4 | touch pwned5 > pwned6";
    // ProcessAlert runs the command on this thread, so out is complete before it is read below.
    ASSERT_TRUE(Process(AlertFields(1, kNow, strHostile)));

    std::ifstream file((dir / "out").string());
    std::string strLine1, strLine2;
    std::getline(file, strLine1);
    std::getline(file, strLine2);
    // The double spaces are where &&, | and > were removed. They survive echo only because the
    // text arrives as one quoted word; unquoted, the shell would split it and print single spaces.
    const std::string strSafe = "x; touch pwned1; echo touch pwned2touch pwned3  touch pwned4  touch pwned5  pwned6";
    EXPECT_EQ(strLine1, strSafe);
    EXPECT_EQ(strLine2, strSafe);
    // Each touch or redirection in the text names its own file, so any entry besides out shows
    // which part of the text was executed.
    for (boost::filesystem::directory_iterator it(dir), end; it != end; ++it)
        EXPECT_EQ(it->path().filename().string(), "out") << "the text ran a command";
    boost::filesystem::remove_all(dir);
}

}  // namespace
